// The plan preview: the record the series draws itself with, and the start and end letters
// at the edges of the view.
#include "cmdbarseries/previews/EditWithCmndGCprikaz.h"
#include "cmdbarseries/tests/DijalogZaPrikaz.h"
#include "testkit/SnimakProzora.h"
#include "testkit/CrtezFixture.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace EditWithCmndGCprikazTests
{
// Paints a real preview window over one series and reads the result back as pixels. The fixture
// keeps one chain: Linija puts a line into the series, the fake dialog points at that series,
// Create opens the preview, attaches the dialog, zooms and paints, and then Pogled gives the
// view's rectangle and Trazi the box of one colour inside it. A test that changes the view
// afterwards must paint again before it searches. Two tests judge no pixels: one calls the edge
// calculation directly, the other compares filled records before and after the series gets values
// of its own.
const int kWidth = 300, kHeight = 200;

class Preview : public CEditWithCmndGCprikaz
{
public:
    using CEditWithCmndGCprikaz::GetGC;
    ~Preview() override
    {
        // The window goes together with the object, so a test that stops early at a failed
        // assertion still leaves no window behind. The handle is null if Create never succeeded.
        if (m_hWnd) DestroyWindow();
    }
};

// The box of the pixels of the colour within the columns.
struct Okvir
{
    // The start values are an inverted box: 1 << 20 is 1048576, far beyond any column or row of
    // the preview, so the first hit replaces both minima, and -1 lies below the first pixel.
    int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1;
    // Testing x1 is enough because Trazi updates all four sides together for each hit.
    bool Prazan() const { return x1 < 0; }
    // Dividing by 2.0 keeps the half pixel: columns 3 to 6 give 4.5.
    double Cx() const { return (x0 + x1) / 2.0; }
    double Cy() const { return (y0 + y1) / 2.0; }
};

// Holds the parent window, the fake dialog, the series and the preview. The preview reaches the
// series through raw pointers, so it must be gone before the others are.
class EditWithCmndGCprikazTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        Linija(CTacka(0, 0, 0), CTacka(1000, 0, 0));
        // The dialog keeps a pointer to the fixture's series, so a later Linija changes what the
        // next preview draws without setting this again.
        dlg.serija = &serija;
    }
    void TearDown() override
    {
        // The child preview is destroyed before its parent window.
        edit.reset();
        dialog.DestroyWindow();
        CrtezFixture::TearDown();
    }
    // Replaces the series' line. A failed ASSERT_TRUE here leaves only this helper; the test
    // itself runs on.
    void Linija(CTacka const& a, CTacka const& b)
    {
        CLinijaSerije l;
        ASSERT_TRUE(l.SetDuz(CDuz(a, b), CVektor::zVektor, CToler::gDefltTol));
        serija.SetLinijaSerije(l);
    }
    void Create(const wchar_t* pocetak = nullptr)
    {
        edit = std::make_unique<Preview>();
        // A wider start label tells the two apart.
        if (pocetak) edit->m_strPocetak = pocetak;
        ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &dialog, 1105));
        // The dialog is attached after the window exists but before the forced paint, so that
        // paint already has a series to draw.
        edit->m_pDijalog = &dlg;
        edit->SetZoomAllGabarit(1);
        ui::test::Paint(edit->m_hWnd);
    }
    // Returns the box around the pixels that match the colour exactly, over the full height and
    // the columns from xOd up to but not including xDo. With no match the box stays empty. Two
    // labels in the same columns would merge into one box, so callers choose columns that separate
    // them.
    Okvir Trazi(COLORREF c, int xOd, int xDo)
    {
        const SnimakProzora snimak(edit->m_hWnd);
        Okvir o;
        for (int y = 0; y < kHeight; ++y)
            for (int x = xOd; x < xDo; ++x)
                if (snimak(x, y) == c)
                {
                    o.x0 = std::min(o.x0, x), o.x1 = std::max(o.x1, x);
                    o.y0 = std::min(o.y0, y), o.y1 = std::max(o.y1, y);
                }
        return o;
    }
    // The visible window in pixels of the display.
    CRect Pogled()
    {
        // The world window's two opposite corners are converted to pixels separately. Since a
        // world minimum need not be the upper left pixel, the rectangle is rebuilt from the
        // smaller and larger of each coordinate.
        const CGabarit2d g = edit->GetGC()->GetVisibleWorldWindow();
        const CPoint a = edit->GetGC()->ToDisplayDevice(g.GetMinTeme()),
                     b = edit->GetGC()->ToDisplayDevice(g.GetMaxTeme());
        return CRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
    }
    static COLORREF Tekst() { return (COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalanTekst; }

    CWnd dialog;
    DijalogZaPrikaz dlg;
    CKonstSerijaUosnovi serija;
    std::unique_ptr<Preview> edit;
};

// Each case draws the line in another direction and looks for the labels near the view's edges.
// Swapping the ends must swap the labels, which shows that they follow the line's direction and
// not the screen.
TEST_F(EditWithCmndGCprikazTest, StartAndEndLettersStandTenPixelsInsideTheEdgesOnTheSidesOfTheLine)
{
    struct Slucaj
    {
        const char* ime;
        CTacka a, b;
        // Where the start letter stands: -1 left or bottom, 1 right or top; along x or y.
        int strana;
        bool poX;
    };
    const Slucaj slucajevi[] = {
        {"along +x", CTacka(0, 0, 0), CTacka(1000, 0, 0), -1, true},
        {"along -x", CTacka(1000, 0, 0), CTacka(0, 0, 0), 1, true},
        {"along +y", CTacka(0, 0, 0), CTacka(0, 1000, 0), -1, false},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        Linija(s.a, s.b);
        Create(L"SSS");
        const CRect v = Pogled();
        // Only the outer thirds are searched, so each box can hold one label. For a view 300
        // pixels wide starting at 0 these are columns 0 to 99 and 200 to 299.
        const Okvir prvi = Trazi(Tekst(), v.left, v.left + v.Width() / 3),
                    drugi = Trazi(Tekst(), v.right - v.Width() / 3, v.right);
        if (s.poX)
        {
            ASSERT_FALSE(prvi.Prazan());
            ASSERT_FALSE(drugi.Prazan());
            EXPECT_NEAR(prvi.Cx(), v.left + 10, 2.5);
            // The distance is measured to the label's centre, not to its border, so the wide and
            // the narrow label share the same expectation. The tolerance of 2.5 pixels absorbs
            // rounding and glyph shape.
            EXPECT_NEAR(drugi.Cx(), v.right - 10, 2.5);
            EXPECT_NEAR(prvi.Cy(), v.CenterPoint().y, 2.5);
            EXPECT_NEAR(drugi.Cy(), v.CenterPoint().y, 2.5);
            // The start's label is the wider one.
            const Okvir& pocetak = s.strana < 0 ? prvi : drugi;
            const Okvir& kraj = s.strana < 0 ? drugi : prvi;
            EXPECT_GT(pocetak.x1 - pocetak.x0, kraj.x1 - kraj.x0);
        }
        else
        {
            // The end's label at the top edge (the command bar covers the bottom one).
            const Okvir gore = Trazi(Tekst(), v.left, v.right);
            ASSERT_FALSE(gore.Prazan());
            EXPECT_NEAR(gore.Cx(), v.CenterPoint().x, 2.5);
            EXPECT_NEAR(gore.Cy(), v.top + 10, 2.5);
            // A width under 10 pixels tells the short end label from the wide "SSS". Were both
            // visible, the merged box would fail the checks of the centre and the width.
            EXPECT_LT(gore.x1 - gore.x0, 10);
        }
        edit.reset();
    }
}

TEST_F(EditWithCmndGCprikazTest, LettersKeepToTheEdgesWhenZoomedIn)
{
    Create(L"SSS");
    // The view covers 450 to 550 of a line running from 0 to 1000, so both ends are outside it.
    // Labels tied to the end points would not be seen here; they have to be placed from the view's
    // edges.
    edit->SetGabarit(CGabarit2d(CTacka2d(450, -20), CTacka2d(550, 20)));
    // The new view reaches the pixels only through another paint.
    ui::test::Paint(edit->m_hWnd);
    const CRect v = Pogled();
    const Okvir levo = Trazi(Tekst(), v.left, v.left + v.Width() / 3),
                desno = Trazi(Tekst(), v.right - v.Width() / 3, v.right);
    ASSERT_FALSE(levo.Prazan());
    ASSERT_FALSE(desno.Prazan());
    EXPECT_NEAR(levo.Cx(), v.left + 10, 2.5);
    EXPECT_NEAR(desno.Cx(), v.right - 10, 2.5);
    EXPECT_GT(levo.x1 - levo.x0, desno.x1 - desno.x0);
}

// The ray starts at the view's centre (50, 20), with 50 to the vertical sides and 20 to the
// horizontal ones. Along (k, k) the top is met first, after 20 in y and therefore 20 in x, giving
// (70, 40). Along (1, 0) only the right side can be met, at (100, 20).
TEST_F(EditWithCmndGCprikazTest, TheRayFromTheMiddleStopsAtTheNearerSide)
{
    const CGabarit2d pogled(CTacka2d(0, 0), CTacka2d(100, 40));
    struct Slucaj
    {
        double dx, dy, x, y;
    };
    // The component of a unit vector at 45 degrees.
    const double k = std::sqrt(0.5);
    for (const Slucaj& s :
         {Slucaj{1, 0, 100, 20}, Slucaj{-1, 0, 0, 20}, Slucaj{0, 1, 50, 40}, Slucaj{k, k, 70, 40}})
    {
        const CTacka2d p = CEditWithCmndGCprikaz::TackaNaIvici(pogled, CVektor2d(s.dx, s.dy));
        EXPECT_NEAR(p.GetX(), s.x, 1e-9);
        EXPECT_NEAR(p.GetY(), s.y, 1e-9);
    }
}

TEST_F(EditWithCmndGCprikazTest, SeveralSeriesDrawNoSeriesButTheLabels)
{
    dlg.vise = 1;
    // Gives the series a colour index the test can search for by itself, apart from the label
    // text.
    dlg.boja = 1;
    Create();
    EXPECT_TRUE(Trazi(AcedGetRGB(1), 0, kWidth).Prazan());
    EXPECT_FALSE(Trazi(Tekst(), 0, kWidth).Prazan());
    edit.reset();
    // The same colour with the flag cleared must appear, which proves that the empty result above
    // came from the flag and not from a wrong colour.
    dlg.vise = 0;
    Create();
    EXPECT_FALSE(Trazi(AcedGetRGB(1), 0, kWidth).Prazan());
}

TEST_F(EditWithCmndGCprikazTest, TheRecordCarriesTheDialogsValuesTheOwnOnesAndTheFormwork)
{
    Create();
    const CEntityPropertyDataSet& s = gEntDrawSett.getR();
    {
        // No own values, no position: the settings' colour, nothing else.
        CPodaciZaDCCrtanjeKSO p;
        edit->PopuniPodatke(serija, p);
        // Without a position the number is -1, which no real position number in this test can be
        // mistaken for.
        EXPECT_EQ(p.m_nRedniBrojPozicije, -1);
        EXPECT_EQ(p.m_crBoja, AcedGetRGB(s.m_SerijaUOsnovi.m_BojaSipke.m_nBoja));
        EXPECT_EQ(p.m_crBojaSimbola, CPodaciZaDCCrtanjeSerije::kBezBoje);
        EXPECT_EQ(p.m_crBojaRBRPoz, CPodaciZaDCCrtanjeSerije::kBezBoje);
        EXPECT_EQ(p.m_crBojaTekstaKote, CPodaciZaDCCrtanjeSerije::kBezBoje);
        EXPECT_EQ(p.m_nVrstaSimbola, 0);
        EXPECT_TRUE(p.m_strOpisOplate.IsEmpty());
    }
    // A position in a formwork with a description and quantity.
    CId pozicija;
    {
        // The managed objects are opened and filled inside this block, and only the position's id
        // leaves it. The manager is gone by the time the preview looks the position up.
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        const CId oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        o->PostaviOpis(L"Ploca");
        o->SetKolicina(3);
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(7);
        // The unique_ptr deletes the array object from ObjectArrayW at the end of the statement,
        // after DodajNovi has returned the new position's id.
        pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
    }
    // The parent id is the record's route to the formwork: from the series to the position, and on
    // to the description and quantity.
    serija.SetParent(pozicija);
    serija.PostaviJeLiSopstvenaVrstaSimbola(1);
    serija.PostaviVrstuSimbola(2);
    serija.PostaviSopstvenuBojuSimbola(3);
    serija.PostaviJeLiSopstvenaBojaRBRPoz(1);
    serija.PostaviSopstvenuBojuRBRPoz(4);
    dlg.brojPozicije = 7;
    dlg.boja = 5;
    CPodaciZaDCCrtanjeKSO p;
    edit->PopuniPodatke(serija, p);
    EXPECT_EQ(p.m_nRedniBrojPozicije, 7);
    // The dialog's colour index 5 now replaces the settings' colour checked in the first block.
    EXPECT_EQ(p.m_crBoja, AcedGetRGB(5));
    EXPECT_EQ(p.m_nVrstaSimbola, 2);
    // The symbol colour is not the series' own: its flag is clear.
    EXPECT_EQ(p.m_crBojaSimbola, CPodaciZaDCCrtanjeSerije::kBezBoje);
    EXPECT_EQ(p.m_crBojaRBRPoz, AcedGetRGB(4));
    EXPECT_EQ(p.m_crBojaTekstaKote, CPodaciZaDCCrtanjeSerije::kBezBoje);
    EXPECT_EQ(p.m_strOpisOplate, CString(L"Ploca"));
    EXPECT_EQ(p.m_nKolicinaOplate, 3);
}
} // namespace EditWithCmndGCprikazTests
