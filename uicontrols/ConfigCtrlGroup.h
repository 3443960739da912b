// The controls that pick, save and delete the named data sets of a configuration set: a combo
// box of the names and a save and a delete button.
#pragma once

#include "settings/ConfigSet.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ExtComboBox.h"

class CConfigCtrlGroup;
class CDataExchange;

class UICONTROLS_API AConfigCtrlGroupNotificationHandler
{
public:
    virtual ~AConfigCtrlGroupNotificationHandler() = default;
    // The current data set of the group's configuration set has changed.
    virtual void OnConfigChanged(CConfigCtrlGroup* group) = 0;
    // A copy of the working data was stored under a name (the set may have changed it).
    virtual void OnConfigSaved(CConfigCtrlGroup*) {}
};

class UICONTROLS_API CConfigCtrlGroup : public AButtonSTNotificationHandler,
                                        public AExtComboBoxNotificationHandler
{
public:
    CConfigCtrlGroup(unsigned int comboId, unsigned int saveId, unsigned int deleteId, AConfigSet* set,
                     AConfigCtrlGroupNotificationHandler* handler);

    // Attaches the combo and the buttons to the dialog's controls.
    void DoDataExchange(CDataExchange* dx);
    BOOL OnInitDialog();
    // Selects the current data set; no selection while the working copy is modified.
    void Refresh();

    void OnButtonClicked(int id) override;
    void OnExtComboBoxSelChanged(int id, int index) override;

private:
    void Snimi();
    void Obrisi();

    AConfigCtrlGroupNotificationHandler* m_pHandler;
    AConfigSet* m_pConfigSet;
    unsigned int m_nComboId;
    unsigned int m_nSnimiId;
    unsigned int m_nObrisiId;
    CExtComboBox m_combo;
    CButtonST m_btnSnimi;
    CButtonST m_btnObrisi;
};
