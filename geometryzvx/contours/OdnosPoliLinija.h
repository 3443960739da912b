// The relation of two contours, also the answer of the contour Boolean operations.
#pragma once

enum OdnosPoliLinija : int
{
    // The contours overlap; the requested result has been built.
    OPL_PREKLAPANJE = 0,
    // No common interior (or the pieces form no single area, or the traced result is empty).
    OPL_DISJUNKTNE = 1,
    OPL_JEDNAKE = 2,
    OPL_PRVA_U_DRUGOJ = 3,
    OPL_DRUGA_U_PRVOJ = 4,
    // An input is not closed or crosses itself.
    OPL_NIJE_KONTURA = 5,
    // They touch in one node only, a shared piece is no whole segment, or the tracing got lost.
    OPL_NEMA_REZULTATA = 6,
};
