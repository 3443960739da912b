// The label texts of a legacy mesh: the position (its number in Roman numerals, with the mark of
// a cut sheet), the mesh types with their counts (the base's text), and the sheet size.
#pragma once

#include "classlib/CString.h"
#include "s3convert/DbSys/KotaSipkeString.h"

#include <vector>

class ClKotaMrezeString : public ClKotaString
{
public:
    // In the host's text codes: "IV - 3", "%%p(A + 2R-126)", the sizes rounded half up.
    void Format() override;
    // Without them: "[IV - 3]", "±(A + 2R-126)", the sizes as they are.
    void FormatPlain();
    void FormatSaPozicijom() override { FormatPlain(); }

    void SetPositionNumber(int broj) { m_nPozicija = broj; }
    void SetSheetMark(int oznaka) { m_nOznakaTable = oznaka; }
    void SetTwoSided(int obostrano) { m_bObostrano = obostrano; }
    void SetB(double b) { m_dB = b; }
    void SetL(double l) { m_dL = l; }
    void AddMeshType(int kolicina, const wchar_t* naziv)
    {
        m_kolicine.push_back(kolicina);
        m_nazivi.emplace_back(naziv ? naziv : L"");
    }

    const wchar_t* GetPositionText() const { return m_szPozicija; }
    const wchar_t* GetSizeText() const { return m_szVelicina; }

private:
    // The three texts emptied; false, told as a failed check, when the lists differ in length.
    bool Begin();
    CString Roman() const;
    void AppendTypes(const wchar_t* plusMinus);

    CString m_szPozicija;
    CString m_szVelicina;
    int m_nPozicija = 0;
    int m_nOznakaTable = 0;
    int m_bObostrano = 0;
    std::vector<int> m_kolicine;
    std::vector<CString> m_nazivi;
    double m_dB = 0.0;
    double m_dL = 0.0;
};
