// The fixed text fields of the legacy records: cut, ended and filled with zeros, read back
// within their buffer, in the code page of the user-interface language.
#include "s3convert/DbSys/AnsiString.h"
#include "testkit/LegacyZapis.h"
#include "testkit/MaliRecnik.h"
#include "testkit/TempFolderTest.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "os/CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace AnsiStringTests
{
namespace
{
std::string Pisi(const wchar_t* tekst, int n)
{
    AcDbDwgFiler filer;
    EXPECT_EQ(Acad::eOk, WriteAnsiString(&filer, tekst, n));
    return std::string(filer.bytes().begin(), filer.bytes().end());
}

// Read into a buffer of exactly n characters (a read past it is caught by the sanitizers).
std::wstring Citaj(const std::string& bajtovi, int n, Acad::ErrorStatus ocekivano = Acad::eOk)
{
    AcDbDwgFiler filer = CLegacyZapis().R(bajtovi).Filer();
    std::vector<wchar_t> tekst((size_t)n, L'#');
    EXPECT_EQ(ocekivano, ReadAnsiString(&filer, tekst.data(), n));
    return tekst.data();
}

TEST(AnsiStringTest, FieldsAreCutEndedAndFilledWithZeros)
{
    // A language of code page 1250, which has no Cyrillic letters.
    CMaliRecnik srpski({{L"Ploca", L"Slab"}}, gPySubLang, 0);
    ASSERT_TRUE(srpski.Spreman());
    ASSERT_EQ(1250, gPySubLang.GetCurrentCodePage());
    struct SSlucaj
    {
        const wchar_t* tekst;
        int n;
        std::string bajtovi;
        const wchar_t* procitan;
    };
    const SSlucaj slucajevi[] = {
        {L"abc", 1, std::string(1, '\0'), L""},
        {L"", 4, std::string(4, '\0'), L""},
        {nullptr, 2, std::string(2, '\0'), L""},
        {L"ab", 6, std::string("ab\0\0\0\0", 6), L"ab"},
        {L"Ploca", 6, std::string("Ploca\0", 6), L"Ploca"},
        {L"Ploca", 5,
         std::string("Plo"
                     "c\0",
                     5),
         L"Ploc"},
        {L"Ploca", 4, std::string("Plo\0", 4), L"Plo"},
        {L"a\u00e9\u0416\u010d", 5, std::string("a\xE9?\xE8\0", 5), L"a\u00e9?\u010d"},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << (s.tekst ? os::WideToUtf8(s.tekst) : "null") << " in " << s.n);
        const std::string bajtovi = Pisi(s.tekst, s.n);
        EXPECT_EQ(s.bajtovi, bajtovi);
        EXPECT_EQ(s.procitan, Citaj(bajtovi, s.n));
    }
}

TEST(AnsiStringTest, AFieldWithoutItsZeroReadsNoMoreThanTheBufferHolds)
{
    EXPECT_EQ(L"abcde", Citaj("abcdef", 6));
    EXPECT_EQ(L"", Citaj("x", 1));
    // What follows the zero byte is not read into the text.
    EXPECT_EQ(L"ab", Citaj(std::string("ab\0cd", 5), 5));
    // A field cut short: the filer's status, an empty text.
    EXPECT_EQ(L"", Citaj("abc", 8, Acad::eEndOfFile));
    wchar_t tekst[4] = L"xyz";
    AcDbDwgFiler filer;
    EXPECT_EQ(Acad::eInvalidInput, ReadAnsiString(&filer, tekst, 0));
    EXPECT_EQ(Acad::eInvalidInput, ReadAnsiString(nullptr, tekst, 4));
    EXPECT_EQ(Acad::eInvalidInput, WriteAnsiString(&filer, L"a", 0));
    EXPECT_STREQ(L"xyz", tekst);
    EXPECT_TRUE(filer.bytes().empty());
}

// An object keeping a text field in its binary record.
class CTekstObjekat : public AcDbObject
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CTekstObjekat)
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override
    {
        AcDbObject::dwgOutFields(filer);
        return WriteAnsiString(filer, m_tekst.c_str(), 16);
    }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override
    {
        if (Acad::ErrorStatus es = AcDbObject::dwgInFields(filer)) return es;
        wchar_t tekst[16];
        const Acad::ErrorStatus es = ReadAnsiString(filer, tekst, 16);
        if (es == Acad::eOk) m_tekst = tekst;
        return es;
    }
    std::wstring m_tekst;
};
ACRX_DXF_DEFINE_MEMBERS(CTekstObjekat, AcDbObject, 0, L"STVANSITEST", L"StavrixTest")

class AnsiStringCrtezTest : public CTempFolderTest
{
};

// In the code page of a language that writes Latin with carons, č, ć and š go through a saved
// drawing and come back.
TEST_F(AnsiStringCrtezTest, TextsOfTheLanguagesCodePageRoundTripThroughASavedDrawing)
{
    CMaliRecnik srpski({{L"Ploca", L"Slab"}}, gPySubLang, 0);
    ASSERT_TRUE(srpski.Spreman());
    ASSERT_EQ(1250, gPySubLang.GetCurrentCodePage());
    ASSERT_TRUE(CTekstObjekat::rxInit());
    host::FileDwgRecordInDxf(CTekstObjekat::desc());
    const std::wstring tekst = L"Plo\u010da \u0107o\u0161ak";
    const std::wstring put = os::Utf8ToWide(Path("a.dxf"));
    AcDbHandle handle;
    {
        AcDbDatabase db;
        AcDbDictionary* named = nullptr;
        db.getNamedObjectsDictionary(named, AcDb::kForWrite);
        auto* o = new CTekstObjekat;
        o->m_tekst = tekst;
        AcDbObjectId id;
        named->setAt(L"T", o, id);
        o->close();
        named->close();
        handle = id.handle();
        std::wstring why;
        ASSERT_EQ(Acad::eOk, db.dxfOut(put.c_str(), &why)) << os::WideToUtf8(why);
    }
    AcDbDatabase read;
    std::wstring why;
    ASSERT_EQ(Acad::eOk, read.dxfIn(put.c_str(), &why)) << os::WideToUtf8(why);
    AcDbObjectId id;
    ASSERT_EQ(Acad::eOk, read.getAcDbObjectId(id, false, handle));
    CTekstObjekat* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, id, AcDb::kForRead));
    EXPECT_EQ(tekst, o->m_tekst);
    o->close();
    deleteAcRxClass(CTekstObjekat::desc());
}
} // namespace
} // namespace AnsiStringTests
