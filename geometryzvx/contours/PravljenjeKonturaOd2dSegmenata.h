// Closed contours, and areas with holes, assembled from loose 2D lines and arcs that meet at
// their end points. Each side of a segment is traced at most once.
#pragma once

#include "classlib/CArray.h"
#include "classlib/CMap.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/contours/TemeViseSegmenata.h"
#include "geometryzvx/primitives/Toler.h"

#include <utility>
#include <vector>

class CPoliLinija2d;
class CPovrsina2d;
class CSegment2d;

class GEOMETRYZVX_API CPravljenjeKonturaOd2dSegmenata
{
public:
    CPravljenjeKonturaOd2dSegmenata();
    explicit CPravljenjeKonturaOd2dSegmenata(CToler const& tol);
    CPravljenjeKonturaOd2dSegmenata(CPravljenjeKonturaOd2dSegmenata const&) = delete;
    CPravljenjeKonturaOd2dSegmenata& operator=(CPravljenjeKonturaOd2dSegmenata const&) = delete;
    ~CPravljenjeKonturaOd2dSegmenata();

    // levo, desno: 0 to trace that side, non-zero to leave it out.
    void DodajSegment(CSegment2d const& seg, int levo, int desno);
    int GetBrojSegmenata() const { return m_Segmenti.GetSize(); }
    // Cuts the segments against each other and merges coincident pieces.
    void MegjusobnoUsitnjavanje();
    // Builds the vertices and traces the contours; spoljne gets 1 where the traced face lies
    // outside its contour. idovi (optional) gets the caller-owned segment index arrays. rezim 0
    // (strict) produces nothing when an end is open; otherwise dangling segments are skipped.
    void SpajanjeSegmenata(OCArray<CPoliLinija2d>& konture, CArray<int, int>& spoljne, OCArray<int*>* idovi,
                           int rezim);
    static void SpajanjeSegmenata(OCArray<CPoliLinija2d>& konture, CArray<int, int>& spoljne,
                                  CArray<CSegment2d*, CSegment2d*> const& segmenti, CArray<int, int>& levo,
                                  CArray<int, int>& desno, OCArray<CTemeViseSegmenata> const& temena,
                                  CMap<int, int, int, int> const& krajUTeme, OCArray<int*>* idovi,
                                  CToler const& tol, int rezim);
    // Outer contours (largest first) become areas; the others become holes of the first area
    // that accepts them.
    static void NapraviPov2dOdIzlaza(OCArray<CPovrsina2d>& povrsine, OCArray<CPoliLinija2d> const& konture,
                                     CArray<int, int> const& spoljne, CToler const& tol);

private:
    // The union hands in two contours already split at each other's crossings: their segments
    // meet only at end points, and only the coincident ones need merging.
    friend class CPoliLinija2d;
    // MegjusobnoUsitnjavanje; without usitni the segments are taken as they are and only the
    // coincident ones are merged. izvori (optional) gets, per segment kept, the index of the
    // segment handed in that it came from, or -1 when coincident copies were merged into it.
    void Usitnjavanje(bool usitni, std::vector<int>* izvori = nullptr);
    // The member SpajanjeSegmenata; pocetci (optional) gets, per contour, its first segment and
    // whether its face lies on that segment's left.
    void Spajanje(OCArray<CPoliLinija2d>& konture, CArray<int, int>& spoljne, OCArray<int*>* idovi, int rezim,
                  std::vector<std::pair<int, bool>>* pocetci);
    // The static SpajanjeSegmenata, with pocetci as above.
    static void Trasiranje(OCArray<CPoliLinija2d>& konture, CArray<int, int>& spoljne,
                           CArray<CSegment2d*, CSegment2d*> const& segmenti, CArray<int, int>& levo,
                           CArray<int, int>& desno, OCArray<CTemeViseSegmenata> const& temena,
                           CMap<int, int, int, int> const& krajUTeme, OCArray<int*>* idovi, CToler const& tol,
                           std::vector<std::pair<int, bool>>* pocetci);
    static void SortirajKonturePoPovrsini(OCArray<CPoliLinija2d>& konture);
    // The outer contours sorted, the largest first, without those that lie in a larger one.
    static void SpoljneVanDrugih(OCArray<CPoliLinija2d>& spolja, CToler const& tol);

    CArray<CSegment2d*, CSegment2d*> m_Segmenti;
    CArray<int, int> m_LevaStrana;
    CArray<int, int> m_DesnaStrana;
    CToler m_Toler;
    OCArray<CTemeViseSegmenata> m_Temena;
    CMap<int, int, int, int> m_KrajUTeme;
    int m_nRezim = 0;
};
