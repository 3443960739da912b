#!/usr/bin/env python3
"""The rows of docs/PERFORMANCE.md: which benchmark runs measure them and how their figures are
compared. scripts/bench.sh drives it:

  bench_table.py runs [WORD...]          the runs of the rows chosen, one a line:
                                         id, program, arguments (tab-separated)
  bench_table.py table DIR [WORD...]     the table from the runs' JSON files DIR/<id>.json

A row is chosen when a WORD is part of its key or is its program's name; no WORD chooses every
row. Times are the medians of the repetitions, processor time unless the case measures real time.
"""
import json
import math
import os
import re
import sys

BIN = "build-release/bin"
REPETITIONS = 3


class Run:
    """One run of a benchmark program: the cases of a filter, each with its peer or bound."""

    def __init__(self, program, pattern, repetitions=REPETITIONS):
        self.program = program
        self.pattern = pattern
        self.repetitions = repetitions

    def args(self):
        return [
            f"--benchmark_filter={self.pattern}",
            f"--benchmark_repetitions={self.repetitions}",
            "--benchmark_report_aggregates_only=true",
        ]

    def command(self):
        return f"{BIN}/{self.program} --benchmark_filter='{self.pattern}' " + " ".join(self.args()[1:])

    def id(self):
        return re.sub(r"[^A-Za-z0-9]+", "_", f"{self.program}_{self.pattern}").strip("_")


class Missing(Exception):
    pass


def base_name(run_name):
    """The case's name without the options the program adds to it (iterations:1, real_time, ...)."""
    parts = [p for p in run_name.split("/") if not re.fullmatch(r"(iterations|min_time|repeats|threads):.*"
                                                                r"|real_time|manual_time", p)]
    return "/".join(parts)


class Results:
    UNIT = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}

    def __init__(self, path):
        with open(path) as f:
            data = json.load(f)
        self.errors = []
        self.cases = {}
        iterations = {}
        for b in data.get("benchmarks", []):
            if b.get("error_occurred"):
                self.errors.append(f"{b['name']}: {b.get('error_message', 'error')}")
                continue
            name = base_name(b.get("run_name", b["name"]))
            if b.get("run_type") == "aggregate":
                if b.get("aggregate_name") == "median":
                    self.cases[name] = b
            else:
                iterations.setdefault(name, []).append(b)
        # A case run once has no aggregates: its single run stands for the median.
        for name, runs in iterations.items():
            if name not in self.cases:
                runs.sort(key=lambda b: b["cpu_time"])
                self.cases[name] = runs[len(runs) // 2]

    def case(self, name):
        if name not in self.cases:
            raise Missing(f"no result for {name}")
        return self.cases[name]

    def ms(self, name):
        """The median time of a case in milliseconds: real time where the case measures it."""
        b = self.case(name)
        real = re.search(r"/(real_time|manual_time)\b", b.get("run_name", ""))
        return b["real_time" if real else "cpu_time"] * self.UNIT[b["time_unit"]]

    def counter(self, name, counter):
        b = self.case(name)
        if counter not in b:
            raise Missing(f"no counter {counter} for {name}")
        return b[counter]


# Formatting.
def three(v):
    """v to three significant digits, trailing zeros kept."""
    return f"{v:.0f}" if v >= 99.95 else f"{v:.1f}" if v >= 9.995 else f"{v:.2f}"


def t(ms):
    for scale, unit in ((1e3, "s"), (1, "ms"), (1e-3, "µs")):
        if ms >= scale:
            return f"{three(ms / scale)} {unit}"
    return f"{three(ms * 1e6)} ns"


def x(r):
    return f"{three(r)}x" if r >= 1 else f"{r:.2f}x" if r >= 0.1 else f"{r:.2g}x"


def g(v, unit="x"):
    """A given figure (an aim, a target, a law's factor) without trailing zeros."""
    if unit == "ms":
        return f"{v / 1000:g} s" if v >= 1000 else f"{v:g} ms"
    return f"{v:.3g}x"


def sizes(a, b):
    return f"{b / a:.3g}x size"


def law(kind, a, b):
    """The time factor a growth law allows from size a to size b."""
    if kind == "n":
        return b / a
    if kind == "n log n":
        return b * math.log(b) / (a * math.log(a))
    if kind == "n²":
        return (b / a) ** 2
    raise ValueError(kind)


def verdict(ok):
    return "within" if ok else "over"


def n(v):
    return f"{v:,.0f}".replace(",", " ")


# Kinds of rows. Each returns (held against, today, ratio) from the results of its run.
def peer(cases, peers, label, aim=None, word="peer"):
    """Cases against their peers, pair by pair; word names the peer's figures."""

    def row(r):
        ours = [r.ms(c) for c in cases]
        theirs = [r.ms(c) for c in peers]
        ratios = [a / b for a, b in zip(ours, theirs)]
        today = f"{' / '.join(t(v) for v in ours)}; {word} {' / '.join(t(v) for v in theirs)}"
        ratio = " / ".join(x(v) for v in ratios)
        if aim:
            ratio += f", {verdict(max(ratios) <= aim)}"
        return label + (f"; aim ≤ {g(aim)}" if aim else ""), today, ratio

    return row


def growth(cases, kind, label=None, parts=None):
    """Cases from a smaller size to a larger one, (small, large, size a, size b) each, against a
    growth law."""

    def row(r):
        todays, ratios, laws = [], [], []
        same = len({(a, b) for _, _, a, b in cases}) == 1
        for (small, large, a, b), part in zip(cases, parts or [None] * len(cases)):
            ts, tl = r.ms(small), r.ms(large)
            todays.append((f"{part}: " if part else "") + ("" if same else f"{sizes(a, b)}: ") +
                          f"{t(ts)} → {t(tl)}, {x(tl / ts)} time")
            ratios.append(tl / ts / law(kind, a, b))
            laws.append(f"{sizes(a, b)} → {g(law(kind, a, b))} time")
        a, b = cases[0][2], cases[0][3]
        against = label or f"{kind}: " + (laws[0] if same else " / ".join(laws))
        today = (f"{sizes(a, b)}: " if same else "") + "; ".join(todays)
        return against, today, " / ".join(x(v) for v in ratios) + f" of {kind}"

    return row


def joined(*compares):
    """Several comparisons in one row."""

    def row(r):
        columns = zip(*(c(r) for c in compares))
        return tuple("; ".join(v for v in column if v not in ("—", "none stated")) or column[0] for column in columns)

    return row


def note(text):
    """A figure beside a row's comparison: text(results) in the today column."""
    return lambda r: ("none stated", text(r), "—")


def exponent(small, large, a, b, aim):
    """The exponent k of time ~ n^k from size a to size b against the one aimed at."""

    def row(r):
        ts, tl = r.ms(small), r.ms(large)
        k = math.log(tl / ts) / math.log(b / a)
        return (f"n^{aim} from n = {a} to {b} ({sizes(a, b)} → {g((b / a) ** aim)} time)",
                f"{t(ts)} → {t(tl)}, n^{k:.2f}", f"n^{k:.2f}, {verdict(k <= aim)}")

    return row


def targets(items, note=""):
    """Cases against fixed targets: items of (label, case, target in ms); a target of None is shown
    without a bound."""

    def row(r):
        against, today, ratios, ok = [], [], [], True
        for label, case, target in items:
            v = r.ms(case)
            today.append(f"{label}: {t(v)}")
            if target:
                against.append(f"{label} < {g(target, 'ms')}")
                ratios.append(f"{label}: {x(v / target)}")
                ok = ok and v < target
        return ("; ".join(against) or "none stated",
                ", ".join(today) + note,
                (", ".join(ratios) + f" of target, {verdict(ok)}") if ratios else "—")

    return row


def figures(items, note=""):
    """Cases without a peer or a bound: their figures only."""

    def row(r):
        return "none stated", ", ".join(f"{label}: {t(r.ms(case))}" for label, case in items) + note, "—"

    return row


def dxf_memory(r):
    per_bar = [r.counter(f"DxfOpen/{b}", "heap_per_bar") / 1024 for b in (10000, 100000)]
    return ("at most 3 KiB a bar while open",
            f"{per_bar[0]:.2f} / {per_bar[1]:.2f} KiB a bar (10 000 / 100 000 bars)",
            f"{x(max(per_bar) / 3)} of 3 KiB, {verdict(max(per_bar) <= 3)}")


def drawing_heap(r):
    per_bar = r.counter("Otvaranje", "heap_per_bar") / 1024
    return ("at most 1.5 KiB a bar while open", f"{per_bar:.2f} KiB a bar",
            f"{x(per_bar / 1.5)} of 1.5 KiB, {verdict(per_bar <= 1.5)}")


def startup(r):
    name = "BM_HostStartUpOverBareLoad"
    ratio = r.counter(name, "ratio")
    return ("the bare loading of the plug-in and modules, each run paired with one of the host; aim ≤ 1.1x",
            f"host {t(r.counter(name, 'host_ms'))}, bare loading {t(r.counter(name, 'bare_ms'))} (real time)",
            f"{x(ratio)} (median of the pairs), {verdict(ratio <= 1.1)}")


def host_steps(items):
    """Steps of a host script after the OPEN of 5 000 / 50 000 / 100 000 bars (the counter step_ms of
    each case): items of (label, case, target or None), a target in ms at 50 000 bars or a pair
    (bars, ms); their growth against n."""

    def row(r):
        against, today, ratios, ok = [], [], [], True
        sizes_ = (5000, 50000, 100000)
        for label, case, target in items:
            v = [r.counter(f"{case}/{b}", "step_ms") for b in sizes_]
            # Below a millisecond the difference of two runs is the noise of their processor times.
            today.append(f"{label}: {' / '.join(t(x_) if x_ >= 1 else '< 1 ms' for x_ in v)}")
            ratio = f"{label}: {x(v[2] / v[0] / 20) + ' of n' if v[0] >= 1 else 'below the resolution'}"
            if target:
                bars, ms = target if isinstance(target, tuple) else (50000, target)
                at = v[sizes_.index(bars)]
                against.append(f"{label} at {n(bars)} bars < {g(ms, 'ms')}")
                ratio += f", at {n(bars)} bars {x(at / ms)} of target"
                ok = ok and at < ms
            ratios.append(ratio)
        return ("; ".join(against) + "; n: 20x size → 20x time",
                "; ".join(today) + " (5 000 / 50 000 / 100 000 bars)",
                "; ".join(ratios) + f", {verdict(ok)}")

    return row


def thread(r):
    delay = r.ms("ThreadInterruptDelay")
    first = r.counter("ThreadPartialFlushInterval", "first_ms")
    interval = r.counter("ThreadPartialFlushInterval", "interval_ms")
    ok = delay < 50 and 200 <= first <= 400
    return ("interrupt < 50 ms; first partial picture at 200-400 ms, then one each 200 ms tick",
            f"interrupt {t(delay)}; first picture {t(first)}, then every {t(interval)}",
            f"interrupt {x(delay / 50)} of target, {verdict(ok)}")


def erase(r):
    w = [r.ms(f"BrisanjeSipkiSaKotama/{k}") for k in (1000, 10000)]
    wo = [r.ms(f"BrisanjeSipkiBezKota/{k}") for k in (1000, 10000)]
    return ("the same erase of bars without dimensions; time about as n (10x size → 10x time)",
            f"1 000 / 10 000 bars: {t(w[0])} / {t(w[1])}, without {t(wo[0])} / {t(wo[1])}; "
            f"10x size → {x(w[1] / w[0])} time",
            f"{x(w[0] / wo[0])} / {x(w[1] / wo[1])} the erase without; growth {x(w[1] / w[0] / 10)} of n")


def division_alternate(r):
    v = r.ms("PodelaSipkeNaizmenicno")
    return "target < 50 ms", f"{t(v)} for 20 000 divisions", f"{x(v / 50)} of target, {verdict(v < 50)}"


def rtf_tables(r):
    s1, s2 = r.ms("BM_RtfTableSketches/100"), r.ms("BM_RtfTableSketches/1000")
    r1, r2 = r.ms("BM_RtfTableRows/1000"), r.ms("BM_RtfTableRows/10000")
    sketch = r.ms("BM_RtfSketchPicture")
    with_sketch = r.counter("BM_RtfTableSketches/1000", "bytes_per_row")
    text_only = r.counter("BM_RtfTableRows/10000", "bytes_per_row")
    return ("n: 10x size → 10x time; 1 000 sketches well under a minute (< 60 s)",
            f"sketches 100 → 1 000: {t(s1)} → {t(s2)}, {x(s2 / s1)} time; texts 1 000 → 10 000 rows: "
            f"{t(r1)} → {t(r2)}, {x(r2 / r1)} time; one sketch {t(sketch)}; "
            f"{with_sketch:.0f} / {text_only:.0f} bytes a row",
            f"{x(s2 / s1 / 10)} / {x(r2 / r1 / 10)} of n; 1 000 sketches {x(s2 / 60000)} of target, "
            f"{verdict(s2 < 60000)}")


def per_bar(case, sizes_, target_us, label):
    """A case over drawings of a few sizes: its time a bar at each against a target, and its growth
    against n."""

    def row(r):
        times = [r.ms(f"{case}/{k}") for k in sizes_]
        us = [v * 1000 / k for v, k in zip(times, sizes_)]
        a, b = sizes_[0], sizes_[-1]
        ok = max(us) <= target_us
        return (f"{label} ≤ {target_us:g} µs a bar; n: {sizes(a, b)} → {g(b / a)} time",
                f"{' / '.join(t(v) for v in times)} ({' / '.join(n(k) for k in sizes_)} bars): "
                f"{' / '.join(t(v / 1000) for v in us)} a bar; {sizes(a, b)} → {x(times[-1] / times[0])} time",
                f"{x(max(us) / target_us)} of target, {verdict(ok)}; {x(times[-1] / times[0] / (b / a))} of n")

    return row


def flat(case, sizes_, target_ms, label):
    """A case whose time should not grow with the drawing: the largest against a target, the growth
    against a constant."""

    def row(r):
        times = [r.ms(f"{case}/{k}") for k in sizes_]
        a, b = sizes_[0], sizes_[-1]
        ok = times[-1] <= target_ms
        return (f"{label} at {n(b)} bars < {g(target_ms, 'ms')}; the same at every size ({sizes(a, b)} → 1x time)",
                f"{' / '.join(t(v) for v in times)} ({' / '.join(n(k) for k in sizes_)} bars); "
                f"{sizes(a, b)} → {x(times[-1] / times[0])} time",
                f"{x(times[-1] / target_ms)} of target, {verdict(ok)}; {x(times[-1] / times[0])} time at {sizes(a, b)}")

    return row


def cutting_family(r):
    bars, bound = r.counter("BM_PorodicaPlanova", "sipki"), r.counter("BM_PorodicaPlanova", "granica")
    waste = r.counter("BM_PorodicaPlanova", "otpad_%")
    return ("the lower bound ⌈Σℓ/L⌉ of each group",
            f"{t(r.ms('BM_PorodicaPlanova'))}; {n(bars)} bars, bound {n(bound)}, waste {waste:.1f} %",
            f"{x(bars / bound)} of the bound")


class Row:
    def __init__(self, key, run, what, compare):
        self.key, self.run, self.what, self.compare = key, run, what, compare


G = "geometryzvx_bench"
X = "gfx_bench"
C = "gfxcontext_bench"
K = "command_bench"
E = "entitystore_bench"
S = "cmdsections_bench"
M = "cmdmeshes_bench"
H = "cadhost_bench"
R = "report_bench"
W = "elementwizards_bench"
T = "settings_bench"
F = "cmdrefs_bench"
V = "s3convert_bench"
I = "importcmds_bench"
D = "settingsdialogs_bench"

union = Run(G, "^Unija(Peer)?/10{3,4}", 5)
labels = Run(X, "Labels/", 5)
report = Run(X, "ReportPage")
dxf = Run(X, "^Dxf")
division = Run(E, "^PodelaSipke")

ROWS = [
    # geometryzvx_bench
    Row("union", union, "Contour union, two straight polygons of 1 000 / 10 000 vertices",
        peer(["Unija/1000/0", "Unija/10000/0"], ["UnijaPeer/1000", "UnijaPeer/10000"],
             "GEOS union of the same polygons (`UnijaPeer`)", aim=1.5, word="GEOS")),
    Row("union-arcs", union, "Contour union, every other edge an arc, 1 000 / 10 000 vertices",
        peer(["Unija/1000/1", "Unija/10000/1"], ["UnijaPeer/1000", "UnijaPeer/10000"],
             "GEOS union of the straight polygons", aim=4, word="GEOS")),
    Row("booleans", Run(G, "^(Razlaganje|Sklapanje|Samopresecanje)/10{3,4}$"),
        "Contour decomposition / assembly from segments / self-intersection test, 1 000 → 10 000 vertices",
        growth([(f"{c}/1000", f"{c}/10000", 1000, 10000) for c in ("Razlaganje", "Sklapanje", "Samopresecanje")],
               "n log n")),
    Row("canonical-position", Run(G, "^Kanonski"),
        "Canonical position of a bent bar of 8 → 32 segments: flat, turned in space, with arc bends",
        growth([(f"{c}/8", f"{c}/32", 8, 32) for c in ("KanonskiURavni", "KanonskiUProstoru", "KanonskiSaLukovima")],
               "n", "none stated; linear: 4x size → 4x time", ["flat", "in space", "arcs"])),
    # gfx_bench
    Row("labels-upright", labels, "500 upright labels in 4 fonts, measured and drawn (`Labels/0`)",
        peer(["Labels/0"], ["CairoLabels/0"], "plain cairo drawing the same labels (`CairoLabels/0`)", word="cairo")),
    Row("labels-rotated", labels, "500 rotated labels (`Labels/1`)",
        peer(["Labels/1"], ["CairoLabels/1"], "plain cairo (`CairoLabels/1`)", word="cairo")),
    Row("report-page-play", report, "Report page (1 000 polylines, 500 texts) played at 2048 px (`PlayReportPage/0`)",
        peer(["PlayReportPage/0"], ["CairoPlayReportPage"], "plain cairo drawing the page (`CairoPlayReportPage`)",
             word="cairo")),
    Row("report-page-record", report, "Report page recorded as a metafile (`RecordReportPage`)",
        peer(["RecordReportPage"], ["CairoRecordReportPage"], "a cairo recording surface (`CairoRecordReportPage`)",
             word="cairo")),
    Row("dxf-open", dxf, "DXF open of 10 000 / 100 000 bars (`DxfOpen`)",
        peer(["DxfOpen/10000", "DxfOpen/100000"], ["DxfParseBound/10000", "DxfParseBound/100000"],
             "reading and parsing every group in place (`DxfParseBound`)", aim=5, word="bound")),
    Row("dxf-save", dxf, "DXF save of 10 000 / 100 000 bars (`DxfSave`)",
        peer(["DxfSave/10000", "DxfSave/100000"], ["DxfFormatBound/10000", "DxfFormatBound/100000"],
             "formatting and writing the same values (`DxfFormatBound`)", aim=2, word="bound")),
    Row("dxf-memory", dxf, "Heap of an open DXF drawing of bars (`DxfOpen`, `heap_per_bar`)", dxf_memory),
    Row("dxf-bars-lines", dxf, "DXF open and save of 20 000 bars (`DxfOpenSaveCustom`)",
        peer(["DxfOpenSaveCustom/20000"], ["DxfOpenSaveLines/20000"],
             "open and save of 20 000 lines (`DxfOpenSaveLines`)", aim=3, word="lines")),
    Row("model-space-render", Run(X, "^ModelSpaceRender/"), "Host graphics drawing a model space of 1 000 → 10 000 lines",
        growth([("ModelSpaceRender/1000", "ModelSpaceRender/10000", 1000, 10000)], "n",
               "none stated; linear: 10x size → 10x time")),
    Row("device-context", Run(X, "^(CosmeticLines|PolygonsWithTwoHoles|FullSurfaceBitBlt|XorCrossHair)"),
        "Device context: 10 000 lines, 1 000 polygons with two holes, a 2400 x 1800 blit (copy / XOR), "
        "a clipped XOR cross-hair",
        note(lambda r: ", ".join(f"{label}: {t(r.ms(f'{case}/{copy}'))} / {t(r.ms(f'{case}/{xor}'))}" for label, case, copy, xor in
                                 (("lines", "CosmeticLines", 13, 7), ("polygons", "PolygonsWithTwoHoles", 13, 7),
                                  ("blit", "FullSurfaceBitBlt", 13369376, 6684742))) +
             f" (copy / XOR), cross-hair: {t(r.ms('XorCrossHair'))}")),
    # gfxcontext_bench
    Row("screen-pass", Run(C, "^(FullPass|RefreshPass)$"),
        "Screen context over 10 000 polylines, 1 000 areas, 1 000 texts: full pass / refresh of the kept buffer",
        targets([("full", "FullPass", None), ("refresh", "RefreshPass", 5)])),
    Row("dynamic-frames", Run(C, "^(Dynamic|CrossHair)"), "Frames of a dynamic pan / zoom over that picture; cross-hair move",
        targets([("pan", "DynamicPanFrame", 10), ("zoom", "DynamicZoomFrame", 10), ("cross-hair", "CrossHairMove", 1)])),
    Row("context-report-page", Run(C, "ReportPage$"),
        "Report page recorded with its texts / played at 2048 px through the report's filters",
        figures([("record", "RecordReportPage"), ("play", "PlayReportPage")])),
    Row("bar-preview", Run(C, "^BarPass/bars:1000/"), "Bar preview of 1 000 bars: full pass / refresh / zoom-all pass",
        targets([("full", "BarPass/bars:1000/kind:0", 150), ("refresh", "BarPass/bars:1000/kind:1", 5),
                 ("zoom-all", "BarPass/bars:1000/kind:2", None)], " (10 repetitions, fixed by the case)")),
    Row("drawing-thread", Run(C, "^Thread"), "Drawing thread: a paint's stop of a long pass; its partial pictures", thread),
    Row("script-selection", Run(X, "^ScriptSelect"),
        "A script's select line over 1 000 → 50 000 lines: all of a kind / each by its handle",
        joined(exponent("ScriptSelectAll/10000", "ScriptSelectAll/50000", 10000, 50000, 1.1),
               exponent("ScriptSelectHandles/10000", "ScriptSelectHandles/50000", 10000, 50000, 1.1))),
    Row("png-plot", Run(X, "^Png"), "A plot's PNG, 2 000 lines on 2048 x 1448 pixels (`PngWrite`); cairo's writer as before (`PngCairo`)",
        joined(peer(["PngWrite"], ["PngBound"], "libpng, rows unfiltered, deflate level 1, from rows in memory (`PngBound`)",
                    aim=1.5, word="bound"),
               note(lambda r: f"cairo {t(r.ms('PngCairo'))}"))),
    Row("pdf-print", Run(X, "PdfPrint/"),
        "Printing a report into a PDF: 2 → 20 A4 pages of a 40-row table, each cell's borders its own segments, "
        "a sketch every other row, a text a cell (`PdfPrint`)",
        joined(peer(["PdfPrint/2", "PdfPrint/6", "PdfPrint/20"], ["CairoPdfPrint/2", "CairoPdfPrint/6", "CairoPdfPrint/20"],
                    "plain cairo drawing the same pages into a PDF, the clip set once a page, a pen's segments one path "
                    "(`CairoPdfPrint`)", aim=1.3, word="cairo"),
               growth([("PdfPrint/2", "PdfPrint/20", 2, 20)], "n"))),
    # command_bench
    Row("ppoz-all-bars", Run(K, "^BM_PPozSveSipke/"),
        "PPoz on every bar of a position, 1 000 → 100 000 bars moved into another position",
        joined(exponent("BM_PPozSveSipke/10000", "BM_PPozSveSipke/100000", 10000, 100000, 1.1),
               targets([("100 000 bars", "BM_PPozSveSipke/100000", 1000)]))),
    Row("slab-tiling", Run(K, "^Poplocavanje/"), "Slab tiling driver, three rows of n openings, n = 5 → 80",
        exponent("Poplocavanje/5", "Poplocavanje/80", 5, 80, 1.1)),
    Row("area-computation", Run(K, "^Skala/"), "Area computation of slab tiling, three rows of n openings, n = 5 → 80",
        exponent("Skala/5", "Skala/80", 5, 80, 1.1)),
    Row("area-slabs", Run(K, "^(PlocaSaCetiriOtvora|VelikaPloca)$"),
        "Area computation: 30 x 20 m slab with 4 openings; 60 x 40 m slab with 15 openings",
        figures([("30 x 20", "PlocaSaCetiriOtvora"), ("60 x 40", "VelikaPloca")])),
    Row("slab-30x20", Run(K, "^Ploca30x20/"),
        "30 x 20 m slab tiled Ø12/0.15 both ways: with / without openings; saved and read as DXF; spliced in rows",
        joined(figures([("with openings", "Ploca30x20/SaOtvorima"), ("without", "Ploca30x20/BezOtvora"),
                        ("DXF save and read", "Ploca30x20/SnimanjeIUcitavanjeDxf"),
                        ("spliced", "Ploca30x20/NastavljanjeUPravilnimRedovima")]),
               note(lambda r: f"process peak {n(r.counter('Ploca30x20/SaOtvorima', 'vrsnaMemorijaKb') / 1024)} MiB"))),
    Row("tiling-along-bars", Run(K, "^(StripCleaning|MergeAndRenumberPositions)$"),
        "Tiling along the bars: cleaning 300 distribution strips; merging and renumbering 300 positions",
        targets([("strips", "StripCleaning", 500), ("positions", "MergeAndRenumberPositions", 500)])),
    Row("split-rows", Run(K, "^Redovi/"), "Rows of split bars, 1 000 → 16 000 bars of three pieces, straight / staggered",
        growth([(f"Redovi/{c}/1000", f"Redovi/{c}/16000", 1000, 16000) for c in ("Isto", "Naizmenicno")], "n",
               parts=["straight", "staggered"])),
    Row("variable-bars", Run(K, "PromenljiveSipke/"), "Bars of a variable position: straight 100 → 10 000, bent 100 → 1 000",
        growth([("BM_PravePromenljiveSipke/100", "BM_PravePromenljiveSipke/10000", 100, 10000),
                ("BM_SavijenePromenljiveSipke/100", "BM_SavijenePromenljiveSipke/1000", 100, 1000)], "n",
               parts=["straight", "bent"])),
    Row("visibility-dialog", Run(K, "^BM_(OtvaranjeVidljivosti|PromenaOplate)/"),
        "Visibility dialog, 50 → 500 positions: opening to first paint / a formwork change",
        growth([(f"BM_{c}/50", f"BM_{c}/500", 50, 500) for c in ("OtvaranjeVidljivosti", "PromenaOplate")], "n log n",
               parts=["open", "change"])),
    Row("visibility-filter", Run(K, "^BM_Filter"),
        "Additional filter of the visibility dialog, 20 000 → 50 000 instances: dimensioned / laws / lengths",
        joined(growth([(f"BM_{c}/20000", f"BM_{c}/50000", 20000, 50000)
                       for c in ("FilterBezKote", "FilterKonstantnihZakona", "FilterDuzine")], "n log n"),
               targets([("50 000 lengths", "BM_FilterDuzine/50000", 1000)]))),
    Row("vident-bars", Run(K, "^BM_VidentSaSipkama/"),
        "Vident on a drawing of 1 000 / 50 000 bars: the dialog opened and painted, OK, the drawing regenerated",
        joined(targets([("50 000 bars", "BM_VidentSaSipkama/50000", 200)]),
               growth([("BM_VidentSaSipkama/1000", "BM_VidentSaSipkama/50000", 1000, 50000)], "n"))),
    Row("dimension-chains", Run(K, "^(Lanci|SpajanjeUklanjanjem)/"),
        "Dimension chains of formwork outlines of 5 000 / 20 000 nodes (`Lanci`)",
        peer(["Lanci/5000", "Lanci/20000"], ["SpajanjeUklanjanjem/5000", "SpajanjeUklanjanjem/20000"],
             "the merge removing each merged entry from the array (`SpajanjeUklanjanjem`)", word="removal")),
    Row("dimensioning", Run(K, "^Kotiraj/"), "Whole dimensioning of a 5 000-node outline into a new drawing",
        figures([("5 000 nodes", "Kotiraj/5000")])),
    Row("position-splicing", Run(K, "^(NastavljanjeCelePozicije|PodeliCeluPozicijuNaizmenicno|NapraviPodeluPromSerije)/"),
        "Splicing: a whole position of 100 → 1 000 bars; alternate mode with 10 series; a variable series of 300 bars",
        note(lambda r: f"whole {t(r.ms('NastavljanjeCelePozicije/100'))} → {t(r.ms('NastavljanjeCelePozicije/1000'))}, "
             f"alternate {t(r.ms('PodeliCeluPozicijuNaizmenicno/1000'))}, "
             f"variable series {t(r.ms('NapraviPodeluPromSerije/300'))}")),
    Row("part-classes", Run(K, "^Klase(Konst|Prom)Delova/"),
        "Classes of the parts of a spliced variable series: constant 250 → 4 000, variable 75 → 1 200",
        growth([("KlaseKonstDelova/250", "KlaseKonstDelova/4000", 250, 4000),
                ("KlasePromDelova/75", "KlasePromDelova/1200", 75, 1200)], "n log n", parts=["constant", "variable"])),
    Row("auxiliary-lines", Run(K, "^PomocneLinije"), "Auxiliary lines of a floor plan, 200 / 1 000 / 5 000 segments (sweep)",
        peer([f"PomocneLinijeSweep/{k}" for k in (200, 1000, 5000)],
             [f"PomocneLinijeParovima/{k}" for k in (200, 1000, 5000)], "the pairwise loops (`PomocneLinijeParovima`)",
             word="pairwise")),
    Row("splice-preview", Run(K, "^Pregled(Prom|Konst)Serije"),
        "One paint of the splicing preview: variable series of 300 bars / constant series of 50",
        figures([("variable", "PregledPromSerije300"), ("constant", "PregledKonstSerije50")])),
    Row("formwork-browser", Run(K, "^BM_PregledacOplata"),
        "Formwork browser open during a change adding 10 → 1 000 positions",
        joined(growth([("BM_PregledacOplataTokomIzmene/10", "BM_PregledacOplataTokomIzmene/1000", 10, 1000)], "n",
                      "none stated; linear: 100x size → 100x time"),
               note(lambda r: f"list rebuilds at 1 000: {n(r.counter('BM_PregledacOplataTokomIzmene/1000', 'rebuilds'))}"))),
    Row("scale-change", Run(K, "^ZatvaranjeLancaKota/"), "Closure of a scale change: 20 000 bars, 5 000 chained dimensions",
        figures([("closure", "ZatvaranjeLancaKota/20000/5000")])),
    Row("typical-bar-preview", Run(K, "^Update/(1|20)/"),
        "Typical bar preview, 1 000 cursor samples: 1 / 20 segments, on one / two polylines",
        note(lambda r: ", ".join(f"{s} segment{'s' if s > 1 else ''} on {p}: {t(r.ms(f'Update/{s}/{p}') / 1000)}"
                                 for s in (1, 20) for p in (1, 2)) + " a sample")),
    Row("symbols", Run(K, "^UrediSimvole"), "Moving apart the symbols of 50 series drawn on one another",
        figures([("50 series", "UrediSimvoleDaSeNePreklapaju/50")])),
    # entitystore_bench
    Row("drawing-save-graphics", Run(E, "^Snimanje"), "Save of a drawing of 10 000 bars with their proxy graphics",
        peer(["SnimanjeSaGrafikom"], ["SnimanjeBezGrafike"], "the same save without graphics (`SnimanjeBezGrafike`)",
             aim=1.5, word="without")),
    Row("bar-draw", Run(E, "^CrtanjeSipki/"),
        "Drawing every bar of a drawing of 1 000 / 50 000 bars, each from what it keeps (`CrtanjeSipki`)",
        per_bar("CrtanjeSipki", [1000, 50000], 1, "a bar's draw")),
    Row("hover-aperture", Run(E, "^Hover/"),
        "HOVER over one bar of a grid of 1 000 / 50 000 bars: the aperture test through the box index (`Hover`)",
        flat("Hover", [1000, 50000], 10, "HOVER")),
    Row("styles-in-use", Run(E, "^StiloviUUpotrebi/"),
        "A series dialog's dimension styles in use after a command changed one of 1 000 / 50 000 bars "
        "(`StiloviUUpotrebi`)",
        per_bar("StiloviUUpotrebi", [1000, 50000], 0.2, "each bar the command did not touch")),
    Row("drawing-open-graphics", Run(E, "^Otvaranje$"),
        "Open of that saved drawing, 10 000 bars with their proxy graphics, from its text in memory",
        joined(figures([("open", "Otvaranje")]),
               note(lambda r: f"{r.counter('Otvaranje', 'bytes') / 1e6:.1f} MB of DXF"))),
    Row("drawing-open-bound", Run(E, "^Otvaranje(Granica)?$"),
        "Open of that drawing of 10 000 bars of the product with their graphics, beside its parse bound",
        peer(["Otvaranje"], ["OtvaranjeGranica"],
             "copying the text and parsing every code and number in place (`OtvaranjeGranica`)", aim=1.5,
             word="bound")),
    Row("drawing-save-bound", Run(E, "^Snimanje(SaGrafikom|Granica)$"),
        "Save of that drawing with its graphics, beside its format bound",
        peer(["SnimanjeSaGrafikom"], ["SnimanjeGranica"],
             "formatting the same groups' values into a text (`SnimanjeGranica`)", aim=1.2, word="bound")),
    Row("drawing-open-heap", Run(E, "^Otvaranje$"),
        "Heap of that drawing open, 10 000 bars of the product with their graphics (`heap_per_bar`)",
        drawing_heap),
    Row("erase-dimensions", Run(E, "^BrisanjeSipki"), "Erase of 1 000 / 10 000 bars, each with a dimension", erase),
    Row("bar-division", division, "Division of a bar for splicing, 4 → 1 024 pieces",
        growth([("PodelaSipke/4", "PodelaSipke/1024", 4, 1024)], "n")),
    Row("bar-division-alternate", division, "Alternate division of 10 000 bars both ways (`PodelaSipkeNaizmenicno`)",
        division_alternate),
    Row("position-numbers", Run(E, "^SlobodniBrojevi/"), "First free position numbers, a formwork filled to 100 → 9 999",
        growth([("SlobodniBrojevi/100", "SlobodniBrojevi/9999", 100, 9999)], "n")),
    Row("assembly-chords", Run(E, "^ChordsBy"),
        "Assembly reinforcement chords: 1 000 stations, 1 024 → 262 144 edges / stations growing, 1 024 → 65 536",
        growth([("ChordsByEdges/1024", "ChordsByEdges/262144", 1024, 262144),
                ("ChordsByBoth/1024", "ChordsByBoth/65536", 1024, 65536)], "n log n",
               "n log n: 256x size → 461x / 64x size → 102x time", ["by edges", "both"])),
    Row("series-join", Run(E, "^SpajanjeReda/"), "Joining a row of 125 → 1 000 bar pieces into series",
        growth([("SpajanjeReda/125", "SpajanjeReda/1000", 125, 1000)], "n")),
    Row("mesh-tiling", Run(E, "^Poplocaj$"), "Mesh tiling of a 60 x 40 m slab with 20 openings (210 cells)",
        joined(figures([("tiling", "Poplocaj")]), note(lambda r: f"{n(r.counter('Poplocaj', 'sheets'))} sheets"))),
    Row("mesh-cutting-plan", Run(E, "^Plan(/|Pretraga$)"), "Mesh cutting plan of 5 000 sheets in strips / shelves; arrangement search",
        targets([("strips", "Plan/PlanTrake", 100), ("shelves", "Plan/PlanPolice", 500), ("search", "PlanPretraga", 5000)])),
    Row("mesh-search-500", Run(E, "^PlanPretraga500/", 1), "Mesh cutting plan: arrangement search over a formwork of 500 positions",
        joined(targets([("search", "PlanPretraga500", 1000)]),
               note(lambda r: f"{n(r.counter('PlanPretraga500', 'table'))} sheets in the best order"))),
    Row("mesh-shelves-growth", Run(E, "^PlanPoliceRast/"),
        "Mesh cutting plan in shelves, 1 000 → 80 000 pieces: stock sheets used and their waste at 80 000",
        joined(exponent("PlanPoliceRast/1000", "PlanPoliceRast/80000", 1000, 80000, 1.1),
               note(lambda r: f"{n(r.counter('PlanPoliceRast/80000', 'table'))} sheets, waste "
                              f"{100 * r.counter('PlanPoliceRast/80000', 'otpad'):.1f} %"))),
    Row("bamtec", Run(E, "^(BarsOfFourDirections|CarpetsOfOneDirection)$"),
        "BAMTEC area 30 x 20 m: bars of four directions / carpets of one",
        figures([("bars", "BarsOfFourDirections"), ("carpets", "CarpetsOfOneDirection")])),
    # cmdsections_bench
    Row("spiral-search", Run(S, "^SipkeU"), "Bars inside a spiral / a constant series among 50 000 bars",
        targets([("spiral", "SipkeUSpirali", 500), ("series", "SipkeUKonstantnojSeriji", 500)])),
    Row("stirrup-envelope", Run(S, "^BM_Obvojnica/"), "Stirrup envelope of a row of 500 overlapping stirrups",
        targets([("500 stirrups", "BM_Obvojnica/500", 200)])),
    Row("outline-stirrups", Run(S, "^BM_Oplata"), "Outline about stirrups: one against the templates / about 6 stirrups",
        targets([("templates", "BM_OplataJedneUzengijeSaSablonima", 50), ("envelope", "BM_OplataOkoObvojnice", 50)])),
    Row("beam-section", Run(S, "^RasporediGredu/"), "Beam section arranged: 1 x 8, 2 x 16, 4 x 40 stirrups x bars; 6 x 150",
        targets([("1x8", "RasporediGredu/1/8", 20), ("2x16", "RasporediGredu/2/16", 20),
                 ("4x40", "RasporediGredu/4/40", 20), ("6x150", "RasporediGredu/6/150", None)])),
    Row("template-recognition", Run(S, "^BM_NapraviIPrepoznaj/"), "Stirrup template recognition on a 30 x 30 grid",
        targets([("30 x 30", "BM_NapraviIPrepoznaj/30", 50)])),
    Row("section-bar-points", Run(S, "^BM_DajTackeSipki/"), "Bar points of a whole section, 22 lines x 20 rows x 400 bars",
        targets([("points", "BM_DajTackeSipki/400", 50)])),
    Row("section-hit-test", Run(S, "^BM_TackaPodKursorom/"), "Hit test of a mouse move over 176 000 bar spots",
        targets([("move", "BM_TackaPodKursorom/176000", 2)])),
    Row("remembered-rows", Run(S, "^NajslicnijiRed$"), "Most similar of 10 000 remembered rows",
        figures([("lookup", "NajslicnijiRed")])),
    Row("slab-section-layout", Run(S, "^BM_RasporedPresekaPloce/"), "Slab section layout of 300 / 500 records",
        figures([("300", "BM_RasporedPresekaPloce/300"), ("500", "BM_RasporedPresekaPloce/500")])),
    # cmdmeshes_bench
    Row("mesh-new-b", Run(M, "^BM_NovoBPozicijaMreza"), "A new B on 100 mesh positions of 20 meshes",
        targets([("new B", "BM_NovoBPozicijaMreza", 3000)])),
    Row("mesh-edit", Run(M, "^BM_(IzaberiTableProzorom|OMreza|UMreza)/"),
        "Mesh edits: window over 200 meshes / opening through 2 000 meshes / join of 100 meshes",
        targets([("window", "BM_IzaberiTableProzorom", 500), ("opening", "BM_OMreza", 1000), ("join", "BM_UMreza", 2000)])),
    Row("mesh-section-tiling", Run(M, "^BM_PoplocavanjeUPreseku/"), "Mesh-in-section records rebuilt and tiled, 100 → 300",
        growth([("BM_PoplocavanjeUPreseku/100", "BM_PoplocavanjeUPreseku/300", 100, 300)], "n")),
    Row("mesh-series-preview", Run(M, "^BM_SerijaMrezaSveMreze/"), "Mesh series preview, all meshes highlighted, 1 000 meshes",
        joined(targets([("1 000 meshes", "BM_SerijaMrezaSveMreze/1000", 200)]),
               growth([("BM_SerijaMrezaSveMreze/250", "BM_SerijaMrezaSveMreze/1000", 250, 1000)], "n"))),
    Row("mesh-position-sort", Run(M, "^BM_SortPozicijaMreza"), "Exchange sort of 500 mesh positions by area",
        targets([("sort", "BM_SortPozicijaMrezaPoPovrsini", 2000)])),
    # report_bench
    Row("cutting-plan-methods", Run(R, "^BM_Postupak[123]/"),
        "Bar cutting plan, one group of 150 kinds, stock 12 m: methods 1 / 2 / 3, 3 000 → 30 000 pieces",
        growth([("BM_Postupak1/3000/0", "BM_Postupak1/30000/0", 3000, 30000),
                ("BM_Postupak2/3000/0", "BM_Postupak2/30000/0", 3000, 30000),
                ("BM_Postupak3/30/3000", "BM_Postupak3/30/30000", 3000, 30000)], "n log n",
               None, ["method 1", "method 2", "method 3"])),
    Row("cutting-plan-driver", Run(R, "^BM_NapraviPlanSecenja/"),
        "Bar cutting plan of that group, the whole driver (methods 1 to 4), 3 000 → 30 000 pieces",
        growth([("BM_NapraviPlanSecenja/30/3000", "BM_NapraviPlanSecenja/30/30000", 3000, 30000)], "n log n")),
    Row("cutting-plan-ffd", Run(R, "^BM_NapraviPlanSecenja/30/"),
        "Bar cutting plan of that group, the whole driver, 1 000 → 100 000 pieces; its stock bars beside "
        "first-fit decreasing on the same pieces",
        joined(growth([("BM_NapraviPlanSecenja/30/1000", "BM_NapraviPlanSecenja/30/100000", 1000, 100000)],
                      "n log n"),
               note(lambda r: "bars at 1 000 / 100 000: " + " / ".join(
                   f"{n(r.counter(c, 'sipki'))} (first-fit decreasing {n(r.counter(c, 'ffd_sipki'))})"
                   for c in ("BM_NapraviPlanSecenja/30/1000", "BM_NapraviPlanSecenja/30/100000"))))),
    Row("cutting-plan-kinds", Run(R, "^BM_NapraviPlanSecenjaVrste(SvakaProba)?/"),
        "Bar cutting plan as the report runs it, the whole driver, 150 → 5 000 kinds of 20 pieces (0.5-11.5 m, "
        "stock 12 m); its stock bars beside first-fit decreasing",
        joined(growth([("BM_NapraviPlanSecenjaVrste/150", "BM_NapraviPlanSecenjaVrste/1500", 150, 1500),
                       ("BM_NapraviPlanSecenjaVrste/500", "BM_NapraviPlanSecenjaVrste/5000", 500, 5000),
                       ("BM_NapraviPlanSecenjaVrste/150", "BM_NapraviPlanSecenjaVrste/5000", 150, 5000)], "n log n"),
               note(lambda r: "bars at 150 / 5 000 kinds: " + " / ".join(
                   f"{n(r.counter(c, 'sipki'))} (first-fit decreasing {n(r.counter(c, 'ffd_sipki'))})"
                   for c in ("BM_NapraviPlanSecenjaVrste/150", "BM_NapraviPlanSecenjaVrste/5000"))),
               note(lambda r: "every kind tried by itself, the same plans (`BM_NapraviPlanSecenjaVrsteSvakaProba`): " +
                    " / ".join(t(r.ms(f"BM_NapraviPlanSecenjaVrsteSvakaProba/{k}")) for k in (150, 500, 1500, 5000)) +
                    " at 150 / 500 / 1 500 / 5 000 kinds"))),
    Row("cutting-plan-family", Run(R, "^BM_PorodicaPlanova$"),
        "Bar cutting plans of 60 rebar-like groups (stock 6 / 12 / 14 m, lengths 0.5-11.5 m): bars against the lower bound",
        cutting_family),
    Row("cutting-plan-drawing", Run(R, "^BM_(GrupisiPozicije/|IzracunajPlanSecenja/[0-9]+/1/)"),
        "Bar cutting plan of a drawing of 20 formworks: grouping the positions / gathering the pieces (stock "
        "shorter than every piece, no method runs), 1 000 → 10 000 positions",
        growth([("BM_GrupisiPozicije/1000", "BM_GrupisiPozicije/10000", 1000, 10000),
                ("BM_IzracunajPlanSecenja/1000/1", "BM_IzracunajPlanSecenja/10000/1", 1000, 10000)], "n log n",
               None, ["grouping", "gathering"])),
    Row("xml-export-order", Run(R, "^BM_XmlExport(OrderPositions|AppendItems)/"), "XML export: positions put in order, 500 → 5 000",
        growth([("BM_XmlExportOrderPositions/500", "BM_XmlExportOrderPositions/5000", 500, 5000)], "n log n")),
    Row("xml-export-items", Run(R, "^BM_XmlExport(OrderPositions|AppendItems)/"), "XML export: items written into the document, 1 000 → 10 000",
        growth([("BM_XmlExportAppendItems/1000", "BM_XmlExportAppendItems/10000", 1000, 10000)], "n")),
    Row("xml-export-picture", Run(R, "^BM_XmlExportBarPicture"),
        "XML export: the JPEG sketch of one bar item at 1 280 x 1 024, drawn and encoded (`BM_XmlExportBarPicture`)",
        peer(["BM_XmlExportBarPicture"], ["BM_XmlExportBarPictureBound"],
             "libjpeg encoding the same pixels from RGB rows in memory, nothing drawn (`BM_XmlExportBarPictureBound`)",
             aim=1.5, word="bound")),
    Row("xml-export-pictures", Run(R, "^BM_XmlExportBarItemsWithPictures/"),
        "XML export with pictures as a user meets it: 200 / 600 / 2 000 variable positions of five bars (1 000 / "
        "3 000 / 10 000 items, each with its 1 280 x 1 024 JPEG), the document built and written",
        joined(note(lambda r: " / ".join(t(r.ms(f"BM_XmlExportBarItemsWithPictures/{n}")) for n in (200, 600, 2000))),
               growth([("BM_XmlExportBarItemsWithPictures/200", "BM_XmlExportBarItemsWithPictures/2000", 200, 2000)], "n"),
               note(lambda r: "process peak " + " / ".join(
                   f"{r.counter(c, 'peakMB'):.0f} MB" for c in
                   ("BM_XmlExportBarItemsWithPictures/200", "BM_XmlExportBarItemsWithPictures/2000")) +
                   " (the document written to its file as it is made)"))),
    Row("table-break", Run(R, "^BM_(FitTableSketchesToColumn|BreakTableIntoPages)/"),
        "Report table of 1 000 → 10 000 rows: sketches fitted to their column / broken into pages",
        growth([("BM_FitTableSketchesToColumn/1000", "BM_FitTableSketchesToColumn/10000", 1000, 10000),
                ("BM_BreakTableIntoPages/1000", "BM_BreakTableIntoPages/10000", 1000, 10000)], "n",
               None, ["fitting", "breaking"])),
    Row("table-equal-sketches", Run(R, "^BM_FitTableSketchesKinds(Alone)?/"),
        "Report table of 500 / 1 500 / 5 000 rows of 20 kinds of L bar: the sketches fitted to their column, "
        "equal ones sharing one layout (`BM_FitTableSketchesKinds`)",
        joined(peer(["BM_FitTableSketchesKinds/500/20", "BM_FitTableSketchesKinds/1500/20",
                     "BM_FitTableSketchesKinds/5000/20"],
                    ["BM_FitTableSketchesKindsAlone/500/20", "BM_FitTableSketchesKindsAlone/1500/20",
                     "BM_FitTableSketchesKindsAlone/5000/20"],
                    "the same rows each a ten-thousandth of a millimetre apart, each laid out alone "
                    "(`BM_FitTableSketchesKindsAlone`)", word="alone"),
               growth([("BM_FitTableSketchesKinds/500/20", "BM_FitTableSketchesKinds/5000/20", 500, 5000)], "n"))),
    Row("bar-schedule", Run(R, "^BM_CitajSpecifikacijuSipki/"),
        "Bar schedule of a drawing read formwork by formwork, 20 → 200 formworks",
        growth([("BM_CitajSpecifikacijuSipki/20", "BM_CitajSpecifikacijuSipki/200", 20, 200)], "n")),
    Row("bar-recap-snip", Run(R, "^BM_CitajRekapitulacijuSnip/[0-9]+/1"),
        "SNiP bar recapitulation of a drawing, its sums kept for the reader's life, 20 → 200 formworks",
        growth([("BM_CitajRekapitulacijuSnip/20/1", "BM_CitajRekapitulacijuSnip/200/1", 20, 200)], "n")),
    Row("mesh-readers", Run(R, "^BM_Citaj(SpecifikacijuMreza|PlanSecenjaIRekapitulacijuMreza)/"),
        "Mesh schedule / mesh cutting plan and recapitulation of a drawing, 10 → 100 formworks",
        growth([("BM_CitajSpecifikacijuMreza/10", "BM_CitajSpecifikacijuMreza/100", 10, 100),
                ("BM_CitajPlanSecenjaIRekapitulacijuMreza/10", "BM_CitajPlanSecenjaIRekapitulacijuMreza/100", 10,
                 100)], "n", None, ["schedule", "plan and recapitulation"])),
    Row("sketch-fit-raster", Run(R, "^KarikiranaSipkaFitRaster$"),
        "Raster of a bar sketch fitted to its labels: a 12-corner stirrup turned by 20 degrees",
        targets([("fit", "KarikiranaSipkaFitRaster", None)])),
    Row("sketch-layout", Run(R, "^KarikiranaSipkaLayout(Typical|Arcs)$"),
        "Layout of a bar sketch on a memory device context 500 wide: a five-piece bar with hooks / "
        "a bar of 20 inclined arcs",
        targets([("typical", "KarikiranaSipkaLayoutTypical", 1), ("20 arcs", "KarikiranaSipkaLayoutArcs", 100)])),
    Row("sketch-layout-positions", Run(R, "^KarikiranaSipkaLayoutPositions/"),
        "Layout of the bar sketches of 100 → 1 000 positions",
        growth([("KarikiranaSipkaLayoutPositions/100", "KarikiranaSipkaLayoutPositions/1000", 100, 1000)], "n",
               "none stated; linear: 10x size → 10x time")),
    Row("sketch-inclined-places", Run(R, "^KosiSegmentPlaces/"),
        "Label places of an inclined sketch segment of a 6-segment bar: quick evaluation / all 84 places",
        targets([("quick", "KosiSegmentPlaces/1", 1), ("all 84", "KosiSegmentPlaces/0", None)])),
    Row("report-rebuild", Run(R, "^BM_ObnoviIzvestaj/"),
        "Report rebuild with the default switches: every table type of a drawing of 20 → 200 formworks",
        growth([("BM_ObnoviIzvestaj/20", "BM_ObnoviIzvestaj/200", 20, 200)], "n",
               "none stated; linear: 10x size → 10x time")),
    Row("rtf-writing", Run(R, "^BM_Rtf(UnicodeText|DocumentRows)/"),
        "RTF writing: a report text of 512 → 32 768 characters / a document of 512 → 4 096 rows",
        growth([("BM_RtfUnicodeText/512", "BM_RtfUnicodeText/32768", 512, 32768),
                ("BM_RtfDocumentRows/512", "BM_RtfDocumentRows/4096", 512, 4096)], "n", None,
               ["text", "document"])),
    Row("rtf-tables", Run(R, "^BM_Rtf(TableSketches|TableRows/|SketchPicture)"),
        "RTF report tables: bar schedules of 100 → 1 000 positions with a sketch a row / of 1 000 → 10 000 "
        "rows of texts; one sketch drawn at up to 2048 pixels, recorded again and written", rtf_tables),
    Row("rtf-plain-write", Run(R, "^BM_RtfTableRows(Plain)?/"),
        "RTF export of a table of 1 000 / 3 000 / 10 000 rows of texts, written whole into a new file (`BM_RtfTableRows`)",
        joined(peer(["BM_RtfTableRows/1000", "BM_RtfTableRows/3000", "BM_RtfTableRows/10000"],
                    ["BM_RtfTableRowsPlain/1000", "BM_RtfTableRowsPlain/3000", "BM_RtfTableRowsPlain/10000"],
                    "a plain formatted write of the same bytes: each control word, brace, line break and text "
                    "an fwrite, each number an snprintf (`BM_RtfTableRowsPlain`)", aim=2, word="plain write"),
               growth([("BM_RtfTableRows/1000", "BM_RtfTableRows/10000", 1000, 10000)], "n"))),
    Row("sketch-draw-page", Run(R, "^KarikiranaSipkaDrawPage$"),
        "A page of 40 bar sketches drawn into their cells on a memory device context",
        targets([("40 sketches", "KarikiranaSipkaDrawPage", 100)])),
    Row("report-frame", Run(R, "^BM_ReportFrame/"),
        "A drawing pass of the report view, 1 → 6 pages shown",
        growth([("BM_ReportFrame/1", "BM_ReportFrame/6", 1, 6)], "n")),
    Row("table-page-drawing", Run(R, "^BM_(Measure|Write|SaveWritten)TablePage/"),
        "A report table page of 1 000 → 10 000 rows into the drawing: measured / written / the drawing saved",
        growth([("BM_MeasureTablePage/1000", "BM_MeasureTablePage/10000", 1000, 10000),
                ("BM_WriteTablePage/1000", "BM_WriteTablePage/10000", 1000, 10000),
                ("BM_SaveWrittenTablePage/1000", "BM_SaveWrittenTablePage/10000", 1000, 10000)], "n", None,
               ["measured", "written", "saved"])),
    # elementwizards_bench
    Row("wizard-sets", Run(W, "^UcitajIProveri/"),
        "Continuous-beam default sets of 40 spans each: read from their file and checked, 10 → 200 sets",
        growth([("UcitajIProveri/10", "UcitajIProveri/200", 10, 200)], "n")),
    Row("beam-markers", Run(W, "^Pokazivaci/"),
        "End markers of a continuous beam's bars, 2 → 40 spans with both cantilevers (11 → 125 bars)",
        growth([("Pokazivaci/2", "Pokazivaci/40", 11, 125)], "n log n")),
    Row("beam-generators", Run(W, "^Generatori/"),
        "The four bar generators of a continuous beam, 5 secondary beams a span, 5 → 40 spans",
        growth([("Generatori/5", "Generatori/40", 5, 40)], "n")),
    Row("beam-preview", Run(W, "^Pregled/"),
        "One paint of the continuous beam's preview with its bars and stirrups: 5 / 40 spans",
        targets([("5 spans", "Pregled/5", 30), ("40 spans", "Pregled/40", 30)])),
    Row("retaining-wall-preview", Run(W, "^PregledPotpornogZida/"),
        "One paint of the retaining wall's page 7 with all its reinforcement: the factory wall / a wall 50 m high",
        targets([("factory wall", "PregledPotpornogZida/0", 50), ("50 m high", "PregledPotpornogZida/50", 50)])),
    Row("column-previews", Run(W, "^(Elevacija|TipPreseka|Tabela)/200$"),
        "One paint of each column preview, 200 column types of 40 storeys: elevation, section type, schedule",
        targets([("elevation", "Elevacija/200", 20), ("section type", "TipPreseka/200", 20),
                 ("schedule", "Tabela/200", 20)])),
    Row("beam-specifier-hulls", Run(W, "^Okoline/"),
        "Bar specifiers of a beam kept clear: 10 → 126 hulls of 1 to 6 segments stacked at one place",
        growth([("Okoline/10", "Okoline/126", 10, 126)], "n²")),
    Row("beam-specifier-hulls-126", Run(W, "^Okoline/126$"),
        "Bar specifiers of a beam kept clear: 126 stacked hulls",
        targets([("126 hulls", "Okoline/126", 1000)])),
    Row("beam-section-boxes", Run(W, "^PreseciGore/"),
        "Cross sections of a beam kept clear above it: 5 → 40 spans, 3 cuts a span and 2 a cantilever (124 boxes at 40)",
        growth([("PreseciGore/5", "PreseciGore/40", 5, 40)], "n²")),
    Row("beam-section-boxes-40", Run(W, "^PreseciGore/40$"),
        "Cross sections of a beam kept clear above it: 40 spans, 124 boxes",
        targets([("124 boxes", "PreseciGore/40", 1000)])),
    Row("wizard-store", Run(W, "^Wizardi/"),
        "A beam's input stored: the walk over 10 → 1 000 stored 40-span beams, each read and compared",
        growth([("Wizardi/10", "Wizardi/1000", 10, 1000)], "n")),
    Row("wizard-store-pad-footing", Run(W, "^WizardiTemeljnaStopa/"),
        "A pad footing's input stored: the walk over 10 → 2 000 stored pad footings, each read and compared",
        growth([("WizardiTemeljnaStopa/10", "WizardiTemeljnaStopa/2000", 10, 2000)], "n")),
    Row("pad-footing-display-view", Run(W, "^PregledTemeljneStope/"),
        "One paint of the pad footing's display view, every segment's bar worked out: a = b = 1.25 → 5 m, bars at 0.1 m (about 13 → 50 a direction)",
        growth([("PregledTemeljneStope/125", "PregledTemeljneStope/500", 125, 500)], "n")),
    Row("pad-footing-display-view-5m", Run(W, "^PregledTemeljneStope/500$"),
        "One paint of the pad footing's display view at a = b = 5 m",
        targets([("5 m", "PregledTemeljneStope/500", 30)])),
    Row("pad-footing-formworks", Run(W, "^OplateTemeljneStope/"),
        "The pad footing reinforcement page's formwork combo filled: 50 → 500 formworks of 1 000 positions each",
        growth([("OplateTemeljneStope/50", "OplateTemeljneStope/500", 50, 500)], "n")),
    Row("stair-display-page", Run(W, "^PregledStepenista/"),
        "One paint of the stair's display page, its positions, 6 main and 12 transverse series built and dropped: 20 steps, transverse bars at 0.1 m, width 0.75 → 3 m",
        growth([("PregledStepenista/75", "PregledStepenista/300", 75, 300)], "n")),
    Row("stair-display-page-3m", Run(W, "^PregledStepenista/300$"),
        "One paint of the stair's display page at a width of 3 m",
        targets([("3 m", "PregledStepenista/300", 50)])),
    Row("strip-footing-previews", Run(W, "^PregledTemeljneTrake(Armatura|Prikaz)/"),
        "One paint of the strip footing's reinforcement view and of its display view, bars worked out and stored: transverse bars at 0.1 m over L = 7.5 → 30 m (75 → 300 bars)",
        growth([("PregledTemeljneTrakeArmatura/75", "PregledTemeljneTrakeArmatura/300", 75, 300),
                ("PregledTemeljneTrakePrikaz/75", "PregledTemeljneTrakePrikaz/300", 75, 300)], "n",
               parts=["reinforcement", "display"])),
    Row("strip-footing-previews-30m", Run(W, "^PregledTemeljneTrake(Armatura|Prikaz)/300$"),
        "One paint of the strip footing's reinforcement view and of its display view at L = 30 m",
        targets([("reinforcement", "PregledTemeljneTrakeArmatura/300", 50),
                 ("display", "PregledTemeljneTrakePrikaz/300", 50)])),
    Row("wall-table", Run(W, "^TabelaZidova/"),
        "The wall table computed by levels: 5 → 20 walls of 25 storeys (about 1 500 positions at 20)",
        growth([("TabelaZidova/5", "TabelaZidova/20", 5, 20)], "n log n")),
    Row("column-table", Run(W, "^TabelaStubova/"),
        "The column table's plan by columns: 15 → 60 column types of 15 storeys, none equal, 200 other formworks in the drawing",
        growth([("TabelaStubova/15", "TabelaStubova/60", 15, 60)], "n log n")),
    Row("column-grouping", Run(W, "^GrupisanjeStubova/"),
        "Equal column types merged into blocks and their formworks checked: 50 → 200 types of 30 storeys, 200 other formworks in the drawing",
        growth([("GrupisanjeStubova/50", "GrupisanjeStubova/200", 50, 200)], "n log n")),
    Row("wall-previews", Run(W, "^PregledZida(Tabela)?$"),
        "One paint of the wall sketch (23 bars, 24 dot groups, 5 series, 24 dimensions) and of the wall table sample",
        targets([("sketch", "PregledZida", 50), ("table sample", "PregledZidaTabela", 50)])),
    Row("wall-page-grids", Run(W, "^StranaZida(Tabela|ViseZidova)/"),
        "The walls and levels page, 25 → 100 walls of 40 levels: the walls grid filled again; a value typed for every wall",
        growth([("StranaZidaTabela/25", "StranaZidaTabela/100", 25, 100),
                ("StranaZidaViseZidova/25", "StranaZidaViseZidova/100", 25, 100)], "n")),
    # cmdrefs_bench
    Row("formwork-specifiers", Run(F, "^SpecCeleOplate/Uzorak/"),
        "Specifiers of a whole formwork made and laid out, 300 → 3 000 positions",
        growth([("SpecCeleOplate/Uzorak/300", "SpecCeleOplate/Uzorak/3000", 300, 3000)], "n")),
    Row("ospec-whole", Run(F, "^SpecCeleOplate/Cela/"),
        "OSpec after its dialog: the formwork's bars gathered, a specifier made for each, the block laid out and added "
        "to the drawing, 50 → 500 → 5 000 positions",
        joined(targets([("5 000 positions", "SpecCeleOplate/Cela/5000", 200)]),
               growth([("SpecCeleOplate/Cela/50", "SpecCeleOplate/Cela/500", 50, 500),
                       ("SpecCeleOplate/Cela/500", "SpecCeleOplate/Cela/5000", 500, 5000)], "n"))),
    # settingsdialogs_bench
    Row("dimstyle-working-copy", Run(D, "^BM_RadnaKopijaStilova/"),
        "Working copy of the dimension styles as the styles dialog opens, 10 000 → 50 000 → 200 000 entities",
        joined(targets([("50 000 entities", "BM_RadnaKopijaStilova/50000", 1000)]),
               growth([("BM_RadnaKopijaStilova/10000", "BM_RadnaKopijaStilova/50000", 10000, 50000),
                       ("BM_RadnaKopijaStilova/50000", "BM_RadnaKopijaStilova/200000", 50000, 200000)], "n log n"))),
    Row("dimstyle-close", Run(D, "^BM_ZatvaranjeStilova/"),
        "OK of the dimension-styles dialog with 5 changed styles: write-back, touch walk, regeneration, 10 000 → 50 000 → 200 000 entities",
        growth([("BM_ZatvaranjeStilova/10000", "BM_ZatvaranjeStilova/50000", 10000, 50000),
                ("BM_ZatvaranjeStilova/50000", "BM_ZatvaranjeStilova/200000", 50000, 200000)], "n log n")),
    # settings_bench
    Row("report-settings", Run(T, "^(Kopija|Poredjenje|DelimicniCrc)/"),
        "Report settings as the format dialog uses them on each change: copy, compare, partial CRC, 700 bar-schedule columns",
        figures([("copy", "Kopija/700"), ("compare", "Poredjenje/700"), ("CRC", "DelimicniCrc/700")])),
    # entitystore_bench, the reports' records
    Row("bvbs-records", Run(E, "^IzlazZaBVBS/"),
        "BVBS records of a bar position, 100 → 10 000 bars",
        growth([("IzlazZaBVBS/100", "IzlazZaBVBS/10000", 100, 10000)], "n")),
    # s3convert_bench
    Row("kernel-array", Run(V, "^ClCppArrayAppend/"),
        "Area kernel: vertices appended one by one to a polyline, 1 000 → 100 000",
        growth([("ClCppArrayAppend/1000", "ClCppArrayAppend/100000", 1000, 100000)], "n")),
    Row("kernel-self-intersection", Run(V, "^IsSelfIntersecting/"),
        "Area kernel: self-intersection test of a simple outline with arcs, 1 000 → 10 000 segments",
        growth([("IsSelfIntersecting/1000", "IsSelfIntersecting/10000", 1000, 10000)], "n log n")),
    Row("kernel-inside", Run(V, "^IsInside/"),
        "Area kernel: a square of four segments inside an outline of 1 000 → 10 000 segments",
        growth([("IsInside/1000", "IsInside/10000", 1000, 10000)], "n")),
    Row("kernel-boolean", Run(V, "^AreaBooleanHoles/"),
        "Area kernel: boolean operation on two overlapping areas of 10 → 100 holes each",
        growth([("AreaBooleanHoles/10", "AreaBooleanHoles/100", 10, 100)], "n log n")),
    Row("kernel-tile-slabs", Run(V, "^Tile(LSlab|RoundSlab)"),
        "Area kernel: a 30 × 20 m L-slab with 5 openings tiled in 215 × 455 cm sheets (straight, zigzag, each with and without automatic sizes), a round slab of radius 10 m",
        figures([("straight", "TileLSlab/0/0"), ("zigzag", "TileLSlab/1/0"), ("straight auto", "TileLSlab/0/1"),
                 ("zigzag auto", "TileLSlab/1/1"), ("round", "TileRoundSlab")])),
    Row("kernel-tile-decks", Run(V, "^TileDeck/"),
        "Area kernel: decks of 25 × 12.5 m with 5 openings → 100 × 50 m with 20 tiled in 215 × 455 cm sheets, 33 → 450 sheets placed",
        growth([("TileDeck/1", "TileDeck/4", 33, 450)], "n log n")),
    Row("legacy-labels", Run(V, "^DimensionText(Warm|Cold)/"),
        "Legacy labels: 1 000 → 10 000 bar-position labels with a text, the circle radii kept (warm) and measured anew for each (cold)",
        growth([("DimensionTextWarm/1000", "DimensionTextWarm/10000", 1000, 10000),
                ("DimensionTextCold/1000", "DimensionTextCold/10000", 1000, 10000)], "n", parts=["warm", "cold"])),
    Row("legacy-whole-conversion", Run(V, "^KonverzijaCeleBaze/"),
        "Legacy conversion of a whole drawing: 2 → 20 formworks of 100 bar positions (one in ten variable), 500 drawn "
        "bars, 100 series and 50 bar labels each, each through its converter (the entity map, the plan, its application, "
        "the labels over the planned bars)",
        growth([("KonverzijaCeleBaze/2", "KonverzijaCeleBaze/20", 2, 20)], "n log n")),
    Row("legacy-meshes", Run(V, "^OtvaranjeMreza/"),
        "Legacy meshes: a drawing of 50 → 500 meshes read without sheets, five to a mesh position, each tiled and "
        "its position's sheets numbered at its first draw",
        growth([("OtvaranjeMreza/50", "OtvaranjeMreza/500", 50, 500)], "n")),
    # importcmds_bench
    Row("import-beam-bars", Run(I, "^SipkeGrede/"),
        "The bars of an imported beam planned with their end marks, 500 → 8 000 bars in four layers of twelve lengths",
        growth([("SipkeGrede/500", "SipkeGrede/8000", 500, 8000)], "n log n")),
    Row("import-slab-meshes", Run(I, "^MrezePloce/"),
        "The meshes of an imported slab planned, 25 → 400 mesh areas of three kinds in a grid, a fourth of them laid "
        "twice on the same piece (merged, positions emptied)",
        growth([("MrezePloce/25", "MrezePloce/400", 25, 400)], "n log n")),
    Row("import-sheet-start", Run(I, "^PocetakTabli/"),
        "The start corner of the sheets on a piece of 50 → 200 nodes (a comb of right-angled corners), every corner "
        "and orientation clipped against the piece",
        growth([("PocetakTabli/50", "PocetakTabli/200", 50, 200)], "n²")),
    Row("import-slab-series", Run(I, "^SerijePloce/"),
        "A slab of 30 x 20 m imported with bar series, 50 → 800 series areas in a grid (a fourth with a hole), each "
        "tiled, then every series adjusted, joined and dimensioned",
        growth([("SerijePloce/50", "SerijePloce/800", 50, 800)], "n log n")),
    # cadhost_bench
    Row("startup", Run(H, "^BM_HostStartUpOverBareLoad", 5),
        "Start-up of the host program with the plug-in: new drawing, empty script, quit", startup),
    Row("host-script", Run(H, "^BM_Host(FirstHoverAfterOpen|LaterHover|Vident|PPoz|Report|ReportClose)/[0-9]", 1),
        "The host program running a script after the OPEN of a drawing of the example drawing's bar on a grid: "
        "the first HOVER over a bar, a later one, Vident opened and closed with OK, PPoz moving every bar into "
        "another position, the drawing's first report window opened and closed, and that close alone (processor "
        "time of the script with the step less that without it, medians of 5 pairs)",
        host_steps([("first HOVER", "BM_HostFirstHoverAfterOpen", 50), ("later HOVER", "BM_HostLaterHover", None),
                    ("Vident", "BM_HostVident", 200), ("PPoz", "BM_HostPPoz", (100000, 1000)),
                    ("report", "BM_HostReport", None), ("report close", "BM_HostReportClose", (100000, 20))])),
    # settingsdialogs_bench
    Row("parameters-bar-preview", Run(D, "^PregledSipke$"),
        "One paint of the bar pages' preview of the drawing parameters, 400 × 300, with the zoom-all pass",
        targets([("paint", "PregledSipke", 30)])),
    Row("parameters-opening", Run(D, "^OtvaranjeParametara$"),
        "Param opened and closed: every page and child dialog built, the four mesh pages' models tiled once (eight tilings), the first page painted, Cancel",
        targets([("opening", "OtvaranjeParametara", 300)])),
    # settingsdialogs_bench: the style pages' previews of the dimension-styles dialog
    Row("dimstyle-previews", Run(D, "^BM_PregledStilaKote/"),
        "One paint of a style page's preview of the dimension-styles dialog, 400 × 300, with the zoom-all pass: series in plan / in longitudinal / in cross section, cross section, section symbol",
        targets([("series in plan", "BM_PregledStilaKote/strana:7", 30),
                 ("series in longitudinal section", "BM_PregledStilaKote/strana:18", 30),
                 ("series in cross section", "BM_PregledStilaKote/strana:24", 30),
                 ("cross section", "BM_PregledStilaKote/strana:30", 30),
                 ("section symbol", "BM_PregledStilaKote/strana:45", 30)])),
]


def chosen(words):
    rows = [r for r in ROWS if not words or any(w in r.key or w == r.run.program for w in words)]
    if not rows:
        sys.exit(f"bench_table.py: no row matches {' '.join(words)}; rows: {' '.join(r.key for r in ROWS)}")
    return rows


def runs(rows):
    seen = {}
    for r in rows:
        seen.setdefault(r.run.id(), r.run)
    return list(seen.values())


def cell(text):
    return text.replace("|", "\\|")


def table(folder, rows):
    results, failed, programs = {}, [], []

    def fail(program, message):
        if message not in failed:
            failed.append(message)
        if program not in programs:
            programs.append(program)

    for run in runs(rows):
        path = os.path.join(folder, run.id() + ".json")
        try:
            results[run.id()] = Results(path)
        except (OSError, ValueError) as e:
            fail(run.program, f"{run.program} ({run.pattern}): no results ({e})")
            continue
        for error in results[run.id()].errors:
            fail(run.program, f"{run.program}: {error}")
    print("| What is measured | Held against | Today | Ratio | Command |")
    print("|---|---|---|---|---|")
    for row in rows:
        res = results.get(row.run.id())
        try:
            if res is None:
                raise Missing("")
            against, today, ratio = row.compare(res)
        except Missing as e:
            if res is not None:
                fail(row.run.program, f"{row.run.program} ({row.key}): {e}")
            against, today, ratio = "", "**failed**", ""
        print("| " + " | ".join(cell(c) for c in (row.what, against, today, ratio)) +
              f" | `{cell(row.run.command())}` |")
    for f in failed:
        print(f"bench_table.py: {f}", file=sys.stderr)
    if programs:
        print(f"bench_table.py: failed: {' '.join(programs)}", file=sys.stderr)
    return 1 if failed else 0


def main(argv):
    if len(argv) >= 1 and argv[0] == "runs":
        for run in runs(chosen(argv[1:])):
            print("\t".join([run.id(), run.program] + run.args()))
        return 0
    if len(argv) >= 2 and argv[0] == "table":
        return table(argv[1], chosen(argv[2:]))
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
