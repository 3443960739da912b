/*
 * Builds up an affine map in one 4x4 matrix, with the composing operations all going through
 * Dodaj, which multiplies from the left. Coordinate systems are turned into matrices by
 * MatricaSistema and tested by Degenerisana before they are inverted or applied. The display and
 * user coordinate systems are fetched from the host on request, and filing is handed to
 * ZapisVrednosti.
 */
#include "geometryzvx/primitives/Transform.h"
#include "coresvc/FilerUser.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor.h"
#include "hostcadsvc/ZapisPolja.h"
#include "host/Arx.h"
#include "host/CoordSystems.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace
{
// The matrix whose columns are the three axes and the origin.
CMatrica MatricaSistema(CVektor const* const ose, CTacka const& o)
{
    // The last row is never written: a new CMatrica is the identity, so it stays 0 0 0 1 as an
    // affine map needs.
    CMatrica s;
    for (int j = 0; j < 3; ++j)
    {
        s.SetKoef(0, j, ose[j].GetX());
        s.SetKoef(1, j, ose[j].GetY());
        s.SetKoef(2, j, ose[j].GetZ());
    }
    s.SetKoef(0, 3, o.GetX());
    s.SetKoef(1, 3, o.GetY());
    s.SetKoef(2, 3, o.GetZ());
    return s;
}

// Whether m is certainly regular without its determinant: the last row that of an affine map,
// the columns of the linear part orthonormal to far within the rounding of an elimination and a
// finite translation leave a determinant of nearly +-1.
bool SigurnoRegularna(CMatrica const& m)
{
    // The determinant is near +-1 when the checks below pass, so the shortcut agrees with the full
    // test only while the matrix tolerance is well under 1. The negated comparison also turns away
    // NaN.
    if (!(CToler::gDefltTol.GetMatToler() < 0.5) || m.GetKoef(3, 0) != 0 || m.GetKoef(3, 1) != 0 ||
        m.GetKoef(3, 2) != 0 || m.GetKoef(3, 3) != 1)
        return false;
    for (int r = 0; r < 3; r++)
        if (!std::isfinite(m.GetKoef(r, 3))) return false;
    // The products of columns are symmetric, so k starts at j: three squared lengths must be 1 and
    // three mixed products 0. A column (0.6, 0.8, 0) gives 1 and passes; (2, 0, 0) gives 4 and
    // leaves the decision to the determinant.
    for (int j = 0; j < 3; j++)
        for (int k = j; k < 3; k++)
        {
            double d = 0;
            for (int r = 0; r < 3; r++)
                d += m.GetKoef(r, j) * m.GetKoef(r, k);
            if (!(std::fabs(d - (j == k ? 1.0 : 0.0)) <= 1e-14)) return false;
        }
    return true;
}

bool Degenerisana(CMatrica const& m)
{
    // Failing the quick check does not make a matrix degenerate, it only makes the determinant
    // necessary. Writing !(x > tol) counts a NaN determinant as degenerate. Axes that are
    // perpendicular but 1e-4 long give 1e-12, which is refused at a tolerance of 1e-10.
    return !SigurnoRegularna(m) && !(std::fabs(m.Determinanta()) > CToler::gDefltTol.GetMatToler());
}

// acedTrans takes its coordinate systems as result buffers; an RTSHORT holds a system code, 0 for
// the world and 2 for the current display.
resbuf Sistem(short kod)
{
    resbuf rb = {};
    rb.restype = RTSHORT;
    rb.resval.rint = kod;
    return rb;
}
} // namespace

CTransform::CTransform(CTransform2d const& t)
{
    // Set leaves the z part alone, so this relies on m_Matrica already being the identity.
    Set(t);
}

CTransform& CTransform::operator=(CTransform const& t)
{
    if (this != &t) Copy(t);
    return *this;
}

void CTransform::Copy(CTransform const& t)
{
    m_Matrica = t.m_Matrica;
}

void CTransform::SetJed()
{
    m_Matrica.SetJed();
}

void CTransform::Set(CTransform2d const& t)
{
    m_Matrica.Set(CMatrica2d(t.GetAcGeMatrix2d()));
}

void CTransform::Dodaj(AcGeMatrix3d const& x)
{
    // Points are columns, so the leftmost factor acts last. Moving by (1, 0, 0) and then scaling
    // by 2 about the origin takes the origin to (2, 0, 0); the opposite order takes it to (1, 0,
    // 0).
    m_Matrica = x * m_Matrica.GetAcGeMatrix3d();
}

void CTransform::Rotiraj(CTacka const& p, CVektor const& osa, double ugao)
{
    Dodaj(AcGeMatrix3d::rotation(ugao, osa.GetAcGeVector(), p.GetAcGePoint()));
}

void CTransform::Transliraj(CVektor const& v)
{
    CMatrica t;
    t.SetTranslacija(v);
    Dodaj(t.GetAcGeMatrix3d());
}

void CTransform::Skaliraj(CTacka const& p, double faktor)
{
    // The determinant is multiplied by the cube of faktor, so repeated strong reductions can bring
    // the matrix under the tolerance used by Degenerisana.
    Dodaj(AcGeMatrix3d::scaling(faktor, p.GetAcGePoint()));
}

void CTransform::Simetrija(CTacka const& p)
{
    Dodaj(AcGeMatrix3d::mirroring(p.GetAcGePoint()));
}

void CTransform::DodajTransform(CTransform const& t)
{
    Dodaj(t.GetAcGeMatrix3d());
}

bool CTransform::PrevediSistemUSistem(CVektor const* const ose1, CTacka o1, CVektor const* const ose2,
                                      CTacka o2)
{
    CMatrica inverz2;
    // The && stops at a degenerate system 2 before anything has been composed.
    return InverzSistema(ose2, o2, inverz2) && PrevediSistemUSistem(ose1, o1, inverz2);
}

bool CTransform::PrevediSistemUSistem(CVektor const* const ose1, CTacka o1, CMatrica const& inverz2)
{
    // System 1 is checked before either is applied, so a refusal changes nothing.
    const CMatrica s1 = MatricaSistema(ose1, o1);
    if (Degenerisana(s1)) return false;
    // The order gives S1 * inverse(S2) * M. With world axes in both, origin 2 at (10, 0, 0) and
    // origin 1 at (0, 5, 0), the point (12, 0, 0) has coordinates (2, 0, 0) in system 2 and lands
    // at (2, 5, 0).
    Dodaj(inverz2.GetAcGeMatrix3d());
    Dodaj(s1.GetAcGeMatrix3d());
    // This tests the whole accumulated matrix, so a map that was singular before the call also
    // gives false, with both factors already applied.
    return !Degenerisana(m_Matrica);
}

bool CTransform::InverzSistema(CVektor const* const ose, CTacka const& o, CMatrica& inverz)
{
    const CMatrica s = MatricaSistema(ose, o);
    if (Degenerisana(s)) return false;
    inverz = CMatrica(s.GetAcGeMatrix3d().inverse());
    return true;
}

bool CTransform::DodajKonverzijuBazeUBazu(CVektor const* const ose1, CTacka o1, CVektor const* const ose2,
                                          CTacka o2)
{
    const CMatrica s1 = MatricaSistema(ose1, o1), s2 = MatricaSistema(ose2, o2);
    if (Degenerisana(s1) || Degenerisana(s2)) return false;
    // Here S1 comes first and the inverse of S2 second: coordinates go out to the world and then
    // into system 2. With the origins (0, 5, 0) and (10, 0, 0) and world axes, (2, 0, 0) becomes
    // (-8, 5, 0).
    Dodaj(s1.GetAcGeMatrix3d());
    Dodaj(s2.GetAcGeMatrix3d().inverse());
    return !Degenerisana(m_Matrica);
}

void CTransform::DajKoordSistemPrikaza(CVektor* const ose, CTacka& o)
{
    // The conversion at the end composes onto the current matrix, so any earlier content has to go
    // first.
    SetJed();
    const resbuf prikaz = Sistem(2), svet = Sistem(0);
    const ads_point nula = {0.0, 0.0, 0.0};
    ads_point p;
    acedTrans(nula, &prikaz, &svet, 0, p);
    o.Set(p[0], p[1], p[2]);
    for (int j = 0; j < 3; ++j)
    {
        const ads_point osa = {j == 0 ? 1.0 : 0.0, j == 1 ? 1.0 : 0.0, j == 2 ? 1.0 : 0.0};
        // The fourth argument 1 makes acedTrans treat the value as a displacement; with 0, as for
        // the origin above, the axes would pick up the offset between the systems.
        acedTrans(osa, &prikaz, &svet, 1, p);
        ose[j].Set(p[0], p[1], p[2]);
    }
    const CVektor oseSveta[3] = {CVektor(1, 0, 0), CVektor(0, 1, 0), CVektor(0, 0, 1)};
    DodajKonverzijuBazeUBazu(oseSveta, CTacka(), ose, o);
}

void CTransform::SetToConvert2dTo3d()
{
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs);
    m_Matrica = ucs;
}

void CTransform::SetToConvert3dTo2d()
{
    SetToConvert2dTo3d();
    m_Matrica.InvertujMatricu();
}

CTransform const CTransform::GetConvert2dTo3d()
{
    CTransform t;
    t.SetToConvert2dTo3d();
    return t;
}

CTransform const CTransform::GetConvert3dTo2d()
{
    // The inverse is worked out again only when the current UCS changes.
    thread_local AcGeMatrix3d ucs;
    thread_local CTransform t;
    thread_local bool made = false;
    AcGeMatrix3d now;
    acdbUcsMatrix(now);
    // The comparison is bit for bit, so even the smallest UCS change renews the inverse. Each
    // thread has its own cache, and callers get a copy they may alter.
    if (!made || std::memcmp(now.entry, ucs.entry, sizeof ucs.entry) != 0)
    {
        t.SetToConvert3dTo2d();
        ucs = now;
        made = true;
    }
    return t;
}

bool CTransform::InvertujTransformaciju()
{
    return m_Matrica.InvertujMatricu();
}

bool CTransform::Invertibilna() const
{
    CMatrica inverzna;
    return m_Matrica.GetInverzna(inverzna);
}

int CTransform::operator==(CTransform const& t) const
{
    return m_Matrica == t.m_Matrica;
}

bool CTransform::IsEqual(CTransform const& t, CToler const& tol) const
{
    return m_Matrica.IsEqual(t.m_Matrica, tol);
}

void CTransform::SetNull()
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            m_Matrica.SetKoef(r, c, 0.0);
}

bool CTransform::IsNull() const
{
    // The last row is not looked at, matching SetNull, and the test is exact: a tiny nonzero
    // coefficient or a NaN gives false.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            if (!(m_Matrica.GetKoef(r, c) == 0.0)) return false;
    return true;
}

bool CTransform::DaLiRotiraZ(CToler const& tol) const
{
    const CVektor z(0, 0, 1);
    CVektor slika(z);
    slika.Transformisi(*this);
    return !slika.Kolinearan(z, tol);
}

void CTransform::Dump(int uvlaka, wchar_t const* naslov) const
{
    // A negative uvlaka is raised to 0, since it would otherwise convert to an enormous string
    // length.
    const std::wstring razmak(2 * std::max(uvlaka, 0), L' ');
    for (int r = 0; r < 4; ++r)
    {
        acutPrintf(L"%s", razmak.c_str());
        acutPrintf(L"%s[%d]: ", naslov ? naslov : L"Tr", r);
        for (int c = 0; c < 4; ++c)
            acutPrintf(L"%g ", m_Matrica.GetKoef(r, c));
        acutPrintf(L"\n");
    }
}

// The body lives in this source file, so only code here can instantiate it.
template <class O, class Op> bool CTransform::Polja(O& o, Op& op, int)
{
    return op(o.m_Matrica);
}

int CTransform::ToFiler(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler(*this, filer);
}

int CTransform::ToFiler2005(AFiler& filer) const
{
    return ZapisVrednosti::ToFiler2005(*this, filer);
}

int CTransform::FromFiler(AFiler& filer)
{
    return ZapisVrednosti::FromFiler(*this, filer);
}

Acad::ErrorStatus CTransform::WriteToDWG(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG(*this, filer);
}

Acad::ErrorStatus CTransform::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisVrednosti::WriteToDWG2005(*this, filer);
}

Acad::ErrorStatus CTransform::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ZapisVrednosti::ReadFromDWG(*this, filer);
}

Acad::ErrorStatus CTransform::WriteToDXF(AcDbDxfFiler* filer) const
{
    return ZapisVrednosti::WriteToDXF(*this, filer);
}

Acad::ErrorStatus CTransform::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ZapisVrednosti::ReadFromDXF(*this, filer);
}
