#include "cmdsections/engine/ZbirkaRasporeedaSipaka.h"
#include "coresvc/Assert.h"

CZbirkaRasporeedaSipaka::CKriticnaSekcija CZbirkaRasporeedaSipaka::gCritSec;

void CZbirkaRasporeedaSipaka::CKriticnaSekcija::lock()
{
    S4_ASSERT(m_bPostoji);
    m_mutex.lock();
}

void CZbirkaRasporeedaSipaka::CKriticnaSekcija::unlock()
{
    m_mutex.unlock();
}
