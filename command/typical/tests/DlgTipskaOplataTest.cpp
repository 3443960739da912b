#include "command/typical/DlgTipskaOplata.h"
#include "command/typical/KomandaTOplata.h"

#include "DijalogTipskeFixture.h"
#include "TipskiPregledFixture.h"
#include "coresvc/RegUtility.h"
#include "entitystore/BazaTipskihObjekata.h"
#include "host/AcDbDimension.h"
#include "host/AcDbPolyline.h"
#include "host/DbSymbolTable.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/CrtezFixture.h"
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"
#include "testkit/Uzorak.h"
#include "testkit/VozacDijaloga.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace DlgTipskaOplataTests
{
using namespace dijalog_tipske;
using tipski_pregled::Oblik;

// A w x h rectangle as four edges.
CTipskiLinEnt Pravougaonik(const wchar_t* ime, double w, double h)
{
    const CTacka2d a(0, 0), b(w, 0), c(w, h), d(0, h);
    CTipskiLinEnt t = Oblik({{a, b}, {b, c}, {c, d}, {d, a}});
    t.SetIme(ime);
    return t;
}

// A step: the mirror about X or Y shows in its polylines.
CTipskiLinEnt Stepenik()
{
    CTipskiLinEnt t = tipski_pregled::Stepenik();
    t.SetIme(L"Stepenik");
    return t;
}

// The nodes of the dialog polylines, in order.
std::vector<std::pair<double, double>> Cvorovi(CTipskiLinEnt const& t)
{
    OCArray<CPoliLinija2d> poli;
    t.GetPoliesZaDialog(poli, CToler::gDefltTol);
    std::vector<std::pair<double, double>> v;
    for (int i = 0; i < poli.GetSize(); ++i)
        for (int j = 0; j < poli[i].BrojCvorova(); ++j)
            v.push_back(
                {std::round(poli[i].GetCvor(j).GetX() * 1e6), std::round(poli[i].GetCvor(j).GetY() * 1e6)});
    return v;
}

class DlgTipskaOplataTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CrtezFixture::SetUp());
        m_idx = CBazaTipskihObjekata::idxActiveOplata;
        CBazaTipskihObjekata::idxActiveOplata = 0;
        CDlgTipskaOplata::m_bInitSimX = CDlgTipskaOplata::m_bInitSimY = 0;
        CDlgTipskaOplata::m_initTLE = CTipskiLinEnt();
        // The databases in a folder of this test.
        wchar_t lokalni[260];
        CRegUtility().ReadText(L"Path", L"LocalPath", lokalni, 260, L"", 1);
        m_strLokalni = lokalni;
        const std::wstring folder = m_folder.Path().wstring() + L"/";
        ASSERT_TRUE(CRegUtility().WriteText(L"Path", L"LocalPath", folder.c_str(), 2, 1));
    }
    void TearDown() override
    {
        CRegUtility().WriteText(L"Path", L"LocalPath", m_strLokalni, 2, 1);
        CBazaTipskihObjekata::idxActiveOplata = m_idx;
        CDlgTipskaOplata::m_bInitSimX = CDlgTipskaOplata::m_bInitSimY = 0;
        CDlgTipskaOplata::m_initTLE = CTipskiLinEnt();
        CrtezFixture::TearDown();
    }
    // n rectangles 100, 110, ... wide, the first a step when stepenik is set.
    static void Baza(int n, bool stepenik = false)
    {
        CBazaTipskihObjekata b;
        for (int i = 0; i < n; ++i)
        {
            CString ime;
            ime.Format(L"O%d", i);
            b.m_niz.Add(i == 0 && stepenik ? Stepenik() : Pravougaonik(ime, 100.0 + 10 * i, 50));
        }
        ASSERT_EQ(1, b.Save(etoOplata));
    }
    // A dimension style added to the drawing.
    AcDbObjectId DodajStil(const wchar_t* ime)
    {
        AcDbDimStyleTable* stilovi = nullptr;
        EXPECT_EQ(Acad::eOk, m_db->getDimStyleTable(stilovi, AcDb::kForWrite));
        auto* r = new AcDbDimStyleTableRecord;
        r->setName(ime);
        AcDbObjectId id;
        stilovi->add(id, r);
        r->close();
        stilovi->close();
        return id;
    }
    static int Otvori(std::function<void(CDlgTipskaOplata&)> korak)
    {
        CDlgTipskaOplata dlg(nullptr);
        return Pokreni(dlg, korak);
    }
    static void Ok(CDialog& d) { Posalji(d, IDOK, BN_CLICKED); }

    int m_idx = 0;
    CScratchFolder m_folder;
    CString m_strLokalni;
};

// The opening: 15 cells in five columns by three rows, the frame's text gone, the value field
// disabled, one page of 15 with both page buttons off, the styles in table order with the
// current one selected.
TEST_F(DlgTipskaOplataTest, Otvaranje)
{
    Baza(15);
    DodajStil(L"S2");
    const AcDbObjectId s3 = DodajStil(L"S3");
    ASSERT_EQ(Acad::eOk, m_db->setDimstyle(s3));
    const COLORREF boja = (COLORREF)gEntDrawSett.getR().m_Dijalog.m_NormalnaLinija;
    Otvori(
        [&](CDlgTipskaOplata& d)
        {
            CString naslov;
            d.GetWindowText(naslov);
            EXPECT_EQ(CString(L"Tipska oplata"), naslov);
            EXPECT_EQ(CString(), Tekst(d.m_stMatrica));
            EXPECT_FALSE(::IsWindowEnabled(d.m_edUnos.m_hWnd));
            CRect okvir;
            d.m_stMatrica.GetWindowRect(&okvir);
            d.ScreenToClient(&okvir);
            const int w = okvir.Width() / 5, h = okvir.Height() / 3;
            for (int i : {0, 4, 5, 14})
            {
                CWnd* c = d.GetDlgItem(11300 + i);
                ASSERT_TRUE(c) << i;
                CRect r;
                c->GetWindowRect(&r);
                d.ScreenToClient(&r);
                EXPECT_EQ(okvir.left + w * (i % 5), r.left) << i;
                EXPECT_EQ(okvir.top + h * (i / 5), r.top) << i;
                EXPECT_EQ(w - 1, r.Width()) << i;
                EXPECT_EQ(70, d.m_celije[i].m_nVelicinaFonta) << i;
                EXPECT_EQ(boja, d.m_celije[i].m_bojaLinije) << i;
            }
            EXPECT_FALSE(d.GetDlgItem(11315));
            EXPECT_EQ(CString(L"O14"), d.m_celije[14].m_strNaziv);
            EXPECT_EQ(CString(L"O0"), d.GetTipskiLinEnt().GetIme());
            EXPECT_FALSE(::IsWindowEnabled(d.m_btnPrethodna.m_hWnd));
            EXPECT_FALSE(::IsWindowEnabled(d.m_btnSledeca.m_hWnd));
            d.GCNotify_OnKeyPressed(0, VK_END);
            EXPECT_EQ(0, d.m_nPocetakStrane);
            ASSERT_EQ(3, d.m_cmbStilKote.GetCount());
            CString stil;
            d.m_cmbStilKote.GetLBText(0, stil);
            EXPECT_EQ(CString(L"Standard"), stil);
            d.m_cmbStilKote.GetLBText(1, stil);
            EXPECT_EQ(CString(L"S2"), stil);
            EXPECT_EQ(2, d.m_cmbStilKote.GetCurSel());
            d.EndDialog(IDCANCEL);
        });
}

// Styles beyond "Standard" and the current one come back from the saved drawing in their
// order, so the next opening offers them again.
TEST_F(DlgTipskaOplataTest, StiloviPosleSnimanja)
{
    DodajStil(L"S2");
    const AcDbObjectId s3 = DodajStil(L"S3");
    ASSERT_EQ(Acad::eOk, m_db->setDimstyle(s3));
    const std::wstring put = (m_folder.Path() / "stilovi.dxf").wstring();
    ASSERT_EQ(Acad::eOk, m_db->dxfOut(put.c_str()));
    AcDbDatabase db(false);
    ASSERT_EQ(Acad::eOk, db.dxfIn(put.c_str()));
    std::vector<std::wstring> imena;
    AcDbDimStyleTable* stilovi = nullptr;
    ASSERT_EQ(Acad::eOk, db.getDimStyleTable(stilovi, AcDb::kForRead));
    AcDbSymbolTable::Iterator* it = nullptr;
    stilovi->newIterator(it);
    for (; !it->done(); it->step())
    {
        AcDbSymbolTableRecord* r = nullptr;
        ASSERT_EQ(Acad::eOk, it->getRecord(r, AcDb::kForRead));
        imena.push_back(r->name());
        if (r->objectId() == db.dimstyle()) imena.back() += L"*";
        r->close();
    }
    delete it;
    stilovi->close();
    EXPECT_EQ((std::vector<std::wstring>{L"Standard", L"S2", L"S3*"}), imena);
}

// The pages and the keys over 30 and 16 formworks; the buttons follow the page.
TEST_F(DlgTipskaOplataTest, StraniceIKljucevi)
{
    Baza(30);
    Otvori(
        [](CDlgTipskaOplata& d)
        {
            d.GCNotify_OnKeyPressed(0, VK_END);
            EXPECT_EQ(15, d.m_nPocetakStrane);
            EXPECT_TRUE(::IsWindowEnabled(d.m_btnPrethodna.m_hWnd));
            EXPECT_FALSE(::IsWindowEnabled(d.m_btnSledeca.m_hWnd));
            EXPECT_EQ(CString(L"O15"), d.m_celije[0].m_strNaziv);
            d.EndDialog(IDCANCEL);
        });
    Baza(16);
    Otvori(
        [](CDlgTipskaOplata& d)
        {
            // Down on cell 12 of page 0: cell 2 of page 15, which holds one formwork.
            d.GCNotify_OnLeftMouseButton(12);
            d.GCNotify_OnKeyPressed(12, VK_DOWN);
            EXPECT_EQ(15, d.m_nPocetakStrane);
            EXPECT_EQ(2, d.m_idxActive);
            EXPECT_EQ(1, d.m_celije[2].m_bAktivna);
            EXPECT_EQ(0, d.m_celije[12].m_bAktivna);
            EXPECT_EQ(0, d.m_celije[1].m_poliLinije.GetSize());
            EXPECT_LT(0, d.m_celije[0].m_poliLinije.GetSize());
            for (unsigned long long k : {VK_INSERT, VK_DELETE})
            {
                d.GCNotify_OnKeyPressed(2, k);
                EXPECT_EQ(15, d.m_nPocetakStrane);
                EXPECT_EQ(2, d.m_idxActive);
            }
            d.GCNotify_OnKeyPressed(2, VK_UP);
            EXPECT_EQ(0, d.m_nPocetakStrane);
            EXPECT_EQ(12, d.m_idxActive);
            // The page buttons send Page Down and Page Up.
            Posalji(d, CDlgTipskaOplata::kIdSledeca, BN_CLICKED);
            EXPECT_EQ(15, d.m_nPocetakStrane);
            Posalji(d, CDlgTipskaOplata::kIdPrethodna, BN_CLICKED);
            EXPECT_EQ(0, d.m_nPocetakStrane);
            // The matrix taking the focus gives it to the active cell.
            d.GetDlgItem(IDCANCEL)->SetFocus();
            d.GCNotify_OnSetFocus(0);
            EXPECT_EQ(d.m_celije[d.m_idxActive].m_hWnd, ::GetFocus());
            // Already focused, the active cell is still repainted.
            d.m_celije[d.m_idxActive].ValidateRect(nullptr);
            d.GCNotify_OnSetFocus(0);
            EXPECT_TRUE(d.m_celije[d.m_idxActive].GetUpdateRect(nullptr));
            // A click on the active cell gives it the focus; one on another cell makes it active.
            d.GetDlgItem(IDCANCEL)->SetFocus();
            d.GCNotify_OnLeftMouseButton(d.m_idxActive);
            EXPECT_EQ(d.m_celije[d.m_idxActive].m_hWnd, ::GetFocus());
            const int prethodna = d.m_idxActive, druga = d.m_idxActive == 0 ? 1 : 0;
            d.GCNotify_OnLeftMouseButton(druga);
            EXPECT_EQ(druga, d.m_idxActive);
            EXPECT_EQ(1, d.m_celije[druga].m_bAktivna);
            EXPECT_EQ(0, d.m_celije[prethodna].m_bAktivna);
            d.EndDialog(IDCANCEL);
        });
}

// OK without a style keeps the dialog open; with one it makes the style the drawing's, and
// keeps the entry, the boxes and the shape for the next opening.
TEST_F(DlgTipskaOplataTest, OkIStil)
{
    Baza(20);
    const AcDbObjectId s2 = DodajStil(L"S2");
    CDlgTipskaOplata dlg(nullptr);
    const int r = Pokreni(dlg,
                          [&](CDlgTipskaOplata& d)
                          {
                              d.m_cmbStilKote.SetCurSel(-1);
                              Ok(d);
                              EXPECT_TRUE(::IsWindowVisible(d.m_hWnd));
                              EXPECT_TRUE(d.GetIdStilaKote().isNull());
                              Izbor(d, d.m_cmbStilKote, 1);
                              d.GCNotify_OnKeyPressed(0, VK_NEXT);
                              d.GCNotify_OnKeyPressed(0, VK_RIGHT);
                              Ok(d);
                          });
    EXPECT_EQ(IDOK, r);
    EXPECT_EQ(s2, dlg.GetIdStilaKote());
    EXPECT_EQ(CString(L"S2"), dlg.GetStilKote());
    EXPECT_EQ(s2, m_db->dimstyle());
    EXPECT_EQ(16, CBazaTipskihObjekata::idxActiveOplata);
    // The preview's shape, not the entry the selection moved to, is the confirmed one.
    EXPECT_EQ(CString(L"O0"), dlg.GetTipskiLinEnt().GetIme());
    EXPECT_EQ(CString(L"O0"), CDlgTipskaOplata::m_initTLE.GetIme());
    // The next opening starts on the entry's page.
    Otvori(
        [](CDlgTipskaOplata& d)
        {
            EXPECT_EQ(15, d.m_nPocetakStrane);
            EXPECT_EQ(1, d.m_idxActive);
            EXPECT_EQ(1, d.m_cmbStilKote.GetCurSel());
            d.EndDialog(IDCANCEL);
        });
}

// Mirroring twice gives the shape back; OK keeps the boxes and the mirrored shape for the next
// opening; a double click adopts the entry with both boxes cleared.
TEST_F(DlgTipskaOplataTest, SimetrijaIUsvajanje)
{
    Baza(3, true);
    const auto izvorni = Cvorovi(Stepenik());
    std::vector<std::pair<double, double>> preslikani;
    Otvori(
        [&](CDlgTipskaOplata& d)
        {
            ASSERT_EQ(izvorni, Cvorovi(d.GetTipskiLinEnt()));
            for (int i = 0; i < 2; ++i)
            {
                d.m_chkSimX.SetCheck(i == 0 ? BST_CHECKED : BST_UNCHECKED);
                Posalji(d, CDlgTipskaOplata::kIdSimetrijaX, BN_CLICKED);
                if (i == 0) preslikani = Cvorovi(d.GetTipskiLinEnt());
            }
            EXPECT_NE(izvorni, preslikani);
            // The X box mirrors across the Y axis, the Y box across the X axis.
            CTipskiLinEnt poY = Stepenik(), poX = Stepenik();
            poY.ObrniPoY();
            poX.ObrniPoX();
            EXPECT_EQ(Cvorovi(poY), preslikani);
            EXPECT_EQ(izvorni, Cvorovi(d.GetTipskiLinEnt()));
            d.m_chkSimY.SetCheck(BST_CHECKED);
            Posalji(d, CDlgTipskaOplata::kIdSimetrijaY, BN_CLICKED);
            preslikani = Cvorovi(d.GetTipskiLinEnt());
            EXPECT_NE(izvorni, preslikani);
            EXPECT_EQ(Cvorovi(poX), preslikani);
            Ok(d);
        });
    EXPECT_EQ(0, CDlgTipskaOplata::m_bInitSimX);
    EXPECT_EQ(1, CDlgTipskaOplata::m_bInitSimY);
    Otvori(
        [&](CDlgTipskaOplata& d)
        {
            EXPECT_EQ(BST_UNCHECKED, d.m_chkSimX.GetCheck());
            EXPECT_EQ(BST_CHECKED, d.m_chkSimY.GetCheck());
            EXPECT_EQ(preslikani, Cvorovi(d.GetTipskiLinEnt()));
            // A picked value is dropped by the adoption.
            Izaberi(d, -1, -1, 0);
            EXPECT_TRUE(::IsWindowEnabled(d.m_edUnos.m_hWnd));
            d.GCNotify_OnLButtonDblClk(0);
            EXPECT_EQ(BST_UNCHECKED, d.m_chkSimY.GetCheck());
            EXPECT_EQ(izvorni, Cvorovi(d.GetTipskiLinEnt()));
            EXPECT_FALSE(::IsWindowEnabled(d.m_edUnos.m_hWnd));
            EXPECT_EQ(CString(), Tekst(d.m_stLabelaUnosa));
            EXPECT_EQ(-1, d.m_pregled.m_nSelLabela);
            Ok(d);
        });
    EXPECT_EQ(0, CDlgTipskaOplata::m_bInitSimY);
}

// Values on a projection of the adopted formwork; no sign is read. Picking nothing takes the
// field away.
TEST_F(DlgTipskaOplataTest, PoljeZaUnos)
{
    Baza(1);
    Otvori(
        [](CDlgTipskaOplata& d)
        {
            Izaberi(d, 0, 0, -1);
            EXPECT_TRUE(::IsWindowEnabled(d.m_edUnos.m_hWnd));
            EXPECT_EQ(CString(L"Duzina ="), Tekst(d.m_stLabelaUnosa));
            EXPECT_EQ(d.m_edUnos.m_hWnd, ::GetFocus());
            // A text that is no value stays in the field, and the pick with it.
            Upisi(d, d.m_edUnos, L"x?");
            EXPECT_TRUE(::IsWindowEnabled(d.m_edUnos.m_hWnd));
            EXPECT_EQ(CString(L"x?"), Tekst(d.m_edUnos));
            EXPECT_EQ(CString(L"Duzina ="), Tekst(d.m_stLabelaUnosa));
            EXPECT_EQ(0, d.m_pregled.m_nSelPoli);
            d.m_edUnos.SetWindowText(L"7");
            Izaberi(d, -1, -1, -1);
            EXPECT_FALSE(::IsWindowEnabled(d.m_edUnos.m_hWnd));
            EXPECT_EQ(CString(), Tekst(d.m_stLabelaUnosa));
            EXPECT_EQ(CString(), Tekst(d.m_edUnos));
            Izaberi(d, -1, -1, 0);
            Upisi(d, d.m_edUnos, L"-150");
            EXPECT_EQ(CString(L"-150"), Tekst(d.m_edUnos));
            Upisi(d, d.m_edUnos, L"1.5*b");
            EXPECT_FALSE(::IsWindowEnabled(d.m_edUnos.m_hWnd));
            const CVrednostProjekcije& p = d.GetTipskiLinEnt().GetNizVrednostiProjX()[0];
            EXPECT_EQ(tvpPromenljiva, p.GetTip());
            EXPECT_EQ(1, p.GetIndexSlova());
            EXPECT_DOUBLE_EQ(1.5, p.GetKoef());
            // Picked again, the field shows the value and takes the focus.
            Izaberi(d, -1, -1, 0);
            EXPECT_EQ(d.GetTipskiLinEnt().GetNizVrednostiProjX()[0].GetStringZaEdit(), Tekst(d.m_edUnos));
            EXPECT_EQ(d.m_edUnos.m_hWnd, ::GetFocus());
            d.EndDialog(IDCANCEL);
        });
}

// An empty database is told and nothing opens.
TEST_F(DlgTipskaOplataTest, PraznaBaza)
{
    Baza(0);
    vozacdijaloga::TVozac<CDlgTipskaOplata> vozac(true);
    vozac.m_koraci.push_back(
        [](CDlgTipskaOplata& d)
        {
            ADD_FAILURE() << "dialog opened";
            d.EndDialog(IDCANCEL);
        });
    KomandaTOplata();
    // The translator without a dictionary may tell so first.
    ASSERT_FALSE(vozac.m_poruke.empty());
    const size_t i = vozac.m_poruke.size() - 1;
    EXPECT_EQ(L"Baza tipskih oplata je prazna.", vozac.m_poruke[i].first);
    EXPECT_EQ(L"Upozorenje", vozac.m_poruke[i].second);
    EXPECT_TRUE(ModelSpace(*m_db).empty());
}

// The command on the seed rectangle: the outline from three corners, the dimensions at the
// shown distance in the chosen style; "Kraj", Enter or Esc leave the outline alone.
TEST_F(DlgTipskaOplataTest, KomandaCrtaObrisIKote)
{
    const AcDbObjectId s2 = DodajStil(L"S2");
    struct Slucaj
    {
        const wchar_t* odgovor;
        bool kote;
    } slucajevi[] = {{L"pt 100,-30", true}, {L"kw Kraj", false}, {L"enter", false}, {L"esc", false}};
    for (const Slucaj& k : slucajevi)
    {
        for (const AcDbObjectId& id : ModelSpace(*m_db))
        {
            AcDbEntity* e = nullptr;
            acdbOpenObject(e, id, AcDb::kForWrite);
            e->erase();
            e->close();
        }
        host::Input().Clear();
        Answer({L"pt 0,0", L"pt 200,0", L"pt 200,100", k.odgovor});
        ui::test::Driver vozac;
        vozac.ExpectDialog(CDlgTipskaOplata::IDD,
                           [](CDialog& d)
                           {
                               auto& t = static_cast<CDlgTipskaOplata&>(d);
                               EXPECT_EQ(CString(L"Pravougaonik"), t.GetTipskiLinEnt().GetIme());
                               Izbor(t, t.m_cmbStilKote, 1);
                               Ok(t);
                           });
        KomandaTOplata();
        EXPECT_TRUE(vozac.Failures().empty());
        int obris = 0;
        std::vector<std::tuple<double, double, double, double>> kote;
        for (const AcDbObjectId& id : ModelSpace(*m_db))
        {
            AcDbEntity* e = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(e, id, AcDb::kForRead));
            if (auto* p = AcDbPolyline::cast(e))
            {
                ++obris;
                EXPECT_EQ(256, p->colorIndex());
            }
            else if (auto* r = AcDbRotatedDimension::cast(e))
            {
                kote.push_back({std::round(r->measurement() * 1e6) / 1e6, r->rotation(),
                                std::round(r->dimLinePoint().x * 1e6) / 1e6,
                                std::round(r->dimLinePoint().y * 1e6) / 1e6});
                EXPECT_EQ(s2, r->dimensionStyle());
            }
            e->close();
        }
        EXPECT_LT(0, obris) << Uzak(k.odgovor);
        if (!k.kote)
        {
            EXPECT_TRUE(kote.empty()) << Uzak(k.odgovor);
            continue;
        }
        ASSERT_EQ(2u, kote.size());
        // 200 along X with its line at y = -30, 100 along Y with its line at x = -30.
        bool x = false, y = false;
        for (auto [mera, rotacija, lx, ly] : kote)
        {
            if (mera == 200 && ly == -30) x = true;
            if (mera == 100 && lx == -30) y = true;
            (void)rotacija;
        }
        EXPECT_TRUE(x && y) << std::get<0>(kote[0]) << " " << std::get<2>(kote[0]) << " "
                            << std::get<3>(kote[0]) << " / " << std::get<0>(kote[1]) << " "
                            << std::get<2>(kote[1]) << " " << std::get<3>(kote[1]);
    }
}

// The host program runs TOplata from a script and saves the drawing with the outline and its
// two dimensions.
TEST_F(DlgTipskaOplataTest, SkriptaUProgramuDomacinu)
{
    const std::filesystem::path folder = m_folder.Path();
    std::ofstream(folder / "toplata.scr")
        << "TOplata\ndialog 1006\nok\npt 0,0\npt 200,0\npt 200,100\npt 100,-30\n"
           "SAVEAS out.dxf\n";
    int kod = -1;
    const std::string out = RunProgram(
        "cd '" + folder.string() + "' && " + STV_BIN_DIR + "/cadhost toplata.scr 2>/dev/null", kod);
    ASSERT_EQ(0, kod) << out;
    EXPECT_NE(std::string::npos, out.find("Polozaj kota [Kraj]<Kraj>:")) << out;
    EXPECT_NE(std::string::npos, out.find("Drawing saved: out.dxf")) << out;
    AcDbDatabase db(false);
    ASSERT_EQ(Acad::eOk, db.dxfIn((folder / "out.dxf").wstring().c_str()));
    int obris = 0, kote = 0;
    for (const AcDbObjectId& id : ModelSpace(db))
    {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(e, id, AcDb::kForRead));
        obris += AcDbPolyline::cast(e) != nullptr;
        if (auto* r = AcDbRotatedDimension::cast(e))
        {
            ++kote;
            const double mera = std::round(r->measurement() * 1e6) / 1e6;
            EXPECT_TRUE(mera == 200 || mera == 100) << mera;
        }
        e->close();
    }
    EXPECT_LT(0, obris);
    EXPECT_EQ(2, kote);
}
} // namespace DlgTipskaOplataTests

namespace DlgTipskaOplataTests
{
// The shape confirmed last comes back at the next opening whatever its extent, down to a line
// of one x or one y position; with none kept the active entry is shown.
TEST_F(DlgTipskaOplataTest, ZapamcenOblikNaSledecemOtvaranju)
{
    Baza(3);
    CBazaTipskihObjekata::idxActiveOplata = 2;
    CTipskiLinEnt uspravna = Oblik({{CTacka2d(0, 0), CTacka2d(0, 80)}});
    uspravna.SetIme(L"Uspravna");
    CTipskiLinEnt vodoravna = Oblik({{CTacka2d(0, 0), CTacka2d(80, 0)}});
    vodoravna.SetIme(L"Vodoravna");
    CTipskiLinEnt kosa = Oblik({{CTacka2d(0, 0), CTacka2d(60, 80)}});
    kosa.SetIme(L"Kosa");
    struct Slucaj
    {
        const CTipskiLinEnt* zapamcen;
        int x, y;
        const wchar_t* prikazan;
    } const slucajevi[] = {
        {&uspravna, 1, 2, L"Uspravna"},
        {&vodoravna, 2, 1, L"Vodoravna"},
        {&kosa, 2, 2, L"Kosa"},
        {nullptr, 0, 0, L"O2"},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(uzorak::Utf8(c.prikazan));
        CDlgTipskaOplata::m_initTLE = c.zapamcen ? *c.zapamcen : CTipskiLinEnt();
        ASSERT_EQ(c.x, CDlgTipskaOplata::m_initTLE.GetNizPozX().GetSize());
        ASSERT_EQ(c.y, CDlgTipskaOplata::m_initTLE.GetNizPozY().GetSize());
        Otvori(
            [&](CDlgTipskaOplata& d)
            {
                EXPECT_EQ(CString(c.prikazan), d.GetTipskiLinEnt().GetIme());
                if (c.zapamcen)
                {
                    EXPECT_EQ(Cvorovi(*c.zapamcen), Cvorovi(d.GetTipskiLinEnt()));
                }
                d.EndDialog(IDCANCEL);
            });
    }
}
} // namespace DlgTipskaOplataTests
