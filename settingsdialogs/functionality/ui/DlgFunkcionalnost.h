// The functionality dialog (17019): until its pages are built, the working values it takes
// from the command and a stand-in that ends with OK or Cancel.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"

class SETTINGSDIALOGS_API CDlgFunkcionalnost
{
public:
    static constexpr int IDD = 17019;
    // The two text-rotation tolerances as the command found them (CPravciTekstova's), which
    // Cancel gives back.
    static double s_dTgOtklonaOko90;
    static double s_dTgOtklonaOko270;
};
