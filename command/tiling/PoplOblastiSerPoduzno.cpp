// The tiling driver's steps along the bars: the distribution strips joined, sorted, cut and
// cleaned before they become series; then, on the drawing, equal positions merged and
// renumbered, single bars brought onto the area's plane and series lines condensed.
#include "command/positions/ManagerZaPromenuPozicija.h"
#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "command/tiling/PoplOblastiSer.h"
#include "coresvc/Assert.h"
#include "entitystore/BaseManager.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

// The two edges of a strip's band in the area's plane; false when the distribution line does
// not cross the bar.
bool IviceTrake(CPodaciPodeonaSerije const& traka, CTransform const& uRavan, CPoliLinija2d& ivica1,
                CPoliLinija2d& ivica2)
{
    CPoliLinija3d sipka = traka.m_SipkaUOsnovi;
    sipka.Transformisi(uRavan);
    CPoliLinija2d sipka2d;
    sipka.GetProjektovanuPoli2dSaLukovima(sipka2d, Tol());
    // An empty projection has no first segment to take below.
    if (sipka2d.BrojSegmenata() == 0) return false;
    CDuz raspodela = traka.m_duzRaspodele;
    raspodela.Transformisi(uRavan);
    const CDuz2d raspodela2d{CTacka2d(raspodela.GetTeme1()), CTacka2d(raspodela.GetTeme2())};
    // The segment is handed over to the caller, hence the unique_ptr that deletes it on every
    // return.
    CSegment2d* prvi = nullptr;
    sipka2d.GetSegment(0, prvi);
    const std::unique_ptr<CSegment2d> prviSeg(prvi);
    CTacka2d X, X2;
    // Only the bar's first segment is tested against the distribution line, so a crossing on a
    // later segment does not count.
    if (prviSeg->PreseciSaSegmentom(raspodela2d, X, X2, Tol()) < 1) return false;
    CTransform2d t1, t2;
    // The crossing point X is carried to each end of the distribution line, and the whole bar with
    // it. A bar at x = 300 on a line from x = 0 to 1000 moves by -300 and by 700, which gives
    // edges at 0 and 1000.
    t1.Transliraj(raspodela2d.GetTeme1() - X);
    t2.Transliraj(raspodela2d.GetTeme2() - X);
    ivica1 = sipka2d;
    ivica1.Transformisi(t1);
    ivica2 = sipka2d;
    ivica2.Transformisi(t2);
    return true;
}

// The band as a closed outline: both edges' first segments joined at their ends.
bool ObrisTrake(CPodaciPodeonaSerije const& traka, CTransform const& uRavan, CPoliLinija2d& obris)
{
    CPoliLinija2d ivica1, ivica2;
    if (!IviceTrake(traka, uRavan, ivica1, ivica2)) return false;
    CSegment2d *a = nullptr, *b = nullptr;
    ivica1.GetSegment(0, a);
    ivica2.GetSegment(0, b);
    const std::unique_ptr<CSegment2d> prvi(a), drugi(b);
    obris.BrisiSve();
    // The order is edge, link between the starts, other edge, link between the ends, so each
    // addition touches what is already there. The first refused segment ends the chain with false.
    return obris.DodajSegment(*prvi, Tol(), false) &&
           obris.DodajSegment(CDuz2d(prvi->GetTeme1(), drugi->GetTeme1()), Tol(), false) &&
           obris.DodajSegment(*drugi, Tol(), false) &&
           obris.DodajSegment(CDuz2d(prvi->GetTeme2(), drugi->GetTeme2()), Tol(), false);
}

// Whether p lies on the polyline.
bool Na(CPoliLinija2d const& p, CTacka2d const& t)
{
    int segment = -1;
    return p.TackaPripadaPoliLiniji(t, segment, Tol());
}

// The new bar in plan of a joined or cut strip, and its true length: on a slope a straight bar
// keeps the strip's ratio of true to plan length.
void PostaviSipku(CPodaciPodeonaSerije& traka, CPoliLinija3d const& uOsnovi)
{
    // The old lengths are read before both bars are overwritten, as the ratio would otherwise be
    // lost. A plan length that is not above zero gives a ratio of 1 and avoids the division.
    const double staraOsnova = traka.m_SipkaUOsnovi.Duzina();
    const double odnos =
        CToler::Veci(staraOsnova, 0.0, Tol()) ? traka.m_SipkaStvarna.Duzina() / staraOsnova : 1.0;
    traka.m_SipkaUOsnovi = uOsnovi;
    traka.m_SipkaStvarna = uOsnovi;
    // Bars that are not straight, not sloping or of several segments keep the plan bar as the true
    // one.
    if (!traka.m_bIvicaPrava || !CToler::Razliciti(odnos, 1.0, Tol()) || uOsnovi.BrojSegmenata() != 1) return;
    const CTacka pocetak = uOsnovi.GetCvor(0);
    traka.m_SipkaStvarna.BrisiSve();
    // The true bar starts at the plan bar's start and runs in the same direction. An old bar of
    // 4000 in plan and 5000 true has the ratio 1.25, so a new plan bar of 6000 gets a true length
    // of 7500.
    traka.m_SipkaStvarna.DodajSegment(CDuz(pocetak, pocetak + (uOsnovi.GetCvor(1) - pocetak) * odnos),
                                      TPL_KRAJ, 0, Tol());
}

void PostaviSipku(CPodaciPodeonaSerije& traka, ASegment3d const& segment)
{
    CPoliLinija3d uOsnovi;
    uOsnovi.DodajSegment(segment, TPL_KRAJ, 0, Tol());
    PostaviSipku(traka, uOsnovi);
}

// Joins the straight strip b into a when they lie in line along the bars, overlapping or at
// most the larger main-bar spacing apart.
bool SpojiPrave(CPodaciPodeonaSerije& a, CPodaciPodeonaSerije const& b, CDuz const& Si, CDuz const& Sj)
{
    const CToler& tol = Tol();
    if (!Si.GetVektor().Kolinearan(Sj.GetVektor(), tol)) return false;
    CDuz const& Di = a.m_duzRaspodele;
    CDuz const& Dj = b.m_duzRaspodele;
    if (!CToler::Jednaki(Di.Duzina(), Dj.Duzina(), tol)) return false;
    // The two distribution lines may run in opposite senses, so the offset is taken to whichever
    // end of b's line lies nearer to the start of a's.
    const double doPocetka = (Dj.GetTeme1() - Di.GetTeme1()).Duzina();
    const double doKraja = (Dj.GetTeme2() - Di.GetTeme1()).Duzina();
    const CVektor pomak =
        (CToler::Veci(doPocetka, doKraja, tol) ? Dj.GetTeme2() : Dj.GetTeme1()) - Di.GetTeme1();
    // An offset across the bars means strips lying side by side, which must not be joined. A zero
    // offset has no direction to test and passes.
    if (CToler::Veci(pomak.Duzina(), 0.0, tol) && !pomak.Kolinearan(Si.GetVektor(), tol)) return false;
    const double C = std::max(a.m_dRazmakGlavnih, b.m_dRazmakGlavnih);
    const CTacka E = Si.GetTeme1(), F = Si.GetTeme2(), H = Sj.GetTeme1(), J = Sj.GetTeme2();
    // L and N are the farthest reaches of b from the two ends of a. With a from 0 to 5000, b from
    // 5150 to 8000 and C = 200, L is 8000 and the limit is 5000 + 2850 + 200 = 8050, so they join;
    // with b moved on to 5300, L is 8150 and they do not.
    const double L = std::max((H - E).Duzina(), (J - E).Duzina());
    const double N = std::max((H - F).Duzina(), (J - F).Duzina());
    if (!CToler::ManjiJednak(std::max(L, N), Si.Duzina() + Sj.Duzina() + C, tol)) return false;
    // The new bar runs from the end of a that lies farther from b to the farther end of b, in the
    // example from 0 to 8000.
    const CTacka od = CToler::Veci(L, N, tol) ? E : F;
    const CTacka doTacke = CToler::Veci((J - od).Duzina(), (H - od).Duzina(), tol) ? J : H;
    // The larger spacing is kept in a, so further joins and the test for too short bars measure
    // with it. The distribution line of a is left as it is.
    a.m_dRazmakGlavnih = C;
    PostaviSipku(a, CDuz(od, doTacke));
    return true;
}

// Joins the arc strip b into a when both lie on one circle with a gap of at most the arc of the
// larger main-bar spacing.
bool SpojiLukove(CPodaciPodeonaSerije& a, CPodaciPodeonaSerije const& b, CLuk const& Li, CLuk const& Lj)
{
    const CToler& tol = Tol();
    if (Li.GetCentar().IsNotEqual(Lj.GetCentar(), tol)) return false;
    const double R = Li.GetRadius();
    if (CToler::Razliciti(R, Lj.GetRadius(), tol)) return false;
    const double C = std::max(a.m_dRazmakGlavnih, b.m_dRazmakGlavnih);
    int err1 = 0, err2 = 0;
    CLuk doPocetka, doKraja;
    // Two candidate arcs are built from both ends of a and one end of b each. The longer one wins
    // when both are valid, and a single valid one is taken as it is.
    doPocetka.Init(Li.GetTeme1(), Li.GetTeme2(), Lj.GetTeme1(), err1, tol);
    doKraja.Init(Li.GetTeme1(), Li.GetTeme2(), Lj.GetTeme2(), err2, tol);
    if (err1 && err2) return false;
    CLuk const& spojeni =
        err1 || (!err2 && CToler::Veci(doKraja.Duzina(), doPocetka.Duzina(), tol)) ? doKraja : doPocetka;
    // The arc whose chord equals C, since a gap on the circle is measured along the arc. For R =
    // 1000 and C = 200 this is 2000 * asin(0.1), about 200.3. The min keeps the asin argument
    // within its range when C exceeds the diameter, and then gives half the circle.
    const double tetiva = 2 * R * std::asin(std::min(1.0, C / (2 * R)));
    if (!CToler::ManjiJednak(spojeni.Duzina(), Li.Duzina() + Lj.Duzina() + tetiva, tol)) return false;
    a.m_dRazmakGlavnih = C;
    PostaviSipku(a, spojeni);
    return true;
}

// Only a is changed, and only when the result is true; the caller then drops b. Just the first
// segments are compared, so both bars must have at least one.
bool Spoji(CPodaciPodeonaSerije& a, CPodaciPodeonaSerije const& b)
{
    if (a.m_bIvicaPrava != b.m_bIvicaPrava) return false;
    if (a.m_SipkaUOsnovi.BrojSegmenata() == 0 || b.m_SipkaUOsnovi.BrojSegmenata() == 0) return false;
    CDuz Si, Sj;
    CLuk Li, Lj;
    const auto tipI = a.m_SipkaUOsnovi.GetSegment(0, Si, Li, Tol());
    const auto tipJ = b.m_SipkaUOsnovi.GetSegment(0, Sj, Lj, Tol());
    // The segment type tells which of the two outputs was filled, so a straight strip is never
    // measured against an arc.
    if (tipI != tipJ) return false;
    return tipI == ASegment3d::SG_DUZ3D ? SpojiPrave(a, b, Si, Sj) : SpojiLukove(a, b, Li, Lj);
}

// The parent position of a series or bar; null for anything else.
CId Roditelj(CBaseManager& mgr, CId const& id)
{
    CId roditelj;
    if (auto* e = dynamic_cast<AInstanca*>(mgr.getentR(id)))
    {
        roditelj = e->GetParent();
        mgr.closeent(e);
    }
    return roditelj;
}

// The ids of the series of both lists, then the given ones.
std::vector<CId> SviIdovi(OCArray<CPodaciNapravljeneSerije> const& a,
                          OCArray<CPodaciNapravljeneSerije> const& b, CArray<CId, const CId&> const& ids)
{
    std::vector<CId> svi;
    for (int i = 0; i < a.GetSize(); i++)
        svi.push_back(a[i].m_id);
    for (int i = 0; i < b.GetSize(); i++)
        svi.push_back(b[i].m_id);
    for (int i = 0; i < ids.GetSize(); i++)
        svi.push_back(ids[i]);
    return svi;
}

// The condensed copy of a line whose segments share one spacing; false when it does not qualify.
bool SazetaLinija(CLinijaSerije const& linija, CLinijaSerije& sazeta)
{
    OCArray<CSegmentLinijeSerije> const& segmenti = linija.GetSegmenteLS();
    if (segmenti.GetSize() < 2) return false;
    // Bars excluded from the count do not enter the total: segments of 10 pieces with 1 excluded
    // and 8 with none give 17.
    int ukupno = 0;
    for (int i = 0; i < segmenti.GetSize(); i++)
    {
        if (segmenti[i].ImaNulaKomada()) return false;
        if (CToler::Razliciti(segmenti[i].GetRazmak(), segmenti[0].GetRazmak(), Tol())) return false;
        ukupno += segmenti[i].GetBrojKomada() - segmenti[i].GetBrojIskljucenihSipkiIzBroja();
    }
    // The copy is made only after every segment has passed, so sazeta stays untouched on a
    // refusal. The line's division is then rebuilt from an empty list and the whole count put on
    // segment 0.
    sazeta = linija;
    sazeta.NapraviPodeluSegmenata(CArray<double, double>(), Tol());
    sazeta.SetBrojKomadaNaSegmentu(0, ukupno);
    return true;
}
} // namespace

void CPoplOblastiSer::PoduzneSpoji()
{
    for (int i = 0; i < m_arrPodeone.GetSize(); i++)
    {
        for (int j = i + 1; j < m_arrPodeone.GetSize();)
        {
            if (Spoji(m_arrPodeone[i], m_arrPodeone[j]))
            {
                m_arrPodeone.RemoveAt(j);
                // The grown strip may now reach strips it was refused with before, so the search
                // starts again. With 0 to 3000, 6000 to 9000 and 3000 to 6000, the second is
                // refused at first and joins only after the third has filled the gap. Each join
                // removes a strip, so the restarts come to an end.
                j = i + 1;
            }
            else
                j++;
        }
    }
}

void CPoplOblastiSer::PoduzneSortiraj()
{
    // A stable merge sort stays within the array even though lengths compare with a tolerance.
    CPodaciPodeonaSerije* const prvi = m_arrPodeone.GetData();
    std::stable_sort(prvi, prvi + m_arrPodeone.GetSize(),
                     [](CPodaciPodeonaSerije const& a, CPodaciPodeonaSerije const& b)
                     {
                         // Smaller main diameters come first and, within one diameter, longer
                         // bars. This order matters to PoduzneIseckaj, where an earlier strip cuts
                         // the later ones and is not cut by them. Lengths equal within tolerance
                         // keep their previous order.
                         if (a.m_dFiGlavnih != b.m_dFiGlavnih) return a.m_dFiGlavnih < b.m_dFiGlavnih;
                         return CToler::Veci(a.m_SipkaUOsnovi.Duzina(), b.m_SipkaUOsnovi.Duzina(), Tol());
                     });
}

// Each strip in turn cuts the strips after it along the two edges of its band. Of a cut bar only
// the pieces outside the band remain, each as a strip of its own.
void CPoplOblastiSer::PoduzneIseckaj()
{
    const CTransform& uRavan = m_pPodaci->m_Povrsina.GetInvTransform();
    const CTransform& nazad = m_pPodaci->m_Povrsina.GetTransform();
    // Each strip's bar in the plane, beside the list.
    auto uRavni = [&uRavan](CPodaciPodeonaSerije const& t)
    {
        CPoliLinija3d sipka = t.m_SipkaUOsnovi;
        sipka.Transformisi(uRavan);
        CPoliLinija2d sipka2d;
        sipka.GetProjektovanuPoli2dSaLukovima(sipka2d, Tol());
        return sipka2d;
    };
    // Kept index for index with m_arrPodeone, so every addition and removal below must be made in
    // both.
    std::vector<CPoliLinija2d> sipke;
    for (int i = 0; i < m_arrPodeone.GetSize(); i++)
        sipke.push_back(uRavni(m_arrPodeone[i]));
    for (int i = 0; i < m_arrPodeone.GetSize(); i++)
    {
        CPoliLinija2d ivica1, ivica2;
        // A strip whose distribution line misses its bar has no band and cuts nothing, but stays
        // in the list.
        if (!IviceTrake(m_arrPodeone[i], uRavan, ivica1, ivica2)) continue;
        CSegment2d *a = nullptr, *b = nullptr;
        ivica1.GetSegment(0, a);
        ivica2.GetSegment(0, b);
        const std::unique_ptr<CSegment2d> prvaIvica(a), drugaIvica(b);
        // The box of both edges spans the band, so even a bar lying between the edges without
        // touching them passes this quick test and goes on to the split.
        CGabarit2d ivice = ivica1.GetGabarit();
        ivice.Prosiri(ivica2.GetGabarit());
        for (int j = i + 1; j < m_arrPodeone.GetSize();)
        {
            // A bar away from both edges is not split.
            if (ivice.Disjunktni(sipke[j].GetGabarit(), Tol()))
            {
                j++;
                continue;
            }
            CPoliLinija2d delovi = sipke[j];
            delovi.UsitniSa(ivica1, Tol());
            delovi.UsitniSa(ivica2, Tol());
            if (delovi.BrojSegmenata() <= 1)
            {
                j++;
                continue;
            }
            // A copy, not a reference, because the Add calls below may move the array's storage.
            const CPodaciPodeonaSerije traka = m_arrPodeone[j];
            int dodato = 0;
            for (int k = 0; k < delovi.BrojSegmenata(); k++)
            {
                CSegment2d* s = nullptr;
                delovi.GetSegment(k, s);
                const std::unique_ptr<CSegment2d> deo(s);
                // An end is free when it lies on neither edge, that is, when the cut did not make
                // it.
                const bool slobodan1 = !Na(ivica1, deo->GetTeme1()) && !Na(ivica2, deo->GetTeme1());
                const bool slobodan2 = !Na(ivica1, deo->GetTeme2()) && !Na(ivica2, deo->GetTeme2());
                // A kept piece has exactly one free end. For a band from 0 to 1000 and a bar from
                // -2000 to 3000, the middle piece has both ends on edges and is dropped, while the
                // pieces -2000 to 0 and 1000 to 3000 go on to the next test.
                if (slobodan1 == slobodan2) continue;
                // Both edges on one side of the free end: the piece lies outside the band.
                const CTacka2d c = slobodan1 ? deo->GetTeme1() : deo->GetTeme2();
                CTacka2d p1, p2;
                // The directions from the free end to both edges tell on which side it lies. From
                // -2000 the edges at 0 and 1000 lie the same way, angle 0, and the piece is kept;
                // from 400 they lie opposite, angle pi, and the piece is skipped as being inside
                // the band.
                prvaIvica->NajblizaTacka(c, p1, Tol());
                drugaIvica->NajblizaTacka(c, p2, Tol());
                if (!CToler::Manji(CVektor2d::Ugao(p1 - c, p2 - c), std::numbers::pi / 2, Tol())) continue;

                // The piece keeps the strip's spacing, flags, lap, main bar diameter and pass.
                CPodaciPodeonaSerije novi = traka;
                CPoliLinija3d uOsnovi(CPoliLinija2d(*deo, Tol()), Tol());
                uOsnovi.Transformisi(nazad);
                PostaviSipku(novi, uOsnovi);
                // The distribution line is flattened into the plane and moved so that its middle
                // falls on the middle of the piece. A line from (0,0) to (0,800) and a piece
                // centred at (2000,400) give a shift of (2000,0). Its length and direction in the
                // plane stay, only its place changes.
                CDuz raspodela = traka.m_duzRaspodele;
                raspodela.Transformisi(uRavan);
                const CTacka sredinaDeo(deo->SrednjaTacka());
                CTacka p = raspodela.GetTeme1(), q = raspodela.GetTeme2();
                p = CTacka(p.GetX(), p.GetY(), 0);
                q = CTacka(q.GetX(), q.GetY(), 0);
                const CVektor pomak = sredinaDeo - (p + (q - p) * 0.5);
                novi.m_duzRaspodele = CDuz(p + pomak, q + pomak);
                novi.m_duzRaspodele.Transformisi(nazad);
                // New strips go to the end of the list, so the inner loop still meets them for
                // this band and the outer loop later gives them bands of their own.
                m_arrPodeone.Add(novi);
                sipke.push_back(uRavni(novi));
                dodato++;
            }
            // The cut strip is removed only when pieces replace it, and j stays because the next
            // strip has moved into its slot. Without a kept piece the strip remains whole.
            if (dodato)
            {
                m_arrPodeone.RemoveAt(j);
                sipke.erase(sipke.begin() + j);
            }
            else
                j++;
        }
    }
}

void CPoplOblastiSer::PoduzneIzbaciPrekratke()
{
    // Going backwards keeps the indices still to be visited valid after a removal. A bar exactly
    // as long as its main spacing goes too.
    for (int i = m_arrPodeone.GetSize() - 1; i >= 0; i--)
        if (CToler::ManjiJednak(m_arrPodeone[i].m_SipkaUOsnovi.Duzina(), m_arrPodeone[i].m_dRazmakGlavnih,
                                Tol()))
            m_arrPodeone.RemoveAt(i);
}

void CPoplOblastiSer::PoduzneIzbaciPreklopljene()
{
    const CTransform& uRavan = m_pPodaci->m_Povrsina.GetInvTransform();
    // The bands that can be built, each with its box; the others go.
    std::vector<CPoliLinija2d> obrisi;
    // The outlines, the boxes and the strips share one index; ukloni removes from all three
    // together so that they stay in step.
    std::vector<CGabarit2d> gabariti;
    for (int i = 0; i < m_arrPodeone.GetSize();)
    {
        CPoliLinija2d obris;
        if (!ObrisTrake(m_arrPodeone[i], uRavan, obris))
        {
            m_arrPodeone.RemoveAt(i);
            continue;
        }
        gabariti.push_back(obris.GetGabarit());
        obrisi.push_back(obris);
        i++;
    }
    auto ukloni = [&](int k)
    {
        m_arrPodeone.RemoveAt(k);
        obrisi.erase(obrisi.begin() + k);
        gabariti.erase(gabariti.begin() + k);
    };
    // Band a lies wholly inside band b; a box outside b's box rules it out.
    auto unutar = [&](int a, int b)
    { return gabariti[b].Podskup(gabariti[a], Tol()) && obrisi[b].PripadaPolilinija(obrisi[a], Tol()) == 2; };
    for (int i = 0; i < m_arrPodeone.GetSize();)
    {
        bool ponovo = false;
        for (int g = i + 1; g < m_arrPodeone.GetSize();)
        {
            // Asked before the reverse case, so of two bands that each lie inside the other the
            // later one goes.
            if (unutar(g, i))
            {
                ukloni(g);
                continue;
            }
            if (unutar(i, g))
            {
                ukloni(i);
                // With strip i gone, another strip sits at index i and has to be compared afresh,
                // so i must not advance.
                ponovo = true;
                break;
            }
            g++;
        }
        if (!ponovo) i++;
    }
}

// Merges equal positions first, then gives the remaining ones the lowest free ordinals. All
// numbers of the affected positions are released before any is given out, which lets the new
// numbering close gaps.
void CPoplOblastiSer::SpojiIstePozicije(CArray<CId, const CId&> const& ids)
{
    constexpr int kBrojRednih = 9999;
    // Index r - 1 set: ordinal r is free.
    std::vector<bool> slobodan(kBrojRednih, true);
    const std::vector<CId> entiteti = SviIdovi(m_arrId, m_arrIdPodeona, ids);

    CBaseManager mgr(nullptr, etlLevel1);
    std::vector<CId> pozicije;
    for (CId const& id : entiteti)
    {
        const CId pozicija = Roditelj(mgr, id);
        // Several entities can share a parent, and a position must not be paired with itself
        // below.
        if (std::find(pozicije.begin(), pozicije.end(), pozicija) == pozicije.end())
            pozicije.push_back(pozicija);
    }
    // Nothing made, nothing to renumber.
    if (pozicije.empty()) return;
    // Null slots are skipped on both sides. The test of pozicije[j] stands in the inner condition
    // so that it is repeated after each merge attempt.
    for (size_t j = 0; j < pozicije.size(); j++)
        for (size_t k = j + 1; k < pozicije.size() && !pozicije[j].IsNull(); k++)
            if (!pozicije[k].IsNull())
                CManagerZaPromenuPozicija::ProbajSpajanjePozicija(mgr, pozicije[j], pozicije[k],
                                                                  m_pPodaci->m_idOplata);

    auto* pOplata = dynamic_cast<COplata*>(mgr.getobjR(m_pPodaci->m_idOplata));
    S4_ASSERT(pOplata);
    if (!pOplata) return;
    {
        // The block ends the array's life before pOplata, from which it was obtained, is closed.
        std::unique_ptr<AObjectIdArray> niz(pOplata->ObjectArrayR(0));
        for (int i = 0; i < niz->BrojElemenata(); i++)
        {
            auto* pPozSipke = dynamic_cast<APozicijaSipke*>(mgr.getobjR(niz->DajId(i)));
            S4_ASSERT(pPozSipke);
            if (!pPozSipke) continue;
            const int r = pPozSipke->GetRedniBroj();
            // The range test keeps the index inside the vector; ordinals outside 1 to 9999 take no
            // part in the numbering.
            if (r >= 1 && r <= kBrojRednih) slobodan[r - 1] = false;
            mgr.closeobj(pPozSipke);
        }
    }
    mgr.closeobj(pOplata);

    std::vector<CId> zaBrojeve;
    for (CId const& id : entiteti)
    {
        // The parent is read again, because the merging above may have given the entity another
        // position.
        const CId pozicija = Roditelj(mgr, id);
        auto* pPozSipke = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
        S4_ASSERT(pPozSipke);
        if (!pPozSipke) continue;
        const int d = pPozSipke->GetRedniBroj();
        mgr.closeobj(pPozSipke);
        // A position's slot is set free on its first entity, so further entities of the same
        // position are skipped here and it is queued once.
        if (d < 1 || d > kBrojRednih || slobodan[d - 1]) continue;
        slobodan[d - 1] = true;
        zaBrojeve.push_back(pozicija);
    }

    for (CId const& pozicija : zaBrojeve)
    {
        // With 1 to 5 taken by others and the released positions holding 12 and 15, these get 6
        // and 7. When no number is free the remaining positions keep theirs.
        const auto prvi = std::find(slobodan.begin(), slobodan.end(), true);
        if (prvi == slobodan.end()) break;
        auto* pPozSipke = dynamic_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        S4_ASSERT(pPozSipke);
        // Tested before the slot is marked as taken, so a position that cannot be opened uses up
        // no number.
        if (!pPozSipke) continue;
        *prvi = false;
        pPozSipke->SetRedniBr(static_cast<int>(prvi - slobodan.begin()) + 1);
        mgr.closeobj(pPozSipke);
    }
}

void CPoplOblastiSer::DovediSipkeURavan(CArray<CId, const CId&> const& ids)
{
    const CTransform& uRavan = m_pPodaci->m_Povrsina.GetInvTransform();
    const CTransform& nazad = m_pPodaci->m_Povrsina.GetTransform();
    CBaseManager mgr(nullptr, etlLevel1);
    for (int i = 0; i < ids.GetSize(); i++)
    {
        S4Entity* e = mgr.getentR(ids[i]);
        auto* sipka = dynamic_cast<CSipka*>(e);
        double dz = 0;
        if (sipka)
        {
            CGeometrijaSipke geometrija = sipka->GetGeometrijuSipke();
            // The bar's geometry goes first through its own transform and then into the area's
            // plane, so that z measures the distance from the plane.
            geometrija.Transformisi(sipka->GetTransform());
            geometrija.Transformisi(uRavan);
            geometrija.PoliLinearizuj();
            CGabarit gabarit;
            geometrija.GetPoliLinija3d().GetGabarit(gabarit);
            // Only a bar wholly on one side is moved, by its nearest height. From z 30 to 50 the
            // shift is -30, from -50 to -20 it is 20; a bar that touches or crosses the plane
            // keeps dz at 0.
            if (CToler::Veci(gabarit.GetMinTeme().GetZ(), 0.0, Tol()))
                dz = -gabarit.GetMinTeme().GetZ();
            else if (CToler::Manji(gabarit.GetMaxTeme().GetZ(), 0.0, Tol()))
                dz = -gabarit.GetMaxTeme().GetZ();
        }
        // The read access ends before the same entity is opened for writing below.
        mgr.closeent(e);
        if (dz == 0) continue;
        // Into the plane, along its normal, and back.
        CTransform t = uRavan;
        t.Transliraj(CVektor(0, 0, dz));
        t.DodajTransform(nazad);
        if (auto* w = dynamic_cast<CSipka*>(mgr.getentW(ids[i])))
        {
            w->transformBy(t.GetAcGeMatrix3d());
            mgr.closeent(w);
        }
    }
}

void CPoplOblastiSer::SazmiSerije(CArray<CId, const CId&> const& ids)
{
    CBaseManager mgr(nullptr, etlLevel1);
    for (int i = 0; i < ids.GetSize(); i++)
    {
        // The line that qualifies, and where it is kept: the series or its variable position.
        CLinijaSerije sazeta;
        bool konstantna = false, promenljiva = false;
        CId idPozicije;
        S4Entity* e = mgr.getentR(ids[i]);
        if (auto* konst = dynamic_cast<CKonstSerijaUosnovi*>(e))
            konstantna = SazetaLinija(konst->GetLinijaSerije(), sazeta);
        else if (auto* prom = dynamic_cast<CPromSerijaUosnovi*>(e))
        {
            idPozicije = prom->GetParent();
            if (auto* poz = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(idPozicije)))
            {
                // A variable series takes its line from the position, so the position is the one
                // examined and both are rewritten later.
                promenljiva = SazetaLinija(poz->GetLinijaSerije(), sazeta);
                mgr.closeobj(poz);
            }
        }
        // Both the series and the position are closed after reading before either is opened for
        // writing.
        mgr.closeent(e);
        if (promenljiva)
        {
            if (auto* poz = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjW(idPozicije)))
            {
                // The position gets the condensed line before the series does, so that the two
                // agree.
                poz->SetLinijaSerije(sazeta, 0);
                mgr.closeobj(poz);
            }
        }
        if (!konstantna && !promenljiva) continue;
        if (auto* serija = dynamic_cast<ASerija*>(mgr.getentW(ids[i])))
        {
            serija->SetLinijaSerije(sazeta);
            mgr.closeent(serija);
        }
    }
}
