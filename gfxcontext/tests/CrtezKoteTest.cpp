// The dimension symbol of every kind, and the measures and factory of the dimension drawings.
#include "gfxcontext/CrtezKote.h"
#include "gfxcontext/CrtezKoteSipke.h"
#include "gfxcontext/tests/DimensionPreview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <tuple>
#include <vector>

namespace CrtezKoteTests
{
using namespace dimension_preview;

const CTacka2d L(100, 50);
// Symbol size 20, half angle 30 degrees: the arrow's far corners along +x.
const double S = 20, H = 10, C = 20 * std::cos(std::numbers::pi / 6);
const CTacka2d P(100 + C, 60), Q(100 + C, 40);

// The values double as indices into the vertices table of the shape test, so a new shape needs its
// entry there at the same position.
enum class EOblik
{
    Nista,
    Trougao,
    Krug,
    Kvadrat,
    Romb
};

// A stroke is expected as two segments, out to the far end and back again. Both have to be listed,
// or the comparison with the recorded segments comes out one short.
std::vector<Segment> ThereAndBack(CTacka2d const& a, CTacka2d const& b)
{
    return {{a, b}, {b, a}};
}

class CrtezKoteTest : public DimensionPreviewTest
{
protected:
    CrtezKoteTest()
    {
        m_linija.m_dVelicinaSimbola = S;
        m_kota.m_pKotnaLinija = &m_linija;
        m_kota.m_pTekstKote = &m_tekst;
    }
    // The symbol at L with the label along kaTekstu, and a probe line after it.
    std::vector<SWorldCall> Symbol(CVektor const& kaTekstu, CVektor const& smer = CVektor(0, 0, 0))
    {
        // The probe line is drawn in the same pass, straight after the symbol, so it picks up
        // whatever pen and brush the symbol left selected. Tests that look at the symbol alone
        // have to drop this last call first.
        return Pass(
            [&]
            {
                m_kota.CrtajSimbolKote(Gc(), CTacka(L.GetX(), L.GetY(), 0), kaTekstu, smer, 1.0);
                Gc()->Line(CTacka2d(10, 10), CTacka2d(20, 10));
            });
    }
    // What the probe line after the symbol was drawn with.
    static SWorldCall const& Probe(std::vector<SWorldCall> const& calls) { return calls.back(); }

    CCrtezKoteSipkeStd m_kota;
};

TEST_F(CrtezKoteTest, EveryKindDrawsItsShapeAndStrokes)
{
    const CVektor x(1, 0, 0);
    const std::vector<Segment> none;
    const std::vector<Segment> cross = ThereAndBack(CTacka2d(100, 40), CTacka2d(100, 60));
    const std::vector<Segment> longCross = ThereAndBack(CTacka2d(100, 30), CTacka2d(100, 70));
    const std::vector<Segment> open = {{L, P}, {L, Q}};
    const std::vector<Segment> closed = {{P, Q}, {L, P}, {L, Q}};
    // Half a stroke of length 20 at 45 degrees: d is about 7.07, so one end lies at (92.93, 42.93)
    // and the other at (107.07, 57.07).
    const double d = H / std::sqrt(2.0);
    std::vector<Segment> twoStrokes = ThereAndBack(CTacka2d(100 - d, 50 - d), CTacka2d(100 + d, 50 + d));
    for (Segment const& s : ThereAndBack(CTacka2d(100 + d, 50 - d), CTacka2d(100 - d, 50 + d)))
        twoStrokes.push_back(s);
    struct
    {
        int kind;
        CVektor kaTekstu;
        // Expected strokes by pen: pointer holds those in the pointer colour, line those in the
        // line colour. Outlines of closed shapes are not listed here, they are checked through
        // shape and filled.
        std::vector<Segment> pointer, line;
        EOblik shape;
        bool filled;
    } cases[] = {
        {0, x, none, none, EOblik::Nista, false},
        {-1, x, none, none, EOblik::Nista, false},
        {21, x, none, none, EOblik::Nista, false},
        {2, x, none, open, EOblik::Nista, false},
        {3, x, none, closed, EOblik::Nista, false},
        {4, x, none, none, EOblik::Trougao, true},
        {5, x, cross, open, EOblik::Nista, false},
        {6, x, cross, closed, EOblik::Nista, false},
        {7, x, cross, none, EOblik::Trougao, true},
        {8, x, none, twoStrokes, EOblik::Nista, false},
        {9, x, none, none, EOblik::Krug, false},
        {10, x, none, none, EOblik::Krug, true},
        {11, x, longCross, none, EOblik::Krug, false},
        {12, x, longCross, none, EOblik::Krug, true},
        {13, x, none, none, EOblik::Kvadrat, false},
        {14, x, none, none, EOblik::Kvadrat, true},
        {15, x, longCross, none, EOblik::Kvadrat, false},
        {16, x, longCross, none, EOblik::Kvadrat, true},
        {17, x, none, none, EOblik::Romb, false},
        {18, x, none, none, EOblik::Romb, true},
        {19, x, longCross, none, EOblik::Romb, false},
        {20, x, longCross, none, EOblik::Romb, true},
        // The arrow follows the leader: label upwards, tip on L, stroke across.
        {6,
         CVektor(0, 5, 0),
         ThereAndBack(CTacka2d(110, 50), CTacka2d(90, 50)),
         {{CTacka2d(90, 50 + C), CTacka2d(110, 50 + C)},
          {L, CTacka2d(90, 50 + C)},
          {L, CTacka2d(110, 50 + C)}},
         EOblik::Nista,
         false},
        // A leader of zero length: along x.
        {3, CVektor(0, 0, 0), none, closed, EOblik::Nista, false},
    };
    // Indexed by EOblik. Outlines are closed, so the first vertex comes again at the end: four
    // points for the triangle, five for the square and the rhombus. The circle's entry is empty
    // because its points are checked by their distance from L instead.
    const std::vector<CTacka2d> vertices[] = {
        {},
        {L, P, Q, L},
        {},
        {CTacka2d(90, 40), CTacka2d(110, 40), CTacka2d(110, 60), CTacka2d(90, 60), CTacka2d(90, 40)},
        {CTacka2d(110, 50), CTacka2d(100, 60), CTacka2d(90, 50), CTacka2d(100, 40), CTacka2d(110, 50)},
    };
    for (auto const& c : cases)
    {
        m_linija.m_nTipSimbola = c.kind;
        const auto calls = Symbol(c.kaTekstu);
        // Even a kind that draws nothing leaves the probe line. Without it, end() - 1 below would
        // step in front of an empty vector.
        ASSERT_FALSE(calls.empty()) << c.kind;
        std::vector<SWorldCall> drawn(calls.begin(), calls.end() - 1);
        ExpectSegments(LineSegments(OfPen(drawn, PointerColour())), c.pointer, c.kind);
        ExpectSegments(LineSegments(OfPen(drawn, LineColour())), c.line, c.kind);

        // The outline, and for the filled kinds a fill in the line colour.
        std::vector<CTacka2d> outline;
        bool filled = false;
        for (SWorldCall const& call : drawn)
        {
            // Strokes were compared above. Skipping them here also keeps a brush that is merely
            // selected during a stroke from counting as a fill.
            if (call.name == "LineTo") continue;
            if (call.brush.lbStyle == BS_SOLID && call.brush.lbColor == LineColour()) filled = true;
            if (call.name == "Polyline" && call.pen == LineColour()) outline = call.points;
        }
        EXPECT_EQ(filled, c.filled) << c.kind;
        const auto shape = int(c.shape);
        if (c.shape == EOblik::Nista)
            EXPECT_TRUE(outline.empty()) << c.kind;
        else if (c.shape == EOblik::Krug)
        {
            // More points than any polygon in the table has, so a square or a rhombus cannot pass
            // for a circle. The distance check alone would accept a rhombus, whose corners all lie
            // 10 from L.
            ASSERT_GT(outline.size(), 8u) << c.kind;
            for (CTacka2d const& p : outline)
                EXPECT_NEAR(Distance(p, L), H, 1.5) << c.kind;
        }
        else
        {
            ASSERT_EQ(outline.size(), vertices[shape].size()) << c.kind;
            for (size_t i = 0; i < outline.size(); ++i)
                EXPECT_LE(Distance(outline[i], vertices[shape][i]), 1.5) << c.kind << " vertex " << i;
        }

        // Afterwards: the line colour and no brush.
        EXPECT_EQ(Probe(calls).pen, LineColour()) << c.kind;
        EXPECT_EQ(Probe(calls).brush.lbStyle, UINT(BS_NULL)) << c.kind;
    }
}

// Kind 1 draws a single stroke of length 20 centred on L, along the bisector of the leader and the
// element direction smer. An element pointing towards the label is reversed before the bisector is
// taken.
TEST_F(CrtezKoteTest, TheObliqueStrokeBisectsLeaderAndElementAwayFromTheLabel)
{
    m_linija.m_nTipSimbola = 1;
    const double d = H / std::sqrt(2.0);
    // 3 * pi / 8 is 67.5 degrees, half of the 135 between the leader and the reversed element. For
    // smer (1, 1) the stroke runs at -67.5 degrees, from about (96.17, 59.24) to (103.83, 40.76).
    const double c = std::cos(3 * std::numbers::pi / 8), s = std::sin(3 * std::numbers::pi / 8);
    struct
    {
        CVektor smer;
        std::vector<Segment> stroke;
    } cases[] = {
        // Perpendicular: 45 degrees to the leader, s long.
        {CVektor(0, 1, 0), ThereAndBack(CTacka2d(100 - d, 50 - d), CTacka2d(100 + d, 50 + d))},
        // Towards the label the element is turned away first: halfway between the leader and
        // -135 degrees.
        {CVektor(1, 1, 0),
         ThereAndBack(CTacka2d(100 - H * c, 50 + H * s), CTacka2d(100 + H * c, 50 - H * s))},
        // Along the leader the halves cancel: the stroke goes across.
        {CVektor(1, 0, 0), ThereAndBack(CTacka2d(100, 40), CTacka2d(100, 60))},
    };
    int i = 0;
    for (auto const& c : cases)
    {
        const auto calls = Symbol(CVektor(1, 0, 0), c.smer);
        std::vector<SWorldCall> drawn(calls.begin(), calls.end() - 1);
        ExpectSegments(LineSegments(OfPen(drawn, PointerColour())), c.stroke, 100 + i++);
        // The whole symbol is the one stroke in the pointer colour, so a single segment in the
        // line colour would mean that some other kind was drawn.
        EXPECT_TRUE(OfPen(drawn, LineColour()).empty());
    }
}

// Kind 12 is a disc of radius 10 with a vertical stroke from y = 30 to y = 70. Here the painted
// image is checked, not the recorded calls, so a wrong painting order or a missing fill shows up
// as well.
TEST_F(CrtezKoteTest, AFilledDiscWithItsStrokeReachesThePixels)
{
    m_linija.m_nTipSimbola = 12;
    preview->window.draw = [&](CCmndGfxContext& gc)
    { m_kota.CrtajSimbolKote(&gc, CTacka(L.GetX(), L.GetY(), 0), CVektor(1, 0, 0), CVektor(0, 0, 0), 1.0); };
    // The callback has to be set before this, and the invalidation has to precede Paint, so that
    // the symbol gets onto the surface the pixels are read from.
    Gc()->Invalidate(1);
    preview->Paint();
    auto pixel = [&](double x, double y)
    {
        const CPoint p = Gc()->ToDevice(CTacka2d(x, y));
        return preview->Pixel(p.x, p.y);
    };
    // Both samples lie inside the disc, about 5.8 and 6.4 from its centre, and well off the stroke
    // at x = 100, so their colour is that of the fill.
    EXPECT_EQ(pixel(105, 53), LineColour());
    EXPECT_EQ(pixel(95, 46), LineColour());
    // The stroke beyond the disc, and paper beside it.
    EXPECT_EQ(pixel(100, 66), PointerColour());
    EXPECT_EQ(pixel(100, 34), PointerColour());
    // At 6 units beside the stroke and about 17 from the centre, this point is clear of both
    // shapes.
    EXPECT_EQ(pixel(106, 66), kPaper);
}

TEST_F(CrtezKoteTest, NothingWithoutAContextOrSettings)
{
    // A visible symbol kind, a label and usable fonts are all set up, so that a complete dimension
    // would have something to draw and a length to report.
    m_linija.m_nTipSimbola = 12;
    m_kota.m_nizTekstovaGore.Add(COznaceniTekst(L"AB", false));
    MeasurableFonts();
    for (int missing : {0, 1, 2})
    {
        // A fresh copy in each round, so a pointer nulled for one case does not carry over into
        // the next.
        CCrtezKoteSipkeStd kota = m_kota;
        CCmndGfxContext* gc = missing == 0 ? nullptr : Gc();
        if (missing == 1) kota.m_pKotnaLinija = nullptr;
        if (missing == 2) kota.m_pTekstKote = nullptr;
        double duzina = -1;
        const auto calls = Pass(
            [&]
            {
                kota.CrtajSimbolKote(gc, CTacka(100, 50, 0), CVektor(1, 0, 0), CVektor(0, 0, 0), 1.0);
                kota.Crtaj(gc);
                duzina = kota.Duzina(gc);
            });
        EXPECT_TRUE(calls.empty()) << missing;
        EXPECT_EQ(duzina, 0.0) << missing;
    }
}

// Value 1 alone selects the spiral; 0, 2 and 9 give the standard dimension. The caller owns the
// returned object, hence the unique_ptr.
TEST_F(CrtezKoteTest, TheFactoryMakesASpiralForOneAndAStandardDimensionOtherwise)
{
    for (int tip : {0, 1, 2, 9})
    {
        std::unique_ptr<ACrtezKote> kota(ACrtezKote::Factory(ETipCrtezaKote(tip)));
        ASSERT_TRUE(kota) << tip;
        EXPECT_EQ(kota->TipCrteza(), tip == 1 ? etckSpirala : etckStandardna) << tip;
        EXPECT_EQ(dynamic_cast<CCrtezKoteSipkeSpirala*>(kota.get()) != nullptr, tip == 1) << tip;
        // For the spiral this cast has to fail, so CCrtezKoteSipkeSpirala must not derive from
        // CCrtezKoteSipkeStd.
        EXPECT_EQ(dynamic_cast<CCrtezKoteSipkeStd*>(kota.get()) != nullptr, tip != 1) << tip;
    }
}

// The length is that of the longer side, wherever it stands, while the heights of the two sides
// add up.
TEST_F(CrtezKoteTest, LengthAndHeightOfTheLabelComeFromBothSides)
{
    MeasurableFonts();
    CCrtezKoteSipkeStd dugaGore = m_kota, dugaDole = m_kota, samoGore = m_kota, samoDole = m_kota,
                       obe = m_kota;
    for (auto const& [kota, gore, dole] :
         {std::tuple{&dugaGore, L"ABCD", L"AB"}, std::tuple{&dugaDole, L"AB", L"ABCD"},
          std::tuple{&samoGore, L"ABCD", L""}, std::tuple{&samoDole, L"", L"AB"},
          std::tuple{&obe, L"ABCD", L"AB"}})
    {
        // An empty string adds no entry at all, so samoGore and samoDole have one side with no
        // texts, not a side holding an empty text.
        if (*gore) kota->m_nizTekstovaGore.Add(COznaceniTekst(gore, false));
        if (*dole) kota->m_nizTekstovaDole.Add(COznaceniTekst(dole, false));
    }
    double len[4] = {}, room[4] = {}, emptyLen = -1, emptyRoom = -1, scaled = 0, divided = 0;
    Pass(
        [&]
        {
            // Order of len: longer text above, longer text below, above only, below only. Order of
            // room: above only, below only, both sides.
            len[0] = dugaGore.Duzina(Gc());
            len[1] = dugaDole.Duzina(Gc());
            len[2] = samoGore.Duzina(Gc());
            len[3] = samoDole.Duzina(Gc());
            room[0] = samoGore.VertikalniGabarit(Gc(), 1.0);
            room[1] = samoDole.VertikalniGabarit(Gc(), 1.0);
            room[2] = obe.VertikalniGabarit(Gc(), 1.0);
            emptyLen = m_kota.Duzina(Gc());
            emptyRoom = m_kota.VertikalniGabarit(Gc(), 1.0);
            // The room takes the divisor it is given, not the drawing's.
            obe.m_dRazmera = 2.0;
            scaled = obe.VertikalniGabarit(Gc(), 1.0);
            divided = obe.VertikalniGabarit(Gc(), 2.0);
        });
    EXPECT_GT(len[3], 0.0);
    EXPECT_GT(len[2], len[3]);
    // ABCD with AB on the other side measures the same as ABCD alone, so the shorter side adds
    // nothing.
    EXPECT_DOUBLE_EQ(len[0], len[2]);
    EXPECT_DOUBLE_EQ(len[1], len[2]);
    EXPECT_EQ(emptyLen, 0.0);
    EXPECT_EQ(emptyRoom, 0.0);
    EXPECT_GT(room[1], 0.0);
    EXPECT_NEAR(room[2], room[0] + room[1], 1e-9);
    // m_dRazmera was already 2 when this was measured. An equal result shows that only the
    // argument counts, and passing 2 as the argument then gives a smaller height.
    EXPECT_DOUBLE_EQ(scaled, room[2]);
    EXPECT_LT(divided, room[2]);
}

// Both ways of copying are covered. The settings are compared by address, as they stay shared with
// the source, while the label arrays have to be separate.
TEST_F(CrtezKoteTest, CopiesShareTheSettingsAndOwnTheirLabels)
{
    CCrtezKoteSipkeSpirala spirala;
    spirala.m_pKotnaLinija = &m_linija;
    spirala.m_pTekstKote = &m_tekst;
    spirala.m_nizTekstovaGore.Add(COznaceniTekst(L"12", true));
    spirala.m_tPocetak = CTacka(1, 2, 3);
    spirala.m_dRazmera = 0.5;
    spirala.m_dDuzinaKotneLinije = 7;
    CCrtezKoteSipkeSpirala kopija(spirala);
    CCrtezKoteSipkeSpirala dodeljena;
    dodeljena = spirala;
    // Emptied only after both copies were made. A copy sharing the array with its source would now
    // hold no labels and fail the size check below.
    spirala.m_nizTekstovaGore.RemoveAll();
    for (CCrtezKoteSipkeSpirala const* k : {&kopija, &dodeljena})
    {
        EXPECT_EQ(k->m_pKotnaLinija, &m_linija);
        EXPECT_EQ(k->m_pTekstKote, &m_tekst);
        ASSERT_EQ(k->m_nizTekstovaGore.GetSize(), 1);
        EXPECT_TRUE(k->m_nizTekstovaGore[0].m_bOznacen);
        EXPECT_EQ(k->m_tPocetak, CTacka(1, 2, 3));
        EXPECT_EQ(k->m_dRazmera, 0.5);
        EXPECT_EQ(k->m_dDuzinaKotneLinije, 7);
    }
}
} // namespace CrtezKoteTests
