// The section preview: the view kinds and their combo entries, the zoom on a new kind, the
// position's bar and the view-direction arrows, the series' colours, its bars in 3D, the side
// labels and their order, and the drawing switch.
#include "cmdbarseries/previews/AcadDrawingSwitch_presekPrikaz.h"
#include "cmdbarseries/previews/EditWithCmndGCpresekPrikaz.h"
#include "cmdbarseries/tests/DijalogZaPrikaz.h"
#include "testkit/SnimakProzora.h"
#include "testkit/PozicijeOplataFixture.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KonfigListaStilaKote_SerijaUPoduznomPreseku.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace EditWithCmndGCpresekPrikazTests
{
// The client size of the preview; the pixel counts below cover this area unless a smaller
// rectangle is given.
const int kWidth = 300, kHeight = 200;

// Opens the drawing context to the tests and destroys the window together with the object, so that
// edit.reset() is enough before the next Create().
class Preview : public CEditWithCmndGCpresekPrikaz
{
public:
    using CEditWithCmndGCpresekPrikaz::GetGC;
    ~Preview() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

// The dialog of a series in section as the preview asks it.
struct Dijalog : DijalogZaPrikaz
{
    ASerija* DajSerijuUPreseku() override { return presek; }
    double DajUgaoPreseka() override { return ugao; }
    int DajOkoYOse() override { return okoY; }
    // A plain pointer to a series of the fixture. It must be set before Create() is called with an
    // outline, because the outline is read from this series' line.
    ASerija* presek = nullptr;
    double ugao = 0;
    int okoY = 0;
};

class EditWithCmndGCpresekPrikazTest : public PozicijeOplataFixture
{
protected:
    void SetUp() override
    {
        PozicijeOplataFixture::SetUp();
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        // Both series get the same line along x and the same position as parent, so a difference
        // between them in a test comes from their kind. Tests that need a series without a
        // position replace the parent with an empty id.
        Linija(poduzna, CTacka(0, 0, 0), CTacka(1000, 0, 0));
        Linija(poprecna, CTacka(0, 0, 0), CTacka(1000, 0, 0));
        poduzna.SetParent(m_konst);
        poprecna.SetParent(m_konst);
        dlg.presek = &poduzna;
    }
    void TearDown() override
    {
        // The child window goes before its parent, and both go before the base fixture takes down
        // the data the series refer to.
        edit.reset();
        dialog.DestroyWindow();
        PozicijeOplataFixture::TearDown();
    }
    static void Linija(AKonstSerijaPresek& serija, CTacka const& a, CTacka const& b)
    {
        CLinijaSerije l;
        // A fatal check leaves only this helper, not the test that called it: on failure the
        // series keeps its former line and the test goes on, already marked as failed.
        ASSERT_TRUE(l.SetDuz(CDuz(a, b), CVektor::zVektor, CToler::gDefltTol));
        serija.SetLinijaSerije(l);
    }
    // Makes a new preview and paints it once, so the dialog's series, colour and flags must be set
    // beforehand. A preview from an earlier round is reset first by the tests that call this
    // repeatedly.
    void Create(int vrsta, bool kontura = false)
    {
        edit = std::make_unique<Preview>();
        ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &dialog, 1107));
        edit->m_pDijalog = &dlg;
        // The outline is handed over before the view kind and the zoom, so both already find it in
        // place.
        if (kontura)
        {
            CPoliLinija3d k;
            dlg.presek->GetLinijaSerije().GetGeometrijuZaCrtanje(k, CToler::gDefltTol);
            edit->PostaviKonturu(k);
        }
        edit->PostaviNacinPrikaza(vrsta);
        edit->SetZoomAllGabarit(1);
        ui::test::Paint(edit->m_hWnd);
    }
    void Paint() { ui::test::Paint(edit->m_hWnd); }
    // Counts exact colour matches. The right and bottom bounds are excluded, so the default
    // rectangle covers exactly the client area, x from 0 to 299 and y from 0 to 199.
    int Broj(COLORREF c, CRect r = CRect(0, 0, kWidth, kHeight))
    {
        const SnimakProzora snimak(edit->m_hWnd);
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += snimak(x, y) == c;
        return n;
    }
    // A tilt about the x axis, used as the orbit's transformation. It takes the view off its
    // straight direction, which removes the arrows and makes bars visible that otherwise stand
    // end-on.
    static CTransform Nagib()
    {
        CTransform t;
        t.SetJed();
        t.Rotiraj(CTacka(0, 0, 0), CVektor(1, 0, 0), 0.6);
        return t;
    }
    static COLORREF Sekundarna() { return (COLORREF)gEntDrawSett.getR().m_Dijalog.m_SekundarnaLinija; }
    static COLORREF Tekst() { return (COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalanTekst; }
    // The setting holds a colour index, unlike the dialog colours above, so it is converted before
    // it can be compared with a pixel.
    static COLORREF BojaSipke() { return AcedGetRGB(gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke); }
    // The pixels of the left tenth of the view, where the arrows stand.
    CRect LevaIvica() const { return CRect(0, 0, 40, kHeight - 30); }

    CWnd dialog;
    Dijalog dlg;
    CKonstSerijaUpoduznomPreseku poduzna;
    CKonstSerijaUpoprecnomPreseku poprecna;
    std::unique_ptr<Preview> edit;
};

TEST_F(EditWithCmndGCpresekPrikazTest, ViewKindsGiveTheirComboEntries)
{
    const struct
    {
        int vrsta, indeks;
    } slucajevi[] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, -1}, {-1, -1}};
    // Kinds 0 and 1 share entry 0, kinds 2 and 3 share entry 1, and kind 4 has entry 2. The values
    // just outside the range, 5 and -1, give -1.
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.indeks, VrstaPrikazaUIndeks(s.vrsta)) << s.vrsta;
}

TEST_F(EditWithCmndGCpresekPrikazTest, OnlyANewViewKindZoomsToAllNotTheSameKindNorAFormwork)
{
    Create(1);
    const CGabarit2d uvecano(CTacka2d(400, -20), CTacka2d(500, 20));
    edit->SetGabarit(uvecano);
    Paint();
    // Read back from the context after the paint instead of using the requested box, since a box
    // of 100 by 40 need not have the proportions of the window.
    const CGabarit2d pre = edit->GetGC()->GetVisibleWorldWindow();
    // Two changes that must not zoom are made together: the same kind set again and another
    // formwork. If either zoomed to all, the corners would no longer equal the remembered ones.
    edit->PostaviNacinPrikaza(1);
    edit->m_idOplata = m_oplataB;
    Paint();
    EXPECT_TRUE(pre.GetMinTeme() == edit->GetGC()->GetVisibleWorldWindow().GetMinTeme());
    EXPECT_TRUE(pre.GetMaxTeme() == edit->GetGC()->GetVisibleWorldWindow().GetMaxTeme());
    // A different kind drops the enlarged window; a changed upper corner is taken as the sign of
    // it.
    edit->PostaviNacinPrikaza(2);
    Paint();
    EXPECT_FALSE(pre.GetMaxTeme() == edit->GetGC()->GetVisibleWorldWindow().GetMaxTeme());
    EXPECT_EQ(2, edit->DajNacinPrikaza());
}

TEST_F(EditWithCmndGCpresekPrikazTest, PositionViewDrawsTheBarAndArrowsOnlyForAnUnturnedLongitudinalSeries)
{
    Create(0);
    EXPECT_GT(Broj(BojaSipke()), 50);
    // Only the left strip is searched, 40 pixels wide and without the bottom 30 rows, so the same
    // colour elsewhere in the view does not count as an arrow.
    const int strelice = Broj(Sekundarna(), LevaIvica());
    EXPECT_GT(strelice, 20);

    // Turned by the orbit: no arrows.
    edit->PromenaTransformacijeOrbite(Nagib(), 1);
    Paint();
    EXPECT_EQ(0, Broj(Sekundarna(), LevaIvica()));
    // The bar must still be there after the turn, which shows that the arrows were left out and
    // not the whole picture.
    EXPECT_GT(Broj(BojaSipke()), 20);

    // A series in cross section never has them.
    edit.reset();
    dlg.presek = &poprecna;
    Create(0);
    EXPECT_GT(Broj(BojaSipke()), 50);
    EXPECT_EQ(0, Broj(Sekundarna(), LevaIvica()));
}

TEST_F(EditWithCmndGCpresekPrikazTest, TurnedAboutYTheBarIsMirroredInXZ)
{
    // The L's short leg stands on one side of its long leg, mirrored on the other: the mean
    // row of the bar's pixels against the row of the long leg (the fullest one).
    auto stranaKraceNoge = [&]()
    {
        const SnimakProzora snimak(edit->m_hWnd);
        double zbir = 0;
        int n = 0, najduzi = -1, najvise = 0;
        for (int r = 0; r < kHeight - 30; ++r)
        {
            int uRedu = 0;
            for (int x = 0; x < kWidth; ++x)
                uRedu += snimak(x, r) == BojaSipke();
            zbir += (double)r * uRedu, n += uRedu;
            // With rows equally full, the strict comparison keeps the upper one.
            if (uRedu > najvise) najvise = uRedu, najduzi = r;
        }
        // Without any bar pixel the result is 0, which the lower limit of 5 below rejects.
        return n ? zbir / n - najduzi : 0.0;
    };
    Create(0);
    const double pre = stranaKraceNoge();
    edit.reset();
    dlg.okoY = 1;
    Create(0);
    const double posle = stranaKraceNoge();
    // Makes sure the leg stands clearly to one side. Two values near 0 would pass the mirror check
    // without any mirroring.
    EXPECT_GT(std::fabs(pre), 5);
    EXPECT_NEAR(pre, -posle, 1.5);
}

TEST_F(EditWithCmndGCpresekPrikazTest, OwnColourOrTheSettingsBarColourOfTheKind)
{
    struct Slucaj
    {
        int vrsta, boja;
        ASerija* serija;
        int ocekivana;
    };
    // Without an outline the series in its plane is not drawn.
    dlg.boja = 3;
    // Created without an outline, so the dialog's colour 3 must not appear at all; the first row
    // of the table repeats kind 1 with an outline and expects it.
    Create(1);
    EXPECT_EQ(0, Broj(AcedGetRGB(3)));
    edit.reset();

    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    // Colour 3 is expected as it is. With -1 the series has no colour of its own, and the expected
    // one comes from the settings of its kind, longitudinal or cross section.
    const Slucaj slucajevi[] = {
        {1, 3, &poduzna, 3},
        {2, 3, &poduzna, 3},
        {2, -1, &poduzna, s.m_SerijaUPoduznomPreseku.m_BojaSipke.m_nBoja},
        {2, -1, &poprecna, s.m_SerijaUPoprecnomPreseku.m_BojaSipke.m_nBoja},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.vrsta);
        // Colour and series are in place before Create(), which reads the outline from the series
        // and paints.
        dlg.boja = c.boja;
        dlg.presek = c.serija;
        Create(c.vrsta, true);
        // The bars in cross section stand along the view direction until it is tilted.
        edit->PromenaTransformacijeOrbite(Nagib(), 1);
        Paint();
        EXPECT_GT(Broj(AcedGetRGB(c.ocekivana)), 20);
        edit.reset();
    }
}

TEST_F(EditWithCmndGCpresekPrikazTest, EachBarIn3DStartsAtItsPointAndTurnsAboutXWithTheFlag)
{
    // The bars of a line with a height have a direction.
    CLinijaSerije linija = poduzna.GetLinijaSerije();
    ASSERT_TRUE(linija.SetDuzinaVisine(300, eKonstSerijaUPoduznomPreseku, CToler::gDefltTol));
    poduzna.SetLinijaSerije(linija);
    Create(2);
    OCArray<CDuz> sipke;
    // The reference for the comparison: the bar segments come straight from the series' line,
    // while the copies under test come from the preview.
    poduzna.GetLinijaSerije().GetGeometrijuZaCrtanjeKSPreseci(sipke, 0, CToler::gDefltTol, 0);
    // At least two bars are needed, so that the check covers more than a single position along the
    // line.
    ASSERT_GE(sipke.GetSize(), 2);
    CVektor n = poduzna.GetLinijaSerije().GetNormaluNaRavan();
    n.Normalizuj(CToler::gDefltTol);
    // Where across the bar's segment the far end of the L's long leg stands, per flag.
    double daleko[2][2] = {};
    for (int okoY : {0, 1})
    {
        SCOPED_TRACE(okoY);
        poduzna.SetOkoYose(okoY);
        OCArray<CPoliLinija3d> kopije;
        edit->DajGeometrije3d(kopije, CToler::gDefltTol);
        // The copies are matched to the segments by index, so equal counts are required before the
        // loop.
        ASSERT_EQ(sipke.GetSize(), kopije.GetSize());
        for (int i = 0; i < kopije.GetSize(); ++i)
        {
            // In the bar's system (d along its segment, n, d x n) the copy's lower corner is
            // the bar's point.
            const CTacka p = sipke[i].GetTeme1();
            CVektor d = sipke[i].GetVektor();
            d.Normalizuj(CToler::gDefltTol);
            // The order of the product fixes the sign of b, and with it which corner counts as the
            // lower one; n * d would point the other way.
            CVektor b = d * n;
            b.Normalizuj(CToler::gDefltTol);
            double najmanje[3] = {1e9, 1e9, 1e9}, najdalje = -1e9;
            for (int k = 0; k < kopije[i].BrojCvorova(); ++k)
            {
                const CVektor v = kopije[i].GetCvor(k) - p;
                const double c[3] = {CVektor::SkalarniProizvod(v, d), CVektor::SkalarniProizvod(v, n),
                                     CVektor::SkalarniProizvod(v, b)};
                // The smallest value is kept for each axis separately. Three minima of 0 mean that
                // the box around the copy begins at the bar's point, whichever way the flag turns
                // the bar.
                for (int j = 0; j < 3; ++j)
                    najmanje[j] = std::min(najmanje[j], c[j]);
                // Remembers the two cross coordinates of the node farthest along d. Among equally
                // far nodes the first is kept, and each further bar overwrites the entry, so the
                // last bar's values remain.
                if (c[0] > najdalje) najdalje = c[0], daleko[okoY][0] = c[1], daleko[okoY][1] = c[2];
            }
            for (int j = 0; j < 3; ++j)
                EXPECT_NEAR(0, najmanje[j], 1e-6) << i << " " << j;
        }
    }
    // Turned about x the long leg moves to the other side of the short one.
    EXPECT_NEAR(40, std::hypot(daleko[0][0] - daleko[1][0], daleko[0][1] - daleko[1][1]), 1.0);
}

TEST_F(EditWithCmndGCpresekPrikazTest, AStyleNameNotInTheListTakesTheFirstStylesDimensionLine)
{
    Create(1);
    // The result before the change. A constant 1 for unknown names would pass here too; only the
    // change of the first style to 0 below shows that the answer is read from that style.
    EXPECT_EQ(1, CEditWithCmndGCpresekPrikaz::KotnaLinijaStila(eKonstSerijaUPoduznomPreseku, L"nema takvog"));
    {
        // The block ends the manager's life, and the document is closed, before the function is
        // asked again.
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        auto* lista = dynamic_cast<CKonfigListaStilaKote_SerijaUPoduznomPreseku*>(
            d->GetStilKoteW().ConfigListW(SerijaUPoduznomPreseku));
        ASSERT_TRUE(lista && lista->Count() > 0);
        lista->DataSetW(0).m_stilOznake.m_bKotnaLinija = 0;
        mgr.closeobj(d);
    }
    EXPECT_EQ(0, CEditWithCmndGCpresekPrikaz::KotnaLinijaStila(eKonstSerijaUPoduznomPreseku, L"nema takvog"));
    EXPECT_EQ(0, CEditWithCmndGCpresekPrikaz::KotnaLinijaStila(eKonstSerijaUPoduznomPreseku, L""));
}

TEST_F(EditWithCmndGCpresekPrikazTest, DrawingSwitchOnlyForTheDrawingsBarsOfOneSeriesWithAPosition)
{
    Create(0);
    // The switch is reached through the preview, so the pointer is used only while this preview
    // exists.
    CAcadDrawingSwitch_presekPrikaz* prekidac = edit->DajPrekidac();
    ASSERT_TRUE(prekidac);
    EXPECT_FALSE(prekidac->GetDrawStatus());
    for (int vrsta = 0; vrsta <= 4; ++vrsta)
    {
        edit->PostaviNacinPrikaza(vrsta);
        EXPECT_EQ(vrsta >= 3, prekidac->IsDrawingApplicable()) << vrsta;
    }
    // The loop has left the view at kind 4, where the switch applied, so the refusal here comes
    // from the several series alone.
    dlg.vise = 1;
    EXPECT_FALSE(prekidac->IsDrawingApplicable());
    dlg.vise = 0;
    poduzna.SetParent(CId());
    EXPECT_FALSE(prekidac->IsDrawingApplicable());
    // Without a dialog there is no series to ask about, and the answer must be a plain refusal.
    edit->m_pDijalog = nullptr;
    EXPECT_FALSE(prekidac->IsDrawingApplicable());
}

TEST_F(EditWithCmndGCpresekPrikazTest, SeveralSeriesDrawNothingButTheSideLabels)
{
    dlg.vise = 1;
    dlg.boja = 3;
    for (int vrsta : {0, 1, 2})
    {
        Create(vrsta);
        EXPECT_EQ(0, Broj(BojaSipke())) << vrsta;
        EXPECT_EQ(0, Broj(AcedGetRGB(3))) << vrsta;
        // Side labels are expected in kind 1 and no text at all in kinds 0 and 2; the comparison
        // checks both directions at once.
        EXPECT_EQ(vrsta == 1, Broj(Tekst()) > 0) << vrsta;
        edit.reset();
    }
}

TEST_F(EditWithCmndGCpresekPrikazTest, SideLabelsFollowTheLineOnScreen)
{
    struct Slucaj
    {
        const char* ime;
        CTacka a, b;
    };
    const Slucaj slucajevi[] = {
        {"along x", CTacka(0, 0, 0), CTacka(1000, 0, 0)},
        {"turned by 90", CTacka(0, 0, 0), CTacka(0, 1000, 0)},
        {"turned by 180", CTacka(1000, 0, 0), CTacka(0, 0, 0)},
    };
    int prvi[4] = {};
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // The line is changed before Create(), so the new preview works out its labels from this
        // direction.
        Linija(poduzna, s.a, s.b);
        Create(1);
        CPoint t[4];
        ASSERT_TRUE(edit->DajTackeOznakaStrana(t));
        int r[4];
        edit->DajRedosledOznakaStrana(r);
        // The order is read as left, right, top, bottom. Pixel y grows downwards, so the top label
        // has the smallest y. The comparisons allow equality, because two labels may share a
        // coordinate.
        for (int j = 0; j < 4; ++j)
        {
            EXPECT_LE(t[r[0]].x, t[j].x);
            EXPECT_GE(t[r[1]].x, t[j].x);
            EXPECT_LE(t[r[2]].y, t[j].y);
            EXPECT_GE(t[r[3]].y, t[j].y);
        }
        // True only for the first case: the second line ends at x = 0 and the third starts at x =
        // 1000. Its order is kept for the comparisons that follow.
        if (s.a.GetX() == 0 && s.b.GetX() == 1000) std::copy(r, r + 4, prvi);
        if (s.b.GetY() == 1000)
        {
            // "@1@L" no longer stands left.
            EXPECT_NE(0, r[0]);
            EXPECT_NE(r[0], prvi[0]);
        }
        edit.reset();
    }
    // For a line along x each label stands in its own place, 0 to 3, so the turned cases are
    // measured against the untouched order.
    EXPECT_EQ(0, prvi[0]);
    EXPECT_EQ(1, prvi[1]);
    EXPECT_EQ(2, prvi[2]);
    EXPECT_EQ(3, prvi[3]);
}

TEST_F(EditWithCmndGCpresekPrikazTest, ADirectionMeetingNoSideStandsAtTheCentre)
{
    // The centre is (50, 20) and the inset 5. Direction (-1, 0) meets the side x = 0 and gives (5,
    // 20); (0, 1) meets y = 40 and gives (50, 35). The direction (0, 0) meets none and stays at
    // the centre.
    const CGabarit2d pogled(CTacka2d(0, 0), CTacka2d(100, 40));
    const struct
    {
        double dx, dy, x, y;
    } slucajevi[] = {{-1, 0, 5, 20}, {1, 0, 95, 20}, {0, 1, 50, 35}, {0, -1, 50, 5}, {0, 0, 50, 20}};
    for (const auto& s : slucajevi)
    {
        const CTacka2d p = CEditWithCmndGCpresekPrikaz::TackaNaIvici(pogled, 5, s.dx, s.dy);
        EXPECT_NEAR(p.GetX(), s.x, 1e-9);
        EXPECT_NEAR(p.GetY(), s.y, 1e-9);
    }
}

TEST_F(EditWithCmndGCpresekPrikazTest, WithoutDialogOrPositionNothingIsDrawn)
{
    poduzna.SetParent(CId());
    Create(0);
    EXPECT_EQ(0, Broj(BojaSipke()));
    // Called while the series has no position; the call has to get through without one.
    edit->AzurirajOrbitu();
    edit.reset();
    // The position is given back, so in the second part the dialog is the only thing missing.
    poduzna.SetParent(m_konst);
    Create(2);
    // Create() has already painted with the dialog attached. The redraw after it is taken away
    // must clear the picture and not leave the earlier bars standing.
    edit->m_pDijalog = nullptr;
    edit->RequestRedraw();
    Paint();
    EXPECT_EQ(0, Broj(AcedGetRGB(gEntDrawSett.getR().m_SerijaUPoduznomPreseku.m_BojaSipke.m_nBoja)));
}
} // namespace EditWithCmndGCpresekPrikazTests
