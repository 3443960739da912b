// Legacy bar positions into positions of the document, built in memory for the creation plan.
#pragma once
#include <memory>

class APozicijaSipke;
class ClPozicijaSipkeBase;
class CKonvertorPropisa;
class CKonvGreske;

class MapaTransformacija;

// A constant legacy position becomes a CPozicijaSipke, a variable one a CVarPozicijaSipke with
// the series area and line of its first specified series that gives them (that series'
// placement is stored in the map under the legacy position) and a function per legacy segment
// function; null when its polyline cannot be converted or a variable one has no such series. A
// steel outside the legacy standard takes the regulation's fallback steel and the position is
// reported as converted incompletely, as is a variable one whose functions do not fit its area.
std::unique_ptr<APozicijaSipke> KonvertujPozicijuSipke(const ClPozicijaSipkeBase& stara,
                                                       const CKonvertorPropisa& propisi,
                                                       MapaTransformacija& transformacije,
                                                       CKonvGreske& izvestaj);
// The same with a map of its own.
std::unique_ptr<APozicijaSipke> KonvertujPozicijuSipke(const ClPozicijaSipkeBase& stara,
                                                       const CKonvertorPropisa& propisi,
                                                       CKonvGreske& izvestaj);

class CFunkcijaSegmenta;
class ClSegFunc;

// The current model's function of one legacy segment function of a variable position: the
// first-bar and last-bar lengths as its start and end values (both the segment's length when it
// keeps it), the paths' arc heights negated as its rises, the path chord as its length, or the
// series line's length when it is not 0; start and end swapped for a stirrup series (kind 1).
// False, the function unchanged, when the values make none.
bool KonvertujFunkcijuSegmenta(const ClSegFunc& stara, int tipSerije, double duzinaLinije,
                               CFunkcijaSegmenta& nova);
