// The metrics of a selected font in drawing units, as the caller measured them.
#pragma once

struct CGeometrijaFonta
{
    // The average character width; for a marked font the widest digit.
    double m_dSirina = 0;
    double m_dAscent = 0;
    // The part of the ascent above the capitals.
    double m_dInternalLeading = 0;
    double m_dDescent = 0;
};
