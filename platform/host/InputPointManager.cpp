#include "host/InputPointManager.h"

#include <algorithm>

namespace
{
bool gRefuse = false;
} // namespace

Acad::ErrorStatus AcEdInputPointManager::addPointMonitor(AcEdInputPointMonitor* monitor)
{
    if (gRefuse || !monitor) return Acad::eRefused;
    if (std::find(m_monitors.begin(), m_monitors.end(), monitor) != m_monitors.end())
        return Acad::eDuplicateKey;
    m_monitors.push_back(monitor);
    return Acad::eOk;
}

Acad::ErrorStatus AcEdInputPointManager::removePointMonitor(AcEdInputPointMonitor* monitor)
{
    const auto it = std::find(m_monitors.begin(), m_monitors.end(), monitor);
    if (it == m_monitors.end()) return Acad::eKeyNotFound;
    m_monitors.erase(it);
    return Acad::eOk;
}

void host::RefusePointMonitors(bool refuse)
{
    gRefuse = refuse;
}
