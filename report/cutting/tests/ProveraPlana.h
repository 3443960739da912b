// What every cutting plan must hold, and the plan as text for the tests to compare.
#pragma once

#include "report/cutting/ProracunPlanaSecenja.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

// The counts of the kinds before a run, for ProveriPlan.
inline std::vector<int> Kolicine(const CProracunPlanaSecenja& p)
{
    std::vector<int> k;
    for (const CPodaciPozSipkeZaPlanSecenja& v : p.m_aKomadi)
        k.push_back(v.m_nKomada);
    return k;
}

// Each piece on exactly one stock bar (each entry counted as often as it is cut), offsets running
// sums from 0, no bar longer than the stock beyond the tolerance; with sredjen, as the driver
// leaves it: the pieces of a bar by descending length (the lower kind first among equal ones) and
// no two entries equal.
inline ::testing::AssertionResult ProveriPlan(const CProracunPlanaSecenja& p,
                                              const std::vector<int>& kolicine, bool sredjen,
                                              const CToler& tol = CToler::gDefltTol)
{
    std::ostringstream greska;
    const int n = p.m_aKomadi.GetSize();
    if (p.m_aPopune.GetSize() != p.m_aBrojSipki.GetSize()) greska << "counts and bars differ in number; ";
    std::vector<long long> postavljeno(n, 0);
    for (int b = 0; b < p.m_aPopune.GetSize() && b < p.m_aBrojSipki.GetSize(); ++b)
    {
        const CPopunjenaDuzina& popuna = p.m_aPopune[b];
        const int c = p.m_aBrojSipki[b];
        if (c < 1) greska << "bar " << b << " cut " << c << " times; ";
        if (popuna.m_aIndeksi.GetSize() != popuna.m_aPocetci.GetSize())
            greska << "bar " << b << " malformed; ";
        if (!popuna.BrojKomada()) greska << "bar " << b << " empty; ";
        double kraj = 0;
        for (int i = 0; i < popuna.BrojKomada() && i < popuna.m_aPocetci.GetSize(); ++i)
        {
            const int k = popuna.m_aIndeksi[i];
            if (k < 0 || k >= n)
            {
                greska << "bar " << b << " holds kind " << k << "; ";
                break;
            }
            if (CToler::Razliciti(popuna.m_aPocetci[i], kraj, tol))
                greska << "bar " << b << " piece " << i << " at " << popuna.m_aPocetci[i] << " not " << kraj
                       << "; ";
            kraj = popuna.m_aPocetci[i] + p.m_aKomadi[k].m_dDuzina;
            postavljeno[k] += c;
            if (sredjen && i > 0)
            {
                const int pre = popuna.m_aIndeksi[i - 1];
                const double a = p.m_aKomadi[pre].m_dDuzina, d = p.m_aKomadi[k].m_dDuzina;
                if (!(CToler::Veci(a, d, CToler::gDefltTol) ||
                      (CToler::Jednaki(a, d, CToler::gDefltTol) && pre <= k)))
                    greska << "bar " << b << " out of order at " << i << "; ";
            }
        }
        if (CToler::Veci(kraj, p.m_dDuzinaSipke, tol)) greska << "bar " << b << " is " << kraj << " long; ";
        if (sredjen)
            for (int d = 0; d < b; ++d)
                if (p.m_aPopune[d].Jednaka(popuna)) greska << "bars " << d << " and " << b << " equal; ";
    }
    for (int k = 0; k < n && k < (int)kolicine.size(); ++k)
        if (postavljeno[k] != kolicine[k])
            greska << "kind " << k << ": " << postavljeno[k] << " pieces of " << kolicine[k] << "; ";
    if (greska.str().empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << greska.str();
}

// "[6 5] x1 + [3 3] x1": each entry's piece lengths and how often it is cut.
inline std::string Plan(const CProracunPlanaSecenja& p)
{
    std::string s;
    for (int b = 0; b < p.m_aPopune.GetSize(); ++b)
    {
        if (b) s += " + ";
        s += "[";
        for (int i = 0; i < p.m_aPopune[b].BrojKomada(); ++i)
        {
            char broj[32];
            std::snprintf(broj, sizeof broj, "%g", p.m_aKomadi[p.m_aPopune[b].m_aIndeksi[i]].m_dDuzina);
            s += (i ? " " : "") + std::string(broj);
        }
        s += "] x" + std::to_string(b < p.m_aBrojSipki.GetSize() ? p.m_aBrojSipki[b] : 0);
    }
    return s;
}

// Stock bars of the plan.
inline int BrojSipki(const CProracunPlanaSecenja& p)
{
    int n = 0;
    for (int c : p.m_aBrojSipki)
        n += c;
    return n;
}

// A clock that stands still: method 4 is then bound by its step budgets alone and plans alike on
// any machine.
inline CProracunPlanaSecenja::FSat SatKojiStoji()
{
    return [] { return std::chrono::steady_clock::time_point(); };
}

// A kind of pieces as a test gives it.
struct SVrsta
{
    double duzina;
    int komada;
};

// The tests of one method: the range count set for each test, the process-wide value back after it.
class PostupakTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_sacuvan = CProracunPlanaSecenja::gm_nBrojOpsega;
        CProracunPlanaSecenja::gm_nBrojOpsega = 9 * 30;
    }
    void TearDown() override { CProracunPlanaSecenja::gm_nBrojOpsega = m_sacuvan; }

    // The kinds added and ordered, the clock standing still.
    static void Dodaj(CProracunPlanaSecenja& p, const std::vector<SVrsta>& vrste)
    {
        for (const SVrsta& v : vrste)
            EXPECT_TRUE(p.DodajVrstu(CId(), -1, v.komada, v.duzina));
        p.PripremiRedosled();
        p.m_sat = SatKojiStoji();
    }

private:
    int m_sacuvan = 0;
};
