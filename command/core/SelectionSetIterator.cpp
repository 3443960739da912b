/*
 * Runs the selection once in the constructor, keeps the host's set for the object's lifetime and
 * turns its entries into ids by index.
 */
#include "command/core/SelectionSetIterator.h"
#include "command/core/SelectionCondition.h"

CSelectionSetIterator::CSelectionSetIterator(const ASelectionCondition& uslov)
{
    const CString nacin = uslov.SelectionString();
    const resbuf* filter = uslov.Filter();
    const void* tacka2 = uslov.Point2();
    const void* tacka1 = uslov.Point1();
    if (acedSSGet(nacin, tacka1, tacka2, filter, m_skup) != RTNORM)
    {
        // The zero name tells the destructor that there is no set to free.
        m_skup[0] = m_skup[1] = 0;
        return;
    }
    int32_t broj = 0;
    // If the length cannot be read the count stays 0 and the walk is over at once, yet the set is
    // still freed.
    if (acedSSLength(m_skup, &broj) == RTNORM) m_nBroj = broj;
}

CSelectionSetIterator::~CSelectionSetIterator()
{
    if (m_skup[0] != 0 || m_skup[1] != 0) acedSSFree(m_skup);
}

CSelectionSetIterator::operator CId() const
{
    // A failed lookup also gives the null id, so a null id alone does not mean the end.
    if (IsDone() || acedSSName(m_skup, m_nTekuci, m_entitet) != RTNORM) return CId();
    AcDbObjectId id;
    if (acdbGetObjectId(id, m_entitet) != Acad::eOk) return CId();
    return CId(id);
}
