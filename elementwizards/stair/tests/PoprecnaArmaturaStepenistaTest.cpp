// The transverse bars of the stair: the main diameter of each layer, the bars in the corners of
// two layers, the six series lines with their divisions and pull-backs, and their mirror.
#include "elementwizards/stair/WizardJednokrakoStepeniste.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/creation/PlanKreiranja.h"
#include "settings/EntityDrawSettings.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace PoprecnaArmaturaStepenistaTests
{
namespace
{
using CStepeniste = CWizardJednokrakoStepeniste;

// Metres per drawing unit of the tests' drawing.
constexpr double kK = 0.01;

// The factory stair with single bars off and these diameters (mm) of the six groups, the
// transverse bars of 8.
CStepeniste SaPrecnicima(std::vector<const wchar_t*> precnici = {L"16", L"14", L"8", L"12", L"10", L"12"})
{
    CStepeniste s;
    s.SetFabrickeVrednosti();
    s.m_bJedinstvenaSipkaDonjaZona = s.m_bJedinstvenaSipkaGornjaZona = 0;
    for (int i = 0; i < 6; ++i)
    {
        s.SetCelik(i, L"B500B");
        s.SetOblikovanje(i, precnici[i]);
    }
    s.m_strCelikPoprecne = L"B500B";
    s.m_strOblikovanjePoprecne = L"8";
    // Shorter top flight bars of groups 1 and 5 leave the flight's top without bars between them.
    s.m_dDuzinaUStepenistu[1] = s.m_dDuzinaUStepenistu[5] = 0.5;
    return s;
}

struct SLinije
{
    CLinijaSerije l[6];
    OCArray<CDuz2d> slojevi;
    CArray<double, double> precnici;
};

SLinije Linije(const CStepeniste& s)
{
    SLinije r;
    s.NapraviLinijeSerijaPoprecne(r.l, &r.slojevi, &r.precnici);
    return r;
}

// Node i of a series line in metres.
CTacka2d Cvor(const CLinijaSerije& l, int i)
{
    const CTacka& p = l.GetPoli3d().GetCvor(i < 0 ? l.GetPoli3d().BrojCvorova() + i : i);
    return CTacka2d(p.GetX() * kK, p.GetY() * kK);
}

// The point where segment i of a straight series line starts, in metres.
CTacka2d PocetakSegmenta(const CLinijaSerije& l, int i)
{
    const CTacka2d a = Cvor(l, 0), b = Cvor(l, -1);
    const double t = l.GetSegmenteLS()[i].GetPocParam();
    return CTacka2d(a.GetX() + t * (b.GetX() - a.GetX()), a.GetY() + t * (b.GetY() - a.GetY()));
}

// The distance of p from the infinite line of the segment.
double Odstojanje(const CDuz2d& d, const CTacka2d& p)
{
    const CVektor2d u(d.GetTeme1(), d.GetTeme2()), w(d.GetTeme1(), p);
    return std::fabs(u.GetX() * w.GetY() - u.GetY() * w.GetX()) / std::hypot(u.GetX(), u.GetY());
}

std::vector<int> Komadi(const CLinijaSerije& l)
{
    std::vector<int> n;
    for (int i = 0; i < l.GetSegmenteLS().GetSize(); ++i)
        n.push_back(l.GetSegmenteLS()[i].GetBrojKomada());
    return n;
}

class PoprecnaUCrtezuTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        PostaviRazmeruCrteza(50, kK);
    }
};
} // namespace

// The largest main diameter of each layer line, the merged bars and the groups without a part
// there left out.
TEST_F(PoprecnaUCrtezuTest, TheLayerDiameterTable)
{
    const struct
    {
        const char* slucaj;
        int donja, gornja;
        std::vector<int> bezPodesta, bezPloce;
        std::vector<double> ocekivano;
    } slucajevi[] = {
        {"every group", 0, 0, {}, {}, {16, 8, 14, 12, 16, 12}},
        {"bottom single bar", 1, 0, {}, {}, {10, 8, 14, 12, 10, 12}},
        {"top single bar", 0, 1, {}, {}, {16, 8, 12, 12, 16, 12}},
        {"both single bars", 1, 1, {}, {}, {10, 8, 12, 12, 10, 12}},
        {"no lower landing parts", 0, 0, {0, 1, 2}, {}, {16, 0, 14, 12, 16, 12}},
        {"no upper landing parts", 0, 0, {3, 4, 5}, {}, {16, 8, 14, 0, 16, 0}},
        {"only group 4 in the upper top", 0, 0, {3}, {}, {16, 8, 14, 10, 16, 12}},
        {"no flight parts", 0, 0, {}, {0, 1, 2, 3, 4, 5}, {0, 8, 0, 12, 0, 12}},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.slucaj);
        CStepeniste s = SaPrecnicima();
        s.m_bJedinstvenaSipkaDonjaZona = c.donja;
        s.m_bJedinstvenaSipkaGornjaZona = c.gornja;
        for (int i : c.bezPodesta)
            s.m_dDuzinaUPodestu[i] = 0;
        for (int i : c.bezPloce)
            s.m_dDuzinaUStepenistu[i] = 0;
        const SLinije r = Linije(s);
        ASSERT_EQ(6, r.precnici.GetSize());
        ASSERT_EQ(6, r.slojevi.GetSize());
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(c.ocekivano[i] / 1000, r.precnici[i], 1e-12) << i;
    }
    // Without the arrays nothing else changes.
    CLinijaSerije l[6];
    SaPrecnicima().NapraviLinijeSerijaPoprecne(l);
    EXPECT_EQ(Komadi(Linije(SaPrecnicima()).l[2]), Komadi(l[2]));
}

// Each corner bar lies max(p, r)/2 + q from both of its layer lines (hand values, mm).
TEST_F(PoprecnaUCrtezuTest, EachCornerBarTouchesTheBarsOfBothLayers)
{
    const CStepeniste s = SaPrecnicima();
    const SLinije r = Linije(s);
    // The layer lines: 0 A, 1 B, 2 E, 3 G, 4 C, 5 F.
    const CDuz2d &A = r.slojevi[0], &B = r.slojevi[1], &E = r.slojevi[2], &G = r.slojevi[3],
                 &C = r.slojevi[4], &F = r.slojevi[5];
    ASSERT_EQ(2, r.l[2].GetSegmenteLS().GetSize());
    ASSERT_EQ(4, r.l[3].GetSegmenteLS().GetSize());
    const struct
    {
        const char* ugao;
        CTacka2d centar;
        const CDuz2d &prvi, &drugi;
        double mm;
    } uglovi[] = {
        {"Fc", Cvor(r.l[2], 0), A, C, 12},  {"Gc", Cvor(r.l[0], -1), A, E, 12},
        {"Hc", Cvor(r.l[3], 0), B, E, 11},  {"Ic", PocetakSegmenta(r.l[2], 1), B, C, 12},
        {"Jc", Cvor(r.l[3], -1), G, E, 11}, {"Kc", Cvor(r.l[5], 0), G, C, 12},
        {"Lc", Cvor(r.l[2], -1), F, C, 12}, {"Mc", PocetakSegmenta(r.l[3], 3), F, E, 11},
    };
    for (const auto& u : uglovi)
    {
        SCOPED_TRACE(u.ugao);
        EXPECT_NEAR(u.mm / 1000, Odstojanje(u.prvi, u.centar), 1e-9);
        EXPECT_NEAR(u.mm / 1000, Odstojanje(u.drugi, u.centar), 1e-9);
    }
    // Inside the concrete: the bottom corners above the lower landing's bottom layer, the top
    // ones below the upper landing's top layer.
    EXPECT_GT(Cvor(r.l[2], 0).GetY(), A.GetTeme1().GetY());
    EXPECT_LT(Cvor(r.l[3], -1).GetY(), G.GetTeme1().GetY());

    // Without landing parts below, the corners of A and B lie q/σ from the intersections.
    CStepeniste bez = SaPrecnicima();
    bez.m_dDuzinaUPodestu[0] = bez.m_dDuzinaUPodestu[1] = bez.m_dDuzinaUPodestu[2] = 0;
    bez.m_dDuzinaUStepenistu[0] = bez.m_dDuzinaUStepenistu[2] = bez.m_dDuzinaUStepenistu[4] = 0;
    const SLinije rb = Linije(bez);
    EXPECT_NEAR(0.004, Odstojanje(rb.slojevi[0], Cvor(rb.l[2], 0)), 1e-9);
    EXPECT_NEAR(0.004, Odstojanje(rb.slojevi[4], Cvor(rb.l[2], 0)), 1e-9);
}

TEST_F(PoprecnaUCrtezuTest, TheSeriesLinesTheirDivisionsAndCounts)
{
    CStepeniste s = SaPrecnicima();
    SLinije r = Linije(s);
    // The flight's bottom line divides at Ic; its first segment holds two bars.
    ASSERT_EQ(2, r.l[2].GetSegmenteLS().GetSize());
    EXPECT_EQ(2, Komadi(r.l[2])[0]);
    // The flight's top line divides where group 1's flight part ends, where those of 3 and 5
    // begin, and at Mc: no top bars between the first two, two in the last.
    const std::vector<int> gornja = Komadi(r.l[3]);
    ASSERT_EQ(4u, gornja.size());
    EXPECT_TRUE(r.l[3].GetSegmenteLS()[1].ImaNulaKomada());
    EXPECT_FALSE(r.l[3].GetSegmenteLS()[0].ImaNulaKomada());
    EXPECT_EQ(2, gornja[3]);
    EXPECT_GT(gornja[0], 1);
    EXPECT_GT(gornja[2], 1);

    // The landing lines: from the cover at the free end to the corners.
    const double q = 0.004, c = 0.02;
    EXPECT_NEAR(q + c, Cvor(r.l[0], 0).GetX(), 1e-9);
    EXPECT_NEAR(q + c, Cvor(r.l[1], 0).GetX(), 1e-9);
    EXPECT_NEAR(s.DajUkupnuDuzinu() - c - q, Cvor(r.l[5], -1).GetX(), 1e-9);
    EXPECT_NEAR(s.DajUkupnuDuzinu() - c - q, Cvor(r.l[4], -1).GetX(), 1e-9);
    // The lower top line stops one spacing of its bars before Hc, the upper bottom line starts
    // one after Lc.
    const CTacka2d hc = Cvor(r.l[3], 0), lc = Cvor(r.l[2], -1);
    const int n1 = Komadi(r.l[1])[0];
    ASSERT_GE(n1, 3);
    const double l1 = hc.GetX() - (q + c);
    EXPECT_NEAR(hc.GetX() - l1 / std::ceil((l1 / kK - 1e-4) / (0.2 / kK)), Cvor(r.l[1], -1).GetX(), 1e-9);
    EXPECT_NEAR(hc.GetY(), Cvor(r.l[1], -1).GetY(), 1e-12);
    const double l4 = s.DajUkupnuDuzinu() - c - q - lc.GetX();
    EXPECT_NEAR(lc.GetX() + l4 / std::ceil((l4 / kK - 1e-4) / (0.2 / kK)), Cvor(r.l[4], 0).GetX(), 1e-9);
    // The spacing of the lines whose counts are not set, and their counts by the series line's
    // rule n = ceil(l / e) + 1.
    for (int i : {0, 1, 4, 5})
    {
        EXPECT_NEAR(0.2 / kK, r.l[i].GetSegmenteLS()[0].GetRazmak(), 1e-9) << i;
        const double l = CTacka2d::OdstojanjeTacaka(Cvor(r.l[i], 0), Cvor(r.l[i], -1)) / kK;
        EXPECT_EQ((int)std::ceil((l - 1e-4) / (0.2 / kK)) + 1, Komadi(r.l[i])[0]) << i;
    }
    // The divided flight lines: each segment whose count is not set follows the same rule on
    // its own length, the set ones keep their counts.
    const struct
    {
        int linija, segment, komada; // 0: by the spacing rule
    } segmenti[] = {{2, 0, 2}, {2, 1, 0}, {3, 0, 0}, {3, 2, 0}, {3, 3, 2}};
    for (const auto& g : segmenti)
    {
        SCOPED_TRACE(testing::Message() << "line " << g.linija << " segment " << g.segment);
        const CLinijaSerije& l = r.l[g.linija];
        const double duzina = CTacka2d::OdstojanjeTacaka(Cvor(l, 0), Cvor(l, -1)) / kK;
        const double kraj = g.segment + 1 < l.GetSegmenteLS().GetSize()
                                ? l.GetSegmenteLS()[g.segment + 1].GetPocParam()
                                : 1.0;
        const double ls = (kraj - l.GetSegmenteLS()[g.segment].GetPocParam()) * duzina;
        const int n = g.komada ? g.komada : (int)std::ceil((ls - 1e-4) / (0.2 / kK)) + 1;
        EXPECT_EQ(n, Komadi(l)[g.segment]);
        if (!g.komada)
        {
            EXPECT_GT(n, 2);
        }
    }

    // A top single bar leaves only the division at Mc.
    s.m_bJedinstvenaSipkaGornjaZona = 1;
    r = Linije(s);
    ASSERT_EQ(2u, Komadi(r.l[3]).size());
    EXPECT_EQ(2, Komadi(r.l[3])[1]);

    // A short lower landing whose trial series has two bars pulls back by half the step.
    CStepeniste kratko = SaPrecnicima();
    kratko.m_dRazmakPoprecne = 2;
    r = Linije(kratko);
    const CTacka2d hk = Cvor(r.l[3], 0);
    EXPECT_NEAR(hk.GetX() - (hk.GetX() - q - c) / 2, Cvor(r.l[1], -1).GetX(), 1e-9);
}

// Right to left: the lines are mirrored, their counts unchanged.
TEST_F(PoprecnaUCrtezuTest, RightToLeftMirrorsTheLines)
{
    CStepeniste s = SaPrecnicima();
    const SLinije desno = Linije(s);
    s.m_bSlevaNadesno = 0;
    const SLinije levo = Linije(s);
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(Komadi(desno.l[i]), Komadi(levo.l[i]));
        for (int k : {0, -1})
        {
            EXPECT_NEAR(-Cvor(desno.l[i], k).GetX(), Cvor(levo.l[i], k).GetX(), 1e-9);
            EXPECT_NEAR(Cvor(desno.l[i], k).GetY(), Cvor(levo.l[i], k).GetY(), 1e-9);
        }
    }
}

// Degenerate stairs give lines without a coordinate that is not a number.
TEST_F(PoprecnaUCrtezuTest, NoLineGetsANonFiniteCoordinate)
{
    const struct
    {
        const char* slucaj;
        void (*postavi)(CStepeniste&);
    } slucajevi[] = {
        {"one step", [](CStepeniste& s) { ASSERT_EQ(1, s.SetBrojStepenika(1)); }},
        {"one spacing wider than the landings", [](CStepeniste& s) { s.m_dRazmakPoprecne = 2; }},
        {"a lower landing as short as the covers", [](CStepeniste& s) { s.m_dDuzinaDonjegPodesta = 0.02; }},
        {"no main bars",
         [](CStepeniste& s)
         {
             for (int i = 0; i < 6; ++i)
                 s.m_dDuzinaUPodestu[i] = s.m_dDuzinaUStepenistu[i] = 0;
         }},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.slucaj);
        CStepeniste s = SaPrecnicima();
        c.postavi(s);
        const SLinije r = Linije(s);
        for (const CLinijaSerije& l : r.l)
            for (int k = 0; k < l.GetPoli3d().BrojCvorova(); ++k)
            {
                EXPECT_TRUE(std::isfinite(l.GetPoli3d().GetCvor(k).GetX()));
                EXPECT_TRUE(std::isfinite(l.GetPoli3d().GetCvor(k).GetY()));
            }
    }
}
} // namespace PoprecnaArmaturaStepenistaTests

namespace PoprecnaArmaturaStepenistaTests
{
// The transverse position with six series in cross section and six in plan, planned for the
// current formwork under its first free number.
TEST_F(PoprecnaUCrtezuTest, TheTransversePositionAndItsTwelveSeries)
{
    for (int slevaNadesno : {1, 0})
    {
        SCOPED_TRACE(slevaNadesno);
        CStepeniste s = SaPrecnicima();
        s.m_bSlevaNadesno = slevaNadesno;
        s.m_nKrajPoprecne = 0;
        CPlanKreiranja plan;
        CArray<int, int> gornja;
        ASSERT_TRUE(s.NapraviPoprecnuArmaturu(plan, gornja, CToler::gDefltTol));
        ASSERT_EQ(1, plan.BrojPozicija());
        ASSERT_EQ(12, plan.BrojEntiteta());
        ASSERT_EQ(6, gornja.GetSize());
        const auto* pozicija = dynamic_cast<const CPozicijaSipke*>(plan.Pozicija(0));
        ASSERT_TRUE(pozicija);
        EXPECT_EQ(1, pozicija->GetRedniBroj());
        EXPECT_EQ(1, pozicija->GetTipKuke(1));
        EXPECT_EQ(1, pozicija->GetTipKuke(2));
        EXPECT_EQ(CString(L"8"), pozicija->GetStrOblArm());
        EXPECT_NEAR((1.2 - 0.04) / kK, pozicija->GetGeometrijuSipke().GetPoliLinija3d().Duzina(), 1e-9);

        CLinijaSerije linije[6];
        s.NapraviLinijeSerijaPoprecne(linije);
        for (int i = 0; i < 6; ++i)
        {
            SCOPED_TRACE(i);
            const auto* presek = dynamic_cast<const CKonstSerijaUpoprecnomPreseku*>(plan.Entitet(i));
            const auto* osnova = dynamic_cast<const CKonstSerijaUosnovi*>(plan.Entitet(6 + i));
            ASSERT_TRUE(presek && osnova);
            const bool gore = i % 2 == 1;
            EXPECT_EQ(gore ? 1 : 0, gornja[i]);
            EXPECT_EQ(gore, presek->GetLinijaSerije().GetParamKL2() > 0);
            EXPECT_EQ(gore, osnova->GetObrnutoKanonskoZ() != 0);
            EXPECT_EQ(Komadi(linije[i]), Komadi(presek->GetLinijaSerije()));
            // The plan line takes the section line's x extent, its divisions and counts, at its
            // seventh of the width.
            const CLinijaSerije& l = osnova->GetLinijaSerije();
            EXPECT_EQ(Komadi(linije[i]).size(), Komadi(l).size());
            EXPECT_NEAR(linije[i].GetPoli3d().GetCvor(0).GetX(), l.GetPoli3d().GetCvor(0).GetX(), 1e-9);
            EXPECT_NEAR((0.02 + (i + 1) / 7.0 * 1.16) / kK, l.GetPoli3d().GetCvor(0).GetY(), 1e-9);
            const double v = slevaNadesno ? (i + 1) / 7.0 : 1 - (i + 1) / 7.0;
            EXPECT_NEAR(v, l.GetParamPresekaSipkePoc(), 1e-12);
            EXPECT_NEAR(v, osnova->GetParamPresekRepSred(), 1e-12);
            EXPECT_EQ(1, osnova->GetSpecifikacija());
            EXPECT_EQ(0, presek->GetSpecifikacija());
        }
    }

    // The dimension lines lie the second tick size of the cross-section series (a paper length,
    // times the scale 50) beyond the slab: below it by D, above it by 0.6·D and the steps' rise
    // h. The factory flight's nosings, moved by (−LS/10, OS), stand 0.205 above the slab's top
    // line y = x/2 − 0.15, so h = 0.205/√1.25.
    {
        const CEntityPropertyDataSet sacuvana = gEntDrawSett.getR();
        gEntDrawSett.getW().m_SerijaUPoprecnomPreseku.m_RibljaKost.m_dVelicinaSimbola = 0.001;
        gEntDrawSett.getW().m_SerijaUPoprecnomPreseku.m_RibljaKost.m_dVelicinaCrtica = 0.003;
        CPlanKreiranja p;
        CArray<int, int> g;
        const bool napravljeno = SaPrecnicima().NapraviPoprecnuArmaturu(p, g, CToler::gDefltTol);
        gEntDrawSett.getW() = sacuvana;
        ASSERT_TRUE(napravljeno);
        const double h = 0.205 / std::sqrt(1.25);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(i % 2 ? (0.12 + h + 0.15) / kK : -(0.15 + 0.2) / kK,
                        dynamic_cast<const ASerija*>(p.Entitet(i))->GetLinijaSerije().GetParamKL2(), 1e-9)
                << i;
    }

    // Without the top view the series in cross section are in the schedule; a free end gives
    // no hooks.
    CStepeniste s = SaPrecnicima();
    s.m_bPogledOdozgo = 0;
    s.m_nKrajPoprecne = 2;
    CPlanKreiranja plan;
    CArray<int, int> gornja;
    ASSERT_TRUE(s.NapraviPoprecnuArmaturu(plan, gornja, CToler::gDefltTol));
    EXPECT_EQ(1, dynamic_cast<const ASerija*>(plan.Entitet(0))->GetSpecifikacija());
    EXPECT_EQ(0, plan.Pozicija(0)->GetTipKuke(1));

    // The plan applied: one more position in the current formwork.
    CBaseManager mgr;
    const CPlanKreiranja::SRezultat r = plan.Primeni(mgr);
    ASSERT_TRUE(r);
    EXPECT_EQ(1u, r.pozicije.size());
    EXPECT_EQ(12u, r.entiteti.size());
}

// No current formwork: no free number, nothing planned.
TEST_F(PoprecnaUCrtezuTest, NoFormworkPlansNothing)
{
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->SetTekucaOplata(CId());
        mgr.closeobj(d);
    }
    CPlanKreiranja plan;
    CArray<int, int> gornja;
    EXPECT_FALSE(SaPrecnicima().NapraviPoprecnuArmaturu(plan, gornja, CToler::gDefltTol));
    EXPECT_TRUE(plan.Prazan());
    EXPECT_EQ(0, gornja.GetSize());
}
} // namespace PoprecnaArmaturaStepenistaTests
