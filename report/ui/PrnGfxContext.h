// A drawing context for one sheet of the report's paper on a device: the printer's device
// context while printing, a screen reference device when none is given. World units are metres
// on the sheet from its lower left corner; the device rectangle is the sheet at the device's
// resolution, moved by the printer's unprintable offsets.
#pragma once

class CDC;
class CGfxContext;
class CReferenceDC;
class CReportSettings;

class CPrnGfxContext
{
public:
    // A given device context stays the caller's and must outlive this.
    CPrnGfxContext(const CReportSettings& settings, CDC* pDC);
    virtual ~CPrnGfxContext();
    CPrnGfxContext(const CPrnGfxContext&) = delete;
    CPrnGfxContext& operator=(const CPrnGfxContext&) = delete;

    CGfxContext* m_pGfxContext = nullptr;
    CReferenceDC* m_pReferenceDC = nullptr;
};
