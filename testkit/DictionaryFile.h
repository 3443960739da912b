// A language dictionary file written field by field, valid or damaged as a test needs it.
#pragma once

#include "coresvc/TextCrc.h"
#include "os/CodePage.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// The parts of a dictionary file, written as the file layout has them.
struct SDictionaryFile
{
    struct SLanguage
    {
        std::wstring name;
        int32_t codePage;
    };
    struct SEntry
    {
        std::wstring comment;
        std::vector<std::wstring> texts;
        uint32_t crc;
    };
    struct SRow
    {
        uint32_t crc;
        int32_t index;
    };

    int32_t version = 2;
    std::vector<int32_t> ids{0, 1};
    std::vector<SLanguage> languages{{L"Serbian", 1252}, {L"English", 1250}};
    std::vector<SEntry> entries{{L"NO COMMENT", {L"Du\u017Eina", L"Length"}, 0x20},
                                {L"kratko", {L"Ugao", L""}, 0x10}};
    std::vector<SRow> rows{{0x10, 1}, {0x20, 0}};
    // Older 8-bit form for the texts of the entries (code page 1252).
    bool olderTexts = false;

    // Serbian (id 0) and English (id 1) with the entries' texts by language, the table made from
    // the CRCs of their source texts.
    static SDictionaryFile FromTexts(const std::vector<std::vector<std::wstring>>& texts)
    {
        SDictionaryFile file;
        file.entries.clear();
        file.rows.clear();
        for (size_t i = 0; i < texts.size(); ++i)
        {
            uint32_t crc = gfnTextCrc(texts[i][0].c_str());
            file.entries.push_back({L"NO COMMENT", texts[i], crc});
            file.rows.push_back({crc, (int32_t)i});
        }
        std::sort(file.rows.begin(), file.rows.end(),
                  [](const SRow& a, const SRow& b) { return a.crc < b.crc; });
        return file;
    }

    static void Int(std::string& out, int32_t v) { out.append((const char*)&v, 4); }
    void Text(std::string& out, const std::wstring& text) const
    {
        if (olderTexts)
        {
            std::string bytes = os::WideToCodePage(text, 1252);
            Int(out, (int32_t)bytes.size());
            out += bytes;
            out += '\0';
            return;
        }
        std::u16string units = os::WideToUtf16(text);
        Int(out, -2);
        Int(out, (int32_t)units.size());
        out.append((const char*)units.data(), 2 * units.size());
    }
    std::string Bytes() const
    {
        std::string out;
        Int(out, 0x00F4A0DE);
        Int(out, 0x0131D0EE);
        Int(out, version);
        if (version == 2)
        {
            Int(out, (int32_t)ids.size());
            for (int32_t id : ids)
                Int(out, id);
        }
        Int(out, (int32_t)languages.size());
        for (const SLanguage& l : languages)
        {
            Text(out, l.name);
            Int(out, l.codePage);
        }
        Int(out, (int32_t)entries.size());
        for (const SEntry& e : entries)
        {
            Text(out, e.comment);
            Int(out, (int32_t)e.texts.size());
            for (const std::wstring& t : e.texts)
            {
                Text(out, t);
                Int(out, 1000000);
                Int(out, 7);
            }
            Int(out, (int32_t)e.crc);
        }
        Int(out, (int32_t)rows.size());
        for (const SRow& r : rows)
        {
            Int(out, 0);
            Int(out, (int32_t)r.crc);
            Int(out, r.index);
        }
        return out;
    }
};
