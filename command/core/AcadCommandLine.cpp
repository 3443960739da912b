/*
 * Turns a prompt and a "/"-separated keyword text into the line shown to the user and the keyword
 * list for the host. The constructor with arguments and Make pass through the CString overload
 * into the overload with plain pointers, which does the translating, splitting and formatting. The
 * overload for caller-supplied buffers uses the same path with a temporary array and then copies
 * the words out. FindKeyword later looks a typed text up among the words that Make stored.
 */
#include "command/core/AcadCommandLine.h"
#include "coresvc/Translator.h"

#include <cwchar>

namespace
{
// Copies the text into a buffer of kDuzina characters, cut to fit.
void Upisi(wchar_t* out, const CString& text)
{
    // A text of 255 characters is copied whole and one of 256 loses its last, so the terminator
    // lands at index 255 at the latest.
    const int n =
        text.GetLength() < CAcadCommandLine::kDuzina ? text.GetLength() : CAcadCommandLine::kDuzina - 1;
    wmemcpy(out, static_cast<const wchar_t*>(text), n);
    out[n] = 0;
}
} // namespace

CAcadCommandLine::CAcadCommandLine()
{
    m_prompt[0] = 0;
    m_initGet[0] = 0;
}

CAcadCommandLine::CAcadCommandLine(const CString& prompt, const CString& keywords, int defaultIndex)
{
    Make(prompt, keywords, defaultIndex);
}

void CAcadCommandLine::Make(const CString& prompt, const CString& keywords, int defaultIndex)
{
    // The builder only appends to the keyword array, so without this clearing a second Make would
    // keep the earlier words.
    m_prompt[0] = 0;
    m_initGet[0] = 0;
    m_keywords.RemoveAll();
    _MakeCmdLine(m_prompt, m_initGet, m_keywords, prompt, keywords, defaultIndex);
}

// The stored words are the translated ones and are compared whole, so an abbreviation alone is not
// found unless it is the entire word.
int CAcadCommandLine::FindKeyword(const wchar_t* text) const
{
    for (int i = 0; i < m_keywords.GetSize(); ++i)
        if (m_keywords[i].CompareNoCase(text) == 0) return i;
    return -1;
}

void CAcadCommandLine::_MakeCmdLine(wchar_t* promptOut, wchar_t* keywordListOut, CArray<CString>& keywordsOut,
                                    const CString& prompt, const CString& keywords, int& defaultIndex)
{
    // The casts select the pointer overload; passing the CStrings on as they are would call this
    // function again.
    _MakeCmdLine(promptOut, keywordListOut, keywordsOut, (const wchar_t*)prompt,
                 keywords.IsEmpty() ? nullptr : (const wchar_t*)keywords, defaultIndex);
}

void CAcadCommandLine::_MakeCmdLine(wchar_t* promptOut, wchar_t* keywordListOut,
                                    AcArray<wchar_t*>& keywordBuffers, const wchar_t* prompt,
                                    const wchar_t* keywords, int& defaultIndex)
{
    CArray<CString> reci;
    _MakeCmdLine(promptOut, keywordListOut, reci, prompt, keywords, defaultIndex);
    // The shorter of the two counts ends the copying, and buffers beyond the last keyword stay as
    // they were.
    for (int i = 0; i < reci.GetSize() && i < keywordBuffers.length(); ++i)
        Upisi(keywordBuffers[i], reci[i]);
}

void CAcadCommandLine::_MakeCmdLine(wchar_t* promptOut, wchar_t* keywordListOut, CArray<CString>& keywordsOut,
                                    const wchar_t* prompt, const wchar_t* keywords, int& defaultIndex)
{
    const CString tekst = gPyLang.Do(prompt ? prompt : L"");
    const bool imaReci = keywords && *keywords;
    const CString prikaz = imaReci ? CString(gPyLang.Do(keywords)) : CString();

    // Split at each "/", without the spaces; an empty last word is no keyword.
    const int prvi = keywordsOut.GetSize();
    CString rec;
    // The loop goes one step past the end, where c is 0, to close the last word. "Da/Ne" gives two
    // words and "Da/" only one, but "Da//Ne" gives three with an empty one in the middle.
    for (int i = 0; i <= prikaz.GetLength(); ++i)
    {
        const wchar_t c = i < prikaz.GetLength() ? prikaz[i] : 0;
        if (c == L'/' || (c == 0 && !rec.IsEmpty()))
        {
            keywordsOut.Add(rec);
            rec.Empty();
        }
        else if (c != 0 && c != L' ')
            rec += c;
    }

    // Keeps the words as spelled, because those in keywordsOut are upper-cased below and the
    // default is shown in its original form. It also counts from 0 when keywordsOut already held
    // words.
    CArray<CString> oblici;
    CString lista;
    for (int i = prvi; i < keywordsOut.GetSize(); ++i)
    {
        oblici.Add(keywordsOut[i]);
        CString skracenica;
        // The abbreviation must be taken before ToUpper, which wipes out the difference in case it
        // rests on. "eXit" gives "EXIT,X ", while "exit", with no capitals, goes in as "exit ".
        if (gPyLang.GetUppercaseKeyword(keywordsOut[i], skracenica))
        {
            gPyLang.ToUpper(keywordsOut[i]);
            lista += keywordsOut[i] + L"," + skracenica;
        }
        else
            lista += keywordsOut[i];
        lista += L" ";
    }
    Upisi(keywordListOut, lista);

    // Without keywords the default index is ignored, and -1 means no default. Prompt "Dalje",
    // words "Da/Ne" and index 1 give "Dalje [Da/Ne] <Ne>:" after the line break.
    CString linija;
    if (!imaReci)
        linija.Format(L"\n%s:", (const wchar_t*)tekst);
    else if (defaultIndex == -1)
        linija.Format(L"\n%s [%s]:", (const wchar_t*)tekst, (const wchar_t*)prikaz);
    else
        linija.Format(L"\n%s [%s] <%s>:", (const wchar_t*)tekst, (const wchar_t*)prikaz,
                      (const wchar_t*)oblici.GetAt(defaultIndex));
    Upisi(promptOut, linija);
}
