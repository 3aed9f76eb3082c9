"""The restaurant floor: one layout, five looks (one per group of four days)."""

import math

import geom
from common import shadow, sparkle
from svg import OUT, dark, light, mix, num

TABLES = [(163, 206), (307, 188), (465, 189), (608, 197), (756, 218)]
STANDS = [(223, 256), (367, 246), (525, 246), (668, 252), (812, 266)]
WINDOWS = [(185, 0), (330, 0), (520, 0), (680, 0)]  # x centres in the wall band


class Theme:
    def __init__(self, **kw):
        self.__dict__.update(kw)


THEMES = [
    # morning diner: mint walls, chrome and cherry-red, cool checker floor
    Theme(wall="#9fdcd0", wall2="#8ccfc2", trim="#ffffff", trim_dark="#c9d9d6", sky=("#bfe6ff", "#fff1c9"),
          sun=("#fff3a8", 0.75, 0.82), floor_a="#fdf6e8", floor_b="#cfe7e2", grout="#b9d3cd", tiles="checker",
          table="#ef5a4c", table_rim="#c8c8cc", leg="#9aa4ad", chair="#ef5a4c", niche="#e9f6f1",
          niche_stripe="#d6eee7", deco="diner", counter="#ef5a4c", counter_top="#f4f4f6", strip="#2f4650",
          light=("#fffbe8", 0.25), cloth=False),
    # sunny noon: buttery yellow, terracotta tiles, honey wood
    Theme(wall="#ffd978", wall2="#ffcd5c", trim="#fff4d6", trim_dark="#e8b64c", sky=("#5fc3ff", "#c5ecff"),
          sun=("#fffbd0", 0.5, 0.2), floor_a="#f2a66a", floor_b="#e48f55", grout="#c97545", tiles="diamond",
          table="#dca066", table_rim="#b07a44", leg="#8a5a34", chair="#5bb8d6", niche="#fff0c4",
          niche_stripe="#ffe6a6", deco="awning", counter="#4fb2d4", counter_top="#fff4de", strip="#6a3a22",
          light=("#fffde0", 0.3), cloth=False),
    # afternoon with plants: sage green, warm oak planks, greenery everywhere
    Theme(wall="#bcd9a6", wall2="#a9cc92", trim="#f6f1df", trim_dark="#cdbf94", sky=("#8fd0f0", "#ffe4b0"),
          sun=("#fff0b8", 0.3, 0.55), floor_a="#d9a36b", floor_b="#c98f58", grout="#a8713f", tiles="planks",
          table="#c98a52", table_rim="#9a6236", leg="#6e4428", chair="#f3efe2", niche="#e5f0d8",
          niche_stripe="#d6e8c4", deco="plants", counter="#8fbf72", counter_top="#f6efe0", strip="#4a3524",
          light=("#fff4d0", 0.2), cloth=False, rug=("#6fae5a", "#f6f1df")),
    # warm evening lights: coral walls, string lights, dusk windows
    Theme(wall="#f3a27f", wall2="#e8906d", trim="#ffe7cf", trim_dark="#d48a66", sky=("#6b4f9e", "#ff9e6b"),
          sun=("#ffd08a", 0.5, 0.95), floor_a="#b9764e", floor_b="#a66643", grout="#8a5034", tiles="checker",
          table="#8a5330", table_rim="#6a3c22", leg="#4e2c1a", chair="#ffd36a", niche="#ffd9c2",
          niche_stripe="#ffcab0", deco="bulbs", counter="#c5573d", counter_top="#ffe9d2", strip="#3a2232",
          light=("#ffd68a", 0.28), cloth=False, rug=("#c5573d", "#ffd36a")),
    # fancy night: burgundy and gold, paper lanterns, white tablecloths
    Theme(wall="#8e2f45", wall2="#7d283c", trim="#f2c45a", trim_dark="#b88a2e", sky=("#1e2a5a", "#3a4f8a"),
          sun=("#fff6d0", 0.78, 0.3), floor_a="#5a3a3a", floor_b="#4a2f32", grout="#3a2226", tiles="diamond",
          table="#fbf7f0", table_rim="#e6dccb", leg="#3a2226", chair="#c9973a", niche="#a8445a",
          niche_stripe="#9a3a50", deco="lanterns", counter="#5a2a3a", counter_top="#f6e7c8", strip="#22141e",
          light=("#ffd27a", 0.3), cloth=True, rug=("#a8293e", "#f2c45a")),
]


def wall(d, t, night):
    d.rect(0, 0, 854, 66, fill=d.lin([(0, t.wall2), (1, t.wall)]))
    # vertical wallpaper stripes
    for x in range(100, 800, 24):
        d.rect(x, 0, 10, 62, fill=t.wall2, fop=0.55)
    for cx, _ in WINDOWS:
        window(d, t, cx, night)
    deco(d, t)
    # picture rail / skirting where the wall meets the floor
    d.rect(0, 60, 854, 10, fill=d.lin([(0, t.trim), (1, t.trim_dark)]))
    d.line(0, 60, 854, 60, stroke=OUT, sw=2, sop=0.7)
    d.line(0, 70, 854, 70, stroke=OUT, sw=2.2)


def window(d, t, cx, night):
    x0, w, y0, h = cx - 40, 80, 6, 46
    d.rect(x0 - 4, y0 - 2, w + 8, h + 6, 8, fill=t.trim, stroke=OUT, sw=2.2)
    d.rect(x0, y0 + 2, w, h, 5, fill=d.lin([(0, t.sky[0]), (1, t.sky[1])]), stroke=OUT, sw=1.6)
    sx, sy = x0 + w * t.sun[1], y0 + 2 + h * t.sun[2]
    if night:
        d.circle(sx, sy, 7, fill="#fff6d0")
        d.circle(sx + 3, sy - 2, 6, fill=t.sky[0])
        for i in range(5):
            sparkle(d, x0 + 8 + (i * 17) % 66, y0 + 8 + (i * 11) % 30, 2.2, "#fff6d0")
    else:
        d.circle(sx, sy, 16, fill=d.glow(t.sun[0], 0.8))
        d.circle(sx, sy, 7, fill=t.sun[0])
        # a couple of soft clouds
        for cx2, cy2, s in ((x0 + 22, y0 + 30, 1.0), (x0 + 60, y0 + 16, 0.7)):
            for dx, dy, r in ((-7, 2, 5), (0, -2, 7), (8, 2, 5)):
                d.circle(cx2 + dx * s, cy2 + dy * s, r * s, fill="#ffffff", fop=0.85)
    # frame bars and glass shine
    d.line(cx, y0 + 2, cx, y0 + h + 2, stroke=t.trim, sw=4)
    d.line(x0, y0 + 24, x0 + w, y0 + 24, stroke=t.trim, sw=4)
    d.rect(x0 - 4, y0 - 2, w + 8, h + 6, 8, fill="none", stroke=OUT, sw=2.2)
    d.path("M%s %s L%s %s L%s %s L%s %s Z" % (num(x0 + 6), num(y0 + 22), num(x0 + 16), num(y0 + 4),
                                              num(x0 + 24), num(y0 + 4), num(x0 + 12), num(y0 + 22)),
           fill="#ffffff", fop=0.35)
    d.rect(x0 - 8, y0 + h + 2, w + 16, 6, 3, fill=t.trim, stroke=OUT, sw=1.8)


def deco(d, t):
    between = [(258, 26), (425, 26), (600, 26), (757, 26)]
    if t.deco == "diner":
        # round chrome wall lamps and a stripe of red
        d.rect(100, 52, 700, 6, fill="#ef5a4c")
        for x, y in between:
            d.circle(x, y + 2, 11, fill=d.ball("#e9eef2", 0.25), stroke=OUT, sw=2)
            d.circle(x, y + 2, 6, fill="#fff6c8", stroke=OUT, sw=1.4)
    elif t.deco == "awning":
        for cx, _ in WINDOWS:
            x0 = cx - 48
            for i in range(6):
                d.path("M%d 2 L%d 2 L%d 14 Q%d 20 %d 14 Z" % (x0 + i * 16, x0 + i * 16 + 16, x0 + i * 16 + 16,
                                                              x0 + i * 16 + 8, x0 + i * 16),
                       fill="#ef5a4c" if i % 2 == 0 else "#ffffff", stroke=OUT, sw=1.6)
        for x, y in between:
            d.circle(x, y, 10, fill=d.ball("#ff8c5a", 0.2), stroke=OUT, sw=2)
            d.path("M%d %d L%d %d" % (x, y - 10, x, y - 14), stroke=OUT, sw=2)
            d.ellipse(x + 4, y - 14, 5, 2.5, fill="#6cc24a", stroke=OUT, sw=1.4)
    elif t.deco == "plants":
        for x, y in between:
            plant(d, x, 52, 1.0)
        for i in range(9):
            x = 110 + i * 85
            d.path("M%d 0 Q%d 10 %d 18" % (x, x + 6, x + 2), fill="none", stroke="#4f9a45", sw=2)
            d.ellipse(x + 4, 12, 5, 3, fill="#6cc24a", stroke=OUT, sw=1.2, transform="rotate(30 %d 12)" % (x + 4))
    elif t.deco == "bulbs":
        pts = []
        for i in range(13):
            x = 100 + i * 58
            pts.append((x, 6 + 10 * (1 - math.cos(i * math.pi)) / 2))
        dd = "M100 6 " + " ".join("Q%d %d %d 6" % (100 + i * 58 + 29, 24, 100 + (i + 1) * 58) for i in range(12))
        d.path(dd, fill="none", stroke=OUT, sw=1.6)
        cols = ["#ffe27a", "#ff9e6b", "#ffd0f0", "#b8f0a0"]
        for i in range(24):
            x = 100 + i * 29 + 14.5
            u = ((x - 100) % 58) / 58.0
            y = 6 + 18 * 4 * u * (1 - u) * 0.9 + 4
            d.circle(x, y + 2, 10, fill=d.glow(cols[i % 4], 0.55))
            d.ellipse(x, y + 3, 3.2, 4.2, fill=cols[i % 4], stroke=OUT, sw=1.2)
    elif t.deco == "lanterns":
        for x, y in between:
            d.line(x, 0, x, 8, stroke=OUT, sw=1.6)
            d.circle(x, 26, 26, fill=d.glow("#ffb85a", 0.5))
            d.ellipse(x, 24, 15, 13, fill=d.ball("#e8413a", 0.25, 0.75), stroke=OUT, sw=2)
            for k in (-8, 0, 8):
                d.path("M%d 12 Q%d 24 %d 36" % (x + k * 0.6, x + k * 1.6, x + k * 0.6), fill="none",
                       stroke=dark("#e8413a", 0.4), sw=1.2)
            d.rect(x - 7, 9, 14, 4, 1.5, fill="#f2c45a", stroke=OUT, sw=1.4)
            d.rect(x - 7, 35, 14, 4, 1.5, fill="#f2c45a", stroke=OUT, sw=1.4)
            d.line(x, 39, x, 46, stroke="#f2c45a", sw=2)
        d.rect(100, 53, 700, 3, fill="#f2c45a")


def plant(d, x, y, s):
    d.path("M%s %s L%s %s L%s %s L%s %s Z" % (num(x - 9 * s), num(y - 12 * s), num(x + 9 * s), num(y - 12 * s),
                                              num(x + 7 * s), num(y), num(x - 7 * s), num(y)),
           fill=d.cel("#e07a4a", 0.6, 0.25, angle=0), stroke=OUT, sw=1.8)
    for a, l in ((-60, 16), (-90, 20), (-120, 16), (-35, 12), (-145, 12)):
        r = math.radians(a)
        ex, ey = x + l * s * math.cos(r), y - 12 * s + l * s * math.sin(r)
        d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
            num(x), num(y - 12 * s), num((x + ex) / 2 - 5 * s * math.sin(r)), num((y - 12 * s + ey) / 2 + 5 * s * math.cos(r)),
            num(ex), num(ey), num((x + ex) / 2 + 5 * s * math.sin(r)), num((y - 12 * s + ey) / 2 - 5 * s * math.cos(r)),
            num(x), num(y - 12 * s)), fill=d.cel("#5fb84c", 0.5, 0.2), stroke=OUT, sw=1.5)


def floor_tiles(d, t):
    y0, y1 = 70, 446
    d.rect(0, y0, 854, y1 - y0, fill=t.floor_a)
    if t.tiles == "checker":
        size = 42
        for r in range(int((y1 - y0) / size) + 1):
            for c in range(int(854 / size) + 1):
                if (r + c) % 2:
                    d.rect(c * size, y0 + r * size, size, min(size, y1 - y0 - r * size), fill=t.floor_b)
    elif t.tiles == "diamond":
        size = 48
        for r in range(-1, int((y1 - y0) / size) + 2):
            for c in range(-1, int(854 / size) + 2):
                cx, cy = c * size + (size / 2 if r % 2 else 0), y0 + r * size / 2
                if cy - size / 2 > y1:
                    continue
                pts = [(cx, cy - size / 2), (cx + size / 2, cy), (cx, cy + size / 2), (cx - size / 2, cy)]
                pts = [(x, min(max(y, y0), y1)) for x, y in pts]
                d.poly(pts, fill=t.floor_b if (r + c) % 2 else t.floor_a, stroke=t.grout, sw=1.2)
    elif t.tiles == "planks":
        h = 22
        for r in range(int((y1 - y0) / h) + 1):
            y = y0 + r * h
            off = (r * 67) % 150
            d.rect(0, y, 854, h, fill=t.floor_a if r % 2 else mix(t.floor_a, t.floor_b, 0.5))
            for x in range(-off, 854, 150):
                d.line(x, y, x, min(y + h, y1), stroke=t.grout, sw=1.5)
            d.line(0, y, 854, y, stroke=t.grout, sw=1.5)
    if t.tiles == "checker":
        for r in range(int((y1 - y0) / 42) + 1):
            d.line(0, y0 + r * 42, 854, y0 + r * 42, stroke=t.grout, sw=1, sop=0.6)
        for c in range(int(854 / 42) + 1):
            d.line(c * 42, y0, c * 42, y1, stroke=t.grout, sw=1, sop=0.6)
    # window light falling on the floor, and a soft darkening towards the edges
    for cx, _ in WINDOWS:
        d.path("M%d 70 L%d 70 L%d 190 L%d 190 Z" % (cx - 36, cx + 36, cx + 70, cx - 10), fill=t.light[0],
               fop=t.light[1])
    d.rect(0, y0, 854, 30, fill=d.lin([(0, "#2a1420", 0.22), (1, "#2a1420", 0)]))
    d.rect(0, y1 - 60, 854, 60, fill=d.lin([(0, "#2a1420", 0), (1, "#2a1420", 0.18)]))


def rug(d, t):
    """A runner along the waitress's lane, in the themes that have one."""
    body, edge = t.__dict__.get("rug", (None, None))
    if not body:
        return
    body = mix(body, t.floor_a, 0.35)
    edge = mix(edge, body, 0.3)
    x0, x1, y0, y1 = 140, 780, 304, 354
    d.rect(x0, y0 + 3, x1 - x0, y1 - y0, 10, fill="#2a1420", fop=0.15)
    d.rect(x0, y0, x1 - x0, y1 - y0, 10, fill=d.cel(body, 0.7, 0.1), stroke=dark(body, 0.45), sw=2)
    d.rect(x0 + 7, y0 + 7, x1 - x0 - 14, y1 - y0 - 14, 6, fill="none", stroke=edge, sw=2.2, sop=0.8)
    for i in range(8):
        cx = x0 + 60 + i * 74
        d.path(geom.rounded([(cx, y0 + 16), (cx + 14, (y0 + y1) / 2), (cx, y1 - 16), (cx - 14, (y0 + y1) / 2)], 3),
               fill=edge, fop=0.45)
    for x in range(x0 + 4, x1, 8):
        for y in (y0 - 4, y1 + 1):
            d.rect(x, y, 3, 4, 1, fill=edge)


def niche(d, t):
    d.rect(0, 0, 96, 352, fill=t.niche)
    for x in range(6, 96, 18):
        d.rect(x, 0, 8, 352, fill=t.niche_stripe)
    d.rect(0, 0, 96, 352, fill=d.lin([(0, "#2a1420", 0.05), (0.8, "#2a1420", 0), (1, "#2a1420", 0.12)], 0, 0, 1, 0))
    # shelf for the telephone
    d.rect(4, 200, 82, 9, 3, fill=d.cel("#c98a52", 0.5, 0.25), stroke=OUT, sw=2)
    for x in (16, 74):
        d.path("M%d 209 L%d 222 L%d 209 Z" % (x - 5, x, x + 5), fill="#9a6236", stroke=OUT, sw=1.6)
    # skirting and the column edge
    d.rect(0, 346, 96, 12, fill=d.lin([(0, t.trim), (1, t.trim_dark)]))
    d.line(0, 346, 96, 346, stroke=OUT, sw=2)
    d.line(0, 358, 100, 358, stroke=OUT, sw=2)
    d.rect(92, 0, 10, 358, fill=d.cel(t.trim, 0.5, 0.2, angle=0), stroke=OUT, sw=2)
    d.rect(0, 0, 96, 6, fill=t.trim_dark)
    shadow(d, 48, 366, 44, 6, 0.3)


def table(d, t, x, y):
    shadow(d, x + 4, y + 56, 44, 9, 0.3)
    # chair back peeking from behind
    d.rect(x - 28, y - 62, 56, 60, 16, fill=d.cel(t.chair, 0.55, 0.22, angle=0), stroke=OUT, sw=2.4)
    d.rect(x - 18, y - 52, 36, 10, 5, fill=dark(t.chair, 0.2), stroke=OUT, sw=1.6)
    d.rect(x - 20, y - 58, 14, 3, 1.5, fill="#ffffff", fop=0.4)
    # pedestal
    d.rect(x - 7, y + 14, 14, 40, 4, fill=d.cel(t.leg, 0.5, 0.3, angle=0), stroke=OUT, sw=2.2)
    d.ellipse(x, y + 54, 28, 8, fill=d.cel(t.leg, 0.5, 0.3), stroke=OUT, sw=2.2)
    if t.cloth:
        d.path("M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
            num(x - 61), num(y), num(x + 61), num(y), num(x + 62), num(y + 24), num(x + 50), num(y + 30),
            num(x), num(y + 36), num(x - 50), num(y + 30), num(x - 62), num(y + 24)),
            fill=d.cel(t.table, 0.55, 0.18, angle=0), stroke=OUT, sw=2.4)
        for k in (-40, -14, 14, 40):
            d.path("M%s %s Q%s %s %s %s" % (num(x + k), num(y + 20), num(x + k * 1.1), num(y + 28),
                                            num(x + k * 1.15), num(y + 33)), fill="none", stroke=dark(t.table, 0.2), sw=1.5)
        d.ellipse(x, y, 61, 22, fill=d.cel(t.table, 0.8, 0.08), stroke=OUT, sw=2.4)
        d.ellipse(x, y, 50, 16, fill="none", stroke="#f2c45a", sw=2)
    else:
        d.ellipse(x, y + 6, 61, 22, fill=d.cel(t.table_rim, 0.5, 0.3, angle=0), stroke=OUT, sw=2.4)
        d.ellipse(x, y, 60, 21, fill=d.rad([(0, light(t.table, 0.15)), (0.7, t.table), (1, dark(t.table, 0.12))],
                                           0.45, 0.4, 0.6), stroke=OUT, sw=2.4)
    d.ellipse(x - 26, y - 9, 16, 4, fill="#ffffff", fop=0.45, transform="rotate(-8 %d %d)" % (x - 26, y - 9))


def stand(d, t, x, y):
    """Side stand for a station: a little counter in the counter's own colours, so what stands on
    it reads as a station, not a served plate; the station's tray (14 px below its centre) rests
    on the worktop."""
    top = y + 15
    shadow(d, x + 2, top + 31, 38, 6, 0.3)
    # front face, grooved like the counter's
    d.rect(x - 30, top + 2, 60, 28, 5, fill=d.cel(t.counter, 0.5, 0.2), stroke=OUT, sw=2.4)
    for k in (-15, 0, 15):
        d.line(x + k, top + 14, x + k, top + 26, stroke=dark(t.counter, 0.25), sw=2)
    # worktop seen from above, and its edge band
    d.rect(x - 37, top - 9, 74, 18, 9, fill=d.lin([(0, light(t.counter_top, 0.35)),
                                                   (1, dark(t.counter_top, 0.06))]), stroke=OUT, sw=2.4)
    d.rect(x - 37, top + 5, 74, 6, 3, fill=d.cel(t.counter, 0.5, 0.2), stroke=OUT, sw=2)
    d.rect(x - 25, top - 6, 50, 2.5, 1.2, fill="#ffffff", fop=0.6)


def counter(d, t):
    """Stations stand on it at y 405 (their trays at ~419), so the worktop is deep."""
    x0, x1, top, front, bottom = 160, 760, 378, 430, 444
    shadow(d, 460, bottom + 1, 320, 6, 0.35)
    # front face
    d.rect(x0, front - 4, x1 - x0, bottom - front + 4, 5, fill=d.cel(t.counter, 0.5, 0.2), stroke=OUT, sw=2.6)
    for x in range(x0 + 40, x1, 50):
        d.line(x, front + 3, x, bottom - 3, stroke=dark(t.counter, 0.25), sw=2)
    # worktop seen from above, rounded ends
    d.rect(x0 - 8, top, x1 - x0 + 16, front - top + 2, 14, fill=d.lin([(0, light(t.counter_top, 0.35)),
                                                                         (1, dark(t.counter_top, 0.06))]),
           stroke=OUT, sw=2.6)
    d.rect(x0 + 4, top + 8, x1 - x0 - 8, front - top - 14, 10, fill="none", stroke=dark(t.counter_top, 0.12),
           sw=1.6)
    d.rect(x0 - 8, front - 5, x1 - x0 + 16, 8, 4, fill=d.cel(t.counter, 0.5, 0.2), stroke=OUT, sw=2.2)
    d.rect(x0 + 20, top + 3.5, x1 - x0 - 40, 3, 1.5, fill="#ffffff", fop=0.6)


def hud_strip(d, t):
    d.rect(0, 446, 854, 34, fill=d.lin([(0, light(t.strip, 0.1)), (1, t.strip)]))
    d.line(0, 446, 854, 446, stroke=OUT, sw=3)
    d.rect(0, 448, 854, 3, fill="#ffffff", fop=0.12)


def fondo_juego(d, frame, ctx):
    t = THEMES[frame]
    night = frame == 4
    floor_tiles(d, t)
    wall(d, t, night)
    rug(d, t)
    niche(d, t)
    if t.deco == "plants":
        plant(d, 820, 120, 1.6)
        plant(d, 118, 440, 1.4)
        plant(d, 800, 440, 1.4)
    for x, y in TABLES:
        table(d, t, x, y)
    for x, y in STANDS:
        stand(d, t, x, y)
    counter(d, t)
    hud_strip(d, t)


SPRITES = {"fondo_juego": fondo_juego}
