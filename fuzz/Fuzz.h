// Shared pieces of the fuzz harnesses: a scratch folder of the process, file helpers, the
// check that stops a run on a broken promise, and the seed-writing mode.
//
// A harness started with STV_FUZZ_SEEDS=<folder> writes its seeds (files the project itself
// writes) into that folder and ends; scripts/fuzz.sh --seeds refreshes fuzz/seeds that way.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <type_traits>
#include <unistd.h>

namespace fuzz
{
// The name of the reader being fuzzed, for the report of a broken check.
inline std::string gCase;

// Ends the run so that libFuzzer keeps the input that broke the promise.
[[noreturn]] inline void Fail(const char* what)
{
    std::fprintf(stderr, "fuzz check failed: %s%s%s\n", gCase.c_str(), gCase.empty() ? "" : ": ", what);
    std::abort();
}

inline void Check(bool ok, const char* what)
{
    if (!ok) Fail(what);
}

// Equal values, else both shown (wide text as UTF-8, bytes as they are) before the stop.
template <class S> void CheckEqual(const S& a, const S& b, const char* what)
{
    if (a == b) return;
    auto show = [](const S& s)
    {
        std::string out;
        for (auto c : s)
            if ((unsigned)c < 0x80 && (c >= 0x20 || c == '\n'))
                out += (char)c;
            else
                out += "\\x" + std::to_string((unsigned long)(std::make_unsigned_t<decltype(c)>)c);
        return out;
    };
    std::fprintf(stderr, "first:\n%s\nsecond:\n%s\n", show(a).c_str(), show(b).c_str());
    Fail(what);
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), (std::streamsize)bytes.size());
}

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A folder of this process, removed when it ends.
inline const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = []
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "stvfuzz.XXXXXX").string();
        if (!mkdtemp(pattern.data())) Fail("no scratch folder");
        std::atexit(
            []
            {
                std::error_code ec;
                std::filesystem::remove_all(Folder(), ec);
            });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

inline std::wstring Wide(const std::filesystem::path& path)
{
    return path.wstring();
}

// The folder named by STV_FUZZ_SEEDS, or empty when the harness fuzzes.
inline std::filesystem::path SeedFolder()
{
    const char* folder = std::getenv("STV_FUZZ_SEEDS");
    return folder ? std::filesystem::path(folder) : std::filesystem::path();
}

inline void WriteSeed(const std::string& name, const std::string& bytes)
{
    std::filesystem::create_directories(SeedFolder());
    WriteFile(SeedFolder() / name, bytes);
}

// In the seed mode writes the seeds and ends the process; else returns, and the harness fuzzes.
inline void WriteSeedsIfAsked(void (*writeSeeds)())
{
    if (SeedFolder().empty()) return;
    writeSeeds();
    std::exit(0);
}

// Reads the input's bytes in order; past their end every value is 0.
struct SBajtovi
{
    const uint8_t* data;
    size_t size;
    size_t pos = 0;

    uint8_t Bajt() { return pos < size ? data[pos++] : 0; }
    int16_t Broj()
    {
        const uint8_t a = Bajt();
        return (int16_t)(a | Bajt() << 8);
    }
};

// The input as a file of the scratch folder, for readers that take a path.
inline std::filesystem::path InputFile(const char* name, const uint8_t* data, size_t size)
{
    const std::filesystem::path file = Folder() / name;
    WriteFile(file, std::string(reinterpret_cast<const char*>(data), size));
    return file;
}
// The registry store of a folder while it lives; the harness's own store comes back after it.
class CRegistryStore
{
public:
    explicit CRegistryStore(const std::filesystem::path& folder)
    {
        if (const char* dir = std::getenv("STV_REGISTRY_DIR")) m_own = dir;
        setenv("STV_REGISTRY_DIR", folder.c_str(), 1);
    }
    ~CRegistryStore()
    {
        if (m_own)
            setenv("STV_REGISTRY_DIR", m_own->c_str(), 1);
        else
            unsetenv("STV_REGISTRY_DIR");
    }
    CRegistryStore(const CRegistryStore&) = delete;
    CRegistryStore& operator=(const CRegistryStore&) = delete;

private:
    std::optional<std::string> m_own;
};

} // namespace fuzz
