// The typical shape preview on a headless dialog, driven by the mouse: the default shape, the
// bending, the picks and their notices, the grid point under the mouse in XOR and the markers a
// right click moves.
#include "command/typical/tests/TipskiPregledFixture.h"
#include "command/typical/TipskiPregled.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "geometryzvx/bars/SavijacGeometrijeSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "settings/DialogDrawSettings.h"

#include <fstream>
#include <iterator>
#include <string>

namespace EditWithCmndGCTipskaMisTests
{
using namespace tipski_pregled;
using ui::test::Button;

std::vector<CTacka2d> Cvorovi(CPoliLinija2d const& p)
{
    std::vector<CTacka2d> c;
    for (int i = 0; i <= p.BrojSegmenata(); ++i)
        c.push_back(p.GetCvor(i));
    return c;
}

std::string Bajtovi(std::string const& fajl)
{
    std::ifstream f(fajl, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class EditWithCmndGCTipskaMisTest : public TipskiPregledFixture<CEditWithCmndGCTipska>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(TipskiPregledFixture::SetUp());
        m_prozor.SetParentDlgInterface(&m_obavestenja);
        m_prozor.SetTipskiLinEnt(Stepenik());
        m_prozor.RefreshujSavijeneGeom(CSavijacGeometrijeSipke());
        Prikazi();
        JedanNaJedan();
    }
    CTipskiLinEnt const& Tle() { return m_prozor.GetTipskiLinEnt(); }
    void Izbor(int poli, int segment, int labela, int pozivi, std::string const& sta)
    {
        EXPECT_EQ(poli, m_prozor.m_nSelPoli) << sta;
        EXPECT_EQ(segment, m_prozor.m_nSelSegment) << sta;
        EXPECT_EQ(labela, m_prozor.m_nSelLabela) << sta;
        EXPECT_EQ(pozivi, m_obavestenja.pozivi) << sta;
    }
    // The centre of label box k on the window.
    CPoint Labela(int k)
    {
        CGabarit2d const& g = m_prozor.m_gabaritiLabela[k];
        return Piks((g.GetMinTeme().GetX() + g.GetMaxTeme().GetX()) / 2,
                    (g.GetMinTeme().GetY() + g.GetMaxTeme().GetY()) / 2);
    }
    // A point the hover offers (not the middle of both axes) whose admissibility as end marker
    // is the one asked for, with the background around it.
    bool NadjiMarker(int samoPocetni, int& mx, int& my)
    {
        for (mx = 0; mx <= 4; ++mx)
            for (my = 0; my <= 2; ++my)
            {
                CTipskiLinEnt t = Tle();
                t.SetKrajMarker(mx, my);
                const CPoint c = Marker(mx, my);
                const COLORREF pozadina = Gc()->GetBackgroundColor();
                const bool prazno = Piksel(CPoint(c.x + 2, c.y - 2)) == pozadina &&
                                    Piksel(CPoint(c.x - 3, c.y + 2)) == pozadina &&
                                    Piksel(CPoint(c.x - 4, c.y - 4)) == pozadina;
                if (prazno && (mx % 2 == 0 || my % 2 == 0) &&
                    (t.RefreshMarkere(0) == 0) == (samoPocetni != 0))
                    return true;
            }
        return false;
    }
};

class EditWithCmndGCTipskaNovaTest : public TipskiPregledFixture<CEditWithCmndGCTipska>
{
};

// A new control holds the default shape, given to the shape with L along X; before the bending
// a paint shows the grid, the labels and the markers but not the shape.
TEST_F(EditWithCmndGCTipskaNovaTest, PodrazumevaniOblik)
{
    auto& k = m_prozor;
    OCArray<CPoliLinija2d> ocekivane;
    Oblik({{CTacka2d(10, 20), CTacka2d(10, 0), CTacka2d(45, 0), CTacka2d(45, 35), CTacka2d(25, 35),
            CTacka2d(25, 57.5), CTacka2d(0, 17.5)}})
        .GetPoliesZaDialog(ocekivane, CToler::gDefltTol);
    ASSERT_EQ(1, k.m_poliZaDijalog.GetSize());
    EXPECT_EQ(6, k.m_poliZaDijalog[0].BrojSegmenata());
    EXPECT_EQ(Cvorovi(ocekivane[0]), Cvorovi(k.m_poliZaDijalog[0]));
    EXPECT_EQ(1, k.GetTipskiLinEnt().GetOsaL());
    EXPECT_EQ(0, k.m_savijenePoli.GetSize());
    EXPECT_EQ(-1, k.m_nSelPoli);
    EXPECT_EQ(-1, k.m_nSelSegment);
    EXPECT_EQ(-1, k.m_nSelLabela);
    EXPECT_EQ(-2, k.m_nMarkerPodMisemX);
    EXPECT_EQ(-2, k.m_nMarkerPodMisemY);
    EXPECT_EQ(1, k.m_bCrtajMarkere);

    gEntDrawSett.getW().m_Sipka.m_Boja.m_nBojaSipke = 3;
    gEntDrawSett.getW().m_Dijalog.m_SekundarnaLinija = (int)RGB(80, 80, 80);
    Prikazi();
    Slika("tipska-bez-savijanja");
    EXPECT_TRUE(UBoji(AcedGetRGB(3)).empty());
    EXPECT_FALSE(UBoji(RGB(80, 80, 80)).empty()) << "the grid";
    EXPECT_EQ(kTacka, Piksel(NaProzoru(k.GetTipskiLinEnt().GetPocMarkerPos())));
    EXPECT_EQ(7, k.m_gabaritiLabela.GetSize()) << "3 X and 4 Y labels";

    k.RefreshujSavijeneGeom(CSavijacGeometrijeSipke());
    Prikazi();
    Slika("tipska-savijena");
    EXPECT_EQ(6u, UBoji(AcedGetRGB(3)).size());
}

// The shape's colour: the bar display parameters' own colour first, then the fixed colour of a
// special shape, the stirrup colour, the bar colour.
TEST_F(EditWithCmndGCTipskaMisTest, BojaOblika)
{
    CEntPrDataSet_Sipka& sipka = gEntDrawSett.getW().m_Sipka;
    sipka.m_Boja.m_nBojaSipke = 1;
    sipka.m_Boja.m_nBojaUzengije = 2;
    const CParametriPrikazaEntiteta parametri = g_parametriIzgledaSipke;
    struct Slucaj
    {
        int sopstvena, specijalna, uzengija;
        unsigned long boja;
    };
    const Slucaj slucajevi[] = {
        {1, 1, 1, AcedGetRGB(4)}, {0, 1, 1, 0x4CB122},      {0, 0, 1, AcedGetRGB(2)},
        {0, 0, 0, AcedGetRGB(1)}, {1, 0, 0, AcedGetRGB(4)},
    };
    for (Slucaj const& s : slucajevi)
    {
        g_parametriIzgledaSipke.m_bFarbajSopstvenomBojom = s.sopstvena;
        g_parametriIzgledaSipke.m_nSopstvenaBoja = 4;
        m_prozor.m_tipskiLinEnt.SetSpecijalna(s.specijalna);
        m_prozor.m_tipskiLinEnt.SetUzengija(s.uzengija);
        EXPECT_EQ(3u, UBoji((COLORREF)s.boja).size()) << s.sopstvena << s.specijalna << s.uzengija;
    }
    g_parametriIzgledaSipke = parametri;
}

// The bender's hook length, mandrel and bar diameter become 5u, 3u and 0.1 with u the larger
// side of the dialog polylines over 85; its other fields stay the caller's.
TEST_F(EditWithCmndGCTipskaMisTest, Savijanje)
{
    CSavijacGeometrijeSipke savijac;
    savijac.m_eKukaPocetak = 1;
    savijac.m_dUgaoKuke = 2.35619449;
    savijac.m_dMetaraPoJedinici = 0.01;
    savijac.m_dDuzinaKuke = 1000, savijac.m_dPrecnikTrna = 1000, savijac.m_dPrecnikSipke = 1000;
    m_prozor.RefreshujSavijeneGeom(savijac);
    ASSERT_EQ(1, m_prozor.m_savijenePoli.GetSize());
    CPoliLinija2d const& savijena = m_prozor.m_savijenePoli[0];
    EXPECT_GT(savijena.Duzina(), m_prozor.m_poliZaDijalog[0].Duzina()) << "the hook";

    const double u = 200.0 / 85;
    CSavijacGeometrijeSipke ocekivani = savijac;
    ocekivani.m_dDuzinaKuke = 5 * u, ocekivani.m_dPrecnikTrna = 3 * u, ocekivani.m_dPrecnikSipke = 0.1;
    CGeometrijaSipke izvor(CPoliLinija3d(m_prozor.m_poliZaDijalog[0], CToler::gDefltTol)), rezultat;
    int uspeh = 0;
    ocekivani.Modifikuj(uspeh, izvor, rezultat, nullptr);
    EXPECT_EQ(1, uspeh);
    CPoliLinija2d ocekivana;
    rezultat.GetPoliLinija3d().GetProjektovanuPoli2dSaLukovima(ocekivana, CToler::gDefltTol);
    EXPECT_EQ(Cvorovi(ocekivana), Cvorovi(savijena));

    // Another angle gives another hook.
    savijac.m_dUgaoKuke = 1.5707963;
    m_prozor.RefreshujSavijeneGeom(savijac);
    EXPECT_NE(Cvorovi(ocekivana), Cvorovi(m_prozor.m_savijenePoli[0]));

    // A straight line gets the Z normal: its hook bends in the drawing's plane.
    m_prozor.SetTipskiLinEnt(Oblik({{CTacka2d(0, 0), CTacka2d(200, 0)}}));
    m_prozor.RefreshujSavijeneGeom(savijac);
    ASSERT_EQ(1, m_prozor.m_savijenePoli.GetSize());
    EXPECT_GT(m_prozor.m_savijenePoli[0].GetGabarit().GetDeltaY(), 5 * u);

    // Every dialog polyline gets its bent one; a shape without polylines none.
    m_prozor.SetTipskiLinEnt(Oblik(
        {{CTacka2d(0, 0), CTacka2d(100, 0)}, {CTacka2d(0, 50), CTacka2d(100, 50), CTacka2d(100, 100)}}));
    m_prozor.RefreshujSavijeneGeom(savijac);
    EXPECT_EQ(m_prozor.m_poliZaDijalog.GetSize(), m_prozor.m_savijenePoli.GetSize());
    EXPECT_EQ(2, m_prozor.m_savijenePoli.GetSize());
    m_prozor.SetTipskiLinEnt(CTipskiLinEnt());
    m_prozor.RefreshujSavijeneGeom(savijac);
    EXPECT_EQ(0, m_prozor.m_savijenePoli.GetSize());
}

// A click picks the segment within 3 px (tol = ToWorld(3, 0)), not one 4 px away.
TEST_F(EditWithCmndGCTipskaMisTest, TolerancijaKlika)
{
    ASSERT_DOUBLE_EQ(3.0, Gc()->ToWorld(3, 0));
    struct Slucaj
    {
        CPoint tacka;
        int segment;
    };
    // Segment 0 from (0, 0) to (100, 0), segment 1 from (100, 0) to (100, 100).
    const Slucaj slucajevi[] = {
        {Piks(50, -3), 0},  {Piks(50, -4), -1},  {Piks(50, 3), 0},  {Piks(50, 4), -1},
        {Piks(103, 50), 1}, {Piks(104, 50), -1}, {Piks(97, 50), 1}, {Piks(96, 50), -1},
    };
    for (Slucaj const& s : slucajevi)
    {
        m_prozor.m_nSelPoli = m_prozor.m_nSelSegment = -1;
        Klik(s.tacka);
        EXPECT_EQ(s.segment, m_prozor.m_nSelSegment) << s.tacka.x << "," << s.tacka.y;
        EXPECT_EQ(s.segment < 0 ? -1 : 0, m_prozor.m_nSelPoli) << s.tacka.x << "," << s.tacka.y;
    }
}

// Of two segments at the same distance the later wins: the higher segment, then the higher
// polyline.
TEST_F(EditWithCmndGCTipskaMisTest, JednakoUdaljeni)
{
    Klik(Piks(100, 0));
    Izbor(0, 1, -1, 1, "the node between segments 0 and 1");
    Klik(Piks(101, 100));
    Izbor(0, 2, -1, 2, "1 px from segments 1 and 2");

    m_prozor.SetTipskiLinEnt(
        Oblik({{CTacka2d(0, 0), CTacka2d(200, 0)}, {CTacka2d(100, -50), CTacka2d(100, 50)}}));
    Prikazi();
    JedanNaJedan();
    Klik(Piks(100, 0));
    Izbor(1, 0, -1, 3, "the crossing of two polylines");
}

// A changed pick is told once; the picked segment again nothing; a label under a picked segment
// first only clears the segment; a click on nothing clears a label.
TEST_F(EditWithCmndGCTipskaMisTest, IzborINotifikacije)
{
    m_prozor.crtanja = 0;
    Klik(Piks(50, 1));
    Izbor(0, 0, -1, 1, "segment 0");
    EXPECT_EQ(1, m_prozor.crtanja) << "redrawn";
    Klik(Piks(50, -1));
    Izbor(0, 0, -1, 1, "segment 0 again");
    EXPECT_EQ(1, m_prozor.crtanja) << "not redrawn";

    ASSERT_EQ(3, m_prozor.m_gabaritiLabela.GetSize());
    Klik(Labela(1));
    Izbor(-1, -1, -1, 2, "the label under a picked segment");
    Klik(Labela(1));
    Izbor(-1, -1, 1, 3, "the label");
    Klik(Labela(1));
    Izbor(-1, -1, 1, 3, "the label again");
    Klik(Labela(2));
    Izbor(-1, -1, 2, 4, "the Y label");
    // Enlarged by tol: 3 px left of the box still picks it.
    CGabarit2d const g = m_prozor.m_gabaritiLabela[0];
    Klik(Piks(g.GetMinTeme().GetX() - 3, g.GetMinTeme().GetY() + 1));
    Izbor(-1, -1, 0, 5, "3 px left of label 0");
    Klik(Piks(300, 200));
    Izbor(-1, -1, -1, 6, "nothing");
    Klik(Piks(300, 200));
    Izbor(-1, -1, -1, 6, "nothing again");
    Klik(Piks(150, 100));
    Izbor(0, 2, -1, 7, "a segment after a label");
}

// With Ctrl both buttons only zoom; without a dialog a changed pick is shown all the same.
TEST_F(EditWithCmndGCTipskaMisTest, CtrlIBezDijaloga)
{
    const CTipskiLinEnt pre = Tle();
    Klik(Piks(50, 0), Button::Left, MK_CONTROL);
    Klik(Piks(200, 0), Button::Right, MK_CONTROL);
    Klik(Piks(200, 0), Button::Right, MK_CONTROL | MK_SHIFT);
    Izbor(-1, -1, -1, 0, "Ctrl");
    EXPECT_EQ(pre.GetPocMarkerX(), Tle().GetPocMarkerX());
    EXPECT_EQ(pre.GetKrajMarkerX(), Tle().GetKrajMarkerX());

    m_prozor.SetParentDlgInterface(nullptr);
    m_prozor.crtanja = 0;
    Klik(Piks(50, 0));
    Izbor(0, 0, -1, 0, "no dialog");
    EXPECT_EQ(1, m_prozor.crtanja) << "redrawn";
    Klik(Labela(0));
    Klik(Labela(0));
    Izbor(-1, -1, 0, 0, "no dialog");
}

// The hover marker is found 4 px away on both axes, not 5; it is drawn in XOR, grey on the
// background, a square where the point may be the end marker and a circle where it may not;
// the test leaves both markers as they were, and drawing it twice restores the picture.
TEST_F(EditWithCmndGCTipskaMisTest, MarkerPodMisem)
{
    const COLORREF siva = 0xC0C0C0;
    struct Slucaj
    {
        int samoPocetni;
        const char* ime;
    };
    for (Slucaj const s : {Slucaj{0, "kvadrat"}, Slucaj{1, "krug"}})
    {
        int mx = 0, my = 0;
        ASSERT_TRUE(NadjiMarker(s.samoPocetni, mx, my)) << s.ime;
        const CPoint c = Marker(mx, my);
        const int px = Tle().GetPocMarkerX(), py = Tle().GetPocMarkerY();
        const int kx = Tle().GetKrajMarkerX(), ky = Tle().GetKrajMarkerY();
        ui::test::MouseMove(m_prozor.m_hWnd, CPoint(c.x + 5, c.y));
        EXPECT_EQ(-2, m_prozor.m_nMarkerPodMisemX) << "5 px";
        ui::test::MouseMove(m_prozor.m_hWnd, CPoint(c.x + 4, c.y - 4));
        EXPECT_EQ(mx, m_prozor.m_nMarkerPodMisemX) << s.ime;
        EXPECT_EQ(my, m_prozor.m_nMarkerPodMisemY) << s.ime;
        EXPECT_EQ(s.samoPocetni, m_prozor.m_bMarkerSamoPocetni) << s.ime;
        EXPECT_EQ(px, Tle().GetPocMarkerX());
        EXPECT_EQ(py, Tle().GetPocMarkerY());
        EXPECT_EQ(kx, Tle().GetKrajMarkerX());
        EXPECT_EQ(ky, Tle().GetKrajMarkerY());
        ui::test::Paint(m_prozor.m_hWnd);
        const std::string png = Slika(std::string("tipska-marker-") + s.ime);
        // Off the grid lines through the point.
        EXPECT_EQ(siva, Piksel(CPoint(c.x + 2, c.y - 2))) << s.ime;
        EXPECT_EQ(siva, Piksel(CPoint(c.x - 3, c.y + 2))) << s.ime;
        EXPECT_EQ(s.samoPocetni ? Gc()->GetBackgroundColor() : siva, Piksel(CPoint(c.x - 4, c.y - 4)))
            << s.ime;
        m_prozor.DrawEx();
        m_prozor.DrawEx();
        const std::string dvaput = Slika(std::string("tipska-marker-") + s.ime + "-dvaput");
        EXPECT_EQ(Bajtovi(png), Bajtovi(dvaput)) << s.ime;
    }
    // Away from every candidate the marker goes.
    ui::test::MouseMove(m_prozor.m_hWnd, Piks(50, 50));
    EXPECT_EQ(-2, m_prozor.m_nMarkerPodMisemX);
    EXPECT_EQ(-2, m_prozor.m_nMarkerPodMisemY);

    // Switched off, no hover marker is drawn.
    m_prozor.NeCrtajMarkere();
    const CPoint c = Marker(2, 0);
    ui::test::MouseMove(m_prozor.m_hWnd, c);
    ui::test::Paint(m_prozor.m_hWnd);
    EXPECT_NE(siva, Piksel(CPoint(c.x + 2, c.y - 2)));
}

// A right click moves the start marker, with Shift the end marker, and zooms to the extents; a
// refused end marker leaves both; the dialog is not told.
TEST_F(EditWithCmndGCTipskaMisTest, DesniKlik)
{
    Klik(Marker(2, 2), Button::Right);
    CTipskiLinEnt ocekivan = Stepenik();
    ocekivan.SetPocMarker(2, 2);
    ocekivan.RefreshMarkere(1);
    EXPECT_EQ(ocekivan.GetPocMarkerX(), Tle().GetPocMarkerX());
    EXPECT_EQ(ocekivan.GetPocMarkerY(), Tle().GetPocMarkerY());
    EXPECT_EQ(2, Tle().GetPocMarkerX());
    const CGabarit2d prozor = Gc()->GetWorldWindow();
    EXPECT_LT(prozor.GetDeltaX(), 390) << "zoomed to the extents";
    JedanNaJedan();

    int mx = 0, my = 0;
    ASSERT_TRUE(NadjiMarker(0, mx, my));
    Klik(Marker(mx, my), Button::Right, MK_SHIFT);
    EXPECT_EQ(mx, Tle().GetKrajMarkerX());
    EXPECT_EQ(my, Tle().GetKrajMarkerY());
    JedanNaJedan();

    ASSERT_TRUE(NadjiMarker(1, mx, my));
    const CTipskiLinEnt pre = Tle();
    Klik(Marker(mx, my), Button::Right, MK_SHIFT);
    EXPECT_EQ(pre.GetPocMarkerX(), Tle().GetPocMarkerX());
    EXPECT_EQ(pre.GetPocMarkerY(), Tle().GetPocMarkerY());
    EXPECT_EQ(pre.GetKrajMarkerX(), Tle().GetKrajMarkerX());
    EXPECT_EQ(pre.GetKrajMarkerY(), Tle().GetKrajMarkerY());
    EXPECT_EQ(0, m_obavestenja.pozivi);
}

// With a share of L only the outer lines offer markers: an inner point shows nothing and a right
// click there does nothing.
TEST_F(EditWithCmndGCTipskaMisTest, UdeoL)
{
    CTipskiLinEnt t = Stepenik();
    ASSERT_TRUE(t.DodeliProjekcijiProcL(0, 0.5));
    m_prozor.SetTipskiLinEnt(t);
    Prikazi();
    JedanNaJedan();
    const CTipskiLinEnt pre = Tle();
    for (CPoint const p : {Marker(2, 0), Marker(1, 0), Marker(2, 2)})
    {
        ui::test::MouseMove(m_prozor.m_hWnd, p);
        EXPECT_EQ(-2, m_prozor.m_nMarkerPodMisemX) << p.x << "," << p.y;
        Klik(p, Button::Right);
        EXPECT_EQ(pre.GetPocMarkerX(), Tle().GetPocMarkerX()) << p.x << "," << p.y;
        EXPECT_EQ(pre.GetKrajMarkerX(), Tle().GetKrajMarkerX()) << p.x << "," << p.y;
    }
    ui::test::MouseMove(m_prozor.m_hWnd, Marker(4, 0));
    EXPECT_EQ(4, m_prozor.m_nMarkerPodMisemX);
}

// A new shape clears the pick and gets its markers refreshed; the pre-draw sets the margin and
// the view colours.
TEST_F(EditWithCmndGCTipskaMisTest, NoviOblikIPreDraw)
{
    Klik(Piks(50, 0));
    ASSERT_EQ(0, m_prozor.m_nSelSegment);
    CTipskiLinEnt t = Stepenik();
    t.SetPocMarker(2, 0);
    ASSERT_TRUE(t.DodeliProjekcijiProcL(0, 0.5));
    m_prozor.SetTipskiLinEnt(t);
    Izbor(-1, -1, -1, 1, "a new shape");
    t.RefreshMarkere(0);
    EXPECT_EQ(t.GetPocMarkerX(), Tle().GetPocMarkerX());
    EXPECT_EQ(0, Tle().GetPocMarkerX()) << "off the inner line";

    Gc()->SetZoomAllMargin(1);
    Gc()->SetBackgroundColor(RGB(1, 2, 3));
    m_prozor.PreDraw();
    EXPECT_EQ(1.15, Gc()->GetZoomAllMargin());
    EXPECT_EQ(CDialogDrawSettings::Instance().Get_Pozadina(), Gc()->GetBackgroundColor());
}
} // namespace EditWithCmndGCTipskaMisTests
