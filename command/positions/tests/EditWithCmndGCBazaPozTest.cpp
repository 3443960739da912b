#include "command/positions/EditWithCmndGCBazaPoz.h"
#include "command/positions/GCBazaPozicijaNotifier.h"
#include "command/positions/AcadDrawingSwitch_BazaPoz.h"
#include "testkit/CmndPreview.h"
#include "testkit/DokumentFixture.h"
#include "testkit/ScratchFolder.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "testkit/TestKlase.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "settings/EntityDrawSettings.h"
#include "gfx/Gdi.h"
#include "ui/CClientDC.h"
#include "ui/Driver.h"
#include "ui/Menu.h"
#include "ui/Mouse.h"
#include "os/MessageBox.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <cmath>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

namespace EditWithCmndGCBazaPozTests
{
class Obavestenja : public CGCBazaPozicijaNotifier
{
public:
    void TekuciSegmentPromenjen() override { ++m_broj; }
    void UmetniSegment(int posle) override { m_umetanja.push_back(posle); }
    void ObrisiSegment() override { ++m_brisanja; }
    int m_broj = 0;
    std::vector<int> m_umetanja;
    int m_brisanja = 0;
};

CGeometrijaSipke Poli(std::initializer_list<CTacka> tacke)
{
    CPoliLinija3d poli;
    const CTacka* pre = nullptr;
    for (const CTacka& t : tacke)
    {
        if (pre) poli.DodajSegment(CDuz(*pre, t), TPL_KRAJ, 0, CToler::gDefltTol);
        pre = &t;
    }
    CGeometrijaSipke g;
    g.SetPoliLinija3d(poli, CToler::gDefltTol);
    return g;
}

CTransform Pomeraj(double x)
{
    CTransform t;
    t.Transliraj(CVektor(x, 0, 0));
    return t;
}

class EditWithCmndGCBazaPozTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetRazmera(50);
        mgr.closeobj(d);
        m_pregled = std::make_unique<CEditWithCmndGCBazaPoz>();
        m_pregled->m_pDlg = &m_obavestenja;
    }
    void TearDown() override
    {
        m_pregled.reset();
        DokumentFixture::TearDown();
    }

    Obavestenja m_obavestenja;
    std::unique_ptr<CEditWithCmndGCBazaPoz> m_pregled;
};

TEST_F(EditWithCmndGCBazaPozTest, RazmeraIzDokumenta)
{
    EXPECT_EQ(50.0, m_pregled->m_dRazmera);
    EXPECT_EQ(50.0, m_pregled->GetRazmera());
    EXPECT_EQ(AcedGetRGB(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke),
              m_pregled->m_crtezSipke.m_olovka.m_crBoja);
    EXPECT_EQ(-1, m_pregled->DajIzabraniPogledZaIzvestaj());
    EXPECT_EQ(0, m_pregled->m_bImaGeometriju);
}

// Views differ by more than their translation; the creation view keeps its own.
TEST_F(EditWithCmndGCBazaPozTest, PogledBezPomeraja)
{
    m_pregled->PostaviGeometriju(Poli({{0, 0, 0}, {10, 0, 0}}), Pomeraj(5), CId(), 0);
    EXPECT_EQ(1, m_obavestenja.m_broj);
    EXPECT_EQ(1, m_pregled->DodajPogled(Pomeraj(7)));
    EXPECT_EQ(0, m_pregled->DodajPogled(Pomeraj(9)));
    EXPECT_EQ(0, m_pregled->DodajPogled(CTransform()));
    EXPECT_EQ(2, m_pregled->m_pogledi.GetSize());
    EXPECT_EQ(0, m_pregled->m_nTekuciPogled);
    m_pregled->SledeciPogled();
    EXPECT_EQ(1, m_pregled->m_nTekuciPogled);
    EXPECT_EQ(CTacka(0, 0, 0), m_pregled->GeometrijaUPogledu().GetPoliLinija3d().GetCvor(0));
    m_pregled->SledeciPogled();
    EXPECT_EQ(0, m_pregled->m_nTekuciPogled);
    EXPECT_EQ(CTacka(5, 0, 0), m_pregled->GeometrijaUPogledu().GetPoliLinija3d().GetCvor(0));
    EXPECT_EQ(3, m_obavestenja.m_broj);
}

TEST_F(EditWithCmndGCBazaPozTest, JedanPogledOstajeIObavestava)
{
    m_pregled->PostaviGeometriju(Poli({{0, 0, 0}, {10, 0, 0}}), CTransform(), CId(), 0);
    m_pregled->SledeciPogled();
    EXPECT_EQ(0, m_pregled->m_nTekuciPogled);
    EXPECT_EQ(2, m_obavestenja.m_broj);
}

TEST_F(EditWithCmndGCBazaPozTest, KraciOblikVracaSegment)
{
    m_pregled->PostaviGeometriju(Poli({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}), CTransform(), CId(),
                                 0);
    m_pregled->m_nTekuciSegment = 2;
    m_pregled->m_nReferentni = 3;
    // A bar of three segments keeps segment 2.
    m_pregled->PostaviGeometriju(Poli({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}, {0, 5, 0}}), CTransform(), CId(), 0);
    EXPECT_EQ(2, m_pregled->m_nTekuciSegment);
    m_pregled->PostaviGeometriju(Poli({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}}), CTransform(), CId(), 0);
    EXPECT_EQ(0, m_pregled->m_nTekuciSegment);
    EXPECT_EQ(0, m_pregled->m_nReferentni);
}

TEST_F(EditWithCmndGCBazaPozTest, IzborPogledaZaIzvestaj)
{
    OCArray<CTransform> pogledi;
    CArray<int, int> indeksi;
    for (int i : {3, 5, 7})
        pogledi.Add(Pomeraj(i)), indeksi.Add(i);
    m_pregled->PostaviPogledeZaIzvestaj(pogledi, indeksi, 1);
    EXPECT_EQ(1, m_pregled->m_bUzengija);
    const std::pair<int, int> slucajevi[] = {{5, 1}, {7, 2}, {4, -1}, {-2, -1}};
    for (auto [indeks, izabran] : slucajevi)
    {
        m_pregled->IzaberiPogledZaIzvestaj(indeks);
        EXPECT_EQ(izabran, m_pregled->DajIzabraniPogledZaIzvestaj()) << indeks;
    }
}

// The five values of the current segment: a straight one in the view's plane gives its angle
// in 0..360, out of that plane its rise; an arc its chord and signed rise.
TEST_F(EditWithCmndGCBazaPozTest, PodaciTekucegSegmenta)
{
    struct SSlucaj
    {
        CTacka kraj;
        double Ds, Dx, Dy, cetvrta;
    };
    const SSlucaj slucajevi[] = {
        {{3, 4, 0}, 5, 3, 4, 53.13010235415598},
        {{-2, 0, 0}, 2, -2, 0, 180},
        {{0, -2, 0}, 2, 0, -2, 270},
    };
    for (const SSlucaj& s : slucajevi)
    {
        m_pregled->PostaviGeometriju(Poli({{0, 0, 0}, s.kraj}), CTransform(), CId(), 0);
        double v[5];
        m_pregled->PodaciTekucegSegmenta(v[0], v[1], v[2], v[3], v[4]);
        EXPECT_NEAR(s.Ds, v[0], 1e-9);
        EXPECT_NEAR(s.Dx, v[1], 1e-9);
        EXPECT_NEAR(s.Dy, v[2], 1e-9);
        EXPECT_NEAR(s.cetvrta, v[3], 1e-9);
        EXPECT_EQ(0.0, v[4]);
    }
    // Out of the plane: the fourth value is the rise of the segment.
    m_pregled->PostaviGeometriju(Poli({{0, 0, 0}, {3, 0, 0}, {3, 0, 4}}), CTransform(), CId(), 0);
    m_pregled->m_nTekuciSegment = 1;
    double v[5];
    m_pregled->PodaciTekucegSegmenta(v[0], v[1], v[2], v[3], v[4]);
    EXPECT_NEAR(4.0, v[0], 1e-9);
    EXPECT_NEAR(4.0, v[3], 1e-9);

    // A half circle to the left of its chord from (0,0) to (2,0): rise 1 to the right, negative.
    int err = 0;
    CPoliLinija3d luk;
    luk.DodajSegment(CLuk(CTacka(0, 0, 0), CTacka(1, -1, 0), CTacka(2, 0, 0), err), TPL_KRAJ, 0,
                     CToler::gDefltTol);
    CGeometrijaSipke g;
    g.SetPoliLinija3d(luk, CToler::gDefltTol);
    m_pregled->PostaviGeometriju(g, CTransform(), CId(), 0);
    m_pregled->PodaciTekucegSegmenta(v[0], v[1], v[2], v[3], v[4]);
    EXPECT_NEAR(M_PI, v[0], 1e-9);
    EXPECT_NEAR(2.0, v[1], 1e-9);
    EXPECT_NEAR(0.0, v[3], 1e-9);
    EXPECT_NEAR(-1.0, v[4], 1e-9);

    // Out of the plane an arc gives its chord's Dz and its unsigned rise: a half circle from
    // (3,0,0) to (3,0,4) bulging to +x.
    CPoliLinija3d prostorna;
    prostorna.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(3, 0, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    prostorna.DodajSegment(CLuk(CTacka(3, 0, 0), CTacka(5, 0, 2), CTacka(3, 0, 4), err), TPL_KRAJ, 0,
                           CToler::gDefltTol);
    prostorna.DodajSegment(CDuz(CTacka(3, 0, 4), CTacka(3, 5, 4)), TPL_KRAJ, 0, CToler::gDefltTol);
    ASSERT_EQ(0, err);
    g.SetPoliLinija3d(prostorna, CToler::gDefltTol);
    m_pregled->PostaviGeometriju(g, CTransform(), CId(), 0);
    m_pregled->m_nTekuciSegment = 1;
    m_pregled->PodaciTekucegSegmenta(v[0], v[1], v[2], v[3], v[4]);
    EXPECT_NEAR(2 * M_PI, v[0], 1e-9);
    EXPECT_NEAR(0.0, v[1], 1e-9);
    EXPECT_NEAR(0.0, v[2], 1e-9);
    EXPECT_NEAR(4.0, v[3], 1e-9);
    EXPECT_NEAR(2.0, v[4], 1e-9);
    m_pregled->m_nTekuciSegment = 0;

    // A ring: its diameter and overlap.
    ASSERT_EQ(1, g.SetKrug(CTacka(0, 0, 0), CTacka(10, 0, 0), 5, CVektor::zVektor));
    m_pregled->PostaviGeometriju(g, CTransform(), CId(), 0);
    m_pregled->PodaciTekucegSegmenta(v[0], v[1], v[2], v[3], v[4]);
    EXPECT_NEAR(20.0, v[0], 1e-9);
    EXPECT_NEAR(5.0, v[1], 1e-9);
}

// The values of an arc in plan: its length, its chord's Dx, Dy and angle, and its rise signed
// by the side it bulges to (left of the chord positive), for arcs flat enough that the rise
// times the chord stays below one and for a half circle; and those of a spiral.
TEST_F(EditWithCmndGCBazaPozTest, ArcAndSpiralValuesOfTheCurrentSegment)
{
    struct SSlucaj
    {
        const char* opis;
        CTacka kraj, sredina;
        double Dx, Dy, cetvrta, Fn;
    };
    const SSlucaj slucajevi[] = {
        {"flat, to the left", {2, 0, 0}, {1, 0.2, 0}, 2, 0, 0, 0.2},
        {"flat, to the right", {2, 0, 0}, {1, -0.2, 0}, 2, 0, 0, -0.2},
        {"flat, chord up, to the left", {0, 2, 0}, {-0.2, 1, 0}, 0, 2, 90, 0.2},
        {"flat, chord up, to the right", {0, 2, 0}, {0.2, 1, 0}, 0, 2, 90, -0.2},
        {"flat, chord back, to the left", {-2, 0, 0}, {-1, -0.2, 0}, -2, 0, 180, 0.2},
        // The chord's angle is left below 0, unlike a line's.
        {"flat, chord down, to the left", {0, -2, 0}, {0.2, -1, 0}, 0, -2, -90, 0.2},
        {"tiny, to the left", {0.5, 0, 0}, {0.25, 0.01, 0}, 0.5, 0, 0, 0.01},
        {"half circle, chord at 45 degrees, to the left", {2, 2, 0}, {0, 2, 0}, 2, 2, 45, std::sqrt(2.0)},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        int err = 0;
        const CLuk luk(CTacka(0, 0, 0), s.sredina, s.kraj, err);
        ASSERT_EQ(0, err);
        CPoliLinija3d poli;
        poli.DodajSegment(luk, TPL_KRAJ, 0, CToler::gDefltTol);
        CGeometrijaSipke g;
        g.SetPoliLinija3d(poli, CToler::gDefltTol);
        m_pregled->PostaviGeometriju(g, CTransform(), CId(), 0);
        // The arc's length from its chord c and rise h: radius (c^2/4 + h^2) / 2h, angle
        // 4 atan(2h / c).
        const double c = std::hypot(s.Dx, s.Dy), h = std::abs(s.Fn), r = (c * c / 4 + h * h) / (2 * h);
        double v[5];
        m_pregled->PodaciTekucegSegmenta(v[0], v[1], v[2], v[3], v[4]);
        EXPECT_NEAR(r * 4 * std::atan(2 * h / c), v[0], 1e-9);
        EXPECT_NEAR(s.Dx, v[1], 1e-9);
        EXPECT_NEAR(s.Dy, v[2], 1e-9);
        EXPECT_NEAR(s.cetvrta, v[3], 1e-9);
        EXPECT_NEAR(s.Fn, v[4], 1e-9);
    }

    // A spiral: its axis length, pitch, diameter, length and the sum of its laps.
    CGeometrijaSipke spirala;
    ASSERT_EQ(1, spirala.SetSpirala(CTacka(1, 2, 0), CTacka(1, 2, 30), 4, 5, CVektor::xVektor));
    spirala.PostaviZbirPreklopaSpirale(7);
    m_pregled->PostaviGeometriju(spirala, CTransform(), CId(), 0);
    double v[5];
    m_pregled->PodaciTekucegSegmenta(v[0], v[1], v[2], v[3], v[4]);
    EXPECT_NEAR(30.0, v[0], 1e-9);
    EXPECT_NEAR(5.0, v[1], 1e-9);
    EXPECT_NEAR(8.0, v[2], 1e-9);
    EXPECT_NEAR(spirala.Duzina(), v[3], 1e-9);
    EXPECT_GT(v[3], 6 * 2 * M_PI * 4);
    EXPECT_NEAR(7.0, v[4], 1e-9);
}

TEST_F(EditWithCmndGCBazaPozTest, PomeriPogledZaIzvestaj)
{
    OCArray<CTransform> pogledi;
    CArray<int, int> indeksi;
    m_pregled->PomeriPogledZaIzvestaj(1);
    EXPECT_EQ(-1, m_pregled->DajIzabraniPogledZaIzvestaj()) << "no orientations";
    for (int i = 0; i < 3; ++i)
        pogledi.Add(Pomeraj(i)), indeksi.Add(10 + i);
    m_pregled->PostaviPogledeZaIzvestaj(pogledi, indeksi, 0);
    struct Slucaj
    {
        int pre, napred, posle;
    };
    for (const Slucaj& s :
         {Slucaj{-1, 0, 2}, Slucaj{-1, 1, 0}, Slucaj{2, 1, 0}, Slucaj{0, 0, 2}, Slucaj{1, 0, 0}})
    {
        m_pregled->m_nIzabraniPogledZaIzvestaj = s.pre;
        m_pregled->PomeriPogledZaIzvestaj(s.napred);
        EXPECT_EQ(s.posle, m_pregled->DajIzabraniPogledZaIzvestaj()) << s.pre << " " << s.napred;
    }
}

// The reference candidates: polyline nodes and midpoints, circle centre and four quadrants,
// spiral axis ends and middle on the axis and on both sides.
TEST_F(EditWithCmndGCBazaPozTest, TackePolozaja)
{
    const CGeometrijaSipke poli = Poli({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 2, 0)});
    CGeometrijaSipke krug, spirala;
    ASSERT_EQ(1, krug.SetKrug(CTacka(0, 0, 0), CTacka(2, 0, 0), 1, CVektor::zVektor));
    ASSERT_EQ(1, spirala.SetSpirala(CTacka(0, 0, 0), CTacka(50, 0, 0), 5, 10, CVektor::zVektor));
    struct Slucaj
    {
        const CGeometrijaSipke* g;
        int indeks, sredina;
        bool ima;
        CTacka p;
    };
    const Slucaj slucajevi[] = {
        {&poli, 2, 0, true, CTacka(4, 2, 0)},     {&poli, 3, 0, false, CTacka()},
        {&poli, 1, 1, true, CTacka(4, 1, 0)},     {&poli, 2, 1, false, CTacka()},
        {&krug, 0, 1, true, CTacka(0, 0, 0)},     {&krug, 2, 0, true, CTacka(-2, 0, 0)},
        {&krug, 3, 0, true, CTacka(0, -2, 0)},    {&krug, 5, 0, false, CTacka()},
        {&spirala, 2, 0, true, CTacka(25, 0, 0)}, {&spirala, 4, 0, true, CTacka(50, -5, 0)},
        {&spirala, 6, 0, true, CTacka(0, 5, 0)},  {&spirala, 9, 0, false, CTacka()},
        {&poli, -1, 0, false, CTacka()},
    };
    for (const Slucaj& s : slucajevi)
    {
        CTacka p;
        ASSERT_EQ(s.ima, CEditWithCmndGCBazaPoz::TackaPolozaja(*s.g, s.indeks, s.sredina, p))
            << s.g->GetTip() << " " << s.indeks;
        if (s.ima)
        {
            EXPECT_TRUE(p.IsEqual(s.p, CToler::gDefltTol))
                << s.g->GetTip() << " " << s.indeks << ": " << p.GetX() << "," << p.GetY() << "," << p.GetZ();
        }
    }
}

TEST_F(EditWithCmndGCBazaPozTest, MozeSeBrisatiSegment)
{
    m_pregled->PostaviGeometriju(Poli({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 2, 0)}), CTransform(),
                                 CId(), 0);
    m_pregled->m_nTekuciSegment = 1;
    EXPECT_EQ(1, m_pregled->MozeSeBrisatiSegment());
    m_pregled->m_nReferentni = 1, m_pregled->m_bReferentniSredina = 1;
    EXPECT_EQ(0, m_pregled->MozeSeBrisatiSegment());
    m_pregled->m_nReferentni = 0;
    EXPECT_EQ(1, m_pregled->MozeSeBrisatiSegment());
    m_pregled->PostaviGeometriju(Poli({CTacka(0, 0, 0), CTacka(4, 0, 0)}), CTransform(), CId(), 0);
    EXPECT_EQ(0, m_pregled->MozeSeBrisatiSegment()) << "the only segment";
}

// A segment inserted after or before the current one, or the current one deleted: the current
// segment and the reference point keep pointing at the same segments, and the hover goes.
TEST_F(EditWithCmndGCBazaPozTest, InsertingOrDeletingASegmentKeepsTheIndicesOnTheirSegments)
{
    enum EPromena
    {
        eIza,
        eIspred,
        eBrisanje
    };
    const struct
    {
        EPromena promena;
        int tekuci, referentni;
        int tekuciPosle, referentniPosle;
    } slucajevi[] = {
        {eIza, 1, 0, 2, 0},      {eIza, 1, 1, 2, 1},      {eIza, 1, 3, 2, 3},      {eIspred, 1, 0, 1, 0},
        {eIspred, 1, 1, 1, 2},   {eIspred, 1, 3, 1, 4},   {eBrisanje, 1, 0, 0, 0}, {eBrisanje, 1, 1, 0, 1},
        {eBrisanje, 1, 3, 0, 2}, {eBrisanje, 0, 0, 0, 0}, {eBrisanje, 0, 2, 0, 1}, {eBrisanje, 2, 1, 1, 1},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message()
                     << "change " << s.promena << " at " << s.tekuci << ", reference " << s.referentni);
        m_pregled->m_nTekuciSegment = s.tekuci;
        m_pregled->m_nReferentni = s.referentni;
        m_pregled->m_nHoverIndeks = 2;
        switch (s.promena)
        {
        case eIza:
            m_pregled->PosleUmetanjaIza();
            break;
        case eIspred:
            m_pregled->PosleUmetanjaIspred();
            break;
        case eBrisanje:
            m_pregled->PosleBrisanjaSegmenta();
            break;
        }
        EXPECT_EQ(s.tekuciPosle, m_pregled->m_nTekuciSegment);
        EXPECT_EQ(s.referentniPosle, m_pregled->m_nReferentni);
        EXPECT_EQ(-1, m_pregled->m_nHoverIndeks);
    }
}

// The preview as a window of a dialog, driven by the mouse.
class Pregled : public CEditWithCmndGCBazaPoz
{
public:
    using CEditWithCmndGCBazaPoz::GetGC;
};

// Keeps the popup menus shown and picks the queued item from each; none dismisses it.
class MeniVozac : public ui::Driver
{
public:
    MeniVozac() : m_pre(ui::GetDriver()) { ui::SetDriver(this); }
    ~MeniVozac() override { ui::SetDriver(m_pre); }
    void OnDialog(CDialog&) override {}
    int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return IDOK; }
    int OnPopupMenu(const ui::ShownMenu& meni) override
    {
        m_meniji.push_back(meni);
        if (m_izbori.empty()) return -1;
        const int izbor = m_izbori.front();
        m_izbori.pop_front();
        return izbor;
    }
    std::vector<ui::ShownMenu> m_meniji;
    std::deque<int> m_izbori;

private:
    ui::Driver* m_pre;
};

const COLORREF kTekuciSegment = RGB(255, 0, 0);
const COLORREF kReferentna = RGB(0, 200, 0);

class PregledUProzoruTest : public EditWithCmndGCBazaPozTest
{
protected:
    void SetUp() override
    {
        EditWithCmndGCBazaPozTest::SetUp();
        ::SetCursorPos(-500, -500);
        m_boje = gEntDrawSett.getR().m_Dijalog;
        gEntDrawSett.getW().m_Dijalog.m_SelektovanaLinija = (int)kTekuciSegment;
        gEntDrawSett.getW().m_Dijalog.m_TackastiSimbol = (int)kReferentna;
        ASSERT_TRUE(
            m_dijalog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 340, 240, nullptr, nullptr));
        ::SetActiveWindow(m_dijalog.m_hWnd);
        ASSERT_TRUE(m_prozor.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 220), &m_dijalog, 1016));
        m_prozor.m_pDlg = &m_obavestenja;
    }
    void TearDown() override
    {
        ::ReleaseCapture();
        m_prozor.DestroyWindow();
        m_dijalog.DestroyWindow();
        gEntDrawSett.getW().m_Dijalog = m_boje;
        EditWithCmndGCBazaPozTest::TearDown();
    }

    // The bar fills the preview; the notifications counted from here.
    void Prikazi(CGeometrijaSipke const& g, int promenljiva = 0, CId id = CId())
    {
        m_prozor.PostaviGeometriju(g, CTransform(), id, promenljiva);
        m_prozor.SetZoomAllGabarit(1);
        ui::test::Paint(m_prozor.m_hWnd);
        m_obavestenja = Obavestenja();
    }
    CPoint Tacka(double x, double y) { return m_prozor.GetGC()->ToDisplayDevice(CTacka2d(x, y)); }
    void Klik(double x, double y, ui::test::Button dugme, UINT tasteri = 0)
    {
        ui::test::MouseClick(m_prozor.m_hWnd, Tacka(x, y), dugme, tasteri);
    }
    // The pixels of the drawing, above the command bar, row by row.
    std::vector<COLORREF> Slika()
    {
        CRect r = m_prozor.GetGC()->GetDeviceWindow();
        CRect traka;
        ::GetWindowRect(::GetWindow(m_prozor.m_hWnd, GW_CHILD), &traka);
        m_prozor.ScreenToClient(&traka);
        r.bottom = traka.top;
        std::vector<COLORREF> pikseli;
        HDC dc = ::GetDC(m_prozor.m_hWnd);
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                pikseli.push_back(::GetPixel(dc, x, y));
        ::ReleaseDC(m_prozor.m_hWnd, dc);
        return pikseli;
    }
    COLORREF Piksel(CPoint const& p) { return ui::test::GetPixel(m_prozor.m_hWnd, p.x, p.y); }
    // The colour somewhere within a pixel of p.
    bool Ima(CPoint const& p, COLORREF boja)
    {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (ui::test::GetPixel(m_prozor.m_hWnd, p.x + dx, p.y + dy) == boja) return true;
        return false;
    }
    // The output calls of one drawing pass.
    std::vector<gfx::SOutputCall> Pozivi()
    {
        return cmnd_preview::OutputCallsOfPass(
            *m_prozor.GetGC(), m_prozor, [&] { static_cast<CEditWithCmndGC&>(m_prozor).Draw(); },
            m_prozor.GetRazmera());
    }
    static std::vector<std::wstring> Tekstovi(std::vector<gfx::SOutputCall> const& pozivi)
    {
        std::vector<std::wstring> t;
        for (auto const& c : pozivi)
            if (c.name == "TextOut") t.push_back(c.text.text);
        return t;
    }
    // A position of the geometry in the current formwork, with one drawn bar.
    CId PozicijaSaSipkom(CGeometrijaSipke const& g)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        const CId oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        auto* p = new CPozicijaSipke;
        p->SetGeometrijuSipke(g);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        auto* pw = static_cast<APozicijaSipke*>(mgr.getobjW(id));
        std::unique_ptr<AEntityIdArray>(pw->EntityArrayW(0))->DodajNovi(new CSipka, mgr);
        mgr.closeobj(pw);
        m_prozor.m_idOplate = oplata;
        return id;
    }

    CWnd m_dijalog;
    Pregled m_prozor;
    CEntPrDataSet_Dijalog m_boje;
};

// Three segments: (0,0) → (100,0) → (100,50) → (0,50).
CGeometrijaSipke Kuka()
{
    return Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 50, 0), CTacka(0, 50, 0)});
}

// The whole bar is shown with a margin: the view is 1.15 times the bar across its tighter side.
TEST_F(PregledUProzoruTest, CeoPrikazSaMarginom)
{
    Prikazi(Kuka());
    CGabarit2d const& w = m_prozor.GetGC()->GetWorldWindow();
    EXPECT_NEAR(1.15, std::min(w.GetDeltaX() / 100.0, w.GetDeltaY() / 50.0), 1e-6);
    EXPECT_NEAR(50.0, (w.GetMinTeme().GetX() + w.GetMaxTeme().GetX()) / 2, 1e-6);
    EXPECT_NEAR(25.0, (w.GetMinTeme().GetY() + w.GetMaxTeme().GetY()) / 2, 1e-6);
}

// The left button picks the nearest segment and tells the dialog only of a change; with Ctrl, or
// for a variable position, it picks nothing.
TEST_F(PregledUProzoruTest, LeviKlikBiraNajbliziSegment)
{
    struct Slucaj
    {
        double x, y;
        UINT tasteri;
        int tekuci, obavestenja;
    };
    const Slucaj slucajevi[] = {
        {40, 2, 0, 0, 0}, {97, 30, 0, 1, 1}, {50, 48, MK_CONTROL, 1, 1}, {60, 49, 0, 2, 2}, {30, 20, 0, 0, 3},
    };
    Prikazi(Kuka());
    for (const Slucaj& s : slucajevi)
    {
        Klik(s.x, s.y, ui::test::Button::Left, s.tasteri);
        EXPECT_EQ(s.tekuci, m_prozor.m_nTekuciSegment) << s.x << "," << s.y;
        EXPECT_EQ(s.obavestenja, m_obavestenja.m_broj) << s.x << "," << s.y;
    }
    Prikazi(Kuka(), 1);
    Klik(100, 25, ui::test::Button::Left);
    EXPECT_EQ(0, m_prozor.m_nTekuciSegment);
    EXPECT_EQ(0, m_obavestenja.m_broj);
}

// The right button near the bar makes the nearest node or midpoint the reference point and
// redraws; on the reference point itself it changes and redraws nothing; no menu either way.
TEST_F(PregledUProzoruTest, DesniKlikBiraReferentnuTacku)
{
    MeniVozac vozac;
    Prikazi(Kuka());
    struct Slucaj
    {
        double x, y;
        int referentni, sredina;
        bool crta;
    };
    const Slucaj slucajevi[] = {
        {1, 49, 3, 0, true},   // node n at the end of the last segment
        {1, 49, 3, 0, false},  // the reference point itself
        {101, 26, 1, 1, true}, // the midpoint of segment 1
        {99, 2, 1, 0, true},   // node 1
    };
    for (const Slucaj& s : slucajevi)
    {
        ui::test::Pump();
        const int pre = ui::test::Invalidations(m_prozor.m_hWnd);
        Klik(s.x, s.y, ui::test::Button::Right);
        EXPECT_EQ(s.referentni, m_prozor.m_nReferentni) << s.x << "," << s.y;
        EXPECT_EQ(s.sredina, m_prozor.m_bReferentniSredina) << s.x << "," << s.y;
        EXPECT_EQ(s.crta, ui::test::Invalidations(m_prozor.m_hWnd) > pre) << s.x << "," << s.y;
    }
    EXPECT_TRUE(vozac.m_meniji.empty());
    EXPECT_EQ(0, m_obavestenja.m_broj) << "the dialog is not told of the reference point";
}

// The preview's own right button stays: a click takes the focus, and with Ctrl it zooms back to
// the view before the zoom window, picking neither a reference point nor opening a menu.
TEST_F(PregledUProzoruTest, DesniKlikSaCtrlVracaPrethodniPogled)
{
    MeniVozac vozac;
    Prikazi(Kuka());
    const CGabarit2d pre = m_prozor.GetGC()->GetWorldWindow();
    const CPoint a = Tacka(10, 10), b = Tacka(40, 30);
    ui::test::MouseClick(m_prozor.m_hWnd, a, ui::test::Button::Left, MK_CONTROL);
    ui::test::MouseClick(m_prozor.m_hWnd, b, ui::test::Button::Left);
    ui::test::Paint(m_prozor.m_hWnd);
    ASSERT_LT(m_prozor.GetGC()->GetWorldWindow().GetDeltaX(), pre.GetDeltaX() / 2);

    ::SetFocus(m_dijalog.m_hWnd);
    ui::test::MouseClick(m_prozor.m_hWnd, Tacka(1, 49), ui::test::Button::Right, MK_CONTROL);
    ui::test::Paint(m_prozor.m_hWnd);
    CGabarit2d const& posle = m_prozor.GetGC()->GetWorldWindow();
    EXPECT_NEAR(pre.GetDeltaX(), posle.GetDeltaX(), 1e-6);
    EXPECT_NEAR(pre.GetMinTeme().GetX(), posle.GetMinTeme().GetX(), 1e-6);
    EXPECT_NEAR(pre.GetMinTeme().GetY(), posle.GetMinTeme().GetY(), 1e-6);
    EXPECT_EQ(m_prozor.m_hWnd, ::GetFocus());
    EXPECT_EQ(0, m_prozor.m_nReferentni);
    EXPECT_TRUE(vozac.m_meniji.empty());

    ::SetFocus(m_dijalog.m_hWnd);
    Klik(1, 49, ui::test::Button::Right);
    EXPECT_EQ(m_prozor.m_hWnd, ::GetFocus());
    EXPECT_EQ(3, m_prozor.m_nReferentni);
}

// Away from the bar the right button opens the segment menu; its items step, insert and delete.
TEST_F(PregledUProzoruTest, MeniSegmenata)
{
    MeniVozac vozac;
    Prikazi(Kuka());
    Klik(50, 25, ui::test::Button::Right);
    ASSERT_EQ(1u, vozac.m_meniji.size());
    const ui::ShownMenu& meni = vozac.m_meniji[0];
    EXPECT_EQ(m_prozor.m_hWnd, meni.owner);
    const std::pair<UINT, const wchar_t*> stavke[] = {
        {15010, L"Sledeci segment"},    {15011, L"Prethodni segment"},     {0, nullptr},
        {15012, L"Novi segment - iza"}, {15013, L"Novi segment - ispred"}, {15014, L"Brisanje segmenta"},
    };
    ASSERT_EQ(std::size(stavke), meni.items.size());
    for (size_t i = 0; i < meni.items.size(); ++i)
    {
        if (!stavke[i].second)
        {
            EXPECT_EQ((UINT)MFT_SEPARATOR, meni.items[i].type);
            continue;
        }
        EXPECT_EQ(stavke[i].first, meni.items[i].id);
        EXPECT_EQ(stavke[i].second, meni.items[i].text);
        EXPECT_TRUE(meni.CanChoose((int)i)) << i;
    }

    struct Slucaj
    {
        int stavka, tekuci, obavestenja;
        std::vector<int> umetanja;
        int brisanja;
    };
    const Slucaj slucajevi[] = {
        {0, 1, 1, {}, 0},  {0, 2, 2, {}, 0},     {0, 0, 3, {}, 0},     {1, 2, 4, {}, 0},
        {3, 2, 4, {1}, 0}, {4, 2, 4, {1, 0}, 0}, {5, 2, 4, {1, 0}, 1},
    };
    m_prozor.m_nTekuciSegment = 0;
    for (const Slucaj& s : slucajevi)
    {
        vozac.m_izbori.push_back(s.stavka);
        Klik(50, 25, ui::test::Button::Right);
        EXPECT_EQ(s.tekuci, m_prozor.m_nTekuciSegment) << s.stavka;
        EXPECT_EQ(s.obavestenja, m_obavestenja.m_broj) << s.stavka;
        EXPECT_EQ(s.umetanja, m_obavestenja.m_umetanja) << s.stavka;
        EXPECT_EQ(s.brisanja, m_obavestenja.m_brisanja) << s.stavka;
    }

    // The reference point at the current midpoint: deleting is greyed and cannot be chosen.
    m_prozor.m_nReferentni = 2, m_prozor.m_bReferentniSredina = 1;
    vozac.m_izbori.push_back(5);
    Klik(50, 25, ui::test::Button::Right);
    EXPECT_FALSE(vozac.m_meniji.back().CanChoose(5));
    EXPECT_TRUE(vozac.m_meniji.back().items[5].state & MFS_GRAYED);
    EXPECT_EQ(1, m_obavestenja.m_brisanja);
}

// Delete in segment editing, confirmed, has the dialog delete the current segment and tells it
// the current segment changed.
TEST_F(PregledUProzoruTest, DeleteJaviDijalogu)
{
    MeniVozac vozac;
    const CId id = PozicijaSaSipkom(Kuka());
    m_prozor.m_nTekuciSegment = 1;
    Prikazi(Kuka(), 0, id);
    m_prozor.OnKeyDown(VK_DELETE, 1, 0);
    EXPECT_EQ(1, m_obavestenja.m_brisanja);
    EXPECT_EQ(1, m_obavestenja.m_broj);
}

// Near a spiral the right button picks one of its nine candidates; away from them nothing, and
// no menu opens for a spiral.
TEST_F(PregledUProzoruTest, SpiralaDevetKandidata)
{
    MeniVozac vozac;
    CGeometrijaSipke spirala;
    ASSERT_EQ(1, spirala.SetSpirala(CTacka(0, 0, 0), CTacka(100, 0, 0), 20, 10, CVektor::zVektor));
    Prikazi(spirala);
    for (int i : {8, 0, 1, 2, 3, 4, 5, 6, 7})
    {
        CTacka p;
        ASSERT_TRUE(CEditWithCmndGCBazaPoz::TackaPolozaja(spirala, i, 0, p));
        Klik(p.GetX() + 1, p.GetY() - 1, ui::test::Button::Right);
        EXPECT_EQ(i, m_prozor.m_nReferentni);
        EXPECT_EQ(0, m_prozor.m_bReferentniSredina);
    }
    // Between candidates, farther than 8 pixels from each.
    Klik(12, 10, ui::test::Button::Right);
    EXPECT_EQ(7, m_prozor.m_nReferentni);
    EXPECT_TRUE(vozac.m_meniji.empty());
    // The left button does not pick segments of a spiral.
    Klik(50, 0, ui::test::Button::Left);
    EXPECT_EQ(0, m_obavestenja.m_broj);
}

// Moving over the preview captures the mouse and marks the candidate under it with a disc in
// XOR: drawn twice, the picture is as before. Off the preview the capture goes.
TEST_F(PregledUProzoruTest, MarkerKandidataUXoru)
{
    CScratchFolder folder;
    Prikazi(Kuka());
    const std::vector<COLORREF> bez = Slika();
    const CPoint cvor = Tacka(0, 50);
    const COLORREF ispod = Piksel(CPoint(cvor.x, cvor.y + 2)), dalje = Piksel(CPoint(cvor.x, cvor.y + 6));
    ui::test::MouseMove(m_prozor.m_hWnd, Tacka(1, 49));
    EXPECT_EQ(1, m_prozor.m_bPracenjeMisa);
    EXPECT_EQ(m_prozor.m_hWnd, ::GetCapture());
    EXPECT_EQ(3, m_prozor.m_nHoverIndeks);
    EXPECT_EQ(0, m_prozor.m_bHoverSredina);
    ASSERT_TRUE(ui::test::SavePng(m_prozor.m_hWnd, (folder.Path() / "marker.png").string()));
    // Off the bar within the disc: background XOR (background XOR 0xC0C0C0).
    EXPECT_EQ(m_prozor.GetGC()->GetBackgroundColor(), ispod);
    EXPECT_EQ(0xC0C0C0u, Piksel(CPoint(cvor.x, cvor.y + 2)));
    EXPECT_EQ(dalje, Piksel(CPoint(cvor.x, cvor.y + 6)));
    static_cast<CEditWithCmndGC&>(m_prozor).DrawEx();
    EXPECT_TRUE(Slika() == bez) << "the second disc removes the first";

    // The reference point itself is no hover candidate; away from the bar the hover goes.
    ui::test::MouseMove(m_prozor.m_hWnd, Tacka(1, 1));
    EXPECT_EQ(3, m_prozor.m_nHoverIndeks);
    const int pre = ui::test::Invalidations(m_prozor.m_hWnd);
    ui::test::MouseMove(m_prozor.m_hWnd, Tacka(50, 25));
    EXPECT_EQ(-1, m_prozor.m_nHoverIndeks);
    EXPECT_GT(ui::test::Invalidations(m_prozor.m_hWnd), pre);
    EXPECT_TRUE(Slika() == bez);

    // Over the dialog beside the preview.
    ui::test::MouseMove(m_prozor.m_hWnd, CPoint(320, 10));
    EXPECT_EQ(0, m_prozor.m_bPracenjeMisa);
    EXPECT_EQ(nullptr, ::GetCapture());
}

// Segment editing: the values above their lines, the current segment in its colour and the
// reference point as a disc of radius 4.
TEST_F(PregledUProzoruTest, CrtezUredjivanja)
{
    CScratchFolder folder;
    const CId id = PozicijaSaSipkom(Kuka());
    m_prozor.m_nTekuciSegment = 1;
    Prikazi(Kuka(), 0, id);
    ASSERT_TRUE(ui::test::SavePng(m_prozor.m_hWnd, (folder.Path() / "uredjivanje.png").string()));
    const CPoint referentna = Tacka(0, 0);
    EXPECT_EQ(kReferentna, Piksel(referentna));
    EXPECT_EQ(kReferentna, Piksel(CPoint(referentna.x - 3, referentna.y)));
    EXPECT_NE(kReferentna, Piksel(CPoint(referentna.x - 5, referentna.y)));
    // The disc of radius 4 pixels: its box, from the point 4 left and up, 8 wide and high.
    CRect disk(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
    for (int dy = -8; dy <= 8; ++dy)
        for (int dx = -8; dx <= 8; ++dx)
            if (Piksel(CPoint(referentna.x + dx, referentna.y + dy)) == kReferentna)
            {
                disk.left = std::min<int>(disk.left, dx), disk.right = std::max<int>(disk.right, dx + 1);
                disk.top = std::min<int>(disk.top, dy), disk.bottom = std::max<int>(disk.bottom, dy + 1);
            }
    EXPECT_EQ(CRect(-4, -4, 4, 4), disk);
    EXPECT_TRUE(Ima(Tacka(100, 12), kTekuciSegment));
    EXPECT_FALSE(Ima(Tacka(30, 0), kTekuciSegment));
    EXPECT_FALSE(Ima(Tacka(30, 50), kTekuciSegment));

    const std::vector<gfx::SOutputCall> pozivi = Pozivi();
    EXPECT_EQ((std::vector<std::wstring>{L"100", L"50", L"100"}), Tekstovi(pozivi));
    for (auto const& c : pozivi)
    {
        if (c.name == "TextOut")
        {
            EXPECT_EQ((UINT)TA_BOTTOM, c.text.align & TA_BASELINE) << "above the line";
        }
    }

    // A variable position: no current segment, no reference point.
    Prikazi(Kuka(), 1, id);
    EXPECT_FALSE(Ima(Tacka(100, 12), kTekuciSegment));
    EXPECT_NE(kReferentna, Piksel(referentna));
}

// After an orbit the view shows the bar turned: the left button picks the segment drawn under
// the pointer, the right button the node there, and the current segment is drawn where the
// turned segment lies.
TEST_F(PregledUProzoruTest, KlikoviPosleOrbite)
{
    MeniVozac vozac;
    const CId id = PozicijaSaSipkom(Kuka());
    Prikazi(Kuka(), 0, id);
    CTransform okret;
    okret.SetJed();
    okret.Rotiraj(CTacka(50, 25, 0), CVektor(0, 0, 1), -M_PI / 2);
    okret.Transliraj(CVektor(30, -20, 0));
    m_prozor.PromenaTransformacijeOrbite(okret, 1);
    ui::test::Paint(m_prozor.m_hWnd);
    CTransform uPogled(okret);
    uPogled.InvertujTransformaciju();
    // The screen point of the bar's point (x, y).
    auto naEkranu = [&](double x, double y)
    {
        CTacka p(x, y, 0);
        p.Transformisi(uPogled);
        return m_prozor.GetGC()->ToDisplayDevice(CTacka2d(p.GetX(), p.GetY()));
    };
    struct Slucaj
    {
        double x, y;
        int tekuci;
    };
    const Slucaj segmenti[] = {{100, 25, 1}, {50, 50, 2}, {40, 0, 0}, {100, 40, 1}};
    for (const Slucaj& s : segmenti)
    {
        ui::test::MouseClick(m_prozor.m_hWnd, naEkranu(s.x, s.y), ui::test::Button::Left, 0);
        EXPECT_EQ(s.tekuci, m_prozor.m_nTekuciSegment) << s.x << "," << s.y;
    }
    EXPECT_EQ(4, m_obavestenja.m_broj);
    ui::test::Paint(m_prozor.m_hWnd);
    EXPECT_TRUE(Ima(naEkranu(100, 12), kTekuciSegment));
    EXPECT_FALSE(Ima(naEkranu(30, 0), kTekuciSegment));
    EXPECT_FALSE(Ima(naEkranu(30, 50), kTekuciSegment));
    const Slucaj cvorovi[] = {{1, 49, 3}, {99, 1, 1}};
    for (const Slucaj& s : cvorovi)
    {
        ui::test::MouseClick(m_prozor.m_hWnd, naEkranu(s.x, s.y), ui::test::Button::Right, 0);
        EXPECT_EQ(s.tekuci, m_prozor.m_nReferentni) << s.x << "," << s.y;
        EXPECT_EQ(0, m_prozor.m_bReferentniSredina) << s.x << "," << s.y;
    }
    ui::test::Paint(m_prozor.m_hWnd);
    EXPECT_EQ(kReferentna, Piksel(naEkranu(100, 0)));
}

// The schedule sketch with a chosen orientation: the notice over it and no hover marker; with
// two positions selected the bars of the formwork, highlighted, in place of the sketch.
TEST_F(PregledUProzoruTest, SkicaZaIzvestaj)
{
    const CGeometrijaSipke g = Kuka();
    const CId a = PozicijaSaSipkom(g);
    const CId b = PozicijaSaSipkom(Poli({CTacka(0, 100, 0), CTacka(100, 100, 0)}));
    OCArray<CTransform> pogledi;
    CArray<int, int> indeksi;
    ASSERT_TRUE(g.DajTransfZaSpecifikaciju(-1, pogledi, indeksi, 0, CToler::gDefltTol));
    m_prozor.m_bUredjivanje = 0;
    m_prozor.m_nVrstaPrikaza = 2;
    m_prozor.m_mapPozicija.SetAt(a.AsInt64(), 0);
    m_prozor.PostaviPogledeZaIzvestaj(pogledi, indeksi, 0);
    m_prozor.IzaberiPogledZaIzvestaj(indeksi[0]);
    m_prozor.m_nHoverIndeks = 1;
    Prikazi(g, 0, a);
    EXPECT_EQ(3u, Tekstovi(Pozivi()).size()) << "the sketch with its values";
    ui::test::Paint(m_prozor.m_hWnd);
    const std::vector<COLORREF> sObavestenjem = Slika();
    // The same picture without the notice and without a marker.
    m_prozor.m_nIzabraniPogledZaIzvestaj = -1;
    m_prozor.m_nHoverIndeks = -1;
    m_prozor.InvalidateRect(nullptr, FALSE);
    ui::test::Pump();
    const std::vector<COLORREF> bez = Slika();
    const int sirina = m_prozor.GetGC()->GetDeviceWindow().Width();
    int razlika = 0;
    for (size_t i = 0; i < bez.size(); ++i)
        if (sObavestenjem[i] != bez[i])
        {
            ++razlika;
            EXPECT_LT(i / sirina, 24u) << "only the notice at the top: " << i % sirina << "," << i / sirina;
        }
    EXPECT_GT(razlika, 20);

    // Two positions selected: the bars, each a highlighted position, no values.
    m_prozor.m_mapPozicija.SetAt(b.AsInt64(), 0);
    m_prozor.SetZoomAllGabarit(1);
    const std::vector<gfx::SOutputCall> pozivi = Pozivi();
    EXPECT_TRUE(Tekstovi(pozivi).empty());
    const COLORREF sipka = (COLORREF)AcedGetRGB(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke);
    const COLORREF prigusena = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_SekundarnaLinija;
    auto boja = [&](COLORREF c)
    {
        return std::count_if(pozivi.begin(), pozivi.end(),
                             [&](auto const& p) { return p.name != "TextOut" && p.pen.lopnColor == c; });
    };
    EXPECT_GT(boja(sipka), 0);
    EXPECT_EQ(0, boja(prigusena));
    // One selected in the bars of the formwork: the other one dimmed.
    m_prozor.m_mapPozicija.RemoveKey(b.AsInt64());
    m_prozor.m_nVrstaPrikaza = 0;
    const std::vector<gfx::SOutputCall> jedna = Pozivi();
    EXPECT_GT(std::count_if(jedna.begin(), jedna.end(),
                            [&](auto const& p) { return p.pen.lopnColor == prigusena; }),
              0);
}

// The host drawing belongs behind the bars only: a position shown and no segment editing.
TEST_F(PregledUProzoruTest, PrekidacCrtezaDomacina)
{
    ASSERT_TRUE(m_prozor.m_pSwitch);
    EXPECT_FALSE(m_prozor.m_pSwitch->GetDrawStatus());
    EXPECT_FALSE(m_prozor.m_pSwitch->IsDrawingApplicable()) << "no position";
    Prikazi(Kuka());
    EXPECT_FALSE(m_prozor.m_pSwitch->IsDrawingApplicable()) << "segment editing";
    m_prozor.m_bUredjivanje = 0;
    EXPECT_TRUE(m_prozor.m_pSwitch->IsDrawingApplicable());
}
} // namespace EditWithCmndGCBazaPozTests
