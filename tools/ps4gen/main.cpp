// Writes the example exchange files that the demo and the scripted import runs take: a beam, or
// with "slab" a slab.
#include "testkit/PisacRazmene.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2 && !(argc == 3 && std::strcmp(argv[2], "slab") == 0))
    {
        std::fprintf(stderr, "usage: ps4gen FILE.ps4 [slab]\n");
        return 2;
    }
    const std::string path = argv[1];
    const std::wstring wpath(path.begin(), path.end());
    const std::string blok = argc == 3 ? CPisacRazmene::PlocaZaUvoz() : CPisacRazmene::GredaZaUvoz();
    if (CPisacRazmene::Snimi(blok, wpath.c_str()) != AFiler::rOk)
    {
        std::fprintf(stderr, "ps4gen: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
