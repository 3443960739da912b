// The integer edit with range and empty state.
#pragma once

#include "uicontrols/EditWithValidation.h"

class UICONTROLS_API CEditIntegerWithRange : public CEditWithValidation
{
public:
    explicit CEditIntegerWithRange(CEditNNotificationHandler* handler = nullptr)
        : CEditWithValidation(handler)
    {
    }

    void SetValue(int value, bool force = false);
    int GetValue() const { return m_value; }
    void SetEmpty(bool force = false);
    bool IsEmpty() const { return m_empty; }

    void SetRange(int min, int max, bool force = false);
    void SetMinRange(int min, bool force = false);
    void SetMaxRange(int max, bool force = false);
    void GetRange(int& min, int& max) const
    {
        min = m_min;
        max = m_max;
    }
    int GetMinRange() const { return m_min; }
    int GetMaxRange() const { return m_max; }
    void DisableRangeChecking();
    bool IsRangeCheckingEnabled() const { return m_max >= m_min; }

    bool IsDataCurrentlyInGUIValid() const override;
    bool ValidateAndStoreDataFromGUI() override;
    void UpdateGUIWithStoredData() override;
    void HandlerOnCreate() override;

    // Blanks at both ends, an optional '-', then digits only, within the 32-bit range.
    static bool Parse(const CString& text, int& value);

protected:
    // Clamps also while empty (the value then stays hidden); true when it changed.
    bool EnsureValueIsInRange();

private:
    int m_value = 0;
    bool m_empty = false;
    int m_min = 0;
    int m_max = -1;
};
