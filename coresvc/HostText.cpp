#include "coresvc/HostText.h"
#include "os/CodePage.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <cwctype>
#include <iterator>
#include <string>

namespace
{
struct SZamena
{
    wchar_t znak;
    const wchar_t* latinica;
};

// Letters and their Latin replacements, per code page.
const SZamena kZamene1250[] = {
    {L'Š', L"S"},  {L'Ś', L"S"}, {L'Ť', L"T"},  {L'Ž', L"Z"},  {L'Ź', L"Z"},  {L'š', L"s"},  {L'ś', L"s"},
    {L'ť', L"t"},  {L'ž', L"z"}, {L'ź', L"z"},  {L'Ł', L"L"},  {L'Ą', L"A"},  {L'Ş', L"S"},  {L'Ż', L"Z"},
    {L'ą', L"a"},  {L'ş', L"s"}, {L'Ľ', L"L"},  {L'ľ', L"l"},  {L'ż', L"z"},  {L'Ŕ', L"R"},  {L'Á', L"A"},
    {L'Â', L"A"},  {L'Ă', L"A"}, {L'Ä', L"Ae"}, {L'Ĺ', L"L"},  {L'Ć', L"C"},  {L'Ç', L"C"},  {L'Č', L"C"},
    {L'É', L"E"},  {L'Ę', L"E"}, {L'Ë', L"E"},  {L'Ě', L"E"},  {L'Í', L"I"},  {L'Î', L"I"},  {L'Ď', L"D"},
    {L'Đ', L"Dj"}, {L'Ń', L"N"}, {L'Ň', L"N"},  {L'Ó', L"O"},  {L'Ô', L"O"},  {L'Ő', L"O"},  {L'Ö', L"Oe"},
    {L'Ř', L"R"},  {L'Ů', L"U"}, {L'Ú', L"U"},  {L'Ű', L"U"},  {L'Ü', L"Ue"}, {L'Ý', L"Y"},  {L'Ţ', L"T"},
    {L'ß', L"ss"}, {L'ŕ', L"r"}, {L'á', L"a"},  {L'â', L"a"},  {L'ă', L"a"},  {L'ä', L"ae"}, {L'ĺ', L"l"},
    {L'ć', L"c"},  {L'ç', L"c"}, {L'č', L"c"},  {L'é', L"e"},  {L'ę', L"e"},  {L'ë', L"e"},  {L'ě', L"e"},
    {L'í', L"i"},  {L'î', L"i"}, {L'ď', L"d"},  {L'đ', L"dj"}, {L'ń', L"n"},  {L'ň', L"n"},  {L'ó', L"o"},
    {L'ô', L"o"},  {L'ő', L"o"}, {L'ö', L"oe"}, {L'ř', L"r"},  {L'ů', L"u"},  {L'ú', L"u"},  {L'ű', L"u"},
    {L'ü', L"ue"}, {L'ý', L"y"}, {L'ţ', L"t"},
};

const SZamena kZamene1251[] = {
    {L'Ђ', L"Dj"}, {L'Ѓ', L"G'"}, {L'ѓ', L"g'"}, {L'Љ', L"Lj"}, {L'Њ', L"Nj"}, {L'Ќ', L"K'"}, {L'Ћ', L"C"},
    {L'Џ', L"Dz"}, {L'ђ', L"dj"}, {L'љ', L"lj"}, {L'њ', L"nj"}, {L'ќ', L"k'"}, {L'ћ', L"c"},  {L'џ', L"dz"},
    {L'Ў', L"u"},  {L'ў', L"u"},  {L'Ј', L"J"},  {L'Ґ', L"G"},  {L'Ё', L"Yo"}, {L'Є', L"E"},  {L'Ї', L"I"},
    {L'І', L"I"},  {L'і', L"i"},  {L'ґ', L"g"},  {L'ё', L"yo"}, {L'є', L"e"},  {L'ј', L"j"},  {L'Ѕ', L"S"},
    {L'ѕ', L"s"},  {L'ї', L"i"},  {L'А', L"A"},  {L'Б', L"B"},  {L'В', L"V"},  {L'Г', L"G"},  {L'Д', L"D"},
    {L'Е', L"E"},  {L'Ж', L"Z"},  {L'З', L"Z"},  {L'И', L"I"},  {L'Й', L"Y"},  {L'К', L"K"},  {L'Л', L"L"},
    {L'М', L"M"},  {L'Н', L"N"},  {L'О', L"O"},  {L'П', L"P"},  {L'Р', L"R"},  {L'С', L"S"},  {L'Т', L"T"},
    {L'У', L"U"},  {L'Ф', L"F"},  {L'Х', L"H"},  {L'Ц', L"C"},  {L'Ч', L"C"},  {L'Ш', L"S"},  {L'Щ', L"S"},
    {L'Ъ', L"'"},  {L'Ы', L"i"},  {L'Ь', L"'"},  {L'Э', L"E"},  {L'Ю', L"Yu"}, {L'Я', L"Ya"}, {L'а', L"a"},
    {L'б', L"b"},  {L'в', L"v"},  {L'г', L"g"},  {L'д', L"d"},  {L'е', L"e"},  {L'ж', L"z"},  {L'з', L"z"},
    {L'и', L"i"},  {L'й', L"y"},  {L'к', L"k"},  {L'л', L"l"},  {L'м', L"m"},  {L'н', L"n"},  {L'о', L"o"},
    {L'п', L"p"},  {L'р', L"r"},  {L'с', L"s"},  {L'т', L"t"},  {L'у', L"u"},  {L'ф', L"f"},  {L'х', L"h"},
    {L'ц', L"c"},  {L'ч', L"c"},  {L'ш', L"s"},  {L'щ', L"s"},  {L'ъ', L"'"},  {L'ы', L"i"},  {L'ь', L"'"},
    {L'э', L"e"},  {L'ю', L"yu"}, {L'я', L"ya"},
};

const SZamena kZamene1252[] = {
    {L'ƒ', L"f"},  {L'Š', L"S"},  {L'Œ', L"OE"}, {L'Ž', L"Z"},  {L'š', L"s"}, {L'œ', L"oe"}, {L'ž', L"z"},
    {L'Ÿ', L"Y"},  {L'À', L"A"},  {L'Á', L"A"},  {L'Â', L"A"},  {L'Ã', L"A"}, {L'Ä', L"Ae"}, {L'Å', L"A"},
    {L'Æ', L"AE"}, {L'Ç', L"C"},  {L'È', L"E"},  {L'É', L"E"},  {L'Ê', L"E"}, {L'Ë', L"E"},  {L'Ì', L"I"},
    {L'Í', L"I"},  {L'Î', L"I"},  {L'Ï', L"I"},  {L'Ð', L"Dj"}, {L'Ñ', L"N"}, {L'Ò', L"O"},  {L'Ó', L"O"},
    {L'Ô', L"O"},  {L'Õ', L"O"},  {L'Ö', L"Oe"}, {L'Ù', L"U"},  {L'Ú', L"U"}, {L'Û', L"U"},  {L'Ü', L"Ue"},
    {L'Ý', L"Y"},  {L'ß', L"ss"}, {L'à', L"a"},  {L'á', L"a"},  {L'â', L"a"}, {L'ã', L"a"},  {L'ä', L"ae"},
    {L'å', L"a"},  {L'æ', L"ae"}, {L'ç', L"c"},  {L'è', L"e"},  {L'é', L"e"}, {L'ê', L"e"},  {L'ë', L"e"},
    {L'ì', L"i"},  {L'í', L"i"},  {L'î', L"i"},  {L'ï', L"i"},  {L'ñ', L"n"}, {L'ò', L"o"},  {L'ó', L"o"},
    {L'ô', L"o"},  {L'õ', L"o"},  {L'ö', L"oe"}, {L'ù', L"u"},  {L'ú', L"u"}, {L'û', L"u"},  {L'ü', L"ue"},
    {L'ý', L"y"},  {L'ÿ', L"y"},
};

const SZamena kZamene1253[] = {
    {L'ƒ', L"f"},  {L'Ά', L"A"}, {L'Έ', L"E"},  {L'Ή', L"H"},  {L'Ί', L"I"}, {L'Ό', L"O"},  {L'Ύ', L"Y"},
    {L'Ώ', L"O"},  {L'ΐ', L"i"}, {L'Α', L"A"},  {L'Β', L"B"},  {L'Γ', L"G"}, {L'Δ', L"D"},  {L'Ε', L"E"},
    {L'Ζ', L"Z"},  {L'Η', L"H"}, {L'Θ', L"Th"}, {L'Ι', L"I"},  {L'Κ', L"K"}, {L'Λ', L"L"},  {L'Μ', L"M"},
    {L'Ν', L"N"},  {L'Ξ', L"X"}, {L'Ο', L"O"},  {L'Π', L"P"},  {L'Ρ', L"R"}, {L'Σ', L"S"},  {L'Τ', L"T"},
    {L'Υ', L"Y"},  {L'Φ', L"F"}, {L'Χ', L"X"},  {L'Ψ', L"Ps"}, {L'Ω', L"O"}, {L'Ϊ', L"I"},  {L'Ϋ', L"Y"},
    {L'ά', L"a"},  {L'έ', L"e"}, {L'ή', L"e"},  {L'ί', L"i"},  {L'ΰ', L"u"}, {L'α', L"a"},  {L'β', L"b"},
    {L'γ', L"g"},  {L'δ', L"d"}, {L'ε', L"e"},  {L'ζ', L"z"},  {L'η', L"h"}, {L'θ', L"th"}, {L'ι', L"i"},
    {L'κ', L"k"},  {L'λ', L"l"}, {L'μ', L"m"},  {L'ν', L"n"},  {L'ξ', L"x"}, {L'ο', L"o"},  {L'π', L"p"},
    {L'ρ', L"r"},  {L'ς', L"s"}, {L'σ', L"s"},  {L'τ', L"t"},  {L'υ', L"y"}, {L'φ', L"f"},  {L'χ', L"x"},
    {L'ψ', L"ps"}, {L'ω', L"o"}, {L'ϊ', L"i"},  {L'ϋ', L"u"},  {L'ό', L"o"}, {L'ύ', L"u"},  {L'ώ', L"o"},
};

// The replacement of every byte from 0x80 of a code page: the Latin letters above, else the
// code page's own character.
class CLatinTabela
{
public:
    template <size_t N> CLatinTabela(unsigned codePage, const SZamena (&zamene)[N])
    {
        // The 128 bytes in one conversion; a byte keeps its value where the conversion fails.
        char bajtovi[128];
        wchar_t znakovi[128];
        for (int b = 0; b < 128; ++b)
            bajtovi[b] = (char)(0x80 + b), znakovi[b] = (wchar_t)(0x80 + b);
        if (MultiByteToWideChar(codePage, 0, bajtovi, 128, znakovi, 128) != 128)
            for (int b = 0; b < 128; ++b)
                znakovi[b] = (wchar_t)(0x80 + b);
        for (int b = 0; b < 128; ++b)
        {
            const wchar_t c = znakovi[b];
            m_niz[b].assign(1, c);
            for (const SZamena& z : zamene)
                if (z.znak == c) m_niz[b] = z.latinica;
        }
    }
    const std::wstring& operator[](unsigned char b) const { return m_niz[b - 0x80]; }

private:
    std::wstring m_niz[128];
};

// Each table is made when its code page is first asked for.
const CLatinTabela* Tabela(unsigned codePage)
{
    switch (codePage)
    {
    case 1250:
    {
        static const CLatinTabela t(1250, kZamene1250);
        return &t;
    }
    case 1251:
    {
        static const CLatinTabela t(1251, kZamene1251);
        return &t;
    }
    case 1252:
    {
        static const CLatinTabela t(1252, kZamene1252);
        return &t;
    }
    case 1253:
    {
        static const CLatinTabela t(1253, kZamene1253);
        return &t;
    }
    default:
        return nullptr;
    }
}

// One character as one byte of the code page; 0 when nothing was written.
int UJedanBajt(wchar_t c, unsigned codePage, char& byte, bool& nedostaje)
{
    BOOL usedDefault = FALSE;
    int n = WideCharToMultiByte(codePage, 0, &c, 1, &byte, 1, nullptr, &usedDefault);
    nedostaje = usedDefault != FALSE;
    return n;
}
} // namespace

CString AcadEncodedUnicode(const CString& text)
{
    return text;
}

CString ConvertAcadUnicodeToANSI(const CString& text, int codePage)
{
    const std::wstring& t = text.Str();
    std::wstring out;
    size_t i = 0;
    while (i < t.size())
    {
        if (t[i] != L'\\')
        {
            out += t[i++];
            continue;
        }
        // Backslash, U, +, four hexadecimal digits.
        size_t j = i + 1;
        unsigned code = 0;
        bool broken = false;
        for (int step = 0; step < 6 && j < t.size() && !broken; ++step, ++j)
        {
            wchar_t c = t[j];
            if (step == 0)
                broken = c != L'U' && c != L'u';
            else if (step == 1)
                broken = c != L'+';
            else if (std::iswxdigit(c) && c < 0x80)
                code = code * 16 + (unsigned)(c <= L'9' ? c - L'0' : (std::towlower(c) - L'a' + 10));
            else
                broken = true;
        }
        if (broken || j - i < 7)
        {
            // The characters read and the one that broke the sequence stay as they are.
            out.append(t, i, j - i);
            i = j;
            continue;
        }
        char byte;
        bool nedostaje;
        if (!UJedanBajt((wchar_t)code, (unsigned)codePage, byte, nedostaje))
            out += L' ';
        else
            out += nedostaje ? L'?' : (wchar_t)code;
        i = j;
    }
    return CString(out);
}

CString ConvertAcadEscSeq(const CString& text, unsigned char, bool)
{
    const std::wstring& t = text.Str();
    std::wstring out;
    for (size_t i = 0; i < t.size();)
    {
        if (t[i] != L'%' || i + 1 >= t.size())
        {
            out += t[i++];
            continue;
        }
        if (t[i + 1] != L'%')
        {
            out.append(t, i, 2);
            i += 2;
            continue;
        }
        if (i + 2 >= t.size()) break; // "%%" at the end is dropped
        wchar_t c = t[i + 2];
        switch (c)
        {
        case L'%':
            out += L'%';
            break;
        case L'C':
        case L'c':
            out += L'\u00D8';
            break;
        case L'D':
        case L'd':
            out += L'\u00B0';
            break;
        case L'P':
        case L'p':
            out += L'\u00B1';
            break;
        case L'O':
        case L'o':
        case L'U':
        case L'u':
            break;
        default:
            out += L"%%";
            out += c;
            break;
        }
        i += 3;
    }
    return CString(out);
}

CString Latinizator(const wchar_t* text, unsigned codePage)
{
    if (!text) return CString(text);
    // The code pages of the tables keep the ASCII characters as they are.
    const size_t n = std::wcslen(text);
    if (std::all_of(text, text + n, [](wchar_t c) { return (uint32_t)c < 0x80; })) return CString(text);
    const CLatinTabela* tabela = Tabela(codePage);
    if (!tabela) return CString(text);
    // The code page of the tables has one byte for each character.
    std::string bytes(n, '?');
    if (n && WideCharToMultiByte(codePage, 0, text, (int)n, bytes.data(), (int)n, nullptr, nullptr) != (int)n)
        bytes.assign(n, '?');
    std::wstring out;
    bool grcki = false;
    for (const wchar_t* p = text; *p; ++p)
    {
        if (*p == L'\u00D8')
        {
            out += *p;
            continue;
        }
        if (*p == L'#' && p[1] == L'g') grcki = !grcki;
        const char byte = bytes[p - text];
        if (grcki)
            out += *p;
        else if ((unsigned char)byte < 0x80)
            out += (wchar_t)(unsigned char)byte;
        else
            out += (*tabela)[(unsigned char)byte];
    }
    return CString(out);
}
