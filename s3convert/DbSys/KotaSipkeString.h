// The label texts of legacy bars: count, kind letters, diameter, lengths, pitch, spacings and an
// appended text, in the host's text codes or with the position number in front.
#pragma once

#include "s3convert/DbSys/FiLib.h"

#include "classlib/CString.h"

#include <vector>

// The base of the legacy label texts; the text grows with its parts.
class ClKotaString
{
public:
    virtual ~ClKotaString() = default;
    virtual void Format() = 0;
    virtual void FormatSaPozicijom() = 0;

    // The label style of the drawing's design standard; empties the text.
    void SetTip(int tip)
    {
        m_nTip = tip;
        m_szTekst.Empty();
    }
    int GetTip() const { return m_nTip; }
    const wchar_t* GetText() const { return m_szTekst; }

protected:
    int m_nTip = 0;
    CString m_szTekst;
};

class ClKotaSipkeString : public ClKotaString
{
public:
    // "%%p" for two faces, the count, the style's letters, the diameter, the length (style 6),
    // the pitch, the spacings and the appended text.
    void Format() override;
    // The same with "[number]" in front, a single ± for two faces and no lengths.
    void FormatSaPozicijom() override;

    void SetPozicija(int broj) { m_nPozicija = broj; }
    void SetBroj(int broj) { m_nBroj = broj; }
    void SetCelik(int celik) { m_nCelik = celik; }
    void SetFi(const ClFi& fi) { m_fi = fi; }
    void SetUzengija(int uzengija) { m_bUzengija = uzengija != 0; }
    void SetObostrano(int obostrano) { m_bObostrano = obostrano != 0; }
    void SetT(double t)
    {
        m_dT = t;
        m_bImaT = true;
    }
    void SetDuzina(double duzina)
    {
        m_dDuzina = duzina;
        m_bDuzina = true;
        m_bProsecna = false;
    }
    void SetProsecnaDuzina(double duzina)
    {
        m_dProsecnaDuzina = duzina;
        m_bDuzina = false;
        m_bProsecna = true;
    }
    // The text appended at the end.
    void SetDodatak(const wchar_t* tekst)
    {
        m_szDodatak = tekst ? tekst : L"";
        m_bImaDodatak = true;
    }
    void SetPrefix(const wchar_t* tekst) { SetDodatak(tekst); }
    void SetRazmak(double razmak) { m_razmaci.assign(1, razmak); }
    void AddRazmak(double razmak) { m_razmaci.push_back(razmak); }

private:
    void Build(bool saPozicijom);

    int m_nPozicija = 0;
    int m_nBroj = 0;
    int m_nCelik = 0;
    ClFi m_fi;
    CString m_szDodatak;
    double m_dDuzina = 0.0;
    double m_dProsecnaDuzina = 0.0;
    bool m_bUzengija = false;
    bool m_bObostrano = false;
    bool m_bImaT = false;
    bool m_bImaDodatak = false;
    bool m_bDuzina = false;
    bool m_bProsecna = false;
    double m_dT = 0.0;
    std::vector<double> m_razmaci;
};
