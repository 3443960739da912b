/*
 * Keeps a point together with the identifiers of the segment ends that meet there, prints them,
 * and computes the direction in which a segment arrives at one of its ends. The tangent helper is
 * static and reads nothing from the vertex.
 */
#include "geometryzvx/contours/TemeViseSegmenata.h"

#include "classlib/CString.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Segment2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "host/Arx.h"

CTemeViseSegmenata::CTemeViseSegmenata() : m_Tacka(0, 0) {}

CTemeViseSegmenata::CTemeViseSegmenata(CTemeViseSegmenata const& t) : m_Tacka(t.m_Tacka)
{
    m_IdoviTemena.Copy(t.m_IdoviTemena);
}

CTemeViseSegmenata& CTemeViseSegmenata::operator=(CTemeViseSegmenata const& t)
{
    // Self-assignment leaves early, so Copy is not given its own array as the source.
    if (this == &t) return *this;
    m_IdoviTemena.Copy(t.m_IdoviTemena);
    m_Tacka = t.m_Tacka;
    return *this;
}

CTemeViseSegmenata::~CTemeViseSegmenata() = default;

CString CTemeViseSegmenata::Dump(CString naslov, int precizno) const
{
    const int kNajvise = 10000;
    CString tekst, red;
    if (!naslov.IsEmpty()) tekst.Format(L"%s: ", naslov.GetString());
    if (precizno)
        red.Format(L"Teme=(%30.20e, %30.20e)\n", m_Tacka.GetX(), m_Tacka.GetY());
    else
        red.Format(L"Teme=(%lg, %lg) \n", m_Tacka.GetX(), m_Tacka.GetY());
    tekst += red;
    for (int k = 0; k < m_IdoviTemena.GetSize(); k++)
    {
        // Negative identifiers are ends: -4 prints as 3K, while 3 prints as 3P.
        const int e = m_IdoviTemena[k];
        if (e < 0)
            red.Format(L"%d = %dK, \n", k, -1 - e);
        else
            red.Format(L"%d = %dP, \n", k, e);
        tekst += red;
    }
    if (tekst.GetLength() > kNajvise) tekst = tekst.Left(kNajvise);
    // The text goes out in pieces of at most 511 characters, as an argument and not as the format,
    // so a percent sign in naslov stays plain text.
    for (int i = 0; i < tekst.GetLength(); i += 511)
        acutPrintf(L"%s", tekst.Mid(i, 511).GetString());
    return tekst;
}

void CTemeViseSegmenata::GetTangentuSegmentaKodTemena(CSegment2d* seg, int naPocetku, CVektor2d& out,
                                                      CToler const& tol)
{
    if (seg->tip() == CSegment2d::SG_DUZ2D)
        out = naPocetku ? seg->GetTeme1() - seg->GetTeme2() : seg->GetTeme2() - seg->GetTeme1();
    else
    {
        CLuk2d const* luk = static_cast<CLuk2d const*>(seg);
        const CVektor2d r = (naPocetku ? luk->GetTeme1() : luk->GetTeme2()) - luk->GetCentar();
        // The radius is turned a quarter left or right. With smer 1, centre (0, 0) and an arc from
        // (1, 0) to (0, 1), the end gives (-1, 0) and the start (0, -1), against the travel.
        if (luk->GetSmer() == !naPocetku)
            out = CVektor2d(-r.GetY(), r.GetX());
        else
            out = CVektor2d(r.GetY(), -r.GetX());
    }
    out.Normalizuj(tol);
}
