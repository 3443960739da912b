#!/usr/bin/python3
"""Drawings as other programs write them, for the DXF reader's tests.

Run with python3-ezdxf from this folder: ./make_fixtures.py. The tests read the .dxf files
committed beside it and do not need ezdxf.
"""
import ezdxf


def pairs(text):
    lines = text.split("\n")
    return [(lines[i].strip(), lines[i + 1]) for i in range(0, len(lines) - 1, 2)]


def dxf(tags, width=3, newline="\n"):
    """The text of the tags: each group code right-aligned in width columns, then its value."""
    return "".join(f"{code:>{width}}{newline}{value}{newline}" for code, value in tags)


def records(tags):
    """Splits tags into lists that each begin with a group 0."""
    out = []
    for tag in tags:
        if tag[0] == "0":
            out.append([])
        out[-1].append(tag)
    return out


# The dates, ids and stamps of the committed fixtures, so that they are made again unchanged.
FIXED_HEADER = {
    "$TDCREATE": "2461393.4734953702",
    "$TDUPDATE": "2461393.4734953702",
    "$FINGERPRINTGUID": "{CBC79602-7630-4C17-9D27-3053C50175BD}",
    "$VERSIONGUID": "{DA726999-9896-42B3-B422-88A7F3B352F5}",
}
FIXED_STAMPS = ["0.18.1 @ 2026-12-18T11:21:50.226453+00:00", "0.18.1 @ 2026-12-18T11:21:50.227384+00:00"]


def fixed(tags):
    out = []
    stamps = iter(FIXED_STAMPS)
    for i, tag in enumerate(tags):
        if i and tags[i - 1][0] == "9" and tags[i - 1][1] in FIXED_HEADER:
            tag = (tag[0], FIXED_HEADER[tags[i - 1][1]])
        elif tag[0] == "1" and " @ " in tag[1]:
            tag = (tag[0], next(stamps))
        out.append(tag)
    return out


def drawing():
    doc = ezdxf.new("R2000")
    msp = doc.modelspace()
    msp.add_line((0, 0), (3, 4), dxfattribs={"layer": "0"})
    msp.add_circle((2, 2), 0.5)
    msp.add_lwpolyline([(0, 0), (1, 0), (1, 1)], close=True)
    msp.add_text("Poz 1", dxfattribs={"height": 0.25, "insert": (5, 5)})
    return fixed(pairs(write(doc)))


def foreign_kinds():
    """Kinds the host has no class for (a block reference, an ellipse, a point, a spline), a block
    of the drawing's own and a second layer, without $HANDSEED."""
    doc = ezdxf.new("R2000")
    doc.layers.add("Armatura", color=1)
    block = doc.blocks.new("Oznaka")
    block.add_circle((0, 0), 0.2)
    msp = doc.modelspace()
    msp.add_blockref("Oznaka", (4, 4))
    msp.add_ellipse((0, 0), major_axis=(2, 0), ratio=0.5)
    msp.add_point((1, 1))
    msp.add_spline([(0, 0), (1, 2), (3, 1), (4, 4)])
    msp.add_line((0, 0), (3, 4), dxfattribs={"layer": "Armatura"})
    return without_handseed(fixed(pairs(write(doc))))


def tables_reordered(tags):
    """The tables in the reverse order of the usual one, the block records first."""
    first, last = section(tags, "TABLES")
    tables = []
    for r in records(tags[first:last]):
        if r[0] == ("0", "TABLE"):
            tables.append([])
        tables[-1] += r
    tables.reverse()
    return tags[:first] + [t for table in tables for t in table] + tags[last:]


def write(doc):
    import io

    stream = io.StringIO()
    doc.write(stream)
    return stream.getvalue()


def without_handseed(tags):
    out = []
    skip = 0
    for i, tag in enumerate(tags):
        if skip:
            skip -= 1
            continue
        if tag == ("9", "$HANDSEED"):
            skip = 1
            continue
        out.append(tag)
    return out


def section(tags, name):
    """The index range of the records inside a section."""
    for i in range(len(tags) - 1):
        if tags[i] == ("0", "SECTION") and tags[i + 1] == ("2", name):
            end = tags.index(("0", "ENDSEC"), i)
            return i + 2, end
    raise KeyError(name)


def entities_reversed(tags):
    """The entities in the reverse order of their handles."""
    first, last = section(tags, "ENTITIES")
    body = records(tags[first:last])
    body.reverse()
    return tags[:first] + [t for r in body for t in r] + tags[last:]


def minimal(tags):
    """Only $ACADVER in the header, no classes, only the layer and block-record tables, and
    the named-object dictionary alone among the objects."""
    first, last = section(tags, "HEADER")
    i = tags.index(("9", "$ACADVER"), first)
    tags = tags[:first] + tags[i : i + 2] + tags[last:]
    first, last = section(tags, "CLASSES")
    tags = tags[: first - 2] + tags[last + 1 :]
    first, last = section(tags, "TABLES")
    kept = []
    keep = False
    for r in records(tags[first:last]):
        if r[0] == ("0", "TABLE"):
            keep = r[1] in (("2", "LAYER"), ("2", "BLOCK_RECORD"))
        if keep:
            kept.append(r)
    # Layers and blocks without the linetypes, plot styles and layouts they point to.
    body = []
    for r in kept:
        body += [t for t in r if t[0] not in ("6", "340", "390", "347", "348")]
    tags = tags[:first] + body + tags[last:]
    first, last = section(tags, "OBJECTS")
    root = records(tags[first:last])[0]
    root = [t for t in root if t[0] not in ("3", "350")]
    tags = tags[:first] + root + tags[last:]
    return tags


def renamed(tags, name, to):
    """A section whose name is damaged."""
    return [("2", to) if tag == ("2", name) and tags[i - 1] == ("0", "SECTION") else tag for i, tag in enumerate(tags)]


def extra_sections(tags):
    """The drawing with two standard sections the host does not use, as a CAD program writes
    them: data-store records (one text in Latin-1, not UTF-8) before EOF, then a preview image."""
    data = [
        ("0", "SECTION"),
        ("2", "ACDSDATA"),
        ("70", "2"),
        ("71", "2"),
        ("0", "ACDSSCHEMA"),
        ("90", "0"),
        ("1", "AcDb3DSolid_ASM_Data"),
        ("2", "AcDbDs::ID"),
        ("280", "10"),
        ("91", "8"),
        ("0", "ACDSRECORD"),
        ("90", "0"),
        ("2", "AcDbDs::ID"),
        ("280", "10"),
        ("320", "1F"),
        ("2", "Oznaka"),
        ("1", b"Pre\xe8nik \xf8 12".decode("latin-1")),
        ("0", "ENDSEC"),
        ("0", "SECTION"),
        ("2", "THUMBNAILIMAGE"),
        ("90", "6"),
        ("310", "424D36000000"),
        ("0", "ENDSEC"),
    ]
    return tags[:-1] + data + tags[-1:]


def main():
    tags = drawing()
    fixtures = {
        "r2000.dxf": tags,
        "no-handseed.dxf": without_handseed(tags),
        "handles-reversed.dxf": entities_reversed(without_handseed(tags)),
        "minimal.dxf": minimal(tags),
        "entities-renamed.dxf": renamed(tags, "ENTITIES", "ENTITIEs"),
        "blocks-renamed.dxf": renamed(tags, "BLOCKS", "BLOCKs"),
        "extra-sections.dxf": extra_sections(tags),
    }
    for name, body in fixtures.items():
        with open(name, "wb") as f:
            f.write(dxf(body).encode("latin-1" if name == "extra-sections.dxf" else "utf-8"))
    # As other programs write them: lines ending in CR LF, group codes not aligned.
    formatted = {
        "crlf.dxf": (without_handseed(tags), 3, "\r\n"),
        "codes-unaligned.dxf": (without_handseed(tags), 0, "\n"),
    }
    for name, (body, width, newline) in formatted.items():
        with open(name, "wb") as f:
            f.write(dxf(body, width, newline).encode("utf-8"))
    for name, body in {"foreign-kinds.dxf": foreign_kinds(), "tables-reordered.dxf": tables_reordered(without_handseed(tags))}.items():
        with open(name, "wb") as f:
            f.write(dxf(body).encode("utf-8"))


if __name__ == "__main__":
    main()
