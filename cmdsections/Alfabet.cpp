/*
 * Maps between symbols and their zero-based positions in the ordered string that each alphabet
 * class supplies through Simboli(). Counting and both lookups work from that one string, so
 * reordering its letters changes the indices. MakeLabelAlphabet picks the digits or an alphabet by
 * the current language.
 */
#include "cmdsections/Alfabet.h"
#include "coresvc/Translator.h"

#include <cwchar>

int ANizSimbola::GetBrojSimbola() const
{
    return static_cast<int>(std::wcslen(Simboli()));
}

int ANizSimbola::GetIndeksSimbola(wchar_t znak) const
{
    const wchar_t* s = Simboli();
    // wcschr also finds the terminating zero, so without this test a zero character would give the
    // length, 10 for the digits, instead of -1.
    const wchar_t* p = znak ? std::wcschr(s, znak) : nullptr;
    return p ? static_cast<int>(p - s) : -1;
}

// An index out of range, such as 26 in the English alphabet, gives the zero character, which
// GetIndeksSimbola turns into -1.
wchar_t ANizSimbola::GetSimbol(int indeks) const
{
    return indeks >= 0 && indeks < GetBrojSimbola() ? Simboli()[indeks] : wchar_t(0);
}

const wchar_t* CDekadniBrojevi::Simboli() const
{
    return L"0123456789";
}
const wchar_t* CEngleskaAbeceda::Simboli() const
{
    return L"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
}
const wchar_t* CSrpskaAzbuka::Simboli() const
{
    return L"\u0410\u0411\u0412\u0413\u0414\u0402\u0415\u0416\u0417\u0418\u0408\u041A\u041B\u0409\u041C\u041D"
           L"\u040A\u041E\u041F\u0420\u0421\u0422\u040B\u0423\u0424\u0425\u0426\u0427\u040F\u0428";
}
const wchar_t* CMakedonskaAzbuka::Simboli() const
{
    return L"\u0410\u0411\u0412\u0413\u0414\u0403\u0415\u0416\u0417\u0405\u0418\u0408\u041A\u041B\u0409\u041C"
           L"\u041D\u040A\u041E\u041F\u0420\u0421\u0422\u040C\u0423\u0424\u0425\u0426\u0427\u040F\u0428";
}
const wchar_t* CRuskaAzbuka::Simboli() const
{
    return L"\u0410\u0411\u0412\u0413\u0414\u0415\u0401\u0416\u0417\u0418\u0419\u041A\u041B\u041C\u041D\u041E"
           L"\u041F\u0420\u0421\u0422\u0423\u0424\u0425\u0426\u0427\u0428\u0429\u042B\u042D\u042E\u042F";
}
const wchar_t* CBugarskaAzbuka::Simboli() const
{
    return L"\u0410\u0411\u0412\u0413\u0414\u0415\u0416\u0417\u0418\u0419\u041A\u041B\u041C\u041D\u041E\u041F"
           L"\u0420\u0421\u0422\u0423\u0424\u0425\u0426\u0427\u0428\u0429\u042E\u042F";
}
const wchar_t* CGrckiAlfabet::Simboli() const
{
    return L"\u0391\u0392\u0393\u0394\u0395\u0396\u0397\u0398\u0399\u039A\u039B\u039C\u039D\u039E\u039F\u03A0"
           L"\u03A1\u03A3\u03A4\u03A5\u03A6\u03A7\u03A8\u03A9";
}

// Returns a new object that the caller must delete, or null when tip is neither 0 nor 1.
AAlfabet* MakeLabelAlphabet(int tip)
{
    if (tip == 0) return new CDekadniBrojevi;
    if (tip != 1) return nullptr;
    // No case matches -1, so an id the lookup leaves unset ends in the English alphabet.
    int id = -1;
    gPyLang.GetLanguageId(gPyLang.GetCurrentLanguage(), id);
    switch (id)
    {
    case 0:
        // Code page 1251 is Windows Cyrillic; under any other, language 0 gets Latin letters.
        if (gPyLang.GetCurrentCodePage() == 1251) return new CSrpskaAzbuka;
        return new CEngleskaAbeceda;
    case 3:
        return new CRuskaAzbuka;
    case 5:
        return new CBugarskaAzbuka;
    case 10:
        return new CMakedonskaAzbuka;
    case 11:
        return new CGrckiAlfabet;
    default:
        return new CEngleskaAbeceda;
    }
}
