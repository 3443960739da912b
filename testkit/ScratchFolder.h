// A temporary folder for one test; TMP, STV_DRIVE_ROOT and STV_REGISTRY_DIR point into it
// while it lives, so that error logs and registry stores never touch the user's own.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

class CScratchFolder
{
public:
    CScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "stv-test-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
        Set("TMP", m_path);
        Set("STV_DRIVE_ROOT", m_path);
        Set("STV_REGISTRY_DIR", m_path / "registry");
    }
    ~CScratchFolder()
    {
        for (const auto& [name, value] : m_saved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    CScratchFolder(const CScratchFolder&) = delete;
    CScratchFolder& operator=(const CScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

private:
    void Set(const std::string& name, const std::filesystem::path& value)
    {
        const char* old = std::getenv(name.c_str());
        m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        setenv(name.c_str(), value.c_str(), 1);
    }

    std::filesystem::path m_path;
    std::map<std::string, std::optional<std::string>> m_saved;
};
