#include "settings/EntityDrawSettings.h"
#include "settings/UgradjenaPodesavanja.h"
#include "host/ColorSettings.h"

#include <gtest/gtest.h>

namespace UgradjenaPodesavanjaTests
{
namespace
{
TEST(UgradjenaPodesavanjaTest, BuiltInValues)
{
    const CEntityPropertyDataSet& d = CEntityDrawSettings::DajDefaultKonfiguraciju();
    const epgKotnaLinija podrazumevanaLinija;
    const epgTekstKote podrazumevaniTekst;
    EXPECT_EQ(CString(L""), d.m_strNaziv);

    const struct
    {
        const char* ime;
        double vrednost, ocekivana;
    } kPolja[] = {
        {"bar colour", (double)d.m_Sipka.m_Boja.m_nBojaSipke, 5},
        {"stirrup colour", (double)d.m_Sipka.m_Boja.m_nBojaUzengije, 4},
        {"representative bar colour", (double)d.m_Sipka.m_Boja.m_nBojaReprezentaSipke, 5},
        {"representative stirrup colour", (double)d.m_Sipka.m_Boja.m_nBojaReprezentaUzengije, 4},
        {"pointer colour", (double)d.m_Sipka.m_Boja.m_PokazivacSipke.m_nBoja, 35},
        {"point marker colour", (double)d.m_Sipka.m_Boja.m_Tacka.m_nBoja, 7},
        {"bar dimension line: oblique ticks", (double)d.m_Sipka.m_KotnaLinija.m_nTipSimbola, 1},
        {"bar dimension line colour", (double)d.m_Sipka.m_KotnaLinija.m_nBoja, 7},
        {"bar text symbol", (double)d.m_Sipka.m_TekstKote.m_eTipSimbola, 0},
        {"bar text symbol colour", (double)d.m_Sipka.m_TekstKote.m_nBojaSimbola, 2},
        {"bar specifier colour", (double)d.m_Sipka.m_Specifikator.m_nBojaSpecifikatoraSipke, 5},
        {"stirrup specifier colour", (double)d.m_Sipka.m_Specifikator.m_nBojaSpecifikatoraUzengije, 4},
        {"series in plan bars", (double)d.m_SerijaUOsnovi.m_BojaSipke.m_nBoja, 6},
        {"fish-bone dots", d.m_SerijaUOsnovi.m_RibljaKost.m_dVelicinaTackica, 0.002},
        {"fish-bone dashes", d.m_SerijaUOsnovi.m_RibljaKost.m_dVelicinaCrtica, 0.002},
        {"series in plan line", (double)d.m_SerijaUOsnovi.m_KotnaLinija.m_nTipSimbola, 1},
        {"series in plan text", (double)d.m_SerijaUOsnovi.m_TekstKote.m_nBojaSimbola, 2},
        {"series in plan full display", (double)d.m_SerijaUOsnovi.m_PunPrikaz.m_nBoja, 8},
        {"series in plan representative", (double)d.m_SerijaUOsnovi.m_BojaReprezenta.m_nBoja, 6},
        {"series in plan frame", (double)d.m_SerijaUOsnovi.m_BojaOkvira.m_nBoja, 4},
        {"series in cross section bars", (double)d.m_SerijaUPoprecnomPreseku.m_BojaSipke.m_nBoja, 5},
        {"series in cross section line", (double)d.m_SerijaUPoprecnomPreseku.m_KotnaLinija.m_nTipSimbola, 1},
        {"series in cross section text", (double)d.m_SerijaUPoprecnomPreseku.m_TekstKote.m_nBojaSimbola, 2},
        {"series in longitudinal section bars", (double)d.m_SerijaUPoduznomPreseku.m_BojaSipke.m_nBoja, 4},
        {"series in longitudinal section line",
         (double)d.m_SerijaUPoduznomPreseku.m_KotnaLinija.m_nTipSimbola, 1},
        {"series in longitudinal section text", (double)d.m_SerijaUPoduznomPreseku.m_TekstKote.m_nBojaSimbola,
         2},
        {"cross section bars", (double)d.m_PoprecniPresek.m_BojaSipke.m_nBoja, 5},
        {"cross section text", (double)d.m_PoprecniPresek.m_TekstKote.m_nBojaSimbola, 2},
        {"mesh", (double)d.m_Mreza.m_Boja.m_nBojaMreze, 100},
        {"mesh representative", (double)d.m_Mreza.m_Boja.m_nBojaReprezenta, 100},
        {"mesh symbol in section", (double)d.m_Mreza.m_Boja.m_nBojaSimbolaUPreseku, 200},
        {"mesh diagonal", (double)d.m_Mreza.m_Boja.m_nBojaDijagonale, 7},
        {"mesh line", (double)d.m_Mreza.m_KotnaLinija.m_nTipSimbola, 1},
        {"mesh text: rectangle", (double)d.m_Mreza.m_TekstKote.m_eTipSimbola, 1},
        {"mesh text symbol colour", (double)d.m_Mreza.m_TekstKote.m_nBojaSimbola, 2},
        {"mesh positions in Roman numerals", (double)d.m_Mreza.m_TekstKote.m_FormatPozicije.m_bRimskiBrojevi,
         1},
        {"bar positions in decimals", (double)d.m_Sipka.m_TekstKote.m_FormatPozicije.m_bRimskiBrojevi, 0},
        {"section origin line", (double)d.m_SimbolPreseka.m_Izvoriste.m_Linija.m_nTipLinije, 1},
        {"assembly bars", (double)d.m_MontArm.m_BojaSipke.m_nBoja, 6},
        {"assembly in cross section", (double)d.m_MontArm.m_BojaPoprecnogPreseka.m_nBoja, 5},
        {"assembly series line", (double)d.m_MontArm.m_LinijaSerije.m_nBoja, 30},
        {"assembly full display", (double)d.m_MontArm.m_PunPrikaz.m_nBoja, 8},
        {"assembly frame", (double)d.m_MontArm.m_BojaOkvira.m_nBoja, 4},
        {"assembly line: open arrows", (double)d.m_MontArm.m_KotnaLinija.m_nTipSimbola, 2},
        {"assembly text symbol colour", (double)d.m_MontArm.m_TekstKote.m_nBojaSimbola, 7},
        {"BAMTEC colour 1", (double)d.m_BamTec.m_Boja.m_nBoja1, 90},
        {"BAMTEC colour 2", (double)d.m_BamTec.m_Boja.m_nBoja2, 90},
        {"BAMTEC colour 3", (double)d.m_BamTec.m_Boja.m_nBoja3, 130},
        {"BAMTEC colour 4", (double)d.m_BamTec.m_Boja.m_nBoja4, 10},
        {"BAMTEC colour 5", (double)d.m_BamTec.m_Boja.m_nBoja5, 50},
        {"BAMTEC symbol 1", (double)d.m_BamTec.m_Simbol.m_nBoja1, 30},
        {"BAMTEC symbol 2", (double)d.m_BamTec.m_Simbol.m_nBoja2, 30},
        {"BAMTEC symbol 3", (double)d.m_BamTec.m_Simbol.m_nBoja3, 8},
        {"BAMTEC symbol text symbol colour", (double)d.m_BamTec.m_Simbol.m_Tekst.m_nBojaSimbola, 30},
        {"BAMTEC symbol text symbol", (double)d.m_BamTec.m_Simbol.m_Tekst.m_eTipSimbola, 0},
        {"BAMTEC symbol position font", (double)d.m_BamTec.m_Simbol.m_Tekst.m_FontPozicije.m_nBoja, 30},
        {"BAMTEC symbol dimension font", (double)d.m_BamTec.m_Simbol.m_Tekst.m_FontKote.m_nBoja, 30},
        {"BAMTEC symbol size colour", (double)d.m_BamTec.m_VelicinaSimbola.m_nBoja, 30},
        {"BAMTEC symbol size 1", d.m_BamTec.m_VelicinaSimbola.m_dVelicina1, 0.004},
        {"BAMTEC symbol size 2", d.m_BamTec.m_VelicinaSimbola.m_dVelicina2, 0.004},
        {"BAMTEC workshop text height", d.m_BamTec.m_RadionickiCrtez.m_Tekst.m_FontPozicije.m_dVisina, 0.004},
        {"BAMTEC workshop size 1", d.m_BamTec.m_RadionickiCrtez.m_dVelicina1, 0.004},
        {"BAMTEC workshop size 2", d.m_BamTec.m_RadionickiCrtez.m_dVelicina2, 0.004},
        {"BAMTEC workshop colour", (double)d.m_BamTec.m_RadionickiCrtez.m_nBoja, 7},
        {"auxiliary line", (double)d.m_Dijalog.m_PomocnaLinija, 0xC0C000},
    };
    for (const auto& p : kPolja)
        EXPECT_EQ(p.ocekivana, p.vrednost) << p.ime;

    // The templates are whole groups: what the tables leave out keeps its group default.
    EXPECT_EQ(podrazumevanaLinija.m_dVelicinaSimbola, d.m_Sipka.m_KotnaLinija.m_dVelicinaSimbola);
    EXPECT_EQ(podrazumevaniTekst.m_dRelVelicinaSimbola, d.m_Mreza.m_TekstKote.m_dRelVelicinaSimbola);
    EXPECT_TRUE(d.m_Sipka.m_Specifikator.m_Font.generic_is_equal(epgFont()));
    EXPECT_TRUE(d.m_SimbolPreseka.m_Odrediste.generic_is_equal(epgSimbolPresekaOdrediste()));
    EXPECT_TRUE(d.m_SerijaUOsnovi.m_LinijaSerije.generic_is_equal(epgLinijaSerije()));
}

// The set is completed once: later background changes do not reach it.
TEST(UgradjenaPodesavanjaTest, CompletedOnce)
{
    AcColorSettings boje;
    ASSERT_TRUE(acedGetCurrentColors(&boje));
    CEntPrDataSet_Dijalog zaPozadinu;
    CUgradjenaPodesavanja::IzaberiBojeDijaloga(zaPozadinu, boje.dwGfxModelBkColor);
    const CEntityPropertyDataSet& prvi = CEntityDrawSettings::DajDefaultKonfiguraciju();
    EXPECT_TRUE(prvi.m_Dijalog.generic_is_equal(zaPozadinu));

    AcColorSettings bele = boje;
    bele.dwGfxModelBkColor = boje.dwGfxModelBkColor ^ 0xFFFFFF;
    ASSERT_TRUE(acedSetCurrentColors(&bele));
    const CEntityPropertyDataSet& drugi = CEntityDrawSettings::DajDefaultKonfiguraciju();
    acedSetCurrentColors(&boje);
    EXPECT_EQ(&prvi, &drugi);
    EXPECT_TRUE(drugi.m_Dijalog.generic_is_equal(zaPozadinu));
}

TEST(UgradjenaPodesavanjaTest, ColourSimilarity)
{
    const struct
    {
        COLORREF a, b;
        bool slicne;
    } kParovi[] = {
        {0x101010, 0x000000, true},  // means 16 apart, mean difference 16
        {0x111111, 0x000000, false}, // means 17 apart
        {0x000000, 0x111111, false}, {0x0000FF, 0x0000FF, true},
        {0x00FF00, 0x0000FF, false}, // equal means, channels far apart
        {0x303030, 0x000030, false}, {0x050A0F, 0x0F0A05, true},
    };
    for (const auto& p : kParovi)
        EXPECT_EQ(p.slicne, CUgradjenaPodesavanja::SlicneBoje(p.a, p.b)) << std::hex << p.a << " " << p.b;
}

TEST(UgradjenaPodesavanjaTest, PreviewColoursStandOutFromTheBackground)
{
    const struct
    {
        COLORREF pozadina;
        int tekst, normalanTekst, linija, normalnaLinija, sekundarna;
    } kPozadine[] = {
        {0x000000, 0xFFFFFF, 0xB4B4B4, 0x0000FF, 0x00FFFF, 0x505050},
        {0xFFFFFF, 0x000000, 0xB4B4B4, 0x0000FF, 0x00FFFF, 0x505050},
        {0x0000FF, 0xFFFFFF, 0xB4B4B4, 0x00FF00, 0x00FFFF, 0x505050},
        {0x00FF00, 0xFFFFFF, 0xB4B4B4, 0x0000FF, 0x00FFFF, 0x505050},
        {0x505050, 0xFFFFFF, 0xB4B4B4, 0x0000FF, 0x00FFFF, 0xAAAAAA},
        {0xB0B0B0, 0xFFFFFF, 0x464646, 0x0000FF, 0x00FFFF, 0x505050},
        {0x00F0F0, 0xFFFFFF, 0xB4B4B4, 0x0000FF, 0xFFFF00, 0x505050},
    };
    for (const auto& p : kPozadine)
    {
        SCOPED_TRACE(testing::Message() << std::hex << p.pozadina);
        CEntPrDataSet_Dijalog d;
        CUgradjenaPodesavanja::IzaberiBojeDijaloga(d, p.pozadina);
        EXPECT_EQ(p.tekst, d.m_SelektovaniTekst);
        EXPECT_EQ(p.normalanTekst, d.m_NormalanTekst);
        EXPECT_EQ(p.linija, d.m_SelektovanaLinija);
        EXPECT_EQ(p.linija, d.m_TackastiSimbol);
        EXPECT_EQ(p.normalnaLinija, d.m_NormalnaLinija);
        EXPECT_EQ(p.sekundarna, d.m_SekundarnaLinija);
        EXPECT_EQ(0xC0C000, d.m_PomocnaLinija);
    }
}
} // namespace

} // namespace UgradjenaPodesavanjaTests
