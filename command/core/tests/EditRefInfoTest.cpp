/*
 * Checks how an entity, a reference or a bare kind number becomes a triple of style class,
 * instance type and geometry type, and how that triple sorts and maps back to a kind. The first
 * two tests build entities on the fixture's positions, read them all through one manager and then
 * make sure that everything can still be opened for writing. The remaining tests need no drawing:
 * one walks the kinds in both directions, the other registers factories. Those registrations are
 * static and outlive the test, so it clears them before it ends.
 */
#include "command/core/EditRefInfo.h"
#include "command/core/KomandaEditInterface.h"
#include "command/core/KotiranjeInterface.h"
#include "testkit/ArmaturaFixture.h"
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
#include "testkit/TestKlase.h"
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
// Packs the three fields into a tuple, so that a table row is compared in one step and a mismatch
// shows all three numbers together.
std::tuple<int, int, int> Brojevi(const SEditRefInfo& info)
{
    return {info.klasa, info.tipInstance, info.tipGeometrije};
}

using EditRefInfoTest = ArmaturaFixture;

// Instances describe themselves, references the entity they label, symbols their style class.
TEST_F(EditRefInfoTest, EachKindOfEntityGivesItsThreeNumbers)
{
    // These five stay in variables because later rows label them through a dimension or a
    // specifier; the other rows create their entity in place.
    const CId sipka = U(m_spirala, 0, new CSipka);
    const CId serija = U(m_spirala, 1, new CKonstSerijaUosnovi);
    const CId uPreseku = U(m_mreze, 1, new CMrezaUPreseku);
    const CId mreza = U(m_mreze, 0, new CMreza);
    const CId montazna = U(m_oplata, 0, new CMontaznaArmatura);
    // The geometry follows the position: entities on m_spirala expect tgsSpirala, those on the
    // other positions tgsPoli. A dimension gives the whole triple of its entity, so serija expects
    // the same three numbers directly and through Kota. A specifier replaces only the first
    // number: the spiral bar becomes {Specifikator, tiSipka, tgsSpirala}.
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
    CBaseManager mgr(&m_db);
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.ocekivano, Brojevi(SEditRefInfo(s.id, &mgr))) << s.ime;
    // The manager is still alive here, so its destructor cannot have closed an entity that the
    // reading left open.
    SveSeOtvaraZaPisanje(mgr);
    // Without a manager the call reads the working drawing.
    EXPECT_EQ(Brojevi(SEditRefInfo(serija, &mgr)), Brojevi(SEditRefInfo(serija, nullptr)));
}

// A damaged drawing's reference may name an erased entity, an object that is no entity or an
// entity no reference labels: three zeros, and nothing is left open.
TEST_F(EditRefInfoTest, AReferenceWhoseEntityCannotBeReadGivesZeros)
{
    const CId sipka = U(m_spirala, 0, new CSipka);
    // The callback is static and shared with other tests, so it is kept here and put back below.
    // While it is null, nothing it does can run on the erasure, and the dimension goes on naming
    // the erased bar.
    const S4Entity::FnPosleBrisanja kuka = S4Entity::gm_fnPosleBrisanja;
    S4Entity::gm_fnPosleBrisanja = nullptr;
    // The dimension has to be made while the bar still exists.
    const CId naObrisanoj = Kota(SerijaUOsnovi, sipka);
    {
        CBaseManager mgr(&m_db);
        ASSERT_TRUE(mgr.removeent(sipka));
    }
    S4Entity::gm_fnPosleBrisanja = kuka;
    // A dimension that was given no entity; it serves as a row of its own and as the object
    // labelled by the last row.
    const CId prazna = Dodaj(new CKota);
    // The BAMTEC area is the subtle row: read directly it gives {Sipka, tiOblastZaBamTec,
    // tgsPoli}, yet a specifier on it has to give zeros.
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
    SveSeOtvaraZaPisanje(mgr);
}
// Kinds and records: each kind makes a record that gives it back; records of one kind are
// equal, whatever their other numbers.
TEST(EditRefInfoTipTest, KindsAndRecordsGiveEachOther)
{
    // The record made from a kind has zeros in the numbers that the kind leaves open. Kinds 6 and
    // 7 are both specifiers of bars and differ only in the spiral geometry.
    const struct
    {
        int tip;
        std::tuple<int, int, int> zapis;
    } tipovi[] = {
        {1, {Sipka, 0, tgsSpirala}},
        {2, {SerijaUOsnovi, 0, 0}},
        {3, {SerijaUPoduznomPreseku, 0, 0}},
        {4, {SerijaUPoprecnomPreseku, 0, 0}},
        {5, {PoprecniPresek, 0, 0}},
        {6, {Specifikator, 0, 0}},
        {7, {Specifikator, 0, tgsSpirala}},
        {8, {Specifikator, tiKonstSerijaUOsnovi, 0}},
        {9, {Mreza, 0, 0}},
        {10, {SimbolPreseka, 0, 0}},
        {11, {MontArm, 0, 0}},
    };
    // There and back: 6 makes {Specifikator, 0, 0}, and Tip() of that record has to return 6
    // again.
    for (const auto& t : tipovi)
    {
        const SEditRefInfo zapis(static_cast<SEditRefInfo::ETip>(t.tip));
        EXPECT_EQ(t.zapis, Brojevi(zapis)) << t.tip;
        EXPECT_EQ(t.tip, zapis.Tip());
    }
    // 0 and 12 are the neighbours of the valid range 1 to 11, and -1 is what Tip() itself returns
    // for a record without a kind.
    for (int tip : {-1, 0, 12})
        EXPECT_EQ(std::make_tuple(0, 0, 0), Brojevi(SEditRefInfo(static_cast<SEditRefInfo::ETip>(tip))))
            << tip;

    // Records with other numbers than a kind would give them. For a specifier the instance type
    // decides first, and the geometry counts for bars only: tgsSpirala moves a cross section from
    // 6 to 7 but leaves a series at 8. A bar that is no spiral gives 0, which is distinct from -1,
    // the answer for no kind at all.
    const struct
    {
        std::tuple<int, int, int> zapis;
        int tip;
    } zapisi[] = {
        {{Sipka, tiSipka, tgsKrug}, 0},
        {{Specifikator, tiPoprecniPresek, 0}, 6}, // a cross section is labelled as a bar
        {{Specifikator, tiPoprecniPresek, tgsSpirala}, 7},
        {{Specifikator, tiPromSerijaUPoprecnomPreseku, tgsSpirala}, 8},
        {{Specifikator, tiMrezaUPreseku, 0}, 9},
        {{Specifikator, tiMontArm, 0}, -1},
        {{Specifikator, tiOblastZaBamTec, 0}, -1},
        {{MontArm + 1, 0, 0}, -1},
    };
    for (const auto& z : zapisi)
    {
        const auto [klasa, tipInstance, tipGeometrije] = z.zapis;
        const SEditRefInfo zapis(static_cast<EKlasaStilaKotiranja>(klasa),
                                 static_cast<ETipInstance>(tipInstance),
                                 static_cast<ETipGeometrijeSipke>(tipGeometrije));
        EXPECT_EQ(z.tip, zapis.Tip()) << klasa << " " << tipInstance << " " << tipGeometrije;
    }

    // Equality and order go by the kind. A specifier on a cross section is 6 with tgsPoli, hence
    // equal to this record, and 7 with tgsSpirala, hence greater.
    const SEditRefInfo sestica(SEditRefInfo::etSpecifikatorSipke);
    EXPECT_TRUE(sestica == SEditRefInfo(Specifikator, tiPoprecniPresek, tgsPoli));
    EXPECT_FALSE(sestica == SEditRefInfo(Specifikator, tiPoprecniPresek, tgsSpirala));
    EXPECT_TRUE(sestica < SEditRefInfo(Specifikator, tiPoprecniPresek, tgsSpirala));
    EXPECT_FALSE(SEditRefInfo(SEditRefInfo::etSpecifikatorSpirale) < sestica);
    EXPECT_TRUE(SEditRefInfo(Specifikator, tiMontArm, tgsPoli) < SEditRefInfo()); // -1 first
}

// A command that does nothing but carry a number, by which the test tells which factory made it.
struct CEdit : AKomandaEditInterface
{
    explicit CEdit(int oznaka) : oznaka(oznaka) {}
    bool Edit(const OCArray<CId>&, const OCArray<SEditRefInfo>&) override { return true; }
    int oznaka;
};

struct CKotiranje : AKotiranjeInterface
{
    explicit CKotiranje(int oznaka) : oznaka(oznaka) {}
    void Kotiraj(const CId&, bool) override {}
    bool IzaberiStilKote(SEditRefInfo*, CString*) override { return false; }
    int oznaka;
};

// The mark of a new interface, which is deleted; 0 for none.
int Oznaka(AKomandaEditInterface* objekat)
{
    // Ownership is taken before the mark is read, so the object is deleted on return. This deletes
    // through the base pointer and therefore relies on a virtual destructor there.
    const std::unique_ptr<AKomandaEditInterface> vlasnik(objekat);
    // The downcast holds because the test registers only factories that make a CEdit. Marks start
    // at 1, so 0 cannot be mistaken for one.
    return objekat ? static_cast<CEdit*>(objekat)->oznaka : 0;
}

int Oznaka(AKotiranjeInterface* objekat)
{
    const std::unique_ptr<AKotiranjeInterface> vlasnik(objekat);
    return objekat ? static_cast<CKotiranje*>(objekat)->oznaka : 0;
}

// Each type keeps its latest factory; a type without one gives nothing.
TEST(EditFactoryTest, TheLatestRegistrationOfATypeHolds)
{
    // The cast gives each lambda the base pointer as its return type. Type 2 is registered twice,
    // so mark 3 has to replace mark 1 while type 9 keeps its 2.
    AKomandaEditInterface::Register(2, [] { return static_cast<AKomandaEditInterface*>(new CEdit(1)); });
    AKomandaEditInterface::Register(9, [] { return static_cast<AKomandaEditInterface*>(new CEdit(2)); });
    AKomandaEditInterface::Register(2, [] { return static_cast<AKomandaEditInterface*>(new CEdit(3)); });
    EXPECT_EQ(3, Oznaka(AKomandaEditInterface::Factory(2)));
    EXPECT_EQ(2, Oznaka(AKomandaEditInterface::Factory(9)));
    EXPECT_EQ(0, Oznaka(AKomandaEditInterface::Factory(5)));
    // Registering null takes a factory away.
    AKomandaEditInterface::Register(2, nullptr);
    AKomandaEditInterface::Register(9, nullptr);
    EXPECT_EQ(0, Oznaka(AKomandaEditInterface::Factory(2)));

    // This interface has a single factory and no type number. The check relies on nothing having
    // been registered earlier in the process.
    EXPECT_EQ(0, Oznaka(AKotiranjeInterface::Factory()));
    AKotiranjeInterface::Register([] { return static_cast<AKotiranjeInterface*>(new CKotiranje(4)); });
    AKotiranjeInterface::Register([] { return static_cast<AKotiranjeInterface*>(new CKotiranje(5)); });
    EXPECT_EQ(5, Oznaka(AKotiranjeInterface::Factory()));
    AKotiranjeInterface::Register(nullptr);
    EXPECT_EQ(0, Oznaka(AKotiranjeInterface::Factory()));
}
} // namespace

} // namespace EditRefInfoTests
