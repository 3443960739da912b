/*
 * Tells the format dialog which page it is dealing with and passes OK on to the page's dialog; the
 * table kind fixed in a constructor later selects the page id.
 */
#include "report/ui/PageFh.h"
#include "report/ui/DlgFhBaseIzvestaj.h"
#include "uicontrols/DlgPage/PageDialog.h"

void CPageFhTabela::NotifyOnOK() const
{
    // A dialog of another class, or none, is passed over silently.
    if (auto* dialog = dynamic_cast<CDlgFhBaseIzvestaj*>(m_pDialog)) dialog->ZapamtiRed();
}

void CPageFhZaglavlje::ChangeVisibility(bool show)
{
    if (!show && m_pDialog) m_pDialog->NotifyOnOK();
    CPage::ChangeVisibility(show);
}

void CPageFhZaglavlje::NotifyOnOK() const
{
    if (m_pDialog) m_pDialog->NotifyOnOK();
}

// Bars give kind 0 or, as second table, 8; meshes give 2 or 14. GetPageID depends on these values,
// with 14 reaching its default branch.
CPageFhSpecifikacijaSipke::CPageFhSpecifikacijaSipke(CString title, CPageDialog* dialog, bool bars,
                                                     bool second)
    : CPageFhTabela(title, dialog), m_nTipTabele(bars ? (second ? 8 : 0) : (second ? 14 : 2))
{
}

CPage::EPageID CPageFhSpecifikacijaSipke::GetPageID() const
{
    switch (m_nTipTabele)
    {
    case 0:
        return fh::kSpecifikacijaSipke;
    case 8:
        return fh::kSpecifikacijaSipke2;
    case 2:
        return fh::kSpecifikacijaMreze;
    default:
        return fh::kSpecifikacijaMreze2;
    }
}

CPage::EPageID CPageFhRekapitulacijaSipke::GetPageID() const
{
    switch (m_nVrsta)
    {
    case 0:
        return fh::kRekapitulacijaSipke;
    case 1:
        return fh::kRekapitulacijaNavoja;
    default:
        return fh::kRekapitulacijaSipkePoOpl;
    }
}
