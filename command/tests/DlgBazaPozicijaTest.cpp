/*
 * Runs the bar position dialog, either directly or through the PozS command, with a scripted
 * driver in the place of the user. Each test puts positions into a fresh drawing, queues steps on
 * the driver and then starts the dialog; each dialog that opens takes the next step, and message
 * boxes are recorded. Where the command asks for points, the answers are queued before it starts.
 * Checks made after the run look at the drawing, the output or the recorded messages, while those
 * on controls sit inside the steps, when the windows exist.
 */
#include "command/CommandHandlers.h"
#include "command/DlgBazaPozicija.h"
#include "command/GridCellOblikPoz.h"
#include "command/PozInfo.h"
#include "command/tests/CommandLineFixture.h"
#include "coresvc/tests/ScratchFolder.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "entitystore/tests/TestKlase.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "ui/CButton.h"
#include "ui/DialogTemplate.h"
#include "ui/CComboBox.h"
#include "ui/TestDriver.h"
#include "ui/gridctrl/GridCtrl.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace DlgBazaPozicijaTests
{
// Records the message boxes; every dialog gets the steps of the test, in turn.
class Vozac : public ui::Driver
{
public:
    // Puts itself in as the driver and gives the place back in the destructor. It must therefore
    // be alive before the dialog or command starts, and nested drivers must go in reverse order.
    Vozac() : m_pre(ui::GetDriver()) { ui::SetDriver(this); }
    ~Vozac() override { ui::SetDriver(m_pre); }
    void OnDialog(CDialog& dialog) override
    {
        // Counted before the queue is looked at, so a dialog without a step still shows up in the
        // total.
        ++m_dijalozi;
        if (m_koraci.empty()) return;
        // The step is copied and removed before it runs. Erasing destroys the original, and a
        // dialog opened from within the step must get the next one, not the same one again.
        auto korak = m_koraci.front();
        m_koraci.erase(m_koraci.begin());
        korak(dialog);
    }
    // The product's own box: its text (in its message field) here, its caption with the answer.
    bool TakesDialog(const CDialog& dialog) const override
    {
        const int kPoruka = 15002;
        // Any dialog with a message field counts as a message box, except the position dialog
        // itself. The text has to be read here because OnNumberedMessageBox receives only the
        // caption, and the false result leaves the dialog to go its usual way.
        if (dialog.GetTemplateId() != CDlgBazaPozicija::IDD && dialog.GetDlgItem(kPoruka))
            dialog.GetDlgItem(kPoruka)->GetWindowText(m_tekst);
        return false;
    }
    int OnNumberedMessageBox(const wchar_t* caption) override
    {
        // Pairs the caption with the text stored last by TakesDialog, which must therefore have
        // run for the same box. The type is 0 because this call brings none.
        m_poruke.push_back({m_tekst.GetString(), caption, 0});
        return 0;
    }
    int OnMessageBox(const wchar_t* text, const wchar_t* caption, UINT type) override
    {
        // The test's translator has no dictionary and says so once.
        if (!caption) return 0;
        m_poruke.push_back({text, caption, type});
        return 0;
    }
    struct SPoruka
    {
        std::wstring tekst, naslov;
        UINT tip;
    };
    // Mutable because TakesDialog is const and still has to store the text.
    mutable CString m_tekst;
    std::vector<std::function<void(CDialog&)>> m_koraci;
    std::vector<SPoruka> m_poruke;
    int m_dijalozi = 0;

private:
    ui::Driver* m_pre;
};

CString Tekst(CDialog& d, int id)
{
    CString t;
    d.GetDlgItem(id)->GetWindowText(t);
    return t;
}

// The cast is unchecked, so this works only while the dialog has its own grid object bound to
// control 10001.
CGridCtrl& Grid(CDialog& d)
{
    return *static_cast<CGridCtrl*>(d.GetDlgItem(10001));
}

// The text as the control answers it (the mixed-font labels keep their own).
std::wstring Labela(CDialog& d, int id)
{
    // Room for 63 characters and the terminating zero; a longer label would come back cut.
    wchar_t buffer[64] = {};
    ::SendMessageW(d.GetDlgItem(id)->m_hWnd, WM_GETTEXT, 64, (LPARAM)buffer);
    return buffer;
}

bool Vidljiv(CDialog& d, int id)
{
    // IsWindowVisible is also false when a parent window is hidden, so the answer counts on the
    // dialog itself being shown.
    return ::IsWindowVisible(d.GetDlgItem(id)->m_hWnd);
}

bool Omogucen(CDialog& d, int id)
{
    return ::IsWindowEnabled(d.GetDlgItem(id)->m_hWnd);
}

// A click on the row's shape cell, with Ctrl held for adding it to the selection.
void KlikNaRed(CDialog& d, int red, bool ctrl = false)
{
    CGridCtrl& g = Grid(d);
    // The row is scrolled into view first, because the click needs the rectangle of a cell that is
    // on the screen.
    g.EnsureVisible(red, 2);
    CRect r;
    // A failed ASSERT leaves only this helper; the calling step goes on.
    ASSERT_TRUE(g.GetCellRect(red, 2, &r));
    CPoint p = r.CenterPoint();
    g.ClientToScreen(&p);
    // The key state is set just for this click and released after it, so a later plain click does
    // not add to the selection. Pumping the messages lets the grid and dialog react before the
    // caller checks them.
    ui::SetKeyDown(VK_CONTROL, ctrl);
    ui::test::ClickAt(p, d.m_hWnd);
    ui::SetKeyDown(VK_CONTROL, false);
    ui::test::Pump();
}

class DlgBazaPozicijaTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        ASSERT_TRUE(RegistrujKlase());
        m_db = std::make_unique<AcDbDatabase>();
        // The managers made without an argument in these tests work on the working database, so it
        // has to be set before the first of them.
        acdbHostApplicationServices()->setWorkingDatabase(m_db.get());
        ASSERT_TRUE(CDokument::InitDocument(m_db.get()));
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
    void TearDown() override
    {
        // Clears the host's pointer while the database still exists; m_db is destroyed only with
        // the fixture object.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        CommandLineFixture::TearDown();
    }

    // A straight bar of the length along x, or in the xz plane when tilted.
    CId Pozicija(int broj, double duzina = 100, const wchar_t* celik = L"", APozicijaSipke* p = nullptr,
                 bool nagnuta = false)
    {
        CBaseManager mgr;
        // A caller may bring its own kind of position, such as a variable one; it is handed over
        // to the formwork here and must not be deleted by the caller.
        if (!p) p = new CPozicijaSipke;
        p->SetRedniBr(broj);
        // An empty steel name leaves the position with the one it was created with.
        if (*celik) p->SetStrCelik(celik);
        CPoliLinija3d poli;
        poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(duzina, 0, nagnuta ? duzina : 0)), TPL_KRAJ, 0,
                          CToler::gDefltTol);
        // A second segment of 50 along y closes the shape. With length 100 and the tilt the points
        // are (0,0,0), (100,0,100) and (100,50,100), so the first segment is then about 141.4 long
        // and not 100.
        poli.DodajSegment(
            CDuz(CTacka(duzina, 0, nagnuta ? duzina : 0), CTacka(duzina, 50, nagnuta ? duzina : 0)), TPL_KRAJ,
            0, CToler::gDefltTol);
        CGeometrijaSipke g;
        g.SetPoliLinija3d(poli, CToler::gDefltTol);
        p->SetGeometrijuSipke(g);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        // The array object belongs to the caller; the temporary unique_ptr frees it at the end of
        // this statement, before the formwork is closed.
        CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }

    // Gives the whole drawing as text, so that two calls compare every value written out and not
    // just chosen fields. The file is read as binary to keep the bytes as they were written.
    std::string Dxf()
    {
        const std::wstring file = (m_folder.Path() / "crtez.dxf").wstring();
        std::wstring why;
        EXPECT_EQ(Acad::eOk, m_db->dxfOut(file.c_str(), &why));
        std::ifstream in(std::filesystem::path(file), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::unique_ptr<AcDbDatabase> m_db;
    CScratchFolder m_folder;
    CId m_oplata;
};

TEST_F(DlgBazaPozicijaTest, BezPozicijaSamoUpozorenje)
{
    Vozac v;
    PozS();
    ASSERT_EQ(1u, v.m_poruke.size());
    EXPECT_EQ(L"Ne postoji ni jedna pozicija sipke.", v.m_poruke[0].tekst);
    EXPECT_EQ(L"Upozorenje", v.m_poruke[0].naslov);
    EXPECT_EQ(0, v.m_dijalozi);
    // A depth of 0 shows that the command gave back the resource module even when it leaves early
    // without a dialog.
    EXPECT_EQ(0, ui::ResourceModuleDepth());
}

TEST_F(DlgBazaPozicijaTest, ListaPoBrojevimaSaZaglavljemISlikama)
{
    // Created out of order, so the ascending rows below cannot come from the order of creation.
    const CId p3 = Pozicija(3), p1 = Pozicija(1), p2 = Pozicija(2);
    {
        // 2 a stirrup used by a bar, with no pieces; 1 unused with no pieces.
        CBaseManager mgr;
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(p2));
        p->SetUzengija(1);
        mgr.closeobj(p);
        auto* s = new CSipka;
        CId sipka;
        ASSERT_TRUE(mgr.addent(sipka, s));
        p = static_cast<APozicijaSipke*>(mgr.getobjW(p2));
        std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0));
        mgr.closeobj(p);
    }
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            CGridCtrl& g = Grid(d);
            // Three positions and the header row.
            ASSERT_EQ(4, g.GetRowCount());
            EXPECT_EQ(L"1", g.GetItemText(1, 0));
            EXPECT_EQ(L"2", g.GetItemText(2, 0));
            EXPECT_EQ(L"3", g.GetItemText(3, 0));
            EXPECT_EQ(2, g.GetItemImage(0, 0));
            EXPECT_EQ(L"D.o.", g.GetItemText(0, 1));
            EXPECT_EQ(L"Oblik", g.GetItemText(0, 2));
            EXPECT_EQ(L"Arm", g.GetItemText(0, 3));
            EXPECT_EQ(L"\u00D8", g.GetItemText(0, 4));
            EXPECT_GE(g.GetRowHeight(1), 26);
            EXPECT_EQ(5, g.GetItemImage(1, 0));
            EXPECT_EQ(5, g.GetItemImage(3, 0));
            EXPECT_TRUE(g.GetCell(1, 2)->IsKindOf(RUNTIME_CLASS(CGridCellOblikPoz)));
            d.EndDialog(IDCANCEL);
        });
    PozS();
    EXPECT_EQ(1, v.m_dijalozi);
    EXPECT_EQ(0, ui::ResourceModuleDepth());
    (void)p1;
    (void)p3;
}

TEST_F(DlgBazaPozicijaTest, JednakiBrojeviZadrzavajuRedOplate)
{
    // The numbers 2, 1, 2 must come out as b, a, c: the two positions numbered 2 keep the order
    // they have in the formwork. The id array starts at 0, unlike the grid rows, which start at 1.
    const CId a = Pozicija(2), b = Pozicija(1), c = Pozicija(2);
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            ASSERT_EQ(3, dlg.m_PozicijeIdArr.GetSize());
            EXPECT_EQ(b, dlg.m_PozicijeIdArr[0]);
            EXPECT_EQ(a, dlg.m_PozicijeIdArr[1]);
            EXPECT_EQ(c, dlg.m_PozicijeIdArr[2]);
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

TEST_F(DlgBazaPozicijaTest, KolicinaSaKolicinomOplate)
{
    const CId p = Pozicija(1);
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        o->SetKolicina(3);
        mgr.closeobj(o);
        auto* q = static_cast<APozicijaSipke*>(mgr.getobjW(p));
        q->SetDeltaKomada(4);
        mgr.closeobj(q);
    }
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            // No bar is placed, so the 4 pieces come from the added count alone; times 3 formworks
            // that makes 12.
            EXPECT_EQ(L"4 x 3 = 12", Tekst(d, 1129));
            EXPECT_EQ(L"x 3", Tekst(d, 1266));
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

TEST_F(DlgBazaPozicijaTest, DrugiRedPrebacujePrikazNaSipkeOplate)
{
    Pozicija(1), Pozicija(2);
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& prikaz = *static_cast<CComboBox*>(d.GetDlgItem(1106));
            EXPECT_EQ(0, prikaz.GetCurSel());
            EXPECT_TRUE(Vidljiv(d, 1156));
            KlikNaRed(d, 2, true);
            // The count is in cells: two rows of four columns, without the number column.
            EXPECT_EQ(8, Grid(d).GetSelectedCount());
            EXPECT_EQ(1, prikaz.GetCurSel());
            EXPECT_FALSE(Vidljiv(d, 1156));
            // A plain click goes back to a single row, and the display choice must return with it.
            KlikNaRed(d, 1);
            EXPECT_EQ(0, prikaz.GetCurSel());
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

TEST_F(DlgBazaPozicijaTest, RavanskaIKosaSipka)
{
    Pozicija(1), Pozicija(2, 100, L"", nullptr, true);
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            // Row 1 lies in the xy plane and gives type 0. Row 2 rises 100 in z over 100 in x and
            // gives type 1, and the same label control then reads Dz.
            EXPECT_EQ(0, dlg.m_nTipGeometrije);
            EXPECT_EQ(360.0, dlg.m_editSegment[3].GetMaxRange());
            EXPECT_EQ(L"#ga#g =", Labela(d, 1155));
            KlikNaRed(d, 2);
            EXPECT_EQ(1, dlg.m_nTipGeometrije);
            EXPECT_EQ(L"Dz =", Labela(d, 1155));
        });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

TEST_F(DlgBazaPozicijaTest, PromenljivaSakrivaPanelSegmenta)
{
    Pozicija(1, 100, L"", new CVarPozicijaSipke);
    Vozac v;
    v.m_koraci.push_back([&](CDialog& d) { EXPECT_FALSE(Vidljiv(d, 1156)); });
    CDlgBazaPozicija dlg;
    dlg.DoModal();
}

// The table is indexed by number, with nonzero meaning taken. The search starts after the given
// number and wraps, so 9999 leads to 1. From 5 with 6 taken it gives 7. When 1 to 9999 are all
// taken it returns 0 and sets the number to 0, even though entry 0 is free.
TEST_F(DlgBazaPozicijaTest, SledeciSlobodanBroj)
{
    std::vector<unsigned char> zauzeti(10000, 0);
    int broj = -1;
    EXPECT_EQ(1, CDlgBazaPozicija::SledeciSlobodanBroj(9999, zauzeti.data(), broj));
    EXPECT_EQ(1, broj);
    zauzeti[6] = 1;
    EXPECT_EQ(1, CDlgBazaPozicija::SledeciSlobodanBroj(5, zauzeti.data(), broj));
    EXPECT_EQ(7, broj);
    std::fill(zauzeti.begin() + 1, zauzeti.end(), 1);
    EXPECT_EQ(0, CDlgBazaPozicija::SledeciSlobodanBroj(3, zauzeti.data(), broj));
    EXPECT_EQ(0, broj);
}

// Ds taken from the drawing: the dialog ends with 2, the command asks two points on the
// command line and the dialog comes back with the length; Cancel then discards the change.
TEST_F(DlgBazaPozicijaTest, DuzinaSaCrtezaPaCancelVracaCrtez)
{
    Pozicija(1);
    const std::string pre = Dxf();
    Vozac v;
    v.m_koraci.push_back([&](CDialog& d) { ui::test::Click(d.GetDlgItem(1050)->m_hWnd); });
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            auto& dlg = static_cast<CDlgBazaPozicija&>(d);
            // The points 0,0 and 3,4 are 5 apart, as 9 + 16 = 25.
            EXPECT_DOUBLE_EQ(5.0, dlg.m_editSegment[0].GetValue());
            ui::test::Click(d.GetDlgItem(IDCANCEL)->m_hWnd);
        });
    Answer({L"pt 0,0", L"pt 3,4"});
    PozS();
    EXPECT_EQ(2, v.m_dijalozi);
    const std::wstring izlaz = Output();
    EXPECT_NE(std::wstring::npos, izlaz.find(L"Prva tacka"));
    EXPECT_NE(std::wstring::npos, izlaz.find(L"Druga tacka"));
    // The equal text proves that Cancel in the second dialog also undid the length taken in the
    // first round.
    EXPECT_EQ(pre, Dxf());
}

TEST_F(DlgBazaPozicijaTest, EscPriIzboruVracaDijalogBezPromene)
{
    Pozicija(1);
    Vozac v;
    v.m_koraci.push_back([&](CDialog& d) { ui::test::Click(d.GetDlgItem(1050)->m_hWnd); });
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            // Esc leaves the first segment at the 100 given by the helper, and m_nIzlaz reads 0 in
            // the dialog that came back.
            EXPECT_DOUBLE_EQ(100.0, static_cast<CDlgBazaPozicija&>(d).m_editSegment[0].GetValue());
            EXPECT_EQ(0, static_cast<CDlgBazaPozicija&>(d).m_nIzlaz);
        });
    Answer({L"esc"});
    PozS();
    EXPECT_EQ(2, v.m_dijalozi);
}

TEST_F(DlgBazaPozicijaTest, OKCuvaTekucuPozicijuIOplatu)
{
    Pozicija(1);
    const CId p2 = Pozicija(2);
    Vozac v;
    v.m_koraci.push_back(
        [&](CDialog& d)
        {
            KlikNaRed(d, 2);
            ui::test::Click(d.GetDlgItem(IDOK)->m_hWnd);
        });
    PozS();
    // The document is read only after the command has ended, so the check sees what OK left in the
    // drawing.
    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    EXPECT_EQ(p2, d->GetTekucaPozicija());
    EXPECT_EQ(m_oplata, d->GetTekucaOplata());
    mgr.closeobj(d);
}

// The corner marks of the shape cell from the record of a position.
TEST(GridCellOblikPozTest, PozInfoToFlags)
{
    struct SSlucaj
    {
        // A pointer to member lets each row switch on one field of an otherwise default record.
        int SPozInfo::*polje;
        int vrednost;
        int oznake;
    };
    const SSlucaj slucajevi[] = {
        {&SPozInfo::m_b3d, 1, 1 + 16},
        {&SPozInfo::m_bPosebnoOblikovanje, 1, 2 + 16},
        {&SPozInfo::m_bPrekoracenaDuzinaZaPrevoz, 1, 4 + 16},
        {&SPozInfo::m_bZadataDuzinaZaPrevoz, 1, 8 + 16},
        {&SPozInfo::m_bIspravnoOblikovanje, 1, 0},
        {&SPozInfo::m_bZadatPolozajUIzvestaju, 1, 32 + 16},
        {&SPozInfo::m_bPopravkaDuzine, 1, 256 + 16},
        {&SPozInfo::m_bPolarnoObelezavanje, 1, 64 + 16},
        {&SPozInfo::m_bObelezavanjePrecnika, 1, 128 + 16},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SPozInfo info;
        info.*s.polje = s.vrednost;
        // Starts at -1, with every bit set, so the right answer appears only if the call assigns
        // the value and does not add bits to it.
        int oznake = -1;
        CGridCellOblikPoz::PozInfoToFlags(info, oznake);
        EXPECT_EQ(s.oznake, oznake);
    }
    // Correct shaping removes the 16 that the other marks get when it is unset. Of the two length
    // marks the exceeded one wins, so the result is 4 and not 4 + 8 = 12.
    SPozInfo oba;
    oba.m_bIspravnoOblikovanje = 1;
    oba.m_bPrekoracenaDuzinaZaPrevoz = oba.m_bZadataDuzinaZaPrevoz = 1;
    int oznake = 0;
    CGridCellOblikPoz::PozInfoToFlags(oba, oznake);
    EXPECT_EQ(4, oznake);
}
} // namespace DlgBazaPozicijaTests
