/*
 * Plans how pieces of given lengths and counts are cut from stock bars of one length, as a list of
 * bar fillings and the number of bars cut to each. Kinds of pieces are added first,
 * PripremiRedosled then orders them by length, and NapraviPlanSecenja runs up to four methods from
 * the same counts and keeps the plan with the fewest bars. The counts left in m_aKomadi are shared
 * by the methods and mirrored in three search structures. A change of a count therefore goes
 * through PromeniKolicinu, or is followed by ObnoviSlobodne, which rebuilds them.
 */
#include "report/cutting/ProracunPlanaSecenja.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "geometryzvx/primitives/Toler.h"
#include "coresvc/RegUtility.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

// Shared by all plans. NapraviPlanSecenja sets it anew, to between 90 and 405, before method 3 can
// run.
int CProracunPlanaSecenja::gm_nBrojOpsega = 9 * 30;

namespace
{
// One kind to sort by descending length.
struct CZaSort
{
    int indeks;
    double duzina;
};

const CToler& Tol()
{
    return CToler::gDefltTol;
}
} // namespace

CPopunjenaDuzina& CPopunjenaDuzina::operator=(const CPopunjenaDuzina& other)
{
    m_aIndeksi.Copy(other.m_aIndeksi);
    m_aPocetci.Copy(other.m_aPocetci);
    return *this;
}

// The order counts: the same pieces in another order make a different bar. Offsets are compared
// within the tolerance.
bool CPopunjenaDuzina::Jednaka(const CPopunjenaDuzina& other) const
{
    if (BrojKomada() != other.BrojKomada()) return false;
    for (int i = 0; i < BrojKomada(); ++i)
        if (m_aIndeksi[i] != other.m_aIndeksi[i] ||
            CToler::Razliciti(m_aPocetci[i], other.m_aPocetci[i], Tol()))
            return false;
    return true;
}

// The offset is taken as given and not checked against the piece before it. The two arrays grow
// together and stay equally long.
void CPopunjenaDuzina::Dodaj(int indeks, double pocetak)
{
    m_aIndeksi.Add(indeks);
    m_aPocetci.Add(pocetak);
}

// Its own pieces are removed first, so other must be a different bar. An n beyond the other bar's
// pieces copies them all.
void CPopunjenaDuzina::KopirajPocetak(int n, const CPopunjenaDuzina& other)
{
    m_aIndeksi.RemoveAll();
    m_aPocetci.RemoveAll();
    for (int i = 0; i < n && i < other.BrojKomada(); ++i)
        Dodaj(other.m_aIndeksi[i], other.m_aPocetci[i]);
}

CProracunPlanaSecenja::CProracunPlanaSecenja(double duzinaSipke) : m_dDuzinaSipke(duzinaSipke)
{
    CBaseManager mgr;
    if (const CDokument* d = CDokument::getR(mgr))
    {
        const double metaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
        // 0.001 metres per unit gives 1000 units per metre. Without a document, or with a factor
        // that is not positive, the member keeps its initial value.
        if (metaraPoJedinici > 0) m_dJedinicaPoMetru = 1 / metaraPoJedinici;
        mgr.closeobj(d);
    }
}

CProracunPlanaSecenja::CProracunPlanaSecenja(double duzinaSipke, double jedinicaPoMetru)
    : m_dDuzinaSipke(duzinaSipke), m_dJedinicaPoMetru(jedinicaPoMetru)
{
}

CProracunPlanaSecenja::~CProracunPlanaSecenja() = default;

// A refused kind is not added. A count of 0 is accepted. The order is not updated here, so
// PripremiRedosled has to run after the last kind is added.
bool CProracunPlanaSecenja::DodajVrstu(const CId& pozicija, int indeksSipke, int komada, double duzina)
{
    // A piece of no length would divide by zero in the group methods and fill a bar forever.
    if (!std::isfinite(duzina) || !CToler::Veci(duzina, 0, Tol()) || komada < 0) return false;
    CPodaciPozSipkeZaPlanSecenja vrsta;
    vrsta.m_idPozicije = pozicija;
    vrsta.m_nIndeksSipke = indeksSipke;
    vrsta.m_nKomada = komada;
    vrsta.m_dDuzina = duzina;
    m_aKomadi.Add(vrsta);
    return true;
}

void CProracunPlanaSecenja::PripremiRedosled()
{
    const int n = m_aKomadi.GetSize();
    std::vector<CZaSort> zaSort;
    for (int i = 0; i < n; ++i)
        zaSort.push_back({i, m_aKomadi[i].m_dDuzina});
    // The comparison is exact because equality within a tolerance is not transitive, and std::sort
    // needs a consistent order.
    std::sort(zaSort.begin(), zaSort.end(),
              [](const CZaSort& a, const CZaSort& b)
              { return a.duzina != b.duzina ? a.duzina > b.duzina : a.indeks < b.indeks; });
    // Lengths equal within the tolerance to the first of their run go by kind index.
    for (size_t pocetak = 0; pocetak < zaSort.size();)
    {
        // Comparing with the first of the run keeps a chain of small differences from drifting.
        // With a tolerance of 0.1, the lengths 10, 9.95 and 9.88 give a run of two, and 9.88
        // starts the next.
        size_t kraj = pocetak + 1;
        while (kraj < zaSort.size() && CToler::Jednaki(zaSort[kraj].duzina, zaSort[pocetak].duzina, Tol()))
            ++kraj;
        std::sort(zaSort.begin() + pocetak, zaSort.begin() + kraj,
                  [](const CZaSort& a, const CZaSort& b) { return a.indeks < b.indeks; });
        pocetak = kraj;
    }
    m_aRedosled.RemoveAll();
    m_aMestoURedosledu.SetSize(n);
    for (int i = 0; i < n; ++i)
    {
        // The two arrays are inverse to each other: lengths 3, 6, 4 give the order {1, 2, 0} and
        // the places {2, 0, 1}.
        m_aMestoURedosledu[zaSort[i].indeks] = i;
        m_aRedosled.Add(zaSort[i].indeks);
    }
    for (int i = 0; i < n; ++i)
    {
        CPodaciPozSipkeZaPlanSecenja& k = m_aKomadi[i];
        // Long means at least half the stock bar: for a bar of 12, a piece of 6 is long and one of
        // 5.9 is not. ObnoviSlobodne reads this flag, so it is set before that call.
        k.m_bDugacak = CToler::VeciJednak(2 * k.m_dDuzina, m_dDuzinaSipke, Tol()) ? 1 : 0;
    }
    ObnoviSlobodne();
}

// A kind with no pieces left is entered as kNema in place of its length.
double CProracunPlanaSecenja::Slobodna(int vrsta) const
{
    const CPodaciPozSipkeZaPlanSecenja& k = m_aKomadi[vrsta];
    return k.m_nKomada > 0 ? k.m_dDuzina : CSlobodniKomadi::kNema;
}

void CProracunPlanaSecenja::ObnoviSlobodne()
{
    const int n = m_aKomadi.GetSize();
    std::vector<int> redosled(m_aRedosled.begin(), m_aRedosled.end()), dugacki, indeksi;
    for (int i : redosled)
        if (m_aKomadi[i].m_bDugacak) dugacki.push_back(i);
    for (int i = 0; i < n; ++i)
        indeksi.push_back(i);
    m_poRedosledu.Postavi(redosled, n);
    m_dugackiPoRedosledu.Postavi(dugacki, n);
    m_poIndeksu.Postavi(indeksi, n);
    // Kinds of exactly the same length share a number: lengths 6, 4, 6 get 0, 1, 0 and
    // m_brojDuzina becomes 2. No tolerance is applied.
    std::unordered_map<double, int> duzine;
    m_aIdDuzine.resize(n);
    for (int i = 0; i < n; ++i)
        m_aIdDuzine[i] = duzine.try_emplace(m_aKomadi[i].m_dDuzina, (int)duzine.size()).first->second;
    m_brojDuzina = (int)duzine.size();
    for (int i = 0; i < n; ++i)
    {
        m_poRedosledu.Promeni(i, Slobodna(i));
        m_dugackiPoRedosledu.Promeni(i, Slobodna(i));
        m_poIndeksu.Promeni(i, Slobodna(i));
    }
}

// A negative difference takes pieces away. All three structures get the new state, otherwise a
// search could still offer a kind that is used up.
void CProracunPlanaSecenja::PromeniKolicinu(int vrsta, int razlika)
{
    m_aKomadi[vrsta].m_nKomada += razlika;
    const double d = Slobodna(vrsta);
    m_poRedosledu.Promeni(vrsta, d);
    m_dugackiPoRedosledu.Promeni(vrsta, d);
    m_poIndeksu.Promeni(vrsta, d);
}

// Returns the index of a kind, or -1 when nothing fits. With a bar of 12 and 7 used, a piece of 5
// fits and one of 5.5 does not.
int CProracunPlanaSecenja::NadjiKomadKojiStaje(double zauzeto, const CToler& tol) const
{
    auto staje = [&](double d) { return !CToler::Veci(d + zauzeto, m_dDuzinaSipke, tol); };
    // An empty bar takes the long pieces first.
    if (CToler::Jednaki(zauzeto, 0, Tol()))
        if (const int i = m_dugackiPoRedosledu.Prvo(staje); i >= 0) return m_aRedosled[i];
    const int i = m_poRedosledu.Prvo(staje);
    return i < 0 ? -1 : m_aRedosled[i];
}

// Counts how often the filling can be cut, the bar already made included, and takes the pieces of
// the further bars from the counts. The pieces of the first bar must already be taken. With two of
// A and one of B in the bar, and 5 A and 3 B left, two more bars are possible: 4 A and 2 B go and
// the result is 3.
int CProracunPlanaSecenja::BrojPonavljanja(const CPopunjenaDuzina& popuna)
{
    std::map<int, int> naPopuni;
    for (int i : popuna.m_aIndeksi)
        ++naPopuni[i];
    int r = -1;
    for (const auto& [vrsta, u] : naPopuni)
    {
        const int moze = m_aKomadi[vrsta].m_nKomada / u;
        r = r < 0 ? moze : std::min(r, moze);
    }
    if (r <= 0) return 1;
    for (const auto& [vrsta, u] : naPopuni)
        PromeniKolicinu(vrsta, -r * u);
    return r + 1;
}

// The last piece must be the one that ends furthest along the bar: in a bar of 12, a last piece of
// 4 at offset 5 leaves 3. The indices are looked up as kinds, so a bar of group indices cannot be
// measured here.
double CProracunPlanaSecenja::Ostatak(const CPopunjenaDuzina& popuna) const
{
    const int n = popuna.BrojKomada();
    if (!n) return m_dDuzinaSipke;
    return m_dDuzinaSipke - popuna.m_aPocetci[n - 1] - m_aKomadi[popuna.m_aIndeksi[n - 1]].m_dDuzina;
}

void CProracunPlanaSecenja::SacuvajKolicine(CArray<int, int>& kolicine) const
{
    kolicine.RemoveAll();
    for (const CPodaciPozSipkeZaPlanSecenja& k : m_aKomadi)
        kolicine.Add(k.m_nKomada);
}

void CProracunPlanaSecenja::VratiKolicine(const CArray<int, int>& kolicine)
{
    for (int i = 0; i < m_aKomadi.GetSize() && i < kolicine.GetSize(); ++i)
        m_aKomadi[i].m_nKomada = kolicine[i];
    // The counts were written past PromeniKolicinu, so the search structures have to be rebuilt.
    ObnoviSlobodne();
}

// Kinds with no pieces left are not examined, whatever their length.
bool CProracunPlanaSecenja::VrsteStajuUGrupe() const
{
    for (const CPodaciPozSipkeZaPlanSecenja& k : m_aKomadi)
        if (k.m_nKomada > 0 && (!std::isfinite(k.m_dDuzina) || !CToler::Veci(k.m_dDuzina, 0, Tol()) ||
                                CToler::Veci(k.m_dDuzina, m_dDuzinaSipke, Tol())))
            return false;
    return true;
}

void CProracunPlanaSecenja::SortirajKomadeUPopuni(CPopunjenaDuzina& popuna) const
{
    // The indices are copied out before the bar is emptied. Offsets are then counted again from 0
    // without gaps: kinds of lengths 3 and 6 come out as 6 at 0 and 3 at 6.
    std::vector<int> indeksi(popuna.m_aIndeksi.begin(), popuna.m_aIndeksi.end());
    std::sort(indeksi.begin(), indeksi.end(),
              [&](int a, int b) { return m_aMestoURedosledu[a] < m_aMestoURedosledu[b]; });
    popuna = CPopunjenaDuzina();
    double pocetak = 0;
    for (int i : indeksi)
    {
        popuna.Dodaj(i, pocetak);
        pocetak += m_aKomadi[i].m_dDuzina;
    }
}

void CProracunPlanaSecenja::SpojiJednakePopune()
{
    // Sorted bars with the same pieces have the same offsets: the pieces tell them apart.
    std::map<std::vector<int>, int> mesto;
    OCArray<CPopunjenaDuzina> popune;
    CArray<int, int> broj;
    for (int i = 0; i < m_aPopune.GetSize(); ++i)
    {
        const CPopunjenaDuzina& p = m_aPopune[i];
        // The value stored is the place the bar will get in popune, so a later equal bar finds its
        // count. Fillings X, Y, X for 2, 1 and 3 bars become X for 5 and Y for 1.
        const auto [it, nova] =
            mesto.try_emplace(std::vector<int>(p.m_aIndeksi.begin(), p.m_aIndeksi.end()), popune.GetSize());
        if (nova)
        {
            popune.Add(p);
            broj.Add(m_aBrojSipki[i]);
        }
        else
            broj[it->second] += m_aBrojSipki[i];
    }
    m_aPopune = popune;
    m_aBrojSipki.Copy(broj);
}

// Returns 0 and no plan when a kind with pieces is longer than the bar, with its position in
// predugacke, once for each such kind. Otherwise returns 1, with the plan in m_aPopune and, at the
// same indices, the bar counts in m_aBrojSipki.
int CProracunPlanaSecenja::NapraviPlanSecenja(OCArray<CId>& predugacke, const CToler& tol)
{
    predugacke.RemoveAll();
    m_aPopune.RemoveAll();
    m_aBrojSipki.RemoveAll();
    for (const CPodaciPozSipkeZaPlanSecenja& k : m_aKomadi)
        if (k.m_nKomada != 0 && CToler::Veci(k.m_dDuzina, m_dDuzinaSipke, tol))
            predugacke.Add(k.m_idPozicije);
    if (predugacke.GetSize()) return 0;

    CArray<int, int> kolicine;
    SacuvajKolicine(kolicine);
    OCArray<CPopunjenaDuzina> najboljePopune;
    CArray<int, int> najboljiBroj;
    // Each method starts from the counts as given; a plan taken is put aside as the best.
    auto pokreni = [&](int (CProracunPlanaSecenja::*postupak)(int, const CToler&), int granica)
    {
        VratiKolicine(kolicine);
        m_aPopune.RemoveAll();
        m_aBrojSipki.RemoveAll();
        return (this->*postupak)(granica, tol);
    };
    int b = 0;
    auto uzmi = [&](int broj)
    {
        najboljePopune = m_aPopune;
        najboljiBroj.Copy(m_aBrojSipki);
        b = broj;
    };
    // A later method is taken only with fewer bars: on equal counts the earlier plan stays.
    uzmi(pokreni(&CProracunPlanaSecenja::Postupak1, -1));
    // The best count so far is passed as the limit. If method 1 answered less than 1, the plan of
    // method 2 is taken whatever its count.
    if (const int c = pokreni(&CProracunPlanaSecenja::Postupak2, b); b < 1 || c < b) uzmi(c);

    int postupak3 = 1, brojOpsega = 30;
    {
        CRegUtility reg;
        reg.ReadInt(L"Report", L"Postupak3", postupak3, 1, 1);
        reg.ReadInt(L"Report", L"BrojOpsega_x9", brojOpsega, 30, 1);
    }
    // The clamp bounds a setting read from outside: 30 gives 270, and 100 is cut to 45 and gives
    // 405.
    gm_nBrojOpsega = 9 * std::clamp(brojOpsega, 10, 45);
    // Methods 3 and 4 answer 0 when they made no plan.
    if (postupak3)
        if (const int g = pokreni(&CProracunPlanaSecenja::Postupak3, b); g != 0 && (b < 1 || g < b)) uzmi(g);

    long long s = 0;
    for (int k : kolicine)
        s += k;
    const int n = m_aKomadi.GetSize();
    // Method 4 runs only for small orders: 300 pieces of 5 kinds qualify, 300 of 10 kinds do not.
    // Kinds with a count of 0 are included in n.
    if ((s <= 120 && n <= 25) || (s <= 400 && n <= 6))
        if (const int a = pokreni(&CProracunPlanaSecenja::Postupak4, b); a != 0 && (b < 1 || a < b)) uzmi(a);

    // The members hold the plan of the last method run, which may not be the best one, so the plan
    // put aside is brought back.
    m_aPopune = najboljePopune;
    m_aBrojSipki.Copy(najboljiBroj);
    // Sorting comes before merging, since SpojiJednakePopune compares the pieces in sequence and
    // would keep {0, 1} and {1, 0} apart.
    for (CPopunjenaDuzina& p : m_aPopune)
        SortirajKomadeUPopuni(p);
    SpojiJednakePopune();
    return 1;
}
