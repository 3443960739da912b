// Affine 3D matrix. A point is a column that the matrix maps to M * p; entry (r, c) is row r,
// column c; the translation is column 3 and the last row is (0, 0, 0, 1).
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "host/AcDb.h"
#include "host/ge/AcGeMatrix3d.h"

class AFiler;
class AcDbDwgFiler;
class AcDbDxfFiler;
class CMatrica2d;
class CToler;
class CVektor;

class GEOMETRYZVX_API CMatrica final
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;
    // The coefficients of the first three rows, row by row.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    // The identity.
    CMatrica() = default;
    CMatrica(AcGeMatrix3d const& m) : m_Matrix(m) {}
    CMatrica(CMatrica const& m) { Copy(m); }
    CMatrica& operator=(AcGeMatrix3d const& m);
    CMatrica& operator=(CMatrica const& m);

    void SetJed();
    // Right-hand rotations about the coordinate axes.
    void SetRotateX(double ugao);
    void SetRotateY(double ugao);
    void SetRotateZ(double ugao);
    // Mirror in the plane x = 0, y = 0 or z = 0.
    void SetSimetrijaX();
    void SetSimetrijaY();
    void SetSimetrijaZ();
    void SetTranslacija(CVektor const& v);
    // Takes the 2D matrix as the part acting on x and y; the z translation (2, 3) and the
    // last row stay.
    void Set(CMatrica2d const& m);

    // Row and column 0 .. 3 are the caller's to keep.
    double GetKoef(int r, int c) const { return m_Matrix.entry[r][c]; }
    void SetKoef(int r, int c, double d) { m_Matrix.entry[r][c] = d; }
    AcGeMatrix3d const& GetAcGeMatrix3d() const { return m_Matrix; }

    double Determinanta() const;
    // |determinant of the upper-left 3 x 3 block| above the matrix tolerance.
    bool Invertibilna(CToler const& tol) const;
    // A singular matrix (its linear part degenerate within the matrix tolerance of the default
    // tolerance, relative to its scale) has no inverse: false, out and this unchanged.
    bool GetInverzna(CMatrica& out) const;
    bool InvertujMatricu();
    CMatrica operator*(CMatrica const& b) const;
    CMatrica& operator*=(CMatrica const& b);
    // Within the default tolerance.
    int operator==(CMatrica const& m) const;
    int operator!=(CMatrica const& m) const { return !(*this == m); }
    bool IsEqual(CMatrica const& m, CToler const& tol) const;
    bool IsNotEqual(CMatrica const& m, CToler const& tol) const { return !IsEqual(m, tol); }
    // Whether row 0, 1 or 2 of the rotation block is that coordinate axis (tip 0, 1, 2), or
    // entry (2, 0), (2, 1) or (2, 2) is 0 (tip -1, -2, -3), within the matrix tolerance.
    bool TipPogleda(int tip, CToler const& tol) const;
    double GetScale() const;

    // Stored as the version and rows 0 to 2; a read keeps the last row.
    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);

private:
    static const int kBrojKoef = 12;

    void Copy(CMatrica const& m);
    // Rows 0 to 2 in and out of a run of 12 numbers.
    void UzmiKoef(double* v) const;
    void PostaviKoef(double const* v);
    double DeterminantaBloka() const;

    AcGeMatrix3d m_Matrix;
};
