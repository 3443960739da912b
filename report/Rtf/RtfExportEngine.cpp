/*
 * Exports report tables one after another into a single RTF file. The constructor opens a
 * temporary file and a document over its stream, ExportTable sends each table through WriteTable,
 * and Close ends the document before the file is committed or discarded. A null m_pDocument stands
 * both for an opening that failed and for an engine already closed, so the calls test it before
 * they use the document. Failures inside WriteTable travel as CRtfException and come out of
 * ExportTable as false.
 */
#include "report/Rtf/RtfExportEngine.h"
#include "report/Rtf/RtfDocument.h"
#include "report/Rtf/RtfPodupiraci.h"
#include "report/model/Izvestaj.h"

CRtfExportEngine::CRtfExportEngine(const wchar_t* path)
{
    if (!path || !*path || !m_file.Create(path)) return;
    m_pDocument = CRtfDocument::Create(CRtfWriter::Over(m_file.Stream()));
    if (!m_pDocument) m_file.Discard();
}

CRtfExportEngine::~CRtfExportEngine()
{
    // After an explicit Close the document pointer is already null, so this second call returns at
    // once.
    Close();
}

bool CRtfExportEngine::Close()
{
    if (!m_pDocument) return false;
    // The document has to go before ferror is asked, because its closing still writes to the
    // stream.
    delete m_pDocument;
    m_pDocument = nullptr;
    if (std::ferror(m_file.Stream()))
    {
        m_file.Discard();
        return false;
    }
    return m_file.Commit();
}

CRtfWriter* CRtfExportEngine::GetWriter() const
{
    return m_pDocument ? &m_pDocument->GetWriter() : nullptr;
}

double CRtfExportEngine::GetAvailableWidth()
{
    return m_pDocument ? m_pDocument->GetTextWidth() : 0;
}

double CRtfExportEngine::GetAvailableHeight()
{
    return m_pDocument ? m_pDocument->GetAvailableHeight() : 0;
}

int CRtfExportEngine::GetProgressSteps(CTabela& table, const CFormatTabele& format)
{
    if (!m_pDocument) return 0;
    return CRtfTabela(&table, &format, GetAvailableWidth(), m_pDocument).CountProgressSteps();
}

bool CRtfExportEngine::ExportTable(CTabela& table, CFormatTabele& format, bool newSection, bool newPage,
                                   ARtfExportController* controller, int* position, int total,
                                   int blankLineBeforeTitle)
{
    if (!m_pDocument) return false;
    CRtfWriter& writer = m_pDocument->GetWriter();
    // Taken before the table opens a group of its own, so the handler can tell the table's groups
    // from the document's.
    const int dubina = writer.GetDepth();
    try
    {
        WriteTable(table, format, newSection, newPage, controller, position, total, blankLineBeforeTitle);
        return true;
    }
    catch (const CRtfException&)
    {
        // Back to the level the table started on, out of any row, picture or scope it left open.
        while (writer.GetDepth() > dubina)
            if (!writer.EndGroup(true)) break;
        writer.CloseRow();
        writer.ControlWord(L"pard");
        return false;
    }
}

void CRtfExportEngine::WriteTable(CTabela& table, CFormatTabele& format, bool newSection, bool newPage,
                                  ARtfExportController* controller, int* position, int total,
                                  int blankLineBeforeTitle)
{
    const double sirina = GetAvailableWidth();
    if (newSection) m_pDocument->Add(CRtfSection(m_pDocument, 1, newPage ? 2 : 0));
    CRtfWriter& writer = m_pDocument->GetWriter();
    CRtfAttributeScope opseg(*m_pDocument, 0);
    CRtfTabela tabela(&table, &format, sirina, m_pDocument);
    tabela.SetBlankLineBeforeTitle(blankLineBeforeTitle);
    // A false return, a stop by the controller included, becomes an exception here, so ExportTable
    // restores the writer in one place.
    if (!tabela.WriteTable(writer, controller, position, total)) throw CRtfException(102);
    const int tip = table.GetTableType();
    if (tip == eRekapitulacijaSipke || tip == eRekapitulacijaSipke2 || tip == eRekapitulacijaSipkePoOpl)
    {
        const CReportSettings podesavanja = RtfReportSettings();
        CRtfPodupiraci podupiraci(podesavanja.m_TabelaPodupiraca, sirina);
        if (podupiraci.HasContent())
        {
            m_pDocument->Add(CRtfNewLine());
            if (!podupiraci.Write(writer)) throw CRtfException(103);
        }
    }
    // Ended by hand because a destructor has no way to report a failure.
    if (!opseg.End()) throw CRtfException(102);
}
