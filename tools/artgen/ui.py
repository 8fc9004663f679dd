"""The form atlases: a shared UI kit in "UIMainForm" and each form's own pieces, and the loading
screen's background tiles in "UIStartPage".

UI sprites are drawn at the 750 x 1560 reference screen's scale: 4 px dark outline, dark translucent
panels with a light edge, warm yellow for actions, green for "can upgrade", grey for locked.
9-slice borders go to each atlas's sprites.json.
"""
import json
import math
import os

from svgkit import OUTLINE, Svg, poly_d, shade, star, write

PANEL, PANEL_EDGE = "#1d2330", "#9fb3c8"
YELLOW, YELLOW_DARK = "#f2c230", "#d49b18"
GREEN, GREEN_DARK = "#5cc46a", "#3c9a4c"
GREY, GREY_DARK = "#8d929b", "#6c7079"
RED = "#e04a3a"
INK = "#2b2418"
W = 4


def button(color, dark, w=120, h=100, r=30):
    s = Svg(w, h)
    s.rect(W / 2, W / 2 + 6, w - W, h - W - 6, rx=r, fill="#000000", fill_opacity=0.35)
    s.rect(W / 2, W / 2, w - W, h - W - 6, rx=r, fill=dark, stroke=INK, stroke_width=W)
    s.rect(W / 2 + 4, W / 2 + 3, w - W - 8, (h - W - 6) * 0.58, rx=r - 6, fill=color)
    s.rect(W / 2 + 14, W / 2 + 8, w - W - 28, 8, rx=4, fill="#ffffff", fill_opacity=0.35)
    return s


def panel(w=120, h=120, r=28, fill=PANEL, alpha=0.86, edge=PANEL_EDGE):
    s = Svg(w, h)
    s.rect(2, 2, w - 4, h - 4, rx=r, fill=fill, fill_opacity=alpha, stroke=edge, stroke_width=W)
    s.rect(12, 9, w - 24, 12, rx=6, fill="#ffffff", fill_opacity=0.08)
    return s


def tab(on):
    s = Svg(120, 84)
    fill, edge = (YELLOW, INK) if on else ("#2a3242", PANEL_EDGE)
    s.path("M2 82 L2 26 Q2 2 26 2 L94 2 Q118 2 118 26 L118 82 Z", fill=fill, fill_opacity=1 if on else 0.9, stroke=edge, stroke_width=W)
    s.rect(14, 10, 92, 10, rx=5, fill="#ffffff", fill_opacity=0.3 if on else 0.08)
    return s


def round_button(color, dark, size=96):
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c + 4, c - 4, fill="#000000", fill_opacity=0.35)
    s.circle(c, c, c - 4, fill=dark, stroke=INK, stroke_width=W)
    s.circle(c, c - 4, c - 12, fill=color)
    s.ellipse(c - c * 0.25, c - c * 0.45, c * 0.3, c * 0.12, fill="#ffffff", fill_opacity=0.35)
    return s


def glyph_close(s, c, r, col="#ffffff"):
    for a, b in ((-1, -1), (-1, 1)):
        s.path("M%f %f L%f %f" % (c - r, c + a * r * b, c + r, c - a * r * b), stroke=INK, stroke_width=r * 0.7 + 4, stroke_linecap="round")
        s.path("M%f %f L%f %f" % (c - r, c + a * r * b, c + r, c - a * r * b), stroke=col, stroke_width=r * 0.7, stroke_linecap="round")


def coin(size=48):
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c, c - 2, fill="#c98a14", stroke=INK, stroke_width=3 if size < 60 else W)
    s.circle(c, c - 1.5, c - 7, fill="#f5c842")
    s.circle(c, c - 1.5, c * 0.42, fill="none", stroke="#d49b18", stroke_width=size * 0.07)
    s.ellipse(c - c * 0.3, c - c * 0.45, c * 0.25, c * 0.12, fill="#fff3c0", fill_opacity=0.8)
    return s


def gem(size=48):
    s = Svg(size, size)
    k = size / 48
    pts = [(8 * k, 18 * k), (16 * k, 7 * k), (32 * k, 7 * k), (40 * k, 18 * k), (24 * k, 42 * k)]
    s.polygon(pts, fill="#3a8fd9", stroke=INK, stroke_width=3, stroke_linejoin="round")
    s.polygon([(8 * k, 18 * k), (16 * k, 7 * k), (32 * k, 7 * k), (40 * k, 18 * k)], fill="#7cc4f5")
    s.polygon([(16 * k, 18 * k), (24 * k, 8 * k), (32 * k, 18 * k), (24 * k, 40 * k)], fill="#ffffff", fill_opacity=0.25)
    return s


def bottle(color, size=48):
    s = Svg(size, size)
    k = size / 48
    s.rect(19 * k, 4 * k, 10 * k, 9 * k, rx=2 * k, fill="#a77a4a", stroke=INK, stroke_width=3)
    s.path("M18 12 L30 12 L30 18 Q40 22 40 32 Q40 44 24 44 Q8 44 8 32 Q8 22 18 18 Z".replace(" ", " "), fill=color, stroke=INK, stroke_width=3,
           stroke_linejoin="round", transform="scale(%s)" % k if k != 1 else None)
    s.ellipse(18 * k, 28 * k, 4 * k, 7 * k, fill="#ffffff", fill_opacity=0.35)
    return s


def ticket(size=48):
    s = Svg(size, size)
    s.path("M4 12 L44 12 L44 20 Q38 24 44 28 L44 36 L4 36 L4 28 Q10 24 4 20 Z", fill="#e85a8a", stroke=INK, stroke_width=3, stroke_linejoin="round")
    s.polygon(star(24, 24, 8, 3.5), fill="#ffe27a")
    return s


def padlock(s, cx, cy, k, body="#9aa0aa", dark="#6c7079"):
    s.path("M%f %f L%f %f A%f %f 0 0 1 %f %f L%f %f" % (cx - 9 * k, cy, cx - 9 * k, cy - 8 * k, 9 * k, 9 * k, cx + 9 * k, cy - 8 * k, cx + 9 * k, cy),
           fill="none", stroke=INK, stroke_width=8 * k)
    s.path("M%f %f L%f %f A%f %f 0 0 1 %f %f L%f %f" % (cx - 9 * k, cy, cx - 9 * k, cy - 8 * k, 9 * k, 9 * k, cx + 9 * k, cy - 8 * k, cx + 9 * k, cy),
           fill="none", stroke=body, stroke_width=4 * k)
    s.rect(cx - 14 * k, cy - 2 * k, 28 * k, 22 * k, rx=5 * k, fill=dark, stroke=INK, stroke_width=3 * k)
    s.rect(cx - 11 * k, cy + 1 * k, 22 * k, 9 * k, rx=3 * k, fill=body)
    s.circle(cx, cy + 10 * k, 3 * k, fill=INK)


def arrow(direction, size=64, color=YELLOW):
    s = Svg(size, size)
    c = size / 2
    pts = [(c + 14, c - 20), (c - 10, c), (c + 14, c + 20)]
    if direction == "right":
        pts = [(size - x, y) for x, y in pts]
    s.path(poly_d(pts, False), fill="none", stroke=INK, stroke_width=16, stroke_linecap="round", stroke_linejoin="round")
    s.path(poly_d(pts, False), fill="none", stroke=color, stroke_width=9, stroke_linecap="round", stroke_linejoin="round")
    return s


def arrow_up(size=40, color=GREEN):
    s = Svg(size, size)
    k = size / 40
    pts = [(20 * k, 3 * k), (37 * k, 20 * k), (27 * k, 20 * k), (27 * k, 37 * k), (13 * k, 37 * k), (13 * k, 20 * k), (3 * k, 20 * k)]
    s.polygon(pts, fill=color, stroke=INK, stroke_width=3, stroke_linejoin="round")
    s.polygon(pts[:3] + [(20 * k, 14 * k)], fill="#ffffff", fill_opacity=0.3)
    return s


def gear(size=64, color="#c9d3de"):
    s = Svg(size, size)
    c = size / 2
    s.polygon(star(c, c, c - 3, c * 0.72, 8, -90), fill=color, stroke=INK, stroke_width=W, stroke_linejoin="round")
    s.circle(c, c, c * 0.42, fill=shade(color, -0.25), stroke=INK, stroke_width=3)
    s.circle(c, c, c * 0.18, fill=INK)
    return s


def bar(w, h, fill, dark, r=None, bg=False):
    s = Svg(w, h)
    r = r if r is not None else h / 2
    if bg:
        s.rect(2, 2, w - 4, h - 4, rx=r - 2, fill="#0b0e14", fill_opacity=0.85, stroke=PANEL_EDGE, stroke_width=3)
    else:
        s.rect(1.5, 1.5, w - 3, h - 3, rx=r - 1.5, fill=dark, stroke=INK, stroke_width=3)
        s.rect(4, 3.5, w - 8, (h - 7) * 0.5, rx=max(1, (h - 7) * 0.25), fill=fill)
    return s


def red_point(size=32):
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c, c - 2, fill=RED, stroke="#ffffff", stroke_width=3)
    s.ellipse(c - 3, c - 4, 5, 3, fill="#ffffff", fill_opacity=0.45)
    return s


def white(size=8):
    s = Svg(size, size)
    s.rect(0, 0, size, size, fill="#ffffff")
    return s


def frame(w, h, r, color, width=6):
    s = Svg(w, h)
    s.rect(width / 2 + 1, width / 2 + 1, w - width - 2, h - width - 2, rx=r, fill="none", stroke=INK, stroke_width=width + 4)
    s.rect(width / 2 + 1, width / 2 + 1, w - width - 2, h - width - 2, rx=r, fill="none", stroke=color, stroke_width=width)
    return s


def icon_disc(glyph_fn, size=96, color="#3b4a63"):
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c, c - 3, fill=color, stroke=INK, stroke_width=W)
    s.circle(c, c - 2, c - 10, fill=shade(color, 0.12))
    glyph_fn(s, c, size)
    return s


def glyph_sword(s, c, size):
    k = size / 96
    s.path("M%f %f L%f %f" % (c - 20 * k, c + 20 * k, c + 20 * k, c - 20 * k), stroke=INK, stroke_width=14 * k, stroke_linecap="round")
    s.path("M%f %f L%f %f" % (c - 20 * k, c + 20 * k, c + 20 * k, c - 20 * k), stroke="#e8edf2", stroke_width=8 * k, stroke_linecap="round")
    s.path("M%f %f L%f %f" % (c - 24 * k, c + 6 * k, c - 6 * k, c + 24 * k), stroke=INK, stroke_width=10 * k, stroke_linecap="round")
    s.path("M%f %f L%f %f" % (c - 24 * k, c + 6 * k, c - 6 * k, c + 24 * k), stroke=YELLOW, stroke_width=5 * k, stroke_linecap="round")


def glyph_shield(s, c, size, color=YELLOW):
    k = size / 96
    d = "M%f %f L%f %f L%f %f Q%f %f %f %f Q%f %f %f %f Z" % (c, c - 26 * k, c + 22 * k, c - 16 * k, c + 20 * k, c + 4 * k,
                                                           c + 16 * k, c + 20 * k, c, c + 28 * k, c - 16 * k, c + 20 * k, c - 20 * k, c + 4 * k)
    d += " L%f %f Z" % (c - 22 * k, c - 16 * k)
    s.path(d, fill=color, stroke=INK, stroke_width=W, stroke_linejoin="round")


def glyph_speaker(s, c, size, color="#ffffff"):
    k = size / 64
    s.polygon([(c - 18 * k, c - 7 * k), (c - 9 * k, c - 7 * k), (c + 2 * k, c - 17 * k), (c + 2 * k, c + 17 * k), (c - 9 * k, c + 7 * k), (c - 18 * k, c + 7 * k)],
              fill=color, stroke=INK, stroke_width=3, stroke_linejoin="round")
    for r in (9, 16):
        s.path("M%f %f A%f %f 0 0 1 %f %f" % (c + 6 * k, c - r * k * 0.8, r * k, r * k, c + 6 * k, c + r * k * 0.8), fill="none", stroke=color, stroke_width=3.5 * k, stroke_linecap="round")


def glyph_note(s, c, size, color="#ffffff"):
    k = size / 64
    s.path("M%f %f L%f %f L%f %f L%f %f" % (c - 8 * k, c + 12 * k, c - 8 * k, c - 14 * k, c + 14 * k, c - 19 * k, c + 14 * k, c + 7 * k),
           fill="none", stroke=color, stroke_width=4 * k, stroke_linejoin="round")
    s.ellipse(c - 13 * k, c + 13 * k, 7 * k, 5.5 * k, fill=color, stroke=INK, stroke_width=2)
    s.ellipse(c + 9 * k, c + 8 * k, 7 * k, 5.5 * k, fill=color, stroke=INK, stroke_width=2)


def glyph_pause(s, c, size):
    k = size / 96
    for dx in (-11, 11):
        s.rect(c + dx * k - 6 * k, c - 20 * k, 12 * k, 40 * k, rx=4 * k, fill="#ffffff", stroke=INK, stroke_width=3)


def glyph_home(s, c, size):
    k = size / 96
    s.polygon([(c, c - 24 * k), (c + 24 * k, c - 2 * k), (c + 16 * k, c - 2 * k), (c + 16 * k, c + 22 * k), (c - 16 * k, c + 22 * k), (c - 16 * k, c - 2 * k), (c - 24 * k, c - 2 * k)],
              fill="#ffffff", stroke=INK, stroke_width=3.5, stroke_linejoin="round")
    s.rect(c - 5 * k, c + 6 * k, 10 * k, 16 * k, fill=INK)


def glyph_play(s, c, size):
    k = size / 96
    s.polygon([(c - 12 * k, c - 20 * k), (c + 20 * k, c), (c - 12 * k, c + 20 * k)], fill="#ffffff", stroke=INK, stroke_width=3.5, stroke_linejoin="round")


def glyph_info(s, c, size):
    k = size / 96
    s.circle(c, c - 17 * k, 6 * k, fill="#ffffff", stroke=INK, stroke_width=2.5)
    s.rect(c - 6 * k, c - 6 * k, 12 * k, 28 * k, rx=4 * k, fill="#ffffff", stroke=INK, stroke_width=2.5)


def glyph_monster(s, c, size):
    k = size / 96
    s.path("M%f %f Q%f %f %f %f Q%f %f %f %f Z" % (c - 24 * k, c + 14 * k, c - 24 * k, c - 24 * k, c, c - 24 * k, c + 24 * k, c - 24 * k, c + 24 * k, c + 14 * k),
           fill="#8a6fb0", stroke=INK, stroke_width=3.5)
    for dx in (-9, 9):
        s.circle(c + dx * k, c - 6 * k, 5 * k, fill="#ffe27a", stroke=INK, stroke_width=2)
    s.path("M%f %f l%f %f l%f %f l%f %f l%f %f" % (c - 14 * k, c + 8 * k, 7 * k, 6 * k, 7 * k, -6 * k, 7 * k, 6 * k, 7 * k, -6 * k), fill="none", stroke="#ffffff", stroke_width=2.5)


def glyph_crosshair(s, c, size, color="#ff6a4a"):
    k = size / 96
    s.circle(c, c, 22 * k, fill="none", stroke=INK, stroke_width=10 * k)
    s.circle(c, c, 22 * k, fill="none", stroke=color, stroke_width=5 * k)
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        s.path("M%f %f L%f %f" % (c + dx * 12 * k, c + dy * 12 * k, c + dx * 32 * k, c + dy * 32 * k), stroke=INK, stroke_width=9 * k, stroke_linecap="round")
        s.path("M%f %f L%f %f" % (c + dx * 12 * k, c + dy * 12 * k, c + dx * 32 * k, c + dy * 32 * k), stroke=color, stroke_width=4 * k, stroke_linecap="round")


def glyph_train(s, c, size, color="#b5643c"):
    k = size / 96
    s.rect(c - 26 * k, c - 14 * k, 52 * k, 26 * k, rx=7 * k, fill=color, stroke=INK, stroke_width=W)
    s.rect(c - 20 * k, c - 9 * k, 16 * k, 10 * k, rx=2 * k, fill="#bfe3f0")
    s.rect(c + 4 * k, c - 9 * k, 16 * k, 10 * k, rx=2 * k, fill="#bfe3f0")
    for dx in (-14, 14):
        s.circle(c + dx * k, c + 16 * k, 7 * k, fill="#3a3a44", stroke=INK, stroke_width=3)


def glyph_captain(s, c, size, color="#4f6fa8"):
    k = size / 96
    s.path("M%f %f Q%f %f %f %f Z" % (c - 26 * k, c + 28 * k, c, c - 6 * k, c + 26 * k, c + 28 * k), fill=color, stroke=INK, stroke_width=W)
    s.circle(c, c - 6 * k, 14 * k, fill="#f0c9a0", stroke=INK, stroke_width=W)
    s.path("M%f %f Q%f %f %f %f L%f %f Z" % (c - 18 * k, c - 12 * k, c, c - 34 * k, c + 18 * k, c - 12 * k, c - 18 * k, c - 12 * k), fill="#2f3d5c", stroke=INK, stroke_width=3.5)
    s.rect(c - 20 * k, c - 14 * k, 40 * k, 5 * k, rx=2 * k, fill=YELLOW, stroke=INK, stroke_width=2)


def glyph_flag(s, c, size):
    k = size / 96
    s.path("M%f %f L%f %f" % (c - 16 * k, c + 26 * k, c - 16 * k, c - 26 * k), stroke=INK, stroke_width=8 * k, stroke_linecap="round")
    s.path("M%f %f L%f %f Q%f %f %f %f L%f %f Z" % (c - 14 * k, c - 24 * k, c + 22 * k, c - 18 * k, c + 10 * k, c - 10 * k, c + 22 * k, c - 2 * k, c - 14 * k, c + 2 * k),
           fill=RED, stroke=INK, stroke_width=3.5, stroke_linejoin="round")


def banner(color, dark, w=480, h=120):
    s = Svg(w, h)
    s.polygon([(4, 30), (60, 30), (60, 96), (4, 96), (26, 63)], fill=dark, stroke=INK, stroke_width=W, stroke_linejoin="round")
    s.polygon([(w - 4, 30), (w - 60, 30), (w - 60, 96), (w - 4, 96), (w - 26, 63)], fill=dark, stroke=INK, stroke_width=W, stroke_linejoin="round")
    s.rect(40, 12, w - 80, 84, rx=14, fill=color, stroke=INK, stroke_width=W)
    s.rect(52, 20, w - 104, 16, rx=8, fill="#ffffff", fill_opacity=0.3)
    return s


def bubble(w=120, h=100):
    s = Svg(w, h)
    s.path("M30 4 L90 4 Q116 4 116 30 L116 58 Q116 84 90 84 L68 84 L60 96 L52 84 L30 84 Q4 84 4 58 L4 30 Q4 4 30 4 Z",
           fill="#f6f1e4", stroke=INK, stroke_width=W, stroke_linejoin="round")
    return s


def finger(size=96):
    s = Svg(size, size)
    s.path("M40 10 Q48 4 54 10 L54 44 Q66 40 72 46 Q84 44 86 54 L86 74 Q84 92 62 92 L48 92 Q34 90 26 76 L16 58 Q14 50 22 48 Q28 48 34 56 L34 16 Q34 12 40 10 Z",
           fill="#fbe3c8", stroke=INK, stroke_width=W, stroke_linejoin="round")
    s.path("M54 44 L54 60 M72 46 L72 62", fill="none", stroke="#d9b08a", stroke_width=3, stroke_linecap="round")
    return s


def switch_bg(color, dark):
    s = Svg(100, 54)
    s.rect(2, 2, 96, 50, rx=25, fill=dark, stroke=INK, stroke_width=W)
    s.rect(7, 6, 86, 24, rx=12, fill=color)
    return s


def knob(size=46):
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c + 2, c - 3, fill="#000000", fill_opacity=0.3)
    s.circle(c, c, c - 3, fill="#f4f6f8", stroke=INK, stroke_width=W)
    s.ellipse(c - 4, c - 6, 8, 4, fill="#ffffff")
    return s


def hp_bar(fill, dark, w=100, h=16):
    s = Svg(w, h)
    s.rect(1, 1, w - 2, h - 2, rx=(h - 2) / 2, fill=dark, stroke=OUTLINE, stroke_width=2)
    s.rect(3, 3, w - 6, (h - 6) * 0.5, rx=2, fill=fill)
    return s


def shadow_disc(w=100, h=60):
    s = Svg(w, h)
    for i, a in enumerate((0.08, 0.1, 0.12)):
        s.ellipse(w / 2, h / 2, w / 2 - 2 - i * 8, h / 2 - 2 - i * 5, fill="#000000", fill_opacity=a)
    return s


def ring_marker(size=120, color=RED):
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c, c - 6, fill="none", stroke=INK, stroke_width=10)
    s.circle(c, c, c - 6, fill="none", stroke=color, stroke_width=5, stroke_dasharray="14 8")
    return s


def node_bg(color, size=112):
    s = Svg(size, size)
    c = size / 2
    s.circle(c, c + 3, c - 4, fill="#000000", fill_opacity=0.3)
    s.circle(c, c, c - 4, fill=color, stroke=INK, stroke_width=W)
    s.circle(c, c, c - 12, fill="none", stroke="#ffffff", stroke_opacity=0.25, stroke_width=3)
    return s


def card_bg(top, bottom, edge, w=150, h=190, r=22):
    s = Svg(w, h)
    s.rect(2, 2, w - 4, h - 4, rx=r, fill=s.linear([(0, top), (1, bottom)]), stroke=INK, stroke_width=W)
    s.rect(8, 8, w - 16, h - 16, rx=r - 6, fill="none", stroke=edge, stroke_width=3)
    s.rect(16, 14, w - 32, 10, rx=5, fill="#ffffff", fill_opacity=0.15)
    return s


def kit():
    k = {
        "panel": (panel(), {"border": [40, 40, 40, 40]}),
        "panel_inner": (panel(80, 80, 18, "#2d3648", 0.9, "#6f8199"), {"border": [24, 24, 24, 24]}),
        "panel_light": (panel(80, 80, 18, "#e9e4d6", 1.0, INK), {"border": [24, 24, 24, 24]}),
        "popup_bg": (panel(160, 160, 36, "#161b26", 0.95), {"border": [56, 56, 56, 56]}),
        "title_bar": (button("#3a4b6a", "#2a3750", 160, 70, 26), {"border": [40, 30, 40, 30]}),
        "btn_yellow": (button(YELLOW, YELLOW_DARK), {"border": [40, 40, 40, 40]}),
        "btn_green": (button(GREEN, GREEN_DARK), {"border": [40, 40, 40, 40]}),
        "btn_grey": (button(GREY, GREY_DARK), {"border": [40, 40, 40, 40]}),
        "btn_red": (button("#e0664f", "#b5442f"), {"border": [40, 40, 40, 40]}),
        "btn_blue": (button("#5aa0e0", "#3a78b8"), {"border": [40, 40, 40, 40]}),
        "btn_round_yellow": (round_button(YELLOW, YELLOW_DARK), {}),
        "btn_round_dark": (round_button("#3a4660", "#263046"), {}),
        "tab_on": (tab(True), {"border": [34, 0, 34, 34]}),
        "tab_off": (tab(False), {"border": [34, 0, 34, 34]}),
        "coin": (coin(48), {}),
        "coin_big": (coin(96), {}),
        "gem": (gem(48), {}),
        "progress_bg": (bar(64, 28, None, None, bg=True), {"border": [14, 14, 14, 14]}),
        "progress_fill": (bar(64, 28, "#ffe27a", YELLOW_DARK), {"border": [14, 14, 14, 14]}),
        "progress_fill_green": (bar(64, 28, "#9ee6a6", GREEN_DARK), {"border": [14, 14, 14, 14]}),
        "red_point": (red_point(), {}),
        "arrow_left": (arrow("left"), {}),
        "arrow_right": (arrow("right"), {}),
        "arrow_up_green": (arrow_up(), {}),
        "icon_lock": (lock_icon(48), {}),
        "icon_settings": (gear(), {}),
        "frame_card": (frame(120, 150, 22, "#6f8199"), {"border": [36, 36, 36, 36]}),
        "frame_select": (frame(120, 150, 22, YELLOW, 7), {"border": [36, 36, 36, 36]}),
        "frame_upgrade": (frame(120, 150, 22, GREEN, 7), {"border": [36, 36, 36, 36]}),
        "line_h": (line(40, 8), {"border": [4, 0, 4, 0]}),
        "white": (white(), {"border": [2, 2, 2, 2]}),
        "badge_new": (badge_new(), {}),
        "tip_bubble": (bubble(), {"border": [36, 40, 36, 36]}),
        "guide_finger": (finger(), {"pivot": [0.45, 0.95]}),
        "tab_icon_army": (icon_disc(glyph_train, 96, "#6a4a3a"), {}),
        "tab_icon_battle": (icon_disc(glyph_flag, 96, "#3b4a63"), {}),
        "tab_icon_captain": (icon_disc(glyph_captain, 96, "#3b4a63"), {}),
        "icon_power": (icon_disc(glyph_sword, 48, "#8a3b2c"), {}),
    }
    return k


def lock_icon(size):
    s = Svg(size, size)
    padlock(s, size / 2, size / 2 - 2, size / 48)
    return s


def line(w, h):
    s = Svg(w, h)
    s.rect(0, 1, w, h - 2, rx=(h - 2) / 2, fill=PANEL_EDGE, fill_opacity=0.55)
    return s


def badge_new(w=64, h=40):
    s = Svg(w, h)
    s.path("M6 4 L58 4 L52 20 L58 36 L6 36 L12 20 Z", fill=RED, stroke=INK, stroke_width=3, stroke_linejoin="round")
    s.polygon(star(32, 20, 10, 4.5), fill="#ffe27a")
    return s


def forms():
    """Each form's own pieces, by atlas; the kit above is shared through "UIMainForm"."""
    return {
        "UIBattlePrepareForm": {
            "btn_battle": (button(YELLOW, YELLOW_DARK, 200, 110, 40), {"border": [56, 48, 56, 48]}),
            "stage_frame": (frame(340, 220, 26, "#c9d3de", 8), {"border": [40, 40, 40, 40]}),
            "chapter_bar": (button("#3a4b6a", "#2a3750", 200, 70, 30), {"border": [44, 30, 44, 30]}),
            "btn_monster_info": (icon_disc(glyph_monster, 96, "#3b4a63"), {}),
            "btn_settings": (icon_disc(lambda s, c, z: _gear_in(s, c, z), 96, "#3b4a63"), {}),
            "btn_buff": (icon_disc(lambda s, c, z: s.polygon(star(c, c, 26, 11), fill=YELLOW, stroke=INK, stroke_width=W, stroke_linejoin="round"), 96, "#3b4a63"), {}),
        },
        "UIMonsterInfoForm": {
            "normal_bg": (card_bg("#5c6b80", "#3d4859", "#9fb3c8"), {"border": [30, 30, 30, 30]}),
            "elite_bg": (card_bg("#7d5aa8", "#4f3a72", "#c9a8f0"), {"border": [30, 30, 30, 30]}),
            "boss_bg": (card_bg("#b8483a", "#74261f", "#f2c230"), {"border": [30, 30, 30, 30]}),
            "info_popup_bg": (panel(160, 160, 36, "#161b26", 0.96), {"border": [56, 56, 56, 56]}),
            "tier_mark_elite": (tier_mark(2), {}),
            "tier_mark_boss": (tier_mark(3), {}),
        },
        "UICaptainForm": {
            "captain_portrait": (icon_disc(glyph_captain, 200, "#2f3d5c"), {}),
            "skill_node_on": (node_bg("#3f6fb0"), {}),
            "skill_node_off": (node_bg("#4a4f58"), {}),
            "skill_node_can": (node_bg(GREEN_DARK), {}),
            "skill_line_on": (line_bar(YELLOW), {"border": [0, 6, 0, 6]}),
            "skill_line_off": (line_bar("#5a606b"), {"border": [0, 6, 0, 6]}),
            "level_badge": (level_badge(), {}),
            "btn_detail": (icon_disc(glyph_info, 72, "#3b4a63"), {}),
        },
        "UIBattlingForm": {
            "btn_pause": (icon_disc(glyph_pause, 96, "#3b4a63"), {}),
            "btn_home": (icon_disc(glyph_home, 96, "#3b4a63"), {}),
            "btn_resume": (icon_disc(glyph_play, 96, "#3c9a4c"), {}),
            "exp_bg": (bar(64, 24, None, None, bg=True), {"border": [12, 12, 12, 12]}),
            "exp_fill": (bar(64, 24, "#a8d8ff", "#3a78b8"), {"border": [12, 12, 12, 12]}),
            "route_bg": (bar(64, 20, None, None, bg=True), {"border": [10, 10, 10, 10]}),
            "route_fill": (bar(64, 20, "#ffe27a", YELLOW_DARK), {"border": [10, 10, 10, 10]}),
            "level_badge": (level_badge(), {}),
            "boss_warning": (banner("#c93c2e", "#8a241b"), {"border": [70, 40, 70, 40]}),
            "banner_win": (banner(YELLOW, YELLOW_DARK), {"border": [70, 40, 70, 40]}),
            "banner_lose": (banner("#7a808a", "#54585f"), {"border": [70, 40, 70, 40]}),
            "focus_fire": (icon_disc(glyph_crosshair, 96, "#3b4a63"), {}),
            "buff_card_bg": (card_bg("#34425a", "#232c3d", "#9fb3c8", 200, 260, 26), {"border": [40, 40, 40, 40]}),
            "buff_card_select": (frame(200, 260, 26, YELLOW, 8), {"border": [40, 40, 40, 40]}),
            "buff_icon_frame": (frame(112, 112, 24, "#c9d3de", 6), {"border": [30, 30, 30, 30]}),
        },
        "UISettingForm": {
            "green_bottom": (switch_bg(GREEN, GREEN_DARK), {}),
            "gray_bottom": (switch_bg(GREY, GREY_DARK), {}),
            "switch_knob": (knob(), {}),
            "icon_music": (icon_disc(lambda s, c, z: glyph_note(s, c, z * 1.3), 72, "#3b4a63"), {}),
            "icon_sound": (icon_disc(lambda s, c, z: glyph_speaker(s, c, z * 1.3), 72, "#3b4a63"), {}),
            "icon_privacy": (icon_disc(lambda s, c, z: glyph_shield(s, c, z * 0.8), 72, "#3b4a63"), {}),
            "icon_rate": (icon_disc(lambda s, c, z: s.polygon(star(c, c, 22, 9), fill=YELLOW, stroke=INK, stroke_width=3, stroke_linejoin="round"), 72, "#3b4a63"), {}),
        },
        "SceneBattleElement": {
            "ui_xuetiao": (hp_bar("#8fe39a", "#3fa34f"), {"pivot": [0, 0.5]}),
            "ui_xuetiao1": (hp_bar("#b8bcc4", "#6c7079"), {"pivot": [0, 0.5]}),
            "hp_bg": (hp_bar("#2a2f3a", "#11141a"), {"pivot": [0, 0.5]}),
            "monster_hp": (hp_bar("#ff8a7a", "#c93c2e", 80, 12), {"pivot": [0, 0.5]}),
            "monster_hp_bg": (hp_bar("#2a2f3a", "#11141a", 80, 12), {"pivot": [0, 0.5]}),
            "shadow": (shadow_disc(), {}),
            "target_ring": (ring_marker(), {}),
            "map_coin": (coin(64), {}),
        },
        # The reward fly form's own atlas (not loaded at start-up).
        "Icons": {
            "icon_jinbi_xiao": (coin(48), {}),
            "icon_baoshi_xiao": (gem(48), {}),
            "icon_lanping": (bottle("#4a8fe0"), {}),
            "icon_hongping": (bottle("#e04a4a"), {}),
            "icon_guanggaoquan_xiao": (ticket(), {}),
        },
    }


def _gear_in(s, c, size):
    s.polygon(star(c, c, size * 0.3, size * 0.22, 8), fill="#c9d3de", stroke=INK, stroke_width=W, stroke_linejoin="round")
    s.circle(c, c, size * 0.1, fill=INK)


def tier_mark(tier, size=40):
    s = Svg(size, size)
    c = size / 2
    if tier == 2:
        s.polygon([(c, 3), (size - 4, c), (c, size - 3), (4, c)], fill="#c9a8f0", stroke=INK, stroke_width=3, stroke_linejoin="round")
    else:
        s.polygon([(4, size - 8), (6, 10), (13, 18), (c, 5), (size - 13, 18), (size - 6, 10), (size - 4, size - 8)], fill=YELLOW, stroke=INK, stroke_width=3, stroke_linejoin="round")
    return s


def line_bar(color, w=16, h=40):
    s = Svg(w, h)
    s.rect(2, 0, w - 4, h, rx=(w - 4) / 2, fill=color, stroke=INK, stroke_width=3)
    return s


def level_badge(size=72):
    s = Svg(size, size)
    c = size / 2
    s.polygon(star(c, c, c - 3, c - 9, 10), fill="#3a78b8", stroke=INK, stroke_width=W, stroke_linejoin="round")
    s.circle(c, c, c - 14, fill="#5aa0e0")
    return s


# The loading screen's background: one 750 x 1560 picture cut into eight 375 x 390 tiles
# (start_bg_<row><column>, row 0 at the top), each tile holding the whole picture under its own
# viewBox. One texel per pixel of the reference screen: a 16:9 screen shows the background about
# 1.7 times larger (at half resolution it was 3.4 times, and blocky); twice the texels would need a
# 2048 x 4096 atlas for one loading screen.
START_W, START_H = 750, 1560
START_TILE_W, START_TILE_H = 375, 390
START_TILE_SCALE = 1.0
START_COMMENT = "  <!-- One of the eight tiles of the loading-screen background (750 x 1560, tiles 375 x 390); each tile holds the whole picture. -->"
START_PICTURE = """\
  <rect width="750" height="1560" fill="#141a2e"/>
  <rect y="380" width="750" height="1180" fill="#1b2140"/>
  <rect y="620" width="750" height="940" fill="#262748"/>
  <rect y="800" width="750" height="760" fill="#3a2d50"/>
  <rect y="900" width="750" height="660" fill="#6a3b54"/>
  <rect y="960" width="750" height="600" fill="#a9574c"/>
  <rect y="1010" width="750" height="550" fill="#d9824a"/>
  <g fill="#ffd27a">
    <circle cx="375" cy="1060" r="210" fill-opacity="0.10"/>
    <circle cx="375" cy="1060" r="150" fill-opacity="0.14"/>
    <circle cx="375" cy="1060" r="95" fill-opacity="0.9"/>
  </g>
  <g fill="#f4efe0">
    <circle cx="90" cy="140" r="3"/><circle cx="220" cy="260" r="2"/><circle cx="610" cy="110" r="3"/>
    <circle cx="480" cy="220" r="2"/><circle cx="680" cy="330" r="2"/><circle cx="150" cy="480" r="2"/>
    <circle cx="360" cy="70" r="2"/><circle cx="560" cy="520" r="2"/><circle cx="40" cy="330" r="2"/>
    <circle cx="700" cy="620" r="2"/>
  </g>
  <path d="M0 1040 L90 980 L170 1020 L260 950 L340 1010 L430 960 L520 1020 L600 975 L680 1010 L750 980 L750 1110 L0 1110 Z"
        fill="#3b2f3f" stroke="#0b0e14" stroke-width="4" stroke-linejoin="round"/>
  <rect y="1090" width="750" height="470" fill="#3a4232"/>
  <rect y="1300" width="750" height="260" fill="#2d3428"/>
  <path d="M-4 1090 H754" stroke="#0b0e14" stroke-width="4"/>
  <g fill="#46503b">
    <ellipse cx="120" cy="1180" rx="90" ry="22"/><ellipse cx="640" cy="1160" rx="80" ry="18"/>
    <ellipse cx="560" cy="1470" rx="120" ry="26"/><ellipse cx="150" cy="1500" rx="100" ry="22"/>
  </g>
  <g fill="none" stroke-linecap="round">
    <path d="M375 1240 m-24 0 a24 16 0 1 1 48 0 a64 40 0 1 1 -128 0 a110 68 0 1 1 220 0 a160 96 0 1 1 -320 0"
          stroke="#0b0e14" stroke-width="18"/>
    <path d="M375 1240 m-24 0 a24 16 0 1 1 48 0 a64 40 0 1 1 -128 0 a110 68 0 1 1 220 0 a160 96 0 1 1 -320 0"
          stroke="#b58b4a" stroke-width="8"/>
  </g>
  <g stroke="#0b0e14" stroke-width="4" stroke-linejoin="round">
    <rect x="196" y="1248" width="46" height="30" rx="8" fill="#8e3b2e"/>
    <rect x="201" y="1252" width="36" height="7" rx="3" fill="#b5574a" stroke="none"/>
    <rect x="200" y="1200" width="46" height="30" rx="8" fill="#8e3b2e" transform="rotate(-25 223 1215)"/>
    <rect x="205" y="1205" width="36" height="7" rx="3" fill="#b5574a" stroke="none" transform="rotate(-25 223 1215)"/>
    <rect x="232" y="1160" width="54" height="32" rx="10" fill="#c99a3c" transform="rotate(-45 259 1176)"/>
    <circle cx="266" cy="1168" r="7" fill="#3a3f4a"/>
  </g>
  <g fill="#1c2119" stroke="#0b0e14" stroke-width="4" stroke-linejoin="round">
    <path d="M60 1450 l20 -46 l20 46 z"/><path d="M650 1440 l24 -54 l24 54 z"/><path d="M640 1230 l16 -36 l16 36 z"/>
    <path d="M84 1262 l14 -30 l14 30 z"/>
  </g>
"""


def start_page_tiles():
    w, h = round(START_TILE_W * START_TILE_SCALE), round(START_TILE_H * START_TILE_SCALE)
    tiles = {}
    for row in range(START_H // START_TILE_H):
        for col in range(START_W // START_TILE_W):
            head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%d %d %d %d" ' \
                   'preserveAspectRatio="none">\n' % (w, h, col * START_TILE_W, row * START_TILE_H,
                                                      START_TILE_W, START_TILE_H)
            tiles["start_bg_%d%d" % (row, col)] = head + START_COMMENT + "\n" + START_PICTURE + "</svg>\n"
    return tiles


def write_atlas(art, atlas, sprites, extra_meta=None):
    meta = dict(extra_meta or {})
    for name, (svg, m) in sorted(sprites.items()):
        write(os.path.join(art, atlas, name + ".svg"), svg)
        if m:
            meta[name] = m
    path = os.path.join(art, atlas, "sprites.json")
    text = json.dumps(meta, indent=2, sort_keys=True) + "\n"
    if not os.path.exists(path) or open(path, encoding="utf-8").read() != text:
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


def generate(art):
    write_atlas(art, "UIMainForm", kit())
    for atlas, sprites in forms().items():
        meta = {"pixelsPerUnit": 100}
        write_atlas(art, atlas, sprites, meta if atlas == "SceneBattleElement" else None)
    # Only the background tiles: the start page's other sprites and its sprites.json are drawn by hand.
    for name, svg in start_page_tiles().items():
        write(os.path.join(art, "UIStartPage", name + ".svg"), svg)
