// How a slab series of an unconverted drawing shows itself: the representative bar, the
// distribution segment with its arrowheads, the mark where the bar crosses it, in full display
// the other bars, and the label; each part under its selection marker.
#include "s3convert/Series/SerijaUPloci.h"

#include "host/AcGiWorldDraw.h"
#include "host/ge/AcGeCircArc3d.h"
#include "s3convert/Config/ClSettings.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/GePoly/DrawKota.h"

#include <string>

namespace
{
using s3poly::ClGePolyline3d;
constexpr double kPi = 3.14159265358979323846;

void Linija(AcGiWorldDraw* wd, const AcGePoint3d& a, const AcGePoint3d& b)
{
    const AcGePoint3d t[2] = {a, b};
    wd->geometry().polyline(2, t);
}

Adesk::UInt16 Boja(int vrsta)
{
    return (Adesk::UInt16)ClSettings::GetValue(vrsta, 0);
}

// The open arrowhead with its tip at p, its legs of length |a| on both sides of a.
void Strelica(AcGiWorldDraw* wd, const AcGePoint3d& p, const AcGeVector3d& a, const AcGeVector3d& normala)
{
    // Both legs start as the same vector a and are turned 22.5 degrees either way, so the head
    // opens 45 degrees. The caller passes a pointing from the tip back into the line.
    AcGeVector3d levo = a, desno = a;
    levo.rotateBy(kPi / 8, normala);
    desno.rotateBy(-kPi / 8, normala);
    const AcGePoint3d t[3] = {p + levo, p, p + desno};
    wd->geometry().polyline(3, t);
}
} // namespace

Adesk::Boolean ClSerijaUPloci::subWorldDraw(AcGiWorldDraw* wd)
{
    if (!IsVisible()) return true;
    AcGiSubEntityTraits& osobine = wd->subEntityTraits();
    const bool vuce = wd->isDragging();
    const double h = ClSettings::GetScaledTextHeight(), tol = s3poly::GetGlobalTolerance().equalPoint();

    osobine.setColor(Boja(2));
    ClGePolyline3d iscrtan;
    GetIscrtaniOblik(iscrtan);
    // During a drag the stored own shape is drawn in place of the rounded one with hooks. The
    // count n is taken from the shape really drawn, and the later markers are offsets from it.
    ClGePolyline3d sipka = vuce ? m_SopstveniOblik : iscrtan;
    const int n = sipka.GetSegmentCount();
    sipka.transformBy(m_Matrix);
    if (GetPrikazSaDebljinom())
        sipka.DrawWithWidth(wd, ScaleValue(GetParentValue()), 1);
    else
        sipka.DrawSegments(wd, 1);

    osobine.setSelectionMarker(n + 1);
    osobine.setColor(Boja(7));
    ClGePolyline3d raspodela = m_LinijaRaspodele;
    raspodela.transformBy(m_Matrix);
    raspodela.DrawSegments(wd, 0);

    osobine.setSelectionMarker(n + 2);
    AcGePoint3d S, M, E;
    const bool luk = raspodela.IsArcSegment(0) != 0;
    if (luk ? raspodela.SGetAtArc(0, S, M, E) : raspodela.SGetAt(0, S, E))
    {
        AcGeVector3d a = (E - S).normal() * h, b = (S - E).normal() * h;
        if (luk)
        {
            // On an arc the heads follow the tangent: the radius at S turned forward 90 degrees,
            // the radius at E turned back 90. For a counter-clockwise half circle from (1, 0) to
            // (-1, 0) both vectors point along +y, into the arc.
            const AcGeCircArc3d l(S, M, E);
            a = (S - l.center()).normal() * h;
            a.rotateBy(kPi / 2, l.normal());
            b = (E - l.center()).normal() * h;
            b.rotateBy(-kPi / 2, l.normal());
        }
        const AcGeVector3d N = raspodela.GetNormal();
        Strelica(wd, S, a, N);
        Strelica(wd, E, b, N);
    }

    AcGePoint3d X;
    AcGeVector3d m;
    // The crossing is sought in the series' own frame, with the untransformed bar, and the results
    // are then carried into the drawing. Without a crossing neither the mark nor the other bars
    // are drawn.
    if (GetPresekSaRaspodelom(iscrtan, X, m))
    {
        X.transformBy(m_Matrix);
        m.transformBy(m_Matrix);
        m = m.length() > tol ? m.normal() : m;
        Linija(wd, X + m * (0.75 * h), X - m * (0.75 * h));
        osobine.setColor(Boja(11));
        const int p = m_segmenti.empty() ? 0 : m_segmenti.front().m_nBroj;
        // One bar alone would make the step 1 / (p - 1) below divide by zero. With 11 bars the
        // step is 0.1.
        if (m_bPunPrikaz && p > 1)
        {
            std::vector<AcGeLineSeg3d> linije;
            auto Dodaj = [&](double t)
            {
                AcGeLineSeg3d B;
                GetSegmentSipke(B, t);
                AcGePoint3d a = B.startPoint(), b = B.endPoint();
                linije.emplace_back(a.transformBy(m_Matrix), b.transformBy(m_Matrix));
            };
            if (vuce)
            {
                // While dragging, the two end bars stand for the whole series, which spares
                // placing the others at each redraw.
                Dodaj(0);
                Dodaj(1);
            }
            else
            {
                double t = 0;
                for (int i = 0; i < p; ++i, t += 1.0 / (p - 1))
                    Dodaj(t);
            }
            if (!vuce && linije.size() > 2)
            {
                // The representative is already drawn, so the bar nearest to its crossing is left
                // out. The first and last bars must stay, since they own markers n + 3 and n + 5;
                // a hit on one of them moves to its inner neighbour. With three bars it is the
                // middle one that goes.
                size_t najbliza = 0;
                double najmanje = 1e40;
                for (size_t i = 0; i < linije.size(); ++i)
                {
                    const double r = linije[i].closestPointTo(X).distanceTo(X);
                    if (r < najmanje)
                    {
                        najmanje = r;
                        najbliza = i;
                    }
                }
                if (najbliza == 0) najbliza = 1;
                if (najbliza == linije.size() - 1) --najbliza;
                linije.erase(linije.begin() + (std::ptrdiff_t)najbliza);
            }
            for (size_t i = 0; i < linije.size(); ++i)
            {
                osobine.setSelectionMarker(i == 0 ? n + 3 : i + 1 == linije.size() ? n + 5 : n + 4);
                Linija(wd, linije[i].startPoint(), linije[i].endPoint());
            }
        }
    }

    if (GetCrtajKotnuLiniju())
    {
        std::wstring broj, tekst;
        // Without its root or its position the series has no label: hidden, told once.
        if (!GetTekstOznake(broj, tekst))
        {
            WarnHidden();
            return true;
        }
        AcGePoint3d sidro = AcGePoint3d(m_tTackaOznake).transformBy(m_Matrix);
        // A label direction that was never set has no length and falls back to x. DuzinaOznake
        // passes the same styles and scale to measure the text, so a change here belongs there
        // too.
        AcGeVector3d smer = m_vSmerOznake.length() > tol ? m_vSmerOznake.normal() : AcGeVector3d(1, 0, 0);
        smer.transformBy(m_Matrix);
        AcGeVector3d normala(0, 0, 1);
        s3poly::DrawDimensionText(wd, std::stoi(broj), L"S3TS1", Boja(8), Boja(10), tekst.c_str(), L"S3TS2",
                                  Boja(9), ClS3App::GetDrawingScale(database()), 0, 0,
                                  m_bNoviStilOznake ? 6 : 2, &sidro, &smer, &normala, true);
    }
    return true;
}
