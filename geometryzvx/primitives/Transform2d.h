// Affine 2D transformation. Each composing operation applies after what the transformation
// already does (M := X * M), so a sequence of calls acts on geometry in the order of the calls.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/Matrica2d.h"

class CPrava2d;
class CTacka2d;
class CToler;
class CTransform;
class CVektor2d;

class GEOMETRYZVX_API CTransform2d : public CFilerUser
{
public:
    static const int Verzija = 1;
    // The record of the matrix.
    template <class O, class Op> static bool Polja(O& o, Op& op, int verzija);

    // The identity.
    CTransform2d() = default;
    // The part of a 3D transformation that acts on x and y.
    CTransform2d(CTransform const& t);
    CTransform2d(CMatrica2d const& m) : m_Matrica(m) {}
    CTransform2d(CTransform2d const& t) : CFilerUser() { Copy(t); }
    CTransform2d& operator=(CTransform2d const& t);
    ~CTransform2d() override = default;

    void SetJed();

    // Counter-clockwise rotation by ugao about c.
    void Rotiraj(CTacka2d const& c, double ugao);
    void Transliraj(CVektor2d const& v);
    // Uniform scaling about c.
    void Skaliraj(CTacka2d const& c, double faktor);
    // Reflection through the point p.
    void Simetrija(CTacka2d const& p);
    // The mirror in a line.
    void Simetrija(CPrava2d const& l);
    // t after this transformation.
    void DodajTransform(CTransform2d const& t);

    // A system is two axes and an origin; as CTransform::PrevediSistemUSistem.
    bool PrevediSistemUSistem(CVektor2d const* const ose1, CTacka2d o1, CVektor2d const* const ose2,
                              CTacka2d o2);

    // False, unchanged, for a singular transformation (see CMatrica2d::GetInverzna).
    bool InvertujTransformaciju();
    bool Invertibilna() const;
    // Within the default tolerance.
    int operator==(CTransform2d const& t) const;
    int operator!=(CTransform2d const& t) const { return !(*this == t); }
    bool IsEqual(CTransform2d const& t, CToler const& tol) const;
    bool IsNotEqual(CTransform2d const& t, CToler const& tol) const { return !IsEqual(t, tol); }

    double GetKoef(int r, int c) const { return m_Matrica.GetKoef(r, c); }
    void SetKoef(int r, int c, double d) { m_Matrica.SetKoef(r, c, d); }
    double Determinanta() const { return m_Matrica.Determinanta(); }
    AcGeMatrix2d const& GetAcGeMatrix2d() const { return m_Matrica.GetAcGeMatrix2d(); }

    // Stored as the version and the matrix's own record.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

private:
    void Copy(CTransform2d const& t);
    // M := x * M.
    void Dodaj(AcGeMatrix2d const& x);

    CMatrica2d m_Matrica;
};
