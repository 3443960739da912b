// The dialog of a mesh's anchorage: the length (drawing units) and the direction, B along the
// reference sheet or L across it, with the mesh in the series preview and an arrow in the
// direction chosen. A click on a direction sets the length to that direction's overlap.
#pragma once

#include "cmdmeshes/EditWithCmndGCSerijaMreze.h"
#include "cmdmeshes/GCSerijaMrezaNotifier.h"
#include "entitystore/Id.h"
#include "ui/CButton.h"
#include "ui/CDialog.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"

class CSidrenjeMrezeDlg : public CDialog, public CEditNNotificationHandler, public CGCSerijaMrezaNotifier
{
public:
    enum
    {
        IDD = 10043
    };

    explicit CSidrenjeMrezeDlg(CWnd* parent);
    static void RegistrujResurse(HINSTANCE module);

    void OnEditNKillFocus(int id) override;
    void OnSegmentIzabran(int) override {}
    void OnOfsetPromenjen() override {}

    CId m_idMreze;
    double m_dDuzina = 0;
    double m_dPreklopB = 0;
    double m_dPreklopL = 0;
    CEditWithCmndGCSerijaMreze m_pregled;
    CEditDoubleWithRange m_edDuzina;
    CButtonST m_btnOK, m_btnCancel;
    CButton m_rbB, m_rbL;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // Direction 1 B, 0 L: the length becomes its overlap.
    void Izaberi(int pravac);
};
