// Existing bars, sections and series drawn into a preview, with highlighting, and the marking
// of a bar geometry with the values of its laws.
#include "testkit/Uzorak.h"
#include "command/core/HighlightedRedrawUtility.h"
#include "command/core/tests/RedrawFixture.h"
#include "entitystore/VarPozicijaSipke.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "settings/EntityDrawSettings.h"
#include "classlib/CException.h"

#include <gtest/gtest.h>

#include <cmath>

namespace HighlightedRedrawUtilityTests
{
using U = CHighlightedRedrawUtility;

// The tests draw bars, sections and series under positions, or mark a bare geometry, and then
// compare the recorded calls, their pen colours or the preview's pixels. SetUp gives m_poli a
// straight bar, so a test only has to add a CSipka to have something to draw.
class HighlightedRedrawUtilityTest : public RedrawFixture
{
protected:
    void SetUp() override
    {
        RedrawFixture::SetUp();
        // The dialog settings are global, so they are copied before three of their colours are
        // replaced, and TearDown writes the copy back for the tests that follow.
        m_dijalog = gEntDrawSett.getR().m_Dijalog;
        auto& d = gEntDrawSett.getW().m_Dijalog;
        // These three take colours that are easy to find: the dimmed one among the pens, the two
        // text colours among the pixels, where the current segment's texts differ from the rest.
        d.m_SekundarnaLinija = kPrigusena;
        d.m_SelektovaniTekst = kPrvaOznaka;
        d.m_NormalanTekst = kDrugaOznaka;
        PostaviGeometriju(m_poli, Poli({CTacka(20, 50, 0), CTacka(180, 50, 0)}));
    }
    void TearDown() override
    {
        gEntDrawSett.getW().m_Dijalog = m_dijalog;
        RedrawFixture::TearDown();
    }
    // Adds a bar to the position and returns its id. With the default of -1 the bar has no colour
    // of its own; its shape is the one given to the position.
    CId Sipka(const CId& pozicija, int sopstvenaBoja = -1)
    {
        auto* s = new CSipka;
        s->SetSopstvenaBoja(sopstvenaBoja);
        return ArmaturaFixture::U(pozicija, 0, s);
    }

    static constexpr COLORREF kPrigusena = RGB(10, 20, 30);
    static constexpr COLORREF kPrvaOznaka = RGB(255, 0, 255);
    static constexpr COLORREF kDrugaOznaka = RGB(0, 128, 255);
    CEntPrDataSet_Dijalog m_dijalog;
};

TEST_F(HighlightedRedrawUtilityTest, RedrawDrawsEachInItsOwnColourOrThePens)
{
    CArray<CId> prazno;
    // An empty list must draw nothing and must also be accepted without a pen.
    EXPECT_TRUE(Calls([&] { U::Redraw(Gc(), prazno, nullptr); }).empty());

    CArray<CId> ids;
    ids.Add(Sipka(m_poli, 3));
    const std::vector<COLORREF> svoja = PenColours(Calls([&] { U::Redraw(Gc(), ids, nullptr); }));
    ASSERT_FALSE(svoja.empty());
    EXPECT_TRUE(Has(svoja, AcedGetRGB(3)));

    // A pen colours everything: the bar, a cross section and a series.
    auto* presek = new CPoprecniPresek;
    presek->DodajPresek(CTacka(50, 20, 0));
    presek->SetNormala(CVektor::zVektor);
    ids.Add(ArmaturaFixture::U(m_poli, 2, presek));
    auto* serija = new CKonstSerijaUosnovi;
    CLinijaSerije linija;
    linija.SetPoli3d(Poli({CTacka(20, 80, 0), CTacka(180, 80, 0)}), 0, CToler::gDefltTol);
    serija->SetLinijaSerije(linija);
    serija->SetSopstvenaBoja(5);
    ids.Add(ArmaturaFixture::U(m_poli, 1, serija));
    pgLinija pero;
    pero.m_crBoja = RGB(1, 2, 3);
    const std::vector<COLORREF> olovkom = PenColours(Calls([&] { U::Redraw(Gc(), ids, &pero); }));
    // With a bar, a section and a series in the list, at least three coloured calls are due. The
    // check keeps the loop below from passing on a shorter record.
    ASSERT_GE(olovkom.size(), 3u);
    for (COLORREF c : olovkom)
        EXPECT_EQ(c, RGB(1, 2, 3));

    // Without it the series keeps its own colour and the section the settings' one.
    const std::vector<COLORREF> bez = PenColours(Calls([&] { U::Redraw(Gc(), ids, nullptr); }));
    EXPECT_TRUE(Has(bez, AcedGetRGB(5)));
}

TEST_F(HighlightedRedrawUtilityTest, DisplayModesThatDrawNothing)
{
    Sipka(m_poli);
    U::CIstaknute istaknute;
    U::CSavijanja savijanja;
    CId nijedna = m_poli; // a position, not a formwork
    CId oplata = m_oplata;
    // The two empty results have different causes: mode 2 draws nothing for a real formwork, and
    // mode 0 draws nothing when the id is not a formwork. The last check repeats mode 0 with the
    // real formwork, so the bar is known to be drawable.
    EXPECT_TRUE(Calls([&] { U::HighlightedRedraw(Gc(), 2, oplata, istaknute, savijanja); }).empty());
    EXPECT_TRUE(Calls([&] { U::HighlightedRedraw(Gc(), 0, nijedna, istaknute, savijanja); }).empty());
    EXPECT_FALSE(Calls([&] { U::HighlightedRedraw(Gc(), 0, oplata, istaknute, savijanja); }).empty());
}

TEST_F(HighlightedRedrawUtilityTest, HighlightedPositionsComeLastInTheirOwnColours)
{
    // The highlighted position is in the first formwork, the other in the second.
    const CId druga = NovaOplata();
    const CId pozicija2 = NovaPozicija(druga, new CPozicijaSipke);
    PostaviGeometriju(pozicija2, Poli({CTacka(20, 20, 0), CTacka(180, 20, 0)}));
    // The bars get different own colours, 3 for the highlighted position and 4 for the other, so
    // the record shows whose colour was kept.
    Sipka(m_poli, 3);
    Sipka(pozicija2, 4);
    U::CIstaknute istaknute;
    istaknute.SetAt(m_poli.AsInt64(), 1);
    U::CSavijanja savijanja;
    CId bilo = m_oplata;
    const std::vector<COLORREF> boje =
        PenColours(Calls([&] { U::HighlightedRedraw(Gc(), 1, bilo, istaknute, savijanja); }));
    ASSERT_FALSE(boje.empty());
    // The other bar's own colour gives way to the dimmed one, and all of it comes first.
    EXPECT_FALSE(Has(boje, AcedGetRGB(4)));
    // The first use of colour 3 splits the record in two. The dimmed colour must occur before it
    // and not after it: dimmed, dimmed, 3, 3 passes, while dimmed, 3, dimmed fails.
    const auto prvaSvoja = std::find(boje.begin(), boje.end(), AcedGetRGB(3));
    ASSERT_NE(prvaSvoja, boje.end());
    EXPECT_EQ(std::find(prvaSvoja, boje.end(), kPrigusena), boje.end());
    EXPECT_TRUE(Has(std::vector<COLORREF>(boje.begin(), prvaSvoja), kPrigusena));
}

TEST_F(HighlightedRedrawUtilityTest, LawsAreWrittenSmallerValueFirstAndTrimmed)
{
    struct Case
    {
        SZakonPromene zakon;
        double tacnost;
        const wchar_t* tekst;
    };
    // The larger value is given first on purpose: 12 and 8 must be written as "8 - 12". The kind
    // is set separately to make it a from-to law.
    SZakonPromene odDo(12, 8, 0);
    odDo.m_nTip = SZakonPromene::etOdDo;
    SZakonPromene korak(3, 1, 1);
    // With a precision of 0.01 the value 2.50 loses its last zero and 2.0 loses the point as well.
    // The stepped law shows only its ends, "1 - 3", and a default law is written as "~".
    const Case cases[] = {
        {odDo, 0.01, L"8 - 12"},          {korak, 0.01, L"1 - 3"},       {SZakonPromene(2.50), 0.01, L"2.5"},
        {SZakonPromene(2.0), 0.01, L"2"}, {SZakonPromene(), 0.01, L"~"},
    };
    for (Case const& c : cases)
        EXPECT_STREQ((const wchar_t*)U::TekstZakona(c.zakon, c.tacnost), c.tekst);
}

TEST_F(HighlightedRedrawUtilityTest, SegmentNumbersStandOppositeTheValues)
{
    CGeometrijaSipke g;
    // The segments measure 180 - 20 = 160 and 90 - 50 = 40, and the two laws below carry these
    // values in the order of the segments.
    g.SetPoliLinija3d(Poli({CTacka(20, 50, 0), CTacka(180, 50, 0), CTacka(180, 90, 0)}), CToler::gDefltTol);
    CArray<SZakonPromene> zakoni;
    zakoni.Add(SZakonPromene(160.0));
    zakoni.Add(SZakonPromene(40.0));
    // The last three arguments are the current segment, here none (-1), values above the line
    // switched off and segment numbers switched on.
    const auto calls = Calls([&] { U::ObelezavanjeGeometrijeSipke(Gc(), 1, g, 0, 0.01, zakoni, -1, 0, 1); });
    // Both pointers refer to texts inside calls, so the record has to stay alive and unchanged
    // until the checks are done.
    const gfx::STextOut *vrednost = nullptr, *broj = nullptr;
    for (auto const& c : calls)
        if (c.name == "TextOut")
        {
            if (c.text.text == L"160") vrednost = &c.text;
            if (c.text.text == L"[#1]") broj = &c.text;
        }
    // Both texts must have been found before their alignment is read through the pointers.
    ASSERT_TRUE(vrednost && broj);
    // Values below the horizontal first segment (hanging from it), its number above (standing
    // on it).
    EXPECT_EQ(broj->align & TA_BASELINE, (UINT)TA_BOTTOM);
    // TA_BASELINE (24) covers both bits of the vertical alignment and so serves as a mask. A
    // centred text standing on its point has 6 + 8 = 14, and 14 & 24 gives 8, TA_BOTTOM; a hanging
    // one gives 0, TA_TOP.
    EXPECT_EQ(vrednost->align & TA_BASELINE, (UINT)TA_TOP);
}

TEST_F(HighlightedRedrawUtilityTest, CurrentSegmentTakesTheFirstMarkingColour)
{
    CGeometrijaSipke g;
    g.SetPoliLinija3d(Poli({CTacka(20, 50, 0), CTacka(180, 50, 0)}), CToler::gDefltTol);
    CArray<SZakonPromene> zakoni;
    zakoni.Add(SZakonPromene(160.0));
    // Draws the marking with the given segment as current and counts the pixels in the current
    // segment's colour. Pixels are counted because the recorded pen does not tell the colour of a
    // text.
    auto magenta = [&](int tekuci)
    {
        Calls([&] { U::ObelezavanjeGeometrijeSipke(Gc(), 1, g, 0, 0.01, zakoni, tekuci, 1, 0); });
        const std::vector<COLORREF> pixels = m_preview->Buffer();
        return std::count(pixels.begin(), pixels.end(), kPrvaOznaka);
    };
    // Segments are counted from 0 here and -1 means none. The run that expects no such pixels goes
    // first, so nothing drawn by the other run can disturb it.
    EXPECT_EQ(magenta(-1), 0);
    EXPECT_GT(magenta(0), 0);
}

TEST_F(HighlightedRedrawUtilityTest, CircleLapArcOnlyForALap)
{
    auto crteza = [&](double lap)
    {
        CGeometrijaSipke g;
        // The points are 30 apart, so the radius is 30 and the first law, 60, is the diameter. The
        // lap is the only thing that changes between the runs.
        g.SetKrug(CTacka(100, 50, 0), CTacka(130, 50, 0), lap, CVektor::zVektor);
        CArray<SZakonPromene> zakoni;
        zakoni.Add(SZakonPromene(60.0));
        // The second law is passed even for a lap of 0, because a circle needs two laws in either
        // case.
        zakoni.Add(SZakonPromene(lap));
        const auto calls =
            Calls([&] { U::ObelezavanjeGeometrijeSipke(Gc(), 1, g, 0, 0.01, zakoni, -1, 1, 0); });
        return std::count_if(calls.begin(), calls.end(), [](auto const& c) { return c.name == "TextOut"; });
    };
    // Without a lap only the diameter is written; with a lap of 20 its value makes the second
    // text.
    EXPECT_EQ(crteza(0), 1);
    EXPECT_EQ(crteza(20), 2);
}

// The three marks of a spiral (its length, one pitch, its diameter) end in ticks of one length.
TEST_F(HighlightedRedrawUtilityTest, TheSpiralsMarksHaveTicksOfOneLength)
{
    CGeometrijaSipke spirala;
    // The axis is 180 - 20 = 160 long, with a pitch of 10 and a diameter of 20. The laws below
    // follow in that order: length, pitch, diameter.
    ASSERT_EQ(1, spirala.SetSpirala(CTacka(20, 50, 0), CTacka(180, 50, 0), 10, 20, CVektor::yVektor));
    CArray<SZakonPromene> zakoni;
    for (double v : {160.0, 10.0, 20.0})
        zakoni.Add(SZakonPromene(v));
    std::vector<double> kvacice;
    for (auto const& c :
         Calls([&] { U::ObelezavanjeGeometrijeSipke(Gc(), 1, spirala, 0, 0.01, zakoni, -1, 1, 0); }))
    {
        // A mark is a polyline of four points: a tick from 0 to 1, the measured line from 1 to 2
        // and a tick from 2 to 3. Other output, the spiral's own lines included, is passed over by
        // its kind or its number of points.
        if (c.name != "Polyline" || c.points.size() != 4) continue;
        for (int k : {0, 2})
            kvacice.push_back(
                std::hypot(c.points[k + 1].x - c.points[k].x, c.points[k + 1].y - c.points[k].y));
    }
    // Three marks with a tick at both ends make six lengths.
    ASSERT_EQ(6u, kvacice.size());
    // The lower limit rules out ticks that agree only because they have shrunk to nothing.
    EXPECT_GE(kvacice[0], 2);
    // The ends of the ticks are rounded to whole device units, and differently for each direction,
    // so equal ticks may differ by about one unit.
    for (double d : kvacice)
        EXPECT_NEAR(kvacice[0], d, 1.5);
}

TEST_F(HighlightedRedrawUtilityTest, TooFewLawsAreRefused)
{
    CGeometrijaSipke poli, krug, spirala;
    poli.SetPoliLinija3d(Poli({CTacka(20, 50, 0), CTacka(180, 50, 0), CTacka(180, 90, 0)}),
                         CToler::gDefltTol);
    krug.SetKrug(CTacka(100, 50, 0), CTacka(130, 50, 0), 0, CVektor::zVektor);
    ASSERT_EQ(1, spirala.SetSpirala(CTacka(20, 50, 0), CTacka(180, 50, 0), 10, 20, CVektor::yVektor));
    struct Case
    {
        CGeometrijaSipke* g;
        int potrebno;
    };
    // The open shape needs one law for each of its two segments, the circle two even though its
    // lap is 0, and the spiral three.
    for (Case c : {Case{&poli, 2}, Case{&krug, 2}, Case{&spirala, 3}})
    {
        CArray<SZakonPromene> zakoni;
        // One law fewer than needed is passed. The values are all 1.0 and do not match the
        // geometry, as only their number matters here.
        for (int i = 0; i < c.potrebno - 1; ++i)
            zakoni.Add(SZakonPromene(1.0));
        bool odbijeno = false;
        try
        {
            U::ObelezavanjeGeometrijeSipke(Gc(), 1, *c.g, 0, 0.01, zakoni, -1, 1, 0);
        }
        catch (CInvalidArgException* e)
        {
            odbijeno = true;
            // MFC exceptions are thrown as pointers, and whoever catches one has to delete it.
            e->Delete();
        }
        EXPECT_TRUE(odbijeno) << c.potrebno;
        // The previews ask the same count before they mark a geometry.
        EXPECT_EQ(c.potrebno, U::BrojZakona(*c.g));
        // One more law brings the list to the exact count, and the same call must now go through.
        // This places the limit between the two numbers.
        zakoni.Add(SZakonPromene(1.0));
        EXPECT_NO_THROW(
            Calls([&] { U::ObelezavanjeGeometrijeSipke(Gc(), 1, *c.g, 0, 0.01, zakoni, -1, 1, 0); }));
    }
}

TEST_F(HighlightedRedrawUtilityTest, LawsOfAVariablePosition)
{
    auto* var = new CVarPozicijaSipke;
    CGeometrijaSipke g;
    // The segments are 100 and 30 long, so two laws are expected, the first with the larger value.
    g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 30, 0)}), CToler::gDefltTol);
    var->SetGeometrijuSipke(g);
    CId pozicija = NovaPozicija(m_oplata, var);
    CArray<SZakonPromene> zakoni;
    U::InicijalizacijaZakonaPromeneSegmenata(pozicija, zakoni);
    ASSERT_EQ(zakoni.GetSize(), 2);
    EXPECT_EQ(zakoni[0].m_nTip, SZakonPromene::etKonstanta);
    // Only the order of the two values is compared, which is enough to show that the laws follow
    // the segments and were not swapped.
    EXPECT_GT(zakoni[0].Konstanta(), zakoni[1].Konstanta());
}
// Every output call but the pen selections: kind, pen, points, and a text with its alignment.
std::string Opis(const std::vector<gfx::SOutputCall>& pozivi)
{
    std::string s;
    for (const gfx::SOutputCall& p : pozivi)
    {
        // Selecting a pen draws nothing, and the pen is printed with each call that does draw, so
        // these entries are skipped.
        if (p.name == "SelectObject") continue;
        char b[64];
        // The colour is printed as the raw COLORREF, blue first: RGB(0, 128, 255) appears as
        // ff8000.
        std::snprintf(b, sizeof b, " pen %d/%d/%06lx", (int)p.pen.lopnStyle, (int)p.pen.lopnWidth.x,
                      (unsigned long)p.pen.lopnColor);
        s += "  " + p.name + b;
        for (const POINT& t : p.points)
            s += " " + std::to_string(t.x) + "," + std::to_string(t.y);
        // A text adds its own position, its alignment flags and the height and escapement of its
        // font. The escapement is in tenths of a degree, so e900 is a text turned by 90 degrees.
        if (p.name == "TextOut")
            s += " at " + std::to_string(p.text.x) + "," + std::to_string(p.text.y) + " \"" +
                 uzorak::Utf8(p.text.text) + "\" align " + std::to_string(p.text.align) + " h" +
                 std::to_string(p.text.font.lfHeight) + " e" + std::to_string(p.text.font.lfEscapement);
        s += "\n";
    }
    return s;
}

// The marking of a bar geometry over a table of geometries and switches (current segment, values
// above, segment numbers), and the redraw of the drawing in each display mode with and without
// highlights: every output call (kind, pen, brush, points, text and its alignment) as one record.
TEST_F(HighlightedRedrawUtilityTest, EveryMarkingAndRedrawRecorded)
{
    const auto opis = Opis;
    const auto zakoni = [](std::initializer_list<double> v)
    {
        CArray<SZakonPromene> z;
        for (double x : v)
            z.Add(SZakonPromene(x));
        return z;
    };
    // These geometries are locals of the test because the table below keeps references to them;
    // they have to outlive its last use.
    CGeometrijaSipke ravna, slovoL, krug, krugSaPreklopom, spirala;
    ravna.SetPoliLinija3d(Poli({CTacka(20, 50, 0), CTacka(180, 50, 0)}), CToler::gDefltTol);
    slovoL.SetPoliLinija3d(Poli({CTacka(20, 50, 0), CTacka(180, 50, 0), CTacka(180, 90, 0)}),
                           CToler::gDefltTol);
    krug.SetKrug(CTacka(100, 50, 0), CTacka(130, 50, 0), 0, CVektor::zVektor);
    krugSaPreklopom.SetKrug(CTacka(100, 50, 0), CTacka(130, 50, 0), 20, CVektor::zVektor);
    ASSERT_EQ(1, spirala.SetSpirala(CTacka(20, 50, 0), CTacka(180, 50, 0), 10, 20, CVektor::yVektor));
    SZakonPromene odDo(12, 8, 0);
    odDo.m_nTip = SZakonPromene::etOdDo;
    // The first segment has the fixed length 160 and the second the range from 8 to 12, so one
    // marking shows both kinds of law.
    CArray<SZakonPromene> promenljivi = zakoni({160});
    promenljivi.Add(odDo);
    // A row gives the geometry, its laws and three switches: the current segment counted from 0 or
    // -1 for none, values above the line, and segment numbers. The number of laws has to suit the
    // geometry, two for a circle and three for a spiral, or the marking is refused with an
    // exception.
    const struct
    {
        const char* naziv;
        const CGeometrijaSipke& g;
        CArray<SZakonPromene> zakoni;
        int tekuci, iznad, brojevi;
    } slucajevi[] = {
        {"line", ravna, zakoni({160}), -1, 0, 0},
        {"line current above", ravna, zakoni({160}), 0, 1, 0},
        {"L", slovoL, zakoni({160, 40}), -1, 0, 1},
        {"L second current above numbered", slovoL, zakoni({160, 40}), 1, 1, 1},
        {"L with a range", slovoL, promenljivi, -1, 1, 0},
        {"circle", krug, zakoni({60, 0}), -1, 1, 0},
        {"circle with lap", krugSaPreklopom, zakoni({60, 20}), 0, 0, 1},
        {"spiral", spirala, zakoni({160, 10, 20}), -1, 1, 0},
        {"spiral current", spirala, zakoni({160, 10, 20}), 2, 0, 1},
    };
    std::string zapis;
    for (const auto& c : slucajevi)
    {
        CArray<SZakonPromene> z;
        z.Copy(c.zakoni);
        zapis +=
            std::string("== marking ") + c.naziv + "\n" +
            opis(Calls(
                [&]
                { U::ObelezavanjeGeometrijeSipke(Gc(), 1, c.g, 0, 0.01, z, c.tekuci, c.iznad, c.brojevi); }));
        // The texts' colours show only in the pixels: the current segment's and the others'.
        const std::vector<COLORREF> pikseli = m_preview->Buffer();
        zapis += "  pixels current ~" +
                 std::to_string(std::count(pikseli.begin(), pikseli.end(), kPrvaOznaka)) + " other ~" +
                 std::to_string(std::count(pikseli.begin(), pikseli.end(), kDrugaOznaka)) + "\n";
    }
    // The drawing: a bar of the fixture's position and one of a second formwork.
    const CId druga = NovaOplata();
    const CId pozicija2 = NovaPozicija(druga, new CPozicijaSipke);
    PostaviGeometriju(pozicija2, Poli({CTacka(20, 20, 0), CTacka(180, 20, 0)}));
    Sipka(m_poli, 3);
    // Only the first bar has an own colour, 3; this one falls back on the default of -1.
    Sipka(pozicija2);
    U::CIstaknute bez, istaknute;
    istaknute.SetAt(m_poli.AsInt64(), 1);
    U::CSavijanja savijanja;
    // Three modes, each without and with the highlight, give six records. A mode that draws
    // nothing still leaves its heading in the text, so an empty result is recorded as well.
    for (int tip : {0, 1, 2})
        for (bool sa : {false, true})
        {
            // The id is taken from the fixture again for each redraw, so all six start from the
            // same formwork.
            CId oplata = m_oplata;
            zapis += "== redraw mode " + std::to_string(tip) + (sa ? " highlighted" : "") + "\n" +
                     opis(Calls(
                         [&] { U::HighlightedRedraw(Gc(), tip, oplata, sa ? istaknute : bez, savijanja); }));
        }
    uzorak::Proveri("command/core/tests/uzorci/OznakeGeometrije.txt", zapis);
}

// Each end of a bar is drawn with its own kind, its position's (free, hook, turned hook, thread,
// coupler), and its own pointer symbol, in the plain redraw and in the highlighted one alike.
TEST_F(HighlightedRedrawUtilityTest, EachEndOfABarDrawsItsOwnKindAndPointer)
{
    // The hook kinds are set on the position and the pointer symbols on the bar, once for the
    // start and once for the end. Most rows give the two ends different values, so ends that were
    // swapped would show in the record.
    const struct
    {
        const char* naziv;
        int kuka1, kuka2, pokazivac1, pokazivac2;
    } slucajevi[] = {
        {"free ends", etkSlobodan, etkSlobodan, tpBezSimbola, tpBezSimbola},
        {"hook at the start", etkKuka, etkSlobodan, tpBezSimbola, tpBezSimbola},
        {"hook at the end", etkSlobodan, etkKuka, tpBezSimbola, tpBezSimbola},
        {"turned hook, thread", etkKukaObrnuta, etkNavoj, tpBezSimbola, tpBezSimbola},
        {"coupler, hook", etkSpojnica, etkKuka, tpBezSimbola, tpBezSimbola},
        {"pointers 1 and 3", etkSlobodan, etkSlobodan, 1, 3},
        {"circle, coupler symbol", etkSlobodan, etkSlobodan, tpKruzic, tpPrvaSpojnica},
    };
    std::string zapis;
    for (const auto& c : slucajevi)
    {
        {
            CBaseManager mgr(&m_db);
            auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_poli));
            ASSERT_TRUE(p);
            p->SetTipKuke(1, c.kuka1);
            p->SetTipKuke(2, c.kuka2);
            // The position is closed before the bar is added and drawn. The hook kinds need no
            // resetting afterwards, as the next row writes both again.
            mgr.closeobj(p);
        }
        auto* s = new CSipka;
        s->SetTipPokazivaca(1, c.pokazivac1);
        s->SetTipPokazivaca(2, c.pokazivac2);
        CArray<CId> ids;
        ids.Add(ArmaturaFixture::U(m_poli, 0, s));
        U::CIstaknute istaknute;
        istaknute.SetAt(m_poli.AsInt64(), 1);
        U::CSavijanja savijanja;
        CId oplata = m_oplata;
        // The plain and the highlighted drawing of a row stand one under the other, so a
        // difference between them is easy to see in the sample.
        zapis += std::string("== ") + c.naziv + "\n" + Opis(Calls([&] { U::Redraw(Gc(), ids, nullptr); })) +
                 "  -- highlighted\n" +
                 Opis(Calls([&] { U::HighlightedRedraw(Gc(), 0, oplata, istaknute, savijanja); }));
        CBaseManager mgr(&m_db);
        // The highlighted redraw is not given a list of bars, so a bar left under the position
        // would be drawn again in the next row.
        ASSERT_TRUE(mgr.removeent(ids[0]));
    }
    uzorak::Proveri("command/core/tests/uzorci/KrajeviSipke.txt", zapis);
}

// Bars of one position drawn together share the position's bending only where their ends
// bend alike: the whole selection draws exactly as each bar drawn alone.
TEST_F(HighlightedRedrawUtilityTest, BarsDrawnTogetherDrawAsEachAlone)
{
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_poli));
        ASSERT_TRUE(p);
        // A hook at the start only makes the two ends bend differently, so bending taken from the
        // wrong end would change the drawing.
        p->SetTipKuke(1, etkKuka);
        p->SetTipKuke(2, etkSlobodan);
        mgr.closeobj(p);
    }
    // Some pairs come back after a different one: the first and third bars are alike, and so are
    // the second and fifth. Bending carried over from the bar before, instead of from one with the
    // same ends, would therefore show.
    const int pokazivaci[][2] = {{tpBezSimbola, tpBezSimbola}, {1, 3}, {tpBezSimbola, tpBezSimbola},
                                 {tpKruzic, tpPrvaSpojnica},   {1, 3}, {3, tpKruzic}};
    CArray<CId> sve;
    std::string pojedinacno;
    for (const auto& k : pokazivaci)
    {
        auto* s = new CSipka;
        s->SetTipPokazivaca(1, k[0]);
        s->SetTipPokazivaca(2, k[1]);
        CArray<CId> jedna;
        jedna.Add(ArmaturaFixture::U(m_poli, 0, s));
        sve.Add(jedna[0]);
        // Redraw draws only the listed ids, so the bars added earlier do not appear here although
        // they remain in the drawing.
        pojedinacno += Opis(Calls([&] { U::Redraw(Gc(), jedna, nullptr); }));
    }
    // The texts are joined in the order of the list, so the order of drawing must agree as well as
    // the shape of each bar.
    EXPECT_EQ(Opis(Calls([&] { U::Redraw(Gc(), sve, nullptr); })), pojedinacno);
}

// A bending override of the position draws its bar as the position itself would with the
// override's hook kinds, and only the position it names: without it the position's own ends.
TEST_F(HighlightedRedrawUtilityTest, ABendingOverrideDrawsTheBarWithItsHookKinds)
{
    const struct
    {
        int kuka1, kuka2;
    } slucajevi[] = {{etkKuka, etkSlobodan}, {etkSlobodan, etkKukaObrnuta}, {etkKukaObrnuta, etkKuka}};
    // Writes both hook kinds into the position and closes it, so that the next drawing reads the
    // new ones.
    const auto kuke = [&](int kuka1, int kuka2)
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_poli));
        ASSERT_TRUE(p);
        p->SetTipKuke(1, kuka1);
        p->SetTipKuke(2, kuka2);
        mgr.closeobj(p);
    };
    Sipka(m_poli);
    U::CIstaknute istaknute;
    istaknute.SetAt(m_poli.AsInt64(), 1);
    CId oplata = m_oplata;
    const auto crtaj = [&](U::CSavijanja const& savijanja)
    { return Opis(Calls([&] { U::HighlightedRedraw(Gc(), 0, oplata, istaknute, savijanja); })); };
    SSavijanjePozInfo info;
    {
        CBaseManager mgr(&m_db);
        const auto* p = static_cast<const APozicijaSipke*>(mgr.getobjR(m_poli));
        // The steel and the other text are copied from the position itself, which leaves the hook
        // kinds as the only difference the override makes.
        info.m_strCelik = p->GetStrCelik();
        info.m_strOblArm = p->GetStrOblArm();
        mgr.closeobj(p);
    }
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.kuka1 << " " << c.kuka2);
        kuke(c.kuka1, c.kuka2);
        // The reference is drawn first, with the hooks set on the position and an empty override
        // map. The position then gets free ends and stays so for the rest of the pass.
        const std::string svoje = crtaj(U::CSavijanja());
        kuke(etkSlobodan, etkSlobodan);
        const std::string slobodni = crtaj(U::CSavijanja());
        // If hooked and free ends looked the same, the comparisons below would hold without any
        // override being applied.
        EXPECT_NE(svoje, slobodni);
        info.m_nTipKukePocetak = c.kuka1;
        info.m_nTipKukeKraj = c.kuka2;
        U::CSavijanja savijanja;
        savijanja.SetAt(m_poli.AsInt64(), info);
        // The position has free ends by now, so hooks in this drawing can only come from the
        // override entered under its id.
        EXPECT_EQ(svoje, crtaj(savijanja));
        U::CSavijanja druge;
        // The same override under the formwork's id names a different object, so the bar must keep
        // its free ends.
        druge.SetAt(m_oplata.AsInt64(), info);
        EXPECT_EQ(slobodni, crtaj(druge));
    }
}

// A bar's layer symbol is drawn in the colour of its settings when they say so, in the bar's
// colour otherwise.
TEST_F(HighlightedRedrawUtilityTest, TheLayerSymbolTakesTheColourOfItsSettingsWhenTheySaySo)
{
    // This is a copy, not a reference, because the loop below changes the settings in place.
    // TearDown restores only m_Dijalog, so the last line of the test has to write the copy back.
    const epgSimbolSloja sacuvan = gEntDrawSett.getR().m_Sipka.m_SimbolSloja;
    auto* s = new CSipka;
    // Own colour 3 for the bar and 5 for the symbol's settings tell the two sources apart; the
    // layer set next gives the bar a symbol to draw.
    s->SetSopstvenaBoja(3);
    s->PostaviSlojSipke(2);
    ArmaturaFixture::U(m_poli, 0, s);
    U::CIstaknute istaknute;
    istaknute.SetAt(m_poli.AsInt64(), 1);
    U::CSavijanja savijanja;
    for (int svoja : {0, 1})
    {
        SCOPED_TRACE(svoja);
        epgSimbolSloja& simbol = gEntDrawSett.getW().m_Sipka.m_SimbolSloja;
        simbol.m_bSopstvenaBoja = svoja;
        simbol.m_nBoja = 5;
        CId oplata = m_oplata;
        const std::vector<COLORREF> boje =
            PenColours(Calls([&] { U::HighlightedRedraw(Gc(), 0, oplata, istaknute, savijanja); }));
        // With at least two colours recorded, the first and the last belong to different calls.
        ASSERT_GE(boje.size(), 2u);
        EXPECT_EQ(AcedGetRGB(3), boje.front());
        // The bar comes first and its symbol last. With the switch at 0 both ends of the list are
        // colour 3; with 1 the list begins with 3 and ends with 5.
        EXPECT_EQ(svoja ? AcedGetRGB(5) : AcedGetRGB(3), boje.back());
    }
    gEntDrawSett.getW().m_Sipka.m_SimbolSloja = sacuvan;
}

} // namespace HighlightedRedrawUtilityTests
