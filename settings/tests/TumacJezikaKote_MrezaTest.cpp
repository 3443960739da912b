#include "settings/TumacJezikaKote_MontArm.h"
#include "settings/TumacJezikaKote_Mreza.h"
#include "settings/TumacJezikaKote_PoprecniPresek.h"
#include "settings/TumacJezikaKote_SimbolPresekaIzvoriste.h"
#include "settings/TumacJezikaKote_SimbolPresekaOdrediste.h"
#include "settings/TumacJezikaKote_SpecMrezeUPoprecnomPreseku.h"
#include "settings/TumacJezikaKote_SpecifikatorSipka.h"
#include "settings/tests/DeloviTumaca.h"
#include "settings/tests/ZapisStila.h"

#include <memory>

namespace TumacJezikaKote_MrezaTests
{
namespace
{
// A template of two code items whose second code is replaced, as a stored template may hold it.
CFormatTekstaKote SaKodom(EJezikStilaKote jezik, const wchar_t* dvaKoda, int kod)
{
    std::string zapis = Filer(Sablon(jezik, dvaKoda));
    zapis.replace(zapis.size() - 12, 4, CZapis().i(kod).Bytes());
    CFormatTekstaKote format;
    EXPECT_TRUE(IzFilera(format, zapis));
    return format;
}

template <class T> bool Prolazi(const T& tumac, const CFormatTekstaKote& format)
{
    OCArray<COznaceniTekst> niz;
    niz.SetSize(3);
    bool uspeh = tumac.DajNizOznacenihTekstova(format, niz, nullptr);
    EXPECT_TRUE(uspeh || niz.GetSize() == 0);
    return uspeh;
}

template <class T> T Mreza()
{
    T t;
    t.m_nPozicija = 5;
    t.m_sOznakaMreze = L"Q188";
    t.m_FormatDuzine = Format(eLength_cm, 0, 2);
    return t;
}

TEST(TumacJezikaKote_MrezaTest, MeshInPlan)
{
    auto t = Mreza<CTumacJezikaKote_Mreza>();
    t.m_bObostrano = true;
    t.m_bOznakaUZagradi = true;
    EXPECT_EQ(L"[5*][\u00b1][(Q188)]", Delovi(t, ejskMreza, L"%p%+%f"));
    t.m_bOznakaUZagradi = false;
    EXPECT_EQ(L"[5*][\u00b1][Q188]", Delovi(t, ejskMreza, L"%p%+%f"));
    t.m_bOznakaUZagradi = true;
    t.m_bObostrano = false;
    EXPECT_EQ(L"[5*][Q188]", Delovi(t, ejskMreza, L"%p%+%f"));

    // The sub-number after the separator, when there is one.
    t.m_nPodbroj = 2;
    EXPECT_EQ(L"[5-2*]", Delovi(t, ejskMreza, L"%p"));
    t.m_FormatPozicije.m_bPrikazIndeksaSecenja = 0;
    EXPECT_EQ(L"[5*]", Delovi(t, ejskMreza, L"%p"));
    t.m_FormatPozicije.m_bPrikazIndeksaSecenja = 1;
    t.m_nPodbroj = -1;
    EXPECT_EQ(L"[5*]", Delovi(t, ejskMreza, L"%p"));

    // Lengths as they are, -1 included; the count also when it is 0.
    t.m_dSirinaTable = 2.15;
    EXPECT_EQ(L"[-100][x][215]", Delovi(t, ejskMreza, L"%Lx%B"));
    t.m_nBrojKomada = 0;
    t.m_sOpisPozicije = L"P1";
    EXPECT_EQ(L"[0][P1][-100][-100]", Delovi(t, ejskMreza, L"%n%w%dL%dB"));
    // Each overlap in its own code.
    t.m_dPreklopPoDuzini = 0.5;
    t.m_dPreklopPoSirini = 0.25;
    t.m_FormatDuzine = Format(eLength_cm, 1, 0);
    EXPECT_EQ(L"[50 cm][25 cm]", Delovi(t, ejskMreza, L"%dL%dB"));
    // Greek letters are no mesh code.
    EXPECT_FALSE(Prolazi(t, SaKodom(ejskMreza, L"%p%n", eeskGrckoSlovo)));
}

TEST(TumacJezikaKote_MrezaTest, MeshInCrossSectionLeavesOutWhatIsNotAboveZero)
{
    auto t = Mreza<CTumacJezikaKote_MrezaUPoprecnomPreseku>();
    t.m_dSirinaTable = 2.15;
    EXPECT_EQ(L"[x][215]", Delovi(t, ejskMrezaUPoprecnomPreseku, L"%Lx%B"));
    t.m_nBrojKomada = 0;
    EXPECT_EQ(L"[Q188]", Delovi(t, ejskMrezaUPoprecnomPreseku, L"%n%f"));
    t.m_nBrojKomada = 3;
    t.m_nPodbroj = 1;
    t.m_sOznakaOplate = L"Z";
    EXPECT_EQ(L"[3][5-1*][Z]", Delovi(t, ejskMrezaUPoprecnomPreseku, L"%n%p%w"));

    // The specifier of meshes in section: the same values in its own language.
    auto s = Mreza<CTumacJezikaKote_SpecMrezeUPoprecnomPreseku>();
    s.m_dDuzinaTable = 5;
    s.m_dSirinaTable = 0;
    EXPECT_EQ(L"[5*][ ][Q188][ L=][500][ B=]", Delovi(s, ejskSpecMrezeUPoprecnomPreseku, L"%p %f L=%L B=%B"));
    OCArray<COznaceniTekst> niz;
    EXPECT_FALSE(s.DajNizOznacenihTekstova(Sablon(ejskMrezaUPoprecnomPreseku, L"%p"), niz, nullptr));
    EXPECT_FALSE(t.DajNizOznacenihTekstova(Sablon(ejskSpecMrezeUPoprecnomPreseku, L"%p"), niz, nullptr));
}

TEST(TumacJezikaKote_MrezaTest, SectionSymbols)
{
    CTumacJezikaKote_SimbolPresekaOdrediste t;
    t.m_sLabela = L"A";
    t.m_dRazmera = 50;
    EXPECT_EQ(L"[R=1:][50]", Delovi(t, ejskSimbolPresekaOdrediste, L"R=1:%f"));
    t.m_dRazmera = 0.5;
    EXPECT_EQ(L"[R=1:][0.5]", Delovi(t, ejskSimbolPresekaOdrediste, L"R=1:%f"));
    EXPECT_EQ(L"[A][-][A]", Delovi(t, ejskSimbolPresekaOdrediste, L"%p-%p"));

    CTumacJezikaKote_SimbolPresekaIzvoriste i;
    i.m_sLabela = L"B";
    EXPECT_EQ(L"[B][-][B]", Delovi(i, ejskSimbolPresekaIzvoriste, L"%p-%p"));
    EXPECT_FALSE(Prolazi(i, SaKodom(ejskSimbolPresekaIzvoriste, L"%p%p", eeskPrecnik)));
    EXPECT_FALSE(Prolazi(t, SaKodom(ejskSimbolPresekaOdrediste, L"%p%p", eeskBrojKomada)));
}

TEST(TumacJezikaKote_MrezaTest, AssemblyReinforcement)
{
    CTumacJezikaKote_MontArm t;
    t.m_nBrojKomada = 8;
    t.m_sVrstaArmature = L"B500";
    t.m_sPrecnik = L"10";
    EXPECT_EQ(L"[8][B500][%%c][10][/][~]", Delovi(t, ejskMontArm, L"%+%n%a%%c%f/%e"));
    t.m_FormatDuzine = Format(eLength_cm, 0, 2);
    t.m_FormatDuzineSerije = Format(eLength_m, 0, 2);
    EXPECT_EQ(L"[-100][~]", Delovi(t, ejskMontArm, L"%dL%L"));
    t.m_dDuzinaSerije = 4.5;
    t.m_nBrojOplata = 2;
    EXPECT_EQ(L"[4.5][16][2x8]", Delovi(t, ejskMontArm, L"%L%mn%mx"));
}

TEST(TumacJezikaKote_MrezaTest, BarSpecifierAndCrossSection)
{
    CTumacJezikaKote_SpecifikatorSipka s;
    s.m_nPozicija = 4;
    s.m_FormatDuzine = Format(eLength_cm, 0, 2);
    s.m_dHodSpirale = 0.1;
    EXPECT_EQ(L"[4*][-1][10][-100][0]", Delovi(s, ejskSpecifikatorSipka, L"%p%zn%e%B%zd"));
    // The count in the drawing is printed as given, also when it is not above 0.
    for (auto [ukupno, ocekivano] :
         {std::pair{-2, L"[-2]"}, {-1, L"[-1]"}, {0, L"[0]"}, {1, L"[1]"}, {1234, L"[1234]"}})
    {
        s.m_nUkupnoNaCrtezu = ukupno;
        EXPECT_EQ(ocekivano, Delovi(s, ejskSpecifikatorSipka, L"%zn")) << ukupno;
    }
    EXPECT_FALSE(Prolazi(s, SaKodom(ejskSpecifikatorSipka, L"%p%n", eeskKomentar)));

    CTumacJezikaKote_PoprecniPresek p;
    p.m_nPozicija = 2;
    p.m_nBrojKomada = 0;
    p.m_sKomentar = L"gore";
    EXPECT_EQ(L"[2*][][gore]", Delovi(p, ejskPoprecniPresek, L"%p%n%c"));
    EXPECT_FALSE(Prolazi(p, SaKodom(ejskPoprecniPresek, L"%p%n", eeskObostrano)));
}

// Every code a language offers is served by the interpreter of that language.
TEST(TumacJezikaKote_MrezaTest, EveryOfferedCodeIsServed)
{
    for (int j = 0; j < ejskBrojJezika; ++j)
    {
        if (j == ejskSpecProizvogjackeSipke) continue;
        const auto jezik = (EJezikStilaKote)j;
        std::unique_ptr<AJezikStilaKote> opis(AJezikStilaKote::Factory(jezik));
        std::unique_ptr<ATumacJezikaKote> tumac(ATumacJezikaKote::Factory(jezik));
        ASSERT_TRUE(opis && tumac) << j;
        const auto& kodovi = opis->DajEscapeSekvence();
        const auto& argumenti = opis->DajArgumente();
        for (int i = 0; i < kodovi.GetSize(); ++i)
        {
            OCArray<CStavkaStilaKote> stavke;
            stavke.Add(CStavkaStilaKote(kodovi[i], argumenti[i] >= 0 ? (uint32_t)argumenti[i] : 'c'));
            CString tekst;
            ASSERT_TRUE(AJezikStilaKote::RekonstruisiTekst(jezik, stavke, OCArray<CString>(), tekst));
            CFormatTekstaKote format;
            ASSERT_TRUE(format.Postavi(jezik, tekst)) << j << " " << tekst.Str().size();
            OCArray<COznaceniTekst> niz;
            EXPECT_TRUE(tumac->DajNizOznacenihTekstova(format, niz, nullptr)) << j << " code " << kodovi[i];
        }
    }
}
} // namespace

} // namespace TumacJezikaKote_MrezaTests
