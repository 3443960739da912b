// One set of longitudinal bars of the strip footing: the bar length ls (typed, or the
// anchorage length the anchorage dialog gives), the bar diameter chosen by name, the spacing e
// and the count n, written straight into the set's record.
#pragma once

#include "elementwizards/footing/ui/PrecniciCelika.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/ExtComboBox.h"

class CDataExchange;
class CPodaciSerijePoduzne;
class CSerijaPodCtrlGroup;

class ASerijaPodCtrlGroupNotificationHandler
{
public:
    // What changed.
    enum
    {
        kDuzina = 0,
        kPrecnik = 1,
        kRazmak = 2,
        kBroj = 3
    };
    virtual ~ASerijaPodCtrlGroupNotificationHandler() = default;
    virtual void OnSeriesChanged(CSerijaPodCtrlGroup* grupa, int sta) = 0;
};

class CSerijaPodCtrlGroup : public CEditNNotificationHandler,
                            public AExtComboBoxNotificationHandler,
                            public AButtonSTNotificationHandler
{
public:
    CSerijaPodCtrlGroup(int idDuzina, int idSidrenje, int idPrecnik, int idRazmak, int idBroj,
                        CPodaciSerijePoduzne* serija, ASerijaPodCtrlGroupNotificationHandler* handler);

    void DoDataExchange(CDataExchange* dx);
    // The anchorage icon, units, decimals and ranges; the grade's diameters; the values. 1.
    int InitControls(const CString& celik);
    void SetCelik(const CString& celik);
    void FillDiameters(const CString& celik);
    void UpdateControls();
    // The diameter, spacing and count with serija, the length and its button with duzina.
    void ShowControls(bool serija, bool duzina);
    void ShowLength(bool duzina);

    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int index) override;
    // The anchorage dialog for the set's grade and bar; OK takes its length as ls.
    void OnButtonClicked(int id) override;

private:
    void Javi(int sta);

    ASerijaPodCtrlGroupNotificationHandler* m_pHandler;
    CPodaciSerijePoduzne* m_pSerija;
    int m_idDuzina, m_idSidrenje, m_idPrecnik, m_idRazmak, m_idBroj;
    CEditDoubleWithRange m_edDuzina;
    CButtonST m_btnSidrenje;
    CExtComboBox m_cbPrecnik;
    CEditDoubleWithRange m_edRazmak;
    CEditIntegerWithRange m_edBroj;
    CArray<double, double> m_arrPrecnici;
    CString m_strCelik;
    SJediniceCrteza m_jedinice;
};
