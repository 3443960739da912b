#include "entitystore/BazaTipskihObjekata.h"
#include "coresvc/CrcFiler.h"
#include "coresvc/DiskFiler.h"
#include "hostcadsvc/ZapisPolja.h"
#include "host/Arx.h"
#include "testkit/TempFolderTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace BazaTipskihObjekataTests
{
using Pisac = CZapisPolja::CFilerPisac;

class BazaTipskihObjekataTest : public CTempFolderTest
{
protected:
    // A file of the database layout: the fields polja writes, then the CRC of them plus pomak.
    void Zapisi(const CString& path, const std::function<bool(Pisac&)>& polja, uint32_t pomak = 0)
    {
        CCrcFiler crc;
        crc.open(AFiler::omWrite);
        Pisac racun(crc);
        ASSERT_TRUE(polja(racun));
        crc.close();
        CDiskFiler filer(path, CFiler::SSaveInfo::s_lpszDefaultComment);
        ASSERT_EQ(AFiler::rOk, filer.open(AFiler::omWrite));
        Pisac pisac(filer);
        ASSERT_TRUE(polja(pisac));
        ASSERT_TRUE(pisac((uint32_t)(crc.GetCRC() + pomak)));
        filer.close();
        ASSERT_EQ(AFiler::rOk, filer.GetCloseResult());
    }
    static OCArray<CTipskiLinEnt> Oblici(ETipskiObjekat tip) { return CBazaTipskihObjekata::Pocetni(tip); }
    static bool Jednaki(const OCArray<CTipskiLinEnt>& a, const OCArray<CTipskiLinEnt>& b)
    {
        if (a.GetSize() != b.GetSize()) return false;
        for (int i = 0; i < a.GetSize(); ++i)
            if (!a[i].generic_is_equal(b[i])) return false;
        return true;
    }
};

// A missing file gives the seeds of its kind, drawn as taken over from these outlines (the larger
// side becomes 200); meshes in section have none.
TEST_F(BazaTipskihObjekataTest, AMissingFileGivesTheSeedsOfItsKind)
{
    struct
    {
        ETipskiObjekat tip;
        std::vector<std::wstring> imena;
        std::vector<int> linija, segmenata; // per shape
        std::vector<double> sirina, visina;
    } const kSlucajevi[] = {
        {etoSipka, {L"Prava", L"L", L"U"}, {1, 1, 1}, {1, 2, 3}, {200, 200, 200}, {0, 100, 100}},
        {etoOplata, {L"Pravougaonik"}, {4}, {4}, {200}, {100}},
        {etoMrezaUPreseku, {}, {}, {}, {}, {}},
    };
    for (const auto& s : kSlucajevi)
    {
        SCOPED_TRACE(s.tip);
        CBazaTipskihObjekata baza;
        baza.m_niz.Add(CTipskiLinEnt());
        EXPECT_EQ(1, baza.Load(s.tip, WidePath("nema")));
        ASSERT_EQ((int)s.imena.size(), baza.m_niz.GetSize());
        for (int i = 0; i < baza.m_niz.GetSize(); ++i)
        {
            const CTipskiLinEnt& t = baza.m_niz[i];
            EXPECT_EQ(s.imena[i], t.GetIme().Str());
            EXPECT_EQ(s.linija[i], t.DajBrojPoliLinija());
            EXPECT_EQ(1, t.GetOsaL()) << "the length runs along x";
            int segmenata = 0;
            for (int p = 0; p < t.DajBrojPoliLinija(); ++p)
                segmenata += t.DajBrojSegmenataPoliLinije(p);
            EXPECT_EQ(s.segmenata[i], segmenata);
            const CArray<double>&x = t.GetNizPozX(), &y = t.GetNizPozY();
            EXPECT_NEAR(s.sirina[i], x[x.GetSize() - 1] - x[0], 1e-9);
            EXPECT_NEAR(s.visina[i], y[y.GetSize() - 1] - y[0], 1e-9);
        }
        EXPECT_FALSE(std::filesystem::exists(Path("nema")));
        EXPECT_FALSE(std::filesystem::exists(Path("nema.damaged")));
    }
}

// Each kind has its own file in the local folder, apart from the welded-mesh catalogue; what is
// saved loads equal, and saving it again writes the same bytes. A file of no shapes is empty.
TEST_F(BazaTipskihObjekataTest, EachKindKeepsItsShapesInItsOwnFile)
{
    WriteFile(Path("registry/HKEY_CURRENT_USER.reg"),
              "[SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Path]\n\"LocalPath\"=\"" + Path("local/") + "\"\n");
    std::filesystem::create_directories(Path("local"));
    const struct
    {
        ETipskiObjekat tip;
        const char* ime;
    } kFajlovi[] = {
        {etoSipka, "Stavrix7.$bts"}, {etoOplata, "Stavrix7.$bto"}, {etoMrezaUPreseku, "Stavrix7.$btmp"}};
    for (const auto& f : kFajlovi)
    {
        SCOPED_TRACE(f.ime);
        EXPECT_EQ(WidePath(std::string("local/") + f.ime), CBazaTipskihObjekata::ImeFajla(f.tip));
        CBazaTipskihObjekata baza;
        baza.m_niz = Oblici(f.tip == etoOplata ? etoSipka : etoOplata); // another kind's shapes
        CTipskiLinEnt obrnut = baza.m_niz[0];
        obrnut.ObrniPoX();
        obrnut.SetUzengija(1);
        baza.m_niz.Add(obrnut);
        ASSERT_EQ(1, baza.Save(f.tip));
        CBazaTipskihObjekata procitana;
        ASSERT_EQ(1, procitana.Load(f.tip));
        EXPECT_TRUE(Jednaki(baza.m_niz, procitana.m_niz));
        const std::string prvi = ReadFile(Path(std::string("local/") + f.ime));
        ASSERT_EQ(1, procitana.Save(f.tip));
        EXPECT_EQ(prvi, ReadFile(Path(std::string("local/") + f.ime)));

        // Another kind's file is not this kind's.
        const ETipskiObjekat drugi = (ETipskiObjekat)((f.tip + 1) % 3);
        CBazaTipskihObjekata druga;
        EXPECT_EQ(0, druga.Load(drugi, CBazaTipskihObjekata::ImeFajla(f.tip)));
        std::filesystem::rename(Path(std::string("local/") + f.ime + ".damaged"),
                                Path(std::string("local/") + f.ime));

        ASSERT_EQ(1, CBazaTipskihObjekata().Save(f.tip));
        procitana.m_niz = Oblici(etoSipka);
        EXPECT_EQ(1, procitana.Load(f.tip));
        EXPECT_EQ(0, procitana.m_niz.GetSize());
    }
    EXPECT_FALSE(std::filesystem::exists(Path("local/Stavrix7.$btm")));
    EXPECT_EQ(3u, std::distance(std::filesystem::directory_iterator(Path("local")), {}));

    CBazaTipskihObjekata baza;
    baza.m_niz = Oblici(etoSipka);
    EXPECT_EQ(0, baza.Save((ETipskiObjekat)3));
    EXPECT_EQ(0, baza.Load((ETipskiObjekat)3));
    EXPECT_EQ(0, baza.m_niz.GetSize());
    EXPECT_TRUE(CBazaTipskihObjekata::ImeFajla((ETipskiObjekat)-1).IsEmpty());
}

// A file that does not read whole answers 0 with an empty list and is set aside at once (an
// older one moves on), said once; the next save writes a fresh file.
TEST_F(BazaTipskihObjekataTest, ADamagedFileIsSetAsideAndTheListLeftEmpty)
{
    const CTipskiLinEnt oblik = Oblici(etoOplata)[0];
    auto zaglavlje = [](int verzija, int tip, int broj)
    { return [=](Pisac& p) { return p(verzija) && p(tip) && p(broj); }; };
    auto sa = [&](std::function<bool(Pisac&)> prvo, std::function<bool(Pisac&)> dalje)
    { return [=](Pisac& p) { return prvo(p) && dalje(p); }; };
    auto jedan = [&](Pisac& p) { return p(oblik); };
    const CString fajl = WidePath("b.$bto");
    struct Slucaj
    {
        const char* sta;
        std::function<bool(Pisac&)> polja;
        uint32_t pomakCrc;
        int cita, oblika;
    };
    const Slucaj kSlucajevi[] = {
        {"sound", sa(zaglavlje(1, 1, 1), jedan), 0, 1, 1},
        {"no shapes", zaglavlje(1, 1, 0), 0, 1, 0},
        {"a CRC that does not match", sa(zaglavlje(1, 1, 1), jedan), 1, 0, 0},
        {"version 0", sa(zaglavlje(0, 1, 1), jedan), 0, 0, 0},
        {"version 2", sa(zaglavlje(2, 1, 1), jedan), 0, 0, 0},
        {"the bars' file", sa(zaglavlje(1, 0, 1), jedan), 0, 0, 0},
        {"the meshes' file", sa(zaglavlje(1, 2, 1), jedan), 0, 0, 0},
        {"a count below 0", zaglavlje(1, 1, -1), 0, 0, 0},
        {"a count beyond the data", sa(zaglavlje(1, 1, 2), jedan), 0, 0, 0},
        {"a count far beyond the data", sa(zaglavlje(1, 1, 1 << 30), jedan), 0, 0, 0},
        {"a shape of an unknown version", sa(zaglavlje(1, 1, 1), [](Pisac& p) { return p(99); }), 0, 0, 0},
        {"bytes after the shapes", sa(sa(zaglavlje(1, 1, 1), jedan), [](Pisac& p) { return p(0); }), 0, 0, 0},
        {"only a version", [](Pisac& p) { return p(1); }, 0, 0, 0},
    };
    for (const Slucaj& s : kSlucajevi)
    {
        SCOPED_TRACE(s.sta);
        Zapisi(fajl, s.polja, s.pomakCrc);
        const std::string bajtovi = ReadFile(Path("b.$bto"));
        host::ClearCommandLineOutput();
        os::ClearMessageBoxLog();
        CBazaTipskihObjekata baza;
        baza.m_niz = Oblici(etoSipka);
        EXPECT_EQ(s.cita, baza.Load(etoOplata, fajl));
        EXPECT_EQ(s.oblika, baza.m_niz.GetSize());
        if (s.cita) continue;
        EXPECT_FALSE(std::filesystem::exists(Path("b.$bto")));
        EXPECT_EQ(bajtovi, ReadFile(Path("b.$bto.damaged")));
        const std::wstring izlaz = host::CommandLineOutput();
        EXPECT_NE(std::wstring::npos, izlaz.find(L"b.$bto.damaged"));
        EXPECT_EQ(izlaz.find(L"b.$bto.damaged"), izlaz.rfind(L"b.$bto.damaged"));
        baza.m_niz = Oblici(etoOplata);
        ASSERT_EQ(1, baza.Save(etoOplata, fajl));
        EXPECT_EQ(1, CBazaTipskihObjekata().Load(etoOplata, fajl));
        std::filesystem::remove(Path("b.$bto.damaged"));
    }

    // Cut short, or no file of the layout at all; a second damaged file moves the first on.
    ASSERT_EQ(1, CBazaTipskihObjekata().Save(etoOplata, fajl));
    const std::string cela = ReadFile(Path("b.$bto"));
    for (const std::string& bajtovi : {cela.substr(0, cela.size() - 3), std::string("Stavrix")})
    {
        WriteFile(Path("b.$bto"), bajtovi);
        EXPECT_EQ(0, CBazaTipskihObjekata().Load(etoOplata, fajl));
    }
    EXPECT_EQ(cela.substr(0, cela.size() - 3), ReadFile(Path("b.$bto.damaged.1")));
    EXPECT_EQ("Stavrix", ReadFile(Path("b.$bto.damaged")));
}

// A damaged file that cannot be set aside is never saved over; a save that fails answers 0 and
// leaves what was there.
TEST_F(BazaTipskihObjekataTest, WhatCannotBeReplacedIsKept)
{
    CBazaTipskihObjekata baza;
    const std::string dugo(250, 'x'); // its ".damaged" name would be too long
    WriteFile(Path(dugo), "damaged");
    EXPECT_EQ(0, baza.Load(etoSipka, WidePath(dugo)));
    baza.m_niz = Oblici(etoSipka);
    EXPECT_EQ(0, baza.Save(etoSipka, WidePath(dugo)));
    EXPECT_EQ("damaged", ReadFile(Path(dugo)));
    EXPECT_EQ(1, baza.Save(etoSipka, WidePath("b.$bts"))); // only that file is refused

    WriteFile(Path("datoteka"), "x");
    EXPECT_EQ(0, baza.Save(etoSipka, WidePath("datoteka/b.$bts")));
    std::filesystem::create_directories(Path("folder.$bts"));
    EXPECT_EQ(0, baza.Save(etoSipka, WidePath("folder.$bts")));
    EXPECT_TRUE(std::filesystem::is_directory(Path("folder.$bts")));
    EXPECT_EQ("x", ReadFile(Path("datoteka")));
}
} // namespace BazaTipskihObjekataTests

namespace BazaTipskihObjekataTests
{
namespace
{
CTipskiLinEnt Nazvan(const CTipskiLinEnt& oblik, const std::wstring& ime)
{
    CTipskiLinEnt kopija = oblik;
    kopija.SetIme(ime.c_str());
    return kopija;
}

std::vector<std::wstring> Imena(const OCArray<CTipskiLinEnt>& niz)
{
    std::vector<std::wstring> imena;
    for (int i = 0; i < niz.GetSize(); ++i)
        imena.push_back((const wchar_t*)niz[i].GetIme());
    return imena;
}
} // namespace

// Two bases read one file and each saves its change: what the other saved in between stays,
// the shapes one dropped go, and saving again adds nothing twice.
TEST_F(BazaTipskihObjekataTest, SavesOfTwoBasesKeepEachOthersChanges)
{
    const CString fajl = WidePath("a.$bts");
    const OCArray<CTipskiLinEnt> pocetni = Oblici(etoSipka);
    ASSERT_GE(pocetni.GetSize(), 2);
    const CTipskiLinEnt& uzorak = pocetni[0];
    {
        CBazaTipskihObjekata seme;
        seme.m_niz = pocetni;
        ASSERT_EQ(1, seme.Save(etoSipka, fajl));
    }
    CBazaTipskihObjekata a, b;
    ASSERT_EQ(1, a.Load(etoSipka, fajl));
    ASSERT_EQ(1, b.Load(etoSipka, fajl));
    a.m_niz.Add(Nazvan(uzorak, L"A1"));
    a.m_niz.RemoveAt(1);
    ASSERT_EQ(1, a.Save(etoSipka, fajl));
    b.m_niz.Add(Nazvan(uzorak, L"B1"));
    ASSERT_EQ(1, b.Save(etoSipka, fajl));
    ASSERT_EQ(1, b.Save(etoSipka, fajl));
    a.m_niz.Add(Nazvan(uzorak, L"A2"));
    ASSERT_EQ(1, a.Save(etoSipka, fajl));

    std::vector<std::wstring> ocekivana = Imena(pocetni);
    ocekivana.erase(ocekivana.begin() + 1);
    for (const wchar_t* ime : {L"A1", L"B1", L"A2"})
        ocekivana.push_back(ime);
    CBazaTipskihObjekata procitana;
    ASSERT_EQ(1, procitana.Load(etoSipka, fajl));
    EXPECT_EQ(ocekivana, Imena(procitana.m_niz));
    // A base whose file is unchanged since it read it writes its own list, in its order.
    procitana.m_niz.RemoveAll();
    procitana.m_niz.Add(Nazvan(uzorak, L"samo"));
    ASSERT_EQ(1, procitana.Save(etoSipka, fajl));
    ASSERT_EQ(1, a.Load(etoSipka, fajl));
    EXPECT_EQ(std::vector<std::wstring>{L"samo"}, Imena(a.m_niz));
}

// A base that adds a second copy of a shape the file holds adds just that one copy to what
// another base saved meanwhile.
TEST_F(BazaTipskihObjekataTest, ASecondCopyOfAShapeIsAddedOnce)
{
    const CString fajl = WidePath("d.$bts");
    const OCArray<CTipskiLinEnt> pocetni = Oblici(etoSipka);
    ASSERT_GE(pocetni.GetSize(), 1);
    const CTipskiLinEnt& uzorak = pocetni[0];
    {
        CBazaTipskihObjekata seme;
        seme.m_niz = pocetni;
        seme.m_niz.Add(Nazvan(uzorak, L"D"));
        ASSERT_EQ(1, seme.Save(etoSipka, fajl));
    }
    CBazaTipskihObjekata a, b;
    ASSERT_EQ(1, a.Load(etoSipka, fajl));
    ASSERT_EQ(1, b.Load(etoSipka, fajl));
    b.m_niz.Add(Nazvan(uzorak, L"D"));
    a.m_niz.Add(Nazvan(uzorak, L"A1"));
    ASSERT_EQ(1, a.Save(etoSipka, fajl));
    ASSERT_EQ(1, b.Save(etoSipka, fajl));

    std::vector<std::wstring> ocekivana = Imena(pocetni);
    for (const wchar_t* ime : {L"D", L"A1", L"D"})
        ocekivana.push_back(ime);
    CBazaTipskihObjekata procitana;
    ASSERT_EQ(1, procitana.Load(etoSipka, fajl));
    EXPECT_EQ(ocekivana, Imena(procitana.m_niz));
}

// Processes adding shapes to one file at once, each reading and saving the base per shape: the
// file ends with every shape.
TEST_F(BazaTipskihObjekataTest, ProcessesAddingAtOnceLoseNoShape)
{
    const CString fajl = WidePath("p.$bts");
    constexpr int kProcesa = 2, kOblika = 12;
    std::vector<pid_t> deca;
    for (int p = 0; p < kProcesa; ++p)
    {
        const pid_t dete = fork();
        ASSERT_GE(dete, 0);
        if (dete == 0)
        {
            int uspeli = 0;
            for (int i = 0; i < kOblika; ++i)
            {
                CBazaTipskihObjekata baza;
                baza.Load(etoSipka, fajl);
                baza.m_niz.Add(
                    Nazvan(Oblici(etoSipka)[0], L"p" + std::to_wstring(p) + L"_" + std::to_wstring(i)));
                uspeli += baza.Save(etoSipka, fajl);
            }
            _exit(uspeli == kOblika ? 0 : 1);
        }
        deca.push_back(dete);
    }
    for (pid_t dete : deca)
    {
        int stanje = 0;
        ASSERT_EQ(dete, waitpid(dete, &stanje, 0));
        EXPECT_TRUE(WIFEXITED(stanje) && WEXITSTATUS(stanje) == 0);
    }
    CBazaTipskihObjekata baza;
    ASSERT_EQ(1, baza.Load(etoSipka, fajl));
    EXPECT_EQ(Oblici(etoSipka).GetSize() + kProcesa * kOblika, baza.m_niz.GetSize());
}

// A save removes what a killed save of the same file left; other processes' files stay.
TEST_F(BazaTipskihObjekataTest, ASaveRemovesTheTemporaryFilesOfKilledSaves)
{
    const std::string ziv = "b.$bts.tmp" + std::to_string(getppid()) + "_1";
    for (const std::string& ime :
         {std::string("b.$bts.tmp999999999_3"), ziv, std::string("c.$bts.tmp999999999_1")})
        WriteFile(Path(ime), "x");
    CBazaTipskihObjekata baza;
    baza.m_niz = Oblici(etoSipka);
    ASSERT_EQ(1, baza.Save(etoSipka, WidePath("b.$bts")));
    EXPECT_FALSE(std::filesystem::exists(Path("b.$bts.tmp999999999_3")));
    EXPECT_TRUE(std::filesystem::exists(Path(ziv)));
    EXPECT_TRUE(std::filesystem::exists(Path("c.$bts.tmp999999999_1")));
}
} // namespace BazaTipskihObjekataTests

namespace BazaTipskihObjekataTests
{
// A shape's name takes up to its stated length: one longer is neither written nor read.
TEST_F(BazaTipskihObjekataTest, NamesUpToTheirLongestLength)
{
    const CTipskiLinEnt uzorak = Oblici(etoSipka)[0];
    for (int duzina : {0, 1, CTipskiLinEnt::kNajduzeIme - 1, CTipskiLinEnt::kNajduzeIme,
                       CTipskiLinEnt::kNajduzeIme + 1, 100000})
    {
        SCOPED_TRACE(duzina);
        const CString fajl = WidePath("n" + std::to_string(duzina) + ".$bts");
        CBazaTipskihObjekata baza;
        baza.m_niz.Add(uzorak);
        ASSERT_EQ(1, baza.Save(etoSipka, fajl));
        CTipskiLinEnt dugo = uzorak;
        dugo.SetIme(CString(std::wstring(duzina, L'x').c_str()));
        baza.m_niz.Add(dugo);
        const bool staje = duzina <= CTipskiLinEnt::kNajduzeIme;
        EXPECT_EQ(staje ? 1 : 0, baza.Save(etoSipka, fajl));
        CBazaTipskihObjekata procitana;
        ASSERT_EQ(1, procitana.Load(etoSipka, fajl));
        ASSERT_EQ(staje ? 2 : 1, procitana.m_niz.GetSize());
        EXPECT_EQ(duzina, staje ? procitana.m_niz[1].GetIme().GetLength() : duzina);
    }
}
} // namespace BazaTipskihObjekataTests
