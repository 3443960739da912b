// The standard layers of the system, created in the working drawing on first request.
#pragma once

#include "settings/SettingsApi.h"
#include "host/DbObject.h"

enum ES4StandardniLejer : int
{
    eslOplata = 0,     // "S4_OP" formwork outlines
    eslGrafika = 1,    // "S4_GR" imported bars and series
    eslGornjaZona = 2, // "S4_GZ" upper zone
    eslDonjaZona = 3,  // "S4_DZ" lower zone
};

// Null when there is no working drawing.
SETTINGS_API AcDbObjectId StandardniLejerId(ES4StandardniLejer lejer);
