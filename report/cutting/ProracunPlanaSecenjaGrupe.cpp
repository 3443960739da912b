// Groups of similar lengths, over which the group methods search, and their bars turned back
// into bars of pieces.
#include "report/cutting/ProracunPlanaSecenja.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace
{
// One candidate split of a group, before set m_nPodela.
struct CZaSort2
{
    // The place in the groups of the current pass only: the array is rebuilt after each pass, so a
    // candidate can't be kept for the next one.
    int m_nGrupa;
    // At least 1. The sets from here on leave as the shorter group, and the sets before it stay
    // with the longest length.
    int m_nPodela;
    double m_dDobit;
};

// The range of a length within a block of n ranges of width w from its start.
int Opseg(double x, double pocetak, double w, double t, int n)
{
    // Taking t off puts a length that lies on a bound into the range below it, so a range holds
    // its upper bound and not its lower one. With ranges of width 100 from 0, a length of 200 goes
    // to range 1, not 2.
    const double r = std::floor((x - pocetak - t) / w);
    // The ends are clamped: a length within t of the start gives -1 and goes to the first range,
    // one a tolerance past the block's end to the last.
    return r < 0 ? 0 : r >= n ? n - 1 : (int)r;
}

// The pieces left in sets s.. of the group.
double Preostalo(const CSkupPodatPozSlicneDuzine& g, int s,
                 const OCArray<CPodaciPozSipkeZaPlanSecenja>& komadi)
{
    // Summed as a double because the result is multiplied by a length difference.
    double zbir = 0;
    for (int i = s; i < g.m_aSkupovi.GetSize(); ++i)
        for (int k : g.m_aSkupovi[i].m_aKomadiSkupa)
            zbir += komadi[k].m_nKomada;
    return zbir;
}

// The group of sets [od, do) of g.
CSkupPodatPozSlicneDuzine Deo(const CSkupPodatPozSlicneDuzine& g, int od, int doSkupa)
{
    // Takes over the bounds and the totals of g as they are. The caller sets the new longest
    // length when set 0 is not included, and SaberiGrupe must count the pieces again.
    CSkupPodatPozSlicneDuzine deo = g;
    deo.m_aSkupovi.RemoveAll();
    for (int i = od; i < doSkupa; ++i)
        deo.m_aSkupovi.Add(g.m_aSkupovi[i]);
    return deo;
}
} // namespace

CSkupPodatPozIsteDuzine& CSkupPodatPozIsteDuzine::operator=(const CSkupPodatPozIsteDuzine& other)
{
    m_aKomadiSkupa.Copy(other.m_aKomadiSkupa);
    m_dDuzina = other.m_dDuzina;
    return *this;
}

// The copy constructor goes through here as well, and groups are copied at every split, so a field
// left out here would be lost without notice.
CSkupPodatPozSlicneDuzine& CSkupPodatPozSlicneDuzine::operator=(const CSkupPodatPozSlicneDuzine& other)
{
    m_aSkupovi = other.m_aSkupovi;
    m_dDonjaGranica = other.m_dDonjaGranica;
    m_dDuzina = other.m_dDuzina;
    m_nKomada = other.m_nKomada;
    m_bDugacak = other.m_bDugacak;
    return *this;
}

void CSkupPodatPozSlicneDuzine::DodajKomad(int indeks, double duzina, const CToler& tol)
{
    CSkupPodatPozIsteDuzine novi;
    novi.m_aKomadiSkupa.Add(indeks);
    novi.m_dDuzina = duzina;
    for (int i = 0; i < m_aSkupovi.GetSize(); ++i)
    {
        // The set keeps the length of its first kind; later kinds within the tolerance join it
        // without changing that length.
        if (CToler::Jednaki(m_aSkupovi[i].m_dDuzina, duzina, tol))
        {
            m_aSkupovi[i].m_aKomadiSkupa.Add(indeks);
            return;
        }
        // The first shorter set marks the place, which keeps the longest set at index 0. The
        // splitting and UzmiKomade both rely on that.
        if (CToler::Veci(duzina, m_aSkupovi[i].m_dDuzina, tol))
        {
            m_aSkupovi.InsertAt(i, novi);
            return;
        }
    }
    m_aSkupovi.Add(novi);
}

void CSkupPodatPozSlicneDuzine::UzmiKomade(int c, CArray<int, int>& indeksi, CArray<double, double>& duzine,
                                           OCArray<CPodaciPozSipkeZaPlanSecenja>& komadi) const
{
    // Emptied before anything can return, so a caller that reuses the arrays never sees pieces of
    // an earlier call.
    indeksi.RemoveAll();
    duzine.RemoveAll();
    for (const CSkupPodatPozIsteDuzine& skup : m_aSkupovi)
        for (int k : skup.m_aKomadiSkupa)
        {
            if (c <= 0) return;
            CPodaciPozSipkeZaPlanSecenja& vrsta = komadi[k];
            // A kind already used up gives 0 and is passed over. The sets themselves never change,
            // so the next call continues where this one stopped purely through the lowered counts.
            const int uzeto = std::min(c, vrsta.m_nKomada);
            for (int i = 0; i < uzeto; ++i)
            {
                indeksi.Add(k);
                // The kind's own length, not that of the set or group, so the offsets along the
                // bar come out exact.
                duzine.Add(vrsta.m_dDuzina);
            }
            if (uzeto > 0)
            {
                vrsta.m_nKomada -= uzeto;
                c -= uzeto;
            }
        }
}

void CProracunPlanaSecenja::NapraviGrupe(OCArray<CSkupPodatPozSlicneDuzine>& grupe, const CToler& tol) const
{
    const double L = m_dDuzinaSipke, trecina = L / 3;
    // The lower limit also keeps every block non-empty, so the widths below never divide by zero.
    const int R = std::clamp(gm_nBrojOpsega, 9 * 10, 9 * 45);
    // The shorter the lengths, the finer the ranges. With R = 90 the blocks get 40, 30 and 20
    // ranges, and for L = 3600 the widths are 30, 40 and 60.
    const int n1 = 4 * R / 9, n2 = 3 * R / 9, n3 = 2 * R / 9;
    const double w1 = trecina / n1, w2 = trecina / n2, w3 = trecina / n3;
    grupe.RemoveAll();
    grupe.SetSize(n1 + n2 + n3);
    // The three blocks over the thirds of the stock length.
    const struct
    {
        double pocetak;
        int n;
        double w;
    } blokovi[] = {{0, n1, w1}, {trecina, n2, w2}, {2 * trecina, n3, w3}};
    int g = 0;
    for (const auto& blok : blokovi)
        for (int i = 0; i < blok.n; ++i, ++g)
        {
            grupe[g].m_dDonjaGranica = blok.pocetak + i * blok.w;
            grupe[g].m_dDuzina = blok.pocetak + (i + 1) * blok.w;
        }

    const double t = tol.GetTackaToler();
    // Counts are not looked at here: a kind with no pieces left still gets its set and is counted
    // in skupova. A length above the stock length joins no group.
    for (int i = 0; i < m_aKomadi.GetSize(); ++i)
    {
        const double x = m_aKomadi[i].m_dDuzina;
        if (CToler::ManjiJednak(x, trecina, tol))
            g = Opseg(x, 0, w1, t, n1);
        else if (CToler::ManjiJednak(x, 2 * trecina, tol))
            g = n1 + Opseg(x, trecina, w2, t, n2);
        else if (CToler::ManjiJednak(x, L, tol))
            g = n1 + n2 + Opseg(x, 2 * trecina, w3, t, n3);
        else
            continue;
        grupe[g].DodajKomad(i, x, tol);
    }

    int skupova = 0;
    for (const CSkupPodatPozSlicneDuzine& grupa : grupe)
        skupova += grupa.m_aSkupovi.GetSize();
    if (R >= skupova)
    {
        // A group of its own for every length.
        OCArray<CSkupPodatPozSlicneDuzine> pojedinacne;
        // Ranges ascend while the sets inside one descend, so walking the sets backwards gives
        // ascending lengths overall.
        for (const CSkupPodatPozSlicneDuzine& grupa : grupe)
            for (int s = grupa.m_aSkupovi.GetSize() - 1; s >= 0; --s)
            {
                CSkupPodatPozSlicneDuzine jedna;
                jedna.m_aSkupovi.Add(grupa.m_aSkupovi[s]);
                jedna.m_dDonjaGranica = jedna.m_dDuzina = grupa.m_aSkupovi[s].m_dDuzina;
                pojedinacne.Add(jedna);
            }
        grupe = pojedinacne;
        SaberiGrupe(grupe);
        return;
    }

    // The places of the empty groups go to splits of the others, the split with the largest gain
    // first, one split per group and pass.
    OCArray<CSkupPodatPozSlicneDuzine> neprazne;
    for (CSkupPodatPozSlicneDuzine& grupa : grupe)
        if (grupa.m_aSkupovi.GetSize())
        {
            // From here a group stands for its longest real length instead of the range's upper
            // bound, so bars are not filled against length that no piece needs.
            grupa.m_dDuzina = grupa.m_aSkupovi[0].m_dDuzina;
            neprazne.Add(grupa);
        }
    int slobodnih = grupe.GetSize() - neprazne.GetSize();
    grupe = neprazne;
    // Gains are computed anew in each pass because a split changes the longest length its parts
    // are measured from. A pass with candidates gives out at least one place, so the loop ends.
    while (slobodnih > 0)
    {
        std::vector<CZaSort2> kandidati;
        for (int gi = 0; gi < grupe.GetSize(); ++gi)
        {
            const CSkupPodatPozSlicneDuzine& grupa = grupe[gi];
            // The gain is the length no longer overstated for the pieces that leave. Sets of 1000,
            // 990 and 970 with 2, 5 and 3 pieces give 10 × 8 = 80 at s = 1 and 30 × 3 = 90 at s =
            // 2, so the split falls before 970.
            for (int s = 1; s < grupa.m_aSkupovi.GetSize(); ++s)
                kandidati.push_back({gi, s,
                                     (grupa.m_aSkupovi[0].m_dDuzina - grupa.m_aSkupovi[s].m_dDuzina) *
                                         Preostalo(grupa, s, m_aKomadi)});
        }
        if (kandidati.empty()) break;
        // Stable, so equal gains keep the order of group and set and the same input always gives
        // the same groups.
        std::stable_sort(kandidati.begin(), kandidati.end(),
                         [](const CZaSort2& a, const CZaSort2& b) { return a.m_dDobit > b.m_dDobit; });
        // 0 can mean "not split" because a split never starts at set 0.
        std::vector<int> podela(grupe.GetSize(), 0);
        int datih = 0;
        for (const CZaSort2& k : kandidati)
        {
            if (datih == slobodnih) break;
            if (podela[k.m_nGrupa]) continue;
            podela[k.m_nGrupa] = k.m_nPodela;
            ++datih;
        }
        OCArray<CSkupPodatPozSlicneDuzine> nove;
        for (int gi = 0; gi < grupe.GetSize(); ++gi)
        {
            const CSkupPodatPozSlicneDuzine& grupa = grupe[gi];
            const int s = podela[gi];
            if (!s)
            {
                nove.Add(grupa);
                continue;
            }
            // The shorter part is added first, which keeps the groups in ascending order.
            CSkupPodatPozSlicneDuzine rep = Deo(grupa, s, grupa.m_aSkupovi.GetSize());
            rep.m_dDuzina = grupa.m_aSkupovi[s].m_dDuzina;
            nove.Add(rep);
            nove.Add(Deo(grupa, 0, s));
        }
        grupe = nove;
        slobodnih -= datih;
    }
    SaberiGrupe(grupe);
}

void CProracunPlanaSecenja::SaberiGrupe(OCArray<CSkupPodatPozSlicneDuzine>& grupe) const
{
    for (CSkupPodatPozSlicneDuzine& grupa : grupe)
    {
        // Counted from m_aKomadi, so calling this while a group method is running would bring back
        // pieces that BrojPonavljanjaGrupa has already taken from the groups.
        grupa.m_nKomada = 0;
        grupa.m_bDugacak = 0;
        for (const CSkupPodatPozIsteDuzine& skup : grupa.m_aSkupovi)
            for (int k : skup.m_aKomadiSkupa)
            {
                grupa.m_nKomada += m_aKomadi[k].m_nKomada;
                if (m_aKomadi[k].m_bDugacak) grupa.m_bDugacak = 1;
            }
    }
}

int CProracunPlanaSecenja::BrojPonavljanjaGrupa(const CPopunjenaDuzina& popuna,
                                                OCArray<CSkupPodatPozSlicneDuzine>& grupe) const
{
    // A group may occur several times on one bar, so its count is divided by its uses. For a bar
    // of groups 2, 2, 5 with 7 and 4 pieces left, min(7 / 2, 4 / 1) = 3 bars, leaving 1 piece in
    // each.
    std::map<int, int> naPopuni;
    for (int g : popuna.m_aIndeksi)
        ++naPopuni[g];
    int r = -1;
    for (const auto& [g, u] : naPopuni)
    {
        const int moze = grupe[g].m_nKomada / u;
        r = r < 0 ? moze : std::min(r, moze);
    }
    // Also the answer for a bar without pieces, where r is still -1. Nothing has been subtracted
    // up to here.
    if (r <= 0) return 0;
    for (const auto& [g, u] : naPopuni)
        grupe[g].m_nKomada -= r * u;
    return r;
}

void CProracunPlanaSecenja::PretvoriGrupeUKomade(OCArray<CSkupPodatPozSlicneDuzine>& grupe)
{
    // The groups must be the ones the plan was made over, in the same order. Run once per plan:
    // afterwards its indices mean kinds and would be misread as groups.
    OCArray<CPopunjenaDuzina> popune;
    CArray<int, int> broj;
    CArray<int, int> indeksi;
    CArray<double, double> duzine;
    for (int b = 0; b < m_aPopune.GetSize(); ++b)
    {
        const CPopunjenaDuzina& grupna = m_aPopune[b];
        const int c = m_aBrojSipki[b];
        // Each of the c copies becomes a bar of its own, since pieces of one group can differ in
        // kind and length.
        std::vector<CPopunjenaDuzina> sipke(std::max(c, 0));
        std::vector<double> pocetak(sipke.size(), 0);
        for (int g : grupna.m_aIndeksi)
        {
            // One piece for each copy, the longest to the first bars. If the group runs short, the
            // last bars go without and their next piece starts where the previous one ended.
            grupe[g].UzmiKomade(c, indeksi, duzine, m_aKomadi);
            for (int l = 0; l < indeksi.GetSize(); ++l)
            {
                sipke[l].Dodaj(indeksi[l], pocetak[l]);
                pocetak[l] += duzine[l];
            }
        }
        // Only neighbours are merged, also across entries of the old plan. Three copies that got
        // kinds 4, 4 and 7 become two entries with counts 2 and 1; the total number of bars stays
        // the same.
        for (const CPopunjenaDuzina& sipka : sipke)
            if (popune.GetSize() && sipka.Jednaka(popune[popune.GetSize() - 1]))
                ++broj[broj.GetSize() - 1];
            else
            {
                popune.Add(sipka);
                broj.Add(1);
            }
    }
    m_aPopune = popune;
    m_aBrojSipki.Copy(broj);
}
