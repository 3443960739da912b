#include "command/core/PointJig.h"
#include "command/core/AcadCommandLine.h"
#include "host/ge/AcGeTol.h"

CPointJig::CPointJig(const CString& prompt, const CString& keywords, int option, const CTacka* base)
    : m_nStanje(base ? 1 : 0), m_nOpcija(option)
{
    if (base) m_bazna = base->GetAcGePoint();
    const CAcadCommandLine linija(prompt, keywords, option);
    m_strPrompt = linija.TextCmdLine();
    m_strKljucneReci = linija.TextInitGet();
}

int CPointJig::Do()
{
    while (m_nStanje != 3)
    {
        if (m_nStanje == 2)
        {
            m_nStanje = 3;
            continue;
        }
        setDispPrompt(m_strPrompt);
        const DragStatus status = drag();
        if (status == kNormal)
            m_nStanje = 2;
        else if (status >= kKW1 && status <= kKW30)
        {
            m_nOpcija = status - kKW1;
            return 1;
        }
        else if (status == kCancel || status == kNull)
            return status;
    }
    return 0;
}

AcEdJig::DragStatus CPointJig::sampler()
{
    setUserInputControls(static_cast<UserInputControls>(kAccept3dCoordinates | kNullResponseAccepted));
    if (m_bKljucneReci) setKeywordList(m_strKljucneReci);
    AcGePoint3d tacka;
    DragStatus status;
    if (m_nStanje == 0)
        status = acquirePoint(tacka);
    else if (m_nStanje == 1)
    {
        setSpecialCursorType(kRubberBand);
        status = acquirePoint(tacka, m_bazna);
    }
    else
        return kNoChange;
    if (status != kNormal) return status;
    if (tacka.isEqualTo(m_poslednja, AcGeContext::gTol)) return kNoChange;
    m_poslednja = tacka;
    return kNormal;
}

Adesk::Boolean CPointJig::update()
{
    if (m_nStanje == 0 || m_nStanje == 1) m_sample.m_tacka = m_poslednja;
    return true;
}
