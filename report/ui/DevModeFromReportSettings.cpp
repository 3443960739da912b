/*
 * Overwrites the paper part of a printer mode from the report settings and resets the copy options
 * the mode declares. PaperCodeOfStandard decides the way for a standard format: a nonzero code is
 * stored alone, a zero sends the size through TenthsOfMillimetre. The mode must arrive filled,
 * since dmFields is read and changed in place.
 */
#include "report/ui/DevModeFromReportSettings.h"
#include "settings/ReportSettings.h"

#include <cmath>

short PaperCodeOfStandard(int standard)
{
    switch (standard)
    {
    case 0:
        return 20;
    case 1:
        return 7;
    case 2:
        return 39;
    case 3:
        return 14;
    case 4:
        return 40;
    case 5:
        return 4;
    case 6:
        return 5;
    case 8:
        return 1;
    case 11:
        return 37;
    case 12:
        return 15;
    case 13:
        return 6;
    case 14:
        return 3;
    case 19:
        return 8;
    case 21:
        return 9;
    case 24:
        return 10;
    case 25:
        return 11;
    case 27:
        return 70;
    case 39:
        return 12;
    case 40:
        return 13;
    case 47:
        return 28;
    default:
        return 0;
    }
}

short TenthsOfMillimetre(double metres)
{
    // Rounded: 0.297 * 10000 is 2969.99... in binary.
    return (short)std::lround(metres * 10000);
}

void SetDevModeFromReportSettings(DEVMODEW& mode, const CReportSettings& settings)
{
    mode.dmOrientation =
        settings.GetPaperOrientation() == epoLandscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    const short sirina = TenthsOfMillimetre(settings.GetPaperWidth());
    const short visina = TenthsOfMillimetre(settings.GetPaperHeight());
    const int standard = settings.GetPaperFormat();
    // Outside this range the paper size fields and their flags stay as they came.
    if (standard >= 0 && standard <= 48)
    {
        if (const short kod = PaperCodeOfStandard(standard))
        {
            mode.dmPaperSize = kod;
            mode.dmPaperLength = 0;
            mode.dmPaperWidth = 0;
            // Without clearing the flags, the zero length and width would still count as given.
            mode.dmFields &= ~(DWORD)(DM_PAPERLENGTH | DM_PAPERWIDTH);
        }
        else
        {
            mode.dmPaperSize = 0;
            mode.dmPaperLength = visina;
            mode.dmPaperWidth = sirina;
            mode.dmFields |= DM_PAPERLENGTH | DM_PAPERWIDTH;
        }
    }
    // Only options already flagged in dmFields are reset; the others stay untouched.
    if (mode.dmFields & DM_COPIES) mode.dmCopies = 1;
    if (mode.dmFields & DM_DEFAULTSOURCE) mode.dmDefaultSource = DMBIN_AUTO;
    if (mode.dmFields & DM_COLOR) mode.dmColor = DMCOLOR_COLOR;
    if (mode.dmFields & DM_DUPLEX) mode.dmDuplex = DMDUP_SIMPLEX;
    if (mode.dmFields & DM_COLLATE) mode.dmCollate = DMCOLLATE_TRUE;
}
