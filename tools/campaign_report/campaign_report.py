#!/usr/bin/env python3
"""Draws the campaign report of ombrel-sim --campaign: a Markdown page with SVG plots.

    campaign_report.py CAMPAIGN.json [MORE.json ...] OUT_DIR

One summary gives OUT_DIR/report.md with the tries and gold per stage, the damage per weapon
family and the damage per second each stage needs against what the train reached. Several
summaries (one per seed, greedy and none policies mixed) give OUT_DIR/seeds.md as well: the
figures over the seeds and the balance goals checked against them. Standard library only.
"""
import json
import math
import os
import sys

COLORS = ["#c0392b", "#2980b9", "#27ae60", "#8e44ad", "#d35400", "#16a085", "#f1c40f", "#7f8c8d",
          "#e84393", "#2c3e50", "#6ab04c"]
FAMILIES = [str(f) for f in range(100, 111)]
SHARE_GOAL = 0.05
MAX_TRIES = 5
NONE_STALLS_BEFORE = 8


def esc(text):
    return str(text).replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def nice_max(v):
    if v <= 0:
        return 1.0
    p = 10 ** math.floor(math.log10(v))
    for m in (1, 2, 2.5, 5, 10):
        if v <= m * p:
            return m * p
    return 10 * p


def chart(path, title, labels, series, kind="bar", ylabel="", log=False, width=760, height=340):
    """series: [(name, [value or None per label])]; kind: bar, stacked or line."""
    left, right, top, bottom = 70, 150, 36, 44
    pw, ph = width - left - right, height - top - bottom
    n = max(1, len(labels))
    if kind == "stacked":
        peak = max([sum(s[1][i] or 0 for s in series) for i in range(len(labels))] + [0])
    else:
        peak = max([v for _, vals in series for v in vals if v is not None] + [0])
    if log:
        lo = min([v for _, vals in series for v in vals if v] + [1])
        lo_exp, hi_exp = math.floor(math.log10(max(lo, 1e-9))), math.ceil(math.log10(max(peak, 1)))
        hi_exp = max(hi_exp, lo_exp + 1)

        def y(v):
            v = max(v, 10 ** lo_exp)
            return top + ph - (math.log10(v) - lo_exp) / (hi_exp - lo_exp) * ph
        ticks = [10 ** e for e in range(lo_exp, hi_exp + 1)]
    else:
        top_value = nice_max(peak)

        def y(v):
            return top + ph - v / top_value * ph
        ticks = [top_value * k / 5 for k in range(6)]
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" font-family="sans-serif" font-size="11">' % (width, height),
           '<rect width="100%" height="100%" fill="#fdfaf3"/>',
           '<text x="%d" y="20" font-size="14" font-weight="bold">%s</text>' % (left, esc(title))]
    for t in ticks:
        out.append('<line x1="%d" x2="%d" y1="%.1f" y2="%.1f" stroke="#ddd"/>' % (left, left + pw, y(t), y(t)))
        out.append('<text x="%d" y="%.1f" text-anchor="end">%s</text>' % (left - 6, y(t) + 4, esc(("%g" % t))))
    out.append('<text x="14" y="%d" transform="rotate(-90 14 %d)" text-anchor="middle">%s</text>' % (top + ph // 2, top + ph // 2, esc(ylabel)))
    slot = pw / n
    for i, lab in enumerate(labels):
        out.append('<text x="%.1f" y="%d" text-anchor="middle">%s</text>' % (left + slot * (i + 0.5), top + ph + 16, esc(lab)))
    out.append('<text x="%d" y="%d" text-anchor="middle">stage</text>' % (left + pw // 2, height - 6))
    if kind == "bar":
        k = max(1, len(series))
        bw = slot * 0.8 / k
        for si, (_, vals) in enumerate(series):
            for i, v in enumerate(vals):
                if v is None:
                    continue
                x = left + slot * i + slot * 0.1 + si * bw
                out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (x, y(v), bw, top + ph - y(v), COLORS[si % len(COLORS)]))
    elif kind == "stacked":
        for i in range(len(labels)):
            base = 0.0
            for si, (_, vals) in enumerate(series):
                v = vals[i] or 0
                if v <= 0:
                    continue
                out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s"/>' % (
                    left + slot * i + slot * 0.1, y(base + v), slot * 0.8, y(base) - y(base + v), COLORS[si % len(COLORS)]))
                base += v
    else:
        for si, (_, vals) in enumerate(series):
            pts = [(left + slot * (i + 0.5), y(v)) for i, v in enumerate(vals) if v is not None and (v > 0 or not log)]
            if pts:
                out.append('<polyline fill="none" stroke="%s" stroke-width="2" points="%s"/>' % (
                    COLORS[si % len(COLORS)], " ".join("%.1f,%.1f" % p for p in pts)))
                out += ['<circle cx="%.1f" cy="%.1f" r="3" fill="%s"/>' % (px, py, COLORS[si % len(COLORS)]) for px, py in pts]
    for si, (name, _) in enumerate(series):
        ly = top + 14 * si
        out.append('<rect x="%d" y="%d" width="10" height="10" fill="%s"/>' % (left + pw + 12, ly, COLORS[si % len(COLORS)]))
        out.append('<text x="%d" y="%d">%s</text>' % (left + pw + 26, ly + 9, esc(name)))
    out.append("</svg>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


def shares(stage):
    dmg = stage.get("damageByFamily") or {}
    total = sum(dmg.values())
    return {f: (v / total if total else 0) for f, v in dmg.items()}


def campaign_page(summary, out_dir, prefix=""):
    stages = summary["stages"]
    labels = [str(s["stage"]) for s in stages]
    inputs = summary["inputs"]
    name = lambda base: prefix + base  # noqa: E731
    chart(os.path.join(out_dir, name("tries.svg")), "Tries per stage", labels,
          [("tries", [s["tries"] for s in stages])], ylabel="battles")
    chart(os.path.join(out_dir, name("gold.svg")), "Gold per stage", labels,
          [("earned", [s["goldEarned"] for s in stages]), ("spent", [s["goldSpent"] for s in stages]),
           ("left after", [s["goldAfter"] for s in stages])], ylabel="gold")
    fams = [f for f in FAMILIES if any(f in (s.get("damageByFamily") or {}) for s in stages)]
    chart(os.path.join(out_dir, name("damage.svg")), "Share of the damage per weapon family", labels,
          [(f, [shares(s).get(f, 0) for s in stages]) for f in fams], kind="stacked", ylabel="share")
    chart(os.path.join(out_dir, name("dps.svg")), "Damage per second: needed (health / route time) and reached", labels,
          [("needed", [s["neededDps"] for s in stages]), ("reached", [s.get("reachedDps") for s in stages])],
          kind="line", ylabel="damage / s", log=True)
    md = ["# Campaign, seed %s, policy %s" % (inputs["seed"], inputs["policy"]), "",
          "%d battles, stage reached %d, campaign %s, %.1f wall seconds (%.1f processor seconds)%s." % (
              summary["battles"], summary["stageReached"], "won" if summary["campaignWon"] else "not won",
              summary["wallSeconds"], summary.get("cpuSeconds", 0), (" (" + summary["stopped"] + ")") if summary.get("stopped") else ""), "",
          "![tries](%s) ![gold](%s)" % (name("tries.svg"), name("gold.svg")), "",
          "![damage](%s) ![dps](%s)" % (name("damage.svg"), name("dps.svg")), "",
          "| stage | tries | battle s | kills n/e/b | gold earned | spent | level | captain nodes | weapons (level) | health left | needed DPS | reached DPS | damage shares |",
          "|---|---|---|---|---|---|---|---|---|---|---|---|---|"]
    for s in stages:
        k = s.get("kills") or {}
        weapons = " ".join("%s:%s" % (f, lv) for f, lv in (s.get("weaponLevels") or {}).items())
        sh = " ".join("%s %.0f%%" % (f, 100 * v) for f, v in sorted(shares(s).items()))
        md.append("| %d | %d%s | %.0f | %s/%s/%s | %d | %d | %s | %s | %s | %.0f%% | %.0f | %.0f | %s |" % (
            s["stage"], s["tries"], "" if s["won"] else " (lost)", s.get("battleSeconds", 0), k.get("normal", "-"),
            k.get("elite", "-"), k.get("boss", "-"), s["goldEarned"], s["goldSpent"], s.get("levelReached", "-"),
            s.get("captainNodes", "-"), weapons, 100 * s.get("trainHealthLeft", 0), s["neededDps"], s.get("reachedDps", 0), sh))
    return md


def seeds_page(summaries, out_dir):
    greedy = sorted([s for s in summaries if s["inputs"]["policy"] == "greedy"], key=lambda s: s["inputs"]["seed"])
    none = sorted([s for s in summaries if s["inputs"]["policy"] == "none"], key=lambda s: s["inputs"]["seed"])
    md = ["# The campaign over %d seeds" % len({s["inputs"]["seed"] for s in summaries}), ""]
    goals = []
    if greedy:
        last = max(s["inputs"]["lastStage"] for s in greedy)
        labels = [str(i) for i in range(1, last + 1)]
        tries = {i: [] for i in range(1, last + 1)}
        for s in greedy:
            for st in s["stages"]:
                tries[st["stage"]].append(st["tries"] if st["won"] else None)
        chart(os.path.join(out_dir, "seeds_tries.svg"), "Tries per stage over the seeds (greedy)", labels,
              [("most", [max([t or MAX_TRIES + 1 for t in tries[i]], default=None) for i in range(1, last + 1)]),
               ("mean", [sum(t or 0 for t in tries[i]) / len(tries[i]) if tries[i] else None for i in range(1, last + 1)])],
              ylabel="battles")
        share_best = {}
        for s in greedy:
            for st in s["stages"]:
                for f, v in shares(st).items():
                    share_best.setdefault(f, []).append(v)
        fams = sorted(share_best)
        chart(os.path.join(out_dir, "seeds_damage.svg"), "Damage share per family: mean over seeds and stages owned", fams,
              [("best stage (mean over seeds)", [sum(max(shares(st).get(f, 0) for st in s["stages"]) for s in greedy) / len(greedy) for f in fams])],
              ylabel="share")
        md += ["![tries](seeds_tries.svg) ![damage](seeds_damage.svg)", "",
               "| seed | battles | stage reached | won | wall s | processor s | tries per stage |", "|---|---|---|---|---|---|---|"]
        for s in greedy:
            md.append("| %s | %d | %d | %s | %.1f | %.1f | %s |" % (s["inputs"]["seed"], s["battles"], s["stageReached"],
                                                             s["campaignWon"], s["wallSeconds"], s.get("cpuSeconds", 0),
                                                             " ".join(str(st["tries"]) + ("" if st["won"] else "x") for st in s["stages"])))
        first3 = all(st["tries"] == 1 and st["won"] for s in greedy for st in s["stages"] if st["stage"] <= 3)
        most = max((st["tries"] for s in greedy for st in s["stages"]), default=0)
        won20 = all(s["campaignWon"] for s in greedy)
        goals += [("greedy wins stages 1-3 on the first try", first3),
                  ("greedy never needs more than %d tries" % MAX_TRIES, most <= MAX_TRIES and all(st["won"] for s in greedy for st in s["stages"])),
                  ("greedy wins the last stage", won20)]
        # each family: at least 5% of the damage in some stage where it is owned, for every seed
        for f in FAMILIES:
            best = [max((shares(st).get(f, 0) for st in s["stages"] if f in (st.get("weaponLevels") or {}) or f == "100"), default=0) for s in greedy]
            goals.append(("family %s deals at least %d%% in some stage (worst seed %.1f%%)" % (f, 100 * SHARE_GOAL, 100 * min(best)), min(best) >= SHARE_GOAL))
    if none:
        md += ["", "| seed (none) | battles | stage reached | stopped |", "|---|---|---|---|"]
        for s in none:
            md.append("| %s | %d | %d | %s |" % (s["inputs"]["seed"], s["battles"], s["stageReached"], s.get("stopped") or "-"))
        goals.append(("none stalls before stage %d" % NONE_STALLS_BEFORE,
                      all(not s["campaignWon"] and s["stageReached"] < NONE_STALLS_BEFORE for s in none)))
    md += ["", "| goal | met |", "|---|---|"] + ["| %s | %s |" % (g, "yes" if ok else "**no**") for g, ok in goals]
    with open(os.path.join(out_dir, "seeds.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(md) + "\n")
    return all(ok for _, ok in goals)


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__)
        return 2
    out_dir = argv[-1]
    os.makedirs(out_dir, exist_ok=True)
    summaries = []
    for p in argv[1:-1]:
        with open(p, encoding="utf-8") as f:
            summaries.append(json.load(f))
    if len(summaries) == 1:
        md = campaign_page(summaries[0], out_dir)
        with open(os.path.join(out_dir, "report.md"), "w", encoding="utf-8") as f:
            f.write("\n".join(md) + "\n")
        return 0
    pages = []
    for s in summaries:
        prefix = "%s_seed%s_" % (s["inputs"]["policy"], s["inputs"]["seed"])
        pages += campaign_page(s, out_dir, prefix) + [""]
    with open(os.path.join(out_dir, "campaigns.md"), "w", encoding="utf-8") as f:
        f.write("\n".join(pages) + "\n")
    met = seeds_page(summaries, out_dir)
    print("balance goals %s (%s)" % ("met" if met else "NOT met", os.path.join(out_dir, "seeds.md")))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
