// The hidden child window "Preview" through which a preview records its picture: the
// proportions of the recorded world window with 2048 pixels on the longer side.
#pragma once

#include "classlib/CRect.h"
#include "ui/CWnd.h"

class CGabarit2d;

class CRecordingWindow : public CWnd
{
public:
    // Failing to make the window is an internal error.
    CRecordingWindow(CWnd* parent, CGabarit2d const& world);
    ~CRecordingWindow() override;

    // The shorter side is truncated; at least one pixel; a window without extent is square.
    static CSize SizeFor(CGabarit2d const& world);
};
