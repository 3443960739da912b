/*
 * Tests the dimension styles held by a drawing's document and the lists of names in use that it
 * draws from the entities. The fixture adds entities with a style name to the drawing m_db and
 * asks the document for the names of one class; tests compare such lists after adding, restyling,
 * erasing, undoing and reading back. Others copy whole style sets, set styles through the sk
 * functions, or send a drawing through DXF to see its styles merged with those of the settings
 * file.
 */
#include "CrtezTest.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "entitystore/Serija.h"
#include "entitystore/Simbol.h"
#include "entitystore/Sipka.h"
#include "entitystore/StilKoteEntiteta.h"
#include "settings/KonfigListaStilaKote_SerijaUOsnovi.h"
#include "host/DbDatabase.h"

#include <gtest/gtest.h>

#include <vector>

namespace DokumentStilKoteTests
{
namespace
{
class DokumentStilKoteTest : public CCrtezTest
{
protected:
    template <class T> CId Sa(T* e, const wchar_t* stil)
    {
        e->SetStilKotiranja(stil);
        return Dodaj(e);
    }

    // The drawing must already have a document, as the pointer is used untested. A manager made
    // for the call reads the drawing as it stands now; without db that is the fixture's own.
    std::vector<CString> Koristi(int klasa, AcDbDatabase* db = nullptr)
    {
        CBaseManager mgr(db ? db : &m_db);
        CDokument* d = CDokument::getR(mgr);
        OCArray<CString> imena;
        // No expected list holds this name, so each comparison also proves that the array is
        // emptied before it is filled.
        imena.Add(L"ostaje?");
        d->GetStilKoteR().DajSpisakKoriscenihStilova(klasa, imena);
        return std::vector<CString>(imena.GetData(), imena.GetData() + imena.GetSize());
    }
};

// Names are expected in the order of their first use and once each: S1, S2, S1 and K give S1, S2,
// K.
TEST_F(DokumentStilKoteTest, UsedStylesAreThoseOfTheEntitiesOfTheClass)
{
    Sa(new CKonstSerijaUosnovi, L"S1");
    Sa(new CPromSerijaUosnovi, L"S2");
    Sa(new CKonstSerijaUosnovi, L"S1");
    Sa(new CKonstSerijaUpoduznomPreseku, L"P");
    Sa(new CKonstSerijaUosnovi, L"");
    // The class of a dimension is set on the object, so K counts with the series in plan; the next
    // CKota, left as made, counts with Sipka.
    auto* kota = new CKota;
    kota->SetKlasaStilaKotiranja(SerijaUOsnovi);
    Sa(kota, L"K");
    Sa(new CKota, L"Sipke");
    Sa(new CSpecifikator, L"Spec");
    Sa(new CSimbolPresekaOdrediste, L"Simbol");
    Sa(new CMontaznaArmatura, L"Mont");
    Sa(new CMreza, L"M1");
    // CMrezaUPreseku belongs to the same class as CMreza, so M2 is expected in one list with M1.
    Sa(new CMrezaUPreseku, L"M2");
    Sa(new CMreza, L"M1");
    Sa(new CPoprecniPresek, L"Presek");
    // Carried by no other entity, so a list that still counted erased ones would show it.
    CId obrisana = Sa(new CPromSerijaUosnovi, L"Obrisana");
    {
        CBaseManager mgr(&m_db);
        ASSERT_TRUE(mgr.removeent(obrisana));
    }
    using V = std::vector<CString>;
    EXPECT_EQ((V{L"S1", L"S2", L"K"}), Koristi(SerijaUOsnovi));
    EXPECT_EQ((V{L"P"}), Koristi(SerijaUPoduznomPreseku));
    EXPECT_EQ((V{}), Koristi(SerijaUPoprecnomPreseku));
    EXPECT_EQ((V{L"Sipke"}), Koristi(Sipka));
    EXPECT_EQ((V{L"Spec"}), Koristi(Specifikator));
    EXPECT_EQ((V{L"Simbol"}), Koristi(SimbolPreseka));
    EXPECT_EQ((V{L"Mont"}), Koristi(MontArm));
    EXPECT_EQ((V{L"M1", L"M2"}), Koristi(Mreza));
    EXPECT_EQ((V{L"Presek"}), Koristi(PoprecniPresek));
}
// The list is asked after each kind of change of the drawing: it follows every one.
TEST_F(DokumentStilKoteTest, UsedStylesFollowEachChangeOfTheDrawing)
{
    using V = std::vector<CString>;
    // Restyles a series already in the drawing. It is closed again here, so the change is finished
    // before the list is asked. A failed ASSERT leaves the lambda alone, not the test.
    const auto restil = [&](const CId& id, const wchar_t* stil)
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<ASerija*>(mgr.getentW(id));
        ASSERT_TRUE(s);
        s->SetStilKotiranja(stil);
        mgr.closeent(s);
    };
    EXPECT_EQ((V{}), Koristi(SerijaUOsnovi));
    const CId prva = Sa(new CKonstSerijaUosnovi, L"S1");
    EXPECT_EQ((V{L"S1"}), Koristi(SerijaUOsnovi));
    const CId druga = Sa(new CKonstSerijaUosnovi, L"S2");
    EXPECT_EQ((V{L"S1", L"S2"}), Koristi(SerijaUOsnovi));
    // The order follows the series, not the age of the names: prva now carries S3, which therefore
    // comes before S2.
    restil(prva, L"S3");
    EXPECT_EQ((V{L"S3", L"S2"}), Koristi(SerijaUOsnovi));
    // Two series with one name give one entry, and S2 has no user left.
    restil(druga, L"S3");
    EXPECT_EQ((V{L"S3"}), Koristi(SerijaUOsnovi));
    restil(druga, L"S2");
    {
        CBaseManager mgr(&m_db);
        ASSERT_TRUE(mgr.removeent(druga));
    }
    EXPECT_EQ((V{L"S3"}), Koristi(SerijaUOsnovi));
    // One mark covers both an added series and a restyled one; rolling back has to undo the two
    // together, from S5, S4 to S3.
    int mark = m_db.beginUndoMark();
    Sa(new CKonstSerijaUosnovi, L"S4");
    restil(prva, L"S5");
    EXPECT_EQ((V{L"S5", L"S4"}), Koristi(SerijaUOsnovi));
    ASSERT_EQ(Acad::eOk, m_db.rollBackToUndoMark(mark));
    EXPECT_EQ((V{L"S3"}), Koristi(SerijaUOsnovi));
    mark = m_db.beginUndoMark();
    {
        CBaseManager mgr(&m_db);
        ASSERT_TRUE(mgr.removeent(prva));
    }
    EXPECT_EQ((V{}), Koristi(SerijaUOsnovi));
    ASSERT_EQ(Acad::eOk, m_db.rollBackToUndoMark(mark));
    EXPECT_EQ((V{L"S3"}), Koristi(SerijaUOsnovi));
    AcDbDatabase novi(false);
    SnimiIOtvori(novi);
    EXPECT_EQ((V{L"S3"}), Koristi(SerijaUOsnovi, &novi));
    EXPECT_EQ((V{}), Koristi(Mreza, &novi));
}
// The lists of two style sets, record by record: names, origins and the bytes each list writes.
void OcekujJednake(const CDokumentStilKote& a, const CDokumentStilKote& b)
{
    for (int klasa = 0; klasa < CDokumentStilKote::kBrojKlasa; ++klasa)
    {
        SCOPED_TRACE(klasa);
        const AConfigList* la = a.ConfigListR(klasa);
        const AConfigList* lb = b.ConfigListR(klasa);
        ASSERT_TRUE(la && lb);
        // Lists and data must be separate objects as well as equal, or a change made through one
        // set would show in the other.
        EXPECT_NE(la, lb);
        // Has to stop here on a difference, because the loop indexes both lists by the count of
        // the first.
        ASSERT_EQ(la->Count(), lb->Count());
        for (int i = 0; i < la->Count(); ++i)
        {
            EXPECT_EQ(la->Name(i), lb->Name(i));
            EXPECT_EQ(la->Origin(i), lb->Origin(i));
            EXPECT_NE(la->DataR(i), lb->DataR(i));
        }
        EXPECT_EQ(ConfigListDetail::CRCSlike(*la), ConfigListDetail::CRCSlike(*lb));
    }
}

TEST_F(DokumentStilKoteTest, ACopyOfTheStylesIsWrittenBackWithItsChange)
{
    CDokumentStilKote kopija;
    {
        CBaseManager mgr(&m_db);
        kopija = CDokument::getR(mgr)->GetStilKoteR();
    }
    // Each class gets a new record, so the assignment below has to carry changed lengths for the
    // whole set.
    for (int klasa = 0; klasa < CDokumentStilKote::kBrojKlasa; ++klasa)
        ASSERT_TRUE(kopija.ConfigListW(klasa)->Add(-1));
    AConfigList* serije = kopija.ConfigListW(SerijaUOsnovi);
    const int zadnji = serije->Count() - 1;
    ASSERT_TRUE(serije->SetName(zadnji, L"Izmenjen"));
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->GetStilKoteW() = kopija;
        EXPECT_EQ(L"Izmenjen", d->GetStilKoteR().ConfigListR(SerijaUOsnovi)->Name(zadnji));
        OcekujJednake(d->GetStilKoteR(), kopija);
        mgr.closeobj(d);
    }
    // A copy of a copy, its source gone before it is read.
    auto* izvor = new CDokumentStilKote(kopija);
    CDokumentStilKote drugaKopija(*izvor);
    OcekujJednake(drugaKopija, kopija);
    // A copy still pointing to its source's lists would read freed memory in the comparison after
    // this.
    delete izvor;
    OcekujJednake(drugaKopija, kopija);
    EXPECT_EQ(nullptr, drugaKopija.ConfigListR(-1));
    EXPECT_EQ(nullptr, drugaKopija.ConfigListW(CDokumentStilKote::kBrojKlasa));
}

// Counts what the reactors are told of the object.
struct CIzmene : AcDbObjectReactor
{
    int izmena = 0;
    void modified(const AcDbObject*) override { ++izmena; }
};

// The style of every kind of entity that carries one, and of a bar that carries none: get after
// set, a set refused on a read open, a set changing the entity as a write does (undo, redraw,
// reactors), and commit(false) of a level-3 manager giving the old name back.
TEST_F(DokumentStilKoteTest, TheStyleOfEveryKindOfEntity)
{
    auto* kota = new CKota;
    kota->SetKlasaStilaKotiranja(SerijaUOsnovi);
    // klasa is the answer due from sk::getKlasa. With -1 the entity has no style: get and set must
    // return false, with no redraw and no notice to the reactor.
    const struct
    {
        const char* ime;
        S4Entity* entitet;
        int klasa;
    } slucajevi[] = {
        {"series in plan", new CKonstSerijaUosnovi, SerijaUOsnovi},
        {"series in cross section", new CKonstSerijaUpoprecnomPreseku, SerijaUPoprecnomPreseku},
        {"dimension", kota, SerijaUOsnovi},
        {"bar dimension", new CKota, Sipka},
        {"specifier", new CSpecifikator, Specifikator},
        {"section symbol", new CSimbolPresekaOdrediste, SimbolPreseka},
        {"mesh", new CMreza, Mreza},
        {"mesh in section", new CMrezaUPreseku, Mreza},
        {"cross section", new CPoprecniPresek, PoprecniPresek},
        {"assembly reinforcement", new CMontaznaArmatura, MontArm},
        {"bar", new CSipka, -1},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        EXPECT_EQ(c.klasa, sk::getKlasa(c.entitet));
        const CId id = Dodaj(c.entitet);
        CBaseManager mgr(&m_db);
        S4Entity* e = mgr.getentR(id);
        ASSERT_TRUE(e);
        CString ime = L"ostaje";
        // Another class than the entity's own is refused and the name left alone; for the bar, -1
        // + 1 asks for class 0.
        EXPECT_FALSE(sk::getStilKote(e, c.klasa + 1, ime));
        EXPECT_EQ(L"ostaje", ime);
        EXPECT_FALSE(sk::setStilKote(e, c.klasa, L"Citan"));
        EXPECT_EQ(c.klasa >= 0, sk::getStilKote(e, c.klasa, ime));
        EXPECT_NE(L"Citan", ime);
        CIzmene izmene;
        e->addReactor(&izmene);
        ASSERT_EQ(Acad::eOk, e->upgradeOpen());
        // Read after the upgrade, so the difference comes from the set alone: one more for a
        // styled entity, none from the refused set of another class.
        const int crtanja = e->graphicsModifiedCount();
        EXPECT_EQ(c.klasa >= 0, sk::setStilKote(e, c.klasa, L"Novi"));
        EXPECT_FALSE(sk::setStilKote(e, c.klasa + 1, L"Drugi razred"));
        EXPECT_EQ(crtanja + (c.klasa >= 0 ? 1 : 0), e->graphicsModifiedCount());
        ASSERT_EQ(Acad::eOk, e->downgradeOpen());
        mgr.closeent(e);
        // Checked after the downgrade and the close, as the modified notice comes at the end of a
        // write and not with the set.
        EXPECT_EQ(c.klasa >= 0 ? 1 : 0, izmene.izmena);
        // The reactor is local to this pass, so the entity must forget it before it is destroyed.
        e->removeReactor(&izmene);
        if (c.klasa < 0) continue;
        {
            // The entity is closed before commit(false), so the discarding must reach changes
            // already closed; Novi, from the earlier write, has to return.
            CBaseManager ponisti(&m_db, etlLevel3);
            S4Entity* w = ponisti.getentW(id);
            ASSERT_TRUE(sk::setStilKote(w, c.klasa, L"Ponisten"));
            ponisti.closeent(w);
            ponisti.commit(false);
        }
        e = mgr.getentR(id);
        ASSERT_TRUE(sk::getStilKote(e, c.klasa, ime));
        EXPECT_EQ(L"Novi", ime);
        mgr.closeent(e);
    }
    EXPECT_EQ(-1, sk::getKlasa(nullptr));
}

// A settings-file style whose data differ from the drawing's own of that name.
void IzmeniPodatke(AConfigList& lista, int i)
{
    // Valid for lists of SerijaUOsnovi alone, because of the cast. The flag is flipped so that the
    // data differ whatever it was; a second call on the record would undo the first.
    auto& stil = static_cast<CKonfigListaStilaKote_SerijaUOsnovi&>(lista).DataSetW(i);
    stil.m_bRavnanjePoSredini = !stil.m_bRavnanjePoSredini;
}

// A new drawing holds the settings-file styles; a drawing read holds them with its own after
// them: one equal to a settings-file style is of that origin, one of its own of document origin,
// and one under a settings-file name with other data is renamed, its series following.
TEST_F(DokumentStilKoteTest, ADrawingHoldsTheSettingsFileStylesWithItsOwnAfterThem)
{
    const AConfigList& aplikacija = *GlobalConfigListStilKote(SerijaUOsnovi);
    ASSERT_GT(aplikacija.Count(), 0);
    const CString ime0 = aplikacija.Name(0);
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        for (int klasa = 0; klasa < CDokumentStilKote::kBrojKlasa; ++klasa)
        {
            const AConfigList* lista = d->GetStilKoteR().ConfigListR(klasa);
            ASSERT_EQ(GlobalConfigListStilKote((EKlasaStilaKotiranja)klasa)->Count(), lista->Count());
            for (int i = 0; i < lista->Count(); ++i)
                EXPECT_EQ(coApplication, lista->Origin(i)) << klasa << " " << i;
        }
        AConfigList* lista = d->GetStilKoteW().ConfigListW(SerijaUOsnovi);
        ASSERT_TRUE(lista->Add(0));
        ASSERT_TRUE(lista->SetName(lista->Count() - 1, L"Vlastiti"));
        IzmeniPodatke(*lista, lista->Count() - 1);
        // Record 0 keeps its settings-file name but gets other data, the case that must end in a
        // rename; Vlastiti is the case of a name of the drawing's own.
        IzmeniPodatke(*lista, 0);
        mgr.closeobj(d);
    }
    auto serija = [&](const wchar_t* stil)
    {
        auto* s = new CKonstSerijaUosnovi;
        s->SetStilKotiranja(stil);
        return Dodaj(s);
    };
    const CId izmenjena = serija(ime0), vlastita = serija(L"Vlastiti");
    AcDbDatabase novi(false);
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(WidePath("a.dxf")));
    ASSERT_EQ(Acad::eOk, novi.dxfIn(WidePath("a.dxf")));
    ASSERT_TRUE(CDokument::InitDocument(&novi));
    CBaseManager mgr(&novi);
    CString novoIme;
    {
        const CDokument* d = CDokument::getR(mgr);
        const AConfigList* lista = d->GetStilKoteR().ConfigListR(SerijaUOsnovi);
        // The changed record 0 and Vlastiti come on top: with 3 settings-file styles the list has
        // 5, those two at indexes 3 and 4.
        ASSERT_EQ(aplikacija.Count() + 2, lista->Count());
        for (int i = 0; i < aplikacija.Count(); ++i)
        {
            EXPECT_EQ(aplikacija.Name(i), lista->Name(i));
            EXPECT_EQ(coApplication, lista->Origin(i));
        }
        const int n = aplikacija.Count();
        novoIme = lista->Name(n);
        EXPECT_NE(ime0, novoIme);
        EXPECT_EQ(coDocument, lista->Origin(n));
        EXPECT_EQ(L"Vlastiti", lista->Name(n + 1));
        EXPECT_EQ(coDocument, lista->Origin(n + 1));
        const auto& sopstveni = static_cast<const CKonfigListaStilaKote_SerijaUOsnovi*>(lista)->DataSetR(n);
        EXPECT_NE(static_cast<const CKonfigListaStilaKote_SerijaUOsnovi&>(aplikacija).DataSetR(0), sopstveni);
        mgr.closeobj(d);
    }
    const auto stil = [&](const CId& id)
    {
        CString ime;
        AcDbObjectId uNovom;
        // Ids of m_db do not hold in another database, so the series is found by its handle, which
        // the file keeps.
        EXPECT_EQ(Acad::eOk, novi.getAcDbObjectId(uNovom, false, id.GetObjectId().handle()));
        S4Entity* e = mgr.getentR(CId(uNovom));
        EXPECT_TRUE(sk::getStilKote(e, SerijaUOsnovi, ime));
        mgr.closeent(e);
        return ime;
    };
    EXPECT_EQ(novoIme, stil(izmenjena));
    EXPECT_EQ(L"Vlastiti", stil(vlastita));
    // Opened again, the drawing keeps what the first opening made of it.
    ASSERT_TRUE(CDokument::InitDocument(&novi));
    EXPECT_EQ(novoIme, stil(izmenjena));
    const CDokument* d = CDokument::getR(mgr);
    // A second merge must not add the two styles again.
    EXPECT_EQ(aplikacija.Count() + 2, d->GetStilKoteR().ConfigListR(SerijaUOsnovi)->Count());
    mgr.closeobj(d);
}

// The names in use as keys of a map, each with the value given; the map emptied first.
TEST_F(DokumentStilKoteTest, UsedStylesAsKeysOfAMap)
{
    Dodaj(
        []
        {
            auto* s = new CKonstSerijaUosnovi;
            s->SetStilKotiranja(L"S1");
            return s;
        }());
    Dodaj(
        []
        {
            auto* s = new CKonstSerijaUosnovi;
            s->SetStilKotiranja(L"S2");
            return s;
        }());
    CBaseManager mgr(&m_db);
    const CDokument* d = CDokument::getR(mgr);
    CMapStringToPtr mapa(10);
    int oznaka = 0;
    // If it stayed, the count below would be 3 instead of 2.
    mapa.SetAt(L"staro", nullptr);
    d->GetStilKoteR().DajSpisakKoriscenihStilova(SerijaUOsnovi, mapa, &oznaka);
    EXPECT_EQ(2, mapa.GetCount());
    void* v = nullptr;
    EXPECT_TRUE(mapa.Lookup(L"S1", v));
    EXPECT_EQ(&oznaka, v);
    EXPECT_TRUE(mapa.Lookup(L"S2", v));
    EXPECT_FALSE(mapa.Lookup(L"s1", v));
    EXPECT_FALSE(mapa.Lookup(L"staro", v));
    // The map still holds S1 and S2 here, and no mesh is in the drawing, so it must come back
    // empty.
    d->GetStilKoteR().DajSpisakKoriscenihStilova(Mreza, mapa, nullptr);
    EXPECT_TRUE(mapa.IsEmpty());
    // An index past the last class has no list; the call gives no names.
    d->GetStilKoteR().DajSpisakKoriscenihStilova(CDokumentStilKote::kBrojKlasa, mapa, nullptr);
    EXPECT_TRUE(mapa.IsEmpty());
    mgr.closeobj(d);
}
} // namespace

} // namespace DokumentStilKoteTests
