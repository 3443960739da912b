// The wall wizard's data: the settings' bytes, read and assignment; the input's kind, its stored
// bytes, copies and damaged forms; the built-in set and its file; the names checked against the
// drawing; the formworks of walls; a drawing that keeps the input.
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "elementwizards/framework/tests/OplateUCrtezu.h"
#include "elementwizards/wall/SkupoviZida.h"
#include "elementwizards/wall/WizardArmBetZid.h"
#include "testkit/DokumentFixture.h"
#include "testkit/Zapis.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/Wizard.h"
#include "entitystore/creation/Otvoreno.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace WizardArmBetZidTests
{
namespace
{
std::string Bajtovi(const CFilerUser& u)
{
    return Slika([&](AFiler& f) { EXPECT_EQ(1, u.ToFiler(f)); });
}

std::string Bajtovi2005(const CFilerUser& u)
{
    return Slika([&](AFiler& f) { EXPECT_EQ(1, u.ToFiler2005(f)); });
}

CFormatTekstaKote Format(const wchar_t* tekst)
{
    CFormatTekstaKote f;
    EXPECT_TRUE(f.Postavi(ejskSerija, tekst));
    return f;
}

// The settings' bytes with their numbers, the templates written by pisi.
template <class F> std::string SlikaPodesavanja(const CWizardArmBetZidSettings& s, F pisi)
{
    std::string b = CZapis()
                        .I(1)
                        .D(s.m_dVisinaZaglavlja)
                        .D(s.m_dVisinaTabele)
                        .D(s.m_dSirinaTabele)
                        .D(s.m_dHc)
                        .D(s.m_dProcenatSkaliranja)
                        .Bajtovi();
    for (const CFormatTekstaKote* f : {&s.m_formatHV1, &s.m_formatHV2, &s.m_formatS1, &s.m_formatS2})
        b += pisi(*f);
    return b + CZapis().I(s.m_nGrupisanjeOplata).I(s.m_bPrikazSheme).Bajtovi();
}

// Settings whose every field differs from the defaults.
CWizardArmBetZidSettings Podesavanja()
{
    CWizardArmBetZidSettings s;
    s.m_nTekuciZid = 2;
    s.m_nTekuciNivo = 3;
    s.m_dProcenatSkaliranja = 80;
    s.m_dVisinaZaglavlja = 0.03;
    s.m_dVisinaTabele = 0.05;
    s.m_dSirinaTabele = 0.2;
    s.m_dHc = 0.25;
    s.m_strStilKoteSheme = L"shema";
    s.m_formatHV1 = Format(L"%n/%e");
    s.m_formatHV2 = Format(L"%a");
    s.m_formatS1 = Format(L"S%n");
    s.m_formatS2 = Format(L"%c");
    s.m_nGrupisanjeOplata = CWizardArmBetZidSettings::egoPoNivoima;
    s.m_bPrikazSheme = 0;
    return s;
}

// Two walls: "Z1" of two pieces over three storeys (levels 0, 2.8, 5.6), "C" bars on the top one,
// and the default one; a name and settings of their own.
CWizardArmBetZid Uzorak()
{
    CWizardArmBetZid w;
    w.m_strNaziv = L"skup";
    CObjectsAndLevels<CEtazniZid> z1;
    z1.m_strNaziv = L"Z1";
    z1.m_nKomada = 2;
    z1.m_Nivoi.m_aKote[1] = 2.8;
    z1.m_aObjekti.Add(CEtazniZid());
    z1.DodajNivo(5.6);
    z1.DodajNivo(4.2);
    z1.m_aObjekti[2].m_bOblikC = true;
    z1.m_aObjekti[1].m_strCelikH = L"B500B";
    w.m_zidovi.Add(z1);
    w.NapuniPodrazumevano();
    w.m_settings = Podesavanja();
    return w;
}

std::u16string U16(const CString& s)
{
    const std::wstring w = s.Str();
    return std::u16string(w.begin(), w.end());
}

// The input's bytes built from its parts' own writers.
std::string SlikaWizarda(const CWizardArmBetZid& w)
{
    std::string b = CZapis().I(1).S(U16(w.m_strNaziv)).I(w.m_zidovi.GetSize()).Bajtovi();
    for (const auto& z : w.m_zidovi)
    {
        b += CZapis().I(1).S(U16(z.m_strNaziv)).I(z.m_nKomada).Bajtovi() + Bajtovi(z.m_Nivoi);
        b += CZapis().I(z.m_aObjekti.GetSize()).Bajtovi();
        for (const CEtazniZid& e : z.m_aObjekti)
            b += Bajtovi(e);
    }
    return b + Bajtovi(w.m_settings);
}

class WizardArmBetZidTest : public DokumentFixture
{
};

// A drawing with a document, its settings files in the local folder.
class ZidUCrtezuTest : public CCrtezSaLokalnimFolderomTest
{
};
} // namespace

TEST(WizardArmBetZidSettingsTest, ANewRecordWritesTheDefaultsInTheStoredOrder)
{
    const CWizardArmBetZidSettings s;
    EXPECT_EQ(CString(L"%+%n%a%%c%f/%e L=%dL"), s.m_formatHV1.DajTekst());
    EXPECT_EQ(CString(L"%n%a%u%%c%f/%e"), s.m_formatS1.DajTekst());
    for (const CFormatTekstaKote* f : {&s.m_formatHV1, &s.m_formatHV2, &s.m_formatS1, &s.m_formatS2})
        EXPECT_EQ(ejskSerija, f->DajJezik());
    EXPECT_EQ(0, s.m_formatHV2.BrojStavki());
    EXPECT_EQ(0, s.m_formatS2.BrojStavki());

    std::string ocekivan = CZapis().I(1).D(0.02).D(0.04).D(0.11).D(0.1).D(100.0).Bajtovi();
    for (const CFormatTekstaKote* f : {&s.m_formatHV1, &s.m_formatHV2, &s.m_formatS1, &s.m_formatS2})
        ocekivan += Bajtovi(*f);
    ocekivan += CZapis().I(0).I(1).Bajtovi();
    EXPECT_EQ(ocekivan, Bajtovi(s));
    // The 2005 layout differs only inside the templates, each written in its own.
    EXPECT_EQ(SlikaPodesavanja(s, [](const CFormatTekstaKote& f) { return Bajtovi2005(f); }), Bajtovi2005(s));
    {
        CPrebacivacFileraNaFormat2005 u2005;
        EXPECT_EQ(Bajtovi2005(s), Bajtovi(s));
    }
}

TEST(WizardArmBetZidSettingsTest, ReadingAndAssignmentLeaveTheWorkingStateAndStyleName)
{
    const CWizardArmBetZidSettings uzorak = Podesavanja();
    const std::string slika = SlikaPodesavanja(uzorak, [](const CFormatTekstaKote& f) { return Bajtovi(f); });
    EXPECT_EQ(slika, Bajtovi(uzorak));

    CWizardArmBetZidSettings procitan;
    procitan.m_nTekuciZid = 7;
    procitan.m_nTekuciNivo = 8;
    procitan.m_strStilKoteSheme = L"moj";
    CUcitanFiler f(slika);
    ASSERT_EQ(1, procitan.FromFiler(f));
    EXPECT_EQ(slika, Bajtovi(procitan));
    EXPECT_EQ(7, procitan.m_nTekuciZid);
    EXPECT_EQ(8, procitan.m_nTekuciNivo);
    EXPECT_EQ(CString(L"moj"), procitan.m_strStilKoteSheme);

    CWizardArmBetZidSettings dodeljen;
    dodeljen.m_nTekuciNivo = 5;
    dodeljen = uzorak;
    EXPECT_EQ(slika, Bajtovi(dodeljen)) << "every stored field copied";
    EXPECT_EQ(0, dodeljen.m_nTekuciZid);
    EXPECT_EQ(5, dodeljen.m_nTekuciNivo);
    EXPECT_TRUE(dodeljen.m_strStilKoteSheme.IsEmpty());
    dodeljen.m_strStilKoteSheme = L"isti";
    const CWizardArmBetZidSettings& isti = dodeljen;
    dodeljen = isti; // assigned to itself
    EXPECT_EQ(slika, Bajtovi(dodeljen));
    EXPECT_EQ(5, dodeljen.m_nTekuciNivo);
    EXPECT_EQ(CString(L"isti"), dodeljen.m_strStilKoteSheme);

    // Another version is told; a short record changes nothing.
    for (const std::string& los :
         {CZapis().I(2).Bajtovi() + slika.substr(4), slika.substr(0, slika.size() - 1)})
    {
        os::ClearMessageBoxLog();
        CWizardArmBetZidSettings s;
        CUcitanFiler f2(los);
        EXPECT_EQ(0, s.FromFiler(f2));
        EXPECT_EQ(Bajtovi(CWizardArmBetZidSettings()), Bajtovi(s));
        EXPECT_EQ(los.size() == slika.size() ? 1u : 0u, os::MessageBoxLog().size());
    }
}

TEST_F(WizardArmBetZidTest, TheInputRoundTripsItsStoredBytes)
{
    const CWizardArmBetZid uzorak = Uzorak();
    EXPECT_EQ(ewiArmBetZid, uzorak.GetWizardID());
    const std::string slika = SlikaWizarda(uzorak);
    EXPECT_EQ(slika, Bajtovi(uzorak));

    // With the 2005 switch only the templates differ, each written in its own 2005 layout.
    std::string slika2005 = slika;
    const std::string podesavanja = Bajtovi(uzorak.m_settings);
    slika2005.replace(slika.size() - podesavanja.size(), podesavanja.size(), Bajtovi2005(uzorak.m_settings));
    EXPECT_EQ(slika2005, Bajtovi2005(uzorak));
    {
        CPrebacivacFileraNaFormat2005 u2005;
        EXPECT_EQ(slika2005, Bajtovi(uzorak));
    }

    CWizardArmBetZid procitan;
    procitan.m_settings.m_nTekuciZid = 1;
    CUcitanFiler f(slika);
    ASSERT_EQ(1, procitan.FromFiler(f));
    EXPECT_EQ(slika, Bajtovi(procitan));
    EXPECT_TRUE(procitan == uzorak);
    EXPECT_EQ(1, procitan.m_settings.m_nTekuciZid);
    ASSERT_EQ(2, procitan.m_zidovi.GetSize());
    EXPECT_TRUE(procitan.m_zidovi[0].GetObjekat(4).m_bOblikC);
}

TEST_F(WizardArmBetZidTest, CopiesKeepTheWorkingStateAndEqualityIgnoresTheStyleName)
{
    const CWizardArmBetZid uzorak = Uzorak();
    ASSERT_EQ(4, uzorak.m_zidovi[0].m_Nivoi.m_aKote.GetSize());
    const CWizardArmBetZid kopija(uzorak);
    EXPECT_EQ(3, kopija.m_zidovi[0].m_aObjekti.GetSize());

    CBaseManager mgr;
    CId idDokumenta;
    ASSERT_TRUE(CDokument::exists(mgr, idDokumenta));
    CWizardArmBetZid dodeljen;
    dodeljen.m_idOplata = idDokumenta;
    dodeljen.m_bNovaOplata = 1;
    dodeljen.m_settings.m_strStilKoteSheme = L"moj";
    dodeljen = uzorak;
    EXPECT_EQ(idDokumenta, dodeljen.m_idOplata);
    EXPECT_EQ(1, dodeljen.m_bNovaOplata);
    EXPECT_EQ(CString(L"moj"), dodeljen.m_settings.m_strStilKoteSheme);
    EXPECT_EQ(Bajtovi(uzorak), Bajtovi(dodeljen));
    EXPECT_TRUE(dodeljen == uzorak) << "the style name is not stored";
    const CWizardArmBetZid& isti = dodeljen;
    dodeljen = isti; // assigned to itself
    EXPECT_EQ(Bajtovi(uzorak), Bajtovi(dodeljen));
    EXPECT_EQ(idDokumenta, dodeljen.m_idOplata);

    dodeljen.m_zidovi[1].m_aObjekti[0].m_dLsa = 0.35;
    EXPECT_FALSE(dodeljen == uzorak);
}

TEST_F(WizardArmBetZidTest, ADamagedInputLeavesTheInputAsItWas)
{
    const CWizardArmBetZid uzorak = Uzorak();
    const std::string slika = SlikaWizarda(uzorak);
    const size_t brojZidova = 4 + 8 + 8; // version, "skup"
    auto sa = [&](size_t na, const std::string& bajtovi)
    {
        std::string s = slika;
        s.replace(na, bajtovi.size(), bajtovi);
        return s;
    };
    // The first wall: version, "Z1", quantity, then its level array (version, count, values).
    const size_t nivoi = brojZidova + 4 + 4 + 8 + 4 + 4;
    const size_t brojEtaza = nivoi + 8 + 4 * 8;
    size_t krajZida = brojEtaza + 4;
    for (const CEtazniZid& e : uzorak.m_zidovi[0].m_aObjekti)
        krajZida += Bajtovi(e).size();
    const struct
    {
        const char* ime;
        std::string bajtovi;
        bool verzija;
    } slucajevi[] = {
        {"a million walls", sa(brojZidova, CZapis().I(1000000).Bajtovi()), false},
        {"a negative wall count", sa(brojZidova, CZapis().I(-1).Bajtovi()), false},
        {"version 2", sa(0, CZapis().I(2).Bajtovi()), true},
        {"a wall of version 2", sa(brojZidova + 4, CZapis().I(2).Bajtovi()), true},
        {"levels going down", sa(nivoi + 8 + 8, CZapis().D(-1.0).Bajtovi()), false},
        {"two records for four levels", sa(brojEtaza, CZapis().I(2).Bajtovi()), false},
        {"one level, no record",
         slika.substr(0, nivoi + 4) + CZapis().I(1).D(0).I(0).Bajtovi() + slika.substr(krajZida), false},
        {"cut short", slika.substr(0, slika.size() - 8), false},
    };
    ASSERT_EQ(CZapis().I(4).D(0).D(2.8).D(4.2).D(5.6).Bajtovi(), slika.substr(nivoi + 4, 4 + 4 * 8));
    ASSERT_EQ(CZapis().I(3).Bajtovi(), slika.substr(brojEtaza, 4));
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        os::ClearMessageBoxLog();
        CWizardArmBetZid w;
        w.NapuniPodrazumevano();
        const std::string pre = Bajtovi(w);
        CUcitanFiler f(s.bajtovi);
        EXPECT_EQ(0, w.FromFiler(f));
        EXPECT_EQ(pre, Bajtovi(w));
        ASSERT_EQ(s.verzija ? 1u : 0u, os::MessageBoxLog().size());
        if (s.verzija)
        {
            EXPECT_NE(std::wstring::npos,
                      os::MessageBoxLog()[0].text.find(L"Object version error! Version: 2"));
        }
    }
}

TEST_F(WizardArmBetZidTest, TheDefaultWallTakesTheDrawingsSteel)
{
    CWizardArmBetZid w;
    w.NapuniPodrazumevano();
    ASSERT_EQ(1, w.m_zidovi.GetSize());
    const CObjectsAndLevels<CEtazniZid>& zid = w.m_zidovi[0];
    EXPECT_EQ(CString(L"noname"), zid.m_strNaziv);
    EXPECT_EQ(1, zid.m_nKomada);
    ASSERT_EQ(2, zid.m_Nivoi.m_aKote.GetSize());
    EXPECT_EQ(0.0, zid.m_Nivoi.m_aKote[0]);
    EXPECT_EQ(1.0, zid.m_Nivoi.m_aKote[1]);
    ASSERT_EQ(1, zid.m_aObjekti.GetSize());
    const CEtazniZid& e = zid.m_aObjekti[0];
    EXPECT_EQ(CString(L"B500B"), e.m_strCelikH);
    EXPECT_EQ(CString(L"B500B"), e.m_strCelikV);
    EXPECT_EQ(CString(L"B500B"), e.m_strCelikS);
    EXPECT_EQ(CString(L"12"), e.m_strPrecnikH);
    EXPECT_EQ(CString(L"12"), e.m_strPrecnikV);
    EXPECT_EQ(CString(L"8"), e.m_strPrecnikS);
    EXPECT_EQ(CEtazniZid::ekSlobodan, e.m_nKrajH);
    EXPECT_EQ(CEtazniZid::ekSlobodan, e.m_nKrajV);
    w.NapuniPodrazumevano();
    EXPECT_EQ(2, w.m_zidovi.GetSize()) << "appends";
}

TEST_F(WizardArmBetZidTest, TheNamesAreCheckedAgainstTheDrawing)
{
    const struct
    {
        const char* ime;
        const wchar_t* stil;
    } slucajevi[] = {{"empty", L""}, {"unknown", L"nema"}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CWizardArmBetZid w = Uzorak();
        w.m_zidovi[0].m_aObjekti[1].m_strCelikV = L"nepoznat";
        w.m_zidovi[1].m_aObjekti[0].m_strPrecnikS = L"99";
        w.m_settings.m_strStilKoteSheme = s.stil;
        w.ProveriZaCrtez();
        EXPECT_EQ(CString(L"B500B"), w.m_zidovi[0].m_aObjekti[1].m_strCelikV);
        EXPECT_EQ(CString(L"12"), w.m_zidovi[1].m_aObjekti[0].m_strPrecnikS);
        EXPECT_EQ(CEntityStoreUtils::GetDefaultIdStilDimenz(), w.m_settings.m_strStilKoteSheme);
        EXPECT_FALSE(w.m_settings.m_strStilKoteSheme.IsEmpty());
    }
    // A style the drawing has stays.
    CWizardArmBetZid w = Uzorak();
    w.m_settings.m_strStilKoteSheme = CEntityStoreUtils::GetDefaultIdStilDimenz();
    w.ProveriZaCrtez();
    EXPECT_EQ(CEntityStoreUtils::GetDefaultIdStilDimenz(), w.m_settings.m_strStilKoteSheme);
}

// The formworks of walls: "Z1" of two pieces is wall 0, "Z2" of one piece wall 1.
TEST_F(WizardArmBetZidTest, AWallsFormworkMustHaveTheWallsQuantity)
{
    const std::vector<SOplataUCrtezu> oplate = {{L"A", 1, 0}, {L"Z1", 3, 1}, {L"Z2", 1, 3}};
    const struct
    {
        const char* ime;
        int zid;
        int nadjiZida;  // NadjiIliDodajOplatuZida
        int proveri;    // ProveriOplatuZida
        int nadji;      // NadjiIliDodajOplatu with the wall's name and quantity
        int tekucaZida; // index of the current formwork after NadjiIliDodajOplatuZida, -1 none
        int tekuca;     // the same after NadjiIliDodajOplatu
        int bNova;      // m_bNovaOplata after NadjiIliDodajOplatu
    } slucajevi[] = {
        {"another quantity", 0, 0, 0, 1, -1, 1, 0},
        {"the same quantity", 1, 1, 1, 1, 2, 2, 0},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CWizardArmBetZid w = Uzorak();
        w.m_zidovi[1].m_strNaziv = L"Z2";
        PostaviOplate(oplate);
        EXPECT_EQ(s.proveri, w.ProveriOplatuZida(s.zid));
        EXPECT_EQ(oplate, OplateCrteza());
        EXPECT_TRUE(TekucaOplata().IsNull());

        const std::vector<CId> ids = IdoviOplata();
        w.m_idOplata = ids[0];
        w.m_bNovaOplata = 7;
        EXPECT_EQ(s.nadjiZida, w.NadjiIliDodajOplatuZida(s.zid));
        EXPECT_EQ(oplate, OplateCrteza());
        EXPECT_EQ(s.tekucaZida < 0 ? CId() : ids[s.tekucaZida], TekucaOplata());
        EXPECT_EQ(s.tekucaZida < 0 ? ids[0] : ids[s.tekucaZida], w.m_idOplata);
        EXPECT_EQ(s.tekucaZida < 0 ? 7 : 0, w.m_bNovaOplata);

        const CObjectsAndLevels<CEtazniZid>& zid = w.m_zidovi[s.zid];
        EXPECT_EQ(s.nadji, w.NadjiIliDodajOplatu(zid.m_strNaziv, zid.m_nKomada));
        EXPECT_EQ(oplate, OplateCrteza()) << "a formwork of the name keeps its quantity";
        EXPECT_EQ(ids[s.tekuca], TekucaOplata());
        EXPECT_EQ(ids[s.tekuca], w.m_idOplata);
        EXPECT_EQ(s.bNova, w.m_bNovaOplata);
    }

    // A name of no formwork: the wall's formwork is made with the smallest free ordinal.
    PostaviOplate(oplate);
    CWizardArmBetZid w = Uzorak();
    w.m_zidovi[0].m_strNaziv = L"z1";
    EXPECT_EQ(1, w.ProveriOplatuZida(0));
    EXPECT_EQ(1, w.NadjiIliDodajOplatuZida(0));
    std::vector<SOplataUCrtezu> posle = oplate;
    posle.push_back({L"z1", 2, 2});
    EXPECT_EQ(posle, OplateCrteza());
    EXPECT_EQ(IdoviOplata()[3], TekucaOplata());
    EXPECT_EQ(IdoviOplata()[3], w.m_idOplata);
    EXPECT_EQ(1, w.m_bNovaOplata);
    EXPECT_EQ(1, w.NadjiIliDodajOplatu(L"Nivo (0.00)", 1));
    posle.push_back({L"Nivo (0.00)", 1, 4});
    EXPECT_EQ(posle, OplateCrteza());
    EXPECT_EQ(1, w.m_bNovaOplata);
}

TEST_F(ZidUCrtezuTest, KindFiveComesFromItsFactoryAndADrawingKeepsIt)
{
    std::unique_ptr<AWizardData> napravljen(CRegisterWizardFactory::Napravi(ewiArmBetZid));
    ASSERT_TRUE(napravljen);
    const AWizardData& d = *napravljen;
    EXPECT_EQ(typeid(CWizardArmBetZid), typeid(d));
    std::unique_ptr<AWizardData> izFabrike(NapraviWizardArmBetZid());
    EXPECT_TRUE(*izFabrike == *napravljen);

    // One wall of three storeys, formworks by levels.
    CWizardArmBetZid uzorak;
    uzorak.m_strNaziv = L"zid";
    uzorak.NapuniPodrazumevano();
    uzorak.m_zidovi[0].DodajNivo(3.0);
    uzorak.m_zidovi[0].DodajNivo(6.0);
    uzorak.m_zidovi[0].m_aObjekti[1].m_dDebljina = 0.3;
    uzorak.m_settings.m_nGrupisanjeOplata = CWizardArmBetZidSettings::egoPoNivoima;
    {
        CBaseManager mgr(&m_db);
        ASSERT_FALSE(CWizard::NadjiIliDodaj(mgr, uzorak).IsNull());
    }
    AcDbDatabase otvoren(false);
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(WidePath("prvi.dxf")));
    ASSERT_EQ(Acad::eOk, otvoren.dxfIn(WidePath("prvi.dxf")));
    ASSERT_EQ(Acad::eOk, otvoren.dxfOut(WidePath("drugi.dxf")));
    EXPECT_EQ(ReadFile(Path("prvi.dxf")), ReadFile(Path("drugi.dxf")));

    CBaseManager mgr(&otvoren);
    CDokument* dok = CDokument::getR(mgr);
    ASSERT_TRUE(dok);
    std::unique_ptr<AObjectIdArray> lista(dok->ObjectArrayR(1));
    mgr.closeobj(dok);
    ASSERT_TRUE(lista);
    ASSERT_EQ(1, lista->BrojElemenata());
    TOtvoreno<const CWizard> w(mgr, lista->DajId(0));
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->HasData());
    const AWizardData& podaci = w->GetData();
    ASSERT_EQ(typeid(CWizardArmBetZid), typeid(podaci));
    EXPECT_TRUE(podaci == uzorak);
    const auto& zid = dynamic_cast<const CWizardArmBetZid&>(podaci);
    EXPECT_EQ(3, zid.m_zidovi[0].m_aObjekti.GetSize());
    EXPECT_EQ(CWizardArmBetZidSettings::egoPoNivoima, zid.m_settings.m_nGrupisanjeOplata);
}

TEST_F(ZidUCrtezuTest, TheBuiltInSetIsOneDefaultWallAndTheSetsFileIsRbz)
{
    const CConfigSetArmBetZid ugradjeni(false);
    const CWizardArmBetZid& skup = ugradjeni.getR();
    CWizardArmBetZid ocekivan;
    ocekivan.NapuniPodrazumevano();
    EXPECT_EQ(Bajtovi(ocekivan), Bajtovi(skup));
    EXPECT_EQ(-1, ugradjeni.GetCurrentConfigIndex());

    const std::string fajl = Path("local/Stavrix7.$rbz");
    EXPECT_FALSE(std::filesystem::exists(fajl));
    {
        CConfigSetArmBetZid skupovi(true);
        EXPECT_EQ(Bajtovi(skup), Bajtovi(skupovi.getR()));
        skupovi.getW() = Uzorak();
        EXPECT_TRUE(skupovi.ArrayAdd(L"A"));
        skupovi.getW().m_zidovi[0].m_nKomada = 5;
        EXPECT_TRUE(skupovi.ArrayAdd(L"B"));
    }
    ASSERT_TRUE(std::filesystem::exists(fajl));
    const std::string sacuvan = ReadFile(fajl);
    {
        CConfigSetArmBetZid skupovi(true);
        ASSERT_EQ(2, skupovi.CountDataSets(nullptr));
        EXPECT_EQ(CString(L"A"), skupovi.GetConfigName(0));
        EXPECT_EQ(CString(L"B"), skupovi.GetConfigName(1));
        EXPECT_EQ(1, skupovi.GetCurrentConfigIndex());
        EXPECT_EQ(5, skupovi.getR().m_zidovi[0].m_nKomada);
        EXPECT_EQ(2, skupovi.getR().m_zidovi.GetSize());
    }
    EXPECT_EQ(sacuvan, ReadFile(fajl)) << "nothing changed, nothing written";

    // A damaged file is set aside; the sets start from the built-in one.
    std::filesystem::resize_file(fajl, sacuvan.size() - 10);
    const std::string ostecen = ReadFile(fajl);
    {
        os::ClearMessageBoxLog();
        CConfigSetArmBetZid skupovi(true);
        EXPECT_EQ(0, skupovi.CountDataSets(nullptr));
        EXPECT_EQ(Bajtovi(skup), Bajtovi(skupovi.getR()));
    }
    EXPECT_TRUE(std::filesystem::exists(fajl + ".damaged"));
    EXPECT_EQ(ostecen, ReadFile(fajl + ".damaged"));
}
} // namespace WizardArmBetZidTests
