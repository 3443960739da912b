/*
 * Exercises the drawing's document with its formworks, fonts, styles and other settings, from its
 * creation through DXF and DWG records to scope objects that impose another scale for a while. The
 * helpers Oplate, Stanje and DodajOplatu close what they open, so a test can call them between its
 * own opens, but not while it holds the document for writing. Popuni fills a drawing with values
 * apart from the defaults, and most save-and-read tests start from it. Tests that change state
 * shared beyond their own drawing, such as the drawing properties or the working database, put it
 * back at the end.
 */
#include "ProksiZapis.h"
#include "testkit/TestKlase.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentZaPodesavanja.h"
#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/Oplata.h"
#include "entitystore/Serija.h"
#include "settings/ConfigList.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/EntityDrawSettings.h"
#include "settings/Funkcionalnost.h"
#include "testkit/TempFolderTest.h"
#include "testkit/UzorciEntiteta.h"
#include "host/Arx.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace DokumentTests
{
namespace
{
// The array from ObjectArrayR belongs to the caller, hence the unique_ptr. The document is closed
// before returning, so a caller may open it or the formworks at once; it must not be open for
// writing at the call, since the read would be refused.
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
        // Marks the current formwork with an asterisk, as in *1 - Oplata;2 - B;3 - C; where the
        // number shown is the stored ordinal plus one.
        s += (id == tekuca ? L"*" : L"") + std::wstring(o->GetNazivSaRbr()) + L";";
        mgr.closeobj(o);
    }
    return s;
}

// Opens the document for writing, so the caller may not hold it open. The name is set before the
// document takes the formwork, which it puts at the end of the list.
CId DodajOplatu(CBaseManager& mgr, const wchar_t* naziv)
{
    CDokument* d = CDokument::getW(mgr);
    auto* o = new COplata;
    o->SetNaziv(naziv);
    CId id = d->DodajOplatu(mgr, o);
    mgr.closeobj(d);
    return id;
}

// Follows a drawing from no document to one made by InitDocument with its defaults, and shows that
// a second InitDocument leaves it as it is.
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
    // A reader is refused too while a writer holds the document, and both get null, so a caller
    // has to test the pointer.
    EXPECT_EQ(nullptr, CDokument::getR(drugi));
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
    // A formwork is a database object but not a dictionary, so the key is taken by something the
    // document cannot live in.
    ASSERT_EQ(Acad::eOk, nod->setAt(L"S4DICT", tudji, tudjiId));
    tudji->close();
    nod->close();

    CBaseManager mgr(&db);
    CId id;
    EXPECT_FALSE(CDokument::exists(mgr, id));
    // Finding the wrong kind still means opening the object; this shows that the refusal closed it
    // again.
    EXPECT_FALSE(tudjiId.object()->isReadEnabled());
    EXPECT_FALSE(CDokument::InitDocument(&db));
    EXPECT_FALSE(tudjiId.object()->isReadEnabled());
    EXPECT_EQ(nullptr, CDokument::getR(mgr));
}

TEST(DokumentTest, StyleListsAreCopiesOfTheApplicationsOfSettingsFileOrigin)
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
            EXPECT_EQ(coApplication, lista->Origin(i));
        }
    }
    // The first index on either side of the classes 0 to 8 gives no list, for reading or writing.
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
    // The remembered name lives in an object shared beyond this drawing, so it is kept here and
    // put back at the end.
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
    // From 1 Oplata, 2 B, 3 C with C current, removing the first moves B and C up by one and
    // leaves the mark on C.
    d->SetTekucaOplata(c);
    EXPECT_TRUE(d->UkloniOplatu(mgr, prva));
    // The id is no longer in the list, so the second removal reports false and changes nothing.
    EXPECT_FALSE(d->UkloniOplatu(mgr, prva));
    mgr.closeobj(d);
    EXPECT_EQ(L"1 - B;*2 - C;", Stanje(mgr));
    d = CDokument::getW(mgr);
    // C goes while it is current, so the mark has to pass to B, the one left.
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
        // Stored ordinals count from 0: 0, 1 and 2 become 2, 7 and 0, shown as 3, 8 and 1. The
        // list order itself stays.
        o->SetRedniBroj(o->GetRedniBroj() == 1 ? 7 : 2 - o->GetRedniBroj());
        mgr.closeobj(o);
    }
    EXPECT_EQ(L"*3 - Oplata;8 - B;1 - C;", Stanje(mgr));
    host::ClearCommandLineOutput();
    ASSERT_TRUE(CDokument::InitDocument(&db));
    // Numbers are given by list order, not by the old ordinals: C, which had the lowest, becomes 3
    // again.
    EXPECT_EQ(L"*1 - Oplata;2 - B;3 - C;", Stanje(mgr));
    EXPECT_EQ(L"\nRedni brojevi oplata su sredjeni (3).\n", host::CommandLineOutput());
}

TEST(DokumentTest, ScaleAndUnitRefuseValuesNotAboveZero)
{
    CDokument d;
    // NaN compares false with everything, so a test for v <= 0 would let it through; the setters
    // have to ask for v > 0.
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
    // Runs one step past both ends. Had index 4 been drawn back to the last font, F4 would stand
    // where F3 is expected; a read at -1 drawn to the first would give F0 instead of the plain
    // name.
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
    // Names go in list order, so a search that misses the first or last formwork fails on prva or
    // zadnja.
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

// PrviSlobodan gives the lowest number from 1 to najvise that is not in use, or -1 if there is
// none. With 1, 2, 5 in use that is 3. Numbers outside the range do not count, so 2, 0, -4, 10000
// give 1, and a repeated number shifts nothing: 1, 1, 3 give 2. With najvise 0 the range is empty
// and the answer is -1.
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
    // PrvihNSlobodnih gives n numbers or none. With 1, 2, 5 in use up to 6, the free ones are 3,
    // 4, 6: asking for three succeeds, asking for four is refused.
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
        // The 7 must not survive: success replaces the content, and refusal leaves the array
        // empty.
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
    // The same steel and diameter again replaces the length, 14 by 12, so 12 is expected below.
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
        // -1 marks an output not written to, as a failed lookup has to leave it.
        double duzina = -1;
        EXPECT_EQ(s.ima, plan.NagjiDuzinu(s.celik, s.oblArm, duzina)) << s.celik << L" " << s.oblArm;
        EXPECT_EQ(s.duzina, duzina);
    }
}

TEST(DokumentTest, FormworkNameAndQuantity)
{
    COplata o;
    o.SetNaziv(L"Zid");
    // Ordinals count from 0 and the name shown from 1, so 4 reads as 5.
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
    // Renames a settings-file style, which on reading has to come back as one of the drawing's
    // own.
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
        // i makes the two formworks differ, 3 and 4 in quantity, 1.25 and 2.25 in volume, so
        // exchanged records would show.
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
        // Saved directly after the read, with no InitDocument between, so a difference between the
        // texts comes from reading or writing itself.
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
    // Popuni added a concrete but left this entry alone; it must come back equal to the built-in
    // one.
    EXPECT_EQ(CPropis::Ugradjeni().GetOblArm(L"GA240/360", L"32"),
              d->GetPropis().GetOblArm(L"GA240/360", L"32"));
    EXPECT_EQ(L"Courier", d->GetFont(2).m_strImeFonta);
    EXPECT_EQ(1, d->GetFont(2).m_bKurziv);
    // Not set by Popuni, so it must keep its default: font 2 was stored in its own place.
    EXPECT_EQ(L"Arial", d->GetFont(3).m_strImeFonta);
    // The renamed style is the drawing's own after the settings file's.
    const AConfigList* sipke = d->GetStilKoteR().ConfigListR(0);
    const int moj = sipke->Find(L"Moj stil");
    // Above 0, since the settings-file style it was renamed from stands at 0 again.
    ASSERT_GT(moj, 0);
    EXPECT_EQ(coDocument, sipke->Origin(moj));
    EXPECT_EQ(GlobalConfigListStilKote(Sipka)->Name(0), sipke->Name(0));
    for (int klasa = 0; klasa < CDokumentStilKote::kBrojKlasa; ++klasa)
        EXPECT_EQ(coApplication, d->GetStilKoteR().ConfigListR(klasa)->Origin(0));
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

// Sets a value of the current drawing properties for the scope's life.
struct SIzmenjenoCrtanje
{
    // Initialised before the constructor body runs, so it holds the settings as they were. The
    // destructor puts them back even when a failed ASSERT leaves the scope early.
    CEntityPropertyDataSet bio = gEntDrawSett.getR();
    explicit SIzmenjenoCrtanje(int boja) { gEntDrawSett.getW().m_Sipka.m_TekstKote.m_nBojaSimbola = boja; }
    ~SIzmenjenoCrtanje() { gEntDrawSett.getW() = bio; }
};

bool IsteVrednosti(const CEntityPropertyDataSet& a, const CEntityPropertyDataSet& b)
{
    // Compares by what each set writes, so a field that is not written does not count.
    return ConfigListDetail::CRCSlike(a) == ConfigListDetail::CRCSlike(b);
}

// A drawing keeps the drawing properties it was saved with and its display with thickness; the
// current ones stay as they are when it is read.
TEST_F(DokumentZapisTest, TheDrawingPropertiesAndDisplayWithThicknessAreKept)
{
    AcDbDatabase izvor;
    Popuni(izvor);
    const CPodaciPrikazaSaDebljinom::SPrikaz prikaz{3, 0.001, 0.5};
    {
        CBaseManager mgr(&izvor);
        CDokument* d = CDokument::getW(mgr);
        EXPECT_TRUE(IsteVrednosti(gEntDrawSett.getR(), d->GetDrawSettingsR()));
        EXPECT_EQ(CPodaciPrikazaSaDebljinom::Iz(CFunkcionalnost::getR()), d->DajPodatkePrikazaDeb());
        // One group gets its own values; the others stay at their defaults, and the loop after the
        // read tells them apart.
        d->DajPodatkePrikazaDebP()->GrupaP(CPodaciPrikazaSaDebljinom::egSerijaUPoprecnomPreseku) = prikaz;
        mgr.closeobj(d);
    }
    CEntityPropertyDataSet sacuvano;
    AcDbDatabase db(false);
    std::string prvi, drugi;
    {
        // The properties are saved as they are at dxfOut, not as they were when the document was
        // made. The scope ends before the read, so the file's value and the current one differ by
        // then.
        SIzmenjenoCrtanje izmena(3);
        sacuvano = gEntDrawSett.getR();
        ASSERT_EQ(Acad::eOk, izvor.dxfOut(WidePath("a.dxf")));
    }
    // Guards the test: with equal sets the checks after the read would prove nothing.
    ASSERT_FALSE(IsteVrednosti(sacuvano, gEntDrawSett.getR()));
    ASSERT_EQ(Acad::eOk, db.dxfIn(WidePath("a.dxf")));
    CBaseManager mgr(&db);
    const CDokument* d = CDokument::getR(mgr);
    ASSERT_TRUE(d);
    EXPECT_TRUE(IsteVrednosti(sacuvano, d->GetDrawSettingsR()));
    EXPECT_FALSE(IsteVrednosti(gEntDrawSett.getR(), d->GetDrawSettingsR()));
    for (int g = 0; g < CPodaciPrikazaSaDebljinom::kBrojGrupa; ++g)
        EXPECT_EQ(g == CPodaciPrikazaSaDebljinom::egSerijaUPoprecnomPreseku
                      ? prikaz
                      : CPodaciPrikazaSaDebljinom::SPrikaz{},
                  d->DajPodatkePrikazaDeb().Grupa(g))
            << g;
    mgr.closeobj(d);
}

// A drawing saved before the document held them opens with the current drawing properties and
// display with thickness, and saves in the new version.
TEST_F(DokumentZapisTest, AnOlderDocumentTakesTheCurrentDrawingProperties)
{
    AcDbDatabase izvor;
    Popuni(izvor);
    std::string tekst = Tekst(izvor);
    const std::string tablica = " 90\n0\n 40\n0\n";
    // Finds the start of the part an older record lacks: behind tablica, which stays, comes the
    // first group of the display with thickness.
    const size_t od = tekst.find(tablica + " 90\n0\n 40\n5e-04\n");
    const size_t izvestaj = tekst.find(" 90\n0\n100\nCReportSettings\n");
    const size_t verzija = tekst.find("CDokument\n 70\n5\n");
    ASSERT_NE(std::string::npos, od);
    ASSERT_NE(std::string::npos, izvestaj);
    ASSERT_NE(std::string::npos, verzija);
    // Cuts from behind tablica up to the report settings. The position verzija still holds
    // afterwards, because the record's heading stands ahead of the cut.
    tekst.erase(od + tablica.size(), izvestaj - od - tablica.size());
    tekst.replace(verzija, strlen("CDokument\n 70\n5\n"), "CDokument\n 70\n4\n");
    // Binary, so that line ends are written as they are in the text on Windows too.
    std::ofstream(Path("v4.dxf"), std::ios::binary) << tekst;

    SIzmenjenoCrtanje izmena(5);
    // In force during the read alone. It is set back to 0 before the check, so the 2 found there
    // was taken over by the document.
    CFunkcionalnost::getW().m_Sipka.m_nPrikazSaDeb = 2;
    AcDbDatabase db(false);
    host::ClearCommandLineOutput();
    ASSERT_EQ(Acad::eOk, db.dxfIn(WidePath("v4.dxf")));
    CFunkcionalnost::getW().m_Sipka.m_nPrikazSaDeb = 0;
    CBaseManager mgr(&db);
    const CDokument* d = CDokument::getR(mgr);
    ASSERT_TRUE(d) << host::CommandLineOutput();
    EXPECT_EQ(75, d->GetRazmera());
    EXPECT_TRUE(IsteVrednosti(gEntDrawSett.getR(), d->GetDrawSettingsR()));
    EXPECT_EQ(2, d->DajPodatkePrikazaDeb().Grupa(CPodaciPrikazaSaDebljinom::egSipka).m_nPrikazSaDeb);
    mgr.closeobj(d);
    EXPECT_NE(std::string::npos, Tekst(db).find("CDokument\n 70\n5\n"));
}

// A record cut short in the display with thickness or the drawing properties is refused and
// leaves the document as it was.
TEST_F(DokumentZapisTest, ARecordCutShortInTheDrawingHeldSettingsIsRefused)
{
    AcDbDatabase db;
    Popuni(db);
    CBaseManager mgr(&db);
    const CDokument* d = CDokument::getR(mgr);
    const std::string bajtovi = UzorciEntiteta::Dwg(d, db);
    AcDbDwgFiler izvestaj, crtanje;
    // The two parts are written on their own to learn their lengths, from which the cuts are
    // counted back from the record's end.
    ASSERT_EQ(Acad::eOk, d->GetReportSettingsR().WriteToDWG(&izvestaj));
    ASSERT_EQ(Acad::eOk, d->GetDrawSettingsR().WriteToDWG(&crtanje));
    mgr.closeobj(d);
    // Inside the display with thickness, in the middle and at the end of the drawing properties.
    const size_t kraj = bajtovi.size() - izvestaj.bytes().size() - 4;
    const size_t n = crtanje.bytes().size();
    // With properties of 1000 bytes ending at 5000, the cuts fall at 3930, 4500 and 4999.
    for (size_t odseceno : {kraj - n - 70, kraj - n / 2, kraj - 1})
    {
        CDokument procitan;
        // 33 is neither the default 50 nor the saved 75. The scale stands near the start of the
        // record, ahead of the cuts, so keeping 33 shows that values are not taken over piece by
        // piece.
        procitan.SetRazmera(33);
        EXPECT_FALSE(UzorciEntiteta::CitajDwg(&procitan, db, bajtovi.substr(0, odseceno))) << odseceno;
        EXPECT_EQ(33, procitan.GetRazmera());
    }
}

// Every BAMTEC area of model space is drawn anew once, with the document open for reading; one
// held open elsewhere is told and counted.
TEST(DokumentTest, EveryBamtecAreaIsDrawnAnewOnce)
{
    AcDbDatabase db;
    ASSERT_TRUE(CDokument::InitDocument(&db));
    CId oblasti[2], serija;
    {
        CBaseManager dodaj(&db);
        for (CId& id : oblasti)
            ASSERT_TRUE(dodaj.addent(id, UzorciEntiteta::PunaOblastZaBamTec()));
        ASSERT_TRUE(dodaj.addent(serija, new CKonstSerijaUosnovi));
    }
    CBaseManager mgr(&db);
    // Looks at the object directly, without opening it, so the counting does not disturb what the
    // test measures.
    const auto crtanja = [&](const CId& id)
    { return static_cast<AcDbEntity*>(id.GetObjectId().object())->graphicsModifiedCount(); };
    const int pre[] = {crtanja(oblasti[0]), crtanja(oblasti[1]), crtanja(serija)};
    const CDokument* d = CDokument::getR(mgr);
    ASSERT_TRUE(d);
    // The result is the number of areas that could not be drawn anew.
    EXPECT_EQ(0, d->OsveziSveBamTecePoslePromenePodesavanja());
    // A read open elsewhere is enough to keep the area from being drawn anew, so the next call
    // returns 1.
    S4Entity* drzi = mgr.getentR(oblasti[1]);
    host::ClearCommandLineOutput();
    EXPECT_EQ(1, d->OsveziSveBamTecePoslePromenePodesavanja());
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"nije osvezena"));
    mgr.closeent(drzi);
    mgr.closeobj(d);
    // Area 0 was drawn by both calls, area 1 by the first alone, and the series, being no area, by
    // neither.
    EXPECT_EQ(pre[0] + 2, crtanja(oblasti[0]));
    EXPECT_EQ(pre[1] + 1, crtanja(oblasti[1]));
    EXPECT_EQ(pre[2], crtanja(serija));
    EXPECT_FALSE(oblasti[0].GetObjectId().object()->isReadEnabled());
}

// The display with thickness goes from the drawing into the functionality settings and back.
TEST(PodaciPrikazaSaDebljinomTest, ToAndFromTheFunctionalitySettings)
{
    CPodaciFunkcionalnosti f;
    CPodaciPrikazaSaDebljinom podaci;
    // Thicknesses differ in each group, so two groups exchanged would show; the modes run from 0
    // to 3 and have to repeat.
    const CPodaciPrikazaSaDebljinom::SPrikaz grupe[] = {{0, 0.001, 0.1}, {1, 0.002, 0.2}, {2, 0.003, 0.3},
                                                        {3, 0.004, 0.4}, {1, 0.005, 0.5}, {2, 0.006, 0.6}};
    for (int g = 0; g < CPodaciPrikazaSaDebljinom::kBrojGrupa; ++g)
        podaci.GrupaP(g) = grupe[g];
    podaci.SnimiPodatkeURegistri(f);
    EXPECT_EQ(0, f.m_Sipka.m_nPrikazSaDeb);
    EXPECT_EQ(0.001, f.m_Sipka.m_dDebljinaMM);
    EXPECT_EQ(1, f.m_PoprecniPresek.m_nPrikazSaDeb);
    EXPECT_EQ(0.003, f.m_SerijaUOsnovi.m_dDebljinaMM);
    EXPECT_EQ(3, f.m_SerijaUPoduznomPreseku.m_nPrikazSaDeb);
    EXPECT_EQ(0.5, f.m_SerijaUPoprecnomPreseku.m_dDebljinaACU);
    EXPECT_EQ(0.6, f.m_Specifikator.m_dDebljinaACU);
    CPodaciPrikazaSaDebljinom nazad;
    EXPECT_NE(podaci, nazad);
    nazad.PreuzmiPodatkeIzRegistrija(f);
    EXPECT_EQ(podaci, nazad);
    // Compared by address: an index past either end gives group 0 itself, not a copy or an error.
    EXPECT_EQ(&nazad.Grupa(0), &nazad.Grupa(CPodaciPrikazaSaDebljinom::kBrojGrupa));
    EXPECT_EQ(&nazad.Grupa(0), &nazad.Grupa(-1));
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
        // Popuni gave this formwork 4; a reader that took 0 for a missing value would not bring it
        // back as 0.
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

// The specifier defaults and the first display with thickness (bars) of a saved document.
constexpr const char* kPosleTablice = " 90\n0\n 40\n0\n 90\n0\n 40\n5e-04\n";

// A record holding a value no drawing holds stays a proxy and is saved back unchanged.
TEST_F(DokumentZapisTest, ARecordWithImpossibleValuesStaysAProxy)
{
    AcDbDatabase izvor;
    Popuni(izvor);
    // Each row holds a label, a piece of the saved text and what replaces it. The pieces take in
    // the lines around the value, so that the change hits the intended field. Quantity 0 is not
    // among them, as it is a valid value.
    ZapisiOstajuProksi(
        m_dir, Tekst(izvor),
        {
            {"scale 0", "CDokument\n 70\n5\n 40\n75\n", "CDokument\n 70\n5\n 40\n0\n"},
            {"metres per unit below 0", "\n75\n 40\n0.001\n", "\n75\n 40\n-0.001\n"},
            {"ordinal below 0", "COplata\n 70\n3\n  1\nOplata\n 90\n0\n",
             "COplata\n 70\n3\n  1\nOplata\n 90\n-1\n"},
            {"quantity below 0", "\nOplata\n 90\n0\n 90\n3\n", "\nOplata\n 90\n0\n 90\n-1\n"},
            {"diameter 0", "  1\n6\n 40\n0.006\n", "  1\n6\n 40\n0\n"},
            {"count of items beyond the record", "  1\n8\n 90\n12\n", "  1\n8\n 90\n1200000\n"},
            {"specifiers without the table's rows 2", kPosleTablice, " 90\n2\n 40\n0\n 90\n0\n 40\n5e-04\n"},
            {"specifier width below 0", kPosleTablice, " 90\n0\n 40\n-1\n 90\n0\n 40\n5e-04\n"},
            {"report settings initialised 2", " 90\n0\n100\nCReportSettings\n",
             " 90\n2\n100\nCReportSettings\n"},
            {"display with thickness of mode 4", kPosleTablice, " 90\n0\n 40\n0\n 90\n4\n 40\n5e-04\n"},
            {"display with thickness of mode -1", kPosleTablice, " 90\n0\n 40\n0\n 90\n-1\n 40\n5e-04\n"},
            {"line thickness below 0", kPosleTablice, " 90\n0\n 40\n0\n 90\n0\n 40\n-5e-04\n"},
        });
}

TEST(DokumentZaPodesavanjaTest, AnswersTheWorkingDrawingsDocument)
{
    AcDbHostApplicationServices* servisi = acdbHostApplicationServices();
    // db is destroyed at the end of the test, so the former working database must be put back
    // before that.
    AcDbDatabase* bio = servisi->workingDatabase();
    AcDbDatabase db;
    servisi->setWorkingDatabase(&db);
    std::unique_ptr<ASettingsDocumentInterface> pogled(ASettingsDocumentInterface::Factory());
    ASSERT_TRUE(pogled);
    EXPECT_EQ(0.01, pogled->GetKolikoJeMetaraACADUnit());
    // Without a document the scale is 1, not the 50 a document starts with.
    EXPECT_EQ(1.0, pogled->GetRazmera());
    epgFont font;
    font.m_strImeFonta = L"Courier";
    // There is no document to keep the font, so the call has no effect.
    pogled->SetFont(1, font);
    EXPECT_EQ(L"Arial", pogled->GetFont(1).m_strImeFonta);
    ASSERT_TRUE(CDokument::InitDocument(&db));
    {
        CBaseManager mgr(&db);
        CDokument* d = CDokument::getW(mgr);
        d->SetKolikoJeMetaraACADUnit(0.001);
        mgr.closeobj(d);
    }
    // The same object now answers from the document: it is looked up at the call and not kept from
    // Factory.
    EXPECT_EQ(0.001, pogled->GetKolikoJeMetaraACADUnit());
    EXPECT_EQ(50, pogled->GetRazmera());
    pogled->SetFont(1, font);
    EXPECT_EQ(L"Courier", pogled->GetFont(1).m_strImeFonta);
    EXPECT_EQ(L"Arial", pogled->GetFont(0).m_strImeFonta);
    servisi->setWorkingDatabase(bio);
}
// A scope object replaces the scale of the working drawing and the sample unit for its life;
// scopes nest, and the end of one brings back the values before it.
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
            // 50 is also the document's own scale; when this scope ends the outer 40 must return,
            // not the stored value.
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
        // jos and spolja are alive here. Unwinding destroys them in reverse order, so 1 gives way
        // to 40 and then the document's 50 is seen again.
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
