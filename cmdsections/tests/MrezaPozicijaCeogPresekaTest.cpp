/*
 * Checks the position grid of the dialog from its row data to its cells. The fixture stores six
 * positions of different kinds, and the first tests ask static functions which of them become rows
 * and which row is highlighted, without a window. The later tests create a dialog with a
 * placeholder control, let Napravi build the grid and then fill it with Popuni. Napravi comes
 * before Popuni, and Popuni before Istakni and MenjaIzbor, whose row numbers refer to the filled
 * grid. The header is row 0, so list index i is grid row i + 1.
 */
#include "cmdsections/MrezaPozicijaCeogPreseka.h"
#include "CeoPresekFixture.h"
#include "command/positions/BiracOplateIPozicije.h"
#include "command/positions/GridCellOblikPoz.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "ui/CButton.h"
#include "ui/CDialog.h"
#include "ui/System.h"

#include <gtest/gtest.h>

#include <vector>

namespace MrezaPozicijaCeogPresekaTests
{

// The dialog: a window with the placeholder of the grid, hearing the grid's focus moves.
struct Prozor : CWnd, AExtGridCtrlNotificationHandler
{
    Prozor()
    {
        EXPECT_TRUE(CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        // The placeholder is 300 x 200 and has ID 10001. The layout test relies on both the height
        // of 200 and the ID, so a change here must be repeated there.
        EXPECT_TRUE(mesto.Create(L"", WS_CHILD, CRect(0, 40, 300, 240), this, 10001));
    }
    // The tests declare the grid object after the dialog, so it is destroyed first, while this
    // window still exists.
    ~Prozor() override { DestroyWindow(); }
    void GridFocusChanged(int, int red, int) override { redovi.push_back(red); }
    bool GridEndEdit(int, int, int, CString) override { return false; }
    void GridRClick(int, int) override {}
    CButton mesto;
    std::vector<int> redovi;
};

// Position 1 a straight bar without instances (from the base fixture); 2 a spiral; 3 a closed
// 30 x 50 stirrup with two instances outside the schedule; 4 a polyline out of plane; 5 a
// variable straight bar with a scheduled instance; 6 a circle. Made out of number order.
class MrezaPozicijaCeogPresekaTest : public CeoPresekFixture
{
protected:
    // m_nSledeciBroj sets the number of the next position made. Setting it to 4, then 2, then 6
    // stores the positions out of order, so a list in number order has to be sorted. The stirrup
    // takes 3 because it follows the spiral.
    void SetUp() override
    {
        // A fatal failure in the base SetUp would return only from that function, so it is checked
        // here before its objects are used.
        ASSERT_NO_FATAL_FAILURE(CeoPresekFixture::SetUp());
        m_nSledeciBroj = 4;
        m_van = Pozicija(L"B500B", L"10",
                         std::make_unique<CGeometrijaSipke>(
                             Poli({CTacka(0, 0, 0), CTacka(50, 0, 0), CTacka(50, 50, 0), CTacka(50, 50, 40)}))
                             .get());
        m_nSledeciBroj = 2;
        CGeometrijaSipke spirala;
        ASSERT_EQ(1, spirala.SetSpirala(CTacka(0, 0, 0), CTacka(100, 0, 0), 10, 5, CVektor::zVektor));
        m_spirala = Pozicija(L"B500B", L"8", &spirala);
        m_uzengija = Uzengija(Pravougaonik());
        for (int i = 0; i < 2; ++i)
            U(m_uzengija, 0, IzvanSpecifikacije());
        m_nSledeciBroj = 6;
        CGeometrijaSipke krug;
        ASSERT_EQ(1, krug.SetKrug(CTacka(0, 0, 0), CTacka(20, 0, 0), 0, CVektor::zVektor));
        m_krug = Pozicija(L"B500B", L"8", &krug);
        m_varijabilna = Varijabilna(5);
        // A plain CSipka keeps its default schedule setting, unlike the two stirrup instances
        // above. This is what gives position 5 its pieces.
        U(m_varijabilna, 0, new CSipka);
    }

    // An instance that puts no pieces in the schedule.
    static CSipka* IzvanSpecifikacije()
    {
        auto* s = new CSipka;
        s->SetSpecifikacija(0);
        return s;
    }

    // Stores the position directly in array 0 of the formwork with the number given, so
    // m_nSledeciBroj plays no part. The formwork is opened for the insertion and closed
    // afterwards; the unique_ptr frees the array wrapper before that close.
    CId Varijabilna(int broj)
    {
        auto* p = new CVarPozicijaSipke;
        p->SetRedniBr(broj);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"16");
        p->SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)})));
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }

    // The document is closed again before the function returns, so the grid can open it itself
    // when Popuni looks for the current position.
    void TekucaPozicija(const CId& id)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetTekucaPozicija(id);
        mgr.closeobj(d);
    }

    // Keeps the row order, so one comparison checks both which positions are listed and how they
    // are sorted.
    static std::vector<int> Brojevi(const std::vector<SPozInfo>& redovi)
    {
        std::vector<int> out;
        for (const SPozInfo& r : redovi)
            out.push_back(r.m_nRedniBroj);
        return out;
    }

    CId m_spirala, m_uzengija, m_van, m_varijabilna, m_krug;
};

// Of the six positions the stirrup grid drops 2 (spiral), 4 (out of plane) and 5 (variable), which
// leaves 1, 3 and 6.
TEST_F(MrezaPozicijaCeogPresekaTest, TheStirrupGridKeepsConstantPlanarNonSpiralPositionsInNumberOrder)
{
    using M = CMrezaPozicijaCeogPreseka;
    // The stirrup flag is not asked: the straight bar 1 is a candidate.
    EXPECT_EQ((std::vector<int>{1, 3, 6}), Brojevi(M::Redovi(m_oplata, M::kUzengije)));
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5, 6}), Brojevi(M::Redovi(m_oplata, M::kSipke)));
    EXPECT_TRUE(M::Redovi(CId(), M::kSipke).empty());
    // The id of an existing object that is not a formwork gives an empty list, just as the null id
    // does.
    EXPECT_TRUE(M::Redovi(m_uzengija, M::kSipke).empty());
}

TEST_F(MrezaPozicijaCeogPresekaTest, RowsShowEveryPositionAsConstantWithItsInstanceImage)
{
    using M = CMrezaPozicijaCeogPreseka;
    const std::vector<SPozInfo> redovi = M::Redovi(m_oplata, M::kSipke);
    ASSERT_EQ(6u, redovi.size());
    struct Slucaj
    {
        int broj;
        int uzengija;
        int slika;
    };
    // 5 without instances; a stirrup with instances but no pieces 7 + 3; the variable bar shown
    // as a plain bar with pieces, 6.
    for (const Slucaj& s : {Slucaj{1, 0, 5}, Slucaj{2, 0, 5}, Slucaj{3, 1, 10}, Slucaj{4, 0, 5},
                            Slucaj{5, 0, 6}, Slucaj{6, 0, 5}})
    {
        // Indexing by number - 1 works because the bar grid lists all six positions in number
        // order; the size assertion above keeps the index in range.
        const SPozInfo& r = redovi[s.broj - 1];
        // Holds for position 5 too, although it is stored as a CVarPozicijaSipke.
        EXPECT_EQ(0, r.m_bVarijabilna) << s.broj;
        EXPECT_EQ(s.uzengija, r.m_bUzengija) << s.broj;
        EXPECT_EQ(s.slika, CBiracOplateIPozicije::Ikona(r)) << s.broj;
        // No transport-length marks in these grids.
        EXPECT_EQ(0, r.m_bPrekoracenaDuzinaZaPrevoz + r.m_bZadataDuzinaZaPrevoz) << s.broj;
    }
    // Index 2 is position 3, the stirrup.
    EXPECT_EQ(L"8", redovi[2].m_strOblArm);
    EXPECT_EQ(L"B500B", redovi[2].m_strCelik);
}

// Rows are counted from 1 under the header. The listed positions 1, 3 and 6 therefore sit in rows
// 1, 2 and 3.
TEST_F(MrezaPozicijaCeogPresekaTest, TheHighlightedRowIsThePositionsElseTheFocusRowElseTheFirst)
{
    using M = CMrezaPozicijaCeogPreseka;
    const std::vector<SPozInfo> redovi = M::Redovi(m_oplata, M::kUzengije); // 1, 3, 6
    struct Slucaj
    {
        CId pozicija;
        int fokus;
        int red;
    };
    const CId drugde = m_spirala; // not a candidate
    // A listed position wins over the focus: the stirrup gives row 2 with the focus on 3. For an
    // unlisted one a focus of 3 is kept, while 0, 4 and -1 are no data rows and fall back to 1. A
    // null id gives row 1 even with a valid focus of 3.
    for (const Slucaj& s : {Slucaj{m_uzengija, 3, 2}, Slucaj{m_krug, -1, 3}, Slucaj{m_pozicija, 2, 1},
                            Slucaj{drugde, 0, 1}, Slucaj{drugde, 1, 1}, Slucaj{drugde, 3, 3},
                            Slucaj{drugde, 4, 1}, Slucaj{drugde, -1, 1}, Slucaj{CId(), 3, 1}})
        EXPECT_EQ(s.red, M::RedZaIsticanje(redovi, s.pozicija, s.fokus)) << s.fokus;
    // Without rows the answer is -1, whether or not a position is given.
    EXPECT_EQ(-1, M::RedZaIsticanje({}, m_uzengija, 1));
    EXPECT_EQ(-1, M::RedZaIsticanje({}, CId(), 1));
}

TEST_F(MrezaPozicijaCeogPresekaTest, TheGridIsAFourColumnListCutToWholeRows)
{
    Prozor dlg;
    CMrezaPozicijaCeogPreseka m(CMrezaPozicijaCeogPreseka::kUzengije, &dlg);
    m.Napravi(&dlg, 10001);
    CExtGridCtrl& g = m.Grid();
    ASSERT_TRUE(HWND(g));
    EXPECT_EQ(10001, g.GetDlgCtrlID());
    EXPECT_EQ(4, g.GetColumnCount());
    EXPECT_EQ(1, g.GetFixedRowCount());
    EXPECT_EQ(1, g.GetFixedColumnCount());
    EXPECT_TRUE(g.GetListMode());
    const int visina = g.GetDefCellHeight();
    EXPECT_GE(visina, 26);
    CRect okvir, klijent;
    g.GetWindowRect(&okvir);
    // Integer division keeps the whole rows that fit in the placeholder's height of 200. With a
    // row height of 26 that is 7 rows, 182, and 5 more makes 187.
    EXPECT_EQ(200 / visina * visina + 5, okvir.Height());
    g.GetClientRect(&klijent);
    EXPECT_EQ(60, g.GetColumnWidth(0));
    // The shape column takes what the others leave: 140 is 60 + 50 + 30, and the width of a
    // vertical scroll bar is kept free as well.
    EXPECT_EQ(klijent.Width() - 140 - ::GetSystemMetrics(SM_CXVSCROLL), g.GetColumnWidth(1));
    EXPECT_EQ(50, g.GetColumnWidth(2));
    EXPECT_EQ(30, g.GetColumnWidth(3));
    EXPECT_EQ(2, g.GetItemImage(0, 0));
    EXPECT_EQ(L"Oblik", g.GetItemText(0, 1));
    EXPECT_EQ(L"Arm", g.GetItemText(0, 2));
    EXPECT_EQ(L"\u00D8", g.GetItemText(0, 3));
}

TEST_F(MrezaPozicijaCeogPresekaTest, FillingHighlightsThePreselectionAndChoosingMovesIt)
{
    Prozor dlg;
    CMrezaPozicijaCeogPreseka m(CMrezaPozicijaCeogPreseka::kUzengije, &dlg);
    m.Napravi(&dlg, 10001);
    CExtGridCtrl& g = m.Grid();
    // Checks columns 1 to 3 of the data rows, so a highlight left behind on the previous row fails
    // as surely as a missing one.
    auto pozadine = [&](int istaknut)
    {
        for (int r = 1; r < g.GetRowCount(); ++r)
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(r == istaknut ? RGB(224, 224, 255) : RGB(255, 255, 255), g.GetItemBkColour(r, k))
                    << r << k;
    };

    // Without a given position the document's current one is preselected.
    TekucaPozicija(m_uzengija);
    EXPECT_EQ(m_uzengija, m.Popuni(m_oplata, CId()));
    // Three candidates and the header.
    ASSERT_EQ(4, g.GetRowCount());
    EXPECT_EQ(L"3", g.GetItemText(2, 0));
    EXPECT_EQ(10, g.GetItemImage(2, 0));
    EXPECT_EQ(5, g.GetItemImage(1, 0));
    EXPECT_TRUE(dynamic_cast<CGridCellOblikPoz*>(g.GetCell(2, 1)));
    EXPECT_EQ(L"8", g.GetItemText(2, 3));
    EXPECT_EQ(2, m.IstaknutiRed());
    EXPECT_EQ(2, g.GetFocusCell().row);
    pozadine(2);

    // The given position wins over the current one.
    EXPECT_EQ(m_krug, m.Popuni(m_oplata, m_krug));
    EXPECT_EQ(3, g.GetFocusCell().row);
    pozadine(3);

    // The header, the highlighted row and rows past the end change nothing.
    for (int r : {-1, 0, 3, 4})
    {
        // MenjaIzbor tells whether a row would change the choice; Istakni makes the change and
        // returns the id chosen afterwards. Here row 3 is highlighted and 4 is past the end, so
        // the circle stays chosen.
        EXPECT_FALSE(m.MenjaIzbor(r)) << r;
        EXPECT_EQ(m_krug, m.Istakni(r)) << r;
    }
    pozadine(3);
    for (int r : {1, 2})
        EXPECT_TRUE(m.MenjaIzbor(r)) << r;
    EXPECT_EQ(m_pozicija, m.Istakni(1));
    EXPECT_EQ(1, m.IstaknutiRed());
    pozadine(1);

    // A position that is not listed keeps the focus row.
    g.SetFocusCell(2, 1);
    // The spiral is not in the stirrup grid. The highlight was on row 1 but the focus was moved to
    // row 2, so the stirrup in row 2 is chosen.
    EXPECT_EQ(m_uzengija, m.Popuni(m_oplata, m_spirala));
    pozadine(2);
}

TEST_F(MrezaPozicijaCeogPresekaTest, AFormworkWithoutCandidatesLeavesTheHeaderAndNoChoice)
{
    Prozor dlg;
    CMrezaPozicijaCeogPreseka m(CMrezaPozicijaCeogPreseka::kUzengije, &dlg);
    m.Napravi(&dlg, 10001);
    // Fills the grid first, so that the next Popuni has old rows and an old highlight to clear.
    EXPECT_EQ(m_uzengija, m.Popuni(m_oplata, m_uzengija));
    CId prazna;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        prazna = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
    }
    // The preselected stirrup belongs to the other formwork, so it must not come back as the
    // choice here.
    EXPECT_TRUE(m.Popuni(prazna, m_uzengija).IsNull());
    EXPECT_EQ(1, m.Grid().GetRowCount());
    EXPECT_EQ(-1, m.IstaknutiRed());
    for (int r : {0, 1})
        EXPECT_FALSE(m.MenjaIzbor(r)) << r;
    EXPECT_TRUE(m.Istakni(1).IsNull());
}

} // namespace MrezaPozicijaCeogPresekaTests
