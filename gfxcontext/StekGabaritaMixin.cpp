/*
 * Pushes and pops world windows at the head of a list, so the last one pushed returns first.
 */
#include "gfxcontext/StekGabaritaMixin.h"
#include "classlib/CException.h"

CStekGabaritaMixin::~CStekGabaritaMixin() = default;

void CStekGabaritaMixin::GabaritStackPush(CGabarit2d const& window)
{
    m_Stack.AddHead(window);
}

CGabarit2d CStekGabaritaMixin::GabaritStackPop()
{
    if (m_Stack.IsEmpty()) AfxThrowInvalidArgException();
    return m_Stack.RemoveHead();
}
