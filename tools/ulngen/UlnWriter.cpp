/*
 * Builds the whole dictionary in memory as little-endian 32-bit integers and UTF-16 strings, then
 * puts it on disk in one replacement. A first pass over the entries checks their sizes, drops
 * those whose source CRC is already taken and fixes the index of the rest; the output is then made
 * from that result. The entry list and the CRC table must agree, since the table refers to entries
 * by position.
 */
#include "tools/ulngen/UlnWriter.h"
#include "coresvc/TextCrc.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <system_error>

namespace
{
void Int(std::string& out, int32_t v)
{
    // Shifting the unsigned value gives the same bytes on any machine: -2 becomes FE FF FF FF.
    for (int i = 0; i < 4; ++i)
        out += (char)((uint32_t)v >> (8 * i));
}

// The current string form: -2, the length in UTF-16 code units and the code units.
void Text(std::string& out, const std::wstring& text)
{
    // Converted first, because the length ahead of the text counts code units: U+1F600 becomes
    // D83D DE00 and counts as 2.
    std::u16string units;
    for (wchar_t c : text)
    {
        uint32_t u = (uint32_t)c;
        if (u > 0xFFFF)
        {
            u -= 0x10000;
            units += (char16_t)(0xD800 + (u >> 10));
            units += (char16_t)(0xDC00 + (u & 0x3FF));
        }
        else
            units += (char16_t)u;
    }
    Int(out, -2);
    Int(out, (int32_t)units.size());
    for (char16_t u : units)
    {
        out += (char)(u & 0xFF);
        out += (char)(u >> 8);
    }
}
} // namespace

bool gfnWriteUln(const std::filesystem::path& path, const std::vector<SUlnLanguage>& languages,
                 const std::vector<SUlnEntry>& entries, std::vector<std::wstring>& dropped,
                 std::string& error)
{
    if (languages.empty())
    {
        error = "no language";
        return false;
    }
    std::map<uint32_t, int32_t> table; // CRC -> entry index
    // Pointers into entries, which outlives them as it belongs to the caller.
    std::vector<const SUlnEntry*> kept;
    for (const SUlnEntry& entry : entries)
    {
        if (entry.size() != languages.size())
        {
            error = "an entry does not have one text per language";
            return false;
        }
        // emplace leaves an existing key alone, so the first entry with a CRC wins. kept.size() is
        // the position the entry takes in the push_back below.
        if (!table.emplace(gfnTextCrc(entry[0].c_str()), (int32_t)kept.size()).second)
        {
            dropped.push_back(entry[0]);
            continue;
        }
        kept.push_back(&entry);
    }

    std::string out;
    Int(out, 0x00F4A0DE);
    Int(out, 0x0131D0EE);
    Int(out, 2);
    Int(out, (int32_t)languages.size());
    for (const SUlnLanguage& language : languages)
        Int(out, language.id);
    Int(out, (int32_t)languages.size());
    for (const SUlnLanguage& language : languages)
    {
        Text(out, language.name);
        Int(out, language.codePage);
    }
    Int(out, (int32_t)kept.size());
    for (const SUlnEntry* entry : kept)
    {
        Text(out, L"NO COMMENT");
        Int(out, (int32_t)entry->size());
        for (const std::wstring& text : *entry)
        {
            Text(out, text);
            Int(out, 0); // time stamp: the build stays reproducible
            Int(out, 0); // state
        }
        Int(out, (int32_t)gfnTextCrc((*entry)[0].c_str()));
    }
    Int(out, (int32_t)table.size());
    // The map orders its keys as unsigned, so a CRC of 0x80000000 or more comes last although it
    // is written through a signed type.
    for (const auto& [crc, index] : table)
    {
        Int(out, 0);
        Int(out, (int32_t)crc);
        Int(out, index);
    }

    // Through a temporary file, so that a failed write leaves the old dictionary in place.
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(out.data(), (std::streamsize)out.size());
        // Closed before the test, so that an error in flushing the last bytes shows in the
        // stream's state as well.
        file.close();
        if (!file)
        {
            error = "cannot write " + temporary.string();
            std::filesystem::remove(temporary);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec)
    {
        // The message is made before the removal, which reuses ec and would overwrite the reason.
        error = "cannot write " + path.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}
