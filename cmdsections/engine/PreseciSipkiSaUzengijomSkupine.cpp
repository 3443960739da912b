// Label groups of the places and taking over a remembered arrangement of a row.
#include "cmdsections/engine/PreseciSipkiSaUzengijom.h"
#include "cmdsections/engine/RasporedSipakaPravca.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Sipka.h"

#include <algorithm>
#include <map>
#include <vector>

namespace
{
// Per row, the position of every bar of the row (null for an id that is no bar).
std::vector<std::vector<CId>> PozicijeSipki(const OCArray<CPravac>& pravci)
{
    // The result has the same shape as the input: pozicije[r][s] belongs to bar s of row r.
    // PozicijaMesta relies on this when it uses a place's bar index directly.
    std::vector<std::vector<CId>> pozicije(static_cast<size_t>(pravci.GetSize()));
    CBaseManager mgr(nullptr, etlLevel1);
    // Ids already read are kept, including those that gave null, so a bar that stands in several
    // rows is opened once.
    std::map<CId, CId> procitane;
    for (int r = 0; r < pravci.GetSize(); ++r)
        for (int s = 0; s < pravci[r].m_nizSipki.GetSize(); ++s)
        {
            const CId& id = pravci[r].m_nizSipki[s];
            auto it = procitane.find(id);
            if (it == procitane.end())
            {
                CId roditelj;
                const S4Entity* e = id.IsNull() ? nullptr : mgr.getentR(id);
                if (dynamic_cast<const ASipka*>(e)) roditelj = e->GetParent();
                if (e) mgr.closeent(e);
                it = procitane.emplace(id, roditelj).first;
            }
            pozicije[r].push_back(it->second);
        }
    return pozicije;
}

// The position of the place's bar; null for an empty place.
CId PozicijaMesta(const std::vector<std::vector<CId>>& pozicije, int r, const CPodaciTackePravca& mesto)
{
    const std::vector<CId>& red = pozicije[static_cast<size_t>(r)];
    // A negative index marks an empty place. An index past the end of the row's bars also gives
    // the null id instead of reading outside the vector.
    return mesto.m_nSipka >= 0 && mesto.m_nSipka < static_cast<int>(red.size()) ? red[mesto.m_nSipka] : CId();
}
} // namespace

// With ceoPresek nonzero every place gets group 0, so equal positions belong together across the
// whole section. Otherwise equal positions share a group within a row and get a different one in
// each further row.
void CPreseciSipkiSaUzengijom::OdrediSkupineTacakaIstePozicije(int ceoPresek)
{
    if (m_nizPravaca.IsEmpty()) return;
    if (ceoPresek)
    {
        for (int r = 0; r < m_nizPravaca.GetSize(); ++r)
            for (int k = 0; k < m_nizPravaca[r].m_nizPodatakaTacaka.GetSize(); ++k)
                m_nizPravaca[r].ZameniSkupinu(k, 0);
        return;
    }
    const auto pozicije = PozicijeSipki(m_nizPravaca);
    // presek remembers the last group given to a position in the rows done so far, and pravac the
    // group it has in the current row. Rows are taken from the last to the first, so a position
    // found in rows 2, 1 and 0 gets groups 0, 1 and 2; one found in rows 2 and 0 gets 0 and 1.
    std::map<CId, int> presek;
    for (int r = m_nizPravaca.GetSize() - 1; r >= 0; --r)
    {
        CPravac& red = m_nizPravaca[r];
        std::map<CId, int> pravac;
        for (int k = 0; k < red.m_nizPodatakaTacaka.GetSize(); ++k)
        {
            const CPodaciTackePravca& mesto = red.m_nizPodatakaTacaka[k];
            // Empty places keep whatever group they had.
            if (mesto.m_nSipka < 0) continue;
            const CId p = PozicijaMesta(pozicije, r, mesto);
            int skupina = 0;
            if (auto u = pravac.find(p); u != pravac.end())
                skupina = u->second;
            else
            {
                auto g = presek.find(p);
                skupina = g != presek.end() ? g->second + 1 : 0;
                pravac[p] = skupina;
                presek[p] = skupina;
            }
            red.ZameniSkupinu(k, skupina);
        }
    }
}

// Reads the grouping back from the places. The result is 1 when each position has a single group
// in the section, 0 when its places share a group exactly when they share a row, and 2 for any
// other mixture. Grouping by rows also reads as 1 when no position recurs in another row, because
// no groups then differ.
int CPreseciSipkiSaUzengijom::DajNacinGrupisanjaIstihPoz() const
{
    if (m_nizPravaca.IsEmpty()) return 1;
    struct SUnos
    {
        CId pozicija;
        int pravac, skupina;
    };
    const auto pozicije = PozicijeSipki(m_nizPravaca);
    std::vector<SUnos> unosi;
    std::map<CId, int> prva;
    bool mesano = false;
    for (int r = 0; r < m_nizPravaca.GetSize(); ++r)
    {
        const OCArray<CPodaciTackePravca>& mesta = m_nizPravaca[r].m_nizPodatakaTacaka;
        for (int k = 0; k < mesta.GetSize(); ++k)
        {
            if (mesta[k].m_nSipka < 0) continue;
            const SUnos u{PozicijaMesta(pozicije, r, mesta[k]), r, mesta[k].DajIndeksSkupine()};
            // emplace keeps the first group seen for a position, so each later place of that
            // position is compared with the first one.
            const auto [it, nova] = prva.emplace(u.pozicija, u.skupina);
            mesano = mesano || (!nova && it->second != u.skupina);
            unosi.push_back(u);
        }
    }
    if (!mesano) return 1;
    // A marked entry has the same position, row and group as an earlier one, so comparing it again
    // with the rest could add nothing.
    std::vector<bool> iskoriscen(unosi.size(), false);
    for (size_t e = 0; e < unosi.size(); ++e)
    {
        if (iskoriscen[e]) continue;
        iskoriscen[e] = true;
        for (size_t f = e + 1; f < unosi.size(); ++f)
        {
            if (!(unosi[f].pozicija == unosi[e].pozicija)) continue;
            const bool istiPravac = unosi[f].pravac == unosi[e].pravac;
            const bool istaSkupina = unosi[f].skupina == unosi[e].skupina;
            // A position with groups 1, 1 and 0 in rows 0, 1 and 2 fails at the first pair, which
            // shares a group but not a row. Groups 2, 1 and 0 pass every pair and lead to 0.
            if (istiPravac != istaSkupina) return 2;
            if (istiPravac) iskoriscen[f] = true;
        }
    }
    return 0;
}

// c describes the current places of the row and r the remembered arrangement. Bars are only
// exchanged between places of the row, never added or removed.
void CPreseciSipkiSaUzengijom::PreuzmiRasporedOdNajslicnijega(int pravac, CRasporedSipakaPravca& c,
                                                              const CRasporedSipakaPravca& r)
{
    CPravac& red = m_nizPravaca[pravac];
    const int n = red.m_nizPodatakaTacaka.GetSize();
    // Places of red and c are addressed by the same index, so differing counts leave the row
    // untouched.
    if (c.DajNizPodatakaTacaka().GetSize() != n) return;
    // A settled place no longer gives up its bar to a later one.
    std::vector<bool> gotovo(static_cast<size_t>(n), false);
    CArray<int> promenjena;
    auto promeni = [&promenjena](int m)
    {
        for (int i = 0; i < promenjena.GetSize(); ++i)
            if (promenjena[i] == m) return;
        promenjena.Add(m);
    };
    // Place h takes the remembered place t: its group when the bar already fits, else the bar
    // of the first place not yet settled that holds t's bar, and then the group.
    auto primeni = [&](int h, const CPodaciTackeSipkeRasporeda& t)
    {
        if (t.JeLiTackaPrazna()) return;
        if (t == c.DajNizPodatakaTacaka()[h])
        {
            red.ZameniSkupinu(h, t.DajIndeksSkupine());
            gotovo[h] = true;
            return;
        }
        for (int o = 0; o < n; ++o)
        {
            if (gotovo[o] || !t.IstiPodaciSipke(c.DajNizPodatakaTacaka()[o])) continue;
            red.ZameniMestaSipkam(h, o);
            // The row and c are exchanged together, because the following searches read c to learn
            // which bar stands where. Place o stays unsettled, so it can still receive its own
            // remembered bar or give up the one it just got.
            c.ZameniMestaSipkam(h, o);
            red.ZameniSkupinu(h, t.DajIndeksSkupine());
            gotovo[h] = true;
            promeni(h);
            promeni(o);
            return;
        }
    };

    const OCArray<CPodaciTackeSipkeRasporeda>& zapamcena = r.DajNizPodatakaTacaka();
    const CArray<int>& kljucne = r.DajNizIndeksovKljucnihTacaka();
    // The pass for type 1 runs first and so has first choice of the bars, then types 2 and 3. The
    // counter k advances over all places other than type 4 in every pass, which keeps the pairing
    // by order. With types 1, 4, 4, 2, 1 the places 0, 3 and 4 have k 0, 1 and 2; pass 1 treats
    // places 0 and 4, pass 2 place 3.
    for (int tip = 1; tip <= 3; ++tip)
    {
        int k = 0;
        for (int j = 0; j < n; ++j)
        {
            const int t = red.m_nizPodatakaTacaka[j].DajTipTacke();
            if (t == 4) continue;
            if (t == tip && k < kljucne.GetSize()) primeni(j, zapamcena[kljucne[k]]);
            ++k;
        }
    }

    CArray<int> pocetci, krajevi;
    r.DajOpsegeDrugostepenih(pocetci, krajevi);
    // Unbroken runs of type 4 places are paired with the remembered runs in order. Runs beyond the
    // remembered number keep their bars.
    int sledeci = 0;
    for (int l = 0; l < n; ++l)
    {
        if (red.m_nizPodatakaTacaka[l].DajTipTacke() != 4) continue;
        int e = l;
        while (e + 1 < n && red.m_nizPodatakaTacaka[e + 1].DajTipTacke() == 4)
            ++e;
        if (sledeci < pocetci.GetSize())
        {
            CArray<int> preslikavanje;
            // Both ends of a run are inclusive, hence the added 1. For a remembered run 5 to 7 and
            // a present run 2 to 3 the counts are 3 and 2; a value of 2 at x 1 then makes place 3
            // take remembered place 7. A negative value leaves the place as it is.
            CRasporedSipakaPravca::OdrediPreslikavanje(krajevi[sledeci] - pocetci[sledeci] + 1, e - l + 1,
                                                       preslikavanje);
            for (int x = 0; x < preslikavanje.GetSize(); ++x)
                if (preslikavanje[x] >= 0) primeni(l + x, zapamcena[pocetci[sledeci] + preslikavanje[x]]);
            ++sledeci;
        }
        l = e;
    }

    // Offsets are refreshed once, after all exchanges, and just for the places whose bars were
    // exchanged. A change of group alone does not call for it.
    if (!promenjena.IsEmpty()) OsveziPomeranjaTacaka(pravac, promenjena);
}
