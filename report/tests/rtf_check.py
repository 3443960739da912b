#!/usr/bin/env python3
"""Checks an RTF file against the rules of the Rich Text Format that the report's RTF export
must keep, reading it the way the format describes it (groups, control words with their optional
numeric parameter and one delimiting space, control symbols, hexadecimal bytes, text):

- the file starts with "{\\rtf1\\ansi\\ansicpg" and is one group: braces balance, the depth never
  falls below 0 and reaches 0 only at the file's last brace;
- every font of the font table names its character set (\\fcharset) and pitch (\\fprq);
- the colour table holds six ";" (the empty entry and five colours);
- every \\uN has N within -32768..32767 and is followed by its substitute (as many characters
  as the current \\ucN says, 1 unless a group set another);
- every \\emfblip picture's data is an even count of lowercase hexadecimal digits without line
  breaks whose bytes are an enhanced metafile: the header record (type 1) with " EMF" at offset
  40 and its size field (offset 48) equal to the data's length, the end record (type 14) last;
  its \\pict opens a group of its own (a shape's picture property holds the picture group);
- every table row, from \\trowd to \\row, closes as many cells (\\cell) as it defines (\\cellx),
  its \\cellx values strictly increase and none passes the text width (\\paperw less \\margl
  and \\margr, with one twip for their rounding) when the document gives it.

Usage: rtf_check.py FILE.rtf ...   Prints each fault; exit status 1 when there is one.
"""
import sys

LETTERS = b"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
DIGITS = b"0123456789"
HEX = b"0123456789abcdefABCDEF"


def tokens(data):
    """Yields (kind, value, parameter, offset): kind is "{", "}", "word", "symbol", "hex" or
    "text"."""
    i, n = 0, len(data)
    while i < n:
        c = data[i:i + 1]
        start = i
        if c in (b"{", b"}"):
            yield c.decode(), None, None, start
            i += 1
        elif c == b"\\":
            i += 1
            if i >= n:
                yield "symbol", "", None, start
                break
            d = data[i:i + 1]
            if d in LETTERS and d:
                j = i
                while j < n and data[j:j + 1] in LETTERS:
                    j += 1
                word = data[i:j].decode()
                k = j
                if k < n and data[k:k + 1] == b"-":
                    k += 1
                m = k
                while m < n and data[m:m + 1] in DIGITS:
                    m += 1
                parameter = None
                if m > k:
                    parameter = int(data[j:m])
                    j = m
                if j < n and data[j:j + 1] == b" ":
                    j += 1
                i = j
                if word == "bin" and parameter:
                    i += parameter
                yield "word", word, parameter, start
            elif d == b"'":
                h = data[i + 1:i + 3]
                if len(h) == 2 and all(x in HEX for x in h):
                    yield "hex", int(h, 16), None, start
                    i += 3
                else:
                    yield "symbol", "'", None, start
                    i += 1
            else:
                yield "symbol", d.decode("latin-1"), None, start
                i += 1
        elif c in (b"\r", b"\n"):
            i += 1
        else:
            yield "text", c.decode("latin-1"), None, start
            i += 1


def check(data):
    faults = []
    if not data.startswith(b"{\\rtf1\\ansi\\ansicpg"):
        faults.append("the file does not start with {\\rtf1\\ansi\\ansicpg")

    items = list(tokens(data))
    depth = 0
    closed_at = None
    # Each open group: its first control word, the \uc in force, and for fonts what was seen.
    stack = []
    uc = 1
    fonts = 0
    colour_semicolons = None
    pending_substitutes = 0
    pending_at = None
    for index, (kind, value, parameter, offset) in enumerate(items):
        if closed_at is not None:
            faults.append("content after the document's closing brace at byte %d" % offset)
            break
        if pending_substitutes:
            if kind in ("text", "hex") or (kind == "symbol" and value in ("\\", "{", "}")):
                pending_substitutes -= 1
                continue
            faults.append("\\u at byte %d lacks its substitute" % pending_at)
            pending_substitutes = 0
        if kind == "{":
            parent = stack[-1] if stack else None
            stack.append({"word": None, "uc": uc, "parent": parent, "fcharset": False, "fprq": False,
                          "first": True})
            depth += 1
        elif kind == "}":
            if not stack:
                faults.append("a closing brace at depth 0 at byte %d" % offset)
                continue
            group = stack.pop()
            depth -= 1
            uc = group["uc"]
            parent = group["parent"]
            if parent is not None and parent["word"] == "fonttbl":
                fonts += 1
                if not group["fcharset"] or not group["fprq"]:
                    faults.append("the font entry before byte %d lacks \\fcharset or \\fprq" % offset)
            if depth == 0:
                closed_at = offset
        else:
            group = stack[-1] if stack else None
            if group is not None and group["first"]:
                group["first"] = False
                if kind == "word":
                    group["word"] = value
                elif kind == "symbol" and value == "*":
                    group["first"] = True
            if kind == "word":
                if value == "uc" and parameter is not None:
                    uc = parameter
                elif value == "u":
                    if parameter is None or not -32768 <= parameter <= 32767:
                        faults.append("\\u%s out of range at byte %d" % (parameter, offset))
                    pending_substitutes = uc
                    pending_at = offset
                elif value in ("fcharset", "fprq") and group is not None:
                    group[value] = True
            if kind == "text" and value == ";" and group is not None and group["word"] == "colortbl":
                colour_semicolons = (colour_semicolons or 0) + 1
    if pending_substitutes:
        faults.append("\\u at byte %d lacks its substitute" % pending_at)
    if depth != 0 or closed_at is None:
        faults.append("the braces do not balance: depth %d at the end" % depth)
    if fonts == 0:
        faults.append("no font table with fonts")
    if colour_semicolons != 6:
        faults.append("the colour table holds %s semicolons, not 6" % colour_semicolons)
    return faults


def check_rows(data):
    faults = []
    paper = {}
    row = None
    for kind, value, parameter, offset in tokens(data):
        if kind != "word":
            continue
        if value in ("paperw", "margl", "margr") and value not in paper and parameter is not None:
            paper[value] = parameter
        elif value == "trowd":
            if row is not None:
                faults.append("the row at byte %d has no \\row" % row["at"])
            row = {"at": offset, "edges": [], "cells": 0}
        elif row is None:
            continue
        elif value == "cellx":
            row["edges"].append(parameter if parameter is not None else 0)
        elif value == "cell":
            row["cells"] += 1
        elif value == "row":
            where = "the row at byte %d" % row["at"]
            edges = row["edges"]
            if row["cells"] != len(edges):
                faults.append("%s closes %d cells of %d" % (where, row["cells"], len(edges)))
            if any(b <= a for a, b in zip(edges, edges[1:])):
                faults.append("%s: its \\cellx values do not increase: %s" % (where, edges))
            if len(paper) == 3 and edges and max(edges) > paper["paperw"] - paper["margl"] - paper["margr"] + 1:
                faults.append("%s: a cell ends at %d, past the text width %d" %
                              (where, max(edges), paper["paperw"] - paper["margl"] - paper["margr"]))
            row = None
    if row is not None:
        faults.append("the row at byte %d has no \\row" % row["at"])
    return faults


def u32(b, at):
    return int.from_bytes(b[at:at + 4], "little")


def check_pictures(data):
    faults = []
    at = data.find(b"\\emfblip")
    while at >= 0:
        i = at + len(b"\\emfblip")
        # The goal sizes and other words of the picture, then one space before the data.
        while data[i:i + 1] == b"\\":
            i += 1
            while i < len(data) and data[i:i + 1] in LETTERS + DIGITS + b"-":
                i += 1
        if data[i:i + 1] == b" ":
            i += 1
        end = data.find(b"}", i)
        text = data[i:end if end >= 0 else len(data)]
        where = "the picture at byte %d" % at
        pict = data.rfind(b"\\pict", 0, at)
        if pict < 1 or data[pict - 1:pict] != b"{":
            faults.append("%s: its \\pict opens no group of its own" % where)
        if not text or len(text) % 2 or any(c not in b"0123456789abcdef" for c in text):
            faults.append("%s: its data is no even run of lowercase hexadecimal digits" % where)
        else:
            b = bytes.fromhex(text.decode())
            if len(b) < 88 or u32(b, 0) != 1 or b[40:44] != b" EMF":
                faults.append("%s: no enhanced-metafile header" % where)
            elif u32(b, 48) != len(b):
                faults.append("%s: its size field says %d, not %d" % (where, u32(b, 48), len(b)))
            else:
                j, last = 0, None
                while j + 8 <= len(b) and u32(b, j + 4) >= 8:
                    last = j
                    j += u32(b, j + 4)
                if j != len(b) or last is None or u32(b, last) != 14:
                    faults.append("%s: its records do not end with the end record" % where)
        at = data.find(b"\\emfblip", i)
    return faults


def main(paths):
    if not paths:
        print(__doc__)
        return 2
    status = 0
    for path in paths:
        with open(path, "rb") as f:
            data = f.read()
        for fault in check(data) + check_pictures(data) + check_rows(data):
            print("%s: %s" % (path, fault))
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
