/*
 * Builds the three texts of a mesh label. Format and FormatPlain both run Begin, then write the
 * position, the types and the size; they differ in the brackets, the plus-minus sign and the
 * rounding.
 */
#include "s3convert/Mesh/KotaMrezeString.h"

#include "s3convert/Config/LegacyCheck.h"
#include "s3convert/GePoly/RomanNumber.h"

#include <cmath>

bool ClKotaMrezeString::Begin()
{
    // Emptied before the length check, so a refused label shows no texts left from an earlier
    // call.
    m_szTekst.Empty();
    m_szPozicija.Empty();
    m_szVelicina.Empty();
    if (m_kolicine.size() == m_nazivi.size()) return true;
    LegacyCheckFailed(L"Mesh\\KotaMrezeString", __LINE__, L"Kontejneri imaju razklicite duzine");
    return false;
}

CString ClKotaMrezeString::Roman() const
{
    try
    {
        return s3poly::ClRomanNumber(m_nPozicija).GetText();
    }
    catch (const s3poly::ClRomanNumber::CRangeError&)
    {
        // A number Roman numerals do not reach is written in decimals.
        CString s;
        s.Format(L"%d", m_nPozicija);
        return s;
    }
}

void ClKotaMrezeString::AppendTypes(const wchar_t* plusMinus)
{
    // Begin must have passed: this length also indexes m_nazivi.
    const size_t n = m_kolicine.size();
    if (m_bObostrano)
    {
        m_szTekst += plusMinus;
        if (n > 1) m_szTekst += L"(";
    }
    for (size_t i = 0; i < n; ++i)
    {
        // A type of no meshes leaves its place, but the separator before it stays.
        if (m_kolicine[i] == 0) continue;
        if (m_kolicine[i] == 1)
            m_szTekst.AppendFormat(L"%s", (const wchar_t*)m_nazivi[i]);
        else
            m_szTekst.AppendFormat(L"%d%s", m_kolicine[i], (const wchar_t*)m_nazivi[i]);
        if (i + 1 != n) m_szTekst += L" + ";
    }
    // The same test as for the opening bracket; n counts the listed types, those of no meshes
    // included.
    if (m_bObostrano && n > 1) m_szTekst += L")";
}

void ClKotaMrezeString::Format()
{
    if (!Begin()) return;
    if (m_nOznakaTable != 0)
        m_szPozicija.Format(L"%s - %d", (const wchar_t*)Roman(), m_nOznakaTable);
    else
        m_szPozicija.Format(L"%s", (const wchar_t*)Roman());
    AppendTypes(L"%%p");
    // floor(x + 0.5) turns 214.5 into 215 and 214.4 into 214; %g then prints no trailing zeros.
    m_szVelicina.Format(L"%g x %g", std::floor(m_dB + 0.5), std::floor(m_dL + 0.5));
}

void ClKotaMrezeString::FormatPlain()
{
    if (!Begin()) return;
    if (m_nOznakaTable != 0)
        m_szPozicija.Format(L"[%s - %d]", (const wchar_t*)Roman(), m_nOznakaTable);
    else
        m_szPozicija.Format(L"[%s]", (const wchar_t*)Roman());
    AppendTypes(L"\u00B1");
    m_szVelicina.Format(L"%g x %g", m_dB, m_dL);
}
