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
    std::lock_guard zakljucan(gZakljucan);
    if (m_pecat && m_pecatObjekta == o.changeStamp()) return m_pecat;
    AcDbDwgFiler filer(AcDb::kDHL_CURRENT, AcDb::kUndoFiler);
    filer.setDatabase(o.database());
    o.dwgOutFields(&filer);
    const std::vector<BYTE>& zapis = filer.bytes();
    if (!m_pecat || filer.filerStatus() != Acad::eOk || zapis.size() != m_zapis.size() ||
        !std::equal(zapis.begin(), zapis.end(), m_zapis.begin()))
    {
        m_zapis.assign(zapis.begin(), zapis.end());
        m_pecat = host::NextChangeStamp();
    }
    m_pecatObjekta = o.changeStamp();
    return m_pecat;
}
