// The editing of a slab series in an unconverted drawing: its grips, the moves of the
// representative bar and of the distribution segment, and the refits to a new bar shape or a
// new parent position.
#include "s3convert/Series/SerijaUPloci.h"

#include "host/AcArray.h"
#include "host/Arx.h"
#include "host/DwgFiler.h"
#include "host/ge/AcGeCircArc3d.h"
#include "host/ge/AcGeLine3d.h"
#include "host/ge/AcGeRay3d.h"
#include "s3convert/Config/ClSettings.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/GePoly/DrawKota.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
using s3poly::ClGePolyline3d;
constexpr double kPi = 3.14159265358979323846;

double Tol()
{
    return s3poly::GetGlobalTolerance().equalPoint();
}

AcGeMatrix3d Pomak(const AcGeVector3d& v)
{
    // The identity axes with a moved origin make a pure shift, without turn or scale.
    AcGeMatrix3d m;
    m.setCoordSystem(AcGePoint3d(v.x, v.y, v.z), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0),
                     AcGeVector3d(0, 0, 1));
    return m;
}

bool Ima(const AcDbIntArray& indeksi, int i)
{
    for (int k = 0; k < indeksi.length(); ++k)
        if (indeksi[k] == i) return true;
    return false;
}

// The points of the arc on the line (a ray when asked): none, one or two.
int NaLuku(const AcGeCircArc3d& luk, const AcGeLinearEnt3d& linija, AcGePoint3d& p1, AcGePoint3d& p2)
{
    int n = 0;
    if (!luk.intersectWith(linija, n, p1, p2)) return 0;
    return n;
}

// Where the line through p along u meets the segment a b; false for a miss or parallel lines.
bool NaDuzi(const AcGeLinearEnt3d& linija, const AcGePoint3d& a, const AcGePoint3d& b, AcGePoint3d& x)
{
    return linija.intersectWith(AcGeLineSeg3d(a, b), x);
}
} // namespace

std::vector<BYTE> ClSerijaUPloci::Snimi() const
{
    // Snimi and Vrati must use the same version and filer kind, and the snapshot holds just what
    // dwgOutFields writes. A member left out of that record would not come back after a refused
    // edit.
    AcDbDwgFiler pisac(AcDb::kDHL_CURRENT, AcDb::kDeepCloneFiler);
    pisac.setDatabase(database());
    dwgOutFields(&pisac);
    return pisac.bytes();
}

void ClSerijaUPloci::Vrati(const std::vector<BYTE>& snimak)
{
    AcDbDwgFiler citac(snimak, AcDb::kDHL_CURRENT, AcDb::kDeepCloneFiler);
    citac.setDatabase(database());
    dwgInFields(&citac);
}

void ClSerijaUPloci::SacuvajOblik()
{
    // A series with its own shape must not have it overwritten here by the computed one.
    if (m_bSopstveniOblik || GetParentKind() != 1) return;
    ClGePolyline3d oblik;
    m_SopstveniOblik = GetOblikReprezenta(oblik);
}

double ClSerijaUPloci::DuzinaOznake() const
{
    std::wstring broj, tekst;
    if (!GetTekstOznake(broj, tekst)) return 0.0;
    AcGePoint3d sidro = m_tTackaOznake;
    AcGeVector3d smer = m_vSmerOznake, normala(0, 0, 1), velicina;
    if (smer.length() <= Tol()) smer = AcGeVector3d(1, 0, 0);
    // The null draw target asks for the measure alone: the size comes back in velicina, and its x
    // is the length along the label. Without a label the length is 0, which puts the label's end
    // on its point.
    s3poly::DrawDimensionText(nullptr, std::stoi(broj), L"S3TS1", (Adesk::UInt16)ClSettings::GetValue(8, 0),
                              (Adesk::UInt16)ClSettings::GetValue(10, 0), tekst.c_str(), L"S3TS2",
                              (Adesk::UInt16)ClSettings::GetValue(9, 0), ClS3App::GetDrawingScale(database()),
                              0, 0, m_bNoviStilOznake ? 6 : 2, &sidro, &smer, &normala, true, &velicina);
    return velicina.x;
}

Acad::ErrorStatus ClSerijaUPloci::subGetGripPoints(AcGePoint3dArray&, AcDbIntArray&, AcDbIntArray&) const
{
    return Acad::eNotImplementedYet;
}

Acad::ErrorStatus ClSerijaUPloci::MoveGripPointsOff(const AcDbIntArray&, const AcGeVector3d&)
{
    return Acad::eNotImplementedYet;
}

Acad::ErrorStatus ClSerijaUPloci::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset)
{
    assertWriteEnabled();
    if (ClSettings::GetGripVrednost() == 1) return MoveGripPointsOff(indices, offset);
    if (HasLockedSibling()) return Acad::eInvalidInput;
    // No correction of the offset by the user coordinate system is installed.
    AcGeVector3d delta = offset;
    // The offset arrives in drawing coordinates, while the line, shape and label are stored in the
    // series' frame.
    delta.transformBy(m_Matrix.inverse());
    // The snapshot has to precede the first change, because the branches below write members
    // before they know whether the move is accepted. Odbij puts this state back.
    const std::vector<BYTE> pre = Snimi();
    const double tol = Tol();
    // The grip numbers hang on d. For a straight line d is 2: 0 and 1 are its ends, 2 and 3 the
    // bar's ends, 4 and 5 the label, 6 and 7 the first bar, 8 and 9 the last. A circle counts as
    // two as well, its centre and its start.
    const int d = m_bKrug ? 2 : m_LinijaRaspodele.GetVertexCount();
    // The whole move is recognised by the number of indices, not by their values. The shift is
    // multiplied on the left of the shape transform so that it acts after it, in the series'
    // frame.
    if (indices.length() == d + 4)
    {
        const AcGeMatrix3d T = Pomak(delta);
        m_tTackaOznake += delta;
        m_LinijaRaspodele.transformBy(T);
        m_SopstveniOblik.transformBy(T);
        m_mTransformacijaOblika = T * m_mTransformacijaOblika;
        recordGraphicsModified();
        return Acad::eOk;
    }
    // The drawn bar must still cross the distribution segment.
    auto Preseca = [this]
    {
        // The test uses the bar as drawn, with bends and hooks, not the stored shape.
        ClGePolyline3d oblik;
        GetIscrtaniOblik(oblik);
        AcGePoint3d x;
        AcGeVector3d m;
        return GetPresekSaRaspodelom(oblik, x, m) != 0;
    };
    auto Odbij = [&]
    {
        Vrati(pre);
        return Acad::eInvalidInput;
    };
    AcGePoint3d S, E;
    AcGeCircArc3d luk;
    bool jeLuk = false;
    const bool imaSegment = Segment(S, E, &luk, jeLuk);

    // The representative bar: its start or its end.
    int reprezent = -1;
    for (int k = 0; k < indices.length() && reprezent < 0; ++k)
        if (indices[k] == d || indices[k] == d + 1) reprezent = indices[k];
    if (reprezent >= 0 && imaSegment)
    {
        AcGeLineSeg3d Br;
        GetSegmentReprezenta(Br);
        const double L0 = Br.length();
        const AcGeVector3d u = L0 > tol ? (Br.endPoint() - Br.startPoint()).normal() : AcGeVector3d(1, 0, 0);
        // The start is found back from the crossing: with length 200 and fraction 0.25 it lies 50
        // before the point on the distribution. For either grip the bar is first shifted whole,
        // and the end grip is corrected for a changed length later.
        const AcGePoint3d A = GetTackaReprezenta() - u * (L0 * m_dParamPresekaSred);
        AcGePoint3d A1 = A + delta;
        const bool kraj = reprezent == d + 1;
        double c = m_dParamPresekaSred;
        // The length is measured anew after the parameter changes, since a variable position can
        // give a bar of another length there.
        auto Duzina = [this]
        {
            AcGeLineSeg3d Bn;
            return GetSegmentReprezenta(Bn).length();
        };
        if (!jeLuk)
        {
            AcGePoint3d X;
            // A ray from the moved start must still meet the segment; on a miss both the position
            // and the fraction stay. The end grip keeps the dragged end in place, so a longer bar
            // grows at its start: with L0 200, L1 220 and 50 from A1 to X the fraction is 50 / 220
            // for the start grip and 70 / 220 for the end grip.
            if (NaDuzi(AcGeRay3d(A1, u), S, E, X) && S.distanceTo(E) > tol)
            {
                SetParamReprezenta(std::clamp(X.distanceTo(S) / S.distanceTo(E), 0.0, 1.0));
                const double L1 = Duzina();
                if (L1 > tol) c = (A1.distanceTo(X) + (kraj ? L1 - L0 : 0.0)) / L1;
            }
        }
        else if (!m_bRadijalno)
        {
            AcGePoint3d X, p1, p2;
            // The forward ray is preferred. If only the line backwards meets the arc once, the
            // bar's start is put on the arc itself; otherwise the nearer end of the arc serves as
            // the crossing.
            if (NaLuku(luk, AcGeRay3d(A1, u), p1, p2) == 1)
                X = p1;
            else if (NaLuku(luk, AcGeLine3d(A1, u), p1, p2) == 1)
                A1 = X = p1;
            else
                X = A1.distanceTo(S) < A1.distanceTo(E) ? S : E;
            // Bars that are not radial are spaced along the chord, so the point on the arc is
            // projected onto it before its parameter is taken.
            const AcGeLine3d tetiva(S, E - S);
            const AcGePoint3d Z = tetiva.closestPointTo(X);
            if (S.distanceTo(E) > tol)
                SetParamReprezenta(std::clamp(Z.distanceTo(S) / S.distanceTo(E), tol, 1 - tol));
            const double L1 = Duzina();
            // The sign tells on which side of the start the crossing lies. A crossing behind the
            // start gives a negative fraction, which the clamp below turns into 0.
            const double smer = X.distanceTo(A1) > tol ? u.dotProduct((X - A1).normal()) : 1.0;
            if (L1 > tol) c = smer * (A1.distanceTo(X) + (kraj ? L1 - L0 : 0.0)) / L1;
        }
        else
        {
            const AcGePoint3d C = luk.center(), kraj0 = kraj ? Br.endPoint() : Br.startPoint(),
                              kraj1 = kraj0 + delta;
            const double R = luk.radius(), duzinaLuka = luk.length(luk.startAng(), luk.endAng());
            // A radial bar is placed by the angle of its dragged end about the centre, measured
            // from the arc's start. On a quarter arc of radius 100 (length 157.08) an end at 45
            // degrees gives 0.7854 * 100 / 157.08 = 0.5.
            double ugao = (S - C).angleTo(kraj1 - C, luk.normal());
            if (ugao < 0) ugao += 2 * kPi;
            if (duzinaLuka > tol) SetParamReprezenta(std::clamp(ugao * R / duzinaLuka, 0.02, 0.98));
            const double L1 = Duzina(), r0 = kraj0.distanceTo(C), r1 = kraj1.distanceTo(C);
            if (L1 > tol)
            {
                // k is the part of the bar between the dragged end and the arc, counted outward or
                // inward by the side on which that end lay before. With R 100, length 80 and the
                // end dragged to 150 from the centre k is 0.625, so the end grip sets the fraction
                // 0.375.
                const double k = (r0 >= R ? r1 - R : R - r1) / L1;
                c = kraj ? 1 - k : k;
            }
        }
        c = std::clamp(c, 0.0, 1.0);
        m_dParamPresekaSred = c;
        // Radial bars share one crossing fraction, so the three stored values are kept equal.
        if (m_bRadijalno) m_dParamPresekaPoc = m_dParamPresekaKraj = c;
        if (!Preseca()) return Odbij();
    }

    // The label: its point, its end (which turns it).
    if (Ima(indices, d + 2) || Ima(indices, d + 3))
    {
        const AcGeVector3d smer =
            m_vSmerOznake.length() > tol ? m_vSmerOznake.normal() : AcGeVector3d(1, 0, 0);
        // The label's end is taken before its point moves. With both grips the label shifts
        // without turning, with the end grip alone it turns about its point, and with the point
        // grip alone it keeps its direction.
        const AcGePoint3d kraj = m_tTackaOznake + smer * DuzinaOznake() + delta;
        if (Ima(indices, d + 2)) m_tTackaOznake += delta;
        if (Ima(indices, d + 3) && kraj.distanceTo(m_tTackaOznake) > tol)
            m_vSmerOznake = (kraj - m_tTackaOznake).normal();
    }

    // The distribution line, when the representative bar did not move.
    bool pomerena = false;
    for (int k = 0; k < indices.length(); ++k)
        pomerena = pomerena || (indices[k] >= 0 && indices[k] < d);
    // A representative bar grip takes precedence: when one is among the indices, the line's own
    // grips are ignored.
    if (reprezent < 0 && pomerena && imaSegment)
    {
        if (m_bKrug)
        {
            // Grip 1 is the circle's start, the point its radius runs to.
            const bool promenjen =
                Ima(indices, 0) ? MoveArcCentre(luk.center() + delta) != 0 : SetCircleRadius(S + delta) != 0;
            if (!promenjen) return Odbij();
        }
        else if (jeLuk)
        {
            AcGePoint3d v[3];
            for (int i = 0; i < 3; ++i)
            {
                m_LinijaRaspodele.PGetAt(i, v[i]);
                if (Ima(indices, i)) v[i] += delta;
            }
            // Three points in a line make no arc.
            const double strela = (v[2] - v[0]).length() > tol
                                      ? (v[2] - v[0]).normal().crossProduct(v[1] - v[0]).length()
                                      : 0.0;
            // The new arc is tried on a copy, so the stored line changes only in
            // SetLinijaRaspodele, the last of the tests. For bars that are not radial the arc must
            // also pass IsArcAcrossBars.
            ClGePolyline3d kopija = m_LinijaRaspodele;
            if (strela <= tol || !kopija.SSetAt(0, v[0], v[1], v[2]) ||
                (!m_bRadijalno && !IsArcAcrossBars(kopija)) || !SetLinijaRaspodele(kopija))
                return Odbij();
        }
        else
        {
            const bool pocetak = Ima(indices, 0), kraj = Ima(indices, 1);
            const AcGePoint3d S1 = pocetak ? S + delta : S, E1 = kraj ? E + delta : E;
            const double l0 = S.distanceTo(E), l1 = S1.distanceTo(E1);
            if (pocetak != kraj)
            {
                if (l1 < tol) return Odbij();
                const double t = m_dParamReprezenta;
                // With one end moved, the representative bar keeps its distance from the fixed
                // end. Stretching a line from 100 to 200 with the bar at 0.5 gives 0.25 when the
                // end moved and 0.75 when the start moved.
                SetParamReprezenta(std::clamp(kraj ? t * l0 / l1 : 1 - (1 - t) * l0 / l1, 0.0, 1.0));
            }
            else
            {
                // With both ends moved, the line slides under a bar that stays put. A shift of 20
                // along a bar of length 200 takes the crossing from 0.5 to 0.6, and a shift of 10
                // along a line of length 100 takes the position from 0.5 to 0.4.
                AcGeLineSeg3d Br;
                GetSegmentReprezenta(Br);
                const double L0 = Br.length();
                const AcGeVector3d u =
                    L0 > tol ? (Br.endPoint() - Br.startPoint()).normal() : AcGeVector3d(0, 0, 0);
                if (L0 > tol)
                    m_dParamPresekaSred =
                        std::clamp(m_dParamPresekaSred + delta.dotProduct(u) / L0, 0.02, 0.98);
                if (l0 > tol)
                    SetParamReprezenta(std::clamp(
                        m_dParamReprezenta - delta.dotProduct(GetSmerReprezenta()) / l0, 0.02, 0.98));
            }
            ClGePolyline3d kopija = m_LinijaRaspodele;
            // The parameters above are already written at this point, so a failure of any of the
            // three must go through Odbij.
            if (!kopija.MoveSegment(0, S1, E1) || !SetLinijaRaspodele(kopija) || !Preseca()) return Odbij();
        }
    }

    // The first and the last bar, in full display.
    if (m_bPunPrikaz && imaSegment)
    {
        // Each row holds the first of a bar's two grips, its position, the segment's end it
        // crosses and the fraction to be written through the pointer.
        const struct
        {
            int grip;
            double t;
            AcGePoint3d kraj;
            double* parametar;
        } krajnje[] = {{d + 4, 0.0, S, &m_dParamPresekaPoc}, {d + 6, 1.0, E, &m_dParamPresekaKraj}};
        for (const auto& k : krajnje)
        {
            if (!Ima(indices, k.grip) && !Ima(indices, k.grip + 1)) continue;
            AcGeLineSeg3d B;
            GetSegmentSipke(B, k.t);
            if (B.length() <= tol) continue;
            // Either grip shifts the bar along itself; the part of the drag across the bar is
            // dropped by the projection.
            const AcGePoint3d Q = AcGeLine3d(B.startPoint(), B.endPoint() - B.startPoint())
                                      .closestPointTo(B.startPoint() + delta);
            if ((k.kraj - Q).dotProduct(B.endPoint() - B.startPoint()) <= 0) continue;
            // With length 200, the crossing at 0.5 and a shift of 30 along the bar, the start is
            // left 70 before the crossing and the fraction becomes 0.35. A bar moved off its
            // crossing is skipped without refusing the rest of the move.
            const double f = Q.distanceTo(k.kraj) / B.length();
            if (!(f > 0 && f < 1)) continue;
            *k.parametar = f;
            if (m_bRadijalno) m_dParamPresekaPoc = m_dParamPresekaKraj = m_dParamPresekaSred = f;
        }
    }
    // This is reached only by accepted moves. The representative bar is stored as the shape even
    // though the series still follows its position, and the flag records that.
    if (!m_bSopstveniOblik)
    {
        ClGePolyline3d oblik;
        m_SopstveniOblik = GetOblikReprezenta(oblik);
        m_bOblikSacuvan = 1;
    }
    recordGraphicsModified();
    return Acad::eOk;
}

int ClSerijaUPloci::MoveArcCentre(const AcGePoint3d& tacka)
{
    AcGePoint3d s, m, e;
    if (!m_LinijaRaspodele.IsArcSegment(0) || !m_LinijaRaspodele.SGetAtArc(0, s, m, e)) return 0;
    // The three points get the same shift, so the radius and the sweep stay as they were.
    const AcGeVector3d d = tacka - AcGeCircArc3d(s, m, e).center();
    ClGePolyline3d kopija = m_LinijaRaspodele;
    if (!kopija.SetSegment(0, AcGeCircArc3d(s + d, m + d, e + d))) return 0;
    return SetLinijaRaspodele(kopija);
}

int ClSerijaUPloci::IsArcAcrossBars(ClGePolyline3d linija) const
{
    AcGePoint3d s, m, e;
    if (!linija.IsArcSegment(0) || !linija.SGetAtArc(0, s, m, e)) return 0;
    const AcGeCircArc3d luk(s, m, e);
    // A half circle has a bulge of 1, so an arc that reaches it is turned down before the bars are
    // looked at.
    if (std::fabs(s3poly::GetArcBulge(luk)) > 1 - Tol()) return 0;
    AcGeLineSeg3d Br;
    GetSegmentReprezenta(Br);
    const AcGeVector3d b = Br.endPoint() - Br.startPoint();
    if (b.length() <= Tol()) return 0;
    // The radius turned by a right angle either way is the tangent in both senses. A bar parallel
    // to it at the start or the end would only touch the arc there, not cross it.
    for (const AcGePoint3d& p : {e, s})
        for (double ugao : {-kPi / 2, kPi / 2})
        {
            AcGeVector3d r = (p - luk.center()).normal();
            r.rotateBy(ugao, luk.normal());
            if (r.isParallelTo(b.normal())) return 0;
        }
    return 1;
}

void ClSerijaUPloci::GetReferenceSegmentsAt(const ClGePolyline3d& oblik, const AcGePoint3d& Q,
                                            AcGeLineSeg3d& ref, AcGeLineSeg3d& popreko) const
{
    ClGePolyline3d kanonski;
    MakeCanonicalShape(kanonski, oblik);
    // K carries points from the shape's place into its canonical place, where the box is upright
    // and the two segments are simply level and vertical. The inverse brings them back at the end.
    const AcGeMatrix3d K = kanonski.GetLCS() * oblik.GetLCS().inverse(), nazad = K.inverse();
    const AcGeLineSeg3d okvir = kanonski.GetExtents();
    const AcGePoint3d q = AcGePoint3d(Q).transformBy(K);
    const AcGeLineSeg3d vodoravna(AcGePoint3d(okvir.startPoint().x, q.y, q.z),
                                  AcGePoint3d(okvir.endPoint().x, q.y, q.z));
    const AcGeLineSeg3d uspravna(AcGePoint3d(q.x, okvir.startPoint().y, q.z),
                                 AcGePoint3d(q.x, okvir.endPoint().y, q.z));
    // Within each group of three the selectors give the same result here, because Q already fixes
    // where the segments run. A selector outside 0 to 5 gives segments of no length, which
    // PrilagodiObliku takes as a failed try.
    if (m_nReferentnaLinija >= 0 && m_nReferentnaLinija <= 2)
        ref = vodoravna, popreko = uspravna;
    else if (m_nReferentnaLinija >= 3 && m_nReferentnaLinija <= 5)
        ref = uspravna, popreko = vodoravna;
    else
        ref.set(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 0, 0)), popreko = ref;
    for (AcGeLineSeg3d* s : {&ref, &popreko})
    {
        AcGePoint3d a = s->startPoint(), b = s->endPoint();
        s->set(a.transformBy(nazad), b.transformBy(nazad));
    }
}

void ClSerijaUPloci::PomeriReprezent(double t)
{
    assertWriteEnabled();
    const double tol = Tol();
    if (std::fabs(m_dParamReprezenta - t) < tol || m_nRezimReprezenta == 100 || m_bRadijalno) return;
    // The old point and the three bars have to be read before the parameter changes, since they
    // define the line or arc along which the start may travel.
    const AcGePoint3d P0 = GetTackaReprezenta();
    AcGeLineSeg3d B0, B1, Br;
    GetSegmentSipke(B0, 0);
    GetSegmentSipke(B1, 1);
    GetSegmentReprezenta(Br);
    const double staro = m_dParamReprezenta;
    SetParamReprezenta(std::clamp(t, 0.1, 0.9));
    const AcGePoint3d P1 = GetTackaReprezenta();
    AcGeLineSeg3d Bn;
    GetSegmentReprezenta(Bn);
    const double duzina = Bn.length();
    const AcGeLine3d l(Bn.startPoint(), Bn.endPoint() - Bn.startPoint());
    AcGePoint3d X;
    bool nadjen = false;
    const AcGeVector3d s01 = B1.startPoint() - B0.startPoint();
    // The cross product with a unit vector is the distance of the representative's start from the
    // line through the first and last starts. If those two coincide, the three count as straight
    // only when the third lies there too.
    const bool naPravoj = s01.length() > tol
                              ? s01.normal().crossProduct(Br.startPoint() - B0.startPoint()).length() <= tol
                              : Br.startPoint().distanceTo(B0.startPoint()) <= tol;
    if (duzina <= tol)
        nadjen = false;
    else if (naPravoj)
        nadjen = s01.length() > tol && AcGeLine3d(B0.startPoint(), s01).intersectWith(l, X);
    else
    {
        const AcGeCircArc3d luk(B0.startPoint(), Br.startPoint(), B1.startPoint());
        AcGePoint3d p1, p2;
        const int n = NaLuku(luk, l, p1, p2);
        nadjen = n > 0;
        // The bar's line can meet the arc of starts twice; the hit nearer to the new point on the
        // distribution is the start.
        X = n == 2 && p2.distanceTo(P1) < p1.distanceTo(P1) ? p2 : p1;
    }
    if (!nadjen)
    {
        // Up to here the parameter is the one member changed, so putting it back undoes the whole
        // move.
        m_dParamReprezenta = staro;
        return;
    }
    double c = X.distanceTo(P1) / duzina;
    // At least 2 units from either end, where the bar is long enough to have both.
    if (duzina >= 4) c = std::clamp(c, 2 / duzina, 1 - 2 / duzina);
    SetParamPresekaSred(c);
    m_tTackaOznake += P1 - P0;
    SacuvajOblik();
}

void ClSerijaUPloci::PomeriRaspodelu(double c)
{
    assertWriteEnabled();
    if (std::fabs(m_dParamPresekaSred - c) < Tol() || m_bRadijalno || m_LinijaRaspodele.IsArcSegment(0))
        return;
    AcGeLineSeg3d Br;
    GetSegmentReprezenta(Br);
    const double duzina = Br.length();
    if (duzina <= Tol()) return;
    const AcGeVector3d d = (Br.endPoint() - Br.startPoint()).normal();
    if (m_nRezimReprezenta == 100)
    {
        c = std::clamp(c, 0.45, 0.55);
        const AcGePoint3d P = GetTackaReprezenta();
        AcGeVector3d preko = d;
        preko.rotateBy(kPi / 2, AcGeVector3d(0, 0, 1));
        // In mode 100 the new point is sought on the bar's arc: a line square to the reference
        // segment at the new fraction must meet the arc exactly once. The distribution line and
        // the label then move by the step from the old point to that one.
        const AcGeLine3d k(P + d * ((c - m_dParamPresekaSred) * duzina), preko);
        ClGePolyline3d oblik;
        GetOblikReprezenta(oblik);
        AcGePoint3d s, m, e, Y, p2;
        if (!oblik.IsArcSegment(0) || !oblik.SGetAtArc(0, s, m, e) ||
            NaLuku(AcGeCircArc3d(s, m, e), k, Y, p2) != 1)
            return;
        const AcGeVector3d v = Y - P;
        m_dParamPresekaSred = m_dParamPresekaPoc = m_dParamPresekaKraj = c;
        m_LinijaRaspodele.transformBy(Pomak(v));
        m_tTackaOznake += v;
        SacuvajOblik();
        return;
    }
    c = std::clamp(c, 0.1, 0.9);
    AcGeLineSeg3d B0, B1;
    GetSegmentSipke(B0, 0);
    GetSegmentSipke(B1, 1);
    // The line moves by one real distance, while the fractions depend on the length of each bar.
    // From 0.5 to 0.6 on a bar of 200 is 20; a first bar of 100 then goes from 0.5 to 0.7, while
    // one of 40 would reach 1 and stop the move.
    const double delta = duzina * (c - m_dParamPresekaSred), l0 = B0.length(), l1 = B1.length();
    if (l0 <= Tol() || l1 <= Tol()) return;
    const double f0 = (l0 * m_dParamPresekaPoc + delta) / l0, f1 = (l1 * m_dParamPresekaKraj + delta) / l1;
    if (!(f0 > 0 && f0 < 1 && f1 > 0 && f1 < 1)) return;
    // The members are written only after both end bars have passed. The three fractions and the
    // line change together, so the bars stay where they lie.
    m_dParamPresekaSred = c;
    m_dParamPresekaPoc = f0;
    m_dParamPresekaKraj = f1;
    m_LinijaRaspodele.transformBy(Pomak(d * delta));
    m_tTackaOznake += d * delta;
    SacuvajOblik();
}

int ClSerijaUPloci::PrilagodiObliku(const ClGePolyline3d& N, const AcGeMatrix3d& M0, int tolerantno)
{
    assertWriteEnabled();
    const std::vector<BYTE> pre = Snimi();
    if (m_bKrug) return 0;
    const double tol = Tol();
    m_SopstveniOblik = N;
    m_bPresekNaSipki = 1;
    // The old frame is undone first and the new one applied, so the transform carries the old
    // place of the shape to the new one.
    m_mTransformacijaOblika = N.GetLCS() * M0.inverse();
    AcGePoint3d X;
    if (!FindCrossingPoint(N, m_LinijaRaspodele, X))
    {
        if (!tolerantno)
        {
            Vrati(pre);
            return 0;
        }
        AcGePoint3d V0, V1;
        m_SopstveniOblik.PGetAt(0, V0);
        m_SopstveniOblik.PGetAt(1, V1);
        m_SopstveniOblik.transformBy(Pomak(GetTackaReprezenta() - (V0 + (V1 - V0) * 0.5)));
        ClGePolyline3d kopija = N;
        kopija.SetLCS(M0.inverse());
        AcGePoint3d q0, s0;
        kopija.PGetAt(0, q0);
        m_SopstveniOblik.PGetAt(0, s0);
        m_mTransformacijaOblika = Pomak(s0 - q0);
        return 1;
    }
    AcGeLineSeg3d A, C;
    GetReferenceSegmentsAt(N, X, A, C);
    const double e = A.length(), f = C.length();
    const AcGeVector3d normala = m_LinijaRaspodele.GetNormal();
    AcGePoint3d S, E;
    AcGeCircArc3d luk;
    bool jeLuk = false;
    // dalje means that the present reference-line selector does not fit and the next one is to be
    // tried.
    bool dalje = !Segment(S, E, &luk, jeLuk) || e <= tol;
    int sledeciTolerantno = tolerantno;
    const AcGeVector3d a = e > tol ? (A.endPoint() - A.startPoint()).normal() : AcGeVector3d(1, 0, 0);
    if (!dalje && !jeLuk)
    {
        AcGePoint3d Y;
        const AcGeLineSeg3d raspodela(S, E);
        // A reference segment along the distribution has no single crossing, and one that misses
        // it has none; both go on to the next selector.
        if (A.isColinearTo(raspodela) || !A.intersectWith(raspodela, Y))
            dalje = true;
        else
        {
            SetParamReprezenta(Y.distanceTo(S) / S.distanceTo(E));
            m_dParamPresekaSred = Y.distanceTo(A.startPoint()) / e;
            // The reference direction and angle are taken from the shape as it now lies, and the
            // bar angle is set equal to the reference angle. The turn between them is then
            // nothing, and the shape is not rotated at the representative.
            m_vRefSmer = (E - S).normal();
            SetRadijalno(0);
            m_dRefUgao = m_vRefSmer.angleTo(a, normala);
            SetUgao(m_dRefUgao);
        }
    }
    else if (!dalje)
    {
        // Over an arc the tolerance holds for the first selector tried; the later ones must cross
        // the arc exactly once.
        sledeciTolerantno = 0;
        AcGePoint3d Y = X, p1, p2;
        const int n = NaLuku(luk, A, p1, p2);
        if (n == 1)
            Y = p1;
        else if (!tolerantno)
            dalje = true;
        if (!dalje)
        {
            const AcGePoint3d Cc = luk.center();
            const double r = luk.radius();
            // The radius at the crossing turned by a right angle is the tangent, the direction of
            // the distribution there for radial bars.
            m_vRefSmer = (Y - Cc).normal();
            m_vRefSmer.rotateBy(kPi / 2, normala);
            // The bar counts as radial when the cosine of its angle to the tangent is small. The
            // limit grows with the shape's width against the radius, up to 0.2: a width of 100 on
            // a radius of 1000 gives 0.1, about 5.7 degrees off the radius. A half circle or more
            // is made radial whatever the angle.
            const double g = std::clamp(f / r, tol, 0.2);
            if (std::fabs(a.dotProduct(m_vRefSmer)) <= g || std::fabs(s3poly::GetArcBulge(luk)) >= 1 - tol)
                SetRadijalno(1);
            else
            {
                SetRadijalno(0);
                m_vRefSmer = (E - S).normal();
            }
            m_dRefUgao = m_vRefSmer.angleTo(a, normala);
            SetUgao(m_dRefUgao);
            double rel = 0;
            // The position is a share of the arc's length for radial bars, and of the chord for
            // the others, to match how each kind is spread.
            if (m_bRadijalno)
            {
                const double ukupno = luk.length(luk.startAng(), luk.endAng());
                rel = ukupno > tol ? luk.length(luk.startAng(), luk.paramOf(Y)) / ukupno : 0.0;
            }
            else
                rel = AcGeLine3d(S, E - S).closestPointTo(Y).distanceTo(S) / S.distanceTo(E);
            SetParamReprezenta(rel);
            m_dParamPresekaSred = Y.distanceTo(A.startPoint()) / e;
            if (!m_bRadijalno)
            {
                // h is half the arc's sweep, which is also the angle between the chord and the
                // tangent at either end. For an arc of 60 degrees h is 30, so the first range of
                // angles runs from 30 to 150 degrees. An angle outside the ranges is moved to a
                // limit near it.
                const double ug = GetUgao(), h = std::fabs(luk.startAng() - luk.endAng()) / 2;
                const double w1 = h + tol, w2 = kPi - h - tol, w3 = h + 3 * kPi / 2 + tol,
                             w4 = 2 * kPi - h - tol;
                if (!(ug > w1 && ug < w2) && !(ug > w3 && ug < w4))
                {
                    double novi = 0;
                    if (std::fabs(ug - 3 * kPi / 2) <= std::fabs(ug - kPi / 2))
                        novi = std::fabs(ug - w3) < std::fabs(ug - w4) ? w3 : w4;
                    else
                        novi = std::fabs(ug - w1) < std::fabs(ug - w2) ? w1 : w2;
                    SetUgao(novi);
                }
            }
        }
    }
    if (dalje)
    {
        // The search goes upward from the current selector and does not return to lower ones: from
        // 3 it tries 3, 4 and 5. Passing 5 ends the recursion.
        ++m_nReferentnaLinija;
        if (m_nReferentnaLinija > 5)
        {
            Vrati(pre);
            return 0;
        }
        // Refused by every later selector too: as this run found it, the selector with it.
        const int rezultat = PrilagodiObliku(N, M0, sledeciTolerantno);
        // The inner call takes its own snapshot with the selector already raised, so its restore
        // is not enough, and this level's older one must follow it.
        if (!rezultat) Vrati(pre);
        return rezultat;
    }
    m_dParamPresekaPoc = m_dParamPresekaKraj = m_dParamPresekaSred;
    AcGePoint3d Xp;
    AcGeVector3d m;
    // The fit so far was made with the straight reference segment. The shape itself may bend away
    // from it, so its own crossing is tested before the result is accepted.
    if (GetPresekSaRaspodelom(N, Xp, m))
    {
        m_SopstveniOblik = N;
        return 1;
    }
    if (!tolerantno)
    {
        Vrati(pre);
        return 0;
    }
    m_dParamPresekaSred = m_dParamPresekaPoc = m_dParamPresekaKraj = 0.5;
    PomeriRaspodelu(0.5);
    if (!GetPresekSaRaspodelom(N, Xp, m)) PomeriReprezent(0.5);
    return 1;
}

int ClSerijaUPloci::PrilagodiNovojPoziciji(AcDbObjectId staraPozicija, AcDbObjectId novaPozicija)
{
    assertWriteEnabled();
    ClGePolyline3d Ao, An;
    for (auto [id, oblik] : {std::pair{staraPozicija, &Ao}, std::pair{novaPozicija, &An}})
    {
        ClPozicijaSipkeBase* p = nullptr;
        // Both shapes are read before a member is written, so an early return leaves the series as
        // it was.
        if (acdbOpenObject(p, id, AcDb::kForRead) != Acad::eOk) return 0;
        *oblik = p->GetGeometry();
        p->close();
    }
    Ao.transformBy(m_mTransformacijaOblika);
    ClGePolyline3d Ap;
    // The old shape is laid at the representative's point without a turn, which gives the place
    // the new one has to take over.
    PlaceShape(Ap, Ao, GetTackaReprezenta(), m_dParamPresekaSred, AcGeMatrix3d());
    const AcGeVector3d no = Ap.GetNormal(), nn = An.GetNormal();
    AcGeLineSeg3d Ra, Rn, popreko;
    GetReferenceSegments(Ap, Ra, popreko);
    GetReferenceSegments(An, Rn, popreko);
    const AcGeVector3d a = (Ra.endPoint() - Ra.startPoint()).normal(),
                       b = (Rn.endPoint() - Rn.startPoint()).normal();
    // The axis square to both directions turns b onto a. For parallel or opposite directions the
    // product vanishes, and the turn, by nothing or a half circle, is made about z.
    AcGeVector3d x = b.crossProduct(a);
    x = x.length() > Tol() ? x.normal() : AcGeVector3d(0, 0, 1);
    const AcGePoint3d p = Ra.midPoint();
    const double u = b.angleTo(a, x), v = nn.angleTo(no, a);
    m_mTransformacijaOblika =
        AcGeMatrix3d::rotation(v, a, p) * AcGeMatrix3d::rotation(u, x, p) * Pomak(p - Rn.midPoint());
    ClGePolyline3d oblik;
    // The shape is computed after the new transform is set, because GetOblikReprezenta depends on
    // it.
    m_SopstveniOblik = GetOblikReprezenta(oblik);
    m_bOblikSacuvan = 1;
    return 1;
}
