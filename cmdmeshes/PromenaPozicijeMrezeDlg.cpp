/*
 * Lets the user move the mesh positions selected in the parent dialog to a formwork and to an
 * ordinal in it. Opening fills the formwork list from the document through the parent's
 * transaction, and each choice of a formwork refills the list of free ordinals and stores the id
 * of that formwork. OK leaves the id and the ordinal in the members; nothing is written to the
 * drawing here. The array of ids runs parallel to the formwork list, so one index serves both.
 */
#include "cmdmeshes/PromenaPozicijeMrezeDlg.h"
#include "cmdmeshes/BazaPozicijaMrezaDlg.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "command/positions/BrojeviPozicija.h"
#include "coresvc/Assert.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"

#include <cwchar>
#include <memory>
#include <vector>

void CPromenaPozicijeMrezeDlg::RegistrujResurse(HINSTANCE module)
{
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Promena pozicije"), 271, 88, 60);
    s.DodajKombo(1122, 12, 16, 150, CBS_DROPDOWNLIST | WS_VSCROLL);
    s.DodajKombo(1001, 184, 16, 75, CBS_DROPDOWNLIST | WS_VSCROLL);
    const DWORD grupa = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
    s.Dodaj({L"Button", ZA_PREVOD(L"Oplata"), 1017, grupa, 0, RECT{5, 4, 164, 34}});
    s.Dodaj({L"Button", ZA_PREVOD(L"Pozicija"), 1123, grupa, 0, RECT{177, 4, 89, 34}});
    s.Registruj(module, 80, 62, 2106, L"Def");
}

CPromenaPozicijeMrezeDlg::CPromenaPozicijeMrezeDlg(CWnd* parent)
    : CDialog(IDD, parent), m_pParent(dynamic_cast<CBazaPozicijaMrezaDlg*>(parent)), m_cbOplata(this)
{
    S4_ASSERT(m_pParent);
}

void CPromenaPozicijeMrezeDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, 1122, m_cbOplata);
    DDX_Control(dx, 1001, m_cbRedniBroj);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CPromenaPozicijeMrezeDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    // The template holds the bare translated words; the colon is added here, so "Oplata" is shown
    // as "Oplata:".
    for (int id : {1017, 1123})
    {
        CString t;
        GetDlgItem(id)->GetWindowText(t);
        GetDlgItem(id)->SetWindowText(t + L":");
    }
    PopuniOplate();
    // With no formwork that has room there is nothing to pick, so OK is disabled and m_idOplate is
    // left as it was.
    if (m_arrIdOplata.GetSize() == 0)
    {
        m_btnOK.EnableWindow(FALSE);
        return TRUE;
    }
    m_idOplate = m_arrIdOplata[m_cbOplata.GetCurSel()];
    return TRUE;
}

// Offers the formworks that can take k more positions. With a limit of 100, say, a formwork
// holding 97 is listed for 3 selected positions and dropped for 4. The current formwork is
// preselected when it has room, otherwise the first one listed.
void CPromenaPozicijeMrezeDlg::PopuniOplate()
{
    m_arrIdOplata.RemoveAll();
    m_cbOplata.ResetContent();
    CArray<int, int> redovi;
    const int k = m_pParent->GetSelectedRows(redovi);
    const int nSel = m_pParent->m_cbOplata.GetCurSel();
    S4_ASSERT(nSel >= 0 && nSel < (int)m_pParent->m_OplateIdArr.GetSize());
    const CId tekuca = m_pParent->m_OplateIdArr[nSel];
    CBaseManager& mgr = m_pParent->m_transakcija;
    const CDokument* d = CDokument::getR(mgr);
    // The array is owned here, so it is still read after the document has been closed.
    std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
    mgr.closeobj(d);
    int izbor = 0;
    for (int i = 0; i < oplate->BrojElemenata(); ++i)
    {
        const CId id = oplate->DajId(i);
        const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(id));
        if (!o) continue;
        const int m = std::unique_ptr<AObjectIdArray>(o->ObjectArrayR(1))->BrojElemenata();
        // Only a formwork with room for every selected position.
        if (MAX_BROJ_POZICIJA_MREZA_U_OPLATI - m >= k)
        {
            if (id == tekuca) izbor = (int)m_arrIdOplata.GetSize();
            m_arrIdOplata.Add(id);
            m_cbOplata.AddString(o->GetNazivSaRbr());
        }
        mgr.closeobj(o);
    }
    m_cbOplata.SetCurSel(m_arrIdOplata.GetSize() ? izbor : -1);
    if (m_arrIdOplata.GetSize() > 0) PopuniRedneBrojeve();
}

void CPromenaPozicijeMrezeDlg::PopuniRedneBrojeve()
{
    const int nSel = m_cbOplata.GetCurSel();
    S4_ASSERT(nSel >= 0 && nSel < (int)m_arrIdOplata.GetSize());
    m_idOplate = m_arrIdOplata[nSel];
    const int N = MAX_BROJ_POZICIJA_MREZA_U_OPLATI;
    // One flag per ordinal, ordinal b at index b - 1. Ordinals outside 1 to N are skipped, so they
    // cannot write past the vector.
    std::vector<int> zauzeti(N, 0);
    CBaseManager& mgr = m_pParent->m_transakcija;
    if (const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(m_idOplate)))
    {
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(1));
        for (int i = 0; i < lista->BrojElemenata(); ++i)
            if (const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(lista->DajId(i))))
            {
                if (p->GetRedniBroj() >= 1 && p->GetRedniBroj() <= N) zauzeti[p->GetRedniBroj() - 1] = 1;
                mgr.closeobj(p);
            }
        mgr.closeobj(o);
    }
    m_cbRedniBroj.SetRedraw(FALSE);
    m_cbRedniBroj.ResetContent();
    int izbor = -1;
    for (int b : CBrojeviPozicija::Slobodni(zauzeti.data(), N, izbor))
    {
        CString t;
        t.Format(L"    %d", b);
        m_cbRedniBroj.AddString(t);
    }
    // Several positions cannot share one ordinal, so none is preselected for them; OnOK then
    // yields -1 unless the user picks one.
    m_cbRedniBroj.SetCurSel(m_pParent->m_bVisestrukiIzbor ? -1 : izbor);
    m_cbRedniBroj.SetRedraw(TRUE);
}

void CPromenaPozicijeMrezeDlg::OnExtComboBoxSelChanged(int id, int)
{
    if (id == 1122) PopuniRedneBrojeve();
}

BOOL CPromenaPozicijeMrezeDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == 1122)
    {
        PopuniRedneBrojeve();
        return TRUE;
    }
    // The click on button 2106 ends here, so the base class does not see it.
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == 2106) return TRUE;
    return CDialog::OnCommand(wParam, lParam);
}

void CPromenaPozicijeMrezeDlg::OnOK()
{
    m_nRedniBroj = -1;
    const int i = m_cbRedniBroj.GetCurSel();
    if (i >= 0)
    {
        CString t;
        m_cbRedniBroj.GetLBText(i, t);
        // wcstol skips the leading blanks that PopuniRedneBrojeve puts in front of the number, so
        // "    12" gives 12.
        m_nRedniBroj = (int)std::wcstol(t.GetString(), nullptr, 10);
    }
    EndDialog(IDOK);
}
