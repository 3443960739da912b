// The functionality dialog run by scripts as the host program runs dialogs, on a drawing in
// centimetres: what OK stores and where, its messages, when it regenerates, what Cancel gives
// back, and the page dialogs' controls.
#include "settingsdialogs/KomandePodesavanja.h"
#include "settingsdialogs/functionality/ui/DlgFunkcionalnost.h"
#include "settingsdialogs/functionality/ui/StraneFunkcionalnosti.h"
#include "coresvc/Assert.h"
#include "coresvc/RegistryNames.h"
#include "coresvc/UnitsConvertor.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/S4Entity.h"
#include "geometryzvx/dimensions/PravciTekstova.h"
#include "host/DbDatabase.h"
#include "host/DocManager.h"
#include "host/HostAppServices.h"
#include "host/ScriptInput.h"
#include "os/MessageBox.h"
#include "uicontrols/StavrixMessageBox.h"
#include "os/Registry.h"
#include "settings/Funkcionalnost.h"
#include "testkit/TempFolderTest.h"
#include "testkit/MaliRecnik.h"
#include "ui/TestDriver.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace DlgFunkcionalnostTests
{
namespace
{
// The fixtures give this same handle to the command module and to the resource stack; the dialog
// templates are looked up under it, so the two must agree.
const HINSTANCE kModul = (HINSTANCE)0x5719;

// The product's message boxes, each with its text and caption (without the mark of an
// untranslated text) and its flags.
struct SKutija
{
    std::wstring tekst, naslov;
    // The message box flags as passed; 64 is MB_ICONINFORMATION with a single OK button.
    UINT stil;
};

// Notes a message box at the moment the driver is asked about it, then leaves the answer to the
// script driver, so recording does not change how a script runs.
class CVozac : public host::ScriptDriver
{
public:
    bool TakesDialog(const CDialog& dialog) const override
    {
        auto bez = [](const CString& t)
        {
            // "##Text" becomes "Text". For an empty text or one made of marks alone
            // find_first_not_of gives npos; the min turns that into the length, so substr returns
            // an empty string instead of throwing.
            std::wstring s = (const wchar_t*)t;
            return s.substr(std::min(s.find_first_not_of(L'#'), s.size()));
        };
        if (const auto* k = dynamic_cast<const CStavrixMessageBoxA*>(&dialog))
            kutije.push_back({bez(k->m_strPoruka), bez(k->m_strNaslov), k->m_nStil});
        return host::ScriptDriver::TakesDialog(dialog);
    }
    // TakesDialog is const in the base class, so the list it fills has to be mutable.
    mutable std::vector<SKutija> kutije;
};
const CString kFunk = gstrProductKey + L"\\Funkcionalnost";

// The dialog works on process-wide state: the settings, the rotation limits, the last page, the
// languages, the working database and the message box log. SetUp gives these known values before a
// test, and TearDown puts back what later tests could trip over.
class FunkcionalnostTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        m_modul = KomandePodesavanja::Modul();
        KomandePodesavanja::PostaviModul(kModul);
        KomandePodesavanja::ZameniDijalog(nullptr);
        bio = acdbHostApplicationServices()->workingDatabase();
        // The command finds its drawing through the working database, so db has to take that place
        // before a script runs; the earlier one waits in bio for TearDown.
        acdbHostApplicationServices()->setWorkingDatabase(&db);
        ASSERT_TRUE(CDokument::InitDocument(&db));
        CBaseManager mgr(&db);
        CDokument* d = CDokument::getW(mgr);
        // The unit and the factor belong together: centimetres with 0.01 m to a drawing unit, so a
        // setting of 0.025 m shows as 2.50.
        d->SetJedinicaDuzineZaAcu(eLength_cm);
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(0.01));
        mgr.closeobj(d);
        CFunkcionalnost::getW() = CPodaciFunkcionalnosti();
        CPravciTekstova::sd_TgOtklonaOko90 = CPravciTekstova::sd_TgOtklonaOko270 = 0;
        // The last page is a static that outlives the dialog. 43 is the general page, on which the
        // scripts expect to start.
        CDlgFunkcionalnost::s_ePoslednjaStrana = CPage::EPageID(43);
        os::ClearMessageBoxLog();
        os::ClearMessageBoxAnswers();
        // Two languages, the second running: its entry is the one shown, so no language changes.
        std::vector<std::wstring> odbaceno;
        std::string greska;
        ASSERT_TRUE(gfnWriteUln(Path("Jezik.uln"), {{L"Srpski", 0, 1250}, {L"English", 9, 1252}},
                                {{L"Mreza", L"Mesh"}}, odbaceno, greska));
        // The 1 returned means success and is not the language index: Init(0, ...) returns 1 as
        // well.
        ASSERT_EQ(gPyLang.Init(1, Recnik().c_str()), 1);
        ASSERT_EQ(gPySubLang.Init(1, Recnik().c_str()), 1);
    }
    std::wstring Recnik() const { return std::filesystem::path(Path("Jezik.uln")).wstring(); }
    void TearDown() override
    {
        // The flag is set by a test that makes the user store refuse writes. It is dropped first,
        // so neither the rest of the teardown nor the next test meets a read-only store.
        os::SetRegistryStoreReadOnly(HKEY_CURRENT_USER, false);
        KomandePodesavanja::PostaviModul(m_modul);
        acdbHostApplicationServices()->setWorkingDatabase(bio);
        CFunkcionalnost::getW() = CPodaciFunkcionalnosti();
        // The copies were taken by the member initializers, when the fixture was constructed and
        // SetUp had not yet loaded its own dictionary.
        gPyLang = m_jezik;
        gPySubLang = m_podJezik;
        CTempFolderTest::TearDown();
    }
    // Funk with the script's answers; the script must run through.
    void Funk(std::vector<std::wstring> skripta)
    {
        // The driver is registered by address and lives on this stack frame, so the previous one
        // has to be back before the method returns.
        CVozac vozac;
        ui::Driver* pre = ui::GetDriver();
        ui::SetDriver(&vozac);
        // The input queue is global; lines left by an earlier script would otherwise be read
        // before this one's.
        host::Input().Clear();
        // The first line names the template of the dialog, fn::kDijalog. The callers' scripts thus
        // start inside the open dialog and must close it themselves with ok or cancel.
        skripta.insert(skripta.begin(), L"dialog 17019");
        for (const std::wstring& red : skripta)
            host::Input().Push(red, 1);
        KomandaFunk();
        ui::SetDriver(pre);
        // Replaces the list rather than adding to it, so after several calls kutije holds the
        // boxes of the last one.
        kutije = vozac.kutije;
        EXPECT_FALSE(host::Input().Failed())
            << std::string(host::Input().Failure().begin(), host::Input().Failure().end());
    }
    // The display with thickness the drawing keeps for bars.
    void PrikazCrteza(int mod)
    {
        CBaseManager mgr(&db);
        CDokument* d = CDokument::getW(mgr);
        // This sets the drawing's copy alone. When the dialog opens it takes the drawing's display
        // into the settings, so a mode set here reaches the settings through the dialog.
        d->DajPodatkePrikazaDebP()->GrupaP(CPodaciPrikazaSaDebljinom::egSipka).m_nPrikazSaDeb = mod;
        mgr.closeobj(d);
    }
    // Fails when the value is absent, has another type or is not 4 bytes long, and then leaves
    // vrednost as it was. A wrong type in the registry thus shows as a failed expectation and not
    // as an odd number.
    static bool Dword(HKEY root, const CString& put, const wchar_t* ime, DWORD& vrednost)
    {
        std::vector<BYTE> podaci;
        DWORD tip = 0;
        if (!GetRaw(root, put, ime, podaci, &tip) || tip != REG_DWORD || podaci.size() != 4) return false;
        std::memcpy(&vrednost, podaci.data(), 4);
        return true;
    }
    // Doubles are stored as 8 raw bytes, so no digits are lost on the way and the tests can
    // compare most results with ==.
    static bool Double(HKEY root, const CString& put, const wchar_t* ime, double& vrednost)
    {
        std::vector<BYTE> podaci;
        DWORD tip = 0;
        if (!GetRaw(root, put, ime, podaci, &tip) || tip != REG_BINARY || podaci.size() != 8) return false;
        std::memcpy(&vrednost, podaci.data(), 8);
        return true;
    }
    std::vector<std::wstring> Poruke() const
    {
        std::vector<std::wstring> tekstovi;
        for (const SKutija& k : kutije)
            tekstovi.push_back(k.tekst);
        return tekstovi;
    }

    std::vector<SKutija> kutije;
    AcDbDatabase db;
    AcDbDatabase* bio = nullptr;
    HINSTANCE m_modul = nullptr;
    // Initialized from the global while the fixture is being constructed, which is the last moment
    // before SetUp overwrites it.
    ClTranslator m_jezik = gPyLang;
    ClTranslator m_podJezik = gPySubLang;
};

// The drawing has mode 2 while the settings start with 0, so the 2 found in the registry can have
// come only from the drawing.
TEST_F(FunkcionalnostTest, OkStoresEveryGroupInBothStoresWithTheDrawingsDisplay)
{
    PrikazCrteza(2);
    Funk({L"ok"});
    // OK writes the same values under the user root and the machine root, so one set of
    // expectations serves both.
    for (HKEY root : {HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE})
    {
        DWORD d = 99;
        double x = 0;
        EXPECT_TRUE(Dword(root, kFunk + L"\\Generalno", L"DX9", d) && d == 1);
        // The stored value is in metres, 0.01, and not the 1.00 that the edit shows in this
        // drawing.
        EXPECT_TRUE(Double(root, kFunk + L"\\Sipka", L"DuzinaSeg", x) && x == 0.01);
        // The drawing's display with thickness, written even though nothing was changed.
        EXPECT_TRUE(Dword(root, kFunk + L"\\Sipka", L"PrikazSaDeb", d) && d == 2);
        EXPECT_TRUE(Double(root, kFunk + L"\\SveSerije", L"Razmak", x) && x == 0.025);
        EXPECT_TRUE(Double(root, kFunk + L"\\PoprecniPresek\\VadjenjePreseka", L"Tolerancija", x) &&
                    x == 0.1);
        EXPECT_TRUE(Dword(root, kFunk + L"\\PoprecniPresek\\CeoPresek", L"Uzengije", d) && d == 1);
        // Groups no page shows are written too.
        EXPECT_TRUE(Dword(root, kFunk + L"\\Podupiraci", L"Snimanje", d) && d == 1);
        // No language was chosen.
        std::vector<BYTE> podaci;
        EXPECT_FALSE(GetRaw(root, gstrProductInitKey, L"Language", podaci));
        EXPECT_FALSE(GetRaw(root, gstrProductInitKey, L"SubLanguage", podaci));
    }
    EXPECT_TRUE(kutije.empty());
}

TEST_F(FunkcionalnostTest, TheStartUpPolicyGoesToTheUserAtOnceAndSurvivesCancel)
{
    // An odd value is put there first, so the 2 found later proves that the choice replaced it
    // although the dialog was cancelled.
    ASSERT_TRUE(SetDword(HKEY_CURRENT_USER, kFunk + L"\\Generalno", L"LoadOnDwg", 7));
    Funk({L"item 17002 2", L"cancel"});
    DWORD d = 0;
    EXPECT_TRUE(Dword(HKEY_CURRENT_USER, kFunk + L"\\Generalno", L"LoadOnDwg", d) && d == 2);
    // The choice goes to the user root alone, unlike the groups that OK writes under both roots.
    EXPECT_FALSE(Dword(HKEY_LOCAL_MACHINE, kFunk + L"\\Generalno", L"LoadOnDwg", d));
    // Nothing else was written.
    EXPECT_FALSE(Dword(HKEY_CURRENT_USER, kFunk + L"\\Generalno", L"DX9", d));
}

// The DirectX and the language messages, each once, the DirectX one first; a report language
// change shows none.
TEST_F(FunkcionalnostTest, MessagesOfTheLanguagesAndTheDirectXSwitch)
{
    std::vector<std::wstring> odbaceno;
    std::string greska;
    const std::filesystem::path recnik = Path("Jezik.uln");
    // Language 0 is not listed in the combos, so a third language is needed to have something to
    // switch to: position 0 is English, the running one, and position 1 is Deutsch.
    ASSERT_TRUE(gfnWriteUln(recnik, {{L"Srpski", 0, 1250}, {L"English", 9, 1252}, {L"Deutsch", 7, 1252}},
                            {{L"Mreza", L"Mesh", L"Netz"}}, odbaceno, greska));
    const std::wstring directX = L"Odabrani DirectX ce biti primenjen prilikom novog pokretanja aplikacije.";
    const std::wstring jezik = L"Jezik aplikacije ce biti promenjen tek kada se ponovo startuje aplikacija !";
    struct
    {
        const char* ime;
        std::vector<std::wstring> skripta;
        std::vector<std::wstring> poruke;
    } const slucajevi[] = {
        {"nothing", {L"ok"}, {}},
        {"DX9 only", {L"click 17098", L"ok"}, {directX}},
        {"language only", {L"item 17000 1", L"ok"}, {jezik}},
        {"both", {L"item 17000 1", L"click 17098", L"ok"}, {directX, jezik}},
        {"another language and back", {L"item 17000 1", L"item 17000 0", L"ok"}, {}},
        {"report language", {L"item 17001 1", L"ok"}, {}},
    };
    for (const auto& s : slucajevi)
    {
        // A case that picks Deutsch leaves 2 stored as the language. The dictionaries, the stored
        // language, the settings and the page are therefore reset here, so that a case does not
        // depend on those before it.
        ASSERT_EQ(gPyLang.Init(1, recnik.wstring().c_str()), 1);
        ASSERT_EQ(gPySubLang.Init(1, recnik.wstring().c_str()), 1);
        ASSERT_TRUE(SetDword(HKEY_CURRENT_USER, gstrProductInitKey, L"Language", 1));
        CFunkcionalnost::getW() = CPodaciFunkcionalnosti();
        CDlgFunkcionalnost::s_ePoslednjaStrana = CPage::EPageID(43);
        os::ClearMessageBoxLog();
        Funk(s.skripta);
        std::vector<std::wstring> videno;
        for (const std::wstring& t : Poruke())
            videno.push_back(t);
        // Comparing the whole vectors checks the number and the order of the messages too: in
        // "both" the DirectX text has to come before the language text.
        EXPECT_EQ(videno, s.poruke) << s.ime;
        for (const SKutija& k : kutije)
        {
            EXPECT_EQ(k.naslov, L"Upozorenje") << s.ime;
            EXPECT_EQ(k.stil, 64u) << s.ime;
        }
    }
    // The report language was stored; the combos list the languages from index 1.
    DWORD d = 0;
    // The last case chose position 1 of the report combo, which is language 2.
    EXPECT_TRUE(Dword(HKEY_CURRENT_USER, gstrProductInitKey, L"SubLanguage", d) && d == 2);
}

// With the running language of index 0 none is listed as running: the first listed one is taken
// as the choice, stored, and told.
TEST_F(FunkcionalnostTest, RunningLanguageZeroTakesTheFirstListed)
{
    // Language 0 has no entry in the combo, so the selection falls on position 0, which is
    // language 1. That differs from the running 0, so a bare OK counts as a change of language.
    ASSERT_EQ(gPyLang.Init(0, Recnik().c_str()), 1);
    ASSERT_TRUE(SetDword(HKEY_CURRENT_USER, gstrProductInitKey, L"Language", 0));
    Funk({L"ok"});
    DWORD d = 0;
    EXPECT_TRUE(Dword(HKEY_CURRENT_USER, gstrProductInitKey, L"Language", d) && d == 1);
    ASSERT_EQ(Poruke().size(), 1u);
    EXPECT_EQ(Poruke()[0], L"Jezik aplikacije ce biti promenjen tek kada se ponovo startuje aplikacija !");
}

// Edits store their value when they lose the focus, so the scripts move the focus to the page list
// 17003 after typing and before ok. The pairs of small and large changes mark what counts: 0.5 to
// 0.55 mm regenerates nothing, 0.5 to 0.7 mm does, and two changes together still regenerate once.
TEST_F(FunkcionalnostTest, OkRegeneratesOnceWhenAChangeShowsInTheDrawing)
{
    struct
    {
        const char* ime;
        int modSipke; // bar display mode before the dialog
        std::vector<std::wstring> skripta;
        int regenerisanja;
    } const slucajevi[] = {
        {"nothing", 0, {L"ok"}, 0},
        {"segment rounding",
         0,
         {L"item 17003 1", L"focus 17095", L"set 17095 \"1.01\"", L"focus 17003", L"ok"},
         1},
        {"display mode", 0, {L"item 17003 1", L"item 17000 1", L"ok"}, 1},
        {"rotation limit by one degree", 0, {L"focus 17117", L"set 17117 \"1\"", L"focus 17003", L"ok"}, 1},
        {"out-of-date marking", 0, {L"item 17003 8", L"click 17096", L"ok"}, 1},
        {"diameter 0.5 to 0.55 mm in mode 1",
         1,
         {L"item 17003 1", L"focus 17069", L"set 17069 \"0.55\"", L"focus 17003", L"ok"},
         0},
        {"diameter 0.5 to 0.7 mm in mode 1",
         1,
         {L"item 17003 1", L"focus 17069", L"set 17069 \"0.7\"", L"focus 17003", L"ok"},
         1},
        {"spacing rounding",
         0,
         {L"item 17003 2", L"focus 17068", L"set 17068 \"5\"", L"focus 17003", L"ok"},
         0},
        {"several at once",
         0,
         {L"item 17003 1", L"item 17000 2", L"focus 17095", L"set 17095 \"2\"", L"focus 17003", L"ok"},
         1},
        {"cancel", 0, {L"item 17003 1", L"item 17000 2", L"cancel"}, 0},
    };
    for (const auto& s : slucajevi)
    {
        CFunkcionalnost::getW() = CPodaciFunkcionalnosti();
        // The settings and the drawing start with the same mode. If they differed, opening the
        // dialog would itself change the settings and blur what the script did.
        CFunkcionalnost::getW().m_Sipka.m_nPrikazSaDeb = s.modSipke;
        PrikazCrteza(s.modSipke);
        // A script of this table changes this limit; going from 0 to 1 degree moves the tangent
        // from 0 to about 0.0175.
        CPravciTekstova::sd_TgOtklonaOko90 = 0;
        CDlgFunkcionalnost::s_ePoslednjaStrana = CPage::EPageID(43);
        // The counter runs on through the whole process, so the difference is what a case is
        // judged by.
        const int pre = BrojRegenerisanja();
        Funk(s.skripta);
        EXPECT_EQ(BrojRegenerisanja() - pre, s.regenerisanja) << s.ime;
        // The drawing holds the display the settings end with.
        CBaseManager mgr(&db);
        // Holds after ok and after cancel alike: a changed mode has to reach the drawing, and a
        // cancelled one must not leave the two apart.
        const CDokument* d = CDokument::getR(mgr);
        EXPECT_EQ(d->DajPodatkePrikazaDeb().Grupa(CPodaciPrikazaSaDebljinom::egSipka).m_nPrikazSaDeb,
                  CFunkcionalnost::getR().m_Sipka.m_nPrikazSaDeb)
            << s.ime;
        mgr.closeobj(d);
    }
}

TEST_F(FunkcionalnostTest, CancelGivesBackTheSettingsAndTheRotationLimits)
{
    PrikazCrteza(2);
    // 0.4 is not the tangent of a whole degree; it shows as 22, whose tangent is about 0.404. The
    // exact comparison below therefore fails if Cancel computes the limit from the edit instead of
    // restoring the saved number.
    CPravciTekstova::sd_TgOtklonaOko90 = 0.4;
    CPravciTekstova::sd_TgOtklonaOko270 = 0.125;
    // Control ids repeat from page to page: 17085 and 17000 are on the general page as well, with
    // other meanings. The line "item 17003 1" has to come before them so that they act on the bar
    // page.
    Funk({L"focus 17117", L"set 17117 \"30\"", L"focus 17003", L"item 17003 1", L"click 17085",
          L"item 17000 3", L"cancel"});
    const CPodaciFunkcionalnosti& f = CFunkcionalnost::getR();
    EXPECT_EQ(f.m_Sipka.m_bPostojecaPozicija, 1);
    // The snapshot holds the values from before the drawing pushed its own.
    EXPECT_EQ(f.m_Sipka.m_nPrikazSaDeb, 0);
    EXPECT_EQ(CPravciTekstova::sd_TgOtklonaOko90, 0.4);
    EXPECT_EQ(CPravciTekstova::sd_TgOtklonaOko270, 0.125);
    std::vector<BYTE> podaci;
    // The cancelled click must not have reached the registry either.
    EXPECT_FALSE(GetRaw(HKEY_CURRENT_USER, kFunk + L"\\Sipka", L"PostojecaPozicija", podaci));

    // Angles: 30 degrees is stored as its tangent; 45 is 1.
    Funk({L"focus 17117", L"set 17117 \"30\"", L"focus 17003", L"focus 17118", L"set 17118 \"45\"",
          L"focus 17003", L"ok"});
    // The tangent of 30 degrees has no exact double, hence the tolerance; for 45 degrees the
    // comparison by a few last bits is enough.
    EXPECT_NEAR(CPravciTekstova::sd_TgOtklonaOko90, 0.57735, 1e-5);
    EXPECT_DOUBLE_EQ(CPravciTekstova::sd_TgOtklonaOko270, 1.0);
}

TEST_F(FunkcionalnostTest, TheNextOpeningShowsThePageOfTheLastOk)
{
    Funk({L"ok"});
    EXPECT_EQ(CDlgFunkcionalnost::s_ePoslednjaStrana, 43);
    Funk({L"item 17003 6", L"ok"});
    // Position 6 of the page list is page 34: the static keeps the page's own id and not its place
    // in the list.
    EXPECT_EQ(CDlgFunkcionalnost::s_ePoslednjaStrana, 34);
    // Opened on "Mreza": OK at once keeps it; Cancel on another page changes nothing.
    Funk({L"ok"});
    EXPECT_EQ(CDlgFunkcionalnost::s_ePoslednjaStrana, 34);
    Funk({L"item 17003 1", L"cancel"});
    // Cancel was pressed on the bar page, so a changed value here would mean that moving between
    // pages is enough to store it.
    EXPECT_EQ(CDlgFunkcionalnost::s_ePoslednjaStrana, 34);
    // The series pages share one dialog: the rounding is the same, the rest follows the page.
    CFunkcionalnost::getW().m_SerijaUPoprecnomPreseku.m_eProceduraKotiranja = epkDveTackeOrtogonalna;
    // Position 2 is the series in the base and position 4 the one in the cross-section. On the
    // first the check box is switched off, on the second three points are chosen. Were the shared
    // dialog not bound again on the change of page, both clicks would land in the same series.
    Funk({L"item 17003 2", L"click 17086", L"item 17003 4", L"click 17087", L"ok"});
    EXPECT_EQ(CFunkcionalnost::getR().m_SerijaUOsnovi.m_eProceduraKotiranja, epkNema);
    EXPECT_EQ(CFunkcionalnost::getR().m_SerijaUPoprecnomPreseku.m_eProceduraKotiranja, epkTriTacke);
    // Position 4, the page on which OK was pressed, has id 24.
    EXPECT_EQ(CDlgFunkcionalnost::s_ePoslednjaStrana, 24);
}

// A user store that refuses the write asks whether to go on; OK still regenerates and closes.
TEST_F(FunkcionalnostTest, AFailingUserStoreAsksAndOkGoesOn)
{
    os::SetRegistryStoreReadOnly(HKEY_CURRENT_USER, true);
    // A refused write may ask again for the next value, so more answers are queued than the test
    // counts on; SetUp of the following test drops the rest.
    for (int i = 0; i < 64; ++i)
        os::PushMessageBoxAnswer(IDYES);
    const int pre = BrojRegenerisanja();
    Funk({L"item 17003 1", L"focus 17095", L"set 17095 \"3\"", L"focus 17003", L"ok"});
    EXPECT_EQ(BrojRegenerisanja() - pre, 1);
    ASSERT_FALSE(os::MessageBoxLog().empty());
    EXPECT_EQ(os::MessageBoxLog()[0].caption, L"INTERNAL WARNING");
    EXPECT_NE(os::MessageBoxLog()[0].text.find(L"Continue anyway?"), std::wstring::npos);
    double x = 0;
    // The machine root is still written after the user root refused: 3 cm arrives as 0.03 m. The
    // tolerance allows for rounding in the conversion of units.
    EXPECT_TRUE(Double(HKEY_LOCAL_MACHINE, kFunk + L"\\Sipka", L"DuzinaSeg", x) &&
                std::abs(x - 0.03) < 1e-12);
}

// The page dialogs made by hand inside a window, as the page manager makes them.
class StraneTest : public FunkcionalnostTest
{
protected:
    void SetUp() override
    {
        FunkcionalnostTest::SetUp();
        // A bare popup of the system dialog class serves as the parent, because the pages are
        // created as its children.
        okvir = ::CreateWindowExW(0, L"#32770", L"", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr, nullptr,
                                  nullptr, nullptr);
        // The page templates are found through the current resource handle, so this has to come
        // before a page is created; TearDown takes it off before the base fixture puts the module
        // back.
        acDocManager->pushResourceHandle(kModul);
    }
    void TearDown() override
    {
        acDocManager->popResourceHandle();
        ::DestroyWindow(okvir);
        FunkcionalnostTest::TearDown();
    }
    template <class D> void Napravi(D& d)
    {
        // An ASSERT macro needs a function that returns void, which is why the page is passed in
        // by reference and not returned.
        ASSERT_TRUE(d.Create(d.GetDialogTemplateID(), CWnd::FromHandle(okvir)));
        // Called by hand because no page manager is at work here; it has to follow Create, when
        // the controls exist, and come before the first binding.
        d.OnInitPageDialog();
    }
    static std::wstring Tekst(CDialog& d, int id)
    {
        // Room for 63 characters and the terminator; a longer text would be cut. The longest one
        // read by these tests is a label of 50 characters plus its marks.
        wchar_t t[64] = {};
        ::GetDlgItemTextW(d.m_hWnd, id, t, 64);
        return t;
    }
    static bool Ukljucen(CDialog& d, int id) { return ::IsWindowEnabled(::GetDlgItem(d.m_hWnd, id)); }
    // SendMessage returns after the page has handled the click, so the stored value can be checked
    // on the next line.
    static void Klikni(CDialog& d, int id) { ::SendMessageW(::GetDlgItem(d.m_hWnd, id), BM_CLICK, 0, 0); }

    HWND okvir = nullptr;
};

TEST_F(StraneTest, TheProcedureGroupShowsEachValueAndRemembersTheLastChoice)
{
    CDlgFnSipka d;
    Napravi(d);
    // Declared after the dialog and so destroyed before it. The window is closed at the end of the
    // test, while the bound settings still exist.
    CPodaciFunk_Sipka sipka;
    d.m_pPodaci = &sipka;
    // check box, the checked radio of each group (0: none) and whether each group is enabled
    struct
    {
        // The last two rows, 4 and -1, lie outside the known procedures and have to look like 0:
        // box unchecked, no radio checked, both groups disabled.
        int vrednost;
        bool kotiranje;
        int brojTacaka, trecaTacka;
        bool prvaUkljucena, drugaUkljucena;
    } const redovi[] = {
        {0, false, 0, 0, false, false},      {1, true, 17087, 0, true, false},
        {2, true, 17088, 17089, true, true}, {3, true, 17088, 17090, true, true},
        {4, false, 0, 0, false, false},      {-1, false, 0, 0, false, false},
    };
    for (const auto& r : redovi)
    {
        // The cast lets the table feed in numbers that have no enumerator.
        sipka.m_eProceduraKotiranja = (EProceduraKotiranja)r.vrednost;
        d.BindControlsToSources(true, nullptr);
        EXPECT_EQ(d.IsDlgButtonChecked(17086) == BST_CHECKED, r.kotiranje) << r.vrednost;
        // GetCheckedRadioButton gives 0 when no button of the range is checked.
        EXPECT_EQ(d.GetCheckedRadioButton(17087, 17088), r.brojTacaka) << r.vrednost;
        EXPECT_EQ(d.GetCheckedRadioButton(17089, 17090), r.trecaTacka) << r.vrednost;
        EXPECT_EQ(Ukljucen(d, 17087), r.prvaUkljucena) << r.vrednost;
        EXPECT_EQ(Ukljucen(d, 17090), r.drugaUkljucena) << r.vrednost;
    }
    // 3: three points stores 1 and clears the third point; two points again brings it back.
    sipka.m_eProceduraKotiranja = epkDveTackeOrtogonalna;
    d.BindControlsToSources(true, nullptr);
    Klikni(d, 17087);
    EXPECT_EQ(sipka.m_eProceduraKotiranja, epkTriTacke);
    // The choice of the third point vanishes from the screen but is remembered by the group, as
    // the next click shows.
    EXPECT_EQ(d.GetCheckedRadioButton(17089, 17090), 0);
    EXPECT_FALSE(Ukljucen(d, 17089));
    Klikni(d, 17088);
    EXPECT_EQ(sipka.m_eProceduraKotiranja, epkDveTackeOrtogonalna);
    // 2: the orthogonal point stores 3 at once.
    sipka.m_eProceduraKotiranja = epkDveTackeNajbliza;
    d.BindControlsToSources(true, nullptr);
    Klikni(d, 17090);
    EXPECT_EQ(sipka.m_eProceduraKotiranja, epkDveTackeOrtogonalna);
    // Off and on again: back to the earlier choice.
    Klikni(d, 17086);
    EXPECT_EQ(sipka.m_eProceduraKotiranja, epkNema);
    Klikni(d, 17086);
    EXPECT_EQ(sipka.m_eProceduraKotiranja, epkDveTackeOrtogonalna);
    // "SpajanjeKota" 0 shows "in several rows"; "in one row" stores 1.
    sipka.m_bSpajanjeKota = 0;
    d.BindControlsToSources(true, nullptr);
    EXPECT_EQ(d.GetCheckedRadioButton(17091, 17092), 17092);
    Klikni(d, 17091);
    EXPECT_EQ(sipka.m_bSpajanjeKota, 1);
    d.DestroyWindow();
}

TEST_F(StraneTest, ValuesShowInTheDrawingsUnitsAndTheirOwnFormats)
{
    CPodaciFunkcionalnosti f;
    CDlgFnSipka sipka;
    Napravi(sipka);
    sipka.m_pPodaci = &f.m_Sipka;
    sipka.BindControlsToSources(true, nullptr);
    // Centimetres: the default segment rounding is 1.00.
    EXPECT_EQ(Tekst(sipka, 17095), L"1.00");
    // Mode 0 disables the diameter; mode 3 shows the drawing units with 4 decimals.
    EXPECT_FALSE(Ukljucen(sipka, 17069));
    f.m_Sipka.m_nPrikazSaDeb = 3;
    sipka.BindControlsToSources(true, nullptr);
    EXPECT_TRUE(Ukljucen(sipka, 17069));
    EXPECT_EQ(Tekst(sipka, 17069), L"0.2000");
    f.m_Sipka.m_nPrikazSaDeb = 1;
    sipka.BindControlsToSources(true, nullptr);
    // Modes 1 and 2 are in millimetres whatever the drawing unit is, so the 0.5 is not converted
    // to centimetres here.
    EXPECT_EQ(Tekst(sipka, 17069), L"0.50");
    sipka.DestroyWindow();

    CDlgFnSerija serija;
    Napravi(serija);
    serija.m_pSveSerije = &f.m_SveSerije;
    serija.m_pSerija = &f.m_SerijaUOsnovi;
    serija.BindControlsToSources(true, nullptr);
    EXPECT_EQ(Tekst(serija, 17068), L"2.50");
    // Reads the control's own style bit, which does not depend on whether its parent windows are
    // visible.
    EXPECT_TRUE(::GetWindowLongPtrW(::GetDlgItem(serija.m_hWnd, 17096), GWL_STYLE) & WS_VISIBLE);
    // Moving to the other series page is just this: another pointer and a new binding on the same
    // window. The check box 17096 belongs to the base series and must disappear.
    serija.m_pSerija = &f.m_SerijaUPoprecnomPreseku;
    serija.BindControlsToSources(true, nullptr);
    EXPECT_FALSE(::GetWindowLongPtrW(::GetDlgItem(serija.m_hWnd, 17096), GWL_STYLE) & WS_VISIBLE);
    serija.DestroyWindow();

    CDlgFnPoprecniPresek presek;
    Napravi(presek);
    presek.m_pPodaci = &f.m_PoprecniPresek;
    presek.BindControlsToSources(true, nullptr);
    EXPECT_EQ(Tekst(presek, 17049), L"10.00");
    presek.DestroyWindow();

    CDlgFnGeneralno generalno;
    Napravi(generalno);
    generalno.m_pPodaci = &f.m_Generalno;
    CPravciTekstova::sd_TgOtklonaOko90 = 0.4;
    generalno.BindControlsToSources(true, nullptr);
    // The arc tangent of 0.4 is 21.8 degrees, rounded to a whole number by the edit.
    EXPECT_EQ(Tekst(generalno, 17117), L"22");
    // Compared from the end because the label may start with the marks of an untranslated text.
    EXPECT_TRUE(Tekst(generalno, 17129).ends_with(L"Otklon granice obrtanja tekstova kod +Y ose [0-45]"));
    // A stored start-up policy outside 0 to 2 shows as "always".
    EXPECT_EQ(::SendDlgItemMessageW(generalno.m_hWnd, 17002, CB_GETCURSEL, 0, 0), 1);
    // Unchecking the coordinate check disables its limit at once.
    Klikni(generalno, 17085);
    EXPECT_EQ(f.m_Generalno.JeLiProveraVelikihKoord(), 0);
    EXPECT_FALSE(Ukljucen(generalno, 17116));
    generalno.DestroyWindow();
}

// In a drawing in metres the spacing rounding shows as 0.03; leaving the edit without typing
// keeps the exact 0.025.
TEST_F(StraneTest, LeavingARoundedEditWithoutTypingStoresNothingNew)
{
    {
        CBaseManager mgr(&db);
        CDokument* d = CDokument::getW(mgr);
        d->SetJedinicaDuzineZaAcu(eLength_m);
        // Replaces the fixture's centimetres: with one metre to a unit, 0.025 has more decimals
        // than the edit shows.
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(1));
        mgr.closeobj(d);
    }
    // The edit gets the focus and loses it with no typing between. If the kill-focus handler read
    // the shown text back regardless, 0.03 would replace 0.025, which the exact comparison below
    // would catch.
    Funk({L"item 17003 2", L"focus 17068", L"focus 17003", L"ok"});
    EXPECT_EQ(CFunkcionalnost::getR().m_SveSerije.m_dRazmak, 0.025);
}
} // namespace
} // namespace DlgFunkcionalnostTests
