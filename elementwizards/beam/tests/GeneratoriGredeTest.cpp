// What all four generators of the beam do alike: stop right after the last position that got a
// free number, and make nothing without a current formwork.
#include "GredaFixture.h"

#include <functional>

namespace GeneratoriGredeTests
{
namespace
{
class GeneratoriGredeTest : public GredaFixture
{
protected:
    using Generator = bool (CWizardKontGreda::*)(SSipkeGrede&, const CToler&) const;
    struct SProlaz
    {
        const char* naziv;
        Generator generator;
    };
    static constexpr SProlaz kProlazi[] = {
        {"top bars", &CWizardKontGreda::NapraviGornjeSipkeDelova},
        {"support bars", &CWizardKontGreda::NapraviSipkeOslonaca},
        {"bottom bars", &CWizardKontGreda::NapraviDonjeSipke},
        {"stirrups", &CWizardKontGreda::NapraviSerijeUzengija},
    };

    // Three spans of different lengths and heights: every pass needs a new position per part
    // (per support).
    static CWizardKontGreda RazliciteGrede()
    {
        CWizardKontGreda g = Greda(3);
        for (int j = 0; j < 3; ++j)
        {
            g.DajPolje(j).m_dDuzina = 4 + j;
            g.DajPolje(j).m_dVisina = 0.4 + 0.1 * j;
        }
        return g;
    }
};

TEST_F(GeneratoriGredeTest, OutOfFreeNumbersEveryPassStopsRightAfterTheLastNumberedPosition)
{
    ASSERT_NO_FATAL_FAILURE(OstaviSlobodnih(2));
    for (const auto& prolaz : kProlazi)
    {
        const CWizardKontGreda g = RazliciteGrede();
        SSipkeGrede izlaz;
        EXPECT_FALSE((g.*prolaz.generator)(izlaz, Tol())) << prolaz.naziv;
        ASSERT_EQ(2u, izlaz.pozicije.size()) << prolaz.naziv;
        EXPECT_EQ(COplata::m_cnMaxPozPoOplati - 1, izlaz.pozicije[0]->GetRedniBroj()) << prolaz.naziv;
        EXPECT_EQ(COplata::m_cnMaxPozPoOplati, izlaz.pozicije[1]->GetRedniBroj()) << prolaz.naziv;
        // The instances made so far, each on a position of the call.
        ASSERT_EQ(2u, izlaz.instance.size()) << prolaz.naziv;
        ASSERT_EQ(2u, izlaz.delovi.size()) << prolaz.naziv;
        EXPECT_EQ((std::vector<int>{0, 1}), izlaz.indeksiPozicija) << prolaz.naziv;
    }
}

TEST_F(GeneratoriGredeTest, EnoughFreeNumbersLetEveryPassFinish)
{
    ASSERT_NO_FATAL_FAILURE(OstaviSlobodnih(4));
    for (const auto& prolaz : kProlazi)
    {
        const CWizardKontGreda g = RazliciteGrede();
        SSipkeGrede izlaz;
        EXPECT_TRUE((g.*prolaz.generator)(izlaz, Tol())) << prolaz.naziv;
        EXPECT_EQ(izlaz.pozicije.size(), izlaz.instance.size()) << prolaz.naziv;
    }
}

TEST_F(GeneratoriGredeTest, WithoutACurrentFormworkNoPassMakesAnything)
{
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->SetTekucaOplata(CId());
        mgr.closeobj(d);
    }
    for (const auto& prolaz : kProlazi)
    {
        const CWizardKontGreda g = Greda(2);
        SSipkeGrede izlaz;
        izlaz.delovi.push_back(7);
        EXPECT_FALSE((g.*prolaz.generator)(izlaz, Tol())) << prolaz.naziv;
        EXPECT_TRUE(izlaz.instance.empty() && izlaz.delovi.empty() && izlaz.pozicije.empty()) << prolaz.naziv;
    }
}
} // namespace
} // namespace GeneratoriGredeTests
