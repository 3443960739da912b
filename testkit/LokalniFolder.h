// The product's local settings folder moved to a folder of a test while the object lives; the
// previous one comes back after it.
#pragma once

#include "coresvc/RegUtility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

class CLokalniFolder
{
public:
    explicit CLokalniFolder(std::filesystem::path const& folder)
    {
        wchar_t lokalni[260];
        CRegUtility().ReadText(L"Path", L"LocalPath", lokalni, 260, L"", 1);
        m_prethodni = lokalni;
        const std::wstring put = folder.wstring() + L"/";
        EXPECT_TRUE(CRegUtility().WriteText(L"Path", L"LocalPath", put.c_str(), 2, 1));
    }
    ~CLokalniFolder() { CRegUtility().WriteText(L"Path", L"LocalPath", m_prethodni.c_str(), 2, 1); }
    CLokalniFolder(CLokalniFolder const&) = delete;
    CLokalniFolder& operator=(CLokalniFolder const&) = delete;

private:
    std::wstring m_prethodni;
};
