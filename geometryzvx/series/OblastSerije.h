// The series area: the four-sided region of a slab that one series of bars covers. A closed
// planar contour in the area's own plane and the placement that puts that plane into the
// drawing. Bars run across from side 0 to side 2; sides 1 and 3 are the first and the last bar.
// A plain value.
#pragma once

#include "classlib/CArray.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/Transform.h"
#include "host/AcDb.h"

class AcDbDwgFiler;
class AcDbDxfFiler;
class CDuz;
class CLinijaSerije;
class CPodaciMedjukoteSerije;
class CPoliLinija3d;
class CTacka;
class CToler;
class CVektor;

class GEOMETRYZVX_API COblastSerije
{
public:
    static const unsigned short kCurrentVersionNumber = 1;
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);
    template <class Op> static bool Citaj(COblastSerije& o, Op& citac, int verzija);
    static void NepoznataVerzija(int verzija);

    // Empty contour, identity placement, both dimension-line parameters 0.
    COblastSerije();
    COblastSerije(COblastSerije const& o);
    COblastSerije& operator=(COblastSerije const& o);
    ~COblastSerije();

    CPoliLinija2d const& GetPoli2d() const { return m_Poli2d; }
    CTransform const& GetTransform() const { return m_Transform; }
    double GetParamKL2() const { return m_dParamKL2; }

    // Non-zero for equal contours (default tolerance), placements and parameters (tol).
    int Jednake(COblastSerije const& o, CToler const& tol) const;
    // The contour lifted to z = 0 and placed.
    void GetKaoPoli3d(CPoliLinija3d& p, CToler const& tol) const;
    // t after the placement: the area moves with it.
    void Transformisi(CTransform const& t);
    // Brings the contour into its canonical position; the area keeps its place in the drawing.
    void DovediPoli2dUKanonPoz(CToler const& tol);
    // The area of a closed planar polyline of four sides, of which sides 1 and 3 are straight
    // (renumbered by one when needed). With preferenca a contour without arcs whose sides 0
    // and 2 alone are parallel is renumbered so that they become sides 1 and 3. 1, or 0 with
    // the area unchanged.
    int Init(CPoliLinija3d const& p, int preferenca, CToler const& tol);

    // On the command line, indented by twice the level.
    void Dump(int nivo) const;

    // The record: version, contour, placement, both parameters. A read that fails leaves the
    // area as it was and answers its status: the stream's, eMakeMeProxy for an unknown
    // version, eInvalidInput for a contour that is not closed with four sides.
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);

    // Bars across an area, in its plane. Per series-line parameter: the parameter on side 0
    // where the bar starts, the one on side 2 where it ends and the bar from side 0 to side 2.
    // A probe that misses side 0 or side 2 gives -1 for that parameter and a bar of no length
    // at the probe's point.
    static void GetPruzanjaSipki(CPoliLinija2d const& kontura, CPoliLinija2d const& linijaSerije,
                                 CArray<double, double> const& parametri, CArray<double, double>& naNultoj,
                                 CArray<double, double>& naDrugoj, OCArray<CDuz2d>& sipke, CToler const& tol);
    // 1 when side 0 lies above side 2 along the probe through the middle of the series line
    // (for a line at the bar angle ugao, for an arc vertical).
    static int NultiSegmentGore(CPoliLinija2d const& kontura, CPoliLinija2d const& linijaSerije, double ugao,
                                CToler const& tol);
    // Covers a variable area (sides 1 and 3 parallel) with constant pieces, two a strip across
    // the bars, a lower one on side 0 and an upper one on side 2, lapping by a at a strip's
    // longest course and at most k * a at its shortest; strips c apart. 1 when the whole area
    // is covered; 0 otherwise, delovi then holding what was made so far.
    static int PodeliPromenljivuOblastNaKonstantne(CPoliLinija2d const& kontura, double a, double k, double c,
                                                   OCArray<CPoliLinija2d>& delovi, CToler const& tol);

    // The series line of the area at position t across the bars (-1: the default). Only the
    // line's geometry, kind, bar angle and segment lengths change; g is the by-keep-count flag
    // of the refresh. 1, or 0 with the line unchanged when the area admits none.
    int NapraviLinijuSerije(CLinijaSerije& l, double t, CToler const& tol, int g) const;
    // The position at which the series line would pass through p, or -1.
    double GetParamLSodTacke(CTacka const& p, CToler const& tol) const;
    // 1 when the series line and the bars may change places: oblast becomes the swapped area and
    // mapa[i] its side that was side i. 0, both unchanged, otherwise.
    int MoguSeZamenitiMestaLSiSipke(COblastSerije& oblast, int* mapa, CToler const& tol) const;

    // The dimension line across the bars. Its place is kept relative to side 3: in a parallel
    // area along the bars from the middle of side 3 (KL2) and across them (KL1), in a radial
    // area as the radial offset from the middle radius (KL2). bOrto keeps the line within the
    // bars' reach.
    void SetRefTackuKotneLinije(CTacka const& p, int bOrto, CToler const& tol);
    CTacka GetRefTackuKotneLinije(CToler const& tol) const;
    // At distance e outside side 2 (parallel) or beyond the largest radius (radial).
    void PostaviPolozajKotneLinijeNaDefault(double e, CToler const& tol);
    // The dimension line; pocetak, when given, the point it is measured from.
    void GetKotnaLinija(CPoliLinija3d& kl, CToler const& tol, CTacka* pocetak) const;
    void PrekopirajPodatkeKotneLinije(COblastSerije const& o);

    // Moves side i parallel to itself, a positive distance into the area; the other two nodes
    // stay and the dimension line keeps its place. 1 (also for no distance), or 0 unchanged.
    int Ofsetuj(int i, double distanca, CToler const& tol);
    // Moves the flagged grips by v (drawing): entries 0..3 the nodes, 4 and 6 the middles of
    // sides 0 and 2. 1, or 0 unchanged.
    int Gripuj(int const* gripovi, CVektor const& v, CToler const& tol);

    // Moves sides 0 and 2 to where the flagged end parts of the bar shape (rotated by ugao) reach
    // beyond the rest: outwards with uvecaj, inwards without (radial areas always grow). With
    // provera only checks that the flagged parts lie beyond the rest. 1, or 0 unchanged.
    int Prosiri(CPoliLinija3d const& oblik, double ugao, int ogledalo, CArray<int, int> const& krajnji,
                int uvecaj, int provera, CToler const& tol);
    // Side 0 (pocetak) or side 2 through the chosen ends of the bars, given from side 1 to side 3;
    // the dimension line is reset. 1, or 0 unchanged.
    int ProsiriOblastZaSidrenje(int pocetak, OCArray<CDuz> const& sipke, CToler const& tol);

    // Intermediate dimensions of the area's series line s on the pieces of the area's dimension
    // line: one record per segment of s, counts, lengths and spacings from l.
    void GetPodatkeZaMedjukote(CLinijaSerije const& s, CLinijaSerije const& l,
                               OCArray<CPodaciMedjukoteSerije>& out, CToler const& tol) const;
    // Segment i of s from a picked point: the text point (bTekst, for a text of length
    // duzinaTeksta along the text direction of podaci), else the point on the piece
    // (bTackaNaSeg), else the place.
    void PostaviTackuMedjukote(CTacka const& p, int i, CLinijaSerije& s, int bTackaNaSeg, CToler const& tol,
                               int bTekst, double duzinaTeksta, CPodaciMedjukoteSerije const* podaci) const;

    // Herring-bone strokes in the drawing: a tick from the dimension line towards the area at
    // each drawn bar (the default sparse set with retko and podrazumevanoRetko, the sparse bars
    // with retko), then its symbol: kind 2 a slash, 3 a circle of diameter velicina, 0 nothing
    // at all. odTacke not 0 starts a tick at its foot, else centres it there.
    void GetGeometrijuZaRibljuKost(CLinijaSerije const& ls, int retko, int simbol, double duzina,
                                   double velicina, OCArray<CPoliLinija3d>& out, int odTacke,
                                   CToler const& tol, int podrazumevanoRetko) const;

private:
    // Where the bars of the series line ls (brought into the area's plane by nazad) start on
    // side 0 and end on side 2, per parameter.
    void StopeSipki(CLinijaSerije const& ls, CTransform const& nazad, CArray<double, double> const& parametri,
                    CArray<double, double>& naNultoj, CArray<double, double>& naDrugoj,
                    CToler const& tol) const;
    friend struct OblastSerijeStanje;

    // Old side a of a four-sided contour becomes side 0.
    static void ShiftujPoli2d(CPoliLinija2d& kontura, int a, CToler const& tol);
    // Sides 1 and 3 parallel and running in opposite directions.
    int Paralelna(CToler const& tol) const;
    // The centre of a radial area; s1 and s3 (sides 1 and 3) turned to start at their end
    // nearer to it.
    CTacka2d GetCentarRadijalneOblasti(CDuz2d& s1, CDuz2d& s3, CToler const& tol) const;
    // The centre c of a radial area, side 3 turned to start near it, the smallest radius of
    // the near ends of sides 1 and 3; answers the middle radius of the bars.
    double SrednjiRadijus(CTacka2d& c, CDuz2d& s3, double& rIn, CToler const& tol) const;
    // The piece of the dimension line over the bars of each segment of s and the direction from
    // it into the area.
    void KomadiMedjukota(CLinijaSerije const& s, OCArray<CPoliLinija3d>& komadi, OCArray<CVektor>& smerovi,
                         CToler const& tol) const;
    // The middle point of side i (an arc's own, a segment's midpoint).
    static CTacka2d SredinaStrane(CPoliLinija2d const& kontura, int i);
    // Appends the arc through p, m and q, or the segment p q when they are collinear.
    static bool DodajStranu(CPoliLinija2d& kontura, CTacka2d const& p, CTacka2d const& m, CTacka2d const& q,
                            CToler const& tol);
    // A point of the area's plane placed in the drawing, and back.
    CTacka UCrtez(CTacka2d const& p) const;
    CTacka2d URavan(CTacka const& p) const;

    CPoliLinija2d m_Poli2d;
    CTransform m_Transform;
    double m_dParamKL1 = 0.0;
    double m_dParamKL2 = 0.0;
};
