#include "host/AcDbDimension.h"
#include "host/AcDbLine.h"
#include "host/AcDbMText.h"
#include "host/AcDbPolyline.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbDatabase.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "host/ResBuf.h"
#include "host/ge/AcGeMatrix3d.h"

#include <charconv>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <numbers>

namespace
{
// The DIMLFAC variable in a style override of the extended data.
const short kDimlfacCode = 144;
const short kDimscaleCode = 40;
// The flag of group 70 that every dimension with a block of its own carries.
const int kOwnBlockFlag = 32;

AcGeVector3d Unit(const AcGeVector3d& v, const AcGeVector3d& otherwise)
{
    const double l = v.length();
    return l > 1e-12 ? v / l : otherwise;
}

void WritePoint(AcDbDxfFiler* filer, short code, const AcGePoint3d& p)
{
    const double xyz[3] = {p.x, p.y, p.z};
    filer->writePoint3d(code, xyz);
}

AcGePoint3d PointOf(const resbuf& rb)
{
    return AcGePoint3d(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
}

void DwgPoint(AcDbDwgFiler* filer, const AcGePoint3d& p)
{
    for (double v : {p.x, p.y, p.z})
        filer->writeDouble(v);
}

void DwgPoint(AcDbDwgFiler* filer, AcGePoint3d& p)
{
    for (double* v : {&p.x, &p.y, &p.z})
        filer->readDouble(v);
}

// The angle of a direction in XY.
double AngleOf(const AcGeVector3d& v)
{
    return std::atan2(v.y, v.x);
}

// The record of a table of the drawing with the name; null when it has none.
template <class Table>
AcDbObjectId RecordNamed(AcDbDatabase* db, const std::wstring& name,
                         Acad::ErrorStatus (AcDbDatabase::*open)(Table*&, AcDb::OpenMode))
{
    AcDbObjectId id;
    Table* table = nullptr;
    if (!name.empty() && db && (db->*open)(table, AcDb::kForRead) == Acad::eOk)
    {
        table->getAt(name.c_str(), id);
        table->close();
    }
    return id;
}

std::unique_ptr<AcDbEntity> Arrow(const AcGePoint3d& tip, const AcGeVector3d& towards, double scale)
{
    const AcGeVector3d across(-towards.y, towards.x, 0);
    const AcGePoint3d base = tip + towards * (AcDbDimension::kArrowSize * scale);
    const double half = AcDbDimension::kArrowSize * scale / 6;
    auto arrow = std::make_unique<AcDbPolyline>();
    for (const AcGePoint3d& p : {tip, base + across * half, base - across * half})
        arrow->addVertexAt(arrow->numVerts(), AcGePoint2d(p.x, p.y));
    arrow->setClosed(true);
    arrow->setElevation(tip.z);
    return arrow;
}
} // namespace

ACRX_DEFINE_MEMBERS(AcDbDimension)
ACRX_DEFINE_MEMBERS(AcDbAlignedDimension)
ACRX_DEFINE_MEMBERS(AcDbRotatedDimension)

AcRxClass* host::DimensionClassOfType(int type)
{
    switch (type & 7)
    {
    case 0:
        return AcDbRotatedDimension::desc();
    case 1:
        return AcDbAlignedDimension::desc();
    default:
        return nullptr;
    }
}

AcDbDimension::AcDbDimension(const AcGePoint3d& xLine1, const AcGePoint3d& xLine2, const AcGePoint3d& dimLine,
                             const wchar_t* text, AcDbObjectId style)
    : m_xLine1(xLine1), m_xLine2(xLine2), m_dimLine(dimLine), m_text(text ? text : L"")
{
    setDimensionStyle(style);
}

Acad::ErrorStatus AcDbDimension::setDimensionText(const wchar_t* text)
{
    m_text = text ? text : L"";
    changed();
    return Acad::eOk;
}

AcDbObjectId AcDbDimension::dimensionStyle() const
{
    return RecordNamed(database(), m_style, &AcDbDatabase::getDimStyleTable);
}

Acad::ErrorStatus AcDbDimension::setDimensionStyle(AcDbObjectId style)
{
    if (style.isNull())
    {
        m_style.clear();
        return Acad::eOk;
    }
    auto* record = dynamic_cast<AcDbDimStyleTableRecord*>(style.object());
    if (!record || !*record->name()) return Acad::eInvalidInput;
    m_style = record->name();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::setDimlfac(double factor)
{
    if (!std::isfinite(factor)) return Acad::eInvalidInput;
    m_dimlfac = factor;
    m_hasDimlfac = true;
    changed();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDimension::setDimscale(double scale)
{
    if (!std::isfinite(scale) || !(scale > 0)) return Acad::eInvalidInput;
    m_dimscale = scale;
    m_hasDimscale = true;
    changed();
    return Acad::eOk;
}

AcDbObjectId AcDbDimension::dimBlockId() const
{
    return RecordNamed(database(), m_blockName, &AcDbDatabase::getBlockTable);
}

std::wstring AcDbDimension::formattedText() const
{
    char number[400];
    const auto [end, ec] =
        std::to_chars(number, number + sizeof number, measurement() * dimlfac(), std::chars_format::fixed, 4);
    std::wstring value(number, ec == std::errc() ? end : number);
    if (value.find(L'.') != std::wstring::npos)
    {
        value.erase(value.find_last_not_of(L'0') + 1);
        if (value.back() == L'.') value.pop_back();
    }
    if (value == L"-0") value = L"0";
    if (m_text.empty()) return value;
    std::wstring shown = m_text;
    const size_t at = shown.find(L"<>");
    if (at != std::wstring::npos) shown.replace(at, 2, value);
    return shown;
}

std::vector<std::unique_ptr<AcDbEntity>> AcDbDimension::shownEntities() const
{
    const AcGeVector3d d = direction();
    const AcGePoint3d ends[2] = {m_dimLine + d * d.dotProduct(m_xLine1 - m_dimLine),
                                 m_dimLine + d * d.dotProduct(m_xLine2 - m_dimLine)};
    const AcGePoint3d from[2] = {m_xLine1, m_xLine2};
    const AcGeVector3d side(-d.y, d.x, 0);
    const double k = dimscale();
    std::vector<std::unique_ptr<AcDbEntity>> shown;
    for (int i = 0; i < 2; ++i)
    {
        // From the point towards the dimension line, leaving a gap at the point.
        AcGeVector3d to = ends[i] - from[i];
        to.z = 0;
        const AcGeVector3d s = Unit(to, side);
        shown.push_back(std::make_unique<AcDbLine>(from[i] + s * (kExtensionOffset * k),
                                                   ends[i] + s * (kExtensionBeyond * k)));
    }
    shown.push_back(std::make_unique<AcDbLine>(ends[0], ends[1]));
    const AcGeVector3d along = Unit(ends[1] - ends[0], d);
    shown.push_back(Arrow(ends[0], along, k));
    shown.push_back(Arrow(ends[1], -along, k));
    // The text reads from left to right, or upwards.
    const AcGeVector3d reading = d.x < -1e-12 || (std::fabs(d.x) <= 1e-12 && d.y < 0) ? -d : d;
    auto text = std::make_unique<AcDbMText>();
    const AcGePoint3d middle = ends[0] + (ends[1] - ends[0]) / 2;
    text->setLocation(middle + AcGeVector3d(-reading.y, reading.x, 0) * (kTextGap * k));
    text->setContents(formattedText().c_str());
    text->setTextHeight(kTextHeight * k);
    text->setRotation(AngleOf(reading));
    text->setAttachment(AcDbMText::kBottomCenter);
    shown.push_back(std::move(text));
    return shown;
}

Acad::ErrorStatus AcDbDimension::transformBy(const AcGeMatrix3d& xform)
{
    AcGeVector3d z(0, 0, 1);
    z.transformBy(xform);
    if (xform.det() == 0.0 || std::fabs(z.x) > 1e-9 * z.length() || std::fabs(z.y) > 1e-9 * z.length())
        return Acad::eInvalidInput;
    turn(xform);
    for (AcGePoint3d* p : {&m_xLine1, &m_xLine2, &m_dimLine})
        p->transformBy(xform);
    changed();
    return Acad::eOk;
}

AcGePoint3d AcDbDimension::textMiddle() const
{
    const AcGeVector3d d = direction();
    const AcGePoint3d a = m_dimLine + d * d.dotProduct(m_xLine1 - m_dimLine);
    const AcGePoint3d b = m_dimLine + d * d.dotProduct(m_xLine2 - m_dimLine);
    return a + (b - a) / 2;
}

Acad::ErrorStatus AcDbDimension::writeCloseRefusal() const
{
    const AcGePoint3d middle = textMiddle();
    const AcGeVector3d d = direction();
    for (double v : {m_xLine1.x, m_xLine1.y, m_xLine1.z, m_xLine2.x, m_xLine2.y, m_xLine2.z, m_dimLine.x,
                     m_dimLine.y, m_dimLine.z, middle.x, middle.y, middle.z, d.x, d.y, m_dimlfac, m_dimscale})
        if (!std::isfinite(v)) return Acad::eInvalidInput;
    return ownFinite() ? Acad::eOk : Acad::eInvalidInput;
}

Adesk::Boolean AcDbDimension::subWorldDraw(AcGiWorldDraw* wd)
{
    for (const std::unique_ptr<AcDbEntity>& entity : shownEntities())
        entity->worldDraw(wd);
    return true;
}

void AcDbDimension::subClose()
{
    if (!m_blockStale) return;
    AcDbBlockTable* blocks = nullptr;
    if (database()->getBlockTable(blocks, AcDb::kForWrite) != Acad::eOk) return;
    AcDbBlockTableRecord* block = nullptr;
    // Only an anonymous dimension block is emptied: a file may name any block, model space too.
    const bool own = m_blockName.size() > 2 && m_blockName[0] == L'*' &&
                     std::towupper(m_blockName[1]) == L'D' && blocks->has(m_blockName.c_str());
    if (own && blocks->getAt(m_blockName.c_str(), block, AcDb::kForWrite) != Acad::eOk)
    {
        blocks->close(); // open elsewhere: brought up to date at a later close
        return;
    }
    if (own)
    {
        AcDbBlockTableRecordIterator* it = nullptr;
        block->newIterator(it);
        for (; !it->done(); it->step())
        {
            AcDbEntity* old = nullptr;
            if (it->getEntity(old, AcDb::kForWrite) != Acad::eOk) continue;
            old->erase();
            old->close();
        }
        delete it;
    }
    else
    {
        // The next number after those the table's records could have taken.
        std::wstring name;
        for (size_t n = std::max<size_t>(1, blocks->m_records.size() - 1); name.empty(); ++n)
            if (!blocks->has((L"*D" + std::to_wstring(n)).c_str())) name = L"*D" + std::to_wstring(n);
        block = new AcDbBlockTableRecord;
        block->setName(name.c_str());
        if (blocks->add(block) != Acad::eOk)
        {
            delete block;
            blocks->close();
            return;
        }
        m_blockName = name;
    }
    blocks->close();
    for (std::unique_ptr<AcDbEntity>& entity : shownEntities())
    {
        AcDbEntity* raw = entity.release();
        if (block->appendAcDbEntity(raw) != Acad::eOk)
        {
            delete raw;
            continue;
        }
        if (std::wcscmp(raw->layer(), L"0")) raw->setLayer(L"0");
        raw->setColorIndex(0);
        raw->close();
    }
    block->close();
    m_blockStale = false;
}

Acad::ErrorStatus AcDbDimension::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbEntity::dwgOutFields(filer);
    for (const AcGePoint3d* p : {&m_xLine1, &m_xLine2, &m_dimLine})
        DwgPoint(filer, *p);
    filer->writeString(m_text.c_str());
    filer->writeString(m_style.c_str());
    filer->writeBool(m_hasDimlfac);
    filer->writeDouble(m_dimlfac);
    filer->writeBool(m_hasDimscale);
    filer->writeDouble(m_dimscale);
    return filer->writeString(m_blockName.c_str());
}

Acad::ErrorStatus AcDbDimension::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer)) return es;
    for (AcGePoint3d* p : {&m_xLine1, &m_xLine2, &m_dimLine})
        DwgPoint(filer, *p);
    readText(filer, m_text);
    readText(filer, m_style);
    Adesk::Boolean has = false;
    filer->readBool(&has);
    m_hasDimlfac = has;
    filer->readDouble(&m_dimlfac);
    filer->readBool(&has);
    m_hasDimscale = has;
    filer->readDouble(&m_dimscale);
    Acad::ErrorStatus es = readText(filer, m_blockName);
    m_blockStale = m_blockName.empty();
    return es;
}

// The groups of a rotated dimension as the format has them; the text's middle point (11) is
// where the block puts it. The linear factor override goes into the extended data.
Acad::ErrorStatus AcDbDimension::dxfOutFields(AcDbDxfFiler* filer) const
{
    AcDbEntity::dxfOutFields(filer);
    filer->writeString(100, L"AcDbDimension");
    filer->writeString(2, m_blockName.c_str());
    WritePoint(filer, 10, m_dimLine);
    WritePoint(filer, 11, textMiddle());
    filer->writeInt16(70, (Adesk::Int16)(dxfType() | kOwnBlockFlag));
    if (!m_text.empty()) filer->writeString(1, m_text.c_str());
    if (!m_style.empty()) filer->writeString(3, m_style.c_str());
    filer->writeString(100, L"AcDbAlignedDimension");
    WritePoint(filer, 13, m_xLine1);
    WritePoint(filer, 14, m_xLine2);
    dxfOutOwn(filer);
    if (m_hasDimlfac || m_hasDimscale)
    {
        filer->writeString(1001, L"ACAD");
        filer->writeString(1000, L"DSTYLE");
        filer->writeString(1002, L"{");
        if (m_hasDimscale)
        {
            filer->writeInt16(1070, kDimscaleCode);
            filer->writeDouble(1040, m_dimscale);
        }
        if (m_hasDimlfac)
        {
            filer->writeInt16(1070, kDimlfacCode);
            filer->writeDouble(1040, m_dimlfac);
        }
        filer->writeString(1002, L"}");
    }
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimension::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer)) return es;
    auto refuse = [&] { return filer->setFilerStatus(Acad::eInvalidDxfCode); };
    if (!filer->atSubclassData(L"AcDbDimension")) return refuse();
    resbuf rb;
    bool typed = false;
    while (filer->peekCode() != 100 && !filer->atEOF())
    {
        if (Acad::ErrorStatus es = filer->readResBuf(&rb)) return es;
        if (rb.restype == 2)
            m_blockName = rb.resval.rstring;
        else if (rb.restype == 10)
            m_dimLine = PointOf(rb);
        else if (rb.restype == 11)
            continue; // where the block puts the text
        else if (rb.restype == 70 && (rb.resval.rint & 7) == dxfType() &&
                 (rb.resval.rint & ~(7 | 32 | 64 | 128)) == 0)
            typed = true;
        else if (rb.restype == 1)
            m_text = rb.resval.rstring;
        else if (rb.restype == 3 && *rb.resval.rstring)
            m_style = rb.resval.rstring;
        else
            return refuse();
    }
    if (!typed || !filer->atSubclassData(L"AcDbAlignedDimension")) return refuse();
    while (filer->peekCode() == 13 || filer->peekCode() == 14)
    {
        if (Acad::ErrorStatus es = filer->readResBuf(&rb)) return es;
        (rb.restype == 13 ? m_xLine1 : m_xLine2) = PointOf(rb);
    }
    if (!dxfInOwn(filer)) return refuse();
    if (!filer->atEOF())
    {
        // The style override: 1001 ACAD, 1000 DSTYLE, 1002 "{", the factor, 1002 "}".
        const struct
        {
            short code;
            const wchar_t* text;
        } expected[] = {{1001, L"ACAD"}, {1000, L"DSTYLE"}, {1002, L"{"}};
        for (const auto& e : expected)
            if (filer->readResBuf(&rb) != Acad::eOk || rb.restype != e.code ||
                std::wcscmp(rb.resval.rstring, e.text))
                return refuse();
        // Pairs of a variable's code and its value, each variable once, up to the closing brace.
        bool prazno = true;
        for (;;)
        {
            if (filer->readResBuf(&rb) != Acad::eOk) return refuse();
            if (rb.restype == 1002)
            {
                if (prazno || std::wcscmp(rb.resval.rstring, L"}") || !filer->atEOF()) return refuse();
                break;
            }
            const short kod = rb.restype == 1070 ? rb.resval.rint : 0;
            if ((kod != kDimlfacCode && kod != kDimscaleCode) || filer->readResBuf(&rb) != Acad::eOk ||
                rb.restype != 1040 || !std::isfinite(rb.resval.rreal))
                return refuse();
            bool& ima = kod == kDimlfacCode ? m_hasDimlfac : m_hasDimscale;
            if (ima || (kod == kDimscaleCode && !(rb.resval.rreal > 0))) return refuse();
            ima = true;
            (kod == kDimlfacCode ? m_dimlfac : m_dimscale) = rb.resval.rreal;
            prazno = false;
        }
    }
    m_blockStale = m_blockName.empty();
    return filer->filerStatus();
}

AcDbAlignedDimension::AcDbAlignedDimension(const AcGePoint3d& xLine1, const AcGePoint3d& xLine2,
                                           const AcGePoint3d& dimLine, const wchar_t* text,
                                           AcDbObjectId style)
    : AcDbDimension(xLine1, xLine2, dimLine, text, style)
{
}

AcGeVector3d AcDbAlignedDimension::direction() const
{
    return Unit(AcGeVector3d(m_xLine2.x - m_xLine1.x, m_xLine2.y - m_xLine1.y, 0), AcGeVector3d(1, 0, 0));
}

double AcDbAlignedDimension::measurement() const
{
    return m_xLine1.distanceTo(m_xLine2);
}

AcDbRotatedDimension::AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1,
                                           const AcGePoint3d& xLine2, const AcGePoint3d& dimLine,
                                           const wchar_t* text, AcDbObjectId style)
    : AcDbDimension(xLine1, xLine2, dimLine, text, style),
      m_rotation(std::isfinite(rotation) ? rotation : 0.0)
{
}

Acad::ErrorStatus AcDbRotatedDimension::setRotation(double rotation)
{
    if (!std::isfinite(rotation)) return Acad::eInvalidInput;
    m_rotation = rotation;
    changed();
    return Acad::eOk;
}

AcGeVector3d AcDbRotatedDimension::direction() const
{
    return AcGeVector3d(std::cos(m_rotation), std::sin(m_rotation), 0);
}

double AcDbRotatedDimension::measurement() const
{
    return std::fabs(direction().dotProduct(m_xLine2 - m_xLine1));
}

void AcDbRotatedDimension::turn(const AcGeMatrix3d& xform)
{
    const AcGeVector3d d = direction();
    AcGeVector3d turned = d;
    turned.transformBy(xform);
    double by = AngleOf(turned) - AngleOf(d);
    if (by > std::numbers::pi) by -= 2 * std::numbers::pi;
    if (by <= -std::numbers::pi) by += 2 * std::numbers::pi;
    m_rotation += by;
}

Acad::ErrorStatus AcDbRotatedDimension::dwgOutFields(AcDbDwgFiler* filer) const
{
    AcDbDimension::dwgOutFields(filer);
    return filer->writeDouble(m_rotation);
}

Acad::ErrorStatus AcDbRotatedDimension::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = AcDbDimension::dwgInFields(filer)) return es;
    return filer->readDouble(&m_rotation);
}

bool AcDbRotatedDimension::ownFinite() const
{
    return std::isfinite(AcDbDxfFiler::degreesOf(m_rotation));
}

void AcDbRotatedDimension::dxfOutOwn(AcDbDxfFiler* filer) const
{
    filer->writeDouble(50, AcDbDxfFiler::degreesOf(m_rotation));
    filer->writeString(100, L"AcDbRotatedDimension");
}

bool AcDbRotatedDimension::dxfInOwn(AcDbDxfFiler* filer)
{
    resbuf rb;
    if (filer->peekCode() != 50 || filer->readResBuf(&rb) != Acad::eOk) return false;
    const double rotation = AcDbDxfFiler::radiansOf(rb.resval.rreal);
    if (!std::isfinite(rotation)) return false;
    m_rotation = rotation;
    return filer->atSubclassData(L"AcDbRotatedDimension");
}
