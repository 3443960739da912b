#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/MontaznaArmatura.h"
#include "coresvc/RegistryNames.h"
#include "testkit/TempFolderTest.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

namespace ParametriPrikazaEntitetaTests
{
namespace
{
using P = CParametriPrikazaEntiteta;

// Each test starts from the defaults of the global sets and leaves them so.
class ParametriPrikazaTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        VratiPodrazumevane();
    }
    void TearDown() override
    {
        VratiPodrazumevane();
        CTempFolderTest::TearDown();
    }
    static void VratiPodrazumevane()
    {
        for (int vrsta = 0; vrsta < P::kBrojVrsta; ++vrsta)
            if (P* g = P::DajGlobalne(vrsta)) *g = P::Podrazumevane(P::EVrstaParam(vrsta));
        g_parametriIzgledaSerijeLucne = P::Podrazumevane(P::evpSerijaUOsnovi);
    }
    static CString Kljuc(int vrsta)
    {
        CString k;
        k.Format(L"%s\\PrikazEntiteta\\%d", (const wchar_t*)gstrProductKey, vrsta);
        return k;
    }
};

// Every value of a set, the multiplier in thousandths.
std::vector<int> Vrednosti(const P& p)
{
    return {p.m_nPrikazSaDebljinom,
            p.m_bPrikazZaobljen,
            p.m_nImaPodatke,
            p.m_bPunPrikaz,
            p.m_bPravaGeometrijaReprezenta,
            p.m_bFarbajSopstvenomBojom,
            p.m_nSopstvenaBoja,
            (int)std::lround(p.m_dKoefVelKote * 1000),
            p.m_bCrtajOkvir,
            p.m_bRetko,
            p.m_bSopstvenaBojaRBRPoz,
            p.m_nSopstvenaBojaRBRPoz,
            p.m_bSopstvenaVrstaSimbola,
            p.m_nVrstaSimbola,
            p.m_bSopstvenaBojaSimbola,
            p.m_nSopstvenaBojaSimbola,
            p.m_bSopstvenaBojaTekstaKote,
            p.m_nSopstvenaBojaTekstaKote};
}

P Izmenjene()
{
    P p = P::Podrazumevane(P::evpSerijaUOsnovi);
    p.m_nPrikazSaDebljinom = 3;
    p.m_bPrikazZaobljen = 1;
    p.m_nImaPodatke = P::DajImaSve();
    p.m_bRetko = 1;
    p.m_bPunPrikaz = 0;
    p.m_bFarbajSopstvenomBojom = 1;
    p.m_nSopstvenaBoja = 5;
    p.m_dKoefVelKote = 2.5;
    p.m_bSopstvenaBojaRBRPoz = 1;
    p.m_nSopstvenaBojaRBRPoz = 256;
    p.m_nVrstaSimbola = 8;
    p.m_nSopstvenaBojaTekstaKote = -1;
    return p;
}
} // namespace

TEST_F(ParametriPrikazaTest, ANewSetHasNothingSetAndTheResetKeepsKindAndName)
{
    P p;
    EXPECT_EQ(P::evpNema, p.DajVrstuPodesavanja());
    EXPECT_EQ(0, p.m_nImaPodatke);
    EXPECT_EQ(-1, p.GetBoja());
    EXPECT_EQ(-1, p.DajSopstBojuRBRPoz());
    EXPECT_EQ(-1.0, p.m_dKoefVelKote);

    p = Izmenjene();
    p.PostaviNaziv(L"K1");
    p.PostaviPocetneVrednosti();
    EXPECT_EQ(P::evpSerijaUOsnovi, p.DajVrstuPodesavanja());
    EXPECT_EQ(CString(L"K1"), p.DajNaziv());
    EXPECT_EQ(Vrednosti(P()), Vrednosti(p));
}

TEST_F(ParametriPrikazaTest, SettingsCompareOnlyTheGroupsTheirMaskCarries)
{
    P a = P::Podrazumevane(P::evpSipka), b = a;
    b.m_bRetko = 1; // not in the mask of bars
    EXPECT_TRUE(a.JednakaPodesavanja(b));
    b.m_dKoefVelKote = 1.0 + 1e-6;
    EXPECT_TRUE(a.JednakaPodesavanja(b));
    b.m_dKoefVelKote = 1.01;
    EXPECT_FALSE(a.JednakaPodesavanja(b));
    b = a;
    b.m_nSopstvenaBoja = 3;
    EXPECT_FALSE(a.JednakaPodesavanja(b));
    b = a;
    b.m_nImaPodatke |= P::eipRetko;
    EXPECT_FALSE(a.JednakaPodesavanja(b));
}

TEST_F(ParametriPrikazaTest, GlobalSetsRoundTripThroughTheRegistry)
{
    // Nothing stored: the defaults of each kind.
    P::UcitajIzRegistra();
    EXPECT_EQ(Vrednosti(P::Podrazumevane(P::evpSerijaUOsnovi)), Vrednosti(g_parametriIzgledaSerije));
    EXPECT_EQ(P::evpMreza, g_parametriIzgledaMreze.DajVrstuPodesavanja());

    g_parametriIzgledaSerije = Izmenjene();
    EXPECT_EQ(1, P::SnimiUReg(P::evpSerijaUOsnovi));
    g_parametriIzgledaSipke.m_nSopstvenaBoja = 7; // not stored
    g_parametriIzgledaSerije = P::Podrazumevane(P::evpSerijaUOsnovi);

    host::ClearCommandLineOutput();
    P::UcitajIzRegistra();
    EXPECT_EQ(Vrednosti(Izmenjene()), Vrednosti(g_parametriIzgledaSerije));
    EXPECT_EQ(Vrednosti(Izmenjene()), Vrednosti(g_parametriIzgledaSerijeLucne));
    EXPECT_EQ(-1, g_parametriIzgledaSipke.GetBoja());
    EXPECT_EQ(P::evpSerijaUOsnovi, g_parametriIzgledaSerije.DajVrstuPodesavanja());
    EXPECT_EQ(L"", host::CommandLineOutput());

    // Kinds without a global set store nothing.
    for (int vrsta : {-1, 1, 8, 10, 11})
        EXPECT_EQ(0, P::SnimiUReg(vrsta)) << vrsta;
    EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, Kljuc(1)));
}

TEST_F(ParametriPrikazaTest, OutOfRangeRegistryValuesGiveTheKindItsDefaultsAndStayStored)
{
    g_parametriIzgledaMreze = Izmenjene();
    ASSERT_EQ(1, P::SnimiUReg(P::evpMreza));
    const std::map<const wchar_t*, DWORD> losi = {
        {L"PrikazSaDebljinom", 4}, {L"PrikazZaobljen", 2}, {L"ImaPodatke", 0x800},
        {L"SopstvenaBoja", 257},   {L"VrstaSimbola", 9},   {L"Retko", (DWORD)-2},
    };
    for (const auto& [ime, vrednost] : losi)
    {
        g_parametriIzgledaSipke.m_bPrikazZaobljen = 1; // a value the read must replace
        ASSERT_TRUE(SetDword(HKEY_CURRENT_USER, Kljuc(0), ime, vrednost));
        host::ClearCommandLineOutput();
        P::UcitajIzRegistra();
        EXPECT_EQ(Vrednosti(P::Podrazumevane(P::evpSipka)), Vrednosti(g_parametriIzgledaSipke)) << ime;
        EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"PrikazEntiteta\\0")) << ime;
        EXPECT_EQ(Vrednosti(Izmenjene()), Vrednosti(g_parametriIzgledaMreze)) << ime;
        std::vector<BYTE> sacuvano;
        ASSERT_TRUE(GetRaw(HKEY_CURRENT_USER, Kljuc(0), ime, sacuvano));
        EXPECT_EQ(vrednost, *(const DWORD*)sacuvano.data()) << ime;
        // The next value is tried alone.
        HKEY k;
        ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExW(HKEY_CURRENT_USER, Kljuc(0), 0, KEY_WRITE, &k));
        EXPECT_EQ(ERROR_SUCCESS, RegDeleteValueW(k, ime));
        RegCloseKey(k);
    }

    // A multiplier outside the dialog's range, or not a number.
    for (double koef : {0.0, -2.0, 1001.0, std::nan("")})
    {
        ASSERT_TRUE(SetRaw(HKEY_CURRENT_USER, Kljuc(3), L"KoefVelKote", REG_BINARY, &koef, sizeof koef));
        host::ClearCommandLineOutput();
        P::UcitajIzRegistra();
        EXPECT_EQ(Vrednosti(P::Podrazumevane(P::evpMreza)), Vrednosti(g_parametriIzgledaMreze)) << koef;
        EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"PrikazEntiteta\\3")) << koef;
    }
}

// Each value at both ends of its range and just outside; -1 (not set) is always allowed.
TEST(ParametriPrikazaOpsezi, EveryValueIsCheckedAtBothEndsOfItsRange)
{
    struct SSlucaj
    {
        int P::*polje;
        int najvise;
    } const slucajevi[] = {
        {&P::m_nPrikazSaDebljinom, 3},
        {&P::m_bPrikazZaobljen, 1},
        {&P::m_nImaPodatke, 0x7FF},
        {&P::m_bPunPrikaz, 1},
        {&P::m_bPravaGeometrijaReprezenta, 1},
        {&P::m_bFarbajSopstvenomBojom, 1},
        {&P::m_nSopstvenaBoja, 256},
        {&P::m_bCrtajOkvir, 1},
        {&P::m_bRetko, 1},
        {&P::m_bSopstvenaBojaRBRPoz, 1},
        {&P::m_nSopstvenaBojaRBRPoz, 256},
        {&P::m_bSopstvenaVrstaSimbola, 1},
        {&P::m_nVrstaSimbola, 8},
        {&P::m_bSopstvenaBojaSimbola, 1},
        {&P::m_nSopstvenaBojaSimbola, 256},
        {&P::m_bSopstvenaBojaTekstaKote, 1},
        {&P::m_nSopstvenaBojaTekstaKote, 256},
    };
    EXPECT_TRUE(P().Ispravna());
    for (size_t i = 0; i < std::size(slucajevi); ++i)
    {
        const SSlucaj& s = slucajevi[i];
        for (const auto& [vrednost, ispravna] : std::vector<std::pair<int, bool>>{
                 {-2, false}, {-1, true}, {0, true}, {s.najvise, true}, {s.najvise + 1, false}})
        {
            P p = P::Podrazumevane(P::evpSerijaUOsnovi);
            p.*s.polje = vrednost;
            EXPECT_EQ(ispravna, p.Ispravna()) << "value " << i << " = " << vrednost;
        }
    }
    for (const auto& [koef, ispravna] : std::vector<std::pair<double, bool>>{
             {-1.0, true}, {0.001, true}, {1000.0, true}, {0.000999, false}, {1000.001, false}, {0.0, false}})
    {
        P p = P::Podrazumevane(P::evpSipka);
        p.m_dKoefVelKote = koef;
        EXPECT_EQ(ispravna, p.Ispravna()) << koef;
    }
}

// Each kind's global set and mask; kinds without a set have none.
TEST(ParametriPrikazaOpsezi, EachKindHasItsGlobalSetAndMask)
{
    const int osnovna = P::eipDebljinaIZaobljenost | P::eipSopstvenaBoja | P::eipKoefVelKote;
    struct SSlucaj
    {
        int vrsta;
        P* globalne;
        int maska, punPrikaz;
    } const slucajevi[] = {
        {P::evpNema, nullptr, osnovna, 0},
        {P::evpSipka, &g_parametriIzgledaSipke, osnovna, 0},
        {P::evpReprezent, nullptr, osnovna, 0},
        {P::evpPoprecniPresek, &g_parametriIzgledaSipkePopPresek, osnovna, 0},
        {P::evpMreza, &g_parametriIzgledaMreze, osnovna, 0},
        {P::evpMrezaUPoprecnomPreseku, &g_parametriIzgledaMrezePopPresek, osnovna, 0},
        {P::evpSerijaUOsnovi, &g_parametriIzgledaSerije,
         osnovna | P::eipPunPrikaz | P::eipSavijanjeURavni | P::eipOkvir | P::eipRetko, 1},
        {P::evpSerijaUPoprecnomPreseku, &g_parametriIzgledaSerijePopPresek, osnovna, 0},
        {P::evpSerijaUPoduznomPreseku, &g_parametriIzgledaSerijePoduzPresek, osnovna, 0},
        {P::evpSpecifikator, nullptr, osnovna, 0},
        {P::evpKonstruktivnaArmatura, &g_parametriIzgledaKonstruktArm,
         osnovna | P::eipPunPrikaz | P::eipOkvir, 0},
        {P::evpSve, nullptr, osnovna, 0},
    };
    for (const SSlucaj& s : slucajevi)
    {
        EXPECT_EQ(s.globalne, P::DajGlobalne(s.vrsta)) << s.vrsta;
        const P p = P::Podrazumevane(P::EVrstaParam(s.vrsta));
        EXPECT_EQ(s.maska, p.m_nImaPodatke) << s.vrsta;
        EXPECT_EQ(s.punPrikaz, p.m_bPunPrikaz) << s.vrsta;
        // Thin lines, sharp bends, no own colour, dimensions at their size.
        EXPECT_EQ((std::vector<int>{0, 0, 0, 0, 0, 1000}),
                  (std::vector<int>{p.m_nPrikazSaDebljinom, p.m_bPrikazZaobljen, p.m_bFarbajSopstvenomBojom,
                                    p.m_bCrtajOkvir, p.m_bRetko, (int)std::lround(p.m_dKoefVelKote * 1000)}))
            << s.vrsta;
        EXPECT_TRUE(p.Ispravna()) << s.vrsta;
    }
}

// A value of a group counts only while the mask carries the group's bit.
TEST(ParametriPrikazaOpsezi, EachGroupComparesOnlyUnderItsBit)
{
    struct SGrupa
    {
        int bit;
        int P::*polje;
    } const grupe[] = {
        {P::eipDebljinaIZaobljenost, &P::m_nPrikazSaDebljinom},
        {P::eipDebljinaIZaobljenost, &P::m_bPrikazZaobljen},
        {P::eipPunPrikaz, &P::m_bPunPrikaz},
        {P::eipSopstvenaBoja, &P::m_bFarbajSopstvenomBojom},
        {P::eipSopstvenaBoja, &P::m_nSopstvenaBoja},
        {P::eipSavijanjeURavni, &P::m_bPravaGeometrijaReprezenta},
        {P::eipOkvir, &P::m_bCrtajOkvir},
        {P::eipRetko, &P::m_bRetko},
        {P::eipBojaRBRPoz, &P::m_bSopstvenaBojaRBRPoz},
        {P::eipBojaRBRPoz, &P::m_nSopstvenaBojaRBRPoz},
        {P::eipVrstaSimbola, &P::m_bSopstvenaVrstaSimbola},
        {P::eipVrstaSimbola, &P::m_nVrstaSimbola},
        {P::eipBojaSimbola, &P::m_bSopstvenaBojaSimbola},
        {P::eipBojaSimbola, &P::m_nSopstvenaBojaSimbola},
        {P::eipBojaTekstaKote, &P::m_bSopstvenaBojaTekstaKote},
        {P::eipBojaTekstaKote, &P::m_nSopstvenaBojaTekstaKote},
    };
    for (size_t i = 0; i < std::size(grupe); ++i)
    {
        P a;
        a.m_nImaPodatke = P::DajImaSve() & ~grupe[i].bit;
        P b = a;
        b.*grupe[i].polje = 1;
        EXPECT_TRUE(a.JednakaPodesavanja(b)) << i;
        a.m_nImaPodatke = b.m_nImaPodatke = grupe[i].bit;
        EXPECT_FALSE(a.JednakaPodesavanja(b)) << i;
        EXPECT_TRUE(b.JednakaPodesavanja(b)) << i;
    }
    P a, b;
    b.m_dKoefVelKote = 2.0;
    EXPECT_TRUE(a.JednakaPodesavanja(b)) << "no multiplier in the mask";
    a.m_nImaPodatke = b.m_nImaPodatke = P::eipKoefVelKote;
    EXPECT_FALSE(a.JednakaPodesavanja(b));
}

// The own colour goes from an entity into a set and back; a set without one clears it.
TEST(ParametriPrikazaSopstveni, TheOwnColourTravelsBetweenEntityAndSet)
{
    CMontaznaArmatura m;
    CParametriPrikazaEntiteta p;
    m.SetSopstvenaBoja(3);
    p.PrebaciSopstvenePodatkePrikaza(m);
    EXPECT_EQ(1, p.m_bFarbajSopstvenomBojom);
    EXPECT_EQ(3, p.m_nSopstvenaBoja);
    CMontaznaArmatura druga;
    p.PrebaciUInstSopstvenePodatkePrikaza(druga);
    EXPECT_EQ(3, druga.GetSopstvenaBoja());

    // Colour 0 is a colour of its own.
    m.SetSopstvenaBoja(0);
    p.PrebaciSopstvenePodatkePrikaza(m);
    EXPECT_EQ(1, p.m_bFarbajSopstvenomBojom);
    EXPECT_EQ(0, p.m_nSopstvenaBoja);
    p.PrebaciUInstSopstvenePodatkePrikaza(druga);
    EXPECT_EQ(0, druga.GetSopstvenaBoja());

    m.SetSopstvenaBoja(-1);
    p.PrebaciSopstvenePodatkePrikaza(m);
    EXPECT_EQ(0, p.m_bFarbajSopstvenomBojom);
    p.PrebaciUInstSopstvenePodatkePrikaza(druga);
    EXPECT_EQ(-1, druga.GetSopstvenaBoja());
}

} // namespace ParametriPrikazaEntitetaTests
