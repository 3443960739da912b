// The style list on a bare parent window over a drawing: the rows' images, colours and
// underline, renaming in place, add, delete and Undo with their questions, saving into the
// settings file, and the drawing written when the group ends.
#include "settingsdialogs/dimensionstyle/ui/ConfigListCtrlGroup.h"
#include "settingsdialogs/dimensionstyle/ui/SlikeStilova.h"
#include "testkit/DokumentFixture.h"
#include "testkit/MaliRecnik.h"
#include "testkit/UiFixture.h"
#include "entitystore/Serija.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/ObjektiStilaKote.h"
#include "settings/KonfigListaStilaKote_SerijaUOsnovi.h"
#include "uicontrols/MarkedTextCell.h"
#include "uicontrols/grid/GridCellCheck.h"
#include "uicontrols/StavrixMessageBox.h"
#include "ui/Menu.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ConfigListCtrlGroupTests
{
namespace
{
namespace uit = ui::test;
// Kept as an int because the list functions are called with it directly; where the enum is
// required it is cast.
constexpr int C = SerijaUOsnovi;
// Control ids shared by the windows created on the parent and by the group that looks after them.
constexpr int kGrid = 17062, kDodaj = 17003, kBrisi = 17002, kSnimi = 17001;

// Plays the dialog's part for the group: it is the parent window, names the style class and
// records each selection the group reports.
class Roditelj : public CWnd,
                 public APoznavalacKlaseStilaKotiranja,
                 public AConfigListCtrlGroupNotificationHandler
{
public:
    // The parent is visible because IsWindowVisible also looks at the ancestors; under a hidden
    // parent, the check that the save button is hidden would prove nothing.
    Roditelj() { CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 400, 400, nullptr, nullptr); }
    ~Roditelj() override { DestroyWindow(); }
    EKlasaStilaKotiranja DajKlasuStilaKotiranja() override { return (EKlasaStilaKotiranja)C; }
    void OnConfigListSelChanged(int novi, int) override { izbori.push_back(novi); }
    std::vector<int> izbori;
};

// Records what each question said, then answers it with button 1 (Yes) or 2 (No).
void Odgovori(uit::Driver& vozac, bool da, std::vector<std::wstring>& pitanja)
{
    // Has to be called before the action that opens the box, since the handler is what closes it.
    // The list of questions is captured by reference and must outlive the driver's use of it.
    vozac.ExpectDialog(CStavrixMessageBoxA::IDD,
                       [da, &pitanja](CDialog& d)
                       {
                           auto& box = static_cast<CStavrixMessageBoxA&>(d);
                           pitanja.push_back(box.m_strPoruka.GetString());
                           EXPECT_EQ(MB_YESNO | MB_ICONQUESTION, box.m_nStil);
                           // Yes is the IDOK button and No is control 15004.
                           uit::Click(::GetDlgItem(d.m_hWnd, da ? IDOK : 15004));
                       });
}

// A (settings file), B (settings file, in use), Dc (drawing only), Du (drawing only, in use).
class ConfigListCtrlGroupTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        // The delete question gets a translation that differs from its key, so a check of the
        // shown text also proves that it was translated.
        m_recnik.emplace(
            std::vector<SUlnEntry>{{L"Default", L"Default"},
                                   {L"Undo", L"Undo"},
                                   {L"Brisanje tekuce konfiguracije", L"Delete the current style"}},
            gPyLang, 0);
        ASSERT_TRUE(m_recnik->Spreman());
        // The default names live in a process-wide object, so the old one is kept and put back in
        // TearDown.
        m_bilo = CDefaultStilKoteEntiteta::Objekat().Daj((EKlasaStilaKotiranja)C, 0);
        Postavi({{L"A", coApplication}, {L"B", coApplication}, {L"Dc", coDocument}, {L"Du", coDocument}});
        for (const wchar_t* ime : {L"B", L"Du"})
        {
            // An entity in the drawing that carries the style's name is what puts B and Du in use.
            auto* serija = new CKonstSerijaUosnovi;
            serija->SetStilKotiranja(ime);
            CBaseManager mgr;
            CId id;
            ASSERT_TRUE(mgr.addent(id, serija));
        }
        CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)C, L"Dc", 0);
    }
    void TearDown() override
    {
        // The group goes first: its end can write the drawing and clear the default name, so it
        // needs the document still open, and the restored name must come after it.
        m_grupa.reset();
        CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)C, m_bilo, 0);
        m_recnik.reset();
        DokumentFixture::TearDown();
    }

    // Replaces the drawing's whole list for the class. Each style is appended with Add(-1), after
    // which its name and origin are set on the last row.
    static void Postavi(std::vector<std::pair<const wchar_t*, EConfigOrigin>> stilovi)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        AConfigList* lista = d->GetStilKoteW().ConfigListW(C);
        ASSERT_TRUE(lista->RemoveAll());
        for (const auto& [ime, poreklo] : stilovi)
        {
            ASSERT_TRUE(lista->Add(-1));
            ASSERT_TRUE(lista->SetName(lista->Count() - 1, ime));
            lista->SetOrigin(lista->Count() - 1, poreklo);
        }
        mgr.closeobj(d);
    }

    // The group over the parent's placeholder and buttons, initialised as by the dialog.
    CConfigListCtrlGroup& Napravi()
    {
        // The placeholder and the three buttons must exist before Init, as they would in a real
        // dialog.
        uitest::Control(m_roditelj.m_hWnd, L"Static", L"", kGrid, 0, RECT{10, 10, 250, 300});
        // The parent is passed twice because it serves in two roles, as the window that knows the
        // class and as the receiver of selection changes.
        m_grupa =
            std::make_unique<CConfigListCtrlGroup>(kGrid, kDodaj, kBrisi, kSnimi, &m_roditelj, &m_roditelj);
        int x = 260;
        for (auto [id, dugme] :
             {std::pair{kDodaj, &m_grupa->m_btnDodaj}, std::pair{kBrisi, &m_grupa->m_btnBrisi},
              std::pair{kSnimi, &m_grupa->m_btnSnimi}})
        {
            // Attaches the group's button objects to real windows, side by side at x = 260, 300
            // and 340.
            dugme->SubclassWindow(uitest::Control(m_roditelj.m_hWnd, L"Button", L"", id, BS_PUSHBUTTON,
                                                  RECT{x, 10, x + 30, 40}));
            x += 40;
        }
        m_grupa->Init();
        return *m_grupa;
    }

    // The names as the grid shows them, column 1 from top to bottom. They can differ from UCrtezu
    // while the group is alive.
    std::vector<std::wstring> Imena() const
    {
        std::vector<std::wstring> imena;
        for (int i = 0; i < m_grupa->GetGrid().GetRowCount(); ++i)
            imena.emplace_back(m_grupa->GetGrid().GetItemText(i, 1).GetString());
        return imena;
    }
    bool Oznacen(int red) const
    {
        // A cell of any other type counts as unmarked.
        auto* celija = dynamic_cast<CMarkedTextCell*>(m_grupa->GetGrid().GetCell(red, 1));
        return celija && celija->IsMarked();
    }
    // The names stored in the drawing itself, read through a manager of its own and not through
    // the group's working copy.
    static std::vector<std::wstring> UCrtezu()
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        std::vector<std::wstring> imena;
        const AConfigList* lista = d->GetStilKoteR().ConfigListR(C);
        for (int i = 0; i < lista->Count(); ++i)
            imena.emplace_back(lista->Name(i).GetString());
        mgr.closeobj(d);
        return imena;
    }

    std::optional<CMaliRecnik> m_recnik;
    CString m_bilo;
    Roditelj m_roditelj;
    // Declared after the parent, so it is destroyed before the parent window that it points to.
    std::unique_ptr<CConfigListCtrlGroup> m_grupa;
};

TEST_F(ConfigListCtrlGroupTest, RowsShowStatusLockAndTheDefaultStyle)
{
    struct Red
    {
        const wchar_t* ime;
        int slika;
        bool zakljucan;
        bool podvucen;
    };
    // The picture follows from origin and use: 1 for a style from the settings file plus 2 for one
    // not in use. A gives 1 + 2 = 3, B 1, Dc 2 and Du 0. Only A, with both, is unlocked; the
    // underline marks the default, Dc.
    const Red redovi[] = {
        {L"A", 3, false, false}, {L"B", 1, true, false}, {L"Dc", 2, true, true}, {L"Du", 0, true, false}};
    // Registered before the group is made, because Init already fills the grid with pictures.
    SlikeStilova::Registruj(AfxGetInstanceHandle());
    CConfigListCtrlGroup& g = Napravi();
    CGridCtrl& grid = g.GetGrid();
    ASSERT_EQ(4, grid.GetRowCount());
    ASSERT_EQ(3, grid.GetColumnCount());
    EXPECT_FALSE(::IsWindowVisible(g.m_btnSnimi.m_hWnd));
    ASSERT_TRUE(grid.GetImageList());
    EXPECT_EQ(SlikeStilova::kBroj, grid.GetImageList()->GetImageCount()) << "28-pixel images of the bitmap";
    for (int i = 0; i < 4; ++i)
    {
        const Red& r = redovi[i];
        SCOPED_TRACE(std::string(r.ime, r.ime + wcslen(r.ime)));
        EXPECT_EQ(CString(r.ime), grid.GetItemText(i, 1));
        EXPECT_EQ(r.slika, grid.GetItemImage(i, 0));
        EXPECT_EQ(r.zakljucan, (grid.GetItemState(i, 1) & GVIS_READONLY) != 0);
        EXPECT_EQ(r.zakljucan, (grid.GetItemState(i, 2) & GVIS_READONLY) != 0);
        EXPECT_EQ(r.zakljucan ? RGB(128, 128, 128) : RGB(0, 0, 0), grid.GetItemFgColour(i, 1));
        const LOGFONTW* font = grid.GetCell(i, 1)->GetFont();
        ASSERT_TRUE(font);
        EXPECT_EQ(r.podvucen, font->lfUnderline != 0);
        EXPECT_FALSE(dynamic_cast<CGridCellCheck*>(grid.GetCell(i, 2))) << "no group highlighted";
        EXPECT_FALSE(Oznacen(i));
    }
    // A default name the list does not have: the first row.
    CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)C, L"nema", 0);
    // The underline is worked out when the grid is filled, so a changed default name shows after
    // this call.
    g.FillGrid();
    EXPECT_TRUE(grid.GetCell(0, 1)->GetFont()->lfUnderline);
    EXPECT_FALSE(grid.GetCell(2, 1)->GetFont()->lfUnderline);
}

TEST_F(ConfigListCtrlGroupTest, RenamesRefusedForTakenBlankInUseAndDrawingOnlyNames)
{
    struct Slucaj
    {
        const char* naziv;
        int red;
        const wchar_t* tekst;
        bool prihvacen;
    };
    // Row 0 is the one style open to renaming, so its cases test the text; the other rows get a
    // free name and are refused for their state.
    const Slucaj slucajevi[] = {
        {"free name", 0, L"X", true},
        {"another style's name", 0, L"B", false},
        {"empty", 0, L"", false},
        {"blank", 0, L"   ", false},
        {"in use", 1, L"Y", false},
        {"drawing only", 2, L"Y", false},
        {"drawing only, in use", 3, L"Y", false},
    };
    CConfigListCtrlGroup& g = Napravi();
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.naziv);
        const std::wstring pre = Imena()[s.red];
        EXPECT_EQ(s.prihvacen, g.GridEndEdit(kGrid, s.red, 1, s.tekst));
        const std::wstring posle = s.prihvacen ? s.tekst : pre;
        // The name is checked in the working copy as well, so a refused edit must leave no trace
        // behind the grid.
        EXPECT_EQ(posle, std::wstring(g.WorkingCopy().m_working.ConfigListR(C)->Name(s.red).GetString()));
        EXPECT_EQ(s.prihvacen, Oznacen(s.red));
        if (s.prihvacen)
        {
            // Takes the accepted name back, so that the next case starts from A again. The revert
            // works on the working copy, and the grid has to be refilled to show it.
            gfnRevertDimStyle(g.WorkingCopy(), C, s.red);
            g.FillGrid();
        }
    }
    // Through the grid's editor: a refused text gives the old one back.
    ASSERT_TRUE(uit::EditCell(g.GetGrid().m_hWnd, 0, 1, L"B"));
    // EditCell itself succeeded with the refused text, so its result says nothing about
    // acceptance; the cell's text does.
    EXPECT_EQ(CString(L"A"), g.GetGrid().GetItemText(0, 1));
    ASSERT_TRUE(uit::EditCell(g.GetGrid().m_hWnd, 0, 1, L"Novo"));
    EXPECT_EQ(CString(L"Novo"), g.GetGrid().GetItemText(0, 1));
    EXPECT_TRUE(Oznacen(0));
}

TEST_F(ConfigListCtrlGroupTest, AddDeleteAndUndoAskAndFollowTheWorkingCopy)
{
    uit::Driver vozac;
    std::vector<std::wstring> pitanja;
    CConfigListCtrlGroup& g = Napravi();
    ASSERT_TRUE(g.PostaviTekucuKonfiguraciju(0));
    // Four styles have rows 0 to 3, so 4 and -1 lie just outside at either end.
    EXPECT_FALSE(g.PostaviTekucuKonfiguraciju(4));
    EXPECT_FALSE(g.PostaviTekucuKonfiguraciju(-1));
    EXPECT_TRUE(::IsWindowEnabled(g.m_btnBrisi.m_hWnd)) << "A is free and B is from the files too";

    uit::Click(g.m_btnDodaj.m_hWnd);
    ASSERT_EQ(5u, Imena().size());
    // The new style is appended as row 4, becomes current, and the parent hears of it.
    EXPECT_EQ(4, g.DajTekucuKonfiguraciju());
    EXPECT_TRUE(Oznacen(4));
    ASSERT_FALSE(m_roditelj.izbori.empty());
    EXPECT_EQ(4, m_roditelj.izbori.back());

    // Undo is greyed for the new style and for an unchanged one; the menu is left unchosen.
    for (int red : {4, 0})
    {
        ASSERT_TRUE(g.PostaviTekucuKonfiguraciju(red));
        // Announced before the right click, as the menu would otherwise open with no answer
        // waiting. The -1 closes it without a choice.
        vozac.ExpectMenu(-1);
        ASSERT_TRUE(uit::RClickCell(g.GetGrid().m_hWnd, red, 1));
        uit::Pump();
        const ui::ShownMenu& meni = ui::LastPopupMenu();
        ASSERT_EQ(1u, meni.items.size()) << red;
        EXPECT_EQ(2966u, meni.items[0].id);
        EXPECT_EQ(L"Undo", meni.items[0].text);
        EXPECT_FALSE(meni.CanChoose(0)) << red;
        EXPECT_EQ(g.GetGrid().m_hWnd, meni.owner);
    }
    // The loop above ended on row 0, so the new style has to be selected again before it is
    // deleted.
    ASSERT_TRUE(g.PostaviTekucuKonfiguraciju(4));
    EXPECT_TRUE(pitanja.empty());

    // The copy deleted after Yes; No keeps it.
    Odgovori(vozac, false, pitanja);
    uit::Click(g.m_btnBrisi.m_hWnd);
    EXPECT_EQ(5u, Imena().size());
    Odgovori(vozac, true, pitanja);
    // The name is read before the deletion, because the expected question text contains it.
    const std::wstring novi = Imena()[4];
    uit::Click(g.m_btnBrisi.m_hWnd);
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"B", L"Dc", L"Du"}), Imena());
    // Row 4 was the last of five; with it gone, the selection moves to row 3.
    EXPECT_EQ(3, g.DajTekucuKonfiguraciju()) << "the new last row";
    ASSERT_EQ(2u, pitanja.size());
    // The box text is "$$", the translated question, then the style's name in brackets.
    EXPECT_EQ(L"$$" + std::wstring(gPyLang.Do(L"Brisanje tekuce konfiguracije")) + L" (" + novi + L")",
              pitanja[1]);

    // Undo of a renamed style: asked, then name and data back.
    ASSERT_TRUE(g.PostaviTekucuKonfiguraciju(0));
    ASSERT_TRUE(g.GridEndEdit(kGrid, 0, 1, L"X"));
    // Two answers are queued before the click: the first menu item is chosen, and the question it
    // raises is answered with Yes.
    vozac.ExpectMenu(0);
    Odgovori(vozac, true, pitanja);
    ASSERT_TRUE(uit::RClickCell(g.GetGrid().m_hWnd, 0, 1));
    uit::Pump();
    // Nothing left pending means that both the menu and the question really appeared.
    EXPECT_EQ(0u, vozac.Pending());
    ASSERT_EQ(3u, pitanja.size());
    EXPECT_EQ(L"Da li zelite da ponistite napravljene izmene?", pitanja[2]);
    EXPECT_EQ(L"A", Imena()[0]);
    EXPECT_FALSE(Oznacen(0));
    // The driver collects its own failures, which would go unseen if they were not passed on here.
    for (const std::string& f : vozac.Failures())
        ADD_FAILURE() << f;
    ASSERT_TRUE(g.PostaviTekucuKonfiguraciju(1));
    EXPECT_FALSE(::IsWindowEnabled(g.m_btnBrisi.m_hWnd)) << "B is in use";
}

TEST_F(ConfigListCtrlGroupTest, AnEmptyListGetsTheBuiltInStyle)
{
    // Empties the list that SetUp filled, before the group reads it.
    Postavi({});
    CConfigListCtrlGroup& g = Napravi();
    EXPECT_EQ(0, g.GetGrid().GetRowCount());
    EXPECT_EQ(0, g.DajTekucuKonfiguraciju());
    // Row 3 does not exist, yet the call succeeds: the range check that refuses rows in a filled
    // grid does not apply to an empty one.
    EXPECT_TRUE(g.PostaviTekucuKonfiguraciju(3)) << "an empty grid only updates the button";
    EXPECT_FALSE(::IsWindowEnabled(g.m_btnBrisi.m_hWnd));
    g.AddStyle();
    EXPECT_EQ((std::vector<std::wstring>{L"Default"}), Imena());
    EXPECT_EQ(0, g.DajTekucuKonfiguraciju());
    EXPECT_FALSE(::IsWindowEnabled(g.m_btnBrisi.m_hWnd)) << "the one style of the class";
}

TEST_F(ConfigListCtrlGroupTest, DeletingTheDefaultStyleClearsItsNameOnlyOnApply)
{
    // Here Dc comes from the settings file, unlike in SetUp, and none of the three styles is used
    // by an entity.
    Postavi({{L"A", coApplication}, {L"Dc", coApplication}, {L"E", coApplication}});
    for (bool primeni : {false, true})
    {
        SCOPED_TRACE(primeni ? "OK" : "Cancel");
        // Set in each round, so that the check does not depend on what the previous round left.
        CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)C, L"Dc", 0);
        uit::Driver vozac;
        std::vector<std::wstring> pitanja;
        CConfigListCtrlGroup& g = Napravi();
        ASSERT_TRUE(g.PostaviTekucuKonfiguraciju(1));
        Odgovori(vozac, true, pitanja);
        g.DeleteStyle();
        EXPECT_EQ((std::vector<std::wstring>{L"A", L"E"}), Imena());
        // The deletion has so far reached just the working copy; the process-wide default still
        // names Dc.
        EXPECT_EQ(CString(L"Dc"), CDefaultStilKoteEntiteta::Objekat().Daj((EKlasaStilaKotiranja)C, 0));
        // This flag decides what the end of the group does: with true the list is written and the
        // default name cleared, with false both stay as they were.
        gfnSetApplyDimStylesOnClose(g.WorkingCopy(), primeni);
        m_grupa.reset();
        EXPECT_EQ(primeni ? CString() : CString(L"Dc"),
                  CDefaultStilKoteEntiteta::Objekat().Daj((EKlasaStilaKotiranja)C, 0));
        const std::vector<std::wstring> ocekivano =
            primeni ? std::vector<std::wstring>{L"A", L"E"} : std::vector<std::wstring>{L"A", L"Dc", L"E"};
        EXPECT_EQ(ocekivano, UCrtezu());
        // Puts the same three styles back for the next round, whatever this one did to the
        // drawing.
        Postavi({{L"A", coApplication}, {L"Dc", coApplication}, {L"E", coApplication}});
    }
}

TEST_F(ConfigListCtrlGroupTest, SavingWritesTheFileWithoutTheDrawingsOwnStyles)
{
    CConfigListCtrlGroup& g = Napravi();
    // The rename marks the row as changed, which gives the cleared mark after saving something to
    // prove.
    ASSERT_TRUE(g.GridEndEdit(kGrid, 0, 1, L"X"));
    ASSERT_TRUE(Oznacen(0));
    g.SaveStyles();
    EXPECT_FALSE(Oznacen(0));
    const AConfigList* globalna = GlobalConfigListStilKote((EKlasaStilaKotiranja)C);
    std::vector<std::wstring> imena;
    for (int i = 0; i < globalna->Count(); ++i)
    {
        imena.emplace_back(globalna->Name(i).GetString());
        // B is in use in the drawing but free in the process-wide list, so use in a drawing is not
        // carried over by saving.
        EXPECT_EQ(crsFree, globalna->RefStatus(i));
    }
    EXPECT_EQ((std::vector<std::wstring>{L"X", L"B"}), imena);
    const std::filesystem::path fajl(CKonfigListaStilaKote_SerijaUOsnovi::DajImeFajla().GetString());
    ASSERT_TRUE(std::filesystem::exists(fajl));
    // A second list reads the file back, so the names checked come from the disk and not from the
    // list in memory.
    CKonfigListaStilaKote_SerijaUOsnovi procitana(EConfigListPersistence::None);
    ASSERT_TRUE(procitana.LoadFile(fajl.wstring().c_str()));
    EXPECT_EQ(2, procitana.Count());
    EXPECT_EQ(CString(L"X"), procitana.Name(0));
}

TEST_F(ConfigListCtrlGroupTest, AFileThatCannotBeWrittenIsToldAndKept)
{
    const std::filesystem::path fajl(CKonfigListaStilaKote_SerijaUOsnovi::DajImeFajla().GetString());
    std::error_code ec;
    // Clears the path first, since create_directories returns true only when it makes a folder.
    // The error code keeps a file that is not there from throwing.
    std::filesystem::remove(fajl, ec);
    // A folder in the file's place: the list cannot be written.
    ASSERT_TRUE(std::filesystem::create_directories(fajl));
    uit::Driver vozac;
    CString poruka;
    vozac.ExpectDialog(CStavrixMessageBoxA::IDD,
                       [&](CDialog& d)
                       {
                           poruka = static_cast<CStavrixMessageBoxA&>(d).m_strPoruka;
                           uit::Click(::GetDlgItem(d.m_hWnd, IDOK));
                       });
    CConfigListCtrlGroup& g = Napravi();
    // A name the process-wide list has not had yet, so that it changes.
    ASSERT_TRUE(g.GridEndEdit(kGrid, 0, 1, L"Nesnimljen"));
    g.SaveStyles();
    EXPECT_EQ(0u, vozac.Pending());
    // The message has to name the file that could not be written.
    EXPECT_NE(-1, poruka.Find(fajl.wstring().c_str())) << poruka.GetString();
    EXPECT_TRUE(std::filesystem::is_directory(fajl));
    // Removes the folder, which would block later saves to the same path.
    std::filesystem::remove(fajl, ec);
}

TEST_F(ConfigListCtrlGroupTest, TheDrawingTakesTheListWhenTheGroupEnds)
{
    CConfigListCtrlGroup& g = Napravi();
    ASSERT_TRUE(g.GridEndEdit(kGrid, 0, 1, L"X"));
    // The grid already has X, but the drawing keeps A as long as the group lives.
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"B", L"Dc", L"Du"}), UCrtezu());
    // The counter runs on across tests, so the difference is compared: one regeneration for the
    // whole list, not one per style.
    const int regen = BrojRegenerisanja();
    m_grupa.reset();
    EXPECT_EQ(1, BrojRegenerisanja() - regen);
    // No apply flag was set in this test, so writing on end is what the group does by default.
    EXPECT_EQ((std::vector<std::wstring>{L"X", L"B", L"Dc", L"Du"}), UCrtezu());
}
TEST_F(ConfigListCtrlGroupTest, AStyleAddedToTheFileAfterTheDrawingWasMadeStaysInTheFile)
{
    AConfigList* globalna = GlobalConfigListStilKote((EKlasaStilaKotiranja)C);
    // A full copy of the process-wide list, needed because this test and the save both change it.
    std::unique_ptr<AConfigList> bilo(globalna->Clone());
    ASSERT_TRUE(globalna->Add(-1));
    ASSERT_TRUE(globalna->SetName(globalna->Count() - 1, L"Kasniji"));
    // The drawing opened again: its lists take the settings files' styles.
    ASSERT_TRUE(CDokument::InitDocument(&m_db));
    CConfigListCtrlGroup& g = Napravi();
    // Saving rewrites the process-wide list, so Kasniji survives only if the group's list has it
    // too, which it got when the drawing was initialised again.
    g.SaveStyles();
    std::vector<std::wstring> imena;
    for (int i = 0; i < globalna->Count(); ++i)
        imena.emplace_back(globalna->Name(i).GetString());
    // Restored ahead of the checks; these use the names copied above and are not affected.
    globalna->Copy(*bilo);
    EXPECT_NE(imena.end(), std::find(imena.begin(), imena.end(), L"Kasniji"));
    EXPECT_EQ(imena.end(), std::find(imena.begin(), imena.end(), L"Dc")) << "the drawing's own style";
}
} // namespace
} // namespace ConfigListCtrlGroupTests
