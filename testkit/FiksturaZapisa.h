// The stored forms of a record kind checked against committed bytes: each form the kind has
// (filer, its 2005 layout, DWG, DWG 2005, DXF as text) is written from a sample and compared
// with the fixture file "<name>.<form>.bin"; the fixture is read into a fresh value, which must
// write the same bytes again in that form (a sample holds only values that a read keeps).
// STV_WRITE_FIXTURES=1 writes the fixtures anew instead; only a build whose stored forms are known good may
// do that.
#pragma once

#include "testkit/LegacyZapis.h"
#include "testkit/LoadedFiler.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace FiksturaZapisa
{
// One form: what the value writes (false when the write failed) and how a value reads it.
template <class T> struct SOblik
{
    const char* ime;
    std::function<bool(const T&, std::string&)> pisi;
    std::function<bool(T&, const std::string&)> citaj;
};

template <class T> bool PisiFiler(const T& v, std::string& bajtovi, bool u2005)
{
    CFiler filer;
    filer.open(AFiler::omWrite);
    const bool ok = (u2005 ? v.ToFiler2005(filer) : v.ToFiler(filer)) != 0;
    filer.close();
    bajtovi.assign(filer.GetEOF(), '\0');
    filer.open(AFiler::omRead);
    if (!bajtovi.empty()) filer.read(bajtovi.data(), 1, filer.GetEOF());
    filer.close();
    return ok;
}

template <class T> bool CitajFiler(T& v, const std::string& bajtovi)
{
    CLoadedFiler filer;
    filer.Load(bajtovi);
    filer.open(AFiler::omRead);
    const bool ok = v.FromFiler(filer) != 0;
    const bool sve = filer.GetCurrentPosition() == (LONG)bajtovi.size();
    filer.close();
    return ok && sve;
}

template <class T> bool PisiDwg(const T& v, std::string& bajtovi, bool u2005)
{
    AcDbDwgFiler filer;
    const bool ok = (u2005 ? v.WriteToDWG2005(&filer) : v.WriteToDWG(&filer)) == Acad::eOk;
    bajtovi.assign(filer.bytes().begin(), filer.bytes().end());
    return ok;
}

template <class T> bool CitajDwg(T& v, const std::string& bajtovi)
{
    AcDbDwgFiler filer(std::vector<BYTE>(bajtovi.begin(), bajtovi.end()));
    return v.ReadFromDWG(&filer) == Acad::eOk && filer.position() == bajtovi.size();
}

template <class T> bool PisiDxf(const T& v, std::string& tekst)
{
    AcDbDxfFiler filer;
    const bool ok = v.WriteToDXF(&filer) == Acad::eOk;
    tekst = filer.toText();
    return ok;
}

template <class T> bool CitajDxf(T& v, const std::string& tekst)
{
    std::vector<AcDbDxfFiler::SGroup> grupe;
    std::string zasto;
    if (!AcDbDxfFiler::fromText(tekst, grupe, zasto)) return false;
    AcDbDxfFiler filer(grupe);
    return v.ReadFromDXF(&filer) == Acad::eOk && filer.groupsLeft() == 0;
}

// The forms a kind has.
template <class T> std::vector<SOblik<T>> Oblici()
{
    std::vector<SOblik<T>> oblici;
    if constexpr (requires(const T& c, AFiler& f) { c.ToFiler(f); })
    {
        oblici.push_back(
            {"filer", [](const T& v, std::string& b) { return PisiFiler(v, b, false); }, CitajFiler<T>});
        oblici.push_back(
            {"filer2005", [](const T& v, std::string& b) { return PisiFiler(v, b, true); }, CitajFiler<T>});
    }
    if constexpr (requires(const T& c, AcDbDwgFiler* f) { c.WriteToDWG(f); })
        oblici.push_back(
            {"dwg", [](const T& v, std::string& b) { return PisiDwg(v, b, false); }, CitajDwg<T>});
    if constexpr (requires(const T& c, AcDbDwgFiler* f) { c.WriteToDWG2005(f); })
        oblici.push_back(
            {"dwg2005", [](const T& v, std::string& b) { return PisiDwg(v, b, true); }, CitajDwg<T>});
    if constexpr (requires(const T& c, AcDbDxfFiler* f) { c.WriteToDXF(f); })
        oblici.push_back({"dxf", PisiDxf<T>, CitajDxf<T>});
    return oblici;
}

inline std::string Procitaj(const std::filesystem::path& put)
{
    std::ifstream in(put, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Checks every form of the sample against the fixtures in folder; prazan gives the value a read
// starts from.
template <class T>
void Proveri(
    const std::filesystem::path& folder, const std::string& ime, const T& uzorak,
    std::function<T()> prazan = [] { return T(); })
{
    const bool pisi = std::getenv("STV_WRITE_FIXTURES") != nullptr;
    for (const SOblik<T>& oblik : Oblici<T>())
    {
        SCOPED_TRACE(ime + "." + oblik.ime);
        std::string bajtovi;
        // A form the kind refuses to write writes nothing.
        if (!oblik.pisi(uzorak, bajtovi))
        {
            EXPECT_EQ("", bajtovi);
        }
        const std::filesystem::path put = folder / (ime + "." + oblik.ime + ".bin");
        if (pisi)
        {
            std::filesystem::create_directories(folder);
            std::ofstream(put, std::ios::binary) << bajtovi;
            continue;
        }
        ASSERT_TRUE(std::filesystem::exists(put)) << put;
        const std::string fikstura = Procitaj(put);
        EXPECT_TRUE(fikstura == bajtovi) << "the sample writes other bytes";
        // A layout that writes nothing has nothing to read.
        if (fikstura.empty()) continue;

        T procitan = prazan();
        ASSERT_TRUE(oblik.citaj(procitan, fikstura)) << "the fixture does not read";
        std::string ponovo;
        EXPECT_TRUE(oblik.pisi(procitan, ponovo));
        EXPECT_TRUE(fikstura == ponovo) << "what was read writes other bytes";
    }
}
// Checks the bytes of a record against the hex text of fixture "<name>.hex" in folder (written
// anew under STV_WRITE_FIXTURES=1); the fixture's bytes are given back for a read.
inline std::string ProveriHeks(const std::filesystem::path& folder, const std::string& ime,
                               const std::string& bajtovi)
{
    SCOPED_TRACE(ime + ".hex");
    const std::filesystem::path put = folder / (ime + ".hex");
    if (std::getenv("STV_WRITE_FIXTURES"))
    {
        std::filesystem::create_directories(folder);
        std::ofstream(put, std::ios::binary) << CLegacyZapis::Heks(bajtovi);
        return bajtovi;
    }
    std::string fikstura;
    EXPECT_TRUE(std::filesystem::exists(put)) << put;
    EXPECT_TRUE(CLegacyZapis::IzHeksa(Procitaj(put), fikstura)) << "the fixture is not hex";
    EXPECT_TRUE(fikstura == bajtovi) << "the record has other bytes than the fixture";
    return fikstura;
}
} // namespace FiksturaZapisa
