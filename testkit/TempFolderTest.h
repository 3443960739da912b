// A fixture that gives each test its own temporary folder and points the registry stores,
// the error log, TMP and the standard folders there.
#pragma once

#include "classlib/CString.h"
#include "os/CodePage.h"
#include "os/MessageBox.h"
#include "os/Registry.h"
#include "os/System.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline void PrintTo(const CString& s, std::ostream* out)
{
    *out << '"' << os::WideToUtf8(s.Str()) << '"';
}

class CTempFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string tmpl = (std::filesystem::temp_directory_path() / "stv_test_XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
        m_cwd = std::filesystem::current_path();
        SetEnv("STV_REGISTRY_DIR", m_dir + "/registry");
        SetEnv("STV_DRIVE_ROOT", m_dir);
        SetEnv("TMP", m_dir);
        for (const char* name : {"APPDATA", "COMMON_APPDATA", "PROGRAM_FILES", "WINDOWS", "SYSTEM",
                                 "PROGRAMS", "COMMON_PROGRAMS", "FONTS"})
            SetEnv(std::string("STV_FOLDER_") + name, m_dir + "/shell/" + name);
        os::ClearMessageBoxAnswers();
        os::ClearMessageBoxLog();
    }

    void TearDown() override
    {
        for (auto it = m_savedEnv.rbegin(); it != m_savedEnv.rend(); ++it)
            if (it->second.first)
                setenv(it->first.c_str(), it->second.second.c_str(), 1);
            else
                unsetenv(it->first.c_str());
        std::filesystem::current_path(m_cwd);
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    // Sets a variable for this test; the old value comes back at the end.
    void SetEnv(const std::string& name, const std::string& value)
    {
        const char* old = std::getenv(name.c_str());
        m_savedEnv.push_back({name, {old != nullptr, old ? old : ""}});
        setenv(name.c_str(), value.c_str(), 1);
    }

    std::string Path(const std::string& relative) const { return m_dir + "/" + relative; }
    CString WidePath(const std::string& relative) const { return CString(os::Utf8ToWide(Path(relative))); }

    static void WriteFile(const std::string& path, const std::string& content)
    {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }

    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) return "<absent>";
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    // Both registry store files as they are on disk.
    std::string Stores() const
    {
        return ReadFile(Path("registry/HKEY_CURRENT_USER.reg")) + "|" +
               ReadFile(Path("registry/HKEY_LOCAL_MACHINE.reg"));
    }

    // Raw registry access that bypasses the classes under test.
    static bool SetRaw(HKEY root, const wchar_t* path, const wchar_t* name, DWORD type, const void* data,
                       DWORD size)
    {
        HKEY key;
        if (RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
            return false;
        LONG r = RegSetValueExW(key, name, 0, type, (const BYTE*)data, size);
        RegCloseKey(key);
        return r == ERROR_SUCCESS;
    }
    static bool SetDword(HKEY root, const wchar_t* path, const wchar_t* name, DWORD value)
    {
        return SetRaw(root, path, name, REG_DWORD, &value, 4);
    }
    static bool SetText(HKEY root, const wchar_t* path, const wchar_t* name, const std::wstring& text)
    {
        return SetRaw(root, path, name, REG_SZ, text.c_str(), (DWORD)((text.size() + 1) * sizeof(wchar_t)));
    }
    static bool MakeKey(HKEY root, const wchar_t* path)
    {
        HKEY key;
        if (RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }
    static bool KeyExists(HKEY root, const wchar_t* path)
    {
        HKEY key;
        if (RegOpenKeyExW(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
        RegCloseKey(key);
        return true;
    }
    // The stored bytes of a value, or nothing when it cannot be read.
    static bool GetRaw(HKEY root, const wchar_t* path, const wchar_t* name, std::vector<BYTE>& data,
                       DWORD* type = nullptr)
    {
        HKEY key;
        if (RegOpenKeyExW(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
        DWORD size = 0;
        LONG r = RegQueryValueExW(key, name, nullptr, type, nullptr, &size);
        data.resize(size);
        if (r == ERROR_SUCCESS && size) r = RegQueryValueExW(key, name, nullptr, type, data.data(), &size);
        RegCloseKey(key);
        return r == ERROR_SUCCESS;
    }

    std::string m_dir;
    std::filesystem::path m_cwd;
    std::vector<std::pair<std::string, std::pair<bool, std::string>>> m_savedEnv;
};
