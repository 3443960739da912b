// Reading back what the XML export writes: its lines, its records, and the outside checks.
#pragma once

#include "testkit/RunProgram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace XMLExportTestKit
{
inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lines of the text; each must end in CR LF.
inline std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(text.substr(at, end - at));
    EXPECT_EQ(at, text.size()) << "the text does not end in CR LF";
    EXPECT_EQ(lines.size(), (size_t)std::count(text.begin(), text.end(), '\n')) << "a line ends in LF alone";
    return lines;
}

// One record element: the names and texts of its children, in order.
struct SRecord
{
    std::string name;
    std::vector<std::pair<std::string, std::string>> children;
    std::string operator[](const std::string& child) const
    {
        for (const auto& [n, t] : children)
            if (n == child) return t;
        return "(missing)";
    }
};

// The records of that name; the writer puts each child on a line of its own.
inline std::vector<SRecord> Records(const std::string& text, const std::string& name)
{
    std::vector<SRecord> records;
    SRecord* open = nullptr;
    for (const std::string& line : Lines(text))
    {
        if (line == "<" + name + ">")
        {
            records.push_back({name, {}});
            open = &records.back();
        }
        else if (line == "</" + name + ">")
            open = nullptr;
        else if (open && line.size() > 3 && line.compare(line.size() - 2, 2, "/>") == 0)
            open->children.push_back({line.substr(1, line.size() - 3), ""});
        else if (open)
        {
            const size_t close = line.find('>');
            const size_t end = line.rfind("</");
            EXPECT_NE(std::string::npos, end) << line;
            if (end == std::string::npos) continue;
            open->children.push_back({line.substr(1, close - 1), line.substr(close + 1, end - close - 1)});
        }
    }
    return records;
}

// xmllint accepts the file; false when xmllint is not installed.
inline bool AcceptedByXmllint(const std::string& path)
{
    if (std::system("command -v xmllint >/dev/null 2>&1") != 0) return false;
    int status = -1;
    const std::string errors = RunProgram("xmllint --noout '" + path + "' 2>&1", status);
    EXPECT_EQ(0, status) << errors;
    EXPECT_EQ("", errors);
    return true;
}
} // namespace XMLExportTestKit
