// The series area: its making from a polyline, placement, canonical position and dump.
#include "geometryzvx/series/OblastSerije.h"
#include "classlib/CString.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "host/Arx.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace
{
// The segment GetSegment returns through the pointer belongs to the caller; the unique_ptr deletes
// it, on early returns too.
std::unique_ptr<CSegment2d> Strana(CPoliLinija2d const& kontura, int i)
{
    CSegment2d* s = nullptr;
    kontura.GetSegment(i, s);
    return std::unique_ptr<CSegment2d>(s);
}

// The direction of a straight side.
CVektor2d Pravac(CPoliLinija2d const& kontura, int i)
{
    return CVektor2d(kontura.GetCvor(i), kontura.GetCvor(i + 1));
}

// No node turns against the contour's own sense; arcs are judged by their end tangents.
bool BezUvucenihUglova(CPoliLinija2d const& kontura, CToler const& tol)
{
    CToler const& t = CToler::gDefltTol;
    const bool levo = kontura.GetSmer();
    // Node n lies between side n - 1 and side n; n = 4 is the closing node, where side 3 meets
    // side 0, hence the n % 4.
    for (int n = 1; n <= 4; ++n)
    {
        const std::unique_ptr<CSegment2d> ulaz = Strana(kontura, n - 1), izlaz = Strana(kontura, n % 4);
        const CVektor2d t1 = ulaz->TangentaNaTacku(ulaz->GetTeme2(), t);
        const CVektor2d t2 = izlaz->TangentaNaTacku(izlaz->GetTeme1(), t);
        // A smooth or straight passage is no corner; skipping it keeps rounding noise in the sign
        // of c from rejecting the contour.
        if (t1.Kolinearan(t2, tol)) continue;
        // A positive product is a left turn: from (1, 0) to (0, 1) it is 1, which a left-running
        // contour accepts, while from (1, 0) to (0, -1) it is -1 and the contour is refused.
        const double c = t1.ZVektorskogProizvoda(t2);
        if ((levo && c < 0) || (!levo && c > 0)) return false;
    }
    return true;
}
} // namespace

COblastSerije::COblastSerije() = default;

COblastSerije::COblastSerije(COblastSerije const& o) = default;

COblastSerije& COblastSerije::operator=(COblastSerije const& o)
{
    if (this == &o) return *this;
    m_Poli2d = o.m_Poli2d;
    m_Transform = o.m_Transform;
    m_dParamKL1 = o.m_dParamKL1;
    m_dParamKL2 = o.m_dParamKL2;
    return *this;
}

COblastSerije::~COblastSerije() = default;

int COblastSerije::Jednake(COblastSerije const& o, CToler const& tol) const
{
    const double e = tol.GetTackaToler();
    return m_Poli2d == o.m_Poli2d && m_Transform.IsEqual(o.m_Transform, tol) &&
           std::fabs(m_dParamKL1 - o.m_dParamKL1) <= e && std::fabs(m_dParamKL2 - o.m_dParamKL2) <= e;
}

void COblastSerije::GetKaoPoli3d(CPoliLinija3d& p, CToler const& tol) const
{
    p = CPoliLinija3d(m_Poli2d, tol);
    p.Transformisi(m_Transform);
}

void COblastSerije::Transformisi(CTransform const& t)
{
    m_Transform.DodajTransform(t);
}

void COblastSerije::DovediPoli2dUKanonPoz(CToler const&)
{
    CToler const& tol = CToler::gDefltTol;
    CTransform c;
    CPoliLinija3d(m_Poli2d, tol).GetTransformacijuUkanonskiPolozaj(c, tol, nullptr);
    // The inverse is taken before anything is written, so a transform that can't be inverted
    // leaves the contour and placement as they were.
    CTransform nazad = c;
    if (!nazad.InvertujTransformaciju()) return;
    m_Poli2d.Transformisi(CTransform2d(c));
    // The new placement first undoes c and then applies the old placement, which cancels the move
    // just made to the contour.
    nazad.DodajTransform(m_Transform);
    m_Transform = nazad;
}

void COblastSerije::ShiftujPoli2d(CPoliLinija2d& kontura, int a, CToler const& tol)
{
    // The sides are collected in a second contour because kontura is still being read; a = 3 takes
    // them in the order 3, 0, 1, 2.
    CPoliLinija2d nova;
    for (int i = 0; i < 4; ++i)
        nova.DodajSegment(*Strana(kontura, (a + i) % 4), tol, false);
    kontura = nova;
}

int COblastSerije::Init(CPoliLinija3d const& p, int preferenca, CToler const& tol)
{
    CTransform t;
    if (!p.Ravanska(t, tol)) return 0;
    CPoliLinija3d ravna(p);
    ravna.Transformisi(t);
    CPoliLinija2d kontura;
    ravna.GetProjektovanuPoli2dSaLukovima(kontura, tol);
    if (kontura.BrojSegmenata() != 4 || !kontura.Zatvoren(tol) || kontura.ImaSamopresecanja(tol)) return 0;

    // Captures kontura by reference, so the second call judges the renumbered contour. Arcs on
    // sides 1 and 3 pass after one shift, while arcs on sides 0 and 1 fail both times.
    auto bocneDuzi = [&] { return kontura.SegmentDuz(1) && kontura.SegmentDuz(3); };
    if (!bocneDuzi()) ShiftujPoli2d(kontura, 1, tol);
    if (!bocneDuzi()) return 0;
    if (preferenca && kontura.BrojLukova() == 0 && Pravac(kontura, 0).Kolinearan(Pravac(kontura, 2), tol) &&
        !Pravac(kontura, 1).Kolinearan(Pravac(kontura, 3), tol))
        ShiftujPoli2d(kontura, 1, tol);
    if (!BezUvucenihUglova(kontura, tol)) return 0;

    // Until here t led from the drawing into the plane; its inverse is the placement. Members are
    // written only after this last test, which keeps a failed call without effect.
    if (!t.InvertujTransformaciju()) return 0;
    m_Poli2d = kontura;
    m_Transform = t;
    m_dParamKL1 = 0.0;
    m_dParamKL2 = 0.0;
    return 1;
}

void COblastSerije::Dump(int nivo) const
{
    // A negative level is raised to 0, since it would otherwise turn into a huge unsigned length;
    // level 2 gives four spaces.
    const std::wstring razmak(2 * std::max(nivo, 0), L' ');
    acutPrintf(L"%s* OblSer Pl:%s\n", razmak.c_str(), static_cast<wchar_t const*>(m_Poli2d.Dump()));
    m_Transform.Dump(nivo, nullptr);
    acutPrintf(L"%spKL1=%g pKL2=%g\n", razmak.c_str(), m_dParamKL1, m_dParamKL2);
}
