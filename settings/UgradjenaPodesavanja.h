// The built-in entity drawing settings: the values that the default set of drawing properties
// takes over the group defaults, with preview colours chosen to stand out from the background.
#pragma once

#include "settings/EntityPropertyDataSet.h"

class CUgradjenaPodesavanja
{
public:
    // Writes the built-in values into a default-constructed set, for a model-space background.
    static void Primeni(CEntityPropertyDataSet& skup, COLORREF pozadina);
    // The preview colours for a background.
    static void IzaberiBojeDijaloga(CEntPrDataSet_Dijalog& dijalog, COLORREF pozadina);
    // Two colours whose channel means and mean channel difference are within 16 of each other.
    static bool SlicneBoje(COLORREF prva, COLORREF druga);
};
