// Writes the example exchange file of a beam that the demo and the scripted import run take.
#include "testkit/PisacRazmene.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: ps4gen FILE.ps4\n");
        return 2;
    }
    const std::string path = argv[1];
    const std::wstring wpath(path.begin(), path.end());
    if (CPisacRazmene::Snimi(CPisacRazmene::GredaZaUvoz(), wpath.c_str()) != AFiler::rOk)
    {
        std::fprintf(stderr, "ps4gen: cannot write %s\n", path.c_str());
        return 1;
    }
    return 0;
}
