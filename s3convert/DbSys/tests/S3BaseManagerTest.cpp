// The legacy object manager over a drawing with stand-ins of the legacy bases: what opens, what
// it finds in which dictionary, what it erases, and that it leaves nothing open.
#include "s3convert/DbSys/S3BaseManager.h"
#include "entitystore/BaseManager.h"
#include "host/AcDbLine.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "os/CodePage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace S3BaseManagerTests
{
namespace
{
// Stand-ins of the legacy object and entity bases, under their names.
class S3DbObject : public AcDbObject
{
public:
    ACRX_DXF_DECLARE_MEMBERS(S3DbObject)
};
class S3DbEntity : public AcDbEntity
{
public:
    ACRX_DXF_DECLARE_MEMBERS(S3DbEntity)
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
};
// A legacy formwork's stand-in.
class CStubOplata : public S3DbObject
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CStubOplata)
};
// The parent named in each definition is what a class test climbs: CStubOplata passes as an
// S3DbObject, a plain S3DbObject does not pass as a CStubOplata, and S3DbEntity has no S3DbObject
// above it. The cases refused by class below rest on this.
ACRX_DXF_DEFINE_MEMBERS(S3DbObject, AcDbObject, 0, L"DXFS3OBJSTUB", L"Stavrix3")
ACRX_DXF_DEFINE_MEMBERS(CStubOplata, S3DbObject, 0, L"DXFOPLATASTUB", L"Stavrix3")
ACRX_DXF_DEFINE_MEMBERS(S3DbEntity, AcDbEntity, 0, L"DXFS3ENTSTUB", L"Stavrix3")

class S3BaseManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Parents are registered before their children, so S3DbObject comes before CStubOplata;
        // TearDown takes the classes away in the reverse order.
        ASSERT_TRUE(S3DbObject::rxInit());
        ASSERT_TRUE(S3DbEntity::rxInit());
        ASSERT_TRUE(CStubOplata::rxInit());
        // "DictS3" with a legacy object, "DictS3Id" with another, a legacy object and a current
        // one in the named-object dictionary itself.
        AcDbDictionary* named = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getNamedObjectsDictionary(named, AcDb::kForWrite));
        // The index is the dictionary number used by the lookups later: 0 gives "DictS3" holding
        // "Id1", 1 gives "DictS3Id" holding "GlobalId". Index 2 of m_uRecniku, filled after the
        // loop, lies directly in the named-object dictionary.
        for (int i = 0; i < 2; ++i)
        {
            auto* recnik = new AcDbDictionary;
            named->setAt(i ? L"DictS3Id" : L"DictS3", recnik, m_recnici[i]);
            auto* o = new S3DbObject;
            recnik->setAt(i ? L"GlobalId" : L"Id1", o, m_uRecniku[i]);
            // An object just added to the drawing stays open for writing until it is closed. Left
            // open here, it would make every later open by the manager fail, and Zatvoren with it.
            o->close();
            recnik->close();
        }
        auto* o = new S3DbObject;
        named->setAt(L"S3Slobodan", o, m_uRecniku[2]);
        o->close();
        // A plain dictionary beside the legacy object: it has a valid id and a holder, so what
        // refuses it later is its class, not its place.
        auto* tekuci = new AcDbDictionary;
        named->setAt(L"Tekuci", tekuci, m_tekuci);
        tekuci->close();
        named->close();

        AcDbBlockTable* blocks = nullptr;
        m_db.getBlockTable(blocks, AcDb::kForWrite);
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        auto* legacy = new S3DbEntity;
        model->appendAcDbEntity(m_entitet, legacy);
        legacy->close();
        auto* line = new AcDbLine;
        model->appendAcDbEntity(m_linija, line);
        line->close();
        model->close();
        // A block definition apart from model space. Its entity is legacy too, so it separates the
        // search that looks in model space alone from the count that also takes blocks.
        auto* blok = new AcDbBlockTableRecord;
        blok->setName(L"B");
        blocks->add(blok);
        auto* uBloku = new S3DbEntity;
        blok->appendAcDbEntity(m_uBloku, uBloku);
        uBloku->close();
        blok->close();
        blocks->close();
    }
    void TearDown() override
    {
        deleteAcRxClass(CStubOplata::desc());
        deleteAcRxClass(S3DbEntity::desc());
        deleteAcRxClass(S3DbObject::desc());
    }

    // Closed: a writer may open it (erased ones too).
    static bool Zatvoren(const AcDbObjectId& id)
    {
        AcDbObject* o = nullptr;
        // Opening for writing conflicts with a reader as well as with another writer, so an object
        // left open in either mode is caught; a trial open for reading would miss a forgotten
        // reader.
        if (acdbOpenObject(o, id, AcDb::kForWrite, true) != Acad::eOk) return false;
        o->close();
        return true;
    }
    bool SveZatvoreno() const
    {
        // Covers the ids kept by the fixture and the named-object dictionary. An object that a
        // test adds itself, such as oplata, needs its own Zatvoren check.
        for (const AcDbObjectId& id :
             {m_recnici[0], m_recnici[1], m_uRecniku[0], m_uRecniku[1], m_uRecniku[2], m_tekuci, m_entitet,
              m_linija, m_uBloku, m_db.namedObjectsDictionaryId()})
            if (!Zatvoren(id)) return false;
        return true;
    }

    AcDbDatabase m_db;
    AcDbObjectId m_recnici[2], m_uRecniku[3], m_tekuci, m_entitet, m_linija, m_uBloku;
};

TEST_F(S3BaseManagerTest, OnlyLegacyObjectsOpenAndWhatIsRefusedIsClosed)
{
    S3BaseManager mgr(&m_db);
    EXPECT_EQ(&m_db, mgr.database());
    AcDbObject* o = mgr.getobjR(m_uRecniku[0]);
    ASSERT_NE(nullptr, o);
    EXPECT_TRUE(o->isReadEnabled());
    mgr.closeobj(o);
    o = mgr.getobjW(m_uRecniku[1]);
    ASSERT_NE(nullptr, o);
    EXPECT_TRUE(o->isWriteEnabled());
    mgr.closeobj(o);
    // A null pointer is accepted here and does nothing, unlike in Strict_CloseObject, which
    // reports it as a failure.
    mgr.closeobj(nullptr);
    EXPECT_EQ(nullptr, mgr.getobjR(m_tekuci));
    EXPECT_EQ(nullptr, mgr.getobjR(CId()));
    // An entity is an object, but no legacy object.
    EXPECT_EQ(nullptr, mgr.getobjR(m_entitet));
    AcDbEntity* e = mgr.getentW(m_entitet);
    ASSERT_NE(nullptr, e);
    mgr.closeent(e);
    EXPECT_EQ(nullptr, mgr.getentR(m_linija));
    // The refusal works both ways: a legacy object asked for as an entity gives null too. The
    // check after it shows that the refused objects were closed again.
    EXPECT_EQ(nullptr, mgr.getentR(m_uRecniku[0]));
    EXPECT_TRUE(SveZatvoreno());

    // Erased: not opened.
    ASSERT_TRUE(mgr.removeent(m_entitet));
    EXPECT_TRUE(m_entitet.isErased());
    EXPECT_EQ(nullptr, mgr.getentR(m_entitet));
    EXPECT_FALSE(mgr.removeent(m_entitet));
    // The line is an entity in model space but not a legacy one, so removal answers false and
    // leaves it unerased.
    EXPECT_FALSE(mgr.removeent(m_linija));
    EXPECT_FALSE(m_linija.isErased());
    EXPECT_TRUE(SveZatvoreno());
}

TEST_F(S3BaseManagerTest, DictionariesAreSearchedInTheirOrderAndTheHolderLosesWhatIsErased)
{
    S3BaseManager mgr(&m_db);
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(mgr.existobj(m_uRecniku[i]));
        CString ime;
        // The name found for the id is handed straight to lookup_name, which must lead back to the
        // same id in the same dictionary.
        EXPECT_TRUE(mgr.lookup_id(m_uRecniku[i], ime, i));
        CId id;
        EXPECT_TRUE(mgr.lookup_name(ime, id, i));
        EXPECT_EQ(CId(m_uRecniku[i]), id);
        // Another dictionary does not hold it.
        EXPECT_FALSE(mgr.lookup_id(m_uRecniku[i], ime, (i + 1) % 3));
        // ime held the name found just before, so a failed lookup_id clears its output instead of
        // leaving the old name there.
        EXPECT_TRUE(ime.IsEmpty());
    }
    CString ime;
    mgr.lookup_id(m_uRecniku[1], ime, 1);
    EXPECT_EQ(CString(L"GlobalId"), ime);
    EXPECT_FALSE(mgr.existobj(m_entitet));
    // The dictionary numbers run from 0 to 2; 3 answers false even for an object that is held.
    EXPECT_FALSE(mgr.lookup_id(m_uRecniku[0], ime, 3));

    for (int i : {1, 2, 0})
    {
        SCOPED_TRACE(i);
        EXPECT_TRUE(mgr.removeobj(m_uRecniku[i]));
        EXPECT_TRUE(m_uRecniku[i].isErased());
        EXPECT_FALSE(mgr.existobj(m_uRecniku[i]));
        EXPECT_FALSE(mgr.removeobj(m_uRecniku[i]));
    }
    // Held by the named-object dictionary but no legacy object: taken out, not erased.
    EXPECT_FALSE(mgr.removeobj(m_tekuci));
    EXPECT_FALSE(m_tekuci.isErased());
    EXPECT_FALSE(mgr.removeobj(m_linija));
    EXPECT_TRUE(SveZatvoreno());
}

TEST_F(S3BaseManagerTest, MissingDictionariesGiveNothing)
{
    {
        AcDbDictionary* named = nullptr;
        m_db.getNamedObjectsDictionary(named, AcDb::kForWrite);
        // Just the entries are taken out of the named-object dictionary. The objects below stay
        // unerased, so the false answers that follow come from the missing holder and not from a
        // lost object.
        named->remove(L"DictS3");
        named->remove(L"DictS3Id");
        named->close();
    }
    S3BaseManager mgr(&m_db);
    CString ime(L"staro");
    EXPECT_FALSE(mgr.lookup_id(m_uRecniku[0], ime, 0));
    EXPECT_TRUE(ime.IsEmpty());
    // Preset so that a change would show: a failed lookup_name leaves the id as it was, while a
    // failed lookup_id empties the name.
    CId id(m_linija);
    EXPECT_FALSE(mgr.lookup_name(L"GlobalId", id, 1));
    EXPECT_EQ(CId(m_linija), id);
    EXPECT_FALSE(mgr.existobj(m_uRecniku[0]));
    EXPECT_FALSE(mgr.removeobj(m_uRecniku[1]));
    EXPECT_FALSE(m_uRecniku[1].isErased());
    // This one is held by the named-object dictionary itself, so the two missing dictionaries do
    // not stop the search from reaching it.
    EXPECT_TRUE(mgr.removeobj(m_uRecniku[2]));
    EXPECT_TRUE(SveZatvoreno());
}

// Model space of the default drawing, found through the iterator's seek.
TEST_F(S3BaseManagerTest, EntitiesAreFoundInModelSpaceOfTheDefaultDrawing)
{
    CDefaultBaseAutoSwitch podrazumevana(&m_db);
    S3BaseManager mgr;
    // Without a drawing the manager keeps null and does not store the default one, yet the calls
    // below work on m_db while the switch is in scope.
    EXPECT_EQ(nullptr, mgr.database());
    EXPECT_TRUE(mgr.existent(m_entitet));
    // No class test here: the plain line counts as existing, although getentR and removeent refuse
    // it.
    EXPECT_TRUE(mgr.existent(m_linija));
    EXPECT_FALSE(mgr.existent(m_uBloku));
    EXPECT_FALSE(mgr.existent(m_uRecniku[0]));
    // Dictionaries of the default drawing.
    EXPECT_TRUE(mgr.existobj(m_uRecniku[1]));
    ASSERT_TRUE(mgr.removeent(m_entitet));
    EXPECT_FALSE(mgr.existent(m_entitet));
}
// A failed checked open or close is written to the log and the command line and answered
// false, nothing left open; the program goes on.
TEST_F(S3BaseManagerTest, FailedCheckedOpensAreWrittenAndAnsweredFalse)
{
    // The process id in the folder name keeps test processes running at the same time from sharing
    // one log.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("stv_s3strict_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    setenv("STV_DRIVE_ROOT", folder.c_str(), 1);
    AcDbObjectId oplata;
    {
        AcDbDictionary* recnik = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(recnik, m_recnici[0], AcDb::kForWrite));
        auto* o = new CStubOplata;
        recnik->setAt(L"Id2", o, oplata);
        o->close();
        recnik->close();
    }
    S3BaseManager mgr(&m_db);
    CStubOplata* p = nullptr;
    ASSERT_TRUE(Strict_OpenObjectR(mgr, oplata, p, "Proba.cpp", 7));
    ASSERT_NE(nullptr, p);
    EXPECT_TRUE(p->isReadEnabled());
    // Closing also sets the pointer to null. The next open needs that, since a pointer that is not
    // null on entry is refused with [1].
    EXPECT_TRUE(Strict_CloseObject(mgr, p, "Proba.cpp", 8));
    EXPECT_EQ(nullptr, p);
    ASSERT_TRUE(Strict_OpenObjectW(mgr, oplata, p, "Proba.cpp", 9));
    EXPECT_TRUE(p->isWriteEnabled());
    EXPECT_TRUE(Strict_CloseObject(mgr, p, "Proba.cpp", 10));

    struct SSlucaj
    {
        const char* naziv;
        bool pisanje;
        AcDbObjectId id;
        bool zauzet; // the pointer not null on entry
        std::string tekst;
    };
    // The number in brackets tells the step that failed: [1] the pointer was already in use, [2]
    // the manager gave no object, [3] a legacy object opened but was not a CStubOplata. The line
    // therefore ends at [2] and a plain S3DbObject at [3].
    const SSlucaj slucajevi[] = {
        {"pointer in use", false, oplata, true, "Strict_OpenObjectR failed [1] for id="},
        {"nothing opens", false, m_linija, false, "Strict_OpenObjectR failed [2] for id="},
        {"another class", false, m_uRecniku[0], false, "Strict_OpenObjectR failed [3] for id="},
        {"another class, for writing", true, m_uRecniku[2], false, "Strict_OpenObjectW failed [3] for id="},
        {"no id, for writing", true, AcDbObjectId(), false, "Strict_OpenObjectW failed [2] for id="},
    };
    CStubOplata drugi;
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        // Log and command line are emptied before each case, so a text found afterwards was
        // written by this call and not by an earlier one.
        std::filesystem::remove(folder / "s4error.log");
        host::ClearCommandLineOutput();
        CStubOplata* q = s.zauzet ? &drugi : nullptr;
        const bool ok = s.pisanje ? Strict_OpenObjectW(mgr, s.id, q, "Proba.cpp", 42)
                                  : Strict_OpenObjectR(mgr, s.id, q, "Proba.cpp", 42);
        EXPECT_FALSE(ok);
        // A failed open leaves the pointer as it came in, so in the [1] case the caller still
        // holds &drugi.
        EXPECT_EQ(s.zauzet ? &drugi : nullptr, q);
        const std::string izlaz = os::WideToUtf8(host::CommandLineOutput());
        EXPECT_NE(std::string::npos, izlaz.find(s.tekst)) << izlaz;
        EXPECT_NE(std::string::npos, izlaz.find("Proba.cpp (42)")) << izlaz;
        std::ifstream log(folder / "s4error.log");
        std::stringstream sadrzaj;
        sadrzaj << log.rdbuf();
        EXPECT_NE(std::string::npos, sadrzaj.str().find(s.tekst)) << sadrzaj.str();
        // Matters most for [3], where the object was already open when its class was refused and
        // has to be closed again.
        EXPECT_TRUE(SveZatvoreno());
    }
    host::ClearCommandLineOutput();
    CStubOplata* nista = nullptr;
    EXPECT_FALSE(Strict_CloseObject(mgr, nista, "Proba.cpp", 43));
    EXPECT_NE(std::wstring::npos,
              host::CommandLineOutput().find(L"Strict_CloseObject failed,\nProba.cpp (43)"));
    EXPECT_TRUE(Zatvoren(oplata));
    unsetenv("STV_DRIVE_ROOT");
    std::filesystem::remove_all(folder);
}
// One step for each legacy entity of model space and of block definitions; layouts and current
// entities count nothing.
TEST_F(S3BaseManagerTest, TheCountTakesTheLegacyEntitiesOutsideTheLayouts)
{
    S3BaseManager mgr(&m_db);
    // The two are m_entitet in model space and m_uBloku in block B; the AcDbLine adds nothing.
    EXPECT_EQ(2, mgr.PrebrojObjekte());
    AcDbBlockTable* blocks = nullptr;
    ASSERT_EQ(Acad::eOk, m_db.getBlockTable(blocks, AcDb::kForRead));
    for (const wchar_t* ime : {ACDB_PAPER_SPACE, ACDB_MODEL_SPACE})
    {
        AcDbBlockTableRecord* zapis = nullptr;
        ASSERT_EQ(Acad::eOk, blocks->getAt(ime, zapis, AcDb::kForWrite));
        auto* legacy = new S3DbEntity;
        zapis->appendAcDbEntity(legacy);
        legacy->close();
        zapis->close();
    }
    blocks->close();
    // Two legacy entities were added but the count rises by one, from 2 to 3: the one in model
    // space counts, the one in paper space does not.
    EXPECT_EQ(3, mgr.PrebrojObjekte());
    EXPECT_TRUE(SveZatvoreno());
}

} // namespace
} // namespace S3BaseManagerTests
