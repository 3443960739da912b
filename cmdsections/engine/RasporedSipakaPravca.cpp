/*
 * Stores one row of bar places and compares it with other rows. A caller fills the arrays with
 * Dodaj and then runs OdrediIndekseKljucnih, because Uporedivi reads the key indices as they
 * stand. Likeness takes two steps: DajSabijenePodatkeTacaka reduces each row to kinds with counts,
 * and DajBrojZajednickih matches two such lists.
 */
#include "cmdsections/engine/RasporedSipakaPravca.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>
#include <utility>

CRasporedSipakaPravca& CRasporedSipakaPravca::operator=(const CRasporedSipakaPravca& o)
{
    if (this == &o) return *this;
    m_nCrtez = o.m_nCrtez;
    m_nizUzengija = o.m_nizUzengija;
    m_nizTacaka = o.m_nizTacaka;
    m_nizKljucnih.Copy(o.m_nizKljucnih);
    m_dNivo = o.m_dNivo;
    m_dVisinaGabarita = o.m_dVisinaGabarita;
    return *this;
}

void CRasporedSipakaPravca::ObrisiNizove()
{
    m_nizUzengija.RemoveAll();
    m_nizTacaka.RemoveAll();
    m_nizKljucnih.RemoveAll();
}

// Rebuilds the list from scratch, so it can be run again after the places change. Type 4 is the
// secondary one: types 1, 4, 4, 2 give indices 0 and 3.
void CRasporedSipakaPravca::OdrediIndekseKljucnih()
{
    m_nizKljucnih.RemoveAll();
    for (int i = 0; i < m_nizTacaka.GetSize(); ++i)
        if (m_nizTacaka[i].DajTipTacke() != 4) m_nizKljucnih.Add(i);
}

namespace
{
int PrvaIstaVrsta(const OCArray<CPodaciTackeSipkeRasporeda>& vrste, const CPodaciTackeSipkeRasporeda& t)
{
    for (int k = 0; k < vrste.GetSize(); ++k)
        if (vrste[k].IstiPodaciSipke(t)) return k;
    return -1;
}
} // namespace

// The two arrays run in parallel, brojevi[k] counting the places of vrste[k]. Kinds stand in order
// of first appearance: places X, Y, X give kinds X, Y, counts 2, 1 and a total of 3.
void CRasporedSipakaPravca::DajSabijenePodatkeTacaka(OCArray<CPodaciTackeSipkeRasporeda>& vrste,
                                                     CArray<int>& brojevi, int& ukupno) const
{
    vrste.RemoveAll();
    brojevi.RemoveAll();
    ukupno = m_nizTacaka.GetSize();
    for (int i = 0; i < m_nizTacaka.GetSize(); ++i)
    {
        const int k = PrvaIstaVrsta(vrste, m_nizTacaka[i]);
        if (k >= 0)
            ++brojevi[k];
        else
        {
            vrste.Add(m_nizTacaka[i]);
            brojevi.Add(1);
        }
    }
}

int CRasporedSipakaPravca::DajBrojZajednickih(const OCArray<CPodaciTackeSipkeRasporeda>& vrsteA,
                                              const CArray<int>& brojeviA,
                                              const OCArray<CPodaciTackeSipkeRasporeda>& vrsteB,
                                              const CArray<int>& brojeviB)
{
    int zajednickih = 0;
    for (int i = 0; i < vrsteA.GetSize(); ++i)
    {
        const int k = PrvaIstaVrsta(vrsteB, vrsteA[i]);
        if (k >= 0) zajednickih += std::min(brojeviA[i], brojeviB[k]);
    }
    return zajednickih;
}

// Leaves m_nizKljucnih alone, so the key indices stay right only if both places are secondary or
// neither is. Both indices must be valid.
void CRasporedSipakaPravca::ZameniMestaSipkam(int a, int b)
{
    std::swap(m_nizTacaka[a], m_nizTacaka[b]);
}

void CRasporedSipakaPravca::DajOpsegeDrugostepenih(CArray<int>& pocetci, CArray<int>& krajevi) const
{
    pocetci.RemoveAll();
    krajevi.RemoveAll();
    const int n = m_nizTacaka.GetSize();
    for (int i = 0; i < n; ++i)
    {
        if (m_nizTacaka[i].DajTipTacke() != 4) continue;
        int kraj = i;
        while (kraj + 1 < n && m_nizTacaka[kraj + 1].DajTipTacke() == 4)
            ++kraj;
        pocetci.Add(i);
        krajevi.Add(kraj);
        // Resumes at the end of the run so that it is reported once: types 1, 4, 4, 2, 4 give the
        // runs 1 to 2 and 4 to 4.
        i = kraj;
    }
}

void CRasporedSipakaPravca::OdrediPreslikavanje(int brojA, int brojB, CArray<int>& preslikavanje)
{
    preslikavanje.SetSize(std::max(brojB, 0));
    for (int i = 0; i < preslikavanje.GetSize(); ++i)
        preslikavanje[i] = -1;
    const int m = std::min(brojA, brojB);
    if (m <= 0) return;
    // The split stays symmetric: one spare place goes to the middle part, two go one to each end.
    const int q = m / 3, r = m % 3;
    const int prvi = q + (r == 2 ? 1 : 0), srednji = q + (r == 1 ? 1 : 0), poslednji = prvi;
    const int velicine[3] = {prvi, srednji, poslednji};
    // Only the longer row's middle part is shifted, by half the surplus. With 5 A and 8 B places
    // the parts are 2, 1, 2, so B places 0, 1, 3, 6, 7 take A places 0 to 4 and the rest stay -1.
    const int odB[3] = {0, prvi + (brojB > brojA ? (brojB - brojA) / 2 : 0), brojB - prvi};
    const int odA[3] = {0, prvi + (brojA >= brojB ? (brojA - brojB) / 2 : 0), brojA - prvi};
    for (int d = 0; d < 3; ++d)
        for (int l = 0; l < velicine[d]; ++l)
            preslikavanje[odB[d] + l] = odA[d] + l;
}

// Level, envelope height and the number of secondary places may differ between comparable rows.
int CRasporedSipakaPravca::Uporedivi(const CRasporedSipakaPravca& o) const
{
    if (m_nCrtez != o.m_nCrtez) return 0;
    if (!CPodaciUzengijeRasporeda::IstiSkupovi(m_nizUzengija, o.m_nizUzengija)) return 0;
    if (m_nizKljucnih.GetSize() != o.m_nizKljucnih.GetSize()) return 0;
    for (int k = 0; k < m_nizKljucnih.GetSize(); ++k)
        if (!m_nizTacaka[m_nizKljucnih[k]].Uporedivi(o.m_nizTacaka[o.m_nizKljucnih[k]])) return 0;
    return 1;
}

// The key indices are left out because they are derived from the places, which are compared one by
// one in order.
int CRasporedSipakaPravca::operator==(const CRasporedSipakaPravca& o) const
{
    if (m_nCrtez != o.m_nCrtez || CToler::Razliciti(m_dNivo, o.m_dNivo, CToler::gDefltTol) ||
        CToler::Razliciti(m_dVisinaGabarita, o.m_dVisinaGabarita, CToler::gDefltTol))
        return 0;
    if (!CPodaciUzengijeRasporeda::IstiSkupovi(m_nizUzengija, o.m_nizUzengija)) return 0;
    if (m_nizTacaka.GetSize() != o.m_nizTacaka.GetSize()) return 0;
    for (int i = 0; i < m_nizTacaka.GetSize(); ++i)
        if (!(m_nizTacaka[i] == o.m_nizTacaka[i])) return 0;
    return 1;
}
