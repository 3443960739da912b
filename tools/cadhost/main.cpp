// The host program's launcher: loads the program's body, libcadhost.so beside it, with the
// libraries it needs in a scope of their own, and runs it. The program's global scope then holds
// the launcher and the C library only, so each symbol a module of the plug-in looks up as it
// loads passes these two before the module's own libraries, not the platform's two dozen.
#include <climits>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    char path[PATH_MAX];
    const char body[] = "libcadhost.so";
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path);
    const char* slash = n > 0 && n < (ssize_t)sizeof path ? (const char*)memrchr(path, '/', n) : nullptr;
    if (!slash || (size_t)(slash + 1 - path) + sizeof body > sizeof path)
    {
        std::fprintf(stderr, "cadhost: cannot find the folder of the program\n");
        return 1;
    }
    std::memcpy(path + (slash + 1 - path), body, sizeof body);
    void* program = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    auto run = program ? reinterpret_cast<int (*)(int, char**)>(dlsym(program, "CadhostMain")) : nullptr;
    if (!run)
    {
        std::fprintf(stderr, "cadhost: %s\n", dlerror());
        return 1;
    }
    return run(argc, argv);
}
