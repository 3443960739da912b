/*
 * Turns a reinforcing bar's geometry into the simplified polyline of a schedule sketch and
 * prepares an empty table of segment slots for it. The shape comes from a stored position, from
 * bare geometry or from a built-in sample, and each of these routes ends in SetPolyline, which
 * frees the old slots, orients the shape and allocates new ones. Two flags govern ownership:
 * m_bUcitana for the slot array and m_bRasporedjena for the segments in it. Loading a position
 * also sets the shared gRasterTolerance, which later steps read, so it has to be set before the
 * sketch polyline is built.
 */
#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/SpecGeom/GePoly3d.h"
#include "report/SpecGeom/SegmentBase.h"
#include "report/SpecGeom/XYRaster.h"
#include "coresvc/Assert.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "entitystore/VarPozicijaSipke.h"
#include "entitystore/VirtualInterface.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "host/ge/AcGeBoundBlock3d.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeCurve3d.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
// The diagonal of the segment's axis box; with flat, of the box's corners with z set to 0.
double BoxDiagonal(const ClGePolyline3d& poli, int n, bool flat, bool& ok)
{
    // SGetAt hands over a curve that the caller must delete, hence the unique_ptr. For a straight
    // segment the diagonal is its length; with flat it is the length seen when looking along z.
    AcGeCurve3d* c = nullptr;
    ok = poli.SGetAt(n, c) != 0;
    if (!ok) return 0;
    const std::unique_ptr<AcGeCurve3d> curve(c);
    const AcGeBoundBlock3d b = curve->orthoBoundBlock();
    AcGePoint3d lo = b.minPoint(), hi = b.maxPoint();
    if (flat) lo.z = hi.z = 0;
    return lo.distanceTo(hi);
}
} // namespace

namespace
{
int MinutLokalnogVremena()
{
    const std::time_t sada = std::time(nullptr);
    std::tm lokalno{};
    // Returns -1 when the time cannot be read, a value no real minute has. localtime_r fills the
    // local structure, so no static buffer is shared between threads.
    if (sada == static_cast<std::time_t>(-1) || !localtime_r(&sada, &lokalno)) return -1;
    return lokalno.tm_min;
}

const CToler& tol = CToler::gDefltTol;
} // namespace

// SetSampleShape reads the minute through this pointer, so assigning another function makes its
// choice of shape predictable. A null pointer counts as minute -1.
int (*gpfnMinutLokalnogVremena)() = MinutLokalnogVremena;

ClKarikiranaSipka::ClKarikiranaSipka() = default;

ClKarikiranaSipka::ClKarikiranaSipka(const ClKarikiranaSipka& other)
{
    CopyFrom(other);
}

ClKarikiranaSipka& ClKarikiranaSipka::operator=(const ClKarikiranaSipka& other)
{
    // Self-assignment has to be caught here, because FreeSegments would otherwise delete the very
    // segments about to be cloned.
    if (this != &other)
    {
        FreeSegments();
        CopyFrom(other);
    }
    return *this;
}

ClKarikiranaSipka::~ClKarikiranaSipka()
{
    FreeSegments();
}

// The segments are deleted only if they were laid out, the array only if it was loaded. Everything
// is then reset, so a second call does nothing.
void ClKarikiranaSipka::FreeSegments()
{
    if (m_ppSegmenti && m_bRasporedjena)
        for (int i = 0; i < m_nBrojSegmenata; ++i)
            delete m_ppSegmenti[i];
    if (m_bUcitana) delete[] m_ppSegmenti;
    m_ppSegmenti = nullptr;
    m_nBrojSegmenata = 0;
    m_bRasporedjena = 0;
    m_bUcitana = 0;
}

// Copies over the current members without freeing anything, so an object that already holds
// segments must call FreeSegments first, as the assignment does.
void ClKarikiranaSipka::CopyFrom(const ClKarikiranaSipka& o)
{
    m_Raster = o.m_Raster;
    m_aObelezavanja = o.m_aObelezavanja;
    m_aTekstovi.Copy(o.m_aTekstovi);
    m_aZakoniPromene.Copy(o.m_aZakoniPromene);
    m_PoliLinija = o.m_PoliLinija;
    m_PoliLinijaKarikature = o.m_PoliLinijaKarikature;
    m_Okvir = o.m_Okvir;
    m_dPrecnik = o.m_dPrecnik;
    m_dPrecnikSavijanja = o.m_dPrecnikSavijanja;
    m_dPrecnikSavijanjaKuke = o.m_dPrecnikSavijanjaKuke;
    m_nNacinKotiranja = o.m_nNacinKotiranja;
    m_bPosebnoOblikovanje = o.m_bPosebnoOblikovanje;
    m_nObelezavanjeRadijusaPovijanja = o.m_nObelezavanjeRadijusaPovijanja;
    m_nObelezavanjeSkretnihUglova = o.m_nObelezavanjeSkretnihUglova;
    std::copy(o.m_TackaTekstova, o.m_TackaTekstova + 3, m_TackaTekstova);
    m_dVisinaTeksta = o.m_dVisinaTeksta;
    m_dFaktorSirine = o.m_dFaktorSirine;
    m_nBrojPonavljanja = o.m_nBrojPonavljanja;
    m_dRazmera = o.m_dRazmera;
    m_dVisinaReda = o.m_dVisinaReda;
    m_dVisinaOblika = o.m_dVisinaOblika;
    m_dSirinaOblika = o.m_dSirinaOblika;
    m_dDuzinaKuke = o.m_dDuzinaKuke;
    m_dUgaoKuke = o.m_dUgaoKuke;
    m_dSirina = o.m_dSirina;
    m_dUkupanPreklop = o.m_dUkupanPreklop;
    m_dPopravkaDuzine = o.m_dPopravkaDuzine;
    m_bKukaNaPocetku = o.m_bKukaNaPocetku;
    m_bKukaNaKraju = o.m_bKukaNaKraju;
    m_bObrnutaKukaNaPocetku = o.m_bObrnutaKukaNaPocetku;
    m_bObrnutaKukaNaKraju = o.m_bObrnutaKukaNaKraju;
    m_bUzengija = o.m_bUzengija;
    m_b3D = o.m_b3D;
    m_bZaobljenost = o.m_bZaobljenost;
    m_bSveDuzinePromenljivih = o.m_bSveDuzinePromenljivih;
    m_bRadijalnoObelezavanje = o.m_bRadijalnoObelezavanje;
    m_nPosebneKuke = o.m_nPosebneKuke;
    m_idPozicije = o.m_idPozicije;

    // The clones are made before the flags claim them, so a throwing clone leaves nothing owned
    // twice.
    if (o.m_bUcitana && o.m_ppSegmenti)
    {
        std::unique_ptr<CSegmentBase*[]> niz(new CSegmentBase*[o.m_nBrojSegmenata]());
        std::vector<std::unique_ptr<CSegmentBase>> klonovi(o.m_nBrojSegmenata);
        if (o.m_bRasporedjena)
            for (int i = 0; i < o.m_nBrojSegmenata; ++i)
                if (o.m_ppSegmenti[i])
                {
                    klonovi[i].reset(o.m_ppSegmenti[i]->Clone());
                    // The clone must refer to this object's raster; a pointer to the source's
                    // raster would dangle once the source is destroyed.
                    klonovi[i]->m_pRaster = &m_Raster;
                }
        for (int i = 0; i < o.m_nBrojSegmenata; ++i)
            niz[i] = klonovi[i].release();
        m_ppSegmenti = niz.release();
    }
    // The count stays in step with the array: a source without one gives 0, so loops over the
    // slots do not run on a null pointer.
    m_nBrojSegmenata = o.m_ppSegmenti ? o.m_nBrojSegmenata : 0;
    m_bUcitana = o.m_bUcitana;
    m_bRasporedjena = o.m_bRasporedjena;

    m_nIndeksPreseka = o.m_nIndeksPreseka;
    m_strNapomeneReda = o.m_strNapomeneReda;
    m_strNapomeneCrteza = o.m_strNapomeneCrteza;
}

namespace
{
// Appends the raw memory of the value, so it suits plain numbers and arrays of them. A CString
// passed here would add its pointer rather than its characters, which is why text goes through
// DodajTekst.
template <class T> void DodajBajtove(std::string& k, const T& v)
{
    k.append(reinterpret_cast<const char*>(&v), sizeof v);
}

void DodajTekst(std::string& k, const CString& s)
{
    // The length comes first so that neighbouring values cannot run together: "AB" is written as 2
    // and then two characters.
    DodajBajtove(k, s.GetLength());
    k.append(reinterpret_cast<const char*>(s.GetString()), sizeof(wchar_t) * s.GetLength());
}
} // namespace

// Joins the sketch's inputs into one byte string, with list sizes ahead of their entries. The
// position id and m_strNapomeneReda are left out, and those are the two members TakeLayoutOf
// keeps, so sketches that differ only in them have equal keys. A new input that affects the layout
// has to be added here, or two different sketches would share a key.
std::string ClKarikiranaSipka::LayoutInputKey() const
{
    std::string k;
    k.reserve(1024);
    m_PoliLinija.AppendStoredForm(k);
    m_PoliLinijaKarikature.AppendStoredForm(k);
    DodajBajtove(k, m_aZakoniPromene.GetSize());
    for (int i = 0; i < m_aZakoniPromene.GetSize(); ++i)
    {
        const SZakonPromene& z = m_aZakoniPromene[i];
        DodajBajtove(k, z.m_nTip);
        DodajBajtove(k, z.m_dVrednosti);
        DodajBajtove(k, z.m_arrDuzineSeg.GetSize());
        for (int j = 0; j < z.m_arrDuzineSeg.GetSize(); ++j)
        {
            const SDuzinaSeg& d = z.m_arrDuzineSeg[j];
            for (double x : {d.m_dPrva, d.m_dDruga, d.m_dTreca})
                DodajBajtove(k, x);
        }
    }
    for (double x : {m_dPrecnik, m_dPrecnikSavijanja, m_dPrecnikSavijanjaKuke, m_dFaktorSirine, m_dDuzinaKuke,
                     m_dUgaoKuke, m_dUkupanPreklop, m_dPopravkaDuzine, m_Raster.m_aspect})
        DodajBajtove(k, x);
    for (int n : {m_nNacinKotiranja, m_bPosebnoOblikovanje, m_nObelezavanjeRadijusaPovijanja,
                  m_nObelezavanjeSkretnihUglova, m_nBrojSegmenata, m_nBrojPonavljanja, m_bKukaNaPocetku,
                  m_bKukaNaKraju, m_bObrnutaKukaNaPocetku, m_bObrnutaKukaNaKraju, m_bUcitana, m_bUzengija,
                  m_b3D, m_nPosebneKuke, m_nIndeksPreseka})
        DodajBajtove(k, n);
    DodajTekst(k, m_strNapomeneCrteza);
    return k;
}

void ClKarikiranaSipka::TakeLayoutOf(const ClKarikiranaSipka& other)
{
    if (this == &other) return;
    // The assignment below overwrites every copied member, so the two that belong to this sketch
    // are saved first and put back afterwards.
    const CId pozicija = m_idPozicije;
    const CString napomene = m_strNapomeneReda;
    *this = other;
    m_idPozicije = pozicija;
    m_strNapomeneReda = napomene;
    // The segments are clones of the other sketch's, so they are told to release the places they
    // were copied with.
    ReleasePlaces();
}

void ClKarikiranaSipka::ReleasePlaces()
{
    for (int i = 0; m_ppSegmenti && i < m_nBrojSegmenata; ++i)
        if (m_ppSegmenti[i]) m_ppSegmenti[i]->ReleasePlaces();
}

AcGePoint3d ClKarikiranaSipka::SlotStart(const CSegmentBase& s) const
{
    return RasterPoint(s.m_nStartX, s.m_nStartY);
}

AcGePoint3d ClKarikiranaSipka::SlotEnd(const CSegmentBase& s) const
{
    return RasterPoint(s.m_nEndX, s.m_nEndY);
}

void ClKarikiranaSipka::GetHooks(int& naPocetku, int& naKraju, int& obrnutaNaPocetku,
                                 int& obrnutaNaKraju) const
{
    naPocetku = m_bKukaNaPocetku;
    naKraju = m_bKukaNaKraju;
    obrnutaNaPocetku = m_bObrnutaKukaNaPocetku;
    obrnutaNaKraju = m_bObrnutaKukaNaKraju;
}

AcGeMatrix3d ClKarikiranaSipka::GetMostHorizontalMatrix(const ClGePolyline3d& p)
{
    CGeometrijaSipke g;
    p.GetBarGeometry(g);
    return g.MakeMostHorizontalPolyline(tol);
}

CGeometrijaSipke ClKarikiranaSipka::GetPositionGeometry(const APozicijaSipke* pozicija) const
{
    if (CVirtualInterface::Konstantna(pozicija)) return CVirtualInterface::GetGeometrijuSipke(pozicija);
    const auto* pVarPoz = dynamic_cast<const CVarPozicijaSipke*>(pozicija);
    S4_ASSERT(pVarPoz);

    // The middle of the series stands in when no section is chosen, and also when the chosen index
    // lies past the end of the list. With three parameters, index 2 takes the last one and index 3
    // falls back to 0.5.
    double parametar = 0.5;
    if (m_nIndeksPreseka >= 0)
    {
        CArray<double, double> parametri;
        pVarPoz->GetLinijaSerije().GetParametrePresekaZaCrtanje(parametri, 0, nullptr, 0);
        if (m_nIndeksPreseka < parametri.GetSize()) parametar = parametri[m_nIndeksPreseka];
    }
    if (pVarPoz->GetGeometrijuSipke().GetTip() != tgsPoli)
        return CVirtualInterface::GetGeometrijuSipke(pozicija);

    CPoliLinija3d sipka;
    double osnovni = parametar;
    CTransform polozaj;
    pVarPoz->GetReprezentaNaParam(parametar, 0, 0, sipka, osnovni, tol, &polozaj);
    // A position without stations has no bar of its own there: its own geometry stands in.
    if (sipka.BrojSegmenata() == 0) return CVirtualInterface::GetGeometrijuSipke(pozicija);
    CGeometrijaSipke g(sipka);
    // polozaj is the placement filled in by the call above. Applying its inverse takes the bar out
    // of that placement; if it cannot be inverted, the bar is used as it came.
    if (polozaj.InvertujTransformaciju()) g.Transformisi(polozaj);
    return g;
}

// Finds a view for the position's geometry. For a planar shape without a stored index it returns 0
// and leaves t alone, and SetFromPosition then uses the most horizontal view instead.
int ClKarikiranaSipka::GetViewTransform(const APozicijaSipke* pozicija, CTransform& t)
{
    // Only hook types 1 and 2, at either end, count as hooks when the transforms are requested.
    const int kuke = pozicija->GetTipKuke(1) == 1 || pozicija->GetTipKuke(1) == 2 ||
                     pozicija->GetTipKuke(2) == 1 || pozicija->GetTipKuke(2) == 2;
    const CGeometrijaSipke& g = pozicija->GetGeometrijuSipke();
    CTransform ravan;
    // Spatial means a polyline for which no plane could be found within tolerance; other geometry
    // types are treated as not spatial.
    const bool prostorna = g.GetTip() == tgsPoli && !g.GetPoliLinija3d().Ravanska(ravan, tol);
    OCArray<CTransform> polozaji;
    CArray<int, int> brojevi;
    const int indeks = pozicija->DajIndexTransfZaCrtezSpecif();
    if (indeks >= 0)
    {
        int rezultat = 0;
        if (g.DajTransfZaSpecifikaciju(indeks, polozaji, brojevi, kuke, tol) && polozaji.GetSize() > 0)
        {
            t = polozaji[0];
            rezultat = 1;
        }
        if (prostorna)
        {
            AcGeMatrix3d pogled;
            g.JedanPogled3dSipke(-1, pogled, tol);
            t.DodajTransform(CTransform(pogled));
        }
        return rezultat;
    }
    if (!prostorna) return 0;
    // The first transform offered is taken when there is one, and the spatial view is then added
    // to it.
    if (g.DajTransfZaSpecifikaciju(-1, polozaji, brojevi, kuke, tol) && polozaji.GetSize() > 0)
        t = polozaji[0];
    AcGeMatrix3d pogled;
    g.JedanPogled3dSipke(-1, pogled, tol);
    t.DodajTransform(CTransform(pogled));
    return 1;
}

// Stores the shape and hook data and rebuilds both polylines and the slot table. The hook flags
// must be set before the slots are counted, since each hook takes a slot. Laws of change are not
// touched here, so callers set them beforehand.
void ClKarikiranaSipka::SetPolyline(const ClGePolyline3d& p, int kukaNaPocetku, int kukaNaKraju,
                                    int obrnutaNaPocetku, int obrnutaNaKraju, double ugaoKuke,
                                    double duzinaKuke, double preklop, int sopstveniPogled)
{
    m_PoliLinija = p;
    m_bKukaNaPocetku = kukaNaPocetku;
    m_bKukaNaKraju = kukaNaKraju;
    m_bObrnutaKukaNaPocetku = obrnutaNaPocetku;
    m_bObrnutaKukaNaKraju = obrnutaNaKraju;
    m_dUgaoKuke = ugaoKuke;
    m_dDuzinaKuke = duzinaKuke;
    m_dUkupanPreklop = preklop;
    FreeSegments();
    // BuildSketchPolyline only ever raises this flag, so it has to be lowered before each new
    // shape.
    m_b3D = 0; // of the shape loaded before

    int mesta = 0;
    if (m_PoliLinija.GetType() == ClGePolyline3d::typeKrug ||
        m_PoliLinija.GetType() == ClGePolyline3d::typeSpirala)
    {
        m_PoliLinijaKarikature = m_PoliLinija;
        mesta = 1;
    }
    else if (m_PoliLinija.GetType() == ClGePolyline3d::typePoliLinija)
    {
        // With its own view the shape is already oriented, and turning it again would undo that
        // choice. The same flag is passed on so that the sketch copy is not rotated either.
        if (!sopstveniPogled) m_PoliLinija.transformBy(GetMostHorizontalMatrix(m_PoliLinija));
        BuildSketchPolyline(m_PoliLinijaKarikature, m_PoliLinija, sopstveniPogled);
        // A bar of 4 segments with a hook at both ends gets 6 slots. A circle or a spiral gets a
        // single one.
        mesta = m_PoliLinija.GetSegmentCount() + (m_bKukaNaPocetku ? 1 : 0) + (m_bKukaNaKraju ? 1 : 0);
    }
    // The parentheses set every slot to null. At least one is allocated even when the count is 0,
    // so the pointer is always valid after loading. FreeSegments has cleared m_bRasporedjena, so
    // the slots own nothing until a layout fills them.
    m_ppSegmenti = new CSegmentBase*[std::max(mesta, 1)]();
    m_nBrojSegmenata = mesta;
    m_bUcitana = 1;
}

void ClKarikiranaSipka::SetPolylineWithLaws(const ClGePolyline3d& p, const CArray<SZakonPromene>& zakoni,
                                            int kukaNaPocetku, int kukaNaKraju, int obrnutaNaPocetku,
                                            int obrnutaNaKraju, double ugaoKuke, double duzinaKuke,
                                            double preklop, int sopstveniPogled)
{
    const CArray<SZakonPromene> kopija(zakoni); // zakoni may be this sketch's own laws
    m_aZakoniPromene.Copy(kopija);
    SetPolyline(p, kukaNaPocetku, kukaNaKraju, obrnutaNaPocetku, obrnutaNaKraju, ugaoKuke, duzinaKuke,
                preklop, sopstveniPogled);
}

namespace
{
// The segment lengths of every bar the schedule counts of a variable polyline position, bar by
// bar, at the parameters of its sections (a ring's diameter, as its first law runs); none for
// another position.
void DuzineSipki(const APozicijaSipke& pozicija, std::vector<std::vector<double>>& duzine)
{
    duzine.clear();
    const auto* var = dynamic_cast<const CVarPozicijaSipke*>(&pozicija);
    const int tip = var ? var->GetGeometrijuSipke().GetTip() : -1;
    if (tip != tgsPoli && tip != tgsKrug) return;
    const CToler& tol = CToler::gDefltTol;
    CArray<double, double> parametri;
    var->GetLinijaSerije().GetParametrePresekaZaCrtanje(parametri, 0, nullptr, 0);
    for (int i = 0; i < parametri.GetSize(); ++i)
    {
        CPoliLinija3d sipka;
        double osnovni = 0;
        var->GetReprezentaNaParam(parametri[i], 0, 0, sipka, osnovni, tol, nullptr);
        std::vector<double> d;
        for (int j = 0; j < sipka.BrojSegmenata(); ++j)
        {
            CDuz duz;
            CLuk luk;
            const bool naLuku = sipka.GetSegment(j, duz, luk, tol) == ASegment3d::SG_LUK3D;
            if (tip == tgsKrug)
            {
                // A ring is described by one number, the diameter of its first arc: a radius of 50
                // gives 100. A bar without an arc leaves an empty list, and UnosiZakona then adds
                // nothing for the law.
                if (!naLuku) continue;
                d.push_back(2 * luk.GetRadius());
                break;
            }
            d.push_back(naLuku ? luk.Duzina() : duz.Duzina());
        }
        duzine.push_back(d);
    }
}

// A segment that varies from bar to bar lists its length on each bar, after the header of one
// group of them all, as the law table reads it.
void UnosiZakona(const std::vector<std::vector<double>>& duzine, CArray<SZakonPromene>& zakoni)
{
    const int n = (int)duzine.size();
    if (n == 0) return;
    for (int j = 0; j < zakoni.GetSize(); ++j)
    {
        SZakonPromene& z = zakoni[j];
        // The range alone, first to last, has no entries to list.
        if (z.m_nTip != SZakonPromene::etOdDo || z.m_arrDuzineSeg.GetSize() > 0) continue;
        // A law is filled only if every bar has a segment j. One shorter bar would otherwise be
        // read past its end.
        if (!std::all_of(duzine.begin(), duzine.end(),
                         [&](const std::vector<double>& d) { return j < (int)d.size(); }))
            continue;
        // The header is the negated number of bars. Three bars of 1.2, 1.4 and 1.6 give the
        // entries -3, 1.2, 1.4, 1.6.
        z.m_arrDuzineSeg.Add(SDuzinaSeg(-n, 0, 0));
        for (const std::vector<double>& d : duzine)
            z.m_arrDuzineSeg.Add(SDuzinaSeg(d[j], 0, 0));
    }
}
} // namespace

// Reads the position and its shaping rules inside one block, keeps the results in locals, and
// builds the sketch after the objects are closed. If the document, the position, its steel or its
// standard shaping is not found, the method returns with the new id stored and no segments loaded.
void ClKarikiranaSipka::SetFromPosition(CId pozicija)
{
    FreeSegments();
    m_idPozicije = pozicija;

    ClGePolyline3d P;
    int kukaP = 0, kukaK = 0, obrnutaP = 0, obrnutaK = 0, V = 0, konstantna = 1;
    double ugao = 0, duzina = 0, preklop = 0;
    CGeometrijaSipke G2;
    std::vector<std::vector<double>> duzineSipki;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        CId idDokumenta;
        if (!CDokument::exists(mgr, idDokumenta)) return;
        const TOtvoreno<const CDokument> d(mgr, idDokumenta);
        const TOtvoreno<const APozicijaSipke> p(mgr, pozicija);
        if (!d || !p) return;
        const double mpj = d->GetKolikoJeMetaraACADUnit();
        const CCelikItem* celik = d->GetPropis().GetCelik(p->GetStrCelik());
        const COblikovanjeArmatureItem* standardno = celik ? celik->GetOblArm(p->GetStrOblArm()) : nullptr;
        // Written as a negated comparison so that a NaN is refused as well as zero and negative
        // values; mpj is a divisor further down.
        if (!standardno || !(mpj > 0)) return;

        COblikovanjeArmatureItem posebno;
        // item points to the special shaping when the position has one. The bar diameter is still
        // read from the standard shaping below.
        const COblikovanjeArmatureItem* item = standardno;
        m_bPosebnoOblikovanje = 0;
        if (p->GetPosebnoOblikovanje(posebno))
        {
            m_bPosebnoOblikovanje = 1;
            item = &posebno;
        }

        m_dPopravkaDuzine = 0;
        const CMnoziociPopravkeDuzineSipke& mnozioci = p->DajMnoziocePopravkeDuzineSipke();
        if (mnozioci.DajKoristeSeMnozioci())
        {
            m_dPopravkaDuzine = mnozioci.DajMnozilacUzPrecnikSipke() * item->GetPrecnik() +
                                mnozioci.DajMnozilacUzPoluprecnikKrivineKuke() * item->GetR2() * 0.5;
            // A correction of at most 0.01 in size counts as none and is reset to 0. A larger one,
            // of either sign, marks the shaping as special.
            if (CToler::Veci(std::fabs(m_dPopravkaDuzine), 0.01, tol))
                m_bPosebnoOblikovanje = 1;
            else
                m_dPopravkaDuzine = 0;
        }

        m_bUzengija = p->GetUzengija();
        m_dPrecnikSavijanja = m_bUzengija ? item->GetR3() : item->GetR2();
        m_dPrecnikSavijanjaKuke = m_bUzengija ? item->GetR3() : item->GetR1();

        CTransform T;
        V = GetViewTransform(p.get(), T);
        m_nObelezavanjeRadijusaPovijanja = p->DajObelezavanjeRadijusaPovijanja();
        m_nObelezavanjeSkretnihUglova = p->DajObelezavanjeSkretnihUglova();

        const int tipP = p->GetTipKuke(1), tipK = p->GetTipKuke(2);
        // One bit for each end and type: type 3 sets 1 at the start and 2 at the end, type 4 sets
        // 4 and 8. Type 4 at the start with type 3 at the end gives 4 + 2 = 6.
        m_nPosebneKuke =
            (tipP == 3 ? 1 : 0) | (tipK == 3 ? 2 : 0) | (tipP == 4 ? 4 : 0) | (tipK == 4 ? 8 : 0);
        APozicijaSipke::RazdvojiKomentarPozicijeNaNapomeneCetezaINapomeneReda(
            p->GetStrKomentar(), m_strNapomeneCrteza, m_strNapomeneReda);

        ugao = m_bUzengija ? item->GetAlfa_u() : item->GetAlfa();
        duzina = (m_bUzengija ? item->GetL2() : item->GetL1()) / mpj;

        const CGeometrijaSipke G = GetPositionGeometry(p.get());
        const CTransform M(G.GetTip() == tgsPoli ? G.MakeMostHorizontalPolyline(tol) : AcGeMatrix3d());
        // The view found by GetViewTransform wins; without one, a polyline is laid as horizontally
        // as possible and other shapes stay as they are.
        const CTransform& pogled = V ? T : M;
        preklop = G.GetTip() == tgsSpirala ? G.DajZbirPreklopaSpirale() : 0;
        // The tolerance is 0.004999 divided by the drawing's scale: with mpj 1 it is 0.004999,
        // with mpj 0.001 it is 4.999. The value is global, so loading a position changes it for
        // every sketch.
        gRasterTolerance = 0.004999 / mpj;
        G2 = GetPositionGeometry(p.get());
        G2.Transformisi(pogled);
        P = ClGePolyline3d(G2);

        m_dPrecnik = standardno->GetPrecnik() / mpj;

        kukaP = tipP == 1 || tipP == 2;
        kukaK = tipK == 1 || tipK == 2;
        // Type 2 is the reversed form of a hook, type 1 the ordinary one.
        obrnutaP = kukaP && tipP == 2;
        obrnutaK = kukaK && tipK == 2;
        const bool F = !P.GetNormal().isCodirectionalTo(AcGeVector3d(0, 0, 1), tol.GetAcGeTol());

        if (G.GetTip() == tgsPoli)
        {
            CPoliLinija3d L = GetPositionGeometry(p.get()).GetPoliLinija3d();
            L.Transformisi(pogled);
            // A straight bar does not determine a bending plane, so the normal is taken from the
            // geometry and carried through the same view as the line.
            const bool prava = L.DaLiJeLinija(tol) != 0;
            CVektor N(0, 0, 0);
            if (prava)
            {
                N = G.GetNormala();
                N.Transformisi(pogled);
            }
            const CGabarit& gab = L.GetGabarit();
            const CTacka &lo = gab.GetMinTeme(), &hi = gab.GetMaxTeme();
            CTransform R;
            // A box with extent along all three axes around a planar shape means that its plane is
            // tilted. R is then applied to the line, the geometry and the normal alike, so that
            // they stay in one coordinate system, and P is rebuilt from the result.
            if (!V && CToler::Razliciti(hi.GetX() - lo.GetX(), 0, tol) &&
                CToler::Razliciti(hi.GetY() - lo.GetY(), 0, tol) &&
                CToler::Razliciti(hi.GetZ() - lo.GetZ(), 0, tol) && L.Ravanska(R, tol))
            {
                L.Transformisi(R);
                G2.Transformisi(R);
                if (prava) N.Transformisi(R);
                P = ClGePolyline3d(G2);
            }
            const CVektor pocetak = CSavijanjePoliLinije3d::DajPravacSavijanja(L, N, true, F);
            const CVektor kraj = CSavijanjePoliLinije3d::DajPravacSavijanja(L, N, false, F);
            if (!prava)
            {
                // The reversal depends on which way the bending direction points along z. The two
                // ends are tested with opposite signs: a negative product flips the start hook, a
                // positive one the end hook. A straight bar keeps its flags.
                if (CVektor::SkalarniProizvod(pocetak, CVektor::zVektor) < 0) obrnutaP = !obrnutaP;
                if (CVektor::SkalarniProizvod(kraj, CVektor::zVektor) > 0) obrnutaK = !obrnutaK;
            }
        }
        konstantna = CVirtualInterface::Konstantna(p.get());
        // Lengths for each bar are gathered only when the sketch stands for the whole series. With
        // a section chosen, it shows that one bar.
        if (!konstantna && m_nIndeksPreseka < 0) DuzineSipki(*p, duzineSipki);
    }

    m_nBrojPonavljanja = 1;
    CVarPozicijaSipke::InicijalizacijaZakonaPromeneSegmenata(pozicija, m_aZakoniPromene);
    if (!konstantna && m_nIndeksPreseka < 0) UnosiZakona(duzineSipki, m_aZakoniPromene);
    if (konstantna)
    {
        // The merged polyline is taken only if it still has segments, so a merge that yields
        // nothing cannot wipe out the shape.
        const ClGePolyline3d spojena = P.MergeSegments();
        if (spojena.GetSegmentCount() > 0) P = spojena;
        // A full circle has no ends to reverse a hook at.
        if (P.GetType() == ClGePolyline3d::typeKrug) obrnutaP = obrnutaK = 0;
        if (P.GetType() == ClGePolyline3d::typePoliLinija)
            for (int i = 0; i < P.GetSegmentCount(); ++i)
            {
                AcGeCircArc3d luk;
                if (!P.IsArcSegment(i) || !P.GetSegment(i, luk)) continue;
                // An arc that rises no more than the raster tolerance above its chord is replaced
                // by the chord. With a tolerance of 4.999, a rise of 4 becomes a straight line and
                // a rise of 6 stays an arc.
                if (CToler::ManjiJednak(std::fabs(GetArcSagitta(luk)), gRasterTolerance, tol))
                    P.SetSegment(i, AcGeLineSeg3d(luk.startPoint(), luk.endPoint()));
            }
        SetPolyline(P, kukaP, kukaK, obrnutaP, obrnutaK, ugao, duzina, preklop, V);
    }
    else
    {
        // For a chosen section the laws are set up again from that section's geometry, replacing
        // those taken from the position above.
        if (m_nIndeksPreseka >= 0)
            CVarPozicijaSipke::DefaultInicijalizacijaZakonaPromeneSegmenata(G2, m_aZakoniPromene);
        SetPolylineWithLaws(P, m_aZakoniPromene, kukaP, kukaK, obrnutaP, obrnutaK, ugao, duzina, preklop, V);
    }
    m_bUcitana = 1;
}

// Loads a shape that belongs to no position: the id is cleared, there are no hooks, and the
// bending diameters are fixed values. An empty polyline returns at once and leaves the previous
// sketch in place.
void ClKarikiranaSipka::SetGeometry(const CGeometrijaSipke& geometrija, int obelezavanjeUglova)
{
    if (geometrija.GetTip() == tgsPoli && geometrija.GetPoliLinija3d().BrojSegmenata() == 0) return;
    CBaseManager mgr(nullptr, etlLevel1);
    CId idDokumenta;
    double mpj = 0;
    if (CDokument::exists(mgr, idDokumenta))
        if (const TOtvoreno<const CDokument> d{mgr, idDokumenta}) mpj = d->GetKolikoJeMetaraACADUnit();
    FreeSegments();
    m_idPozicije = CId();
    m_aZakoniPromene.RemoveAll();
    m_bUzengija = 0;
    m_dPrecnikSavijanja = 0.05;
    m_dPrecnikSavijanjaKuke = 0.1;
    m_nObelezavanjeSkretnihUglova = obelezavanjeUglova;
    // Without a readable document the tolerance set earlier stays in force.
    if (mpj > 0) gRasterTolerance = 0.004999 / mpj;
    CVarPozicijaSipke::DefaultInicijalizacijaZakonaPromeneSegmenata(geometrija, m_aZakoniPromene);
    SetPolyline(ClGePolyline3d(geometrija), 0, 0, 0, 0, 0, 0, 0, 0);
    m_bUcitana = 1;
}

void ClKarikiranaSipka::SetSampleShape()
{
    struct SOblik
    {
        std::vector<AcGePoint3d> tacke;
        std::vector<double> duzine;
    };
    static const SOblik oblici[3] = {
        {{{0, 0, 0}, {129, 0, 0}, {201, 22, 0}, {300, 22, 0}, {300, 9, 0}}, {129, 75.28612, 99, 13}},
        {{{0, 20, 0}, {77, 20, 0}, {97, 0, 0}, {203, 0, 0}, {223, 20, 0}, {300, 20, 0}},
         {77, 28.28, 106, 28.28, 77}},
        {{{0, 0, 0},
          {0, 14, 0},
          {80, 28, 0},
          {80, 42, 0},
          {-18, 42, 0},
          {-18, 28, 0},
          {60, 14, 0},
          {60, 0, 0}},
         {14, 81.215, 14, 108, 14, 79.246, 14}}};

    FreeSegments();
    m_idPozicije = CId();
    m_aZakoniPromene.RemoveAll();
    const int minut = gpfnMinutLokalnogVremena ? gpfnMinutLokalnogVremena() : -1;
    // Minutes 20 to 39 choose the second shape and 40 to 59 the third. Everything else, including
    // the -1 of a failed reading, falls to the first.
    const SOblik& oblik = oblici[minut >= 40 && minut < 60 ? 2 : minut >= 20 && minut < 40 ? 1 : 0];
    ClGePolyline3d poli;
    for (size_t i = 0; i < oblik.tacke.size(); ++i)
    {
        poli.AppendPoint(oblik.tacke[i]);
        // Each segment gets its law when its end point is added, so there is one law fewer than
        // points: the first shape has 5 points and 4 laws.
        if (i > 0) m_aZakoniPromene.Add(SZakonPromene(oblik.duzine[i - 1]));
    }
    m_bUzengija = 0;
    m_dPrecnikSavijanja = 0.24;
    m_dPrecnikSavijanjaKuke = 0.1;
    SetPolyline(poli, 0, 0, 0, 0, 0, 0, 0, 0);
    m_bUcitana = 1;
}

// Looks for the turn in which the worst foreshortened segment keeps the largest share of its size.
// It returns 0 with the identity matrix when the shape has no extent along one of the axes, since
// such a shape needs no spatial view.
int ClKarikiranaSipka::GetBest3DViewMatrix(const ClGePolyline3d& poli, AcGeMatrix3d& m)
{
    m = AcGeMatrix3d();
    const AcGeLineSeg3d extents = poli.GetExtents();
    const AcGePoint3d a = extents.startPoint(), b = extents.endPoint();
    for (double d : {b.x - a.x, b.y - a.y, b.z - a.z})
        if (!CToler::Razliciti(d, 0, CToler::gDefltTol)) return 0;

    // True sizes; a segment that cannot be read or has none takes no part.
    const int count = poli.GetSegmentCount();
    std::vector<double> sizes(count, 0);
    for (int i = 0; i < count; ++i)
    {
        bool ok = false;
        sizes[i] = BoxDiagonal(poli, i, false, ok);
    }
    const double deg = std::numbers::pi / 180;
    double best = 0;
    // Each list starts from its middle value and moves outwards. Together with the strict
    // comparison below, this makes equal scores go to the pair tried first, starting with 20 and
    // 30 degrees.
    for (int a : {20, 23, 17, 26, 14, 29, 11})
        for (int bb : {30, 33, 27, 36, 24, 39, 21})
        {
            // The turn about y is applied first, then the one about x. At 30 and 20 degrees, unit
            // segments along x, y and z are seen with lengths of about 0.88, 0.94 and 0.58, so a
            // shape with all three scores 0.58.
            const AcGeMatrix3d M = AcGeMatrix3d::rotation(a * deg, AcGeVector3d(1, 0, 0)) *
                                   AcGeMatrix3d::rotation(bb * deg, AcGeVector3d(0, 1, 0));
            ClGePolyline3d turned(poli);
            turned.transformBy(M);
            double score = 1;
            for (int i = 0; i < count; ++i)
            {
                if (!(sizes[i] > 0)) continue;
                bool ok = false;
                const double seen = BoxDiagonal(turned, i, true, ok);
                // Starting from 1 caps the score, so an arc whose flat box grows when turned
                // cannot raise it.
                if (ok) score = std::min(score, seen / sizes[i]);
            }
            if (score > best)
            {
                best = score;
                m = M;
            }
        }
    return 1;
}

// Makes the sketch copy of the shape: it is turned to the best spatial view if it has depth, and a
// straight segment lying over another is moved aside so that both can be seen.
ClGePolyline3d& ClKarikiranaSipka::BuildSketchPolyline(ClGePolyline3d& result, const ClGePolyline3d& source,
                                                       int keepOrientation)
{
    result = source;
    AcGeMatrix3d m;
    if (GetBest3DViewMatrix(source, m))
    {
        // The sketch is marked as spatial even when the caller keeps its own orientation and the
        // matrix is not applied.
        m_b3D = 1;
        if (!keepOrientation) result.transformBy(m);
    }

    AcGeDoubleArray lengths;
    result.GetLengths(lengths, nullptr);
    double shortest = 1e20;
    for (int i = 0; i < lengths.length(); ++i)
        shortest = std::min(shortest, lengths[i]);
    // The shift is a hundredth of the shortest segment, but at least twice the raster tolerance.
    // With a shortest segment of 300 and a tolerance of 4.999 it is 9.998, not 3.
    const double shift = std::max(shortest / 100, 2 * gRasterTolerance.load(std::memory_order_relaxed));
    const AcGePoint3d O = result.GetExtents().midPoint();
    const AcGeTol& tol = CToler::gDefltTol.GetAcGeTol();

    const int count = result.GetSegmentCount();
    std::vector<AcGeLineSeg3d> lines(count);
    std::vector<bool> straight(count, false);
    // Arcs, and segments that cannot be read, stay out of the overlap test.
    for (int i = 0; i < count; ++i)
        straight[i] = !result.IsArcSegment(i) && result.GetSegment(i, lines[i]);
    for (int j = 0; j < count; ++j)
    {
        if (!straight[j]) continue;
        for (int k = j + 1; k < count; ++k)
        {
            if (!straight[k] || !lines[j].isColinearTo(lines[k], tol)) continue;
            const double apart = lines[j].midPoint().distanceTo(lines[k].midPoint());
            // Collinear segments overlap when their midpoints are closer than half the sum of
            // their lengths. For lengths 10 and 6 the limit is 8, so midpoints 5 apart overlap.
            // The 1e-4 keeps segments that merely touch end to end from counting.
            if (!(apart < (lines[j].length() + lines[k].length()) / 2 - 1e-4)) continue;
            const AcGeVector3d side = lines[k].direction().perpVector().normal() * shift;
            const AcGePoint3d mid = lines[k].midPoint();
            // The segment moves to whichever side takes its midpoint farther from the centre of
            // the shape's extents; a tie goes to the plus side.
            const bool plus = (mid + side).distanceTo(O) >= (mid - side).distanceTo(O);
            const AcGeVector3d move = plus ? side : -side;
            result.SetSegment(k, AcGeLineSeg3d(lines[k].startPoint() + move, lines[k].endPoint() + move));
            // The search ends with the first overlapping pair, so at most one segment is moved.
            return result;
        }
    }
    return result;
}
