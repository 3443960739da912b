// What holds at one edge segment of a slab area that is tiled with bar series.
#pragma once

#include "command/CommandApi.h"

class COMMAND_API CPodaciSegmentaOblArm
{
public:
    // Widths of new records; the tiling dialog sets them to the widths entered last.
    static double s_dDefaultSirinaOslUnutra;
    static double s_dDefaultSirinaOslSpolja;

    CPodaciSegmentaOblArm();
    CPodaciSegmentaOblArm(CPodaciSegmentaOblArm const& p) = default;
    CPodaciSegmentaOblArm& operator=(CPodaciSegmentaOblArm const& p) = default;

    // The widths and the offset compare within the default tolerance.
    bool operator==(CPodaciSegmentaOblArm const& p) const;
    bool operator!=(CPodaciSegmentaOblArm const& p) const { return !(*this == p); }
    // As operator== without the offset and the no-constructive flag.
    bool UporediSveSemOffseta(CPodaciSegmentaOblArm const& p) const;

    bool m_bDodir = false;
    bool m_bOslonac = false;
    double m_dSirinaOslUnutra;
    double m_dSirinaOslSpolja;
    bool m_bIvica = true;
    bool m_bUnutar = false;
    bool m_bSmanjenaDebljina = false;
    double m_dOfset = 0.0;
    int m_bBezKonstruktivne = 0;
};
