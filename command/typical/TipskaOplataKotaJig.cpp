/*
 * Lets the user drag two dimension lines away from a formwork corner. On each cursor move sampler
 * turns the point into one offset shared by both lines, update copies it into the sample entity,
 * and subWorldDraw draws from there.
 */
#include "command/typical/TipskaOplataKotaJig.h"
#include "command/core/Misc.h"
#include "coresvc/Translator.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"

#include <algorithm>

Adesk::Boolean CTipskaOplataKotaJigSample::subWorldDraw(AcGiWorldDraw* wd)
{
    const CTacka& o = m_pTemena[0];
    const CTacka& b = m_pTemena[1];
    const CTacka& c = m_pTemena[2];
    CVektor u(o, b), v(o, c);
    u.Normalizuj(CToler::gDefltTol);
    v.Normalizuj(CToler::gDefltTol);
    // Each line is shifted against the other side's direction, hence outwards. With O(0,0),
    // B(4,0), C(0,3) and offset 1, the lines run (0,-1) to (4,-1) and (-1,0) to (-1,3).
    const CDuz linije[] = {CDuz(o - v * m_dOfset, b - v * m_dOfset),
                           CDuz(o - u * m_dOfset, c - u * m_dOfset)};
    for (int i = 0; i < 2; ++i)
    {
        CPoliLinija3d linija;
        linija.DodajSegment(linije[i], TPL_KRAJ, 0, CToler::gDefltTol);
        CMisc::polyWorldDraw(linija, wd, i + 1);
    }
    return true;
}

CTipskaOplataKotaJig::CTipskaOplataKotaJig(CTacka const* temena) : m_pTemena(temena)
{
    m_sample.m_pTemena = temena;
}

int CTipskaOplataKotaJig::DoIt()
{
    CString prompt;
    CString kraj = gPyLang.Do(L"Kraj");
    prompt.Format(L"\n%s [%s]<%s>:", gPyLang.Do(L"Polozaj kota"), (const wchar_t*)kraj, (const wchar_t*)kraj);
    setDispPrompt(prompt);
    return drag();
}

AcEdJig::DragStatus CTipskaOplataKotaJig::sampler()
{
    // Translated from the same key as in the prompt, so the word shown is the word accepted.
    setKeywordList(gPyLang.Do(L"Kraj"));
    setUserInputControls(kNullResponseAccepted);
    AcGePoint3d p = m_poslednja;
    DragStatus status = acquirePoint(p);
    // Keyword, Enter and cancel become one status, so DoIt has a single result for ending without
    // a position.
    if (status == kKW1 || status == kCancel || status == kNull) return kCancel;
    if (status == kNoChange) return status;
    if (status == kNormal && !CMisc::TakeModifiedPoint(p, 1, m_poslednja)) return kNoChange;
    const CTacka kursor(m_poslednja);
    const double d = std::min(CDuz(m_pTemena[0], m_pTemena[1]).OdstojanjeDoTacke(kursor),
                              CDuz(m_pTemena[0], m_pTemena[2]).OdstojanjeDoTacke(kursor));
    // The drawing depends on the distance alone, so an equal one needs no update.
    if (d == m_dOfset) return kNoChange;
    m_dOfset = d;
    return status;
}

Adesk::Boolean CTipskaOplataKotaJig::update()
{
    m_sample.m_kursor = m_poslednja;
    m_sample.m_dOfset = m_dOfset;
    return true;
}
