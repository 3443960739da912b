// Building the rows of a section: one row per bar height, merged and pulled onto the levels of
// the stirrup corners, with the primary points where each row meets the stirrup axes.
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "host/Arx.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace
{
// Each field is 1 where that end of the stirrup has a hook and 0 where it has none. A hooked end
// of an open stirrup is later treated as a corner, a plain one as a side point.
struct SKuke
{
    int pocetak = 0;
    int kraj = 0;
};

// An id that is null or is no bar position gives no hooks at either end.
SKuke KukePozicije(const CId& pozicija)
{
    SKuke k;
    CBaseManager mgr(nullptr, etlLevel1);
    const S4Object* o = pozicija.IsNull() ? nullptr : mgr.getobjR(pozicija);
    if (auto* p = dynamic_cast<const APozicijaSipke*>(o))
    {
        auto kuka = [](int tip) { return tip == etkKuka || tip == etkKukaObrnuta ? 1 : 0; };
        k.pocetak = kuka(p->GetTipKuke(1));
        k.kraj = kuka(p->GetTipKuke(2));
    }
    if (o) mgr.closeobj(o);
    return k;
}

} // namespace

// Polylines without nodes are skipped, so they cannot affect the box. The first box replaces the
// empty one instead of extending it; with nothing to measure the result is an empty box.
CGabarit CPreseciSipkiSaUzengijom::Gabarit(const OCArray<CPoliLinija3d>& prave)
{
    CGabarit e;
    for (int i = 0; i < prave.GetSize(); ++i)
    {
        if (prave[i].BrojCvorova() == 0) continue;
        if (e.IsEmpty(CToler::gDefltTol))
            e = prave[i].GetGabarit();
        else
            e.Prosiri(prave[i].GetGabarit());
    }
    return e;
}

namespace
{

bool NaSegmentu(const CPoliLinija3d& poli, int m, const CTacka& x, const CToler& tol)
{
    CDuz duz;
    CLuk luk;
    const ASegment3d::tip_seg3d tip = poli.GetSegment(m, duz, luk, tol);
    // Both kinds of segment are tested through the common base, so s refers to whichever of the
    // two local objects GetSegment filled.
    const ASegment3d& s = tip == ASegment3d::SG_LUK3D ? static_cast<const ASegment3d&>(luk) : duz;
    return s.PripadaTacka(x, tol);
}

// The direction comes from the two end nodes, so for an arc it is that of the chord.
CVektor Smer(const CPoliLinija3d& poli, int m, const CToler& tol)
{
    return CVektor(poli.GetCvor(m), poli.GetCvor(m + 1)).Normal(tol);
}

// The classification of a point where a row meets the stirrup axes.
CPrimarnaTacka Klasifikuj(const CTacka& x, const OCArray<CPoliLinija3d>& prave,
                          const std::vector<SKuke>& kuke, const CToler& tol)
{
    // Type 1 is a corner or a hooked end, type 2 a crossing of two legs that are not parallel, and
    // type 3 a point on a leg or at an open end without a hook. A corner ends the search at once;
    // types 2 and 3 do not, because a later stirrup may have a corner at the same point.
    CPrimarnaTacka pt;
    pt.m_tacka = x;
    for (int u = 0; u < prave.GetSize() && pt.m_nTip != 1; ++u)
    {
        const CPoliLinija3d& poli = prave[u];
        const int w = poli.BrojSegmenata();
        const bool otvorena = !poli.Zatvorena(tol);
        for (int m = 0; m < w; ++m)
        {
            if (x.IsEqual(poli.GetCvor(m), tol))
            {
                pt.m_nTip = 1;
                pt.m_nDrugiSegment = -1;
                if (m > 0)
                {
                    pt.m_nPrviSegment = m - 1;
                    pt.m_nDrugiSegment = m;
                }
                else
                {
                    pt.m_nPrviSegment = 0;
                    if (otvorena && !kuke[u].pocetak)
                    {
                        pt.m_nTip = 3;
                        pt.m_nPrvaUzengija = u;
                        pt.m_nDrugaUzengija = -1;
                    }
                    else
                    {
                        pt.m_nDrugiSegment = 0;
                        // On a closed stirrup node 0 joins the last segment to the first: with 4
                        // segments the legs are 3 and 0. At a hooked open end there is no segment
                        // before it, which -1 records.
                        pt.m_nPrviSegment = x.IsEqual(poli.GetCvor(w), tol) ? w - 1 : -1;
                    }
                }
            }
            else if (x.IsEqual(poli.GetCvor(m + 1), tol))
            {
                pt.m_nTip = 1;
                pt.m_nDrugiSegment = -1;
                pt.m_nPrviSegment = m;
                if (m + 1 < w)
                    pt.m_nDrugiSegment = m + 1;
                else if (otvorena && !kuke[u].kraj)
                {
                    pt.m_nTip = 3;
                    pt.m_nPrvaUzengija = u;
                    pt.m_nDrugaUzengija = -1;
                }
                else
                    pt.m_nDrugiSegment = x.IsEqual(poli.GetCvor(0), tol) ? 0 : -1;
            }
            else if (NaSegmentu(poli, m, x, tol))
            {
                // The value -1 means that no leg has been found at this point yet, so this leg
                // becomes the first.
                if (pt.m_nPrviSegment == -1)
                {
                    pt.m_nTip = 3;
                    pt.m_nPrviSegment = m;
                    pt.m_nPrvaUzengija = u;
                }
                else if (!Smer(prave[pt.m_nPrvaUzengija], pt.m_nPrviSegment, tol)
                              .Kolinearan(Smer(poli, m, tol), tol))
                {
                    pt.m_nTip = 2;
                    pt.m_nDrugiSegment = m;
                    pt.m_nDrugaUzengija = u;
                }
            }
            // At a corner both legs belong to the same stirrup, so this overwrites what an earlier
            // stirrup may have entered.
            if (pt.m_nTip == 1)
            {
                pt.m_nPrvaUzengija = pt.m_nDrugaUzengija = u;
                break;
            }
        }
    }
    return pt;
}

// The primary point at node h of stirrup u that an oblique row gains at the far end of its leg.
CPrimarnaTacka TackaNaCvoru(const CPoliLinija3d& poli, int u, int h, SKuke kuke, const CToler& tol)
{
    // Here the node is known in advance, so no search by position is needed. The types agree with
    // those of Klasifikuj, but where a leg is absent its stirrup is set to -1 as well.
    CPrimarnaTacka pt;
    pt.m_tacka = poli.GetCvor(h);
    const int n = poli.BrojCvorova();
    const bool otvorena = !poli.Zatvorena(tol);
    if (h == 0)
    {
        pt.m_nPrviSegment = 0;
        if (otvorena && !kuke.pocetak)
        {
            pt.m_nTip = 3;
            pt.m_nPrvaUzengija = u;
        }
        else
        {
            pt.m_nTip = 1;
            pt.m_nDrugiSegment = 0;
            pt.m_nDrugaUzengija = u;
            // A polyline of n nodes has n - 1 segments, so the last one has index n - 2. It is the
            // first leg here when the end node coincides with node 0.
            const bool uKraju = pt.m_tacka.IsEqual(poli.GetCvor(n - 1), tol);
            pt.m_nPrviSegment = uKraju ? n - 2 : -1;
            pt.m_nPrvaUzengija = uKraju ? u : -1;
        }
    }
    else if (h == n - 1)
    {
        pt.m_nPrviSegment = n - 2;
        pt.m_nPrvaUzengija = u;
        if (otvorena && !kuke.kraj)
            pt.m_nTip = 3;
        else
        {
            pt.m_nTip = 1;
            const bool naPocetku = pt.m_tacka.IsEqual(poli.GetCvor(0), tol);
            pt.m_nDrugiSegment = naPocetku ? 0 : -1;
            pt.m_nDrugaUzengija = naPocetku ? u : -1;
        }
    }
    else
    {
        pt.m_nTip = 1;
        pt.m_nPrviSegment = h - 1;
        pt.m_nDrugiSegment = h;
        pt.m_nPrvaUzengija = pt.m_nDrugaUzengija = u;
    }
    return pt;
}

// Whether a row other than r lies at the level; the rows are ascending by level.
bool DrugiRedNaNivou(const OCArray<CPravac>& redovi, int r, double y, const CToler& tol)
{
    // The binary search needs ascending levels and merely narrows the rows to a window of twice
    // the tolerance. Jednaki makes the actual decision, and row r itself is passed over.
    const CPravac* prvi = redovi.GetData();
    const CPravac* kraj = prvi + redovi.GetSize();
    const CPravac* i = std::lower_bound(prvi, kraj, y - 2 * tol.GetTackaToler(),
                                        [](const CPravac& a, double v) { return a.m_dNivo < v; });
    for (; i != kraj && i->m_dNivo <= y + 2 * tol.GetTackaToler(); ++i)
        if (i - prvi != r && CToler::Jednaki(i->m_dNivo, y, tol)) return true;
    return false;
}

// A row that meets the stirrups at one corner or side point only turns along the adjoining leg
// of at most 40° when no other row lies at the leg's far end.
void KosPravac(OCArray<CPravac>& redovi, int r, const OCArray<CPoliLinija3d>& prave,
               const std::vector<SKuke>& kuke, const CToler& tol)
{
    CPravac& red = redovi[r];
    if (red.m_nizPrimarnihTacaka.GetSize() != 1) return;
    const CPrimarnaTacka& pt = red.m_nizPrimarnihTacaka[0];
    // A crossing of two legs has no single leg to turn along, so such a row stays level.
    if (pt.m_nTip != 1 && pt.m_nTip != 3) return;
    int ulazni = -1, izlazni = -1, u = -1;
    if (!CPreseciSipkiSaUzengijom::NagjiCvor(pt.m_tacka, ulazni, izlazni, u, prave, tol)) return;
    // The node found must belong to a stirrup recorded at the point, as the legs and hooks used
    // below are taken from that stirrup.
    if (u != pt.m_nPrvaUzengija && u != pt.m_nDrugaUzengija) return;
    const CPoliLinija3d& poli = prave[u];
    // The leg ulazni is tried first and izlazni second. The far end of the first is its start node
    // seg, that of the second its end node seg + 1. The first leg that passes all tests is used.
    for (int pokusaj = 0; pokusaj < 2; ++pokusaj)
    {
        const int seg = pokusaj == 0 ? ulazni : izlazni;
        if (seg < 0 || poli.GetTipSegmenta(seg) != ASegment3d::SG_DUZ3D) continue;
        const int h = pokusaj == 0 ? seg : seg + 1;
        const CTacka F = poli.GetCvor(h);
        if (DrugiRedNaNivou(redovi, r, F.GetY(), tol)) continue;
        CDuz2d duz(CTacka2d(poli.GetCvor(seg)), CTacka2d(poli.GetCvor(seg + 1)));
        // The leg is put in order from left to right, so that its slope lies between -90 and 90
        // degrees and the limit below applies equally to rising and falling legs.
        if (duz.GetTeme2().GetX() < duz.GetTeme1().GetX()) duz = CDuz2d(duz.GetTeme2(), duz.GetTeme1());
        // A horizontal leg needs no turning, as the row already runs along it.
        if (CToler::Jednaki(duz.GetTeme1().GetY(), duz.GetTeme2().GetY(), tol)) continue;
        double alfa = 0;
        const CVektor2d smer(duz.GetTeme2().GetX() - duz.GetTeme1().GetX(),
                             duz.GetTeme2().GetY() - duz.GetTeme1().GetY());
        // A leg from (0, 0) to (100, 50) rises about 26.6 degrees and is accepted; one to (100,
        // 100) rises 45 degrees and is refused.
        if (!smer.GetAlfa(alfa, tol) || CToler::Veci(std::fabs(alfa), 40 * std::numbers::pi / 180, tol))
            continue;

        const CPrimarnaTacka druga = TackaNaCvoru(poli, u, h, kuke[u], tol);
        // The new point goes before or after the existing one to keep the points ascending by x.
        // pt refers into the array that grows here, so it must not be read after the insertion.
        if (druga.m_tacka.GetX() > pt.m_tacka.GetX())
            red.m_nizPrimarnihTacaka.Add(druga);
        else
            red.m_nizPrimarnihTacaka.InsertAt(0, druga);

        // Turning by -alfa about the origin makes the leg horizontal at height y0. In that
        // position the long line of the row is simply a horizontal one across the box of the
        // stirrups, which are turned by the same angle.
        CTransform2d uPravac;
        uPravac.Rotiraj(CTacka2d(0, 0), -alfa);
        CDuz2d okrenuta = duz;
        okrenuta.Transformisi(uPravac);
        const double y0 = okrenuta.GetTeme1().GetY();
        CTransform okretZ;
        okretZ.SetJed();
        okretZ.Rotiraj(CTacka(0, 0, 0), CVektor(0, 0, 1), -alfa);
        // The turning is done on a copy, since the stirrups are still needed unturned for the
        // other rows.
        OCArray<CPoliLinija3d> okrenute = prave;
        for (int i = 0; i < okrenute.GetSize(); ++i)
            okrenute[i].Transformisi(okretZ);
        const CGabarit e = CPreseciSipkiSaUzengijom::Gabarit(okrenute);
        // The line reaches 1 unit past the box on both sides, and is then turned back into the
        // section by the inverse transform.
        CDuz2d duga(CTacka2d(e.GetMinTeme().GetX() - 1, y0), CTacka2d(e.GetMaxTeme().GetX() + 1, y0));
        // A copy is inverted because the row also receives the forward transform.
        CTransform2d izPravca = uPravac;
        izPravca.InvertujTransformaciju();
        duga.Transformisi(izPravca);
        red.PostaviKosiPravac(duz, duga, uPravac);
        return;
    }
}

// Merges neighbouring rows and needs them ascending by level. Each row is compared with the kept
// row, not with the last one merged, so a chain cannot creep upwards: with razmak 19 the levels 0,
// 15 and 30 become 0 and 30. The merged row keeps the lowest level, and only bar lists are joined,
// so this has to run before the points are worked out.
void Spoji(OCArray<CPravac>& redovi, double razmak)
{
    int r = 0;
    for (int i = 1; i < redovi.GetSize(); ++i)
    {
        if (redovi[i].m_dNivo - redovi[r].m_dNivo <= razmak)
        {
            for (int k = 0; k < redovi[i].m_nizSipki.GetSize(); ++k)
                redovi[r].m_nizSipki.Add(redovi[i].m_nizSipki[k]);
            continue;
        }
        ++r;
        if (r != i) redovi[r] = redovi[i];
    }
    // r is the index of the last kept row. The empty case is separate because r is 0 there as
    // well.
    redovi.SetSize(redovi.IsEmpty() ? 0 : r + 1);
}

// The sort is stable, so rows at one level keep their order and a later merge joins their bars in
// that order.
void Poredaj(OCArray<CPravac>& redovi)
{
    std::vector<CPravac> v(redovi.GetData(), redovi.GetData() + redovi.GetSize());
    std::stable_sort(v.begin(), v.end(),
                     [](const CPravac& a, const CPravac& b) { return a.m_dNivo < b.m_dNivo; });
    for (int i = 0; i < redovi.GetSize(); ++i)
        redovi[i] = v[i];
}
} // namespace

// Returns -1 for an id that is no bar, which differs from a bar with quantity 0. A bar on both
// sides counts twice: quantity 5 gives 10.
int CPreseciSipkiSaUzengijom::BrojSipki(const CId& sipka)
{
    CBaseManager mgr(nullptr, etlLevel1);
    const S4Entity* e = sipka.IsNull() ? nullptr : mgr.getentR(sipka);
    auto* s = dynamic_cast<const ASipka*>(e);
    const int n = s ? s->GetKolicina() * (s->GetObostrano() ? 2 : 1) : -1;
    if (e) mgr.closeent(e);
    return n;
}

// Checks the input, then takes one of two ways. A spiral or a circular stirrup gets a single row
// with all bars, while other stirrups go to NapraviPravce, which needs a height for each bar.
void CPreseciSipkiSaUzengijom::Vaspostavi(const OCArray<CPodaciSerijeZaPresek>& serije,
                                          const OCArray<CId>& sipke, const CArray<double>& visine,
                                          int spirala, const CToler& tol)
{
    m_bSpirala = spirala;
    if (sipke.IsEmpty()) return;
    m_nizPodatakaSerija = serije;
    std::vector<int> brojevi(sipke.GetSize());
    // The checks are chained through this flag. It is false for an empty series list, which is
    // what allows serije[0] to be read further down.
    bool ispravno = !serije.IsEmpty();
    for (int i = 0; i < sipke.GetSize(); ++i)
    {
        brojevi[i] = BrojSipki(sipke[i]);
        ispravno = ispravno && brojevi[i] >= 0;
    }
    // A spiral's record holds the spiral bar.
    if (ispravno && spirala) ispravno = BrojSipki(serije[0].m_idSerije) >= 0;
    OCArray<CPoliLinija3d> prave, savijene;
    OCArray<CId> pozicije;
    bool krug = false;
    if (ispravno && !spirala)
    {
        ispravno = CPodaciSerijeZaPresek::GetIzracunatePodatke(m_nizPodatakaSerija, prave, savijene,
                                                               &pozicije, nullptr, true) != 0;
        // The position of the first series alone decides whether the section is treated as
        // circular.
        CBaseManager mgr(nullptr, etlLevel1);
        const S4Object* o = ispravno ? mgr.getobjR(pozicije[0]) : nullptr;
        if (auto* p = dynamic_cast<const APozicijaSipke*>(o))
            krug = p->GetGeometrijuSipke().GetTip() == tgsKrug;
        if (o) mgr.closeobj(o);
    }
    // Heights are required just where rows are formed by height, so a spiral or a circle passes
    // without them.
    if (ispravno && !spirala && !krug) ispravno = visine.GetSize() >= sipke.GetSize();
    if (!ispravno)
    {
        // The callers' input is not a section this engine can lay out.
        acutPrintf(L"\n%s\n", gPyLang.Do(L"Presek se ne moze napraviti od zadatih sipki i uzengija."));
        return;
    }
    if (spirala || krug)
    {
        // The index travels with the diameter, so that after sorting both the bar and its count
        // can be fetched. The order is from thin to thick, the opposite of the order inside the
        // rows of NapraviPravce.
        std::vector<std::pair<double, int>> poFi;
        for (int i = 0; i < sipke.GetSize(); ++i)
            poFi.emplace_back(CPravac::GetFiSipke(sipke[i]), i);
        std::stable_sort(poFi.begin(), poFi.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        CPravac red;
        for (const auto& [fi, i] : poFi)
        {
            // Bars and remaining pieces are added in step and share one index.
            red.m_nizSipki.Add(sipke[i]);
            red.m_nizPreostalihKomada.Add(brojevi[i]);
        }
        m_nizPravaca.RemoveAll();
        m_nizPravaca.Add(red);
        return;
    }
    NapraviPravce(prave, pozicije, sipke, visine, tol);
}

// The order of steps matters: levels from heights, snapping to corner levels, sorting, merging,
// the pull by the tolerance p, the order of bars, then the crossings with the stirrups, and the
// oblique rows last.
void CPreseciSipkiSaUzengijom::NapraviPravce(const OCArray<CPoliLinija3d>& prave,
                                             const OCArray<CId>& pozicije, const OCArray<CId>& sipke,
                                             const CArray<double>& visine, const CToler& tol)
{
    const double t = tol.GetTackaToler();
    const CGabarit E = Gabarit(prave);
    const double minY = E.GetMinTeme().GetY(), H = E.GetDeltaY();
    std::vector<double> fi(sipke.GetSize());
    double dmax = 0;
    for (int i = 0; i < sipke.GetSize(); ++i)
    {
        fi[i] = CPravac::GetFiSipke(sipke[i]);
        dmax = std::max(dmax, fi[i]);
    }
    OCArray<CPravac> redovi;
    for (int i = 0; i < sipke.GetSize(); ++i)
    {
        CPravac red;
        // A height is a share of the stirrups' total height: with minY -200, H 400 and a height of
        // 0.25 the row lies at -100.
        red.m_dNivo = minY + H * visine[i];
        red.m_nizSipki.Add(sipke[i]);
        redovi.Add(red);
    }

    // These are the heights of all stirrup nodes, ascending, with those within twice the point
    // tolerance of the last kept one dropped. The searches below depend on the order.
    std::vector<double> nivoi;
    for (int i = 0; i < prave.GetSize(); ++i)
        for (int j = 0; j < prave[i].BrojCvorova(); ++j)
            nivoi.push_back(prave[i].GetCvor(j).GetY());
    std::sort(nivoi.begin(), nivoi.end());
    {
        std::vector<double> zadrzani;
        for (double y : nivoi)
            if (zadrzani.empty() || y - zadrzani.back() > 2 * t) zadrzani.push_back(y);
        nivoi.swap(zadrzani);
    }
    for (int i = 0; i < redovi.GetSize(); ++i)
    {
        const double y = redovi[i].m_dNivo;
        // The search yields the lowest corner level that is not more than 10 tolerances below the
        // row. With t 0.1 a row at 50.8 moves to a corner level of 50.
        auto it = std::lower_bound(nivoi.begin(), nivoi.end(), y - 10 * t);
        if (it != nivoi.end() && std::fabs(*it - y) <= 10 * t) redovi[i].m_dNivo = *it;
    }
    // Each bar still has a row of its own in input order, so sorting must precede the merge. Rows
    // no further apart than 0.95 of the largest diameter become one: 19 for a diameter of 20.
    Poredaj(redovi);
    Spoji(redovi, 0.95 * dmax);

    const double p = GetProcTol();
    // The pull reaches the share p of the gap between two neighbouring corner levels, so at least
    // two levels are needed.
    if (p != 0 && nivoi.size() >= 2 && !redovi.IsEmpty())
    {
        const int n = static_cast<int>(nivoi.size()) - 1;
        auto ima = [&](double L)
        {
            for (int i = 0; i < redovi.GetSize(); ++i)
                if (CToler::Jednaki(redovi[i].m_dNivo, L, tol)) return true;
            return false;
        };
        bool pomereno = false;
        auto pomeri = [&](CPravac& red, double L)
        {
            // Only a real change of level is noted, which spares the second sort and merge when
            // every row already lies where it should.
            pomereno = pomereno || red.m_dNivo != L;
            red.m_dNivo = L;
        };
        CPravac& najnizi = redovi[0];
        // The outer levels attract just the outermost rows, and only if no row lies there yet.
        // With levels 0, 100 and 400 and p 0.1 a lowest row at 8 moves to 0, since the reach is
        // 10; a highest row at 375 moves to 400, since the reach there is 30.
        if (!ima(nivoi[0]) && (nivoi[1] - nivoi[0]) * p >= std::fabs(najnizi.m_dNivo - nivoi[0]))
            pomeri(najnizi, nivoi[0]);
        CPravac& najvisi = redovi[redovi.GetSize() - 1];
        if (!ima(nivoi[n]) && (nivoi[n] - nivoi[n - 1]) * p >= std::fabs(najvisi.m_dNivo - nivoi[n]))
            pomeri(najvisi, nivoi[n]);
        for (int i = 0; i < redovi.GetSize(); ++i)
        {
            const double y = redovi[i].m_dNivo;
            // The first level above the row (beyond the point tolerance) from the second on.
            const int m =
                static_cast<int>(std::upper_bound(nivoi.begin() + 1, nivoi.end(), y + t) - nivoi.begin());
            // A row at or above the top level has no gap above it and stays.
            if (m > n) continue;
            const double d = (nivoi[m] - nivoi[m - 1]) * p;
            // The conditions on m keep this step to the inner levels, as the outer ones were dealt
            // with above. The lower level is preferred when both are in reach. With the same
            // levels a row at 108 falls in the gap from 100 to 400 and moves down to 100, and a
            // row at 92 moves up to 100.
            if (d >= std::fabs(y - nivoi[m - 1]) && m > 1)
                pomeri(redovi[i], nivoi[m - 1]);
            else if (d >= nivoi[m] - y && m < n)
                pomeri(redovi[i], nivoi[m]);
        }
        // Two rows may now lie on the same level or close together, so they are sorted and merged
        // again.
        if (pomereno)
        {
            Poredaj(redovi);
            Spoji(redovi, 0.95 * dmax);
        }
    }

    for (int r = 0; r < redovi.GetSize(); ++r)
    {
        CPravac& red = redovi[r];
        std::vector<std::pair<double, CId>> poFi;
        for (int k = 0; k < red.m_nizSipki.GetSize(); ++k)
            poFi.emplace_back(CPravac::GetFiSipke(red.m_nizSipki[k]), red.m_nizSipki[k]);
        // Within a row the thickest bars come first, and bars of equal diameter keep the order the
        // merge gave them.
        std::stable_sort(poFi.begin(), poFi.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (int k = 0; k < red.m_nizSipki.GetSize(); ++k)
            red.m_nizSipki[k] = poFi[k].second;
    }

    // kuke[i], prave[i] and pozicije[i] all belong to the same stirrup, which Klasifikuj and
    // KosPravac rely on.
    std::vector<SKuke> kuke;
    for (int i = 0; i < prave.GetSize(); ++i)
        kuke.push_back(KukePozicije(pozicije[i]));

    m_nizPravaca.RemoveAll();
    // The row's line starts 1 unit left of the box and ends 1 unit right of it, so crossings at
    // the outermost legs fall inside the line and not at its ends.
    const CTacka levo(E.GetMinTeme().GetX() - 1, 0, 0);
    const double duzina = E.GetDeltaX() + 2;
    for (int r = 0; r < redovi.GetSize(); ++r)
    {
        CPravac& red = redovi[r];
        const CTacka a(levo.GetX(), red.m_dNivo, 0), b(levo.GetX() + duzina, red.m_dNivo, 0);
        CPoliLinija3d linija;
        if (!linija.DodajSegment(CDuz(a, b), TPL_KRAJ, 0, tol)) continue;
        std::vector<double> par;
        for (int u = 0; u < prave.GetSize(); ++u)
        {
            CArray<double, double> pu, pl;
            CPoliLinija3d::Preseci(prave[u], linija, pu, pl, tol, 0);
            for (int k = 0; k < pl.GetSize(); ++k)
                par.push_back(pl[k]);
        }
        // A row that meets no stirrup is left out together with its bars, so m_nizPravaca may hold
        // fewer rows than redovi.
        if (par.empty()) continue;
        std::sort(par.begin(), par.end());
        auto tacka = [&](double s) { return CTacka(a.GetX() + duzina * s, red.m_dNivo, 0); };
        // Several stirrups may cross the row at one point, which is kept once.
        std::vector<double> zadrzani;
        for (double s : par)
        {
            bool ista = false;
            for (double z : zadrzani)
                ista = ista || tacka(s).IsEqual(tacka(z), tol);
            if (!ista) zadrzani.push_back(s);
        }
        // The parameters run from 0 to 1 over duzina, so the distance of 0.8 of the largest
        // diameter is converted to the same scale.
        const double blizu = 0.8 * dmax / duzina;
        for (bool opet = true; opet;)
        {
            opet = false;
            for (size_t k = 0; k + 1 < zadrzani.size(); ++k)
                if (zadrzani[k + 1] - zadrzani[k] <= blizu)
                {
                    // The left one of two close crossings is removed and the search starts again,
                    // so of a run of close crossings the rightmost remains. With a diameter of 20
                    // the limit is 16, and of crossings at 100 and 110 the one at 110 stays.
                    zadrzani.erase(zadrzani.begin() + static_cast<long>(k));
                    opet = true;
                    break;
                }
        }
        std::vector<CPrimarnaTacka> tacke;
        for (double s : zadrzani)
            tacke.push_back(Klasifikuj(tacka(s), prave, kuke, tol));
        std::stable_sort(tacke.begin(), tacke.end(),
                         [](const auto& x, const auto& y) { return x.m_tacka.GetX() < y.m_tacka.GetX(); });
        red.m_nizPrimarnihTacaka.RemoveAll();
        for (const CPrimarnaTacka& pt : tacke)
        {
            const int z = red.m_nizPrimarnihTacaka.GetSize() - 1;
            // Of points within 10 tolerances the one with the lower type is kept, so a corner wins
            // over a crossing and a crossing over a side point. For equal types the left one
            // stays.
            if (z >= 0 && pt.m_tacka.GetX() - red.m_nizPrimarnihTacaka[z].m_tacka.GetX() <= 10 * t)
            {
                if (pt.m_nTip < red.m_nizPrimarnihTacaka[z].m_nTip) red.m_nizPrimarnihTacaka[z] = pt;
                continue;
            }
            red.m_nizPrimarnihTacaka.Add(pt);
        }
        m_nizPravaca.Add(red);
    }

    // The oblique rows need a pass of their own, because the test for another row at the far end
    // of a leg has to see all the rows.
    for (int r = 0; r < m_nizPravaca.GetSize(); ++r)
        KosPravac(m_nizPravaca, r, prave, kuke, tol);
}
