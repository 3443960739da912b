#include "host/TextCodes.h"

namespace host
{
std::wstring ShownText(std::wstring_view text)
{
    std::wstring shown;
    shown.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] == L'%' && i + 2 < text.size() && text[i + 1] == L'%')
        {
            wchar_t sign = 0;
            switch (text[i + 2])
            {
            case L'c':
            case L'C':
                sign = L'\u2205';
                break;
            case L'd':
            case L'D':
                sign = L'\u00B0';
                break;
            case L'p':
            case L'P':
                sign = L'\u00B1';
                break;
            case L'%':
                sign = L'%';
                break;
            }
            if (sign)
            {
                shown += sign;
                i += 2;
                continue;
            }
        }
        shown += text[i];
    }
    return shown;
}
} // namespace host
