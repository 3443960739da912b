// The button kit's view of the visual theme of the application.
#pragma once

#include "classlib/Types.h"

class STV_EXPORT CThemeHelperST
{
public:
    virtual ~CThemeHelperST() = default;
    // Headless windows draw no theme.
    virtual BOOL IsAppThemed() const { return FALSE; }
};
