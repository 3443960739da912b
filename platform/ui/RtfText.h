// A small reader of rich text (RTF): the plain text of a document, for the rich-edit control
// and for whatever draws cell texts.
#pragma once

#include "classlib/Types.h"

#include <memory>
#include <string>
#include <vector>

namespace ui
{
// A picture embedded in a document: an enhanced metafile's image or a packed bitmap, with its
// size in pixels.
struct SRtfPicture
{
    bool emf = false;
    std::string bytes;
    int width = 0;
    int height = 0;
};

// The formatting of one character of a document.
struct SRtfFormat
{
    // The font's number in the font table (\f) and its name there (empty when it has none).
    int font = 0;
    std::wstring face;
    // The size in half points (\fs, at most 3276).
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    // The colour's index in the colour table (\cf) and the colour (0x00BBGGRR); the automatic
    // colour (\cf0, or an index the table lacks) draws black.
    int colourIndex = 0;
    COLORREF colour = 0;
    bool autoColour = true;
    // The paragraph's alignment: 0 left, 1 centred, 2 right, 3 justified.
    int align = 0;
    // The paragraph's bullets (\pnlvlblt), left indent (\li) and first-line indent (\fi), twips.
    bool bullet = false;
    int leftIndent = 0;
    int firstIndent = 0;
    // The picture of an object character (U+FFFC); null for text.
    std::shared_ptr<const SRtfPicture> picture;
};

// A document's text, as RtfPlainText gives it, with the format of each character.
struct SRtfDocument
{
    std::wstring text;
    std::vector<SRtfFormat> formats;
};

// The text of an RTF document: groups, control words and symbols, hexadecimal bytes (\'hh) and
// Unicode characters (\uN with \ucN fallback characters skipped). Bytes are read in the code
// page of the current font's character set, else of \ansicpg, else in codePage. Paragraphs
// and line breaks end with "\r\n", \tab and \cell give a tab; font, colour and style tables,
// pictures, objects, field instructions, groups marked \* and what follows the document's
// outermost group give nothing. Malformed input gives what can be read of it.
std::wstring RtfPlainText(const std::string& rtf, UINT codePage);
// The same text with the character formatting (\f, \fs, \b, \i, \ul, \cf, \plain) and the
// paragraph formatting (\ql, \qc, \qr, \qj, \li, \fi, bullets, \pard) of each character;
// a picture group (\pict) of a sound packed bitmap (\dibitmap) or enhanced metafile (\emfblip)
// is an object character U+FFFC that carries it.
SRtfDocument RtfFormattedText(const std::string& rtf, UINT codePage);
// An RTF document of plain text in one Arial font: "\r\n" and "\n" end paragraphs; characters
// that the code page lacks are written as \uN.
std::string RtfFromText(const std::wstring& text, UINT codePage);
// An RTF document of formatted text whose paragraphs end with "\r" (a rich-edit control's own
// text): its fonts, colours, sizes, styles and paragraph formats, and pictures as \pict groups
// (which the readers above skip).
std::string RtfFromDocument(const SRtfDocument& document, UINT codePage);
} // namespace ui
