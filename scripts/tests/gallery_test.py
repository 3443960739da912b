#!/usr/bin/env python3
"""Checks the main job's gallery page (scripts/gallery.py).

usage: gallery_test.py fixture SOURCE_DIR   the generator on small scripts, in a temporary folder
       gallery_test.py demo SOURCE_DIR      SOURCE_DIR/build/demo/index.html, once demo.sh wrote it

Every image and link of a page must name a file of its folder and the page must be well-formed
HTML for xmllint. On the demo's page every saved drawing and exported file is linked, the drawn
extent of every plot fills at least half its picture across or down, and no two plots are the
same bytes unless the later step names the earlier plot (saying why). Ends with 77 (skipped)
when xmllint, the imaging library or the demo's page is missing, after the other checks passed.
"""

import html.parser
import os
import random
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

SKIPPED = 77
failures = []
# Every folder of the checks, removed at the end.
scratch = tempfile.TemporaryDirectory(prefix="gallery_test.")


def check(condition, what):
    if not condition:
        failures.append(what)
        print(f"FAIL: {what}", file=sys.stderr)


class Page(html.parser.HTMLParser):
    """The parts of a page the checks read: targets, headings, <pre> texts and element names."""

    def __init__(self):
        super().__init__()
        self.images, self.links, self.headings, self.pres, self.tags = [], [], [], [], set()
        self._text = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        self.tags.add(tag)
        if tag == "img":
            self.images.append(attrs.get("src", ""))
        elif tag == "a":
            self.links.append(attrs.get("href", ""))
        elif tag in ("h2", "pre"):
            self._text = []

    def handle_endtag(self, tag):
        if tag in ("h2", "pre") and self._text is not None:
            (self.headings if tag == "h2" else self.pres).append("".join(self._text))
            self._text = None

    def handle_data(self, data):
        if self._text is not None:
            self._text.append(data)


def read_page(path):
    page = Page()
    with open(path, encoding="utf-8") as f:
        page.feed(f.read())
    page.close()
    return page


def check_page(path, label):
    """Checks the targets and the form of a page; False when xmllint is not there."""
    folder = os.path.dirname(path)
    page = read_page(path)
    for target in page.images + page.links:
        name = urllib.parse.unquote(target)
        check(name and "/" not in name and ":" not in name and os.path.isfile(os.path.join(folder, name)),
              f"{label}: {target!r} is no file of the page's folder")
    check(not page.tags & {"script", "link", "iframe", "object", "embed"}, f"{label}: outside resources")
    xmllint = shutil.which("xmllint")
    if not xmllint:
        return False
    run = subprocess.run([xmllint, "--html", "--noout", path], capture_output=True, text=True)
    check(run.returncode == 0 and not run.stderr, f"{label}: xmllint: {run.stderr.strip()}")
    return True


def run_gallery(source, script_text, files, encoding="utf-8", transcript=None):
    """Runs the generator on script_text in a fresh folder holding files (and the transcript,
    as out.txt); (run, folder)."""
    folder = tempfile.mkdtemp(dir=scratch.name)
    script = os.path.join(folder, "fixture.scr")
    with open(script, "wb") as f:
        f.write(script_text.encode(encoding))
    demo = os.path.join(folder, "demo")
    os.mkdir(demo)
    for name in files:
        with open(os.path.join(demo, name), "wb") as f:
            f.write(b"x")
    extra = []
    if transcript is not None:
        extra = [os.path.join(demo, "out.txt")]
        with open(extra[0], "w", encoding="utf-8") as f:
            f.write(transcript)
    run = subprocess.run([sys.executable, os.path.join(source, "scripts", "gallery.py"), script, demo] + extra,
                         capture_output=True, text=True)
    return run, folder


FIXTURE = """\
; The header: no step.
SAVEAS before.dxf
;; First & <step>
; what the step shows
CMD
dialog 1
png 0 "dlg one.png"
ok
SAVEAS a.dxf
PLOT a.png
PLOT "a b&c.pdf"
TRAILING
;; Missing plot
saveas b.dxf
PLOT missing.png -1,-1 1,1
;; Nothing written
HOVER 0,0
;; Only a picture
  text "<b>&amp;"\t
png 0 "pic.png"
;; Written first
SAVEAS c.dxf
;; Written again
SAVEAS c.dxf
PLOT c.png 0,0 10,10
"""
FIXTURE_FILES = ["before.dxf", "a.dxf", "a.png", "a b&c.pdf", "dlg one.png", "b.dxf", "pic.png", "c.dxf", "c.png"]


def fixture_cases(source):
    run, folder = run_gallery(source, FIXTURE, FIXTURE_FILES)
    check(run.returncode == 0, f"fixture: the generator ended with {run.returncode}: {run.stderr}")
    path = os.path.join(folder, "demo", "index.html")
    if not os.path.isfile(path):
        check(False, "fixture: no index.html")
        return True
    with_xmllint = check_page(path, "fixture")
    page = read_page(path)
    # A step that writes nothing, and one whose file a later step writes again, are left out.
    check(page.headings == ["First & <step>", "Missing plot", "Only a picture", "Written again"],
          f"fixture: headings {page.headings}")
    check(page.images == ["a.png", "dlg%20one.png", "pic.png", "c.png"], f"fixture: pictures {page.images}")
    check(set(page.links) >= {"a.dxf", "a%20b%26c.pdf", "b.dxf", "c.dxf"}, f"fixture: links {page.links}")
    check("before.dxf" not in page.links, "fixture: a file saved before the first heading is shown")
    check("missing" in run.stderr and "missing.png" not in " ".join(page.images + page.links),
          f"fixture: the missing plot: {run.stderr!r}")
    check(page.pres[0] == '; what the step shows\nCMD\ndialog 1\npng 0 "dlg one.png"\nok\nSAVEAS a.dxf\n'
          'PLOT a.png\nPLOT "a b&c.pdf"', f"fixture: lines of the first step {page.pres[0]!r}")
    with open(path, encoding="utf-8") as f:
        raw = f.read()
    check("TRAILING" not in raw, "fixture: a line after the step's last file is shown")
    check("&lt;b&gt;&amp;amp;" in raw and "<b>" not in raw, "fixture: the lines are not escaped")
    check(page.pres[2:3] == ['text "<b>&amp;"\npng 0 "pic.png"'], f"fixture: lines read back {page.pres[2:3]}")
    check("First &amp; &lt;step&gt;" in raw, "fixture: the heading is not escaped")

    # Exported files are linked, an RTF document with its print; the steps without a plot show
    # what their commands printed, up to the next step's first command (found after a prompt
    # on its line), a step with a plot does not.
    script = (";; Tips\nHOVER 0,0\n;; Export\nIzv\nwindow CReportFrm\ncommand 1\ndialog 2\n"
              'set 2096 "r.rtf"\nset 6039 "x.rtf"\nok\nset 1 "b.bvbs"\nset 2 "c.xml"\nset 3 "n.txt"\n'
              ";; Drawn\nOPEN a.dxf\nPLOT a.png\n;; Message\nEElem\npick @0,0\n")
    transcript = ("Command: HOVER 0,0\nTooltip:\n<1> Fi 12\nCommand: window CReportFrm\nCommand: Izv\n"
                  "Izvestaj\nCommand: OPEN a.dxf\nDrawing opened: a.dxf\nCommand: PLOT a.png\n"
                  "Drawing plotted: a.png\nObjekat: Command: EElem\nNije kreiran.\n")
    run, folder = run_gallery(source, script, ["r.rtf", "r.rtf.pdf", "b.bvbs", "c.xml", "a.png", "a.dxf"],
                              transcript=transcript)
    path = os.path.join(folder, "demo", "index.html")
    check(run.returncode == 0 and "x.rtf" in run.stderr, f"exports: {run.returncode} {run.stderr!r}")
    page = read_page(path)
    check_page(path, "exports")
    check(page.headings == ["Tips", "Export", "Drawn", "Message"], f"exports: headings {page.headings}")
    check(page.links == ["out.txt", "r.rtf", "r.rtf.pdf", "b.bvbs", "c.xml", "a.png"],
          f"exports: links {page.links}")
    outputs = [p for p in page.pres if p.startswith("Command: ")]
    check(outputs == ["Command: HOVER 0,0\nTooltip:\n<1> Fi 12\nCommand: window CReportFrm",
                      "Command: Izv\nIzvestaj", "Command: EElem\nNije kreiran."],
          f"exports: what the steps printed {outputs}")

    # A script that cannot be read stops with a message and writes no page.
    for label, text, encoding in [("not UTF-8", ";; \u00e9\nSAVEAS a.dxf\n", "latin-1")]:
        run, folder = run_gallery(source, text, ["a.dxf"], encoding)
        check(run.returncode != 0 and "cannot read" in run.stderr, f"{label}: {run.returncode} {run.stderr!r}")
        check(not os.path.exists(os.path.join(folder, "demo", "index.html")), f"{label}: a page was written")
    run = subprocess.run([sys.executable, os.path.join(source, "scripts", "gallery.py"),
                          os.path.join(folder, "none.scr"), os.path.join(folder, "demo")],
                         capture_output=True, text=True)
    check(run.returncode != 0 and "cannot read" in run.stderr, f"missing script: {run.stderr!r}")

    # Random scripts of awkward words: every page stays well-formed and names only files it has.
    words = ["SAVEAS", "PLOT", "png 0", "png", "saveas", ";;", ";", "text", '"', '""', "<", ">", "&", "&amp;",
             "x.dxf", "x.png", "y.pdf", "z.PNG", '"q r.png"', "a/b.dxf", "..", "#h.png", "%20.png", "\u0161\u0111.dxf",
             "javascript:x.png", "\t", "-1,-1 2,2"]
    names = ["x.dxf", "x.png", "y.pdf", "z.PNG", "q r.png", "b.dxf", "#h.png", "%20.png", "\u0161\u0111.dxf"]
    rng = random.Random(7)
    for case in range(60):
        lines = [" ".join(rng.choice(words) for _ in range(rng.randint(1, 4))) for _ in range(rng.randint(1, 25))]
        present = [n for n in names if rng.random() < 0.7]
        run, folder = run_gallery(source, "\n".join(lines), present)
        label = f"random script {case}"
        check(run.returncode == 0, f"{label}: ended with {run.returncode}: {run.stderr}")
        if run.returncode == 0:
            check_page(os.path.join(folder, "demo", "index.html"), label)
    return with_xmllint


def drawn_fill(path):
    """The drawn extent of a picture (its pixels that are not white) as parts of its width and height."""
    from PIL import Image, ImageChops
    with Image.open(path) as picture:
        rgb = picture.convert("RGB")
        box = ImageChops.difference(rgb, Image.new("RGB", rgb.size, (255, 255, 255))).getbbox()
        if not box:
            return 0.0, 0.0
        return (box[2] - box[0]) / rgb.width, (box[3] - box[1]) / rgb.height


def check_plots(source, folder, page):
    """Each plot of the page fills half its picture in one direction; no two are the same bytes
    unless the later one's step names the earlier plot. False when the imaging library is missing."""
    sys.path.insert(0, os.path.join(source, "scripts"))
    import gallery
    with open(os.path.join(source, "scripts", "demo.scr"), encoding="utf-8") as f:
        steps = gallery.read_steps(f.read())
    step_text = {}
    for step in steps:
        for kind, name in step["files"]:
            if kind == "plot":
                step_text[name] = "\n".join(step["lines"])
    plots = [urllib.parse.unquote(src) for src in page.images if urllib.parse.unquote(src) in step_text]
    check(plots, "demo page: no plots")
    seen = {}
    for name in plots:
        with open(os.path.join(folder, name), "rb") as f:
            content = f.read()
        same = seen.get(content)
        check(same is None or same in step_text[name],
              f"demo page: {name} is the same picture as {same}, and its step does not say why")
        seen.setdefault(content, name)
    try:
        import PIL  # noqa: F401
    except ImportError:
        print("python3-pil is not installed: the plots' extents are not measured, skipped")
        return False
    for name in plots:
        across, down = drawn_fill(os.path.join(folder, name))
        check(max(across, down) >= 0.5,
              f"demo page: {name} draws over {across:.0%} of its width and {down:.0%} of its height")
    return True


def demo_case(source):
    """The demo's own page: its checks, each heading one of the script's, each saved drawing linked."""
    path = os.path.join(source, "build", "demo", "index.html")
    if not os.path.isfile(path):
        print(f"{path} is not there (scripts/demo.sh not run): skipped")
        return None
    with_xmllint = check_page(path, "demo page")
    page = read_page(path)
    with open(os.path.join(source, "scripts", "demo.scr"), encoding="utf-8") as f:
        script = [line.strip() for line in f]
    headings = [line[2:].strip() for line in script if line.startswith(";;")]
    check(page.headings and all(h in headings for h in page.headings), f"demo page: headings {page.headings}")
    for line in script:
        if line.upper().startswith("SAVEAS "):
            name = line.split(None, 1)[1].strip('"')
            if os.path.isfile(os.path.join(os.path.dirname(path), name)):
                check(urllib.parse.quote(name) in page.links, f"demo page: {name} is not linked")
    # Every exported file and every PDF of the run, the RTF documents' prints among them.
    folder = os.path.dirname(path)
    for name in sorted(os.listdir(folder)):
        if name.lower().endswith((".bvbs", ".rtf", ".xml", ".pdf")):
            check(urllib.parse.quote(name) in page.links, f"demo page: {name} is not linked")
    # The steps whose result is text show it: the tooltips of the labels, the messages.
    for text in ("Tooltip:", "nije kreiran u radionici"):
        check(any(text in pre for pre in page.pres), f"demo page: no step shows {text!r}")
    with_pil = check_plots(source, folder, page)
    return with_xmllint and with_pil


def main(argv):
    if len(argv) != 3 or argv[1] not in ("fixture", "demo"):
        print(__doc__, file=sys.stderr)
        return 2
    with_xmllint = fixture_cases(argv[2]) if argv[1] == "fixture" else demo_case(argv[2])
    if failures:
        return 1
    if with_xmllint is None:
        return SKIPPED
    if not with_xmllint:
        print("xmllint is not installed: the page's form is not checked, skipped")
        return SKIPPED
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
