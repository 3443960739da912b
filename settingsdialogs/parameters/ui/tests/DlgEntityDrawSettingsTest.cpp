// The drawing-parameters dialog run by Param, worked line by line as the host program's script
// works it: the page it opens on, what OK writes and regenerates, "Prethodni", the configuration
// combo, and the colour and font child dialogs editing the working settings in place.
#include "ParametriFixture.h"

#include "entitystore/S4Entity.h"
#include "settings/AcadTextStyle.h"
#include "settings/ConfigSet.h"

#include <chrono>
#include <cstring>
#include <thread>

namespace DlgEntityDrawSettingsTests
{
using namespace parametri;
namespace
{
// Items of the tree, counted from the top.
constexpr int kItemSipka = 0, kItemSpecifikator = 4, kItemSpojnicaSVecom = 8, kItemOkvirSerije = 14,
              kItemMrezaTekstKote = 39, kItemMontArmTekstKote = 51, kItemBojeUDijalogu = 52;
} // namespace

// The first opening shows "Sipka"; OK remembers the page it was left on (the first page of its
// id when several share it), Cancel does not.
TEST_F(ParametriTest, TheNextOpeningShowsThePageLeftWithOK)
{
    const struct
    {
        int item;
        const char* kraj;
        CPage::EPageID zapamcena;
        const wchar_t* tekst;
    } koraci[] = {
        {kItemMrezaTekstKote, "ok", sp::kMrezaTekstKote, L"Tekst kote"},
        {kItemSpojnicaSVecom, "ok", sp::kSipkaNavojSpojnica, L"Navoj"},
        {kItemOkvirSerije, "cancel", sp::kSipkaNavojSpojnica, L"Navoj"},
        {kItemSipka, "ok", sp::kSipka, L"Sipka"},
    };
    CPage::EPageID ocekivana = sp::kSipka;
    std::wstring ocekivanTekst = L"Sipka";
    for (const auto& k : koraci)
    {
        SCOPED_TRACE(k.item);
        Param(
            [&](CDlgEntityDrawSettings& d)
            {
                CPage* tekuca = d.Stablo().GetCurrentPage();
                ASSERT_NE(nullptr, tekuca);
                EXPECT_EQ(ocekivana, tekuca->GetPageID());
                EXPECT_EQ(ocekivanTekst, tekuca->GetTreeItemName().GetString());
                EXPECT_EQ(d.Strane().GetPage(ocekivana), tekuca);
                Red(d, L"item 17003 " + std::to_wstring(k.item));
                Red(d, std::wstring(k.kraj, k.kraj + strlen(k.kraj)));
            });
        EXPECT_EQ(k.zapamcena, CDlgEntityDrawSettings::ZapamcenaStrana());
        ocekivana = k.zapamcena;
        ocekivanTekst = k.tekst;
    }
}

// OK without a change of the named sets writes no file (an edit of the working values goes to
// the drawing, not to the file) but still updates the text styles and regenerates once; OK after
// the edited values were saved under a name writes the file with them.
TEST_F(ParametriTest, OKSavesOnlyAChangeAndAlwaysRegenerates)
{
    ASSERT_TRUE(gEntDrawSett.Save(nullptr));
    const auto bilo = std::filesystem::last_write_time(Fajl());
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const int regenerisano = BrojRegenerisanja();
    for (bool izmena : {false, true})
    {
        SCOPED_TRACE(izmena);
        Param(
            [&](CDlgEntityDrawSettings& d)
            {
                if (izmena)
                {
                    Red(d, L"item 17003 " + std::to_wstring(kItemOkvirSerije));
                    Odgovori(L"color 1");
                    Red(d, L"click 17007");
                }
                Red(d, L"ok");
            });
        EXPECT_EQ(bilo, std::filesystem::last_write_time(Fajl()));
    }
    EXPECT_EQ(regenerisano + 2, BrojRegenerisanja());
    // The drawing's text styles were made for the fonts.
    EXPECT_FALSE(TextStyleId_ExistingOnly(ES4StilTeksta(1)).isNull());

    Param(
        [](CDlgEntityDrawSettings& d)
        {
            Red(d, L"item 17003 " + std::to_wstring(kItemOkvirSerije));
            Odgovori(L"color 2");
            Red(d, L"click 17007");
            SnimiKonfiguraciju(d, L"Probni");
            EXPECT_TRUE(gEntDrawSett.IsModified());
            Red(d, L"ok");
        });
    EXPECT_EQ(regenerisano + 3, BrojRegenerisanja());
    EXPECT_NE(bilo, std::filesystem::last_write_time(Fajl()));
    CEntityDrawSettings procitano(false);
    ASSERT_TRUE(procitano.Load(Fajl().wstring().c_str()));
    EXPECT_EQ(L"Probni",
              std::wstring(procitano.GetConfigName(procitano.GetCurrentConfigIndex()).GetString()));
    EXPECT_EQ(2, procitano.getR().m_SerijaUOsnovi.m_BojaOkvira.m_nBoja);
    EXPECT_FALSE(gEntDrawSett.IsModified());
}

// A settings file that cannot be written: the box names it, the dialog still closes with the
// settings applied, and the named set stays in memory.
TEST_F(ParametriTest, AFailedSaveIsToldInABoxNamingTheFile)
{
    std::filesystem::create_directories(Fajl());
    const int regenerisano = BrojRegenerisanja();
    Param(
        [&](CDlgEntityDrawSettings& d)
        {
            Red(d, L"item 17003 " + std::to_wstring(kItemOkvirSerije));
            Odgovori(L"color 2");
            Red(d, L"click 17007");
            SnimiKonfiguraciju(d, L"Probni");
            Red(d, L"ok");
        });
    ASSERT_EQ(1u, m_vozac.poruke.size());
    EXPECT_NE(std::wstring::npos, m_vozac.poruke[0].first.find(L"Stavrix7.$eds"))
        << m_vozac.poruke[0].first.size();
    EXPECT_EQ(L"Upozorenje", m_vozac.poruke[0].second);
    EXPECT_TRUE(std::filesystem::is_directory(Fajl()));
    EXPECT_EQ(regenerisano + 1, BrojRegenerisanja());
    EXPECT_EQ(2, gEntDrawSett.getR().m_SerijaUOsnovi.m_BojaOkvira.m_nBoja);
    EXPECT_TRUE(gEntDrawSett.IsModified());
}

// "Prethodni" asks first: No changes nothing; Yes takes the set the drawing holds, and the combo
// loses its selection for values that differ from the named set. Cancel of the dialog then
// gives back every value.
TEST_F(ParametriTest, PrethodniTakesTheDrawingsSetAndCancelGivesItBack)
{
    // The drawing holds a bar colour 3 and the working settings the built-in one.
    const int ugradjena = CEntityDrawSettings::DajDefaultKonfiguraciju().m_Sipka.m_Boja.m_nBojaSipke;
    ASSERT_NE(3, ugradjena);
    gEntDrawSett.getW().m_Sipka.m_Boja.m_nBojaSipke = 3;
    AcDbDatabase crtez;
    ASSERT_TRUE(CDokument::InitDocument(&crtez));
    acdbHostApplicationServices()->setWorkingDatabase(&crtez);
    gEntDrawSett.SetCurrent(-1);
    ASSERT_FALSE(gEntDrawSett.IsCurrentModified());
    for (const wchar_t* odgovor : {L"msgbox no", L"msgbox yes"})
    {
        SCOPED_TRACE(std::wstring(odgovor).size());
        const bool da = std::wstring(odgovor) == L"msgbox yes";
        Param(
            [&](CDlgEntityDrawSettings& d)
            {
                Red(d, L"item 17003 1");
                EXPECT_EQ(0, IzabranaKonfiguracija(d));
                Odgovori(odgovor);
                Red(d, L"click 17064");
                EXPECT_EQ(da ? 3 : ugradjena, gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke);
                EXPECT_EQ(da ? -1 : 0, IzabranaKonfiguracija(d));
                Red(d, L"cancel");
            });
        EXPECT_EQ(ugradjena, gEntDrawSett.getR().m_Sipka.m_Boja.m_nBojaSipke);
    }
    ASSERT_EQ(2u, m_vozac.poruke.size());
    EXPECT_EQ(L"Da li zelite da postavite parametre sa kojima je tekuci crtez poslednji put snimljen?",
              m_vozac.poruke[0].first);
    EXPECT_EQ(L"Upozorenje", m_vozac.poruke[0].second);
    acdbHostApplicationServices()->setWorkingDatabase(&m_db);
}
// Each colour button stores what its colour dialog answers into the record the page binds, and
// nothing else; a cancelled dialog keeps the colour; an index outside 0 to 256 becomes 7 when
// its page binds it.
TEST_F(ParametriTest, ColourButtonsStoreIntoTheRecordOfTheirPage)
{
    using FPolje = int& (*)(CEntityPropertyDataSet&);
    const struct
    {
        const char* ime;
        int item;
        // The answers of the dialogs that open, then the buttons clicked.
        std::vector<std::wstring> koraci;
        FPolje polje;
        int pre, posle;
    } slucajevi[] = {
        {"series frame",
         kItemOkvirSerije,
         {L"color 1", L"click 17007"},
         [](CEntityPropertyDataSet& s) -> int& { return s.m_SerijaUOsnovi.m_BojaOkvira.m_nBoja; },
         5,
         1},
        {"cancelled",
         kItemOkvirSerije,
         {L"color cancel", L"click 17007"},
         [](CEntityPropertyDataSet& s) -> int& { return s.m_SerijaUOsnovi.m_BojaOkvira.m_nBoja; },
         5,
         5},
        {"unknown index",
         kItemOkvirSerije,
         {},
         [](CEntityPropertyDataSet& s) -> int& { return s.m_SerijaUOsnovi.m_BojaOkvira.m_nBoja; },
         300,
         7},
        {"below 0",
         kItemOkvirSerije,
         {},
         [](CEntityPropertyDataSet& s) -> int& { return s.m_SerijaUOsnovi.m_BojaOkvira.m_nBoja; },
         -1,
         7},
        {"by layer",
         kItemOkvirSerije,
         {},
         [](CEntityPropertyDataSet& s) -> int& { return s.m_SerijaUOsnovi.m_BojaOkvira.m_nBoja; },
         256,
         256},
        {"mesh diagonal",
         37,
         {L"color 4", L"click 17015"},
         [](CEntityPropertyDataSet& s) -> int& { return s.m_Mreza.m_Boja.m_nBojaDijagonale; },
         7,
         4},
        {"bar pointer",
         1,
         {L"color 6", L"click 17076", L"click 17018"},
         [](CEntityPropertyDataSet& s) -> int& { return s.m_Sipka.m_Boja.m_PokazivacSipke.m_nBoja; },
         7,
         6},
        {"bar point",
         1,
         {L"color 6", L"click 17079", L"click 17019"},
         [](CEntityPropertyDataSet& s) -> int& { return s.m_Sipka.m_Boja.m_Tacka.m_nBoja; },
         7,
         6},
        {"stirrup specifier",
         kItemSpecifikator,
         {L"color 3", L"click 17010"},
         [](CEntityPropertyDataSet& s) -> int&
         { return s.m_Sipka.m_Specifikator.m_nBojaSpecifikatoraUzengije; },
         7,
         3},
        {"constructive frame",
         47,
         {L"color 2", L"click 17007"},
         [](CEntityPropertyDataSet& s) -> int& { return s.m_MontArm.m_BojaOkvira.m_nBoja; },
         7,
         2},
        {"selected text",
         kItemBojeUDijalogu,
         {L"dialog 15002", L"click 15000", L"rgb 10,20,30", L"click 17078"},
         [](CEntityPropertyDataSet& s) -> int& { return s.m_Dijalog.m_SelektovaniTekst; },
         0xFFFFFF,
         int(RGB(10, 20, 30))},
        {"auxiliary line",
         kItemBojeUDijalogu,
         {L"dialog 15002", L"click 15000", L"rgb 1,2,3", L"click 17021"},
         [](CEntityPropertyDataSet& s) -> int& { return s.m_Dijalog.m_PomocnaLinija; },
         0xC0C000,
         int(RGB(1, 2, 3))},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        gEntDrawSett = m_bio;
        gEntDrawSett.SetCurrent(-1);
        c.polje(gEntDrawSett.getW()) = c.pre;
        const CEntityPropertyDataSet pre = gEntDrawSett.getR();
        Param(
            [&](CDlgEntityDrawSettings& d)
            {
                Red(d, L"item 17003 " + std::to_wstring(c.item));
                for (const std::wstring& k : c.koraci)
                    if (k.rfind(L"click 17", 0) != 0) Odgovori(k.c_str());
                for (const std::wstring& k : c.koraci)
                    if (k.rfind(L"click 17", 0) == 0) Red(d, k);
                Red(d, L"ok");
            });
        EXPECT_EQ(c.posle, c.polje(gEntDrawSett.getW()));
        // Nothing else changed.
        CEntityPropertyDataSet ocekivano = pre;
        c.polje(ocekivano) = c.posle;
        CEntityPropertyDataSet sada = gEntDrawSett.getR();
        sada.m_Sipka.m_Boja.m_PokazivacSipke.m_bSopstvenaBoja =
            pre.m_Sipka.m_Boja.m_PokazivacSipke.m_bSopstvenaBoja;
        sada.m_Sipka.m_Boja.m_Tacka.m_bSopstvenaBoja = pre.m_Sipka.m_Boja.m_Tacka.m_bSopstvenaBoja;
        EXPECT_EQ(ConfigSetDetail::CRCZapisa(ocekivano, false), ConfigSetDetail::CRCZapisa(sada, false));
    }
}

// The pages of one dialog each show their own captions: the bar colours, then the mesh colours.
TEST_F(ParametriTest, ColourPagesShowTheirOwnCaptions)
{
    Param(
        [&](CDlgEntityDrawSettings& d)
        {
            Red(d, L"item 17003 1");
            EXPECT_EQ(std::vector<UINT>{sp::kDlgColor4Pok}, VidljiviDijalozi(d));
            EXPECT_EQ(L"Boja", Tekst(d, CDlgEntityDrawSettings::kNaslov));
            EXPECT_EQ(L"Boja reprezenta uzengije", Tekst(d, 17016));
            EXPECT_EQ(L"Pokazivac sipke", Tekst(d, 17074));
            EXPECT_EQ(L"Tacka", Tekst(d, 17075));
            Red(d, L"item 17003 37");
            EXPECT_EQ(L"Boja mreze", Tekst(d, 17008));
            EXPECT_EQ(L"Boja dijagonale mreze", Tekst(d, 17016));
            EXPECT_FALSE(Vidljiva(d, 17074));
            Red(d, L"item 17003 " + std::to_wstring(kItemBojeUDijalogu));
            EXPECT_EQ(L"Selektovani tekst", Tekst(d, 17008));
            EXPECT_EQ(L"Pomocna linija", Tekst(d, 17022));
            EXPECT_EQ(L"Boje u dijalogu", Tekst(d, CDlgEntityDrawSettings::kNaslov));
            Red(d, L"cancel");
        });
}

// The apply-to-all button asks; Yes gives the specifier's font, its height included, to all the
// fonts of the working settings; No changes nothing.
TEST_F(ParametriTest, OneFontGivenToAllFontsOnlyAfterYes)
{
    for (const wchar_t* odgovor : {L"msgbox no", L"msgbox yes"})
    {
        const bool da = std::wstring(odgovor) == L"msgbox yes";
        SCOPED_TRACE(da);
        gEntDrawSett = m_bio;
        const CEntityPropertyDataSet pre = gEntDrawSett.getR();
        Param(
            [&](CDlgEntityDrawSettings& d)
            {
                Red(d, L"item 17003 " + std::to_wstring(kItemSpecifikator));
                Red(d, L"set 17025 \"\"");
                Red(d, L"type 17025 \"5\"");
                Red(d, L"key tab");
                Odgovori(odgovor);
                Red(d, L"click 17030");
                Red(d, L"ok");
            });
        const CEntityPropertyDataSet& s = gEntDrawSett.getR();
        EXPECT_DOUBLE_EQ(0.005, s.m_Sipka.m_Specifikator.m_Font.m_dVisina);
        for (const epgFont* f :
             {&s.m_Sipka.m_TekstKote.m_FontPozicije, &s.m_Mreza.m_TekstKote.m_FontKote,
              &s.m_SimbolPreseka.m_Odrediste.m_Font, &s.m_MontArm.m_TekstKote.m_FontPozicije})
            EXPECT_DOUBLE_EQ(da ? 0.005 : pre.m_Mreza.m_TekstKote.m_FontKote.m_dVisina, f->m_dVisina);
        // The carpets keep their own.
        EXPECT_DOUBLE_EQ(pre.m_BamTec.m_Simbol.m_Tekst.m_FontKote.m_dVisina,
                         s.m_BamTec.m_Simbol.m_Tekst.m_FontKote.m_dVisina);
    }
    ASSERT_EQ(2u, m_vozac.poruke.size());
    EXPECT_EQ(L"Da li zelite da svi fontovi preuzmu sadrzaj ovog ?", m_vozac.poruke[1].first);
    EXPECT_EQ(L"", m_vozac.poruke[1].second);
}

// The constructive reinforcement's text page edits the text font, not the position-number font;
// its group box has no caption; a shape font has no bold and italic, and no font shows underline.
TEST_F(ParametriTest, TheConstructiveTextPageEditsTheTextFont)
{
    epgFont& tekst = gEntDrawSett.getW().m_MontArm.m_TekstKote.m_FontKote;
    tekst.m_nKlasaFonta = 1;
    tekst.m_bPodebljan = 1;
    const double pozicija = gEntDrawSett.getR().m_MontArm.m_TekstKote.m_FontPozicije.m_dVisina;
    Param(
        [&](CDlgEntityDrawSettings& d)
        {
            Red(d, L"item 17003 " + std::to_wstring(kItemMontArmTekstKote));
            EXPECT_EQ(L"", Tekst(d, 17023));
            EXPECT_TRUE(Vidljiva(d, 17027));
            EXPECT_FALSE(Omogucena(d, 17027));
            EXPECT_FALSE(Omogucena(d, 17028));
            EXPECT_FALSE(Vidljiva(d, 17029));
            Red(d, L"set 17025 \"\"");
            Red(d, L"type 17025 \"7.5\"");
            Red(d, L"key tab");
            Red(d, L"ok");
        });
    EXPECT_DOUBLE_EQ(0.0075, tekst.m_dVisina);
    EXPECT_DOUBLE_EQ(pozicija, gEntDrawSett.getR().m_MontArm.m_TekstKote.m_FontPozicije.m_dVisina);
}

// "Default" chosen in the combo puts the built-in values in place and binds the shown page to
// them.
TEST_F(ParametriTest, DefaultInTheComboRebindsThePage)
{
    gEntDrawSett.SetCurrent(-1);
    gEntDrawSett.getW().m_SerijaUOsnovi.m_BojaOkvira.m_nBoja = 5;
    Param(
        [&](CDlgEntityDrawSettings& d)
        {
            Red(d, L"item 17003 " + std::to_wstring(kItemOkvirSerije));
            EXPECT_EQ(-1, IzabranaKonfiguracija(d));
            Red(d, L"item 17000 0");
            EXPECT_EQ(0, IzabranaKonfiguracija(d));
            EXPECT_EQ(CEntityDrawSettings::DajDefaultKonfiguraciju().m_SerijaUOsnovi.m_BojaOkvira.m_nBoja,
                      gEntDrawSett.getR().m_SerijaUOsnovi.m_BojaOkvira.m_nBoja);
            Odgovori(L"color 9");
            Red(d, L"click 17007");
            Red(d, L"ok");
        });
    EXPECT_EQ(9, gEntDrawSett.getR().m_SerijaUOsnovi.m_BojaOkvira.m_nBoja);
}
} // namespace DlgEntityDrawSettingsTests
