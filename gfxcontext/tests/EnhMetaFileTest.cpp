// The enhanced metafile: recording, frames and their units, plain playback and playback while
// recording, content, and its filer record with the records it refuses.
#include "gfxcontext/EnhMetaFile.h"
#include "gfxcontext/ReferenceDC.h"
#include "testkit/Zapis.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace EnhMetaFileTests
{
namespace
{
const COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0);

std::string Image(CEnhMetaFile const& emf)
{
    return Slika([&](AFiler& filer) { EXPECT_EQ(1, emf.ToFiler(filer)); });
}

int Read(CEnhMetaFile& emf, std::string const& bytes)
{
    CUcitanFiler filer(bytes);
    return emf.FromFiler(filer);
}

std::string Bits(CEnhMetaFile const& emf)
{
    OCArray<unsigned char> bytes;
    emf._GetBits(bytes);
    return std::string((char const*)bytes.GetData(), bytes.GetSize());
}

class EnhMetaFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_screen.Attach(gfx::CreateSurfaceDC(200, 200));
        m_screen.FillSolidRect(0, 0, 200, 200, kWhite);
        os::ClearMessageBoxLog();
        os::ClearMessageBoxAnswers();
    }

    // Records a 100 x 100 pixel frame.
    void Record(CEnhMetaFile& emf, std::function<void(CDC&)> const& draw)
    {
        CMetaFileDC* dc = emf.GetMetaFileDC(&m_ref, CRect(0, 0, 100, 100));
        draw(*dc);
        emf.ReleaseMetaFileDC(dc);
        EXPECT_EQ(nullptr, dc);
    }

    static void Box(CDC& dc) { dc.Rectangle(10, 10, 50, 40); }

    CReferenceDC m_ref;
    CDC m_screen;
};

TEST_F(EnhMetaFileTest, NeverRecordedIsEmpty)
{
    CEnhMetaFile empty;
    EXPECT_EQ(std::string("\1\0\0\0\0\0\0\0", 8), Image(empty));
    EXPECT_EQ(0u, empty.GetSizeInBytes());
    EXPECT_EQ(0, empty.HasContent());
    double w = 1, h = 1;
    empty.GetWorldSize(w, h);
    EXPECT_EQ(0, w);
    EXPECT_EQ(0, h);
    EXPECT_TRUE(empty.GetRectInPixels(&m_ref).IsRectEmpty());
    empty.Play(&m_screen, CRect(0, 0, 100, 100));
    EXPECT_EQ(kWhite, m_screen.GetPixel(10, 10));

    // Its record read into a recorded metafile empties it.
    CEnhMetaFile emf;
    Record(emf, Box);
    ASSERT_NE(0u, emf.GetSizeInBytes());
    EXPECT_EQ(1, Read(emf, Image(empty)));
    EXPECT_EQ(nullptr, emf._Handle());
    EXPECT_EQ(0u, emf.GetSizeInBytes());
}

TEST_F(EnhMetaFileTest, RecordingCountAndFrames)
{
    CEnhMetaFile emf;
    EXPECT_EQ(0, emf.IsRecording());
    CMetaFileDC* first = emf.GetMetaFileDC(&m_ref, CRect(0, 0, 100, 100));
    EXPECT_EQ(1, emf.IsRecording());
    CMetaFileDC* second = emf.GetMetaFileDC(&m_ref, CRect(0, 0, 100, 100));
    EXPECT_EQ(0, emf.IsRecording());
    emf.ReleaseMetaFileDC(second);
    EXPECT_EQ(1, emf.IsRecording());
    emf.ReleaseMetaFileDC(first);
    EXPECT_EQ(0, emf.IsRecording());

    // 100 pixels at 96 per inch are 2646 hundredths of a millimetre; the reference keeps its
    // mapping mode.
    Record(emf, Box);
    EXPECT_EQ(MM_TEXT, m_ref.GetMapMode());
    ENHMETAHEADER header{};
    ASSERT_NE(0u, ::GetEnhMetaFileHeader(emf._Handle(), sizeof header, &header));
    EXPECT_EQ(CRect(0, 0, 2646, 2646), CRect(header.rclFrame));
    double w = 0, h = 0;
    emf.GetWorldSize(w, h);
    EXPECT_DOUBLE_EQ(0.02646, w);
    EXPECT_DOUBLE_EQ(0.02646, h);
    EXPECT_EQ(CRect(0, 0, 100, 100), emf.GetRectInPixels(&m_ref));

    // A frame given right to left is normalised.
    CMetaFileDC* dc = emf.GetMetaFileDC(&m_ref, CRect(100, 100, 0, 0));
    emf.ReleaseMetaFileDC(dc);
    EXPECT_EQ(CRect(0, 0, 100, 100), emf.GetRectInPixels(&m_ref));
}

TEST_F(EnhMetaFileTest, PlaysScaledAndCopies)
{
    CEnhMetaFile emf;
    Record(emf, Box);
    EXPECT_EQ(1, emf.HasContent());
    emf.Play(&m_screen, CRect(0, 0, 200, 200));
    // Twice the size: the box's top edge at 20, its left edge at 20, its inside blank.
    EXPECT_EQ(kBlack, m_screen.GetPixel(60, 20));
    EXPECT_EQ(kBlack, m_screen.GetPixel(20, 60));
    EXPECT_EQ(kWhite, m_screen.GetPixel(60, 50));
    EXPECT_EQ(kWhite, m_screen.GetPixel(60, 90));

    CEnhMetaFile copy(emf);
    EXPECT_NE(emf._Handle(), copy._Handle());
    EXPECT_EQ(Bits(emf), Bits(copy));
    CEnhMetaFile other;
    Record(other, [](CDC& dc) { dc.SetPixelV(1, 1, kRed); });
    other = emf;
    EXPECT_EQ(Bits(emf), Bits(other));
    CEnhMetaFile& same = other;
    other = same;
    EXPECT_EQ(Bits(emf), Bits(other));
    emf = CEnhMetaFile();
    EXPECT_EQ(0u, emf.GetSizeInBytes());
    EXPECT_NE(0u, other.GetSizeInBytes());
}

TEST_F(EnhMetaFileTest, PlayWhileRecordingShowsTheLinesSoFar)
{
    CEnhMetaFile emf;
    CMetaFileDC* dc = emf.GetMetaFileDC(&m_ref, CRect(0, 0, 100, 100));
    dc->MoveTo(10, 10);
    dc->LineTo(90, 10);
    emf.PlayWhileRecording(dc, &m_screen, CRect(0, 0, 100, 100));
    EXPECT_EQ(kBlack, m_screen.GetPixel(50, 10));
    EXPECT_EQ(kWhite, m_screen.GetPixel(50, 80));
    EXPECT_EQ(1, emf.IsRecording());
    dc->MoveTo(10, 80);
    dc->LineTo(90, 80);
    emf.ReleaseMetaFileDC(dc);

    CDC after;
    after.Attach(gfx::CreateSurfaceDC(100, 100));
    after.FillSolidRect(0, 0, 100, 100, kWhite);
    emf.Play(&after, CRect(0, 0, 100, 100));
    EXPECT_EQ(kBlack, after.GetPixel(50, 10));
    EXPECT_EQ(kBlack, after.GetPixel(50, 80));
}

TEST_F(EnhMetaFileTest, ContentIsWhatDraws)
{
    const struct
    {
        const char* name;
        std::function<void(CDC&)> draw;
        int content;
    } cases[] = {
        {"nothing", [](CDC&) {}, 0},
        {"states",
         [](CDC& dc)
         {
             dc.SetTextColor(kRed);
             dc.SetBkColor(kRed);
             CPen pen(PS_SOLID, 3, kRed);
             CPen* old = dc.SelectObject(&pen);
             dc.SelectObject(old);
             ::SetMapMode(dc.m_hDC, MM_TEXT);
             dc.MoveTo(4, 4);
         },
         0},
        {"one pixel", [](CDC& dc) { dc.SetPixelV(3, 3, kRed); }, 1},
        {"a line", [](CDC& dc) { dc.LineTo(3, 3); }, 1},
        {"a rectangle", Box, 1},
    };
    for (auto const& c : cases)
    {
        CEnhMetaFile emf;
        Record(emf, c.draw);
        EXPECT_EQ(c.content, emf.HasContent()) << c.name;
    }
}

TEST_F(EnhMetaFileTest, FilerRecordRoundTripAndRefusals)
{
    CEnhMetaFile emf;
    Record(emf, Box);
    const std::string image = Image(emf);
    const std::string bits = Bits(emf);
    ASSERT_EQ(8 + bits.size(), image.size());
    EXPECT_EQ(0, std::memcmp(image.data() + 8, bits.data(), bits.size()));
    {
        CPrebacivacFileraNaFormat2005 old;
        EXPECT_EQ(image, Image(emf));
    }
    CEnhMetaFile back;
    ASSERT_EQ(1, Read(back, image));
    EXPECT_EQ(bits, Bits(back));

    CEnhMetaFile other;
    Record(other, [](CDC& dc) { dc.SetPixelV(1, 1, kRed); });
    const std::string kept = Bits(other);

    auto withCount = [&](uint32_t count, std::string const& rest)
    {
        std::string r("\1\0\0\0", 4);
        r.append((char const*)&count, 4);
        return r + rest;
    };
    std::string version2 = image;
    version2[0] = 2;
    std::string badSignature = image;
    badSignature[8 + 40] ^= 1;
    const struct
    {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"version 2", version2},
        {"no count", image.substr(0, 6)},
        {"bytes cut short", image.substr(0, image.size() - 4)},
        {"a count of 4 GiB", withCount(0xFFFFFFFFu, bits)},
        {"no metafile", withCount(12, "not a header")},
        {"a bad signature", badSignature},
    };
    for (auto const& c : cases)
    {
        os::ClearMessageBoxLog();
        os::PushMessageBoxAnswer(IDYES);
        EXPECT_EQ(0, Read(other, c.bytes)) << c.name;
        EXPECT_EQ(kept, Bits(other)) << c.name;
        EXPECT_EQ(c.bytes == version2 ? 1u : 0u, os::MessageBoxLog().size()) << c.name;
        os::ClearMessageBoxAnswers();
    }
    ASSERT_EQ(1u, (os::PushMessageBoxAnswer(IDYES), Read(other, version2), os::MessageBoxLog().size()));
    EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(L"Object version error! Version: 2"));

    // Bytes the reader refuses leave the metafile as it was.
    OCArray<unsigned char> junk;
    junk.SetSize(100);
    std::memset(junk.GetData(), 0, 100);
    EXPECT_EQ(0, other._SetBits(junk));
    EXPECT_EQ(kept, Bits(other));
    EXPECT_EQ(1, other._SetBits(OCArray<unsigned char>()));
    EXPECT_EQ(0u, other.GetSizeInBytes());
}
} // namespace
} // namespace EnhMetaFileTests
