/*
 * Holds the state of a stirrup series and of its dot variant, and works out bar places, counts,
 * lengths, section crossings and stored records from it. The segment function stays in the series'
 * own frame, and m_Matrix is applied when points go out to the drawing. GetPolozajeSipki turns the
 * zones into places along the path, and both the length sum for varying shapes and the section
 * search walk that list. SetSegFunc rescales the zones to the path, so the two agree after it has
 * run. The bar's shape is not kept here but read from the parent position, which has to be opened
 * for each question and closed again.
 */
#include "s3convert/Series/SerijaUzengija.h"

#include "host/Arx.h"
#include "host/ge/AcGeCircArc3d.h"
#include "s3convert/Config/LegacyCheck.h"
#include "s3convert/Config/LegacyTol.h"
#include "s3convert/DbSys/LegacyRecord.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// The second line names the stirrup series as the parent class, so a runtime cast to
// ClSerijaUzengija accepts a dot series too.
ACRX_DXF_DEFINE_MEMBERS(ClSerijaUzengija, ClSerija, 0, L"DXFSERIJAUZENGIJA", L"Stavrix3")
ACRX_DXF_DEFINE_MEMBERS(ClSerijaTackica, ClSerijaUzengija, 0, L"DXFSERIJATACKICA", L"Stavrix3")

namespace
{
const wchar_t kIzvor[] = L"Series\\Serijauz";

using s3poly::ClGePolyline3d;

// The position open for reading, closed when the guard goes.
struct SRoditelj
{
    // Null when the parent did not open or is no bar position; callers test it before use.
    ClPozicijaSipkeBase* p = nullptr;
    explicit SRoditelj(const S3DbEntity& e)
    {
        AcDbObject* o = nullptr;
        if (e.OpenParent(o) != Acad::eOk) return;
        p = ClPozicijaSipkeBase::cast(o);
        // An object of another class is closed here, because the destructor only knows p and would
        // leave it open.
        if (!p) o->close();
    }
    ~SRoditelj()
    {
        if (p) p->close();
    }
    // A copy would close the same object a second time.
    SRoditelj(const SRoditelj&) = delete;
    SRoditelj& operator=(const SRoditelj&) = delete;
};
} // namespace

// Walks the zones with s as the start of the current one and spreads its bars evenly. Zones of 5
// bars over 40 and 3 bars over 20 give 0, 10, 20, 30 and then 40, 50, 60. razmaci, when given, is
// appended to in step, one spacing per place.
std::vector<double> ClSerijaUzengija::GetPolozajeSipki(std::vector<double>* razmaci) const
{
    std::vector<double> t;
    double s = 0;
    for (size_t k = 0; k < m_segmenti.size(); ++k)
    {
        const ClSegSer& z = m_segmenti[k];
        // A zone of fewer than two bars has no interval to divide by. It adds no place, yet its
        // length still shifts the zones after it.
        if (z.m_nBroj >= 2)
        {
            // Leaves out the closing bar of all zones but the last, since the next zone lists it
            // as its own first bar. The interval before a boundary therefore carries the earlier
            // zone's spacing.
            const int e = k + 1 < m_segmenti.size() ? 1 : 0;
            for (int l = 0; l <= z.m_nBroj - 1 - e; ++l)
            {
                t.push_back(s + l * z.m_dDuzina / (z.m_nBroj - 1));
                if (razmaci) razmaci->push_back(z.m_dRazmak);
            }
        }
        s += z.m_dDuzina;
    }
    return t;
}

int ClSerijaUzengija::BrojUZonama() const
{
    return UBroj(UkupnoUZonama());
}

// Neighbouring zones share a bar, so each adds its count less one to a single starting bar: 5 and
// 3 give 1 + 4 + 2 = 7. The sum is 64 bits wide so that callers can multiply it before narrowing
// it with UBroj.
int64_t ClSerijaUzengija::UkupnoUZonama() const
{
    int64_t n = 1;
    for (const ClSegSer& z : m_segmenti)
        n += (int64_t)z.m_nBroj - 1;
    return n;
}

// Asked for the specification only, a series kept out of it counts 0; otherwise the bars of one
// row are multiplied by the block factor.
int ClSerijaUzengija::GetBrojSipki(int onlyInSpecification) const
{
    if (onlyInSpecification && !m_bSpecifikacija) return 0;
    return UBroj(UkupnoUZonama() * UmnozakUBloku());
}

// With a fixed shape one bar length is multiplied by the count: 7 bars of 200 with 20 of hooks in
// 3 insertions give 220 * 7 * 3 = 4620. A varying position has a different shape at each place, so
// there the bars are summed one by one. A series outside the specification, or without a readable
// parent, gives 0.
double ClSerijaUzengija::GetUkupnaDuzina() const
{
    if (!m_bSpecifikacija) return 0.0;
    SRoditelj roditelj(*this);
    if (!roditelj.p) return 0.0;
    const double kuke = DodatakKuka(*roditelj.p);
    // Bars and length alike are counted in every insertion of the block.
    const int umnozak = UmnozakUBloku();
    const auto* var = ClVarPozicijaSipke::cast(roditelj.p);
    if (!var) return (kuke + DuzinaSipke(roditelj.p->GetGeometry())) * BrojUZonama() * umnozak;
    const double L = m_SegFunc.GetLength();
    double ukupno = 0;
    for (double t : GetPolozajeSipki())
    {
        ClGePolyline3d oblik;
        var->GetGeometryAt(oblik, t, L);
        ukupno += (DuzinaSipke(oblik) + kuke) * umnozak;
    }
    return ukupno;
}

// Replaces the path and stretches the zones to fill it. Zones of 30 and 10 on a path of 80 have
// the sum 40, so each doubles to 60 and 20. The work is done on a copy, which SetSegments takes
// over at the end.
int ClSerijaUzengija::SetSegFunc(const ClSegFunc& funkcija)
{
    m_SegFunc = funkcija;
    const double L = m_SegFunc.GetLength();
    std::vector<ClSegSer> zone = m_segmenti;
    if (zone.empty())
    {
        ClSegSer z;
        z.SetDuzina(L);
        z.SetRazmak(std::min(10.0, z.m_dDuzina));
        zone.push_back(z);
    }
    double S = 0;
    for (ClSegSer& z : zone)
    {
        // A zone of practically no length would stay at nothing under any factor, so it enters the
        // proportion with length 1.
        if (z.m_dDuzina < gLegacyTol.equalPoint()) z.SetDuzina(1);
        S += z.m_dDuzina;
    }
    if (S > 0)
        for (ClSegSer& z : zone)
            z.SetDuzina(z.m_dDuzina * L / S);
    SetSegments(zone);
    return 1;
}

void ClSerijaUzengija::SetGeometrija(ClGePolyline3d poly)
{
    ClSegFunc f;
    f.SetFromPolyline(poly);
    SetSegFunc(f);
}

// Hands out a copy and 1; the dot series overrides this with 0 and leaves out untouched.
int ClSerijaUzengija::GetSegFunc(ClSegFunc& out) const
{
    out = m_SegFunc;
    return 1;
}

ClGePolyline3d& ClSerijaUzengija::GetGeometrija(ClGePolyline3d& out) const
{
    out = m_SegFunc.GetPolyline();
    return out;
}

ClGePolyline3d& ClSerijaUzengija::GetOblikSipke(ClGePolyline3d& out, int& followsPosition) const
{
    out = ClGePolyline3d();
    followsPosition = 0;
    return out;
}

AcGePoint3d& ClSerijaUzengija::GetRefTackuKotneLinije(AcGePoint3d& out) const
{
    AcGePoint3d p3, p0;
    const ClGePolyline3d poli = m_SegFunc.GetPolyline();
    // Side 3 of the outline is the first bar, run from the far path back to the near one, so p3 is
    // its far end and p0 its near end.
    poli.SGetAt(3, p3, p0);
    out = (m_bKotaNaPocetku ? p0 : p3) + m_vPomakKotneLinije;
    return out;
}

int ClSerijaUzengija::GetUzengijaPozicije() const
{
    SRoditelj roditelj(*this);
    if (!roditelj.p)
    {
        LegacyCheckFailed(kIzvor, __LINE__, L"ClSerijaUzengija::GetUzengijaPozicije");
        return 0;
    }
    // The flag is read before the guard's destructor closes the position.
    return roditelj.p->GetUzengija();
}

namespace
{
// The one point where the line meets segment n of the polyline; false for none or more.
bool JednaTacka(const ClGePolyline3d& poli, int n, const AcGeLinearEnt3d& linija, AcGePoint3d& tacka)
{
    // The single side is copied into a polyline of its own so that crossings with the other sides
    // of the outline are not counted.
    ClGePolyline3d segment;
    AcGePoint3d a, m, b;
    if (poli.IsArcSegment(n))
    {
        if (!poli.SGetAtArc(n, a, m, b) || !segment.AppendSegment(AcGeCircArc3d(a, m, b))) return false;
    }
    else if (!poli.SGetAt(n, a, b) || !segment.AppendSegment(AcGeLineSeg3d(a, b)))
        return false;
    AcGePoint3dArray tacke;
    segment.IntersectWith(linija, tacke);
    if (tacke.length() != 1) return false;
    tacka = tacke[0];
    return true;
}

// Where segment a0 a1 meets segment b0 b1; false when they miss.
bool PresekDuzi(const AcGePoint3d& a0, const AcGePoint3d& a1, const AcGePoint3d& b0, const AcGePoint3d& b1,
                AcGePoint3d& x)
{
    // Solves both segments for their parameters through the cross product n. For (0,0)-(10,0) and
    // (4,-5)-(4,5), nn is 10000, s is 0.4 and r is 0.5, so x is (4,0). The segments are taken to
    // lie in one plane: a gap along n is not measured.
    const AcGeVector3d u = a1 - a0, v = b1 - b0, n = u.crossProduct(v);
    const double nn = n.dotProduct(n);
    // Parallel segments and segments of no length have no single crossing, and dividing by nn
    // would fail.
    if (nn <= 1e-24) return false;
    const double s = (b0 - a0).crossProduct(v).dotProduct(n) / nn,
                 r = (b0 - a0).crossProduct(u).dotProduct(n) / nn;
    const double tol = 1e-9;
    if (s < -tol || s > 1 + tol || r < -tol || r > 1 + tol) return false;
    x = a0 + u * s;
    return true;
}
} // namespace

// Cuts sides 0 and 2 of the outline, the two paths, with the section line, then looks for the
// first pair of neighbouring bars whose midpoints lie on either side of the cut A-B. razmak and
// orijentacija get defaults first, so they are set even when 0 is returned.
int ClSerijaUzengija::PresekUzengije(const AcGeLinearEnt3d& presek, AcGeLineSeg3d& sipka, double& parametar,
                                     double& razmak, int& orijentacija) const
{
    razmak = 10;
    orijentacija = 0;
    ClGePolyline3d poli = m_SegFunc.GetPolyline();
    poli.transformBy(m_Matrix);
    AcGePoint3d A, B;
    if (!JednaTacka(poli, 0, presek, A) || !JednaTacka(poli, 2, presek, B)) return 0;
    std::vector<double> razmaci;
    const std::vector<double> t = GetPolozajeSipki(&razmaci);
    const double L = m_SegFunc.GetLength();
    auto Postavljena = [&](double ti, AcGeLineSeg3d& out)
    {
        if (!m_SegFunc.Intersect(ti, L, out)) return false;
        AcGePoint3d a = out.startPoint(), b = out.endPoint();
        out.set(a.transformBy(m_Matrix), b.transformBy(m_Matrix));
        return true;
    };
    bool nadjen = false;
    for (size_t i = 0; i + 1 < t.size() && !nadjen; ++i)
    {
        AcGeLineSeg3d b0, b1;
        // A bar that cannot be placed drops both pairs it belongs to; the search goes on with the
        // next pair.
        if (!Postavljena(t[i], b0) || !Postavljena(t[i + 1], b1)) continue;
        AcGePoint3d X;
        if (!PresekDuzi(b0.midPoint(), b1.midPoint(), A, B, X)) continue;
        const double d0 = X.distanceTo(b0.midPoint()), d1 = X.distanceTo(b1.midPoint());
        // Interpolates by distance between the midpoints: with bars at 20 and 30 and X 3 from the
        // first and 7 from the second, the place is 23. Coinciding midpoints would divide by zero,
        // so they give the first bar's place.
        parametar = d0 + d1 > 0 ? t[i] + d0 / (d0 + d1) * (t[i + 1] - t[i]) : t[i];
        razmak = razmaci[i];
        nadjen = true;
    }
    if (!nadjen) return 0;
    // lokalna stays in the series' own frame because its length is compared with the shape's
    // extents below; sipka is the same line in the drawing. Both need the place as a distance, so
    // it is divided by L only after them.
    AcGeLineSeg3d lokalna;
    m_SegFunc.Intersect(parametar, L, lokalna);
    Postavljena(parametar, sipka);
    parametar = L > 0 ? parametar / L : 0;
    AcDbObject* o = nullptr;
    if (OpenParent(o) != Acad::eOk)
    {
        LegacyCheckFailed(kIzvor, __LINE__, L"ClSerijaUzengija::PresekUzengije");
        // The crossing itself is known by now, so the answer is still 1, with orijentacija left at
        // 0.
        return 1;
    }
    ClGePolyline3d oblik;
    if (const auto* var = ClVarPozicijaSipke::cast(o))
        var->GetGeometryAt(oblik, parametar, 1);
    else if (const auto* p = ClPozicijaSipkeBase::cast(o))
        oblik = p->GetGeometry();
    o->close();
    const AcGeLineSeg3d okvir = oblik.GetExtents();
    const double g = lokalna.length(), dx = okvir.endPoint().x - okvir.startPoint().x,
                 dy = okvir.endPoint().y - okvir.startPoint().y;
    // Compares the bar line's length with the two sides of the shape's box: for length 30 and a
    // box of 30 by 50 the differences are 0 in x and 20 in y, which gives 1. Equal differences
    // give 0.
    orijentacija = std::fabs(std::fabs(dy) - g) > std::fabs(std::fabs(dx) - g) ? 1 : 0;
    return 1;
}

AcDbObjectId& ClSerijaUzengija::ChangePozicija(AcDbObjectId& out, const AcDbObjectId& oplata, int broj)
{
    return PremestiUPoziciju(out, oplata, broj, false);
}

Acad::ErrorStatus ClSerijaUzengija::GetExtents(AcGePoint3d& lower, AcGePoint3d& upper) const
{
    // The outline is transformed before its box is taken; turning a finished box would not give
    // the tight one. The dimension line is not part of these extents.
    ClGePolyline3d poli = m_SegFunc.GetPolyline();
    poli.transformBy(m_Matrix);
    const AcGeLineSeg3d okvir = poli.GetExtents();
    lower = okvir.startPoint();
    upper = okvir.endPoint();
    return Acad::eOk;
}

Acad::ErrorStatus ClSerijaUzengija::getStartPoint(AcGePoint3d& point) const
{
    AcGeLineSeg3d prva;
    // Place 0 on a length of 1 is the first bar whatever the real path length; getEndPoint asks
    // for 1 of 1 in the same way.
    if (!m_SegFunc.Intersect(0, 1, prva)) return Acad::eInvalidInput;
    point = prva.startPoint().transformBy(m_Matrix);
    return Acad::eOk;
}

Acad::ErrorStatus ClSerijaUzengija::getEndPoint(AcGePoint3d& point) const
{
    AcGeLineSeg3d poslednja;
    if (!m_SegFunc.Intersect(1, 1, poslednja)) return Acad::eInvalidInput;
    // The bar's start again, not its end: both points lie on the near path, so together they span
    // the series along it.
    point = poslednja.startPoint().transformBy(m_Matrix);
    return Acad::eOk;
}

Acad::ErrorStatus ClSerijaUzengija::transformBy(const AcGeMatrix3d& xform)
{
    TransformMatrix(xform);
    return Acad::eOk;
}

Acad::ErrorStatus ClSerijaUzengija::subErase(bool erasing)
{
    if (Acad::ErrorStatus es = ClSerija::subErase(erasing)) return es;
    // Runs only after the base class accepted the erase; undoing an erase does not come here.
    if (erasing) NapustiPromenljivuPoziciju();
    return Acad::eOk;
}

Acad::ErrorStatus ClSerijaUzengija::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = ClSerija::dwgOutFields(filer)) return es;
    // The version number, then the fields in the order dwgInFields expects for version 4. The two
    // methods have to change together.
    for (int32_t v : {4, m_bBrojUOznaci, m_bIstaSipka, m_nRezerva})
        filer->writeBytes(&v, 4);
    const double pomak[3] = {m_vPomakKotneLinije.x, m_vPomakKotneLinije.y, m_vPomakKotneLinije.z};
    filer->writeBytes(pomak, sizeof pomak);
    for (int32_t v : {m_bKotaNaPocetku, m_bKrug, m_nNacinPrikaza})
        filer->writeBytes(&v, 4);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    return m_SegFunc.dwgOutFields(filer);
}

Acad::ErrorStatus ClSerijaUzengija::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = ClSerija::dwgInFields(filer)) return es;
    int32_t verzija = 0;
    if (Acad::ErrorStatus es = filer->readBytes(&verzija, 4)) return es;
    if (verzija < 1 || verzija > 4) return RefuseLegacyRecord(filer);
    int32_t brojUOznaci = m_bBrojUOznaci, istaSipka = m_bIstaSipka, rezerva = m_nRezerva, naPocetku = 0,
            krug = 0, nacin = 0;
    double pomak[3] = {0, 0, 0};
    // Newer versions put their field right after the version number, so the newest is read first:
    // version 2 holds only rezerva ahead of the offset, version 3 istaSipka and rezerva. A field
    // the record lacks keeps the member's present value.
    if (verzija >= 4) filer->readBytes(&brojUOznaci, 4);
    if (verzija >= 3) filer->readBytes(&istaSipka, 4);
    if (verzija >= 2) filer->readBytes(&rezerva, 4);
    filer->readBytes(pomak, sizeof pomak);
    filer->readBytes(&naPocetku, 4);
    filer->readBytes(&krug, 4);
    filer->readBytes(&nacin, 4);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    ClSegFunc funkcija;
    if (Acad::ErrorStatus es = funkcija.dwgInFields(filer)) return es;
    // Members are assigned only once the whole record was read, so a failed read leaves this
    // class's fields as they were.
    m_bBrojUOznaci = brojUOznaci;
    m_bIstaSipka = istaSipka;
    m_nRezerva = rezerva;
    m_vPomakKotneLinije = AcGeVector3d(pomak[0], pomak[1], pomak[2]);
    m_bKotaNaPocetku = naPocetku;
    m_bKrug = krug;
    m_nNacinPrikaza = nacin;
    m_SegFunc = funkcija;
    return Acad::eOk;
}

int ClSerijaTackica::GetBrojSipki(int onlyInSpecification) const
{
    if (onlyInSpecification && !m_bSpecifikacija) return 0;
    // Bars on two faces count twice: 7 places, two faces and 3 insertions give 42. Dvostrana is
    // false when both dots belong to the same bar.
    return UBroj(UkupnoUZonama() * (Dvostrana() ? 2 : 1) * UmnozakUBloku());
}

double ClSerijaTackica::GetUkupnaDuzina() const
{
    return ClSerijaUzengija::GetUkupnaDuzina() * (Dvostrana() ? 2 : 1);
}

Acad::ErrorStatus ClSerijaTackica::dwgOutFields(AcDbDwgFiler* filer) const
{
    if (Acad::ErrorStatus es = ClSerijaUzengija::dwgOutFields(filer)) return es;
    // The 0 fills the place that dwgInFields reads into ranije from version 2 on and then drops;
    // without it m_bObostrano would be read from the wrong position.
    for (int32_t v : {3, 0, m_bObostrano})
        filer->writeBytes(&v, 4);
    return filer->filerStatus();
}

Acad::ErrorStatus ClSerijaTackica::dwgInFields(AcDbDwgFiler* filer)
{
    if (Acad::ErrorStatus es = ClSerijaUzengija::dwgInFields(filer)) return es;
    int32_t verzija = 0, ranije = 0, obostrano = 0;
    if (Acad::ErrorStatus es = filer->readBytes(&verzija, 4)) return es;
    if (verzija < 1 || verzija > 3) return RefuseLegacyRecord(filer);
    if (verzija >= 2) filer->readBytes(&ranije, 4);
    filer->readBytes(&obostrano, 4);
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    m_bObostrano = obostrano;
    return Acad::eOk;
}
