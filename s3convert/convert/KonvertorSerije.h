// Legacy series into the series kinds of the document: the series area and line computed from a
// legacy series (which the variable bar positions take too), and the series entity itself.
#pragma once

#include "entitystore/Id.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Transform.h"

#include <memory>
#include <unordered_map>
#include <vector>

class ASerija;
class CBaseManager;
class CKonvGreske;
class CLinijaSerije;
class COblastSerije;
class ClSegSer;
class ClSerija;
class MapaIdova;

// A legacy bar position's id to the placement of the series that gave its series geometry.
class MapaTransformacija
{
public:
    bool Lookup(const CId& pozicija, CTransform& out) const;
    void SetAt(const CId& pozicija, const CTransform& t) { m_stavke[pozicija] = t; }

private:
    struct SHes
    {
        size_t operator()(const CId& id) const { return std::hash<__int64>()(id.AsInt64()); }
    };
    std::unordered_map<CId, CTransform, SHes> m_stavke;
};

// True and a copy of the stored transform when the position is in the map.
bool DajTransformPozicije(const MapaTransformacija& mapa, const CId& pozicija, CTransform& out);

// The places of the bars along the distribution as fractions of the stretches' total length: a
// stretch of n bars from its start to its end, one of a single bar at its start; a bar on a
// shared boundary once for each stretch. None for stretches of no total length.
std::vector<double> RelativnePozicijeSipki(const std::vector<ClSegSer>& segmenti);

class ClSerijaUPloci;

// The bar lines of a slab series: the first, the last, the representative's and the middle one
// (the representative's unless it is the first or the last, then the bar at the middle), and
// every bar's in order.
struct SLinijeSipki
{
    CDuz prva, srednja, poslednja, reprezent;
    std::vector<CDuz> sve;
};
SLinijeSipki LinijeSipkiPloce(const ClSerijaUPloci& serija);

// The series area and line of a legacy series, by its kind and its position's: a stirrup series
// its line (under a variable position through its area), a dot series its line only, a slab
// series its line (under a variable position in the area between its first, middle and last
// bars; an approximate area is reported as converted approximately). Each flag says whether
// that part was obtained; the answer whether the series has what its kind needs.
bool KonvertujGeometrijuSerije(const ClSerija& serija, COblastSerije& oblast, bool& imaOblast,
                               CLinijaSerije& linija, bool& imaLiniju, CKonvGreske& izvestaj);

class APozicijaSipke;
class ClVarPozicijaSipke;
class CPlanKreiranja;

// The series geometry a variable position takes: that of its first specified series that gives
// an area or a line, whose placement goes into the map under the position and whose kind comes
// out. False when no series takes part or the last one's geometry fails.
bool GeometrijaPrveSerije(const ClVarPozicijaSipke& pozicija, COblastSerije& oblast, bool& imaOblast,
                          CLinijaSerije& linija, bool& imaLiniju, int& tip,
                          MapaTransformacija& transformacije, CKonvGreske& izvestaj);

// The series entity of a legacy series under its converted position: by the legacy kind (slab,
// stirrup, dot) and the position's (constant, variable) one of the six series kinds, filled from
// the legacy series and its series geometry. A specified series under a variable position is
// placed by its position's transform. Null when it has no series geometry or the representative
// bar does not cross its line; a kind without a current one is null too.
std::unique_ptr<ASerija> KonvertujSeriju(const ClSerija& stara, const APozicijaSipke& pozicija,
                                         const MapaTransformacija& transformacije, CBaseManager& mgr,
                                         CKonvGreske& izvestaj);

// The same under the position planned for the legacy parent (null when that was not converted),
// a variable one's series placed as its position's series geometry says.
std::unique_ptr<ASerija> KonvertujSerijuUPlanu(const ClSerija& stara, const CPlanKreiranja& plan,
                                               const MapaIdova& pozicije, CBaseManager& mgr,
                                               CKonvGreske& izvestaj);
