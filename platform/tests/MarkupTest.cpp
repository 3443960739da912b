#include "xml/Markup.h"
#include "os/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace MarkupTests
{
namespace
{
std::wstring Doc(const CMarkup& xml)
{
    return xml.GetDoc().Str();
}

TEST(MarkupTest, AddsElementsOnTheirOwnLinesAndKeepsTheRestOfTheText)
{
    CMarkup xml;
    ASSERT_TRUE(
        xml.SetDoc(L"<?xml version=\"1.0\"?>\r\n<Root a='1' >\r\n  <Empty />\r\n  <Box>\r\n  </Box>\r\n"
                   L"  <!-- <Box/> -->\r\n</Root>\r\n"));
    ASSERT_TRUE(xml.FindElem(L"Root"));
    EXPECT_EQ(xml.GetAttrib(L"a"), L"1");
    xml.IntoElem();
    ASSERT_TRUE(xml.FindElem(L"Empty"));
    xml.IntoElem();
    ASSERT_TRUE(xml.AddElem(L"A", L"x<&>'\""));
    ASSERT_TRUE(xml.SetAttrib(L"v", L"&lt;'\""));
    ASSERT_TRUE(xml.SetAttrib(L"n", 7));
    ASSERT_TRUE(xml.AddElem(L"B"));
    xml.OutOfElem();
    ASSERT_TRUE(xml.FindElem(L"Box"));
    xml.IntoElem();
    ASSERT_TRUE(xml.AddElem(L"C"));
    xml.IntoElem();
    ASSERT_TRUE(xml.AddElem(L"D"));
    xml.OutOfElem();
    ASSERT_TRUE(xml.AddElem(L"E"));
    xml.OutOfElem();
    EXPECT_FALSE(xml.FindElem(L"Box")); // the one in the comment is no element
    EXPECT_EQ(Doc(xml), L"<?xml version=\"1.0\"?>\r\n<Root a='1' >\r\n  <Empty>\n"
                        L"<A v=\"&amp;lt;&apos;&quot;\" n=\"7\">x&lt;&amp;&gt;'\"</A>\n<B/>\n</Empty>\r\n"
                        L"  <Box>\r\n<C>\n<D/>\n</C>\n<E/>\n  </Box>\r\n  <!-- <Box/> -->\r\n</Root>\r\n");
    CMarkup again;
    EXPECT_TRUE(again.SetDoc(xml.GetDoc()));
}

TEST(MarkupTest, FindsForwardAmongSiblingsAndChildren)
{
    CMarkup xml;
    ASSERT_TRUE(xml.SetDoc(L"<R><A n=\"1\"><X/></A><B/><A n=\"2\"/></R>"));
    ASSERT_TRUE(xml.FindElem());
    ASSERT_TRUE(xml.FindChildElem(L"A"));
    ASSERT_TRUE(xml.FindChildElem(L"A"));
    xml.IntoElem();
    EXPECT_EQ(xml.GetAttrib(L"n"), L"2");
    EXPECT_FALSE(xml.FindElem(L"B")); // only forward
    xml.OutOfElem();
    xml.ResetPos();
    ASSERT_TRUE(xml.FindChildElem(L"B"));
    xml.IntoElem();
    ASSERT_TRUE(xml.AddElem(L"N"));
    xml.OutOfElem();
    EXPECT_EQ(Doc(xml), L"<R><A n=\"1\"><X/></A><B/>\n<N/>\n<A n=\"2\"/></R>");
}

TEST(MarkupTest, RejectsTextThatIsNotXml)
{
    for (const wchar_t* text : {L"", L"plain text", L"<a><b></a>", L"<a x=\"1></a>"})
    {
        CMarkup xml;
        EXPECT_FALSE(xml.SetDoc(text)) << text;
        EXPECT_FALSE(xml.GetError().IsEmpty());
        EXPECT_FALSE(xml.FindElem());
    }
}

TEST(MarkupTest, BuildsADocumentByAppendingLinesEndingInCrLf)
{
    CMarkup xml(CMarkup::Build);
    ASSERT_TRUE(xml.AddElem(L"Orders"));
    ASSERT_TRUE(xml.IntoElem());
    ASSERT_TRUE(xml.AddElem(L"a", L"x&<>'\"%"));
    ASSERT_TRUE(xml.AddElem(L"Box"));
    ASSERT_TRUE(xml.IntoElem());
    ASSERT_TRUE(xml.AddElem(L"e"));
    ASSERT_TRUE(xml.AddElem(L"v", L"1"));
    ASSERT_TRUE(xml.SetAttrib(L"fmt", L"a'\"<&"));
    ASSERT_TRUE(xml.OutOfElem());
    EXPECT_FALSE(xml.SetAttrib(L"late", L"1")); // the closed element's tag is written
    ASSERT_TRUE(xml.AddElem(L"Entered"));
    ASSERT_TRUE(xml.IntoElem());
    ASSERT_TRUE(xml.OutOfElem()); // no children: an empty-element tag
    EXPECT_EQ(xml.GetDocUtf8(),
              "<Orders>\r\n<a>x&amp;&lt;&gt;'\"%</a>\r\n<Box>\r\n<e/>\r\n"
              "<v fmt=\"a&apos;&quot;&lt;&amp;\">1</v>\r\n</Box>\r\n<Entered/>\r\n</Orders>\r\n");
    ASSERT_TRUE(xml.OutOfElem());
    EXPECT_FALSE(xml.OutOfElem());
    EXPECT_FALSE(xml.AddElem(L"Second")); // one root
    EXPECT_FALSE(xml.SetDoc(L"<a/>"));
    EXPECT_EQ(Doc(xml), os::Utf8ToWide(xml.GetDocUtf8()));
}

// Open elements are closed in the text asked for before the end; texts are UTF-8 without the
// characters XML does not allow.
TEST(MarkupTest, BuiltTextIsUtf8AndClosesWhatIsOpen)
{
    CMarkup xml(CMarkup::Build);
    EXPECT_FALSE(xml.IntoElem());
    EXPECT_FALSE(xml.SetAttrib(L"a", L"1"));
    ASSERT_TRUE(xml.AddElem(L"R"));
    xml.IntoElem();
    ASSERT_TRUE(xml.AddElem(L"n", L"\u010Celik \u00D8\x01\x1F\t\uFFFE\U0001F600"));
    EXPECT_EQ(xml.GetDocUtf8(), "<R>\r\n<n>\xC4\x8C"
                                "elik \xC3\x98\t\xF0\x9F\x98\x80</n>\r\n</R>\r\n");
    EXPECT_EQ(CMarkup().GetDocUtf8(), "");

    // Written to a stream, the same text; nothing for a document that was read, or no stream.
    std::FILE* file = std::tmpfile();
    ASSERT_TRUE(file);
    EXPECT_TRUE(xml.WriteDocUtf8(file));
    std::string written(std::ftell(file), '\0');
    std::rewind(file);
    EXPECT_EQ(written.size(), std::fread(written.data(), 1, written.size(), file));
    std::fclose(file);
    EXPECT_EQ(xml.GetDocUtf8(), written);
    EXPECT_FALSE(xml.WriteDocUtf8(nullptr));
    CMarkup read;
    ASSERT_TRUE(read.SetDoc(L"<a/>"));
    std::FILE* other = std::tmpfile();
    EXPECT_FALSE(read.WriteDocUtf8(other));
    std::fclose(other);
}

// A document streamed as it is made writes the text of one built whole, holding little of it at a
// time; a write that fails makes the last write fail.
TEST(MarkupTest, AStreamedDocumentWritesTheSameTextHoldingLittle)
{
    auto build = [](CMarkup& xml, size_t& largest)
    {
        largest = 0;
        xml.AddElem(L"Orders");
        xml.IntoElem();
        const std::wstring picture(20000, L'A');
        for (int i = 0; i < 400; ++i)
        {
            xml.AddElem(L"Item");
            xml.SetAttrib(L"n", i);
            xml.IntoElem();
            xml.AddElem(L"id", std::to_wstring(i).c_str());
            xml.AddElem(L"picture", picture.c_str());
            if (i % 7 == 0)
            {
                xml.AddElem(L"empty");
                xml.IntoElem();
                xml.OutOfElem();
            }
            xml.OutOfElem();
            largest = std::max(largest, xml.GetDocUtf8().size());
        }
    };
    CMarkup whole(CMarkup::Build);
    size_t held = 0;
    build(whole, held);
    const std::string expected = whole.GetDocUtf8();
    ASSERT_GT(expected.size(), 8000000u);

    std::FILE* file = std::tmpfile();
    ASSERT_TRUE(file);
    CMarkup streamed(CMarkup::Build);
    ASSERT_TRUE(streamed.StreamTo(file));
    build(streamed, held);
    EXPECT_LT(held, 1200000u);
    ASSERT_TRUE(streamed.WriteDocUtf8(file));
    std::string written(std::ftell(file), '\0');
    std::rewind(file);
    EXPECT_EQ(written.size(), std::fread(written.data(), 1, written.size(), file));
    std::fclose(file);
    EXPECT_TRUE(written == expected);

    // A stream that takes no bytes.
    const std::string path = testing::TempDir() + "markup-read-only.xml";
    std::fclose(std::fopen(path.c_str(), "w"));
    std::FILE* readOnly = std::fopen(path.c_str(), "r");
    ASSERT_TRUE(readOnly);
    CMarkup failing(CMarkup::Build);
    ASSERT_TRUE(failing.StreamTo(readOnly));
    build(failing, held);
    EXPECT_FALSE(failing.WriteDocUtf8(readOnly));
    std::fclose(readOnly);
    std::remove(path.c_str());
    CMarkup read;
    EXPECT_FALSE(read.StreamTo(stdout));
    EXPECT_FALSE(CMarkup(CMarkup::Build).StreamTo(nullptr));
}
} // namespace

} // namespace MarkupTests
