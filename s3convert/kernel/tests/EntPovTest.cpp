// Areas of the kernel: the flat image and its damaged forms, measures, extents, the checksum, the
// transformation and the list of areas.
#include "KernelTestHelpers.h"

#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace s3kernel;
using namespace s3kernel::test;

namespace
{
// A triangle, closed as four points, with one hole of five vertices, one of them an arc marker.
EntPov Fixture()
{
    EntPov a;
    a.Outline() = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 0}});
    a.Holes().SetAtGrow(0, Poly({{5, 2}, {8, 2}, Arc(0.25), {8, 5}, {5, 2}}));
    return a;
}

// The fixture's image, written from the format's layout.
const char* const kFixtureHex = "0400000000000000000000000000000000000000000000000000244000000000"
                                "0000000000000000000024400000000000002440000000000000000000000000"
                                "0000000001000000050000000000000000001440000000000000004000000000"
                                "000020400000000000000040000000205fa00242000000000000d03f00000000"
                                "00002040000000000000144000000000000014400000000000000040";

std::vector<unsigned char> FromHex(std::string const& hex)
{
    std::vector<unsigned char> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back((unsigned char)std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

std::vector<unsigned char> Image(EntPov const& a)
{
    std::vector<unsigned char> bytes(a.GetBufferSize());
    a.WriteToBuffer(bytes.data());
    return bytes;
}

void PutInt(std::vector<unsigned char>& bytes, size_t at, int32_t v)
{
    std::memcpy(bytes.data() + at, &v, 4);
}

EntPov Moved(EntPov a, int hole, double dx)
{
    KernelMatrix m;
    m.Translate({dx, 0, 0});
    a.Holes()[hole].TransformBy(m);
    return a;
}
} // namespace

TEST(KernelFlatImage, TheFixtureIsWrittenByteForByteAndReadBackEqual)
{
    const EntPov a = Fixture();
    EXPECT_EQ(a.GetBufferSize(), 4 + 64 + 4 + 4 + 80);
    EXPECT_EQ(Image(a), FromHex(kFixtureHex));

    EntPov read;
    read.Outline() = Rectangle(0, 0, 1, 1);
    ASSERT_TRUE(read.ReadFromBuffer(Image(a).data(), 156));
    EXPECT_TRUE(SameArea(read, a));
    EXPECT_EQ(Image(read), Image(a));

    // An empty area is N = 0 and H = 0; bytes past the image are the caller's and left alone.
    std::vector<unsigned char> empty(8, 0);
    ASSERT_TRUE(read.ReadFromBuffer(empty.data(), empty.size()));
    EXPECT_EQ(read.Outline().GetCount(), 0);
    EXPECT_EQ(read.Holes().GetSize(), 0);
    std::vector<unsigned char> longer = Image(a);
    longer.resize(200, 0xee);
    ASSERT_TRUE(read.ReadFromBuffer(longer.data(), longer.size()));
    EXPECT_TRUE(SameArea(read, a));
}

TEST(KernelFlatImage, ADamagedImageIsRefusedAndTheAreaKept)
{
    // Offsets in the fixture: N at 0, H at 68, M at 72, the hole's vertices from 76.
    struct Case
    {
        const char* what;
        size_t at;
        int32_t value;
        size_t length;
    };
    const int32_t huge = std::numeric_limits<int32_t>::max();
    const Case cases[] = {
        {"negative vertex count", 0, -1, 156},
        {"vertex count past the bytes", 0, 10, 156},
        {"vertex count far past the bytes", 0, huge, 156},
        {"negative hole count", 68, -3, 156},
        {"hole count past the bytes", 68, 2, 156},
        {"hole count far past the bytes", 68, huge, 156},
        {"negative hole vertex count", 72, std::numeric_limits<int32_t>::min(), 156},
        {"hole vertex count past the bytes", 72, 6, 156},
        {"truncated in the hole's vertices", 72, 5, 155},
        {"truncated at the hole's count", 72, 5, 74},
        {"truncated at the hole count", 68, 1, 70},
        {"truncated in the outline", 0, 4, 20},
        {"no room for a count", 0, 4, 3},
        {"nothing", 0, 4, 0},
    };
    const EntPov kept = Fixture();
    for (Case const& c : cases)
    {
        std::vector<unsigned char> bytes = Image(kept);
        PutInt(bytes, c.at, c.value);
        EntPov a = kept;
        EXPECT_FALSE(a.ReadFromBuffer(bytes.data(), c.length)) << c.what;
        EXPECT_TRUE(SameArea(a, kept)) << c.what;
    }
    EntPov a = kept;
    EXPECT_FALSE(a.ReadFromBuffer(nullptr, 156));
    EXPECT_TRUE(SameArea(a, kept));
}

TEST(KernelArea, NetAreaInEitherOrientation)
{
    for (bool outlineCw : {false, true})
        for (bool holeCw : {false, true})
        {
            EntPov a;
            a.Outline() = Rectangle(0, 0, 10, 10, outlineCw);
            a.Holes().SetAtGrow(0, Rectangle(4, 4, 6, 6, holeCw));
            EXPECT_NEAR(a.GetNetArea(), 96, 1e-9) << outlineCw << holeCw;
        }
}

TEST(KernelArea, ExtentsOfTheLinearisedOutline)
{
    EntPov a;
    a.Outline() = Poly({{0, 2}, {5, 2}, {0, 2}});
    KernelBox3d box;
    const KernelMatrix identity;
    a.GetExtents3d(box, identity);
    EXPECT_EQ(box.minX, 0);
    EXPECT_EQ(box.maxX, 5);
    EXPECT_EQ(box.minY, 1);
    EXPECT_EQ(box.maxY, 3);
    EXPECT_EQ(box.minZ, -1);
    EXPECT_EQ(box.maxZ, 1);

    // With an arc, mapped by a translation; extending does not widen degenerate axes.
    EntPov arc;
    arc.Outline() = Poly({{0, 0}, Arc(-1), {2, 0}, {0, 0}});
    KernelMatrix up;
    up.Translate({0, 0, 3});
    arc.GetExtents3d(box, up);
    EXPECT_NEAR(box.minY, -1, 1e-12);
    EXPECT_EQ(box.minZ, 2);
    KernelBox3d grown{10, 10, 3, 10, 10, 3};
    arc.ExtendExtents3d(grown, up);
    EXPECT_EQ(grown.maxX, 10);
    EXPECT_EQ(grown.minX, 0);
    EXPECT_EQ(grown.minZ, 3);
    EXPECT_EQ(Failure([&] { EntPov().GetExtents3d(box, up); }), "Fatal error in class ClCppArray");
    KernelBox3d same{1, 1, 1, 2, 2, 2};
    EntPov().ExtendExtents3d(same, up);
    EXPECT_EQ(same.minX, 1);

    KernelBox2d box2{7, 7, 7, 7};
    EntPov().GetBoundingBox(box2);
    EXPECT_EQ(box2.x1, 7);
    arc.GetBoundingBox(box2);
    EXPECT_NEAR(box2.y1, -1, 1e-12);
    arc.ExtendBoundingBox(box2 = {-3, 0, -2, 0});
    EXPECT_EQ(box2.x1, -3);
    EXPECT_NEAR(box2.x2, 2, 1e-12);
}

TEST(KernelChecksum, RoundToDecimalsTruncatesAndSaturates)
{
    const double low = std::numeric_limits<int32_t>::min();
    struct Case
    {
        double x;
        int n;
        double expected;
    };
    const Case cases[] = {
        {1.2346, 3, 1.235},
        {1.2344, 3, 1.234},
        {2.5, 0, 3},
        {-1.7, 0, -1}, // −1.2 truncated toward zero
        {-0.2, 0, 0},
        {2147483646.4, 0, 2147483646},
        {2147483647.6, 0, low}, // just past the range
        {-2147483648.6, 0, -2147483648.0},
        {-2147483649.6, 0, low},
        {3e9, 0, low},
        {-3e9, 0, low},
        {130.0 * 130 * 130, 3, low / 1000}, // x³·1000 past the range: |x| above about 129
        {129.0 * 129 * 129, 3, 2146689.0},
        {std::numeric_limits<double>::quiet_NaN(), 2, low / 100},
        {std::numeric_limits<double>::infinity(), 0, low},
        {0.123456, -1, 0.123456},
    };
    for (Case const& c : cases)
        EXPECT_EQ(RoundToDecimals(c.x, c.n), c.expected) << c.x << ", " << c.n;
}

TEST(KernelChecksum, HashWeightsTheSignedBytes)
{
    // 1.0 is the bytes 00 … 00 f0 3f: −16·467 + 63·468.
    EXPECT_EQ(HashRoundedDouble(1.0, 0), -16 * 467 + 63 * 468);
    EXPECT_EQ(HashRoundedDouble(0.2, 0), 0);
    // −2147483648 is c1e0000000000000 read backwards: 0xe0 = −32, 0xc1 = −63.
    EXPECT_EQ(HashRoundedDouble(5e9, 0), -32 * 467 - 63 * 468);
    EXPECT_EQ(HashRoundedDouble(1.25, 1), HashRoundedDouble(1.3, 1));
    EXPECT_NE(HashRoundedDouble(1.25, 1), HashRoundedDouble(1.25, 0));
}

TEST(KernelChecksum, TheFirstHoleWeighsNothing)
{
    EntPov a;
    a.Outline() = Rectangle(0, 0, 20, 10);
    a.Holes().SetAtGrow(0, Rectangle(1, 1, 2, 2));
    a.Holes().SetAtGrow(1, Rectangle(5, 5, 7, 6));
    const int32_t sum = a.GetChecksum();
    EXPECT_EQ(Moved(a, 0, 10).GetChecksum(), sum);
    EXPECT_NE(Moved(a, 1, 10).GetChecksum(), sum);
    EntPov other = a;
    other.Outline() = Rectangle(0, 0, 20, 11);
    EXPECT_NE(other.GetChecksum(), sum);
    EXPECT_EQ(Failure([] { EntPov().GetChecksum(); }), "Fatal error in class ClCppArray");
}

TEST(KernelChecksum, LargeAreasOfOneSizeHashAlike)
{
    // Every cube past the int32 range saturates: two different squares far out hash alike.
    EntPov a, b;
    a.Outline() = Rectangle(200, 200, 210, 210);
    b.Outline() = Rectangle(300, 500, 310, 510);
    EXPECT_EQ(a.GetChecksum(), b.GetChecksum());
    EXPECT_EQ(a.Outline().GetFingerprint(), b.Outline().GetFingerprint());
    // Near the origin they differ.
    a.Outline() = Rectangle(2, 2, 12, 12);
    b.Outline() = Rectangle(3, 5, 13, 15);
    EXPECT_NE(a.GetChecksum(), b.GetChecksum());
}

TEST(KernelChecksum, TheSumWrapsInThirtyTwoBits)
{
    EntPov a;
    a.Outline() = Rectangle(0, 0, 100, 100);
    const PolyLine hole = Rectangle(1, 1, 3, 2);
    const int holes = 4000;
    a.Holes().SetSize(holes);
    for (int i = 0; i < holes; ++i)
        a.Holes()[i] = hole;
    const uint32_t h = (uint32_t)HashRoundedDouble(hole.GetFingerprint(), 0);
    uint32_t expected = (uint32_t)HashRoundedDouble(a.Outline().GetFingerprint(), 0);
    uint64_t weights = 0;
    for (uint32_t i = 0; i < (uint32_t)holes; ++i)
    {
        expected += i * h;
        weights += i;
    }
    ASSERT_GT(weights * (h > 0x7fffffff ? ~h + 1 : h), 0x7fffffffull) << "the sum leaves the int32 range";
    EXPECT_EQ((uint32_t)a.GetChecksum(), expected);
}

TEST(KernelArea, TransformMovesOutlineAndHolesAlikeAndAMirrorTurnsEveryBulge)
{
    EntPov a = Fixture();
    KernelMatrix move;
    move.Translate({3, -1, 0});
    EntPov moved;
    moved.Holes().SetSize(3);
    a.Transform(moved, move);
    EXPECT_TRUE(SamePolyLine(moved.Outline(), Poly({{3, -1}, {13, -1}, {13, 9}, {3, -1}})));
    ASSERT_EQ(moved.Holes().GetSize(), 1);
    EXPECT_TRUE(SamePolyLine(moved.Holes()[0], Poly({{8, 1}, {11, 1}, Arc(0.25), {11, 4}, {8, 1}})));
    EXPECT_TRUE(SameArea(a, Fixture())) << "the source stays";

    KernelMatrix mirror;
    mirror.m[5] = -1;
    mirror.sign = -1;
    a.TransformBy(mirror);
    EXPECT_TRUE(SamePolyLine(a.Holes()[0], Poly({{5, -2}, {8, -2}, Arc(-0.25), {8, -5}, {5, -2}})));
    EXPECT_NEAR(a.GetNetArea(), Fixture().GetNetArea(), 1e-12);

    EntPov flat;
    a.Linearize(flat);
    for (int i = 0; i < flat.Holes()[0].GetCount(); ++i)
        EXPECT_FALSE(IsArcMarker(flat.Holes()[0].Vertex(i)));
    EXPECT_GT(flat.Holes()[0].GetCount(), 5);
}

TEST(KernelArea, CopiesAndTheListOfAreas)
{
    const EntPov a = Fixture();
    EntPov b(a);
    EXPECT_TRUE(SameArea(b, a));
    EntPov c;
    c.Holes().SetSize(4);
    c = a;
    EXPECT_TRUE(SameArea(c, a));
    EntPov const& same = c;
    EXPECT_EQ(Failure([&] { c = same; }), "Fatal error in class ClCppArray");
    EXPECT_TRUE(c.QueryFlag());
    EXPECT_TRUE(c.QueryPolyLine(Rectangle(0, 0, 1, 1)));

    TOblasti list;
    EXPECT_EQ(list.Add(a), 0);
    EXPECT_EQ(list.Add(EntPov()), 1);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_TRUE(SameArea(list.GetAt(0), a));
    TOblasti other;
    other.Add(a);
    EXPECT_EQ(list.Append(other), 2);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(Failure([&] { list.Append(list); }), "Fatal error in class ClCppArray");
    list.RemoveAt(0, 2);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_TRUE(SameArea(list.ElementAt(0), a));
    EXPECT_EQ(Failure([&] { list.ElementAt(1); }), "Fatal error in class ClCppArray");
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
}
