// The controls of one bar direction of a slab tiling: the bar list of the steel grade, the
// spacing, the angle and a pick button. The group writes its record and reports each change.
#pragma once

#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/ExtComboBox.h"

class APodaciSerPoplCtrlGroupNotificationHandler;
class CDataExchange;
class CPodaciArmatureSerZaPopl;

class CPodaciSerPoplCtrlGroup : public CEditNNotificationHandler,
                                public AExtComboBoxNotificationHandler,
                                public AButtonSTNotificationHandler
{
public:
    CPodaciSerPoplCtrlGroup(int idSpisak, int idRazmak, int idUgao, int idDugme,
                            CPodaciArmatureSerZaPopl* armatura,
                            APodaciSerPoplCtrlGroupNotificationHandler* handler);

    void PoveziKontrole(CDataExchange* dx);
    // At every showing of the dialog.
    void Inicijalizuj(CString const& celik);
    void PostaviCelik(CString const& celik);
    // The angle edit shows the record's angle again.
    void OsveziUgao();

    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int index) override;
    void OnButtonClicked(int id) override;

    CExtComboBox& GetSpisak() { return m_cbSpisak; }
    CEditDoubleWithRange& GetRazmak() { return m_edRazmak; }
    CEditDoubleWithRange& GetUgao() { return m_edUgao; }

private:
    void NapuniSpisak();
    void Javi(int code);

    APodaciSerPoplCtrlGroupNotificationHandler* m_pHandler;
    CPodaciArmatureSerZaPopl* m_pArmatura;
    int m_nIdSpisak;
    int m_nIdRazmak;
    CExtComboBox m_cbSpisak;
    CEditDoubleWithRange m_edRazmak;
    int m_nIdUgao;
    int m_nIdDugme;
    CEditDoubleWithRange m_edUgao;
    CButtonST m_btnDugme;
    CString m_strCelik;
    CArray<double, double> m_arrFi;
    int m_nJedinicaDuzine = 0;
    int m_nBrojDecimala = 2;
    double m_dMetaraPoJedinici = 0.01;
};
