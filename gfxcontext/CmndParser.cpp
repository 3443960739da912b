/*
 * Turns a typed line into a CCmndResult: text, option, number, multi-distance or point.
 * SimpleParse feeds the characters one by one to the current state object, whose Prelaz returns
 * the next state and notes signs, digits and separators in the shared parser. A state that meets a
 * character belonging to a later state puts it back, so several states may look at the same one.
 * ParseCmndLine then chooses the kind of result from the count of numbers and the separators, and
 * falls back to text when the line holds no valid number.
 */
#include "gfxcontext/CmndParser.h"
#include "coresvc/Assert.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace
{
// 10 to the power n in single precision, by squaring; a power beyond the float range is
// infinite (its reciprocal 0).
double StepenDeset(int n)
{
    // Example n = 5, binary 101: stepen takes 10, osnova grows to 100 and 10000, and the last bit
    // makes stepen 100000.
    float stepen = 1.0f;
    float osnova = 10.0f;
    for (unsigned k = (unsigned)std::abs(n); k != 0; k >>= 1)
    {
        if (k & 1) stepen *= osnova;
        osnova *= osnova;
    }
    return n < 0 ? (double)(1.0f / stepen) : (double)stepen;
}

// The floor of x as an int; false when it does not fit (infinite, not a number or too large).
bool CeoDeo(double x, int& n)
{
    double d = std::floor(x);
    // Written as a negation so that a NaN, for which both comparisons are false, is refused too.
    // An x of -2.5 gives -3.
    if (!(d >= (double)INT_MIN && d <= (double)INT_MAX)) return false;
    n = (int)d;
    return true;
}

double URadijane(double stepeni)
{
    return stepeni * std::numbers::pi / 180.0;
}
} // namespace

// ---------------------------------------------------------------------------------------------
// The states

CCmndParserState* CCmndPSPocetak::Prelaz(wchar_t c)
{
    // "@" counts as the first non-blank character; later in the line it is an error.
    CCmndParser& p = *m_pParser;
    if (c == L' ') return this;
    if (c == L'@')
        p.IndikatorRelativno();
    else
        p.VratiZnak();
    return &p.m_psPocetakBroja;
}

CCmndParserState* CCmndPSSeparator::Prelaz(wchar_t c)
{
    CCmndParser& p = *m_pParser;
    // After the first number the separator fixes the kind; after the second, "," or "<" sets
    // bDrugiUgao alone. "10<30<45" is polar with a second angle, "1,2<3" Cartesian with one, which
    // ParseCmndLine turns into an empty result.
    int prvi = p.m_Data.nBrojeva == 1;
    switch (c)
    {
    case L' ':
        return this;
    case L'*':
        p.IndikatorMultidistanca();
        return &p.m_psPocetakBroja;
    case L',':
        if (prvi)
            p.IndikatorDekart();
        else
            p.m_Data.bDrugiUgao = 0;
        return &p.m_psPocetakBroja;
    case L'<':
        if (prvi)
            p.IndikatorPolarno();
        else
            p.m_Data.bDrugiUgao = 1;
        return &p.m_psPocetakBroja;
    default:
        // A blank does not separate numbers: "3 4" ends here.
        p.IndikatorGreske();
        return &p.m_psKraj;
    }
}

CCmndParserState* CCmndPSPocetakBroja::Prelaz(wchar_t c)
{
    CCmndParser& p = *m_pParser;
    if (CCmndParser::KonvertujCifru(c) >= 0)
    {
        p.PoceoParsiranjeBroja();
        // Put back so that CCmndPSCeoDeoMantise counts this digit itself.
        p.VratiZnak();
        return &p.m_psCeoDeoMantise;
    }
    switch (c)
    {
    case L' ':
        return this;
    case L'+':
    case L'-':
        p.PoceoParsiranjeBroja();
        if (c == L'-') p.ZnakMantiseMinus();
        // A sign alone is no number: the flag stays 0 until a digit or a point follows, so a line
        // ending in "-" is an error.
        p.m_bMantisaOk = 0;
        return &p.m_psZnakMantise;
    case L'.':
        p.PoceoParsiranjeBroja();
        p.m_bRazlomakOk = 0;
        return &p.m_psDecimalnaTacka;
    default:
        p.IndikatorGreske();
        return &p.m_psKraj;
    }
}

CCmndParserState* CCmndPSZnakMantise::Prelaz(wchar_t c)
{
    CCmndParser& p = *m_pParser;
    if (CCmndParser::KonvertujCifru(c) >= 0)
    {
        p.VratiZnak();
        return &p.m_psCeoDeoMantise;
    }
    if (c == L'.')
    {
        // From here the fraction flag takes over: "-." still fails, "-.5" is -0.5.
        p.m_bMantisaOk = 1;
        p.m_bRazlomakOk = 0;
        return &p.m_psDecimalnaTacka;
    }
    p.IndikatorGreske();
    return &p.m_psKraj;
}

CCmndParserState* CCmndPSCeoDeoMantise::Prelaz(wchar_t c)
{
    CCmndParser& p = *m_pParser;
    int cifra = CCmndParser::KonvertujCifru(c);
    if (cifra >= 0)
    {
        p.CifraCelogDelaMantise(cifra);
        p.m_bImaCeoDeo = 1;
        p.m_bMantisaOk = 1;
        return this;
    }
    // m_bRazlomakOk stays 1 here, so "5." is accepted as 5, while "." alone is not.
    if (c == L'.') return &p.m_psDecimalnaTacka;
    p.VratiZnak();
    return &p.m_psKrajMantise;
}

CCmndParserState* CCmndPSDecimalnaTacka::Prelaz(wchar_t c)
{
    CCmndParser& p = *m_pParser;
    if (CCmndParser::KonvertujCifru(c) >= 0)
    {
        p.VratiZnak();
        p.m_bRazlomakOk = 1;
        return &p.m_psRazlomljeniDeoMantise;
    }
    if (p.m_bImaCeoDeo)
    {
        p.VratiZnak();
        return &p.m_psKrajMantise;
    }
    p.IndikatorGreske();
    return &p.m_psKraj;
}

CCmndParserState* CCmndPSRazlomljeniDeoMantise::Prelaz(wchar_t c)
{
    CCmndParser& p = *m_pParser;
    int cifra = CCmndParser::KonvertujCifru(c);
    if (cifra >= 0)
    {
        p.CifraRazlomljenogDelaMantise(cifra);
        return this;
    }
    p.VratiZnak();
    return &p.m_psKrajMantise;
}

CCmndParserState* CCmndPSKrajMantise::Prelaz(wchar_t c)
{
    CCmndParser& p = *m_pParser;
    if (c == L'E' || c == L'e')
    {
        // Until a digit comes the exponent is open: "2e" at the end of the line is an error.
        p.m_bEksponentOk = 0;
        return &p.m_psPocetakEksponenta;
    }
    p.VratiZnak();
    return &p.m_psNasaoBroj;
}

CCmndParserState* CCmndPSPocetakEksponenta::Prelaz(wchar_t c)
{
    CCmndParser& p = *m_pParser;
    if (c == L'+') return &p.m_psZnakEksponenta;
    if (c == L'-')
    {
        p.ZnakEksponentaMinus();
        return &p.m_psZnakEksponenta;
    }
    // Without a sign the exponent goes on as after one.
    return p.m_psZnakEksponenta.Prelaz(c);
}

CCmndParserState* CCmndPSZnakEksponenta::Prelaz(wchar_t c)
{
    CCmndParser& p = *m_pParser;
    if (CCmndParser::KonvertujCifru(c) >= 0)
    {
        p.m_bEksponentOk = 1;
        p.VratiZnak();
        return &p.m_psVrednostEksponenta;
    }
    p.IndikatorGreske();
    return &p.m_psKraj;
}

CCmndParserState* CCmndPSVrednostEksponenta::Prelaz(wchar_t c)
{
    CCmndParser& p = *m_pParser;
    int cifra = CCmndParser::KonvertujCifru(c);
    if (cifra >= 0)
    {
        p.CifraEksponenta(cifra);
        return this;
    }
    p.VratiZnak();
    return &p.m_psNasaoBroj;
}

CCmndParserState* CCmndPSNasaoBroj::Prelaz(wchar_t)
{
    CCmndParser& p = *m_pParser;
    p.VratiZnak();
    if (p.m_Data.nBrojeva == 3) return &p.m_psKraj;
    return &p.m_psSeparator;
}

// Stores the number on entry. Prelaz never returns this state itself, so a number is stored once.
void CCmndPSNasaoBroj::PriUlasku()
{
    m_pParser->PrepoznajBroj();
    m_pParser->ZavrsioParsiranjeBroja();
}

CCmndParserState* CCmndPSKraj::Prelaz(wchar_t c)
{
    // Blanks may follow the end; anything else makes the line an error, and the state is not left
    // before the next line.
    if (c != L' ') m_pParser->IndikatorGreske();
    return this;
}

// ---------------------------------------------------------------------------------------------
// CCmndParser

CCmndParser::CCmndParser()
{
    Inicijalizacija();
}

// Runs at the start of each SimpleParse, so one parser serves line after line. m_pStanje points
// into the parser's own state objects.
void CCmndParser::Inicijalizacija()
{
    m_Data = CCmndParserData();
    m_pStanje = &m_psPocetak;
    m_bImaCeoDeo = 0;
    m_bDekart = 0;
    m_bUToku = 0;
    m_bRazlomakOk = 1;
    m_bEksponentOk = 1;
    m_bMantisaOk = 1;
    m_nPozicija = 0;
    m_dZnak = 1.0;
    m_dCeoDeo = 0.0;
    m_dRazlomljeniDeo = 0.0;
    m_nDecimala = 0;
    m_nZnakEksponenta = 1;
    m_nEksponent = 0;
}

int CCmndParser::KonvertujCifru(wchar_t c)
{
    return c >= L'0' && c <= L'9' ? c - L'0' : -1;
}

void CCmndParser::CifraEksponenta(int cifra)
{
    // Any exponent beyond the limit gives the same power: infinite, or 0 as a reciprocal.
    m_nEksponent = std::min(10 * m_nEksponent + cifra, kNajveciEksponent);
}

void CCmndParser::PoceoParsiranjeBroja()
{
    m_bUToku = 1;
    m_bImaCeoDeo = 0;
    m_bRazlomakOk = 1;
    m_bEksponentOk = 1;
    m_bMantisaOk = 1;
}

void CCmndParser::PrepoznajBroj()
{
    // Keeps the index into dBroj within 0 to 2.
    if (m_Data.nBrojeva >= 3)
    {
        IndikatorGreske();
        return;
    }
    double mantisa = m_dCeoDeo;
    // For "-12.5e1": 12 + 5 / 10 = 12.5, with the sign -12.5, times 10 gives -125.
    if (m_dRazlomljeniDeo > 0) mantisa += m_dRazlomljeniDeo / StepenDeset(m_nDecimala);
    // A zero stays zero whatever the power (an infinite power would make it not a number).
    double vrednost = mantisa * m_dZnak;
    if (mantisa != 0) vrednost *= StepenDeset(m_nZnakEksponenta * m_nEksponent);
    m_Data.dBroj[m_Data.nBrojeva++] = vrednost;
    // Cleared for the next number of the line; the Ok flags are reset in PoceoParsiranjeBroja.
    m_dZnak = 1.0;
    m_nZnakEksponenta = 1;
    m_dCeoDeo = 0.0;
    m_dRazlomljeniDeo = 0.0;
    m_nDecimala = 0;
    m_nEksponent = 0;
}

CCmndParserData CCmndParser::SimpleParse(const CString& line)
{
    Inicijalizacija();
    while (m_nPozicija < line.GetLength())
    {
        wchar_t c = line[m_nPozicija++];
        // Exit and entry run on every character, also when the state stays the same.
        m_pStanje->PriIzlasku();
        m_pStanje = m_pStanje->Prelaz(c);
        m_pStanje->PriUlasku();
    }
    // A number that reaches the end of the line met no character to close it, so it is stored
    // here, provided no sign, point or exponent is left open.
    if (m_bUToku)
    {
        if (m_bRazlomakOk && m_bEksponentOk && m_bMantisaOk)
        {
            PrepoznajBroj();
            ZavrsioParsiranjeBroja();
        }
        else
            IndikatorGreske();
    }
    // A separator after the first number needs a second one: "5," and "5*" are errors.
    if ((m_Data.bMultidistanca || m_Data.bPolarno || m_bDekart) && m_Data.nBrojeva == 1) IndikatorGreske();
    return m_Data;
}

CCmndResult CCmndParser::ParseCmndLine(const CString& line, CCmndOption* pOpt)
{
    S4_ASSERT(pOpt != NULL);
    CCmndResult result;
    result.SetKbd(1);
    auto tekst = [&]
    {
        result.SetResultType(CCmndResult::rtText);
        result.SetResult(line);
        return result;
    };
    // Order matters: a text request takes even "12" as text, and an option is tried before the
    // numbers.
    if (pOpt->CheckRequest(CCmndResult::rtText)) return tekst();
    int opcija = pOpt->Query(line);
    if (opcija >= 0)
    {
        result.SetResultType(CCmndResult::rtOption);
        result.SetResult(opcija);
        return result;
    }

    CCmndParserData d = SimpleParse(line);
    // A line without a valid number is no failure for the caller: "abc" or a blank line comes back
    // as text.
    if (d.bGreska || d.nBrojeva == 0) return tekst();
    result.SetRelative(d.bRelativno);
    double x = d.dBroj[0], y = d.dBroj[1], z = d.dBroj[2];
    int ceo = 0;
    if (d.nBrojeva == 1)
    {
        // With an int asked for, "2.7" gives 2 and "-2.7" gives -3; otherwise the number stays a
        // double.
        if (pOpt->CheckRequest(CCmndResult::rtInt))
        {
            // A value without an int floor is no integer: the line stays text.
            if (!CeoDeo(x, ceo)) return tekst();
            result.SetResultType(CCmndResult::rtInt);
            result.SetResult(ceo);
        }
        else
        {
            result.SetResultType(CCmndResult::rtDouble);
            result.SetResult(x);
        }
    }
    else if (d.nBrojeva == 2)
    {
        if (d.bMultidistanca)
        {
            if (!CeoDeo(x, ceo)) return tekst();
            result.SetResultType(CCmndResult::rtMultiDistance);
            result.SetResult(ceo);
            result.SetResult(y);
        }
        else
        {
            CTacka2d tacka(x, y);
            // "10<90" gives (0, 10) up to rounding: radius first, then degrees.
            if (d.bPolarno) tacka.SetPolar(x, URadijane(y));
            result.SetResultType(CCmndResult::rtPoint);
            result.SetResult(tacka);
            // CCmndManager::Result drops such a point when the context marks typed 2D points
            // invalid.
            result.SetKbdAnd2d(1);
        }
    }
    // Three numbers: two commas or two "<"; any other arrangement is a result of no kind.
    else if (d.bMultidistanca)
        result.SetResultType(CCmndResult::rtEmpty);
    else if (m_bDekart && !d.bDrugiUgao)
    {
        result.SetResultType(CCmndResult::rtPoint);
        result.SetResult(CTacka(x, y, z));
    }
    else if (d.bPolarno && d.bDrugiUgao)
    {
        // An elevation of 90 degrees up or down has no finite height: the line stays text.
        if (std::fabs(std::cos(URadijane(z))) < CToler::gDefltTol.GetTackaToler()) return tekst();
        CTacka2d tacka;
        tacka.SetPolar(x, URadijane(y));
        result.SetResultType(CCmndResult::rtPoint);
        // x is the horizontal distance, not the slant length: "10<0<45" gives (10, 0, 10) up to
        // rounding.
        result.SetResult(CTacka(tacka.GetX(), tacka.GetY(), x * std::tan(URadijane(z))));
    }
    else
        result.SetResultType(CCmndResult::rtEmpty);
    return result;
}
