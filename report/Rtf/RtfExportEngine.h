// The engine of the RTF export: one document written table by table into a temporary file
// beside the target, which takes the target's place when the engine closes.
#pragma once

#include "report/Rtf/RtfTabela.h"
#include "os/Files.h"

class CFormatTabele;
class CRtfDocument;
class CTabela;

class ARtfExportEngineBaseClass
{
public:
    virtual ~ARtfExportEngineBaseClass() = default;
    // One report table with its format (a copy the run may have changed), after a section break
    // when asked, that break on a new page when asked; the controller, the running position and
    // the total go to the table writer. False when anything of it failed.
    virtual bool ExportTable(CTabela& table, CFormatTabele& format, bool newSection, bool newPage,
                             ARtfExportController* controller, int* position, int total,
                             int blankLineBeforeTitle) = 0;
    // The progress steps the table's writing reports.
    virtual int GetProgressSteps(CTabela& table, const CFormatTabele& format) = 0;
    // Metres across and along the page that the margins and the header leave.
    virtual double GetAvailableWidth() = 0;
    virtual double GetAvailableHeight() = 0;
};

class CRtfExportEngine : public ARtfExportEngineBaseClass
{
public:
    // Creates the document and writes its opening; without a document (the file cannot be
    // created, or the opening failed) the target is left as it was.
    explicit CRtfExportEngine(const wchar_t* path);
    // Closes as Close does.
    ~CRtfExportEngine() override;
    CRtfExportEngine(const CRtfExportEngine&) = delete;
    CRtfExportEngine& operator=(const CRtfExportEngine&) = delete;

    bool HasDocument() const { return m_pDocument != nullptr; }
    // Closes the document group and puts the file in place of the target; false without a
    // document or when the file could not be completed.
    bool Close();

    // Exceptions of the writing stay inside: a failed table closes the groups it left open and
    // ends its paragraph, so the next table starts on the document's level.
    bool ExportTable(CTabela& table, CFormatTabele& format, bool newSection, bool newPage,
                     ARtfExportController* controller, int* position, int total,
                     int blankLineBeforeTitle) override;
    int GetProgressSteps(CTabela& table, const CFormatTabele& format) override;
    double GetAvailableWidth() override;
    double GetAvailableHeight() override;

    // For tests: the document's writer, null without a document.
    CRtfWriter* GetWriter() const;

private:
    void WriteTable(CTabela& table, CFormatTabele& format, bool newSection, bool newPage,
                    ARtfExportController* controller, int* position, int total, int blankLineBeforeTitle);

    os::CTempFile m_file;
    CRtfDocument* m_pDocument = nullptr;
};
