"""Outside check of an XML export file: ids, legs, weights and pictures, each against the others.

usage: xml_check.py FILE WIDTH HEIGHT [MIN_PICTURES]
Prints "pil" when the pictures were opened (python3-pil), "nopil" otherwise.
"""
import sys, xml.etree.ElementTree as ET, io, re

try:
    from PIL import Image
except ImportError:
    Image = None
root = ET.parse(sys.argv[1]).getroot()
width, height = int(sys.argv[2]), int(sys.argv[3])
least = int(sys.argv[4]) if len(sys.argv) > 4 else 0
assert root.tag == "Orders", root.tag
assert [c.tag for c in root][:4] == ["descProjectName", "descCustomerName", "descProjectId", "descDrawingId"]
perMm = {}
pictures = 0
for element in root.findall("Elements"):
    ids = [i.findtext("idItem") for i in element.findall("Items")]
    assert all(len(i) <= 6 for i in ids), ids
    assert len(ids) == len(set(ids)), ids
    for item in element.findall("Items"):
        legs = [int(p.findtext("mmLength")) for p in item.findall("PolarGeometry")]
        th = int(item.findtext("mmLengthTh"))
        assert abs(sum(legs) - th) <= len(legs), (item.findtext("idItem"), legs, th)
        width_mm = int(item.findtext("mmNetWidth"))
        area = th * (width_mm if width_mm else 1)
        key = (item.findtext("typeItem"), item.findtext("typeFiOrNet"))
        if area:
            unit = float(item.findtext("kgWeightTh")) / area
            perMm.setdefault(key, []).append(unit)
        for image in item.findall("Images"):
            hexImage = image.find("hexImage")
            assert hexImage.get("fmt") == "jpeg"
            text = hexImage.text
            assert re.fullmatch("[0-9A-F]+", text) and text.startswith("FFD8") and text.endswith("FFD9")
            pictures += 1
            if Image:
                picture = Image.open(io.BytesIO(bytes.fromhex(text)))
                assert picture.format == "JPEG" and picture.size == (width, height), picture.size
for key, units in perMm.items():
    assert max(units) - min(units) <= 1e-6 * max(units), (key, units)
if ("B500B", "10") in perMm:
    assert abs(perMm[("B500B", "10")][0] * 1000 - 0.617) < 1e-9, perMm
assert pictures >= least, pictures
print("pil" if Image else "nopil")
