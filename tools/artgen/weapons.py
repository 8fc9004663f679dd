"""The eleven weapon families, drawn side-on for cards (160 x 160) and smaller badges.

Every drawing takes a palette so that a locked version is the same silhouette in greys.
"""
import math

from svgkit import OUTLINE, Svg, shade, star

BRASS, RUST, IRON = "#c9953f", "#a8503a", "#4a4e57"

FAMILY = {100: "rifle", 101: "howitzer", 102: "oil_barrel", 103: "ice_gun", 104: "electric_gun", 105: "rocket_launcher",
          106: "electric_grenade", 107: "laser_cannon", 108: "laser_gun", 109: "ice_grenade", 110: "blade_drone"}

# accent colour of each family (its element): used by weapon, buff and effect art alike
ACCENT = {100: "#e0b040", 101: "#e07a30", 102: "#e05a28", 103: "#8fd8ef", 104: "#f2d33a", 105: "#d9603a",
          106: "#a776e8", 107: "#e0408a", 108: "#e8404a", 109: "#b8ecf7", 110: "#9fb3c8"}


class Pal:
    def __init__(self, locked=False):
        self.locked = locked

    def __call__(self, c):
        if not self.locked:
            return c
        v = int(c[1:3], 16) * 0.3 + int(c[3:5], 16) * 0.59 + int(c[5:7], 16) * 0.11
        v = int(50 + v * 0.35)
        return "#%02x%02x%02x" % (v, v, v + 6)


def part(s, p, kind, *a, col, light=True, **kw):
    """An outlined shape with a lighter top strip: the two-tone look."""
    getattr(s, kind)(*a, fill=p(col), stroke=OUTLINE, stroke_width=4, stroke_linejoin="round", **kw)


def base_mount(s, p, k):
    part(s, p, "rect", 30 * k, 116 * k, 100 * k, 26 * k, 10 * k, col=IRON)
    s.rect(36 * k, 120 * k, 88 * k, 8 * k, rx=4 * k, fill=p(shade(IRON, 0.2)))
    for x in (48, 80, 112):
        s.circle(x * k, 142 * k, 9 * k, fill=p("#2c2f36"), stroke=OUTLINE, stroke_width=3)


def rifle(s, p, k):
    base_mount(s, p, k)
    part(s, p, "rect", 24 * k, 70 * k, 40 * k, 30 * k, 8 * k, col=RUST)
    part(s, p, "rect", 60 * k, 66 * k, 52 * k, 26 * k, 6 * k, col=BRASS)
    part(s, p, "rect", 108 * k, 72 * k, 42 * k, 12 * k, 5 * k, col=IRON)
    part(s, p, "rect", 72 * k, 90 * k, 16 * k, 26 * k, 4 * k, col=IRON)
    s.rect(64 * k, 70 * k, 44 * k, 7 * k, rx=3 * k, fill=p(shade(BRASS, 0.3)))


def howitzer(s, p, k):
    base_mount(s, p, k)
    part(s, p, "circle", 64 * k, 98 * k, 26 * k, col=RUST)
    s.path("M%f %f L%f %f" % (64 * k, 92 * k, 128 * k, 44 * k), stroke=OUTLINE, stroke_width=34 * k, stroke_linecap="round")
    s.path("M%f %f L%f %f" % (64 * k, 92 * k, 128 * k, 44 * k), stroke=p(IRON), stroke_width=26 * k, stroke_linecap="round")
    s.path("M%f %f L%f %f" % (70 * k, 82 * k, 122 * k, 42 * k), stroke=p(shade(IRON, 0.25)), stroke_width=7 * k, stroke_linecap="round")
    part(s, p, "circle", 64 * k, 98 * k, 12 * k, col=BRASS)


def oil_barrel(s, p, k):
    base_mount(s, p, k)
    part(s, p, "rect", 46 * k, 36 * k, 68 * k, 82 * k, 12 * k, col="#8a3b2c")
    for y in (52, 96):
        s.rect(46 * k, y * k, 68 * k, 8 * k, fill=p(IRON), stroke=OUTLINE, stroke_width=2)
    s.path("M%f %f Q%f %f %f %f Q%f %f %f %f Q%f %f %f %f Z" % (80 * k, 64 * k, 96 * k, 80 * k, 88 * k, 90 * k, 80 * k, 96 * k, 72 * k, 90 * k, 64 * k, 80 * k, 80 * k, 64 * k),
           fill=p("#f2a23a"), stroke=OUTLINE, stroke_width=3)


def ice_gun(s, p, k):
    base_mount(s, p, k)
    part(s, p, "rect", 22 * k, 58 * k, 38 * k, 58 * k, 14 * k, col="#5aa6c8")
    s.rect(28 * k, 64 * k, 12 * k, 40 * k, rx=5 * k, fill=p("#c8eef8"))
    part(s, p, "rect", 56 * k, 72 * k, 56 * k, 30 * k, 8 * k, col=IRON)
    s.polygon([(110 * k, 70 * k), (146 * k, 60 * k), (146 * k, 114 * k), (110 * k, 104 * k)], fill=p("#8fd8ef"), stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")


def electric_gun(s, p, k):
    base_mount(s, p, k)
    part(s, p, "rect", 30 * k, 74 * k, 102 * k, 24 * k, 8 * k, col=IRON)
    for x in (50, 72, 94):
        part(s, p, "rect", x * k, 62 * k, 14 * k, 48 * k, 6 * k, col="#c9953f")
    part(s, p, "circle", 136 * k, 86 * k, 12 * k, col="#a776e8")
    s.polygon([(134 * k, 60 * k), (126 * k, 80 * k), (136 * k, 80 * k), (128 * k, 100 * k), (146 * k, 74 * k), (136 * k, 74 * k), (144 * k, 60 * k)],
              fill=p("#f2d33a"), stroke=OUTLINE, stroke_width=2.5, stroke_linejoin="round")


def rocket_launcher(s, p, k):
    base_mount(s, p, k)
    part(s, p, "rect", 28 * k, 58 * k, 104 * k, 58 * k, 10 * k, col="#6d7a4a")
    for x in (48, 80, 112):
        part(s, p, "circle", x * k, 87 * k, 13 * k, col="#2c2f36")
        s.polygon([(x * k - 7 * k, 87 * k), (x * k, 76 * k), (x * k + 7 * k, 87 * k)], fill=p("#d9603a"))
    s.rect(34 * k, 62 * k, 92 * k, 7 * k, rx=3 * k, fill=p(shade("#6d7a4a", 0.25)))


def grenade(s, p, k, col, mark):
    base_mount(s, p, k)
    part(s, p, "circle", 80 * k, 76 * k, 38 * k, col=col)
    s.ellipse(66 * k, 60 * k, 14 * k, 8 * k, fill=p("#ffffff"), fill_opacity=0.35)
    part(s, p, "rect", 68 * k, 28 * k, 24 * k, 14 * k, 4 * k, col=IRON)
    if mark == "bolt":
        s.polygon([(86 * k, 52 * k), (70 * k, 80 * k), (82 * k, 80 * k), (74 * k, 102 * k), (94 * k, 70 * k), (82 * k, 70 * k), (92 * k, 52 * k)],
                  fill=p("#f2d33a"), stroke=OUTLINE, stroke_width=3, stroke_linejoin="round")
    else:
        for a in range(3):
            ang = math.radians(a * 60)
            dx, dy = math.cos(ang) * 22 * k, math.sin(ang) * 22 * k
            s.path("M%f %f L%f %f" % (80 * k - dx, 76 * k - dy, 80 * k + dx, 76 * k + dy), stroke=OUTLINE, stroke_width=8 * k, stroke_linecap="round")
            s.path("M%f %f L%f %f" % (80 * k - dx, 76 * k - dy, 80 * k + dx, 76 * k + dy), stroke=p("#ffffff"), stroke_width=4 * k, stroke_linecap="round")


def electric_grenade(s, p, k):
    grenade(s, p, k, "#7a52c0", "bolt")


def ice_grenade(s, p, k):
    grenade(s, p, k, "#5aa6c8", "flake")


def laser(s, p, k, thick, lens):
    base_mount(s, p, k)
    part(s, p, "rect", 22 * k, (84 - thick) * k, 60 * k, (thick * 2 + 10) * k, 12 * k, col="#5a5f6b")
    part(s, p, "rect", 78 * k, (90 - thick * 0.6) * k, 56 * k, (thick * 1.2 + 4) * k, 6 * k, col="#7d8390")
    part(s, p, "ellipse", 138 * k, 92 * k, 8 * k, (thick * 0.8 + 4) * k, col=lens)
    s.rect(28 * k, (88 - thick) * k, 48 * k, 6 * k, rx=3 * k, fill=p("#9aa0ad"))


def laser_cannon(s, p, k):
    laser(s, p, k, 24, "#e0408a")


def laser_gun(s, p, k):
    laser(s, p, k, 12, "#e8404a")


def blade_drone(s, p, k):
    base_mount(s, p, k)
    c = (80 * k, 72 * k)
    s.polygon(star(c[0], c[1], 50 * k, 14 * k, 3, -90), fill=p("#c9d3de"), stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")
    part(s, p, "circle", c[0], c[1], 20 * k, col="#4f6fa8")
    s.circle(c[0], c[1], 7 * k, fill=p("#9fe0ff"), stroke=OUTLINE, stroke_width=2.5)


DRAW = {fam: globals()[name] for fam, name in FAMILY.items()}


def weapon_svg(family, size=160, locked=False):
    s = Svg(size, size)
    k = size / 160
    p = Pal(locked)
    DRAW[family](s, p, k)
    return s


def draw_into(s, family, x, y, size, locked=False):
    """Adds a weapon drawing of the given size with its top-left corner at (x, y)."""
    sub = Svg(size, size)
    DRAW[family](sub, Pal(locked), size / 160)
    s.defs.extend(sub.defs)
    s.add('<g transform="translate(%s %s)">' % (x, y) + "".join(sub.body) + "</g>")
