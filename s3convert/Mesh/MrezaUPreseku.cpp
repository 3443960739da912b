/*
 * Draws the trace of a mesh in a section, together with the label of the position it belongs to,
 * and stores both in the drawing. Each draw asks the parent position for the label's content,
 * finds the anchor on the trace from the stored fraction, and joins it to the label point by a
 * leader. The trace comes from the polyline base, while the label is held here as a fraction, a
 * point and a direction. Visibility, audit, list membership and clone handling go through helpers
 * shared with the plan mesh.
 */
#include "s3convert/Mesh/MrezaUPreseku.h"

#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"
#include "host/ge/AcGeCircArc3d.h"
#include "s3convert/Config/ClSettings.h"
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/GePoly/DrawKota.h"
#include "s3convert/Mesh/KotaMrezeString.h"
#include "s3convert/Mesh/Mreza.h"
#include "s3convert/Mesh/PozicijaMreze.h"

#include <cmath>

ACRX_DXF_DEFINE_MEMBERS(ClMrezaUPreseku, S3DbPoly, 0, L"DXFMREZAUPRESEKU", L"Stavrix3")

namespace
{
// One repeat of the pattern is the dash plus the gap, 0.5 + 0.3 = 0.8. The gap is negative because
// a line type marks pen-up lengths by sign, so the three values must change together.
constexpr double kDuzinaSablona = 0.8;
constexpr double kCrta = 0.5;
constexpr double kRazmak = -0.3;

// The number is a key into the settings, not a colour: Boja(wd, 7) sets whatever colour is
// configured under 7, or 0 when the lookup falls back to its default.
void Boja(AcGiWorldDraw* wd, int vrsta)
{
    wd->subEntityTraits().setColor((Adesk::UInt16)ClSettings::GetValue(vrsta, 0));
}

void Duz(AcGiWorldDraw* wd, const AcGePoint3d& a, const AcGePoint3d& b)
{
    const AcGePoint3d tacke[2] = {a, b};
    wd->geometry().polyline(2, tacke);
}
} // namespace

// Flips t when it makes an acute angle with u, so the sum bisects an angle of at least 90 degrees.
// With u = (0,1,0) and t = (1,0,0) the result is (0.707, 0.707, 0). With t along u, or of zero
// length, z x u replaces it: u = (1,0,0) gives t = (0,1,0) and again a 45 degree tick.
AcGeVector3d MeshTickDirection(AcGeVector3d t, const AcGeVector3d& u)
{
    const AcGeVector3d z(0, 0, 1);
    const double tol = gLegacyTol.equalVector();
    if (!t.isZeroLength()) t.normalize();
    const double fi = t.isZeroLength() ? 0.0 : u.angleTo(t);
    if (fi == 0.0)
        t = z.crossProduct(u);
    else if (fi < M_PI / 2)
        t = -t;
    AcGeVector3d d = t + u;
    // Leader and tangent opposite (or nearly so): the perpendicular.
    if (d.length() < tol) d = z.crossProduct(u);
    // A zero vector is handed back as it is, since it has no direction to normalize; this happens
    // when u runs along z and t is opposite to it.
    return d.isZeroLength() ? d : d.normalize();
}

ClMrezaUPreseku::ClMrezaUPreseku() = default;

void ClMrezaUPreseku::SetLabel(double fraction, const AcGePoint3d& point, const AcGeVector3d& direction)
{
    assertWriteEnabled();
    m_dLabelFraction = fraction, m_LabelPoint = point, m_LabelDirection = direction;
}

AcGePoint3d ClMrezaUPreseku::GetLabelAnchor() const
{
    s3poly::ClGePolyline3d g;
    GetWorldGeometry(g);
    AcGePoint3d a;
    g.GetPointAtDistance(m_dLabelFraction * g.GetTotalLength(), a);
    return a;
}

// The content lives in the position, so nothing here goes stale when its number or types change.
// If the parent does not open, the label stays as the caller passed it.
void ClMrezaUPreseku::FillLabelText(ClKotaMrezeString* label) const
{
    if (!label) return;
    AcDbObject* o = nullptr;
    if (acdbOpenObject(o, GetParentId(), AcDb::kForRead) != Acad::eOk) return;
    if (const auto* p = dynamic_cast<const ClPozicijaMreze*>(o)) p->FillLabelText(label);
    o->close();
}

int ClMrezaUPreseku::IsShownByFilter() const
{
    return MeshPositionShown(GetParentId());
}

void ClMrezaUPreseku::TransformMatrix(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    S3DbPoly::TransformMatrix(xform);
}

void ClMrezaUPreseku::CheckParentLinks()
{
    S3DbEntity::CheckParentLinks();
    // Tested after the base's check, so that an entity erased by then is not put back into the
    // position's list.
    if (!isErased()) CheckMeshInPosition(*this, ClMrezaUPreseku::desc(), L"aMrezaUPreseku");
}

void ClMrezaUPreseku::CopyFrom(const ClMrezaUPreseku& other)
{
    assertWriteEnabled();
    CopyPolyData(other);
    m_dLabelFraction = other.m_dLabelFraction, m_LabelPoint = other.m_LabelPoint;
    m_LabelDirection = other.m_LabelDirection;
}

AcDbObjectId ClMrezaUPreseku::TipLinije() const
{
    // An entity not yet in a drawing has no database of its own and uses the working one.
    AcDbDatabase* db = database() ? database() : acdbHostApplicationServices()->workingDatabase();
    AcDbLinetypeTable* tabela = nullptr;
    if (!db || db->getLinetypeTable(tabela, AcDb::kForRead) != Acad::eOk) return AcDbObjectId();
    AcDbObjectId id;
    AcDbLinetypeTableRecord* tip = nullptr;
    if (tabela->has(kTipLinije))
    {
        if (tabela->getAt(kTipLinije, tip, AcDb::kForRead) == Acad::eOk)
        {
            // Write access is requested only when the pattern differs. The dash count is tested
            // before the dash lengths, so a record with fewer than two dashes is never asked for
            // the second. If the upgrade is refused, the id is still returned and the trace uses
            // the pattern as found.
            if ((tip->patternLength() != kDuzinaSablona || tip->numDashes() < 2 ||
                 tip->dashLengthAt(0) != kCrta || tip->dashLengthAt(1) != kRazmak) &&
                tip->upgradeOpen() == Acad::eOk)
            {
                if (tip->numDashes() < 2) tip->setNumDashes(2);
                tip->setPatternLength(kDuzinaSablona);
                tip->setDashLengthAt(0, kCrta);
                tip->setDashLengthAt(1, kRazmak);
            }
            id = tip->objectId();
            tip->close();
        }
        tabela->close();
        return id;
    }
    tip = new AcDbLinetypeTableRecord;
    tip->setName(kTipLinije);
    tip->setNumDashes(2);
    tip->setPatternLength(kDuzinaSablona);
    tip->setDashLengthAt(0, kCrta);
    tip->setDashLengthAt(1, kRazmak);
    // Until add succeeds the new record belongs to this method and must be deleted; afterwards the
    // database owns it and it is only closed.
    if (tabela->upgradeOpen() != Acad::eOk || tabela->add(id, tip) != Acad::eOk)
    {
        delete tip;
        tabela->close();
        return AcDbObjectId();
    }
    tabela->close();
    tip->close();
    return id;
}

Adesk::Boolean ClMrezaUPreseku::subWorldDraw(AcGiWorldDraw* wd)
{
    if (!IsVisible()) return true;
    ClKotaMrezeString kota;
    FillLabelText(&kota);
    kota.Format();
    return DrawWithLabel(wd, kota);
}

Adesk::Boolean ClMrezaUPreseku::DrawWithLabel(AcGiWorldDraw* wd, const ClKotaMrezeString& label)
{
    s3poly::ClGePolyline3d g;
    GetWorldGeometry(g);
    Boja(wd, 6);
    // Saved and put back after the trace, otherwise the leader, underline and tick would be dashed
    // too.
    const AcDbObjectId stari = wd->subEntityTraits().lineTypeId();
    if (const AcDbObjectId tip = TipLinije(); !tip.isNull()) wd->subEntityTraits().setLineType(tip);
    g.WorldDraw(wd, 1);
    wd->subEntityTraits().setLineType(stari);
    wd->subEntityTraits().setSelectionMarker(0);

    Boja(wd, 7);
    const AcGePoint3d a = GetLabelAnchor();
    Duz(wd, a, m_LabelPoint);
    // The label's texts are measured with the working drawing's text styles.
    if (!acdbHostApplicationServices()->workingDatabase()) return true;
    // Copies are passed by pointer, so anything the call writes into them leaves the stored label
    // unchanged.
    AcGePoint3d sidro = m_LabelPoint;
    AcGeVector3d pravac = m_LabelDirection, normala(0, 0, 1), velicina;
    s3poly::DrawDimensionTextAlongLine(
        wd, label.GetPositionText(), L"S3TS1", (Adesk::UInt16)ClSettings::GetValue(8, 0),
        (Adesk::UInt16)ClSettings::GetValue(10, 0), label.GetText(), L"S3TS2",
        (Adesk::UInt16)ClSettings::GetValue(9, 0), L"", L"S3TS2", (Adesk::UInt16)ClSettings::GetValue(9, 0),
        ClS3App::GetDrawingScale(nullptr), 0, 0, &sidro, &pravac, &normala, &velicina);
    Boja(wd, 7);
    // The underline is as long as the measured text width: width 12 from (5,5) along (1,0,0) ends
    // at (17,5). This holds only for a label direction of unit length.
    Duz(wd, m_LabelPoint, m_LabelPoint + velicina.x * m_LabelDirection);

    const int n = g.FindSegmentOfPoint(a, gLegacyTol);
    if (n < 0) return true;
    AcGeVector3d t;
    if (g.IsArcSegment(n))
    {
        AcGeCircArc3d luk;
        g.GetSegment(n, luk);
        // Normal x radius is the tangent at the anchor: centre (0,0), anchor (2,0) and normal z
        // give (0,2,0). Its length does not matter, as MeshTickDirection normalizes it.
        t = luk.normal().crossProduct(a - luk.center());
    }
    else
    {
        AcGePoint3d p, q;
        g.SGetAt(n, p, q);
        t = q - p;
    }
    AcGeVector3d u = a - m_LabelPoint;
    // With the label point on the anchor the leader has no direction, so no tick is drawn.
    if (u.isZeroLength()) return true;
    u.normalize();
    const AcGeVector3d d = MeshTickDirection(t, u);
    // Half the tick, as it extends by s to both sides of the anchor: scale 50 and height 0.25 give
    // s = 6.25 and a tick 12.5 long.
    const double s = ClS3App::GetDrawingScale(database()) * ClSettings::ScaleTextHeight(1) * 0.5;
    Duz(wd, a + s * d, a - s * d);
    return true;
}

Acad::ErrorStatus ClMrezaUPreseku::audit(AcDbAuditInfo* info)
{
    return AuditMeshEntity(*this, info);
}

Acad::ErrorStatus ClMrezaUPreseku::subErase(bool erasing)
{
    S3DbPoly::subErase(erasing);
    return Acad::eOk;
}

Acad::ErrorStatus ClMrezaUPreseku::subIntersectWith(const AcDbEntity* other, AcDb::Intersect kind,
                                                    AcGePoint3dArray& points, Adesk::LongPtr thisMarker,
                                                    Adesk::LongPtr otherMarker) const
{
    return AcDbEntity::subIntersectWith(other, kind, points, thisMarker, otherMarker);
}

Acad::ErrorStatus ClMrezaUPreseku::subIntersectWith(const AcDbEntity* other, AcDb::Intersect kind,
                                                    const AcGePlane& projPlane, AcGePoint3dArray& points,
                                                    Adesk::LongPtr thisMarker,
                                                    Adesk::LongPtr otherMarker) const
{
    return AcDbEntity::subIntersectWith(other, kind, projPlane, points, thisMarker, otherMarker);
}

Acad::ErrorStatus
ClMrezaUPreseku::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                   const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                   const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                   AcDbIntArray& geomIds) const
{
    return AcDbEntity::subGetOsnapPoints(osnapMode, gsSelectionMark, pickPoint, lastPoint, viewXform,
                                         snapPoints, geomIds);
}

Acad::ErrorStatus ClMrezaUPreseku::subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                                bool isPrimary) const
{
    // A clone requested other than as a primary object is not made: clone stays untouched and the
    // answer is still eOk.
    if (!isPrimary) return Acad::eOk;
    const Acad::ErrorStatus es = S3DbPoly::subDeepClone(owner, clone, idMap, isPrimary);
    if (es != Acad::eOk || !clone) return es;
    AddCloneToPosition(*this, clone, ClMrezaUPreseku::desc());
    return es;
}

Acad::ErrorStatus ClMrezaUPreseku::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = S3DbPoly::dwgOutFields(filer)) return es;
    filer->writeInt32(2);
    AcDbObjectId tip;
    AcDbLinetypeTable* tabela = nullptr;
    // The line type is only looked up here, never made, so saving does not alter the table;
    // without it a null id is written. A hard pointer keeps a referenced line type from being
    // purged.
    if (database() && database()->getLinetypeTable(tabela, AcDb::kForRead) == Acad::eOk)
    {
        tabela->getAt(kTipLinije, tip);
        tabela->close();
    }
    filer->writeHardPointerId(tip);
    filer->writeDouble(m_dLabelFraction);
    filer->writePoint3d(m_LabelPoint);
    filer->writeVector3d(m_LabelDirection);
    return filer->filerStatus();
}

Acad::ErrorStatus ClMrezaUPreseku::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = S3DbPoly::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija < 1 || verzija > 2) return RefuseLegacyRecord(filer);
    AcDbObjectId tip;
    // Version 1 has no id at this place; reading one would shift all the fields after it.
    if (verzija >= 2) filer->readHardPointerId(&tip);
    double udeo = 0;
    AcGePoint3d tacka;
    AcGeVector3d pravac;
    filer->readDouble(&udeo);
    filer->readPoint3d(&tacka);
    filer->readVector3d(&pravac);
    // The label values wait in locals until the filer reports success, so a failed read leaves the
    // three label fields as they were.
    if (Acad::ErrorStatus es = filer->filerStatus()) return es;
    m_dLabelFraction = udeo, m_LabelPoint = tacka, m_LabelDirection = pravac;
    return Acad::eOk;
}

CString ClMrezaUPreseku::GetTreeText() const
{
    CString tekst;
    tekst.Format(L"ClMrezaUPreseku [%s], %s", getDbHandle().text().c_str(),
                 (const wchar_t*)FormatTimeText(GetTimeStamp(), L"%d %B %Y"));
    return tekst;
}
