/*
 * Keeps, draws and stores a label for a list of bars that it holds by id. Its points and direction
 * are kept in the label's own frame, and drawing, box and end points take them through m_Matrix
 * first. TekstBlok collects the texts from the bars each time, so the label stores none of them;
 * with a world draw it draws, with null it only measures, as GetTekstEnd needs. The erased and
 * modified notifications keep the list and the picture in step with the bars.
 */
#include "s3convert/DbSys/KotaSipke.h"

#include "classlib/CStringArray.h"
#include "host/AcGiWorldDraw.h"
#include "s3convert/Config/ClSettings.h"
#include "s3convert/Config/LegacyCheck.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/KotaSipkeString.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/GePoly/DrawKota.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/DbSys/S3DbObject.h"
#include "s3convert/GePoly/GePoly3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// The parent and the DXF name have to agree with this class's row in kOsnovneKlase, since Zauzeta
// compares them there.
ACRX_DXF_DEFINE_MEMBERS(ClKotaSipke, S3DbEntity, 0, L"DXFKOTASIPKE", L"Stavrix3")

namespace
{
// An id as the filer stores it.
constexpr size_t kIdBytes = 8;
} // namespace

ClKotaSipke::ClKotaSipke() = default;

// Answers in the label's own frame; getStartPoint gives the same point in the drawing.
AcGePoint3d ClKotaSipke::GetTekstPoint() const
{
    return m_ptTekst;
}
AcGeVector3d ClKotaSipke::GetSmer() const
{
    return m_vSmer;
}
AcGePoint3d ClKotaSipke::GetKotaPoint() const
{
    return m_ptKota;
}

void ClKotaSipke::SetTekstPoint(const AcGePoint3d& p)
{
    // Comes before the assignment so that undo can record the old value.
    assertWriteEnabled();
    m_ptTekst = p;
}

void ClKotaSipke::SetSmer(const AcGeVector3d& v)
{
    assertWriteEnabled();
    m_vSmer = v;
}

void ClKotaSipke::SetKotaPoint(const AcGePoint3d& p)
{
    assertWriteEnabled();
    m_ptKota = p;
}

std::vector<AcDbObjectId> ClKotaSipke::GetSegments() const
{
    return m_ids;
}

void ClKotaSipke::SetSegments(const std::vector<AcDbObjectId>& ids)
{
    // Only the list is replaced here. The erased and modified calls reach the label through
    // reactors on the bars, and this setter attaches none.
    assertWriteEnabled();
    m_ids = ids;
}

// The bar direction is turned round when it makes less than a right angle with the leader, so the
// tick crosses the bar instead of lying near the leader. With the text at (10,10,0), the label
// point at the origin, d = (1,0,0) and h = 10, the angle is 45 degrees and d becomes (-1,0,0). The
// sum with (0.707,0.707,0) normalizes to (-0.383,0.924,0), so the tick runs from (3.83,-9.24,0) to
// (-3.83,9.24,0).
bool ClKotaSipke::TickLine(const AcGePoint3d& tekst, const AcGePoint3d& kota, AcGeVector3d d, double h,
                           AcGePoint3d& start, AcGePoint3d& end)
{
    const AcGeTol tol = s3poly::GetGlobalTolerance();
    AcGeVector3d l = tekst - kota;
    if (l.length() <= tol.equalPoint() || d.length() <= tol.equalVector()) return false;
    l.normalize();
    d.normalize();
    // Along the bar either way d + l gives no direction (or none that crosses the bar).
    if (l.isParallelTo(d, tol))
        l = AcGeVector3d(0, 0, 1).crossProduct(l);
    else if (l.angleTo(d) < std::numbers::pi / 2)
        d = -d;
    AcGeVector3d smer = d + l;
    if (smer.length() <= tol.equalVector()) return false;
    smer.normalize();
    start = kota - smer * h;
    end = kota + smer * h;
    return true;
}

// Walks the shown bars in list order, asks each for its label string and its parent position for
// the number, and hands both lists to one drawing call. A bar that does not open is passed over.
// The size stays zero when no number was found or the direction has no length.
AcGeVector3d ClKotaSipke::TekstBlok(AcGiWorldDraw* wd) const
{
    AcDbIntArray brojevi;
    CStringArray tekstovi;
    for (size_t i = 0; i < m_ids.size(); ++i)
    {
        if (!IsEntityVisible((int)i)) continue;
        ClInstancaBase* sipka = nullptr;
        if (acdbOpenObject(sipka, m_ids[i], AcDb::kForRead) != Acad::eOk) continue;
        ClKotaSipkeString oznaka;
        sipka->FillLabelString(oznaka);
        oznaka.Format();
        AcDbObject* o = nullptr;
        ClPozicijaSipkeBase* pozicija = nullptr;
        if (sipka->OpenParent(o) == Acad::eOk)
        {
            // A number is added here and a text below only when the parent is a bar position, so
            // both lists keep the same length and the same index means the same bar. Once the
            // parent is closed the pointer is only tested, not followed.
            pozicija = dynamic_cast<ClPozicijaSipkeBase*>(o);
            if (pozicija) brojevi.append(pozicija->GetRedniBroj());
            o->close();
        }
        if (!pozicija)
            LegacyHostCallFailed(L"DbSys\\KotaSipke", __LINE__, Acad::eNotThatKindOfClass);
        else
            tekstovi.Add(oznaka.GetText());
        sipka->close();
    }
    AcGeVector3d velicina(0, 0, 0);
    if (brojevi.isEmpty()) return velicina;
    // transformBy changes the object it is called on, so copies are transformed and the stored
    // values stay in the label's frame. The direction is a vector and takes no shift from the
    // matrix.
    AcGePoint3d sidro = AcGePoint3d(m_ptTekst).transformBy(m_Matrix);
    AcGeVector3d smer = AcGeVector3d(m_vSmer).transformBy(m_Matrix), z(0, 0, 1);
    if (smer.isZeroLength()) return velicina;
    s3poly::DrawDimensionTextParts(wd, brojevi, L"S3TS1", (Adesk::UInt16)ClSettings::GetValue(8, 0),
                                   (Adesk::UInt16)ClSettings::GetValue(10, 0), tekstovi, L"S3TS2",
                                   (Adesk::UInt16)ClSettings::GetValue(9, 0),
                                   ClS3App::GetDrawingScale(database()), s3poly::GetSystemCharset(),
                                   s3poly::kKotaStart, s3poly::kKotaEnd, &sidro, &smer, &z, false, &velicina);
    return velicina;
}

AcGeVector3d ClKotaSipke::GetTekstExtents() const
{
    return TekstBlok(nullptr);
}

// The direction is normalized so that its stored length does not stretch the line: from (10,0,0)
// along (0,2,0) with a block 50 wide the end is (10,50,0). A direction of no length gives the text
// start itself.
AcGePoint3d ClKotaSipke::GetTekstEnd() const
{
    AcGeVector3d smer = m_vSmer;
    if (!smer.isZeroLength()) smer.normalize();
    return m_ptTekst + smer * GetTekstExtents().x;
}

namespace
{
// The direction of the bar's shape in the drawing at the point: its segment's line, or its
// arc's tangent; false where the point lies on none.
bool SmerUTacki(const S3DbPoly& sipka, const AcGePoint3d& p, AcGeVector3d& d)
{
    // The geometry is in drawing coordinates, so the point has to be too; subWorldDraw passes the
    // label point after m_Matrix.
    s3poly::ClGePolyline3d g;
    sipka.GetWorldGeometry(g);
    const int n = g.FindSegmentOfPoint(p, s3poly::GetGlobalTolerance());
    if (n < 0) return false;
    AcGePoint3d a, m, b;
    if (g.IsArcSegment(n))
    {
        if (!g.SGetAtArc(n, a, m, b)) return false;
        const AcGeCircArc3d luk(a, m, b);
        // The normal crossed with the radius gives the tangent: for a centre at the origin, normal
        // +Z and the point (5,0,0) it is (0,5,0). Its length is the radius, which does not matter
        // because TickLine normalizes it.
        d = luk.normal().crossProduct(p - luk.center());
        return true;
    }
    if (!g.SGetAt(n, a, b)) return false;
    d = b - a;
    return true;
}
} // namespace

Adesk::Boolean ClKotaSipke::subWorldDraw(AcGiWorldDraw* wd)
{
    if (!IsVisible()) return true;
    TekstBlok(wd);
    // Set after the text block, so the lines below take this colour whatever traits the text
    // drawing left behind.
    wd->subEntityTraits().setColor((Adesk::UInt16)ClSettings::GetValue(7, 0));
    const AcGePoint3d tekst = AcGePoint3d(m_ptTekst).transformBy(m_Matrix);
    const AcGePoint3d kota = AcGePoint3d(m_ptKota).transformBy(m_Matrix);
    const AcGePoint3d ispod[2] = {tekst, AcGePoint3d(GetTekstEnd()).transformBy(m_Matrix)};
    const AcGePoint3d vodja[2] = {tekst, kota};
    wd->geometry().polyline(2, ispod);
    wd->geometry().polyline(2, vodja);
    // Half the tick's length, since TickLine goes h to either side: a drawing scale of 50 and a
    // scaled height of 2 give h = 50 and a tick of 100.
    const double h = ClS3App::GetDrawingScale(database()) * ClSettings::ScaleTextHeight(1.0) * 0.5;
    for (const AcDbObjectId& id : m_ids)
    {
        S3DbPoly* sipka = nullptr;
        // An id that does not open as an S3DbPoly gets no tick, but the rest of the label is still
        // drawn.
        if (acdbOpenObject(sipka, id, AcDb::kForRead) != Acad::eOk) continue;
        AcGeVector3d d;
        const bool naSipki = SmerUTacki(*sipka, kota, d);
        sipka->close();
        AcGePoint3d a, b;
        if (!naSipki || !TickLine(tekst, kota, d, h, a, b)) continue;
        const AcGePoint3d crtica[2] = {a, b};
        wd->geometry().polyline(2, crtica);
    }
    return true;
}

int ClKotaSipke::IsEntityVisible(int index) const
{
    // The index is checked before the cast to size_t, where a negative one would turn into a huge
    // number.
    if (index < 0 || (size_t)index >= m_ids.size()) return 0;
    AcDbEntity* entitet = nullptr;
    if (Acad::ErrorStatus es = acdbOpenObject(entitet, m_ids[(size_t)index], AcDb::kForRead))
    {
        LegacyHostCallFailed(L"DbSys\\KotaSipke", __LINE__, es);
        return 0;
    }
    // An entity that is not an S3DbEntity counts as hidden.
    const auto* legacy = dynamic_cast<const S3DbEntity*>(entitet);
    const int vidljiv = legacy ? legacy->IsVisible() : 0;
    entitet->close();
    return vidljiv;
}

// Stops at the first shown entity. An empty list answers 0, so a label without bars draws nothing.
int ClKotaSipke::IsVisible() const
{
    for (size_t i = 0; i < m_ids.size(); ++i)
        if (IsEntityVisible((int)i)) return 1;
    return 0;
}

void ClKotaSipke::TransformMatrix(const AcGeMatrix3d& xform)
{
    assertWriteEnabled();
    S3DbEntity::TransformMatrix(xform);
}

Acad::ErrorStatus ClKotaSipke::transformBy(const AcGeMatrix3d& xform)
{
    // The stored points are left alone; a move reaches them through m_Matrix when they are used.
    TransformMatrix(xform);
    return Acad::eOk;
}

Acad::ErrorStatus ClKotaSipke::GetExtents(AcGePoint3d& lower, AcGePoint3d& upper) const
{
    const AcGePoint3d tacke[] = {AcGePoint3d(m_ptTekst).transformBy(m_Matrix),
                                 AcGePoint3d(GetTekstEnd()).transformBy(m_Matrix),
                                 AcGePoint3d(m_ptKota).transformBy(m_Matrix)};
    // Starting from a real point keeps the origin out of the box. Points (0,0,0), (50,0,0) and
    // (20,-30,0) give (0,-30,0) to (50,0,0).
    lower = upper = tacke[0];
    for (const AcGePoint3d& p : tacke)
    {
        lower = AcGePoint3d(std::min(lower.x, p.x), std::min(lower.y, p.y), std::min(lower.z, p.z));
        upper = AcGePoint3d(std::max(upper.x, p.x), std::max(upper.y, p.y), std::max(upper.z, p.z));
    }
    return Acad::eOk;
}

Acad::ErrorStatus ClKotaSipke::getStartPoint(AcGePoint3d& p) const
{
    p = AcGePoint3d(m_ptTekst).transformBy(m_Matrix);
    return Acad::eOk;
}

Acad::ErrorStatus ClKotaSipke::getEndPoint(AcGePoint3d& p) const
{
    p = AcGePoint3d(m_ptKota).transformBy(m_Matrix);
    return Acad::eOk;
}

void ClKotaSipke::erased(const AcDbObject* dbObj, bool erasing)
{
    S3DbEntity::erased(dbObj, erasing);
    // An unerase is ignored, so a bar brought back does not return to the list by this path. A
    // label already erased is not changed either.
    if (!erasing || !dbObj || isErased()) return;
    const auto it = std::find(m_ids.begin(), m_ids.end(), dbObj->objectId());
    if (it == m_ids.end()) return;
    // The open state is remembered so that the label is left as it was found: one opened here for
    // writing goes back to reading at the end.
    const bool bioPisiv = isWriteEnabled();
    if (!bioPisiv && upgradeOpen() != Acad::eOk) return;
    assertWriteEnabled();
    // The id is looked up again, so the removal does not rest on an iterator taken before the
    // label was opened for writing. One entry is removed per notification.
    m_ids.erase(std::find(m_ids.begin(), m_ids.end(), dbObj->objectId()));
    if (m_ids.empty()) erase();
    if (!bioPisiv) downgradeOpen();
}

void ClKotaSipke::modified(const AcDbObject* dbObj)
{
    if (!dynamic_cast<const ClInstancaBase*>(dbObj) ||
        std::find(m_ids.begin(), m_ids.end(), dbObj->objectId()) == m_ids.end())
        return;
    const bool bioPisiv = isWriteEnabled();
    if (!bioPisiv && upgradeOpen() != Acad::eOk) return;
    // No field changes here: the texts and ticks are taken from the bars at drawing time, so
    // asking for a new picture is enough. That request needs the label open for writing.
    recordGraphicsModified();
    if (!bioPisiv) downgradeOpen();
}

Acad::ErrorStatus ClKotaSipke::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = S3DbEntity::dwgOutFields(filer)) return es;
    filer->writeInt32(1);
    filer->writePoint3d(m_ptTekst);
    filer->writeVector3d(m_vSmer);
    filer->writePoint3d(m_ptKota);
    filer->writeInt32(m_nTip);
    if (filer->filerType() == AcDb::kWblockCloneFiler)
    {
        // A count of 0 is still written, because dwgInFields reads a count in every record.
        filer->writeInt32(0);
        return filer->filerStatus();
    }
    filer->writeInt32((int32_t)m_ids.size());
    for (const AcDbObjectId& id : m_ids)
        filer->writeHardPointerId(id);
    return filer->filerStatus();
}

// Everything is read into locals and moved to the members only after the filer reports success, so
// a broken record leaves the label's own fields as they were.
Acad::ErrorStatus ClKotaSipke::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = S3DbEntity::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija != 1) return RefuseLegacyRecord(filer);
    AcGePoint3d tekst, kota;
    AcGeVector3d smer;
    int32_t tip = 0, broj = 0;
    filer->readPoint3d(&tekst);
    filer->readVector3d(&smer);
    filer->readPoint3d(&kota);
    filer->readInt32(&tip);
    if (Acad::ErrorStatus es = filer->readInt32(&broj)) return es;
    // The count is checked against the bytes left before memory is taken for it: with 100 bytes
    // and the position at 76, 24 remain, so 3 ids fit and a count of 4 is refused. The min keeps
    // the unsigned subtraction from wrapping.
    const size_t ostatak = filer->bytes().size() - std::min(filer->position(), filer->bytes().size());
    if (broj < 0 || (size_t)broj > ostatak / kIdBytes) return RefuseLegacyRecord(filer);
    std::vector<AcDbObjectId> ids((size_t)broj);
    for (AcDbObjectId& id : ids)
        filer->readHardPointerId(&id);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    m_ptTekst = tekst;
    m_vSmer = smer;
    m_ptKota = kota;
    m_nTip = tip;
    m_ids = std::move(ids);
    return Acad::eOk;
}

Acad::ErrorStatus ClKotaSipke::dxfOutFields(AcDbDxfFiler* filer) const
{
    if (Acad::ErrorStatus es = S3DbEntity::dxfOutFields(filer)) return es;
    // Only the subclass marker goes out; the points, direction and bar list are not written to
    // DXF.
    return filer->writeString(100, L"ClKotaSipke");
}

Acad::ErrorStatus ClKotaSipke::dxfInFields(AcDbDxfFiler* filer)
{
    if (Acad::ErrorStatus es = S3DbEntity::dxfInFields(filer)) return es;
    return SkipLegacyDxfGroups(filer, L"ClKotaSipke");
}
