#include "testkit/Uzorak.h"

#include "os/CodePage.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

namespace uzorak
{
namespace
{
std::vector<std::string_view> Redovi(std::string_view t)
{
    std::vector<std::string_view> r;
    while (!t.empty())
    {
        const size_t kraj = t.find('\n');
        r.push_back(t.substr(0, kraj));
        if (kraj == std::string_view::npos) break;
        t.remove_prefix(kraj + 1);
    }
    return r;
}

bool Cifra(char c)
{
    return c >= '0' && c <= '9';
}

// The length of the number starting at i (0: none); a sign counts only before a digit.
size_t Broj(std::string_view t, size_t i)
{
    size_t j = i;
    if (j < t.size() && (t[j] == '-' || t[j] == '+')) ++j;
    const size_t cifre = j;
    while (j < t.size() && (Cifra(t[j]) || t[j] == '.'))
        ++j;
    if (j == cifre || (j == cifre + 1 && t[cifre] == '.')) return 0;
    if (j < t.size() && (t[j] == 'e' || t[j] == 'E'))
    {
        size_t k = j + 1;
        if (k < t.size() && (t[k] == '-' || t[k] == '+')) ++k;
        if (k < t.size() && Cifra(t[k]))
        {
            while (k < t.size() && Cifra(t[k]))
                ++k;
            j = k;
        }
    }
    return j - i;
}

bool IstiRed(std::string_view a, std::string_view b)
{
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size())
    {
        // A number begins where the character before is no letter, digit or point.
        const bool pocetak =
            i == 0 || !(std::isalnum((unsigned char)a[i - 1]) || a[i - 1] == '.' || a[i - 1] == '_');
        const size_t na = pocetak ? Broj(a, i) : 0;
        const size_t nb = pocetak && na ? Broj(b, j) : 0;
        if (na && nb)
        {
            const double x = std::strtod(std::string(a.substr(i, na)).c_str(), nullptr);
            const double y = std::strtod(std::string(b.substr(j, nb)).c_str(), nullptr);
            const bool grubo = i > 0 && a[i - 1] == '~';
            const double d = std::fabs(x - y);
            const double m = std::max(std::fabs(x), std::fabs(y));
            if (grubo ? d > std::max(10.0, 0.02 * m) : d > 1e-6 * std::max(1.0, m)) return false;
            i += na;
            j += nb;
            continue;
        }
        if (a[i] != b[j]) return false;
        ++i;
        ++j;
    }
    return i == a.size() && j == b.size();
}
} // namespace

bool Isti(std::string_view ocekivano, std::string_view dobijeno, std::string* razlika)
{
    const auto a = Redovi(ocekivano);
    const auto b = Redovi(dobijeno);
    size_t razlicitih = 0, prvi = 0;
    const size_t n = std::max(a.size(), b.size());
    for (size_t k = 0; k < n; ++k)
    {
        const std::string_view x = k < a.size() ? a[k] : std::string_view("<none>");
        const std::string_view y = k < b.size() ? b[k] : std::string_view("<none>");
        if (k < a.size() && k < b.size() && IstiRed(x, y)) continue;
        if (razlicitih++ == 0) prvi = k;
    }
    if (razlicitih && razlika)
    {
        std::ostringstream s;
        s << razlicitih << " of " << n << " lines differ; the first, line " << prvi + 1
          << ":\n  recorded: " << (prvi < a.size() ? a[prvi] : "<none>")
          << "\n  now:      " << (prvi < b.size() ? b[prvi] : "<none>");
        *razlika = s.str();
    }
    return razlicitih == 0;
}

void Proveri(const std::string& putanja, const std::string& tekst)
{
    const std::string fajl = std::string(STV_SOURCE_DIR) + "/" + putanja;
    const char* snimi = std::getenv("STV_SNIMI_UZORKE");
    if (snimi && std::string(snimi) == "1")
    {
        std::ofstream izlaz(fajl, std::ios::binary);
        izlaz << tekst;
        EXPECT_TRUE(izlaz.good()) << "the record " << fajl << " could not be written";
        return;
    }
    std::ifstream ulaz(fajl, std::ios::binary);
    if (!ulaz)
    {
        ADD_FAILURE() << "no record " << fajl << " (STV_SNIMI_UZORKE=1 writes it)";
        return;
    }
    std::stringstream s;
    s << ulaz.rdbuf();
    std::string razlika;
    EXPECT_TRUE(Isti(s.str(), tekst, &razlika)) << putanja << ": " << razlika;
}

std::string Utf8(std::wstring_view tekst)
{
    return os::WideToUtf8(std::wstring(tekst));
}

std::string BezSitnih(std::string_view tekst)
{
    std::string r;
    size_t i = 0;
    while (i < tekst.size())
    {
        const char c = tekst[i];
        const bool pocetak =
            (std::isdigit((unsigned char)c) ||
             (c == '-' && i + 1 < tekst.size() && std::isdigit((unsigned char)tekst[i + 1]))) &&
            (i == 0 || !(std::isalnum((unsigned char)tekst[i - 1]) || tekst[i - 1] == '.'));
        if (!pocetak)
        {
            r += c;
            ++i;
            continue;
        }
        const std::string broj(tekst.substr(i, 40));
        char* kraj = nullptr;
        const double x = std::strtod(broj.c_str(), &kraj);
        const size_t n = (size_t)(kraj - broj.c_str());
        r += x != 0 && std::abs(x) < 1e-9 ? std::string("0") : std::string(tekst.substr(i, n));
        i += n;
    }
    return r;
}
} // namespace uzorak
