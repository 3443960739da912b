// The bytes that a write leaves in a memory filer, for the tests of stored records.
#pragma once

#include "coresvc/Filer.h"

#include <string>

// The bytes that write(filer) leaves in a memory filer.
template <class F> std::string Slika(F write)
{
    CFiler filer;
    filer.open(AFiler::omWrite);
    write(filer);
    filer.close();
    std::string bytes(filer.GetEOF(), '\0');
    filer.open(AFiler::omRead);
    filer.read(bytes.data(), 1, filer.GetEOF());
    filer.close();
    return bytes;
}
