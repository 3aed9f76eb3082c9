#!/usr/bin/env python3
"""Writes the texts of a page's elements marked data-say as say("...") calls, one a line at the
element's own line, so that xgettext finds them and names the page's line."""
import html
import re
import sys

MARKED = re.compile(r'<[^>]*\bdata-say\b[^>]*>([^<]*)<')

def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        lines = f.read().split("\n")
    for line in lines:
        out = []
        for m in MARKED.finditer(line):
            text = html.unescape(m.group(1)).strip()
            out.append('say("%s");' % text.replace("\\", "\\\\").replace('"', '\\"'))
        print(" ".join(out))

main()
