// The bar-diameter library of the legacy drawing code: for every legacy standard and steel grade
// the diameters with their masses per metre, read from FiLib.dat when there is one, else built
// from the standards' tables.
#pragma once

#include "host/DwgFiler.h"

#include <cstdint>
#include <string>
#include <vector>

// A diameter: its label text (the millimetres, "12" for 1.2 cm), the diameter in centimetres and
// the mass in kg/m.
class ClFi
{
public:
    ClFi() = default;
    // At most 16 characters of the name are kept.
    ClFi(const wchar_t* name, double diameter, double mass);
    // The name "%.0f" of diameter x 10.
    static ClFi OfDiameter(double diameter, double mass);

    const wchar_t* GetName() const { return m_Naziv; }
    double GetDiameter() const { return m_dPrecnik; }
    double GetMass() const { return m_dMasa; }
    // The same diameter or the same name.
    bool IsSame(const ClFi& other) const;

    // The name as a field of 16 bytes of the user-interface code page (15 characters read back),
    // then the diameter and the mass; the filer's status.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
    // One 48-byte record of FiLib.dat from p (moved past it); false, nothing taken, when fewer
    // bytes are left.
    bool Read(const uint8_t*& p, const uint8_t* end);

private:
    wchar_t m_Naziv[17] = {};
    double m_dPrecnik = 6.0;
    double m_dMasa = 1.0;
};

struct ClFiLib_VA
{
    int m_nCelik = 0;
    std::vector<ClFi> m_Fi;
};

struct ClFiLib_Std
{
    int m_nStandard = 0;
    std::vector<ClFiLib_VA> m_Celici;
};

class ClFiLib
{
public:
    // The file from the folder that STV_LEGACY_DATA names; without it, or when it does not
    // open, the standards' tables. A damaged file keeps what it holds whole before the damage,
    // takes the standards it lacks from the tables and is told once on the command line.
    void Load();
    // The record of the diameter, added first when missing. Standard -1 is the working
    // drawing's; a standard or grade the library lacks gives a record of mass 0.123, not added.
    ClFi GetFi(int standard, int grade, double diameter);
    // Interpolated (beyond the ends extended) from the grade's records; 0.123 for a grade
    // without records or one the library lacks.
    double GetMass(int standard, int grade, double diameter);
    // 0 for a grade the library lacks or a record IsSame as one it has.
    int AddFi(int standard, int grade, const ClFi& fi);
    // By ascending diameter; grade -1 sorts every grade of the standard.
    void Sort(int standard, int grade);

    bool IsLoaded() const { return m_bUcitana != 0; }
    const std::vector<ClFiLib_Std>& Standards() const { return m_Standardi; }
    // The library read from these bytes of a FiLib.dat (the file's name for the damage line).
    void LoadFrom(const std::string& bytes, const wchar_t* fileName);

private:
    ClFiLib_VA* Celik(int standard, int grade);
    void IzTabela();

    std::vector<ClFiLib_Std> m_Standardi;
    int m_bUcitana = 0;
};

extern ClFiLib gFiLib;
