// The kinds of pieces that are left, taken in one order, for the search of the first one that
// fits: a tree that keeps the shortest length left under each of its nodes, so that a search and
// a change of one kind each cost the logarithm of the number of kinds.
#pragma once

#include <algorithm>
#include <limits>
#include <vector>

class CSlobodniKomadi
{
public:
    static constexpr double kNema = std::numeric_limits<double>::infinity();

    // The order: the kind at each place; every kind starts with none left.
    void Postavi(const std::vector<int>& redosled, int brojVrsta)
    {
        m_mesto.assign(brojVrsta, -1);
        for (int i = 0; i < (int)redosled.size(); ++i)
            m_mesto[redosled[i]] = i;
        m_n = 1;
        while (m_n < (int)redosled.size())
            m_n *= 2;
        m_drvo.assign(2 * m_n, kNema);
    }

    // The length of the kind while some of it is left, kNema when none is (or it does not take
    // part in this order).
    void Promeni(int vrsta, double duzina)
    {
        int i = m_mesto[vrsta];
        if (i < 0) return;
        i += m_n;
        m_drvo[i] = duzina;
        for (i /= 2; i >= 1; i /= 2)
            m_drvo[i] = std::min(m_drvo[2 * i], m_drvo[2 * i + 1]);
    }

    // The first place whose length staje takes; staje must take every length shorter than one it
    // takes, and never kNema. -1 when no place fits.
    template <class F> int Prvo(F staje) const
    {
        if (m_drvo.empty() || !staje(m_drvo[1])) return -1;
        int i = 1;
        while (i < m_n)
            i = staje(m_drvo[2 * i]) ? 2 * i : 2 * i + 1;
        return i - m_n;
    }

private:
    std::vector<int> m_mesto;
    std::vector<double> m_drvo;
    int m_n = 0;
};
