// Stored records of label values for the tests: the filer image of any value with ToFiler,
// and round trips through DWG and DXF.
#pragma once

#include "settings/tests/GroupRecords.h"
#include "settings/DvaFormataTekstaKote.h"
#include "settings/FormatJedinice.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"
#include "os/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What ToFiler (or ToFiler2005) writes.
template <class T> std::string Filer(const T& v, bool u2005 = false)
{
    CFiler filer;
    filer.open(AFiler::omWrite);
    EXPECT_TRUE(u2005 ? v.ToFiler2005(filer) : v.ToFiler(filer));
    filer.close();
    std::string bytes(filer.GetEOF(), '\0');
    filer.open(AFiler::omRead);
    if (!bytes.empty()) filer.read(bytes.data(), 1, filer.GetEOF());
    filer.close();
    return bytes;
}

// FromFiler of a stored record as a file load leaves it: reading past its end fails.
template <class T> int IzFilera(T& v, const std::string& bytes)
{
    CLoadedFiler filer;
    filer.Load(bytes);
    filer.open(AFiler::omRead);
    int rezultat = v.FromFiler(filer);
    filer.close();
    return rezultat;
}

template <class T> std::vector<BYTE> Dwg(const T& v, bool u2005 = false)
{
    AcDbDwgFiler filer;
    EXPECT_EQ(Acad::eOk, u2005 ? v.WriteToDWG2005(&filer) : v.WriteToDWG(&filer));
    return filer.bytes();
}

template <class T> Acad::ErrorStatus IzDwg(T& v, const std::vector<BYTE>& bytes)
{
    AcDbDwgFiler filer(bytes);
    return v.ReadFromDWG(&filer);
}

template <class T> std::vector<AcDbDxfFiler::SGroup> Dxf(const T& v)
{
    AcDbDxfFiler filer;
    EXPECT_EQ(Acad::eOk, v.WriteToDXF(&filer));
    return filer.groups();
}

template <class T> Acad::ErrorStatus IzDxf(T& v, const std::vector<AcDbDxfFiler::SGroup>& groups)
{
    AcDbDxfFiler filer(groups);
    return v.ReadFromDXF(&filer);
}

// What ToFiler and WriteToDWG write while the 2005 switch is on; they must be what ToFiler2005
// and WriteToDWG2005 write.
template <class T> struct SZapis2005
{
    explicit SZapis2005(const T& v)
    {
        {
            CPrebacivacFileraNaFormat2005 format2005;
            filer = Filer(v);
            dwg = Dwg(v);
        }
        EXPECT_EQ(Filer(v, true), filer);
        EXPECT_EQ(Dwg(v, true), dwg);
    }
    std::string filer;
    std::vector<BYTE> dwg;
};

// Raw DWG records: a 16-bit version, then 32-bit values.
class CDwgZapis
{
public:
    explicit CDwgZapis(unsigned short verzija) { m_filer.writeUInt16(verzija); }
    CDwgZapis& i(int32_t v)
    {
        m_filer.writeInt32(v);
        return *this;
    }
    CDwgZapis& s(const wchar_t* text)
    {
        m_filer.writeString(text);
        return *this;
    }
    operator std::vector<BYTE>() const { return m_filer.bytes(); }

private:
    AcDbDwgFiler m_filer;
};

inline AcDbDxfFiler::SGroup Grupa(short kod, int64_t broj, const wchar_t* tekst = L"")
{
    AcDbDxfFiler::SGroup g;
    g.code = kod;
    g.integer = broj;
    g.text = tekst;
    return g;
}

// The integers of the groups with this code, in order.
inline std::vector<int64_t> Brojevi(const std::vector<AcDbDxfFiler::SGroup>& grupe, short kod)
{
    std::vector<int64_t> brojevi;
    for (const auto& g : grupe)
        if (g.code == kod) brojevi.push_back(g.integer);
    return brojevi;
}

// Counts the message boxes shown while it lives whose text holds the given words.
class CPoruke
{
public:
    CPoruke() { os::ClearMessageBoxLog(); }
    int Broj(const wchar_t* reci) const
    {
        int broj = 0;
        for (const auto& r : os::MessageBoxLog())
            if (r.text.find(reci) != std::wstring::npos) ++broj;
        return broj;
    }
};

// Test values of styles.
inline CDvaFormataTekstaKote Par(EJezikStilaKote jezik, const wchar_t* prvi, const wchar_t* drugi = L"")
{
    CDvaFormataTekstaKote par;
    EXPECT_TRUE(par.m_prviFormat.Postavi(jezik, prvi));
    EXPECT_TRUE(par.m_drugiFormat.Postavi(jezik, drugi));
    return par;
}

inline CFormatJedinice Format(int jedinica, int simbol, int decimale)
{
    CFormatJedinice f;
    f.m_eJedinica = (ELengthUnit)jedinica;
    f.m_bPrikazSimbola = simbol;
    f.m_iBrojDecimala = decimale;
    return f;
}

// Reads the record in each medium into a default object and compares with the original.
template <class T> void ProveriKruzenje(const T& original)
{
    T f, dwg, dxf;
    EXPECT_TRUE(IzFilera(f, Filer(original)));
    EXPECT_EQ(original, f);
    EXPECT_EQ(Acad::eOk, IzDwg(dwg, Dwg(original)));
    EXPECT_EQ(original, dwg);
    EXPECT_EQ(Acad::eOk, IzDxf(dxf, Dxf(original)));
    EXPECT_EQ(original, dxf);
}
