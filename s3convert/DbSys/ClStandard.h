// The design standard of a legacy drawing: its number, the steel grades it names, and what
// depends on it (yields, diameters, masses per metre, bend radii, hooks). Lengths in
// centimetres, angles in radians. The figures are the legacy product's, kept as they are
// (s3convert/README.md lists the ones that look odd).
#pragma once

#include "classlib/CString.h"
#include "host/DwgFiler.h"

#include <vector>

// A hook of a bar: inner bend radius, hook angle, straight length after the bend, bar diameter.
struct SPodaciKuke
{
    double m_R = 18.0;
    double m_Ugao = 3.141592653589793;
    double m_L = 13.2;
    double m_d = 1.2;
};

class ClStandard
{
public:
    // The default standard of the legacy application record.
    ClStandard();

    int GetStandard() const { return m_Standard; }
    // 0 to 8; another number answers 0 and changes nothing.
    int SetStandard(int number);
    static CString GetName(int number);
    // The grade's short name; for an index the standard lacks the first grade's name, told on
    // the command line, and false.
    bool GetSteelName(int steel, CString& name) const;
    // The grade's yield figure; 0 for a grade the standard lacks.
    double GetGranicaRazvlacenja(int steel) const;
    // The grade's diameters in the standard's order, with the default index and whether it is
    // the plain grade (either pointer may be null); 0, nothing filled, for a grade the standard
    // lacks.
    int GetPrecnici(int steel, std::vector<double>& diameters, int* defaultIndex = nullptr,
                    int* plain = nullptr) const;
    // Mass per metre in kg/m; 0 for a grade the standard's table has none for.
    double GetPoduznaGustinaArmature(int steel, double d) const;
    // The inner bend radius of a bent bar (stirrup when not 0).
    double GetRadijusSavijanja(int steel, double d, int stirrup) const;
    // The hook of the grade and diameter; a combination without one keeps the record's defaults
    // (with the diameter d).
    SPodaciKuke& GetPodaciKuke(SPodaciKuke& hook, int steel, double d, int stirrup) const;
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
