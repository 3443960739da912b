/*
 * Drags a rectangle through a small state machine that Do, sampler and update share in m_nStanje.
 * Do sets the prompt for the current step and calls drag; during it the host calls sampler, which
 * reads the cursor into m_poslednja, and then update, which reshapes m_sample from that point. Do
 * alone changes the state, after drag returns, so the sample left by one step is the input of the
 * next. The steps also leave one corner in m_R, from which GetPravougaonik starts the finished
 * outline.
 */
#include "command/core/PravougaonikJig.h"
#include "command/core/AcadCommandLine.h"
#include "command/core/Ads.h"
#include "command/core/Misc.h"
#include "command/core/UcsOse.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/ge/AcGeLine3d.h"

#include <cwchar>

namespace
{
// The keyword list of the keyword steps, filled by Do and handed to the host by the sampler.
wchar_t gKljucneReci[CAcadCommandLine::kDuzina];

// Lengths below this count as zero in the steps here, so a rectangle without width or height is
// refused.
double Eps()
{
    return CToler::gDefltTol.GetMatToler();
}

// The closed polyline through the four corners, in order.
CPoliLinija3d Zatvorena(const AcGePoint3d (&temena)[4])
{
    CPoliLinija3d poli;
    // The remainder leads the fourth segment from corner 3 back to corner 0, which closes the
    // outline.
    for (int i = 0; i < 4; ++i)
        poli.DodajSegment(CDuz(CTacka(temena[i]), CTacka(temena[(i + 1) % 4])), TPL_BILO_KOJI, 1,
                          CToler::gDefltTol);
    return poli;
}

// The lines are unbounded, so the meeting point may lie outside the points given. False when they
// are parallel or pass each other in space; presek is then of no use to the caller.
bool Presek(const AcGePoint3d& a, const AcGeVector3d& u, const AcGePoint3d& b, const AcGeVector3d& v,
            AcGePoint3d& presek)
{
    return AcGeLine3d(a, u).intersectWith(AcGeLine3d(b, v), presek, CToler::gDefltTol.GetAcGeTol());
}
} // namespace

Adesk::Boolean CPravougaonikJigSample::subWorldDraw(AcGiWorldDraw* wd)
{
    // While the sample is still a point or a bare line nothing is drawn; in the strip's second
    // step only the rubber band shows.
    if (m_P1.isEqualTo(m_P2) || m_W.length() < Eps()) return true;
    const AcGePoint3d temena[4] = {m_P1 - m_W, m_P2 - m_W, m_P2 + m_W, m_P1 + m_W};
    CMisc::polyWorldDraw(Zatvorena(temena), wd, 1);
    return true;
}

AcGeVector3d CPravougaonikJig::PravacX() const
{
    const AcGeVector3d d = m_sample.m_P2 - m_sample.m_P1;
    // Without a length there is nothing to divide by, so the first update of the opposite corner
    // step works along the UCS X axis.
    if (d.length() < Eps()) return UcsOse().x;
    return d / d.length();
}

AcGeVector3d CPravougaonikJig::PravacY() const
{
    // With Z (0,0,1) and X (1,0,0) this gives (0,1,0). It is normalised because a length direction
    // tilted out of the UCS plane gives a shorter product, and widths are multiplied by this
    // vector.
    return UcsOse().z.crossProduct(PravacX()).normal();
}

// A drag that ends in some other status than the ones tested leaves the state as it is, and the
// loop asks the same question again. The finished object stays in state 9, so a second call
// returns 0 at once without dragging.
int CPravougaonikJig::Do()
{
    CArray<CString> reci;
    auto saKljucnim = [&](const wchar_t* tekst, const wchar_t* kljucne)
    {
        wchar_t linija[CAcadCommandLine::kDuzina] = {};
        int bezPodrazumevane = -1;
        reci.RemoveAll();
        // Refills the shared keyword buffer, so it has to run before drag; otherwise the width
        // step would still offer the keywords of the first corner.
        CAcadCommandLine::_MakeCmdLine(linija, gKljucneReci, reci, tekst, kljucne, bezPodrazumevane);
        setDispPrompt(linija);
    };
    auto obican = [&](const wchar_t* tekst)
    {
        CString linija;
        linija.Format(L"\n%s:", gPyLang.Do(tekst));
        setDispPrompt(linija);
    };
    for (;;)
    {
        DragStatus status = kNormal;
        switch (m_nStanje)
        {
        case 0:
            saKljucnim(ZA_PREVOD(L"Prvi ugao"), ZA_PREVOD(L"Centar/Traka"));
            status = drag();
            if (status == kNormal) m_nStanje = 1;
            // Keyword statuses follow the order of the list: Centar is kKW1 and leads to the
            // centre, Traka is the next one and leads to the strip.
            if (status == kKW1) m_nStanje = 2;
            if (status == kKW1 + 1) m_nStanje = 4;
            break;
        case 1:
            obican(ZA_PREVOD(L"Suprotni ugao"));
            status = drag();
            if (status == kNormal) m_nStanje = 8;
            break;
        case 2:
            obican(ZA_PREVOD(L"Centar pravougaonika"));
            status = drag();
            if (status == kNormal) m_nStanje = 3;
            break;
        case 3:
            obican(ZA_PREVOD(L"Ugao"));
            status = drag();
            if (status == kOther)
            {
                m_sample.m_P1 = m_sample.m_P2 = m_poslednja;
                m_sample.m_W = AcGeVector3d();
            }
            if (status == kNormal) m_nStanje = 8;
            break;
        case 4:
            obican(ZA_PREVOD(L"Prva tacka"));
            status = drag();
            if (status == kNormal) m_nStanje = 5;
            break;
        case 5:
            obican(ZA_PREVOD(L"Druga tacka"));
            status = drag();
            if (status == kNormal) m_nStanje = 6;
            break;
        case 6:
            saKljucnim(ZA_PREVOD(L"Treca tacka"), ZA_PREVOD(L"Sirina"));
            status = drag();
            if (status == kNormal) m_nStanje = 8;
            if (status == kKW1) m_nStanje = 7;
            break;
        case 7:
        {
            CString tekst;
            // Giving up the text returns to the third point. Text that is no number, or a width
            // within the tolerance, leaves state 7 and so asks again.
            if (!CAds::GetText(L"Sirina", 1, tekst))
            {
                m_nStanje = 6;
                break;
            }
            double sirina = 0.0;
            if (std::swscanf(tekst, L"%lf", &sirina) == 1 && sirina > Eps())
            {
                // The sample holds half the width: a typed 5 gives a W of length 2.5 and edges 2.5
                // to both sides of the line.
                m_sample.m_W = PravacY() * (sirina / 2);
                m_R = m_sample.m_P1 - m_sample.m_W;
                m_nStanje = 8;
            }
            break;
        }
        default:
            m_nStanje = 9;
            return 0;
        }
        if (status == kCancel) return -4;
    }
}

CPoliLinija3d CPravougaonikJig::GetPravougaonik() const
{
    const CPravougaonikJigSample& s = m_sample;
    AcGePoint3d temena[4] = {s.m_P1 - s.m_W, s.m_P2 - s.m_W, s.m_P2 + s.m_W, s.m_P1 + s.m_W};
    // Shifts the corners round, keeping their order, until the reference corner comes first. For a
    // rectangle dragged from its centre that corner is P2 + W, index 2, so two shifts are made.
    // The limit on i ends the loop even if no corner matches.
    for (int i = 0; i < 5 && CTacka(temena[0]).IsNotEqual(CTacka(m_R), CToler::gDefltTol); ++i)
    {
        const AcGePoint3d prvo = temena[0];
        temena[0] = temena[1];
        temena[1] = temena[2];
        temena[2] = temena[3];
        temena[3] = prvo;
    }
    return Zatvorena(temena);
}

AcEdJig::DragStatus CPravougaonikJig::sampler()
{
    setUserInputControls(kAccept3dCoordinates);
    AcGePoint3d p = m_poslednja;
    DragStatus status = kNoChange;
    switch (m_nStanje)
    {
    case 0:
        setKeywordList(gKljucneReci);
        status = acquirePoint(p);
        break;
    case 1:
    case 2:
    case 3:
    case 4:
        status = acquirePoint(p);
        break;
    case 5:
        setSpecialCursorType(kRubberBand);
        status = acquirePoint(p, m_sample.m_P1);
        break;
    case 6:
        setKeywordList(gKljucneReci);
        // Takes away the rubber band that the step before switched on.
        setSpecialCursorType(kNoSpecialCursor);
        status = acquirePoint(p);
        break;
    default:
        return kNoChange;
    }
    // Keywords, cancel and the like go straight back to drag; only a point goes on to the
    // comparison. For kNoChange the host skips update and the redraw.
    if (status != kNormal) return status;
    return CMisc::TakeModifiedPoint(p, 1, m_poslednja) ? kNormal : kNoChange;
}

Adesk::Boolean CPravougaonikJig::update()
{
    CPravougaonikJigSample& s = m_sample;
    const AcGePoint3d L = m_poslednja;
    switch (m_nStanje)
    {
    case 0:
        s.m_P1 = s.m_P2 = m_R = L;
        s.m_W = AcGeVector3d();
        break;
    case 1:
    {
        // P1 was moved by W in the previous update, so subtracting W gives back the first corner,
        // however often the mouse moves.
        const AcGePoint3d A = s.m_P1 - s.m_W;
        // Two lines in space meet only if they share a plane, so the cursor point takes the first
        // corner's Z.
        const AcGePoint3d Lz(L.x, L.y, A.z);
        AcGePoint3d I;
        if (!Presek(A, PravacX(), Lz, PravacY(), I)) return false;
        const AcGeVector3d H = (Lz - I) / 2;
        if (H.length() < Eps() || (A - I).length() < Eps()) return false;
        s.m_P1 = A + H;
        s.m_P2 = I + H;
        s.m_W = H;
        break;
    }
    case 2:
        m_C = L;
        s.m_P1 = s.m_P2 = m_C;
        s.m_W = AcGeVector3d();
        break;
    case 3:
    {
        // Along the UCS axes from the centre; a corner refused keeps the rectangle dragged before.
        const AcGeVector3d dX = UcsOse().x, dY = UcsOse().z.crossProduct(dX).normal();
        AcGePoint3d I;
        if (!Presek(m_C, dX, L, dY, I)) return false;
        if ((I - m_C).length() < Eps() || (L - I).length() < Eps()) return false;
        m_R = L;
        s.m_P1 = m_C + (m_C - I);
        s.m_P2 = I;
        s.m_W = L - I;
        break;
    }
    case 4:
        s.m_P1 = s.m_P2 = L;
        s.m_W = AcGeVector3d();
        break;
    case 5:
        if ((L - s.m_P1).length() < Eps()) return false;
        s.m_P2 = L;
        s.m_W = AcGeVector3d();
        break;
    case 6:
    {
        if ((L - s.m_P2).length() < Eps()) return false;
        const AcGeVector3d dX = PravacX(), dY = PravacY();
        AcGePoint3d I1, I2;
        // I1 and I2 are the points level with the cursor on the perpendiculars through the two
        // ends of the line.
        if (!Presek(L, dX, s.m_P1, dY, I1) || !Presek(L, dX, s.m_P2, dY, I2)) return false;
        const bool blizaPrvoj = (L - I1).length() < (L - I2).length();
        const double Q = blizaPrvoj ? (I1 - s.m_P1).length() : (I2 - s.m_P2).length();
        if (Q * dY.length() < Eps()) return false;
        // The corner nearer the cursor becomes the reference. For the line (0,0) to (10,0) and the
        // cursor (9,-2), I2 (10,-2) is nearer and Q is 2. W becomes (0,2) whichever side the
        // cursor is on, since the strip extends equally to both sides.
        m_R = blizaPrvoj ? I1 : I2;
        s.m_W = dY * Q;
        break;
    }
    default:
        break;
    }
    return true;
}
