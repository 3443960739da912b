/*
 * Draws, measures and labels one drawing object, the specifier, on behalf of the object behind
 * m_targetId. Shape and label points are held in local coordinates and reach the world through
 * m_Matrix. Drawing, extents and object snaps all start from GetGeometry, while FillLabelText and
 * GetShapeLetters build the label from the position that OtvoriPoziciju opens and the series that
 * NadjiSeriju finds. Those helpers hand back open objects, so every user closes what it received,
 * on early returns too. RegisterLegacySpecifier has to run before the class can be used, and
 * dwgOutFields and dwgInFields must keep the same field order.
 */
#include "s3convert/Spector/Specifikator.h"

#include "s3convert/Config/ClSettings.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/KotaSipkeString.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/Serija.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"
#include "s3convert/Mesh/PozicijaMreze.h"
#include "s3convert/Presek/ElemPPresek.h"

#include "host/Arx.h"
#include "host/RxObject.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <functional>
#include <numbers>

using s3poly::ClGePolyline3d;
using s3poly::RoundHalfUp;

// The DXF name given here is compared again in RegisterLegacySpecifier, so both strings have to
// change together.
ACRX_DXF_DEFINE_MEMBERS(ClSpecifikator, ClSpecifikatorBase, 0, L"DXFSPECIFIKATOR", L"Stavrix3")

namespace
{
// Objects are held as const because they are opened for reading, but close() is not const, hence
// the cast. Null is accepted, so the result of a failed open can be passed straight in.
template <class T> void Zatvori(const T* o)
{
    if (o) const_cast<T*>(o)->close();
}

// Returns null when the id is null, erased or cannot be opened for reading. A non-null result
// stays open until Zatvori, and while it is open nobody else can open that object for writing.
const AcDbObject* Otvori(const AcDbObjectId& id)
{
    AcDbObject* o = nullptr;
    return acdbOpenObject(o, id, AcDb::kForRead) == Acad::eOk ? o : nullptr;
}

// The specifier class object this module registered.
AcRxClass* gKlasa = nullptr;

// 4 pi squared as the legacy formulas write it.
constexpr double k4PiKv = 39.47841760435743;
} // namespace

// The base classes go in first because the specifier class derives from one of them. If that base
// is absent nothing more is registered, yet the result is still 1, so the return value does not
// tell whether the class exists.
int RegisterLegacySpecifier(SLegacyAppData* data, HINSTANCE instance)
{
    RegisterLegacySpecifierClasses(data, instance);
    if (!acrxFindClass(L"ClSpecifikatorBase")) return 1;
    if (AcRxClass* postojeca = acrxFindClass(L"ClSpecifikator"))
    {
        // A set gKlasa means an earlier call already registered the class, so a repeated call ends
        // here without a second rxInit.
        if (gKlasa && postojeca != gKlasa) acutPrintf(L"\nClass mismatch\n");
        if (gKlasa) return 1;
        // A class of that name that this module did not make stays as it is.
        if (std::wcscmp(postojeca->dxfName(), L"DXFSPECIFIKATOR") != 0) acutPrintf(L"\nClass mismatch\n");
        return 1;
    }
    if (ClSpecifikator::rxInit())
    {
        gKlasa = acrxFindClass(L"ClSpecifikator");
        host::FileDwgRecordInDxf(gKlasa);
    }
    // The runtime class tree has to be rebuilt after classes are added, otherwise casts and
    // isKindOf tests do not know them.
    acrxBuildClassHierarchy();
    return 1;
}

int UnregisterLegacySpecifier()
{
    // The class is deleted just when the one found under the name is the one recorded at
    // registration; a class made elsewhere is left alone. It goes before its base classes, and
    // clearing gKlasa lets a second call skip the deletion.
    if (gKlasa && acrxFindClass(L"ClSpecifikator") == gKlasa) deleteAcRxClass(gKlasa);
    gKlasa = nullptr;
    return UnregisterLegacySpecifierClasses();
}

void ClSpecifikator::SetBrojKomada(int broj)
{
    // As in the other setters, this comes before the change: it demands that the object is open
    // for write and lets the database record the old state for undo.
    assertWriteEnabled();
    m_pieceCount = broj;
}

void ClSpecifikator::SetTargetId(const AcDbObjectId& id)
{
    assertWriteEnabled();
    m_targetId = id;
}

void ClSpecifikator::SetLabelPoint(const AcGePoint3d& p)
{
    assertWriteEnabled();
    m_labelPoint = p;
}

AcGePoint3d ClSpecifikator::GetWorldLabelPoint() const
{
    // transformBy changes the point in place, so a copy is transformed and the stored local point
    // stays as it was.
    return AcGePoint3d(m_labelPoint).transformBy(m_Matrix);
}

void ClSpecifikator::SetDirection(const AcGeVector3d& d)
{
    assertWriteEnabled();
    // A zero vector has no direction to normalize and is stored unchanged, so m_direction is
    // either unit length or zero.
    m_direction = d.isZeroLength() ? d : d.normal();
}

void ClSpecifikator::SetSegmentLabelPoint(int i, const AcGePoint3d& p)
{
    assertWriteEnabled();
    // An index outside the array is ignored; this setter never lengthens the array.
    if (i >= 0 && i < m_segmentLabelPoints.length()) m_segmentLabelPoints[i] = p;
}

AcGePoint3d ClSpecifikator::GetWorldSegmentLabelPoint(int i) const
{
    // There is no range check here, unlike in the setter, so the caller must pass an index below
    // the array's length.
    const AcGePoint3d p = m_segmentLabelPoints[i];
    return m_Matrix.isEqualTo(m_RefMatrix) ? p : AcGePoint3d(p).transformBy(m_Matrix);
}

void ClSpecifikator::SetUpdatePending(int pending)
{
    assertWriteEnabled();
    m_updatePending = pending;
}

AcGePoint3d ClSpecifikator::Lokalna(const AcGePoint3d& world) const
{
    // The inverse of the step in GetWorldLabelPoint: a world point turned local here and
    // transformed by m_Matrix returns to where it was, within rounding.
    return AcGePoint3d(world).transformBy(m_Matrix.inverse());
}

// 0 stands both for a position without a start hook and for one that cannot be opened.
int ClSpecifikator::GetTipKukePocetak() const
{
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    const int tip = pozicija ? pozicija->GetKukaPocetak() : 0;
    Zatvori(pozicija);
    return tip;
}

int ClSpecifikator::GetTipKukeKraj() const
{
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    const int tip = pozicija ? pozicija->GetKukaKraj() : 0;
    Zatvori(pozicija);
    return tip;
}

// With hook type 0 the polyline gets an end mark instead, the flag 1 meaning the start; AddEndHook
// passes 0 for the other end. The position is opened anew because GetTipKukePocetak has already
// closed its own.
int ClSpecifikator::AddStartHook(ClGePolyline3d& poly) const
{
    if (!GetTipKukePocetak()) return AddEndMark(poly, 1);
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    if (!pozicija) return 0;
    const int uspeh = pozicija->GetGeometryWithStartHook(poly);
    Zatvori(pozicija);
    return uspeh;
}

int ClSpecifikator::AddEndHook(ClGePolyline3d& poly) const
{
    if (!GetTipKukeKraj()) return AddEndMark(poly, 0);
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    if (!pozicija) return 0;
    const int uspeh = pozicija->GetGeometryWithEndHook(poly);
    Zatvori(pozicija);
    return uspeh;
}

// The specifier has no visibility of its own here: it follows its target, and a target that cannot
// be opened counts as hidden.
int ClSpecifikator::IsVisible() const
{
    const auto* cilj = S3DbEntity::cast(Otvori(m_targetId));
    const int vidljiv = cilj ? cilj->IsVisible() : 0;
    Zatvori(cilj);
    return vidljiv;
}

int ClSpecifikator::IsShownByFilter() const
{
    const auto* cilj = S3DbEntity::cast(Otvori(m_targetId));
    const int vidljiv = cilj ? cilj->IsShownByFilter() : 0;
    Zatvori(cilj);
    return vidljiv;
}

void ClSpecifikator::GetGeometryWithHooks(ClGePolyline3d& geometry) const
{
    // The qualified call is needed. A plain GetGeometry would reach this class's override, which
    // calls back into this method for a non-spiral shape and would never end.
    ClInstancaBase::GetGeometry(geometry);
}

void ClSpecifikator::GetGeometry(ClGePolyline3d& geometry) const
{
    // The result is emptied first, so every early return leaves an empty polyline and not the
    // caller's old one.
    geometry = ClGePolyline3d();
    const AcDbObject* cilj = Otvori(m_targetId);
    if (!cilj) return;
    // The casts are finished before the target is closed, since its pointer must not be used
    // afterwards.
    const bool sipka = ClInstancaBase::cast(cilj) || ClElemPPresekBase::cast(cilj);
    const bool serija = ClSerija::cast(cilj) != nullptr;
    Zatvori(cilj);
    if (serija || (sipka && !IsSpiral()))
    {
        GetGeometryWithHooks(geometry);
        return;
    }
    if (!sipka) return;
    // A spiral is shown as the circle of its diameter with the lap its last turn leaves.
    AcGePoint3d osa, kraj;
    double r = 0, p = 0;
    AcGeVector3d normala;
    if (!m_Geometry.GetSpiralData(osa, kraj, r, p, normala)) return;
    // The diameter is rounded, not the radius: 100.3 gives 200.6, then 201, so r becomes 100.5.
    r = RoundHalfUp(2 * r, 0) / 2;
    p = RoundHalfUp(p, 0);
    const double h = RoundHalfUp(osa.distanceTo(kraj), 0);
    double preklop = 0;
    if (p >= 1)
    {
        // g is the length of the helix per radian, and the rest of the formula is the angle of the
        // unfinished turn. With h = 1050 and p = 200 there are 5 full turns and 50 left over, a
        // quarter turn, so the lap is g times pi/2. A pitch below 1 would risk a division by zero
        // and leaves the lap at 0.
        const double g = std::sqrt(r * r + p * p / k4PiKv);
        preklop = g * (2 * std::numbers::pi / p) * (h - std::trunc(h / p) * p);
    }
    ClGePolyline3d krug;
    krug.MakeCircle(osa, osa + AcGeVector3d(0, r, 0), preklop, normala);
    if (m_PrikazZaobljen)
        if (const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju())
        {
            ClGePolyline3d zaobljen;
            pozicija->GetTransformedGeometry(zaobljen, krug);
            Zatvori(pozicija);
            krug = zaobljen;
        }
    geometry = krug;
}

// The box is in local coordinates, unlike that of GetWorldExtents.
Acad::ErrorStatus ClSpecifikator::GetExtents(AcGePoint3d& lower, AcGePoint3d& upper) const
{
    ClGePolyline3d g;
    GetGeometry(g);
    const AcGeLineSeg3d box = g.GetExtents();
    lower = box.startPoint();
    upper = box.endPoint();
    return Acad::eOk;
}

AcGeLineSeg3d ClSpecifikator::GetWorldExtents() const
{
    ClGePolyline3d g;
    GetGeometry(g);
    // The shape is transformed before it is boxed. Transforming the corners of the local box would
    // give wrong limits once m_Matrix rotates.
    g.transformBy(m_Matrix);
    return g.GetExtents();
}

const ClSerija* ClSpecifikator::NadjiSeriju(const AcDbObject* target,
                                            const ClPozicijaSipkeBase* pozicija) const
{
    if (const ClSerija* serija = ClSerija::cast(target))
    {
        // The series is opened a second time, so the caller can close the result and the target
        // separately whichever way the series was found.
        const AcDbObject* opet = Otvori(serija->objectId());
        return ClSerija::cast(opet);
    }
    if (!ClReprezent::cast(target) || !pozicija) return nullptr;
    // The first series with a nonzero GetSpecifikacija wins and is returned open; the series
    // passed over are closed on the way.
    for (const AcDbObjectId& id : pozicija->GetSerije().Ids())
    {
        const ClSerija* serija = ClSerija::cast(Otvori(id));
        if (serija && serija->GetSpecifikacija()) return serija;
        Zatvori(serija);
    }
    return nullptr;
}

namespace
{
// The polyline's length with every segment rounded to whole units.
double ZaokruzenaDuzina(const ClGePolyline3d& g)
{
    // Rounding comes before adding: segments of 100.4 and 200.4 give 300, although their sum is
    // 300.8.
    const int decimala = 0;
    return g.GetTotalLength(&decimala);
}
} // namespace

void ClSpecifikator::FillLabelText(ClKotaSipkeString& label, int useStoredCount) const
{
    const AcDbObject* cilj = Otvori(m_targetId);
    if (!cilj) return;
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    if (!pozicija)
    {
        Zatvori(cilj);
        return;
    }
    const bool serijaCilj = ClSerija::cast(cilj) != nullptr;
    const bool konstantna = pozicija->Konstantna() != 0;
    // The length of the specifier's own shape with the hooks' straight parts.
    auto Duzina = [&]
    {
        double L = 0;
        AcGePoint3d c, t;
        double r = 0, p = 0, preklop = 0;
        AcGeVector3d n;
        if (m_Geometry.GetType() == ClGePolyline3d::typeSpirala && m_Geometry.GetSpiralData(c, t, r, p, n))
        {
            r = RoundHalfUp(2 * r, 0) / 2;
            p = RoundHalfUp(p, 0);
            // A pitch that rounds below 1 gives no length.
            if (p < 1) return -1.0;
            const double h = RoundHalfUp(c.distanceTo(t), 0);
            // Length per radian again, now for the whole helix. With r = 100, p = 200 and h =
            // 1050, l is about 104.94, one turn about 659.4, and 5.25 turns give 3462 after the
            // last rounding.
            const double l = std::sqrt(p * p / k4PiKv + r * r);
            L = std::trunc(h / p) * 2 * std::numbers::pi * l +
                l * (2 * std::numbers::pi / p) * (h - std::trunc(h / p) * p);
        }
        else if (m_Geometry.GetType() == ClGePolyline3d::typeKrug &&
                 m_Geometry.GetCircleData(c, t, preklop, n))
            L = std::numbers::pi * RoundHalfUp(2 * c.distanceTo(t), 0) + RoundHalfUp(preklop, 0);
        else
            L = ZaokruzenaDuzina(m_Geometry);
        SPodaciKuke kuka;
        pozicija->GetHookData(kuka);
        // Each end with a nonzero hook type adds the same rounded length e. A circle of diameter
        // 300 with a lap of 100 measures 1042, and with two hooks of 120 it measures 1282.
        const double e = RoundHalfUp(kuka.m_L, 0);
        const int k = (pozicija->GetKukaPocetak() ? 1 : 0) + (pozicija->GetKukaKraj() ? 1 : 0);
        return RoundHalfUp(L + k * e, 0);
    };
    CString s;
    // A constant position needs no series for its text unless the target is itself a series. The
    // other cases look one up for the spacings, and a target that is not a series gives up without
    // touching the label when none is found.
    if (!serijaCilj && konstantna)
    {
        const double L = Duzina();
        if (L >= 0) s.Format(L" l=%d", (int)L);
    }
    else
    {
        const ClSerija* serija = NadjiSeriju(cilj, pozicija);
        if (!serija && !serijaCilj)
        {
            Zatvori(pozicija);
            Zatvori(cilj);
            return;
        }
        if (serija)
        {
            std::vector<ClSegSer> segmenti;
            serija->GetSegments(segmenti);
            Zatvori(serija);
            // Each spacing is listed once, in order of first appearance: 150, 200, 150 gives 150,
            // 200. The comparison is exact, so values that differ by a rounding error both appear.
            std::vector<double> razmaci;
            for (const ClSegSer& z : segmenti)
                if (std::find(razmaci.begin(), razmaci.end(), z.m_dRazmak) == razmaci.end())
                    razmaci.push_back(z.m_dRazmak);
            for (double r : razmaci)
                label.AddRazmak(r);
        }
        if (konstantna)
        {
            const double L = Duzina();
            if (L >= 0) s.Format(L" l=%d", (int)L);
        }
    }
    // The count is either the stored one or the position's current count plus its correction, read
    // before the position is closed. It follows the length directly, as in " l=1042(12)", and
    // stands alone when there is no length.
    const int c = useStoredCount ? m_pieceCount : pozicija->GetPieceCount(1) + pozicija->GetDeltaKomada();
    Zatvori(pozicija);
    Zatvori(cilj);
    CString broj;
    broj.Format(L"(%d)", c);
    s += broj;
    label.SetPrefix(s);
}

// Both outputs run in parallel: letters[i] belongs to the segment whose index is segments[i]. They
// stay empty for a constant position, whose label needs no letters to tell varying lengths apart.
void ClSpecifikator::GetShapeLetters(AcDbIntArray& segments, std::vector<char>& letters) const
{
    segments.removeAll();
    letters.clear();
    const ClPozicijaSipkeBase* pozicija = OtvoriPoziciju();
    if (!pozicija) return;
    if (pozicija->Konstantna())
    {
        Zatvori(pozicija);
        return;
    }
    if (m_Geometry.GetType() == ClGePolyline3d::typeKrug)
    {
        Zatvori(pozicija);
        segments.append(0);
        letters.push_back('a');
        return;
    }
    const auto* var = ClVarPozicijaSipke::cast(pozicija);
    if (!var)
    {
        Zatvori(pozicija);
        return;
    }
    const AcDbObject* cilj = Otvori(m_targetId);
    const ClSerija* serija = cilj ? NadjiSeriju(cilj, pozicija) : nullptr;
    std::vector<ClSegFunc> funkcije;
    for (int i = 0; i < var->GetSegFuncCount(); ++i)
    {
        ClSegFunc f;
        var->GetSegFunc(i, f);
        // The series gets the function before the degeneracy test, so the test judges the result
        // of that call. Skipped segments leave gaps in the indices, which is why i is stored and
        // not the running count.
        if (f.GetTip() != 0 && serija) serija->GetSegFunc(f);
        if (f.IsDegenerate()) continue;
        segments.append(i);
        funkcije.push_back(f);
    }
    Zatvori(serija);
    Zatvori(cilj);
    Zatvori(pozicija);
    // The lambdas refer to elements of funkcije, so that vector must not grow or go away while
    // duzine is in use.
    std::vector<std::function<double(double)>> duzine;
    for (const ClSegFunc& f : funkcije)
        duzine.push_back([&f](double t) { return f.GetLengthAt(t, 1); });
    std::vector<int> grupa;
    GroupLikeSegments(duzine, grupa);
    // Letters repeat after 'z': group 26 is 'a' again.
    for (int g : grupa)
        letters.push_back((char)('a' + g % 26));
}

void GroupLikeSegments(const std::vector<std::function<double(double)>>& lengths, std::vector<int>& groups)
{
    // A first length of 0 gives no ratio (not a number) and so nothing alike.
    const double tol = s3poly::GetGlobalTolerance().equalPoint();
    auto Slicni = [tol](const std::function<double(double)>& k, const std::function<double(double)>& l)
    {
        // Two segments are alike when their lengths change in the same proportion. One growing
        // from 100 to 200 and one from 50 to 100 in step share a group, while a constant 80 gets
        // its own, giving groups 0, 0, 1.
        const double k0 = k(0), l0 = l(0);
        // The negated comparison is deliberate in effect: a ratio that is not a number fails "<
        // tol" and so counts as different, which "> = tol" would miss.
        for (double t : {0.0, 0.2, 0.4, 0.6, 0.8})
            if (!(std::fabs(k(t) / k0 - l(t) / l0) < tol)) return false;
        return true;
    };
    groups.assign(lengths.size(), -1);
    int sledeca = 0;
    // Later segments are compared with the first member of a group, not with each other, and
    // groups are numbered in order of first appearance.
    for (size_t k = 0; k < lengths.size(); ++k)
    {
        if (groups[k] >= 0) continue;
        groups[k] = sledeca++;
        for (size_t l = k + 1; l < lengths.size(); ++l)
            if (groups[l] < 0 && Slicni(lengths[k], lengths[l])) groups[l] = groups[k];
    }
}

Acad::ErrorStatus ClSpecifikator::transformBy(const AcGeMatrix3d& xform)
{
    if (Acad::ErrorStatus es = S3DbPoly::transformBy(xform)) return es;
    // Moves and rotations keep scale 1 and carry the local label points along through the matrix.
    // A change of size alters the proportions, so the labels are laid out again.
    if (std::fabs(xform.scale() - 1.0) > 1e-12) LayoutLabels();
    return Acad::eOk;
}

void ClSpecifikator::erased(const AcDbObject* dbObj, bool erasing)
{
    S3DbEntity::erased(dbObj, erasing);
    // Reacts just to the erasing of the parent. Its restoration, when erasing is false, changes
    // nothing here, and the isErased test prevents a second erase.
    if (!erasing || isErased() || !dbObj || dbObj->objectId() != m_ParentId) return;
    // The earlier open mode is remembered so that an object found open for reading is returned to
    // that mode.
    const bool bioPisiv = isWriteEnabled();
    if (!bioPisiv && upgradeOpen() != Acad::eOk) return;
    m_targetId = AcDbObjectId();
    erase();
    if (!bioPisiv) downgradeOpen();
}

Acad::ErrorStatus ClSpecifikator::subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                                    const AcGePoint3d& pickPoint,
                                                    const AcGePoint3d& lastPoint,
                                                    const AcGeMatrix3d& viewXform,
                                                    AcGePoint3dArray& snapPoints, AcDbIntArray& geomIds) const
{
    ClGePolyline3d svet;
    GetGeometry(svet);
    // The pick point and the last point are world points, so the shape is brought to the world
    // before it is searched.
    svet.transformBy(m_Matrix);
    return svet.GetOsnapPoints(osnapMode, (int)gsSelectionMark, pickPoint, lastPoint, viewXform, snapPoints,
                               geomIds);
}

Acad::ErrorStatus ClSpecifikator::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = ClSpecifikatorBase::dwgOutFields(filer)) return es;
    // The record's version number. A new field needs a higher number here and a matching branch
    // and upper limit in dwgInFields.
    filer->writeInt32(4);
    filer->writeInt32(m_updatePending);
    filer->writeInt32(m_pieceCount);
    filer->writeInt32(m_savedRoundedFlag);
    filer->writeSoftPointerId(m_targetId);
    filer->writePoint3d(m_labelPoint);
    filer->writeVector3d(m_direction);
    filer->writeInt32(m_segmentLabelPoints.length());
    for (int i = 0; i < m_segmentLabelPoints.length(); ++i)
        filer->writePoint3d(m_segmentLabelPoints[i]);
    return filer->filerStatus();
}

Acad::ErrorStatus ClSpecifikator::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = ClSpecifikatorBase::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija < 1 || verzija > 4) return RefuseLegacyRecord(filer);
    // Values are read into locals and assigned at the end, so a refused or broken record leaves
    // this class's members unchanged. Fields a version lacks keep 0: version 1 has none of these
    // three, version 2 just the rounded flag.
    int32_t pending = 0, komada = 0, zaobljen = 0, n = 0;
    if (verzija >= 4) filer->readInt32(&pending);
    if (verzija >= 3) filer->readInt32(&komada);
    if (verzija >= 2) filer->readInt32(&zaobljen);
    AcDbObjectId cilj;
    AcGePoint3d tacka;
    AcGeVector3d smer;
    filer->readSoftPointerId(&cilj);
    filer->readPoint3d(&tacka);
    filer->readVector3d(&smer);
    filer->readInt32(&n);
    // One check covers all the reads above, and it must come before n is used.
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    // A count that the bytes left cannot hold, or past the cap, refuses the record.
    const size_t ostalo = filer->bytes().size() - filer->position();
    // Each point takes three doubles, 24 bytes, so 10 points need 240 bytes still unread. The
    // negative test comes first because the cast to size_t would turn such a count into a huge
    // one.
    if (n < 0 || n > kMaxLabelPoints || (size_t)n * 24 > ostalo) return RefuseLegacyRecord(filer);
    AcGePoint3dArray tacke;
    for (int32_t i = 0; i < n; ++i)
    {
        AcGePoint3d p;
        if (Acad::ErrorStatus es = filer->readPoint3d(&p)) return es;
        tacke.append(p);
    }
    m_updatePending = pending;
    m_pieceCount = komada;
    m_savedRoundedFlag = zaobljen;
    m_targetId = cilj;
    m_labelPoint = tacka;
    m_direction = smer;
    m_segmentLabelPoints = tacke;
    return Acad::eOk;
}

CString ClSpecifikator::GetTreeText() const
{
    CString tekst;
    // Format takes its arguments printf-style, so both texts are passed as plain wide string
    // pointers; the temporaries behind them live until the call ends.
    tekst.Format(L"ClSpecifikator [%s], %s", getDbHandle().text().c_str(),
                 (const wchar_t*)FormatTimeText(GetTimeStamp(), L"%d %B %Y"));
    return tekst;
}
