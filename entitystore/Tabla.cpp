#include "entitystore/Tabla.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"

#include <cmath>

namespace
{
// The unit direction of v in the plane, the fallback when v is null.
void Pravac(const CVektor& v, double xDefault, double yDefault, double& x, double& y)
{
    const double d = std::hypot(v.GetX(), v.GetY());
    x = d > 0 ? v.GetX() / d : xDefault;
    y = d > 0 ? v.GetY() / d : yDefault;
}
} // namespace

CTransform2d CTabla::UOblast(const CReferentnaTabla& ref) const
{
    double bx, by, lx, ly;
    Pravac(ref.GetOrijentacija(), 1, 0, bx, by);
    Pravac(ref.GetUpravan(), 0, 1, lx, ly);
    const double cos = std::cos(ref.GetUgaoNagiba());
    const double kB = ref.GetPravacNagiba() == 0 ? cos : 1, kL = ref.GetPravacNagiba() == 1 ? cos : 1;
    CTransform2d t;
    t.SetKoef(0, 0, bx * kB);
    t.SetKoef(1, 0, by * kB);
    t.SetKoef(0, 1, lx * kL);
    t.SetKoef(1, 1, ly * kL);
    t.SetKoef(0, 2, m_refTacka.GetX());
    t.SetKoef(1, 2, m_refTacka.GetY());
    return t;
}

CPovrsina2d CTabla::GetGeometrija(const CReferentnaTabla& ref) const
{
    CPovrsina2d p = m_povrsina.DajPovrsinu2d();
    p.Transformisi(UOblast(ref));
    return p;
}

CPovrsina2d CTabla::GetGeometrijaCeleTable(const CReferentnaTabla& ref) const
{
    const double b = ref.GetOrijentacija().Duzina(), l = ref.GetUpravan().Duzina();
    int greska = 0;
    CPovrsina2d p(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(b, l))), greska);
    p.Transformisi(UOblast(ref));
    return p;
}

void CTabla::SetPovrsina(const CPovrsina2dSDuzimaSavijanja& povrsina)
{
    m_povrsina = povrsina;
    if (m_povrsina.DajPovrsinu2d().GetKontura()->BrojCvorova() == 0) return;
    const CGabarit2d g = m_povrsina.DajPovrsinu2d().GetGabarit();
    const CTacka2d min = g.GetMinTeme(), max = g.GetMaxTeme();
    SetBL(g.GetDeltaX(), g.GetDeltaY());
    SetTLD(min, max);
    SetTDD(CTacka2d(min.GetX(), max.GetY()), CTacka2d(max.GetX(), min.GetY()));
}

bool CTabla::ImaLiPovrsinuTable() const
{
    return m_povrsina.DajPovrsinu2d().GetKontura()->BrojCvorova() > 0 ||
           m_povrsina.DajNizDuzijSavijanja2d().GetSize() > 0;
}

bool CTabla::IsCelaTabla() const
{
    return m_bCela && m_povrsina.DajNizDuzijSavijanja2d().GetSize() == 0;
}

bool CTabla::IsKonturaCela(double b, double l, int savijanje) const
{
    const CPovrsina2d& p = m_povrsina.DajPovrsinu2d();
    if (p.GetKontura()->BrojCvorova() == 0 || p.BrojRupa() > 0) return false;
    if (savijanje && m_povrsina.DajNizDuzijSavijanja2d().GetSize() > 0) return false;
    const CToler& tol = CToler::gDefltTol;
    const CGabarit2d g = p.GetGabarit();
    // Within its b x l extents, only the rectangle has the area b * l.
    return CToler::Jednaki(g.GetDeltaX(), b, tol) && CToler::Jednaki(g.GetDeltaY(), l, tol) &&
           std::fabs(p.Povrsina(tol) - b * l) <= tol.GetTackaToler() * (b + l);
}

bool CTabla::DajDijagonaluZaCrtanje(CTacka2d& a, CTacka2d& b) const
{
    if (m_nDijagonala != edTLD && m_nDijagonala != edTDD) return false;
    const bool tld = m_nDijagonala == edTLD;
    a = tld ? GetTLD1() : GetTDD1();
    b = tld ? GetTLD2() : GetTDD2();
    const CPovrsina2d& komad = m_povrsina.DajPovrsinu2d();
    if (komad.GetKontura()->BrojCvorova() > 0 && !IsKonturaCela(m_dB, m_dL, 0))
        komad.GetDijagonalu(tld, a, b, CToler::gDefltTol);
    return a != b;
}
