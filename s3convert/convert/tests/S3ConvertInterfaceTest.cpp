// The module interface and the conversion entry: the steps Setup and Cleanup run and in which
// order, the factory, and what a conversion prints and leaves of the legacy data.
#include "s3convert/S3ConvertInterface.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/convert/KonvGreske.h"
#include "s3convert/convert/LegacyDrawing.h"
#include "s3convert/convert/Stavrix3InterfaceImp.h"
#include "entitystore/BaseManager.h"
#include "testkit/MaliRecnik.h"
#include "host/AcDbLine.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The interface of the module's objects linked into this program.
extern "C" TvDllInterface* TvGetDllInterface();

namespace S3ConvertInterfaceTests
{
namespace
{
// The step functions are plain function pointers with no object behind them, so they log into this
// shared list. A test clears it before the call it checks, otherwise the entries of earlier calls
// would be compared too.
std::vector<std::string> gKoraci;
// Holds the record passed to the last set-up step that ran; each step overwrites it.
SLegacyAppData* gZapis = nullptr;

// The number in the template makes every slot of the step table a function of its own, so the log
// shows which slot ran and when: slot 3 writes "postavka 3".
template <int N> int Postavka(SLegacyAppData* zapis, HINSTANCE)
{
    gZapis = zapis;
    gKoraci.push_back("postavka " + std::to_string(N));
    return 1;
}
template <int N> int Ciscenje()
{
    gKoraci.push_back("ciscenje " + std::to_string(N));
    return 1;
}

// Reached through InitDocument only. The exact log expected after Setup has no "inicijalizacija"
// entry, so running it there would fail that test.
int Inicijalizacija()
{
    gKoraci.push_back("inicijalizacija");
    return 1;
}

// Steps that tell who ran.
const SKoraciModula kBeleznik = {
    {&Postavka<0>, &Postavka<1>, &Postavka<2>, &Postavka<3>, &Postavka<4>, &Postavka<5>},
    {&Ciscenje<0>, &Ciscenje<1>, &Ciscenje<2>, &Ciscenje<3>, &Ciscenje<4>},
    &Inicijalizacija};

TEST(S3ConvertInterfaceTest, OneObjectWithoutRegistries)
{
    // Two calls must return the same pointer, so state set through one caller is seen by the next.
    TvDllInterface* prvi = TvGetDllInterface();
    ASSERT_NE(nullptr, prvi);
    EXPECT_EQ(prvi, TvGetDllInterface());
    EXPECT_EQ(nullptr, prvi->GetCommandRegistry());
    EXPECT_EQ(nullptr, prvi->GetClassRegistry());
    EXPECT_NE(nullptr, dynamic_cast<CS3ConvertInterface*>(prvi));
}

// Setup runs its six steps in order on the module's record and registers the factory; Cleanup
// runs the five clean-up steps and leaves the factory.
TEST(S3ConvertInterfaceTest, SetupRegistersTheStepsAndTheFactoryCleanupTakesTheStepsBack)
{
    // The factory is global and may be left over from another test. Emptied first, it can hold
    // Create below only if this Setup registered it.
    AStavrix3Interface::RegisterFactory(nullptr);
    gKoraci.clear();
    CS3ConvertInterface modul(kBeleznik);
    EXPECT_EQ(1, modul.Setup(nullptr));
    EXPECT_EQ((std::vector<std::string>{"postavka 0", "postavka 1", "postavka 2", "postavka 3", "postavka 4",
                                        "postavka 5"}),
              gKoraci);
    // Compares addresses: the steps must get the module's global record itself, not a copy.
    EXPECT_EQ(&gLegacyAppData, gZapis);
    EXPECT_EQ(&CStavrix3InterfaceImp::Create, AStavrix3Interface::Factory());
    gKoraci.clear();
    modul.Cleanup(nullptr);
    EXPECT_EQ(
        (std::vector<std::string>{"ciscenje 0", "ciscenje 1", "ciscenje 2", "ciscenje 3", "ciscenje 4"}),
        gKoraci);
    EXPECT_EQ(&CStavrix3InterfaceImp::Create, AStavrix3Interface::Factory());
    // The module's own steps as well.
    EXPECT_EQ(1, TvGetDllInterface()->Setup(nullptr));
    TvGetDllInterface()->Cleanup(nullptr);
    EXPECT_EQ(&CStavrix3InterfaceImp::Create, AStavrix3Interface::Factory());
    // Leaves the global factory empty again for the tests that follow.
    AStavrix3Interface::RegisterFactory(nullptr);

    // Create is called directly, since no factory is registered at this point. The caller owns the
    // returned object.
    std::unique_ptr<AStavrix3Interface> imp(CStavrix3InterfaceImp::Create());
    EXPECT_NE(nullptr, dynamic_cast<CStavrix3InterfaceImp*>(imp.get()));
}

// A bare object class with no data of its own. The fixture must run its rxInit before a drawing
// uses it.
class S3DbObject : public AcDbObject
{
public:
    ACRX_DXF_DECLARE_MEMBERS(S3DbObject)
};
// The entity counterpart; it has no geometry, so a transformation has nothing to change and
// reports success.
class S3DbEntity : public AcDbEntity
{
public:
    ACRX_DXF_DECLARE_MEMBERS(S3DbEntity)
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }
};
ACRX_DXF_DEFINE_MEMBERS(S3DbObject, AcDbObject, 0, L"DXFS3OBJSTUB", L"Stavrix3")
ACRX_DXF_DEFINE_MEMBERS(S3DbEntity, AcDbEntity, 0, L"DXFS3ENTSTUB", L"Stavrix3")

const wchar_t kGreska[] = L"Greska u konverziji baze iz Stavrix 2000 u Stavrix 7 format!";
// Closes the output when the report holds an error, with kGreska printed before the report.
const wchar_t kDelimicna[] = L"Uradjena delimicna konverzija Stavrix baze.";
// Closes the output when the report is empty or holds only warnings. These texts are also the keys
// under which the dictionary finds their translations.
const wchar_t kUspesna[] = L"Konverzija baze iz Stavrix 2000 u Stavrix 7 format zavrsena uspesno.";

// The outcome the stub driver records for the legacy entity; none below zero.
int gIshod = -1;
// Set by SCrtez when it builds legacy data, and read by StubVozac, so the drawing must be built
// before the conversion runs.
CId gLegacyEntitet;
int gVoznji = 0;

// Takes the place of the real driver in Konvertuj. It returns false for a warning as well as for
// an error, yet the two end in different closing texts, so the text has to follow from what the
// report holds and not from this result alone.
bool StubVozac(AcDbDatabase* legacy, AcDbDatabase* cilj, bool commitSaRezultatom,
               CKonvertorPropisa* konvertor, AProgressController* progres, CKonvGreske* izvestaj)
{
    ++gVoznji;
    EXPECT_EQ(nullptr, legacy);
    EXPECT_EQ(nullptr, cilj);
    EXPECT_FALSE(commitSaRezultatom);
    EXPECT_NE(nullptr, konvertor);
    EXPECT_NE(nullptr, progres);
    EXPECT_NE(nullptr, izvestaj);
    // The expectation above does not stop the function, so the pointer is tested again before use.
    if (izvestaj && gIshod >= 0) izvestaj->Dodaj(gLegacyEntitet, static_cast<EKonvGreska>(gIshod));
    return gIshod < 0;
}

// A current line in model space and a current dictionary; with legacy data: "DictS3" with a
// legacy object, "DictS3Id" with another, a legacy entity in model space and one in a block
// definition.
struct SCrtez
{
    AcDbDatabase db;
    AcDbObjectId linija, tekuci;
    // With legacy data this holds six ids: each dictionary followed by its object, then the model
    // space entity and the one in the block.
    std::vector<AcDbObjectId> legacy;

    explicit SCrtez(bool saLegacy)
    {
        AcDbBlockTable* blocks = nullptr;
        db.getBlockTable(blocks, AcDb::kForWrite);
        AcDbBlockTableRecord* model = nullptr;
        EXPECT_EQ(Acad::eOk, blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
        auto* l = new AcDbLine;
        model->appendAcDbEntity(linija, l);
        l->close();
        AcDbDictionary* named = nullptr;
        db.getNamedObjectsDictionary(named, AcDb::kForWrite);
        auto* t = new AcDbDictionary;
        named->setAt(L"Tekuci", t, tekuci);
        t->close();
        if (saLegacy)
        {
            for (const wchar_t* ime : {L"DictS3", L"DictS3Id"})
            {
                auto* recnik = new AcDbDictionary;
                // The call writes the new id straight into the element just added. The reference
                // is used only within the call, so later growth of the vector does no harm.
                named->setAt(ime, recnik, legacy.emplace_back());
                auto* o = new S3DbObject;
                recnik->setAt(L"Id1", o, legacy.emplace_back());
                o->close();
                recnik->close();
            }
            auto* entitet = new S3DbEntity;
            model->appendAcDbEntity(legacy.emplace_back(), entitet);
            entitet->close();
            // Must come before the block's entity is added, while the last id is still that of the
            // model space entity.
            gLegacyEntitet = CId(legacy.back());
            auto* blok = new AcDbBlockTableRecord;
            blok->setName(L"B");
            blocks->add(blok);
            // Lies outside model space, so an erasure that walked model space alone would leave it
            // behind and fail the test.
            auto* uBloku = new S3DbEntity;
            blok->appendAcDbEntity(legacy.emplace_back(), uBloku);
            uBloku->close();
            blok->close();
        }
        // Everything opened for writing is closed here; an object still open for writing could not
        // be opened by the conversion or by Postoji.
        named->close();
        model->close();
        blocks->close();
    }
};

// Whether the object is there, not erased.
bool Postoji(const AcDbObjectId& id)
{
    AcDbObject* o = nullptr;
    // A normal open refuses an erased object. Any other failure to open also counts as not there.
    if (acdbOpenObject(o, id, AcDb::kForRead) != Acad::eOk) return false;
    o->close();
    return true;
}

class ConvertTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(S3DbObject::rxInit());
        ASSERT_TRUE(S3DbEntity::rxInit());
        host::ClearCommandLineOutput();
        gVoznji = 0;
        gIshod = -1;
    }
    void TearDown() override
    {
        // The drawings are locals of the test bodies, so they are gone before their classes are
        // removed.
        deleteAcRxClass(S3DbEntity::desc());
        deleteAcRxClass(S3DbObject::desc());
    }
};

// The legacy initialisation runs for a drawing with legacy data only.
TEST_F(ConvertTest, OnlyALegacyDrawingIsInitialised)
{
    CS3ConvertInterface modul(kBeleznik);
    for (bool legacy : {false, true})
    {
        SCOPED_TRACE(legacy);
        SCrtez c(legacy);
        // Makes the drawing the default one, which the null argument of InitDocument relies on.
        // Declared after the drawing, it ends before the drawing is destroyed.
        CDefaultBaseAutoSwitch podrazumevana(&c.db);
        gKoraci.clear();
        modul.InitDocument(nullptr);
        EXPECT_EQ(legacy ? std::vector<std::string>{"inicijalizacija"} : std::vector<std::string>{}, gKoraci);
    }
}

TEST_F(ConvertTest, ADrawingWithoutLegacyDataIsLeftAlone)
{
    SCrtez c(false);
    CDefaultBaseAutoSwitch podrazumevana(&c.db);
    AcDbDictionary* named = nullptr;
    ASSERT_EQ(Acad::eOk, c.db.getNamedObjectsDictionary(named, AcDb::kForRead));
    // Compared again at the end, to show that no dictionary entry was added or removed.
    const Adesk::UInt32 unosa = named->numEntries();
    named->close();
    CStavrix3InterfaceImp imp;
    EXPECT_FALSE(imp.IsLegacy(nullptr));
    // This call uses the module's own driver and the next one the counting driver. The counter
    // covers only the second; the empty output covers both.
    imp.Convert();
    CStavrix3InterfaceImp::Konvertuj(&StubVozac);
    EXPECT_EQ(0, gVoznji);
    EXPECT_EQ(L"", host::CommandLineOutput());
    EXPECT_TRUE(Postoji(c.linija));
    EXPECT_TRUE(Postoji(c.tekuci));
    ASSERT_EQ(Acad::eOk, c.db.getNamedObjectsDictionary(named, AcDb::kForRead));
    EXPECT_EQ(unosa, named->numEntries());
    named->close();
}

// Errors or not, the result is printed in its texts and the legacy data is erased; the current
// objects stay.
TEST_F(ConvertTest, TheResultIsPrintedAndTheLegacyDataErasedInEitherCase)
{
    // The words of a report line are translated one by one and then joined: "Greska" and "nije
    // konvertovao" give "1.Error-not converted: ".
    CMaliRecnik recnik({{kGreska, L"Conversion failed!"},
                        {kDelimicna, L"Partial conversion."},
                        {kUspesna, L"Conversion done."},
                        {L"Upozorenje", L"Warning"},
                        {L"Greska", L"Error"},
                        {L"konvertovao priblizno", L"converted approximately"},
                        {L"konvertovao nepotpuno", L"converted incompletely"},
                        {L"nije konvertovao", L"not converted"},
                        {L"odbacio zbog ogranicenja", L"rejected by a limit"}});
    ASSERT_TRUE(recnik.Spreman());
    // The report line of the entity stands between the two texts of an error.
    struct SSlucaj
    {
        int ishod;
        const wchar_t* pre;
        const wchar_t* red;
        const wchar_t* posle;
    };
    // The first row has no outcome, the next two are warnings and the last two errors; only errors
    // add the opening failure text.
    const SSlucaj slucajevi[] = {
        {-1, L"", nullptr, L"Conversion done.\n"},
        {ekgPriblizno, L"", L"1.Warning-converted approximately: ", L"Conversion done.\n"},
        {ekgNepotpuno, L"", L"1.Warning-converted incompletely: ", L"Conversion done.\n"},
        {ekgNijeKonvertovan, L"Conversion failed!\n", L"1.Error-not converted: ", L"Partial conversion.\n"},
        {ekgOdbacenZbogOgranicenja, L"Conversion failed!\n", L"1.Error-rejected by a limit: ",
         L"Partial conversion.\n"},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ishod);
        host::ClearCommandLineOutput();
        gVoznji = 0;
        // A new drawing for each case, because the conversion erases the legacy data.
        SCrtez c(true);
        CDefaultBaseAutoSwitch podrazumevana(&c.db);
        ASSERT_TRUE(IsLegacyDrawing(nullptr));
        gIshod = s.ishod;
        std::wstring ispis = s.pre;
        // The description is taken before the conversion erases the entity. For ekgNijeKonvertovan
        // the whole text is "Conversion failed!", the line "1.Error-not converted: " with the
        // description, then "Partial conversion.".
        if (s.red) ispis += s.red + std::wstring(gLegacyEntitet.GetDesc().GetString()) + L"\n";
        ispis += s.posle;
        CStavrix3InterfaceImp::Konvertuj(&StubVozac);
        EXPECT_EQ(1, gVoznji);
        EXPECT_EQ(ispis, host::CommandLineOutput());
        EXPECT_FALSE(IsLegacyDrawing(nullptr));
        for (const AcDbObjectId& id : c.legacy)
            EXPECT_FALSE(Postoji(id));
        EXPECT_TRUE(Postoji(c.linija));
        EXPECT_TRUE(Postoji(c.tekuci));
    }
}

// The report is printed as it stands, never as a format.
TEST(IspisIshodaTest, TheReportIsPrintedVerbatimBetweenTheTexts)
{
    for (bool greske : {false, true})
    {
        SCOPED_TRACE(greske);
        host::ClearCommandLineOutput();
        // Used as a format, the %d and %s would read arguments that were never passed.
        CStavrix3InterfaceImp::IspisiIshod(greske, CString(L"1.Greska-nije konvertovao: %d%s 100%\n"));
        const std::wstring izvestaj = L"1.Greska-nije konvertovao: %d%s 100%\n";
        // No dictionary is set up in this test, so the texts are expected untranslated.
        EXPECT_EQ(greske ? std::wstring(kGreska) + L"\n" + izvestaj + kDelimicna + L"\n"
                         : izvestaj + kUspesna + L"\n",
                  host::CommandLineOutput());
    }
}
} // namespace
} // namespace S3ConvertInterfaceTests
