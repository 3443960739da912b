#include "ProksiZapis.h"
#include "testkit/TestKlase.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentZaPodesavanja.h"
#include "entitystore/Oplata.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "testkit/TempFolderTest.h"
#include "host/Arx.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace DokumentTests
{
namespace
{
std::vector<CId> Oplate(CBaseManager& mgr)
{
    CDokument* d = CDokument::getR(mgr);
    std::unique_ptr<AObjectIdArray> lista(d->ObjectArrayR(0));
    std::vector<CId> ids;
    for (int i = 0; i < lista->BrojElemenata(); ++i)
        ids.push_back(lista->DajId(i));
    mgr.closeobj(d);
    return ids;
}

// The ordinal and name of each formwork in list order, and the ordinal of the current one.
std::wstring Stanje(CBaseManager& mgr)
{
    std::wstring s;
    CDokument* d = CDokument::getR(mgr);
    CId tekuca = d->GetTekucaOplata();
    mgr.closeobj(d);
    for (const CId& id : Oplate(mgr))
    {
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(id));
        s += (id == tekuca ? L"*" : L"") + std::wstring(o->GetNazivSaRbr()) + L";";
        mgr.closeobj(o);
    }
    return s;
}

CId DodajOplatu(CBaseManager& mgr, const wchar_t* naziv)
{
    CDokument* d = CDokument::getW(mgr);
    auto* o = new COplata;
    o->SetNaziv(naziv);
    CId id = d->DodajOplatu(mgr, o);
    mgr.closeobj(d);
    return id;
}

TEST(DokumentTest, ADrawingWithoutADocumentGetsOneWithACurrentFormwork)
{
    AcDbDatabase db;
    CBaseManager mgr(&db);
    CId id;
    EXPECT_FALSE(CDokument::exists(mgr, id));
    EXPECT_EQ(nullptr, CDokument::getR(mgr));
    ASSERT_TRUE(CDokument::InitDocument(&db));
    ASSERT_TRUE(CDokument::exists(mgr, id));
    CDokument* d = CDokument::getR(mgr);
    ASSERT_TRUE(d);
    EXPECT_EQ(50, d->GetRazmera());
    EXPECT_EQ(0.01, d->GetKolikoJeMetaraACADUnit());
    EXPECT_EQ(1, d->GetJedinicaDuzineZaAcu());
    EXPECT_EQ(0, d->DajSavijanjeMrezUPreseku());
    EXPECT_EQ(L"Ugradjeni propis", d->GetPropis().GetNaziv());
    mgr.closeobj(d);
    d = CDokument::getW(mgr);
    d->SetVidljiv(0);
    EXPECT_FALSE(db.productVisible());
    d->SetVidljiv(1);
    EXPECT_TRUE(db.productVisible());
    // One writer at a time: the second open is refused while the first is open.
    CBaseManager drugi(&db);
    EXPECT_EQ(nullptr, CDokument::getW(drugi));
    mgr.closeobj(d);
    EXPECT_EQ(L"*1 - Oplata;", Stanje(mgr));
    auto* o = dynamic_cast<COplata*>(mgr.getobjR(Oplate(mgr)[0]));
    EXPECT_EQ(1, o->GetKolicina());
    EXPECT_EQ(id, o->GetParent());
    mgr.closeobj(o);
    ASSERT_TRUE(CDokument::InitDocument(&db));
    EXPECT_EQ(L"*1 - Oplata;", Stanje(mgr));
}

// The product's key of the named objects holding another kind of object: no document, none
// made, and that object is not left open.
TEST(DokumentTest, AProductKeyHoldingNoDictionaryIsRefusedAndLeftClosed)
{
    AcDbDatabase db;
    AcDbDictionary* nod = nullptr;
    ASSERT_EQ(Acad::eOk, db.getNamedObjectsDictionary(nod, AcDb::kForWrite));
    auto* tudji = new COplata;
    AcDbObjectId tudjiId;
    ASSERT_EQ(Acad::eOk, nod->setAt(L"S4DICT", tudji, tudjiId));
    tudji->close();
    nod->close();

    CBaseManager mgr(&db);
    CId id;
    EXPECT_FALSE(CDokument::exists(mgr, id));
    EXPECT_FALSE(tudjiId.object()->isReadEnabled());
    EXPECT_FALSE(CDokument::InitDocument(&db));
    EXPECT_FALSE(tudjiId.object()->isReadEnabled());
    EXPECT_EQ(nullptr, CDokument::getR(mgr));
}

TEST(DokumentTest, StyleListsAreCopiesOfTheApplicationsOfDocumentOrigin)
{
    AcDbDatabase db;
    ASSERT_TRUE(CDokument::InitDocument(&db));
    CBaseManager mgr(&db);
    CDokument* d = CDokument::getW(mgr);
    CDokumentStilKote& stilovi = d->GetStilKoteW();
    for (int klasa = 0; klasa < 9; ++klasa)
    {
        const AConfigList* aplikacija = GlobalConfigListStilKote((EKlasaStilaKotiranja)klasa);
        const AConfigList* lista = stilovi.ConfigListR(klasa);
        ASSERT_TRUE(lista && aplikacija);
        EXPECT_EQ(klasa, lista->Class());
        ASSERT_EQ(aplikacija->Count(), lista->Count());
        ASSERT_GT(lista->Count(), 0);
        for (int i = 0; i < lista->Count(); ++i)
        {
            EXPECT_EQ(aplikacija->Name(i), lista->Name(i));
            EXPECT_EQ(coDocument, lista->Origin(i));
        }
    }
    for (int klasa : {-1, 9})
    {
        EXPECT_EQ(nullptr, stilovi.ConfigListR(klasa));
        EXPECT_EQ(nullptr, stilovi.ConfigListW(klasa));
        EXPECT_EQ(L"", stilovi.DajDefaultNazivStila(klasa, 0));
    }
    // The remembered name when the list has it, else the list's first.
    AConfigList* mreze = stilovi.ConfigListW(Mreza);
    ASSERT_TRUE(mreze->Add(-1));
    ASSERT_TRUE(mreze->SetName(mreze->Count() - 1, L"Drugi"));
    CDefaultStilKoteEntiteta& zapamceni = CDefaultStilKoteEntiteta::Objekat();
    const CString bio = zapamceni.Daj(Mreza, 0);
    zapamceni.Postavi(Mreza, L"Drugi", 0);
    EXPECT_EQ(L"Drugi", stilovi.DajDefaultNazivStila(Mreza, 0));
    zapamceni.Postavi(Mreza, L"Nema ga", 0);
    EXPECT_EQ(mreze->Name(0), stilovi.DajDefaultNazivStila(Mreza, 0));
    zapamceni.Postavi(Mreza, bio, 0);
    mgr.closeobj(d);
}

TEST(DokumentTest, RemovingAFormworkRenumbersTheRestAndMovesTheCurrentOne)
{
    AcDbDatabase db;
    ASSERT_TRUE(CDokument::InitDocument(&db));
    CBaseManager mgr(&db);
    DodajOplatu(mgr, L"B");
    CId c = DodajOplatu(mgr, L"C");
    EXPECT_EQ(L"*1 - Oplata;2 - B;3 - C;", Stanje(mgr));
    const CId prva = Oplate(mgr)[0];
    CDokument* d = CDokument::getW(mgr);
    d->SetTekucaOplata(c);
    EXPECT_TRUE(d->UkloniOplatu(mgr, prva));
    EXPECT_FALSE(d->UkloniOplatu(mgr, prva));
    mgr.closeobj(d);
    EXPECT_EQ(L"1 - B;*2 - C;", Stanje(mgr));
    d = CDokument::getW(mgr);
    EXPECT_TRUE(d->UkloniOplatu(mgr, c));
    mgr.closeobj(d);
    EXPECT_EQ(L"*1 - B;", Stanje(mgr));
    EXPECT_EQ(nullptr, mgr.getobjR(c));
}

TEST(DokumentTest, OrdinalsOutOfOrderAreRenumberedWhenTheDrawingOpens)
{
    AcDbDatabase db;
    ASSERT_TRUE(CDokument::InitDocument(&db));
    CBaseManager mgr(&db);
    DodajOplatu(mgr, L"B");
    DodajOplatu(mgr, L"C");
    for (const CId& id : Oplate(mgr))
    {
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(id));
        o->SetRedniBroj(o->GetRedniBroj() == 1 ? 7 : 2 - o->GetRedniBroj());
        mgr.closeobj(o);
    }
    EXPECT_EQ(L"*3 - Oplata;8 - B;1 - C;", Stanje(mgr));
    host::ClearCommandLineOutput();
    ASSERT_TRUE(CDokument::InitDocument(&db));
    EXPECT_EQ(L"*1 - Oplata;2 - B;3 - C;", Stanje(mgr));
    EXPECT_EQ(L"\nRedni brojevi oplata su sredjeni (3).\n", host::CommandLineOutput());
}

TEST(DokumentTest, ScaleAndUnitRefuseValuesNotAboveZero)
{
    CDokument d;
    for (double v : {0.0, -1.0, std::nan("")})
    {
        EXPECT_FALSE(d.SetRazmera(v));
        EXPECT_FALSE(d.SetKolikoJeMetaraACADUnit(v));
    }
    EXPECT_EQ(50, d.GetRazmera());
    EXPECT_EQ(0.01, d.GetKolikoJeMetaraACADUnit());
    EXPECT_TRUE(d.SetRazmera(1e-9));
    EXPECT_TRUE(d.SetKolikoJeMetaraACADUnit(1e-9));
    EXPECT_EQ(1e-9, d.GetRazmera());
}

// The four fonts by index; an index outside them reads the plain font and changes nothing.
TEST(DokumentTest, FontsByIndexAtTheEndsOfTheTable)
{
    CDokument d;
    for (int i = -1; i <= CDokument::kBrojFontova; ++i)
    {
        epgFont font;
        font.m_strImeFonta.Format(L"F%d", i);
        d.SetFont(i, font);
    }
    for (int i = -1; i <= CDokument::kBrojFontova; ++i)
    {
        CString ocekivano;
        if (i >= 0 && i < CDokument::kBrojFontova)
            ocekivano.Format(L"F%d", i);
        else
            ocekivano = epgFont().m_strImeFonta;
        EXPECT_EQ(ocekivano, d.GetFont(i).m_strImeFonta) << i;
    }
}

// A group name is found on any formwork of the drawing, the first and the last included, and only
// as written.
TEST(DokumentTest, AGroupNameIsFoundOnAnyFormwork)
{
    AcDbDatabase db;
    ASSERT_TRUE(CDokument::InitDocument(&db));
    CBaseManager mgr(&db);
    DodajOplatu(mgr, L"B");
    DodajOplatu(mgr, L"C");
    const wchar_t* const grupe[] = {L"prva", L"", L"zadnja"};
    int i = 0;
    for (const CId& id : Oplate(mgr))
    {
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(id));
        ASSERT_NE(nullptr, o);
        o->SetImeGrupe(grupe[i++]);
        mgr.closeobj(o);
    }
    ASSERT_EQ(3, i);
    const CDokument* d = CDokument::getR(mgr);
    for (const auto& [ime, ima] :
         {std::pair{L"prva", true}, {L"zadnja", true}, {L"Prva", false}, {L"druga", false}})
        EXPECT_EQ(ima, d->PostojiGrupaOplataSaOvimImenom(mgr, ime)) << ime;
    mgr.closeobj(d);
}

TEST(DokumentTest, FreePositionNumbers)
{
    const struct
    {
        std::vector<int> korisceni;
        int najvise, prvi;
    } slucajevi[] = {{{1, 2, 5}, 9999, 3}, {{}, 9999, 1},       {{2, 0, -4, 10000}, 9999, 1},
                     {{1, 2, 3}, 3, -1},   {{1, 1, 3}, 500, 2}, {{1, 2}, 3, 3},
                     {{2, 3}, 3, 1},       {{1, 2, 4}, 3, 3},   {{1}, 1, -1},
                     {{}, 1, 1},           {{2}, 1, 1},         {{}, 0, -1}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.prvi, COplata::PrviSlobodan(s.korisceni, s.najvise));
    std::vector<int> svi;
    for (int i = 1; i <= COplata::m_cnMaxPozPoOplati; ++i)
        svi.push_back(i);
    EXPECT_EQ(-1, COplata::PrviSlobodan(svi, COplata::m_cnMaxPozPoOplati));
    svi.pop_back();
    EXPECT_EQ(COplata::m_cnMaxPozPoOplati, COplata::PrviSlobodan(svi, COplata::m_cnMaxPozPoOplati));
    const struct
    {
        std::vector<int> korisceni;
        int najvise, n;
        std::vector<int> slobodni; // empty: refused
    } prvihN[] = {
        {{1, 2, 5}, 9999, 3, {3, 4, 6}},
        {{1, 2, 5}, 6, 3, {3, 4, 6}},
        {{1, 2, 5}, 6, 4, {}},
        {{1, 2, 5}, 5, 2, {3, 4}},
        {{}, 3, 3, {1, 2, 3}},
        {{}, 3, 4, {}},
        {{3}, 3, 2, {1, 2}},
        {{2}, 3, 1, {1}},
    };
    for (const auto& c : prvihN)
    {
        std::vector<int> out{7};
        EXPECT_EQ(!c.slobodni.empty(), COplata::PrvihNSlobodnih(c.korisceni, c.najvise, c.n, out));
        EXPECT_EQ(c.slobodni, out);
    }
}

TEST(DokumentTest, StockLengthsByExactNames)
{
    CPodaciSipkiPlanaSecenja plan;
    EXPECT_EQ(12.0, plan.m_dGranicaZaPrevoz);
    EXPECT_EQ(0, plan.m_nPlanSecenjaSipki);
    EXPECT_TRUE(plan.PostaviDuzinu(L"B500B", L"12", 14));
    EXPECT_TRUE(plan.PostaviDuzinu(L"B500B", L"14", 6));
    EXPECT_TRUE(plan.PostaviDuzinu(L"B500B", L"12", 12));
    EXPECT_FALSE(plan.PostaviDuzinu(L"B500B", L"16", 0));
    const struct
    {
        const wchar_t *celik, *oblArm;
        int ima;
        double duzina;
    } slucajevi[] = {{L"B500B", L"12", 1, 12},
                     {L"B500B", L"14", 1, 6},
                     {L"B500B", L"16", 0, -1},
                     {L"b500b", L"12", 0, -1},
                     {L"RA400/500", L"12", 0, -1}};
    for (const auto& s : slucajevi)
    {
        double duzina = -1;
        EXPECT_EQ(s.ima, plan.NagjiDuzinu(s.celik, s.oblArm, duzina)) << s.celik << L" " << s.oblArm;
        EXPECT_EQ(s.duzina, duzina);
    }
}

TEST(DokumentTest, FormworkNameAndQuantity)
{
    COplata o;
    o.SetNaziv(L"Zid");
    o.SetRedniBroj(4);
    EXPECT_EQ(L"5 - Zid", o.GetNazivSaRbr());
    // 0: not built yet; below 0 is taken as 0.
    const int kSlucajevi[][2] = {{3, 3}, {1, 1}, {0, 0}, {-1, 0}};
    for (const auto& [zadata, kolicina] : kSlucajevi)
    {
        o.SetKolicina(zadata);
        EXPECT_EQ(kolicina, o.GetKolicina()) << zadata;
    }
}
} // namespace

namespace
{
// A document with a value in every field and two formworks with every field set.
void Popuni(AcDbDatabase& db)
{
    ASSERT_TRUE(CDokument::InitDocument(&db));
    CBaseManager mgr(&db);
    CId druga = DodajOplatu(mgr, L"Ploca \"P1\"");
    CDokument* d = CDokument::getW(mgr);
    d->SetRazmera(75);
    d->SetKolikoJeMetaraACADUnit(0.001);
    d->SetJedinicaDuzineZaAcu(2);
    d->SetTekucaOplata(druga);
    d->SetImeTekGrupe(L"G1");
    d->PostaviSavijanjeMrezUPreseku(1);
    CPropis propis = d->GetPropis();
    propis.m_betonArr.Add(CBeton(L"C50/60", 50));
    d->SetPropis(propis);
    epgFont font;
    font.m_strImeFonta = L"Courier";
    font.m_bKurziv = 1;
    d->SetFont(2, font);
    ASSERT_TRUE(d->GetStilKoteW().ConfigListW(0)->SetName(0, L"Moj stil"));
    CPodaciSipkiPlanaSecenja plan;
    plan.m_nPlanoviPoOplatama = 1;
    plan.PostaviDuzinu(L"B500B", L"12", 14);
    d->PostaviPodatkePlanaSecenja(plan);
    mgr.closeobj(d);
    int i = 0;
    for (const CId& id : Oplate(mgr))
    {
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(id));
        o->SetKolicina(3 + i);
        o->SetImeGrupe(L"G1");
        o->PostaviOpis(i ? L"opis 2" : L"opis 1");
        o->SetMarka(i ? L"M2" : L"M1");
        o->SetZapremina(1.25 + i);
        mgr.closeobj(o);
        ++i;
    }
}

class DokumentZapisTest : public CTempFolderTest
{
protected:
    // The drawing saved, opened again into `db` and saved once more; the two texts.
    void SacuvajIOtvori(AcDbDatabase& izvor, AcDbDatabase& db, std::string& prvi, std::string& drugi)
    {
        ASSERT_EQ(Acad::eOk, izvor.dxfOut(WidePath("a.dxf")));
        ASSERT_EQ(Acad::eOk, db.dxfIn(WidePath("a.dxf")));
        ASSERT_EQ(Acad::eOk, db.dxfOut(WidePath("b.dxf")));
        prvi = ReadFile(Path("a.dxf"));
        drugi = ReadFile(Path("b.dxf"));
    }
};

TEST_F(DokumentZapisTest, SavingAndOpeningKeepsEveryField)
{
    AcDbDatabase izvor;
    Popuni(izvor);
    AcDbDatabase db(false);
    std::string prvi, drugi;
    SacuvajIOtvori(izvor, db, prvi, drugi);
    EXPECT_EQ(prvi, drugi);
    CBaseManager mgr(&db);
    ASSERT_TRUE(CDokument::InitDocument(&db));
    EXPECT_EQ(L"1 - Oplata;*2 - Ploca \"P1\";", Stanje(mgr));
    CDokument* d = CDokument::getR(mgr);
    ASSERT_TRUE(d);
    EXPECT_EQ(75, d->GetRazmera());
    EXPECT_EQ(0.001, d->GetKolikoJeMetaraACADUnit());
    EXPECT_EQ(2, d->GetJedinicaDuzineZaAcu());
    EXPECT_EQ(L"G1", d->GetImeTekGrupe());
    EXPECT_EQ(1, d->DajSavijanjeMrezUPreseku());
    EXPECT_EQ(50, d->GetPropis().GetBeton(L"C50/60")->GetFck());
    EXPECT_EQ(CPropis::Ugradjeni().GetOblArm(L"GA240/360", L"32"),
              d->GetPropis().GetOblArm(L"GA240/360", L"32"));
    EXPECT_EQ(L"Courier", d->GetFont(2).m_strImeFonta);
    EXPECT_EQ(1, d->GetFont(2).m_bKurziv);
    EXPECT_EQ(L"Arial", d->GetFont(3).m_strImeFonta);
    EXPECT_EQ(L"Moj stil", d->GetStilKoteR().ConfigListR(0)->Name(0));
    for (int klasa = 0; klasa < CDokumentStilKote::kBrojKlasa; ++klasa)
        EXPECT_EQ(coDocument, d->GetStilKoteR().ConfigListR(klasa)->Origin(0));
    double duzina = 0;
    EXPECT_EQ(1, d->DajPodatkePlanaSecenja().m_nPlanoviPoOplatama);
    EXPECT_TRUE(d->DajPodatkePlanaSecenja().NagjiDuzinu(L"B500B", L"12", duzina));
    EXPECT_EQ(14, duzina);
    mgr.closeobj(d);
    int i = 0;
    for (const CId& id : Oplate(mgr))
    {
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(id));
        EXPECT_EQ(3 + i, o->GetKolicina());
        EXPECT_EQ(L"G1", o->GetImeGrupe());
        EXPECT_EQ(i ? L"opis 2" : L"opis 1", o->GetOpis());
        EXPECT_EQ(i ? L"M2" : L"M1", o->GetMarka());
        EXPECT_EQ(1.25 + i, o->GetZapremina());
        mgr.closeobj(o);
        ++i;
    }
}

// A formwork of quantity 0 (not built yet) is saved and read as it is.
TEST_F(DokumentZapisTest, AQuantityOf0IsKept)
{
    AcDbDatabase izvor;
    Popuni(izvor);
    {
        CBaseManager mgr(&izvor);
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(Oplate(mgr)[1]));
        ASSERT_TRUE(o);
        o->SetKolicina(0);
        mgr.closeobj(o);
    }
    AcDbDatabase db(false);
    std::string prvi, drugi;
    SacuvajIOtvori(izvor, db, prvi, drugi);
    EXPECT_EQ(prvi, drugi);
    CBaseManager mgr(&db);
    auto* o = dynamic_cast<COplata*>(mgr.getobjR(Oplate(mgr)[1]));
    ASSERT_TRUE(o);
    EXPECT_EQ(0, o->GetKolicina());
    mgr.closeobj(o);
}

// A record holding a value no drawing holds stays a proxy and is saved back unchanged.
TEST_F(DokumentZapisTest, ARecordWithImpossibleValuesStaysAProxy)
{
    AcDbDatabase izvor;
    Popuni(izvor);
    ZapisiOstajuProksi(
        m_dir, Tekst(izvor),
        {
            {"scale 0", "CDokument\n 70\n4\n 40\n75\n", "CDokument\n 70\n4\n 40\n0\n"},
            {"metres per unit below 0", "\n75\n 40\n0.001\n", "\n75\n 40\n-0.001\n"},
            {"ordinal below 0", "COplata\n 70\n3\n  1\nOplata\n 90\n0\n",
             "COplata\n 70\n3\n  1\nOplata\n 90\n-1\n"},
            {"quantity below 0", "\nOplata\n 90\n0\n 90\n3\n", "\nOplata\n 90\n0\n 90\n-1\n"},
            {"diameter 0", "  1\n6\n 40\n0.006\n", "  1\n6\n 40\n0\n"},
            {"count of items beyond the record", "  1\n8\n 90\n12\n", "  1\n8\n 90\n1200000\n"},
            {"specifiers without the table's rows 2", " 90\n0\n 40\n0\n 90\n0\n100\nCReportSettings\n",
             " 90\n2\n 40\n0\n 90\n0\n100\nCReportSettings\n"},
            {"specifier width below 0", " 90\n0\n 40\n0\n 90\n0\n100\nCReportSettings\n",
             " 90\n0\n 40\n-1\n 90\n0\n100\nCReportSettings\n"},
            {"report settings initialised 2", " 40\n0\n 90\n0\n100\nCReportSettings\n",
             " 40\n0\n 90\n2\n100\nCReportSettings\n"},
        });
}

TEST(DokumentZaPodesavanjaTest, AnswersTheWorkingDrawingsDocument)
{
    AcDbHostApplicationServices* servisi = acdbHostApplicationServices();
    AcDbDatabase* bio = servisi->workingDatabase();
    AcDbDatabase db;
    servisi->setWorkingDatabase(&db);
    std::unique_ptr<ASettingsDocumentInterface> pogled(ASettingsDocumentInterface::Factory());
    ASSERT_TRUE(pogled);
    EXPECT_EQ(0.01, pogled->GetKolikoJeMetaraACADUnit());
    EXPECT_EQ(1.0, pogled->GetRazmera());
    epgFont font;
    font.m_strImeFonta = L"Courier";
    pogled->SetFont(1, font);
    EXPECT_EQ(L"Arial", pogled->GetFont(1).m_strImeFonta);
    ASSERT_TRUE(CDokument::InitDocument(&db));
    {
        CBaseManager mgr(&db);
        CDokument* d = CDokument::getW(mgr);
        d->SetKolikoJeMetaraACADUnit(0.001);
        mgr.closeobj(d);
    }
    EXPECT_EQ(0.001, pogled->GetKolikoJeMetaraACADUnit());
    EXPECT_EQ(50, pogled->GetRazmera());
    pogled->SetFont(1, font);
    EXPECT_EQ(L"Courier", pogled->GetFont(1).m_strImeFonta);
    EXPECT_EQ(L"Arial", pogled->GetFont(0).m_strImeFonta);
    servisi->setWorkingDatabase(bio);
}
TEST(VestackaRazmeraTest, NestedScopesRestoreTheScaleAndTheSampleUnitOnTheWayOut)
{
    AcDbHostApplicationServices* servisi = acdbHostApplicationServices();
    AcDbDatabase* bio = servisi->workingDatabase();
    AcDbDatabase db, drugi;
    ASSERT_TRUE(CDokument::InitDocument(&db));
    ASSERT_TRUE(CDokument::InitDocument(&drugi));
    servisi->setWorkingDatabase(&db);
    const auto razmera = [](AcDbDatabase& crtez)
    {
        CBaseManager mgr(&crtez);
        const CDokument* d = CDokument::getR(mgr);
        return d ? d->GetRazmera() : -1.0;
    };
    const double& metara = CDokument::s_dDialogContext_KolikoJeMetaraACADUnit;
    EXPECT_EQ(0.01, metara);
    try
    {
        CVestackaRazmera spolja(40, 0.025);
        EXPECT_EQ(40, razmera(db));
        EXPECT_EQ(50, razmera(drugi));
        EXPECT_EQ(0.025, metara);
        {
            CVestackaRazmera unutra(50, 2);
            EXPECT_EQ(50, razmera(db));
            EXPECT_EQ(2, metara);
            {
                // Values not above 0 keep those in force.
                CVestackaRazmera nista(0, -1);
                EXPECT_EQ(50, razmera(db));
                EXPECT_EQ(2, metara);
            }
        }
        EXPECT_EQ(40, razmera(db));
        EXPECT_EQ(0.025, metara);
        CVestackaRazmera jos(1, 1);
        EXPECT_EQ(1, razmera(db));
        throw std::runtime_error("prekid");
    }
    catch (const std::runtime_error&)
    {
    }
    EXPECT_EQ(50, razmera(db));
    EXPECT_EQ(0.01, metara);
    EXPECT_EQ(0, CVestackaRazmera::Razmera());
    servisi->setWorkingDatabase(bio);
}
} // namespace

} // namespace DokumentTests
