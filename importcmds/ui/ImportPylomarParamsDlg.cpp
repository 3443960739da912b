/*
 * Fills a combo box with the concretes of the drawing's regulation, preselects the name remembered
 * in the registry and, on OK, keeps the picked name for the caller and remembers it again.
 * RegistrujResurse supplies the template that the dialog is created from, so it has to run before
 * the dialog is shown. On Cancel nothing is written and the string returned to the caller stays as
 * it was.
 */
#include "importcmds/ui/ImportPylomarParamsDlg.h"

#include "coresvc/RegUtility.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Beton.h"
#include "entitystore/Dokument.h"
#include "entitystore/Propis.h"
#include "ui/DialogTemplate.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"

#include <vector>

// The list keeps the height it is given (the platform's combo box has no rows to round it to).
#ifndef CBS_NOINTEGRALHEIGHT
#define CBS_NOINTEGRALHEIGHT 0x0400
#endif

namespace
{
const wchar_t kSekcija[] = L"Init";
// The slab import dialog reads and writes the same value, so a choice made in one dialog is
// preselected in the other.
const wchar_t kVrednost[] = L"Default sidrenje";
} // namespace

void CImportPylomarParamsDlg::RegistrujResurse(HINSTANCE module)
{
    ui::DialogTemplate t;
    t.id = IDD;
    t.caption = ZA_PREVOD(L"Import armature");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.fontName = L"MS Shell Dlg";
    t.fontSize = 8;
    t.rect = {0, 0, 186, 81};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    t.items = {
        {L"Button", ZA_PREVOD(L"OK"), IDOK, tab | BS_DEFPUSHBUTTON, 0, RECT{27, 58, 54, 16}},
        {L"ComboBox", L"", kSidrenje, tab | CBS_DROPDOWNLIST | CBS_NOINTEGRALHEIGHT | WS_VSCROLL, 0,
         RECT{81, 16, 89, 103}},
        {L"Button", ZA_PREVOD(L"Tip sidrenja"), -1, v | BS_GROUPBOX, 0, RECT{11, 7, 166, 27}},
        {L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, tab | BS_PUSHBUTTON, 0, RECT{100, 58, 54, 16}},
    };
    ui::RegisterDialogTemplates(module, &t, 1);
}

CImportPylomarParamsDlg::CImportPylomarParamsDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CImportPylomarParamsDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kSidrenje, m_comboSidrenje);
}

BOOL CImportPylomarParamsDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOk, m_btnCancel);
    // A longer or odd stored value simply matches no concrete.
    std::vector<wchar_t> zapamceno(kDuzinaImena + 1, L'\0');
    CRegUtility().ReadText(kSekcija, kVrednost, zapamceno.data(), (DWORD)zapamceno.size(), L"", 1);
    const CString ime(zapamceno.data());
    // The first concrete stays selected when no name matches the stored one.
    int izabran = 0;
    CBaseManager mgr;
    // Drawing is switched off while the rows are added and back on after the selection, so the
    // list does not repaint for each concrete.
    m_comboSidrenje.SetRedraw(FALSE);
    if (const CDokument* dok = CDokument::getR(mgr))
    {
        const CPropis& propis = dok->GetPropis();
        for (int i = 0; i < propis.m_betonArr.GetSize(); ++i)
        {
            const CString& naziv = propis.m_betonArr[i].GetNaziv();
            m_comboSidrenje.AddString(naziv);
            // The loop does not stop at a match, so of two concretes with the same name the later
            // one is selected.
            if (naziv == ime) izabran = i;
        }
        mgr.closeobj(dok);
    }
    m_comboSidrenje.SetCurSel(izabran);
    m_comboSidrenje.SetRedraw(TRUE);
    return TRUE;
}

void CImportPylomarParamsDlg::OnOK()
{
    // Cleared first, so that a combo without a selection gives an empty name, which is then also
    // what gets stored.
    m_strTipSidrenja = CString();
    const int izabran = m_comboSidrenje.GetCurSel();
    if (izabran >= 0) m_comboSidrenje.GetLBText(izabran, m_strTipSidrenja);
    // Both branches, relative to the product key.
    CRegUtility().WriteText(kSekcija, kVrednost, m_strTipSidrenja, 1 | 2, 1);
    CDialog::OnOK();
}
