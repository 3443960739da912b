// What the dictionary file and the translator share: the languages a dictionary can name and
// the code units of a text in the current stored layout.
#pragma once

#include "coresvc/Filer.h"
#include "classlib/CString.h"
#include "os/CodePage.h"

#include <algorithm>
#include <cstdint>
#include <string>

class ClJezici
{
public:
    // A language a dictionary can name, by language id.
    struct SJezik
    {
        int id;
        const wchar_t* locale;
        int codePage;
        int charset;
        LCID lcid;
        int primaryLanguage;
    };

    // Marker of the current text layout: the marker, the length in UTF-16 code units and the
    // code units.
    static constexpr int32_t kOznakaTeksta = -2;

    // Null for an id the table lacks; id 0, the base language, depends on the code page and is
    // handled apart.
    static const SJezik* Nadji(int id);
    // The code page a language of a dictionary gets for the code page stored with it.
    static int KodnaStrana(int languageId, int storedCodePage);

    // Reads length (>= 0) UTF-16 code units through citaj(void* data, LONG bytes), which answers
    // rOk or the result of a failed read. The units are read in pieces, so a damaged length fails
    // at the end of the data instead of asking for a huge buffer first. The text changes only
    // when every unit was read.
    template <class Citaj> static AFiler::EResult Jedinice(Citaj citaj, int32_t length, CString& text)
    {
        const size_t kDeo = 32 * 1024;
        std::u16string units;
        while (units.size() < (size_t)length)
        {
            const size_t old = units.size(), n = std::min(kDeo, (size_t)length - old);
            units.resize(old + n);
            AFiler::EResult result = citaj(units.data() + old, (LONG)(2 * n));
            if (result != AFiler::rOk) return result;
        }
        text = os::Utf16ToWide(units);
        return AFiler::rOk;
    }
};
