// The design standard of a legacy drawing: its number and the steel grades it names.
#pragma once

#include "classlib/CString.h"
#include "host/DwgFiler.h"

#include <vector>

class ClStandard
{
public:
    // The default standard of the legacy application record.
    ClStandard();

    int GetStandard() const { return m_Standard; }
    // 0 to 8; another number answers 0 and changes nothing.
    int SetStandard(int number);
    static CString GetName(int number);
    // The grade's short name; false (the text left as it was) for an index the standard lacks.
    bool GetSteelName(int steel, CString& name) const;
    const std::vector<CString>& GetCelici() const { return m_Celici; }
    const std::vector<CString>& GetPuniNaziviCelika() const { return m_PuniNaziviCelika; }

    // Inside the root object's record: version 1, then the number (-1 the default standard).
    // A number that cannot be set leaves the standard as it was.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;

private:
    int32_t m_Standard = 0;
    std::vector<CString> m_Celici;
    std::vector<CString> m_PuniNaziviCelika;
};
