// The mesh-in-section preview's line and offsets and the dialog's geometry panel: offsets of the
// start, end and segments, the common "a", the chosen segment's length, circles, the typical
// choice, and the host-drawing switch.
#include "cmdmeshes/AcadDrawingSwitch_MrezaUPreseku.h"
#include "cmdmeshes/EditWithCmndGCMrezaUPreseku.h"
#include "cmdmeshes/GCMrezaUPresekuNotifier.h"
#include "cmdmeshes/PanelGeometrijeMrezeUPreseku.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace PanelGeometrijeMrezeUPresekuTests
{
namespace
{
// The dialog's side of the notifier: the panel's two operations.
struct Dijalog : CGCMrezaUPresekuNotifier
{
    explicit Dijalog(CEditWithCmndGCMrezaUPreseku& p) : panel(p) {}
    void PromenjenIzabraniSegment() override { panel.PromenjenIzabraniSegment(); }
    void OsveziDuzineSegmenata() override { panel.OsveziDuzineSegmenata(); }
    CPanelGeometrijeMrezeUPreseku panel;
};

class PanelGeometrijeTest : public testing::Test
{
protected:
    void Postavi(CGeometrijaSipke const& g)
    {
        m_pregled.m_pDlg = &m_dijalog;
        m_pregled.PostaviGeometrijuPreseka(g);
        m_dijalog.panel.PocetneVrednosti();
        m_pregled.OsveziOfsetGeometrije();
        m_dijalog.OsveziDuzineSegmenata();
    }
    CPanelGeometrijeMrezeUPreseku& Panel() { return m_dijalog.panel; }

    CEditWithCmndGCMrezaUPreseku m_pregled;
    Dijalog m_dijalog{m_pregled};
};

// Legs of 100, 100 and 100 in the plane z = 0.
CGeometrijaSipke TriSegmenta()
{
    return CGeometrijaSipke(
        Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 100, 0), CTacka(200, 100, 0)}));
}
} // namespace

// One segment: "L seg" is enabled and a new length moves the end, not the start.
TEST_F(PanelGeometrijeTest, OneSegmentLengthMovesTheEnd)
{
    Postavi(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(500, 0, 0)})));
    EXPECT_EQ(1, m_pregled.m_bRavanska);
    EXPECT_EQ(0.0, Panel().m_a);
    EXPECT_EQ(0.0, Panel().m_aPoc);
    EXPECT_EQ(0.0, Panel().m_aKraj);
    EXPECT_EQ(0.0, Panel().m_aSeg);
    EXPECT_EQ(0, Panel().m_dZajednickiOfset);
    ASSERT_EQ(1, m_pregled.m_ofsetiSegmenata.GetSize());
    EXPECT_EQ(1, m_pregled.m_nRezultatOfseta);
    EXPECT_TRUE(Panel().m_bOkOmogucen);
    EXPECT_TRUE(Panel().m_bDuzinaSegmentaOmogucena);
    EXPECT_NEAR(500, *Panel().m_duzinaSegmenta, 1e-9);

    // The same length, then lengths not above 0 change nothing; 0 and below put the length back.
    EXPECT_FALSE(Panel().UnesiDuzinuSegmenta(500));
    for (double v : {0.0, -3.0, 1e-12})
    {
        Panel().m_duzinaSegmenta = v;
        EXPECT_FALSE(Panel().UnesiDuzinuSegmenta(v)) << v;
        EXPECT_NEAR(500, *Panel().m_duzinaSegmenta, 1e-9) << v;
    }
    EXPECT_TRUE(Panel().UnesiDuzinuSegmenta(400));
    EXPECT_DOUBLE_EQ(100, m_pregled.m_dKrajnjiOfset);
    EXPECT_EQ(100.0, Panel().m_aKraj);
    EXPECT_EQ(0, m_pregled.m_dPocetniOfset);
    EXPECT_NEAR(400, m_pregled.m_ofsetGeometrija.Duzina(), 1e-9);
    EXPECT_NEAR(500, m_pregled.m_ulaznaGeometrija.Duzina(), 1e-9);
    // The start and end differ now: no common "a".
    EXPECT_FALSE(Panel().m_a.has_value());
    EXPECT_EQ(CPanelGeometrijeMrezeUPreseku::kBezZajednickog, Panel().m_dZajednickiOfset);
    // A longer one than the line: the end offset goes negative.
    EXPECT_TRUE(Panel().UnesiDuzinuSegmenta(650));
    EXPECT_DOUBLE_EQ(-150, m_pregled.m_dKrajnjiOfset);
    EXPECT_NEAR(650, m_pregled.m_ofsetGeometrija.Duzina(), 1e-9);
}

// Of several segments only the first and the last take a length; the first moves the start.
TEST_F(PanelGeometrijeTest, SegmentLengthOfFirstMiddleAndLast)
{
    Postavi(TriSegmenta());
    struct Slucaj
    {
        int segment;
        bool omogucena;
        double v, pocetak, kraj, ukupno;
    } const slucajevi[] = {
        {1, false, 50, 0, 0, 300},
        {0, true, 150, -50, 0, 350},
        {2, true, 60, 0, 40, 260},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.segment);
        m_pregled.m_dPocetniOfset = m_pregled.m_dKrajnjiOfset = 0;
        m_pregled.OsveziOfsetGeometrije();
        // Each segment an offset of its own: the chosen one's is shown.
        Panel().m_aSeg.reset();
        const auto ofseti = m_pregled.m_ofsetiSegmenata;
        for (int i = 0; i < m_pregled.m_ofsetiSegmenata.GetSize(); ++i)
            m_pregled.m_ofsetiSegmenata[i] = 0.5 * (i + 1);
        m_pregled.m_nIzabraniSegment = s.segment;
        m_dijalog.PromenjenIzabraniSegment();
        EXPECT_EQ(0.5 * (s.segment + 1), Panel().m_aSeg);
        m_pregled.m_ofsetiSegmenata.Copy(ofseti);
        m_dijalog.PromenjenIzabraniSegment();
        EXPECT_EQ(s.omogucena, Panel().m_bDuzinaSegmentaOmogucena);
        EXPECT_NEAR(100, *Panel().m_duzinaSegmenta, 1e-9);
        EXPECT_EQ(s.omogucena, Panel().UnesiDuzinuSegmenta(s.v));
        EXPECT_DOUBLE_EQ(s.pocetak, m_pregled.m_dPocetniOfset);
        EXPECT_DOUBLE_EQ(s.kraj, m_pregled.m_dKrajnjiOfset);
        EXPECT_NEAR(s.ukupno, m_pregled.m_ofsetGeometrija.Duzina(), 1e-9);
        m_dijalog.OsveziDuzineSegmenata();
        EXPECT_NEAR(s.omogucena ? s.v : 100, *Panel().m_duzinaSegmenta, 1e-9);
    }
}

// The common "a": start and end equal exactly and every segment within the tolerance; else
// "a" is empty. Typing "a" sets every offset.
TEST_F(PanelGeometrijeTest, CommonOffset)
{
    Postavi(TriSegmenta());
    struct Slucaj
    {
        double pocetak, kraj, segment1;
        bool zajednicko;
    } const slucajevi[] = {
        {5, 5, 5, true},          {5, 5, 5 + 1e-12, true}, {5, 5, 6, false},
        {5 + 1e-12, 5, 5, false}, {5, 4, 5, false},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.pocetak << " " << s.kraj << " " << s.segment1);
        Panel().m_dZajednickiOfset = CPanelGeometrijeMrezeUPreseku::kBezZajednickog;
        EXPECT_TRUE(Panel().UnesiZajednickiOfset(5.0));
        EXPECT_EQ(5.0, Panel().m_a);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(5, m_pregled.m_ofsetiSegmenata[i]);
        EXPECT_EQ(5.0, Panel().m_aPoc);
        EXPECT_EQ(5.0, Panel().m_aKraj);
        EXPECT_EQ(5.0, Panel().m_aSeg);
        m_pregled.m_dPocetniOfset = s.pocetak;
        m_pregled.m_dKrajnjiOfset = s.kraj;
        m_pregled.m_ofsetiSegmenata[1] = s.segment1;
        Panel().ProveriZajednickiOfset();
        EXPECT_EQ(s.zajednicko, Panel().m_a.has_value());
        EXPECT_EQ(s.zajednicko ? 5 : CPanelGeometrijeMrezeUPreseku::kBezZajednickog,
                  Panel().m_dZajednickiOfset);
    }

    // "a" empty: the chosen segment's offset is the reference, and an empty "a" takes it.
    m_pregled.m_dPocetniOfset = m_pregled.m_dKrajnjiOfset = 7;
    for (int i = 0; i < 3; ++i)
        m_pregled.m_ofsetiSegmenata[i] = 7;
    Panel().m_a.reset();
    Panel().m_aSeg = 7.0;
    Panel().ProveriZajednickiOfset();
    EXPECT_EQ(7.0, Panel().m_a);
    EXPECT_EQ(7, Panel().m_dZajednickiOfset);

    // A segment offset typed for the chosen segment only breaks the common value.
    m_pregled.m_nIzabraniSegment = 2;
    EXPECT_FALSE(Panel().UnesiOfsetSegmenta(7));
    EXPECT_TRUE(Panel().UnesiOfsetSegmenta(3));
    EXPECT_EQ(3, m_pregled.m_ofsetiSegmenata[2]);
    EXPECT_FALSE(Panel().m_a.has_value());
    // An empty "a", or the common value again, does nothing.
    EXPECT_FALSE(Panel().UnesiZajednickiOfset(std::nullopt));
    EXPECT_EQ(3, m_pregled.m_ofsetiSegmenata[2]);
    EXPECT_TRUE(Panel().UnesiZajednickiOfset(2.0));
    EXPECT_FALSE(Panel().UnesiZajednickiOfset(2.0));
    EXPECT_TRUE(Panel().UnesiPocetniOfset(1));
    EXPECT_FALSE(Panel().UnesiPocetniOfset(1));
    EXPECT_FALSE(Panel().m_a.has_value());
}

// A polyline out of a plane: no offset line (result 0, OK disabled), no picking, no initial
// offsets.
TEST_F(PanelGeometrijeTest, NonPlanarPolyline)
{
    Postavi(CGeometrijaSipke(
        Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 100, 0), CTacka(100, 100, 100)})));
    EXPECT_EQ(0, m_pregled.m_bRavanska);
    EXPECT_EQ(0, m_pregled.m_nRezultatOfseta);
    EXPECT_FALSE(Panel().m_bOkOmogucen);
    EXPECT_FALSE(Panel().m_a.has_value());
    EXPECT_EQ(0, m_pregled.m_ofsetiSegmenata.GetSize());
    EXPECT_FALSE(m_pregled.IzaberiSegment(CTacka2d(100, 50)));
    EXPECT_EQ(0, m_pregled.m_nIzabraniSegment);

    // A planar line picks the nearest segment on projection.
    Postavi(TriSegmenta());
    EXPECT_TRUE(Panel().m_bOkOmogucen);
    EXPECT_TRUE(m_pregled.IzaberiSegment(CTacka2d(101, 50)));
    EXPECT_EQ(1, m_pregled.m_nIzabraniSegment);
    EXPECT_FALSE(m_pregled.IzaberiSegment(CTacka2d(99, 50)));
}

// A circle takes its offset and lap; edit mode puts the lap into the one record's geometry.
TEST_F(PanelGeometrijeTest, Circle)
{
    CGeometrijaSipke krug;
    ASSERT_TRUE(krug.SetKrug(CTacka(0, 0, 0), CTacka(100, 0, 0), 0, CVektor(0, 0, 1)));
    Postavi(krug);
    EXPECT_EQ(0.0, Panel().m_aKruga);
    EXPECT_EQ(0.0, Panel().m_preklop);
    EXPECT_EQ(1, m_pregled.m_nRezultatOfseta);
    EXPECT_FALSE(Panel().UnesiOfsetKruga(0));
    EXPECT_TRUE(Panel().UnesiOfsetKruga(10));
    EXPECT_NEAR(90, m_pregled.m_ofsetGeometrija.GetPoluprecnikKruga(), 1e-9);
    EXPECT_NEAR(100, m_pregled.m_ulaznaGeometrija.GetPoluprecnikKruga(), 1e-9);
    EXPECT_TRUE(Panel().UnesiPreklop(20));
    EXPECT_NEAR(90, m_pregled.m_ofsetGeometrija.GetPoluprecnikKruga(), 1e-9);
    EXPECT_LT(0, m_pregled.m_ofsetGeometrija.GetDuzinaPreklopa());

    m_pregled.m_bRezimEditovanja = 1;
    CMrezaUPresekuEditData z;
    z.m_geometrija = krug;
    m_pregled.DodajPodatkeMreze(z);
    EXPECT_FALSE(Panel().UnesiPreklop(30));
    EXPECT_EQ(30, Panel().m_dZajednickiPreklop);
    EXPECT_EQ(30, m_pregled.m_dPreklopKruga);
    EXPECT_NEAR(30, m_pregled.m_zapisi[0].m_geometrija.GetDuzinaPreklopa(), 1e-9);
    // With two records neither geometry takes it.
    m_pregled.DodajPodatkeMreze(z);
    Panel().UnesiPreklop(40);
    EXPECT_NEAR(30, m_pregled.m_zapisi[0].m_geometrija.GetDuzinaPreklopa(), 1e-9);
    EXPECT_NEAR(0, m_pregled.m_zapisi[1].m_geometrija.GetDuzinaPreklopa(), 1e-9);
}

// Edit mode: the notifier's operations leave the panel alone.
TEST_F(PanelGeometrijeTest, EditModeNotifierDoesNothing)
{
    Postavi(TriSegmenta());
    m_pregled.m_bRezimEditovanja = 1;
    m_pregled.m_nRezultatOfseta = 0;
    m_pregled.m_nIzabraniSegment = 1;
    Panel().m_aSeg = 9.0;
    m_dijalog.OsveziDuzineSegmenata();
    m_dijalog.PromenjenIzabraniSegment();
    EXPECT_TRUE(Panel().m_bOkOmogucen);
    EXPECT_EQ(9.0, Panel().m_aSeg);
    EXPECT_TRUE(Panel().m_bDuzinaSegmentaOmogucena);
}

// Typical mode: the nearest typical segment within t (a later one at an equal distance), else
// the first box widened by t; a miss clears a chosen box.
TEST(TipskiIzborTest, SegmentsThenBoxes)
{
    CEditWithCmndGCMrezaUPreseku p;
    p.m_tipskePoli.Add(CPoliLinija2d(CDuz2d(CTacka2d(0, 0), CTacka2d(100, 0)), CToler::gDefltTol));
    p.m_tipskePoli.Add(CPoliLinija2d(CDuz2d(CTacka2d(0, 4), CTacka2d(100, 4)), CToler::gDefltTol));
    p.m_gabaritiProjekcija.Add(CGabarit2d(CTacka2d(200, 0), CTacka2d(300, 100)));
    p.m_gabaritiProjekcija.Add(CGabarit2d(CTacka2d(250, 0), CTacka2d(400, 100)));
    struct Klik
    {
        double x, y;
        bool promena;
        int poli, segment, gabarit;
    } const klikovi[] = {
        {50, -1, true, 0, 0, -1},    {50, -2, false, 0, 0, -1},    {50, 2, true, 1, 0, -1},
        {50, 5, false, 1, 0, -1},    {50, 7.5, true, -1, -1, -1},  {260, 50, true, -1, -1, 0},
        {260, 50, false, -1, -1, 0}, {350, 50, true, -1, -1, 1},   {403, 50, false, -1, -1, 1},
        {404, 50, true, -1, -1, -1}, {404, 50, false, -1, -1, -1}, {197, 50, true, -1, -1, 0},
        {50, 0, true, 0, 0, -1},
    };
    for (const Klik& k : klikovi)
    {
        SCOPED_TRACE(testing::Message() << k.x << "," << k.y);
        EXPECT_EQ(k.promena, p.IzaberiTipsko(CTacka2d(k.x, k.y), 3));
        EXPECT_EQ(k.poli, p.m_nIzabranaTipskaPoli);
        EXPECT_EQ(k.segment, p.m_nIzabraniTipskiSegment);
        EXPECT_EQ(k.gabarit, p.m_nIzabraniGabarit);
    }
}

// The host drawing only behind contents 1 and 2, with drawing allowed and data ready.
TEST(PrekidacMrezeUPresekuTest, OnlyForDrawnMeshes)
{
    CEditWithCmndGCMrezaUPreseku p;
    CAcadDrawingSwitch_MrezaUPreseku prekidac(&p);
    struct Slucaj
    {
        int sadrzaj, dozvoljeno, spremni;
        bool primenljiv;
    } const slucajevi[] = {{0, 1, 1, false}, {1, 1, 1, true},  {2, 1, 1, true},   {3, 1, 1, false},
                           {1, 0, 1, false}, {2, 1, 0, false}, {-1, 1, 1, false}, {4, 1, 1, false}};
    for (const Slucaj& s : slucajevi)
    {
        p.m_nSadrzaj = s.sadrzaj;
        p.m_bCrtanjeDozvoljeno = s.dozvoljeno;
        p.m_bPodaciSpremni = s.spremni;
        EXPECT_EQ(s.primenljiv, prekidac.IsDrawingApplicable()) << s.sadrzaj << s.dozvoljeno << s.spremni;
    }
}
} // namespace PanelGeometrijeMrezeUPresekuTests
