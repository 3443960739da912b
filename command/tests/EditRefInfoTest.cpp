/*
 * Checks the three numbers, class, instance kind and geometry kind, that are worked out for an
 * entity given by its id. The fixture builds a drawing with positions of known geometry, helpers
 * add entities and the references that label them, and tables pair each id with the expected
 * numbers. After each table the whole drawing is opened for writing, which shows whether a lookup
 * left something open. One test covers readable entities and the other references whose target
 * gives no answer.
 */
#include "command/EditRefInfo.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/Oplata.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Referenca.h"
#include "entitystore/Serija.h"
#include "entitystore/Simbol.h"
#include "entitystore/Sipka.h"
#include "entitystore/tests/TestKlase.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

namespace EditRefInfoTests
{
namespace
{
// A tuple lets one comparison cover all three numbers and print them together on failure.
std::tuple<int, int, int> Brojevi(const SEditRefInfo& info)
{
    return {info.klasa, info.tipInstance, info.tipGeometrije};
}

// The working drawing: a formwork with a bar position of polyline geometry, one of spiral
// geometry, and a mesh position.
class EditRefInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(RegistrujKlase());
        // Needed for the lookup without a manager, which reads the working drawing; TearDown
        // clears it before m_db is destroyed.
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getR(mgr);
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        CGeometrijaSipke spirala;
        ASSERT_EQ(1, spirala.SetSpirala(CTacka(0, 0, 0), CTacka(50, 0, 0), 5, 10, CVektor::zVektor));
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayW(0));
        // This position keeps the geometry it is created with, which the tests expect to read as a
        // polyline.
        m_poli = pozicije->DodajNovi(new CPozicijaSipke, mgr);
        auto* p = new CPozicijaSipke;
        // The geometry is set while the position is still a plain new object, before the array
        // takes it over.
        p->SetGeometrijuSipke(spirala);
        m_spirala = pozicije->DodajNovi(p, mgr);
        // List 0 of a formwork takes bar positions and list 1 mesh positions.
        m_mreze = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(new CPozicijaMreze, mgr);
        mgr.closeobj(o);
    }
    void TearDown() override { acdbHostApplicationServices()->setWorkingDatabase(nullptr); }

    // Into entity list i of the container.
    CId U(const CId& sadrzalac, int i, S4Entity* e)
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<CS4Sadrzalac*>(mgr.getobjW(sadrzalac));
        EXPECT_TRUE(s);
        CId id = std::unique_ptr<AEntityIdArray>(s->EntityArrayW(i))->DodajNovi(e, mgr);
        mgr.closeobj(s);
        return id;
    }

    // For entities that belong to no position or formwork list, such as references and symbols.
    CId Dodaj(S4Entity* e)
    {
        CBaseManager mgr(&m_db);
        CId id;
        EXPECT_TRUE(mgr.addent(id, e));
        return id;
    }

    // The dimension is filled before it is added, so the entity id is stored as given, whatever it
    // names; the damaged cases below rely on this.
    CId Kota(EKlasaStilaKotiranja klasa, const CId& entitet)
    {
        auto* k = new CKota;
        k->SetKlasaStilaKotiranja(klasa);
        k->AddEntity(entitet, AcGePoint3d());
        return Dodaj(k);
    }

    CId Spec(const CId& entitet, int saTablicom)
    {
        auto* s = new CSpecifikator;
        s->SetEntity(entitet);
        s->PostaviSaTablicom(saTablicom);
        return Dodaj(s);
    }

    // Nothing was left open: every entity and position opens for writing.
    void SveSeOtvaraZaPisanje(CBaseManager& mgr)
    {
        // Each entity is closed again before the next one, so the walk itself leaves nothing open
        // and can be followed by more lookups.
        for (CEntityIterator it(&m_db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
        {
            S4Entity* e = mgr.getentW(it.getId());
            EXPECT_TRUE(e) << it.getId().GetDesc().GetString();
            mgr.closeent(e);
        }
        // The positions are checked too, since the geometry kind depends on the position that
        // holds the entity.
        for (const CId& pozicija : {m_poli, m_spirala, m_mreze})
        {
            S4Object* p = mgr.getobjW(pozicija);
            EXPECT_TRUE(p);
            mgr.closeobj(p);
        }
    }

    AcDbDatabase m_db;
    CId m_oplata, m_poli, m_spirala, m_mreze;
};

// Instances describe themselves, references the entity they label, symbols their style class.
TEST_F(EditRefInfoTest, EachKindOfEntityGivesItsThreeNumbers)
{
    // These are created before the table because its later rows label them with dimensions and
    // specifiers.
    const CId sipka = U(m_spirala, 0, new CSipka);
    const CId serija = U(m_spirala, 1, new CKonstSerijaUosnovi);
    const CId uPreseku = U(m_mreze, 1, new CMrezaUPreseku);
    const CId mreza = U(m_mreze, 0, new CMreza);
    const CId montazna = U(m_oplata, 0, new CMontaznaArmatura);
    // The third number follows the position: entities in m_spirala give tgsSpirala, and a
    // dimension on one of them gives the same. A specifier gives its own class first and takes the
    // other two numbers from its entity, so one on the spiral bar gives Specifikator, tiSipka,
    // tgsSpirala. Symbols have a class only, and the table check and the null id give three zeros.
    const struct
    {
        const char* ime;
        CId id;
        std::tuple<int, int, int> ocekivano;
    } slucajevi[] = {
        {"bar, polyline", U(m_poli, 0, new CSipka), {Sipka, tiSipka, tgsPoli}},
        {"bar, spiral", sipka, {Sipka, tiSipka, tgsSpirala}},
        {"cross section",
         U(m_spirala, 2, new CPoprecniPresek),
         {PoprecniPresek, tiPoprecniPresek, tgsSpirala}},
        {"constant series in plan", serija, {SerijaUOsnovi, tiKonstSerijaUOsnovi, tgsSpirala}},
        {"constant series in longitudinal section",
         U(m_poli, 1, new CKonstSerijaUpoduznomPreseku),
         {SerijaUPoduznomPreseku, tiKonstSerijaUPoduznomPreseku, tgsPoli}},
        {"constant series in cross section",
         U(m_poli, 1, new CKonstSerijaUpoprecnomPreseku),
         {SerijaUPoprecnomPreseku, tiKonstSerijaUPoprecnomPreseku, tgsPoli}},
        {"variable series in plan",
         U(m_poli, 1, new CPromSerijaUosnovi),
         {SerijaUOsnovi, tiPromSerijaUOsnovi, tgsPoli}},
        {"variable series in longitudinal section",
         U(m_poli, 1, new CPromSerijaUpoduznomPreseku),
         {SerijaUPoduznomPreseku, tiPromSerijaUPoduznomPreseku, tgsPoli}},
        {"variable series in cross section",
         U(m_poli, 1, new CPromSerijaUpoprecnomPreseku),
         {SerijaUPoprecnomPreseku, tiPromSerijaUPoprecnomPreseku, tgsPoli}},
        {"mesh", mreza, {Mreza, tiMreza, tgsPoli}},
        {"mesh in section", uPreseku, {Mreza, tiMrezaUPreseku, tgsPoli}},
        {"assembly reinforcement", montazna, {MontArm, tiMontArm, tgsPoli}},
        {"BAMTEC area, no style class",
         U(m_oplata, 0, new COblastZaPravljenjeBamTecProstiraka),
         {Sipka, tiOblastZaBamTec, tgsPoli}},
        {"dimension on a series in plan",
         Kota(SerijaUOsnovi, serija),
         {SerijaUOsnovi, tiKonstSerijaUOsnovi, tgsSpirala}},
        {"dimension on a mesh in section", Kota(Mreza, uPreseku), {Mreza, tiMrezaUPreseku, tgsPoli}},
        {"dimension on assembly reinforcement", Kota(MontArm, montazna), {MontArm, tiMontArm, tgsPoli}},
        {"specifier on a bar", Spec(sipka, 0), {Specifikator, tiSipka, tgsSpirala}},
        {"specifier with a table on a mesh", Spec(mreza, 1), {Specifikator, tiMreza, tgsPoli}},
        {"section symbol target", Dodaj(new CSimbolPresekaOdrediste), {SimbolPreseka, 0, 0}},
        {"section symbol source", Dodaj(new CSimbolPresekaIzvoriste), {SimbolPreseka, 0, 0}},
        {"table check", Dodaj(new CIspravnostTabele), {0, 0, 0}},
        {"null id", CId(), {0, 0, 0}},
    };
    // Made after the table, when the managers of the helpers are already gone.
    CBaseManager mgr(&m_db);
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.ocekivano, Brojevi(SEditRefInfo(s.id, &mgr))) << s.ime;
    SveSeOtvaraZaPisanje(mgr);
    // Without a manager the call reads the working drawing.
    EXPECT_EQ(Brojevi(SEditRefInfo(serija, &mgr)), Brojevi(SEditRefInfo(serija, nullptr)));
}

// A damaged drawing's reference may name an erased entity, an object that is no entity or an
// entity no reference labels: three zeros, and nothing is left open.
TEST_F(EditRefInfoTest, AReferenceWhoseEntityCannotBeReadGivesZeros)
{
    const CId sipka = U(m_spirala, 0, new CSipka);
    // The hook is static and so shared with other tests, hence it is saved and put back. It is off
    // during the removal so that nothing it does can reach the dimension, which has to go on
    // naming the erased bar.
    const S4Entity::FnPosleBrisanja kuka = S4Entity::gm_fnPosleBrisanja;
    S4Entity::gm_fnPosleBrisanja = nullptr;
    // Made while the bar still exists; the removal comes after it.
    const CId naObrisanoj = Kota(SerijaUOsnovi, sipka);
    {
        CBaseManager mgr(&m_db);
        ASSERT_TRUE(mgr.removeent(sipka));
    }
    S4Entity::gm_fnPosleBrisanja = kuka;
    // Serves twice: on its own as a dimension without an entity, and as the target of another
    // dimension.
    const CId prazna = Dodaj(new CKota);
    const struct
    {
        const char* ime;
        CId id;
    } slucajevi[] = {
        {"dimension on an erased bar", naObrisanoj},
        {"dimension on a position", Kota(Sipka, m_poli)},
        {"dimension of no entity", prazna},
        {"specifier on a BAMTEC area", Spec(U(m_oplata, 0, new COblastZaPravljenjeBamTecProstiraka), 0)},
        {"dimension on a dimension", Kota(Sipka, prazna)},
    };
    CBaseManager mgr(&m_db);
    for (const auto& s : slucajevi)
        EXPECT_EQ(std::make_tuple(0, 0, 0), Brojevi(SEditRefInfo(s.id, &mgr))) << s.ime;
    // Run after the failing lookups, this shows that giving up early also closes the reference and
    // whatever was opened on the way.
    SveSeOtvaraZaPisanje(mgr);
}
} // namespace

} // namespace EditRefInfoTests
