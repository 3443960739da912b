// A command-line prompt with keywords and a default keyword, and the keyword list that the
// host's keyword initialisation takes. Keywords are given as one source text with "/" between
// them; a keyword's abbreviation is its first run of upper-case letters.
#pragma once

#include "command/CommandApi.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "host/AcArray.h"

class COMMAND_API CAcadCommandLine
{
public:
    // Room of the prompt and of the keyword list, terminator included.
    static constexpr int kDuzina = 256;

    CAcadCommandLine();
    CAcadCommandLine(const CString& prompt, const CString& keywords, int defaultIndex);
    CAcadCommandLine(const CAcadCommandLine& other) = default;
    CAcadCommandLine& operator=(const CAcadCommandLine& other) = default;

    // An empty keyword text means no keywords.
    void Make(const CString& prompt, const CString& keywords, int defaultIndex);

    const wchar_t* TextCmdLine() const { return m_prompt; }
    const wchar_t* TextInitGet() const { return m_initGet; }
    int CountKeywords() const { return m_keywords.GetSize(); }
    // An index outside the keywords throws the invalid-argument exception.
    const CString& Keyword(int i) const { return m_keywords.GetAt(i); }
    // The first keyword equal to the text, case ignored; -1 for none.
    int FindKeyword(const wchar_t* text) const;

    // Builds the prompt ("\n%s:", "\n%s [%s]:" or "\n%s [%s] <%s>:") and the keyword list
    // ("UPPER,abbreviation " or "keyword " for each); both are translated first and cut to fit
    // kDuzina. A null or empty keyword text means none. A default index outside the keywords
    // throws the invalid-argument exception.
    static void _MakeCmdLine(wchar_t* promptOut, wchar_t* keywordListOut, CArray<CString>& keywordsOut,
                             const wchar_t* prompt, const wchar_t* keywords, int& defaultIndex);
    static void _MakeCmdLine(wchar_t* promptOut, wchar_t* keywordListOut, CArray<CString>& keywordsOut,
                             const CString& prompt, const CString& keywords, int& defaultIndex);
    // Copies keyword i into buffer i (each of kDuzina characters, the keyword cut to fit), for
    // as many keywords as there are buffers.
    static void _MakeCmdLine(wchar_t* promptOut, wchar_t* keywordListOut, AcArray<wchar_t*>& keywordBuffers,
                             const wchar_t* prompt, const wchar_t* keywords, int& defaultIndex);

private:
    wchar_t m_prompt[kDuzina];
    wchar_t m_initGet[kDuzina];
    CArray<CString> m_keywords;
};
