// Conversions of the host's text: its Unicode escapes and control codes, and the
// transliteration of texts to Latin letters.
#pragma once

#include "coresvc/CoreSvcApi.h"
#include "classlib/CString.h"

// The text for the contents of a multiline text in the drawing: unchanged.
CORESVC_API CString AcadEncodedUnicode(const CString& text);
// "\U+XXXX" becomes that character when the code page has it, else "?".
CORESVC_API CString ConvertAcadUnicodeToANSI(const CString& text, int codePage);
// "%%c" the diameter sign, "%%d" the degree sign, "%%p" the plus-minus sign, "%%%" a per-cent
// sign; "%%o" and "%%u" are dropped. The character set and the flag do not matter.
CORESVC_API CString ConvertAcadEscSeq(const CString& text, unsigned char charset, bool flag);
// Accented and non-Latin letters of code pages 1250 to 1253 replaced by Latin ones; other
// code pages leave the text unchanged.
CORESVC_API CString Latinizator(const wchar_t* text, unsigned codePage);
