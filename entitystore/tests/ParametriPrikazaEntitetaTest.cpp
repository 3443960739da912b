#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/MontaznaArmatura.h"
#include "coresvc/DiskFiler.h"
#include "coresvc/Path.h"
#include "coresvc/RegUtility.h"
#include "coresvc/RegistryNames.h"
#include "hostcadsvc/ZapisPolja.h"
#include "testkit/TempFolderTest.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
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

// The defaults of every kind: thin lines with sharp bends in the layer's colour, dimensions at
// their size, no own colour or symbol of any kind; full display only for a series in plan; the
// mask offers the groups the kind has (the series in plan and assembly reinforcement more).
TEST(ParametriPrikazaOpsezi, TheDefaultsOfEveryKind)
{
    constexpr int osnovne = P::eipDebljinaIZaobljenost | P::eipSopstvenaBoja | P::eipKoefVelKote;
    for (int vrsta = P::evpSipka; vrsta < P::evpSve; ++vrsta)
    {
        SCOPED_TRACE(vrsta);
        const P p = P::Podrazumevane(P::EVrstaParam(vrsta));
        EXPECT_EQ(vrsta, p.DajVrstuPodesavanja());
        int maska = osnovne;
        if (vrsta == P::evpSerijaUOsnovi)
            maska |= P::eipPunPrikaz | P::eipSavijanjeURavni | P::eipOkvir | P::eipRetko;
        if (vrsta == P::evpKonstruktivnaArmatura) maska |= P::eipPunPrikaz | P::eipOkvir;
        const int pun = vrsta == P::evpSerijaUOsnovi ? 1 : 0;
        EXPECT_EQ((std::vector<int>{0, 0, maska, pun, 0, 0, -1, 1000, 0, 0, 0, -1, 0, -1, 0, -1, 0, -1}),
                  Vrednosti(p));
    }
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

// A kind's key in either hive is read value by value, the user's missing values filled in; a kind
// whose key is in neither takes its defaults and leaves both hives without the key, whatever keys
// the other kinds have.
TEST_F(ParametriPrikazaTest, AKindIsReadFromWhicheverHiveHoldsItsKey)
{
    struct SSlucaj
    {
        const char* opis;
        HKEY kosnica;    // holds the key with one value; null: neither
        HKEY drugaVrsta; // holds a key of another kind; null: neither
    } const slucajevi[] = {
        {"neither", nullptr, nullptr},
        {"neither, the user's hive with another kind", nullptr, HKEY_CURRENT_USER},
        {"neither, the machine's hive with another kind", nullptr, HKEY_LOCAL_MACHINE},
        {"the current user's", HKEY_CURRENT_USER, nullptr},
        {"the machine's", HKEY_LOCAL_MACHINE, nullptr},
        {"the machine's, the user's hive with another kind", HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER},
        {"the current user's, the machine's hive with another kind", HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        for (HKEY k : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
        {
            RegDeleteKeyW(k, Kljuc(P::evpMreza));
            RegDeleteKeyW(k, Kljuc(P::evpSipka));
            RegDeleteKeyW(k, gstrProductKey + L"\\PrikazEntiteta");
        }
        VratiPodrazumevane();
        if (s.kosnica)
        {
            ASSERT_TRUE(SetDword(s.kosnica, Kljuc(P::evpMreza), L"SopstvenaBoja", 9));
        }
        if (s.drugaVrsta)
        {
            ASSERT_TRUE(SetDword(s.drugaVrsta, Kljuc(P::evpSipka), L"SopstvenaBoja", 4));
        }
        P::UcitajIzRegistra();
        P ocekivane = P::Podrazumevane(P::evpMreza);
        if (s.kosnica) ocekivane.m_nSopstvenaBoja = 9;
        EXPECT_EQ(Vrednosti(ocekivane), Vrednosti(g_parametriIzgledaMreze));
        EXPECT_EQ(s.drugaVrsta ? 4 : P::Podrazumevane(P::evpSipka).m_nSopstvenaBoja,
                  g_parametriIzgledaSipke.m_nSopstvenaBoja);
        // The user's key is made when either hive holds one; the machine's only stays its own.
        EXPECT_EQ(s.kosnica != nullptr, KeyExists(HKEY_CURRENT_USER, Kljuc(P::evpMreza)));
        EXPECT_EQ(s.kosnica == HKEY_LOCAL_MACHINE, KeyExists(HKEY_LOCAL_MACHINE, Kljuc(P::evpMreza)));
        if (!s.kosnica) continue;
        // The user's copy receives the stored value and the defaults of the rest.
        std::vector<BYTE> sacuvano;
        ASSERT_TRUE(GetRaw(HKEY_CURRENT_USER, Kljuc(P::evpMreza), L"SopstvenaBoja", sacuvano));
        EXPECT_EQ(9u, *(const DWORD*)sacuvano.data());
        EXPECT_TRUE(GetRaw(HKEY_CURRENT_USER, Kljuc(P::evpMreza), L"KoefVelKote", sacuvano));
    }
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

// The configurations of every kind, kept in one file.
class KonfiguracijePrikazaTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        CRegUtility().WriteText(L"Path", L"LocalPath", WidePath(""), 3, 1);
    }
    static P Konfiguracija(P::EVrstaParam vrsta, const wchar_t* naziv, int boja)
    {
        P p = Izmenjene();
        p.PostaviVrstuPodesavanja(vrsta);
        p.PostaviNaziv(naziv);
        p.m_nSopstvenaBoja = boja;
        return p;
    }
    static P::CNiz Niz(std::initializer_list<P> skupovi)
    {
        P::CNiz n;
        for (const P& p : skupovi)
            n.Add(p);
        return n;
    }
    // A file of the configurations' layout: version 1, the count, then each set as polja writes it.
    void UpisiFajl(const std::string& ime, int broj,
                   const std::function<bool(CZapisPolja::CFilerPisac&)>& polja)
    {
        CDiskFiler filer(WidePath(ime), CFiler::SSaveInfo::s_lpszDefaultComment);
        ASSERT_EQ(AFiler::rOk, filer.open(AFiler::omWrite));
        ASSERT_TRUE(CZapisPolja::UFiler(filer, 1, [&](auto& pisac) { return pisac(broj) && polja(pisac); }));
        filer.close();
        ASSERT_EQ(AFiler::rOk, filer.GetCloseResult());
    }
};

TEST_F(KonfiguracijePrikazaTest, EveryKindIsKeptInOrderInTheLocalFile)
{
    EXPECT_EQ(GetLocalPath() + L"Stavrix7.$pren", P::ImeFajlaKonfiguracija());
    P::CNiz procitan;
    procitan.Add(P());
    EXPECT_FALSE(P::Ucitaj(procitan)); // no file yet: an empty list
    EXPECT_EQ(0, procitan.GetSize());

    P svi = Konfiguracija(P::evpSve, L"Sve", 256);
    svi.m_dKoefVelKote = 1000;
    const P::CNiz niz =
        Niz({Konfiguracija(P::evpSipka, L"K1", 1), Konfiguracija(P::evpSerijaUOsnovi, L"Plan", 2),
             Konfiguracija(P::evpSipka, L"K \u010c", 3), svi});
    ASSERT_EQ(1, P::Snimi(niz));
    // The file is of the layout's first version, the one UpisiFajl writes, and holds the count.
    {
        CDiskFiler filer(P::ImeFajlaKonfiguracija(), CFiler::SSaveInfo::s_lpszDefaultComment);
        ASSERT_EQ(AFiler::rOk, filer.open(AFiler::omRead));
        int verzija = 0, broj = -1, objekat = 0;
        EXPECT_EQ(1, CZapisPolja::IzFileraUMestu(
                         filer, objekat, 1,
                         [&](int&, int v, auto& citac)
                         {
                             verzija = v;
                             return citac(broj);
                         },
                         __FILE__, __LINE__));
        filer.close();
        EXPECT_EQ(1, verzija);
        EXPECT_EQ(4, broj);
    }
    ASSERT_TRUE(P::Ucitaj(procitan));
    ASSERT_EQ(4, procitan.GetSize());
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(niz[i].DajVrstuPodesavanja(), procitan[i].DajVrstuPodesavanja()) << i;
        EXPECT_EQ(niz[i].DajNaziv(), procitan[i].DajNaziv()) << i;
        EXPECT_EQ(Vrednosti(niz[i]), Vrednosti(procitan[i])) << i;
    }
    // An empty list empties the file.
    ASSERT_EQ(1, P::Snimi(P::CNiz()));
    EXPECT_TRUE(P::Ucitaj(procitan));
    EXPECT_EQ(0, procitan.GetSize());
}

// A file that does not read whole is set aside, reported, and the next save writes a fresh one.
TEST_F(KonfiguracijePrikazaTest, ADamagedFileGivesAnEmptyListAndIsSetAside)
{
    const CString fajl = WidePath("k.$pren");
    ASSERT_EQ(1, P::Snimi(Niz({Konfiguracija(P::evpSipka, L"K1", 1)}), fajl));
    const std::string cela = ReadFile(Path("k.$pren"));
    auto skup = [](P::EVrstaParam vrsta, int debljina, double koef)
    {
        return [=](CZapisPolja::CFilerPisac& pisac)
        {
            P p = Izmenjene();
            p.m_nPrikazSaDebljinom = debljina;
            p.m_dKoefVelKote = koef;
            bool ok = pisac((int)vrsta) && pisac(CString(L"X"));
            // The integers in the file's order: those of Vrednosti but the multiplier.
            std::vector<int> celi = Vrednosti(p);
            celi.erase(celi.begin() + 7);
            for (int v : celi)
                ok = ok && pisac(v);
            return ok && pisac(p.m_dKoefVelKote);
        };
    };
    struct Slucaj
    {
        const char* sta;
        int broj;
        std::function<bool(CZapisPolja::CFilerPisac&)> polja;
        bool cita;
    } const slucajevi[] = {
        {"sound", 1, skup(P::evpSipka, 3, 0.001), true},
        {"kind 10", 1, skup(P::evpSve, 0, 1000), true},
        {"kind 11", 1, skup(P::EVrstaParam(11), 0, 1), false},
        {"kind -1", 1, skup(P::evpNema, 0, 1), false},
        {"thickness 4", 1, skup(P::evpSipka, 4, 1), false},
        {"multiplier below 0.001", 1, skup(P::evpSipka, 0, 0.0009), false},
        {"multiplier above 1000", 1, skup(P::evpSipka, 0, 1000.5), false},
        {"negative count", -1, [](CZapisPolja::CFilerPisac&) { return true; }, false},
        {"count over the limit", P::kNajviseKonfiguracija + 1, skup(P::evpSipka, 0, 1), false},
        {"count beyond the sets", 2, skup(P::evpSipka, 0, 1), false},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.sta);
        std::filesystem::remove(Path("k.$pren.damaged"));
        UpisiFajl("k.$pren", c.broj, c.polja);
        host::ClearCommandLineOutput();
        P::CNiz procitan;
        EXPECT_EQ(c.cita, P::Ucitaj(procitan, fajl));
        EXPECT_EQ(c.cita ? 1 : 0, procitan.GetSize());
        EXPECT_EQ(!c.cita, std::filesystem::exists(Path("k.$pren.damaged")));
        EXPECT_EQ(c.cita, std::filesystem::exists(Path("k.$pren")));
        EXPECT_EQ(!c.cita, host::CommandLineOutput().find(L"k.$pren.damaged") != std::wstring::npos);
    }

    // Cut short, or not a file of the layout at all.
    for (const std::string& los : {cela.substr(0, cela.size() - 3), std::string("not a filer file")})
    {
        std::filesystem::remove(Path("k.$pren.damaged"));
        WriteFile(Path("k.$pren"), los);
        P::CNiz procitan;
        EXPECT_FALSE(P::Ucitaj(procitan, fajl));
        EXPECT_EQ(0, procitan.GetSize());
        EXPECT_EQ(los, ReadFile(Path("k.$pren.damaged")));
        ASSERT_EQ(1, P::Snimi(Niz({Konfiguracija(P::evpMreza, L"Nova", 2)}), fajl));
        ASSERT_TRUE(P::Ucitaj(procitan, fajl));
        EXPECT_EQ(CString(L"Nova"), procitan[0].DajNaziv());
    }

    // A damaged file that cannot be set aside (its new name would be too long) is never written over.
    const std::string dugo = std::string(250, 'x');
    WriteFile(Path(dugo), "damaged");
    P::CNiz procitan;
    EXPECT_FALSE(P::Ucitaj(procitan, WidePath(dugo)));
    EXPECT_EQ(0, P::Snimi(Niz({Konfiguracija(P::evpSipka, L"K1", 1)}), WidePath(dugo)));
    EXPECT_EQ("damaged", ReadFile(Path(dugo)));
}

// A save that fails answers 0 and keeps the old file.
TEST_F(KonfiguracijePrikazaTest, AFailedSaveKeepsTheOldFile)
{
    const CString fajl = WidePath("k.$pren");
    ASSERT_EQ(1, P::Snimi(Niz({Konfiguracija(P::evpSipka, L"K1", 1)}), fajl));
    const std::string staro = ReadFile(Path("k.$pren"));
    P losa = Konfiguracija(P::evpSipka, L"Losa", 1);
    losa.m_nSopstvenaBoja = 300;
    P bezVrste = Konfiguracija(P::evpNema, L"Bez vrste", 1);
    for (const P& p : {losa, bezVrste})
    {
        EXPECT_EQ(0, P::Snimi(Niz({Konfiguracija(P::evpSipka, L"K2", 2), p}), fajl))
            << p.DajNaziv().GetString();
        EXPECT_EQ(staro, ReadFile(Path("k.$pren")));
    }
    std::filesystem::create_directories(Path("folder.$pren"));
    EXPECT_EQ(0, P::Snimi(Niz({Konfiguracija(P::evpSipka, L"K1", 1)}), WidePath("folder.$pren")));
    EXPECT_TRUE(std::filesystem::is_directory(Path("folder.$pren")));
}

} // namespace ParametriPrikazaEntitetaTests
