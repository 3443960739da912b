// The typical formwork preview on a headless dialog: an edge over one projection picks its
// label, other edges themselves; the outline unbent in its colour, the markers always drawn.
#include "command/typical/tests/TipskiPregledFixture.h"
#include "gfxcontext/CrtezEntiteta.h"

#include <string>

namespace EditWithCmndGCTipskaOplataTests
{
using namespace tipski_pregled;
using ui::test::Button;

const COLORREF kNormalna = RGB(0, 200, 200);

class EditWithCmndGCTipskaOplataTest : public TipskiPregledFixture<CEditWithCmndGCTipskaOplata>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TipskiPregledFixture::SetUp());
        gEntDrawSett.getW().m_Dijalog.m_NormalnaLinija = (int)kNormalna;
        gEntDrawSett.getW().m_Mreza.m_Boja.m_nBojaSimbolaUPreseku = 3;
        // X positions 0, 100, 200, Y positions 0, 100: the lower edge over both X projections,
        // the right edge over the Y projection, the upper edge over the second X projection and
        // an inclined edge back.
        m_prozor.SetTipskiLinEnt(Oblik(
            {{CTacka2d(0, 0), CTacka2d(200, 0), CTacka2d(200, 100), CTacka2d(100, 100), CTacka2d(0, 0)}}));
        Prikazi();
        JedanNaJedan();
    }
};

// The label of an edge over one projection (X: its index, Y: 2 + its index), cleared segment,
// a notice even for the same label; the other edges are picked as segments.
TEST_F(EditWithCmndGCTipskaOplataTest, IzborIvice)
{
    struct Slucaj
    {
        CPoint tacka;
        int poli, segment, labela, pozivi;
        const char* ime;
    };
    const Slucaj slucajevi[] = {
        {Piks(50, 2), 0, 0, -1, 1, "the lower edge over two projections"},
        {Piks(198, 50), -1, -1, 2, 2, "the right edge over the Y projection"},
        {Piks(200, 60), -1, -1, 2, 3, "the same label again"},
        {Piks(150, 103), -1, -1, 1, 4, "the upper edge over the second X projection"},
        {Piks(150, 50), -1, -1, -1, 5, "nothing"},
        {Piks(50, 50), 0, 3, -1, 6, "the inclined edge"},
        {Piks(51, 51), 0, 3, -1, 6, "the inclined edge again"},
    };
    for (Slucaj const& s : slucajevi)
    {
        Klik(s.tacka);
        EXPECT_EQ(s.poli, m_prozor.m_nSelPoli) << s.ime;
        EXPECT_EQ(s.segment, m_prozor.m_nSelSegment) << s.ime;
        EXPECT_EQ(s.labela, m_prozor.m_nSelLabela) << s.ime;
        EXPECT_EQ(s.pozivi, m_obavestenja.pozivi) << s.ime;
    }
    Slika("oplata-izbor");

    // Ctrl only zooms; without a dialog the pick changes all the same.
    Klik(Piks(50, 0), Button::Left, MK_CONTROL);
    EXPECT_EQ(3, m_prozor.m_nSelSegment);
    m_prozor.m_pParentDlg = nullptr;
    Klik(Piks(50, 0));
    EXPECT_EQ(0, m_prozor.m_nSelSegment);
    Klik(Piks(200, 50));
    EXPECT_EQ(2, m_prozor.m_nSelLabela);
    EXPECT_EQ(6, m_obavestenja.pozivi);
}

// The outline unbent, one line a segment, in the normal-line colour or, for a mesh in section,
// in the colour of the mesh symbol in section; the start and end markers always.
TEST_F(EditWithCmndGCTipskaOplataTest, BojaIMarkeri)
{
    EXPECT_EQ(4u, UBoji(kNormalna).size());
    EXPECT_TRUE(UBoji(AcedGetRGB(3)).empty());
    m_prozor.m_bMrezaUPreseku = 1;
    EXPECT_EQ(4u, UBoji(AcedGetRGB(3)).size());
    EXPECT_TRUE(UBoji(kNormalna).empty());
    ui::test::Paint(m_prozor.m_hWnd);
    Slika("oplata-mreza-u-preseku");

    CTipskiLinEnt const& t = m_prozor.GetTipskiLinEnt();
    ASSERT_TRUE(t.GetPocMarkerX() != t.GetKrajMarkerX() || t.GetPocMarkerY() != t.GetKrajMarkerY());
    const CPoint poc = NaProzoru(t.GetPocMarkerPos()), kraj = NaProzoru(t.GetKrajMarkerPos());
    EXPECT_EQ(kTacka, Piksel(CPoint(poc.x + 2, poc.y - 2)));
    EXPECT_EQ(kTacka, Piksel(CPoint(kraj.x - 4, kraj.y - 4))) << "a square";
}

// The markers as in the typical shape preview: the hover marker in XOR, the start marker by a
// right click, the end marker with Shift; the dialog is not told.
TEST_F(EditWithCmndGCTipskaOplataTest, Markeri)
{
    const CPoint c = Marker(0, 2);
    ui::test::MouseMove(m_prozor.m_hWnd, CPoint(c.x + 4, c.y + 4));
    EXPECT_EQ(0, m_prozor.m_nMarkerPodMisemX);
    EXPECT_EQ(2, m_prozor.m_nMarkerPodMisemY);
    ui::test::Paint(m_prozor.m_hWnd);
    Slika("oplata-marker");
    EXPECT_EQ(COLORREF(0xC0C0C0), Piksel(CPoint(c.x + 2, c.y + 2)));

    Klik(c, Button::Right);
    EXPECT_EQ(0, m_prozor.GetTipskiLinEnt().GetPocMarkerX());
    EXPECT_EQ(2, m_prozor.GetTipskiLinEnt().GetPocMarkerY());
    JedanNaJedan();
    Klik(Marker(4, 2), Button::Right, MK_SHIFT);
    EXPECT_EQ(4, m_prozor.GetTipskiLinEnt().GetKrajMarkerX());
    EXPECT_EQ(2, m_prozor.GetTipskiLinEnt().GetKrajMarkerY());
    EXPECT_EQ(0, m_obavestenja.pozivi);

    // A new outline clears the pick.
    JedanNaJedan();
    Klik(Piks(50, 0));
    ASSERT_EQ(0, m_prozor.m_nSelSegment);
    m_prozor.SetTipskiLinEnt(Stepenik());
    EXPECT_EQ(-1, m_prozor.m_nSelPoli);
    EXPECT_EQ(-1, m_prozor.m_nSelSegment);
    EXPECT_EQ(-1, m_prozor.m_nSelLabela);
}
} // namespace EditWithCmndGCTipskaOplataTests
