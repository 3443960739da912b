// The host program's script answers the menus and colour dialogs of the option, colour and text
// buttons.
#include "uicontrols/AcadColorBtnST.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ColorBtnST.h"
#include "uicontrols/TextBtnST.h"

#include "EditTestSupport.h"
#include "host/ScriptInput.h"
#include "os/CodePage.h"
#include "ui/Pictures.h"

namespace ButtonScriptTests
{
using edittest::Owner;
namespace uit = ui::test;

TEST(ButtonScript, MenuColourPaletteAndColourDialogLines)
{
    UcitajSlikeDugmadi(AfxFindResourceHandle(MAKEINTRESOURCEW(15006), RT_BITMAP));
    CColorBtnST::Reset();
    host::ScriptDriver script;
    // The driver is set for the whole program while the script is a local, so the pointer is
    // cleared again before the test returns.
    ui::SetDriver(&script);
    host::Input().Clear();
    int n = 1;
    // The buttons take these lines in order: one menu line, one colour index, a palette line with
    // a cell click, a palette line with the other-colour button and its RGB answer, and a last
    // menu line. The clicks below have to keep this order.
    for (const wchar_t* line : {L"menu 2", L"color 5", L"dialog 15002", L"click 15005", L"dialog 15002",
                                L"click 15000", L"rgb 10,20,30", L"menu 1"})
        host::Input().Push(line, n++);

    Owner owner;
    CBitmapBtnSTKotnaLinija option;
    CAcadColorBtnST hostColour;
    CColorBtnST trueColour;
    CTextBtnST text;
    struct
    {
        CButtonST& button;
        RECT r;
    } placed[] = {{option, {10, 10, 70, 34}},
                  {hostColour, {10, 40, 50, 60}},
                  {trueColour, {10, 70, 50, 90}},
                  {text, {10, 100, 70, 124}}};
    int id = 300;
    for (auto& p : placed)
        p.button.SubclassWindow(uitest::Control(owner.m_hWnd, L"Button", L"", id++, BS_PUSHBUTTON, p.r));
    // The start values differ from the expected ones, so a click that changes nothing fails the
    // test.
    int value = 0, index = 1, chosen = 0;
    COLORREF colour = 0;
    option.SetEnumSource(&value);
    hostColour.SetColorSource(&index);
    trueColour.SetColorSource(&colour);
    text.SetEnumSource(&chosen);
    OCArray<CString> texts;
    texts.Add(L"%p");
    texts.Add(L"%d");
    text.SetTexts(texts);

    uit::Click(option);
    EXPECT_EQ(value, 2);
    uit::Click(hostColour);
    EXPECT_EQ(index, 5);
    uit::Click(trueColour);
    // Cell ids start at 15001, so 15005 is the cell with index 4.
    EXPECT_EQ(colour, RGB(0, 0, 128));
    uit::Click(trueColour);
    EXPECT_EQ(colour, RGB(10, 20, 30));
    uit::Click(text);
    EXPECT_EQ(chosen, 1);
    // An empty queue shows that each line found a taker. On failure the message prints the first
    // line left over.
    EXPECT_TRUE(host::Input().Empty()) << os::WideToUtf8(host::Input().Front()->text);
    EXPECT_FALSE(host::Input().Failed()) << os::WideToUtf8(host::Input().Failure());
    ui::SetDriver(nullptr);
}

} // namespace ButtonScriptTests
