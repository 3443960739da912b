#include "host/AcDbText.h"
#include "host/AcDbArc.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "host/ge/AcGeMatrix3d.h"

#include <cmath>

AcDbText::AcDbText(const AcGePoint3d& position, const wchar_t* text, AcDbObjectId style, double height,
                   double rotation)
    : m_position(position), m_text(text ? text : L""), m_height(height > 0.0 ? height : 0.0),
      m_rotation(rotation)
{
    if (!style.isNull()) setTextStyle(style);
}

Acad::ErrorStatus AcDbText::setPosition(const AcGePoint3d& position)
{
    m_position = position;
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
    m_height = height;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::setRotation(double rotation)
{
    if (!std::isfinite(rotation)) return Acad::eInvalidInput;
    m_rotation = rotation;
    return Acad::eOk;
}

std::wstring AcDbText::styleNameOf(AcDbObjectId style)
{
    auto* record = dynamic_cast<AcDbTextStyleTableRecord*>(style.object());
    return record ? record->name() : L"";
}

AcDbObjectId AcDbText::styleIdOf(AcDbDatabase* database, const std::wstring& name)
{
    AcDbObjectId id;
    AcDbTextStyleTable* styles = nullptr;
    if (database && database->getTextStyleTable(styles, AcDb::kForRead) == Acad::eOk)
    {
        styles->getAt(name.c_str(), id);
        styles->close();
    }
    return id;
}

bool AcDbText::turnAboutZ(const AcGeMatrix3d& xform, double& angle)
{
    double s = 0.0;
    if (!AcDbArc::uniformScale(xform, s) || xform.det() < 0.0) return false;
    AcGeVector3d z(0, 0, 1), x(1, 0, 0);
    z.transformBy(xform);
    x.transformBy(xform);
    if (std::fabs(z.x) > 1e-9 * s || std::fabs(z.y) > 1e-9 * s) return false;
    angle = std::atan2(x.y, x.x);
    return true;
}

AcDbObjectId AcDbText::textStyle() const
{
    return styleIdOf(database(), m_style);
}

Acad::ErrorStatus AcDbText::setTextStyle(AcDbObjectId style)
{
    std::wstring name = styleNameOf(style);
    if (name.empty()) return Acad::eInvalidInput;
    m_style = name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbText::transformBy(const AcGeMatrix3d& xform)
{
    double turn = 0.0;
    if (!turnAboutZ(xform, turn)) return Acad::eInvalidInput;
    m_position.transformBy(xform);
    m_height *= xform.scale();
    m_rotation += turn;
    return Acad::eOk;
}

ACRX_DEFINE_MEMBERS(AcDbText)

Acad::ErrorStatus AcDbText::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    for (double v : {m_position.x, m_position.y, m_position.z, m_height, m_rotation})
        filer->writeDouble(v);
    filer->writeString(m_text.c_str());
    return filer->writeString(m_style.c_str());
}

Acad::ErrorStatus AcDbText::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer)) return es;
    for (double* v : {&m_position.x, &m_position.y, &m_position.z, &m_height, &m_rotation})
        filer->readDouble(v);
    readText(filer, m_text);
    return readText(filer, m_style);
}

Acad::ErrorStatus AcDbText::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbEntity::dxfOutFields(filer);
    filer->writeString(100, L"AcDbText");
    double p[3] = {m_position.x, m_position.y, m_position.z};
    filer->writePoint3d(10, p);
    filer->writeDouble(40, m_height);
    filer->writeString(1, m_text.c_str());
    filer->writeDouble(50, AcDbDxfFiler::degreesOf(m_rotation));
    filer->writeString(7, m_style.c_str());
    return filer->writeString(100, L"AcDbText");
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
        if (second) return filer->setFilerStatus(Acad::eInvalidDxfCode);
        if (Acad::ErrorStatus es = filer->readResBuf(&rb)) return es;
        const double* v = rb.resval.rpoint;
        if (rb.restype == 10)
            m_position = AcGePoint3d(v[0], v[1], v[2]);
        else if (rb.restype == 40 && rb.resval.rreal >= 0.0 && std::isfinite(rb.resval.rreal))
            m_height = rb.resval.rreal;
        else if (rb.restype == 1)
            m_text = rb.resval.rstring;
        else if (rb.restype == 50 && std::isfinite(rb.resval.rreal))
            m_rotation = AcDbDxfFiler::radiansOf(rb.resval.rreal);
        else if (rb.restype == 7 && *rb.resval.rstring)
            m_style = rb.resval.rstring;
        else
            return filer->setFilerStatus(Acad::eInvalidDxfCode);
    }
    return filer->filerStatus();
}

Adesk::Boolean AcDbText::subWorldDraw(AcGiWorldDraw* wd)
{
    wd->geometry().text(m_position, AcGeVector3d(0, 0, 1),
                        AcGeVector3d(std::cos(m_rotation), std::sin(m_rotation), 0), m_height, 1.0, 0.0,
                        m_text.c_str());
    return true;
}
