/*
 * Runs one page of a wizard as a modal dialog whose outcome is left in m_nRezultat. Initialisation
 * reads the drawing's unit and code of practice, then calls the derived page's hooks in a fixed
 * order around the default sets. Clicks are turned into a result code and an end of the dialog;
 * the code has to be read from the member, since a pick and a cancel both end with IDCANCEL.
 */
#include "elementwizards/framework/ui/StranicaElementa.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "gfxcontext/EditWithCmndGC.h"

#include <algorithm>

// The view mode and its two names are held by reference, so both must outlive the page; a change
// in the combo writes straight into the caller's variable.
CStranicaElementa::CStranicaElementa(UINT idd, int stranica, int brojStranica, AConfigSet* skup,
                                     int& nacinPrikaza, const wchar_t* const (&naciniPrikaza)[2],
                                     double metaraPoJedinici, CWnd* parent)
    : CDialog(idd, parent), m_skupovi(kSkupovi, kSnimi, kBrisi, skup, this), m_nStranica(stranica),
      m_nBrojStranica(brojStranica), m_dMetaraPoJedinici(metaraPoJedinici), m_nNacinPrikaza(nacinPrikaza),
      m_naciniPrikaza(naciniPrikaza)
{
}

void CStranicaElementa::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kPregled, Pregled());
    m_skupovi.DoDataExchange(dx);
    // The back button is bound from page 2 on and the view mode combo on all pages but the last.
    // Other code that touches these two controls repeats the same test, as they have no window
    // otherwise.
    if (m_nStranica > 1) DDX_Control(dx, kNazad, m_btnNazad);
    DDX_Control(dx, kNapred, m_btnNapred);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    if (m_nStranica < m_nBrojStranica) DDX_Control(dx, kNacinPrikaza, m_cbNacinPrikaza);
}

BOOL CStranicaElementa::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    {
        CBaseManager mgr(nullptr, etlLevel1);
        if (const CDokument* dokument = CDokument::getR(mgr))
        {
            // A unit of 0 or less in the drawing keeps the value given to the constructor.
            if (dokument->GetKolikoJeMetaraACADUnit() > 0)
                m_dMetaraPoJedinici = dokument->GetKolikoJeMetaraACADUnit();
            m_jedinica = CComplexUnit(CMeasurementUnit(dokument->GetJedinicaDuzineZaAcu(), 0));
            m_propis = dokument->GetPropis();
            CString tekst;
            GetWindowText(tekst);
            tekst.AppendFormat(L" (%s) - (%d/%d)", m_propis.GetNaziv().GetString(), m_nStranica,
                               m_nBrojStranica);
            SetWindowText(tekst);
            mgr.closeobj(dokument);
        }
    }
    // The order matters: the page's start can already use the unit and the code of practice read
    // above, and a pending pick is applied after the sets have initialised but before
    // PopuniStranicu, so the controls show the picked value.
    Pocni();
    m_skupovi.OnInitDialog();
    PrimeniCekajuciIzbor();
    if (m_nStranica > 1) m_btnNazad.SetIcon(CButtonST::hIconLevo);
    m_btnNapred.SetIcon(m_nStranica == m_nBrojStranica ? CButtonST::hIconOk : CButtonST::hIconDesno);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);
    if (m_nStranica < m_nBrojStranica)
    {
        m_cbNacinPrikaza.ResetContent();
        for (const wchar_t* t : m_naciniPrikaza)
            m_cbNacinPrikaza.AddString(gPyLang.Do(t));
        m_cbNacinPrikaza.SetCurSel(m_nNacinPrikaza);
    }
    PopuniStranicu();
    Pregled().SetZoomAllGabarit(1);
    return TRUE;
}

BOOL CStranicaElementa::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (id == kNacinPrikaza && kod == CBN_SELCHANGE && m_nStranica < m_nBrojStranica)
    {
        UpdateData(TRUE);
        // GetCurSel gives -1 without a selection; the stored mode, which is an index into the two
        // names, then stays as it was.
        if (m_cbNacinPrikaza.GetCurSel() >= 0) m_nNacinPrikaza = m_cbNacinPrikaza.GetCurSel();
        Pregled().SetZoomAllGabarit(1);
        return TRUE;
    }
    if (kod == BN_CLICKED)
    {
        // The click is consumed here, so it does not reach the base class.
        if (id == kPodrazumevano) return TRUE;
        if (id == kNapred)
        {
            OnNapred();
            return TRUE;
        }
        if (id == kNazad && m_nStranica > 1)
        {
            Zatvori(erNazad);
            return TRUE;
        }
        if (const int izbor = KodIzbora(id))
        {
            // The controls' data first; the pick leaves through the cancel path.
            UpdateData(TRUE);
            m_nRezultat = izbor;
            // EndDialog is called directly, not OnCancel, which would overwrite the pick code with
            // erOdustani.
            EndDialog(IDCANCEL);
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CStranicaElementa::OnCancel()
{
    m_nRezultat = erOdustani;
    CDialog::OnCancel();
}

void CStranicaElementa::Zatvori(int rezultat)
{
    m_nRezultat = rezultat;
    EndDialog(IDOK);
}

void CStranicaElementa::PodesiPolje(CEditDoubleWithRange& polje, double min, double max, bool duzina) const
{
    // A negative number of decimals is raised to 0 before it reaches the format.
    polje.SetFormat(CEditDoubleWithRange::Fixed, std::max(gfnAcuEditBrojDecimala(m_dMetaraPoJedinici), 0));
    if (duzina) polje.SetComplexUnit(m_jedinica);
    polje.SetRange(min, max);
}

void CStranicaElementa::Omoguci(int id, bool omoguci)
{
    // An id without a control on this page is ignored.
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(omoguci);
}
