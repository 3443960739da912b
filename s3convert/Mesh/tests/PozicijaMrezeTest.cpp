// The legacy mesh types and mesh positions: their records byte for byte, damaged records
// refused, the catalogue's weight, the care of the children, moves and copies between
// formworks, the label data and the tree text.
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/Mesh/KotaMrezeString.h"
#include "s3convert/Mesh/PozicijaMreze.h"
#include "testkit/DodajUModel.h"
#include "testkit/LegacyZapis.h"
#include "host/AcDbLine.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "s3convert/DbSys/S3DbPoly.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace PozicijaMrezeTests
{
namespace
{
// The directory comes from a macro set by the build, so the fixtures are found whatever directory
// the tests run in.
const std::filesystem::path kFikstura = STV_SOURCE_DIR "/s3convert/Mesh/tests/fixtures";

// Decodes a fixture kept as hex text into the raw bytes of a record. A function that returns a
// value can't use the ASSERT macros, so a bad fixture is only noted here and the caller goes on
// with whatever bytes came out.
std::string Fikstura(const char* ime)
{
    std::ifstream f(kFikstura / ime);
    std::stringstream s;
    s << f.rdbuf();
    std::string bajtovi;
    EXPECT_TRUE(CLegacyZapis::IzHeksa(s.str(), bajtovi)) << ime;
    return bajtovi;
}

// Writes the object into a filer in memory and hands back the bytes. The filer type matters,
// because an object may write less for a block copy than for a file, as the write block test below
// relies on.
template <class T> std::string Zapis(const T& o, AcDb::FilerType vrsta = AcDb::kFileFiler)
{
    AcDbDwgFiler f(AcDb::kDHL_CURRENT, vrsta);
    EXPECT_EQ(Acad::eOk, o.dwgOutFields(&f));
    return std::string(f.bytes().begin(), f.bytes().end());
}

// Reads the bytes into an existing object, which need not be fresh: the tests of damaged records
// read twice into one object to see what a refused read leaves behind. The database is given where
// the record carries ids of real objects.
template <class T> Acad::ErrorStatus Procitaj(T& o, const std::string& bajtovi, AcDbDatabase* db = nullptr)
{
    AcDbDwgFiler f(std::vector<BYTE>(bajtovi.begin(), bajtovi.end()));
    f.setDatabase(db);
    return o.dwgInFields(&f);
}

// "Q-188": 6 mm at 15 cm both ways.
TipskaMreza Q188()
{
    // The first four numbers are the diameter and spacing one way, then the other way; the last is
    // the weight. Both pairs are 6 and 15, so this type counts as isotropic, unlike the default
    // R-126.
    TipskaMreza t;
    t.SetNaziv(L"Q-188");
    t.SetValues({6, 15, 6, 15, 215, 600, 10, 50, 2.96});
    return t;
}

// The record of a type entry: versions, the name count and bytes as given, nine numbers, the count.
std::string TipZapis(int verzijaTipa, int32_t n, const std::string& naziv, int kolicina = 1)
{
    // The count and the name are written independently, so a test can make them disagree. With a
    // count of 6 and "R-126" plus its zero, the bytes are those of the default type.
    CLegacyZapis z;
    z.I(1).I(verzijaTipa).I(n).R(naziv);
    for (double v : {4.0, 10.0, 4.0, 25.0, 215.0, 455.0, 15.0, 75.0, 1.38})
        z.D(v);
    return z.I(kolicina).Bajtovi();
}

std::string Lista(const std::vector<AcDbObjectId>& ids)
{
    // A list ends with the index of its last item, not with its count: two ids give 2, the ids,
    // then 1, and an empty list gives 0 and then -1.
    CLegacyZapis z;
    z.I(1).Id(0).I((int32_t)ids.size());
    for (const AcDbObjectId& id : ids)
        z.Id(id);
    return z.I((int32_t)ids.size() - 1).Bajtovi();
}

// A position record: the object base of version 2 (time given) or 1 (none), then the fields.
std::string PozicijaZapis(int verzija, int broj, const std::string& tipovi, int32_t k,
                          const std::vector<AcDbObjectId>& mreze = {},
                          const std::vector<AcDbObjectId>& uPreseku = {}, int osnova = 2,
                          int32_t vreme = 1000)
{
    // The type count is written apart from the type bytes, so it can claim more entries than
    // follow. The fixed values 5, 1, 200, 450, 30 and 40 are what the byte for byte test reads
    // back as the added quantity, the shown flag, B, L, DB and DL.
    CLegacyZapis z;
    z.Id(0).I(osnova);
    if (osnova == 2) z.I(vreme);
    z.Id(0).I(1).I(verzija).I(broj).I(5).I(1).D(200).D(450).D(30).D(40).I(k).R(tipovi);
    return z.R(Lista(mreze)).R(Lista(uPreseku)).Bajtovi();
}

TEST(TipskaMrezaTest, TheDefaultRecordByteForByte)
{
    const std::string fikstura = Fikstura("TipskaMreza.hex");
    // The size is 4 bytes of version, 4 of name count, 6 for "R-126" with its zero and 9 numbers
    // of 8 bytes: 4 + 4 + 6 + 72 = 86.
    ASSERT_EQ(86u, fikstura.size());
    EXPECT_EQ(fikstura, Zapis(TipskaMreza()));
    // Reading over another type shows that the record replaces the old values. A field the reader
    // skipped would keep its Q-188 value and break the comparison, except the 215 that both types
    // share.
    TipskaMreza t = Q188();
    ASSERT_EQ(Acad::eOk, Procitaj(t, fikstura));
    EXPECT_TRUE(t == TipskaMreza());
    EXPECT_STREQ(L"R-126", t.GetNaziv());
    EXPECT_EQ(1.38, t.GetTezina());

    const std::string unos = Fikstura("TipMreze.hex");
    ClTipMreze tip;
    ASSERT_EQ(Acad::eOk, Procitaj(tip, unos));
    EXPECT_TRUE(tip.GetTip() == Q188());
    EXPECT_EQ(CString(L"Q-188"), tip.GetNaziv());
    EXPECT_EQ(3, tip.GetKolicina());
    EXPECT_EQ(1, tip.IsIzotropna());
    EXPECT_EQ(unos, Zapis(tip));
}

TEST(TipskaMrezaTest, DamagedRecordsAreRefusedAndChangeNothing)
{
    const std::string dobar = Zapis(ClTipMreze(TipskaMreza(), 2));
    // An intact entry is 4 + 86 + 4 = 94 bytes. Cutting it at 60 leaves 42 bytes after the name,
    // five numbers and a quarter of the sixth; dropping the last 2 splits the count. The literal
    // "R-126" is taken with length 6 to include its zero. The case beyond the cap supplies cap +
    // 100 characters, so 99 bytes follow the name where 76 are needed, and its refusal can't come
    // from running out of bytes.
    const struct
    {
        const char* sta;
        std::string bajtovi;
    } slucajevi[] = {
        {"entry version 2", CLegacyZapis().I(2).Bajtovi() + dobar.substr(4)},
        {"type version 2", TipZapis(2, 6, std::string("R-126", 6))},
        {"type version 0", TipZapis(0, 6, std::string("R-126", 6))},
        {"a name of no bytes", TipZapis(1, 0, "")},
        {"a negative name count", TipZapis(1, -1, "")},
        {"a name without its zero", TipZapis(1, 5, "R-126")},
        {"a name count past the bytes left", TipZapis(1, 100000, "R-126")},
        {"a name count beyond the cap", CLegacyZapis().I(1).I(1).I(TipskaMreza::kMaxNaziv + 1).Bajtovi() +
                                            std::string(TipskaMreza::kMaxNaziv + 100, 'x')},
        {"numbers cut short", dobar.substr(0, 60)},
        {"the count cut short", dobar.substr(0, dobar.size() - 2)},
        {"nothing", ""},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.sta);
        // Name and quantity both differ from the records', which hold R-126, so even a partly
        // assigned entry would show in the comparison.
        ClTipMreze tip(Q188(), 7);
        EXPECT_NE(Acad::eOk, Procitaj(tip, s.bajtovi));
        EXPECT_TRUE(tip == ClTipMreze(Q188(), 7));
    }
    // The undamaged record must be accepted, or the refusals above would prove nothing about the
    // damage.
    ClTipMreze tip;
    ASSERT_EQ(Acad::eOk, Procitaj(tip, dobar));
    EXPECT_TRUE(tip == ClTipMreze(TipskaMreza(), 2));
}

TEST(TipskaMrezaTest, TheCatalogueWeightOfR126)
{
    // Bars of d mm at e cm: 100 / e bars a metre, each of pi d^2 / 4 mm^2.
    const TipskaMreza t;
    // For R-126 one bar is pi * 16 / 4 = 12.566 mm^2. Ten bars a metre one way give 125.7 mm^2,
    // which is 1.257 cm^2, and four bars the other way give 50.3 mm^2.
    const double a1 = std::numbers::pi * t.GetD1() * t.GetD1() / 4,
                 a2 = std::numbers::pi * t.GetD2() * t.GetD2() / 4;
    // The final division by 100 turns mm^2 into cm^2; the first 100 is the metre in centimetres.
    const double cm2PoMetru = 100 / t.GetE1() * a1 / 100;
    EXPECT_NEAR(1.257, cm2PoMetru, 5e-4);
    // 7850 kg/m^3 over the bar lengths of one square metre.
    const double kgPoM2 = 7850 * (100 / t.GetE1() * a1 + 100 / t.GetE2() * a2) * 1e-6;
    EXPECT_NEAR(1.381, kgPoM2, 5e-4);
    // The catalogue rounds its weight to two decimals, so 1.38 is compared with the computed 1.381
    // within half a percent, about 0.007.
    EXPECT_NEAR(t.GetTezina(), kgPoM2, 0.005 * kgPoM2);
}

// Gives each test its own drawing, made the working database, with two formworks to file positions
// under. The tests name a formwork by its index in m_oplata.
class PozicijaMrezeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        // The position class may already be registered, and only a missing one is added. The
        // legacy classes come first and are taken away last in TearDown.
        if (!acrxFindClass(L"ClPozicijaMreze"))
        {
            ASSERT_TRUE(ClPozicijaMreze::rxInit());
        }
        m_pStari = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &m_db));
        auto* koren = static_cast<ClS3App*>(o);
        koren->m_Standard.SetStandard(6);
        // Relies on the root already holding one formwork; the second is appended so that moves
        // and copies have somewhere to go.
        m_oplata[0] = koren->GetOplate().GetAt(0);
        auto* druga = new ClOplata;
        ASSERT_EQ(Acad::eOk, koren->GetChildrenArray(ClOplata::desc())->Append(druga));
        m_oplata[1] = druga->objectId();
        druga->close();
        o->close();
        // Messages from the set-up are dropped, so a test that searches the command line sees only
        // its own.
        host::ClearCommandLineOutput();
    }
    void TearDown() override
    {
        // The old working database goes back before the fixture's members are destroyed, since
        // m_db ends right after TearDown and must not still be the working one.
        acdbHostApplicationServices()->setWorkingDatabase(m_pStari);
        if (AcRxClass* k = acrxFindClass(L"ClPozicijaMreze")) deleteAcRxClass(k);
        UnregisterLegacyClasses();
    }

    // A position read from the record and filed under the formwork; its id.
    AcDbObjectId Dodaj(int oplata, const std::string& zapis)
    {
        // The record is read while the position is still outside the drawing. Append files it and
        // gives it its id, so the id is asked for only afterwards, and from then on the pointer is
        // closed rather than deleted.
        auto* p = new ClPozicijaMreze;
        EXPECT_EQ(Acad::eOk, Procitaj(*p, zapis, &m_db));
        ClOplata* o = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(o, m_oplata[oplata], AcDb::kForWrite));
        EXPECT_EQ(Acad::eOk, o->GetChildrenArray(ClPozicijaMreze::desc())->Append(p));
        o->close();
        const AcDbObjectId id = p->objectId();
        p->close();
        return id;
    }
    AcDbObjectId Dodaj(int oplata, int broj) { return Dodaj(oplata, PozicijaZapis(1, broj, "", 0)); }
    AcDbObjectId Linija()
    {
        return DodajUModel(m_db, new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0)));
    }
    // A failed ASSERT leaves only this helper, not the test that called it; the test then goes on
    // with the object still there.
    void Obrisi(const AcDbObjectId& id)
    {
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForWrite));
        ASSERT_EQ(Acad::eOk, o->erase());
        o->close();
    }
    std::vector<AcDbObjectId> Pozicije(int oplata)
    {
        ClOplata* o = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(o, m_oplata[oplata], AcDb::kForRead));
        // The ids are copied out so that the formwork can be closed before the caller compares
        // them. Their order is part of what the tests check.
        std::vector<AcDbObjectId> ids = o->GetPozicijeMreza().Ids();
        o->close();
        return ids;
    }

    AcDbDatabase m_db;
    AcDbDatabase* m_pStari = nullptr;
    AcDbObjectId m_oplata[2];
};

TEST_F(PozicijaMrezeTest, TheRecordReadsAndWritesBackByteForByte)
{
    const AcDbObjectId a = Linija(), b = Linija(), c = Linija();
    const std::string tipovi = Zapis(ClTipMreze(TipskaMreza(), 2)) + Zapis(ClTipMreze(Q188(), 1));
    const std::string zapis = PozicijaZapis(1, 4, tipovi, 2, {a, b}, {c});
    ClPozicijaMreze p;
    ASSERT_EQ(Acad::eOk, Procitaj(p, zapis, &m_db));
    EXPECT_EQ(4, p.GetNumber());
    EXPECT_EQ(5, p.GetDodataKolicina());
    EXPECT_EQ(1, p.IsShown());
    EXPECT_EQ(200.0, p.GetB());
    EXPECT_EQ(450.0, p.GetL());
    EXPECT_EQ(30.0, p.GetDB());
    EXPECT_EQ(40.0, p.GetDL());
    ASSERT_EQ(2u, p.GetMeshTypes().size());
    EXPECT_TRUE(p.GetMeshTypes()[1] == ClTipMreze(Q188(), 1));
    // R-126 has other bars across than along.
    EXPECT_EQ(0, p.AreAllTypesIsotropic());
    AcDbObjectIdArray mreze, uPreseku;
    p.GetMeshIds(mreze);
    p.GetMeshInSectionIds(uPreseku);
    ASSERT_EQ(2, mreze.length());
    EXPECT_EQ(b, mreze[1]);
    ASSERT_EQ(1, uPreseku.length());
    EXPECT_EQ(c, uPreseku[0]);
    EXPECT_EQ(0, p.HasNoChildren());
    // The bytes include the time stamp 1000, so reading and writing must not renew it, and both
    // child lists must come back in their order.
    EXPECT_EQ(zapis, Zapis(p));
}

TEST_F(PozicijaMrezeTest, DamagedRecordsAreRefusedAndChangeNothing)
{
    const std::string tip = Zapis(ClTipMreze(TipskaMreza(), 2));
    // Several cases keep a sound type entry and change only the number around it, so just that
    // number can be the reason for refusal. The cut at 200 bytes is meant to fall past the type
    // entry, within the child lists; a change in the length of the earlier fields moves it.
    const struct
    {
        const char* sta;
        std::string bajtovi;
    } slucajevi[] = {
        {"version 2", PozicijaZapis(2, 4, tip, 1)},
        {"version 0", PozicijaZapis(0, 4, tip, 1)},
        {"a negative type count", PozicijaZapis(1, 4, tip, -1)},
        {"more types than the bytes hold", PozicijaZapis(1, 4, tip, 3)},
        {"a type count beyond the cap", PozicijaZapis(1, 4, tip, 2000000000)},
        {"a type refused", PozicijaZapis(1, 4, TipZapis(3, 6, std::string("R-126", 6)), 1)},
        {"a child list refused", PozicijaZapis(1, 4, tip, 1).substr(0, 200)},
        {"the base of version 2", CLegacyZapis().Id(0).I(2).I(5).Id(0).I(2).Bajtovi()},
    };
    // The first record differs from the damaged ones in number, type and time stamp (777). A read
    // that took over the base before failing further on would write back another stamp.
    const std::string pre = PozicijaZapis(1, 9, Zapis(ClTipMreze(Q188(), 4)), 1, {}, {}, 2, 777);
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.sta);
        ClPozicijaMreze p;
        ASSERT_EQ(Acad::eOk, Procitaj(p, pre));
        EXPECT_NE(Acad::eOk, Procitaj(p, s.bajtovi));
        EXPECT_EQ(pre, Zapis(p));
    }
    // Looked for once after the loop, so it shows that at least one refused version was reported,
    // not which.
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"Class Version Control Break"));
}

TEST_F(PozicijaMrezeTest, AWriteBlockCopyWritesBothChildListsEmpty)
{
    const std::vector<AcDbObjectId> deca = {Linija(), Linija()};
    const AcDbObjectId id = Dodaj(0, PozicijaZapis(1, 4, "", 0, deca, deca));
    ClPozicijaMreze* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, id, AcDb::kForRead));
    // The same open position is written through two filers, so any difference between the results
    // comes from the filer type alone.
    const std::string pun = Zapis(*p), blok = Zapis(*p, AcDb::kWblockCloneFiler);
    p->close();
    // An empty list is still a full list record: version, the position's own id, count 0 and last
    // index -1.
    const std::string prazna = CLegacyZapis().I(1).Id(id).I(0).I(-1).Bajtovi();
    ASSERT_GT(blok.size(), 2 * prazna.size());
    EXPECT_EQ(prazna + prazna, blok.substr(blok.size() - 2 * prazna.size()));
    // With the two lists cut off each end, 2 ids apiece in the full record and none in the block
    // copy, the remaining bytes must agree: only the children are left out.
    EXPECT_EQ(pun.substr(0, pun.size() - 2 * Lista(deca).size()),
              blok.substr(0, blok.size() - 2 * prazna.size()));
}

TEST_F(PozicijaMrezeTest, CheckLinksDropsTheStaleIdsAndKeepsTheOrder)
{
    const AcDbObjectId a = Linija(), x = Linija(), b = Linija(), y = Linija();
    // The lines are erased before the position exists, so it gets no notice of it and the dead ids
    // stay in its list until CheckLinks looks.
    Obrisi(x);
    Obrisi(y);
    // Stale ids alternate with live ones. Dropping x moves b into its place, so a loop that steps
    // on after a removal would pass over an id.
    const AcDbObjectId id = Dodaj(0, PozicijaZapis(1, 4, "", 0, {a, x, b, y}));
    host::ClearCommandLineOutput();
    ClPozicijaMreze* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, id, AcDb::kForRead));
    p->CheckLinks(m_oplata[0]);
    AcDbObjectIdArray ids;
    p->GetMeshIds(ids);
    p->close();
    ASSERT_EQ(2, ids.length());
    EXPECT_EQ(a, ids[0]);
    EXPECT_EQ(b, ids[1]);
    // One message is expected for each id dropped, hence the line twice.
    const std::wstring linija = L"\nC&R: ClPozicijaMreze wrong aMreza Id.\n";
    EXPECT_EQ(linija + linija, host::CommandLineOutput());
}

TEST_F(PozicijaMrezeTest, AMoveToAFormworkWhereTheNumberIsTakenChangesNothing)
{
    // Both positions carry number 4, and a number may occur once in a formwork, so the first move
    // must return 0 and leave parent and lists as they were.
    const AcDbObjectId p = Dodaj(0, 4), q = Dodaj(1, 4);
    ClPozicijaMreze* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, p, AcDb::kForWrite));
    EXPECT_EQ(0, o->MoveToFormwork(m_oplata[1]));
    EXPECT_EQ(m_oplata[0], o->GetParentId());
    o->close();
    EXPECT_EQ(std::vector<AcDbObjectId>{p}, Pozicije(0));
    EXPECT_EQ(std::vector<AcDbObjectId>{q}, Pozicije(1));

    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, p, AcDb::kForWrite));
    // With a free number the same move succeeds. Parent, persistent reactor and both lists have to
    // change together: a reactor left on the old formwork would keep notices going to it. The
    // newcomer goes to the end of the list, after q.
    o->SetNumber(7);
    EXPECT_EQ(1, o->MoveToFormwork(m_oplata[1]));
    EXPECT_EQ(m_oplata[1], o->GetParentId());
    EXPECT_TRUE(o->hasPersistentReactor(m_oplata[1]));
    EXPECT_FALSE(o->hasPersistentReactor(m_oplata[0]));
    o->close();
    EXPECT_TRUE(Pozicije(0).empty());
    EXPECT_EQ((std::vector<AcDbObjectId>{q, p}), Pozicije(1));
}

TEST_F(PozicijaMrezeTest, ACopyToAFormworkTakesTheRecordWithoutTheChildren)
{
    const std::string tipovi = Zapis(ClTipMreze(Q188(), 3));
    const AcDbObjectId p = Dodaj(0, PozicijaZapis(1, 4, tipovi, 1, {Linija()})), q = Dodaj(1, 5);
    ClPozicijaMreze* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, p, AcDb::kForRead));
    // Number 5 is taken by q, so no copy is made and the null id is the only sign of it.
    EXPECT_TRUE(o->CopyToFormwork(m_oplata[1], 5).isNull());
    EXPECT_EQ(std::vector<AcDbObjectId>{q}, Pozicije(1));
    const AcDbObjectId kopija = o->CopyToFormwork(m_oplata[1], 9);
    ASSERT_FALSE(kopija.isNull());
    ClPozicijaMreze* k = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(k, kopija, AcDb::kForRead));
    EXPECT_EQ(9, k->GetNumber());
    // The copy has number 9 against 4 and no children against one, yet the two count as equal:
    // IsEqualTo leaves out the number and the children.
    EXPECT_EQ(1, k->IsEqualTo(*o));
    EXPECT_EQ(30.0, k->GetDB());
    EXPECT_EQ(1, k->HasNoChildren());
    EXPECT_EQ(0, o->HasNoChildren());
    EXPECT_EQ(m_oplata[1], k->GetParentId());
    EXPECT_FALSE(k->hasPersistentReactor(m_oplata[0]));
    k->close();
    o->close();
    EXPECT_EQ((std::vector<AcDbObjectId>{q, kopija}), Pozicije(1));
    EXPECT_EQ(std::vector<AcDbObjectId>{p}, Pozicije(0));
}

TEST_F(PozicijaMrezeTest, ErasingThePositionErasesItsChildrenAndUndoBringsThemBack)
{
    const AcDbObjectId a = Linija(), b = Linija(), c = Linija();
    const AcDbObjectId id = Dodaj(0, PozicijaZapis(1, 4, "", 0, {a, b}, {c}));
    // Opens erased objects as well, which an ordinary open would refuse. The -1 for a failed open
    // matches neither 0 nor 1, so it fails whichever state the test expects.
    auto obrisan = [](const AcDbObjectId& i)
    {
        AcDbObject* o = nullptr;
        if (acdbOpenObject(o, i, AcDb::kForRead, true) != Acad::eOk) return -1;
        const int e = o->isErased() ? 1 : 0;
        o->close();
        return e;
    };
    // The mark is set after the objects are made, so rolling back undoes the erasing and not their
    // creation.
    const int oznaka = m_db.beginUndoMark();
    Obrisi(id);
    for (const AcDbObjectId& i : {id, a, b, c})
        EXPECT_EQ(1, obrisan(i));
    EXPECT_TRUE(Pozicije(0).empty());
    ASSERT_EQ(Acad::eOk, m_db.rollBackToUndoMark(oznaka));
    for (const AcDbObjectId& i : {id, a, b, c})
        EXPECT_EQ(0, obrisan(i));
    ClPozicijaMreze* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, id, AcDb::kForRead));
    AcDbObjectIdArray ids;
    p->GetMeshIds(ids);
    p->close();
    EXPECT_EQ(2, ids.length());
}

TEST_F(PozicijaMrezeTest, AnErasedChildLeavesItsListAndOnlyMeshClassesHaveOne)
{
    const AcDbObjectId a = Linija(), b = Linija(), c = Linija();
    const AcDbObjectId id = Dodaj(0, PozicijaZapis(1, 4, "", 0, {a, b}, {c}));
    // A record brings in only the ids, so the reactor that tells the position of an erased child
    // is attached by hand. The line a is never erased and needs none.
    for (const AcDbObjectId& dete : {b, c})
    {
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(o, dete, AcDb::kForWrite));
        o->addPersistentReactor(id);
        o->close();
    }
    Obrisi(b);
    Obrisi(c);
    ClPozicijaMreze* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, id, AcDb::kForWrite));
    AcDbObjectIdArray mreze;
    p->GetMeshIds(mreze);
    ASSERT_EQ(1, mreze.length());
    EXPECT_EQ(a, mreze[0]);
    AcDbObjectIdArray uPreseku;
    p->GetMeshInSectionIds(uPreseku);
    EXPECT_EQ(0, uPreseku.length());
    // The mesh classes (as the drawing's classes name them) and a class derived from a mesh.
    std::vector<AcRxClass*> nove;
    // A parent has to be registered before its child, so ClMreza stands ahead of ClMrezaProba.
    // Only classes added here are remembered for removal; those already registered stay.
    for (const auto& [ime, roditelj] :
         {std::pair{L"ClMreza", L"S3DbPoly"}, std::pair{L"ClMrezaUPreseku", L"S3DbPoly"},
          std::pair{L"ClMrezaProba", L"ClMreza"}})
        if (!acrxFindClass(ime))
            nove.push_back(newAcRxClass(ime, roditelj, 0, 0, 0, nullptr, nullptr, nullptr));
    // New classes take their place in the inheritance tree only once the hierarchy is rebuilt, and
    // the lookup of ClMrezaProba through its parent ClMreza depends on that.
    acrxBuildClassHierarchy();
    ASSERT_NE(nullptr, p->GetChildrenArray(acrxFindClass(L"ClMreza")));
    EXPECT_EQ(1, p->GetChildrenArray(acrxFindClass(L"ClMreza"))->GetCount());
    ASSERT_NE(nullptr, p->GetChildrenArray(acrxFindClass(L"ClMrezaProba")));
    EXPECT_EQ(1, p->GetChildrenArray(acrxFindClass(L"ClMrezaProba"))->GetCount());
    ASSERT_NE(nullptr, p->GetChildrenArray(acrxFindClass(L"ClMrezaUPreseku")));
    EXPECT_EQ(0, p->GetChildrenArray(acrxFindClass(L"ClMrezaUPreseku"))->GetCount());
    // Removal runs backwards, so a derived class goes before its parent.
    for (auto k = nove.rbegin(); k != nove.rend(); ++k)
        deleteAcRxClass(*k);
    // A class without a list here, and a null class, both give a null array, and the command line
    // gets a message; it is cleared first so that the message found is from these calls.
    host::ClearCommandLineOutput();
    EXPECT_EQ(nullptr, p->GetChildrenArray(ClOplata::desc()));
    EXPECT_EQ(nullptr, p->GetChildrenArray(nullptr));
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"!Mesh\\PozicijaMreze@"));
    p->close();
}

// A legacy entity as a child of a position.
class CDete : public S3DbPoly
{
public:
    // The type holds no child arrays, so there is no owner to set.
    void SetArraysOwner() override {}
    void GetGeometry(s3poly::ClGePolyline3d& g) const override { GetStoredGeometry(g); }
};

TEST_F(PozicijaMrezeTest, AChildOnAFrozenOrLockedLayerIsFound)
{
    AcDbLayerTable* slojevi = nullptr;
    ASSERT_EQ(Acad::eOk, m_db.getLayerTable(slojevi, AcDb::kForWrite));
    for (const wchar_t* ime : {L"Z", L"K"})
    {
        auto* z = new AcDbLayerTableRecord;
        z->setName(ime);
        // The layer's name decides its state: Z is frozen and K is locked, never both, so each
        // state is tried alone.
        z->setIsFrozen(ime[0] == L'Z');
        z->setIsLocked(ime[0] == L'K');
        ASSERT_EQ(Acad::eOk, slojevi->add(z));
        z->close();
    }
    slojevi->close();
    auto dete = [&](const wchar_t* sloj)
    {
        const AcDbObjectId id = DodajUModel(m_db, new CDete);
        AcDbEntity* e = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(e, id, AcDb::kForWrite));
        EXPECT_EQ(Acad::eOk, e->setLayer(sloj));
        e->close();
        return id;
    };
    const AcDbObjectId obicno = dete(L"0"), zamrznuto = dete(L"Z"), zakljucano = dete(L"K"),
                       obrisano = dete(L"Z");
    // The entity is put on the frozen layer first and erased after, so the last case shows that an
    // erased child doesn't count even where a live one would.
    Obrisi(obrisano);
    const struct
    {
        const char* sta;
        std::vector<AcDbObjectId> mreze, uPreseku;
        int odgovor;
    } slucajevi[] = {
        {"none", {}, {}, 0},
        {"on layer 0", {obicno, Linija()}, {obicno}, 0},
        {"a mesh on a frozen layer", {obicno, zamrznuto}, {}, 1},
        {"a mesh in section on a locked layer", {obicno}, {zakljucano}, 1},
        {"an erased child on a frozen layer", {obrisano}, {obrisano}, 0},
    };
    // The position is read from a record and never filed in the drawing; the database given to the
    // read is what its child ids belong to.
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.sta);
        ClPozicijaMreze p;
        ASSERT_EQ(Acad::eOk, Procitaj(p, PozicijaZapis(1, 4, "", 0, s.mreze, s.uPreseku), &m_db));
        EXPECT_EQ(s.odgovor, p.IsAnyChildFrozenOrLocked());
    }
}

TEST(TipskaMrezaTest, IsotropyWithinTheModuleToleranceAndExactEquality)
{
    // The tolerance must be set before IsIzotropna compares anything. The cases bracket it: a
    // difference of 0.00005 in diameter or spacing still counts as equal, one of 0.00015 doesn't.
    SetUpLegacyTol();
    const struct
    {
        double d2, e2;
        int izotropna;
    } slucajevi[] = {
        {4.0, 10.0, 1},     {4.00005, 10.0, 1}, {3.99995, 10.00005, 1},
        {4.00015, 10.0, 0}, {4.0, 9.99985, 0},  {4.0, 25.0, 0},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.d2 << " " << s.e2);
        TipskaMreza t;
        t.SetValues({4.0, 10.0, s.d2, s.e2, 215, 455, 15, 75, 1.38});
        EXPECT_EQ(s.izotropna, t.IsIzotropna());
        EXPECT_EQ(s.izotropna, ClTipMreze(t, 1).IsIzotropna());
    }
    // Equality knows no tolerance: the case of one letter in the name, or 1e-10 in the weight,
    // makes two types differ, and for entries the quantity counts too.
    TipskaMreza a, b;
    b.SetNaziv(L"r-126");
    EXPECT_FALSE(a == b);
    b.Copy(a);
    EXPECT_TRUE(a == b);
    b.SetValues({4, 10, 4, 25, 215, 455, 15, 75, 1.3800000001});
    EXPECT_FALSE(a == b);
    EXPECT_FALSE(ClTipMreze(a, 1) == ClTipMreze(a, 2));
}

// The time zone pinned for a test, the old one back after it.
class CZona
{
public:
    explicit CZona(const char* zona)
    {
        // The value is copied because setenv may invalidate the pointer from getenv. The flag
        // tells a variable that was empty from one that was not set, which the destructor has to
        // unset again.
        if (const char* tz = std::getenv("TZ")) m_stara = tz, m_imala = true;
        setenv("TZ", zona, 1);
        // The C library takes up the changed variable here. The zone holds for the whole process,
        // not just this object's scope or thread.
        tzset();
    }
    ~CZona()
    {
        if (m_imala)
            setenv("TZ", m_stara.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string m_stara;
    bool m_imala = false;
};

TEST_F(PozicijaMrezeTest, LabelDataAndTreeText)
{
    // POSIX counts the offset westwards, so -13 lies 13 hours east. It is pinned before the
    // position is read, and 17:00 there is 04:00 in UTC, so a time formatted without the zone
    // would fail the check. Being a local object, it restores the old zone even when an ASSERT
    // ends the test early.
    const CZona zona("XYZ-13");
    const std::string tipovi = Zapis(ClTipMreze(TipskaMreza(), 2)) + Zapis(ClTipMreze(Q188(), 1));
    // A record without a stamp: 24 August 1997, 17:00 local time.
    const AcDbObjectId id = Dodaj(0, PozicijaZapis(1, 4, tipovi, 2, {}, {}, 1));
    ClPozicijaMreze* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, id, AcDb::kForRead));
    // The position supplies its number and types, the test supplies sheet mark 2, and Format
    // builds both texts. Number 4 becomes "IV", giving "IV - 2"; a quantity of 2 is put before the
    // name and a quantity of 1 is left out, giving "2R-126 + Q-188". The 6 expected from GetTip is
    // the standard set in SetUp.
    ClKotaMrezeString k;
    p->FillLabelText(&k);
    p->FillLabelText(nullptr);
    k.SetSheetMark(2);
    k.Format();
    EXPECT_EQ(6, k.GetTip());
    EXPECT_STREQ(L"IV - 2", k.GetPositionText());
    EXPECT_STREQ(L"2R-126 + Q-188", k.GetText());

    EXPECT_EQ(L"ClPozicijaMreze [" + p->getDbHandle().text() + L"], No = 4, 24 August 1997",
              std::wstring(p->GetTreeText()));
    EXPECT_STREQ(L"24 August 1997 17:00", FormatTimeText(p->GetCreationTime(), L"%d %B %Y %H:%M"));
    p->close();
    // 13 hours east of Greenwich.
    EXPECT_STREQ(L"01 January 1970 13", FormatTimeText(0, L"%d %B %Y %H"));
}
} // namespace
} // namespace PozicijaMrezeTests
