// A laid-out bar sketch drawn into a rectangle of a 96-dpi memory device context: what lands
// where, the fonts it writes with, the text lines and the summary line, and what it leaves
// behind in the context. The drawings are written as PNG files into a scratch folder.
#include "report/SpecGeom/KarikiranaSipka.h"
#include "report/SpecGeom/tests/KarikiranaSipkaUvid.h"
#include "coresvc/Assert.h"
#include "gfx/CBrush.h"
#include "gfx/CDC.h"
#include "gfx/CFont.h"
#include "gfx/Gdi.h"
#include "gfx/ScreenDpi.h"
#include "settings/Funkcionalnost.h"
#include "testkit/DokumentFixture.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace KarikiranaSipkaCrtanjeTests
{
namespace
{
// The colours differ from one another, so a pixel or the pen in a logged call tells which role
// drew it. Linije sorts calls by these values, and the pixel count treats kBela as untouched
// background.
constexpr COLORREF kSipka = RGB(0, 0, 255);
constexpr COLORREF kKota = RGB(255, 0, 0);
constexpr COLORREF kTekst = RGB(0, 128, 0);
constexpr COLORREF kBela = RGB(255, 255, 255);

// Stands in for the clock function while a test runs, so that nothing drawn or written can depend
// on the real minute.
int MinutA()
{
    return 5;
}

// Keeps the calls whose name equals ime exactly, in the order they were logged. The result holds
// copies, so it stays usable after the context that logged them is replaced.
std::vector<gfx::SOutputCall> Pozivi(const std::vector<gfx::SOutputCall>& sve, const std::string& ime)
{
    std::vector<gfx::SOutputCall> izbor;
    for (const gfx::SOutputCall& c : sve)
        if (c.name == ime) izbor.push_back(c);
    return izbor;
}

// The texts come back in drawing order. The tests rely on that when they take t[0], t[1] or
// t.back() as a particular text.
std::vector<gfx::STextOut> Tekstovi(const std::vector<gfx::SOutputCall>& sve)
{
    std::vector<gfx::STextOut> t;
    for (const gfx::SOutputCall& c : Pozivi(sve, "TextOut"))
        t.push_back(c.text);
    return t;
}

// Line ends drawn with a pen of that colour.
std::vector<POINT> Linije(const std::vector<gfx::SOutputCall>& sve, COLORREF boja)
{
    // Both the start of a line (MoveTo) and its end (LineTo) count, judged by the pen recorded
    // with the call. The points are flattened into one list, so two drawings can be compared by
    // its length and then point by point.
    std::vector<POINT> t;
    for (const gfx::SOutputCall& c : sve)
        if ((c.name == "LineTo" || c.name == "MoveTo") && c.pen.lopnColor == boja)
            t.insert(t.end(), c.points.begin(), c.points.end());
    return t;
}

// A straight piece whose labels and small labels are given texts at (10 k, 20).
class CSegmentSaTekstovima : public CSegmentBase
{
public:
    explicit CSegmentSaTekstovima(std::vector<std::wstring> tekstovi) : m_tekstovi(std::move(tekstovi)) {}
    // Emptying the array means this piece adds no lines of its own; the texts are all it
    // contributes.
    void GetExtraLines(AcGePoint3dArray& points) override { points.removeAll(); }
    void GetLabels(TLabelText texts[], int xs[], int ys[], int angles[], const CSketchMapping&) const override
    {
        Popuni(texts, xs, ys, angles);
    }
    // This count has to agree with the number of entries Popuni writes, and so does the value
    // GetSmallLabels returns.
    int GetLabelCount() const override { return (int)m_tekstovi.size(); }
    int GetSmallLabels(TLabelText texts[], int xs[], int ys[], int angles[], const CSketchMapping&, double,
                       int) const override
    {
        // Small labels are the very same texts as the labels, which lets a test compare label k
        // with small label k.
        Popuni(texts, xs, ys, angles);
        return (int)m_tekstovi.size();
    }
    CSegmentBase* Clone() const override { return new CSegmentSaTekstovima(*this); }
    int GetGridIndices(int& xStart, int& yStart, int& xMiddle, int& yMiddle, int& xEnd,
                       int& yEnd) const override
    {
        // The piece runs from grid indices (0, 0) to (1, 0), one step in x and none in y. The
        // middle pair is negative, so it cannot be taken for a real index.
        xStart = yStart = yEnd = 0;
        xEnd = 1;
        xMiddle = yMiddle = -1;
        return 1;
    }
    void GetLabelOutline(AcGePoint3dArray& points) override { points.removeAll(); }
    int StretchRaster() override { return 1; }

private:
    void Popuni(TLabelText texts[], int xs[], int ys[], int angles[]) const
    {
        // Writes one entry per text into all four arrays without a limit, so the caller's arrays
        // need room for every text. The test below passes at most five at a time.
        for (size_t k = 0; k < m_tekstovi.size(); ++k)
        {
            // wcsncpy leaves the buffer unterminated when the source fills the whole count, so the
            // last element is set to zero separately. A longer text is cut to kLabelTextSize - 1
            // characters.
            std::wcsncpy(texts[k], m_tekstovi[k].c_str(), kLabelTextSize - 1);
            texts[k][kLabelTextSize - 1] = 0;
            xs[k] = 10 * (int)k;
            ys[k] = 20;
            angles[k] = 0;
        }
    }
    std::vector<std::wstring> m_tekstovi;
};

// A snapshot of the settings that drawing might change, read once in the constructor. Make one
// before drawing and another after it, then compare them. The handles are only compared, not
// owned.
struct SStanje
{
    explicit SStanje(CDC& dc)
        : font(GetCurrentObject(dc, OBJ_FONT)), pen(GetCurrentObject(dc, OBJ_PEN)), tekst(dc.GetTextColor()),
          pozadina(dc.GetBkMode()), poravnanje(dc.GetTextAlign())
    {
    }
    // Compares member by member. Fonts and pens are compared as handles, so a new font with
    // identical properties still counts as a change.
    bool operator==(const SStanje&) const = default;
    HGDIOBJ font;
    HGDIOBJ pen;
    COLORREF tekst;
    int pozadina;
    UINT poravnanje;
};
} // namespace

// Fixture that pins the minute function and holds one drawing surface at a time. Tests lay a
// sketch out through Polozi or UzorakA, draw it on the surface from DC, and then read the logged
// calls or pixels.
class KarikiranaSipkaCrtanjeTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        DokumentFixture::SetUp();
        // The old function must be saved before it is overwritten, because TearDown puts it back
        // for the tests that follow.
        m_stariSat = gpfnMinutLokalnogVremena;
        gpfnMinutLokalnogVremena = MinutA;
    }
    void TearDown() override
    {
        gpfnMinutLokalnogVremena = m_stariSat;
        DokumentFixture::TearDown();
    }
    // A white 96-dpi surface with a font of 12 pixels selected, logging every output call.
    CDC& DC(int sirina = 600, int visina = 400)
    {
        // Replaces the surface made by the previous call, so a CDC reference obtained earlier is
        // no longer valid afterwards. Tests that draw twice copy the first log before calling DC
        // again.
        m_dc = std::make_unique<CDC>();
        m_dc->Attach(gfx::CreateSurfaceDC(sirina, visina));
        CBrush bela(kBela);
        const CRect sve(0, 0, sirina, visina);
        m_dc->FillRect(&sve, &bela);
        LOGFONTW lf{};
        // A negative height asks GDI for a character height of 12 pixels instead of a cell height.
        lf.lfHeight = -12;
        wcscpy(lf.lfFaceName, L"Arial");
        // The previous font is released only here, after the context it was selected into has
        // gone.
        m_font = std::make_unique<CFont>();
        m_font->CreateFontIndirect(&lf);
        m_dc->SelectObject(m_font.get());
        // Logging is switched on last, so the white fill above cannot show up among the calls of
        // the drawing under test.
        gfx::LogOutputCalls(*m_dc, TRUE);
        return *m_dc;
    }
    // Laid out 300 wide on a context of its own, as DC makes them, of that resolution.
    static void Polozi(ClKarikiranaSipka& s, int dpiX = 96, int dpiY = 96)
    {
        // The layout gets its own small context, so its resolution can differ from that of the
        // surface drawn on later, and its calls stay out of that surface's log.
        CDC dc;
        dc.Attach(gfx::CreateSurfaceDC(10, 10));
        // A failed ASSERT returns from this helper only; the calling test carries on, with the
        // failure recorded.
        ASSERT_TRUE(gfx::SetDeviceLogPixels(dc, dpiX, dpiY));
        LOGFONTW lf{};
        lf.lfHeight = -12;
        wcscpy(lf.lfFaceName, L"Arial");
        CFont font;
        font.CreateFontIndirect(&lf);
        CFont* pre = dc.SelectObject(&font);
        ASSERT_EQ(1, s.Layout(&dc, 300, 1, nullptr, eLength_mm, 0, 0, 0, 1, 0, 0));
        // font is declared after dc and is therefore destroyed first, so it has to be deselected
        // before the function ends.
        dc.SelectObject(pre);
    }
    // Sample shape A.
    static void UzorakA(ClKarikiranaSipka& s)
    {
        // The shape must be set before the layout, which works on what the sketch holds at that
        // moment.
        s.SetSampleShape();
        Polozi(s);
    }
    void Slika(CDC& dc, const std::string& ime)
    {
        gfx::WritePng(dc, (m_folder.Path() / (ime + ".png")).string());
    }

    CScratchFolder m_folder;
    std::unique_ptr<CDC> m_dc;
    std::unique_ptr<CFont> m_font;
    int (*m_stariSat)() = nullptr;
};

TEST_F(KarikiranaSipkaCrtanjeTest, SampleDrawsInsideItsRectangleAndGivesTheContextBack)
{
    CDC& dc = DC();
    ClKarikiranaSipka s;
    UzorakA(s);
    // The rectangle is as high as the layout, cut to whole pixels, and starts 20 pixels in from
    // the surface's corner. Anything spilling over an edge therefore lands on the surface and is
    // counted.
    const CRect r(20, 20, 320, 20 + (int)s.GetHeight());
    const SStanje pre(dc);
    s.DrawInRect(&dc, r, kSipka, kKota, kTekst, 1, 1);
    // The picture is saved before the checks.
    Slika(dc, "uzorak");
    EXPECT_TRUE(SStanje(dc) == pre);

    // The bottom left and top right corner pixels carry the bar colour, and they lie exactly on
    // r.bottom and r.right.
    EXPECT_EQ(dc.GetPixel(r.left, r.bottom), kSipka);
    EXPECT_EQ(dc.GetPixel(r.right, r.top), kSipka);
    int unutra = 0, izvan = 0;
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 600; ++x)
        {
            // The right and bottom edges count as inside, unlike the usual CRect convention.
            // Otherwise the corner pixels checked above would be counted as spilling out.
            const bool u = x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
            if (dc.GetPixel(x, y) == kBela) continue;
            if (u)
                ++unutra;
            else
                ++izvan;
        }
    EXPECT_GT(unutra, 300);
    EXPECT_EQ(0, izvan);

    // Every leg length is written in millimetres; a label is in the text colour.
    const auto calls = gfx::OutputCalls(dc);
    std::vector<std::wstring> t;
    for (const gfx::STextOut& o : Tekstovi(calls))
        t.push_back(o.text);
    for (const wchar_t* duzina : {L"1290", L"990", L"130"})
        EXPECT_NE(std::find(t.begin(), t.end(), duzina), t.end()) << duzina;
    EXPECT_FALSE(Linije(calls, kSipka).empty());
}

TEST_F(KarikiranaSipkaCrtanjeTest, FontHeightFollowsTheWidthOfTheRectangle)
{
    std::vector<int> visine;
    for (int sirina : {150, 300})
    {
        CDC& dc = DC();
        ClKarikiranaSipka s;
        UzorakA(s);
        s.DrawInRect(&dc, CRect(0, 0, sirina, 100), kSipka, kKota, kTekst, 1, 1);
        const auto t = Tekstovi(gfx::OutputCalls(dc));
        ASSERT_FALSE(t.empty());
        // The absolute value is kept because the sign of lfHeight only selects how GDI reads the
        // height.
        visine.push_back(std::abs((int)t[0].font.lfHeight));
        // The text height is in layout units; rectangle width over layout width turns it into
        // pixels, and the cast drops the fraction.
        EXPECT_EQ(t[0].font.lfHeight, (int)(sirina / s.GetLayoutWidth() * s.GetTextHeight()));
        // The font selected by DC leaves its weight at 0, so 500 shows that the drawing writes
        // with a font of its own.
        EXPECT_EQ(500, t[0].font.lfWeight);
    }
    // Each height is truncated separately, hence the tolerance. For example, 7.6 becomes 7 and its
    // double 15.2 becomes 15, which is one away from 14.
    EXPECT_NEAR(visine[1], 2 * visine[0], 1);
}

TEST_F(KarikiranaSipkaCrtanjeTest, NothingIsDrawnWithoutALayoutOrARectangleWidth)
{
    CDC& dc = DC();
    // Two ways of having no layout: prazna has no shape at all, while ucitana has one but was
    // never laid out. Both draw to the same context, so a single look at the log covers them.
    ClKarikiranaSipka prazna;
    prazna.DrawInRect(&dc, CRect(0, 0, 300, 100), kSipka, kKota, kTekst, 1, 1);
    ClKarikiranaSipka ucitana;
    ucitana.SetSampleShape();
    ucitana.DrawInRect(&dc, CRect(0, 0, 300, 100), kSipka, kKota, kTekst, 1, 1);
    EXPECT_TRUE(gfx::OutputCalls(dc).empty());

    ClKarikiranaSipka s;
    UzorakA(s);
    const SStanje pre(dc);
    // The widths are 0 and -10. The sketch is laid out this time, so the rectangle alone has to
    // stop the drawing.
    for (const CRect& r : {CRect(50, 0, 50, 100), CRect(50, 0, 40, 100)})
        s.DrawInRect(&dc, r, kSipka, kKota, kTekst, 1, 1);
    EXPECT_TRUE(gfx::OutputCalls(dc).empty());
    EXPECT_TRUE(SStanje(dc) == pre);
}

TEST_F(KarikiranaSipkaCrtanjeTest, CopyDrawsAsItsSourceDid)
{
    CDC& dc = DC();
    auto izvor = std::make_unique<ClKarikiranaSipka>();
    UzorakA(*izvor);
    izvor->DrawInRect(&dc, CRect(0, 0, 300, 100), kSipka, kKota, kTekst, 1, 1);
    // Copied now, because the second DC call destroys the context that dc refers to.
    const auto prvi = gfx::OutputCalls(dc);
    ClKarikiranaSipka kopija(*izvor);
    // The source is destroyed before the copy draws, so the copy has to manage without anything
    // the source owned.
    izvor.reset();
    CDC& dc2 = DC();
    kopija.DrawInRect(&dc2, CRect(0, 0, 300, 100), kSipka, kKota, kTekst, 1, 1);
    const auto drugi = gfx::OutputCalls(dc2);
    // Equal sizes are required before the loop, which uses one index for both logs.
    ASSERT_EQ(prvi.size(), drugi.size());
    for (size_t i = 0; i < prvi.size(); ++i)
    {
        EXPECT_EQ(prvi[i].name, drugi[i].name) << i;
        EXPECT_EQ(prvi[i].text.text, drugi[i].text.text) << i;
        ASSERT_EQ(prvi[i].points.size(), drugi[i].points.size()) << i;
        for (size_t k = 0; k < prvi[i].points.size(); ++k)
            EXPECT_TRUE(prvi[i].points[k].x == drugi[i].points[k].x &&
                        prvi[i].points[k].y == drugi[i].points[k].y);
    }
}

TEST_F(KarikiranaSipkaCrtanjeTest, TextLinesKeepTheirMarkersAndPitch)
{
    CDC& dc = DC();
    ClKarikiranaSipka s;
    UzorakA(s);
    KarikiranaSipkaUvid u(s);
    // At 300 characters this exceeds what is written for one line; the expected text stops at 255.
    const std::wstring dugacka(300, L'x');
    u.TextLines().RemoveAll();
    // Expected outcome line by line: "!" writes nothing, "$2$text" gives "2." and "text", and
    // "#dalje" loses its marker. "$2$" has nothing after its second marker and gives "2" and "$",
    // while "$7" gives "7" and an empty text.
    for (const wchar_t* l : {L"prvi", L"!", L"$2$text", L"#dalje", L"$2$", L"$7", dugacka.c_str()})
        u.TextLines().Add(l);
    const CRect r(0, 0, 300, 200);
    s.DrawNotes(&dc, r, nullptr, kKota, kTekst, 1);
    const auto t = Tekstovi(gfx::OutputCalls(dc));
    // Nine texts from seven lines: one each for "prvi", "#dalje" and the long line, two for each
    // of the three "$" lines, none for "!". The fixed indices below depend on this count.
    ASSERT_EQ(9u, t.size());
    std::vector<std::wstring> tekst;
    for (const auto& o : t)
        tekst.push_back(o.text);
    const std::vector<std::wstring> ocekivano = {
        L"prvi", L"2.", L"text", L"dalje", L"2", L"$", L"7", L"", dugacka.substr(0, 255)};
    EXPECT_EQ(ocekivano, tekst);
    for (const auto& o : t)
        EXPECT_EQ((UINT)(TA_LEFT | TA_BOTTOM), o.align);

    // "88.8" wide in the font written with.
    CDC mera;
    // Measured on a separate context, with the font taken from the log, so the measuring leaves dc
    // alone.
    mera.Attach(gfx::CreateSurfaceDC(10, 10));
    CFont f;
    LOGFONTW lf = t[0].font;
    f.CreateFontIndirect(&lf);
    mera.SelectObject(&f);
    CRect w(0, 0, 0, 0);
    // DT_CALCRECT only sets the size of w and draws nothing.
    mera.DrawText(L"88.8", 4, &w, DT_CALCRECT);
    // A number starts at the left edge like a plain line. Its text, and the "#" line without a
    // number, start one "88.8" width further in.
    EXPECT_EQ(t[1].x, t[0].x);
    EXPECT_NEAR(t[2].x - t[1].x, w.Width(), 1);
    EXPECT_NEAR(t[3].x - t[0].x, w.Width(), 1);
    EXPECT_EQ(t[4].x, t[0].x);

    // One pitch is 1.3 line heights; the spacer moves only a fifth of it.
    const CSketchMapping mapa(r, s.GetFrame());
    // The row height is in layout units, so dividing by units per pixel gives the pitch in device
    // pixels.
    const double korak = 1.3 * s.GetRowHeight() / mapa.m_unitsPerPixel;
    // The spacer lies between these two lines, so they are 1 + 0.2 pitches apart. With a row of 10
    // pixels the pitch is 13 and this distance 15.6.
    EXPECT_NEAR(t[1].y - t[0].y, 1.2 * korak, 1.5);
    EXPECT_EQ(t[1].y, t[2].y);
    EXPECT_NEAR(t[3].y - t[2].y, korak, 1.5);
}

TEST_F(KarikiranaSipkaCrtanjeTest, SummaryShowsALengthCorrectionBeyondACentimetre)
{
    ClKarikiranaSipka s;
    UzorakA(s);
    CDC& dc = DC();
    KarikiranaSipkaUvid u(s);
    const double mpj = s.GetRaster().m_metersPerUnit;
    // Guards the divisions by mpj below.
    ASSERT_GT(mpj, 0);
    // Corrections are held in metres, while FormatLength is given drawing units. With 0.001 metres
    // per unit, 0.05 becomes 50 units.
    const CString duzina = s.GetRaster().FormatLength(0.05 / mpj, -100);
    struct SSlucaj
    {
        double popravka;
        const wchar_t* napomena;
        CString ocekivano;
    };
    // Half a centimetre is left out, with or without a note; two centimetres appear. The sign does
    // not matter for showing it, as -0.05 does too, and a note follows after a comma.
    const SSlucaj slucajevi[] = {
        {0, L"", L""},
        {0.005, L"", L""},
        {0.005, L"savij", L"savij"},
        {0.02, L"", L"dL=" + s.GetRaster().FormatLength(0.02 / mpj, -100)},
        {0.05, L"", L"dL=" + duzina},
        {-0.05, L"", L"dL=" + s.GetRaster().FormatLength(-0.05 / mpj, -100)},
        {0.05, L"savij", L"dL=" + duzina + L", savij"},
    };
    for (const SSlucaj& c : slucajevi)
    {
        u.LengthCorrection() = c.popravka;
        u.DrawingNotes() = c.napomena;
        EXPECT_EQ(std::wstring(c.ocekivano.GetString()), std::wstring(s.SummaryLine().GetString()))
            << c.popravka;
    }

    u.LengthCorrection() = 0.05;
    u.DrawingNotes() = L"savij";
    s.DrawLabels(&dc, CRect(0, 0, 300, 100), nullptr, kKota, kTekst, 1);
    const auto t = Tekstovi(gfx::OutputCalls(dc));
    ASSERT_FALSE(t.empty());
    // The summary line is the last text DrawLabels writes, so it is looked for at the end of the
    // log.
    EXPECT_EQ(std::wstring((L"dL=" + duzina + L", savij").GetString()), t.back().text);
}

TEST_F(KarikiranaSipkaCrtanjeTest, StirrupCornersAreRoundedOnlyInAPlainView)
{
    // The same stirrup is drawn in both views and compared with a reference polyline built by
    // hand, which is rounded only when the 3D view is off.
    for (int pogled3D : {0, 1})
    {
        CDC& dc = DC();
        ClKarikiranaSipka s;
        UzorakA(s);
        KarikiranaSipkaUvid u(s);
        u.Stirrup() = 1;
        u.View3D() = pogled3D;
        const CRect r(0, 0, 300, 100);
        s.DrawSegments(&dc, r, kSipka, 1);
        const auto nacrtano = Linije(gfx::OutputCalls(dc), kSipka);

        // This call destroys the context behind dc; nacrtano has already been extracted and stays
        // valid.
        CDC& ref = DC();
        ClGePolyline3d ravna;
        ClGePolyline3d poli = s.BuildLayoutPolyline(ravna, nullptr);
        // poli is passed to its own method, so it is rounded in place, by half a row height.
        if (!pogled3D) poli.RoundCorners(poli, 0.5 * s.GetRowHeight(), 0);
        poli.DrawWithPen(ref, CSketchMapping(r, s.GetFrame()), kSipka, 1);
        const auto ocekivano = Linije(gfx::OutputCalls(ref), kSipka);
        ASSERT_EQ(ocekivano.size(), nacrtano.size()) << pogled3D;
        for (size_t i = 0; i < ocekivano.size(); ++i)
            EXPECT_TRUE(ocekivano[i].x == nacrtano[i].x && ocekivano[i].y == nacrtano[i].y) << i;
    }
}

TEST_F(KarikiranaSipkaCrtanjeTest, SpiralDrawsItsSideViewToo)
{
    ClGePolyline3d krug, spirala;
    ASSERT_EQ(1, krug.MakeCircle(AcGePoint3d(0, 0, 0), AcGePoint3d(300, 0, 0), 100, AcGeVector3d(0, 0, 1)));
    ASSERT_EQ(1, spirala.MakeSpiral(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 150, 100,
                                    AcGeVector3d(0, 0, 1)));
    for (const ClGePolyline3d* p : {&krug, &spirala})
    {
        ClKarikiranaSipka s;
        s.SetPolyline(*p, 0, 0, 0, 0, 0, 0, 0, 1);
        Polozi(s);
        CDC& dc = DC();
        const CRect r(0, 0, 300, 300);
        s.DrawSegments(&dc, r, kSipka, 1);
        const auto nacrtano = Linije(gfx::OutputCalls(dc), kSipka);

        CDC& ref = DC();
        ClGePolyline3d ravna;
        // BuildLayoutPolyline returns the main shape and also fills ravna, which for a spiral
        // holds the side view.
        const ClGePolyline3d poli = s.BuildLayoutPolyline(ravna, nullptr);
        const CSketchMapping mapa(r, s.GetFrame());
        poli.DrawWithPen(ref, mapa, kSipka, 1);
        if (p == &spirala) ravna.DrawWithPen(ref, mapa, kSipka, 1);
        // Only the number of line points is compared, not their positions. For the spiral the
        // reference holds both shapes, so leaving out the side view would make the counts differ.
        EXPECT_EQ(Linije(gfx::OutputCalls(ref), kSipka).size(), nacrtano.size()) << (p == &spirala);
    }
}

// A segment label or small label that could be read upside down gets its point; the text of a
// bend-diameter mark, marked when the mark was made, is written as it is.
TEST_F(KarikiranaSipkaCrtanjeTest, NumbersThatReadUpsideDownAreMarkedOnce)
{
    // Texts of one to three digits made up of 6 and 9 get a point: "9" turned over reads "6", and
    // "696" reads "969". "6." already has its point, and "19", "8", "a", the empty text and the
    // four-digit "9999" stay as they are.
    struct SSlucaj
    {
        const wchar_t* tekst;
        const wchar_t* natpis; // as a segment label or small label
    } const slucajevi[] = {{L"9", L"9."},  {L"6", L"6."},  {L"99", L"99."}, {L"696", L"696."},
                           {L"6.", L"6."}, {L"19", L"19"}, {L"8", L"8"},    {L"9999", L"9999"},
                           {L"a", L"a"},   {L"", L""}};
    std::vector<std::wstring> tekstovi;
    for (const SSlucaj& c : slucajevi)
        tekstovi.push_back(c.tekst);
    std::vector<std::wstring> natpisi, oznake;
    // The ten cases go in two lots of five, because each text is handed out twice, once as a label
    // and once as a small label.
    for (size_t i = 0; i < tekstovi.size(); i += 5)
    {
        // Ten texts is what a segment hands out at most.
        const std::vector<std::wstring> deo(tekstovi.begin() + (long)i,
                                            tekstovi.begin() + (long)std::min(i + 5, tekstovi.size()));
        ClKarikiranaSipka s;
        UzorakA(s);
        KarikiranaSipkaUvid u(s);
        // The sample's own pieces are replaced by probe segments, so their leg lengths do not mix
        // with the texts under test. The count asserted below relies on these probes writing
        // nothing.
        for (int k = 0; k < u.SlotCount(); ++k)
            if (u.Slot(k)) u.Put(k, new CProbniSegment(0, 0, 0, 0), 0);
        u.Put(0, new CSegmentSaTekstovima(deo), 0);
        u.Marks().RemoveAll();
        for (const std::wstring& t : deo)
            u.Marks().Add(CObelezavanjeOblikovanja(AcGePoint3d(100, 0, 0), AcGeVector3d(0, 5, 0), t.c_str(),
                                                   CObelezavanjeOblikovanja::kindCorner));
        // Without a note or a correction the summary line is empty and adds no text to the log.
        u.DrawingNotes() = L"";
        u.LengthCorrection() = 0;
        CDC& dc = DC();
        s.DrawLabels(&dc, CRect(0, 0, 300, 100), nullptr, kKota, kTekst, 1);
        const auto t = Tekstovi(gfx::OutputCalls(dc));
        // Labels, mark texts, small labels.
        ASSERT_EQ(3 * deo.size(), t.size());
        for (size_t k = 0; k < deo.size(); ++k)
        {
            natpisi.push_back(t[k].text);
            oznake.push_back(t[deo.size() + k].text);
            EXPECT_EQ(t[k].text, t[2 * deo.size() + k].text) << "small label " << k;
        }
    }
    // The lots were appended in table order, so index i is the same case in all three lists.
    for (size_t i = 0; i < std::size(slucajevi); ++i)
    {
        EXPECT_EQ(slucajevi[i].natpis, natpisi[i]) << i;
        EXPECT_EQ(slucajevi[i].tekst, oznake[i]) << i;
    }
}

// A circle or a spiral laid out on a raster unequal in x and y is stretched back about the
// sketch's centre by the raster's aspect in its shape, labels and text lines; the arcs of the
// marks are not; a bar of another kind never is.
TEST_F(KarikiranaSipkaCrtanjeTest, CircleOnAnUnequalRasterIsStretchedByItsAspect)
{
    ClGePolyline3d krug, spirala, ravna;
    ASSERT_EQ(1, krug.MakeCircle(AcGePoint3d(0, 0, 0), AcGePoint3d(300, 0, 0), 100, AcGeVector3d(0, 0, 1)));
    ASSERT_EQ(1, spirala.MakeSpiral(AcGePoint3d(0, 0, 0), AcGePoint3d(1000, 0, 0), 150, 100,
                                    AcGeVector3d(0, 0, 1)));
    // An L-shaped bar, 300 along x and then 100 along y, as the kind that must not be stretched.
    for (const AcGePoint3d& t : {AcGePoint3d(0, 0, 0), AcGePoint3d(300, 0, 0), AcGePoint3d(300, 100, 0)})
        ravna.AppendPoint(t);
    struct SSlucaj
    {
        // The expected factors come from dpiX / dpiY and shrink one axis, never enlarging the
        // other. 96 x 192 gives an aspect of 0.5, so x is halved; 192 x 96 gives 2, so y is halved
        // instead. Equal resolutions and the plain bar keep 1 and 1.
        const ClGePolyline3d* bar;
        int dpiX, dpiY;
        double sx, sy;
    } const slucajevi[] = {
        {&krug, 96, 192, 0.5, 1},
        {&krug, 192, 96, 1, 0.5},
        {&spirala, 96, 144, 96.0 / 144, 1},
        {&spirala, 300, 200, 1, 200.0 / 300},
        {&krug, 96, 96, 1, 1},
        {&ravna, 96, 192, 1, 1},
    };
    for (const SSlucaj& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.dpiX << " x " << c.dpiY << (c.bar == &ravna ? " plain" : ""));
        ClKarikiranaSipka s;
        s.SetPolyline(*c.bar, 0, 0, 0, 0, 0, 0, 0, 1);
        Polozi(s, c.dpiX, c.dpiY);
        KarikiranaSipkaUvid u(s);
        ASSERT_NEAR((double)c.dpiX / c.dpiY, u.Raster().m_aspect, 1e-12);
        u.TextLines().RemoveAll();
        u.TextLines().Add(L"prvi");
        u.Marks().RemoveAll();
        // One text line and one mark are put in so that the notes pass and the marks pass each
        // have something to log.
        u.Marks().Add(CObelezavanjeOblikovanja(AcGePoint3d(s.GetFrame().startPoint().x, 0, 0),
                                               AcGeVector3d(0, 0.2 * s.GetRowHeight(), 0), L"5",
                                               CObelezavanjeOblikovanja::kindCorner));
        const CRect r(0, 0, 300, 300);
        const CSketchMapping mapa(r, s.GetFrame());
        // The reference is copied after the text lines and marks were set, so it differs from s
        // only in its aspect, which is set to 1 on the copy.
        ClKarikiranaSipka jednaka(s);
        KarikiranaSipkaUvid(jednaka).Raster().m_aspect = 1;

        // The device points (and text origins) of every output call of the pass.
        const auto tacke = [&](const ClKarikiranaSipka& k, int prolaz)
        {
            // Each call starts a new surface, so a pass sees only its own output; the points are
            // returned by value because the next call replaces that surface.
            CDC& dc = DC();
            switch (prolaz)
            {
            case 0:
                k.DrawSegments(&dc, r, kSipka, 1);
                break;
            case 1:
                k.DrawLabels(&dc, r, nullptr, kKota, kTekst, 1);
                break;
            case 2:
                k.DrawNotes(&dc, r, nullptr, kKota, kTekst, 1);
                break;
            default:
                k.DrawMarks(&dc, r, kKota, 1);
                break;
            }
            std::vector<POINT> p;
            for (const gfx::SOutputCall& o : gfx::OutputCalls(dc))
            {
                p.insert(p.end(), o.points.begin(), o.points.end());
                // A text's position is kept apart from the points of a call, so it is added
                // separately.
                if (o.name == "TextOut") p.push_back(POINT{o.text.x, o.text.y});
            }
            return p;
        };
        for (int prolaz = 0; prolaz < 4; ++prolaz)
        {
            SCOPED_TRACE(prolaz);
            const std::vector<POINT> rastegnuto = tacke(s, prolaz), ravno = tacke(jednaka, prolaz);
            ASSERT_EQ(ravno.size(), rastegnuto.size());
            ASSERT_FALSE(ravno.empty());
            // Passes 0 to 2 are segments, labels and notes, which are stretched. Pass 3 draws the
            // marks and must match the reference.
            const double sx = prolaz < 3 ? c.sx : 1, sy = prolaz < 3 ? c.sy : 1;
            // The corner pixels stay at the rectangle's corners.
            const size_t od = prolaz == 0 ? 2 : 0;
            bool pomereno = false;
            for (size_t i = od; i < ravno.size(); ++i)
            {
                // Distances from the centre are scaled, not the coordinates themselves: with the
                // centre at 150 and a factor of 0.5, a point at 250 moves to 200.
                const double x = mapa.m_centerDevice.x + sx * (ravno[i].x - mapa.m_centerDevice.x);
                const double y = mapa.m_centerDevice.y + sy * (ravno[i].y - mapa.m_centerDevice.y);
                EXPECT_NEAR(x, rastegnuto[i].x, 1.5) << i;
                EXPECT_NEAR(y, rastegnuto[i].y, 1.5) << i;
                pomereno = pomereno || ravno[i].x != rastegnuto[i].x || ravno[i].y != rastegnuto[i].y;
            }
            // The tolerance above could hide a stretch that was not applied, so some point must
            // really move when a factor differs from 1. With both factors at 1, every compared
            // point must be identical.
            EXPECT_EQ(sx != 1 || sy != 1, pomereno);
        }
    }
}

TEST_F(KarikiranaSipkaCrtanjeTest, ContextWithoutAFontEndsTheProgram)
{
    ClKarikiranaSipka s;
    UzorakA(s);
    CScratchFolder folder;
    // The block runs in a child process, so neither the changed environment nor the exit reaches
    // the other tests. The layout was made beforehand on a proper context, leaving the drawing on
    // the unattached one to end the program; "currentFont" must appear in its error output.
    EXPECT_EXIT(
        {
            setenv("STV_DRIVE_ROOT", folder.Path().c_str(), 1);
            setenv("TMP", folder.Path().c_str(), 1);
            CDC nigde;
            s.DrawInRect(&nigde, CRect(0, 0, 300, 100), kSipka, kKota, kTekst, 1, 1);
        },
        testing::ExitedWithCode(kAssertExitCode), "currentFont");
}
} // namespace KarikiranaSipkaCrtanjeTests
