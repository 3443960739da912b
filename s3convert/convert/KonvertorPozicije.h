// Legacy bar positions into positions of the document, built in memory for the creation plan.
#pragma once
#include <memory>

class APozicijaSipke;
class ClPozicijaSipkeBase;
class CKonvertorPropisa;
class CKonvGreske;

// A constant legacy position becomes a CPozicijaSipke; null when its polyline cannot be
// converted, and for a variable position. A steel outside the legacy standard takes the
// regulation's fallback steel and the position is reported as converted incompletely.
std::unique_ptr<APozicijaSipke> KonvertujPozicijuSipke(const ClPozicijaSipkeBase& stara,
                                                       const CKonvertorPropisa& propisi,
                                                       CKonvGreske& izvestaj);
