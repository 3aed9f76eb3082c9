"""Pieces every screen shares: palette, glossy buttons, plates, ribbons, bursts, coins."""

import math

import geom
from svg import OUT, dark, light, mix, num

# palette
RED = "#ea4b3c"
TOMATO = "#f2663a"
ORANGE = "#f79a24"
YELLOW = "#ffcd3c"
GOLD = "#f4b322"
GREEN = "#5cc35a"
LEAF = "#3e9e4c"
TEAL = "#2fb3a3"
SKY = "#58b4e8"
BLUE = "#3f86d6"
NAVY = "#2f4a7a"
PINK = "#f58fb0"
PURPLE = "#8f6acb"
CREAM = "#fff4dd"
PAPER = "#fff9ee"
WOOD = "#bf7a42"
WOOD_LIGHT = "#dca066"
WOOD_DARK = "#8a4f2a"
WHITE = "#ffffff"
INK = 0x3B2620  # caption colour on light plates


def shadow(d, cx, cy, rx, ry, op=0.28):
    d.ellipse(cx, cy, rx, ry, fill=d.rad([(0, "#2a1420", op), (0.6, "#2a1420", op * 0.7),
                                          (1, "#2a1420", 0)]))


def shine(d, cx, cy, rx, ry, op=0.55, rot=0):
    tr = "rotate(%s %s %s)" % (num(rot), num(cx), num(cy)) if rot else None
    d.ellipse(cx, cy, rx, ry, fill="#ffffff", fop=op, transform=tr)


def sparkle(d, x, y, s, color="#ffffff", op=1.0):
    p = [(x, y - s), (x + s * 0.22, y - s * 0.22), (x + s, y), (x + s * 0.22, y + s * 0.22),
         (x, y + s), (x - s * 0.22, y + s * 0.22), (x - s, y), (x - s * 0.22, y - s * 0.22)]
    d.path(geom.rounded(p, s * 0.08), fill=color, fop=op if op < 1 else None)


def round_button(d, cx, cy, r, color, lw=2.6):
    """Glossy round button with a darker lip below (reads as pressable on touch screens)."""
    d.circle(cx, cy + r * 0.1, r, fill=dark(color, 0.45), stroke=OUT, sw=lw)
    d.circle(cx, cy - r * 0.03, r * 0.93, fill=d.lin([(0, light(color, 0.25)), (0.55, color),
                                                      (1, dark(color, 0.12))]))
    d.ellipse(cx - r * 0.05, cy - r * 0.45, r * 0.6, r * 0.3, fill="#ffffff", fop=0.35)
    d.ellipse(cx - r * 0.42, cy - r * 0.42, r * 0.12, r * 0.08, fill="#ffffff", fop=0.8,
              transform="rotate(-40 %s %s)" % (num(cx - r * 0.42), num(cy - r * 0.42)))


def pill_button(d, x, y, w, h, color, lw=2.8):
    r = h / 2
    lip = h * 0.12
    d.rect(x, y + lip, w, h - lip, r, fill=dark(color, 0.45), stroke=OUT, sw=lw)
    d.rect(x, y, w, h - lip, r * 0.95, fill=d.lin([(0, light(color, 0.25)), (0.55, color),
                                                     (1, dark(color, 0.1))]), stroke=OUT, sw=lw)
    d.rect(x + r * 0.6, y + h * 0.1, w - r * 1.2, h * 0.22, h * 0.11, fill="#ffffff", fop=0.35)
    d.ellipse(x + r * 0.55, y + h * 0.28, h * 0.07, h * 0.05, fill="#ffffff", fop=0.8)


def panel(d, x, y, w, h, r, fill=PAPER, rim=WOOD, lw=3, rim_w=10):
    """A board: coloured rim, paper face, soft inner shade along the top."""
    d.rect(x, y + 4, w, h - 4, r, fill=dark(rim, 0.4), stroke=OUT, sw=lw)
    d.rect(x, y, w, h - 6, r, fill=d.cel(rim, 0.7, 0.15), stroke=OUT, sw=lw)
    d.rect(x + rim_w, y + rim_w, w - 2 * rim_w, h - 6 - 2 * rim_w, max(2, r - rim_w * 0.7),
           fill=d.lin([(0, dark(fill, 0.1)), (0.06, fill), (1, fill)]), stroke=OUT, sw=lw * 0.7)
    d.rect(x + r * 0.7, y + 2.5, w - r * 1.4, rim_w * 0.35, rim_w * 0.17, fill="#ffffff", fop=0.3)


def ribbon(d, cx, cy, w, h, color, tail=None, lw=3):
    """A banner ribbon with folded ends; the face spans cx +- w/2, cy +- h/2."""
    tail = tail or h * 0.9
    fold = h * 0.25
    ex = w / 2 + tail
    back = dark(color, 0.35)
    for s in (-1, 1):
        x0 = cx + s * (w / 2 - tail * 0.35)
        pts = [(x0, cy - h / 2 + fold), (cx + s * ex, cy - h / 2 + fold),
               (cx + s * (ex - tail * 0.45), cy + fold / 2 + h * 0.08), (cx + s * ex, cy + h / 2 + fold),
               (x0, cy + h / 2 + fold)]
        d.poly(pts, fill=d.cel(back, 0.6, 0.15), stroke=OUT, sw=lw)
        d.poly([(cx + s * w / 2, cy + h / 2), (cx + s * (w / 2 - tail * 0.35), cy + h / 2 + fold),
                (cx + s * (w / 2 - tail * 0.35), cy + h / 2)], fill=dark(color, 0.6), stroke=OUT, sw=lw)
    # gentle arch on the face
    bow = h * 0.12
    face = ("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        num(cx - w / 2), num(cy - h / 2), num(cx), num(cy - h / 2 - bow), num(cx + w / 2), num(cy - h / 2),
        num(cx + w / 2), num(cy + h / 2), num(cx), num(cy + h / 2 - bow), num(cx - w / 2), num(cy + h / 2)))
    d.path(face, fill=d.cel(color, 0.7, 0.18), stroke=OUT, sw=lw)
    d.path("M%s %s Q%s %s %s %s" % (num(cx - w / 2 + 10), num(cy - h / 2 + 6), num(cx),
                                    num(cy - h / 2 - bow + 6), num(cx + w / 2 - 10), num(cy - h / 2 + 6)),
           fill="none", stroke="#ffffff", sw=3, sop=0.45)


def burst(d, cx, cy, r1, r2, n, color, lw=3, rot=-90):
    p = geom.star(cx, cy, r1, r2, n, rot)
    d.path(geom.rounded(p, (r1 - r2) * 0.35), fill=d.ball(color, 0.2, 0.8, 0.45, 0.4), stroke=OUT, sw=lw)


def coin(d, cx, cy, r, lw=2, squash=1.0):
    """Gold coin; squash < 1 narrows it for the spin."""
    rx = max(r * abs(squash), r * 0.12)
    d.ellipse(cx, cy, rx, r, fill=dark(GOLD, 0.35), stroke=OUT, sw=lw)
    d.ellipse(cx - rx * 0.08 if squash >= 0 else cx + rx * 0.08, cy, rx * 0.84, r * 0.86,
              fill=d.lin([(0, light(YELLOW, 0.35)), (0.5, YELLOW), (1, GOLD)]))
    if abs(squash) > 0.45:
        d.ellipse(cx, cy, rx * 0.55, r * 0.56, fill="none", stroke=dark(GOLD, 0.3), sw=lw * 0.7)
        # a simple star stamp
        p = geom.star(cx, cy, r * 0.36, r * 0.16, 5)
        d.poly([(cx + (x - cx) * abs(squash), y) for x, y in p], fill=dark(GOLD, 0.2))
    d.ellipse(cx - rx * 0.35, cy - r * 0.4, rx * 0.18, r * 0.22, fill="#ffffff", fop=0.75)


def outlined_poly(d, p, color, lw=2.5, r=2):
    d.path(geom.rounded(p, r), fill=color, stroke=OUT, sw=lw)


def angle_pt(cx, cy, r, deg):
    a = math.radians(deg)
    return cx + r * math.cos(a), cy + r * math.sin(a)
