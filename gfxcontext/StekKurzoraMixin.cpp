/*
 * Keeps a stack of cursor kinds and combines an axis shape with a pick shape into the kind handed
 * to a derived class. PushCmndCursor stores what hookProcitajTipKurzora reports, while
 * PopCmndCursor only drops the head and sets no cursor. The three hooks end in S4_FATAL here, so a
 * derived class must override them before the methods that call them are used.
 */
#include "gfxcontext/StekKurzoraMixin.h"
#include "classlib/CException.h"
#include "coresvc/Assert.h"

CStekKurzoraMixin::~CStekKurzoraMixin() = default;

void CStekKurzoraMixin::hookPostaviTipKurzora(pgCursor::Type, int, CDC*)
{
    S4_FATAL(
        L"CStekKurzoraMixin::hookPostaviTipKurzora 2\nTrebalo je pozvati funkciju iz izvedene klase, a ne "
        L"ovu!");
}

void CStekKurzoraMixin::hookPostaviTipKurzora(pgCursor::Type, CDC*)
{
    S4_FATAL(
        L"CStekKurzoraMixin::hookPostaviTipKurzora 1\nTrebalo je pozvati funkciju iz izvedene klase, a ne "
        L"ovu!");
}

pgCursor::Type CStekKurzoraMixin::hookProcitajTipKurzora() const
{
    S4_FATAL(L"CStekKurzoraMixin::hookProcitajTipKurzora\nTrebalo je pozvati funkciju iz izvedene klase, a "
             L"ne ovu!");
}

void CStekKurzoraMixin::SetCmndCursor(int axis, int pick)
{
    // Shapes are bits: SetCmndCursor(1, 0) gives m_CmndCursorAxis alone, (1, 1) gives both and (0,
    // 0) gives 0.
    int kind = (axis ? m_CmndCursorAxis : 0) | (pick ? m_CmndCursorPick : 0);
    hookPostaviTipKurzora((pgCursor::Type)kind, nullptr);
}

pgCursor::Type CStekKurzoraMixin::GetCmndCursor(int& axis, int& pick)
{
    if (m_CursorStack.IsEmpty()) AfxThrowInvalidArgException();
    pgCursor::Type kind = m_CursorStack.GetHead();
    axis = (kind & (pgCursor::MaliNisan | pgCursor::VelikiNisan)) ? 1 : 0;
    pick = (kind & (pgCursor::Kutija | pgCursor::Krug)) ? 1 : 0;
    return kind;
}

void CStekKurzoraMixin::PushCmndCursor()
{
    m_CursorStack.AddHead(hookProcitajTipKurzora());
}

void CStekKurzoraMixin::PopCmndCursor()
{
    if (!m_CursorStack.IsEmpty()) m_CursorStack.RemoveHead();
}

void CStekKurzoraMixin::SetNonCmndCursor(pgCursor::Type axisKind, pgCursor::Type pickKind, int axis, int pick,
                                         int thirdLine, CDC* dc)
{
    pgCursor::Type kind = (pgCursor::Type)((axis ? axisKind : 0) | (pick ? pickKind : 0));
    if (m_CursorStack.IsEmpty())
        hookPostaviTipKurzora(kind, thirdLine, dc);
    else
    {
        // The tail is the first kind pushed, the one left when the later entries are popped, so
        // the new kind waits there while the current cursor is set again with thirdLine and dc.
        m_CursorStack.SetAt(m_CursorStack.GetTailPosition(), kind);
        hookPostaviTipKurzora(hookProcitajTipKurzora(), thirdLine, dc);
    }
    SetCmndCursorAxis(axisKind);
    SetCmndCursorPick(pickKind);
}

void CStekKurzoraMixin::EnableNonCmndCursorPick(int pick, int thirdLine, CDC* dc)
{
    SetNonCmndCursor(m_CmndCursorAxis, m_CmndCursorPick, 1, pick, thirdLine, dc);
}

void CStekKurzoraMixin::SetCmndCursorAxis(pgCursor::Type kind)
{
    // A kind with neither axis bit leaves the old shape; with both, MaliNisan wins.
    if (kind & (pgCursor::MaliNisan | pgCursor::VelikiNisan))
        m_CmndCursorAxis = (kind & pgCursor::MaliNisan) ? pgCursor::MaliNisan : pgCursor::VelikiNisan;
}

void CStekKurzoraMixin::SetCmndCursorPick(pgCursor::Type kind)
{
    if (kind & (pgCursor::Kutija | pgCursor::Krug))
        m_CmndCursorPick = (kind & pgCursor::Kutija) ? pgCursor::Kutija : pgCursor::Krug;
}
