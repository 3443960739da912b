// The error log that a failed check writes into a test's temporary folder.
#pragma once

#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// The log in folder; empty when there is none.
inline std::string ProcitajDnevnik(std::filesystem::path const& folder)
{
    std::ifstream f(folder / "s4error.log");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Death tests whose checks log into their own scratch folder.
class CDnevnikGresakaTest : public testing::Test
{
protected:
    std::string Log() const { return ProcitajDnevnik(m_folder.Path()); }
    CScratchFolder m_folder;
};
