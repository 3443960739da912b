/*
 * Builds a bar's label text from the parts set beforehand, in one fixed order, with the style
 * number choosing the letters and separators. Both public formats share Build and start from an
 * empty text, so they can be called again after a part changes. In style 0, count 5, steel kind 1,
 * a diameter named 12 and spacing 20 give "5R%%c12/20".
 */
#include "s3convert/DbSys/KotaSipkeString.h"

#include <cmath>

void ClKotaSipkeString::Format()
{
    Build(false);
}

void ClKotaSipkeString::FormatSaPozicijom()
{
    Build(true);
}

void ClKotaSipkeString::Build(bool saPozicijom)
{
    CString& s = m_szTekst;
    s.Empty();
    if (saPozicijom) s.AppendFormat(L"[%d]", m_nPozicija);
    // A pitch suppresses both the two-face sign and the count.
    if (m_bObostrano && !m_bImaT) s += saPozicijom ? CString(L"\u00B1") : CString(L"%%p");
    if (m_nBroj != 0 && !m_bImaT) s.AppendFormat(L"%d", m_nBroj);

    switch (m_nTip)
    {
    case 0:
        if (m_nCelik > 0) s += L"R";
        if (m_bUzengija) s += L"U";
        break;
    case 5:
        if (m_bUzengija) s += L"X";
        break;
    case 7:
        if (m_bUzengija) s += L"Bg";
        break;
    case 8:
        if (m_bUzengija) s += L"E";
        break;
    default:
        break;
    }

    // Style 6 names the steel kind by the diameter's prefix; other kinds keep the diameter sign.
    if (m_nTip == 6 && m_nCelik == 1)
        s.AppendFormat(L"d%s", m_fi.GetName());
    else if (m_nTip == 6 && m_nCelik == 2)
        s.AppendFormat(L"N%s", m_fi.GetName());
    else
        s.AppendFormat(L"%%%%c%s", m_fi.GetName());

    if (m_nTip == 6 && !saPozicijom)
    {
        if (m_bDuzina)
            s.AppendFormat(L"x%g", m_dDuzina);
        else if (m_bProsecna)
            s.AppendFormat(L"x%g*", m_dProsecnaDuzina);
    }
    // Rounds to the nearest whole number, halves upwards: 7.5 gives 8.
    if (m_bImaT) s.AppendFormat(L"(t = %d)", (int)std::floor(m_dT + 0.5));

    for (size_t i = 0; i < m_razmaci.size(); ++i)
    {
        // A spacing of 15 reads "/150" in style 5 and "c/15" in style 8; in style 6 the first
        // reads "/t=15" and later ones "/15".
        const double r = m_razmaci[i];
        if (m_nTip == 6 && i == 0)
            s.AppendFormat(L"/t=%g", r);
        else if (m_nTip == 8)
            s.AppendFormat(L"c/%g", r);
        else if (m_nTip == 5)
            s.AppendFormat(L"/%g", r * 10.0);
        else
            s.AppendFormat(L"/%g", r);
    }
    if (m_bImaDodatak) s += m_szDodatak;
}
