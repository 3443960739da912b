// The part of a command graphic context that links it to a global graphic object through its
// 2D-3D mapping and converts points between its plane and model space.
#pragma once

#include "gfxcontext/Mapping2d3d.h"
#include "classlib/CArray.h"
#include "classlib/Types.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija2d.h"

#include <atomic>

class GFXCONTEXT_API CGGOMixin
{
public:
    CGGOMixin();
    CGGOMixin(const CGGOMixin&) = delete;
    CGGOMixin& operator=(const CGGOMixin&) = delete;
    virtual ~CGGOMixin();

protected:
    virtual void hookSetMapping2d3d();
    virtual HWND hookGetHwnd() const;

public:
    CMapping2d3d const& GetMapping2d3d() const { return m_Mapping2d3d; }
    // Takes the mapping but keeps this context's command domain.
    void SetMapping2d3d(CMapping2d3d const& mapping);
    CGlobalGraphObj* GetGGO() const { return m_Mapping2d3d.GetGlobalGraphObj(); }
    // The reference point in this context's plane.
    CTacka2d GetRefPoint() const;

    CTacka To3d(CTacka2d const& p) const { return m_Mapping2d3d.ToGlobal(p); }
    CTacka2d To2d(CTacka const& p) const { return m_Mapping2d3d.ToDrawing2d(p); }
    int To3d(CCmndResult const& result, CTacka& p) const;

    void SetDomain(CCmndDomain domain) { m_Mapping2d3d.SetDomain(domain); }
    CCmndDomain GetDomain() const { return m_Mapping2d3d.GetDomain(); }
    CCmndDomainStatus const& GetDomainStatus() const { return m_Mapping2d3d.GetDomainStatus(); }

    void ShowRefPoint(int show) { m_bRefPointVisible = show; }
    int IsRefPointVisible() const { return m_bRefPointVisible; }

    // Read once: returns the flag and clears it.
    int IsGGOChanged() { return m_bGGOChanged.exchange(0); }
    void SetGGOChanged() { m_bGGOChanged.store(1); }

    CArray<CPoliLinija2d*, CPoliLinija2d*> const& GetNizPoliLinija2d() const { return m_NizPoliLinija2d; }
    // Projects the object's 3D polylines into this context's plane.
    void SetNizPolilinija2d();

private:
    friend class CGlobalGraphObj;

    CMapping2d3d m_Mapping2d3d;
    int m_bRefPointVisible = 1;
    std::atomic<int> m_bGGOChanged = 0;
    OCArray<CPoliLinija2d> m_Cache2d;
    CArray<CPoliLinija2d*, CPoliLinija2d*> m_NizPoliLinija2d;
};
