// The stored forms of the drawing-property records compared with fixtures written by an earlier
// build: every field set away from its default, each record in the filer (current, 2005 and
// 2004-drawing layouts), DWG and DXF forms. A record that reads its fixture back writes the
// same bytes again.
#include "settings/EntityPropertyDataSet.h"
#include "settings/PodaciFunkcionalnosti.h"
#include "testkit/ScratchFolder.h"
#include "settings/tests/GroupRecords.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace SacuvaniZapisiTests
{
namespace fs = std::filesystem;

namespace
{
// Distinct values in turn: kinds within their sets, switches opposite their defaults.
class CVrednosti
{
public:
    // The counter is raised before it is returned, so the first value is 1 and a filled colour or
    // number is never 0.
    int Broj() { return ++m_n; }
    // The remainder runs from 0 to broj - 2, so the result lies in 1..broj - 1 and skips kind 0.
    // With broj = 21 and the counter going to 40, 40 % 20 is 0 and the kind is 1. broj must be at
    // least 2, and kinds can repeat where plain numbers do not.
    int Vrsta(int broj) { return 1 + (++m_n % (broj - 1)); }
    // Works from the value it is given and leaves the counter alone, so adding a switch does not
    // shift the values of later fields.
    int Prekidac(int podrazumevan) { return podrazumevan ? 0 : 1; }
    // Shares the counter with the whole numbers: a count of 3 gives 0.5003. Neighbouring reals
    // differ by only 0.0001, which is still enough to show two swapped fields in the bytes.
    double Realan() { return 0.0001 * ++m_n + 0.5; }
    CString Tekst()
    {
        CString t;
        t.Format(L"T%d", ++m_n);
        return t;
    }

private:
    // One counter serves all the kinds of value. An extra, missing or moved call therefore changes
    // each value drawn after it, and with them the fixtures.
    int m_n = 0;
};

// The Popuni overloads assign fields in a fixed sequence, and that sequence decides which value a
// field gets. Reordering the lines changes the stored bytes even though the records themselves
// have not changed.
void Popuni(epgLinijaSerije& g, CVrednosti& v)
{
    g.m_nBoja = v.Broj();
    g.m_nTipSimbola = v.Vrsta(21);
    g.m_dVelicinaSimbola = v.Realan();
    g.m_dVelicinaGranicnika = v.Realan();
}

void Popuni(epgRibljaKost& g, CVrednosti& v)
{
    g.m_nBoja = v.Broj();
    g.m_dVelicinaSimbola = v.Realan();
    g.m_dVelicinaCrtica = v.Realan();
    g.m_dVelicinaTackica = v.Realan();
}

void Popuni(epgVezaSipkeISerije& g, CVrednosti& v)
{
    g.m_nBoja = v.Broj();
    g.m_nTipSimbola = v.Vrsta(11);
    g.m_dVelicinaSimbola = v.Realan();
}

void Popuni(epgPokazivac& g, CVrednosti& v)
{
    // Reads the field before overwriting it, so the record must still hold its default here.
    // Filling the same record a second time would turn the switch back.
    g.m_bSopstvenaBoja = v.Prekidac(g.m_bSopstvenaBoja);
    g.m_nBoja = v.Broj();
    g.m_dVelicina = v.Realan();
}

void Popuni(epgSimbolNavojaSpojnice& g, CVrednosti& v)
{
    g.m_nIndeksBrojaNavoja = v.Vrsta(5);
    g.m_bSopstvenaBoja = v.Prekidac(g.m_bSopstvenaBoja);
    g.m_nBoja = v.Broj();
    g.m_dVisina = v.Realan();
    g.m_dSirina = v.Realan();
}

void Popuni(epgSimbolSloja& g, CVrednosti& v)
{
    g.m_bSopstvenaBoja = v.Prekidac(g.m_bSopstvenaBoja);
    g.m_nBoja = v.Broj();
    g.m_dVisina = v.Realan();
    g.m_dSirina = v.Realan();
}

void Popuni(epgBojaSipke& g, CVrednosti& v)
{
    g.m_nBojaSipke = v.Broj();
    g.m_nBojaUzengije = v.Broj();
    g.m_nBojaReprezentaSipke = v.Broj();
    g.m_nBojaReprezentaUzengije = v.Broj();
    // Nested records draw from the same counter, passed by reference, so their values continue the
    // sequence of the outer record instead of starting again at 1.
    Popuni(g.m_PokazivacSipke, v);
    Popuni(g.m_Tacka, v);
}

void Popuni(epgBojaMreze& g, CVrednosti& v)
{
    g.m_nBojaMreze = v.Broj();
    g.m_nBojaReprezenta = v.Broj();
    g.m_nBojaSimbolaUPreseku = v.Broj();
    g.m_nBojaDijagonale = v.Broj();
}

void Popuni(epgJednaBoja& g, CVrednosti& v)
{
    g.m_nBoja = v.Broj();
}

void Popuni(epgPoprecniPresekKotnaLinijaBoja& g, CVrednosti& v)
{
    g.m_nBoja = v.Broj();
    g.m_dZazor = v.Realan();
}

void Popuni(epgPravacNosenjaMreze& g, CVrednosti& v)
{
    g.m_nTipSimbola = v.Broj();
    g.m_nBoja = v.Broj();
    g.m_nZastavica = v.Prekidac(g.m_nZastavica);
    g.m_dVelicina = v.Realan();
}

void Popuni(epgSimbolPresekaZavrsetak& g, CVrednosti& v)
{
    g.m_nTipSimbola = v.Vrsta(11);
    g.m_nBoja = v.Broj();
    g.m_dVisina = v.Realan();
    g.m_dSirina = v.Realan();
}

void Popuni(epgSimbolPresekaLinija& g, CVrednosti& v)
{
    g.m_nTipLinije = v.Vrsta(5);
    g.m_nBoja = v.Broj();
    g.m_dRelGustina = v.Realan();
}

void Popuni(epgFont& g, CVrednosti& v)
{
    g.m_strImeFonta = v.Tekst();
    g.m_dVisina = v.Realan();
    g.m_nBoja = v.Broj();
    g.m_bPodebljan = v.Prekidac(g.m_bPodebljan);
    g.m_bKurziv = v.Prekidac(g.m_bKurziv);
    g.m_bPodvucen = v.Prekidac(g.m_bPodvucen);
    g.m_nKlasaFonta = v.Prekidac(g.m_nKlasaFonta);
    g.m_dFaktorSirine = v.Realan();
}

void Popuni(epgFormatPozicije& g, CVrednosti& v)
{
    g.m_bRimskiBrojevi = v.Prekidac(g.m_bRimskiBrojevi);
    g.m_strSeparator = v.Tekst();
    g.m_bPrikazIndeksaSecenja = v.Prekidac(g.m_bPrikazIndeksaSecenja);
    // Vrsta(4) gives 1 to 3, so the cast yields a mark other than the enumerator with value 0.
    g.m_eDodatnaOznaka = (epgFormatPozicije::EDodatnaOznaka)v.Vrsta(4);
}

void Popuni(epgKotnaLinija& g, CVrednosti& v)
{
    g.m_nBoja = v.Broj();
    g.m_nTipSimbola = v.Vrsta(21);
    g.m_dVelicinaSimbola = v.Realan();
    g.m_dUgaoStrelice = v.Realan();
    g.m_nBojaPokazivaca = v.Broj();
    g.m_dZazor = v.Realan();
}

// The symbol type comes out as 5 plus 1..3, that is 6, 7 or 8. The two fonts are filled separately
// and get different names and sizes, so an exchange of position font and dimension font shows in
// the bytes.
void Popuni(epgTekstKote& g, CVrednosti& v)
{
    Popuni(g.m_FontPozicije, v);
    // A crossed symbol, so that the 2005 layout folds it.
    g.m_eTipSimbola = (epgTekstKote::ETipSimbola)(5 + v.Vrsta(4));
    g.m_nBojaSimbola = v.Broj();
    g.m_dRelVelicinaSimbola = v.Realan();
    g.m_dRelVelicinaMalogSimbola = v.Realan();
    g.m_dRelRazmakSimbola = v.Realan();
    Popuni(g.m_FontKote, v);
    Popuni(g.m_FormatPozicije, v);
}

void Popuni(epgSimbolPresekaIzvoriste& g, CVrednosti& v)
{
    Popuni(g.m_Font, v);
    Popuni(g.m_Zavrsetak, v);
    Popuni(g.m_Linija, v);
}

void Popuni(epgSimbolPresekaOdrediste& g, CVrednosti& v)
{
    Popuni(g.m_Font, v);
    g.m_nBojaLinije = v.Broj();
}

void Popuni(epgSpecifikatorSipke& g, CVrednosti& v)
{
    Popuni(g.m_Font, v);
    g.m_nBojaSpecifikatoraSipke = v.Broj();
    g.m_nBojaSpecifikatoraUzengije = v.Broj();
}

void Popuni(epgBojaBamTeca& g, CVrednosti& v)
{
    // The braces hold pointers to the members, so the loop writes into the record itself; the
    // order in the list is the order in which numbers are handed out.
    for (int* b : {&g.m_nBoja1, &g.m_nBoja2, &g.m_nBoja3, &g.m_nBoja4, &g.m_nBoja5})
        *b = v.Broj();
}

void Popuni(epgSimvolBamTeca& g, CVrednosti& v)
{
    g.m_nBoja1 = v.Broj();
    g.m_nBoja2 = v.Broj();
    Popuni(g.m_Tekst, v);
    g.m_nBoja3 = v.Broj();
}

void Popuni(epgBamTecVelicinaSimvola& g, CVrednosti& v)
{
    g.m_nBoja = v.Broj();
    g.m_dVelicina1 = v.Realan();
    g.m_dVelicina2 = v.Realan();
}

void Popuni(epgBamTecRadionickiCrtez& g, CVrednosti& v)
{
    Popuni(g.m_Tekst, v);
    g.m_nBoja = v.Broj();
    g.m_dVelicina1 = v.Realan();
    g.m_dVelicina2 = v.Realan();
}

// Fills just the part that the three series records share through this base. What the series in
// plan has beyond it is filled by separate calls in PunSkup.
void Popuni(CEntPrDataSet_SerijaBazna& s, CVrednosti& v)
{
    Popuni(s.m_BojaSipke, v);
    Popuni(s.m_LinijaSerije, v);
    Popuni(s.m_RibljaKost, v);
    Popuni(s.m_KotnaLinija, v);
    Popuni(s.m_TekstKote, v);
}

CEntityPropertyDataSet PunSkup()
{
    // A single generator runs through the whole set, so the same field in two records, such as the
    // dimension line of the bar and of the mesh, gets different numbers. Mixing up two records
    // then cannot go unnoticed.
    CVrednosti v;
    CEntityPropertyDataSet s;
    // The last two letters lie outside ASCII, so the name also exercises the way each form stores
    // wide characters.
    s.m_strNaziv = L"Temelji \u0161\u0107";
    CEntPrDataSet_Sipka& sipka = s.m_Sipka;
    Popuni(sipka.m_Boja, v);
    Popuni(sipka.m_KotnaLinija, v);
    Popuni(sipka.m_TekstKote, v);
    Popuni(sipka.m_Specifikator, v);
    // Each element of the array gets its own values. Oblici later writes element 1 by itself,
    // which is distinguishable from its neighbours for that reason.
    for (epgSimbolNavojaSpojnice& n : sipka.m_SimbolNavojaSpojnice)
        Popuni(n, v);
    Popuni(sipka.m_SimbolSloja, v);

    Popuni(s.m_SerijaUOsnovi, v);
    // The base overload above has already filled the common part; these four calls add the records
    // that only the series in plan is given here.
    Popuni(s.m_SerijaUOsnovi.m_VezaSipkeISerije, v);
    Popuni(s.m_SerijaUOsnovi.m_PunPrikaz, v);
    Popuni(s.m_SerijaUOsnovi.m_BojaReprezenta, v);
    Popuni(s.m_SerijaUOsnovi.m_BojaOkvira, v);
    Popuni(s.m_SerijaUPoprecnomPreseku, v);
    Popuni(s.m_SerijaUPoduznomPreseku, v);

    Popuni(s.m_PoprecniPresek.m_BojaSipke, v);
    Popuni(s.m_PoprecniPresek.m_KotnaLinija, v);
    Popuni(s.m_PoprecniPresek.m_TekstKote, v);

    Popuni(s.m_Mreza.m_Boja, v);
    Popuni(s.m_Mreza.m_KotnaLinija, v);
    Popuni(s.m_Mreza.m_TekstKote, v);
    Popuni(s.m_Mreza.m_PravacNosenja, v);

    Popuni(s.m_SimbolPreseka.m_Izvoriste, v);
    Popuni(s.m_SimbolPreseka.m_Odrediste, v);

    CEntPrDataSet_MontArm& montArm = s.m_MontArm;
    Popuni(montArm.m_BojaSipke, v);
    Popuni(montArm.m_BojaPoprecnogPreseka, v);
    Popuni(montArm.m_LinijaSerije, v);
    Popuni(montArm.m_VezaSipkeISerije, v);
    Popuni(montArm.m_KotnaLinija, v);
    Popuni(montArm.m_TekstKote, v);
    Popuni(montArm.m_PunPrikaz, v);
    Popuni(montArm.m_BojaOkvira, v);

    CEntPrDataSet_Dijalog& d = s.m_Dijalog;
    // The factor spreads the number over three bytes: a count of 16 would give 0x102030. Products
    // stay distinct because the counter does, and they fit an int up to a count of 32512.
    for (int* b : {&d.m_SelektovaniTekst, &d.m_NormalanTekst, &d.m_SelektovanaLinija, &d.m_NormalnaLinija,
                   &d.m_SekundarnaLinija, &d.m_TackastiSimbol, &d.m_PomocnaLinija})
        *b = 0x010203 * v.Broj();

    Popuni(s.m_BamTec.m_Boja, v);
    Popuni(s.m_BamTec.m_Simbol, v);
    Popuni(s.m_BamTec.m_VelicinaSimbola, v);
    Popuni(s.m_BamTec.m_RadionickiCrtez, v);
    return s;
}

// The DXF groups as text, one group a line: code, integer, reals, text (UTF-8), binary.
std::string DxfTekst(const std::vector<AcDbDxfFiler::SGroup>& grupe)
{
    std::string tekst;
    for (const auto& g : grupe)
    {
        // The longest first part is 108 characters: 11 for the code, 20 for the integer, 24 for
        // each real and 5 separators. A wider format needs a larger buffer, since snprintf cuts
        // off what does not fit.
        char red[160];
        // Seventeen significant digits tell any two different doubles apart, so a change in the
        // last bit of a stored real changes the text.
        std::snprintf(red, sizeof red, "%d|%lld|%.17g,%.17g,%.17g|", g.code, (long long)g.integer, g.real[0],
                      g.real[1], g.real[2]);
        tekst += red;
        for (wchar_t c : g.text)
            tekst += c < 0x80 ? std::string(1, (char)c) : "\\u" + std::to_string((unsigned)c) + ";";
        tekst += "|";
        for (BYTE b : g.binary)
        {
            std::snprintf(red, sizeof red, "%02x", b);
            tekst += red;
        }
        tekst += "\n";
    }
    return tekst;
}

std::string Bajtovi(const std::vector<BYTE>& v)
{
    // Built from the range and not from a C string, so zero bytes inside the record are kept.
    return std::string(v.begin(), v.end());
}

// The forms of a record: name and bytes.
struct SOblik
{
    // Also the stem of the fixture's file name, so it must be unique among the forms.
    std::string ime;
    std::string bajtovi;
};

std::vector<SOblik> Oblici(const CEntityPropertyDataSet& s)
{
    std::vector<SOblik> oblici;
    // The name follows from the arguments: the record name, ".filer", then "2005" for the older
    // layout or "2004" for any nonzero parameter. ("Sipka", 0, true) gives Sipka.filer2005 and
    // ("Skup", 26) gives Skup.filer2004.
    auto filer = [&](const std::string& ime, const CFilerUser& r, ULONG param = 0, bool u2005 = false)
    {
        SSlika slika = Zapisi(r, param, u2005);
        // The writer's result stands in front of the bytes, as in "1:...", so a changed return
        // value fails the comparison too. Whoever reads such a fixture has to take this prefix off
        // first.
        oblici.push_back({ime + ".filer" + (u2005 ? "2005" : "") + (param ? "2004" : ""),
                          std::to_string(slika.rezultat) + ":" + slika.bytes});
    };
    // The table refers to records inside s and copies none of them. New rows need a fixture for
    // each of the two layouts written by the loop below.
    const struct
    {
        const char* ime;
        const CFilerUser& zapis;
    } kSkupovi[] = {
        {"Sipka", s.m_Sipka},
        {"SerijaUOsnovi", s.m_SerijaUOsnovi},
        {"SerijaUPoprecnomPreseku", s.m_SerijaUPoprecnomPreseku},
        {"SerijaUPoduznomPreseku", s.m_SerijaUPoduznomPreseku},
        {"PoprecniPresek", s.m_PoprecniPresek},
        {"Mreza", s.m_Mreza},
        {"SimbolPreseka", s.m_SimbolPreseka},
        {"MontArm", s.m_MontArm},
        {"Dijalog", s.m_Dijalog},
        {"BamTec", s.m_BamTec},
        {"SimbolNavojaSpojnice", s.m_Sipka.m_SimbolNavojaSpojnice[1]},
        {"SimbolSloja", s.m_Sipka.m_SimbolSloja},
        {"BamTecRadionickiCrtez", s.m_BamTec.m_RadionickiCrtez},
        {"Skup", s},
    };
    for (const auto& k : kSkupovi)
    {
        filer(k.ime, k.zapis);
        filer(k.ime, k.zapis, 0, true);
    }
    // A drawing of the 2004 format (parameter 26) keeps the older dimension-line layout.
    filer("Skup", s, 26);

    AcDbDwgFiler dwg;
    // These checks are of the EXPECT kind because gtest's ASSERT macros return without a value,
    // which a function returning a vector cannot do.
    EXPECT_EQ(Acad::eOk, s.WriteToDWG(&dwg));
    oblici.push_back({"Skup.dwg", Bajtovi(dwg.bytes())});
    AcDbDwgFiler dwg2005;
    EXPECT_EQ(Acad::eOk, s.WriteToDWG2005(&dwg2005));
    oblici.push_back({"Skup.dwg2005", Bajtovi(dwg2005.bytes())});
    AcDbDxfFiler dxf;
    EXPECT_EQ(Acad::eOk, s.WriteToDXF(&dxf));
    // DXF output is a list of groups and not a byte stream, so it is turned into text to be kept
    // in a file.
    oblici.push_back({"Skup.dxf", DxfTekst(dxf.groups())});
    return oblici;
}

fs::path Fikstura(const std::string& ime)
{
    // The suffix is appended as text: Skup.filer becomes Skup.filer.bin. Replacing the extension
    // instead would drop ".filer" and make several forms share one file.
    return fs::path(STV_SOURCE_DIR) / "settings/tests/fixtures" / (ime + ".bin");
}

std::string Procitaj(const fs::path& put)
{
    // Binary mode keeps line-end bytes as they are on Windows. A file that cannot be opened gives
    // an empty string and no error, so callers check for that themselves.
    std::ifstream in(put, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(SacuvaniZapisiTest, EveryFormWritesTheBytesOfTheFixtures)
{
    // STV_WRITE_FIXTURES=1 writes the fixtures anew instead; only a build whose stored forms are
    // known good may do that.
    const bool pisi = std::getenv("STV_WRITE_FIXTURES") != nullptr;
    // The returned vector owns its strings, so the temporary set they were written from need not
    // live as long as the loop.
    for (const SOblik& oblik : Oblici(PunSkup()))
    {
        // In writing mode nothing is compared: each form replaces its file and the loop goes on to
        // the next.
        if (pisi)
        {
            fs::create_directories(Fikstura(oblik.ime).parent_path());
            std::ofstream(Fikstura(oblik.ime), std::ios::binary) << oblik.bajtovi;
            continue;
        }
        ASSERT_TRUE(fs::exists(Fikstura(oblik.ime))) << oblik.ime;
        // Comparing inside EXPECT_TRUE leaves the binary contents out of the failure message; the
        // name of the form is printed instead.
        EXPECT_TRUE(Procitaj(Fikstura(oblik.ime)) == oblik.bajtovi) << oblik.ime;
    }
}

TEST(SacuvaniZapisiTest, TheFixturesReadBackIntoTheSameSet)
{
    const CEntityPropertyDataSet pun = PunSkup();
    std::string filer = Procitaj(Fikstura("Skup.filer"));
    // A search limited to position 0 finds the prefix just at the start. It also stops the test on
    // a missing fixture, whose empty text would make substr(2) throw.
    ASSERT_EQ(0u, filer.rfind("1:", 0));
    CEntityPropertyDataSet izFilera;
    // The leading :: picks the global function that reads a record; the unqualified name would
    // find the file reader above. substr(2) removes the "1:" prefix.
    EXPECT_EQ(1, ::Procitaj(izFilera, filer.substr(2)).rezultat);
    EXPECT_TRUE(izFilera.generic_is_equal(pun));

    std::string dwg = Procitaj(Fikstura("Skup.dwg"));
    AcDbDwgFiler dwgIn(std::vector<BYTE>(dwg.begin(), dwg.end()));
    CEntityPropertyDataSet izDwg;
    ASSERT_EQ(Acad::eOk, izDwg.ReadFromDWG(&dwgIn));
    EXPECT_TRUE(izDwg.generic_is_equal(pun));

    // The text in the DXF fixture has no reader, so the groups are written afresh here. That they
    // match the fixture is covered by the test above.
    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, pun.WriteToDXF(&dxf));
    AcDbDxfFiler dxfIn(dxf.groups());
    CEntityPropertyDataSet izDxf;
    ASSERT_EQ(Acad::eOk, izDxf.ReadFromDXF(&dxfIn));
    EXPECT_TRUE(izDxf.generic_is_equal(pun));
}

// Functionality options with every stored value away from its default.
CPodaciFunkcionalnosti PuneOpcije()
{
    CPodaciFunkcionalnosti p;
    CPodaciFunk_Generalno& g = p.m_Generalno;
    // Each listed flag is inverted from whatever its default is, so this list stays right if a
    // default changes, unlike the constants assigned further down.
    for (int* b :
         {&g.m_bDijalogRazmera, &g.m_bTultipEntiteta, &g.m_bViseSegKota, &g.m_bFormat2005, &g.m_bProvVelKoord,
          &g.m_bOdvPoslKorUzeng, &g.m_bDX9, &g.m_bVelikiOrbit, &g.m_bProvIsprCrt})
        *b = *b ? 0 : 1;
    g.m_dGranVelKoord = 2500.5;
    // Resets the whole bar record, so it has to come before the assignments to its fields.
    p.m_Sipka = {};
    p.m_Sipka.m_bPostojecaPozicija = 0;
    p.m_Sipka.m_eProceduraKotiranja = epkDveTackeOrtogonalna;
    p.m_Sipka.m_bProceduraKotiranjaSpirale = 0;
    p.m_Sipka.m_bSpajanjeKota = 0;
    p.m_Sipka.m_dDuzinaSeg = 0.02;
    p.m_Sipka.m_nPrikazSaDeb = 1;
    p.m_Sipka.m_dDebljinaMM = 0.0007;
    p.m_Sipka.m_dDebljinaACU = 0.3;
    p.m_SveSerije.m_dRazmak = 0.035;
    // Raised after each pass, so the four records get 0.001 to 0.004 mm and 0.1 to 0.4 in the
    // other unit, and a value stored under the wrong record is visible.
    double debljina = 0.001;
    for (CPodaciFunk_Serija* s :
         {(CPodaciFunk_Serija*)&p.m_SerijaUOsnovi, (CPodaciFunk_Serija*)&p.m_SerijaUPoduznomPreseku,
          (CPodaciFunk_Serija*)&p.m_SerijaUPoprecnomPreseku, (CPodaciFunk_Serija*)&p.m_Specifikator})
    {
        s->m_nPrikazSaDeb = 1;
        s->m_dDebljinaMM = debljina;
        s->m_dDebljinaACU = debljina * 100;
        debljina += 0.001;
    }
    // The three series get three different dimensioning procedures, so reading one series in place
    // of another changes the result.
    p.m_SerijaUOsnovi.m_eProceduraKotiranja = epkDveTackeNajbliza;
    p.m_SerijaUOsnovi.m_bGripGeomPoz = 1;
    p.m_SerijaUPoduznomPreseku.m_eProceduraKotiranja = epkTriTacke;
    p.m_SerijaUPoprecnomPreseku.m_eProceduraKotiranja = epkDveTackeOrtogonalna;
    p.m_PoprecniPresek.m_CeoPresek.m_bUzengije = 0;
    p.m_PoprecniPresek.m_VadjenjePreseka.m_dTolerancija = 0.25;
    p.m_PoprecniPresek.m_VadjenjePreseka.m_bSimbolPreseka = 0;
    p.m_PoprecniPresek.m_nPrikazSaDeb = 1;
    p.m_PoprecniPresek.m_dDebljinaMM = 0.009;
    p.m_PoprecniPresek.m_dDebljinaACU = 0.9;
    p.m_Mreza.m_bPostojecaPozicija = 0;
    p.m_MrezaUPoprecnomPreseku.m_eProceduraKotiranja = epkNema;
    p.m_Podupiraci.m_nSnimanje = 0;
    p.m_Izvestaj.m_bOznaciNeazurne = 1;
    return p;
}

// The per-user registry store after the options were written into an empty one.
std::string Registar(const CPodaciFunkcionalnosti& p)
{
    // The store is a file beneath this folder, so the folder has to exist before the registry
    // filer is used and until the file has been read.
    CScratchFolder folder;
    CRegFiler koren(L"", nullptr);
    p.ToRegistry(koren, L"Funkcionalnost");
    // Read while the filer is still open; the text is copied into the result before the folder and
    // the filer are destroyed.
    return Procitaj(folder.Path() / "registry" / "HKEY_CURRENT_USER.reg");
}

TEST(SacuvaniZapisiTest, FunctionalityOptionsWriteTheRegistryOfTheFixture)
{
    const std::string registar = Registar(PuneOpcije());
    // A store that was not written reads as an empty string, and so does a missing fixture.
    // Without this check the two would compare equal.
    ASSERT_FALSE(registar.empty());
    if (std::getenv("STV_WRITE_FIXTURES"))
        std::ofstream(Fikstura("Funkcionalnost.registry"), std::ios::binary) << registar;
    // In writing mode the comparison still runs: the temporary stream above is closed at the end
    // of its statement, so the file is complete by now.
    EXPECT_EQ(Procitaj(Fikstura("Funkcionalnost.registry")), registar);

    // Read back from that store, the options write it again.
    CScratchFolder folder;
    // An output stream does not create directories, so the folder of the store must be made first.
    fs::create_directories(folder.Path() / "registry");
    std::ofstream(folder.Path() / "registry" / "HKEY_CURRENT_USER.reg", std::ios::binary) << registar;
    CPodaciFunkcionalnosti procitane;
    CRegFiler koren(L"", nullptr);
    procitane.FromRegistry(koren, L"Funkcionalnost");
    // Compares the stored text and not the fields. An option that is written but not read back
    // would return to its default, and the second store would differ from the first.
    EXPECT_EQ(registar, Registar(procitane));
}
} // namespace

} // namespace SacuvaniZapisiTests
