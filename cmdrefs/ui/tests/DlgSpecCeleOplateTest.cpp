// Dialog 1006 answered from script lines: its settings from and to the registry (values it
// cannot take read as defaults), the quantity label, the picture-rows edit, the enabling of OK,
// the count of specifiers, and OSpec's making the chosen formwork current.
#include "cmdrefs/ui/DlgSpecCeleOplate.h"
#include "cmdrefs/ui/SpecCeleOplateJig.h"
#include "cmdrefs/ui/tests/KoteFixture.h"
#include "coresvc/RegUtility.h"
#include "host/DocManager.h"
#include "host/ScriptInput.h"
#include "testkit/ScratchFolder.h"
#include "ui/Driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace DlgSpecCeleOplateTests
{
namespace
{
// Runs the real dialog modally against a queue of script lines and compares what it showed, stored
// and returned with tables of expected values. The fixture puts its script driver in place, keeps
// a copy of the dialog's static settings and adds one bar; most tests then hand their lines to
// Pokreni, which opens the dialog and checks that the queue was used up. What the controls show is
// read by a callback that fires just before the dialog closes. The last test instead calls the
// command function, which opens the dialog itself and then asks for a point. Static settings and
// registry values outlive a dialog object, so tests set the ones they depend on before opening the
// next.
typedef CDlgSpecCeleOplate Dlg;

// The dialog with a look at it just before it closes.
struct SDlg : Dlg
{
    // Optional; when empty, the dialog closes as usual. It must run before the base handler, while
    // the controls still exist and can be read. On OK it therefore sees the state before the base
    // class handles the button.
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
    CString Tekst(int id)
    {
        CString t;
        GetDlgItem(id)->GetWindowText(t);
        return t;
    }
    bool Omogucen(int id) { return GetDlgItem(id)->IsWindowEnabled(); }
    int Stanje(int id) { return IsDlgButtonChecked(id); }
};

class DlgSpecCeleOplateTest : public KoteFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(KoteFixture::SetUp());
        ASSERT_NE(nullptr, Dlg::Modul());
        // The three statics share one vector as doubles, in the order frame, width, rows. TearDown
        // restores them by index, so both places must change together.
        m_staticni = {(double)Dlg::gm_bSaOkvirom, Dlg::gm_dSirinaSlike, (double)Dlg::gm_nBrojRedova};
        m_pre = ui::GetDriver();
        ui::SetDriver(&m_vozac);
        host::Input().Clear();
        // Gives the dialog an entity to count: without this bar it shows 0 specifiers and OK is
        // disabled.
        m_sipka = NovaSipka(m_pozicija, 0);
    }
    void TearDown() override
    {
        host::Input().Clear();
        ui::SetDriver(m_pre);
        Dlg::gm_bSaOkvirom = (int)m_staticni[0];
        Dlg::gm_dSirinaSlike = m_staticni[1];
        Dlg::gm_nBrojRedova = (int)m_staticni[2];
        KoteFixture::TearDown();
    }
    // Opens the dialog with the given lines and returns the DoModal result. The line naming dialog
    // 1006 goes in first, so callers pass only what happens inside it, ending with ok or cancel. A
    // line that failed or was left unread fails the test here.
    int Pokreni(SDlg& d, const std::vector<std::wstring>& linije)
    {
        host::Input().Clear();
        host::Input().Push(L"dialog 1006", 1);
        for (const std::wstring& l : linije)
            host::Input().Push(l, 1);
        // The module's resources are current only while the dialog runs; the pop has to follow
        // every push, or the depth stays raised for later tests.
        acDocManager->pushResourceHandle(Dlg::Modul());
        const int rez = (int)d.DoModal();
        acDocManager->popResourceHandle();
        EXPECT_FALSE(host::Input().Failed()) << host::Input().Failure();
        EXPECT_TRUE(host::Input().Empty());
        return rez;
    }
    void Kolicina(const CId& oplata, int k)
    {
        CBaseManager mgr(&m_db);
        TOtvoreno<COplata> o{mgr, oplata, true};
        ASSERT_TRUE(o);
        o->SetKolicina(k);
    }
    CId TekucaOplata()
    {
        CBaseManager mgr(&m_db);
        CId id;
        // An EXPECT, because the ASSERT macros can be used only in functions returning void. If
        // the document does not open, a null id is returned and the caller's comparison fails.
        EXPECT_TRUE(CDokument::exists(mgr, id));
        TOtvoreno<const CDokument> d{mgr, id};
        return d ? d->GetTekucaOplata() : CId();
    }
    int BrojSpecifikatora()
    {
        int n = 0;
        CBaseManager mgr(&m_db);
        // Walks the whole model space and adds 1 for each entity that opens as a specifier, 0 for
        // the others.
        for (CEntityIterator it(&m_db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
            n += (bool)TOtvoreno<const CSpecifikator>{mgr, it.getId()};
        return n;
    }

    CScratchFolder m_folder;
    host::ScriptDriver m_vozac;
    ui::Driver* m_pre = nullptr;
    std::vector<double> m_staticni;
    CId m_sipka;
};

const wchar_t kInit[] = L"Init";
const wchar_t* const kCeli[] = {L"SPecCelOpl PozBezSpec", L"SPecCelOpl SamoPozIduceUSpec",
                                L"SPecCelOpl Ravnom",     L"SPecCelOpl OGore",
                                L"SPecCelOpl ODole",      L"SPecCelOpl OLevo",
                                L"SPecCelOpl ODesno"};
// Goes by index with kPolja: field 21013 belongs to the first name, 21014 to the second.
// Reordering one array alone breaks the test that writes the lengths.
const wchar_t* const kDuzine[] = {L"SPecCelOpl RazmakRedov", L"SPecCelOpl RazmakStubov",
                                  L"SPecCelOpl NajvSir"};
const int kKutije[] = {21009, 21016, 21018, 21024, 21025, 21026, 21027};
const int kPolja[] = {21013, 21014, 21015};

TEST_F(DlgSpecCeleOplateTest, TheRegistryIsReadAtTheStartAndWrittenOnOk)
{
    struct SRed
    {
        int da;
        int nacin;
        double duzina;
        int daOcekivano;
        int radio;
        double duzinaOcekivana;
    } redovi[] = {
        {0, 0, 0.0, 0, 21010, 0.0},
        {1, 1, 12.5, 1, 21011, 12.5},
        {7, 2, 10000.0, 1, 21012, 10000.0},
        {-1, 3, -0.5, 1, 21010, 0.0},
        {1, -1, 10000.5, 1, 21010, 0.0},
        {0, 2, std::numeric_limits<double>::infinity(), 0, 21012, 0.0},
        {0, 2, std::numeric_limits<double>::quiet_NaN(), 0, 21012, 0.0},
    };
    for (const SRed& r : redovi)
    {
        SCOPED_TRACE(r.nacin);
        {
            CRegUtility reg;
            for (const wchar_t* ime : kCeli)
                reg.WriteInt(kInit, ime, r.da, 3, 1);
            reg.WriteInt(kInit, L"SPecCelOpl NacinRegj", r.nacin, 3, 1);
            for (const wchar_t* ime : kDuzine)
                reg.WriteDouble(kInit, ime, r.duzina, 3, 1);
        }
        SDlg d;
        d.pogled = [&](SDlg& g)
        {
            for (int id : kKutije)
                EXPECT_EQ(r.daOcekivano ? BST_CHECKED : BST_UNCHECKED, g.Stanje(id)) << id;
            for (int id = 21010; id <= 21012; ++id)
                EXPECT_EQ(id == r.radio ? BST_CHECKED : BST_UNCHECKED, g.Stanje(id)) << id;
        };
        // OK with nothing changed still writes the settings, so the registry afterwards holds the
        // corrected values: a stored mode of 3 reads back as 0.
        EXPECT_EQ(IDOK, Pokreni(d, {L"ok"}));
        EXPECT_EQ(r.radio - 21010, d.m_nNacin);
        EXPECT_DOUBLE_EQ(r.duzinaOcekivana, Dlg::gm_dRazmakRedova);
        EXPECT_DOUBLE_EQ(r.duzinaOcekivana, Dlg::gm_dSirina);
        CRegUtility reg;
        for (const wchar_t* ime : kCeli)
        {
            // No row expects -9, so a value that was never written cannot pass for a correct one.
            int v = -9;
            reg.ReadInt(kInit, ime, v, -9, 1);
            EXPECT_EQ(r.daOcekivano, v) << ime;
        }
        int nacin = -9;
        reg.ReadInt(kInit, L"SPecCelOpl NacinRegj", nacin, -9, 1);
        EXPECT_EQ(r.radio - 21010, nacin);
        for (const wchar_t* ime : kDuzine)
        {
            double v = -9;
            reg.ReadDouble(kInit, ime, v, -9, 1);
            EXPECT_DOUBLE_EQ(r.duzinaOcekivana, v) << ime;
        }
    }
}

TEST_F(DlgSpecCeleOplateTest, OkWritesWhatTheUserChanged)
{
    {
        CRegUtility reg;
        // Starts in mode 0, so that the later click on 21012 is a real change and the 2 read back
        // must come from it.
        reg.WriteInt(kInit, L"SPecCelOpl NacinRegj", 0, 3, 1);
    }
    SDlg d;
    // Mode 2 is chosen before anything else is edited: only there are both spacing fields and box
    // 21018 enabled together.
    std::vector<std::wstring> linije = {L"click 21019", L"click 21012"};
    for (int id : kKutije)
        linije.push_back(L"click " + std::to_wstring(id));
    // The fill width stays hidden.
    for (int i = 0; i < 2; ++i)
    {
        // Types 1.25 into 21013 and 2.25 into 21014. Moving the focus to 21020 after each makes
        // the edited field lose it, as when a user leaves the field.
        linije.push_back(L"set " + std::to_wstring(kPolja[i]) + L" \"" + std::to_wstring(i + 1) + L".25\"");
        linije.push_back(L"focus 21020");
    }
    linije.push_back(L"ok");
    EXPECT_EQ(IDOK, Pokreni(d, linije));
    CRegUtility reg;
    // Each box was checked by default and the click took it off.
    for (const wchar_t* ime : kCeli)
    {
        int v = -9;
        reg.ReadInt(kInit, ime, v, -9, 1);
        EXPECT_EQ(0, v) << ime;
    }
    int nacin = -9;
    reg.ReadInt(kInit, L"SPecCelOpl NacinRegj", nacin, -9, 1);
    EXPECT_EQ(2, nacin);
    for (int i = 0; i < 2; ++i)
    {
        double v = -9;
        reg.ReadDouble(kInit, kDuzine[i], v, -9, 1);
        EXPECT_DOUBLE_EQ(i + 1.25, v) << kDuzine[i];
    }
}

TEST_F(DlgSpecCeleOplateTest, TheQuantityLabelAndTheEnablingOfTheModes)
{
    struct SRed
    {
        int kolicina;
        const wchar_t* tekst;
    } redovi[] = {{1, L""}, {3, L"x 3"}, {0, L"x 0"}};
    // The label stays empty only for the ordinary quantity of 1; 0 is shown as "x 0" and not
    // hidden.
    for (const SRed& r : redovi)
    {
        Kolicina(m_oplata, r.kolicina);
        SDlg d;
        CString tekst;
        d.pogled = [&](SDlg& g) { tekst = g.Tekst(1266); };
        EXPECT_EQ(IDCANCEL, Pokreni(d, {L"cancel"}));
        EXPECT_EQ(CString(r.tekst), tekst) << r.kolicina;
    }
    Kolicina(m_oplata, 1);
    // Row spacing in modes 0 and 2, column spacing in 1 and 2, fill width and evenly in 2.
    const bool ocekivano[3][4] = {
        {true, false, false, false}, {false, true, false, false}, {true, true, true, true}};
    // Each mode gets a fresh dialog, and the state is read at cancel, after the click has taken
    // effect. For mode 1 the click is on 21011, and of the four controls only 21014 may be
    // enabled. The ids below stand in the order of the table's columns.
    for (int nacin = 0; nacin < 3; ++nacin)
    {
        SDlg d;
        bool omoguceni[4] = {};
        d.pogled = [&](SDlg& g)
        {
            const int ids[4] = {21013, 21014, 21015, 21018};
            for (int i = 0; i < 4; ++i)
                omoguceni[i] = g.Omogucen(ids[i]);
        };
        EXPECT_EQ(IDCANCEL, Pokreni(d, {L"click " + std::to_wstring(21010 + nacin), L"cancel"}));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ocekivano[nacin][i], omoguceni[i]) << nacin << " " << i;
    }
}

TEST_F(DlgSpecCeleOplateTest, PictureRowsUpToTheFreeRowsBecomeOneMore)
{
    // The expected numbers rest on these 2 free rows: 1 and 2 are raised to 2 + 1 = 3, 3 and 7 are
    // kept, and 0 stays 0.
    ASSERT_EQ(2, Dlg::SlobodnihRedova());
    struct SRed
    {
        const wchar_t* unos;
        int ocekivano;
    } redovi[] = {{L"0", 0}, {L"1", 3}, {L"2", 3}, {L"3", 3}, {L"7", 7}};
    for (const SRed& r : redovi)
    {
        // None of the expected results is 5, so a value left over from before the edit cannot
        // pass.
        Dlg::gm_nBrojRedova = 5;
        SDlg d;
        d.pogled = [&](SDlg& g) { EXPECT_EQ(CString(std::to_wstring(r.ocekivano).c_str()), g.Tekst(21021)); };
        EXPECT_EQ(IDOK, Pokreni(d, {L"click 21019", L"set 21021 \"" + std::wstring(r.unos) + L"\"",
                                    L"focus 21020", L"ok"}));
        EXPECT_EQ(r.ocekivano, Dlg::gm_nBrojRedova) << r.unos;
        EXPECT_EQ(1, Dlg::gm_bSaOkvirom);
        // The setting survives the dialog. Left at 1, it would make the next row's click on 21019
        // take the frame off instead of putting it on.
        Dlg::gm_bSaOkvirom = 0;
    }
    // A setting below N + 1 is raised when the dialog opens.
    Dlg::gm_nBrojRedova = 1;
    SDlg d;
    CString tekst;
    d.pogled = [&](SDlg& g) { tekst = g.Tekst(21021); };
    EXPECT_EQ(IDCANCEL, Pokreni(d, {L"cancel"}));
    EXPECT_EQ(CString(L"3"), tekst);
}

TEST_F(DlgSpecCeleOplateTest, OkNeedsEntitiesAndAPictureWidthWithAFrame)
{
    struct SRed
    {
        std::vector<std::wstring> linije;
        bool ok;
    } redovi[] = {
        {{}, true},
        {{L"click 21019", L"set 21020 \"0\"", L"focus 21021", L"click 21019"}, true},
        {{L"click 21019"}, true},
        {{L"click 21019", L"set 21020 \"0\"", L"focus 21021"}, false},
        {{L"click 21019", L"set 21020 \"0.01\"", L"focus 21021"}, true},
    };
    for (const SRed& r : redovi)
    {
        // Both statics are reset for each row, since the clicks and widths of the previous one
        // could otherwise carry over.
        Dlg::gm_bSaOkvirom = 0;
        Dlg::gm_dSirinaSlike = 200;
        SDlg d;
        bool ok = false;
        d.pogled = [&](SDlg& g) { ok = g.Omogucen(IDOK); };
        std::vector<std::wstring> linije = r.linije;
        linije.push_back(L"cancel");
        EXPECT_EQ(IDCANCEL, Pokreni(d, linije));
        EXPECT_EQ(r.ok, ok) << r.linije.size();
    }
    // No entity: the count shows 0 and OK stays off.
    {
        CBaseManager mgr(&m_db);
        ASSERT_TRUE(mgr.removeent(m_sipka));
    }
    SDlg d;
    // Starts as true, the opposite of what is expected, so the check fails if the callback never
    // runs.
    bool ok = true;
    CString broj;
    d.pogled = [&](SDlg& g)
    {
        ok = g.Omogucen(IDOK);
        broj = g.Tekst(21017);
    };
    EXPECT_EQ(IDCANCEL, Pokreni(d, {L"cancel"}));
    EXPECT_FALSE(ok);
    EXPECT_EQ(CString(L"Broj specifikatora koji ce biti postavljen je:  0\n"), broj);
}

TEST_F(DlgSpecCeleOplateTest, TheCountFollowsTheFiltersAndWarnsOfPositionsWithoutEntities)
{
    {
        CBaseManager mgr(&m_db);
        TOtvoreno<APozicijaSipke> p{mgr, m_poli, true};
        // Makes the position m_poli, which has no entity, count towards the specification; it is
        // the 1 in the warning.
        p->SetDeltaKomada(1);
    }
    // The only bar already has a specifier, so the first run counts 0. Clicking 21009 in the
    // second run lifts that filter and the count becomes 1. The warning is the same both times.
    Spec(m_sipka, 0);
    SDlg d;
    std::vector<CString> tekstovi;
    d.pogled = [&](SDlg& g) { tekstovi.push_back(g.Tekst(21017)); };
    EXPECT_EQ(IDCANCEL, Pokreni(d, {L"cancel"}));
    SDlg d2;
    // Both dialogs append to the same vector, so index 0 is the run with the filter and index 1
    // the one without.
    d2.pogled = d.pogled;
    EXPECT_EQ(IDCANCEL, Pokreni(d2, {L"click 21009", L"cancel"}));
    ASSERT_EQ(2u, tekstovi.size());
    const CString upozorenje =
        L"\n\rUpozorenje: Broj pozicija koji ulaze u specifikaciju a za koje ne postoje entiteti "
        L"od kojih bi mogao biti napravljen specifikator je:  1\n";
    EXPECT_EQ(CString(L"Broj specifikatora koji ce biti postavljen je:  0\n") + upozorenje, tekstovi[0]);
    EXPECT_EQ(CString(L"Broj specifikatora koji ce biti postavljen je:  1\n") + upozorenje, tekstovi[1]);
}

TEST_F(DlgSpecCeleOplateTest, OSpecPlacesOnePerPositionAndOkMakesTheFormworkCurrent)
{
    CId druga;
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        druga = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
    }
    ASSERT_FALSE(druga.IsNull());
    // Adding a formwork does not make it current; the checks below depend on starting from the
    // first one.
    ASSERT_EQ(m_oplata, TekucaOplata());
    // The second formwork has two positions with a bar each.
    for (int i = 0; i < 2; ++i)
    {
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(50, 0, 0)}), CToler::gDefltTol);
        auto* p = new CPozicijaSipke;
        p->SetGeometrijuSipke(g);
        // Declared outside the block because the id is still needed after the formwork opened
        // there has gone out of scope.
        CId poz;
        {
            CBaseManager mgr(&m_db);
            TOtvoreno<COplata> o{mgr, druga, true};
            poz = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        }
        U(poz, 0, new CSipka);
    }
    {
        CRegUtility reg;
        // Set explicitly, so the counts below do not depend on what an earlier run stored.
        reg.WriteInt(kInit, L"SPecCelOpl PozBezSpec", 1, 3, 1);
        reg.WriteInt(kInit, L"SPecCelOpl SamoPozIduceUSpec", 1, 3, 1);
    }
    // Compared once after all three runs, so it also covers the ways out through esc and cancel.
    const int dubina = acDocManager->resourceHandleDepth();
    // Cancelled at the placement: nothing placed, the formwork current all the same.
    for (const wchar_t* l : {L"dialog 1006", L"item 21007 1", L"ok", L"esc"})
        host::Input().Push(l, 1);
    gfnSpecifikatoriCeleOplate();
    EXPECT_TRUE(host::Input().Empty());
    EXPECT_EQ(druga, TekucaOplata());
    EXPECT_EQ(0, BrojSpecifikatora());
    // Cancel in the dialog changes nothing.
    for (const wchar_t* l : {L"dialog 1006", L"item 21007 0", L"cancel"})
        host::Input().Push(l, 1);
    gfnSpecifikatoriCeleOplate();
    EXPECT_EQ(druga, TekucaOplata());
    // No formwork is picked this time, so the dialog must open on the current one, the second. One
    // point is enough to place the specifiers of both its positions, hence the 2 below.
    for (const wchar_t* l : {L"dialog 1006", L"ok", L"pt 10,20"})
        host::Input().Push(l, 1);
    gfnSpecifikatoriCeleOplate();
    EXPECT_TRUE(host::Input().Empty());
    EXPECT_FALSE(host::Input().Failed()) << host::Input().Failure();
    EXPECT_EQ(2, BrojSpecifikatora());
    EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());
}
} // namespace
} // namespace DlgSpecCeleOplateTests
