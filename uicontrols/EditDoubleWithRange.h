// The real-number edit: optional range, empty state, display format, unit with an optional
// unit label beside it, and an optional spin control.
#pragma once

#include "coresvc/ComplexUnit.h"
#include "ui/CSpinButtonCtrl.h"
#include "ui/CStatic.h"
#include "uicontrols/EditWithValidation.h"

class CUnitsConvertor;

// Steps the real-number edit that is its buddy; the control's own position never moves.
class UICONTROLS_API CSpinButtonForDoubleEditCtrl : public CSpinButtonCtrl
{
protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

class UICONTROLS_API CEditDoubleWithRange : public CEditWithValidation
{
public:
    // Any other value is a format too: it shows an empty text.
    enum EDoubleFormat : int
    {
        General = 0,
        Fixed = 1,
        Scientific = 2
    };

    // For each id: 0 none, 11000 a companion window the edit creates with an id from the pool,
    // any other the id of an existing control in the same parent.
    explicit CEditDoubleWithRange(CEditNNotificationHandler* handler = nullptr, unsigned int unitStaticId = 0,
                                  unsigned int spinId = 0);
    // Gives the pool ids back, the spin id first.
    ~CEditDoubleWithRange() override;

    void SetValue(double value, bool force = false);
    double GetValue() const { return m_value; }
    void SetEmpty(bool force = false);
    bool IsEmpty() const;

    void SetRange(double min, double max, bool force = false);
    void SetMinRange(double min, bool force = false);
    void SetMaxRange(double max, bool force = false);
    void GetRange(double& min, double& max) const
    {
        min = m_min;
        max = m_max;
    }
    double GetMinRange() const { return m_min; }
    double GetMaxRange() const { return m_max; }
    void DisableRangeChecking();
    bool IsRangeCheckingEnabled() const { return m_max >= m_min; }

    void SetFormat(EDoubleFormat format, int decimals, bool force = false);
    void GetFormat(EDoubleFormat& format, int& decimals) const
    {
        format = m_format;
        decimals = m_decimals;
    }
    int GetDecimals() const { return m_decimals; }

    void SetComplexUnit(const CComplexUnit& unit);
    void DisableComplexUnit();
    bool IsComplexUnitEnabled() const { return m_unitEnabled; }
    CComplexUnit GetComplexUnit() const { return m_unit; }
    unsigned int GetComplexUnitStaticId() const { return m_unitStaticId; }
    unsigned int GetSpinCtrlId() const { return m_spinId; }
    // In display units.
    void SetSpinStep(double step) { m_spinStep = step; }
    double GetSpinStep() const { return m_spinStep; }
    void SetShowUnitInsideControl(int show) { m_showUnitInside = show; }
    void AttachCustomUnitConvertor(const CUnitsConvertor* convertor) { m_pConvertor = convertor; }

    bool IsDataCurrentlyInGUIValid() const override;
    bool ValidateAndStoreDataFromGUI() override;
    void UpdateGUIWithStoredData() override;
    void HandlerOnCreate() override;

    // One step of the spin control; the request is marked handled in result.
    void OnSpinDeltapos(NMHDR* notify, LRESULT* result);

protected:
    bool EnsureValueIsInRange();
    // The number's format, with " %s" for a unit written inside the edit.
    CString GetPrintfFormatString() const;
    CString GetScanfFormatString() const { return L"%lf"; }
    void OnShowWindow(BOOL show, UINT status) override;

private:
    CRect CalcUnitRect();
    static void RaiseAboveFrames(HWND label);
    CString UnitText() const;
    // The number of the text in display units, when it holds one.
    bool ReadText(double& local) const;
    CString FormatLocal(double local) const;

    double m_value = 0;
    double m_min = 0;
    double m_max = -1;
    EDoubleFormat m_format = Fixed;
    int m_decimals = 2;
    bool m_unitEnabled = false;
    CComplexUnit m_unit;
    unsigned int m_unitStaticId = 0;
    bool m_ownsUnitStatic = false;
    const CUnitsConvertor* m_pConvertor;
    int m_showUnitInside = 0;
    double m_spinStep = 0.01;
    CSpinButtonForDoubleEditCtrl m_spin;
    unsigned int m_spinId = 0;
    bool m_ownsSpin = false;
    CStatic m_unitStatic;
};
