#!/usr/bin/env python3
"""The application icon: a loaded tray on the house colours, drawn from the same pieces as the
game's sprites. Writes assets/icon/trayrush.svg (the build renders the PNG sizes from it).

    python3 tools/artgen/icon.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import food  # noqa: E402
from svg import OUT, Svg  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT_FILE = os.path.join(ROOT, "assets", "icon", "trayrush.svg")


def draw():
    # Drawn on a 128 grid, then scaled: the outlines keep the sprites' weight at 128 pixels.
    d = Svg(512, 512)
    with d.g("scale(4)"):
        d.rect(4, 4, 120, 120, 26, fill=d.lin([(0, "#ff8a5b"), (1, "#e8455e")]), stroke=OUT, sw=3)
        d.rect(10, 9, 108, 44, 20, fill="#ffffff", fop=0.16)
        food.tray(d, 64, 92, 52, 17)
        food.dish(d, 2, 36, 72, 44, 2.4)
        food.dish(d, 0, 90, 66, 48, 2.4)
        food.dish(d, 1, 62, 70, 56, 2.4)
    return d.text()


def main():
    os.makedirs(os.path.dirname(OUT_FILE), exist_ok=True)
    with open(OUT_FILE, "w", newline="\n") as f:
        f.write(draw())
    print(OUT_FILE)
    return 0


if __name__ == "__main__":
    sys.exit(main())
