// The Roman numerals in which the legacy mesh positions are written.
#pragma once

#include "classlib/CString.h"

namespace s3poly
{
// Roman numerals of the legacy mesh positions: 1 to 100.
class ClRomanNumber
{
public:
    // Raises CRangeError for a value outside 1 to 100.
    explicit ClRomanNumber(int value);
    static int MaxValue() { return 100; }
    void CheckRange() const;
    CString GetText() const;

    // "Roman number %d out of range." with the value.
    class CRangeError
    {
    public:
        explicit CRangeError(int value);
        const CString& Text() const { return m_text; }

    private:
        CString m_text;
    };

private:
    int m_value;
};
} // namespace s3poly
