// The label group and the end-mark group of the section-symbol editing, hosted in a small
// dialog: common texts and fresh proposals over the drawing's other labels, a typed label turned
// into a run, the kind buttons, the validating edit, and the end-mark buttons with their
// indeterminate state.
#include "cmdsections/LabelaCtrlGroup.h"
#include "cmdsections/ZavrsetakCtrlGroup.h"
#include "cmdsections/tests/SimbolPresekaFixture.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "coresvc/Translator.h"
#include "ui/CDialog.h"
#include "ui/TestDriver.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "uicontrols/ResourceScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace KontrolneGrupeSimbolaTests
{
namespace
{
namespace uit = ui::test;

// Only the address of this variable is used. It serves as the module handle when Registruj stores
// the dialog template and again when Pokreni opens its CResourceScope, so both places have to use
// the same variable or the dialog would be looked up under another module.
int gModul = 0;

enum
{
    kIdd = 29871,
    kEdit = 24027,
    kDekadni = 24028,
    kSlova = 24029,
    kPrikazi = 24021,
    kObrni = 24024,
    // A plain edit that neither control group is given. Upisi moves the focus here so that the
    // label edit loses it.
    kDrugo = 1001,
};

// The host passes itself to both groups as their notification handler and only records what it is
// told: a count for the labels, the values in order for the end marks. Tests fill m_odredista and
// m_init before DoModal, because OnInitDialog reads them while the window is being set up.
class CProbniDlg : public CDialog,
                   public ALabelaCtrlGroupNotificationHandler,
                   public AZavrsetakNotificationHandler
{
public:
    CProbniDlg() : CDialog(kIdd), m_labela(kEdit, kDekadni, kSlova, this), m_zavrsetak(kPrikazi, kObrni, this)
    {
    }

    // Builds the template in memory, so the test needs no resource file. The control ids must
    // match those given to the groups in the constructor, since the ids are the only link between
    // the two.
    static void Registruj()
    {
        CSablonDijaloga s(kIdd, L"Probni", 200, 120, 40);
        s.DodajPolje(kEdit, 5, 5, 40);
        // The "$$" prefix does not reach the screen: once OnInitDialog has run TranslateDialog,
        // the captions read "5!" and "A!", as LoadingShowsTheKindAndTheCommonText expects.
        s.DodajPotvrdu(kDekadni, L"$$5!", 50, 5, 20, BS_AUTOCHECKBOX);
        s.DodajPotvrdu(kSlova, L"$$A!", 75, 5, 20, BS_AUTOCHECKBOX);
        // With BS_AUTO3STATE Windows itself moves the button from unchecked to checked to
        // indeterminate at successive clicks. A click on a checked end-mark button therefore first
        // lands on indeterminate, and the group has to turn that into a definite value.
        s.DodajPotvrdu(kPrikazi, L"Prikazi simbol", 5, 25, 60, BS_AUTO3STATE);
        s.DodajPotvrdu(kObrni, L"Obrni stranu", 70, 25, 60, BS_AUTO3STATE);
        s.DodajPolje(kDrugo, 5, 45, 40);
        s.Registruj(reinterpret_cast<HINSTANCE>(&gModul), 5, 95);
    }

    void DoDataExchange(CDataExchange* dx) override
    {
        CDialog::DoDataExchange(dx);
        m_labela.DoDataExchange(dx);
        m_zavrsetak.DoDataExchange(dx);
    }
    // The order matters: the base class sets the dialog up, the captions are translated, the label
    // group is loaded with its targets, and m_init comes last so that a state set by a test is not
    // overwritten by the loading.
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        gPyLang.TranslateDialog(m_hWnd, 1);
        m_labela.Postavi(m_odredista);
        if (m_init) m_init(*this);
        return TRUE;
    }
    void OnLabelaChanged(CLabelaCtrlGroup*) override { ++m_nPromenaLabela; }
    void OnZavrsetakChanged(CZavrsetakCtrlGroup*, int z) override { m_zavrsetci.push_back(z); }

    // The leading :: picks the Win32 function that returns a window handle; the unqualified call
    // in Tekst uses the member, which returns a window object.
    HWND Item(int id) { return ::GetDlgItem(m_hWnd, id); }
    std::wstring Tekst(int id)
    {
        CString t;
        GetDlgItem(id)->GetWindowText(t);
        return t.GetString();
    }
    // The result is 0 for unchecked, 1 for checked and 2 for indeterminate, the values of the BST_
    // constants, so tests may compare with either form.
    int Check(int id) { return (int)::SendMessageW(Item(id), BM_GETCHECK, 0, 0); }
    std::vector<std::wstring> Labele() const
    {
        std::vector<std::wstring> v;
        for (int i = 0; i < m_labela.Labele().GetSize(); ++i)
            v.push_back(m_labela.Labele()[i].GetString());
        return v;
    }
    // Types the text into the label edit and leaves it.
    void Upisi(const std::wstring& tekst)
    {
        uit::ReplaceText(Item(kEdit), tekst);
        // Taking the focus away makes Windows tell the dialog that the edit was left. Callers look
        // at the labels only after this, with the entry finished.
        uit::Focus(Item(kDrugo));
    }

    OCArray<CId> m_odredista;
    // May stay empty; OnInitDialog tests it before the call, and a nullptr passed through Pokreni
    // becomes such an empty function.
    std::function<void(CProbniDlg&)> m_init;
    CLabelaCtrlGroup m_labela;
    CZavrsetakCtrlGroup m_zavrsetak;
    int m_nPromenaLabela = 0;
    // One value per end-mark notification, oldest first, so a test can check both the number of
    // notifications and their order.
    std::vector<int> m_zavrsetci;
};

using Labele = std::vector<std::wstring>;

class KontrolneGrupeSimbolaTest : public SimbolPresekaFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns from here at once, so the template is not
        // registered on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(SimbolPresekaFixture::SetUp());
        CProbniDlg::Registruj();
    }
    // The dialog on targets labelled so, with the steps; pairs labelled ostale are in the
    // drawing too, not edited.
    void Pokreni(const Labele& labele, const Labele& ostale, std::function<void(CProbniDlg&)> koraci,
                 std::function<void(CProbniDlg&)> init = nullptr)
    {
        std::vector<SSimbolPresekaPar> parovi;
        // These pairs go into the drawing but not into parovi, which is the only difference
        // between them and the edited ones: they can block proposals but are never targets.
        for (const std::wstring& l : ostale)
            Par(l.c_str());
        // The size is read before the new pair is appended, so three labels get 0.0, 10.0 and 20.0
        // as the second argument.
        for (const std::wstring& l : labele)
            parovi.push_back(Par(l.c_str(), 10.0 * parovi.size()));
        m_odredista = Odredista(parovi);
        uit::Driver driver;
        // The expectation has to be in place before DoModal, which does not return until the
        // dialog closes; the steps run from inside that call. The lambda can hold koraci by
        // reference because the call ends before Pokreni does.
        driver.ExpectDialog(kIdd,
                            [&](CDialog& d)
                            {
                                koraci(static_cast<CProbniDlg&>(d));
                                // Closes the dialog so that DoModal can return. The check lets the
                                // steps close the window themselves without a click being sent to
                                // a window that is gone.
                                if (::IsWindow(d.m_hWnd)) uit::Click(::GetDlgItem(d.m_hWnd, IDCANCEL));
                            });
        CProbniDlg dlg;
        dlg.m_odredista = m_odredista;
        dlg.m_init = init;
        // Must be alive during DoModal, since the template is registered under this same handle;
        // it ends with the function.
        CResourceScope resursi(reinterpret_cast<HINSTANCE>(&gModul));
        dlg.DoModal();
        EXPECT_TRUE(driver.Failures().empty());
        // Nothing pending means that the expected dialog really appeared. Without this check the
        // steps could be skipped and the test would still pass.
        EXPECT_EQ(0u, driver.Pending());
    }
    OCArray<CId> m_odredista;
};

// A common text exists if the labels form an unbroken run without duplicates, and it is then the
// lowest one, whatever the order: B, A, C gives A, while A, C, D has a gap and gives nothing.
// Numbers compare by value, so 10, 9, 11 gives 9, and among letters BA comes right after Z. Labels
// of kind 0 have a common text only when all are equal, as with a-1 twice.
TEST_F(KontrolneGrupeSimbolaTest, CommonKindAndTextOfTheLabels)
{
    struct SSlucaj
    {
        Labele labele;
        int tip;
        std::wstring tekst;
    } const slucajevi[] = {
        {{L"B", L"A", L"C"}, 2, L"A"},
        {{L"A", L"C", L"D"}, 2, L""},
        {{L"A", L"A"}, 2, L""},
        {{L"A", L"1"}, 0, L""},
        {{L"10", L"9", L"11"}, 1, L"9"},
        {{L"Z", L"BA"}, 2, L"Z"},
        {{L"A"}, 2, L"A"},
        {{L"7"}, 1, L"7"},
        {{L"a-1", L"a-1"}, 0, L"a-1"},
        {{L"a-1", L"b"}, 0, L""},
    };
    for (const SSlucaj& s : slucajevi)
    {
        CStringArray a;
        for (const std::wstring& l : s.labele)
            a.Add(l.c_str());
        // Starts at a value that is no kind, so the check below fails if the call leaves it
        // unwritten.
        int tip = -1;
        CString tekst;
        EXPECT_TRUE(CLabelaCtrlGroup::ZajednickiTekst(a, tip, tekst));
        EXPECT_EQ(s.tip, tip) << s.labele.size() << " " << s.labele[0];
        EXPECT_EQ(s.tekst, tekst.GetString()) << s.labele[0];
    }
    CStringArray prazno;
    int tip = -1;
    // Both outputs start with leftovers because an empty list must not only return false but also
    // reset them, to kind 0 and an empty text.
    CString tekst = L"x";
    EXPECT_FALSE(CLabelaCtrlGroup::ZajednickiTekst(prazno, tip, tekst));
    EXPECT_EQ(0, tip);
    EXPECT_TRUE(tekst.IsEmpty());
}

// The kind found for the labels decides the buttons: kind 1 checks the decimal one, kind 2 the
// letter one, and the mixed A, 1 checks neither.
TEST_F(KontrolneGrupeSimbolaTest, LoadingShowsTheKindAndTheCommonText)
{
    struct SSlucaj
    {
        Labele labele;
        int dekadni, slova;
        std::wstring tekst;
    } const slucajevi[] = {
        {{L"B", L"A", L"C"}, 0, 1, L"A"}, {{L"A", L"C", L"D"}, 0, 1, L""}, {{L"A", L"A"}, 0, 1, L""},
        {{L"A", L"1"}, 0, 0, L""},        {{L"3", L"4"}, 1, 0, L"3"},
    };
    for (const SSlucaj& s : slucajevi)
    {
        Pokreni(s.labele, {},
                [&](CProbniDlg& d)
                {
                    EXPECT_EQ(s.dekadni, d.Check(kDekadni)) << s.labele[0];
                    EXPECT_EQ(s.slova, d.Check(kSlova)) << s.labele[0];
                    EXPECT_EQ(s.tekst, d.Tekst(kEdit)) << s.labele[0];
                    // Loading only shows the labels. Even where the edit stays empty, as for A, C,
                    // D or A, A, they are not replaced by proposals.
                    EXPECT_EQ(s.labele, d.Labele());
                    // The kind buttons keep their captions untranslated.
                    EXPECT_EQ(L"5!", d.Tekst(kDekadni));
                    EXPECT_EQ(L"A!", d.Tekst(kSlova));
                });
    }
}

// The other symbols carry B and 1. The letters therefore run A, C, D and the numbers 2, 3, 4: 1 is
// blocked by the other symbol although an edited one carries it too, while 2 and 3 are held by
// edited symbols alone and may be proposed again.
TEST_F(KontrolneGrupeSimbolaTest, ProposalsSkipLabelsOtherSymbolsCarry)
{
    Pokreni({L"1", L"2", L"3"}, {L"B", L"1"},
            [&](CProbniDlg& d)
            {
                EXPECT_EQ((Labele{L"A", L"C", L"D"}), (Labele{d.m_labela.PredloziSlova()[0].GetString(),
                                                              d.m_labela.PredloziSlova()[1].GetString(),
                                                              d.m_labela.PredloziSlova()[2].GetString()}));
                // The edited symbols' own labels stay free.
                EXPECT_EQ(L"2", std::wstring(d.m_labela.PredloziDekadni()[0].GetString()));
                EXPECT_EQ(L"4", std::wstring(d.m_labela.PredloziDekadni()[2].GetString()));
                uit::Click(d.Item(kSlova));
                EXPECT_EQ((Labele{L"A", L"C", L"D"}), d.Labele());
                EXPECT_EQ(0, d.Check(kDekadni));
                EXPECT_EQ(1, d.Check(kSlova));
                // The new labels A, C, D skip B, so they are no unbroken run and have no common
                // text to show.
                EXPECT_EQ(L"", d.Tekst(kEdit));
                // One click relabels three targets but tells the owner once.
                EXPECT_EQ(1, d.m_nPromenaLabela);
            });
}

// A kind chosen for the label edit keeps a stored text it accepts and empties one it does not;
// no kind takes every text, and the same kind again changes nothing.
TEST(EditSadrzajLabele, AKindKeepsTheTextsItAcceptsAndEmptiesTheOthers)
{
    struct
    {
        const wchar_t* tekst;
        const wchar_t* posle[3]; // after kind 0, 1 (decimal), 2 (letters)
    } const slucajevi[] = {
        {L"x-1", {L"x-1", L"", L""}},
        {L"A", {L"A", L"", L"A"}},
        {L"12", {L"12", L"12", L""}},
        {L"", {L"", L"", L""}},
    };
    for (const auto& s : slucajevi)
        for (int tip = 0; tip < 3; ++tip)
        {
            // A fresh object for each pair of text and kind, because SetTip may empty the text and
            // would spoil the next case. It is never attached to a window, so the test works on
            // the stored text alone.
            CEditSadrzajLabele e;
            e.SetTekst(s.tekst, true);
            ASSERT_EQ(CString(s.tekst), e.GetTekst());
            e.SetTip(tip);
            EXPECT_EQ(tip, e.GetTip());
            EXPECT_EQ(CString(s.posle[tip]), e.GetTekst()) << s.tekst << " " << tip;
            // Setting the kind a second time must leave the first result alone: 12 under kind 2 is
            // emptied by the first call and stays empty, 12 under kind 1 survives both.
            e.SetTip(tip);
            EXPECT_EQ(CString(s.posle[tip]), e.GetTekst()) << s.tekst << " " << tip;
        }
}

// With a kind in force the typed text becomes the first label and the other targets get its
// successors, whatever they carried before: 9 typed over 1, 5 gives 9, 10, counted as a number and
// not by its last digit.
TEST_F(KontrolneGrupeSimbolaTest, TypedLabelStartsARun)
{
    struct SSlucaj
    {
        Labele labele;
        // The button to click before typing; 0 means none, which works because no control here has
        // that id.
        int dugme;
        std::wstring tekst;
        Labele ocekivano;
    } const slucajevi[] = {
        {{L"1", L"2", L"3"}, 0, L"7", {L"7", L"8", L"9"}},
        {{L"1", L"5"}, 0, L"9", {L"9", L"10"}},
        {{L"A", L"B", L"C"}, 0, L"C", {L"C", L"D", L"E"}},
        {{L"A", L"X"}, 0, L"Y", {L"Y", L"Z"}},
        // The decimal kind chosen first: letters proposed A, B, C give way to 7, 8, 9.
        {{L"A", L"B", L"C"}, kDekadni, L"7", {L"7", L"8", L"9"}},
    };
    for (const SSlucaj& s : slucajevi)
        Pokreni(s.labele, {},
                [&](CProbniDlg& d)
                {
                    // Needed for the last case: the labels A, B, C load with the letter kind,
                    // which refuses a 7.
                    if (s.dugme) uit::Click(d.Item(s.dugme));
                    d.Upisi(s.tekst);
                    EXPECT_EQ(s.ocekivano, d.Labele()) << s.tekst;
                });
}

// What an emptied edit means depends on the kind. With several targets and a kind it asks for
// fresh proposals; with no kind there is nothing to propose, so the entry is dropped and no
// notification is sent.
TEST_F(KontrolneGrupeSimbolaTest, ClearingTheEdit)
{
    // With a kind: the proposals of that kind.
    Pokreni({L"A", L"B", L"C"}, {L"A"},
            [&](CProbniDlg& d)
            {
                d.Upisi(L"");
                // Another symbol carries A, so the letter proposals for three targets start at B.
                EXPECT_EQ((Labele{L"B", L"C", L"D"}), d.Labele());
                EXPECT_EQ(1, d.m_nPromenaLabela);
            });
    // Without a kind: nothing changes, the common label comes back.
    Pokreni({L"x-1", L"x-1"}, {},
            [&](CProbniDlg& d)
            {
                EXPECT_EQ(L"x-1", d.Tekst(kEdit));
                d.Upisi(L"");
                EXPECT_EQ((Labele{L"x-1", L"x-1"}), d.Labele());
                EXPECT_EQ(L"x-1", d.Tekst(kEdit));
                EXPECT_EQ(0, d.m_nPromenaLabela);
            });
    // Without a kind, any text goes to every label.
    Pokreni({L"A", L"1"}, {},
            [&](CProbniDlg& d)
            {
                d.Upisi(L"P-P");
                // Kind 0 has no successor to count to, so both targets get the same text instead
                // of a run.
                EXPECT_EQ((Labele{L"P-P", L"P-P"}), d.Labele());
            });
}

// A single target always has a common text, its own label, so the edit shows the new label after a
// kind is chosen. Unlike with several targets, emptying the edit does not fetch a proposal here.
TEST_F(KontrolneGrupeSimbolaTest, OneTarget)
{
    // The decimal kind gives the first free decimal label.
    Pokreni({L"C"}, {},
            [&](CProbniDlg& d)
            {
                uit::Click(d.Item(kDekadni));
                EXPECT_EQ((Labele{L"1"}), d.Labele());
                EXPECT_EQ(L"1", d.Tekst(kEdit));
                EXPECT_EQ(0, d.Check(kSlova));
            });
    Pokreni({L"C"}, {L"1", L"2"},
            [&](CProbniDlg& d)
            {
                uit::Click(d.Item(kDekadni));
                // Other symbols hold 1 and 2, so 3 is the first free number.
                EXPECT_EQ((Labele{L"3"}), d.Labele());
            });
    // An empty text is refused and the label shown again.
    Pokreni({L"C"}, {},
            [&](CProbniDlg& d)
            {
                d.Upisi(L"");
                EXPECT_EQ((Labele{L"C"}), d.Labele());
                EXPECT_EQ(L"C", d.Tekst(kEdit));
                EXPECT_EQ(0, d.m_nPromenaLabela);
                d.Upisi(L"F");
                EXPECT_EQ((Labele{L"F"}), d.Labele());
                // Still one after two entries: the refused empty text was not reported, the
                // accepted F was.
                EXPECT_EQ(1, d.m_nPromenaLabela);
            });
}

TEST_F(KontrolneGrupeSimbolaTest, KindButtonsAndValidation)
{
    Pokreni({L"A", L"B"}, {},
            [&](CProbniDlg& d)
            {
                // A text invalid for the letters is refused: the last valid one stays.
                d.Upisi(L"7");
                EXPECT_EQ(L"A", d.Tekst(kEdit));
                EXPECT_EQ((Labele{L"A", L"B"}), d.Labele());
                d.Upisi(L"AB");
                // The successor is counted on the last letter, so the second target gets AC.
                EXPECT_EQ((Labele{L"AB", L"AC"}), d.Labele());
                // Clicking the checked button unchecks it: kind 0.
                uit::Click(d.Item(kSlova));
                EXPECT_EQ(0, d.Check(kSlova));
                EXPECT_EQ(0, d.Check(kDekadni));
                EXPECT_EQ(0, d.m_labela.GetTip());
                d.Upisi(L"7");
                EXPECT_EQ(L"7", d.Tekst(kEdit));
                // The same 7 that was refused above is accepted once no kind is set, and it goes
                // to both labels unchanged instead of becoming 7, 8.
                EXPECT_EQ((Labele{L"7", L"7"}), d.Labele());
                // The letter button unchecks the decimal one.
                uit::Click(d.Item(kDekadni));
                // With the decimal button checked by the click before, this one has to clear it,
                // as two kinds at once are not possible.
                uit::Click(d.Item(kSlova));
                EXPECT_EQ(0, d.Check(kDekadni));
                EXPECT_EQ(1, d.Check(kSlova));
                EXPECT_EQ(2, d.m_labela.GetTip());
            });
}

TEST_F(KontrolneGrupeSimbolaTest, EndMarkButtonsShowTheState)
{
    // Show button, other-side button: check state and enabled, also after another state set
    // before (the other-side button disabled by no mark comes back).
    struct SSlucaj
    {
        // 0 is no mark, 1 a mark, 2 a mark turned to the other side. The show button tells 0 from
        // the rest and the other-side button tells 2 from 1.
        int vrednost; // -1 indeterminate
        int prikazi, obrni;
        bool obrniOmogucen;
        // States set one after another before vrednost. They must leave no trace: in the last case
        // 0 disables the other-side button, -1 follows, and 2 must end with both buttons checked
        // and enabled.
        std::vector<int> pre = {};
    } const slucajevi[] = {
        {0, BST_UNCHECKED, BST_UNCHECKED, false},
        {1, BST_CHECKED, BST_UNCHECKED, true},
        {2, BST_CHECKED, BST_CHECKED, true},
        {-1, BST_INDETERMINATE, BST_INDETERMINATE, true},
        {-1, BST_INDETERMINATE, BST_INDETERMINATE, true, {0}},
        {1, BST_CHECKED, BST_UNCHECKED, true, {0}},
        {0, BST_UNCHECKED, BST_UNCHECKED, false, {2}},
        {0, BST_UNCHECKED, BST_UNCHECKED, false, {-1}},
        {2, BST_CHECKED, BST_CHECKED, true, {0, -1}},
    };
    for (const SSlucaj& s : slucajevi)
        Pokreni(
            {}, {},
            [&](CProbniDlg& d)
            {
                EXPECT_EQ(s.prikazi, d.Check(kPrikazi)) << s.vrednost << " after " << s.pre.size();
                EXPECT_EQ(s.obrni, d.Check(kObrni)) << s.vrednost << " after " << s.pre.size();
                EXPECT_TRUE(::IsWindowEnabled(d.Item(kPrikazi)));
                EXPECT_EQ(s.obrniOmogucen, (bool)::IsWindowEnabled(d.Item(kObrni)))
                    << s.vrednost << " after " << s.pre.size();
                // A value that is no end mark. In the indeterminate state GetZavrsetak must return
                // false and leave the variable alone, so 7 is expected back.
                int z = 7;
                EXPECT_EQ(s.vrednost >= 0, d.m_zavrsetak.GetZavrsetak(z));
                EXPECT_EQ(s.vrednost >= 0 ? s.vrednost : 7, z);
            },
            [&](CProbniDlg& d)
            {
                std::vector<int> redom = s.pre;
                redom.push_back(s.vrednost);
                for (int v : redom)
                    if (v < 0)
                        d.m_zavrsetak.PostaviNeodredjeno();
                    else
                        d.m_zavrsetak.PostaviZavrsetak(v);
            });
}

TEST_F(KontrolneGrupeSimbolaTest, EndMarkClicks)
{
    struct SSlucaj
    {
        // The two indeterminate starts differ in what the group remembers: -1 has no earlier value
        // to return to, -2 has the 2 set just before.
        int pocetak; // -1 indeterminate, -2 indeterminate after 2
        std::vector<int> klikovi;
        std::vector<int> vrednosti;
    } const slucajevi[] = {
        // Indeterminate right after construction: mark, not turned, at the first click.
        {-1, {kPrikazi}, {1}},
        {-1, {kObrni}, {1}},
        // Unchecking and checking the show button restores the turned mark.
        {2, {kPrikazi, kPrikazi}, {0, 2}},
        {1, {kPrikazi, kPrikazi}, {0, 1}},
        // The other side: checked 2, cycling on to indeterminate counts as unchecked.
        {1, {kObrni, kObrni}, {2, 1}},
        {0, {kPrikazi, kObrni}, {1, 2}},
        {2, {kObrni, kPrikazi, kPrikazi}, {1, 0, 1}},
        // Made indeterminate after a value: the first click brings that value back.
        {-2, {kPrikazi}, {2}},
        {-2, {kObrni}, {2}},
    };
    for (const SSlucaj& s : slucajevi)
        Pokreni(
            {}, {},
            [&](CProbniDlg& d)
            {
                for (int k : s.klikovi)
                    uit::Click(d.Item(k));
                // Exactly one notification per click is expected. Since the recorded list starts
                // before the init lambda runs, this also shows that setting a state from code
                // tells the owner nothing.
                EXPECT_EQ(s.vrednosti, d.m_zavrsetci) << s.pocetak << " " << s.klikovi.size();
                int z = -1;
                EXPECT_TRUE(d.m_zavrsetak.GetZavrsetak(z));
                EXPECT_EQ(s.vrednosti.back(), z);
                // After any click both buttons are definite again. The indeterminate state that
                // Windows puts on a checked button must not remain visible.
                EXPECT_EQ(z == 0 ? BST_UNCHECKED : BST_CHECKED, d.Check(kPrikazi));
                EXPECT_EQ(z == 2 ? BST_CHECKED : BST_UNCHECKED, d.Check(kObrni));
            },
            [&](CProbniDlg& d)
            {
                // Leaves 2 as the value to remember before the state is made indeterminate below.
                if (s.pocetak == -2) d.m_zavrsetak.PostaviZavrsetak(2);
                if (s.pocetak < 0)
                    d.m_zavrsetak.PostaviNeodredjeno();
                else
                    d.m_zavrsetak.PostaviZavrsetak(s.pocetak);
            });
}

// Puts a space before each entry and stops at n or at the end of the list, so a short list is no
// error and an empty one adds nothing to the line.
std::string Niz(const CStringArray& a, int n)
{
    std::string t;
    for (int i = 0; i < a.GetSize() && i < n; ++i)
        t += " " + uzorak::Utf8(a[i].GetString());
    return t;
}

// Each starting set of labels, every control worked in turn: the labels the targets get, the
// proposals of both kinds and what the owner is told after each step (the pairs of the earlier
// starts stay in the drawing and take their labels from the proposals).
TEST_F(KontrolneGrupeSimbolaTest, EveryControlWorkedInTurnForEachStart)
{
    struct SSlucaj
    {
        const char* ime;
        Labele labele, ostale;
    } const slucajevi[] = {
        {"letters, one in common", {L"B", L"A", L"C"}, {}},
        {"numbers, others carry 1 and B", {L"1", L"2", L"3"}, {L"B", L"1"}},
        {"mixed kinds", {L"A", L"1"}, {}},
        {"one target", {L"D"}, {L"E"}},
    };
    std::string zapis;
    for (const SSlucaj& s : slucajevi)
        Pokreni(s.labele, s.ostale,
                [&](CProbniDlg& d)
                {
                    stanje::SOpcije o;
                    // The entries include a number, letters, an empty text and a mix of both, so
                    // each kind meets texts that do not belong to it.
                    o.unosi = {L"7", L"Y", L"", L"x1", L"Z"};
                    o.dugmad = {kDekadni, kSlova};
                    // Called while the dialog is open, so it reads the live labels, proposals and
                    // check states, not values saved at the start.
                    o.dodatno = [&]
                    {
                        return "labels" + Niz(d.m_labela.Labele(), 10) + "\nproposed numbers" +
                               Niz(d.m_labela.PredloziDekadni(), 4) + "\nproposed letters" +
                               Niz(d.m_labela.PredloziSlova(), 4) + "\nkind " +
                               std::to_string(d.m_labela.GetTip()) + " buttons " +
                               std::to_string(d.Check(kDekadni)) + "/" + std::to_string(d.Check(kSlova)) +
                               " told " + std::to_string(d.m_nPromenaLabela) + " ends " +
                               std::to_string(d.m_zavrsetci.size()) + "\n";
                    };
                    zapis += std::string("##### ") + s.ime + "\n" + stanje::Isprobaj(d.m_hWnd, o);
                });
    // The four starts are joined into one text and checked once. Because pairs of earlier starts
    // influence later proposals, adding or reordering starts can also change the text of the
    // starts that follow.
    uzorak::Proveri("cmdsections/tests/uzorci/LabelaCtrlGroup.txt", zapis);
}

} // namespace
} // namespace KontrolneGrupeSimbolaTests
