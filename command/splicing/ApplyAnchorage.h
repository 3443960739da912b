// Anchorage of the bars of a variable series: the pieces are added at one end of every bar by
// moving the series into a new variable position whose bar carries them.
#pragma once

#include "classlib/CArray.h"
#include "command/CommandApi.h"
#include "entitystore/Id.h"
#include "geometryzvx/contours/PoliLinija3d.h"

class CFunkcijaSegmenta;
class CLinijaSerije;
class COblastSerije;
class CToler;
class CVarPozicijaSipke;

// What to add: the anchorage m_poliRazlika, in the canonical frame of the series' variable
// position, its first node on the bar end, at the first node (m_bPocetak 1) or the last node of
// the bars of series m_idSerije; with m_nOpcija the hook kinds 1 and 2 at that end trade places.
struct SAnchorageRequest
{
    SAnchorageRequest() = default;
    SAnchorageRequest(CId idSerije, int bPocetak, const CPoliLinija3d& poliRazlika, int nOpcija)
        : m_idSerije(idSerije), m_bPocetak(bPocetak), m_poliRazlika(poliRazlika), m_nOpcija(nOpcija)
    {
    }
    CId m_idSerije;
    int m_bPocetak = 1;
    CPoliLinija3d m_poliRazlika;
    int m_nOpcija = 0;
};

// 1 when the series moved into the new position idPozicije (null on entry); with bSveSerije the
// other series in plan of its position move too (the request's id then names each in turn). 0
// when nothing was changed for the requested series.
COMMAND_API int ApplyAnchorage(SAnchorageRequest& zahtev, CId& idPozicije, int bSveSerije, CToler const& tol);

// The position's canonical bar with the anchorage joined at the requested end; spoj is the
// first of the two segments meeting at the joint. A joined bar whose canonical frame turns gets
// its first collinear free segment doubled until it does not (at most 32 times).
COMMAND_API bool BuildAnchoredPositionPolyline(const SAnchorageRequest& zahtev, CPoliLinija3d& spojena,
                                               int& spoj, CToler const& tol);

// Re-creates the requested series with the area and line inside the new position, creating that
// position first when the id is null; the old series is erased. 1, or 0 unchanged.
COMMAND_API int MoveSeriesToAnchoredPosition(SAnchorageRequest& zahtev, const COblastSerije& oblast,
                                             const CLinijaSerije& linija, CId& idPozicije, CToler const& tol);

// Merges segments spoj and spoj + 1 of the new position when they continue each other; the bar's
// law next to the joint takes the anchorage's length. Deletes every function of funkcije. 1 unless
// dropping the absent laws fails.
COMMAND_API int MergeJunctionSegments(const SAnchorageRequest& zahtev, CArray<CFunkcijaSegmenta*>& funkcije,
                                      int spoj, CVarPozicijaSipke& pozicija, CToler const& tol);
