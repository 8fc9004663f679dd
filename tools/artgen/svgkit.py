"""Small SVG writing helpers shared by the art generators.

Everything here stays inside what the build's rasteriser draws: paths, rects, circles, ellipses,
polygons, linear and radial gradients, fills and strokes. No text, filters, masks or CSS.
"""
import json
import math
import os
import random

OUTLINE = "#1b1a22"   # the dark outline of every drawn thing
OUT_W = 4             # outline width at the 750 x 1560 reference screen


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip("_").replace("_", "-"), fmt(v)))
    return " ".join(out)


class Svg:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._ids = 0

    def add(self, text):
        self.body.append(text)
        return self

    def uid(self, prefix):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.uid("g")
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (fmt(o), c, "" if a is None else ' stop-opacity="%s"' % fmt(a))
                    for o, c, a in [(st + (None,))[:3] for st in stops])
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), s))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5):
        gid = self.uid("r")
        s = "".join('<stop offset="%s" stop-color="%s"%s/>' % (fmt(o), c, "" if a is None else ' stop-opacity="%s"' % fmt(a))
                    for o, c, a in [(st + (None,))[:3] for st in stops])
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s">%s</radialGradient>'
                         % (gid, fmt(cx), fmt(cy), fmt(r), s))
        return "url(#%s)" % gid

    def rect(self, x, y, w, h, rx=0, **kw):
        return self.add("<rect %s/>" % attrs(x=x, y=y, width=w, height=h, rx=rx or None, **kw))

    def circle(self, cx, cy, r, **kw):
        return self.add("<circle %s/>" % attrs(cx=cx, cy=cy, r=r, **kw))

    def ellipse(self, cx, cy, rx, ry, **kw):
        return self.add("<ellipse %s/>" % attrs(cx=cx, cy=cy, rx=rx, ry=ry, **kw))

    def path(self, d, **kw):
        return self.add("<path %s/>" % attrs(d=d, **kw))

    def polygon(self, pts, **kw):
        return self.add("<polygon %s/>" % attrs(points=" ".join("%s,%s" % (fmt(float(x)), fmt(float(y))) for x, y in pts), **kw))

    def text(self):
        head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n' % (self.w, self.h, self.w, self.h)
        defs = "<defs>\n" + "\n".join(self.defs) + "\n</defs>\n" if self.defs else ""
        return head + defs + "\n".join(self.body) + "\n</svg>\n"


def blob(cx, cy, r, rng, n=9, wobble=0.25, sx=1.0, sy=1.0):
    """A closed rounded random shape (smooth quadratic path through points around a centre)."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (1 + rng.uniform(-wobble, wobble))
        pts.append((cx + math.cos(a) * rr * sx, cy + math.sin(a) * rr * sy))
    return smooth_closed(pts)


def smooth_closed(pts):
    n = len(pts)
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    d = "M%s %s" % (fmt(float(mids[-1][0])), fmt(float(mids[-1][1])))
    for i in range(n):
        d += " Q%s %s %s %s" % (fmt(float(pts[i][0])), fmt(float(pts[i][1])), fmt(float(mids[i][0])), fmt(float(mids[i][1])))
    return d + " Z"


def poly_d(pts, close=True):
    d = "M" + " L".join("%s %s" % (fmt(float(x)), fmt(float(y))) for x, y in pts)
    return d + (" Z" if close else "")


def star(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + 180.0 * i / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def write(path, svg):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = svg.text() if isinstance(svg, Svg) else svg
    old = None
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            old = f.read()
    if old != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def write_json(path, obj):
    """Writes obj as indented JSON, leaving the file untouched when its text is the same."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(obj, indent=2) + "\n"
    if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def mix(c1, c2, t):
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def shade(c, t):
    """Darker (t < 0, towards the outline colour) or lighter (t > 0, towards white)."""
    return mix(c, "#000000", -t) if t < 0 else mix(c, "#ffffff", t)


def seeded(name):
    return random.Random(sum((i + 1) * ord(ch) for i, ch in enumerate(name)))
