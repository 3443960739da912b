/*
 * Turns proxy graphics into readable text in both directions: primitives written to bytes by
 * host::WriteProxyGraphics, and bytes read back by host::ReadProxyGraphics. The fixture fills a
 * database with layers and a line type and takes its tables, and Cases() builds primitives whose
 * ids come from those tables, so it can run only after SetUp. Records and Words show the bytes,
 * Whole shows the primitives, and each test hands its collected text to uzorak::Proveri at the
 * end. The last test needs no database: it builds polyline records bit by bit with CBits and only
 * reads them.
 */
#include "testkit/Uzorak.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/DxfFiler.h"
#include "host/ProxyGraphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace ProxyGraphicsRecordTests
{
using Primitive = AcGiWorldGeometry::Primitive;

// Nine significant digits hide differences in the last bits of a double; those show in the raw
// words that Words prints. Minus zero stays "-0" and an infinity is printed as "inf".
std::string Number(double x)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.9g", x);
    return b;
}

std::string Triple(double x, double y, double z)
{
    return Number(x) + "," + Number(y) + "," + Number(z);
}

std::string PointText(const AcGePoint3d& p)
{
    return Triple(p.x, p.y, p.z);
}

std::string VectorText(const AcGeVector3d& v)
{
    return Triple(v.x, v.y, v.z);
}

// The place of an id in the table, "-" for the null id, "?" for one not in it.
std::string Place(const std::vector<AcDbObjectId>& ids, AcDbObjectId id)
{
    // Ids differ from one database to another, so the text carries places instead. The null id is
    // told first and never looked up.
    if (id.isNull()) return "-";
    for (size_t i = 0; i < ids.size(); ++i)
        if (ids[i] == id) return std::to_string(i);
    return "?";
}

// Every field of a primitive, on one line.
std::string Whole(const Primitive& p, const host::SProxyTables& tables)
{
    // The names are indexed by p.kind without a check, so they must keep the order of
    // Primitive::Kind, and a new kind needs its name here.
    static const char* const kinds[] = {"polyline", "arc", "pline", "circle", "text", "polygon"};
    std::string r = std::string(kinds[p.kind]) + " c" + std::to_string(p.color) + " layer " +
                    Place(tables.layers, p.layer) + " ltype " + Place(tables.linetypes, p.linetype) + " m" +
                    std::to_string((long long)p.selectionMarker) +
                    (p.fillType == kAcGiFillAlways ? " filled" : " unfilled") + " pts";
    for (const AcGePoint3d& q : p.points)
        r += " " + PointText(q);
    // A normal that was set without hasNormal is left out, so the text tells whether the flag
    // itself came back.
    if (p.hasNormal) r += " n " + VectorText(p.normal);
    switch (p.kind)
    {
    case Primitive::kCircularArc:
        r += " type " + std::to_string((int)p.arcType);
        break;
    case Primitive::kCircle:
        r += " r " + Number(p.radius);
        break;
    case Primitive::kPline:
        r += " b";
        for (double b : p.bulges)
            r += " " + Number(b);
        r += " w " + Number(p.width) + " ws";
        // One start/end pair for each entry, whatever the number of points: the lists of bulges
        // and widths may be longer or shorter than the vertices.
        for (auto [s, e] : p.widths)
            r += " " + Number(s) + "/" + Number(e);
        r += p.closed ? " closed" : " open";
        break;
    case Primitive::kText:
    {
        r += " d " + VectorText(p.direction) + " h " + Number(p.height) + " wf " + Number(p.widthFactor) +
             " obl " + Number(p.oblique) + " \"";
        for (wchar_t c : p.text)
        {
            char b[16];
            // Printable ASCII stays as it is and the rest becomes its code in hex, so the text
            // does not depend on an encoding: U+00D8 gives <UD8>.
            if (c >= 0x20 && c < 0x7F)
                r += (char)c;
            else
                std::snprintf(b, sizeof b, "<U%X>", (unsigned)c), r += b;
        }
        r += "\"";
        break;
    }
    // Polylines and polygons have nothing beyond the fields printed above.
    default:
        break;
    }
    return r;
}

// The bytes in words of four, each after an 'x' so that they are compared exactly; of more than
// 160 bytes the first 32 and a hash of all.
std::string Words(const BYTE* data, size_t size)
{
    std::string r;
    char b[24];
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i)
    {
        // The hash takes in the byte before the line below can skip it, so a change beyond the 32
        // bytes shown still changes the text. At 160 bytes all 40 words are printed and no hash;
        // at 161 there are 8 words and the hash.
        hash = (hash ^ data[i]) * 16777619u;
        if (size > 160 && i >= 32) continue;
        if (i % 4 == 0) r += " x";
        std::snprintf(b, sizeof b, "%02x", data[i]);
        r += b;
    }
    if (size > 160) std::snprintf(b, sizeof b, " ... hash x%08x", hash), r += b;
    return r;
}

// Reads four bytes, lowest first, whatever the machine's own order: 10 01 00 00 in hex gives 272.
// The caller must make sure that at + 4 is within the data, since nothing is checked here.
uint32_t LongAt(const std::vector<BYTE>& d, size_t at)
{
    return d[at] | (uint32_t)d[at + 1] << 8 | (uint32_t)d[at + 2] << 16 | (uint32_t)d[at + 3] << 24;
}

// The graphics written: their size and record count, then each record's kind, length and data.
std::string Records(const std::vector<BYTE>& d)
{
    // Empty graphics have no head, so they are told apart before the size and the count are read
    // from the first eight bytes.
    if (d.empty()) return "  no bytes\n";
    std::string r = "  bytes " + std::to_string(d.size()) + " head " + std::to_string(LongAt(d, 0)) +
                    " records " + std::to_string(LongAt(d, 4)) + "\n";
    for (size_t at = 8; at + 8 <= d.size();)
    {
        // The length counts the record's own eight bytes of length and kind, so the data is eight
        // shorter and adding the length leads straight to the next record.
        const uint32_t length = LongAt(d, at), kind = LongAt(d, at + 4);
        r += "  rec " + std::to_string(kind) + " len " + std::to_string(length) +
             Words(d.data() + at + 8, length - 8) + "\n";
        if (length < 8) break;
        at += length;
    }
    return r;
}

// Traits not named here keep the defaults of Primitive, so each case sets only what it is about.
Primitive Make(Primitive::Kind kind, std::vector<AcGePoint3d> points)
{
    Primitive p;
    p.kind = kind;
    p.points = std::move(points);
    return p;
}

struct SCase
{
    const char* name;
    std::vector<Primitive> primitives;
};

class ProxyGraphicsRecordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AcDbLayerTable* layers = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getLayerTable(layers, AcDb::kForWrite));
        for (const wchar_t* name : {L"A", L"B"})
        {
            // Once added, the record belongs to the database: it is closed, not deleted. The table
            // stays open for writing until both layers are in.
            auto* record = new AcDbLayerTableRecord;
            record->setName(name);
            AcDbObjectId id;
            layers->add(id, record);
            record->close();
        }
        layers->close();
        AcDbLinetypeTable* types = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getLinetypeTable(types, AcDb::kForWrite));
        auto* dashed = new AcDbLinetypeTableRecord;
        dashed->setName(L"DASHED");
        AcDbObjectId id;
        types->add(id, dashed);
        dashed->close();
        types->close();
        // Taken last, after the tables are closed, so that it holds the layers and the line type
        // added above; the places in the recorded text are indexes into it.
        m_tables = host::ProxyTablesOf(&m_db);
    }

    std::vector<SCase> Cases() const
    {
        const auto& L = m_tables.layers;
        const auto& T = m_tables.linetypes;
        // Makes (0, s, s) a normal of length 1, tilted 45 degrees between y and z.
        const double s = std::sqrt(0.5);
        std::vector<SCase> cases;

        Primitive line = Make(Primitive::kPolyline, {{0, 0, 0}, {10, 5, -2}});
        Primitive upLine = Make(Primitive::kPolyline, {{1, 1, 1}, {2, 3, 1}, {-4, 0, 1}});
        upLine.hasNormal = true;
        upLine.normal = AcGeVector3d(0, 0, 1);
        upLine.color = 1;
        upLine.selectionMarker = 3;
        cases.push_back({"lines by layer, then red with a normal and a marker", {line, upLine}});

        Primitive filled = Make(Primitive::kPolygon, {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}});
        filled.fillType = kAcGiFillAlways;
        filled.color = 7;
        // A copy that differs in its fill alone, so a change between the two records comes from
        // that trait.
        Primitive hollow = filled;
        hollow.fillType = kAcGiFillNever;
        Primitive filledLine = line;
        filledLine.fillType = kAcGiFillAlways;
        cases.push_back(
            {"polygon filled, then not, then a line asking for fill", {filled, hollow, filledLine}});

        Primitive circle = Make(Primitive::kCircle, {{30, 40, 5}});
        circle.radius = 2.5;
        circle.hasNormal = true;
        circle.normal = AcGeVector3d(0, s, s);
        circle.fillType = kAcGiFillAlways;
        // It has no points, hence no centre, and its normal is set without raising hasNormal.
        Primitive bare = Make(Primitive::kCircle, {});
        bare.radius = 1;
        bare.normal = AcGeVector3d(0, 0, 1);
        cases.push_back({"tilted filled circle and a circle without a centre", {circle, bare}});

        // An arc is given by three points in order, and the middle one picks the side: the first
        // two share the upper half circle run in opposite directions, while the third goes through
        // (0, -5) and so takes the lower half.
        Primitive ccw = Make(Primitive::kCircularArc, {{10, 0, 0}, {0, 10, 0}, {-10, 0, 0}});
        Primitive cw = Make(Primitive::kCircularArc, {{-10, 0, 0}, {0, 10, 0}, {10, 0, 0}});
        cw.arcType = kAcGiArcChord;
        Primitive sector = Make(Primitive::kCircularArc, {{5, 0, 0}, {0, -5, 0}, {-5, 0, 0}});
        sector.arcType = kAcGiArcSector;
        sector.color = 2;
        cases.push_back({"arcs: counter-clockwise, clockwise chord, lower sector", {ccw, cw, sector}});

        Primitive text = Make(Primitive::kText, {{1, 2, 3}});
        text.hasNormal = true;
        text.normal = AcGeVector3d(0, 0, 1);
        text.direction = AcGeVector3d(1, 0, 0);
        text.height = 2.5;
        text.widthFactor = 0.8;
        text.oblique = 0.25;
        text.text = L"Ab c";
        Primitive wide = text;
        wide.points = {{0, 0, 0}};
        // Upwards and of length 2, so the text shows whether the direction's length survives being
        // written and read.
        wide.direction = AcGeVector3d(0, 2, 0);
        wide.widthFactor = 0;
        wide.oblique = 0;
        // Two characters of 16 bits, one that needs a surrogate pair in UTF-16, and one past
        // U+10FFFF, the last code point there is. The digits after them show whether the reading
        // stays in step.
        wide.text = std::wstring(L"\u00d8\u0161") + (wchar_t)0x1F600 + (wchar_t)0x110000 + L"12";
        cases.push_back({"texts: plain, then upwards of no width with wide characters", {text, wide}});

        Primitive plain = Make(Primitive::kPline, {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
        plain.bulges = {0, 0, 0};
        plain.widths = {{0, 0}, {0, 0}, {0, 0}};
        Primitive bulged = plain;
        // The outline is closed, so the third bulge, -0.5, bends the segment from the last vertex
        // back to the first; in an open one it would have no segment.
        bulged.bulges = {1, 0, -0.5};
        bulged.closed = true;
        Primitive constant = plain;
        constant.widths = {{0.5, 0.5}, {0.5, 0.5}, {0.5, 0.5}};
        constant.width = 0.5;
        Primitive varying = plain;
        // The second segment widens from 0.5 to 1 and the last entry drops to 0, so no single
        // width describes the whole although width is set too.
        varying.widths = {{0.5, 0.5}, {0.5, 1}, {0, 0}};
        varying.width = 0.5;
        cases.push_back({"plines: plain, bulged and closed, constant and varying widths",
                         {plain, bulged, constant, varying}});

        // All vertices lie at z = 7, which makes it the elevation. Each repeats something of the
        // one before: first x, then both coordinates, then y.
        Primitive raised = Make(Primitive::kPline, {{1, 1, 7}, {1, 4, 7}, {1, 4, 7}, {6, 4, 7}});
        raised.bulges = {0, 0, 0, 0};
        // The normal runs along x and both points have x = 0, so the polyline lies in the plane it
        // names, away from the xy plane.
        Primitive tilted = Make(Primitive::kPline, {{0, 0, 0}, {0, 5, 5}});
        tilted.hasNormal = true;
        tilted.normal = AcGeVector3d(1, 0, 0);
        tilted.bulges = {0.25, 0};
        Primitive one = Make(Primitive::kPline, {{3, 2, 0}});
        Primitive none = Make(Primitive::kPline, {});
        cases.push_back({"plines: raised with repeated coordinates, tilted bulged, one vertex, none",
                         {raised, tilted, one, none}});

        // Values of the fewest bits: bulges of 1 and widths of 0 and 1 beyond the vertices.
        Primitive least = Make(Primitive::kPline, {{2, 2, 0}, {2, 2, 0}});
        // Both counts exceed 255, so neither fits in one byte. In the two-bit codes that the last
        // test puts by hand, 600 bulges of 1 take 150 bytes and 300 pairs of 0 and 1 another 150.
        least.bulges.assign(600, 1.0);
        least.widths.assign(300, {0.0, 1.0});
        cases.push_back({"pline with 600 bulges and 300 widths of the fewest bits", {least}});

        Primitive a = line, b = line, c = line, d = line;
        a.layer = L[1];
        a.linetype = T.back();
        // Layer and line type are the same as in the line before, so only the marker changes
        // between the two; the next line changes both, and the last one has a null layer.
        b.layer = L[1];
        b.linetype = T.back();
        b.selectionMarker = -5;
        c.layer = L[0];
        c.linetype = T[0];
        c.color = 300;
        d.layer = AcDbObjectId();
        d.color = 0;
        cases.push_back(
            {"traits: layer and line type by place, negative marker, colours 300 and 0", {a, b, c, d}});

        // One coordinate or radius that is not finite spoils a whole primitive. The first case
        // puts a good line after the bad one to show that it stays; in the second both are bad.
        Primitive infinite = line;
        infinite.points[1].x = std::numeric_limits<double>::infinity();
        Primitive nan = circle;
        nan.radius = std::nan("");
        cases.push_back({"a line of infinite length left out", {infinite, upLine}});
        cases.push_back({"nothing written when no primitive is finite", {infinite, nan}});
        cases.push_back({"nothing written for no primitives", {}});
        return cases;
    }

    AcDbDatabase m_db;
    host::SProxyTables m_tables;
};

// Each case written, its records shown, its box and what reads back.
TEST_F(ProxyGraphicsRecordTest, EveryKindAndTraitWrittenAndReadBack)
{
    std::string r = "tables: " + std::to_string(m_tables.layers.size()) + " layers, " +
                    std::to_string(m_tables.linetypes.size()) + " line types\n";
    // Filled with a value other than 0 so that a byte not written would show, and not cleared
    // between cases, so each writes over the one before. It must hold the longest case, since the
    // comparison reads as many bytes from it as were written.
    std::vector<BYTE> reused(4096, 0xEE);
    for (const SCase& c : Cases())
    {
        r += "== " + std::string(c.name) + "\n";
        const std::vector<BYTE> bytes = host::WriteProxyGraphics(c.primitives, m_tables);
        r += Records(bytes);
        // Into a buffer used before: the same bytes, the rest untouched.
        const size_t n = host::WriteProxyGraphics(c.primitives, m_tables, reused);
        EXPECT_EQ(bytes.size(), n) << c.name;
        EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), reused.begin())) << c.name;
        AcGePoint3d min, max;
        if (host::PrimitiveExtents(c.primitives, min, max))
            r += "  box " + PointText(min) + " .. " + PointText(max) + "\n";
        else
            r += "  no box\n";
        std::vector<int> kinds;
        // Lists the record kinds without making primitives, so its verdict stands in the text
        // beside that of the full reader.
        const bool framed = host::ProxyRecordKinds(bytes, kinds);
        r += std::string("  kinds") + (framed ? "" : " refused");
        for (int k : kinds)
            r += " " + std::to_string(k);
        r += "\n";
        // Fresh for each case, so nothing read earlier can appear in its lines.
        std::vector<Primitive> read;
        std::wstring why;
        if (host::ReadProxyGraphics(bytes, m_tables, read, why))
            for (const Primitive& p : read)
                r += "  read " + Whole(p, m_tables) + "\n";
        else
            r += "  refused: " + uzorak::Utf8(why) + "\n";
    }
    uzorak::Proveri("platform/tests/uzorci/ProxyGraphicsKinds.txt", r);
}

// Graphics cut short, lengthened or with a record's length wrong: each refused with its reason,
// the primitives kept.
TEST_F(ProxyGraphicsRecordTest, DamagedGraphicsRefusedWithTheirReason)
{
    const std::vector<SCase> cases = Cases();
    // The cases are joined into one run of graphics, so the damaged ones below hold records of
    // many kinds behind the first.
    std::vector<Primitive> all;
    for (const SCase& c : cases)
        all.insert(all.end(), c.primitives.begin(), c.primitives.end());
    const std::vector<BYTE> good = host::WriteProxyGraphics(all, m_tables);
    struct SDamage
    {
        const char* name;
        std::vector<BYTE> bytes;
    };
    std::vector<SDamage> damages;
    auto cut = good;
    cut.pop_back();
    damages.push_back({"last byte cut", cut});
    auto longer = good;
    longer.push_back(0);
    damages.push_back({"a byte more", longer});
    auto counted = longer;
    // Corrects the size in the head, so the extra byte has to be found from the records and not
    // from a wrong size. Only the two low bytes are set, which is enough below 65536 bytes.
    counted[0] = (BYTE)longer.size(), counted[1] = (BYTE)(longer.size() >> 8);
    damages.push_back({"a byte more, counted", counted});
    auto headOnly = std::vector<BYTE>(good.begin(), good.begin() + 8);
    // The size is made right for eight bytes while the record count stays that of the whole
    // graphics, so the head promises records that do not follow.
    headOnly[0] = 8, headOnly[1] = 0;
    damages.push_back({"the head alone", headOnly});
    damages.push_back({"empty", {}});
    // The size is right, but there is no room left for the record count.
    damages.push_back({"four bytes", {4, 0, 0, 0}});
    // The first record's length: 7, one past the end, and the end exactly.
    for (uint32_t length : {7u, (uint32_t)good.size() - 8 + 1, (uint32_t)good.size() - 8})
    {
        auto d = good;
        // The first record starts after the eight bytes of the head, with its length. 7 is less
        // than the record's own head takes, and a length reaching the end exactly makes the first
        // record swallow all the others.
        for (int i = 0; i < 4; ++i)
            d[8 + i] = (BYTE)(length >> (8 * i));
        damages.push_back({"first record's length changed", d});
    }
    // A polyline record whose point count runs past its record.
    auto many = host::WriteProxyGraphics({Make(Primitive::kPolyline, {{0, 0, 0}, {1, 1, 1}})}, m_tables);
    // Two points of three doubles fill the last 48 bytes and the count takes the four before them,
    // so this is the count's low byte: 2 becomes 3.
    many[many.size() - 52] = 3;
    damages.push_back({"a polyline of one point more than it holds", many});
    auto infinite = host::WriteProxyGraphics({Make(Primitive::kPolyline, {{0, 0, 0}, {1, 1, 1}})}, m_tables);
    // The last eight bytes are the second point's z, 1.0, whose top bytes are 3F F0 and the rest
    // 0. With 7F F0 on top it becomes exactly infinity; other low bits set would have made it a
    // NaN.
    infinite[infinite.size() - 2] = 0xF0, infinite[infinite.size() - 1] = 0x7F;
    damages.push_back({"a polyline with an infinite coordinate", infinite});

    std::string r = "whole: " + std::to_string(good.size()) + " bytes\n";
    for (const SDamage& d : damages)
    {
        // Starts with two primitives so that a refusal can be seen to leave them alone; starting
        // empty, a reader that cleared the list would go unnoticed.
        std::vector<Primitive> read(2);
        std::wstring why;
        const bool ok = host::ReadProxyGraphics(d.bytes, m_tables, read, why);
        std::vector<int> kinds;
        const bool framed = host::ProxyRecordKinds(d.bytes, kinds);
        r += std::string(d.name) + ": " +
             (ok ? "read " + std::to_string(read.size()) : "refused, " + uzorak::Utf8(why)) + "; kinds " +
             (framed ? std::to_string(kinds.size()) : "refused") + "\n";
        if (!ok)
        {
            EXPECT_EQ(2u, read.size()) << d.name;
        }
    }
    uzorak::Proveri("platform/tests/uzorci/ProxyGraphicsDamaged.txt", r);
}

// The graphics as DXF groups: the byte count, then chunks of at most 127 bytes, read back whole
// from the common part of a record only.
TEST_F(ProxyGraphicsRecordTest, GroupsOfTheGraphicsAndTheirBytesBack)
{
    std::vector<BYTE> data(300);
    // As 7 is odd, the values repeat only after 256 bytes, so a chunk lost, doubled or out of
    // order would not match.
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = (BYTE)(i * 7 + 1);
    std::string r;
    // The sizes stand around the chunk limit: 127 fills one chunk, 128 needs a second of a single
    // byte, and 300 makes 127 + 127 + 46.
    for (size_t size : {0u, 1u, 127u, 128u, 300u})
    {
        AcDbDxfFiler filer;
        filer.writeString(0, L"LINE");
        filer.writeString(100, L"AcDbEntity");
        host::WriteProxyGraphicsGroups(std::vector<BYTE>(data.begin(), data.begin() + size), filer);
        filer.writeString(100, L"AcDbLine");
        // The same group code in the part after AcDbLine is not graphics: if it were taken, one
        // byte too many would come back.
        filer.writeString(310, L"FF");
        r += std::to_string(size) + " bytes:";
        for (const AcDbDxfFiler::SGroup& g : filer.groups())
            r += " " + std::to_string(g.code) + (g.code == 310 ? "/" + std::to_string(g.binary.size()) : "") +
                 (g.code == 92 ? "=" + std::to_string(g.integer) : "");
        std::vector<AcDbDxfFiler::SItem> items;
        std::string why;
        ASSERT_TRUE(AcDbDxfFiler::scan(filer.text(), items, why)) << why;
        const AcDbDxfFiler::CKeptGroups kept(filer.text(), items.data(), items.data() + items.size());
        const std::vector<BYTE> back = host::ProxyGraphicsBytes(kept);
        // The size is printed with the verdict because std::equal runs over the bytes that came
        // back and would call a shorter beginning, or none, the same.
        r += "; back " + std::to_string(back.size()) +
             (std::equal(back.begin(), back.end(), data.begin()) ? " the same" : " different") + "\n";
    }
    uzorak::Proveri("platform/tests/uzorci/ProxyGraphicsGroups.txt", r);
}
} // namespace ProxyGraphicsRecordTests

namespace ProxyGraphicsRecordTests
{
// Bits of the lightweight polyline record, first bit highest, as other programs code them.
class CBits
{
public:
    // Appends the n lowest bits of v, highest first, across byte borders: Put(1, 2).Put(2, 8)
    // gives 01 00000010, stored as the bytes 40 and 80 in hex. It returns the object so that a
    // record can be written as one chain.
    CBits& Put(uint64_t v, int n)
    {
        for (int i = n - 1; i >= 0; --i, m_at = (m_at + 1) % 8)
        {
            // A new zero byte is started just before its first bit is needed, so the last byte
            // exists when a bit is set in it and zero bits need no writing.
            if (m_at == 0) m_bytes.push_back(0);
            if ((v >> i) & 1) m_bytes.back() |= (BYTE)(0x80 >> m_at);
        }
        return *this;
    }
    // The bytes from..to of v, lowest first.
    CBits& Bytes(uint64_t v, int from, int to)
    {
        // The bytes need not fall on byte borders; each goes through Put at the present bit.
        // Bytes(0x123400000000, 4, 6) puts 34 and then 12, the fifth and sixth bytes of the value.
        for (int i = from; i < to; ++i)
            Put((v >> (8 * i)) & 0xFF, 8);
        return *this;
    }
    static uint64_t Raw(double d)
    {
        uint64_t v;
        // Copies the bit pattern of the double, where a cast would convert its value.
        std::memcpy(&v, &d, 8);
        return v;
    }
    // The graphics of one lightweight polyline record of these bits.
    std::vector<BYTE> Graphics() const
    {
        std::vector<BYTE> record;
        auto put = [&](uint32_t v)
        {
            for (int i = 0; i < 4; ++i)
                record.push_back((BYTE)(v >> (8 * i)));
        };
        // The byte count and the bits together, rounded up to a multiple of four: 5 bytes of bits
        // give (4 + 5 + 3) / 4 * 4 = 12.
        const uint32_t padded = (uint32_t)(4 + m_bytes.size() + 3) / 4 * 4;
        // The whole size is the head of 8, the record's length and kind of 8, and the padded data;
        // the record's own length leaves out the head. With 12 bytes of data these are 28 and 20.
        put(16 + padded);
        put(1);
        put(8 + padded);
        put(host::kProxyLwPolyline);
        // The count before padding, so a reader can tell the bits from the zeros added after them.
        put((uint32_t)m_bytes.size());
        record.insert(record.end(), m_bytes.begin(), m_bytes.end());
        record.resize(16 + padded, 0);
        return record;
    }

private:
    std::vector<BYTE> m_bytes;
    // Place in the last byte where the next bit goes, 0 to 7 from the highest; 0 means that a new
    // byte has to be started.
    int m_at = 0;
};

// Lightweight polylines coded in every form the record has: flags and counts of each width,
// vertices coded against the one before in each of the four ways, thickness and ids passed over.
TEST(ProxyGraphicsRecord, LightweightPolylinesOfEveryCodingRead)
{
    // Both have few zero bytes, 1.1 being 3FF199999999999A, so bytes kept from the first vertex
    // can be told from those replaced in the second.
    const uint64_t prevX = CBits::Raw(1.1), prevY = CBits::Raw(-2.2);
    struct SCase
    {
        const char* name;
        CBits bits;
    };
    std::vector<SCase> cases;
    // Two vertices: the first raw, the second in the given coding of x and y.
    auto two = [&](int flagCode, uint64_t flag, std::function<void(CBits&)> second)
    {
        // The flag comes first, behind a two-bit code for its form: 0 a raw short, 1 a single
        // byte, 2 a zero with nothing after it.
        CBits b;
        if (flagCode == 0)
            b.Put(0, 2).Bytes(flag, 0, 2);
        else if (flagCode == 1)
            b.Put(1, 2).Put(flag, 8);
        else
            b.Put(2, 2);
        b.Put(1, 2).Put(2, 8); // two vertices
        // The first vertex has none before it, so it stands whole and without a code; the second
        // is coded against it, x and then y.
        b.Bytes(prevX, 0, 8).Bytes(prevY, 0, 8);
        second(b);
        return b;
    };
    cases.push_back({"x and y as before", two(2, 0, [](CBits& b) { b.Put(0, 2).Put(0, 2); })});
    // The upper four bytes stay those of the first vertex, so x becomes 3FF1999911223344 in hex.
    cases.push_back(
        {"the low four bytes new",
         two(2, 0, [](CBits& b) { b.Put(1, 2).Bytes(0x11223344, 0, 4).Put(1, 2).Bytes(0x55667788, 0, 4); })});
    // Only the top two bytes are kept, and bytes four and five come before the low four: x becomes
    // 3FF112340A0B0C0D in hex.
    cases.push_back({"bytes four and five and the low four new",
                     two(2, 0,
                         [](CBits& b)
                         {
                             b.Put(2, 2).Bytes(0x123400000000ull, 4, 6).Bytes(0x0A0B0C0D, 0, 4);
                             b.Put(2, 2).Bytes(0xFEDC00000000ull, 4, 6).Bytes(0, 0, 4);
                         })});
    cases.push_back({"whole values", two(2, 0,
                                         [](CBits& b)
                                         {
                                             b.Put(3, 2).Bytes(CBits::Raw(7.5), 0, 8);
                                             b.Put(3, 2).Bytes(CBits::Raw(-0.25), 0, 8);
                                         })});
    // 512 is more than a byte can hold, so the flag needs the form of a raw short.
    cases.push_back(
        {"flag 512 as a raw short: closed", two(0, 512, [](CBits& b) { b.Put(0, 2).Put(0, 2); })});
    cases.push_back({"flag 0 as a byte", two(1, 0, [](CBits& b) { b.Put(0, 2).Put(0, 2); })});
    {
        // Thickness (flag 2), elevation 3 (8), constant width 1 (4), a normal along x (1), ids
        // (1024): thickness and ids passed over.
        CBits b;
        // The flag only tells which values are present; they follow in a fixed order that is not
        // that of the bits: width, elevation, thickness, normal, the counts, the vertices and last
        // the ids.
        b.Put(0, 2).Bytes(2 | 8 | 4 | 1 | 1024, 0, 2);
        b.Put(1, 2);                              // constant width 1.0
        b.Put(0, 2).Bytes(CBits::Raw(3.0), 0, 8); // elevation
        b.Put(0, 2).Bytes(CBits::Raw(0.5), 0, 8); // thickness
        // In the two-bit code of a double, 1 stands for 1.0 and 2 for 0.0, and neither has any
        // bytes after it.
        b.Put(1, 2).Put(2, 2).Put(2, 2);          // normal 1,0,0
        b.Put(1, 2).Put(2, 8);                    // two vertices
        b.Put(1, 2).Put(2, 8);                    // two ids
        b.Bytes(CBits::Raw(4.0), 0, 8).Bytes(CBits::Raw(5.0), 0, 8);
        b.Put(3, 2).Bytes(CBits::Raw(6.0), 0, 8).Put(0, 2); // x 6, y as before
        // An id is coded like a count: 9 fits in a byte, while 300 needs the form of four raw
        // bytes.
        b.Put(1, 2).Put(9, 8).Put(0, 2).Bytes(300, 0, 4);   // ids 9 and 300
        cases.push_back({"elevation, thickness, width, normal and ids", b});
    }
    {
        // Counts as raw longs: three vertices, bulges and widths of three.
        CBits b;
        b.Put(1, 2).Put(16 | 32, 8);
        // The counts of vertices, bulges and widths stand together before the first vertex, each
        // with code 0 and four bytes.
        b.Put(0, 2).Bytes(3, 0, 4).Put(0, 2).Bytes(3, 0, 4).Put(0, 2).Bytes(3, 0, 4);
        b.Bytes(CBits::Raw(0.0), 0, 8).Bytes(CBits::Raw(0.0), 0, 8);
        // Each further vertex changes one coordinate and takes the other from the one before: (10,
        // 0) and then (10, 10).
        b.Put(3, 2).Bytes(CBits::Raw(10.0), 0, 8).Put(0, 2);
        b.Put(0, 2).Put(3, 2).Bytes(CBits::Raw(10.0), 0, 8);
        b.Put(1, 2).Put(2, 2).Put(0, 2).Bytes(CBits::Raw(-0.5), 0, 8); // bulges 1, 0, -0.5
        for (int i = 0; i < 3; ++i)
            b.Put(1, 2).Put(2, 2); // widths 1/0
        cases.push_back({"counts as raw longs, bulges and widths", b});
    }
    {
        CBits b;
        // A flag of 0 and a count of 0, each by its code alone, so the record holds four bits.
        b.Put(2, 2).Put(2, 2);
        cases.push_back({"no vertices", b});
    }
    {
        CBits b;
        b.Put(2, 2).Put(3, 2);
        cases.push_back({"a count of the code no value has", b});
    }
    {
        CBits b;
        // The count says 200, yet the 64 bits that follow are only half of the first vertex, so
        // the reader has to hold the count against the bits left.
        b.Put(2, 2).Put(1, 2).Put(200, 8).Bytes(0, 0, 8);
        cases.push_back({"more vertices than bits", b});
    }
    {
        CBits b;
        b.Put(2, 2).Put(1, 2).Put(1, 2).Bytes(CBits::Raw(1.0), 0, 8).Bytes(0x7FF0000000000000ull, 0, 8);
        cases.push_back({"a vertex not finite", b});
    }
    std::string r;
    for (const SCase& c : cases)
    {
        // Starts with one default primitive, so the number printed tells whether the reader
        // replaces the list or adds to it.
        std::vector<Primitive> read{Primitive()};
        std::wstring why;
        r += std::string(c.name) + ": ";
        // These records name no layer or line type, so empty tables do for reading and for Whole.
        if (host::ReadProxyGraphics(c.bits.Graphics(), {}, read, why))
        {
            r += std::to_string(read.size()) + " read\n";
            for (const Primitive& p : read)
                r += "  " + Whole(p, {}) + "\n";
        }
        else
            r += "refused, " + uzorak::Utf8(why) + "\n";
    }
    uzorak::Proveri("platform/tests/uzorci/ProxyGraphicsPlineCodings.txt", r);
}
} // namespace ProxyGraphicsRecordTests
