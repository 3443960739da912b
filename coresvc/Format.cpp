#include "coresvc/Format.h"
#include "coresvc/Assert.h"
#include "os/Float.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{
int gImperialnoNaOsmine = 1;

const double kStepeni10[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11};

const wchar_t kInc = L'"';

// Feet, whole inches and parts of an inch (eighths or twelfths) of the length's size, rounded
// to the nearest part, so a full inch of parts carries into the inches and twelve inches into
// the feet. Answers whether a negative length is left after rounding.
bool Rastavi(double inches, int parts, int& feet, int& whole, int& part)
{
    double n = gfnRoundDbl(std::fabs(inches) * parts, 0, 0);
    double perFoot = 12.0 * parts;
    double f = std::floor(n / perFoot);
    double rest = n - f * perFoot;
    // Lengths past the int range show the most feet it holds; a length that is no number none.
    if (!(f < INT_MAX))
    {
        feet = std::isnan(f) ? 0 : INT_MAX;
        whole = part = 0;
        return inches < 0 && n > 0;
    }
    feet = (int)f;
    whole = (int)(rest / parts);
    part = (int)(rest - (double)whole * parts);
    return inches < 0 && n > 0;
}

// The sign and the feet of a mixed length; no feet when there are none.
CString PocetakStopa(bool negative, int feet)
{
    CString out = negative ? L"-" : L"";
    if (feet != 0) out.AppendFormat(L"%d'", feet);
    return out;
}
} // namespace

void gfnSetImperialnoZaokruzivanjeNaOsmine(int osmine)
{
    gImperialnoNaOsmine = osmine;
}

int imperialnoZaokruzivanjeNaOsmine()
{
    return gImperialnoNaOsmine;
}

void gfnFormatDouble(CString& out, double x, int decimals, int plusSign)
{
    int precision = decimals + 1;
    if (x != 0 && std::isfinite(x))
    {
        precision = decimals + (int)std::floor(std::log10(std::fabs(x))) + 1;
        if (precision < 0) precision = 0;
    }
    CString format;
    format.Format(L"%%%s.%dg", plusSign ? L"+" : L"", precision);
    out.Format(format, x);
}

void gfnFormatDoubleExact(CString& out, double x, int decimals, int plusSign)
{
    CString format;
    format.Format(L"%%%s.%df", plusSign ? L"+" : L"", decimals);
    out.Format(format, x);
}

void gfnDoubleFormatMinimizer(CString& text)
{
    if (text.Find(L'.') < 0) return;
    int n = text.GetLength();
    while (n > 0 && text[n - 1] == L'0')
        --n;
    if (n > 0 && text[n - 1] == L'.') --n;
    text = text.Left(n);
}

double gfnRoundDbl(double x, int decimals, int imperial)
{
    if (x == 0) return 0;
    if (imperial)
    {
        double q = (gImperialnoNaOsmine ? 8 : 12) / 0.0254;
        return gfnRoundDbl(x * q, 0, 0) / q;
    }
    double p = decimals >= 0 && decimals <= 11 ? kStepeni10[decimals] : 1e11;
    return std::floor(x * p + 0.5) / p;
}

int gfnPotrebanBrojDecimala(double value, double step)
{
    int count = 0;
    while (value > step * 1.01)
    {
        // An infinity, or a step that cannot be reached, would never end.
        double next = value * 0.1;
        if (next == value) break;
        ++count;
        value = next;
    }
    return count;
}

int gfnAcuEditBrojDecimala(double value)
{
    return gfnPotrebanBrojDecimala(value, 0.0001);
}

void mixedImperialFormat12(CString& out, double inches)
{
    static const int kRazlomci[12][2] = {{0, 0}, {1, 12}, {1, 6}, {1, 4}, {1, 3}, {5, 12},
                                         {1, 2}, {7, 12}, {2, 3}, {3, 4}, {5, 6}, {11, 12}};
    int feet, whole, t;
    bool negative = Rastavi(inches, 12, feet, whole, t);
    out = PocetakStopa(negative, feet);
    CString part;
    if (t > 0)
    {
        if (feet != 0) out += L"-";
        part.Format(L"%d %d/%d", whole, kRazlomci[t][0], kRazlomci[t][1]);
    }
    else
    {
        if (feet != 0 && whole == 0) return;
        if (feet != 0) out += L"-";
        part.Format(L"%d", whole);
    }
    out += part;
    out += kInc;
}

void mixedImperialFormat8(CString& out, double inches)
{
    static const wchar_t kOsmine[8] = {0,         L'\u215B', L'\u00BC', L'\u215C',
                                       L'\u00BD', L'\u215D', L'\u00BE', L'\u215E'};
    int feet, whole, e;
    bool negative = Rastavi(inches, 8, feet, whole, e);
    out = PocetakStopa(negative, feet);
    CString part;
    if (whole != 0)
    {
        part.Format(L"%d", whole);
        out += part;
    }
    if (e > 0 && e < 8) out += kOsmine[e];
    if (whole != 0 || e != 0) out += kInc;
}

bool gfnIsDouble(const void* eightBytes)
{
    uint64_t bits;
    std::memcpy(&bits, eightBytes, sizeof bits);
    uint64_t exponent = (bits >> 52) & 0x7FF, fraction = bits & ((uint64_t(1) << 52) - 1);
    if (exponent != 0 && exponent != 0x7FF) return true;
    return fraction == 0;
}

void gfnAssertValidDouble(double x)
{
    switch (_fpclass(x))
    {
    case _FPCLASS_SNAN:
        S4_FATAL(L"_FPCLASS_SNAN");
    case _FPCLASS_QNAN:
        S4_FATAL(L"_FPCLASS_QNAN");
    case _FPCLASS_NINF:
        S4_FATAL(L"_FPCLASS_NINF");
    case _FPCLASS_PINF:
        S4_FATAL(L"_FPCLASS_PINF");
    default:
        break;
    }
}
