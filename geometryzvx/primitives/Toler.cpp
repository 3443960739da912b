/*
 * Keeps point, vector and matrix tolerances together with an owned, singly linked chain of higher
 * tolerances, and compares numbers against the point tolerance. Copying, destroying and filing all
 * walk the chain recursively, one link per call. Values set through the constructor or the setters
 * pass through Abs, while a record with a negative value is rejected instead.
 */
#include "geometryzvx/primitives/Toler.h"
#include "hostcadsvc/ZapisPolja.h"

#include <memory>

namespace
{
// The absolute value; a negative zero stays as it is.
double Abs(double d)
{
    return d < 0.0 ? -d : d;
}
} // namespace

// Only the matrix tolerance is set here; the point and vector values are those AcGeTol starts
// with.
CToler::CToler() : m_dMatToler(1e-10), m_pHigherTolerance(nullptr) {}

CToler::CToler(double dTackaToler, double dVektorToler, double dMatToler, CToler* pHigherTolerance)
    : m_dMatToler(Abs(dMatToler)), m_pHigherTolerance(pHigherTolerance)
{
    m_Tol.setEqualPoint(Abs(dTackaToler));
    m_Tol.setEqualVector(Abs(dVektorToler));
}

CToler::CToler(CToler const& tol) : m_pHigherTolerance(nullptr)
{
    Copy(tol);
}

CToler& CToler::operator=(CToler const& tol)
{
    if (this == &tol) return *this;
    // The source may be a link of our own chain: copy first, then release the old chain.
    CToler* pOld = m_pHigherTolerance;
    Copy(tol);
    delete pOld;
    return *this;
}

CToler::~CToler()
{
    delete m_pHigherTolerance;
}

void CToler::Copy(CToler const& tol)
{
    // The old chain pointer is overwritten without being released, so the caller must have none or
    // have saved it, as operator= does. The assignment to the new link comes back here for the
    // next one, giving a deep copy.
    m_Tol = tol.m_Tol;
    m_dMatToler = tol.m_dMatToler;
    m_pHigherTolerance = nullptr;
    if (tol.m_pHigherTolerance)
    {
        m_pHigherTolerance = new CToler;
        *m_pHigherTolerance = *tol.m_pHigherTolerance;
    }
}

int CToler::ToFiler(AFiler& filer) const
{
    // The setting is consulted only at the head of the chain; b2005 then carries the choice down,
    // so all links share one format.
    if (GetSaveTo2005Format()) return ToFiler2005(filer);
    return Zapisi(filer, Verzija, false, 0);
}

int CToler::ToFiler2005(AFiler& filer) const
{
    return Zapisi(filer, 1, true, 0);
}

int CToler::Zapisi(AFiler& filer, int verzija, bool b2005, int dubina) const
{
    const unsigned char imaVisu = m_pHigherTolerance ? 1 : 0;
    if (!ZapisPolja::Zapisi(filer, verzija, GetTackaToler(), GetVektorToler(), m_dMatToler) ||
        filer.write(&imaVisu, 1, 1) != AFiler::rOk)
        return 0;
    if (!m_pHigherTolerance) return 1;
    // A deeper chain would not read back.
    if (dubina >= kNajvecaDubina) return 0;
    return m_pHigherTolerance->Zapisi(filer, b2005 ? 1 : Verzija, b2005, dubina + 1);
}

int CToler::FromFiler(AFiler& filer)
{
    // Procitaj fills its target in place, so a local takes the partial values of a failed read.
    CToler tol;
    if (!Procitaj(filer, tol, 0)) return 0;
    *this = tol;
    return 1;
}

bool CToler::Procitaj(AFiler& filer, CToler& tol, int dubina)
{
    // The three tolerances, none negative, and whether a higher one follows (one byte).
    auto polja = [&](CToler& t, int, auto& citac)
    {
        double v[3];
        for (double& d : v)
            if (!citac(d) || d < 0.0) return false;
        unsigned char imaVisu = 0;
        if (filer.read(&imaVisu, 1, 1) != AFiler::rOk) return false;
        t.SetTackaToler(v[0]);
        t.SetVektorToler(v[1]);
        t.SetMatToler(v[2]);
        if (!imaVisu) return true;
        if (dubina >= kNajvecaDubina) return false;
        // The unique_ptr frees the link if the nested read fails; after release the destructor of
        // t owns it.
        auto visa = std::make_unique<CToler>();
        if (!Procitaj(filer, *visa, dubina + 1)) return false;
        t.m_pHigherTolerance = visa.release();
        return true;
    };
    return CZapisPolja::IzFileraUMestu(filer, tol, Verzija, polja, __FILE__, __LINE__) != 0;
}

void CToler::SetTackaToler(double d)
{
    m_Tol.setEqualPoint(Abs(d));
}

void CToler::SetVektorToler(double d)
{
    m_Tol.setEqualVector(Abs(d));
}

void CToler::SetMatToler(double d)
{
    m_dMatToler = Abs(d);
}

bool CToler::Jednaki(double a, double b, CToler const& tol)
{
    // The bound itself counts as equal: with tolerance 0.5, 2.0 and 2.5 are Jednaki and
    // ManjiJednak, but not Manji.
    return Abs(a - b) <= tol.GetTackaToler();
}

bool CToler::Razliciti(double a, double b, CToler const& tol)
{
    return Abs(a - b) > tol.GetTackaToler();
}

bool CToler::Manji(double a, double b, CToler const& tol)
{
    return a - b < -tol.GetTackaToler();
}

bool CToler::ManjiJednak(double a, double b, CToler const& tol)
{
    return a - b <= tol.GetTackaToler();
}

bool CToler::Veci(double a, double b, CToler const& tol)
{
    return a - b > tol.GetTackaToler();
}

bool CToler::VeciJednak(double a, double b, CToler const& tol)
{
    return a - b >= -tol.GetTackaToler();
}
