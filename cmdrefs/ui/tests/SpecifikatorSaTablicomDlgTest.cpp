// The specifier-with-table dialog answered from script lines: a new specifier's defaults from
// the drawing or the registry and what OK keeps, stepping through the candidate orientations,
// editing one and two specifiers, the alignment combos of a vertical table, the rows edit at
// kill-focus, and the preview's layout and picture.
#include "cmdrefs/ui/SpecifikatorSaTablicomDlg.h"
#include "testkit/ArmaturaFixture.h"
#include "testkit/ScratchFolder.h"
#include "coresvc/RegUtility.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/creation/Otvoreno.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "entitystore/Sipka.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/EntityDrawSettings.h"
#include "host/DocManager.h"
#include "host/ScriptInput.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace SpecifikatorSaTablicomDlgTests
{
namespace
{
// Prepares the dialog with PostaviZaNoviSpecifikator or PostaviZaIzmenu, then lets Pokreni run it
// modally on queued answers. Results are read in three places: from the controls through pogled
// while the window still exists, from the dialog's members after DoModal, and from the drawing,
// the registry and the static defaults that OK writes. Dialog statics, entity settings, the
// default style and the table hook are shared by the whole process, so the fixture notes or clears
// them around a test. The layout of the preview is also tested directly, without a window.
typedef CSpecifikatorSaTablicomDlg Dlg;

// The dialog with a look at it just before it closes.
struct SDlg : Dlg
{
    // Optional. It runs ahead of the base handler, because the controls can't be read any more
    // once DoModal has returned.
    std::function<void(SDlg&)> pogled;
    void OnOK() override
    {
        if (pogled) pogled(*this);
        Dlg::OnOK();
    }
    void OnCancel() override
    {
        if (pogled) pogled(*this);
        Dlg::OnCancel();
    }
    // Reads the control's window text, so it gives what is shown and not what the dialog's member
    // holds.
    CString Tekst(int id)
    {
        CString t;
        GetDlgItem(id)->GetWindowText(t);
        return t;
    }
    // The texts come in list order, so a test can check both the wording and the index of an
    // entry.
    std::vector<CString> Stavke(CComboBox& c)
    {
        std::vector<CString> s;
        for (int i = 0; i < c.GetCount(); ++i)
        {
            CString t;
            c.GetLBText(i, t);
            s.push_back(t);
        }
        return s;
    }
    bool Omogucen(int id) { return GetDlgItem(id)->IsWindowEnabled(); }
};

// Has the signature of the hook fnVratiTablicuSpecifikatora and ignores the positions it is given.
// Two columns of 2 and 3 with one cell each make a total width of 5, which at scale 50 is the 250
// of the layout test.
void TestnaTablica(int, const CArray<CPodaciPodoblikaPozicije>&, CPodaciIspisaTablice& t)
{
    for (double sirina : {2.0, 3.0})
    {
        CPodaciIspisaStubicaTablice k;
        k.m_strNaslov = L"K";
        k.m_dSirina = sirina;
        k.m_celije.Add(L"1");
        t.m_kolone.Add(k);
    }
}

class SpecifikatorSaTablicomDlgTest : public ArmaturaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ArmaturaFixture::SetUp());
        ASSERT_NE(nullptr, Dlg::Modul());
        PostaviRazmeru(50, 0.01);
        // Copied before the writes below, so TearDown can put the process-wide settings back
        // whole.
        m_podesavanja = gEntDrawSett.getR();
        CEntityPropertyDataSet& s = gEntDrawSett.getW();
        s.m_Sipka.m_Specifikator.m_Font.m_dVisina = 0.0025;
        // Table 1, bar 3 and stirrup 4 are different colours, which lets the pixel counter tell
        // the three apart.
        s.m_Sipka.m_Specifikator.m_nBojaSpecifikatoraSipke = 3;
        s.m_Sipka.m_Specifikator.m_nBojaSpecifikatoraUzengije = 4;
        {
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            d->GetReportSettingsW().m_BojeIFontovi.m_nAcadBojaTabele = 1;
            AConfigList* lista = d->GetStilKoteW().ConfigListW(Specifikator);
            ASSERT_TRUE(lista && lista->Count() > 0);
            ASSERT_TRUE(lista->Add(0));
            ASSERT_TRUE(lista->SetName(lista->Count() - 1, L"Drugi"));
            // The name of the first style is read from the list, so the tests don't depend on what
            // it is called.
            m_prvi = lista->Name(0);
            mgr.closeobj(d);
        }
        m_zapamcen = CDefaultStilKoteEntiteta::Objekat().Daj(Specifikator, 0);
        // TearDown restores these by position, so the order of the eight values must stay the same
        // in both places.
        m_staticni = {Dlg::gm_bCrtajVodoravno, Dlg::gm_nBrojRedova, Dlg::gm_bGore,      Dlg::gm_bDole,
                      Dlg::gm_bLevo,           Dlg::gm_bDesno,      Dlg::gm_eVodoravno, Dlg::gm_eUspravno};
        // A planar L-shaped bar; being planar it has candidate orientations to step through.
        m_savijena = Sipka({CTacka(0, 0, 0), CTacka(200, 0, 0), CTacka(200, 100, 0)});
        m_pre = ui::GetDriver();
        ui::SetDriver(&m_vozac);
        host::Input().Clear();
    }
    void TearDown() override
    {
        // Answers left over from a failed test would otherwise be played to the next dialog.
        host::Input().Clear();
        ui::SetDriver(m_pre);
        // The hook is a static pointer; left set, it would feed the test table to later tests.
        CSpecifikator::fnVratiTablicuSpecifikatora = nullptr;
        CDefaultStilKoteEntiteta::Objekat().Postavi(Specifikator, m_zapamcen, (EPodRazredStilaKotiranja)0);
        Dlg::gm_bCrtajVodoravno = m_staticni[0];
        Dlg::gm_nBrojRedova = m_staticni[1];
        Dlg::gm_bGore = m_staticni[2];
        Dlg::gm_bDole = m_staticni[3];
        Dlg::gm_bLevo = m_staticni[4];
        Dlg::gm_bDesno = m_staticni[5];
        Dlg::gm_eVodoravno = (EHorzRavnanjeUTablici)m_staticni[6];
        Dlg::gm_eUspravno = (EUspravnoRavnanjeUTablici)m_staticni[7];
        gEntDrawSett.getW() = m_podesavanja;
        ArmaturaFixture::TearDown();
    }

    // A bar of a new position of the polyline; a stirrup when asked.
    CId Sipka(std::initializer_list<CTacka> tacke, bool uzengija = false)
    {
        CPoliLinija3d poli;
        const std::vector<CTacka> t(tacke);
        // n points give n - 1 segments, so three points make two. Writing i + 1 < size() also
        // copes with an empty list, where the unsigned size() - 1 would wrap round.
        for (size_t i = 0; i + 1 < t.size(); ++i)
            poli.DodajSegment(CDuz(t[i], t[i + 1]), TPL_KRAJ, 0, CToler::gDefltTol);
        auto* p = new CPozicijaSipke;
        p->SetGeometrijuSipke(CGeometrijaSipke(poli));
        p->SetUzengija(uzengija ? 1 : 0);
        // The new position has to be in the slab's array before the bar can be made from its id.
        // The slab is closed again before U adds the bar.
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        const CId poz = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return U(poz, 0, new CSipka);
    }

    // A specifier with a table of the entity in the drawing at the point.
    CId SpecSaTablicom(const CId& entitet, const CString& stil, double ugao, const CTacka& tacka)
    {
        // Made with horizontal drawing on and 5 rows, the values the editing tests start from. The
        // factory returns the object through s.
        CSpecifikator* s = nullptr;
        CTransform t;
        int k = 0;
        double r = 0;
        EXPECT_TRUE(CSpecifikator::NapraviSpecifikatora(entitet, tacka, 1, 1, ugao, 1, 0, 1, 0, 0, 5, stil,
                                                        ehrLevo, eurGore, 0, 0, s, t, k, r, 0));
        // Dodaj puts the object into the drawing; when the factory made none, the caller gets an
        // empty id.
        return s ? Dodaj(s) : CId();
    }

    // Runs the dialog on the answer lines; pogled looks at it before it closes.
    int Pokreni(SDlg& d, const std::vector<std::wstring>& linije)
    {
        // Starts from an empty queue, so a test may run several dialogs in turn. The line "dialog
        // 1005" comes first and names the dialog expected, and the answers follow it.
        host::Input().Clear();
        host::Input().Push(L"dialog 1005", 1);
        for (const std::wstring& l : linije)
            host::Input().Push(l, 1);
        // The module's resources must be on top while DoModal looks for the dialog template. The
        // scope object pops them again when this function returns.
        CResourceScopeZaTest scope;
        const int rez = (int)d.DoModal();
        EXPECT_FALSE(host::Input().Failed()) << host::Input().Failure();
        EXPECT_TRUE(host::Input().Empty());
        return rez;
    }
    // Pairs the push with the pop through the object's lifetime, so the depth is level again on
    // leaving the scope.
    struct CResourceScopeZaTest
    {
        CResourceScopeZaTest() { acDocManager->pushResourceHandle(Dlg::Modul()); }
        ~CResourceScopeZaTest() { acDocManager->popResourceHandle(); }
    };

    // A width of 0 is how a drawing shows that no value has been stored in it yet.
    static double Sirina()
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        const double s = d->DajShirinuTabliceACU();
        mgr.closeobj(d);
        return s;
    }

    CScratchFolder m_folder;
    host::ScriptDriver m_vozac;
    ui::Driver* m_pre = nullptr;
    CEntityPropertyDataSet m_podesavanja;
    CString m_prvi, m_zapamcen;
    std::vector<int> m_staticni;
    CId m_savijena;
};

TEST_F(SpecifikatorSaTablicomDlgTest, ANewSpecifierTakesTheRegistryOnlyWhileTheDrawingHasNoWidth)
{
    {
        CRegUtility reg;
        // Values that differ from the drawing's 0, so it can be seen where the dialog took its
        // start from.
        reg.WriteInt(L"Init", L"Spec BezPratRed", 1, 3, 1);
        reg.WriteDouble(L"Init", L"Spec ShirTab", 150.0, 3, 1);
    }
    ASSERT_EQ(0.0, Sirina());
    SDlg d0;
    d0.PostaviZaNoviSpecifikator(m_savijena);
    EXPECT_EQ(IDCANCEL, Pokreni(d0, {L"cancel"}));
    EXPECT_EQ(1, d0.m_bBezTablice);
    EXPECT_DOUBLE_EQ(150.0, d0.m_dSirina);
    // Cancel leaves the drawing without a width, so the next dialog starts from the registry once
    // more.
    EXPECT_EQ(0.0, Sirina());
    SDlg d;
    d.PostaviZaNoviSpecifikator(m_savijena);
    int dubina = -1;
    d.pogled = [&](SDlg& g)
    {
        EXPECT_EQ(CString(L"Sirina slike (ACU)"), g.Tekst(21021));
        EXPECT_EQ(CString(L"Visina slike izrazena brojem redova teksta (>2)"), g.Tekst(21022));
        // The label says more than 2 and the member holds a minimum of 3: the same limit in two
        // forms.
        EXPECT_EQ(3, g.m_nMinRedova);
        EXPECT_EQ(BST_CHECKED, g.m_chkBezTablice.GetCheck());
        EXPECT_TRUE(g.Omogucen(21008));
        // Noted while the dialog is open; together with pre it shows that exactly one resource
        // handle was pushed.
        dubina = acDocManager->resourceHandleDepth();
    };
    const int pre = acDocManager->resourceHandleDepth();
    // The width is typed over the 150 from the registry, and the focus then moves to the rows
    // edit, so the width edit has been left before OK comes.
    EXPECT_EQ(IDOK, Pokreni(d, {L"item 21002 \"Drugi\"", L"set 21008 \"120\"", L"focus 21001", L"ok"}));
    EXPECT_EQ(pre + 1, dubina);
    EXPECT_EQ(0, d.m_bOtkazan);
    EXPECT_DOUBLE_EQ(120.0, d.m_dSirina);
    // OK spreads the values: the width goes to the drawing, the style to the defaults, and the
    // width and the check box to the registry.
    EXPECT_DOUBLE_EQ(120.0, Sirina());
    EXPECT_EQ(CString(L"Drugi"), CDefaultStilKoteEntiteta::Objekat().Daj(Specifikator, 0));
    {
        CRegUtility reg;
        double s = 0;
        int b = 0;
        reg.ReadDouble(L"Init", L"Spec ShirTab", s, -1.0, 1);
        reg.ReadInt(L"Init", L"Spec BezPratRed", b, -1, 1);
        EXPECT_DOUBLE_EQ(120.0, s);
        EXPECT_EQ(1, b);
        // The next dialog shows the drawing's values, not these.
        reg.WriteDouble(L"Init", L"Spec ShirTab", 77.0, 3, 1);
        reg.WriteInt(L"Init", L"Spec BezPratRed", 0, 3, 1);
    }
    SDlg d2;
    d2.PostaviZaNoviSpecifikator(m_savijena);
    d2.pogled = [&](SDlg& g)
    {
        // The drawing now has a width, so it wins: 120 and checked are shown although the registry
        // says 77 and 0.
        EXPECT_DOUBLE_EQ(120.0, g.m_edSirina.GetValue());
        EXPECT_EQ(BST_CHECKED, g.m_chkBezTablice.GetCheck());
    };
    EXPECT_EQ(IDCANCEL, Pokreni(d2, {L"cancel"}));
    EXPECT_EQ(1, d2.m_bOtkazan);
    EXPECT_EQ(pre, acDocManager->resourceHandleDepth());
}

TEST_F(SpecifikatorSaTablicomDlgTest, RegistryValuesNoSpecifierCanTakeReadAsDefaults)
{
    // The first two fields are written to the registry, the last two are expected in the dialog.
    // For the flag only 1 counts as on, so 2 and -1 read as 0. For the width a negative or
    // infinite value reads as 0, while 10 and even 0.01 are kept.
    struct SRed
    {
        int bez;
        double sirina;
        int bezOcekivano;
        double sirinaOcekivana;
    } redovi[] = {{1, 0.0, 1, 0.0},
                  {2, 10.0, 0, 10.0},
                  {-1, -5.0, 0, 0.0},
                  {0, std::numeric_limits<double>::infinity(), 0, 0.0},
                  {1, 0.01, 1, 0.01}};
    for (const SRed& r : redovi)
    {
        {
            CRegUtility reg;
            reg.WriteInt(L"Init", L"Spec BezPratRed", r.bez, 3, 1);
            reg.WriteDouble(L"Init", L"Spec ShirTab", r.sirina, 3, 1);
        }
        SDlg d;
        d.PostaviZaNoviSpecifikator(m_savijena);
        // Cancelled so that the drawing stays without a width; after an OK the following rows
        // would no longer read the registry.
        EXPECT_EQ(IDCANCEL, Pokreni(d, {L"cancel"}));
        EXPECT_EQ(r.bezOcekivano, d.m_bBezTablice) << r.bez;
        EXPECT_DOUBLE_EQ(r.sirinaOcekivana, d.m_dSirina) << r.sirina;
    }
}

TEST_F(SpecifikatorSaTablicomDlgTest, ChangingTheAngleStepsThroughTheCandidatesAndWraps)
{
    const wchar_t* oznake[] = {L"1/3", L"2/3", L"3/3", L"1/3"};
    for (int klikova = 0; klikova < 4; ++klikova)
    {
        SDlg d;
        d.PostaviZaNoviSpecifikator(m_savijena);
        // The bent bar brings eight candidates of its own. They are replaced by three known ones,
        // so that the labels and the wrap can be foretold.
        ASSERT_EQ(8, d.m_uglovi.GetSize());
        d.m_uglovi.SetSize(0, -1);
        // The first two share the angle 0 and differ only in the turned flag, so a step must carry
        // the flag as well as the angle.
        for (const CUgaoSimY& u : {CUgaoSimY(0, 0), CUgaoSimY(0, 1), CUgaoSimY(1.5, 0)})
            d.m_uglovi.Add(u);
        // The index belongs to the list, so it is set anew after the list was replaced.
        d.m_nUgao = 0;
        CString oznaka;
        d.pogled = [&](SDlg& g) { oznaka = g.Tekst(21006); };
        // Makes that many copies of the button click; with 0 the script is just "cancel".
        std::vector<std::wstring> linije(klikova, L"click 3");
        linije.push_back(L"cancel");
        EXPECT_EQ(IDCANCEL, Pokreni(d, linije));
        EXPECT_EQ(CString(oznake[klikova]), oznaka) << klikova;
        // Three clicks lead to 3 % 3 = 0, the first candidate again, labelled "1/3". The members
        // follow the shown candidate even though the dialog is cancelled.
        const CUgaoSimY& u = d.m_uglovi[klikova % 3];
        EXPECT_EQ(u.m_dUgao, d.m_dUgao) << klikova;
        EXPECT_EQ(u.m_bOkrenut, d.m_bObrtY) << klikova;
    }
}

// No candidate (a planar bar without any): no current one, a blank label, a disabled button and
// an empty preview.
TEST_F(SpecifikatorSaTablicomDlgTest, WithoutCandidatesNothingIsCurrent)
{
    SDlg d;
    d.PostaviZaNoviSpecifikator(m_savijena);
    d.m_uglovi.SetSize(0, -1);
    // An index of -1 means no current candidate, which TekuciUgao reports as null.
    d.m_nUgao = -1;
    EXPECT_EQ(nullptr, d.TekuciUgao());
    d.pogled = [&](SDlg& g)
    {
        EXPECT_FALSE(g.Omogucen(3));
        EXPECT_EQ(CString(L" "), g.Tekst(21006));
    };
    // OK has to work without a candidate too and must leave the index at -1.
    EXPECT_EQ(IDOK, Pokreni(d, {L"ok"}));
    EXPECT_EQ(-1, d.m_nUgao);
}

TEST_F(SpecifikatorSaTablicomDlgTest, ANonPlanarBarDisablesTheAngleButton)
{
    // The last point leaves the plane of the others by 100 in z, so the bar lies in no single
    // plane.
    const CId sipka = Sipka({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 100, 0), CTacka(100, 100, 100)});
    SDlg d;
    d.PostaviZaNoviSpecifikator(sipka);
    // Already decided when the dialog is prepared, before any window exists.
    EXPECT_EQ(0, d.m_bRavanska);
    d.pogled = [&](SDlg& g)
    {
        EXPECT_FALSE(g.Omogucen(3));
        EXPECT_EQ(CString(L" "), g.Tekst(21006));
    };
    EXPECT_EQ(IDCANCEL, Pokreni(d, {L"cancel"}));
}

TEST_F(SpecifikatorSaTablicomDlgTest, AVerticalTableReadsTheAlignmentsTurned)
{
    SDlg d;
    d.PostaviZaNoviSpecifikator(m_savijena);
    d.pogled = [&](SDlg& g)
    {
        // With the table drawn upright its own horizontal direction runs up the sheet, so the
        // horizontal combo reads from bottom to top and the vertical one from left to right. The
        // labels swap in the same way.
        EXPECT_EQ((std::vector<CString>{L"Dole", L"Sredina", L"Gore"}), g.Stavke(g.m_cbVodoravno));
        EXPECT_EQ((std::vector<CString>{L"Levo", L"Sredina", L"Desno"}), g.Stavke(g.m_cbUspravno));
        EXPECT_EQ(CString(L"Uspravno ravnanje slike"), g.Tekst(21019));
        EXPECT_EQ(CString(L"Vodoravno ravnanje slike"), g.Tekst(21020));
        EXPECT_EQ(0, g.m_cbVodoravno.GetCurSel());
    };
    // The click switches horizontal drawing off, which refills the combos; entry 0 is chosen after
    // that.
    EXPECT_EQ(IDOK, Pokreni(d, {L"click 21000", L"item 21004 0", L"ok"}));
    EXPECT_EQ(0, d.m_bCrtajVodoravno);
    // Entry 0 reads "Dole" but is stored as ehrLevo: the words turn with the table, the stored
    // alignment stays in the table's own directions.
    EXPECT_EQ(ehrLevo, d.m_eVodoravno);
    EXPECT_EQ(0, Dlg::gm_bCrtajVodoravno);
}

// Minimum 3 rows: a value below it (not 0) returns to the previous one, or to the minimum
// when the previous one was itself below it.
TEST_F(SpecifikatorSaTablicomDlgTest, TheRowsEditRefusesTooFewRowsAtKillFocus)
{
    // With 6 before, 2 and 1 go back to 6, 3 just passes and 40 is kept. 0 is accepted as a value
    // of its own, and so with 0 before, a refused 2 goes back to 0.
    struct SRed
    {
        int prethodni;
        const wchar_t* unos;
        int ocekivano;
    } redovi[] = {{6, L"2", 6}, {6, L"0", 0}, {6, L"3", 3}, {6, L"1", 6}, {0, L"2", 0}, {6, L"40", 40}};
    for (const SRed& r : redovi)
    {
        // The dialog for a new specifier takes its starting rows from the static, which makes this
        // the previous value.
        Dlg::gm_nBrojRedova = r.prethodni;
        SDlg d;
        d.PostaviZaNoviSpecifikator(m_savijena);
        int prikazano = -1;
        d.pogled = [&](SDlg& g) { prikazano = g.m_edRedova.GetValue(); };
        EXPECT_EQ(IDOK, Pokreni(d, {std::wstring(L"set 21001 \"") + r.unos + L"\"", L"ok"}));
        // Both the member and the text in the edit are checked, since a refused entry has to be
        // replaced in both.
        EXPECT_EQ(r.ocekivano, d.m_nBrojRedova) << r.unos;
        EXPECT_EQ(r.ocekivano, prikazano) << r.unos;
    }
}

TEST_F(SpecifikatorSaTablicomDlgTest, EditingTwoSpecifiersWritesOnlyTheDecidedValues)
{
    const CId a = SpecSaTablicom(m_savijena, m_prvi, 0, CTacka(0, 0, 0));
    const CId b = SpecSaTablicom(m_savijena, L"Drugi", 0, CTacka(500, 0, 0));
    {
        CBaseManager mgr;
        TOtvoreno<CSpecifikator> s{mgr, b, true};
        // The second specifier now differs from the first in rows (7 against 5) and in direction,
        // besides its style.
        s->PostaviBrojRedovaZaSliku(7);
        s->PostaviCrtajVodoravno(0);
    }
    // The placements are noted before the edit, to be compared afterwards.
    CTransform ta, tb;
    {
        CBaseManager mgr;
        // The opening is a temporary, so it ends with this statement and doesn't hold the
        // specifier while the dialog runs.
        ta = TOtvoreno<const CSpecifikator>
        {
            mgr, a
            } -> GetTransform();
        tb = TOtvoreno<const CSpecifikator>
        {
            mgr, b
            } -> GetTransform();
    }
    OCArray<CId> ids;
    ids.Add(a);
    ids.Add(b);
    SDlg d;
    d.PostaviZaIzmenu(ids);
    d.pogled = [&](SDlg& g)
    {
        // Where the two differ nothing is shown as chosen: no style selected, an indeterminate
        // box, an empty rows edit. Where they agree, as for the upper side, the common value
        // appears.
        EXPECT_EQ(-1, g.m_cbStil.GetCurSel());
        EXPECT_EQ(BST_CHECKED, g.m_chkGore.GetCheck());
        // Off in both, and checked by the click.
        EXPECT_EQ(BST_CHECKED, g.m_chkDesno.GetCheck());
        EXPECT_EQ(BST_INDETERMINATE, g.m_chkVodoravno.GetCheck());
        EXPECT_TRUE(g.m_edRedova.IsEmpty());
        // The orientation can't be changed for two specifiers at once.
        EXPECT_FALSE(g.Omogucen(3));
        EXPECT_EQ(CString(L" "), g.Tekst(21006));
    };
    // The right side, off in both, is switched on.
    EXPECT_EQ(IDOK, Pokreni(d, {L"click 21027", L"ok"}));
    CBaseManager mgr;
    TOtvoreno<const CSpecifikator> sa{mgr, a}, sb{mgr, b};
    // Only the clicked side is written to both. The undecided style, rows and direction keep their
    // separate values: 5 and 7 rows, 1 and 0 for the direction.
    EXPECT_EQ(m_prvi, sa->GetStilKotiranja());
    EXPECT_EQ(CString(L"Drugi"), sb->GetStilKotiranja());
    EXPECT_EQ(1, sa->DajCrtanjeOkviraDesno());
    EXPECT_EQ(1, sb->DajCrtanjeOkviraDesno());
    EXPECT_EQ(5, sa->DajBrojRedovaZaSliku());
    EXPECT_EQ(7, sb->DajBrojRedovaZaSliku());
    EXPECT_EQ(1, sa->DajCrtajVodoravno());
    EXPECT_EQ(0, sb->DajCrtajVodoravno());
    // Compared exactly, without a tolerance, as an edit that leaves the orientation alone must not
    // move the specifiers.
    EXPECT_TRUE(ta == sa->GetTransform());
    EXPECT_TRUE(tb == sb->GetTransform());
}

TEST_F(SpecifikatorSaTablicomDlgTest, AnIndeterminateBoxIsCheckedByAClick)
{
    const CId a = SpecSaTablicom(m_savijena, m_prvi, 0, CTacka(0, 0, 0));
    const CId b = SpecSaTablicom(m_savijena, m_prvi, 0, CTacka(500, 0, 0));
    {
        // The direction becomes the one value in which the pair differs, so its box opens
        // indeterminate.
        CBaseManager mgr;
        TOtvoreno<CSpecifikator>
        {
            mgr, b, true
            } -> PostaviCrtajVodoravno(0);
    }
    OCArray<CId> ids;
    ids.Add(a);
    ids.Add(b);
    SDlg d;
    d.PostaviZaIzmenu(ids);
    int posle = -1;
    d.pogled = [&](SDlg& g) { posle = g.m_chkVodoravno.GetCheck(); };
    // A single click leads from indeterminate to checked, not to unchecked, and the choice then
    // counts for both; the second specifier, which had 0, is written as 1.
    EXPECT_EQ(IDOK, Pokreni(d, {L"click 21000", L"ok"}));
    EXPECT_EQ(BST_CHECKED, posle);
    CBaseManager mgr;
    EXPECT_EQ(1, TOtvoreno<const CSpecifikator>(mgr, b)->DajCrtajVodoravno());
}

TEST_F(SpecifikatorSaTablicomDlgTest, EditingOneWhoseAngleMatchesNoCandidateTakesTheFirst)
{
    // The angle 0.123 is chosen to match none of the bar's candidates.
    const CId a = SpecSaTablicom(m_savijena, m_prvi, 0.123, CTacka(300, 40, 0));
    CTacka pocetak;
    {
        CBaseManager mgr;
        // The specifier's origin before the edit, which turning it must leave in place.
        pocetak.Transformisi(TOtvoreno<const CSpecifikator> { mgr, a } -> GetTransform());
    }
    OCArray<CId> ids;
    ids.Add(a);
    SDlg d;
    d.PostaviZaIzmenu(ids);
    // Guards the access to entry 0 below.
    ASSERT_GT(d.m_uglovi.GetSize(), 0);
    // The first candidate is taken already during the preparation, so a plain OK is enough to
    // change the specifier's angle.
    EXPECT_EQ(0, d.m_nUgao);
    EXPECT_EQ(d.m_uglovi[0].m_dUgao, d.m_dUgao);
    EXPECT_EQ(IDOK, Pokreni(d, {L"ok"}));
    CBaseManager mgr;
    TOtvoreno<const CSpecifikator> s{mgr, a};
    EXPECT_DOUBLE_EQ(d.m_uglovi[0].m_dUgao, s->DajUgaoObrtanjaSpec());
    // The flags are compared as truth values, so two different nonzero values still count as
    // equal.
    EXPECT_EQ(d.m_uglovi[0].m_bOkrenut != 0, s->DajObrtY() != 0);
    CTacka sada;
    sada.Transformisi(s->GetTransform());
    // Only the orientation may change: the origin has to be where it was before, within the
    // tolerance.
    EXPECT_TRUE(sada.IsEqual(pocetak, CToler::gDefltTol)) << sada.GetX() << " " << sada.GetY();
}

// The band around a picture of dx by dy: 2.5 mm text, 1:50, 0.01 m per unit, so a row is 18.75
// high; a table of columns 2 and 3 m wide is 250 at the scale.
TEST_F(SpecifikatorSaTablicomDlgTest, TheBandIsLaidOutAroundThePicture)
{
    CPodaciIspisaTablice podaci;
    // 0.25 at scale 50 is 12.5, and one and a half times that is the row height 18.75.
    podaci.m_dVisinaTeksta = 0.25;
    TestnaTablica(0, CArray<CPodaciPodoblikaPozicije>(), podaci);
    // The total height l is the free height plus two rows: 20 + 37.5 = 57.5. With a fixed number
    // of rows the free height is what the two leave: for 5 it is 3 * 18.75 = 56.25, and l is
    // 93.75. With 0 rows it follows the picture but doesn't fall below one row, so a picture of
    // 100 by 0 gets 18.75 and one of 100 by 30 gets 30.
    struct SRed
    {
        int redova, vod, usp, bez;
        // The given width counts only together with bez: 120 with bez 1 gives W 120, but 120 with
        // bez 0, or 0 with bez 1, gives the 250 of the columns.
        double sirina, dx, dy;
        int K0;
        // The room left across is W - dx - h. Alignment 2 uses it whole: 250 - 300 - 18.75 =
        // -68.75, negative because the picture is wider than the band. Alignment 1 uses half: (250
        // - 100 - 18.75) / 2 = 65.625, and in height (56.25 - 20) / 2 = 18.125.
        double W, slobodnaVisina, l, pomakX, pomakY;
        int K;
    } redovi[] = {
        {0, 0, 0, 0, 0, 200, 0, 0, 250, 20, 57.5, 0, 0, 1},
        {0, 0, 0, 0, 0, 100, 0, 0, 250, 18.75, 56.25, 0, 0, 1},
        {0, 0, 0, 0, 0, 0, 0, 0, 250, 20, 57.5, 0, 0, 1},
        {0, 0, 0, 0, 0, 100, 30, 3, 250, 30, 67.5, 0, 0, 1},
        {5, 2, 2, 0, 0, 300, 100, 0, 250, 56.25, 93.75, -68.75, 0, 1},
        {5, 1, 1, 0, 0, 100, 20, 0, 250, 56.25, 93.75, 65.625, 18.125, 1},
        {0, 0, 0, 1, 120, 100, 30, 0, 120, 30, 67.5, 0, 0, 1},
        {0, 0, 0, 1, 0, 100, 30, 0, 250, 30, 67.5, 0, 0, 1},
        {0, 0, 0, 0, 120, 100, 30, 0, 250, 30, 67.5, 0, 0, 1},
    };
    for (const SRed& r : redovi)
    {
        CSpecifikator s;
        s.PostaviBrojRedovaZaSliku(r.redova);
        s.PostaviVodoravnoRavnanjeSlike((EHorzRavnanjeUTablici)r.vod);
        s.PostaviUspravnoRavnanjeSlike((EUspravnoRavnanjeUTablici)r.usp);
        s.PostaviTablicaBezPratecihRedova(r.bez);
        s.PostaviShirinuTabliceACU(r.sirina);
        // A static calculation on a specifier that is in no drawing, so neither a dialog nor a
        // host window takes part.
        const auto t = CEditWithCmndGCPrikazSpec::Rasporedi(s, podaci, 50, r.dx, r.dy, r.K0);
        // The row's index in the table, from the distance of its address to the first one, to name
        // the row in a failure.
        const std::string red = std::to_string(&r - redovi);
        EXPECT_DOUBLE_EQ(18.75, t.h) << red;
        EXPECT_DOUBLE_EQ(r.W, t.W) << red;
        EXPECT_DOUBLE_EQ(r.slobodnaVisina, t.slobodnaVisina) << red;
        EXPECT_DOUBLE_EQ(r.l, t.l) << red;
        EXPECT_DOUBLE_EQ(r.pomakX, t.pomakX) << red;
        EXPECT_DOUBLE_EQ(r.pomakY, t.pomakY) << red;
        EXPECT_EQ(r.K, t.K) << red;
        // P follows from the other results. For the row with 5 rows and alignment 2 it is -(9.375
        // - 68.75) = 59.375 across and 18.75 + 0 - 93.75 = -75 in height.
        EXPECT_NEAR(-(0.5 * 18.75 + r.pomakX), t.P.GetX(), 1e-9) << red;
        EXPECT_NEAR(r.K * 18.75 + r.pomakY - r.l, t.P.GetY(), 1e-9) << red;
    }
}

struct SBoje
{
    int tablica = 0, sipka = 0, uzengija = 0;
};

// Counts the pixels of the three colours in a picture.
SBoje Prebroj(const std::string& fajl)
{
    SBoje b;
    cairo_surface_t* s = cairo_image_surface_create_from_png(fajl.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) return b;
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // Rows are stepped by the stride and not by 4 * w, since cairo may pad a row.
    const int korak = cairo_image_surface_get_stride(s);
    const unsigned char* p = cairo_image_surface_get_data(s);
    const unsigned long tablica = AcedGetRGB(1), sipka = AcedGetRGB(3), uzengija = AcedGetRGB(4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            // Cairo keeps red in bits 16 to 23 of the pixel, while the RGB macro puts red lowest.
            // The channels are taken apart and rebuilt so that they can be compared with
            // AcedGetRGB.
            const uint32_t v = *reinterpret_cast<const uint32_t*>(p + y * korak + 4 * x);
            const unsigned long rgb = RGB((v >> 16) & 255, (v >> 8) & 255, v & 255);
            // Adds 1 on an exact match. Pixels blended at the edge of a stroke don't count, so the
            // test asks for a minimum and not for an exact number.
            b.tablica += rgb == tablica;
            b.sipka += rgb == sipka;
            b.uzengija += rgb == uzengija;
        }
    cairo_surface_destroy(s);
    return b;
}

TEST_F(SpecifikatorSaTablicomDlgTest, ThePreviewDrawsTheTableAndTheBarInTheirColours)
{
    // Gives the preview its table contents; TearDown takes the hook away again.
    CSpecifikator::fnVratiTablicuSpecifikatora = TestnaTablica;
    const CId uzengija = Sipka({CTacka(0, 0, 0), CTacka(200, 0, 0), CTacka(200, 100, 0)}, true);
    struct SRed
    {
        CId entitet;
        bool uzengija;
    } redovi[] = {{m_savijena, false}, {uzengija, true}};
    for (const SRed& r : redovi)
    {
        SDlg d;
        d.PostaviZaNoviSpecifikator(r.entitet);
        const std::string fajl = (m_folder.Path() / (r.uzengija ? "uzengija.png" : "sipka.png")).string();
        // Two pictures are saved while the dialog is open: control 21003 is the one counted, and
        // the second goes beside it under a name ending in .dlg.png.
        EXPECT_EQ(IDCANCEL, Pokreni(d, {L"png 21003 \"" + std::wstring(fajl.begin(), fajl.end()) + L"\"",
                                        L"png 0 \"" + std::wstring(fajl.begin(), fajl.end()) + L".dlg.png\"",
                                        L"cancel"}));
        const SBoje b = Prebroj(fajl);
        EXPECT_GT(b.tablica, 50) << fajl;
        // Both sides are truth values, so this works in two directions: a stirrup must show more
        // than 20 pixels of its colour, and a plain bar must not.
        EXPECT_EQ(r.uzengija, b.uzengija > 20) << fajl;
        EXPECT_EQ(!r.uzengija, b.sipka > 20) << fajl;
    }
    // Two edited specifiers: nothing drawn.
    const CId a = SpecSaTablicom(m_savijena, m_prvi, 0, CTacka(0, 0, 0));
    const CId c = SpecSaTablicom(m_savijena, m_prvi, 0, CTacka(500, 0, 0));
    OCArray<CId> ids;
    ids.Add(a);
    ids.Add(c);
    SDlg d;
    // With more than one specifier there is no single bar to show, so neither the table's colour
    // nor the bar's may appear.
    d.PostaviZaIzmenu(ids);
    const std::string fajl = (m_folder.Path() / "dva.png").string();
    Pokreni(d, {L"png 21003 \"" + std::wstring(fajl.begin(), fajl.end()) + L"\"", L"cancel"});
    const SBoje b = Prebroj(fajl);
    EXPECT_EQ(0, b.tablica);
    EXPECT_EQ(0, b.sipka);
}

TEST_F(SpecifikatorSaTablicomDlgTest, TheOpeningsPushTheModulesResources)
{
    const int pre = acDocManager->resourceHandleDepth();
    int unutra = -1;
    // Notes the resource depth at the moment the dialog opens, then answers it as usual. It holds
    // a pointer because a local class can't use the local variables of the function around it.
    struct SVozac : host::ScriptDriver
    {
        int* dubina;
        void OnDialog(CDialog& d) override
        {
            *dubina = acDocManager->resourceHandleDepth();
            host::ScriptDriver::OnDialog(d);
        }
    } vozac;
    vozac.dubina = &unutra;
    ui::SetDriver(&vozac);
    host::Input().Clear();
    host::Input().Push(L"dialog 1005", 1);
    host::Input().Push(L"ok", 1);
    bool procitano = false;
    // The callback receives the dialog after OK, which is the caller's chance to read the chosen
    // values.
    EXPECT_TRUE(gfnNoviSpecifikatorSaTablicom(m_savijena, [&](const Dlg&) { procitano = true; }));
    EXPECT_TRUE(procitano);
    EXPECT_EQ(pre + 1, unutra);
    EXPECT_EQ(pre, acDocManager->resourceHandleDepth());
    OCArray<CId> ids;
    ids.Add(SpecSaTablicom(m_savijena, m_prvi, 0, CTacka()));
    host::Input().Push(L"dialog 1005", 1);
    host::Input().Push(L"cancel", 1);
    // Reset, so that a dialog that fails to open can't pass on the depth noted by the first one.
    unutra = -1;
    // Cancelled gives false, and the resource handle must be popped on this path too.
    EXPECT_FALSE(gfnIzmeniSpecifikatoreSaTablicom(ids));
    EXPECT_EQ(pre + 1, unutra);
    EXPECT_EQ(pre, acDocManager->resourceHandleDepth());
    // The local driver ends with this function, so the fixture's driver is put back before that.
    ui::SetDriver(&m_vozac);
}
} // namespace
} // namespace SpecifikatorSaTablicomDlgTests
