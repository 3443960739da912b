// The dialog of variable positions formed by hand: how it opens on a constant and on a variable
// position, what OK makes of them, the law fields, and the interface Command calls.
#include "cmdbarseries/PromPozDlgInterfaceImp.h"
#include "cmdbarseries/dialogs/RucnoZadavanjePromPozDlg.h"
#include "testkit/PozicijeOplataFixture.h"
#include "entitystore/ManagerZaPromenuVarijabilnostiPozicija.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "ui/DialogTemplate.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace RucnoZadavanjePromPozDlgTests
{
using Dlg = CRucnoZadavanjePromPozDlg;

// The test driver that also answers the product's numbered boxes from a queue (1 OK, 2 Cancel)
// and keeps their texts and captions.
class Vozac : public ui::test::Driver
{
public:
    // The text of a numbered box is caught here, because OnNumberedMessageBox is given only the
    // caption. A dialog without control 15002 leaves the last text as it was, and the base driver
    // still decides whether to take the dialog.
    bool TakesDialog(const CDialog& dialog) const override
    {
        if (CWnd* poruka = dialog.GetDlgItem(15002)) poruka->GetWindowText(m_tekst);
        return ui::test::Driver::TakesDialog(dialog);
    }
    // Logs "text | caption" first and then answers from the front of the queue, so a box that
    // finds the queue empty is still recorded. The 0 returned then is neither OK (1) nor Cancel
    // (2).
    int OnNumberedMessageBox(const wchar_t* naslov) override
    {
        m_poruke.push_back(std::wstring(m_tekst.GetString()) + L" | " + naslov);
        if (m_odgovori.empty()) return 0;
        const int odgovor = m_odgovori.front();
        m_odgovori.erase(m_odgovori.begin());
        return odgovor;
    }
    std::vector<int> m_odgovori;
    std::vector<std::wstring> m_poruke;
    // Mutable because TakesDialog is const and still has to store the text it reads.
    mutable CString m_tekst;
};

class RucnoZadavanjePromPozDlgTest : public PozicijeOplataFixture
{
protected:
    void SetUp() override
    {
        PozicijeOplataFixture::SetUp();
        Dlg::RegistrujResurse((HINSTANCE)0x23002);
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        // One drawing unit is 0.01 m, so the length of 200 that the tests read from the line
        // stands for 200 * 0.01 = 2 m.
        d->SetKolikoJeMetaraACADUnit(0.01);
        mgr.closeobj(d);
    }
    // Runs the interface on the position with the steps and the answers of the warning; its
    // answer, the result in nova.
    bool Pokreni(CId const& pozicija, CId& nova, std::function<void(Dlg&)> koraci,
                 std::vector<int> upozorenja = {})
    {
        Vozac driver;
        // The cast relies on the dialog being picked by its own IDD. The steps run inside the
        // interface call below, so they have to end by closing the dialog, with OK or Cancel, for
        // that call to return.
        driver.ExpectDialog(Dlg::IDD, [&](CDialog& d) { koraci(static_cast<Dlg&>(d)); });
        // The answers must be queued before the interface is called, since the warnings come up
        // while that call is still running.
        driver.m_odgovori = upozorenja;
        CPromPozDlgInterfaceImp imp;
        // The depth is compared on both sides of the call, so every test that goes through here
        // also checks that the resource module stack is left as it was found, after OK and after
        // Cancel alike.
        const int dubina = ui::ResourceModuleDepth();
        const bool ok = imp.RucnoZadajPromenljivuPoziciju(pozicija, nova);
        EXPECT_EQ(dubina, ui::ResourceModuleDepth());
        EXPECT_TRUE(driver.Failures().empty());
        // An answer left in the queue means that fewer warnings came up than the test planned for.
        EXPECT_TRUE(driver.m_odgovori.empty());
        // Copied out because the driver ends with this method, while the tests compare the texts
        // afterwards.
        m_poruke = driver.m_poruke;
        return ok;
    }
    static CString Tekst(CDialog& d, int id)
    {
        CString t;
        d.GetDlgItem(id)->GetWindowText(t);
        return t;
    }
    static bool Omogucen(CDialog& d, int id) { return ::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd); }
    // Types the text into the edit and leaves it, so that it commits.
    static void Kucaj(CDialog& d, int id, const wchar_t* tekst)
    {
        ui::test::Focus(d.GetDlgItem(id)->m_hWnd);
        ui::test::ReplaceText(d.GetDlgItem(id)->m_hWnd, tekst);
        // The focus needs another control to go to. Leaving kBrojSerija for itself would commit
        // nothing, so for that field the focus moves to kSumaL, and for the others to kBrojSerija.
        ui::test::Focus(d.GetDlgItem(Dlg::kBrojSerija == id ? Dlg::kSumaL : Dlg::kBrojSerija)->m_hWnd);
    }
    static void Klik(CDialog& d, int id) { ui::test::Click(d.GetDlgItem(id)->m_hWnd); }
    bool Konstantna(CId const& id)
    {
        CBaseManager mgr(&m_db);
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(id));
        EXPECT_NE(nullptr, p);
        // Read before closeobj, while the object is still open. An id that is not an
        // APozicijaSipke fails the check above and yields false without being dereferenced.
        const bool k = p && p->Konstantna();
        mgr.closeobj(p);
        return k;
    }
    std::vector<std::wstring> m_poruke;

    // A variable position of the constant one, a law on every segment.
    CId Promenljiva(CId const& konstantna)
    {
        const CId id = CManagerZaPromenuVarijabilnostiPozicija::KonstantnaUPromenljivu(konstantna, nullptr);
        EXPECT_FALSE(id.IsNull());
        return id;
    }
};

TEST_F(RucnoZadavanjePromPozDlgTest, CancelChangesNothingAndTheResourceStackIsBalanced)
{
    CId nova;
    EXPECT_FALSE(Pokreni(m_prazna, nova, [](Dlg& d) { Klik(d, IDCANCEL); }));
    EXPECT_TRUE(nova.IsNull());
    EXPECT_TRUE(Konstantna(m_prazna));
}

TEST_F(RucnoZadavanjePromPozDlgTest, AConstantPositionBecomesVariableAfterTheWarning)
{
    CId nova;
    // Starts as false, so the check after the run also fails if a failed ASSERT leaves the steps
    // early: ASSERT returns from the lambda only, not from the test.
    bool ostao = false;
    const bool ok = Pokreni(m_prazna, nova,
                            [&](Dlg& d)
                            {
                                // A line of 2 m in one segment with 5 pieces, one series.
                                const CLinijaSerije& l = d.RadnaPozicija().GetLinijaSerije();
                                ASSERT_EQ(1, l.GetSegmenteLS().GetSize());
                                EXPECT_NEAR(200, l.GetDuzinaSegmenta(0, 0, CToler::gDefltTol), 1e-9);
                                // The line crosses its bars at right angles: the total shows all of it.
                                EXPECT_NEAR(200, d.m_edSumaL.GetValue(), 1e-9);
                                EXPECT_EQ(5, d.m_edN.GetValue());
                                EXPECT_EQ(1, d.m_edBrojSerija.GetValue());
                                EXPECT_TRUE(d.RadnaPozicija().GetRucnoPravljena());
                                // Cancel in the warning goes back to the dialog.
                                Klik(d, IDOK);
                                // The first OK was answered with 2, so the window must still exist
                                // and no result may have been made yet.
                                ostao = ::IsWindow(d.m_hWnd) && d.DajRezultat().IsNull();
                                // The second OK raises the warning again and takes the 1 from the
                                // queue, which lets the conversion go on.
                                Klik(d, IDOK);
                            },
                            {2, 1});
    EXPECT_TRUE(ostao);
    // Two equal entries, one for each press of OK: the refused warning is asked again rather than
    // remembered.
    EXPECT_EQ(m_poruke, (std::vector<std::wstring>(2, L"Svi segmenti su iste duzine | Upozorenje")));
    ASSERT_TRUE(ok);
    ASSERT_FALSE(nova.IsNull());
    EXPECT_NE(m_prazna, nova);
    EXPECT_FALSE(Konstantna(nova));
}

TEST_F(RucnoZadavanjePromPozDlgTest, WithoutSeriesAConstantPositionStaysItself)
{
    CId nova;
    ASSERT_TRUE(Pokreni(m_prazna, nova,
                        [](Dlg& d)
                        {
                            // With zero series there is nothing to convert, so the call still
                            // succeeds but hands back the same id, and no warning answer is
                            // queued.
                            Kucaj(d, Dlg::kBrojSerija, L"0");
                            Klik(d, IDOK);
                        }));
    EXPECT_EQ(m_prazna, nova);
    EXPECT_TRUE(Konstantna(m_prazna));
}

TEST_F(RucnoZadavanjePromPozDlgTest, AVariablePositionShowsItsDataAndTakesTheEditsBack)
{
    const CId var = Promenljiva(m_prazna);
    CId nova;
    ASSERT_TRUE(Pokreni(var, nova,
                        [](Dlg& d)
                        {
                            const CFunkcijaSegmenta* f = d.RadnaPozicija().GetFunSeg(0);
                            ASSERT_NE(nullptr, f);
                            EXPECT_NEAR(f->GetDsp(), d.m_edDsp.GetValue(), 1e-9);
                            Kucaj(d, Dlg::kDsk, L"55");
                            // The edit reaches the working position as soon as the field loses
                            // focus, before OK is pressed.
                            EXPECT_NEAR(55, d.RadnaPozicija().GetFunSeg(0)->GetDsk(), 1e-9);
                            Klik(d, IDOK);
                        }));
    // A variable position that stays variable is updated in place and keeps its id, unlike a
    // constant one, which gets a new id when converted.
    EXPECT_EQ(var, nova);
    CBaseManager mgr(&m_db);
    // Opened again from the database, so the 55 is proved to be stored and not just held in the
    // dialog's working position.
    auto* p = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjR(var));
    ASSERT_NE(nullptr, p);
    EXPECT_NEAR(55, p->GetFunSeg(0)->GetDsk(), 1e-9);
    mgr.closeobj(p);
}

TEST_F(RucnoZadavanjePromPozDlgTest, WithoutSeriesAVariablePositionBecomesConstant)
{
    const CId var = Promenljiva(m_prazna);
    CId nova;
    ASSERT_TRUE(Pokreni(var, nova,
                        [](Dlg& d)
                        {
                            Kucaj(d, Dlg::kBrojSerija, L"0");
                            Klik(d, IDOK);
                        }));
    ASSERT_FALSE(nova.IsNull());
    // Here the kind changes from variable to constant, so the result is another object with its
    // own id.
    EXPECT_NE(var, nova);
    EXPECT_TRUE(Konstantna(nova));
}

TEST_F(RucnoZadavanjePromPozDlgTest, RefusedOrUnchangedLawValuesLeaveTheLaw)
{
    const CId var = Promenljiva(m_prazna);
    CId nova;
    Pokreni(var, nova,
            [](Dlg& d)
            {
                // A copy, not a reference, so that later edits of the working position cannot
                // change the values compared against.
                const CFunkcijaSegmenta pre = *d.RadnaPozicija().GetFunSeg(0);
                const CString prikazano = Tekst(d, Dlg::kDsp);
                for (const wchar_t* t : {L"0", L"100000"})
                {
                    SCOPED_TRACE(t);
                    Kucaj(d, Dlg::kDsp, t);
                    EXPECT_EQ(prikazano, Tekst(d, Dlg::kDsp));
                    // Compared exactly, without a tolerance: a refused entry must not touch the
                    // stored number at all.
                    EXPECT_EQ(pre.GetDsp(), d.RadnaPozicija().GetFunSeg(0)->GetDsp());
                }
                // Retyping the shown text must not write it back. If the field shows fewer digits
                // than the law holds, parsing that text would shift the value slightly, and the
                // exact comparison would catch it.
                Kucaj(d, Dlg::kDsp, prikazano);
                EXPECT_EQ(pre.GetDsp(), d.RadnaPozicija().GetFunSeg(0)->GetDsp());
                Klik(d, IDCANCEL);
            });
}

TEST_F(RucnoZadavanjePromPozDlgTest, ProportionalWithOneSegmentKeepsTheLengthAtAHundred)
{
    CId nova;
    Pokreni(m_prazna, nova,
            [](Dlg& d)
            {
                Klik(d, Dlg::kProcentualno);
                EXPECT_NEAR(100, d.m_edL.GetValue(), 1e-9);
                // A single segment has to cover the whole line, so its share can only be 100
                // percent. The typed 50 would mean 100 of the 200 units, and it is turned back to
                // 100 with the length still 200.
                Kucaj(d, Dlg::kL, L"50");
                EXPECT_NEAR(100, d.m_edL.GetValue(), 1e-9);
                EXPECT_NEAR(200,
                            d.RadnaPozicija().GetLinijaSerije().GetDuzinaSegmenta(0, 0, CToler::gDefltTol),
                            1e-9);
                Klik(d, IDCANCEL);
            });
}

TEST_F(RucnoZadavanjePromPozDlgTest, TypedCountAndSpacingReachTheWorkingPositionAndTheFields)
{
    // This value is static and typing a spacing overwrites it with 40, so it is saved here and put
    // back at the end to keep the other tests independent of this one.
    const double poslednji = CLinijaSerije::gm_dPoslednjiZadatRazmak;
    CId nova;
    Pokreni(m_prazna, nova,
            [](Dlg& d)
            {
                // Returns a copy taken at the moment of the call, so it is called again after each
                // edit. A segment kept in a variable would go on showing the old count and
                // spacing.
                auto segment = [&d] { return d.RadnaPozicija().GetLinijaSerije().GetSegmenteLS()[0]; };
                Kucaj(d, Dlg::kN, L"9");
                EXPECT_EQ(9, segment().GetBrojKomada());
                EXPECT_EQ(9, d.m_edN.GetValue());
                // Count and spacing depend on each other: typing 9 pieces recalculates the
                // spacing, and typing the spacing of 40 below recalculates the count, while the
                // total length stays 200.
                EXPECT_NEAR(segment().GetRazmak(), d.m_edE.GetValue(), 1e-9);
                Kucaj(d, Dlg::kE, L"40");
                EXPECT_NEAR(40, segment().GetRazmak(), 1e-9);
                EXPECT_NEAR(40, d.m_edE.GetValue(), 1e-9);
                EXPECT_NEAR(40, CLinijaSerije::gm_dPoslednjiZadatRazmak, 1e-9);
                EXPECT_EQ(segment().GetBrojKomada(), d.m_edN.GetValue());
                EXPECT_NEAR(200, d.m_edSumaL.GetValue(), 1e-9);
                Klik(d, IDCANCEL);
            });
    CLinijaSerije::gm_dPoslednjiZadatRazmak = poslednji;
}

TEST_F(RucnoZadavanjePromPozDlgTest, ASegmentWithoutALawShowsEmptyDisabledFields)
{
    // The fixture's variable position has no laws: its lengths come from the drawing.
    CId nova;
    Pokreni(m_prom, nova,
            [](Dlg& d)
            {
                ASSERT_EQ(nullptr, d.RadnaPozicija().GetFunSeg(0));
                EXPECT_TRUE(Tekst(d, Dlg::kDsp).IsEmpty());
                // The fields are disabled as well as empty, since there is no law that could take
                // a typed value.
                EXPECT_FALSE(Omogucen(d, Dlg::kDsp));
                EXPECT_FALSE(Omogucen(d, Dlg::kFnb));
                Klik(d, IDCANCEL);
            });
}
// A visible control of the dialog: its place in the dialog and what it shows.
struct SKontrola
{
    HWND hwnd;
    // In screen coordinates, as GetWindowRect gives them. That is enough for comparing controls
    // with one another, but not for placing them in the dialog.
    RECT mesto;
    std::wstring klasa;
    DWORD stil;
};

std::vector<SKontrola> VidljiveKontrole(CDialog& d)
{
    std::vector<SKontrola> kontrole;
    // Walks the direct children only; windows nested inside a control are not listed.
    for (HWND w = ::GetWindow(d.m_hWnd, GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT))
    {
        // IsWindowVisible is also false when a parent is hidden, so the list has to be taken while
        // the dialog is on screen.
        if (!::IsWindowVisible(w)) continue;
        wchar_t klasa[64] = {};
        ::GetClassNameW(w, klasa, 64);
        RECT r;
        ::GetWindowRect(w, &r);
        kontrole.push_back({w, r, klasa, (DWORD)::GetWindowLongPtrW(w, GWL_STYLE)});
    }
    return kontrole;
}

// The width of the control's text in its own font.
int SirinaTeksta(HWND w, std::wstring const& tekst)
{
    HDC dc = ::GetDC(w);
    // Without this the text would be measured in the default font of the device context. A null
    // answer to WM_GETFONT means that the control uses the system font, which is already selected
    // then.
    if (HFONT font = (HFONT)::SendMessageW(w, WM_GETFONT, 0, 0)) ::SelectObject(dc, font);
    SIZE size{};
    ::GetTextExtentPoint32W(dc, tekst.c_str(), (int)tekst.size(), &size);
    ::ReleaseDC(w, dc);
    return size.cx;
}

TEST_F(RucnoZadavanjePromPozDlgTest, EveryLabelFitsItsTextAndNoControlsOverlap)
{
    CId nova;
    Pokreni(
        m_prazna, nova,
        [](Dlg& d)
        {
            const std::vector<SKontrola> kontrole = VidljiveKontrole(d);
            // The low four bits hold the button type, so a style such as 0x50000007 gives 7,
            // BS_GROUPBOX. Frames are left out of both checks because they surround other controls
            // by design.
            auto okvir = [](SKontrola const& k)
            { return k.klasa == L"Button" && (k.stil & 0xF) == BS_GROUPBOX; };
            for (SKontrola const& k : kontrole)
            {
                // The sum's label draws its own markup.
                if (okvir(k) || ::GetDlgCtrlID(k.hwnd) == Dlg::kNaslovSumeL) continue;
                const bool polje = k.klasa == L"Button" && ((k.stil & 0xF) == BS_AUTOCHECKBOX);
                // Only static labels and check boxes are measured; other controls still take part
                // in the overlap check below.
                if (k.klasa != L"Static" && !polje) continue;
                CString tekst;
                ::GetWindowTextW(k.hwnd, tekst.GetBuffer(256), 256);
                // Makes the string find its length again after the direct write; IsEmpty and
                // GetString depend on it.
                tekst.ReleaseBuffer();
                if (tekst.IsEmpty()) continue;
                // Room for the mark that a text missing from the dictionary is shown with.
                const std::wstring prikazano = L"#" + std::wstring(tekst.GetString());
                RECT r;
                ::GetClientRect(k.hwnd, &r);
                // The client rectangle starts at 0, so right is the width. A check box 100 pixels
                // wide has 100 - 17 = 83 left for its text, a label of the same width all 100.
                const int mesta = r.right - (polje ? 17 : 0);
                EXPECT_LE(SirinaTeksta(k.hwnd, prikazano), mesta) << "\"" << tekst.GetString() << "\"";
            }
            // Starting j after i compares each pair once and no control with itself.
            for (size_t i = 0; i < kontrole.size(); ++i)
                for (size_t j = i + 1; j < kontrole.size(); ++j)
                {
                    if (okvir(kontrole[i]) || okvir(kontrole[j])) continue;
                    RECT const &a = kontrole[i].mesto, &b = kontrole[j].mesto;
                    // Two controls overlap only if they do so both across and down. The
                    // comparisons are strict, so controls that merely touch pass: with a.right and
                    // b.left both 100, b.left < a.right is false.
                    EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
                        << ::GetDlgCtrlID(kontrole[i].hwnd) << " and " << ::GetDlgCtrlID(kontrole[j].hwnd);
                }
            Klik(d, IDCANCEL);
        });
}
} // namespace RucnoZadavanjePromPozDlgTests
