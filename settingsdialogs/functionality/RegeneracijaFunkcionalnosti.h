// What the functionality dialog's OK decides by comparing the settings it started with and the
// settings it ends with.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"

class CPodaciFunkcionalnosti;

// The two text-rotation limits (tangents).
struct SGraniceObrtanja
{
    double m_dTg90 = 0;
    double m_dTg270 = 0;
};

// Whether the drawing must be regenerated: the bar segment rounding changed at all, the marking
// of out-of-date tables, a display-with-thickness mode, the diameter of the live mode (beyond
// the point tolerance), or a rotation limit (beyond the point tolerance).
SETTINGSDIALOGS_API bool gfnTrebaRegenerisati(const CPodaciFunkcionalnosti& pre,
                                              const CPodaciFunkcionalnosti& posle,
                                              const SGraniceObrtanja& granicePre,
                                              const SGraniceObrtanja& granicePosle);

// Whether any of the three numeric BAMTEC limits differs.
SETTINGSDIALOGS_API bool gfnPromenjeneGraniceBamTec(const CPodaciFunkcionalnosti& pre,
                                                    const CPodaciFunkcionalnosti& posle);
