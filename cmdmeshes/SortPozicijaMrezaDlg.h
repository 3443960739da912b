// The choice of how the current formwork's mesh positions are tidied: removing the empty or
// unused ones, joining equal ones, shifting or renumbering a range of ordinals, or sorting them
// by mesh type or by cross-section area.
#pragma once

#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditN.h"

#include <vector>

class CBazaPozicijaMrezaDlg;

class CSortPozicijaMrezaDlg : public CDialog, public CEditNNotificationHandler
{
public:
    enum
    {
        IDD = 1011,
        kObrnuto = 1161,
    };
    enum
    {
        kPrazne = 1,
        kNekoriscene = 2,
        kSpoji = 3,
        kPomeri = 4,
        kUzastopno = 6,
        kPoTipu = 7,
        kPoPovrsini = 8,
    };

    // The parent must be the mesh positions dialog.
    explicit CSortPozicijaMrezaDlg(CWnd* parent);

    static void RegistrujResurse(HINSTANCE module);

    // Whether shifting N1..N2 by pomeraj puts an ordinal onto one outside the range.
    static bool Preklapa(const std::vector<int>& redniBrojevi, int N1, int N2, int pomeraj);

    void OnEditNChange(int id) override;
    void OnEditNKillFocus(int id) override;

    CBazaPozicijaMrezaDlg* m_pParent = nullptr;
    int m_nNacin = 0;
    int m_nN1 = 0, m_nN2 = 0, m_nPomeraj = 0;
    bool m_bObrnuto = false;
    CEditDoubleWithRange m_ed[5];
    CButtonST m_btnOK, m_btnCancel;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void Omogucavanje();
    void Izaberi(int radio);
    int IzabraniRadio() const;
};
