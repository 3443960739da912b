// A length format of a style bound to three controls: the unit combo (the six length units by
// their symbols), the unit-symbol check box and the decimals edit (0 to 9). Without a bound
// format nothing is written nor told.
#pragma once

#include "settings/FormatJedinice.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/ExtButton.h"
#include "uicontrols/ExtComboBox.h"

class CDataExchange;
class CFormatJediniceCtrlGroup;

class AFormatJediniceCtrlGroupNotificationHandler
{
public:
    virtual ~AFormatJediniceCtrlGroupNotificationHandler() = default;
    virtual void OnFormatJediniceChanged(CFormatJediniceCtrlGroup* grupa, CFormatJedinice const& format) = 0;
};

class CFormatJediniceCtrlGroup : public AExtComboBoxNotificationHandler,
                                 public CEditNNotificationHandler,
                                 public AButtonSTNotificationHandler
{
public:
    static constexpr int kBrojJedinica = 6;

    CFormatJediniceCtrlGroup(int idCombo, int idSimbol, int idDecimala,
                             AFormatJediniceCtrlGroupNotificationHandler* handler);

    void DoDataExchange(CDataExchange* dx);
    // Null unbinds and empties the combo; a format fills it with the units, its own selected.
    void SetFormatSource(CFormatJedinice* izvor);
    // With a bound format: true shows it, false copies the controls into it.
    void Update(bool uKontrole);
    CFormatJedinice DajFormat() const;
    void Display(bool prikazi);

    void OnExtComboBoxSelChanged(int id, int index) override;
    void OnButtonClicked(int id) override;
    void OnEditNChange(int id) override;
    void OnEditNKillFocus(int id) override;

    // The six length-unit symbols in index order, the given one selected.
    static void FillUnitCombo(CComboBox& combo, int izbor);

    CExtComboBox m_comboJedinica;
    CExtButton m_chkSimbol;
    CEditIntegerWithRange m_editDecimala;

private:
    void Javi();

    int m_nIdCombo;
    int m_nIdSimbol;
    int m_nIdDecimala;
    CFormatJedinice* m_pFormatSource = nullptr;
    AFormatJediniceCtrlGroupNotificationHandler* m_pHandler;
};
