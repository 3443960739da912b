// How a recorded picture was viewed: scale, background colour, device rectangle and visible
// world window of the context it was taken from.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CRect.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/Gabarit2d.h"

class CGfxContext;

class GFXCONTEXT_API CRMFViewInfo : public CFilerUser
{
public:
    static const int Verzija = 1;

    CRMFViewInfo();
    explicit CRMFViewInfo(CGfxContext const* pGC);
    CRMFViewInfo(CRMFViewInfo const& other) = default;
    CRMFViewInfo& operator=(CRMFViewInfo const& other) = default;
    ~CRMFViewInfo() override = default;

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    // An unknown version, or a record that ends early, gives 0 and leaves the record as it was.
    int FromFiler(AFiler& filer) override;

    void ReadInfo(CGfxContext const* pGC);
    // The background at once; the world window at the context's next pass.
    void WriteInfo(CGfxContext* pGC) const;

    int GetReserved() const { return m_nReserved; }
    double GetScale() const { return m_dScale; }
    COLORREF GetBackgroundColor() const { return m_BackgroundColor; }
    CRect const& GetDeviceRect() const { return m_DeviceRect; }
    CGabarit2d const& GetWorldWindow() const { return m_WorldWindow; }

private:
    int Write(AFiler& filer, bool form2005) const;

    int m_nReserved = 0;
    double m_dScale = 1.0;
    COLORREF m_BackgroundColor = 0xFFFFFF;
    CRect m_DeviceRect;
    CGabarit2d m_WorldWindow;
};
