// The hook button of a bar end: an icon button that cycles the hook kind it edits (1 hook,
// 0 free end, 2 hook turned the other way) and tells its owner.
#pragma once

#include "uicontrols/ButtonST.h"

class CButtonKuka;
class CDataExchange;

class AButtonKukaNotificationHandler
{
public:
    virtual ~AButtonKukaNotificationHandler() = default;
    virtual void OnButtonKukaChange(CButtonKuka* dugme) = 0;
};

class CButtonKuka : public AButtonSTNotificationHandler
{
public:
    // The icons of the values 1, 0 and 2; vrednost is the hook kind edited, never owned.
    CButtonKuka(int id, HICON ikonaKuka, HICON ikonaSlobodan, HICON ikonaKukaObrnuta, int* vrednost,
                AButtonKukaNotificationHandler* handler);

    void DoDataExchange(CDataExchange* dx);
    void EnableWindow(BOOL omoguci) { m_dugme.EnableWindow(omoguci); }
    void ShowWindow(int prikaz) { m_dugme.ShowWindow(prikaz); }

    // Shows the icon of the value (that of the free end for a value not 1 or 2); 1, for the
    // dialog's initialisation.
    int RefreshIcon();
    // The icon shown last.
    HICON GetIcon() const { return m_hPrikazana; }
    int GetId() const { return m_nId; }

    // 1 -> 0 -> 2 -> 1; another value stays, yet the icon is refreshed and the owner told.
    void OnButtonClicked(int id) override;

private:
    CButtonST m_dugme;
    int m_nId;
    int* m_pVrednost;
    HICON m_hKuka, m_hSlobodan, m_hKukaObrnuta;
    HICON m_hPrikazana = nullptr;
    AButtonKukaNotificationHandler* m_pHandler;
};
