// The file lists of the summary recapitulation read from a registry store: at most 1000 previous
// and 10 recent paths, none twice (letter case ignored), whatever the counts and texts; what is
// written back reads back the same.
#include "fuzz/Fuzz.h"
#include "report/model/SpisakDatoteka.h"
#include "os/Registry.h"

#include <string>

namespace
{
// Each run uses a store folder other than the last one's, so the store is read anew.
std::filesystem::path UseFolder()
{
    static unsigned n = 0;
    const std::filesystem::path folder = fuzz::Folder() / ("store" + std::to_string(n++ % 2));
    std::filesystem::create_directories(folder);
    setenv("STV_REGISTRY_DIR", folder.c_str(), 1);
    return folder;
}

void CheckList(const CStringArray& list, int most, const char* what)
{
    fuzz::Check(list.GetSize() <= most, what);
    for (int i = 0; i < list.GetSize(); ++i)
        for (int k = i + 1; k < list.GetSize(); ++k)
            fuzz::Check(list[i].CompareNoCase(list[k]) != 0, "a path is listed twice");
}

std::wstring Text(const CPodaciZbirneRekapitulacije& data)
{
    std::wstring out;
    for (const CStringArray* list : {&data.m_PrethodniSpisak.m_Fajlovi, &data.m_SkorasnjiFajlovi.m_Fajlovi})
    {
        for (int i = 0; i < list->GetSize(); ++i)
            out += std::wstring((const wchar_t*)(*list)[i]) + L"\n";
        out += L"--\n";
    }
    return out;
}

// The stored count of the list, 0 when there is none or it is negative.
DWORD CountOf(const wchar_t* list)
{
    const std::wstring path =
        std::wstring(L"SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\ZbirnaRekapitulacija\\") + list;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return 0;
    DWORD count = 0, type = 0, bytes = sizeof count;
    if (RegQueryValueExW(key, L"Count", nullptr, &type, (BYTE*)&count, &bytes) != ERROR_SUCCESS ||
        type != REG_DWORD)
        count = 0;
    RegCloseKey(key);
    return (int)count < 0 ? 0 : count;
}

void WriteSeeds()
{
    UseFolder();
    CPodaciZbirneRekapitulacije data;
    for (const wchar_t* path : {L"/a/one.dxf", L"/a/ONE.dxf", L"C:\\b\\two.dxf", L""})
        data.m_PrethodniSpisak.m_Fajlovi.Add(path);
    data.m_SkorasnjiFajlovi.m_Fajlovi.Add(std::wstring(300, L'x').c_str());
    data.Upisi();
    fuzz::WriteSeed("lists.reg", fuzz::ReadFile(std::filesystem::path(fuzz::Wide(os::RegistryFolder())) /
                                                "HKEY_CURRENT_USER.reg"));
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::WriteSeedsIfAsked(WriteSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096) return 0;
    fuzz::WriteFile(UseFolder() / "HKEY_CURRENT_USER.reg",
                    std::string(reinterpret_cast<const char*>(data), size));
    // Every missing entry a count names is filled in the store as it is read, and each such write
    // saves the whole store: the work grows with the square of the count. Counts above 64 are
    // left to the unit tests (which read the cap of 1000), so one input takes a fraction of a second.
    for (const wchar_t* list : {L"PrevList", L"RecentList"})
        if (CountOf(list) > 64) return 0;
    CPodaciZbirneRekapitulacije read;
    read.Procitaj();
    CheckList(read.m_PrethodniSpisak.m_Fajlovi, 1000, "more than 1000 previous files");
    CheckList(read.m_SkorasnjiFajlovi.m_Fajlovi, CRecentFileSpisak::kNajvise, "more than 10 recent files");

    // Written into an empty store and read again: the same lists.
    fuzz::WriteFile(UseFolder() / "HKEY_CURRENT_USER.reg", "");
    read.Upisi();
    CPodaciZbirneRekapitulacije again;
    again.Procitaj();
    fuzz::CheckEqual(Text(again), Text(read), "the lists written back read otherwise");
    return 0;
}
