// The series-area preview: the cache of its kind, what it draws over the area, the segment
// picked by a click and the fixed point chosen by a right click; the defaults of the dialog
// interface of the variable dialogs.
#include "cmdbarseries/previews/EditWithCmndGCOblastSerije.h"
#include "cmdbarseries/tests/DijalogZaPrikaz2.h"
#include "testkit/SnimakProzora.h"
#include "testkit/CrtezFixture.h"
#include "entitystore/Serija.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "settings/EntityDrawSettings.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace EditWithCmndGCOblastSerijeTests
{
const int kWidth = 300, kHeight = 200;
// Fixed here, unlike the other colours the tests look for, which come from the drawing settings.
const COLORREF kBojaLinije = RGB(224, 224, 0);

CToler const& Tol()
{
    return CToler::gDefltTol;
}

class Preview : public CEditWithCmndGCOblastSerije
{
public:
    using CEditWithCmndGCOblastSerije::GetGC;
    // Destroyed here so that messages sent while the window closes still reach a complete object.
    ~Preview() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

// A 1000 x 500 area and its series line in two segments.
void Oblast(DijalogZaPrikaz2& d)
{
    // The first corner is repeated to close the outline. The series line is made from the finished
    // area and only then halved. The function fills its argument and returns nothing because
    // ASSERT needs a void function.
    ASSERT_TRUE(d.oblast.Init(
        Poli({CTacka(0, 0, 0), CTacka(1000, 0, 0), CTacka(1000, 500, 0), CTacka(0, 500, 0), CTacka(0, 0, 0)}),
        0, Tol()));
    ASSERT_TRUE(d.oblast.NapraviLinijuSerije(d.linija, -1, Tol(), 0));
    CArray<double, double> podela;
    podela.Add(0.5);
    d.linija.NapraviPodeluSegmenata(podela, Tol());
}

class EditWithCmndGCOblastSerijeTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        ::SetCursorPos(-500, -500);
        ASSERT_TRUE(
            dialog.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        // Has to precede Create, which hands both the line and the area to the cache.
        Oblast(dlg);
    }
    void TearDown() override
    {
        edit.reset();
        dialog.DestroyWindow();
        CrtezFixture::TearDown();
    }
    // The cache also takes the offsets from the dialog, so dlg.ofset has to be set before this
    // call.
    void Create(EtipSerije tip)
    {
        edit = std::make_unique<Preview>();
        ASSERT_TRUE(edit->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &dialog, 1106));
        edit->m_pDijalog = &dlg;
        edit->SetTipPrikaza(tip);
        edit->NapuniKesh(dlg.linija, dlg.oblast);
        edit->SetZoomAllGabarit(1);
        Paint();
    }
    void Paint() { ui::test::Paint(edit->m_hWnd); }
    void Klik(CTacka2d const& p, ui::test::Button b = ui::test::Button::Left, UINT keys = 0)
    {
        const CPoint q = edit->GetGC()->ToDisplayDevice(p);
        ui::test::MouseClick(edit->m_hWnd, POINT{q.x, q.y}, b, keys);
    }
    void Pomeri(CTacka2d const& p)
    {
        const CPoint q = edit->GetGC()->ToDisplayDevice(p);
        ui::test::MouseMove(edit->m_hWnd, POINT{q.x, q.y});
    }
    int Broj(COLORREF c)
    {
        const SnimakProzora snimak(edit->m_hWnd);
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                n += snimak(x, y) == c;
        return n;
    }
    static CEntPrDataSet_Dijalog const& Boje() { return gEntDrawSett.getR().m_Dijalog; }

    CWnd dialog;
    DijalogZaPrikaz2 dlg;
    // Declared after dlg, so it is destroyed before the dialog it points to.
    std::unique_ptr<Preview> edit;
};

TEST_F(EditWithCmndGCOblastSerijeTest, TheAreaKindsFillOverTheAreaWithTheOffsetsTheOthersAlongTheLine)
{
    // Four different values, so that offsets swapped between sides would give a different outline.
    dlg.ofset[0] = 10;
    dlg.ofset[1] = 20;
    dlg.ofset[2] = 30;
    dlg.ofset[3] = 40;
    for (EtipSerije tip : {ePromSerijaUPoduznomPreseku, ePromSerijaUOsnovi, eKonstSerijaUOsnovi})
    {
        SCOPED_TRACE((int)tip);
        Create(tip);
        // The expected cache is filled directly from the line: with the four offsets for the area
        // kinds, and with zeros for the kind that runs along the line.
        CKeshZaCrtanjeLinijeSerije ocekivan;
        const bool oblasti = tip != eKonstSerijaUOsnovi;
        if (oblasti)
            dlg.linija.NapuniKeshOblasti(ocekivan, dlg.oblast, tip, 10, 20, 30, 40, Tol());
        else
            dlg.linija.NapuniKesh(ocekivan, tip, 0, 0, 0, 0, Tol(), 0);
        const CKeshZaCrtanjeLinijeSerije& k = edit->DajKesh();
        // The flat copy of the line has segments only after the area filling, so it tells which of
        // the two ways the preview took.
        EXPECT_EQ(k.m_LinijaSerije2d.BrojSegmenata() > 0, oblasti);
        ASSERT_EQ(k.m_nizOkvira.GetSize(), ocekivan.m_nizOkvira.GetSize());
        ASSERT_EQ(k.m_nizOfsetnihLinija.GetSize(), ocekivan.m_nizOfsetnihLinija.GetSize());
        if (oblasti)
        {
            // The offsets reach the cache: without them there is no grown outline.
            CKeshZaCrtanjeLinijeSerije bez;
            dlg.linija.NapuniKeshOblasti(bez, dlg.oblast, tip, 0, 0, 0, 0, Tol());
            EXPECT_GT(k.m_nizOfsetnihLinija.GetSize(), 0);
            EXPECT_EQ(bez.m_nizOfsetnihLinija.GetSize(), 0);
        }
        // The sizes were found equal above, so the index is valid in both arrays.
        for (int i = 0; i < k.m_nizOfsetnihLinija.GetSize(); ++i)
            EXPECT_TRUE(k.m_nizOfsetnihLinija[i].IsEqual(ocekivan.m_nizOfsetnihLinija[i], Tol())) << i;
        edit.reset();
    }
}

TEST_F(EditWithCmndGCOblastSerijeTest, OnlyTheLongitudinalDialogDrawsTheSeriesLineBeneathTheBars)
{
    Create(eKonstSerijaUOsnovi);
    EXPECT_EQ(Broj(kBojaLinije), 0);
    // The sum shows that bars were drawn, so the zero count of the line's colour does not come
    // from an empty picture.
    EXPECT_GT(Broj((COLORREF)Boje().m_NormalnaLinija) + Broj((COLORREF)Boje().m_SelektovanaLinija), 0);
    edit.reset();
    Create(ePromSerijaUPoduznomPreseku);
    EXPECT_GT(Broj(kBojaLinije), 0);
}

TEST_F(EditWithCmndGCOblastSerijeTest, AHiddenBarIsDrawnSelectedOnlyInTheCurrentSegment)
{
    // In cross section the frames along the line are hidden.
    Create(eKonstSerijaUPoprecnomPreseku);
    edit->IzaberiSegment(1);
    Paint();
    // The frames and the segments they belong to are read from the cache, so the test needs no
    // positions of its own.
    CKeshZaCrtanjeLinijeSerije const& k = edit->DajKesh();
    const COLORREF selektovana = (COLORREF)Boje().m_SelektovanaLinija,
                   normalna = (COLORREF)Boje().m_NormalnaLinija;
    int skrivenih = 0;
    for (int i = 0; i < k.m_nizOkvira.GetSize(); ++i)
    {
        // A frame without segments has no nodes to probe, so it must be skipped before GetCvor.
        if (!k.m_nizSkrivenOkvir[i] || k.m_nizOkvira[i].BrojSegmenata() == 0) continue;
        ++skrivenih;
        // The probe is the middle of the frame's first edge, away from its corners where other
        // bars may meet.
        const CTacka2d a = k.m_nizOkvira[i].GetCvor(0), b = k.m_nizOkvira[i].GetCvor(1);
        const CPoint q =
            edit->GetGC()->ToDisplayDevice(CTacka2d((a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2));
        const COLORREF c = ui::test::GetPixel(edit->m_hWnd, q.x, q.y);
        SCOPED_TRACE(i);
        // A frame on the border of two segments carries both numbers and is drawn selected when
        // either of them is the current one.
        if (k.m_nizSegmentOkvira[i] == 1 || k.m_nizSusedniSegmentOkvira[i] == 1)
            EXPECT_EQ(c, selektovana);
        else
            EXPECT_TRUE(c != selektovana && c != normalna);
    }
    // Makes sure the loop really probed something; with no hidden frames it would pass without a
    // check.
    EXPECT_GT(skrivenih, 1);
}

TEST_F(EditWithCmndGCOblastSerijeTest, AfterADrawTheCandidatesAreTheLinesCandidates)
{
    Create(ePromSerijaUPoduznomPreseku);
    OCArray<CTacka> kandidati;
    // The line itself supplies the expected candidates, by the same tolerance.
    dlg.linija.GetMoguceFiksneTacke(kandidati, Tol());
    ASSERT_GT(kandidati.GetSize(), 1);
    EXPECT_EQ(edit->DajKandidate().GetSize(), kandidati.GetSize());
    // The fixed point marked in the dot colour.
    EXPECT_GT(Broj((COLORREF)Boje().m_TackastiSimbol), 0);
}

TEST_F(EditWithCmndGCOblastSerijeTest, SeveralSeriesDrawNothingAndKeepTheCandidates)
{
    Create(ePromSerijaUPoduznomPreseku);
    const int n = edit->DajKandidate().GetSize();
    // Changed after a normal draw, so there are stored candidates that a further draw could
    // overwrite.
    dlg.vise = 1;
    // A line with other candidates: a draw would change them.
    CArray<double, double> podela;
    podela.Add(0.25);
    podela.Add(0.5);
    podela.Add(0.75);
    dlg.linija.NapraviPodeluSegmenata(podela, Tol());
    edit->RequestRedraw();
    Paint();
    EXPECT_EQ(edit->DajKandidate().GetSize(), n);
    for (COLORREF c : {kBojaLinije, (COLORREF)Boje().m_NormalnaLinija, (COLORREF)Boje().m_SelektovanaLinija,
                       (COLORREF)Boje().m_TackastiSimbol})
        EXPECT_EQ(Broj(c), 0);
    // The cache was not filled again, so it still has bars and the click lands on a corner of one
    // of them; it is ignored because of the several series.
    Klik(edit->DajKesh().m_nizOkvira[0].GetCvor(0));
    EXPECT_TRUE(dlg.pozivi.empty());
}

TEST_F(EditWithCmndGCOblastSerijeTest, AClickOnTheBarsOfASegmentMakesItCurrentAndRefreshesTheDialog)
{
    Create(ePromSerijaUPoduznomPreseku);
    const CKeshZaCrtanjeLinijeSerije& k = edit->DajKesh();
    int drugi = -1;
    // A negative neighbour means that the frame belongs to segment 1 alone, so a click on it has
    // just one right answer.
    for (int i = 0; i < k.m_nizOkvira.GetSize() && drugi < 0; ++i)
        if (k.m_nizSegmentOkvira[i] == 1 && k.m_nizSusedniSegmentOkvira[i] < 0) drugi = i;
    ASSERT_GE(drugi, 0);
    CGabarit2d g;
    k.m_nizOkvira[drugi].GetGabarit(g);
    const CTacka2d sredina = g.GetCentar();
    // Tried with Shift while segment 0 is current, so a click that was not ignored would show up
    // as a request.
    Klik(sredina, ui::test::Button::Left, MK_SHIFT);
    EXPECT_TRUE(dlg.pozivi.empty());
    Klik(sredina);
    // The request carries no number, unlike that of the series-line preview; the new segment is
    // read from m_nTekuciSegment.
    EXPECT_EQ(dlg.pozivi, std::vector<std::string>{"osvezi"});
    EXPECT_EQ(edit->m_nTekuciSegment, 1);
}

TEST_F(EditWithCmndGCOblastSerijeTest, ARightClickOnAHoveredCandidateSetsTheFixedPointOnly)
{
    Create(ePromSerijaUPoduznomPreseku);
    const int stara = dlg.linija.GetIndexFiksneTacke();
    // Any candidate other than the fixed one will do, and the first two are sure to exist.
    const int nova = stara == 0 ? 1 : 0;
    // A copy, so that the candidates stored again by later draws cannot move the point being
    // clicked.
    const CTacka2d tacka = edit->DajKandidate()[nova];
    Pomeri(tacka);
    ASSERT_EQ(edit->DajKandidatPodKursorom(), nova);
    Klik(tacka, ui::test::Button::Right, MK_CONTROL);
    EXPECT_TRUE(dlg.pozivi.empty());
    Klik(tacka, ui::test::Button::Right);
    // No zoom request to the dialog's other previews: this interface has none to make.
    EXPECT_EQ(dlg.pozivi, std::vector<std::string>{"linija " + std::to_string(nova)});
    EXPECT_EQ(dlg.linija.GetIndexFiksneTacke(), nova);
    // The same point is the fixed one by now, so clicking it again must not hand the line over a
    // second time.
    dlg.pozivi.clear();
    Klik(tacka, ui::test::Button::Right);
    EXPECT_TRUE(dlg.pozivi.empty());
}

TEST_F(EditWithCmndGCOblastSerijeTest, TheUpperSideFollowsTheAreaAsThePreviewShowsIt)
{
    Create(ePromSerijaUPoduznomPreseku);
    CPoliLinija3d kontura;
    dlg.oblast.GetKaoPoli3d(kontura, Tol());
    CTransform T;
    // The expected side is worked out independently: outline and line go through the same
    // transform into the plane of the cache, are flattened with their arcs and passed to the
    // area's own function.
    dlg.linija.GetTransformToKesh(T, Tol());
    CPoliLinija2d k2, l2;
    // Transformisi changes the object it is called on, so the line is copied and dlg.linija stays
    // as the preview sees it.
    CPoliLinija3d kk = kontura, ll = dlg.linija.GetPoli3d();
    kk.Transformisi(T);
    ll.Transformisi(T);
    kk.GetProjektovanuPoli2dSaLukovima(k2, Tol());
    ll.GetProjektovanuPoli2dSaLukovima(l2, Tol());
    EXPECT_EQ(edit->NultiSegmentGore(),
              COblastSerije::NultiSegmentGore(k2, l2, dlg.linija.GetUgao(), Tol()) != 0);
    // Takes effect without a new draw, because the preview asks the dialog for the area at each
    // call; a null area gives false.
    dlg.imaOblast = false;
    EXPECT_FALSE(edit->NultiSegmentGore());
}

// The answers of the last five operations for a dialog that gives none of its own.
TEST(AInterfaceKaDijalogu2, TheOptionalAnswersHaveTheirDefaults)
{
    DijalogZaPrikaz2 d;
    // Called through the base type, as a preview does.
    AInterfaceKaDijalogu2& i = d;
    CPoliLinija3d kontura;
    CArray<int> iskljuceni;
    EXPECT_EQ(i.DajUgao(), 0.0);
    EXPECT_EQ(i.DajDodatnuKonturu(kontura), 0);
    EXPECT_EQ(i.DajIskljuceneSegmente(iskljuceni), 0);
    EXPECT_EQ(i.DajSamoOdabrane(), 0);
    EXPECT_EQ(i.DajBojuSerije(), -1);
    // The two output arguments must come back as empty as they went in.
    EXPECT_EQ(iskljuceni.GetSize(), 0);
    EXPECT_EQ(kontura.BrojSegmenata(), 0);
}
} // namespace EditWithCmndGCOblastSerijeTests
