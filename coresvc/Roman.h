// A positive integer and its Roman numeral, for labels.
#pragma once

#include "coresvc/CoreSvcApi.h"
#include "classlib/CString.h"

#include <cstdint>

class CORESVC_API CRomanNumber
{
public:
    // n must be greater than 0; there is no upper bound (4000 gives MMMM).
    explicit CRomanNumber(int64_t n);

    int64_t GetArabicValue() const { return m_value; }
    const CString& GetRomanValue() const { return m_roman; }

private:
    int64_t m_value;
    CString m_roman;
};
