/*
 * Compares an object's freshly filed record byte for byte with the one kept, and takes a new stamp
 * only when they differ.
 */
#include "entitystore/PecatSadrzaja.h"
#include "host/DwgFiler.h"

#include <algorithm>
#include <mutex>

namespace
{
std::mutex gZakljucan;
}

uint64_t CPecatSadrzaja::Pecat(const AcDbObject& o) const
{
    if (!o.database() || o.isWriteEnabled()) return 0;
    const uint64_t pecatObjekta = o.changeStamp();
    {
        std::lock_guard zakljucan(gZakljucan);
        if (m_pecat && m_pecatObjekta == pecatObjekta) return m_pecat;
    }
    // Filed outside the lock: a record may ask for the stamps of others.
    AcDbDwgFiler filer(AcDb::kDHL_CURRENT, AcDb::kUndoFiler);
    filer.setDatabase(o.database());
    o.dwgOutFields(&filer);
    const std::vector<BYTE>& zapis = filer.bytes();
    std::lock_guard zakljucan(gZakljucan);
    // Another thread may have stored this state during the filing.
    if (m_pecat && m_pecatObjekta == pecatObjekta) return m_pecat;
    // A failed filing counts as a change, even with equal bytes.
    if (!m_pecat || filer.filerStatus() != Acad::eOk || zapis.size() != m_zapis.size() ||
        !std::equal(zapis.begin(), zapis.end(), m_zapis.begin()))
    {
        m_zapis.assign(zapis.begin(), zapis.end());
        m_pecat = host::NextChangeStamp();
    }
    // Moved even when the stamp stays, sparing the next call a filing.
    m_pecatObjekta = pecatObjekta;
    return m_pecat;
}
