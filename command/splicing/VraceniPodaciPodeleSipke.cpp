/*
 * Assigns the parts of neighbouring divided bars to common rows. One function projects the parts
 * into a frame laid along the first representative, and the other compares those shadows, so the
 * projection has to come first. Bars with the most parts, or with two at most, get their rows
 * directly; the others copy rows from a placed neighbour or, when no bar can do so, one is
 * numbered by position and the search resumes.
 */
#include "command/splicing/VraceniPodaciPodeleSipke.h"
#include "command/splicing/PomocNastavljanja.h"
#include "command/splicing/RasporediURedove.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"

#include <algorithm>
#include <queue>
#include <set>
#include <vector>

void CVraceniPodaciPodeleSipke::OdrediNormalizovane2dDuziProjReprezenata(
    const CVektor& normala, const OCArray<CDuz>& reprezenti, CTransform& tr,
    OCArray<CVraceniPodaciPodeleSipke>& podaci, const CToler&)
{
    tr.SetJed();
    // Without representatives tr stays the identity and the shadows are left as they were.
    if (reprezenti.GetSize() == 0) return;
    PomocNastavljanja::SistemReda(reprezenti[0].GetVektor(), normala, reprezenti[0].GetTeme1(), tr);
    for (int i = 0; i < podaci.GetSize(); i++)
    {
        // Each bar's shadows lie at the y of its own representative, transformed as a copy so that
        // the stored line does not move.
        CTacka p = podaci[i].m_reprezent.GetTeme1();
        p.Transformisi(tr);
        OCArray<CPodaciDelaPodeljeneSipke>& delovi = podaci[i].m_delovi;
        for (int j = 0; j < delovi.GetSize(); j++)
            PomocNastavljanja::PostaviSenku(delovi[j], tr, p.GetY());
    }
}

namespace
{
double Preklapanje(const CDuz2d& a, const CDuz2d& b)
{
    const double a1 = std::min(a.GetTeme1().GetX(), a.GetTeme2().GetX());
    const double a2 = std::max(a.GetTeme1().GetX(), a.GetTeme2().GetX());
    const double b1 = std::min(b.GetTeme1().GetX(), b.GetTeme2().GetX());
    const double b2 = std::max(b.GetTeme1().GetX(), b.GetTeme2().GetX());
    double w = 0, r = 0, oa = 0, ob = 0;
    PreklapanjeIntervala(a1, a2, b1, b2, w, r, oa, ob);
    return w;
}

// The inner parts of bar b take the rows of the parts of its placed neighbour c that they
// overlap most, in order along both bars.
void PoSusedu(OCArray<CPodaciDelaPodeljeneSipke>& b, const OCArray<CPodaciDelaPodeljeneSipke>& c)
{
    // Needs d >= n, which izaberi ensures; otherwise the search range would be empty and izbor
    // could point outside c.
    const int n = b.GetSize(), d = c.GetSize();
    int prethodni = 0;
    for (int t = 1; t <= n - 2; t++)
    {
        int izbor = prethodni + 1;
        double najvise = -1;
        // The upper bound leaves a part of c for each later part of b. With n = 4 and d = 6, part
        // 1 looks at 1 to 3 and part 2 goes up to 4, so c's last part is never taken by an inner
        // one.
        for (int k = prethodni + 1; k <= t + d - n; k++)
        {
            const double w = Preklapanje(b[t].m_Senka, c[k].m_Senka);
            // Starting from -1 accepts the first candidate even without overlap; on equal overlaps
            // the earlier part stays chosen.
            if (w > najvise)
            {
                najvise = w;
                izbor = k;
            }
        }
        b[t].m_nRed = c[izbor].m_nRed;
        prethodni = izbor;
    }
}
} // namespace

void CVraceniPodaciPodeleSipke::OdrediKojimRedovomPripadajuDelici(OCArray<CVraceniPodaciPodeleSipke>& podaci,
                                                                  const CToler&)
{
    const int m = podaci.GetSize();
    auto delovi = [&](int i) -> OCArray<CPodaciDelaPodeljeneSipke>& { return podaci[i].m_delovi; };
    // The largest number of parts in a bar is also the number of rows.
    int a = 0;
    for (int i = 0; i < m; i++)
        a = std::max(a, delovi(i).GetSize());
    std::vector<char> gotov(m, 0);
    int ostalo = 0;
    for (int i = 0; i < m; i++)
    {
        OCArray<CPodaciDelaPodeljeneSipke>& D = delovi(i);
        const int n = D.GetSize();
        for (int j = 0; j < n; j++)
            D[j].m_nRed = -1;
        if (n >= 1) D[0].m_nRed = 0;
        // The ends are pinned to the outer rows whatever the count: with a = 5, a bar of two parts
        // takes rows 0 and 4.
        if (n > 1) D[n - 1].m_nRed = a - 1;
        if (n == a)
            for (int j = 1; j <= n - 2; j++)
                D[j].m_nRed = j;
        gotov[i] = n == a || n <= 2;
        if (!gotov[i]) ostalo++;
    }

    // The passes over the bars in order, each visiting only the bars beside one placed since
    // their last visit: a bar placed in a pass is seen by the next bar in the same pass and by
    // the previous one in the next pass.
    auto izaberi = [&](int i) -> int
    {
        const int n = delovi(i).GetSize();
        int c = -1;
        // A neighbour with fewer parts could not give every inner part a row of its own. Of two
        // suitable neighbours the one with more parts wins, and the previous one on a tie.
        if (i > 0 && gotov[i - 1] && delovi(i - 1).GetSize() >= n) c = i - 1;
        if (i + 1 < m && gotov[i + 1] && delovi(i + 1).GetSize() >= n &&
            (c < 0 || delovi(i + 1).GetSize() > delovi(c).GetSize()))
            c = i + 1;
        return c;
    };
    std::set<int> ovaj, sledeci;
    auto postavljen = [&](int i)
    {
        gotov[i] = 1;
        ostalo--;
        // The set is visited in ascending order, so i + 1 is still reached in this pass, while i -
        // 1 has to wait for the next.
        if (i + 1 < m && !gotov[i + 1]) ovaj.insert(i + 1);
        if (i > 0 && !gotov[i - 1]) sledeci.insert(i - 1);
    };
    for (int i = 0; i < m; i++)
        if (!gotov[i] && ((i > 0 && gotov[i - 1]) || (i + 1 < m && gotov[i + 1]))) ovaj.insert(i);
    // The fallback: the remaining bar with the most parts, the first of equal counts.
    auto veci = [&](int x, int y) {
        // The queue keeps its greatest element on top, so x > y puts the lower index first: counts
        // 4, 5, 5 yield bar 1.
        return delovi(x).GetSize() != delovi(y).GetSize() ? delovi(x).GetSize() < delovi(y).GetSize() : x > y;
    };
    std::priority_queue<int, std::vector<int>, decltype(veci)> najveci(veci);
    for (int i = 0; i < m; i++)
        if (!gotov[i]) najveci.push(i);
    while (ostalo > 0)
    {
        bool dodeljen = false;
        while (!ovaj.empty())
        {
            const int i = *ovaj.begin();
            ovaj.erase(ovaj.begin());
            if (gotov[i]) continue;
            const int c = izaberi(i);
            // A bar dropped here is queued again when one of its neighbours is placed.
            if (c < 0) continue;
            PoSusedu(delovi(i), delovi(c));
            postavljen(i);
            dodeljen = true;
        }
        std::swap(ovaj, sledeci);
        if (dodeljen) continue;
        // Bars placed by the passes remain in the queue and are discarded only here. It cannot run
        // empty, since ostalo > 0 means an unplaced bar is still in it.
        while (gotov[najveci.top()])
            najveci.pop();
        const int i = najveci.top();
        OCArray<CPodaciDelaPodeljeneSipke>& D = delovi(i);
        // The ends keep their outer rows: four parts with a = 6 end up in rows 0, 1, 2 and 5.
        for (int j = 1; j <= D.GetSize() - 2; j++)
            D[j].m_nRed = j;
        gotov[i] = 1;
        ostalo--;
        // The next pass sees both its neighbours.
        if (i > 0 && !gotov[i - 1]) ovaj.insert(i - 1);
        if (i + 1 < m && !gotov[i + 1]) ovaj.insert(i + 1);
    }
}
