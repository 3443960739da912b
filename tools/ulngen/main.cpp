// Builds the product's language dictionary from its sources: the base language and every text
// that the code passes to the translator, each translated as itself.
//   ulngen <dictionary> <list of source files, one path a line>
#include "tools/ulngen/TextGatherer.h"
#include "tools/ulngen/UlnWriter.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <set>

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: ulngen <dictionary> <source list>\n";
        return 2;
    }
    std::ifstream list(argv[2]);
    if (!list)
    {
        std::cerr << "ulngen: cannot read " << argv[2] << "\n";
        return 1;
    }
    // The empty text is always there, as in a new dictionary.
    std::set<std::wstring> texts{L""};
    std::string path;
    while (std::getline(list, path))
    {
        if (path.empty()) continue;
        std::ifstream file(path, std::ios::binary);
        if (!file)
        {
            std::cerr << "ulngen: cannot read " << path << "\n";
            return 1;
        }
        std::string source((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::vector<std::wstring> found;
        gfnGatherTexts(source, found);
        texts.insert(found.begin(), found.end());
    }

    std::vector<SUlnEntry> entries;
    for (const std::wstring& text : texts)
        entries.push_back({text});
    std::vector<std::wstring> dropped;
    std::string error;
    if (!gfnWriteUln(argv[1], {{L"Serbian", 0, 1250}}, entries, dropped, error))
    {
        std::cerr << "ulngen: " << error << "\n";
        return 1;
    }
    for (const std::wstring& text : dropped)
    {
        std::string narrow;
        for (wchar_t c : text)
            narrow += c < 0x80 ? (char)c : '?';
        std::cerr << "ulngen: \"" << narrow << "\" has the CRC of another text and shares its translation\n";
    }
    return 0;
}
