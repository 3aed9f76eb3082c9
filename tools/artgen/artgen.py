#!/usr/bin/env python3
"""Regenerates every sprite SVG, captions.def and font_widths.def from code.

    python3 tools/artgen/artgen.py            # from the repository root (or anywhere)
    python3 tools/artgen/artgen.py barra      # only the named sprites (captions stay complete)

Output depends on nothing but this code, so a rerun rewrites identical files.
"""

import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svg import Svg  # noqa: E402
import fonts  # noqa: E402
import floor  # noqa: E402
import food  # noqa: E402
import hud  # noqa: E402
import people  # noqa: E402
import screens  # noqa: E402
import ui  # noqa: E402
import dressing  # noqa: E402
import watch  # noqa: E402
import options  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
SPRITES_DIR = os.path.join(ROOT, "assets", "sprites")

ALLOWED = {"svg", "defs", "g", "rect", "circle", "ellipse", "line", "polyline", "polygon", "path",
           "linearGradient", "radialGradient", "stop"}


class Context:
    """What a sprite hands back besides its picture: captions and glyph widths."""

    def __init__(self):
        self.captions = []
        self.glyphs = []

    def caption(self, sprite, frame, text, size, color, cx, cy):
        assert "," not in text and '"' not in text, text
        self.captions.append((sprite, frame, text, int(size), color, int(round(cx)), int(round(cy))))

    def glyph(self, font, index, width):
        self.glyphs.append((font, index, width))


def read_catalogue():
    out = []
    pat = re.compile(r"^SPRITE\((\w+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(-?\d+),\s*(-?\d+)\)")
    with open(os.path.join(SPRITES_DIR, "catalogue.def")) as f:
        for line in f:
            m = pat.match(line.strip())
            if m:
                out.append((m.group(1),) + tuple(int(v) for v in m.groups()[1:]))
    return out


def check_subset(name, frame, text):
    root = ET.fromstring(text)
    for el in root.iter():
        tag = el.tag.split("}")[-1]
        if tag not in ALLOWED:
            raise SystemExit("%s/%d uses <%s>, which the game's reader cannot draw" % (name, frame, tag))


def main(argv):
    generators = {}
    for mod in (screens, ui, fonts, floor, people, food, hud, dressing, watch, options):
        for k, v in mod.SPRITES.items():
            assert k not in generators, k
            generators[k] = v
    only = set(argv[1:])
    ctx = Context()
    missing = []
    for name, frames, w, h, ox, oy in read_catalogue():
        gen = generators.get(name)
        if gen is None:
            missing.append(name)
            continue
        folder = os.path.join(SPRITES_DIR, name)
        os.makedirs(folder, exist_ok=True)
        for frame in range(frames):
            d = Svg(w, h)
            d.origin = (ox, oy)
            d.frames = frames
            gen(d, frame, ctx)
            text = d.text()
            if only and name not in only:
                continue
            check_subset(name, frame, text)
            with open(os.path.join(folder, "%d.svg" % frame), "w", newline="\n") as f:
                f.write(text)
        # frames the catalogue no longer has
        for fn in os.listdir(folder):
            m = re.match(r"^(\d+)\.svg$", fn)
            if m and int(m.group(1)) >= frames:
                os.remove(os.path.join(folder, fn))
    order = {n[0]: i for i, n in enumerate(read_catalogue())}
    # How wide each sprite's lettering may be on its plaque (a ribbon's face less a margin): a longer translation is made
    # smaller to fit (the front end's caption baker), and the overflow test holds it there.
    widths = {
        "pantalla_inicio": 700, "titulo": 520, "btn_play": 120, "cambiar_dia_desde_menu": 64,
        "pantalla_logros": 280, "pantalla_marcadores": 280, "label_day": 40, "label_goal": 44,
        "cartel_day": 250, "numeros_day_gdes": 120, "lets_go": 390, "goal_reached": 220,
        "level_completed": 500, "level_failed": 260, "cartel_pausa": 560, "cartel_comprar": 136,
        "ok_cartel_comprar": 64, "comprar_bloqueado": 64, "cartel_new_recipe": 370,
        "cartel_game_completed": 350, "toca_seguir": 190, "pantalla_replays": 300, "pantalla_opciones": 270,
    }
    for n in range(1, 13):
        widths["comprar_comida%d" % n] = 48
    for n in range(4, 13):
        widths["recipe%d" % n] = 250
    # The smaller lettering under a title has a plaque of its own.
    under = {("level_completed", 24): 240, ("level_failed", 24): 300, ("cartel_pausa", 24): 350,
             ("cartel_game_completed", 28): 540}
    caps = sorted(ctx.captions, key=lambda c: (order.get(c[0], 999), c[1]))
    with open(os.path.join(SPRITES_DIR, "captions.def"), "w", newline="\n") as f:
        f.write("// Lettering drawn by the front end in Quicksand Bold over sprite pictures.\n")
        f.write("// CAPTION(sprite, frame (-1 = every frame), \"text\", size_px, colour, centre_x, centre_y,\n")
        f.write("//         box width)\n")
        f.write("// Generated by tools/artgen/artgen.py.\n")
        seen = set()
        for c in caps:
            if c in seen:
                continue
            seen.add(c)
            width = under.get((c[0], c[3]), widths.get(c[0], 0))
            f.write('CAPTION(%s, %d, "%s", %d, 0x%06X, %d, %d, %d)\n' % (c + (width,)))
    with open(os.path.join(SPRITES_DIR, "font_widths.def"), "w", newline="\n") as f:
        f.write("// Ink width of each sprite-font glyph, from the cell's left edge: GLYPH(font, index, width).\n")
        f.write("// Index 0 is character 32 (space). Generated by tools/artgen/artgen.py.\n")
        for g in sorted(set(ctx.glyphs)):
            f.write("GLYPH(%s, %d, %d)\n" % g)
    if missing:
        print("no generator for: " + ", ".join(missing))
        return 1
    print("%d sprites, %d captions, %d glyph widths" % (len(read_catalogue()), len(seen), len(set(ctx.glyphs))))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
