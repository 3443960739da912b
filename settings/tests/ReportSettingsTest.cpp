// The report settings: the built-in table formats, the split flags, the records of every version
// in a filer and in drawings (hand-built images read to their values), the 2005 layout, copy,
// comparison and the partial CRCs.
#include "settings/ReportSettings.h"
#include "settings/RepZaglavljeNodeRichText.h"
#include "settings/tests/ZapisStila.h"
#include "hostcadsvc/ZapisPolja.h"
#include "host/Arx.h"
#include "testkit/MaliRecnik.h"
#include "testkit/SlikaFilera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

namespace ReportSettingsTests
{
namespace
{
std::wstring W(const CString& s)
{
    return std::wstring((const wchar_t*)s);
}

// A built-in header as the report language gives it: words translated; symbols, codes, units
// and three names as they stand.
std::wstring T(const std::wstring& t)
{
    for (const wchar_t* izvorni : {L"", L"%%c", L"lg", L"lgn", L"n", L"B", L"L", L"r", L"l", L"Navoji",
                                   L"Vrsta armature", L"Oblik sipke"})
        if (t == izvorni) return t;
    if (t == L"[kom]") return L"[" + std::wstring(gPySubLang.Do(L"kom")) + L"]";
    if (t[0] == L'[') return t;
    const size_t jedinica = t.find(L" [");
    if (jedinica != std::wstring::npos)
        return gPySubLang.Do(t.substr(0, jedinica).c_str()) + t.substr(jedinica);
    return gPySubLang.Do(t.c_str());
}

// The page header's one cell holds another text.
void IzmeniZaglavlje(CReportSettings& s)
{
    auto* celija = dynamic_cast<CRepZaglavljeNodeRichText*>(s.GetZaglavlje().GetFirstTermNode());
    ASSERT_TRUE(celija);
    CByteArray tekst;
    tekst.SetSize(1);
    tekst[0] = 'x';
    celija->SetRichText(tekst);
}

bool IsteKolone(const CFormatTabele& a, const CFormatTabele& b)
{
    if (a.m_Kolone.GetSize() != b.m_Kolone.GetSize()) return false;
    for (int i = 0; i < a.m_Kolone.GetSize(); ++i)
        if (a.m_Kolone[i] != b.m_Kolone[i]) return false;
    return true;
}

// ---- Built-in formats ----

struct SKolona
{
    int sadrzaj;
    double sirina;
    const wchar_t* naslov;
    const wchar_t* naslov2;
    int ravnanje;
};

struct STabela
{
    ETipTabele tip;
    const wchar_t* naslov;
    const wchar_t* zbir;
    std::vector<SKolona> kolone;
};

// The built-in tables as they are listed for the users of the schedules.
const std::vector<STabela>& Ugradjene()
{
    static const std::vector<SKolona> sipke = {
        {0, 0.008, L"ozn", L"", 1},     {1, -1, L"oblik i mere", L"[cm]", 2}, {2, 0.0125, L"%%c", L"", 1},
        {4, 0.024, L"lg", L"[m]", 2},   {5, 0.019, L"n", L"[kom]", 2},        {6, 0.024, L"lgn", L"[m]", 2},
        {9, 0.024, L"Napomena", L"", 1}};
    static const std::vector<SKolona> rekap = {{0, 0.02, L"%%c", L"[mm]", 1},
                                               {1, 0.06, L"lgn", L"[m]", 2},
                                               {2, 0.04, L"Jedinicna tezina", L"[kg/m']", 2},
                                               {3, -1, L"Tezina", L"[kg]", 2}};
    static const std::vector<SKolona> mreze = {{0, 0.036, L"Pozicija", L"", 1},
                                               {1, 0.018, L"Oznaka mreze", L"", 1},
                                               {2, 0.018, L"B", L"[cm]", 2},
                                               {3, 0.018, L"L", L"[cm]", 2},
                                               {4, 0.018, L"n", L"", 2}};
    std::vector<SKolona> mreze2 = mreze, mreze14 = mreze;
    mreze2.insert(mreze2.end(), {{5, 0.024, L"Jedinicna tezina", L"[kg/m2]", 2},
                                 {6, 0.024, L"Ukupna tezina", L"[kg]", 2},
                                 {7, -1, L"Napomena", L"", 1}});
    mreze14.push_back({10, 0.036, L"oblik i mere", L"[cm]", 2});
    static const std::vector<SKolona> rekapMreze = {{0, 0.018, L"Oznaka mreze", L"", 1},
                                                    {1, 0.018, L"B", L"[cm]", 2},
                                                    {2, 0.018, L"L", L"[cm]", 2},
                                                    {3, 0.018, L"n", L"", 2},
                                                    {4, 0.024, L"Jedinicna tezina", L"[kg/m2]", 2},
                                                    {5, -1, L"Ukupna tezina celih tabli", L"[kg]", 2},
                                                    {6, -1, L"Neto ugradjena tezina", L"[kg]", 2}};
    static const std::vector<STabela> tabele = {
        {eSpecifikacijaSipke, L"Sipke - specifikacija", L"", sipke},
        {eSpecifikacijaSipke2, L"Sipke - specifikacija", L"", sipke},
        {eRekapitulacijaSipke, L"Sipke - rekapitulacija", L"Ukupno", rekap},
        {eRekapitulacijaSipkePoOpl, L"Sipke - rekapitulacija oplate", L"Ukupno", rekap},
        {eRekapitulacijaSipke2,
         L"Navoji i spojnice - rekapitulacija",
         L"Ukupno",
         {{0, 0.02, L"%%c", L"[mm]", 1},
          {15, 0.06, L"Navoji", L"[kom]", 1},
          {12, 0.04, L"Spojnice", L"[kom]", 1}}},
        {eRekapitulacijaSipkeSNIP,
         L"Sipke - rekapitulacija (SNIP)",
         L"Ukupno",
         {{0, 0.02, L"Oznaka", L"", 1},
          {1, 0.01, L"Armatura [kg]", L"", 2},
          {2, 0.02, L"Beton", L"[m3]", 2}}},
        {eSpecifikacijaMreze, L"Mreze - specifikacija", L"Ukupno", mreze2},
        {eSpecifikacijaMreze2, L"Mreze - specifikacija 2", L"Ukupno", mreze14},
        {eRekapitulacijaMreze, L"Mreze - rekapitulacija", L"Ukupno", rekapMreze},
        {eRekapitulacijaMrezePoOpl, L"Mreze - rekapitulacija oplate", L"Ukupno", rekapMreze},
        {eSpecPlanaSecenja,
         L"Specifikacija plana secenja",
         L"",
         {{0, -1, L"Podaci", L"", 1},
          {0, 0.02, L"Trans. duz.", L"[m]", 2},
          {0, 0.02, L"Nacin sec.", L"", 1},
          {0, 0.02, L"Br. ponav.", L"", 1},
          {4, 0.04, L"Oplata", L"", 1},
          {6, 0.02, L"ozn", L"", 1},
          {8, 0.01, L"n", L"[kom]", 1},
          {9, 0.02, L"Duzina", L"[m]", 2}}},
        {eTablicaSpecifikatora,
         L"Tablica specifikatora",
         L"",
         {{0, 0.02, L"ozn", L"", 1},
          {1, 0.01, L"n", L"[kom]", 1},
          {2, 0.02, L"Duzina", L"[m]", 2},
          {3, 0.02, L"r", L"[m]", 2},
          {4, 0.02, L"l", L"[m]", 2},
          {5, 0.02, L"Duzina sipke", L"[m]", 2},
          {6, 0.02, L"Ukupna duzina", L"[m]", 2}}},
        {eTablicaSpecifMrezeUPopr,
         L"Tablica specifikatora mreze u preseku",
         L"",
         {{0, 0.02, L"ozn", L"", 1},
          {1, 0.01, L"n", L"[kom]", 1},
          {2, 0.02, L"Duzina", L"[m]", 2},
          {3, 0.02, L"Upravna duzina", L"[m]", 2},
          {4, 0.02, L"Povrsina", L"[m2]", 2}}},
        {eTablicaBamTeca,
         L"Tablica BamTeca",
         L"",
         {{0, 0.02, L"ozn", L"", 1},
          {1, 0.01, L"n", L"[kom]", 2},
          {2, 0.02, L"Precnik", L"", 2},
          {3, 0.02, L"Vrsta armature", L"", 1},
          {4, 0.02, L"Oblik sipke", L"", 2},
          {5, 0.02, L"Duzina sipke", L"[mm]", 2},
          {6, 0.02, L"Ukupna duzina", L"[mm]", 2},
          {8, 0.02, L"Tezina pozicije", L"[kg]", 2}}},
    };
    return tabele;
}

// Every built-in table has its title, total text and columns in their order.
TEST(ReportSettingsTest, FreshSettingsHoldTheBuiltInTables)
{
    const CReportSettings s;
    for (const STabela& t : Ugradjene())
    {
        SCOPED_TRACE(t.tip);
        const CFormatTabele& f = s.FormatTabele(t.tip);
        EXPECT_EQ(T(t.naslov), W(f.m_strNaslov));
        EXPECT_EQ(0, f.m_nRavnanjeNaslova);
        EXPECT_EQ(T(t.zbir), W(f.m_Rekapitulacija.m_strTekstZbira));
        ASSERT_EQ(t.kolone.size(), (size_t)f.m_Kolone.GetSize());
        for (size_t i = 0; i < t.kolone.size(); ++i)
        {
            SCOPED_TRACE(i);
            const CFormatKolone& k = f.m_Kolone[(int)i];
            const SKolona& o = t.kolone[i];
            EXPECT_EQ(o.sadrzaj, k.m_pSadrzaj->Sadrzaj());
            // Both schedules' columns are those of the first bar schedule, both bar
            // recapitulations' those of the first.
            const ETipTabele tip = t.tip == eSpecifikacijaSipke2        ? eSpecifikacijaSipke
                                   : t.tip == eRekapitulacijaSipkePoOpl ? eRekapitulacijaSipke
                                                                        : t.tip;
            EXPECT_EQ(tip, k.m_pSadrzaj->TipTabele());
            EXPECT_EQ(o.sirina, k.m_dSirina);
            EXPECT_EQ(T(o.naslov), W(k.m_strNaslov));
            EXPECT_EQ(T(o.naslov2), W(k.m_strNaslov2));
            EXPECT_EQ(o.ravnanje, k.m_nRavnanje);
        }
    }
    EXPECT_TRUE(s.m_SpecSipke == s.m_SpecSipke2);
    EXPECT_TRUE(IsteKolone(s.m_RekapSipke, s.m_RekapSipkePoOpl));

    // The mesh cutting plan: one column of its content's defaults, twice.
    const CFormatTabele& plan = s.FormatTabele(ePlanSecenjaMreze);
    EXPECT_EQ(T(L"Mreze - plan secenja"), W(plan.m_strNaslov));
    ASSERT_EQ(2, plan.m_Kolone.GetSize());
    EXPECT_TRUE(plan.m_Kolone[0] == plan.m_Kolone[1]);
    EXPECT_TRUE(plan.m_Kolone[0] == CFormatKolone(ePlanSecenjaMreze));

    // The label templates of the cutting-plan schedule and the unit of its transport length.
    const CFormatTabele& spec = s.FormatTabele(eSpecPlanaSecenja);
    const wchar_t* sabloni[] = {L"%%c%f - %a", L"%dt(%p%)", L"%n", L"%k"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(sabloni[i], W(spec.m_Kolone[i].m_strSablonOpisa));
    EXPECT_EQ(2, spec.m_Kolone[1].m_nBrojDecimala);

    // The SNIP table's reinforcement column is divided per diameter.
    const CFormatKolone& armatura = s.m_RekapSipkeSNIP.m_Kolone[1];
    EXPECT_EQ(T(L"Precnik"), W(armatura.m_strNaslovPodkolona));
    EXPECT_EQ(T(L"Ukupno"), W(armatura.m_strNaslovZbira));
    EXPECT_EQ(0.02, armatura.m_dSirinaPodkolone);
    EXPECT_EQ(1, armatura.m_nBrojDecimala);
    EXPECT_EQ(0.03, s.m_RekapSipkeSNIP.m_Kolone[2].m_dSirinaPodkolone);

    EXPECT_EQ(T(L"Ukupno"), W(s.m_strUkupno));
    EXPECT_EQ(T(L"Neto tezina (bez traka i spirala za namotavanje)"), W(s.m_strNetoTezina));
    EXPECT_EQ(T(L"Bruto tezina (sa trakama i spiralama za namotavanje)"), W(s.m_strBrutoTezina));
    EXPECT_EQ(4, s.m_TabelaPodupiraca.BrojKolona());
}

// Only a width of exactly 0 takes the content's default; -1 and other widths stay.
TEST(ReportSettingsTest, ANewColumnTakesTheDefaultWidthOnlyForZero)
{
    const double podrazumevana = CFormatKolone(eRekapitulacijaSipke).m_pSadrzaj->DefaultSirina();
    for (double sirina : {0.0, -1.0, -0.0001, 0.0001, 0.5})
    {
        const CFormatKolone k = CReportSettings::NovaKolona(eRekapitulacijaSipke, 2, sirina);
        EXPECT_EQ(sirina == 0 ? podrazumevana : sirina, k.m_dSirina) << sirina;
        EXPECT_EQ(2, k.m_pSadrzaj->Sadrzaj());
        EXPECT_EQ(L"[kg/m']", W(k.m_strNaslov2));
    }
    // A content without a unit is centred and has no second header; a mass, or a mass per area,
    // has no "'".
    const CFormatKolone bez = CReportSettings::NovaKolona(eRekapitulacijaSipke, 0, 0.02);
    EXPECT_EQ(1, bez.m_nRavnanje);
    EXPECT_EQ(L"", W(bez.m_strNaslov2));
    EXPECT_EQ(L"[kg]", W(CReportSettings::NovaKolona(eRekapitulacijaSipke, 3, 0.02).m_strNaslov2));
    EXPECT_EQ(L"[kg/m2]", W(CReportSettings::NovaKolona(eRekapitulacijaMreze, 4, 0.02).m_strNaslov2));
}

// Resetting a table overwrites user columns with the built-in ones.
TEST(ReportSettingsTest, ResettingATableLeavesExactlyTheBuiltInColumns)
{
    const CReportSettings s;
    CFormatTabele t = s.m_TablicaSpecifikatora;
    t.m_Kolone.Add(CFormatKolone(eTablicaSpecifikatora));
    t.m_strNaslov = L"moja";
    t.m_nRavnanjeNaslova = 2;
    CReportSettings::DefaultFmtTab_m_TablicaSpecifikatora(t);
    EXPECT_TRUE(t == s.m_TablicaSpecifikatora);
    EXPECT_EQ(7, t.m_Kolone.GetSize());
    EXPECT_EQ(L"Tablica specifikatora", W(CReportSettings::DajNaslov(eTablicaSpecifikatora)));
    for (int tip : {0, 4, 6, 8, 12, 14, 15, -1})
        EXPECT_EQ(L"", W(CReportSettings::DajNaslov((ETipTabele)tip))) << tip;
}

// Under a report dictionary the words are translated; symbols, codes and three names are not.
TEST(ReportSettingsTest, UntranslatedHeadersStayAsSourceTexts)
{
    CMaliRecnik recnik({{L"ozn", L"mark"},
                        {L"Jedinicna tezina", L"Unit weight"},
                        {L"Sipke - specifikacija", L"Bars - schedule"},
                        {L"kom", L"pcs"},
                        {L"Ukupno", L"Total"}},
                       gPySubLang);
    ASSERT_TRUE(recnik.Spreman());
    const CReportSettings s;
    EXPECT_EQ(L"Bars - schedule", W(s.m_SpecSipke.m_strNaslov));
    EXPECT_EQ(L"mark", W(s.m_SpecSipke.m_Kolone[0].m_strNaslov));
    EXPECT_EQ(L"[pcs]", W(s.m_SpecSipke.m_Kolone[4].m_strNaslov2));
    EXPECT_EQ(L"Unit weight", W(s.m_RekapSipke.m_Kolone[2].m_strNaslov));
    EXPECT_EQ(L"Total", W(s.m_strUkupno));
    // A word the dictionary lacks is marked as such.
    EXPECT_EQ(L"#Napomena", W(s.m_SpecSipke.m_Kolone[6].m_strNaslov));

    std::vector<std::wstring> naslovi;
    for (int tip = 0; tip < kBrojTipovaTabela; ++tip)
        for (int i = 0; i < s.FormatTabele((ETipTabele)tip).m_Kolone.GetSize(); ++i)
            naslovi.push_back(W(s.FormatTabele((ETipTabele)tip).m_Kolone[i].m_strNaslov));
    for (const wchar_t* izvorni :
         {L"%%c", L"lg", L"lgn", L"n", L"B", L"L", L"r", L"l", L"Navoji", L"Vrsta armature", L"Oblik sipke"})
        EXPECT_NE(naslovi.end(), std::find(naslovi.begin(), naslovi.end(), std::wstring(izvorni))) << izvorni;
}

// ---- Flags ----

struct SZastavica
{
    int bit;
    void (CReportSettings::*postavi)(int);
    int (CReportSettings::*daj)() const;
    bool obrnuta;
};

const std::vector<SZastavica> kZastavice = {
    {0, &CReportSettings::PostaviSpecSipakaNaOsnovuPovijenosti,
     &CReportSettings::DajSpecSipakaNaOsnovuPovijenosti, false},
    {1, &CReportSettings::PostaviPraveSipkeUSpec1, &CReportSettings::DajPraveSipkeUSpec1, false},
    {2, &CReportSettings::PostaviSpecSipakaNaOsnovuNavoja, &CReportSettings::DajSpecSipakaNaOsnovuNavoja,
     false},
    {3, &CReportSettings::PostaviSipkeSaNavojemUSpec1, &CReportSettings::DajSipkeSaNavojemUSpec1, false},
    {4, &CReportSettings::PostaviSpecSipakaNaOsnovuBritanskogaKoda,
     &CReportSettings::DajSpecSipakaNaOsnovuBritanskogaKoda, false},
    {5, &CReportSettings::PostaviSipkeSaBritanskimKodomUSpec1,
     &CReportSettings::DajSipkeSaBritanskimKodomUSpec1, false},
    {6, &CReportSettings::PostaviIliPraviloZaSpec1, &CReportSettings::DajIliPraviloZaSpec1, false},
    {7, &CReportSettings::PostaviZvezdicuZaPovijeneSpec1, &CReportSettings::DajZvezdicuZaPovijeneSpec1,
     false},
    {8, &CReportSettings::PostaviZvezdicuZaPovijeneSpec2, &CReportSettings::DajZvezdicuZaPovijeneSpec2,
     false},
    {9, &CReportSettings::PostaviSavijeneMrezeUPrvomIzvestaju,
     &CReportSettings::DajSavijeneMrezeUPrvomIzvestaju, true},
    {10, &CReportSettings::PostaviSpecSipkeRazdvojeno, &CReportSettings::DajSpecSipkeRazdvojeno, false},
    {11, &CReportSettings::PostaviSpecSipke2Razdvojeno, &CReportSettings::DajSpecSipke2Razdvojeno, false},
    {12, &CReportSettings::PostaviRekapOplateSipkeRazdvojeno, &CReportSettings::DajRekapOplateSipkeRazdvojeno,
     false},
    {13, &CReportSettings::PostaviSpecMrezeRazdvojeno, &CReportSettings::DajSpecMrezeRazdvojeno, false},
    {14, &CReportSettings::PostaviSpec2MrezeRazdvojeno, &CReportSettings::DajSpec2MrezeRazdvojeno, false},
    {15, &CReportSettings::PostaviRekapMrezePoOplRazdvojeno, &CReportSettings::DajRekapMrezePoOplRazdvojeno,
     false},
    {16, &CReportSettings::PostaviPlanSecenjaMrezeRazdvojeno, &CReportSettings::DajPlanSecenjaMrezeRazdvojeno,
     false},
    {17, &CReportSettings::PostaviPolarnoObelezKosihSegSavijenihMrezaUPreseku,
     &CReportSettings::DajPolarnoObelezKosihSegSavijenihMrezaUPreseku, false},
    {18, &CReportSettings::PostaviPraveMrezeUPrvomIzvestaju, &CReportSettings::DajPraveMrezeUPrvomIzvestaju,
     true},
    {19, &CReportSettings::PostaviSavijeneMrezeUDrugomIzvestaju,
     &CReportSettings::DajSavijeneMrezeUDrugomIzvestaju, false},
    {20, &CReportSettings::PostaviPraveMrezeUDrugomIzvestaju, &CReportSettings::DajPraveMrezeUDrugomIzvestaju,
     false},
};

// The stored flags word: the partial CRC writes it last.
int Rec(const CReportSettings& s)
{
    const std::string b = Slika([&](AFiler& f) { s.PartialToFiler(egaSadrzaj, f); });
    int32_t w = 0;
    std::memcpy(&w, b.data() + b.size() - 4, 4);
    return w;
}

void KopirajZastavice(const CReportSettings& od, CReportSettings& u)
{
    for (const SZastavica& z : kZastavice)
        (u.*z.postavi)((od.*z.daj)());
}

TEST(ReportSettingsTest, FlagsDefaultAndEachSetterMovesItsOwnBit)
{
    const CReportSettings s;
    EXPECT_EQ(0x6A, Rec(s));
    EXPECT_EQ(0x6A, CReportSettings::PodrazumevaneZastavice());
    EXPECT_EQ(0, s.ImaLiRazlikeOdFiltera());
    EXPECT_EQ(1, s.DajIliPraviloZaSpec1());
    EXPECT_EQ(1, s.DajSavijeneMrezeUPrvomIzvestaju());
    EXPECT_EQ(1, s.DajPraveMrezeUPrvomIzvestaju());
    EXPECT_EQ(0, s.DajSavijeneMrezeUDrugomIzvestaju());
    EXPECT_EQ(0, s.DajPraveMrezeUDrugomIzvestaju());
    for (const SZastavica& z : kZastavice)
    {
        SCOPED_TRACE(z.bit);
        CReportSettings c;
        for (int v : {1, 0, 7})
        {
            (c.*z.postavi)(v);
            EXPECT_EQ(v ? 1 : 0, (c.*z.daj)());
            const bool postavljen = (v != 0) != z.obrnuta;
            EXPECT_EQ(postavljen, ((Rec(c) >> z.bit) & 1) != 0);
            // No other bit moved.
            EXPECT_EQ(0x6A & ~(1 << z.bit), Rec(c) & ~(1 << z.bit));
        }
        // Any split rule counts as a difference from the filter.
        (c.*z.postavi)(1);
        EXPECT_EQ(z.bit == 0 || z.bit == 2 || z.bit == 4, c.ImaLiRazlikeOdFiltera() == 1);
    }
}

TEST(ReportSettingsTest, ATypeOutsideTheTableGivesTheBarScheduleFormat)
{
    CReportSettings s;
    for (int tip : {15, -1, 1000, -1000})
    {
        EXPECT_EQ(&s.m_SpecSipke, &s.FormatTabele((ETipTabele)tip)) << tip;
        EXPECT_EQ(&s.m_SpecSipke, &std::as_const(s).FormatTabele((ETipTabele)tip)) << tip;
    }
    EXPECT_EQ(&s.m_SpecMreze2, &s.FormatTabele(eSpecifikacijaMreze2));
    EXPECT_EQ(&s.m_RekapNavojaISpojnica, &s.FormatTabele(eRekapitulacijaSipke2));
}

TEST(ReportSettingsTest, LandscapeSwapsThePaperAndTheFreeWidth)
{
    CReportSettings s;
    s.SetPaperFormat(epsA4);
    EXPECT_NEAR(0.21, s.GetPaperWidth(), 1e-9);
    s.SetPaperOrientation(epoLandscape);
    EXPECT_NEAR(0.297, s.GetPaperWidth(), 1e-9);
    EXPECT_NEAR(0.21, s.GetPaperHeight(), 1e-9);
    EXPECT_NEAR(0.297 - s.GetMarginLeft() - s.GetMarginRight(), s.GetFreeWidth(), 1e-9);
    EXPECT_NEAR(0.21 - s.GetMarginTop() - s.GetMarginBottom() - s.GetHeaderHeight(), s.GetFreeHeight(), 1e-9);
    s.SetCustomPaperWidth(0.25);
    EXPECT_FALSE(s.IsStandardPaperFormat());
    s.SetIsStandardPaperFormat(true);
    EXPECT_TRUE(s.IsStandardPaperFormat());
    s.Reset();
    EXPECT_EQ(epsA4, s.GetPaperFormat());
    EXPECT_EQ(epoPortrait, s.GetPaperOrientation());
}

// ---- Records of every version ----

// Items that no member pointer names.
struct SStareZastavice
{
};
struct SStariNatpisi
{
};
struct SZastaviceRec
{
};

using R = CReportSettings;

// The items of version v in their stored order, newest first, as the layout grew.
template <class F> void Stavke(int v, bool crtez, F f)
{
    auto od = [&](int verzija, auto... clanovi)
    {
        if (v >= verzija) (f(clanovi), ...);
    };
    od(31, &R::m_bSpecPlanaSecenjaRazdvojeno);
    od(30, &R::m_SpecMreze2, &R::m_bUlaziSpecMreze2);
    od(29, &R::m_bNovaStranaSpecPlanaSecenja);
    od(28, &R::m_TablicaSpecifMrezePres);
    if (v >= 27) f(SZastaviceRec());
    od(26, &R::m_bUlaziRekapNavojaISpojnica, &R::m_RekapNavojaISpojnica);
    od(25, &R::m_bNovaStranaSpecSipke, &R::m_bNovaStranaSpecMreze, &R::m_bNovaStranaPlanSecenjaMreze);
    od(24, &R::m_bNovaStranaRekapSipkePoOpl, &R::m_bNovaStranaRekapMrezePoOpl);
    od(23, &R::m_RekapMrezePoOpl, &R::m_bUlaziRekapMrezePoOpl);
    od(22, &R::m_bPolarnoObelezavanjeKosihSeg);
    od(21, &R::m_bObelezavanjePrecnikaPovijanja);
    od(20, &R::m_strNetoTezina, &R::m_strBrutoTezina, &R::m_TablicaBamTeca);
    od(19, &R::m_RekapSipkePoOpl, &R::m_bUlaziRekapSipkePoOpl);
    if (v >= 17 && v <= 26) f(SStareZastavice());
    if (crtez)
        od(16, &R::m_bUlaziSpecSipke2, &R::m_SpecSipke2);
    else
        od(16, &R::m_SpecSipke2, &R::m_bUlaziSpecSipke2);
    od(15, &R::m_TablicaSpecifikatora, &R::m_strUkupno);
    od(14, &R::m_bSveDuzinePromenljivihSeg, &R::m_bRadijalnoObelezavanjeLukova);
    od(13, &R::m_bUlaziSpecSipke, &R::m_bUlaziRekapSipke, &R::m_bUlaziRekapMreze, &R::m_bUlaziSpecMreze,
       &R::m_bUlaziPlanSecenjaMreze, &R::m_bUlaziSpecPlanaSecenja, &R::m_bUlaziSpecSipke2);
    od(12, &R::m_bUlaziRekapSipkeSNIP);
    od(11, &R::m_RekapSipkeSNIP);
    if (v >= 10 && v <= 17) f(SStariNatpisi());
    od(10, &R::m_SpecPlanaSecenja);
    od(9, &R::m_bZaobljenost);
    od(8, &R::m_bRekapSipkeIspredSpec, &R::m_bRekapMrezeIspredSpec);
    od(7, &R::m_TabelaPodupiraca);
    od(6, &R::m_PlanSecenjaMreze);
    od(5, &R::m_SpecMreze, &R::m_RekapMreze);
    od(4, &R::m_RekapSipke);
    od(3, &R::m_SpecSipke);
    od(2, &R::m_BojeIFontovi);
    od(1, &R::m_Format, &R::m_Margine, &R::m_Zaglavlje);
}

// Settings with every item away from the built-in value and told apart from the others.
CReportSettings Izvor()
{
    CReportSettings s;
    int n = 0;
    for (int tip = 0; tip < kBrojTipovaTabela; ++tip)
        s.FormatTabele((ETipTabele)tip).m_strNaslov.Format(L"T%d", tip);
    for (int* o : {&s.m_bRekapSipkeIspredSpec,
                   &s.m_bRekapMrezeIspredSpec,
                   &s.m_bZaobljenost,
                   &s.m_bSveDuzinePromenljivihSeg,
                   &s.m_bRadijalnoObelezavanjeLukova,
                   &s.m_bObelezavanjePrecnikaPovijanja,
                   &s.m_bPolarnoObelezavanjeKosihSeg,
                   &s.m_bUlaziSpecSipke,
                   &s.m_bUlaziRekapSipke,
                   &s.m_bUlaziRekapMreze,
                   &s.m_bUlaziSpecMreze,
                   &s.m_bUlaziSpecMreze2,
                   &s.m_bUlaziPlanSecenjaMreze,
                   &s.m_bUlaziSpecPlanaSecenja,
                   &s.m_bUlaziSpecSipke2,
                   &s.m_bUlaziRekapSipkeSNIP,
                   &s.m_bUlaziRekapSipkePoOpl,
                   &s.m_bUlaziRekapMrezePoOpl,
                   &s.m_bUlaziRekapNavojaISpojnica,
                   &s.m_bSpecPlanaSecenjaRazdvojeno,
                   &s.m_bNovaStranaSpecPlanaSecenja,
                   &s.m_bNovaStranaRekapSipkePoOpl,
                   &s.m_bNovaStranaRekapMrezePoOpl,
                   &s.m_bNovaStranaSpecSipke,
                   &s.m_bNovaStranaSpecMreze,
                   &s.m_bNovaStranaPlanSecenjaMreze})
        *o = 2 + n++;
    s.m_strUkupno = L"Svega";
    s.m_strNetoTezina = L"Neto";
    s.m_strBrutoTezina = L"Bruto";
    s.m_TabelaPodupiraca.m_strNaziv = L"Stolice";
    s.m_BojeIFontovi.m_nBrojPrveStrane = 5;
    s.SetPaperFormat(epsA3);
    s.SetPaperOrientation(epoLandscape);
    s.SetMargin(emtLeft, 0.03);
    s.PostaviSpecSipakaNaOsnovuNavoja(1);
    s.PostaviZvezdicuZaPovijeneSpec2(1);
    s.PostaviIliPraviloZaSpec1(0);
    s.PostaviSavijeneMrezeUPrvomIzvestaju(0);
    s.PostaviPraveMrezeUDrugomIzvestaju(1);
    return s;
}

// Writes the items of a version with op, the writer of one medium.
template <class Op> void PisiStavke(Op& op, const CReportSettings& s, int v, bool crtez, int stare)
{
    Stavke(v, crtez,
           [&](auto m)
           {
               using M = decltype(m);
               if constexpr (std::is_same_v<M, SStareZastavice>)
                   op(stare);
               else if constexpr (std::is_same_v<M, SStariNatpisi>)
               {
                   for (const wchar_t* t : {L"stari 1", L"stari 2", L"stari 3"})
                       op(CString(t));
               }
               else if constexpr (std::is_same_v<M, SZastaviceRec>)
                   op(Rec(s));
               else
                   op(s.*m);
           });
}

// What reading version v of the source gives: its items, the rest built-in.
CReportSettings Ocekivano(const CReportSettings& s, int v, int stare)
{
    CReportSettings e;
    Stavke(v, false,
           [&](auto m)
           {
               using M = decltype(m);
               if constexpr (std::is_same_v<M, SStareZastavice>)
               {
                   if ((stare & 0xF) == 0xF)
                       e.PostaviSpecSipakaNaOsnovuPovijenosti(0);
                   else
                   {
                       e.PostaviSpecSipakaNaOsnovuPovijenosti(1);
                       e.PostaviPraveSipkeUSpec1((stare >> 3) & 1);
                   }
                   e.PostaviZvezdicuZaPovijeneSpec1((stare >> 4) & 1);
                   e.PostaviZvezdicuZaPovijeneSpec2((stare >> 5) & 1);
               }
               else if constexpr (std::is_same_v<M, SZastaviceRec>)
                   KopirajZastavice(s, e);
               else if constexpr (!std::is_same_v<M, SStariNatpisi>)
                   e.*m = s.*m;
           });
    return e;
}

std::string FilerSlika(const CReportSettings& s, int v, int stare)
{
    return Slika(
        [&](AFiler& f)
        {
            CZapisPolja::CFilerPisac p(f);
            p(v);
            PisiStavke(p, s, v, false, stare);
        });
}

std::vector<BYTE> DwgSlika(const CReportSettings& s, int v, int stare)
{
    AcDbDwgFiler filer;
    {
        CZapisPolja::CDwgPisac p(&filer, (unsigned short)v);
        PisiStavke(p, s, v, true, stare);
    }
    return filer.bytes();
}

std::string DxfSlika(const CReportSettings& s, int v, int stare)
{
    AcDbDxfFiler filer;
    {
        CZapisPolja::CDxfPisac p(&filer, CReportSettings::kPodklasa, (unsigned short)v);
        PisiStavke(p, s, v, true, stare);
    }
    return filer.toText();
}

Acad::ErrorStatus CitajDxf(CReportSettings& s, const std::string& tekst)
{
    std::vector<AcDbDxfFiler::SGroup> grupe;
    std::string zasto;
    if (!AcDbDxfFiler::fromText(tekst, grupe, zasto)) return Acad::eInvalidInput;
    AcDbDxfFiler filer(grupe);
    const Acad::ErrorStatus es = s.ReadFromDXF(&filer);
    return es == Acad::eOk && filer.groupsLeft() != 0 ? Acad::eInvalidInput : es;
}

Acad::ErrorStatus CitajDwg(CReportSettings& s, const std::vector<BYTE>& bajtovi)
{
    AcDbDwgFiler filer(bajtovi);
    const Acad::ErrorStatus es = s.ReadFromDWG(&filer);
    return es == Acad::eOk && filer.position() != bajtovi.size() ? Acad::eInvalidInput : es;
}

bool CitajFiler(CReportSettings& s, const std::string& bajtovi)
{
    CLoadedFiler filer;
    filer.Load(bajtovi);
    filer.open(AFiler::omRead);
    return s.FromFiler(filer) != 0 && filer.GetCurrentPosition() == (LONG)bajtovi.size();
}

// Every version reads to its items in each medium; the old flags word is converted and the
// captions of an earlier design dropped.
TEST(ReportSettingsTest, HandBuiltImagesOfEveryVersionReadToTheirValues)
{
    const CReportSettings izvor = Izvor();
    const struct
    {
        int verzija;
        int stare;
    } slucajevi[] = {{1, 0},     {9, 0},     {10, 0},    {11, 0}, {16, 0}, {17, 0x3F},
                     {17, 0x07}, {18, 0x0F}, {26, 0x12}, {27, 0}, {30, 0}, {31, 0}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << "version " << c.verzija << " old flags " << c.stare);
        const CReportSettings ocekivano = Ocekivano(izvor, c.verzija, c.stare);
        {
            CReportSettings s;
            ASSERT_TRUE(CitajFiler(s, FilerSlika(izvor, c.verzija, c.stare)));
            EXPECT_TRUE(CReportSettings::AreEqual(ocekivano, s)) << "filer";
        }
        {
            CReportSettings s;
            ASSERT_EQ(Acad::eOk, CitajDwg(s, DwgSlika(izvor, c.verzija, c.stare)));
            EXPECT_TRUE(CReportSettings::AreEqual(ocekivano, s)) << "dwg";
        }
        CReportSettings s;
        ASSERT_EQ(Acad::eOk, CitajDxf(s, DxfSlika(izvor, c.verzija, c.stare)));
        EXPECT_TRUE(CReportSettings::AreEqual(ocekivano, s)) << "dxf";
    }
    // The split by bending of old flags words.
    CReportSettings s;
    ASSERT_TRUE(CitajFiler(s, FilerSlika(izvor, 17, 0x0F)));
    EXPECT_EQ(0, s.DajSpecSipakaNaOsnovuPovijenosti());
    ASSERT_TRUE(CitajFiler(s, FilerSlika(izvor, 17, 0x07)));
    EXPECT_EQ(1, s.DajSpecSipakaNaOsnovuPovijenosti());
    EXPECT_EQ(0, s.DajPraveSipkeUSpec1());

    // Today's version is what the settings write.
    EXPECT_TRUE(FilerSlika(izvor, 31, 0) == Slika([&](AFiler& f) { izvor.ToFiler(f); }));
    AcDbDwgFiler dwg;
    ASSERT_EQ(Acad::eOk, izvor.WriteToDWG(&dwg));
    EXPECT_TRUE(DwgSlika(izvor, 31, 0) == dwg.bytes());
    AcDbDxfFiler dxf;
    ASSERT_EQ(Acad::eOk, izvor.WriteToDXF(&dxf));
    EXPECT_EQ(DxfSlika(izvor, 31, 0), dxf.toText());
}

// The second bar schedule's include option, stored twice in a filer, ends with the later value.
TEST(ReportSettingsTest, TheLaterIncludeOptionOfTheSecondScheduleWins)
{
    const CReportSettings izvor = Izvor();
    std::string b = FilerSlika(izvor, 16, 0);
    // Version 16 starts with the schedule's format and then the first copy of its option.
    const size_t prvi = 4 + Slika([&](AFiler& f) { izvor.m_SpecSipke2.ToFiler(f); }).size();
    const std::string drugaVrednost = CZapis().i(77).Bytes();
    ASSERT_EQ(std::string(b, prvi, 4), CZapis().i(izvor.m_bUlaziSpecSipke2).Bytes());
    b.replace(prvi, 4, drugaVrednost);
    CReportSettings s;
    ASSERT_TRUE(CitajFiler(s, b));
    EXPECT_EQ(izvor.m_bUlaziSpecSipke2, s.m_bUlaziSpecSipke2);
}

TEST(ReportSettingsTest, AnUnknownVersionIsRefusedAndNothingChanges)
{
    const CReportSettings izvor = Izvor();
    CReportSettings s = izvor;
    {
        CPoruke poruke;
        EXPECT_FALSE(CitajFiler(s, CZapis().i(32).Bytes() + FilerSlika(izvor, 31, 0).substr(4)));
        EXPECT_EQ(1, poruke.Broj(L"Object version error! Version: 32"));
        EXPECT_FALSE(CitajFiler(s, CZapis().i(0).Bytes()));
        EXPECT_EQ(1, poruke.Broj(L"Object version error! Version: 0"));
    }
    EXPECT_TRUE(CReportSettings::AreEqual(izvor, s));
    EXPECT_EQ(Acad::eMakeMeProxy, CitajDxf(s, DxfSlika(izvor, 32, 0)));
    // A record without its subclass marker is no record of the settings.
    std::string bezMarkera = DxfSlika(izvor, 31, 0);
    bezMarkera.replace(bezMarkera.find("CReportSettings"), 15, "CReportSettingZ");
    EXPECT_EQ(Acad::eInvalidDxfCode, CitajDxf(s, bezMarkera));
    host::ClearCommandLineOutput();
    EXPECT_EQ(Acad::eMakeMeProxy, CitajDwg(s, DwgSlika(izvor, 32, 0)));
    const std::wstring poruka = host::CommandLineOutput();
    EXPECT_EQ(0u, poruka.find(L"!ReportSettings@")) << poruka;
    EXPECT_NE(std::wstring::npos, poruka.find(L": Class Version Control Break"));
    EXPECT_TRUE(CReportSettings::AreEqual(izvor, s));
    // A record cut short changes nothing either.
    const std::string cela = FilerSlika(izvor, 31, 0);
    CReportSettings t;
    for (size_t n : {(size_t)6, cela.size() / 2, cela.size() - 1})
    {
        EXPECT_FALSE(CitajFiler(t, cela.substr(0, n))) << n;
        EXPECT_TRUE(CReportSettings::AreEqual(CReportSettings(), t)) << n;
    }
}

// A write that fails at any place is reported as failed.
TEST(ReportSettingsTest, AFailedWriteIsNoSuccess)
{
    const CReportSettings s = Izvor();
    const LONG duzina = (LONG)Slika([&](AFiler& f) { s.ToFiler(f); }).size();
    for (LONG kapacitet : std::initializer_list<LONG>{0, 3, 4, 6, duzina / 3, duzina - 4, duzina - 1})
    {
        COgranicenFiler filer(kapacitet);
        filer.open(AFiler::omWrite);
        EXPECT_EQ(0, s.ToFiler(filer)) << kapacitet;
    }
    COgranicenFiler filer(duzina);
    filer.open(AFiler::omWrite);
    EXPECT_EQ(1, s.ToFiler(filer));
}

// The 2005 layout is version 9; reading it changes the presets and the items version 9 holds.
TEST(ReportSettingsTest, The2005LayoutIsVersion9AndReadsBackWithThePresets)
{
    const CReportSettings izvor = Izvor();
    std::string slika;
    AcDbDwgFiler dwg;
    {
        CPrebacivacFileraNaFormat2005 format2005;
        slika = Slika([&](AFiler& f) { izvor.ToFiler(f); });
        ASSERT_EQ(Acad::eOk, izvor.WriteToDWG(&dwg));
    }
    int32_t verzija = 0;
    std::memcpy(&verzija, slika.data(), 4);
    EXPECT_EQ(9, verzija);
    EXPECT_TRUE(slika == Slika([&](AFiler& f) { izvor.ToFiler2005(f); }));

    CReportSettings ocekivano = izvor;
    ocekivano.m_bSpecPlanaSecenjaRazdvojeno = 1;
    ocekivano.m_bNovaStranaSpecPlanaSecenja = 0;
    KopirajZastavice(CReportSettings(), ocekivano);
    CReportSettings s = izvor;
    ASSERT_TRUE(CitajFiler(s, slika));
    EXPECT_TRUE(CReportSettings::AreEqual(ocekivano, s));
    CReportSettings d = izvor;
    ASSERT_EQ(Acad::eOk, CitajDwg(d, dwg.bytes()));
    EXPECT_TRUE(CReportSettings::AreEqual(ocekivano, d));
    unsigned short dwgVerzija = 0;
    std::memcpy(&dwgVerzija, dwg.bytes().data(), 2);
    EXPECT_EQ(9, dwgVerzija);
}

// ---- Copy and comparison ----

TEST(ReportSettingsTest, CopiesCompareEqualAndEveryPartCounts)
{
    const CReportSettings izvor = Izvor();
    CReportSettings kopija(izvor);
    EXPECT_TRUE(CReportSettings::AreEqual(izvor, kopija));
    CReportSettings dodeljena;
    dodeljena = izvor;
    EXPECT_TRUE(dodeljena == izvor);
    EXPECT_TRUE(CReportSettings::AreEqual(izvor, izvor));

    const struct
    {
        const char* sta;
        void (*izmeni)(CReportSettings&);
    } izmene[] = {
        {"caption case", [](CReportSettings& s) { s.m_strUkupno = L"SVEGA"; }},
        {"gross caption", [](CReportSettings& s) { s.m_strBrutoTezina = L"b"; }},
        {"paper", [](CReportSettings& s) { s.SetPaperFormat(epsA5); }},
        {"margin", [](CReportSettings& s) { s.SetMargin(emtRight, 0.02); }},
        {"header", IzmeniZaglavlje},
        {"colours", [](CReportSettings& s) { s.m_BojeIFontovi.m_nAcadBojaKote = 3; }},
        {"support table", [](CReportSettings& s) { s.m_TabelaPodupiraca.DodajKolonu(0); }},
        {"last table", [](CReportSettings& s) { s.m_SpecMreze2.m_Kolone[0].m_dSirina = 0.5; }},
        {"first option", [](CReportSettings& s) { s.m_bRekapSipkeIspredSpec = 0; }},
        {"last option", [](CReportSettings& s) { s.m_bNovaStranaPlanSecenjaMreze = 0; }},
        {"flag", [](CReportSettings& s) { s.PostaviPraveMrezeUDrugomIzvestaju(0); }},
    };
    for (const auto& i : izmene)
    {
        CReportSettings s = izvor;
        i.izmeni(s);
        EXPECT_FALSE(CReportSettings::AreEqual(izvor, s)) << i.sta;
        EXPECT_FALSE(s == izvor) << i.sta;
    }
}

// Each of the 15 formats takes part in the CRC of the tables, and the options in every group.
TEST(ReportSettingsTest, PartialCrcCoversEveryFormatAndTheOptions)
{
    const CReportSettings izvor;
    const ULONG tabele = izvor.PartialCrc(egaTabele);
    EXPECT_NE(0u, tabele);
    for (int tip = 0; tip < kBrojTipovaTabela; ++tip)
    {
        CReportSettings s = izvor;
        s.FormatTabele((ETipTabele)tip).m_Kolone.RemoveAll();
        EXPECT_NE(tabele, s.PartialCrc(egaTabele)) << tip;
    }
    for (EGrupaAtributa g : {egaSadrzaj, egaTabele, egaHorizontalno, egaVertikalno})
    {
        CReportSettings s = izvor;
        s.m_bUlaziSpecMreze2 = 1;
        EXPECT_NE(izvor.PartialCrc(g), s.PartialCrc(g)) << g;
        // The captions and the page header take no part.
        CReportSettings t = izvor;
        t.m_strUkupno = L"x";
        IzmeniZaglavlje(t);
        EXPECT_EQ(izvor.PartialCrc(g), t.PartialCrc(g)) << g;
    }
}

// A value no report can use (not finite, past any size, a margin that leaves no room) refuses the
// record in every medium, the settings kept; mending gives back only the part that holds it.
TEST(ReportSettingsTest, ValuesNoReportCanUseRefuseTheRecordAndMendingGivesBackOnlyTheirPart)
{
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    struct Slucaj
    {
        const char* ime;
        std::function<void(CReportSettings&)> kvari;
        bool konacan; // the DXF image can be written
    };
    const Slucaj slucajevi[] = {
        {"title font height nan", [&](CReportSettings& s) { s.m_BojeIFontovi.m_fontNaslova.m_dVisina = nan; },
         false},
        {"table font height inf", [&](CReportSettings& s) { s.m_BojeIFontovi.m_fontTabela.m_dVisina = inf; },
         false},
        {"support column width 1e300",
         [](CReportSettings& s) { s.m_TabelaPodupiraca.m_aKolone[0].m_dSirina = 1e300; }, true},
        {"column width -inf", [&](CReportSettings& s) { s.m_SpecSipke.m_Kolone[0].m_dSirina = -inf; }, false},
        {"column width just past the largest size",
         [](CReportSettings& s)
         { s.m_RekapMreze.m_Kolone[0].m_dSirina = CReportSettings::kNajvecaVrednost * 1.001; },
         true},
        {"left margin past the paper",
         [](CReportSettings& s) { s.m_Margine.SetLeft(s.GetPaperWidth() + 0.04); }, true},
        {"margins taking the whole height",
         [](CReportSettings& s) { s.m_Margine.SetTop(s.GetPaperHeight() - s.GetMarginBottom()); }, true},
    };
    const CReportSettings ugradjena;
    EXPECT_TRUE(ugradjena.Ispravna());
    CReportSettings najveca;
    najveca.m_RekapMreze.m_Kolone[0].m_dSirina = CReportSettings::kNajvecaVrednost;
    EXPECT_TRUE(najveca.Ispravna());
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CReportSettings los = Izvor();
        c.kvari(los);
        EXPECT_FALSE(los.Ispravna());

        CReportSettings procitan = Izvor();
        procitan.m_strUkupno = L"pre";
        const CReportSettings pre = procitan;
        AcDbDwgFiler dwg;
        los.WriteToDWG(&dwg);
        EXPECT_NE(Acad::eOk, CitajDwg(procitan, dwg.bytes()));
        EXPECT_FALSE(CitajFiler(procitan, Slika([&](AFiler& f) { los.ToFiler(f); })));
        if (c.konacan)
        {
            AcDbDxfFiler dxf;
            ASSERT_EQ(Acad::eOk, los.WriteToDXF(&dxf));
            EXPECT_NE(Acad::eOk, CitajDxf(procitan, dxf.toText()));
        }
        EXPECT_TRUE(CReportSettings::AreEqual(pre, procitan));

        CReportSettings popravljen = los;
        EXPECT_EQ(1, popravljen.PopraviVrednosti());
        EXPECT_TRUE(popravljen.Ispravna());
        EXPECT_EQ(0, popravljen.PopraviVrednosti());
        // The other parts and the captions stay as they were.
        EXPECT_TRUE(popravljen.m_SpecSipke2 == los.m_SpecSipke2);
        EXPECT_TRUE(CRepZaglavlje::AreEqual(popravljen.m_Zaglavlje, los.m_Zaglavlje));
        EXPECT_EQ(los.m_strUkupno, popravljen.m_strUkupno);
    }
}
} // namespace
} // namespace ReportSettingsTests
