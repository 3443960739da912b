// Straight line segment in space, kept in step with the host's line segment that does its
// numeric geometry. Its vertices may coincide: such a segment is empty.
#pragma once

#include "geometryzvx/primitives/ASegment3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "host/AcDb.h"
#include "host/ge/AcGeLineSeg3d.h"

class AFiler;
class AcDbDwgFiler;
class AcDbDxfFiler;
class AcGiWorldDraw;
class CPrava;
class CRavan;

class GEOMETRYZVX_API CDuz : public ASegment3d
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    // The ends, in their stored order; a read sets the segment anew.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CDuz& o, Op& citac, int verzija);

    // From (0, 0, 0) to (1, 0, 0).
    CDuz();
    CDuz(CTacka const& a, CTacka const& b);
    // From p to p + v.
    CDuz(CTacka const& p, CVektor const& v);
    CDuz(AcGeLineSeg3d const& seg);
    CDuz(CDuz const& d) { Copy(d); }
    CDuz& operator=(CDuz const& d);

    tip_seg3d tip() const override { return SG_DUZ3D; }
    CTacka const& GetTeme1() const override { return m_Teme1; }
    CTacka const& GetTeme2() const override { return m_Teme2; }
    CTacka SrednjaTacka() const override { return Linear(0.5); }
    CTacka const& GetTeme(unsigned int i) const override { return i == 0 ? m_Teme1 : m_Teme2; }
    double Duzina() const override;
    void Transformisi(CTransform const& t) override;
    void GetGabarit(CGabarit& g) const override;
    // t is the projection parameter of p also when p is off the segment and the result is
    // false (0 for an empty segment).
    bool ParamTacke(CTacka const& p, double& t, CToler const& tol) const override;
    bool PripadaTacka(CTacka const& p, CToler const& tol) const override;
    CTacka NajblizaTacka(CTacka const& p, CToler const& tol) const override;
    // (1 - t) * start + t * end.
    CTacka Linear(double t) const override;
    void Obrni() override;
    int Presek(ASegment3d const& other, CTacka& P1, double& t1, double& u1, CTacka& P2, double& t2,
               double& u2, CToler const& tol) const override;
    // The point is not used.
    CVektor TangentaNaTacku(CTacka const& p, CToler const& tol) const override;
    int ProduziSegment(CTacka const& p, int atStart, CToler const& tol) override;
    int ProduziSegment(double length, int atStart, CToler const& tol) override;
    // Far beyond the end: by 1e10 point tolerances.
    void ProduziSegmentDoBeskonacnosti(int atStart, CToler const& tol) override;
    CTacka Teziste(CToler const& tol) const override;
    AcDbCurve* GetAcDbSegment() const override;
    // The segment itself and a null vector.
    void Karikatura(CDuz& chord, CVektor& v) const override;

    void SetEmpty();
    void SetTeme1(CTacka const& p);
    void SetTeme2(CTacka const& p);
    void SetTeme(unsigned int i, CTacka const& p);
    void SetTemena(CTacka const& a, CTacka const& b);
    void SetTemena(CTacka const t[2]);
    void GetTemena(CTacka t[2]) const;
    // End minus start.
    CVektor GetVektor() const;
    CPrava GetPrava() const;
    bool IsEmpty(CToler const& tol) const;

    int operator==(CDuz const& d) const;
    int operator!=(CDuz const& d) const;
    bool IsEqual(CDuz const& d, CToler const& tol) const;
    bool IsNotEqual(CDuz const& d, CToler const& tol) const;
    // Also equal when walked the other way.
    bool IsMathEqual(CDuz const& d, CToler const& tol) const;
    bool IsNotMathEqual(CDuz const& d, CToler const& tol) const { return !IsMathEqual(d, tol); }

    double OdstojanjeDoTacke(CTacka const& p) const;
    // The foot of the perpendicular from p; false when it falls outside the segment.
    bool ProjekcijaTacke(CTacka const& p, CTacka& foot) const;
    // Angles between directions, 0 .. pi/2.
    double UgaoSaVektorom(CVektor const& v) const;
    double UgaoSaDuzi(CDuz const& d) const;
    double UgaoSaPravom(CPrava const& p) const;
    bool PresekSaDuzi(CDuz const& d, CTacka& P, CToler const& tol) const;
    bool PresekSaPravom(CPrava const& p, CTacka& P, CToler const& tol) const;
    bool PresekSaRavni(CRavan const& r, CTacka& P, CToler const& tol) const;
    bool PripadaPravi(CPrava const& p, CToler const& tol) const;
    bool ParalelanSaPravom(CPrava const& p, CToler const& tol) const;
    double OdstojanjeDoPrave(CPrava const& p) const;
    // Onto a parallel line; false otherwise.
    bool ProjekcijaNaPravu(CPrava const& p, CDuz& out, CToler const& tol) const;
    bool PripadaRavni(CRavan const& r, CToler const& tol) const;
    double UgaoSaRavni(CRavan const& r) const;
    bool ParalelanSaRavni(CRavan const& r, CToler const& tol) const;
    // The smaller distance of the two vertices.
    double OdstojanjeDoRavni(CRavan const& r) const;
    // Along dir, or along the normal when dir is null; 1, out unchanged, when dir lies in the
    // plane, else 0.
    int ProjekcijaNaRavan(CRavan const& r, CDuz& out, CVektor const* dir, CToler const& tol) const;
    // Splits at p, which must lie inside the segment.
    bool Podela(CTacka const& p, CDuz& a, CDuz& b, CToler const& tol) const;
    static void NajblizeTacke(CDuz const& d1, CDuz const& d2, CTacka& p1, CTacka& p2, CToler const& tol);
    // The common point nearest this segment's start, with its parameter on this segment.
    bool PresekIpreklapanjeSaDuzi(CDuz const& d, CTacka& P, double& t, CToler const& tol) const;

    // A two-point polyline, under the selection marker when it is not 0. Returns 1.
    int worldDraw(AcGiWorldDraw* draw, int marker) const;

    // The version and the six coordinates; a failed write gives 0. A read that cannot be
    // completed leaves the segment as it was.
    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);

private:
    void Copy(CDuz const& d);
    // Sets the host line from the vertices.
    void PostaviLiniju();

    CTacka m_Teme1;
    CTacka m_Teme2;
    AcGeLineSeg3d m_Linija;
};
