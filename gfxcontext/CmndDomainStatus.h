// What a command domain implies for input, ortho mode, transform and drawing.
#pragma once

#include "gfxcontext/Cmnd.h"

class GFXCONTEXT_API CCmndDomainStatus
{
public:
    CCmndDomainStatus() = default;
    explicit CCmndDomainStatus(CCmndDomain domain) : m_Domain(domain) {}
    CCmndDomainStatus(const CCmndDomainStatus&) = default;
    CCmndDomainStatus& operator=(const CCmndDomainStatus&) = default;

    CCmndDomain GetDomain() const { return m_Domain; }
    void SetDomain(CCmndDomain domain) { m_Domain = domain; }

    int IsPlanarDraw() const { return m_Domain == cdPlane; }
    int IsUsingOrthoMode() const { return m_Domain != cd3d; }
    int IsUsingTransform() const { return m_Domain != cd3d; }
    int IsKbd2dPtInvalid() const { return m_Domain == cd3d; }
    int IsNonOsnapMousePtInvalid() const { return m_Domain == cd3d; }
    int IsSimpleDraw() const { return m_Domain == cd3d; }
    int IsEveryPointRequest() const { return m_Domain == cdEveryClick; }
    int IsNonCmndCursorWindows() const { return m_Domain == cdEveryClick; }

private:
    CCmndDomain m_Domain = cdNone;
};
