// The uninstaller's list: random bytes read as "Uninstall.lst" through the reader and the
// removal, with the deletions recorded instead of done. Whatever the list holds, files are
// only named inside the tool's folder (or the desktop shortcut), keys only below the vendor's
// key and the uninstall root, a list that does not read deletes nothing, and the list goes
// only when everything it names went.
#include "fuzz/Fuzz.h"
#include "programs/removaltool/RemovalToolApp.h"

#include <cctype>

namespace
{
namespace fs = std::filesystem;

bool Below(const std::string& path, const std::string& root)
{
    return path.size() > root.size() && path.compare(0, root.size(), root) == 0;
}

bool BelowNoCase(const std::string& key, const std::string& root)
{
    if (key.size() <= root.size()) return false;
    for (size_t i = 0; i < root.size(); ++i)
        if (std::tolower((unsigned char)key[i]) != std::tolower((unsigned char)root[i])) return false;
    return true;
}

class CRecordedRemoval : public removaltool::IRemoval
{
public:
    CRecordedRemoval(std::string folder, std::string desktop)
        : m_folder(std::move(folder)), m_desktop(std::move(desktop))
    {
    }
    bool RunLauncher(const std::string&) override { return true; }
    bool DeleteFile(const std::string& path) override
    {
        ++deletions;
        const std::string normal = fs::path(path).lexically_normal().string();
        fuzz::Check(Below(normal, m_folder + "/") || normal == m_desktop + "/Stavrix7 (A10.x64).lnk",
                    "a file outside the installation is deleted");
        listDeleted = listDeleted || normal == m_folder + "/Uninstall.lst";
        return true;
    }
    bool DeleteKey(bool, const std::string& key, bool) override
    {
        ++deletions;
        fuzz::Check(BelowNoCase(key, "SOFTWARE\\Torvanex\\") ||
                        BelowNoCase(key, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\"),
                    "a key outside the installation is deleted");
        fuzz::Check((key + "\\").find("\\..\\") == std::string::npos, "a key climbs out of its root");
        return true;
    }
    int deletions = 0;
    bool listDeleted = false;

private:
    std::string m_folder, m_desktop;
};

void WriteSeeds()
{
    fuzz::WriteSeed("installed", "1 /opt/stavrix*7/Stavrix\n0\nSOFTWARE\\Torvanex\\Stavrix7Install\n"
                                 "Stavrix7_(A10.x64)\n0\n1\n");
    fuzz::WriteSeed("files", "0 x 3 a.dat b.dat sub/c.dat SOFTWARE\\Torvanex\\K E 1 /x/ex*tra.txt 0");
    fuzz::WriteSeed("unsafe", "0 x 2 ../up.dat /abs.dat SOFTWARE E 1 /etc/passwd 1");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    static const std::string folder = (fuzz::Folder() / "app").string();
    static const std::string desktop = (fuzz::Folder() / "desktop").string();
    fs::create_directories(folder);
    fs::create_directories(fs::path(folder) / "sub");
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzz::WriteFile(fs::path(folder) / "Uninstall.lst", text);

    removaltool::SUninstallList list;
    std::string error;
    const bool read = removaltool::ReadUninstallList(text, list, error);
    fuzz::Check(read == error.empty(), "a list is both read and refused");
    if (read)
    {
        for (const std::string& name : list.files)
            fuzz::Check(!name.empty() && name.size() < 260, "a file name breaks the token bounds");
    }
    CRecordedRemoval removal(folder, desktop);
    const removaltool::SOutcome outcome = removaltool::RunUninstall(folder, desktop, removal);
    fuzz::Check(outcome.listFound, "the list written is not found");
    fuzz::Check(outcome.listUsable == read, "the removal and the reader disagree on the list");
    if (!read) fuzz::Check(removal.deletions == 0, "a list that does not read deletes something");
    fuzz::Check(removal.listDeleted == outcome.failures.empty(), "the list goes although items were left");
    fuzz::Check(removaltool::StatusText(outcome).rfind(read ? "Uninstall completed successfuly."
                                                            : "Uninstallation data is not available.",
                                                       0) == 0,
                "the status text does not start as the result");
    return 0;
}
