/*
 * Drags a sheet outline with its margin frame: sampler acquires the point, update turns it into
 * the sample's translation, and subWorldDraw draws both rectangles there. The sizes and margins
 * stay fixed during the drag.
 */
#include "command/formworks/FormatHartijeJig.h"

#include "coresvc/Translator.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/AcGiWorldDraw.h"

Adesk::Boolean CFormatHartijeSample::subWorldDraw(AcGiWorldDraw* wd)
{
    const double W = m_Velicina.GetX(), H = m_Velicina.GetY();
    auto T = [&](double x, double y) { return AcGePoint3d(x, y, 0) + m_Translacija; };
    const AcGePoint3d p[4] = {T(0, 0), T(W, 0), T(W, H), T(0, H)};
    // A 420 by 297 sheet with a left margin of 20 and the others 10 has its inner corners between
    // (20, 10) and (410, 287).
    const AcGePoint3d q[4] = {T(m_dLevo, m_dDole), T(W - m_dDesno, m_dDole), T(W - m_dDesno, H - m_dGore),
                              T(m_dLevo, H - m_dGore)};
    auto Duz = [&](const AcGePoint3d& a, const AcGePoint3d& b)
    {
        const AcGePoint3d tacke[2] = {a, b};
        wd->geometry().polyline(2, tacke);
    };
    for (int i = 0; i < 4; ++i)
        Duz(p[i], p[(i + 1) % 4]);
    const CToler& tol = CToler::gDefltTol;
    // A side with a zero margin would lie on the sheet's own edge, so each side is tested
    // separately.
    if (CToler::Veci(m_dLevo, 0, tol)) Duz(q[3], q[0]);
    if (CToler::Veci(m_dDole, 0, tol)) Duz(q[0], q[1]);
    if (CToler::Veci(m_dDesno, 0, tol)) Duz(q[1], q[2]);
    if (CToler::Veci(m_dGore, 0, tol)) Duz(q[2], q[3]);
    return true;
}

CFormatHartijeJig::CFormatHartijeJig(CTacka2d const& size, double const& left, double const& right,
                                     double const& top, double const& bottom)
{
    m_sample.m_Velicina = size;
    m_sample.m_dLevo = left;
    m_sample.m_dDesno = right;
    m_sample.m_dGore = top;
    m_sample.m_dDole = bottom;
}

AcEdJig::DragStatus CFormatHartijeJig::sampler()
{
    setUserInputControls(static_cast<UserInputControls>(0));
    AcGePoint3d p;
    const DragStatus status = acquirePoint(p);
    if (status == kCancel) return kCancel;
    // An unmoved point reports kNoChange, which spares a redraw; a status other than kNormal
    // passes through unchanged.
    if (p.isEqualTo(m_poslednja)) return status == kNormal ? kNoChange : status;
    m_poslednja = p;
    return status;
}

Adesk::Boolean CFormatHartijeJig::update()
{
    m_sample.m_Translacija = AcGeVector3d(m_poslednja.x, m_poslednja.y, m_poslednja.z);
    return true;
}

bool VuciOkvir(AcEdJig& jig)
{
    CString prompt;
    prompt.Format(L"\n%s :", gPyLang.Do(L"Polozaj okvira"));
    jig.setDispPrompt(prompt);
    return jig.drag() == AcEdJig::kNormal;
}
