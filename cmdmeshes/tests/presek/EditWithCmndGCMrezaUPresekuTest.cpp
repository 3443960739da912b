// What the mesh-in-section preview paints (checked on the window's pixels) and how a click
// picks a segment of the line.
#include "testkit/SnimakProzora.h"
#include "cmdmeshes/AcadDrawingSwitch_MrezaUPreseku.h"
#include "cmdmeshes/EditWithCmndGCMrezaUPreseku.h"
#include "cmdmeshes/GCMrezaUPresekuNotifier.h"
#include "testkit/ArmaturaFixture.h"
#include "coresvc/Assert.h"
#include "cmdmeshes/tests/presek/CrtezMrezaUPresekuZaTest.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace EditWithCmndGCMrezaUPresekuTests
{
namespace
{
const int kSirina = 400, kVisina = 400;
const COLORREF kPomocna = RGB(0, 160, 160), kIzabrana = RGB(250, 0, 250), kMarker = RGB(10, 200, 10);
const int kBojaMreze = 1, kBojaKose = 5, kBojaUPreseku = 2, kBojaDijagonale = 3;

class Pregled : public CEditWithCmndGCMrezaUPreseku
{
public:
    using CEditWithCmndGCMrezaUPreseku::GetGC;
    ~Pregled() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

// The owner dialog as the preview reads it: the edited meshes and their common side points.
struct Vlasnik : CVlasnikPregledaMrezeUPreseku
{
    CArray<CId> const& DajIdoveEntiteta() const override { return idovi; }
    int DajZajednickeBocneTacke() const override { return bocne; }
    CArray<CId> idovi;
    int bocne = -1;
};

struct Obavestenja : CGCMrezaUPresekuNotifier
{
    void PromenjenIzabraniSegment() override { ++izabran; }
    void OsveziDuzineSegmenata() override { ++duzine; }
    int izabran = 0, duzine = 0;
};

class EditWithCmndGCMrezaUPresekuTest : public ArmaturaFixture
{
protected:
    void SetUp() override
    {
        ArmaturaFixture::SetUp();
        m_sacuvana = gEntDrawSett.getR();
        auto& s = gEntDrawSett.getW();
        s.m_Mreza.m_Boja.m_nBojaMreze = kBojaMreze;
        s.m_Mreza.m_Boja.m_nBojaReprezenta = kBojaKose;
        s.m_Mreza.m_Boja.m_nBojaSimbolaUPreseku = kBojaUPreseku;
        s.m_Mreza.m_Boja.m_nBojaDijagonale = kBojaDijagonale;
        s.m_Dijalog.m_SekundarnaLinija = (int)kPomocna;
        s.m_Dijalog.m_SelektovanaLinija = (int)kIzabrana;
        s.m_Dijalog.m_TackastiSimbol = (int)kMarker;
        ASSERT_TRUE(roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, kSirina + 20,
                                      kVisina + 20, nullptr, nullptr));
        pregled = std::make_unique<Pregled>();
        ASSERT_TRUE(pregled->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kSirina, kVisina), &roditelj, 1016));
        pregled->m_pDlg = &obavestenja;
        pregled->m_dMetaraPoJedinici = 0.01;
    }
    void TearDown() override
    {
        pregled.reset();
        roditelj.DestroyWindow();
        gEntDrawSett.getW() = m_sacuvana;
        ArmaturaFixture::TearDown();
    }
    void Nacrtaj()
    {
        pregled->SetZoomAllGabarit(1);
        ui::test::Paint(pregled->m_hWnd);
    }
    CPoint Tacka(double x, double y) { return pregled->GetGC()->ToDisplayDevice(CTacka2d(x, y)); }
    // Pixels of the colour in the window, or within r pixels of a point.
    static int Broj(const SnimakProzora& s, COLORREF c, CRect r = CRect(0, 0, kSirina, kVisina))
    {
        return s.Broj(c, r);
    }
    bool BojaOko(const SnimakProzora& s, double x, double y, COLORREF c) { return BrojOko(s, x, y, c) > 0; }
    int BrojOko(const SnimakProzora& s, double x, double y, COLORREF c, int r = 1)
    {
        const CPoint p = Tacka(x, y);
        return Broj(s, c, CRect(p.x - r, p.y - r, p.x + r + 1, p.y + r + 1));
    }
    // A new mesh's line of three legs, offset by a everywhere.
    void Linija(double a)
    {
        pregled->PostaviGeometrijuPreseka(CGeometrijaSipke(
            Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 100, 0), CTacka(200, 100, 0)})));
        pregled->m_ofsetiSegmenata.SetSize(3);
        for (int i = 0; i < 3; ++i)
            pregled->m_ofsetiSegmenata[i] = a;
        pregled->m_dPocetniOfset = pregled->m_dKrajnjiOfset = 0;
        pregled->OsveziOfsetGeometrije();
    }
    // One record of a line of 500 and F 600, B along the line, tiled with Q188 sheets.
    void Zapis(double nagib = 0)
    {
        SPanelPoplocavanjaUPreseku panel;
        panel.nOblast = etsUkljuceno;
        panel.upravnaDuzina = 600;
        panel.B = 215;
        panel.L = 600;
        panel.dB = panel.dL = 30;
        panel.nUpravno = etsUkljuceno;
        OsveziPodatkePoplocavanja(pregled->m_zapisi, panel,
                                  CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(500, 0, 0)})), {}, 0.01);
        pregled->m_zapisi[0].m_refTabla.SetUgaoNagiba(nagib);
        pregled->m_bPodaciSpremni = 1;
        pregled->IzracunajPoplocavanja();
        pregled->m_nSadrzaj = 3;
    }

    // A mesh in section along y = y from x 0 to 200, without side points.
    CId Presek(const CId& pozicija, double y)
    {
        auto* m = new CMrezaUPreseku;
        m->SetGeometriju(CGeometrijaSipke(Poli({CTacka(0, y, 0), CTacka(200, y, 0)})));
        return mrezaupreseku::DodajPresek(pozicija, m, [](CMrezaUPreseku&, CPozicijaMreze&) {});
    }

    CWnd roditelj;
    std::unique_ptr<Pregled> pregled;
    Obavestenja obavestenja;
    CEntityPropertyDataSet m_sacuvana;
};
} // namespace

// Content 0 of a new mesh: the input line in the auxiliary colour, the offset line in the
// mesh-in-section colour, the chosen segment, the start marker; then the dialog is told.
TEST_F(EditWithCmndGCMrezaUPresekuTest, GeometryOfANewMesh)
{
    const COLORREF uPreseku = (COLORREF)AcedGetRGB(kBojaUPreseku);
    Linija(10);
    ASSERT_EQ(1, pregled->m_nRezultatOfseta);
    pregled->m_nIzabraniSegment = 2;
    Nacrtaj();
    if (const char* png = std::getenv("STV_PNG_MREZA"))
        ui::test::SavePng(pregled->m_hWnd, std::string(png) + "0.png");
    const SnimakProzora s(pregled->m_hWnd);
    EXPECT_GT(obavestenja.duzine, 0);
    // The input line's first leg and the chosen last one.
    EXPECT_GT(BrojOko(s, 50, 0, kPomocna), 0);
    EXPECT_GT(BrojOko(s, 150, 100, kIzabrana), 0);
    EXPECT_EQ(0, BrojOko(s, 50, 0, kIzabrana));
    // The offset line lies 10 to one side of the input line.
    const int naStrani = BrojOko(s, 50, 10, uPreseku) + BrojOko(s, 50, -10, uPreseku);
    EXPECT_GT(naStrani, 0);
    // The marker: a filled circle of 4 pixels about the first node.
    EXPECT_GE(BrojOko(s, 0, 0, kMarker, 4), 30);
    EXPECT_EQ(0, BrojOko(s, 200, 100, kMarker, 4));
}

// Side points: a dot at each node of the offset line in its colour, at least 2 pixels in radius
// however small the scale; mode 0 none.
TEST_F(EditWithCmndGCMrezaUPresekuTest, SidePoints)
{
    const COLORREF uPreseku = (COLORREF)AcedGetRGB(kBojaUPreseku);
    for (int bocne : {0, 1, 2})
    {
        SCOPED_TRACE(bocne);
        Linija(0);
        pregled->m_dRazmera = 1e-6;
        pregled->m_zapisi.RemoveAll();
        CMrezaUPresekuEditData z;
        z.m_nBocneTacke = bocne;
        pregled->DodajPodatkeMreze(z);
        Nacrtaj();
        const SnimakProzora s(pregled->m_hWnd);
        // Beyond the line's end, past its half width: only a dot reaches there.
        const CPoint kraj = Tacka(200, 100);
        EXPECT_EQ(bocne != 0, Broj(s, uPreseku, CRect(kraj.x + 2, kraj.y - 2, kraj.x + 3, kraj.y + 3)) > 0);
        // Outside the corner at (100, 0), where neither leg runs.
        const CPoint ugao = Tacka(100, 0);
        EXPECT_EQ(bocne != 0, Broj(s, uPreseku, CRect(ugao.x + 1, ugao.y + 1, ugao.x + 3, ugao.y + 3)) > 0);
    }
}

// Zoom all leaves a margin about the drawing: its 200 wide line spans the 400 pixels less the
// margin of 1.15, centred.
TEST_F(EditWithCmndGCMrezaUPresekuTest, ZoomAllLeavesAMarginAboutTheLine)
{
    Linija(10);
    Nacrtaj();
    EXPECT_DOUBLE_EQ(1.15, pregled->GetGC()->GetZoomAllMargin());
    const CPoint a = Tacka(0, 0), b = Tacka(200, 0);
    EXPECT_NEAR(kSirina / 1.15, b.x - a.x, 3);
    EXPECT_NEAR(kSirina - b.x, a.x, 3);
}

// Without a notifier the geometry content is an internal error.
TEST_F(EditWithCmndGCMrezaUPresekuTest, NullNotifierIsAnInternalError)
{
    Linija(0);
    pregled->m_pDlg = nullptr;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "mrezaupreseku_assert";
    EXPECT_EXIT(
        {
            setenv("STV_DRIVE_ROOT", folder.c_str(), 1);
            Nacrtaj();
        },
        ::testing::ExitedWithCode(kAssertExitCode), "ASSERT\\(m_pDlg\\)\n\\[EditWithCmndGCMrezaUPreseku : ");
    std::filesystem::remove_all(folder);
}

// Content 3: the reference sheet, the region, the sheets with the flat or sloped pen (none while
// they are hidden) and the developed line.
TEST_F(EditWithCmndGCMrezaUPresekuTest, Tiling)
{
    const COLORREF ravne = (COLORREF)AcedGetRGB(kBojaMreze), kose = (COLORREF)AcedGetRGB(kBojaKose),
                   uPreseku = (COLORREF)AcedGetRGB(kBojaUPreseku);
    struct Slucaj
    {
        double nagib;
        int prikazane;
        bool ravneVidljive, koseVidljive;
    } const slucajevi[] = {{0, 1, true, false}, {0.3, 1, false, true}, {0, 0, false, false}};
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.nagib << " " << c.prikazane);
        pregled->m_zapisi.RemoveAll();
        Zapis(c.nagib);
        ASSERT_EQ(3, pregled->m_zapisi[0].DajTable().GetSize());
        pregled->m_bTablePrikazane = c.prikazane;
        Nacrtaj();
        if (const char* png = std::getenv("STV_PNG_MREZA"))
            ui::test::SavePng(pregled->m_hWnd,
                              std::string(png) + "3_" + std::to_string(c.prikazane) + ".png");
        const SnimakProzora s(pregled->m_hWnd);
        EXPECT_EQ(c.ravneVidljive, Broj(s, ravne) > 0);
        EXPECT_EQ(c.koseVidljive, Broj(s, kose) > 0);
        // Each sheet's diagonal runs between opposite corners of its own outline in the area.
        const auto& table = pregled->m_crtezPoplocavanja.m_table;
        for (int k = 0; c.prikazane && k < table.GetSize(); ++k)
        {
            SCOPED_TRACE(k);
            const CGabarit2d g = table[k].m_povrsina.DajPovrsinu2d().GetGabarit();
            const CTacka2d &a = table[k].m_dijagonala1, &b = table[k].m_dijagonala2;
            EXPECT_TRUE(table[k].m_bDijagonala);
            EXPECT_NEAR((g.GetMinTeme().GetX() + g.GetMaxTeme().GetX()) / 2, (a.GetX() + b.GetX()) / 2, 1e-6);
            EXPECT_NEAR((g.GetMinTeme().GetY() + g.GetMaxTeme().GetY()) / 2, (a.GetY() + b.GetY()) / 2, 1e-6);
            EXPECT_NEAR(std::hypot(g.GetMaxTeme().GetX() - g.GetMinTeme().GetX(),
                                   g.GetMaxTeme().GetY() - g.GetMinTeme().GetY()),
                        std::hypot(b.GetX() - a.GetX(), b.GetY() - a.GetY()), 1e-6);
        }
        // The reference sheet's outline, 5 pixels wide, along its far side at y 600.
        EXPECT_GE(BrojOko(s, 100, 600, kPomocna, 3), 10);
        // The developed line from 0 to 500 along y 0.
        EXPECT_GT(BrojOko(s, 450, 0, uPreseku), 0);
    }
}

// A right click picks the nearest segment of the line; with Ctrl held, or in another content,
// nothing.
TEST_F(EditWithCmndGCMrezaUPresekuTest, RightClickPicksASegment)
{
    Linija(0);
    Nacrtaj();
    auto klik = [&](double x, double y, WPARAM tasteri)
    {
        const CPoint p = Tacka(x, y);
        pregled->SendMessage(WM_RBUTTONDOWN, tasteri, MAKELPARAM(p.x, p.y));
        pregled->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    };
    klik(102, 50, MK_RBUTTON | MK_CONTROL);
    EXPECT_EQ(0, pregled->m_nIzabraniSegment);
    EXPECT_EQ(0, obavestenja.izabran);
    klik(102, 50, MK_RBUTTON);
    EXPECT_EQ(1, pregled->m_nIzabraniSegment);
    EXPECT_EQ(1, obavestenja.izabran);
    // The same segment again is no change.
    klik(98, 60, MK_RBUTTON);
    EXPECT_EQ(1, obavestenja.izabran);
    pregled->m_nSadrzaj = 3;
    klik(150, 101, MK_RBUTTON);
    EXPECT_EQ(1, pregled->m_nIzabraniSegment);
    pregled->m_nSadrzaj = 0;
    klik(150, 101, MK_RBUTTON);
    EXPECT_EQ(2, pregled->m_nIzabraniSegment);
    EXPECT_EQ(2, obavestenja.izabran);
}
// Typical mode: a left click far from every typical segment and outside every box clears the
// chosen box and tells the parent; a right click, or one with Ctrl, does nothing.
TEST_F(EditWithCmndGCMrezaUPresekuTest, TypicalClickTellsTheParent)
{
    struct Roditelj : IParentTipskaMrezaDlg
    {
        void SelectionChanged() override { ++promene; }
        int promene = 0;
    } roditelj;
    Linija(0);
    Nacrtaj();
    pregled->m_pTipskiRoditelj = &roditelj;
    pregled->m_tipskePoli.Add(CPoliLinija2d(CDuz2d(CTacka2d(0, 0), CTacka2d(100, 0)), CToler::gDefltTol));
    pregled->m_gabaritiProjekcija.Add(CGabarit2d(CTacka2d(150, 50), CTacka2d(200, 100)));
    pregled->m_nIzabraniGabarit = 0;
    auto klik = [&](UINT poruka, double x, double y, WPARAM tasteri)
    {
        const CPoint p = Tacka(x, y);
        pregled->SendMessage(poruka, tasteri, MAKELPARAM(p.x, p.y));
    };
    klik(WM_RBUTTONDOWN, 20, 80, MK_RBUTTON);
    klik(WM_LBUTTONDOWN, 20, 80, MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(0, roditelj.promene);
    EXPECT_EQ(0, pregled->m_nIzabraniGabarit);
    klik(WM_LBUTTONDOWN, 20, 80, MK_LBUTTON);
    EXPECT_EQ(1, roditelj.promene);
    EXPECT_EQ(-1, pregled->m_nIzabraniGabarit);
    EXPECT_EQ(-1, pregled->m_nIzabraniTipskiSegment);
    // On the typical segment: chosen, the parent told again.
    klik(WM_LBUTTONDOWN, 50, 0, MK_LBUTTON);
    EXPECT_EQ(2, roditelj.promene);
    EXPECT_EQ(0, pregled->m_nIzabranaTipskaPoli);
    EXPECT_EQ(0, pregled->m_nIzabraniTipskiSegment);
    pregled->m_pTipskiRoditelj = nullptr;
}

// A left click with Ctrl is the view's: it starts a zoom window that the next click closes,
// and picks nothing.
TEST_F(EditWithCmndGCMrezaUPresekuTest, CtrlClickZoomsAWindow)
{
    Linija(0);
    Nacrtaj();
    const CGabarit2d pre = pregled->GetGC()->GetWorldWindow();
    ui::test::MouseClick(pregled->m_hWnd, Tacka(90, 40), ui::test::Button::Left, MK_CONTROL);
    EXPECT_EQ(0, obavestenja.izabran);
    ui::test::MouseClick(pregled->m_hWnd, Tacka(130, 80));
    ui::test::Paint(pregled->m_hWnd);
    const CGabarit2d& posle = pregled->GetGC()->GetWorldWindow();
    EXPECT_LT(posle.GetDeltaX(), pre.GetDeltaX() / 2);
    EXPECT_NEAR(110, (posle.GetMinTeme().GetX() + posle.GetMaxTeme().GetX()) / 2, 5);
    EXPECT_NEAR(60, (posle.GetMinTeme().GetY() + posle.GetMaxTeme().GetY()) / 2, 5);
}

// Contents 1 and 2: the meshes in section of the chosen formwork, or of all, the chosen
// position's drawn in their colour and the others dimmed; without a chosen position the map
// still holds one (empty) id and nothing is highlighted. The owner's edited meshes take its
// common side points.
TEST_F(EditWithCmndGCMrezaUPresekuTest, MeshesOfTheFormworkOrOfAll)
{
    const COLORREF uPreseku = (COLORREF)AcedGetRGB(kBojaUPreseku);
    using namespace mrezaupreseku;
    const CId f2 = NovaOplata();
    const CId p1 = Pozicija(m_oplata, 1), p2 = Pozicija(m_oplata, 2), p3 = Pozicija(f2, 1);
    const CId m1 = Presek(p1, 0);
    Presek(p2, 100);
    Presek(p3, 200);
    Vlasnik vlasnik;
    vlasnik.idovi.Add(m1);
    pregled->m_pVlasnik = &vlasnik;
    pregled->m_idOplate = m_oplata;
    pregled->m_bPodaciSpremni = 1;
    enum
    {
        Nema,
        Prigusena,
        Istaknuta
    };
    struct Slucaj
    {
        int sadrzaj;
        bool saPozicijom;
        int bocne;
        int y0, y100, y200;
    } const slucajevi[] = {
        {1, true, -1, Istaknuta, Prigusena, Nema},
        {1, false, -1, Prigusena, Prigusena, Nema},
        {2, true, 1, Istaknuta, Prigusena, Prigusena},
        {2, false, 1, Prigusena, Prigusena, Prigusena},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.sadrzaj << " " << c.saPozicijom << " " << c.bocne);
        pregled->m_nSadrzaj = c.sadrzaj;
        pregled->m_idPozicije = c.saPozicijom ? p1 : CId();
        vlasnik.bocne = c.bocne;
        Nacrtaj();
        const SnimakProzora s(pregled->m_hWnd);
        const int y[] = {0, 100, 200}, ocekivano[] = {c.y0, c.y100, c.y200};
        for (int i = 0; i < 3; ++i)
        {
            SCOPED_TRACE(y[i]);
            EXPECT_EQ(ocekivano[i] == Istaknuta, BojaOko(s, 100, y[i], uPreseku));
            EXPECT_EQ(ocekivano[i] == Prigusena, BojaOko(s, 100, y[i], kPomocna));
        }
        // The edited mesh's side point at its end reaches past the line's half width.
        const CPoint kraj = Tacka(200, 0);
        const COLORREF boja = c.saPozicijom ? uPreseku : kPomocna;
        EXPECT_EQ(c.bocne > 0, Broj(s, boja, CRect(kraj.x + 2, kraj.y - 2, kraj.x + 3, kraj.y + 3)) > 0);
    }
    pregled->m_pVlasnik = nullptr;
}

// Content 3 develops the line to its own length, or with a typical parent whose shape has both
// lengths fixed, to the typical polylines' length together (100 + 200 here).
TEST_F(EditWithCmndGCMrezaUPresekuTest, TilingOfATypicalShapeDevelopsItsPolylines)
{
    struct Roditelj : IParentTipskaMrezaDlg
    {
        void SelectionChanged() override {}
    } roditelj;
    const COLORREF uPreseku = (COLORREF)AcedGetRGB(kBojaUPreseku);
    enum
    {
        BezRoditelja,
        Odredjen,
        Promenljiv
    };
    struct Slucaj
    {
        int oblik;
        double w;
    } const slucajevi[] = {{BezRoditelja, 500}, {Odredjen, 300}, {Promenljiv, 500}};
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.oblik);
        pregled->m_zapisi.RemoveAll();
        Zapis();
        pregled->m_tipskePoli.RemoveAll();
        pregled->m_tipskePoli.Add(CPoliLinija2d(CDuz2d(CTacka2d(0, 0), CTacka2d(100, 0)), CToler::gDefltTol));
        pregled->m_tipskePoli.Add(CPoliLinija2d(CDuz2d(CTacka2d(0, 0), CTacka2d(0, 200)), CToler::gDefltTol));
        pregled->m_tipskiOblik = CTipskiLinEnt();
        OCArray<CPoliLinija2d> oblik;
        oblik.Add(CPoliLinija2d(CDuz2d(CTacka2d(0, 0), CTacka2d(100, 0)), CToler::gDefltTol));
        pregled->m_tipskiOblik.Init(oblik, 1, CToler::gDefltTol);
        if (c.oblik == Promenljiv)
        {
            ASSERT_TRUE(pregled->m_tipskiOblik.DodeliProjekcijiPromenljivu(0, 0, 1.0));
        }
        else
        {
            ASSERT_TRUE(pregled->m_tipskiOblik.DodeliProjekcijiKonstVrednost(0, 100));
        }
        ASSERT_EQ(c.oblik != Promenljiv, pregled->m_tipskiOblik.JeliOdredjenaDuzinaPoX() &&
                                             pregled->m_tipskiOblik.JeliOdredjenaDuzinaPoY());
        pregled->m_pTipskiRoditelj = c.oblik == BezRoditelja ? nullptr : &roditelj;
        EXPECT_NEAR(c.w, pregled->DuzinaRazvijeneLinije(pregled->m_zapisi[0]), 1e-9);
        Nacrtaj();
        const SnimakProzora s(pregled->m_hWnd);
        EXPECT_TRUE(BojaOko(s, 250, 0, uPreseku));
        EXPECT_EQ(c.w > 450, BojaOko(s, 450, 0, uPreseku));
    }
    pregled->m_pTipskiRoditelj = nullptr;
}

// Content 0 with a typical parent draws the typical shape in the mesh-in-section colour, or in
// the appearance's own colour when it has one (colour 0 too), and not the input line.
TEST_F(EditWithCmndGCMrezaUPresekuTest, TypicalShapeInTheGeometryContent)
{
    struct Roditelj : IParentTipskaMrezaDlg
    {
        void SelectionChanged() override {}
    } roditelj;
    const CParametriPrikazaEntiteta sacuvani = g_parametriIzgledaMrezePopPresek;
    const COLORREF uPreseku = (COLORREF)AcedGetRGB(kBojaUPreseku);
    // No own colour (-1), or own colours 4 and 0.
    for (int boja : {-1, 4, 0})
    {
        SCOPED_TRACE(boja);
        const bool saSopstvenom = boja >= 0;
        const COLORREF sopstvena = (COLORREF)AcedGetRGB(saSopstvenom ? boja : 4);
        CParametriPrikazaEntiteta& p = g_parametriIzgledaMrezePopPresek;
        if (saSopstvenom)
        {
            p.m_nImaPodatke |= CParametriPrikazaEntiteta::eipSopstvenaBoja;
            p.m_nSopstvenaBoja = boja;
        }
        else
            p.m_nImaPodatke &= ~CParametriPrikazaEntiteta::eipSopstvenaBoja;
        Linija(0);
        OCArray<CPoliLinija2d> oblik;
        oblik.Add(CPoliLinija2d(CDuz2d(CTacka2d(0, 0), CTacka2d(200, 0)), CToler::gDefltTol));
        pregled->m_tipskiOblik = CTipskiLinEnt();
        pregled->m_tipskiOblik.Init(oblik, 1, CToler::gDefltTol);
        pregled->m_tipskePoli = oblik;
        pregled->m_pTipskiRoditelj = &roditelj;
        Nacrtaj();
        const SnimakProzora s(pregled->m_hWnd);
        EXPECT_GT(Broj(s, saSopstvenom ? sopstvena : uPreseku), 0);
        EXPECT_EQ(0, Broj(s, saSopstvenom ? uPreseku : sopstvena));
        // No start marker of the input line.
        EXPECT_EQ(0, Broj(s, kMarker));
    }
    g_parametriIzgledaMrezePopPresek = sacuvani;
    pregled->m_pTipskiRoditelj = nullptr;
}

// Editing one mesh its line carries the lengths of its segments; editing several, the same line
// twice over carries none (the picture has fewer inked pixels though the lines coincide).
TEST_F(EditWithCmndGCMrezaUPresekuTest, EditingOneMeshLabelsItsLineSeveralNone)
{
    const auto obojeni = [&](int zapisa)
    {
        pregled->m_zapisi.RemoveAll();
        for (int i = 0; i < zapisa; ++i)
        {
            CMrezaUPresekuEditData z;
            z.m_geometrija = CGeometrijaSipke(
                Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 100, 0), CTacka(200, 100, 0)}));
            z.m_nBoja = kBojaMreze;
            pregled->m_zapisi.Add(z);
        }
        pregled->m_bRezimEditovanja = 1;
        pregled->m_bPodaciSpremni = 1;
        pregled->m_nSadrzaj = 0;
        pregled->PostaviGeometrijuPreseka(pregled->m_zapisi[0].m_geometrija);
        Nacrtaj();
        const SnimakProzora s(pregled->m_hWnd);
        const COLORREF pozadina = s(0, 0);
        int n = 0;
        for (int y = 0; y < kVisina; ++y)
            for (int x = 0; x < kSirina; ++x)
                n += s(x, y) != pozadina;
        return n;
    };
    const int jedna = obojeni(1), dve = obojeni(2);
    EXPECT_GT(dve, 0);
    EXPECT_GT(jedna, dve + 20);
}
} // namespace EditWithCmndGCMrezaUPresekuTests
