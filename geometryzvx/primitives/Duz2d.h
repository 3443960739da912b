// 2D line segment from a start to an end vertex. Empty (zero-length) segments are legal
// values, but some operations require a segment that is not empty.
#pragma once

#include "geometryzvx/primitives/Segment2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "host/AcDb.h"
#include "host/ge/AcGeLineSeg2d.h"

class AFiler;
class AcDbDwgFiler;
class AcDbDxfFiler;
class CGabarit2d;
class CLuk2d;
class CPrava2d;
template <class T> class OCArray;

class GEOMETRYZVX_API CDuz2d : public CSegment2d
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    // The ends, in their stored order; a read sets the segment anew.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CDuz2d& o, Op& citac, int verzija);

    // From (0, 0) to (1, 0).
    CDuz2d() : CDuz2d(CTacka2d(0, 0), CTacka2d(1, 0)) {}
    CDuz2d(CTacka2d const& a, CTacka2d const& b) { Set(a, b); }
    // From a to a + v.
    CDuz2d(CTacka2d const& a, CVektor2d const& v);
    CDuz2d(CDuz2d const& d) : CSegment2d(d) { Copy(d); }
    CDuz2d& operator=(CDuz2d const& d);
    ~CDuz2d() override = default;

    void Set(CTacka2d const& a, CTacka2d const& b);
    void SetTeme1(CTacka2d const& p) { Set(p, m_Teme2); }
    void SetTeme2(CTacka2d const& p) { Set(m_Teme1, p); }
    // The start for 0, the end for every other value.
    void SetTeme(unsigned int i, CTacka2d const& p) { i == 0 ? SetTeme1(p) : SetTeme2(p); }
    // A zero-length segment at the start.
    void SetEmpty() { SetTeme2(m_Teme1); }

    tip_seg tip() const override { return SG_DUZ2D; }
    CTacka2d const& GetTeme1() const override { return m_Teme1; }
    CTacka2d const& GetTeme2() const override { return m_Teme2; }
    CTacka2d const& GetTeme(unsigned int i) const override { return i == 0 ? m_Teme1 : m_Teme2; }
    void GetTemena(CTacka2d& p1, CTacka2d& p2) const override;
    void GetTemena(CTacka2d* const p) const override;
    CTacka2d SrednjaTacka() const override;
    // (1 - t) * start + t * end, for any t.
    CTacka2d Linear(double t) const override;
    double Duzina() const override;
    // End minus start.
    CVektor2d GetVektor() const;
    AcGeLineSeg2d const& GetAcGeLineSeg2d() const { return m_Duz; }
    // The carrying line; the x axis for an empty segment.
    CPrava2d GetPrava(CToler const& tol) const;
    void GetPrava(CPrava2d& out, CToler const& tol) const;
    // The direction whatever p is.
    CVektor2d TangentaNaTacku(CTacka2d const& p, CToler const& tol) const override;
    // The direction turned left by 90 degrees, whatever p is.
    CVektor2d NormalaUTacki(CTacka2d const& p) const override;
    void GetGabarit(CGabarit2d& g) const override;
    void Transformisi(CTransform2d const& t) override;
    void Obrni() override;

    // Vertex by vertex in the same order, within the default tolerance.
    int operator==(CDuz2d const& d) const;
    int operator!=(CDuz2d const& d) const;
    bool IsEqual(CDuz2d const& d, CToler const& tol) const;
    bool IsNotEqual(CDuz2d const& d, CToler const& tol) const { return !IsEqual(d, tol); }
    // Equal in either direction.
    bool IsMathEqual(CDuz2d const& d, CToler const& tol) const;
    bool IsNotMathEqual(CDuz2d const& d, CToler const& tol) const { return !IsMathEqual(d, tol); }
    bool IsEmpty(CToler const& tol) const;
    // Within the default tolerance.
    bool IsEmpty() const;

    bool PripadaTacka(CTacka2d const& p, CToler const& tol) const override;
    double OdstojanjeDoTacke(CTacka2d const& p, CToler const& tol) const override;
    void NajblizaTacka(CTacka2d const& p, CTacka2d& out, CToler const& tol) const override;
    // t is the projection parameter, also beyond 0 .. 1; the vertices give exactly 0 and 1.
    bool ParamTacke(CTacka2d const& p, double& t, CToler const& tol) const override;
    // The foot of the perpendicular from p; false when it is not on the segment.
    bool ProjekcijaTacke(CTacka2d const& p, CTacka2d& out) const;
    // The segment lies on the line; the segment must not be empty.
    bool PripadaPravi(CPrava2d const& prava, CToler const& tol) const;
    // The segment must not be empty.
    bool ParalelanSaPravom(CPrava2d const& prava, CToler const& tol) const;
    // Angles between the directions, folded into 0 .. pi/2.
    double UgaoSaVektorom(CVektor2d const& v) const;
    double UgaoSaDuzi(CDuz2d const& d) const;
    // The segment must not be empty.
    double UgaoSaPravom(CPrava2d const& prava) const;
    double OdstojanjeDoPrave(CPrava2d const& prava) const;
    // out runs from the projection of the start onto the line to that of the end.
    void ProjekcijaNaPravu(CPrava2d const& prava, CDuz2d& out, CToler const& tol) const;

    // Splits at p into (start, p) and (p, end); false at a vertex or off the segment.
    bool Podela(CTacka2d const& p, CDuz2d& prvi, CDuz2d& drugi, CToler const& tol) const;
    int ProduziSegment(double d, int bOdPocetka, CToler const& tol) override;

    // A common point with a line segment or an arc.
    bool DaLiSeSeku(CSegment2d const* s, CToler const& tol) const override;
    int PreseciSaSegmentom(CSegment2d const& s, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const override;
    // The one common point; collinear segments give none.
    bool PresekSaDuzi(CDuz2d const& d, CTacka2d& p, CToler const& tol) const;
    // Also the point's parameter on this segment.
    bool PresekSaDuzi(CDuz2d const& d, double& t, CTacka2d& p, CToler const& tol) const;
    // The segment must not be empty.
    bool PresekSaPravom(CPrava2d const& prava, CTacka2d& p, CToler const& tol) const;
    // The number of common points with the arc (0, 1 or 2).
    int PresekSaLukom(CLuk2d const& luk, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const;
    // Also their parameters on this segment.
    int PresekSaLukom(CLuk2d const& luk, CTacka2d& p1, CTacka2d& p2, double& t1, double& t2,
                      CToler const& tol) const;
    // The first common point along this segment, also where collinear segments overlap.
    bool PresekIpreklapanjeSaDuzi(CDuz2d const& d, CTacka2d& p, double& t, CToler const& tol) const;

    // The two share more than a point.
    bool PreklapanjeDuzi(CDuz2d const& d, CToler const& tol) const;
    // The parameters of d's vertices on this segment, t1 <= t2; true when they share a point.
    bool PreklapanjeDuzi(CDuz2d const& d, double& t1, double& t2, CToler const& tol) const;
    // The parameters at which each of two collinear segments must be cut so that their
    // overlap becomes whole pieces: na of them into ta, nb into tb (room for two each).
    static bool UzajamnoPreklapanjeDuzi(CDuz2d const& a, CDuz2d const& b, int& na, int& nb, double* const ta,
                                        double* const tb, CToler const& tol);

    // Lies in g or crosses it.
    bool SeceGabarit(CGabarit2d const& g, CToler const& tol) const;
    // The part inside g; false when there is none.
    bool PresekSaGabaritom(CGabarit2d const& g, CDuz2d& out, CToler const& tol) const;
    static double NajkraceOdstojanjeDvejuDuzi(CDuz2d const& a, CDuz2d const& b, CToler const& tol);

    // The version and start x, start y, end x, end y; a record is read whole or not at all
    // and a failed write gives 0.
    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);
    // The version, the count and the vertices of each segment. A count beyond what the record
    // holds is refused (0) and leaves the array as it was.
    static int NizDuziToFiler(OCArray<CDuz2d> const& niz, AFiler& filer);
    static int NizDuziFromFiler(OCArray<CDuz2d>& niz, AFiler& filer);
    // The class version and both vertices as points of their own.
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);

private:
    void Copy(CDuz2d const& d);

    CTacka2d m_Teme1;
    CTacka2d m_Teme2;
    AcGeLineSeg2d m_Duz;
};
