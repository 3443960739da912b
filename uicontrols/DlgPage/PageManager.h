// The pages of a frame dialog: creates the page dialogs, keeps the pages with their parents,
// switches the page dialogs when the selection moves and passes attribute changes on.
#pragma once

#include "coresvc/OCArray.h"
#include "uicontrols/DlgPage/AddPageNotificationClient.h"
#include "uicontrols/DlgPage/AttributeChangeNotificationClient.h"
#include "uicontrols/DlgPage/Page.h"
#include "uicontrols/DlgPage/SelectPageNotificationClient.h"

class CDialog;
class CPageDialog;

class UICONTROLS_API CPageManager : public ASelectPageNotificationClient,
                                    public AAttributeChangeNotificationClient
{
public:
    // The owner is the frame dialog; it must also be an APageFrameProvider.
    explicit CPageManager(CDialog* owner) : m_pOwner(owner) {}
    CPageManager(const CPageManager&) = delete;
    CPageManager& operator=(const CPageManager&) = delete;
    // Deletes the pages, then the page dialogs.
    ~CPageManager() override;

    // Takes the dialog, creates its window at the page frame, hidden and disabled.
    void AddDialog(CPageDialog* dialog);
    // Takes the page; the parent (null: top level) must have been added before.
    void AddPage(CPage* page, CPage* parent);
    // The first page added with the id, or null.
    CPage* GetPage(CPage::EPageID id) const;

    // true appends the client, false removes it.
    void RegisterAddPageNotification(AAddPageNotificationClient* client, bool add);
    void RegisterAttributeChangedNotification(AAttributeChangeNotificationClient* client, bool add);
    // Non-zero: on a switch the old page is hidden before the new one is shown.
    void PostaviObrnutRedosledPozivaPriPromeniStrane(int reverse) { m_nReverseOrder = reverse; }

    void PageSelected(CPage* newPage, CPage* oldPage) override;
    void AttributeChangedUsingGUI() override;

private:
    OCArray<CPageDialog*> m_aDialogs;
    OCArray<CPage*> m_aPages;
    OCArray<CPage*> m_aParents;
    OCArray<AAddPageNotificationClient*> m_aAddPageClients;
    OCArray<AAttributeChangeNotificationClient*> m_aAttributeClients;
    CDialog* m_pOwner;
    int m_nReverseOrder = 0;
};
