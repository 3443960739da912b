#include "cmdsections/ZavrsetakCtrlGroup.h"
#include "ui/CDialog.h"

CZavrsetakCtrlGroup::CZavrsetakCtrlGroup(int idPrikazi, int idObrni, AZavrsetakNotificationHandler* cilj)
    : m_prikazi(this), m_obrni(this), m_idPrikazi(idPrikazi), m_idObrni(idObrni), m_pCilj(cilj)
{
}

void CZavrsetakCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_idPrikazi, m_prikazi);
    DDX_Control(dx, m_idObrni, m_obrni);
}

bool CZavrsetakCtrlGroup::GetZavrsetak(int& zavrsetak) const
{
    if (!m_bOdredjeno) return false;
    zavrsetak = m_nZavrsetak;
    return true;
}

void CZavrsetakCtrlGroup::PostaviZavrsetak(int zavrsetak)
{
    m_nZapamceni = m_nZavrsetak;
    m_bOdredjeno = 1;
    m_nZavrsetak = zavrsetak;
    Osvezi();
}

void CZavrsetakCtrlGroup::PostaviNeodredjeno()
{
    m_nZapamceni = m_nZavrsetak;
    m_bOdredjeno = 0;
    Osvezi();
}

void CZavrsetakCtrlGroup::OnButtonClicked(int id)
{
    if (id != m_idPrikazi && id != m_idObrni) return;
    int novi = m_nZavrsetak;
    if (!m_bOdredjeno)
    {
        novi = m_nZapamceni;
        m_bOdredjeno = 1;
    }
    else
    {
        // The three-state box that cycled on to indeterminate counts as unchecked.
        const bool cekiran = (id == m_idPrikazi ? m_prikazi : m_obrni).GetCheck() == BST_CHECKED;
        if (id == m_idPrikazi)
            novi = cekiran ? m_nZapamceni : 0;
        else
            novi = cekiran ? 2 : 1;
        m_nZapamceni = m_nZavrsetak;
    }
    m_nZavrsetak = novi;
    Osvezi();
    if (m_pCilj) m_pCilj->OnZavrsetakChanged(this, m_nZavrsetak);
}

void CZavrsetakCtrlGroup::Osvezi()
{
    if (!m_prikazi.m_hWnd || !m_obrni.m_hWnd) return;
    if (!m_bOdredjeno)
    {
        m_prikazi.EnableWindow(TRUE);
        m_prikazi.SetCheck(BST_INDETERMINATE);
        m_obrni.EnableWindow(TRUE);
        m_obrni.SetCheck(BST_INDETERMINATE);
        return;
    }
    m_prikazi.EnableWindow(TRUE);
    m_prikazi.SetCheck(m_nZavrsetak == 0 ? BST_UNCHECKED : BST_CHECKED);
    m_obrni.EnableWindow(m_nZavrsetak != 0);
    m_obrni.SetCheck(m_nZavrsetak == 2 ? BST_CHECKED : BST_UNCHECKED);
}
