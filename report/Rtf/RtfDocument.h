// The RTF document: its opening (paper, fonts, colours, information, page header and footer),
// the small elements that format text inline, the section break, the attribute scope, and the
// program's identification texts.
#pragma once

#include "report/Rtf/RtfPaper.h"
#include "report/Rtf/RtfTables.h"

class CRtfDocument : public CRtfPaper
{
public:
    // A document of a new file at the path; null when the file cannot be created or its opening
    // cannot be written (the file is then closed).
    static CRtfDocument* Create(const wchar_t* path);
    // The same over a writer, which it takes over.
    static CRtfDocument* Create(CRtfWriter* writer);
    // Writes the opening of the report window's settings; ok is false when that failed.
    CRtfDocument(CRtfWriter* writer, bool& ok);
    // Closes the document group, every group still open and the file.
    ~CRtfDocument() override;
    CRtfDocument(const CRtfDocument&) = delete;
    CRtfDocument& operator=(const CRtfDocument&) = delete;

    // Writes the element; a failure throws CRtfException 211.
    CRtfDocument& Add(CRtfObject& element);
    CRtfDocument& Add(CRtfObject&& element) { return Add(element); }
    bool WriteElement(CRtfObject& element);
    bool WriteBold(bool on);
    bool WriteItalic(bool on);
    bool WriteUnderline(bool on);
    bool WriteColor(int index, bool textColour);
    bool WriteScope(bool open);
    // The font of the entry with the entry's size and character scale; variant 0.
    bool WriteFont(int entry, int variant);

    // The writer the document writes through; it owns it.
    CRtfWriter& GetWriter() const { return *m_pWriter; }
    const CRtfAttributeTable& GetAttributeTable() const { return m_attributeTable; }
    const CRtfFontTable& GetFontTable() const { return m_fontTable; }
    const CRtfColorTable& GetColorTable() const { return m_colorTable; }

private:
    CRtfDocument(CRtfWriter* writer, bool& ok, const CReportSettings& settings);
    // Steps of the opening; each failure throws its CRtfException.
    void WriteOpening();

    CRtfFontTable m_fontTable;
    CRtfColorTable m_colorTable;
    CRtfAttributeTable m_attributeTable;
    CRtfWriter* m_pWriter;
    bool m_bGroupOpen = false;
};

// "\par" and a line break.
class CRtfNewLine : public CRtfObject
{
public:
    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override { return 5; }
};

// "\b" or "\b0".
class CRtfBold : public CRtfObject
{
public:
    explicit CRtfBold(bool on) : m_bOn(on) {}
    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override { return 3; }

private:
    bool m_bOn;
};

// "\i" or "\i0".
class CRtfItalic : public CRtfObject
{
public:
    explicit CRtfItalic(bool on) : m_bOn(on) {}
    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override { return 3; }

private:
    bool m_bOn;
};

// "\ul" or "\ulnone".
class CRtfUnderline : public CRtfObject
{
public:
    explicit CRtfUnderline(bool on) : m_bOn(on) {}
    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override { return 8; }

private:
    bool m_bOn;
};

// Colour-table entry index as the text colour "\cf" or the highlight "\highlight", numbered from
// 1 (the table's empty entry is 0); a highlight of entry 0 is the reader's automatic one.
class CRtfColor : public CRtfObject
{
public:
    CRtfColor(int index, bool textColour) : m_nIndex(index), m_bTextColour(textColour) {}
    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override { return 10; }

private:
    int m_nIndex;
    bool m_bTextColour;
};

// "\f", "\fs" in half points and "\charscalex" in per cent.
class CRtfFont : public CRtfObject
{
public:
    CRtfFont(int face, int size, int scale) : m_nFace(face), m_nSize(size), m_nScale(scale) {}
    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override { return 14; }

private:
    int m_nFace;
    int m_nSize;
    int m_nScale;
};

// "{" or "}".
class CRtfScope : public CRtfObject
{
public:
    explicit CRtfScope(bool open) : m_bOpen(open) {}
    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override { return 1; }

private:
    bool m_bOpen;
};

// A section break with its columns, break kind (1 column, 2 page, any other none) and the
// document's header and footer positions.
class CRtfSection : public CRtfObject
{
public:
    CRtfSection(const CRtfDocument* document, int columns, int breakKind)
        : m_pDocument(document), m_nColumns(columns), m_nBreakKind(breakKind)
    {
    }
    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override { return 56; }

private:
    const CRtfDocument* m_pDocument;
    int m_nColumns;
    int m_nBreakKind;
};

// The information group: the program's identification and the screen's resolution as the
// document comment.
class CRtfInfoGroup : public CRtfObject
{
public:
    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override { return 2; }
};

// A group with the attributes and colour of a text kind (0 table text, 1 page footer, 2 titles,
// 3 column headings; any other as 0), open from the constructor to End.
class CRtfAttributeScope
{
public:
    CRtfAttributeScope(CRtfDocument& document, int kind);
    // Closes the group; false, writing nothing, when its opening failed or it is closed.
    bool End();
    // Every write of the opening succeeded.
    bool IsOk() const { return m_bOk; }

private:
    CRtfDocument& m_document;
    bool m_bOpened;
    bool m_bOk = false;
};

// "<first word> [<second word> 7124]".
CString GetProgramIdText();
// The identification text followed by "[7124]".
CString GetProgramIdComment();
// "Resolution: <width>x<height>" of the screen in pixels.
CString GetReferenceResolutionText();
