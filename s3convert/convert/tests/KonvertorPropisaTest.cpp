// The regulation converter: the steel items built from legacy standards, the automatic and the
// chosen mapping onto the built-in regulation, the shaping names of the working drawing.
#include "s3convert/convert/KonvertorPropisa.h"
#include "s3convert/DbSys/ClStandard.h"
#include "entitystore/Propis.h"
#include "s3convert/convert/KonverzijaBaze.h"
#include "entitystore/DlgKonvPropisaProxy.h"
#include "testkit/DokumentFixture.h"
#include "host/ScriptInput.h"
#include "os/CodePage.h"
#include "ui/Driver.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

namespace KonvertorPropisaTests
{
namespace
{
ClStandard Standard(int broj)
{
    ClStandard s;
    s.SetStandard(broj);
    return s;
}

const COblikovanjeArmatureItem* Stavka(const CCelikItem& celik, const wchar_t* naziv)
{
    for (int i = 0; i < celik.m_oaiArr.GetSize(); ++i)
        if (celik.m_oaiArr[i].GetNaziv() == naziv) return &celik.m_oaiArr[i];
    return nullptr;
}

// Legacy centimetres and kN/cm² become metres and kN/m²; masses and angles stay. The bent-bar
// value is the bend diameter: twice the legacy radius.
TEST(KonvertorPropisaTest, TheSteelItemInCurrentUnits)
{
    constexpr double k180 = std::numbers::pi, k135 = 3 * k180 / 4, k100 = 1.7453292519943295;
    const struct
    {
        int standard, celik;
        const wchar_t* naziv;
        double granica;
        int glatka;
        const wchar_t* stavka;
        double d, masa, L1, R1, alfa, L2, R3, alfaU;
    } redovi[] = {
        // Plain grade: hooks of 180° on bars, 135° on stirrups.
        {0, 0, L"GA", 240000, 1, L"K1", 0.01, -1, 0.11, 0.06, k180, 0.08, 0.04, k135},
        {0, 2, L"RA2", 400000, 0, L"K1.2", 0.012, 0.911, -1, -1, -1, -1, -1, -1},
        {3, 1, L"B 60.40", 350000, 0, L"K1.6", 0.016, -1, 0.20, 0.08, k100, -1, -1, -1},
        {6, 0, L"AI", 225000, 1, L"K0.8", 0.008, -1, 0.075, 0.032, k180, -1, -1, -1},
        {6, 1, L"AII", 280000, 0, L"K1", 0.01, -1, -1, -1, -1, 0.10, 0.06, k100},
        // The yield factor holds for the imperial standard too.
        {8, 3, L"Grade 75", 750000, 0, nullptr, 0, -1, -1, -1, -1, -1, -1, -1},
    };
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(testing::Message() << r.standard << " " << r.celik);
        const CCelikItem celik = CKonvertorPropisa::NapraviCelik(Standard(r.standard), r.celik);
        EXPECT_EQ(std::wstring(r.naziv), celik.GetNaziv().GetString());
        EXPECT_DOUBLE_EQ(r.granica, celik.GetGranicaRazvlacenja());
        EXPECT_EQ(r.glatka, celik.GetKuka());
        if (!r.stavka) continue;
        const COblikovanjeArmatureItem* oa = Stavka(celik, r.stavka);
        ASSERT_TRUE(oa);
        EXPECT_DOUBLE_EQ(r.d, oa->GetPrecnik());
        const double pola = 100 * r.d;
        if (r.masa >= 0)
        {
            EXPECT_DOUBLE_EQ(r.masa, oa->GetMasa());
        }
        if (r.L1 >= 0)
        {
            EXPECT_NEAR(r.L1, oa->GetL1(), 1e-12);
        }
        if (r.R1 >= 0)
        {
            EXPECT_NEAR(r.R1, oa->GetR1(), 1e-12);
        }
        if (r.alfa >= 0)
        {
            EXPECT_DOUBLE_EQ(r.alfa, oa->GetAlfaBezZamene());
        }
        if (r.L2 >= 0)
        {
            EXPECT_NEAR(r.L2, oa->GetL2(), 1e-12);
        }
        if (r.R3 >= 0)
        {
            EXPECT_NEAR(r.R3, oa->GetR3(), 1e-12);
        }
        if (r.alfaU >= 0)
        {
            EXPECT_DOUBLE_EQ(r.alfaU, oa->GetAlfa_uBezZamene());
        }
        EXPECT_NEAR(2 * Standard(r.standard).GetRadijusSavijanja(r.celik, pola, 0) / 100, oa->GetR2(), 1e-12);
    }
    // One item per diameter of the grade, in the standard's order.
    const CCelikItem ga = CKonvertorPropisa::NapraviCelik(Standard(0), 0);
    ASSERT_EQ(14, ga.m_oaiArr.GetSize());
    EXPECT_EQ(std::wstring(L"K0.6"), ga.m_oaiArr[0].GetNaziv().GetString());
    EXPECT_EQ(std::wstring(L"K4"), ga.m_oaiArr[13].GetNaziv().GetString());
    // The bent-bar diameter from a known radius: 7.5 d / 2.
    const CCelikItem ra = CKonvertorPropisa::NapraviCelik(Standard(0), 1);
    const COblikovanjeArmatureItem* ra1 = Stavka(ra, L"K2");
    ASSERT_TRUE(ra1);
    EXPECT_NEAR(2 * 7.5 * 2.0 / 2 / 100, ra1->GetR2(), 1e-12);
}

// Automatic: the nearest yield. A choice replaces every steel it names inside the regulation's
// list; one outside keeps the automatic steel. An index outside the standard answers the
// regulation's first steel.
TEST(KonvertorPropisaTest, AutomaticAndChosenMapping)
{
    const CPropis& propis = CPropis::Ugradjeni();
    CKonvertorPropisa k;
    EXPECT_FALSE(k.Napravljen());
    k.Napravi(Standard(0), propis, nullptr, 0);
    EXPECT_TRUE(k.Napravljen());
    EXPECT_EQ(std::wstring(L"GA240/360"), k.DajCelik(0).GetString());
    EXPECT_EQ(std::wstring(L"RA400/500"), k.DajCelik(1).GetString());
    EXPECT_EQ(std::wstring(L"RA400/500"), k.DajCelik(2).GetString());
    for (int los : {-1, 3})
    {
        EXPECT_FALSE(k.ImaCelik(los));
        EXPECT_EQ(std::wstring(L"B500B"), k.DajCelik(los).GetString());
    }

    const std::vector<int> izbor{2, 0, 5};
    k.Napravi(Standard(0), propis, &izbor, 0);
    EXPECT_EQ(std::wstring(L"GA240/360"), k.DajCelik(0).GetString());
    EXPECT_EQ(std::wstring(L"B500B"), k.DajCelik(1).GetString());
    EXPECT_EQ(std::wstring(L"RA400/500"), k.DajCelik(2).GetString());
    const std::vector<int> kratak{1};
    k.Napravi(Standard(8), propis, &kratak, 0);
    EXPECT_EQ(std::wstring(L"RA400/500"), k.DajCelik(0).GetString());
    EXPECT_EQ(std::wstring(L"B500B"), k.DajCelik(2).GetString());

    // A regulation without steels maps nothing and answers empty names.
    CPropis prazan;
    k.Napravi(Standard(0), prazan, nullptr, 0);
    EXPECT_EQ(L"", std::wstring(k.DajCelik(0).GetString()));
    EXPECT_EQ(L"", std::wstring(k.DajCelik(7).GetString()));
}

class KonvertorPropisaDokumentTest : public DokumentFixture
{
};

// The shaping name of the mapped steel in the working drawing's regulation, by the nearest
// diameter; a steel outside the standard takes the regulation's first steel.
TEST_F(KonvertorPropisaDokumentTest, ShapingNamesOfTheDrawingsRegulation)
{
    CKonvertorPropisa k;
    k.Napravi(Standard(0), CPropis::Ugradjeni(), nullptr, 0);
    const struct
    {
        int celik;
        double d;
        const wchar_t* naziv;
    } redovi[] = {{0, 1.2, L"12"}, {1, 2.0, L"20"}, {2, 2.4, L"25"}, {2, 0.4, L"6"},
                  {0, 5.0, L"32"}, {9, 1.0, L"10"}, {-1, 1.6, L"16"}};
    for (const auto& r : redovi)
        EXPECT_EQ(std::wstring(r.naziv), k.DajOblArm(r.celik, r.d).GetString()) << r.celik << " " << r.d;
}
// The steel dialog driven by a script: Cancel keeps the automatic mapping (-1); OK takes the
// steels the user picked, the proposal standing where nothing was changed.
TEST(KonvertujPropiseTest, TheUsersChoiceRebuildsTheMapping)
{
    host::ScriptDriver script;
    ui::SetDriver(&script);
    const struct
    {
        std::vector<const wchar_t*> redovi;
        int odgovor;
        const wchar_t* celici[3];
    } slucajevi[] = {
        {{L"dialog 27400", L"item 27611 \"B500B\"", L"cancel"},
         -1,
         {L"GA240/360", L"RA400/500", L"RA400/500"}},
        {{L"dialog 27400", L"ok"}, 1, {L"GA240/360", L"RA400/500", L"RA400/500"}},
        {{L"dialog 27400", L"item 27611 \"B500B\"", L"item 27610 0", L"ok"},
         1,
         {L"B500B", L"B500B", L"RA400/500"}},
        // No dialog answer: Cancel.
        {{}, -1, {L"GA240/360", L"RA400/500", L"RA400/500"}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.redovi.size());
        host::Input().Clear();
        int n = 1;
        for (const wchar_t* red : s.redovi)
            host::Input().Push(red, n++);
        CKonvertorPropisa k;
        EXPECT_EQ(s.odgovor, KonvertujPropise(k, Standard(0), CPropis::Ugradjeni()));
        EXPECT_FALSE(host::Input().Failed()) << os::WideToUtf8(host::Input().Failure());
        EXPECT_TRUE(k.Napravljen());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(std::wstring(s.celici[i]), k.DajCelik(i).GetString()) << i;
    }
    ui::SetDriver(nullptr);
    host::Input().Clear();
}
} // namespace
} // namespace KonvertorPropisaTests
