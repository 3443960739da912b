// Text calls kept as calls: recording, content, extents of large fonts and the filer records
// with the refused ones.
#include "gfxcontext/GeneralizedMetaFile.h"
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/TextMetaFile.h"
#include "coresvc/Translator.h"
#include "testkit/Zapis.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <string>

namespace TextMetaFileTests
{
namespace
{
// The bytes a value writes, with the write itself expected to succeed. The tests compare such
// images instead of comparing objects field by field.
template <class T> std::string Image(T const& value, bool form2005 = false)
{
    return Slika([&](AFiler& filer)
                 { EXPECT_TRUE(form2005 ? value.ToFiler2005(filer) : value.ToFiler(filer)); });
}

// Passes on the result of FromFiler: 1 for an accepted record, 0 for a refused one.
template <class T> int Read(T& value, std::string const& bytes)
{
    CUcitanFiler filer(bytes);
    return value.FromFiler(filer);
}

pgTekst Font(double height)
{
    pgTekst font;
    font.m_dVisina = height;
    return font;
}

// Font, text, font, font, text, multiline text; the last text hidden.
CTextMetaFile Recorded(CTextFnCallVarArgArray& calls)
{
    // Each recorded call adds one command here and one element to the caller's array, so calls[i]
    // holds the position and visibility of command i.
    CTextMetaFile tmf;
    tmf.StartRecording(calls, 0);
    tmf.SelectFont(Font(0.002), L"Arial", 0, 1);
    tmf.Text(L"A", CTacka2d(1, 2), TA_LEFT, CVektor2d(0.5, 0));
    tmf.SelectFont(Font(0.003), L"Courier", 30, 1);
    // No text used the font selected just before, so this one takes over its entry in the font
    // table.
    tmf.SelectFont(Font(0.004), L"Tahoma", 45, 0.8);
    tmf.TextAngle(L"B", CTacka2d(3, 4), TA_CENTER, 45, CVektor2d(0, 0));
    tmf.TextML(L"C", CTacka2d(5, 6), TA_BOTTOM, 10);
    tmf.EndRecording();
    // Visibility lives in the caller's array and not in the metafile, so it can be changed after
    // the recording has ended.
    calls[5].m_bVisible = 0;
    return tmf;
}

TEST(TextMetaFileTest, ConsecutiveFontSelectionsShareOneEntry)
{
    CTextFnCallVarArgArray calls;
    const CTextMetaFile tmf = Recorded(calls);
    ASSERT_EQ(6, tmf.GetCommandCount());
    ASSERT_EQ(6, calls.Size());
    // Three selections but two fonts: commands 2 and 3 both point at entry 1, which holds the
    // later one, Tahoma at 0.004.
    EXPECT_EQ(2, tmf.GetFontCount());
    EXPECT_EQ(CTextMetaFile::SelectFontCmd, tmf.GetCommand(2));
    EXPECT_EQ(CTextMetaFile::SelectFontCmd, tmf.GetCommand(3));
    EXPECT_EQ(1, tmf.GetArg(2).m_nFontIndex);
    EXPECT_EQ(1, tmf.GetArg(3).m_nFontIndex);
    EXPECT_EQ(L"Tahoma", tmf.GetFont(1).m_strImeFonta);
    EXPECT_EQ(0.004, tmf.GetFont(1).m_dVisina);
    // Angle and width factor belong to the argument of the selection, not to the shared font
    // entry.
    EXPECT_EQ(45.0, tmf.GetArg(3).m_dAngle);
    EXPECT_EQ(0.8, tmf.GetArg(3).m_dWidthFactor);
    EXPECT_TRUE(calls[5].m_Position == CTacka2d(5, 6));
    EXPECT_EQ(0, calls[5].m_bVisible);
    EXPECT_EQ(L"B", tmf.GetArg(4).m_Text);

    // Recording again without keeping drops the calls and the caller's elements.
    CTextMetaFile again = tmf;
    // Works on a copy, but the array is still the one filled by Recorded. Passing 0 therefore
    // takes it from six elements down to the one added next.
    again.StartRecording(calls, 0);
    again.MixedFontText(L"D", CTacka2d(0, 0), 0);
    again.EndRecording();
    EXPECT_EQ(1, again.GetCommandCount());
    // The old font table goes too, and MixedFontText adds no font of its own.
    EXPECT_EQ(0, again.GetFontCount());
    EXPECT_EQ(1, calls.Size());
    // Keeping appends.
    again.StartRecording(calls, 1);
    again.SelectFont(Font(0.002), L"Arial", 0, 1);
    again.EndRecording();
    EXPECT_EQ(2, again.GetCommandCount());
    EXPECT_EQ(2, calls.Size());
}

// What texts reaches a type-2 context over (0, 0)-(100, 50) on 100 x 50 pixels.
struct SReplay
{
    SReplay()
    {
        // The surface needs its DC before the context is set up to paint on it.
        surface.Attach(gfx::CreateSurfaceDC(100, 50));
        gc.InitializePaintDC(&surface, 1.0);
    }
    // Ends the pass, then fills both gmf and calls. A test must call this before it reads
    // replay.calls.
    CTextMetaFile Texts()
    {
        gc.DeinitializeDC();
        gc.GetGeneralizedMetaFile(gmf, calls);
        return gmf.GetTextMetaFile();
    }
    // Declared before gc and so destroyed after it, which keeps the surface alive as long as the
    // context that was given its address.
    CDC surface;
    CGfxContext gc{CGabarit2d(CTacka2d(0, 0), CTacka2d(100, 50)), CGfxContext::MetaFileWithTexts,
                   CGraphicDevice(CRect(0, 0, 100, 50)), 0};
    CGeneralizedMetaFile gmf;
    CTextFnCallVarArgArray calls;
};

TEST(TextMetaFileTest, PlaySkipsHiddenTextsButNotTheirFonts)
{
    CTextFnCallVarArgArray calls;
    const CTextMetaFile tmf = Recorded(calls);
    SReplay replay;
    // With these two scales the font heights come out halved, 0.002 to 0.001, and the direction
    // doubled, (0.5, 0) to (1, 0). Positions and angles stay as recorded.
    tmf.Play(&replay.gc, calls, 2.0, 4.0, 0);
    const CTextMetaFile played = replay.Texts();
    // The hidden multiline text is left out. It was the last command, so the indices of the other
    // five still agree.
    ASSERT_EQ(5, played.GetCommandCount());
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tmf.GetCommand(i), played.GetCommand(i)) << i;
    ASSERT_EQ(2, played.GetFontCount());
    EXPECT_DOUBLE_EQ(0.001, played.GetFont(0).m_dVisina);
    EXPECT_DOUBLE_EQ(0.002, played.GetFont(1).m_dVisina);
    EXPECT_EQ(L"Tahoma", played.GetFont(1).m_strImeFonta);
    EXPECT_TRUE(played.GetArg(1).m_Direction == CVektor2d(1, 0));
    EXPECT_TRUE(replay.calls[1].m_Position == CTacka2d(1, 2));
    EXPECT_EQ(45.0, played.GetArg(4).m_dAngle);

    // Fewer positions than calls: only the calls that have one play.
    CTextFnCallVarArgArray two;
    // The first element goes with the font selection and the second with text A, so playing stops
    // after two of the six commands.
    two.Add(new CTextFnCallVarArg);
    two.Add(new CTextFnCallVarArg(CTacka2d(7, 7)));
    SReplay shorter;
    tmf.Play(&shorter.gc, two, 1.0, 1.0, 0);
    EXPECT_EQ(2, shorter.Texts().GetCommandCount());
}

TEST(TextMetaFileTest, RotatedPlayTurnsAboutTheTopLeftOfTheWindow)
{
    CTextFnCallVarArgArray calls;
    const CTextMetaFile tmf = Recorded(calls);
    SReplay replay;
    // The last argument turns the play by 90 degrees counter-clockwise. About (0, 50) a point (x,
    // y) goes to (50 - y, 50 + x), so (1, 2) becomes (48, 51).
    tmf.Play(&replay.gc, calls, 1.0, 1.0, 1);
    const CTextMetaFile played = replay.Texts();
    ASSERT_EQ(5, played.GetCommandCount());
    // (1, 2) about (0, 50): (48, 51); (3, 4): (46, 53).
    EXPECT_NEAR(48, replay.calls[1].m_Position.GetX(), 1e-9);
    EXPECT_NEAR(51, replay.calls[1].m_Position.GetY(), 1e-9);
    EXPECT_NEAR(46, replay.calls[4].m_Position.GetX(), 1e-9);
    EXPECT_NEAR(53, replay.calls[4].m_Position.GetY(), 1e-9);
    // A direction is turned but not shifted: (0.5, 0) becomes (0, 0.5).
    EXPECT_NEAR(0, played.GetArg(1).m_Direction.GetX(), 1e-12);
    EXPECT_NEAR(0.5, played.GetArg(1).m_Direction.GetY(), 1e-12);
    // The quarter turn is added to text angles and font angles alike: 45 gives 135 and 0 gives 90.
    EXPECT_EQ(135.0, played.GetArg(4).m_dAngle);
    EXPECT_EQ(135.0, played.GetArg(3).m_dAngle);
    EXPECT_EQ(90.0, played.GetArg(0).m_dAngle);
}

TEST(TextMetaFileTest, FarPositionsAndHugeAnglesPlay)
{
    CTextFnCallVarArgArray calls;
    CTextMetaFile tmf;
    tmf.StartRecording(calls, 0);
    // 1e170 and the positions below lie far outside the range of an int, and even the square of
    // 1e170 overflows a double. The check is that Play comes back from such values.
    tmf.SelectFont(Font(0.002), L"Arial", 1e170, 1);
    tmf.TextML(L"x", CTacka2d(-4e20, 1e20), TA_LEFT, 1e170);
    tmf.Text(L"y", CTacka2d(1e300, 0), TA_LEFT, CVektor2d(1e300, 0));
    tmf.EndRecording();
    CGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(10, 10)), CGfxContext::OffScreen,
                   CGraphicDevice(CRect(0, 0, 20, 20)), 0);
    CDC surface;
    surface.Attach(gfx::CreateSurfaceDC(20, 20));
    ASSERT_EQ(1, gc.InitializePaintDC(&surface, 1.0));
    tmf.Play(&gc, calls, 1.0, 1.0, 0);
    gc.DeinitializeDC();
}

// Height, width and offset of one text of a font of the pixel height, on a context of one
// world unit per pixel.
void Extents(double pixels, unsigned flags, int command, CVektor2d& h, CVektor2d& w, CVektor2d& o)
{
    // The results go out through references because the ASSERT below needs a function that returns
    // nothing. When it fails it leaves this function only, not the calling test.
    CTextFnCallVarArgArray calls;
    CTextMetaFile tmf;
    tmf.StartRecording(calls, 0);
    pgTekst font;
    font.m_dVisina = pixels;
    // Takes the height as pixels, so the caller's number is the height on this context.
    font.m_bVisinaUPikselima = 1;
    tmf.SelectFont(font, L"Arial", 0, 1);
    if (command == CTextMetaFile::TextMLCmd)
        tmf.TextML(L"WW", CTacka2d(0, 0), flags, 0);
    else
        tmf.Text(L"WW", CTacka2d(0, 0), flags, CVektor2d(0, 0));
    tmf.EndRecording();
    CGfxContext gc(CGabarit2d(CTacka2d(0, 0), CTacka2d(100, 100)), CGfxContext::OffScreen,
                   CGraphicDevice(CRect(0, 0, 100, 100)), 0);
    CDC surface;
    surface.Attach(gfx::CreateSurfaceDC(100, 100));
    gc.InitializePaintDC(&surface, 1.0);
    OCArray<CVektor2d> heights, widths, offsets;
    OCArray<int> visible, indices;
    // Fills parallel arrays with one entry for each text, not for each command. Command 0 is the
    // font selection, so the single entry has index 1.
    tmf.ExtractGabaritInfo(&gc, calls, 1.0, heights, widths, offsets, visible, indices);
    gc.DeinitializeDC();
    ASSERT_EQ(1, heights.GetSize());
    EXPECT_EQ(1, indices[0]);
    EXPECT_EQ(1, visible[0]);
    h = heights[0];
    w = widths[0];
    o = offsets[0];
}

TEST(TextMetaFileTest, ExtentsOfFontsBeyondTheLargestAreScaledUp)
{
    CVektor2d h50, w50, o, h60, w60;
    Extents(50000, TA_LEFT, CTextMetaFile::TextCmd, h50, w50, o);
    Extents(60000, TA_LEFT, CTextMetaFile::TextCmd, h60, w60, o);
    // Without this lower bound, extents of zero would satisfy both ratios below.
    ASSERT_GT(h50.GetY(), 1000);
    // 60000 is 1.2 times 50000, so the extents must grow by the same factor, within one unit,
    // instead of stopping at a largest font.
    EXPECT_NEAR(1.2 * h50.GetY(), h60.GetY(), 1.0);
    EXPECT_NEAR(1.2 * w50.GetX(), w60.GetX(), 1.0);
}

TEST(TextMetaFileTest, ExtentOffsetsFollowTheAlignment)
{
    // Offsets are given as multiples of the text's own size: -0.5 moves it left by half its width,
    // 1 moves it by its whole height. Left and bottom in a multiline text gives half the height,
    // while centre and bottom gives all of it.
    const struct
    {
        unsigned flags;
        int command;
        double ox, oy; // in widths and heights
    } cases[] = {
        {TA_LEFT | TA_TOP, CTextMetaFile::TextCmd, 0, 0},
        {TA_CENTER | TA_BOTTOM, CTextMetaFile::TextCmd, -0.5, 1},
        {TA_RIGHT | TA_TOP, CTextMetaFile::TextCmd, -1, 0},
        {TA_LEFT | TA_BOTTOM, CTextMetaFile::TextMLCmd, 0, 0.5},
        {TA_CENTER | TA_BOTTOM, CTextMetaFile::TextMLCmd, -0.5, 1},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.flags << " " << c.command);
        CVektor2d h, w, o;
        Extents(20, c.flags, c.command, h, w, o);
        // The width vector lies along x and the height vector along y, so one component of each is
        // enough.
        EXPECT_NEAR(c.ox * w.GetX(), o.GetX(), 1e-9);
        EXPECT_NEAR(c.oy * h.GetY(), o.GetY(), 1e-9);
    }
}

TEST(TextMetaFileTest, OnlyTextsAreContent)
{
    CTextFnCallVarArgArray calls;
    CTextMetaFile tmf;
    EXPECT_EQ(0, tmf.HasContent());
    tmf.StartRecording(calls, 0);
    tmf.SelectFont(Font(0.002), L"Arial", 0, 1);
    // A second selection adds a command but still nothing to show.
    tmf.SelectFont(Font(0.002), L"Arial", 90, 1);
    EXPECT_EQ(0, tmf.HasContent());
    tmf.MixedFontText(L"x", CTacka2d(0, 0), 0);
    EXPECT_EQ(1, tmf.HasContent());
    // Calls outside a recording have no array for their position and are not kept.
    tmf.EndRecording();
    tmf.Text(L"y", CTacka2d(0, 0), 0, CVektor2d(0, 0));
    // Two selections and the mixed text. The call made after EndRecording reaches neither the
    // metafile nor the array.
    EXPECT_EQ(3, tmf.GetCommandCount());
    EXPECT_EQ(3, calls.Size());
}

TEST(TextMetaFileTest, RecordLayouts)
{
    CTextFnCallArg arg(L"Ab", 0x18, 30.0, CVektor2d(1.5, -2));
    arg.m_dWidthFactor = 0.9;
    arg.m_nFontIndex = 3;
    const std::string text = Slika([](AFiler& f) { ClTranslator::ToFiler(L"Ab", f, 0); });
    // Text is written as -2, the number of characters and two bytes for each, low byte first: 4 +
    // 4 + 4 = 12 bytes. The length is passed explicitly because the literal holds zero bytes, at
    // which a plain conversion would stop.
    EXPECT_EQ(std::string("\xFE\xFF\xFF\xFF\x02\0\0\0A\0b\0", 12), text);
    // The record starts with version 2 and the direction, then come the text, the flags, the
    // angle, the width factor and the font index.
    const std::string argBytes =
        CZapis().I(2).I(1).D(1.5).D(-2).Bajtovi() + text + CZapis().I(0x18).D(30).D(0.9).I(3).Bajtovi();
    EXPECT_EQ(argBytes, Image(arg));
    {
        // Kept in a block of its own so that it is gone before the next records are written.
        CPrebacivacFileraNaFormat2005 old;
        EXPECT_EQ(Image(arg, true), Image(arg));
    }

    CTextFnCallVarArg var(CTacka2d(4, 5));
    var.m_bVisible = 0;
    const std::string varBytes = CZapis().I(1).I(1).D(4).D(5).I(0).Bajtovi();
    EXPECT_EQ(varBytes, Image(var));
    CTextFnCallVarArgArray calls;
    // The array's record is its version, the number of elements and then the elements one after
    // another.
    calls.Add(new CTextFnCallVarArg(var));
    calls.Add(new CTextFnCallVarArg(var));
    EXPECT_EQ(CZapis().I(1).I(2).Bajtovi() + varBytes + varBytes, Image(calls));

    CTextFnCallVarArgArray recordedCalls;
    const CTextMetaFile tmf = Recorded(recordedCalls);
    // Version 1, six commands, their codes in order (1 a font selection, 2 Text, 3 TextAngle, 5
    // TextML), then the number of arguments. The arguments, the number of fonts and the fonts
    // follow.
    std::string tmfBytes = CZapis().I(1).I(6).I(1).I(2).I(1).I(1).I(3).I(5).I(6).Bajtovi();
    for (int i = 0; i < 6; ++i)
        tmfBytes += Image(tmf.GetArg(i));
    tmfBytes += CZapis().I(2).Bajtovi() + Slika([&](AFiler& f) { tmf.GetFont(0).ToFiler(f); }) +
                Slika([&](AFiler& f) { tmf.GetFont(1).ToFiler(f); });
    EXPECT_EQ(tmfBytes, Image(tmf));

    CTextMetaFile back;
    ASSERT_EQ(1, Read(back, Image(tmf)));
    EXPECT_EQ(Image(tmf), Image(back));
    // Positions and visibility have a record of their own, so bringing back a whole recording
    // takes both.
    CTextFnCallVarArgArray backCalls;
    ASSERT_EQ(1, Read(backCalls, Image(recordedCalls)));
    EXPECT_EQ(Image(recordedCalls), Image(backCalls));
}

TEST(TextMetaFileTest, VersionOneKeepsTheDirection)
{
    const std::string text = Slika([](AFiler& f) { ClTranslator::ToFiler(L"v1", f, 0); });
    // The older layout has no direction: after the text come flags 2, angle 15, width factor 1 and
    // font index 0. The direction (7, 8) set below must therefore survive the read.
    const std::string v1 = CZapis().I(1).Bajtovi() + text + CZapis().I(2).D(15).D(1).I(0).Bajtovi();
    CTextFnCallArg arg(L"old", 0, CVektor2d(7, 8));
    ASSERT_EQ(1, Read(arg, v1));
    EXPECT_EQ(L"v1", arg.m_Text);
    EXPECT_EQ(15.0, arg.m_dAngle);
    EXPECT_TRUE(arg.m_Direction == CVektor2d(7, 8));
}

// Each refused record gives 0, keeps the object and warns only of a version.
template <class T> void ExpectRefused(T const& sample, std::string const& bytes, const wchar_t* message)
{
    // Starts from an empty log, so the boxes counted below come from this read alone.
    os::ClearMessageBoxLog();
    // Queued for the version warning, which asks a question. The other refusals show no box and
    // leave it unused, hence the clearing at the end.
    os::PushMessageBoxAnswer(IDYES);
    T value = sample;
    EXPECT_EQ(0, Read(value, bytes));
    // Equal images mean that a read which fails halfway has left nothing of the new record in the
    // object.
    EXPECT_EQ(Image(sample), Image(value));
    if (message)
    {
        ASSERT_EQ(1u, os::MessageBoxLog().size());
        EXPECT_NE(std::wstring::npos, os::MessageBoxLog()[0].text.find(message));
    }
    else
        EXPECT_TRUE(os::MessageBoxLog().empty());
    os::ClearMessageBoxAnswers();
}

TEST(TextMetaFileTest, RefusedRecordsKeepTheObject)
{
    CTextFnCallVarArgArray calls;
    const CTextMetaFile tmf = Recorded(calls);
    // Version, command count, six codes and argument count take 36 bytes, and the first argument's
    // version and direction 24 more. A cut at 60 thus falls just before that argument's text.
    const std::string good = Image(tmf);
    const std::string arg = Image(CTextFnCallArg(2, 0, 1));
    const std::string font = Slika([](AFiler& f) { pgTekstSaImenomFonta().ToFiler(f); });
    // The rows follow the order of the record, each spoiling one part of it. 0x7FFFFFFF announces
    // over two thousand million commands in a record of eight bytes, so a count cannot be believed
    // before the data behind it is read.
    const struct
    {
        const char* name;
        std::string bytes;
        // Null where the refusal must be silent.
        const wchar_t* message;
    } cases[] = {
        {"version 2", CZapis().I(2).I(0).I(0).I(0).Bajtovi(), L"Object version error! Version: 2"},
        {"negative command count", CZapis().I(1).I(-1).Bajtovi(), nullptr},
        {"huge command count, no commands", CZapis().I(1).I(0x7FFFFFFF).Bajtovi(), nullptr},
        {"negative argument count", CZapis().I(1).I(0).I(-5).Bajtovi(), nullptr},
        {"negative font count", CZapis().I(1).I(0).I(0).I(-1).Bajtovi(), nullptr},
        {"unknown command", CZapis().I(1).I(1).I(6).I(0).I(0).Bajtovi(), nullptr},
        {"more commands than arguments", CZapis().I(1).I(1).I(2).I(0).I(0).Bajtovi(), nullptr},
        {"font index beyond the fonts",
         CZapis().I(1).I(1).I(1).I(1).Bajtovi() + arg + CZapis().I(1).Bajtovi() + font, nullptr},
        {"cut in the fonts", good.substr(0, good.size() - 2), nullptr},
        {"cut in the arguments", good.substr(0, 60), nullptr},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.name);
        ExpectRefused(tmf, c.bytes, c.message);
    }

    std::string argV3 = Image(CTextFnCallArg(L"x", 0, 0.0));
    // The low byte of the version comes first, so changing this one byte turns version 2 into 3.
    argV3[0] = 3;
    ExpectRefused(CTextFnCallArg(L"kept", 1, 2.0), argV3, L"Object version error! Version: 3");
    ExpectRefused(calls, CZapis().I(1).I(-1).Bajtovi(), nullptr);
    ExpectRefused(calls, CZapis().I(2).I(0).Bajtovi(), L"Object version error! Version: 2");
    // The array's header takes 8 bytes and an element 28, so byte 30 falls within the first
    // element's position.
    ExpectRefused(calls, Image(calls).substr(0, 30), nullptr);
}

TEST(TextMetaFileTest, WritesThatFailReportIt)
{
    CTextFnCallVarArgArray calls;
    const CTextMetaFile tmf = Recorded(calls);
    const LONG size = (LONG)Image(tmf).size();
    // The capacities stop the write at once, within the version, within the command codes and one
    // byte short of the end. The last one shows that the result of the final write counts too.
    for (LONG capacity : {(LONG)0, (LONG)3, (LONG)30, size - 1})
    {
        // A new filer for each capacity, so each write starts with nothing used up.
        CPunFiler filer(capacity);
        EXPECT_EQ(0, tmf.ToFiler(filer)) << capacity;
    }
}
} // namespace
} // namespace TextMetaFileTests
