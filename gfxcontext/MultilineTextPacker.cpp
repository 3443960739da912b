/*
 * Joins lines into one string and cuts such a string back at the separators, so a line that itself
 * contains the separator comes back as several lines.
 */
#include "gfxcontext/MultilineTextPacker.h"

CString CMultilineTextPacker::Pack(OCArray<CString> const& lines) const
{
    CString text;
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        if (i > 0) text += s_MultilineTextSeparator;
        text += lines[i];
    }
    return text;
}

void CMultilineTextPacker::Unpack(CString const& text, OCArray<CString>& lines) const
{
    // Collected apart first, since SetSize needs the final count; an empty text still gives one
    // empty line.
    OCArray<CString> pieces;
    int start = 0;
    for (;;)
    {
        int found = text.Find(s_MultilineTextSeparator, start);
        int end = found < 0 ? text.GetLength() : found;
        pieces.Add(text.Mid(start, end - start));
        if (found < 0) break;
        start = found + s_MultilineTextSeparator.GetLength();
    }
    lines.SetSize(pieces.GetSize());
    for (int i = 0; i < pieces.GetSize(); ++i)
        lines[i] = pieces[i];
}
