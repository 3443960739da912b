/*
 * Drives the module through its TvDllInterface and checks what it leaves in the host: command
 * records, document reactors, tooltip monitors and saved tilt limits. RecordsOfSetup runs Setup
 * and cuts out the records it added; two tests read them, one against tables written here and one
 * through a sample text. The registry, the document manager and the static limits are shared by
 * the whole process, so counts are compared with those taken at the start of a test. The last test
 * covers the point modifier of CMisc without the module.
 */
#include "command/handlers/CommandHandlers.h"
#include "command/formworks/DocReactor.h"
#include "command/core/Misc.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "coresvc/RegUtility.h"
#include "testkit/ScratchFolder.h"
#include "testkit/Uzorak.h"
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/handlers/UredjivanjeEntiteta.h"
#include "command/core/NovaVerzija.h"
#include "geometryzvx/dimensions/PravciTekstova.h"
#include "tvdll/TvDllInterface.h"
#include "host/DbDatabase.h"
#include "host/DocManager.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CommandInterfaceTests
{
// C linkage makes this the module's own entry point, although it is declared inside a test
// namespace.
extern "C" TvDllInterface* TvGetDllInterface();

namespace
{
// The records one Setup adds to the host command registry.
std::vector<CAcadInfo> RecordsOfSetup()
{
    const OCArray<CAcadInfo>& entries = CAcadCmndRegistry::Instance()->GetEntries();
    // The registry is one instance for the process and may already hold records from an earlier
    // Setup, so the new ones start at this index.
    const int before = static_cast<int>(entries.GetSize());
    EXPECT_EQ(1, TvGetDllInterface()->Setup(nullptr));
    // The records are copied, so the tests do not depend on the registry's array after this
    // function returns.
    std::vector<CAcadInfo> records;
    for (int i = before; i < entries.GetSize(); ++i)
        records.push_back(entries[i]);
    return records;
}

TEST(CommandInterfaceTest, SetupRegistersTheCommandTableInOrder)
{
    CScratchFolder folder;
    const std::vector<CAcadInfo> records = RecordsOfSetup();
    // Guards the indexing below: both tables have 30 rows, and records[29] is read directly.
    // Records beyond the thirtieth are allowed here and are covered by the sample text in the next
    // test.
    ASSERT_GE(records.size(), 30u);

    // Name ("" for a separator), transparency, menu order (0: none), toolbar order (0: none).
    struct Row
    {
        const wchar_t* name;
        int transparent, menuOrder, toolbarOrder;
    };
    // The position of a row is the position of its record. A separator belongs to a menu or to a
    // toolbar, so a break in both takes two rows, as with orders 550 in the menu and 550 in the
    // toolbar. A command with both orders 0 is registered but shown in neither.
    const Row table[] = {
        {L"Oplata", 0, 10, 10},     {L"TSipka", 0, 520, 520},
        {L"", 0, 3010, 0},          {L"EEdit", 0, 3020, 3020},
        {L"PPoz", 0, 3030, 3030},   {L"PRazm", 0, 3070, 3070},
        {L"PUcs", 1, 3075, 3075},   {L"", 0, 3100, 0},
        {L"", 0, 550, 0},           {L"", 0, 0, 550},
        {L"PozS", 0, 560, 560},     {L"", 0, 570, 0},
        {L"", 0, 0, 570},           {L"SBaza", 0, 3510, 3510},
        {L"OBaza", 0, 3520, 3520},  {L"MPBaza", 0, 3542, 3542},
        {L"TOplata", 0, 20, 20},    {L"LPom", 0, 30, 30},
        {L"Preopl", 0, 40, 40},     {L"Izgled", 0, 3040, 3040},
        {L"Vident", 1, 3050, 3050}, {L"Sakr", 1, 3060, 3060},
        {L"SKalk", 1, 5030, 5030},  {L"Sidr", 0, 580, 580},
        {L"Dodseg", 0, 595, 595},   {L"Dodseg", 0, 2595, 2595},
        {L"OCrt", 0, 5020, 5020},   {L"GOplata", 0, 5035, 5035},
        {L"$$ZVXPKOPL", 1, 0, 0},   {L"$$QZTTEXT", 0, 0, 0},
    };
    for (size_t i = 0; i < std::size(table); ++i)
    {
        // Traces count rows from 1, so trace 25 means records[24] in the checks at the end of the
        // test.
        SCOPED_TRACE(i + 1);
        const CAcadInfo& r = records[i];
        // An empty name has the terminating zero as its first character, which marks the row as a
        // separator.
        const bool command = *table[i].name != 0;
        EXPECT_EQ(command, r.m_bHasCommand);
        EXPECT_EQ(table[i].menuOrder != 0, r.m_bHasMenu);
        EXPECT_EQ(table[i].toolbarOrder != 0, r.m_bHasToolbar);
        if (command)
        {
            EXPECT_EQ(CString(table[i].name), r.m_strName);
            EXPECT_EQ(table[i].transparent, r.m_bTransparent);
            EXPECT_NE(nullptr, r.m_pfnHandler);
        }
        else
        {
            // A separator has no item text and no tooltip.
            EXPECT_TRUE(r.m_strItem.IsEmpty());
            EXPECT_TRUE(r.m_toolbar.m_strButton.IsEmpty());
        }
        // The order is compared just where the record has a menu part. For rows without one, the
        // flag check above is enough.
        if (r.m_bHasMenu)
        {
            EXPECT_EQ(table[i].menuOrder, r.m_nMenuOrder);
            EXPECT_EQ(1, r.m_bShowCommandName);
        }
        if (r.m_bHasToolbar)
        {
            EXPECT_EQ(table[i].toolbarOrder, r.m_toolbar.m_nOrder);
            // One picture name serves both sizes.
            EXPECT_EQ(r.m_toolbar.m_strSmallImage, r.m_toolbar.m_strLargeImage);
        }
    }
    // Menu and item, toolbar, button, picture and further text of each row ("-": no such record).
    const wchar_t* const texts[] = {
        L"Oplata/Pozicije oplata | Oplata/Pozicije oplata/PozicijeOplata/",
        L"Sipka/Tipska | Sipka/Tipska/Tipska/Tipska",
        L"/ | -",
        L"/Uredjivanje entiteta | Uredjivanje/Uredjivanje/EditSipke/",
        L"/Promena pozicije | Uredjivanje/Promena pozicije/PromenaPozicije/Promena pozicije",
        L"/Promena razmere | Uredjivanje/Promena razmere/PromenaRazmere/",
        L"/Promena UCS | Uredjivanje/Promena UCS/PromenaUCS/",
        L"/ | -",
        L"Sipka/ | -",
        L"- | Sipka///",
        L"Sipka/Baza pozicija | Sipka/Baza pozicija/BazaPozicija/Baza pozicija",
        L"Sipka/ | -",
        L"- | Sipka///",
        L"Baze/Baza tipskih sipki | Baze/Baza tipskih sipki/BazaTipskihSipki/",
        L"Baze/Baza tipskih oplata | Baze/Baza tipskih oplata/BazaTipskihOplata/",
        L"Baze/Baza tipskih mreza u preseku | Baze/Baza tipskih mreza u preseku/BazaTipskihMrezaPres/",
        L"Oplata/Tipska oplata | Oplata/Tipska oplata/TipskaOplata/",
        L"Oplata/Pomocne linije | Oplata/Pomocne linije/PomocneLinije/",
        L"Oplata/Pregledac oplata | Oplata/Pregledac oplata/IzborOplate/",
        L"/Izgled entiteta | Uredjivanje/Izgled entiteta/IzgledEntiteta/Izgled entiteta",
        L"/Vidljivost entiteta | Uredjivanje/Vidljivost entiteta/VidljivostEntiteta/",
        L"/Sakrivanje entiteta | Uredjivanje/Sakrivanje entiteta/SakrivanjeEntiteta/",
        L"/Proracun sipki | Razno/Proracun sipki/ProracunSipki/",
        L"Sipka/Sidrenje armature | Sipka/Sidrenje armature/SidrenjeArmature/",
        L"Sipka/Dodavanje segmenata | Sipka/Dodavanje segmenata/DodavanjeSegmenata/",
        L"Mreza/Dodavanje segmenata | Mreza/Dodavanje segmenata/DodavanjeSegmenata/",
        L"/Okvir crteza | Razno/Okvir crteza/OkvirCrteza/",
        L"/Grupisanje oplata | Razno/Grupisanje oplata/GrupisanjeOplata/Grupisanje oplata",
        L"- | -",
        L"- | -",
    };
    for (size_t i = 0; i < std::size(texts); ++i)
    {
        SCOPED_TRACE(i + 1);
        const CAcadInfo& r = records[i];
        // Joins the parts with slashes, so an empty part still shows. Row 4 has no menu name and
        // no further text and gives "/Uredjivanje entiteta | Uredjivanje/Uredjivanje/EditSipke/",
        // while a record without a menu part gives "-".
        CString text = r.m_bHasMenu ? r.m_strMenu + L"/" + r.m_strItem : CString(L"-");
        text += L" | ";
        text += r.m_bHasToolbar ? r.m_toolbar.m_strToolbar + L"/" + r.m_toolbar.m_strButton + L"/" +
                                      r.m_toolbar.m_strSmallImage + L"/" + r.m_toolbar.m_strExtra
                                : CString(L"-");
        EXPECT_EQ(CString(texts[i]), text);
        // Every command of a menu or toolbar says what it does.
        EXPECT_EQ(r.m_bHasCommand && (r.m_bHasMenu || r.m_bHasToolbar), !r.m_strDescription.IsEmpty());
    }
    // Both "Dodseg" records run one handler; the hidden tilt command is Command's own.
    EXPECT_EQ(records[24].m_pfnHandler, records[25].m_pfnHandler);
    // Ties the last row, whose name starts with "$$", to its function. The loops above check no
    // more than that its handler is not null.
    EXPECT_EQ(&CMisc::UnosPodatakaOtklonaCitljivihTekstovaUReg, records[29].m_pfnHandler);
    EXPECT_EQ(CString(L"Grupisanje oplata"), records[27].m_toolbar.m_strExtra);
    // The menu part exists here but its menu name is empty, which is not the same as having no
    // menu part.
    EXPECT_EQ(CString(L""), records[6].m_strMenu);
    EXPECT_EQ(CString(L"Mreza"), records[25].m_strMenu);

    // The module hands out no registries of its own; the records checked above went straight into
    // the host command registry.
    EXPECT_EQ(nullptr, TvGetDllInterface()->GetCommandRegistry());
    EXPECT_EQ(nullptr, TvGetDllInterface()->GetClassRegistry());
    TvGetDllInterface()->Cleanup(nullptr);
}

// Every field of every record Setup adds, the handler named by the command it is declared as.
TEST(CommandInterfaceTest, EveryRecordOfTheCommandTable)
{
    CScratchFolder folder;
    const std::vector<CAcadInfo> records = RecordsOfSetup();
    // Turns a function pointer into a name that can stand in a text. A handler missing from this
    // list is written as "none", so a new command needs an entry here as well as in the sample.
    const struct
    {
        TCmndHandler f;
        const char* ime;
    } handlers[] = {
        {gfnStartDlgPozicijeOplata, "gfnStartDlgPozicijeOplata"},
        {TSipka, "TSipka"}, {EEdit, "EEdit"}, {PPoz, "PPoz"}, {PRazm, "PRazm"}, {PUcs, "PUcs"},
        {PozS, "PozS"}, {SBaza, "SBaza"}, {OBaza, "OBaza"}, {MPBaza, "MPBaza"}, {TOplata, "TOplata"},
        {LPom, "LPom"}, {Preopl, "Preopl"}, {Izgled, "Izgled"}, {Vident, "Vident"}, {Sakr, "Sakr"},
        {SKalk, "SKalk"}, {Sidr, "Sidr"}, {Dodseg, "Dodseg"}, {OCrt, "OCrt"}, {GOplata, "GOplata"},
        {ZVXPKOPL, "ZVXPKOPL"}, {CMisc::UnosPodatakaOtklonaCitljivihTekstovaUReg, "tilt limits"},
        {NovaVerzija::Komanda, "new version"},
    };
    // The brackets keep an empty string visible as "[]" and show spaces at either end.
    const auto t = [](const CString& s) { return "[" + uzorak::Utf8(std::wstring_view(s.GetString())) + "]"; };
    std::string zapis;
    for (const CAcadInfo& r : records)
    {
        if (r.m_bHasCommand)
        {
            std::string h = "none";
            for (const auto& x : handlers)
                if (x.f == r.m_pfnHandler) h = x.ime;
            zapis += "command " + t(r.m_strName) + " " + t(r.m_strDescription) + " transparent " +
                     std::to_string(r.m_bTransparent) + " handler " + h + "\n";
        }
        else
            zapis += "separator\n";
        // Stands outside the command branch because a separator can have a menu or toolbar part
        // too.
        if (r.m_bHasMenu)
            zapis += "  menu " + t(r.m_strMenu) + " item " + t(r.m_strItem) + " order " +
                     std::to_string(r.m_nMenuOrder) + " show name " + std::to_string(r.m_bShowCommandName) + "\n";
        if (r.m_bHasToolbar)
            zapis += "  toolbar " + t(r.m_toolbar.m_strToolbar) + " button " + t(r.m_toolbar.m_strButton) +
                     " images " + t(r.m_toolbar.m_strSmallImage) + " " + t(r.m_toolbar.m_strLargeImage) +
                     " order " + std::to_string(r.m_toolbar.m_nOrder) + " extra " + t(r.m_toolbar.m_strExtra) +
                     "\n";
    }
    // Checks all records as one text, so a changed order, an added record or a changed field shows
    // up in the same place.
    uzorak::Proveri("command/handlers/tests/uzorci/TabelaKomandi.txt", zapis);
    TvGetDllInterface()->Cleanup(nullptr);
}

TEST(CommandInterfaceTest, OneDocumentReactorForAllDrawingsRemovedAtCleanup)
{
    CScratchFolder folder;
    // A drawing of its own: the tooltip monitors go with it, not into the tests that follow.
    AcDbDatabase db;
    // Kept so that the host can have its working database back at the end of the test.
    AcDbDatabase* radni = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&db);
    TvDllInterface* module = TvGetDllInterface();
    // Other reactors may already be registered, so the test measures the difference and not the
    // total.
    const size_t before = acDocManager->reactors().size();
    for (int drawing = 0; drawing < 3; ++drawing)
        module->InitDocument(nullptr);
    // Three drawings were announced and one reactor was added, so the second and third
    // InitDocument must find the first one's reactor in place.
    EXPECT_EQ(before + 1, acDocManager->reactors().size());
    module->Cleanup(nullptr);
    EXPECT_EQ(before, acDocManager->reactors().size());
    // Nothing left to remove.
    module->Cleanup(nullptr);
    EXPECT_EQ(before, acDocManager->reactors().size());
    // Done while db still exists. It is a local and goes at the end of the test, and the host must
    // not keep it as its working database.
    acdbHostApplicationServices()->setWorkingDatabase(radni);
}

TEST(CommandInterfaceTest, EachDrawingHasATooltipMonitorAsLongAsItsDatabase)
{
    CScratchFolder folder;
    TvDllInterface* module = TvGetDllInterface();
    // One input point manager collects the monitors of all the drawings here, which is why the
    // counts below add up on it.
    AcEdInputPointManager* points = curDoc()->inputPointManager();
    const size_t monitors = points->monitors().size();
    const size_t reactors = acDocManager->reactors().size();
    // Held by pointers so that the test can end the drawings one at a time and in an order of its
    // choice.
    std::unique_ptr<AcDbDatabase> drawings[3];
    for (auto& db : drawings)
    {
        db = std::make_unique<AcDbDatabase>();
        // InitDocument is given no drawing, so the working database has to be set first; the
        // reactor counted below lands on that database.
        acdbHostApplicationServices()->setWorkingDatabase(db.get());
        module->InitDocument(nullptr);
        // The reactor ties the monitor to its database. The resets further down show the monitor
        // count falling as the databases go.
        EXPECT_EQ(1u, db->reactors().size());
    }
    EXPECT_EQ(monitors + 3, points->monitors().size());
    EXPECT_EQ(reactors + 1, acDocManager->reactors().size());

    // A drawing that goes takes its monitor with it, the working one or another.
    drawings[0].reset();
    // drawings[2] was set last and is the working database, so this first reset covers a drawing
    // that is not the working one.
    EXPECT_EQ(monitors + 2, points->monitors().size());
    // The working drawing goes this time. From here drawings[1] is the one that still has a
    // monitor, hence the count of one above the start.
    drawings[2].reset();
    EXPECT_EQ(monitors + 1, points->monitors().size());

    // A refused monitor is gone at once and watches no database.
    auto refused = std::make_unique<AcDbDatabase>();
    acdbHostApplicationServices()->setWorkingDatabase(refused.get());
    // The refusal is a switch in the host that outlasts the call, so it is on for a single
    // InitDocument and turned off at once.
    host::RefusePointMonitors(true);
    module->InitDocument(nullptr);
    host::RefusePointMonitors(false);
    // The count has not moved: it is still the monitor of drawings[1].
    EXPECT_EQ(monitors + 1, points->monitors().size());
    EXPECT_TRUE(refused->reactors().empty());

    module->Cleanup(nullptr);
    EXPECT_EQ(reactors, acDocManager->reactors().size());
    // The last two databases go after Cleanup, which covers the opposite order to the resets
    // above. The monitor count must come back to its starting value here too.
    refused.reset();
    drawings[1].reset();
    EXPECT_EQ(monitors, points->monitors().size());
}

TEST(CommandInterfaceTest, TiltLimitsAreLoadedAtSetupOnlyInRangeAndSavedAtCleanup)
{
    struct Case
    {
        double stored, before, loaded;
    };
    // The range is 0 to 1 with 1 included. Stored 0.5 and 1.0 replace the 0.2 set before loading;
    // 1.5 and -0.1 are refused and 0.2 stays.
    const Case cases[] = {{0.5, 0.2, 0.5}, {1.0, 0.2, 1.0}, {1.5, 0.2, 0.2}, {-0.1, 0.2, 0.2}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        CScratchFolder folder;
        CRegUtility registar;
        registar.WriteDouble(L"ParamPrikaza", L"CitljTxt_Otklon90", c.stored, 3, 1);
        // Differs from every stored value, so a load that did nothing cannot pass the first two
        // cases.
        CPravciTekstova::sd_TgOtklonaOko90 = c.before;
        CMisc::UcitajPodatkeOtklonaCitljivihTekstovaIzReg();
        // An exact comparison works because 0.5 and 1.0 have exact binary forms and a refused
        // value leaves the same 0.2 in place.
        EXPECT_EQ(c.loaded, CPravciTekstova::sd_TgOtklonaOko90);
    }

    // Cleanup writes both limits, one out of range as 0, even without any drawing opened.
    CScratchFolder folder;
    // One limit lies within the range and the other above it, so a single Cleanup shows both
    // outcomes: 0.25 is saved as it is and 3.0 as 0.
    CPravciTekstova::sd_TgOtklonaOko90 = 0.25;
    CPravciTekstova::sd_TgOtklonaOko270 = 3.0;
    TvGetDllInterface()->Cleanup(nullptr);
    CRegUtility registar;
    // Neither limit can be saved as -1, so an entry that was not written cannot be taken for the 0
    // expected of the second one.
    double t90 = -1, t270 = -1;
    registar.ReadDouble(L"ParamPrikaza", L"CitljTxt_Otklon90", t90, -1, 1);
    registar.ReadDouble(L"ParamPrikaza", L"CitljTxt_Otklon270", t270, -1, 1);
    EXPECT_EQ(0.25, t90);
    EXPECT_EQ(0.0, t270);
}

// The two offsets differ in size and sign, so swapped axes or a lost sign would change the result.
class CShift : public CPointModifierBase
{
public:
    double dx() override { return 2.0; }
    double dy() override { return -3.0; }
};

TEST(CommandInterfaceTest, PointModifierShiftsPointsOnlyWhenInstalled)
{
    const AcGePoint3d p(0.1, 0.7, 5.3);
    // GMP depends on this static pointer. A modifier left installed by other code would make the
    // next check meaningless, so the test stops here.
    ASSERT_EQ(nullptr, CMisc::pointModifier);
    const AcGePoint3d same = CMisc::GMP(p, 1);
    // Compared without tolerance: with no modifier the point must come back unchanged, not merely
    // close.
    EXPECT_TRUE(same.x == p.x && same.y == p.y && same.z == p.z);

    CShift shift;
    // The pointer refers to a local. It is reset right after the call, before the checks, so it
    // never outlives shift.
    CMisc::pointModifier = &shift;
    const AcGePoint3d moved = CMisc::GMP(p, 0);
    CMisc::pointModifier = nullptr;
    // 0.1 + 2.0 gives 2.1, 0.7 - 3.0 gives -2.3, and z keeps its 5.3. The sums are rounded, so
    // these checks allow the last few bits to differ.
    EXPECT_DOUBLE_EQ(2.1, moved.x);
    EXPECT_DOUBLE_EQ(-2.3, moved.y);
    EXPECT_DOUBLE_EQ(5.3, moved.z);
}
} // namespace

} // namespace CommandInterfaceTests
