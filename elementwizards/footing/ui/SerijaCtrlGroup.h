// One segment of a footing's three-segment series: its length (in metres, or as a share of the
// direction's length), the bar diameter chosen by name, the spacing e and the count n, written
// straight into the segment record. The length stays within the group's minimum and maximum.
#pragma once

#include "elementwizards/footing/ui/PrecniciCelika.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/ExtComboBox.h"

class CDataExchange;
class CPodaciSegmentaSerije;
class CSerijaCtrlGroup;

class ASerijaCtrlGroupNotificationHandler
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
    virtual ~ASerijaCtrlGroupNotificationHandler() = default;
    virtual void OnSeriesChanged(CSerijaCtrlGroup* grupa, int sta) = 0;
    virtual void OnLengthChanged(CSerijaCtrlGroup* grupa) = 0;
};

class CSerijaCtrlGroup : public CEditNNotificationHandler, public AExtComboBoxNotificationHandler
{
public:
    // The shortest segment and the smallest spacing, metres.
    static constexpr double kMinDuzina = 0.05;
    static constexpr double kMinRazmak = 0.02;

    CSerijaCtrlGroup(double ukupno, double min, double max, int idDuzina, int idPrecnik, int idRazmak,
                     int idBroj, CPodaciSegmentaSerije* segment,
                     ASerijaCtrlGroupNotificationHandler* handler);

    void DoDataExchange(CDataExchange* dx);
    // Units, decimals and range of the length in the record's mode; the grade's diameters. 1.
    int InitControls(const CString& celik);
    void SetCelik(const CString& celik);
    void FillDiameters(const CString& celik);
    // The length shown in metres or as a share of the total.
    void SetPercent(bool procentualno);
    void SetMinimum(double x);
    void SetMaximum(double x);
    // The total length the shares are of.
    void SetTotal(double ukupno);
    // Shows the length; with a length, the spacing and count in their ranges, enabled; without
    // one (while the length can be entered) the diameter, spacing and count disabled.
    void Refresh();

    double GetMinimum() const { return m_dMin; }
    double GetMaximum() const { return m_dMax; }
    CPodaciSegmentaSerije& Segment() { return *m_pSegment; }

    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int index) override;

private:
    // Metres to what the length edit shows, and back.
    double UPrikaz(double metri) const;
    double IzPrikaza(double prikaz) const;
    void PostaviOpsegDuzine();
    void PostaviOpsegeRazmakaIBroja(double duzina);
    void Javi(int sta);

    ASerijaCtrlGroupNotificationHandler* m_pHandler;
    CPodaciSegmentaSerije* m_pSegment;
    int m_idDuzina, m_idPrecnik, m_idRazmak, m_idBroj;
    CEditDoubleWithRange m_edDuzina;
    CExtComboBox m_cbPrecnik;
    CEditDoubleWithRange m_edRazmak;
    CEditIntegerWithRange m_edBroj;
    CArray<double, double> m_arrPrecnici;
    SJediniceCrteza m_jedinice;
    double m_dMin, m_dMax, m_dUkupno;
    // The length edit shows shares.
    bool m_bUProcentima = false;
};
