#include "command/core/Ads.h"
#include "testkit/CommandLineFixture.h"

namespace AdsTests
{
namespace
{
using AdsTest = CommandLineFixture;

TEST_F(AdsTest, NumbersKeepTheirValueOnEnterAndFailOnEsc)
{
    Answer({L"enter", L"int 12", L"esc"});
    int value = 5;
    EXPECT_NE(0, CAds::GetInt(L"Broj", value));
    EXPECT_EQ(5, value);
    EXPECT_EQ(L"\nBroj <5>: ", Output());
    EXPECT_NE(0, CAds::GetInt(L"Broj", value));
    EXPECT_EQ(12, value);
    EXPECT_EQ(0, CAds::GetInt(L"Broj", value));
    EXPECT_EQ(12, value);
    Output();

    Answer({L"real 0.25", L"enter", L"esc"});
    double real = 1.5;
    EXPECT_NE(0, CAds::GetDouble(L"Duzina", real));
    EXPECT_EQ(L"\nDuzina <1.5>: ", Output());
    EXPECT_EQ(0.25, real);
    EXPECT_NE(0, CAds::GetDouble(L"Duzina", real));
    EXPECT_EQ(0.25, real);
    EXPECT_EQ(0, CAds::GetDouble(L"Duzina", real));
    EXPECT_EQ(0.25, real);
}

TEST_F(AdsTest, TextIsReplacedOnlyWhenGiven)
{
    Answer({L"text \"Oplata 1\"", L"enter", L"esc"});
    CString text(L"staro");
    EXPECT_NE(0, CAds::GetText(L"Naziv", 1, text));
    EXPECT_EQ(CString(L"Oplata 1"), text);
    EXPECT_EQ(L"\nNaziv: ", Output());
    EXPECT_NE(0, CAds::GetText(L"Naziv", 1, text));
    EXPECT_EQ(CString(L""), text);
    text = L"staro";
    EXPECT_EQ(0, CAds::GetText(L"Naziv", 1, text));
    EXPECT_EQ(CString(L"staro"), text);
}

TEST_F(AdsTest, OptionChoosesAKeywordOrKeepsTheDefault)
{
    struct Case
    {
        const wchar_t* answer;
        int index, result, expectedIndex;
    };
    const Case cases[] = {
        {L"kw n", 2, 1, 1},     // abbreviation
        {L"kw kraj", -1, 1, 2}, // whole word, case ignored
        {L"enter", 2, 1, 2},    // the default
        {L"esc", 0, 0, 0},      // cancel keeps the index
        {L"kw Zid", 0, 0, 0},   // no keyword: asked again, then the script ends
        {L"enter", -1, 0, -1},  // no default: Enter is not taken
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.answer);
        host::Input().Clear();
        Answer({c.answer});
        int index = c.index;
        EXPECT_EQ(c.result, CAds::GetOption(L"Sledeca tacka", L"Luk/Nazad/Kraj", index));
        EXPECT_EQ(c.expectedIndex, index);
    }
}
} // namespace

} // namespace AdsTests
