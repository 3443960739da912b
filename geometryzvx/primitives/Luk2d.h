// 2D circular arc from a start through a middle point to an end vertex; the three points fix
// both its circle and its direction. The middle point is kept halfway along the arc.
#pragma once

#include "geometryzvx/primitives/Segment2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "host/ge/AcGeCircArc2d.h"

class AFiler;
class CDuz2d;
class CKrug2d;
class CLuk;
class CPrava2d;
template <class T> class OCArray;

class GEOMETRYZVX_API CLuk2d : public CSegment2d
{
public:
    static const int Verzija = 1;
    // The ends and the middle point; a read sets the arc anew.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(CLuk2d& o, Op& citac, int verzija);

    // The default arc: the upper half of the unit circle, (1, 0) - (0, 1) - (-1, 0).
    CLuk2d() { Init(); }
    // Through p, m and q; err = 1 and the default arc when they do not make an arc.
    CLuk2d(CTacka2d const& p, CTacka2d const& m, CTacka2d const& q, int& err);
    // From p to q with the bulge (tan of a quarter of the sweep; positive for a clockwise
    // arc); err = 1 and the default arc when they do not make an arc.
    CLuk2d(CTacka2d const& p, CTacka2d const& q, double bulge, int& err);
    // A 3D arc with z dropped; err as above.
    CLuk2d(CLuk const& arc3d, int& err);
    CLuk2d(CLuk2d const& l) : CSegment2d(l) { Copy(l); }
    CLuk2d& operator=(CLuk2d const& l);
    ~CLuk2d() override = default;

    void Init();
    // False, with the default arc, for collinear points; a middle point m that is not halfway
    // is moved there.
    bool Init(CTacka2d const& p, CTacka2d const& m, CTacka2d const& q, CToler const& tol);
    bool Init(CTacka2d const& p, CTacka2d const& q, double bulge);

    tip_seg tip() const override { return SG_LUK2D; }
    CTacka2d const& GetTeme1() const override { return m_Teme1; }
    CTacka2d const& GetTeme2() const override { return m_Teme2; }
    CTacka2d const& GetTeme(unsigned int i) const override { return i == 0 ? m_Teme1 : m_Teme2; }
    void GetTemena(CTacka2d& p1, CTacka2d& p2) const override;
    void GetTemena(CTacka2d* const p) const override;
    CTacka2d SrednjaTacka() const override { return m_Sredina; }
    CTacka2d GetCentar() const;
    double GetRadius() const;
    // True for a counter-clockwise arc.
    bool GetSmer() const;
    // The full circle of the arc.
    void SadrzuciKrug(CKrug2d& krug) const;
    // Polar angles of the start and the end about the centre, 0 .. 2 pi.
    double GetFromAngle() const;
    double GetToAngle() const;
    // The sweep, 0 .. 2 pi.
    double UgaonaDuzinaLuka() const;
    double Duzina() const override;
    // tan(sweep / 4), negative for a counter-clockwise arc.
    double GetZakrivljenost() const;
    // The chord from the start to the end.
    void GetTetiva(CDuz2d& d) const;
    void GetGabarit(CGabarit2d& g) const override;
    // The point at the fraction t of the sweep: 0 start, 0.5 middle, 1 end; other values go
    // on along the circle.
    CTacka2d Linear(double t) const override;
    CTacka2d GetTackaNaLuku(double t) const { return Linear(t); }
    // Area and centroid of the circular segment between the arc and its chord.
    double PovrsinaOdsecka() const;
    CTacka2d GetTezisteOdsecka(CToler const& tol) const;
    AcGeCircArc2d const& GetAcGeCircArc2d() const { return m_Luk; }

    // Start, middle and end pairwise, within the default tolerance.
    int operator==(CLuk2d const& l) const;
    int operator!=(CLuk2d const& l) const;
    bool IsEqual(CLuk2d const& l, CToler const& tol) const;
    bool IsNotEqual(CLuk2d const& l, CToler const& tol) const { return !IsEqual(l, tol); }
    // Also the same arc walked the other way.
    bool IsMathEqual(CLuk2d const& l, CToler const& tol) const;
    bool IsNotMathEqual(CLuk2d const& l, CToler const& tol) const { return !IsMathEqual(l, tol); }

    bool PripadaTacka(CTacka2d const& p, CToler const& tol) const override;
    // t is the fraction of the sweep; only the vertices give exactly 0 and 1, other points
    // lie strictly between. Off the arc: false, with t of the nearest point of the arc.
    bool ParamTacke(CTacka2d const& p, double& t, CToler const& tol) const override;
    void NajblizaTacka(CTacka2d const& p, CTacka2d& out, CToler const& tol) const override;
    double OdstojanjeDoTacke(CTacka2d const& p, CToler const& tol) const override;
    // From the centre towards p.
    CVektor2d NormalaUTacki(CTacka2d const& p) const override;
    // In the direction of travel.
    CVektor2d TangentaNaTacku(CTacka2d const& p, CToler const& tol) const override;
    // The tangent line at p; false when p is not on the arc.
    bool Tangenta(CTacka2d const& p, CPrava2d& prava, CToler const& tol) const;
    // The points of the arc whose tangents pass through p: 0 inside the circle, p itself on
    // it, else those of the two that lie on the arc.
    unsigned int GetTangentneTacke(CTacka2d const& p, CTacka2d& t1, CTacka2d& t2, CToler const& tol) const;
    // 0 outside, 1 on the chord, 2 inside the circular segment.
    unsigned int PripadaTackaOdsecku(CTacka2d const& p, CToler const& tol) const;

    // Common points (0, 1 or 2); t1 and t2 are their fractions of this arc's sweep.
    int PreseciSaDuzi(CDuz2d const& d, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const;
    int PreseciSaDuzi(CDuz2d const& d, CTacka2d& p1, CTacka2d& p2, double& t1, double& t2,
                      CToler const& tol) const;
    int PreseciSaPravom(CPrava2d const& prava, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const;
    // Arcs of one circle give 0, except two that together make the whole circle, which give
    // both ends of a.
    static int PreseciLukova(CLuk2d const& a, CLuk2d const& b, CTacka2d& p1, CTacka2d& p2, CToler const& tol);
    // Arcs of one circle give 0, nothing written.
    static int PreseciLukova(CLuk2d const& a, CLuk2d const& b, CTacka2d& p1, CTacka2d& p2, double& t1,
                             double& t2, CToler const& tol);
    bool DaLiSeSeku(CSegment2d const* s, CToler const& tol) const override;
    int PreseciSaSegmentom(CSegment2d const& s, CTacka2d& p1, CTacka2d& p2, CToler const& tol) const override;
    // Touches without crossing.
    bool DodirivanjeSaDuzi(CDuz2d const& d, CToler const& tol) const;
    bool PravaTangenta(CPrava2d const& prava, CToler const& tol) const;
    bool DodirivanjeSaLukom(CLuk2d const& l, CToler const& tol) const;
    // Lies inside g or meets one of its edges.
    bool SeceGabarit(CGabarit2d const& g, CToler const& tol) const;

    // Splits at p, a point inside the arc, into (start, p) and (p, end); false at a vertex or
    // off the arc.
    bool Podela(CTacka2d const& p, CLuk2d& prvi, CLuk2d& drugi, CToler const& tol) const;
    // Arcs of one circle that share more than a point.
    bool PreklapanjeLukova(CLuk2d const& l, CToler const& tol) const;
    // The parameters, in vertex order, at which a is cut by b's ends (na of them into ta) and b
    // by a's (nb into tb); room for two each. False for arcs of different circles (counts
    // untouched) or when neither is cut.
    static bool UzajamnoPreklapanjeLukova(CLuk2d const& a, CLuk2d const& b, int& na, int& nb,
                                          double* const ta, double* const tb, CToler const& tol);
    // Both arcs cut by the other's ends: the pieces they share (in this arc's direction) and
    // the rest of each; every count may exceed the two pieces kept. False for arcs of
    // different circles.
    bool PresekIPreklapanje(CLuk2d const& l, int& nOstatakOvog, CLuk2d& ostatakOvog1, CLuk2d& ostatakOvog2,
                            int& nOstatakDrugog, CLuk2d& ostatakDrugog1, CLuk2d& ostatakDrugog2,
                            int& nZajednickih, CLuk2d& zajednicki1, CLuk2d& zajednicki2,
                            CToler const& tol) const;
    // The first point that the arcs share, walking along this arc, with its parameter.
    bool PresekIpreklapanjeSaLukom(CLuk2d const& l, CTacka2d& p, double& t, CToler const& tol) const;
    // The union of two arcs of one circle that meet or overlap; false when they are apart or
    // would close the circle.
    bool SpojiLukove(CLuk2d const& l, CLuk2d& out, CToler const& tol) const;
    // The rest of the circle, from this arc's end to its start; 1, or 0 with out untouched.
    int GetKomplementarniLuk(CLuk2d& out, CToler const& tol) const;
    // Same centre and angles, radius r; 1, or 0 with the arc unchanged.
    int PostaviPoluprecnik(double r, CToler const& tol);

    // Swaps the ends; the direction reverses.
    void Obrni() override;
    // A mirroring reverses the direction.
    void Transformisi(CTransform2d const& t) override;
    // Along the circle; an arc that would close or vanish is refused.
    int ProduziSegment(double d, int bOdPocetka, CToler const& tol) override;

    // The version, then start, end and middle. A record that is short or whose points do not
    // make an arc is refused (0) and leaves the arc as it was; a failed write gives 0.
    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);
    // The version, the count and each arc's points; an element whose points do not make an arc
    // reads as the default arc. A count beyond what the record holds is refused (0) and leaves
    // the array as it was.
    static int NizLukovaToFiler(OCArray<CLuk2d> const& niz, AFiler& filer);
    static int NizLukovaFromFiler(OCArray<CLuk2d>& niz, AFiler& filer);

private:
    void Copy(CLuk2d const& l);
    void Postavi(CTacka2d const& p, CTacka2d const& m, CTacka2d const& q);
    // The fraction of the sweep of a common point p, snapped to the vertices.
    double ParamPreseka(CTacka2d const& p, CToler const& tol) const;

    CTacka2d m_Teme1;
    CTacka2d m_Sredina;
    CTacka2d m_Teme2;
    AcGeCircArc2d m_Luk;
};
