// Dynamic libraries loaded and freed by module handle.
#include "os/System.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>

namespace LibraryTests
{
namespace
{
// A library the process does not load by itself.
const wchar_t* const kLibrary = L"libOSMesa.so.8";

bool Loaded()
{
    void* h = dlopen("libOSMesa.so.8", RTLD_NOW | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

// A freed library goes, unless the process is ending, when it stays to the end. Each case runs
// in a fresh process, as the switch holds to its end.
TEST(Library, FreedLibraryStaysOnlyOnceTheProcessIsEnding)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const bool ending : {false, true})
        EXPECT_EXIT(
            {
                const bool before = Loaded();
                HMODULE h = LoadLibraryW(kLibrary);
                const bool loaded = h && Loaded();
                if (ending) os::KeepLibrariesUntilExit();
                const BOOL freed = FreeLibrary(h);
                std::fprintf(stderr, "before %d loaded %d freed %d after %d", before, loaded, freed,
                             Loaded());
                std::exit(0);
            },
            testing::ExitedWithCode(0),
            ending ? "before 0 loaded 1 freed 1 after 1" : "before 0 loaded 1 freed 1 after 0")
            << ending;
    // A null handle is refused either way.
    EXPECT_FALSE(FreeLibrary(nullptr));
}
} // namespace

} // namespace LibraryTests
