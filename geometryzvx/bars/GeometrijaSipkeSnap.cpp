// Object snap points of a polyline bar.
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Krug2d.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Tacka2d.h"
#include "geometryzvx/primitives/Toler.h"

#include <cmath>

namespace
{
// Appends the candidate that lies on the arc nearest to p; the first of equal ones wins.
void DodajNajblizuNaLuku(CLuk const& luk, CTacka const* kandidati, int broj, CTacka const& p,
                         OCArray<CTacka>& out)
{
    CToler const& tol = CToler::gDefltTol;
    int najbliza = -1;
    for (int i = 0; i < broj; i++)
        if (luk.PripadaTacka(kandidati[i], tol) &&
            (najbliza < 0 ||
             CTacka::OdstojanjeTacaka(kandidati[i], p) < CTacka::OdstojanjeTacaka(kandidati[najbliza], p)))
            najbliza = i;
    if (najbliza >= 0) out.Add(kandidati[najbliza]);
}

void SnapLuka(CLuk const& luk, AcDb::OsnapMode mod, CTacka const& izbor, CTacka const& poslednja,
              OCArray<CTacka>& out)
{
    CToler const& tol = CToler::gDefltTol;
    const CTacka C = luk.GetCentar();
    const double r = luk.GetRadius();
    switch (mod)
    {
    case AcDb::kOsModeCen:
        out.Add(C);
        break;
    case AcDb::kOsModeQuad:
    {
        const CTacka kvadranti[4] = {C - CVektor(r, 0, 0), C + CVektor(r, 0, 0), C - CVektor(0, r, 0),
                                     C + CVektor(0, r, 0)};
        DodajNajblizuNaLuku(luk, kvadranti, 4, izbor, out);
        break;
    }
    case AcDb::kOsModePerp:
    {
        CTacka kandidati[2];
        int broj = 0;
        const CVektor ka = poslednja - C;
        if (!ka.IsNull(tol))
        {
            kandidati[broj++] = C + ka.Normal(tol) * r;
            kandidati[broj++] = C - ka.Normal(tol) * r;
        }
        DodajNajblizuNaLuku(luk, kandidati, broj, izbor, out);
        break;
    }
    case AcDb::kOsModeTan:
    {
        const CTacka2d c(C.GetX(), C.GetY()), q(poslednja.GetX(), poslednja.GetY());
        const double d = CTacka2d::OdstojanjeTacaka(c, q);
        if (d - r <= tol.GetTackaToler()) break;
        const double m = std::sqrt(d * d - r * r);
        if (m <= tol.GetTackaToler()) break;
        CTacka2d p1, p2;
        const int broj = CKrug2d::PreseciKruznica(CKrug2d(c, r), CKrug2d(q, m), p1, p2, tol);
        const CTacka kandidati[2] = {CTacka(p1.GetX(), p1.GetY(), 0), CTacka(p2.GetX(), p2.GetY(), 0)};
        DodajNajblizuNaLuku(luk, kandidati, broj, izbor, out);
        break;
    }
    default:
        break;
    }
}
} // namespace

void CGeometrijaSipke::DajOsnapTacke(AcDb::OsnapMode mod, int i, CTacka const& tackaIzbora,
                                     CTacka const& poslednjaTacka, OCArray<CTacka>& out) const
{
    CToler const& tol = CToler::gDefltTol;
    if (m_tip != tgsPoli || i < 0 || i >= m_PoliLinija3d.BrojSegmenata()) return;
    CDuz duz;
    CLuk luk;
    const bool jeLuk = m_PoliLinija3d.GetSegment(i, duz, luk, tol) == ASegment3d::SG_LUK3D;
    ASegment3d const& seg = jeLuk ? static_cast<ASegment3d const&>(luk) : duz;
    switch (mod)
    {
    case AcDb::kOsModeEnd:
        out.Add(CTacka::OdstojanjeTacaka(seg.GetTeme2(), tackaIzbora) <
                        CTacka::OdstojanjeTacaka(seg.GetTeme1(), tackaIzbora)
                    ? seg.GetTeme2()
                    : seg.GetTeme1());
        break;
    case AcDb::kOsModeMid:
        out.Add(seg.SrednjaTacka());
        break;
    case AcDb::kOsModeNear:
        out.Add(seg.NajblizaTacka(tackaIzbora, tol));
        break;
    case AcDb::kOsModePerp:
        if (!jeLuk)
        {
            CTacka noga;
            if (duz.ProjekcijaTacke(poslednjaTacka, noga)) out.Add(noga);
            break;
        }
        [[fallthrough]];
    default:
        if (jeLuk) SnapLuka(luk, mod, tackaIzbora, poslednjaTacka, out);
        break;
    }
}
