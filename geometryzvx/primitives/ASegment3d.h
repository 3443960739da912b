// A piece of a 3D polyline: a straight segment (CDuz) or a circular arc (CLuk). Code that
// needs the concrete piece asks tip() and casts.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"

class AcDbCurve;
class CDuz;
class CGabarit;
class CTacka;
class CToler;
class CTransform;
class CVektor;

class GEOMETRYZVX_API ASegment3d
{
public:
    enum tip_seg3d
    {
        SG_DUZ3D = 1,
        SG_LUK3D = 2,
    };

    virtual tip_seg3d tip() const = 0;
    virtual CTacka const& GetTeme1() const = 0;
    virtual CTacka const& GetTeme2() const = 0;
    virtual CTacka SrednjaTacka() const = 0;
    // The start for i = 0, the end for any other i.
    virtual CTacka const& GetTeme(unsigned int i) const = 0;
    virtual double Duzina() const = 0;
    virtual void Transformisi(CTransform const& t) = 0;
    virtual void GetGabarit(CGabarit& g) const = 0;
    // The parameter of p, 0 at the start and 1 at the end; false when p is off the piece.
    virtual bool ParamTacke(CTacka const& p, double& t, CToler const& tol) const = 0;
    virtual bool PripadaTacka(CTacka const& p, CToler const& tol) const = 0;
    virtual CTacka NajblizaTacka(CTacka const& p, CToler const& tol) const = 0;
    virtual CTacka Linear(double t) const = 0;
    virtual void Obrni() = 0;
    // Common points with another piece: their number; t are parameters on this piece, u on
    // the other.
    virtual int Presek(ASegment3d const& other, CTacka& P1, double& t1, double& u1, CTacka& P2, double& t2,
                       double& u2, CToler const& tol) const = 0;
    // 1 when the two pieces share a part between two distinct points P1 and P2; a single
    // common point is no overlap.
    virtual int Preklapanje(ASegment3d const& other, CTacka& P1, double& t1, double& u1, CTacka& P2,
                            double& t2, double& u2, CToler const& tol) const;
    // 1 for pieces of one kind with equal points in the same order.
    virtual int Jednaki(ASegment3d const& other, CToler const& tol) const;
    // The unit direction of travel at p.
    virtual CVektor TangentaNaTacku(CTacka const& p, CToler const& tol) const = 0;
    // Moves the end (atStart 0) or the start to p, or by a length (negative: shorter); 0, and
    // nothing changes, when that is not possible.
    virtual int ProduziSegment(CTacka const& p, int atStart, CToler const& tol) = 0;
    virtual int ProduziSegment(double length, int atStart, CToler const& tol) = 0;
    virtual void ProduziSegmentDoBeskonacnosti(int atStart, CToler const& tol) = 0;
    virtual CTacka Teziste(CToler const& tol) const = 0;
    // A new host entity that the caller owns.
    virtual AcDbCurve* GetAcDbSegment() const = 0;
    // Outline: the chord, and for an arc the unit vector from its centre to its middle.
    virtual void Karikatura(CDuz& chord, CVektor& v) const = 0;
    virtual ~ASegment3d() = default;
};
