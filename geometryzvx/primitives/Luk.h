// Circular arc in space through a start, a middle and an end point, kept in step with the
// host's arc that does its numeric geometry. The middle point is the point halfway along the
// arc; the three points are never collinear.
#pragma once

#include "geometryzvx/primitives/ASegment3d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "host/ge/AcGeCircArc3d.h"

class AFiler;
class AcGiWorldDraw;
class CPrava;
class CRavan;

class GEOMETRYZVX_API CLuk : public ASegment3d
{
public:
    static const int Verzija = 1;
    // The ends and the middle point; a read sets the arc anew.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CLuk& o, Op& citac, int verzija);

    // The upper half of the unit circle in the XY plane, from (1, 0, 0) to (-1, 0, 0).
    CLuk();
    // err = 1, and the default arc, for collinear or degenerate input.
    CLuk(CTacka const& S, CTacka const& M, CTacka const& E, int& err);
    CLuk(AcGeCircArc3d const& arc, int& err);
    CLuk(CLuk const& l) { Copy(l); }
    CLuk& operator=(CLuk const& l);

    void Init();
    // The middle point is M when it lies halfway along the arc, else the point that does.
    void Init(CTacka const& S, CTacka const& M, CTacka const& E, int& err, CToler const& tol);

    tip_seg3d tip() const override { return SG_LUK3D; }
    CTacka const& GetTeme1() const override { return m_Teme1; }
    CTacka const& GetTeme2() const override { return m_Teme2; }
    CTacka SrednjaTacka() const override { return m_Srednja; }
    CTacka const& GetTeme(unsigned int i) const override { return i == 0 ? m_Teme1 : m_Teme2; }
    double Duzina() const override;
    void Transformisi(CTransform const& t) override;
    void GetGabarit(CGabarit& g) const override;
    // 0 and 1 only at the start and the end; a point inside gets 1e-8 .. 0.99999999.
    bool ParamTacke(CTacka const& P, double& t, CToler const& tol) const override;
    bool PripadaTacka(CTacka const& P, CToler const& tol) const override;
    CTacka NajblizaTacka(CTacka const& P, CToler const& tol) const override;
    // The stored middle point for t = 0.5 exactly.
    CTacka Linear(double t) const override;
    void Obrni() override;
    int Presek(ASegment3d const& other, CTacka& P1, double& t1, double& u1, CTacka& P2, double& t2,
               double& u2, CToler const& tol) const override;
    CVektor TangentaNaTacku(CTacka const& P, CToler const& tol) const override;
    int ProduziSegment(CTacka const& P, int atStart, CToler const& tol) override;
    int ProduziSegment(double length, int atStart, CToler const& tol) override;
    // To just short of the full circle: 100 point tolerances short.
    void ProduziSegmentDoBeskonacnosti(int atStart, CToler const& tol) override;
    // The centroid of the curve.
    CTacka Teziste(CToler const& tol) const override;
    AcDbCurve* GetAcDbSegment() const override;
    void Karikatura(CDuz& chord, CVektor& v) const override;

    void GetTemena(CTacka t[2]) const;
    AcGeCircArc3d const& GetArc3d() const { return m_Luk; }
    CTacka GetCentar() const;
    double GetRadius() const;
    // The sweep with a minus sign.
    double UgaonaDuzina() const;
    void GetTetiva(CDuz& d) const;
    // The plane through the three points.
    void GetRavan(CRavan& r) const;
    // The unit normal about which the arc turns from start to end.
    CVektor Normala(CToler const& tol) const;
    // The tangent line at P; false when P is off the arc.
    bool Tangenta(CTacka const& P, CPrava& p, CToler const& tol) const;
    // The arc lies in the box.
    bool PripadaGabaritu(CGabarit const& g, CToler const& tol) const;
    // The nearest points: p1 on the arc, p2 on the segment (on b).
    void NajblizeTacke(CDuz const& d, CTacka& p1, CTacka& p2, CToler const& tol) const;
    static void NajblizeTacke(CLuk const& a, CLuk const& b, CTacka& p1, CTacka& p2, CToler const& tol);
    // Positive for an arc that turns clockwise seen from +Z.
    double GetBulge() const;
    // The arc through the three points, under the selection marker when it is not 0. Returns 1.
    int worldDraw(AcGiWorldDraw* draw, int marker) const;

    int operator==(CLuk const& l) const;
    int operator!=(CLuk const& l) const;
    bool IsEqual(CLuk const& l, CToler const& tol) const;
    bool IsNotEqual(CLuk const& l, CToler const& tol) const;
    // Also equal when walked the other way.
    bool IsMathEqual(CLuk const& l, CToler const& tol) const;
    bool IsNotMathEqual(CLuk const& l, CToler const& tol) const { return !IsMathEqual(l, tol); }

    // The same centre and angles; 0, unchanged, when that is not possible.
    int PostaviPoluprecnik(double r, CToler const& tol);
    // Turns and scales the arc about its start so that its chord becomes V; 0, unchanged, when
    // that is not possible.
    int PromeniTetivu(CVektor const& V, CToler const& tol);
    // The two arcs on either side of P, which must lie inside the arc.
    bool Podela(CTacka const& P, CLuk& a, CLuk& b) const;
    // The rest of the circle, from the end to the start; 0, out unchanged, when it cannot be
    // built.
    int GetKomplementarniLuk(CLuk& out, CToler const& tol) const;

    // Intersections: their number, 0, 1 or 2.
    int PreseciSaDuzi(CDuz const& d, CTacka& P1, CTacka& P2, CToler const& tol) const;
    int PreseciSaPravom(CPrava const& p, CTacka& P1, CTacka& P2, CToler const& tol) const;
    int PreseciSaRavni(CRavan const& r, CTacka& P1, CTacka& P2, CToler const& tol) const;
    static int PreseciLukova(CLuk const& a, CLuk const& b, CTacka& P1, CTacka& P2, CToler const& tol);
    // The common point nearest this arc's start, with its parameter on this arc.
    bool PresekIpreklapanjeSaLukom(CLuk const& b, CTacka& P, double& t, CToler const& tol) const;

    // Where a point lies with respect to the arc: 0 at the start, 1 at the end, on along the
    // rest of the circle to 2 back at the start (1.5 opposite the middle point).
    double GetParamTacke(CTacka const& P, CToler const& tol) const;
    // The position as above and the signed offset from the circle.
    void GetRelativneKoordinateTacke(CTacka const& P, double& pos, double& dr, CToler const& tol) const;
    CTacka GetTackuRelativnihKoordinata(double pos, double dr, CToler const& tol) const;
    // The map that takes the centre to the origin, the chord along +x and the arc into the XY
    // plane (without ref the middle point onto +y; with ref the plane's normal turned
    // towards ref onto +z).
    static void GetTransformToKanonskiPolozaj(CLuk const& arc, CTransform& T, CVektor const* ref,
                                              CToler const& tol);

    // The version, then start, end and middle. A failed write gives 0; a record that cannot
    // be read, or whose points are collinear, gives 0 and leaves the arc as it was.
    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);

private:
    void Copy(CLuk const& l);
    // Sets the host arc through the three points.
    void PostaviLuk();
    // A host parameter as a fraction of the parameter range, kept inside 1e-8 .. 0.99999999.
    double NormalizovanParametar(double s) const;

    CTacka m_Teme1;
    CTacka m_Srednja;
    CTacka m_Teme2;
    AcGeCircArc3d m_Luk;
};
