/*
 * Checks the integer edit's parsing, clamping and empty state, together with behaviour common to
 * the numeric edits: dialog keys, the mouse cursor and the creation step. Parsing is tested on
 * plain strings without a window. The other tests give the edits a parent Owner and drive them
 * through code, keys, mouse moves and focus changes. The creation and label tests use the double
 * edit, the latter with a font of known width so that positions can be checked to the pixel.
 */
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"

#include "EditTestSupport.h"
#include "gfx/Gdi.h"
#include "ui/Cursor.h"
#include "ui/Mouse.h"

namespace EditIntegerWithRangeTests
{
using edittest::Owner;
using edittest::Text;
namespace uit = ui::test;

TEST(EditIntegerWithRange, ParsesOnlyPlainDecimalIntegers)
{
    // Surrounding spaces and leading zeros are accepted, but a plus sign, a decimal point or a
    // space between digits is not. Both ends of the int range pass, while 2147483648, one above
    // the upper end, is refused and not wrapped. The 0 in the refused rows is never compared.
    struct Case
    {
        const wchar_t* text;
        bool valid;
        int value;
    } cases[] = {
        {L" -42 ", true, -42},
        {L"007", true, 7},
        {L"2147483647", true, 2147483647},
        {L"-2147483648", true, INT_MIN},
        {L"+5", false, 0},
        {L"4.0", false, 0},
        {L"-", false, 0},
        {L"", false, 0},
        {L"   ", false, 0},
        {L"2147483648", false, 0},
        {L"99999999999999999999", false, 0},
        {L"1 2", false, 0},
    };
    for (const Case& c : cases)
    {
        int value = 0;
        EXPECT_EQ(CEditIntegerWithRange::Parse(c.text, value), c.valid) << c.text;
        if (c.valid)
        {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

TEST(EditIntegerWithRange, StoresClampsAndShows)
{
    Owner owner;
    CEditIntegerWithRange edit(&owner);
    owner.Attach(edit, 100);
    HWND other = uitest::Control(owner.m_hWnd, L"Edit", L"", 200, 0, RECT{10, 50, 110, 70});
    EXPECT_EQ(Text(edit), L"0");
    // Eleven characters are enough for the longest int, -2147483648: the minus sign and ten
    // digits.
    EXPECT_EQ(edit.GetLimitText(), 11u);
    edit.SetRange(-5, 5);
    // 9 is stored as 5, the maximum, and the text counts as invalid. The "x" that follows stores
    // nothing new, so leaving the edit shows 5.
    uit::ReplaceText(edit, L"9");
    EXPECT_EQ(edit.GetValue(), 5);
    EXPECT_FALSE(edit.IsDataCurrentlyInGUIValid());
    uit::ReplaceText(edit, L"x");
    EXPECT_EQ(edit.GetValue(), 5);
    uit::Focus(other);
    EXPECT_EQ(Text(edit), L"5");

    edit.SetEmpty();
    EXPECT_EQ(Text(edit), L"");
    EXPECT_TRUE(edit.IsEmpty());
    // Setting the value held while empty still shows it.
    edit.SetValue(5);
    EXPECT_EQ(Text(edit), L"5");
    // The old maximum of 5 cannot stand beside a minimum of 7, so it is lifted to INT_MAX. The
    // stored 5 then rises to 7.
    edit.SetMinRange(7);
    EXPECT_EQ(edit.GetMaxRange(), INT_MAX);
    EXPECT_EQ(Text(edit), L"7");
}

TEST(EditN, DialogKeysArePostedAndNeverTyped)
{
    // For the focus messages, a first number of 0 means the next control and 1 the previous one,
    // so Enter moves on just as Tab does. Command 2 is IDCANCEL.
    struct Case
    {
        int key;
        bool shift;
        std::string posted;
    } cases[] = {
        {VK_TAB, false, "nextdlgctl 0,0"},
        {VK_TAB, true, "nextdlgctl 1,0"},
        {VK_RETURN, false, "nextdlgctl 0,0"},
        {VK_ESCAPE, false, "command 2"},
    };
    for (const Case& c : cases)
    {
        Owner owner;
        CEditIntegerWithRange edit(&owner);
        owner.Attach(edit, 100);
        uit::Focus(edit);
        // Taking the focus is recorded as well, so both lists are emptied before the key is sent.
        owner.log.clear();
        owner.commands.clear();
        uit::Key(c.key, c.shift);
        // Both records are joined into one list, so a key that caused a focus move and a command
        // would fail. Only the id before the colon is kept.
        std::vector<std::string> seen = owner.log;
        for (const std::string& command : owner.commands)
            seen.push_back("command " + command.substr(0, command.find(':')));
        EXPECT_EQ(seen, std::vector<std::string>{c.posted}) << c.key;
        EXPECT_EQ(Text(edit), L"0");
    }
}

TEST(EditN, TextCursorOnlyWhileEditable)
{
    Owner owner;
    CEditIntegerWithRange edit(&owner);
    owner.Attach(edit, 100);
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW), beam = LoadCursor(nullptr, IDC_IBEAM);
    ASSERT_TRUE(beam);
    ASSERT_NE(beam, arrow);
    // The arrow is put back before each move, so an I-beam left from earlier cannot satisfy a
    // check. Over the read-only edit the arrow has to remain.
    SetCursor(arrow);
    uit::MouseMove(edit, POINT{5, 5});
    EXPECT_EQ(GetCursor(), beam);
    SetCursor(arrow);
    edit.SetReadOnly(TRUE);
    uit::MouseMove(edit, POINT{6, 5});
    EXPECT_EQ(GetCursor(), arrow);
}

namespace
{
class CountingCreate : public CEditDoubleWithRange
{
public:
    using CEditDoubleWithRange::CEditDoubleWithRange;
    // Counts the call and still runs the real step, so the edit starts up as usual.
    void HandlerOnCreate() override
    {
        ++creates;
        CEditDoubleWithRange::HandlerOnCreate();
    }
    int creates = 0;
};
} // namespace

TEST(EditN, CreationStepRunsOnceWhetherAttachedOrCreated)
{
    Owner owner;
    // One object takes over an existing window and the other creates its own. Windows sends
    // WM_CREATE through the object only in the second case, so the step must be reached both ways
    // and yet run once for each.
    CountingCreate attached(&owner), created(&owner);
    owner.Attach(attached, 100);
    CRect r(10, 50, 110, 70);
    ASSERT_TRUE(created.Create(WS_CHILD | WS_VISIBLE, r, &owner, 101));
    EXPECT_EQ(attached.creates, 1);
    EXPECT_EQ(created.creates, 1);
    EXPECT_EQ(Text(created), L"0.00");
}

TEST(EditDoubleWithRange, UnitLabelStandsBesideTheSpin)
{
    Owner owner;
    LOGFONTW lf{};
    // Characters of a fixed 7 pixel width let the label's rectangle be worked out exactly.
    lf.lfHeight = 14;
    lf.lfWidth = 7;
    wcscpy(lf.lfFaceName, gfx::kFixedMetricsFace);
    CFont font;
    font.CreateFontIndirect(&lf);
    owner.SetFont(&font);
    CEditDoubleWithRange edit(&owner, 11000, 11000);
    owner.Attach(edit, 100, RECT{10, 10, 110, 30});
    edit.SetComplexUnit(CComplexUnit(CMeasurementUnit(1, 0)));
    CWnd* label = owner.GetDlgItem((int)edit.GetComplexUnitStaticId());
    ASSERT_NE(label, nullptr);
    CRect r;
    label->GetWindowRect(r);
    // GetWindowRect gives screen coordinates, while the edit was placed in those of the parent.
    owner.ScreenToClient(r);
    // The width of 14 is the two letters of "cm" at 7 pixels each, and the height is the edit's.
    // The edit ends at 110, so 9 pixels are left between them for the spin.
    EXPECT_EQ(r, CRect(119, 10, 133, 30));
}

} // namespace EditIntegerWithRangeTests
