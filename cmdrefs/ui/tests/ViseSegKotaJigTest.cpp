// The multi-segment dimension jig driven through the host's input queue on bars along x in a
// drawing of 1:50 and 0.01 m per unit: the dimension line through the picked points, "Nazad",
// repeated drags, orthogonal snapping, fences with stacked texts and the drag mode of the bar
// dimensions at each step.
#include "cmdrefs/ui/ViseSegKotaJig.h"
#include "cmdrefs/ui/tests/KoteFixture.h"
#include "entitystore/AcadCrtezKoteSipkeStd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ViseSegKotaJigTests
{
namespace
{
using ViseSegKotaJigTest = KoteFixture;

void OcekujLiniju(const std::vector<CTacka>& ocekivana, const std::vector<CTacka>& linija)
{
    ASSERT_EQ(ocekivana.size(), linija.size());
    for (size_t i = 0; i < linija.size(); ++i)
        OcekujTacku(ocekivana[i], linija[i]);
}

const wchar_t* const kPocetak = L"\nPocetna tacka kote [Set/Izlaz/isKljucivanje] <Izlaz>:";
const wchar_t* const kPrvaTacka = L"\nTacka kote [Set/Izlaz] <Izlaz>:";
const wchar_t* const kSaNazad = L"\nTacka kote [Set/Izlaz/Ugao/Nazad] <Ugao>:";
const wchar_t* const kUgao = L"\nUgao teksta:";

TEST_F(ViseSegKotaJigTest, TheLineRunsFromTheBarThroughThePickedPointsToTheText)
{
    const CId a = NovaSipka(m_pozicija, 0);
    Answer({L"pt 30,0", L"pt 30,40", L"pt 80,40", L"enter", L"angle 0", L"enter"});
    CViseSegKotaJig jig;
    EXPECT_EQ(0, jig.Pokreni());
    EXPECT_EQ(std::wstring(kPocetak) + kPrvaTacka + kSaNazad + kSaNazad + kUgao + kPocetak, Output());
    const std::vector<CId> kote = Kote();
    ASSERT_EQ(1u, kote.size());
    const SKota k = Procitaj(m_db, kote[0]);
    ASSERT_EQ(std::vector<CId>{a}, k.ids);
    OcekujLiniju({CTacka(30, 0, 0), CTacka(30, 40, 0)}, k.linije[0]);
    OcekujTacku(CTacka(80, 40, 0), k.tekst);
    EXPECT_EQ(int(Sipka), k.klasa);
    // The temporary lines between the picked points went with the jig's sample.
    CBaseManager mgr(&m_db);
    for (CEntityIterator it(&m_db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
        EXPECT_TRUE(static_cast<bool>(TOtvoreno<const S4Entity>{mgr, it.getId()}));
}

// "Nazad" after the first line point takes it back; a word that is no keyword of the prompt
// (a "Nazad" not offered among them) asks again, and the line does not grow from it.
TEST_F(ViseSegKotaJigTest, NazadTakesThePointBackAndAnOtherAnswerAsksAgain)
{
    NovaSipka(m_pozicija, 0);
    Answer({L"pt 30,0", L"pt 30,40", L"kw Nazad", L"kw Nazad", L"text x", L"pt 50,40", L"text x", L"pt 80,40",
            L"enter", L"angle 0", L"kw Izlaz"});
    CViseSegKotaJig jig;
    EXPECT_EQ(0, jig.Pokreni());
    EXPECT_EQ(std::wstring(kPocetak) + kPrvaTacka + kSaNazad + kPrvaTacka + kPrvaTacka + kPrvaTacka +
                  kSaNazad + kSaNazad + kSaNazad + kUgao + kPocetak,
              Output());
    const std::vector<CId> kote = Kote();
    ASSERT_EQ(1u, kote.size());
    const SKota k = Procitaj(m_db, kote[0]);
    OcekujLiniju({CTacka(30, 0, 0), CTacka(50, 40, 0)}, k.linije.at(0));
    OcekujTacku(CTacka(80, 40, 0), k.tekst);
}

TEST_F(ViseSegKotaJigTest, OrthoModeSnapsEachLinePointAlongTheUcsAxes)
{
    NovaSipka(m_pozicija, 0);
    m_db.setOrthomode(true);
    Answer({L"pt 30,0", L"pt 33,40", L"pt 80,44", L"enter", L"angle 0", L"enter"});
    CViseSegKotaJig jig;
    EXPECT_EQ(0, jig.Pokreni());
    m_db.setOrthomode(false);
    const std::vector<CId> kote = Kote();
    ASSERT_EQ(1u, kote.size());
    const SKota k = Procitaj(m_db, kote[0]);
    OcekujLiniju({CTacka(30, 0, 0), CTacka(30, 40, 0)}, k.linije.at(0));
    OcekujTacku(CTacka(80, 40, 0), k.tekst);
}

// Three bars of three positions at y = 0, 10, 20; the fence from (50, -10) to E = (50, 40), then
// the line point P = (50, 80) and the text angle. The spacing of the bar class is 25 (one
// non-empty format: 2 · 2.5 mm · 50 / 0.01 m).
TEST_F(ViseSegKotaJigTest, AFenceGivesOneLinePerBarThroughTheFenceEndWithStackedTexts)
{
    CFunkcionalnost::getW().m_Sipka.m_bSpajanjeKota = 0;
    const CId bare[3] = {NovaSipka(m_pozicija, 0), NovaSipka(NovaPozicija(), 10),
                         NovaSipka(NovaPozicija(), 20)};
    const double s = 25;
    struct Slucaj
    {
        const wchar_t* ugao;
        double korak;
        double x;
    };
    // Across the segment: the spacing; 30 degrees to it: s / sin 30 capped at s·√2; under 22.5
    // degrees: refused, the texts stay along x where the last point left them.
    for (const Slucaj& c :
         {Slucaj{L"angle 0", s, 1}, Slucaj{L"angle 60", s * std::sqrt(2.0), 0.5}, Slucaj{L"angle 80", 0, 1}})
    {
        SCOPED_TRACE(c.ugao);
        for (const CId& k : Kote())
        {
            CBaseManager mgr(&m_db);
            mgr.removeent(k);
        }
        host::Input().Clear();
        Output();
        Answer({L"pt 50,-10", L"pt 50,40", L"pt 50,80", L"enter", c.ugao, L"kw Izlaz"});
        CViseSegKotaJig jig;
        EXPECT_EQ(0, jig.Pokreni());
        EXPECT_EQ(std::wstring(kPocetak) + kPrvaTacka + L"\nTacka kote [Set/Izlaz/Ugao] <Ugao>:" + kSaNazad +
                      kUgao + kPocetak,
                  Output());
        const std::vector<CId> kote = Kote();
        ASSERT_EQ(3u, kote.size());
        for (const CId& id : kote)
        {
            const SKota d = Procitaj(m_db, id);
            ASSERT_EQ(1u, d.ids.size());
            const int i = int(std::find(std::begin(bare), std::end(bare), d.ids[0]) - std::begin(bare));
            ASSERT_LT(i, 3);
            OcekujLiniju({CTacka(50, 10.0 * i, 0), CTacka(50, 40, 0)}, d.linije[0]);
            OcekujTacku(CTacka(50, 80 + c.korak * i, 0), d.tekst);
            EXPECT_NEAR(c.x, d.pravac.GetX(), 1e-9);
        }
    }
}

// Before the first line point the fence's texts stack from its end along it, the farthest bar's
// at the end; the line of each begins at its own crossing point.
TEST_F(ViseSegKotaJigTest, TheFenceEndStacksTheTextsAlongTheFence)
{
    CFunkcionalnost::getW().m_Sipka.m_bSpajanjeKota = 0;
    const CId bare[3] = {NovaSipka(m_pozicija, 0), NovaSipka(NovaPozicija(), 10),
                         NovaSipka(NovaPozicija(), 20)};
    Answer({L"pt 50,-10", L"pt 50,40", L"kw Nazad", L"enter", L"angle 0", L"kw Izlaz"});
    CViseSegKotaJig jig;
    EXPECT_EQ(0, jig.Pokreni());
    // "Nazad" is not offered with two points for several candidates: the prompt is asked again.
    EXPECT_EQ(std::wstring(kPocetak) + kPrvaTacka + L"\nTacka kote [Set/Izlaz/Ugao] <Ugao>:" +
                  L"\nTacka kote [Set/Izlaz/Ugao] <Ugao>:" + kUgao + kPocetak,
              Output());
    const std::vector<CId> kote = Kote();
    ASSERT_EQ(3u, kote.size());
    for (const CId& id : kote)
    {
        const SKota d = Procitaj(m_db, id);
        const int i = int(std::find(std::begin(bare), std::end(bare), d.ids.at(0)) - std::begin(bare));
        ASSERT_LT(i, 3);
        OcekujLiniju({CTacka(50, 10.0 * i, 0)}, d.linije[0]);
        OcekujTacku(CTacka(50, 40 + 25.0 * i, 0), d.tekst);
    }
}

// Reads the drag mode of the bar dimensions at every sample and update.
class CPosmatraniJig : public CViseSegKotaJig
{
public:
    DragStatus sampler() override
    {
        modovi.push_back({Korak(), CAcadCrtezKoteSipkeStd::s_eDefaultTipDragModa});
        return CViseSegKotaJig::sampler();
    }
    Adesk::Boolean update() override
    {
        const Adesk::Boolean r = CViseSegKotaJig::update();
        modovi.push_back({Korak() + 10, CAcadCrtezKoteSipkeStd::s_eDefaultTipDragModa});
        return r;
    }
    std::vector<std::pair<int, int>> modovi;
};

TEST_F(ViseSegKotaJigTest, TheDragModeFollowsTheSteps)
{
    NovaSipka(m_pozicija, 0);
    EXPECT_EQ(0, int(CAcadCrtezKoteSipkeStd::s_eDefaultTipDragModa));
    Answer({L"pt 30,0", L"pt 30,40", L"pt 80,40", L"enter", L"drag 90,50", L"angle 30", L"enter"});
    {
        CPosmatraniJig jig;
        EXPECT_EQ(1, int(CAcadCrtezKoteSipkeStd::s_eDefaultTipDragModa));
        EXPECT_EQ(0, jig.Pokreni());
        // Samples, updates (10 + step): step 0, two line points and Enter, the angle dragged and
        // typed, then step 0 after the creation.
        const std::vector<std::pair<int, int>> ocekivani = {{0, 1},  {10, 1}, {1, 1},  {11, 1},
                                                            {1, 1},  {11, 1}, {1, 1},  {2, 1},
                                                            {12, 2}, {2, 2},  {12, 2}, {0, 1}};
        EXPECT_EQ(ocekivani, jig.modovi);
    }
    EXPECT_EQ(0, int(CAcadCrtezKoteSipkeStd::s_eDefaultTipDragModa));
    ASSERT_EQ(1u, Kote().size());
    EXPECT_NEAR(std::cos(M_PI / 6), Procitaj(m_db, Kote()[0]).pravac.GetX(), 1e-9);
}
} // namespace
} // namespace ViseSegKotaJigTests
