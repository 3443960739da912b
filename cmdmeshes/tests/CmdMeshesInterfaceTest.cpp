// The module answers the loader with one object; its Setup registers the three editing hooks
// and the command table of menu and toolbar "Mreza".
#include "cmdmeshes/BamTecPodaciZaIspisDlg.h"
#include "cmdmeshes/BazaPozicijaMrezaDlg.h"
#include "cmdmeshes/DlgMrezaUPreseku.h"
#include "cmdmeshes/DlgMrezaUPresekuTipska.h"
#include "cmdmeshes/PodesavanjePlanaSecenjaDlg.h"
#include "cmdmeshes/PojedinacnaMrezaDlg.h"
#include "cmdmeshes/PomeranjeStranicaKontureDlg.h"
#include "cmdmeshes/PromenaPozicijeMrezeDlg.h"
#include "cmdmeshes/RazliciteVrednostiGamaDlg.h"
#include "cmdmeshes/SerijaMrezeDlg.h"
#include "cmdmeshes/SidrenjeMrezeDlg.h"
#include "cmdmeshes/SortPozicijaMrezaDlg.h"
#include "cmdmeshes/ZadavanjeCelogBrojaTabliDlg.h"
#include "cmdmeshes/KomandaEditMreze.h"
#include "cmdmeshes/KomandaEditOblastiZaBamTec.h"
#include "cmdmeshes/OblastZaBamTecDlg.h"
#include "cmdmeshes/KomandaEditMrezeUPreseku.h"
#include "cmdmeshes/KukicaUredjivanjaMreza.h"
#include "command/handlers/UredjivanjeEntiteta.h"
#include "testkit/ArmaturaFixture.h"
#include "testkit/UlazModula.h"
#include "testkit/VozacDijaloga.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "hostcadsvc/AcadMenuBar.h"
#include "hostcadsvc/AcadToolbars.h"
#include "coresvc/Translator.h"
#include "tvdll/TvDllInterface.h"
#include "host/AcadAutomation.h"
#include "host/Arx.h"

#include "ui/DialogTemplate.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

// The interface of the module's objects linked into this program.
extern "C" TvDllInterface* TvGetDllInterface();

namespace CmdMeshesInterfaceTests
{
namespace
{
// Gets the module's entry function by name. The result can be null, so the tests assert on it or
// on the module before relying on it. In Ulaz()() the first pair of parentheses finds the function
// and the second calls it to get the interface.
TvGetDllInterfaceFn Ulaz()
{
    return UlazModula("CmdMeshes");
}

// The records one Setup adds to the host command registry.
std::vector<CAcadInfo> ZapisiSetupa(TvDllInterface* interfejs)
{
    // A reference to the registry's own list, not a copy. The list therefore grows under it during
    // Setup, and GetSize has to be read once before the call and again after it.
    const OCArray<CAcadInfo>& zapisi = CAcadCmndRegistry::Instance()->GetEntries();
    const int pre = static_cast<int>(zapisi.GetSize());
    // Records that were there earlier stay in the list. The new ones are told apart only by their
    // position from pre onwards, which relies on Setup appending at the end.
    EXPECT_EQ(1, interfejs->Setup(nullptr));
    std::vector<CAcadInfo> novi;
    for (int i = pre; i < zapisi.GetSize(); ++i)
        novi.push_back(zapisi[i]);
    return novi;
}

// The hook table is shared by the whole process, so a hook left by one test would answer Factory
// in the next. Registering null for types 0 to 16 covers the three types used here (9, 10 and 15)
// and the rest of the range that the table test walks through.
void PonistiKukice()
{
    for (int tip = 0; tip <= 16; ++tip)
        AKomandaEditInterface::Register(tip, nullptr);
}

TEST(CmdMeshesInterfaceTest, OneInterfaceWithoutRegistriesAndAnExtensionModule)
{
    // The module handle is needed further down: the dialog templates are looked for in this module
    // alone, so a template found elsewhere in the process would not count.
    const HMODULE modul = OcekujInterfejsModula(Ulaz());
    ASSERT_NE(nullptr, modul);
    TvDllInterface* interfejs = Ulaz()();
    int podatak = 0;
    // Cleanup gets a pointer and InitDocument gets null. Neither call may replace the interface
    // object, which the comparison of addresses after them shows.
    interfejs->Cleanup(&podatak);
    interfejs->InitDocument(nullptr);
    EXPECT_EQ(interfejs, Ulaz()());
    // Every dialog of the module, those its dialogs open included, is the module's own resource.
    for (int idd :
         {(int)CPojedinacnaMrezaDlg::IDD, (int)CBazaPozicijaMrezaDlg::IDD,
          (int)CRazliciteVrednostiGamaDlg::IDD, (int)CPodesavanjePlanaSecenjaDlg::IDD,
          (int)CPromenaPozicijeMrezeDlg::IDD, (int)CSortPozicijaMrezaDlg::IDD, (int)CSerijaMrezeDlg::IDD,
          (int)CZadavanjeCelogBrojaTabliDlg::IDD, (int)CSidrenjeMrezeDlg::IDD,
          (int)CBamTecPodaciZaIspisDlg::IDD, (int)CPomeranjeStranicaKontureDlg::IDD,
          (int)CDlgMrezaUPresekuTipska::IDD, (int)CDlgMrezaUPreseku::IDD, (int)COblastZaBamTecDlg::IDD})
        EXPECT_NE(nullptr, ui::FindDialogTemplateIn(modul, idd)) << idd;
}

TEST(CmdMeshesInterfaceTest, SetupAddsTheNineteenRecordsOfTheTable)
{
    ASSERT_NE(nullptr, Ulaz());
    PonistiKukice();
    int podatak = 7;
    // This call gets a pointer and the one inside ZapisiSetupa gets null; both must answer 1.
    // Whatever this first call adds lies before the starting count taken there, so the 19 records
    // come from the second call alone.
    EXPECT_EQ(1, Ulaz()()->Setup(&podatak));
    const std::vector<CAcadInfo> zapisi = ZapisiSetupa(Ulaz()());
    // An assertion and not an expectation, because the loop below indexes zapisi by the rows of
    // the table. With fewer records it would read past the end.
    ASSERT_EQ(19u, zapisi.size());

    // Name ("" for a separator), item and tooltip, order, bitmap, further text, which records.
    enum
    {
        K, // command, menu item and button
        M, // menu separator
        T, // toolbar separator
    };
    // One expected record. The kind decides which of the other fields are compared: a menu
    // separator has no toolbar part to look at, and a toolbar separator has no menu part.
    struct Red
    {
        int vrsta;
        int red;
        // opis is compared with the description, stavka with both the menu item and the button
        // text, slika with both the small and the large image, and dodatak with the extra text of
        // the toolbar alone.
        const wchar_t *naziv, *opis, *stavka, *slika, *dodatak;
    };
    // The rows stand in the order of registration, which is not the order of the numbers: 2548
    // comes before 2540. A separator shown in both places takes two records with the same number,
    // such as the two for 2525, while 2620 has a menu record only. That gives 12 commands, 4 menu
    // separators and 3 toolbar separators.
    const Red tabela[] = {
        {K, 2510, L"CMreza", L"Postavljanje jedne cele table mreze.", L"Pojedinacno postavljanje",
         L"CelaTablaMreze", L"Pojedinacno postavljanje"},
        {K, 2520, L"SMreza", L"Postavljanje mreza unutar zadate oblasti.", L"Serija mreza", L"SerijaMreze",
         L""},
        {M, 2525, L"", L"", L"", L"", L""},
        {T, 2525, L"", L"", L"", L"", L""},
        {K, 2548, L"OMreza", L"Pravljenje otvora u oblasti poplocanoj mrezom.", L"Otvor mreze",
         L"OtvorUMrezi", L""},
        {K, 2540, L"PozM", L"Baza pozicija mreza.", L"Baza pozicija mreza", L"BazaPozicijaMreza",
         L"Baza pozicija mreza"},
        {M, 2545, L"", L"", L"", L"", L""},
        {T, 2545, L"", L"", L"", L"", L""},
        {K, 2550, L"DMreza", L"Promena orijentacije dijagonala izabranih tabli mreza.", L"Dijagonala",
         L"DijagonalaMreze", L""},
        {K, 2560, L"EMreza",
         L"Vadjenje selektovanih tabli mreze iz serije mreza i pretvaranje u novu seriju mreza.", L"Extract",
         L"ExtractMreze", L""},
        {K, 2562, L"UMreza", L"Spajanje selektovanih serija mreza.", L"Spajanje kontura mreza",
         L"SpajanjeKonturaMreza", L""},
        {K, 2565, L"KMreza", L"Korekcija konture mreze - brisanje i dodavanje novih segmenata i cvorova.",
         L"Korekcija konture mreze", L"KorekcijaKontureMreze", L""},
        {K, 2567, L"Sidmr", L"Sidrenje mreze - produzavanje u zadatom pravcu i smeru.", L"Sidrenje mreze",
         L"SidrenjeMreze", L""},
        {K, 2568, L"Osvpls", L"Generisanje novog plana secenja mreza i indeksa secenja",
         L"Osvezavanje plana secenja mreza", L"PlanSecenjaOsv", L""},
        {M, 2580, L"", L"", L"", L"", L""},
        {T, 2580, L"", L"", L"", L"", L""},
        {K, 2585, L"PMreza", L"Crtanje mreze u poprecnom preseku.", L"Mreza u poprecnom preseku",
         L"MrezaUPoprecnomPreseku", L""},
        {K, 2586, L"TPMreza", L"Crtanje tipske mreze u poprecnom preseku",
         L"Tipska mreza u poprecnom preseku", L"TipskaMrezaPres", L""},
        {M, 2620, L"", L"", L"", L"", L""},
    };
    for (size_t i = 0; i < std::size(tabela); ++i)
    {
        // The trace shows the row counted from 1, so a failure in the first record is reported as
        // 1.
        SCOPED_TRACE(i + 1);
        const Red& t = tabela[i];
        const CAcadInfo& z = zapisi[i];
        // The three flags follow from the kind: K sets all of them, M only the menu flag and T
        // only the toolbar flag.
        EXPECT_EQ(t.vrsta == K, z.m_bHasCommand);
        EXPECT_EQ(t.vrsta != T, z.m_bHasMenu);
        EXPECT_EQ(t.vrsta != M, z.m_bHasToolbar);
        EXPECT_EQ(CString(t.naziv), z.m_strName);
        EXPECT_EQ(CString(t.opis), z.m_strDescription);
        // A separator has no handler, so code that runs the handlers has to test the pointer
        // first, as the loop after the table does.
        EXPECT_EQ(t.vrsta == K, z.m_pfnHandler != nullptr);
        EXPECT_EQ(0, z.m_bTransparent);
        // A menu separator goes through these checks too: it still names the menu it belongs to
        // and has the command name switch on, but its item text is empty.
        if (z.m_bHasMenu)
        {
            EXPECT_EQ(CString(L"Mreza"), z.m_strMenu);
            EXPECT_EQ(CString(t.stavka), z.m_strItem);
            EXPECT_EQ(t.red, z.m_nMenuOrder);
            EXPECT_EQ(1, z.m_bShowCommandName);
        }
        if (z.m_bHasToolbar)
        {
            EXPECT_EQ(CString(L"Mreza"), z.m_toolbar.m_strToolbar);
            EXPECT_EQ(CString(t.stavka), z.m_toolbar.m_strButton);
            EXPECT_EQ(CString(t.slika), z.m_toolbar.m_strSmallImage);
            EXPECT_EQ(CString(t.slika), z.m_toolbar.m_strLargeImage);
            EXPECT_EQ(t.red, z.m_toolbar.m_nOrder);
            EXPECT_EQ(CString(t.dodatak), z.m_toolbar.m_strExtra);
        }
    }
    // The handlers do nothing yet: each returns at once.
    for (const CAcadInfo& z : zapisi)
        if (z.m_pfnHandler) z.m_pfnHandler();

    // Only the three hooks of the module are registered.
    for (int tip = -1; tip <= 16; ++tip)
    {
        SCOPED_TRACE(tip);
        std::unique_ptr<AKomandaEditInterface> kukica(AKomandaEditInterface::Factory(tip));
        // Type -1 lies outside the range that PonistiKukice clears and must give null like an
        // unregistered one. Only 9, 10 and 15 may give an object.
        ASSERT_EQ(tip == 9 || tip == 10 || tip == 15, kukica != nullptr);
        if (kukica)
        {
            // The first hook is still alive here, so two different addresses prove that Factory
            // makes a new object on each call. The caller owns it, hence the unique_ptr.
            std::unique_ptr<AKomandaEditInterface> druga(AKomandaEditInterface::Factory(tip));
            EXPECT_NE(kukica.get(), druga.get());
        }
    }
    PonistiKukice();
}

// The expected texts go through the same translator as the program's own, so the comparison holds
// in whatever language is loaded.
std::wstring Tr(const wchar_t* tekst)
{
    return gPyLang.Do(tekst);
}

// The items of the sub-menu from the dump of the menu bar, "-" for a separator.
std::vector<std::wstring> StavkeMenija(const std::wstring& izlaz, const std::wstring& meni)
{
    // The dump is read by its indentation: two spaces start a sub-menu or a separator at that
    // level, four spaces an item inside one. Calling rfind with position 0 tests only the
    // beginning of the line. Each two-space line sets unutra anew, so the next sub-menu ends the
    // wanted one. The closing ">" is part of the name searched for, so that a longer name with the
    // same beginning does not match. An item's text starts at character 7, after "    N:<", and
    // ends before a tab or ">".
    std::vector<std::wstring> stavke;
    std::wistringstream linije(izlaz);
    bool unutra = false;
    for (std::wstring linija; std::getline(linije, linija);)
    {
        if (linija.rfind(L"  N:<", 0) == 0 || linija.rfind(L"  --- ", 0) == 0)
            unutra = linija.rfind(L"  N:<" + meni + L">", 0) == 0;
        else if (unutra && linija.rfind(L"    --- ", 0) == 0)
            stavke.push_back(L"-");
        else if (unutra && linija.rfind(L"    N:<", 0) == 0)
            stavke.push_back(linija.substr(7, linija.find_first_of(L"\t>", 7) - 7));
    }
    return stavke;
}

// A mismatch is told on the error stream, where the parent test shows it.
bool Isto(const std::wstring& dobijeno, const std::wstring& ocekivano, const char* sta)
{
    if (dobijeno == ocekivano) return true;
    fprintf(stderr, "%s:\n dobijeno: %ls\nocekivano: %ls\n", sta, dobijeno.c_str(), ocekivano.c_str());
    return false;
}

// Runs in the child process of the death test. The parent sees only the exit code, so the result
// is a bool and the differences are printed by Isto instead of being reported through EXPECT.
bool MeniITulbarPosleRegistracije()
{
    host::automation::Reset();
    if (TvGetDllInterface()->Setup(nullptr) != 1) return false;
    // Setup only fills the registry. This call turns the records into the menu and toolbar that
    // are dumped below.
    CAcadCmndRegistry::Instance()->Register();

    // The output is cleared before each dump, so that the text read back holds that dump alone.
    host::ClearCommandLineOutput();
    CAcadMenuBar().Dump(L"Stavrix");
    std::wstring stavke;
    for (const std::wstring& s : StavkeMenija(host::CommandLineOutput(), Tr(L"Mreza")))
        stavke += s + L";";
    // Here the order is that of the numbers: the item with 2548 comes after the separator 2545,
    // although it was registered before both 2540 and 2545. The 12 commands and 4 menu separators
    // make 16 entries, and the toolbar separators must not appear among them.
    std::wstring ocekivano;
    for (const wchar_t* s :
         {L"Pojedinacno postavljanje", L"Serija mreza", L"-", L"Baza pozicija mreza", L"-", L"Otvor mreze",
          L"Dijagonala", L"Extract", L"Spajanje kontura mreza", L"Korekcija konture mreze", L"Sidrenje mreze",
          L"Osvezavanje plana secenja mreza", L"-", L"Mreza u poprecnom preseku",
          L"Tipska mreza u poprecnom preseku", L"-"})
        ocekivano += (*s == L'-' ? std::wstring(s) : Tr(s)) + L";";
    bool ok = Isto(stavke, ocekivano, "menu");

    host::ClearCommandLineOutput();
    CAcadToolbars().DumpToolbar((Tr(L"Mreza") + L" (Stavrix)").c_str());
    int dugmad = 0, separatori = 0;
    std::wistringstream linije(host::CommandLineOutput());
    for (std::wstring linija; std::getline(linije, linija);)
    {
        // The comparison gives 0 or 1, which is added to the count. A separator of the toolbar
        // dump is matched as a whole line, unlike in the menu dump, where more text follows the
        // dashes.
        dugmad += linija.rfind(L"    N:<", 0) == 0;
        separatori += linija == L"    ---";
    }
    // Isto stands before "&& ok" so that the toolbar is compared and its difference printed even
    // when the menu has already failed. The expected "12/3" is the 12 commands and the 3 toolbar
    // separators of the table.
    ok = Isto(std::to_wstring(dugmad) + L"/" + std::to_wstring(separatori), L"12/3", "toolbar") && ok;
    return ok;
}

TEST(CmdMeshesInterfaceTest, RegisteredMenuAndToolbarStandInTheOrderOfTheirNumbers)
{
    // In this style the child starts the test program afresh and does not continue from a fork, so
    // it begins without the records and hooks that earlier tests left in the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The menu and toolbar are built in the child only, which ends with std::exit, so nothing of
    // them remains for the other tests.
    EXPECT_EXIT(std::exit(MeniITulbarPosleRegistracije() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

class CmdMeshesEditTest : public ArmaturaFixture
{
protected:
    // The hooks go first, while the drawing of the base fixture still stands, and do not reach the
    // next test.
    void TearDown() override
    {
        PonistiKukice();
        ArmaturaFixture::TearDown();
    }
};

TEST_F(CmdMeshesEditTest, TheGeneralEditReachesTheHookOfEachKindWithItsEntities)
{
    // This fills the hook table that the edit command and Factory look in. TearDown empties it
    // after each test, so a test that needs the hooks has to call Setup itself.
    ASSERT_EQ(1, TvGetDllInterface()->Setup(nullptr));
    // BAMTEC areas open their dialog with the selected areas, in the order selected.
    vozacdijaloga::TVozac<COblastZaBamTecDlg> vozac(true);
    std::vector<CId> uDijalogu;
    // The step run inside the open dialog: it copies the ids out before the click on Cancel closes
    // the dialog, since they can be read only while the dialog lives.
    auto cancel = [&](COblastZaBamTecDlg& d)
    {
        for (int i = 0; i < d.m_idoviOblasti.GetSize(); ++i)
            uDijalogu.push_back(d.m_idoviOblasti[i]);
        vozacdijaloga::Klik(d, IDCANCEL);
    };
    const CId prva = U(m_oplata, 0, new COblastZaPravljenjeBamTecProstiraka);
    const CId druga = U(m_oplata, 0, new COblastZaPravljenjeBamTecProstiraka);
    // The second case selects the areas in the reverse of the order in which they were made, so a
    // list in order of creation would not pass for the order of selection.
    const struct
    {
        const char* ime;
        std::vector<CId> ids;
    } slucajevi[] = {
        {"one BAMTEC area", {prva}},
        {"two together", {druga, prva}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        uDijalogu.clear();
        vozac.m_koraci = {cancel};
        // The selection is typed as one line, the word followed by the handle of each entity. The
        // separate "enter" pushed after it ends the selection.
        std::wstring izbor = L"select";
        for (const CId& id : s.ids)
            izbor += L" " + std::wstring(id.GetObjectId().handle().text());
        host::Input().Clear();
        host::Input().Push(izbor.c_str());
        host::Input().Push(L"enter");
        EEdit();
        // The step is taken from the list when the dialog opens. A step left over would mean that
        // no dialog came up, and uDijalogu would then say nothing about the hook.
        EXPECT_TRUE(vozac.m_koraci.empty());
        EXPECT_EQ(s.ids, uDijalogu);
    }
    std::unique_ptr<AKomandaEditInterface> oblasti(AKomandaEditInterface::Factory(15));
    EXPECT_TRUE(dynamic_cast<CKomandaEditOblastiZaBamTecInterface*>(oblasti.get()));
    // Meshes and meshes in section go to their own hooks.
    std::unique_ptr<AKomandaEditInterface> mreze(AKomandaEditInterface::Factory(9));
    EXPECT_TRUE(dynamic_cast<CKomandaEditMreze*>(mreze.get()));
    std::unique_ptr<AKomandaEditInterface> presek(AKomandaEditInterface::Factory(10));
    ASSERT_TRUE(dynamic_cast<CKomandaEditMrezeUPreseku*>(presek.get()));
    OCArray<CId> idovi;
    idovi.Add(U(m_mreze, 1, new CMrezaUPreseku));
    EXPECT_TRUE(presek->Edit(idovi, OCArray<SEditRefInfo>()));
}

// The stand-in editing hooks keep the type they were made for and the ids they were given.
TEST_F(CmdMeshesEditTest, TheStandInHooksKeepTheirTypeAndTheIdsGiven)
{
    // A hook with the type it must report and the number of entities to hand it.
    struct Slucaj
    {
        std::unique_ptr<AKomandaEditInterface> kukica;
        eEntityEditingType tip;
        int broj;
    };
    // The first hook is made without naming a type and must still report 10. The counts fall from
    // 2 to 0, so ids kept from the previous call would show up as too long a list, and the empty
    // list proves that it replaces the last one.
    Slucaj slucajevi[] = {
        {std::unique_ptr<AKomandaEditInterface>(CKukicaUredjivanjaMreza::NapraviZaMrezeUPreseku()), 10, 2},
        {std::make_unique<CKukicaUredjivanjaMreza>(15), 15, 1},
        {std::make_unique<CKukicaUredjivanjaMreza>(9), 9, 0},
    };
    for (Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.tip);
        OCArray<CId> ids;
        for (int i = 0; i < s.broj; ++i)
            ids.Add(U(m_oplata, 0, new COblastZaPravljenjeBamTecProstiraka));
        EXPECT_TRUE(s.kukica->Edit(ids, OCArray<SEditRefInfo>()));
        // The last type and ids are kept for the class and not for the object, so they have to be
        // read before another hook is edited.
        EXPECT_EQ(s.tip, CKukicaUredjivanjaMreza::PoslednjiTip());
        ASSERT_EQ(s.broj, CKukicaUredjivanjaMreza::PoslednjiEntiteti().GetSize());
        for (int i = 0; i < s.broj; ++i)
            EXPECT_TRUE(CKukicaUredjivanjaMreza::PoslednjiEntiteti()[i] == ids[i]) << i;
    }
}

} // namespace
} // namespace CmdMeshesInterfaceTests
