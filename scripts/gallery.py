#!/usr/bin/env python3
"""Writes the gallery of the main job: FOLDER/index.html, a static page with one part for each step
of SCRIPT that saves a drawing or a picture found in FOLDER.

A comment line beginning with ";;" is the heading of a step; the step runs to the next heading
(lines before the first heading belong to none). A part shows the heading, the step's lines up to
its last file line (SAVEAS, PLOT, png), its plots, links to its drawings and PDF pages, and the
pictures of its dialogs. A file that is not in FOLDER is left out and named on stderr; a file
that a later step writes again is shown with that step only, as the folder holds its last state.

usage: gallery.py SCRIPT FOLDER
"""

import html
import os
import sys
import urllib.parse

STYLE = """
body { font-family: sans-serif; margin: 1em auto; max-width: 1400px; padding: 0 1em; }
.step { border-top: 1px solid #bbb; margin-top: 2em; }
.pictures { display: flex; flex-wrap: wrap; gap: 1em; align-items: flex-start; }
.plot { flex: 1 1 600px; min-width: 0; }
.plot img { width: 100%; border: 1px solid #ddd; }
.dialog { flex: 0 1 auto; max-width: 100%; }
.dialog img { max-width: 100%; border: 1px solid #ddd; }
.name { font-size: small; color: #555; margin: 0.2em 0; }
pre { background: #f4f4f4; padding: 0.5em; white-space: pre-wrap; font-size: small; }
"""


def file_word(rest):
    """The first word of rest: a double-quoted one with its spaces, else up to the first space."""
    rest = rest.strip()
    if rest.startswith('"'):
        end = rest.find('"', 1)
        return rest[1:end] if end > 0 else None
    return rest.split()[0] if rest else None


def written_file(line):
    """(kind, file) for a line that writes a file: "drawing", "plot" (PNG), "pdf" or "picture"."""
    parts = line.split(None, 1)
    word, rest = parts[0], parts[1] if len(parts) > 1 else ""
    if word.upper() == "SAVEAS":
        rest = rest.strip()
        name = rest[1:-1] if len(rest) > 1 and rest[0] == rest[-1] == '"' else rest
        return ("drawing", name) if name else None
    if word.upper() == "PLOT":
        name = file_word(rest) or ""
        if name.lower().endswith(".png"):
            return ("plot", name)
        return ("pdf", name) if name.lower().endswith(".pdf") else None
    if word == "printer":
        name = file_word(rest) or ""
        return ("pdf", name) if name.lower().endswith(".pdf") else None
    if word == "png":
        parts = rest.split(None, 1)
        name = file_word(parts[1]) if len(parts) > 1 else None
        return ("picture", name) if name else None
    return None


def read_steps(text):
    """The steps of a script: each a dict with its heading, lines and written files (in order)."""
    steps = []
    for raw in text.splitlines():
        line = raw.strip(" \t")
        if line.startswith(";;"):
            steps.append({"heading": line[2:].strip(), "lines": [], "files": [], "shown": 0})
            continue
        if not steps:
            continue
        step = steps[-1]
        if line:
            step["lines"].append(line)
        if line and not line.startswith(";"):
            written = written_file(line)
            if written:
                kind, name = written
                step["files"].append((kind, os.path.basename(name.replace("\\", "/"))))
                step["shown"] = len(step["lines"])
    return steps


def keep_present(steps, folder, warn):
    """Drops from each step the files the folder lacks and those a later step writes again."""
    last_writer = {}
    for index, step in enumerate(steps):
        for _, name in step["files"]:
            last_writer[name] = index
    for index, step in enumerate(steps):
        kept = []
        for kind, name in step["files"]:
            if (kind, name) in kept:
                continue
            if last_writer[name] != index:
                warn(f"{name}: written again by a later step, shown there only")
            elif not os.path.isfile(os.path.join(folder, name)):
                warn(f"{name}: not in {folder}, left out of the page")
            else:
                kept.append((kind, name))
        step["files"] = kept


def page(steps, script_name):
    esc = html.escape
    out = ["<!DOCTYPE html>", '<html lang="en">', "<head>", '<meta charset="utf-8">',
           f"<title>{esc(script_name)}: the drawings and pictures of the run</title>",
           f"<style>{STYLE}</style>", "</head>", "<body>",
           f"<h1>{esc(script_name)}: the drawings and pictures of the run</h1>",
           "<p>Each part is one step of the script: the lines it runs, the plot of the drawing it"
           " saves, links to the drawing and its PDF page, and the pictures of its dialogs.</p>"]
    for step in steps:
        if not step["files"]:
            continue
        out.append('<div class="step">')
        out.append(f"<h2>{esc(step['heading'])}</h2>")
        # The plots first, the dialogs' pictures beside them.
        pictures = [f for f in step["files"] if f[0] == "plot"] + [f for f in step["files"] if f[0] == "picture"]
        if pictures:
            out.append('<div class="pictures">')
            for kind, name in pictures:
                url = esc(urllib.parse.quote(name))
                alt = f"plot {name}" if kind == "plot" else f"dialog {name}"
                out.append(f'<div class="{"plot" if kind == "plot" else "dialog"}">'
                           f'<a href="{url}"><img src="{url}" alt="{esc(alt)}"></a>'
                           f'<p class="name">{esc(name)}</p></div>')
            out.append("</div>")
        links = [n for k, n in step["files"] if k in ("drawing", "pdf")]
        if links:
            out.append('<p class="files">' + " ".join(
                f'<a href="{esc(urllib.parse.quote(n))}">{esc(n)}</a>' for n in links) + "</p>")
        out.append("<pre>" + esc("\n".join(step["lines"][: step["shown"]])) + "</pre>")
        out.append("</div>")
    out += ["</body>", "</html>", ""]
    return "\n".join(out)


def main(argv):
    if len(argv) != 3:
        print("usage: gallery.py SCRIPT FOLDER", file=sys.stderr)
        return 2
    script, folder = argv[1], argv[2]
    try:
        with open(script, encoding="utf-8") as f:
            text = f.read()
    except (OSError, UnicodeDecodeError) as e:
        print(f"gallery.py: cannot read {script}: {e}", file=sys.stderr)
        return 1
    if not os.path.isdir(folder):
        print(f"gallery.py: {folder} is no folder", file=sys.stderr)
        return 1
    steps = read_steps(text)
    keep_present(steps, folder, lambda text: print(f"gallery.py: {text}", file=sys.stderr))
    target = os.path.join(folder, "index.html")
    temporary = target + ".tmp"
    try:
        with open(temporary, "w", encoding="utf-8") as f:
            f.write(page(steps, os.path.basename(script)))
        os.replace(temporary, target)
    except OSError as e:
        print(f"gallery.py: cannot write {target}: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
