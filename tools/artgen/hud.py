"""Small in-game pieces: bubble, patience bar, money, coins, HUD plates, clock, props."""

import math

import geom
from common import GREEN, ORANGE, RED, TEAL, YELLOW, coin, round_button, shadow, sparkle
from svg import OUT, dark, light, mix, num

PLATE = "#5a3428"  # HUD plates: dark enough for white digits


def bubble_path(x0, y0, x1, y1, r, tail_x, tail_w, tip):
    """Rounded box with a tail on its bottom edge, as one outline."""
    tx0, tx1 = tail_x - tail_w / 2, tail_x + tail_w / 2
    return ("M%s %s H%s A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s H%s Q%s %s %s %s Q%s %s %s %s H%s "
            "A%s %s 0 0 1 %s %s V%s A%s %s 0 0 1 %s %s Z" % (
                num(x0 + r), num(y0), num(x1 - r), num(r), num(r), num(x1), num(y0 + r), num(y1 - r), num(r),
                num(r), num(x1 - r), num(y1), num(tx1), num(tx1 - 2), num(y1 + 3), num(tip[0]), num(tip[1]),
                num(tip[0] - 1), num(tip[1] - 5), num(tx0), num(y1), num(x0 + r), num(r), num(r), num(x0),
                num(y1 - r), num(y0 + r), num(r), num(r), num(x0 + r), num(y0)))


def bocadillo(d, frame, ctx):
    # icons sit at x 22, 60, 98 on the centre line y = 28: keep the inside plain
    outline = bubble_path(2.5, 7, 117.5, 48, 19, 54, 16, (47, 55))
    d.path(bubble_path(2.5, 9, 117.5, 50, 19, 54, 16, (47, 57)), fill="#3b2620", fop=0.25)
    d.path(outline, fill=d.lin([(0, "#ffffff"), (0.72, "#ffffff"), (0.78, "#f0e9e1"), (1, "#ece4da")]),
           stroke=OUT, sw=2.4)
    d.path("M13 14 Q9.5 17 9 22", fill="none", stroke="#ffffff", sw=2.6)
    d.rect(20, 10, 36, 2.6, 1.3, fill="#e9f4ff", op=0.9)


def barra(d, frame, ctx):
    t = 1 - frame / 60.0
    if t > 0.5:
        col = mix("#f6cf2d", "#59c746", (t - 0.5) / 0.5)
    else:
        col = mix("#ec3f33", "#f6cf2d", max(0, (t - 0.1) / 0.4))
    d.rect(1, 1.5, 98, 10, 5, fill="#4a2c25", stroke=OUT, sw=1.6)
    w = max(7, 94 * t)
    d.rect(3, 3, w, 7, 3.5, fill=d.lin([(0, light(col, 0.35)), (0.5, col), (1, dark(col, 0.2))]))
    if w > 12:
        d.rect(5, 3.8, w - 6, 2, 1, fill="#ffffff", fop=0.45)
    if t <= 0.25:
        # the last part, where the customer is angry, is striped as well as red
        x = 5.0
        while x + 3.6 < 3 + w - 1:
            d.line(x, 9.4, x + 3.6, 3.6, stroke=dark(col, 0.45), sw=1.6)
            x += 5.5
    # notches where the customer's mood turns: half the patience left, a quarter left
    for share in (0.5, 0.25):
        nx = 3 + 94 * share
        d.line(nx, 2.4, nx, 10.6, stroke=OUT, sw=2.4)
        d.line(nx, 3.4, nx, 9.6, stroke="#fff4dd", sw=1, sop=0.8)


def banknote(d, x, y, w, h, col="#7ccf7a", rot=0, lw=1.8):
    tr = "rotate(%s %s %s)" % (num(rot), num(x + w / 2), num(y + h / 2)) if rot else None
    with d.g(tr):
        d.rect(x, y, w, h, 3, fill=d.cel(col, 0.7, 0.15), stroke=OUT, sw=lw)
        d.rect(x + 3, y + 3, w - 6, h - 6, 2, fill="none", stroke=dark(col, 0.35), sw=1)
        d.ellipse(x + w / 2, y + h / 2, h * 0.3, h * 0.3, fill=light(col, 0.4), stroke=dark(col, 0.35), sw=1)
        d.circle(x + 7, y + h / 2, 2, fill=dark(col, 0.3))
        d.circle(x + w - 7, y + h / 2, 2, fill=dark(col, 0.3))


def dinero(d, frame, ctx):
    shadow(d, 24, 26, 21, 4)
    banknote(d, 6, 9, 36, 17, "#68bf69", rot=-8)
    banknote(d, 6, 8, 36, 17, "#7fd07c", rot=6)
    banknote(d, 5, 7, 38, 17, "#8ddb88")
    d.rect(20, 5.5, 8, 21, 2, fill=d.cel(YELLOW, 0.6, 0.2), stroke=OUT, sw=1.5)
    sparkle(d, 40, 6, 4)


def monedas(d, frame, ctx):
    sq = math.cos(math.pi * frame / 6)
    coin(d, 12, 12, 10.5, 1.7, squash=max(0.14, abs(sq)))
    if frame == 0:
        sparkle(d, 19, 5, 3.2)


def cara_enfadada(d, frame, ctx):
    """Furious: red face, heavy brows, gritted teeth, steam puffs."""
    c = 32
    for s in (-1, 1):
        d.circle(c + s * 24, 12, 6, fill="#f4f4f4", stroke=OUT, sw=1.8)
        d.circle(c + s * 28, 6, 4, fill="#f4f4f4", stroke=OUT, sw=1.6)
    d.circle(c, c + 2, 24, fill=d.ball("#e8392b", 0.3), stroke=OUT, sw=3)
    d.ellipse(c - 9, c - 12, 7, 4, fill="#ffffff", fop=0.4, transform="rotate(-30 %d %d)" % (c - 9, c - 12))
    for s in (-1, 1):
        d.path("M%s %s L%s %s" % (num(c + s * 16), num(c - 8), num(c + s * 4), num(c - 2)), fill="none",
               stroke=OUT, sw=4.2)
        d.ellipse(c + s * 8.5, c + 3, 3.2, 3.8, fill=OUT)
    d.rect(c - 11, c + 12, 22, 9, 3, fill="#ffffff", stroke=OUT, sw=2.2)
    d.line(c - 11, c + 16.5, c + 11, c + 16.5, stroke=OUT, sw=1.4)
    for x in (c - 5.5, c, c + 5.5):
        d.line(x, c + 12, x, c + 21, stroke=OUT, sw=1.2)
    # anger mark
    d.path("M49 40 L53 44 M57 40 L53 44 M49 48 L53 44 M57 48 L53 44", fill="none", stroke="#ffdf3a", sw=2.6)


def hud_plate(d, x0, x1, lw=2.2, top=3, h=27):
    """A dark rounded plate; the sprite's origin row sits 11 px down, so it ends inside the scene."""
    d.rect(x0, top + 2, x1 - x0, h, 11, fill=dark(PLATE, 0.3), stroke=OUT, sw=lw)
    d.rect(x0, top, x1 - x0, h - 1, 11, fill=d.lin([(0, light(PLATE, 0.12)), (1, PLATE)]), stroke=OUT, sw=lw)
    d.rect(x0 + 8, top + 2.5, x1 - x0 - 16, 2.5, 1.2, fill="#ffffff", fop=0.16)


def label_score(d, frame, ctx):
    hud_plate(d, 20, 166)
    coin(d, 17, 16, 14, 2.2)


def tag(d, x0, x1, col):
    d.rect(x0, 2, x1 - x0, 28, 10, fill=dark(col, 0.35), stroke=OUT, sw=2.2)
    d.rect(x0, 1, x1 - x0, 26, 10, fill=d.cel(col, 0.6, 0.15), stroke=OUT, sw=2.2)
    d.rect(x0 + 7, 3, x1 - x0 - 14, 2.5, 1.2, fill="#ffffff", fop=0.4)


def label_day(d, frame, ctx):
    hud_plate(d, 28, 118)
    tag(d, 1, 44, ORANGE)
    ctx.caption("label_day", -1, "DAY", 14, 0xFFFFFF, 22, 15)


def label_goal(d, frame, ctx):
    hud_plate(d, 48, 176)
    tag(d, 1, 66, TEAL)
    d.line(8, 6, 8, 24, stroke=OUT, sw=2)
    d.path("M9 6 L19 9 L9 14 Z", fill="#ff5a4a", stroke=OUT, sw=1.4)
    ctx.caption("label_goal", -1, "GOAL", 13, 0xFFFFFF, 42, 15)


def meta_barra(d, frame, ctx):
    """The goal meter's track; its fill is drawn over it, scaled to the score's share of the goal."""
    d.rect(2, 4, 176, 22, 11, fill=dark(PLATE, 0.3), stroke=OUT, sw=2.2)
    d.rect(2, 3, 176, 21, 11, fill=d.lin([(0, dark(PLATE, 0.25)), (1, PLATE)]), stroke=OUT, sw=2.2)
    # the finish flag
    d.circle(188, 14, 12, fill=d.ball(TEAL, 0.25), stroke=OUT, sw=2.2)
    d.line(184, 6, 184, 22, stroke=OUT, sw=2)
    d.path("M185 6 L195 9 L185 14 Z", fill="#ff5a4a", stroke=OUT, sw=1.4)


def meta_relleno(d, frame, ctx):
    col = GREEN if frame == 0 else YELLOW
    d.rect(0, 0, 168, 13, 6.5, fill=d.lin([(0, light(col, 0.35)), (0.5, col), (1, dark(col, 0.2))]))
    d.rect(5, 2, 158, 3, 1.5, fill="#ffffff", fop=0.45)


def reloj_sector(d, frame, ctx):
    """The part of the day gone, as a coloured slice under the hand: green, then amber, then red."""
    share = (frame + 1) / 24.0
    col = "#7fd36a" if share <= 0.5 else ("#ffc234" if share <= 0.8 else "#ff6a4f")
    cx = cy = 24
    r = 22.5
    if frame == 23:
        d.circle(cx, cy, r, fill=col, fop=0.55)
        return
    a = math.radians(share * 360)
    ex, ey = cx + r * math.sin(a), cy - r * math.cos(a)
    large = 1 if share > 0.5 else 0
    d.path("M%s %s L%s %s A%s %s 0 %d 1 %s %s Z" % (num(cx), num(cy), num(cx), num(cy - r), num(r), num(r), large,
                                                    num(ex), num(ey)), fill=col, fop=0.55)


def reloj(d, frame, ctx):
    shadow(d, 33, 35, 30, 30, 0.25)
    d.circle(32, 32, 29.5, fill=d.ball("#d8493a", 0.3), stroke=OUT, sw=2.4)
    d.circle(32, 32, 23.5, fill=d.rad([(0, "#fffdf6"), (0.75, "#fff6e2"), (1, "#ecdcc0")]), stroke=OUT, sw=1.8)
    for i in range(12):
        a = math.radians(i * 30)
        big = i % 3 == 0
        r0 = 16.5 if big else 18.5
        d.line(32 + r0 * math.sin(a), 32 - r0 * math.cos(a), 32 + 21 * math.sin(a), 32 - 21 * math.cos(a),
               stroke=OUT if big else "#8a6d5e", sw=2.4 if big else 1.4)
    d.circle(32, 32, 3, fill=OUT)
    d.ellipse(20, 12, 7, 3, fill="#ffffff", fop=0.45, transform="rotate(-35 20 12)")


def aguja_reloj(d, frame, ctx):
    d.path("M4 1.5 L6.6 22 L1.4 22 Z", fill="#e8423a", stroke=OUT, sw=1.3)
    d.circle(4, 25, 3.2, fill="#e8423a", stroke=OUT, sw=1.3)
    d.circle(4, 25, 1.1, fill="#ffffff")


def telefono(d, frame, ctx):
    shadow(d, 30, 53, 25, 5)
    # body
    d.path("M8 50 L14 26 Q16 22 22 22 L38 22 Q44 22 46 26 L52 50 Q52 54 48 54 L12 54 Q8 54 8 50 Z",
           fill=d.cel("#e6453a", 0.62, 0.25), stroke=OUT, sw=2.2)
    d.circle(30, 38, 10.5, fill="#fff3e2", stroke=OUT, sw=1.8)
    for i in range(8):
        a = math.radians(-60 + i * 34)
        d.circle(30 + 6.8 * math.cos(a), 38 + 6.8 * math.sin(a), 1.7, fill="#b93328")
    d.circle(30, 38, 2.6, fill="#e6453a", stroke=OUT, sw=1)
    # handset on top
    d.path("M4 20 Q4 10 14 10 L46 10 Q56 10 56 20 Q56 24 51 24 L45 24 Q41 24 41 20 L41 18 L19 18 L19 20 "
           "Q19 24 15 24 L9 24 Q4 24 4 20 Z", fill=d.cel("#ef5446", 0.6, 0.25), stroke=OUT, sw=2.2)
    d.rect(14, 12, 30, 2.5, 1.2, fill="#ffffff", fop=0.45)


def basura(d, frame, ctx):
    shadow(d, 28, 63, 24, 5)
    d.path("M9 18 L47 18 L43 61 Q43 64 40 64 L16 64 Q13 64 13 61 Z",
           fill=d.cel("#8fa4b4", 0.62, 0.25, angle=0), stroke=OUT, sw=2.3)
    for x in (20, 28, 36):
        d.line(x, 24, x - (x - 28) * 0.12, 58, stroke=dark("#8fa4b4", 0.3), sw=2)
    d.rect(15, 26, 3, 28, 1.5, fill="#ffffff", fop=0.35)
    # pedal
    d.rect(20, 61, 16, 5.5, 2.5, fill=d.cel("#5b6670", 0.5), stroke=OUT, sw=1.8)
    # lid
    d.path("M6 17 Q6 10 28 10 Q50 10 50 17 L50 19 L6 19 Z", fill=d.cel("#a9bccb", 0.6, 0.25), stroke=OUT, sw=2.3)
    d.rect(22, 4.5, 12, 6.5, 3, fill="#7a8d9c", stroke=OUT, sw=1.8)
    d.rect(12, 11.5, 16, 2, 1, fill="#ffffff", fop=0.5)


def maquina_bebidas(d, frame, ctx):
    # the cola (comida0) appears centred at local (44, 104), so the outlet is centred there
    shadow(d, 44, 129, 40, 4)
    red = "#e2403a"
    d.path(geom.rrect(5, 8, 78, 122, 12), fill=d.cel(red, 0.72, 0.22, angle=0), stroke=OUT, sw=2.5)
    # rounded crest
    d.path("M11 16 Q44 -3 77 16 L77 22 L11 22 Z", fill=d.cel("#f2574b", 0.6, 0.2), stroke=OUT, sw=2.2)
    d.path("M20 13 Q44 3 68 13", fill="none", stroke="#ffffff", sw=2.5, sop=0.6)
    # logo panel: white swoosh and a bottle
    d.rect(13, 25, 62, 36, 8, fill=d.lin([(0, "#fff7ea"), (1, "#ffe8c8")]), stroke=OUT, sw=2)
    d.path("M15 48 Q33 34 49 44 Q61 52 73 38 L73 46 Q61 60 49 52 Q33 42 15 56 Z", fill=red)
    d.path("M40 28 L48 28 L48 32 Q52 35 52 40 L52 55 Q52 58 49 58 L39 58 Q36 58 36 55 L36 40 Q36 35 40 32 Z",
           fill="#6e2b17", stroke=OUT, sw=1.6)
    d.rect(38, 41, 12, 6, 2, fill="#ffffff", stroke=OUT, sw=1)
    # buttons and coin slot
    for i, c in enumerate(("#ffd23a", "#6cd06a", "#58b4e8")):
        d.rect(16 + i * 13, 65, 10, 6, 3, fill=c, stroke=OUT, sw=1.4)
    d.rect(62, 64, 10, 8, 2, fill="#3b2a28", stroke=OUT, sw=1.4)
    d.line(67, 66, 67, 70, stroke="#c9c9c9", sw=1.4)
    # outlet
    d.rect(24, 77, 40, 48, 8, fill="#3a2522", stroke=OUT, sw=2.2)
    d.rect(27, 80, 34, 42, 6, fill=d.lin([(0, "#2a1a18"), (1, "#5a3a34")]))
    d.rect(36, 80, 16, 5, 2, fill="#8a98a4", stroke=OUT, sw=1.2)
    d.rect(26, 121, 36, 4, 2, fill="#8a98a4", stroke=OUT, sw=1.2)
    d.rect(8, 26, 3, 94, 1.5, fill="#ffffff", fop=0.3)


def cantidad_comida(d, frame, ctx):
    d.rect(3, 2, 58, 16, 8, fill="#5a3428", fop=0.85, stroke=OUT, sw=1.6)
    for i in range(3):
        x = 16 + i * 16
        if i < frame:
            d.circle(x, 10, 5.5, fill=d.ball(YELLOW, 0.25), stroke=OUT, sw=1.4)
            d.circle(x - 1.6, 8.4, 1.4, fill="#ffffff", fop=0.8)
        else:
            d.circle(x, 10, 4.5, fill="#3a211a", stroke="#8a6658", sw=1.2)


def billete_claro(d, frame, ctx):
    d.rect(3, 5, 74, 33, 5, fill="#79b979", stroke=OUT, sw=2)
    d.rect(3, 3, 74, 33, 5, fill=d.cel("#bdeeb0", 0.7, 0.12), stroke=OUT, sw=2)
    d.rect(8, 7, 64, 25, 3, fill="none", stroke="#6fb46b", sw=1.4)
    d.ellipse(40, 19.5, 10, 10, fill="#e4fbd8", stroke="#6fb46b", sw=1.4)
    coin(d, 40, 19.5, 6.5, 1.2)
    for x in (15, 65):
        d.circle(x, 19.5, 3.5, fill="none", stroke="#6fb46b", sw=1.4)
    d.rect(9, 8, 20, 2, 1, fill="#ffffff", fop=0.6)


def btn_pausa(d, frame, ctx):
    round_button(d, 22, 21, 19, ORANGE, 2.2)
    d.rect(14.5, 12, 5.5, 16, 2.2, fill="#ffffff", stroke=OUT, sw=1.6)
    d.rect(24, 12, 5.5, 16, 2.2, fill="#ffffff", stroke=OUT, sw=1.6)


def cerrar(d, frame, ctx):
    round_button(d, 17, 16, 15, RED, 2.2)
    d.path("M11.5 10.5 L22.5 21.5 M22.5 10.5 L11.5 21.5", fill="none", stroke=OUT, sw=6.5)
    d.path("M11.5 10.5 L22.5 21.5 M22.5 10.5 L11.5 21.5", fill="none", stroke="#ffffff", sw=3.6)


def meta_hecho(d, frame, ctx):
    """A tick badge over the meter's flag once the day's goal is met: met reads by shape too."""
    d.circle(13, 13, 11.5, fill=d.ball("#ffffff", 0.15), stroke=OUT, sw=2.2)
    d.path("M7 13.5 L11.5 18 L19.5 8.5", fill="none", stroke=OUT, sw=5)
    d.path("M7 13.5 L11.5 18 L19.5 8.5", fill="none", stroke="#3aa53a", sw=2.6)


def ok_btn(d, frame, ctx):
    from common import pill_button
    pill_button(d, 3, 4, 70, 42, GREEN, 2.4)
    ctx.caption("ok_cartel_comprar", -1, "OK", 22, 0xFFFFFF, 38, 23)


def label_score_compras(d, frame, ctx):
    # 2 px higher than the HUD's plates: the balance is drawn 8 px below the sprite's top
    hud_plate(d, 2, 148, top=1)
    coin(d, 150, 18, 17, 2.2)


SPRITES = {
    "bocadillo": bocadillo, "barra": barra, "dinero": dinero, "monedas": monedas,
    "cara_enfadada": cara_enfadada, "label_score": label_score, "label_day": label_day,
    "label_goal": label_goal, "reloj": reloj, "aguja_reloj": aguja_reloj, "telefono": telefono,
    "basura": basura, "maquina_bebidas": maquina_bebidas, "cantidad_comida": cantidad_comida,
    "billete_claro": billete_claro, "btn_pausa": btn_pausa, "cerrar_cartel_comprar": cerrar,
    "ok_cartel_comprar": ok_btn, "label_score_compras": label_score_compras, "meta_barra": meta_barra,
    "meta_relleno": meta_relleno, "reloj_sector": reloj_sector, "meta_hecho": meta_hecho,
}
