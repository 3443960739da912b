#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/MontaznaArmatura.h"
#include "coresvc/RegistryNames.h"
#include "testkit/TempFolderTest.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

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

    m.SetSopstvenaBoja(-1);
    p.PrebaciSopstvenePodatkePrikaza(m);
    EXPECT_EQ(0, p.m_bFarbajSopstvenomBojom);
    p.PrebaciUInstSopstvenePodatkePrikaza(druga);
    EXPECT_EQ(-1, druga.GetSopstvenaBoja());
}

} // namespace ParametriPrikazaEntitetaTests
