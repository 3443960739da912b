// The catalogue meshes of the legacy mesh positions: a typical mesh (its name, bars, sheet and
// weight) and a position's entry of one type with its count.
#pragma once

#include "classlib/CString.h"
#include "host/DwgFiler.h"

#include <cstdint>

class TipskaMreza
{
public:
    // "R-126": 4 mm at 10 cm by 4 mm at 25 cm, sheets 215 by 455 cm, 1.38 kg/m².
    TipskaMreza() = default;

    const wchar_t* GetNaziv() const { return m_szNaziv; }
    void SetNaziv(const wchar_t* naziv) { m_szNaziv = naziv ? naziv : L""; }
    double GetD1() const { return m_dD1; }
    double GetE1() const { return m_dE1; }
    double GetD2() const { return m_dD2; }
    double GetE2() const { return m_dE2; }
    double GetB() const { return m_dB; }
    double GetL() const { return m_dL; }
    double GetDuzina7() const { return m_dDuzina7; }
    double GetDuzina8() const { return m_dDuzina8; }
    double GetTezina() const { return m_dTezina; }
    // d1, e1, d2, e2, B, L, the two further lengths and the weight, in the record's order.
    void SetValues(const double (&v)[9]);

    // The bars of both directions alike, within the module's equal-point value.
    int IsIzotropna() const;
    void Copy(const TipskaMreza& other) { *this = other; }
    // The name (case kept) and the nine numbers exactly.
    bool operator==(const TipskaMreza& other) const;

    // Version 1: the name as a counted text of the system code page with its zero, then the
    // nine numbers. Refused, the record unchanged: another version, a name count below 1, past
    // the bytes left or beyond the cap, a name without its zero.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;

    // The longest name a record may carry, its zero included.
    static constexpr int32_t kMaxNaziv = 4096;

private:
    CString m_szNaziv = L"R-126";
    double m_dD1 = 4.0;
    double m_dE1 = 10.0;
    double m_dD2 = 4.0;
    double m_dE2 = 25.0;
    double m_dB = 215.0;
    double m_dL = 455.0;
    double m_dDuzina7 = 15.0;
    double m_dDuzina8 = 75.0;
    double m_dTezina = 1.38;
};

// One type of a position's meshes and how many meshes of it the position has.
class ClTipMreze
{
public:
    ClTipMreze() = default;
    ClTipMreze(const TipskaMreza& tip, int kolicina) : m_Tip(tip), m_nKolicina(kolicina) {}

    CString GetNaziv() const { return m_Tip.GetNaziv(); }
    const TipskaMreza& GetTip() const { return m_Tip; }
    int GetKolicina() const { return m_nKolicina; }
    void SetKolicina(int kolicina) { m_nKolicina = kolicina; }
    int IsIzotropna() const { return m_Tip.IsIzotropna(); }
    bool operator==(const ClTipMreze& other) const
    {
        return m_Tip == other.m_Tip && m_nKolicina == other.m_nKolicina;
    }

    // Version 1: the typical mesh, then the count; refused as the typical mesh is.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;

private:
    TipskaMreza m_Tip;
    int32_t m_nKolicina = 0;
};

// The bytes a filer being read has left.
inline size_t BytesLeft(const AcDbDwgFiler* filer)
{
    const size_t n = filer->bytes().size();
    return filer->position() < n ? n - filer->position() : 0;
}
