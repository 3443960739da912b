// Records of the old generation's classes for the tests: their binary records built field by
// field as an old version wrote them (raw integers and doubles, matrices as 128 bytes, points
// and vectors as their coordinates, hard ids as the handles the filer stores, texts as fixed
// fields of the user-interface code page), and as the hex text of a fixture.
#pragma once

#include "host/DwgFiler.h"
#include "os/CodePage.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

class CLegacyZapis
{
public:
    CLegacyZapis& I(int32_t v) { return Dodaj(&v, 4); }
    CLegacyZapis& D(double v) { return Dodaj(&v, 8); }
    CLegacyZapis& B(uint8_t v) { return Dodaj(&v, 1); }
    // A matrix of 4 by 4 doubles, row by row: 128 bytes.
    CLegacyZapis& M(const double (&m)[16])
    {
        for (double v : m)
            D(v);
        return *this;
    }
    // The identity matrix.
    CLegacyZapis& M()
    {
        static constexpr double jedinicna[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        return M(jedinicna);
    }
    CLegacyZapis& P(double x, double y, double z) { return D(x).D(y).D(z); }
    CLegacyZapis& P(double x, double y) { return D(x).D(y); }
    CLegacyZapis& V(double x, double y, double z) { return D(x).D(y).D(z); }
    CLegacyZapis& V(double x, double y) { return D(x).D(y); }
    // A hard id: the handle of its object (0 for none).
    CLegacyZapis& Id(uint64_t handle) { return Dodaj(&handle, 8); }
    CLegacyZapis& Id(const AcDbObjectId& id) { return Id(id.isNull() ? 0 : id.handle().value()); }
    // A text field of n bytes: the text in the user-interface code page, cut to n - 1 bytes,
    // then zero bytes up to n.
    CLegacyZapis& A(const std::wstring& tekst, size_t n)
    {
        std::string bajtovi = os::WideToAnsi(tekst);
        bajtovi.resize(n, '\0');
        if (n) bajtovi[n - 1] = '\0';
        m_bajtovi += bajtovi;
        return *this;
    }
    // Raw bytes as they stand.
    CLegacyZapis& R(const std::string& bajtovi)
    {
        m_bajtovi += bajtovi;
        return *this;
    }

    const std::string& Bajtovi() const { return m_bajtovi; }
    std::vector<BYTE> Vektor() const { return std::vector<BYTE>(m_bajtovi.begin(), m_bajtovi.end()); }
    // A filer for reading the record in the drawing (whose handles the ids name).
    AcDbDwgFiler Filer(AcDbDatabase* crtez = nullptr) const
    {
        AcDbDwgFiler filer(Vektor());
        filer.setDatabase(crtez);
        return filer;
    }

    // Two lower-case hex digits a byte, a line every 32 bytes (as fixtures keep them).
    static std::string Heks(const std::string& bajtovi)
    {
        static constexpr char cifre[] = "0123456789abcdef";
        std::string tekst;
        for (size_t i = 0; i < bajtovi.size(); ++i)
        {
            tekst += cifre[(uint8_t)bajtovi[i] >> 4];
            tekst += cifre[(uint8_t)bajtovi[i] & 15];
            if (i % 32 == 31 || i + 1 == bajtovi.size()) tekst += '\n';
        }
        return tekst;
    }
    // The bytes of hex text; white space is passed over. False for a digit that is not hex or
    // an odd count.
    static bool IzHeksa(const std::string& tekst, std::string& bajtovi)
    {
        bajtovi.clear();
        int polovina = -1;
        for (char c : tekst)
        {
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
            const int d = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
            if (d < 0) return false;
            if (polovina < 0)
                polovina = d;
            else
                bajtovi += (char)(polovina * 16 + d), polovina = -1;
        }
        return polovina < 0;
    }

private:
    CLegacyZapis& Dodaj(const void* p, size_t n)
    {
        m_bajtovi.append(static_cast<const char*>(p), n);
        return *this;
    }
    std::string m_bajtovi;
};
