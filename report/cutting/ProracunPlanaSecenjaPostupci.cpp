// Methods 1 and 2: first fit by descending length, and the improvement of each bar.
#include "report/cutting/ProracunPlanaSecenja.h"
#include "geometryzvx/primitives/Toler.h"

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
// The counts are kept as changes: those of the trial under way, to undo it, and those of the best
// bar against the counts at the start.
void CProracunPlanaSecenja::PoboljsajPopunu(CPopunjenaDuzina& popuna, const CToler& tol)
{
    const int n = popuna.BrojKomada();
    if (!n) return;
    CPopunjenaDuzina najbolja = popuna;
    double a = Ostatak(najbolja);
    if (CToler::Jednaki(a, 0, tol)) return;

    using CPromene = std::vector<std::pair<int, int>>;
    CPromene najboljePromene, promene;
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
    auto promeni = [&](int vrsta, int razlika)
    {
        kolicina(vrsta, razlika);
        promene.emplace_back(vrsta, razlika);
    };
    auto ponisti = [&]()
    {
        for (auto it = promene.rbegin(); it != promene.rend(); ++it)
            kolicina(it->first, -it->second);
        promene.clear();
    };
    int dopuna = 0;
    const CPopunjenaDuzina p = popuna;
    for (int x = 0; x < n; ++x)
    {
        const int q = p.m_aIndeksi[x];
        const double d = m_aKomadi[q].m_dDuzina;
        const int dugacak = m_aKomadi[q].m_bDugacak;
        kolicina(q, 1);
        for (int k = 0; k < m_aKomadi.GetSize(); ++k)
        {
            const CPodaciPozSipkeZaPlanSecenja& zamena = m_aKomadi[k];
            if (zamena.m_nKomada <= 0 || k == q || CToler::Veci(zamena.m_dDuzina, d, CToler::gDefltTol) ||
                (dugacak && !zamena.m_bDugacak))
                continue;
            CPopunjenaDuzina proba;
            proba.KopirajPocetak(x, p);
            proba.Dodaj(k, p.m_aPocetci[x]);
            promeni(k, -1);
            double zauzeto = p.m_aPocetci[x] + zamena.m_dDuzina;
            bool sviOstali = true;
            for (int y = x + 1; y < n && sviOstali; ++y)
            {
                const double duzina = m_aKomadi[p.m_aIndeksi[y]].m_dDuzina;
                sviOstali = !CToler::Veci(zauzeto + duzina, m_dDuzinaSipke, tol);
                if (!sviOstali) break;
                proba.Dodaj(p.m_aIndeksi[y], zauzeto);
                zauzeto += duzina;
            }
            if (!sviOstali)
            {
                ponisti();
                continue;
            }
            int dodato = 0;
            auto staje = [&](double duzina) { return !CToler::Veci(zauzeto + duzina, m_dDuzinaSipke, tol); };
            for (int j; (j = m_poIndeksu.Prvo(staje)) >= 0;)
            {
                proba.Dodaj(j, zauzeto);
                promeni(j, -1);
                zauzeto += m_aKomadi[j].m_dDuzina;
                ++dodato;
                if (++dopuna > kNajviseDopuna)
                {
                    // Too long a search: the best bar so far, with its counts.
                    ponisti();
                    kolicina(q, -1);
                    for (const auto& [vrsta, razlika] : najboljePromene)
                        kolicina(vrsta, razlika);
                    uskladi(najboljePromene);
                    popuna = najbolja;
                    return;
                }
            }
            if (!dodato)
            {
                ponisti();
                continue;
            }
            const double o = Ostatak(proba);
            if (CToler::Manji(o, a, tol))
            {
                najbolja = proba;
                if (CToler::Jednaki(o, 0, tol))
                {
                    promene.emplace_back(q, 1);
                    uskladi(promene);
                    popuna = najbolja;
                    return;
                }
                najboljePromene = {{q, 1}};
                najboljePromene.insert(najboljePromene.end(), promene.begin(), promene.end());
                a = o;
            }
            ponisti();
        }
        kolicina(q, -1);
    }
    popuna = najbolja;
    for (const auto& [vrsta, razlika] : najboljePromene)
        kolicina(vrsta, razlika);
    uskladi(najboljePromene);
}
