// The retaining wall's section outline with the legend sketch of a page, and the series lines of
// its longitudinal bars.
#include "elementwizards/retainingwall/PomocZida.h"
#include "elementwizards/retainingwall/WizardPotporniZid.h"

#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/VrednostCelika.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Transform.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace PomocZida;

namespace
{
// The sketch in the making: its straight lines and arcs in order, its arrowheads.
struct SSkica
{
    // Kept apart from the arcs until DajGeometrijuPreseka copies both out, lines first.
    std::vector<CDuz2d> linije;
    std::vector<CLuk2d> lukovi;
    // Not owned; it must be set before the first dimension is drawn, because Strelica writes
    // straight into it.
    OCArray<CTacka2d>* strelice = nullptr;

    void Linija(const CTacka2d& a, const CTacka2d& b) { linije.emplace_back(a, b); }
    // Tip at vrh, the base 0.06 along napolje, its corners 0.02 to either side.
    void Strelica(const CTacka2d& vrh, const CVektor2d& napolje)
    {
        // napolje turned a quarter to the left. It must be of unit length for the sizes to hold: a
        // tip at (0, 0) with napolje (0, 1) gives corners (-0.02, 0.06) and (0.02, 0.06). Each
        // arrow adds exactly three points, the tip first.
        const CVektor2d n(-napolje.GetY(), napolje.GetX());
        const CTacka2d osnova = vrh + napolje * 0.06;
        strelice->Add(vrh);
        strelice->Add(osnova + n * 0.02);
        strelice->Add(osnova - n * 0.02);
    }
    // The dimension line through the tips a and b (t the unit direction from a to b), 0.12
    // beyond each, with the arrows outside pointing in.
    void KotnaLinija(const CTacka2d& a, const CTacka2d& b, const CVektor2d& t)
    {
        // The arrow at a extends against t and the one at b along it, so both bodies lie outside
        // the measured span. For tips at 0 and 1 the bases are at -0.06 and 1.06 and the line runs
        // from -0.12 to 1.12.
        Strelica(a, -t);
        Strelica(b, t);
        Linija(a - t * 0.12, b + t * 0.12);
    }
    // A dimension of y1 to y2 with its line at x; the extension lines as given.
    void Uspravna(double x, double y1, double y2)
    {
        // KotnaLinija gets a set direction (0, 1), so the lower tip must come first or the arrows
        // would lie inside the span.
        if (y2 < y1) std::swap(y1, y2);
        KotnaLinija(CTacka2d(x, y1), CTacka2d(x, y2), CVektor2d(0, 1));
    }
    void Vodoravna(double y, double x1, double x2)
    {
        if (x2 < x1) std::swap(x1, x2);
        KotnaLinija(CTacka2d(x1, y), CTacka2d(x2, y), CVektor2d(1, 0));
    }
    // A leg P -> Q measured beside it on the left or the right: extension lines to e, the
    // dimension line at a.
    void Poravnata(const CTacka2d& P, const CTacka2d& Q, bool levo, double e, double a)
    {
        CVektor2d t(P, Q);
        const double d = t.Duzina();
        // A leg without length has no direction, and the division below needs d above zero.
        if (!(d > Tol().GetTackaToler())) return;
        t = t / d;
        // For a leg running to the right, t = (1, 0), the left side is (0, 1) and the right side
        // (0, -1).
        const CVektor2d n = levo ? CVektor2d(-t.GetY(), t.GetX()) : CVektor2d(t.GetY(), -t.GetX());
        // The extension lines start 0.04 off the leg. Callers pass e a little larger than a, such
        // as 0.3 and 0.27, so that they run past the dimension line.
        Linija(P + n * 0.04, P + n * e);
        Linija(Q + n * 0.04, Q + n * e);
        KotnaLinija(P + n * a, Q + n * a, t);
    }
    // An arc of radius 0.8 about K from direction u1 to u2, and the reference line from K along
    // ref of length 0.8 + produzetak.
    void Ugao(const CTacka2d& K, const CVektor2d& u1, const CVektor2d& u2, const CVektor2d& ref,
              double produzetak)
    {
        // The sum of two unit directions bisects the smaller angle between them and gives the
        // arc's middle point: for (1, 0) and (0, 1) that is about (0.566, 0.566) from K. Opposite
        // directions cancel out, and then the reference line is drawn without an arc.
        CVektor2d simetrala = u1 + u2;
        const double s = simetrala.Duzina();
        if (s > Tol().GetTackaToler())
        {
            int greska = 0;
            const CLuk2d luk(K + u1 * 0.8, K + simetrala * (0.8 / s), K + u2 * 0.8, greska);
            if (!greska) lukovi.push_back(luk);
        }
        Linija(K, K + ref * (0.8 + produzetak));
    }
};

CTacka2d Cvor2d(const CPoliLinija3d& p, int i)
{
    return p.GetCvor(i).To2d();
}
} // namespace

void CWizardPotporniZid::DajGeometrijuPreseka(int strana, OCArray<CDuz2d>& kontura,
                                              OCArray<CPoliLinija2d>* kote, OCArray<CTacka2d>* strelice) const
{
    kontura.RemoveAll();
    for (int i = 0; i < kBrojIvica; ++i)
    {
        CDuz2d d;
        GetEdge(d, i);
        // Edges of no length are skipped, so a place in kontura need not equal the edge number.
        if (!d.IsEmpty(Tol())) kontura.Add(d);
    }
    // The sketch needs both arrays. With either one null just the contour is made, and the other
    // array is not even emptied.
    if (!kote || !strelice) return;
    kote->RemoveAll();
    strelice->RemoveAll();

    // The largest X and Y of the contour. The sketch places its lines by fractions of these, so
    // the layout grows with the wall.
    double W = -HUGE_VAL, Hm = -HUGE_VAL;
    for (int i = 0; i < kontura.GetSize(); ++i)
        for (const CTacka2d& t : {kontura[i].GetTeme1(), kontura[i].GetTeme2()})
        {
            W = std::max(W, t.GetX());
            Hm = std::max(Hm, t.GetY());
        }
    // The gap left between the contour or a bar and the start of an extension line.
    const double g = 0.02 * W;
    SSkica s;
    s.strelice = strelice;
    // put and the values below are scratch shared by the cases; each path call writes into them
    // again.
    CPoliLinija3d put;
    double precnik = 0, a = 0, b = 0;
    int p1 = 0, p2 = 0, k1 = 0, k2 = 0;
    const double L0 = m_dDuzinaPrednjegKraja, h0 = m_dVisinaPrednjegKraja, h1 = m_dVisinaPrednjegKraja2;
    const double H = m_dVisinaZida, D = m_dDebljinaPriVrhu, hz = m_dVisinaZadnjegKraja,
                 hz2 = m_dVisinaZadnjegKraja2;
    const double xA = DajXVrhaPrednjeStrane(), xR = DajXPodnozjaZadnjeStrane(), xE = DajSirinuStope();
    const double tanC = std::tan(m_dNagibStope), vrh = h1 + H;
    switch (strana)
    {
    case 1:
    {
        // Extension lines run to 0.2 W and the dimension line stands at 0.17 W, so they pass it by
        // 0.03 W. For W = 4 these are 0.8 and 0.68 to the left of zero.
        s.Linija(CTacka2d(-g, 0), CTacka2d(-0.2 * W, 0));
        s.Linija(CTacka2d(-g, h0), CTacka2d(-0.2 * W, h0));
        s.Uspravna(-0.17 * W, 0, h0);
        s.Linija(CTacka2d(L0 - g, h1), CTacka2d(-0.1 * W, h1));
        s.Linija(CTacka2d(xA - g, vrh), CTacka2d(-0.1 * W, vrh));
        s.Uspravna(-0.07 * W, h1, vrh);
        s.Linija(CTacka2d(g, 0), CTacka2d(0.4 * W, 0));
        s.Linija(CTacka2d(L0 + g, h1), CTacka2d(0.2 * W, h1));
        s.Uspravna(0.17 * W, 0, h1);
        // The underside drops from (0, 0) with the slope of the footing, and the top of the heel
        // is hz above it. With xE = 3, a tangent of 0.1 and hz = 0.4 they are at -0.3 and 0.1.
        const double yDno = -xE * tanC, yVrh = hz - xE * tanC;
        s.Linija(CTacka2d(xE + g, yDno), CTacka2d(xE + 0.15 * W, yDno));
        s.Linija(CTacka2d(xE + g, yVrh), CTacka2d(xE + 0.15 * W, yVrh));
        s.Uspravna(xE + 0.12 * W, yDno, yVrh);
        s.Linija(CTacka2d(xR - g, hz2), CTacka2d(xR - 0.15 * W, hz2));
        s.Uspravna(xR - 0.12 * W, 0, hz2);
        s.Linija(CTacka2d(0, -0.03 * Hm), CTacka2d(0, -0.2 * Hm));
        s.Linija(CTacka2d(L0, h1 - 0.03 * Hm), CTacka2d(L0, -0.2 * Hm));
        s.Vodoravna(-0.2 * Hm + 0.03 * W, 0, L0);
        const double yLZ = hz2 + 0.3 * Hm;
        s.Linija(CTacka2d(xR, hz2 + 0.03 * Hm), CTacka2d(xR, yLZ));
        s.Linija(CTacka2d(xE, yVrh + 0.03 * Hm), CTacka2d(xE, yLZ));
        s.Vodoravna(yLZ - 0.03 * W, xR, xE);
        const double yD = vrh + 0.15 * Hm;
        s.Linija(CTacka2d(xA, vrh + 0.03 * Hm), CTacka2d(xA, yD));
        s.Linija(CTacka2d(xA + D, vrh + 0.03 * Hm), CTacka2d(xA + D, yD));
        s.Vodoravna(yD - 0.03 * W, xA, xA + D);
        const CVektor2d dole(0, -1);
        // The face angle is measured from the horizontal, while the sketch shows the lean from the
        // vertical. At 80 degrees the face points along (-0.174, -0.985), and the arc spans 10
        // degrees from straight down.
        s.Ugao(CTacka2d(xA, vrh), dole,
               CVektor2d(-std::cos(m_dUgaoPrednjeStrane), -std::sin(m_dUgaoPrednjeStrane)), dole, 0.03 * W);
        s.Ugao(CTacka2d(xA + D, vrh), dole,
               CVektor2d(std::cos(m_dUgaoZadnjeStrane), -std::sin(m_dUgaoZadnjeStrane)), dole, 0.03 * W);
        // From the heel's lower corner the second direction runs along the sloped underside back
        // to (0, 0), so the arc shows the slope against the horizontal.
        s.Ugao(CTacka2d(xE, yDno), CVektor2d(-1, 0),
               CVektor2d(-std::cos(m_dNagibStope), std::sin(m_dNagibStope)), CVektor2d(-1, 0), 0.03 * W);
        break;
    }
    case 2:
        // At least two nodes are needed, as the first and last legs are read by their end nodes.
        // The dimensions show the rise of those legs, not their length.
        if (DajLinijuGornjeZone(0, 1, put, precnik, p1, p2, k1, k2, nullptr) && put.BrojCvorova() >= 2)
        {
            const int n = put.BrojCvorova() - 1;
            const CTacka2d t0 = Cvor2d(put, 0), t1 = Cvor2d(put, 1), tn = Cvor2d(put, n),
                           tp = Cvor2d(put, n - 1);
            s.Linija(CTacka2d(t0.GetX() - g, t0.GetY()), CTacka2d(-0.15 * W, t0.GetY()));
            s.Linija(CTacka2d(t0.GetX() - g, t1.GetY()), CTacka2d(-0.15 * W, t1.GetY()));
            s.Uspravna(t0.GetX() - 0.12 * W, t0.GetY(), t1.GetY());
            s.Linija(CTacka2d(tn.GetX() + g, tn.GetY()), CTacka2d(tn.GetX() + 0.15 * W, tn.GetY()));
            s.Linija(CTacka2d(tn.GetX() + g, tp.GetY()), CTacka2d(tn.GetX() + 0.15 * W, tp.GetY()));
            s.Uspravna(tn.GetX() + 0.12 * W, tn.GetY(), tp.GetY());
        }
        break;
    case 3:
        if (DajLinijuDonjeZone(0, 1, put, precnik, p1, p2, k1, k2, nullptr) && put.BrojCvorova() >= 2)
        {
            const int n = put.BrojCvorova() - 1;
            s.Poravnata(Cvor2d(put, 0), Cvor2d(put, 1), true, 0.3, 0.27);
            // Set farther out than the first leg's dimension: a path of one segment gets both on
            // the same leg, and 0.27 against 0.32 keeps them apart.
            s.Poravnata(Cvor2d(put, n - 1), Cvor2d(put, n), true, 0.35, 0.32);
        }
        break;
    case 4:
        for (const bool prednja : {true, false})
        {
            if (!(prednja ? m_bPrednjaSipkaUkljestenja : m_bZadnjaSipkaUkljestenja)) continue;
            if (prednja)
                NapraviPrednjuSipkuUkljestenja(0, put, precnik, a, b, p1, p2, k1, k2, nullptr);
            else
                NapraviZadnjuSipkuUkljestenja(0, put, precnik, a, b, p1, p2, k1, k2, nullptr);
            // Nodes 0 to 2 are read below, which fits a bar of exactly two legs; other shapes get
            // no dimensions. The front bar is measured on its right, the rear one on its left.
            if (put.BrojSegmenata() != 2) continue;
            s.Poravnata(Cvor2d(put, 0), Cvor2d(put, 1), !prednja, 0.3, 0.27);
            s.Poravnata(Cvor2d(put, 1), Cvor2d(put, 2), !prednja, 0.2, 0.17);
        }
        break;
    case 5:
        for (const bool gornja : {true, false})
        {
            if (!(gornja ? m_bSipkaGornjegKraja : m_bSipkaDonjegKraja)) continue;
            if (gornja)
                NapraviSipkuGornjegKraja(0, put, precnik, a, b, p1, p2, k1, k2, nullptr);
            else
                NapraviSipkuDonjegKraja(0, put, precnik, a, b, p1, p2, k1, k2, nullptr);
            // A bar of three segments has its two outer legs measured and the middle one left out.
            // The upper bar is measured on its left, the lower one on its right.
            if (put.BrojSegmenata() != 3) continue;
            s.Poravnata(Cvor2d(put, 0), Cvor2d(put, 1), gornja, 0.3, 0.27);
            s.Poravnata(Cvor2d(put, 2), Cvor2d(put, 3), gornja, 0.3, 0.27);
        }
        break;
    default:
        break;
    }
    // Each line, and then each arc, becomes a polyline of its own, so kote holds the lines in
    // drawing order followed by the arcs.
    for (const CDuz2d& d : s.linije)
    {
        if (d.IsEmpty(Tol())) continue;
        CPoliLinija2d p;
        p.DodajSegment(d, Tol(), true);
        kote->Add(p);
    }
    for (const CLuk2d& l : s.lukovi)
    {
        CPoliLinija2d p;
        p.DodajSegment(l, Tol(), true);
        kote->Add(p);
    }
}

namespace
{
// The segment P -> Q with its start (naPocetku) or its end moved in by r; to its other end when
// it is not longer than 1.5 r.
CDuz2d Skrati(const CDuz2d& d, double r, bool naPocetku)
{
    const CTacka2d P = d.GetTeme1(), Q = d.GetTeme2();
    const double duzina = d.Duzina();
    // The empty result is how callers learn that no series fits, because the series builder
    // refuses it. With r = 0.2 a segment of 0.25 collapses to a point, while one of 1 is cut to
    // 0.8.
    if (CToler::ManjiJednak(duzina, 1.5 * r, Tol())) return naPocetku ? CDuz2d(Q, Q) : CDuz2d(P, P);
    const CVektor2d t = CVektor2d(P, Q) / duzina;
    return naPocetku ? CDuz2d(P + t * r, Q) : CDuz2d(P, Q - t * r);
}

bool Postoji(const CTacka2d& t)
{
    // A missing corner is marked by an X no greater than kNemaTacke; K[8] and K[9] are tested this
    // way before use.
    return t.GetX() > CWizardPotporniZid::kNemaTacke;
}
} // namespace

void CWizardPotporniZid::DajSerijePoduzneArmature(int tip, OCArray<CLinijaSerije>& serije,
                                                  OCArray<CTacka>& tacke, double& precnik) const
{
    // Emptied before the checks, so an early return reads as a side without bars. precnik is then
    // left as the caller had it.
    serije.RemoveAll();
    tacke.RemoveAll();
    if (tip < 0 || tip > 6) return;
    // Kinds 4, 5 and 6 share the settings of group 4; kinds 0 to 3 have their own.
    const int grupa = std::min(tip, 4);
    const double r = m_dRazmakPoduzne[grupa];
    if (r == 0) return;
    const int nastavakPrednje = DajNastavakPrednjeStrane(), nastavakZadnje = DajNastavakZadnjeStrane();
    if ((tip == 5 && nastavakPrednje == 0) || (tip == 6 && nastavakZadnje == 7)) return;
    double s = 0;
    {
        // The block closes the document as soon as the unit is known; the rest works from s alone.
        CBaseManager mgr;
        CId idDokumenta;
        if (!CDokument::exists(mgr, idDokumenta)) return;
        TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
        if (!dokument) return;
        s = 1 / dokument->GetKolikoJeMetaraACADUnit();
    }
    double dubine[kBrojIvica];
    DajDubineStrana(dubine, 1);
    // The diameter must be known before the corner points, since DajTackuUgla places them by it
    // and by the side depths.
    const double d = GetVrednostCelika(m_strCelikPoduzne[grupa], m_strOblArmPoduzne[grupa]);
    precnik = d;
    CTacka2d K[10];
    for (int i = 0; i < 10; ++i)
        DajTackuUgla(i, d, K[i], dubine);
    CTransform T;
    T.Skaliraj(CTacka::origin, s);
    const auto uJedinice = [&](const CTacka2d& t)
    {
        CTacka p(t.GetX(), t.GetY(), 0);
        p.Transformisi(T);
        return p;
    };
    const auto tacka = [&](const CTacka2d& t) { tacke.Add(uJedinice(t)); };
    // A series line along the segment, divided at the parameters given; false when none results.
    const auto linija = [&](const CDuz2d& duz, const CArray<double, double>* podela = nullptr)
    {
        if (duz.IsEmpty(Tol())) return false;
        const CDuz u(uJedinice(duz.GetTeme1()), uJedinice(duz.GetTeme2()));
        // Tested again after scaling, because a segment in drawing units can be shorter than it
        // was in metres and fall under the tolerance.
        if (u.IsEmpty(Tol())) return false;
        CLinijaSerije ls;
        if (!ls.SetDuz(u, CVektor::zVektor, Tol())) return false;
        // The division must come before the spacing, which is set on each segment it leaves.
        if (podela && podela->GetSize()) ls.NapraviPodeluSegmenata(*podela, Tol());
        for (int i = 0; i < ls.GetSegmenteLS().GetSize(); ++i)
            ls.SetRazmakNaSegmentu(i, r * s);
        serije.Add(ls);
        return true;
    };
    const auto imaSipke = [&](int g) { return m_dRazmakPoduzne[g] != 0; };
    // Strict order tests on the corners: when the covers use up a side, its corners meet or change
    // places and the side gets no bars.
    const auto niza = [](const CTacka2d& a, const CTacka2d& b) { return a.GetY() < b.GetY(); };
    const auto levo = [](const CTacka2d& a, const CTacka2d& b) { return a.GetX() < b.GetX(); };
    // Kinds 4 to 6: the corner bars of the side whose group has none, kept only without a line.
    const auto krajevi = [&](const CTacka2d& P, const CTacka2d& Q, int grupaP, int grupaQ)
    {
        // A neighbouring side with bars already has one in the shared corner, so the line backs
        // off by r there: a length of 1 with r = 0.2 and bars on both sides runs from 0.2 to 0.8.
        // If just one neighbour has bars, the opposite corner is noted as a point first. A line
        // that fits replaces the point; with a length of 0.25 no line fits and the point stays.
        CDuz2d duz(P, Q);
        if (imaSipke(grupaP)) duz = Skrati(duz, r, true);
        if (imaSipke(grupaQ)) duz = Skrati(duz, r, false);
        if (imaSipke(grupaP) != imaSipke(grupaQ)) tacka(imaSipke(grupaP) ? Q : P);
        if (linija(duz)) tacke.RemoveAll();
    };
    switch (tip)
    {
    case 0:
        if (niza(K[2], K[3])) linija(CDuz2d(K[2], K[3]));
        break;
    case 1:
        if (niza(K[5], K[4])) linija(CDuz2d(K[4], K[5]));
        break;
    case 2:
        // Runs from K[1] and stops r short of K[2], where the line of kind 0 begins. When that
        // leaves no line, a single bar stands at K[1]. The rear side below mirrors this with K[6]
        // and K[5].
        if (nastavakPrednje == 2 && levo(K[1], K[2]) && !K[1].IsEqual(K[2], Tol()))
            if (!linija(Skrati(CDuz2d(K[1], K[2]), r, false))) tacka(K[1]);
        if (nastavakZadnje == 5 && levo(K[5], K[6]) && !K[5].IsEqual(K[6], Tol()))
            if (!linija(Skrati(CDuz2d(K[5], K[6]), r, true))) tacka(K[6]);
        break;
    case 3:
        if (levo(K[0], K[7]) && !K[0].IsEqual(K[7], Tol()))
        {
            CDuz2d duz(K[7], K[0]);
            // The length is tested first because Skrati would otherwise collapse the whole bottom
            // line; a short one is kept at full length instead.
            if (nastavakPrednje == 0 && imaSipke(0) && CToler::Veci(duz.Duzina(), 1.5 * r, Tol()))
                duz = Skrati(duz, r, false);
            // The parameters are taken on the line as already shortened and count from K[7]: with
            // K[7] at 3, K[0] at 0 and K[8] at 1 on a level line, t is 2/3.
            CArray<double, double> podela;
            double t = 0;
            // K8's parameter whatever it is (the division keeps those inside), K9's only inside.
            if (Postoji(K[8]))
            {
                duz.ParamTacke(K[8], t, Tol());
                podela.Add(t);
            }
            if (Postoji(K[9]))
            {
                duz.ParamTacke(K[9], t, Tol());
                if (t > 0 && t < 1) podela.Add(t);
            }
            linija(duz, &podela);
        }
        break;
    case 4:
        if (levo(K[3], K[4]) && !K[3].IsEqual(K[4], Tol())) krajevi(K[3], K[4], 0, 1);
        break;
    case 5:
        // The group numbers name the neighbours at each end: the bottom, group 3, at K[0] and
        // group 2 at K[1]. Kind 6 passes its points from the top down, so its groups come in the
        // opposite order.
        if (niza(K[0], K[1]) && !K[0].IsEqual(K[1], Tol())) krajevi(K[0], K[1], 3, 2);
        break;
    case 6:
        if (niza(K[7], K[6]) && !K[6].IsEqual(K[7], Tol())) krajevi(K[6], K[7], 2, 3);
        break;
    default:
        break;
    }
}
