// The slab tiling preview: the area to tile rebuilt from the segment offsets, the segment picked
// by a click, the remembered background switch and the marking of the segments.
#include "cmdbarseries/AcadDrawingSwitch_Poplocavanje.h"
#include "cmdbarseries/EditWithCmndGCPoplocavanje.h"
#include "cmdbarseries/EditWithCmndGCPoplocavanjeNotifier.h"
#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "testkit/CrtezFixture.h"
#include "coresvc/RegUtility.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcDbLine.h"
#include "settings/EntityDrawSettings.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <vector>

namespace EditWithCmndGCPoplocavanjeTests
{
// Size of the control in pixels.
const int kWidth = 300, kHeight = 200;

// A closed polygon through the corners, in metres, given in units of 0.01 m.
CPoliLinija3d Mnogougao(std::initializer_list<CTacka> temena)
{
    std::vector<CTacka> t(temena);
    // The first corner is repeated so that the loop also makes the closing edge: four corners give
    // four segments.
    t.push_back(t.front());
    CPoliLinija3d p;
    for (size_t i = 1; i < t.size(); ++i)
        p.DodajSegment(CDuz(t[i - 1], t[i]), TPL_KRAJ, 0, CToler::gDefltTol);
    return p;
}

CPoliLinija3d Pravougaonik(double x0, double y0, double x1, double y1)
{
    // Going round from the lower left corner numbers the edges 0 bottom, 1 right, 2 top and 3
    // left, and the tests refer to them by these numbers.
    return Mnogougao({CTacka(x0, y0, 0), CTacka(x1, y0, 0), CTacka(x1, y1, 0), CTacka(x0, y1, 0)});
}

CPoliLinija2d U2d(CPoliLinija3d const& p)
{
    CPoliLinija2d p2;
    p.GetProjektovanuPoli2dSaLukovima(p2, CToler::gDefltTol);
    return p2;
}

CGabarit2d Gabarit(CPoliLinija2d const& p)
{
    CGabarit2d g;
    p.GetGabarit(g);
    return g;
}

struct Notifier : CEditWithCmndGCPoplocavanjeNotifier
{
    // One entry for each notice, so the length of the list also shows how often the selection was
    // reported.
    void SegmentIzabran(bool punKrug) override { pozivi.push_back(punKrug); }
    std::vector<bool> pozivi;
};

class Preview : public CEditWithCmndGCPoplocavanje
{
public:
    using CEditWithCmndGCPoplocavanje::CEditWithCmndGCPoplocavanje;
    using CEditWithCmndGCPoplocavanje::GetGC;
    // As a dialog would: the window goes before the object.
    ~Preview() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

class EditWithCmndGCPoplocavanjeTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        ::SetCursorPos(-500, -500);
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        // A 6 x 4 m area; segment 0 is the bottom edge.
        Oblast(Pravougaonik(0, 0, 600, 400));
    }
    void TearDown() override
    {
        edit.reset();
        dialog.DestroyWindow();
        CrtezFixture::TearDown();
    }
    void Oblast(CPoliLinija3d const& kontura)
    {
        int greska = 0;
        CPovrsina3d p(CPovrsina2d(U2d(kontura), greska), CTransform());
        // The picked area and the area to tile start out equal. PreracunajOfset is expected to
        // rebuild the second from the first and leave the first alone.
        podaci.m_PovrsinaUneta = p;
        podaci.m_Povrsina = p;
    }
    void DodajOtvor(CPoliLinija3d const& otvor)
    {
        // The opening goes into the list of added ones and is cut from the area to tile, but not
        // from the picked area. The first one added is contour 1, since the outline is contour 0.
        podaci.m_arrDodateRupe.Add(otvor);
        CPovrsina2d p = podaci.m_Povrsina.GetPovrsina2d();
        p.DodajRupu(U2d(otvor));
        // The hole was added to a local copy, so the area has to be written back.
        podaci.m_Povrsina.SetPovrsina2d(p);
    }
    void Create()
    {
        // The preview receives the addresses of the data and the notifier, so tests may change
        // podaci later without creating it again.
        edit = std::make_unique<Preview>(&podaci, &notifier);
        ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &dialog, 23020));
    }
    void Paint() { ui::test::Paint(edit->m_hWnd); }
    CPoint Ekran(CTacka2d const& p) { return edit->GetGC()->ToDisplayDevice(p); }
    void Klik(CTacka2d const& p)
    {
        const CPoint q = Ekran(p);
        ui::test::MouseDown(edit->m_hWnd, POINT{q.x, q.y});
        // Press and release at the same point, without any movement between them.
        ui::test::MouseUp(edit->m_hWnd, POINT{q.x, q.y});
    }
    COLORREF Piksel(CTacka2d const& p, int dx = 0, int dy = 0)
    {
        const CPoint q = Ekran(p);
        return ui::test::GetPixel(edit->m_hWnd, q.x + dx, q.y + dy);
    }
    // How many of the pixels along a vertical run of 41 through the world point moved dx pixels
    // sideways show c.
    int Pokrivenost(CTacka2d const& p, int dx, COLORREF c)
    {
        int n = 0;
        for (int dy = -20; dy <= 20; ++dy)
            n += Piksel(p, dx, dy) == c;
        return n;
    }
    static COLORREF Normalna() { return (COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalnaLinija; }
    static COLORREF Selektovana() { return (COLORREF)gEntDrawSett.getR().m_Dijalog.m_SelektovanaLinija; }
    // The underline of the preview's notice.
    bool ImaObavestenje()
    {
        // A single pixel in rows 14 to 23 is enough. COLORREF keeps red in the lowest byte, so the
        // value is red 224 without green or blue.
        for (int y = 14; y < 24; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (ui::test::GetPixel(edit->m_hWnd, x, y) == 0x0000E0u) return true;
        return false;
    }
    CPodaciSegmentaOblArm& Segment(int kontura, int segment)
    {
        // Looking up a key that is not in the map adds it with default data, so even reading
        // through this helper can enlarge the map.
        return podaci.m_mapSegmenti[CPodaciZaPoplSerSipki::KljucSegmenta(kontura, segment)];
    }
    CGabarit2d SpoljnaZaPloc() { return Gabarit(*podaci.m_Povrsina.GetPovrsina2d().GetKontura()); }

    CWnd dialog;
    CPodaciZaPoplSerSipki podaci;
    Notifier notifier;
    // Declared last, so it is destroyed before the data and the notifier it points to.
    std::unique_ptr<Preview> edit;
};

TEST_F(EditWithCmndGCPoplocavanjeTest, OffsetsOfTheOutlineMoveItsEdgesInwards)
{
    Create();
    // Offsets are in metres and coordinates in hundredths, so 0.10 lifts the bottom edge from 0 to
    // 10 while the top stays at 400.
    Segment(0, 0).m_dOfset = 0.10;
    edit->PreracunajOfset();
    EXPECT_EQ(edit->m_bIspravna, 1);
    EXPECT_NEAR(SpoljnaZaPloc().GetMinTeme().GetY(), 10.0, 1e-6);
    EXPECT_NEAR(SpoljnaZaPloc().GetMaxTeme().GetY(), 400.0, 1e-6);
    // The picked area stays as it was.
    EXPECT_NEAR(Gabarit(*podaci.m_PovrsinaUneta.GetPovrsina2d().GetKontura()).GetMinTeme().GetY(), 0.0, 1e-6);
}

TEST_F(EditWithCmndGCPoplocavanjeTest, OffsetsOfAnOpeningAreNegatedSoItGrows)
{
    DodajOtvor(Pravougaonik(200, 100, 300, 200));
    Create();
    // All four sides move out by 10 units: 200 to 300 becomes 190 to 310 across, and 100 to 200
    // becomes 90 to 210 upwards.
    for (int i = 0; i < 4; ++i)
        Segment(1, i).m_dOfset = 0.10;
    // The contour is in the upper 16 bits and the segment in the lower ones, so 65536 is contour
    // 1, segment 0.
    edit->m_nIzabraniSegment = 65536;
    edit->PreracunajOfset();
    EXPECT_EQ(edit->m_bIspravna, 1);
    ASSERT_EQ(podaci.m_Povrsina.GetPovrsina2d().BrojRupa(), 1);
    const CGabarit2d g = Gabarit(*podaci.m_Povrsina.GetPovrsina2d().GetRupu(0));
    EXPECT_NEAR(g.GetMinTeme().GetX(), 190.0, 1e-6);
    EXPECT_NEAR(g.GetMinTeme().GetY(), 90.0, 1e-6);
    EXPECT_NEAR(g.GetMaxTeme().GetX(), 310.0, 1e-6);
    EXPECT_NEAR(g.GetMaxTeme().GetY(), 210.0, 1e-6);
    // The outline keeps its own offsets out of it.
    EXPECT_NEAR(SpoljnaZaPloc().GetMinTeme().GetY(), 0.0, 1e-6);
}

TEST_F(EditWithCmndGCPoplocavanjeTest, AnInvalidResultKeepsTheAreaAndShowsTheNotice)
{
    struct Slucaj
    {
        const char* ime;
        int kontura;
        std::vector<std::pair<int, double>> ofseti;
    };
    // In the first row the right edge moves to 600 - 350 = 250 and the left one to 350, so they
    // pass each other. In the second the opening grows by 150 to a lower edge at 100 - 150 = -50,
    // below the area's bottom edge.
    const Slucaj slucajevi[] = {
        {"outline turned inside out", 0, {{1, 3.5}, {3, 3.5}}},
        {"opening no longer fits", 1, {{0, 1.5}, {1, 1.5}, {2, 1.5}, {3, 1.5}}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // The rows share one set of data, so the openings and offsets of the previous row are
        // cleared before the area is built again.
        podaci.m_arrDodateRupe.RemoveAll();
        podaci.m_mapSegmenti.RemoveAll();
        Oblast(Pravougaonik(0, 0, 600, 400));
        DodajOtvor(Pravougaonik(200, 100, 300, 200));
        Create();
        // Taken before the offsets are applied: a failed calculation must leave exactly this area
        // in place, opening included.
        const CPovrsina2d pre = podaci.m_Povrsina.GetPovrsina2d();
        for (auto [i, o] : s.ofseti)
            Segment(s.kontura, i).m_dOfset = o;
        edit->m_nIzabraniSegment = s.kontura << 16;
        edit->PreracunajOfset();
        EXPECT_EQ(edit->m_bIspravna, 0);
        EXPECT_TRUE(podaci.m_Povrsina.GetPovrsina2d() == pre);
        Paint();
        EXPECT_TRUE(ImaObavestenje());
        edit.reset();
    }
}

TEST_F(EditWithCmndGCPoplocavanjeTest, AClickSelectsTheNearestSegmentOnce)
{
    DodajOtvor(Pravougaonik(200, 100, 300, 200));
    Create();
    Paint();
    // Segment 2 of the opening is its top edge.
    Klik(CTacka2d(250, 205));
    EXPECT_EQ(edit->m_nIzabraniSegment, 65536 + 2);
    EXPECT_EQ(notifier.pozivi, std::vector<bool>{false});
    // Two units nearer, but still closest to the same edge: the selection does not change, so the
    // notifier must not be called again.
    Klik(CTacka2d(250, 203));
    EXPECT_EQ(notifier.pozivi.size(), 1u);
    // Back to the outline's right edge.
    Klik(CTacka2d(595, 300));
    // The outline is contour 0, so the stored number is just the segment number.
    EXPECT_EQ(edit->m_nIzabraniSegment, 1);
    EXPECT_EQ(notifier.pozivi.size(), 2u);
}

TEST_F(EditWithCmndGCPoplocavanjeTest, AnOpeningOfTwoArcsOfOneCircleIsAFullCircle)
{
    CPoliLinija3d krug;
    int greska = 0;
    // Upper half, then lower half, of a circle with centre (300, 200) and radius 100.
    krug.DodajSegment(CLuk(CTacka(200, 200, 0), CTacka(300, 300, 0), CTacka(400, 200, 0), greska), TPL_KRAJ,
                      0, CToler::gDefltTol);
    krug.DodajSegment(CLuk(CTacka(400, 200, 0), CTacka(300, 100, 0), CTacka(200, 200, 0), greska), TPL_KRAJ,
                      0, CToler::gDefltTol);
    ASSERT_EQ(krug.BrojSegmenata(), 2);
    DodajOtvor(krug);
    Create();
    Paint();
    Klik(CTacka2d(300, 295));
    // The shift leaves the contour number alone; which of the two arcs was picked is not checked.
    EXPECT_EQ(edit->m_nIzabraniSegment >> 16, 1);
    EXPECT_EQ(notifier.pozivi, std::vector<bool>{true});
}

TEST_F(EditWithCmndGCPoplocavanjeTest, AnOutlineWithoutNodesSelectsNothing)
{
    // A default area has no outline, so there is no segment that could be the nearest one.
    podaci.m_PovrsinaUneta = CPovrsina3d();
    Create();
    Paint();
    // An arbitrary number that shows whether the click wrote anything, even a zero.
    edit->m_nIzabraniSegment = 5;
    Klik(CTacka2d(0, 0));
    EXPECT_EQ(edit->m_nIzabraniSegment, 5);
    EXPECT_TRUE(notifier.pozivi.empty());
}

TEST_F(EditWithCmndGCPoplocavanjeTest, TheSwitchStartsFromTheRegistryAndWritesItsStateBack)
{
    auto procitaj = []
    {
        // Starts at -1, so a value that was not read cannot be taken for a stored 0 or 1.
        int v = -1;
        CRegUtility().ReadInt(L"Init", L"Default Pozadinski Crtez", v, -1, 1);
        return v;
    };
    Create();
    ASSERT_TRUE(edit->GetPrekidac());
    EXPECT_FALSE(edit->GetPrekidac()->GetDrawStatus()); // nothing stored yet
    // The command toggles the switch: here from off to on, and in the second preview back to off.
    edit->SendMessage(WM_COMMAND, 1324);
    EXPECT_TRUE(edit->GetPrekidac()->GetDrawStatus());
    // Destroying the preview is enough to store the state; the second part stores it by
    // SnimiPozadinu while the preview still exists.
    edit.reset();
    EXPECT_EQ(procitaj(), 1);

    Create();
    EXPECT_TRUE(edit->GetPrekidac()->GetDrawStatus());
    edit->SendMessage(WM_COMMAND, 1324);
    edit->SnimiPozadinu();
    EXPECT_EQ(procitaj(), 0);
    edit.reset();
    Create();
    EXPECT_FALSE(edit->GetPrekidac()->GetDrawStatus());
}

TEST_F(EditWithCmndGCPoplocavanjeTest, PreDrawSetsTheZoomAllMargin)
{
    Create();
    Paint();
    EXPECT_DOUBLE_EQ(edit->GetGC()->GetZoomAllMargin(), 1.2);
}

// What marks the left edge, by its condition: the thick segment itself (solid or broken), the
// two thin lines 0.20 m to either side (solid or broken), or nothing.
TEST_F(EditWithCmndGCPoplocavanjeTest, EachEdgeConditionHasItsMarking)
{
    enum Crta
    {
        Nema,
        Puna,
        Isprekidana
    };
    struct Slucaj
    {
        bool ivica, unutar, oslonac, dodir, smanjena;
        Crta segment, paralelne;
    };
    // An edge is solid and an inner segment broken, but a supported edge shows only its parallels.
    // For a supported inner segment the parallels are broken when dodir and smanjena are both set,
    // and solid otherwise. With neither ivica nor unutar nothing is drawn, not even for a support.
    const Slucaj slucajevi[] = {
        {true, false, true, false, false, Nema, Puna},
        {true, false, false, false, false, Puna, Nema},
        {false, true, false, true, false, Isprekidana, Nema},
        {false, true, false, true, true, Isprekidana, Nema},
        {false, true, false, false, false, Isprekidana, Nema},
        {false, true, true, true, true, Isprekidana, Isprekidana},
        {false, true, true, true, false, Isprekidana, Puna},
        {false, true, true, false, false, Isprekidana, Puna},
        {false, false, true, true, true, Nema, Nema},
    };
    Create();
    // The top edge is selected, so the left edge under test is not painted in the selection
    // colour.
    edit->m_nIzabraniSegment = 2;
    const CTacka2d sredina(0, 200);
    auto vrsta = [&](CTacka2d const& p, int dx)
    {
        const int n = Pokrivenost(p, dx, Normalna());
        // Of the 41 pixels in the run, none means no line, all of them a solid one, and any number
        // between a broken one.
        return n == 0 ? Nema : n == 41 ? Puna : Isprekidana;
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.ivica << s.unutar << s.oslonac << s.dodir << s.smanjena);
        CPodaciSegmentaOblArm& seg = Segment(0, 3);
        seg.m_bIvica = s.ivica;
        seg.m_bUnutar = s.unutar;
        seg.m_bOslonac = s.oslonac;
        seg.m_bDodir = s.dodir;
        seg.m_bSmanjenaDebljina = s.smanjena;
        // 0.20 m is 20 units, which puts the parallels of the edge at x = 0 on x = 20 and x = -20,
        // where they are probed below.
        seg.m_dSirinaOslUnutra = seg.m_dSirinaOslSpolja = 0.20;
        // The map was changed directly, without the preview knowing, so a new draw has to be asked
        // for.
        edit->RequestRedraw();
        Paint();
        // Width 3 shows a pixel off the segment on both sides.
        EXPECT_EQ(vrsta(sredina, 1), s.segment);
        EXPECT_EQ(vrsta(sredina, -1), s.segment);
        EXPECT_EQ(vrsta(CTacka2d(20, 200), 0), s.paralelne);
        EXPECT_EQ(vrsta(CTacka2d(-20, 200), 0), s.paralelne);
    }
}

TEST_F(EditWithCmndGCPoplocavanjeTest, TheSelectedSegmentShowsOnlyWhileTheAreaIsValid)
{
    Create();
    edit->m_nIzabraniSegment = 1; // the right edge
    Segment(0, 1).m_dOfset = 0.5; // the area to tile leaves it
    edit->PreracunajOfset();
    Paint();
    // The highlight stays on the picked edge at 600, while the edge of the area to tile, moved in
    // by 50 units to 550, is a solid normal line.
    EXPECT_EQ(Piksel(CTacka2d(600, 200)), Selektovana());
    EXPECT_EQ(Pokrivenost(CTacka2d(550, 200), 0, Selektovana()), 0);
    EXPECT_EQ(Pokrivenost(CTacka2d(550, 200), 0, Normalna()), 41);
    // Set by hand, so the geometry is the same as before and only the flag can explain the missing
    // highlight.
    edit->m_bIspravna = 0;
    edit->RequestRedraw();
    Paint();
    EXPECT_NE(Piksel(CTacka2d(600, 200)), Selektovana());
}

TEST_F(EditWithCmndGCPoplocavanjeTest, DrawingAddsDefaultDataForSegmentsWithout)
{
    // Entered before the draw, to show that data already present is kept.
    Segment(0, 1).m_bOslonac = true;
    Create();
    Paint();
    // Counted before Segment is called again, because that call could itself add the entries.
    EXPECT_EQ(podaci.m_mapSegmenti.GetCount(), 4);
    EXPECT_TRUE(Segment(0, 3) == CPodaciSegmentaOblArm());
    EXPECT_TRUE(Segment(0, 1).m_bOslonac);
    EXPECT_EQ(Segment(0, 3).m_dSirinaOslUnutra, 0.1);
    EXPECT_EQ(Segment(0, 3).m_dSirinaOslSpolja, 0.1);
    EXPECT_TRUE(Segment(0, 3).m_bIvica);
}

// A circular opening of radius 0.10 m with supports 0.20 m to each side: its arcs are marked
// by straight lines along their chords.
TEST_F(EditWithCmndGCPoplocavanjeTest, AnArcSmallerThanItsSupportGetsStraightLines)
{
    CPoliLinija3d krug;
    int greska = 0;
    krug.DodajSegment(CLuk(CTacka(290, 200, 0), CTacka(300, 210, 0), CTacka(310, 200, 0), greska), TPL_KRAJ,
                      0, CToler::gDefltTol);
    krug.DodajSegment(CLuk(CTacka(310, 200, 0), CTacka(300, 190, 0), CTacka(290, 200, 0), greska), TPL_KRAJ,
                      0, CToler::gDefltTol);
    DodajOtvor(krug);
    for (int i = 0; i < 2; ++i)
    {
        Segment(1, i).m_bOslonac = true;
        // The support of 20 units is wider than the radius of 10, so a parallel arc on the inner
        // side would have the radius 10 - 20 = -10.
        Segment(1, i).m_dSirinaOslUnutra = Segment(1, i).m_dSirinaOslSpolja = 0.20;
    }
    Create();
    Paint();
    EXPECT_EQ(Piksel(CTacka2d(300, 220)), Normalna());
    EXPECT_EQ(Piksel(CTacka2d(300, 180)), Normalna());
    // An arc of radius 30 about the centre would pass here.
    EXPECT_NE(Piksel(CTacka2d(300, 230)), Normalna());
}

TEST_F(EditWithCmndGCPoplocavanjeTest, TheHostDrawingShowsBehindOnlyWhileTheSwitchIsOn)
{
    {
        auto* line = new AcDbLine(AcGePoint3d(100, 300, 0), AcGePoint3d(500, 300, 0));
        AcDbBlockTable* blocks = nullptr;
        m_db->getBlockTable(blocks, AcDb::kForRead);
        AcDbBlockTableRecord* model = nullptr;
        blocks->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
        // The table is needed only to open the model space record, which stays open by itself.
        blocks->close();
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(line));
        // Once appended, the line belongs to the database, so it is closed here and not deleted.
        line->close();
        model->close();
    }
    const COLORREF senka = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_SekundarnaLinija;
    Create();
    Paint();
    EXPECT_EQ(Pokrivenost(CTacka2d(300, 300), 0, senka), 0);
    // The switch starts off, as the zero count above confirms, so one toggle turns it on.
    edit->SendMessage(WM_COMMAND, 1324);
    Paint();
    // The drawn line is horizontal and the probed run vertical, so they share only a few pixels;
    // any number above zero will do.
    EXPECT_GT(Pokrivenost(CTacka2d(300, 300), 0, senka), 0);
}
} // namespace EditWithCmndGCPoplocavanjeTests
