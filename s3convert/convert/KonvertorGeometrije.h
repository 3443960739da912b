// Legacy polylines into GeometryZVX geometry: a bar geometry, an arc or a line through three
// points, and the side to which a legacy hook bends on the new bar.
#pragma once
#include <memory>
#include <vector>

#include "geometryzvx/bars/GeometrijaSipke.h"
#include "s3convert/GePoly/GePoly3d.h"

class ASegment3d;
class CDuz;
class CLinijaSerije;
class COblastSerije;
class ClSegSer;
class CTacka;
class CToler;

// The converted geometry of one legacy polyline, with the copy it was converted from.
class CKonvertovanaGeometrija
{
public:
    explicit CKonvertovanaGeometrija(const s3poly::ClGePolyline3d& legacy);
    bool Uspela() const { return m_uspela; }
    const CGeometrijaSipke& GetGeometrija() const { return m_geometrija; }
    CGeometrijaSipke& GetGeometrija() { return m_geometrija; }
    const s3poly::ClGePolyline3d& GetLegacy() const { return m_legacy; }

    // The bending side for the holder's polyline and geometry, as the free function gives it.
    int OdrediStranuSavijanja(int naPocetku, int tipKuke, int strana) const;
    // The same, 0 unless the answer is a side (1 or 2).
    int OdrediStranuKuke(int naPocetku, int tipKuke, int strana) const;

private:
    s3poly::ClGePolyline3d m_legacy;
    CGeometrijaSipke m_geometrija;
    bool m_uspela = false;
};

// Fills geometrija from the legacy polyline by its type; false when it cannot be converted (the
// output then holds what was filled so far).
bool KonvertujGeometrijuSipke(const s3poly::ClGePolyline3d& legacy, CGeometrijaSipke& geometrija);

// An arc through a, b and c, or the line a-c when b lies on it; null otherwise.
std::unique_ptr<ASegment3d> NapraviLukIliDuz(const CTacka& a, const CTacka& b, const CTacka& c,
                                             const CToler& tol);

// 0 without a hook or on a spiral; 1 when the legacy hook turns the way the new bar bends at that
// end, 2 when the other way.
int OdrediStranuSavijanja(int naPocetku, int tipKuke, int strana, const s3poly::ClGePolyline3d& legacy,
                          const CGeometrijaSipke& geometrija);

// The series line takes the legacy stretches' division and bar counts, walked from the last
// stretch when obrnuto; false for a zero total length or a division the line does not keep.
bool KonvertujPodeluSegmenata(const std::vector<ClSegSer>& segmenti, CLinijaSerije& linija, bool obrnuto);

// The series area between the first, middle and last bar lines (an arc or a line through the
// three ends on either side, else straight sides); without the own shape every bar line must
// run from side 0 to side 2, or do so when extended within five times its length, which sets
// priblizno.
bool NapraviOblastSerije(const CDuz& prva, const CDuz& srednja, const CDuz& poslednja, COblastSerije& oblast,
                         int sopstveniOblik, const std::vector<CDuz>* sveLinije, int& priblizno);

// The series line of a legacy stirrup series from its polyline of four segments (the area takes
// the polyline, segment 0 is the first bar's line, segments 1 and 3 are straight), its height
// through the end of segment 1, the stretches' division and the dimension line's point; a full
// circle sets an arc path as a circle. False when the polyline is of another shape.
bool NapraviLinijuSerijeUzengija(const s3poly::ClGePolyline3d& poli, int punKrug,
                                 const std::vector<ClSegSer>& segmenti, const CTacka& tacka,
                                 COblastSerije& oblast, CLinijaSerije& linija);
// The same line made by the series area of the four segments, the stretches walked from the last.
bool NapraviLinijuIzOblastiUzengija(const s3poly::ClGePolyline3d& poli, const std::vector<ClSegSer>& segmenti,
                                    const CTacka& tacka, COblastSerije& oblast, CLinijaSerije& linija);
// The series line of a legacy dot series: in two rows with its height as a stirrup series,
// else in one row without height (radial along an arc that is no full circle).
bool NapraviLinijuSerijeTackica(int dvaReda, const s3poly::ClGePolyline3d& poli, int punKrug,
                                const std::vector<ClSegSer>& segmenti, const CTacka& tacka,
                                CLinijaSerije& linija);

// The radial bar angle of a legacy one: pi / 2 or 3 pi / 2, whichever is nearer (pi / 2 on a tie).
double RadijalniUgao(double ugao);
// The series line of a legacy slab series from its distribution polyline (one line, one arc or a
// circle), the stretches' division, its radial state and angle, and where the placed
// representative bar crosses it. False for a spiral, more than one segment or no crossing.
bool NapraviLinijuSerijeUPloci(const s3poly::ClGePolyline3d& raspodela, int punKrug, int radijalno,
                               double ugaoSipke, const s3poly::ClGePolyline3d& reprezent,
                               const CDuz& linijaReprezenta, const std::vector<ClSegSer>& segmenti,
                               CLinijaSerije& linija);
// The series line of a legacy slab series in its own area: the crossing of the distribution
// polyline with the representative line gives the line's place in the area and the bar angle,
// turned by pi when that lies nearer to the crossing's direction.
bool NapraviLinijuSerijeUOblasti(const COblastSerije& oblast, const s3poly::ClGePolyline3d& raspodela,
                                 const s3poly::ClGePolyline3d& reprezent, const CDuz& linijaReprezenta,
                                 const std::vector<ClSegSer>& segmenti, CLinijaSerije& linija);
