"""Watching a kept day: the menu's replays button, the watching bar and the list of kept days."""

import math

import geom
from common import BLUE, GREEN, ORANGE, PAPER, PINK, PURPLE, RED, SKY, TEAL, panel, ribbon, round_button, shadow
from svg import OUT, num
from ui import title_caption


def icon_replay(d, cx, cy, s):
    """A play mark inside an arrow that turns back on itself: the day played again."""
    lw = s * 0.14
    r = s * 0.82
    arc = [(cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))) for a in range(-140, 171, 10)]
    d.polyline(arc, fill="none", stroke=OUT, sw=lw * 2.4)
    d.polyline(arc, fill="none", stroke="#ffffff", sw=lw * 1.1)
    a = math.radians(-140)
    ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
    tx, ty = math.sin(a), -math.cos(a)  # the way the arrow points, against the turn
    nx, ny = math.cos(a), math.sin(a)
    tip = [(ex + tx * s * 0.42, ey + ty * s * 0.42), (ex + nx * s * 0.34, ey + ny * s * 0.34),
           (ex - nx * s * 0.34, ey - ny * s * 0.34)]
    d.path(geom.rounded(tip, s * 0.06), fill="#ffffff", stroke=OUT, sw=lw * 0.7)
    play = [(cx - s * 0.22, cy - s * 0.36), (cx + s * 0.38, cy), (cx - s * 0.22, cy + s * 0.36)]
    d.path(geom.rounded(play, s * 0.08), fill="#ffffff", stroke=OUT, sw=lw * 0.7)


def btn_replays(d, frame, ctx):
    round_button(d, 32, 31, 28, PINK, 2.6)
    icon_replay(d, 32, 30, 17)


def icon_pause(d, cx, cy, s):
    for x in (cx - s * 0.45, cx + s * 0.12):
        d.rect(x, cy - s * 0.6, s * 0.33, s * 1.2, s * 0.12, fill="#ffffff", stroke=OUT, sw=s * 0.1)


def icon_play(d, cx, cy, s):
    p = [(cx - s * 0.42, cy - s * 0.62), (cx + s * 0.6, cy), (cx - s * 0.42, cy + s * 0.62)]
    d.path(geom.rounded(p, s * 0.1), fill="#ffffff", stroke=OUT, sw=s * 0.1)


def icon_arrow(d, cx, cy, s, k):
    """An arrow pointing left (k = -1) or right (k = 1)."""
    p = [(cx + k * s * 0.7, cy), (cx + k * s * 0.05, cy - s * 0.62), (cx + k * s * 0.05, cy - s * 0.25),
         (cx - k * s * 0.62, cy - s * 0.25), (cx - k * s * 0.62, cy + s * 0.25), (cx + k * s * 0.05, cy + s * 0.25),
         (cx + k * s * 0.05, cy + s * 0.62)]
    d.path(geom.rounded(p, s * 0.08), fill="#ffffff", stroke=OUT, sw=s * 0.1)


def icon_share(d, cx, cy, s):
    """Three linked dots, the usual mark of sending something on."""
    dots = [(cx + s * 0.42, cy - s * 0.48), (cx - s * 0.45, cy), (cx + s * 0.42, cy + s * 0.48)]
    for a, b in ((0, 1), (1, 2)):
        d.line(dots[a][0], dots[a][1], dots[b][0], dots[b][1], stroke=OUT, sw=s * 0.34)
        d.line(dots[a][0], dots[a][1], dots[b][0], dots[b][1], stroke="#ffffff", sw=s * 0.14)
    for x, y in dots:
        d.circle(x, y, s * 0.25, fill="#ffffff", stroke=OUT, sw=s * 0.1)


# Frames of the bar's buttons: pause, play, back, share, a speed not chosen, the speed chosen, the
# list's page back and page on.
REPLAY_BUTTONS = [(ORANGE, icon_pause), (GREEN, icon_play), (SKY, lambda d, x, y, s: icon_arrow(d, x, y, s, -1)),
                  (TEAL, icon_share), ("#9aa6b1", None), (BLUE, None),
                  (PURPLE, lambda d, x, y, s: icon_arrow(d, x, y, s, -1)),
                  (PURPLE, lambda d, x, y, s: icon_arrow(d, x, y, s, 1))]


def replay_btn(d, frame, ctx):
    colour, icon = REPLAY_BUTTONS[frame]
    round_button(d, 36, 34, 31, colour, 2.6)
    if icon:
        icon(d, 36, 33, 19)


def replay_bar(d, frame, ctx):
    d.rect(0, 0, 854, 80, 0, fill="#2a1a16", fop=0.8)
    d.rect(0, 78, 854, 2, 0, fill="#ffffff", fop=0.25)


def pantalla_replays(d, frame, ctx):
    shadow(d, 310, 402, 290, 10, 0.3)
    panel(d, 6, 22, 608, 384, 34, PAPER, PINK, 4, 14)
    ribbon(d, 310, 50, 360, 60, RED, 36, 4)
    title_caption(ctx, "pantalla_replays", -1, "Replays", 34, 310, 46)


def fila_replay(d, frame, ctx):
    """One kept day in the list: a paper strip with a tab in the colour of its result."""
    tab = GREEN if frame == 0 else RED
    d.rect(2, 4, 536, 60, 14, fill="#e9dcc4", stroke=OUT, sw=2.4)
    d.rect(2, 2, 536, 58, 14, fill="#fffdf8", stroke=OUT, sw=2.4)
    d.rect(2, 2, 22, 58, 11, fill=tab, stroke=OUT, sw=2.4)


SPRITES = {
    "btn_replays": btn_replays, "replay_btn": replay_btn, "replay_bar": replay_bar,
    "pantalla_replays": pantalla_replays, "fila_replay": fila_replay,
}
