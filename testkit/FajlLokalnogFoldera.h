// A test whose local settings folder is a folder of its own, with one settings file in it.
#pragma once

#include "coresvc/Path.h"
#include "testkit/LoadedFiler.h"
#include "testkit/LokalniFolder.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class CFajlLokalnogFolderaTest : public ::testing::Test
{
protected:
    explicit CFajlLokalnogFolderaTest(const char* ime) : m_ime(ime) {}

    std::filesystem::path Fajl() const { return std::filesystem::path(GetLocalPath().GetString()) / m_ime; }
    static std::string Sadrzaj(const std::filesystem::path& put)
    {
        std::ifstream in(put, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // The content in the settings-file frame.
    void ZapisiFajl(const std::string& podaci)
    {
        CLoadedFiler filer;
        filer.Load(podaci);
        ASSERT_EQ(AFiler::rOk, filer.savefile(Fajl().wstring().c_str(), "proba", 0));
    }

    CScratchFolder m_folder;

private:
    static std::filesystem::path Napravi(const std::filesystem::path& folder)
    {
        std::filesystem::create_directories(folder);
        return folder;
    }

    const char* m_ime;
    CLokalniFolder m_lokalni{Napravi(m_folder.Path() / "local")};
};
