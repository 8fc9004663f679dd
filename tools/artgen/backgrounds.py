"""The ten battle grounds (BattleBg_1 .. BattleBg_10) and the spiral route's track.

A ground is 40 x 40 world units at 25 pixels per unit (1000 x 1000 px), centred on the battle's
origin: a calm two-tone texture with a few landmarks in the centre (seen at the start) and in the
corners (beyond the route). Each ground also gets a soft light overlay ("desc", 500 x 500 px, drawn
at twice its size) for depth. The track follows the route exactly: radius 6.569 + 1.98 per turn,
starting at (-5.72, 3.23), counter-clockwise for 295.17 s at 55 s per turn.
"""
import math

from svgkit import OUTLINE, Svg, blob, mix, poly_d, seeded, shade, smooth_closed, star

PPU = 25
SIZE = 1000          # ground pixels (40 world units)
OL = 2.2             # outline width in ground pixels (about 4 px on screen at the start zoom)

# place name, base colour, two patch colours, detail colour, landmark kinds (centre, corners, scatter)
PLACES = [
    ("grassland", "#7b9659", "#86a263", "#6f8a4f", "#5e7a44", ["pond", "tree"], ["tree", "rock"], ["bush", "flower"]),
    ("desert", "#c6aa78", "#d1b686", "#b99c6a", "#a4875a", ["rock", "cactus"], ["dune_rock", "cactus"], ["pebble", "bone"]),
    ("snowfield", "#d3dbe3", "#e0e6ec", "#c4ced9", "#a9b7c6", ["frozen_pond", "pine"], ["pine", "ice_rock"], ["snow_tuft", "pebble"]),
    ("swamp", "#5e6a48", "#67744f", "#536040", "#45523a", ["bog", "dead_tree"], ["bog", "dead_tree"], ["lily", "reed"]),
    ("volcano", "#4b3d38", "#54453f", "#413431", "#362b29", ["lava_pool", "basalt"], ["basalt", "lava_pool"], ["ember_crack", "pebble"]),
    ("ruins", "#8b8577", "#958f81", "#7f7a6d", "#6c685d", ["plaza", "pillar"], ["wall", "pillar"], ["rubble", "tile"]),
    ("forest", "#4e6843", "#57734b", "#465e3c", "#3a5033", ["stump_ring", "tree"], ["tree", "tree"], ["bush", "log"]),
    ("canyon", "#ad734f", "#b98059", "#a06846", "#8c5a3c", ["mesa", "rock"], ["mesa", "rock"], ["pebble", "strata"]),
    ("wasteland", "#877f66", "#928a70", "#7b735b", "#696250", ["crater", "scrap"], ["scrap", "tyre"], ["crack", "pebble"]),
    ("crystal_cave", "#3f3b52", "#48445d", "#37344a", "#2e2b3f", ["crystal", "stalagmite"], ["crystal", "stalagmite"], ["shard", "pebble"]),
]

R0 = math.hypot(-5.72, 3.23)
START_ANGLE = math.atan2(3.23, -5.72)
TURN_TIME, ALL_TIME, GROWTH = 55.0, 295.17, 1.98


def to_px(x, y, ppu=PPU, size=SIZE):
    return size / 2 + x * ppu, size / 2 - y * ppu


def route_point(t):
    a = START_ANGLE + 2 * math.pi * t / TURN_TIME
    r = R0 + GROWTH * t / TURN_TIME
    return r * math.cos(a), r * math.sin(a)


# ---------------------------------------------------------------- landmarks (ground pixels)

def shadow(s, cx, cy, rx, ry):
    s.ellipse(cx + rx * 0.18, cy + ry * 0.22, rx, ry, fill="#000000", fill_opacity=0.22)


def lump(s, rng, cx, cy, r, col, n=9, wobble=0.18, sx=1.0, sy=1.0):
    """A rounded outlined body with a lighter top-left half: the two-tone look."""
    shadow(s, cx, cy, r * sx, r * sy)
    s.path(blob(cx, cy, r, rng, n, wobble, sx, sy), fill=col, stroke=OUTLINE, stroke_width=OL, stroke_linejoin="round")
    s.path(blob(cx - r * 0.22 * sx, cy - r * 0.25 * sy, r * 0.6, rng, n, wobble * 0.8, sx, sy), fill=shade(col, 0.16))


def lm_tree(s, rng, x, y, sc, pal):
    col = mix(pal[3], "#3f6a32", 0.5)
    for i in range(3):
        a = rng.uniform(0, 6.28)
        lump(s, rng, x + math.cos(a) * 10 * sc, y + math.sin(a) * 10 * sc, 17 * sc, col)
    s.circle(x - 4 * sc, y - 6 * sc, 4 * sc, fill=shade(col, 0.3))


def lm_pine(s, rng, x, y, sc, pal):
    shadow(s, x, y, 18 * sc, 18 * sc)
    s.polygon(star(x, y, 20 * sc, 11 * sc, 7, rng.uniform(0, 50)), fill="#4f6e62", stroke=OUTLINE, stroke_width=OL, stroke_linejoin="round")
    s.polygon(star(x - 2 * sc, y - 2 * sc, 12 * sc, 6 * sc, 7, rng.uniform(0, 50)), fill="#eef3f7")
    s.circle(x, y, 3 * sc, fill="#6b5444")


def lm_rock(s, rng, x, y, sc, pal):
    lump(s, rng, x, y, 15 * sc, mix(pal[0], "#8a8a8a", 0.55), n=7, wobble=0.22)


def lm_basalt(s, rng, x, y, sc, pal):
    lump(s, rng, x, y, 16 * sc, "#3a3434", n=6, wobble=0.25)


def lm_ice_rock(s, rng, x, y, sc, pal):
    lump(s, rng, x, y, 15 * sc, "#aac4d6", n=6, wobble=0.22)


def lm_dune_rock(s, rng, x, y, sc, pal):
    lump(s, rng, x, y, 18 * sc, "#b28f62", n=8, wobble=0.2, sx=1.4, sy=0.9)


def lm_cactus(s, rng, x, y, sc, pal):
    shadow(s, x, y, 12 * sc, 12 * sc)
    s.polygon(star(x, y, 13 * sc, 8 * sc, 6, rng.uniform(0, 60)), fill="#6f8d55", stroke=OUTLINE, stroke_width=OL, stroke_linejoin="round")
    s.circle(x - 2 * sc, y - 2 * sc, 5 * sc, fill="#89a66a")
    s.circle(x, y, 2 * sc, fill="#d9a1a8")


def pool(s, rng, x, y, sc, water, rim, sx=1.3, sy=1.0):
    s.path(blob(x, y, 40 * sc, rng, 10, 0.16, sx, sy), fill=rim, stroke=OUTLINE, stroke_width=OL)
    s.path(blob(x, y, 33 * sc, rng, 10, 0.14, sx, sy), fill=water)
    s.path(blob(x - 10 * sc, y - 9 * sc, 14 * sc, rng, 8, 0.2, sx, sy * 0.5), fill=shade(water, 0.18))


def lm_pond(s, rng, x, y, sc, pal):
    pool(s, rng, x, y, sc, "#5d8a93", mix(pal[0], "#c8b98e", 0.5))


def lm_frozen_pond(s, rng, x, y, sc, pal):
    pool(s, rng, x, y, sc, "#b3d3e2", "#eef2f5")
    s.path("M%f %f l%f %f l%f %f" % (x - 12 * sc, y + 4 * sc, 10 * sc, -6 * sc, 12 * sc, 8 * sc), fill="none", stroke="#e8f4fa", stroke_width=1.6)


def lm_bog(s, rng, x, y, sc, pal):
    pool(s, rng, x, y, sc, "#46584f", "#59653f", 1.5, 0.9)


def lm_lava_pool(s, rng, x, y, sc, pal):
    pool(s, rng, x, y, sc * 0.8, "#9a4a28", "#2f2624")
    s.path(blob(x, y, 12 * sc, rng, 8, 0.3), fill="#b8652f")


def lm_dead_tree(s, rng, x, y, sc, pal):
    shadow(s, x, y, 10 * sc, 10 * sc)
    for i in range(5):
        a = rng.uniform(0, 6.28)
        s.path("M%f %f L%f %f" % (x, y, x + math.cos(a) * 20 * sc, y + math.sin(a) * 20 * sc), stroke=OUTLINE, stroke_width=5 * sc + OL, stroke_linecap="round")
        s.path("M%f %f L%f %f" % (x, y, x + math.cos(a) * 20 * sc, y + math.sin(a) * 20 * sc), stroke="#5c4d3c", stroke_width=5 * sc, stroke_linecap="round")
    s.circle(x, y, 7 * sc, fill="#6a5a46", stroke=OUTLINE, stroke_width=OL)


def lm_stump_ring(s, rng, x, y, sc, pal):
    for i in range(6):
        a = i * math.pi / 3 + rng.uniform(-0.2, 0.2)
        lm_stump(s, rng, x + math.cos(a) * 30 * sc, y + math.sin(a) * 30 * sc, sc * 0.8, pal)
    s.path(blob(x, y, 16 * sc, rng, 9, 0.15), fill=shade(pal[0], 0.08))


def lm_stump(s, rng, x, y, sc, pal):
    shadow(s, x, y, 9 * sc, 9 * sc)
    s.circle(x, y, 9 * sc, fill="#7a5b3e", stroke=OUTLINE, stroke_width=OL)
    s.circle(x, y, 6 * sc, fill="#b08a5c")
    s.circle(x, y, 3 * sc, fill="none", stroke="#8a6a45", stroke_width=1.2)


def lm_pillar(s, rng, x, y, sc, pal):
    shadow(s, x, y, 13 * sc, 13 * sc)
    s.circle(x, y, 13 * sc, fill="#a59f8f", stroke=OUTLINE, stroke_width=OL)
    s.circle(x - 2 * sc, y - 2 * sc, 9 * sc, fill="#b8b2a2")
    for i in range(8):
        a = i * math.pi / 4
        s.circle(x + math.cos(a) * 11 * sc, y + math.sin(a) * 11 * sc, 1.6 * sc, fill="#8a8474")


def lm_wall(s, rng, x, y, sc, pal):
    ang = rng.choice([0, 90])
    w, h = (70 * sc, 12 * sc) if ang == 0 else (12 * sc, 70 * sc)
    s.rect(x - w / 2 + 3, y - h / 2 + 4, w, h, rx=3, fill="#000000", fill_opacity=0.22)
    s.rect(x - w / 2, y - h / 2, w, h, rx=3, fill="#9c9686", stroke=OUTLINE, stroke_width=OL)
    s.rect(x - w / 2 + 3, y - h / 2 + 2, w - 6, h / 2 - 2, rx=2, fill="#b1ab9b")
    for i in range(4):
        lm_rock(s, rng, x + w / 2 + rng.uniform(2, 14), y + h / 2 + rng.uniform(-6, 10), sc * 0.3, pal)


def lm_plaza(s, rng, x, y, sc, pal):
    r = 46 * sc
    s.circle(x, y, r, fill="#9a9484", stroke=OUTLINE, stroke_width=OL)
    s.circle(x, y, r * 0.62, fill="none", stroke="#857f70", stroke_width=2)
    for i in range(12):
        a = i * math.pi / 6
        s.path("M%f %f L%f %f" % (x + math.cos(a) * r * 0.62, y + math.sin(a) * r * 0.62, x + math.cos(a) * r, y + math.sin(a) * r), stroke="#857f70", stroke_width=1.6)
    s.polygon(star(x, y, r * 0.35, r * 0.16, 4), fill="#aca695", stroke="#857f70", stroke_width=1.6)


def lm_mesa(s, rng, x, y, sc, pal):
    s.path(blob(x + 6 * sc, y + 8 * sc, 44 * sc, rng, 11, 0.2), fill="#000000", fill_opacity=0.25)
    s.path(blob(x, y, 44 * sc, rng, 11, 0.2), fill="#94593a", stroke=OUTLINE, stroke_width=OL)
    s.path(blob(x - 4 * sc, y - 4 * sc, 32 * sc, rng, 10, 0.18), fill="#b8754c")
    s.path(blob(x - 8 * sc, y - 8 * sc, 18 * sc, rng, 9, 0.2), fill="#c78a5e")


def lm_crater(s, rng, x, y, sc, pal):
    s.path(blob(x, y, 42 * sc, rng, 12, 0.12), fill=shade(pal[0], 0.12), stroke=OUTLINE, stroke_width=OL)
    s.path(blob(x + 3 * sc, y + 3 * sc, 30 * sc, rng, 12, 0.12), fill=shade(pal[0], -0.25))
    s.path(blob(x + 6 * sc, y + 6 * sc, 14 * sc, rng, 9, 0.2), fill=shade(pal[0], -0.4))


def lm_scrap(s, rng, x, y, sc, pal):
    for i in range(3):
        cx, cy = x + rng.uniform(-16, 16) * sc, y + rng.uniform(-16, 16) * sc
        w, h = rng.uniform(14, 26) * sc, rng.uniform(8, 14) * sc
        a = rng.uniform(-0.6, 0.6)
        pts = [(cx + math.cos(a) * dx - math.sin(a) * dy, cy + math.sin(a) * dx + math.cos(a) * dy)
               for dx, dy in ((-w, -h), (w, -h * 0.7), (w * 0.8, h), (-w * 0.9, h * 0.8))]
        s.polygon([(px + 3, py + 4) for px, py in pts], fill="#000000", fill_opacity=0.22)
        s.polygon(pts, fill=rng.choice(["#7d6a58", "#6d6f70", "#8a5a3e"]), stroke=OUTLINE, stroke_width=OL, stroke_linejoin="round")


def lm_tyre(s, rng, x, y, sc, pal):
    shadow(s, x, y, 15 * sc, 15 * sc)
    s.circle(x, y, 15 * sc, fill="#2f2d2c", stroke=OUTLINE, stroke_width=OL)
    s.circle(x, y, 7 * sc, fill=pal[0], stroke="#1f1e1d", stroke_width=OL)
    s.circle(x - 5 * sc, y - 6 * sc, 3 * sc, fill="#4a4745")


def lm_crystal(s, rng, x, y, sc, pal):
    s.path(blob(x, y, 26 * sc, rng, 9, 0.2), fill="#000000", fill_opacity=0.25)
    cols = [("#6a86a8", "#8fb0cc"), ("#7d6aa3", "#a08cc4")]
    for i in range(5):
        a = rng.uniform(0, 6.28)
        d = rng.uniform(0, 14) * sc
        cx, cy = x + math.cos(a) * d, y + math.sin(a) * d
        L, W = rng.uniform(16, 26) * sc, rng.uniform(6, 9) * sc
        b = rng.uniform(0, 6.28)
        ux, uy, vx, vy = math.cos(b), math.sin(b), -math.sin(b), math.cos(b)
        pts = [(cx - ux * L * 0.4 + vx * W, cy - uy * L * 0.4 + vy * W), (cx + ux * L * 0.6 + vx * W * 0.6, cy + uy * L * 0.6 + vy * W * 0.6),
               (cx + ux * L, cy + uy * L), (cx + ux * L * 0.6 - vx * W * 0.6, cy + uy * L * 0.6 - vy * W * 0.6), (cx - ux * L * 0.4 - vx * W, cy - uy * L * 0.4 - vy * W)]
        dark, light = cols[i % 2]
        s.polygon(pts, fill=dark, stroke=OUTLINE, stroke_width=OL, stroke_linejoin="round")
        s.polygon([pts[0], pts[1], pts[2], ((cx + ux * L * 0.3), (cy + uy * L * 0.3))], fill=light)


def lm_stalagmite(s, rng, x, y, sc, pal):
    shadow(s, x, y, 14 * sc, 14 * sc)
    s.polygon(star(x, y, 15 * sc, 10 * sc, 6, rng.uniform(0, 60)), fill="#5a5570", stroke=OUTLINE, stroke_width=OL, stroke_linejoin="round")
    s.circle(x - 2 * sc, y - 2 * sc, 7 * sc, fill="#6e6987")
    s.circle(x - 3 * sc, y - 3 * sc, 2.5 * sc, fill="#8a85a3")


LANDMARKS = {k[3:]: v for k, v in globals().items() if k.startswith("lm_")}


# ---------------------------------------------------------------- small scattered details

def detail(s, rng, kind, x, y, pal):
    c = pal[4]
    if kind in ("bush",):
        s.circle(x, y, rng.uniform(4, 7), fill=shade(c, rng.choice([-0.1, 0.08])), fill_opacity=0.8)
    elif kind == "flower":
        s.circle(x, y, 1.8, fill=rng.choice(["#d8cf8a", "#d4a6a0", "#c8c4d8"]))
    elif kind in ("pebble", "rubble"):
        s.ellipse(x, y, rng.uniform(2, 4.5), rng.uniform(1.5, 3.5), fill=shade(pal[0], rng.choice([-0.18, 0.14])))
    elif kind == "bone":
        s.path("M%f %f l%f %f" % (x, y, rng.uniform(-8, 8), rng.uniform(-4, 4)), stroke="#e0d6bd", stroke_width=2.2, stroke_linecap="round")
    elif kind == "snow_tuft":
        s.ellipse(x, y, rng.uniform(5, 10), rng.uniform(3, 5), fill="#eef2f6")
    elif kind == "lily":
        s.circle(x, y, rng.uniform(3, 5), fill="#6f8a52", stroke="#3f4f33", stroke_width=1)
    elif kind == "reed":
        for i in range(3):
            s.path("M%f %f l%f %f" % (x + i * 2, y, rng.uniform(-3, 3), -rng.uniform(5, 9)), stroke="#7c8a55", stroke_width=1.4, stroke_linecap="round")
    elif kind == "ember_crack":
        pts = [(x, y)]
        for i in range(3):
            pts.append((pts[-1][0] + rng.uniform(-9, 9), pts[-1][1] + rng.uniform(-9, 9)))
        s.path(poly_d(pts, False), fill="none", stroke="#7a3c24", stroke_width=2, stroke_linecap="round", stroke_linejoin="round")
    elif kind == "tile":
        s.rect(x, y, 14, 14, rx=2, fill="none", stroke=shade(pal[0], -0.12), stroke_width=1.2)
    elif kind == "log":
        a = rng.uniform(0, 3.14)
        s.path("M%f %f l%f %f" % (x, y, math.cos(a) * 18, math.sin(a) * 18), stroke="#5a4632", stroke_width=5, stroke_linecap="round")
    elif kind == "strata":
        s.path("M%f %f q%f %f %f %f" % (x - 20, y, 20, rng.uniform(-8, 8), 40, 0), fill="none", stroke=shade(pal[0], 0.1), stroke_width=2.5, stroke_linecap="round")
    elif kind == "crack":
        pts = [(x, y)]
        for i in range(4):
            pts.append((pts[-1][0] + rng.uniform(-8, 8), pts[-1][1] + rng.uniform(-8, 8)))
        s.path(poly_d(pts, False), fill="none", stroke=shade(pal[0], -0.3), stroke_width=1.4, stroke_linecap="round")
    elif kind == "shard":
        s.polygon(star(x, y, 4, 1.5, 3, rng.uniform(0, 120)), fill=rng.choice(["#6f86a5", "#7f6ea0"]))


def ground(index):
    name, base, p1, p2, dcol, centre, corners, scatter = PLACES[index - 1]
    pal = (base, p1, p2, dcol, dcol)
    rng = seeded(name)
    s = Svg(SIZE, SIZE)
    s.rect(0, 0, SIZE, SIZE, fill=s.radial([(0, shade(base, 0.05)), (1, shade(base, -0.12))], r=0.75))
    # calm patches in two tones, large and low in contrast
    for i in range(46):
        s.path(blob(rng.uniform(0, SIZE), rng.uniform(0, SIZE), rng.uniform(30, 90), rng, 9, 0.3, rng.uniform(0.8, 1.4), 1),
               fill=p1 if i % 2 else p2, fill_opacity=0.7)
    for i in range(260):
        detail(s, rng, scatter[i % 2], rng.uniform(8, SIZE - 8), rng.uniform(8, SIZE - 8), pal)
    # landmarks: the centre (seen while the train starts), the four corners beyond the route, a few
    # small ones between the route's rings
    put = lambda kind, x, y, sc: LANDMARKS[kind](s, rng, x, y, sc, pal)
    cx, cy = to_px(0, 0)
    put(centre[0], cx + rng.uniform(-20, 20), cy + rng.uniform(-20, 20), 1.6)
    for i in range(3):
        a = i * 2.1 + rng.uniform(-0.3, 0.3)
        put(centre[1], cx + math.cos(a) * 80, cy + math.sin(a) * 80, 1.1)
    for qx in (-1, 1):
        for qy in (-1, 1):
            bx, by = to_px(qx * 17.2, qy * 17.2)
            put(corners[0], bx, by, 1.5)
            for j in range(3):
                put(corners[1], bx + rng.uniform(-70, 70), by + rng.uniform(-70, 70), rng.uniform(0.8, 1.1))
    for i in range(10):
        t = rng.uniform(0.3, 0.95) * ALL_TIME
        x, y = route_point(t)
        k = 1 + 0.5 * GROWTH / max(1.0, math.hypot(x, y))
        px, py = to_px(x * k, y * k)
        put(corners[1], px, py, 0.55)
    return s


def light(index):
    """Soft patches of light and shade (500 x 500 px, drawn at twice its size over the ground)."""
    name = PLACES[index - 1][0]
    rng = seeded(name + "light")
    s = Svg(500, 500)
    for i in range(14):
        lit = i % 2 == 0
        s.path(blob(rng.uniform(0, 500), rng.uniform(0, 500), rng.uniform(30, 70), rng, 9, 0.3, 1.3, 1),
               fill="#ffffff" if lit else "#000000", fill_opacity=0.05 if lit else 0.07)
    return s


def desc(index):
    """A soft darkening towards the map's edge, where the route never goes (drawn at twice its size)."""
    s = Svg(500, 500)
    for r in (250, 262, 274, 288, 304, 322):
        s.path("M0 0 H500 V500 H0 Z M%d 250 A%d %d 0 1 0 %d 250 A%d %d 0 1 0 %d 250 Z" % (250 - r, r, r, 250 + r, r, r, 250 - r),
               fill="#000000", fill_opacity=0.055, fill_rule="evenodd")
    return s


# ---------------------------------------------------------------- the track

def spiral_points(step=0.6):
    pts = []
    t = -3.0
    while t <= ALL_TIME + 3.0:
        pts.append(route_point(t))
        t += step
    return pts


def offset(pts, d):
    out = []
    for i, (x, y) in enumerate(pts):
        ax, ay = pts[max(0, i - 1)]
        bx, by = pts[min(len(pts) - 1, i + 1)]
        tx, ty = bx - ax, by - ay
        L = math.hypot(tx, ty) or 1
        out.append((x - ty / L * d, y + tx / L * d))
    return out


def track_spiral():
    s = Svg(SIZE, SIZE)
    world = spiral_points()
    px = [to_px(x, y) for x, y in world]
    d = poly_d(px, False)
    s.path(d, fill="none", stroke="#000000", stroke_opacity=0.25, stroke_width=26, stroke_linecap="round", stroke_linejoin="round")
    s.path(d, fill="none", stroke="#6b6257", stroke_width=22, stroke_linecap="round", stroke_linejoin="round")
    s.path(d, fill="none", stroke="#5a3f2c", stroke_width=18, stroke_dasharray="5 7", stroke_linejoin="round")
    for side in (-0.27, 0.27):
        rail = poly_d([to_px(x, y) for x, y in offset(world, side)], False)
        s.path(rail, fill="none", stroke=OUTLINE, stroke_width=4, stroke_linecap="round", stroke_linejoin="round")
        s.path(rail, fill="none", stroke="#b9aa8c", stroke_width=2, stroke_linecap="round", stroke_linejoin="round")
    return s


def track_segment():
    """One straight 2 x 1 unit piece of track (rails along x), for drawing a route piece by piece."""
    s = Svg(50, 25)
    s.rect(0, 1.5, 50, 22, fill="#6b6257")
    for i in range(4):
        s.rect(2.5 + i * 12.5, 3.5, 5, 18, rx=1, fill="#5a3f2c")
    for y in (6, 19):
        s.rect(0, y - 2, 50, 4, fill=OUTLINE)
        s.rect(0, y - 1, 50, 2, fill="#b9aa8c")
    return s


def track_sleeper():
    s = Svg(10, 25)
    s.rect(1, 1, 8, 23, rx=2, fill="#5a3f2c", stroke=OUTLINE, stroke_width=1.5)
    return s


def track_start():
    """A round platform under the start of the route."""
    s = Svg(60, 60)
    s.circle(30, 31, 27, fill="#000000", fill_opacity=0.25)
    s.circle(30, 30, 26, fill="#7d7468", stroke=OUTLINE, stroke_width=2.5)
    s.circle(30, 30, 18, fill="none", stroke="#d9b44a", stroke_width=3)
    s.circle(27, 27, 8, fill="#938a7d")
    return s


def track_end():
    """The buffer stop at the end of the route."""
    s = Svg(40, 30)
    s.rect(3, 5, 34, 20, rx=4, fill="#8a3b2c", stroke=OUTLINE, stroke_width=2.5)
    for i in range(3):
        s.path("M%d 7 l8 16" % (8 + i * 10), stroke="#e2c15a", stroke_width=4)
    s.rect(3, 5, 34, 20, rx=4, fill="none", stroke=OUTLINE, stroke_width=2.5)
    return s
