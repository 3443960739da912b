/*
 * Runs the drag of a circle about a fixed centre and then the typed entry of a lap. Do() starts
 * drag(), which calls sampler() for the cursor point and update() to move the sample entity, whose
 * subWorldDraw() paints the circle. Once a point is accepted, the state goes from 0 to 1 and the
 * lap is asked at the command line. The lap is not stored as a number: it lives as the angle
 * between the sample's two circle points.
 */
#include "command/core/CircleJig.h"
#include "command/core/AcadGlobalGraphObj.h"
#include "command/core/Ads.h"
#include "command/core/Misc.h"
#include "command/core/UcsOse.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "host/ge/AcGeMatrix3d.h"

#include <numbers>

namespace
{
double Tolerancija()
{
    return CToler::gDefltTol.GetMatToler();
}
} // namespace

double CCircleJigSample::getRadius() const
{
    return m_tr.distanceTo(m_centar);
}

double CCircleJigSample::GetDuzinaPreklopa() const
{
    const AcGeVector3d u = m_tr - m_centar, w = m_ts - m_centar;
    // Do() turned the lap point by half the lap's angle, so the arc counts twice: radius 100 and
    // lap 50 give a turn of 0.25 rad, and 2 * 100 * 0.25 is 50 again.
    const double theta = u.angleTo(w);
    if (theta < Tolerancija()) return 0.0;
    return 2.0 * u.length() * theta;
}

Adesk::Boolean CCircleJigSample::subWorldDraw(AcGiWorldDraw* wd)
{
    wd->subEntityTraits().setSelectionMarker(1);
    wd->geometry().circle(m_centar, getRadius(), UcsOse().z);
    return true;
}

CCircleJig::CCircleJig(AcGePoint3d centre)
{
    m_sample.setCenter(centre);
    m_sample.Set_tr(centre);
    m_sample.Set_ts(centre);
}

int CCircleJig::Do(int bezPreklopa, wchar_t* prompt)
{
    if (m_nStanje == 0)
    {
        CString linija;
        linija.Format(L"\n%s:", gPyLang.Do(prompt ? prompt : ZA_PREVOD(L"Tacka sa kruga")));
        setDispPrompt(linija);
        const DragStatus status = drag();
        // The state is still 0 here, so another call to Do() starts again with the drag.
        if (status != kNormal) return status;
        if (bezPreklopa) return 0;
        m_nStanje = 1;
    }
    if (m_nStanje != 1) return -4;

    const AcGeVector3d z = UcsOse().z;
    const AcGePoint3d centar = m_sample.center(), tr = m_sample.Get_tr();
    const double r = m_sample.getRadius();
    // Shown while the lap is typed; erased on every way out, a locked layer kept locked.
    CAcadGlobalGraphObj privremeni;
    privremeni.AddCircle(CTacka(centar), r, CVektor(z));
    privremeni.AddLine(CDuz(CTacka(centar), CTacka(tr)));

    int rezultat = -4;
    double preklop = 0.0;
    for (;;)
    {
        if (!CAds::GetDouble(L"Preklop", preklop)) break;
        // Below a full circumference the half angle stays under pi, the largest angle angleTo()
        // can return; a longer lap would read back as a shorter one. A refused value is simply
        // asked again.
        if (preklop < 0.0 || preklop > 2.0 * std::numbers::pi * r - Tolerancija()) continue;
        AcGePoint3d ts = tr;
        ts.transformBy(AcGeMatrix3d::rotation(preklop / r * 0.5, z, centar));
        m_sample.Set_ts(ts);
        rezultat = 0;
        break;
    }
    privremeni.RemoveAll();
    return rezultat;
}

AcEdJig::DragStatus CCircleJig::sampler()
{
    if (m_nStanje != 0) return kNoChange;
    setUserInputControls(static_cast<UserInputControls>(kAccept3dCoordinates | kNullResponseAccepted));
    setSpecialCursorType(kRubberBand);
    AcGePoint3d p = m_poslednja;
    const DragStatus status = acquirePoint(p, m_sample.center());
    if (status != kNormal) return status;
    // An unmoved cursor reports no change, which spares the sample a needless redraw.
    return CMisc::TakeModifiedPoint(p, 1, m_poslednja) ? kNormal : kNoChange;
}

Adesk::Boolean CCircleJig::update()
{
    if (m_nStanje != 0) return true;
    // A point on the centre would make a circle of zero radius, so the sample is left as it was.
    if (m_poslednja.isEqualTo(m_sample.center())) return false;
    m_sample.Set_tr(m_poslednja);
    // Both points move together, so the lap reads 0 until Do() turns the second one.
    m_sample.Set_ts(m_poslednja);
    return true;
}
