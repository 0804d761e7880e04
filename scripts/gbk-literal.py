#!/usr/bin/env python3
"""Prints a C++ string literal holding the GBK bytes of each argument.

Hex escapes are closed off with "" where a hex digit follows, so the literal
reads back byte for byte. Example: scripts/gbk-literal.py '刷新列表'
"""
import sys


def literal(text: str) -> str:
    out, after_hex = [], False
    for b in text.encode("gbk"):
        ch = chr(b)
        if b >= 0x80 or b < 0x20 or ch in '"\\':
            out.append("\\x%02X" % b)
            after_hex = True
        else:
            if after_hex and ch in "0123456789abcdefABCDEF":
                out.append('" "')
            out.append(ch)
            after_hex = False
    return '"' + "".join(out) + '"'


for arg in sys.argv[1:]:
    print(literal(arg.encode().decode("unicode_escape").encode("latin-1").decode("utf-8")), " // ", arg)
