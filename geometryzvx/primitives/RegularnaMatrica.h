// The test by which the matrices refuse to invert (used by their sources only).
#pragma once

#include <cmath>

// Whether the linear part (the upper-left block without the last row and column) of an affine
// matrix with determinant det may be inverted: |det| above tol times the product of the
// lengths of its columns, so that the answer does not depend on the scale.
template <int N> bool gfnRegularnaMatrica(double const (&e)[N][N], double det, double tol)
{
    double s[N - 1];
    bool uOpsegu = tol >= 1e-50 && tol <= 0.1 && std::fabs(det) >= 1e-120 && std::fabs(det) <= 1e120;
    for (int c = 0; c < N - 1; ++c)
    {
        s[c] = 0.0;
        for (int r = 0; r < N - 1; ++r)
            s[c] += e[r][c] * e[r][c];
        uOpsegu = uOpsegu && s[c] >= 1e-50 && s[c] <= 1e50;
    }
    // Squares far on one side decide as the roots do: those carry a few roundings only.
    if (uOpsegu)
    {
        double kvadrat = tol * tol;
        for (int c = 0; c < N - 1; ++c)
            kvadrat *= s[c];
        const double d2 = det * det;
        if (d2 >= 4 * kvadrat) return true;
        if (d2 <= 0.25 * kvadrat) return false;
    }
    double proizvod = 1.0;
    for (int c = 0; c < N - 1; ++c)
        proizvod *= std::sqrt(s[c]);
    return std::fabs(det) > tol * proizvod;
}
