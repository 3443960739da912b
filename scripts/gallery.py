#!/usr/bin/env python3
"""Writes the gallery of the main job: FOLDER/index.html, a static page with one part for each step
of SCRIPT that saves a drawing, a picture or an exported file found in FOLDER, or whose command
lines printed something in the run's TRANSCRIPT.

A comment line beginning with ";;" is the heading of a step; the step runs to the next heading
(lines before the first heading belong to none). A part shows the heading, the step's lines up to
its last file line (SAVEAS, PLOT, png, printer, or a dialog's file name field set to a BVBS, RTF
or XML file), its plots, links to its drawings, PDF pages and exported files (an RTF document's
PDF print <name>.rtf.pdf beside it when the folder has one), and the pictures of its dialogs. A
step without a plot shows what its command lines printed. A file that is not in FOLDER is left
out and named on stderr; a file that a later step writes again is shown with that step only, as
the folder holds its last state. The transcript, copied into FOLDER, is linked at the top.

usage: gallery.py SCRIPT FOLDER [TRANSCRIPT]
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
    if word == "set":
        parts = rest.split(None, 1)
        name = file_word(parts[1]) if len(parts) > 1 else None
        return ("export", name) if name and name.lower().endswith(EXPORTS) else None
    return None


# The files the report window exports, named in its dialogs' file name fields.
EXPORTS = (".bvbs", ".rtf", ".xml")
# The first words of the answer lines of a script: every other line runs as a command, which the
# transcript shows as "Command: <line>".
ANSWERS = {"int", "real", "text", "kw", "enter", "esc", "pt", "drag", "angle", "dist", "pick", "select",
           "dialog", "set", "type", "click", "item", "spin", "cell", "rcell", "focus", "key", "ok", "cancel",
           "end", "mouse", "wheel", "wait", "png", "msgbox", "menu", "file", "rgb", "color", "printer",
           "window", "command", "close", "done"}


def step_outputs(steps, transcript):
    """Gives each step the transcript of its commands: from its first command line to the first
    command line of the next step that has one. Commands are found in order; a prompt that takes
    no answer leaves the next "Command:" on its line."""
    position, starts = 0, []
    for index, step in enumerate(steps):
        for line in step["lines"]:
            if line.startswith(";") or line.split()[0] in ANSWERS:
                continue
            found = transcript.find("Command: " + line + "\n", position)
            if found < 0:
                continue
            if not starts or starts[-1][0] != index:
                starts.append((index, found))
            position = found + len(line) + 10
    for (index, start), following in zip(starts, starts[1:] + [(None, len(transcript))]):
        steps[index]["output"] = transcript[start:following[1]].rstrip()


def read_steps(text):
    """The steps of a script: each a dict with its heading, lines and written files (in order)."""
    steps = []
    for raw in text.splitlines():
        line = raw.strip(" \t")
        if line.startswith(";;"):
            steps.append({"heading": line[2:].strip(), "lines": [], "files": [], "shown": 0, "output": ""})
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
                if kind == "export" and name.lower().endswith(".rtf") and \
                        os.path.isfile(os.path.join(folder, name + ".pdf")):
                    kept.append(("pdf", name + ".pdf"))
        step["files"] = kept


def page(steps, script_name, transcript_name=None):
    esc = html.escape
    out = ["<!DOCTYPE html>", '<html lang="en">', "<head>", '<meta charset="utf-8">',
           f"<title>{esc(script_name)}: the drawings and pictures of the run</title>",
           f"<style>{STYLE}</style>", "</head>", "<body>",
           f"<h1>{esc(script_name)}: the drawings and pictures of the run</h1>",
           "<p>Each part is one step of the script: the lines it runs, the plot of the drawing it"
           " saves, links to the drawing, its PDF pages and exported files, the pictures of its dialogs,"
           " and what a step without a plot printed.</p>"]
    if transcript_name:
        out.append(f'<p>What the whole run printed: <a href="{esc(urllib.parse.quote(transcript_name))}">'
                   f'{esc(transcript_name)}</a></p>')
    for step in steps:
        plotted = any(kind == "plot" for kind, _ in step["files"])
        if not step["files"] and not step["output"]:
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
        links = [n for k, n in step["files"] if k in ("drawing", "pdf", "export")]
        if links:
            out.append('<p class="files">' + " ".join(
                f'<a href="{esc(urllib.parse.quote(n))}">{esc(n)}</a>' for n in links) + "</p>")
        shown = step["shown"] if step["files"] else len(step["lines"])
        out.append("<pre>" + esc("\n".join(step["lines"][:shown])) + "</pre>")
        if step["output"] and not plotted:
            out.append('<p class="name">What it printed:</p>')
            out.append('<pre class="output">' + esc(step["output"]) + "</pre>")
        out.append("</div>")
    out += ["</body>", "</html>", ""]
    return "\n".join(out)


def main(argv):
    if len(argv) not in (3, 4):
        print("usage: gallery.py SCRIPT FOLDER [TRANSCRIPT]", file=sys.stderr)
        return 2
    script, folder = argv[1], argv[2]
    transcript = argv[3] if len(argv) == 4 else None
    texts = []
    for name in [script] + ([transcript] if transcript else []):
        try:
            with open(name, encoding="utf-8") as f:
                texts.append(f.read())
        except (OSError, UnicodeDecodeError) as e:
            print(f"gallery.py: cannot read {name}: {e}", file=sys.stderr)
            return 1
    text = texts[0]
    if not os.path.isdir(folder):
        print(f"gallery.py: {folder} is no folder", file=sys.stderr)
        return 1
    steps = read_steps(text)
    keep_present(steps, folder, lambda text: print(f"gallery.py: {text}", file=sys.stderr))
    transcript_name = None
    if transcript:
        step_outputs(steps, texts[1])
        transcript_name = os.path.basename(transcript)
        if not os.path.isfile(os.path.join(folder, transcript_name)):
            transcript_name = None
    target = os.path.join(folder, "index.html")
    temporary = target + ".tmp"
    try:
        with open(temporary, "w", encoding="utf-8") as f:
            f.write(page(steps, os.path.basename(script), transcript_name))
        os.replace(temporary, target)
    except OSError as e:
        print(f"gallery.py: cannot write {target}: {e}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
