// The rise of an arc series line (which also turns a line into an arc and back) and the radius
// of a circle.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/LinijaSerije.h"

#include <cmath>
#include <numbers>

using std::numbers::pi;

int CLinijaSerije::PoliSaPoluprecnikom(double R, CPoliLinija3d& out, CToler const& tol) const
{
    CPoliLinija3d poli;
    for (int i = 0; i < m_Poli3d.BrojSegmenata(); ++i)
    {
        CDuz duz;
        CLuk luk;
        if (m_Poli3d.GetSegment(i, duz, luk, tol) != ASegment3d::SG_LUK3D ||
            !luk.PostaviPoluprecnik(R, tol) || !poli.DodajSegment(luk, i ? TPL_KRAJ : TPL_BILO_KOJI, 0, tol))
            return 0;
    }
    if (poli.BrojSegmenata() < 1) return 0;
    out = poli;
    return 1;
}

double CLinijaSerije::GetFn() const
{
    CLuk luk;
    if (m_eTipGeomLinije == eDuz || !LukKotneLinije(luk, CToler::gDefltTol)) return 0.0;
    const CTacka S = luk.GetTeme1();
    const CVektor tetiva(S, luk.GetTeme2());
    const double d = tetiva.Duzina();
    const double f = d > 0.0 ? (CVektor(S, luk.SrednjaTacka()) * tetiva).Duzina() / d : 0.0;

    // Seen in the user coordinate system.
    const CTransform T = CTransform::GetConvert3dTo2d();
    CTacka p[3] = {S, luk.SrednjaTacka(), luk.GetTeme2()};
    for (CTacka& t : p)
        t.Transformisi(T);
    int greska = 0;
    const CLuk2d ravni(CTacka2d(p[0].GetX(), p[0].GetY()), CTacka2d(p[1].GetX(), p[1].GetY()),
                       CTacka2d(p[2].GetX(), p[2].GetY()), greska);
    return !greska && ravni.GetSmer() ? -f : f;
}

int CLinijaSerije::SetFn(double f, double x, CToler const& tol)
{
    const double t = tol.GetTackaToler();
    if (m_eTipGeomLinije == eKrug || m_Poli3d.BrojSegmenata() < 1) return 0;
    const CTacka ref = GetRefTackuKotneLinije(tol);
    const CTacka S = m_Poli3d.GetCvor(0);
    const CTacka E = m_Poli3d.GetCvor(1);
    CLuk stari;
    const int jeLuk = m_eTipGeomLinije == eLuk && LukKotneLinije(stari, tol);

    if (CToler::Jednaki(f, 0.0, tol))
    {
        if (m_bRadijalno) return 0;
        if (!jeLuk) return 1;
        CVektor z(0, 0, 1);
        z.Transformisi(CTransform::GetConvert2dTo3d());
        CLinijaSerije prava(*this);
        if (!prava.SetDuz(CDuz(S, E), z, tol)) return 0;
        prava.m_dUgao = m_dUgao;
        prava.m_dVisina = m_dVisina;
        *this = prava;
    }
    else
    {
        CTacka srednja;
        const CTacka M = S + CVektor(S, E) * 0.5;
        if (jeLuk)
        {
            const double c = GetFn();
            if (std::fabs(c) <= t) return 0;
            srednja = M + CVektor(M, stari.SrednjaTacka()) * (f / c);
        }
        else
        {
            CVektor v = m_Normala * CVektor(S, E);
            if (v.IsNull(tol)) return 0;
            v.Normalizuj(tol);
            srednja = M + v * f;
        }
        int greska = 0;
        CLuk luk;
        luk.Init(S, srednja, E, greska, tol);
        CPoliLinija3d poli;
        if (greska || !poli.DodajSegment(luk, TPL_BILO_KOJI, 0, tol)) return 0;

        const double sweep = luk.UgaonaDuzina();
        const int radijalno = m_bRadijalno || CToler::Veci(std::fabs(sweep), pi, tol) ||
                              !ParalelneSipkeStaju(sweep, m_dUgao, tol);
        double ugao = m_dUgao;
        if (radijalno)
        {
            const double uKrugu = m_dUgao - std::floor(m_dUgao / (2 * pi)) * 2 * pi;
            ugao = uKrugu < pi ? pi / 2 : 3 * pi / 2;
            if (m_dVisina != 0.0 && m_dUgao != pi / 2 && luk.GetRadius() - m_dVisina <= 10 * t) return 0;
            if (!m_bRadijalno) m_dNagib = 0.0;
        }
        m_dUgao = ugao;
        m_bRadijalno = radijalno;
        m_eTipGeomLinije = eLuk;
        m_Poli3d = poli;
        m_Normala = CVektor(0, 0, 0);
    }
    OsveziDuzineSegmenata(tol, 1, 0);
    ResetPolozajeMedjukota(x);
    SetRefTackuKotneLinije(ref, 0, tol);
    return 1;
}

double CLinijaSerije::GetRadijusKruga() const
{
    CLuk luk;
    return LukKotneLinije(luk, CToler::gDefltTol) ? luk.GetRadius() : 0.0;
}

int CLinijaSerije::SetRadijusKruga(double R, double x, CToler const& tol, int g)
{
    const double t = tol.GetTackaToler();
    if (m_eTipGeomLinije != eKrug || R <= 5 * t) return 0;
    if (m_bRadijalno && m_dVisina != 0.0 && m_dUgao != pi / 2 && R - m_dVisina <= 5 * t) return 0;
    const CTacka ref = GetRefTackuKotneLinije(tol);
    CPoliLinija3d poli;
    if (m_Poli3d.BrojSegmenata() != 2 || !PoliSaPoluprecnikom(R, poli, tol)) return 0;
    m_Poli3d = poli;
    OsveziDuzineSegmenata(tol, 1, g);
    ResetPolozajeMedjukota(x);
    SetRefTackuKotneLinije(ref, 0, tol);
    return 1;
}
