#include "host/DwgFiler.h"
#include "host/DbDatabase.h"
#include "host/DbDictionary.h"
#include "host/DxfFiler.h"
#include "os/CodePage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

namespace DrawingFilerTests
{
namespace
{
TEST(DwgFiler, ValuesReadBackInOrderAndShortDataFails)
{
    AcDbDwgFiler out;
    out.writeUInt16(1);
    out.writeInt32(-7);
    out.writeDouble(2.5);
    out.writeString(L"\u0160ipka \U0001F600");
    EXPECT_EQ(out.bytes().size(), 2u + 4u + 8u + 4u + 2u * 8u);

    AcDbDwgFiler in(out.bytes());
    Adesk::UInt16 v;
    Adesk::Int32 n;
    double d;
    wchar_t* s;
    EXPECT_EQ(in.readUInt16(&v), Acad::eOk);
    EXPECT_EQ(in.readInt32(&n), Acad::eOk);
    EXPECT_EQ(in.readDouble(&d), Acad::eOk);
    ASSERT_EQ(in.readString(&s), Acad::eOk);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(n, -7);
    EXPECT_EQ(d, 2.5);
    EXPECT_STREQ(s, L"\u0160ipka \U0001F600");
    acutDelBuffer(s);
    EXPECT_EQ(s, nullptr);
    EXPECT_EQ(in.readInt32(&n), Acad::eEndOfFile);
    EXPECT_EQ(in.filerStatus(), Acad::eEndOfFile);

    // A string count beyond the data is refused, not allocated.
    AcDbDwgFiler bad;
    bad.writeInt32(1 << 30);
    AcDbDwgFiler badIn(bad.bytes());
    EXPECT_EQ(badIn.readString(&s), Acad::eEndOfFile);
    EXPECT_EQ(s, nullptr);
}

TEST(DxfFiler, GroupsRoundTripThroughTheTextForm)
{
    AcDbDxfFiler out;
    out.writeString(100, L"CFilerWithAcadPersistence");
    out.writeInt16(70, 1);
    out.writeInt32(90, 130);
    out.writeDouble(40, 0.1);
    out.writeInt8(280, -3);
    const double p[3] = {1, 2.5, -3};
    out.writePoint3d(10, p);
    out.writeString(1, L"line\nwith ^caret");
    char bytes[] = {0, 1, (char)0xfe};
    out.writeBinaryChunk(310, ads_binary{3, bytes});
    EXPECT_EQ(out.writeDouble(70, 1.0), Acad::eInvalidDxfCode);

    std::string text = out.toText();
    EXPECT_EQ(text.substr(0, 34), "100\nCFilerWithAcadPersistence\n 70\n");
    std::vector<AcDbDxfFiler::SGroup> groups;
    std::string why;
    ASSERT_TRUE(AcDbDxfFiler::fromText(text, groups, why)) << why;
    AcDbDxfFiler in(groups);
    EXPECT_TRUE(in.atSubclassData(L"CFilerWithAcadPersistence"));
    resbuf rb;
    ASSERT_EQ(in.readResBuf(&rb), Acad::eOk);
    EXPECT_EQ(rb.restype, 70);
    EXPECT_EQ(rb.resval.rint, 1);
    in.readResBuf(&rb);
    EXPECT_EQ(rb.resval.rlong, 130);
    in.readResBuf(&rb);
    EXPECT_EQ(rb.resval.rreal, 0.1);
    in.readResBuf(&rb);
    EXPECT_EQ(rb.resval.rint, -3);
    in.readResBuf(&rb);
    EXPECT_EQ(rb.resval.rpoint[1], 2.5);
    in.readResBuf(&rb);
    EXPECT_STREQ(rb.resval.rstring, L"line\nwith ^caret");
    in.readResBuf(&rb);
    EXPECT_EQ(rb.restype, 310);
    ASSERT_EQ(rb.resval.rbinary.clen, 3);
    EXPECT_EQ((unsigned char)rb.resval.rbinary.buf[2], 0xfe);
    EXPECT_EQ(in.readResBuf(&rb), Acad::eEndOfFile);
}

// Every finite number the writer gives reads back exactly, the smallest ones too.
TEST(DxfFiler, FiniteRealsRoundTripThroughTheTextForm)
{
    const double kValues[] = {4.9406564584124654e-324, 2.2250738585072014e-308, -1e-310,
                              1.7976931348623157e308};
    AcDbDxfFiler out;
    for (double v : kValues)
        out.writeDouble(40, v);
    std::vector<AcDbDxfFiler::SGroup> groups;
    std::string why;
    ASSERT_TRUE(AcDbDxfFiler::fromText(out.toText(), groups, why)) << why;
    ASSERT_EQ(std::size(kValues), groups.size());
    for (size_t k = 0; k < groups.size(); ++k)
        EXPECT_EQ(kValues[k], groups[k].real[0]) << k;
}

// Numbers read in the forms other programs write them, each range to its ends; reals are written
// in the shortest form that reads back the same.
TEST(DxfFiler, NumbersReadInEveryFormToTheEndsOfTheirRange)
{
    struct SCase
    {
        const char* text;
        bool read;
        double value;
    } cases[] = {
        {" 40\n+1.5\n", true, 1.5},
        {" 40\n  2 \r\n", true, 2},
        {" 40\n.5\n", true, 0.5},
        {" 40\n5.\n", true, 5},
        {" 40\n0x10\n", true, 16},
        {" 40\n1e-400\n", true, 0},
        {" 40\n-1.5e3\n", true, -1500},
        {" 40\n1e309\n", false, 0},
        {" 40\n1.5x\n", false, 0},
        {" 40\n\n", false, 0},
        {" 70\n-32768\n", true, -32768},
        {" 70\n32767\n", true, 32767},
        {" 70\n-32769\n", false, 0},
        {" 70\n32768\n", false, 0},
        {" 70\n+7\n", true, 7},
        {" 70\n  -12 \r\n", true, -12},
        {" 70\n\t3\n", true, 3},
        {" 70\n\t3 \r\n", true, 3},
        {" 70\n+7 \n", true, 7},
        {" 90\n0000000000000000042 \n", true, 42},
        {" 70\n-0\n", true, 0},
        {" 70\n-\n", false, 0},
        {" 70\n5-\n", false, 0},
        {" 70\n- 3\n", false, 0},
        {" 70\n3 4\n", false, 0},
        {" 90\n000000000000000042\n", true, 42},
        {" 90\n0000000000000000042\n", true, 42},
        {" 90\n-000000000000000042\n", true, -42},
        {"\t70\n1\n", true, 1},
        {" 90\n-2147483648\n", true, INT32_MIN},
        {" 90\n2147483647\n", true, INT32_MAX},
        {" 90\n-2147483649\n", false, 0},
        {" 90\n2147483648\n", false, 0},
        {" 40\n999999999999999\n", true, 999999999999999.0},
        {" 40\n-999999999999999\n", true, -999999999999999.0},
        {" 40\n9007199254740993\n", true, 9007199254740992.0},
        {" 40\n007\n", true, 7},
        {" 40\n   12\n", true, 12},
        {" 40\n12 \n", true, 12},
        {" 70\n 5 \n", true, 5},
        {" 90\n  -42  \n", true, -42},
        {" 90\n 0000000000000000042 \n", true, 42},
        {" 40\n1-2\n", false, 0},
        {"062\n1\n", true, 1},
        {" -1\nx\n", true, 0},
        {"1 2\nx\n", false, 0},
        {" 7 \nx\n", true, 0},
        {"  0000000000000000001\nx\n", true, 0},
        {" 0000000000000000070 \n 0000000000000000042 \n", true, 42},
        {"  \nx\n", false, 0},
        {"-32768\nx\n", true, 0},
        {"32767\nx\n", true, 0},
        {"-32769\nx\n", false, 0},
        {"32768\nx\n", false, 0},
    };
    for (const SCase& c : cases)
    {
        std::vector<AcDbDxfFiler::SGroup> groups;
        std::string why;
        ASSERT_EQ(c.read, AcDbDxfFiler::fromText(c.text, groups, why)) << c.text << why;
        if (!c.read) continue;
        ASSERT_EQ(1u, groups.size()) << c.text;
        const int kind = AcDbDxfFiler::valueKind(groups[0].code);
        const double read = kind == RTREAL  ? groups[0].real[0]
                            : kind == RTSTR ? 0
                                            : (double)groups[0].integer;
        EXPECT_EQ(c.value, read) << c.text;
    }
    // The negative zero keeps its sign, short or long.
    for (const char* text : {" 40\n-0\n", " 40\n-0.0\n"})
    {
        std::vector<AcDbDxfFiler::SGroup> groups;
        std::string why;
        ASSERT_TRUE(AcDbDxfFiler::fromText(text, groups, why)) << why;
        EXPECT_TRUE(std::signbit(groups[0].real[0])) << text;
    }
    AcDbDxfFiler out;
    for (double v : {0.1, 1e20, -2.5, 100.0, 1.0 / 3})
        out.writeDouble(40, v);
    EXPECT_EQ(" 40\n0.1\n 40\n1e+20\n 40\n-2.5\n 40\n100\n 40\n0.3333333333333333\n", out.text());
}

// Lines of every length around the sixteen bytes looked at first, in the middle of a text and
// at its end, with and without a last line end or a '\r' before it (an empty last value needs
// its line end).
TEST(DxfFiler, LinesOfEveryLengthEndWhereTheirLineEnds)
{
    for (size_t length = 0; length <= 40; ++length)
        for (const char* end : {"\n", "\r\n", ""})
        {
            const std::string value(length, 'a');
            for (const std::string& text :
                 {"  1\n" + value + "\n 70\n5" + end, " 70\n5\n  1\n" + value + end})
            {
                std::vector<AcDbDxfFiler::SGroup> groups;
                std::string why;
                if (text.ends_with("  1\n")) continue;
                ASSERT_TRUE(AcDbDxfFiler::fromText(text, groups, why)) << length << why;
                ASSERT_EQ(2u, groups.size()) << length;
                const bool first = groups[0].code == 1;
                EXPECT_EQ(std::wstring(length, L'a'), groups[first ? 0 : 1].text) << length;
                EXPECT_EQ(5, groups[first ? 1 : 0].integer) << length;
            }
        }
}

// The groups of a filer, each once: those written so far, again after more are written, and
// those a reader holds, a point as one group.
TEST(DxfFiler, TheGroupsAreEachGroupOnce)
{
    AcDbDxfFiler out;
    EXPECT_TRUE(out.groups().empty());
    out.writeInt16(70, 1);
    EXPECT_EQ(1u, out.groups().size());
    const double p[3] = {1, 2, 3};
    out.writePoint3d(10, p);
    out.writeString(1, L"x");
    const std::vector<AcDbDxfFiler::SGroup> written = out.groups();
    ASSERT_EQ(3u, written.size());
    EXPECT_EQ(70, written[0].code);
    EXPECT_EQ(10, written[1].code);
    EXPECT_EQ(3, written[1].real[2]);
    EXPECT_EQ(L"x", written[2].text);
    AcDbDxfFiler in(written);
    const std::vector<AcDbDxfFiler::SGroup>& read = in.groups();
    ASSERT_EQ(3u, read.size());
    EXPECT_EQ(1, read[0].integer);
    EXPECT_EQ(2, read[1].real[1]);
    EXPECT_EQ(L"x", read[2].text);
}

// Binary groups read their hex digits in both cases, at the ends of each range; a character just
// outside a range is refused.
TEST(DxfFiler, BinaryGroupsReadEveryHexDigit)
{
    std::vector<AcDbDxfFiler::SGroup> groups;
    std::string why;
    ASSERT_TRUE(AcDbDxfFiler::fromText("310\n0009afAF90FAfa\n", groups, why)) << why;
    ASSERT_EQ(1u, groups.size());
    EXPECT_EQ((std::vector<BYTE>{0x00, 0x09, 0xaf, 0xaf, 0x90, 0xfa, 0xfa}), groups[0].binary);
    for (const char* text : {"310\n0/\n", "310\n0:\n", "310\n0`\n", "310\n0g\n", "310\n0@\n", "310\n0G\n"})
        EXPECT_FALSE(AcDbDxfFiler::fromText(text, groups, why)) << text;
}

// Every byte value is written as its two upper-case digits, in chunks of no bytes, one byte, the
// format's 127 and far longer ones; each chunk the format allows reads back.
TEST(DxfFiler, BinaryGroupsWriteEveryByteAsTwoUpperCaseDigits)
{
    std::vector<char> bytes(256);
    for (int b = 0; b < 256; ++b)
        bytes[b] = (char)b;
    std::vector<char> dlugi(32767);
    for (size_t i = 0; i < dlugi.size(); ++i)
        dlugi[i] = (char)(i * 7 + 3);
    const struct
    {
        const char* ime;
        const char* od;
        size_t broj;
    } slucajevi[] = {
        {"no bytes", bytes.data(), 0},
        {"one byte", bytes.data() + 0xA5, 1},
        {"every byte", bytes.data(), 256},
        {"127 bytes from the top", bytes.data() + 129, 127},
        {"the largest chunk", dlugi.data(), dlugi.size()},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        AcDbDxfFiler out;
        out.writeInt16(70, 1);
        ASSERT_EQ(Acad::eOk, out.writeBinaryChunk(310, ads_binary{(short)c.broj, (char*)c.od}));
        out.writeInt16(70, 2);
        std::string ocekivano = " 70\n1\n310\n";
        char cifre[3];
        for (size_t i = 0; i < c.broj; ++i)
        {
            snprintf(cifre, sizeof cifre, "%02X", (unsigned char)c.od[i]);
            ocekivano += cifre;
        }
        ocekivano += "\n 70\n2\n";
        EXPECT_EQ(ocekivano, out.toText());
        // A reader takes chunks of at most 127 bytes, as the format writes them.
        if (c.broj > 127) continue;
        std::vector<AcDbDxfFiler::SGroup> groups;
        std::string why;
        ASSERT_TRUE(AcDbDxfFiler::fromText(out.toText(), groups, why)) << why;
        ASSERT_EQ(3u, groups.size());
        EXPECT_EQ(std::vector<BYTE>(c.od, c.od + c.broj), groups[1].binary);
    }
}

// Bytes split into chunks write what a chunk at a time writes: the last chunk full, short by one
// or holding one byte, chunks of one byte; a chunk size the format does not allow or a code that
// holds no bytes fails the filer.
TEST(DxfFiler, BinaryChunksWriteWhatEachChunkWrites)
{
    std::vector<BYTE> bytes(400);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = (BYTE)(i * 13 + 5);
    for (size_t chunk : {1, 2, 127})
        for (size_t size : {0, 1, 126, 127, 128, 254, 255, 400})
        {
            SCOPED_TRACE(std::to_string(size) + " bytes by " + std::to_string(chunk));
            AcDbDxfFiler all, each;
            ASSERT_EQ(Acad::eOk, all.writeBinaryChunks(310, bytes.data(), size, chunk));
            all.writeInt16(70, 2);
            for (size_t at = 0; at < size; at += chunk)
                each.writeBinaryChunk(
                    310, ads_binary{(short)std::min(chunk, size - at), (char*)bytes.data() + at});
            each.writeInt16(70, 2);
            EXPECT_EQ(each.toText(), all.toText());
        }
    for (size_t chunk : {0, 128})
    {
        AcDbDxfFiler out;
        EXPECT_EQ(Acad::eInvalidDxfCode, out.writeBinaryChunks(310, bytes.data(), 10, chunk));
        EXPECT_EQ("", out.toText());
    }
    AcDbDxfFiler out;
    EXPECT_EQ(Acad::eInvalidDxfCode, out.writeBinaryChunks(1, bytes.data(), 10, 127));
    EXPECT_EQ(Acad::eInvalidDxfCode, out.writeInt16(70, 1));
}

TEST(DxfFiler, MalformedTextIsRefusedAndLeavesTheGroups)
{
    const char* bad[] = {"70\n", "x\n1\n", "70\n1.5\n", "70\n40000\n", "310\nABC\n", "310\nZZ\n",
                         "10\n1\n30\n2\n", "40\nnan?\n", "1\nbad^\n",
                         // Real numbers are finite.
                         "40\nnan\n", "40\n-inf\n", "40\nInfinity\n", "40\n1e999\n",
                         "10\n1\n20\nnan\n30\n0\n"};
    for (const char* text : bad)
    {
        std::vector<AcDbDxfFiler::SGroup> groups(1);
        std::string why;
        EXPECT_FALSE(AcDbDxfFiler::fromText(text, groups, why)) << text;
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(groups.size(), 1u);
    }
}
// Each code at the ends of the ranges of its kind and just outside them: the kind, the code line
// right-aligned in three places, and the group read back from the text under its code.
TEST(DxfFiler, EachCodeHasTheKindOfItsRangeAndWritesItsCodeLine)
{
    const int kBinary = -1;
    const struct
    {
        short code;
        int kind;
    } cases[] = {
        {-32768, RTSTR}, {-1, RTSTR},    {0, RTSTR},      {9, RTSTR},        {10, RT3DPOINT},
        {18, RT3DPOINT}, {19, RTREAL},   {59, RTREAL},    {60, RTSHORT},     {79, RTSHORT},
        {80, RTSTR},     {89, RTSTR},    {90, RTLONG},    {99, RTLONG},      {100, RTSTR},
        {109, RTSTR},    {110, RTREAL},  {149, RTREAL},   {150, RTSTR},      {169, RTSTR},
        {170, RTSHORT},  {179, RTSHORT}, {180, RTSTR},    {209, RTSTR},      {210, RT3DPOINT},
        {211, RTREAL},   {239, RTREAL},  {240, RTSTR},    {269, RTSTR},      {270, RTSHORT},
        {299, RTSHORT},  {300, RTSTR},   {309, RTSTR},    {310, kBinary},    {319, kBinary},
        {320, RTSTR},    {369, RTSTR},   {370, RTSHORT},  {389, RTSHORT},    {390, RTSTR},
        {399, RTSTR},    {400, RTSHORT}, {409, RTSHORT},  {410, RTSTR},      {419, RTSTR},
        {420, RTLONG},   {429, RTLONG},  {430, RTSTR},    {439, RTSTR},      {440, RTLONG},
        {459, RTLONG},   {460, RTREAL},  {469, RTREAL},   {470, RTSTR},      {1003, RTSTR},
        {1004, kBinary}, {1005, RTSTR},  {1009, RTSTR},   {1010, RT3DPOINT}, {1013, RT3DPOINT},
        {1014, RTREAL},  {1059, RTREAL}, {1060, RTSHORT}, {1070, RTSHORT},   {1071, RTLONG},
        {1072, RTSTR},   {9999, RTSTR},  {32767, RTSTR},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.kind, AcDbDxfFiler::valueKind(c.code));
        AcDbDxfFiler::SGroup group;
        group.code = c.code;
        group.real[0] = group.real[1] = group.real[2] = 1.5;
        group.integer = 7;
        group.text = L"x";
        group.binary = {0xAB};
        AcDbDxfFiler out;
        ASSERT_EQ(Acad::eOk, out.writeGroup(group));
        std::string code = std::to_string(c.code);
        code.insert(0, code.size() < 3 ? 3 - code.size() : 0, ' ');
        const std::string value = c.kind == RTSTR                           ? "x"
                                  : c.kind == kBinary                       ? "AB"
                                  : c.kind == RTREAL || c.kind == RT3DPOINT ? "1.5"
                                                                            : "7";
        EXPECT_EQ(0u, out.text().find(code + "\n" + value + "\n")) << out.text();
        std::vector<AcDbDxfFiler::SGroup> groups;
        std::string why;
        ASSERT_TRUE(AcDbDxfFiler::fromText(out.text(), groups, why)) << why;
        ASSERT_EQ(1u, groups.size());
        EXPECT_EQ(c.code, groups[0].code);
    }
}

// Texts around the lengths at which plain text is copied in pieces, plain and with a character
// that needs escaping or decoding there, read back in turn through one filer (a short text after
// a long one keeps nothing of it).
TEST(DxfFiler, TextsOfEveryLengthReadBackInTurn)
{
    std::vector<std::wstring> texts;
    for (size_t size : {513, 0, 1, 251, 252, 253, 255, 256, 257, 507, 508, 509, 511, 512})
        texts.emplace_back(size, L'a');
    for (const wchar_t* odd : {L"^", L"\t", L"\u0161", L"\U0001F600"})
        for (size_t at : {251, 252, 255, 256})
        {
            std::wstring text(300, L'b');
            text.replace(at, 1, odd);
            texts.push_back(text);
            texts.emplace_back(3, L'c');
        }
    AcDbDxfFiler out;
    for (const std::wstring& text : texts)
        out.writeString(1, text.c_str());
    // Plain text stands as it is.
    EXPECT_EQ("  1\n" + std::string(513, 'a') + "\n  1\n\n  1\na\n", out.text().substr(0, 529));
    std::vector<AcDbDxfFiler::SItem> items;
    std::string why;
    ASSERT_TRUE(AcDbDxfFiler::scan(out.text(), items, why)) << why;
    AcDbDxfFiler in(out.text(), items.data(), items.data() + items.size());
    for (const std::wstring& text : texts)
    {
        resbuf rb;
        ASSERT_EQ(Acad::eOk, in.readResBuf(&rb));
        EXPECT_EQ(text, rb.resval.rstring);
    }
    EXPECT_TRUE(in.atEOF());
}

// Handles as upper-case hex digits to the ends of their range; ids written as their handles only
// in the pointer groups.
TEST(DxfFiler, HandlesAreWrittenAsUpperCaseHexDigits)
{
    const struct
    {
        uint64_t value;
        const wchar_t* text;
    } cases[] = {{0, L"0"},
                 {0xA, L"A"},
                 {0x2F, L"2F"},
                 {0xABCDEF, L"ABCDEF"},
                 {0x123456789ABCDEF0, L"123456789ABCDEF0"},
                 {UINT64_MAX, L"FFFFFFFFFFFFFFFF"}};
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.text, AcDbHandle(c.value).text());
        AcDbHandle back;
        ASSERT_TRUE(AcDbHandle::fromText(c.text, back)) << c.value;
        EXPECT_EQ(c.value, back.value());
    }
    AcDbDxfFiler out;
    EXPECT_EQ(Acad::eOk, out.writeObjectId(330, AcDbObjectId()));
    EXPECT_EQ(Acad::eOk, out.writeObjectId(369, AcDbObjectId()));
    EXPECT_EQ("330\n0\n369\n0\n", out.text());
    for (short code : {329, 370})
    {
        AcDbDxfFiler refused;
        EXPECT_EQ(Acad::eInvalidDxfCode, refused.writeObjectId(code, AcDbObjectId())) << code;
        EXPECT_EQ("", refused.text());
    }
}
} // namespace

} // namespace DrawingFilerTests

// An id is read from the hex digits of its handle, in either case, through the map a reader
// gives or the database: the null handle is the null id, a handle no object has is noted, and a
// value that is no handle or a group outside 330-369 fails the filer.
TEST(DxfFiler, IdsAreReadFromTheirHandles)
{
    AcDbDatabase db(false);
    AcDbObjectId kept, mapped;
    auto* object = new AcDbDictionary;
    ASSERT_EQ(Acad::eOk, db.addAcDbObject(kept, object));
    object->close();
    auto* other = new AcDbDictionary;
    ASSERT_EQ(Acad::eOk, db.addAcDbObject(mapped, other));
    other->close();
    std::wstring lower = kept.handle().text();
    std::transform(lower.begin(), lower.end(), lower.begin(), ::towlower);
    const std::unordered_map<uint64_t, AcDbObjectId> ids{{mapped.handle().value(), mapped}};
    struct SCase
    {
        std::string value;
        Acad::ErrorStatus status;
        AcDbObjectId id;
        bool missing;
    };
    const SCase cases[] = {
        {os::WideToUtf8(kept.handle().text()), Acad::eOk, kept, false},
        {os::WideToUtf8(lower), Acad::eOk, kept, false},
        {os::WideToUtf8(mapped.handle().text()), Acad::eOk, mapped, false},
        {"0", Acad::eOk, AcDbObjectId(), false},
        {"ABCDEF", Acad::eOk, AcDbObjectId(), true},
        {"FFFFFFFFFFFFFFFF", Acad::eOk, AcDbObjectId(), true},
        {"10000000000000000", Acad::eInvalidDxfCode, AcDbObjectId(), false},
        {"", Acad::eInvalidDxfCode, AcDbObjectId(), false},
        {"1G", Acad::eInvalidDxfCode, AcDbObjectId(), false},
        {"^A", Acad::eInvalidDxfCode, AcDbObjectId(), false},
        {" 1", Acad::eInvalidDxfCode, AcDbObjectId(), false},
    };
    for (const SCase& c : cases)
    {
        const std::string text = "330\n" + c.value + "\n 70\n1\n";
        std::vector<AcDbDxfFiler::SItem> items;
        std::string why;
        ASSERT_TRUE(AcDbDxfFiler::scan(text, items, why)) << c.value << why;
        AcDbDxfFiler in(text, items.data(), items.data() + items.size());
        in.setDatabase(&db);
        in.setObjectIds(&ids);
        AcDbObjectId id = kept;
        EXPECT_EQ(c.status, in.readObjectId(id)) << c.value;
        EXPECT_EQ(c.missing, !in.missingHandles().empty()) << c.value;
        if (c.status != Acad::eOk) continue;
        EXPECT_EQ(c.id, id) << c.value;
        // The group after it is no handle; it is passed over as any read does.
        EXPECT_EQ(Acad::eInvalidDxfCode, in.readObjectId(id));
        EXPECT_TRUE(in.atEOF()) << c.value;
    }
}
