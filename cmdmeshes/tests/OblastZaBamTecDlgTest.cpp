// The BAMTEC area dialog run headless on a centimetre drawing with areas of 6.00 x 4.00 m in its
// formwork: the run and its steps, the construction, the set-up of one and of several areas, the
// area settings, the picks in the drawing and the edits in the three grids.
#include "cmdmeshes/OblastZaBamTecDlg.h"
#include "cmdmeshes/KomandaEditOblastiZaBamTec.h"
#include "cmdmeshes/ResursiMreza.h"
#include "command/handlers/UredjivanjeEntiteta.h"
#include "testkit/SnimakProzora.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaKomentara.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/Oplata.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "testkit/CrtezFixture.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "testkit/VozacDijaloga.h"
#include "ui/System.h"
#include "ui/Mouse.h"
#include "ui/TestDriver.h"
#include "uicontrols/grid/GridCellCheck.h"
#include "uicontrols/grid/GridCellCombo.h"
#include "uicontrols/MixedFontGridCell.h"
#include "cmdmeshes/EditWithCmndGCOblastZaBamTec.h"
#include "cmdmeshes/PomeranjeStranicaKontureDlg.h"
#include "command/core/AcadGlobalGraphObj.h"
#include "entitystore/PodaciZaDCCrtanjeBamTecOblasti.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace OblastZaBamTecDlgTests
{
namespace
{
using namespace vozacdijaloga;
namespace uit = ui::test;
typedef COblastZaBamTecDlg Dlg;
// One step, in spite of the plural name: a callable that gets the dialog while it is on the
// screen. The tests list one step for each time the dialog is shown, so when a step ends the
// dialog with a pick, the checks on the result of that pick belong to the next step.
typedef TVozac<Dlg>::Koraci Koraci;

// Only the address counts, the value 0 is not read. Cast to HINSTANCE it stands for the module:
// SetUp registers the dialog's resources under it and puts the same address into
// ghCmdMeshesInstance. The two must agree, or the dialog finds no template, which one test brings
// about on purpose with another address.
const int kModul = 0;
const CToler& kTol = CToler::gDefltTol;

// Makes a closed rectangle from two opposite corners, given in drawing units. The drawing is in
// centimetres, so (0, 0, 600, 400) is the area of 6.00 x 4.00 m. The outline is built as a 3D
// polyline at height 0 and then projected, and the fifth point repeats the first so that the
// fourth segment closes it.
CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    CPoliLinija3d p;
    const CTacka t[] = {CTacka(x0, y0, 0), CTacka(x1, y0, 0), CTacka(x1, y1, 0), CTacka(x0, y1, 0),
                        CTacka(x0, y0, 0)};
    for (int i = 0; i < 4; ++i)
        p.DodajSegment(CDuz(t[i], t[i + 1]), TPL_KRAJ, 0, kTol);
    CPoliLinija2d p2;
    p.GetProjektovanuPoli2d(p2, kTol);
    return p2;
}

// Makes a strip of B500B bars of the given diameter at 0.15 m. E is the extent in metres over
// which the bars are spread, measured across their direction, so it must fit the direction the
// strip is put into: 4.0 for bars along the 6 m side and 6.0 for bars along the 4 m side.
CNizkaOsaPravca Nizka(const wchar_t* fi, double E)
{
    CNizkaOsaPravca n;
    n.PostaviStrOpis(L"nizka");
    n.PostaviStrCelik(L"B500B");
    n.PostaviStrFiArm(fi);
    n.PostaviRazmakM(0.15, E);
    return n;
}

// The values in which test areas differ. It stays an aggregate so that a test can name just what
// it changes, as in Oblast({.xDonji = 0, .debljina = 0.30}). Designated initializers have to
// follow the order of declaration, so moving a field here breaks the calls that name it together
// with a neighbour.
struct SOblast
{
    const wchar_t* komentar = L"ploca";
    const wchar_t* beton = L"C30/37";
    int donja = 1;
    int xDonji = 1;
    // In metres, while the dialog shows and takes drawing units: 0.25 here appears as 25.00 in the
    // thickness field.
    double debljina = 0.25;
    // The index in the dialog's stretch list: 0 is "Oblast, rupe i prepreke", 1 "Temena sipaka"
    // and 2 "Vezne trake".
    int razvlaci = 1;
    int specifikacija = 0;
    // A null id stands for the formwork that was current when SetUp ran. A test that wants the
    // area elsewhere passes the id from DrugaOplata.
    CId oplata = CId();
    bool prepreka = true;
};

// Turns the text into a std::wstring so that EXPECT_EQ compares contents, also against a wide
// literal, and prints both texts on a failure. A plain wide pointer can be passed too, as it
// converts to CString.
std::wstring T(const CString& s)
{
    return s.GetString();
}

// Holds the known starting state and the tools of these tests. Oblast writes areas into the
// drawing, Pokreni runs the edit on them with steps played inside the dialog, and Procitaj reads
// back what the run left. The module handle, the remembered choices and the comment list live
// outside the fixture, so they are set in SetUp and put back in TearDown.
class OblastZaBamTecDlgTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        Dlg::RegistrujResurse((HINSTANCE)&kModul);
        m_hModul = ghCmdMeshesInstance;
        ghCmdMeshesInstance = (HINSTANCE)&kModul;
        // The remembered choices are static, so they outlive a dialog and would carry from one
        // test into the next. A test that needs certain ones sets them after this point and before
        // it makes its dialog.
        Dlg::gZapamceno = Dlg::SZapamceno();
        m_komentari = gBazaKomentara;
        gBazaKomentara.RemoveAll();
        // The order matters: the tests choose a comment by its index in the list, where 1 has to
        // be "zid". The area built by default carries the first one.
        gBazaKomentara.Add(L"ploca");
        gBazaKomentara.Add(L"zid");
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // The formwork current at the start. Oblast puts an area here unless told otherwise, and
        // it comes first in the dialog's formwork list, before one added by DrugaOplata.
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
    void TearDown() override
    {
        gBazaKomentara = m_komentari;
        Dlg::gZapamceno = Dlg::SZapamceno();
        ghCmdMeshesInstance = m_hModul;
        CrtezFixture::TearDown();
    }

    // A 6.00 x 4.00 m area with one band in each direction, carpets in direction 1 of the lower
    // zone and an obstacle selected for direction 1 and 2 of the lower zone.
    CId Oblast(SOblast s = SOblast())
    {
        // The area is filled completely while it is not yet in the drawing. It is not deleted
        // here, as it goes into the formwork's list at the end. The order inside follows what each
        // part needs: the contour first, because the obstacle is fitted to it, then the bands and
        // the obstacle, then the bars laid from them, and the carpets made of the bars last.
        auto* o = new COblastZaPravljenjeBamTecProstiraka;
        int greska = 0;
        o->SetOblast(CPovrsina3d(CPovrsina2d(Pravougaonik(0, 0, 600, 400), greska), CTransform()));
        o->SetKomentar(s.komentar);
        o->PostaviStrBeton(s.beton);
        o->PostaviRadiSeDonjaZona(s.donja);
        o->PostaviXPravacJeDonji(s.xDonji);
        o->PostaviDebljinuPloceM(s.debljina);
        o->PostaviStaSeRazvlaci(s.razvlaci);
        o->SetSpecifikacija(s.specifikacija);
        // The direction can be told from the diameter, which many checks rely on. The index is the
        // direction: 8 and 10 are directions 1 and 2 of the upper zone, 12 and 14 those of the
        // lower zone. A grid showing "14" in the diameter column therefore shows direction 2 of
        // the lower zone.
        const wchar_t* fi[] = {L"8", L"10", L"12", L"14"};
        for (int d = 0; d < eppBrojPravaca; ++d)
        {
            CPodaciPravcaZaOblastBamTeca p;
            // An even index is direction 1 of its zone, whose bars lie along x and are spread over
            // the 4 m side. An odd one is direction 2, spread over the 6 m side.
            p.DodajNizku(Nizka(fi[d], d % 2 == 0 ? 4.0 : 6.0));
            o->PostaviPodatkePravca(d, p);
        }
        if (s.prepreka)
        {
            CKonturaPrepreke p;
            // A square of 100 x 100 in the middle of the area, well away from the edges. It is
            // selected for the two lower directions only, so the obstacle grid has a row for it in
            // the lower zone and none in the upper.
            p.PokusajDodatiPrepreku(Pravougaonik(250, 150, 350, 250), CTransform(), o->DajPovrsinu3d(), 0,
                                    0.01, kTol);
            p.PostaviStrOpis(L"stub");
            p.PostaviOdabranPravac(eppDonjaZonaPravac1);
            p.PostaviOdabranPravac(eppDonjaZonaPravac2);
            OCArray<CKonturaPrepreke> niz;
            CKonturaPrepreke::Dodaj(niz, p);
            o->PostaviPrepreke(niz);
        }
        // The bars are laid after the bands and the obstacle are stored, with the built-in
        // standard and the same 0.01 the tests use when they lay bars for comparison. A dialog
        // opened on this area thus has nothing to lay again, and a test that expects unchanged
        // bars depends on that.
        const CPropis& propis = CPropis::Ugradjeni();
        for (int d = 0; d < eppBrojPravaca; ++d)
            o->OdrediDobSipkePravca(d, propis, 0.01, kTol);
        // Carpets are made for direction 1 of the lower zone alone. The other directions have bars
        // without carpets, so both states can be met in the same area by switching the direction.
        o->OdrediDobSipkeBamTecePravca(eppDonjaZonaPravac1, propis, 0.01, nullptr, CId(), kTol);
        CBaseManager mgr;
        auto* f = static_cast<COplata*>(mgr.getobjW(s.oplata.IsNull() ? m_oplata : s.oplata));
        // The list is a separate object that the caller has to free, hence the unique_ptr, which
        // lets go of it at the end of this statement and so before the formwork is closed. The
        // formwork is open for writing because its list takes the new area.
        const CId id = std::unique_ptr<AEntityIdArray>(f->EntityArrayW(1))->DodajNovi(o, mgr);
        mgr.closeobj(f);
        return id;
    }
    CId DrugaOplata()
    {
        // Adds a formwork without making it the current one, so Oblast goes on using the first
        // unless it is given this id. In the dialog's formwork list it comes at index 1.
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        auto* o = new COplata;
        o->SetNaziv(L"Druga");
        o->SetRedniBroj(2);
        const CId id = d->DodajOplatu(mgr, o);
        mgr.closeobj(d);
        return id;
    }
    // The standard keeps only a grade with hooks: no reinforcement usable for carpets.
    void SamoCelikSaKukama()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // GetPropis is read into a local standard, which is changed and handed back. Without
        // SetPropis the document would keep its two grades usable for carpets, and the dialog
        // would open.
        CPropis propis = d->GetPropis();
        propis.m_celikItemArr.RemoveAt(0, 2);
        d->SetPropis(propis);
        mgr.closeobj(d);
    }
    // A copy of the area as the drawing holds it.
    std::unique_ptr<COblastZaPravljenjeBamTecProstiraka> Procitaj(const CId& id)
    {
        // The copy outlives the closing of the entity, so a test can hold a "before" picture while
        // a later run writes to the same area. An id that is not such an area fails the
        // expectation and gives back an empty area instead of a null pointer, so the checks after
        // it still run.
        CBaseManager mgr;
        const auto* o = dynamic_cast<const COblastZaPravljenjeBamTecProstiraka*>(mgr.getentR(id));
        EXPECT_TRUE(o);
        auto kopija = std::make_unique<COblastZaPravljenjeBamTecProstiraka>();
        if (o)
        {
            kopija->PrebaciBitneClanove(*o);
            // The formwork the area lies in is set apart from the copied members, since tests
            // compare the parent after a run that may have moved the area.
            kopija->SetParent(o->GetParent());
        }
        mgr.closeent(o);
        return kopija;
    }
    // Runs the edit as the command would and returns its result: 1 after OK, 2 after Cancel or
    // when no dialog could be shown. The answers are queued before the run and are used up by the
    // picks in the drawing in their order: "pt x,y" for a point, "enter" and "esc" for the keys.
    unsigned Pokreni(std::vector<CId> ids, std::vector<Koraci> koraci,
                     const std::vector<const wchar_t*>& odgovori = {})
    {
        m_vozac.m_koraci = std::move(koraci);
        for (const wchar_t* o : odgovori)
            host::Input().Push(o);
        CArray<CId, const CId&> niz;
        for (const CId& id : ids)
            niz.Add(id);
        const unsigned rezultat = UrediOblastiZaBamTec(niz);
        // A step left over means the dialog was shown fewer times than the test expects, for
        // example because a pick did not bring it back. Without this check such a run would pass
        // with its later steps, and the checks inside them, skipped.
        EXPECT_TRUE(m_vozac.m_koraci.empty());
        return rezultat;
    }

    TVozac<Dlg> m_vozac{true};
    // The module handle found in SetUp, put back in TearDown. The fixture's own handle must not
    // remain in the global after the test.
    HINSTANCE m_hModul = nullptr;
    CId m_oplata;
    OCArray<CString> m_komentari;
};

// Named after the button so that it can be listed as a step by itself, as in {OK}, or called at
// the end of a longer step. A step has to end the dialog, so a longer one closes with this, Cancel
// or a pick.
void OK(Dlg& d)
{
    Klik(d, IDOK);
}

void Cancel(Dlg& d)
{
    Klik(d, IDCANCEL);
}

std::wstring Izabrano(Dlg& d, int id)
{
    auto* c = static_cast<CComboBox*>(d.GetDlgItem(id));
    if (c->GetCurSel() < 0) return L"<none>";
    CString t;
    c->GetLBText(c->GetCurSel(), t);
    return T(t);
}

std::vector<std::wstring> Stavke(Dlg& d, int id)
{
    auto* c = static_cast<CComboBox*>(d.GetDlgItem(id));
    std::vector<std::wstring> s;
    for (int i = 0; i < c->GetCount(); ++i)
    {
        CString t;
        c->GetLBText(i, t);
        s.push_back(T(t));
    }
    return s;
}

// Returns BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE. The third one is what a check shows for
// areas that differ in its value, so the result must not be read as a plain yes or no.
int Stanje(Dlg& d, int id)
{
    return static_cast<CButton*>(d.GetDlgItem(id))->GetCheck();
}

// Ticks a check cell with a real mouse click on the middle of its box. The box is worked out for a
// cell of the given size, so its place is relative to the cell: the corner of the cell is added
// first, then the point goes from the grid's to screen coordinates. A failed ASSERT leaves only
// this helper, and the test goes on after the call.
void KlikNaCek(CGridCtrl& g, int red, int kolona)
{
    auto* celija = dynamic_cast<CGridCellCheck*>(g.GetCell(red, kolona));
    ASSERT_TRUE(celija);
    CRect r;
    ASSERT_TRUE(g.GetCellRect(red, kolona, &r));
    CPoint p = celija->CheckBoxRect(CSize(r.Width(), r.Height())).CenterPoint();
    p.x += r.left;
    p.y += r.top;
    g.ClientToScreen(&p);
    uit::ClickAt(p, ::GetParent(g.m_hWnd));
}

// Two decimals, as the length cells of the strip grid show them: 3.45 m times 100 becomes
// "345.00".
CString Broj2(double v)
{
    CString s;
    s.Format(L"%.2f", v);
    return s;
}

CString Broj(int n)
{
    CString s;
    s.Format(L"%d", n);
    return s;
}

// Compares the laid bars one by one and in order. The counts are compared first, which keeps the
// index within both arrays. Carpets and the mark that they were computed are left out, so this
// answers whether the bars lie the same, whatever was made of them.
bool IsteSipke(const CDobijeneSipkePravca& a, const CDobijeneSipkePravca& b)
{
    if (a.DajSipke().GetSize() != b.DajSipke().GetSize()) return false;
    for (int i = 0; i < a.DajSipke().GetSize(); ++i)
        if (!(a.DajSipke()[i] == b.DajSipke()[i])) return false;
    return true;
}

// False both for an empty box and for a cell that has no box, so a false here does not prove that
// the cell is a check cell.
bool Cekiran(CGridCtrl& g, int red, int kolona)
{
    auto* celija = dynamic_cast<CGridCellCheck*>(g.GetCell(red, kolona));
    return celija && celija->GetCheck();
}

// ---- The run.

TEST_F(OblastZaBamTecDlgTest, TheRunEndsWithOneOnlyAfterOkAndShowsTheDialogAgainAfterEveryPick)
{
    // One area serves all the cases, as none of them changes it in the drawing. The long case
    // needs five steps for four picks: a pick ends the dialog, its "esc" cancels the pick, and the
    // dialog comes back for the next step.
    const CId id = Oblast();
    const struct
    {
        const char* ime;
        std::vector<Koraci> koraci;
        std::vector<const wchar_t*> odgovori;
        unsigned rezultat;
    } slucajevi[] = {
        {"OK", {OK}, {}, 1},
        {"Cancel", {Cancel}, {}, 2},
        {"each pick cancelled, then OK",
         {[](Dlg& d) { Klik(d, Dlg::kDodajPrepreku); }, [](Dlg& d) { Klik(d, Dlg::kDodajRupu); },
          [](Dlg& d) { Klik(d, Dlg::kXPravac); },
          [](Dlg& d)
          {
              // The button for a strip's boundary works only while a strip row is chosen, so the
              // row gets the focus first. Without it the click would do nothing and the dialog
              // would stay open.
              d.m_gridNizki.SetFocusCell(1, 1);
              Klik(d, Dlg::kPostaviOblastNizke);
          },
          OK},
         {L"esc", L"esc", L"esc", L"esc"},
         1},
        {"a pick, then Cancel", {[](Dlg& d) { Klik(d, Dlg::kDodajPrepreku); }, Cancel}, {L"esc"}, 2},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        EXPECT_EQ(s.rezultat, Pokreni({id}, s.koraci, s.odgovori));
    }
}

TEST_F(OblastZaBamTecDlgTest, WithoutUsableReinforcementOrADialogThatCannotOpenTheRunEndsWithTwo)
{
    const CId id = Oblast();
    // The dialog cannot be made from a module without its template: the run ends, not loops.
    ghCmdMeshesInstance = (HINSTANCE)&m_oplata;
    EXPECT_EQ(2u, Pokreni({id}, {}));
    // The module is put right again before the second half, so that a result of 2 there can come
    // only from the standard and not from the missing template.
    ghCmdMeshesInstance = (HINSTANCE)&kModul;
    // Only a grade with hooks: nothing is shown.
    SamoCelikSaKukama();
    EXPECT_EQ(2u, Pokreni({id}, {}));
}

// ---- Construction.

TEST_F(OblastZaBamTecDlgTest, TheSteelForNewStripsIsAUsablePairAndTheConcreteOneOfTheStandard)
{
    // The first three texts are what was remembered, the last three what the constructor must
    // leave. Steel and diameter are judged as a pair: one that is not usable is replaced by the
    // first usable pair, B500B 8. The concrete is judged alone, so the hooked grade loses its pair
    // and keeps C25/30, while an unknown or empty concrete becomes C20/25.
    const struct
    {
        const wchar_t *celik, *fi, *beton;
        const wchar_t *ocekivaniCelik, *ocekivaniFi, *ocekivaniBeton;
    } slucajevi[] = {
        {L"RA400/500", L"20", L"C35/45", L"RA400/500", L"20", L"C35/45"},
        {L"RA400/500", L"8", L"C40/50", L"RA400/500", L"8", L"C40/50"},
        // 22 mm, 6 mm and hooked bars are not used for carpets.
        {L"B500B", L"22", L"X", L"B500B", L"8", L"C20/25"},
        {L"RA400/500", L"6", L"", L"B500B", L"8", L"C20/25"},
        {L"GA240/360", L"12", L"C25/30", L"B500B", L"8", L"C25/30"},
        // None remembered: the standard's current pair.
        {L"", L"", L"C25/30", L"B500B", L"12", L"C25/30"},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << T(s.celik) << " " << T(s.fi));
        Dlg::gZapamceno.celik = s.celik;
        Dlg::gZapamceno.fiArm = s.fi;
        Dlg::gZapamceno.beton = s.beton;
        // Making the dialog is enough, it is not shown. The constructor corrects the remembered
        // choices in place, which is why the checks below read the static values and not members
        // of this object.
        Dlg dlg;
        EXPECT_EQ(T(s.ocekivaniCelik), T(Dlg::gZapamceno.celik));
        EXPECT_EQ(T(s.ocekivaniFi), T(Dlg::gZapamceno.fiArm));
        EXPECT_EQ(T(s.ocekivaniBeton), T(Dlg::gZapamceno.beton));
        // The lists hold just what may be used for carpets and carry the positions in the standard
        // with them. B500B offers seven diameters from 8 to 20. Its first one has index 1 in the
        // standard, not 0, because the item before it was left out, so a position in this list
        // must not be used directly in the standard's.
        ASSERT_EQ(2, dlg.m_pogodniFiovi.GetSize());
        EXPECT_EQ(L"RA400/500", T(dlg.m_pogodniFiovi[1].m_strCelik));
        EXPECT_EQ(1, dlg.m_pogodniFiovi[1].m_nCelik);
        ASSERT_EQ(7, dlg.m_pogodniFiovi[0].GetSize());
        EXPECT_EQ(L"8", T(dlg.m_pogodniFiovi[0][0]));
        EXPECT_EQ(L"20", T(dlg.m_pogodniFiovi[0][6]));
        EXPECT_EQ(1, dlg.m_pogodniFiovi[0].m_indeksi[0]);
    }
}

// ---- Set-up.

TEST_F(OblastZaBamTecDlgTest, OneAreaShowsItsValues)
{
    const CId id = Oblast();
    Pokreni({id},
            {[&](Dlg& d)
             {
                 EXPECT_EQ(L"<none>" != Izabrano(d, Dlg::kOplata), true);
                 EXPECT_TRUE(Omogucen(d, Dlg::kOplata));
                 EXPECT_TRUE(Omogucen(d, Dlg::kDugmeOplata));
                 // The formwork comes from the area itself. It happens to be the current one here,
                 // as the area was built without another.
                 EXPECT_EQ(m_oplata, d.m_idOplate);
                 EXPECT_EQ(L"ploca", Izabrano(d, Dlg::kKomentar));
                 EXPECT_EQ(L"C30/37", Izabrano(d, Dlg::kBeton));
                 EXPECT_EQ(BST_UNCHECKED, Stanje(d, Dlg::kSpecifikacija));
                 EXPECT_EQ(BST_CHECKED, Stanje(d, Dlg::kXJeDonji));
                 EXPECT_EQ(BST_UNCHECKED, Stanje(d, Dlg::kXGornjaZona));
                 EXPECT_FALSE(Vidljiv(d, Dlg::kXGornjaZona));
                 // Only the first five characters are compared, so whatever the field writes after
                 // the number does not matter. The stored 0.25 m is shown in centimetres.
                 EXPECT_EQ(L"25.00", Tekst(d, Dlg::kDebljina).substr(0, 5));
                 EXPECT_EQ(L"Temena sipaka", Izabrano(d, Dlg::kRazvlaci));
                 EXPECT_EQ((std::vector<std::wstring>{L"Oblast, rupe i prepreke", L"Temena sipaka",
                                                      L"Vezne trake"}),
                           Stavke(d, Dlg::kRazvlaci));
                 EXPECT_EQ((std::vector<std::wstring>{L"pravac 1", L"pravac 2"}), Stavke(d, Dlg::kPravac));
                 EXPECT_EQ((std::vector<std::wstring>{L"Donja zona", L"Gornja zona"}), Stavke(d, Dlg::kZona));
                 EXPECT_EQ(L"pravac 1", Izabrano(d, Dlg::kPravac));
                 EXPECT_EQ(L"Donja zona", Izabrano(d, Dlg::kZona));
                 EXPECT_EQ(L"0.00", Tekst(d, Dlg::kUgao));
                 // The dialog opens in the zone the area was left in, at direction 1. The extent
                 // is measured across the bars in drawing units, so direction 1 gives the 4 m side
                 // as 400.
                 EXPECT_EQ(eppDonjaZonaPravac1, d.m_nPravac);
                 EXPECT_NEAR(400, d.m_dOpseg, 1e-9);
                 // The lower zone's first direction: its band, its obstacle and its carpets.
                 EXPECT_EQ(2, d.m_gridNizki.GetRowCount());
                 // Row 0 is the header, so two rows mean one strip. Column 8 holds the diameter,
                 // and 12 is the one the fixture gave to this direction.
                 EXPECT_EQ(L"12", T(d.m_gridNizki.GetItemText(1, 8)));
                 EXPECT_EQ(2, d.m_gridPrepreka.GetRowCount());
                 EXPECT_EQ(L"stub", T(d.m_gridPrepreka.GetItemText(1, 1)));
                 EXPECT_LT(1, d.m_gridBamTeca.GetRowCount());
                 Cancel(d);
             }});
}

TEST_F(OblastZaBamTecDlgTest, SeveralAreasShowOnlyWhatTheyShare)
{
    // The two cases mirror each other. In the first the areas share the formwork and differ in the
    // other values listed, in the second they differ in the formwork alone. One flag is therefore
    // enough to tell what must be shown: a value shared by both appears, a differing one leaves
    // its control without a choice, empty or in the third state.
    const CId druga = DrugaOplata();
    const struct
    {
        const char* ime;
        SOblast druga;
        bool istaOplata;
    } slucajevi[] = {
        {"same formwork, other comment, concrete and zone flag",
         {.komentar = L"zid", .beton = L"C20/25", .xDonji = 0, .debljina = 0.30},
         true},
        {"other formwork", {.oplata = druga}, false},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // Fresh areas for each case, since OK at the end of a case writes the concrete into them.
        const CId a = Oblast(), b = Oblast(s.druga);
        Pokreni({a, b}, {[&](Dlg& d)
                         {
                             EXPECT_EQ(1, d.m_bVise);
                             EXPECT_EQ(nullptr, d.m_pOblast);
                             EXPECT_EQ(s.istaOplata, Izabrano(d, Dlg::kOplata) != L"<none>");
                             EXPECT_EQ(s.istaOplata, Omogucen(d, Dlg::kOplata));
                             EXPECT_EQ(s.istaOplata, Omogucen(d, Dlg::kDugmeOplata));
                             // True in the case where the areas agree in comment, concrete, zone
                             // flag and thickness. That is the one with different formworks, hence
                             // the negation.
                             const bool isti = !s.istaOplata;
                             EXPECT_EQ(isti ? L"ploca" : L"<none>", Izabrano(d, Dlg::kKomentar));
                             EXPECT_EQ(isti ? L"C30/37" : L"<none>", Izabrano(d, Dlg::kBeton));
                             EXPECT_EQ(isti ? BST_CHECKED : BST_INDETERMINATE, Stanje(d, Dlg::kXJeDonji));
                             EXPECT_EQ(isti, !Tekst(d, Dlg::kDebljina).empty());
                             for (int id : {Dlg::kPravac, Dlg::kZona, Dlg::kUgao})
                                 EXPECT_FALSE(Omogucen(d, id)) << id;
                             // The header alone: with several areas there is no single one whose
                             // strips could be listed, and m_pOblast is null.
                             EXPECT_EQ(1, d.m_gridNizki.GetRowCount());
                             // Carpets are not computed for several areas.
                             Klik(d, Dlg::kSracunajBamTece);
                             // Index 4 of the concrete list is C40/50, a value neither area had.
                             // After OK both must hold it, while the values left alone stay as
                             // they were in each area.
                             Izaberi(d, Dlg::kBeton, 4);
                             OK(d);
                         }});
        for (const CId& id : {a, b})
        {
            const auto o = Procitaj(id);
            EXPECT_EQ(L"C40/50", T(o->DajStrBeton()));
            // The bars were laid for C30/37 and the area keeps them.
            const auto izvorna = Procitaj(a);
            EXPECT_TRUE(o->DajPodatkeDobijenihSipaka(eppDonjaZonaPravac1) ==
                        izvorna->DajPodatkeDobijenihSipaka(eppDonjaZonaPravac1));
        }
        // Untouched values stay each area's own.
        EXPECT_EQ(T(s.druga.komentar), T(Procitaj(b)->GetKomentar()));
        EXPECT_EQ(s.druga.xDonji, Procitaj(b)->DajXPravacJeDonji());
        EXPECT_NEAR(s.druga.debljina, Procitaj(b)->DajDebljinuPloceM(), 1e-12);
    }
}

// The dialog as the user sees it: the selected strip and carpet rows filled light blue.
TEST_F(OblastZaBamTecDlgTest, TheSelectedRowsShowInTheirColour)
{
    const CId id = Oblast();
    Pokreni({id}, {[&](Dlg& d)
                   {
                       // Two grids get a chosen row and the obstacle grid gets none, so the row
                       // colour can be compared with the colour of a row not chosen. The messages
                       // are pumped before the picture is taken, or it could show the grids as
                       // they were painted before.
                       d.m_gridNizki.SetFocusCell(1, 1);
                       d.m_gridBamTeca.SetFocusCell(1, 1);
                       uit::Pump();
                       EXPECT_EQ(Dlg::kBojaTekucegReda, d.m_gridNizki.GetItemBkColour(1, 8));
                       EXPECT_EQ(Dlg::kBojaReda, d.m_gridPrepreka.GetItemBkColour(1, 1));
                       SnimakProzora snimak(d.m_hWnd);
                       for (CGridCtrl* g : {&d.m_gridNizki, &d.m_gridBamTeca})
                       {
                           // The cell's rectangle starts in the grid's coordinates, while the
                           // picture is of the whole dialog, so it goes through screen coordinates
                           // into the dialog's. Two pixels are taken off on each side to leave out
                           // the lines between cells. More than half of what remains must have the
                           // colour; the text covers some of the rest.
                           CRect r;
                           ASSERT_TRUE(g->GetCellRect(1, 1, &r));
                           g->ClientToScreen(&r);
                           d.ScreenToClient(&r);
                           r.DeflateRect(2, 2);
                           EXPECT_LT(r.Width() * r.Height() / 2, snimak.Broj(Dlg::kBojaTekucegReda, r));
                       }
                       const std::filesystem::path bin(STV_BIN_DIR);
                       EXPECT_TRUE(uit::SavePng(d.m_hWnd, (bin / "cmdmeshes_oblast_za_bamtec.png").string()));
                       Cancel(d);
                   }});
}

// ---- Area settings.

TEST_F(OblastZaBamTecDlgTest, AnotherFormworkNamesTheCarpetsAfterIt)
{
    const CId druga = DrugaOplata();
    const CId id = Oblast();
    Pokreni({id}, {[&](Dlg& d)
                   {
                       // The carpet's name is taken before the formwork changes. The new name must
                       // equal what the area itself gives for the other formwork, and must differ
                       // from the old one, so a grid that was not filled again fails the second
                       // check even if the first were to hold by chance.
                       const CString pre = d.m_gridBamTeca.GetItemText(1, 1);
                       ASSERT_EQ(2, d.m_nizIdovOplata.GetSize());
                       EXPECT_EQ(m_oplata, d.m_nizIdovOplata[0]);
                       // Index 1 is the added formwork. The id behind the index comes from
                       // m_nizIdovOplata, which runs parallel to the entries of the combo box, so
                       // the two have to be filled in the same order.
                       Izaberi(d, Dlg::kOplata, 1);
                       EXPECT_EQ(druga, d.m_idOplate);
                       EXPECT_EQ(T(d.m_pOblast->DajStrElementNumber(eppDonjaZonaPravac1, 0, druga, nullptr)),
                                 T(d.m_gridBamTeca.GetItemText(1, 1)));
                       EXPECT_NE(T(pre), T(d.m_gridBamTeca.GetItemText(1, 1)));
                       Cancel(d);
                   }});
    EXPECT_EQ(m_oplata, Procitaj(id)->GetParent());
}

TEST_F(OblastZaBamTecDlgTest, SwitchingTheZoneKeepsTheDirectionNumberWithinTheZone)
{
    const CId id = Oblast();
    Pokreni({id}, {[&](Dlg& d)
                   {
                       // The direction list holds two entries and the zone list two, and together
                       // they give one of four directions. Index 1 here with the lower zone gives
                       // direction 2 of that zone, whose bars are spread over the 600 side.
                       Izaberi(d, Dlg::kPravac, 1);
                       EXPECT_EQ(eppDonjaZonaPravac2, d.m_nPravac);
                       EXPECT_NEAR(600, d.m_dOpseg, 1e-9);
                       EXPECT_EQ(L"14", T(d.m_gridNizki.GetItemText(1, 8)));
                       Izaberi(d, Dlg::kZona, 1);
                       EXPECT_EQ(eppGornjaZonaPravac2, d.m_nPravac);
                       EXPECT_EQ(L"pravac 2", Izabrano(d, Dlg::kPravac));
                       EXPECT_EQ(L"10", T(d.m_gridNizki.GetItemText(1, 8)));
                       // The obstacle is selected for the lower zone only; no carpets up there.
                       EXPECT_EQ(1, d.m_gridPrepreka.GetRowCount());
                       EXPECT_EQ(1, d.m_gridBamTeca.GetRowCount());
                       Izaberi(d, Dlg::kZona, 0);
                       EXPECT_EQ(eppDonjaZonaPravac2, d.m_nPravac);
                       EXPECT_EQ(2, d.m_gridPrepreka.GetRowCount());
                       // The zone is switched to the upper one once more before OK, because the
                       // zone shown at that moment is written into the area: the flag for the
                       // lower zone must come back as 0.
                       Izaberi(d, Dlg::kZona, 1);
                       OK(d);
                   }});
    EXPECT_EQ(0, Procitaj(id)->DajRadiSeDonjaZona());
}

TEST_F(OblastZaBamTecDlgTest, TheAngleTurnsBothAxesAndLaysTheBarsOfAllDirectionsAgain)
{
    const CId id = Oblast();
    Pokreni(
        {id},
        {[&](Dlg& d)
         {
             // Thirty degrees turn x into (cos 30, sin 30) = (0.866025, 0.5), and y stays at a
             // right angle to it as (-0.5, 0.866025).
             Kucaj(d, Dlg::kUgao, L"30", Dlg::kDebljina);
             const COblastZaPravljenjeBamTecProstiraka& o = *d.m_pOblast;
             EXPECT_NEAR(0.866025, o.DajVektor2dX().GetX(), 1e-6);
             EXPECT_NEAR(0.5, o.DajVektor2dX().GetY(), 1e-6);
             EXPECT_NEAR(-0.5, o.DajVektor2dY().GetX(), 1e-6);
             EXPECT_NEAR(0.866025, o.DajVektor2dY().GetY(), 1e-6);
             // Every direction holds the bars of the turned axes.
             COblastZaPravljenjeBamTecProstiraka ocekivana;
             // The expected bars are laid here on a separate copy that already has the turned
             // axes, with the dialog's own standard. Comparing all four directions shows that the
             // ones not on the screen were laid again too, not just the current one.
             ocekivana.PrebaciBitneClanove(o);
             for (int p = 0; p < eppBrojPravaca; ++p)
             {
                 ocekivana.OdrediDobSipkePravca(p, d.m_propis, 0.01, kTol);
                 EXPECT_TRUE(
                     IsteSipke(ocekivana.DajPodatkeDobijenihSipaka(p), o.DajPodatkeDobijenihSipaka(p)))
                     << p;
             }
             // The drawing still holds the area with its old axes, as the dialog works on a copy
             // until OK. It serves as the "before" picture, and the bars of each direction have to
             // differ from it.
             const auto stara = Procitaj(id);
             for (int p = 0; p < eppBrojPravaca; ++p)
                 EXPECT_FALSE(IsteSipke(stara->DajPodatkeDobijenihSipaka(p), o.DajPodatkeDobijenihSipaka(p)))
                     << p;
             OK(d);
         }});
    EXPECT_NEAR(0.5, Procitaj(id)->DajVektor2dX().GetY(), 1e-6);
}

TEST_F(OblastZaBamTecDlgTest, AThicknessTypedIsRememberedAndWrittenAnEmptyOneChangesNothing)
{
    // The same two areas go through both cases in order. The emptied field comes first and must
    // leave 0.25 and 0.30 in place; the second case then writes 2.5 into both. Turned around, the
    // first case would find no different thicknesses to keep.
    const CId a = Oblast(), b = Oblast({.debljina = 0.30});
    const struct
    {
        const char* ime;
        const wchar_t* tekst;
        double a, b, zapamcena;
    } slucajevi[] = {
        {"emptied", L"", 0.25, 0.30, 0.20},
        {"2.5 m", L"250", 2.5, 2.5, 2.5},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // Set anew for each case to a thickness neither area has. After an emptied field it must
        // still be 0.20, which shows that the empty text did not count as a value, not even for
        // later areas.
        Dlg::gZapamceno.debljinaM = 0.20;
        Pokreni({a, b}, {[&](Dlg& d)
                         {
                             // The areas have different thicknesses, so the field starts empty. In
                             // the first case the text typed is therefore the same as the one
                             // shown, and OK must not turn it into a thickness of zero.
                             EXPECT_EQ(L"", Tekst(d, Dlg::kDebljina));
                             Kucaj(d, Dlg::kDebljina, s.tekst, Dlg::kUgao);
                             OK(d);
                         }});
        EXPECT_NEAR(s.zapamcena, Dlg::gZapamceno.debljinaM, 1e-12);
        EXPECT_NEAR(s.a, Procitaj(a)->DajDebljinuPloceM(), 1e-12);
        EXPECT_NEAR(s.b, Procitaj(b)->DajDebljinuPloceM(), 1e-12);
    }
}

TEST_F(OblastZaBamTecDlgTest, TheLowerXCheckTogglesFromIndeterminateToTickedAndRenumbers)
{
    // One area has the flag and the other does not, so the check opens in the third state. The
    // first click must tick it, as unticking would be a guess, and the second unticks it. Ending
    // unticked also proves the write, since one of the areas started with 1.
    const CId a = Oblast(), b = Oblast({.xDonji = 0});
    Pokreni({a, b}, {[&](Dlg& d)
                     {
                         EXPECT_EQ(BST_INDETERMINATE, Stanje(d, Dlg::kXJeDonji));
                         Klik(d, Dlg::kXJeDonji);
                         EXPECT_EQ(BST_CHECKED, Stanje(d, Dlg::kXJeDonji));
                         Klik(d, Dlg::kXJeDonji);
                         EXPECT_EQ(BST_UNCHECKED, Stanje(d, Dlg::kXJeDonji));
                         OK(d);
                     }});
    EXPECT_EQ(0, Procitaj(a)->DajXPravacJeDonji());
    EXPECT_EQ(0, Procitaj(b)->DajXPravacJeDonji());
}

// Direction 1 holds one carpet; the carpets computed for direction 2 come after it while
// direction 1 is the lower one, and first when the check is cleared.
TEST_F(OblastZaBamTecDlgTest, TheLowerXCheckDecidesWhichDirectionIsNumberedFirst)
{
    const CId id = Oblast();
    Pokreni({id}, {[&](Dlg& d)
                   {
                       // The count of carpets in direction 1 decides the expected numbers below.
                       // With one carpet there, the first carpet of direction 2 gets number 2 when
                       // it comes second, and number 1 when it comes first.
                       ASSERT_EQ(1, d.m_pOblast->DajPodatkeDobijenihSipaka(eppDonjaZonaPravac1)
                                        .DajNizDobijenihBamTecov()
                                        .GetSize());
                       Izaberi(d, Dlg::kPravac, 1);
                       Klik(d, Dlg::kSracunajBamTece);
                       // Reads the number from the area anew at each call, because a click on the
                       // check numbers the carpets again.
                       auto prvi = [&]
                       {
                           return d.m_pOblast->DajPodatkeDobijenihSipaka(eppDonjaZonaPravac2)
                               .DajNizDobijenihBamTecov()[0]
                               .DajSerialElementNo();
                       };
                       ASSERT_EQ(2, d.m_gridBamTeca.GetRowCount());
                       EXPECT_EQ(2, prvi());
                       // The check starts ticked, so three clicks give unticked, ticked and
                       // unticked. Going there and back shows that the numbering follows the check
                       // in both directions. The last state is the one written by OK, hence the 0
                       // read from the drawing at the end.
                       for (int stanje : {BST_UNCHECKED, BST_CHECKED, BST_UNCHECKED})
                       {
                           Klik(d, Dlg::kXJeDonji);
                           EXPECT_EQ(stanje, Stanje(d, Dlg::kXJeDonji));
                           const int ocekivan = stanje == BST_CHECKED ? 2 : 1;
                           EXPECT_EQ(ocekivan, prvi());
                           EXPECT_EQ(T(Broj(ocekivan)), T(d.m_gridBamTeca.GetItemText(1, 4)));
                           // Whichever axis is lower, the lower direction comes first.
                           EXPECT_EQ(0, d.m_pOblast->DajRedniBrojZaNizhiPravac()) << stanje;
                           EXPECT_EQ(1, d.m_pOblast->DajRedniBrojZaVishiPravac()) << stanje;
                       }
                       // The loaded direction keeps its number: it has no more carpets than it had.
                       EXPECT_EQ(1, d.m_pOblast->DajPodatkeDobijenihSipaka(eppDonjaZonaPravac1)
                                        .DajNizDobijenihBamTecov()[0]
                                        .DajSerialElementNo());
                       OK(d);
                   }});
    EXPECT_EQ(0, Procitaj(id)->DajXPravacJeDonji());
}

// ---- Picks.

TEST_F(OblastZaBamTecDlgTest, APickedObstacleOrHoleIsTakenOnlyWhereItMeetsTheArea)
{
    // The number under the answers is how many obstacles the pick must add. The first outline
    // crosses the right edge at x = 600 and counts, the second lies entirely beyond it and does
    // not. A hole ended with "esc" adds nothing, although one point was already given.
    const struct
    {
        const char* ime;
        int dugme;
        std::vector<const wchar_t*> odgovori;
        int prepreka;
        bool rupa;
    } slucajevi[] = {
        {"a polyline over the edge", Dlg::kDodajPrepreku, {L"pt 450,100", L"pt 650,100", L"enter"}, 1, false},
        {"an area outside",
         Dlg::kDodajPrepreku,
         {L"pt 700,0", L"pt 800,0", L"pt 800,100", L"kw Zatvori"},
         0,
         false},
        {"a hole",
         Dlg::kDodajRupu,
         {L"pt 50,50", L"pt 100,50", L"pt 100,100", L"pt 50,100", L"enter"},
         1,
         true},
        {"a hole cancelled", Dlg::kDodajRupu, {L"pt 50,50", L"esc"}, 0, true},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const CId id = Oblast();
        // Kept outside the steps, since the first step fills it and the second, run in the dialog
        // shown after the pick, compares with it.
        CDobijeneSipkePravca pre;
        Pokreni({id},
                {[&](Dlg& d)
                 {
                     pre = d.m_pOblast->DajPodatkeDobijenihSipaka(eppDonjaZonaPravac2);
                     // The direction is switched before the pick, so the new obstacle has to be
                     // selected for direction 2 and the reopened dialog has to show that direction
                     // again, not the one it opens with.
                     Izaberi(d, Dlg::kPravac, 1);
                     Klik(d, s.dugme);
                 },
                 [&](Dlg& d)
                 {
                     const auto& prepreke = d.m_pOblast->DajPrepreke();
                     // The fixture's own obstacle is there from the start. It is selected for
                     // direction 2 as well, so the grid shows it next to the picked one, and the
                     // header is taken off the row count.
                     ASSERT_EQ(1 + s.prepreka, prepreke.GetSize());
                     EXPECT_EQ(1 + s.prepreka, d.m_gridPrepreka.GetRowCount() - 1);
                     EXPECT_EQ(L"pravac 2", Izabrano(d, Dlg::kPravac));
                     if (s.prepreka)
                     {
                         const CKonturaPrepreke& p = prepreke[1];
                         EXPECT_EQ(s.rupa ? 1 : 0, p.DajVrstuPrepreke());
                         for (int k = 0; k < eppBrojPravaca; ++k)
                             EXPECT_EQ(k == eppDonjaZonaPravac2, p.JeLiOdabranPravac(k)) << k;
                         // An obstacle that was taken changes the bars of the current direction,
                         // and a refused one must leave them exactly as they were. The bars are
                         // compared with those taken just before the pick.
                         EXPECT_FALSE(pre == d.m_pOblast->DajPodatkeDobijenihSipaka(eppDonjaZonaPravac2));
                     }
                     else
                         EXPECT_TRUE(pre == d.m_pOblast->DajPodatkeDobijenihSipaka(eppDonjaZonaPravac2));
                     Cancel(d);
                 }},
                s.odgovori);
        // Cancel leaves the drawing as it was.
        EXPECT_EQ(1, Procitaj(id)->DajPrepreke().GetSize());
    }
}

TEST_F(OblastZaBamTecDlgTest, TwoPointsSetTheXDirectionAndAStripTakesAPickedBoundary)
{
    const CId id = Oblast();
    // The answers are shared by two picks. The first two points, from (100, 100) to (160, 180),
    // give a vector of (60, 80) with a length of 100, so x becomes (0.6, 0.8) and y (-0.8, 0.6).
    // The next four corners and "enter" are the boundary of the strip.
    Pokreni({id},
            {[](Dlg& d) { Klik(d, Dlg::kXPravac); },
             [](Dlg& d)
             {
                 EXPECT_NEAR(0.6, d.m_pOblast->DajVektor2dX().GetX(), 1e-9);
                 EXPECT_NEAR(0.8, d.m_pOblast->DajVektor2dX().GetY(), 1e-9);
                 EXPECT_NEAR(-0.8, d.m_pOblast->DajVektor2dY().GetX(), 1e-9);
                 // A null vector is ignored.
                 CVektor nula(0, 0, 0);
                 // The return value is 0 when nothing was changed. A vector without length has no
                 // direction to take, so the axes set by the pick must survive the call.
                 EXPECT_EQ(0, d.ZadajXPravac(nula));
                 EXPECT_NEAR(0.6, d.m_pOblast->DajVektor2dX().GetX(), 1e-9);
                 d.m_gridNizki.SetFocusCell(1, 1);
                 Klik(d, Dlg::kPostaviOblastNizke);
             },
             [](Dlg& d)
             {
                 // The chosen strip row has to survive the closing and reopening of the dialog,
                 // because the picked boundary is written into the strip that was chosen before
                 // the pick.
                 EXPECT_EQ(0, d.m_nRedNizke);
                 const CNizkaOsaPravca& n = d.m_pOblast->DajPodatkePravca(d.m_nPravac).DajNizNizkiOsa()[0];
                 EXPECT_TRUE(n.ImaLiPov2dGranice());
                 Klik(d, Dlg::kObrisiOblastNizke);
                 EXPECT_FALSE(
                     d.m_pOblast->DajPodatkePravca(d.m_nPravac).DajNizNizkiOsa()[0].ImaLiPov2dGranice());
                 OK(d);
             }},
            {L"pt 100,100", L"pt 160,180", L"pt 0,0", L"pt 300,0", L"pt 300,400", L"pt 0,400", L"enter"});
    EXPECT_NEAR(0.8, Procitaj(id)->DajVektor2dX().GetY(), 1e-9);
}

TEST_F(OblastZaBamTecDlgTest, AfterAPickTheDialogShowsTheSameChoices)
{
    // The areas agree in concrete and thickness and differ in the comment, the lower x flag, the
    // stretch and the schedule. So after the reopening both kinds of controls can be checked:
    // those changed in the first step must show the new value, and those left alone must still
    // show that the areas differ.
    const CId a = Oblast(), b = Oblast({.komentar = L"zid", .xDonji = 0, .razvlaci = 2, .specifikacija = 1});
    for (int dugme : {Dlg::kDodajPrepreku, Dlg::kDodajRupu})
    {
        SCOPED_TRACE(dugme);
        Pokreni({a, b}, {[&](Dlg& d)
                         {
                             Izaberi(d, Dlg::kKomentar, 1);
                             Klik(d, Dlg::kSpecifikacija);
                             Izaberi(d, Dlg::kBeton, 2);
                             Kucaj(d, Dlg::kDebljina, L"40", Dlg::kUgao);
                             // The pick buttons are disabled for several areas; the reopening is looked at.
                             d.SendMessage(WM_COMMAND, MAKEWPARAM(dugme, BN_CLICKED), 0);
                         },
                         [&](Dlg& d)
                         {
                             EXPECT_EQ(L"zid", Izabrano(d, Dlg::kKomentar));
                             EXPECT_EQ(BST_CHECKED, Stanje(d, Dlg::kSpecifikacija));
                             EXPECT_EQ(BST_INDETERMINATE, Stanje(d, Dlg::kXJeDonji));
                             EXPECT_EQ(L"<none>", Izabrano(d, Dlg::kRazvlaci));
                             EXPECT_EQ(L"C30/37", Izabrano(d, Dlg::kBeton));
                             EXPECT_EQ(L"40.00", Tekst(d, Dlg::kDebljina).substr(0, 5));
                             Cancel(d);
                         }});
    }
}

// The thickness shown after a pick is the area's still, and OK writes nothing new; opening and
// cancelling leaves the remembered thickness as it was.
TEST_F(OblastZaBamTecDlgTest, APickKeepsTheAreasOwnThickness)
{
    const CId id = Oblast();
    // A remembered thickness that differs from the area's 0.25. If the reopened dialog filled its
    // field from the remembered choices, it would show 40.00 here and OK would write that into the
    // area.
    Dlg::gZapamceno.debljinaM = 0.40;
    EXPECT_EQ(1u, Pokreni({id},
                          {[](Dlg& d) { Klik(d, Dlg::kDodajPrepreku); },
                           [](Dlg& d)
                           {
                               EXPECT_EQ(L"25.00", Tekst(d, Dlg::kDebljina).substr(0, 5));
                               OK(d);
                           }},
                          {L"esc"}));
    EXPECT_NEAR(0.25, Procitaj(id)->DajDebljinuPloceM(), 1e-12);
    EXPECT_NEAR(0.40, Dlg::gZapamceno.debljinaM, 1e-12);
    EXPECT_EQ(2u, Pokreni({id}, {Cancel}));
    EXPECT_NEAR(0.40, Dlg::gZapamceno.debljinaM, 1e-12);
}

// ---- Grids.

TEST_F(OblastZaBamTecDlgTest, TheObstacleAlwaysKeepsTheCurrentDirection)
{
    const CId id = Oblast();
    Pokreni({id}, {[&](Dlg& d)
                   {
                       CGridCtrl& g = d.m_gridPrepreka;
                       ASSERT_EQ(2, g.GetRowCount());
                       // Copied by value before the click. The comparison after it then shows that
                       // ticking the box again restored the whole obstacle, not merely the look of
                       // the cell.
                       const auto pre = d.m_pOblast->DajPrepreke();
                       // "pravac 1" is current: its box is ticked again.
                       KlikNaCek(g, 1, 5);
                       EXPECT_TRUE(Cekiran(g, 1, 5));
                       EXPECT_TRUE(pre[0] == d.m_pOblast->DajPrepreke()[0]);
                       // "pravac 2" may be switched off, which lays its bars without the obstacle.
                       const auto sipke = d.m_pOblast->DajPodatkeDobijenihSipaka(eppDonjaZonaPravac2);
                       KlikNaCek(g, 1, 6);
                       EXPECT_FALSE(Cekiran(g, 1, 6));
                       EXPECT_FALSE(d.m_pOblast->DajPrepreke()[0].JeLiOdabranPravac(eppDonjaZonaPravac2));
                       EXPECT_TRUE(d.m_pOblast->DajPrepreke()[0].JeLiOdabranPravac(eppDonjaZonaPravac1));
                       EXPECT_FALSE(sipke == d.m_pOblast->DajPodatkeDobijenihSipaka(eppDonjaZonaPravac2));
                       Cancel(d);
                   }});
}

// The kind and ΔL cells: a name offered gives its code, any other text leaves the obstacle's;
// the ΔL cell is editable for kind 3 only.
TEST_F(OblastZaBamTecDlgTest, AnObstaclesKindAndDeltaLComeFromTheirNames)
{
    const CId id = Oblast();
    Pokreni({id},
            {[&](Dlg& d)
             {
                 CGridCtrl& g = d.m_gridPrepreka;
                 // Returns a copy of the obstacle as it stands at the moment of the call, so each
                 // check sees the result of the edit just made.
                 auto p = [&] { return d.m_pOblast->DajPrepreke()[0]; };
                 // The cases build on one another. Column 2 is the kind and column 4 the
                 // percentage. The names give the codes 1, 3 and 0, and the texts that are not
                 // offered, "nista" and "33 %", leave the values of the case before. At the end
                 // the kind without a percentage empties the cell, while the obstacle still holds
                 // 100 behind it.
                 const struct
                 {
                     int kolona;
                     const wchar_t* tekst;
                     int vrsta, deltaL;
                     bool deltaLUredjiv;
                 } slucajevi[] = {
                     {2, L"Rupa", 1, 50, false},
                     {2, L"nista", 1, 50, false},
                     {2, L"Prepreka \u0394L", 3, 50, true},
                     {4, L"75 %", 3, 75, true},
                     {4, L"100 %", 3, 100, true},
                     {4, L"33 %", 3, 100, true},
                     {2, L"Prepreka", 0, 100, false},
                 };
                 for (const auto& s : slucajevi)
                 {
                     SCOPED_TRACE(testing::Message() << s.kolona << " " << T(s.tekst));
                     uit::EditCell(g.m_hWnd, 1, s.kolona, s.tekst);
                     EXPECT_EQ(s.vrsta, p().DajVrstuPrepreke());
                     EXPECT_EQ(s.deltaL, p().DajPostotakDeltaL());
                     // Three signs have to agree after each edit: the read-only state, the kind of
                     // cell and the text in it. A change of the kind therefore has to rebuild the
                     // percentage cell and not just its text.
                     EXPECT_EQ(s.deltaLUredjiv, (g.GetItemState(1, 4) & GVIS_READONLY) == 0);
                     // Without a delta L the cell is a plain one, no list to open.
                     EXPECT_EQ(s.deltaLUredjiv, g.GetCell(1, 4)->IsKindOf(RUNTIME_CLASS(CGridCellCombo)));
                     EXPECT_EQ(s.deltaLUredjiv ? T(Broj(s.deltaL)) + L" %" : L"", T(g.GetItemText(1, 4)));
                 }
                 uit::EditCell(g.m_hWnd, 1, 1, L"zid");
                 EXPECT_EQ(L"zid", T(p().DajStrOpis()));
                 OK(d);
             }});
    EXPECT_EQ(L"zid", T(Procitaj(id)->DajPrepreke()[0].DajStrOpis()));
}

// Twice and half the stored length are new values: the text is compared in the drawing's unit.
TEST_F(OblastZaBamTecDlgTest, AnAnchorageThatCannotBeReadOrIsTheSameIsRefused)
{
    const CId id = Oblast();
    Pokreni({id}, {[&](Dlg& d)
                   {
                       CGridCtrl& g = d.m_gridPrepreka;
                       // The cases run on the same obstacle, so the expected text of a refused
                       // entry is that of the last one accepted: "abc" leaves the cell empty at
                       // the start, and "x1" leaves "12d" at the end. An entry may be a length or
                       // a multiple of the diameter, written with a "d".
                       const struct
                       {
                           const wchar_t* tekst;
                           const wchar_t* posle;
                       } slucajevi[] = {{L"abc", L""},  {L"", L""},     {L"10", L"10"},   {L"10", L"10"},
                                        {L"20", L"20"}, {L"10", L"10"}, {L"12d", L"12d"}, {L"x1", L"12d"}};
                       for (const auto& s : slucajevi)
                       {
                           SCOPED_TRACE(T(s.tekst));
                           uit::EditCell(g.m_hWnd, 1, 3, s.tekst);
                           EXPECT_EQ(T(s.posle), T(g.GetItemText(1, 3)));
                           // The cell and the stored anchorage are checked apart. A refused text
                           // must not remain in the cell, and an accepted one must reach the
                           // obstacle.
                           EXPECT_EQ(T(s.posle),
                                     T(d.m_pOblast->DajPrepreke()[0].DajZapisPodatkaSidrenja(100)));
                       }
                       Cancel(d);
                   }});
}

// A stored anchorage comes back in its own column when the area is opened again; an obstacle
// without delta L leaves the delta L column empty.
TEST_F(OblastZaBamTecDlgTest, AStoredAnchorageIsShownInItsColumnOnTheNextOpening)
{
    const CId id = Oblast();
    // The first run stores the anchorage through OK. The second opens a new dialog that has to
    // read it from the drawing, so nothing kept in the first dialog can help the check.
    Pokreni({id}, {[&](Dlg& d)
                   {
                       uit::EditCell(d.m_gridPrepreka.m_hWnd, 1, 3, L"12d");
                       OK(d);
                   }});
    Pokreni({id}, {[&](Dlg& d)
                   {
                       CGridCtrl& g = d.m_gridPrepreka;
                       ASSERT_EQ(2, g.GetRowCount());
                       EXPECT_EQ(L"stub", T(g.GetItemText(1, 1)));
                       EXPECT_EQ(L"12d", T(g.GetItemText(1, 3)));
                       EXPECT_EQ(L"", T(g.GetItemText(1, 4)));
                       Cancel(d);
                   }});
}

TEST_F(OblastZaBamTecDlgTest, StripLengthsAreTypedInDrawingUnitsAndGivenAsTheStripDecides)
{
    const CId id = Oblast();
    Pokreni({id},
            {[&](Dlg& d)
             {
                 CGridCtrl& g = d.m_gridNizki;
                 // Gives a copy of the strip from the area as it is now. It is called again after
                 // each edit.
                 auto nizka = [&] { return d.m_pOblast->DajPodatkePravca(d.m_nPravac).DajNizNizkiOsa()[0]; };
                 // A strip has a start offset, a length and an end offset that together make up
                 // the extent, here 5 + 390 + 5 = 400. One of the three is not given but follows
                 // from the other two. At the start it is the length, and its cell has the colour
                 // of derived values.
                 EXPECT_EQ(CNizkaOsaPravca::enDuzina, nizka().DajNezadatPodatakZaL());
                 EXPECT_EQ(L"390.00", T(g.GetItemText(1, 4)));
                 EXPECT_EQ(Dlg::kBojaIzvedenog, g.GetItemFgColour(1, 4));
                 EXPECT_EQ(Dlg::kBojaIzvedenog, g.GetItemFgColour(1, 6));
                 EXPECT_NE(Dlg::kBojaIzvedenog, g.GetItemFgColour(1, 2));
                 // Each case starts from the strip the one before it left, and the three lengths
                 // must add up to 4.00 each time. The start offset of 0.50 gives 4.00 - 0.50 -
                 // 0.05 = 3.45. Typing that length makes the end offset the derived value without
                 // moving a bar. Typing the end offset of 1.00 then makes the length derived
                 // again: 4.00 - 0.50 - 1.00 = 2.50.
                 const struct
                 {
                     const char* ime;
                     int kolona;
                     const wchar_t* tekst;
                     double a0, L, a1;
                     int nezadat;
                     bool sipke;
                 } slucajevi[] = {
                     {"a given offset typed", 2, L"50", 0.50, 3.45, 0.05, CNizkaOsaPravca::enDuzina, true},
                     {"the same given offset", 2, L"50", 0.50, 3.45, 0.05, CNizkaOsaPravca::enDuzina, false},
                     {"the derived length as shown", 4, L"345", 0.50, 3.45, 0.05,
                      CNizkaOsaPravca::enPomerajOdKraja, false},
                     {"the given length again", 4, L"345.00", 0.50, 3.45, 0.05,
                      CNizkaOsaPravca::enPomerajOdKraja, false},
                     {"the derived end offset", 3, L"100", 0.50, 2.50, 1.00, CNizkaOsaPravca::enDuzina, true},
                 };
                 for (const auto& s : slucajevi)
                 {
                     SCOPED_TRACE(s.ime);
                     // Taken just before the edit. Typing a value that is already there, or
                     // turning a derived value into a given one at the same size, must not lay the
                     // bars again, and the last column of the table says which cases do.
                     const auto sipke = d.m_pOblast->DajPodatkeDobijenihSipaka(d.m_nPravac);
                     uit::EditCell(g.m_hWnd, 1, s.kolona, s.tekst);
                     const CNizkaOsaPravca n = nizka();
                     EXPECT_NEAR(s.a0, n.DajPomerajOdPocetkaM(), 1e-9);
                     EXPECT_NEAR(s.L, n.DajDuzinuM(), 1e-9);
                     EXPECT_NEAR(s.a1, n.DajPomerajOdKrajaM(), 1e-9);
                     EXPECT_EQ(s.nezadat, n.DajNezadatPodatakZaL());
                     // The bars follow a changed strip only.
                     EXPECT_EQ(s.sipke, !(sipke == d.m_pOblast->DajPodatkeDobijenihSipaka(d.m_nPravac)));
                     // The grid shows centimetres, hence the factor of 100 on the strip's metres.
                     // The checks cover the cell that was typed in and the other one that follows
                     // from it.
                     EXPECT_EQ(T(Broj2(s.a0 * 100)), T(g.GetItemText(1, 2)));
                     EXPECT_EQ(T(Broj2(s.L * 100)), T(g.GetItemText(1, 4)));
                 }
                 // The count typed becomes given and the spacing derived.
                 uit::EditCell(g.m_hWnd, 1, 6, L"11");
                 EXPECT_EQ(CNizkaOsaPravca::ezBrojKomada, nizka().DajZadatRazmakIliBrojKomada());
                 EXPECT_EQ(11, nizka().DajBrojKomada());
                 EXPECT_EQ(L"25.00", T(g.GetItemText(1, 5)));
                 EXPECT_EQ(Dlg::kBojaIzvedenog, g.GetItemFgColour(1, 5));
                 // A description only is stored.
                 uit::EditCell(g.m_hWnd, 1, 1, L"gornja");
                 EXPECT_EQ(L"gornja", T(nizka().DajStrOpis()));
                 Cancel(d);
             }});
}

TEST_F(OblastZaBamTecDlgTest, AnotherSteelKeepsTheMostSimilarUsableDiameterElseItsFirst)
{
    {
        // A grade whose 6 mm item is not usable for carpets.
        CBaseManager mgr;
        // Adds a third usable grade to the standard of the document. It is done in a scope of its
        // own, with the document closed at the end, so that the dialogs opened below read the new
        // standard.
        CDokument* d = CDokument::getW(mgr);
        CPropis propis = d->GetPropis();
        CCelikItem s2;
        s2.m_strNaziv = L"S2";
        s2.m_dGranicaRazvlacenja = 500000;
        // The diameters are named in millimetres and stored in metres, hence the division: 14
        // becomes 0.014.
        for (const auto& [naziv, mm] : {std::pair{L"6", 6.0}, {L"14", 14.0}, {L"16", 16.0}})
            s2.m_oaiArr.Add(COblikovanjeArmatureItem(naziv, mm / 1000, 0.888));
        propis.m_celikItemArr.Add(s2);
        d->SetPropis(propis);
        mgr.closeobj(d);
    }
    const CId id = Oblast();
    // The first text is the diameter before the steel is changed. 16 exists in S2 and stays. 8
    // does not, and it becomes 14 and not 6, although 6 comes first in the grade, because 6 is not
    // usable for carpets. 12 and 20 exist in RA400/500 and stay.
    const struct
    {
        const wchar_t *stari, *celik, *fi;
    } slucajevi[] = {
        {L"8", L"S2", L"14"},
        {L"16", L"S2", L"16"},
        {L"12", L"RA400/500", L"12"},
        {L"20", L"RA400/500", L"20"},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << T(s.stari) << " " << T(s.celik));
        Pokreni({id}, {[&](Dlg& d)
                       {
                           CGridCtrl& g = d.m_gridNizki;
                           // The diameter is typed before the steel, because the change of steel
                           // picks the new diameter from the one the strip has at that time.
                           // Cancel at the end gives the next case the fixture's strip again.
                           uit::EditCell(g.m_hWnd, 1, 8, s.stari);
                           uit::EditCell(g.m_hWnd, 1, 7, s.celik);
                           const CNizkaOsaPravca& n =
                               d.m_pOblast->DajPodatkePravca(d.m_nPravac).DajNizNizkiOsa()[0];
                           EXPECT_EQ(T(s.celik), T(n.DajStrCelik()));
                           EXPECT_EQ(T(s.fi), T(n.DajStrFiArm()));
                           EXPECT_EQ(T(s.fi), T(g.GetItemText(1, 8)));
                           Cancel(d);
                       }});
    }
}

TEST_F(OblastZaBamTecDlgTest, ACarpetsVisibilityToggles)
{
    const CId id = Oblast();
    Pokreni({id}, {[&](Dlg& d)
                   {
                       CGridCtrl& g = d.m_gridBamTeca;
                       ASSERT_LT(1, g.GetRowCount());
                       // Reads the flag from the area and not from the cell, so a click that
                       // merely changed the picture of the box would be noticed.
                       auto crta = [&] {
                           return d.m_pOblast->DajPodatkeDobijenihSipaka(d.m_nPravac)
                               .DajNizDobijenihBamTecov()[0]
                               .DajCrtaSe();
                       };
                       EXPECT_EQ(1, crta());
                       KlikNaCek(g, 1, 6);
                       EXPECT_EQ(0, crta());
                       KlikNaCek(g, 1, 6);
                       EXPECT_EQ(1, crta());
                       Cancel(d);
                   }});
}

TEST_F(OblastZaBamTecDlgTest, DeletingAndAddingRowsMovesTheSelection)
{
    const CId id = Oblast();
    // A pair that differs from the fixture's B500B 12. The strip added further down can then have
    // its steel and diameter only from the remembered choices and not from the strip deleted
    // before it.
    Dlg::gZapamceno.celik = L"RA400/500";
    Dlg::gZapamceno.fiArm = L"16";
    Pokreni({id}, {[&](Dlg& d)
                   {
                       // A second obstacle, the last row selected and deleted: the row above is.
                       OCArray<CKonturaPrepreke> prepreke = d.m_pOblast->DajPrepreke();
                       // The second obstacle starts as a copy so that it is selected for the same
                       // directions and gets a row in this grid. Its name and outline are then
                       // replaced.
                       CKonturaPrepreke p = prepreke[0];
                       p.PostaviStrOpis(L"drugi");
                       p.PokusajDodatiPrepreku(Pravougaonik(50, 50, 100, 100), CTransform(),
                                               d.m_pOblast->DajPovrsinu3d(), 0, 0.01, kTol);
                       prepreke.Add(p);
                       d.m_pOblast->PostaviPrepreke(prepreke);
                       // The obstacles were written into the area directly, past the dialog, so
                       // its grid has to be filled by hand before a row can be chosen.
                       d.NapuniGridPrepreka();
                       d.m_gridPrepreka.SetFocusCell(2, 1);
                       // The index kept by the dialog counts data rows from 0, while the grid has
                       // its header in row 0. Focus on grid row 2 therefore means index 1.
                       EXPECT_EQ(1, d.m_nRedPrepreke);
                       EXPECT_EQ(Dlg::kBojaTekucegReda, d.m_gridPrepreka.GetItemBkColour(2, 1));
                       Klik(d, Dlg::kBrisiPrepreku);
                       EXPECT_EQ(0, d.m_nRedPrepreke);
                       ASSERT_EQ(1, d.m_pOblast->DajPrepreke().GetSize());
                       EXPECT_EQ(L"stub", T(d.m_pOblast->DajPrepreke()[0].DajStrOpis()));
                       EXPECT_EQ(Dlg::kBojaTekucegReda, d.m_gridPrepreka.GetItemBkColour(1, 1));
                       // The only strip deleted: nothing selected.
                       d.m_gridNizki.SetFocusCell(1, 2);
                       EXPECT_EQ(0, d.m_nRedNizke);
                       Klik(d, Dlg::kBrisiNizku);
                       // With the last strip gone there is no row above to go to, so the index
                       // becomes -1. The bars of the direction go with the strip at once, without
                       // waiting for OK.
                       EXPECT_EQ(-1, d.m_nRedNizke);
                       EXPECT_EQ(1, d.m_gridNizki.GetRowCount());
                       EXPECT_EQ(0, d.m_pOblast->DajPodatkeDobijenihSipaka(d.m_nPravac).DajSipke().GetSize());
                       // "Dodaj": the remembered steel and diameter.
                       Klik(d, Dlg::kDodajNizku);
                       ASSERT_EQ(2, d.m_gridNizki.GetRowCount());
                       const CNizkaOsaPravca& n =
                           d.m_pOblast->DajPodatkePravca(d.m_nPravac).DajNizNizkiOsa()[0];
                       EXPECT_EQ(L"RA400/500", T(n.DajStrCelik()));
                       EXPECT_EQ(L"16", T(n.DajStrFiArm()));
                       EXPECT_EQ(L"16", T(d.m_gridNizki.GetItemText(1, 8)));
                       EXPECT_LT(0, d.m_pOblast->DajPodatkeDobijenihSipaka(d.m_nPravac).DajSipke().GetSize());
                       OK(d);
                   }});
    const auto o = Procitaj(id);
    EXPECT_EQ(L"RA400/500", T(o->DajPodatkePravca(eppDonjaZonaPravac1).DajNizNizkiOsa()[0].DajStrCelik()));
    EXPECT_EQ(1, o->DajPrepreke().GetSize());
}

// Deleting an obstacle keeps the selection on its row unless that was the last row, when the row
// above takes it.
TEST_F(OblastZaBamTecDlgTest, DeletingAnObstacleLeavesTheSelectionOnItsRowOrTheOneAbove)
{
    // "red" is a row of the grid, counted from 1 after the header, and "posle" the index kept by
    // the dialog, counted from 0. From stub, drugi, treci, deleting row 1 leaves index 0, which is
    // now drugi. Deleting row 3 leaves no index 2, so the selection falls back to 1, again drugi.
    const struct
    {
        const char* ime;
        int red, posle;
        const wchar_t* ostaje;
    } slucajevi[] = {{"the first of three", 1, 0, L"drugi"},
                     {"the middle one", 2, 1, L"treci"},
                     {"the last one", 3, 1, L"drugi"}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const CId id = Oblast();
        Pokreni({id}, {[&](Dlg& d)
                       {
                           OCArray<CKonturaPrepreke> prepreke = d.m_pOblast->DajPrepreke();
                           ASSERT_EQ(1, prepreke.GetSize());
                           for (const wchar_t* opis : {L"drugi", L"treci"})
                           {
                               // Copies of the fixture's obstacle with other names. They keep its
                               // outline and directions, so the three have rows in the grid and
                               // the name alone tells which are left.
                               CKonturaPrepreke p = prepreke[0];
                               p.PostaviStrOpis(opis);
                               prepreke.Add(p);
                           }
                           d.m_pOblast->PostaviPrepreke(prepreke);
                           d.NapuniGridPrepreka();
                           d.m_gridPrepreka.SetFocusCell(s.red, 1);
                           EXPECT_EQ(s.red - 1, d.m_nRedPrepreke);
                           Klik(d, Dlg::kBrisiPrepreku);
                           ASSERT_EQ(2, d.m_pOblast->DajPrepreke().GetSize());
                           EXPECT_EQ(s.posle, d.m_nRedPrepreke);
                           EXPECT_EQ(s.ostaje, T(d.m_pOblast->DajPrepreke()[s.posle].DajStrOpis()));
                           EXPECT_EQ(Dlg::kBojaTekucegReda, d.m_gridPrepreka.GetItemBkColour(s.posle + 1, 1));
                           OK(d);
                       }});
    }
}

TEST_F(OblastZaBamTecDlgTest, ComputingCarpetsNumbersThem)
{
    const CId id = Oblast();
    Pokreni({id}, {[&](Dlg& d)
                   {
                       // The fixture makes carpets for direction 1 only, so direction 2 starts
                       // with the header row alone. The click has to add them to the area, give
                       // them numbers and list them.
                       Izaberi(d, Dlg::kPravac, 1);
                       EXPECT_EQ(1, d.m_gridBamTeca.GetRowCount());
                       Klik(d, Dlg::kSracunajBamTece);
                       const auto& b =
                           d.m_pOblast->DajPodatkeDobijenihSipaka(d.m_nPravac).DajNizDobijenihBamTecov();
                       ASSERT_LT(0, b.GetSize());
                       EXPECT_EQ(b.GetSize() + 1, d.m_gridBamTeca.GetRowCount());
                       // Direction 1 is the lower one: its carpets come first.
                       const int prvi = (int)d.m_pOblast->DajPodatkeDobijenihSipaka(eppDonjaZonaPravac1)
                                            .DajNizDobijenihBamTecov()
                                            .GetSize();
                       EXPECT_EQ(prvi + 1, b[0].DajSerialElementNo());
                       EXPECT_EQ(T(Broj(prvi + 1)), T(d.m_gridBamTeca.GetItemText(1, 4)));
                       OK(d);
                   }});
    EXPECT_LT(
        0, Procitaj(id)->DajPodatkeDobijenihSipaka(eppDonjaZonaPravac2).DajNizDobijenihBamTecov().GetSize());
}

// OK after a band change that changed the bars makes the carpets again of the bars as they
// stand: none names a bar past them, and the direction's carpets count as computed.
TEST_F(OblastZaBamTecDlgTest, OkAfterABandChangeMakesTheCarpetsAgain)
{
    // The strip begins with 26 spaces of 15 over its 390, so 5 bars are fewer than it had and 40
    // are more. Fewer bars would leave old carpets naming bars that no longer exist, and more
    // would leave bars in no carpet.
    for (const wchar_t* komada : {L"5", L"40"})
    {
        SCOPED_TRACE(T(komada));
        const CId id = Oblast();
        int pravac = 0;
        // The first run makes carpets and saves them, so the second run opens an area with
        // finished carpets. The direction is remembered for reading the area after the dialogs are
        // gone.
        Pokreni({id}, {[&](Dlg& d)
                       {
                           Klik(d, Dlg::kSracunajBamTece);
                           pravac = d.m_nPravac;
                           OK(d);
                       }});
        const int staro = Procitaj(id)->DajPodatkeDobijenihSipaka(pravac).DajSipke().GetSize();
        Pokreni({id}, {[&](Dlg& d)
                       {
                           uit::EditCell(d.m_gridNizki.m_hWnd, 1, 6, komada);
                           // Changing the number of bars marks the carpets as not computed while
                           // the dialog is still open. It is OK that makes them again, since the
                           // step does not click the button for it.
                           EXPECT_FALSE(d.m_pOblast->DajPodatkeDobijenihSipaka(pravac).DajSracunatiBamTeci());
                           OK(d);
                       }});
        const auto o = Procitaj(id);
        const CDobijeneSipkePravca& dobijene = o->DajPodatkeDobijenihSipaka(pravac);
        EXPECT_NE(staro, dobijene.DajSipke().GetSize());
        EXPECT_TRUE(dobijene.DajSracunatiBamTeci());
        const OCArray<CBamTecProstirka>& b = dobijene.DajNizDobijenihBamTecov();
        ASSERT_LT(0, b.GetSize());
        int imenovanih = 0;
        for (int i = 0; i < b.GetSize(); ++i)
        {
            // Carpets hold indices into the list of bars, so each index must lie below the present
            // number of bars. The sum taken along the way is compared after the loop: the carpets
            // together name as many bars as there are.
            EXPECT_TRUE(b[i].ImenujeSamoSipkeDo(dobijene.DajSipke().GetSize())) << i;
            imenovanih += (int)b[i].DajNizIndeksovSipaka().GetSize();
        }
        EXPECT_EQ(dobijene.DajSipke().GetSize(), imenovanih);
    }
}

// ---- Set-up, general controls, OK and the editing hook.

// The areas of a formwork's list of BAMTEC areas, in order.
std::vector<CId> Oblasti(const CId& oplata)
{
    CBaseManager mgr;
    std::vector<CId> ids;
    // An id that is not a formwork gives an empty list. A test comparing it with the expected ids
    // then fails instead of crashing.
    if (const auto* f = dynamic_cast<const COplata*>(mgr.getobjR(oplata)))
    {
        std::unique_ptr<AEntityIdArray> lista(f->EntityArrayR(1));
        for (int i = 0; i < lista->BrojElemenata(); ++i)
            ids.push_back(lista->DajId(i));
        mgr.closeobj(f);
    }
    return ids;
}

int Osvezavanja(const CId& oplata)
{
    // How often the display of the formwork was refreshed so far, or -1 if the formwork cannot be
    // read. The count runs on, so the tests take it before and after an edit and compare the
    // difference.
    CBaseManager mgr;
    const auto* f = dynamic_cast<const COplata*>(mgr.getobjR(oplata));
    const int n = f ? f->DajBrojOsvezavanjaPrikaza() : -1;
    mgr.closeobj(f);
    return n;
}

TEST_F(OblastZaBamTecDlgTest, OneAreaIsEditedOnACopyThatKeepsItsCarpetsAtStartSeveralOnNone)
{
    const CId donja = Oblast(), gornja = Oblast({.donja = 0});
    {
        // A band of a diameter the standard no longer offers for carpets.
        CBaseManager mgr;
        auto* o = dynamic_cast<COblastZaPravljenjeBamTecProstiraka*>(mgr.getentW(gornja));
        ASSERT_TRUE(o);
        // Direction data are read into a copy, changed and put back, as a change to the copy alone
        // would not reach the area. The bars are left as they are, for only the text of the
        // diameter matters here.
        CPodaciPravcaZaOblastBamTeca p = o->DajPodatkePravca(eppGornjaZonaPravac2);
        CNizkaOsaPravca n = p.DajNizNizkiOsa()[0];
        n.PostaviStrFiArm(L"99");
        p.PostaviNizku(0, n);
        o->PostaviPodatkePravca(eppGornjaZonaPravac2, p);
        mgr.closeent(o);
    }
    // The array below is a reference into this copy, so the copy has to live as long as the table
    // and the loop that use it.
    const auto izvorna = Procitaj(donja);
    const OCArray<CBamTecProstirka>& bamteci =
        izvorna->DajPodatkeDobijenihSipaka(eppDonjaZonaPravac1).DajNizDobijenihBamTecov();
    ASSERT_LT(0, bamteci.GetSize());
    const struct
    {
        const char* ime;
        std::vector<CId> ids;
        // The two pairs stand for directions 1 and 2 of the area's zone: how many carpets each has
        // at the start and the number of the first one, with -1 where there are none. For several
        // areas no single one is loaded, and the members stay 0.
        int vise, pravac, broj0, prvi0, broj1, prvi1;
    } slucajevi[] = {
        {"lower zone",
         {donja},
         0,
         eppDonjaZonaPravac1,
         (int)bamteci.GetSize(),
         bamteci[0].DajSerialElementNo(),
         0,
         -1},
        {"upper zone", {gornja}, 0, eppGornjaZonaPravac1, 0, -1, 0, -1},
        {"several", {donja, gornja}, 1, 0, 0, 0, 0, 0},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // The dialog is made and given its ids but never shown. What is checked is the state it
        // holds before any control exists.
        Dlg d;
        OCArray<CId> ids;
        for (const CId& id : s.ids)
            ids.Add(id);
        d.PostaviIdoveOblasti(ids);
        EXPECT_EQ(1, d.m_bEditovanje);
        EXPECT_EQ(s.vise, d.m_bVise);
        ASSERT_EQ((int)s.ids.size(), d.m_idoviOblasti.GetSize());
        EXPECT_EQ(s.ids.back(), d.m_idoviOblasti[(int)s.ids.size() - 1]);
        EXPECT_EQ(s.vise == 0, d.m_pOblast != nullptr);
        EXPECT_EQ(s.pravac, d.m_nPravac);
        EXPECT_EQ(s.broj0, d.m_nBrojBamTeca[0]);
        EXPECT_EQ(s.prvi0, d.m_nPrviSerijski[0]);
        EXPECT_EQ(s.broj1, d.m_nBrojBamTeca[1]);
        EXPECT_EQ(s.prvi1, d.m_nPrviSerijski[1]);
        // One centre is kept for each carpet present at the start, so the array must be as long as
        // the count. With several areas or no carpets it is empty.
        EXPECT_EQ(s.broj0, d.m_tezista[0].GetSize());
        if (!d.m_pOblast) continue;
        // A copy: the drawing's area is not it.
        CBaseManager mgr;
        // The addresses are compared, not the contents. Editing the object in the drawing itself
        // would make Cancel unable to leave it as it was.
        EXPECT_NE(static_cast<const S4Entity*>(d.m_pOblast), mgr.getentR(s.ids[0]));
        mgr.closeent(mgr.getentR(s.ids[0]));
        // Only the upper zone's area was given the diameter 99. The copy must already hold a
        // usable one in its place, since the diameter cell offers no entry for 99.
        const CNizkaOsaPravca& n = d.m_pOblast->DajPodatkePravca(eppGornjaZonaPravac2).DajNizNizkiOsa()[0];
        EXPECT_NE(L"99", T(n.DajStrFiArm()));
    }
}

// Which buttons are usable, for one area and several, with and without rows selected.
// The first data row of the grid selected.
void PrviRed(CGridCtrl& g)
{
    g.SetFocusCell(1, 1);
    uit::Pump();
}

TEST_F(OblastZaBamTecDlgTest, TheButtonsAreEnabledByWhatIsSelectedAndComputed)
{
    const CId a = Oblast(), b = Oblast({.prepreka = false});
    // The twelve flags of each case below follow this order. A button added here needs a flag in
    // the same place in every case, because the loop runs over this array and indexes the flags
    // with it.
    const int dugmad[] = {
        Dlg::kDodajPrepreku,   Dlg::kDodajRupu,  Dlg::kPodaciZaIspis,      Dlg::kOblikujKonturu,
        Dlg::kXPravac,         Dlg::kDodajNizku, Dlg::kSracunajBamTece,    Dlg::kBrisiPrepreku,
        Dlg::kOblikujPrepreku, Dlg::kBrisiNizku, Dlg::kPostaviOblastNizke, Dlg::kObrisiOblastNizke};
    typedef std::function<void(Dlg&)> FnStanje;
    // The first six buttons need one area and nothing more. The seventh, for computing carpets,
    // also needs bars that have no carpets yet, so it is off for direction 1 and for a direction
    // without strips. Two need an obstacle row, two a strip row, and the last one a strip row
    // whose strip has its own boundary.
    const struct
    {
        const char* ime;
        std::vector<CId> ids;
        FnStanje pripremi;
        std::vector<bool> omoguceno; // in the order of dugmad
    } slucajevi[] = {
        {"several", {a, b}, [](Dlg&) {}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Direction 1 of the lower zone holds computed carpets.
        {"one, nothing selected", {a}, [](Dlg&) {}, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"direction 2: carpets not computed",
         {a},
         [](Dlg& d) { Izaberi(d, Dlg::kPravac, 1); },
         {1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0}},
        {"direction 2 without bands",
         {a},
         [](Dlg& d)
         {
             Izaberi(d, Dlg::kPravac, 1);
             PrviRed(d.m_gridNizki);
             Klik(d, Dlg::kBrisiNizku);
         },
         {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"an obstacle row",
         {a},
         [](Dlg& d) { PrviRed(d.m_gridPrepreka); },
         {1, 1, 1, 1, 1, 1, 0, 1, 1, 0, 0, 0}},
        {"no obstacle rows, the row index kept",
         {b},
         [](Dlg& d)
         {
             // The index is set by hand while the grid has no data rows. The obstacle buttons must
             // stay off, so it is not enough for them that the index is not negative: the row has
             // to exist.
             d.m_nRedPrepreke = 0;
             d.OmoguciKontrole();
         },
         {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
        {"a band row", {a}, [](Dlg& d) { PrviRed(d.m_gridNizki); }, {1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 0}},
        {"a band row with its own boundary",
         {a},
         [](Dlg& d)
         {
             PrviRed(d.m_gridNizki);
             // The boundary is set through the dialog's method and not by a pick, so the dialog
             // stays open and the buttons have to be brought up to date by hand.
             ASSERT_EQ(1, d.PostaviOblastNizke(Pravougaonik(0, 0, 300, 400), CTransform(), kTol));
             d.OmoguciKontrole();
         },
         {1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1}},
        {"a band row, its boundary deleted",
         {a},
         [](Dlg& d)
         {
             PrviRed(d.m_gridNizki);
             ASSERT_EQ(1, d.PostaviOblastNizke(Pravougaonik(0, 0, 300, 400), CTransform(), kTol));
             Klik(d, Dlg::kObrisiOblastNizke);
         },
         {1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 0}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        Pokreni(s.ids, {[&](Dlg& d)
                        {
                            s.pripremi(d);
                            for (size_t i = 0; i < std::size(dugmad); ++i)
                                EXPECT_EQ(s.omoguceno[i], Omogucen(d, dugmad[i])) << dugmad[i];
                            Cancel(d);
                        }});
    }
}

TEST_F(OblastZaBamTecDlgTest, SeveralAreasGetOnlyTheScheduleCheckClicked)
{
    // The second area differs from the other two in each value the fixture can set here except the
    // formwork and the obstacle. Whatever OK wrote from the shared controls into the wrong area
    // would therefore change something that is compared below.
    const CId a = Oblast({.specifikacija = 0}),
              b = Oblast({.komentar = L"zid",
                          .beton = L"C20/25",
                          .xDonji = 0,
                          .debljina = 0.30,
                          .razvlaci = 2,
                          .specifikacija = 1}),
              c = Oblast({.specifikacija = 0});
    // Copies of the three areas from before the run, in the same order as the loop after it walks
    // through them.
    std::vector<std::unique_ptr<COblastZaPravljenjeBamTecProstiraka>> pre;
    for (const CId& id : {a, b, c})
        pre.push_back(Procitaj(id));
    EXPECT_EQ(1u, Pokreni({a, b, c}, {[&](Dlg& d)
                                      {
                                          EXPECT_EQ(BST_INDETERMINATE, Stanje(d, Dlg::kSpecifikacija));
                                          Klik(d, Dlg::kSpecifikacija);
                                          EXPECT_EQ(BST_CHECKED, Stanje(d, Dlg::kSpecifikacija));
                                          OK(d);
                                      }}));
    int i = 0;
    for (const CId& id : {a, b, c})
    {
        SCOPED_TRACE(i);
        const auto o = Procitaj(id);
        const auto& p = *pre[i++];
        EXPECT_EQ(1, o->GetSpecifikacija());
        EXPECT_EQ(T(p.GetKomentar()), T(o->GetKomentar()));
        EXPECT_EQ(T(p.DajStrBeton()), T(o->DajStrBeton()));
        EXPECT_EQ(p.DajXPravacJeDonji(), o->DajXPravacJeDonji());
        EXPECT_EQ(p.DajXPravacJeDonjiUGornjojZoni(), o->DajXPravacJeDonjiUGornjojZoni());
        // Compared exactly, without a tolerance: a thickness that was not touched must not even be
        // written back through the centimetres of its field.
        EXPECT_EQ(p.DajDebljinuPloceM(), o->DajDebljinuPloceM());
        EXPECT_EQ(p.DajStaSeRazvlaci(), o->DajStaSeRazvlaci());
        EXPECT_EQ(p.GetParent(), o->GetParent());
    }
}

// The hidden check of the upper zone goes from the third state to checked, as the schedule check does.
TEST_F(OblastZaBamTecDlgTest, TheThreeStateChecksGoFromTheThirdStateToChecked)
{
    const CId a = Oblast(), b = Oblast({.specifikacija = 1});
    {
        CBaseManager mgr;
        auto* o = dynamic_cast<COblastZaPravljenjeBamTecProstiraka*>(mgr.getentW(b));
        // The fixture has no setting for the upper zone's flag, so it is written into the second
        // area here. The two areas now differ in it, and the hidden check opens in the third
        // state.
        o->PostaviXPravacJeDonjiUGornjojZoni(1);
        mgr.closeent(o);
    }
    Pokreni({a, b}, {[&](Dlg& d)
                     {
                         for (int id : {Dlg::kSpecifikacija, Dlg::kXGornjaZona})
                         {
                             SCOPED_TRACE(id);
                             EXPECT_EQ(BST_INDETERMINATE, Stanje(d, id));
                             // Sent as a command because one of the two checks is hidden and
                             // cannot be clicked with the mouse. Three commands give ticked,
                             // unticked and ticked: once left, the third state does not come back.
                             // Both flags end as 1 in both areas.
                             d.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
                             EXPECT_EQ(BST_CHECKED, Stanje(d, id));
                             d.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
                             EXPECT_EQ(BST_UNCHECKED, Stanje(d, id));
                             d.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
                             EXPECT_EQ(BST_CHECKED, Stanje(d, id));
                         }
                         OK(d);
                     }});
    for (const CId& id : {a, b})
    {
        EXPECT_EQ(1, Procitaj(id)->GetSpecifikacija());
        EXPECT_EQ(1, Procitaj(id)->DajXPravacJeDonjiUGornjojZoni());
    }
}

TEST_F(OblastZaBamTecDlgTest, AnotherFormworkTakesTheAreasThatAreNotInItYet)
{
    const CId druga = DrugaOplata();
    // The first area has to move, the second lies in the target already, and the third is not
    // edited. The lists checked at the end show that the edited one left its old list, that the
    // second was not entered twice and that the third stayed.
    const CId a = Oblast(), b = Oblast({.oplata = druga}), c = Oblast();
    EXPECT_EQ(1u, Pokreni({a, b}, {[&](Dlg& d)
                                   {
                                       EXPECT_EQ(-1, d.m_cbOplata.GetCurSel());
                                       // The list is disabled for areas of different formworks, so
                                       // it is enabled by hand to reach the code that moves them.
                                       d.m_cbOplata.EnableWindow(TRUE);
                                       Izaberi(d, Dlg::kOplata, 1);
                                       EXPECT_EQ(druga, d.m_idOplate);
                                       OK(d);
                                   }}));
    EXPECT_EQ(druga, Procitaj(a)->GetParent());
    EXPECT_EQ(druga, Procitaj(b)->GetParent());
    EXPECT_EQ((std::vector<CId>{c}), Oblasti(m_oplata));
    // The moved area goes to the end, after the one that was there before.
    EXPECT_EQ((std::vector<CId>{b, a}), Oblasti(druga));
}

// A remembered formwork selection the list does not hold moves nothing and writes the rest.
TEST_F(OblastZaBamTecDlgTest, AFormworkSelectionOutsideTheListMovesNoArea)
{
    const CId druga = DrugaOplata();
    const CId a = Oblast(), b = Oblast({.oplata = druga});
    EXPECT_EQ(1u, Pokreni({a, b}, {[&](Dlg& d)
                                   {
                                       d.m_cbOplata.EnableWindow(TRUE);
                                       Izaberi(d, Dlg::kOplata, 1);
                                       // The id is taken out after the choice was made, so the
                                       // combo box still points to index 1 while the array has one
                                       // entry left. OK must check the index before it reads the
                                       // array, and then still write the concrete chosen after
                                       // that.
                                       d.m_nizIdovOplata.RemoveAt(1);
                                       Izaberi(d, Dlg::kBeton, 4);
                                       OK(d);
                                   }}));
    EXPECT_EQ(m_oplata, Procitaj(a)->GetParent());
    EXPECT_EQ(druga, Procitaj(b)->GetParent());
    EXPECT_EQ(L"C40/50", T(Procitaj(a)->DajStrBeton()));
    EXPECT_EQ(L"C40/50", T(Procitaj(b)->DajStrBeton()));
}

TEST_F(OblastZaBamTecDlgTest, AThicknessWithinTheToleranceOfTheStoredOneIsNotWritten)
{
    // In metres. 0.25005 differs from the stored value by 0.00005 and is dropped, 0.2502 differs
    // by 0.0002 and is written, so the limit lies between the two.
    const struct
    {
        const char* ime;
        double uneta, zapisana;
    } slucajevi[] = {
        {"within the tolerance", 0.25005, 0.25},
        {"just past it", 0.2502, 0.2502},
        {"another", 0.30, 0.30},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const CId a = Oblast(), b = Oblast();
        Pokreni({a, b}, {[&](Dlg& d)
                         {
                             // The value goes in directly and its handler is called by hand, so
                             // the dialog gets exactly these metres and no rounding of a typed
                             // text comes between.
                             d.m_edDebljina.SetValue(s.uneta, true);
                             d.OnDebljina();
                             OK(d);
                         }});
        for (const CId& id : {a, b})
            EXPECT_EQ(s.zapisana, Procitaj(id)->DajDebljinuPloceM());
    }
}

// Values chosen for another area before do not reach an area whose controls were not touched.
TEST_F(OblastZaBamTecDlgTest, OkOnOneAreaWritesTheCopyAndKeepsWhatWasNotTouched)
{
    const CId a =
        Oblast({.komentar = L"zid", .beton = L"C20/25", .xDonji = 0, .debljina = 0.40, .specifikacija = 1});
    const CId b = Oblast();
    // The first run is there for what it may leave behind: OK on an area with other values. If
    // those went into the remembered choices and from there into the next area, the comparisons at
    // the end would find them.
    Pokreni({a}, {OK});
    const auto pre = Procitaj(b);
    Pokreni({b}, {[&](Dlg& d)
                  {
                      Izaberi(d, Dlg::kRazvlaci, 2);
                      EXPECT_EQ(2, d.m_pOblast->DajStaSeRazvlaci());
                      EXPECT_EQ(1, d.m_bIstoRazvlacenje);
                      // Changing the zone first puts the new strip into direction 1 of the upper
                      // zone. That direction then has two strips, the fixture's and the new one,
                      // and the lower zone keeps its one.
                      Izaberi(d, Dlg::kZona, 1);
                      Klik(d, Dlg::kDodajNizku);
                      OK(d);
                  }});
    const auto o = Procitaj(b);
    EXPECT_EQ(2, o->DajStaSeRazvlaci());
    EXPECT_EQ(0, o->DajRadiSeDonjaZona());
    EXPECT_EQ(2, o->DajPodatkePravca(eppGornjaZonaPravac1).DajNizNizkiOsa().GetSize());
    EXPECT_EQ(1, o->DajPodatkePravca(eppDonjaZonaPravac1).DajNizNizkiOsa().GetSize());
    EXPECT_EQ(T(pre->GetKomentar()), T(o->GetKomentar()));
    EXPECT_EQ(T(pre->DajStrBeton()), T(o->DajStrBeton()));
    EXPECT_EQ(pre->DajXPravacJeDonji(), o->DajXPravacJeDonji());
    EXPECT_EQ(pre->GetSpecifikacija(), o->GetSpecifikacija());
    EXPECT_EQ(pre->DajDebljinuPloceM(), o->DajDebljinuPloceM());
    EXPECT_EQ(pre->DajPrepreke().GetSize(), o->DajPrepreke().GetSize());
}

TEST_F(OblastZaBamTecDlgTest, CancelAfterEveryPickLeavesTheSavedDrawingAsItWas)
{
    const CId id = Oblast();
    // Saves the drawing and returns it as text for comparison. It is read in binary mode so that
    // the bytes are compared as they were written.
    auto snimi = [&](const char* ime)
    {
        std::wstring zasto;
        const std::filesystem::path f = m_folder.Path() / ime;
        EXPECT_EQ(Acad::eOk, m_db->dxfOut(f.wstring().c_str(), &zasto));
        std::ifstream ulaz(f, std::ios::binary);
        std::string t((std::istreambuf_iterator<char>(ulaz)), std::istreambuf_iterator<char>());
        // The temporary graphics of the picks take handles; the next free one is not content.
        const std::string seme = "$HANDSEED\n  5\n";
        // The value that follows this header entry is cut out up to the end of its line. The entry
        // itself stays, and a text without it is returned whole.
        const size_t i = t.find(seme);
        if (i != std::string::npos) t.erase(i + seme.size(), t.find('\n', i + seme.size()) - i - seme.size());
        return t;
    };
    const std::string pre = snimi("pre.dxf");
    m_vozac.m_koraci.clear();
    EXPECT_EQ(
        2u,
        Pokreni({id},
                {[](Dlg& d) { Klik(d, Dlg::kDodajPrepreku); }, [](Dlg& d) { Klik(d, Dlg::kDodajRupu); },
                 [](Dlg& d) { Klik(d, Dlg::kXPravac); },
                 [](Dlg& d)
                 {
                     d.m_gridNizki.SetFocusCell(1, 1);
                     uit::Pump();
                     Klik(d, Dlg::kPostaviOblastNizke);
                 },
                 [](Dlg& d)
                 {
                     // Every pick left the area changed in the dialog.
                     EXPECT_EQ(3, d.m_pOblast->DajPrepreke().GetSize());
                     EXPECT_TRUE(
                         d.m_pOblast->DajPodatkePravca(d.m_nPravac).DajNizNizkiOsa()[0].ImaLiPov2dGranice());
                     Cancel(d);
                 }},
                {L"pt 450,100", L"pt 650,100", L"enter", L"pt 50,50", L"pt 100,50", L"pt 100,100",
                 L"pt 50,100", L"enter", L"pt 100,100", L"pt 160,180", L"pt 0,0", L"pt 300,0", L"pt 300,400",
                 L"pt 0,400", L"enter"}));
    const std::string posle = snimi("posle.dxf");
    // Compared as a plain condition, so that a failure does not print two whole drawings.
    EXPECT_TRUE(pre == posle);
}

// The output data dialog works on a copy: only a confirmation writes it into the area.
TEST_F(OblastZaBamTecDlgTest, TheOutputDataReachTheAreaOnlyWhenConfirmed)
{
    const CId id = Oblast();
    // The same area is used twice, the refusal first. That run must leave the old name in place
    // for the second to begin with, while the confirmed one writes the new name for good.
    for (bool potvrdi : {false, true})
    {
        SCOPED_TRACE(potvrdi);
        CBamTecPodaciZaIspis pre;
        Pokreni({id}, {[&](Dlg& d)
                       {
                           pre = d.m_pOblast->DajPodatkeZaIspis();
                           // Stands in for the nested dialog: it receives the data, may change
                           // them and returns whether they were confirmed. The data are replaced
                           // even when it returns false, which shows that the dialog handed over a
                           // copy and throws it away.
                           d.m_fnPodaciZaIspis = [&](CBamTecPodaciZaIspis& p)
                           {
                               EXPECT_TRUE(p.Jednaki(pre));
                               p = CBamTecPodaciZaIspis();
                               p.PostaviNaziv(L"projekat");
                               return potvrdi;
                           };
                           Klik(d, Dlg::kPodaciZaIspis);
                           EXPECT_EQ(potvrdi ? L"projekat" : T(pre.DajNaziv()),
                                     T(d.m_pOblast->DajPodatkeZaIspis().DajNaziv()));
                           OK(d);
                       }});
        EXPECT_EQ(potvrdi ? L"projekat" : T(pre.DajNaziv()), T(Procitaj(id)->DajPodatkeZaIspis().DajNaziv()));
    }
}

TEST_F(OblastZaBamTecDlgTest, TheFormworkButtonListsTheFormworksAgainAndTakesTheCurrentOne)
{
    const CId id = Oblast();
    CId treca;
    Pokreni({id}, {[&](Dlg& d)
                   {
                       // Stands in for the formwork dialog and does what a user could do there: it
                       // adds a formwork and makes it the current one. The dialog learns of it
                       // only afterwards, by filling its list anew and taking the current
                       // formwork, which is now at index 1.
                       d.m_fnOplate = [&]
                       {
                           treca = DrugaOplata();
                           CBaseManager mgr;
                           CDokument* dok = CDokument::getW(mgr);
                           dok->SetTekucaOplata(treca);
                           mgr.closeobj(dok);
                       };
                       Klik(d, Dlg::kDugmeOplata);
                       ASSERT_EQ(2, d.m_nizIdovOplata.GetSize());
                       EXPECT_EQ(2, d.m_cbOplata.GetCount());
                       EXPECT_EQ(1, d.m_cbOplata.GetCurSel());
                       EXPECT_EQ(treca, d.m_idOplate);
                       OK(d);
                   }});
    EXPECT_EQ(treca, Procitaj(id)->GetParent());
}

// A comment typed for areas with different comments reaches all of them; only passing through
// the comment leaves each its own.
TEST_F(OblastZaBamTecDlgTest, ACommentTypedForSeveralAreasReachesEach)
{
    const struct
    {
        const char* ime;
        const wchar_t* tekst; // null: the focus only passes
        const wchar_t *a, *b;
    } slucajevi[] = {
        {"typed", L"temelj", L"temelj", L"temelj"},
        {"passed through", nullptr, L"ploca", L"zid"},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const CId a = Oblast(), b = Oblast({.komentar = L"zid"});
        Pokreni({a, b}, {[&](Dlg& d)
                         {
                             // The text counts when the focus leaves the field. The focus goes in,
                             // the text changes or not, and the focus moves on to the thickness.
                             // Passing through must not take the empty text shown for differing
                             // comments as a new comment.
                             ui::test::Focus(Item(d, Dlg::kKomentar));
                             if (s.tekst) d.m_cbKomentar.SetWindowText(s.tekst);
                             ui::test::Focus(Item(d, Dlg::kDebljina));
                             OK(d);
                         }});
        EXPECT_EQ(s.a, T(Procitaj(a)->GetKomentar()));
        EXPECT_EQ(s.b, T(Procitaj(b)->GetKomentar()));
    }
}

// Areas that stretch different things show no choice; one chosen reaches each, none keeps each's.
TEST_F(OblastZaBamTecDlgTest, TheStretchChosenForSeveralAreasReachesEachOnlyWhenChosen)
{
    const struct
    {
        const char* ime;
        int izbor; // -1: not touched
        int a, b;
    } slucajevi[] = {
        {"not touched", -1, 1, 2},
        {"first", 0, 0, 0},
        {"last", 2, 2, 2},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const CId a = Oblast(), b = Oblast({.razvlaci = 2});
        Pokreni({a, b}, {[&](Dlg& d)
                         {
                             EXPECT_EQ(L"<none>", Izabrano(d, Dlg::kRazvlaci));
                             EXPECT_EQ(0, d.m_bIstoRazvlacenje);
                             // A choice does two more things besides reaching the areas: it sets
                             // the mark that the areas now share the value, which lets OK write
                             // it, and it becomes the remembered choice. Without one the mark
                             // stays 0 and the areas keep 1 and 2.
                             if (s.izbor >= 0)
                             {
                                 Izaberi(d, Dlg::kRazvlaci, s.izbor);
                                 EXPECT_EQ(1, d.m_bIstoRazvlacenje);
                                 EXPECT_EQ(s.izbor, Dlg::gZapamceno.razvlaci);
                             }
                             OK(d);
                         }});
        EXPECT_EQ(s.a, Procitaj(a)->DajStaSeRazvlaci());
        EXPECT_EQ(s.b, Procitaj(b)->DajStaSeRazvlaci());
    }
}

// The hidden style controls: the drawing's mesh styles listed, the style dialog run on the one
// selected, the list filled again only when a style was chosen there.
// The icons of the buttons.
TEST_F(OblastZaBamTecDlgTest, TheButtonsShowTheirIcons)
{
    // Opens a way to the icon of a button, a member not accessible from outside. A derived class
    // may name it through itself, and the member pointer obtained in this way belongs to
    // CButtonST, so it works on the dialog's ordinary buttons. No object of this type is ever
    // made.
    struct Ikona : CButtonST
    {
        static HICON Od(const CButtonST& dugme) { return dugme.*(&Ikona::m_hIconIn); }
    };
    const CId id = Oblast();
    Pokreni({id}, {[&](Dlg& d)
                   {
                       EXPECT_EQ(CButtonST::hIconStiloviKot, Ikona::Od(d.m_btnStilKote));
                       EXPECT_EQ(CButtonST::hIconOplata, Ikona::Od(d.m_btnOplata));
                       EXPECT_EQ(CButtonST::hIconIzgledEnt, Ikona::Od(d.m_btnIzgled));
                       EXPECT_EQ(CButtonST::hIconBrisi, Ikona::Od(d.m_btnBrisiPrepreku));
                       EXPECT_EQ(CButtonST::hIconOk, Ikona::Od(d.m_btnOK));
                       EXPECT_EQ(CButtonST::hIconCancel, Ikona::Od(d.m_btnCancel));
                       Cancel(d);
                   }});
}

TEST_F(OblastZaBamTecDlgTest, TheStyleButtonRunsTheStyleDialogAndListsTheStylesAgain)
{
    const CId id = Oblast();
    // What the style dialog returns: a negative number when nothing was chosen there, otherwise
    // the index of a style.
    for (int odgovor : {-1, 0})
    {
        SCOPED_TRACE(odgovor);
        Pokreni({id}, {[&](Dlg& d)
                       {
                           ASSERT_LT(0, d.m_cbStilKote.GetCount());
                           EXPECT_EQ(L"Default", Izabrano(d, Dlg::kStilKote));
                           // The selection is cleared so that a new filling of the list can be
                           // seen. Filled again, it shows "Default"; left alone, it still has no
                           // selection. It is also the reason why the style dialog is given an
                           // empty name.
                           d.m_cbStilKote.SetCurSel(-1);
                           std::vector<std::wstring> imena;
                           d.m_fnStiloviKote = [&](const CString& ime)
                           {
                               imena.push_back(T(ime));
                               return odgovor;
                           };
                           d.SendMessage(WM_COMMAND, MAKEWPARAM(Dlg::kDugmeStilKote, BN_CLICKED), 0);
                           EXPECT_EQ(std::vector<std::wstring>{L""}, imena);
                           EXPECT_EQ(odgovor < 0 ? L"<none>" : L"Default", Izabrano(d, Dlg::kStilKote));
                           Cancel(d);
                       }});
    }
}

// The host program's demo edits this drawing: one area of these tests in its formwork.
TEST_F(OblastZaBamTecDlgTest, TheDemoDrawingIsTheAreaOfTheseTests)
{
    Oblast();
    auto procitaj = [](const std::filesystem::path& f)
    {
        std::ifstream ulaz(f, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(ulaz)), std::istreambuf_iterator<char>());
    };
    std::wstring zasto;
    const std::filesystem::path f = m_folder.Path() / "demo-bamtec.dxf";
    ASSERT_EQ(Acad::eOk, m_db->dxfOut(f.wstring().c_str(), &zasto));
    // The files are compared byte by byte. The saved drawing depends on the defaults of SOblast
    // and on what Oblast puts into an area, so changing either means that the stored drawing has
    // to be saved again.
    EXPECT_TRUE(procitaj(f) ==
                procitaj(std::filesystem::path(STV_SOURCE_DIR) / "scripts" / "demo-bamtec.dxf"))
        << "scripts/demo-bamtec.dxf is the drawing this test saves";
}

// A new area a caller hands to the dialog takes the module's choices and the meshes' look by OK.
TEST_F(OblastZaBamTecDlgTest, ANewAreaTakesTheRememberedChoices)
{
    Dlg::gZapamceno.specifikacija = 1;
    Dlg::gZapamceno.xDonji = 0;
    Dlg::gZapamceno.razvlaci = 2;
    Dlg::gZapamceno.beton = L"C40/50";
    // The look is the meshes' one.
    const CParametriPrikazaEntiteta izgled = g_parametriIzgledaMreze;
    g_parametriIzgledaMreze.m_bPrikazZaobljen = 1;
    g_parametriIzgledaMreze.m_nPrikazSaDebljinom = 1;
    g_parametriIzgledaMreze.m_dKoefVelKote = 1.75;
    COblastZaPravljenjeBamTecProstiraka oblast;
    // The area starts with the opposite of each remembered value and of the look. A value that OK
    // did not write would show up as the old one.
    oblast.SetSpecifikacija(0);
    oblast.PostaviXPravacJeDonji(1);
    oblast.SetPrikazZaobljen(0);
    oblast.SetPrikazSaDebljinom(0);
    oblast.SetKoefVelKote(1);
    {
        Dlg d;
        // The dialog is given a plain object of the caller and no ids, which makes it a new area
        // and not one of the drawing. The object stays the caller's: it is declared outside the
        // scope of the dialog, outlives it and is read after it.
        d.m_pOblast = &oblast;
        m_vozac.m_koraci = {OK};
        EXPECT_EQ(IDOK, PrikaziDijalogMreza(d));
        EXPECT_TRUE(m_vozac.m_koraci.empty());
        // The reason for the end of the dialog is kept in the step to come. A caller that shows
        // the dialog itself has to look at it, as a pick ends the dialog too.
        EXPECT_EQ(Dlg::ekPrihvaceno, d.m_nSledeciKorak);
    }
    EXPECT_EQ(1, oblast.GetSpecifikacija());
    EXPECT_EQ(0, oblast.DajXPravacJeDonji());
    EXPECT_EQ(2, oblast.DajStaSeRazvlaci());
    EXPECT_EQ(L"C40/50", T(oblast.DajStrBeton()));
    EXPECT_EQ(1, oblast.GetPrikazZaobljen());
    EXPECT_EQ(1, oblast.GetPrikazSaDebljinom());
    EXPECT_DOUBLE_EQ(1.75, oblast.GetKoefVelKote());
    g_parametriIzgledaMreze = izgled;
}

// ---- Headers, carpets, band boundary, shaping, temporary graphics and the preview.

namespace
{
// Makes an outline through the given points in drawing units. A closed one has as many segments as
// points, the last going back to the first through the remainder. An open one has one fewer, so
// two points give a single line. The outline may cross itself, which some cases below need. At
// least two points are expected.
CPoliLinija2d Mnogougao(const std::vector<CTacka2d>& t, bool zatvoren = true)
{
    CPoliLinija3d p;
    const size_t n = zatvoren ? t.size() : t.size() - 1;
    for (size_t i = 0; i < n; ++i)
    {
        const CTacka2d& a = t[i];
        const CTacka2d& b = t[(i + 1) % t.size()];
        p.DodajSegment(CDuz(CTacka(a.GetX(), a.GetY(), 0), CTacka(b.GetX(), b.GetY(), 0)), TPL_KRAJ, 0, kTol);
    }
    CPoliLinija2d p2;
    p.GetProjektovanuPoli2d(p2, kTol);
    return p2;
}
} // namespace

TEST_F(OblastZaBamTecDlgTest, TheHeadersMixFontsAndAppendTheirUnits)
{
    const CId id = Oblast();
    Pokreni({id}, {[&](Dlg& d)
                   {
                       struct
                       {
                           CGridCtrl* grid;
                           int kolona;
                           const wchar_t* tekst;
                           int sirina;
                       } const slucajevi[] = {
                           {&d.m_gridPrepreka, 0, L"", 25},    {&d.m_gridPrepreka, 2, L"Vrsta", 80},
                           {&d.m_gridPrepreka, 3, L"L", 50},   {&d.m_gridPrepreka, 4, L"#gD#gL", 50},
                           {&d.m_gridPrepreka, 5, L"1", 30},   {&d.m_gridPrepreka, 6, L"2", 30},
                           {&d.m_gridNizki, 2, L"a poc", 50},  {&d.m_gridNizki, 6, L"n", 50},
                           {&d.m_gridNizki, 7, L"Arm", 60},    {&d.m_gridNizki, 8, L"\u00d8 [mm]", 60},
                           {&d.m_gridBamTeca, 2, L"n", 30},    {&d.m_gridBamTeca, 3, L"Masa [kg]", 70},
                           {&d.m_gridBamTeca, 5, L"Smer", 40}, {&d.m_gridBamTeca, 6, L"Vid.", 30},
                       };
                       for (const auto& s : slucajevi)
                       {
                           SCOPED_TRACE(testing::Message() << s.kolona << " " << T(s.tekst));
                           EXPECT_EQ(s.tekst, T(s.grid->GetItemText(0, s.kolona)));
                           EXPECT_EQ(s.sirina, s.grid->GetColumnWidth(s.kolona));
                           // The header cells have to be of the kind that can mix fonts in one
                           // text: "#gD#gL" is such a text, kept with its marks in the cell.
                           EXPECT_TRUE(dynamic_cast<CMixedFontGridCell*>(s.grid->GetCell(0, s.kolona)));
                       }
                       // Every header, and the widths of all columns but 1, which add up to what
                       // column 1 leaves.
                       const std::vector<const wchar_t*> naslovi[] = {
                           {L"", L"Naziv", L"Vrsta", L"L", L"#gD#gL", L"1", L"2"},
                           {L"", L"Opis", L"a poc", L"a kraj", L"L", L"e", L"n", L"Arm", L"\u00d8 [mm]"},
                           {L"", L"Opis", L"n", L"Masa [kg]", L"Ozn.", L"Smer", L"Vid."},
                       };
                       // Column 1 takes the rest of the client width.
                       const int ostaju[] = {265, 395, 235};
                       int i = 0;
                       for (CGridCtrl* g : {&d.m_gridPrepreka, &d.m_gridNizki, &d.m_gridBamTeca})
                       {
                           SCOPED_TRACE(i);
                           ASSERT_EQ((int)naslovi[i].size(), g->GetColumnCount());
                           EXPECT_EQ(1, g->GetFixedRowCount());
                           EXPECT_EQ(1, g->GetFixedColumnCount());
                           int zbir = 0;
                           for (int c = 0; c < g->GetColumnCount(); ++c)
                           {
                               EXPECT_EQ(naslovi[i][c], T(g->GetItemText(0, c))) << c;
                               if (c != 1) zbir += g->GetColumnWidth(c);
                           }
                           EXPECT_EQ(ostaju[i], zbir);
                           CRect r;
                           g->GetClientRect(&r);
                           // The first text column gets what the client width leaves after a
                           // vertical scroll bar and the other columns, but at least 40. The index
                           // moves on to the next grid within this expression, so what follows in
                           // the loop must not use it.
                           EXPECT_EQ(std::max(40, r.Width() - GetSystemMetrics(SM_CXVSCROLL) - ostaju[i++]),
                                     g->GetColumnWidth(1));
                           EXPECT_EQ(2, g->GetItemImage(0, 0));
                       }
                       Cancel(d);
                   }});
}

TEST_F(OblastZaBamTecDlgTest, ARightClickOnTheCarpetsDirectionReversesItWhenBothSidesAreFree)
{
    const CId id = Oblast();
    Pokreni({id}, {[&](Dlg& d)
                   {
                       CGridCtrl& g = d.m_gridBamTeca;
                       ASSERT_EQ(2, g.GetRowCount());
                       // Whether the carpet starts at the lower end, read from the area at each
                       // call. The grid shows it as "s1" when it does and "s2" when it starts at
                       // the other end.
                       auto dole = [&]
                       {
                           return d.m_pOblast->DajPodatkeDobijenihSipaka(d.m_nPravac)
                               .DajNizDobijenihBamTecov()[0]
                               .DajPocetnaTackaDole();
                       };
                       const int pre = dole();
                       const std::wstring smer = T(g.GetItemText(1, 5));
                       EXPECT_EQ(pre ? L"s1" : L"s2", smer);
                       // Another column does nothing.
                       EXPECT_TRUE(uit::RClickCell(g.m_hWnd, 1, 4));
                       EXPECT_EQ(pre, dole());
                       EXPECT_TRUE(uit::RClickCell(g.m_hWnd, 1, 5));
                       EXPECT_EQ(!pre, dole());
                       EXPECT_EQ(pre ? L"s2" : L"s1", T(g.GetItemText(1, 5)));
                       EXPECT_TRUE(uit::RClickCell(g.m_hWnd, 1, 5));
                       EXPECT_EQ(pre, dole());
                       EXPECT_EQ(smer, T(g.GetItemText(1, 5)));
                       // Rows of an older fill past the carpets change nothing and fill the grid again.
                       const CDobijeneSipkePravca sipke = d.m_pOblast->DajPodatkeDobijenihSipaka(d.m_nPravac);
                       // The grid is made longer than the list of carpets, as if it had been
                       // filled before some were removed. A click on the extra row, on the
                       // direction or on the box, must not reach past the carpets. Coming back to
                       // two rows shows that the dialog filled the grid again, which also readies
                       // it for the second round.
                       for (int kolona : {5, 6})
                       {
                           g.SetRowCount(3);
                           g.SetItemText(2, 5, L"s1");
                           if (kolona == 5)
                               EXPECT_TRUE(uit::RClickCell(g.m_hWnd, 2, 5));
                           else
                           {
                               // The added row has no box yet, so the cell gets one before the
                               // click can aim at it.
                               g.SetCellType(2, 6, RUNTIME_CLASS(CGridCellCheck));
                               KlikNaCek(g, 2, 6);
                           }
                           EXPECT_TRUE(sipke == d.m_pOblast->DajPodatkeDobijenihSipaka(d.m_nPravac));
                           EXPECT_EQ(2, g.GetRowCount());
                       }
                       // Edges along every bar of the direction: no side is free any more.
                       const CDobijeneSipkePravca& dobijene =
                           d.m_pOblast->DajPodatkeDobijenihSipaka(d.m_nPravac);
                       OCArray<CKonturaPrepreke> prepreke = d.m_pOblast->DajPrepreke();
                       // An open outline of two points is laid along each bar as an obstacle of
                       // this direction. They are collected first and stored together after the
                       // loop, so the bars being walked through stay the same meanwhile.
                       for (int k = 0; k < dobijene.DajSipke().GetSize(); ++k)
                       {
                           const auto& sipka = dobijene.DajSipke()[k];
                           CKonturaPrepreke p;
                           ASSERT_TRUE(p.PokusajDodatiPrepreku(Mnogougao({sipka.pocetak, sipka.kraj}, false),
                                                               CTransform(), d.m_pOblast->DajPovrsinu3d(), 0,
                                                               0.01, kTol));
                           p.PostaviOdabranPravac(d.m_nPravac);
                           prepreke.Add(p);
                       }
                       d.m_pOblast->PostaviPrepreke(prepreke);
                       // The obstacles went into the area past the dialog, so the grid is filled
                       // by hand. The direction cell is empty when a carpet cannot be reversed,
                       // and a right click on it then has to leave the start as it is.
                       d.NapuniGridBamTeca();
                       EXPECT_EQ(L"", T(g.GetItemText(1, 5)));
                       EXPECT_TRUE(uit::RClickCell(g.m_hWnd, 1, 5));
                       EXPECT_EQ(pre, dole());
                       EXPECT_EQ(L"", T(g.GetItemText(1, 5)));
                       Cancel(d);
                   }});
}

TEST_F(OblastZaBamTecDlgTest, ABandTakesAPickedBoundaryOnlyWhenItCutsTheAreaIntoOneContour)
{
    const CId id = Oblast();
    // Two positions out of the plane of the area: one moved up by 10 and parallel to it, one
    // turned about the x axis. An outline placed by either does not lie in the plane and cannot
    // bound a strip.
    CTransform gore, nagnut;
    gore.Transliraj(CVektor(0, 0, 10));
    nagnut.Rotiraj(CTacka(0, 0, 0), CVektor(1, 0, 0), 0.3);
    // A boundary is cut with the area first, so the one over the edge, from -100 to 300 and 100 to
    // 500, is taken as 0 to 300 and 100 to 400. The last outline is a bracket whose connecting
    // part lies below the area: inside there remain two separate legs, from 100 to 200 and from
    // 400 to 500, and two contours are refused.
    struct
    {
        const char* ime;
        CPoliLinija2d obris;
        CTransform postavka;
        int rezultat;
        // Extent of the boundary taken (x0, y0, x1, y1).
        double g[4];
    } const slucajevi[] = {
        {"inside", Pravougaonik(100, 100, 300, 200), CTransform(), 1, {100, 100, 300, 200}},
        {"over the edge", Pravougaonik(-100, 100, 300, 500), CTransform(), 1, {0, 100, 300, 400}},
        {"the whole area", Pravougaonik(0, 0, 600, 400), CTransform(), 1, {0, 0, 600, 400}},
        {"outside", Pravougaonik(700, 0, 800, 100), CTransform(), 0, {}},
        {"open", Mnogougao({{100, 100}, {300, 100}, {300, 200}, {100, 200}}, false), CTransform(), 0, {}},
        {"crossing", Mnogougao({{100, 100}, {300, 200}, {300, 100}, {100, 200}}), CTransform(), 0, {}},
        {"off the plane", Pravougaonik(100, 100, 300, 200), gore, 0, {}},
        {"tilted", Pravougaonik(100, 100, 300, 200), nagnut, 0, {}},
        {"two pieces",
         Mnogougao({{100, -200},
                    {500, -200},
                    {500, 200},
                    {400, 200},
                    {400, -100},
                    {200, -100},
                    {200, 200},
                    {100, 200}}),
         CTransform(),
         0,
         {}},
    };
    Pokreni({id}, {[&](Dlg& d)
                   {
                       d.m_gridNizki.SetFocusCell(1, 1);
                       uit::Pump();
                       ASSERT_EQ(0, d.m_nRedNizke);
                       for (const auto& s : slucajevi)
                       {
                           SCOPED_TRACE(s.ime);
                           CPodaciPravcaZaOblastBamTeca pravac = d.m_pOblast->DajPodatkePravca(d.m_nPravac);
                           CNizkaOsaPravca n = pravac.DajNizNizkiOsa()[0];
                           // The boundary left by the case before is removed. Otherwise a refused
                           // outline would find the strip still bounded, and the check that it has
                           // no boundary would fail for the wrong reason.
                           n.ObrisiPov2dGranice();
                           pravac.PostaviNizku(0, n);
                           d.m_pOblast->PostaviPodatkePravca(d.m_nPravac, pravac);
                           EXPECT_EQ(s.rezultat, d.PostaviOblastNizke(s.obris, s.postavka, kTol));
                           const CNizkaOsaPravca& posle =
                               d.m_pOblast->DajPodatkePravca(d.m_nPravac).DajNizNizkiOsa()[0];
                           EXPECT_EQ(s.rezultat == 1, posle.ImaLiPov2dGranice());
                           // The extents are given only for outlines that are taken. Asking for
                           // the boundary's contour is skipped for the others, which have none.
                           if (!s.rezultat || !posle.ImaLiPov2dGranice()) continue;
                           const CGabarit2d g = posle.DajPov2dGranice().GetKontura()->GetGabarit();
                           EXPECT_NEAR(s.g[0], g.GetMinTeme().GetX(), 1e-6);
                           EXPECT_NEAR(s.g[1], g.GetMinTeme().GetY(), 1e-6);
                           EXPECT_NEAR(s.g[2], g.GetMaxTeme().GetX(), 1e-6);
                           EXPECT_NEAR(s.g[3], g.GetMaxTeme().GetY(), 1e-6);
                       }
                       Cancel(d);
                   }});
}

TEST_F(OblastZaBamTecDlgTest, ShapingTheContourAdaptsTheBandsOfTheDirectionWhoseExtentChanged)
{
    const CId id = Oblast();
    Pokreni(
        {id},
        {[&](Dlg& d)
         {
             // Not confirmed: nothing changes.
             int pozadina = -1;
             // Stands in for the dialog that moves the sides of a contour. It receives that dialog
             // prepared but not shown, so the test can look at its background, leave a new contour
             // in m_pomerena and answer whether it was confirmed. The single background item is
             // the fixture's obstacle.
             d.m_fnOblikovanje = [&](CPomeranjeStranicaKontureDlg& dlg)
             {
                 pozadina = (int)dlg.m_pozadina.GetSize();
                 return false;
             };
             const CPovrsina2d pre = d.m_pOblast->DajPovrsinu3d().GetPovrsina2d();
             Klik(d, Dlg::kOblikujKonturu);
             EXPECT_EQ(1, pozadina);
             EXPECT_TRUE(CPovrsina2d::Jednake(pre, d.m_pOblast->DajPovrsinu3d().GetPovrsina2d(), kTol));

             CVektor osa;
             // The extents and strips of all four directions are kept from before the change, to
             // tell afterwards which directions it touched. An even index is direction 1 of its
             // zone.
             double opseg[eppBrojPravaca];
             OCArray<CNizkaOsaPravca> nizke[eppBrojPravaca];
             for (int p = 0; p < eppBrojPravaca; ++p)
             {
                 opseg[p] = d.m_pOblast->DajOpsegGabaritaUpravnoNaPravac(p % 2 == 0, osa);
                 nizke[p] = d.m_pOblast->DajPodatkePravca(p).DajNizNizkiOsa();
             }
             const CDobijeneSipkePravca sipke = d.m_pOblast->DajPodatkeDobijenihSipaka(d.m_nPravac);
             d.m_fnOblikovanje = [&](CPomeranjeStranicaKontureDlg& dlg)
             {
                 int greska = 0;
                 // The area grows from 400 to 450 in y and keeps its width of 600. The extent
                 // across direction 1 becomes 450 and the one across direction 2 stays.
                 dlg.m_pomerena = CPovrsina2d(Pravougaonik(0, 0, 600, 450), greska);
                 return true;
             };
             Klik(d, Dlg::kOblikujKonturu);
             EXPECT_NEAR(
                 450,
                 d.m_pOblast->DajPovrsinu3d().GetPovrsina2d().GetKontura()->GetGabarit().GetMaxTeme().GetY(),
                 1e-9);
             int promenjenih = 0;
             for (int p = 0; p < eppBrojPravaca; ++p)
             {
                 SCOPED_TRACE(p);
                 const double novi = d.m_pOblast->DajOpsegGabaritaUpravnoNaPravac(p % 2 == 0, osa);
                 const bool promena = std::fabs(novi - opseg[p]) > 1e-6;
                 promenjenih += promena;
                 const CNizkaOsaPravca& n = d.m_pOblast->DajPodatkePravca(p).DajNizNizkiOsa()[0];
                 if (promena)
                 {
                     // Where the extent grew by 50, the strip has to follow: its two offsets and
                     // its length must add up to the new extent, 450 drawing units or 4.50 m,
                     // hence the factor of 0.01. Where the extent is the same, the strip has to be
                     // exactly the old one.
                     EXPECT_NEAR(opseg[p] + 50, novi, 1e-6);
                     EXPECT_NEAR(novi * 0.01,
                                 n.DajPomerajOdPocetkaM() + n.DajDuzinuM() + n.DajPomerajOdKrajaM(), 1e-6);
                 }
                 else
                     EXPECT_TRUE(n == nizke[p][0]);
             }
             // Direction 1 and 2 of each zone: the extent across direction 1 only.
             EXPECT_EQ(2, promenjenih);
             // The extent kept by the dialog itself must follow as well, since the strip cells
             // work out their derived lengths from it.
             EXPECT_NEAR(d.m_pOblast->DajOpsegGabaritaUpravnoNaPravac(d.m_nPravac % 2 == 0, osa), d.m_dOpseg,
                         1e-9);
             EXPECT_FALSE(IsteSipke(sipke, d.m_pOblast->DajPodatkeDobijenihSipaka(d.m_nPravac)));
             Cancel(d);
         }});
}

TEST_F(OblastZaBamTecDlgTest, ShapingTheObstacleTakesOnlyAnOutlineTheObstacleTakes)
{
    const CId id = Oblast();
    Pokreni(
        {id},
        {[&](Dlg& d)
         {
             // Without a current row nothing runs.
             int otvoren = 0;
             d.m_fnOblikovanje = [&](CPomeranjeStranicaKontureDlg&)
             {
                 ++otvoren;
                 return false;
             };
             // The handler is called directly because its button is disabled while no obstacle row
             // is chosen. It has to check the row by itself and leave without opening the nested
             // dialog.
             d.OnOblikujPrepreku();
             EXPECT_EQ(0, otvoren);
             d.m_gridPrepreka.SetFocusCell(1, 1);
             uit::Pump();
             ASSERT_EQ(0, d.m_nRedPrepreke);
             int pozadina = 0;
             bool povrsina = false;
             d.m_fnOblikovanje = [&](CPomeranjeStranicaKontureDlg& dlg)
             {
                 pozadina = (int)dlg.m_pozadina.GetSize();
                 povrsina = dlg.m_bPovrsina;
                 int greska = 0;
                 // The right side moves from 350 to 400, so the obstacle becomes 150 wide instead
                 // of 100. The same width is expected again after the refused outline below, which
                 // would have made it 200.
                 dlg.m_pomerena = CPovrsina2d(Pravougaonik(250, 150, 400, 250), greska);
                 return true;
             };
             Klik(d, Dlg::kOblikujPrepreku);
             // The area's contour; no other obstacle.
             EXPECT_EQ(1, pozadina);
             EXPECT_TRUE(povrsina);
             auto sirina = [&] {
                 return d.m_pOblast->DajPrepreke()[0]
                     .DajProsirenuKonturu()
                     .GetKontura()
                     ->GetGabarit()
                     .GetDeltaX();
             };
             EXPECT_NEAR(150, sirina(), 1e-9);
             // An outline crossing itself is not taken.
             d.m_fnOblikovanje = [&](CPomeranjeStranicaKontureDlg& dlg)
             {
                 // The outline crosses itself and is set as a contour on an empty surface. It is
                 // confirmed in the nested dialog all the same, so the refusal has to come from
                 // the obstacle when it is given the outline.
                 dlg.m_pomerena = CPovrsina2d();
                 dlg.m_pomerena.SetKontura(Mnogougao({{250, 150}, {450, 250}, {450, 150}, {250, 250}}), kTol);
                 return true;
             };
             Klik(d, Dlg::kOblikujPrepreku);
             EXPECT_NEAR(150, sirina(), 1e-9);
             // A row map older than the obstacles names no obstacle.
             otvoren = 0;
             d.m_fnOblikovanje = [&](CPomeranjeStranicaKontureDlg&)
             {
                 ++otvoren;
                 return false;
             };
             // The grid shows only the obstacles of the current direction, so this array says for
             // each data row which obstacle it stands for. Index 5 names none. The current
             // obstacle must then be -1, and shaping, refreshing the row and deleting must do
             // nothing instead of reaching past the array.
             d.m_redoviPrepreka[0] = 5;
             EXPECT_EQ(-1, d.TekucaPrepreka());
             d.OnOblikujPrepreku();
             d.OsveziRedPrepreke(0);
             d.OnBrisiPrepreku();
             EXPECT_EQ(0, otvoren);
             EXPECT_EQ(1, d.m_pOblast->DajPrepreke().GetSize());
             Cancel(d);
         }});
}

TEST_F(OblastZaBamTecDlgTest, TheTemporaryGraphicsHoldOnePolylinePerObstacle)
{
    const CId id = Oblast();
    Pokreni({id}, {[&](Dlg& d)
                   {
                       CKonturaPrepreke ivice;
                       // An open outline with two segments, next to the fixture's closed square.
                       // Two new entities are expected for the two obstacles, so the open one has
                       // to be drawn as one polyline and not segment by segment.
                       ASSERT_TRUE(ivice.PokusajDodatiPrepreku(
                           Mnogougao({{50, 50}, {150, 50}, {150, 120}}, false), CTransform(),
                           d.m_pOblast->DajPovrsinu3d(), 0, 0.01, kTol));
                       OCArray<CKonturaPrepreke> prepreke = d.m_pOblast->DajPrepreke();
                       prepreke.Add(ivice);
                       d.m_pOblast->PostaviPrepreke(prepreke);
                       const size_t pre = ModelSpace(*m_db).size();
                       {
                           // The graphics live as long as this object. The scope ends its life
                           // inside the step, and the count of entities in the model space must
                           // then be the same as before.
                           CAcadGlobalGraphObj grafika;
                           d.DodajPreprekeUGrafiku(grafika);
                           EXPECT_EQ(pre + 2, ModelSpace(*m_db).size());
                       }
                       EXPECT_EQ(pre, ModelSpace(*m_db).size());
                       Cancel(d);
                   }});
}

TEST_F(OblastZaBamTecDlgTest, ThePreviewDrawsTheCurrentBandsBarsHighlightedAndNothingForSeveralAreas)
{
    const CId id = Oblast(), drugi = Oblast();
    const CPodaciZaDCCrtanjeBamTecOblasti podaci;
    const COLORREF istaknuta = AcedGetRGB(podaci.m_nBoja[4]);
    // Counts the pixels of the highlight colour within the preview. The preview is told to paint
    // at once, its rectangle is brought into the dialog's coordinates, and the picture is taken of
    // the whole dialog.
    auto broj = [&](Dlg& d)
    {
        uit::Pump();
        d.m_pPregled->UpdateWindow();
        CRect r;
        d.m_pPregled->GetWindowRect(&r);
        d.ScreenToClient(&r);
        SnimakProzora snimak(d.m_hWnd);
        return snimak.Broj(istaknuta, r);
    };
    Pokreni({id}, {[&](Dlg& d)
                   {
                       EXPECT_EQ(&d, d.m_pPregled->m_pDlg);
                       // No strip row is chosen yet, so no bar may have the highlight colour. Once
                       // the row has the focus, the bars of that strip must show in it, and a
                       // hundred pixels are enough to rule out a stray dot.
                       EXPECT_EQ(0, broj(d));
                       d.m_gridNizki.SetFocusCell(1, 1);
                       uit::Pump();
                       ASSERT_EQ(0, d.m_nRedNizke);
                       EXPECT_LT(100, broj(d));
                       const std::filesystem::path bin(STV_BIN_DIR);
                       EXPECT_TRUE(uit::SavePng(d.m_pPregled->m_hWnd,
                                                (bin / "cmdmeshes_oblast_za_bamtec_pregled.png").string()));
                       Cancel(d);
                   }});
    Pokreni({id, drugi}, {[&](Dlg& d)
                          {
                              CRect r;
                              d.m_pPregled->GetWindowRect(&r);
                              d.ScreenToClient(&r);
                              uit::Pump();
                              SnimakProzora snimak(d.m_hWnd);
                              r.DeflateRect(2, 2);
                              // The background only.
                              EXPECT_EQ(0, broj(d));
                              Cancel(d);
                          }});
}

TEST_F(OblastZaBamTecDlgTest, TheObstacleRowsActOnTheirObstacleWhenOthersOfTheOtherDirectionLieBetween)
{
    const CId id = Oblast();
    Pokreni({id}, {[&](Dlg& d)
                   {
                       // The fixture's obstacle, one of direction 2 only, one of both directions.
                       OCArray<CKonturaPrepreke> prepreke = d.m_pOblast->DajPrepreke();
                       const double x0[] = {50, 450};
                       const int oba[] = {0, 1};
                       // The list becomes: 0 the fixture's obstacle for both directions, 1 one at
                       // x = 50 for direction 2 alone, 2 one at x = 450 for both. The grid of
                       // direction 1 leaves out the middle one, so its second row stands for
                       // obstacle 2.
                       for (int i = 0; i < 2; ++i)
                       {
                           CKonturaPrepreke p;
                           ASSERT_TRUE(p.PokusajDodatiPrepreku(Pravougaonik(x0[i], 50, x0[i] + 50, 100),
                                                               CTransform(), d.m_pOblast->DajPovrsinu3d(), 0,
                                                               0.01, kTol));
                           // All directions are switched off first, so that the obstacle is
                           // selected for exactly those named next.
                           p.IskljuciSvePravce();
                           p.PostaviOdabranPravac(eppDonjaZonaPravac2);
                           if (oba[i]) p.PostaviOdabranPravac(eppDonjaZonaPravac1);
                           CKonturaPrepreke::Dodaj(prepreke, p);
                       }
                       d.m_pOblast->PostaviPrepreke(prepreke);
                       d.NapuniGridPrepreka();
                       ASSERT_EQ(eppDonjaZonaPravac1, d.m_nPravac);
                       ASSERT_EQ(3, d.m_gridPrepreka.GetRowCount());
                       EXPECT_EQ(2, d.m_redoviPrepreka[1]);
                       d.m_gridPrepreka.SetFocusCell(2, 1);
                       uit::Pump();
                       EXPECT_EQ(1, d.m_nRedPrepreke);
                       EXPECT_EQ(Dlg::kBojaTekucegReda, d.m_gridPrepreka.GetItemBkColour(2, 1));
                       EXPECT_EQ(Dlg::kBojaReda, d.m_gridPrepreka.GetItemBkColour(1, 1));
                       // The chosen row has index 1 and the obstacle index 2. Code that used the
                       // row as the obstacle's index would take the one at x = 50, which the
                       // checks on x = 450 and on what is left after the deletion would reveal.
                       EXPECT_EQ(2, d.TekucaPrepreka());
                       // Stays -1 if the nested dialog is never prepared, so the check below fails
                       // then too, and not only for a wrong obstacle.
                       double x = -1;
                       d.m_fnOblikovanje = [&](CPomeranjeStranicaKontureDlg& dlg)
                       {
                           x = dlg.m_data.GetKontura()->GetGabarit().GetMinTeme().GetX();
                           return false;
                       };
                       Klik(d, Dlg::kOblikujPrepreku);
                       EXPECT_NEAR(450, x, 1e-9);
                       Klik(d, Dlg::kBrisiPrepreku);
                       ASSERT_EQ(2, d.m_pOblast->DajPrepreke().GetSize());
                       EXPECT_NEAR(250,
                                   d.m_pOblast->DajPrepreke()[0]
                                       .DajProsirenuKonturu()
                                       .GetKontura()
                                       ->GetGabarit()
                                       .GetMinTeme()
                                       .GetX(),
                                   1e-9);
                       EXPECT_NEAR(50,
                                   d.m_pOblast->DajPrepreke()[1]
                                       .DajProsirenuKonturu()
                                       .GetKontura()
                                       ->GetGabarit()
                                       .GetMinTeme()
                                       .GetX(),
                                   1e-9);
                       EXPECT_EQ(2, d.m_gridPrepreka.GetRowCount());
                       Cancel(d);
                   }});
}

TEST_F(OblastZaBamTecDlgTest, RecomputingTellsWhetherTheBarsOfAnyDirectionChanged)
{
    const CId id = Oblast();
    Pokreni({id}, {[&](Dlg& d)
                   {
                       // The fixture's bars are up to date.
                       EXPECT_EQ(0, d.OsveziDobijeneSipke(-2));
                       EXPECT_EQ(0, d.OsveziDobijeneSipke(-1));
                       // A band's spacing changed behind the dialog's back in direction 2 only.
                       CPodaciPravcaZaOblastBamTeca p = d.m_pOblast->DajPodatkePravca(eppDonjaZonaPravac2);
                       CNizkaOsaPravca n = p.DajNizNizkiOsa()[0];
                       n.PostaviRazmakM(0.30, 6.0);
                       p.PostaviNizku(0, n);
                       d.m_pOblast->PostaviPodatkePravca(eppDonjaZonaPravac2, p);
                       // The order of these calls matters. With -1 and with a direction of the
                       // upper zone the changed direction is not reached, so the answer is 0. With
                       // -2 it is: the answer is 1 and the bars are now up to date, so asking for
                       // that very direction afterwards gives 0.
                       EXPECT_EQ(0, d.OsveziDobijeneSipke(-1));
                       EXPECT_EQ(0, d.OsveziDobijeneSipke(eppGornjaZonaPravac2));
                       EXPECT_EQ(1, d.OsveziDobijeneSipke(-2));
                       EXPECT_EQ(0, d.OsveziDobijeneSipke(eppDonjaZonaPravac2));
                       Cancel(d);
                   }});
}

TEST_F(OblastZaBamTecDlgTest, TheBandCellsTakeLengthsOfZeroToAHundredMetresAndSpacingsFromFiveCentimetres)
{
    const CId id = Oblast();
    // The limits are tried at the last value allowed and the first one beyond. Lengths are in
    // centimetres, so 10000 is a hundred metres. Offsets and length may be 0, a spacing has to be
    // at least 5, and the number of bars goes from 1 to 500.
    struct
    {
        int kolona;
        const wchar_t* tekst;
        BOOL prihvacen;
    } const slucajevi[] = {
        {2, L"-0.01", FALSE}, {2, L"0", TRUE}, {2, L"10000", TRUE}, {2, L"10000.01", FALSE},
        {3, L"-0.01", FALSE}, {3, L"0", TRUE}, {3, L"10000", TRUE}, {3, L"10000.01", FALSE},
        {4, L"-0.01", FALSE}, {4, L"0", TRUE}, {4, L"10000", TRUE}, {4, L"10000.01", FALSE},
        {5, L"4.99", FALSE},  {5, L"5", TRUE}, {5, L"10000", TRUE}, {5, L"10000.01", FALSE},
        {6, L"0", FALSE},     {6, L"1", TRUE}, {6, L"500", TRUE},   {6, L"501", FALSE},
    };
    Pokreni({id}, {[&](Dlg& d)
                   {
                       for (const auto& s : slucajevi)
                       {
                           SCOPED_TRACE(testing::Message() << s.kolona << " " << T(s.tekst));
                           CGridCellBase* celija = d.m_gridNizki.GetCell(1, s.kolona);
                           ASSERT_TRUE(celija);
                           // The cell itself is asked whether it would accept the text. The limits
                           // are thus checked in the cell, before the dialog takes over a value.
                           EXPECT_EQ(s.prihvacen, celija->ValidateEdit(s.tekst));
                       }
                       Cancel(d);
                   }});
}

// Runs the same dialog through the general edit command instead of calling the edit directly. For
// this it registers the edit hook, and it takes the hook away again in TearDown so that other
// tests are not affected.
class OblastZaBamTecKukicaTest : public OblastZaBamTecDlgTest
{
protected:
    void SetUp() override
    {
        OblastZaBamTecDlgTest::SetUp();
        AKomandaEditInterface::Register(15, &CKomandaEditOblastiZaBamTecInterface::Napravi);
    }
    void TearDown() override
    {
        AKomandaEditInterface::Register(15, nullptr);
        OblastZaBamTecDlgTest::TearDown();
    }
    // Selects the areas by their handles, as "select" followed by the handles and "enter", and
    // starts the edit command. Left over answers are cleared first, or the command would read them
    // in place of the selection. Unlike Pokreni it does not check that the steps were used up, so
    // the tests do that themselves.
    void Uredi(const std::vector<CId>& ids, std::vector<Koraci> koraci)
    {
        m_vozac.m_koraci = std::move(koraci);
        std::wstring izbor = L"select";
        for (const CId& id : ids)
            izbor += L" " + std::wstring(id.GetObjectId().handle().text());
        host::Input().Clear();
        host::Input().Push(izbor.c_str());
        host::Input().Push(L"enter");
        EEdit();
    }
};

// The areas without carpets go last in the formwork's list; OK on one area puts it right.
TEST_F(OblastZaBamTecKukicaTest, OkOnOneAreaPutsTheFormworksAreasInOrder)
{
    const CId bez = Oblast(), sa = Oblast();
    {
        // The first area loses its carpets.
        CBaseManager mgr;
        auto* o = dynamic_cast<COblastZaPravljenjeBamTecProstiraka*>(mgr.getentW(bez));
        // The bars and carpets of the direction are replaced by empty ones. This area was added
        // first, so the list now begins with the one without carpets.
        o->PostaviPodatkeDobijenihSipaka(eppDonjaZonaPravac1, CDobijeneSipkePravca());
        mgr.closeent(o);
    }
    // The last case is the one that changes the order, so it has to stay last: the two before it
    // expect the list as the fixture made it. The last column is how many refreshes of the display
    // the edit adds.
    const struct
    {
        const char* ime;
        std::vector<CId> ids;
        Koraci korak;
        std::vector<CId> redosled;
        int osvezavanja;
    } slucajevi[] = {
        {"Cancel on one", {bez}, Cancel, {bez, sa}, 0},
        {"OK on several", {bez, sa}, OK, {bez, sa}, 0},
        {"OK on one", {sa}, OK, {sa, bez}, 1},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const int pre = Osvezavanja(m_oplata);
        // Filled inside the dialog with the ids it was given. Comparing them shows that the
        // selection reached the dialog complete and in its order.
        std::vector<CId> ids;
        Uredi(s.ids, {[&](Dlg& d)
                      {
                          for (int i = 0; i < d.m_idoviOblasti.GetSize(); ++i)
                              ids.push_back(d.m_idoviOblasti[i]);
                          s.korak(d);
                      }});
        EXPECT_TRUE(m_vozac.m_koraci.empty());
        EXPECT_EQ(s.ids, ids);
        EXPECT_EQ(s.redosled, Oblasti(m_oplata));
        EXPECT_EQ(pre + s.osvezavanja, Osvezavanja(m_oplata));
    }
}

TEST_F(OblastZaBamTecKukicaTest, WithoutReinforcementForCarpetsNoDialogOpensAndNothingChanges)
{
    const CId id = Oblast();
    SamoCelikSaKukama();
    const int pre = Osvezavanja(m_oplata);
    Uredi({id}, {OK});
    // The step is still waiting, which proves that no dialog was shown. It is removed afterwards,
    // so that it does not remain in the driver when the fixture is taken down.
    EXPECT_EQ(1u, m_vozac.m_koraci.size());
    m_vozac.m_koraci.clear();
    EXPECT_EQ(pre, Osvezavanja(m_oplata));
    EXPECT_EQ(1, Procitaj(id)->DajPrepreke().GetSize());
}

// ---- Whole states: every control worked in turn, the grids' rows chosen, the area after OK.

std::string Broj6(double x)
{
    // An empty edit's value.
    if (std::isnan(x)) return "empty";
    char b[40];
    // Six significant digits, so 0.8660254 is written as 0.866025 and tiny differences of
    // calculation do not show. What is closer to zero than 1e-9 is written as 0, which also keeps
    // a "-0" out of the text.
    std::snprintf(b, sizeof b, "%.6g", std::fabs(x) < 1e-9 ? 0.0 : x);
    return b;
}

std::string Tacka(const CTacka2d& t)
{
    return Broj6(t.GetX()) + "," + Broj6(t.GetY());
}

// Each row of the grid, its cells separated by '|', a ticked check cell as [x], an empty as [ ].
std::string Celije(const char* ime, CGridCtrl& g)
{
    const CCellID f = g.GetFocusCell();
    std::string r = std::string(ime) + " rows=" + std::to_string(g.GetRowCount()) +
                    " cols=" + std::to_string(g.GetColumnCount()) + " focus=" + std::to_string(f.row) + "," +
                    std::to_string(f.col) + "\n";
    // At most twelve rows are written, the header among them. The full count stands in the first
    // line, so rows beyond that do not get lost unnoticed.
    for (int red = 0; red < g.GetRowCount() && red < 12; ++red)
    {
        r += std::string(ime) + " " + std::to_string(red) + ":";
        for (int k = 0; k < g.GetColumnCount(); ++k)
        {
            auto* cek = dynamic_cast<CGridCellCheck*>(g.GetCell(red, k));
            // A check cell gets its mark in front of whatever text it has, so a cell that changes
            // between check and plain shows up as a difference.
            r += (k ? "|" : " ") + (cek ? std::string(cek->GetCheck() ? "[x]" : "[ ]") : std::string()) +
                 uzorak::Utf8(T(g.GetItemText(red, k)));
        }
        r += "\n";
    }
    return r;
}

// What the area holds: its settings, each direction's bands, bars and carpets, its obstacles.
std::string OpisOblasti(const COblastZaPravljenjeBamTecProstiraka& o)
{
    // The result is compared with stored samples, so a changed word, order or number of digits
    // here changes all of them. Lengths of the area and the strips are in metres, points of the
    // bars in drawing units.
    std::string r = "area comment=\"" + uzorak::Utf8(T(o.GetKomentar())) + "\" concrete=\"" +
                    uzorak::Utf8(T(o.DajStrBeton())) + "\" lower=" + std::to_string(o.DajRadiSeDonjaZona()) +
                    " xLower=" + std::to_string(o.DajXPravacJeDonji()) +
                    " xLowerUpper=" + std::to_string(o.DajXPravacJeDonjiUGornjojZoni()) +
                    " thickness=" + Broj6(o.DajDebljinuPloceM()) +
                    " stretch=" + std::to_string(o.DajStaSeRazvlaci()) +
                    " schedule=" + std::to_string(o.GetSpecifikacija()) +
                    " x=" + Broj6(o.DajVektor2dX().GetX()) + "," + Broj6(o.DajVektor2dX().GetY()) +
                    " y=" + Broj6(o.DajVektor2dY().GetX()) + "," + Broj6(o.DajVektor2dY().GetY()) +
                    " data=\"" + uzorak::Utf8(T(o.DajPodatkeZaIspis().DajNaziv())) + "\"\n";
    for (int p = 0; p < eppBrojPravaca; ++p)
    {
        const OCArray<CNizkaOsaPravca>& nizke = o.DajPodatkePravca(p).DajNizNizkiOsa();
        for (int i = 0; i < nizke.GetSize(); ++i)
        {
            const CNizkaOsaPravca& n = nizke[i];
            r += "  dir" + std::to_string(p) + " band" + std::to_string(i) + " \"" +
                 uzorak::Utf8(T(n.DajStrOpis())) + "\" " + uzorak::Utf8(T(n.DajStrCelik())) + " fi" +
                 uzorak::Utf8(T(n.DajStrFiArm())) + " unset=" + std::to_string(n.DajNezadatPodatakZaL()) +
                 " given=" + std::to_string(n.DajZadatRazmakIliBrojKomada()) +
                 " a0=" + Broj6(n.DajPomerajOdPocetkaM()) + " a1=" + Broj6(n.DajPomerajOdKrajaM()) +
                 " L=" + Broj6(n.DajDuzinuM()) + " s=" + Broj6(n.DajRazmakM()) +
                 " n=" + std::to_string(n.DajBrojKomada()) +
                 " bounded=" + std::to_string(n.DajPov2dGranice().GetKontura()->BrojSegmenata() > 0) + "\n";
        }
        const CDobijeneSipkePravca& s = o.DajPodatkeDobijenihSipaka(p);
        const auto& sipke = s.DajSipke();
        r += "  dir" + std::to_string(p) + " bars=" + std::to_string(sipke.GetSize());
        // Of the bars only the count and the first and last one are written. A direction that
        // moved, turned or got another spacing still shows, without a line for each bar. With no
        // bars there are no ends to read.
        if (sipke.GetSize())
            r += " first " + Tacka(sipke[0].pocetak) + " " + Tacka(sipke[0].kraj) + " last " +
                 Tacka(sipke[sipke.GetSize() - 1].pocetak) + " " + Tacka(sipke[sipke.GetSize() - 1].kraj);
        r += " computed=" + std::to_string(s.DajSracunatiBamTeci()) + "\n";
        const auto& b = s.DajNizDobijenihBamTecov();
        // Written for the first six carpets at most, while the bars line above says whether the
        // carpets count as computed.
        for (int i = 0; i < b.GetSize() && i < 6; ++i)
            r += "  dir" + std::to_string(p) + " carpet" + std::to_string(i) +
                 " bars=" + std::to_string(b[i].DajNizIndeksovSipaka().GetSize()) +
                 " serial=" + std::to_string(b[i].DajSerialElementNo()) +
                 " error=" + std::to_string(b[i].DajGresku()) +
                 " startDown=" + std::to_string(b[i].DajPocetnaTackaDole()) +
                 " drawn=" + std::to_string(b[i].DajCrtaSe()) + "\n";
    }
    for (int i = 0; i < o.DajPrepreke().GetSize(); ++i)
    {
        const CKonturaPrepreke& p = o.DajPrepreke()[i];
        r += "  obstacle" + std::to_string(i) + " kind=" + std::to_string(p.DajVrstuPrepreke()) + " \"" +
             uzorak::Utf8(T(p.DajStrOpis())) + "\" dL%=" + std::to_string(p.DajPostotakDeltaL()) +
             " anchorage=" + std::to_string(p.DajVrstuSidrenja()) +
             " closed=" + std::to_string(p.JeLiZatvorena()) + " dirs=";
        // One digit for each direction in index order, the two of the upper zone first. The
        // fixture's obstacle, selected for the lower zone only, gives "0011".
        for (int d = 0; d < eppBrojPravaca; ++d)
            r += p.JeLiOdabranPravac(d) ? "1" : "0";
        r += "\n";
    }
    return r;
}

// The members no control shows, the grids' cells and the working copy.
std::string Clanovi(Dlg& d)
{
    // The formwork is written as its place in the dialog's list, not as its id, and as -1 when the
    // list does not hold it.
    int oplata = -1;
    for (int i = 0; i < d.m_nizIdovOplata.GetSize(); ++i)
        if (d.m_nizIdovOplata[i] == d.m_idOplate) oplata = i;
    const auto& v = d.m_vrednosti;
    std::string r =
        "members formwork=" + std::to_string(oplata) + " direction=" + std::to_string(d.m_nPravac) +
        " extent=" + Broj6(d.m_dOpseg) + " rows=" + std::to_string(d.m_nRedPrepreke) + "," +
        std::to_string(d.m_nRedNizke) + "," + std::to_string(d.m_nRedBamTeca) +
        " carpets=" + std::to_string(d.m_nBrojBamTeca[0]) + "," + std::to_string(d.m_nBrojBamTeca[1]) +
        " first=" + std::to_string(d.m_nPrviSerijski[0]) + "," + std::to_string(d.m_nPrviSerijski[1]) + "\n";
    r += "same formwork=" + std::to_string(d.m_bIstaOplata) + " style=" + std::to_string(d.m_bIstiStil) +
         " schedule=" + std::to_string(d.m_bIstaSpecifikacija) +
         " concrete=" + std::to_string(d.m_bIstiBeton) + " comment=" + std::to_string(d.m_bIstiKomentar) +
         " xUpper=" + std::to_string(d.m_bIstiXGornjaZona) + " xLower=" + std::to_string(d.m_bIstiXDonji) +
         " thickness=" + std::to_string(d.m_bIstaDebljina) +
         " stretch=" + std::to_string(d.m_bIstoRazvlacenje) +
         " data=" + std::to_string(d.m_bIstiPodaciZaIspis) + "\n";
    r += "values schedule=" + std::to_string(v.specifikacija) + " xUpper=" + std::to_string(v.xGornjaZona) +
         " xLower=" + std::to_string(v.xDonji) + " thickness=" + Broj6(v.debljinaM) +
         " stretch=" + std::to_string(v.razvlaci) + " comment=\"" + uzorak::Utf8(T(v.komentar)) +
         "\" steel=\"" + uzorak::Utf8(T(v.celik)) + "\" fi=\"" + uzorak::Utf8(T(v.fiArm)) + "\" concrete=\"" +
         uzorak::Utf8(T(v.beton)) + "\"\n";
    r += Celije("obstacles", d.m_gridPrepreka) + Celije("bands", d.m_gridNizki) +
         Celije("carpets", d.m_gridBamTeca);
    // With several areas there is no working copy, and the text ends with the grids.
    if (d.m_pOblast) r += OpisOblasti(*d.m_pOblast);
    return r;
}

// Chooses each row of each grid in turn, works the dialog's controls, then chooses the rows again
// and clicks the buttons that act on the chosen row, writing what each step changed. The nested
// dialogs are stood in for: the output data one renames the data, the style one chooses the first.
std::string ProbajSve(Dlg& d)
{
    // A preview marks what lies under the mouse: the mouse away.
    ::SetCursorPos(-500, -500);
    int oplate = 0;
    // The nested dialogs are replaced before anything is clicked, as a real one would wait for a
    // user. The formwork one only counts its runs, and the shaping one refuses, so the contours
    // stay as they are.
    d.m_fnOplate = [&] { ++oplate; };
    d.m_fnPodaciZaIspis = [](CBamTecPodaciZaIspis& p)
    {
        p.PostaviNaziv(L"ispis");
        return true;
    };
    d.m_fnStiloviKote = [](const CString&) { return 0; };
    d.m_fnOblikovanje = [](CPomeranjeStranicaKontureDlg&) { return false; };
    stanje::SOpcije o;
    // The buttons worked in turn. The picks are not among them, as they end the dialog at once,
    // and the deletions come separately in the second round over the rows.
    o.dugmad = {Dlg::kDugmeOplata,    Dlg::kPodaciZaIspis,   Dlg::kDugmeStilKote, Dlg::kSracunajBamTece,
                Dlg::kOblikujKonturu, Dlg::kOblikujPrepreku, Dlg::kDodajNizku};
    o.unosi = {L"30", L"0", L"-3", L"400"};
    o.slike = {Dlg::kPregled};
    o.dodatno = [&] { return Clanovi(d) + "formwork dialogs=" + std::to_string(oplate) + "\n"; };
    // The variable has the same name as the namespace. Before a "::" only namespaces and types are
    // looked up, so the calls into the namespace still work below this point.
    auto stanje = stanje::Stanje(d.m_hWnd, o);
    std::string zapis;
    for (const auto& red : stanje)
        zapis += red + "\n";
    // Writes what changed since the last state and makes the new state the one to compare with.
    // The messages are pumped first, so that the effects of the step are complete when the state
    // is read.
    const auto korak = [&](const std::string& opis)
    {
        uit::Pump();
        auto novo = stanje::Stanje(d.m_hWnd, o);
        zapis += "== " + opis + "\n" + stanje::Promene(stanje, novo);
        stanje = std::move(novo);
    };
    const auto redovi = [&](bool dugmad)
    {
        const struct
        {
            const char* ime;
            CGridCtrl& grid;
            std::vector<int> dugmad;
        } gridovi[] = {
            {"obstacles", d.m_gridPrepreka, {Dlg::kBrisiPrepreku}},
            {"bands", d.m_gridNizki, {Dlg::kObrisiOblastNizke, Dlg::kBrisiNizku}},
            {"carpets", d.m_gridBamTeca, {}},
        };
        for (const auto& g : gridovi)
        {
            // From the first row after the header and three rows at most. The focus ends on the
            // last row visited, which is therefore the one the buttons below act on.
            for (int red = 1; red < g.grid.GetRowCount() && red < 4; ++red)
            {
                g.grid.SetFocusCell(red, 1);
                korak(std::string("choose ") + g.ime + " row " + std::to_string(red));
            }
            // A button is clicked only if it is enabled at that moment. For strips the boundary is
            // removed before the strip, because afterwards there would be no strip left to remove
            // it from.
            for (int id : g.dugmad)
                if (dugmad && Omogucen(d, id))
                {
                    Klik(d, id);
                    korak("click " + std::to_string(id));
                }
        }
    };
    // The first round only chooses rows. The deleting clicks wait for the second round, so that
    // the controls worked in between still find the rows in place.
    redovi(false);
    // The worked controls, without the whole state they begin with: the state is written above.
    const std::string radjeno = stanje::Isprobaj(d.m_hWnd, o);
    const size_t prvi = radjeno.find("\n== ");
    // Cuts the text from the first step on, keeping its "== " and dropping the line break before
    // it. If no step was written, nothing is added.
    zapis += prvi == std::string::npos ? std::string() : radjeno.substr(prvi + 1);
    // Working the controls changed the dialog without going through korak, so the state to compare
    // with is taken anew. Otherwise the first step of the second round would report those changes
    // as its own.
    stanje = stanje::Stanje(d.m_hWnd, o);
    redovi(true);
    return zapis;
}

// The area in the second formwork (the first chosen from the list moves it there), its band bounded.
TEST_F(OblastZaBamTecDlgTest, EveryControlWorkedInTurnOnOneArea)
{
    const CId id = Oblast({.oplata = DrugaOplata()});
    std::string zapis;
    Pokreni({id}, {[&](Dlg& d)
                   {
                       // The band of the lower zone's first direction bounded, so that its bound
                       // may be removed.
                       d.m_gridNizki.SetFocusCell(1, 1);
                       uit::Pump();
                       // The boundary is what enables the button that removes it. Without one the
                       // second round would skip that button.
                       EXPECT_EQ(1,
                                 d.PostaviOblastNizke(Pravougaonik(100, 100, 300, 200), CTransform(), kTol));
                       zapis = ProbajSve(d);
                       OK(d);
                   }});
    // Read from the drawing after the run, so the sample holds what was written and not just what
    // the dialog had.
    zapis += "== after OK\n" + OpisOblasti(*Procitaj(id));
    uzorak::Proveri("cmdmeshes/tests/uzorci/OblastZaBamTecDlgJedna.txt", zapis);
}

// A pick ends the dialog at once, its step remembered for the run.
TEST_F(OblastZaBamTecDlgTest, EachPickEndsTheDialogAtOnce)
{
    const CId id = Oblast();
    const struct
    {
        int dugme, korak;
    } slucajevi[] = {{Dlg::kDodajPrepreku, Dlg::ekPrepreka},
                     {Dlg::kDodajRupu, Dlg::ekRupa},
                     {Dlg::kXPravac, Dlg::ekXPravac},
                     {Dlg::kPostaviOblastNizke, Dlg::ekOblastNizke}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.dugme);
        Pokreni({id},
                {[&](Dlg& d)
                 {
                     // Only the strip's boundary needs a chosen row; for the other picks it makes
                     // no difference, so one step serves all the cases.
                     d.m_gridNizki.SetFocusCell(1, 1);
                     uit::Pump();
                     EXPECT_FALSE(d.IsEnded());
                     Klik(d, s.dugme);
                     EXPECT_TRUE(d.IsEnded());
                     // The dialog does not carry out the pick itself. It notes which one is wanted
                     // and ends, and the run reads this value, asks in the drawing and shows the
                     // dialog again, here for the Cancel step.
                     EXPECT_EQ(s.korak, d.m_nSledeciKorak);
                 },
                 Cancel},
                {L"esc"});
    }
}

TEST_F(OblastZaBamTecDlgTest, EveryControlWorkedInTurnOnSeveralAreas)
{
    const CId druga = DrugaOplata();
    // The three differ in pairs: the second from the first in the general values, the third in the
    // formwork, the stretch and the schedule and by having no obstacle. So nearly every shared
    // control starts without a common value.
    const CId a = Oblast(),
              b = Oblast({.komentar = L"zid", .beton = L"C20/25", .xDonji = 0, .debljina = 0.30}),
              c = Oblast({.razvlaci = 2, .specifikacija = 1, .oplata = druga, .prepreka = false});
    std::string zapis;
    Pokreni({a, b, c}, {[&](Dlg& d)
                        {
                            zapis = ProbajSve(d);
                            OK(d);
                        }});
    for (const CId& id : {a, b, c})
        zapis += "== after OK\n" + OpisOblasti(*Procitaj(id));
    uzorak::Proveri("cmdmeshes/tests/uzorci/OblastZaBamTecDlgVise.txt", zapis);
}

TEST_F(OblastZaBamTecDlgTest, EveryControlWorkedInTurnOnANewArea)
{
    // Set before the dialog is made, with values that differ from the fixture's areas, so the
    // sample shows which values of a new area come from the remembered choices.
    Dlg::gZapamceno.specifikacija = 0;
    Dlg::gZapamceno.xDonji = 0;
    Dlg::gZapamceno.razvlaci = 2;
    Dlg::gZapamceno.debljinaM = 0.3;
    Dlg::gZapamceno.komentar = L"zid";
    Dlg::gZapamceno.beton = L"C40/50";
    COblastZaPravljenjeBamTecProstiraka oblast;
    int greska = 0;
    // Only the contour is given, 5.00 x 3.00 m: no strips, obstacles or bars. What the sample
    // shows beyond it was made by the dialog and the controls worked in it.
    oblast.SetOblast(CPovrsina3d(CPovrsina2d(Pravougaonik(0, 0, 500, 300), greska), CTransform()));
    std::string zapis;
    {
        Dlg d;
        d.m_pOblast = &oblast;
        m_vozac.m_koraci = {[&](Dlg& d)
                            {
                                zapis = ProbajSve(d);
                                OK(d);
                            }};
        PrikaziDijalogMreza(d);
        EXPECT_TRUE(m_vozac.m_koraci.empty());
        EXPECT_EQ(Dlg::ekPrihvaceno, d.m_nSledeciKorak);
    }
    // The object handed to the dialog is read directly. It was never in the drawing, so there is
    // nothing to read back through an id.
    zapis += "== after OK\n" + OpisOblasti(oblast);
    uzorak::Proveri("cmdmeshes/tests/uzorci/OblastZaBamTecDlgNova.txt", zapis);
}
} // namespace
} // namespace OblastZaBamTecDlgTests
