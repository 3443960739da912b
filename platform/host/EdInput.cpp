#include "host/EdInput.h"
#include "host/Arx.h"
#include "host/ScriptInput.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdlib>
#include <cwchar>
#include <cwctype>

namespace
{
struct SInitGet
{
    int flags = 0;
    std::wstring keywords;
};

SInitGet& NextInitGet()
{
    static SInitGet initGet;
    return initGet;
}

std::wstring& LastInput()
{
    static std::wstring input;
    return input;
}

std::vector<std::wstring>& Recorded()
{
    static std::vector<std::wstring> commands;
    return commands;
}

bool EqualNoCase(const std::wstring& a, const std::wstring& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (towupper(a[i]) != towupper(b[i])) return false;
    return true;
}

// The keyword of the list that the text names: the keyword itself, its abbreviation, or a
// start of it at least as long as the abbreviation; empty when none.
std::wstring MatchKeyword(const std::wstring& list, const std::wstring& text)
{
    if (text.empty()) return L"";
    size_t pos = 0;
    while (pos < list.size())
    {
        const size_t end = std::min(list.find(L' ', pos), list.size());
        const std::wstring entry = list.substr(pos, end - pos);
        pos = end + 1;
        if (entry.empty()) continue;
        const size_t comma = entry.find(L',');
        const std::wstring keyword = entry.substr(0, comma);
        const std::wstring abbreviation = comma == std::wstring::npos ? keyword : entry.substr(comma + 1);
        if (EqualNoCase(text, keyword) || EqualNoCase(text, abbreviation)) return keyword;
        if (text.size() >= abbreviation.size() && text.size() < keyword.size() &&
            EqualNoCase(text, keyword.substr(0, text.size())))
            return keyword;
    }
    return L"";
}

void CopyOut(const std::wstring& text, wchar_t* result, size_t bufLen)
{
    if (!result || bufLen == 0) return;
    const size_t n = std::min(text.size(), bufLen - 1);
    wmemcpy(result, text.data(), n);
    result[n] = 0;
}

bool ParseInt(const std::wstring& s, int& value)
{
    if (s.empty()) return false;
    wchar_t* end = nullptr;
    errno = 0;
    const long v = wcstol(s.c_str(), &end, 10);
    if (*end || errno || v < INT32_MIN || v > INT32_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

bool ParseReal(const std::wstring& s, double& value)
{
    if (s.empty()) return false;
    wchar_t* end = nullptr;
    const double v = wcstod(s.c_str(), &end);
    if (*end || !std::isfinite(v)) return false;
    value = v;
    return true;
}

enum class EKind
{
    Int,
    Real,
    String,
    Kword
};

// One request: asks until a line answers it. value gets the number or the text.
int Request(EKind kind, const wchar_t* prompt, int cronly, std::wstring& text, double& number)
{
    const SInitGet initGet = NextInitGet();
    NextInitGet() = SInitGet();
    host::InputQueue& input = host::Input();
    acutPrintf(L"%s", prompt ? prompt : L"");
    for (;;)
    {
        const host::InputLine* line = input.Front();
        if (!line) return RTCAN;
        std::vector<std::wstring> words;
        const bool split = host::SplitWords(line->text, words);
        input.Pop();
        const std::wstring word = split && !words.empty() ? words[0] : L"";
        const std::wstring arg = words.size() == 2 ? words[1] : L"";
        if (split && words.size() == 1 && word == L"esc") return RTCAN;
        if (split && words.size() == 1 && word == L"enter")
        {
            if (kind == EKind::String)
            {
                text.clear();
                return RTNORM;
            }
            if (!(initGet.flags & RSG_NONULL)) return RTNONE;
        }
        else if (split && words.size() == 2 && word == L"kw")
        {
            const std::wstring keyword = MatchKeyword(initGet.keywords, arg);
            if (!keyword.empty() || (initGet.flags & RSG_OTHER))
            {
                LastInput() = keyword.empty() ? arg : keyword;
                if (kind == EKind::Kword)
                {
                    text = LastInput();
                    return RTNORM;
                }
                return RTKWORD;
            }
        }
        else if (split && words.size() == 2 && word == L"int" && kind != EKind::String &&
                 kind != EKind::Kword)
        {
            int v = 0;
            if (ParseInt(arg, v))
            {
                number = v;
                return RTNORM;
            }
        }
        else if (split && words.size() == 2 && word == L"real" && kind == EKind::Real)
        {
            if (ParseReal(arg, number)) return RTNORM;
        }
        else if (split && words.size() == 2 && word == L"text" && kind == EKind::String)
        {
            text = cronly ? arg : arg.substr(0, arg.find(L' '));
            return RTNORM;
        }
        acutPrintf(L"\nInvalid input.%s", prompt ? prompt : L"");
    }
}
} // namespace

int acedInitGet(int flags, const wchar_t* keywordList)
{
    NextInitGet().flags = flags;
    NextInitGet().keywords = keywordList ? keywordList : L"";
    return RTNORM;
}

int acedGetInt(const wchar_t* prompt, int* result)
{
    std::wstring text;
    double number = 0;
    const int rc = Request(EKind::Int, prompt, 0, text, number);
    if (rc == RTNORM && result) *result = static_cast<int>(number);
    return rc;
}

int acedGetReal(const wchar_t* prompt, double* result)
{
    std::wstring text;
    double number = 0;
    const int rc = Request(EKind::Real, prompt, 0, text, number);
    if (rc == RTNORM && result) *result = number;
    return rc;
}

int acedGetString(int cronly, const wchar_t* prompt, wchar_t* result, size_t bufLen)
{
    std::wstring text;
    double number = 0;
    const int rc = Request(EKind::String, prompt, cronly, text, number);
    if (rc == RTNORM) CopyOut(text, result, bufLen);
    return rc;
}

int acedGetKword(const wchar_t* prompt, wchar_t* result, size_t bufLen)
{
    std::wstring text;
    double number = 0;
    const int rc = Request(EKind::Kword, prompt, 0, text, number);
    if (rc == RTNORM) CopyOut(text, result, bufLen);
    return rc;
}

int acedGetInput(wchar_t* result, size_t bufLen)
{
    CopyOut(LastInput(), result, bufLen);
    return RTNORM;
}

int acedCommand(int rtype, ...)
{
    va_list args;
    va_start(args, rtype);
    std::wstring command;
    for (int type = rtype; type != 0 && type != RTNONE; type = va_arg(args, int))
    {
        std::wstring word;
        if (type == RTSTR)
            word = va_arg(args, const wchar_t*);
        else if (type == RTSHORT)
            word = std::to_wstring(va_arg(args, int));
        else if (type == RTREAL)
            word = std::to_wstring(va_arg(args, double));
        else
        {
            va_end(args);
            return RTERROR;
        }
        command += (command.empty() ? L"" : L" ") + word;
    }
    va_end(args);
    Recorded().push_back(command);
    return RTNORM;
}

std::vector<std::wstring> host::TakeRecordedCommands()
{
    std::vector<std::wstring> commands;
    commands.swap(Recorded());
    return commands;
}
