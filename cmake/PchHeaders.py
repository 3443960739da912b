#!/usr/bin/env python3
"""Prints the headers of a module's precompiled header, separated by ';'.

    PchHeaders.py <source root> <standard share> <platform share> <source>...

A header of the standard library is chosen when at least <standard share> (0..1) of the sources
include it, directly or through the headers of this tree; a header of the platform (classlib,
host, gfx, ui) when at least <platform share> do. The closure follows the tree's own headers,
never the system's.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
PLATFORM = ('classlib/', 'host/', 'gfx/', 'ui/')
root = sys.argv[1]
standard_share = float(sys.argv[2])
platform_share = float(sys.argv[3])
sources = sys.argv[4:]
closures = {}


def resolve(name, including):
    for base in (os.path.dirname(including), root, os.path.join(root, 'platform')):
        path = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(path):
            return path
    return None


def closure(path):
    """The chosen-kind headers that a file of the tree reaches."""
    if path in closures:
        return closures[path]
    closures[path] = set()  # a cycle ends here
    found = set()
    try:
        text = open(path, encoding='utf-8', errors='replace').read()
    except OSError:
        return found
    for kind, name in INCLUDE.findall(text):
        if kind == '<':
            if re.fullmatch(r'[a-z_]+', name):
                found.add('<%s>' % name)
            continue
        target = resolve(name, path)
        if not target:
            continue
        if name.startswith(PLATFORM) and target.startswith(os.path.join(root, 'platform') + os.sep):
            found.add('"%s"' % name)
        found |= closure(target)
    closures[path] = found
    return found


counts = {}
for source in sources:
    for header in closure(os.path.abspath(source)):
        counts[header] = counts.get(header, 0) + 1
def least(header):
    return max(1, (standard_share if header[0] == '<' else platform_share) * len(sources))


chosen = sorted(h for h, n in counts.items() if n >= least(h))
# The standard headers first, then the platform's.
chosen.sort(key=lambda h: h[0] != '<')
print(';'.join(chosen), end='')
