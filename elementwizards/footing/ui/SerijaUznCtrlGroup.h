// One set of transverse bars of the strip footing: its distances from the start and from the
// end of the footing (apoc, akraj), the bar diameter chosen by name, the spacing e and the
// count n, written straight into the set's record. Each distance is at most the maximum given;
// the two together are refused when they leave no room for bars.
#pragma once

#include "elementwizards/footing/ui/PrecniciCelika.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/ExtComboBox.h"

class CDataExchange;
class CPodaciSerijeUzn;
class CSerijaUznCtrlGroup;

class ASerijaUznCtrlGroupNotificationHandler
{
public:
    // What changed.
    enum
    {
        kPocetak = 0,
        kKraj = 1,
        kPrecnik = 2,
        kRazmak = 3,
        kBroj = 4
    };
    virtual ~ASerijaUznCtrlGroupNotificationHandler() = default;
    virtual void OnSeriesChanged(CSerijaUznCtrlGroup* grupa, int sta) = 0;
};

class CSerijaUznCtrlGroup : public CEditNNotificationHandler, public AExtComboBoxNotificationHandler
{
public:
    CSerijaUznCtrlGroup(double maxRastojanje, int idPocetak, int idKraj, int idPrecnik, int idRazmak,
                        int idBroj, CPodaciSerijeUzn* serija,
                        ASerijaUznCtrlGroupNotificationHandler* handler);

    void DoDataExchange(CDataExchange* dx);
    // Units, decimals and ranges; the grade's diameters; the values. 1.
    int InitControls(const CString& celik);
    void SetCelik(const CString& celik);
    void FillDiameters(const CString& celik);
    void UpdateControls();
    void EnableControls(bool omoguci);

    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int index) override;

private:
    // A distance edit left: stored unless the two distances leave no room.
    void Rastojanje(CEditDoubleWithRange& edit, const CEditDoubleWithRange& drugi, double& polje, int sta);
    void Javi(int sta);

    ASerijaUznCtrlGroupNotificationHandler* m_pHandler;
    CPodaciSerijeUzn* m_pSerija;
    int m_idPocetak, m_idKraj, m_idPrecnik, m_idRazmak, m_idBroj;
    CEditDoubleWithRange m_edPocetak, m_edKraj;
    CExtComboBox m_cbPrecnik;
    CEditDoubleWithRange m_edRazmak;
    CEditIntegerWithRange m_edBroj;
    CArray<double, double> m_arrPrecnici;
    double m_dMaxRastojanje;
    SJediniceCrteza m_jedinice;
};
