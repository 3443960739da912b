/*
 * Enters a spiral in four drags: two points on the outline, the diameter and the pitch. Do steps
 * m_nStanje forward, while sampler stores a point or a pitch in the jig and update copies it into
 * m_sample only if it is usable. ProjekcijaPrecnika and Osa turn the three points into an axis and
 * a radius, for the drawing, for checking the pitch and for the final bar alike.
 */
#include "command/core/SpiralaJig.h"
#include "command/core/Misc.h"
#include "command/core/UcsOse.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "host/ge/AcGeLine3d.h"

// Moves s parallel to P1 P2 until it meets the diameter line: with P1 (0,0), P2 (10,0) and s
// (7,4), d is (10,4). Also false when the two lines do not meet, as for a point off their common
// plane.
bool CSpiralaJigSample::ProjekcijaPrecnika(const AcGePoint3d& s, AcGePoint3d& d) const
{
    if (m_P1.isEqualTo(m_P2) || m_P2.isEqualTo(s)) return false;
    const AcGeVector3d a = (m_P2 - m_P1).normal();
    const AcGeLine3d k(m_P2, UcsOse().z.crossProduct(a));
    // A point already on the line is taken as it is; update stores such points in P3, so later
    // calls usually end here.
    if (k.isOn(s))
    {
        d = s;
        return true;
    }
    return k.intersectWith(AcGeLine3d(s, a), d);
}

// With P1 (0,0), P2 (10,0) and P3 (10,4) the axis runs from (0,2) to (10,2), the radius is 2 and
// the normal is the UCS Z axis. On false the outputs are left untouched.
bool CSpiralaJigSample::Osa(CTacka& pocetak, CTacka& kraj, double& poluprecnik, CVektor& normala) const
{
    AcGePoint3d d;
    if (m_P2.isEqualTo(m_P3) || !ProjekcijaPrecnika(m_P3, d)) return false;
    const AcGePoint3d m = m_P2 + (d - m_P2) / 2;
    pocetak = CTacka(m - (m_P2 - m_P1));
    kraj = CTacka(m);
    poluprecnik = (d - m_P2).length() / 2;
    const CVektor A(pocetak.GetAcGePoint() - kraj.GetAcGePoint());
    normala = CVektor::CrossProductNorm(CVektor::CrossProductNorm(A, CVektor(UcsOse().z)), A);
    return true;
}

Adesk::Boolean CSpiralaJigSample::subWorldDraw(AcGiWorldDraw* wd)
{
    CTacka pocetak, kraj;
    double r = 0.0;
    CVektor n;
    if (m_P1.isEqualTo(m_P2) || m_P2.isEqualTo(m_P3) || !Osa(pocetak, kraj, r, n)) return true;
    // One turn over the whole length until a pitch is given.
    const double hod = m_dHod != 0.0 ? m_dHod : CTacka::OdstojanjeTacaka(pocetak, kraj);
    CGeometrijaSipke spirala;
    if (!spirala.SetSpirala(pocetak, kraj, r, hod, n)) return true;
    CPoliLinija3d poli;
    spirala.GetPoliLinijuSpiraleZaCrtanje(poli);
    CMisc::polyWorldDraw(poli, wd, 1);
    return true;
}

int CSpiralaJig::Do()
{
    static const wchar_t* const prompts[] = {ZA_PREVOD(L"Prva tacka"), ZA_PREVOD(L"Druga tacka"),
                                             ZA_PREVOD(L"Precnik"), ZA_PREVOD(L"Hod spirale")};
    // Only a normal end moves on, so any status but cancel repeats the step. The state also
    // indexes the prompts and must stay below 4 here.
    while (m_nStanje < 4)
    {
        CString prompt;
        prompt.Format(L"\n%s:", gPyLang.Do(prompts[m_nStanje]));
        setDispPrompt(prompt);
        const DragStatus status = drag();
        if (status == kCancel) return -4;
        if (status == kNormal) ++m_nStanje;
    }
    m_nStanje = 6;
    return 0;
}

CGeometrijaSipke CSpiralaJig::GetSpiralnuSipku() const
{
    CGeometrijaSipke spirala;
    CTacka pocetak, kraj;
    double r = 0.0;
    CVektor n;
    // Takes the sample's pitch, the last one update accepted, and not the jig's own, which may
    // hold a refused value.
    if (m_sample.Osa(pocetak, kraj, r, n)) spirala.SetSpirala(pocetak, kraj, r, m_sample.m_dHod, n);
    return spirala;
}

AcEdJig::DragStatus CSpiralaJig::sampler()
{
    setUserInputControls(kAccept3dCoordinates);
    AcGePoint3d p = m_poslednja;
    DragStatus status = kNoChange;
    switch (m_nStanje)
    {
    case 0:
        status = acquirePoint(p);
        break;
    case 1:
        setSpecialCursorType(kRubberBand);
        status = acquirePoint(p, m_sample.m_P1);
        break;
    case 2:
        setSpecialCursorType(kRubberBand);
        status = acquirePoint(p, m_sample.m_P2);
        break;
    case 3:
    {
        // From the outline corner at the first point's end, on the diameter side.
        AcGePoint3d d = m_sample.m_P2;
        m_sample.ProjekcijaPrecnika(m_sample.m_P3, d);
        double hod = m_dHod;
        // Measured from P1 shifted across the diameter: (0,4) for the points (0,0), (10,0) and
        // (10,4). The step returns by itself because it yields a distance and leaves m_poslednja
        // alone.
        status = acquireDist(hod, m_sample.m_P1 + (d - m_sample.m_P2));
        if (status != kNormal) return status;
        if (hod == m_dHod) return kNoChange;
        m_dHod = hod;
        return kNormal;
    }
    default:
        return kNoChange;
    }
    if (status != kNormal) return status;
    return CMisc::TakeModifiedPoint(p, 1, m_poslednja) ? kNormal : kNoChange;
}

Adesk::Boolean CSpiralaJig::update()
{
    CSpiralaJigSample& s = m_sample;
    const AcGePoint3d& L = m_poslednja;
    switch (m_nStanje)
    {
    case 0:
        // The points coincide until each is given, which keeps the sample from drawing a spiral
        // before there is a diameter.
        s.m_P1 = s.m_P2 = s.m_P3 = L;
        break;
    case 1:
        if (L.isEqualTo(s.m_P1)) return false;
        s.m_P2 = s.m_P3 = L;
        break;
    case 2:
    {
        AcGePoint3d d;
        if (!s.ProjekcijaPrecnika(L, d) || d.isEqualTo(s.m_P1) || d.isEqualTo(s.m_P2)) return false;
        // Stores the projected point, not the cursor, so the distance from P2 to P3 is the
        // diameter itself.
        s.m_P3 = d;
        break;
    }
    case 3:
    {
        CTacka pocetak, kraj;
        double r = 0.0;
        CVektor n;
        CGeometrijaSipke proba;
        // Tries the pitch on a separate spiral first; a refused one leaves the sample with the
        // last pitch that worked.
        if (!s.Osa(pocetak, kraj, r, n) || !proba.SetSpirala(pocetak, kraj, r, m_dHod, n)) return false;
        s.m_dHod = m_dHod;
        break;
    }
    default:
        break;
    }
    return true;
}
