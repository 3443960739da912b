// The continuous beam's services: rounding of lengths, the anchored bar end, the orientation of
// bar polylines, anchorage lengths from the drawing's standard and the beam's frame.
#include "elementwizards/beam/WizardKontGreda.h"
#include "testkit/DokumentFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <vector>

namespace UslugeKontGredeTests
{
namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

void OcekujCvorove(const CPoliLinija3d& p, const std::vector<CTacka>& cvorovi, const char* gde)
{
    ASSERT_EQ((int)cvorovi.size(), p.BrojCvorova()) << gde;
    for (int i = 0; i < p.BrojCvorova(); ++i)
    {
        EXPECT_NEAR(cvorovi[i].GetX(), p.GetCvor(i).GetX(), 1e-9) << gde << " node " << i;
        EXPECT_NEAR(cvorovi[i].GetY(), p.GetCvor(i).GetY(), 1e-9) << gde << " node " << i;
        EXPECT_NEAR(0, p.GetCvor(i).GetZ(), 1e-9) << gde << " node " << i;
    }
}

TEST(UslugeKontGredeTest, LengthsAreRaisedToTheMinimumAndRoundedUpToTheStep)
{
    struct SSlucaj
    {
        double korak, minimum, duzina, ocekivano;
    } slucajevi[] = {
        {0.05, 0, 0.31, 0.35},
        // floor(0.30 / 0.05) is 5 in floating point; the tolerant comparison keeps the multiple.
        {0.05, 0, 0.30, 0.30},
        {0.05, 0, 0.35, 0.35},
        {0.05, 0, 0.351, 0.40},
        {0.05, 0.4, 0.31, 0.40},
        {0.05, 0.4, 0.41, 0.45},
        {0.05, 0, 0, 0},
        {0.1, 0.144, 0.05, 0.2},
        // A step of 0 leaves the length, the minimum too.
        {0, 0.4, 0.31, 0.31},
    };
    for (const auto& s : slucajevi)
    {
        CWizardKontGreda g;
        g.m_dZaokruzivanje = s.korak;
        double d = s.duzina;
        g.ZaokruziDuzinu(d, s.minimum);
        EXPECT_NEAR(s.ocekivano, d, 1e-12) << s.korak << " " << s.minimum << " " << s.duzina;
    }
}

TEST(UslugeKontGredeTest, AnAnchoredEndHasUpToThreeLegsWithinTheSupport)
{
    struct SUlaz
    {
        double r, a, h, s, d, k, L;
    };
    // Cover 0.03, step 0.05; h 0.5 and inset 0.01 leave 0.42 for the down leg.
    const SUlaz ulaz{0.05, 0.3, 0.5, 0.01, 0.012, 1, 1.0};
    const auto sa = [&](auto promena)
    {
        SUlaz u = ulaz;
        promena(u);
        return u;
    };
    const auto C = [](std::initializer_list<CTacka> t) { return std::vector<CTacka>(t); };
    const std::vector<CTacka> jedanKrak = C({{0, 0, 0}, {0.27, 0, 0}});
    struct SSlucaj
    {
        const char* gde;
        int vertikalni, obrni;
        SUlaz u;
        std::vector<CTacka> cvorovi;
    } slucajevi[] = {
        {"support length at the cover", 1, 0, sa([](SUlaz& u) { u.a = 0.03; }), {}},
        {"support length at the cover, mirrored", 1, 1, sa([](SUlaz& u) { u.a = 0.03; }), {}},
        {"support below the cover", 1, 0, sa([](SUlaz& u) { u.a = 0.02; }), {}},
        {"required length below the room", 1, 0, sa([](SUlaz& u) { u.L = 0.2; }), jedanKrak},
        {"required length at the room", 1, 0, sa([](SUlaz& u) { u.L = 0.27; }), jedanKrak},
        {"vertical leg to the end", 1, 0, sa([](SUlaz& u) { u.L = 0.5; }),
         C({{0, 0, 0}, {0.27, 0, 0}, {0.27, 0.42, 0}})},
        {"vertical leg to the end, direction -1", 1, 0, sa([](SUlaz& u) { u.L = 0.5, u.k = -1; }),
         C({{0, 0, 0}, {-0.27, 0, 0}, {-0.27, -0.42, 0}})},
        {"down leg rounded", 0, 0, sa([](SUlaz& u) { u.L = 0.5; }),
         C({{0, 0, 0}, {0.27, 0, 0}, {0.27, 0.25, 0}})},
        {"down leg at least 12 d", 0, 0, sa([](SUlaz& u) { u.L = 0.3, u.d = 0.02; }),
         C({{0, 0, 0}, {0.27, 0, 0}, {0.27, 0.25, 0}})},
        // v = 0.42 (0.75 limited), w = 0.35 capped by r + a - 2c = 0.29.
        {"return leg capped", 0, 0, ulaz, C({{0, 0, 0}, {0.27, 0, 0}, {0.27, 0.42, 0}, {-0.02, 0.42, 0}})},
        {"return leg under its cap", 0, 0, sa([](SUlaz& u) { u.r = 0.5; }),
         C({{0, 0, 0}, {0.27, 0, 0}, {0.27, 0.42, 0}, {-0.08, 0.42, 0}})},
        {"mirrored: x flipped and the order reversed", 0, 1, ulaz,
         C({{0.02, 0.42, 0}, {-0.27, 0.42, 0}, {-0.27, 0, 0}, {0, 0, 0}})},
        {"no height for a down leg", 1, 0, sa([](SUlaz& u) { u.h = 0.08; }), jedanKrak},
        {"no room for a return leg", 1, 0, sa([](SUlaz& u) { u.r = 0, u.a = 0.05; }),
         C({{0, 0, 0}, {0.02, 0, 0}, {0.02, 0.42, 0}})},
    };
    for (const auto& s : slucajevi)
    {
        CWizardKontGreda g;
        g.m_dZastitniSloj = 0.03;
        g.m_dZaokruzivanje = 0.05;
        g.m_bVertikalniSegmentDoKraja = s.vertikalni;
        CPoliLinija3d p = Poli({CTacka(5, 5, 0), CTacka(6, 5, 0)});
        g.NapraviSidrenjeKraja(s.obrni, p, s.u.r, s.u.a, s.u.h, s.u.s, s.u.d, s.u.k, s.u.L, Tol());
        OcekujCvorove(p, s.cvorovi, s.gde);
    }
}

TEST(UslugeKontGredeTest, ABarPolylineStartsWithTheLongerOfItsFirstUnequalEndSegments)
{
    struct SSlucaj
    {
        const char* gde;
        std::vector<CTacka> ulaz;
        bool obrnuta;
    } slucajevi[] = {
        {"first segment shorter", {{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}, true},
        {"first segment longer", {{1, 3, 0}, {1, 0, 0}, {0, 0, 0}}, false},
        {"equal end segments", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, false},
        {"outer pair equal, inner pair decides",
         {{0, 1, 0}, {0, 0, 0}, {2, 0, 0}, {2, 3, 0}, {3, 3, 0}},
         true},
        {"three segments, the middle one alone", {{0, 1, 0}, {0, 0, 0}, {5, 0, 0}, {5, 1, 0}}, false},
        {"a straight line of two segments", {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, false},
        {"a vertical line", {{0, 0, 0}, {0, 5, 0}}, false},
    };
    for (const auto& s : slucajevi)
    {
        CPoliLinija3d p;
        for (size_t i = 1; i < s.ulaz.size(); ++i)
            p.DodajSegment(CDuz(s.ulaz[i - 1], s.ulaz[i]), TPL_KRAJ, 0, Tol());
        OrijentisiPoliliniju(p, Tol());
        std::vector<CTacka> ocekivano = s.ulaz;
        if (s.obrnuta) ocekivano.assign(s.ulaz.rbegin(), s.ulaz.rend());
        OcekujCvorove(p, ocekivano, s.gde);
    }
}

TEST(UslugeKontGredeTest, TheFrameRunsFromTheLeftEndAndVisitsThePartsInOrder)
{
    CWizardKontGreda g;
    ASSERT_EQ(1, g.SetBrojPolja(3));
    const double duzine[] = {4, 5, 6};
    const double oslonci[] = {0.3, 0.4, 0.5, 0.6};
    for (int j = 0; j < 3; ++j)
    {
        g.DajPolje(j).m_dDuzina = duzine[j];
        g.DajPolje(j).m_dSirinaLevogOslonca = oslonci[j];
        g.DajPolje(j).m_dSirinaDesnogOslonca = oslonci[j + 1];
        g.DajPolje(j).m_strCelikLevo = CString(std::to_wstring(j).c_str());
        g.DajPolje(j).m_nBrojLevo = j + 1;
    }
    g.DajPolje(2).m_strCelikDesno = L"desno";
    g.DajPolje(2).m_nBrojDesno = 9;
    g.m_LevaKonzola.m_dDuzina = 1.5;
    g.m_DesnaKonzola.m_dDuzina = 2;

    struct SSlucaj
    {
        int leva, desna;
        std::vector<int> red;
        // Start and end of -1, 0, 1, 2, 3.
        double granice[5][2];
    } slucajevi[] = {
        {0, 0, {0, 1, 2}, {{0, 0}, {0.3, 4.3}, {4.7, 9.7}, {10.2, 16.2}, {16.8, 18.8}}},
        {1, 1, {-1, 0, 1, 2, 3}, {{0, 1.5}, {1.8, 5.8}, {6.2, 11.2}, {11.7, 17.7}, {18.3, 20.3}}},
    };
    for (const auto& s : slucajevi)
    {
        g.m_bLevaKonzola = s.leva;
        g.m_bDesnaKonzola = s.desna;
        EXPECT_EQ(s.red, g.DajRedDelova());
        for (int deo = -1; deo <= 3; ++deo)
        {
            double od = -1, doX = -1;
            g.GraniceDela(deo, od, doX);
            EXPECT_NEAR(s.granice[deo + 1][0], od, 1e-12) << deo;
            EXPECT_NEAR(s.granice[deo + 1][1], doX, 1e-12) << deo;
        }
        const double pomak = s.leva ? 1.5 : 0;
        const double ose[] = {0.15, 4.5, 9.95, 16.5};
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_NEAR(pomak + ose[i], g.DajOsuOslonca(i), 1e-12) << i;
            EXPECT_EQ(oslonci[i], g.DajSirinuOslonca(i)) << i;
        }
        EXPECT_EQ(0, g.DajPocetakSekundarnih(-1));
        EXPECT_NEAR(pomak + 4.5, g.DajPocetakSekundarnih(1), 1e-12);
        EXPECT_NEAR(pomak + 16.5, g.DajPocetakSekundarnih(3), 1e-12);
    }
    EXPECT_EQ(&g.m_DesnaKonzola, &g.DajDeoPoRedu(3));
    EXPECT_EQ(&g.m_LevaKonzola, &g.DajDeoPoRedu(-1));
    EXPECT_EQ(&g.DajPolje(1), &g.DajDeoPoRedu(1));
    CString celik, oblik;
    int broj = 0;
    g.DajGrupuOslonca(1, celik, oblik, broj);
    EXPECT_EQ(CString(L"1"), celik);
    EXPECT_EQ(2, broj);
    g.DajGrupuOslonca(3, celik, oblik, broj);
    EXPECT_EQ(CString(L"desno"), celik);
    EXPECT_EQ(9, broj);
}

class SidrenjeGredeTest : public DokumentFixture
{
};

TEST_F(SidrenjeGredeTest, AnchorageAndLapLengthsComeFromTheDrawingsStandard)
{
    CWizardKontGreda g;
    g.m_strBetonZaSidrenje = L"C25/30";
    EXPECT_DOUBLE_EQ(0.49, g.DajDuzinuSidrenja(1, L"B500B", L"12"));
    EXPECT_DOUBLE_EQ(0.73, g.DajDuzinuSidrenja(2, L"B500B", L"12"));
    EXPECT_DOUBLE_EQ(0.73, g.DajDuzinuSidrenja(0, L"B500B", L"12"));
    EXPECT_EQ(0, g.DajDuzinuSidrenja(1, L"B500B", L"13")) << "an item the standard lacks";

    // A concrete the standard lacks, and a standard without concretes, answer 0.
    g.m_strBetonZaSidrenje = L"C99";
    EXPECT_EQ(0, g.DajDuzinuSidrenja(1, L"B500B", L"12"));
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        CPropis bezBetona = d->GetPropis();
        bezBetona.m_betonArr.RemoveAll();
        bezBetona.m_strBetonExample = L"";
        d->SetPropis(bezBetona);
        mgr.closeobj(d);
    }
    g.m_strBetonZaSidrenje = L"";
    EXPECT_EQ(0, g.DajDuzinuSidrenja(1, L"B500B", L"12"));
    EXPECT_EQ(0, g.DajDuzinuSidrenja(2, L"B500B", L"12"));
}

TEST_F(SidrenjeGredeTest, WithAnchorageSwitchedOffBothKindsAreZeroAndTheEndIsOneLeg)
{
    CWizardKontGreda g;
    g.m_strBetonZaSidrenje = L"C25/30";
    g.m_bBezSidrenja = 1;
    g.m_dZastitniSloj = 0.03;
    EXPECT_EQ(0, g.DajDuzinuSidrenja(1, L"B500B", L"12"));
    EXPECT_EQ(0, g.DajDuzinuSidrenja(2, L"B500B", L"12"));
    CPoliLinija3d p;
    g.NapraviSidrenjeKraja(0, p, 0.05, 0.3, 0.5, 0.01, 0.012, 1, g.DajDuzinuSidrenja(1, L"B500B", L"12"),
                           Tol());
    OcekujCvorove(p, {{0, 0, 0}, {0.27, 0, 0}}, "anchorage off");
}

TEST_F(SidrenjeGredeTest, WithoutADocumentTheAnchorageIsZero)
{
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    AcDbDatabase prazan;
    acdbHostApplicationServices()->setWorkingDatabase(&prazan);
    CWizardKontGreda g;
    g.m_strBetonZaSidrenje = L"C25/30";
    EXPECT_EQ(0, g.DajDuzinuSidrenja(1, L"B500B", L"12"));
    acdbHostApplicationServices()->setWorkingDatabase(&m_db);
}
} // namespace
} // namespace UslugeKontGredeTests
