// The variable series in plan dialog: the preview kinds, the choice of a position, OK of a new
// series and of one edited series, Cancel after typical bars.
#include "cmdbarseries/dialogs/PromSerijaUosnoviDlg.h"
#include "cmdbarseries/dialogs/ZajednickeGrupePromSerije.h"
#include "testkit/SnimakProzora.h"
#include "testkit/VozacDijaloga.h"
#include "testkit/ScratchFolder.h"
#include "testkit/PozicijeOplataFixture.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "cmdbarseries/dialogs/KonstSerijaPoDlg.h"
#include "geometryzvx/primitives/Duz.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

namespace PromSerijaUosnoviDlgTests
{
using Dlg = CPromSerijaUosnoviDlg;
using namespace vozacdijaloga;

// Just the address of this constant is used: SetUp passes it to RegistrujResurse as the module
// handle, and no code here reads the value.
const int kModul = 0;

// Adds the dialog driving to the positions fixture. From the base come the drawing m_db and the
// ready positions: m_prom is variable, m_prazna is constant without a series, and m_spirala is
// constant and cannot become variable. The static helpers need only a dialog; the others also read
// the drawing.
class PromSerijaUosnoviDlgTest : public PozicijeOplataFixture
{
protected:
    void SetUp() override
    {
        PozicijeOplataFixture::SetUp();
        Dlg::RegistrujResurse((HINSTANCE)&kModul);
        // The flag is static, so it outlives a dialog, and choosing a position rewrites it.
        // Setting it here lets each test start with 1 whatever the test before it left behind.
        Dlg::s_bSpecifikacija = 1;
    }
    // A new series over a 1000 x 500 area with its line.
    static void Oblast(Dlg& dlg)
    {
        // The outline repeats its first point at the end to close the polygon, and the line is
        // derived from the finished area, so Init has to come before NapraviLinijuSerije. A
        // failing ASSERT_TRUE leaves only this helper: the calling test is marked failed but still
        // runs on.
        COblastSerije oblast;
        CLinijaSerije linija;
        ASSERT_TRUE(oblast.Init(Poli({CTacka(0, 0, 0), CTacka(1000, 0, 0), CTacka(1000, 500, 0),
                                      CTacka(0, 500, 0), CTacka(0, 0, 0)}),
                                0, CToler::gDefltTol));
        ASSERT_TRUE(oblast.NapraviLinijuSerije(linija, -1, CToler::gDefltTol, 0));
        dlg.PostaviLinijuIOblastSerije(linija, oblast);
    }
    // Shows the dialog once with the steps in the driver; the dialog's own end.
    static INT_PTR Pokreni(Dlg& dlg, std::function<void(Dlg&)> koraci,
                           std::vector<std::pair<std::wstring, std::wstring>>* poruke = nullptr)
    {
        // The driver has to exist before DoModal, because the modal loop blocks this function and
        // the queued step is what acts on the open dialog. The steps passed in below therefore
        // close it themselves, with EndDialog or with a click on a button that does.
        TVozac<Dlg> vozac(true);
        vozac.m_koraci.push_back(std::move(koraci));
        const INT_PTR r = dlg.DoModal();
        // The boxes are copied out after the loop has ended, since the driver that collected them
        // is gone once this function returns.
        if (poruke) *poruke = vozac.m_poruke;
        return r;
    }
    // The user types the text into the edit and leaves it.
    static void Upisi(Dlg& d, int id, const wchar_t* tekst)
    {
        // The dialog takes a typed value when the edit loses the focus. Moving the focus on to
        // Cancel triggers that without pressing any button; without the last step the new text
        // would stand in the edit unread.
        ui::test::Focus(Item(d, id));
        ui::test::ReplaceText(Item(d, id), tekst);
        ui::test::Focus(Item(d, IDCANCEL));
    }
    static CString Tekst(Dlg& d, int id)
    {
        CString t;
        d.GetDlgItem(id)->GetWindowText(t);
        return t;
    }
    // How often the record name stands in the drawing saved as DXF.
    int UDxf(const char* ime)
    {
        // Counts whole lines, not parts of names: the name is searched with a line break on both
        // sides, so a longer name that contains it does not match. The file is read as binary to
        // keep its line ends as they were written. If the save fails, the check is recorded and
        // the count comes from whatever could be read.
        CScratchFolder folder;
        const std::wstring fajl = (folder.Path() / "crtez.dxf").wstring();
        std::wstring zasto;
        EXPECT_EQ(Acad::eOk, m_db.dxfOut(fajl.c_str(), &zasto));
        std::ifstream ulaz(std::filesystem::path(fajl), std::ios::binary);
        std::stringstream tekst;
        tekst << ulaz.rdbuf();
        const std::string dxf = tekst.str(), trazeno = std::string("\n") + ime + "\n";
        int n = 0;
        // The search moves on by one character, not by the length of the match, because two
        // neighbouring names share a line break. In "\nX\nX\n" the first match begins at 0 and the
        // second at 2, on the break that ended the first.
        for (size_t i = dxf.find(trazeno); i != std::string::npos; i = dxf.find(trazeno, i + 1))
            ++n;
        return n;
    }
    // The pure green pixels of the window: the extra outline of the bar previews.
    static int Zelenih(CWnd& prozor)
    {
        // Pending messages, paints among them, are handled first, so that the snapshot shows the
        // state after the last click and not the one before it.
        ui::test::Pump();
        const SnimakProzora snimak(prozor.m_hWnd);
        RECT r;
        prozor.GetClientRect(&r);
        int n = 0;
        for (int y = 0; y < r.bottom; ++y)
            for (int x = 0; x < r.right; ++x)
                n += snimak(x, y) == RGB(0, 255, 0);
        return n;
    }
    // A click on row red of the position list.
    static void KlikRed(Dlg& d, int red)
    {
        // Row 0 is the heading, so the positions begin at row 1. The middle of the cell is
        // computed in the list's client coordinates and turned into screen coordinates before the
        // click, which keeps it clear of the cell borders.
        RECT r;
        ASSERT_TRUE(d.m_listaPozicija.GetCellRect(red, 1, &r));
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ::ClientToScreen(d.m_listaPozicija.m_hWnd, &p);
        ui::test::ClickAt(p, d.m_hWnd);
    }
    // A five-segment bar on one line across the 500 wide area, 100 to 200 long, as a constant
    // position of formwork A; with nazad its last segment turns back.
    CId PetSegmenata(bool nazad = false)
    {
        // Along y the segments are 100, 150, 200, 150 and 100 long. The middle three add up to 500
        // and fill the area from 0 to 500 exactly, while the first (from -100) and the last (to
        // 600) stick out on either side. With nazad the last one goes from y 500 back to 450 and
        // so lies inside that span.
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli({CTacka(0, -100, 0), CTacka(0, 0, 0), CTacka(0, 150, 0), CTacka(0, 350, 0),
                                CTacka(0, 500, 0), nazad ? CTacka(10, 450, 0) : CTacka(0, 600, 0)}),
                          CToler::gDefltTol);
        return Pozicija(m_oplataA, new CPozicijaSipke, nazad ? 8 : 7, g);
    }
    // A series has its position as parent, so comparing this value before and after OK shows
    // whether the series has moved.
    CId Roditelj(const CId& entitet)
    {
        return CitajEntitet<S4Entity, CId>(entitet, [](const S4Entity& e) { return e.GetParent(); });
    }
    bool Promenljiva(const CId& pozicija)
    {
        CBaseManager mgr(&m_db);
        auto* p = mgr.getobjR(pozicija);
        // The type is tested while the object is still open, and an object that was opened is
        // closed again before returning. An id that cannot be opened gives false, the same answer
        // as a constant position.
        const bool da = dynamic_cast<CVarPozicijaSipke*>(p) != nullptr;
        if (p) mgr.closeobj(p);
        return da;
    }
    // The boxes captioned "Greska" among those shown.
    static long Greske(std::vector<std::pair<std::wstring, std::wstring>> const& poruke)
    {
        // A collected box is a pair of text first and caption second; only the caption is
        // compared, so the wording of the message does not matter here.
        return std::ranges::count_if(poruke, [](auto const& p) { return p.second == L"Greska"; });
    }
    // A new series made by OK on the chosen position; null when none was made.
    CId NovaKrozOk(const CId& pozicija, std::vector<std::pair<std::wstring, std::wstring>>* poruke = nullptr)
    {
        // No window is opened: the position, the style and the comment are handed to the dialog
        // object and OnOK is called directly. The driver is still needed, and has to be there
        // first, because OnOK can show message boxes that nobody would answer otherwise.
        vozacdijaloga::TVozac<Dlg> vozac(true);
        Dlg dlg;
        Oblast(dlg);
        dlg.PromenaPozicije(pozicija);
        dlg.PostaviStilIKomentar(L"Stil A", L"ploca");
        dlg.OnOK();
        if (poruke) *poruke = vozac.m_poruke;
        return dlg.m_idNoveSerije;
    }
};

// Both ways of filling the dialog, with a new area and with existing series, must lead to the same
// preview kinds. The kinds are read without opening a window, so they have to be set by then.
TEST_F(PromSerijaUosnoviDlgTest, TheAreaPreviewDrawsKindZeroAndTheBarPreviewsKindThree)
{
    Dlg nova;
    Oblast(nova);
    Dlg izmena;
    CArray<CId> ids;
    ids.Add(m_serije[0]);
    // Two ids are the smallest set that makes the dialog work on several series at once, which
    // ViseSerija confirms at the end.
    ids.Add(m_serije[1]);
    izmena.PostaviSerijeZaIzmenu(ids);
    for (Dlg* dlg : {&nova, &izmena})
    {
        EXPECT_EQ(0, dlg->m_prikazOblasti.DajTipPrikaza());
        EXPECT_EQ(3, dlg->m_prikazGore.DajVrstuSerije());
        EXPECT_EQ(3, dlg->m_prikazDole.DajVrstuSerije());
    }
    EXPECT_EQ(1, izmena.ViseSerija());
}

// GetOriginalna tells whether the series defines its position: 1 after choosing a constant
// position, 0 after choosing a variable one, which already has its definition. The schedule flag
// follows the same choice.
TEST_F(PromSerijaUosnoviDlgTest, AConstantPositionMakesTheSeriesDefiningAVariableOneDoesNot)
{
    struct Slucaj
    {
        CId pozicija;
        int originalna, specifikacija;
    } slucajevi[] = {{m_prazna, 1, 1}, {m_prom, 0, 0}};
    for (const Slucaj& s : slucajevi)
    {
        Dlg dlg;
        Oblast(dlg);
        // The static flag is first set to the opposite of the expected value, so the check can
        // pass only if PromenaPozicije writes it. For m_prazna it starts at 0 and has to become 1;
        // for m_prom it starts at 1 and has to become 0.
        Dlg::s_bSpecifikacija = 1 - s.specifikacija;
        dlg.PromenaPozicije(s.pozicija);
        EXPECT_EQ(s.originalna, dlg.DajRadnuSeriju()->GetOriginalna());
        EXPECT_EQ(s.specifikacija, Dlg::s_bSpecifikacija);
        EXPECT_EQ(s.pozicija, dlg.DajRadnuSeriju()->GetParent());
        EXPECT_EQ(s.pozicija, dlg.DajIzabranuPoziciju());
    }
    // Without a chosen position there is nothing OK could write to.
    Dlg prazan;
    Oblast(prazan);
    EXPECT_FALSE(prazan.OkOmogucen());
}

// Opens the dialog for a constant position, for a variable one and with no position chosen
// beforehand. OK is available in all three, but the schedule box 1071 and the count edit 1126 open
// only where the series defines its position.
TEST_F(PromSerijaUosnoviDlgTest, OpeningShowsWhatTheChosenPositionAllows)
{
    struct Slucaj
    {
        CId pozicija;
        bool definise, ok;
    } slucajevi[] = {{m_prazna, true, true},
                     {m_prom, false, true},
                     // Without a wish the list's first row: the variable position 2.
                     {CId(), false, true}};
    for (const Slucaj& s : slucajevi)
    {
        TVozac<Dlg> vozac(true);
        Dlg dlg;
        Oblast(dlg);
        // A null id stands for no wish. PromenaPozicije is then not called at all, and the dialog
        // has to choose a row by itself when it opens.
        if (!s.pozicija.IsNull()) dlg.PromenaPozicije(s.pozicija);
        // The checks live in the queued step. Without this flag the test would also pass if the
        // step never ran.
        bool otvoren = false;
        vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                otvoren = true;
                EXPECT_EQ(s.definise, Omogucen(d, 1071));
                EXPECT_EQ(s.definise, Omogucen(d, 1126));
                EXPECT_EQ(s.definise ? BST_CHECKED : BST_UNCHECKED,
                          (int)::SendMessageW(Item(d, 1071), BM_GETCHECK, 0, 0));
                EXPECT_EQ(s.ok, Omogucen(d, IDOK));
                EXPECT_TRUE(Omogucen(d, IDCANCEL));
                EXPECT_EQ(s.pozicija.IsNull() ? m_prom : s.pozicija, d.DajIzabranuPoziciju());
                // EndDialog closes the window directly and does not go through OnCancel, so the
                // clean-up tied to Cancel plays no part here.
                d.EndDialog(IDCANCEL);
            });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_TRUE(otvoren);
    }
}

// Follows a successful OK into the drawing: the link between series and position in both
// directions, the document's current position and the comment given to the dialog.
TEST_F(PromSerijaUosnoviDlgTest, OkOfANewSeriesTurnsTheConstantPositionVariableAndMakesItCurrent)
{
    const CId id = NovaKrozOk(m_prazna);
    ASSERT_FALSE(id.IsNull());
    // The position is read back through the series instead of using m_prazna, so the test holds
    // even if the conversion leaves the position under another id.
    const CId pozicija = Roditelj(id);
    EXPECT_TRUE(Promenljiva(pozicija));
    const auto lista = Lista(pozicija, 1);
    EXPECT_TRUE(std::ranges::find(lista, id) != lista.end());
    CBaseManager mgr(&m_db);
    CDokument* d = CDokument::getR(mgr);
    EXPECT_EQ(pozicija, d->GetTekucaPozicija());
    mgr.closeobj(d);
    EXPECT_EQ(CString(L"ploca"), (CitajEntitet<CPromSerijaUosnovi, CString>(
                                     id, [](const CPromSerijaUosnovi& s) { return s.GetKomentar(); })));
}

// A refused conversion must leave no trace: no id in the dialog, the position still constant and
// its series list still empty. The user gets one error box, not one for each step that fails.
TEST_F(PromSerijaUosnoviDlgTest, OkOfANewSeriesThatCannotBeMadeSaysSoAndMakesNothing)
{
    std::vector<std::pair<std::wstring, std::wstring>> poruke;
    EXPECT_TRUE(NovaKrozOk(m_spirala, &poruke).IsNull());
    EXPECT_EQ(1, Greske(poruke));
    EXPECT_FALSE(Promenljiva(m_spirala));
    EXPECT_TRUE(Lista(m_spirala, 1).empty());
}

// Runs the same edit twice on one series, first with a position that cannot be converted, then
// with one that can. The first attempt must leave the series fit for the second.
TEST_F(PromSerijaUosnoviDlgTest, AnEditedSeriesMovesToAConstantPositionOrStaysWhenItCannot)
{
    const CId serija = U(m_prom, 1, new CPromSerijaUosnovi);
    CArray<CId> ids;
    ids.Add(serija);
    {
        // The spiral cannot become variable: "Greska", the series stays.
        vozacdijaloga::TVozac<Dlg> vozac(true);
        Dlg dlg;
        dlg.PostaviSerijeZaIzmenu(ids);
        // Before anything is chosen, the dialog works on the position the edited series already
        // belongs to.
        EXPECT_EQ(m_prom, dlg.DajIzabranuPoziciju());
        dlg.PromenaPozicije(m_spirala);
        dlg.OnOK();
        EXPECT_EQ(1, Greske(vozac.m_poruke));
        EXPECT_EQ(m_prom, Roditelj(serija));
    }
    // The first driver went away with its block, so this one starts with an empty message list and
    // the count of 0 below covers the second attempt alone.
    vozacdijaloga::TVozac<Dlg> vozac(true);
    Dlg dlg;
    dlg.PostaviSerijeZaIzmenu(ids);
    dlg.PromenaPozicije(m_prazna);
    dlg.OnOK();
    EXPECT_EQ(0, Greske(vozac.m_poruke));
    const CId nova = Roditelj(serija);
    // The series has left m_prom, and its new parent is variable although m_prazna was constant
    // when it was chosen: OK converts the position before the series goes into it.
    EXPECT_NE(m_prom, nova);
    EXPECT_TRUE(Promenljiva(nova));
}

TEST_F(PromSerijaUosnoviDlgTest, TheSegmentListIsReadIntoAScratchCopyAndAppliedOnlyWhenValid)
{
    // A five-segment bar, 100 to 200 long, lying across the 500 wide area.
    TVozac<Dlg> vozac(true);
    Dlg dlg;
    Oblast(dlg);
    dlg.PromenaPozicije(m_prazna);
    // The bar is put into the position held by the dialog, so its five segments are present
    // without opening a window. Six points make five segments, and the count given to Resetuj must
    // match that.
    dlg.DajPoziciju()->SetGeometrijuSipke(
        CGeometrijaSipke(Poli({CTacka(0, -100, 0), CTacka(0, 0, 0), CTacka(0, 150, 0), CTacka(0, 350, 0),
                               CTacka(0, 500, 0), CTacka(0, 600, 0)})));
    dlg.m_segmenti.Resetuj(5);
    CArray<int> iskljuceni;

    // Two separate segments are refused while the list is being read, before an area is worked
    // out. The earlier state stays, which is why no error box may appear.
    EXPECT_FALSE(dlg.PrimeniSegmente(L"1,3")) << "not one run";
    EXPECT_FALSE(dlg.m_segmenti.Delimicno());
    EXPECT_EQ(0, Greske(vozac.m_poruke)) << "a refused list is no area fault";

    // Naming all segments is a valid list but leaves nothing outside, so the call succeeds and
    // partial mode stays off.
    EXPECT_TRUE(dlg.PrimeniSegmente(L"1-5"));
    EXPECT_FALSE(dlg.m_segmenti.Delimicno());
    EXPECT_EQ(0, dlg.DajIskljuceneSegmente(iskljuceni));

    EXPECT_TRUE(dlg.PrimeniSegmente(L"2-4"));
    EXPECT_EQ(0, Greske(vozac.m_poruke));
    // The return value says whether any segment is excluded, not how many: it is 1 although
    // segments 1 and 5 are both out. The array holds one flag per segment, with 1 for excluded, so
    // "2-4" of five gives 1, 0, 0, 0, 1.
    EXPECT_EQ(1, dlg.DajIskljuceneSegmente(iskljuceni));
    EXPECT_EQ((std::vector<int>{1, 0, 0, 0, 1}),
              std::vector<int>(iskljuceni.GetData(), iskljuceni.GetData() + iskljuceni.GetSize()));
}

// A position registered as typical belongs to the dialog until OK. m_prazna, which was there
// before, is registered as one here to show that Cancel erases it from the formwork's list.
TEST_F(PromSerijaUosnoviDlgTest, CancelErasesTheTypicalPositionsOfTheDialog)
{
    vozacdijaloga::TVozac<Dlg> vozac(true);
    Dlg dlg;
    dlg.DodajTipskuPoziciju(m_prazna, CTransform());
    dlg.OnCancel();
    EXPECT_EQ(1, dlg.m_nZahtevZaUnos);
    const auto pozicije = Pozicije(m_oplataA);
    EXPECT_EQ(pozicije.end(), std::find(pozicije.begin(), pozicije.end(), m_prazna));
}

// Goes the whole way with real clicks: choosing a row, choosing a style, OK, and then the state of
// the drawing. The conversion must replace the position at its place in the list and not append a
// new one.
TEST_F(PromSerijaUosnoviDlgTest, ANewSeriesTakesTheClickedRowAndOkConvertsItInPlace)
{
    const std::vector<CId> pre = Pozicije(m_oplataA);
    // The index is noted before OK, because afterwards the position at that place is looked up by
    // index and not by its old id.
    const size_t mesto = std::ranges::find(pre, m_prazna) - pre.begin();
    // The fixture's own records are counted first, so the later checks ask for exactly one more of
    // each instead of a fixed total.
    const int promenljivih = UDxf("S4VARPOZICIJASIPKE"), serija = UDxf("S4PROMSERIJAOSNOVA");
    Dlg dlg;
    Oblast(dlg);
    CString stil;
    const INT_PTR kraj = Pokreni(dlg,
                                 [&](Dlg& d)
                                 {
                                     // Rows by number: 2 (variable) and 5 (constant, no series).
                                     ASSERT_EQ(2, d.m_listaPozicija.GetRowCount() - 1);
                                     EXPECT_EQ(m_prom, d.DajIzabranuPoziciju());
                                     EXPECT_FALSE(Omogucen(d, 1071));
                                     KlikRed(d, 2);
                                     EXPECT_EQ(m_prazna, d.DajIzabranuPoziciju());
                                     EXPECT_EQ(1, d.DajRadnuSeriju()->GetOriginalna());
                                     EXPECT_TRUE(Omogucen(d, 1071));
                                     EXPECT_EQ(BST_CHECKED, d.m_chkSpecifikacija.GetCheck());
                                     ASSERT_GT(d.m_cbStil.GetCount(), 0);
                                     ui::test::SelectItem(d.m_cbStil.m_hWnd, d.m_cbStil.GetCount() - 1);
                                     // The text is kept in a variable outside the step because the
                                     // combo box no longer exists when the stored style is
                                     // compared after DoModal.
                                     d.m_cbStil.GetLBText(d.m_cbStil.GetCurSel(), stil);
                                     ASSERT_TRUE(Omogucen(d, IDOK));
                                     Klik(d, IDOK);
                                 });
    ASSERT_EQ(IDOK, kraj);
    ASSERT_FALSE(dlg.m_idNoveSerije.IsNull());
    // The variable position stands where the constant one stood, with its number.
    const std::vector<CId> posle = Pozicije(m_oplataA);
    ASSERT_EQ(pre.size(), posle.size());
    const CId nova = posle[mesto];
    EXPECT_TRUE(Promenljiva(nova));
    {
        CBaseManager mgr(&m_db);
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(nova));
        ASSERT_TRUE(p);
        EXPECT_EQ(5, p->GetRedniBroj());
        mgr.closeobj(p);
    }
    // Comparing with a list of one element shows both that the new series is there and that the
    // conversion brought no other series along.
    EXPECT_EQ(std::vector<CId>{dlg.m_idNoveSerije}, Lista(nova, 1));
    EXPECT_EQ(promenljivih + 1, UDxf("S4VARPOZICIJASIPKE"));
    EXPECT_EQ(serija + 1, UDxf("S4PROMSERIJAOSNOVA"));
    EXPECT_EQ(stil,
              (CitajEntitet<CPromSerijaUosnovi, CString>(dlg.m_idNoveSerije, [](const CPromSerijaUosnovi& s)
                                                         { return s.GetStilKotiranja(); })));
    // OK also remembers the chosen style as the default for this kind of series, not just in the
    // series itself.
    EXPECT_EQ(stil, CDefaultStilKoteEntiteta::Objekat().Daj(SerijaUOsnovi, 0));
    CBaseManager mgr(&m_db);
    CDokument* d = CDokument::getR(mgr);
    EXPECT_EQ(nova, d->GetTekucaPozicija());
    mgr.closeobj(d);
}

TEST_F(PromSerijaUosnoviDlgTest, WithoutAnEligiblePositionOnlyATypicalBarLeadsOnAndCancelTakesItBack)
{
    // Left: positions with series of other kinds, a ring and a spiral.
    CKonstSerijaPoDlg::ObrisiPozicije(OCArray<CId>());
    {
        OCArray<CId> pozicije;
        pozicije.Add(m_prom);
        pozicije.Add(m_prazna);
        pozicije.Add(m_pozicijaB);
        CKonstSerijaPoDlg::ObrisiPozicije(pozicije);
    }
    // Collects the positions made in both rounds. Each round adds two, so the size is 2 and then 4
    // when it is checked, and the last two entries always belong to the current round.
    std::vector<CId> napravljene;
    // Stands in for the user's choice of a typical bar: it makes a real position in formwork A,
    // returns formwork and position through the references, leaves the transform as it is and
    // reports success with true.
    auto tipska = [&](CId& oplata, CId& pozicija, CTransform&, int)
    {
        oplata = m_oplataA;
        pozicija = Pozicija(m_oplataA, new CPozicijaSipke, 9, SavijenaSipka());
        napravljene.push_back(pozicija);
        return true;
    };
    const int korisne[] = {IDCANCEL, Dlg::kTipskaSipka, 23075, 23079};
    const int ugasene[] = {IDOK, 1000, 1071, 1116, 23001, 1011, 10006, 1020, 1032};
    // The Cancel round comes first. It has to erase its bars again, because the OK round expects
    // the same start without any eligible position.
    for (const int kraj : {IDCANCEL, IDOK})
    {
        Dlg dlg;
        Oblast(dlg);
        dlg.PostaviTipskuSipku(tipska);
        Pokreni(dlg,
                [&](Dlg& d)
                {
                    for (int id : korisne)
                        EXPECT_TRUE(Omogucen(d, id)) << id;
                    for (int id : ugasene)
                        EXPECT_FALSE(Omogucen(d, id)) << id;
                    Klik(d, Dlg::kTipskaSipka);
                    Klik(d, Dlg::kTipskaSipka);
                    // The second typical bar took the place of the first.
                    ASSERT_EQ(napravljene.size() % 2, 0u);
                    EXPECT_EQ(napravljene.back(), d.DajIzabranuPoziciju());
                    EXPECT_EQ(1, d.DajRadnuSeriju()->GetOriginalna());
                    EXPECT_TRUE(Omogucen(d, 1000));
                    EXPECT_TRUE(Omogucen(d, IDOK));
                    Klik(d, kraj);
                });
        const std::vector<CId> pozicije = Pozicije(m_oplataA);
        auto ima = [&](const CId& id) { return std::ranges::find(pozicije, id) != pozicije.end(); };
        // The bar from the first click is gone whichever way the dialog ends, since the second
        // typical bar replaced it while the dialog was open.
        EXPECT_FALSE(ima(napravljene[napravljene.size() - 2])) << kraj;
        // Both sides are truth values: a new series must exist after OK and must not exist after
        // Cancel.
        EXPECT_EQ(kraj == IDOK, !dlg.m_idNoveSerije.IsNull());
        if (kraj == IDCANCEL)
        {
            EXPECT_FALSE(ima(napravljene.back()));
        }
        else
        {
            // The typical bar's position, turned variable.
            EXPECT_TRUE(Promenljiva(Roditelj(dlg.m_idNoveSerije)));
        }
    }
}

// The law for the segment length has to agree with the area. The test changes the length Dsk away
// from the value the area gives and back again, and watches OK close and open with it.
TEST_F(PromSerijaUosnoviDlgTest, ALawThatNoLongerFitsTheAreaDisablesOk)
{
    // The trapezoid: bars 450 at x 500 down to 300 at x 0 across its lower and upper sides.
    COblastSerije oblast;
    CLinijaSerije linija;
    // The upper side rises from y 300 at x 0 to y 450 at x 500, so the bar length changes along
    // the line. That is what gives the law two different ends to fit.
    ASSERT_TRUE(oblast.Init(
        Poli({CTacka(0, 0, 0), CTacka(500, 0, 0), CTacka(500, 450, 0), CTacka(0, 300, 0), CTacka(0, 0, 0)}),
        1, CToler::gDefltTol));
    linija.SetDuz(CDuz(CTacka(500, 150, 0), CTacka(0, 150, 0)), CVektor::zVektor, CToler::gDefltTol);
    ASSERT_TRUE(oblast.NapraviLinijuSerije(linija, -1, CToler::gDefltTol, 0));
    CGeometrijaSipke ravna;
    // The bar is drawn 100 long, yet the edit shows 300.00 when the dialog opens: the length comes
    // from the area and not from the drawn bar.
    ravna.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0)}), CToler::gDefltTol);
    const CId pozicija = Pozicija(m_oplataA, new CPozicijaSipke, 6, ravna);
    Dlg dlg;
    dlg.PostaviLinijuIOblastSerije(linija, oblast);
    dlg.PromenaPozicije(pozicija);
    Pokreni(dlg,
            [&](Dlg& d)
            {
                ASSERT_EQ(pozicija, d.DajIzabranuPoziciju());
                EXPECT_TRUE(Omogucen(d, 1117));
                EXPECT_EQ(CString(L"300.00"), Tekst(d, 1117));
                EXPECT_TRUE(Omogucen(d, IDOK));
                // The area still asks for 300 at that end. The value 350 is taken over into the
                // position, but OK closes because the bar would no longer fit.
                Upisi(d, 1117, L"350");
                EXPECT_NEAR(350, d.DajPoziciju()->GetFunSeg(0)->GetDsk(), 1e-9);
                EXPECT_FALSE(Omogucen(d, IDOK));
                // A change below the shown decimals is none.
                Upisi(d, 1117, L"350.001");
                EXPECT_NEAR(350, d.DajPoziciju()->GetFunSeg(0)->GetDsk(), 1e-9);
                Upisi(d, 1117, L"300");
                EXPECT_TRUE(Omogucen(d, IDOK));
                // A proportional law: Dsk, Fna and Fnb go empty and cannot be edited.
                Klik(d, 1015);
                EXPECT_EQ(CFunkcijaSegmenta::eProcenatL, d.DajPoziciju()->GetFunSeg(0)->GetTip());
                EXPECT_EQ(CString(L""), Tekst(d, 1117));
                EXPECT_FALSE(Omogucen(d, 1117));
                // A typed 0 does not reach the law as zero: it is stored as 0.01.
                Upisi(d, 1116, L"0");
                EXPECT_NEAR(0.01, d.DajPoziciju()->GetFunSeg(0)->GetProcL(), 1e-12);
                // Only the position's own geometry in 1105 lets the law be edited.
                ui::test::SelectItem(Item(d, 23016), 2);
                // The index in the combo box is not the number of the display: entry 2 gives
                // display 4.
                EXPECT_EQ(4, CZajednickeGrupePromSerije::s_nPrikaz1105);
                EXPECT_FALSE(Omogucen(d, 1116));
                ui::test::SelectItem(Item(d, 23016), 0);
                EXPECT_TRUE(Omogucen(d, 1116));
                d.EndDialog(IDCANCEL);
            });
    // A series that does not define its position shows no law and cannot edit it.
    Dlg tudja;
    // m_prom is variable, so a new series on it only uses the position. The law edits stay empty
    // and closed, and OK is still open because this series has no law of its own that would have
    // to fit.
    tudja.PostaviLinijuIOblastSerije(linija, oblast);
    tudja.PromenaPozicije(m_prom);
    Pokreni(tudja,
            [&](Dlg& d)
            {
                for (int id : Dlg::kZakon)
                {
                    EXPECT_FALSE(Omogucen(d, id)) << id;
                    EXPECT_EQ(CString(L""), Tekst(d, id)) << id;
                }
                EXPECT_TRUE(Omogucen(d, IDOK));
                d.EndDialog(IDCANCEL);
            });
}

// Walks through partial mode in the open dialog: switching it on, applying a list, refusing a bad
// one, and the ways back to having all segments inside. After each change both the data and the
// green extra outline in the preview are meant to agree.
TEST_F(PromSerijaUosnoviDlgTest, SegmentsInsideTheAreaThroughTheDialog)
{
    const CId pet = PetSegmenata();
    // What the lower preview shows is static and shared by all dialogs, so it is set here before
    // the green pixels of that preview are counted.
    CZajednickeGrupePromSerije::s_nPrikaz1107 = 1;
    Dlg dlg;
    Oblast(dlg);
    dlg.PromenaPozicije(pet);
    std::vector<std::pair<std::wstring, std::wstring>> poruke;
    Pokreni(
        dlg,
        [&](Dlg& d)
        {
            // While all segments are inside, the edit shows the full range but is closed; it opens
            // with the choice of selected segments only.
            EXPECT_EQ(CString(L"1-5"), Tekst(d, Dlg::kSegmenti));
            EXPECT_FALSE(Omogucen(d, Dlg::kSegmenti));
            EXPECT_EQ(0, Zelenih(d.m_prikazDole));
            Klik(d, Dlg::kSamoOdabrani);
            ASSERT_TRUE(Omogucen(d, Dlg::kSegmenti));
            // The Apply button depends on the text and not on the mode alone: it is closed while
            // the list equals the applied one, opens after "2-4" is typed, and closes again once
            // that is applied.
            EXPECT_FALSE(Omogucen(d, Dlg::kPrimeniSegmente));
            Upisi(d, Dlg::kSegmenti, L"2-4");
            ASSERT_TRUE(Omogucen(d, Dlg::kPrimeniSegmente));
            Klik(d, Dlg::kPrimeniSegmente);
            CArray<int> iskljuceni;
            ASSERT_EQ(1, d.DajIskljuceneSegmente(iskljuceni));
            EXPECT_EQ((std::vector<int>{1, 0, 0, 0, 1}),
                      std::vector<int>(iskljuceni.GetData(), iskljuceni.GetData() + iskljuceni.GetSize()));
            // The previews draw the second series and position; the working area is the extra outline.
            EXPECT_EQ(d.DajDruguSeriju(), d.DajSeriju());
            EXPECT_NE(d.DajRadnuPoziciju(), d.DajPoziciju());
            CPoliLinija3d dodatna, radna;
            ASSERT_EQ(1, d.DajDodatnuKonturu(dodatna));
            d.DajRadnuSeriju()->GetOblastSerije().GetKaoPoli3d(radna, CToler::gDefltTol);
            // Only the number of corners is compared, which is enough to tell that the extra
            // outline was built from the working area.
            EXPECT_EQ(radna.BrojCvorova(), dodatna.BrojCvorova());
            EXPECT_GT(Zelenih(d.m_prikazDole), 0);
            EXPECT_FALSE(Omogucen(d, Dlg::kPrimeniSegmente));

            // Not one run: the old text comes back and nothing changes.
            Upisi(d, Dlg::kSegmenti, L"1,3");
            // The refused text does not stay in the edit: leaving it puts back the last applied
            // list, so what is shown and what is in force remain the same.
            EXPECT_EQ(CString(L"2-4"), Tekst(d, Dlg::kSegmenti));
            EXPECT_EQ(1, d.DajIskljuceneSegmente(iskljuceni));

            // "Ugao" takes every segment back inside.
            Klik(d, 10006);
            EXPECT_EQ(0, d.DajIskljuceneSegmente(iskljuceni));
            EXPECT_EQ(BST_CHECKED, (int)::SendMessageW(Item(d, Dlg::kSviSegmenti), BM_GETCHECK, 0, 0));
            // With nothing excluded there is no second set: no extra outline is returned,
            // DajPoziciju is the working position again, and the green pixels disappear.
            EXPECT_EQ(0, d.DajDodatnuKonturu(dodatna));
            EXPECT_EQ(d.DajRadnuPoziciju(), d.DajPoziciju());
            EXPECT_EQ(0, Zelenih(d.m_prikazDole));

            // So does "Svi segmenti", and listing all five keeps them inside.
            Klik(d, Dlg::kSamoOdabrani);
            Upisi(d, Dlg::kSegmenti, L"2-4");
            Klik(d, Dlg::kPrimeniSegmente);
            ASSERT_EQ(1, d.DajIskljuceneSegmente(iskljuceni));
            Klik(d, Dlg::kSviSegmenti);
            EXPECT_EQ(0, d.DajIskljuceneSegmente(iskljuceni));
            Klik(d, Dlg::kSamoOdabrani);
            Upisi(d, Dlg::kSegmenti, L"1-5");
            Klik(d, Dlg::kPrimeniSegmente);
            EXPECT_EQ(0, d.DajIskljuceneSegmente(iskljuceni));

            // Another position ends partial mode too.
            Upisi(d, Dlg::kSegmenti, L"2-4");
            Klik(d, Dlg::kPrimeniSegmente);
            ASSERT_EQ(1, d.DajIskljuceneSegmente(iskljuceni));
            // The position is changed by a direct call while the window is open. The excluded
            // flags belong to the segments of the old bar and must not be carried over to a bar
            // with other segments.
            d.PromenaPozicije(m_prazna);
            EXPECT_EQ(0, d.DajIskljuceneSegmente(iskljuceni));
            d.EndDialog(IDCANCEL);
        },
        &poruke);
    // The refused list "1,3" was among the steps, so this also confirms that a list that cannot be
    // read is put right without an error box.
    EXPECT_EQ(0, Greske(poruke));
}

// The counterpart of the test above: the list itself is valid, but the area cannot be extended by
// the excluded segment. The dialog reports it and falls back to all segments inside.
TEST_F(PromSerijaUosnoviDlgTest, AnAreaThatCannotExtendIsReportedAndEverySegmentIsInsideAgain)
{
    const CId nazad = PetSegmenata(true);
    Dlg dlg;
    Oblast(dlg);
    dlg.PromenaPozicije(nazad);
    std::vector<std::pair<std::wstring, std::wstring>> poruke;
    Pokreni(
        dlg,
        [&](Dlg& d)
        {
            Klik(d, Dlg::kSamoOdabrani);
            // Segments 1 to 4 form one run, so the list passes. Only segment 5 is left outside,
            // and it turns back from y 500 to 450 instead of leading out of the area.
            Upisi(d, Dlg::kSegmenti, L"1-4");
            Klik(d, Dlg::kPrimeniSegmente);
            CArray<int> iskljuceni;
            EXPECT_EQ(0, d.DajIskljuceneSegmente(iskljuceni));
            EXPECT_EQ(CString(L"1-5"), Tekst(d, Dlg::kSegmenti));
            EXPECT_EQ(BST_CHECKED, (int)::SendMessageW(Item(d, Dlg::kSviSegmenti), BM_GETCHECK, 0, 0));
            d.EndDialog(IDCANCEL);
        },
        &poruke);
    // This stops the test if the number of boxes is not one, because the next two checks read
    // element 0.
    ASSERT_EQ(1u, poruke.size());
    EXPECT_EQ(L"Oblast je neispravna", poruke[0].first);
    EXPECT_EQ(L"Greska", poruke[0].second);
}

// A pick in the drawing closes the dialog and opens the same object again afterwards. The test
// plays the caller between the openings: it sets the request and the value, and then looks at what
// the dialog took over.
TEST_F(PromSerijaUosnoviDlgTest, APickKeepsOffsetsPositionAndLawsAndACancelledPickAppliesNothing)
{
    Dlg dlg;
    Oblast(dlg);
    dlg.PromenaPozicije(m_prazna);
    double dsp = 0;
    Pokreni(dlg,
            [&](Dlg& d)
            {
                Upisi(d, 23001, L"20");
                dsp = d.DajPoziciju()->GetFunSeg(0)->GetDsp();
                // Entry 3 is chosen next, so the list must have at least four layers.
                ASSERT_GT(d.m_aSlojevi.GetSize(), 3);
                d.OnEnumChosen(22018, 3);
                Klik(d, 10);
            });
    // The click on button 10 ended the dialog with a request to the caller, who sees from 4 that a
    // length is to be picked.
    ASSERT_EQ(4, dlg.m_nZahtevZaUnos);
    const double dsk = dlg.DajPoziciju()->GetFunSeg(0)->GetDsk();
    // The measurement is cancelled: the dialog comes back as it was.
    dlg.m_nZahtevZaUnos = 1;
    // A value is left in place on purpose. With the request set to 1 the dialog must ignore it:
    // taking it over would turn Dsk into 999.
    dlg.m_dUnetaVrednost = 999;
    Pokreni(dlg,
            [&](Dlg& d)
            {
                EXPECT_EQ(m_prazna, d.DajIzabranuPoziciju());
                EXPECT_EQ(20.0, Dlg::s_dOfsetL);
                EXPECT_NEAR(dsk, d.DajPoziciju()->GetFunSeg(0)->GetDsk(), 1e-9);
                // The same pick is asked for once more, which sets the request again and lets the
                // next opening apply the value.
                Klik(d, 10);
            });
    // A picked Dsk is applied; the rest stays.
    dlg.m_dUnetaVrednost = dsk + 10;
    Pokreni(dlg,
            [&](Dlg& d)
            {
                EXPECT_EQ(m_prazna, d.DajIzabranuPoziciju());
                EXPECT_EQ(20.0, Dlg::s_dOfsetL);
                EXPECT_NEAR(dsp, d.DajPoziciju()->GetFunSeg(0)->GetDsp(), 1e-9);
                // The difference of 10 is large against the tolerance, so the check separates the
                // picked value from the old one, while Dsp beside it has to stay as it was before
                // the first pick.
                EXPECT_NEAR(dsk + 10, d.DajPoziciju()->GetFunSeg(0)->GetDsk(), 1e-9);
                EXPECT_EQ(3, d.m_nSloj) << "the chosen layer";
                d.EndDialog(IDCANCEL);
            });
}

// A series that defines its position shares its line with it, so OK has to write the changed line
// to both. The layer is a separate matter: without a chosen entry the stored one stays.
TEST_F(PromSerijaUosnoviDlgTest, AnEditedDefiningSeriesWritesItsPositionBackAndKeepsItsLayerWithoutAChoice)
{
    const CId serija = NovaKrozOk(m_prazna);
    ASSERT_FALSE(serija.IsNull());
    const CId pozicija = Roditelj(serija);
    MenjajEntitet<CPromSerijaUosnovi>(serija, [](CPromSerijaUosnovi& s) { s.PostaviSlojSipke(2); });
    // Reads the line length kept in the position itself, not in the series. The result -1 marks an
    // id that is not a variable position, a value no length can have.
    auto sumaL = [&](const CId& id)
    {
        CBaseManager mgr(&m_db);
        auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(id));
        const double l = p ? p->GetLinijaSerije().GetSumaL(CToler::gDefltTol, 0) : -1;
        if (p) mgr.closeobj(p);
        return l;
    };
    const double pre = sumaL(pozicija);
    double posle = pre;
    CArray<CId> ids;
    ids.Add(serija);
    Dlg dlg;
    dlg.PostaviSerijeZaIzmenu(ids);
    Pokreni(dlg,
            [&](Dlg& d)
            {
                EXPECT_EQ(pozicija, d.DajIzabranuPoziciju());
                EXPECT_EQ(1, d.DajRadnuSeriju()->GetOriginalna());
                // Editing keeps the segments inside the area.
                EXPECT_FALSE(Omogucen(d, Dlg::kSviSegmenti));
                // The left side moves by 100: so does the end of the line.
                Upisi(d, 23001, L"-100");
                // The length is taken from the working series just before OK. Afterwards it serves
                // as the value the position in the drawing has to show.
                posle = d.DajRadnuSeriju()->GetLinijaSerije().GetSumaL(CToler::gDefltTol, 0);
                // No layer entry chosen.
                d.m_nSloj = -1;
                ASSERT_TRUE(Omogucen(d, IDOK));
                Klik(d, IDOK);
            });
    EXPECT_EQ(pozicija, Roditelj(serija));
    EXPECT_NEAR(100, std::fabs(posle - pre), 1e-6);
    EXPECT_NEAR(posle, sumaL(pozicija), 1e-6);
    EXPECT_EQ(2, (CitajEntitet<CPromSerijaUosnovi, int>(serija, [](const CPromSerijaUosnovi& s)
                                                        { return s.DajSlojSipke(); })));
}

// The driver that also picks from a popup menu and keeps its items.
class VozacSaMenijem : public TVozac<Dlg>
{
public:
    VozacSaMenijem() : TVozac<Dlg>(true) {}
    int OnPopupMenu(const ui::ShownMenu& meni) override
    {
        // The items are collected over all menus shown, so the list at the end also tells whether
        // the menu came up more than once.
        for (const auto& stavka : meni.items)
            m_stavke.push_back(stavka.id);
        // The answer is set by the test and is not one of the recorded ids: 4 is returned for a
        // menu whose items run from 7880 to 7885.
        return m_nStavka;
    }
    int m_nStavka = -1;
    std::vector<UINT> m_stavke;
};

// Edits three series of one position twice. The first time OK is pressed without a change and must
// change nothing; the second time only the display and the schedule are set, and everything else
// stays with each series.
TEST_F(PromSerijaUosnoviDlgTest, SeveralSeriesShowWhatTheyShareAndOkChangesOnlyWhatWasSet)
{
    CLinijaSerije linija;
    ASSERT_TRUE(linija.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(700, 0, 0)), CVektor::zVektor, CToler::gDefltTol));
    // Eight bars on the line give eight drawn flags per series, which the expected list further
    // down relies on.
    ASSERT_TRUE(linija.SetBrojKomadaNaSegmentu(0, 8));
    const struct
    {
        int retko;
        const wchar_t* stil;
        // The first and third series agree in display and style and only the second differs, so
        // comparing just the first with the last would miss the difference. The counts 2, 3 and 4
        // differ throughout.
        int broj;
    } vrednosti[] = {{1, L"A", 2}, {0, L"B", 3}, {1, L"A", 4}};
    CArray<CId> ids;
    for (const auto& v : vrednosti)
    {
        auto* s = new CPromSerijaUosnovi;
        s->SetLinijaSerije(linija);
        s->SetRetko(v.retko);
        s->SetStilKotiranja(v.stil);
        s->SetBrojSerija(v.broj);
        s->SetSpecifikacija(1);
        ids.Add(U(m_prom, 1, s));
    }
    struct Stanje
    {
        int retko, broj;
        CString stil;
        std::vector<int> crtane;
        // The generated comparison covers every field, so an unwanted change in any of them makes
        // the states unequal.
        bool operator==(Stanje const&) const = default;
    };
    auto stanje = [&](int i)
    {
        return CitajEntitet<CPromSerijaUosnovi, Stanje>(
            ids[i],
            [](const CPromSerijaUosnovi& s)
            {
                CArray<int> seg, b, c, k;
                CArray<double> p;
                // The call fills five arrays at once; only the one with the drawn flags goes into
                // the state.
                s.GetLinijaSerije().DajPodatkeCrtaZaIzbor(seg, b, p, c, k);
                return Stanje{s.GetRetko(), s.GetBrojSerija(), s.GetStilKotiranja(),
                              std::vector<int>(c.GetData(), c.GetData() + c.GetSize())};
            });
    };
    const Stanje pre[3] = {stanje(0), stanje(1), stanje(2)};
    const CString podrazumevani = CDefaultStilKoteEntiteta::Objekat().Daj(SerijaUOsnovi, 0);

    // Untouched mixed values stay each series' own.
    Dlg::s_bRetko = 1;
    {
        Dlg dlg;
        dlg.PostaviSerijeZaIzmenu(ids);
        Pokreni(dlg,
                [&](Dlg& d)
                {
                    // A value the series do not share is shown as none: the third state of the
                    // box, no entry in the combo box, an empty count edit.
                    EXPECT_EQ(BST_INDETERMINATE, d.m_chkRetko.GetCheck());
                    EXPECT_EQ(-1, d.m_cbStil.GetCurSel());
                    EXPECT_EQ(CString(L""), Tekst(d, 1126));
                    EXPECT_FALSE(Omogucen(d, 10008)) << "only with Retko";
                    EXPECT_FALSE(Vidljiv(d, 23079));
                    for (int id : {1000, 10005, 1116, 23001, 1011, 10006, 23016, 22014})
                        EXPECT_FALSE(Omogucen(d, id)) << id;
                    ASSERT_TRUE(Omogucen(d, IDOK));
                    Klik(d, IDOK);
                });
        EXPECT_EQ(1, Dlg::s_bRetko) << "a mixed value is not remembered";
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(stanje(i) == pre[i]) << i;
        // No style was chosen, so OK has nothing to remember and the default must be the one read
        // before the dialog opened.
        EXPECT_EQ(podrazumevani, CDefaultStilKoteEntiteta::Objekat().Daj(SerijaUOsnovi, 0));
    }

    // "Retko" on for all: the drawn bars come from the preset menu.
    Dlg dlg;
    dlg.PostaviSerijeZaIzmenu(ids);
    VozacSaMenijem vozac;
    vozac.m_nStavka = 4;
    vozac.m_koraci.push_back(
        [&](Dlg& d)
        {
            Klik(d, 23075);
            // One click leads from the mixed state straight to checked, which gives all three
            // series the same value and opens the choice of drawn bars.
            EXPECT_EQ(BST_CHECKED, d.m_chkRetko.GetCheck());
            ASSERT_TRUE(Omogucen(d, 10008));
            Klik(d, 10008);
            // Series that do not define their position stay out of the schedule.
            ASSERT_EQ(BST_CHECKED, d.m_chkSpecifikacija.GetCheck());
            Klik(d, 1071);
            Klik(d, 1071);
            EXPECT_EQ(BST_UNCHECKED, d.m_chkSpecifikacija.GetCheck());
            EXPECT_FALSE(Omogucen(d, 1126));
            Klik(d, IDOK);
        });
    dlg.DoModal();
    EXPECT_EQ((std::vector<UINT>{7880, 7881, 7882, 7883, 7884, 7885}), vozac.m_stavke);
    for (int i = 0; i < 3; ++i)
    {
        // The expectation starts as a copy of the old state and only two fields are replaced.
        // Style and count therefore have to remain A, B, A and 2, 3, 4.
        Stanje ocekivano = pre[i];
        ocekivano.retko = 1;
        // The chosen preset leaves the first and the last of the eight bars drawn.
        ocekivano.crtane = {1, 0, 0, 0, 0, 0, 0, 1};
        EXPECT_TRUE(stanje(i) == ocekivano) << i;
        EXPECT_EQ(0, (CitajEntitet<CPromSerijaUosnovi, int>(ids[i], [](const CPromSerijaUosnovi& s)
                                                            { return s.GetSpecifikacija(); })));
    }
}

// Series of two formworks edited together: the shared count shows, the position list is closed,
// and OK writes the count to each while each stays in its own position and formwork.
TEST_F(PromSerijaUosnoviDlgTest, SeveralSeriesOfTwoFormworksShareTheirCountAndKeepTheirPositions)
{
    CLinijaSerije linija;
    ASSERT_TRUE(linija.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(700, 0, 0)), CVektor::zVektor, CToler::gDefltTol));
    ASSERT_TRUE(linija.SetBrojKomadaNaSegmentu(0, 8));
    // The second position has the same number 2 as m_prom, but belongs to formwork B, so a mix-up
    // of the two by number would show in the parents checked at the end.
    const CId promB = Pozicija(m_oplataB, new CVarPozicijaSipke, 2, SavijenaSipka());
    CArray<CId> ids;
    for (const CId& pozicija : {m_prom, promB})
    {
        auto* s = new CPromSerijaUosnovi;
        s->SetLinijaSerije(linija);
        s->SetBrojSerija(2);
        s->SetSpecifikacija(1);
        ids.Add(U(pozicija, 1, s));
    }
    auto broj = [&](int i)
    {
        return CitajEntitet<CPromSerijaUosnovi, int>(ids[i], [](const CPromSerijaUosnovi& s)
                                                     { return s.GetBrojSerija(); });
    };
    Dlg dlg;
    dlg.PostaviSerijeZaIzmenu(ids);
    Pokreni(dlg,
            [&](Dlg& d)
            {
                EXPECT_EQ(CString(L"2"), Tekst(d, 1126));
                EXPECT_TRUE(Omogucen(d, 1126));
                EXPECT_FALSE(::IsWindowEnabled(d.m_listaPozicija.m_hWnd));
                Upisi(d, 1126, L"3");
                ASSERT_TRUE(Omogucen(d, IDOK));
                Klik(d, IDOK);
            });
    EXPECT_EQ(3, broj(0));
    EXPECT_EQ(3, broj(1));
    EXPECT_EQ(m_prom, Roditelj(ids[0]));
    EXPECT_EQ(promB, Roditelj(ids[1]));
    // The complete list of formwork B is compared, including its order, so a position that was
    // added, removed or moved would be noticed.
    EXPECT_EQ((std::vector<CId>{m_pozicijaB, promB}), Pozicije(m_oplataB));
}

TEST_F(PromSerijaUosnoviDlgTest, TheOptionBoxesAndTheCommonOffsetFollowTheirRules)
{
    // These flags are remembered between dialogs. Clearing them gives the known start in which
    // bending and the choice of drawn bars are both closed.
    Dlg::s_bPunPrikaz = Dlg::s_bRetko = Dlg::s_bSavijanjeURavni = 0;
    Dlg dlg;
    Oblast(dlg);
    dlg.PromenaPozicije(m_prazna);
    double pre = 0, posle = 0;
    Pokreni(dlg,
            [&](Dlg& d)
            {
                // The reference follows the dialog's working series, so the checks after each
                // click read the current values without fetching it again.
                const CPromSerijaUosnovi& s = *d.DajRadnuSeriju();
                EXPECT_FALSE(Omogucen(d, 23085));
                EXPECT_FALSE(Omogucen(d, 10008));
                Klik(d, 1010);
                EXPECT_EQ(1, s.GetPunPrikaz());
                EXPECT_TRUE(Omogucen(d, 23085)) << "bending needs a full or sparse display";
                // "Retko" clears "Pun prikaz" and opens the choice of drawn bars.
                Klik(d, 23075);
                EXPECT_EQ(BST_UNCHECKED, d.m_chkPunPrikaz.GetCheck());
                EXPECT_EQ(0, s.GetPunPrikaz());
                EXPECT_EQ(1, s.GetRetko());
                EXPECT_TRUE(Omogucen(d, 10008));
                Klik(d, 23085);
                EXPECT_EQ(1, s.DajJeLiPravaGeometrijaReprezenta());
                // "Broj serija" only with "Specifikacija".
                Klik(d, 1071);
                EXPECT_FALSE(Omogucen(d, 1126));
                Klik(d, 1071);
                EXPECT_TRUE(Omogucen(d, 1126));

                // The common offset moves all four sides; the same value again changes nothing.
                pre = s.GetLinijaSerije().GetSumaL(CToler::gDefltTol, 0);
                Upisi(d, 23007, L"-10");
                for (int id : {23001, 23013, 23004, 23010})
                    EXPECT_EQ(CString(L"-10.00"), Tekst(d, id)) << id;
                EXPECT_EQ(-10.0, Dlg::s_dOfsetL);
                EXPECT_EQ(-10.0, Dlg::s_dOfsetD);
                posle = s.GetLinijaSerije().GetSumaL(CToler::gDefltTol, 0);
                // An offset of -10 moves both ends of the line outwards by 10, which makes it 20
                // longer. Entering the same value again must not add another 20: an offset is
                // measured from the area and not from the last state.
                EXPECT_NEAR(20, std::fabs(posle - pre), 1e-6);
                Upisi(d, 23007, L"-10");
                EXPECT_NEAR(posle, s.GetLinijaSerije().GetSumaL(CToler::gDefltTol, 0), 1e-9);
                // One side apart: the common edit goes empty.
                Upisi(d, 23001, L"0");
                EXPECT_EQ(CString(L""), Tekst(d, 23007));
                Klik(d, IDOK);
            });
    ASSERT_FALSE(dlg.m_idNoveSerije.IsNull());
    CBaseManager mgr(&m_db);
    auto* s = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentR(dlg.m_idNoveSerije));
    ASSERT_TRUE(s);
    // The same flags are read again from the drawing, since the checks above saw only the working
    // series in the dialog.
    EXPECT_EQ(0, s->GetPunPrikaz());
    EXPECT_EQ(1, s->GetRetko());
    EXPECT_EQ(1, s->DajJeLiPravaGeometrijaReprezenta());
    EXPECT_EQ(1, s->GetSpecifikacija());
    mgr.closeent(s);
}

// An edited series brings its own comment and display. The test makes sure that neither the
// remembered flags nor OK without a change overwrite them.
TEST_F(PromSerijaUosnoviDlgTest, OkOfAnUntouchedSeriesKeepsItsCommentAndDisplay)
{
    const CId serija = NovaKrozOk(m_prazna);
    ASSERT_FALSE(serija.IsNull());
    MenjajEntitet<CPromSerijaUosnovi>(serija,
                                      [](CPromSerijaUosnovi& s)
                                      {
                                          s.SetKomentar(L"zid");
                                          s.SetRetko(1);
                                          s.PostaviJeLiPravaGeometrijaReprezenta(1);
                                      });
    // What another opening left behind.
    Dlg::s_bRetko = Dlg::s_bSavijanjeURavni = 0;
    // Each remembered flag is the opposite of what the dialog should show for this series. If the
    // boxes were filled from the statics, Retko would be off and Pun prikaz on, and OK would write
    // that into the series.
    Dlg::s_bPunPrikaz = 1;
    CArray<CId> ids;
    ids.Add(serija);
    Dlg dlg;
    dlg.PostaviSerijeZaIzmenu(ids);
    Pokreni(dlg,
            [&](Dlg& d)
            {
                EXPECT_EQ(BST_CHECKED, d.m_chkRetko.GetCheck());
                EXPECT_EQ(BST_UNCHECKED, d.m_chkPunPrikaz.GetCheck());
                Klik(d, IDOK);
            });
    CBaseManager mgr(&m_db);
    auto* s = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentR(serija));
    ASSERT_TRUE(s);
    // The series was first made with the comment "ploca", so "zid" can only be the one set
    // afterwards.
    EXPECT_EQ(CString(L"zid"), s->GetKomentar());
    EXPECT_EQ(1, s->GetRetko());
    EXPECT_EQ(0, s->GetPunPrikaz());
    EXPECT_EQ(1, s->DajJeLiPravaGeometrijaReprezenta());
    mgr.closeent(s);
}

// After the swap the line runs along what used to be the bar direction. The offset entered for one
// side must stay with that side of the area and not with the name it had before.
TEST_F(PromSerijaUosnoviDlgTest, SwappingLineAndBarDirectionCarriesTheOffsetsWithTheirSides)
{
    Dlg dlg;
    Oblast(dlg);
    dlg.PromenaPozicije(m_prazna);
    Pokreni(dlg,
            [&](Dlg& d)
            {
                const CPromSerijaUosnovi& s = *d.DajRadnuSeriju();
                ASSERT_TRUE(Omogucen(d, 10007));
                Upisi(d, 23001, L"-10");
                const double pre = s.GetLinijaSerije().GetSumaL(CToler::gDefltTol, 0);
                Klik(d, 10007);
                const double posle = s.GetLinijaSerije().GetSumaL(CToler::gDefltTol, 0);
                // The line runs along the other side of the 1010 x 500 area now.
                EXPECT_NEAR(1510, pre + posle, 1e-6);
                const double ofseti[4] = {Dlg::s_dOfsetL, Dlg::s_dOfsetR, Dlg::s_dOfsetU, Dlg::s_dOfsetD};
                // The test does not fix which name the offset has after the swap: exactly one of
                // the four sides must hold -10 and the other three 0. Because the sides differ,
                // the common edit stays empty.
                EXPECT_EQ(1, std::ranges::count(ofseti, -10.0));
                EXPECT_EQ(3, std::ranges::count(ofseti, 0.0));
                EXPECT_EQ(CString(L""), Tekst(d, 23007));
                d.EndDialog(IDCANCEL);
            });
}
} // namespace PromSerijaUosnoviDlgTests
