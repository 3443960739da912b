// What OK of the variable series in plan dialog writes into the drawing: a new series with its
// variable position, or an edited series moved to another position or writing its laws back.
#pragma once

#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "entitystore/Id.h"

class CPromSerijaUosnovi;
class CVarPozicijaSipke;

class CUpisPromSerijeUosnovi
{
public:
    // A copy of the prepared series under the chosen position: a defining series first turns a
    // constant position variable with the working position's data. The target becomes the
    // current position. The null id when there is no variable target or its array refuses
    // the series (nothing is left behind).
    static CId NovaSerija(CId const& izabrana, bool definise, CPromSerijaUosnovi const& serija,
                          CVarPozicijaSipke const& radnaPozicija);

    // An edited series that stays on its position; a defining one gives the position the
    // working position's data and every series of the position follows.
    static void OstajeNaPoziciji(CId const& serija, bool definise, CVarPozicijaSipke const& radnaPozicija);
    // An edited series moved to the chosen position: a constant one is turned variable with the
    // working position's data; the position left turns constant when nothing else needs it.
    // False, the series where it was, when the chosen position is constant and cannot become
    // variable (a variable series has to lie under a variable position).
    static bool Premesti(CId const& serija, CId const& izabrana, CVarPozicijaSipke const& radnaPozicija);

    // What several edited series receive; an indeterminate box, an empty text, the layer -100,
    // a number of series 0 and the preset -1 leave each series' own value.
    struct SViseSerija
    {
        int punPrikaz = 2, retko = 2, specifikacija = 2, obostrano = 2, reprezent = 2, savijanje = 2;
        CString komentar, stil;
        int sloj = -100;
        int brojSerija = 0;
        int preset = -1;
        // The pointer kinds at the start and the end of series whose position has a coupler
        // there; -1 leaves each series' own.
        int pokazivac[2] = {-1, -1};
    };
    static void ViseSerija(CArray<CId> const& serije, SViseSerija const& podaci);
};
