// The host's current colour settings: a table of colours (0x00BBGGRR) read by position.
// The table is a constant until it is set, so it answers during static initialisation.
#pragma once

#include "classlib/Types.h"

struct AcColorSettings
{
    DWORD dwGfxModelBkColor;     // word 0: model-space background
    DWORD dwWords1to11[11];      // words 1 to 11
    DWORD dwModelCrossHairColor; // word 12: crosshair (cursor)
    DWORD dwWords13to25[13];     // words 13 to 25
    DWORD dwModelDragColor;      // word 26: drag images
};

// Copies the current settings; false for a null pointer.
bool acedGetCurrentColors(AcColorSettings* settings);
// Replaces the current settings; false for a null pointer.
bool acedSetCurrentColors(AcColorSettings* settings);
