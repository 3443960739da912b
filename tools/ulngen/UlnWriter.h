// Writes a language dictionary file: the languages, one entry per source text with its
// translation into every language, and the table of the source texts' CRCs in ascending order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct SUlnLanguage
{
    std::wstring name;
    int32_t id;
    int32_t codePage;
};

// One entry: its text in every language, text 0 being the source text.
typedef std::vector<std::wstring> SUlnEntry;

// The table holds each CRC once: an entry whose source text has the CRC of an earlier entry is
// left out and its source text added to dropped. The file is written whole or not at all;
// false with the reason in error.
bool gfnWriteUln(const std::filesystem::path& path, const std::vector<SUlnLanguage>& languages,
                 const std::vector<SUlnEntry>& entries, std::vector<std::wstring>& dropped,
                 std::string& error);
