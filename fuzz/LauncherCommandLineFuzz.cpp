// The launcher's command lines: the text after the program name (its command word), the host
// folder read from the registry and the words a command line splits into. Promises: a split
// never fails; the host's command line splits into the program in the folder and the five words
// of the template and the profile, whatever the folder holds but quotes; arguments without
// quotes or backslashes come back from the tail rebuilt from them; the command word is the
// lower-case rest after a leading sign, none without one.
// Input: UTF-8 text; its first line is the host folder, the rest the arguments, one a line.
#include "fuzz/Fuzz.h"
#include "programs/stavrix/StavrixApp.h"
#include "os/CodePage.h"

#include <cwctype>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!fuzz::SeedFolder().empty())
    {
        const char* const seeds[] = {"C:\\Program Files\\AutoCAD 2010\\\n-uninstall", "/opt/host\n/REPAIR",
                                     "C:\\a b\\\nrepair\n-repair ",
                                     "\n\"quoted \\\"word\\\"\"\nback\\\\slash\\",
                                     "D:\\\\\n-reinstall\n\n\t"};
        int i = 0;
        for (const char* seed : seeds)
            fuzz::WriteSeed("line" + std::to_string(i++), seed);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::wstring text = os::Utf8ToWide(std::string((const char*)data, size));
    std::vector<std::wstring> lines{L""};
    for (wchar_t c : text)
        if (c == L'\n')
            lines.emplace_back();
        else
            lines.back() += c;
    stavrix::SplitCommandLine(text);

    std::wstring folder = lines[0];
    std::erase(folder, L'"');
    std::erase(folder, L'\0');
    std::wstring withSeparator = folder;
    if (withSeparator.empty() || (withSeparator.back() != L'\\' && withSeparator.back() != L'/'))
        withSeparator += L'\\';
    const std::vector<std::wstring> host = stavrix::SplitCommandLine(stavrix::HostCommandLine(folder));
    fuzz::Check(host == std::vector<std::wstring>{withSeparator + L"acad.exe", L"/t", L"Stavrix7.dwt",
                                                  L"/nologo", L"/p", L"Stavrix7"},
                "the host's command line");

    std::vector<std::string> arguments{"Stavrix"};
    std::vector<std::wstring> plain;
    for (size_t i = 1; i < lines.size(); ++i)
    {
        std::wstring a = lines[i];
        std::erase(a, L'\0');
        arguments.push_back(os::WideToUtf8(a));
        if (a.find_first_of(L"\"\\") == std::wstring::npos) plain.push_back(os::Utf8ToWide(arguments.back()));
    }
    std::vector<char*> argv;
    for (std::string& a : arguments)
        argv.push_back(a.data());
    const std::wstring tail = stavrix::CommandTail((int)argv.size(), argv.data());
    if (plain.size() + 1 == arguments.size())
    {
        std::vector<std::wstring> back = stavrix::SplitCommandLine(L"Stavrix " + tail);
        back.erase(back.begin());
        fuzz::Check(back == plain, "the arguments from their tail");
    }
    const std::wstring word = stavrix::CommandWord(tail);
    if (tail.empty() || (tail[0] != L'-' && tail[0] != L'/'))
        fuzz::Check(word.empty(), "no word without a sign");
    else
    {
        fuzz::Check(word.size() == tail.size() - 1, "the word is the whole rest");
        for (size_t i = 0; i < word.size(); ++i)
            fuzz::Check(word[i] == (wchar_t)std::towlower(tail[i + 1]), "the word in lower case");
    }
    return 0;
}
