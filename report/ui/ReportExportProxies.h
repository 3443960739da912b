// The RTF and XML exports as the report window starts them: a progress reporter over the
// window and the export behind it. For now Export writes nothing.
#pragma once

#include "classlib/Types.h"

class CRtfExportProgress
{
public:
    explicit CRtfExportProgress(HWND frame) : m_hFrame(frame) {}
    HWND m_hFrame;
};

class CRtfExportInterfaceProxy
{
public:
    explicit CRtfExportInterfaceProxy(CRtfExportProgress& progress) : m_progress(progress) {}
    void Export();
    // How many exports ran in this process.
    static int s_nExports;

    CRtfExportProgress& m_progress;
};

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
