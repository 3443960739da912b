// The font, colour and attribute tables of an RTF document, indexed by the same text kinds:
// 0 table text, 1 page footer, 2 table titles, 3 column headings. The font and colour tables are
// written after the document's opening; the attribute table is the lookup of the formatting
// scopes. All take their values from the report settings when the document is made.
#pragma once

#include "report/Rtf/RtfWriter.h"
#include "coresvc/OCArray.h"
#include "settings/ReportSettings.h"

// What the system knows of an installed face.
struct SRtfFontInfo
{
    // 0 nil, 1 roman, 2 swiss, 3 modern, 4 script, 5 decorative.
    int family = 0;
    BYTE charset = 0;
    int codePage = 0;
    // 0 default, 1 fixed, 2 variable.
    int pitch = 0;
};

// The first font of the face on the screen; a face that is not installed keeps family and pitch
// 0 and the report language's character set and code page.
SRtfFontInfo GetFontInfo(const wchar_t* face);
// "fnil", "froman", "fswiss", "fmodern", "fscript", "fdecor", "ftech", "fbidi" for 0 to 7; "fnil"
// for any other.
const wchar_t* RtfFamilyWord(int family);

class CRtfColorTableEntry : public CRtfObject
{
public:
    // Black.
    CRtfColorTableEntry() = default;
    // 0 table text, 1 table lines, 2 black, 3 titles, 4 column headings; black for any other.
    CRtfColorTableEntry(int kind, const CReportSettings& settings);

    // "\red..\green..\blue.. ;"
    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override { return 25; }
    COLORREF GetColor() const { return m_color; }

private:
    COLORREF m_color = 0;
};

class CRtfColorTable : public CRtfObject
{
public:
    // Of the report window's settings.
    CRtfColorTable();
    explicit CRtfColorTable(const CReportSettings& settings);

    // The group with the empty entry first, then the five colours.
    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override;

    OCArray<CRtfColorTableEntry> m_entries;
};

class CRtfFontTableEntry : public CRtfObject
{
public:
    CRtfFontTableEntry() = default;
    // Font number = kind; kind 1 is "Tahoma", 0, 2 and 3 the report's table, title and heading
    // fonts (any other kind as 0).
    CRtfFontTableEntry(int kind, const CReportSettings& settings);

    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override { return 54; }
    int GetNumber() const { return m_nNumber; }
    const CString& GetFace() const { return m_face; }

private:
    int m_nNumber = -1;
    CString m_face;
};

class CRtfFontTable : public CRtfObject
{
public:
    // Of the report window's settings.
    CRtfFontTable();
    explicit CRtfFontTable(const CReportSettings& settings);

    // The default font and language at document level, then the group of the four fonts.
    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override;

    OCArray<CRtfFontTableEntry> m_entries;
};

class CRtfAttributeTableEntry
{
public:
    CRtfAttributeTableEntry() = default;
    // Kind 1: 1.5 mm plain at 100 %; 0, 2 and 3 (any other as 0): the report font's height,
    // bold, italic and underline, and its width factor in whole per cent.
    CRtfAttributeTableEntry(int kind, const CReportSettings& settings);
    virtual ~CRtfAttributeTableEntry() = default;

    // The height in half points, enlarged by 1.2.
    int GetFontSize() const;

    double m_dHeight = 0;
    int m_bBold = 0;
    int m_bItalic = 0;
    int m_bUnderline = 0;
    int m_nWidth = 100;
};

class CRtfAttributeTable
{
public:
    // Of the report window's settings.
    CRtfAttributeTable();
    explicit CRtfAttributeTable(const CReportSettings& settings);
    virtual ~CRtfAttributeTable() = default;

    // The index is the kind.
    OCArray<CRtfAttributeTableEntry> m_entries;
};
