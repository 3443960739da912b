// A test program started by hand rather than by CTest starts again through cmake/TestRun.sh, as
// CTest starts it: in a temporary folder of its own that holds its registry store, its settings
// folder and its home. It does so before any of its libraries is initialised, since they read
// their settings as they load and write them as they unload: the user's own are never touched.
// Under the runner (STV_TEST_DIR set) the program starts as it is.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

// The runner's command before the program's path: the shell, the script and its variables;
// each test program's own, null-terminated (written by stv_test).
extern const char* const gStvPokretanjeTesta[];

namespace
{
void Poruka(const char* tekst)
{
    const ssize_t n = write(STDERR_FILENO, tekst, std::strlen(tekst));
    (void)n;
}

// Runs before the libraries' initialisers, from the program's first instruction on: only the
// environment passed here is known, and only calls that need no initialised library are made.
void USopstvenomFolderu(int argc, char** argv, char** envp)
{
    for (char** e = envp; e && *e; ++e)
        if (std::strncmp(*e, "STV_TEST_DIR=", 13) == 0) return;
    static char program[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", program, sizeof program - 1);
    size_t k = 0;
    while (gStvPokretanjeTesta[k])
        ++k;
    char** argumenti =
        n > 0 ? static_cast<char**>(std::calloc(k + (argc > 0 ? argc : 1) + 1, sizeof(char*))) : nullptr;
    if (argumenti)
    {
        program[n] = '\0';
        for (size_t i = 0; i < k; ++i)
            argumenti[i] = const_cast<char*>(gStvPokretanjeTesta[i]);
        argumenti[k] = program;
        for (int i = 1; i < argc; ++i)
            argumenti[k + i] = argv[i];
        execve(argumenti[0], argumenti, envp);
    }
    Poruka("The test program could not start in a temporary folder of its own (cmake/TestRun.sh).\n");
    _exit(127);
}
} // namespace

__attribute__((section(".preinit_array"), used)) void (*gStvPrePokretanja)(int, char**,
                                                                           char**) = USopstvenomFolderu;
