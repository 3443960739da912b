/*
 * Runs an interactive three-point arc drag from a start point fixed at construction. Do() drags
 * once per stage, and during each drag sampler() stores the cursor point that update() writes into
 * the drawn sample. The stage counter decides which point moves, so it advances only after a drag
 * is accepted. GetArc() reads the same sample and is meant for use after Do() returns 0.
 */
#include "command/core/Misc.h"
#include "command/core/ArcJig.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Tacka.h"
#include "host/ge/AcGeLineSeg3d.h"

Adesk::Boolean CArcJigSample::subWorldDraw(AcGiWorldDraw* wd)
{
    if (m_t1.isEqualTo(m_t2)) return true;
    // Until the third stage moves the end away, the end and middle points coincide and define no
    // arc, so a straight line is drawn.
    if (m_t2.isEqualTo(m_ts))
    {
        const AcGePoint3d linija[2] = {m_t1, m_t2};
        wd->geometry().polyline(2, linija);
    }
    else
        wd->geometry().circularArc(m_t1, m_ts, m_t2, kAcGiArcSimple);
    return true;
}

CArcJig::CArcJig(AcGePoint3d start) : m_nStanje(1)
{
    m_sample.Set_t1(start);
    m_sample.Set_ts(start);
    m_sample.Set_t2(start);
}

int CArcJig::Do()
{
    static const wchar_t* const prompts[] = {ZA_PREVOD(L"Prva tacka"), ZA_PREVOD(L"Tacka sa luka"),
                                             ZA_PREVOD(L"Krajnja tacka")};
    while (m_nStanje < 3)
    {
        CString prompt;
        prompt.Format(L"\n%s:", gPyLang.Do(prompts[m_nStanje]));
        setDispPrompt(prompt);
        const DragStatus status = drag();
        if (status == kCancel) return -4;
        if (status != kNormal) continue;
        // update() ignores a cursor on the start point, so the middle point may still equal it
        // here; the stage then repeats.
        if (m_nStanje == 1 && m_sample.Get_ts().isEqualTo(m_sample.Get_t1())) continue;
        ++m_nStanje;
    }
    m_nStanje = 5;
    return 0;
}

AcGeCircArc3d CArcJig::GetArc() const
{
    return AcGeCircArc3d(m_sample.Get_t1(), m_sample.Get_ts(), m_sample.Get_t2());
}

AcEdJig::DragStatus CArcJig::sampler()
{
    setUserInputControls(kAccept3dCoordinates);
    if (m_nStanje > 2) return kNoChange;
    AcGePoint3d p = m_poslednja;
    const DragStatus status = acquirePoint(p);
    if (status != kNormal) return status;
    return CMisc::TakeModifiedPoint(p, 0, m_poslednja) ? kNormal : kNoChange;
}

// The point modifier applies once: the sampler has already moved the point.
Adesk::Boolean CArcJig::update()
{
    const AcGePoint3d& q = m_poslednja;
    switch (m_nStanje)
    {
    case 0:
        m_sample.Set_t1(q);
        m_sample.Set_ts(q);
        m_sample.Set_t2(q);
        break;
    case 1:
        if (!q.isEqualTo(m_sample.Get_t1()))
        {
            m_sample.Set_ts(q);
            // The end follows the middle point, which keeps the preview a straight line during
            // this stage.
            m_sample.Set_t2(q);
        }
        break;
    case 2:
    {
        if (q.isEqualTo(m_sample.Get_t1())) return false;
        // With start (0,0), middle (1,0) and cursor (3,0), the middle lies on the segment, so the
        // previous end point stays.
        if (AcGeLineSeg3d(m_sample.Get_t1(), q).isOn(m_sample.Get_ts())) return false;
        int err = 0;
        CLuk luk(CTacka(m_sample.Get_t1()), CTacka(m_sample.Get_ts()), CTacka(q), err);
        if (err) return false;
        m_sample.Set_t2(q);
        break;
    }
    default:
        break;
    }
    return true;
}
