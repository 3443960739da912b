// The conversion driver over legacy drawings built here: the drawing's settings, formworks
// reused or planned, positions under their legacy numbers or the first free one, the current
// formwork, the plan applied once and committed (or not) by the result.
#include "s3convert/convert/KonverzijaBaze.h"
#include "s3convert/convert/KonvGreske.h"
#include "s3convert/convert/KonvertorKote.h"
#include "s3convert/convert/KonvertorPropisa.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/KotaSipke.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/S3BaseManager.h"
#include "s3convert/DbSys/S3DbEntity.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Referenca.h"
#include "entitystore/Sipka.h"
#include "entitystore/creation/Otvoreno.h"
#include "testkit/DokumentFixture.h"
#include "host/Aced.h"
#include "host/DbDictionary.h"
#include "host/DbSymbolTable.h"
#include "host/ResBuf.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace KonverzijaBazeTests
{
namespace
{
class CPozicija : public ClPozicijaSipke
{
public:
    int GetPieceCount(int) const override { return 1; }
};

class CMreza : public ClPozicijaMrezeBase
{
public:
    int GetRedniBroj() const override { return 1; }
    int GetVidljiv() const override { return 1; }
};

class CEntitet : public S3DbEntity
{
public:
    void SetArraysOwner() override {}
    Acad::ErrorStatus GetExtents(AcGePoint3d&, AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus getStartPoint(AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus getEndPoint(AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
};

// Stands for the bar-position converter: the number only.
std::unique_ptr<APozicijaSipke> PozicijaPoBroju(const ClPozicijaSipkeBase& stara, const CKonvertorPropisa&,
                                                CKonvGreske&)
{
    auto p = std::make_unique<CPozicijaSipke>();
    p->SetRedniBr(stara.GetRedniBroj());
    return p;
}

SKonvertori Konvertori()
{
    SKonvertori k;
    k.pozicijaSipke = &PozicijaPoBroju;
    return k;
}

struct SOplata
{
    std::wstring naziv;
    int kolicina;
    std::set<int> brojevi;
    bool operator==(const SOplata&) const = default;
};

class KonverzijaBazeTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        m_pPodrazumevana = std::make_unique<CDefaultBaseAutoSwitch>(&m_db);
        // The document's own formwork "Oplata" has a bar position numbered 2.
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        m_postojeca = std::unique_ptr<AObjectIdArray>(d->ObjectArrayR(0))->DajId(0);
        mgr.closeobj(d);
        TOtvoreno<COplata> o(mgr, m_postojeca, true);
        ASSERT_TRUE(o);
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(2);
        ASSERT_FALSE(std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr).IsNull());
        o.Zatvori();
        mgr.commit(true);
    }
    void TearDown() override
    {
        m_pPodrazumevana.reset();
        UnregisterLegacyClasses();
        DokumentFixture::TearDown();
    }
    // Legacy formworks of the names and quantities, each with bar positions 1, 2, 3; the last
    // is the root's current formwork.
    void NapraviLegacy(const std::vector<std::pair<const wchar_t*, int>>& oplate, AcDbDatabase* db = nullptr)
    {
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, db ? db : &m_db));
        auto* koren = static_cast<ClS3App*>(o);
        ClIdArray* niz = koren->GetChildrenArray(ClOplata::desc());
        for (size_t i = 0; i < oplate.size(); ++i)
        {
            ClOplata* oplata = nullptr;
            if (i == 0)
                ASSERT_EQ(Acad::eOk, acdbOpenObject(oplata, niz->GetAt(0), AcDb::kForWrite));
            else
            {
                oplata = new ClOplata;
                ASSERT_EQ(Acad::eOk, niz->Append(oplata));
            }
            oplata->SetNaziv(oplate[i].first);
            oplata->SetKolicina(oplate[i].second);
            m_legacyOplate.push_back(oplata->objectId());
            for (int broj : {1, 2, 3})
            {
                auto* p = new CPozicija;
                p->SetRedniBroj(broj);
                ASSERT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
                m_legacyPozicije.push_back(p->objectId());
                p->close();
            }
            oplata->close();
        }
        koren->close();
    }
    // The document's formworks with their bar position numbers, and the current one's index.
    std::vector<SOplata> Oplate(int* tekuca = nullptr)
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        std::vector<SOplata> rezultat;
        if (!d) return rezultat;
        std::unique_ptr<AObjectIdArray> niz(d->ObjectArrayR(0));
        for (int i = 0; i < niz->BrojElemenata(); ++i)
        {
            TOtvoreno<const COplata> o(mgr, niz->DajId(i));
            if (!o) continue;
            SOplata s{o->GetNaziv().GetString(), o->GetKolicina(), {}};
            std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
            for (int j = 0; j < pozicije->BrojElemenata(); ++j)
                if (TOtvoreno<const CPozicijaSipke> p{mgr, pozicije->DajId(j)})
                    s.brojevi.insert(p->GetRedniBroj());
            rezultat.push_back(s);
            if (tekuca && niz->DajId(i) == d->GetTekucaOplata()) *tekuca = i;
        }
        mgr.closeobj(d);
        return rezultat;
    }
    // A legacy entity in model space, or in the block definition of the name (made when missing);
    // a legacy dimension label with kota.
    static void DodajEntitet(AcDbDatabase& db, const wchar_t* blok = ACDB_MODEL_SPACE, bool kota = false)
    {
        AcDbBlockTableRecord* model = nullptr;
        AcDbBlockTable* blokovi = nullptr;
        ASSERT_EQ(Acad::eOk, db.getBlockTable(blokovi, AcDb::kForWrite));
        if (blokovi->getAt(blok, model, AcDb::kForWrite) != Acad::eOk)
        {
            model = new AcDbBlockTableRecord;
            model->setName(blok);
            AcDbObjectId novi;
            ASSERT_EQ(Acad::eOk, blokovi->add(novi, model));
        }
        blokovi->close();
        AcDbObjectId id;
        AcDbEntity* e = kota ? static_cast<AcDbEntity*>(new ClKotaSipke) : new CEntitet;
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(id, e));
        e->close();
        model->close();
    }
    bool ImaDictS3()
    {
        AcDbDictionary* named = nullptr;
        EXPECT_EQ(Acad::eOk, m_db.getNamedObjectsDictionary(named, AcDb::kForRead));
        AcDbObjectId id;
        const bool ima =
            named->getAt(L"DictS3", id) == Acad::eOk || named->getAt(L"DictS3Id", id) == Acad::eOk;
        named->close();
        return ima;
    }

    std::unique_ptr<CDefaultBaseAutoSwitch> m_pPodrazumevana;
    CId m_postojeca;
    std::vector<AcDbObjectId> m_legacyOplate, m_legacyPozicije;
};

// A legacy formwork equal in name and quantity to the document's joins it, its clashing number
// moving to the first free one; the other becomes a new formwork and, as the legacy current
// one, the current formwork. The drawing takes the legacy scale at 0.01 m per unit, LTSCALE 1.
TEST_F(KonverzijaBazeTest, FormworksAndPositionsInOnePlan)
{
    NapraviLegacy({{L"Oplata", 1}, {L"Ploca", 2}});
    CKonvGreske izvestaj;
    EXPECT_TRUE(KonvertujBazu(&m_db, &m_db, true, nullptr, nullptr, &izvestaj, Konvertori()));
    EXPECT_EQ(L"", std::wstring(izvestaj.DajTekst().GetString()));
    int tekuca = -1;
    const std::vector<SOplata> ocekivane{{L"Oplata", 1, {1, 2, 3, 4}}, {L"Ploca", 2, {1, 2, 3}}};
    EXPECT_EQ(ocekivane, Oplate(&tekuca));
    EXPECT_EQ(1, tekuca);
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        EXPECT_DOUBLE_EQ(0.01, d->GetKolikoJeMetaraACADUnit());
        EXPECT_EQ(1, d->GetJedinicaDuzineZaAcu());
        EXPECT_DOUBLE_EQ(50, d->GetRazmera());
        mgr.closeobj(d);
    }
    resbuf rb{};
    ASSERT_EQ(RTNORM, acedGetVar(L"LTSCALE", &rb));
    EXPECT_DOUBLE_EQ(1.0, rb.resval.rreal);

    EXPECT_TRUE(ObrisiLegacyPodatke(&m_db));
    EXPECT_FALSE(ImaDictS3());
    EXPECT_EQ(ocekivane, Oplate());
}

// A missing key is not found; a key written again takes the new value; planned keys take the
// ids of their handles once the plan is applied, keys of handles outside the plan stay unfound.
TEST(MapaIdovaTest, LookupsBeforeAndAfterThePlan)
{
    AcDbDatabase db;
    std::vector<CId> ids;
    for (int i = 0; i < 40; ++i)
    {
        AcDbDictionary* named = nullptr;
        ASSERT_EQ(Acad::eOk, db.getNamedObjectsDictionary(named, AcDb::kForWrite));
        auto* d = new AcDbDictionary;
        AcDbObjectId id;
        ASSERT_EQ(Acad::eOk, named->setAt(std::to_wstring(i).c_str(), d, id));
        d->close();
        named->close();
        ids.push_back(id);
    }
    MapaIdova mapa;
    CId novi;
    int plan = -1;
    EXPECT_FALSE(mapa.Lookup(ids[0], novi));
    EXPECT_FALSE(mapa.LookupPlan(ids[0], plan));
    for (int i = 0; i < 30; ++i)
        mapa.SetPlan(ids[i], i % 3 == 2 ? 99 : i);
    mapa.SetAt(ids[35], ids[36]);
    mapa.SetAt(ids[35], ids[37]);
    EXPECT_EQ(31, mapa.GetCount());
    ASSERT_TRUE(mapa.LookupPlan(ids[4], plan));
    EXPECT_EQ(4, plan);
    EXPECT_FALSE(mapa.Lookup(ids[4], novi));
    mapa.Primenjeno(std::vector<CId>(ids.rbegin(), ids.rbegin() + 30));
    for (int i = 0; i < 30; ++i)
    {
        SCOPED_TRACE(i);
        const bool ima = mapa.Lookup(ids[i], novi);
        EXPECT_EQ(i % 3 != 2, ima);
        if (ima)
        {
            EXPECT_EQ(ids[39 - i], novi);
        }
    }
    ASSERT_TRUE(mapa.Lookup(ids[35], novi));
    EXPECT_EQ(ids[37], novi);
    EXPECT_FALSE(mapa.Lookup(ids[38], novi));
    EXPECT_EQ(31, mapa.GetCount());
}

// Legacy formworks of equal name and quantity become one formwork whose positions take free
// numbers; another quantity makes another formwork under a name of its own.
TEST_F(KonverzijaBazeTest, EqualFormworksMergeAndOthersGetNamesOfTheirOwn)
{
    NapraviLegacy({{L"Oplata", 1}, {L"Ploca", 2}, {L"Ploca", 2}, {L"Ploca", 3}, {L"Oplata", 4}});
    EXPECT_TRUE(KonvertujBazu(&m_db, &m_db, true, nullptr, nullptr, nullptr, Konvertori()));
    int tekuca = -1;
    EXPECT_EQ((std::vector<SOplata>{{L"Oplata", 1, {1, 2, 3, 4}},
                                    {L"Ploca", 2, {1, 2, 3, 4, 5, 6}},
                                    {L"Ploca 2", 3, {1, 2, 3}},
                                    {L"Oplata 2", 4, {1, 2, 3}}}),
              Oplate(&tekuca));
    EXPECT_EQ(3, tekuca);
}

// Outcomes: a formwork the document has no room for is rejected with its positions unrecorded,
// a position without a converter and a legacy entity are not converted; the other formwork
// converts. With commit-with-result a false result keeps nothing; without, the rest is kept.
TEST_F(KonverzijaBazeTest, FailuresAreReportedAndTheResultDecidesTheCommit)
{
    NapraviLegacy({{L"Oplata", 1}, {L"Ploca", 2}});
    {
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(o, m_legacyOplate[0], AcDb::kForWrite));
        auto* mreza = new CMreza;
        ASSERT_EQ(Acad::eOk,
                  static_cast<ClOplata*>(o)->GetChildrenArray(ClPozicijaMrezeBase::desc())->Append(mreza));
        mreza->close();
        o->close();
        DodajEntitet(m_db);
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        std::unique_ptr<AObjectIdArray>(d->ObjectArrayW(0))->PostaviKapacitet(1);
        mgr.closeobj(d);
    }
    const std::vector<SOplata> pre = Oplate();
    for (bool saRezultatom : {true, false})
    {
        SCOPED_TRACE(saRezultatom);
        CKonvGreske izvestaj;
        EXPECT_FALSE(KonvertujBazu(&m_db, &m_db, saRezultatom, nullptr, nullptr, &izvestaj, Konvertori()));
        const std::wstring tekst = izvestaj.DajTekst().GetString();
        EXPECT_EQ(0u, tekst.find(L"1.Greska-odbacio zbog ogranicenja: Oplata, <Ploca>\n")) << tekst;
        EXPECT_NE(std::wstring::npos, tekst.find(L"2.Greska-nije konvertovao: Pozicija, <Oplata>[I]\n"))
            << tekst;
        EXPECT_NE(std::wstring::npos, tekst.find(L"3.Greska-nije konvertovao: ")) << tekst;
        EXPECT_EQ(std::wstring::npos, tekst.find(L"4.")) << tekst;
        if (saRezultatom)
            EXPECT_EQ(pre, Oplate());
        else
            EXPECT_EQ((std::vector<SOplata>{{L"Oplata", 1, {1, 2, 3, 4}}}), Oplate());
    }
}
// The steps of a conversion: each formwork with its bar and mesh positions, each legacy entity
// of model space and of block definitions.
TEST_F(KonverzijaBazeTest, TheCountOfProgressSteps)
{
    EXPECT_EQ(0, S3BaseManager(&m_db).PrebrojObjekte());
    NapraviLegacy({{L"A", 1}, {L"B", 1}});
    for (const AcDbObjectId& id : m_legacyOplate)
    {
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForWrite));
        auto* mreza = new CMreza;
        ASSERT_EQ(Acad::eOk,
                  static_cast<ClOplata*>(o)->GetChildrenArray(ClPozicijaMrezeBase::desc())->Append(mreza));
        mreza->close();
        o->close();
    }
    for (const wchar_t* blok : {ACDB_MODEL_SPACE, ACDB_MODEL_SPACE, ACDB_MODEL_SPACE, L"B", L"B"})
        DodajEntitet(m_db, blok);
    EXPECT_EQ(15, S3BaseManager(&m_db).PrebrojObjekte());
}

// Into another drawing only formworks and positions go; the progress counts the legacy objects
// and entities and steps once per formwork and position.
TEST_F(KonverzijaBazeTest, AnotherTargetTakesFormworksAndPositionsOnly)
{
    AcDbDatabase legacy;
    NapraviLegacy({{L"Ploca", 2}}, &legacy);
    DodajEntitet(legacy);
    host::ClearStatusBarCalls();
    CKonvGreske izvestaj;
    {
        CStatusBarProgressController progres;
        EXPECT_TRUE(KonvertujBazu(&legacy, &m_db, true, nullptr, &progres, &izvestaj, Konvertori()));
    }
    EXPECT_EQ(L"", std::wstring(izvestaj.DajTekst().GetString()));
    EXPECT_EQ((std::vector<SOplata>{{L"Oplata", 1, {2}}, {L"Ploca", 2, {1, 2, 3}}}), Oplate());
    const auto& pozivi = host::StatusBarCalls();
    ASSERT_EQ(6u, pozivi.size());
    EXPECT_EQ(5, pozivi[0].b);
    for (int i = 1; i <= 4; ++i)
        EXPECT_EQ(i, pozivi[i].a);
    EXPECT_EQ(L"restore", pozivi[5].kind);
}

// The entities in two passes: one of a class without a converter is not converted in either
// (one report line, a step in each); a dimension label waits for the second pass (no step in
// the first), where, with no label converter in the table, it is not converted (one line, one
// step).
TEST_F(KonverzijaBazeTest, EntitiesInTwoPasses)
{
    NapraviLegacy({{L"Ploca", 2}});
    DodajEntitet(m_db);
    DodajEntitet(m_db, ACDB_MODEL_SPACE, true);
    host::ClearStatusBarCalls();
    CKonvGreske izvestaj;
    {
        CStatusBarProgressController progres;
        EXPECT_FALSE(KonvertujBazu(&m_db, &m_db, false, nullptr, &progres, &izvestaj, Konvertori()));
    }
    const std::wstring tekst = izvestaj.DajTekst().GetString();
    EXPECT_NE(std::wstring::npos, tekst.find(L"1.Greska-nije konvertovao: ")) << tekst;
    EXPECT_NE(std::wstring::npos, tekst.find(L"2.Greska-nije konvertovao: ")) << tekst;
    EXPECT_EQ(std::wstring::npos, tekst.find(L"3.")) << tekst;
    // The formwork and its three positions, the entity twice, the label once.
    const auto& pozivi = host::StatusBarCalls();
    ASSERT_EQ(9u, pozivi.size());
    EXPECT_EQ(6, pozivi[0].b);
    EXPECT_EQ(7, pozivi[7].a);
    EXPECT_EQ(L"restore", pozivi[8].kind);
}

// Stands for the bar-position converter refusing position 3.
std::unique_ptr<APozicijaSipke> PozicijaOsimTrece(const ClPozicijaSipkeBase& stara,
                                                  const CKonvertorPropisa& k, CKonvGreske& g)
{
    return stara.GetRedniBroj() == 3 ? nullptr : PozicijaPoBroju(stara, k, g);
}

// Stands for the bar converter: a bar of the legacy count.
std::unique_ptr<ASipka> SipkaPoBroju(const ClInstancaBase& stara, S3BaseManager&, const CPlanKreiranja&,
                                     const MapaIdova&)
{
    auto s = std::make_unique<CSipka>();
    s->SetKolicina(stara.GetKolicina(0));
    return s;
}

// Stands for a spiral bar's own label: a bar of count 7 carries one, attached at (7, 0, 0).
SNovaKota KotaSedme(const S3DbEntity& stara, CBaseManager&)
{
    SNovaKota k;
    const ClInstancaBase* s = ClInstancaBase::cast(&stara);
    if (s && s->GetKolicina(0) == 7)
    {
        k.kota = std::make_unique<CKota>();
        k.tacka = AcGePoint3d(7, 0, 0);
    }
    return k;
}

// A legacy bar of the count on the legacy position, on the layer; its id.
AcDbObjectId DodajSipku(const AcDbObjectId& pozicija, int broj, const AcDbObjectId& sloj)
{
    S3DbObject* p = nullptr;
    EXPECT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForWrite));
    auto* e = new ClInstanca;
    e->SetBrojKomada(broj);
    EXPECT_EQ(Acad::eOk, p->GetChildrenArray(ClInstanca::desc())->AppendEntity(e));
    p->close();
    e->setLayer(sloj);
    const AcDbObjectId id = e->objectId();
    e->close();
    return id;
}

// The bars of the first pass go into the lists of their converted positions on their legacy
// layers; one whose position did not convert is not converted. The second pass labels the
// converted bars a label names, a label left with none is not converted; a bar's own label is
// attached to its new bar once the plan is applied.
TEST_F(KonverzijaBazeTest, BarsAndTheirLabelsThroughTheEntityMap)
{
    NapraviLegacy({{L"Ploca", 2}});
    AcDbObjectId sloj;
    {
        AcDbLayerTable* slojevi = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getLayerTable(slojevi, AcDb::kForWrite));
        auto* s = new AcDbLayerTableRecord;
        s->setName(L"Sipke");
        ASSERT_EQ(Acad::eOk, slojevi->add(sloj, s));
        s->close();
        slojevi->close();
    }
    const AcDbObjectId a = DodajSipku(m_legacyPozicije[0], 2, sloj);
    const AcDbObjectId b = DodajSipku(m_legacyPozicije[1], 7, sloj);
    const AcDbObjectId c = DodajSipku(m_legacyPozicije[2], 3, sloj);
    for (const std::vector<AcDbObjectId>& sipke : {std::vector<AcDbObjectId>{c, a, b}, {c}})
    {
        AcDbBlockTable* blokovi = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getBlockTable(blokovi, AcDb::kForRead));
        AcDbBlockTableRecord* model = nullptr;
        ASSERT_EQ(Acad::eOk, blokovi->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
        blokovi->close();
        auto* kota = new ClKotaSipke;
        kota->SetSegments(sipke);
        AcDbObjectId id;
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(id, kota));
        kota->close();
        model->close();
    }
    SKonvertori konvertori = Konvertori();
    konvertori.pozicijaSipke = &PozicijaOsimTrece;
    konvertori.sipka = &SipkaPoBroju;
    konvertori.kotaEntiteta = &KotaSedme;
    konvertori.kota = &KonvertujKotu;
    CKonvGreske izvestaj;
    EXPECT_FALSE(KonvertujBazu(&m_db, &m_db, false, nullptr, nullptr, &izvestaj, konvertori));
    // Position 3, its bar and the label over it alone.
    const std::wstring tekst = izvestaj.DajTekst().GetString();
    EXPECT_NE(std::wstring::npos, tekst.find(L"3.Greska-nije konvertovao: ")) << tekst;
    EXPECT_EQ(std::wstring::npos, tekst.find(L"4.")) << tekst;

    EXPECT_EQ((std::vector<SOplata>{{L"Oplata", 1, {2}}, {L"Ploca", 2, {1, 2}}}), Oplate());
    CBaseManager mgr;
    // The new bars by their counts.
    std::map<int, CId> sipke;
    for (CEntityIterator it(&m_db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
        if (TOtvoreno<const CSipka> s{mgr, it.getId()})
        {
            EXPECT_EQ(sloj, s->layerId());
            sipke[s->GetKolicina()] = it.getId();
            TOtvoreno<const CPozicijaSipke> p{mgr, s->GetParent()};
            ASSERT_TRUE(p);
            EXPECT_EQ(s->GetKolicina() == 2 ? 1 : 2, p->GetRedniBroj());
            std::unique_ptr<AEntityIdArray> lista(p->EntityArrayR(0));
            ASSERT_EQ(1, lista->BrojElemenata());
            EXPECT_EQ(it.getId(), lista->DajId(0));
        }
    ASSERT_EQ((std::vector<int>{2, 7}), (std::vector<int>{sipke.begin()->first, sipke.rbegin()->first}));
    ASSERT_EQ(2u, sipke.size());
    std::multiset<std::vector<CId>> kote;
    for (CEntityIterator it(&m_db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
        if (TOtvoreno<const CKota> k{mgr, it.getId()})
        {
            std::vector<CId> imenovane;
            for (int i = 0; i < k->CountEntities(); ++i)
                imenovane.push_back(k->GetEntity(i));
            kote.insert(imenovane);
            if (imenovane.size() == 1)
            {
                EXPECT_TRUE(k->GetTacka(0).isEqualTo(AcGePoint3d(7, 0, 0)));
            }
        }
    EXPECT_EQ((std::multiset<std::vector<CId>>{{sipke[2], sipke[7]}, {sipke[7]}}), kote);
}
} // namespace
} // namespace KonverzijaBazeTests
