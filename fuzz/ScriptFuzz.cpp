// The host program's script: lines read into the input queue, split into words, and answers to
// message boxes taken from the front of the queue.
#include "fuzz/Fuzz.h"
#include "host/ScriptInput.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!fuzz::SeedFolder().empty())
    {
        fuzz::WriteSeed("script.scr", "; a script\nZVXNEWVER\nUIDEMO\ndialog 100\nset 1001 \"12.5\"\n"
                                      "click 1002\nitem 1003 \"Beton\"\nkey shift+tab\nok\nmsgbox yes\n"
                                      "SAVEAS \"a b.dxf\"\n");
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    host::InputQueue& input = host::Input();
    input.Clear();
    input.Push(L"BEFORE");
    // A file that cannot be read queues nothing.
    fuzz::Check(!input.LoadFile(fuzz::Wide(fuzz::Folder() / "missing.scr")), "a missing script reads");
    fuzz::Check(input.Front() && input.Front()->text == L"BEFORE" && input.Front()->number == 0,
                "a missing script changed the queue");
    input.Clear();

    const std::filesystem::path file = fuzz::Folder() / "script.scr";
    fuzz::WriteFile(file, std::string(reinterpret_cast<const char*>(data), size));
    fuzz::Check(input.LoadFile(fuzz::Wide(file)), "a script file does not read");
    int last = 0;
    for (const host::InputLine* line = input.Front(); line; line = input.Front())
    {
        fuzz::Check(!line->text.empty() && line->text[0] != L';', "an empty line or a comment was queued");
        fuzz::Check(line->number > last, "line numbers do not grow");
        last = line->number;
        std::vector<std::wstring> words;
        std::vector<bool> quoted;
        if (host::SplitWords(line->text, words, &quoted))
        {
            fuzz::Check(words.size() == quoted.size(), "words and quote marks differ in number");
            for (size_t i = 0; i < words.size(); ++i)
                fuzz::Check(quoted[i] || (!words[i].empty() && words[i].find(L' ') == std::wstring::npos),
                            "an unquoted word is empty or holds a space");
        }
        // A message box takes its answer from the front, or answers by default and leaves it.
        host::ScriptDriver().OnMessageBox(L"Text", L"Caption", 0x4 /* yes, no */);
        if (input.Front() && input.Front()->number == last) input.Pop();
    }
    input.Clear();
    return 0;
}
