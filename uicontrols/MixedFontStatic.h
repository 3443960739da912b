// A static text whose "#g" marks switch between the dialog's font and its Symbol twin. The text
// lives in the object.
#pragma once

#include "uicontrols/OwnTextStatic.h"

class UICONTROLS_API CMixedFontStatic : public COwnTextStatic
{
    DECLARE_DYNAMIC(CMixedFontStatic)

public:
    CMixedFontStatic() = default;

protected:
    void OnTextSet() override;
    void OnPaint() override;

private:
    // Set with the text; an opaque control clears what it drew before at the next paint.
    int m_nEraseRequest = 0;
    CRect m_rectPrevious;
};
