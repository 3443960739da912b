#include "host/AcDbText.h"
#include "host/TextCodes.h"
#include "host/AcDbArc.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "host/ge/AcGeMatrix3d.h"

#include <cmath>
#include <numbers>

Acad::ErrorStatus host::TextPlacement::setRotation(double turn)
{
    if (!std::isfinite(turn)) return Acad::eInvalidInput;
    rotation = turn;
    return Acad::eOk;
}

AcDbObjectId host::TextPlacement::styleId(AcDbDatabase* database) const
{
    AcDbObjectId id;
    AcDbTextStyleTable* styles = nullptr;
    if (database && database->getTextStyleTable(styles, AcDb::kForRead) == Acad::eOk)
    {
        styles->getAt(style.c_str(), id);
        styles->close();
    }
    return id;
}

Acad::ErrorStatus host::TextPlacement::setStyle(AcDbObjectId id)
{
    auto* record = dynamic_cast<AcDbTextStyleTableRecord*>(id.object());
    std::wstring name = record ? record->name() : L"";
    if (name.empty()) return Acad::eInvalidInput;
    style = name;
    return Acad::eOk;
}

Acad::ErrorStatus host::TextPlacement::transformBy(const AcGeMatrix3d& xform, AcGeVector3d& normal)
{
    double s = 0.0;
    if (!AcDbArc::uniformScale(xform, s) || xform.det() < 0.0) return Acad::eInvalidInput;
    AcGeVector3d along = direction(normal), n = normal;
    along.transformBy(xform);
    n.transformBy(xform);
    if (!(n.length() > 0.0)) return Acad::eInvalidInput;
    const double before = rotation;
    normal = n.normal();
    setDirection(along, normal);
    // The turn added to the rotation it had, as a turn about Z always was.
    rotation = before + std::remainder(rotation - before, 2 * std::numbers::pi);
    point.transformBy(xform);
    height *= xform.scale();
    return Acad::eOk;
}

AcGeVector3d host::NormalAsRead(const AcGeVector3d& read)
{
    return std::fabs(read.length() - 1.0) <= 1e-12 ? read : read.normal();
}

AcGeVector3d host::TextPlacement::direction(const AcGeVector3d& normal) const
{
    const AcGeVector3d x = AcDbArc::ocsXAxis(normal), y = normal.normal().crossProduct(x);
    return x * std::cos(rotation) + y * std::sin(rotation);
}

Acad::ErrorStatus host::TextPlacement::setDirection(const AcGeVector3d& d, const AcGeVector3d& normal)
{
    const AcGeVector3d n = normal.normal(), x = AcDbArc::ocsXAxis(n), y = n.crossProduct(x);
    const double u = d.dotProduct(x), v = d.dotProduct(y);
    if (!std::isfinite(u) || !std::isfinite(v) || std::hypot(u, v) <= 1e-12 * d.length())
        return Acad::eInvalidInput;
    rotation = std::atan2(v, u);
    return Acad::eOk;
}

void host::TextPlacement::dwgOut(AcDbDwgFiler* filer) const
{
    for (double v : {point.x, point.y, point.z, height, rotation})
        filer->writeDouble(v);
}

void host::TextPlacement::dwgIn(AcDbDwgFiler* filer)
{
    for (double* v : {&point.x, &point.y, &point.z, &height, &rotation})
        filer->readDouble(v);
}

AcDbText::AcDbText(const AcGePoint3d& position, const wchar_t* text, AcDbObjectId style, double height,
                   double rotation)
    : m_place{position, height > 0.0 ? height : 0.0, rotation}, m_text(text ? text : L"")
{
    if (!style.isNull()) setTextStyle(style);
}

Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& position)
{
    m_place.point = position;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setTextString(const wchar_t* text)
{
    m_text = text ? text : L"";
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setHeight(double height)
{
    if (!(height >= 0.0) || !std::isfinite(height)) return Acad::eInvalidInput;
    m_place.height = height;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setHorizontalMode(AcDb::TextHorzMode mode)
{
    if (mode < AcDb::kTextLeft || mode > AcDb::kTextFit) return Acad::eInvalidInput;
    m_horizontal = mode;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setVerticalMode(AcDb::TextVertMode mode)
{
    if (mode < AcDb::kTextBase || mode > AcDb::kTextTop) return Acad::eInvalidInput;
    m_vertical = mode;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setAlignmentPoint(const AcGePoint3d& point)
{
    m_alignment = point;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setNormal(const AcGeVector3d& normal)
{
    if (!(normal.length() > 0.0)) return Acad::eInvalidInput;
    m_normal = normal.normal();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::transformBy(const AcGeMatrix3d& xform)
{
    if (Acad::ErrorStatus es = m_place.transformBy(xform, m_normal)) return es;
    m_alignment.transformBy(xform);
    return Acad::eOk;
}

ACRX_DEFINE_MEMBERS(AcDbText)

Acad::ErrorStatus AcDbText::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    m_place.dwgOut(filer);
    filer->writeString(m_text.c_str());
    filer->writeString(m_place.style.c_str());
    filer->writeInt16((Adesk::Int16)m_horizontal);
    filer->writeInt16((Adesk::Int16)m_vertical);
    for (double v : {m_alignment.x, m_alignment.y, m_alignment.z, m_normal.x, m_normal.y, m_normal.z})
        filer->writeDouble(v);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer)) return es;
    m_place.dwgIn(filer);
    readText(filer, m_text);
    readText(filer, m_place.style);
    Adesk::Int16 horizontal = 0, vertical = 0;
    filer->readInt16(&horizontal);
    filer->readInt16(&vertical);
    for (double* v : {&m_alignment.x, &m_alignment.y, &m_alignment.z, &m_normal.x, &m_normal.y, &m_normal.z})
        filer->readDouble(v);
    m_horizontal = (AcDb::TextHorzMode)horizontal;
    m_vertical = (AcDb::TextVertMode)vertical;
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbEntity::dxfOutFields(filer);
    filer->writeString(100, L"AcDbText");
    double p[3] = {m_place.point.x, m_place.point.y, m_place.point.z};
    filer->writePoint3d(10, p);
    filer->writeDouble(40, m_place.height);
    filer->writeString(1, m_text.c_str());
    filer->writeDouble(50, AcDbDxfFiler::degreesOf(m_place.rotation));
    filer->writeString(7, m_place.style.c_str());
    if (m_horizontal != AcDb::kTextLeft) filer->writeInt16(72, (Adesk::Int16)m_horizontal);
    if (!isDefaultAlignment())
    {
        double a[3] = {m_alignment.x, m_alignment.y, m_alignment.z};
        filer->writePoint3d(11, a);
    }
    if (m_normal.x != 0.0 || m_normal.y != 0.0 || m_normal.z != 1.0)
    {
        double n[3] = {m_normal.x, m_normal.y, m_normal.z};
        filer->writePoint3d(210, n);
    }
    filer->writeString(100, L"AcDbText");
    if (m_vertical != AcDb::kTextBase) filer->writeInt16(73, (Adesk::Int16)m_vertical);
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer)) return es;
    if (!filer->atSubclassData(L"AcDbText")) return filer->setFilerStatus(Acad::eInvalidDxfCode);
    resbuf rb;
    for (bool second = false; !filer->atEOF();)
    {
        if (!second && filer->atSubclassData(L"AcDbText"))
        {
            second = true;
            continue;
        }
        if (Acad::ErrorStatus es = filer->readResBuf(&rb)) return es;
        const double* v = rb.resval.rpoint;
        if (second)
        {
            // Only the vertical mode follows the second marker.
            if (rb.restype != 73 || rb.resval.rint < AcDb::kTextBase || rb.resval.rint > AcDb::kTextTop)
                return filer->setFilerStatus(Acad::eInvalidDxfCode);
            m_vertical = (AcDb::TextVertMode)rb.resval.rint;
        }
        else if (rb.restype == 72 && rb.resval.rint >= AcDb::kTextLeft && rb.resval.rint <= AcDb::kTextFit)
            m_horizontal = (AcDb::TextHorzMode)rb.resval.rint;
        else if (rb.restype == 11 && std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]))
            m_alignment = AcGePoint3d(v[0], v[1], v[2]);
        else if (rb.restype == 210 && std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]) &&
                 AcGeVector3d(v[0], v[1], v[2]).length() > 0.0)
            m_normal = host::NormalAsRead(AcGeVector3d(v[0], v[1], v[2]));
        else if (rb.restype == 10)
            m_place.point = AcGePoint3d(v[0], v[1], v[2]);
        else if (rb.restype == 40 && rb.resval.rreal >= 0.0 && std::isfinite(rb.resval.rreal))
            m_place.height = rb.resval.rreal;
        else if (rb.restype == 1)
            m_text = rb.resval.rstring;
        else if (rb.restype == 50 && std::isfinite(rb.resval.rreal))
            m_place.rotation = AcDbDxfFiler::radiansOf(rb.resval.rreal);
        else if (rb.restype == 7 && *rb.resval.rstring)
            m_place.style = rb.resval.rstring;
        else
            return filer->setFilerStatus(Acad::eInvalidDxfCode);
    }
    return filer->filerStatus();
}

Adesk::Boolean AcDbText::subWorldDraw(AcGiWorldDraw* wd)
{
    const AcGeVector3d along = m_place.direction(m_normal);
    AcGePoint3d at = m_place.point;
    if (!isDefaultAlignment())
    {
        // As wide as the text is shown; no descent below the baseline.
        const double width = host::ShownTextWidth(database(), m_text, m_place.height);
        double across = 0.0, up = 0.0;
        if (m_horizontal == AcDb::kTextCenter || m_horizontal == AcDb::kTextMid) across = -width / 2;
        if (m_horizontal == AcDb::kTextRight) across = -width;
        if (m_vertical == AcDb::kTextVertMid || m_horizontal == AcDb::kTextMid) up = -m_place.height / 2;
        if (m_vertical == AcDb::kTextTop) up = -m_place.height;
        const AcGeVector3d side = m_normal.crossProduct(along);
        at = m_alignment + along * across + side * up;
    }
    wd->geometry().text(at, m_normal, along, m_place.height, 1.0, 0.0, m_text.c_str());
    return true;
}
