// A temporary folder whose registry store names its "local" subfolder as the local folder, where
// the settings files go.
#pragma once

#include "testkit/TempFolderTest.h"

#include <filesystem>
#include <fstream>

class CLokalniFolderTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        std::filesystem::create_directories(Path("registry"));
        std::filesystem::create_directories(Path("local"));
        std::ofstream(Path("registry/HKEY_CURRENT_USER.reg"))
            << "[SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Path]\n\"LocalPath\"=\"" << Path("local") << "/\"\n";
    }
};
