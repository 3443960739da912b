// A temporary folder for one test; TMP, STV_DRIVE_ROOT and STV_REGISTRY_DIR point into it,
// so that error logs and registry stores never touch the user's own.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

class CScratchFolder
{
public:
    CScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "stv-test-XXXXXX").string();
        m_path = mkdtemp(pattern.data());
        setenv("TMP", m_path.c_str(), 1);
        setenv("STV_DRIVE_ROOT", m_path.c_str(), 1);
        setenv("STV_REGISTRY_DIR", (m_path / "registry").c_str(), 1);
    }
    ~CScratchFolder()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};
