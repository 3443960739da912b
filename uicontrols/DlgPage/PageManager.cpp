#include "uicontrols/DlgPage/PageManager.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "uicontrols/DlgPage/PageDialog.h"
#include "uicontrols/DlgPage/PageFrameProvider.h"
#include "uicontrols/DlgPage/ClientList.h"

CPageManager::~CPageManager()
{
    for (INT_PTR i = 0; i < m_aPages.GetSize(); ++i)
        delete m_aPages[i];
    for (INT_PTR i = 0; i < m_aDialogs.GetSize(); ++i)
        delete m_aDialogs[i];
}

void CPageManager::AddDialog(CPageDialog* pDlg)
{
    S4_ASSERT(pDlg);
    pDlg->AttachAttributeChangeNotificationClient(this);
    m_aDialogs.Add(pDlg);
    pDlg->Create(pDlg->GetDialogTemplateID(), m_pOwner);
    pDlg->OnInitPageDialog();
    // An owner that gives no frame leaves the dialog where its template put it.
    if (auto* frame = dynamic_cast<APageFrameProvider*>(m_pOwner))
    {
        CRect r = frame->GetPageFrame();
        pDlg->MoveWindow(&r, TRUE);
    }
    pDlg->EnableWindow(FALSE);
    pDlg->ShowWindow(SW_HIDE);
}

void CPageManager::AddPage(CPage* pPage, CPage* pParent)
{
    S4_ASSERT(pPage);
    if (pParent)
    {
        bool bNasao = false;
        for (INT_PTR i = 0; i < m_aPages.GetSize() && !bNasao; ++i)
            bNasao = m_aPages[i] == pParent;
        S4_ASSERT(bNasao);
    }
    m_aPages.Add(pPage);
    m_aParents.Add(pParent);
    for (INT_PTR i = 0; i < m_aAddPageClients.GetSize(); ++i)
        m_aAddPageClients[i]->PageAdded(pPage, pParent);
}

CPage* CPageManager::GetPage(CPage::EPageID id) const
{
    for (INT_PTR i = 0; i < m_aPages.GetSize(); ++i)
        if (m_aPages[i]->GetPageID() == id) return m_aPages[i];
    return nullptr;
}

void CPageManager::RegisterAddPageNotification(AAddPageNotificationClient* client, bool add)
{
    gfnRegisterClient(m_aAddPageClients, client, add);
}

void CPageManager::RegisterAttributeChangedNotification(AAttributeChangeNotificationClient* client, bool add)
{
    gfnRegisterClient(m_aAttributeClients, client, add);
}

void CPageManager::PageSelected(CPage* newPage, CPage* oldPage)
{
    const bool shareDialog =
        newPage && oldPage && newPage->GetDialogTemplateID() == oldPage->GetDialogTemplateID();
    CString caption;
    if (m_pOwner && m_pOwner->m_hWnd) m_pOwner->GetWindowText(caption);
    if (shareDialog && caption != gPyLang.Do(L"Formatiranje izvestaja"))
    {
        // Rebinding one dialog: the focused edit stores its text before the data goes.
        oldPage->SendFocusedControlKillFocusMessage();
        if (oldPage != newPage) oldPage->ChangeVisibility(false);
        newPage->ChangeVisibility(true);
        return;
    }
    if (m_nReverseOrder)
    {
        if (oldPage) oldPage->ChangeVisibility(false);
        if (newPage) newPage->ChangeVisibility(true);
        return;
    }
    if (newPage) newPage->ChangeVisibility(true);
    if (oldPage) oldPage->ChangeVisibility(false);
}

void CPageManager::AttributeChangedUsingGUI()
{
    for (INT_PTR i = 0; i < m_aAttributeClients.GetSize(); ++i)
        m_aAttributeClients[i]->AttributeChangedUsingGUI();
}
