/*
 * Keeps two lists, row arrangements and dialog values, behind one static lock. Storing an entry
 * moves it to the end, so the lists run from the longest unused store to the latest, and
 * NagjiNajslicnijePodatke relies on this order to settle ties. Results are copied out while the
 * lock is still held.
 */
#include "cmdsections/engine/ZbirkaRasporeedaSipaka.h"
#include "coresvc/Assert.h"

CZbirkaRasporeedaSipaka::CKriticnaSekcija CZbirkaRasporeedaSipaka::gCritSec;
CZbirkaRasporeedaSipaka CZbirkaRasporeedaSipaka::gm_zbirkaRasporeedaSipaka;

// The names lock and unlock are what std::lock_guard calls. The mutex is not recursive, so a
// method holding it must not call another that takes it.
void CZbirkaRasporeedaSipaka::CKriticnaSekcija::lock()
{
    S4_ASSERT(m_bPostoji);
    m_mutex.lock();
}

// Does not check m_bPostoji, so a holder can still release the lock after Obrisi.
void CZbirkaRasporeedaSipaka::CKriticnaSekcija::unlock()
{
    m_mutex.unlock();
}

namespace
{
// Storing B again turns A, B, C into A, C, B.
template <class T> void DodajNaKraj(OCArray<T>& niz, const T& novi)
{
    for (int i = 0; i < niz.GetSize(); ++i)
        if (niz[i] == novi)
        {
            niz.RemoveAt(i);
            break;
        }
    niz.Add(novi);
}
} // namespace

int CZbirkaRasporeedaSipaka::NagjiNajslicnijePodatke(const CRasporedSipakaPravca& upit,
                                                     CRasporedSipakaPravca& nadjen) const
{
    const std::lock_guard<CKriticnaSekcija> zakljucano(gCritSec);
    OCArray<CPodaciTackeSipkeRasporeda> vrsteU, vrste;
    CArray<int> brojeviU, brojevi;
    int nU = 0;
    upit.DajSabijenePodatkeTacaka(vrsteU, brojeviU, nU);
    if (nU == 0) return 0;
    int najbolji = -1;
    double najvecaSlicnost = 0;
    for (int i = 0; i < m_nizRasporeda.GetSize(); ++i)
    {
        const CRasporedSipakaPravca& s = m_nizRasporeda[i];
        if (!s.Uporedivi(upit)) continue;
        int n = 0;
        s.DajSabijenePodatkeTacaka(vrste, brojevi, n);
        if (n == 0) continue;
        const int zajednickih = CRasporedSipakaPravca::DajBrojZajednickih(vrsteU, brojeviU, vrste, brojevi);
        // The common count is at most nU and n is above 0, so the divisor is positive. With 5
        // query places, 4 stored and 3 in common this is 3 / (4 + 5 - 3) = 0.5.
        const double slicnost = (double)zajednickih / (n + nU - zajednickih);
        // A comparable row with nothing in common still qualifies, with likeness 0.
        if (najbolji < 0 || slicnost >= najvecaSlicnost)
        {
            najbolji = i;
            najvecaSlicnost = slicnost;
        }
    }
    // On failure nadjen keeps its old contents.
    if (najbolji < 0) return 0;
    nadjen = m_nizRasporeda[najbolji];
    return 1;
}

int CZbirkaRasporeedaSipaka::NagjiJednakePodatke(const CPodaciZaOplatu& upit, CPodaciZaOplatu& nadjen) const
{
    const std::lock_guard<CKriticnaSekcija> zakljucano(gCritSec);
    for (int i = 0; i < m_nizPodatakaZaOplatu.GetSize(); ++i)
        if (m_nizPodatakaZaOplatu[i] == upit)
        {
            nadjen = m_nizPodatakaZaOplatu[i];
            return 1;
        }
    return 0;
}

void CZbirkaRasporeedaSipaka::DodajPodatke(const CRasporedSipakaPravca& raspored)
{
    const std::lock_guard<CKriticnaSekcija> zakljucano(gCritSec);
    DodajNaKraj(m_nizRasporeda, raspored);
}

void CZbirkaRasporeedaSipaka::DodajPodatke(const CPodaciZaOplatu& podaci)
{
    const std::lock_guard<CKriticnaSekcija> zakljucano(gCritSec);
    DodajNaKraj(m_nizPodatakaZaOplatu, podaci);
}
