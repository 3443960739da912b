// Method 4: the maximal fillings of one bar over the groups (patterns), which pattern can be cut
// from which, and a depth-first search for the fewest bars.
#include "report/cutting/NabrajanjePopuna.h"
#include "report/cutting/ProracunPlanaSecenja.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Generating the patterns: steps per level, patterns at most, whole seconds at most.
constexpr long long kKorakaPoNivou = 5000;
// Each new pattern is held against all the earlier ones, so the work grows with the square: 5000
// patterns make about 12.5 million pairs.
constexpr int kNajvisePopuna = 5000;
constexpr int kSekundiZaPopune = 4;
// Searching: steps per bar of the lower bound, whole seconds at most.
constexpr long long kKorakaPoSipki = 8000;
constexpr int kSekundiZaPretragu = 5;

using CGrupe = OCArray<CSkupPodatPozSlicneDuzine>;

// Fewer covering patterns first, then more repetitions, fewer pieces, more used length.
bool UporediPopune(const CPopunjenaDuzina2& a, const CPopunjenaDuzina2& b)
{
    if (a.m_aNadredjene.GetSize() != b.m_aNadredjene.GetSize())
        return a.m_aNadredjene.GetSize() < b.m_aNadredjene.GetSize();
    if (a.m_nPonavljanja != b.m_nPonavljanja) return a.m_nPonavljanja > b.m_nPonavljanja;
    if (a.m_nKomada != b.m_nKomada) return a.m_nKomada < b.m_nKomada;
    return a.m_dZauzeto > b.m_dZauzeto;
}
} // namespace

CMogucePopunjeneDuzine& CMogucePopunjeneDuzine::operator=(const CMogucePopunjeneDuzine& other)
{
    m_aKandidati.Copy(other.m_aKandidati);
    m_nTekuci = other.m_nTekuci;
    return *this;
}

// The members are listed by hand, so a new one has to be added here too; otherwise an assignment
// such as najboljiOstatak = r would lose it.
CPopunjenaDuzina2& CPopunjenaDuzina2::operator=(const CPopunjenaDuzina2& other)
{
    m_aGrupe.Copy(other.m_aGrupe);
    m_aBrojevi.Copy(other.m_aBrojevi);
    m_dZauzeto = other.m_dZauzeto;
    m_nKomada = other.m_nKomada;
    m_aNadredjene.Copy(other.m_aNadredjene);
    m_nPonavljanja = other.m_nPonavljanja;
    m_nIndeks = other.m_nIndeks;
    return *this;
}

void CPopunjenaDuzina2::Dodaj(int grupa, int broj)
{
    m_aGrupe.Add(grupa);
    m_aBrojevi.Add(broj);
}

// The sums come from the groups as they stand at the call, so patterns summed before the search
// keep the full counts. Each entry of m_aBrojevi must be above zero, since it divides; without
// entries all three sums are 0.
void CPopunjenaDuzina2::Saberi(const CGrupe& grupe)
{
    m_dZauzeto = 0;
    m_nKomada = 0;
    m_nPonavljanja = 0;
    for (int i = 0; i < m_aGrupe.GetSize(); ++i)
    {
        const CSkupPodatPozSlicneDuzine& g = grupe[m_aGrupe[i]];
        m_dZauzeto += m_aBrojevi[i] * g.m_dDuzina;
        m_nKomada += m_aBrojevi[i];
        // Whole times the pieces of this group suffice, the least over the groups: 10 and 7 pieces
        // with 3 and 4 per bar give min(3, 1) = 1. The first group sets the value, because a
        // minimum started at 0 would stay 0.
        const int puta = g.m_nKomada / m_aBrojevi[i];
        m_nPonavljanja = i ? std::min(m_nPonavljanja, puta) : puta;
    }
}

// Each entry is tested alone, which is enough only while a group occurs once in m_aGrupe.
bool CPopunjenaDuzina2::Izvodljiva(const CGrupe& grupe) const
{
    for (int i = 0; i < m_aGrupe.GetSize(); ++i)
        if (grupe[m_aGrupe[i]].m_nKomada < m_aBrojevi[i]) return false;
    return true;
}

// Does not look whether the pieces suffice: Izvodljiva must have held for the same counts, or a
// group would go below zero.
void CPopunjenaDuzina2::Oduzmi(CGrupe& grupe) const
{
    for (int i = 0; i < m_aGrupe.GetSize(); ++i)
        grupe[m_aGrupe[i]].m_nKomada -= m_aBrojevi[i];
}

void CPopunjenaDuzina2::Vrati(CGrupe& grupe) const
{
    for (int i = 0; i < m_aGrupe.GetSize(); ++i)
        grupe[m_aGrupe[i]].m_nKomada += m_aBrojevi[i];
}

// Needs the set in ascending order; DodajUSkup and Prenumerisi keep it so.
bool CPopunjenaDuzina2::NadjiUSkupu(int mesto) const
{
    return std::binary_search(m_aNadredjene.begin(), m_aNadredjene.end(), mesto);
}

void CPopunjenaDuzina2::DodajUSkup(int mesto)
{
    const auto it = std::lower_bound(m_aNadredjene.begin(), m_aNadredjene.end(), mesto);
    if (it != m_aNadredjene.end() && *it == mesto) return;
    m_aNadredjene.InsertAt((int)(it - m_aNadredjene.begin()), mesto);
}

void CPopunjenaDuzina2::Prenumerisi(const CArray<int, int>& nova)
{
    // The new places come in any order, hence the sort afterwards; without it the binary search
    // would miss entries.
    for (int& m : m_aNadredjene)
        m = nova[m];
    std::sort(m_aNadredjene.begin(), m_aNadredjene.end());
}

// Greedy test whether this pattern's pieces can be taken from the other's. Common pieces cancel
// first; then, from the longest down, a piece uses up an equal one or is cut from the longest one
// left, whose rest goes back for later pieces. Take 4 and 4 out of 6 and 3: the first leaves 2 of
// the 6, the second finds nothing longer than 3, so the answer is false. Groups must ascend by
// index, and with it by length, in both patterns.
bool CPopunjenaDuzina2::MozeSeIsecIz(const CPopunjenaDuzina2& other, const CGrupe& grupe,
                                     const CToler& tol) const
{
    const int na = m_aGrupe.GetSize(), nb = other.m_aGrupe.GetSize();
    if (!na) return true;
    // Cheap refusals first. With equal used lengths nothing can be left over, and cutting only
    // raises the number of pieces, so a pattern with fewer pieces than the other cannot come out
    // of it.
    if (!nb || CToler::Veci(m_dZauzeto, other.m_dZauzeto, tol) || m_aGrupe[na - 1] > other.m_aGrupe[nb - 1] ||
        (m_nKomada < other.m_nKomada && CToler::Jednaki(m_dZauzeto, other.m_dZauzeto, tol)))
        return false;
    // What is left of each after the pieces they share: this one's by group, longest last; the
    // other's as (length, pieces) by ascending length.
    // Kept between calls: the test runs for every two patterns.
    thread_local std::vector<std::pair<double, int>> ovaj, drugi;
    ovaj.clear();
    drugi.clear();
    for (int i = 0, k = 0; i < na || k < nb;)
    {
        // -1 marks a side that has run out; the groups remaining on the other side then go to its
        // own list.
        const int ga = i < na ? m_aGrupe[i] : -1, gb = k < nb ? other.m_aGrupe[k] : -1;
        if (gb < 0 || (ga >= 0 && ga < gb))
        {
            ovaj.emplace_back(grupe[ga].m_dDuzina, m_aBrojevi[i++]);
        }
        else if (ga < 0 || gb < ga)
        {
            drugi.emplace_back(grupe[gb].m_dDuzina, other.m_aBrojevi[k++]);
        }
        else
        {
            // Only the surplus of a shared group stays, on the side that has it: 3 against 1
            // leaves 2 in ovaj, equal counts leave nothing.
            const int a = m_aBrojevi[i++], b = other.m_aBrojevi[k++];
            if (a > b) ovaj.emplace_back(grupe[ga].m_dDuzina, a - b);
            if (b > a) drugi.emplace_back(grupe[gb].m_dDuzina, b - a);
        }
    }
    for (auto it = ovaj.rbegin(); it != ovaj.rend(); ++it)
        for (int n = 0; n < it->second; ++n)
        {
            const double x = it->first;
            // Entries used up stay in drugi with 0 pieces, so both searches for a piece to use
            // must ask for e.second > 0.
            auto ista =
                std::find_if(drugi.rbegin(), drugi.rend(),
                             [&](const auto& e) { return e.second > 0 && CToler::Jednaki(e.first, x, tol); });
            if (ista != drugi.rend())
            {
                --ista->second;
                continue;
            }
            auto najduzi =
                std::find_if(drugi.rbegin(), drugi.rend(), [](const auto& e) { return e.second > 0; });
            // An equal piece was already looked for, so only a strictly longer one will do; if the
            // longest left is not longer, none is.
            if (najduzi == drugi.rend() || !CToler::Manji(x, najduzi->first, tol)) return false;
            --najduzi->second;
            // Read before the insert below, which may invalidate najduzi.
            const double ostatak = najduzi->first - x;
            // The rest goes before the first entry not shorter than it, which keeps the ascending
            // order that taking the longest from the back relies on. An entry of the same length
            // gets one more piece, even if its count had dropped to 0.
            auto mesto = std::find_if(drugi.begin(), drugi.end(),
                                      [&](const auto& e) { return !CToler::Manji(e.first, ostatak, tol); });
            if (mesto != drugi.end() && CToler::Jednaki(mesto->first, ostatak, tol))
                ++mesto->second;
            else
                drugi.insert(mesto, {ostatak, 1});
        }
    return true;
}

// Returns the number of bars, or 0 when there are no groups, levels or patterns to work with or
// the search found no solution. Both the generating and the searching stop at limits, so the
// result is the best solution met, not necessarily the fewest bars possible.
int CProracunPlanaSecenja::Postupak4(int, const CToler& tol)
{
    using std::chrono::duration_cast;
    using std::chrono::seconds;
    const auto pocetak = m_sat();
    // Elapsed time is cut to whole seconds before the comparison, so a limit of 4 still passes at
    // 4.9 seconds and stops at 5.
    auto prosloViseOd = [&](std::chrono::steady_clock::time_point od, int sekundi)
    { return duration_cast<seconds>(m_sat() - od).count() > sekundi; };

    if (!VrsteStajuUGrupe()) return 0;
    CGrupe grupe;
    NapraviGrupe(grupe, CToler::gDefltTol);
    double zbir = 0;
    for (const CSkupPodatPozSlicneDuzine& g : grupe)
        zbir += g.m_nKomada * g.m_dDuzina;
    std::vector<SNivoPopune> nivoi = NivoiGrupa(grupe);
    if (nivoi.empty()) return 0;
    const double L = m_dDuzinaSipke;

    // The patterns, each with the places of those it can be cut from.
    std::vector<CPopunjenaDuzina2> popune;
    {
        // The number of levels and the shortest length are read here because nivoi is moved into
        // the enumeration below.
        const int e = (int)nivoi.size();
        const double najkraca = nivoi.back().duzina;
        CNabrajanjePopuna nabrajanje(std::move(nivoi), L, tol);
        std::vector<char> oznacena;
        std::vector<int> nadredjene;
        nabrajanje.Nabroji(kKorakaPoNivou * e,
                           [&](int j)
                           {
                               const std::vector<SNivoPopune>& n = nabrajanje.Nivoi();
                               const std::vector<int>& p = nabrajanje.P();
                               const double ostatak = nabrajanje.Ostatak();
                               // At the last level the rest may still take a group that has more.
                               if (j + 1 == e && !CToler::Manji(ostatak, najkraca, tol))
                                   for (int l = 0; l < e; ++l)
                                       if (p[l] < n[l].najvise &&
                                           CToler::ManjiJednak(n[l].duzina, ostatak, tol))
                                           return true;
                               if (prosloViseOd(pocetak, kSekundiZaPopune)) return false;
                               CPopunjenaDuzina2 u;
                               const CDeloviPopune delovi = nabrajanje.Delovi();
                               // Read backwards so that the groups of u ascend, as the merge in
                               // MozeSeIsecIz needs.
                               for (auto it = delovi.rbegin(); it != delovi.rend(); ++it)
                                   u.Dodaj(it->first, it->second);
                               u.Saberi(grupe);
                               // The place u gets once it is pushed. Older patterns store it
                               // before that, so the callback must not return between here and the
                               // push_back.
                               const int novo = (int)popune.size();
                               oznacena.assign(novo, 0);
                               nadredjene.clear();
                               for (int l = novo - 1; l >= 0; --l)
                               {
                                   CPopunjenaDuzina2& stara = popune[l];
                                   if (oznacena[l])
                                       nadredjene.push_back(l);
                                   else if (u.MozeSeIsecIz(stara, grupe, tol))
                                   {
                                       // What the older pattern can be cut from, the new one can
                                       // be cut from too, so these places are accepted later
                                       // without the test.
                                       for (int m : stara.m_aNadredjene)
                                           oznacena[m] = 1;
                                       nadredjene.push_back(l);
                                   }
                                   if (stara.MozeSeIsecIz(u, grupe, tol)) stara.DodajUSkup(novo);
                               }
                               // The places were collected from the highest down; backwards they
                               // give the ascending set.
                               for (auto it = nadredjene.rbegin(); it != nadredjene.rend(); ++it)
                                   u.m_aNadredjene.Add(*it);
                               popune.push_back(u);
                               return (int)popune.size() < kNajvisePopuna;
                           });
    }
    if (popune.empty()) return 0;

    double najmanjiOstatak = L;
    for (int i = 0; i < (int)popune.size(); ++i)
    {
        najmanjiOstatak = std::min(najmanjiOstatak, L - popune[i].m_dZauzeto);
        popune[i].m_nIndeks = i;
    }
    // The lower bound; a sum a rounding above a whole number of bars does not raise it.
    const double sipki = zbir / (L - najmanjiOstatak);
    // A total of 58 on bars of 12 with a smallest rest of 0.5 gives 58 / 11.5 = 5.04, so 6 bars. A
    // quotient of 5.0000000001 drops below 5 by the subtraction and stays at 5.
    const int H = std::max(1, (int)std::ceil(sipki - 1e-9 * std::max(1.0, sipki)));

    // Sorted, the covering sets to the new places; those with at most one covering pattern lead.
    {
        std::stable_sort(popune.begin(), popune.end(), UporediPopune);
        CArray<int, int> nova;
        nova.SetSize((int)popune.size());
        // From the old place to the new: a pattern made third and sorted first gives nova[2] = 0.
        for (int i = 0; i < (int)popune.size(); ++i)
            nova[popune[i].m_nIndeks] = i;
        for (CPopunjenaDuzina2& u : popune)
            u.Prenumerisi(nova);
    }
    const int n = (int)popune.size();
    int q = 0;
    while (q < n && popune[q].m_aNadredjene.GetSize() <= 1)
        ++q;

    // The search: one pattern per bar; the groups' counts are the pieces still wanted. A bar
    // whose pieces can be cut from a pattern already tried at its level is not tried there.
    const auto pocetakPretrage = m_sat();
    const long long koraka = kKorakaPoSipki * H - 1;
    long long korak = 0;
    auto korakDalje = [&] { return ++korak <= koraka && !prosloViseOd(pocetakPretrage, kSekundiZaPretragu); };
    // One level per bar, with its candidates and the current one. The counts in grupe are the
    // starting ones less the current pattern of each level.
    std::vector<CMogucePopunjeneDuzine> stek;
    std::vector<int> najbolje;
    CPopunjenaDuzina2 najboljiOstatak;
    // Bars in the best solution so far; 0 means none yet.
    int w = 0;
    // The number of the last level that took the pattern as a candidate. nivoa grows with each
    // call of kandidati, so old marks expire without being cleared.
    std::vector<int> naNivou(n, -1);
    int nivoa = 0;
    auto kandidati = [&](int od, CMogucePopunjeneDuzine& nivo)
    {
        ++nivoa;
        for (int i = od; i < n; ++i)
        {
            const CPopunjenaDuzina2& u = popune[i];
            if (!u.Izvodljiva(grupe)) continue;
            bool pokrivena = false;
            // The same question asked from the shorter side: walk the covering set and look at the
            // marks, or walk the candidates and search the set.
            if (u.m_aNadredjene.GetSize() <= nivo.m_aKandidati.GetSize())
            {
                for (int m : u.m_aNadredjene)
                    if ((pokrivena = naNivou[m] == nivoa)) break;
            }
            else
                for (int c : nivo.m_aKandidati)
                    if ((pokrivena = u.NadjiUSkupu(c))) break;
            if (pokrivena) continue;
            nivo.m_aKandidati.Add(i);
            naNivou[i] = nivoa;
        }
    };
    // Back to the next candidate of the deepest level that has one; false when none has.
    auto nazad = [&]
    {
        while (!stek.empty())
        {
            CMogucePopunjeneDuzine& vrh = stek.back();
            // Giving the current pattern back restores the counts with which this level's
            // candidates were found feasible, so the next one can be taken without asking
            // Izvodljiva again.
            popune[vrh.m_aKandidati[vrh.m_nTekuci]].Vrati(grupe);
            if (++vrh.m_nTekuci < vrh.m_aKandidati.GetSize())
            {
                popune[vrh.m_aKandidati[vrh.m_nTekuci]].Oduzmi(grupe);
                return korakDalje();
            }
            stek.pop_back();
        }
        return false;
    };
    for (bool dalje = true; dalje;)
    {
        CMogucePopunjeneDuzine nivo;
        const int d = (int)stek.size();
        // The order of the bars does not change their number, so a deeper level starts at its
        // parent's pattern, but never past q: with q = 4, parent 2 starts at 2 and parent 9 at 4.
        kandidati(stek.empty() ? 0 : std::min(q, stek.back().m_aKandidati[stek.back().m_nTekuci]), nivo);
        if (nivo.m_aKandidati.IsEmpty())
        {
            int D = d + 1;
            // w == D is let in because an empty rest lowers D to d: with w = 5 and four bars
            // taken, a leftover bar gains nothing, but no leftover makes 4.
            if (w == 0 || w >= D)
            {
                // What no pattern took, on one more bar.
                CPopunjenaDuzina2 r;
                for (int g = 0; g < grupe.GetSize(); ++g)
                    if (grupe[g].m_nKomada > 0) r.Dodaj(g, grupe[g].m_nKomada);
                r.Saberi(grupe);
                const bool prazan = r.m_aGrupe.IsEmpty();
                if (prazan) D = d;
                if (prazan || (w != D && !CToler::Veci(r.m_dZauzeto, L, tol)))
                {
                    najbolje.clear();
                    for (const CMogucePopunjeneDuzine& s : stek)
                        najbolje.push_back(s.m_aKandidati[s.m_nTekuci]);
                    najboljiOstatak = r;
                    w = D;
                    // The lower bound is reached, so the search ends here.
                    if (D == H) break;
                }
            }
            dalje = nazad();
        }
        else if (w == 0 || d + 1 < w)
        {
            // Reached only while one more bar still stays under the best count: with w = 5 a fifth
            // bar is never opened.
            popune[nivo.m_aKandidati[0]].Oduzmi(grupe);
            stek.push_back(nivo);
            dalje = korakDalje();
        }
        else
            dalje = nazad();
    }

    // The bars of the best solution, the leftover last; then the pieces of the groups.
    if (!w) return 0;
    auto dodaj = [&](const CPopunjenaDuzina2& u)
    {
        CDeloviPopune delovi;
        for (int i = 0; i < u.m_aGrupe.GetSize(); ++i)
            delovi.emplace_back(u.m_aGrupe[i], u.m_aBrojevi[i]);
        m_aPopune.Add(PopunaGrupa(grupe, delovi));
        // A pattern repeated in najbolje is added once for each bar, with a count of 1.
        m_aBrojSipki.Add(1);
    };
    for (int i : najbolje)
        dodaj(popune[i]);
    if (!najboljiOstatak.m_aGrupe.IsEmpty()) dodaj(najboljiOstatak);
    PretvoriGrupeUKomade(grupe);
    int ukupno = 0;
    for (int c : m_aBrojSipki)
        ukupno += c;
    return ukupno;
}
