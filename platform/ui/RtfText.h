// A small reader of rich text (RTF): the plain text of a document, for the rich-edit control
// and for whatever draws cell texts.
#pragma once

#include "classlib/Types.h"

#include <string>

namespace ui
{
// The text of an RTF document: groups, control words and symbols, hexadecimal bytes (\'hh) and
// Unicode characters (\uN with \ucN fallback characters skipped). Bytes are read in the code
// page of the current font's character set, else of \ansicpg, else in codePage. Paragraphs
// and line breaks end with "\r\n", \tab and \cell give a tab; font, colour and style tables,
// pictures, objects, field instructions, groups marked \* and what follows the document's
// outermost group give nothing. Malformed input gives what can be read of it.
std::wstring RtfPlainText(const std::string& rtf, UINT codePage);
// An RTF document of plain text in one Arial font: "\r\n" and "\n" end paragraphs; characters
// that the code page lacks are written as \uN.
std::string RtfFromText(const std::wstring& text, UINT codePage);
} // namespace ui
