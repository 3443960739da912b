// The typical mesh in cross section dialog run headless over a database of typical shapes kept
// in a folder of the test: the first opening, the narrowing to one column, the views, OK, the
// page of shape cells, the typed values, the covers and the mirroring.
#include "cmdmeshes/DlgMrezaUPresekuTipska.h"
#include "cmdmeshes/KomandeMreza.h"
#include "cmdmeshes/ResursiMreza.h"
#include "command/typical/TipskaMrezaUPresekuTrBuffer.h"
#include "entitystore/BazaTipskihObjekata.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/Arx.h"
#include "host/DocManager.h"
#include "settings/EntityDrawSettings.h"
#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"
#include "uicontrols/grid/GridCtrl.h"
#include "testkit/CrtezFixture.h"
#include "testkit/LokalniFolder.h"
#include "testkit/ScratchFolder.h"
#include "testkit/SnimakProzora.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "testkit/VozacDijaloga.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"
#include "ui/WindowProc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace DlgMrezaUPresekuTipskaTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
// This alias keeps the static ids, the static remembered state and the members of the dialog short
// to name in the steps. The tests read its members directly, so renaming a member of the dialog
// breaks the steps here as well.
typedef CDlgMrezaUPresekuTipska Dlg;

// The address of this constant serves as a module handle, and its value is not read. The base
// fixture registers the dialog's resources under that address, and the fixture for the command
// puts the same address in ghCmdMeshesInstance, so both must go on using this one object.
const int kModul = 0;

// Polylines of line segments through the points, one per list, with a name.
CTipskiLinEnt Oblik(const wchar_t* ime, std::vector<std::vector<CTacka2d>> const& poli)
{
    OCArray<CPoliLinija2d> niz;
    for (auto const& cvorovi : poli)
    {
        CPoliLinija2d p;
        // A list of n points gives n - 1 segments, so the four points of the step shape give
        // three. Writing the bound as i + 1 < size() instead of i < size() - 1 keeps an empty list
        // from wrapping the unsigned size round, and a single point adds no segment.
        for (size_t i = 0; i + 1 < cvorovi.size(); ++i)
            p.DodajSegment(CDuz2d(cvorovi[i], cvorovi[i + 1]), CToler::gDefltTol, false);
        niz.Add(p);
    }
    CTipskiLinEnt t;
    t.Init(niz, 1, CToler::gDefltTol);
    // The name is how the tests tell which shape a cell or the preview holds, so shapes put in one
    // database need different names wherever a test checks which one was loaded.
    t.SetIme(ime);
    return t;
}

// Shape i: a straight line of length 10 (i + 1), named "S<i>".
CTipskiLinEnt Prava(int i)
{
    // Index and length go together: shape 0 is 10 long and shape 8 is 90 long. Since the name also
    // carries the index, a paging test can compute which shape a cell must show from the page
    // start plus the cell number.
    return Oblik((L"S" + std::to_wstring(i)).c_str(), {{CTacka2d(0, 0), CTacka2d(10.0 * (i + 1), 0)}});
}

// A horizontal and an oblique segment.
CTipskiLinEnt Kosa()
{
    // Segment 0 runs from (0,0) to (100,0) and is picked as a length. Segment 1 runs from (100,0)
    // to (150,50), which is 45 degrees, and is picked as an angle. The test of typed values relies
    // on this order of the two segments.
    return Oblik(L"Kosa", {{CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(150, 50)}});
}

// A step, so that each mirror shows in the nodes.
CTipskiLinEnt Stepenik()
{
    return Oblik(L"Stepenik", {{CTacka2d(0, 0), CTacka2d(100, 0), CTacka2d(100, 60), CTacka2d(220, 60)}});
}

// Nodes are rounded to millionths and kept as integers, so 2.5 becomes 2500000 and two lists can
// be compared with plain equality in spite of floating point noise. The nodes of successive
// polylines follow one another without a mark, so the result does not tell where one polyline
// ends.
std::vector<std::pair<long long, long long>> Cvorovi(CTipskiLinEnt const& t)
{
    OCArray<CPoliLinija2d> poli;
    t.GetPoliesZaDialog(poli, CToler::gDefltTol);
    std::vector<std::pair<long long, long long>> v;
    for (int i = 0; i < poli.GetSize(); ++i)
        for (int j = 0; j < poli[i].BrojCvorova(); ++j)
            v.push_back({std::llround(poli[i].GetCvor(j).GetX() * 1e6),
                         std::llround(poli[i].GetCvor(j).GetY() * 1e6)});
    return v;
}

// A straight line whose X length is the constant 77.
CTipskiLinEnt Odredjena()
{
    CTipskiLinEnt t = Prava(0);
    // Projection 0 is the X projection of the line. Giving it a constant is enough to determine
    // the shape in both directions, because the line is horizontal and has no open Y length. The
    // tiling area can be switched on for such a shape but not for the plain straight line.
    EXPECT_EQ(1, t.DodeliProjekcijiKonstVrednost(0, 77));
    EXPECT_TRUE(t.JeliOdredjenaDuzinaPoX() && t.JeliOdredjenaDuzinaPoY());
    return t;
}

// A datum of a shape: its kind, its letter (-1 for none) and its number.
typedef std::tuple<int, int, double> SPodatak;

SPodatak Projekcija(CTipskiLinEnt const& t, int i)
{
    // The third member of the result depends on the type. A projection given by a letter yields
    // its coefficient, so "3A" reads as letter 0 and 3. Other types yield the constant, so "0.5L"
    // reads as letter -1 and 0.5.
    const CVrednostProjekcije& p = t.GetNizVrednostiProjX()[i];
    const bool slovo = p.GetTip() == tvpPromenljiva;
    return {p.GetTip(), slovo ? p.GetIndexSlova() : -1, slovo ? p.GetKoef() : p.GetConst()};
}

SPodatak Segment(CTipskiLinEnt const& t, int j)
{
    // The segment is taken from polyline 0, which is enough as the shapes built here have a single
    // polyline. A segment's datum carries no letter, hence the fixed -1, which lets segments and
    // projections share one tuple type and be compared in one list.
    const CSegmentTLE& s = t.GetSegmentTLE(0, j);
    return {s.GetTipSetovanogPodatka(), -1, s.GetSetedValue()};
}

// Every datum a typed value may set.
std::vector<SPodatak> Podaci(CTipskiLinEnt const& t)
{
    // The X projections come first and the segments of polyline 0 follow. Two lists are equal only
    // when the counts, the order, the kinds and the numbers agree exactly, which is how a refused
    // value is shown to have left these data untouched.
    std::vector<SPodatak> v;
    for (int i = 0; i < t.GetNizVrednostiProjX().GetSize(); ++i)
        v.push_back(Projekcija(t, i));
    for (int j = 0; j < t.DajBrojSegmenataPoliLinije(0); ++j)
        v.push_back(Segment(t, j));
    return v;
}

std::string Uzak(std::wstring const& s)
{
    // Each wide character is narrowed on its own, which keeps ASCII text intact and nothing else.
    // It is used for the typed values in failure messages; names and grid texts that may hold
    // other letters go through uzorak::Utf8 instead.
    return std::string(s.begin(), s.end());
}

// A test writes its database with Baza or Prave, prepares the drawing, then calls Pokreni with a
// step that works the open dialog and closes it. The dialog keeps part of its state in statics and
// the active shape index is global too, so both are reset before and after each test to keep the
// tests independent of their order.
class DlgMrezaUPresekuTipskaTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        // A fatal assertion inside the base SetUp returns from that function alone. The wrapper
        // notices the failure and leaves this SetUp as well, so nothing below runs against a
        // drawing that was not made.
        ASSERT_NO_FATAL_FAILURE(CrtezFixture::SetUp());
        Dlg::RegistrujResurse((HINSTANCE)&kModul);
        // The active index is shared by the whole process and a double click on a cell changes it.
        // Its value is kept here for TearDown, and the test starts from index 0, so the first
        // opening shows the first shape of its database.
        m_aktivni = CBazaTipskihObjekata::gm_nActiveMrezaUPreseku;
        CBazaTipskihObjekata::gm_nActiveMrezaUPreseku = 0;
        VratiModul();
        // The local folder must point into the scratch folder before a test calls Baza, as the
        // typical shapes are saved and loaded there. Without it a test would work on a database
        // outside its own folder.
        m_lokalni = std::make_unique<CLokalniFolder>(m_folder.Path());
    }
    void TearDown() override
    {
        // The dialog outlives DoModal in m_dlg, so it is destroyed here first, while the drawing
        // and the folder it worked with still exist. The local folder goes next, then the globals
        // are put back, and the base fixture closes last.
        m_dlg.reset();
        m_lokalni.reset();
        CBazaTipskihObjekata::gm_nActiveMrezaUPreseku = m_aktivni;
        VratiModul();
        CrtezFixture::TearDown();
    }
    // The module's remembered state as when it is loaded.
    static void VratiModul()
    {
        // A shape without polylines stands for nothing remembered, and the dialog then opens on
        // the shape of the active index. OK fills these statics for the next opening, so a test
        // that forgot to reset them would start from the covers, mirrors and shape of an earlier
        // one.
        Dlg::m_zadnjiOblik = CTipskiLinEnt();
        Dlg::m_poplocavanje = CPodaciPoplocavanja();
        for (double& z : Dlg::m_zastite)
            z = 0;
        Dlg::m_bRotacijaX = Dlg::m_bRotacijaY = 0;
    }
    static void Baza(std::vector<CTipskiLinEnt> const& oblici)
    {
        // The object starts empty and is saved without loading first, so the stored database holds
        // exactly the given shapes in the given order. A shape's position in the list is therefore
        // its database index, from which its page and cell follow. Calling this again in one test
        // replaces the earlier database.
        CBazaTipskihObjekata baza;
        for (CTipskiLinEnt const& t : oblici)
            baza.m_niz.Add(t);
        ASSERT_TRUE(baza.Save(etoMrezaUPreseku));
    }
    static void Prave(int n)
    {
        // With n = 0 an empty database is saved. The dialog answers that by adding a default
        // straight line of its own, so it still shows one shape in cell 0.
        std::vector<CTipskiLinEnt> v;
        for (int i = 0; i < n; ++i)
            v.push_back(Prava(i));
        Baza(v);
    }
    // Opens the dialog with the steps; its result.
    int Pokreni(std::function<void(Dlg&)> korak)
    {
        // The step has to be queued before DoModal, which returns only when the dialog is closed.
        // The step itself must end by closing the dialog with OK or Cancel, otherwise the test
        // would hang in the modal loop.
        m_vozac.m_koraci.push_back(korak);
        // The new dialog is built before the previous one is released, and it stays alive after
        // this method returns. It gets the buffer of the fixture, which OK fills, so a second call
        // in the same test goes on with the buffer left by the first.
        m_dlg = std::make_unique<Dlg>(m_bafer, nullptr);
        const int r = (int)m_dlg->DoModal();
        // An empty queue shows that the driver really ran the step. Without this check a dialog
        // that closed by itself would let a test pass with none of the expectations of its step
        // evaluated.
        EXPECT_TRUE(m_vozac.m_koraci.empty());
        return r;
    }
    // The notification goes straight to the dialog and is handled before the call returns. It does
    // not need the control to be visible, so it also reaches controls of the tiling column while
    // the geometry view is shown. It does not press the button either: a change of its check must
    // come from the handler or from the test.
    static void Posalji(Dlg& d, int id, int kod)
    {
        ::SendMessageW(d.m_hWnd, WM_COMMAND, MAKEWPARAM(id, kod), (LPARAM)d.GetDlgItem(id)->m_hWnd);
    }
    // The preview's pick as a click makes it, then its report.
    static void Izberi(Dlg& d, int poli, int segment, int gabarit)
    {
        // A pick is either a segment, given as a polyline and a segment with -1 for the
        // projection, or a projection, given as -1, -1 and its index. The three fields must be set
        // before the report, because SelectionChanged reads the pick from them.
        d.m_pregled.m_nIzabranaTipskaPoli = poli;
        d.m_pregled.m_nIzabraniTipskiSegment = segment;
        d.m_pregled.m_nIzabraniGabarit = gabarit;
        d.SelectionChanged();
    }
    static void Upisi(Dlg& d, int id, const wchar_t* tekst)
    {
        vozacdijaloga::Kucaj(d, id, tekst, Dlg::kIdPrikaz);
    }
    static CRect Klijent(Dlg& d, int id)
    {
        // GetWindowRect gives screen coordinates, so the rectangle is moved to the client area of
        // the dialog. Rectangles of different controls can then be compared with each other
        // whatever place the dialog opened at.
        CRect r;
        d.GetDlgItem(id)->GetWindowRect(&r);
        d.ScreenToClient(&r);
        return r;
    }
    // A formwork position the grid would list.
    CId Pozicija()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        const CId oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        auto* p = new CPozicijaMreze;
        EXPECT_TRUE(p->SetRedniBroj(1));
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        // The new position passes from the raw pointer to the array of the formwork. The array
        // object itself belongs to the caller; the temporary unique_ptr releases it at the end of
        // this statement, before the formwork is closed below.
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }

    // A centimetre drawing.
    static void Centimetri()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // One drawing unit is 0.01 m from here on, so a sheet of 2.15 m shows as 215 in the edits
        // of the dialog. The tests that expect 215, 600, 15 or 30 depend on this call being made
        // before the dialog opens.
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(0.01));
        mgr.closeobj(d);
    }
    static CId TekucaOplata()
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        const CId id = d->GetTekucaOplata();
        mgr.closeobj(d);
        return id;
    }
    static CId NovaOplata(int rb)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // The new formwork has no positions until Q188 adds some, and the formwork combo leaves
        // out one without positions. The returned id is what tests compare with the list the
        // dialog keeps beside the combo.
        auto* o = new COplata;
        o->SetRedniBroj(rb);
        const CId id = d->DodajOplatu(mgr, o);
        mgr.closeobj(d);
        return id;
    }
    // Position rb of Q188 (2.15 x 6.00, laps 0.15 and 0.30) in the formwork.
    static CId Q188(const CId& oplata, int rb)
    {
        CBaseManager mgr;
        auto* p = new CPozicijaMreze;
        EXPECT_TRUE(p->SetRedniBroj(rb));
        // These sizes are metres whatever the drawing unit is. In a centimetre drawing the dialog
        // shows them as 215 x 600 with overlaps of 15 and 30, while the buffer gets the overlaps
        // back as 0.15 and 0.30.
        p->SetKarakteristikeMreze1(CKarakteristikeMreze(L"Q188", 2.15, 6.0, 0.15, 0.30));
        p->SetB(2.15);
        p->SetL(6.0);
        p->SetKolicina1(1);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }
    // The base of one U shape, centimetres and position 1 of Q188 in the current formwork.
    static CId JedanUSaQ188()
    {
        Baza({U()});
        Centimetri();
        return Q188(TekucaOplata(), 1);
    }
    static void Tekuce(const CId& oplata, const CId& pozicija)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // A null formwork leaves the current one as it is, so a test can change the current
        // position alone. The position is set in both cases and may lie in another formwork than
        // the current one, which the grid test uses on purpose.
        if (!oplata.IsNull()) d->SetTekucaOplata(oplata);
        d->SetTekucaPozicijaMreze(pozicija);
        mgr.closeobj(d);
    }
    // The grid's report of a click on the row.
    static void Red(Dlg& d, int red)
    {
        // The structure is zeroed first and then carries the fields a selection report of the grid
        // needs. Row 0 is the header and row r stands for m_pozicije[r - 1], so row 1 is the first
        // position. The message is sent, not posted, so the choice has taken effect when this
        // returns.
        NM_GRIDVIEW nm{};
        nm.hdr.hwndFrom = d.m_grid.m_hWnd;
        nm.hdr.idFrom = Dlg::kIdGrid;
        nm.hdr.code = GVN_SELCHANGED;
        nm.iRow = red;
        nm.iColumn = 1;
        ::SendMessageW(d.m_hWnd, WM_NOTIFY, Dlg::kIdGrid, (LPARAM)&nm);
    }
    // This reads the enabled state of the control's own window, which is independent of its
    // visibility. A hidden control can be enabled and a shown one disabled, so the tests check
    // visibility separately with Vidljiv.
    static bool Omogucen(Dlg& d, int id) { return ::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd); }
    // The U of 100 + 300 + 100 whose lengths are all given.
    static CTipskiLinEnt U()
    {
        // The four points give a leg of 100, a base of 300 and a second leg of 100, so the
        // developed line is 500 long with corners at 100 and 400. The tests of sheets and bend
        // lines take their numbers from these lengths.
        CTipskiLinEnt t =
            Oblik(L"U", {{CTacka2d(0, 100), CTacka2d(0, 0), CTacka2d(300, 0), CTacka2d(300, 100)}});
        // A projection still given by a letter gets its constant, 300 along X and 100 along Y,
        // while one that is already fixed is left alone. The Y projections are numbered after the
        // X ones, so the Y projection i has the index "number of X projections + i" in the call
        // below.
        for (int i = 0; i < t.GetNizVrednostiProjX().GetSize(); ++i)
            if (t.GetNizVrednostiProjX()[i].GetTip() == tvpPromenljiva)
                t.DodeliProjekcijiKonstVrednost(i, 300);
        for (int i = 0; i < t.GetNizVrednostiProjY().GetSize(); ++i)
            if (t.GetNizVrednostiProjY()[i].GetTip() == tvpPromenljiva)
                t.DodeliProjekcijiKonstVrednost(t.GetNizVrednostiProjX().GetSize() + i, 100);
        // A tiling area needs a shape whose lengths are determined in both directions. Checking it
        // here points to the shape itself, instead of letting a later test fail on a disabled
        // check box.
        EXPECT_TRUE(t.JeliOdredjenaDuzinaPoX() && t.JeliOdredjenaDuzinaPoY());
        return t;
    }

    // No message but the one the translator shows once per process when it has no dictionary.
    bool BezPoruka() const
    {
        // The first of the pair is the text of the message and the second its caption, which is
        // ignored here. A text other than the translator's notice makes the result false, whatever
        // its caption says.
        for (auto const& p : m_vozac.m_poruke)
            if (p.first != L"ClTranslator not initialized!") return false;
        return true;
    }

    TVozac<Dlg> m_vozac{true};
    // OK writes its results here, so the buffer is declared before m_dlg and is destroyed after
    // it. It is not reset between two openings in one test; a test that needs a fresh one assigns
    // it itself.
    STipskaMrezaUPresekuTrBuffer m_bafer;
    std::unique_ptr<Dlg> m_dlg;
    // The scratch folder is declared before m_lokalni, which is built from its path, so members
    // destroyed in reverse order would release the local folder first as well. TearDown does the
    // same explicitly.
    CScratchFolder m_folder;
    std::unique_ptr<CLokalniFolder> m_lokalni;
    int m_aktivni = 0;
};

// Nothing is remembered and the active index is 0, so the dialog has to start from the first shape
// with zero covers and no mirrors. The step closes it with Cancel, and no message may have been
// shown on the way.
TEST_F(DlgMrezaUPresekuTipskaTest, TheFirstOpeningShowsTheGeometryViewWithEverythingClear)
{
    Baza({Prava(0), Kosa(), Stepenik()});
    Pokreni(
        [&](Dlg& d)
        {
            CString naslov;
            d.GetWindowText(naslov);
            EXPECT_EQ(L"Mreza u poprecnom preseku - tipska", std::wstring(naslov.GetString()));
            EXPECT_EQ(0, d.m_cbPrikaz.GetCurSel());
            EXPECT_EQ(3, d.m_cbPrikaz.GetCount());
            EXPECT_EQ(0, d.m_pregled.m_nSadrzaj);
            EXPECT_EQ(BST_CHECKED, d.m_chkUpravno.GetCheck());
            EXPECT_EQ(BST_UNCHECKED, d.m_chkObrnuto.GetCheck());
            for (CEditDoubleWithRange* e :
                 {&d.m_edZajednicki, &d.m_edGore, &d.m_edDole, &d.m_edLevo, &d.m_edDesno})
            {
                // An edit can be empty or can hold zero, and the dialog treats the two
                // differently. All five covers must hold a real zero: the common edit would be
                // empty if the four sides did not agree.
                EXPECT_FALSE(e->IsEmpty());
                EXPECT_EQ(0, e->GetValue());
            }
            EXPECT_EQ(BST_UNCHECKED, d.m_chkRotacijaX.GetCheck());
            EXPECT_EQ(BST_UNCHECKED, d.m_chkRotacijaY.GetCheck());
            for (int id : {Dlg::kIdIndeksSecenja, Dlg::kIdOblast})
                EXPECT_EQ(BST_UNCHECKED, ((CButton*)d.GetDlgItem(id))->GetCheck()) << id;
            for (int id : {2014, 2015})
            {
                EXPECT_EQ(L"", Tekst(d, id)) << id;
                EXPECT_FALSE(Omogucen(d, id)) << id;
            }
            // Nothing picked; the shape of the active index in the editor, its line offset.
            EXPECT_FALSE(Omogucen(d, Dlg::kIdVrednost));
            EXPECT_EQ(L"", Tekst(d, Dlg::kIdGrupaVrednosti));
            EXPECT_EQ(CString(L"S0"), d.m_pregled.m_tipskiOblik.GetIme());
            EXPECT_EQ(1, d.m_pregled.m_nRezultatOfseta);
            d.OsveziDuzineSegmenata();
            EXPECT_TRUE(Omogucen(d, IDOK));
            // Only the geometry controls of the right column show.
            for (int i = 0; i < Dlg::KontroleGeometrije().GetSize(); ++i)
                EXPECT_TRUE(Vidljiv(d, Dlg::KontroleGeometrije()[i])) << Dlg::KontroleGeometrije()[i];
            for (int i = 0; i < Dlg::KontroleKolonePoplocavanja().GetSize(); ++i)
                EXPECT_FALSE(Vidljiv(d, Dlg::KontroleKolonePoplocavanja()[i]))
                    << Dlg::KontroleKolonePoplocavanja()[i];
            for (CEditWithCmndGCTipskaGeometrija& c : d.m_celije)
                uit::Paint(c.m_hWnd);
            // The picture is written to the build folder for a person to look at. Only the writing
            // is checked here, not the contents, so a change in drawing does not fail this line.
            const std::filesystem::path bin(STV_BIN_DIR);
            EXPECT_TRUE(uit::SavePng(d.m_hWnd, (bin / "cmdmeshes_tipska_mreza_u_preseku.png").string()));
            Klik(d, IDCANCEL);
        });
    EXPECT_TRUE(BezPoruka());
}

// The tiling column is moved over the covers column and the dialog loses the difference.
TEST_F(DlgMrezaUPresekuTipskaTest, TheTilingColumnLiesOverTheCoversColumn)
{
    Prave(1);
    Pokreni(
        [&](Dlg& d)
        {
            const CRect zastita = Klijent(d, Dlg::kIdGrupaZastite);
            const CRect poplocavanje = Klijent(d, Dlg::kIdGrupaPoplocavanja);
            EXPECT_GT(d.m_nSuzenje, 0);
            EXPECT_EQ(zastita.right, poplocavanje.right);
            EXPECT_EQ(zastita.left, poplocavanje.left);
            // In the template the tiling group (120 units wide) ended 125 units past the covers
            // group and 10 before the dialog's 720.
            const double naJedinicu = poplocavanje.Width() / 120.0;
            // The tiling group is 120 template units wide, so its width in pixels gives the scale
            // of this screen. At 1.5 pixels per unit the group is 180 wide and the expected
            // narrowing is 187.5. The tolerance covers rounding to whole pixels, and the scale
            // keeps the test independent of the font and the resolution.
            EXPECT_NEAR(125 * naJedinicu, d.m_nSuzenje, 2);
            CRect klijent;
            d.GetClientRect(&klijent);
            // The template was 720 units wide and loses the 125 by which the tiling column moved,
            // so 595 units remain. At 1.5 pixels per unit that is 892.5, compared within 4 pixels.
            EXPECT_NEAR((720 - 125) * naJedinicu, klijent.Width(), 4);
            // Every tiling control now lies within the covers column.
            for (int i = 0; i < Dlg::KontroleKolonePoplocavanja().GetSize(); ++i)
            {
                const int id = Dlg::KontroleKolonePoplocavanja()[i];
                const CRect r = Klijent(d, id);
                EXPECT_GE(r.left, zastita.left) << id;
                EXPECT_LE(r.right, zastita.right) << id;
            }
            Klik(d, IDCANCEL);
        });
}

// Item 3 exists only while the tiling area is on; "Obrnuti smer" shows in view 3 only when
// the document bends meshes in section.
TEST_F(DlgMrezaUPresekuTipskaTest, TheTilingViewFollowsTheAreaCheckAndTheDocumentsBending)
{
    // The check box of the tiling area is enabled only for a shape with determined lengths. The
    // plain straight line would leave it disabled and the first assertion of the step would stop
    // the test.
    Baza({Odredjena()});
    Pokreni(
        [&](Dlg& d)
        {
            ASSERT_TRUE(Omogucen(d, Dlg::kIdOblast));
            Klik(d, Dlg::kIdOblast);
            EXPECT_EQ(BST_CHECKED, d.m_chkOblast.GetCheck());
            EXPECT_TRUE(Omogucen(d, 2015));
            ASSERT_EQ(4, d.m_cbPrikaz.GetCount());
            CString tekst;
            d.m_cbPrikaz.GetLBText(3, tekst);
            EXPECT_EQ(CString(L"Poplocavanje"), tekst);
            // The first time the remembered value 0 shows and the view stays.
            EXPECT_EQ(0, d.m_cbPrikaz.GetCurSel());
            // Only the first character is compared, so the number of decimals the edit shows does
            // not matter. An empty edit would give an empty string and fail, which tells the
            // remembered 0 apart from no value.
            EXPECT_EQ(L"0", Tekst(d, 2015).substr(0, 1));

            Izaberi(d, Dlg::kIdPrikaz, 3);
            EXPECT_EQ(3, d.m_pregled.m_nSadrzaj);
            EXPECT_TRUE(Vidljiv(d, Dlg::kIdGrupaPoplocavanja));
            EXPECT_TRUE(Vidljiv(d, Dlg::kIdUpravno));
            EXPECT_FALSE(Vidljiv(d, Dlg::kIdObrnuto));
            EXPECT_FALSE(Vidljiv(d, Dlg::kIdZajednicki));
            EXPECT_FALSE(Vidljiv(d, Dlg::kIdPrethodna));
            // The shape cells stay in every view.
            EXPECT_TRUE(Vidljiv(d, Dlg::kIdPrvaCelija));

            {
                // The document is opened for writing in a block of its own and closed before the
                // dialog is used again. The view is then chosen a second time, since it is on
                // choosing the view that the dialog decides which controls to show.
                CBaseManager mgr;
                CDokument* dok = CDokument::getW(mgr);
                dok->PostaviSavijanjeMrezUPreseku(1);
                mgr.closeobj(dok);
            }
            Izaberi(d, Dlg::kIdPrikaz, 3);
            EXPECT_TRUE(Vidljiv(d, Dlg::kIdObrnuto));
            const std::filesystem::path bin(STV_BIN_DIR);
            EXPECT_TRUE(
                uit::SavePng(d.m_hWnd, (bin / "cmdmeshes_tipska_mreza_u_preseku_poplocavanje.png").string()));

            // Off again: three items, back to view 0.
            Klik(d, Dlg::kIdOblast);
            EXPECT_EQ(3, d.m_cbPrikaz.GetCount());
            EXPECT_EQ(0, d.m_cbPrikaz.GetCurSel());
            EXPECT_EQ(0, d.m_pregled.m_nSadrzaj);
            EXPECT_EQ(L"", Tekst(d, 2015));
            EXPECT_FALSE(Omogucen(d, 2015));
            EXPECT_TRUE(Vidljiv(d, Dlg::kIdZajednicki));
            EXPECT_FALSE(Vidljiv(d, Dlg::kIdUpravno));
            Klik(d, IDCANCEL);
        });
}

// The dialog must refuse OK while no position row is chosen, and Cancel must then leave everything
// as it was. The comment "pre" and the index 7 are marks in the buffer that the dialog would have
// overwritten had OK gone through.
TEST_F(DlgMrezaUPresekuTipskaTest, OkWithoutAPositionRowKeepsTheDialogOpenAndTheBufferUntouched)
{
    Prave(2);
    m_bafer.m_strKomentar = L"pre";
    m_bafer.m_nIndeksSecenja = 7;
    const int r = Pokreni(
        [&](Dlg& d)
        {
            // The cover of 3 gives the dialog something that it could wrongly keep. After Cancel
            // the remembered cover is still expected to be 0.
            Upisi(d, Dlg::kIdZajednicki, L"3");
            Posalji(d, IDOK, BN_CLICKED);
            // Waiting messages are worked off before the window is looked at, so a close that was
            // merely queued would have taken effect by now and would show as a hidden window.
            uit::Pump();
            EXPECT_TRUE(::IsWindowVisible(d.m_hWnd));
            EXPECT_EQ(1, d.m_pregled.m_zapisi.GetSize());
            Klik(d, IDCANCEL);
        });
    EXPECT_EQ(IDCANCEL, r);
    EXPECT_TRUE(BezPoruka());
    EXPECT_EQ(CString(L"pre"), m_bafer.m_strKomentar);
    EXPECT_EQ(7, m_bafer.m_nIndeksSecenja);
    // Cancel keeps neither the covers nor the shape.
    EXPECT_EQ(0, Dlg::m_zastite[0]);
    EXPECT_EQ(0, Dlg::m_zadnjiOblik.DajBrojPoliLinija());
}

// With a position row OK fills the buffer and the module keeps the shape, covers and mirrors
// for the next opening.
TEST_F(DlgMrezaUPresekuTipskaTest, OkFillsTheBufferAndTheNextOpeningStartsFromIt)
{
    Baza({Prava(0), Stepenik()});
    const CId pozicija = Pozicija();
    // What an earlier tiled mesh left in the buffer: an OK without a tiling area clears it all.
    m_bafer.m_dUpravnaDuzina = 150;
    // One empty sheet is enough to show that OK clears the list instead of adding to it. The
    // length of 150 and the three flags are likewise set to values that differ from those expected
    // at the end.
    m_bafer.m_tabli.Add(CTabla());
    m_bafer.m_nStanjePoplocanosti = 1;
    m_bafer.m_bUpravnoPoplocavanje = 1;
    m_bafer.m_bObrniGeometrijuZaPopl = 1;
    std::vector<std::pair<long long, long long>> cvorovi;
    const int r = Pokreni(
        [&](Dlg& d)
        {
            d.GCNotify_OnLeftMouseButton(1);
            d.GCNotify_OnLButtonDblClk(1);
            Upisi(d, Dlg::kIdGore, L"2");
            Klik(d, Dlg::kIdRotacijaY);
            // The nodes are taken after the cover and the mirror have been applied, because that
            // is the shape the next opening must reproduce. Taken earlier they would describe the
            // unmirrored shape.
            cvorovi = Cvorovi(d.m_pregled.m_tipskiOblik);
            // The position is put in the list by hand and row 1 is named as chosen, since row 1
            // stands for the first entry. OK needs both: the row to accept the click, and the
            // entry to know which position to hand on.
            d.m_pozicije.Add(pozicija);
            d.m_nIzabraniRed = 1;
            d.m_cbKomentar.SetWindowText(L"kom");
            Posalji(d, IDOK, BN_CLICKED);
        });
    ASSERT_EQ(IDOK, r);
    EXPECT_EQ(pozicija, m_bafer.m_idPozicijaMreze);
    EXPECT_EQ(-1, m_bafer.m_nIndeksSecenja);
    EXPECT_EQ(CString(L"kom"), m_bafer.m_strKomentar);
    EXPECT_EQ(0, m_bafer.m_dUpravnaDuzina);
    EXPECT_EQ(0, m_bafer.m_tabli.GetSize());
    EXPECT_EQ(0, m_bafer.m_nStanjePoplocanosti);
    EXPECT_EQ(0, m_bafer.m_bUpravnoPoplocavanje);
    EXPECT_EQ(0, m_bafer.m_bObrniGeometrijuZaPopl);
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        EXPECT_EQ(pozicija, d->GetTekucaPozicijaMreze());
        mgr.closeobj(d);
    }
    // The double click on cell 1 made shape 1 the active one, and that global index outlives the
    // dialog. The second opening starts with its highlight there, while the shape itself comes
    // from the remembered one with its mirror and cover.
    EXPECT_EQ(1, CBazaTipskihObjekata::gm_nActiveMrezaUPreseku);
    Pokreni(
        [&](Dlg& d)
        {
            EXPECT_EQ(CString(L"Stepenik"), d.m_pregled.m_tipskiOblik.GetIme());
            EXPECT_EQ(cvorovi, Cvorovi(d.m_pregled.m_tipskiOblik));
            EXPECT_EQ(BST_UNCHECKED, d.m_chkRotacijaX.GetCheck());
            EXPECT_EQ(BST_CHECKED, d.m_chkRotacijaY.GetCheck());
            EXPECT_EQ(2, d.m_edGore.GetValue());
            // The remembered covers are 2 above and 0 on the other three sides. As they differ,
            // the common edit has no single value to show and stays empty.
            EXPECT_TRUE(d.m_edZajednicki.IsEmpty());
            EXPECT_EQ(2, d.m_pregled.m_tipskiOblik.GetOfsetGore());
            EXPECT_EQ(0, d.m_pregled.m_tipskiOblik.GetOfsetDole());
            EXPECT_EQ(1, d.m_idxActive);
            Klik(d, IDCANCEL);
        });
}

// The side points chosen on their button go to the preview's record and, with OK, to the buffer.
TEST_F(DlgMrezaUPresekuTipskaTest, SidePointsFromTheButtonReachTheRecordAndTheBuffer)
{
    Baza({Prava(0)});
    const CId pozicija = Pozicija();
    m_bafer.m_nBocneTacke = 0;
    const int r = Pokreni(
        [&](Dlg& d)
        {
            ASSERT_EQ(d.GetDlgItem(2030)->m_hWnd, d.m_btnBocneTacke.m_hWnd);
            // The command of a menu item is sent to the button directly, so no menu has to be
            // opened. The items are numbered from the button's first message, and the one at
            // offset 2 sets the value 2. The buffer starts with 0, so the 2 found at the end can
            // only come from this choice.
            d.m_btnBocneTacke.SendMessage(WM_COMMAND,
                                          MAKEWPARAM(d.m_btnBocneTacke.GetStartWindowMsg() + 2, 0), 0);
            uit::Pump();
            EXPECT_EQ(2, d.m_nBocneTacke);
            EXPECT_EQ(2, d.m_pregled.m_zapisi[0].m_nBocneTacke);
            d.m_pozicije.Add(pozicija);
            d.m_nIzabraniRed = 1;
            Posalji(d, IDOK, BN_CLICKED);
        });
    ASSERT_EQ(IDOK, r);
    EXPECT_EQ(2, m_bafer.m_nBocneTacke);
}

// OK hands on the cutting index only with its box checked and a value in its edit, else -1.
TEST_F(DlgMrezaUPresekuTipskaTest, OkHandsOnTheCuttingIndexOnlyWhenCheckedAndGiven)
{
    Baza({Prava(0)});
    const CId pozicija = Pozicija();
    // A null text leaves the edit as the check box gave it, an empty text only empties it, and
    // other texts are typed after emptying. In the first case the box stays clear too. The
    // expected -1 means that no cutting index is given.
    const struct
    {
        const char* ime;
        bool cekiraj;
        const wchar_t* tekst;
        int indeks;
    } slucajevi[] = {
        {"unchecked", false, nullptr, -1},
        {"checked, emptied", true, L"", -1},
        {"checked, 7", true, L"7", 7},
        {"checked, 9999", true, L"9999", 9999},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // The 3 is a mark that none of the cases expects. If OK skipped the index instead of
        // writing -1, the 3 would remain and the comparison would fail.
        m_bafer.m_nIndeksSecenja = 3;
        const int r = Pokreni(
            [&](Dlg& d)
            {
                if (s.cekiraj) Klik(d, Dlg::kIdIndeksSecenja);
                if (s.tekst)
                {
                    d.m_edIndeks.SetEmpty(true);
                    if (*s.tekst) Upisi(d, 2014, s.tekst);
                }
                d.m_pozicije.Add(pozicija);
                d.m_nIzabraniRed = 1;
                Posalji(d, IDOK, BN_CLICKED);
            });
        ASSERT_EQ(IDOK, r);
        EXPECT_EQ(s.indeks, m_bafer.m_nIndeksSecenja);
    }
}

// The page over databases of 0, 8, 9 and 16 shapes: keys and page buttons, from the active
// cell 0 of page 0.
TEST_F(DlgMrezaUPresekuTipskaTest, ThePageFollowsTheKeysAndTheButtonsOverEachDatabaseSize)
{
    const int kPgUp = VK_PRIOR, kPgDn = VK_NEXT, kL = VK_LEFT, kR = VK_RIGHT, kU = VK_UP, kD = VK_DOWN;
    // Button 1045 in place of a key.
    const int kDugmeDole = -1045;
    // A case gives the number of shapes, the keys pressed in turn and the state after them. The
    // page start is the index of its first shape, a multiple of 8, and the active cell runs from 0
    // to 7. With 9 shapes two presses of Down go from cell 0 to cell 4 and then to cell 0 of the
    // page that starts at 8.
    struct Slucaj
    {
        int n;
        std::vector<int> kljucevi;
        // Up from the top row of a later page goes to the bottom row of the page before it in the
        // same column: from page start 8 and cell 0 it reaches page start 0 and cell 4. The two
        // flags tell whether the previous and next page buttons must be enabled there.
        int pocetak, aktivna;
        bool prethodna, sledeca;
    } slucajevi[] = {
        {0, {}, 0, 0, false, false},
        {8, {}, 0, 0, false, false},
        {8, {VK_END}, 0, 0, false, false},
        {8, {kPgDn}, 0, 0, false, false},
        {9, {}, 0, 0, false, true},
        {9, {kPgDn}, 8, 0, true, false},
        {9, {kDugmeDole}, 8, 0, true, false},
        {9, {kPgDn, kPgDn}, 8, 0, true, false},
        {9, {kPgDn, kPgUp}, 0, 0, false, true},
        {9, {kPgUp}, 0, 0, false, true},
        {16, {VK_END}, 8, 0, true, false},
        {16, {VK_END, VK_HOME}, 0, 0, false, true},
        {16, {kR, VK_HOME}, 0, 0, false, true},
        // Left on cell 0 and Up on the first row of the first page do nothing.
        {9, {kL}, 0, 0, false, true},
        {9, {kU}, 0, 0, false, true},
        {9, {kR, kR, kR, kR, kR, kR, kR}, 0, 7, false, true},
        {9, {kR, kR, kR, kR, kR, kR, kR, kR}, 8, 0, true, false},
        // Right on cell 7 of the last page does nothing.
        {16, {VK_END, kR, kR, kR, kR, kR, kR, kR, kR}, 8, 7, true, false},
        {16, {VK_END, kL}, 0, 7, false, true},
        {9, {kD}, 0, 4, false, true},
        {9, {kD, kD}, 8, 0, true, false},
        {8, {kD, kD}, 0, 4, false, false},
        {9, {kPgDn, kU}, 0, 4, false, true},
        // The arrows may reach a cell of the last page that shows no shape.
        {9, {kPgDn, kR}, 8, 1, true, false},
        {9, {VK_INSERT, VK_DELETE}, 0, 0, false, true},
    };
    for (const Slucaj& k : slucajevi)
    {
        std::string opis = std::to_string(k.n) + ":";
        for (int kljuc : k.kljucevi)
            opis += " " + std::to_string(kljuc);
        // Each case writes its own database and opens a new dialog. Paging loads no shape and the
        // dialog is cancelled, so the global active index stays 0 and the cases start alike
        // without a reset.
        Prave(k.n);
        Pokreni(
            [&](Dlg& d)
            {
                for (int kljuc : k.kljucevi)
                    kljuc == kDugmeDole ? Klik(d, 1045) : d.GCNotify_OnKeyPressed(d.m_idxActive, kljuc);
                EXPECT_EQ(k.pocetak, d.m_nPocetakStrane) << opis;
                EXPECT_EQ(k.aktivna, d.m_idxActive) << opis;
                EXPECT_EQ(k.prethodna, Omogucen(d, 1044)) << opis;
                EXPECT_EQ(k.sledeca, Omogucen(d, 1045)) << opis;
                for (int c = 0; c < Dlg::kBrojCelija; ++c)
                {
                    EXPECT_EQ(c == d.m_idxActive, d.m_celije[c].m_bAktivna != 0) << opis << " cell " << c;
                    const int i = k.pocetak + c;
                    // An empty database receives one default line, so at least one shape is shown
                    // whatever n is. For n = 0 cell 0 must thus hold a polyline while the others
                    // stay empty; its name is checked only when the shapes came from the test.
                    const int shapes = std::max(k.n, 1);
                    EXPECT_EQ(i<shapes, d.m_celije[c].m_poliLinije.GetSize()> 0) << opis << " cell " << c;
                    if (k.n > 0 && i < shapes)
                    {
                        EXPECT_EQ(L"S" + std::to_wstring(i),
                                  std::wstring(d.m_celije[c].m_strNaziv.GetString()))
                            << opis << " cell " << c;
                    }
                }
                // Paging never loads a shape.
                EXPECT_EQ(k.n > 0 ? CString(L"S0") : CString(L""), d.m_pregled.m_tipskiOblik.GetIme())
                    << opis;
                Klik(d, IDCANCEL);
            });
    }
}

// An empty database gets the straight line (0,0)-(10,0), shown in cell 0 and saved.
TEST_F(DlgMrezaUPresekuTipskaTest, AnEmptyDatabaseGetsTheDefaultStraightLineAndKeepsIt)
{
    Prave(0);
    // The command line is cleared before the dialog opens, as the last check of the test expects
    // it to be empty. Text left there by earlier work would look like an error reported while
    // saving.
    host::ClearCommandLineOutput();
    Pokreni(
        [&](Dlg& d)
        {
            ASSERT_EQ(1, d.m_oblici.GetSize());
            ASSERT_EQ(1, d.m_celije[0].m_poliLinije.GetSize());
            EXPECT_EQ(2, d.m_celije[0].m_poliLinije[0].BrojCvorova());
            for (int c = 1; c < Dlg::kBrojCelija; ++c)
                EXPECT_EQ(0, d.m_celije[c].m_poliLinije.GetSize()) << c;
            Klik(d, IDCANCEL);
        });
    // The database is read again from the disk into a new object. Although the dialog was closed
    // with Cancel, the default line must be there, which shows that it was stored on opening and
    // not on OK.
    CBazaTipskihObjekata baza;
    ASSERT_TRUE(baza.Load(etoMrezaUPreseku));
    ASSERT_EQ(1, baza.m_niz.GetSize());
    // The shape the line (0,0)-(10,0) makes, stored with its positions and one segment.
    const CTipskiLinEnt& t = baza.m_niz[0];
    // The expected shape is built through the same route as the other test shapes, so positions,
    // segments and nodes can be compared without writing out their numbers. The name is not among
    // the things compared.
    const CTipskiLinEnt prava = Oblik(L"", {{CTacka2d(0, 0), CTacka2d(10, 0)}});
    ASSERT_EQ(prava.GetNizPozX().GetSize(), t.GetNizPozX().GetSize());
    for (int i = 0; i < t.GetNizPozX().GetSize(); ++i)
        EXPECT_DOUBLE_EQ(prava.GetNizPozX()[i], t.GetNizPozX()[i]);
    ASSERT_EQ(1, t.GetNizPozY().GetSize());
    EXPECT_EQ(1, t.DajBrojPoliLinija());
    EXPECT_EQ(1, t.DajBrojSegmenataPoliLinije(0));
    EXPECT_EQ(Cvorovi(prava), Cvorovi(t));
    // Saved: nothing reported.
    EXPECT_EQ(L"", host::CommandLineOutput());
}

// The cells: ids, 4 columns by 2 rows over the placeholder, 7 pt labels, red for a shape with
// end pieces; an active index past the end starts on cell 0 of page 0.
TEST_F(DlgMrezaUPresekuTipskaTest, TheCellsTheirColoursAndAnActiveIndexPastTheEnd)
{
    std::vector<CTipskiLinEnt> v;
    for (int i = 0; i < 9; ++i)
        v.push_back(Prava(i));
    // One shape gets end pieces and the others none, so exactly one cell, number 1, must differ in
    // colour. This shows that the colour is decided for each shape and not for the page.
    v[1].SetUzengija(1);
    Baza(v);
    // Nine shapes have indices 0 to 8, so 9 is the first index past the end. The dialog must
    // correct the global index as well as its own highlight, which the first three checks of the
    // step show.
    CBazaTipskihObjekata::gm_nActiveMrezaUPreseku = 9;
    Pokreni(
        [&](Dlg& d)
        {
            EXPECT_EQ(0, CBazaTipskihObjekata::gm_nActiveMrezaUPreseku);
            EXPECT_EQ(0, d.m_nPocetakStrane);
            EXPECT_EQ(0, d.m_idxActive);
            const CRect okvir = Klijent(d, Dlg::kIdMatrica);
            // Whole division gives the size of a field in the 4 by 2 matrix, and a cell is one
            // pixel smaller each way, which leaves a gap to its neighbour. Cell 5 lies in column 5
            // % 4 = 1 and row 5 / 4 = 1, so it starts one field right and one field down from the
            // corner.
            const int w = okvir.Width() / 4, h = okvir.Height() / 2;
            const COLORREF mreza = AcedGetRGB(gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaMreze);
            for (int c = 0; c < Dlg::kBrojCelija; ++c)
            {
                EXPECT_EQ(Dlg::kIdPrvaCelija + c, d.m_idCelija[c]);
                EXPECT_EQ(d.m_celije[c].m_hWnd, d.GetDlgItem(Dlg::kIdPrvaCelija + c)->m_hWnd);
                const CRect r = Klijent(d, Dlg::kIdPrvaCelija + c);
                EXPECT_EQ(okvir.left + w * (c % 4), r.left) << c;
                EXPECT_EQ(okvir.top + h * (c / 4), r.top) << c;
                EXPECT_EQ(w - 1, r.Width()) << c;
                EXPECT_EQ(h - 1, r.Height()) << c;
                EXPECT_EQ(70, d.m_celije[c].m_nVelicinaFonta);
                EXPECT_EQ(c == 1 ? RGB(255, 0, 0) : mreza, d.m_celije[c].m_bojaLinije) << c;
            }
            EXPECT_EQ(L"", Tekst(d, Dlg::kIdMatrica));
            Klik(d, IDCANCEL);
        });
}

// A click only moves the highlight; a double click loads the shape and clears the mirrors.
TEST_F(DlgMrezaUPresekuTipskaTest, AClickMovesTheHighlightADoubleClickLoadsTheShape)
{
    std::vector<CTipskiLinEnt> v;
    for (int i = 0; i < 9; ++i)
        v.push_back(Prava(i));
    // Shape 2 is replaced by the oblique one so that loading it changes the length of the section
    // line clearly, from 10 to about 170.7. Its name is set back to "S2" to keep the rule that the
    // name tells the index.
    v[2] = Kosa();
    v[2].SetIme(L"S2");
    Baza(v);
    // Both mirrors are set as if remembered from before, with no remembered shape. The dialog
    // opens with the boxes checked, so the test can show that a double click clears them and a
    // single click does not.
    Dlg::m_bRotacijaX = Dlg::m_bRotacijaY = 1;
    Pokreni(
        [&](Dlg& d)
        {
            EXPECT_EQ(BST_CHECKED, d.m_chkRotacijaX.GetCheck());
            const double prava = d.m_pregled.m_ulaznaGeometrija.Duzina();
            // A real click is sent to the window of the cell, not to the handler of the dialog. It
            // thereby also covers the way from the cell to the dialog, and the shape in the
            // preview and the global index must both stay as they were.
            uit::MouseClick(d.m_celije[2].m_hWnd, CPoint(5, 5));
            EXPECT_EQ(2, d.m_idxActive);
            EXPECT_TRUE(d.m_celije[2].m_bAktivna);
            EXPECT_FALSE(d.m_celije[0].m_bAktivna);
            EXPECT_EQ(CString(L"S0"), d.m_pregled.m_tipskiOblik.GetIme());
            EXPECT_EQ(0, CBazaTipskihObjekata::gm_nActiveMrezaUPreseku);

            ::SendMessageW(d.m_celije[2].m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
            EXPECT_EQ(CString(L"S2"), d.m_pregled.m_tipskiOblik.GetIme());
            EXPECT_EQ(2, CBazaTipskihObjekata::gm_nActiveMrezaUPreseku);
            EXPECT_EQ(BST_UNCHECKED, d.m_chkRotacijaX.GetCheck());
            EXPECT_EQ(BST_UNCHECKED, d.m_chkRotacijaY.GetCheck());
            EXPECT_EQ(0, Dlg::m_bRotacijaX + Dlg::m_bRotacijaY);
            // The section line is the new shape's.
            EXPECT_NEAR(d.m_pregled.m_tipskePoli[0].Duzina(), d.m_pregled.m_ulaznaGeometrija.Duzina(), 1e-9);
            EXPECT_GT(std::fabs(prava - d.m_pregled.m_ulaznaGeometrija.Duzina()), 1);

            // A cell without a shape loads nothing.
            d.GCNotify_OnKeyPressed(0, VK_NEXT);
            d.GCNotify_OnLeftMouseButton(3);
            d.GCNotify_OnLButtonDblClk(3);
            EXPECT_EQ(CString(L"S2"), d.m_pregled.m_tipskiOblik.GetIme());
            EXPECT_EQ(2, CBazaTipskihObjekata::gm_nActiveMrezaUPreseku);
            // The page now starts at 8, so cell 0 stands for shape 8, the last of nine. Cell 3,
            // tried before it, stands for index 11, which does not exist, and so it left the
            // loaded shape and the active index alone.
            d.GCNotify_OnLeftMouseButton(0);
            d.GCNotify_OnLButtonDblClk(0);
            EXPECT_EQ(CString(L"S8"), d.m_pregled.m_tipskiOblik.GetIme());
            EXPECT_EQ(8, CBazaTipskihObjekata::gm_nActiveMrezaUPreseku);
            Klik(d, IDCANCEL);
        });
}

// A key that the cells should not pass on must stop the program with an internal error instead of
// being ignored. Someone who adds a key to the cells also has to handle it in the dialog.
TEST_F(DlgMrezaUPresekuTipskaTest, AKeyTheCellsDoNotForwardIsAnInternalError)
{
    Prave(1);
    Pokreni(
        [&](Dlg& d)
        {
            // The call runs in a child process, which has to end with this text. The dialog of
            // this process is not affected, so it is still open afterwards and has to be closed by
            // the step.
            EXPECT_DEATH(d.GCNotify_OnKeyPressed(0, VK_F2), "Poslato dugme se ne hendluje.");
            Klik(d, IDCANCEL);
        });
}

// What a typed value does on each kind of pick: the shape's datum after it, whether the pick
// stays, and the caption shown for the pick.
TEST_F(DlgMrezaUPresekuTipskaTest, TypedValuesOnLengthAngleAndProjectionPicks)
{
    // Angles are typed in degrees and stored in radians, so 45 is kept as about 0.7854. The factor
    // turns the typed degrees of the table into the expected stored value.
    const double kStepen = 3.141592653589793 / 180;
    // The order matters: cases on a length, an angle or a projection use the oblique shape at
    // index 0, and the case with a single segment uses the straight line at index 1.
    Baza({Kosa(), Prava(0)});
    // Both length kinds pick segment 0; they differ only in the shape that is loaded. The angle
    // kind picks segment 1, and the projection kind picks projection 0 without a segment.
    enum EIzbor
    {
        eDuzina,
        eDuzinaJedina,
        eUgao,
        eProjekcija,
    };
    // For a refused text only the pick and the unchanged data are checked, so its last three
    // fields are fillers. For an accepted one they give the datum as Segment or Projekcija returns
    // it; "2*B" gives letter 1 and coefficient 2.
    struct Slucaj
    {
        EIzbor izbor;
        const wchar_t* tekst;
        bool prihvacen;
        // A segment: the kind of its datum and the datum; a projection: its type, letter and
        // coefficient or value.
        int tip;
        int slovo;
        double vrednost;
    } slucajevi[] = {
        {eDuzina, L"2.5", true, spsDuzina, -1, 2.5},
        {eDuzina, L"0", true, spsNista, -1, 0},
        {eDuzina, L"0.5L", true, spsProcL, -1, 0.5},
        {eDuzina, L"0.0005L", false, 0, -1, 0},
        {eDuzina, L".25", true, spsDuzina, -1, 0.25},
        {eDuzina, L"7.", true, spsDuzina, -1, 7},
        {eDuzina, L"2*a", false, 0, -1, 0},
        // More digits than a double holds: refused whole.
        {eDuzina, L"99999999999999999999", false, 0, -1, 0},
        {eDuzina, L"1234567890123456", false, 0, -1, 0},
        {eDuzina, L"123456789012345", true, spsDuzina, -1, 123456789012345.0},
        {eDuzinaJedina, L"L", true, spsProcL, -1, 1},
        {eUgao, L"45", true, spsUgao, -1, 0.7853981633974483},
        {eUgao, L"1", true, spsUgao, -1, kStepen},
        {eUgao, L"89", true, spsUgao, -1, 89 * kStepen},
        {eUgao, L"90", false, 0, -1, 0},
        {eUgao, L"0.5", false, 0, -1, 0},
        {eUgao, L"L", false, 0, -1, 0},
        {eProjekcija, L"3A", true, tvpPromenljiva, 0, 3},
        {eProjekcija, L"A", true, tvpPromenljiva, 0, 1},
        {eProjekcija, L"x12", true, tvpPromenljiva, 37, 1},
        {eProjekcija, L"2*B", true, tvpPromenljiva, 1, 2},
        {eProjekcija, L"2*", false, 0, -1, 0},
        {eProjekcija, L"L", false, 0, -1, 0},
        {eProjekcija, L"0.5L", true, tvpProcL, -1, 0.5},
        {eProjekcija, L".25", true, tvpKonstanta, -1, 0.25},
        {eProjekcija, L"7.", true, tvpKonstanta, -1, 7},
        {eProjekcija, L"99999999999999999999", false, 0, -1, 0},
    };
    Pokreni(
        [&](Dlg& d)
        {
            for (const Slucaj& k : slucajevi)
            {
                const std::string opis = Uzak(k.tekst) + " on " + std::to_string((int)k.izbor);
                const int oblik = k.izbor == eDuzinaJedina ? 1 : 0;
                // The shape is loaded anew for each case, so a value accepted in one case cannot
                // be carried into the next. The click before the double click moves the highlight
                // to the same cell, as a user's first click would.
                d.GCNotify_OnLeftMouseButton(oblik);
                d.GCNotify_OnLButtonDblClk(oblik);
                // This is a copy, while t further down refers to the live shape in the preview.
                // The copy must be taken before typing, as it is the state a refused value is
                // compared with.
                const CTipskiLinEnt pre = d.m_pregled.m_tipskiOblik;
                const int segment = k.izbor == eUgao ? 1 : 0;
                if (k.izbor == eProjekcija)
                    Izberi(d, -1, -1, 0);
                else
                    Izberi(d, 0, segment, -1);
                EXPECT_TRUE(Omogucen(d, Dlg::kIdVrednost)) << opis;
                // The caption is read while the pick is still there. After a projection's value is
                // accepted the pick goes, so reading it later would not show what was offered for
                // the pick.
                const std::wstring naslov = Tekst(d, Dlg::kIdGrupaVrednosti);
                if (k.izbor != eProjekcija)
                {
                    // This guards the test itself. It makes sure that the chosen segment is really
                    // oblique for an angle and straight for a length, so that a wrong caption is
                    // the dialog's doing and not that of a badly chosen segment.
                    ASSERT_EQ(k.izbor == eUgao, pre.GetSegmentTLE(0, segment).GetTip() > 1) << opis;
                    EXPECT_EQ(k.izbor == eUgao ? L"Ugao =" : L"Duzina =", naslov) << opis;
                }
                Upisi(d, Dlg::kIdVrednost, k.tekst);
                const CTipskiLinEnt& t = d.m_pregled.m_tipskiOblik;
                // A projection's pick goes when it is taken; a segment's stays.
                const bool ostaje = !(k.prihvacen && k.izbor == eProjekcija);
                EXPECT_EQ(ostaje, Omogucen(d, Dlg::kIdVrednost)) << opis;
                // Element 2 of m_izbor is the picked projection and element 1 the picked segment,
                // with -1 for none. An accepted "3A" leaves -1 in both, a refused "2*" keeps
                // projection 0, and a length of 2.5 keeps segment 0 with -1 for the projection.
                EXPECT_EQ(ostaje ? (k.izbor == eProjekcija ? 0 : -1) : -1, d.m_izbor[2]) << opis;
                EXPECT_EQ(ostaje && k.izbor != eProjekcija ? segment : -1, d.m_izbor[1]) << opis;
                if (!k.prihvacen)
                {
                    EXPECT_EQ(Podaci(pre), Podaci(t)) << opis;
                    continue;
                }
                const SPodatak dobijen = k.izbor == eProjekcija ? Projekcija(t, 0) : Segment(t, segment);
                EXPECT_EQ(k.tip, std::get<0>(dobijen)) << opis;
                EXPECT_EQ(k.slovo, std::get<1>(dobijen)) << opis;
                // The type field holds numbers of two different enumerations, so comparing it with
                // spsNista means something only for a segment. A segment without a set datum has
                // no value worth comparing, whereas a projection's value is compared in each
                // accepted case.
                if (k.tip != spsNista || k.izbor == eProjekcija)
                {
                    EXPECT_NEAR(k.vrednost, std::get<2>(dobijen), 1e-12) << opis;
                }
            }
            Klik(d, IDCANCEL);
        });
}

// The common cover and the four sides; the shape's offsets follow the sides.
TEST_F(DlgMrezaUPresekuTipskaTest, TheCommonCoverAndTheFourSides)
{
    Prave(1);
    Pokreni(
        [&](Dlg& d)
        {
            // This is a reference to the shape in the preview, and the lambda below reads its
            // offsets anew at each call. A copy would keep the zero covers of the opening. The
            // order of the four numbers is above, below, left, right.
            const CTipskiLinEnt& t = d.m_pregled.m_tipskiOblik;
            auto Ofseti = [&] {
                return std::vector<double>{t.GetOfsetGore(), t.GetOfsetDole(), t.GetOfsetLevo(),
                                           t.GetOfsetDesno()};
            };
            Upisi(d, Dlg::kIdZajednicki, L"2.5");
            for (CEditDoubleWithRange* e : {&d.m_edGore, &d.m_edDole, &d.m_edLevo, &d.m_edDesno})
                EXPECT_EQ(2.5, e->GetValue());
            EXPECT_EQ(2.5, d.m_dZajednicki);
            EXPECT_EQ((std::vector<double>{2.5, 2.5, 2.5, 2.5}), Ofseti());

            // One side differs: the common edit empties and stands for 1,000,000.
            Upisi(d, Dlg::kIdLevo, L"3");
            EXPECT_TRUE(d.m_edZajednicki.IsEmpty());
            EXPECT_EQ(1000000, d.m_dZajednicki);
            EXPECT_EQ((std::vector<double>{2.5, 2.5, 3, 2.5}), Ofseti());
            Upisi(d, Dlg::kIdDesno, L"4");
            EXPECT_TRUE(d.m_edZajednicki.IsEmpty());
            EXPECT_EQ((std::vector<double>{2.5, 2.5, 3, 4}), Ofseti());

            // Equal again: the common edit shows the value.
            Upisi(d, Dlg::kIdLevo, L"2.5");
            Upisi(d, Dlg::kIdDesno, L"2.5");
            EXPECT_FALSE(d.m_edZajednicki.IsEmpty());
            EXPECT_EQ(2.5, d.m_edZajednicki.GetValue());
            EXPECT_EQ(2.5, d.m_dZajednicki);

            // The same common value typed again changes no side.
            d.m_edGore.SetValue(5, true);
            Upisi(d, Dlg::kIdZajednicki, L"2.5");
            EXPECT_EQ(5, d.m_edGore.GetValue());
            // The value 1 differs from the remembered common value of 2.5, so it is written to the
            // four sides, also over the 5 that was put in the upper edit. Typing 2.5 just before
            // did not do that, because it was no change.
            Upisi(d, Dlg::kIdZajednicki, L"1");
            EXPECT_EQ((std::vector<double>{1, 1, 1, 1}), Ofseti());
            Klik(d, IDCANCEL);
        });
}

// Each mirror exchanges the two cover values shown across its axis, the shape's own offsets
// agree with them, and twice gives the shape back.
TEST_F(DlgMrezaUPresekuTipskaTest, MirrorsExchangeTheCoversAcrossTheirAxis)
{
    // A step shape has no symmetry that would hide a mirror, so its nodes change under either one.
    // The straight line used in other tests would not do here.
    Baza({Stepenik()});
    Pokreni(
        [&](Dlg& d)
        {
            const CTipskiLinEnt& t = d.m_pregled.m_tipskiOblik;
            // Four different covers make a wrong exchange visible. From 1, 2, 3, 4 the X mirror
            // has to give 2, 1, 3, 4 and the Y mirror 1, 2, 4, 3, in the order above, below, left,
            // right.
            Upisi(d, Dlg::kIdGore, L"1");
            Upisi(d, Dlg::kIdDole, L"2");
            Upisi(d, Dlg::kIdLevo, L"3");
            Upisi(d, Dlg::kIdDesno, L"4");
            const auto pocetni = Cvorovi(t);
            // The edits and the offsets of the shape are changed separately by a mirror, so they
            // are compared after each click. A mirror that exchanged only one of the two would
            // pass the checks of the edits alone and fail here.
            auto Slaze = [&](const char* opis)
            {
                EXPECT_EQ(d.m_edGore.GetValue(), t.GetOfsetGore()) << opis;
                EXPECT_EQ(d.m_edDole.GetValue(), t.GetOfsetDole()) << opis;
                EXPECT_EQ(d.m_edLevo.GetValue(), t.GetOfsetLevo()) << opis;
                EXPECT_EQ(d.m_edDesno.GetValue(), t.GetOfsetDesno()) << opis;
            };
            // A segment is picked before the first mirror so that there is a pick to lose. The
            // checks after the click then show that the mirror cleared it and disabled the value
            // edit.
            Izberi(d, 0, 1, -1);
            Klik(d, Dlg::kIdRotacijaX);
            EXPECT_EQ(BST_CHECKED, d.m_chkRotacijaX.GetCheck());
            EXPECT_EQ(2, d.m_edGore.GetValue());
            EXPECT_EQ(1, d.m_edDole.GetValue());
            EXPECT_EQ(3, d.m_edLevo.GetValue());
            Slaze("X");
            EXPECT_NE(pocetni, Cvorovi(t));
            // The preview draws the mirrored shape.
            std::vector<std::pair<long long, long long>> crtane;
            // The drawn polylines are rounded in the same way as in Cvorovi, so the two lists can
            // be compared directly. They come from the preview's own array, which has to be
            // rebuilt after the mirror; the shape alone being mirrored is not enough.
            for (int i = 0; i < d.m_pregled.m_tipskePoli.GetSize(); ++i)
                for (int j = 0; j < d.m_pregled.m_tipskePoli[i].BrojCvorova(); ++j)
                    crtane.push_back({std::llround(d.m_pregled.m_tipskePoli[i].GetCvor(j).GetX() * 1e6),
                                      std::llround(d.m_pregled.m_tipskePoli[i].GetCvor(j).GetY() * 1e6)});
            EXPECT_EQ(Cvorovi(t), crtane);
            // The pick is cleared.
            EXPECT_FALSE(Omogucen(d, Dlg::kIdVrednost));
            EXPECT_EQ(-1, d.m_pregled.m_nIzabranaTipskaPoli);
            Klik(d, Dlg::kIdRotacijaX);
            EXPECT_EQ(pocetni, Cvorovi(t));
            EXPECT_EQ(1, d.m_edGore.GetValue());
            Slaze("X twice");

            Klik(d, Dlg::kIdRotacijaY);
            EXPECT_EQ(4, d.m_edLevo.GetValue());
            EXPECT_EQ(3, d.m_edDesno.GetValue());
            EXPECT_EQ(1, d.m_edGore.GetValue());
            Slaze("Y");
            EXPECT_NE(pocetni, Cvorovi(t));
            Klik(d, Dlg::kIdRotacijaY);
            EXPECT_EQ(pocetni, Cvorovi(t));
            Slaze("Y twice");
            Klik(d, IDCANCEL);
        });
}
} // namespace
} // namespace DlgMrezaUPresekuTipskaTests

namespace DlgMrezaUPresekuTipskaTests
{
namespace
{
// The keys reach the dialog from the focused cell as the user presses them.
TEST_F(DlgMrezaUPresekuTipskaTest, KeysPressedInTheFocusedCellTurnThePage)
{
    // Twenty shapes make pages that start at 0, 8 and 16, the last with four shapes. End must
    // therefore reach 16, and Page Up from there 8, which is neither the first nor the last page.
    Prave(20);
    Pokreni(
        [&](Dlg& d)
        {
            // Keys go to the window with the focus, so a cell has to hold it first. Unlike the
            // table of keys above, which calls the handler, this test also covers the way of a key
            // from the cell to the dialog.
            uit::Focus(d.m_celije[0].m_hWnd);
            uit::Key(VK_END);
            EXPECT_EQ(16, d.m_nPocetakStrane);
            uit::Key(VK_PRIOR);
            EXPECT_EQ(8, d.m_nPocetakStrane);
            uit::Key(VK_RIGHT);
            EXPECT_EQ(1, d.m_idxActive);
            // The focus has to move together with the highlight. If it stayed on the old cell, the
            // next key would be reported from there instead of from the active cell.
            EXPECT_EQ(d.m_celije[1].m_hWnd, ::GetFocus());
            uit::Key(VK_HOME);
            EXPECT_EQ(0, d.m_nPocetakStrane);
            EXPECT_EQ(0, d.m_idxActive);
            ::SendMessageW(d.m_celije[0].m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
            EXPECT_EQ(CString(L"S0"), d.m_pregled.m_tipskiOblik.GetIme());
            // Down moves from cell 0 to cell 4, one row of four further. The double click then
            // goes to the window of that cell and must load shape 4, which shows that page start
            // and cell number still agree after the keys.
            uit::Key(VK_DOWN);
            ::SendMessageW(d.m_celije[4].m_hWnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
            EXPECT_EQ(CString(L"S4"), d.m_pregled.m_tipskiOblik.GetIme());
            Klik(d, IDCANCEL);
        });
}

// A shape whose lengths are not all determined cannot keep a tiling area: loading it or
// freeing a projection of the shape switches the area off.
TEST_F(DlgMrezaUPresekuTipskaTest, AnUndeterminedShapeSwitchesTheTilingAreaOff)
{
    // Shape 0 has its length fixed at 77 and allows a tiling area, while shape 1 has an open
    // length and does not. The two rounds of the loop lose the area in the two possible ways.
    Baza({Odredjena(), Prava(1)});
    Pokreni(
        [&](Dlg& d)
        {
            // Round 0 loads the undetermined shape 1; round 1 keeps shape 0 but types the letter A
            // over its constant length. Both rounds first load shape 0 anew, which makes the check
            // box available again after the round before.
            for (int korak = 0; korak < 2; ++korak)
            {
                d.GCNotify_OnLeftMouseButton(0);
                d.GCNotify_OnLButtonDblClk(0);
                ASSERT_TRUE(Omogucen(d, Dlg::kIdOblast)) << korak;
                Klik(d, Dlg::kIdOblast);
                Upisi(d, 2015, L"1.5");
                Izaberi(d, Dlg::kIdPrikaz, 3);
                ASSERT_EQ(4, d.m_cbPrikaz.GetCount());
                if (korak == 0)
                {
                    d.GCNotify_OnLeftMouseButton(1);
                    d.GCNotify_OnLButtonDblClk(1);
                }
                else
                {
                    // Values are typed in the geometry view.
                    Izaberi(d, Dlg::kIdPrikaz, 0);
                    Izberi(d, -1, -1, 0);
                    Upisi(d, Dlg::kIdVrednost, L"A");
                    // The letter must really have replaced the constant before the rest is judged.
                    // If the value had been refused, the area would rightly still be on and the
                    // failures below would mislead.
                    ASSERT_EQ(tvpPromenljiva, d.m_pregled.m_tipskiOblik.GetNizVrednostiProjX()[0].GetTip());
                }
                EXPECT_EQ(BST_UNCHECKED, d.m_chkOblast.GetCheck()) << korak;
                EXPECT_FALSE(Omogucen(d, Dlg::kIdOblast)) << korak;
                EXPECT_EQ(3, d.m_cbPrikaz.GetCount()) << korak;
                EXPECT_EQ(0, d.m_pregled.m_nSadrzaj) << korak;
                EXPECT_EQ(L"", Tekst(d, 2015)) << korak;
            }
            Klik(d, IDCANCEL);
        });
}
} // namespace
} // namespace DlgMrezaUPresekuTipskaTests

namespace DlgMrezaUPresekuTipskaTests
{
namespace
{
// Formworks 0, 1 and 2 with positions only in 0 and 2: the combo lists those two by ordinal and
// selects the current formwork 2; its positions 3, 1, 2 are listed by ordinal with their images;
// the current mesh position lies in formwork 0, so row 1 is selected. The header and the
// selected row change nothing; another row moves the highlight and brings its sheet size.
TEST_F(DlgMrezaUPresekuTipskaTest, TheFormworksWithPositionsAndTheirGridByOrdinal)
{
    Prave(1);
    Centimetri();
    const CId o0 = TekucaOplata();
    const CId o1 = NovaOplata(1);
    const CId o2 = NovaOplata(2);
    const CId elsewhere = Q188(o0, 9);
    // The positions are added in the order 3, 1, 2 so that a list left in the order of adding
    // would be noticed. The grid has to show them as 1, 2, 3.
    const CId p3 = Q188(o2, 3), p1 = Q188(o2, 1), p2 = Q188(o2, 2);
    {
        CBaseManager mgr;
        auto* q = static_cast<CPozicijaMreze*>(mgr.getobjW(p1));
        // The three positions are made different on purpose, as the grid gives each its own image:
        // position 1 gets an added quantity, position 2 a mesh that does not count in the
        // schedule, and position 3 stays as it was made.
        q->SetDodataKolicina(2);
        mgr.closeobj(q);
        // A narrower sheet in formwork 0.
        auto* e = static_cast<CPozicijaMreze*>(mgr.getobjW(elsewhere));
        e->SetB(1.5);
        mgr.closeobj(e);
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(p2));
        // A mesh out of the schedule.
        auto* m = new CMrezaUPreseku;
        m->SetSpecifikacija(0);
        std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(m, mgr);
        mgr.closeobj(p);
    }
    // The current formwork is 2 while the current position lies in formwork 0. The dialog follows
    // the formwork, does not find the position among its rows and falls back to row 1.
    Tekuce(o2, elsewhere);
    Pokreni(
        [&](Dlg& d)
        {
            ASSERT_EQ(2, d.m_cbOplata.GetCount());
            // The list of ids runs beside the combo, so item 0 is formwork 0 and item 1 is
            // formwork 2. Formwork 1 has no positions and takes up no place in either, so an item
            // number is not the formwork's ordinal.
            EXPECT_EQ(o0, d.m_oplate[0]);
            EXPECT_EQ(o2, d.m_oplate[1]);
            EXPECT_EQ(1, d.m_cbOplata.GetCurSel());
            EXPECT_TRUE(Omogucen(d, Dlg::kIdOplata));
            ASSERT_EQ(3, d.m_pozicije.GetSize());
            EXPECT_EQ(p1, d.m_pozicije[0]);
            EXPECT_EQ(p2, d.m_pozicije[1]);
            EXPECT_EQ(p3, d.m_pozicije[2]);
            // Three positions and the header make four rows. Row numbers are therefore one more
            // than the index in m_pozicije, a shift that the clicks below depend on.
            EXPECT_EQ(4, d.m_grid.GetRowCount());
            // Row 1 with its added quantity shows image 0, row 2 with the mesh outside the
            // schedule image 1, and row 3, left as made, image 2.
            const int slike[] = {0, 1, 2};
            for (int r = 1; r <= 3; ++r)
            {
                SCOPED_TRACE(r);
                EXPECT_EQ(CString(std::to_wstring(r).c_str()), d.m_grid.GetItemText(r, 0));
                EXPECT_EQ(CString(L"Q188"), d.m_grid.GetItemText(r, 1));
                EXPECT_EQ(slike[r - 1], d.m_grid.GetItemImage(r, 0));
                // In a COLORREF the blue part is the highest of the three bytes, so 0xffe0e0 is a
                // light blue and marks the chosen row, while the others stay white. Both columns
                // of a row must have the same colour.
                for (int c = 0; c < 2; ++c)
                    EXPECT_EQ(r == 1 ? 0xffe0e0u : 0xffffffu, d.m_grid.GetItemBkColour(r, c));
            }
            EXPECT_EQ(1, d.m_nIzabraniRed);
            EXPECT_EQ(p1, d.m_pregled.m_idPozicije);
            EXPECT_EQ(o2, d.m_pregled.m_idOplate);
            // The sheet of 2.15 m in centimetres, disabled; dB up to half of it.
            EXPECT_DOUBLE_EQ(215, d.m_edB.GetValue());
            EXPECT_DOUBLE_EQ(600, d.m_edL.GetValue());
            EXPECT_FALSE(Omogucen(d, Dlg::kIdB));
            EXPECT_FALSE(Omogucen(d, Dlg::kIdL));
            EXPECT_DOUBLE_EQ(107.5, d.m_edDB.GetMaxRange());
            EXPECT_DOUBLE_EQ(300, d.m_edDL.GetMaxRange());
            EXPECT_DOUBLE_EQ(15, d.m_edDB.GetValue());
            EXPECT_DOUBLE_EQ(30, d.m_edDL.GetValue());

            // Row 0 is the header, row 1 is already chosen and row 4 lies past the last position.
            // None of these reports may move the highlight or change the chosen row.
            for (int red : {0, 1, 4})
            {
                Red(d, red);
                EXPECT_EQ(1, d.m_nIzabraniRed);
                EXPECT_EQ(0xffe0e0u, d.m_grid.GetItemBkColour(1, 1));
            }
            Red(d, 3);
            EXPECT_EQ(3, d.m_nIzabraniRed);
            EXPECT_EQ(p3, d.m_pregled.m_idPozicije);
            for (int c = 0; c < 2; ++c)
            {
                EXPECT_EQ(0xffffffu, d.m_grid.GetItemBkColour(1, c));
                EXPECT_EQ(0xffe0e0u, d.m_grid.GetItemBkColour(3, c));
            }
            // Formwork 0: its one position, its sheet size taken anew.
            d.m_cbOplata.SetCurSel(0);
            Posalji(d, Dlg::kIdOplata, CBN_SELCHANGE);
            ASSERT_EQ(1, d.m_pozicije.GetSize());
            EXPECT_EQ(elsewhere, d.m_pozicije[0]);
            EXPECT_EQ(1, d.m_nIzabraniRed);
            EXPECT_EQ(o0, d.m_pregled.m_idOplate);
            EXPECT_EQ(elsewhere, d.m_pregled.m_idPozicije);
            EXPECT_DOUBLE_EQ(150, d.m_edB.GetValue());
            // The record keeps the sheet width in metres while the edit shows drawing units.
            // Dividing the stored 1.5 by 0.01 gives the same 150 as the edit.
            EXPECT_DOUBLE_EQ(150, d.m_pregled.m_zapisi[0].m_dB / 0.01);
            // The label sample shows that position too.
            const CTumacJezikaKote_MrezaUPoprecnomPreseku& t = d.m_previewKota.PodaciMrezaUPoprecnomPreseku();
            EXPECT_EQ(9, t.m_nPozicija);
            EXPECT_DOUBLE_EQ(1.5, t.m_dSirinaTable);
            Klik(d, IDCANCEL);
        });
    (void)o1;
}

// The drawing has its current formwork and a new one, and neither holds a position. With nothing
// to choose from, the combo and the button beside it are disabled and the grid has no position
// rows.
TEST_F(DlgMrezaUPresekuTipskaTest, WithoutAFormworkHoldingPositionsTheComboIsDisabled)
{
    Prave(1);
    NovaOplata(1);
    Pokreni(
        [&](Dlg& d)
        {
            EXPECT_EQ(0, d.m_cbOplata.GetCount());
            EXPECT_FALSE(Omogucen(d, Dlg::kIdOplata));
            EXPECT_FALSE(Omogucen(d, Dlg::kIdOplate));
            EXPECT_EQ(0, d.m_pozicije.GetSize());
            Klik(d, IDCANCEL);
        });
}

// The label sample opens in the own text and symbol colours of the section meshes' appearance.
TEST_F(DlgMrezaUPresekuTipskaTest, TheLabelSampleOpensInTheAppearancesOwnColours)
{
    Prave(1);
    Centimetri();
    Q188(TekucaOplata(), 1);
    // The appearance settings are global to the process, so a copy is kept and put back after the
    // loop. Each round also starts from this copy, which keeps the flags of one round out of the
    // next.
    const CParametriPrikazaEntiteta sacuvani = g_parametriIzgledaMrezePopPresek;
    const COLORREF boja = (COLORREF)AcedGetRGB(30);
    // Within this test the enumerator Tekst hides the helper function of the same name that reads
    // the text of a control. A step added here would have to name that helper with its namespace.
    enum
    {
        Nijedna,
        Tekst,
        Simbol,
        Oboje
    };
    for (int sopstvena : {Nijedna, Tekst, Simbol, Oboje})
    {
        SCOPED_TRACE(sopstvena);
        CParametriPrikazaEntiteta& p = g_parametriIzgledaMrezePopPresek;
        p = sacuvani;
        // The colour number is set to 30 for the text and for the symbol in each round, even when
        // its flag is off. Only the flags then decide whether pixels of that colour may appear in
        // the sample.
        p.m_bSopstvenaBojaTekstaKote = sopstvena == Tekst || sopstvena == Oboje;
        p.m_nSopstvenaBojaTekstaKote = 30;
        p.m_bSopstvenaBojaSimbola = sopstvena == Simbol || sopstvena == Oboje;
        p.m_nSopstvenaBojaSimbola = 30;
        Pokreni(
            [&](Dlg& d)
            {
                // The sample is painted before its picture is taken, so that the picture shows the
                // settings of this round. The count of pixels in the chosen colour must be above
                // zero with either flag on and zero with both off.
                ui::test::Paint(d.m_previewKota.m_hWnd);
                const SnimakProzora s(d.m_previewKota.m_hWnd);
                RECT r;
                ::GetClientRect(d.m_previewKota.m_hWnd, &r);
                EXPECT_EQ(sopstvena != Nijedna, s.Broj(boja, r) > 0);
                Klik(d, IDCANCEL);
            });
    }
    g_parametriIzgledaMrezePopPresek = sacuvani;
}

// The cutting index check and edit give the label sample's index; the sample shows the width
// overlap and then the length overlap.
TEST_F(DlgMrezaUPresekuTipskaTest, TheLabelSampleTakesTheCuttingIndexAndBothOverlaps)
{
    Prave(1);
    Centimetri();
    Q188(TekucaOplata(), 1);
    Pokreni(
        [&](Dlg& d)
        {
            // This refers to the data the sample draws from, so the checks see what the label
            // shows. The overlaps are kept there in metres, 0.15 across and 0.30 along, although
            // the drawing is in centimetres.
            const CTumacJezikaKote_MrezaUPoprecnomPreseku& t = d.m_previewKota.PodaciMrezaUPoprecnomPreseku();
            EXPECT_DOUBLE_EQ(0.15, t.m_dPreklopPoSirini);
            EXPECT_DOUBLE_EQ(0.30, t.m_dPreklopPoDuzini);
            EXPECT_EQ(CString(L"Q188"), t.m_sOznakaMreze);
            EXPECT_EQ(-1, d.m_nIndeksUzorka);
            EXPECT_FALSE(Omogucen(d, Dlg::kIdEdIndeks));

            Klik(d, Dlg::kIdIndeksSecenja);
            EXPECT_TRUE(Omogucen(d, Dlg::kIdEdIndeks));
            EXPECT_EQ(1, d.m_edIndeks.GetValue());
            EXPECT_EQ(1, d.m_nIndeksUzorka);
            Upisi(d, Dlg::kIdEdIndeks, L"42");
            EXPECT_EQ(42, d.m_nIndeksUzorka);
            d.m_edIndeks.SetEmpty(true);
            // Emptying the edit from code does not make the dialog notice it, so the handler for
            // leaving the edit is called by hand. The box is still checked at this point, yet an
            // empty edit gives -1, which means no index.
            d.OnEditNKillFocus(Dlg::kIdEdIndeks);
            EXPECT_EQ(-1, d.m_nIndeksUzorka);
            Klik(d, Dlg::kIdIndeksSecenja);
            EXPECT_FALSE(Omogucen(d, Dlg::kIdEdIndeks));
            EXPECT_TRUE(d.m_edIndeks.IsEmpty());
            EXPECT_EQ(-1, d.m_nIndeksUzorka);
            // On again: the index the check last gave; the typed one reaches the buffer.
            Klik(d, Dlg::kIdIndeksSecenja);
            EXPECT_EQ(1, d.m_edIndeks.GetValue());
            // The 7 differs both from the 1 that the check box gives and from the 42 typed
            // earlier. Finding 7 in the buffer after OK shows that the last typed value is the one
            // handed on.
            Upisi(d, Dlg::kIdEdIndeks, L"7");
            EXPECT_EQ(7, d.m_nIndeksUzorka);
            Klik(d, IDOK);
        });
    EXPECT_EQ(7, m_bafer.m_nIndeksSecenja);
}

// The appearance button offers the mesh groups; a confirmed dialog recolours the mesh pens with
// the chosen own colour, a cancelled one leaves them.
TEST_F(DlgMrezaUPresekuTipskaTest, TheAppearanceButtonRecoloursThePensOnlyWhenConfirmed)
{
    Prave(1);
    Q188(TekucaOplata(), 1);
    const CParametriPrikazaEntiteta pre = g_parametriIzgledaMrezePopPresek;
    // The bits of 0x780 and the own colour bit are cleared first. When the replaced dialog
    // function finds 0x780 set again, it can only have been the button's handler that offered
    // those groups.
    g_parametriIzgledaMrezePopPresek.m_nImaPodatke &= ~(0x780 | CParametriPrikazaEntiteta::eipSopstvenaBoja);
    const COLORREF mreza = AcedGetRGB(gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaMreze);
    for (bool potvrdi : {false, true})
    {
        SCOPED_TRACE(potvrdi);
        int ponudjeno = 0, vrsta = -1;
        Pokreni(
            [&](Dlg& d)
            {
                EXPECT_EQ(mreza, d.m_pregled.m_crtezMreza.m_olovka.m_crBoja);
                // This function stands in for the appearance dialog, which would wait for a user.
                // Its result tells whether the user confirmed: with false it changes nothing, and
                // with true it sets an own colour, 3, that the mesh pen must take over.
                d.m_fnIzgled = [&](CParametriPrikazaEntiteta& p, CParametriPrikazaEntiteta::EVrstaParam v)
                {
                    ponudjeno = p.m_nImaPodatke;
                    vrsta = v;
                    if (!potvrdi) return false;
                    p.m_nImaPodatke |= CParametriPrikazaEntiteta::eipSopstvenaBoja;
                    p.m_nSopstvenaBoja = 3;
                    return true;
                };
                Klik(d, Dlg::kIdIzgled);
                EXPECT_EQ(potvrdi ? AcedGetRGB(3) : mreza, d.m_pregled.m_crtezMreza.m_olovka.m_crBoja);
                Klik(d, IDCANCEL);
            });
        EXPECT_EQ(0x780, ponudjeno & 0x780);
        EXPECT_EQ(4, vrsta);
    }
    // The loop changed the global settings and the confirmed round may have given them a colour,
    // so the copy made at the start goes back for the tests that follow.
    g_parametriIzgledaMrezePopPresek = pre;
}

// The expected reference sheet is a corner and two edge vectors. In both cases the first vector
// has the sheet's width of 215 and the second its length of 600; "Upravno" only changes which way
// they point.
struct SRefTabla
{
    bool upravno;
    CTacka2d tacka;
    CVektor orijentacija, upravan;
};

// The reference sheet of 215 x 600: along the developed line with "Upravno", else pointing down
// from (0, 215); the tolerance may reach the smaller overlap.
TEST_F(DlgMrezaUPresekuTipskaTest, TheReferenceSheetFollowsUpravno)
{
    JedanUSaQ188();
    const SRefTabla slucajevi[] = {
        {true, CTacka2d(0, 0), CVektor(215, 0, 0), CVektor(0, 600, 0)},
        {false, CTacka2d(0, 215), CVektor(0, -215, 0), CVektor(600, 0, 0)},
    };
    for (const SRefTabla& s : slucajevi)
    {
        SCOPED_TRACE(s.upravno);
        Pokreni(
            [&](Dlg& d)
            {
                // "Upravno" is checked when the dialog opens, so one message clears it. It is sent
                // as a notification because the control belongs to the tiling column, which is
                // hidden in the geometry view.
                if (!s.upravno) Posalji(d, Dlg::kIdUpravno, BN_CLICKED);
                // The reference sheet is checked without a tiling area and again with one of 250.
                // It must be the same in both, as it depends on the sheet and on "Upravno" and not
                // on the area.
                for (bool oblast : {false, true})
                {
                    if (oblast)
                    {
                        Klik(d, Dlg::kIdOblast);
                        Upisi(d, Dlg::kIdEdOblast, L"250");
                        EXPECT_TRUE(d.m_pregled.m_zapisi[0].ImaOblast());
                    }
                    ASSERT_EQ(1, d.m_pregled.m_zapisi.GetSize());
                    const CReferentnaTabla& r = d.m_pregled.m_zapisi[0].m_refTabla;
                    EXPECT_NEAR(0, (r.GetRefTacka() - s.tacka).Duzina(), 1e-9);
                    EXPECT_NEAR(0, (r.GetOrijentacija() - s.orijentacija).Duzina(), 1e-9);
                    EXPECT_NEAR(0, (r.GetUpravan() - s.upravan).Duzina(), 1e-9);
                }
                // The overlaps are 15 and 30 in drawing units, and the tolerance is limited by the
                // smaller one, hence 15.
                EXPECT_DOUBLE_EQ(15, d.m_edToler.GetMaxRange());
                Klik(d, IDCANCEL);
            });
    }
}

// The U of 100 + 300 + 100 across 250 with "Upravno" clear: one sheet of 215 and one of the
// 50 left (with the overlap of 15), each 500 along the developed line, bent at the U's corners
// when the document bends meshes in section; OK hands them on with the length across and the
// flags.
TEST_F(DlgMrezaUPresekuTipskaTest, TheUAcross250GetsTwoSheetsAndOkHandsThemOn)
{
    const CId p = JedanUSaQ188();
    for (int savijanje : {0, 1})
    {
        SCOPED_TRACE(savijanje);
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            d->PostaviSavijanjeMrezUPreseku(savijanje);
            mgr.closeobj(d);
        }
        // The buffer is made anew for each round. Otherwise the two sheets and the 250 left by the
        // first round could hide a second round that handed nothing on.
        m_bafer = STipskaMrezaUPresekuTrBuffer();
        Pokreni(
            [&](Dlg& d)
            {
                Posalji(d, Dlg::kIdUpravno, BN_CLICKED);
                Klik(d, Dlg::kIdOblast);
                Upisi(d, Dlg::kIdEdOblast, L"250");
                EXPECT_EQ(Dlg::kPrikazPoplocavanja, d.m_cbPrikaz.GetCurSel());
                const OCArray<CTabla>& t = d.m_pregled.m_zapisi[0].DajTable();
                // One sheet covers 215 of the 250 across. The second has to cover the remaining 35
                // and overlap the first by 15, so it is 50 wide: 215 + 50 - 15 = 250.
                ASSERT_EQ(2, t.GetSize());
                std::vector<std::pair<long long, long long>> mere;
                for (int i = 0; i < t.GetSize(); ++i)
                {
                    mere.push_back({std::llround(t[i].GetB()), std::llround(t[i].GetL())});
                    std::vector<long long> savijanja;
                    // The bend lines are compared by the Y of their first end, which is the
                    // distance along the developed line. The corners of the U lie at 100 and at
                    // 100 + 300 = 400, and there must be no such lines when the document does not
                    // bend meshes.
                    for (int k = 0; k < t[i].DajNizDuzijSavijanja2d().GetSize(); ++k)
                        savijanja.push_back(std::llround(t[i].DajNizDuzijSavijanja2d()[k].GetTeme1().GetY()));
                    // The order of the bend lines is not part of what is tested, so they are
                    // sorted before the comparison. The sheet sizes below are sorted for the same
                    // reason.
                    std::sort(savijanja.begin(), savijanja.end());
                    const std::vector<long long> ocekivana =
                        savijanje ? std::vector<long long>{100, 400} : std::vector<long long>();
                    EXPECT_EQ(ocekivana, savijanja);
                }
                std::sort(mere.begin(), mere.end());
                const std::vector<std::pair<long long, long long>> ocekivane = {{50, 500}, {215, 500}};
                EXPECT_EQ(ocekivane, mere);
                d.m_cbKomentar.SetWindowText(L"Zid");
                Klik(d, IDOK);
            });
        EXPECT_EQ(p, m_bafer.m_idPozicijaMreze);
        EXPECT_EQ(TekucaOplata(), m_bafer.m_idOplata);
        // The length across is handed on in drawing units, as typed, while the overlaps in the
        // tiling data are in metres. Code that reads the buffer has to keep the two apart.
        EXPECT_EQ(250, m_bafer.m_dUpravnaDuzina);
        EXPECT_EQ(2, m_bafer.m_tabli.GetSize());
        EXPECT_EQ(0, m_bafer.m_bUpravnoPoplocavanje);
        EXPECT_EQ(0, m_bafer.m_bObrniGeometrijuZaPopl);
        EXPECT_DOUBLE_EQ(0.15, m_bafer.m_poplocavanje.GetDB());
        EXPECT_DOUBLE_EQ(0.30, m_bafer.m_poplocavanje.GetDL());
        EXPECT_EQ(CString(L"Zid"), m_bafer.m_strKomentar);
        EXPECT_EQ(-1, m_bafer.m_nIndeksSecenja);
        // The style the combo selected: the document's default one for meshes.
        EXPECT_EQ(PozicijeMrezeUPreseku::PodrazumevaniStil(), m_bafer.m_strStilKote);
        EXPECT_FALSE(m_bafer.m_strStilKote.IsEmpty());
    }
}

// The tiling area's edit and the view: on with the edit emptied gives no area and OK no sheets;
// 150 typed switches to the tiling view; off returns to view 0; on again restores 150 and the
// tiling view.
TEST_F(DlgMrezaUPresekuTipskaTest, TheTilingAreaEditAndTheTilingView)
{
    JedanUSaQ188();
    Pokreni(
        [&](Dlg& d)
        {
            Klik(d, Dlg::kIdOblast);
            EXPECT_EQ(0, d.m_edOblast.GetValue());
            EXPECT_EQ(0, d.m_cbPrikaz.GetCurSel());
            EXPECT_EQ(4, d.m_cbPrikaz.GetCount());
            // An empty edit is different from the 0 it held before: the box stays checked but
            // there is no area. The handler for leaving the edit is called by hand, since emptying
            // from code does not report itself.
            d.m_edOblast.SetEmpty(true);
            d.OnEditNKillFocus(Dlg::kIdEdOblast);
            Posalji(d, Dlg::kIdUpravno, BN_CLICKED);
            EXPECT_FALSE(d.m_pregled.m_zapisi[0].ImaOblast());
            Upisi(d, Dlg::kIdEdOblast, L"150");
            EXPECT_EQ(Dlg::kPrikazPoplocavanja, d.m_cbPrikaz.GetCurSel());
            EXPECT_EQ(Dlg::kPrikazPoplocavanja, d.m_pregled.m_nSadrzaj);
            EXPECT_TRUE(d.m_pregled.m_zapisi[0].ImaOblast());
            Klik(d, Dlg::kIdOblast);
            EXPECT_EQ(0, d.m_cbPrikaz.GetCurSel());
            EXPECT_EQ(3, d.m_cbPrikaz.GetCount());
            EXPECT_TRUE(d.m_edOblast.IsEmpty());
            Klik(d, Dlg::kIdOblast);
            // Switching the area off emptied the edit but kept the 150 in the remembered data.
            // Switching it on again brings the value back, and as it is not zero the dialog goes
            // straight to the tiling view.
            EXPECT_EQ(150, d.m_edOblast.GetValue());
            EXPECT_EQ(Dlg::kPrikazPoplocavanja, d.m_cbPrikaz.GetCurSel());
            // The box is still checked when OK is pressed, but the edit is empty. OK must then
            // hand on no length, no sheets and no tiled state, even though an area of 150 was
            // shown a moment before.
            d.m_edOblast.SetEmpty(true);
            Klik(d, IDOK);
        });
    EXPECT_EQ(0, m_bafer.m_dUpravnaDuzina);
    EXPECT_EQ(0, m_bafer.m_tabli.GetSize());
    EXPECT_EQ(0, m_bafer.m_nStanjePoplocanosti);
}

// With a tiling area, Auto and zig-zag toggle with their pair of controls, go to the remembered
// tiling and reach the preview's record at once, and so does the side of the zig-zag.
TEST_F(DlgMrezaUPresekuTipskaTest, AutoZigZagAndItsSideReachTheRecordAtOnce)
{
    JedanUSaQ188();
    Pokreni(
        [&](Dlg& d)
        {
            Klik(d, Dlg::kIdOblast);
            Upisi(d, Dlg::kIdEdOblast, L"150");
            ASSERT_TRUE(d.m_pregled.m_zapisi[0].ImaOblast());
            // The lambda looks the record up at each call and returns a reference into it. A
            // reference taken once could be left behind when the dialog rebuilds its records after
            // a change.
            auto zapis = [&d]() -> const CPodaciPoplocavanja&
            { return d.m_pregled.m_zapisi[0].m_poplocavanje; };
            // The same message is sent twice and must first switch the option on and then off. As
            // the message does not press the button, the changed check comes from the handler,
            // together with the pair of radio buttons, the remembered tiling and the record.
            for (int ukljucen : {1, 0})
            {
                SCOPED_TRACE(ukljucen);
                Posalji(d, Dlg::kIdAuto, BN_CLICKED);
                EXPECT_EQ(ukljucen ? BST_CHECKED : BST_UNCHECKED, d.m_chkAuto.GetCheck());
                EXPECT_EQ(ukljucen != 0, Omogucen(d, Dlg::kIdAutoB));
                EXPECT_EQ(ukljucen != 0, Omogucen(d, Dlg::kIdAutoL));
                EXPECT_EQ(ukljucen, Dlg::m_poplocavanje.GetAutoPop());
                EXPECT_EQ(ukljucen, zapis().GetAutoPop());
            }
            Posalji(d, Dlg::kIdCikCak, BN_CLICKED);
            EXPECT_EQ(BST_CHECKED, d.m_chkCikCak.GetCheck());
            EXPECT_TRUE(Omogucen(d, Dlg::kIdCikCakB));
            EXPECT_TRUE(Omogucen(d, Dlg::kIdCikCakL));
            EXPECT_EQ(1, Dlg::m_poplocavanje.GetCikCakPop());
            EXPECT_EQ(1, zapis().GetCikCakPop());
            for (int strana : {1, 0})
            {
                SCOPED_TRACE(strana);
                // The notification alone does not move the mark between the radio buttons, so the
                // test sets both before it is sent. The handler then reads them: side 1 goes with
                // the L button and side 0 with the B button.
                d.m_rbCikCakB.SetCheck(strana ? BST_UNCHECKED : BST_CHECKED);
                d.m_rbCikCakL.SetCheck(strana ? BST_CHECKED : BST_UNCHECKED);
                Posalji(d, strana ? Dlg::kIdCikCakL : Dlg::kIdCikCakB, BN_CLICKED);
                EXPECT_EQ(strana, zapis().GetCikCakStrana());
            }
            Posalji(d, Dlg::kIdCikCak, BN_CLICKED);
            EXPECT_EQ(BST_UNCHECKED, d.m_chkCikCak.GetCheck());
            EXPECT_FALSE(Omogucen(d, Dlg::kIdCikCakB));
            EXPECT_EQ(0, zapis().GetCikCakPop());
            Klik(d, IDCANCEL);
        });
}

// The overlap edits rebuild only for a value other than the remembered overlap in drawing
// units, and the tolerance only for one other than the remembered tolerance.
TEST_F(DlgMrezaUPresekuTipskaTest, OverlapsAndToleranceRebuildOnlyWhenChanged)
{
    JedanUSaQ188();
    Pokreni(
        [&](Dlg& d)
        {
            // A case refers to the edit itself, so the loop can both set its value and take its
            // control id for the handler. The flag tells whether leaving the edit with this value
            // must rebuild the records.
            struct SSlucaj
            {
                CEditDoubleWithRange& edit;
                double v;
                bool obnova;
            };
            // The edits of the tiling column, hidden in view 0, as the user leaves them.
            const SSlucaj slucajevi[] = {{d.m_edDB, 15, false},   {d.m_edDB, 16, true},
                                         {d.m_edDL, 30, false},   {d.m_edDL, 29, true},
                                         {d.m_edToler, 0, false}, {d.m_edToler, 1, true}};
            for (const SSlucaj& s : slucajevi)
            {
                SCOPED_TRACE(s.v);
                // A mark only a rebuild clears.
                d.m_pregled.m_zapisi[0].m_nBocneTacke = 99;
                // The overlap of 0.15 m is 15 in drawing units, so 15 is no change while 16 is
                // one. For the tolerance the remembered value is 0. The mark 99 put in the record
                // just before survives only when no rebuild took place.
                s.edit.SetValue(s.v, true);
                d.OnEditNKillFocus(s.edit.GetDlgCtrlID());
                EXPECT_EQ(s.obnova, d.m_pregled.m_zapisi[0].m_nBocneTacke != 99);
            }
            Klik(d, IDCANCEL);
        });
}
} // namespace
} // namespace DlgMrezaUPresekuTipskaTests

namespace DlgMrezaUPresekuTipskaTests
{
namespace
{
// TPMreza: the dialog under the module's resources, then the placement of the shape it kept.
class TPMrezaTest : public DlgMrezaUPresekuTipskaTest
{
protected:
    void SetUp() override
    {
        // The base SetUp has to come first: it makes the drawing and registers the resources under
        // the test's module address. The lines after it rely on both.
        ASSERT_NO_FATAL_FAILURE(DlgMrezaUPresekuTipskaTest::SetUp());
        // The command takes its resources from the global module handle, unlike the other tests,
        // which create the dialog themselves. The handle is pointed at the address the resources
        // were registered under and is given back in TearDown.
        m_hModul = ghCmdMeshesInstance;
        ghCmdMeshesInstance = (HINSTANCE)&kModul;
        // The translator's one notice of its missing dictionary is not the command's own.
        gPyLang.Do(L"");
        // The list of messages is emptied after the translator has had its chance to speak. The
        // test of the refusal compares the whole list, so a message left from here would make it
        // fail.
        m_vozac.m_poruke.clear();
        Centimetri();
    }
    void TearDown() override
    {
        ghCmdMeshesInstance = m_hModul;
        DlgMrezaUPresekuTipskaTest::TearDown();
    }
    static std::vector<CId> MrezeUPreseku(const CId& pozicija)
    {
        CBaseManager mgr;
        const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(pozicija));
        // The position may have no array of meshes at all, and the loop then ends at once and the
        // list stays empty. Objects are opened for reading only, so counting the meshes does not
        // change the drawing.
        std::unique_ptr<AEntityIdArray> niz(p->EntityArrayR(1));
        std::vector<CId> v;
        for (int i = 0; niz && i < niz->BrojElemenata(); ++i)
            v.push_back(niz->DajId(i));
        mgr.closeobj(p);
        return v;
    }
    HINSTANCE m_hModul = nullptr;
};

// The command has to look for a suitable position before it opens the dialog. With none in the
// drawing it shows a single error message and ends.
TEST_F(TPMrezaTest, WithoutAMeshPositionTheCommandRefusesBeforeTheDialog)
{
    Prave(1);
    bool otvoren = false;
    // The step is not expected to run. It is queued all the same, so that a dialog opened by
    // mistake is noticed through the flag and closed at once instead of leaving the test waiting.
    m_vozac.m_koraci.push_back([&](Dlg& d) { otvoren = true, Klik(d, IDCANCEL); });
    KomandeMreza::TPMreza();
    EXPECT_FALSE(otvoren);
    // The step was never taken from the queue, so it is removed here. It holds a reference to a
    // local variable of this test and must not be left for a later dialog.
    m_vozac.m_koraci.clear();
    const std::vector<std::pair<std::wstring, std::wstring>> ocekivane = {
        {L"Ne postoji ni jedna pogodna pozicija.", L"Greska"}};
    EXPECT_EQ(ocekivane, m_vozac.m_poruke);
}

// OK, then Esc at the first point: nothing is made; the position OK made current stays.
TEST_F(TPMrezaTest, EscAtTheFirstPointMakesNothingAndKeepsTheCurrentPosition)
{
    Baza({U()});
    const CId p1 = Q188(TekucaOplata(), 1), p2 = Q188(TekucaOplata(), 2);
    Tekuce(CId(), p1);
    // The command switches to its module's resources while the dialog is open, which shows as one
    // more level on the stack of resource handles. The depth must be back to this value
    // afterwards, also when the placement is broken off with Esc.
    const int dubina = acDocManager->resourceHandleDepth();
    m_vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            EXPECT_EQ(dubina + 1, acDocManager->resourceHandleDepth());
            Red(d, 2);
            Klik(d, IDOK);
        });
    // The answers to the prompts are queued before the command starts, because it runs to its end
    // in one call. They are used after the dialog has closed, when the command asks for the
    // points.
    Answer({L"esc"});
    KomandeMreza::TPMreza();
    EXPECT_TRUE(m_vozac.m_koraci.empty());
    EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());
    EXPECT_TRUE(MrezeUPreseku(p1).empty());
    EXPECT_TRUE(MrezeUPreseku(p2).empty());
    CBaseManager mgr;
    const CDokument* d = CDokument::getR(mgr);
    // The first position was current before, and the step chose row 2. OK made that choice current
    // at once, and the Esc that followed did not take it back, although neither position got a
    // mesh.
    EXPECT_EQ(p2, d->GetTekucaPozicijaMreze());
    mgr.closeobj(d);
}

// The U across 250 placed by its two points: one mesh in section of the position with the two
// sheets and no cutting index; the next run opens on the U with the covers and mirror of the
// first.
TEST_F(TPMrezaTest, TheUPlacedByItsPointsAndTheNextRunStartsFromIt)
{
    // The U is put at index 1, so it has to be chosen by a double click. When the second run opens
    // on it, that must come from what the first run kept and not from the first place in the
    // database.
    Baza({Prava(0), U()});
    const CId p = Q188(TekucaOplata(), 1);
    m_vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            d.GCNotify_OnLeftMouseButton(1);
            d.GCNotify_OnLButtonDblClk(1);
            Upisi(d, Dlg::kIdZajednicki, L"2");
            Klik(d, Dlg::kIdRotacijaY);
            Posalji(d, Dlg::kIdUpravno, BN_CLICKED);
            Klik(d, Dlg::kIdOblast);
            Upisi(d, Dlg::kIdEdOblast, L"250");
            Klik(d, IDOK);
        });
    // The first point places the shape and the second gives its direction along X. Both must be
    // queued, as the mesh is made only after the second one.
    Answer({L"pt 0,0", L"pt 100,0"});
    KomandeMreza::TPMreza();
    EXPECT_TRUE(m_vozac.m_koraci.empty());
    const std::vector<CId> mreze = MrezeUPreseku(p);
    ASSERT_EQ(1u, mreze.size());
    {
        CBaseManager mgr;
        const auto* m = dynamic_cast<const CMrezaUPreseku*>(mgr.getentR(mreze[0]));
        ASSERT_TRUE(m);
        EXPECT_EQ(2, m->GetArrayTabli().GetSize());
        EXPECT_EQ(-1, m->GetIndeksSecenja());
        EXPECT_EQ(250, m->GetUpravnuDuzinu());
        mgr.closeent(m);
    }
    m_vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            EXPECT_EQ(CString(L"U"), d.m_pregled.m_tipskiOblik.GetIme());
            // A common cover of 2 set the four sides alike, so the common edit shows 2 again on
            // reopening. The Y mirror exchanged two equal covers, which leaves that value in
            // place.
            EXPECT_EQ(2, d.m_edZajednicki.GetValue());
            EXPECT_EQ(2, d.m_pregled.m_tipskiOblik.GetOfsetGore());
            EXPECT_EQ(BST_UNCHECKED, d.m_chkRotacijaX.GetCheck());
            EXPECT_EQ(BST_CHECKED, d.m_chkRotacijaY.GetCheck());
            Klik(d, IDCANCEL);
        });
    KomandeMreza::TPMreza();
    EXPECT_TRUE(m_vozac.m_koraci.empty());
    // The second run was cancelled, so the position still has just the mesh of the first run.
    EXPECT_EQ(1u, MrezeUPreseku(p).size());
}

// ---- Whole states: every control worked in turn, the cells, places and rows chosen, the buffer.

std::string Broj6(double x)
{
    char b[40];
    // Six significant digits are enough for the stored text and hide noise in the last places.
    // Values below 1e-9 in size are written as a plain 0, which also avoids "-0"; 2.5 is written
    // as "2.5".
    std::snprintf(b, sizeof b, "%.6g", std::fabs(x) < 1e-9 ? 0.0 : x);
    return b;
}

std::string OpisOblika(CTipskiLinEnt const& t)
{
    // The line holds the name, the four offsets in the order above, below, left, right, then the
    // data as kind:letter:value and the nodes. The text is compared with a stored sample, so
    // changing its form or order means changing the sample too.
    std::string r = "shape \"" + uzorak::Utf8(t.GetIme().GetString()) +
                    "\" offsets=" + Broj6(t.GetOfsetGore()) + "," + Broj6(t.GetOfsetDole()) + "," +
                    Broj6(t.GetOfsetLevo()) + "," + Broj6(t.GetOfsetDesno()) + " data";
    for (const SPodatak& p : Podaci(t))
        r += " " + std::to_string(std::get<0>(p)) + ":" + std::to_string(std::get<1>(p)) + ":" +
             Broj6(std::get<2>(p));
    r += " nodes";
    // The nodes come as whole millionths and are brought back to drawing units for reading, so
    // 2500000 is written as 2.5.
    for (auto [x, y] : Cvorovi(t))
        r += " " + Broj6(x * 1e-6) + "," + Broj6(y * 1e-6);
    return r + "\n";
}

std::string OpisBafera(STipskaMrezaUPresekuTrBuffer const& b, const CId& pozicija)
{
    const CPodaciPoplocavanja& p = b.m_poplocavanje;
    // The position is written as a word and not by its id, and the label style only as set or not.
    // The text then does not depend on which ids the drawing gives out or on what the default
    // style is called.
    return "buffer index=" + std::to_string(b.m_nIndeksSecenja) +
           " sides=" + std::to_string(b.m_nBocneTacke) + " comment=\"" +
           uzorak::Utf8(b.m_strKomentar.GetString()) +
           "\" style=" + std::string(b.m_strStilKote.IsEmpty() ? "none" : "set") +
           " across=" + Broj6(b.m_dUpravnaDuzina) + " sheets=" + std::to_string(b.m_tabli.GetSize()) +
           " tiled=" + std::to_string(b.m_nStanjePoplocanosti) +
           " upright=" + std::to_string(b.m_bUpravnoPoplocavanje) +
           " reversed=" + std::to_string(b.m_bObrniGeometrijuZaPopl) + " position=" +
           std::string(b.m_idPozicijaMreze == pozicija ? "Q188"
                       : b.m_idPozicijaMreze.IsNull()  ? "none"
                                                       : "other") +
           " tiling dB=" + Broj6(p.GetDB()) + " dL=" + Broj6(p.GetDL()) +
           " tolerance=" + Broj6(p.GetToler()) + " auto=" + std::to_string(p.GetAutoPop()) + "," +
           std::to_string(p.GetAutoB()) + "," + std::to_string(p.GetAutoL()) +
           " zigzag=" + std::to_string(p.GetCikCakPop()) + "," + std::to_string(p.GetCikCakStrana()) + "\n";
}

std::string Clanovi(Dlg& d)
{
    // These are values that the controls do not show by themselves: the page start, the chosen
    // row, the common cover and the pick. They are added to the state of the window, so a step
    // that changes only a member still leaves a trace in the text.
    std::string r = "members page=" + std::to_string(d.m_nPocetakStrane) +
                    " active=" + std::to_string(d.m_idxActive) + " row=" + std::to_string(d.m_nIzabraniRed) +
                    " positions=" + std::to_string(d.m_pozicije.GetSize()) +
                    " common=" + Broj6(d.m_dZajednicki) + " sides=" + std::to_string(d.m_nBocneTacke) +
                    " place=" + std::to_string(d.m_pregled.m_nIzabranaTipskaPoli) + "," +
                    std::to_string(d.m_pregled.m_nIzabraniTipskiSegment) + "," +
                    std::to_string(d.m_pregled.m_nIzabraniGabarit) + "\ncells";
    // A star after a name marks the active cell. The names of all eight cells are written, so
    // turning the page shows as a change even when the active cell number stays the same.
    for (int i = 0; i < Dlg::kBrojCelija; ++i)
        r += " " + uzorak::Utf8(d.m_celije[i].m_strNaziv.GetString()) + (d.m_celije[i].m_bAktivna ? "*" : "");
    r += "\ngrid rows=" + std::to_string(d.m_grid.GetRowCount()) + "\n";
    // At most six rows are written, the header among them, while the full row count stands on the
    // line before. This keeps the text short without hiding a change in the number of rows.
    for (int red = 0; red < d.m_grid.GetRowCount() && red < 6; ++red)
    {
        r += "grid " + std::to_string(red) + ":";
        for (int k = 0; k < d.m_grid.GetColumnCount(); ++k)
            r += (k ? "|" : " ") + uzorak::Utf8(d.m_grid.GetItemText(red, k).GetString());
        r += "\n";
    }
    return r + OpisOblika(d.m_pregled.m_tipskiOblik);
}

class DlgMrezaUPresekuTipskaStanjeTest : public DlgMrezaUPresekuTipskaTest
{
protected:
    // Chooses the position row, works the controls (the preview's content last), then chooses
    // cells and places of the preview with a value typed into each.
    std::string Probaj(Dlg& d)
    {
        // A preview marks what lies under the mouse: the mouse away.
        ::SetCursorPos(-500, -500);
        stanje::SOpcije o;
        o.dugmad = {Dlg::kIdPrethodna, Dlg::kIdSledeca, Dlg::kIdOplate,
                    Dlg::kIdStilovi,   Dlg::kIdIzgled,  Dlg::kIdBocneTacke};
        // These two controls are left out of the general run and are worked by hand further down,
        // where the order of the steps and the values typed are fixed.
        o.preskoci = {Dlg::kIdPrikaz, Dlg::kIdEdOblast};
        // No pictures: the preview's labels are drawn or not after other tests (the shape it
        // shows is written with the members).
        o.slikeOstalih = false;
        // The function is called each time a state is taken, so the members written with it are
        // those of that moment.
        o.dodatno = [&d] { return Clanovi(d); };
        auto pre = stanje::Stanje(d.m_hWnd, o);
        std::string zapis;
        for (const auto& red : pre)
            zapis += red + "\n";
        // A step writes only what changed since the state before it, then its own state becomes
        // the one to compare with. The text of a step thus depends on the steps before it, and
        // moving one changes the sample from that place on.
        const auto korak = [&](const std::string& opis)
        {
            uit::Pump();
            auto posle = stanje::Stanje(d.m_hWnd, o);
            zapis += "== " + opis + "\n" + stanje::Promene(pre, posle);
            pre = std::move(posle);
        };
        Red(d, 1);
        korak("choose row 1");
        // Both boxes are switched on first, so that the edits beside them are enabled and the
        // general run that follows finds them in use.
        for (int id : {Dlg::kIdIndeksSecenja, Dlg::kIdOblast})
        {
            Klik(d, id);
            korak("click " + std::to_string(id));
        }
        const std::string radjeno = stanje::Isprobaj(d.m_hWnd, o);
        // The text before the first step heading is dropped and the rest kept, with + 1 stepping
        // over the line break that was part of the search. When no heading is found nothing is
        // added.
        const size_t prvi = radjeno.find("\n== ");
        zapis += prvi == std::string::npos ? std::string() : radjeno.substr(prvi + 1);
        // The general run has changed many controls without passing through the local step
        // function. The state is taken anew here, or the next step would list all of those changes
        // as its own.
        pre = stanje::Stanje(d.m_hWnd, o);
        // The middle value is negative on purpose. What the dialog makes of it is not judged here
        // but written to the text, and the 450 after it leaves a usable area for the steps that
        // follow.
        for (const wchar_t* t : {L"600", L"-3", L"450"})
        {
            Upisi(d, Dlg::kIdEdOblast, t);
            korak("type 2015 \"" + uzorak::Utf8(t) + "\"");
        }
        // View 0 comes last, because the picks and typed values further down belong to the
        // geometry view.
        for (int i : {1, 2, 0})
        {
            Izaberi(d, Dlg::kIdPrikaz, i);
            korak("pick 1106 item " + std::to_string(i));
        }
        // Choosing a cell only moves the highlight, so the shape in the preview must stay the same
        // for these three steps. The last one ends on cell 3, the cell the double click then
        // loads; in the database of this test it holds the U.
        for (int c : {1, 2, 3})
        {
            d.GCNotify_OnLeftMouseButton(c);
            korak("choose cell " + std::to_string(c));
        }
        d.GCNotify_OnLButtonDblClk(3);
        korak("double click cell 3");
        // The first two places are segments 1 and 0 of polyline 0, given with -1 for the
        // projection. The other two are projections 0 and 1, given without a polyline. The last
        // value is negative, and its effect is recorded in the text like the others.
        const struct
        {
            int poli, segment, gabarit;
            const wchar_t* tekst;
        } mesta[] = {{0, 1, -1, L"250"}, {0, 0, -1, L"80"}, {-1, -1, 0, L"120"}, {-1, -1, 1, L"-5"}};
        for (const auto& m : mesta)
        {
            Izberi(d, m.poli, m.segment, m.gabarit);
            // The choice and the typed value are two separate steps, so the text shows first what
            // the pick alone changed and then what the value did.
            korak("choose place " + std::to_string(m.poli) + "," + std::to_string(m.segment) + "," +
                  std::to_string(m.gabarit));
            Upisi(d, Dlg::kIdVrednost, m.tekst);
            korak("type \"" + uzorak::Utf8(m.tekst) + "\"");
        }
        return zapis;
    }
};

// A new mesh over four shapes and position 1 of Q188; then the next opening, which starts from
// the first's choices.
TEST_F(DlgMrezaUPresekuTipskaStanjeTest, EveryControlWorkedInTurnOnTheFirstAndTheNextOpening)
{
    // Four shapes fill cells 0 to 3, so the steps that choose cells 1, 2 and 3 each meet a shape,
    // and everything stays on one page.
    Baza({Prava(0), Kosa(), Stepenik(), U()});
    Centimetri();
    const CId pozicija = Q188(TekucaOplata(), 1);
    std::string zapis;
    // Nothing is reset between the two openings. The second begins with the shape, covers, mirrors
    // and tiling data kept by the first OK and with the same buffer, so its text differs from the
    // first even though the steps are identical.
    for (int otvaranje = 1; otvaranje <= 2; ++otvaranje)
    {
        const int r = Pokreni(
            [&](Dlg& d)
            {
                zapis += "==== opening " + std::to_string(otvaranje) + "\n" + Probaj(d);
                Posalji(d, IDOK, BN_CLICKED);
            });
        // The result of the dialog comes first, as a refused OK would show there. After it stand
        // the buffer and the remembered shape, the two things that outlive the dialog.
        zapis += "== OK: " + std::to_string(r) + "\n" + OpisBafera(m_bafer, pozicija) + "remembered " +
                 OpisOblika(Dlg::m_zadnjiOblik);
    }
    // The whole text is compared once at the end, after both openings. An intended change in the
    // behaviour or the layout of the dialog therefore also needs the stored sample to be renewed
    // and read through.
    uzorak::Proveri("cmdmeshes/tests/uzorci/DlgMrezaUPresekuTipska.txt", zapis);
}
} // namespace
} // namespace DlgMrezaUPresekuTipskaTests
