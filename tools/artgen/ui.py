"""Menu and overlay pieces: title, buttons, dialogs, boards, banners, the restock panel."""

import math

import geom
from common import (BLUE, GOLD, GREEN, ORANGE, PAPER, PINK, PURPLE, RED, SKY, TEAL, WOOD, YELLOW, coin,
                    panel, pill_button, ribbon, round_button, shadow, sparkle)
from svg import OUT, dark, num

WHITE = 0xFFFFFF
SHADOW_TXT = 0x3B2620


def title_caption(ctx, sprite, frame, text, size, cx, cy, colour=WHITE, depth=None):
    """Lettering with a dark copy underneath, so plain text reads as chunky cartoon type."""
    depth = depth if depth is not None else max(2, size // 14)
    ctx.caption(sprite, frame, text, size, SHADOW_TXT, cx, cy + depth)
    ctx.caption(sprite, frame, text, size, colour, cx, cy)


# ---- icons drawn on round buttons (centred on cx, cy; s = half size) -------------------------


def icon_trophy(d, cx, cy, s):
    lw = s * 0.11
    g = d.cel(YELLOW, 0.55, 0.25, angle=0)
    for k in (-1, 1):
        d.path("M%s %s Q%s %s %s %s" % (num(cx + k * s * 0.45), num(cy - s * 0.55), num(cx + k * s * 0.95),
                                        num(cy - s * 0.55), num(cx + k * s * 0.42), num(cy - s * 0.05)),
               fill="none", stroke=OUT, sw=lw * 2.6)
        d.path("M%s %s Q%s %s %s %s" % (num(cx + k * s * 0.45), num(cy - s * 0.55), num(cx + k * s * 0.95),
                                        num(cy - s * 0.55), num(cx + k * s * 0.42), num(cy - s * 0.05)),
               fill="none", stroke=YELLOW, sw=lw * 0.9)
    d.path("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % (
        num(cx - s * 0.55), num(cy - s * 0.7), num(cx + s * 0.55), num(cy - s * 0.7), num(cx + s * 0.55),
        num(cy + s * 0.1), num(cx), num(cy + s * 0.18), num(cx - s * 0.55), num(cy + s * 0.1),
        num(cx - s * 0.55), num(cy - s * 0.7)), fill=g, stroke=OUT, sw=lw)
    d.rect(cx - s * 0.12, cy + s * 0.12, s * 0.24, s * 0.35, 1, fill=dark(YELLOW, 0.3), stroke=OUT, sw=lw)
    d.rect(cx - s * 0.42, cy + s * 0.45, s * 0.84, s * 0.25, s * 0.06, fill=d.cel(WOOD, 0.6), stroke=OUT, sw=lw)
    d.path(geom.rounded(geom.star(cx, cy - s * 0.3, s * 0.22, s * 0.1, 5), 0.6), fill="#fff6c8")
    d.ellipse(cx - s * 0.32, cy - s * 0.45, s * 0.07, s * 0.16, fill="#ffffff", fop=0.7)


def icon_podium(d, cx, cy, s):
    lw = s * 0.11
    bars = [(-0.6, 0.2, "#c9d4de"), (-0.2, -0.25, YELLOW), (0.2, 0.4, "#e79b5c")]
    base = cy + s * 0.65
    for x, top, col in bars:
        d.rect(cx + x * s, cy + top * s, s * 0.4, base - (cy + top * s), s * 0.06, fill=d.cel(col, 0.7, 0.2, angle=0),
               stroke=OUT, sw=lw)
    d.path(geom.rounded(geom.star(cx, cy - s * 0.55, s * 0.24, s * 0.11, 5), 0.8), fill=YELLOW, stroke=OUT,
           sw=lw * 0.8)
    d.rect(cx - s * 0.75, base - lw * 0.5, s * 1.5, lw * 1.2, lw * 0.5, fill=OUT)


def icon_exit(d, cx, cy, s):
    lw = s * 0.11
    d.rect(cx - s * 0.6, cy - s * 0.7, s * 0.75, s * 1.4, s * 0.08, fill=d.cel(WOOD, 0.6, 0.2, angle=0),
           stroke=OUT, sw=lw)
    d.poly([(cx - s * 0.6, cy - s * 0.7), (cx - s * 0.05, cy - s * 0.55), (cx - s * 0.05, cy + s * 0.85),
            (cx - s * 0.6, cy + s * 0.7)], fill=d.cel("#e0a15e", 0.6, 0.2, angle=0), stroke=OUT, sw=lw)
    d.circle(cx - s * 0.18, cy + s * 0.08, s * 0.07, fill=OUT)
    arrow = [(cx + s * 0.05, cy - s * 0.12), (cx + s * 0.42, cy - s * 0.12), (cx + s * 0.42, cy - s * 0.36),
             (cx + s * 0.82, cy), (cx + s * 0.42, cy + s * 0.36), (cx + s * 0.42, cy + s * 0.12),
             (cx + s * 0.05, cy + s * 0.12)]
    d.path(geom.rounded(arrow, s * 0.04), fill="#ffffff", stroke=OUT, sw=lw)


def icon_house(d, cx, cy, s):
    lw = s * 0.13
    d.rect(cx - s * 0.5, cy - s * 0.1, s * 1.0, s * 0.75, s * 0.08, fill="#ffffff", stroke=OUT, sw=lw)
    d.path(geom.rounded([(cx - s * 0.78, cy + s * 0.02), (cx, cy - s * 0.72), (cx + s * 0.78, cy + s * 0.02)],
                        s * 0.1), fill=RED, stroke=OUT, sw=lw)
    d.rect(cx - s * 0.15, cy + s * 0.22, s * 0.3, s * 0.43, s * 0.06, fill=WOOD, stroke=OUT, sw=lw * 0.8)


def icon_speaker(d, cx, cy, s, on):
    lw = s * 0.11
    body = [(cx - s * 0.75, cy - s * 0.25), (cx - s * 0.4, cy - s * 0.25), (cx, cy - s * 0.62),
            (cx, cy + s * 0.62), (cx - s * 0.4, cy + s * 0.25), (cx - s * 0.75, cy + s * 0.25)]
    d.path(geom.rounded(body, s * 0.08), fill="#ffffff", stroke=OUT, sw=lw)
    if on:
        for r in (0.35, 0.65):
            dd = "M%s %s A%s %s 0 0 1 %s %s" % (num(cx + s * 0.18), num(cy - s * r), num(s * r), num(s * r),
                                               num(cx + s * 0.18), num(cy + s * r))
            d.path(dd, fill="none", stroke=OUT, sw=lw * 2.6)
            d.path(dd, fill="none", stroke="#ffffff", sw=lw * 1.1)
    else:
        dd = "M%s %s L%s %s M%s %s L%s %s" % (num(cx + s * 0.2), num(cy - s * 0.3), num(cx + s * 0.78),
                                              num(cy + s * 0.3), num(cx + s * 0.78), num(cy - s * 0.3),
                                              num(cx + s * 0.2), num(cy + s * 0.3))
        d.path(dd, fill="none", stroke=OUT, sw=lw * 2.8)
        d.path(dd, fill="none", stroke="#ff5a4a", sw=lw * 1.3)


def icon_cloche(d, cx, cy, s, lw):
    """The serving dome: the game's emblem."""
    d.ellipse(cx, cy + s * 0.42, s * 1.05, s * 0.16, fill=d.cel("#c7d1da", 0.5), stroke=OUT, sw=lw)
    d.path("M%s %s A%s %s 0 0 1 %s %s Z" % (num(cx - s * 0.9), num(cy + s * 0.38), num(s * 0.9), num(s * 0.95),
                                           num(cx + s * 0.9), num(cy + s * 0.38)),
           fill=d.ball("#e9eef2", 0.25, 0.75, 0.35, 0.3), stroke=OUT, sw=lw)
    d.circle(cx, cy - s * 0.62, s * 0.14, fill=d.ball("#e9eef2"), stroke=OUT, sw=lw)
    d.path("M%s %s Q%s %s %s %s" % (num(cx - s * 0.6), num(cy + s * 0.05), num(cx - s * 0.55), num(cy - s * 0.4),
                                    num(cx - s * 0.2), num(cy - s * 0.5)), fill="none", stroke="#ffffff",
           sw=lw * 1.5, sop=0.8)


# ---- menu -----------------------------------------------------------------------------------


def titulo(d, frame, ctx):
    shadow(d, 280, 158, 240, 10, 0.3)
    # sign board with marquee bulbs
    d.rect(22, 34, 516, 124, 40, fill=dark("#c2362c", 0.35), stroke=OUT, sw=4)
    d.rect(22, 28, 516, 122, 40, fill=d.cel("#e8483a", 0.72, 0.18), stroke=OUT, sw=4)
    d.rect(38, 42, 484, 94, 30, fill=d.lin([(0, "#f25a45"), (1, "#f47a3e")]), stroke=dark("#c2362c", 0.3), sw=3)
    for i in range(22):
        x = 56 + i * (448 / 21.0)
        for y in (35, 143):
            d.circle(x, y, 4, fill=d.ball("#fff2a0", 0.2), stroke=OUT, sw=1.5)
    for y in (62, 89, 116):
        for x in (29.5, 530.5):
            d.circle(x, y, 4, fill=d.ball("#fff2a0", 0.2), stroke=OUT, sw=1.5)
    d.rect(60, 46, 440, 10, 5, fill="#ffffff", fop=0.22)
    # the cloche sits on the sign
    icon_cloche(d, 280, 18, 22, 3)
    sparkle(d, 40, 14, 9)
    sparkle(d, 520, 18, 7)
    sparkle(d, 548, 140, 6, "#fff2a0")
    title_caption(ctx, "titulo", -1, "Tray Rush", 80, 280, 90, WHITE, 5)


def btn_play(d, frame, ctx):
    shadow(d, 115, 92, 100, 7)
    pill_button(d, 8, 8, 214, 82, GREEN, 3.2)
    tri = [(44, 30), (72, 46), (44, 62)]
    d.path(geom.rounded(tri, 5), fill="#ffffff", stroke=OUT, sw=2.6)
    title_caption(ctx, "btn_play", -1, "PLAY", 46, 134, 45, WHITE, 3)


def btn_round(colour, icon):
    def make(d, frame, ctx):
        shadow(d, 42, 78, 32, 5)
        round_button(d, 42, 39, 36, colour, 3)
        icon(d, 42, 38, 23)
    return make


def btn_musica(d, frame, ctx):
    round_button(d, 32, 30, 28, TEAL if frame == 0 else "#9aa6b1", 2.6)
    icon_speaker(d, 30, 29, 19, frame == 0)


def btn_menu(d, frame, ctx):
    round_button(d, 24, 23, 21, SKY, 2.2)
    icon_house(d, 24, 23, 13)


def cambiar_dia(d, frame, ctx):
    """A desk calendar whose page turns forward: one 'next' arrow in the header and a curled
    corner; the page is left clear for the day number the game prints (one or two digits)."""
    # the page ends a little above the sprite's foot, so the number sits in its middle
    d.rect(8, 14, 114, 66, 12, fill=dark(PAPER, 0.25), stroke=OUT, sw=2.6)
    d.rect(8, 10, 114, 66, 12, fill=PAPER, stroke=OUT, sw=2.6)
    d.path("M8 40 L8 22 Q8 10 20 10 L110 10 Q122 10 122 22 L122 40 Z", fill=d.cel(RED, 0.7, 0.2), stroke=OUT, sw=2.6)
    for x in (34, 96):
        d.rect(x - 4, 2, 8, 16, 4, fill="#c9d2da", stroke=OUT, sw=2)
    # the next page peeking under a curled corner
    d.path("M122 58 L122 64 Q122 76 110 76 L104 76 Z", fill="#e9dcc4", stroke=OUT, sw=2)
    d.path("M104 76 Q108 64 122 58 Q112 62 104 76 Z", fill="#ffffff", stroke=OUT, sw=1.6)
    d.circle(104, 25, 10, fill=d.ball(ORANGE, 0.2), stroke=OUT, sw=2)
    d.path(geom.rounded([(101, 19), (110, 25), (101, 31)], 1.5), fill="#ffffff", stroke=OUT, sw=1.4)
    ctx.caption("cambiar_dia_desde_menu", -1, "DAY", 20, WHITE, 58, 26)


def modal_rating(d, frame, ctx):
    shadow(d, 270, 290, 250, 10, 0.3)
    panel(d, 8, 8, 524, 284, 30, PAPER, ORANGE, 3.5, 12)
    for i in range(5):
        x = 190 + i * 40
        d.path(geom.rounded(geom.star(x, 44, 15, 7, 5), 2), fill=d.ball(YELLOW, 0.25), stroke=OUT, sw=2.2)
    for cx, col in ((150, GREEN), (390, "#ef6b52")):
        pill_button(d, cx - 100, 200, 200, 62, col, 3)


def board(d, frame, ctx, name, title, icon):
    # 20 px in from either side, so the card's corner stays clear of the menu's sound switch
    shadow(d, 360, 410, 310, 10, 0.3)
    panel(d, 26, 22, 668, 392, 34, PAPER, PURPLE if icon == icon_trophy else BLUE, 4, 14)
    # rows area: soft ruled sheet
    d.rect(50, 98, 620, 284, 16, fill="#fffdf8", stroke=dark(PAPER, 0.2), sw=2)
    ribbon(d, 360, 50, 420, 62, RED, 40, 4)
    for x in (190, 530):
        d.circle(x, 50, 22, fill=d.ball("#fff6e0", 0.15), stroke=OUT, sw=3)
        icon(d, x, 50, 16)
    sparkle(d, 60, 34, 9)
    sparkle(d, 664, 34, 9)
    title_caption(ctx, name, -1, title, 36, 360, 46, WHITE, 3)


def banner_card(d, w, h, col):
    shadow(d, w / 2, h - 8, w * 0.45, 9, 0.3)
    panel(d, 6, 6, w - 12, h - 12, 32, PAPER, col, 4, 14)


def cartel_day(d, frame, ctx):
    """One hanging sign: the DAY ribbon across the top of a round-cornered board whose middle
    holds the day's medal (drawn by the game 125 px below the ribbon)."""
    cx, top, medal_y = 210, 44, 169
    for s in (-1, 1):
        d.line(cx + s * 70, 0, cx + s * 58, top, stroke=OUT, sw=3)
        d.line(cx + s * 70, 0, cx + s * 58, top, stroke="#c9d2da", sw=1.4)
    shadow(d, cx, 236, 100, 6, 0.3)
    d.rect(cx - 104, top + 12, 208, 178, 30, fill=dark(WOOD, 0.4), stroke=OUT, sw=3.5)
    d.rect(cx - 104, top + 8, 208, 176, 30, fill=d.cel(WOOD, 0.8, 0.18), stroke=OUT, sw=3.5)
    d.circle(cx, medal_y, 62, fill=d.rad([(0, "#fff8e6"), (0.8, PAPER), (1, "#f0e2c8")]), stroke=OUT, sw=2.5)
    for i in range(12):
        a = math.radians(i * 30)
        d.circle(cx + 54 * math.cos(a), medal_y + 54 * math.sin(a), 2.2, fill="#e8c98a")
    ribbon(d, cx, top, 280, 72, "#3f9bdc", 50, 4)
    sparkle(d, 40, 22, 9)
    sparkle(d, 384, 66, 8)
    sparkle(d, 330, 200, 6, "#fff2a0")
    sparkle(d, 92, 190, 6, "#fff2a0")
    title_caption(ctx, "cartel_day", -1, "DAY", 50, cx, top - 4, WHITE, 4)


def medal(d, frame, ctx):
    cx, cy = 70, 54
    for s in (-1, 1):
        d.path(geom.rounded([(cx + s * 10, cy + 20), (cx + s * 38, cy + 24), (cx + s * 30, cy + 52),
                             (cx + s * 22, cy + 44), (cx + s * 10, cy + 52)], 2),
               fill=d.cel("#3f9bdc" if s < 0 else "#e8483a", 0.6), stroke=OUT, sw=2.5)
    p = geom.ring(cx, cy, 47, 47, 32, 0, jitter=[1, 0.92])
    d.path(geom.smooth(p), fill=d.ball(GOLD, 0.28, 0.74), stroke=OUT, sw=3)
    d.circle(cx, cy, 37, fill=d.ball(YELLOW, 0.18, 0.8), stroke=dark(GOLD, 0.35), sw=2.5)
    d.path("M%s %s A37 37 0 0 1 %s %s" % (num(cx - 30), num(cy - 16), num(cx + 14), num(cy - 34)), fill="none",
           stroke="#ffffff", sw=4, sop=0.6)
    title_caption(ctx, "numeros_day_gdes", frame, str(frame + 1), 50, cx, cy, WHITE, 3)


def lets_go(d, frame, ctx):
    cx, cy = 230, 85
    p = geom.star(cx, cy, 1, 0.8, 14)
    pts = [(cx + (x - cx) * 220, cy + (y - cy) * 80) for x, y in p]
    d.path(geom.rounded(pts, 8), fill=d.ball(ORANGE, 0.2, 0.8, 0.45, 0.4), stroke=OUT, sw=4)
    inner = [(cx + (x - cx) * 176, cy + (y - cy) * 60) for x, y in p]
    d.path(geom.rounded(inner, 6), fill=d.ball(YELLOW, 0.12, 0.85, 0.45, 0.4))
    sparkle(d, 56, 30, 10)
    sparkle(d, 410, 140, 9)
    title_caption(ctx, "lets_go", -1, "LET'S GO!", 58, cx, cy - 2, 0xE8483A, 4)


def goal_reached(d, frame, ctx):
    cx, cy = 230, 85
    fade = d.rad([(0, "#fff3a0", 0.9), (0.55, "#fff3a0", 0.5), (1, "#fff3a0", 0)], cx, cy, 228, user=True,
                 squash=0.37)
    for i in range(16):
        a = math.radians(i * 22.5)
        d.path("M%s %s L%s %s L%s %s Z" % (num(cx), num(cy), num(cx + 240 * math.cos(a - 0.07)),
                                           num(cy + 90 * math.sin(a - 0.07)), num(cx + 240 * math.cos(a + 0.07)),
                                           num(cy + 90 * math.sin(a + 0.07))), fill=fade)
    p = geom.star(cx, cy, 1, 0.55, 5)
    pts = [(cx + (x - cx) * 84, cy + 6 + (y - cy) * 84) for x, y in p]
    d.path(geom.rounded(pts, 10), fill=d.ball(YELLOW, 0.25, 0.72), stroke=OUT, sw=4)
    ribbon(d, cx, cy + 34, 250, 54, RED, 40, 3.5)
    d.ellipse(cx - 24, cy - 40, 10, 6, fill="#ffffff", fop=0.6, transform="rotate(-30 %d %d)" % (cx - 24, cy - 40))
    sparkle(d, 60, 40, 10)
    sparkle(d, 400, 36, 8)
    sparkle(d, 380, 140, 7)
    title_caption(ctx, "goal_reached", -1, "GOAL!", 40, cx, cy + 30, WHITE, 3)


def level_completed(d, frame, ctx):
    shadow(d, 370, 272, 300, 12, 0.3)
    # confetti behind
    cols = [RED, YELLOW, GREEN, SKY, PINK, PURPLE, ORANGE]
    for i in range(46):
        x = 20 + (i * 97) % 700
        y = 12 + (i * 53) % 262
        c = cols[i % len(cols)]
        d.rect(x, y, 10, 5, 2, fill=c, stroke=OUT, sw=1.2, transform="rotate(%d %d %d)" % ((i * 37) % 180, x, y))
    p = geom.star(370, 128, 1, 0.82, 22)
    p = [(370 + (x - 370) * 250, 128 + (y - 128) * 120) for x, y in p]
    d.path(geom.rounded(p, 8), fill=d.ball(YELLOW, 0.2, 0.8, 0.45, 0.4), stroke=OUT, sw=3.5)
    ribbon(d, 370, 132, 540, 96, GREEN, 70, 4.5)
    d.rect(240, 214, 260, 44, 22, fill=d.cel(PAPER, 0.6, 0.1), stroke=OUT, sw=3)
    for x in (130, 610):
        d.path(geom.rounded(geom.star(x, 70, 30, 14, 5), 3), fill=d.ball(YELLOW, 0.25), stroke=OUT, sw=3)
    title_caption(ctx, "level_completed", -1, "DAY COMPLETE!", 60, 370, 124, WHITE, 4)
    ctx.caption("level_completed", -1, "tap to continue", 24, 0x6A4A3A, 370, 235)


def level_failed(d, frame, ctx):
    shadow(d, 190, 280, 160, 10, 0.3)
    panel(d, 12, 40, 356, 244, 34, PAPER, "#8d7bb8", 4, 14)
    ribbon(d, 190, 80, 290, 70, "#7d6cc0", 36, 4)
    cara = (190, 170)
    d.circle(cara[0], cara[1], 40, fill=d.ball("#ffd35a", 0.25), stroke=OUT, sw=3)
    for s in (-1, 1):
        d.ellipse(cara[0] + s * 14, cara[1] - 8, 5, 7, fill=OUT)
        d.circle(cara[0] + s * 14 - 1.5, cara[1] - 11, 1.8, fill="#ffffff")
    d.path("M172 192 Q190 180 208 192", fill="none", stroke=OUT, sw=4)
    d.path("M218 150 Q222 160 218 166 Q214 160 218 150 Z", fill="#7ad0ff", stroke=OUT, sw=1.5)
    title_caption(ctx, "level_failed", -1, "TRY AGAIN", 40, 190, 76, WHITE, 3)
    ctx.caption("level_failed", -1, "tap to retry", 24, 0x6A4A3A, 190, 246)


def cartel_pausa(d, frame, ctx):
    """The whole scene: a dusk veil over the frozen floor (drawn beneath it), the card in its middle."""
    d.rect(0, 0, 854, 480, fill=d.rad([(0, "#26304f", 0.5), (1, "#141a30", 0.72)], 0.5, 0.5, 0.75))
    cx, cy = 427, 240
    shadow(d, cx, cy + 122, 190, 12, 0.35)
    panel(d, cx - 200, cy - 118, 400, 240, 32, PAPER, SKY, 4, 14)
    for x in (cx - 30, cx + 30):
        d.rect(x - 14, cy - 32, 28, 70, 9, fill=d.cel(SKY, 0.6, 0.2, angle=0), stroke=OUT, sw=3)
    for x, y, s in ((cx - 160, cy - 88, 9), (cx + 166, cy + 70, 8), (cx + 150, cy - 96, 6)):
        sparkle(d, x, y, s, "#fff2a0")
    title_caption(ctx, "cartel_pausa", -1, "PAUSED", 50, cx, cy - 76, 0x2F6FA8, 3)
    ctx.caption("cartel_pausa", -1, "tap anywhere to resume", 24, 0x6A4A3A, cx, cy + 82)


def cartel_comprar(d, frame, ctx):
    """Clipboard ending above the HUD row; the balance and OK sit on tabs below it. The board
    reaches lower between the tabs, where the last row's right items stand."""
    bottom = 406
    # tabs under the board: balance on the left, OK on the right
    for x0, x1 in ((118, 318), (770, 836)):
        d.rect(x0, bottom - 30, x1 - x0, 62, 16, fill=dark(WOOD, 0.4), stroke=OUT, sw=3.5)
        d.rect(x0, bottom - 30, x1 - x0, 58, 16, fill=d.cel(WOOD, 0.8, 0.18), stroke=OUT, sw=3.5)
    # the last row's two right items stand lower: board and paper reach down under them, between
    # the tabs
    def outline(x0, y0, x1, y1, bump0, bump1, bump_y, dy, r):
        return geom.rounded([(x0, y0 + dy), (x1, y0 + dy), (x1, y1 + dy), (bump1, y1 + dy),
                             (bump1, bump_y + dy), (bump0, bump_y + dy), (bump0, y1 + dy), (x0, y1 + dy)], r)
    board = (4, 4, 836, bottom + 2, 404, 776, bottom + 22)
    d.path(outline(*board, 6, 30), fill=dark(WOOD, 0.4), stroke=OUT, sw=4)
    d.path(outline(*board, 0, 30), fill=d.cel(WOOD, 0.8, 0.18), stroke=OUT, sw=4)
    for i in range(5):
        y = 30 + i * 76
        d.path("M14 %d Q420 %d 826 %d" % (y, y + 8, y - 4), fill="none", stroke=dark(WOOD, 0.18), sw=2, sop=0.5)
    paper = (22, 24, 818, bottom - 14, 416, 764, bottom + 6)
    d.path(outline(*paper, 6, 14), fill="#e8dcc6", stroke=OUT, sw=2.5)
    d.path(outline(*paper, 0, 14), fill=d.lin([(0, "#fffaf0"), (1, "#fbf0dc")]), stroke=OUT, sw=2.5)
    # one soft slot behind each item's place, the last row stepped as the items are
    slots = [(121, 91), (313, 91), (505, 91), (681, 91), (121, 219), (313, 219), (505, 219), (681, 219),
             (121, 331), (313, 331), (505, 347), (681, 347)]
    for x, y in slots:
        d.rect(x - 79, y - 56, 158, 112, 18, fill="#f3e6cf", fop=0.8)
    # clip
    d.rect(318, 0, 204, 40, 14, fill=d.cel("#c9d2da", 0.6, 0.2), stroke=OUT, sw=3)
    d.rect(340, 6, 160, 24, 10, fill=d.cel(RED, 0.6, 0.15), stroke=OUT, sw=2.5)
    d.rect(330, 3, 180, 5, 2.5, fill="#ffffff", fop=0.5)
    title_caption(ctx, "cartel_comprar", -1, "RESTOCK", 22, 420, 17, WHITE, 2)


def cartel_new_recipe(d, frame, ctx):
    cx, cy = 310, 210
    fade = d.rad([(0, "#fff3a0", 0.8), (0.6, "#fff3a0", 0.45), (1, "#fff3a0", 0)], cx, cy, 305, user=True,
                 squash=0.64)
    for i in range(20):
        a = math.radians(i * 18)
        d.path("M%s %s L%s %s L%s %s Z" % (num(cx), num(cy), num(cx + 320 * math.cos(a - 0.08)),
                                           num(cy + 200 * math.sin(a - 0.08)), num(cx + 320 * math.cos(a + 0.08)),
                                           num(cy + 200 * math.sin(a + 0.08))), fill=fade)
    d.ellipse(cx, cy, 200, 140, fill=d.glow("#fff6c0", 0.9))
    for x, y, s in ((60, 120, 14), (560, 110, 12), (84, 330, 10), (540, 320, 14), (30, 220, 8), (600, 230, 9),
                    (150, 370, 7), (470, 378, 8)):
        sparkle(d, x, y, s)
    ribbon(d, cx, 54, 400, 76, RED, 52, 4.5)
    title_caption(ctx, "cartel_new_recipe", -1, "NEW RECIPE!", 46, cx, 50, WHITE, 4)


def cartel_game_completed(d, frame, ctx):
    shadow(d, 310, 228, 260, 10, 0.3)
    panel(d, 30, 50, 560, 180, 34, PAPER, GOLD, 4, 14)
    ribbon(d, 310, 58, 380, 82, RED, 54, 4.5)
    for x in (60, 560):
        d.path(geom.rounded(geom.star(x, 48, 32, 15, 5), 3), fill=d.ball(YELLOW, 0.25), stroke=OUT, sw=3)
    for i in range(5):
        coin(d, 230 + i * 40, 170, 14, 2.2)
    title_caption(ctx, "cartel_game_completed", -1, "YOU DID IT!", 50, 310, 54, WHITE, 4)
    ctx.caption("cartel_game_completed", -1, "All 20 days served!", 28, 0x6A4A3A, 310, 128)


SPRITES = {
    "titulo": titulo, "btn_play": btn_play,
    "btn_exit": btn_round("#8f6acb", icon_exit),
    "btn_achievements": btn_round(ORANGE, icon_trophy),
    "btn_leaderboard": btn_round(BLUE, icon_podium),
    "cambiar_dia_desde_menu": cambiar_dia, "btn_musica": btn_musica, "btn_menu": btn_menu,
    "modal_rating": modal_rating,
    "pantalla_logros": lambda d, f, c: board(d, f, c, "pantalla_logros", "Achievements", icon_trophy),
    "pantalla_marcadores": lambda d, f, c: board(d, f, c, "pantalla_marcadores", "Leaderboard", icon_podium),
    "cartel_day": cartel_day, "numeros_day_gdes": medal, "lets_go": lets_go, "goal_reached": goal_reached,
    "level_completed": level_completed, "level_failed": level_failed, "cartel_pausa": cartel_pausa,
    "cartel_comprar": cartel_comprar, "cartel_new_recipe": cartel_new_recipe,
    "cartel_game_completed": cartel_game_completed,
}
