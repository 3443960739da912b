// The XML export as the report window starts it: a progress reporter over the window and the
// export behind it. For now Export writes nothing.
#pragma once

#include "classlib/Types.h"

class CXMLExportProgress
{
public:
    explicit CXMLExportProgress(HWND frame) : m_hFrame(frame) {}
    HWND m_hFrame;
};

class CXMLExportInterfaceProxy
{
public:
    explicit CXMLExportInterfaceProxy(CXMLExportProgress& progress) : m_progress(progress) {}
    void Export();
    static int s_nExports;

    CXMLExportProgress& m_progress;
};
