#!/usr/bin/env python3
"""Writes page_words.js: the page's own texts (those the template found in web/) in each
language that translates them, for the page to show before the game has loaded.

    python3 tools/translations/page_words.py OUT.js po/es.po po/fr.po ...
"""
import json
import os
import sys

import po


def main():
    out, catalogues = sys.argv[1], {}
    for path in sys.argv[2:]:
        code = os.path.splitext(os.path.basename(path))[0]
        words = {}
        for e in po.read(path):
            if not e["msgid"] or "fuzzy" in e["flags"] or "msgid_plural" in e:
                continue
            text = e["msgstr"].get(0, "")
            if text and any(r.startswith("web/") for r in e["refs"]):
                words[e["msgid"]] = text
        if words:
            catalogues[code] = words
    with open(out, "w", encoding="utf-8") as f:
        f.write("// Made by tools/translations/page_words.py from the game's catalogues.\n")
        f.write("self.trayrushWords = %s;\n" % json.dumps(catalogues, ensure_ascii=False,
                                                          sort_keys=True, indent=1))


main()
