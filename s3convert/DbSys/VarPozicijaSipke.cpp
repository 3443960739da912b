/*
 * Works out the lengths and the shape of a variable bar position, keeps its scheduled series alike
 * and replaces it with a constant position. The stored shape and the segment functions belong
 * together by index, one function for each segment; the setter and the reader both refuse unequal
 * counts. The shape at a place comes from both, and a series' own function can stand in for the
 * position's. A change in one scheduled series is carried to the others of its kind. While the
 * position is being erased, a flag blocks its replacement.
 */
#include "s3convert/DbSys/VarPozicijaSipke.h"

#include "host/Arx.h"
#include "host/ge/AcGeCircArc3d.h"
#include "s3convert/Config/LegacyCheck.h"
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/DbSys/S3DbEntity.h"
#include "s3convert/DbSys/Serija.h"
#include "s3convert/DbSys/SegSer.h"

#include <algorithm>
#include <cmath>

ACRX_DXF_DEFINE_MEMBERS(ClVarPozicijaSipke, ClPozicijaSipkeBase, 0, L"DXFVARPOZICIJASIPKE", L"Stavrix3")

namespace
{
const wchar_t kIzvor[] = L"DbSys\\VarPozicijaSipke";
// The smallest segment function record: its version, an empty polyline's fields, its kind.
constexpr size_t kNajmanjaFunkcija = 4 + 4;

using s3poly::ClGePolyline3d;
} // namespace

double ClVarPozicijaSipke::GetTotalLength() const
{
    double ukupno = 0.0;
    for (const AcDbObjectId& id : m_Serije.Ids())
    {
        AcDbObject* o = nullptr;
        if (acdbOpenObject(o, id, AcDb::kForRead) != Acad::eOk)
        {
            LegacyCheckFailed(kIzvor, __LINE__,
                              L"ClVarPozicijaSipke::GetTotalLength: a series does not open");
            continue;
        }
        if (const ClSerija* s = ClSerija::cast(o)) ukupno += s->GetUkupnaDuzina();
        o->close();
    }
    return ukupno;
}

double ClVarPozicijaSipke::GetLength() const
{
    const int komada = GetPieceCount(1);
    // The mean bar length, rounded to a whole number with halves going up: 1001 over 2 pieces
    // gives 500.5, so 501. No pieces gives 0 and avoids the division.
    if (komada == 0) return 0.0;
    return std::floor(GetTotalLength() / komada + 0.5);
}

// Picks the function for segment i. Kind 0 is taken from the position; for other kinds the first
// listed series with a function of its own fills izSerije, and the position's function is the
// fallback. The result points into m_SegFunkcije or at izSerije, so it must be used before either
// changes. An index out of range gives null.
const ClSegFunc* ClVarPozicijaSipke::Funkcija(int i, ClSegFunc& izSerije) const
{
    if (i < 0 || i >= (int)m_SegFunkcije.size()) return nullptr;
    const ClSegFunc& svoja = m_SegFunkcije[(size_t)i];
    if (svoja.GetTip() == 0) return &svoja;
    for (const AcDbObjectId& id : m_Serije.Ids())
    {
        AcDbObject* o = nullptr;
        if (acdbOpenObject(o, id, AcDb::kForRead) != Acad::eOk)
        {
            LegacyCheckFailed(kIzvor, __LINE__, L"ClVarPozicijaSipke::GetGeometryAt: a series does not open");
            continue;
        }
        const ClSerija* s = ClSerija::cast(o);
        const bool ima = s && s->GetSegFunc(izSerije);
        o->close();
        if (ima) return &izSerije;
    }
    return &svoja;
}

ClGePolyline3d& ClVarPozicijaSipke::GetGeometryAt(ClGePolyline3d& out, double a, double b) const
{
    const ClGePolyline3d& oblik = m_Geometrija;
    // The stored shape is the answer for each early return below, and a typeSpirala shape is never
    // rebuilt.
    out = oblik;
    if (oblik.GetType() == ClGePolyline3d::typeSpirala) return out;
    // A circle is driven by function 0 whatever its segment count, so the test below asks for at
    // least one function.
    const int segmenata = oblik.GetSegmentCount();
    // A damaged position: its shape as stored, told once.
    if ((int)m_SegFunkcije.size() < std::max(segmenata, oblik.GetType() == ClGePolyline3d::typeKrug ? 1 : 0))
    {
        if (!m_bUpozoren)
            acutPrintf(
                L"\nS3 WARNING: !%s@%d: %s\n", kIzvor, __LINE__,
                L"A variable bar position without the segment functions of its shape is drawn as stored.");
        m_bUpozoren = true;
        return out;
    }
    // The count has been tested, so the indexes used below are in range and Funkcija does not
    // return null.
    ClSegFunc izSerije;
    if (oblik.GetType() == ClGePolyline3d::typeKrug)
    {
        AcGePoint3d centar, sav;
        double preklop = 0;
        AcGeVector3d normala;
        if (!oblik.GetCircleData(centar, sav, preklop, normala)) return out;
        // The function's value is a diameter: 300 puts the point on the circle 150 from the
        // centre, in its stored direction. If MakeCircle refuses, the stored circle stays in out.
        const double precnik = Funkcija(0, izSerije)->GetLengthAt(a, b);
        const AcGeVector3d smer = (sav - centar).normal();
        ClGePolyline3d krug = oblik;
        if (krug.MakeCircle(centar, centar + smer * (precnik / 2), preklop, normala)) out = krug;
        return out;
    }
    ClGePolyline3d nova;
    nova.SetLCS(oblik.GetLCS());
    AcGeVector3d x, y;
    oblik.GetAxes(&x, &y);
    nova.SetAxes(x, y);
    // The rebuilt chain starts at the origin with the stored matrix and axes; kraj is its running
    // end, where the next segment begins.
    AcGePoint3d kraj(0, 0, 0);
    for (int i = 0; i < segmenata; ++i)
    {
        const double lambda = Funkcija(i, izSerije)->GetLengthAt(a, b);
        AcGePoint3d p, s, k;
        if (oblik.IsArcSegment(i))
        {
            // An arc of no length is left out, as is one whose chord is too short to divide by;
            // the next segment then joins at the same point.
            if (lambda == 0 || !oblik.SGetAtArc(i, p, s, k)) continue;
            const double tetiva = p.distanceTo(k);
            if (tetiva <= gLegacyTol.equalPoint()) continue;
            // Scaled about its start by lambda over its chord, then moved to the chain's end.
            const double f = lambda / tetiva;
            // With a chord of 50 and lambda 100, f is 2: the arc keeps its angle while radius and
            // chord double, so lambda is the chord's length and not the arc's.
            const AcGePoint3d s1 = kraj + (s - p) * f, k1 = kraj + (k - p) * f;
            // kraj moves only when the segment was taken, so a refused one leaves no gap in the
            // chain.
            if (nova.AppendSegment(AcGeCircArc3d(kraj, s1, k1))) kraj = k1;
        }
        else
        {
            if (!oblik.SGetAt(i, p, k)) continue;
            // Direction comes from the stored segment and length from lambda: one from (0,0) to
            // (30,40) with lambda 100 advances the chain by (60,80).
            const AcGePoint3d novi = kraj + (k - p).normal() * lambda;
            if (nova.AppendSegment(AcGeLineSeg3d(kraj, novi))) kraj = novi;
        }
    }
    out = nova;
    return out;
}

int ClVarPozicijaSipke::AreSeriesConsistent() const
{
    for (const AcDbObjectId& id : m_Serije.Ids())
    {
        AcDbObject* o = nullptr;
        if (acdbOpenObject(o, id, AcDb::kForRead) != Acad::eOk)
        {
            LegacyCheckFailed(kIzvor, __LINE__,
                              L"ClVarPozicijaSipke::AreSeriesConsistent: a series does not open");
            return 0;
        }
        const ClSerija* s = ClSerija::cast(o);
        // A listed object of another class does not count against the position, unlike one that
        // does not open.
        const int dobra = s ? s->CheckSegFuncs() : 1;
        o->close();
        if (!dobra) return 0;
    }
    return 1;
}

void ClVarPozicijaSipke::GetGeometryAndSegFuncs(ClGePolyline3d& geometry,
                                                std::vector<ClSegFunc>& funkcije) const
{
    geometry = m_Geometrija;
    funkcije = m_SegFunkcije;
}

bool ClVarPozicijaSipke::GetSegFunc(int index, ClSegFunc& out) const
{
    if (index < 0 || index >= (int)m_SegFunkcije.size()) return false;
    out = m_SegFunkcije[(size_t)index];
    return true;
}

bool ClVarPozicijaSipke::SetGeometryAndSegFuncs(const ClGePolyline3d& geometry,
                                                const std::vector<ClSegFunc>& funkcije)
{
    // dwgInFields demands the same equality, so a mismatch accepted here would be filed and then
    // refused on reading.
    if (geometry.GetSegmentCount() != (int)funkcije.size()) return false;
    m_Geometrija = geometry;
    m_SegFunkcije = funkcije;
    return true;
}

AcDbObjectId ClVarPozicijaSipke::MakeFixedPos()
{
    // subErase clears the flag while the position is being erased, so a call arriving in that time
    // makes no replacement.
    if (!m_Aktivna) return AcDbObjectId();
    auto* nova = new ClPozicijaSipke;
    if (!KopirajOsnovuU(*nova))
    {
        delete nova;
        LegacyCheckFailed(kIzvor, __LINE__, L"ClVarPozicijaSipke::MakeFixedPos: the position does not copy");
        return AcDbObjectId();
    }
    // Until the replacement has taken the position's place, nova belongs to this method and is
    // deleted on failure; afterwards it is only closed.
    if (!ZameniUOplati(nova, __LINE__))
    {
        delete nova;
        return AcDbObjectId();
    }
    // A representative of the position's shape becomes an instance; one of another shape, and
    // the further entities, come along as full copies.
    ClGePolyline3d oblik = m_Geometrija;
    // The matrices are reset on both local copies, so representatives are compared by shape and
    // not by placement.
    oblik.SetLCS(AcGeMatrix3d());
    for (const AcDbObjectId& id : m_Reprezenti.Ids())
    {
        ClInstancaBase* r = nullptr;
        if (acdbOpenObject(r, id, AcDb::kForRead) != Acad::eOk) continue;
        ClGePolyline3d njen;
        r->GetStoredGeometry(njen);
        njen.SetLCS(AcGeMatrix3d());
        const bool instanca = njen.IsEqual(oblik) != 0;
        S3DbEntity* kopija = instanca ? r->KopijaOsnove(ClInstanca::desc()) : KopijaDeteta(*r);
        r->close();
        if (!kopija) continue;
        // The list is chosen by the copy's class. A copy that no list takes is deleted here, and
        // one that was appended is closed.
        ClIdArray* cilj = nova->GetChildrenArray(kopija->isA());
        if (!cilj || cilj->AppendEntity(kopija) != Acad::eOk)
            delete kopija;
        else
            kopija->close();
    }
    KopirajDecu(m_Elementi, *nova);
    // The id is read while nova is open. The erase comes last, after everything has been copied
    // out of this position, and whoever opened this position still has to close it.
    const AcDbObjectId id = nova->objectId();
    nova->close();
    erase();
    return id;
}

namespace
{
// The stretches agree in number, lengths and bar counts.
bool IsteZone(const std::vector<ClSegSer>& a, const std::vector<ClSegSer>& b)
{
    if (a.size() != b.size()) return false;
    // Spacing and direction are not compared, so stretches that differ only in those count as the
    // same.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i].m_dDuzina - b[i].m_dDuzina) > gLegacyTol.equalPoint() ||
            a[i].m_nBroj != b[i].m_nBroj)
            return false;
    return true;
}
} // namespace

void ClVarPozicijaSipke::modified(const AcDbObject* dbObj)
{
    ClPozicijaSipkeBase::modified(dbObj);
    const ClSerija* izmenjena = ClSerija::cast(dbObj);
    // Changes spread only from a listed series that is in the schedule.
    if (!izmenjena || !m_Serije.Contains(dbObj->objectId()) || !izmenjena->GetSpecifikacija()) return;
    ClGePolyline3d linija;
    izmenjena->GetGeometrija(linija);
    // The matrix is taken off, because each series keeps its own placement and only the line
    // itself is shared.
    linija.SetLCS(AcGeMatrix3d());
    std::vector<ClSegSer> zone;
    izmenjena->GetSegments(zone);
    const int tip = izmenjena->GetTipSerije();
    // Runs over a copy of the ids, so the loop does not depend on the list staying still while
    // series are written.
    for (const AcDbObjectId& id : std::vector<AcDbObjectId>(m_Serije.Ids()))
    {
        if (id == dbObj->objectId()) continue;
        AcDbObject* o = nullptr;
        if (acdbOpenObject(o, id, AcDb::kForRead) != Acad::eOk) continue;
        ClSerija* s = ClSerija::cast(o);
        bool razlikuje = false;
        AcGeMatrix3d sopstveni;
        if (s && s->GetTipSerije() == tip && s->GetSpecifikacija())
        {
            ClGePolyline3d njena;
            s->GetGeometrija(njena);
            // Kept so that the new line can be given this series' own matrix again.
            sopstveni = njena.GetLCS();
            njena.SetLCS(AcGeMatrix3d());
            std::vector<ClSegSer> njeneZone;
            s->GetSegments(njeneZone);
            // Only a series that differs is written. This also ends the exchange when a written
            // series notifies the position in turn: it matches the changed one by then.
            razlikuje = !njena.IsEqual(linija) || !IsteZone(njeneZone, zone);
        }
        o->close();
        if (!razlikuje || acdbOpenObject(o, id, AcDb::kForWrite) != Acad::eOk) continue;
        // The read pass set razlikuje only for a ClSerija, so the cast needs no test here.
        s = ClSerija::cast(o);
        ClGePolyline3d nova = linija;
        nova.SetLCS(sopstveni);
        s->SetGeometrija(nova);
        s->SetSegments(zone);
        o->close();
    }
}

Acad::ErrorStatus ClVarPozicijaSipke::subErase(bool erasing)
{
    m_Aktivna = 0;
    const Acad::ErrorStatus es = ClPozicijaSipkeBase::subErase(erasing);
    // Set back whatever the result, so the position can be replaced again after a failed or
    // reversed erase.
    m_Aktivna = 1;
    return es;
}

Acad::ErrorStatus ClVarPozicijaSipke::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = ClPozicijaSipkeBase::dwgOutFields(filer)) return es;
    filer->writeInt32(1);
    filer->writeInt32((int32_t)m_SegFunkcije.size());
    for (const ClSegFunc& f : m_SegFunkcije)
        if (Acad::ErrorStatus es = f.dwgOutFields(filer)) return es;
    return filer->filerStatus();
}

Acad::ErrorStatus ClVarPozicijaSipke::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = ClPozicijaSipkeBase::dwgInFields(filer)) return es;
    int32_t verzija = 0, broj = 0;
    if (Acad::ErrorStatus es = filer->readInt32(&verzija)) return es;
    if (verzija != 1) return RefuseLegacyRecord(filer);
    if (Acad::ErrorStatus es = filer->readInt32(&broj)) return es;
    // A function takes at least 8 bytes, so 20 bytes left admit at most 2. The count is also held
    // against the shape's segments, which is why the base part is read first.
    const size_t ostalo = filer->bytes().size() - std::min(filer->position(), filer->bytes().size());
    if (broj < 0 || (size_t)broj > ostalo / kNajmanjaFunkcija || broj != m_Geometrija.GetSegmentCount())
        return RefuseLegacyRecord(filer);
    std::vector<ClSegFunc> funkcije((size_t)broj);
    for (ClSegFunc& f : funkcije)
        if (Acad::ErrorStatus es = f.dwgInFields(filer)) return es;
    // The old functions stay until the whole new set has been read.
    m_SegFunkcije = std::move(funkcije);
    return Acad::eOk;
}
