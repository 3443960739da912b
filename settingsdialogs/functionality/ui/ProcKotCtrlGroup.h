// The dimensioning procedure after an entity is placed, edited with a check box and two radio
// groups: the number of points (three or two) and, for two, the third point (nearest or
// orthogonal). A switch off and on again returns to the earlier choice.
#pragma once

#include "settings/PodaciFunkcionalnosti.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ExtButton.h"
#include "uicontrols/RadioGroup.h"

class CDataExchange;
class CPageDialog;

class CProcKotCtrlGroup : public AButtonSTNotificationHandler
{
public:
    CProcKotCtrlGroup(CPageDialog* dialog, int idKotiranje, int idBrojTacaka, int idTrecaTacka);

    void DoDataExchange(CDataExchange* dx);
    // After the dialog's controls exist: the radio groups collect their buttons.
    void OnInitDialog();
    // Binds the value (null unbinds) and shows it.
    void SetValueSource(EProceduraKotiranja* value);
    // Any value but 1, 2 and 3 shows as 0.
    void ShowValue(int value);
    int GetValueFromControls() const;
    void EnableControls(int value);
    void UpdateFromControls();
    void OnButtonClicked(int id) override;

private:
    CPageDialog* m_pDialog;
    EProceduraKotiranja* m_pVrednost = nullptr;
    CExtButton m_chkKotiranje;
    CRadioGroup m_rgBrojTacaka;
    CRadioGroup m_rgTrecaTacka;
    int m_nPoslednjiBrojTacaka = 0;
    int m_nPoslednjaTrecaTacka = 0;
    int m_idKotiranje;
    int m_idBrojTacaka;
    int m_idTrecaTacka;
};
