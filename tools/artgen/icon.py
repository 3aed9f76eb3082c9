#!/usr/bin/env python3
"""The application icon: a loaded tray on the house colours, drawn from the same pieces as the
game's sprites. Writes assets/icon/trayrush.svg and the maskable one for phones,
assets/icon/trayrush-maskable.svg (the build renders the PNG sizes from them).

    python3 tools/artgen/icon.py
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import food  # noqa: E402
from svg import OUT, Svg  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT_FILE = os.path.join(ROOT, "assets", "icon", "trayrush.svg")
MASKABLE_FILE = os.path.join(ROOT, "assets", "icon", "trayrush-maskable.svg")
# A phone cuts its own shape out of a maskable icon; what must show stays inside the circle of
# 40% of the side about the centre.
SAFE_RADIUS = 0.4 * 128


def loaded_tray(d):
    food.tray(d, 64, 92, 52, 17)
    food.dish(d, 2, 36, 72, 44, 2.4)
    food.dish(d, 0, 90, 66, 48, 2.4)
    food.dish(d, 1, 62, 70, 56, 2.4)


def draw_maskable():
    # No frame of its own, the colours to every edge: the tray and its dishes (farthest from
    # (64, 74) at the tray's rim and the straw's tip, 64 units out with their outlines) shrunk
    # into the safe circle.
    d = Svg(512, 512)
    with d.g("scale(4)"):
        d.rect(0, 0, 128, 128, 0, fill=d.lin([(0, "#ff8a5b"), (1, "#e8455e")]))
        scale = round(SAFE_RADIUS / 64, 3)
        with d.g(f"translate(64 64) scale({scale}) translate(-64 -74)"):
            loaded_tray(d)
    return d.text()


def draw():
    # Drawn on a 128 grid, then scaled: the outlines keep the sprites' weight at 128 pixels.
    d = Svg(512, 512)
    with d.g("scale(4)"):
        d.rect(4, 4, 120, 120, 26, fill=d.lin([(0, "#ff8a5b"), (1, "#e8455e")]), stroke=OUT, sw=3)
        d.rect(10, 9, 108, 44, 20, fill="#ffffff", fop=0.16)
        loaded_tray(d)
    return d.text()


def main():
    os.makedirs(os.path.dirname(OUT_FILE), exist_ok=True)
    for name, text in ((OUT_FILE, draw()), (MASKABLE_FILE, draw_maskable())):
        with open(name, "w", newline="\n") as f:
            f.write(text)
        print(name)
    return 0


if __name__ == "__main__":
    sys.exit(main())
