"""Writes one release zip: the program and the guide for Windows users, the
same bytes for the same inputs wherever and whenever it runs.

    make-release-zip.py --program parvane.exe --guide docs/使用说明.txt
                        --source DIR --output parvane-1.1.0-win32.zip

The entries come in a fixed order, each with the time of the source's last
commit, the attributes of a plain MS-DOS file and deflate at level 9. The
guide gets a UTF-8 byte-order mark and CR LF line ends, so that Notepad on
any Windows reads it. Its name is stored in GBK without the UTF-8 flag,
which is how the zip folder of a Chinese Windows 7 reads names (later
Windows too), with the UTF-8 name beside it in an Info-ZIP Unicode Path
field for other unzippers.
"""
import argparse
import os
import struct
import subprocess
import time
import zipfile
import zlib

GUIDE_NAME = "使用说明.txt"
FILE_ATTRIBUTE_ARCHIVE = 0x20
UNICODE_PATH_FIELD = 0x7075


class GbkNamedEntry(zipfile.ZipInfo):
    """An entry whose name is written in GBK, never flagged as UTF-8."""

    __slots__ = ()

    def _encodeFilenameFlags(self):
        return self.filename.encode("gbk"), self.flag_bits & ~0x800


def entry(name, when):
    info = GbkNamedEntry(name, date_time=when)
    info.create_system = 0  # MS-DOS, whatever system writes the zip
    info.external_attr = FILE_ATTRIBUTE_ARCHIVE
    info.compress_type = zipfile.ZIP_DEFLATED
    raw = name.encode("gbk")
    if raw != name.encode("utf-8"):
        unicode_path = struct.pack("<BI", 1, zlib.crc32(raw)) + name.encode("utf-8")
        info.extra = struct.pack("<HH", UNICODE_PATH_FIELD, len(unicode_path)) + unicode_path
    return info


def guide_bytes(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    return b"\xef\xbb\xbf" + text.replace("\r\n", "\n").replace("\n", "\r\n").encode("utf-8")


def last_commit_time(source):
    seconds = subprocess.run(["git", "-C", source, "log", "-1", "--format=%ct"],
                             check=True, capture_output=True, text=True).stdout.strip()
    return time.gmtime(int(seconds))[:6]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--guide", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--output", required=True)
    options = parser.parse_args()

    when = last_commit_time(options.source)
    with open(options.program, "rb") as f:
        program = f.read()
    partial = options.output + ".part"
    with zipfile.ZipFile(partial, "w") as archive:
        archive.writestr(entry("parvane.exe", when), program, compresslevel=9)
        archive.writestr(entry(GUIDE_NAME, when), guide_bytes(options.guide), compresslevel=9)
    os.replace(partial, options.output)


if __name__ == "__main__":
    main()
