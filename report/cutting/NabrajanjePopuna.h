// The fillings of one stock bar over groups of similar lengths, as methods 3 and 4 walk them.
#pragma once

#include "report/cutting/ProracunPlanaSecenja.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

// One level of the walk: a group with pieces left.
struct SNivoPopune
{
    int grupa;
    double duzina;
    // The pieces left in the group.
    int najvise;
    int dugacak;
};

// (group, pieces) of one filling.
using CDeloviPopune = std::vector<std::pair<int, int>>;

// The groups with pieces left, the longest first.
inline std::vector<SNivoPopune> NivoiGrupa(const OCArray<CSkupPodatPozSlicneDuzine>& grupe)
{
    std::vector<SNivoPopune> nivoi;
    for (int g = grupe.GetSize() - 1; g >= 0; --g)
        if (grupe[g].m_nKomada > 0)
            nivoi.push_back({g, grupe[g].m_dDuzina, grupe[g].m_nKomada, grupe[g].m_bDugacak});
    return nivoi;
}

// A bar of group indices: each group as often as its pieces, the offsets growing by the group's
// length.
inline CPopunjenaDuzina PopunaGrupa(const OCArray<CSkupPodatPozSlicneDuzine>& grupe,
                                    const CDeloviPopune& delovi)
{
    CPopunjenaDuzina popuna;
    double pocetak = 0;
    for (const auto& [g, p] : delovi)
        for (int i = 0; i < p; ++i)
        {
            popuna.Dodaj(g, pocetak);
            pocetak += grupe[g].m_dDuzina;
        }
    return popuna;
}

// Depth first over the levels: arriving at a level, it takes as many pieces as fit (at most what
// the group has left); a filling is complete when the rest is shorter than the last level's length,
// or at the last level. Then the deepest level that holds pieces gives one back and the levels
// after it are filled afresh. Each visit of a level is one step.
class CNabrajanjePopuna
{
public:
    CNabrajanjePopuna(std::vector<SNivoPopune> nivoi, double duzinaSipke, const CToler& tol)
        : m_nivoi(std::move(nivoi)), m_L(duzinaSipke), m_t(tol.GetTackaToler()), m_tol(tol)
    {
    }

    // naPopunu(j) for each complete filling of the levels up to j; it returns false to end the walk.
    template <class F> void Nabroji(long long koraka, F naPopunu)
    {
        const int h = (int)m_nivoi.size();
        if (!h) return;
        m_p.assign(h, 0);
        m_pre.assign(h, 0);
        m_saKomadima.clear();
        m_zauzeto = 0;
        m_komada = m_dugackih = 0;
        const double najkraca = m_nivoi.back().duzina;
        int j = 0;
        Stigni(j);
        for (long long korak = 0; korak < koraka; ++korak)
        {
            if (!CToler::Manji(Ostatak(), najkraca, m_tol) && j + 1 < h)
            {
                Stigni(++j);
                continue;
            }
            if (!naPopunu(j) || m_saKomadima.empty()) return;
            j = m_saKomadima.back();
            --m_p[j];
            --m_komada;
            m_zauzeto = m_pre[j] + m_p[j] * m_nivoi[j].duzina;
            if (!m_p[j])
            {
                m_saKomadima.pop_back();
                if (m_nivoi[j].dugacak) --m_dugackih;
            }
        }
    }

    const std::vector<SNivoPopune>& Nivoi() const { return m_nivoi; }
    double Ostatak() const { return m_L - m_zauzeto; }
    int Komada() const { return m_komada; }
    // Levels of long groups that hold pieces.
    int Dugackih() const { return m_dugackih; }
    // The pieces of each level; those after the complete filling's last level mean nothing.
    const std::vector<int>& P() const { return m_p; }
    // The filling, by level.
    CDeloviPopune Delovi() const
    {
        CDeloviPopune delovi;
        for (int j : m_saKomadima)
            delovi.emplace_back(m_nivoi[j].grupa, m_p[j]);
        return delovi;
    }

private:
    void Stigni(int j)
    {
        const SNivoPopune& nivo = m_nivoi[j];
        m_pre[j] = m_zauzeto;
        const double staje = std::floor((m_t + m_L - m_zauzeto) / nivo.duzina);
        m_p[j] = staje <= 0 ? 0 : (int)std::min<double>(staje, nivo.najvise);
        m_zauzeto += m_p[j] * nivo.duzina;
        if (!m_p[j]) return;
        m_saKomadima.push_back(j);
        m_komada += m_p[j];
        if (nivo.dugacak) ++m_dugackih;
    }

    std::vector<SNivoPopune> m_nivoi;
    double m_L, m_t;
    const CToler& m_tol;
    std::vector<int> m_p;
    // The used length before each level.
    std::vector<double> m_pre;
    // The levels that hold pieces, in order.
    std::vector<int> m_saKomadima;
    double m_zauzeto = 0;
    int m_komada = 0, m_dugackih = 0;
};
