"""The menu's options: the globe button that opens them, their board and a choice's plate."""

import math

from common import GREEN, PAPER, SKY, panel, pill_button, ribbon, round_button, shadow
from svg import OUT
from ui import title_caption


def icon_globe(d, cx, cy, s):
    """A globe with its meridians and parallels: the usual mark of a language choice."""
    lw = s * 0.11
    d.circle(cx, cy, s, fill="#ffffff", stroke=OUT, sw=lw * 1.6)
    for k in (0.45, 0.85):
        d.ellipse(cx, cy, s * k * 0.62, s, fill="none", stroke=SKY, sw=lw)
    d.line(cx, cy - s, cx, cy + s, stroke=SKY, sw=lw)
    for y in (-0.5, 0, 0.5):
        half = s * math.sqrt(1 - y * y)
        d.line(cx - half, cy + y * s, cx + half, cy + y * s, stroke=SKY, sw=lw)
    d.circle(cx, cy, s, fill="none", stroke=OUT, sw=lw * 1.3)


def btn_opciones(d, frame, ctx):
    round_button(d, 32, 31, 28, SKY, 2.6)
    icon_globe(d, 32, 30, 16)


def pantalla_opciones(d, frame, ctx):
    shadow(d, 310, 400, 280, 10)
    panel(d, 10, 30, 600, 370, 30, PAPER, SKY)
    ribbon(d, 310, 34, 300, 60, SKY, 40, 4)
    title_caption(ctx, "pantalla_opciones", -1, "Options", 34, 310, 32)


def placa_opcion(d, frame, ctx):
    """One choice: a paper plate, green when it is the one chosen."""
    pill_button(d, 3, 3, 174, 56, GREEN if frame == 1 else "#f3e6cf", 2.4)


SPRITES = {"btn_opciones": btn_opciones, "pantalla_opciones": pantalla_opciones,
           "placa_opcion": placa_opcion}
