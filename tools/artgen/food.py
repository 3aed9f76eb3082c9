"""The thirteen dishes, drawn once in a 100-unit box centred on (0, 0) and reused at every size:
bubble icons, counter stations, empty-station ghosts, shop cards and recipe cards."""

import geom
from common import GOLD, GREEN, RED, YELLOW, coin, shadow, shine, sparkle
from svg import OUT, num

NAMES = ["Cola", "Burger", "Fries", "Salad", "Pizza", "Hot Dog", "Sushi", "Spaghetti", "Ice Cream",
         "Taco", "Cake", "Roast Chicken", "Pancakes"]
UNLOCK = {1: 1, 2: 1, 3: 1, 4: 2, 5: 3, 6: 6, 7: 8, 8: 10, 9: 12, 10: 14, 11: 17, 12: 19}
GREEN_ADD = GREEN
PRICES = {1: 15, 2: 15, 3: 15, 4: 10, 5: 10, 6: 10, 7: 10, 8: 5, 9: 5, 10: 5, 11: 5, 12: 5}

BUN = "#e9a650"
CRUST = "#d98c3d"
CHEESE = "#ffcf3f"
LETTUCE = "#6cc24a"
TOMATO = "#ec4b36"
MEAT = "#8a4326"
RICE = "#fbf7ee"
SALMON = "#f7865a"
NORI = "#2e3b32"
PLATE = "#f4f1ec"


class Pen:
    """Draws dish parts in the house style; a ghost pen draws the same shapes as a faint outline."""

    def __init__(self, d, sw, ghost=None):
        self.d, self.sw, self.ghost = d, sw, ghost

    def fill(self, col, shade="cel", **kw):
        if self.ghost:
            return self.ghost[0]
        if shade == "cel":
            return self.d.cel(col, **kw)
        if shade == "ball":
            return self.d.ball(col, **kw)
        return col

    def kw(self, col, shade, stroke, extra):
        gk = {k: v for k, v in extra.items() if k in ("at", "k", "angle", "soft", "top", "cx", "cy")}
        out = {k: v for k, v in extra.items() if k not in gk}
        out["fill"] = self.fill(col, shade, **gk)
        if self.ghost:
            out["fop"] = self.ghost[2]
        if stroke:
            out.update(stroke=self.ghost[1] if self.ghost else OUT, sw=self.sw)
            if self.ghost:
                out["sop"] = self.ghost[3]
        return out

    def path(self, dd, col, shade="cel", stroke=True, **extra):
        self.d.path(dd, **self.kw(col, shade, stroke, extra))

    def ellipse(self, cx, cy, rx, ry, col, shade="cel", stroke=True, **extra):
        self.d.ellipse(cx, cy, rx, ry, **self.kw(col, shade, stroke, extra))

    def circle(self, cx, cy, r, col, shade="ball", stroke=True, **extra):
        self.d.circle(cx, cy, r, **self.kw(col, shade, stroke, extra))

    def rect(self, x, y, w, h, r, col, shade="cel", stroke=True, **extra):
        self.d.rect(x, y, w, h, r, **self.kw(col, shade, stroke, extra))

    def poly(self, p, col, shade="cel", stroke=True, r=3, **extra):
        self.d.path(geom.rounded(p, r), **self.kw(col, shade, stroke, extra))

    def blob(self, p, col, shade="cel", stroke=True, **extra):
        self.d.path(geom.smooth(p), **self.kw(col, shade, stroke, extra))

    def tube(self, dd, col, width, dash=None, dash_col=None):
        """A thick outlined stroke (straws, noodles, mustard)."""
        if self.ghost:
            self.d.path(dd, fill="none", stroke=self.ghost[1], sw=width + self.sw, sop=self.ghost[3])
            return
        self.d.path(dd, fill="none", stroke=OUT, sw=width + 2 * self.sw)
        self.d.path(dd, fill="none", stroke=col, sw=width)
        if dash:
            self.d.path(dd, fill="none", stroke=dash_col, sw=width, lc="butt",
                        stroke_dasharray="%s %s" % (num(dash), num(dash)))

    def hl(self, cx, cy, rx, ry, op=0.7, rot=0):
        if self.ghost:
            return
        shine(self.d, cx, cy, rx, ry, op, rot)

    def dot(self, cx, cy, r, col, op=None):
        if self.ghost:
            return
        self.d.circle(cx, cy, r, fill=col, fop=op)

    def line(self, dd, col, width, op=None):
        if self.ghost:
            return
        self.d.path(dd, fill="none", stroke=col, sw=width, sop=op)


# ---- the dishes (each fills roughly -46..46) -------------------------------------------------


def cola(p):
    p.tube("M6 -14 L14 -44 L30 -50", "#ffffff", 8, dash=6, dash_col="#e8423a")
    p.path("M-30 -32 L30 -32 L23 42 Q0 48 -23 42 Z", "#e4f4fb", "flat", fop=0.9)
    p.path("M-27 -16 L27 -16 L22.5 36 Q0 42 -22.5 36 Z", "#6e2b17", "cel", stroke=False, at=0.55, k=0.3)
    p.ellipse(0, -16, 27, 5, "#c98a5a", "flat", stroke=False)
    p.rect(-18, -24, 14, 13, 3, "#f2fbff", "flat", fop=0.9)
    p.rect(2, -22, 13, 12, 3, "#f2fbff", "flat", fop=0.9)
    p.dot(-10, 6, 2.6, "#ffffff", 0.5)
    p.dot(8, 16, 2, "#ffffff", 0.5)
    p.dot(-4, 24, 1.8, "#ffffff", 0.5)
    p.path("M-30 -32 L30 -32 L23 42 Q0 48 -23 42 Z", "#ffffff", "flat", fop=0)
    p.ellipse(0, -32, 30, 5, "#ffffff", "flat", fop=0.5)
    p.hl(-20, 6, 3.5, 22, 0.6, rot=-4)


def burger(p):
    p.rect(-40, 18, 80, 20, 9, BUN, at=0.5)
    p.rect(-45, 4, 90, 18, 9, MEAT, at=0.55, k=0.3)
    p.poly([(-46, 0), (46, 0), (46, 6), (30, 6), (22, 16), (14, 6), (-12, 6), (-20, 15), (-28, 6),
            (-46, 6)], CHEESE, r=2)
    p.path("M-48 -6 " + " ".join("Q%d %d %d %d" % (-42 + i * 12, 6 if i % 2 == 0 else -2, -36 + i * 12, -1)
                                  for i in range(8)) + " L48 -8 Z", LETTUCE, at=0.5)
    p.path("M-46 -4 C-46 -46 46 -46 46 -4 Q0 2 -46 -4 Z", BUN, "ball", at=0.72, cx=0.4, cy=0.3)
    for x, y, r in ((-22, -24, -20), (-4, -32, 10), (14, -24, 30), (28, -14, -10), (-30, -12, 25),
                    (4, -16, -30)):
        p.ellipse(x, y, 4, 2.2, "#fff6dc", "flat", stroke=False, transform="rotate(%d %d %d)" % (r, x, y))
    p.hl(-22, -34, 10, 4, 0.55, rot=-20)


def fries(p):
    cols = ["#ffd54a", "#ffcb2f", "#ffd95c"]
    for i, (x, y, a) in enumerate(((-22, -30, -14), (-8, -40, -5), (6, -36, 6), (18, -30, 14),
                                   (-14, -20, -8), (12, -22, 10), (0, -26, 0))):
        p.rect(x - 5, y - 16, 10, 44, 3, cols[i % 3], "cel", at=0.7, angle=0,
               transform="rotate(%d %d %d)" % (a, x, y + 20))
    p.path("M-32 -6 Q0 6 32 -6 L24 44 Q0 48 -24 44 Z", RED, "cel", at=0.65, angle=0, k=0.25)
    p.path("M-29 12 Q0 20 29 12", "#ffffff", "flat", stroke=False, fop=0)
    p.line("M-28 14 Q0 22 28 14", "#ffffff", 4, 0.9)
    p.hl(-18, 18, 3, 12, 0.5)


def salad(p):
    for x, y, r, c in ((-28, -10, 17, LETTUCE), (0, -22, 21, "#82d155"), (26, -10, 17, LETTUCE),
                       (-12, -6, 16, "#5db544"), (14, -4, 15, "#8fd65f")):
        pts = geom.ring(x, y, r, r * 0.8, 7, 10, jitter=[1, 0.82])
        p.blob(pts, c, "ball")
    p.circle(-14, -18, 9, TOMATO)
    p.hl(-16, -21, 2.5, 1.6, 0.8)
    p.circle(12, -26, 8, TOMATO)
    p.hl(10, -29, 2.2, 1.4, 0.8)
    p.ellipse(24, -20, 7, 6, "#dff3b4", "flat")
    p.ellipse(24, -20, 3.5, 3, "#bfe38b", "flat", stroke=False)
    p.ellipse(-28, -22, 6, 5, "#dff3b4", "flat")
    p.path("M-48 0 L48 0 Q46 42 0 44 Q-46 42 -48 0 Z", "#3fb6a8", "cel", at=0.6, angle=0, k=0.28)
    p.ellipse(0, 0, 48, 7, "#7fd8cc", "flat")
    p.line("M-36 18 Q0 30 36 18", "#ffffff", 3.5, 0.55)
    p.hl(-30, 12, 4, 8, 0.4, rot=-30)


def pizza(p):
    p.path("M-38 -26 Q0 -36 38 -26 L4 44 Q0 48 -4 44 Z", CHEESE, "cel", at=0.65, angle=0, k=0.2)
    for x, y, r in ((-14, -12, 9), (12, -10, 8), (-1, 14, 7.5)):
        p.circle(x, y, r, "#d8402f", "ball")
        p.dot(x - r * 0.3, y - r * 0.3, r * 0.22, "#ffffff", 0.55)
    p.dot(4, -2, 2.2, "#5a9a3a")
    p.dot(-8, 2, 2, "#5a9a3a")
    p.path("M-44 -30 Q0 -48 44 -30 Q46 -20 38 -20 Q0 -34 -38 -20 Q-46 -20 -44 -30 Z", CRUST, "cel",
           at=0.55, k=0.25)
    p.hl(-18, -35, 10, 2.5, 0.5, rot=-10)


def hotdog(p):
    p.path("M-44 -2 Q-46 -22 -30 -20 L30 -20 Q46 -22 44 -2 Z", BUN, "cel", at=0.6)
    p.rect(-50, -14, 100, 20, 10, "#d24b2e", "cel", at=0.6, k=0.25)
    p.hl(-30, -9, 10, 2.5, 0.6)
    p.tube("M-34 -6 L-26 -12 L-18 -6 L-10 -12 L-2 -6 L6 -12 L14 -6 L22 -12 L30 -6", "#ffd23a", 4)
    p.path("M-46 -2 Q0 8 46 -2 Q48 24 30 26 L-30 26 Q-48 24 -46 -2 Z", BUN, "cel", at=0.55, k=0.25)
    p.hl(-26, 6, 12, 3, 0.5)


def sushi(p):
    # nigiri: rice pillow under a striped salmon slice, tied with nori
    p.ellipse(-18, 8, 28, 13, RICE, "cel", at=0.6, k=0.15)
    p.blob([(-48, -2), (-40, -14), (-18, -17), (4, -14), (12, -4), (4, 4), (-18, 2), (-40, 4)], SALMON, "cel",
           at=0.6)
    for x in (-36, -24, -12, 0):
        p.line("M%d -13 Q%d -6 %d 1" % (x, x + 5, x + 8), "#ffe3d2", 2.8, 0.9)
    p.rect(-23, -16, 9, 34, 2, NORI, "flat")
    p.hl(-36, -10, 6, 2, 0.6, rot=-10)
    # maki: a roll seen a little from above
    p.path("M10 12 L10 36 A19 8 0 0 0 48 36 L48 12 Z", NORI, "cel", at=0.6, angle=0)
    p.ellipse(29, 12, 19, 8, NORI, "flat")
    p.ellipse(29, 12, 15.5, 6, RICE, "flat", stroke=False)
    p.ellipse(29, 12, 7, 3.2, SALMON, "flat", stroke=False)
    p.ellipse(25, 11, 3, 1.8, "#6cc24a", "flat", stroke=False)
    p.hl(15, 26, 2, 7, 0.35)


def spaghetti(p):
    p.ellipse(0, 24, 48, 18, PLATE, "cel", at=0.7, k=0.12)
    p.ellipse(0, 20, 34, 11, "#e8e2d8", "flat", stroke=False)
    p.blob([(-34, 22), (-32, 4), (-18, -12), (0, -16), (18, -12), (32, 2), (34, 22), (0, 28)],
           "#f8d36a", "cel", at=0.65)
    for dd in ("M-26 16 Q-20 -2 -6 -6", "M-14 22 Q-8 4 6 -2", "M4 24 Q12 6 24 2", "M18 20 Q26 12 28 4",
               "M-30 8 Q-16 14 0 12 Q16 10 26 16"):
        p.line(dd, "#d9a93a", 2.5, 0.9)
    p.blob([(-24, -2), (-16, -14), (0, -18), (16, -14), (24, -2), (12, 6), (0, 2), (-12, 6)], "#e0442f", "cel",
           at=0.6, k=0.2)
    p.circle(-6, -9, 8.5, "#9a4a2a")
    p.circle(13, -2, 6, "#9a4a2a")
    p.circle(-20, 2, 5, "#9a4a2a")
    p.dot(-8.5, -12, 2.2, "#ffffff", 0.5)
    p.path("M6 -20 Q14 -28 22 -18 Q13 -14 6 -20 Z", "#5bb847", "flat")
    # fork
    p.tube("M30 -6 L42 -40", "#cfd6dc", 4)
    p.tube("M38 -38 L42 -50 M42 -36 L46 -48", "#cfd6dc", 2.4)


def icecream(p):
    p.path("M-22 0 L22 0 L2 46 Q0 48 -2 46 Z", "#e3a458", "cel", at=0.55, angle=0, k=0.25)
    p.line("M-14 8 L6 34 M-4 4 L12 24 M8 4 L16 12 M14 6 L-6 34 M4 4 L-10 22 M-8 4 L-16 12",
           "#b87434", 2.4)
    p.path("M-28 2 Q-34 -10 -28 -24 Q-20 -44 0 -44 Q20 -44 28 -24 Q34 -10 28 2 Q22 10 18 2 "
           "Q12 12 6 2 Q0 10 -6 2 Q-12 12 -18 2 Q-24 10 -28 2 Z", "#ff9cc2", "ball", at=0.72, cx=0.4, cy=0.3)
    p.tube("M4 -44 Q6 -52 12 -56", "#6a3b1e", 2)
    p.circle(2, -42, 7.5, "#e2323a")
    p.dot(0, -45, 2, "#ffffff", 0.8)
    p.dot(-12, -20, 2, "#ffe35a")
    p.dot(10, -28, 2, "#7ad0ff")
    p.dot(14, -12, 2, "#8ef08a")
    p.dot(-4, -10, 2, "#ffffff")
    p.hl(-16, -30, 6, 3.5, 0.55, rot=-35)


def taco(p):
    # lying on its side, tipped a little: far shell, fillings spilling out, near half-moon with its fold
    with p.d.g("rotate(-14)"):
        p.path("M-40 -12 A44 40 0 0 0 48 -12 Z", "#d9962c", "flat")
        p.blob([(-50, -2), (-48, -18), (-36, -30), (-22, -22), (-10, -36), (4, -26), (18, -36), (32, -26),
                (46, -20), (52, -4)], LETTUCE, "cel", at=0.6)
        for x, y in ((-28, -18), (0, -24), (26, -20)):
            p.rect(x - 6, y - 5, 12, 10, 3, TOMATO, "flat")
        p.blob([(-38, -8), (-22, -16), (-4, -12), (14, -16), (36, -10), (0, -4)], MEAT, "flat")
        for x, y in ((-14, -20), (14, -24), (-32, -12), (34, -14)):
            p.rect(x - 5, y - 1.5, 10, 3, 1.5, CHEESE, "flat", stroke=False,
                   transform="rotate(-20 %d %d)" % (x, y))
        p.path("M-46 -6 A46 42 0 0 0 46 -6 Q40 -2 34 -4 Q0 6 -34 -4 Q-40 -2 -46 -6 Z", "#f6c855", "cel",
               at=0.62, k=0.25)
        p.line("M-40 4 Q0 16 40 4", "#fff0b0", 3, 0.7)
        for x, y in ((-24, 14), (0, 26), (22, 14), (-8, 8), (14, 30), (-16, 30), (30, 24)):
            p.dot(x, y, 2.2, "#d99a2e")


def cake(p):
    # front face with layers, top frosting, strawberry at the back
    p.poly([(-46, 0), (34, -10), (34, 34), (-46, 38)], "#f7d7a0", "cel", r=3, at=0.7, k=0.12)
    p.path("M-46 14 L34 6 L34 14 L-46 22 Z", "#ff8fb4", "flat", stroke=False)
    p.path("M-46 28 L34 22 L34 28 L-46 32 Z", "#ffffff", "flat", stroke=False, fop=0.8)
    p.poly([(34, -10), (46, -20), (46, 24), (34, 34)], "#e5b977", "cel", r=2, angle=0)
    p.poly([(-46, 0), (34, -10), (46, -20), (-26, -12)], "#fff5ee", "flat", r=3)
    p.path("M-46 0 L34 -10 L34 -2 Q28 6 24 -2 Q18 8 12 -4 Q4 6 -2 -3 Q-10 6 -16 -1 Q-24 6 -30 0 "
           "Q-38 6 -46 6 Z", "#fff5ee", "flat")
    p.blob([(24, -20), (30, -36), (40, -36), (44, -22), (34, -12)], "#e8323e", "ball")
    p.path("M28 -36 L34 -42 L40 -36 L34 -38 Z", "#4fae3f", "flat")
    p.dot(32, -26, 1.4, "#ffe9a0")
    p.dot(38, -24, 1.4, "#ffe9a0")
    p.hl(-20, -6, 10, 2, 0.6, rot=-7)


def chicken(p):
    p.ellipse(0, 26, 50, 18, PLATE, "cel", at=0.7, k=0.12)
    for s in (-1, 1):
        p.tube("M%d 6 L%d -18" % (30 * s, 42 * s), "#fff8ee", 6)
        p.circle(44 * s, -22, 5, "#ffffff", "flat")
        p.circle(40 * s, -25, 5, "#ffffff", "flat")
        p.blob([(18 * s, 4), (24 * s, -8), (36 * s, -8), (40 * s, 6), (30 * s, 18)], "#d8812f", "ball")
    p.blob([(-34, 14), (-36, -6), (-20, -22), (0, -26), (20, -22), (36, -6), (34, 14), (0, 22)],
           "#e39136", "ball", at=0.68)
    p.line("M-14 -10 Q0 -16 14 -10", "#f6b45a", 3, 0.8)
    p.line("M-20 2 Q0 -4 20 2", "#f6b45a", 3, 0.6)
    p.dot(-28, 28, 3.5, "#6cc24a")
    p.dot(26, 30, 3.5, "#ec4b36")
    p.hl(-14, -16, 10, 4, 0.55, rot=-15)


def pancakes(p):
    p.ellipse(0, 30, 48, 15, PLATE, "cel", at=0.7, k=0.12)
    for y in (20, 8, -4):
        p.path("M-40 %d L-40 %d A40 11 0 0 0 40 %d L40 %d Z" % (y - 6, y, y, y - 6), "#c77a32", "cel",
               at=0.5, angle=0, k=0.2)
        p.ellipse(0, y - 6, 40, 11, "#f3c06a", "cel", at=0.75, k=0.1)
    p.path("M-28 -12 Q-30 2 -24 6 Q-20 0 -18 -6 Q-12 6 -6 -2 L8 -4 Q10 10 16 4 Q20 -6 30 -8 "
           "Q20 -20 0 -20 Q-20 -20 -28 -12 Z", "#b45d1a", "flat", fop=0.95)
    p.rect(-10, -24, 20, 12, 3, "#fff2a8", "cel", at=0.6, k=0.15)
    p.hl(-4, -21, 5, 1.6, 0.8)
    p.hl(-24, -12, 8, 2.5, 0.45, rot=-10)


DISHES = [cola, burger, fries, salad, pizza, hotdog, sushi, spaghetti, icecream, taco, cake, chicken,
          pancakes]


def dish(d, i, cx, cy, size, px=1.6, ghost=None):
    """Dish i fitted into `size` pixels centred at (cx, cy), outlines `px` pixels thick."""
    s = size / 100.0
    with d.g("translate(%s %s) scale(%s)" % (num(cx), num(cy), num(s))):
        DISHES[i](Pen(d, px / s, ghost))


# ---- sprites ----------------------------------------------------------------------------------


def icon(d, frame, ctx):
    dish(d, frame, 17, 17, 33, 1.5)


def tray(d, cx, cy, rx, ry, glow=False):
    if glow:
        d.ellipse(cx, cy + 1, rx + 5, ry + 5, fill=d.glow("#fff3a0", 0.9))
    d.ellipse(cx, cy + 3, rx, ry, fill="#8c97a3", stroke=OUT, sw=2)
    d.ellipse(cx, cy, rx, ry, fill=d.cel("#d9e1e8", 0.6, 0.12), stroke=OUT, sw=2)
    d.ellipse(cx, cy, rx - 5, ry - 3.5, fill=d.lin([(0, "#b9c4ce"), (1, "#e8eef3")]))
    d.ellipse(cx - rx * 0.45, cy - ry * 0.6, rx * 0.22, ry * 0.16, fill="#ffffff", fop=0.7)


def station(n):
    """n portions (3, 2 or 1) of dish d.idx piled on a tray."""
    def make(d, frame, ctx):
        shadow(d, 34, 46, 32, 8)
        tray(d, 34, 42, 32, 11)
        count = 3 - frame
        spots = {3: [(34, 22), (19, 31), (49, 31)], 2: [(22, 28), (46, 28)], 1: [(34, 27)]}[count]
        for x, y in spots:
            dish(d, n, x, y, 34 if count > 1 else 40, 1.4)
    return make


def station_empty(n):
    """Sold out: a bare grey plate with crumbs, the dish a faint outline; its badge is drawn by the
    game over it, above whoever stands in front."""
    def make(d, frame, ctx):
        shadow(d, 34, 46, 32, 8)
        d.ellipse(34, 45, 32, 11, fill="#7b8088", stroke=OUT, sw=2)
        d.ellipse(34, 42, 32, 11, fill=d.cel("#b8bcc2", 0.6, 0.12), stroke=OUT, sw=2)
        d.ellipse(34, 42, 27, 7.5, fill="#a3a8af")
        for x, y in ((26, 42), (40, 44), (33, 40)):
            d.circle(x, y, 1.3, fill="#8a8f96")
        dish(d, n, 34, 25, 34, 1.2, ghost=("#eef0f2", "#9aa0a8", 0.25, 0.5))
    return make


def cola_at_machine(d, frame, ctx):
    shadow(d, 15, 42, 12, 3)
    with d.g("translate(15 24) scale(0.29 0.38)"):
        cola(Pen(d, 1.5 / 0.33))


def cola_filling(d, frame, ctx):
    """The cola's glass filling under the machine's spout while it pours, a twelfth a frame, with
    the level marked on a scale beside it: its progress reads by height, not by colour."""
    share = (frame + 1) / 12.0
    shadow(d, 15, 42, 12, 3)
    with d.g("translate(15 24) scale(0.29 0.38)"):
        p = Pen(d, 1.5 / 0.33)
        top = 36 - share * 52  # the liquid runs from y 36 (empty) up to -16 (full)

        def half(y):
            return 22.5 + (27 - 22.5) * (36 - y) / 52

        p.path("M-30 -32 L30 -32 L23 42 Q0 48 -23 42 Z", "#e4f4fb", "flat", fop=0.9)
        p.path("M%s %s L%s %s L22.5 36 Q0 42 -22.5 36 Z" % (num(-half(top)), num(top), num(half(top)),
                                                             num(top)),
               "#6e2b17", "cel", stroke=False, at=0.55, k=0.3)
        p.ellipse(0, top, half(top), 4, "#c98a5a", "flat", stroke=False)
        # the stream from the spout
        d.rect(-4, -62, 8, top + 62, 4, fill="#6e2b17")
        p.path("M-30 -32 L30 -32 L23 42 Q0 48 -23 42 Z", "#ffffff", "flat", fop=0)
        p.ellipse(0, -32, 30, 5, "#ffffff", "flat", fop=0.5)
    # the scale: notches up the glass's right side, the reached ones filled
    for k in range(4):
        y = 38 - k * 9
        reached = share >= (k + 1) / 4.0
        d.rect(25, y - 2.5, 4, 5, 1.5, fill="#ffffff" if reached else "#3a2522", stroke=OUT, sw=1)


def buy_card(n):
    """Dish on the left, price tag under it, a '+' to tap on the right; the portions below it.
    The purchase text rises from the top right, clear of the price."""
    def make(d, frame, ctx):
        d.rect(3, 5, 144, 96, 14, fill="#c9a27a", stroke=OUT, sw=2.5)
        d.rect(3, 2, 144, 94, 14, fill=d.lin([(0, "#fffdf7"), (1, "#fbeedd")]), stroke=OUT, sw=2.5)
        d.rect(9, 8, 74, 62, 12, fill=d.rad([(0, "#fff6d8"), (1, "#ffe3b0")]), fop=0.9)
        dish(d, n, 46, 39, 58, 1.8)
        d.rect(10, 72, 64, 22, 11, fill=d.cel(YELLOW, 0.6, 0.15), stroke=OUT, sw=2)
        coin(d, 21, 83, 7, 1.4)
        ctx.caption("comprar_comida%d" % n, -1, str(PRICES[n]), 17, 0x3B2620, 50, 83)
        d.circle(116, 56, 14, fill=d.ball(GREEN_ADD, 0.25), stroke=OUT, sw=2.2)
        d.path("M116 48 L116 64 M108 56 L124 56", fill="none", stroke="#ffffff", sw=4.5)
    return make


def locked_card(n):
    """A dish not on the menu yet: greyed card, padlock and the day it comes."""
    def make(d, frame, ctx):
        d.rect(3, 5, 144, 96, 14, fill="#a9a39b", stroke=OUT, sw=2.5, sop=0.6)
        d.rect(3, 2, 144, 94, 14, fill=d.lin([(0, "#ece8e2"), (1, "#ddd7cf")]), stroke=OUT, sw=2.5, sop=0.6)
        dish(d, n, 46, 42, 58, 1.6, ghost=("#f4f2ef", "#a8a29a", 0.2, 0.45))
        # padlock
        d.path("M104 36 L104 28 Q104 18 114 18 Q124 18 124 28 L124 36", fill="none", stroke=OUT, sw=6)
        d.path("M104 36 L104 28 Q104 18 114 18 Q124 18 124 28 L124 36", fill="none", stroke="#c9ced4", sw=3)
        d.rect(99, 34, 30, 24, 5, fill=d.cel(GOLD, 0.6, 0.2), stroke=OUT, sw=2)
        d.circle(114, 44, 3, fill=OUT)
        d.rect(112.5, 45, 3, 7, 1.5, fill=OUT)
        d.rect(82, 68, 62, 24, 12, fill="#7d746c", stroke=OUT, sw=2)
        ctx.caption("comprar_bloqueado", frame, "day %d" % UNLOCK[frame + 4], 16, 0xFFFFFF, 113, 80)
    return make


def recipe_card(n):
    def make(d, frame, ctx):
        d.rect(6, 8, 288, 198, 20, fill="#c99b6c", stroke=OUT, sw=3)
        d.rect(6, 4, 288, 196, 20, fill="#fffaf0", stroke=OUT, sw=3)
        d.rect(16, 14, 268, 140, 14, fill=d.rad([(0, "#fff3cf"), (0.7, "#ffe2a8"), (1, "#ffd58c")]))
        shadow(d, 150, 138, 70, 12)
        dish(d, n, 150, 84, 130, 3)
        sparkle(d, 40, 36, 9)
        sparkle(d, 256, 44, 7)
        sparkle(d, 252, 128, 5)
        d.rect(30, 160, 240, 34, 17, fill=d.cel("#f2663a", 0.6, 0.15), stroke=OUT, sw=2.5)
        ctx.caption("recipe%d" % n, -1, NAMES[n], 24, 0xFFFFFF, 150, 177)
    return make


SPRITES = {"comida_iconos": icon, "comida0": cola_at_machine, "cola_llenando": cola_filling}
for _n in range(1, 13):
    SPRITES["comida%d" % _n] = station(_n)
    SPRITES["comida%d_parpa" % _n] = station_empty(_n)
    SPRITES["comprar_comida%d" % _n] = buy_card(_n)
for _n in range(4, 13):
    SPRITES["recipe%d" % _n] = recipe_card(_n)


def _locked(d, frame, ctx):
    locked_card(frame + 4)(d, frame, ctx)


SPRITES["comprar_bloqueado"] = _locked
