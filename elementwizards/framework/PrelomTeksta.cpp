#include "elementwizards/framework/PrelomTeksta.h"

namespace
{
constexpr const wchar_t* kBlanko = L" \t";
}

int WrapTextToLines(CString text, OCArray<CString>& lines, int n)
{
    text.Trim(kBlanko);
    if (text.IsEmpty()) return 0;
    while (!text.IsEmpty())
    {
        int kraj = 0;
        while (kraj < text.GetLength() && text[kraj] != L' ' && text[kraj] != L'\t')
            ++kraj;
        const CString rec = text.Left(kraj);
        text = text.Mid(kraj);
        if (n > 0 && rec.GetLength() > n)
        {
            lines.Add(rec.Left(n));
            lines.Add(rec.Mid(n));
        }
        else
            lines.Add(rec);
        text.TrimLeft(kBlanko);
    }
    return lines.GetSize();
}

int PodeliTekstNaRedove(const CString& text, OCArray<CString>& lines, int n)
{
    lines.RemoveAll();
    return WrapTextToLines(text, lines, n);
}
