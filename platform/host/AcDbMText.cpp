#include "host/AcDbMText.h"
#include "host/TextCodes.h"
#include "host/AcGiWorldDraw.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

#include <cmath>

namespace
{
// The drawing format's longest group text: longer contents go in groups 3 before the last 1.
const size_t kChunk = 250;
} // namespace

Acad::ErrorStatus AcDbMText::setLocation(const AcGePoint3d& location)
{
    m_place.point = location;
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
    m_place.height = height;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setAttachment(AttachmentPoint attachment)
{
    if (attachment < kTopLeft || attachment > kBottomRight) return Acad::eInvalidInput;
    m_attachment = attachment;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbMText::setNormal(const AcGeVector3d& normal)
{
    if (!(normal.length() > 0.0) || !std::isfinite(normal.length())) return Acad::eInvalidInput;
    m_normal = normal.normal();
    return Acad::eOk;
}

ACRX_DEFINE_MEMBERS(AcDbMText)

Acad::ErrorStatus AcDbMText::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    m_place.dwgOut(filer);
    filer->writeInt16((Adesk::Int16)m_attachment);
    filer->writeString(m_contents.c_str());
    filer->writeString(m_place.style.c_str());
    for (double v : {m_normal.x, m_normal.y, m_normal.z})
        filer->writeDouble(v);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMText::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer)) return es;
    m_place.dwgIn(filer);
    Adesk::Int16 attachment = kTopLeft;
    filer->readInt16(&attachment);
    m_attachment = (AttachmentPoint)attachment;
    readText(filer, m_contents);
    readText(filer, m_place.style);
    for (double* v : {&m_normal.x, &m_normal.y, &m_normal.z})
        filer->readDouble(v);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbMText::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbEntity::dxfOutFields(filer);
    filer->writeString(100, L"AcDbMText");
    double p[3] = {m_place.point.x, m_place.point.y, m_place.point.z};
    filer->writePoint3d(10, p);
    filer->writeDouble(40, m_place.height);
    filer->writeInt16(71, (Adesk::Int16)m_attachment);
    size_t at = 0;
    for (; m_contents.size() - at > kChunk; at += kChunk)
        filer->writeString(3, m_contents.substr(at, kChunk).c_str());
    filer->writeString(1, m_contents.substr(at).c_str());
    filer->writeString(7, m_place.style.c_str());
    if (m_normal.x != 0.0 || m_normal.y != 0.0 || m_normal.z != 1.0)
    {
        double n[3] = {m_normal.x, m_normal.y, m_normal.z};
        filer->writePoint3d(210, n);
        const AcGeVector3d d = direction();
        double x[3] = {d.x, d.y, d.z};
        filer->writePoint3d(11, x);
    }
    return filer->writeDouble(50, AcDbDxfFiler::degreesOf(m_place.rotation));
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
            m_place.point = AcGePoint3d(v[0], v[1], v[2]);
        else if (rb.restype == 40 && rb.resval.rreal > 0.0 && std::isfinite(rb.resval.rreal))
            m_place.height = rb.resval.rreal;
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
            m_place.style = rb.resval.rstring;
        else if (rb.restype == 50 && std::isfinite(rb.resval.rreal))
            m_place.rotation = AcDbDxfFiler::radiansOf(rb.resval.rreal);
        else if (rb.restype == 210 && std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]) &&
                 AcGeVector3d(v[0], v[1], v[2]).length() > 0.0)
            m_normal = host::NormalAsRead(AcGeVector3d(v[0], v[1], v[2]));
        else if (rb.restype == 11 && std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]))
            continue; // the direction, which the rotation after it gives again
        else
            return filer->setFilerStatus(Acad::eInvalidDxfCode);
    }
    // Contents in groups 3 must end with their group 1.
    if (!contents.empty() && !last) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    m_contents = contents;
    return filer->filerStatus();
}

namespace
{
// The paragraphs of the contents without their format codes.
std::vector<std::wstring> PlainLines(const std::wstring& contents)
{
    std::vector<std::wstring> lines(1);
    for (size_t i = 0; i < contents.size(); ++i)
    {
        const wchar_t c = contents[i];
        if (c == L'{' || c == L'}') continue;
        if (c != L'\\' || i + 1 == contents.size())
        {
            lines.back() += c;
            continue;
        }
        const wchar_t code = contents[++i];
        if (code == L'P')
            lines.emplace_back();
        else if (code == L'\\' || code == L'{' || code == L'}')
            lines.back() += code;
        else if (std::wstring(L"fFcCHhTtQqWwAap").find(code) != std::wstring::npos)
        {
            // A code with a value up to its semicolon.
            while (i + 1 < contents.size() && contents[i + 1] != L';')
                ++i;
            ++i;
        }
    }
    return lines;
}
} // namespace

Adesk::Boolean AcDbMText::subWorldDraw(AcGiWorldDraw* wd)
{
    const std::vector<std::wstring> lines = PlainLines(m_contents);
    const AcGeVector3d x = direction(), y = m_normal.crossProduct(x);
    const double pitch = m_place.height * 5.0 / 3.0;
    const int row = (m_attachment - 1) / 3, column = (m_attachment - 1) % 3;
    // The top of the first line from the attachment point, rows counted down.
    const double block = m_place.height + pitch * (double)(lines.size() - 1);
    const double top = row == 0 ? 0.0 : (row == 1 ? block / 2 : block);
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const double width = host::ShownTextWidth(database(), lines[i], m_place.height);
        const double along = column == 0 ? 0.0 : (column == 1 ? -width / 2 : -width);
        const AcGePoint3d at = m_place.point + x * along + y * (top - m_place.height - pitch * (double)i);
        wd->geometry().text(at, m_normal, x, m_place.height, 1.0, 0.0, lines[i].c_str());
    }
    return true;
}
