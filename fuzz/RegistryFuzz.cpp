// The registry store file: a store that does not parse is read as empty and never written
// over; a store that parses is written back whole by the next write and reads back the same.
#include "fuzz/Fuzz.h"
#include "os/Registry.h"

#include <string>
#include <vector>

namespace
{
// Every key below key, with its values, as one text: the store as a reader sees it.
void Dump(HKEY key, const std::wstring& path, std::wstring& out)
{
    DWORD subKeys = 0, maxSub = 0, values = 0, maxName = 0, maxData = 0;
    if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, &maxSub, nullptr, &values, &maxName,
                         &maxData, nullptr, nullptr) != ERROR_SUCCESS)
        fuzz::Fail("an opened key cannot be queried");
    out += L"[" + path + L"]\n";
    std::vector<wchar_t> name(std::max(maxSub, maxName) + 1);
    std::vector<BYTE> data(maxData + 1);
    for (DWORD i = 0; i < values; ++i)
    {
        DWORD length = (DWORD)name.size(), type = 0, size = (DWORD)data.size();
        if (RegEnumValueW(key, i, name.data(), &length, nullptr, &type, data.data(), &size) != ERROR_SUCCESS)
            fuzz::Fail("a counted value cannot be read");
        out += std::wstring(name.data(), length) + L"=" + std::to_wstring(type) + L":";
        for (DWORD b = 0; b < size; ++b)
            out += (wchar_t)(L'A' + (data[b] >> 4)), out += (wchar_t)(L'A' + (data[b] & 15));
        out += L"\n";
    }
    for (DWORD i = 0; i < subKeys; ++i)
    {
        DWORD length = (DWORD)name.size();
        if (RegEnumKeyExW(key, i, name.data(), &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            fuzz::Fail("a counted key cannot be named");
        const std::wstring sub(name.data(), length);
        HKEY child = nullptr;
        if (RegOpenKeyExW(key, sub.c_str(), 0, KEY_READ, &child) != ERROR_SUCCESS)
            fuzz::Fail("a counted key cannot be opened");
        Dump(child, path + L"\\" + sub, out);
        RegCloseKey(child);
    }
}

std::wstring Dump()
{
    std::wstring out;
    Dump(HKEY_CURRENT_USER, L"", out);
    return out;
}

// Each run uses a store folder other than the last one's, so the store is read anew even
// when the file's size and time stamp stay the same.
std::filesystem::path UseFolder()
{
    static unsigned n = 0;
    const std::filesystem::path folder = fuzz::Folder() / ("store" + std::to_string(n++ % 2));
    std::filesystem::create_directories(folder);
    setenv("STV_REGISTRY_DIR", folder.c_str(), 1);
    return folder;
}

void WriteSeeds()
{
    UseFolder();
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, L"SOFTWARE\\Torvanex\\Stavrix7\\Init", 0, nullptr, 0, KEY_ALL_ACCESS,
                    nullptr, &key, nullptr);
    const wchar_t text[] = L"C:\\Program \"Files\"\n\u0160";
    const DWORD number = 7;
    const BYTE bytes[] = {0x00, 0xff, 0x10};
    RegSetValueExW(key, L"Path", 0, REG_SZ, (const BYTE*)text, sizeof text);
    RegSetValueExW(key, L"Language", 0, REG_DWORD, (const BYTE*)&number, 4);
    RegSetValueExW(key, L"Blob", 0, REG_BINARY, bytes, 3);
    RegCloseKey(key);
    fuzz::WriteSeed("store.reg", fuzz::ReadFile(std::filesystem::path(fuzz::Wide(os::RegistryFolder())) /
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
    const std::filesystem::path folder = UseFolder();
    const std::filesystem::path file = folder / "HKEY_CURRENT_USER.reg";
    const std::string stored(reinterpret_cast<const char*>(data), size);
    fuzz::WriteFile(file, stored);
    const std::wstring read = Dump();

    // A write: a key added and taken away again, which saves the whole store twice.
    HKEY probe = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, L"FuzzProbe", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &probe,
                        nullptr) != ERROR_SUCCESS)
    {
        fuzz::Check(read == L"[]\n", "a store refusing writes reads as more than empty");
        fuzz::Check(fuzz::ReadFile(file) == stored, "a damaged store was written over");
        return 0;
    }
    RegCloseKey(probe);
    fuzz::Check(RegDeleteKeyW(HKEY_CURRENT_USER, L"FuzzProbe") == ERROR_SUCCESS, "the probe key stays");

    // The saved store, read anew from another folder, holds what the original held.
    const std::string saved = fuzz::ReadFile(file);
    fuzz::WriteFile(UseFolder() / "HKEY_CURRENT_USER.reg", saved);
    fuzz::CheckEqual(Dump(), read, "the store written back reads other keys or values");
    return 0;
}
