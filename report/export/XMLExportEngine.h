// The XML export: the bar and mesh positions of the working drawing, formwork by formwork, as one
// XML document built in memory and written to one file at the end.
#pragma once

#include "classlib/CString.h"
#include "xml/Markup.h"

class APozicijaSipke;
class CPozicijaMreze;

// Receives the progress of an export; the export goes on whatever it answers.
class AXMLExportController
{
public:
    virtual bool Progress(int done, int total) = 0;
    virtual ~AXMLExportController() = default;
};

class AXMLExportEngineBaseClass
{
public:
    virtual ~AXMLExportEngineBaseClass() = default;
    virtual bool Export(AXMLExportController* controller) = 0;
};

class CXMLExportEngine : public AXMLExportEngineBaseClass
{
public:
    // Receives the positions of the drawing one by one, open for reading.
    class Worker
    {
    public:
        virtual void OnMeshPosition(const CPozicijaMreze& position) = 0;
        virtual void OnBarPosition(const APozicijaSipke& position) = 0;
        virtual ~Worker() = default;
    };

    // Counts every position it is handed.
    class Calculator : public Worker
    {
    public:
        void OnMeshPosition(const CPozicijaMreze&) override { ++count; }
        void OnBarPosition(const APozicijaSipke&) override { ++count; }
        int count = 0;
    };

    // Writes the document (XMLExporter.h).
    class Exporter;

    CXMLExportEngine(const CString& path, const CString& projectName, const CString& customerName,
                     const CString& projectId, const CString& drawingId, int imageWidth, int imageHeight);

    // Builds the document and writes the file as it is made: the declaration line and the
    // document as UTF-8, through a temporary file beside the path that replaces it only when all
    // is written. False, nothing changed, when the drawing cannot be walked or two items of one
    // formwork get one id or the file cannot be written (the old one stays).
    bool Export(AXMLExportController* controller) override;

    // Every position of the working drawing: the formworks in the document's order, in each its
    // bar positions, then its mesh positions, by ascending ordinal (equal ordinals in the order of
    // the formwork's list). Nothing is written to the drawing. False when an id of the lists does
    // not open as what the list holds, or there is no document: the rest is still visited.
    static bool ForEachPosition(Worker& worker);

    // Why the last export wrote no file when the drawing itself is at fault (an item id met twice
    // in one formwork), for the command line; empty otherwise.
    const CString& GetMessage() const { return m_message; }

private:
    CMarkup m_markup{CMarkup::Build};
    CString m_path;
    CString m_projectName;
    CString m_customerName;
    CString m_projectId;
    CString m_drawingId;
    CString m_message;
    int m_imageWidth;
    int m_imageHeight;
};
