/*
 * Ties a template edit and its code menu to one bound style field. Typing just notifies the
 * handler; leaving the edit writes the field and then notifies. A chosen code changes the edit and
 * notifies, and reaches the field at the next loss of focus or Update(false).
 */
#include "settingsdialogs/dimensionstyle/ui/StilKoteCtrlGroup.h"
#include "coresvc/Assert.h"
#include "ui/CDialog.h"

#include <memory>

CStilKoteCtrlGroup::CStilKoteCtrlGroup(int idEdita, int idDugmeta,
                                       AStilKoteCtrlGroupNotificationHandler* handler)
    : m_edit(this), m_btnKodovi(this), m_nIdEdita(idEdita), m_nIdDugmeta(idDugmeta), m_pHandler(handler)
{
    PopuniMeni(DajJezik());
}

CStilKoteCtrlGroup::~CStilKoteCtrlGroup() = default;

void CStilKoteCtrlGroup::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_nIdEdita, m_edit);
    DDX_Control(dx, m_nIdDugmeta, m_btnKodovi);
}

void CStilKoteCtrlGroup::SetFormatSource(CFormatTekstaKote* izvor)
{
    m_pFormatSource = izvor;
}

void CStilKoteCtrlGroup::Update(bool uKontrolu)
{
    if (!m_pFormatSource) return;
    if (uKontrolu)
        m_edit.PostaviFormat(*m_pFormatSource);
    else
        *m_pFormatSource = m_edit.DajFormat();
}

void CStilKoteCtrlGroup::PostaviJezik(EJezikStilaKote jezik)
{
    // Leaving early for the same language matters, since the rest empties the bound field.
    if (jezik == DajJezik()) return;
    const bool bUspeo = m_edit.PostaviJezik(jezik);
    S4_ASSERT(bUspeo);
    PopuniMeni(jezik);
    if (m_pFormatSource) m_pFormatSource->Postavi(jezik, L"", nullptr);
}

void CStilKoteCtrlGroup::PopuniMeni(EJezikStilaKote jezik)
{
    // The language object is needed just to list its codes and is freed on return. If none is
    // made, the previous menu stays.
    std::unique_ptr<AJezikStilaKote> objekat(AJezikStilaKote::Factory(jezik));
    if (!objekat) return;
    OCArray<CString> arrSeq, arrDesc;
    objekat->EnumerisiEscapeSekvence(arrSeq, arrDesc);
    S4_ASSERT((int)arrSeq.GetSize() == (int)arrDesc.GetSize());
    m_btnKodovi.SetTexts(arrSeq, arrDesc);
}

void CStilKoteCtrlGroup::Enable(int omoguci)
{
    // The window handles are null until DoDataExchange attaches the controls, so an earlier call
    // does nothing.
    if (m_edit.m_hWnd) m_edit.EnableWindow(omoguci != 0);
    if (m_btnKodovi.m_hWnd) m_btnKodovi.EnableWindow(omoguci != 0);
}

void CStilKoteCtrlGroup::Display(int prikazi)
{
    Enable(prikazi);
    if (m_edit.m_hWnd) m_edit.ShowWindow(prikazi ? SW_SHOW : SW_HIDE);
    if (m_btnKodovi.m_hWnd) m_btnKodovi.ShowWindow(prikazi ? SW_SHOW : SW_HIDE);
}

void CStilKoteCtrlGroup::OnEditNChange(int id)
{
    if (id == m_nIdEdita && m_pHandler) m_pHandler->OnStilKoteChanged(this, m_edit.DajFormat());
}

void CStilKoteCtrlGroup::OnEditNKillFocus(int id)
{
    if (id != m_nIdEdita) return;
    // The field is written first, so a handler that reads the style already finds the new
    // template.
    if (m_pFormatSource) *m_pFormatSource = m_edit.DajFormat();
    if (m_pHandler) m_pHandler->OnStilKoteChanged(this, m_edit.DajFormat());
}

void CStilKoteCtrlGroup::OnTextChosen(int id, int index)
{
    if (id != m_nIdDugmeta) return;
    m_edit.DodajTekstBezProvere(m_btnKodovi.GetText(index));
    if (m_pHandler) m_pHandler->OnStilKoteChanged(this, m_edit.DajFormat());
}
