// The lines of a multi-line text packed into one string and split again.
#pragma once

#include "gfxcontext/GfxContextApi.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"

class GFXCONTEXT_API CMultilineTextPacker
{
public:
    // Stands between two lines of a packed text.
    static const CString s_MultilineTextSeparator;

    // The lines with the separator between them: no lines give "", one line itself.
    CString Pack(OCArray<CString> const& lines) const;
    // The pieces between the separators (k separators give k + 1 pieces) replace the lines.
    void Unpack(CString const& text, OCArray<CString>& lines) const;
};
