// The page header and footer groups of an RTF document, added right after its information group.
#pragma once

#include "report/Rtf/RtfWriter.h"
#include "classlib/CStringArray.h"
#include "coresvc/OCArray.h"

#include <cstdint>
#include <string>

class CRtfDocument;

// The page header drawn over width by height (metres) with the dates of the time, as metafile
// bytes; set by the report window's floor. Without it the header group holds no picture.
extern bool (*g_pfnRtfHeaderPicture)(double width, double height, int64_t time,
                                     OCArray<unsigned char>& bytes);
// The plain text of a header cell's rich text and the alignment of its first paragraph (0 left,
// 1 centred, 2 right, 3 justified); set by the report window's floor. Without it, or when it
// fails, the frames over the cells with page numbers are written empty.
extern bool (*g_pfnRtfHeaderCellText)(const CByteArray& rich, std::wstring& text, int& align);
// When the last header was drawn, in seconds since 1970.
extern int64_t g_nRtfHeaderTime;

class CRtfHeader : public CRtfObject
{
public:
    explicit CRtfHeader(CRtfDocument& document) : m_document(document) {}
    // The page header as one picture over the header area; nothing when the header has no height.
    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override { return 10323; }

private:
    CRtfDocument& m_document;
};

class CRtfFooter : public CRtfObject
{
public:
    explicit CRtfFooter(CRtfDocument& document) : m_document(document) {}
    // A one-row table of three cells across the text width: identification, empty, fixed text.
    bool Write(CRtfWriter& writer) override;
    int GetMaxLength() override { return 948; }

private:
    CRtfDocument& m_document;
};
