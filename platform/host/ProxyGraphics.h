// The proxy-entity graphics of the DXF format (groups 92 and 310 of an entity): what an entity
// draws through its world drawing, as a byte stream of records that any reader of the format
// can draw without the entity's class.
#pragma once

#include "host/AcGiWorldDraw.h"
#include "host/DxfFiler.h"

#include <string>
#include <vector>

namespace host
{
// The layer and line type records of a drawing in the order of their tables: the graphics name
// them by place.
struct SProxyTables
{
    std::vector<AcDbObjectId> layers;
    std::vector<AcDbObjectId> linetypes;
};

// The tables of the drawing (empty for none).
SProxyTables ProxyTablesOf(AcDbDatabase* database);

// The record kinds of the format.
enum EProxyRecord
{
    kProxyExtents = 1,
    kProxyCircle = 2,
    kProxyCircle3P = 3,
    kProxyCircularArc = 4,
    kProxyCircularArc3P = 5,
    kProxyPolyline = 6,
    kProxyPolygon = 7,
    kProxyText = 10,
    kProxyText2 = 11,
    kProxyColor = 14,
    kProxyLayer = 16,
    kProxyLinetype = 18,
    kProxyMarker = 19,
    kProxyFill = 20,
    kProxyPolylineWithNormal = 32,
    kProxyLwPolyline = 33,
    kProxyUnicodeText = 36,
    kProxyUnicodeText2 = 38,
};

// The graphics of the primitives: the extents first, then each primitive after the trait
// records (colour, layer, line type, selection marker, fill) that change before it. Empty for
// no primitives.
std::vector<BYTE> WriteProxyGraphics(const std::vector<AcGiWorldGeometry::Primitive>& primitives,
                                     const SProxyTables& tables);
// The same bytes into the first bytes of the buffer, which is grown as needed and never shrunk
// (for one buffer used again); their number is returned.
size_t WriteProxyGraphics(const std::vector<AcGiWorldGeometry::Primitive>& primitives,
                          const SProxyTables& tables, std::vector<BYTE>& buffer);

// The primitives of the graphics, with the traits in force. Records of kinds that draw nothing
// here (meshes, shells, clips, transforms, ...) are passed over. False with a reason for
// malformed or truncated data, the primitives unchanged.
bool ReadProxyGraphics(const std::vector<BYTE>& data, const SProxyTables& tables,
                       std::vector<AcGiWorldGeometry::Primitive>& primitives, std::wstring& why);

// The kinds of the records, in order (for a look at what was written); false for malformed data.
bool ProxyRecordKinds(const std::vector<BYTE>& data, std::vector<int>& kinds);

// The groups of the graphics: 92 with the byte count, then 310 with at most 127 bytes each.
void WriteProxyGraphicsGroups(const std::vector<BYTE>& data, AcDbDxfFiler& filer);
void WriteProxyGraphicsGroups(const BYTE* data, size_t size, AcDbDxfFiler& filer);
// The bytes of the 310 groups in the common part (subclass AcDbEntity) of a record's groups;
// empty when they are malformed.
std::vector<BYTE> ProxyGraphicsBytes(const AcDbDxfFiler::CKeptGroups& groups);

// The world box of the primitives; false when they have no point.
bool PrimitiveExtents(const std::vector<AcGiWorldGeometry::Primitive>& primitives, AcGePoint3d& min,
                      AcGePoint3d& max);
} // namespace host
