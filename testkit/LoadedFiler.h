// A memory filer that shows its blocks and is filled as a load from a file fills it.
#pragma once

#include "coresvc/Filer.h"

#include <cstring>
#include <string>

class CLoadedFiler : public CFiler
{
public:
    using CFiler::CFiler;
    LONG Blocks() const { return m_brojBlokova; }
    LONG BlockSize() const { return m_velicinaBloka; }
    void Load(const std::string& bytes)
    {
        unsigned char* buffer = PripremiUcitavanje((LONG)bytes.size());
        if (buffer) std::memcpy(buffer, bytes.data(), bytes.size());
    }
};
