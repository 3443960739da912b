/*
 * Finds the concrete outline at a given cover from the stirrups by one of three routes. A single
 * circular position is handled as a circle and nothing else; a single stirrup with a template
 * allowed is matched against the templates; whatever remains, including a failed match, goes to
 * the envelope of the closed stirrups. The circle and envelope routes let the host offset a closed
 * polyline and then pick the right side by comparing sizes, because the sign of the offset alone
 * does not tell outside from inside. A successful route ends in Zavrsi, which applies the extra
 * cover per segment, so that step works on the finished outline.
 */
#include "cmdsections/kernel/OplataOkoUzengija.h"

#include "cmdsections/engine/PodaciSerijeZaPresek.h"
#include "cmdsections/kernel/OplataPreseka.h"
#include "cmdsections/kernel/PravljenjeObvojniceZatvPoli.h"
#include "cmdsections/kernel/RasporedSipkiPreseka.h"
#include "cmdsections/kernel/TopoloskaMapaSipki.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "geometryzvx/bars/ModifikatorPoliLinije3d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/AcDbPolyline.h"
#include "host/ge/AcGePoint2d.h"
#include "host/ge/AcGeVector2d.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// The rounding arcs of radius d that an offset put between two lines of a closed polyline
// become the lines' meeting corner: formwork has square corners.
void KvadratniUglovi(AcDbPolyline& pl, double d)
{
    // A vertex and the bulge of the segment that starts at it; 0 is a straight segment.
    struct STeme
    {
        AcGePoint2d p;
        double b;
    };
    std::vector<STeme> t(pl.numVerts());
    for (unsigned i = 0; i < pl.numVerts(); ++i)
    {
        pl.getPointAt(i, t[i].p);
        pl.getBulgeAt(i, t[i].b);
    }
    if (!pl.isClosed() || t.size() < 4) return;
    bool izmenjeno = false;
    for (size_t i = 0; t.size() >= 4 && i < t.size();)
    {
        // Indices wrap round the closed polyline: segment i runs from i to sl, with the one from
        // pre before it and the one to posle after it.
        size_t const n = t.size(), pre = (i + n - 1) % n, sl = (i + 1) % n, posle = (i + 2) % n;
        double const b = t[i].b;
        double const tetiva = (t[sl].p - t[i].p).length();
        // The radius follows from chord and bulge. A quarter arc of radius 1 has chord 1.4142 and
        // bulge 0.4142, which gives 1.4142 * 1.1716 / 1.6569 = 1.
        double const r = b != 0 ? tetiva * (1 + b * b) / (4 * std::fabs(b)) : 0;
        // A candidate must turn by less than a half circle, have the offset distance as its radius
        // and lie between two straight sides; other arcs are kept as they are.
        if (b == 0 || std::fabs(b) >= 1 || std::fabs(r - std::fabs(d)) > 1e-9 * std::max(1.0, r) ||
            t[pre].b != 0 || t[sl].b != 0)
        {
            ++i;
            continue;
        }
        // The line before ends at i, the line after starts at sl.
        AcGeVector2d const u = t[i].p - t[pre].p, v = t[posle].p - t[sl].p;
        double const krst = u.x * v.y - u.y * v.x;
        // Parallel neighbours have no meeting point, and krst is the divisor below.
        if (std::fabs(krst) <= 1e-12 * u.length() * v.length())
        {
            ++i;
            continue;
        }
        AcGeVector2d const w = t[sl].p - t[i].p;
        // The corner is where the line before, prolonged from vertex i by k times u, meets the
        // line after; the cross product with v removes the unknown length along v.
        double const k = (w.x * v.y - w.y * v.x) / krst;
        AcGePoint2d const ugao = t[i].p + u * k;
        // The corner takes the arc's first vertex, or its last where the arc closes the
        // polyline, so that the sides keep their order from the first vertex.
        if (sl == 0)
        {
            t[0].p = ugao;
            // Here the arc is the last segment, so erasing its start vertex also ends the loop. In
            // the other branch i stays put, and the straight side now starting there is passed
            // over on the next round.
            t.erase(t.begin() + (long)i);
        }
        else
        {
            t[i].p = ugao;
            t[i].b = 0;
            t.erase(t.begin() + (long)sl);
        }
        izmenjeno = true;
    }
    if (!izmenjeno) return;
    pl.reset(false, 0);
    for (unsigned i = 0; i < t.size(); ++i)
        pl.addVertexAt(i, t[i].p, t[i].b);
}

// The host's offset curves of pl at d as polylines, with square corners when asked; every curve
// is released.
bool Ofset(AcDbPolyline const& pl, double d, OCArray<CPoliLinija3d>& izlaz, bool kvadratni = false)
{
    izlaz.RemoveAll();
    AcDbVoidPtrArray krive;
    Acad::ErrorStatus const es = pl.getOffsetCurves(d, krive);
    CArray<AcDbCurve*, AcDbCurve*> zaBrisanje;
    for (int i = 0; i < krive.length(); ++i)
    {
        auto* k = static_cast<AcDbCurve*>(krive[i]);
        // The curves handed back by the host belong to the caller, so other curve types are queued
        // for deletion too, even though they yield no outline. The copies in izlaz are made before
        // the release below.
        zaBrisanje.Add(k);
        if (auto* p = dynamic_cast<AcDbPolyline*>(k))
        {
            if (kvadratni) KvadratniUglovi(*p, d);
            izlaz.Add(CPoliLinija3d(*p));
        }
    }
    OslobodiKrive(zaBrisanje);
    return es == Acad::eOk && izlaz.GetSize() > 0;
}

// A closed contour as a closed host polyline, its repeated last vertex dropped.
bool UHost(CPoliLinija3d const& p, AcDbPolyline& pl, CToler const& tol)
{
    if (!p.MakeAcDbPolyline(pl, -1, tol)) return false;
    // Left in place, the repeated vertex would become a closing segment of no length once the
    // polyline is marked closed.
    if (p.BrojSegmenata() > 1 && p.GetCvor(0).IsEqual(p.GetCvor(p.BrojSegmenata()), tol))
    {
        pl.reset(true, pl.numVerts() - 1);
        pl.setClosed(true);
    }
    return true;
}

// Serves as a test for a circle's outline as well: false, with r untouched, when there is no
// segment or the first one is not an arc.
bool PoluprecnikPrvog(CPoliLinija3d const& p, double& r, CToler const& tol)
{
    CPoliLinija2d d;
    p.GetProjektovanuPoli2dSaLukovima(d, tol);
    CDuz2d duz;
    CLuk2d luk;
    if (d.BrojSegmenata() == 0 || d.GetSegment(0, duz, luk, tol) != CSegment2d::SG_LUK2D) return false;
    r = luk.GetRadius();
    return true;
}

void Pomeri(CPoliLinija3d& p, double dx, double dy)
{
    CTransform t;
    t.Transliraj(CVektor(dx, dy, 0));
    p.Transformisi(t);
}

int Zavrsi(OCArray<CPoliLinija3d>& oplata, CArray<double, double> const* ofseti, CToler const& tol)
{
    if (ofseti) PrimeniOfsetSegmenata(oplata, *ofseti, tol);
    return 1;
}

// The type is read while the object is open, because p points into it. An id that does not open as
// a bar position counts as no circle.
bool JeKrug(CId const& pozicija)
{
    CBaseManager mgr;
    S4Object const* o = mgr.getobjR(pozicija);
    auto const* p = dynamic_cast<APozicijaSipke const*>(o);
    bool const krug = p && p->GetGeometrijuSipke().GetTip() == tgsKrug;
    if (o) mgr.closeobj(o);
    return krug;
}

// A. About one circular stirrup, centred at the origin (on the first quadrant for a cut).
int OkoKruga(OCArray<CPoliLinija3d> const& uzengije, OCArray<CPoliLinija3d>& oplata, double x, int sablon,
             CArray<double, double> const* ofseti, CToler const& tol)
{
    double r = 0;
    if (uzengije.GetSize() == 0 || !PoluprecnikPrvog(uzengije[0], r, tol)) return 0;
    // The shift is the stirrup's radius, not the outline's, so the stirrup touches both axes and a
    // positive cover reaches below them: with r = 20 and x = 3 the outline runs from -3 to 43.
    double const pomak = sablon == kSablonPresekaU2d ? r : 0;
    CPoliLinija3d const krug(CPoliLinija2d(CKrug2d(CTacka2d(0, 0), r), tol), tol);
    if (std::fabs(x) <= 2 * tol.GetTackaToler())
    {
        oplata.Add(krug);
        Pomeri(oplata[0], pomak, pomak);
        return Zavrsi(oplata, ofseti, tol);
    }
    AcDbPolyline pl;
    if (!UHost(krug, pl, tol)) return 0;
    // Both signs are tried and the radius decides: for r = 20 and x = 3 a result of 17 is rejected
    // and 23 is taken, while a negative x wants the smaller circle.
    for (double d : {x, -x})
    {
        OCArray<CPoliLinija3d> krive;
        double rk = 0;
        if (!Ofset(pl, d, krive) || !PoluprecnikPrvog(krive[0], rk, tol)) continue;
        if (x > 0 ? rk <= r : rk >= r) continue;
        oplata.Add(krive[0]);
        Pomeri(oplata[0], pomak, pomak);
        return Zavrsi(oplata, ofseti, tol);
    }
    return 0;
}

// B. The outline template that one stirrup matches in one of its axis-parallel rotations.
int PoSablonu(CPoliLinija3d const& uzengija, OCArray<CId> const& pozicije, OCArray<CPoliLinija3d>& oplata,
              double x, int sablon, CArray<double, double> const* ofseti, CToler const& tol)
{
    OCArray<CTransform> rotacije;
    CTopoloskaMapaSipki::DajRotacijeUOse(uzengija, rotacije, tol);
    CTopoloskaMapaSipki::NapraviKatalog();
    for (int i = 0; i < rotacije.GetSize(); ++i)
    {
        OCArray<CPoliLinija3d> u;
        u.Add(uzengija);
        u[0].Transformisi(rotacije[i]);
        CRasporedSipkiPreseka r;
        // A known template is set before the recognition runs; a negative sablon leaves the type
        // of the new object alone.
        if (sablon >= 0) r.m_nTip = sablon;
        CTopoloskaMapaSipki mapa;
        if (!mapa.NapraviIPrepoznaj(u, r, true, tol)) continue;
        r.UcitajPozicijeUzengija(pozicije);
        if (!r.DajOplatuTipskogOblika(oplata, x, tol)) continue;
        // The outline was made in the rotated position, so the inverse of the same rotation brings
        // it back to the stirrup as it was given.
        CTransform nazad(rotacije[i]);
        nazad.InvertujTransformaciju();
        for (int k = 0; k < oplata.GetSize(); ++k)
            oplata[k].Transformisi(nazad);
        return Zavrsi(oplata, ofseti, tol);
    }
    // Clears what a failed attempt may have left, since the caller goes on to the envelope with
    // the same array.
    oplata.RemoveAll();
    return 0;
}

// The stirrup closed at both ends: as it is, or with the outlines of its hooks closing its ends.
bool ZatvorenaUzengija(CPoliLinija3d const& p, CId const& pozicija, CPoliLinija3d& zatvorena,
                       CToler const& tol)
{
    if (p.ZatvorenaNaPocetku(tol) && p.ZatvorenaNaKraju(tol))
    {
        zatvorena = p;
        return true;
    }
    CPravougaonoSavijanjePoliLinije3d savijanje;
    {
        // The bending data are collected inside this block so that both objects are closed again
        // before any geometry is worked out.
        CBaseManager mgr;
        S4Object const* o = mgr.getobjR(pozicija);
        auto const* poz = dynamic_cast<APozicijaSipke const*>(o);
        CDokument const* d = CDokument::getR(mgr);
        if (poz)
        {
            COblikovanjeArmatureItem item;
            // Shaping stored with the position itself comes first, then the rules of the document,
            // then the built-in rules when no document opens.
            if (!poz->GetPosebnoOblikovanje(item))
                item = d ? d->GetPropis().GetOblArm(*poz) : CPropis::Ugradjeni().GetOblArm(*poz);
            // Stirrups and other bars take hook angle, hook length and mandrel from different
            // fields of the same item.
            bool const uz = poz->GetUzengija() != 0;
            savijanje.m_eKukaPocetak = poz->GetTipKuke(1);
            savijanje.m_eKukaKraj = poz->GetTipKuke(2);
            savijanje.m_dUgaoKuke = uz ? item.GetAlfa_u() : item.GetAlfa();
            savijanje.m_dDuzinaKuke = uz ? item.GetL2() : item.GetL1();
            savijanje.m_dPrecnikTrna = uz ? item.GetR3() : item.GetR1();
            savijanje.m_dPrecnikSipke = item.GetPrecnik();
        }
        savijanje.m_dMetaraPoJedinici = d ? d->GetKolikoJeMetaraACADUnit() : 0.01;
        if (d) mgr.closeobj(d);
        if (o) mgr.closeobj(o);
    }
    zatvorena = p;
    OCArray<int> mapa;
    int uspeh = 0;
    // A straight bar defines no plane, so the z axis is supplied as its normal.
    CVektor const normala = p.DaLiJeLinija(tol) ? CVektor(0, 0, 1) : CVektor(0, 0, 0);
    savijanje.Modifikuj(uspeh, zatvorena, normala, &mapa);
    int const n = mapa.GetSize();
    if (!zatvorena.ZatvorenaNaPocetku(tol))
    {
        // An open start can be closed only when the first two entries of mapa are negative. The
        // far end needs its last two negative and at least four entries, so the two ends never
        // rely on the same entry.
        if (n < 2 || mapa[0] >= 0 || mapa[1] >= 0) return false;
        CPravljenjeObvojniceZatvPoli::ZatvoriPocetakUzengije(p, zatvorena, tol);
    }
    if (!zatvorena.ZatvorenaNaKraju(tol))
    {
        if (n < 4 || mapa[n - 1] >= 0 || mapa[n - 2] >= 0) return false;
        // The closing routine works on the start of a bar, so the far end is handled by reversing
        // both polylines and turning the result back afterwards.
        CPoliLinija3d obrnuta(p);
        obrnuta.Obrni();
        zatvorena.Obrni();
        CPravljenjeObvojniceZatvPoli::ZatvoriPocetakUzengije(obrnuta, zatvorena, tol);
        zatvorena.Obrni();
    }
    return zatvorena.ZatvorenaNaPocetku(tol) && zatvorena.ZatvorenaNaKraju(tol);
}

// Absolute values are summed, so curves running in opposite directions do not cancel out.
double Povrsine(OCArray<CPoliLinija3d> const& krive, CToler const& tol)
{
    double s = 0;
    for (int i = 0; i < krive.GetSize(); ++i)
    {
        CPoliLinija2d d;
        krive[i].GetProjektovanuPoli2dSaLukovima(d, tol);
        s += std::fabs(d.Povrsina(tol));
    }
    return s;
}

// C. About the envelope of any planar stirrups.
int OkoObvojnice(OCArray<CPoliLinija3d> const& uzengije, OCArray<CId> const& pozicije,
                 OCArray<CPoliLinija3d>& oplata, double x, CArray<double, double> const* ofseti,
                 CToler const& tol)
{
    OCArray<CPoliLinija3d> zatvorene;
    for (int i = 0; i < uzengije.GetSize(); ++i)
    {
        CTransform ravan;
        // One stirrup that is not planar or cannot be closed gives up the whole outline instead of
        // being left out of it.
        if (!uzengije[i].Ravanska(ravan, tol)) return 0;
        CPoliLinija3d z;
        if (!ZatvorenaUzengija(uzengije[i], i < pozicije.GetSize() ? pozicije[i] : CId(), z, tol)) return 0;
        zatvorene.Add(z);
    }
    CPravljenjeObvojniceZatvPoli obvojnica(zatvorene, CToler());
    obvojnica.Napravi();
    int najveca = -1;
    double povrsina = 0;
    for (int i = 0; i < obvojnica.m_aKonture.GetSize(); ++i)
    {
        double const p = std::fabs(obvojnica.m_aKonture[i].Povrsina(tol));
        // The contour of largest area is kept and the rest are ignored; of two equal ones the
        // first stays.
        if (najveca < 0 || p > povrsina)
        {
            najveca = i;
            povrsina = p;
        }
    }
    if (najveca < 0) return 0;
    CPoliLinija3d const kontura(obvojnica.m_aKonture[najveca], tol);
    AcDbPolyline pl;
    if (!UHost(kontura, pl, tol)) return 0;
    if (std::fabs(x) <= tol.GetTackaToler())
    {
        oplata.Add(kontura);
        return Zavrsi(oplata, ofseti, tol);
    }
    OCArray<CPoliLinija3d> plus, minus;
    bool const imaPlus = Ofset(pl, std::fabs(x), plus, true),
               imaMinus = Ofset(pl, -std::fabs(x), minus, true);
    if (!imaPlus && !imaMinus) return 0;
    double const pp = Povrsine(plus, tol), pm = Povrsine(minus, tol);
    // Area tells outside from inside: a 30 by 30 contour with x = 3 gives 36 * 36 = 1296 against
    // 24 * 24 = 576, so a positive cover takes the larger and a negative one the smaller.
    bool const uzmiPlus = x > 0 ? pp > pm : pp < pm;
    oplata = uzmiPlus ? plus : minus;
    // When the inward offset leaves no curve, its area of 0 is the smaller one, so the empty list
    // is chosen and the call fails rather than returning the outer outline.
    if (oplata.GetSize() == 0) return 0;
    return Zavrsi(oplata, ofseti, tol);
}
} // namespace

// oplata is emptied before the stirrups are read, so it must not be the same array as uzengije. A
// failed circle returns 0 at once, while a failed template match falls through to the envelope.
int DajOplatuOkoUzengija(OCArray<CPoliLinija3d> const& uzengije, OCArray<CId> const& pozicije,
                         OCArray<CPoliLinija3d>& oplata, double x, int sablon,
                         CArray<double, double> const* ofseti, CToler const& tol)
{
    oplata.RemoveAll();
    if (pozicije.GetSize() == 1 && JeKrug(pozicije[0]))
        return OkoKruga(uzengije, oplata, x, sablon, ofseti, tol);
    // -1 skips the templates; kSablonPresekaU2d still tries them, without naming one in advance.
    if (pozicije.GetSize() == 1 && sablon != -1 && uzengije.GetSize() == 1 &&
        PoSablonu(uzengije[0], pozicije, oplata, x, sablon, ofseti, tol))
        return 1;
    return OkoObvojnice(uzengije, pozicije, oplata, x, ofseti, tol);
}

// The cut series are turned into stirrups and positions first; the second list is required by that
// call but not used for the outline.
int DajPresekOplateU2d(OCArray<CPodaciSerijeZaPresek> const& podaci, OCArray<CPoliLinija3d>& oplata, double x,
                       CArray<double, double> const* ofseti, CToler const& tol)
{
    OCArray<CPoliLinija3d> prave, savijene;
    OCArray<CId> pozicije;
    CPodaciSerijeZaPresek::GetIzracunatePodatke(podaci, prave, savijene, &pozicije, nullptr, false);
    return DajOplatuOkoUzengija(prave, pozicije, oplata, x, kSablonPresekaU2d, ofseti, tol);
}
