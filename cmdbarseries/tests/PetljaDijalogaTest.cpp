#include "cmdbarseries/PetljaDijaloga.h"
#include "testkit/CommandLineFixture.h"
#include "host/DocManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace PetljaDijalogaTests
{
namespace
{
using PetljaDijalogaTest = CommandLineFixture;

constexpr double kStepen = std::numbers::pi / 180.0;

// A dialog whose showings are scripted: each showing records the request code and value it
// found, then leaves the next request code.
struct SDijalog
{
    int m_nZahtevZaUnos = 0;
    double m_dUnetaVrednost = -1.0;
    std::vector<int> zahtevi;
    std::vector<int> videniKodovi;
    std::vector<double> videneVrednosti;
    std::vector<int> dubineResursa;
    bool baciNaPrvom = false;

    void DoModal()
    {
        videniKodovi.push_back(m_nZahtevZaUnos);
        videneVrednosti.push_back(m_dUnetaVrednost);
        dubineResursa.push_back(acDocManager->resourceHandleDepth());
        if (baciNaPrvom) throw std::runtime_error("dialog failed");
        m_nZahtevZaUnos = zahtevi.at(videniKodovi.size() - 1);
    }
};

TEST(PetljaDijaloga, TheBarInclinationIsFoldedAndNearlyRightAnglesBecomeZero)
{
    struct Case
    {
        double stepeni, ocekivano;
    };
    const Case cases[] = {
        {120.0, std::numbers::pi / 3},
        {30.0, std::numbers::pi / 6},
        {-30.0, std::numbers::pi / 6},
        {200.0, 20.0 * kStepen},
        {89.1, 0.0},
        {89.5, 0.0},
        {90.0, 0.0},
        {89.0, 89.0 * kStepen},
        {0.0, 0.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stepeni);
        EXPECT_NEAR(c.ocekivano, SaviUgaoNagibaSipki(c.stepeni * kStepen), 1e-9);
    }
}

TEST_F(PetljaDijalogaTest, PicksFollowTheTablesOfTheDialogs)
{
    struct Case
    {
        std::span<const SZahtevZaUnos> tabela;
        int kod;
        std::initializer_list<const wchar_t*> unos;
        int ocekivaniKod;
        double ocekivanaVrednost;
    };
    const Case cases[] = {
        // Code 2 accepts a zero length, code 3 asks again for an equal second point.
        {gZahteviKonstSerijeUosnovi, 2, {L"pt 1,1", L"pt 1,1"}, 2, 0.0},
        {gZahteviKonstSerijeUosnovi, 3, {L"pt 1,1", L"pt 1,1", L"pt 4,5"}, 3, 5.0},
        {gZahteviKonstSerijeUosnovi, 4, {L"pt 0,0", L"angle 45"}, 4, std::numbers::pi / 4},
        {gZahteviKonstSerijeUosnovi, 3, {L"esc"}, 1, -1.0},
        {gZahteviKonstSerijeUosnovi, 4, {L"esc"}, 1, -1.0},
        // Codes outside the table need no pick.
        {gZahteviKonstSerijeUosnovi, 0, {}, 0, -1.0},
        {gZahteviKonstSerijeUosnovi, 5, {}, 5, -1.0},
        // The section dialogs: h1 may be zero only in the cross section.
        {gZahteviKonstSerijeUpoduznom, 5, {L"pt 1,1", L"pt 1,1", L"pt 1,3"}, 5, 2.0},
        {gZahteviKonstSerijeUpoprecnom, 5, {L"pt 1,1", L"pt 1,1"}, 5, 0.0},
        {gZahteviKonstSerijeUpoduznom, 4, {L"pt 1,1", L"pt 1,1", L"pt 1,4"}, 4, 3.0},
        {gZahteviKonstSerijeUpoduznom, 6, {L"pt 0,0", L"angle 120"}, 6, 120.0 * kStepen},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kod);
        host::Input().Clear();
        Answer(c.unos);
        double vrednost = -1.0;
        EXPECT_EQ(c.ocekivaniKod, UnesiTrazenuVrednost(c.tabela, c.kod, nullptr, vrednost));
        EXPECT_NEAR(c.ocekivanaVrednost, vrednost, 1e-9);
    }

    // The plan dialog passes its angle through the fold.
    Answer({L"pt 0,0", L"angle 120"});
    double vrednost = -1.0;
    EXPECT_EQ(4, UnesiTrazenuVrednost(gZahteviKonstSerijeUosnovi, 4, &SaviUgaoNagibaSipki, vrednost));
    EXPECT_NEAR(std::numbers::pi / 3, vrednost, 1e-9);
}

TEST_F(PetljaDijalogaTest, TheVariableSeriesDialogsTakeZeroOnlyForTheRisesAndTheCrossSectionItsAngleAsPicked)
{
    // The plan and longitudinal dialogs (and their edit hooks) share one table; the cross-section
    // dialog and its hook have their own.
    struct Tabela
    {
        std::span<const SZahtevZaUnos> zahtevi;
        int poslednji;
        std::vector<int> nulaDozvoljena;
    } const tabele[] = {{gZahteviPromSerije, 6, {5, 6}}, {gZahteviPromSerijeUpoprecnom, 9, {5, 6, 7, 8}}};
    for (const Tabela& t : tabele)
        for (int kod = 2; kod <= t.poslednji; ++kod)
        {
            SCOPED_TRACE(kod);
            const bool nula =
                std::find(t.nulaDozvoljena.begin(), t.nulaDozvoljena.end(), kod) != t.nulaDozvoljena.end();
            host::Input().Clear();
            // Two equal points, then a third one where zero is refused.
            Answer({L"pt 1,1", L"pt 1,1", L"pt 4,5"});
            double vrednost = -1.0;
            EXPECT_EQ(kod, UnesiTrazenuVrednost(t.zahtevi, kod, nullptr, vrednost));
            EXPECT_NEAR(nula ? 0.0 : 5.0, vrednost, 1e-9);
        }

    // The angle a1 of the cross section goes to its dialog as picked.
    host::Input().Clear();
    Answer({L"pt 0,0", L"angle 120"});
    double ugao = -1.0;
    EXPECT_EQ(10, UnesiTrazenuVrednost(gZahteviPromSerijeUpoprecnom, 10, nullptr, ugao));
    EXPECT_NEAR(120.0 * kStepen, ugao, 1e-9);
    // The plan and longitudinal dialogs ask for no more.
    double nista = -1.0;
    EXPECT_EQ(7, UnesiTrazenuVrednost(gZahteviPromSerije, 7, nullptr, nista));
    EXPECT_EQ(-1.0, nista);
}

TEST_F(PetljaDijalogaTest, ACancelledPickShowsTheDialogAgainAndOnlyOkEndsWithTrue)
{
    const int dubina = acDocManager->resourceHandleDepth();
    HINSTANCE modul = reinterpret_cast<HINSTANCE>(0x1234);

    // A length pick, a cancelled angle pick, then OK.
    Answer({L"pt 0,0", L"pt 3,4", L"esc"});
    SDijalog dlg;
    dlg.zahtevi = {3, 4, 0};
    EXPECT_TRUE(PokreniPetljuDijaloga(dlg, modul, gZahteviKonstSerijeUosnovi, &SaviUgaoNagibaSipki));
    EXPECT_EQ((std::vector<int>{0, 3, 1}), dlg.videniKodovi);
    EXPECT_EQ((std::vector<double>{-1.0, 5.0, 5.0}), dlg.videneVrednosti);
    EXPECT_EQ((std::vector<int>{dubina + 1, dubina + 1, dubina + 1}), dlg.dubineResursa);
    EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());

    SDijalog otkazan;
    otkazan.zahtevi = {1};
    EXPECT_FALSE(PokreniPetljuDijaloga(otkazan, modul, gZahteviKonstSerijeUosnovi));
    EXPECT_EQ(1u, otkazan.videniKodovi.size());
    EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());

    // The resources are popped also when the dialog throws.
    SDijalog baca;
    baca.baciNaPrvom = true;
    EXPECT_THROW(PokreniPetljuDijaloga(baca, modul, gZahteviKonstSerijeUosnovi), std::runtime_error);
    EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());
}
} // namespace
} // namespace PetljaDijalogaTests
