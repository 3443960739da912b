// Existing meshes drawn into a preview: the display modes, the marker diagonals of the sheets,
// the side points of meshes in section and the caller's mesh drawing left as it was.
#include "testkit/Uzorak.h"
#include "command/core/HighlightedMrezaRedrawUtility.h"
#include "command/core/tests/RedrawFixture.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "gfxcontext/CrtezMreze.h"
#include "settings/EntityDrawSettings.h"
#include "geometryzvx/contours/PoliLinija2d.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace HighlightedMrezaRedrawUtilityTests
{
using U = CHighlightedMrezaRedrawUtility;
// The frame, diagonal and dimmed colours all differ, so a colour found among the recorded pens
// tells which of the three sources it came from.
const COLORREF kPrigusena = RGB(10, 20, 30);
const COLORREF kOkvir = RGB(200, 0, 0), kDijagonala = RGB(0, 200, 0);

// Each test adds meshes under m_mreze with Mreza or Presek, draws them through Calls and judges
// the recorded output. SetUp puts known colours into the global dialog settings and into m_crtez,
// so the pens in the record can be told apart.
class HighlightedMrezaRedrawUtilityTest : public RedrawFixture
{
protected:
    void SetUp() override
    {
        RedrawFixture::SetUp();
        // gEntDrawSett outlives the test, so the dialog settings are copied whole before the
        // dimmed colour is written. TearDown puts this copy back, or the colour would reach the
        // tests that run later.
        m_dijalog = gEntDrawSett.getR().m_Dijalog;
        gEntDrawSett.getW().m_Dijalog.m_SekundarnaLinija = kPrigusena;
        m_crtez.m_olovka.m_crBoja = kOkvir;
        m_crtez.m_olovkaDijagonale.m_crBoja = kDijagonala;
        m_crtez.m_bCrtajTable = true;
    }
    void TearDown() override
    {
        gEntDrawSett.getW().m_Dijalog = m_dijalog;
        RedrawFixture::TearDown();
    }

    // A tiled mesh of one sheet (20, 20)-(180, 80) with the diagonal kind given.
    CId Mreza(int dijagonala)
    {
        int greska = 0;
        const CPovrsina2d pravougaonik(CPoliLinija2d(CGabarit2d(CTacka2d(20, 20), CTacka2d(180, 80))),
                                       greska);
        auto* mreza = new CMreza;
        mreza->SetOblast(CPovrsina3d(pravougaonik, CTransform()));
        mreza->SetStanjePoplocanosti(1);
        CTabla tabla;
        CPovrsina2dSDuzimaSavijanja povrsina;
        povrsina.PostaviPovrsinu2d(pravougaonik);
        tabla.SetPovrsina(povrsina);
        // The two diagonals cross the same rectangle as the outline above: (20, 20)-(180, 80) and
        // (20, 80)-(180, 20). A change of the outline has to be repeated in both.
        tabla.SetTLD(CTacka2d(20, 20), CTacka2d(180, 80));
        tabla.SetTDD(CTacka2d(20, 80), CTacka2d(180, 20));
        tabla.SetDijagonala(dijagonala);
        mreza->GetArrTabli().Add(tabla);
        return ArmaturaFixture::U(m_mreze, 0, mreza);
    }
    // A mesh in section along three nodes with its own side-point setting.
    CId Presek(int bocneTacke)
    {
        // The three nodes at x = 20, 100 and 180 are what the dot tests rely on: three dots are
        // expected, and the middle one at (100, 50) is the one measured when zoomed in.
        auto* presek = new CMrezaUPreseku;
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli({CTacka(20, 50, 0), CTacka(100, 50, 0), CTacka(180, 50, 0)}),
                          CToler::gDefltTol);
        presek->SetGeometriju(g);
        presek->PostaviBocneTacke(bocneTacke);
        return ArmaturaFixture::U(m_mreze, 1, presek);
    }
    // Highlights whatever stands under m_mreze, by entering its id as the key of the map, and
    // returns the output calls. The defaults, no list and -1, mean that no side-point setting is
    // overridden.
    std::vector<gfx::SOutputCall> Istaknuto(int mod, CId oplata, CArray<CId> const* bocne = nullptr,
                                            int broj = -1)
    {
        U::CIstaknute istaknute;
        istaknute.SetAt(m_mreze.AsInt64(), 1);
        return Calls([&] { U::HighlightedRedraw(Gc(), mod, oplata, istaknute, m_crtez, bocne, broj); });
    }
    // A side point is recognised by its output call: an Ellipse in the record counts as one dot.
    static long Tacke(std::vector<gfx::SOutputCall> const& calls)
    {
        return std::count_if(calls.begin(), calls.end(), [](auto const& c) { return c.name == "Ellipse"; });
    }

    CCrtezMreze m_crtez;
    CEntPrDataSet_Dijalog m_dijalog;
};

TEST_F(HighlightedMrezaRedrawUtilityTest, DisplayModesThatDrawNothing)
{
    // One mesh serves all four checks. Mode 0 draws nothing even for the right formwork, mode 1
    // draws for m_oplata but not for an id that is no formwork, and mode 2 draws with a null id.
    Mreza(0);
    EXPECT_TRUE(Istaknuto(0, m_oplata).empty());
    EXPECT_TRUE(Istaknuto(1, m_mreze).empty());
    EXPECT_FALSE(Istaknuto(1, m_oplata).empty());
    EXPECT_FALSE(Istaknuto(2, CId()).empty());
}

TEST_F(HighlightedMrezaRedrawUtilityTest, MarkerDiagonalOnlyForThePlainAndDiagonalKinds)
{
    for (int kind : {0, 1, 2})
    {
        const CId id = Mreza(kind);
        CArray<CId> ids;
        ids.Add(id);
        const auto boje = PenColours(Calls([&] { U::Redraw(Gc(), ids, m_crtez); }));
        // Kinds 0 and 1 must show the diagonal pen's colour and kind 2 must not. The kind is
        // printed because the loop would otherwise hide which one failed.
        EXPECT_EQ(Has(boje, kDijagonala), kind != 2) << kind;
        CBaseManager mgr(&m_db);
        mgr.removeent(id);
    }
}

TEST_F(HighlightedMrezaRedrawUtilityTest, SidePointsFollowTheOwnSettingUnlessListedWithAnOverride)
{
    // A row holds the mesh's own setting, whether it is in the list, the override and whether dots
    // are expected. In {0, false, 1, false} the override 1 has no effect because the mesh is not
    // listed; in {1, true, -1, true} the mesh is listed, but -1 leaves its own setting in force.
    struct Case
    {
        int vlastita;
        bool uListi;
        int zamena;
        bool tacke;
    };
    const Case cases[] = {
        {0, false, 1, false}, {0, true, 1, true},  {0, true, 0, false}, {0, true, -1, false},
        {1, false, 0, true},  {1, true, -1, true}, {1, true, 0, false},
    };
    for (Case const& c : cases)
    {
        const CId id = Presek(c.vlastita);
        CArray<CId> lista;
        if (c.uListi) lista.Add(id);
        // The list is passed even when it is empty, so the unlisted rows test a list that lacks
        // the mesh and not a missing list.
        const auto calls = Istaknuto(2, CId(), &lista, c.zamena);
        EXPECT_EQ(Tacke(calls) > 0, c.tacke) << c.vlastita << " " << c.uListi << " " << c.zamena;
        CBaseManager mgr(&m_db);
        // The highlighted redraw takes no list of meshes to draw, so a mesh left behind would be
        // drawn in the next row too. Its dots would then fail a row that expects none.
        mgr.removeent(id);
    }
}

TEST_F(HighlightedMrezaRedrawUtilityTest, DotsKeepTwoDeviceUnitsZoomedOut)
{
    Presek(1);
    const auto calls = Istaknuto(2, CId());
    ASSERT_EQ(Tacke(calls), 3);
    for (auto const& c : calls)
        if (c.name == "Ellipse")
        {
            ASSERT_EQ(c.points.size(), 2u);
            // The two points are opposite corners of the ellipse's box, so a width of 4 is two
            // device units on either side of the centre.
            EXPECT_GE(c.points[1].x - c.points[0].x, 4);
        }
}

// Zoomed in, a side point is drawn at the side bar's diameter: twice the zoom, twice the dot.
TEST_F(HighlightedMrezaRedrawUtilityTest, DotsTakeTheSideBarsDiameterZoomedIn)
{
    Presek(1);
    std::vector<long> sirine;
    // Halving the half-width from 0.02 to 0.01 around the middle node doubles the zoom, so the
    // second dot should be twice as wide as the first.
    for (double pola : {0.02, 0.01})
    {
        ASSERT_TRUE(Gc()->SetWorldWindow(
            CGabarit2d(CTacka2d(100 - pola, 50 - pola), CTacka2d(100 + pola, 50 + pola))));
        const auto calls = Istaknuto(2, CId());
        for (auto const& c : calls)
            if (c.name == "Ellipse" && c.points.size() == 2u)
            {
                // The centre is converted while the window used for the drawing is still set. Dots
                // of the other two nodes may be in the record as well, so only one centred within
                // a device unit of (100, 50) is measured; the unit allows for integer halving.
                const CPoint sredina = Gc()->ToDevice(CTacka2d(100, 50));
                if (std::abs((c.points[0].x + c.points[1].x) / 2 - sredina.x) > 1) continue;
                sirine.push_back(c.points[1].x - c.points[0].x);
            }
    }
    ASSERT_EQ(2u, sirine.size());
    // A width above 8 shows that the dot has outgrown the smallest size. At that minimum both
    // widths would be equal and the ratio below would mean nothing.
    EXPECT_GT(sirine[0], 8);
    // Device coordinates are whole numbers, so doubling is only approximate: widths of 21 and 43
    // pass, as 42 and 43 differ by 1.
    EXPECT_NEAR(2.0 * sirine[0], sirine[1], 3.0);
}

TEST_F(HighlightedMrezaRedrawUtilityTest, CallersColoursComeBackAndDimmedMeshesLoseTheirs)
{
    Mreza(0);
    const auto calls = Istaknuto(2, CId());
    EXPECT_TRUE(Has(PenColours(calls), kOkvir));
    // The redraw may change the pens while it works, so the caller's object itself is checked
    // afterwards, not only the output.
    EXPECT_EQ(m_crtez.m_olovka.m_crBoja, kOkvir);
    EXPECT_EQ(m_crtez.m_olovkaDijagonale.m_crBoja, kDijagonala);

    // Not highlighted: both pens dimmed.
    U::CIstaknute nista;
    CId bilo;
    const auto boje =
        PenColours(Calls([&] { U::HighlightedRedraw(Gc(), 2, bilo, nista, m_crtez, nullptr, -1); }));
    EXPECT_TRUE(Has(boje, kPrigusena));
    EXPECT_FALSE(Has(boje, kOkvir));
    EXPECT_FALSE(Has(boje, kDijagonala));
    EXPECT_EQ(m_crtez.m_olovka.m_crBoja, kOkvir);
}
// The colour a mesh or a mesh in section is drawn in: its own colour when it has one (0 the
// lowest), else the setting of its kind; highlighted, a tilted mesh takes the representatives'
// colour, a flat mesh without its own colour keeps the caller's pen, and what is not highlighted
// is dimmed.
TEST_F(HighlightedMrezaRedrawUtilityTest, OwnColourOrTheSettingOfItsKind)
{
    // This reference goes straight into the global settings: the assignments below act at once,
    // and the same reference restores the values at the end.
    auto& boje = gEntDrawSett.getW().m_Mreza.m_Boja;
    const int mreze = boje.m_nBojaMreze, preseci = boje.m_nBojaSimbolaUPreseku,
              reprezenti = boje.m_nBojaReprezenta;
    // The settings 3, 4 and 2 differ from each other and from the own colours 0, 5 and 6 used in
    // the table, so a colour in the output has one possible source.
    boje.m_nBojaMreze = 3;
    boje.m_nBojaSimbolaUPreseku = 4;
    boje.m_nBojaReprezenta = 2;
    auto Rgb = [](int indeks) { return static_cast<COLORREF>(AcedGetRGB(indeks)); };
    // In the table -1 stands for no own colour, while 0 is a real one. A tilt of 0.3 turns own
    // colour 5 into the representatives' 2, but a tilt of 1e-9 counts as flat and keeps 5. Rows
    // that give no tilt get 0.
    const struct
    {
        const char* ime;
        bool presek;
        int sopstvena;
        int nacin; // 0: drawn by id, 1: highlighted, 2: not highlighted
        COLORREF boja;
        double nagib = 0; // of the mesh's reference sheet
    } slucajevi[] = {
        {"mesh, own colour", false, 5, 0, Rgb(5)},
        {"mesh, own colour 0", false, 0, 0, Rgb(0)},
        {"mesh, the setting", false, -1, 0, Rgb(3)},
        {"mesh in section, own colour", true, 6, 0, Rgb(6)},
        {"mesh in section, the setting", true, -1, 0, Rgb(4)},
        {"highlighted mesh, own colour", false, 5, 1, Rgb(5)},
        {"highlighted mesh, own colour 0", false, 0, 1, Rgb(0)},
        {"highlighted mesh, the caller's pen", false, -1, 1, kOkvir},
        {"highlighted tilted mesh, the representatives' colour", false, 5, 1, Rgb(2), 0.3},
        {"highlighted mesh tilted the other way", false, -1, 1, Rgb(2), -0.3},
        {"highlighted mesh tilted within the tolerance, own colour", false, 5, 1, Rgb(5), 1e-9},
        {"highlighted mesh in section, own colour", true, 6, 1, Rgb(6)},
        {"highlighted mesh in section, the setting", true, -1, 1, Rgb(4)},
        {"dimmed mesh", false, 5, 2, kPrigusena},
        {"dimmed tilted mesh", false, 5, 2, kPrigusena, 0.3},
        {"dimmed mesh in section", true, 6, 2, kPrigusena},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // Drawing by id leaves its colour in the pen: each case starts from the caller's.
        m_crtez.m_olovka.m_crBoja = kOkvir;
        const CId id = s.presek ? Presek(0) : Mreza(0);
        {
            CBaseManager mgr(&m_db);
            auto* e = dynamic_cast<AInstanca*>(mgr.getentW(id));
            ASSERT_NE(nullptr, e);
            e->SetSopstvenaBoja(s.sopstvena);
            // Only a CMreza has the reference sheet; for a mesh in section the cast gives null and
            // the tilt is skipped.
            if (auto* m = dynamic_cast<CMreza*>(e)) m->GetRefTablaW().SetUgaoNagiba(s.nagib);
            mgr.closeent(e);
        }
        std::vector<gfx::SOutputCall> calls;
        if (s.nacin == 0)
        {
            CArray<CId> ids;
            ids.Add(id);
            calls = Calls([&] { U::Redraw(Gc(), ids, m_crtez); });
        }
        else if (s.nacin == 1)
            calls = Istaknuto(2, CId());
        else
        {
            // An empty map highlights nothing, so the mesh comes out dimmed whatever its own
            // colour is.
            U::CIstaknute nista;
            CId bilo;
            calls = Calls([&] { U::HighlightedRedraw(Gc(), 2, bilo, nista, m_crtez, nullptr, -1); });
        }
        const auto olovke = PenColours(calls);
        EXPECT_TRUE(Has(olovke, s.boja));
        // The check goes both ways: the expected colour must be there and the others in the list
        // must not. For the row with the caller's pen, which is not in the list, all seven have to
        // be absent.
        for (COLORREF druga :
             std::vector<COLORREF>{Rgb(0), Rgb(2), Rgb(3), Rgb(4), Rgb(5), Rgb(6), kPrigusena})
            EXPECT_EQ(druga == s.boja, Has(olovke, druga)) << druga;
        CBaseManager mgr(&m_db);
        // Two of the three ways of drawing take in the whole drawing, so a mesh left here would
        // add its colour to the next case.
        mgr.removeent(id);
    }
    // TearDown restores only m_Dijalog, so these values of m_Mreza have to be put back here.
    boje.m_nBojaMreze = mreze;
    boje.m_nBojaSimbolaUPreseku = preseci;
    boje.m_nBojaReprezenta = reprezenti;
}
// Drawing the dots gives the preview's drawing surface back: another thread can take it.
TEST_F(HighlightedMrezaRedrawUtilityTest, TheDotsGiveTheDrawingSurfaceBack)
{
    Presek(1);
    // The dots must really have been drawn first, or the surface being free afterwards would prove
    // nothing.
    ASSERT_EQ(Tacke(Istaknuto(2, CId())), 3);
    // The detached thread may outlive the test, so it shares ownership of the promise instead of
    // referring to a local.
    auto uzeta = std::make_shared<std::promise<void>>();
    std::future<void> gotovo = uzeta->get_future();
    CCmndGfxContext* gc = Gc();
    // If the surface were still held, the thread could block for good, and joining it would hang
    // the whole run. Detached, it lets the wait below give up after 30 seconds and fail the test.
    std::thread(
        [gc, uzeta]
        {
            gc->GetSafeDC();
            gc->ReleaseSafeDC();
            uzeta->set_value();
        })
        .detach();
    ASSERT_EQ(std::future_status::ready, gotovo.wait_for(std::chrono::seconds(30)));
}

// The meshes of the drawing, a tiled sheet of each diagonal kind and a mesh in section, drawn in
// every display mode with and without highlights and side-point overrides: every output call as
// one record.
TEST_F(HighlightedMrezaRedrawUtilityTest, EveryModeRecorded)
{
    const auto opis = [](const std::vector<gfx::SOutputCall>& pozivi)
    {
        std::string s;
        for (const gfx::SOutputCall& p : pozivi)
        {
            // Pen selections are left out because the pen in force is printed with each remaining
            // call.
            if (p.name == "SelectObject") continue;
            char b[64];
            // A COLORREF keeps red in its lowest byte, so the hex digits read blue, green, red:
            // RGB(200, 0, 0) is printed as 0000c8.
            std::snprintf(b, sizeof b, " pen %d/%d/%06lx", (int)p.pen.lopnStyle, (int)p.pen.lopnWidth.x,
                          (unsigned long)p.pen.lopnColor);
            s += "  " + p.name + b;
            for (const POINT& t : p.points)
                s += " " + std::to_string(t.x) + "," + std::to_string(t.y);
            s += "\n";
        }
        return s;
    };
    std::string zapis;
    for (int dijagonala : {0, 1, 2})
    {
        const CId id = Mreza(dijagonala);
        CArray<CId> ids;
        ids.Add(id);
        zapis += "== sheet of diagonal kind " + std::to_string(dijagonala) + "\n" +
                 opis(Calls([&] { U::Redraw(Gc(), ids, m_crtez); }));
        CBaseManager mgr(&m_db);
        // Each sheet goes before the next one, so that the mode loop below starts with only the
        // two meshes made after this loop.
        mgr.removeent(id);
    }
    // Both meshes stay in the drawing for all the modes, but only the one in section is entered in
    // the side-point list.
    const CId mreza = Mreza(1), presek = Presek(1);
    CArray<CId> bocne;
    bocne.Add(presek);
    // Four modes, two side-point settings and two formwork ids give sixteen redraws. With -1 the
    // list is not passed at all; with 0 it is passed and switches the dots of the listed mesh off.
    for (int mod : {0, 1, 2, 3})
        for (int broj : {-1, 0})
        {
            zapis += "== mode " + std::to_string(mod) + " side points " + std::to_string(broj) + "\n";
            for (const CId& oplata : {m_oplata, CId()})
                zapis += (oplata.IsNull() ? " no formwork\n" : " formwork\n") +
                         opis(Istaknuto(mod, oplata, broj < 0 ? nullptr : &bocne, broj));
        }
    (void)mreza;
    // The text is checked as a whole, so the order of the loops and the wording of the headings
    // are part of the expected sample.
    uzorak::Proveri("command/core/tests/uzorci/MrezeUPregledu.txt", zapis);
}

} // namespace HighlightedMrezaRedrawUtilityTests
