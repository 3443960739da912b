/*
 * Drives AcDbDxfFiler, the reader and writer of DXF groups, through tables of inputs and turns
 * what it does into plain text. Five of the six tests build one string and hand it to
 * uzorak::Proveri with the path of a record file under platform/tests/uzorci; the subclass marker
 * test asserts directly instead. On the reading side a text goes first through scan, which fills a
 * vector of items, and then a filer is built over the text and a pointer range of those items. On
 * the writing side an empty filer takes the writes, and its status and text are printed
 * afterwards. The helpers at the top fix how text, numbers, statuses and kinds are spelled, so
 * changing one of them changes the records of several tests.
 */
#include "testkit/Uzorak.h"
#include "host/DxfFiler.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

namespace DxfFilerRecordTests
{
// The text with its line ends shown as '|', a '\r' as "<CR>", other control bytes as <xx> and
// a run of more than eight of one character as <c*n>.
std::string Shown(std::string_view text)
{
    std::string r;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // The run is counted from i forward and includes the character itself, so 300 letters a
        // become "<a*300>" while eight of them stay as they are.
        const char c = text[i];
        size_t run = 1;
        while (i + run < text.size() && text[i + run] == c)
            ++run;
        // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative and
        // would fall among the control characters. Long runs of control bytes are not folded; ten
        // line ends show as ten bars.
        if (run > 8 && (unsigned char)c >= 32)
        {
            r += "<" + std::string(1, c) + "*" + std::to_string(run) + ">";
            // The loop's own ++i steps over the last character of the run, hence one less here.
            i += run - 1;
        }
        else if (c == '\n')
            r += '|';
        else if (c == '\r')
            r += "<CR>";
        else if ((unsigned char)c < 32)
        {
            char b[8];
            std::snprintf(b, sizeof b, "<%02x>", (unsigned char)c);
            r += b;
        }
        else
            r += c;
    }
    return r;
}

// Seventeen significant digits are enough to tell any two different doubles apart, so a change in
// the last bit shows in a record. The price is longer output: 0.1 prints as 0.10000000000000001.
std::string Number(double x)
{
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", x);
    return b;
}

// A status without a name here is still told apart by its number, so an unexpected one shows up in
// the record instead of passing for another.
std::string Status(Acad::ErrorStatus es)
{
    switch (es)
    {
    case Acad::eOk:
        return "ok";
    case Acad::eInvalidDxfCode:
        return "invalid code";
    case Acad::eInvalidInput:
        return "invalid input";
    case Acad::eEndOfFile:
        return "end of file";
    default:
        return "status " + std::to_string((int)es);
    }
}

// Takes what valueKind returns. Binary codes come as -1, which is not one of the RT constants, and
// an unlisted value keeps its number.
std::string Kind(int kind)
{
    switch (kind)
    {
    case -1:
        return "binary";
    case RTREAL:
        return "real";
    case RTSHORT:
        return "short";
    case RTSTR:
        return "text";
    case RT3DPOINT:
        return "point";
    case RTLONG:
        return "long";
    default:
        return "kind " + std::to_string(kind);
    }
}

// Sets the code alone; the caller fills the member that goes with the kind of that code, and the
// rest stays as SGroup constructs it.
AcDbDxfFiler::SGroup Group(short code)
{
    AcDbDxfFiler::SGroup g;
    g.code = code;
    return g;
}

// A group read, by its kind.
std::string Read(const resbuf& rb)
{
    std::string r = std::to_string(rb.restype) + " ";
    // The kind is worked out from the group code in restype, and it decides which member of the
    // resval union may be read. Reading another member would print leftover or misread bytes.
    switch (AcDbDxfFiler::valueKind(rb.restype))
    {
    case -1:
    {
        // The bytes after an 'x', compared exactly; of a long value the first eight and a hash.
        const int n = rb.resval.rbinary.clen;
        r += "bytes " + std::to_string(n) + " x";
        char b[16];
        // A 32-bit FNV-1a hash: each byte is xored in before the multiplication, which wraps in
        // unsigned arithmetic. The result depends on the order of the bytes too, so two swapped
        // bytes past the printed eight still change the record.
        uint32_t hash = 2166136261u;
        for (int i = 0; i < n; ++i)
        {
            const unsigned char v = (unsigned char)rb.resval.rbinary.buf[i];
            hash = (hash ^ v) * 16777619u;
            // Up to 16 bytes are printed whole, and beyond that the first eight alone: 127 bytes
            // give 16 hex digits here and the hash after the loop. The comma keeps the append
            // under the same condition as the formatting, so an old b is not added again.
            if (i < 8 || n <= 16) std::snprintf(b, sizeof b, "%02x", v), r += b;
        }
        if (n > 16) std::snprintf(b, sizeof b, " hash x%08x", hash), r += b;
        break;
    }
    case RT3DPOINT:
        r += "point " + Number(rb.resval.rpoint[0]) + "," + Number(rb.resval.rpoint[1]) + "," +
             Number(rb.resval.rpoint[2]);
        break;
    case RTREAL:
        // The mark is set for every negative number and also for -0, which compares equal to 0 and
        // is told apart by its sign bit.
        r += "real " + Number(rb.resval.rreal) + (std::signbit(rb.resval.rreal) ? " (sign)" : "");
        break;
    case RTSHORT:
        r += "short " + std::to_string(rb.resval.rint);
        break;
    case RTLONG:
        r += "long " + std::to_string(rb.resval.rlong);
        break;
    // Takes text and every kind without a case of its own, so rstring must be valid for whatever
    // lands here.
    default:
        r += "text \"" + Shown(uzorak::Utf8(rb.resval.rstring)) + "\"";
    }
    return r;
}

// The kind of every code, as runs of codes of one kind.
TEST(DxfFilerRecord, KindOfEveryCode)
{
    std::string r;
    // The first code is asked for before the loop, so the loop has a kind to compare with. The
    // -40000 lies outside the range of a short and marks that no run has been closed yet; the
    // first run is then printed as starting at -32768.
    int from = -40000, kind = AcDbDxfFiler::valueKind((short)-32768);
    // The counter is an int and goes one past the last short. At 32768 the kind is taken as
    // INT_MIN, which differs from the kind of the open run and so forces the last run, ending at
    // 32767, to be written.
    for (int c = -32767; c <= 32768; ++c)
    {
        const int k = c <= 32767 ? AcDbDxfFiler::valueKind((short)c) : INT_MIN;
        if (k == kind) continue;
        // A run is written when its successor is met, so it ends at c - 1. If the kind changed at
        // 10, the line for the run before it would end in "..9".
        r += std::to_string(from == -40000 ? -32768 : from) + ".." + std::to_string(c - 1) + " " +
             Kind(kind) + "\n";
        from = c;
        kind = k;
    }
    uzorak::Proveri("platform/tests/uzorci/DxfFilerKinds.txt", r);
}

// Every write of the filer on codes at the ends of their ranges and values at the ends of
// theirs: the status, whether a non-finite number was refused, and the text written.
TEST(DxfFilerRecord, EveryWriteOnCodesAndValuesAtTheirEnds)
{
    using Write = std::function<void(AcDbDxfFiler&)>;
    // One line of the table: the name becomes the heading in the record, and write makes its calls
    // on a filer of its own.
    struct SCase
    {
        const char* name;
        Write write;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Lambdas below hold this string, the byte array and inf by reference. That works because the
    // cases are run in this same function, while all three are still alive.
    const std::wstring longText(300, L'a');
    const BYTE bytes[] = {0x00, 0x0F, 0xA5, 0xFF, 0x10, 0x9C, 0x3B, 0x7E, 0x01, 0x02, 0x03, 0x04, 0x05,
                          0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0xDE, 0xAD, 0xBE, 0xEF};
    std::vector<SCase> cases = {
        {"strings on codes 0 1 9 100 999 1000 1072 2000 32767 -1 -32768, then 1071",
         [](AcDbDxfFiler& f)
         {
             // 1071 stands last because it is an integer code, as the case of longs shows. If its
             // refusal ends the writing, the groups on the other codes are already in the text.
             for (int c : {0, 1, 9, 100, 999, 1000, 1072, 2000, 32767, -1, -32768, 1071})
                 f.writeString((short)c, L"s");
         }},
        {"string escapes", [](AcDbDxfFiler& f) { f.writeString(1, L"a^b\tc\rd\x1f"); }},
        {"string wide with escapes", [](AcDbDxfFiler& f) { f.writeString(1, L"\u00d8^\n\u0161"); }},
        {"string empty and null",
         [](AcDbDxfFiler& f)
         {
             f.writeString(1, L"");
             f.writeString(2, nullptr);
         }},
        {"string of 255 and 256 characters",
         [&](AcDbDxfFiler& f)
         {
             f.writeString(1, longText.substr(0, 255).c_str());
             f.writeString(1, longText.substr(0, 256).c_str());
         }},
        {"string on a real code, then nothing more",
         [](AcDbDxfFiler& f)
         {
             // The three writes after the first are valid by themselves, so the text shows whether
             // a failed write also holds back what follows it.
             f.writeString(40, L"x");
             f.writeString(1, L"y");
             f.writeInt16(70, 1);
             f.writeDouble(40, 1);
         }},
        {"shorts at their code ends",
         [](AcDbDxfFiler& f)
         {
             for (int c : {60, 79, 170, 179, 270, 279, 299, 370, 389, 400, 409, 1060, 1070})
                 f.writeInt16((short)c, 7);
         }},
        {"short values",
         [](AcDbDxfFiler& f)
         {
             f.writeInt16(70, 32767);
             f.writeInt16(70, -32768);
             // 65535 and 70000 do not fit a signed 16-bit value, while code 70 is read as a short;
             // the record shows what becomes of each.
             f.writeUInt16(70, 65535);
             f.writeInt32(70, 70000);
             f.writeBool(70, true);
             f.writeBool(70, false);
         }},
        {"bytes of codes 280 and 289, 290 beside",
         [](AcDbDxfFiler& f)
         {
             // 300 and -129 do not fit in eight bits; their low bytes are 44 and 127, so a
             // narrowed value is easy to tell from a full one. Code 290 gets the same 300 for
             // comparison.
             f.writeInt16(280, 300);
             f.writeInt16(289, -129);
             f.writeInt16(290, 300);
             f.writeInt8(281, -1);
             f.writeUInt8(282, 255);
         }},
        {"longs at their code ends and values",
         [](AcDbDxfFiler& f)
         {
             for (int c : {90, 99, 420, 429, 440, 459, 1071})
                 f.writeInt32((short)c, 5);
             f.writeInt32(90, INT_MAX);
             f.writeInt32(90, INT_MIN);
             // As 32 bits this is the same pattern as -1, so the text tells whether the signed or
             // the unsigned reading was written.
             f.writeUInt32(90, 4294967295u);
             f.writeInt16(90, -2);
         }},
        {"integer on a text code", [](AcDbDxfFiler& f) { f.writeInt16(1, 1); }},
        {"integer on a real code", [](AcDbDxfFiler& f) { f.writeInt32(40, 1); }},
        {"reals at their code ends",
         [](AcDbDxfFiler& f)
         {
             for (int c : {19, 59, 110, 149, 211, 239, 460, 469, 1014, 1059})
                 f.writeDouble((short)c, 0.5);
         }},
        {"real values",
         [](AcDbDxfFiler& f)
         {
             // The values sit where formatting tends to go wrong: a negative zero, a fraction with
             // no exact binary form, the smallest positive double, and whole numbers on both sides
             // of 2^53, which is about 9.007e15.
             for (double v : {0.0, -0.0, 0.1, -1.5, 1e300, 5e-324, 123456789012345.0, 1e16})
                 f.writeDouble(40, v);
         }},
        {"real infinite",
         [&](AcDbDxfFiler& f)
         {
             // Finite numbers stand on both sides of the infinite one, which shows both what was
             // kept from before the refusal and whether anything is added after it.
             f.writeDouble(40, 1);
             f.writeDouble(40, inf);
             f.writeDouble(40, 2);
         }},
        {"real not a number", [](AcDbDxfFiler& f) { f.writeDouble(41, std::nan("")); }},
        {"real on a point code", [](AcDbDxfFiler& f) { f.writeDouble(10, 1); }},
        {"points on codes 10 18 210 1010 1013",
         [](AcDbDxfFiler& f)
         {
             const double p[3] = {1, -2.5, 3e-3};
             for (int c : {10, 18, 210, 1010, 1013})
                 f.writePoint3d((short)c, p);
         }},
        {"points of two",
         [](AcDbDxfFiler& f)
         {
             // The array has exactly two elements, so a two-coordinate write that touched a third
             // would read past its end.
             const double p[2] = {4, 5};
             f.writePoint2d(10, p);
             f.writePoint2d(1011, p);
         }},
        {"point with an infinite z",
         [&](AcDbDxfFiler& f)
         {
             const double p[3] = {1, 2, inf};
             f.writePoint3d(10, p);
         }},
        {"point with an infinite y of two",
         [&](AcDbDxfFiler& f)
         {
             const double p[2] = {1, inf};
             f.writePoint2d(10, p);
         }},
        {"point on codes 19 and 40",
         [](AcDbDxfFiler& f)
         {
             const double p[3] = {1, 2, 3};
             f.writePoint3d(19, p);
         }},
        {"binary chunks on 310 319 1004",
         [&](AcDbDxfFiler& f)
         {
             for (int c : {310, 319, 1004})
             {
                 // The buffer in ads_binary is a plain char pointer, so the cast drops const. The
                 // array itself is const, and writing through this pointer would be undefined
                 // behaviour.
                 ads_binary chunk{3, (char*)bytes};
                 f.writeBinaryChunk((short)c, chunk);
             }
         }},
        {"binary chunk of 25 bytes and empty",
         [&](AcDbDxfFiler& f)
         {
             ads_binary chunk{25, (char*)bytes};
             f.writeBinaryChunk(310, chunk);
             // A null pointer goes with a size of zero here; the case further down gives a null
             // pointer with a size of 2.
             ads_binary empty{0, nullptr};
             f.writeBinaryChunk(310, empty);
         }},
        {"binary chunk of negative size",
         [&](AcDbDxfFiler& f)
         {
             ads_binary chunk{-1, (char*)bytes};
             f.writeBinaryChunk(310, chunk);
         }},
        {"binary chunk without bytes",
         [&](AcDbDxfFiler& f)
         {
             ads_binary chunk{2, nullptr};
             f.writeBinaryChunk(310, chunk);
         }},
        {"binary chunk on 320",
         [&](AcDbDxfFiler& f)
         {
             ads_binary chunk{1, (char*)bytes};
             f.writeBinaryChunk(320, chunk);
         }},
        {"chunks of 1, 7, 127 and none",
         [&](AcDbDxfFiler& f)
         {
             // The last argument is the size of a chunk and the one before it the number of bytes.
             // The sizes cover one byte at a time, a size that does not divide the data (25 is
             // three times 7 and 4 over), one larger than all the data, and no data at all.
             f.writeBinaryChunks(310, bytes, 3, 1);
             f.writeBinaryChunks(310, bytes, 25, 7);
             f.writeBinaryChunks(310, bytes, 25, 127);
             f.writeBinaryChunks(310, bytes, 0, 5);
         }},
        {"chunks of 0", [&](AcDbDxfFiler& f) { f.writeBinaryChunks(310, bytes, 3, 0); }},
        {"chunks of 128", [&](AcDbDxfFiler& f) { f.writeBinaryChunks(310, bytes, 3, 128); }},
        {"chunks without bytes", [&](AcDbDxfFiler& f) { f.writeBinaryChunks(310, nullptr, 3, 5); }},
        {"chunks on a text code", [&](AcDbDxfFiler& f) { f.writeBinaryChunks(1, bytes, 3, 5); }},
        {"ids on 330 and 369, the null id",
         [](AcDbDxfFiler& f)
         {
             f.writeObjectId(330, AcDbObjectId());
             f.writeObjectId(369, AcDbObjectId());
         }},
        {"id on 329", [](AcDbDxfFiler& f) { f.writeObjectId(329, AcDbObjectId()); }},
        {"id on 370", [](AcDbDxfFiler& f) { f.writeObjectId(370, AcDbObjectId()); }},
        {"groups of every kind",
         [&](AcDbDxfFiler& f)
         {
             // Seven groups, each filling the member its own code calls for. The codes match those
             // used with the single writes above, so the two ways of writing can be compared in
             // the record.
             AcDbDxfFiler::SGroup text = Group(1), real = Group(40), point = Group(10), flat = Group(11),
                                  number = Group(70), big = Group(90), binary = Group(310);
             text.text = L"t^";
             real.real[0] = 2.25;
             point.real[0] = 1, point.real[1] = 2, point.real[2] = 3;
             // The third coordinate is set although the group has two dimensions: a 6 in the text
             // would mean that dimensions was not heeded.
             flat.real[0] = 4, flat.real[1] = 5, flat.real[2] = 6, flat.dimensions = 2;
             number.integer = -3;
             big.integer = 100000;
             binary.binary = {0xAB, 0x01};
             for (const auto* g : {&text, &real, &point, &flat, &number, &big, &binary})
                 f.writeGroup(*g);
         }},
        {"group of an integer on a text code",
         [](AcDbDxfFiler& f)
         {
             // The integer is set but the code calls for text, and then for a real, so the record
             // shows whether writeGroup goes by the code or by the member that was filled.
             AcDbDxfFiler::SGroup g = Group(1);
             g.integer = 4;
             f.writeGroup(g);
             g.code = 40;
             f.writeGroup(g);
         }},
        {"groups as text, inserted, erased",
         [](AcDbDxfFiler& f)
         {
             f.writeString(0, L"A");
             // This text is a whole group with its own padding and line ends, unlike writeString,
             // which is given a code and a value.
             f.writeText("  8\nL\n");
             f.insertText(0, "999\nfirst\n");
             // Four characters are exactly the "999" and its line end put in just before, which
             // leaves "first" without a code line.
             f.eraseText(0, 4);
             // Position 1000 is far beyond the end of this short text. The write after it shows
             // whether the filer still accepts text.
             f.insertText(1000, "x");
             f.writeText("lost");
         }},
        {"cleared after a failure",
         [&](AcDbDxfFiler& f)
         {
             // The filer is made to fail first, so the record shows whether clear resets the
             // status and the non-finite mark as well as the text.
             f.writeDouble(40, inf);
             f.clear();
             f.writeString(1, L"again");
         }},
        {"checked only",
         [&](AcDbDxfFiler& f)
         {
             f.setCheckOnly(true);
             const double p[3] = {1, 2, 3};
             f.writeString(1, L"x");
             f.writeInt16(70, 1);
             f.writeDouble(40, 1);
             f.writePoint3d(10, p);
             f.writeBinaryChunks(310, bytes, 3, 2);
             ads_binary chunk{1, (char*)bytes};
             f.writeBinaryChunk(310, chunk);
             f.writeObjectId(330, AcDbObjectId());
             // The one value expected to be refused comes last. The status is read once, after all
             // the calls, and a failure earlier in the list could hide what the valid writes did.
             f.writeDouble(40, inf);
         }},
    };
    std::string r;
    for (const SCase& c : cases)
    {
        // A new filer for every case, so that a failure in one cannot carry over into the next.
        AcDbDxfFiler f;
        c.write(f);
        // The text is printed whatever the status, so what a failed case wrote before its failure
        // is recorded too.
        r += std::string(c.name) + ": " + Status(f.filerStatus()) + (f.nonFinite() ? " non-finite" : "") +
             "\n  " + Shown(f.text()) + "\n";
    }
    uzorak::Proveri("platform/tests/uzorci/DxfFilerWrites.txt", r);
}

// Texts scanned: refused with the line and reason, or each group read back in turn.
TEST(DxfFilerRecord, TextsScannedAndReadGroupByGroup)
{
    // Two hex digits make a byte: 254 digits are 127 bytes and 256 digits are 128, the sizes given
    // in the names of the two binary cases.
    const std::string chunk255(254, 'A'), chunk256(256, 'b');
    // Lines alternate between a code and its value. A point is spread over up to three such pairs,
    // with y on the code of x plus 10 and z on plus 20, as in 18, 28, 38 or 1013, 1023, 1033.
    const std::vector<std::pair<const char*, std::string>> texts = {
        {"codes of every width", "0\nA\n  1\nB\n 10\n1\n 20\n2\n 30\n3\n1000\nC\n-5\nD\n32767\nE\n"},
        {"codes with spaces after, a CR line end", "  0 \r\nA\r\n70\r\n 5 \r\n"},
        {"code out of range", "32768\nA\n"},
        {"code below range", "-32769\nA\n"},
        {"code not a number", "abc\nA\n"},
        {"code of two digits after two spaces", "  x5\nA\n"},
        {"a code without a value", "  0\nA\n  1\n"},
        {"empty", ""},
        {"a point of two", " 10\n1.5\n 20\n-2\n  0\nA\n"},
        {"a point without y", " 10\n1\n  0\nA\n"},
        {"a point with y of another code", " 10\n1\n 21\n2\n"},
        {"a point of bad y", " 10\n1\n 20\ny\n"},
        {"a point of bad z", " 10\n1\n 20\n2\n 30\nz\n"},
        {"a point of bad x", " 10\nx\n"},
        {"point codes 18 210 1013",
         " 18\n1\n 28\n2\n 38\n3\n210\n0\n220\n0\n230\n1\n1013\n4\n1023\n5\n1033\n6\n"},
        {"reals", " 40\n-0\n 40\n1e-320\n 40\n+2.5\n 40\n0x10\n 40\n  7.25  \n 40\n123456789012345678\n"},
        {"real too large", " 40\n1e400\n"},
        {"real nan", " 40\nnan\n"},
        {"real empty", " 40\n\n"},
        {"real with a letter after", " 40\n1.5x\n"},
        {"shorts at their ends", " 70\n32767\n 70\n-32768\n 70\n  12  \n280\n-1\n"},
        {"short too large", " 70\n32768\n"},
        {"short too small", " 70\n-32769\n"},
        {"short of a real", " 70\n1.5\n"},
        {"longs at their ends", " 90\n2147483647\n 90\n-2147483648\n1071\n+9\n"},
        {"long too large", " 90\n2147483648\n"},
        {"long of twenty digits", " 90\n12345678901234567890\n"},
        {"binary", "310\n00ff0A\n310\n\n1004\nDEADbeef \n"},
        {"binary of 127 bytes", "310\n" + chunk255 + "\n"},
        {"binary of 128 bytes", "310\n" + chunk256 + "\n"},
        {"binary odd", "310\nABC\n"},
        {"binary not hex", "310\nGG\n"},
        {"binary of 16 with a bad one", "310\n00112233445566778899AABBCCDDEEFG\n"},
        {"escapes", "  1\na^ b^Jc^@d\n  1\n\xc3\x98^I\n"},
        {"escape at the end", "  1\nab^\n"},
        {"escape of a small letter", "  1\n^a\n"},
        {"a long text line", "  1\n" + std::string(40, 'q') + "\n  2\nshort\n"},
        {"no line end at the last", "  0\nEOF"},
    };
    std::string r;
    for (const auto& [name, text] : texts)
    {
        // The vector starts with one element on purpose: the count printed after a refusal then
        // shows whether scan cleared or kept what was there before.
        std::vector<AcDbDxfFiler::SItem> items(1);
        std::string why;
        r += std::string(name) + ": ";
        if (!AcDbDxfFiler::scan(text, items, why))
        {
            r += "refused, " + why + "; items " + std::to_string(items.size()) + "\n";
            continue;
        }
        r += std::to_string(items.size()) + " items\n";
        // The filer gets raw pointers into items, so the vector must not grow or shrink while f is
        // being read.
        AcDbDxfFiler f(text, items.data(), items.data() + items.size());
        resbuf rb;
        // Any status other than eOk ends the loop; the line after it records whether that was the
        // end of the groups or a failure on the way.
        while (f.readResBuf(&rb) == Acad::eOk)
            r += "  " + Read(rb) + "\n";
        r += "  then " + Status(f.filerStatus()) + "\n";
    }
    uzorak::Proveri("platform/tests/uzorci/DxfFilerScans.txt", r);
}

// Moving through the groups: skipping, stepping back, subclass markers, handles, the groups of a
// reading and of a writing filer, kept groups.
TEST(DxfFilerRecord, StepsThroughTheGroupsOfARecord)
{
    // The six groups on 330 stand one after another, and the loop over handles below relies on
    // that. They hold ordinary handles, a zero, one that is not hex, an empty one, and one of 17
    // digits, where 64 bits hold 16.
    const std::string text =
        "  0\nLINE\n  5\n1F\n100\nAcDbEntity\n 10\n1\n 20\n2\n 30\n3\n100\nAcDb\xc3\x98\n"
        "330\n1F\n330\n0\n330\n2A\n330\nG1\n330\n\n330\n12345678901234567\n  8\nL\n"
        "340\n3\n 40\n0.5\r\n";
    std::vector<AcDbDxfFiler::SItem> items;
    std::string why;
    ASSERT_TRUE(AcDbDxfFiler::scan(text, items, why)) << why;
    std::string r = "items " + std::to_string(items.size()) + "; lines of the items:";
    for (const auto& item : items)
        r += " " + std::to_string(AcDbDxfFiler::lineOf(text, item));
    r += "\n";
    AcDbDxfFiler f(text, items.data(), items.data() + items.size());
    // An empty map, so no handle can be found in it. The filer is given its address, and the map
    // outlives every filer it is set on.
    const std::unordered_map<uint64_t, AcDbObjectId> none;
    f.setObjectIds(&none);
    // The next code, the count left and the end mark are read inside the body, after the call
    // passed as an argument has run, so each line shows the filer as the step left it.
    auto stepOf = [&](const AcDbDxfFiler& of, const std::string& what, Acad::ErrorStatus es)
    {
        r += what + ": " + Status(es) + ", next " + std::to_string(of.peekCode()) + ", left " +
             std::to_string(of.groupsLeft()) + (of.atEOF() ? ", at end" : "") + "\n";
    };
    auto step = [&](const std::string& what, Acad::ErrorStatus es) { stepOf(f, what, es); };
    resbuf rb;
    step("push back before any read", f.pushBackItem());
    step("read " + std::string(f.readResBuf(&rb) == Acad::eOk ? Read(rb) : "-"), f.filerStatus());
    step("push back", f.pushBackItem());
    // One group was read and the first call went back over it, so this one has nothing before it
    // to return to.
    step("push back again", f.pushBackItem());
    step("skip", f.skipItem());
    step("subclass marker when not at one: " + std::to_string(f.atSubclassData(L"AcDbEntity")),
         f.filerStatus());
    step("skip", f.skipItem());
    // The names that do not match come before the one that does, because a match passes the marker
    // and a mismatch leaves it in place. AcDbEnt is a mere beginning of the value and tests that
    // the whole name is compared.
    step("other subclass: " + std::to_string(f.atSubclassData(L"AcDbLine")), f.filerStatus());
    step("shorter subclass: " + std::to_string(f.atSubclassData(L"AcDbEnt")), f.filerStatus());
    step("subclass: " + std::to_string(f.atSubclassData(L"AcDbEntity")), f.filerStatus());
    // The lines on 10, 20 and 30 form one item, so a single skip takes all three and leads to the
    // next marker.
    step("skip a point", f.skipItem());
    step("last group " + std::to_string(f.lastGroup().code) + " of " +
             std::to_string(f.lastGroup().dimensions) + ": " + Number(f.lastGroup().real[2]),
         f.filerStatus());
    // Asked while the filer stands at a marker, and before the matching name below moves it on.
    step("null name subclass: " + std::to_string(f.atSubclassData(nullptr)), f.filerStatus());
    step("wide subclass: " + std::to_string(f.atSubclassData(L"AcDb\u00d8")), f.filerStatus());
    for (int i = 0; i < 6; ++i)
    {
        AcDbObjectId id;
        const AcDbDxfFiler::SItem* at = &items[0];
        // The search has no check for the end: the text must contain a 330, or it would run past
        // the items.
        while (at->code != 330)
            ++at;
        at += i;
        // Each handle gets a filer that starts right at it, so a refused handle has no effect on
        // the one after.
        AcDbDxfFiler one(text, at, items.data() + items.size());
        one.setObjectIds(&none);
        const Acad::ErrorStatus es = one.readObjectId(id);
        r += "handle " + std::to_string(i) + ": " + Status(es) + (id.isNull() ? " null" : " an id") +
             ", missing";
        for (const std::wstring& m : one.missingHandles())
            r += " " + uzorak::Utf8(m);
        r += "\n";
    }
    {
        AcDbObjectId id;
        AcDbDxfFiler g(text, items.data(), items.data() + items.size());
        // The first group is the name LINE on code 0, which is not a handle. The second line asks
        // for the status separately, to show whether the failure stays with the filer.
        stepOf(g, "handle from a name group", g.readObjectId(id));
        stepOf(g, "then", g.filerStatus());
    }
    {
        AcDbObjectId id;
        // Begin and end are the same pointer, which gives a filer with no groups at all.
        AcDbDxfFiler g(text, items.data() + items.size(), items.data() + items.size());
        stepOf(g, "handle at the end", g.readObjectId(id));
    }
    r += "groups of the reading filer:";
    for (const AcDbDxfFiler::SGroup& g : f.groups())
        r += " " + std::to_string(g.code) + (g.dimensions == 3 ? "" : "/" + std::to_string(g.dimensions));
    r += "\n";
    AcDbDxfFiler w;
    w.writeString(0, L"A");
    const double p[2] = {1, 2};
    w.writePoint2d(10, p);
    w.writeDouble(40, 3);
    r += "groups written:";
    for (const AcDbDxfFiler::SGroup& g : w.groups())
        r += " " + std::to_string(g.code) + "/" + std::to_string(g.dimensions) + " " + Number(g.real[0]) +
             " " + Number(g.real[1]) + " " + uzorak::Utf8(g.text);
    // Written after the groups were listed once, so the count that follows shows whether the list
    // takes in later writes.
    w.writeInt16(70, 4);
    r += "; then " + std::to_string(w.groups().size()) + " groups\n";

    const AcDbDxfFiler::CKeptGroups kept(text, items.data(), items.data() + items.size());
    // One item short at the end, so the comparison below has to notice a difference in length when
    // all the earlier groups agree.
    const AcDbDxfFiler::CKeptGroups fewer(text, items.data(), items.data() + items.size() - 1);
    r += "kept " + std::to_string(kept.size()) + ":";
    for (size_t i = 0; i < kept.size(); ++i)
        r += " " + std::to_string(kept.code(i)) + "=" + Shown(kept.value(i));
    r += std::string("\nkept the same as itself ") + (kept == kept ? "yes" : "no") + ", as fewer " +
         (kept == fewer ? "yes" : "no") + "\n";
    // Starts from an empty filer, so its text comes from the kept groups alone and can be held
    // against the text they were taken from.
    AcDbDxfFiler back;
    back.writeKept(kept);
    r += "written back: " + Shown(back.text()) + "\n";
    uzorak::Proveri("platform/tests/uzorci/DxfFilerSteps.txt", r);
}

// Hex bytes of values and angles between degrees and radians.
// A subclass marker is matched whole, whatever its first character: plain, wide or a caret.
TEST(DxfFilerRecord, ASubclassMarkerMatchesWholeWhateverItsFirstCharacter)
{
    const struct
    {
        // The value as UTF-8 bytes. Some literals below are split in two because a hex escape
        // takes in every hex digit that follows: unsplit, the D of "Db" would be read as part of
        // \x98.
        const char* value;
        const wchar_t* name;
        bool same;
    } cases[] = {
        {"AcDbX", L"AcDbX", true},
        {"AcDbX", L"cDbX", false},
        {"AcDbX", L"BcDbX", false},
        {"\xc3\x98"
         "Db",
         L"\u00d8Db", true},
        {"\xc3\x98"
         "Db",
         L"ODb", false},
        {"ODb", L"\u00d8Db", false},
        {"Z\xc3\x98", L"Z\u00d8", true},
        {"X", L"X", true},
        {"X", L"Y", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        // The group on code 0 after the marker gives peekCode something definite to show once the
        // marker has been passed.
        const std::string text = std::string("100\n") + c.value + "\n  0\nEOF\n";
        std::vector<AcDbDxfFiler::SItem> items;
        std::string why;
        // A failed ASSERT leaves the whole test, so the cases after it are not run; the EXPECT
        // checks below let the loop go on.
        ASSERT_TRUE(AcDbDxfFiler::scan(text, items, why)) << why;
        AcDbDxfFiler f(text, items.data(), items.data() + items.size());
        EXPECT_EQ(c.same, f.atSubclassData(c.name));
        // Matched, the marker is passed; else it stays.
        EXPECT_EQ(c.same ? 0 : 100, f.peekCode());
    }
}

TEST(DxfFilerRecord, HexBytesAndAngles)
{
    std::string r;
    for (const char* v : {"", "00", "0aFf", " 1F ", "abc", "0g", "g0", "-1"})
    {
        // Starts with two nines, so the output shows whether hexBytes replaces the content, adds
        // to it, or leaves it alone when it refuses.
        std::vector<BYTE> b(2, 9);
        const bool ok = AcDbDxfFiler::hexBytes(v, b);
        r += "\"" + std::string(v) + "\": " + (ok ? "ok" : "refused") + " " + std::to_string(b.size());
        for (BYTE x : b)
            r += " " + std::to_string(x);
        r += "\n";
    }
    for (double d : {0.0, 90.0, -30.0, 45.5, 359.99999999, 360.0, 720.5, -1080.0, 1e20})
    {
        // The angle goes to radians and back to see what the round trip costs.
        const double rad = AcDbDxfFiler::radiansOf(d);
        const double back = AcDbDxfFiler::degreesOf(rad);
        // The result is held against the remainder after whole turns: 720.5 is compared with 0.5,
        // and -30 stays -30 because fmod keeps the sign of its first argument. The comparison is
        // exact on purpose, and its outcome is recorded, not required.
        r += "degrees " + Number(d) + ": radians " + Number(rad) + " back " + Number(back) +
             (back == std::fmod(d, 360.0) ? " exactly" : " not exactly") + "\n";
    }
    uzorak::Proveri("platform/tests/uzorci/DxfFilerHexAndAngles.txt", r);
}
} // namespace DxfFilerRecordTests
