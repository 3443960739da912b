#include "settings/Podupiraci.h"
#include "settings/Funkcionalnost.h"
#include "settings/tests/ZapisStila.h"
#include "coresvc/Path.h"
#include "testkit/FajlLokalnogFoldera.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace PodupiraciTests
{
namespace
{
// A table of the given columns, the cells of column c named "c.r".
CTabelaPodupiraca Tabela(int kolona, int redova, int zaglavlje = 1)
{
    CTabelaPodupiraca t;
    t.m_strNaziv = L"Podupiraci";
    t.m_nBrojRedovaZaglavlja = zaglavlje;
    for (int c = 0; c < kolona; ++c)
    {
        CKolonaPodupiraca k;
        k.m_dSirina = 0.01 * (c + 1);
        k.m_nRavnanje = c % 3;
        for (int r = 0; r < redova; ++r)
        {
            CCelijaPodupiraca celija;
            celija.m_strTekst = CString(std::to_wstring(c).c_str()) + L"." + std::to_wstring(r).c_str();
            k.m_aCelije.Add(celija);
        }
        t.m_aKolone.Add(k);
    }
    return t;
}

// The cells of a column, joined by spaces.
std::wstring Kolona(const CTabelaPodupiraca& t, int c)
{
    std::wstring s;
    for (const CCelijaPodupiraca& celija : t.m_aKolone[c].m_aCelije)
        s += (s.empty() ? L"" : L" ") + std::wstring(celija.m_strTekst.GetString());
    return s;
}

// The option that decides what a named table keeps, restored afterwards.
class CSnimanje
{
public:
    explicit CSnimanje(int vrednost) : m_prethodna(CFunkcionalnost::getR().m_Podupiraci.m_nSnimanje)
    {
        CFunkcionalnost::getW().m_Podupiraci.m_nSnimanje = vrednost;
    }
    ~CSnimanje() { CFunkcionalnost::getW().m_Podupiraci.m_nSnimanje = m_prethodna; }

private:
    int m_prethodna;
};
} // namespace

TEST(PodupiraciTest, RowOperationsAnswerAsTheEditingPageNeeds)
{
    const struct
    {
        const char* ime;
        std::function<int(CTabelaPodupiraca&)> op;
        int rezultat;
        const wchar_t* prvaKolona; // afterwards
    } kSlucajevi[] = {
        {"add -1 appends an empty row", [](auto& t) { return t.DodajRed(-1); }, 3, L"0.0 0.1 0.2 "},
        {"add 0 appends a copy at the end", [](auto& t) { return t.DodajRed(0); }, 3, L"0.0 0.1 0.2 0.0"},
        {"add 2 copies the last row", [](auto& t) { return t.DodajRed(2); }, 3, L"0.0 0.1 0.2 0.2"},
        {"add past the rows appends an empty row", [](auto& t) { return t.DodajRed(3); }, 3, L"0.0 0.1 0.2 "},
        {"delete the first", [](auto& t) { return t.ObrisiRed(0); }, 0, L"0.1 0.2"},
        {"delete the last gives the new last", [](auto& t) { return t.ObrisiRed(2); }, 1, L"0.0 0.1"},
        {"delete -1 changes nothing", [](auto& t) { return t.ObrisiRed(-1); }, -1, L"0.0 0.1 0.2"},
        {"delete past the rows changes nothing", [](auto& t) { return t.ObrisiRed(3); }, -1, L"0.0 0.1 0.2"},
        {"up from 0 keeps the index", [](auto& t) { return t.RedGore(0); }, 0, L"0.0 0.1 0.2"},
        {"up from 1", [](auto& t) { return t.RedGore(1); }, 0, L"0.1 0.0 0.2"},
        {"up from 2", [](auto& t) { return t.RedGore(2); }, 1, L"0.0 0.2 0.1"},
        {"down from the last keeps the index", [](auto& t) { return t.RedDole(2); }, 2, L"0.0 0.1 0.2"},
        {"down from 0", [](auto& t) { return t.RedDole(0); }, 1, L"0.1 0.0 0.2"},
        {"down from -1 swaps nothing", [](auto& t) { return t.RedDole(-1); }, -1, L"0.0 0.1 0.2"},
        {"swap 0 and 2", [](auto& t) { return (int)t.ZameniRedove(0, 2); }, 1, L"0.2 0.1 0.0"},
        {"swap a row with itself", [](auto& t) { return (int)t.ZameniRedove(1, 1); }, 1, L"0.0 0.1 0.2"},
        {"swap past the rows", [](auto& t) { return (int)t.ZameniRedove(0, 3); }, 0, L"0.0 0.1 0.2"},
    };
    for (const auto& s : kSlucajevi)
    {
        SCOPED_TRACE(s.ime);
        CTabelaPodupiraca t = Tabela(3, 3);
        EXPECT_EQ(s.rezultat, s.op(t));
        EXPECT_EQ(s.prvaKolona, Kolona(t, 0));
        // Every column did the same.
        std::wstring treca = s.prvaKolona;
        for (size_t i = 0; i < treca.size(); ++i)
            if (treca[i] == L'0' && (i == 0 || treca[i - 1] == L' ')) treca[i] = L'2';
        EXPECT_EQ(treca, Kolona(t, 2));
    }

    CTabelaPodupiraca jedan = Tabela(2, 1);
    EXPECT_EQ(-1, jedan.ObrisiRed(0));
    EXPECT_EQ(0, jedan.UkupanBrojRedova());
    EXPECT_EQ(0, jedan.m_aKolone[1].BrojRedova());
}

TEST(PodupiraciTest, RowTestsAndCounts)
{
    const CTabelaPodupiraca t = Tabela(2, 3);
    const struct
    {
        int r;
        bool obrisi, gore, dole;
    } kRedovi[] = {{-1, false, false, false},
                   {0, true, false, true},
                   {1, true, true, true},
                   {2, true, true, false},
                   {3, false, false, false}};
    for (const auto& s : kRedovi)
    {
        SCOPED_TRACE(s.r);
        EXPECT_TRUE(t.MozeDodajRed(s.r));
        EXPECT_EQ(s.obrisi, t.MozeObrisiRed(s.r));
        EXPECT_EQ(s.gore, t.MozeRedGore(s.r));
        EXPECT_EQ(s.dole, t.MozeRedDole(s.r));
    }
    EXPECT_FALSE(Tabela(2, 1).MozeRedDole(0));

    // Three header rows over two rows.
    CTabelaPodupiraca vise = Tabela(2, 2, 3);
    EXPECT_EQ(2, vise.BrojRedovaZaglavlja());
    EXPECT_EQ(0, vise.BrojRedovaTelaTabele());
    const CTabelaPodupiraca pre = vise;
    EXPECT_FALSE(vise.OstaviSamoZaglavlje());
    EXPECT_EQ(pre, vise);
    CTabelaPodupiraca telo = Tabela(2, 5, 2);
    EXPECT_EQ(3, telo.BrojRedovaTelaTabele());
    EXPECT_TRUE(telo.OstaviSamoZaglavlje());
    EXPECT_EQ(L"1.0 1.1", Kolona(telo, 1));
    EXPECT_FALSE(telo.OstaviSamoZaglavlje());

    // Without columns every row test is false and a header count makes no rows.
    CTabelaPodupiraca prazna = Tabela(0, 0, 4);
    EXPECT_EQ(0, prazna.UkupanBrojRedova());
    EXPECT_EQ(0, prazna.BrojRedovaZaglavlja());
    EXPECT_EQ(0, prazna.BrojRedovaTelaTabele());
    for (int r = -1; r <= 1; ++r)
    {
        EXPECT_FALSE(prazna.MozeDodajRed(r));
        EXPECT_FALSE(prazna.MozeObrisiRed(r));
        EXPECT_FALSE(prazna.MozeRedGore(r));
        EXPECT_FALSE(prazna.MozeRedDole(r));
    }
    EXPECT_EQ(-1, prazna.DodajRed(-1));
    EXPECT_EQ(-1, prazna.ObrisiRed(0));
    EXPECT_FALSE(prazna.ZameniRedove(0, 1));
    EXPECT_FALSE(prazna.OstaviSamoZaglavlje());
}

TEST(PodupiraciTest, ColumnOperations)
{
    const struct
    {
        const char* ime;
        std::function<int(CTabelaPodupiraca&)> op;
        int rezultat;
        const wchar_t* sirine; // the columns afterwards, by their first cells
    } kSlucajevi[] = {
        {"add a copy of 1", [](auto& t) { return t.DodajKolonu(1); }, 3, L"0.0 1.0 2.0 1.0"},
        {"add -1: a new column with empty cells", [](auto& t) { return t.DodajKolonu(-1); }, 3,
         L"0.0 1.0 2.0 "},
        {"delete 0", [](auto& t) { return t.ObrisiKolonu(0); }, 0, L"1.0 2.0"},
        {"delete the last", [](auto& t) { return t.ObrisiKolonu(2); }, 1, L"0.0 1.0"},
        {"delete 3 changes nothing", [](auto& t) { return t.ObrisiKolonu(3); }, -1, L"0.0 1.0 2.0"},
        {"left from 0 keeps the index", [](auto& t) { return t.KolonaLevo(0); }, 0, L"0.0 1.0 2.0"},
        {"left from 2", [](auto& t) { return t.KolonaLevo(2); }, 1, L"0.0 2.0 1.0"},
        {"right from 0", [](auto& t) { return t.KolonaDesno(0); }, 1, L"1.0 0.0 2.0"},
        {"right from the last keeps the index", [](auto& t) { return t.KolonaDesno(2); }, 2, L"0.0 1.0 2.0"},
        {"swap -1 and 0", [](auto& t) { return (int)t.ZameniKolone(-1, 0); }, 0, L"0.0 1.0 2.0"},
    };
    for (const auto& s : kSlucajevi)
    {
        SCOPED_TRACE(s.ime);
        CTabelaPodupiraca t = Tabela(3, 2);
        EXPECT_EQ(s.rezultat, s.op(t));
        std::wstring prve;
        for (int c = 0; c < t.BrojKolona(); ++c)
        {
            prve += (c ? L" " : L"") + std::wstring(t.m_aKolone[c].m_aCelije[0].m_strTekst.GetString());
            EXPECT_EQ(2, t.m_aKolone[c].BrojRedova());
        }
        EXPECT_EQ(s.sirine, prve);
    }
    CTabelaPodupiraca t = Tabela(3, 2);
    t.KolonaDesno(0);
    EXPECT_EQ(0.02, t.m_aKolone[0].m_dSirina); // the column moves whole
    EXPECT_EQ(1, t.m_aKolone[0].m_nRavnanje);

    const CTabelaPodupiraca tri = Tabela(3, 1);
    for (int c = -1; c <= 3; ++c)
    {
        SCOPED_TRACE(c);
        EXPECT_EQ(c >= 0 && c < 3, tri.MozeObrisiKolonu(c));
        EXPECT_EQ(c >= 1 && c < 3, tri.MozeKolonaLevo(c));
        EXPECT_EQ(c >= 0 && c < 2, tri.MozeKolonaDesno(c));
    }
    EXPECT_FALSE(Tabela(1, 1).MozeKolonaDesno(0));
    CTabelaPodupiraca nova;
    EXPECT_EQ(0, nova.DodajKolonu(-1));
    EXPECT_EQ(0.02, nova.m_aKolone[0].m_dSirina);
    EXPECT_EQ(1, nova.m_aKolone[0].m_nRavnanje);
}

TEST(PodupiraciTest, DefaultTableAndEquality)
{
    CTabelaPodupiraca t;
    t.SetDefault();
    EXPECT_EQ(0, t.m_bUlaziUIzvestaj);
    EXPECT_EQ(0, t.m_nRavnanjeNaziva);
    EXPECT_EQ(1, t.m_nBrojRedovaZaglavlja);
    EXPECT_EQ(CString(gPySubLang.Do(L"Podupiraci")), t.m_strNaziv);
    ASSERT_EQ(4, t.BrojKolona());
    for (const CKolonaPodupiraca& k : t.m_aKolone)
    {
        EXPECT_EQ(-1, k.m_dSirina);
        EXPECT_EQ(1, k.m_nRavnanje);
        ASSERT_EQ(3, k.BrojRedova());
        for (const CCelijaPodupiraca& c : k.m_aCelije)
            EXPECT_TRUE(c.m_strTekst.IsEmpty());
    }
    EXPECT_EQ(*TConfigSetExternal<CTabelaPodupiraca>::DefaultDataSet(), t);

    const CTabelaPodupiraca a = Tabela(2, 2);
    const std::function<void(CTabelaPodupiraca&)> kRazlike[] = {
        [](auto& b) { b.m_strNaziv = L"PODUPIRACI"; },
        [](auto& b) { b.m_nRavnanjeNaziva = 2; },
        [](auto& b) { b.m_bUlaziUIzvestaj = 1; },
        [](auto& b) { b.m_nBrojRedovaZaglavlja = 2; },
        [](auto& b) { b.m_aKolone[1].m_aCelije[1].m_strTekst = L"x"; },
        [](auto& b) { b.m_aKolone[0].m_dSirina = 0.5; },
        [](auto& b) { b.m_aKolone[0].m_nRavnanje = 2; },
        [](auto& b) { b.DodajKolonu(0); },
    };
    for (size_t i = 0; i < std::size(kRazlike); ++i)
    {
        CTabelaPodupiraca b = a;
        EXPECT_EQ(a, b);
        kRazlike[i](b);
        EXPECT_NE(a, b) << i;
    }
}

TEST(PodupiraciTest, RecordsInEveryMedium)
{
    CTabelaPodupiraca t = Tabela(2, 1, 1);
    t.m_bUlaziUIzvestaj = 1;
    t.m_nRavnanjeNaziva = 2;
    const std::string celija0 = CZapis().i(1).s(u"0.0").Bytes();
    const std::string ocekivano = CZapis()
                                      .i(1)
                                      .i(1)
                                      .s(u"Podupiraci")
                                      .i(2)
                                      .i(1)
                                      .i(2)
                                      .i(1)
                                      .d(0.01)
                                      .i(0)
                                      .i(1)
                                      .raw(celija0)
                                      .i(1)
                                      .d(0.02)
                                      .i(1)
                                      .i(1)
                                      .i(1)
                                      .s(u"1.0")
                                      .Bytes();
    EXPECT_EQ(ocekivano, Filer(t));
    EXPECT_EQ(ocekivano, Filer(t, true));
    SZapis2005<CTabelaPodupiraca> u2005(t);
    EXPECT_EQ(ocekivano, u2005.filer);
    EXPECT_EQ(Dwg(t), u2005.dwg);
    ProveriKruzenje(t);
    ProveriKruzenje(Tabela(0, 0, 0));
    ProveriKruzenje(Tabela(4, 7, 3));

    const std::vector<AcDbDxfFiler::SGroup> dxf = Dxf(t);
    EXPECT_EQ(L"CTabelaPodupiraca", dxf[0].text);
    EXPECT_EQ(70, dxf[1].code);
    EXPECT_EQ(1, dxf[1].integer);
    EXPECT_EQ(90, dxf[2].code);
    EXPECT_EQ(1, dxf[3].code);
    EXPECT_EQ((std::vector<int64_t>{1, 2, 1, 2, 0, 1, 1, 1}), Brojevi(dxf, 90));
    EXPECT_EQ((std::vector<int64_t>{1, 1, 1, 1, 1}), Brojevi(dxf, 70));
}

// A damaged or foreign record is refused in every medium and leaves the table as it was.
TEST(PodupiraciTest, DamagedRecordsAreRefused)
{
    const CTabelaPodupiraca original = Tabela(2, 2);
    const std::string kolona2 = CZapis().i(1).d(0.02).i(1).i(2).i(1).s(u"a").i(1).s(u"b").Bytes();
    const std::string kolona1 = CZapis().i(1).d(0.02).i(1).i(1).i(1).s(u"a").Bytes();
    const std::string glava = CZapis().i(1).i(0).s(u"T").i(0).i(1).Bytes();
    const struct
    {
        const char* ime;
        std::string bajtovi;
    } kSlucajevi[] = {
        {"table version 2", CZapis().i(2).raw(glava.substr(4)).i(0).Bytes()},
        {"columns of unequal length", CZapis().raw(glava).i(2).raw(kolona2).raw(kolona1).Bytes()},
        {"shorter column first", CZapis().raw(glava).i(2).raw(kolona1).raw(kolona2).Bytes()},
        {"negative column count", CZapis().raw(glava).i(-1).Bytes()},
        {"column count beyond the data", CZapis().raw(glava).i(0x7FFFFFFF).raw(kolona2).Bytes()},
        {"cell count beyond the data",
         CZapis().raw(glava).i(1).i(1).d(0.02).i(1).i(0x40000000).i(1).s(u"a").Bytes()},
        {"negative cell count", CZapis().raw(glava).i(1).i(1).d(0.02).i(1).i(-2).Bytes()},
        {"cell version 2", CZapis().raw(glava).i(1).i(1).d(0.02).i(1).i(1).i(2).s(u"a").Bytes()},
    };
    for (const auto& s : kSlucajevi)
    {
        SCOPED_TRACE(s.ime);
        CTabelaPodupiraca t = original;
        EXPECT_FALSE(IzFilera(t, s.bajtovi));
        EXPECT_EQ(original, t);
    }
    const std::string ceo = Filer(original);
    for (size_t n = 0; n < ceo.size(); ++n)
    {
        CTabelaPodupiraca t = Tabela(1, 1);
        const CTabelaPodupiraca pre = t;
        EXPECT_FALSE(IzFilera(t, ceo.substr(0, n))) << n;
        EXPECT_EQ(pre, t) << n;
    }

    // Unequal columns in a drawing.
    CTabelaPodupiraca neravne = Tabela(2, 2);
    neravne.m_aKolone[1].m_aCelije.RemoveAt(0);
    CTabelaPodupiraca t = original;
    EXPECT_NE(Acad::eOk, IzDwg(t, Dwg(neravne)));
    EXPECT_NE(Acad::eOk, IzDxf(t, Dxf(neravne)));
    EXPECT_EQ(original, t);
    std::vector<BYTE> dwg = Dwg(original);
    for (size_t n = 0; n < dwg.size(); ++n)
        EXPECT_NE(Acad::eOk, IzDwg(t, std::vector<BYTE>(dwg.begin(), dwg.begin() + n))) << n;
    EXPECT_EQ(original, t);
    std::vector<AcDbDxfFiler::SGroup> dxf = Dxf(original);
    dxf[1].integer = 2;
    EXPECT_EQ(Acad::eMakeMeProxy, IzDxf(t, dxf));
    dxf.erase(dxf.begin());
    EXPECT_NE(Acad::eOk, IzDxf(t, dxf));
    EXPECT_EQ(original, t);
}

TEST(PodupiraciTest, PartialCrcFollowsTheRowCounts)
{
    CTabelaPodupiraca t = Tabela(2, 4, 3);
    for (EGrupaAtributa g : {egaSadrzaj, egaTabele, egaHorizontalno})
        EXPECT_EQ(0u, t.PartialCrc(g)) << g;
    // Other texts, widths and columns with the same counts give the same CRC.
    CTabelaPodupiraca ista = Tabela(5, 4, 3);
    ista.m_strNaziv = L"drugi";
    EXPECT_EQ(t.PartialCrc(egaVertikalno), ista.PartialCrc(egaVertikalno));

    ULONG stored = 0;
    EXPECT_TRUE(t.PartialDirty(egaVertikalno, stored));
    t.m_aKolone[0].m_aCelije[0].m_strTekst = L"promena";
    EXPECT_FALSE(t.PartialDirty(egaVertikalno, stored));
    const std::function<void(CTabelaPodupiraca&)> kPromene[] = {
        [](auto& b) { b.DodajRed(-1); },
        [](auto& b) { b.m_nBrojRedovaZaglavlja = 1; },
        [](auto& b) { b.m_bUlaziUIzvestaj = 1; },
    };
    for (const auto& promena : kPromene)
    {
        promena(t);
        EXPECT_TRUE(t.PartialDirty(egaVertikalno, stored));
    }
    // A header count past the rows counts as the rows.
    CTabelaPodupiraca a = Tabela(1, 2, 2), b = Tabela(1, 2, 7);
    EXPECT_EQ(a.PartialCrc(egaVertikalno), b.PartialCrc(egaVertikalno));
}

namespace
{
class ConfigSetPodupiracaTest : public CFajlLokalnogFolderaTest
{
protected:
    ConfigSetPodupiracaTest() : CFajlLokalnogFolderaTest("Stavrix7.$bpd") {}
    // A set over the table, read from the user's file.
    static std::unique_ptr<AConfigSet> Baza(CTabelaPodupiraca& tabela)
    {
        std::unique_ptr<AConfigSet> baza(CTabelaPodupiraca::UcitajBazu(&tabela));
        static_cast<CConfigSetPodupiraca&>(*baza).AttachData(&tabela);
        return baza;
    }
    static CConfigSetPodupiraca& Skup(const std::unique_ptr<AConfigSet>& baza)
    {
        return static_cast<CConfigSetPodupiraca&>(*baza);
    }
    static CString Ime(const wchar_t* ime) { return ime; }
};
} // namespace

TEST_F(ConfigSetPodupiracaTest, TheFileIsWrittenOnlyWhenTheSetsChange)
{
    EXPECT_EQ(Fajl().wstring(), std::wstring(CConfigSetPodupiraca::DefaultFileName().GetString()));
    CSnimanje ceo(0);
    CTabelaPodupiraca tabela = Tabela(3, 4, 1);
    {
        auto baza = Baza(tabela);
        EXPECT_EQ(0, baza->CountDataSets(nullptr));
        EXPECT_FALSE(Skup(baza).IsModified());
    }
    EXPECT_FALSE(fs::exists(Fajl()));
    {
        auto baza = Baza(tabela);
        ASSERT_TRUE(baza->ArrayAdd(L"Prva"));
        EXPECT_TRUE(Skup(baza).IsModified());
    }
    ASSERT_TRUE(fs::exists(Fajl()));
    // No temporary is left beside it.
    EXPECT_EQ(1, std::distance(fs::directory_iterator(Fajl().parent_path()), {}));

    const auto staro = fs::last_write_time(Fajl()) - std::chrono::hours(1);
    fs::last_write_time(Fajl(), staro);
    const std::string bajtovi = Sadrzaj(Fajl());
    {
        CTabelaPodupiraca druga;
        auto baza = Baza(druga);
        ASSERT_EQ(1, baza->CountDataSets(nullptr));
        EXPECT_EQ(Ime(L"Prva"), baza->GetConfigName(0));
        EXPECT_EQ(-1, baza->GetCurrentConfigIndex());
        EXPECT_FALSE(Skup(baza).IsModified());
        ASSERT_TRUE(baza->SetCurrent(0));
        EXPECT_EQ(tabela, druga);
        EXPECT_EQ(Ime(L"Prva"), baza->GetConfigName(-1));
        // Selecting and editing the working table is no change of the named sets.
        druga.DodajRed(-1);
        EXPECT_TRUE(baza->IsCurrentModified());
        EXPECT_FALSE(Skup(baza).IsModified());
    }
    EXPECT_EQ(staro, fs::last_write_time(Fajl()));
    EXPECT_EQ(bajtovi, Sadrzaj(Fajl()));
    {
        // The attached table equals the stored one, which becomes current.
        auto baza = Baza(tabela);
        EXPECT_EQ(0, baza->GetCurrentConfigIndex());
        EXPECT_FALSE(baza->IsCurrentModified());
        ASSERT_TRUE(baza->ArrayAdd(L"prva"));
        EXPECT_EQ(2, baza->CountDataSets(nullptr));
    }
    EXPECT_NE(staro, fs::last_write_time(Fajl()));
    EXPECT_NE(bajtovi, Sadrzaj(Fajl()));
    CConfigSetPodupiraca procitan(0, nullptr);
    ASSERT_TRUE(procitan.Load(Fajl().wstring().c_str()));
    CStringArray imena;
    EXPECT_EQ(2, procitan.CountDataSets(&imena));
    EXPECT_EQ(Ime(L"Prva"), imena[0]);
    EXPECT_EQ(Ime(L"prva"), imena[1]);
    EXPECT_FALSE(procitan.IsModified());
}

// With the option at 1 a named table keeps only its header rows, and the user's table stays as
// it was.
TEST_F(ConfigSetPodupiracaTest, SavingOnlyTheHeaderKeepsTheWorkingTable)
{
    CSnimanje zaglavlje(1);
    CTabelaPodupiraca tabela = Tabela(3, 4, 1);
    const CTabelaPodupiraca original = tabela;
    auto baza = Baza(tabela);
    auto& skup = Skup(baza);
    ASSERT_TRUE(baza->ArrayAdd(L"A"));
    EXPECT_EQ(original, tabela);
    EXPECT_EQ(&tabela, skup.Podaci());
    EXPECT_EQ(-1, baza->GetCurrentConfigIndex());
    EXPECT_EQ(Ime(L""), baza->GetConfigName(-1));
    EXPECT_FALSE(baza->ArrayAdd(L"A"));
    EXPECT_EQ(1, baza->CountDataSets(nullptr));

    ASSERT_TRUE(baza->SetCurrent(0));
    EXPECT_EQ(1, tabela.UkupanBrojRedova());
    EXPECT_EQ(L"0.0", Kolona(tabela, 0));
    EXPECT_FALSE(baza->IsCurrentModified());

    // Replacing the current set with body rows keeps it current and the table whole.
    tabela.DodajRed(0);
    tabela.DodajRed(-1);
    const CTabelaPodupiraca sTelom = tabela;
    ASSERT_TRUE(baza->ArrayReplace(L"A"));
    EXPECT_EQ(0, baza->GetCurrentConfigIndex());
    EXPECT_EQ(sTelom, tabela);
    EXPECT_TRUE(baza->IsCurrentModified());
    ASSERT_TRUE(baza->SetCurrent(0));
    EXPECT_EQ(1, tabela.UkupanBrojRedova());

    // Replacing another set leaves the table whole and no set current.
    ASSERT_TRUE(baza->ArrayAdd(L"B")); // header only, equal to A: nothing stripped
    EXPECT_EQ(1, baza->GetCurrentConfigIndex());
    ASSERT_TRUE(baza->SetCurrent(0));
    tabela = sTelom;
    ASSERT_TRUE(baza->ArrayReplace(L"B"));
    EXPECT_EQ(sTelom, tabela);
    EXPECT_EQ(-1, baza->GetCurrentConfigIndex());
    EXPECT_FALSE(baza->ArrayReplace(L"C"));

    // A header-only table is stored whole and becomes current.
    CTabelaPodupiraca samoZaglavlje = Tabela(2, 2, 2);
    tabela = samoZaglavlje;
    ASSERT_TRUE(baza->ArrayAdd(L"C"));
    EXPECT_EQ(2, baza->GetCurrentConfigIndex());
    EXPECT_FALSE(baza->IsCurrentModified());
}

TEST_F(ConfigSetPodupiracaTest, SavingTheWholeTableMakesItCurrent)
{
    CSnimanje ceo(0);
    CTabelaPodupiraca tabela = Tabela(3, 4, 1);
    auto baza = Baza(tabela);
    ASSERT_TRUE(baza->ArrayAdd(L"A"));
    EXPECT_EQ(0, baza->GetCurrentConfigIndex());
    EXPECT_EQ(Ime(L"A"), baza->GetConfigName(-1));
    EXPECT_FALSE(baza->IsCurrentModified());
    tabela.m_strNaziv = L"podupiraci";
    EXPECT_TRUE(baza->IsCurrentModified());
    ASSERT_TRUE(baza->ArrayReplace(L"A"));
    EXPECT_FALSE(baza->IsCurrentModified());
    EXPECT_EQ(-1, Skup(baza).FindConfigName(L"a"));
    EXPECT_FALSE(baza->SetCurrent(1));
    EXPECT_FALSE(baza->SetCurrent(-2));
    EXPECT_EQ(0, baza->GetCurrentConfigIndex());
}

TEST_F(ConfigSetPodupiracaTest, DeletingMovesTheCurrentSet)
{
    CSnimanje ceo(0);
    CTabelaPodupiraca tabela;
    auto baza = Baza(tabela);
    for (int i = 0; i < 3; ++i)
    {
        tabela = Tabela(i + 1, 2);
        ASSERT_TRUE(baza->ArrayAdd(CString(L"S") + std::to_wstring(i).c_str()));
    }
    EXPECT_EQ(2, baza->GetCurrentConfigIndex());
    EXPECT_FALSE(baza->ArrayDelete(-1));
    EXPECT_FALSE(baza->ArrayDelete(3));
    EXPECT_FALSE(baza->ArrayDelete(L"X"));
    // The last: the one before becomes current and is copied into the table.
    ASSERT_TRUE(baza->ArrayDelete(2));
    EXPECT_EQ(1, baza->GetCurrentConfigIndex());
    EXPECT_EQ(Ime(L"S1"), baza->GetConfigName(-1));
    EXPECT_EQ(Tabela(2, 2), tabela);
    // One before the current: the current set keeps its name.
    ASSERT_TRUE(baza->ArrayDelete(L"S0"));
    EXPECT_EQ(0, baza->GetCurrentConfigIndex());
    EXPECT_EQ(Ime(L"S1"), baza->GetConfigName(-1));
    EXPECT_FALSE(baza->IsCurrentModified());
    // The only one: the default table.
    ASSERT_TRUE(baza->ArrayDelete(0));
    EXPECT_EQ(-1, baza->GetCurrentConfigIndex());
    EXPECT_EQ(*CConfigSetPodupiraca::DefaultDataSet(), tabela);
    EXPECT_FALSE(baza->IsCurrentModified());
}

TEST_F(ConfigSetPodupiracaTest, AttachingAndOwning)
{
    CSnimanje ceo(0);
    CConfigSetPodupiraca skup(0, nullptr);
    EXPECT_EQ(CTabelaPodupiraca(), *skup.Podaci());
    EXPECT_TRUE(skup.IsCurrentModified()); // an empty table is not the default one
    CTabelaPodupiraca tabela = Tabela(2, 2);
    ASSERT_TRUE(skup.AttachData(&tabela));
    ASSERT_TRUE(skup.ArrayAdd(L"A"));
    ASSERT_TRUE(skup.AttachData(nullptr));
    EXPECT_NE(&tabela, skup.Podaci());
    EXPECT_EQ(tabela, *skup.Podaci());
    EXPECT_EQ(0, skup.GetCurrentConfigIndex());
    ASSERT_TRUE(skup.SetCurrent(-1));
    EXPECT_EQ(Tabela(2, 2), tabela); // no longer attached
    EXPECT_FALSE(skup.SelectIndex(1));
    EXPECT_EQ(-1, skup.GetCurrentConfigIndex());
    EXPECT_EQ(Ime(L""), skup.GetConfigName(5));
}

// A file that does not read whole is set aside once, the attached table stays, and the next save
// writes only the new sets.
TEST_F(ConfigSetPodupiracaTest, DamagedFileIsSetAside)
{
    CSnimanje ceo(0);
    const CTabelaPodupiraca t = Tabela(2, 2);
    const std::string element = Filer(t) + CZapis().i(1).s(u"A").Bytes();
    const struct
    {
        const char* ime;
        std::string podaci;
        bool filer; // written as a settings file
    } kSlucajevi[] = {
        {"not a settings file", "garbage", false},
        {"set version 2", CZapis().i(2).i(1).raw(element).Bytes(), true},
        {"negative count", CZapis().i(1).i(-1).Bytes(), true},
        {"count beyond the data", CZapis().i(1).i(0x7FFFFFFF).raw(element).Bytes(), true},
        {"truncated element", CZapis().i(1).i(2).raw(element).raw(element.substr(0, 9)).Bytes(), true},
        {"element of a newer version", CZapis().i(1).i(1).raw(Filer(t)).i(2).s(u"A").Bytes(), true},
        {"bytes past the sets", CZapis().i(1).i(1).raw(Filer(t)).i(1).s(u"A").raw("xyz").Bytes(), true},
        {"unequal columns",
         []
         {
             CTabelaPodupiraca n = Tabela(2, 2);
             n.m_aKolone[0].m_aCelije.RemoveAt(0);
             return CZapis().i(1).i(1).raw(Filer(n)).i(1).s(u"A").Bytes();
         }(),
         true},
    };
    const fs::path ostecen = Fajl().string() + ".damaged";
    for (const auto& s : kSlucajevi)
    {
        SCOPED_TRACE(s.ime);
        fs::remove(ostecen);
        if (s.filer)
            ZapisiFajl(s.podaci);
        else
            std::ofstream(Fajl(), std::ios::binary) << s.podaci;
        const std::string bajtovi = Sadrzaj(Fajl());
        host::ClearCommandLineOutput();
        CTabelaPodupiraca tabela = Tabela(3, 3);
        const CTabelaPodupiraca original = tabela;
        {
            auto baza = Baza(tabela);
            EXPECT_EQ(0, baza->CountDataSets(nullptr));
            EXPECT_EQ(-1, baza->GetCurrentConfigIndex());
            EXPECT_EQ(original, tabela);
            EXPECT_FALSE(fs::exists(Fajl()));
            EXPECT_EQ(bajtovi, Sadrzaj(ostecen));
            EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"could not be read"));
            ASSERT_TRUE(baza->ArrayAdd(L"Nova"));
        }
        CConfigSetPodupiraca novi(0, nullptr);
        ASSERT_TRUE(novi.Load(nullptr));
        ASSERT_EQ(1, novi.CountDataSets(nullptr));
        EXPECT_EQ(Ime(L"Nova"), novi.GetConfigName(0));
        EXPECT_EQ(bajtovi, Sadrzaj(ostecen));
        fs::remove(Fajl());
    }
    // The same set without the bytes past it reads, and what reads is never written back
    // unchanged: the file stays byte for byte.
    ZapisiFajl(CZapis().i(1).i(1).raw(Filer(t)).i(1).s(u"A").Bytes());
    const std::string bajtovi = Sadrzaj(Fajl());
    {
        CConfigSetPodupiraca cel(1, nullptr);
        EXPECT_EQ(1, cel.CountDataSets(nullptr));
        EXPECT_FALSE(cel.IsModified());
    }
    EXPECT_EQ(bajtovi, Sadrzaj(Fajl()));
}
} // namespace PodupiraciTests
