/*
 * Drags a rectangle of fixed size by one corner. The constructor fixes the sides and prepares the
 * prompt and keyword list; Do then drags until a point, a keyword, Enter or cancel ends it.
 * Meanwhile sampler keeps the cursor point in m_poslednja and update moves the sample's corner
 * there.
 */
#include "command/core/RectOriginJig.h"
#include "command/core/AcadCommandLine.h"
#include "command/core/UcsOse.h"

// In a UCS turned by 90 degrees, v (3,2) gives the sides (0,3,0) and (-2,0,0). They are kept, so a
// later change of UCS does not turn the rectangle.
void CRectOriginJigSample::Set_v(const AcGeVector2d& v)
{
    m_v = v;
    const SUcsOse ose = UcsOse();
    m_stranaX = ose.x * v.x;
    m_stranaY = ose.y * v.y;
}

Adesk::Boolean CRectOriginJigSample::subWorldDraw(AcGiWorldDraw* wd)
{
    wd->subEntityTraits().setColor(7);
    // The fifth point repeats the first, because polyline does not close by itself.
    const AcGePoint3d temena[5] = {m_t, m_t + m_stranaX, m_t + m_stranaX + m_stranaY, m_t + m_stranaY, m_t};
    wd->geometry().polyline(5, temena);
    return true;
}

CRectOriginJig::CRectOriginJig(CString prompt, CString keywords, int opcija, AcGeVector2d velicina)
    : m_bKljucneReci(!keywords.IsEmpty()), m_nOpcija(opcija)
{
    m_sample.Set_v(velicina);
    wchar_t linija[CAcadCommandLine::kDuzina] = {};
    wchar_t lista[CAcadCommandLine::kDuzina] = {};
    CArray<CString> reci;
    CAcadCommandLine::_MakeCmdLine(linija, lista, reci, prompt, keywords, m_nOpcija);
    m_prompt = linija;
    m_kljucneReci = lista;
}

int CRectOriginJig::Do()
{
    for (;;)
    {
        setDispPrompt(m_prompt);
        const DragStatus status = drag();
        if (status == kNormal)
        {
            m_nStanje = 2;
            return 0;
        }
        if (status >= kKW1 && status <= kKW30)
        {
            // The second keyword gives 1. This overwrites the default index passed to the
            // constructor.
            m_nOpcija = status - kKW1;
            m_nStanje = 3;
            return 1;
        }
        if (status == kCancel) return -4;
        if (status == kNull) return -1;
    }
}

AcEdJig::DragStatus CRectOriginJig::sampler()
{
    setUserInputControls(static_cast<UserInputControls>(kAccept3dCoordinates | kNullResponseAccepted));
    if (m_bKljucneReci) setKeywordList(m_kljucneReci);
    setSpecialCursorType(kCrosshairDashed);
    AcGePoint3d p = m_poslednja;
    const DragStatus status = acquirePoint(p);
    if (status != kNormal) return status;
    if (p.isEqualTo(m_poslednja)) return kNoChange;
    m_poslednja = p;
    return kNormal;
}

Adesk::Boolean CRectOriginJig::update()
{
    m_sample.Set_t(m_poslednja);
    return true;
}
