"""Full-screen pictures: splash, curtain, menu, new-recipe kitchen, the final celebration."""

import math

from common import GOLD, GREEN, ORANGE, PINK, PURPLE, RED, SKY, YELLOW, coin, sparkle
from svg import OUT, dark, light, num
from ui import icon_cloche, title_caption

W, H = 854, 480


def rays(d, cx, cy, n, r, col, op, width=0.09, rot=0):
    for i in range(n):
        a = math.radians(rot + i * 360.0 / n)
        d.path("M%s %s L%s %s L%s %s Z" % (num(cx), num(cy), num(cx + r * math.cos(a - width)),
                                           num(cy + r * math.sin(a - width)), num(cx + r * math.cos(a + width)),
                                           num(cy + r * math.sin(a + width))), fill=col, fop=op)


def pantalla_inicio(d, frame, ctx):
    d.rect(0, 0, W, H, fill=d.rad([(0, "#ffcf7a"), (0.55, "#ff9a5a"), (1, "#e8574f")], 0.5, 0.42, 0.75))
    rays(d, 427, 200, 24, 700, "#fff2c0", 0.18)
    # emblem: a tray carried on a plate-shaped badge
    d.circle(427, 200, 118, fill=dark("#e8574f", 0.2), fop=0.35)
    d.circle(427, 194, 112, fill=d.ball("#fff8ec", 0.12, 0.8), stroke=OUT, sw=5)
    d.circle(427, 194, 90, fill="none", stroke="#f2d9b8", sw=4)
    d.ellipse(427, 240, 82, 18, fill="#d0d9e0", stroke=OUT, sw=4)
    d.ellipse(427, 236, 82, 18, fill=d.cel("#e9eef2", 0.6, 0.15), stroke=OUT, sw=4)
    icon_cloche(d, 427, 190, 62, 4.5)
    for x, y, s in ((270, 110, 16), (590, 130, 12), (300, 290, 10), (570, 286, 14), (640, 60, 8), (200, 60, 8)):
        sparkle(d, x, y, s)
    d.rect(237, 330, 380, 72, 36, fill="#3b2620", fop=0.18)
    title_caption(ctx, "pantalla_inicio", -1, "Tray Rush", 64, 427, 362, 0xFFFFFF, 4)


def cortina(d, frame, ctx):
    red, deep = "#c8273a", "#7a1024"
    n = 14
    stops = []
    for i in range(n):
        a, b = i / float(n), (i + 1) / float(n)
        stops += [(a, deep), (a + (b - a) * 0.35, red), (a + (b - a) * 0.55, light(red, 0.18)), (b - 0.001, deep)]
    d.rect(0, 0, W, H, fill=d.lin(stops, 0, 0, 1, 0))
    # gentle sway: wider folds at the bottom hem
    for i in range(n + 1):
        x = i * W / float(n)
        d.path("M%s 60 Q%s 260 %s 440" % (num(x), num(x + 6), num(x - 4)), fill="none", stroke="#5a0818", sw=2, sop=0.35)
    d.rect(0, 0, W, H, fill=d.lin([(0, "#000000", 0.25), (0.3, "#000000", 0), (0.85, "#000000", 0),
                                   (1, "#000000", 0.3)]))
    # valance
    d.path("M0 0 L854 0 L854 56 Q791 98 732 56 Q671 98 610 56 Q549 98 488 56 Q427 98 366 56 Q305 98 244 56 "
           "Q183 98 122 56 Q61 98 0 56 Z", fill=d.cel("#b01e33", 0.6, 0.25), stroke=OUT, sw=3)
    d.path("M0 56 Q61 98 122 56 Q183 98 244 56 Q305 98 366 56 Q427 98 488 56 Q549 98 610 56 Q671 98 732 56 "
           "Q791 98 854 56", fill="none", stroke=GOLD, sw=6)
    d.rect(0, 0, W, 14, fill=d.cel(GOLD, 0.5, 0.2), stroke=OUT, sw=2)
    for i in range(7):
        x = 61 + i * 122
        d.circle(x, 78, 7, fill=d.ball(YELLOW, 0.25), stroke=OUT, sw=2)
    # golden fringe along the bottom edge
    d.rect(0, 440, W, 12, fill=d.cel(GOLD, 0.5, 0.25), stroke=OUT, sw=2)
    for i in range(86):
        x = 5 + i * 10
        d.path("M%d 452 L%d 474 L%d 474 L%d 452 Z" % (x - 2, x - 3, x + 3, x + 2), fill=YELLOW if i % 2 else GOLD,
               stroke=dark(GOLD, 0.4), sw=0.8)
    d.rect(0, 443, W, 3, fill="#ffffff", fop=0.4)


def soft_rect(d, x, y, w, h, r, col, op=1.0, blur=6):
    """Out-of-focus rectangle: a few widening, fading copies around a core."""
    for k, o in ((1.0, 0.22), (0.6, 0.3), (0.25, 0.45)):
        e = blur * k
        d.rect(x - e, y - e, w + 2 * e, h + 2 * e, r + e, fill=col, fop=op * o)
    d.rect(x + blur * 0.2, y + blur * 0.2, w - blur * 0.4, h - blur * 0.4, max(0, r - blur * 0.2), fill=col,
           fop=op * 0.6)


def soft_ellipse(d, cx, cy, rx, ry, col, op=1.0, blur=6):
    for k, o in ((1.0, 0.22), (0.6, 0.3), (0.25, 0.45)):
        e = blur * k
        d.ellipse(cx, cy, rx + e, ry + e, fill=col, fop=op * o)
    d.ellipse(cx, cy, max(1, rx - blur * 0.2), max(1, ry - blur * 0.2), fill=col, fop=op * 0.6)


def fondo_menu(d, frame, ctx):
    # a cosy dining room seen out of focus behind the menu: soft edges, no outlines
    d.rect(0, 0, W, H, fill=d.lin([(0, "#f1a978"), (0.5, "#f6c394"), (1, "#f3b884")]))
    for x in range(-10, W, 56):
        d.rect(x, 0, 26, 260, fill="#fff2dc", fop=0.14)
    # arched windows with a sunny garden outside
    for cx in (132, 722):
        soft_rect(d, cx - 104, 52, 208, 230, 96, "#fff1d6", 1.0, 8)
        d.rect(cx - 90, 66, 180, 206, 86, fill=d.lin([(0, "#bfe6ff"), (0.6, "#e6f6ff"), (1, "#fff3d0")]))
        for dx, dy, r, c in ((-50, 190, 48, "#7cc66a"), (10, 200, 56, "#8fd27a"), (60, 186, 40, "#6fb85e"),
                             (-20, 150, 30, "#a6de8a")):
            soft_ellipse(d, cx + dx, 66 + dy - 60, r, r * 0.8, c, 0.9, 10)
        d.circle(cx + 40, 110, 40, fill=d.glow("#ffffff", 0.8))
        soft_rect(d, cx - 4, 66, 8, 206, 3, "#fff1d6", 0.9, 4)
        soft_rect(d, cx - 90, 166, 180, 8, 3, "#fff1d6", 0.9, 4)
        soft_rect(d, cx - 112, 272, 224, 16, 6, "#e8c8a0", 1.0, 5)
    # back shelves with jars, kept low in contrast behind the title
    for y in (120, 186):
        soft_rect(d, 282, y, 290, 10, 4, "#b87a50", 0.8, 5)
        for i, c in enumerate(("#ef7a5a", "#ffd36a", "#8fd27a", "#7ac6f0", "#ffa0c0", "#ffb860", "#b8a0e8")):
            x = 300 + i * 38
            h = 30 + (i * 7) % 16
            soft_rect(d, x, y - h, 24, h, 8, c, 0.6, 6)
    # wainscot and floor
    d.rect(0, 286, W, 70, fill=d.lin([(0, "#b9664a"), (1, "#a4563c")]))
    for x in range(0, W, 70):
        soft_rect(d, x + 8, 298, 54, 46, 8, "#c8775a", 0.6, 5)
    d.rect(0, 350, W, 130, fill=d.lin([(0, "#a8683e"), (1, "#7e4a2a")]))
    for i in range(7):
        y = 356 + i * i * 3.2
        d.rect(0, y, W, 2 + i * 0.6, fill="#6a3a22", fop=0.25)
    # pendant lamps with warm glow
    for x, y in ((230, 80), (427, 60), (624, 80)):
        d.rect(x - 1, 0, 2, y - 14, fill="#5a3428", fop=0.6)
        d.circle(x, y + 10, 80, fill=d.glow("#fff0b0", 0.55))
        soft_ellipse(d, x, y, 26, 16, "#e8483a", 1.0, 4)
        soft_ellipse(d, x, y + 12, 14, 6, "#fff6c8", 1.0, 4)
    # tables and chairs in the foreground, closer so blurrier
    for cx, cy, col in ((120, 392, "#e8634c"), (734, 396, "#e8634c")):
        soft_rect(d, cx - 46, cy - 96, 92, 90, 30, "#ffd07a", 0.75, 12)
        soft_rect(d, cx - 12, cy, 24, 70, 8, "#6a3a26", 0.8, 10)
        soft_ellipse(d, cx, cy, 120, 32, col, 1.0, 12)
        soft_ellipse(d, cx - 30, cy - 26, 20, 14, "#ffffff", 0.8, 8)
        soft_ellipse(d, cx + 34, cy - 22, 18, 12, "#ffffff", 0.7, 8)
    # plants in the corners of the room
    for cx in (24, 830):
        for dx, dy, r in ((-10, 200, 40), (14, 170, 34), (0, 236, 44)):
            soft_ellipse(d, cx + dx, dy, r * 0.7, r, "#5fa85a", 0.8, 10)
        soft_rect(d, cx - 26, 262, 52, 50, 10, "#d8744a", 0.9, 8)
    # bokeh
    for x, y, r, c in ((80, 40, 20, "#fff2b0"), (300, 30, 14, "#ffffff"), (560, 26, 16, "#fff2b0"),
                       (790, 40, 22, "#ffffff"), (180, 240, 12, "#ffffff"), (680, 230, 14, "#ffffff"),
                       (40, 430, 24, "#ffd08a"), (820, 440, 28, "#ffd08a"), (330, 440, 16, "#ffe6b0"),
                       (520, 450, 18, "#ffe6b0"), (250, 150, 10, "#ffffff"), (600, 140, 10, "#ffffff")):
        d.circle(x, y, r, fill=d.rad([(0, c, 0.6), (0.7, c, 0.4), (1, c, 0)]))
    # calm, bright middle where the menu sits, and a soft vignette
    d.ellipse(427, 236, 330, 210, fill=d.rad([(0, "#fff3dc", 0.55), (0.6, "#fff3dc", 0.25), (1, "#fff3dc", 0)]))
    d.rect(0, 0, W, H, fill=d.rad([(0, "#000000", 0), (0.75, "#000000", 0), (1, "#3b1a10", 0.35)], 0.5, 0.5, 0.72))


def fondo_new_recipe(d, frame, ctx):
    d.rect(0, 0, W, H, fill="#f6efe3")
    # subway tiles
    for r in range(0, 16):
        y = r * 24
        off = 0 if r % 2 == 0 else 24
        for x in range(-off, W, 48):
            d.rect(x + 1, y + 1, 46, 22, 4, fill="#e6f3f4" if (r + x // 48) % 3 else "#d6ecee", stroke="#c4dadc", sw=1.5)
    # shelf with jars and pots
    d.rect(0, 108, W, 14, fill=d.cel("#bf7a42", 0.5, 0.25), stroke=OUT, sw=2.5)
    for i, x in enumerate(range(40, W, 90)):
        col = [RED, YELLOW, GREEN, SKY, ORANGE, PINK][i % 6]
        h = 40 + (i * 13) % 24
        d.rect(x, 108 - h, 40, h, 8, fill=d.cel("#dff1f6", 0.6, 0.12, angle=0), stroke=OUT, sw=2)
        d.rect(x + 4, 108 - h * 0.6, 32, h * 0.6 - 4, 5, fill=d.cel(col, 0.6, 0.2, angle=0))
        d.rect(x - 2, 104 - h, 44, 10, 4, fill=d.cel("#bf7a42", 0.5, 0.2), stroke=OUT, sw=2)
        d.rect(x + 6, 114 - h, 4, h - 16, 2, fill="#ffffff", fop=0.6)
    # hanging pans
    for x, r in ((120, 34), (730, 40)):
        d.line(x, 130, x, 170, stroke=OUT, sw=4)
        d.circle(x, 170 + r, r, fill=d.ball("#6a707a", 0.25), stroke=OUT, sw=3)
        d.circle(x, 170 + r, r - 8, fill=d.ball("#4a4f58", 0.2), stroke=OUT, sw=1.5)
    # worktop and stove front
    d.rect(0, 380, W, 24, fill=d.cel("#f0ece6", 0.5, 0.15), stroke=OUT, sw=3)
    d.rect(0, 404, W, 76, fill=d.cel("#bf7a42", 0.5, 0.2))
    for x in range(0, W, 142):
        d.rect(x + 8, 414, 126, 58, 8, fill=d.cel("#cf8a52", 0.6, 0.2), stroke=OUT, sw=2.5)
        d.rect(x + 56, 426, 30, 6, 3, fill="#e9eef2", stroke=OUT, sw=1.5)
    d.rect(0, 0, W, H, fill=d.rad([(0, "#fff8e8", 0.5), (0.6, "#fff8e8", 0.15), (1, "#3b2620", 0.25)]))


def fondo_completed(d, frame, ctx):
    d.rect(0, 0, W, H, fill=d.rad([(0, "#fff0a8"), (0.5, "#ffc45a"), (1, "#f07a3a")], 0.5, 0.45, 0.75))
    rays(d, 427, 220, 28, 700, "#ffffff", 0.16)
    cols = [RED, YELLOW, GREEN, SKY, PINK, PURPLE, ORANGE]
    # bunting
    for row, y0 in enumerate((0, 10)):
        pts = []
        for i in range(18):
            x = i * 52 + (26 if row else 0) - 10
            y = y0 + 14 + 18 * math.sin(i / 17.0 * math.pi)
            d.path("M%s %s L%s %s L%s %s Z" % (num(x), num(y), num(x + 44), num(y + 2), num(x + 22), num(y + 40)),
                   fill=cols[(i + row * 3) % 7], stroke=OUT, sw=2)
    # balloons
    for x, y, c in ((70, 150, RED), (130, 110, SKY), (760, 120, GREEN), (810, 170, PINK), (40, 260, YELLOW),
                    (820, 290, PURPLE)):
        d.path("M%d %d Q%d %d %d %d" % (x, y + 40, x + 10, y + 80, x - 4, y + 140), fill="none", stroke=OUT, sw=2)
        d.ellipse(x, y, 30, 38, fill=d.ball(c, 0.25), stroke=OUT, sw=3)
        d.path("M%d %d L%d %d L%d %d Z" % (x - 5, y + 44, x, y + 37, x + 5, y + 44), fill=c, stroke=OUT, sw=2)
        d.ellipse(x - 10, y - 14, 6, 10, fill="#ffffff", fop=0.55, transform="rotate(25 %d %d)" % (x - 10, y - 14))
    # confetti
    for i in range(70):
        x = (i * 137) % W
        y = 60 + (i * 89) % 420
        c = cols[i % 7]
        d.rect(x, y, 11, 6, 2, fill=c, stroke=OUT, sw=1.2, transform="rotate(%d %d %d)" % ((i * 47) % 180, x, y))
    for i in range(8):
        coin(d, 120 + i * 90, 452 - (i % 2) * 8, 14, 2.2)


SPRITES = {"pantalla_inicio": pantalla_inicio, "cortina": cortina, "fondo_menu": fondo_menu,
           "fondo_new_recipe": fondo_new_recipe, "fondo_completed": fondo_completed}
