// The printer mode of a report's paper: orientation, paper code or size, and one plain copy.
#pragma once

#include "ui/Print.h"

class CReportSettings;

// Standard formats with a printer paper code get the code; the other standard ones their size
// in tenths of a millimetre; a custom paper keeps the printer's paper and gets the orientation.
void SetDevModeFromReportSettings(DEVMODEW& mode, const CReportSettings& settings);

// The printer paper code of a standard format; 0 for a format sent as its size.
short PaperCodeOfStandard(int standard);
// A length in metres in tenths of a millimetre, to the nearest.
short TenthsOfMillimetre(double metres);
