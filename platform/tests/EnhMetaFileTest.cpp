/*
 * Records drawing calls into an enhanced metafile, then checks the outcome in two ways: by reading
 * the stored bytes and by playing them onto a bitmap and looking at pixels. A recording device
 * context is closed into a handle, Bits copies the handle's contents out, and Records, Types, Find
 * and U32 take those bytes apart by offset. The loading tests change single fields in such a copy
 * and hand it back to SetEnhMetaFileBits. The fixture holds the reference device context that
 * recordings are made against, and a list of handles that TearDown deletes.
 */
#include "testkit/GdiFixture.h"
#include "gfx/CMetaFileDC.h"
#include "gfx/EnhMetaFile.h"
#include "os/System.h"

#include <cstring>
#include <numeric>

namespace EnhMetaFileTests
{
namespace
{
// 100 pixels at 96 per inch, in hundredths of a millimetre.
const RECT kFrame{0, 0, 2646, 2646};

// The first call has no buffer and returns only the size needed; the second fills a buffer of that
// size. The handle stays open and still belongs to whoever held it.
std::vector<BYTE> Bits(HENHMETAFILE metafile)
{
    std::vector<BYTE> bytes(GetEnhMetaFileBits(metafile, 0, nullptr));
    EXPECT_EQ(GetEnhMetaFileBits(metafile, (UINT)bytes.size(), bytes.data()), bytes.size());
    return bytes;
}

// An offset instead of a pointer, so a position found in one image can be used to alter a copy of
// it.
struct SRecord
{
    DWORD type;
    size_t offset;
};

// Walks the chain in which each record begins with its type and its size, and the size leads to
// the next record. A tail shorter than those 8 bytes is ignored. A size that overruns the end is
// not reported: the record is listed and the walk stops.
std::vector<SRecord> Records(const std::vector<BYTE>& bytes)
{
    std::vector<SRecord> records;
    for (size_t at = 0; at + 8 <= bytes.size();)
    {
        DWORD type, size;
        // Copied instead of read through a DWORD pointer, since a damaged size can leave the walk
        // at an unaligned offset.
        std::memcpy(&type, &bytes[at], 4);
        std::memcpy(&size, &bytes[at + 4], 4);
        records.push_back({type, at});
        // A size below 8 does not even cover the type and size fields, and a size of 0 would keep
        // the loop at the same offset forever. The record itself has already been listed.
        if (size < 8) break;
        at += size;
    }
    return records;
}

// Keeps order and repeats, so one comparison checks the whole sequence of records.
std::vector<DWORD> Types(const std::vector<BYTE>& bytes)
{
    std::vector<DWORD> types;
    for (const SRecord& r : Records(bytes))
        types.push_back(r.type);
    return types;
}

// There is no bounds check: the caller must know that at + 4 does not pass the end.
DWORD U32(const std::vector<BYTE>& bytes, size_t at)
{
    DWORD v;
    std::memcpy(&v, &bytes[at], 4);
    return v;
}

void Put32(std::vector<BYTE>& bytes, size_t at, DWORD v)
{
    std::memcpy(&bytes[at], &v, 4);
}

// Gives the first match only. The failure is not fatal, and the 0 returned with it is also the
// offset of the header, so a caller carries on reading header bytes.
size_t Find(const std::vector<BYTE>& bytes, DWORD type)
{
    for (const SRecord& r : Records(bytes))
        if (r.type == type) return r.offset;
    ADD_FAILURE() << "no record of type " << type;
    return 0;
}

class EnhMetaFileTest : public CGdiFixture
{
protected:
    void SetUp() override { m_reference = Keep(CreateCompatibleDC(nullptr)); }
    void TearDown() override
    {
        for (HENHMETAFILE metafile : m_metafiles)
            DeleteEnhMetaFile(metafile);
        DeleteDC(m_reference);
        CGdiFixture::TearDown();
    }

    // Ends the recording, after which the device context must not be used again. The handle goes
    // into m_metafiles, so callers must not delete it. The check is EXPECT because ASSERT cannot
    // be used in a function that returns a value.
    HENHMETAFILE Close(HDC recording)
    {
        HENHMETAFILE metafile = CloseEnhMetaFile(recording);
        EXPECT_NE(metafile, nullptr);
        m_metafiles.push_back(metafile);
        return metafile;
    }

    // A red 1-pixel pen and a blue brush, then Rectangle(10, 10, 50, 30).
    std::vector<BYTE> RectangleImage()
    {
        // With no file name the metafile is kept in memory. The frame is what playback later fits
        // onto its target rectangle.
        HDC dc = CreateEnhMetaFileW(m_reference, nullptr, &kFrame, nullptr);
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
        HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
        SelectObject(dc, pen);
        SelectObject(dc, brush);
        SetBkMode(dc, TRANSPARENT);
        Rectangle(dc, 10, 10, 50, 30);
        // Closed before the pen and brush are deleted; deleting them while recording would add
        // EMR_DELETEOBJECT records and break the sequence the first test expects.
        std::vector<BYTE> bytes = Bits(Close(dc));
        DeleteObject(pen);
        DeleteObject(brush);
        return bytes;
    }

    // A line from (10, 20) to (60, 20) with a black pen of the width.
    HENHMETAFILE LineImage(int width)
    {
        HDC dc = CreateEnhMetaFileW(m_reference, nullptr, &kFrame, nullptr);
        HPEN pen = CreatePen(PS_SOLID, width, 0);
        SelectObject(dc, pen);
        MoveToEx(dc, 10, 20, nullptr);
        // LineTo leaves out its end point, so at original size the pixels drawn are x = 10 to 59.
        LineTo(dc, 60, 20);
        HENHMETAFILE metafile = Close(dc);
        DeleteObject(pen);
        return metafile;
    }

    // The rows of column x that are black.
    int BlackRows(HDC dc, int x, int height)
    {
        // Measures how thick a horizontal line is where it crosses x. Each comparison adds 1 or 0,
        // and a pixel outside the surface gives CLR_INVALID, which is not counted as black.
        int rows = 0;
        for (int y = 0; y < height; ++y)
            rows += GetPixel(dc, x, y) == 0;
        return rows;
    }

    HDC m_reference = nullptr;
    // Owned handles, deleted in TearDown. A handle that does not come from Close has to be pushed
    // here by the test.
    std::vector<HENHMETAFILE> m_metafiles;
};

TEST_F(EnhMetaFileTest, RectangleImageHasHeaderRecordsAndEofAndRoundTrips)
{
    const std::vector<BYTE> bytes = RectangleImage();
    ASSERT_GE(bytes.size(), sizeof(ENHMETAHEADER));
    EXPECT_EQ(U32(bytes, 0), (DWORD)EMR_HEADER);
    // Offsets into ENHMETAHEADER: 40 is dSignature, 44 nVersion, 48 nBytes and 52 nRecords. The
    // refusal test spoils three of these by the same numbers.
    EXPECT_EQ(U32(bytes, 40), ENHMETA_SIGNATURE);
    EXPECT_EQ(U32(bytes, 44), 0x10000u);
    EXPECT_EQ(U32(bytes, 48), bytes.size());
    const std::vector<DWORD> types = Types(bytes);
    EXPECT_EQ(U32(bytes, 52), types.size());
    // Both objects are created before either is selected, yet each create record stands right
    // before its own select record: an object is written when it is first selected, not when it is
    // made.
    EXPECT_EQ(types, (std::vector<DWORD>{EMR_HEADER, EMR_CREATEPEN, EMR_SELECTOBJECT, EMR_CREATEBRUSHINDIRECT,
                                         EMR_SELECTOBJECT, EMR_SETBKMODE, EMR_RECTANGLE, EMR_EOF}));
    // Sizes in multiples of 4 keep every following record aligned for DWORD access.
    for (const SRecord& r : Records(bytes))
        EXPECT_EQ(U32(bytes, r.offset + 4) % 4, 0u) << r.type;

    ENHMETAHEADER header;
    std::memcpy(&header, bytes.data(), sizeof header);
    EXPECT_EQ(header.nHandles, 3); // two objects and the metafile
    EXPECT_EQ(header.rclFrame.right, 2646);
    EXPECT_EQ(header.szlDevice.cx, GetDeviceCaps(m_reference, HORZRES));
    EXPECT_EQ(header.szlMillimeters.cx, GetDeviceCaps(m_reference, HORZSIZE));
    EXPECT_EQ(header.szlMillimeters.cy, GetDeviceCaps(m_reference, VERTSIZE));

    const size_t pen = Find(bytes, EMR_CREATEPEN);
    // 8 bytes of type and size, 4 of index and 16 of LOGPEN make 28. Within LOGPEN the style takes
    // 4 bytes and the width, a POINT, takes 8, which puts the colour at 8 + 4 + 4 + 8 = 24.
    EXPECT_EQ(U32(bytes, pen + 4), 28u);
    // Slot 0 of the handle table stands for the metafile itself, so the first object gets 1.
    EXPECT_EQ(U32(bytes, pen + 8), 1u);              // ihPen
    EXPECT_EQ(U32(bytes, pen + 24), RGB(255, 0, 0)); // lopnColor
    EXPECT_EQ(U32(bytes, Find(bytes, EMR_SETBKMODE) + 8), (DWORD)TRANSPARENT);
    const size_t box = Find(bytes, EMR_RECTANGLE);
    RECT rclBox;
    std::memcpy(&rclBox, &bytes[box + 8], sizeof rclBox);
    EXPECT_EQ(CRect(rclBox), CRect(10, 10, 50, 30));

    HENHMETAFILE loaded = SetEnhMetaFileBits((UINT)bytes.size(), bytes.data());
    ASSERT_NE(loaded, nullptr);
    m_metafiles.push_back(loaded);
    // Loading and copying must keep the image byte for byte, not merely produce an equivalent one.
    EXPECT_EQ(Bits(loaded), bytes);
    HENHMETAFILE copy = CopyEnhMetaFileW(loaded, nullptr);
    m_metafiles.push_back(copy);
    EXPECT_EQ(Bits(copy), bytes);
    ENHMETAHEADER read{};
    EXPECT_EQ(GetEnhMetaFileHeader(copy, sizeof read, &read), sizeof read);
    EXPECT_EQ(std::memcmp(&read, bytes.data(), sizeof read), 0);
}

TEST_F(EnhMetaFileTest, DeletedObjectsFreeTheirSlotsAndStockObjectsCarryTheStockBit)
{
    HDC dc = CreateEnhMetaFileW(m_reference, nullptr, &kFrame, nullptr);
    HPEN first = CreatePen(PS_DASH, 1, 0);
    SelectObject(dc, first);
    // Takes the first pen out of the device context so that it can be deleted on the next line. A
    // stock object needs no create record and no slot.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(first);
    HPEN second = CreatePen(PS_SOLID, 3, 0);
    SelectObject(dc, second);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    const std::vector<BYTE> bytes = Bits(Close(dc));
    DeleteObject(second);
    EXPECT_EQ(Types(bytes), (std::vector<DWORD>{EMR_HEADER, EMR_CREATEPEN, EMR_SELECTOBJECT, EMR_SELECTOBJECT,
                                                EMR_DELETEOBJECT, EMR_CREATEPEN, EMR_SELECTOBJECT,
                                                EMR_SELECTOBJECT, EMR_EOF}));
    // Positions in the list above: 3 selects the stock pen, 5 creates the second pen and 7 selects
    // the stock brush.
    const std::vector<SRecord> records = Records(bytes);
    EXPECT_EQ(U32(bytes, records[3].offset + 8), ENHMETA_STOCK_OBJECT | BLACK_PEN);
    EXPECT_EQ(U32(bytes, records[5].offset + 8), 1u); // the freed slot again
    EXPECT_EQ(U32(bytes, records[7].offset + 8), ENHMETA_STOCK_OBJECT | NULL_BRUSH);
    ENHMETAHEADER header;
    std::memcpy(&header, bytes.data(), sizeof header);
    // Two pens were created, but the second reuses slot 1, so the table needs only that slot and
    // slot 0. The field gives the table's size, not the number of objects created.
    EXPECT_EQ(header.nHandles, 2);
}

// Every kind of record, drawn straight and recorded.
void DrawScene(HDC dc)
{
    // Must come first: SetWorldTransform fails in the compatible graphics mode.
    SetGraphicsMode(dc, GM_ADVANCED);
    HPEN wide = CreatePen(PS_SOLID, 3, RGB(200, 0, 0));
    HPEN oldPen = (HPEN)SelectObject(dc, wide);
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 128, 0));
    HBRUSH oldBrush = (HBRUSH)SelectObject(dc, hatch);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 255, 0));
    // Coordinates this small fit in 16 bits, which is why the playback test looks for the
    // EMR_POLYGON16 and EMR_POLYLINE16 forms.
    const POINT triangle[3] = {{20, 20}, {120, 30}, {40, 110}};
    SetPolyFillMode(dc, WINDING);
    Polygon(dc, triangle, 3);
    SetBkMode(dc, TRANSPARENT);
    const POINT zigzag[4] = {{130, 10}, {150, 60}, {170, 10}, {190, 60}};
    Polyline(dc, zigzag, 4);
    DWORD dashes[2] = {6, 3};
    LOGBRUSH solid{BS_SOLID, RGB(0, 0, 160), 0};
    HPEN styled = ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 2, &solid, 2, dashes);
    SelectObject(dc, styled);
    Ellipse(dc, 10, 120, 90, 170);
    // Decides which part of the ellipse is drawn between the two radial points: from the right
    // side to the left it now runs through the bottom, where the default direction would go over
    // the top.
    SetArcDirection(dc, AD_CLOCKWISE);
    Arc(dc, 100, 120, 180, 190, 180, 150, 100, 150);
    // Neither created pen may still be selected when the next two lines delete them.
    SelectObject(dc, GetStockObject(BLACK_PEN));
    DeleteObject(wide);
    DeleteObject(styled);

    const BYTE glyph[8] = {0x00, 0x1c, 0x14, 0x1c, 0x14, 0x14, 0x1c, 0x00};
    // CreateBitmap expects each row to fill whole 16-bit words, so every 8-pixel row is widened to
    // a WORD.
    WORD rows[8];
    for (int i = 0; i < 8; ++i)
        rows[i] = glyph[i];
    HBITMAP bits = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH pattern = CreatePatternBrush(bits);
    DeleteObject(bits);
    SelectObject(dc, pattern);
    // A monochrome pattern brush has no colours of its own; it is painted in the text and
    // background colours set here.
    SetTextColor(dc, RGB(255, 255, 255));
    SetBkColor(dc, RGB(0, 0, 200));
    // Combines the drawing with what is already on the surface, so the result matches only if both
    // surfaces start out the same.
    SetROP2(dc, R2_MASKPEN);
    Rectangle(dc, 200, 10, 260, 70);
    SetROP2(dc, R2_COPYPEN);

    const int saved = SaveDC(dc);
    HRGN clip = CreateEllipticRgn(200, 80, 280, 160);
    SelectClipRgn(dc, clip);
    // SelectClipRgn works with a copy of the region, so the original can go at once.
    DeleteObject(clip);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    SelectObject(dc, red);
    Rectangle(dc, 190, 70, 290, 170);
    // Undoes the clipping and also reselects the pattern brush, which frees the red one for
    // deletion.
    RestoreDC(dc, saved);
    DeleteObject(red);
    const XFORM turn{0.8f, 0.6f, -0.6f, 0.8f, 30, 190};
    SetWorldTransform(dc, &turn);
    const XFORM twice{2, 0, 0, 2, 0, 0};
    // Left multiplication applies the doubling before the turn and shift. The line's end (40, 0)
    // becomes (80, 0), then (80 x 0.8 + 30, 80 x 0.6 + 190) = (94, 238).
    ModifyWorldTransform(dc, &twice, MWT_LEFTMULTIPLY);
    SetPixelV(dc, 5, 5, RGB(0, 0, 255));
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 40, 0);
    ModifyWorldTransform(dc, nullptr, MWT_IDENTITY);

    DWORD picture[4 * 2] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0, 0x808080, 0xFFFF00, 0x00FFFF};
    BITMAPINFO info{};
    // A positive height means the rows run bottom-up, so the first four values of picture form the
    // lower row. Each pixel is stretched to a 10 by 10 block.
    info.bmiHeader = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 4, 2, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    StretchDIBits(dc, 120, 200, 40, 20, 0, 0, 4, 2, picture, &info, DIB_RGB_COLORS, SRCCOPY);

    LOGFONTW lf{};
    lf.lfHeight = -18;
    lf.lfWeight = FW_BOLD;
    wcscpy(lf.lfFaceName, L"Arial");
    HFONT font = CreateFontIndirectW(&lf);
    HFONT oldFont = (HFONT)SelectObject(dc, font);
    SetTextColor(dc, RGB(0, 0, 0));
    SetTextAlign(dc, TA_LEFT | TA_BASELINE);
    TextOutW(dc, 180, 260, L"Stavrix 123 \u010D\U0001D11E", 14);
    SelectObject(dc, oldFont);
    DeleteObject(font);
    // The original pen and brush go back before hatch and pattern are deleted, as pattern is still
    // selected here.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(hatch);
    DeleteObject(pattern);
}

TEST_F(EnhMetaFileTest, PlayedAtItsOwnSizeEveryRecordDrawsWhatTheCallsDraw)
{
    // 300 pixels: 300 x 2540 / 96 hundredths of a millimetre.
    const RECT frame{0, 0, 7938, 7938};
    HDC recording = CreateEnhMetaFileW(m_reference, nullptr, &frame, nullptr);
    DrawScene(recording);
    HENHMETAFILE metafile = Close(recording);

    HDC drawn = Patterned(300, 300);
    HDC played = Patterned(300, 300);
    DrawScene(drawn);
    // Same size as the frame in pixels, so playback does not scale and a pixel for pixel
    // comparison is fair.
    const RECT rect{0, 0, 300, 300};
    ASSERT_TRUE(PlayEnhMetaFile(played, metafile, &rect));
    int differences = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            differences += GetPixel(drawn, x, y) != GetPixel(played, x, y);
    // Written out before the check, so the two pictures are there to compare when it fails.
    Save(drawn, "emf_scene_drawn");
    Save(played, "emf_scene_played");
    EXPECT_EQ(differences, 0);
    const std::vector<BYTE> bytes = Bits(metafile);
    for (DWORD type :
         {EMR_POLYGON16, EMR_POLYLINE16, EMR_EXTCREATEPEN, EMR_ELLIPSE, EMR_ARC, EMR_CREATEMONOBRUSH,
          EMR_SAVEDC, EMR_EXTSELECTCLIPRGN, EMR_SETWORLDTRANSFORM, EMR_MODIFYWORLDTRANSFORM, EMR_SETPIXELV,
          EMR_RESTOREDC, EMR_STRETCHDIBITS, EMR_EXTCREATEFONTINDIRECTW, EMR_EXTTEXTOUTW})
        EXPECT_NE(std::find(Types(bytes).begin(), Types(bytes).end(), type), Types(bytes).end()) << type;
}

TEST_F(EnhMetaFileTest, PlaybackFitsTheFrameOntoTheRectangleAndRestoresTheDeviceContext)
{
    HENHMETAFILE metafile = LineImage(1);
    HDC dc = Colour(300, 300);
    HPEN mine = Keep(CreatePen(PS_SOLID, 1, RGB(0, 255, 0)));
    SelectObject(dc, mine);
    SetBkMode(dc, TRANSPARENT);
    const RECT twice{50, 50, 250, 250}; // the frame is 100 pixels
    ASSERT_TRUE(PlayEnhMetaFile(dc, metafile, &twice));
    EXPECT_EQ(GetPixel(dc, 70, 90), 0u);  // (10, 20) doubled, moved by (50, 50)
    EXPECT_EQ(GetPixel(dc, 169, 90), 0u); // just before (60, 20)
    EXPECT_EQ(GetPixel(dc, 170, 90), 0xFFFFFFu);
    // Where (10, 20) would land if it were moved by (50, 50) but not doubled.
    EXPECT_EQ(GetPixel(dc, 60, 70), 0xFFFFFFu);
    // The one-pixel pen is expected to stay one row thick although the picture is doubled.
    EXPECT_EQ(BlackRows(dc, 100, 300), 1);
    // Playback selects the recorded pen into the same device context, so the caller's own pen and
    // modes have to be back afterwards.
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), mine);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(GetGraphicsMode(dc), GM_COMPATIBLE);
}

TEST_F(EnhMetaFileTest, EnumerationPlaysAlteredCopiesAndStopsOnZero)
{
    HENHMETAFILE metafile = LineImage(1);
    auto widen = [](HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int objects, LPARAM) -> int
    {
        // The comma drops the result of playing and returns 1, since any nonzero value keeps the
        // enumeration going.
        if (record->iType != EMR_CREATEPEN) return PlayEnhMetaFileRecord(dc, table, record, (UINT)objects), 1;
        // The record is const and its length varies, so nSize bytes are copied and the copy is
        // altered, leaving the metafile unchanged for the second enumeration below.
        std::vector<BYTE> copy((const BYTE*)record, (const BYTE*)record + record->nSize);
        EMRCREATEPEN pen;
        std::memcpy(&pen, copy.data(), sizeof pen);
        pen.lopn.lopnWidth.x = 5;
        std::memcpy(copy.data(), &pen, sizeof pen);
        PlayEnhMetaFileRecord(dc, table, (const ENHMETARECORD*)copy.data(), (UINT)objects);
        return 1;
    };
    HDC dc = Colour(100, 100);
    const RECT rect{0, 0, 100, 100};
    ASSERT_TRUE(EnumEnhMetaFile(dc, metafile, widen, nullptr, &rect));
    // The rectangle matches the frame's 100 pixels, so a width of 5 gives exactly 5 rows.
    EXPECT_EQ(BlackRows(dc, 30, 100), 5);

    auto stop = [](HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int objects, LPARAM data) -> int
    {
        // Counted before the check for EMR_LINETO, so the record that stops the enumeration is
        // included. Only the EOF record comes after it, hence the size minus one below.
        ++*(int*)data;
        if (record->iType == EMR_LINETO) return 0;
        return PlayEnhMetaFileRecord(dc, table, record, (UINT)objects), 1;
    };
    HDC untouched = Colour(100, 100);
    int seen = 0;
    // A callback that returns 0 also makes the whole call report failure.
    EXPECT_FALSE(EnumEnhMetaFile(untouched, metafile, stop, &seen, &rect));
    EXPECT_EQ(BlackRows(untouched, 30, 100), 0);
    EXPECT_EQ(seen, (int)Types(Bits(metafile)).size() - 1); // EOF never came
}

TEST_F(EnhMetaFileTest, ImagesThatDoNotHoldTogetherAreRefusedWithTheirReason)
{
    const std::vector<BYTE> good = RectangleImage();
    const size_t box = Find(good, EMR_RECTANGLE), select = Find(good, EMR_SELECTOBJECT);
    const size_t eof = Find(good, EMR_EOF);

    // The rectangle image has no text record, so the case about character counts needs an image of
    // its own.
    HDC dc = CreateEnhMetaFileW(m_reference, nullptr, &kFrame, nullptr);
    TextOutW(dc, 5, 5, L"abc", 3);
    const std::vector<BYTE> text = Bits(Close(dc));
    const size_t textOut = Find(text, EMR_EXTTEXTOUTW);

    struct SCase
    {
        const char* name;
        std::vector<BYTE> bytes;
        const char* message;
    };
    // Takes the bytes by value, so each case starts from an intact image and differs from it in
    // one field.
    auto changed = [](std::vector<BYTE> bytes, size_t at, DWORD v)
    {
        Put32(bytes, at, v);
        return bytes;
    };
    // Only the type changes; the size still leads exactly to the end of the image, so the missing
    // EOF is all there is to find.
    std::vector<BYTE> noEof = changed(good, eof, EMR_SETBKMODE);
    // The rectangle record is 24 bytes: 8 of type and size and 16 of box. So 22 fails on
    // alignment, 4 on the minimum, 0x1000 on the end of the image, and 16 passes those three but
    // is too short for the box. The header's 3 handles leave only slots 1 and 2 for objects, which
    // rules out 0 and 7.
    std::vector<SCase> cases = {
        {"size not a multiple of 4", changed(good, box + 4, 22), "EMR_RECTANGLE) at byte"},
        {"size below 8", changed(good, box + 4, 4), "size 4 is below 8"},
        {"size overrunning", changed(good, box + 4, 0x1000), "runs past the end"},
        {"size below the record's fields", changed(good, box + 4, 16), "below the record's 24 bytes"},
        {"bad signature", changed(good, 40, 0x12345678), "signature"},
        {"nBytes wrong", changed(good, 48, (DWORD)good.size() + 4), "nBytes"},
        {"nRecords wrong", changed(good, 52, 3), "nRecords"},
        {"no EOF", noEof, "does not end with an EOF"},
        {"object index out of range", changed(good, select + 8, 7), "object index 7"},
        {"object index of the metafile", changed(good, select + 8, 0), "object index 0"},
        {"characters past the record", changed(text, textOut + offsetof(EMREXTTEXTOUTW, emrtext.nChars), 40),
         "40 characters do not fit"},
        {"a second header", changed(good, box, EMR_HEADER), "a header must come first"},
        {"not a header first", changed(good, 0, EMR_EOF), "not the header"},
        {"empty", {}, "shorter than a header"},
    };
    for (const SCase& c : cases)
    {
        // Cleared so that the code left by the previous case cannot satisfy the check.
        SetLastError(0);
        EXPECT_EQ(SetEnhMetaFileBits((UINT)c.bytes.size(), c.bytes.data()), nullptr) << c.name;
        EXPECT_EQ(GetLastError(), (DWORD)ERROR_INVALID_DATA) << c.name;
        const std::wstring message = gfx::LastEmfError();
        // Matching part of the message shows that the image was refused for the intended reason
        // and not for some other one. Widening char by char is enough for these plain ASCII texts.
        EXPECT_NE(message.find(std::wstring(c.message, c.message + strlen(c.message))), std::wstring::npos)
            << c.name << ": " << std::string(message.begin(), message.end());
    }
    // Cut anywhere, with or without nBytes telling the cut length, the image is refused.
    for (size_t length = 0; length < good.size(); ++length)
    {
        std::vector<BYTE> cut(good.begin(), good.begin() + length);
        EXPECT_EQ(SetEnhMetaFileBits((UINT)cut.size(), cut.data()), nullptr) << length;
        // Below this length the header itself is cut. From here on nBytes can be made to agree
        // with the cut length, which leaves the records to give the damage away.
        if (length >= sizeof(ENHMETAHEADER))
        {
            Put32(cut, 48, (DWORD)length);
            EXPECT_EQ(SetEnhMetaFileBits((UINT)cut.size(), cut.data()), nullptr) << length;
            EXPECT_FALSE(gfx::LastEmfError().empty());
        }
    }
    // The whole image still loads after all those refusals, and success clears the message the
    // last one left.
    EXPECT_NE(SetEnhMetaFileBits((UINT)good.size(), good.data()), nullptr);
    EXPECT_TRUE(gfx::LastEmfError().empty());
}

TEST_F(EnhMetaFileTest, ARecordThatDoesNotFitIsNotPlayed)
{
    HENHMETAFILE metafile = LineImage(1);
    // Each record goes through with its point count raised past its size, or the pen into a
    // slot the table does not have.
    struct SSpoil
    {
        static int Proc(HDC dc, HANDLETABLE* table, const ENHMETARECORD* record, int objects, LPARAM data)
        {
            std::vector<BYTE> copy((const BYTE*)record, (const BYTE*)record + record->nSize);
            // Valid slots run from 0 to objects - 1, so this index is one past the table.
            if (record->iType == EMR_CREATEPEN) Put32(copy, 8, (DWORD)objects);
            // A line record needs 16 bytes, 8 of type and size and 8 for the point; 12 leaves room
            // for x but not y. The copy keeps its full length, only the stated size shrinks.
            if (record->iType == EMR_LINETO) Put32(copy, 4, 12);
            const BOOL played =
                PlayEnhMetaFileRecord(dc, table, (const ENHMETARECORD*)copy.data(), (UINT)objects);
            // Counts refusals of the two spoiled records only. Returning 1 regardless lets the
            // enumeration finish, so EnumEnhMetaFile succeeds even though records were refused.
            if (record->iType == EMR_CREATEPEN || record->iType == EMR_LINETO) *(int*)data += !played;
            return 1;
        }
    };
    HDC dc = Colour(100, 100);
    const RECT rect{0, 0, 100, 100};
    int refused = 0;
    EXPECT_TRUE(EnumEnhMetaFile(dc, metafile, SSpoil::Proc, &refused, &rect));
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(BlackRows(dc, 30, 100), 0);
    // The EOF record is played after the refused line and must not wipe out its message.
    EXPECT_NE(gfx::LastEmfError().find(L"EMR_LINETO"), std::wstring::npos);
}

TEST_F(EnhMetaFileTest, TextRecordsHoldUtf16AndTheReferenceAdvances)
{
    LOGFONTW lf{};
    lf.lfHeight = -24;
    wcscpy(lf.lfFaceName, L"Arial");
    HFONT font = Keep(CreateFontIndirectW(&lf));
    const std::wstring text = L"Stavrix \u017E\U0001D11E";
    HDC dc = CreateEnhMetaFileW(m_reference, nullptr, &kFrame, nullptr);
    SelectObject(dc, font);
    TextOutW(dc, 10, 10, text.c_str(), (int)text.size());
    const std::vector<BYTE> bytes = Bits(Close(dc));

    const size_t at = Find(bytes, EMR_EXTTEXTOUTW);
    EMREXTTEXTOUTW record;
    std::memcpy(&record, &bytes[at], sizeof record);
    // Written as UTF-16, so the comparison does not depend on the width of wchar_t.
    const std::u16string expected = u"Stavrix \u017E\U0001D11E";
    ASSERT_EQ(record.emrtext.nChars, expected.size()); // the last character is two code units
    std::u16string stored(record.emrtext.nChars, 0);
    // offString and offDx count from the start of the record, not of the image, so the record's
    // own offset is added.
    std::memcpy(stored.data(), &bytes[at + record.emrtext.offString], 2 * stored.size());
    EXPECT_EQ(stored, expected);
    // One advance per code unit, so the last character has two entries.
    std::vector<int32_t> advances(record.emrtext.nChars);
    std::memcpy(advances.data(), &bytes[at + record.emrtext.offDx], 4 * advances.size());
    SelectObject(m_reference, font);
    SIZE extent;
    ASSERT_TRUE(GetTextExtentPoint32W(m_reference, text.c_str(), (int)text.size(), &extent));
    // The advances must add up to the width the reference device context measures in the same
    // font, which is why the font is selected there too.
    EXPECT_EQ(std::accumulate(advances.begin(), advances.end(), 0), extent.cx);

    const size_t created = Find(bytes, EMR_EXTCREATEFONTINDIRECTW);
    EMREXTCREATEFONTINDIRECTW fontRecord;
    std::memcpy(&fontRecord, &bytes[created], sizeof fontRecord);
    EXPECT_EQ(fontRecord.elfw.elfLogFont.lfHeight, -24);
    EXPECT_EQ(std::u16string((const char16_t*)fontRecord.elfw.elfLogFont.lfFaceName), u"Arial");
    SelectObject(m_reference, GetStockObject(SYSTEM_FONT));
}

TEST_F(EnhMetaFileTest, MetafileDeviceContextAsksItsReference)
{
    CDC reference;
    ASSERT_TRUE(reference.CreateCompatibleDC(nullptr));
    CMetaFileDC metafile;
    ASSERT_TRUE(metafile.CreateEnhanced(&reference, nullptr, &kFrame, nullptr));
    EXPECT_TRUE(metafile.IsKindOf(RUNTIME_CLASS(CMetaFileDC)));
    EXPECT_TRUE(metafile.IsKindOf(RUNTIME_CLASS(CDC)));
    EXPECT_FALSE(reference.IsKindOf(RUNTIME_CLASS(CMetaFileDC)));
    // Drawing goes to m_hDC, the recording, while questions about the device are answered by
    // m_hAttribDC, the reference.
    EXPECT_EQ(metafile.m_hAttribDC, reference.m_hDC);
    EXPECT_EQ(metafile.GetDeviceCaps(LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(metafile.m_hDC, HORZRES), GetDeviceCaps(reference.m_hDC, HORZRES));

    CFont font;
    ASSERT_TRUE(font.CreatePointFont(120, L"Arial"));
    metafile.SelectObject(&font);
    metafile.SetBkMode(TRANSPARENT);
    // Selections and modes reach both: the extent is measured in the selected font.
    EXPECT_EQ(metafile.GetTextExtent(L"Stavrix", 7), reference.GetTextExtent(L"Stavrix", 7));
    // The point size is given in tenths, so 120 is 12 points, or 12 x 96 / 72 = 16 pixels. A
    // height above 12 shows that points were converted to pixels.
    EXPECT_GT(metafile.GetTextExtent(L"Stavrix", 7).cy, 12);
    metafile.TextOut(0, 0, L"Stavrix");
    // Ends the recording and passes the handle to the caller; the object is left without a device
    // context.
    HENHMETAFILE closed = metafile.CloseEnhanced();
    ASSERT_NE(closed, nullptr);
    m_metafiles.push_back(closed);
    EXPECT_EQ(metafile.m_hDC, nullptr);
    // Selecting the font through the metafile object also selected it into the reference. It is
    // taken out here because font, declared last of the three, is destroyed first.
    reference.SelectStockObject(SYSTEM_FONT);
    const std::vector<DWORD> types = Types(Bits(closed));
    // Measuring text and asking for device capabilities leave no records behind.
    EXPECT_EQ(types, (std::vector<DWORD>{EMR_HEADER, EMR_EXTCREATEFONTINDIRECTW, EMR_SELECTOBJECT,
                                         EMR_SETBKMODE, EMR_EXTTEXTOUTW, EMR_EOF}));
}
} // namespace

} // namespace EnhMetaFileTests
