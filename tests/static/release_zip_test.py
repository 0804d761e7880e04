"""The release zip of a build, read as a Windows user's unzipper reads it:
the entries the README's Download section lists, in that order, the
program's own bytes, the guide readable in Notepad, the entry names right
on a Chinese Windows and elsewhere, and fixed times and attributes.

    release_zip_test.py --zip parvane-V-ARCH.zip --program parvane.exe
                        --guide docs/使用说明.txt --readme README.md --source DIR
"""
import argparse
import re
import struct
import subprocess
import sys
import time
import unittest
import zipfile
import zlib

OPTIONS = None
UTF8_NAME_FLAG = 0x800
UNICODE_PATH_FIELD = 0x7075


def readme_zip_entries(readme):
    """The names in the bullet list after "Each zip holds" in the README."""
    with open(readme, encoding="utf-8") as f:
        lines = f.read().splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith("Each zip holds"))
    names = []
    for line in lines[start + 1:]:
        if not line.strip() and names:
            break
        match = re.match(r"- `([^`]+)`", line)
        if match:
            names.append(match.group(1))
    return names


def raw_name(info):
    """The name's bytes as stored: zipfile reads names without the UTF-8
    flag as code page 437."""
    return info.filename.encode("utf-8" if info.flag_bits & UTF8_NAME_FLAG else "cp437")


def extra_fields(info):
    fields, at = {}, 0
    while at + 4 <= len(info.extra):
        kind, size = struct.unpack_from("<HH", info.extra, at)
        fields[kind] = info.extra[at + 4:at + 4 + size]
        at += 4 + size
    return fields


class ReleaseZip(unittest.TestCase):
    def setUp(self):
        self.archive = zipfile.ZipFile(OPTIONS.zip)
        self.entries = self.archive.infolist()

    def tearDown(self):
        self.archive.close()

    def test_holds_what_the_readme_lists_in_that_order(self):
        listed = readme_zip_entries(OPTIONS.readme)
        self.assertTrue(listed, "no list after 'Each zip holds' in the README")
        self.assertEqual([raw_name(info).decode("gbk") for info in self.entries], listed)

    def test_names_read_as_gbk_with_the_utf8_name_beside(self):
        for info in self.entries:
            name = raw_name(info)
            self.assertFalse(info.flag_bits & UTF8_NAME_FLAG, name)
            unicode_path = extra_fields(info).get(UNICODE_PATH_FIELD)
            if name.isascii():
                self.assertIsNone(unicode_path, name)
                continue
            self.assertIsNotNone(unicode_path, name)
            version, name_crc = struct.unpack_from("<BI", unicode_path)
            self.assertEqual((version, name_crc), (1, zlib.crc32(name)))
            self.assertEqual(unicode_path[5:].decode("utf-8"), name.decode("gbk"))

    def test_program_is_the_built_one(self):
        with open(OPTIONS.program, "rb") as f:
            self.assertTrue(self.archive.read(self.entry("parvane.exe")) == f.read(), "parvane.exe differs")

    def test_guide_is_utf8_with_bom_and_crlf(self):
        data = self.archive.read(self.entry("使用说明.txt"))
        self.assertTrue(data.startswith(b"\xef\xbb\xbf"), "no byte-order mark")
        text = data[3:].decode("utf-8")
        self.assertNotIn("\n", text.replace("\r\n", ""), "a line end without CR")
        with open(OPTIONS.guide, encoding="utf-8") as f:
            self.assertEqual(text.replace("\r\n", "\n"), f.read())

    def test_entries_carry_the_last_commits_time_and_plain_attributes(self):
        seconds = subprocess.run(["git", "-C", OPTIONS.source, "log", "-1", "--format=%ct"],
                                 check=True, capture_output=True, text=True).stdout
        when = time.gmtime(int(seconds))[:6]
        # MS-DOS times count seconds in twos.
        when = when[:5] + (when[5] - when[5] % 2,)
        for info in self.entries:
            self.assertEqual(info.date_time, when, info.filename)
            self.assertEqual((info.create_system, info.external_attr), (0, 0x20), info.filename)
            self.assertEqual(info.compress_type, zipfile.ZIP_DEFLATED, info.filename)

    def entry(self, name):
        return next(info for info in self.entries if raw_name(info).decode("gbk") == name)


def main():
    global OPTIONS
    parser = argparse.ArgumentParser()
    for option in ("--zip", "--program", "--guide", "--readme", "--source"):
        parser.add_argument(option, required=True)
    OPTIONS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
