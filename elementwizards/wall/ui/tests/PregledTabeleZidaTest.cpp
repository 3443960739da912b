// The wall table sample on the display page, read back from the recorded output calls at 50 drawing
// units per paper metre: the header of the first wall and its first storey row, the bar sketches
// and their percentage, the sample labels only once asked for, a length factor with no divisor.
// A paint leaves the data as they were; a picture is written beside the binaries.
#include "elementwizards/wall/ui/EditWithGCArmBetZidPreview.h"
#include "elementwizards/framework/ui/tests/PregledWizarda.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "testkit/SlikaFilera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace PregledTabeleZidaTests
{
namespace
{
constexpr int kSirina = 500, kVisina = 400;
constexpr int kBojaSipke = 1, kBojaTabele = 5;

using Pregled = TPregled<CEditWithGCArmBetZidPreview>;

class PregledTabeleZidaTest : public PregledWizardaFixture
{
protected:
    PregledTabeleZidaTest() : PregledWizardaFixture(kSirina, kVisina) {}
    void SetUp() override
    {
        PregledWizardaFixture::SetUp();
        PostaviRazmeru(50, 1.0);
        gEntDrawSett.getW().m_Sipka.m_Boja.m_nBojaSipke = kBojaSipke;
        PostaviBojuTabele(kBojaTabele);
        m_podaci.NapuniPodrazumevano();
    }
    std::unique_ptr<Pregled> Napravi()
    {
        return PregledWizardaFixture::Napravi<CEditWithGCArmBetZidPreview>(&m_podaci, 26368);
    }
    // The device points of the calls drawn with the pen of that colour.
    static std::vector<CPoint> Tacke(const std::vector<gfx::SOutputCall>& pozivi, COLORREF boja)
    {
        std::vector<CPoint> r;
        for (const auto& c : pozivi)
            if (c.name != "TextOut" && c.name != "SelectObject" && c.pen.lopnColor == boja)
                r.insert(r.end(), c.points.begin(), c.points.end());
        return r;
    }
    std::string Bajtovi() const
    {
        return Slika([&](AFiler& f) { EXPECT_EQ(1, m_podaci.ToFiler(f)); });
    }

    CWizardArmBetZid m_podaci;
};

TEST_F(PregledTabeleZidaTest, HeaderAndTheFirstStoreyRowOfTheFirstWall)
{
    CObjectsAndLevels<CEtazniZid> drugi = m_podaci.m_zidovi[0];
    drugi.m_strNaziv = L"Z2";
    m_podaci.m_zidovi.Add(drugi);
    m_podaci.m_settings.m_nTekuciZid = 1;
    const std::string pre = Bajtovi();
    auto p = Napravi();
    EXPECT_DOUBLE_EQ(50, p->m_dJedinicaPoMetru);
    const auto pozivi = Pozivi(*p);
    // Header 5.5 x 1.0: its frame in the table's colour from (0, 0) to (5.5, -1).
    CCmndGfxContext* gc = p->GetGC();
    const std::vector<CPoint> tabela = Tacke(pozivi, AcedGetRGB(kBojaTabele));
    ASSERT_FALSE(tabela.empty());
    for (const CTacka2d& ugao : {CTacka2d(0, 0), CTacka2d(5.5, 0), CTacka2d(5.5, -1.0), CTacka2d(0, -1.0)})
    {
        const CPoint d = gc->ToDevice(ugao);
        EXPECT_TRUE(std::any_of(tabela.begin(), tabela.end(),
                                [&](const CPoint& t)
                                { return std::abs(t.x - d.x) <= 1 && std::abs(t.y - d.y) <= 1; }))
            << ugao.GetX() << " " << ugao.GetY();
    }
    const auto tekstovi = Tekstovi(pozivi);
    for (const char* t : {"noname - 1kom.", "Od kote (m)", "Do kote (m)", "Horizontalna", "Vertikalna",
                          "od 0.00", "do 1.00", "h= 1.00"})
        EXPECT_EQ(1, std::count(tekstovi.begin(), tekstovi.end(), t)) << t;
    EXPECT_EQ(0, std::count(tekstovi.begin(), tekstovi.end(), "Z2 - 1kom."));
    EXPECT_EQ(pre, Bajtovi());
}

TEST_F(PregledTabeleZidaTest, SampleLabelsOnlyOnceThePageAsksForThem)
{
    auto p = Napravi();
    const size_t bez = Tekstovi(Pozivi(*p)).size();
    p->m_bPrikaziOznake = true;
    const size_t sa = Tekstovi(Pozivi(*p)).size();
    EXPECT_GE(sa, bez + 3);
    // The larger text height of the labels is 80 · scale · 0.001 / 50.
    EXPECT_NEAR(0.08, std::max(p->m_tekstKote.m_FontKote.m_dVisina, p->m_tekstKote.m_FontPozicije.m_dVisina),
                1e-12);
    Sacuvaj(*p, "elementwizards_wall_table_preview.png");
}

TEST_F(PregledTabeleZidaTest, HalfThePercentageShrinksTheHooksNotTheBars)
{
    // The horizontal bar's sketch (its field of the row): its length along x, its hooks' drop in y.
    const auto opseg = [&](double procenat, int& duzina, int& kuke)
    {
        m_podaci.m_settings.m_dProcenatSkaliranja = procenat;
        auto p = Napravi();
        CCmndGfxContext* gc = p->GetGC();
        const double W = 5.5, H = 1.0, R = 2.0;
        const CPoint a = gc->ToDevice(CTacka2d(0.25 * W, -H)),
                     b = gc->ToDevice(CTacka2d(0.61 * W, -H - 0.3 * R));
        int x0 = INT_MAX, x1 = INT_MIN, y0 = INT_MAX, y1 = INT_MIN;
        for (const CPoint& c : Tacke(Pozivi(*p), AcedGetRGB(kBojaSipke)))
            if (c.x >= a.x && c.x <= b.x && c.y >= a.y && c.y <= b.y)
            {
                x0 = std::min(x0, (int)c.x);
                x1 = std::max(x1, (int)c.x);
                y0 = std::min(y0, (int)c.y);
                y1 = std::max(y1, (int)c.y);
            }
        duzina = x1 - x0;
        kuke = y1 - y0;
        return x0 <= x1;
    };
    int d100 = 0, k100 = 0, d50 = 0, k50 = 0;
    ASSERT_TRUE(opseg(100, d100, k100));
    ASSERT_TRUE(opseg(50, d50, k50));
    EXPECT_NEAR(d100, d50, 2);
    ASSERT_GT(k100, 4);
    EXPECT_NEAR(k100 / 2.0, k50, 2);
}

TEST_F(PregledTabeleZidaTest, ALengthFactorWithNoDivisorSkipsThatSketch)
{
    CEtazniZid& e = m_podaci.m_zidovi[0].m_aObjekti[0];
    auto p = Napravi();
    const size_t sve = Tacke(Pozivi(*p), AcedGetRGB(kBojaSipke)).size();
    ASSERT_GT(sve, 0u);
    e.m_dRastojanje = e.m_dSirina / 2;
    e.m_dDebljina = 0;
    const size_t bez = Tacke(Pozivi(*p), AcedGetRGB(kBojaSipke)).size();
    EXPECT_LT(bez, sve);
    EXPECT_GT(bez, 0u);
}
} // namespace
} // namespace PregledTabeleZidaTests
