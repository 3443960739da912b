// The remembered bar arrangements of cross sections, shared by every section the engine makes;
// each use of its lists holds gCritSec from the first access to the last.
#pragma once

#include "cmdsections/CmdSectionsApi.h"

#include <atomic>
#include <mutex>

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
};
