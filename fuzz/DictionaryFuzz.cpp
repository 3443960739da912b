// The language dictionary file: a file that does not load leaves the dictionary as it was; a
// file that loads, written again by the product's dictionary writer, loads the same texts. The
// translator's load of one language takes and refuses the same files, with the same texts of
// the source and of that language.
#include "fuzz/Fuzz.h"
#include "coresvc/Dictionary.h"
#include "os/MessageBox.h"
#include "tools/ulngen/UlnWriter.h"

#include <algorithm>

namespace
{
// Languages, then each entry with its texts in every language: in the order of the CRC table
// with the CRCs and entry numbers, else (a rewrite orders the entries and the table by the CRCs
// of the texts) sorted, without them.
std::wstring Dump(ClDictionary& d, bool crcs)
{
    std::wstring out;
    const int language = d.GetLanguage();
    for (int l = 0; l < d.GetLanguageCount(); ++l)
        out += std::wstring(d.GetLanguageName(l)) + L"/" + std::to_wstring(d.GetCodePage(l)) + L"/" +
               std::to_wstring(d.GetLanguageId(l)) + L"\n";
    std::vector<std::wstring> lines;
    for (int l = 0; l < d.GetLanguageCount(); ++l)
    {
        d.SetLanguage(l);
        d.First();
        for (int i = 0; i < d.GetEntryCount(); ++i, d.Next())
        {
            std::wstring line = std::to_wstring(l) + L":" + std::wstring(d.GetSourceText()) + L"=" +
                                std::wstring(d.GetText());
            if (crcs) line += L"#" + std::to_wstring(d.GetIndex()) + L"#" + std::to_wstring(d.GetCrc());
            lines.push_back(line);
        }
    }
    d.SetLanguage(language);
    if (!crcs) std::sort(lines.begin(), lines.end());
    for (const std::wstring& line : lines)
        out += line + L"\n";
    return out;
}

// The dictionary's contents in the writer's terms.
bool Rewrite(ClDictionary& d, const std::filesystem::path& path)
{
    std::vector<SUlnLanguage> languages;
    for (int l = 0; l < d.GetLanguageCount(); ++l)
        languages.push_back({std::wstring(d.GetLanguageName(l)), d.GetLanguageId(l), d.GetCodePage(l)});
    // One entry for each row of the table, in its order.
    std::vector<SUlnEntry> entries(d.GetEntryCount(), SUlnEntry(d.GetLanguageCount()));
    const int language = d.GetLanguage();
    for (int l = 0; l < d.GetLanguageCount(); ++l)
    {
        d.SetLanguage(l);
        d.First();
        for (int i = 0; i < d.GetEntryCount(); ++i, d.Next())
            entries[i][l] = std::wstring(d.GetText());
    }
    d.SetLanguage(language);
    std::vector<std::wstring> dropped;
    std::string error;
    return gfnWriteUln(path, languages, entries, dropped, error) && dropped.empty();
}

void WriteSeeds()
{
    const std::filesystem::path path = fuzz::Folder() / "seed.uln";
    std::vector<std::wstring> dropped;
    std::string error;
    gfnWriteUln(path, {{L"Serbian", 0, 1250}, {L"English", 1, 1252}},
                {{L"Du\u017Eina", L"Length"}, {L"Ugao", L"Angle"}}, dropped, error);
    fuzz::WriteSeed("two-languages.uln", fuzz::ReadFile(path));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path file = fuzz::InputFile("input.uln", data, size);
    ClDictionary d;
    const std::wstring before = Dump(d, true);
    const int loaded = d.Load(fuzz::Wide(file).c_str());
    os::ClearMessageBoxLog();
    const int language = size > 0 ? data[0] % 4 : 0;
    ClDictionary one;
    fuzz::Check(one.LoadLanguage(fuzz::Wide(file).c_str(), language) == loaded,
                "the load of one language takes another decision");
    os::ClearMessageBoxLog();
    if (loaded && language < d.GetLanguageCount())
    {
        for (int l : {0, language})
        {
            d.SetLanguage(l), one.SetLanguage(l);
            d.First(), one.First();
            for (int i = 0; i < d.GetEntryCount(); ++i, d.Next(), one.Next())
                fuzz::Check(d.GetText() == one.GetText() && d.GetCrc() == one.GetCrc() &&
                                d.GetIndex() == one.GetIndex(),
                            "the load of one language reads another text");
        }
        d.SetLanguage(0);
    }
    if (!loaded)
    {
        fuzz::CheckEqual(Dump(d, true), before, "a failed load changed the dictionary");
        return 0;
    }
    const std::filesystem::path again = fuzz::Folder() / "again.uln";
    if (!Rewrite(d, again)) return 0; // texts the writer does not take (a repeated source text)
    ClDictionary reread;
    fuzz::Check(reread.Load(fuzz::Wide(again).c_str()) == 1, "a rewritten dictionary does not load");
    fuzz::CheckEqual(Dump(reread, false), Dump(d, false), "a rewritten dictionary loads other texts");
    return 0;
}
