// Methods 1 and 2: first fit by descending length, and the improvement of each bar.
#include "report/cutting/ProracunPlanaSecenja.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace
{
// Pieces added by refilling while one bar is improved, at most.
constexpr int kNajviseDopuna = 10000;
} // namespace

int CProracunPlanaSecenja::Postupak1(int granica, const CToler& tol)
{
    return PrviKojiStaje(granica, false, tol);
}

int CProracunPlanaSecenja::Postupak2(int granica, const CToler& tol)
{
    return PrviKojiStaje(granica, true, tol);
}

int CProracunPlanaSecenja::PrviKojiStaje(int granica, bool poboljsaj, const CToler& tol)
{
    ObnoviSlobodne();
    int zbir = 0;
    for (int i; (i = NadjiKomadKojiStaje(0, tol)) >= 0;)
    {
        CPopunjenaDuzina popuna;
        popuna.Dodaj(i, 0);
        PromeniKolicinu(i, -1);
        double zauzeto = m_aKomadi[i].m_dDuzina;
        for (int j; (j = NadjiKomadKojiStaje(zauzeto, tol)) >= 0;)
        {
            popuna.Dodaj(j, zauzeto);
            PromeniKolicinu(j, -1);
            zauzeto += m_aKomadi[j].m_dDuzina;
        }
        if (poboljsaj) PoboljsajPopunu(popuna, tol);
        m_aPopune.Add(popuna);
        const int c = BrojPonavljanja(popuna);
        m_aBrojSipki.Add(c);
        zbir += c;
        if (granica > 0 && zbir >= granica) break;
    }
    return zbir;
}

// Each piece in turn is given back and replaced by a shorter kind (a long piece only by a long
// one), the pieces after it kept and the rest refilled; the trial with the smallest rest wins.
// The counts are kept as changes: those of the best bar against the counts at the start.
//
// Kinds of one length share their trial: the refill of a trial without its own kind taken out is
// the refill with it, unless the refill takes that kind as often as it has pieces; only such a
// kind is tried by itself. The trials then go kind by kind as before, each one's refill read.
void CProracunPlanaSecenja::PoboljsajPopunu(CPopunjenaDuzina& popuna, const CToler& tol)
{
    const int n = popuna.BrojKomada();
    if (!n) return;
    CPopunjenaDuzina najbolja = popuna;
    double a = Ostatak(najbolja);
    if (CToler::Jednaki(a, 0, tol)) return;

    using CPromene = std::vector<std::pair<int, int>>;
    CPromene najboljePromene;
    // The trials search by index alone: the orders of the first fit learn the counts of the kinds
    // changed when the bar is chosen.
    auto kolicina = [&](int vrsta, int razlika)
    {
        m_aKomadi[vrsta].m_nKomada += razlika;
        m_poIndeksu.Promeni(vrsta, Slobodna(vrsta));
    };
    auto uskladi = [&](const CPromene& izmene)
    {
        for (const auto& [vrsta, razlika] : izmene)
        {
            m_poRedosledu.Promeni(vrsta, Slobodna(vrsta));
            m_dugackiPoRedosledu.Promeni(vrsta, Slobodna(vrsta));
        }
    };
    // A trial with the piece at x of kind vrsta (taken out when uzmi); the counts as they were
    // after it.
    const CPopunjenaDuzina p = popuna;
    auto probaj = [&](int x, int vrsta, bool uzmi, SProba& r)
    {
        r.staje = false;
        r.dopunjeno.clear();
        r.popuna.KopirajPocetak(x, p);
        r.popuna.Dodaj(vrsta, p.m_aPocetci[x]);
        double zauzeto = p.m_aPocetci[x] + m_aKomadi[vrsta].m_dDuzina;
        for (int y = x + 1; y < n; ++y)
        {
            const double duzina = m_aKomadi[p.m_aIndeksi[y]].m_dDuzina;
            if (CToler::Veci(zauzeto + duzina, m_dDuzinaSipke, tol)) return;
            r.popuna.Dodaj(p.m_aIndeksi[y], zauzeto);
            zauzeto += duzina;
        }
        r.staje = true;
        if (uzmi) kolicina(vrsta, -1);
        auto staje = [&](double duzina) { return !CToler::Veci(zauzeto + duzina, m_dDuzinaSipke, tol); };
        for (int j; (j = m_poIndeksu.Prvo(staje)) >= 0;)
        {
            r.popuna.Dodaj(j, zauzeto);
            kolicina(j, -1);
            zauzeto += m_aKomadi[j].m_dDuzina;
            r.dopunjeno.push_back(j);
        }
        for (auto it = r.dopunjeno.rbegin(); it != r.dopunjeno.rend(); ++it)
            kolicina(*it, 1);
        if (uzmi) kolicina(vrsta, 1);
    };

    const int vrsta = m_aKomadi.GetSize();
    // The lengths are numbered when the searches are set up.
    const bool poDuzini = m_bProbePoDuzini && (int)m_aIdDuzine.size() == vrsta;
    if (poDuzini && (int)m_aProbeDuzina.size() != m_brojDuzina)
    {
        m_aProbeDuzina.assign(m_brojDuzina, SProba());
        m_aProbaZaMesto.assign(m_brojDuzina, -1);
    }
    SProba sama;
    int dopuna = 0;
    for (int x = 0; x < n; ++x)
    {
        const int q = p.m_aIndeksi[x];
        const double d = m_aKomadi[q].m_dDuzina;
        const int dugacak = m_aKomadi[q].m_bDugacak;
        kolicina(q, 1);
        // The counts of this place: trials made for another are made again.
        const long long mesto = m_nMesto++;
        for (int k = 0; k < vrsta; ++k)
        {
            const CPodaciPozSipkeZaPlanSecenja& zamena = m_aKomadi[k];
            if (zamena.m_nKomada <= 0 || k == q || CToler::Veci(zamena.m_dDuzina, d, CToler::gDefltTol) ||
                (dugacak && !zamena.m_bDugacak))
                continue;
            const SProba* r = nullptr;
            if (poDuzini)
            {
                const int id = m_aIdDuzine[k];
                SProba& zajednicka = m_aProbeDuzina[id];
                if (m_aProbaZaMesto[id] != mesto)
                {
                    probaj(x, k, false, zajednicka);
                    m_aProbaZaMesto[id] = mesto;
                }
                r = &zajednicka;
                if (r->staje && std::count(r->dopunjeno.begin(), r->dopunjeno.end(), k) >= zamena.m_nKomada)
                    r = nullptr;
            }
            if (!r)
            {
                probaj(x, k, true, sama);
                r = &sama;
            }
            if (!r->staje || r->dopunjeno.empty()) continue;
            if (dopuna + (int)r->dopunjeno.size() > kNajviseDopuna)
            {
                // Too long a search: the best bar so far, with its counts.
                kolicina(q, -1);
                for (const auto& [v, razlika] : najboljePromene)
                    kolicina(v, razlika);
                uskladi(najboljePromene);
                popuna = najbolja;
                return;
            }
            dopuna += (int)r->dopunjeno.size();
            const double o = Ostatak(r->popuna);
            if (!CToler::Manji(o, a, tol)) continue;
            najbolja = r->popuna;
            najbolja.m_aIndeksi[x] = k;
            CPromene promene{{k, -1}};
            for (int j : r->dopunjeno)
                promene.emplace_back(j, -1);
            if (CToler::Jednaki(o, 0, tol))
            {
                for (const auto& [v, razlika] : promene)
                    kolicina(v, razlika);
                promene.emplace_back(q, 1);
                uskladi(promene);
                popuna = najbolja;
                return;
            }
            najboljePromene = {{q, 1}};
            najboljePromene.insert(najboljePromene.end(), promene.begin(), promene.end());
            a = o;
        }
        kolicina(q, -1);
    }
    popuna = najbolja;
    for (const auto& [v, razlika] : najboljePromene)
        kolicina(v, razlika);
    uskladi(najboljePromene);
}
