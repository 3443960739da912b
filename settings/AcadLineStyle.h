// The line types of the system ("S4LS01" to "S4LS05") in the working drawing.
#pragma once

#include "settings/SettingsApi.h"
#include "host/DbObject.h"

enum ES4StilLinije : int
{
    eslsIsprekidana = 0,
    eslsPomocna = 1,
    eslsCrtaTacka = 2,
    eslsCrtaDveTacke = 3,
    eslsTackasta = 4,
};

// Created when missing and brought back to its dashes when they differ; null without a
// working drawing.
SETTINGS_API AcDbObjectId LineStyleId(ES4StilLinije stil);
// Never creates or changes anything.
SETTINGS_API AcDbObjectId LineStyleId_ExistingOnly(ES4StilLinije stil);
