"""The battle's entities: sprites (atlases BattleUnits, BattleMonsters, BattleEffects) and skeletons.

Seen from above. A unit or monster at rotation 0 faces down the screen for the train (the route turns
(0, -1) onto its heading) and up for monsters (their head point lies above the tail point); shots point
up their local y axis, from "start_point" to "end_point". 100 sprite pixels make one world unit.
Clip lengths and event times come from content/gameplay/rhythm.py.
"""
import math
import os
import re
import sys

import icons
import weapons
from svgkit import OUTLINE, Svg, shade, star, write, write_json

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "content", "gameplay"))
import rhythm  # noqa: E402

PPU = 100
OUT = 7  # outline width in sprite pixels: about 4 screen pixels at the battle's zoom
BRASS, RUST, IRON = weapons.BRASS, weapons.RUST, weapons.IRON
STEEL = "#8a909c"  # gun barrels: lighter than the dark iron, so they read against the carriage


def glow(s, cx, cy, r, stops):
    """A soft disc from layered circles, outermost first: stops are (radius share, colour, opacity).
    Solid layers, because the build's rasteriser draws gradient stop opacities flat."""
    for share, col, alpha in stops:
        s.circle(cx, cy, r * share, fill=col, fill_opacity=alpha)


def P(s, kind, *a, col, w=OUT, **kw):
    getattr(s, kind)(*a, fill=col, stroke=OUTLINE, stroke_width=w, stroke_linejoin="round", **kw)


# ---------------------------------------------------------------- the train
def carriage_body(head):
    s = Svg(110, 150)
    for x in (8, 82):          # bogies: dark iron wheels on both sides
        for y in (22, 108):
            P(s, "rect", x, y, 20, 22, 6, col="#2c2f36", w=5)
    if head:                   # the cowcatcher at the front (the bottom)
        s.polygon([(22, 124), (88, 124), (55, 147)], fill=shade(IRON, 0.1), stroke=OUTLINE, stroke_width=OUT,
                  stroke_linejoin="round")
    P(s, "rect", 18, 8, 74, 122, 16, col=RUST)
    s.rect(26, 14, 58, 16, rx=7, fill=shade(RUST, 0.25))
    P(s, "rect", 30, 34, 50, 74, 10, col=BRASS if head else shade(RUST, -0.25), w=5)
    s.rect(35, 38, 40, 10, rx=5, fill=shade(BRASS if head else RUST, 0.3))
    for y in (40, 100):
        s.circle(24, y, 3.5, fill=shade(BRASS, 0.2))
        s.circle(86, y, 3.5, fill=shade(BRASS, 0.2))
    P(s, "rect", 46, 0 if not head else 2, 18, 12, 4, col=IRON, w=4)   # coupler behind
    if not head:
        P(s, "rect", 46, 128, 18, 12, 4, col=IRON, w=4)                # coupler in front
    return s


def drill(phase):
    s = Svg(70, 70)
    pts = [(8, 6), (62, 6), (35, 66)]
    P(s, "polygon", pts, col="#9aa3ad")
    for i in range(3):  # spiral grooves, shifted by the phase
        y = 14 + i * 16 + phase * 8
        half = 27 * (1 - (y - 6) / 60.0)
        s.path("M%.1f %.1f L%.1f %.1f" % (35 - half, y, 35 + half, y + 8), stroke=OUTLINE, stroke_width=4,
               stroke_linecap="round")
    s.rect(12, 8, 46, 6, rx=3, fill="#d8dee6")
    return s


def bar_back():
    s = Svg(104, 20)
    s.rect(2, 2, 100, 16, rx=8, fill="#1b1a22", fill_opacity=0.75)
    return s


# ---------------------------------------------------------------- weapons, top-down
# family: housing shape, housing colour, barrel (width, length), barrels, tip decoration
TURRETS = {
    100: ("round", BRASS, (12, 66), 2, "brake"),
    101: ("round", RUST, (28, 52), 1, "bore"),
    102: ("square", "#6b5a3a", (40, 30), 1, "chute"),
    103: ("hex", "#5aa6c8", (18, 60), 1, "coils"),
    104: ("hex", "#7a52c0", (16, 58), 1, "fork"),
    105: ("square", "#8a4a34", (22, 34), 2, "tubes"),
    106: ("round", "#7a52c0", (30, 30), 1, "bore"),
    107: ("square", "#5a5f6b", (26, 62), 1, "lens"),
    108: ("round", "#7d8390", (12, 70), 1, "lens"),
    109: ("round", "#5aa6c8", (30, 30), 1, "bore"),
    110: ("square", "#4f6fa8", (44, 20), 1, "pad"),
}
TURRET_R = 30  # housing radius in pixels


def barrel_length(family):
    return TURRETS[family][2][1]


def turret_base():
    s = Svg(76, 76)
    P(s, "circle", 38, 38, 32, col="#3a3d45")
    s.circle(38, 38, 25, fill="none", stroke=BRASS, stroke_width=4)
    for a in range(0, 360, 45):
        r = math.radians(a)
        s.circle(38 + math.cos(r) * 28.5, 38 + math.sin(r) * 28.5, 2.5, fill=shade(BRASS, 0.2))
    return s


def barrel(family):
    """The gun pointing down: the sprite's top edge sits at the turret's centre."""
    _, col, (bw, bl), count, tip = TURRETS[family]
    accent = weapons.ACCENT[family]
    width = max(bw * count + 14 * (count - 1), bw) + 20
    s = Svg(int(width), bl + 16)
    cx = width / 2.0
    offsets = [0] if count == 1 else [-(bw / 2 + 7), bw / 2 + 7]
    for off in offsets:
        x = cx + off - bw / 2
        P(s, "rect", x, 4, bw, bl, min(6, bw / 3), col=STEEL)
        s.rect(x + 3, 6, bw * 0.35, bl - 6, rx=2, fill=shade(STEEL, 0.35))
        s.rect(x, bl * 0.55, bw, 5, fill=accent, stroke=OUTLINE, stroke_width=2.5)
        if tip == "brake":
            P(s, "rect", x - 3, bl - 8, bw + 6, 12, 3, col=shade(IRON, -0.2), w=4)
        elif tip == "bore":
            P(s, "rect", x - 4, bl - 10, bw + 8, 14, 5, col=shade(col, -0.1), w=5)
        elif tip == "coils":
            for i in range(3):
                s.rect(x - 3, 14 + i * 12, bw + 6, 6, rx=3, fill=accent, stroke=OUTLINE, stroke_width=3)
        elif tip == "fork":
            for side in (-1, 1):
                s.rect(x + bw / 2 + side * bw * 0.35 - 3, bl - 6, 6, 14, rx=3, fill=accent, stroke=OUTLINE,
                       stroke_width=3)
        elif tip == "lens":
            P(s, "ellipse", x + bw / 2, bl + 2, bw / 2 + 3, 7, col=accent, w=4)
        elif tip == "tubes":
            s.circle(x + bw / 2, bl - 4, bw / 2 - 4, fill="#1b1a22")
        elif tip == "chute":
            s.rect(x + 6, bl - 8, bw - 12, 8, rx=3, fill="#1b1a22")
    return s


def housing(family):
    shape, col, _, _, tip = TURRETS[family]
    accent = weapons.ACCENT[family]
    s = Svg(76, 76)
    c, r = 38, TURRET_R
    if shape == "round":
        P(s, "circle", c, c, r, col=col)
        s.ellipse(c - 6, c - 10, r * 0.55, r * 0.3, fill=shade(col, 0.3))
    elif shape == "square":
        P(s, "rect", c - r, c - r, 2 * r, 2 * r, 12, col=col)
        s.rect(c - r + 6, c - r + 5, 2 * r - 12, 10, rx=5, fill=shade(col, 0.3))
    else:
        pts = [(c + math.cos(math.radians(30 + 60 * i)) * r, c + math.sin(math.radians(30 + 60 * i)) * r) for i in range(6)]
        P(s, "polygon", pts, col=col)
        s.ellipse(c, c - 12, r * 0.5, r * 0.22, fill=shade(col, 0.3))
    if tip == "pad":  # the drone waits on its pad
        s.polygon(star(c, c, r * 0.85, r * 0.25, 3, 90), fill="#c9d3de", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    P(s, "circle", c, c, 8, col=accent, w=4)
    return s


def flash(family):
    accent = weapons.ACCENT[family]
    s = Svg(60, 60)
    s.polygon(star(30, 30, 28, 11, 6, 90), fill=accent, stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    s.polygon(star(30, 30, 15, 6, 6, 60), fill="#fff6d0")
    return s


# ---------------------------------------------------------------- monsters
def thicken(svg, factor):
    svg.body = [re.sub(r'stroke-width="([0-9.]+)"', lambda m: 'stroke-width="%s"' % ("%.1f" % (float(m.group(1)) * factor)),
                       b) for b in svg.body]
    return svg


def monster_body(row, index):
    """The monster's battle body: its card drawing without the ground shadow, outlined for the field."""
    s = icons.monster_icon(row, index)
    s.body = [b for b in s.body if 'fill-opacity="0.3"' not in b and "url(#r" not in b]
    thicken(s, 1.8)
    if monster_tier(row) == 3:  # a boss burns with a ring of embers behind it
        aura = Svg(s.w, s.h)
        cx, cy = s.w / 2.0, s.h / 2.0 + 4
        glow(aura, cx, cy, 62, [(1, "#ff6a3a", 0.22), (0.88, "#ff8a3a", 0.3)])
        for i in range(10):
            a = math.radians(i * 36 + 8)
            aura.circle(cx + math.cos(a) * 56, cy + math.sin(a) * 56, 5, fill="#ffb040", fill_opacity=0.8)
        s.body = aura.body + s.body
    return s


def feet(shape, phase):
    s = Svg(128, 128)
    for side in (-1, 1):   # four small feet peeking out under the body, stepping in turn
        for j, y in enumerate((46, 82)):
            dy = (6 if (j + (side > 0)) % 2 == phase else -6)
            P(s, "ellipse", 64 + side * 34, y + dy, 10, 8, col="#2c2a30", w=4)
    return s


def spit(col):
    s = Svg(40, 40)
    P(s, "circle", 20, 20, 14, col=col, w=5)
    s.circle(15, 15, 5, fill="#ffffff", fill_opacity=0.7)
    return s


def monster_tier(row):
    return int(row.get("Type") or 1)


def monster_size(tier):
    return {1: 0.8, 2: 1.1, 3: 1.8}[tier]


def monster_radius(tier):
    """The circle collider's radius: the drawn body's, without the legs and horns that stick out."""
    return {1: 0.22, 2: 0.34, 3: 0.62}[tier]


# ---------------------------------------------------------------- effects
def tracer(col, w=16, h=44):
    s = Svg(w + 12, h + 12)
    P(s, "rect", 6, 6, w, h, w / 2, col=col, w=4)
    s.rect(6 + w * 0.3, 10, w * 0.4, h * 0.55, rx=w * 0.2, fill="#ffffff", fill_opacity=0.8)
    return s


def orb(col, r=18, core="#ffffff"):
    s = Svg(2 * r + 12, 2 * r + 12)
    c = r + 6
    glow(s, c, c, r + 5, [(1, col, 0.25), (0.8, col, 0.35)])
    P(s, "circle", c, c, r * 0.75, col=col, w=4)
    s.circle(c - r * 0.2, c - r * 0.2, r * 0.3, fill=core, fill_opacity=0.85)
    return s


def shell(col, hot):
    s = Svg(40, 56)
    glow(s, 20, 42, 14, [(1, hot, 0.3), (0.7, hot, 0.5)])
    P(s, "path", "M8 46 L8 20 Q20 0 32 20 L32 46 Z", col=col, w=5)
    s.rect(8, 38, 24, 6, fill=shade(col, -0.3))
    return s


def drum():
    s = Svg(64, 64)
    P(s, "circle", 32, 32, 26, col="#3d5a3a")
    s.circle(32, 32, 17, fill="none", stroke=shade("#3d5a3a", 0.3), stroke_width=4)
    s.circle(32, 32, 6, fill="#1b1a22")
    s.path("M14 40 Q22 50 34 48", stroke="#e05a28", stroke_width=4, fill="none", stroke_linecap="round")
    return s


def shard(col, w=18, h=40):
    s = Svg(w + 12, h + 12)
    P(s, "polygon", [(6 + w / 2, 6), (6 + w, 6 + h * 0.6), (6 + w / 2, 6 + h), (6, 6 + h * 0.6)], col=col, w=4)
    s.polygon([(6 + w / 2, 10), (6 + w * 0.72, 6 + h * 0.55), (6 + w / 2, 6 + h * 0.7)], fill="#ffffff", fill_opacity=0.75)
    return s


def rocket():
    s = Svg(36, 70)
    glow(s, 18, 62, 9, [(1, "#ff7a30", 0.5), (0.6, "#ffe070", 0.9)])
    P(s, "path", "M10 58 L10 22 Q18 2 26 22 L26 58 Z", col="#c9d3de", w=5)
    s.path("M10 18 Q18 2 26 18 Z", fill="#d9603a")
    for side in (-1, 1):
        s.polygon([(18 + side * 8, 44), (18 + side * 16, 60), (18 + side * 8, 58)], fill="#d9603a", stroke=OUTLINE,
                  stroke_width=3, stroke_linejoin="round")
    return s


def grenade(col, mark):
    s = Svg(48, 48)
    P(s, "circle", 24, 24, 18, col=col)
    s.rect(18, 2, 12, 8, rx=2, fill=IRON, stroke=OUTLINE, stroke_width=3)
    if mark == "bolt":
        s.polygon([(27, 12), (17, 26), (24, 26), (20, 36), (31, 22), (24, 22)], fill="#f2d33a", stroke=OUTLINE, stroke_width=2)
    else:
        for a in (0, 60, 120):
            r = math.radians(a)
            s.path("M%.1f %.1f L%.1f %.1f" % (24 - math.cos(r) * 10, 25 - math.sin(r) * 10, 24 + math.cos(r) * 10,
                                               25 + math.sin(r) * 10), stroke="#ffffff", stroke_width=3.5,
                   stroke_linecap="round")
    return s


def beam(col, core, w):
    """A beam segment one unit long (100 px), stretched along its length by the shot's scale."""
    s = Svg(w + 16, 100)
    s.rect(2, 0, w + 12, 100, rx=(w + 12) / 2, fill=col, fill_opacity=0.45)
    s.rect(8, 0, w, 100, rx=w / 2, fill=col)
    s.rect(8 + w * 0.3, 0, w * 0.4, 100, rx=w * 0.2, fill=core)
    return s


def long_beam(col, core, w, h=300):
    """A beam of fixed reach drawn from its muzzle (bottom) to its tip (top): a wide soft glow, an
    even body with a hot core that narrows only near the tip, and a flare at the muzzle; the
    skeleton's slot stretches it to the beam's length."""
    pad = w // 2 + 4
    W = w + 2 * pad
    cx = W / 2.0
    s = Svg(W, h)
    s.rect(2, 4, W - 4, h - 6, rx=(W - 4) / 2, fill=col, fill_opacity=0.22)
    s.rect(pad - w * 0.25, 6, w * 1.5, h - 10, rx=w * 0.75, fill=col, fill_opacity=0.4)
    s.path("M%.1f %d L%.1f %d L%.1f %d L%.1f 8 L%.1f 8 L%.1f %d Z" % (
        cx - w / 2, h - 6, cx + w / 2, h - 6, cx + w / 2, int(h * 0.18), cx + w * 0.15, cx - w * 0.15, cx - w / 2,
        int(h * 0.18)), fill=col)
    s.path("M%.1f %d L%.1f %d L%.1f %d L%.1f 14 L%.1f 14 L%.1f %d Z" % (
        cx - w * 0.2, h - 6, cx + w * 0.2, h - 6, cx + w * 0.2, int(h * 0.2), cx + w * 0.05, cx - w * 0.05,
        cx - w * 0.2, int(h * 0.2)), fill=core)
    s.circle(cx, h - W / 2.0, W / 2.0 - 1, fill=col, fill_opacity=0.5)
    s.circle(cx, h - W / 2.0, W * 0.28, fill=core)
    return s


# The laser cannon's beams reach a fixed length from the muzzle at scale 1 (their buffs scale them
# evenly); the laser gun's beams are one unit long, stretched to their end point.
BEAM_LENGTHS = {"Bullet_107": 9.0, "Bullet_107_2": 9.0, "Bullet_107_1": 3.5}


def beam_length(name):
    return BEAM_LENGTHS.get(name, 1.0)


def swept_blades(s, cx, cy, count, r_in, r_out, sweep, width, metal):
    """count blades from r_in to r_out, each broad at its root and swept back to its tip."""
    for i in range(count):
        a = -90 + 360.0 * i / count
        pts = []
        for r, da in ((r_in, -width), (r_in + (r_out - r_in) * 0.55, -width * 0.35), (r_out, sweep),
                      (r_in + (r_out - r_in) * 0.45, width * 0.9), (r_in, width)):
            t = math.radians(a + da)
            pts.append((cx + math.cos(t) * r, cy + math.sin(t) * r))
        P(s, "polygon", pts, col=metal, w=4)
        # the cutting edge catches the light
        t0, t1 = math.radians(a - width * 0.35), math.radians(a + sweep)
        r0 = r_in + (r_out - r_in) * 0.55
        s.path("M%.1f %.1f L%.1f %.1f" % (cx + math.cos(t0) * r0, cy + math.sin(t0) * r0, cx + math.cos(t1) * (r_out - 3),
                                          cy + math.sin(t1) * (r_out - 3)),
               fill="none", stroke="#ffffff", stroke_width=2.5, stroke_opacity=0.8, stroke_linecap="round")


def blade(col, metal="#c9d3de"):
    """The drone: three broad swept blades round a hub, in a halo of its element."""
    s = Svg(90, 90)
    glow(s, 45, 45, 44, [(1, col, 0.3), (0.8, col, 0.35)])
    swept_blades(s, 45, 45, 3, 9, 41, 38, 34, metal)
    P(s, "circle", 45, 45, 13, col="#4f6fa8", w=4)
    s.circle(45, 45, 5, fill="#9fe0ff")
    return s


def sub_blade(metal):
    """The second blade: a ring of four long thin blades round the drone, open in the middle."""
    s = Svg(130, 130)
    s.circle(65, 65, 36, fill="none", stroke=OUTLINE, stroke_width=7)
    s.circle(65, 65, 36, fill="none", stroke=metal, stroke_width=3)
    swept_blades(s, 65, 65, 4, 34, 62, 36, 17, metal)
    return s


def knife():
    s = Svg(24, 56)
    P(s, "polygon", [(12, 4), (20, 30), (12, 52), (4, 30)], col="#dfe6ee", w=4)
    s.rect(10, 34, 4, 14, fill="#4f6fa8")
    return s


def blast(col, ring):
    """An explosion 2 units across (radius 1 at scale 1): a bright core in a dark smoke ring."""
    s = Svg(200, 200)
    glow(s, 100, 100, 96, [(1, ring, 0.35), (0.85, shade(col, -0.2), 0.75), (0.65, col, 0.95), (0.35, "#fff6c0", 1)])
    s.circle(100, 100, 88, fill="none", stroke=ring, stroke_width=12, stroke_opacity=0.7)
    for i in range(8):
        a = math.radians(i * 45 + 20)
        s.circle(100 + math.cos(a) * 80, 100 + math.sin(a) * 80, 14, fill=ring, fill_opacity=0.6)
    return s


def bolt_path(cx, cy, r0, r1, angle, zig):
    """A zigzag from radius r0 to r1 at angle (degrees): a spark's path out of a centre."""
    pts = []
    for i in range(5):
        t = i / 4.0
        rr = r0 + (r1 - r0) * t
        off = (zig if i % 2 else -zig) if 0 < i < 4 else 0
        a = math.radians(angle + off)
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    return "M" + " L".join("%.1f %.1f" % p for p in pts)


def electric_burst(col, core, rays, ring):
    """An electric burst 2 units across: a violet glow in a dark ring, zigzag sparks outwards and
    a bright yellow-white core."""
    s = Svg(200, 200)
    glow(s, 100, 100, 96, [(1, ring, 0.3), (0.8, shade(col, -0.25), 0.6), (0.55, col, 0.9), (0.25, "#fff6c0", 1)])
    s.circle(100, 100, 86, fill="none", stroke=ring, stroke_width=10, stroke_opacity=0.65)
    for i in range(rays):
        d = bolt_path(100, 100, 22, 92, i * 360.0 / rays + 10, 9)
        s.path(d, stroke=OUTLINE, stroke_width=11, fill="none", stroke_linejoin="round", stroke_linecap="round")
        s.path(d, stroke=core, stroke_width=5, fill="none", stroke_linejoin="round", stroke_linecap="round")
    return s


def field(col, edge, pattern, alpha=0.4):
    """A ground field 2 units across (radius 1 at scale 1); alpha: its body's opacity."""
    s = Svg(200, 200)
    glow(s, 100, 100, 96, [(1, col, alpha), (0.75, col, alpha * 0.625)])
    s.circle(100, 100, 94, fill="none", stroke=edge, stroke_width=6, stroke_dasharray="18 10")
    if pattern == "flake":
        for a in (0, 60, 120):
            r = math.radians(a)
            s.path("M%.1f %.1f L%.1f %.1f" % (100 - math.cos(r) * 50, 100 - math.sin(r) * 50, 100 + math.cos(r) * 50,
                                               100 + math.sin(r) * 50), stroke=edge, stroke_width=6, stroke_opacity=0.7,
                   stroke_linecap="round")
    elif pattern == "grid":
        for i in range(-2, 3):
            s.path("M%d 30 L%d 170" % (100 + i * 30, 100 + i * 30), stroke=edge, stroke_width=3, stroke_opacity=0.35)
            s.path("M30 %d L170 %d" % (100 + i * 30, 100 + i * 30), stroke=edge, stroke_width=3, stroke_opacity=0.35)
        # Crackling arcs from the centre to the rim, and the posts where they end.
        for i in range(6):
            a = i * 60 + 15
            d = bolt_path(100, 100, 14, 90, a, 8)
            s.path(d, stroke=col, stroke_width=8, fill="none", stroke_opacity=0.8, stroke_linejoin="round", stroke_linecap="round")
            s.path(d, stroke=edge, stroke_width=3, fill="none", stroke_linejoin="round", stroke_linecap="round")
            r = math.radians(a)
            P(s, "circle", 100 + math.cos(r) * 90, 100 + math.sin(r) * 90, 6, col=edge, w=3)
        P(s, "circle", 100, 100, 12, col=edge, w=3)
    elif pattern == "cloud":  # drifting puffs of fallout round a glowing heart
        for a in (90, 210, 330):
            r = math.radians(a)
            s.circle(100 + math.cos(r) * 38, 100 - math.sin(r) * 38, 30, fill=shade(col, -0.35), fill_opacity=0.45)
            s.circle(100 + math.cos(r) * 38 - 8, 100 - math.sin(r) * 38 - 8, 10, fill=edge, fill_opacity=0.35)
        glow(s, 100, 100, 26, [(1, edge, 0.3), (0.6, edge, 0.5), (0.3, "#fffbd0", 0.8)])
    else:
        s.polygon(star(100, 100, 40, 16, 3, -90), fill=edge, fill_opacity=0.55)
    return s


def arc():
    """An electric arc one unit long along y, from its tail (bottom) to its head (top)."""
    s = Svg(40, 100)
    pts = [(20, 98), (8, 80), (30, 62), (10, 44), (30, 26), (14, 12), (20, 2)]
    d = "M" + " L".join("%d %d" % p for p in pts)
    s.path(d, stroke="#a776e8", stroke_width=12, fill="none", stroke_linejoin="round", stroke_linecap="round")
    s.path(d, stroke="#f2d33a", stroke_width=5, fill="none", stroke_linejoin="round", stroke_linecap="round")
    return s


# Shots: entity -> (sprite drawing, size in units (w, h), collider, spin sprite)
#   collider: ("circle", r) or ("box", w, h) trigger on the shot's root, None for point shots.
def shots():
    fire, ice, elec, laser = "#f08a30", "#bfefff", "#f2d33a", "#e0408a"
    return {
        "Bullet_100": (tracer("#f2c230"), ("circle", 0.09)),
        "Bullet_100_1": (tracer("#ffd870", 12, 30), ("circle", 0.07)),
        "Bullet_101": (shell("#4a4e57", "#ff8a30"), ("circle", 0.16)),
        "Bullet_101_1": (orb(fire, 12, "#fff3a0"), ("circle", 0.1)),
        "Bullet_101_2": (shell("#6a3a2a", "#ffb040"), ("circle", 0.18)),
        "Bullet_102": (drum(), ("circle", 0.3)),
        "Bullet_102_1": (drum(), ("circle", 0.42)),
        "Bullet_102_2": (drum(), ("circle", 0.55)),
        "Bullet_103": (shard(ice), ("circle", 0.12)),
        "Bullet_103_1": (shard(ice, 12, 26), ("circle", 0.08)),
        "Bullet_103_2": (shard(ice, 26, 56), ("circle", 0.18)),
        "Bullet_104": (orb(elec, 14, "#ffffff"), ("circle", 0.12)),
        "Bullet_105": (rocket(), None),
        "Bullet_106": (grenade("#7a52c0", "bolt"), None),
        "Bullet_106_1": (orb("#b98cf5", 16, "#fff3a0"), ("circle", 0.08)),
        "Bullet_106_2": (shard("#bfefff", 12, 28), ("circle", 0.08)),
        "Bullet_107": (long_beam(laser, "#ffd0e6", 30), ("box", 0.3)),
        "Bullet_107_1": (long_beam(laser, "#ffd0e6", 14, 160), ("box", 0.14)),
        "Bullet_107_2": (long_beam("#ff3a6a", "#ffffff", 44), ("box", 0.45)),
        "Bullet_108": (beam("#e8404a", "#ffe0e0", 10), ("box", 0.14)),
        "Bullet_108_1": (beam("#e2409a", "#ffe4f6", 8), ("box", 0.12)),
        "Bullet_109": (grenade("#5aa6c8", "flake"), None),
        "Bullet_109_1": (shard("#c8f2ff", 16, 36), ("circle", 0.08)),
        "Bullet_110": (blade("#9fb3c8"), ("circle", 0.42)),
        "Bullet_110_1": (knife(), ("circle", 0.1)),
        "Bullet_110_2": (knife(), ("circle", 0.1)),
    }


# Shots drawn larger than their sprite: the upgraded oil barrels.
GROWN_SHOTS = {"Bullet_102_1": 1.4, "Bullet_102_2": 1.8}


# Size in units of each shot sprite as drawn (sprite pixels / 100), except beams (1 unit long).
def sprite_units(svg):
    return svg.w / float(PPU), svg.h / float(PPU)


# Blasts and traps: entity -> (sprite, hit radius at RadiusPercent 1 = the family's base area, clip)
AREAS = {
    "Boom_100": ("blast_fire", 0.5, "effect"),
    "Boom_101": ("blast_fire", 0.75, "effect"),
    "Boom_103": ("blast_ice", 0.5, "effect"),
    "Boom_104": ("blast_electric", 0.5, "effect"),
    "Boom_105": ("blast_fire", 1.0, "effect"),
    "Boom_106": ("splash_electric", 0.2, "animation"),
    "Boom_106_1": ("overload_electric", 1.0, "effect"),
    "Boom_108": ("blast_laser", 0.5, "effect"),
    "Boom_109": ("blast_ice", 0.5, "effect"),
    "Trap_105": ("field_fallout", 2.0, "attack"),
    "Trap_106": ("field_electric", 2.0, "effect"),
    "Trap_109": ("field_frost", 1.0, "effect2"),
}


def effect_sprites():
    return {
        "blast_fire": blast("#ff8a30", "#3a2a24"),
        "blast_ice": blast("#9fe6ff", "#4a6a80"),
        "blast_electric": blast("#c9a0ff", "#3a2a5a"),
        "blast_laser": blast("#ff5a9a", "#5a2440"),
        "splash_electric": electric_burst("#b98cf5", "#f2d33a", 6, "#3a2a5a"),
        "overload_electric": electric_burst("#9a6ae0", "#fff3a0", 10, "#2a1f48"),
        # The rocket's lingering field is a fallout cloud, sickly yellow-green, so that the orange
        # blasts read on top of it.
        "field_fallout": field("#9fbf2a", "#e8f25a", "cloud", 0.25),
        "field_electric": field("#a776e8", "#f2d33a", "grid"),
        "field_frost": field("#9fe6ff", "#ffffff", "flake"),
        "shock_arc": arc(),
        "spit": spit("#9bd14a"),
    }


# ---------------------------------------------------------------- skeleton documents
def skeleton(comment, bones, slots, animations, skins=None):
    doc = {"format": "ombrel-skeleton/1", "comment": comment, "bones": bones, "slots": slots}
    if skins:
        doc["skins"] = skins
    doc["animations"] = animations
    return doc


def k(t, **v):
    d = {"time": round(t, 3)}
    d.update(v)
    return d


def loop_bob(bone, duration, amp, axis="y"):
    half = duration / 2
    return {bone: {"translate": [k(0, x=0, y=0), k(half, **{"x": amp if axis == "x" else 0, "y": amp if axis == "y" else 0}),
                                 k(duration, x=0, y=0)]}}


def weapon_skeleton(family, cd):
    clip, event = rhythm.weapon_attack(cd)
    bl = barrel_length(family) / float(PPU)
    atlas = "BattleUnits"
    name = weapons.FAMILY[family].replace("_", " ")
    return skeleton(
        "The %s on its carriage, seen from above, aimed down its local -y. Attack %.3f s, shot at %.3f s "
        "(content/gameplay/rhythm.py)." % (name, clip, event),
        [{"name": "root"}, {"name": "turret", "parent": "root"}, {"name": "gun", "parent": "turret"},
         {"name": "muzzle", "parent": "gun", "y": -(bl + 0.06)}],
        [{"name": "base", "bone": "root", "sprite": atlas + "/turret_base"},
         {"name": "barrel", "bone": "gun", "sprite": "%s/barrel_%d" % (atlas, family), "y": -(bl + 0.16) / 2},
         {"name": "housing", "bone": "turret", "sprite": "%s/housing_%d" % (atlas, family)},
         {"name": "bullet", "bone": "muzzle"}],
        [{"name": "idle", "duration": rhythm.WEAPON_IDLE,
          "bones": {"turret": {"scale": [k(0, x=1, y=1), k(rhythm.WEAPON_IDLE / 2, x=1.03, y=1.03), k(rhythm.WEAPON_IDLE, x=1, y=1)]}}},
         {"name": "attack", "duration": clip, "events": [{"name": "attack", "time": event}],
          "bones": {"gun": {"translate": [k(0, x=0, y=0), k(event, x=0, y=0.1), k(clip, x=0, y=0)]},
                    "turret": {"scale": [k(0, x=1, y=1), k(event, x=1.06, y=0.96), k(clip, x=1, y=1)]}},
          "slots": {"bullet": {"attachment": [k(event, name="flash"), k(min(clip, event + 0.075), name=None)]}}}],
        {"default": {"bullet": {"flash": {"sprite": "%s/flash_%d" % (atlas, family), "y": -0.12}}}})


def show_skeleton(family):
    """The weapon's preview in the army card and detail forms: its card drawing, side-on, breathing."""
    i = rhythm.WEAPON_IDLE
    return skeleton(
        "The %s in the army forms: the card drawing (ArmyCardIcon) on one bone, 1.6 units across; 'idle' "
        "breathes, 'attack' recoils once." % weapons.FAMILY[family].replace("_", " "),
        [{"name": "root"}, {"name": "weapon", "parent": "root"}],
        [{"name": "weapon", "bone": "weapon", "sprite": "ArmyCardIcon/equip_%d" % family}],
        [{"name": "idle", "duration": i,
          "bones": {"weapon": {"scale": [k(0, x=1, y=1), k(i / 2, x=1.02, y=1.03), k(i, x=1, y=1)],
                               "translate": [k(0, x=0, y=0), k(i / 2, x=0, y=0.02), k(i, x=0, y=0)]}}},
         {"name": "attack", "duration": 0.4,
          "bones": {"weapon": {"translate": [k(0, x=0, y=0), k(0.08, x=-0.08, y=0), k(0.4, x=0, y=0)]}}}])


def carriage_skeleton(head):
    atlas = "BattleUnits"
    sprite = atlas + ("/head_body" if head else "/carriage_body")
    m, i = rhythm.CARRIAGE_MOVE, rhythm.CARRIAGE_IDLE
    return skeleton(
        "The %s seen from above, its front down its local -y. 'move' rocks it while the route runs, 'idle' "
        "at the route's end." % ("captain's head carriage" if head else "weapon carriage"),
        [{"name": "root"}, {"name": "body", "parent": "root"}],
        [{"name": "body", "bone": "body", "sprite": sprite}],
        [{"name": "move", "duration": m,
          "bones": {"body": {"rotate": [k(0, angle=-1.5), k(m / 2, angle=1.5), k(m, angle=-1.5)],
                             "translate": [k(0, x=0, y=0), k(m / 4, x=0, y=0.015), k(m / 2, x=0, y=0), k(3 * m / 4, x=0, y=0.015), k(m, x=0, y=0)]}}},
         {"name": "idle", "duration": i,
          "bones": {"body": {"scale": [k(0, x=1, y=1), k(i / 2, x=1.01, y=1.01), k(i, x=1, y=1)]}}}])


def drill_skeleton():
    a = rhythm.DRILL_ACTION
    return skeleton(
        "The head carriage's drill at its front: 'action' turns it while the train moves, 'idle' holds it.",
        [{"name": "root"}, {"name": "drill", "parent": "root"}],
        [{"name": "drill", "bone": "drill", "sprite": "BattleUnits/drill_a"}],
        [{"name": "action", "duration": a,
          "slots": {"drill": {"attachment": [k(0, name="BattleUnits/drill_a"), k(a / 2, name="BattleUnits/drill_b")]}},
          "bones": {"drill": {"translate": [k(0, x=-0.01, y=0), k(a / 2, x=0.01, y=0), k(a, x=-0.01, y=0)]}}},
         {"name": "idle", "duration": rhythm.DRILL_IDLE}],
        {"default": {"drill": {"BattleUnits/drill_b": {}}}})


def monster_skeleton(row, ranged):
    mid = int(row["Id"])
    tier = monster_tier(row)
    size = monster_size(tier)
    shape = (mid % 100 - 1) % 6
    atlas = "BattleMonsters"
    clip, events = rhythm.MONSTER_ATTACK[(tier, ranged)]
    mv, die = rhythm.MONSTER_MOVE, rhythm.MONSTER_HIT_DIE
    slots = [{"name": "shadow", "bone": "root", "sprite": "SceneBattleElement/shadow", "width": size * 0.9,
              "height": size * 0.35, "y": -size * 0.3, "color": "#ffffff99"},
             {"name": "feet", "bone": "body", "sprite": "%s/feet_%d_a" % (atlas, shape), "width": size, "height": size},
             {"name": "body", "bone": "body", "sprite": "%s/monster_%d" % (atlas, mid), "width": size, "height": size}]
    bones = [{"name": "root"}, {"name": "body", "parent": "root"}]
    if ranged:
        bones.append({"name": "mouth", "parent": "body", "y": size * 0.42})
        slots.append({"name": "bullet_pos", "bone": "mouth"})
    lunge = size * 0.22
    attack_bones = {"body": {"translate": [k(0, x=0, y=0)] + [k(e, x=0, y=(-lunge * 0.5 if ranged else lunge)) for e in events] + [k(clip, x=0, y=0)],
                             "scale": [k(0, x=1, y=1)] + [k(max(0.0, e - 0.12), x=1.1, y=0.88) for e in events[:1]] + [k(events[0], x=0.92, y=1.1), k(clip, x=1, y=1)]}}
    attack = {"name": "attack", "duration": clip, "events": [{"name": "attack", "time": e} for e in events], "bones": attack_bones}
    return skeleton(
        "%s (%s, %s) seen from above, facing up its local y. Walk %.2f s at the monster's move speed, "
        "attack %.2f s with its strike%s at %s s (content/gameplay/rhythm.py)." % (
            row.get("Name", mid), {1: "normal", 2: "elite", 3: "boss"}[tier], "ranged" if ranged else "melee", mv, clip,
            "s" if len(events) > 1 else "", ", ".join("%.2f" % e for e in events)),
        bones, slots,
        [{"name": "move", "duration": mv,
          "bones": {"body": {"rotate": [k(0, angle=-5), k(mv / 2, angle=5), k(mv, angle=-5)],
                             "scale": [k(0, x=1, y=1), k(mv / 4, x=1.04, y=0.96), k(mv / 2, x=1, y=1), k(3 * mv / 4, x=1.04, y=0.96), k(mv, x=1, y=1)]}},
          "slots": {"feet": {"attachment": [k(0, name="%s/feet_%d_a" % (atlas, shape)), k(mv / 2, name="%s/feet_%d_b" % (atlas, shape))]}}},
         attack,
         {"name": "hit_die", "duration": die,
          "bones": {"body": {"scale": [k(0, x=1, y=1), k(0.15, x=1.2, y=0.8), k(die, x=1.3, y=0.2)]}},
          "slots": {"body": {"color": [k(0, color="#ffffffff"), k(0.08, color="#ff8080ff"), k(die, color="#ffffff00")]},
                    "feet": {"color": [k(0, color="#ffffffff"), k(die, color="#ffffff00")]},
                    "shadow": {"color": [k(0, color="#ffffff99"), k(die, color="#ffffff00")]}}}],
        {"default": {"feet": {"%s/feet_%d_b" % (atlas, shape): {"width": size, "height": size}}}})


def shot_skeleton(name, svg, spin):
    w, h = sprite_units(svg)
    is_beam = name.startswith("Bullet_107") or name.startswith("Bullet_108")
    slot = {"name": "shot", "bone": "shot", "sprite": "BattleEffects/" + name.lower()}
    grow = GROWN_SHOTS.get(name, 1)
    if grow != 1:  # the upgraded barrels roll wider, as their colliders do
        slot.update(width=round(w * grow, 3), height=round(h * grow, 3))
    if is_beam:
        length = beam_length(name)
        slot["y"] = length / 2  # the beam reaches from its root up its local y
        if length != 1:
            slot.update(width=round(w, 3), height=length)
    bl = rhythm.BULLET_LOOP
    anims = [{"name": "idle", "duration": bl,
              "bones": {"shot": {"scale": [k(0, x=1, y=1), k(bl / 2, x=1.08 if is_beam else 1.06, y=1 if is_beam else 1.06), k(bl, x=1, y=1)]}}}]
    skins = None
    if name == "Bullet_110":  # the drone burns when its upgrade is picked: skin "02"
        slot = {"name": "shot", "bone": "shot", "attachment": "blade"}
        skins = {"default": {"shot": {"blade": {"sprite": "BattleEffects/bullet_110"}}}, "01": {"shot": {"blade": {"sprite": "BattleEffects/bullet_110"}}},
                 "02": {"shot": {"blade": {"sprite": "BattleEffects/bullet_110_burn"}}}}
        anims = [{"name": "idle", "duration": bl, "bones": {"shot": {"rotate": [k(0, angle=0), k(bl, angle=-360)]}}}]
    return skeleton("Shot %s, pointing up its local y%s." % (name, " (spun by its family)" if spin else ""),
                    [{"name": "root"}, {"name": "shot", "parent": "root"}], [slot], anims, skins)


def sub_blade_skeleton():
    """The drone's second blade: spins the other way, slower, with the drone's skins."""
    bl = rhythm.BULLET_LOOP * 1.5
    sprite = {"01": "bullet_110_sub", "02": "bullet_110_sub_burn"}
    skins = {name: {"shot": {"blade": {"sprite": "BattleEffects/" + sprite.get(name, "bullet_110_sub")}}}
             for name in ("default", "01", "02")}
    return skeleton("The blade drone's second blade (its child \"sub_bullet\"), skins \"01\" and \"02\" (burning).",
                    [{"name": "root"}, {"name": "shot", "parent": "root"}],
                    [{"name": "shot", "bone": "shot", "attachment": "blade"}],
                    [{"name": "idle", "duration": bl, "bones": {"shot": {"rotate": [k(0, angle=0), k(bl, angle=360)]}}}],
                    skins)


def area_skeleton(name, sprite, radius, clip):
    size = 2 * radius  # the drawing is a 2-unit disc: scaled to the hit radius
    sc = size / 2.0
    anims = []
    if name.startswith("Boom"):
        d = rhythm.SPLASH_CLIP if clip == "animation" else rhythm.BLAST_CLIP
        for c in sorted({"effect", clip}):
            anims.append({"name": c, "duration": d,
                          "bones": {"fx": {"scale": [k(0, x=0.3, y=0.3), k(d * 0.35, x=1.05, y=1.05), k(d, x=1.15, y=1.15)]}},
                          "slots": {"fx": {"color": [k(0, color="#ffffffff"), k(d * 0.5, color="#ffffffe0"), k(d, color="#ffffff00")]}}})
    else:
        t = rhythm.TRAP_LOOP
        for c in sorted({"effect", clip}):
            if c == "effect2":
                f = rhythm.FROST_FIELD_CLIP
                anims.append({"name": c, "duration": f,
                              "bones": {"fx": {"scale": [k(0, x=0.2, y=0.2), k(f * 0.6, x=1.05, y=1.05), k(f, x=1, y=1)]}}})
            else:
                anims.append({"name": c, "duration": t,
                              "bones": {"fx": {"rotate": [k(0, angle=0), k(t, angle=30)],
                                               "scale": [k(0, x=1, y=1), k(t / 2, x=1.04, y=1.04), k(t, x=1, y=1)]}},
                              "slots": {"fx": {"color": [k(0, color="#ffffffe6"), k(t / 2, color="#ffffffb0"), k(t, color="#ffffffe6")]}}})
    return skeleton("%s: %s, %.2f units in radius at scale 1 (the family's base area)." % (name, sprite.replace("_", " "), radius),
                    [{"name": "root"}, {"name": "fx", "parent": "root"}],
                    [{"name": "fx", "bone": "fx", "sprite": "BattleEffects/" + sprite, "width": size, "height": size}],
                    anims)


def shock_skeleton():
    d = rhythm.SHOCK_CLIP
    return skeleton("The electric arc between two monsters: one unit from its tail point (0, 0) to its head point (0, 1).",
                    [{"name": "root"}, {"name": "arc", "parent": "root", "y": 0.5}],
                    [{"name": "arc", "bone": "arc", "sprite": "BattleEffects/shock_arc"}],
                    [{"name": "animation", "duration": d,
                      "bones": {"arc": {"scale": [k(0, x=0.6, y=1), k(d / 3, x=1.2, y=1), k(2 * d / 3, x=0.8, y=1), k(d, x=1, y=1)]}},
                      "slots": {"arc": {"color": [k(0, color="#ffffffff"), k(d, color="#ffffff00")]}}}])


def spit_skeleton():
    bl = rhythm.BULLET_LOOP
    return skeleton("A ranged monster's spit.", [{"name": "root"}, {"name": "shot", "parent": "root"}],
                    [{"name": "shot", "bone": "shot", "sprite": "BattleEffects/spit"}],
                    [{"name": "idle", "duration": bl,
                      "bones": {"shot": {"scale": [k(0, x=1, y=1), k(bl / 2, x=1.15, y=0.9), k(bl, x=1, y=1)]}}}])


# ---------------------------------------------------------------- statuses on a monster (1 unit across)
def ice_block():
    s = Svg(100, 100)
    P(s, "polygon", [(20, 8), (80, 4), (96, 50), (78, 94), (22, 96), (4, 52)], col="#bfefff", w=6, fill_opacity=0.6)
    s.path("M26 20 L44 14 M70 16 L84 44", stroke="#ffffff", stroke_width=6, stroke_linecap="round")
    return s


def crackle():
    s = Svg(100, 100)
    for a in (20, 140, 260):
        r = math.radians(a)
        x, y = 50 + math.cos(r) * 36, 50 + math.sin(r) * 36
        d = "M50 50 L%.1f %.1f L%.1f %.1f" % ((50 + x) / 2 + 8, (50 + y) / 2 - 8, x, y)
        s.path(d, stroke="#a776e8", stroke_width=10, fill="none", stroke_linecap="round", stroke_linejoin="round")
        s.path(d, stroke="#f2d33a", stroke_width=4, fill="none", stroke_linecap="round", stroke_linejoin="round")
    return s


def stun_stars():
    s = Svg(100, 60)
    for i, x in enumerate((22, 50, 78)):
        s.polygon(star(x, 30 + (8 if i == 1 else -4), 14, 6, 5), fill="#f2c230", stroke=OUTLINE, stroke_width=4,
                  stroke_linejoin="round")
    return s


def flames():
    s = Svg(100, 100)
    for x, h in ((30, 50), (52, 70), (72, 46)):
        P(s, "path", "M%d 92 Q%d %d %d %d Q%d %d %d 92 Z" % (x - 14, x - 16, 92 - h * 0.6, x, 92 - h, x + 16, 92 - h * 0.6, x + 14),
          col="#ff8a30", w=5)
        s.path("M%d 90 Q%d %d %d %d Q%d %d %d 90 Z" % (x - 7, x - 8, 90 - h * 0.3, x, 90 - h * 0.55, x + 8, 90 - h * 0.3, x + 7),
               fill="#ffe070")
    return s


# status: (sprite drawing, clip the monster plays, where it sits (y in units at size 1))
STATUSES = {"freeze": (ice_block, "animation", 0.0), "palsy": (crackle, "animation", 0.0),
            "stun": (stun_stars, "effect", 0.45), "burn": (flames, "effect", 0.05)}


def status_skeleton(name):
    _, clip, y = STATUSES[name]
    d = 0.6
    if name == "stun":
        motion = {"rotate": [k(0, angle=-12), k(d / 2, angle=12), k(d, angle=-12)]}
    elif name == "freeze":
        motion = {"scale": [k(0, x=1, y=1), k(d / 2, x=1.02, y=1.02), k(d, x=1, y=1)]}
    else:
        motion = {"scale": [k(0, x=1, y=1), k(d / 2, x=1.08, y=1.12), k(d, x=1, y=1)]}
    return skeleton("The '%s' status over a monster, one unit across: scaled with the monster." % name,
                    [{"name": "root"}, {"name": "fx", "parent": "root", "y": y}],
                    [{"name": "fx", "bone": "fx", "sprite": "BattleEffects/status_" + name, "width": 1.0,
                      "height": 1.0 if name != "stun" else 0.6}],
                    [{"name": clip, "duration": d, "bones": {"fx": motion}}])


# ---------------------------------------------------------------- writing
def generate(root, art):
    skel_dir = os.path.join(root, "content", "skeletons")
    units = os.path.join(art, "BattleUnits")
    write(os.path.join(units, "carriage_body.svg"), carriage_body(False))
    write(os.path.join(units, "head_body.svg"), carriage_body(True))
    write(os.path.join(units, "drill_a.svg"), drill(0))
    write(os.path.join(units, "drill_b.svg"), drill(1))
    write(os.path.join(units, "bar_back.svg"), bar_back())
    write(os.path.join(units, "turret_base.svg"), turret_base())
    for fam in TURRETS:
        write(os.path.join(units, "barrel_%d.svg" % fam), barrel(fam))
        write(os.path.join(units, "housing_%d.svg" % fam), housing(fam))
        write(os.path.join(units, "flash_%d.svg" % fam), flash(fam))
    write_json(os.path.join(units, "sprites.json"), {"pixelsPerUnit": PPU, "bar_back": {"pivot": [0, 0.5]}})

    write_json(os.path.join(skel_dir, "train_head.json"), carriage_skeleton(True))
    write_json(os.path.join(skel_dir, "train_carriage.json"), carriage_skeleton(False))
    write_json(os.path.join(skel_dir, "train_drill.json"), drill_skeleton())
    for row in icons.read_table(root, "Equip"):
        fam = int(row["Id"])
        write_json(os.path.join(skel_dir, row["BattleSkeletonName"] + ".json"), weapon_skeleton(fam, float(row["CD"])))
        write_json(os.path.join(skel_dir, row["ShowSkeletonName"] + ".json"), show_skeleton(fam))

    mons = os.path.join(art, "BattleMonsters")
    for shape in range(6):
        write(os.path.join(mons, "feet_%d_a.svg" % shape), feet(shape, 0))
        write(os.path.join(mons, "feet_%d_b.svg" % shape), feet(shape, 1))
    for index, row in enumerate(icons.read_table(root, "Monster")):
        mid = int(row["Id"])
        write(os.path.join(mons, "monster_%d.svg" % mid), monster_body(row, index))
        ranged = int(row["ProjectileEntityId"] or 0) != 0
        write_json(os.path.join(skel_dir, "monster_%d.json" % mid), monster_skeleton(row, ranged))
    write_json(os.path.join(mons, "sprites.json"), {"pixelsPerUnit": PPU})

    fx = os.path.join(art, "BattleEffects")
    for name, (svg, _) in shots().items():
        write(os.path.join(fx, name.lower() + ".svg"), svg)
        write_json(os.path.join(skel_dir, "bullet_%s.json" % name[len("Bullet_"):]), shot_skeleton(name, svg, False))
    write(os.path.join(fx, "bullet_110_burn.svg"), blade("#ff7a30", metal="#ffb46a"))  # red-hot blades
    write(os.path.join(fx, "bullet_110_sub.svg"), sub_blade("#aebccb"))
    write(os.path.join(fx, "bullet_110_sub_burn.svg"), sub_blade("#ff9a4a"))
    write_json(os.path.join(skel_dir, "bullet_110_sub.json"), sub_blade_skeleton())
    for name, svg in effect_sprites().items():
        write(os.path.join(fx, name + ".svg"), svg)
    write_json(os.path.join(fx, "sprites.json"), {"pixelsPerUnit": PPU})
    for name, (sprite, radius, clip) in AREAS.items():
        write_json(os.path.join(skel_dir, name.lower() + ".json"), area_skeleton(name, sprite, radius, clip))
    write_json(os.path.join(skel_dir, "electric_shock_104.json"), shock_skeleton())
    write_json(os.path.join(skel_dir, "monster_bullet_1.json"), spit_skeleton())
    for name, (draw, _, _) in STATUSES.items():
        write(os.path.join(fx, "status_%s.svg" % name), draw())
        write_json(os.path.join(skel_dir, "status_%s.json" % name), status_skeleton(name))
