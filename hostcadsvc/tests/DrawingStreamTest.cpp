#include "hostcadsvc/DwgReadStream.h"
#include "hostcadsvc/DwgWriteStream.h"
#include "hostcadsvc/DxfReadStream.h"
#include "hostcadsvc/DxfWriteStream.h"
#include "classlib/CStringArray.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "host/ge/AcGeMatrix3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace DrawingStreamTests
{
namespace
{
// One value of every type the streams take.
struct SValues
{
    char c = 0;
    unsigned char uc = 0;
    short s = 0;
    unsigned short us = 0;
    int i = 0;
    long l = 0;
    unsigned int ui = 0;
    unsigned long ul = 0;
    double d = 0;
    AcGeMatrix3d m;
    CString text;
    CByteArray bytes;

    static SValues Sample()
    {
        SValues v;
        v.c = -5;
        v.uc = 200;
        v.s = -30000;
        v.us = 65535;
        v.i = -2000000000;
        v.l = 123456;
        v.ui = 4000000000u;
        v.ul = 7;
        v.d = 0.1;
        for (int k = 0; k < 16; ++k)
            v.m.entry[k / 4][k % 4] = k * 1.5 - 3;
        v.text = L"\u0160ipka \u03c6 12";
        for (int k = 0; k < 70; ++k)
            v.bytes.Add((BYTE)(k * 37));
        return v;
    }
    template <class S> void Write(S& out) const
    {
        out << c << uc << s << us << i << l << ui << ul << d << m << text << bytes;
    }
    template <class S> void Read(S& in)
    {
        in >> c >> uc >> s >> us >> i >> l >> ui >> ul >> d >> m >> text >> bytes;
    }
    bool operator==(const SValues& o) const
    {
        return c == o.c && uc == o.uc && s == o.s && us == o.us && i == o.i && l == o.l && ui == o.ui &&
               ul == o.ul && d == o.d && std::memcmp(m.entry, o.m.entry, sizeof m.entry) == 0 &&
               text == o.text && bytes.GetSize() == o.bytes.GetSize() &&
               std::memcmp(bytes.GetData(), o.bytes.GetData(), bytes.GetSize()) == 0;
    }
};

AcDbDxfFiler::SGroup Group(short code, int64_t integer = 0, std::vector<BYTE> binary = {})
{
    AcDbDxfFiler::SGroup g;
    g.code = code;
    g.integer = integer;
    g.binary = binary;
    return g;
}

TEST(DrawingStreamTest, DwgValuesRoundTrip)
{
    const SValues sample = SValues::Sample();
    AcDbDwgFiler out;
    CDwgWriteStream writer(&out, 3);
    sample.Write(writer);
    EXPECT_EQ(Acad::eOk, writer.Status());
    const size_t text = 4 + 2 * 10;
    EXPECT_EQ(2u + 1 + 1 + 2 + 2 + 4 + 4 + 4 + 4 + 8 + 128 + text + 4 + 70, out.bytes().size());
    // The matrix is stored as its raw entries, row by row.
    EXPECT_EQ(0, std::memcmp(out.bytes().data() + 2 + 30, sample.m.entry, 128));

    AcDbDwgFiler in(out.bytes());
    unsigned short version = 0;
    CDwgReadStream reader(&in, &version);
    SValues read;
    read.Read(reader);
    EXPECT_EQ(Acad::eOk, reader.Status());
    EXPECT_EQ(3, version);
    EXPECT_TRUE(read == sample);

    // Version 0 writes none; a null pointer reads none.
    AcDbDwgFiler bare;
    CDwgWriteStream(&bare, 0) << 5;
    EXPECT_EQ(4u, bare.bytes().size());
    AcDbDwgFiler bareIn(bare.bytes());
    int five = 0;
    CDwgReadStream(&bareIn, nullptr) >> five;
    EXPECT_EQ(5, five);
}

// A DWG array whose count is negative or larger than the drawing holds is refused.
TEST(DrawingStreamTest, DwgArraysWithBadCounts)
{
    struct
    {
        int32_t count;
        Acad::ErrorStatus status;
    } const kCases[] = {{-1, Acad::eInvalidInput}, {INT32_MAX, Acad::eEndOfFile}, {4, Acad::eEndOfFile}};
    for (const auto& c : kCases)
    {
        AcDbDwgFiler out;
        out.writeInt32(c.count);
        out.writeBytes("abc", 3);
        AcDbDwgFiler in(out.bytes());
        CByteArray bytes;
        bytes.Add(9);
        CDwgReadStream reader(&in, nullptr);
        EXPECT_EQ(c.status, (reader >> bytes).Status()) << c.count;
        ASSERT_EQ(1, bytes.GetSize()) << c.count;
        EXPECT_EQ(9, bytes[0]);
    }
}

// Every DWG read that fails leaves its value as it was: at the end of the data, and for real
// numbers that are NaN or infinite.
TEST(DrawingStreamTest, DwgReadsThatFailLeaveTheValue)
{
    const SValues sample = SValues::Sample();
    AcDbDwgFiler empty;
    CDwgReadStream reader(&empty, nullptr);
    SValues read = sample;
    read.Read(reader);
    EXPECT_EQ(Acad::eEndOfFile, reader.Status());
    EXPECT_TRUE(read == sample);

    AcDbDwgFiler out;
    for (double d : {std::nan(""), HUGE_VAL, -HUGE_VAL})
        out.writeDouble(d);
    AcGeMatrix3d m = sample.m;
    m.entry[3][3] = std::nan("");
    out.writeBytes(m.entry, sizeof m.entry);
    AcDbDwgFiler in(out.bytes());
    CDwgReadStream numbers(&in, nullptr);
    for (int k = 0; k < 4; ++k)
    {
        SValues one = sample;
        if (k < 3)
            numbers >> one.d;
        else
            numbers >> one.m;
        EXPECT_EQ(Acad::eInvalidInput, numbers.Status()) << k;
        EXPECT_TRUE(one == sample) << k;
    }
}

TEST(DrawingStreamTest, DxfValuesRoundTripWithTheirGroupCodes)
{
    const SValues sample = SValues::Sample();
    AcDbDxfFiler out;
    CDxfWriteStream writer(&out, L"CSample", 2);
    sample.Write(writer);
    EXPECT_EQ(Acad::eOk, writer.Status());

    std::vector<short> codes;
    for (const auto& g : out.groups())
        codes.push_back(g.code);
    std::vector<short> expected = {100, 70, 280, 280, 70, 70, 90, 90, 90, 90, 40};
    expected.insert(expected.end(), 16, 40);
    expected.insert(expected.end(), {1, 90, 90, 310, 310});
    EXPECT_EQ(expected, codes);
    EXPECT_EQ(64, out.groups()[expected.size() - 3].integer);

    std::vector<AcDbDxfFiler::SGroup> groups;
    std::string why;
    ASSERT_TRUE(AcDbDxfFiler::fromText(out.toText(), groups, why)) << why;
    AcDbDxfFiler in(groups);
    unsigned short version = 0;
    CDxfReadStream reader(&in, L"CSample", &version);
    SValues read;
    read.Read(reader);
    EXPECT_EQ(Acad::eOk, reader.Status());
    EXPECT_EQ(2, version);
    EXPECT_TRUE(read == sample);

    // No subclass and version 0: nothing before the values.
    AcDbDxfFiler bare;
    CDxfWriteStream(&bare, nullptr, 0) << 1.5;
    ASSERT_EQ(1u, bare.groups().size());
    EXPECT_EQ(40, bare.groups()[0].code);
}

TEST(DrawingStreamTest, DxfReadsCheckTheGroupCode)
{
    AcDbDxfFiler in({Group(70, 4), Group(70, 5), Group(90, 6)});
    CDxfReadStream reader(&in, nullptr, nullptr);
    double d = 2.5;
    EXPECT_EQ(Acad::eInvalidDxfCode, (reader >> d).Status());
    EXPECT_EQ(2.5, d);
    short s = 0;
    EXPECT_EQ(Acad::eOk, (reader >> s).Status());
    EXPECT_EQ(5, s);
    int i = 0;
    EXPECT_EQ(Acad::eOk, (reader >> i).Status());
    EXPECT_EQ(Acad::eEndOfFile, (reader >> i).Status());
    EXPECT_EQ(6, i);

    // Real numbers that are NaN or infinite are refused, the value as it was.
    for (double bad : {std::nan(""), HUGE_VAL})
    {
        AcDbDxfFiler::SGroup g = Group(40);
        g.real[0] = bad;
        AcDbDxfFiler numbers({g, g});
        CDxfReadStream real(&numbers, nullptr, nullptr);
        double kept = 2.5;
        EXPECT_EQ(Acad::eInvalidInput, (real >> kept).Status());
        EXPECT_EQ(2.5, kept);
        AcGeMatrix3d m;
        m.entry[0][0] = 7;
        EXPECT_EQ(Acad::eInvalidInput, (real >> m).Status());
        EXPECT_EQ(7, m.entry[0][0]);
    }

    // Another subclass: nothing is read, the version stays.
    AcDbDxfFiler other({Group(100), Group(70, 1)});
    unsigned short version = 9;
    CDxfReadStream marked(&other, L"CSample", &version);
    EXPECT_EQ(Acad::eInvalidDxfCode, marked.Status());
    EXPECT_EQ(9, version);
}

// A failed array read leaves the array as it was.
TEST(DrawingStreamTest, DxfArraysWithBadChunks)
{
    const std::vector<BYTE> full(64, 1), two(2, 2), big(65, 3);
    struct
    {
        const char* what;
        std::vector<AcDbDxfFiler::SGroup> groups;
        Acad::ErrorStatus status;
        int size;
    } const kCases[] = {
        {"whole", {Group(90, 66), Group(90, 64), Group(310, 0, full), Group(310, 0, two)}, Acad::eOk, 66},
        {"empty", {Group(90, 0), Group(90, 64)}, Acad::eOk, 0},
        {"chunk above the chunk size",
         {Group(90, 130), Group(90, 64), Group(310, 0, full), Group(310, 0, big)},
         Acad::eBadDxfSequence,
         5},
        {"chunk above the count",
         {Group(90, 65), Group(90, 64), Group(310, 0, full), Group(310, 0, two)},
         Acad::eBadDxfSequence,
         5},
        {"another group",
         {Group(90, 66), Group(90, 64), Group(310, 0, full), Group(90, 2)},
         Acad::eInvalidDxfCode,
         5},
        {"negative count", {Group(90, -1), Group(90, 64)}, Acad::eBadDxfSequence, 5},
        {"count past the end",
         {Group(90, INT32_MAX), Group(90, 64), Group(310, 0, two)},
         Acad::eEndOfFile,
         5},
        {"no chunk size", {Group(90, 2), Group(310, 0, two)}, Acad::eInvalidDxfCode, 5},
    };
    for (const auto& c : kCases)
    {
        AcDbDxfFiler in(c.groups);
        CDxfReadStream reader(&in, nullptr, nullptr);
        CByteArray bytes;
        bytes.SetSize(5);
        EXPECT_EQ(c.status, (reader >> bytes).Status()) << c.what;
        EXPECT_EQ(c.size, bytes.GetSize()) << c.what;
    }
}
} // namespace

} // namespace DrawingStreamTests
