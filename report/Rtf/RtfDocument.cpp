/*
 * Writes an RTF document through one owned writer, from the opening brace to the last closing one.
 * Construction writes the whole opening at once; callers then append elements with Add or the
 * Write helpers, and the destructor closes the groups and the writer. Elements report failure by
 * returning false, which Add turns into an exception and the helpers hand back. Attribute scopes
 * connect the tables with the text: a kind selects the entry for font and style as well as a
 * colour, so the numbers used here must match the order of the tables.
 */
#include "report/Rtf/RtfDocument.h"
#include "report/Rtf/RTFHeader.h"
#include "report/KontekstMera.h"
#include "coresvc/Translator.h"
#include "gfx/CDC.h"

namespace
{
// Reaches the file through the page footer and through the document comment, where it stands
// twice.
constexpr int kBrojIzdanja = 7124;
// The two words of the identification text, as the program keeps them.
constexpr int kPrvaRec[] = {0x6B69, 0x6B52, 0x6B4F, 0x6B4B, 0x6B5C, 0x6B53, 0x6B58, 0x6B45};
constexpr int kDrugaRec[] = {0x6B6E, 0x6B54, 0x6B4D, 0x6B56, 0x6B58};

// The colour-table entry of an attribute scope's kind.
int BojaVrste(int kind)
{
    // CRtfColor adds one when it writes, so a footer scope, kind 1, takes entry 2 and ends up as
    // cf3. Entry 1 belongs to no kind.
    return kind == 1 ? 2 : kind == 2 ? 3 : kind == 3 ? 4 : 0;
}
} // namespace

CRtfDocument* CRtfDocument::Create(const wchar_t* path)
{
    return Create(CRtfWriter::Open(path));
}

// The writer belongs to the document from here on, even on failure: deleting the half-opened
// document closes and deletes it, so the caller must not use it after a null result.
CRtfDocument* CRtfDocument::Create(CRtfWriter* writer)
{
    if (!writer) return nullptr;
    bool ok = false;
    CRtfDocument* document = new CRtfDocument(writer, ok);
    if (ok) return document;
    delete document;
    return nullptr;
}

// The settings are fetched once and handed on, so the paper and the three tables are built from
// the same values.
CRtfDocument::CRtfDocument(CRtfWriter* writer, bool& ok) : CRtfDocument(writer, ok, RtfReportSettings()) {}

CRtfDocument::CRtfDocument(CRtfWriter* writer, bool& ok, const CReportSettings& settings)
    : CRtfPaper(settings), m_fontTable(settings), m_colorTable(settings), m_attributeTable(settings),
      m_pWriter(writer)
{
    // Catching here lets construction finish, so that a later delete runs the destructor. An
    // exception leaving the constructor would skip it, and the writer would be neither closed nor
    // deleted.
    try
    {
        WriteOpening();
        ok = true;
    }
    catch (const CRtfException&)
    {
        ok = false;
    }
}

// Codes 201 to 204 tell which of the first steps failed; the paper and the elements added after it
// share 211.
void CRtfDocument::WriteOpening()
{
    if (!m_pWriter || !m_pWriter->BeginGroup()) throw CRtfException(201);
    // Set as soon as the brace is written: a failure in a later step still gets its closing brace,
    // while a failed BeginGroup gets none.
    m_bGroupOpen = true;
    if (!m_pWriter->ControlWordN(L"rtf", 1)) throw CRtfException(202);
    if (!m_pWriter->ControlWord(L"ansi")) throw CRtfException(203);
    if (!m_pWriter->ControlWordN(L"ansicpg", gPySubLang.GetCurrentCodePage())) throw CRtfException(204);
    // The document is its own paper element.
    if (!CRtfPaper::Write(*m_pWriter)) throw CRtfException(211);
    // The font and colour tables go first because the header and footer text refers to their
    // entries by number. The temporary elements live until the end of the statement, and the first
    // failure skips the rest.
    Add(m_fontTable).Add(m_colorTable).Add(CRtfInfoGroup()).Add(CRtfHeader(*this)).Add(CRtfFooter(*this));
}

CRtfDocument::~CRtfDocument()
{
    if (!m_pWriter) return;
    // The group must be closed before the writer is; the flag is false only when the opening brace
    // was never written.
    if (m_bGroupOpen) m_pWriter->EndGroup(true);
    m_pWriter->Close();
    delete m_pWriter;
}

CRtfDocument& CRtfDocument::Add(CRtfObject& element)
{
    if (!WriteElement(element)) throw CRtfException(211);
    return *this;
}

bool CRtfDocument::WriteElement(CRtfObject& element)
{
    return m_pWriter && element.Write(*m_pWriter);
}

bool CRtfDocument::WriteBold(bool on)
{
    CRtfBold element(on);
    return WriteElement(element);
}

bool CRtfDocument::WriteItalic(bool on)
{
    CRtfItalic element(on);
    return WriteElement(element);
}

bool CRtfDocument::WriteUnderline(bool on)
{
    CRtfUnderline element(on);
    return WriteElement(element);
}

bool CRtfDocument::WriteColor(int index, bool textColour)
{
    CRtfColor element(index, textColour);
    return WriteElement(element);
}

bool CRtfDocument::WriteScope(bool open)
{
    CRtfScope element(open);
    return WriteElement(element);
}

bool CRtfDocument::WriteFont(int entry, int)
{
    // The entry number is also written as the font number, so the attribute and font tables must
    // run in the same order. An entry of -1 becomes 0 and gives f0 with the size and width of
    // entry 0.
    if (entry < 0 || entry >= m_attributeTable.m_entries.GetSize()) entry = 0;
    const CRtfAttributeTableEntry& e = m_attributeTable.m_entries[entry];
    CRtfFont element(entry, e.GetFontSize(), e.m_nWidth);
    return WriteElement(element);
}

bool CRtfNewLine::Write(CRtfWriter& writer)
{
    return writer.ControlWord(L"par", true);
}

bool CRtfBold::Write(CRtfWriter& writer)
{
    return m_bOn ? writer.ControlWord(L"b") : writer.ControlWordN(L"b", 0);
}

bool CRtfItalic::Write(CRtfWriter& writer)
{
    return m_bOn ? writer.ControlWord(L"i") : writer.ControlWordN(L"i", 0);
}

bool CRtfUnderline::Write(CRtfWriter& writer)
{
    return writer.ControlWord(m_bOn ? L"ul" : L"ulnone");
}

bool CRtfColor::Write(CRtfWriter& writer)
{
    if (m_bTextColour) return writer.ControlWordN(L"cf", m_nIndex + 1);
    // Index 2 gives highlight3, but index 0 gives highlight0, where the text colour would be cf1.
    return writer.ControlWordN(L"highlight", m_nIndex == 0 ? 0 : m_nIndex + 1);
}

bool CRtfFont::Write(CRtfWriter& writer)
{
    return writer.ControlWordN(L"f", m_nFace) && writer.ControlWordN(L"fs", m_nSize) &&
           writer.ControlWordN(L"charscalex", m_nScale);
}

bool CRtfScope::Write(CRtfWriter& writer)
{
    return m_bOpen ? writer.BeginGroup() : writer.EndGroup(false);
}

bool CRtfSection::Write(CRtfWriter& writer)
{
    const wchar_t* breakWord = m_nBreakKind == 1 ? L"sbkcol" : m_nBreakKind == 2 ? L"sbkpage" : L"sbknone";
    // The sectd word resets the section to its defaults, so the columns, break and positions have
    // to follow it. Without a document nothing is written.
    return m_pDocument && writer.ControlWord(L"sect") && writer.ControlWord(L"sectd") &&
           writer.ControlWordN(L"cols", m_nColumns) && writer.ControlWordN(L"colsx", 0) &&
           writer.ControlWord(breakWord) &&
           writer.ControlWordN(L"headery", RtfTwips(m_pDocument->GetHeaderTop())) &&
           writer.ControlWordN(L"footery", RtfTwips(m_pDocument->GetBottom()));
}

bool CRtfInfoGroup::Write(CRtfWriter& writer)
{
    return writer.BeginGroup() && writer.ControlWord(L"info") && writer.BeginGroup() &&
           writer.ControlWord(L"doccomm") && writer.UnicodeText(GetProgramIdComment()) &&
           writer.ControlWord(L"'0d") && writer.ControlWord(L"'0a", true) &&
           writer.UnicodeText(GetReferenceResolutionText()) && writer.EndGroup(false) &&
           writer.EndGroup(false);
}

// The group opens before any attribute is written, so the attributes end with it. Bold, italic and
// underline are written even when off, which cancels what the surrounding group had set. There is
// no destructor to close the group: without End it stays open until the document closes.
CRtfAttributeScope::CRtfAttributeScope(CRtfDocument& document, int kind) : m_document(document)
{
    if (kind < 1 || kind > 3) kind = 0;
    m_bOpened = document.WriteScope(true);
    const CRtfAttributeTableEntry& e = document.GetAttributeTable().m_entries[kind];
    // Nothing more is written once a write failed.
    m_bOk = m_bOpened && document.WriteBold(e.m_bBold != 0) && document.WriteItalic(e.m_bItalic != 0) &&
            document.WriteUnderline(e.m_bUnderline != 0) && document.WriteFont(kind, 0) &&
            document.WriteColor(BojaVrste(kind), true);
}

bool CRtfAttributeScope::End()
{
    // Tests the opening brace, not IsOk: a scope whose attributes failed still has a brace to
    // close. The flag is cleared before the write, so a second call cannot write another brace.
    if (!m_bOpened) return false;
    m_bOpened = false;
    return m_document.WriteScope(false);
}

CString GetProgramIdText()
{
    CString text;
    // The casts give the variable argument list the plain string pointers that the format expects;
    // temporaries behind them last until the statement ends.
    text.Format(L"%s [%s %d]", (const wchar_t*)UnscrambleText(kPrvaRec),
                (const wchar_t*)UnscrambleText(kDrugaRec), kBrojIzdanja);
    return text;
}

CString GetProgramIdComment()
{
    CString text = GetProgramIdText();
    text.AppendFormat(L"[%d]", kBrojIzdanja);
    return text;
}

CString GetReferenceResolutionText()
{
    const std::unique_ptr<CDC> dc = kontekst::ReferentniDC();
    CString text;
    text.Format(L"Resolution: %dx%d", dc->GetDeviceCaps(HORZRES), dc->GetDeviceCaps(VERTRES));
    return text;
}
