// Stored records of property groups for the tests: a builder of raw records and the images
// that groups write.
#pragma once

#include "coresvc/FilerUser.h"
#include "testkit/LoadedFiler.h"

#include <cstring>
#include <string>

// A record built value by value in the stored form: 4-byte ints, 8-byte doubles, texts as
// -2, length and UTF-16 units.
class CZapis
{
public:
    CZapis& i(int32_t value) { return Dodaj(&value, 4); }
    CZapis& d(double value) { return Dodaj(&value, 8); }
    CZapis& s(const std::u16string& text)
    {
        i(-2).i((int32_t)text.size());
        return Dodaj(text.data(), 2 * text.size());
    }
    // An 8-bit text: its byte count, then the bytes.
    CZapis& s8(const std::string& text)
    {
        i((int32_t)text.size());
        return Dodaj(text.data(), text.size());
    }
    CZapis& raw(const std::string& bytes)
    {
        m_bytes += bytes;
        return *this;
    }
    operator std::string() const { return m_bytes; }
    std::string Bytes() const { return m_bytes; }

private:
    CZapis& Dodaj(const void* data, size_t size)
    {
        m_bytes.append(static_cast<const char*>(data), size);
        return *this;
    }
    std::string m_bytes;
};

// What a group writes, and its result.
struct SSlika
{
    int rezultat = 0;
    std::string bytes;
};

// ToFiler into a memory filer carrying the drawing-format parameter.
inline SSlika Zapisi(const CFilerUser& group, ULONG param = 0, bool as2005 = false)
{
    CFiler filer;
    filer.SetParam(param);
    filer.open(AFiler::omWrite);
    SSlika slika;
    slika.rezultat = as2005 ? group.ToFiler2005(filer) : group.ToFiler(filer);
    filer.close();
    slika.bytes.assign(filer.GetEOF(), '\0');
    filer.open(AFiler::omRead);
    if (filer.GetEOF() > 0) filer.read(slika.bytes.data(), 1, filer.GetEOF());
    filer.close();
    return slika;
}

inline std::string Slika(const CFilerUser& group)
{
    return Zapisi(group).bytes;
}

// FromFiler of a stored record, as read from a file: a read past its end fails.
struct SCitanje
{
    int rezultat = 0;
    LONG procitano = 0; // bytes consumed
};

inline SCitanje Procitaj(CFilerUser& group, const std::string& record)
{
    CLoadedFiler filer;
    filer.Load(record);
    filer.open(AFiler::omRead);
    SCitanje citanje;
    citanje.rezultat = group.FromFiler(filer);
    citanje.procitano = filer.GetCurrentPosition();
    filer.close();
    return citanje;
}

// A filer that takes only so many bytes: a write past them fails.
class COgranicenFiler : public CFiler
{
public:
    explicit COgranicenFiler(LONG limit) : m_limit(limit) {}
    EResult write(const void* data, LONG size, LONG count) override
    {
        if ((int64_t)GetCurrentPosition() + (int64_t)size * count > m_limit) return rWriteError;
        return CFiler::write(data, size, count);
    }

private:
    LONG m_limit;
};
