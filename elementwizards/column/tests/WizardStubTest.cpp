// The column wizard's data: the display settings' bytes, read and assignment; the input's kind,
// its stored bytes and damaged forms, the built-in set and its file, a drawing that keeps the
// input, the names checked against the drawing, the formworks of columns, and the creation's
// entries.
#include "elementwizards/column/ShemaStuba.h"
#include "elementwizards/column/SkupoviStuba.h"
#include "elementwizards/column/StubMaterijalizator.h"
#include "elementwizards/column/WizardStub.h"
#include "elementwizards/framework/ZapisnikUlaza.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "elementwizards/framework/tests/OplateUCrtezu.h"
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

namespace WizardStubTests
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

CFormatTekstaKote Format(EJezikStilaKote jezik, const wchar_t* tekst)
{
    CFormatTekstaKote f;
    EXPECT_TRUE(f.Postavi(jezik, tekst));
    return f;
}

// The settings' bytes with the given numbers, the templates written by pisi.
template <class F> std::string SlikaPodesavanja(const CWizardStubSettings& s, F pisi)
{
    CZapis z;
    z.I(1).D(s.m_dVisinaZaglavlja).D(s.m_dVisinaTabele).D(s.m_dSirinaTabele).D(s.m_dVisinaKolone);
    z.D(s.m_dProcenatSkaliranjaSipki).D(s.m_dRastojanjeKote);
    std::string b = z.Bajtovi();
    for (const CFormatTekstaKote* f :
         {&s.m_fmtGlavna1, &s.m_fmtGlavna2, &s.m_fmtUzengije1, &s.m_fmtUzengije2, &s.m_fmtS1, &s.m_fmtS2})
        b += pisi(*f);
    return b + CZapis().I(s.m_nGrupisanjeOplata).I(s.m_bPrikazSheme).D(s.m_dA).D(s.m_dB).Bajtovi();
}

// Settings whose every field differs from the defaults.
CWizardStubSettings Podesavanja()
{
    CWizardStubSettings s;
    s.m_nTekuciStub = 3;
    s.m_nTekucaEtaza = 4;
    s.m_dProcenatSkaliranjaSipki = 80;
    s.m_dRastojanjeKote = 12;
    s.m_dVisinaZaglavlja = 0.03;
    s.m_dVisinaTabele = 0.05;
    s.m_dSirinaTabele = 0.2;
    s.m_dVisinaKolone = 0.3;
    s.m_dA = 0.1;
    s.m_dB = 0.05;
    s.m_strStilKoteSheme = L"shema";
    s.m_strStilKoteSpecifikatora = L"spec";
    s.m_fmtGlavna1 = Format(ejskSipka, L"%n");
    s.m_fmtGlavna2 = Format(ejskSipka, L"%f");
    s.m_fmtUzengije1 = Format(ejskSerija, L"%n/%e");
    s.m_fmtUzengije2 = Format(ejskSerija, L"%a");
    s.m_fmtS1 = Format(ejskSerija, L"S%n");
    s.m_fmtS2 = Format(ejskSerija, L"%c");
    s.m_nGrupisanjeOplata = CWizardStubSettings::egoPoNivoima;
    s.m_bPrikazSheme = 0;
    return s;
}

// Two column types: "S1" of three pieces over two storeys (the second an L section) and the
// default one; a name and settings of their own.
CWizardStub Uzorak()
{
    CWizardStub w;
    w.m_strNaziv = L"skup";
    CObjectsAndLevels<CEtazniStub> s1;
    s1.m_strNaziv = L"S1";
    s1.m_nKomada = 3;
    s1.m_aObjekti.Add(CEtazniStub());
    s1.DodajNivo(4.0);
    s1.m_aObjekti[1].PostaviTipPreseka(5, 0.6, 0.3);
    s1.m_aObjekti[1].m_strCelik = L"B500B";
    w.m_stubovi.Add(s1);
    w.DodajPodrazumevaniStub();
    w.m_podesavanja = Podesavanja();
    return w;
}

std::u16string U16(const CString& s)
{
    const std::wstring w = s.Str();
    return std::u16string(w.begin(), w.end());
}

// The input's bytes built from its parts' own writers.
std::string SlikaWizarda(const CWizardStub& w)
{
    std::string b = CZapis().I(1).S(U16(w.m_strNaziv)).I(w.m_stubovi.GetSize()).Bajtovi();
    for (const auto& s : w.m_stubovi)
    {
        b += CZapis().I(1).S(U16(s.m_strNaziv)).I(s.m_nKomada).Bajtovi() + Bajtovi(s.m_Nivoi);
        b += CZapis().I(s.m_aObjekti.GetSize()).Bajtovi();
        for (const CEtazniStub& e : s.m_aObjekti)
            b += Bajtovi(e);
    }
    return b + Bajtovi(w.m_podesavanja);
}

class WizardStubTest : public DokumentFixture
{
};

// A drawing with a document, its settings files in the local folder.
class StubUCrtezuTest : public CCrtezSaLokalnimFolderomTest
{
};
} // namespace

TEST(WizardStubSettingsTest, ANewRecordWritesTheDefaultsInTheStoredOrder)
{
    const CWizardStubSettings s;
    EXPECT_EQ(CString(L"%n%a%u%%c%f L=%L"), s.m_fmtGlavna1.DajTekst());
    EXPECT_EQ(ejskSipka, s.m_fmtGlavna1.DajJezik());
    EXPECT_EQ(ejskSipka, s.m_fmtGlavna2.DajJezik());
    EXPECT_EQ(0, s.m_fmtGlavna2.BrojStavki());
    for (const CFormatTekstaKote* f : {&s.m_fmtUzengije1, &s.m_fmtS1})
    {
        EXPECT_EQ(CString(L"%n%a%u%%c%f/%e"), f->DajTekst());
        EXPECT_EQ(ejskSerija, f->DajJezik());
    }
    EXPECT_EQ(ejskSerija, s.m_fmtS2.DajJezik());

    std::string ocekivan = CZapis().I(1).D(0.02).D(0.04).D(0.17).D(0.28).D(100).D(10).Bajtovi();
    for (const CFormatTekstaKote* f :
         {&s.m_fmtGlavna1, &s.m_fmtGlavna2, &s.m_fmtUzengije1, &s.m_fmtUzengije2, &s.m_fmtS1, &s.m_fmtS2})
        ocekivan += Bajtovi(*f);
    ocekivan += CZapis().I(0).I(1).D(0).D(0).Bajtovi();
    EXPECT_EQ(ocekivan, Bajtovi(s));
    EXPECT_EQ(SlikaPodesavanja(s, [](const CFormatTekstaKote& f) { return Bajtovi2005(f); }), Bajtovi2005(s));
    {
        CPrebacivacFileraNaFormat2005 u2005;
        EXPECT_EQ(Bajtovi2005(s), Bajtovi(s));
    }
}

TEST(WizardStubSettingsTest, ReadingAndAssignmentLeaveTheWorkingStateAndStyleNames)
{
    const CWizardStubSettings uzorak = Podesavanja();
    const std::string slika = SlikaPodesavanja(uzorak, [](const CFormatTekstaKote& f) { return Bajtovi(f); });
    EXPECT_EQ(slika, Bajtovi(uzorak));

    CWizardStubSettings procitan;
    procitan.m_nTekuciStub = 7;
    procitan.m_nTekucaEtaza = 8;
    procitan.m_strStilKoteSheme = L"moj";
    CUcitanFiler f(slika);
    ASSERT_EQ(1, procitan.FromFiler(f));
    EXPECT_EQ(slika, Bajtovi(procitan));
    EXPECT_EQ(7, procitan.m_nTekuciStub);
    EXPECT_EQ(8, procitan.m_nTekucaEtaza);
    EXPECT_EQ(CString(L"moj"), procitan.m_strStilKoteSheme);
    EXPECT_TRUE(procitan.m_strStilKoteSpecifikatora.IsEmpty());

    CWizardStubSettings dodeljen;
    dodeljen = uzorak;
    EXPECT_EQ(slika, Bajtovi(dodeljen)) << "every stored field copied";
    EXPECT_EQ(0, dodeljen.m_nTekuciStub);
    EXPECT_EQ(0, dodeljen.m_nTekucaEtaza);
    EXPECT_TRUE(dodeljen.m_strStilKoteSheme.IsEmpty());
    EXPECT_TRUE(dodeljen.m_strStilKoteSpecifikatora.IsEmpty());
    const CWizardStubSettings& isti = dodeljen;
    dodeljen = isti; // assigned to itself
    EXPECT_EQ(slika, Bajtovi(dodeljen));

    // Another version is told; a short record changes nothing.
    for (const std::string& los :
         {CZapis().I(2).Bajtovi() + slika.substr(4), slika.substr(0, slika.size() - 1)})
    {
        os::ClearMessageBoxLog();
        CWizardStubSettings s;
        CUcitanFiler f2(los);
        EXPECT_EQ(0, s.FromFiler(f2));
        EXPECT_EQ(Bajtovi(CWizardStubSettings()), Bajtovi(s));
    }
    EXPECT_TRUE(os::MessageBoxLog().empty());
}

TEST_F(WizardStubTest, TheInputRoundTripsItsStoredBytes)
{
    const CWizardStub uzorak = Uzorak();
    EXPECT_EQ(ewiStub, uzorak.GetWizardID());
    const std::string slika = SlikaWizarda(uzorak);
    EXPECT_EQ(slika, Bajtovi(uzorak));
    EXPECT_EQ(slika, Bajtovi2005(uzorak));
    CWizardStub procitan;
    procitan.m_podesavanja.m_nTekuciStub = 1;
    CUcitanFiler f(slika);
    ASSERT_EQ(1, procitan.FromFiler(f));
    EXPECT_EQ(slika, Bajtovi(procitan));
    EXPECT_TRUE(procitan == uzorak);
    EXPECT_EQ(1, procitan.m_podesavanja.m_nTekuciStub);
    ASSERT_EQ(2, procitan.m_stubovi.GetSize());
    const CStubPP& p = *procitan.m_stubovi[0].GetObjekat(3).m_pPresek;
    EXPECT_EQ(typeid(CStubPPTip6), typeid(p));

    // The formwork being made is neither stored nor copied.
    CBaseManager mgr;
    CId idDokumenta;
    ASSERT_TRUE(CDokument::exists(mgr, idDokumenta));
    CWizardStub kopija;
    kopija.m_idOplata = idDokumenta;
    kopija = uzorak;
    EXPECT_EQ(idDokumenta, kopija.m_idOplata);
    EXPECT_EQ(slika, Bajtovi(kopija));
}

TEST_F(WizardStubTest, ADamagedInputLeavesTheInputAsItWas)
{
    const CWizardStub uzorak = Uzorak();
    const std::string slika = SlikaWizarda(uzorak);
    const size_t brojStubova = 4 + 8 + 8; // version, "skup"
    std::string mnogo = slika;
    mnogo.replace(brojStubova, 4, CZapis().I(1000000).Bajtovi());
    std::string negativno = slika;
    negativno.replace(brojStubova, 4, CZapis().I(-1).Bajtovi());
    std::string verzija = slika;
    verzija.replace(0, 4, CZapis().I(2).Bajtovi());
    for (const std::string& los : {mnogo, negativno, verzija, slika.substr(0, slika.size() - 8)})
    {
        CWizardStub w;
        w.DodajPodrazumevaniStub();
        const std::string pre = Bajtovi(w);
        CUcitanFiler f(los);
        EXPECT_EQ(0, w.FromFiler(f));
        EXPECT_EQ(pre, Bajtovi(w));
    }
}

TEST_F(StubUCrtezuTest, KindSevenComesFromItsFactoryAndADrawingKeepsIt)
{
    std::unique_ptr<AWizardData> napravljen(CRegisterWizardFactory::Napravi(ewiStub));
    ASSERT_TRUE(napravljen);
    const AWizardData& d = *napravljen;
    EXPECT_EQ(typeid(CWizardStub), typeid(d));
    std::unique_ptr<AWizardData> izFabrike(NapraviWizardStub());
    EXPECT_TRUE(*izFabrike == *napravljen);

    const CWizardStub uzorak = Uzorak();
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
    ASSERT_EQ(typeid(CWizardStub), typeid(podaci));
    EXPECT_TRUE(podaci == uzorak);
}

TEST_F(WizardStubTest, TheNamesAreCheckedAgainstTheDrawing)
{
    CWizardStub w = Uzorak();
    w.m_stubovi[0].m_aObjekti[1].m_strCelik = L"nepoznat";
    w.m_stubovi[1].m_aObjekti[0].m_strOblArmUzengije = L"99";
    w.m_podesavanja.m_strStilKoteSheme = L"nema";
    w.m_podesavanja.m_strStilKoteSpecifikatora = L"";
    w.ProveriPodatke();
    EXPECT_EQ(CString(L"B500B"), w.m_stubovi[0].m_aObjekti[1].m_strCelik);
    EXPECT_EQ(CString(L"12"), w.m_stubovi[1].m_aObjekti[0].m_strOblArmUzengije);
    EXPECT_EQ(CEntityStoreUtils::GetDefaultIdStilDimenz(), w.m_podesavanja.m_strStilKoteSheme);
    EXPECT_EQ(CEntityStoreUtils::GetDefaultIdStilDimenz(), w.m_podesavanja.m_strStilKoteSpecifikatora);
}

// A formwork of the name is taken whatever its quantity; only the check refuses another quantity,
// and only the first formwork of the name in the document's order counts.
TEST_F(WizardStubTest, AColumnsFormworkIsFoundOrMadeAndItsNameChecked)
{
    const std::vector<SOplataUCrtezu> oplate = {{L"A", 1, 0}, {L"S1", 3, 1}, {L"S1", 2, 3}};
    const struct
    {
        const wchar_t* naziv;
        int kolicina;
        int proveri;
        int tekuca; // index after NadjiIliNapraviOplatu; 3: the new one
        int bNova;
    } slucajevi[] = {
        {L"S2", 2, 1, 3, 1},
        {L"S1", 3, 1, 1, 0},
        {L"S1", 2, 0, 1, 0},
        {L"s1", 3, 1, 3, 1},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(s.naziv)) + " x" + std::to_string(s.kolicina));
        PostaviOplate(oplate);
        EXPECT_EQ(s.proveri, ProveriOplateINivoe(s.naziv, s.kolicina));
        EXPECT_EQ(oplate, OplateCrteza());
        EXPECT_TRUE(TekucaOplata().IsNull());

        CWizardStub w = Uzorak();
        EXPECT_EQ(1, w.NadjiIliNapraviOplatu(s.naziv, s.kolicina));
        std::vector<SOplataUCrtezu> posle = oplate;
        if (s.bNova) posle.push_back({s.naziv, s.kolicina, 2});
        EXPECT_EQ(posle, OplateCrteza());
        const CId tekuca = IdoviOplata()[s.tekuca];
        EXPECT_EQ(tekuca, TekucaOplata());
        EXPECT_EQ(tekuca, w.m_idOplata);
        EXPECT_EQ(s.bNova, w.m_bNovaOplata);
    }
}

TEST_F(StubUCrtezuTest, TheBuiltInSetIsOneDefaultColumnTypeAndTheSetsFileIsRns)
{
    // A set list starts from the built-in set.
    const CConfigSetStub ugradjeni(false);
    const CWizardStub& skup = ugradjeni.getR();
    ASSERT_EQ(1, skup.m_stubovi.GetSize());
    const CObjectsAndLevels<CEtazniStub>& stub = skup.m_stubovi[0];
    EXPECT_EQ(CString(L"noname"), stub.m_strNaziv);
    EXPECT_EQ(1, stub.m_nKomada);
    ASSERT_EQ(2, stub.m_Nivoi.m_aKote.GetSize());
    EXPECT_EQ(0.0, stub.m_Nivoi.m_aKote[0]);
    EXPECT_EQ(1.0, stub.m_Nivoi.m_aKote[1]);
    ASSERT_EQ(1, stub.m_aObjekti.GetSize());
    EXPECT_EQ(CString(L"B500B"), stub.m_aObjekti[0].m_strCelik);
    EXPECT_EQ(CString(L"12"), stub.m_aObjekti[0].m_strOblArm);
    EXPECT_EQ(CString(L"8"), stub.m_aObjekti[0].m_strOblArmUzengije);

    EXPECT_FALSE(std::filesystem::exists(Path("local/Stavrix7.$rns")));
    {
        CConfigSetStub skupovi(true);
        EXPECT_EQ(Bajtovi(skup), Bajtovi(skupovi.getR()));
        EXPECT_TRUE(skupovi.ArrayAdd(L"A"));
    }
    EXPECT_TRUE(std::filesystem::exists(Path("local/Stavrix7.$rns")));
    CConfigSetStub skupovi(true);
    EXPECT_EQ(CString(L"A"), skupovi.GetConfigName(0));
    EXPECT_EQ(1, skupovi.getR().m_stubovi.GetSize());
}

TEST_F(StubUCrtezuTest, TheCreationWorksOnTheSetsCurrentData)
{
    CConfigSetStub skupovi(false);
    CZapisnikUlaza::Uzmi();
    CStubMaterijalizator kontekst(&skupovi);
    EXPECT_EQ(&skupovi.getW(), kontekst.m_pWizard);
    EXPECT_EQ(1, ProveriOplateStubova(kontekst));
    CShemaStuba shema(&skupovi);
    EXPECT_EQ(&skupovi.getW(), shema.m_pWizard);
    EXPECT_TRUE(CZapisnikUlaza::Uzmi().empty());
}
} // namespace WizardStubTests
