// Snapping queries on a drawn bar instance.
#include "geometryzvx/bars/GeometrijaInstance.h"

#include "geometryzvx/contours/ApproxSegGeom.h"
#include "geometryzvx/contours/CoordMapping.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Segment2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"

#include <algorithm>
#include <memory>

namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

// The nearest candidate to P so far; a later one wins only when strictly nearer.
struct SNajbliza
{
    explicit SNajbliza(CTacka const& p) : P(p) {}

    CTacka P;
    CTacka tacka;
    double odstojanje = 1e40;
    bool nadjena = false;

    void Ponudi(CTacka const& t)
    {
        const double d = CTacka::OdstojanjeTacaka(P, t);
        if (d < odstojanje) tacka = t, odstojanje = d, nadjena = true;
    }
};

// Candidates of a 2D segment on the local axes: x = 0 for A, y = 0 for B, kept only where they
// lie on the 3D segment s.
void IspitajSegment(CSegment2d const& s2, ASegment3d const& s, CCoordMapping const& m, SNajbliza& A,
                    SNajbliza& B)
{
    CToler const& tol = Tol();
    CGabarit2d g;
    s2.GetGabarit(g);
    const CTacka2d mn = g.GetMinTeme(), mx = g.GetMaxTeme();
    const double D = std::max(g.GetDeltaX(), g.GetDeltaY());
    const auto preseci = [&](CDuz2d const& osa, SNajbliza& najbliza)
    {
        CTacka2d p1, p2;
        const int broj = s2.PreseciSaSegmentom(osa, p1, p2, tol);
        for (int k = 0; k < broj; k++)
        {
            const CTacka t = m.To3d(k == 0 ? p1 : p2);
            if (s.PripadaTacka(t, tol)) najbliza.Ponudi(t);
        }
    };
    if (CToler::ManjiJednak(mn.GetX(), 0.0, tol) && CToler::ManjiJednak(0.0, mx.GetX(), tol))
        preseci(CDuz2d(CTacka2d(0, mn.GetY() - D), CTacka2d(0, mx.GetY() + D)), A);
    if (CToler::ManjiJednak(mn.GetY(), 0.0, tol) && CToler::ManjiJednak(0.0, mx.GetY(), tol))
        preseci(CDuz2d(CTacka2d(mn.GetX() - D, 0), CTacka2d(mx.GetX() + D, 0)), B);
}

// A local point on an axis is a candidate of that axis.
void IspitajTacku(CTacka2d const& t2, CCoordMapping const& m, SNajbliza& A, SNajbliza& B)
{
    if (CToler::Jednaki(t2.GetX(), 0.0, Tol())) A.Ponudi(m.To3d(t2));
    if (CToler::Jednaki(t2.GetY(), 0.0, Tol())) B.Ponudi(m.To3d(t2));
}
} // namespace

CGeometrijaInstance::CGeometrijaInstance(CGeometrijaInstance const& g)
    : CGeometrijaSipke(g), m_NizTacaka(g.m_NizTacaka), m_NizPoliLinija(g.m_NizPoliLinija)
{
}

CGeometrijaInstance& CGeometrijaInstance::operator=(CGeometrijaInstance const& g)
{
    if (this == &g) return *this;
    m_NizPoliLinija = g.m_NizPoliLinija;
    m_NizTacaka = g.m_NizTacaka;
    CGeometrijaSipke::operator=(g);
    return *this;
}

CTacka CGeometrijaInstance::NajblizaTacka(CTacka const& P) const
{
    SNajbliza najbliza(P);
    for (int i = 0; i < m_NizPoliLinija.GetSize(); i++)
        najbliza.Ponudi(m_NizPoliLinija[i].NajblizaTacka(P, false, Tol()));
    for (int i = 0; i < m_NizTacaka.GetSize(); i++)
        najbliza.Ponudi(m_NizTacaka[i]);
    return najbliza.nadjena ? najbliza.tacka : P;
}

bool CGeometrijaInstance::PripadaTacka(CTacka const& P) const
{
    for (int i = 0; i < m_NizPoliLinija.GetSize(); i++)
        if (m_NizPoliLinija[i].PripadaTacka(P, Tol())) return true;
    for (int i = 0; i < m_NizTacaka.GetSize(); i++)
        if (m_NizTacaka[i].IsEqual(P, Tol())) return true;
    return false;
}

bool CGeometrijaInstance::TangentaUTacki(CTacka const& P, CVektor& v) const
{
    for (int i = 0; i < m_NizPoliLinija.GetSize(); i++)
        if (m_NizPoliLinija[i].TangentaUTacki(P, v, Tol())) return true;
    for (int i = 0; i < m_NizTacaka.GetSize(); i++)
        if (m_NizTacaka[i].IsEqual(P, Tol()))
        {
            v = CVektor(1, 0, 0);
            return true;
        }
    return false;
}

bool CGeometrijaInstance::PresecaDuz(CDuz const& d, OCArray<CTacka>* tacke) const
{
    if (!tacke)
    {
        for (int i = 0; i < m_NizPoliLinija.GetSize(); i++)
            if (m_NizPoliLinija[i].PresecaDuz(d, nullptr, Tol())) return true;
        for (int i = 0; i < m_NizTacaka.GetSize(); i++)
            if (d.PripadaTacka(m_NizTacaka[i], Tol())) return true;
        return false;
    }
    tacke->RemoveAll();
    for (int i = 0; i < m_NizPoliLinija.GetSize(); i++)
    {
        OCArray<CTacka> preseci;
        m_NizPoliLinija[i].PresecaDuz(d, &preseci, Tol());
        for (int k = 0; k < preseci.GetSize(); k++)
            tacke->Add(preseci[k]);
    }
    for (int i = 0; i < m_NizTacaka.GetSize(); i++)
        if (d.PripadaTacka(m_NizTacaka[i], Tol())) tacke->Add(m_NizTacaka[i]);
    return tacke->GetSize() > 0;
}

CTacka CGeometrijaInstance::OrtoTacka(CTacka const& P, CVektor const& v) const
{
    int greska = 0;
    const CCoordMapping m(P, v.Normal(Tol()), greska, Tol());
    return greska ? NajblizaTacka(P) : _OrtoTacka(P, m);
}

CTacka CGeometrijaInstance::OrtoTacka(CTacka const& P, CVektor const& u, CVektor const& w) const
{
    int greska = 0;
    const CCoordMapping m(P, u.Normal(Tol()), w.Normal(Tol()), greska, Tol());
    return greska ? NajblizaTacka(P) : _OrtoTacka(P, m);
}

CTacka CGeometrijaInstance::_OrtoTacka(CTacka const& P, CCoordMapping const& m) const
{
    // A: across the first direction (local x = 0); B: along it (local y = 0).
    SNajbliza A(P), B(P);
    for (int i = 0; i < m_NizPoliLinija.GetSize(); i++)
    {
        CPoliLinija3d const& p = m_NizPoliLinija[i];
        for (int k = 0; k < p.BrojSegmenata(); k++)
        {
            ASegment3d* s = nullptr;
            p.GetSegment(k, s);
            const std::unique_ptr<ASegment3d> seg(s);
            SApproxSegGeom priblizno;
            const std::unique_ptr<CSegment2d> s2(m.To2d(seg.get(), &priblizno, Tol()));
            if (s2)
            {
                IspitajSegment(*s2, *seg, m, A, B);
                continue;
            }
            for (int j = 0; j < priblizno.m_Poli.BrojSegmenata(); j++)
            {
                CSegment2d* d = nullptr;
                if (!priblizno.m_Poli.GetSegment(j, d)) continue;
                const std::unique_ptr<CSegment2d> deo(d);
                IspitajSegment(*deo, *seg, m, A, B);
            }
            for (int j = 0; j < priblizno.m_Tacke.GetSize(); j++)
                IspitajTacku(priblizno.m_Tacke[j], m, A, B);
        }
    }
    for (int i = 0; i < m_NizTacaka.GetSize(); i++)
    {
        const CTacka2d t2 = m.To2d(m_NizTacaka[i]);
        if (m.To3d(t2).IsEqual(m_NizTacaka[i], Tol())) IspitajTacku(t2, m, A, B);
    }
    if (A.nadjena) return A.tacka;
    if (B.nadjena) return B.tacka;
    return NajblizaTacka(P);
}
