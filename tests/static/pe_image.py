"""The few parts of a PE image that the checks of built Windows files read:
machine, DLL flag, export names, imported library names and resources (the
manifest and the version block)."""
import struct

RT_VERSION = 16
RT_MANIFEST = 24


class PeImage:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        d = self.data
        if d[:2] != b"MZ":
            raise ValueError("%s: no DOS header" % path)
        nt = struct.unpack_from("<I", d, 0x3C)[0]
        if d[nt:nt + 4] != b"PE\0\0":
            raise ValueError("%s: no PE signature" % path)
        self.machine, sections, self.timestamp, _, _, optional_size, self.characteristics = \
            struct.unpack_from("<HHIIIHH", d, nt + 4)
        optional = nt + 24
        magic = struct.unpack_from("<H", d, optional)[0]
        directories = optional + {0x10B: 96, 0x20B: 112}[magic]
        self.sections = []
        at = optional + optional_size
        for i in range(sections):
            vsize, vaddr, rsize, rptr = struct.unpack_from("<IIII", d, at + 40 * i + 8)
            self.sections.append((vaddr, max(vsize, rsize), rptr))
        export_rva = struct.unpack_from("<I", d, directories)[0]
        import_rva = struct.unpack_from("<I", d, directories + 8)[0]
        self.resource_rva = struct.unpack_from("<I", d, directories + 16)[0]
        self.export_name, self.export_names = None, []
        if export_rva:
            e = self.offset(export_rva)
            name_rva, _, _, names, _, names_rva = struct.unpack_from("<IIIIII", d, e + 12)
            self.export_name = self.text(name_rva)
            self.export_names = [self.text(struct.unpack_from("<I", d, self.offset(names_rva) + 4 * i)[0])
                                 for i in range(names)]
        self.imports = []
        if import_rva:
            at = self.offset(import_rva)
            while True:
                name_rva = struct.unpack_from("<I", d, at + 12)[0]
                if not name_rva:
                    break
                self.imports.append(self.text(name_rva).lower())
                at += 20

    def offset(self, rva):
        for vaddr, size, rptr in self.sections:
            if vaddr <= rva < vaddr + size:
                return rva - vaddr + rptr
        raise ValueError("address %#x outside every section" % rva)

    def text(self, rva):
        at = self.offset(rva)
        return self.data[at:self.data.index(b"\0", at)].decode("ascii")

    def resource(self, kind, ident):
        """The bytes of resource `ident` of type `kind` (both numbers), in its
        first language, or None."""
        if not self.resource_rva:
            return None
        root = self.offset(self.resource_rva)
        at = root
        for wanted in (kind, ident, None):
            entry = self._directory_entry(root, at, wanted)
            if entry is None:
                return None
            if entry & 0x80000000:
                at = root + (entry & 0x7FFFFFFF)
            else:
                data_rva, size = struct.unpack_from("<II", self.data, root + entry)
                return self.data[self.offset(data_rva):self.offset(data_rva) + size]
        return None

    def _directory_entry(self, root, at, wanted):
        named, numbered = struct.unpack_from("<HH", self.data, at + 12)
        for i in range(named, named + numbered):
            ident, target = struct.unpack_from("<II", self.data, at + 16 + 8 * i)
            if wanted is None or ident == wanted:
                return target
        return None

    def version_info(self):
        """The version block as (file version, product version, strings): the
        two versions are the fixed record's four numbers each, the strings
        those of the first string table."""
        block = self.resource(RT_VERSION, 1)
        if block is None:
            return None
        key, value, children = _version_node(block, 0)[:3]
        if key != "VS_VERSION_INFO":
            raise ValueError("version block named %r" % key)
        signature, _, file_ms, file_ls, product_ms, product_ls = struct.unpack_from("<6I", value)
        if signature != 0xFEEF04BD:
            raise ValueError("no fixed version record")
        strings = {}
        for key, _, tables in children:
            if key == "StringFileInfo" and tables:
                strings = {name: text.decode("utf-16-le").rstrip("\0") for name, text, _ in tables[0][2]}
        return _four(file_ms, file_ls), _four(product_ms, product_ls), strings


def _four(ms, ls):
    return (ms >> 16, ms & 0xFFFF, ls >> 16, ls & 0xFFFF)


def _align(at):
    return (at + 3) & ~3


def _version_node(block, at):
    """One node of a version block at `at`: (key, value bytes, children, end).
    Text values (type 1) count their length in UTF-16 units."""
    length, value_length, kind = struct.unpack_from("<HHH", block, at)
    end = at + length
    key_end = at + 6
    while block[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = block[at + 6:key_end].decode("utf-16-le")
    value_at = _align(key_end + 2)
    value = block[value_at:value_at + value_length * (2 if kind == 1 else 1)]
    children = []
    child = _align(value_at + len(value))
    while child < end:
        node = _version_node(block, child)
        children.append(node[:3])
        child = _align(node[3])
    return key, value, children, end
