#include "hostcadsvc/FilerWithAcadPersistence.h"
#include "coresvc/FilerUser.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace FilerWithAcadPersistenceTests
{
namespace
{
std::string Bytes(int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += (char)(i * 7 + 1);
    return s;
}

void Fill(CFilerWithAcadPersistence& filer, const std::string& bytes)
{
    filer.open(AFiler::omWrite);
    filer.write(bytes.data(), 1, (LONG)bytes.size());
    filer.close();
}

std::string Contents(CFilerWithAcadPersistence& filer)
{
    std::string bytes(filer.GetEOF(), '\0');
    filer.open(AFiler::omRead);
    EXPECT_EQ(AFiler::rOk, filer.read(bytes.data(), 1, filer.GetEOF()));
    filer.close();
    return bytes;
}

std::vector<BYTE> Vec(const std::string& s)
{
    return std::vector<BYTE>(s.begin(), s.end());
}

AcDbDxfFiler::SGroup Group(short code, int64_t integer = 0, const std::string& binary = "",
                           const wchar_t* text = L"")
{
    AcDbDxfFiler::SGroup g;
    g.code = code;
    g.integer = integer;
    g.binary = Vec(binary);
    g.text = text;
    return g;
}

TEST(FilerWithAcadPersistenceTest, DwgLayoutAndRoundTrip)
{
    for (int n : {0, 3, 5000})
    {
        CFilerWithAcadPersistence filer;
        Fill(filer, Bytes(n));
        AcDbDwgFiler out;
        ASSERT_EQ(Acad::eOk, filer.WriteToDWG(&out));
        int32_t count = n;
        std::string expected = std::string("\x01\x00", 2) + std::string((const char*)&count, 4) + Bytes(n);
        EXPECT_EQ(Vec(expected), out.bytes()) << n;

        // The 2005 layout of the block is the same.
        AcDbDwgFiler out2005;
        {
            CPrebacivacFileraNaFormat2005 format2005;
            ASSERT_EQ(Acad::eOk, filer.WriteToDWG(&out2005));
        }
        EXPECT_EQ(out.bytes(), out2005.bytes());
        EXPECT_EQ(0, CFilerUser::GetSaveTo2005Format());

        CFilerWithAcadPersistence read;
        Fill(read, "old");
        AcDbDwgFiler in(out.bytes());
        ASSERT_EQ(Acad::eOk, read.ReadFromDWG(&in));
        EXPECT_EQ(Bytes(n), Contents(read));
    }
}

TEST(FilerWithAcadPersistenceTest, DxfLayoutAndRoundTrip)
{
    struct
    {
        int n;
        std::vector<size_t> chunks;
    } const kCases[] = {{0, {}}, {64, {64}}, {130, {64, 64, 2}}};
    for (const auto& c : kCases)
    {
        CFilerWithAcadPersistence filer;
        Fill(filer, Bytes(c.n));
        AcDbDxfFiler out;
        ASSERT_EQ(Acad::eOk, filer.WriteToDXF(&out));
        const auto& g = out.groups();
        ASSERT_EQ(4 + c.chunks.size(), g.size()) << c.n;
        EXPECT_EQ(100, g[0].code);
        EXPECT_EQ(L"CFilerWithAcadPersistence", g[0].text);
        EXPECT_EQ(70, g[1].code);
        EXPECT_EQ(1, g[1].integer);
        EXPECT_EQ(90, g[2].code);
        EXPECT_EQ(c.n, g[2].integer);
        EXPECT_EQ(90, g[3].code);
        EXPECT_EQ(64, g[3].integer);
        for (size_t k = 0; k < c.chunks.size(); ++k)
        {
            EXPECT_EQ(310, g[4 + k].code);
            EXPECT_EQ(c.chunks[k], g[4 + k].binary.size());
        }

        // Through the drawing's text form and back.
        std::vector<AcDbDxfFiler::SGroup> groups;
        std::string why;
        ASSERT_TRUE(AcDbDxfFiler::fromText(out.toText(), groups, why)) << why;
        AcDbDxfFiler in(groups);
        CFilerWithAcadPersistence read;
        Fill(read, "old");
        ASSERT_EQ(Acad::eOk, read.ReadFromDXF(&in));
        EXPECT_EQ(Bytes(c.n), Contents(read));
    }
}

// A drawing record that cannot be read whole leaves the filer as it was.
TEST(FilerWithAcadPersistenceTest, BadRecordsLeaveTheFilerUnchanged)
{
    auto dwg = [](std::initializer_list<int> fields, const std::string& tail)
    {
        AcDbDwgFiler out;
        out.writeUInt16((Adesk::UInt16)*fields.begin());
        for (auto it = fields.begin() + 1; it != fields.end(); ++it)
            out.writeInt32(*it);
        out.writeBytes(tail.data(), tail.size());
        return out.bytes();
    };
    const std::string chunk = Bytes(64);
    const auto header = [](int count)
    {
        return std::vector<AcDbDxfFiler::SGroup>{Group(100, 0, "", L"CFilerWithAcadPersistence"),
                                                 Group(70, 1), Group(90, count), Group(90, 64)};
    };
    auto with = [](std::vector<AcDbDxfFiler::SGroup> groups, std::initializer_list<AcDbDxfFiler::SGroup> more)
    {
        groups.insert(groups.end(), more);
        return groups;
    };
    struct
    {
        const char* what;
        std::function<Acad::ErrorStatus(CFilerWithAcadPersistence&)> read;
        Acad::ErrorStatus status;
    } const kCases[] = {
        {"DWG class version 2",
         [&](auto& f)
         {
             AcDbDwgFiler in(dwg({2, 3}, "abc"));
             return f.ReadFromDWG(&in);
         },
         Acad::eMakeMeProxy},
        {"DWG short data",
         [&](auto& f)
         {
             AcDbDwgFiler in(dwg({1, 4}, "abc"));
             return f.ReadFromDWG(&in);
         },
         Acad::eEndOfFile},
        {"DWG negative count",
         [&](auto& f)
         {
             AcDbDwgFiler in(dwg({1, -3}, "abc"));
             return f.ReadFromDWG(&in);
         },
         Acad::eInvalidInput},
        {"DWG huge count",
         [&](auto& f)
         {
             AcDbDwgFiler in(dwg({1, INT32_MAX}, "abc"));
             return f.ReadFromDWG(&in);
         },
         Acad::eEndOfFile},
        {"DWG no version",
         [&](auto& f)
         {
             AcDbDwgFiler in;
             return f.ReadFromDWG(&in);
         },
         Acad::eEndOfFile},
        {"DXF class version 2",
         [&](auto& f)
         {
             auto groups = header(3);
             groups[1].integer = 2;
             AcDbDxfFiler in(with(groups, {Group(310, 0, "abc")}));
             return f.ReadFromDXF(&in);
         },
         Acad::eMakeMeProxy},
        {"DXF another subclass",
         [&](auto& f)
         {
             auto groups = header(3);
             groups[0].text = L"COther";
             AcDbDxfFiler in(with(groups, {Group(310, 0, "abc")}));
             return f.ReadFromDXF(&in);
         },
         Acad::eInvalidDxfCode},
        {"DXF chunk too long",
         [&](auto& f)
         {
             AcDbDxfFiler in(with(header(130), {Group(310, 0, chunk), Group(310, 0, chunk + "x")}));
             return f.ReadFromDXF(&in);
         },
         Acad::eBadDxfSequence},
        {"DXF another group",
         [&](auto& f)
         {
             AcDbDxfFiler in(with(header(130), {Group(310, 0, chunk), Group(70, 1)}));
             return f.ReadFromDXF(&in);
         },
         Acad::eInvalidDxfCode},
        {"DXF huge count",
         [&](auto& f)
         {
             AcDbDxfFiler in(with(header(INT32_MAX), {Group(310, 0, "abc")}));
             return f.ReadFromDXF(&in);
         },
         Acad::eEndOfFile},
        {"DXF negative count",
         [&](auto& f)
         {
             AcDbDxfFiler in(header(-1));
             return f.ReadFromDXF(&in);
         },
         Acad::eBadDxfSequence},
    };
    for (const auto& c : kCases)
    {
        CFilerWithAcadPersistence filer;
        Fill(filer, "kept");
        EXPECT_EQ(c.status, c.read(filer)) << c.what;
        EXPECT_EQ("kept", Contents(filer)) << c.what;
    }
}

TEST(FilerWithAcadPersistenceTest, DrawingFormatVersion)
{
    CFilerWithAcadPersistence filer;
    EXPECT_FALSE(CFilerWithAcadPersistence::isVersion2004orOlder(filer));
    const struct
    {
        ULONG param;
        bool older;
    } kParams[] = {{0, false}, {1, true}, {26, true}, {27, false}, {29, false}, {0x80000000u, false}};
    for (const auto& p : kParams)
    {
        filer.SetParam(p.param);
        EXPECT_EQ(p.older, CFilerWithAcadPersistence::isVersion2004orOlder(filer)) << p.param;
    }

    AcDbDwgFiler dwg2004(AcDb::kDHL_1800);
    AcDbDxfFiler dxf2007(AcDb::kDHL_2100);
    EXPECT_TRUE(CFilerWithAcadPersistence::isVersion2004orOlder(&dwg2004));
    EXPECT_FALSE(CFilerWithAcadPersistence::isVersion2004orOlder(&dxf2007));
    filer.initVer(&dwg2004);
    EXPECT_EQ(26u, filer.GetParam());
    EXPECT_TRUE(CFilerWithAcadPersistence::isVersion2004orOlder(filer));
    filer.initVer(&dxf2007);
    EXPECT_FALSE(CFilerWithAcadPersistence::isVersion2004orOlder(filer));
}
} // namespace

} // namespace FilerWithAcadPersistenceTests
