# Reads each drawing with ezdxf, renders its model space through the drawing add-on and prints,
# per drawing: the custom entities, those of them that carry proxy graphics, the handles of those
# whose graphics render nothing, the box of what was rendered and the box the drawing's own
# extents records and standard entities give.
import struct
import sys

import ezdxf
from ezdxf import bbox
from ezdxf.addons.drawing import Frontend, RenderContext
from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
from ezdxf.proxygraphic import ProxyGraphic

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt

if ezdxf.__version__ < "1":
    # ezdxf before 1.0 reads the lightweight polyline record without its leading byte count
    # and with the vertex id count of later versions: give it the record as it expects.
    _lwpolyline = ProxyGraphic.lwpolyline

    def _lwpolyline_compat(self, data):
        version = self.dxfversion
        self.dxfversion = "AC1018"
        try:
            return _lwpolyline(self, data[4:])
        finally:
            self.dxfversion = version

    ProxyGraphic.lwpolyline = _lwpolyline_compat

STANDARD = {"LINE", "ARC", "CIRCLE", "LWPOLYLINE", "TEXT", "MTEXT", "POINT", "INSERT", "DIMENSION"}


class Box:
    def __init__(self):
        self.min = None
        self.max = None

    def add(self, x, y):
        if self.min is None:
            self.min, self.max = [x, y], [x, y]
        else:
            self.min = [min(self.min[0], x), min(self.min[1], y)]
            self.max = [max(self.max[0], x), max(self.max[1], y)]

    def text(self):
        if self.min is None:
            return "none"
        return "%.6g,%.6g,%.6g,%.6g" % (self.min[0], self.min[1], self.max[0], self.max[1])


class Recording(MatplotlibBackend):
    def __init__(self, ax):
        super().__init__(ax)
        self.stack = []
        self.drawn = {}
        self.box = Box()

    def enter_entity(self, entity, properties):
        super().enter_entity(entity, properties)
        self.stack.append(entity)

    def exit_entity(self, entity):
        super().exit_entity(entity)
        self.stack.pop()

    def note(self, points):
        if self.stack:
            handle = self.stack[0].dxf.handle
            self.drawn[handle] = self.drawn.get(handle, 0) + 1
        for p in points:
            self.box.add(p[0], p[1])

    def draw_point(self, pos, properties):
        self.note([pos])
        super().draw_point(pos, properties)

    def draw_line(self, start, end, properties):
        self.note([start, end])
        super().draw_line(start, end, properties)

    def draw_path(self, path, properties):
        self.note(list(path.flattening(0.01)))
        super().draw_path(path, properties)

    def draw_filled_paths(self, paths, holes, properties):
        paths = list(paths)
        for path in paths:
            self.note(list(path.flattening(0.01)))
        super().draw_filled_paths(paths, holes, properties)

    def draw_filled_polygon(self, points, properties):
        points = list(points)
        self.note(points)
        super().draw_filled_polygon(points, properties)

    def draw_text(self, text, transform, properties, cap_height):
        width = self.get_text_line_width(text, cap_height, properties.font)
        corners = [(0, 0, 0), (width, 0, 0), (0, cap_height, 0), (width, cap_height, 0)]
        self.note(list(transform.transform_vertices(corners)))
        super().draw_text(text, transform, properties, cap_height)


for path in sys.argv[1:]:
    doc = ezdxf.readfile(path)
    msp = doc.modelspace()
    fig = plt.figure()
    ax = fig.add_axes([0, 0, 1, 1])
    backend = Recording(ax)
    Frontend(RenderContext(doc), backend).draw_layout(msp, finalize=True)
    plt.close(fig)
    custom, graphics, blank = 0, 0, []
    product = Box()
    for e in msp:
        if e.dxftype() in STANDARD:
            extents = bbox.extents([e])
            if extents.has_data:
                product.add(extents.extmin.x, extents.extmin.y)
                product.add(extents.extmax.x, extents.extmax.y)
            continue
        custom += 1
        data = e.proxy_graphic
        if not data:
            continue
        graphics += 1
        if backend.drawn.get(e.dxf.handle, 0) == 0:
            blank.append(e.dxf.handle)
        size, kind = struct.unpack_from("<2L", data, 8)
        if kind == 1:
            x0, y0, _, x1, y1, _ = struct.unpack_from("<6d", data, 16)
            product.add(x0, y0)
            product.add(x1, y1)
    print("%s custom=%d graphics=%d blank=%s rendered=%s product=%s"
          % (path.split("/")[-1], custom, graphics, ",".join(blank) or "none", backend.box.text(), product.text()))
