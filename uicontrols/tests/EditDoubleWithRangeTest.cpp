/*
 * Checks how a numeric edit keeps its stored double, its range and the text on screen in step.
 * Each test builds its own Owner window and attaches the edit to a child window before it sets
 * values, so the calls run against a real control. Input comes from code or through the test
 * driver as typing, focus moves and spin clicks. Results are read back from the window text, from
 * GetValue and from what the Owner recorded. Some tests clear that record after set-up, so that
 * only the callbacks of the step being tested remain.
 */
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EmptyValue.h"
#include "uicontrols/ResourceIdPool.h"

#include "EditTestSupport.h"

#include <cmath>
#include <cstring>

namespace EditDoubleWithRangeTests
{
using edittest::Owner;
using edittest::Text;
namespace uit = ui::test;

namespace
{
// Counts the texts set on the edit.
class CountingEdit : public CEditDoubleWithRange
{
public:
    using CEditDoubleWithRange::CEditDoubleWithRange;
    // Counting messages reveals a rewrite with identical text, which comparing the text could not.
    // The message is passed on, so the edit still behaves normally.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SETTEXT) ++setTexts;
        return CEditDoubleWithRange::WindowProc(message, wParam, lParam);
    }
    int setTexts = 0;
};

// With this unit the number shown is a hundred times the stored one, and its label is "cm".
const CComplexUnit kCentimetre{CMeasurementUnit(1, 0)};
} // namespace

TEST(EditDoubleWithRange, ShowsTheStoredValueAndClampsToTheRange)
{
    Owner owner;
    CEditDoubleWithRange edit(&owner);
    owner.Attach(edit, 100);
    EXPECT_EQ(Text(edit), L"0.00");
    // The stored 0 lies below the new range, so SetRange itself raises it to 1 and shows it,
    // without a call to SetValue.
    edit.SetRange(1, 10);
    EXPECT_EQ(Text(edit), L"1.00");
    EXPECT_EQ(edit.GetValue(), 1.0);

    edit.SetRange(0, 10);
    // Setting the minimum alone also lifts the maximum: the 10 gives way to the largest finite
    // double. The stored 1 then rises to 2.
    edit.SetMinRange(2);
    EXPECT_EQ(edit.GetMinRange(), 2.0);
    EXPECT_EQ(edit.GetMaxRange(), 1.7976931348623157e308);
    EXPECT_EQ(Text(edit), L"2.00");
    edit.DisableRangeChecking();
    EXPECT_FALSE(edit.IsRangeCheckingEnabled());
    EXPECT_EQ(Text(edit), L"2.00");
}

TEST(EditDoubleWithRange, TypingStoresBeforeTheHandlerHearsAndLeavingShowsTheStoredValue)
{
    // A leading number is enough: "12abc" stores 12 and counts as valid. "abc" holds no number, so
    // the earlier 3 stays. 7 is stored as 5, the maximum for that row, and the text counts as
    // invalid until the focus leaves.
    struct Case
    {
        const wchar_t* typed;
        double stored;
        bool valid;
        const wchar_t* afterLeaving;
    } cases[] = {
        {L"12abc", 12, true, L"12.00"},
        {L"abc", 3, false, L"3.00"},
        {L"7", 5, false, L"5.00"},
        {L"  4.5", 4.5, true, L"4.50"},
    };
    for (const Case& c : cases)
    {
        Owner owner;
        CEditDoubleWithRange edit(&owner);
        owner.Attach(edit, 100);
        HWND other = uitest::Control(owner.m_hWnd, L"Edit", L"", 200, 0, RECT{10, 50, 110, 70});
        edit.SetRange(0, 20);
        // Only the "7" row narrows the range. The others need the wider one, or 12 would be
        // clamped as well.
        if (wcscmp(c.typed, L"7") == 0) edit.SetRange(0, 5);
        edit.SetValue(3);
        uit::Focus(edit);
        // The text is blanked directly, not through SetValue. The forced call then writes 3.00
        // again even if 3 is still the stored value.
        SetWindowTextW(edit, L"");
        edit.SetValue(3, true);
        owner.log.clear();

        // The handler sees the value already stored on every change, parsable or not.
        uit::ReplaceText(edit, c.typed);
        EXPECT_EQ(owner.log, std::vector<std::string>{"change 100"}) << c.typed;
        // The value is read while the edit still has the focus, so it must come from the change
        // itself and not from leaving the edit.
        EXPECT_EQ(edit.GetValue(), c.stored) << c.typed;
        EXPECT_EQ(Text(edit), c.typed);
        EXPECT_EQ(edit.IsDataCurrentlyInGUIValid(), c.valid) << c.typed;
        uit::Focus(other);
        EXPECT_EQ(Text(edit), c.afterLeaving) << c.typed;
        EXPECT_EQ(owner.log.back(), "killfocus 100");
    }
}

TEST(EditDoubleWithRange, HandlerSeesTheNewValueAndTheDialogNeverSeesTheChange)
{
    // Reads the value inside the callback, which proves that it is stored before the handler runs.
    // The edit pointer must be set before the first change, since the callback dereferences it.
    struct Reader : Owner
    {
        CEditDoubleWithRange* edit = nullptr;
        std::vector<double> values;
        void OnEditNChange(int id) override
        {
            values.push_back(edit->GetValue());
            Owner::OnEditNChange(id);
        }
    } owner;
    CEditDoubleWithRange edit; // no handler: the parent is asked
    owner.edit = &edit;
    owner.Attach(edit, 100);
    // From an empty edit the text grows to "1" and then "12", so the handler reads 1 and 12, one
    // value per character.
    edit.SetEmpty();
    uit::Type(edit, L"12");
    EXPECT_EQ(owner.values, (std::vector<double>{1, 12}));
    EXPECT_FALSE(owner.commands.empty());
    // 768 is EN_CHANGE. Other commands do reach the parent, as the line above requires, but the
    // change must be taken before OnCommand records it.
    for (const std::string& command : owner.commands)
        EXPECT_NE(command, "100:768");
}

TEST(EditDoubleWithRange, SettingAnEqualValueLeavesTheTextUnlessForced)
{
    Owner owner;
    CountingEdit edit(&owner);
    owner.Attach(edit, 100);
    edit.SetValue(3.0);
    // Texts set during attaching and by the first SetValue are not of interest, so the later
    // counts are compared with this one.
    int before = edit.setTexts;
    edit.SetValue(3.0);
    EXPECT_EQ(edit.setTexts, before);
    edit.SetValue(3.0, true);
    EXPECT_EQ(edit.setTexts, before + 1);
    // Values set from code are not reported: none of the three calls reaches the handler.
    EXPECT_TRUE(owner.log.empty());
}

TEST(EditDoubleWithRange, EmptyIsTheProcessNaN)
{
    Owner owner;
    CEditDoubleWithRange edit(&owner);
    owner.Attach(edit, 100);
    edit.SetEmpty();
    EXPECT_EQ(Text(edit), L"");
    EXPECT_TRUE(edit.IsEmpty());
    // volatile keeps the compiler from working out fmod in advance, so the NaN is produced at run
    // time. The bytes are compared because a NaN is unequal to itself under ==, and because the
    // sign and the payload have to match too.
    volatile double zero = 0.0;
    double nan = std::fmod(1.0, zero);
    double value = edit.GetValue();
    EXPECT_EQ(std::memcmp(&value, &nan, sizeof value), 0);
    EXPECT_FALSE(edit.IsDataCurrentlyInGUIValid());
    // A new range must not clamp the empty state to a number. The 1.00 below appears only because
    // SetValue(0.0) is raised to the minimum.
    edit.SetRange(1, 2);
    EXPECT_TRUE(edit.IsEmpty());
    edit.SetValue(0.0);
    EXPECT_EQ(Text(edit), L"1.00");
}

TEST(EditDoubleWithRange, EmptyThenZeroShowsZero)
{
    Owner owner;
    CEditDoubleWithRange edit(&owner);
    owner.Attach(edit, 100);
    edit.SetEmpty();
    // Zero must count as a change from empty. If it were taken for an equal value, the update
    // would be skipped and the edit would stay blank.
    edit.SetValue(0.0);
    EXPECT_EQ(Text(edit), L"0.00");
    EXPECT_FALSE(edit.IsEmpty());
}

TEST(EditDoubleWithRange, FormatsAndDecimals)
{
    // The 7 is forced into the enum by a cast, and the expected text is empty. With -1 decimals,
    // 2.5 is shown with none and becomes 2, since the exact tie goes to the even digit. With 40
    // decimals, 0.5 gets fifteen.
    struct Case
    {
        CEditDoubleWithRange::EDoubleFormat format;
        int decimals;
        double value;
        const wchar_t* text;
    } cases[] = {
        {CEditDoubleWithRange::Fixed, 3, 1.5, L"1.500"},
        {CEditDoubleWithRange::General, 2, 0.25, L"0.25"},
        {CEditDoubleWithRange::Scientific, 1, 1500, L"1.5E+003"},
        {CEditDoubleWithRange::EDoubleFormat(7), 2, 1, L""},
        // Decimals outside 0..15 are held to it.
        {CEditDoubleWithRange::Fixed, -1, 2.5, L"2"},
        {CEditDoubleWithRange::Fixed, 40, 0.5, L"0.500000000000000"},
    };
    for (const Case& c : cases)
    {
        Owner owner;
        CEditDoubleWithRange edit(&owner);
        owner.Attach(edit, 100);
        // The value goes in first, so SetFormat itself has to rewrite the text.
        edit.SetValue(c.value);
        edit.SetFormat(c.format, c.decimals);
        EXPECT_EQ(Text(edit), c.text) << c.decimals;
    }
}

TEST(EditDoubleWithRange, HugeFixedValuesStayWithinTheTextBuffer)
{
    Owner owner;
    CEditDoubleWithRange edit(&owner);
    owner.Attach(edit, 100);
    edit.SetFormat(CEditDoubleWithRange::Fixed, 15);
    // Written out, 1e300 has 301 digits, and with the point and 15 decimals it would take 317
    // characters. The text is held to 103 at most, while the stored value stays whole.
    edit.SetValue(1e300);
    EXPECT_LE(Text(edit).size(), 103u);
    EXPECT_EQ(edit.GetValue(), 1e300);
}

TEST(EditDoubleWithRange, UnitConvertsShownAndTypedValues)
{
    Owner owner;
    CEditDoubleWithRange edit(&owner);
    owner.Attach(edit, 100);
    edit.SetComplexUnit(kCentimetre);
    edit.SetFormat(CEditDoubleWithRange::Fixed, 1);
    // Showing multiplies and typing divides: 0.125 appears as 12.5, and a typed 30 is stored as
    // 0.3. The typed values are compared with a small tolerance because the division may round.
    edit.SetValue(0.125);
    EXPECT_EQ(Text(edit), L"12.5");
    uit::ReplaceText(edit, L"30");
    EXPECT_DOUBLE_EQ(edit.GetValue(), 0.3);

    // The suffix is now part of the text, so "20 cm" has to be read as 20 and not refused for its
    // tail.
    edit.SetShowUnitInsideControl(1);
    edit.SetValue(0.5);
    EXPECT_EQ(Text(edit), L"50.0 cm");
    uit::ReplaceText(edit, L"20 cm");
    EXPECT_DOUBLE_EQ(edit.GetValue(), 0.2);

    // What was typed is read in the old unit before the unit goes.
    uit::ReplaceText(edit, L"40");
    edit.DisableComplexUnit();
    EXPECT_DOUBLE_EQ(edit.GetValue(), 0.4);
    EXPECT_EQ(Text(edit), L"0.4");
}

TEST(EditDoubleWithRange, SpinStepsFromTheGridPointNearestTheText)
{
    // The text moves to the nearest multiple of 0.5 and then one step on. 1.2 goes to 1.0, giving
    // 1.50 up and 0.50 down. 1.25 lies halfway and starts from the point behind the direction: 1.0
    // going up, 1.5 going down. 1.26 goes to 1.5, then 2.00. "x" is no number, so the stored 3.2
    // is used: 3.0, then 3.50.
    struct Case
    {
        const wchar_t* text;
        int delta;
        const wchar_t* result;
    } cases[] = {
        {L"1.2", 1, L"1.50"},   {L"1.2", -1, L"0.50"}, {L"1.25", 1, L"1.50"},
        {L"1.25", -1, L"1.00"}, {L"1.26", 1, L"2.00"}, {L"x", 1, L"3.50"},
    };
    for (const Case& c : cases)
    {
        Owner owner;
        CEditDoubleWithRange edit(&owner, 0, 11000);
        owner.Attach(edit, 100);
        edit.SetSpinStep(0.5);
        edit.SetValue(3.2);
        uit::ReplaceText(edit, c.text);
        // Replacing the text has already logged a change. What is left afterwards belongs to the
        // spin: the change first, then the spin callback.
        owner.log.clear();
        CWnd* spin = owner.GetDlgItem((int)edit.GetSpinCtrlId());
        ASSERT_NE(spin, nullptr);
        uit::Spin(spin->m_hWnd, c.delta);
        EXPECT_EQ(Text(edit), c.result) << c.text << " " << c.delta;
        EXPECT_EQ(owner.log, (std::vector<std::string>{"change 100", "spin 100"})) << c.text;
        // The control's own position must read 50 after a step in either direction, so it does not
        // carry the edit's value.
        EXPECT_EQ(((CSpinButtonCtrl*)spin)->GetPos(), 50);
    }
}

TEST(EditDoubleWithRange, SpinKeepsTheRangeAndIgnoresAStepNotAboveZero)
{
    Owner owner;
    CEditDoubleWithRange edit(&owner, 0, 11000);
    owner.Attach(edit, 100);
    edit.SetRange(0, 1);
    // 0.9 is nearest to the grid point 1.0, so a step up would reach 1.5. The range holds it at
    // 1.00.
    edit.SetValue(0.9);
    edit.SetSpinStep(0.5);
    HWND spin = owner.GetDlgItem((int)edit.GetSpinCtrlId())->m_hWnd;
    uit::Spin(spin, 1);
    EXPECT_EQ(Text(edit), L"1.00");

    for (double step : {0.0, -0.5})
    {
        edit.SetSpinStep(step);
        owner.log.clear();
        uit::Spin(spin, 1);
        EXPECT_EQ(Text(edit), L"1.00");
        EXPECT_EQ(edit.GetValue(), 1.0);
        // A refused step is silent: neither the change nor the spin callback runs.
        EXPECT_TRUE(owner.log.empty());
    }
}

TEST(EditDoubleWithRange, CompanionWindowsTakePoolIdsAndFollowTheEdit)
{
    // Declared outside the block so that the ids can still be compared with the pool after the
    // edit is destroyed.
    unsigned int labelId = 0, spinId = 0;
    {
        Owner owner;
        CEditDoubleWithRange edit(&owner, 11000, 11000);
        // Both ids can be read before Attach, so they are taken at construction, before the
        // companion windows are needed.
        labelId = edit.GetComplexUnitStaticId();
        spinId = edit.GetSpinCtrlId();
        EXPECT_NE(labelId, spinId);
        EXPECT_GE(std::min(labelId, spinId), 11000u);
        owner.Attach(edit, 100);
        edit.SetComplexUnit(kCentimetre);
        CWnd* label = owner.GetDlgItem((int)labelId);
        CWnd* spin = owner.GetDlgItem((int)spinId);
        ASSERT_TRUE(label && spin);
        EXPECT_EQ(Text(*label), L"cm");
        edit.ShowWindow(SW_HIDE);
        EXPECT_FALSE(label->IsWindowVisible());
        EXPECT_FALSE(spin->IsWindowVisible());
        edit.ShowWindow(SW_SHOW);
        EXPECT_TRUE(label->IsWindowVisible());
        EXPECT_TRUE(spin->IsWindowVisible());
    }
    // The edit is gone, so both its ids must be free again, the label's coming out first. They are
    // released afterwards because the pool is global and would otherwise keep them taken.
    EXPECT_EQ(gResourceIdPool.GetId(), labelId);
    EXPECT_EQ(gResourceIdPool.GetId(), spinId);
    gResourceIdPool.ReleaseId(spinId);
    gResourceIdPool.ReleaseId(labelId);
}

} // namespace EditDoubleWithRangeTests
