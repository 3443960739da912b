// The alignment dialog run headless on two stirrup sections: loading, the offsets applied by
// their difference and refused when the sections would part, stepping, flips, the turn of a
// constant series with Cancel restoring the angles, and OK normalising the translations.
#include "cmdsections/SlaganjeVisePresekaDlg.h"
#include "uicontrols/ButtonST.h"
#include "RavnanjeVisePresekaFixture.h"
#include "coresvc/Translator.h"
#include "testkit/VozacDijaloga.h"
#include "ui/TestDriver.h"

#include "ZapisPreseka.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"

#include "testkit/IkoneDugmadi.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <set>
#include <string>

namespace SlaganjeVisePresekaDlgTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
typedef CSlaganjeVisePresekaDlg Dlg;

int gModul = 0;

class SlaganjeVisePresekaDlgTest : public RavnanjeVisePresekaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RavnanjeVisePresekaFixture::SetUp());
        Dlg::RegistrujResurse(reinterpret_cast<HINSTANCE>(&gModul));
        gPyLang.Do(L"Ravnanje preseka");
        m_vozac.m_poruke.clear();
    }
    // The position of a Ø16 bar along the beam at the height y.
    CId Duz(double y)
    {
        const CGeometrijaSipke g(Poli({T(0, y), T(300, y)}));
        auto* b = new CSipka;
        b->SetKolicina(1);
        const CId pozicija = Pozicija(L"B500B", L"16", &g);
        U(pozicija, 0, b);
        return pozicija;
    }
    // One run worked by the steps, then Cancel unless they closed it; the records after it.
    int Pokreni(std::function<void(Dlg&)> koraci)
    {
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                koraci(d);
                if (::IsWindow(d.m_hWnd)) uit::Click(::GetDlgItem(d.m_hWnd, IDCANCEL));
            });
        Dlg dlg;
        dlg.PostaviPodatke(m_parametri, m_indeksi, m_serije, CDuz(T(150, -10), T(150, 60)), m_a);
        const int r = (int)dlg.Prikazi();
        m_posle = dlg.DajSerije();
        return r;
    }
    static double Broj(Dlg& d, int id) { return std::stod(Tekst(d, id)); }
    static bool Cekiran(Dlg& d, int id) { return d.IsDlgButtonChecked(id) == BST_CHECKED; }
    static CVektor Translacija(Dlg& d, int i) { return d.m_pregled.DajSerije()[i].m_translacija; }
    static void Ocekuj(const CVektor& v, double x, double y)
    {
        EXPECT_NEAR(x, v.GetX(), 1e-9);
        EXPECT_NEAR(y, v.GetY(), 1e-9);
    }

    OCArray<CPodaciSerijeZaPresek> m_posle;
    TVozac<Dlg> m_vozac{true};
};

TEST_F(SlaganjeVisePresekaDlgTest, OpeningAndLoading)
{
    // The bars the line cuts inside the first series are found and laid.
    const CId dno = Duz(4.2), vrh = Duz(46);
    m_serije[1].m_bRotiranOkoY = 1;
    Pokreni(
        [&](Dlg& d)
        {
            EXPECT_EQ(0, Broj(d, Dlg::kXp));
            EXPECT_EQ(0, Broj(d, Dlg::kYp));
            EXPECT_FALSE(Cekiran(d, Dlg::kOkoX));
            EXPECT_FALSE(Cekiran(d, Dlg::kOkoY));
            EXPECT_EQ(0, d.m_pregled.DajTekuciPresek());
            EXPECT_EQ(2, d.m_pregled.DajPrave().GetSize());
            ASSERT_EQ(2, d.DajPocetneUglove().GetSize());
            EXPECT_NEAR(-std::numbers::pi / 2, d.DajPocetneUglove()[0], 1e-12);
            EXPECT_NEAR(0, d.DajPocetneUglove()[1], 1e-12);
            std::set<CId> nadjene;
            for (int i = 0; i < d.m_pregled.DajTacke().GetSize(); ++i)
                nadjene.insert(d.m_pregled.DajTacke()[i].m_idPozicije);
            EXPECT_EQ((std::set<CId>{dno, vrh}), nadjene);
            // The next section shows its own flags; both edits are 0 again.
            Kucaj(d, Dlg::kXp, L"3", Dlg::kYp);
            Klik(d, Dlg::kSledeci);
            EXPECT_EQ(1, d.m_pregled.DajTekuciPresek());
            EXPECT_EQ(0, d.m_pregled.DajTekucuTacku());
            EXPECT_EQ(0, Broj(d, Dlg::kXp));
            EXPECT_TRUE(Cekiran(d, Dlg::kOkoY));
            Klik(d, Dlg::kSledeci);
            EXPECT_EQ(0, d.m_pregled.DajTekuciPresek());
            EXPECT_FALSE(Cekiran(d, Dlg::kOkoY));
            Klik(d, Dlg::kPrethodni);
            EXPECT_EQ(1, d.m_pregled.DajTekuciPresek());
        });
}

// OK, Cancel, the turn and the previous and next buttons each show their icon; the window has
// the product icon.
TEST_F(SlaganjeVisePresekaDlgTest, EveryIconButtonShowsItsIcon)
{
    const std::pair<int, HICON> dugmad[] = {{IDOK, CButtonST::hIconOk},
                                            {IDCANCEL, CButtonST::hIconCancel},
                                            {Dlg::kRotacija, CButtonST::hIconGoreDole},
                                            {Dlg::kPrethodni, CButtonST::hIconLevo2},
                                            {Dlg::kSledeci, CButtonST::hIconDesno2}};
    Pokreni([&](Dlg& d) { ProveriIkone(d.m_hWnd, {std::begin(dugmad), std::end(dugmad)}); });
}

// Xp 5 moves B by 5, then 7 by 2 more, 7 again by nothing; 40 would part the sections: refused,
// the edit shows 7 again. Switching sections resets the edits and moves nothing.
TEST_F(SlaganjeVisePresekaDlgTest, OffsetsApplyTheirDifference)
{
    Pokreni(
        [&](Dlg& d)
        {
            Klik(d, Dlg::kSledeci);
            const struct
            {
                const wchar_t* xp;
                double x, prikaz;
            } koraci[] = {{L"5", 7, 5}, {L"7", 9, 7}, {L"7", 9, 7}, {L"40", 9, 7}};
            for (const auto& k : koraci)
            {
                SCOPED_TRACE(testing::Message() << k.xp);
                Kucaj(d, Dlg::kXp, k.xp, Dlg::kYp);
                Ocekuj(Translacija(d, 1), k.x, 30);
                EXPECT_EQ(k.prikaz, Broj(d, Dlg::kXp));
            }
            Kucaj(d, Dlg::kYp, L"2", Dlg::kXp);
            Ocekuj(Translacija(d, 1), 9, 32);
            Klik(d, Dlg::kPrethodni);
            EXPECT_EQ(0, Broj(d, Dlg::kXp));
            EXPECT_EQ(0, Broj(d, Dlg::kYp));
            Ocekuj(Translacija(d, 0), 0, 0);
            Ocekuj(Translacija(d, 1), 9, 32);
            // A's first offset counts from 0 again.
            Kucaj(d, Dlg::kXp, L"1", Dlg::kYp);
            Ocekuj(Translacija(d, 0), 1, 0);
        });
}

TEST_F(SlaganjeVisePresekaDlgTest, FlipsShowInTheCheckBoxes)
{
    Pokreni(
        [&](Dlg& d)
        {
            Klik(d, Dlg::kSledeci);
            Klik(d, Dlg::kOkoX);
            EXPECT_TRUE(Cekiran(d, Dlg::kOkoX));
            EXPECT_EQ(1, d.m_pregled.DajSerije()[1].m_bRotiranOkoX);
            Klik(d, Dlg::kOkoX);
            EXPECT_FALSE(Cekiran(d, Dlg::kOkoX));
            Klik(d, Dlg::kOkoY);
            EXPECT_TRUE(Cekiran(d, Dlg::kOkoY));
            EXPECT_EQ(0, d.m_pregled.DajSerije()[0].m_bRotiranOkoY);
        });
}

// The turn writes the angle at once, wrapping past π, and stacks the sections anew when they
// part; Cancel writes back the angles remembered.
TEST_F(SlaganjeVisePresekaDlgTest, TurnsAndCancel)
{
    const int r = Pokreni(
        [&](Dlg& d)
        {
            Klik(d, Dlg::kRotacija);
            EXPECT_NEAR(0, Ugao(m_a), 1e-12);
            // A lies 44 x 24 now and B no longer touches it: the default stacking anew, B on top
            // of A ending with it and centred, not added to B's old translation.
            Ocekuj(Translacija(d, 0), 0, 0);
            Ocekuj(Translacija(d, 1), 12, 10);
            Klik(d, Dlg::kRotacija);
            EXPECT_NEAR(std::numbers::pi / 2, Ugao(m_a), 1e-12);
            Klik(d, Dlg::kRotacija);
            EXPECT_NEAR(std::numbers::pi, Ugao(m_a), 1e-12);
            Klik(d, Dlg::kRotacija);
            EXPECT_NEAR(-std::numbers::pi / 2, Ugao(m_a), 1e-12);
            Klik(d, Dlg::kRotacija);
            Klik(d, Dlg::kSledeci);
            Klik(d, Dlg::kRotacija);
            EXPECT_NEAR(std::numbers::pi / 2, Ugao(m_b), 1e-12);
            // Whatever the turns did, the sections still touch.
            EXPECT_EQ(1, d.m_pregled.Povezani());
        });
    EXPECT_EQ(IDCANCEL, r);
    EXPECT_NEAR(-std::numbers::pi / 2, Ugao(m_a), 1e-12);
    EXPECT_NEAR(0, Ugao(m_b), 1e-12);
}

// OK shifts the translations so that the smallest X and Y are 0.
TEST_F(SlaganjeVisePresekaDlgTest, OkNormalisesTheTranslations)
{
    const int r = Pokreni(
        [&](Dlg& d)
        {
            Klik(d, Dlg::kSledeci);
            Kucaj(d, Dlg::kYp, L"-31", Dlg::kXp);
            Ocekuj(Translacija(d, 1), 2, -1);
            Klik(d, IDOK);
        });
    EXPECT_EQ(IDOK, r);
    ASSERT_EQ(2, m_posle.GetSize());
    Ocekuj(m_posle[0].m_translacija, 0, 1);
    Ocekuj(m_posle[1].m_translacija, 2, 0);
}
// The whole dialog on two series with bars at the bottom and the top, every control worked in
// turn (the turn and both section buttons too), then OK: the records the command aligns.
TEST_F(SlaganjeVisePresekaDlgTest, EveryControlWorkedInTurnAndTheRecordsOkHandsOn)
{
    Duz(4.2);
    Duz(46);
    // The first section opens turned about x, the second about y.
    m_serije[0].m_bRotiranOkoX = 1;
    m_serije[1].m_bRotiranOkoY = 1;
    const auto zapisi = [](const OCArray<CPodaciSerijeZaPresek>& serije)
    {
        std::string t;
        for (int i = 0; i < serije.GetSize(); ++i)
            t += "series " + std::to_string(i) + " bar=" + std::to_string(serije[i].m_nIndeksSipke) +
                 " move=" + zapispreseka::Broj(serije[i].m_translacija.GetX()) + "," +
                 zapispreseka::Broj(serije[i].m_translacija.GetY()) + "," +
                 zapispreseka::Broj(serije[i].m_translacija.GetZ()) +
                 " turned=" + std::to_string(serije[i].m_bRotiranOkoX) + "/" +
                 std::to_string(serije[i].m_bRotiranOkoY) +
                 " step=" + zapispreseka::Broj(serije[i].m_dRazmak) + "\n";
        return t;
    };
    std::string zapis;
    const int r = Pokreni(
        [&](Dlg& d)
        {
            stanje::SOpcije o;
            o.dugmad = {Dlg::kRotacija, Dlg::kPrethodni, Dlg::kSledeci};
            o.unosi = {L"0", L"5", L"-3"};
            o.slike = {Dlg::kPregled};
            o.dodatno = [&]
            {
                std::string t = "current section=" + std::to_string(d.m_pregled.DajTekuciPresek()) +
                                " bar=" + std::to_string(d.m_pregled.DajTekucuTacku()) + "\n" +
                                zapisi(d.m_pregled.DajSerije());
                for (int i = 0; i < d.m_pregled.DajPrave().GetSize(); ++i)
                    t += "  " + zapispreseka::Poli(d.m_pregled.DajPrave()[i]) + "\n";
                for (int i = 0; i < d.m_pregled.DajTacke().GetSize(); ++i)
                    t += "  bar " + zapispreseka::Tacka(d.m_pregled.DajTacke()[i].m_tacka) +
                         " d=" + zapispreseka::Broj(d.m_pregled.DajTacke()[i].m_dPrecnik) + "\n";
                return t;
            };
            zapis = stanje::Isprobaj(d.m_hWnd, o);
            Klik(d, IDOK);
            zapis += "== OK ended=" + std::to_string(d.IsEnded()) + "\n";
        });
    EXPECT_EQ(IDOK, r);
    uzorak::Proveri("cmdsections/tests/uzorci/SlaganjeVisePresekaDlg.txt", zapis + zapisi(m_posle));
}

} // namespace
} // namespace SlaganjeVisePresekaDlgTests
