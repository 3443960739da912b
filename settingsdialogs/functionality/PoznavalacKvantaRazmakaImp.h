// The provider of the series spacing quantum: the functionality setting "Razmak" (metres) in
// drawing units of the working drawing, read anew at every request.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"
#include "geometryzvx/series/PoznavalacKvantaRazmaka.h"

class SETTINGSDIALOGS_API CPoznavalacKvantaRazmakaImp : public APoznavalacKvantaRazmaka
{
public:
    // Without a document that opens, with metres per unit not above 0 or a quantum that is not
    // a positive number, GeometryZVX's own 2.5 (told once per process).
    double DajKvantRazmaka() override;
};

// A new provider that the caller deletes.
SETTINGSDIALOGS_API APoznavalacKvantaRazmaka* NapraviPoznavalacKvantaRazmaka();
// Makes the provider GeometryZVX's: called by Setup only.
SETTINGSDIALOGS_API void InstalirajPoznavalacKvantaRazmaka();
