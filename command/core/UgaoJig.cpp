#include "command/core/UgaoJig.h"
#include "command/core/Ads.h"
#include "host/EdInput.h"

int CUgaoJig::Unos()
{
    m_nStanje = 0;
    for (;;)
    {
        if (m_nStanje == 0)
        {
            int bezKljucne = -1;
            const int rc = CAds::GetPoint3d(L"Teme ugla", L"", bezKljucne, m_teme, nullptr);
            if (rc == RTCAN) return 0;
            if (rc == RTNORM) m_nStanje = 1;
            continue;
        }
        const DragStatus status = acquireAngle(m_dUgao, m_teme.GetAcGePoint());
        if (status == kCancel) return 0;
        if (status == kNormal) return 1;
    }
}
