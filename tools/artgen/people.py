"""Customers (seated, seen from the front) and the waitress."""

import math

import geom
from common import shadow
from svg import OUT, dark, light, mix, num

SKIN = ["#ffdcc2", "#f6c39d", "#e2a577", "#c4854f", "#9a5c36", "#744126"]
LW = 2.2

# ---- customers ------------------------------------------------------------------------------
# Each customer: skin, hair style + colour, clothes + colours, extras, what frame 1 changes.
CUSTOMERS = [
    dict(skin=1, hair="quiff", hc="#6b3e22", top="tee", tc="#3f86d6", ac="#ffffff", extra=[], mouth="smile"),
    dict(skin=0, hair="messy", hc="#d8632a", top="tee", tc="#5cc35a", ac="#ffd23a", extra=["cap", "freckles"],
         cap="#ea4b3c", mouth="grin", kid=True),
    dict(skin=4, hair="short", hc="#2a1b16", top="suit", tc="#6f7a8a", ac="#3f86d6", extra=["glasses"],
         mouth="smile"),
    dict(skin=0, hair="bald", hc="#eeeeee", top="cardigan", tc="#b8743f", ac="#fff4dd",
         extra=["moustache", "round_glasses", "wrinkles"], mouth="smile"),
    dict(skin=2, hair="topknot", hc="#2b1d18", top="plaid", tc="#3e9e4c", ac="#2c6e35", extra=["beard"],
         mouth="smile"),
    dict(skin=5, hair="afro", hc="#1f1512", top="tee", tc="#ffcd3c", ac="#ea4b3c", extra=[], mouth="grin"),
    dict(skin=1, hair="spiky", hc="#f2c94c", top="hoodie", tc="#8f6acb", ac="#ffffff", extra=["headphones"],
         mouth="smile"),
    dict(skin=3, hair="short", hc="#3b2418", top="jacket", tc="#2fb3a3", ac="#f79a24", extra=["beanie", "stubble"],
         beanie="#f79a24", mouth="smile"),
    dict(skin=4, hair="side", hc="#b9b9b9", top="vest", tc="#2f4a7a", ac="#ffffff", extra=["hat", "moustache"],
         hat="#7a5236", mouth="smile"),
    dict(skin=0, hair="pigtails", hc="#7a4a26", top="dress", tc="#f58fb0", ac="#ffffff", extra=["freckles"],
         bows="#ea4b3c", mouth="grin", kid=True, female=True),
    dict(skin=1, hair="ponytail", hc="#f0c35a", top="tee", tc="#ffcd3c", ac="#f2663a", extra=["earrings"],
         mouth="smile", female=True),
    dict(skin=5, hair="curly", hc="#1f1512", top="tee", tc="#f2663a", ac="#ffd23a", extra=["hoops"], mouth="grin",
         female=True),
    dict(skin=0, hair="granny", hc="#d9d9e0", top="cardigan", tc="#a98bd6", ac="#ffffff",
         extra=["round_glasses", "pearls", "wrinkles"], mouth="smile", female=True),
    dict(skin=1, hair="long", hc="#1e1a24", top="blouse", tc="#ea4b3c", ac="#ffffff", extra=["clip"], mouth="smile",
         female=True),
    dict(skin=2, hair="bob", hc="#a8462a", top="dress", tc="#3e9e4c", ac="#ffffff", extra=["headband"],
         band="#ffcd3c", mouth="smile", female=True),
    dict(skin=3, hair="scarf", hc="#2fb3a3", top="cardigan", tc="#f4b322", ac="#fff4dd", extra=[], mouth="smile",
         female=True),
]

FACE = [(48, 15), (63, 17.5), (71.5, 28), (73, 42), (69, 56), (59, 64.5), (48, 67), (37, 64.5), (27, 56),
        (23, 42), (24.5, 28), (33, 17.5)]


def hair_back(d, c):
    h, hc = c["hair"], c["hc"]
    g = d.cel(hc, 0.6, 0.25)
    if h == "afro":
        d.path(geom.smooth(geom.ring(48, 34, 37, 33, 18, 0, jitter=[1, 0.93])), fill=g, stroke=OUT, sw=LW)
    elif h == "curly":
        d.path(geom.smooth(geom.ring(48, 44, 38, 40, 20, 0, jitter=[1, 0.9])), fill=g, stroke=OUT, sw=LW)
    elif h == "long":
        d.path(geom.smooth([(48, 6), (70, 12), (78, 34), (78, 70), (82, 92), (66, 96), (60, 70), (36, 70), (30, 96),
                            (14, 92), (18, 70), (18, 34), (26, 12)]), fill=g, stroke=OUT, sw=LW)
    elif h == "bob":
        d.path(geom.rounded([(22, 20), (48, 6), (74, 20), (78, 64), (66, 68), (30, 68), (18, 64)], 10), fill=g,
               stroke=OUT, sw=LW)
    elif h == "ponytail":
        d.path(geom.smooth([(66, 16), (84, 24), (90, 46), (84, 72), (76, 60), (76, 38)]), fill=g, stroke=OUT, sw=LW)
        d.circle(72, 20, 5, fill=c["ac"], stroke=OUT, sw=LW)
    elif h == "pigtails":
        for s in (-1, 1):
            d.path(geom.smooth([(48 + s * 22, 34), (48 + s * 38, 40), (48 + s * 40, 62), (48 + s * 32, 72),
                                (48 + s * 26, 58)]), fill=g, stroke=OUT, sw=LW)
    elif h == "granny":
        d.circle(48, 12, 11, fill=d.ball(hc, 0.2), stroke=OUT, sw=LW)
    elif h == "topknot":
        d.circle(48, 8, 8, fill=d.ball(hc, 0.25), stroke=OUT, sw=LW)
    elif h == "scarf":
        d.path(geom.smooth([(48, 5), (70, 10), (80, 32), (80, 58), (84, 78), (74, 92), (48, 98), (22, 92), (12, 78),
                            (16, 58), (16, 32), (26, 10)]), fill=d.cel(hc, 0.6, 0.22, angle=0), stroke=OUT, sw=LW)
        d.path("M30 86 Q48 94 66 86", fill="none", stroke=dark(hc, 0.25), sw=1.6)


def hair_front(d, c):
    h, hc = c["hair"], c["hc"]
    g = d.cel(hc, 0.55, 0.25)
    hl = light(hc, 0.35)
    if h in ("short", "quiff", "messy", "topknot", "side", "granny"):
        outer = [(22, 44), (21, 28), (28, 13), (40, 7), (56, 7), (68, 13), (75, 28), (74, 44)]
        if h == "quiff":
            outer = [(22, 44), (21, 28), (27, 12), (40, 5), (56, 1), (70, 8), (76, 26), (74, 44)]
        if h == "granny":
            outer = [(21, 48), (20, 30), (28, 14), (40, 9), (56, 9), (68, 14), (76, 30), (75, 48)]
        fringe = [(71, 36), (66, 24), (56, 22), (48, 27), (40, 21), (30, 25), (25, 36)]
        if h == "side":
            fringe = [(71, 34), (66, 22), (40, 20), (30, 24), (25, 36)]
        if h == "messy":
            fringe = [(71, 36), (66, 22), (60, 30), (54, 20), (46, 30), (40, 20), (32, 30), (25, 36)]
        d.path(geom.smooth(outer + fringe), fill=g, stroke=OUT, sw=LW)
        if h == "side":
            d.path("M40 10 Q38 16 40 21", fill="none", stroke=dark(hc, 0.35), sw=1.6)
        d.path("M32 15 Q42 9 54 10", fill="none", stroke=hl, sw=2.4, sop=0.8)
    elif h == "spiky":
        pts = [(22, 44), (20, 26), (14, 18), (26, 14), (26, 4), (38, 9), (46, -1), (54, 8), (66, 2), (68, 14),
               (80, 14), (75, 28), (74, 44), (70, 34), (62, 26), (56, 31), (48, 24), (40, 31), (32, 25), (26, 36)]
        d.path(geom.rounded(pts, 3), fill=g, stroke=OUT, sw=LW)
        d.path("M30 14 L40 12", fill="none", stroke=hl, sw=2.4)
    elif h == "bald":
        for s in (-1, 1):
            d.path(geom.smooth([(48 + s * 24, 30), (48 + s * 28, 34), (48 + s * 27, 48), (48 + s * 23, 50),
                                (48 + s * 22, 40)]), fill=d.cel(hc, 0.6, 0.2), stroke=OUT, sw=LW)
        d.ellipse(40, 22, 7, 3.5, fill="#ffffff", fop=0.45, transform="rotate(-20 40 22)")
    elif h == "afro":
        d.path(geom.smooth([(24, 36), (26, 22), (36, 16), (48, 20), (60, 16), (70, 22), (72, 36), (76, 20),
                            (64, 6), (48, 3), (32, 6), (20, 20)]), fill=g, stroke=OUT, sw=LW)
    elif h == "curly":
        for i, (x, y) in enumerate(((28, 28), (36, 20), (46, 17), (56, 18), (65, 23), (70, 32), (24, 38), (72, 40))):
            d.circle(x, y, 8, fill=d.ball(hc, 0.2), stroke=OUT, sw=LW * 0.9)
        d.path("M36 16 Q42 12 48 13", fill="none", stroke=hl, sw=2, sop=0.7)
    elif h == "long":
        d.path(geom.smooth([(22, 46), (21, 26), (32, 10), (48, 7), (64, 10), (75, 26), (74, 46), (70, 30), (56, 22),
                            (44, 20), (32, 26), (26, 36)]), fill=g, stroke=OUT, sw=LW)
        d.path("M34 13 Q44 8 56 11", fill="none", stroke=hl, sw=2.4, sop=0.8)
    elif h == "bob":
        d.path(geom.rounded([(22, 44), (22, 22), (34, 10), (48, 8), (62, 10), (74, 22), (74, 44), (70, 30),
                             (26, 30)], 6), fill=g, stroke=OUT, sw=LW)
        d.path("M34 14 Q44 10 56 12", fill="none", stroke=hl, sw=2.4, sop=0.8)
    elif h == "ponytail":
        d.path(geom.smooth([(22, 44), (21, 26), (32, 11), (48, 7), (64, 11), (75, 26), (74, 44), (70, 32), (58, 20),
                            (46, 28), (34, 26), (26, 36)]), fill=g, stroke=OUT, sw=LW)
        d.path("M34 14 Q44 9 56 12", fill="none", stroke=hl, sw=2.4, sop=0.8)
    elif h == "pigtails":
        d.path(geom.smooth([(22, 44), (21, 26), (32, 11), (48, 7), (64, 11), (75, 26), (74, 44), (70, 30), (60, 26),
                            (48, 30), (36, 26), (26, 30)]), fill=g, stroke=OUT, sw=LW)
        for s in (-1, 1):
            bow(d, 48 + s * 25, 32, c["bows"], 0.8)
    elif h == "scarf":
        d.path(geom.smooth([(48, 13), (64, 17), (73, 30), (75, 46), (70, 60), (60, 70), (48, 72), (36, 70), (26, 60),
                            (21, 46), (23, 30), (32, 17)]), fill="none", stroke=OUT, sw=9)
        d.path(geom.smooth([(48, 13), (64, 17), (73, 30), (75, 46), (70, 60), (60, 70), (48, 72), (36, 70), (26, 60),
                            (21, 46), (23, 30), (32, 17)]), fill="none", stroke=light(hc, 0.1), sw=5.4)
        d.path("M34 12 Q48 6 62 12", fill="none", stroke="#ffffff", sw=2.4, sop=0.5)


def bow(d, x, y, col, s=1.0):
    for k in (-1, 1):
        d.path(geom.rounded([(x, y), (x + k * 9 * s, y - 6 * s), (x + k * 9 * s, y + 6 * s)], 2 * s),
               fill=d.cel(col, 0.6, 0.2), stroke=OUT, sw=LW * 0.8)
    d.circle(x, y, 2.6 * s, fill=col, stroke=OUT, sw=LW * 0.8)


def torso(d, c):
    tc, ac, top = c["tc"], c["ac"], c["top"]
    body = "M8 113 L10 94 Q12 75 32 71 L64 71 Q84 75 86 94 L88 113 Z"
    d.path(body, fill=d.cel(tc, 0.7, 0.2, angle=0, soft=0.08), stroke=OUT, sw=LW)
    skin = SKIN[c["skin"]]
    # neck
    neck = "M40 60 L56 60 L56 74 Q48 80 40 74 Z"
    if top in ("tee", "dress", "hoodie", "blouse", "plaid", "jacket"):
        d.path(neck, fill=d.cel(skin, 0.5, 0.3), stroke=OUT, sw=LW)
        d.path("M38 71 Q48 82 58 71", fill=skin, stroke=OUT, sw=LW)
    if top == "tee":
        d.path("M36 71 Q48 84 60 71", fill="none", stroke=ac, sw=3)
        d.rect(12, 94, 72, 5, 2, fill=ac, fop=0.9)
    elif top == "dress":
        for s in (-1, 1):
            d.path("M48 76 L%s 70 Q%s 82 48 80 Z" % (num(48 + s * 16), num(48 + s * 14)), fill=ac, stroke=OUT, sw=LW * 0.8)
        for y in (88, 98):
            d.circle(48, y, 2, fill=ac, stroke=OUT, sw=1)
    elif top == "hoodie":
        d.path("M28 72 Q48 92 68 72 Q60 66 48 70 Q36 66 28 72 Z", fill=dark(tc, 0.15), stroke=OUT, sw=LW)
        for x in (43, 53):
            d.path("M%d 78 L%d 94" % (x, x - 1 if x < 48 else x + 1), fill="none", stroke=ac, sw=2)
            d.circle(x - 1 if x < 48 else x + 1, 95, 1.8, fill=ac)
        d.rect(32, 100, 32, 13, 4, fill=dark(tc, 0.12), stroke=OUT, sw=1.4)
    elif top == "blouse":
        d.path("M38 71 L48 84 L58 71", fill="none", stroke=ac, sw=2.6)
        for y in (90, 100):
            d.circle(48, y, 1.8, fill=ac)
    elif top == "plaid":
        for x in (22, 36, 60, 74):
            d.line(x, 76, x, 112, stroke=c["ac"], sw=3, sop=0.55)
        for y in (84, 98):
            d.line(12, y, 84, y, stroke=c["ac"], sw=3, sop=0.55)
        d.path("M38 71 L48 82 L58 71 L54 70 L48 76 L42 70 Z", fill=light(tc, 0.3), stroke=OUT, sw=1.4)
        d.line(48, 82, 48, 112, stroke=OUT, sw=1.4)
    elif top == "jacket":
        d.path("M36 72 L48 90 L60 72", fill="none", stroke=OUT, sw=LW)
        d.line(48, 90, 48, 112, stroke=OUT, sw=1.6)
        d.rect(20, 100, 14, 4, 2, fill=ac)
        d.rect(62, 100, 14, 4, 2, fill=ac)
    elif top in ("suit", "vest", "cardigan"):
        shirt = "#ffffff" if top != "cardigan" else ac
        d.path("M34 71 L62 71 L56 112 L40 112 Z", fill=d.cel(shirt, 0.6, 0.12), stroke=OUT, sw=LW)
        d.path(neck, fill=d.cel(skin, 0.5, 0.3), stroke=OUT, sw=LW)
        d.path("M38 70 L48 80 L58 70 L48 74 Z", fill=shirt, stroke=OUT, sw=1.4)
        if top == "suit":
            d.path(geom.rounded([(46, 79), (50, 79), (52, 102), (48, 107), (44, 102)], 1.5), fill=d.cel(ac, 0.6),
                   stroke=OUT, sw=1.4)
            d.path("M46 78 L48 82 L50 78 Z", fill=ac, stroke=OUT, sw=1.2)
        if top == "vest":
            d.path("M44 78 L48 81 L52 78 L52 84 L48 81 L44 84 Z", fill="#ea4b3c", stroke=OUT, sw=1.2)
        lap = dark(tc, 0.1)
        for s in (-1, 1):
            d.path("M%s 71 L%s 112 L%s 112 L%s 96 Z" % (num(48 + s * 14), num(48 + s * 8), num(48 + s * 38),
                                                       num(48 + s * 36)), fill=d.cel(tc, 0.6, 0.2, angle=0),
                   stroke=OUT, sw=LW)
            if top == "suit":
                d.path("M%s 71 L%s 88 L%s 84 Z" % (num(48 + s * 14), num(48 + s * 10), num(48 + s * 20)), fill=lap,
                       stroke=OUT, sw=1.4)
        if top in ("cardigan", "vest"):
            for y in (92, 103):
                d.circle(48 - 9, y, 1.8, fill=light(tc, 0.4), stroke=OUT, sw=1)
    # hands resting forward on the table
    for s in (-1, 1):
        d.ellipse(48 + s * 28, 108, 9, 6.5, fill=d.cel(skin, 0.55, 0.22), stroke=OUT, sw=LW)
        d.path("M%s 105 L%s 109" % (num(48 + s * 28 - 3 * s), num(48 + s * 28 - 3 * s)), fill="none",
               stroke=dark(skin, 0.35), sw=1.2)


def face(d, c, blink, talk, mood=None, glance=-1):
    """mood None is the everyday smile; "impatient" glances sideways (glance -1 left, 1 right)
    with a flat mouth and a sweat drop; "angry" frowns under heavy brows with a flushed face."""
    skin = SKIN[c["skin"]]
    flushed = mix(skin, "#e8503a", 0.3) if mood == "angry" else skin
    for s in (-1, 1):
        d.ellipse(48 + s * 25, 44, 5, 6.5, fill=skin, stroke=OUT, sw=LW)
        d.ellipse(48 + s * 25, 44, 2, 3, fill=dark(skin, 0.25))
    d.path(geom.smooth(FACE), fill=d.ball(flushed, 0.16, 0.74, 0.42, 0.36), stroke=OUT, sw=LW)
    ex, ey = 10, 44
    if mood:
        mood_face(d, c, skin, mood, glance, ex, ey)
        return
    female = c.get("female")
    kid = c.get("kid")
    for s in (-1, 1):
        x = 48 + s * ex
        if blink:
            d.path("M%s %s Q%s %s %s %s" % (num(x - 4), num(ey), num(x), num(ey + 3.5), num(x + 4), num(ey)),
                   fill="none", stroke=OUT, sw=2)
        else:
            r = 4.2 if kid else 3.6
            d.ellipse(x, ey, r * 0.85, r * 1.15, fill=OUT)
            d.circle(x - 1, ey - 1.6, r * 0.36, fill="#ffffff")
        if female:
            d.path("M%s %s L%s %s" % (num(x + s * 3), num(ey - 2.6), num(x + s * 5.4), num(ey - 4.2)), fill="none",
                   stroke=OUT, sw=1.5)
        brow_y = ey - 8
        col = dark(c["hc"], 0.3) if c["hair"] not in ("bald", "scarf") else dark(skin, 0.45)
        d.path("M%s %s Q%s %s %s %s" % (num(x - 4), num(brow_y + 1), num(x), num(brow_y - 1.5), num(x + 4),
                                        num(brow_y + 0.5)), fill="none", stroke=col, sw=2 if not female else 1.6)
        d.ellipse(48 + s * 16, 52, 4.5, 2.6, fill="#ff7f8e", fop=0.45)
    d.path("M46 49 Q48 51 50 49", fill="none", stroke=dark(skin, 0.45), sw=1.6)
    m = c["mouth"]
    if talk or m == "grin":
        d.path("M41 55 Q48 55 55 55 Q54 62 48 62 Q42 62 41 55 Z", fill="#8a2a2a", stroke=OUT, sw=1.6)
        d.path("M44 59.5 Q48 57.5 52 59.5 Q50 61.6 48 61.6 Q46 61.6 44 59.5 Z", fill="#ff7f8e")
        d.path("M42.5 55.4 L53.5 55.4 L52.5 57 L43.5 57 Z", fill="#ffffff")
    else:
        d.path("M42 55 Q48 60.5 54 55", fill="none", stroke=OUT, sw=2)
    if "freckles" in c["extra"]:
        for s in (-1, 1):
            for dx, dy in ((-2, 0), (1.5, -1.5), (2, 2)):
                d.circle(48 + s * 16 + dx, 50 + dy, 0.9, fill=dark(skin, 0.4))
    if "wrinkles" in c["extra"]:
        for s in (-1, 1):
            d.path("M%s 42 Q%s 45 %s 48" % (num(48 + s * 17), num(48 + s * 19), num(48 + s * 17)), fill="none",
                   stroke=dark(skin, 0.3), sw=1.2)
    if c["lipstick"] if "lipstick" in c else False:
        pass


def mood_face(d, c, skin, mood, glance, ex, ey):
    female = c.get("female")
    col = dark(c["hc"], 0.3) if c["hair"] not in ("bald", "scarf") else dark(skin, 0.45)
    for s in (-1, 1):
        x = 48 + s * ex
        if mood == "impatient":
            # eyes turned to the clock, brows raised and flat
            d.ellipse(x, ey, 3.8, 4.0, fill="#ffffff", stroke=OUT, sw=1.4)
            d.circle(x + glance * 1.6, ey - 0.8, 2.2, fill=OUT)
            d.path("M%s %s L%s %s" % (num(x - 4.5), num(ey - 8.5), num(x + 4.5), num(ey - 8.5 - s * 0.8)), fill="none",
                   stroke=col, sw=2)
        else:
            # narrowed eyes under brows pulled down to the nose
            d.path("M%s %s Q%s %s %s %s Z" % (num(x - 4), num(ey - 0.5 - s * 0.0), num(x), num(ey + 4.2), num(x + 4),
                                              num(ey - 0.5)), fill=OUT)
            d.path("M%s %s L%s %s" % (num(x + s * 5), num(ey - 9.5), num(x - s * 4.5), num(ey - 4.5)), fill="none",
                   stroke=col, sw=2.8)
        if female:
            d.path("M%s %s L%s %s" % (num(x + s * 3.6), num(ey - 2.8), num(x + s * 5.8), num(ey - 4.4)), fill="none",
                   stroke=OUT, sw=1.5)
    d.path("M46 49 Q48 51 50 49", fill="none", stroke=dark(skin, 0.45), sw=1.6)
    if mood == "impatient":
        d.path("M42.5 57 Q48 55.2 53.5 56.2", fill="none", stroke=OUT, sw=2)
        # a drop of sweat at the temple away from the glance
        sx = 48 - glance * 20
        d.path("M%s 31 Q%s 36 %s 38 Q%s 40 %s 38 Q%s 36 %s 31 Z" % (
            num(sx), num(sx - 3), num(sx - 2.6), num(sx), num(sx + 2.6), num(sx + 3), num(sx)),
            fill="#bfe6ff", stroke=OUT, sw=1.3)
    else:
        for s in (-1, 1):
            d.ellipse(48 + s * 16, 52, 5, 2.8, fill="#e8392b", fop=0.45)
        d.path("M41.5 59.5 Q48 52.5 54.5 59.5", fill="none", stroke=OUT, sw=2.4)
    if "freckles" in c["extra"]:
        for s in (-1, 1):
            for dx, dy in ((-2, 0), (1.5, -1.5), (2, 2)):
                d.circle(48 + s * 16 + dx, 50 + dy, 0.9, fill=dark(skin, 0.4))


def extras_face(d, c):
    ex = c["extra"]
    hc = c["hc"]
    if "beard" in ex:
        d.path(geom.smooth([(24, 46), (30, 52), (40, 58), (48, 56), (56, 58), (66, 52), (72, 46), (72, 58), (62, 70),
                            (48, 76), (34, 70), (24, 58)]), fill=d.cel(hc, 0.6, 0.2), stroke=OUT, sw=LW)
        d.path("M42 56.5 Q48 61 54 56.5", fill="none", stroke="#ffd0c0", sw=2)
    if "stubble" in ex:
        for i in range(14):
            a = math.radians(20 + i * 10)
            d.circle(48 + 19 * math.cos(a), 48 + 15 * math.sin(a), 0.9, fill=dark(SKIN[c["skin"]], 0.45))
    if "moustache" in ex:
        col = "#f2f2f2" if c["hair"] == "bald" else "#e8e8e8"
        d.path("M48 52 Q40 49 36 54 Q38 58 44 56 Q47 55 48 54 Q49 55 52 56 Q58 58 60 54 Q56 49 48 52 Z",
               fill=d.cel(col, 0.6, 0.2), stroke=OUT, sw=1.6)
    if "glasses" in ex:
        for s in (-1, 1):
            d.rect(48 + s * 10 - 7, 39, 14, 10, 3, fill="#bfe6ff", fop=0.35, stroke=OUT, sw=2)
        d.line(45, 43, 51, 43, stroke=OUT, sw=2)
    if "round_glasses" in ex:
        for s in (-1, 1):
            d.circle(48 + s * 10, 44, 6.5, fill="#ffffff", fop=0.25, stroke="#8a5a2a", sw=2)
        d.path("M44.5 43 Q48 41 51.5 43", fill="none", stroke="#8a5a2a", sw=2)
    if "earrings" in ex:
        for s in (-1, 1):
            d.circle(48 + s * 25, 53, 2.4, fill="#58b4e8", stroke=OUT, sw=1.2)
    if "hoops" in ex:
        for s in (-1, 1):
            d.circle(48 + s * 25, 55, 4.2, fill="none", stroke=OUT, sw=3.4)
            d.circle(48 + s * 25, 55, 4.2, fill="none", stroke="#f4c430", sw=1.6)


def extras_head(d, c):
    ex = c["extra"]
    if "cap" in ex:
        col = c["cap"]
        d.path("M22 30 Q22 4 48 4 Q74 4 74 30 Z", fill=d.cel(col, 0.6, 0.22), stroke=OUT, sw=LW)
        d.path("M20 30 Q48 22 80 30 Q84 36 76 36 Q48 30 22 36 Q16 34 20 30 Z", fill=dark(col, 0.15), stroke=OUT, sw=LW)
        d.circle(48, 5, 3, fill=col, stroke=OUT, sw=1.4)
        d.path("M40 8 Q48 6 56 10", fill="none", stroke="#ffffff", sw=2, sop=0.5)
    if "beanie" in ex:
        col = c["beanie"]
        d.path("M22 32 Q20 6 48 4 Q76 6 74 32 Z", fill=d.cel(col, 0.6, 0.22), stroke=OUT, sw=LW)
        d.rect(20, 26, 56, 11, 5, fill=d.cel(dark(col, 0.1), 0.6, 0.2), stroke=OUT, sw=LW)
        for x in range(26, 72, 7):
            d.line(x, 28.5, x, 34.5, stroke=dark(col, 0.35), sw=1.4)
        d.circle(48, 3, 5, fill=d.ball("#ffffff", 0.15), stroke=OUT, sw=1.6)
    if "hat" in ex:
        col = c["hat"]
        d.ellipse(48, 24, 36, 7, fill=d.cel(col, 0.5, 0.25), stroke=OUT, sw=LW)
        d.path("M28 24 Q26 2 48 2 Q70 2 68 24 Q48 28 28 24 Z", fill=d.cel(col, 0.6, 0.2, angle=0), stroke=OUT, sw=LW)
        d.path("M28.5 18 Q48 22 67.5 18 L68 23 Q48 27 28 23 Z", fill="#2b1d18")
        d.path("M42 4 Q48 9 54 4", fill="none", stroke=dark(col, 0.3), sw=1.6)
    if "headphones" in ex:
        d.path("M26 76 Q48 96 70 76", fill="none", stroke=OUT, sw=5)
        d.path("M26 76 Q48 96 70 76", fill="none", stroke="#4a4a5a", sw=2.6)
        for s in (-1, 1):
            d.ellipse(48 + s * 22, 76, 7, 8, fill=d.cel("#ea4b3c", 0.6, 0.2), stroke=OUT, sw=LW)
    if "pearls" in ex:
        for i in range(9):
            a = math.radians(25 + i * 16.25)
            d.circle(48 + 14 * math.cos(a), 70 + 8 * math.sin(a), 2.1, fill="#fffaf0", stroke=OUT, sw=0.9)
    if "clip" in ex:
        d.path(geom.rounded([(60, 16), (70, 20), (68, 26), (58, 22)], 2), fill="#ffcd3c", stroke=OUT, sw=1.4)
    if "headband" in ex:
        d.path("M23 30 Q30 10 48 9 Q66 10 73 30", fill="none", stroke=OUT, sw=7)
        d.path("M23 30 Q30 10 48 9 Q66 10 73 30", fill="none", stroke=c["band"], sw=4)


def customer(idx):
    c = CUSTOMERS[idx]

    def make(d, frame, ctx):
        talk = frame == 1 and idx % 2 == 1
        blink = frame == 1 and idx % 2 == 0
        tilt = (2.5 if idx % 3 else -2.5) if frame == 1 else 0
        torso(d, c)
        with d.g("rotate(%s 48 70)" % num(tilt) if tilt else None):
            if c["hair"] not in ("scarf",):
                hair_back(d, c)
            else:
                hair_back(d, c)
            face(d, c, blink, talk)
            extras_face(d, c)
            hair_front(d, c)
            extras_head(d, c)
    return make


# The same customer in a mood, drawn by the game over the everyday picture at the same place:
# frames 0-1 impatient glancing left, 2-3 impatient glancing right, 4-5 angry; in each pair the
# second frame is the timeline's other moment (head tilted, fingers lifted from the table).
MOOD_FRAMES = [("impatient", -1), ("impatient", 1), ("angry", 0)]


def customer_mood(idx):
    c = CUSTOMERS[idx]

    def make(d, frame, ctx):
        mood, glance = MOOD_FRAMES[frame // 2]
        second = frame % 2 == 1
        tilt = (2.5 if idx % 3 else -2.5) if second else 0
        if mood == "angry":
            tilt = 0
        torso(d, c)
        if mood == "impatient":
            tapping_fingers(d, c, glance, second)
        with d.g("rotate(%s 48 70)" % num(tilt) if tilt else None):
            hair_back(d, c)
            face(d, c, False, False, mood, glance)
            extras_face(d, c)
            hair_front(d, c)
            extras_head(d, c)
        if mood == "angry" and second:
            # shoulders up, a huff
            for s in (-1, 1):
                d.path("M%s 66 Q%s 62 %s 58" % (num(48 + s * 30), num(48 + s * 34), num(48 + s * 31)), fill="none",
                       stroke=OUT, sw=1.8)
    return make


def tapping_fingers(d, c, glance, lifted):
    """The hand on the clock's side drums on the table."""
    skin = SKIN[c["skin"]]
    x = 48 + glance * 28
    if lifted:
        d.ellipse(x, 106, 9, 7, fill=d.cel(skin, 0.55, 0.22), stroke=OUT, sw=LW)
        for k in (-1, 0, 1):
            d.line(x + k * 7, 97 - abs(k), x + k * 9, 94 - abs(k), stroke=OUT, sw=1.6)
    for k in (-3, 0, 3):
        d.path("M%s 104 L%s 109" % (num(x + k), num(x + k)), fill="none", stroke=dark(skin, 0.35), sw=1.2)


# ---- the waitress --------------------------------------------------------------------------
# 3/4 view facing left; origin (100, 110) is her hip; the tray sits out at x 0..34, y ~66.

W_SKIN = SKIN[1]
W_HAIR = "#7a3a1e"
W_DRESS = "#e8483a"
W_APRON = "#ffffff"


def outlined_stroke(d, dd, col, width, outline_width):
    d.path(dd, fill="none", stroke=OUT, sw=outline_width)
    d.path(dd, fill="none", stroke=col, sw=width)


def limb(d, pts, col, width=6.0, lw=2.0):
    outlined_stroke(d, "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in pts), col, width, width + 2 * lw)


def shoe(d, x, y, col="#3b2a4a", facing=-1):
    d.path("M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % (
        num(x - facing * 5), num(y - 4), num(x), num(y - 6), num(x + facing * 8), num(y - 1), num(x + facing * 11),
        num(y + 3), num(x + facing * 9), num(y + 4), num(x - facing * 5), num(y + 4), num(x - facing * 7),
        num(y), num(x - facing * 5), num(y - 4)), fill=d.cel(col, 0.6, 0.25), stroke=OUT, sw=2)
    d.ellipse(x + facing * 4, y - 2.5, 2.5, 1, fill="#ffffff", fop=0.5)


def waitress(d, pose, phase=0, eyes_down=False, breathe=0):
    """Facing left, tray held out on her right hand. The tray never moves between frames: the game
    draws the carried dishes at fixed offsets from her origin."""
    walk = pose == "walk"
    by = ([0, -2, 0, -2][phase] if walk else 0) + breathe
    skin, skin_back = W_SKIN, dark(W_SKIN, 0.14)
    shadow(d, 101, 165, 30, 5, 0.3)
    # legs: hip, knee, ankle for the near (n) and far (f) leg
    if walk:
        legs = [  # (far, near)
            ([(106, 128), (112, 144), (116, 158)], [(96, 128), (88, 144), (82, 158)]),
            ([(106, 126), (106, 142), (110, 152)], [(96, 126), (96, 143), (96, 158)]),
            ([(106, 128), (98, 144), (90, 158)], [(96, 128), (104, 144), (110, 158)]),
            ([(106, 126), (106, 143), (106, 158)], [(96, 126), (94, 142), (98, 152)]),
        ][phase]
    else:
        legs = ([(105, 128), (106, 144), (106, 158)], [(95, 128), (94, 144), (93, 158)])
    for k, leg in enumerate(legs):
        leg = [(x, y + (by if i == 0 else by * 0.5)) for i, (x, y) in enumerate(leg)]
        limb(d, leg, skin_back if k == 0 else skin, 6.4)
        ax, ay = leg[-1]
        d.rect(ax - 4.2, ay - 7, 8.4, 7, 3, fill="#ffffff", stroke=OUT, sw=1.6)
        shoe(d, ax, ay + 2, "#4a2a3a" if k == 0 else "#5b3448")
    with d.g("translate(0 %s)" % num(by) if by else None):
        # far arm, swinging opposite the near leg
        sw_ = [-8, 0, 8, 0][phase] if walk else 0
        limb(d, [(110, 76), (114 - sw_ * 0.2, 92), (114 - sw_, 104)], skin_back, 6)
        d.circle(114 - sw_, 106, 4.4, fill=skin_back, stroke=OUT, sw=2)
        d.path("M106 72 Q116 70 118 80 Q114 86 106 84 Z", fill=d.cel(dark(W_DRESS, 0.1), 0.6), stroke=OUT, sw=2)
        # hair behind the head
        d.path(geom.smooth([(96, 14), (118, 16), (128, 34), (127, 56), (118, 66), (104, 60), (92, 40)]),
               fill=d.cel(W_HAIR, 0.6, 0.25), stroke=OUT, sw=2.4)
        # skirt (puffy, with a frilled petticoat peeking)
        d.path("M80 130 Q100 137 124 130 L124 134 Q100 141 78 134 Z", fill="#ffffff", stroke=OUT, sw=1.8)
        d.path("M86 100 L116 100 Q124 114 128 130 Q102 138 74 130 Q78 114 86 100 Z",
               fill=d.cel(W_DRESS, 0.62, 0.25, angle=0), stroke=OUT, sw=2.4)
        for x in (90, 101, 112):
            d.path("M%d 106 Q%d 118 %d 131" % (x, x - 2, x - 4), fill="none", stroke=dark(W_DRESS, 0.25), sw=1.5)
        # bodice
        d.path("M86 72 Q100 65 114 72 L117 102 Q101 106 84 102 Z", fill=d.cel(W_DRESS, 0.6, 0.22, angle=0),
               stroke=OUT, sw=2.4)
        # apron: bib, waistband, skirt part with frill
        d.path("M84 101 L114 101 L118 128 Q99 133 80 128 Z", fill=d.cel(W_APRON, 0.65, 0.12, angle=0), stroke=OUT,
               sw=2.2)
        d.path("M80 127 Q84 131 88 128 Q92 132 96 129 Q100 132 104 129 Q108 132 112 128 Q116 131 118 127",
               fill="none", stroke="#f2b8c0", sw=2.2)
        d.rect(93, 108, 12, 8, 2.5, fill="#fde3e8", stroke=OUT, sw=1.4)
        d.path("M89 76 L93 99 L107 99 L111 76 Q100 81 89 76 Z", fill=d.cel(W_APRON, 0.6, 0.1), stroke=OUT, sw=2)
        d.path("M99 82 Q100 86 101 82", fill="none", stroke="#f2b8c0", sw=1.6)
        d.rect(82, 97, 38, 6, 3, fill="#ffffff", stroke=OUT, sw=2)
        # neck, collar, head
        d.path("M94 58 L104 58 L104 70 Q99 74 94 70 Z", fill=d.cel(skin, 0.5, 0.3), stroke=OUT, sw=2)
        d.path("M88 71 Q99 80 110 71 L106 68 L99 74 L92 68 Z", fill="#ffffff", stroke=OUT, sw=1.6)
        d.ellipse(113, 39, 4.6, 6, fill=skin, stroke=OUT, sw=2)
        d.ellipse(113, 39, 1.8, 3, fill=dark(skin, 0.25))
        d.path(geom.smooth([(97, 13), (111, 16), (118, 27), (118, 42), (112, 54), (102, 61), (90, 62), (80, 57),
                            (75, 45), (76, 29), (83, 18)]), fill=d.ball(skin, 0.16, 0.74, 0.35, 0.36), stroke=OUT,
               sw=2.4)
        # face, turned to the left
        for x, side in ((84, -1), (99, 1)):
            y = 40
            if eyes_down:
                d.path("M%s %s Q%s %s %s %s" % (num(x - 4.2), num(y + 1), num(x), num(y + 4.5), num(x + 4.2), num(y + 1)),
                       fill="none", stroke=OUT, sw=2.4)
                d.path("M%s %s L%s %s" % (num(x + side * 4), num(y + 1.5), num(x + side * 6.5), num(y + 3)),
                       fill="none", stroke=OUT, sw=1.6)
            else:
                d.ellipse(x, y, 3.4, 4.6, fill=OUT)
                d.circle(x - 1.2, y - 1.8, 1.4, fill="#ffffff")
                d.path("M%s %s L%s %s" % (num(x + side * 3), num(y - 3.4), num(x + side * 5.6), num(y - 5.6)),
                       fill="none", stroke=OUT, sw=1.6)
            by2 = y - 8 + (1.5 if eyes_down else 0)
            d.path("M%s %s Q%s %s %s %s" % (num(x - 4), num(by2 + 0.5), num(x), num(by2 - 1.8), num(x + 4),
                                            num(by2)), fill="none", stroke=dark(W_HAIR, 0.3), sw=1.6)
        d.ellipse(80, 49, 4, 2.4, fill="#ff7f8e", fop=0.5)
        d.ellipse(104, 49, 4.5, 2.6, fill="#ff7f8e", fop=0.5)
        d.path("M75.5 44 Q73 47.5 76.5 48.5", fill="none", stroke=dark(skin, 0.4), sw=1.6)
        if eyes_down:
            d.path("M85 53 Q89.5 55.5 94 53", fill="none", stroke=OUT, sw=2)
        else:
            d.path("M84 52.5 Q89 58 94.5 52.5", fill="none", stroke=OUT, sw=2)
        # fringe, bun and bow
        d.path(geom.smooth([(75, 40), (75, 24), (85, 12), (99, 8), (113, 12), (121, 25), (120, 44), (116, 32),
                            (107, 23), (96, 27), (86, 22), (79, 31)]), fill=d.cel(W_HAIR, 0.55, 0.25), stroke=OUT,
               sw=2.4)
        d.circle(117, 13, 10, fill=d.ball(W_HAIR, 0.25), stroke=OUT, sw=2.4)
        d.path("M87 14 Q97 9 107 12", fill="none", stroke=light(W_HAIR, 0.35), sw=2.4)
        bow(d, 110, 21, "#f36b8a", 0.85)
    # near arm, bent, holding the tray: the hand and tray stay put whatever the body does
    sh = (90, 76 + by)
    limb(d, [sh, (70, 88), (40, 77)], skin, 6.2)
    d.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % (num(84), num(72 + by), num(78), num(76 + by), num(81),
                                                  num(85 + by), num(90), num(88 + by), num(94), num(80 + by)),
           fill=d.cel(W_DRESS, 0.6, 0.2), stroke=OUT, sw=2)
    d.ellipse(17.5, 74.5, 18.5, 5.5, fill="#8c97a3", stroke=OUT, sw=2)
    d.ellipse(17.5, 72, 17.5, 5, fill=d.cel("#e3e9ee", 0.6, 0.12), stroke=OUT, sw=2)
    d.ellipse(10, 70.8, 6, 1.4, fill="#ffffff", fop=0.7)
    d.path("M30 78 Q34 73 40 74 Q44 77 42 81 Q36 83 30 80 Z", fill=skin, stroke=OUT, sw=2)


def camarera_parada(d, frame, ctx):
    waitress(d, "stand", breathe=[0, 1][frame])


def camarera_izquierda(d, frame, ctx):
    waitress(d, "walk", frame)


def camarera_ojos(d, frame, ctx):
    waitress(d, "walk", frame, eyes_down=True)


def final_chica(d, frame, ctx):
    # jumping for joy, arms up, seen from the front; origin (60, 160) near her feet
    t = frame / 8.0
    h = 18 * math.sin(math.pi * t)
    squash = 0.93 if frame == 0 else 1.0  # landing
    shadow(d, 60, 162, 24 - h * 0.3, 5, 0.3)
    k = 0.84
    with d.g("translate(60 160) scale(%s %s) translate(-60 %s)" % (num(k), num(k * squash), num(-160 - h / k))):
        arm = 8 + 6 * math.sin(math.pi * t)
        for s in (-1, 1):
            outlined_stroke(d, "M%s 84 Q%s 60 %s %s" % (num(60 + s * 14), num(60 + s * 30),
                                                        num(60 + s * (30 + arm * 0.3)), num(40 - arm)), W_SKIN, 5.6, 9)
            d.circle(60 + s * (30 + arm * 0.3), 38 - arm, 5, fill=W_SKIN, stroke=OUT, sw=2)
        kick = 6 * math.sin(math.pi * t)
        for s in (-1, 1):
            outlined_stroke(d, "M%s 124 L%s %s" % (num(60 + s * 7), num(60 + s * (8 + kick)), num(150 - kick * 0.8)),
                            W_SKIN, 5.4, 9)
            fx, fy = 60 + s * (8 + kick), 152 - kick * 0.8
            d.ellipse(fx + s * 2, fy + 2, 7, 4.5, fill=d.cel("#3b2a4a", 0.6, 0.2), stroke=OUT, sw=2)
        d.path(geom.smooth([(60, 12), (84, 18), (92, 40), (90, 66), (80, 76), (60, 70), (40, 76), (30, 66), (28, 40),
                            (36, 18)]), fill=d.cel(W_HAIR, 0.6, 0.25), stroke=OUT, sw=2.4)
        d.path("M40 96 L80 96 L92 128 Q60 136 28 128 Z", fill=d.cel(W_DRESS, 0.6, 0.25, angle=0), stroke=OUT, sw=2.4)
        d.path("M44 78 Q60 72 76 78 L80 100 L40 100 Z", fill=d.cel(W_DRESS, 0.6, 0.22, angle=0), stroke=OUT, sw=2.4)
        d.path("M46 96 L74 96 L78 124 Q60 128 42 124 Z", fill=d.cel(W_APRON, 0.6, 0.12), stroke=OUT, sw=2.2)
        d.rect(42, 94, 36, 6, 3, fill="#ffffff", stroke=OUT, sw=2)
        d.path("M48 80 L52 96 L68 96 L72 80 Q60 86 48 80 Z", fill=W_APRON, stroke=OUT, sw=2)
        d.path("M54 66 L66 66 L66 78 Q60 82 54 78 Z", fill=d.cel(W_SKIN, 0.5, 0.3), stroke=OUT, sw=2)
        d.path("M50 78 Q60 86 70 78 L66 76 Q60 80 54 76 Z", fill="#ffffff", stroke=OUT, sw=1.6)
        for s in (-1, 1):
            d.ellipse(60 + s * 24, 46, 4.5, 6, fill=W_SKIN, stroke=OUT, sw=2)
        d.path(geom.smooth([(60, 20), (75, 23), (83, 34), (84, 48), (78, 60), (68, 67), (60, 68), (52, 67), (42, 60),
                            (36, 48), (37, 34), (45, 23)]), fill=d.ball(W_SKIN, 0.16, 0.74, 0.42, 0.36), stroke=OUT,
               sw=2.4)
        for s in (-1, 1):
            x = 60 + s * 10
            d.path("M%s 46 Q%s 41 %s 46" % (num(x - 4.5), num(x), num(x + 4.5)), fill="none", stroke=OUT, sw=2.4)
            d.ellipse(60 + s * 16, 54, 4.5, 2.6, fill="#ff7f8e", fop=0.55)
        d.path("M52 56 Q60 56 68 56 Q67 65 60 65 Q53 65 52 56 Z", fill="#8a2a2a", stroke=OUT, sw=1.8)
        d.path("M55 61.5 Q60 59.5 65 61.5 Q62 64.5 60 64.5 Q58 64.5 55 61.5 Z", fill="#ff7f8e")
        d.path(geom.smooth([(36, 46), (36, 30), (46, 18), (60, 15), (74, 18), (84, 30), (84, 46), (78, 34), (68, 28),
                            (60, 33), (52, 28), (42, 34)]), fill=d.cel(W_HAIR, 0.55, 0.25), stroke=OUT, sw=2.4)
        d.circle(60, 12, 10, fill=d.ball(W_HAIR, 0.25), stroke=OUT, sw=2.4)
        for k in (-1, 1):
            d.path(geom.rounded([(60, 22), (60 + k * 9, 16), (60 + k * 9, 28)], 2), fill="#ffffff", stroke=OUT, sw=1.6)
        d.circle(60, 22, 2.6, fill="#ffffff", stroke=OUT, sw=1.4)
        d.path("M48 20 Q58 15 68 18", fill="none", stroke=light(W_HAIR, 0.35), sw=2.4)


SPRITES = {"camarera_parada": camarera_parada, "camarera_izquierda": camarera_izquierda,
           "camarera_izquierda_ojos_abajo": camarera_ojos, "final_chica_saltando": final_chica}
for _i in range(16):
    SPRITES["personaje%d" % _i] = customer(_i)
    SPRITES["personaje%d_animo" % _i] = customer_mood(_i)
