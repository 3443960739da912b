// Affine 2D matrix. A point is a column that the matrix maps to M * p; entry (r, c) is row r,
// column c; the translation is column 2 and the last row is (0, 0, 1).
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "coresvc/FilerUser.h"
#include "host/ge/AcGeMatrix2d.h"

class CMatrica;
class CToler;
class CVektor2d;

class GEOMETRYZVX_API CMatrica2d : public CFilerUser
{
public:
    static const int Verzija = 1;
    // The coefficients of the first two rows, row by row.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    // The identity.
    CMatrica2d() = default;
    // The part of a 3D matrix that acts on x and y.
    CMatrica2d(CMatrica const& m);
    CMatrica2d(AcGeMatrix2d const& m) : m_Matrix(m) {}
    CMatrica2d(CMatrica2d const& m) : CFilerUser() { Copy(m); }
    CMatrica2d& operator=(CMatrica2d const& m);
    ~CMatrica2d() override = default;

    void SetJed();
    // Counter-clockwise rotation about the origin.
    void SetRotate(double ugao);
    // Negates x or y.
    void SetSimetrijaX();
    void SetSimetrijaY();
    void SetTranslacija(CVektor2d const& v);

    // Row and column 0 .. 2 are the caller's to keep.
    double GetKoef(int r, int c) const { return m_Matrix.entry[r][c]; }
    void SetKoef(int r, int c, double d) { m_Matrix.entry[r][c] = d; }
    AcGeMatrix2d const& GetAcGeMatrix2d() const { return m_Matrix; }

    double Determinanta() const;
    // As CMatrica: false, out and this unchanged, for a singular matrix.
    bool GetInverzna(CMatrica2d& out) const;
    bool InvertujMatricu();
    CMatrica2d operator*(CMatrica2d const& b) const;
    CMatrica2d& operator*=(CMatrica2d const& b);
    // Within the default tolerance.
    int operator==(CMatrica2d const& m) const;
    int operator!=(CMatrica2d const& m) const { return !(*this == m); }
    bool IsEqual(CMatrica2d const& m, CToler const& tol) const;
    bool IsNotEqual(CMatrica2d const& m, CToler const& tol) const { return !IsEqual(m, tol); }

    // Stored as the version and rows 0 and 1; a read keeps the last row.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

private:
    static const int kBrojKoef = 6;

    void Copy(CMatrica2d const& m);
    void UzmiKoef(double* v) const;
    void PostaviKoef(double const* v);

    AcGeMatrix2d m_Matrix;
};
