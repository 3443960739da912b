#!/usr/bin/env python3
"""Seeded sampler of one-line faults, run one at a time against the whole test suite.

    scripts/mutate.py --seed 7 --count 40 entitystore platform/host cmdmeshes cmdsections command

Lists the lines of the named folders' sources that hold logic, draws --count of them with the
seed, puts one fault into each line alone, rebuilds (cmake --build), runs ctest, records the
failing tests and restores the file. A fault that does not compile is replaced by the next draw.
The report goes to build/mutate/ (or --build's folder); nothing else in the tree is written.

--skip N continues a stopped sample: the first N draws that compile (same seed, same order) are
only compiled, not tested, and the report counts from draw N + 1 (same --count: the draws tested).
--tests REGEX runs only the matching tests (ctest -R): a quicker look at one module, not a figure.
"""

import argparse
import json
import os
import random
import re
import signal
import subprocess
import sys
import time

SOURCE_SUFFIXES = (".cpp", ".cc", ".cxx")
SKIPPED_DIRS = {"tests", "bench", "fuzz", "testkit"}
LOGGING = re.compile(r"\w*(ASSERT|assert)\w*\s*\(|\b(LOG\w*|TRACE\w*|fprintf|printf|std::cerr|std::clog)\b")
SCOPE_HEAD = re.compile(r'^\s*(namespace\b|extern\s+"C"|(template\s*<.*>\s*)?(class|struct|union|enum)\b)', re.S)

COMPARISON_FLIP = {"<": ">=", ">": "<=", "<=": ">", ">=": "<", "==": "!=", "!=": "=="}
BOUND_SHIFT = {"<": "<=", "<=": "<", ">": ">=", ">=": ">"}
COMPARISON = re.compile(r"(?<=[\w\)\]\s])\s(<=|>=|==|!=|<|>)\s(?=[\w\(\-!\*&\.:\"'])")
NUMBER = re.compile(r"(?<![\w\.])(\d+\.\d*|\.\d+|\d+)([fFuUlL]*)(?![\w\.])")
KEYWORD_CONDITION = re.compile(r"\b(if|while)\s*\(")
NOT_STATEMENT = re.compile(r"^\s*(return|break|continue|goto|case|default|else|do|delete|throw|using|typedef)\b")
ASSIGNMENT = re.compile(r"^\s*[\w\.\[\]\(\)\*:>-]+\s*([+\-*/%|&^]|<<|>>)?=[^=].*;\s*$")
INCREMENT = re.compile(r"^\s*(\+\+|--)?[\w\.\[\]:>-]+(\+\+|--)?\s*;\s*$")
CALL = re.compile(r"^\s*[\w:\.\->\[\]\(\)\*]+\([^;]*\)\s*;\s*$")


def blank_literals(text):
    """The line with string and character literals replaced by x, same length."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c in "\"'":
            q, j = c, i + 1
            while j < n and text[j] != q:
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(q + "x" * max(0, j - i - 2) + (q if j - i >= 2 else ""))
            i = j
        elif text.startswith("//", i):
            out.append(" " * (n - i))
            break
        else:
            out.append(c)
            i += 1
    return "".join(out)[:n].ljust(n)


def code_lines(source):
    """Indices of lines that start inside a function body (not at namespace or class scope)."""
    inside = []
    stack, head, depth_code = [], [], 0
    i, n, line, line_start_code = 0, len(source), 0, [False]
    in_block_comment = False
    while i < n:
        c = source[i]
        if in_block_comment:
            if source.startswith("*/", i):
                in_block_comment = False
                i += 2
                continue
        elif source.startswith("/*", i):
            in_block_comment = True
            i += 2
            continue
        elif source.startswith("//", i):
            while i < n and source[i] != "\n":
                i += 1
            continue
        elif c in "\"'":
            q = c
            i += 1
            while i < n and source[i] != q and source[i] != "\n":
                i += 2 if source[i] == "\\" else 1
        elif c == "{":
            kind = "scope" if SCOPE_HEAD.match("".join(head)) else "code"
            stack.append(kind)
            depth_code += kind == "code"
            head = []
        elif c == "}":
            if stack:
                depth_code -= stack.pop() == "code"
            head = []
        elif c == ";":
            head = []
        else:
            head.append(c)
        if i < n and source[i] == "\n":
            line += 1
            line_start_code.append(depth_code > 0)
        i += 1
    return line_start_code


def balanced_end(text, open_index):
    depth = 0
    for k in range(open_index, len(text)):
        if text[k] == "(":
            depth += 1
        elif text[k] == ")":
            depth -= 1
            if depth == 0:
                return k
    return -1


def split_arguments(inner):
    parts, depth, start = [], 0, 0
    for k, c in enumerate(inner):
        if c in "([{<":
            depth += 1
        elif c in ")]}>":
            depth -= 1
        elif c == "," and depth == 0:
            parts.append((start, k))
            start = k + 1
    parts.append((start, len(inner)))
    return parts


def faults(line):
    """Every (kind, mutated line) that applies to one source line."""
    masked = blank_literals(line)
    found = []
    for m in COMPARISON.finditer(masked):
        op = m.group(1)
        a, b = m.start(1), m.end(1)
        found.append(("comparison flipped", line[:a] + COMPARISON_FLIP[op] + line[b:]))
        if op in BOUND_SHIFT:
            found.append(("bound moved by one", line[:a] + BOUND_SHIFT[op] + line[b:]))
    for m in KEYWORD_CONDITION.finditer(masked):
        open_index = m.end() - 1
        close = balanced_end(masked, open_index)
        if close > open_index + 1 and ";" not in masked[open_index:close]:
            found.append(
                ("condition negated", line[: open_index + 1] + "!(" + line[open_index + 1 : close] + ")" + line[close:])
            )
    stripped = masked.strip()
    if (
        stripped.endswith(";")
        and not NOT_STATEMENT.match(masked)
        and masked.count("(") == masked.count(")")
        and (ASSIGNMENT.match(masked) or INCREMENT.match(masked) or CALL.match(masked))
    ):
        indent = line[: len(line) - len(line.lstrip())]
        found.append(("statement dropped", indent + ";"))
    for m in re.finditer(r"[\w\]\)]\(", masked):
        open_index = m.end() - 1
        close = balanced_end(masked, open_index)
        if close < 0:
            continue
        inner = masked[open_index + 1 : close]
        parts = split_arguments(inner)
        if len(parts) == 2:
            (a0, a1), (b0, b1) = parts
            first = line[open_index + 1 + a0 : open_index + 1 + a1].strip()
            second = line[open_index + 1 + b0 : open_index + 1 + b1].strip()
            if first and second and first != second:
                swapped = line[: open_index + 1] + second + ", " + first + line[close:]
                found.append(("arguments swapped", swapped))
                break
    for m in NUMBER.finditer(masked):
        text = m.group(1)
        if "." in text:
            value = float(text)
            new = "1.0" if value == 0 else repr(value * 2)
        else:
            new = str(int(text) + 1)
        found.append(("constant changed", line[: m.start(1)] + new + line[m.end(1) :]))
    return found


def logic_lines(root, folders):
    """(folder, path, line index, original, faults) for each line holding logic."""
    result = []
    for folder in folders:
        base = os.path.join(root, folder)
        if not os.path.isdir(base):
            sys.exit(f"mutate: no folder {folder}")
        for dirpath, dirnames, filenames in os.walk(base):
            dirnames[:] = sorted(d for d in dirnames if d not in SKIPPED_DIRS)
            for name in sorted(filenames):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="surrogateescape") as f:
                    source = f.read()
                lines = source.split("\n")
                in_code = code_lines(source)
                for k, text in enumerate(lines):
                    s = text.strip()
                    if k >= len(in_code) or not in_code[k]:
                        continue
                    if not s or s.startswith(("//", "/*", "*", "#")) or LOGGING.search(s):
                        continue
                    if re.fullmatch(r"[{}();,\s]*|else|do|(public|private|protected):", s):
                        continue
                    kinds = faults(text)
                    if kinds:
                        result.append((folder, os.path.relpath(path, root), k, text, kinds))
    return result


def run(cmd, log, timeout, env=None):
    # In a process group of its own: a timeout or an interrupt ends the compilers it started too.
    with open(log, "w") as out:
        p = subprocess.Popen(cmd, stdout=out, stderr=subprocess.STDOUT, start_new_session=True, env=env)
        try:
            return p.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return -1
        finally:
            if p.poll() is None:
                os.killpg(p.pid, signal.SIGKILL)
                p.wait()


def object_targets(build, path):
    """Ninja's object files built from one source, to check that a skipped fault compiles."""
    out = subprocess.run(["ninja", "-C", build, "-t", "targets", "all"], capture_output=True, text=True)
    found = []
    for text in out.stdout.splitlines():
        m = re.match(r"((.*?)/)?CMakeFiles/[^/]+\.dir/(.+)\.o: ", text)
        if m and os.path.join(m.group(2) or "", m.group(3)) == path:
            found.append(text.split(": ")[0])
    return found


def failing_tests(log):
    names, take = [], False
    with open(log, errors="replace") as f:
        for text in f:
            if "The following tests FAILED" in text:
                take = True
            elif take:
                m = re.match(r"\s*\d+\s*-\s*(\S+)", text)
                if m:
                    names.append(m.group(1))
    return names


def git_clean(root, path):
    out = subprocess.run(["git", "-C", root, "status", "--porcelain", "--", path], capture_output=True, text=True)
    return out.returncode == 0 and not out.stdout.strip()


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("folders", nargs="+")
    ap.add_argument("--seed", type=int, required=True)
    ap.add_argument("--count", type=int, default=40)
    ap.add_argument("--build", default="build")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--test-timeout", type=int, default=600, help="seconds for one test")
    ap.add_argument("--skip", type=int, default=0, help="draws that compile to pass over first")
    ap.add_argument("--list", action="store_true", help="print the draw and stop")
    ap.add_argument("--tests", help="run only the tests matching this regex (ctest -R)")
    ap.add_argument("--files", help="draw only from the files whose path matches this regex")
    args = ap.parse_args()

    root = subprocess.run(["git", "rev-parse", "--show-toplevel"], capture_output=True, text=True).stdout.strip()
    if not root:
        sys.exit("mutate: run inside the repository")
    build = os.path.join(root, args.build) if not os.path.isabs(args.build) else args.build
    for folder in args.folders:
        if not git_clean(root, folder):
            sys.exit(f"mutate: {folder} has uncommitted changes; commit or stash them first")

    lines = logic_lines(root, args.folders)
    if args.files:
        lines = [entry for entry in lines if re.search(args.files, entry[1])]
    rng = random.Random(args.seed)
    order = list(range(len(lines)))
    rng.shuffle(order)
    draws = ((lines[k], rng.random(), rng.random()) for k in order)

    if args.list:
        for (folder, path, k, text, kinds), u, v in list(draws)[: args.count]:
            kind, mutated = kinds[int(u * len(kinds))]
            print(f"{path}:{k + 1}: {kind}: {text.strip()}  ->  {mutated.strip()}")
        return

    report_dir = os.path.join(build, "mutate")
    os.makedirs(report_dir, exist_ok=True)
    log = os.path.join(report_dir, "last.log")
    if run(["cmake", "--build", build], log, 3600) != 0:
        sys.exit(f"mutate: the unchanged tree does not build; see {log}")
    ctest = ["ctest", "--test-dir", build, "-j", str(args.jobs), "--timeout", str(args.test_timeout)]
    if args.tests:
        ctest += ["-R", args.tests]
    # The tests' temporary files in a folder of this run's own: samples run side by side in other
    # work trees, and some tests use fixed names under the temporary folder.
    tmp = os.path.join(report_dir, "tmp")
    os.makedirs(tmp, exist_ok=True)
    test_env = dict(os.environ, TMPDIR=tmp)
    if run(ctest, log, 4 * 3600, test_env) != 0:
        sys.exit(f"mutate: the unchanged tree fails its tests ({', '.join(failing_tests(log))}); see {log}")
    results, skipped, passed_over = [], 0, 0
    started = time.time()
    for (folder, path, k, text, kinds), u, _ in draws:
        if len(results) >= args.count:
            break
        passing_over = passed_over < args.skip
        kind, mutated = kinds[int(u * len(kinds))]
        full = os.path.join(root, path)
        with open(full, "rb") as f:
            original = f.read()
        source_lines = original.decode("utf-8", "surrogateescape").split("\n")
        source_lines[k] = mutated
        try:
            with open(full, "wb") as f:
                f.write("\n".join(source_lines).encode("utf-8", "surrogateescape"))
            targets = object_targets(build, path) if passing_over else []
            if run(["cmake", "--build", build] + (["--target"] + targets if targets else []), log, 3600) != 0:
                skipped += 1
                continue
            if passing_over:
                passed_over += 1
                print(f"[skip {passed_over}/{args.skip}] {path}:{k + 1} {kind}", flush=True)
                continue
            rc = run(ctest, log, 4 * 3600, test_env)
            failed = failing_tests(log) if rc != 0 else []
            if rc != 0 and not failed:
                failed = ["(ctest stopped)"]
        finally:
            with open(full, "wb") as f:
                f.write(original)
            # Newer than any object built from the fault, so the next build compiles it again.
            os.utime(full)
        if not git_clean(root, path):
            sys.exit(f"mutate: {path} is not restored; check it by hand")
        entry = {
            "folder": folder,
            "path": path,
            "line": k + 1,
            "kind": kind,
            "original": text.strip(),
            "mutated": mutated.strip(),
            "failed": failed,
        }
        results.append(entry)
        state = f"killed by {len(failed)}" if failed else "survived"
        print(f"[{len(results)}/{args.count}] {path}:{k + 1} {kind}: {state}", flush=True)

    run(["cmake", "--build", build], log, 3600)

    summary = []
    if args.tests:
        summary.append(f"tests matching {args.tests} only")
    summary.append(f"seed {args.seed}, {len(results)} faults after {passed_over} skipped, "
                   f"{skipped} that did not compile replaced, {time.time() - started:.0f} s")
    summary.append(f"{'folder':<20} {'killed':>6} {'survived':>8}")
    for folder in args.folders:
        mine = [r for r in results if r["folder"] == folder]
        killed = sum(1 for r in mine if r["failed"])
        summary.append(f"{folder:<20} {killed:>6} {len(mine) - killed:>8}")
    total_killed = sum(1 for r in results if r["failed"])
    summary.append(f"{'all':<20} {total_killed:>6} {len(results) - total_killed:>8}")
    summary.append("")
    summary.append("survivors:")
    for r in results:
        if not r["failed"]:
            summary.append(f"  {r['path']}:{r['line']} {r['kind']}: {r['original']}  ->  {r['mutated']}")
    text = "\n".join(summary)
    print(text)
    with open(os.path.join(report_dir, f"seed-{args.seed}.txt"), "w") as f:
        f.write(text + "\n")
    with open(os.path.join(report_dir, f"seed-{args.seed}.json"), "w") as f:
        json.dump(results, f, indent=1)


if __name__ == "__main__":
    main()
