/*
 * Runs a modal frame that joins a page tree, a gradient caption and a page manager, and checks
 * that all of them agree after each selection. The tree is the source of selection: it tells the
 * manager, which shows and binds the right page dialog, and the caption, which shows the page's
 * name. The manager in turn tells the tree about added pages, so these links must exist before
 * OnInitDialog adds the first page. DoModal blocks until the dialog ends, so the checks sit in a
 * callback given to the driver beforehand. The last checks paint the frame and read its pixels.
 */
#include "uicontrols/DlgPage/Page.h"
#include "uicontrols/DlgPage/PageDialog.h"
#include "uicontrols/DlgPage/PageFrameProvider.h"
#include "uicontrols/DlgPage/PageGradientCaptionStatic.h"
#include "uicontrols/DlgPage/PageManager.h"
#include "uicontrols/DlgPage/PageTreeCtrl.h"

#include "testkit/UiFixture.h"
#include "ui/CDialog.h"
#include "ui/DialogTemplate.h"
#include "ui/Paint.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace PageFrameTests
{
namespace uit = ui::test;

namespace
{
// A made-up handle value under which the templates are registered; no module is loaded for it.
HINSTANCE const kModule = (HINSTANCE)0x5760;
constexpr UINT kFrame = 760, kBarsTemplate = 761, kSlabTemplate = 762;
constexpr int kTree = 1001, kCaption = 1002;
enum : int
{
    // Page ids start well above 0 because the steps of the test use 0 for "select nothing".
    kBars = 31,
    kMeshes = 32,
    kSlab = 33
};

// The frame: a tree at the left, the caption over the page area at the right, OK and Cancel;
// two page templates of one edit each.
void RegisterTemplates()
{
    auto item = [](const wchar_t* cls, int id, DWORD style, RECT r)
    { return ui::DialogItem{cls, L"", id, style | WS_VISIBLE, 0, r}; };
    ui::DialogTemplate frame;
    frame.id = kFrame;
    frame.caption = L"Pages";
    frame.style = WS_POPUP | WS_CAPTION;
    frame.rect = {0, 0, 300, 180};
    frame.items = {item(L"SysTreeView32", kTree, WS_BORDER | WS_TABSTOP, {5, 5, 80, 140}),
                   item(L"Static", kCaption, 0, {90, 5, 200, 16}),
                   item(L"Button", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, {190, 160, 50, 14}),
                   item(L"Button", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, {245, 160, 50, 14})};
    ui::DialogTemplate bars;
    bars.id = kBarsTemplate;
    // There is no WS_VISIBLE here, so a page dialog is created hidden and appears only when it is
    // shown by code. DS_CONTROL lets it act as a part of the frame, with Tab moving through its
    // controls.
    bars.style = WS_CHILD | DS_CONTROL;
    bars.rect = {0, 0, 200, 120};
    bars.items = {item(L"Edit", 2001, WS_BORDER | WS_TABSTOP, {5, 5, 80, 12})};
    // Copied after the items are set, so both templates hold an edit with the id 2001. The ids do
    // not clash, because each edit lives in its own dialog window.
    ui::DialogTemplate slab = bars;
    slab.id = kSlabTemplate;
    ui::DialogTemplate all[] = {frame, bars, slab};
    ui::RegisterDialogTemplates(kModule, all, 3);
}

// Keeps the page whose data its controls show.
class PageDialog : public CPageDialog
{
public:
    explicit PageDialog(UINT templateId) : CPageDialog(templateId, nullptr) {}
    // Unbinding clears the field only if that page is still the bound one. With the calls bind 31,
    // bind 32, unbind 31 the field keeps page 32, so a late unbind of the old page cannot wipe out
    // the new one on a shared dialog.
    void BindControlsToSources(bool bind, CPage* page) override
    {
        if (bind)
            bound = page;
        else if (bound == page)
            bound = nullptr;
    }
    CPage* bound = nullptr;
};

class Page : public CPage
{
public:
    Page(const wchar_t* name, CPageDialog* dialog, int id) : CPage(name, dialog), m_id(id) {}
    EPageID GetPageID() const override { return EPageID(m_id); }

private:
    int m_id;
};

// A frame with pages as every frame is built: bars and meshes (a child of bars) share one page
// dialog, the slab has its own; the remembered page opens first.
class Frame : public CDialog, public APageFrameProvider
{
public:
    explicit Frame(int remembered)
        : CDialog(kFrame), m_manager(this), m_caption(m_tree), m_remembered(remembered)
    {
        // Linked in the constructor, when no window exists yet, so that the tree hears of each
        // page added in OnInitDialog.
        m_manager.RegisterAddPageNotification(&m_tree, true);
        m_tree.RegisterSelectPageNotification(&m_manager, true);
        m_tree.RegisterSelectPageNotification(&m_caption, true);
    }
    // The body runs while the members are still alive. The tree is destroyed before the manager,
    // so its registration there must be taken back first or the manager would be left with a dead
    // client.
    ~Frame() override
    {
        m_tree.RegisterSelectPageNotification(&m_caption, false);
        m_tree.RegisterSelectPageNotification(&m_manager, false);
        m_manager.RegisterAddPageNotification(&m_tree, false);
    }

    void DoDataExchange(CDataExchange* dx) override
    {
        CDialog::DoDataExchange(dx);
        DDX_Control(dx, kTree, m_tree);
        DDX_Control(dx, kCaption, m_caption);
    }
    BOOL OnInitDialog() override
    {
        // The base call has to come first: it runs DoDataExchange, which attaches m_tree and
        // m_caption to their windows, and the lines below use both.
        CDialog::OnInitDialog();
        // A placeholder that the first selection must replace; if the caption missed that
        // notification, the first step of the test would still read "...".
        m_caption.SetWindowText(L"...");
        barsDialog = new PageDialog(kBarsTemplate);
        slabDialog = new PageDialog(kSlabTemplate);
        // Adding a dialog creates its window at the rectangle from GetPageFrame, which is measured
        // from the caption's window, so the caption must be attached by now.
        m_manager.AddDialog(barsDialog);
        m_manager.AddDialog(slabDialog);
        bars = new Page(L"Sipke", barsDialog, kBars);
        m_manager.AddPage(bars, nullptr);
        // The parent has to be in the manager before its child, since AddPage asserts on an
        // unknown parent.
        m_manager.AddPage(new Page(L"Mreze", barsDialog, kMeshes), bars);
        m_manager.AddPage(new Page(L"Ploca", slabDialog, kSlab), nullptr);
        // Selecting through the tree, not the manager, lets one call update the page dialog and
        // the caption together.
        m_tree.SetCurrentPage(m_manager.GetPage(CPage::EPageID(m_remembered)));
        m_tree.SetFocus();
        // FALSE says that the focus is already set; with TRUE the dialog code would choose the
        // focused control itself.
        return FALSE;
    }
    // Gives the page area in the frame's client coordinates: as wide as the caption, from 4 pixels
    // below it, 146 pixels high. A caption ending at y 30 gives 34 to 180.
    CRect GetPageFrame() const override
    {
        CRect caption;
        m_caption.GetWindowRect(&caption);
        ScreenToClient(&caption);
        return CRect(caption.left, caption.bottom + 4, caption.right, caption.bottom + 150);
    }

    std::wstring CaptionText() const
    {
        // Room for 31 characters and the closing null; a longer caption would be cut.
        wchar_t text[32] = {};
        m_caption.SendMessage(WM_GETTEXT, 32, (LPARAM)text);
        return text;
    }
    HTREEITEM Item(const CPage* page) const
    {
        // For each root the inner loop visits the root itself, then its first child, then that
        // child's siblings. "Mreze" is found as Sipke, then its child. Deeper levels are not
        // searched, and the first equal name wins, so page names must differ.
        for (HTREEITEM i = m_tree.GetRootItem(); i; i = m_tree.GetNextSiblingItem(i))
            for (HTREEITEM j = i; j; j = j == i ? m_tree.GetChildItem(i) : m_tree.GetNextSiblingItem(j))
                if (m_tree.GetItemText(j) == page->GetTreeItemName()) return j;
        return nullptr;
    }
    CPage* PageOf(int id) const { return m_manager.GetPage(CPage::EPageID(id)); }
    CRect CaptionRect() const
    {
        CRect caption;
        m_caption.GetWindowRect(&caption);
        ScreenToClient(&caption);
        return caption;
    }
    HWND Tree() const { return m_tree.m_hWnd; }

    // Plain pointers for the checks: the manager deletes the dialogs and pages, so the frame must
    // not.
    PageDialog* barsDialog = nullptr;
    PageDialog* slabDialog = nullptr;
    Page* bars = nullptr;

private:
    // Members are built in the order of declaration, so m_tree exists when m_caption's constructor
    // receives it. Moving m_caption above m_tree would break that.
    CPageManager m_manager;
    CPageTreeCtrl m_tree;
    CPageGradientCaptionStatic m_caption;
    int m_remembered;
};

// Both states count, as the manager disables a dialog as well as hiding it. IsWindowVisible also
// needs every parent to be visible, so the frame must be on screen.
bool Visible(const CWnd* window)
{
    return ::IsWindowVisible(window->m_hWnd) && ::IsWindowEnabled(window->m_hWnd);
}
} // namespace

TEST(PageFrame, CaptionPageDialogAndBoundPageFollowTheTreeAndThePictureShowsTheGradient)
{
    RegisterTemplates();
    Frame frame(kSlab);
    uit::Driver driver;
    driver.ExpectDialog(kFrame,
                        [](CDialog& dialog)
                        {
                            Frame& f = static_cast<Frame&>(dialog);
                            EXPECT_EQ(::GetFocus(), f.Tree());
                            struct Step
                            {
                                int select; // 0: as opened
                                const wchar_t* caption;
                                int shown;
                            };
                            // The sequence covers the remembered page, a change to another dialog,
                            // two changes inside the shared dialog (down to the child and back)
                            // and a return to the first page.
                            const Step steps[] = {{0, L"Ploca", kSlab},
                                                  {kBars, L"Sipke", kBars},
                                                  {kMeshes, L"Mreze", kMeshes},
                                                  {kBars, L"Sipke", kBars},
                                                  {kSlab, L"Ploca", kSlab}};
                            for (const Step& step : steps)
                            {
                                SCOPED_TRACE(step.select);
                                if (step.select) uit::SelectTreeItem(f.Tree(), f.Item(f.PageOf(step.select)));
                                EXPECT_EQ(f.CaptionText(), step.caption);
                                CPage* shown = f.PageOf(step.shown);
                                PageDialog* on = static_cast<PageDialog*>(shown->GetDialog());
                                // Bars and meshes both give the slab's dialog here, so their steps
                                // check that the slab stays hidden and unbound.
                                PageDialog* off = on == f.barsDialog ? f.slabDialog : f.barsDialog;
                                EXPECT_TRUE(Visible(on));
                                EXPECT_FALSE(::IsWindowVisible(off->m_hWnd));
                                EXPECT_EQ(on->bound, shown);
                                EXPECT_EQ(off->bound, nullptr);
                            }

                            // The frame's picture: the caption runs from dark grey to the button face, the
                            // slab's name in the face colour near its left end.
                            uit::Paint(f.m_hWnd);
                            const char* folder = std::getenv("STV_TEST_DIR");
                            // The whole string is built in one expression on purpose of lifetime:
                            // the temporary from TempDir lives until its end, so c_str() is still
                            // valid when copied.
                            const std::string file =
                                std::string(folder ? folder : testing::TempDir().c_str()) + "/page-frame.png";
                            EXPECT_TRUE(uit::SavePng(f.m_hWnd, file));
                            EXPECT_GT(std::filesystem::file_size(file), 0u);
                            const CRect caption = f.CaptionRect();
                            // The bottom edge is exclusive, so this is the caption's last pixel
                            // row. A letter crossing it would upset the check below that the
                            // colour never gets darker.
                            const int y = caption.bottom - 1;
                            EXPECT_EQ(uit::GetPixel(f.m_hWnd, caption.left, y), RGB(64, 64, 64));
                            const COLORREF right = uit::GetPixel(f.m_hWnd, caption.right - 1, y);
                            // A range, because the last pixel of a gradient may stop just short of
                            // the end colour.
                            EXPECT_GE(GetRValue(right), 200);
                            EXPECT_LE(GetRValue(right), GetRValue(GetSysColor(COLOR_BTNFACE)));
                            int previous = 0, face = 0;
                            for (int x = caption.left; x < caption.right; ++x)
                            {
                                const int red = GetRValue(uit::GetPixel(f.m_hWnd, x, y));
                                EXPECT_GE(red, previous) << x;
                                previous = red;
                                // Counts pixels of exactly the face colour in the first 60
                                // columns. The gradient is still dark there, so they belong to the
                                // text.
                                for (int row = caption.top; row < caption.bottom; ++row)
                                    face += x < caption.left + 60 &&
                                            uit::GetPixel(f.m_hWnd, x, row) == GetSysColor(COLOR_BTNFACE);
                            }
                            EXPECT_GT(face, 20);
                        });
    EXPECT_EQ(frame.DoModal(), IDCANCEL);
    EXPECT_TRUE(driver.Failures().empty());
    EXPECT_EQ(driver.Pending(), 0u);
}

} // namespace PageFrameTests
