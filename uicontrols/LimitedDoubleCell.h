// Grid cells for numbers typed by the user: accepted only within their limits, shown in their
// own format; values pass in and out in the program's units and show in the column's unit.
#pragma once

#include "uicontrols/UiControlsApi.h"
#include "uicontrols/CellLimits.h"
#include "uicontrols/grid/GridCell.h"

class UICONTROLS_API CLimitedDoubleCell : public CGridCell
{
    DECLARE_DYNCREATE(CLimitedDoubleCell)

public:
    using CGridCell::operator=;

    // The limits are in the shown unit; included: the limit itself is allowed.
    void SetLocalMin(double min, int included);
    void SetLocalMax(double max, int included);
    // Decimals shown, 0 to 15.
    void SetBrojDecimala(int decimals);

    // The typed number, refused when it is not one or is outside the limits; accepted, it is
    // stored and shown in the cell's format.
    BOOL ValidateEdit(LPCTSTR str) override;
    // A refused edit gives back the number it replaced.
    void UndoEdit(LPCTSTR oldText) override;
    // The cell keeps the grid's default font.
    void SetFont(const LOGFONTW*) override {}

    // Value in the program's units, converted with the column's unit when it has one.
    virtual void Set(int col, double value);
    virtual double Get(int col) const;

protected:
    // The allowed characters besides the digits.
    virtual const wchar_t* Signs() const { return L"+-."; }
    // The value as the cell shows it.
    virtual CString Shown(double value) const;
    // Reads the text as a number; false when it holds none or has another character.
    bool Read(LPCTSTR str, double& value) const;
    CString Fixed(double value) const;
    // Stores an accepted number, keeping the one it replaces for an undo.
    void Accept(double value);

    double m_dValue = 0;
    double m_dPrethodna = 0;
    cells::Limits<double> m_limits;
    int m_nDecimals = 2;
};

class UICONTROLS_API CLimitedExponentDoubleCell : public CLimitedDoubleCell
{
    DECLARE_DYNCREATE(CLimitedExponentDoubleCell)

public:
    using CLimitedDoubleCell::operator=;

    BOOL ValidateEdit(LPCTSTR str) override;
    void Set(int col, double value) override;

protected:
    const wchar_t* Signs() const override { return L"+-.Ee"; }
    CString Shown(double value) const override;
};

// Takes "?" for an unknown value (-1), and shows every value not above 0 as "?"; no limits.
class UICONTROLS_API CLimitedQuestionMarkDoubleCell : public CLimitedDoubleCell
{
    DECLARE_DYNCREATE(CLimitedQuestionMarkDoubleCell)

public:
    using CLimitedDoubleCell::operator=;

    BOOL ValidateEdit(LPCTSTR str) override;
    void Set(int col, double value) override;

protected:
    const wchar_t* Signs() const override { return L"+-.?"; }
    CString Shown(double value) const override;
};
