// A vertex shared by several segments of a contour assembly. An end identifier i names the
// start of segment i, -1 - i its end.
#pragma once

#include "classlib/CArray.h"
#include "geometryzvx/primitives/GeometryZVXApi.h"
#include "geometryzvx/primitives/Tacka2d.h"

class CSegment2d;
class CString;
class CToler;
class CVektor2d;

class GEOMETRYZVX_API CTemeViseSegmenata
{
public:
    CTemeViseSegmenata();
    CTemeViseSegmenata(CTemeViseSegmenata const& t);
    CTemeViseSegmenata& operator=(CTemeViseSegmenata const& t);
    ~CTemeViseSegmenata();

    void SetTacka(CTacka2d const& t) { m_Tacka = t; }
    CTacka2d const& GetTacka() const { return m_Tacka; }
    void DodajIdTemena(int id) { m_IdoviTemena.Add(id); }
    CArray<int, int> const& GetIdoveTemenaSeg() const { return m_IdoviTemena; }

    // The vertex as text, also printed on the command line.
    CString Dump(CString naslov, int precizno) const;

    // The unit tangent of seg at its start (naPocetku) or end, pointing into that vertex.
    static void GetTangentuSegmentaKodTemena(CSegment2d* seg, int naPocetku, CVektor2d& out,
                                             CToler const& tol);

private:
    CArray<int, int> m_IdoviTemena;
    CTacka2d m_Tacka;
};
