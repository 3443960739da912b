// The entry-wise operations that the 2D (3 x 3) and the 3D (4 x 4) matrix share (used by
// their sources only). The last column above the last row is the translation.
#pragma once

#include "host/ge/AcGeTol.h"

#include <cmath>
#include <utility>

namespace ge
{
template <int N> using Entries = double[N][N];

template <int N> void SetIdentity(Entries<N>& e)
{
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            e[r][c] = r == c ? 1.0 : 0.0;
}

// out = a * b; out may be a or b.
template <int N> void Multiply(const Entries<N>& a, const Entries<N>& b, Entries<N>& out)
{
    Entries<N> p;
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
        {
            double s = 0.0;
            for (int k = 0; k < N; ++k)
                s += a[r][k] * b[k][c];
            p[r][c] = s;
        }
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            out[r][c] = p[r][c];
}

// Gaussian elimination with partial pivoting.
template <int N> double Det(const Entries<N>& e)
{
    Entries<N> a;
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
            a[r][c] = e[r][c];
    double det = 1.0;
    for (int k = 0; k < N; ++k)
    {
        int p = k;
        for (int r = k + 1; r < N; ++r)
            if (std::fabs(a[r][k]) > std::fabs(a[p][k])) p = r;
        if (a[p][k] == 0.0) return 0.0;
        if (p != k)
        {
            std::swap(a[p], a[k]);
            det = -det;
        }
        det *= a[k][k];
        for (int r = k + 1; r < N; ++r)
        {
            const double f = a[r][k] / a[k][k];
            for (int c = k; c < N; ++c)
                a[r][c] -= f * a[k][c];
        }
    }
    return det;
}

template <int N> bool Invert(const Entries<N>& e, Entries<N>& out);

// Invert for an affine 4 x 4 matrix, its last row exactly (+0, +0, +0, 1): the same operations
// on the other rows. The last row stays as it is, its factor being +0, while what it is
// multiplied by stays finite; at the first value that is not the whole elimination takes over.
// Its last pivot is 1: the last step only takes the translation out.
inline bool InvertAffine(const Entries<4>& e, Entries<4>& out)
{
    // A row as two pairs of columns: each operation is the scalar one, two lanes at a time.
    using Par = double __attribute__((vector_size(16)));
    struct Red
    {
        Par p[2];
        double operator[](int c) const { return p[c / 2][c % 2]; }
    };
    Red a[3], inv[3];
    int row[3] = {0, 1, 2};
#pragma GCC unroll 3
    for (int r = 0; r < 3; ++r)
    {
        a[r].p[0] = Par{e[r][0], e[r][1]};
        a[r].p[1] = Par{e[r][2], e[r][3]};
        inv[r].p[0] = Par{r == 0 ? 1.0 : 0.0, r == 1 ? 1.0 : 0.0};
        inv[r].p[1] = Par{r == 2 ? 1.0 : 0.0, 0.0};
    }
#pragma GCC unroll 3
    for (int k = 0; k < 3; ++k)
    {
        int p = k;
#pragma GCC unroll 2
        for (int r = k + 1; r < 3; ++r)
            if (std::fabs(a[row[r]][k]) > std::fabs(a[row[p]][k])) p = r;
        if (!(std::fabs(a[row[p]][k]) > 0.0)) return false;
        std::swap(row[p], row[k]);
        Red& ak = a[row[k]];
        Red& ik = inv[row[k]];
        const double d = ak[k];
        const Par dd = {d, d};
        // Columns up to k of a are not read again: the pair holding only such columns is left.
        if (k == 0) ak.p[0] /= dd;
        ak.p[1] /= dd;
        ik.p[0] /= dd;
        ik.p[1] /= dd;
        bool finite = true;
#pragma GCC unroll 3
        for (int c = k + 1; c < 4; ++c)
            finite &= std::isfinite(ak[c]);
#pragma GCC unroll 4
        for (int c = 0; c < 4; ++c)
            finite &= std::isfinite(ik[c]);
        if (!finite) return Invert<4>(e, out);
#pragma GCC unroll 3
        for (int i = 0; i < 3; ++i)
        {
            if (i == k) continue;
            Red& ar = a[row[i]];
            Red& ir = inv[row[i]];
            const double f = ar[k];
            const Par ff = {f, f};
            if (k == 0) ar.p[0] -= ff * ak.p[0];
            ar.p[1] -= ff * ak.p[1];
            ir.p[0] -= ff * ik.p[0];
            ir.p[1] -= ff * ik.p[1];
        }
    }
    // The last row of the inverse so far is (+0, +0, +0, 1).
#pragma GCC unroll 3
    for (int i = 0; i < 3; ++i)
    {
        const double f = a[row[i]][3];
        const Par ff = {f, f};
        Red& ir = inv[row[i]];
        ir.p[0] -= ff * Par{0.0, 0.0};
        ir.p[1] -= ff * Par{0.0, 1.0};
    }
#pragma GCC unroll 3
    for (int r = 0; r < 3; ++r)
#pragma GCC unroll 4
        for (int c = 0; c < 4; ++c)
            out[r][c] = inv[row[r]][c];
    out[3][0] = out[3][1] = out[3][2] = 0.0;
    out[3][3] = 1.0;
    return true;
}

// Whether the last row is exactly (+0, +0, +0, 1), the sign of each zero included.
inline bool AffineRow(const double (&r)[4])
{
    return !std::signbit(r[0]) && r[0] == 0.0 && !std::signbit(r[1]) && r[1] == 0.0 && !std::signbit(r[2]) &&
           r[2] == 0.0 && r[3] == 1.0;
}

// Gauss-Jordan elimination; false, out untouched, when a pivot vanishes (or is not a number).
// Rows are swapped by their indices, not moved.
template <int N> bool Invert(const Entries<N>& e, Entries<N>& out)
{
    Entries<N> a, inv;
    int row[N];
#pragma GCC unroll 4
    for (int r = 0; r < N; ++r)
    {
        row[r] = r;
#pragma GCC unroll 4
        for (int c = 0; c < N; ++c)
        {
            a[r][c] = e[r][c];
            inv[r][c] = r == c ? 1.0 : 0.0;
        }
    }
#pragma GCC unroll 4
    for (int k = 0; k < N; ++k)
    {
        int p = k;
#pragma GCC unroll 4
        for (int r = k + 1; r < N; ++r)
            if (std::fabs(a[row[r]][k]) > std::fabs(a[row[p]][k])) p = r;
        if (!(std::fabs(a[row[p]][k]) > 0.0)) return false;
        std::swap(row[p], row[k]);
        double* ak = a[row[k]];
        double* ik = inv[row[k]];
        // Columns up to k of a are not read again: only those after it are kept up.
        const double d = ak[k];
#pragma GCC unroll 4
        for (int c = k + 1; c < N; ++c)
            ak[c] /= d;
#pragma GCC unroll 4
        for (int c = 0; c < N; ++c)
            ik[c] /= d;
#pragma GCC unroll 4
        for (int i = 0; i < N; ++i)
        {
            if (i == k) continue;
            double* ar = a[row[i]];
            double* ir = inv[row[i]];
            const double f = ar[k];
#pragma GCC unroll 4
            for (int c = k + 1; c < N; ++c)
                ar[c] -= f * ak[c];
#pragma GCC unroll 4
            for (int c = 0; c < N; ++c)
                ir[c] -= f * ik[c];
        }
    }
#pragma GCC unroll 4
    for (int r = 0; r < N; ++r)
#pragma GCC unroll 4
        for (int c = 0; c < N; ++c)
            out[r][c] = inv[row[r]][c];
    return true;
}

// Entry by entry: the translation within the equal-point value, the others within the
// equal-vector value.
template <int N> bool IsEqual(const Entries<N>& a, const Entries<N>& b, const AcGeTol& tol)
{
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
        {
            const double t = c == N - 1 && r < N - 1 ? tol.equalPoint() : tol.equalVector();
            if (!(std::fabs(a[r][c] - b[r][c]) <= t)) return false;
        }
    return true;
}

// Makes the linear part act about centre: the translation becomes centre - L * centre.
template <int N> void AboutCentre(Entries<N>& e, const double (&centre)[N - 1])
{
    for (int r = 0; r < N - 1; ++r)
    {
        double moved = 0.0;
        for (int c = 0; c < N - 1; ++c)
            moved += e[r][c] * centre[c];
        e[r][N - 1] = centre[r] - moved;
    }
}

// The largest length of a column of the linear part.
template <int N> double Scale(const Entries<N>& e)
{
    double largest = 0.0;
    for (int c = 0; c < N - 1; ++c)
    {
        double s = 0.0;
        for (int r = 0; r < N - 1; ++r)
            s += e[r][c] * e[r][c];
        largest = std::fmax(largest, std::sqrt(s));
    }
    return largest;
}
} // namespace ge
