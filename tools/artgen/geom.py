"""Path shapes shared by every sprite: smooth blobs, rounded polygons, stars."""

import math

from svg import num


def P(x, y):
    return "%s %s" % (num(x), num(y))


def smooth(points, closed=True, t=1.0):
    """Catmull-Rom through the points, written as cubic Beziers (organic cartoon outlines)."""
    n = len(points)
    if n < 3:
        return "M" + " L".join(P(*p) for p in points)
    out = ["M" + P(*points[0])]
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if (closed or i > 0) else points[i]
        p1 = points[i % n]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if (closed or i + 2 < n) else points[(i + 1) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) * t / 6, p1[1] + (p2[1] - p0[1]) * t / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) * t / 6, p2[1] - (p3[1] - p1[1]) * t / 6)
        out.append("C" + P(*c1) + " " + P(*c2) + " " + P(*p2))
    if closed:
        out.append("Z")
    return " ".join(out)


def rounded(points, r, closed=True):
    """Polygon whose corners are rounded with radius-ish r (quadratic corners)."""
    n = len(points)
    out = []
    segs = range(n) if closed else range(1, n - 1)
    if not closed:
        out.append("M" + P(*points[0]))
    for i in segs:
        p0, p1, p2 = points[i - 1], points[i], points[(i + 1) % n]
        d1 = math.hypot(p1[0] - p0[0], p1[1] - p0[1]) or 1
        d2 = math.hypot(p2[0] - p1[0], p2[1] - p1[1]) or 1
        rr1, rr2 = min(r, d1 / 2), min(r, d2 / 2)
        a = (p1[0] + (p0[0] - p1[0]) * rr1 / d1, p1[1] + (p0[1] - p1[1]) * rr1 / d1)
        b = (p1[0] + (p2[0] - p1[0]) * rr2 / d2, p1[1] + (p2[1] - p1[1]) * rr2 / d2)
        out.append(("M" if not out else "L") + P(*a))
        out.append("Q" + P(*p1) + " " + P(*b))
    if closed:
        out.append("Z")
    else:
        out.append("L" + P(*points[-1]))
    return " ".join(out)


def rrect(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return ("M%s H%s A%s %s 0 0 1 %s V%s A%s %s 0 0 1 %s H%s A%s %s 0 0 1 %s V%s A%s %s 0 0 1 %s Z"
            % (P(x + r, y), num(x + w - r), num(r), num(r), P(x + w, y + r), num(y + h - r),
               num(r), num(r), P(x + w - r, y + h), num(x + r), num(r), num(r), P(x, y + h - r),
               num(y + r), num(r), num(r), P(x + r, y)))


def star(cx, cy, r1, r2, n, rot=-90):
    out = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180 / n)
        r = r1 if i % 2 == 0 else r2
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def ring(cx, cy, rx, ry, n, rot=0, jitter=None):
    out = []
    for i in range(n):
        a = math.radians(rot + i * 360 / n)
        k = jitter[i % len(jitter)] if jitter else 1
        out.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return out


def mirror(points, cx):
    """Right half given top to bottom -> whole closed outline symmetric about x = cx."""
    left = [(2 * cx - x, y) for x, y in reversed(points)]
    return list(points) + left


def arc_pts(cx, cy, rx, ry, a0, a1, n=12):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def scallop(x0, x1, y, r, down=True):
    """A scalloped edge from x0 to x1 (bumps of radius r), as path continuing from (x0, y)."""
    n = max(1, int(round((x1 - x0) / (2 * r))))
    w = (x1 - x0) / n
    out = []
    for i in range(n):
        out.append("A%s %s 0 0 %d %s" % (num(w / 2), num(r), 0 if down else 1, P(x0 + w * (i + 1), y)))
    return " ".join(out)
