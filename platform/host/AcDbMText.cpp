#include "host/AcDbMText.h"
#include "host/AcDbText.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "host/ge/AcGeMatrix3d.h"

#include <cmath>

namespace
{
// The drawing format's longest group text: longer contents go in groups 3 before the last 1.
const size_t kChunk = 250;
} // namespace

Acad::ErrorStatus AcDbMText::setLocation(const AcGePoint3d& location)
{
    m_location = location;
    return Acad::eOk;
}

int AcDbMText::setContents(const wchar_t* contents)
{
    m_contents = contents ? contents : L"";
    return (int)m_contents.size();
}

Acad::ErrorStatus AcDbMText::setTextHeight(double height)
{
    if (!(height > 0.0) || !std::isfinite(height)) return Acad::eInvalidInput;
    m_height = height;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setRotation(double rotation)
{
    if (!std::isfinite(rotation)) return Acad::eInvalidInput;
    m_rotation = rotation;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setAttachment(AttachmentPoint attachment)
{
    if (attachment < kTopLeft || attachment > kBottomRight) return Acad::eInvalidInput;
    m_attachment = attachment;
    return Acad::eOk;
}

AcDbObjectId AcDbMText::textStyle() const
{
    return AcDbText::styleIdOf(database(), m_style);
}

Acad::ErrorStatus AcDbMText::setTextStyle(AcDbObjectId style)
{
    std::wstring name = AcDbText::styleNameOf(style);
    if (name.empty()) return Acad::eInvalidInput;
    m_style = name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::transformBy(const AcGeMatrix3d& xform)
{
    double turn = 0.0;
    if (!AcDbText::turnAboutZ(xform, turn)) return Acad::eInvalidInput;
    m_location.transformBy(xform);
    m_height *= xform.scale();
    m_rotation += turn;
    return Acad::eOk;
}

ACRX_DEFINE_MEMBERS(AcDbMText)

Acad::ErrorStatus AcDbMText::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    for (double v : {m_location.x, m_location.y, m_location.z, m_height, m_rotation})
        filer->writeDouble(v);
    filer->writeInt16((Adesk::Int16)m_attachment);
    filer->writeString(m_contents.c_str());
    return filer->writeString(m_style.c_str());
}

Acad::ErrorStatus AcDbMText::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer)) return es;
    for (double* v : {&m_location.x, &m_location.y, &m_location.z, &m_height, &m_rotation})
        filer->readDouble(v);
    Adesk::Int16 attachment = kTopLeft;
    filer->readInt16(&attachment);
    m_attachment = (AttachmentPoint)attachment;
    readText(filer, m_contents);
    return readText(filer, m_style);
}

Acad::ErrorStatus AcDbMText::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbEntity::dxfOutFields(filer);
    filer->writeString(100, L"AcDbMText");
    double p[3] = {m_location.x, m_location.y, m_location.z};
    filer->writePoint3d(10, p);
    filer->writeDouble(40, m_height);
    filer->writeInt16(71, (Adesk::Int16)m_attachment);
    size_t at = 0;
    for (; m_contents.size() - at > kChunk; at += kChunk)
        filer->writeString(3, m_contents.substr(at, kChunk).c_str());
    filer->writeString(1, m_contents.substr(at).c_str());
    filer->writeString(7, m_style.c_str());
    return filer->writeDouble(50, AcDbDxfFiler::degreesOf(m_rotation));
}

Acad::ErrorStatus AcDbMText::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer)) return es;
    if (!filer->atSubclassData(L"AcDbMText")) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    resbuf rb;
    std::wstring contents;
    bool last = false;
    while (!filer->atEOF())
    {
        if (Acad::ErrorStatus es = filer->readResBuf(&rb)) return es;
        const double* v = rb.resval.rpoint;
        if (rb.restype == 10)
            m_location = AcGePoint3d(v[0], v[1], v[2]);
        else if (rb.restype == 40 && rb.resval.rreal > 0.0 && std::isfinite(rb.resval.rreal))
            m_height = rb.resval.rreal;
        else if (rb.restype == 71 && rb.resval.rint >= kTopLeft && rb.resval.rint <= kBottomRight)
            m_attachment = (AttachmentPoint)rb.resval.rint;
        else if (rb.restype == 3 && !last)
            contents += rb.resval.rstring;
        else if (rb.restype == 1 && !last)
        {
            contents += rb.resval.rstring;
            last = true;
        }
        else if (rb.restype == 7 && *rb.resval.rstring)
            m_style = rb.resval.rstring;
        else if (rb.restype == 50 && std::isfinite(rb.resval.rreal))
            m_rotation = AcDbDxfFiler::radiansOf(rb.resval.rreal);
        else
            return filer->setFilerStatus(Acad::eInvalidDxfCode);
    }
    // Contents in groups 3 must end with their group 1.
    if (!contents.empty() && !last) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    m_contents = contents;
    return filer->filerStatus();
}
