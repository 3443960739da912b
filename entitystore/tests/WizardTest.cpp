// Stored wizard input: the data's base operations and factories, the CWizard record in both
// drawing media (what cannot be rebuilt is kept and written back byte for byte, a damaged
// record is refused), the document's list of stored inputs and the walk that finds or adds one,
// many readers, links from entities, undo; and the dimension-style helpers the wizards use.
#include "testkit/TempFolderTest.h"
#include "testkit/TestKlase.h"
#include "testkit/TestWizardData.h"
#include "testkit/UzorciEntiteta.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityStoreUtils.h"
#include "entitystore/Oplata.h"
#include "entitystore/Sipka.h"
#include "entitystore/Wizard.h"
#include "host/Arx.h"
#include "host/DbProxy.h"
#include "host/HostAppServices.h"
#include "os/MessageBox.h"
#include "ui/CComboBox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace WizardTests
{
namespace
{
using UzorciEntiteta::CitajDwg;
using UzorciEntiteta::Dwg;

// A kind whose 2005 image differs from its current one.
class CDvaOblika : public AWizardData
{
public:
    int ToFiler(AFiler& f) const override
    {
        return CFilerUser::GetSaveTo2005Format() ? ToFiler2005(f) : ZapisPolja::Zapisi(f, 2, m_n);
    }
    int ToFiler2005(AFiler& f) const override { return ZapisPolja::Zapisi(f, 1); }
    int FromFiler(AFiler& f) override
    {
        int verzija = 0;
        return ZapisPolja::Ucitaj(f, verzija) && (verzija == 1 || ZapisPolja::Ucitaj(f, m_n));
    }
    EWizardID GetWizardID() const override { return ewiStub; }
    int m_n = 5;
};

std::string Bajtovi(const CByteArray& b)
{
    return std::string(b.GetData(), b.GetData() + b.GetSize());
}

std::string Slika(const AWizardData& d)
{
    CByteArray b;
    EXPECT_TRUE(d.UBajtove(b));
    return Bajtovi(b);
}

// The object of a drawing read again that has the id's handle.
CId U(AcDbDatabase& db, const CId& id)
{
    AcDbObjectId u;
    db.getAcDbObjectId(u, false, id.GetObjectId().handle());
    return u;
}

CTestWizardData Podaci(int broj)
{
    CTestWizardData d;
    d.m_nBroj = broj;
    d.m_strNaziv = L"greda \u010d";
    return d;
}

class WizardTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        m_registracija = std::make_unique<CRegisterWizardFactory>(ewiKontGreda, &CTestWizardData::Napravi);
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
    }
    void TearDown() override
    {
        m_registracija.reset();
        CTempFolderTest::TearDown();
    }

    std::vector<CId> Wizardi(CBaseManager& mgr)
    {
        CDokument* d = CDokument::getR(mgr);
        std::unique_ptr<AObjectIdArray> lista(d->ObjectArrayR(1));
        std::vector<CId> ids;
        for (int i = 0; i < lista->BrojElemenata(); ++i)
            ids.push_back(lista->DajId(i));
        mgr.closeobj(d);
        return ids;
    }

    // Adds a CWizard with the data to the document's list directly.
    CId Dodaj(CBaseManager& mgr, const AWizardData& data)
    {
        CDokument* d = CDokument::getW(mgr);
        auto* w = new CWizard;
        EXPECT_TRUE(w->SetData(data));
        CId id = std::unique_ptr<AObjectIdArray>(d->ObjectArrayW(1))->DodajNovi(w, mgr);
        mgr.closeobj(d);
        return id;
    }

    // The drawing saved as a DXF file and opened again into db; the saved text.
    std::string SnimiIOtvori(const AcDbDatabase& izvor, AcDbDatabase& db, const std::string& ime)
    {
        EXPECT_EQ(Acad::eOk, izvor.dxfOut(WidePath(ime)));
        EXPECT_EQ(Acad::eOk, db.dxfIn(WidePath(ime)));
        return ReadFile(Path(ime));
    }

    std::unique_ptr<CRegisterWizardFactory> m_registracija;
    AcDbDatabase m_db;
};

TEST_F(WizardTest, FactoriesMakeTheirKindWhileRegisteredAndCloneCopiesThroughThem)
{
    std::unique_ptr<AWizardData> nova(CRegisterWizardFactory::Napravi(ewiKontGreda));
    ASSERT_TRUE(dynamic_cast<CTestWizardData*>(nova.get()));
    for (int id : {-1, 0, 3, 5, 7, 8})
        EXPECT_EQ(nullptr, CRegisterWizardFactory::Napravi((EWizardID)id)) << id;

    const CTestWizardData d = Podaci(7);
    std::unique_ptr<AWizardData> kopija(d.Clone());
    ASSERT_TRUE(dynamic_cast<CTestWizardData*>(kopija.get()));
    EXPECT_NE(&d, kopija.get());
    EXPECT_TRUE(*kopija == d);
    EXPECT_FALSE(*kopija == Podaci(8));
    EXPECT_FALSE(*kopija == CTestWizardData());

    // Without a factory of its kind nothing is cloned.
    EXPECT_EQ(nullptr, CDvaOblika().Clone());
    m_registracija.reset();
    EXPECT_EQ(nullptr, CRegisterWizardFactory::Napravi(ewiKontGreda));
    EXPECT_EQ(nullptr, d.Clone());
    // The kind registers again after its module came back.
    m_registracija = std::make_unique<CRegisterWizardFactory>(ewiKontGreda, &CTestWizardData::Napravi);
    EXPECT_NE(nullptr, std::unique_ptr<AWizardData>(d.Clone()));
}

// A second registration of a kind while the first lives; the data of an empty wizard.
TEST_F(WizardTest, MisuseIsAnAssertion)
{
    EXPECT_EXIT(CRegisterWizardFactory(ewiKontGreda, &CTestWizardData::Napravi),
                ::testing::ExitedWithCode(kAssertExitCode), "");
    EXPECT_EXIT(CWizard().GetData(), ::testing::ExitedWithCode(kAssertExitCode), "");
}

TEST_F(WizardTest, TheImageIsTheCurrentOrUnderTheSwitchThe2005Layout)
{
    const CDvaOblika d;
    const std::string tekuca = Slika(d);
    EXPECT_EQ(std::string("\2\0\0\0\5\0\0\0", 8), tekuca);
    {
        CPrebacivacFileraNaFormat2005 format2005;
        EXPECT_EQ(std::string("\1\0\0\0", 4), Slika(d));
    }
    CDvaOblika procitana;
    procitana.m_n = 0;
    CByteArray b;
    d.UBajtove(b);
    ASSERT_TRUE(procitana.IzBajtova(b));
    EXPECT_EQ(5, procitana.m_n);
    // An image with bytes after the data does not read.
    b.Add(0);
    EXPECT_FALSE(procitana.IzBajtova(b));
}

// The data's own drawing forms: its version and image; a read takes a whole image or nothing.
TEST_F(WizardTest, DataInADrawingKeepsItsImageAndReadsOnlyAWholeOne)
{
    const CTestWizardData d = Podaci(7);
    AcDbDwgFiler dwg;
    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, d.WriteToDWG(&dwg));
    ASSERT_EQ(Acad::eOk, d.WriteToDXF(&dxf));
    CTestWizardData izDwg, izDxf;
    AcDbDwgFiler dwgIn(dwg.bytes());
    AcDbDxfFiler dxfIn(dxf.groups());
    ASSERT_EQ(Acad::eOk, izDwg.ReadFromDWG(&dwgIn));
    ASSERT_EQ(Acad::eOk, izDxf.ReadFromDXF(&dxfIn));
    EXPECT_TRUE(izDwg == d);
    EXPECT_TRUE(izDxf == d);

    // An image of another version: told to the user, refused, the data unchanged.
    CByteArray slika;
    d.UBajtove(slika);
    slika[0] = 2;
    AcDbDwgFiler druga;
    CDwgWriteStream(&druga, 1) << slika;
    CTestWizardData ostaje;
    os::ClearMessageBoxLog();
    AcDbDwgFiler drugaIn(druga.bytes());
    EXPECT_EQ(Acad::eInvalidInput, ostaje.ReadFromDWG(&drugaIn));
    EXPECT_TRUE(ostaje == CTestWizardData());
    ASSERT_EQ(1u, os::MessageBoxLog().size());
    EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(L"Object version error! Version: 2"));
}

// Each record is written, read into a new CWizard and written again.
TEST_F(WizardTest, ARecordIsRebuiltByItsFactoryOrKeptAsItWasRead)
{
    const CTestWizardData d = Podaci(7);
    CByteArray slika;
    d.UBajtove(slika);
    CByteArray drugaVerzija = slika;
    drugaVerzija[0] = 2;
    CByteArray saViskom = slika;
    saViskom.Add(0x55);
    CByteArray prazna;
    struct SSlucaj
    {
        const char* ime;
        int id;
        CByteArray bajtovi;
        bool obnovljen;
        const wchar_t* poruka;
    } slucajevi[] = {
        {"known kind", ewiKontGreda, slika, true, nullptr},
        {"unknown kind 9", 9, slika, false, nullptr},
        {"kind 0, no factory", ewiTemeljnaStopa, slika, false, nullptr},
        {"unknown version of the data", ewiKontGreda, drugaVerzija, false,
         L"Object version error! Version: 2"},
        {"bytes after the data", ewiKontGreda, saViskom, false, nullptr},
        {"empty image", ewiKontGreda, prazna, false, nullptr},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CWizard izvor;
        ASSERT_TRUE(izvor.SetData(CNeprocitaniWizardData(s.id, s.bajtovi)));
        const std::string zapis = Dwg(&izvor, m_db);
        os::ClearMessageBoxLog();
        CWizard w;
        ASSERT_TRUE(CitajDwg(&w, m_db, zapis));
        ASSERT_TRUE(w.HasData());
        if (s.obnovljen)
        {
            auto* podaci = dynamic_cast<const CTestWizardData*>(&w.GetData());
            ASSERT_TRUE(podaci);
            EXPECT_TRUE(*podaci == d);
        }
        else
        {
            auto* neprocitan = dynamic_cast<const CNeprocitaniWizardData*>(&w.GetData());
            ASSERT_TRUE(neprocitan);
            EXPECT_EQ(ewiNepoznat, neprocitan->GetWizardID());
            EXPECT_EQ(s.id, neprocitan->DajZapisaniID());
            EXPECT_EQ(Bajtovi(s.bajtovi), Bajtovi(neprocitan->DajBajtove()));
        }
        EXPECT_EQ(s.poruka ? 1u : 0u, os::MessageBoxLog().size());
        if (s.poruka && !os::MessageBoxLog().empty())
        {
            EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(s.poruka));
        }
        EXPECT_TRUE(Dwg(&w, m_db) == zapis) << "written back otherwise";
        // A copy of what was kept keeps it too.
        CWizard kopija;
        ASSERT_TRUE(kopija.SetData(w.GetData()));
        EXPECT_TRUE(Dwg(&kopija, m_db) == zapis);
    }

    // Kept data is never read as itself, not even from an empty image; what it holds stays.
    for (const CByteArray* b : {&prazna, &slika})
    {
        CNeprocitaniWizardData sacuvan(9, slika);
        EXPECT_FALSE(sacuvan.IzBajtova(*b)) << b->GetSize();
        EXPECT_EQ(9, sacuvan.DajZapisaniID());
        EXPECT_EQ(Bajtovi(slika), Bajtovi(sacuvan.DajBajtove()));
    }

    // An empty wizard reads back empty.
    CWizard prazan, procitan;
    ASSERT_TRUE(CitajDwg(&procitan, m_db, Dwg(&prazan, m_db)));
    EXPECT_FALSE(procitan.HasData());
    // Data whose kind has no factory cannot be stored.
    CWizard bez;
    EXPECT_FALSE(bez.SetData(CDvaOblika()));
    EXPECT_FALSE(bez.HasData());
}

// The count of the image stands after the S4Object level and the kind.
TEST_F(WizardTest, ADamagedRecordIsRefusedAndTheWizardKeepsItsData)
{
    CWizard izvor;
    ASSERT_TRUE(izvor.SetData(Podaci(7)));
    const std::string zapis = Dwg(&izvor, m_db);
    CByteArray slika;
    Podaci(7).UBajtove(slika);
    const size_t kBroj = zapis.size() - slika.GetSize() - 4;
    int32_t broj = 0;
    std::memcpy(&broj, zapis.data() + kBroj, 4);
    ASSERT_EQ(slika.GetSize(), broj);

    CWizard w;
    ASSERT_TRUE(w.SetData(Podaci(1)));
    const std::string pre = Dwg(&w, m_db);
    for (int32_t los : {-1, broj + 1, 0x7fffffff})
    {
        std::string b = zapis;
        std::memcpy(&b[kBroj], &los, 4);
        AcDbDwgFiler filer(std::vector<BYTE>(b.begin(), b.end()));
        filer.setDatabase(&m_db);
        EXPECT_EQ(Acad::eBadDxfSequence, w.dwgInFields(&filer)) << los;
        EXPECT_TRUE(Dwg(&w, m_db) == pre) << los;
    }
    for (size_t n = 0; n < zapis.size(); ++n)
    {
        EXPECT_FALSE(CitajDwg(&w, m_db, zapis.substr(0, n))) << n;
        EXPECT_TRUE(Dwg(&w, m_db) == pre) << n;
    }
}

// Saved, opened and saved again: a known kind with equal data, an unknown one byte for byte;
// an entity keeps its link. Opened without the factory the input is kept and comes back whole
// once the factory is there.
TEST_F(WizardTest, ADrawingKeepsItsWizardsAndTheLinksToThem)
{
    CId poznat, nepoznat, idSipke;
    CByteArray slika;
    Podaci(8).UBajtove(slika);
    {
        CBaseManager mgr(&m_db);
        poznat = CWizard::NadjiIliDodaj(mgr, Podaci(7));
        nepoznat = Dodaj(mgr, CNeprocitaniWizardData(9, slika));
        auto* sipka = new CSipka;
        sipka->SetWizard(poznat);
        ASSERT_TRUE(mgr.addent(idSipke, sipka));
        mgr.closeent(sipka);
    }
    ASSERT_FALSE(poznat.IsNull());
    ASSERT_FALSE(nepoznat.IsNull());
    AcDbDatabase prvi(false), drugi(false);
    const std::string tekst = SnimiIOtvori(m_db, prvi, "prvi.dxf");
    EXPECT_NE(std::string::npos, tekst.find("S4WIZARD"));
    EXPECT_EQ(tekst, SnimiIOtvori(prvi, drugi, "drugi.dxf"));

    CBaseManager mgr(&drugi);
    EXPECT_EQ((std::vector<CId>{U(drugi, poznat), U(drugi, nepoznat)}), Wizardi(mgr));
    auto* sipka = dynamic_cast<AInstanca*>(mgr.getentR(U(drugi, idSipke)));
    ASSERT_TRUE(sipka);
    ASSERT_EQ(U(drugi, poznat), sipka->GetWizard());
    const CWizard* w = CWizard::cast(mgr.getobjR(sipka->GetWizard()));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->GetData() == Podaci(7));
    EXPECT_EQ(ewiKontGreda, w->GetData().GetWizardID());
    const CWizard* n = CWizard::cast(mgr.getobjR(U(drugi, nepoznat)));
    ASSERT_TRUE(n);
    EXPECT_EQ(ewiNepoznat, n->GetData().GetWizardID());
    mgr.closeobj(w);
    mgr.closeobj(n);
    mgr.closeent(sipka);

    // Opened while the kind's module is not loaded, saved, opened with it again.
    m_registracija.reset();
    AcDbDatabase bez(false), sa(false);
    EXPECT_EQ(tekst, SnimiIOtvori(m_db, bez, "bez.dxf"));
    {
        CBaseManager uBez(&bez);
        const CWizard* kept = CWizard::cast(uBez.getobjR(U(bez, poznat)));
        ASSERT_TRUE(kept);
        EXPECT_EQ(ewiNepoznat, kept->GetData().GetWizardID());
        uBez.closeobj(kept);
    }
    m_registracija = std::make_unique<CRegisterWizardFactory>(ewiKontGreda, &CTestWizardData::Napravi);
    EXPECT_EQ(tekst, SnimiIOtvori(bez, sa, "sa.dxf"));
    CBaseManager uSa(&sa);
    const CWizard* opet = CWizard::cast(uSa.getobjR(U(sa, poznat)));
    ASSERT_TRUE(opet);
    EXPECT_TRUE(opet->GetData() == Podaci(7));
    uSa.closeobj(opet);
}

// A damaged record in a drawing file: the drawing opens, the record stays a proxy and is saved
// back as it was.
TEST_F(WizardTest, ADamagedRecordInAFileStaysAProxyAndTheDrawingOpens)
{
    CId id;
    {
        CBaseManager mgr(&m_db);
        id = CWizard::NadjiIliDodaj(mgr, Podaci(7));
    }
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(WidePath("crtez.dxf")));
    const std::string tekst = ReadFile(Path("crtez.dxf"));
    CByteArray slika;
    Podaci(7).UBajtove(slika);
    // The kind, the count and the chunk size.
    auto glava = [](int broj, int komad)
    {
        return "100\nCWizard\n 70\n1\n 90\n4\n 90\n" + std::to_string(broj) + "\n 90\n" +
               std::to_string(komad) + "\n";
    };
    const std::string glavaZapisa = glava(slika.GetSize(), 64);
    const size_t i = tekst.find(glavaZapisa);
    ASSERT_NE(std::string::npos, i) << tekst;
    const struct
    {
        const char* ime;
        std::string zamena;
        int status;
    } slucajevi[] = {
        // The record's groups end before the count (56), or another group stands for a chunk (52).
        {"a group missing", glava(slika.GetSize() + 1, 64), 56},
        {"a group of another code", glava(slika.GetSize(), 64) + "  1", 52},
        {"a negative count", glava(-1, 64), 151},
        {"a chunk longer than the chunk size", glava(slika.GetSize(), 8), 151},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        std::string izmenjen = tekst;
        izmenjen.replace(i, glavaZapisa.size() + (s.status == 52 ? 3 : 0), s.zamena);
        WriteFile(Path("izmenjen.dxf"), izmenjen);
        AcDbDatabase db(false);
        host::ClearCommandLineOutput();
        ASSERT_EQ(Acad::eOk, db.dxfIn(WidePath("izmenjen.dxf")));
        EXPECT_NE(std::wstring::npos,
                  host::CommandLineOutput().find(L"S4WIZARD " + id.GetObjectId().handle().text() +
                                                 L": status " + std::to_wstring(s.status)))
            << os::WideToUtf8(host::CommandLineOutput());
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(o, U(db, id).GetObjectId(), AcDb::kForRead));
        EXPECT_TRUE(dynamic_cast<AcDbProxyObject*>(o));
        o->close();
        ASSERT_EQ(Acad::eOk, db.dxfOut(WidePath("opet.dxf")));
        EXPECT_EQ(izmenjen, ReadFile(Path("opet.dxf")));
    }
}

TEST_F(WizardTest, TheDocumentsListHoldsOnlyWizards)
{
    CBaseManager mgr(&m_db);
    const CId prvi = Dodaj(mgr, Podaci(1));
    const CId drugi = Dodaj(mgr, Podaci(2));
    ASSERT_FALSE(prvi.IsNull());
    CDokument* d = CDokument::getW(mgr);
    std::unique_ptr<AObjectIdArray> lista(d->ObjectArrayW(1));
    EXPECT_TRUE(lista->DodajNovi(new CTestObjekat, mgr).IsNull());
    EXPECT_TRUE(lista->DodajNovi(new COplata, mgr).IsNull());
    EXPECT_EQ(2, lista->BrojElemenata());
    EXPECT_EQ(drugi, lista->DajId(1));
    EXPECT_TRUE(lista->UkloniId(prvi, mgr));
    EXPECT_EQ(1, lista->BrojElemenata());
    EXPECT_EQ(drugi, lista->DajId(0));
    lista.reset();
    mgr.closeobj(d);
    // What the list held stays in the drawing; a cast of another class answers null.
    S4Object* o = mgr.getobjR(prvi);
    EXPECT_TRUE(CWizard::cast(o));
    mgr.closeobj(o);
    d = CDokument::getR(mgr);
    EXPECT_EQ(nullptr, CWizard::cast(d));
    mgr.closeobj(d);
}

TEST_F(WizardTest, TheStoreWalkSharesEqualInputAndAddsChangedInput)
{
    CBaseManager mgr(&m_db);
    const CId prvi = CWizard::NadjiIliDodaj(mgr, Podaci(1));
    EXPECT_EQ(prvi, CWizard::NadjiIliDodaj(mgr, Podaci(1)));
    EXPECT_EQ(1u, Wizardi(mgr).size());
    const CId drugi = CWizard::NadjiIliDodaj(mgr, Podaci(2));
    EXPECT_NE(prvi, drugi);
    EXPECT_EQ((std::vector<CId>{prvi, drugi}), Wizardi(mgr));
    // Input kept unread, with the same image, is another kind.
    CByteArray slika;
    Podaci(4).UBajtove(slika);
    const CId neprocitan = Dodaj(mgr, CNeprocitaniWizardData(ewiKontGreda, slika));
    const CId cetvrti = CWizard::NadjiIliDodaj(mgr, Podaci(4));
    EXPECT_FALSE(cetvrti.IsNull());
    EXPECT_NE(neprocitan, cetvrti);
    // Two equal ones: the first in list order.
    const CId treci = Dodaj(mgr, Podaci(3));
    Dodaj(mgr, Podaci(3));
    EXPECT_EQ(treci, CWizard::NadjiIliDodaj(mgr, Podaci(3)));
    EXPECT_EQ(6u, Wizardi(mgr).size());
    // Every object the walk opened is closed: the document opens for writing.
    CDokument* d = CDokument::getW(mgr);
    EXPECT_TRUE(d);
    mgr.closeobj(d);
    // Without a document nothing is stored.
    AcDbDatabase prazan(false);
    CBaseManager uPraznom(&prazan);
    EXPECT_TRUE(CWizard::NadjiIliDodaj(uPraznom, Podaci(1)).IsNull());
}

// The wizard's edit holds the picked entity and its wizard open while its own walk reopens them.
TEST_F(WizardTest, AWizardOpensForManyReadersAtOnce)
{
    CBaseManager mgr(&m_db);
    const CId id = CWizard::NadjiIliDodaj(mgr, Podaci(1));
    const CWizard* prvi = CWizard::cast(mgr.getobjR(id));
    const CWizard* drugi = CWizard::cast(mgr.getobjR(id));
    ASSERT_TRUE(prvi);
    ASSERT_TRUE(drugi);
    EXPECT_EQ(id, CWizard::NadjiIliDodaj(mgr, Podaci(1)));
    EXPECT_EQ(nullptr, mgr.getobjW(id));
    mgr.closeobj(prvi);
    mgr.closeobj(drugi);
    S4Object* upis = mgr.getobjW(id);
    EXPECT_TRUE(upis);
    mgr.closeobj(upis);
}

TEST_F(WizardTest, AnErasedWizardLeavesTheListAndItsLinksOpenAsNull)
{
    CBaseManager mgr(&m_db);
    const CId id = CWizard::NadjiIliDodaj(mgr, Podaci(1));
    CId idSipke;
    auto* sipka = new CSipka;
    sipka->SetWizard(id);
    ASSERT_TRUE(mgr.addent(idSipke, sipka));
    mgr.closeent(sipka);
    ASSERT_TRUE(mgr.removeobj(id));
    EXPECT_TRUE(Wizardi(mgr).empty());
    auto* procitana = dynamic_cast<AInstanca*>(mgr.getentR(idSipke));
    ASSERT_TRUE(procitana);
    EXPECT_EQ(id, procitana->GetWizard());
    EXPECT_EQ(nullptr, mgr.getobjR(procitana->GetWizard()));
    mgr.closeent(procitana);
}

TEST_F(WizardTest, AWizardAddedUnderAnUndoMarkGoesWithTheRollBack)
{
    CId id;
    {
        CBaseManager mgr(&m_db, etlLevel3);
        id = CWizard::NadjiIliDodaj(mgr, Podaci(1));
        ASSERT_FALSE(id.IsNull());
        mgr.commit(false);
    }
    CBaseManager mgr(&m_db);
    EXPECT_TRUE(Wizardi(mgr).empty());
    EXPECT_EQ(nullptr, mgr.getobjR(id));
}

TEST(EntityStoreUtilsTest, DimensionStylesAreFoundByNameAndTheDefaultIsTheCurrentOne)
{
    AcDbDatabase db;
    AcDbDimStyleTable* stilovi = nullptr;
    ASSERT_EQ(Acad::eOk, db.getDimStyleTable(stilovi, AcDb::kForWrite));
    AcDbObjectId standard, kota, obrisan;
    ASSERT_EQ(Acad::eOk, stilovi->getAt(L"Standard", standard));
    for (auto [ime, id] : {std::pair{L"Kota", &kota}, std::pair{L"Obrisan", &obrisan}})
    {
        auto* r = new AcDbDimStyleTableRecord;
        r->setName(ime);
        ASSERT_EQ(Acad::eOk, stilovi->add(*id, r));
        r->close();
    }
    stilovi->close();
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, obrisan, AcDb::kForWrite));
    o->erase();
    o->close();

    const struct
    {
        const wchar_t* ime;
        AcDbObjectId id;
    } slucajevi[] = {{L"Kota", kota},           {L"KOTA", kota},
                     {L"Standard", standard},   {L"Obrisan", AcDbObjectId()},
                     {L"Nema", AcDbObjectId()}, {L"", AcDbObjectId()}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.id, CEntityStoreUtils::GetIdStilDimenz(s.ime, &db)) << os::WideToUtf8(s.ime);
    EXPECT_EQ(CString(L"Standard"), CEntityStoreUtils::GetDefaultIdStilDimenz(&db));
    ASSERT_EQ(Acad::eOk, db.setDimstyle(kota));
    EXPECT_EQ(CString(L"Kota"), CEntityStoreUtils::GetDefaultIdStilDimenz(&db));

    // The working drawing without one; a drawing without styles has no default.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    EXPECT_EQ(kota, CEntityStoreUtils::GetIdStilDimenz(L"Kota"));
    EXPECT_EQ(CString(L"Kota"), CEntityStoreUtils::GetDefaultIdStilDimenz());
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    AcDbDatabase prazan(false);
    EXPECT_TRUE(CEntityStoreUtils::GetIdStilDimenz(L"Standard", &prazan).isNull());
    EXPECT_EQ(CString(), CEntityStoreUtils::GetDefaultIdStilDimenz(&prazan));
}
// The style combo lists the styles of the drawing given, else of the working one, selects the
// current style and is enabled as asked.
TEST(EntityStoreUtilsTest, TheStyleComboListsTheDrawingsStylesWithTheCurrentOneSelected)
{
    AcDbDatabase db, radni;
    AcDbObjectId standard, kota;
    {
        AcDbDimStyleTable* stilovi = nullptr;
        ASSERT_EQ(Acad::eOk, db.getDimStyleTable(stilovi, AcDb::kForWrite));
        ASSERT_EQ(Acad::eOk, stilovi->getAt(L"Standard", standard));
        auto* r = new AcDbDimStyleTableRecord;
        r->setName(L"Kota");
        ASSERT_EQ(Acad::eOk, stilovi->add(kota, r));
        r->close();
        stilovi->close();
    }
    ASSERT_EQ(Acad::eOk, db.setDimstyle(kota));
    CWnd dijalog;
    ASSERT_TRUE(dijalog.CreateEx(0, L"Dialog", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    CComboBox kombo;
    ASSERT_TRUE(kombo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 200, 100), &dijalog, 100));
    auto redovi = [&]
    {
        std::vector<std::string> out;
        for (int i = 0; i < kombo.GetCount(); ++i)
        {
            CString t;
            kombo.GetLBText(i, t);
            out.push_back(os::WideToUtf8(t.GetString()));
        }
        return out;
    };
    const std::vector<std::string> oba = {"Standard", "Kota"};
    CArray<AcDbObjectId> idovi;
    idovi.Add(AcDbObjectId());

    // Another working drawing does not matter when one is given.
    acdbHostApplicationServices()->setWorkingDatabase(&radni);
    EXPECT_EQ(1, CEntityStoreUtils::InitComboStilDimenz(kombo, idovi, 0, &db));
    EXPECT_EQ(oba, redovi());
    ASSERT_EQ(2, idovi.GetSize());
    EXPECT_EQ(standard, idovi[0]);
    EXPECT_EQ(kota, idovi[1]);
    EXPECT_EQ(1, kombo.GetCurSel());
    EXPECT_FALSE(kombo.IsWindowEnabled());

    // Without one the working drawing's; filling again replaces the rows.
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    ASSERT_EQ(Acad::eOk, db.setDimstyle(standard));
    EXPECT_EQ(0, CEntityStoreUtils::InitComboStilDimenz(kombo, idovi, 1));
    EXPECT_EQ(oba, redovi());
    EXPECT_EQ(2, idovi.GetSize());
    EXPECT_EQ(0, kombo.GetCurSel());
    EXPECT_TRUE(kombo.IsWindowEnabled());

    // No drawing at all: nothing to choose.
    acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_EQ(-1, CEntityStoreUtils::InitComboStilDimenz(kombo, idovi, 1));
    EXPECT_TRUE(redovi().empty());
    EXPECT_EQ(0, idovi.GetSize());
    EXPECT_EQ(-1, kombo.GetCurSel());
    kombo.DestroyWindow();
    dijalog.DestroyWindow();
}
} // namespace
} // namespace WizardTests
