// The XML export as the report window starts it: a progress reporter over the window and the
// export behind a small interface object, which asks for the file, the description texts and the
// picture size in the export dialog and writes every bar and mesh position of the drawing.
#pragma once

#include "report/export/XMLExportEngine.h"
#include "classlib/Types.h"

#include <memory>

class CSingleThreadProgress;

class AXMLExportInterface
{
public:
    virtual ~AXMLExportInterface() = default;
    virtual void Export() = 0;
};

// The progress window over the parent, made at the first report; it cannot be cancelled.
class CXMLExportProgress : public AXMLExportController
{
public:
    explicit CXMLExportProgress(HWND parent);
    ~CXMLExportProgress() override;
    CXMLExportProgress(const CXMLExportProgress&) = delete;
    CXMLExportProgress& operator=(const CXMLExportProgress&) = delete;

    // done x 100 / total per cent (a total below 1 counts as 1), within 0 to 100; always true.
    bool Progress(int done, int total) override;

private:
    HWND m_hParent;
    std::unique_ptr<CSingleThreadProgress> m_pProgress;
};

class CXMLExportInterface : public AXMLExportInterface
{
public:
    explicit CXMLExportInterface(AXMLExportController* controller) : m_pController(controller) {}
    // The dialog, then the file; Cancel writes nothing, a failure says so in a box.
    void Export() override;

private:
    AXMLExportController* m_pController;
};

class CXMLExportInterfaceProxy : public AXMLExportInterface
{
public:
    explicit CXMLExportInterfaceProxy(AXMLExportController& controller);
    // Forwards to the interface it owns; nothing when that could not be made.
    void Export() override;
    // How many exports were started in this process.
    static int s_nExports;

private:
    std::unique_ptr<CXMLExportInterface> m_pInterface;
};
