"""Decorations the game draws from its state: telephone ring, tray plate, reactions, the guide
hand and the 'tap to continue' hint."""

import math

import geom
from common import PAPER, RED, YELLOW, shadow, sparkle
from svg import OUT, dark, light, num


def telefono_aviso(d, frame, ctx):
    """Ring waves either side of the telephone (the picture is rocked by the game)."""
    cx, cy = 40, 40
    grow = 3 * frame
    for s in (-1, 1):
        for k, r in enumerate((25 + grow, 33 + grow)):
            a0, a1 = math.radians(-40), math.radians(40)
            if s < 0:
                a0, a1 = math.radians(140), math.radians(220)
            x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
            x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
            path = "M%s %s A%s %s 0 0 1 %s %s" % (num(x0), num(y0), num(r), num(r), num(x1), num(y1))
            d.path(path, fill="none", stroke=OUT, sw=5.5 - k, sop=0.85)
            d.path(path, fill="none", stroke="#ffdf3a" if k == 0 else "#ff8a3a", sw=3 - k * 0.6)
    d.circle(64, 12, 9, fill=d.ball(RED, 0.25), stroke=OUT, sw=2)
    d.rect(62.6, 6, 2.8, 7, 1.4, fill="#ffffff")
    d.circle(64, 16.2, 1.6, fill="#ffffff")


def bandeja_servido(d, frame, ctx):
    """The round tray the waitress's dishes stand on, seen from above: dark steel with a heavy rim
    and a dark halo, so it stays clear against white tablecloths. Its face is opaque over the
    tray displays' own places (54 x 25 around its centre), where the dressing spreads the dishes
    out instead."""
    cx, cy = 58, 28
    d.ellipse(cx, cy + 1, 57, 27, fill="#2a1420", fop=0.35)
    d.ellipse(cx, cy + 3, 54, 24, fill="#4c5862", stroke=OUT, sw=2.6)
    d.ellipse(cx, cy, 54, 24, fill=d.cel("#9aa6b1", 0.6, 0.14), stroke=OUT, sw=2.6)
    d.ellipse(cx, cy + 1, 46, 18, fill=d.lin([(0, "#7f8c98"), (1, "#b7c1ca")]), stroke="#5d6a75", sw=1.6)
    d.ellipse(cx - 24, cy - 14, 12, 2.6, fill="#ffffff", fop=0.6)


def reaccion_feliz(d, frame, ctx):
    """A beaming smile in a sunburst."""
    cx = cy = 30
    p = geom.star(cx, cy, 28, 21, 12)
    d.path(geom.rounded(p, 3), fill=d.ball(YELLOW, 0.2, 0.8), stroke=OUT, sw=2.2)
    d.circle(cx, cy, 17, fill=d.ball("#ffd35a", 0.2), stroke=OUT, sw=2)
    for s in (-1, 1):
        d.path("M%s %s Q%s %s %s %s" % (num(cx + s * 9), num(cy - 2), num(cx + s * 6), num(cy - 7), num(cx + s * 3),
                                        num(cy - 2)), fill="none", stroke=OUT, sw=2.4)
        d.ellipse(cx + s * 11, cy + 4, 3.5, 2.2, fill="#ff8aa0", fop=0.8)
    d.path("M%s %s Q%s %s %s %s Z" % (num(cx - 8), num(cy + 3), num(cx), num(cy + 14), num(cx + 8), num(cy + 3)),
           fill="#c0392b", stroke=OUT, sw=2)
    sparkle(d, 8, 10, 5)
    sparkle(d, 52, 50, 4)


def reaccion_corazon(d, frame, ctx):
    d.path("M13 22 C4 15 1 10 3 6 C5 2 11 2 13 7 C15 2 21 2 23 6 C25 10 22 15 13 22 Z",
           fill=d.ball("#ff5a7a", 0.25), stroke=OUT, sw=1.8)
    d.ellipse(8, 7.5, 2.6, 1.6, fill="#ffffff", fop=0.75, transform="rotate(-35 8 7.5)")


def reaccion_enfado(d, frame, ctx):
    """A jagged red burst behind the angry face."""
    cx = cy = 45
    p = geom.star(cx, cy, 43, 27, 11)
    d.path(geom.rounded(p, 2), fill=d.rad([(0, "#ff8a5a", 0.95), (0.7, "#e8392b", 0.9), (1, "#b8221a", 0.85)]),
           stroke=OUT, sw=2.4)


def mano_guia(d, frame, ctx):
    """A white-gloved hand pointing down; its fingertip is the sprite's origin."""
    glove, edge = "#ffffff", OUT
    # index finger down to the tip at (18, 58)
    d.rect(12, 28, 12, 30, 6, fill=d.cel(glove, 0.6, 0.12), stroke=edge, sw=2.2)
    # palm and folded fingers
    d.path(geom.smooth([(8, 4), (34, 2), (40, 14), (38, 28), (30, 36), (12, 34), (6, 22)]),
           fill=d.cel(glove, 0.6, 0.12), stroke=edge, sw=2.2)
    for y in (14, 22, 30):
        d.path("M24 %d Q32 %d 36 %d" % (y, y + 1, y - 3), fill="none", stroke=dark(glove, 0.35), sw=1.6)
    d.rect(6, -2, 30, 9, 4, fill=d.cel("#58b4e8", 0.6, 0.2), stroke=edge, sw=2)
    d.ellipse(15, 44, 2.5, 6, fill="#ffffff", fop=0.8)
    d.line(12, 46, 24, 46, stroke=dark(glove, 0.3), sw=1.2)


def toca_seguir(d, frame, ctx):
    """'tap to continue' on a soft pill, with a fingertip ring."""
    shadow(d, 130, 40, 110, 5, 0.3)
    d.rect(4, 4, 252, 34, 17, fill=dark(PAPER, 0.35), stroke=OUT, sw=2.4)
    d.rect(4, 2, 252, 33, 17, fill=d.lin([(0, light(PAPER, 0.3)), (1, PAPER)]), stroke=OUT, sw=2.4)
    d.circle(28, 19, 9, fill="none", stroke="#f79a24", sw=3)
    d.circle(28, 19, 4, fill="#f79a24")
    ctx.caption("toca_seguir", -1, "tap to continue", 21, 0x6A4A3A, 140, 19)


SPRITES = {
    "telefono_aviso": telefono_aviso, "bandeja_servido": bandeja_servido, "reaccion_feliz": reaccion_feliz,
    "reaccion_corazon": reaccion_corazon, "reaccion_enfado": reaccion_enfado, "mano_guia": mano_guia,
    "toca_seguir": toca_seguir,
}


def candado(d, frame, ctx):
    """A small padlock for what is not earned yet."""
    d.path("M6 11 L6 8 Q6 2 11 2 Q16 2 16 8 L16 11", fill="none", stroke=OUT, sw=4.4)
    d.path("M6 11 L6 8 Q6 2 11 2 Q16 2 16 8 L16 11", fill="none", stroke="#c9ced4", sw=2)
    d.rect(3, 10, 16, 12, 3, fill=d.cel("#f4b322", 0.6, 0.2), stroke=OUT, sw=1.8)
    d.circle(11, 15, 1.8, fill=OUT)


SPRITES["candado"] = candado


def comprar_lleno(d, frame, ctx):
    """Over a restock item's '+' once its basket is full: a calm tick."""
    d.circle(15, 15, 14, fill=d.ball("#b8bcc2", 0.2), stroke=OUT, sw=2.2)
    d.path("M8 15 L13 20 L22 10", fill="none", stroke=OUT, sw=5)
    d.path("M8 15 L13 20 L22 10", fill="none", stroke="#ffffff", sw=2.8)


SPRITES["comprar_lleno"] = comprar_lleno


def comprar_sin_saldo(d, frame, ctx):
    """Over a restock item's '+' while the balance cannot pay it: the same '+', dimmed."""
    d.circle(15, 15, 14, fill=d.ball("#a7b0a4", 0.2), stroke=OUT, sw=2.2)
    d.path("M15 7 L15 23 M7 15 L23 15", fill="none", stroke="#e4e7e2", sw=4.5)


def sin_saldo(d, frame, ctx):
    """Not enough points: a coin struck through, beside an unaffordable '+' and on the balance."""
    from common import coin
    d.circle(12, 12, 11, fill="#ffffff", stroke=OUT, sw=1.8)
    coin(d, 12, 12, 7.5, 1.4)
    d.line(5, 19, 19, 5, stroke=OUT, sw=5)
    d.line(5, 19, 19, 5, stroke="#e8412c", sw=2.6)


def agotado(d, frame, ctx):
    """Sold out: a red badge with the 'none' sign, lit on the blink; drawn over whoever stands in
    front of the empty station."""
    if frame == 1:
        d.circle(17, 17, 16, fill="none", stroke="#ffffff", sw=1.8, sop=0.8)
    d.circle(17, 17, 13, fill=d.ball("#ff6a4f" if frame == 1 else "#e8583f", 0.25), stroke=OUT, sw=2)
    d.circle(17, 17, 7, fill="none", stroke=OUT, sw=4.6)
    d.line(12, 22, 22, 12, stroke=OUT, sw=4.6)
    d.circle(17, 17, 7, fill="none", stroke="#ffffff", sw=2.4)
    d.line(12, 22, 22, 12, stroke="#ffffff", sw=2.4)


SPRITES["comprar_sin_saldo"] = comprar_sin_saldo
SPRITES["sin_saldo"] = sin_saldo
SPRITES["agotado"] = agotado
# ---- moods: what a waiting customer shows beside the face, readable by shape alone -----------


def animo_reloj(d, frame, ctx):
    """Impatient: a little alarm clock, its hands near the end of the turn."""
    cx, cy = 15, 16
    for s in (-1, 1):
        d.circle(cx + s * 8, cy - 9, 4.2, fill=d.ball(YELLOW, 0.25), stroke=OUT, sw=1.6)
    d.circle(cx, cy, 10.5, fill=d.ball("#ffffff", 0.15), stroke=OUT, sw=2.2)
    d.line(cx, cy, cx, cy - 6.5, stroke=OUT, sw=2)
    d.line(cx, cy, cx - 4.5, cy + 2, stroke=OUT, sw=2)
    d.circle(cx, cy, 1.5, fill=OUT)
    for s in (-1, 1):
        d.line(cx + s * 12.5, cy + 6, cx + s * 14.5, cy + 9, stroke=OUT, sw=1.6)


def animo_enfado(d, frame, ctx):
    """Angry: the popping-vein mark, four bent strokes round a gap."""
    c = 14
    for sx, sy in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        p = "M%s %s Q%s %s %s %s" % (num(c + sx * 3), num(c + sy * 11), num(c + sx * 3), num(c + sy * 3),
                                     num(c + sx * 11), num(c + sy * 3))
        d.path(p, fill="none", stroke=OUT, sw=6.2)
        d.path(p, fill="none", stroke=RED, sw=3.4)


def nube_tormenta(d, frame, ctx):
    """Leaving in a huff: a storm cloud with a bolt; frame 1 is the flash."""
    body = geom.smooth([(12, 34), (8, 24), (16, 14), (28, 14), (34, 5), (48, 6), (54, 16), (64, 18), (66, 30),
                        (58, 36), (20, 37)])
    d.path(body, fill=d.cel("#7d7f93" if frame == 0 else "#9598ad", 0.6, 0.2), stroke=OUT, sw=2.4)
    d.path("M20 16 Q26 11 31 15", fill="none", stroke="#ffffff", sw=2, sop=0.4)
    bolt = [(38, 30), (30, 44), (37, 44), (32, 55), (46, 39), (39, 39), (44, 30)]
    d.poly(bolt, fill=YELLOW if frame == 0 else "#fff3a0", stroke=OUT, sw=2, )
    for x in (18, 56):
        d.line(x, 40, x - 3, 47, stroke=OUT, sw=2.2)
        d.line(x, 40, x - 3, 47, stroke="#bfe6ff", sw=1)


# Twins: the second, third ... copy of one customer at once wears its own neckerchief, each
# with a colour and a pattern of its own.
NECKERCHIEFS = [("#58b4e8", "dots"), ("#f4b322", "stripes"), ("#8f6acb", "checks"), ("#3e9e4c", "plain")]


def panuelo_gemelo(d, frame, ctx):
    col, pattern = NECKERCHIEFS[frame]
    tri = [(33, 70), (63, 70), (48, 92)]
    d.path(geom.rounded(tri, 3), fill=d.cel(col, 0.6, 0.2), stroke=OUT, sw=2)
    if pattern == "dots":
        for x, y in ((42, 75), (54, 75), (48, 82), (44, 80.5), (52, 80.5)):
            d.circle(x, y, 1.5, fill="#ffffff")
    elif pattern == "stripes":
        for y in (75, 80.5, 86):
            half = (92 - y) * 15 / 22 - 1.5
            d.line(48 - half, y, 48 + half, y, stroke="#ffffff", sw=1.8)
    elif pattern == "checks":
        for x in (42, 48, 54):
            d.line(x, 72, x + (48 - x) * 0.6, 86, stroke=dark(col, 0.4), sw=1.8)
        d.line(38, 77, 58, 77, stroke=dark(col, 0.4), sw=1.8)
    d.circle(48, 70, 4.2, fill=d.ball(col, 0.25), stroke=OUT, sw=1.8)


def reaccion_cruz(d, frame, ctx):
    """A wrong tray's cross, white on a red disc: read by its shape as much as its colour."""
    c = 17
    d.circle(c, c, 15, fill=d.ball(RED, 0.3), stroke=OUT, sw=2.4)
    for p in ("M10 10 L24 24", "M24 10 L10 24"):
        d.path(p, fill="none", stroke=OUT, sw=7)
        d.path(p, fill="none", stroke="#ffffff", sw=4)


SPRITES.update({"animo_reloj": animo_reloj, "animo_enfado": animo_enfado, "nube_tormenta": nube_tormenta,
                "panuelo_gemelo": panuelo_gemelo, "reaccion_cruz": reaccion_cruz})
