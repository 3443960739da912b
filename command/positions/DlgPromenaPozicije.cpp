/*
 * Asks for a target formwork and a free number for the positions selected in the parent dialog.
 * PopuniOplate lists the formworks with enough room, and PopuniBrojeve lists the free numbers of
 * the chosen one and runs again when that choice changes. Nothing is moved here: the result is
 * left in m_idOdredisneOplate and m_nNoviRedniBroj for whoever opened the dialog. Objects are
 * opened through the parent's m_manager, so the parent must outlive this dialog.
 */
#include "command/positions/DlgPromenaPozicije.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "command/positions/DlgBazaPozicija.h"
#include "command/core/StrogoOtvaranje.h"
#include "command/positions/BrojeviPozicija.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "ui/DialogTemplate.h"

#include <cwchar>
#include <memory>
#include <vector>

namespace
{
ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CDlgPromenaPozicije::IDD;
    t.caption = ZA_PREVOD(L"Promena pozicije");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 271, 88};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    const DWORD kombo = tab | CBS_DROPDOWNLIST | WS_VSCROLL;
    t.items.push_back({L"ComboBox", L"", 1122, kombo, 0, RECT{12, 16, 150, 12}});
    t.items.push_back({L"ComboBox", L"", 1001, kombo, 0, RECT{184, 16, 75, 12}});
    t.items.push_back({L"Button", L"OK", IDOK, tab | BS_DEFPUSHBUTTON, 0, RECT{80, 62, 50, 16}});
    t.items.push_back({L"Button", L"Cancel", IDCANCEL, tab | BS_PUSHBUTTON, 0, RECT{140, 62, 50, 16}});
    t.items.push_back({L"Button", ZA_PREVOD(L"Oplata"), -1, v | BS_GROUPBOX, 0, RECT{5, 4, 164, 34}});
    t.items.push_back({L"Button", ZA_PREVOD(L"Pozicija"), -1, v | BS_GROUPBOX, 0, RECT{177, 4, 89, 34}});
    return t;
}
} // namespace

void CDlgPromenaPozicije::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

CDlgPromenaPozicije::CDlgPromenaPozicije(CWnd* parent)
    : CDialog(IDD, parent), m_pParent(dynamic_cast<CDlgBazaPozicija*>(parent)), m_cmbOplata(this)
{
    S4_ASSERT(m_pParent);
}

void CDlgPromenaPozicije::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, 1122, m_cmbOplata);
    DDX_Control(dx, 1001, m_cmbBroj);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CDlgPromenaPozicije::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOk, m_btnCancel);
    PopuniOplate();
    // Without a formwork with room there is no row to index below, and nothing that OK could
    // confirm.
    if (m_arrOplata.GetSize() == 0)
    {
        m_btnOk.EnableWindow(FALSE);
        return TRUE;
    }
    m_idOdredisneOplate = m_arrOplata[m_cmbOplata.GetCurSel()];
    return TRUE;
}

// Lists the formworks that can take all k selected positions. The parent must have a formwork
// chosen, because its current one is preselected here when it has room.
void CDlgPromenaPozicije::PopuniOplate()
{
    m_arrOplata.RemoveAll();
    m_cmbOplata.ResetContent();
    CArray<int, int> redovi;
    const int k = m_pParent->IzabraniRedovi(redovi);
    const int nSelInParent = m_pParent->m_cmbOplata.GetCurSel();
    S4_ASSERT(nSelInParent >= 0 && nSelInParent < (int)m_pParent->m_OplateIdArr.GetSize());
    const CId tekuca = m_pParent->m_OplateIdArr[nSelInParent];
    CBaseManager& mgr = m_pParent->m_manager;
    CDokument* d = CDokument::getR(mgr);
    std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
    // Row 0 is the fallback when the parent's current formwork is not listed.
    int izbor = 0;
    for (int i = 0; i < oplate->BrojElemenata(); ++i)
    {
        const CId id = oplate->DajId(i);
        COplata* o = OtvoriStrogo<COplata>(mgr, id);
        const int b = std::unique_ptr<AObjectIdArray>(o->ObjectArrayR(0))->BrojElemenata();
        // Room is the highest allowed number less the count of positions. If the limit were 100, a
        // formwork with 97 positions would take 3 selected ones but not 4.
        if (APozicijaSipke::kNajveciRedniBroj - b >= k)
        {
            if (id == tekuca) izbor = (int)m_arrOplata.GetSize();
            m_arrOplata.Add(id);
            m_cmbOplata.AddString(o->GetNazivSaRbr());
        }
        mgr.closeobj(o);
    }
    oplate.reset();
    mgr.closeobj(d);
    // The choice must be set first, since PopuniBrojeve reads it from the combo and asserts that
    // it is valid. That is also why an empty list skips the call.
    m_cmbOplata.SetCurSel(izbor);
    if (m_arrOplata.GetSize() > 0) PopuniBrojeve();
}

// Marks the numbers used in the chosen formwork and offers the rest. It also stores the target
// formwork, so the id and the offered numbers stay in step.
void CDlgPromenaPozicije::PopuniBrojeve()
{
    const int nSel = m_cmbOplata.GetCurSel();
    S4_ASSERT(nSel >= 0 && nSel < (int)m_arrOplata.GetSize());
    m_idOdredisneOplate = m_arrOplata[nSel];
    const int N = APozicijaSipke::kNajveciRedniBroj;
    std::vector<int> zauzeti(N, 0);
    CBaseManager& mgr = m_pParent->m_manager;
    COplata* o = OtvoriStrogo<COplata>(mgr, m_idOdredisneOplate);
    std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
    for (int i = 0; i < lista->BrojElemenata(); ++i)
    {
        APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(mgr, lista->DajId(i));
        // Number n is marked at index n - 1, so number 4 sets zauzeti[3]. A number outside 1 to N
        // would fall outside the vector and is passed over.
        if (p->GetRedniBroj() >= 1 && p->GetRedniBroj() <= N) zauzeti[p->GetRedniBroj() - 1] = 1;
        mgr.closeobj(p);
    }
    lista.reset();
    mgr.closeobj(o);
    m_cmbBroj.SetRedraw(FALSE);
    m_cmbBroj.ResetContent();
    int izbor = -1;
    // izbor is handed to Slobodni together with the marks; its value after the call is the row
    // selected below.
    for (int b : CBrojeviPozicija::Slobodni(zauzeti.data(), N, izbor))
    {
        CString t;
        // The leading spaces do no harm in OnOK, because wcstol skips them: "    12" is read as
        // 12.
        t.Format(L"    %d", b);
        m_cmbBroj.AddString(t);
    }
    // With several positions selected no number is proposed, and unless the user picks one, OnOK
    // reports -1.
    m_cmbBroj.SetCurSel(m_pParent->m_bVisePozicija ? -1 : izbor);
    m_cmbBroj.SetRedraw(TRUE);
}

void CDlgPromenaPozicije::OnExtComboBoxSelChanged(int id, int)
{
    if (id == 1122) PopuniBrojeve();
}

BOOL CDlgPromenaPozicije::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == 1122) return PopuniBrojeve(), TRUE;
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgPromenaPozicije::OnOK()
{
    // Reset first, so that a missing choice cannot leave an older number. OK closes the dialog in
    // that case too, so the caller must be ready for -1.
    m_nNoviRedniBroj = -1;
    const int i = m_cmbBroj.GetCurSel();
    if (i >= 0)
    {
        CString t;
        m_cmbBroj.GetLBText(i, t);
        m_nNoviRedniBroj = (int)std::wcstol(t.GetString(), nullptr, 10);
    }
    EndDialog(IDOK);
}
