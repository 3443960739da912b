/*
 * Answers geometric questions about a line in space by passing them to the host's AcGeLine3d with
 * the tolerance of a CToler, and stores the line through CZapisBrojeva. A record is six numbers:
 * the point on the line and that point moved by the direction, so reading rebuilds the line from
 * two points. Only OdnosSaPravom adds logic of its own, a chain of tests whose order matters.
 */
#include "geometryzvx/Prava.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/Tacka.h"
#include "geometryzvx/Toler.h"
#include "geometryzvx/Vektor.h"
#include "geometryzvx/ZapisBrojeva.h"

CPrava::CPrava(CTacka const& a, CTacka const& b, int& err)
{
    // The line is set even when err becomes 1, so the caller must look at err before using it.
    err = a == b ? 1 : 0;
    m_Linija.set(a.GetAcGePoint(), b.GetAcGePoint());
}

CPrava& CPrava::operator=(CPrava const& p)
{
    if (this != &p) Copy(p);
    return *this;
}

void CPrava::Copy(CPrava const& p)
{
    m_Linija = p.m_Linija;
}

void CPrava::Set(CTacka const& p, CVektor const& v)
{
    m_Linija.set(p.GetAcGePoint(), v.GetAcGeVector());
}

CTacka CPrava::GetTacka() const
{
    return CTacka(m_Linija.pointOnLine());
}

CVektor CPrava::GetVektor() const
{
    return CVektor(m_Linija.direction());
}

bool CPrava::IsEqual(CPrava const& p, CToler const& tol) const
{
    return m_Linija.isColinearTo(p.m_Linija, tol.GetAcGeTol());
}

bool CPrava::PripadaTacka(CTacka const& p, CToler const& tol) const
{
    return m_Linija.isOn(p.GetAcGePoint(), tol.GetAcGeTol());
}

int CPrava::ToFiler(AFiler& filer) const
{
    // The global switch picks the layout whose version is fixed at 1; the two outputs agree as
    // long as Verzija is 1 as well.
    if (CFilerUser::GetSaveTo2005Format()) return ToFiler2005(filer);
    const AcGePoint3d p = m_Linija.pointOnLine(), q = p + m_Linija.direction();
    const double v[6] = {p.x, p.y, p.z, q.x, q.y, q.z};
    return CZapisBrojeva::UFiler(filer, Verzija, v, 6);
}

int CPrava::ToFiler2005(AFiler& filer) const
{
    const AcGePoint3d p = m_Linija.pointOnLine(), q = p + m_Linija.direction();
    const double v[6] = {p.x, p.y, p.z, q.x, q.y, q.z};
    return CZapisBrojeva::UFiler(filer, 1, v, 6);
}

int CPrava::FromFiler(AFiler& filer)
{
    double v[6];
    if (!CZapisBrojeva::IzFilera(filer, Verzija, v, 6, __FILE__, __LINE__)) return 0;
    const CTacka a(v[0], v[1], v[2]), b(v[3], v[4], v[5]);
    // Refused before m_Linija is touched, so a failed read leaves the line as it was.
    if (a == b) return 0;
    m_Linija.set(a.GetAcGePoint(), b.GetAcGePoint());
    return 1;
}

int CPrava::OdnosSaPravom(CPrava const& p, CTacka& presek, CToler const& tol) const
{
    const AcGeTol& t = tol.GetAcGeTol();
    // Parallel lines must be sorted out first: they are coplanar, so the test below would take
    // them for intersecting.
    if (m_Linija.isParallelTo(p.m_Linija, t)) return m_Linija.isOn(p.m_Linija.pointOnLine(), t) ? 0 : 1;
    const AcGePoint3d p1 = m_Linija.pointOnLine(), p2 = p.m_Linija.pointOnLine();
    const CTacka cetiri[4] = {CTacka(p1), CTacka(p2), CTacka(p1 + m_Linija.direction()),
                              CTacka(p2 + p.m_Linija.direction())};
    // Two points from each line: if the four are not coplanar the lines are skew, otherwise, not
    // being parallel, they must meet. presek is written only in that last case.
    if (CTacka::Nekomplanarne(cetiri, tol)) return 2;
    AcGePoint3d tacka;
    m_Linija.intersectWith(p.m_Linija, tacka, t);
    presek = CTacka(tacka);
    return 3;
}
