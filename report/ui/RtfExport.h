// The RTF export as the report window starts it: a progress reporter over the window and the
// export behind a small interface object, which asks for the file in the export dialog and
// writes every shown table of the report, type by type in a fixed order.
#pragma once

#include "report/Rtf/RtfExportEngine.h"
#include "classlib/CString.h"
#include "classlib/Types.h"

#include <memory>

class CIzvestaj;
class CReportSettings;
class CSingleThreadProgress;

class ARtfExportInterface
{
public:
    virtual ~ARtfExportInterface() = default;
    virtual void Export() = 0;
};

// The progress window over the parent, made at the first report; it cannot be cancelled.
class CRtfExportProgress : public ARtfExportController
{
public:
    explicit CRtfExportProgress(HWND parent);
    ~CRtfExportProgress();
    CRtfExportProgress(const CRtfExportProgress&) = delete;
    CRtfExportProgress& operator=(const CRtfExportProgress&) = delete;

    // position x 100 / total per cent (a total of 0 or less counts as 1), never above 100 and
    // never below the per cent shown before; always true.
    bool Progress(int position, int total) override;

private:
    HWND m_hParent;
    std::unique_ptr<CSingleThreadProgress> m_pProgress;
    int m_nShown = 0;
};

class CRtfExportInterface : public ARtfExportInterface
{
public:
    explicit CRtfExportInterface(ARtfExportController* controller) : m_pController(controller) {}
    // The dialog, then the file; Cancel writes nothing, a failure says so in a box.
    void Export() override;
    ARtfExportController* GetController() const { return m_pController; }

private:
    ARtfExportController* m_pController;
};

class CRtfExportInterfaceProxy : public ARtfExportInterface
{
public:
    explicit CRtfExportInterfaceProxy(ARtfExportController& controller);
    void Export() override;
    // How many exports ran in this process.
    static int s_nExports;

private:
    std::unique_ptr<CRtfExportInterface> m_pInterface;
};

// Every table of the open report window's report; true when each was written.
bool WriteReportTables(CRtfExportInterface& exportInterface, ARtfExportEngineBaseClass& engine);
// The same over a report and its settings.
bool WriteReportTables(ARtfExportController* controller, ARtfExportEngineBaseClass& engine, CIzvestaj& report,
                       const CReportSettings& settings);
// The twelve exported table types in the order of the settings' two recapitulation switches.
void RtfExportOrder(const CReportSettings& settings, int (&types)[12]);
