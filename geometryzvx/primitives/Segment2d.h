// A piece of a planar curve: a line segment (CDuz2d) or a circular arc (CLuk2d). Polylines
// hold their pieces by this interface and cast by tip() where they need the concrete kind.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"

class CGabarit2d;
class CTacka2d;
class CToler;
class CTransform2d;
class CVektor2d;

class GEOMETRYZVX_API CSegment2d
{
public:
    enum tip_seg
    {
        SG_DUZ2D = 1,
        SG_LUK2D = 2,
    };

    CSegment2d() = default;
    CSegment2d(CSegment2d const&) {}
    CSegment2d& operator=(CSegment2d const&) { return *this; }

    virtual tip_seg tip() const = 0;
    virtual CTacka2d const& GetTeme1() const = 0;
    virtual CTacka2d const& GetTeme2() const = 0;
    virtual CTacka2d SrednjaTacka() const = 0;
    // The start for 0, the end for every other value.
    virtual CTacka2d const& GetTeme(unsigned int i) const = 0;
    virtual void GetTemena(CTacka2d& p1, CTacka2d& p2) const = 0;
    // Start into p[0], end into p[1].
    virtual void GetTemena(CTacka2d* const p) const = 0;
    virtual void Transformisi(CTransform2d const& t) = 0;
    // The parameter of p, 0 at the start and 1 at the end; true when p lies on the segment.
    virtual bool ParamTacke(CTacka2d const& p, double& t, CToler const& tol) const = 0;
    virtual CTacka2d Linear(double t) const = 0;
    // True when the two have a common point.
    virtual bool DaLiSeSeku(CSegment2d const* s, CToler const& tol) const = 0;
    virtual void NajblizaTacka(CTacka2d const& p, CTacka2d& out, CToler const& tol) const = 0;
    virtual double OdstojanjeDoTacke(CTacka2d const& p, CToler const& tol) const = 0;
    // The number of common points (0, 1 or 2), written into p1 and p2.
    virtual int PreseciSaSegmentom(CSegment2d const& s, CTacka2d& p1, CTacka2d& p2,
                                   CToler const& tol) const = 0;
    virtual bool PripadaTacka(CTacka2d const& p, CToler const& tol) const = 0;
    virtual void Obrni() = 0;
    // Of unit length.
    virtual CVektor2d NormalaUTacki(CTacka2d const& p) const = 0;
    virtual double Duzina() const = 0;
    virtual void GetGabarit(CGabarit2d& g) const = 0;
    // Lengthens (d > 0) or shortens (d < 0) at the start when bOdPocetka is not 0, else at the
    // end; 1 on success, 0 (unchanged) on failure.
    virtual int ProduziSegment(double d, int bOdPocetka, CToler const& tol) = 0;
    // Of unit length, in the direction of travel.
    virtual CVektor2d TangentaNaTacku(CTacka2d const& p, CToler const& tol) const = 0;
    // The stretch that two segments of one kind share: 1 with its ends p1 and p2, their
    // parameters a on this segment and b on s; 0 when they share no more than a point.
    virtual int Preklapanje(CSegment2d const& s, CTacka2d& p1, double& a1, double& b1, CTacka2d& p2,
                            double& a2, double& b2, CToler const& tol) const;
    virtual ~CSegment2d() = default;
};
