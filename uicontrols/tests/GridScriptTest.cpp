#include "GridTestSupport.h"

#include "host/ScriptInput.h"
#include "ui/CDialog.h"
#include "ui/DialogTemplate.h"

namespace GridScriptTests
{
namespace
{
HINSTANCE const kModule = (HINSTANCE)0x5410;

// Template 410: the grid 1001 (one fixed row and column) and the edit 1002.
class GridDialog : public CDialog
{
public:
    GridDialog() : CDialog(410) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        grid.SubclassDlgItem(1001, this);
        grid.SetRowCount(3);
        grid.SetColumnCount(3);
        grid.SetFixedRowCount(1);
        grid.SetFixedColumnCount(1);
        grid.SetEnterIsTab(TRUE);
        return TRUE;
    }
    CGridCtrl grid;
    CString texts[2];

protected:
    void OnOK() override
    {
        texts[0] = grid.GetItemText(1, 1);
        texts[1] = grid.GetItemText(1, 2);
        CDialog::OnOK();
    }
};

class GridScriptTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ui::DialogTemplate t;
        t.id = 410;
        t.caption = L"Tabela";
        t.style = WS_POPUP | WS_CAPTION | DS_MODALFRAME;
        t.rect = {0, 0, 200, 120};
        auto item = [](const wchar_t* cls, int id, RECT r)
        { return ui::DialogItem{cls, L"", id, WS_VISIBLE | WS_TABSTOP, 0, r}; };
        t.items = {item(L"MFCGridCtrl", 1001, {5, 5, 150, 80}), item(L"Edit", 1002, {5, 90, 60, 12}),
                   item(L"Button", IDOK, {150, 100, 40, 14})};
        ui::RegisterDialogTemplates(kModule, &t, 1);
        ui::SetDriver(&script);
        host::Input().Clear();
    }
    void TearDown() override
    {
        ui::SetDriver(nullptr);
        host::Input().Clear();
        ui::UnregisterDialogTemplates(kModule);
    }
    void Push(std::initializer_list<const wchar_t*> lines)
    {
        int n = 1;
        for (const wchar_t* line : lines)
            host::Input().Push(line, n++);
    }
    host::ScriptDriver script;
};
} // namespace

TEST_F(GridScriptTest, CellLinesEditTheGrid)
{
    Push({L"dialog 410", L"cell 1001 1 1 \"12,5\"", L"cell 1001 1 2 \"x y\"", L"ok"});
    GridDialog dialog;
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_FALSE(host::Input().Failed()) << os::WideToUtf8(host::Input().Failure());
    EXPECT_EQ(dialog.texts[0], CString(L"12,5"));
    EXPECT_EQ(dialog.texts[1], CString(L"x y"));
}

TEST_F(GridScriptTest, BadCellLinesStopTheScript)
{
    const struct
    {
        const wchar_t* line;
        const wchar_t* failure;
    } cases[] = {
        {L"cell 1002 1 1 \"a\"", L"Script line 2: control 1002 is no grid"},
        {L"cell 1001 0 1 \"a\"", L"Script line 2: grid 1001 cannot edit the cell 0 1"},
        {L"cell 1001 5 1 \"a\"", L"Script line 2: grid 1001 cannot edit the cell 5 1"},
        {L"cell 1001 1 \"a\"", L"Script line 2: \"cell\" needs a control id, a row, a column and a text"},
        {L"cell 1001 1 x \"a\"", L"Script line 2: \"cell\" needs a control id, a row, a column and a text"},
    };
    for (const auto& c : cases)
    {
        host::Input().Clear();
        Push({L"dialog 410", c.line, L"ok"});
        GridDialog dialog;
        EXPECT_EQ(IDCANCEL, dialog.DoModal()) << os::WideToUtf8(c.line);
        EXPECT_EQ(c.failure, host::Input().Failure());
    }
}

} // namespace GridScriptTests
