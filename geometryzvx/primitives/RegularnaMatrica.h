// The test by which the matrices refuse to invert (used by their sources only).
#pragma once

#include <cmath>

// Whether the linear part (the upper-left block without the last row and column) of an affine
// matrix with determinant det may be inverted: |det| above tol times the product of the
// lengths of its columns, so that the answer does not depend on the scale.
template <int N> bool gfnRegularnaMatrica(double const (&e)[N][N], double det, double tol)
{
    double proizvod = 1.0;
    for (int c = 0; c < N - 1; ++c)
    {
        double s = 0.0;
        for (int r = 0; r < N - 1; ++r)
            s += e[r][c] * e[r][c];
        proizvod *= std::sqrt(s);
    }
    return std::fabs(det) > tol * proizvod;
}
