#!/usr/bin/env python3
"""Writes the pseudo-locale en@long from the template: every text about 40% longer, its letters
accented, so that the tests and a look at the game show where a real translation would not fit
or a text was never put through the catalogue.

    python3 tools/translations/pseudo_locale.py po/trayrush.pot OUT.po
"""
import math
import re
import sys

import po

ACCENTED = str.maketrans("aeiouycnsAEIOUYCNS", "áéîöüýçñšÅÉÎÖÜÝÇÑŠ")
# Placeholders the game fills in stay as they are.
HOLE = re.compile(r"(%[ds]|\{[a-z]+\})")
FILLER = "ëxtrå wörds ãhéad "
# The game's name reads the same in every language.
KEPT = {"Tray Rush"}


def stretched(text):
    if not text:
        return text
    parts = HOLE.split(text)
    out = "".join(p if HOLE.fullmatch(p) else p.translate(ACCENTED) for p in parts)
    wanted = math.ceil(len(text) * 1.4)
    pad, i = "", 0
    while len(out) + len(pad) + 1 < wanted:
        pad += FILLER[i % len(FILLER)]
        i += 1
    # A list of keywords keeps its ending separator.
    if out.endswith(";"):
        return out[:-1] + (" " + pad.strip() if pad.strip() else "") + ";"
    return out + (" " + pad.rstrip() if pad.strip() else "")


def main():
    entries = po.read(sys.argv[1])
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write('msgid ""\nmsgstr ""\n"Project-Id-Version: Tray Rush\\n"\n'
                '"PO-Revision-Date: 2026-12-24 00:00+0000\\n"\n"Last-Translator: pseudo_locale.py\\n"\n'
                '"Language-Team: none\\n"\n"MIME-Version: 1.0\\n"\n'
                '"Content-Type: text/plain; charset=UTF-8\\n"\n"Content-Transfer-Encoding: 8bit\\n"\n'
                '"Language: en@long\\n"\n"Plural-Forms: nplurals=2; plural=(n != 1);\\n"\n\n')
        for e in entries:
            if not e["msgid"] or e["msgid"] in KEPT:
                continue
            f.write("msgid %s\n" % po.quote(e["msgid"]))
            if "msgid_plural" in e:
                f.write("msgid_plural %s\n" % po.quote(e["msgid_plural"]))
                f.write("msgstr[0] %s\n" % po.quote(stretched(e["msgid"])))
                f.write("msgstr[1] %s\n\n" % po.quote(stretched(e["msgid_plural"])))
            else:
                f.write("msgstr %s\n\n" % po.quote(stretched(e["msgid"])))


main()
