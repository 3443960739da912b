// Texts typed into the value field of the typical bar dialog: the reading never gives a value
// that is not finite, refuses a text longer than 32 characters and a minus sign where it is not
// allowed, gives 0 without a number and a name only with something after the number, reads
// a number without a name as its own digits do and calls a number too long only past 15 digits.
// Input: one byte whose bit 0 allows the minus sign, then the text, one character per byte.
#include "command/typical/DlgTipska.h"
#include "fuzz/Fuzz.h"

#include <cmath>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!fuzz::SeedFolder().empty())
    {
        const char* const texts[] = {"2*a",
                                     "2a",
                                     "a",
                                     "0.5*L",
                                     ".5",
                                     "12.",
                                     "0",
                                     "L",
                                     "45*a",
                                     "x12",
                                     "\x01-150",
                                     "\x01-5*a",
                                     "00000000000000000000000000000012",
                                     "1234567890123456789"};
        int i = 0;
        for (const char* text : texts)
        {
            const std::string seed = text[0] < 8 ? std::string(text) : std::string(1, '\0') + text;
            fuzz::WriteSeed("text" + std::to_string(i++), seed);
        }
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const bool minus = data[0] & 1;
    std::wstring bajtovi;
    for (size_t i = 1; i < size; ++i)
        bajtovi += (wchar_t)data[i];
    // A field's text ends at its first NUL.
    const CString tekst(bajtovi.c_str());
    const std::wstring w(tekst.GetString());
    const SUnosVrednosti u = CDlgTipska::ProcitajUnos(tekst, minus);
    fuzz::Check(std::isfinite(u.vrednost), "the value is finite");
    if (!u.vazi) return 0;
    fuzz::Check(!w.empty() && w.size() <= 32, "a valid text has 1 to 32 characters");
    fuzz::Check(minus || w[0] != L'-', "a minus sign only where it is allowed");
    fuzz::Check(u.broj || u.vrednost == 0, "no number, no value");
    fuzz::Check(u.broj || u.ime || w == L"-", "a valid text has a number or a name, or is the sign alone");
    fuzz::Check(u.ime || u.slovo == -1, "no name, no letter");
    fuzz::Check(u.slovo >= -2, "a letter index, -2 for L or -1");
    fuzz::Check(std::fabs(u.vrednost) < 1e33, "at most 32 digits");
    // The mesh dialog refuses a number read with digits past the fifteenth significant one.
    size_t cifara = 0;
    for (wchar_t c : w)
        cifara += c >= L'0' && c <= L'9';
    fuzz::Check(!u.predugacak || cifara > 15, "only a number of more than 15 digits is too long");
    if (u.broj && !u.ime && w.size() <= 15 && w.find(L'.') == std::wstring::npos)
    {
        // A whole number of at most 15 digits, as its digits read.
        const double cifre = std::wcstod(w.c_str(), nullptr);
        fuzz::Check(u.vrednost == cifre, "a whole number reads as its digits");
    }
    return 0;
}
