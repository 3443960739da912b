#include "command/core/AcadCommandLine.h"
#include "coresvc/Translator.h"

#include <gtest/gtest.h>

#include <string>

namespace AcadCommandLineTests
{
namespace
{
// Texts pass the translator unchanged.
class AcadCommandLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_saved = gPyLang;
        gPyLang = ClTranslator();
    }
    void TearDown() override { gPyLang = m_saved; }

private:
    ClTranslator m_saved;
};

struct Built
{
    std::wstring prompt, list;
    CArray<CString> keywords;
};

Built Build(const wchar_t* prompt, const wchar_t* keywords, int defaultIndex)
{
    Built b;
    wchar_t prompt_[CAcadCommandLine::kDuzina] = {}, list[CAcadCommandLine::kDuzina] = {};
    CAcadCommandLine::_MakeCmdLine(prompt_, list, b.keywords, CString(prompt), CString(keywords),
                                   defaultIndex);
    b.prompt = prompt_;
    b.list = list;
    return b;
}

TEST_F(AcadCommandLineTest, BuildsPromptAndKeywordList)
{
    struct Case
    {
        const wchar_t *prompt, *keywords;
        int defaultIndex;
        const wchar_t *expectedPrompt, *expectedList;
    };
    const Case cases[] = {
        {L"Sledeca tacka", L"Luk/Nazad/Kraj", 2, L"\nSledeca tacka [Luk/Nazad/Kraj] <Kraj>:",
         L"LUK,L NAZAD,N KRAJ,K "},
        {L"Sledeca tacka", L"Luk/Nazad/Kraj", -1, L"\nSledeca tacka [Luk/Nazad/Kraj]:",
         L"LUK,L NAZAD,N KRAJ,K "},
        {L"Prva tacka", L"", -1, L"\nPrva tacka:", L""},
        // The default keeps the form the caller gave; the list holds the upper-case keyword.
        {L"Izbor", L"Novi/postojecA", 1, L"\nIzbor [Novi/postojecA] <postojecA>:", L"NOVI,N POSTOJECA,A "},
        // Spaces leave the keyword but stay in the brackets.
        {L"Prikaz", L"sve sAkriveno/Kraj", -1, L"\nPrikaz [sve sAkriveno/Kraj]:", L"SVESAKRIVENO,A KRAJ,K "},
        // A trailing "/" makes no empty keyword.
        {L"Opcija", L"Da/Ne/", 0, L"\nOpcija [Da/Ne/] <Da>:", L"DA,D NE,N "},
        // A keyword without upper case goes to the host as it is.
        {L"Opcija", L"da/Ne", -1, L"\nOpcija [da/Ne]:", L"da NE,N "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.keywords);
        const Built b = Build(c.prompt, c.keywords, c.defaultIndex);
        EXPECT_EQ(c.expectedPrompt, b.prompt);
        EXPECT_EQ(c.expectedList, b.list);
    }
    const Built trailing = Build(L"Opcija", L"Da/Ne/", -1);
    EXPECT_EQ(2, trailing.keywords.GetSize());
    const Built spaced = Build(L"Prikaz", L"sve sAkriveno/Kraj", -1);
    EXPECT_EQ(CString(L"SVESAKRIVENO"), spaced.keywords[0]);
}

TEST_F(AcadCommandLineTest, DefaultOutsideTheKeywordsIsAnInvalidArgument)
{
    for (int defaultIndex : {3, -2})
    {
        try
        {
            Build(L"Sledeca tacka", L"Luk/Nazad/Kraj", defaultIndex);
            ADD_FAILURE() << defaultIndex;
        }
        catch (CInvalidArgException* e)
        {
            delete e;
        }
    }
}

TEST_F(AcadCommandLineTest, LongTextsAreCutToTheBuffers)
{
    const CString prompt(std::wstring(400, L'x').c_str());
    std::wstring many;
    for (int i = 0; i < 60; ++i)
        many += L"Rec/";
    const CAcadCommandLine line(prompt, CString(many.c_str()), 0);
    EXPECT_EQ(255u, std::wstring(line.TextCmdLine()).size());
    EXPECT_EQ(255u, std::wstring(line.TextInitGet()).size());
    EXPECT_EQ(60, line.CountKeywords());
}

TEST_F(AcadCommandLineTest, ObjectFindsKeywordsAndCopies)
{
    CAcadCommandLine line(L"Sledeca tacka", L"Luk/Nazad/Kraj", 2);
    EXPECT_EQ(2, line.FindKeyword(L"kraj"));
    EXPECT_EQ(0, line.FindKeyword(L"LUK"));
    EXPECT_EQ(-1, line.FindKeyword(L"K"));
    EXPECT_EQ(3, line.CountKeywords());

    const CAcadCommandLine copy = line;
    line.Make(L"Druga", L"", -1);
    EXPECT_EQ(0, line.CountKeywords());
    EXPECT_STREQ(L"\nDruga:", line.TextCmdLine());
    EXPECT_STREQ(L"", line.TextInitGet());
    EXPECT_STREQ(L"LUK,L NAZAD,N KRAJ,K ", copy.TextInitGet());
    EXPECT_EQ(CString(L"NAZAD"), copy.Keyword(1));
    EXPECT_THROW(
        {
            try
            {
                copy.Keyword(3);
            }
            catch (CInvalidArgException* e)
            {
                delete e;
                throw 1;
            }
        },
        int);
}
} // namespace

} // namespace AcadCommandLineTests
