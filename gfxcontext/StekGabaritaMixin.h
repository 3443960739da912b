// The stack of previous world windows of a command graphic context, for zoom-previous.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CList.h"
#include "geometryzvx/primitives/Gabarit2d.h"

class GFXCONTEXT_API CStekGabaritaMixin
{
public:
    CStekGabaritaMixin() = default;
    CStekGabaritaMixin(const CStekGabaritaMixin&) = delete;
    CStekGabaritaMixin& operator=(const CStekGabaritaMixin&) = delete;
    virtual ~CStekGabaritaMixin();

    void GabaritStackPush(CGabarit2d const& window);
    // Throws CInvalidArgException on an empty stack.
    CGabarit2d GabaritStackPop();
    int GabaritStackEmpty() const { return m_Stack.IsEmpty() ? 1 : 0; }

private:
    CList<CGabarit2d, CGabarit2d const&> m_Stack{10};
};
