// The tolerance of every geometric comparison: point, vector and matrix tolerance and an
// optional finer (higher) tolerance that the object owns.
#pragma once

#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "coresvc/FilerUser.h"
#include "host/ge/AcGeTol.h"

class GEOMETRYZVX_API CToler : public CFilerUser
{
public:
    static const int Verzija = 1;
    // The tolerance that callers pass when they have no reason to choose another.
    static CToler gDefltTol;

    CToler();
    // Stores the absolute values; takes ownership of pHigherTolerance (a heap object or null).
    CToler(double dTackaToler, double dVektorToler, double dMatToler, CToler* pHigherTolerance);
    CToler(CToler const& tol);
    CToler& operator=(CToler const& tol);
    ~CToler() override;

    // The three tolerances, then a flag and the higher tolerance when there is one. A
    // negative tolerance, a chain of higher tolerances deeper than kNajvecaDubina or a short
    // record is refused (0) and leaves the object as it was.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    double GetTackaToler() const { return m_Tol.equalPoint(); }
    double GetVektorToler() const { return m_Tol.equalVector(); }
    double GetMatToler() const { return m_dMatToler; }
    void SetTackaToler(double d);
    void SetVektorToler(double d);
    void SetMatToler(double d);
    AcGeTol const& GetAcGeTol() const { return m_Tol; }
    // The higher tolerance, or this object when it has none.
    CToler const* GetHigherTolerance() const { return m_pHigherTolerance ? m_pHigherTolerance : this; }

    // Comparisons of two numbers within the point tolerance; all false when a - b is NaN.
    static bool Jednaki(double a, double b, CToler const& tol);
    static bool Razliciti(double a, double b, CToler const& tol);
    static bool Manji(double a, double b, CToler const& tol);
    static bool ManjiJednak(double a, double b, CToler const& tol);
    static bool Veci(double a, double b, CToler const& tol);
    static bool VeciJednak(double a, double b, CToler const& tol);

private:
    // Higher tolerances that one record may chain.
    static const int kNajvecaDubina = 8;

    void Copy(CToler const& tol);
    int Zapisi(AFiler& filer, int verzija, bool b2005, int dubina) const;
    static bool Procitaj(AFiler& filer, CToler& tol, int dubina);

    AcGeTol m_Tol;
    double m_dMatToler;
    CToler* m_pHigherTolerance;
};
