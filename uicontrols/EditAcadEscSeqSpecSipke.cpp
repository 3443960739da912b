#include "uicontrols/EditAcadEscSeqSpecSipke.h"
#include "coresvc/Translator.h"

int CEditAcadEscSeqSpecSipke::EnumEscSeq(OCArray<CString>& codes, OCArray<CString>& descriptions) const
{
    static const wchar_t* const kCodes[][2] = {
        {L"%f", L"Precnik sipke"},
        {L"%dt", L"transportna duzina sipke"},
        {L"%a", L"materijal"},
        {L"%n", L"redni broj nacina secenja"},
        {L"%k", L"broj ponavljanja nacina secenja"},
        {L"%i", L"iskoriscena duzina"},
        {L"%p", L"postotak iskoriscene duzine"},
        {L"%s", L"neiskoriscena duzina"},
        {L"%h", L"postotak neiskoriscene duzine"},
        {L"%%c", L"oznaka za fi"},
    };
    codes.RemoveAll();
    descriptions.RemoveAll();
    for (const auto& code : kCodes)
    {
        codes.Add(CString(code[0]));
        descriptions.Add(CString(gPyLang.Do(code[1])));
    }
    return (int)codes.GetSize();
}
