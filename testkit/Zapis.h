// Records of values for the tests: the bytes a value writes into a filer, records built
// number by number, and filers that hold given bytes as a load from a file holds them.
#pragma once

#include "testkit/LoadedFiler.h"
#include "testkit/SlikaFilera.h"

#include <cstdint>
#include <string>

// A record in the filer's native form: int 4 bytes, double 8, flag 1, texts.
class CZapis
{
public:
    CZapis& I(int32_t v) { return Dodaj(&v, 4); }
    CZapis& D(double v) { return Dodaj(&v, 8); }
    CZapis& B(uint8_t v) { return Dodaj(&v, 1); }
    // A text: -2, its length, then its UTF-16 units.
    CZapis& S(std::u16string const& t)
    {
        I(-2).I((int32_t)t.size());
        return Dodaj(t.data(), 2 * t.size());
    }
    std::string const& Bajtovi() const { return m_bajtovi; }

private:
    CZapis& Dodaj(void const* p, size_t n)
    {
        m_bajtovi.append(static_cast<char const*>(p), n);
        return *this;
    }
    std::string m_bajtovi;
};

// Open for reading bytes that came from a file: a read past their end fails.
class CUcitanFiler : public CLoadedFiler
{
public:
    explicit CUcitanFiler(std::string const& bytes)
    {
        Load(bytes);
        open(omRead);
    }
};

// A filer whose writes fail once it holds capacity bytes, as a full disk fails them.
class CPunFiler : public CFiler
{
public:
    explicit CPunFiler(LONG capacity) : m_capacity(capacity) { open(omWrite); }
    EResult write(const void* data, LONG size, LONG count) override
    {
        if ((int64_t)GetCurrentPosition() + (int64_t)size * count > m_capacity) return rWriteError;
        return CFiler::write(data, size, count);
    }

private:
    LONG m_capacity;
};
