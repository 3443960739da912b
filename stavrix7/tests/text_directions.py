# Reads each drawing with ezdxf and prints every text of the product's proxy graphics that a
# reader of the sheet cannot read: one that faces away from the viewer, or one whose direction
# seen from above leaves the readable range (-90 + l270, 90 + l90] degrees, the tilt limits given
# as --limits L90 L270 (both 0 by default). One line per text: drawing, entity kind, text, angle.
import math
import sys

import ezdxf
from ezdxf.math import OCS, Vec3
from ezdxf.proxygraphic import ProxyGraphic

args = sys.argv[1:]
l90 = l270 = 0.0
if args[:1] == ["--limits"]:
    l90, l270 = float(args[1]), float(args[2])
    args = args[3:]

for name in args:
    doc = ezdxf.readfile(name)
    for entity in doc.modelspace():
        data = getattr(entity, "proxy_graphic", None)
        if not data:
            continue
        for v in ProxyGraphic(data, doc).virtual_entities():
            if v.dxftype() != "TEXT":
                continue
            extrusion = Vec3(v.dxf.extrusion)
            d = OCS(extrusion).to_wcs(Vec3.from_deg_angle(v.dxf.rotation))
            angle = math.degrees(math.atan2(d.y, d.x))
            if extrusion.z < 0 or not (-90 + l270 + 1e-6 < angle <= 90 + l90 + 1e-6):
                print(name.split("/")[-1], entity.dxftype(), repr(v.dxf.text), "%.1f" % angle,
                      "away" if extrusion.z < 0 else "")
