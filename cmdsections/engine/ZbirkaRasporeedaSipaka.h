// The remembered bar arrangements of cross sections, shared by every section the engine makes:
// the arrangements of rows and the values of the extraction dialog, oldest first. Each use of
// its lists holds gCritSec from the first access to the last and hands out copies.
#pragma once

#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/engine/PodaciZaOplatu.h"
#include "cmdsections/engine/RasporedSipakaPravca.h"
#include "coresvc/OCArray.h"

#include <atomic>
#include <mutex>

namespace ZbirkaRasporeedaSipakaTests
{
class Proba;
}

class CMDSECTIONS_API CZbirkaRasporeedaSipaka
{
public:
    // A lock that exists from the module's Setup to its Cleanup; taking it outside that span
    // is an assertion.
    class CMDSECTIONS_API CKriticnaSekcija
    {
    public:
        void Napravi() { m_bPostoji = true; }
        void Obrisi() { m_bPostoji = false; }
        bool Postoji() const { return m_bPostoji; }
        void lock();
        void unlock();

    private:
        std::mutex m_mutex;
        std::atomic<bool> m_bPostoji{false};
    };

    static CKriticnaSekcija gCritSec;
    // The one memory of the module.
    static CZbirkaRasporeedaSipaka gm_zbirkaRasporeedaSipaka;

    // The comparable remembered arrangement whose bar kinds share the most places with the
    // query's (common / (both totals - common)), the later of equals; 0 for a query without
    // places or when none is comparable.
    int NagjiNajslicnijePodatke(const CRasporedSipakaPravca& upit, CRasporedSipakaPravca& nadjen) const;
    // The remembered dialog values equal to the query.
    int NagjiJednakePodatke(const CPodaciZaOplatu& upit, CPodaciZaOplatu& nadjen) const;
    // Remembers the entry at the end; an equal one remembered before goes.
    void DodajPodatke(const CRasporedSipakaPravca& raspored);
    void DodajPodatke(const CPodaciZaOplatu& podaci);

private:
    friend class ZbirkaRasporeedaSipakaTests::Proba;

    OCArray<CRasporedSipakaPravca> m_nizRasporeda;
    OCArray<CPodaciZaOplatu> m_nizPodatakaZaOplatu;
};
