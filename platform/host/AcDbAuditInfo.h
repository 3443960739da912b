// What an audit of the drawing hands each object it checks: whether found errors are to be
// fixed, and the count of errors found and fixed.
#pragma once

class AcDbAuditInfo
{
public:
    explicit AcDbAuditInfo(bool fixErrors = false) : m_fixErrors(fixErrors) {}
    bool fixErrors() const { return m_fixErrors; }
    void errorsFound(int count) { m_found += count; }
    void errorsFixed(int count) { m_fixed += count; }
    int numErrors() const { return m_found; }
    int numFixes() const { return m_fixed; }

private:
    bool m_fixErrors;
    int m_found = 0;
    int m_fixed = 0;
};
