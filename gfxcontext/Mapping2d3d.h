// The mapping between a preview's drawing plane and model space, with the global graphic object
// whose reference point anchors relative input and the command domain of the preview.
#pragma once

#include "gfxcontext/CmndDomainStatus.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Transform.h"

class CCmndResult;
class CGlobalGraphObj;

class GFXCONTEXT_API CMapping2d3d
{
public:
    // The standard views: the drawing plane and where a drawing point (u, v) lands.
    enum Pogled : int
    {
        PogledYZ = 0, // (depth, u, v)
        PogledXZ = 1, // (u, depth, v)
        PogledXY = 2, // (u, v, depth)
    };

    CMapping2d3d();
    CMapping2d3d(CMapping2d3d const& other);
    CMapping2d3d& operator=(CMapping2d3d const& other);
    ~CMapping2d3d();

    void Init(CGlobalGraphObj* ggo, CTransform const& transform);
    void Init(CGlobalGraphObj* ggo, Pogled view, double depth);
    void SetTransform(CTransform const& transform);
    CTransform const& GetTransform() const { return m_Tr; }
    CTransform const& GetInvTransform() const { return m_InvTr; }
    CGlobalGraphObj* GetGlobalGraphObj() const { return m_pGGO; }

    // z of the result: the distance from the drawing plane.
    CTacka ToDrawing(CTacka const& p) const;
    CTacka2d ToDrawing2d(CTacka const& p) const;
    CTacka ToGlobal(CTacka const& p) const;
    CTacka ToGlobal(CTacka2d const& p) const;
    // The model point of a result, relative input taken from the reference point; 0 without a
    // point. A result asking for it moves the reference point.
    int ToGlobal(CCmndResult const& result, CTacka& p) const;

    void SetDomain(CCmndDomain domain) { m_Domain.SetDomain(domain); }
    CCmndDomain GetDomain() const { return m_Domain.GetDomain(); }
    CCmndDomainStatus const& GetDomainStatus() const { return m_Domain; }

private:
    CTransform m_Tr;
    CTransform m_InvTr;
    CGlobalGraphObj* m_pGGO = nullptr;
    CCmndDomainStatus m_Domain;
};
