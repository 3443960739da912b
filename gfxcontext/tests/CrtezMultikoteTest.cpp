// Multi-dimensions in a plan preview: the labels of several points one after another on one
// underlined line, and a leader from every point to its start.
#include "gfxcontext/CrtezMultikote.h"
#include "gfxcontext/tests/DimensionPreview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CrtezMultikoteTests
{
using namespace dimension_preview;

const CTacka2d kStart(60, 50);

// An empty string still adds its array, only without a text in it. The result has as many entries
// as there are labels, which keeps label i paired with point i.
OCArray<CNizOznacenihTekstova> Labels(std::vector<const wchar_t*> const& labels)
{
    OCArray<CNizOznacenihTekstova> out;
    for (const wchar_t* l : labels)
    {
        CNizOznacenihTekstova niz;
        if (*l) niz.Add(COznaceniTekst(l, false));
        out.Add(niz);
    }
    return out;
}

class CrtezMultikoteTest : public DimensionPreviewTest
{
protected:
    CrtezMultikoteTest()
    {
        MeasurableFonts();
        m_linija.m_dVelicinaSimbola = 6;
        m_multi.m_pKotnaLinija = &m_linija;
        m_multi.m_pTekstKote = &m_tekst;
        m_multi.m_tPocetak = CTacka(kStart.GetX(), kStart.GetY(), 0);
        m_multi.m_vPravac = CVektor(1, 0, 0);
    }
    // Points lie on y = 15 at x = 20, 40, 60 and so on, each with its direction at the same index.
    // The two arrays have to be refilled together.
    void Points(int n)
    {
        m_multi.m_nizTacaka.RemoveAll();
        m_multi.m_nizSmerova.RemoveAll();
        for (int i = 0; i < n; ++i)
        {
            m_multi.m_nizTacaka.Add(CTacka(20 + 20 * i, 15, 0));
            m_multi.m_nizSmerova.Add(CVektor(0, 1, 0));
        }
    }
    // Leaders from every point to the start, each with its two arrow strokes on the point.
    void ExpectLeaders(std::vector<Segment> const& lines, int n)
    {
        // Three lines for each point and one underline at the end, so 10 for three points. A
        // failed ASSERT leaves only this helper, not the test that called it, which is why callers
        // check for themselves that lines is not empty before using back().
        ASSERT_EQ(lines.size(), size_t(3 * n + 1));
        for (int i = 0; i < n; ++i)
        {
            const CTacka2d point(20 + 20 * i, 15);
            EXPECT_LE(Distance(lines[3 * i].first, point), 1.5) << i;
            EXPECT_LE(Distance(lines[3 * i].second, kStart), 1.5) << i;
            EXPECT_LE(Distance(lines[3 * i + 1].first, point), 1.5) << i;
            EXPECT_LE(Distance(lines[3 * i + 2].first, point), 1.5) << i;
        }
    }

    CCrtezMultikote m_multi;
};

TEST_F(CrtezMultikoteTest, LabelsFollowEachOtherOnOneUnderlinedLine)
{
    struct
    {
        std::vector<const wchar_t*> labels;
        int points;
        // Texts in the order they are written. A separator is a text of its own and follows a
        // label whenever another point is still to come, whether or not that point has a label.
        std::vector<std::wstring> texts;
    } cases[] = {
        {{L"A", L"B", L"C"}, 3, {L"A", L", ", L"B", L", ", L"C"}},
        // One label for several points: once, without a separator.
        {{L"A"}, 3, {L"A"}},
        // Too few: the missing are empty, the last written still gets its separator.
        {{L"A", L"B"}, 3, {L"A", L", ", L"B", L", "}},
        // Too many: the surplus is left out.
        {{L"A", L"B", L"C", L"D"}, 2, {L"A", L", ", L"B"}},
    };
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.texts.size());
        m_multi.m_nizoviGore = Labels(c.labels);
        // The lower side gets as many entries as the upper one, with no texts in them, so only the
        // upper labels and their separators are written.
        m_multi.m_nizoviDole = Labels(std::vector<const wchar_t*>(c.labels.size(), L""));
        Points(c.points);
        const auto calls = Pass([&] { m_multi.Crtaj(Gc()); });
        const auto texts = Texts(calls);
        ASSERT_EQ(texts.size(), c.texts.size());
        // x walks along the line by the width of the texts written so far. Each text has to start
        // where the one before it ended, and after the loop x is the expected end of the
        // underline, a trailing separator included.
        double x = kStart.GetX();
        for (size_t i = 0; i < texts.size(); ++i)
        {
            EXPECT_EQ(texts[i].text.text, c.texts[i]);
            EXPECT_NEAR(texts[i].points.front().GetX(), x, 1) << i;
            x += Extent(texts[i].text);
        }
        const auto lines = LineSegments(OfPen(calls, LineColour()));
        ExpectLeaders(lines, c.points);
        // One underline under everything, drawn last.
        ASSERT_FALSE(lines.empty());
        EXPECT_LE(Distance(lines.back().first, kStart), 1.5);
        EXPECT_LE(Distance(lines.back().second, CTacka2d(x, kStart.GetY())), 1.5);
        // The drawing's own labels are left as they were.
        ASSERT_EQ(m_multi.m_nizoviGore.GetSize(), int(c.labels.size()));
        // Separators are written but must not end up in the stored labels. If they did, an array
        // would hold two entries here and a second drawing would repeat them.
        for (int i = 0; i < m_multi.m_nizoviGore.GetSize(); ++i)
            EXPECT_EQ(m_multi.m_nizoviGore[i].GetSize(), 1) << i;
        EXPECT_EQ(m_multi.m_nizTacaka.GetSize(), c.points);
    }
}

// The first dimension has A above and WXYZ below. B has to start after the wider side with its
// separator, otherwise it would run into WXYZ.
TEST_F(CrtezMultikoteTest, TheLongerSideMovesTheNextLabelOn)
{
    m_multi.m_nizoviGore = Labels({L"A", L"B"});
    m_multi.m_nizoviDole = Labels({L"WXYZ", L""});
    Points(2);
    const auto texts = Texts(Pass([&] { m_multi.Crtaj(Gc()); }));
    std::vector<std::wstring> written;
    // Stays at -1 when B is never written, which the position check at the end then reports.
    double b = -1, wxyz = 0, comma = 0;
    for (SWorldCall const& t : texts)
    {
        written.push_back(t.text.text);
        if (t.text.text == L"B") b = t.points.front().GetX();
        if (t.text.text == L"WXYZ") wxyz = Extent(t.text);
        if (t.text.text == L", ") comma = Extent(t.text);
    }
    // Both sides of the first dimension get the separator.
    EXPECT_EQ(written, (std::vector<std::wstring>{L"A", L", ", L"WXYZ", L", ", L"B"}));
    EXPECT_NEAR(b, kStart.GetX() + wxyz + comma, 1);
}

// No separators are written between empty labels, so the line position never moves. The underline
// is still drawn and still counts as the tenth line, from kStart to kStart.
TEST_F(CrtezMultikoteTest, EmptyLabelsStillGetLeadersAndAnUnderlineOfNoLength)
{
    m_multi.m_nizoviGore = Labels({L"", L"", L""});
    m_multi.m_nizoviDole = Labels({L"", L"", L""});
    Points(3);
    const auto calls = Pass([&] { m_multi.Crtaj(Gc()); });
    EXPECT_TRUE(Texts(calls).empty());
    const auto lines = LineSegments(OfPen(calls, LineColour()));
    ExpectLeaders(lines, 3);
    ASSERT_FALSE(lines.empty());
    EXPECT_LE(Distance(lines.back().first, kStart), 1.5);
    EXPECT_LE(Distance(lines.back().second, kStart), 1.5);
}

TEST_F(CrtezMultikoteTest, NothingWithoutPointsContextOrSettings)
{
    m_multi.m_nizoviGore = Labels({L"A"});
    m_multi.m_nizoviDole = Labels({L""});
    // 0 leaves out the points, 1 the line settings, 2 the text settings, 3 the context. The label
    // stays in place throughout, so a label without a point must not be drawn either.
    for (int missing : {0, 1, 2, 3})
    {
        Points(missing == 0 ? 0 : 1);
        // Both pointers are assigned anew in each round, which restores the one the previous round
        // had set to null.
        m_multi.m_pKotnaLinija = missing == 1 ? nullptr : &m_linija;
        m_multi.m_pTekstKote = missing == 2 ? nullptr : &m_tekst;
        CCmndGfxContext* gc = missing == 3 ? nullptr : Gc();
        EXPECT_TRUE(Pass([&] { m_multi.Crtaj(gc); }).empty()) << missing;
    }
}
} // namespace CrtezMultikoteTests
