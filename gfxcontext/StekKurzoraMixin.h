// The stack of cursor kinds of a command graphic context: one entry for every running command,
// and the axis and pick shapes of command cursors.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CList.h"
#include "settings/DrawPrimitives.h"

class CDC;

class GFXCONTEXT_API CStekKurzoraMixin
{
public:
    CStekKurzoraMixin() = default;
    CStekKurzoraMixin(const CStekKurzoraMixin&) = delete;
    CStekKurzoraMixin& operator=(const CStekKurzoraMixin&) = delete;
    virtual ~CStekKurzoraMixin();

protected:
    virtual void hookPostaviTipKurzora(pgCursor::Type kind, int thirdLine, CDC* dc);
    virtual void hookPostaviTipKurzora(pgCursor::Type kind, CDC* dc);
    virtual pgCursor::Type hookProcitajTipKurzora() const;

public:
    void SetCmndCursor(int axis, int pick);
    // The kind on top of the stack; throws CInvalidArgException on an empty stack.
    pgCursor::Type GetCmndCursor(int& axis, int& pick);
    pgCursor::Type GetCmndCursorAxis() const { return m_CmndCursorAxis; }
    pgCursor::Type GetCmndCursorPick() const { return m_CmndCursorPick; }
    void PushCmndCursor();
    void PopCmndCursor();
    // The cursor shown while no command runs; later command cursors take its shapes.
    void SetNonCmndCursor(pgCursor::Type axisKind, pgCursor::Type pickKind, int axis, int pick, int thirdLine,
                          CDC* dc);

protected:
    void EnableNonCmndCursorPick(int pick, int thirdLine, CDC* dc);

private:
    void SetCmndCursorAxis(pgCursor::Type kind);
    void SetCmndCursorPick(pgCursor::Type kind);
    void Dump() const {}

    CList<pgCursor::Type, pgCursor::Type> m_CursorStack{10};
    pgCursor::Type m_CmndCursorPick = pgCursor::Kutija;
    pgCursor::Type m_CmndCursorAxis = pgCursor::MaliNisan;
};
