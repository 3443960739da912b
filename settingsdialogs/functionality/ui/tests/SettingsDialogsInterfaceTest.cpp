// The module's Setup installs the spacing-quantum provider and registers the three settings
// commands; each command runs its dialog with the module's resources pushed, and Param's Cancel
// undoes every change of the entity drawing properties.
#include "settingsdialogs/KomandePodesavanja.h"
#include "settingsdialogs/SettingsDialogsInterface.h"
#include "settingsdialogs/functionality/ui/DlgFunkcionalnost.h"
#include "settingsdialogs/dimensionstyle/ui/SlikeStilova.h"
#include "geometryzvx/dimensions/PravciTekstova.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "geometryzvx/series/PoznavalacKvantaRazmaka.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "hostcadsvc/AcadMenuBar.h"
#include "hostcadsvc/AcadToolbars.h"
#include "coresvc/Translator.h"
#include "host/AcadAutomation.h"
#include "host/Arx.h"
#include "settings/ConfigList.h"
#include "settings/EntityDrawSettings.h"
#include "settings/Funkcionalnost.h"
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"
#include "testkit/LokalniFolderTest.h"
#include "testkit/UlazModula.h"
#include "host/DbDatabase.h"
#include "host/DocManager.h"
#include "host/HostAppServices.h"
#include "ui/CDialog.h"
#include "ui/DialogTemplate.h"
#include "ui/Pictures.h"
#include "gfx/Gdi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace SettingsDialogsInterfaceTests
{
namespace
{
// The working drawing for the scope's life.
struct SRadniCrtez
{
    AcDbDatabase* bio = acdbHostApplicationServices()->workingDatabase();
    explicit SRadniCrtez(AcDbDatabase* db) { acdbHostApplicationServices()->setWorkingDatabase(db); }
    ~SRadniCrtez() { acdbHostApplicationServices()->setWorkingDatabase(bio); }
};

// A drawing whose document has the metres per drawing unit given.
void Jedinica(AcDbDatabase& db, double metara)
{
    ASSERT_TRUE(CDokument::InitDocument(&db));
    CBaseManager mgr(&db);
    CDokument* d = CDokument::getW(mgr);
    ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(metara));
    mgr.closeobj(d);
}

// Before Setup nothing provides the quantum (no static initialiser installs it); after it the
// setting "Razmak" in drawing units; without a drawing that answers, or for a quantum that is
// not a positive number, GeometryZVX's own 2.5.
TEST(SettingsDialogsInterfaceTest, TheSpacingQuantumIsTheSettingInDrawingUnits)
{
    EXPECT_EQ(nullptr, APoznavalacKvantaRazmaka::m_factory);
    EXPECT_EQ(2.5, APoznavalacKvantaRazmaka::Daj());
    CSettingsDialogsInterface interfejs;
    ASSERT_EQ(1, interfejs.Setup(nullptr));
    ASSERT_NE(nullptr, APoznavalacKvantaRazmaka::m_factory);
    double& razmak = CFunkcionalnost::getW().m_SveSerije.m_dRazmak;
    const double bio = razmak;
    const struct
    {
        const char* ime;
        double metara, razmak, kvant;
    } slucajevi[] = {
        {"centimetres", 0.01, 0.025, 2.5},
        {"millimetres", 0.001, 0.025, 25},
        {"metres", 1, 0.025, 0.025},
        {"a wider rounding", 0.01, 0.05, 5},
        {"a rounding of 0", 0.01, 0, 2.5},
        {"a rounding below 0", 0.01, -1, 2.5},
        {"no number", 0.01, std::nan(""), 2.5},
        {"endless", 1e-300, 1e10, 2.5},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        AcDbDatabase db;
        Jedinica(db, s.metara);
        SRadniCrtez radni(&db);
        razmak = s.razmak;
        EXPECT_NEAR(s.kvant, APoznavalacKvantaRazmaka::Daj(), 1e-12);
    }
    razmak = bio;
    {
        AcDbDatabase bezDokumenta;
        SRadniCrtez radni(&bezDokumenta);
        EXPECT_EQ(2.5, APoznavalacKvantaRazmaka::Daj());
    }
    AcDbDatabase db;
    Jedinica(db, 0.001);
    SRadniCrtez radni(&db);
    CBaseManager pise(&db);
    CDokument* d = CDokument::getW(pise);
    ASSERT_TRUE(d);
    EXPECT_EQ(2.5, APoznavalacKvantaRazmaka::Daj());
    pise.closeobj(d);
    EXPECT_EQ(25, APoznavalacKvantaRazmaka::Daj());
    APoznavalacKvantaRazmaka::m_factory = nullptr;
}

// Loaded as the loader does: one interface object for every call, without registries, of an
// extension module whose resources are its own, the three dialogs among them.
TEST(SettingsDialogsInterfaceTest, TheModuleAnswersTheLoaderWithOneInterface)
{
    const HMODULE modul = OcekujInterfejsModula(UlazModula("SettingsDialogs"));
    ASSERT_NE(nullptr, modul);
    for (int idd : {KomandePodesavanja::kDijalogParametara, KomandePodesavanja::kDijalogStilova,
                    KomandePodesavanja::kDijalogFunkcionalnosti})
        EXPECT_NE(nullptr, ui::FindDialogTemplateIn(modul, idd)) << idd;
}

TEST(SettingsDialogsInterfaceTest, SetupRegistersTheThreeCommandsInOrder)
{
    const OCArray<CAcadInfo>& sve = CAcadCmndRegistry::Instance()->GetEntries();
    const int pre = sve.GetSize();
    CSettingsDialogsInterface interfejs;
    EXPECT_EQ(1, interfejs.Setup(nullptr));
    APoznavalacKvantaRazmaka::m_factory = nullptr;
    EXPECT_EQ(nullptr, interfejs.GetCommandRegistry());
    EXPECT_EQ(nullptr, interfejs.GetClassRegistry());
    ASSERT_EQ(pre + 3, sve.GetSize());
    const struct
    {
        const wchar_t *naziv, *stavka, *opis, *slika;
        int red;
        TCmndHandler rukovalac;
    } tabela[] = {
        {L"Param", L"Parametri", L"Podesavanje crtackih parametara - fontova, linija, simbola.", L"Parametri",
         4010, &KomandaParam},
        {L"SKota", L"Stilovi kotiranja", L"Definisanje stilova kotiranja.", L"StiloviKotiranja", 4020,
         &KomandaSKota},
        {L"Funk", L"Funkcionalnost", L"Funkcionalnost komandi i aplikacije.", L"Funkcionalnost", 4030,
         &KomandaFunk},
    };
    for (int i = 0; i < 3; ++i)
    {
        const CAcadInfo& e = sve[pre + i];
        const auto& r = tabela[i];
        SCOPED_TRACE(i);
        EXPECT_TRUE(e.m_bHasCommand && e.m_bHasMenu && e.m_bHasToolbar);
        EXPECT_EQ(r.naziv, e.m_strName);
        EXPECT_EQ(r.opis, e.m_strDescription);
        EXPECT_EQ(r.rukovalac, e.m_pfnHandler);
        EXPECT_EQ(0, e.m_bTransparent);
        EXPECT_EQ(L"Podesavanja", e.m_strMenu);
        EXPECT_EQ(r.stavka, e.m_strItem);
        EXPECT_EQ(r.red, e.m_nMenuOrder);
        EXPECT_EQ(L"Podesavanja", e.m_toolbar.m_strToolbar);
        EXPECT_EQ(r.stavka, e.m_toolbar.m_strButton);
        EXPECT_EQ(r.slika, e.m_toolbar.m_strSmallImage);
        EXPECT_EQ(r.slika, e.m_toolbar.m_strLargeImage);
        EXPECT_EQ(r.red, e.m_toolbar.m_nOrder);
    }
}

// After Register the sub-menu "Podesavanja" holds the three items in order, without separators,
// and its toolbar the three buttons with their bitmaps. Told on the error stream when not.
bool MeniITulbarPosleRegistracije()
{
    host::automation::Reset();
    CSettingsDialogsInterface interfejs;
    if (interfejs.Setup(nullptr) != 1) return false;
    CAcadCmndRegistry::Instance()->Register();
    const std::wstring grupa = gPyLang.Do(L"Podesavanja");
    host::ClearCommandLineOutput();
    CAcadMenuBar().Dump(L"Stavrix");
    std::wstring stavke;
    bool unutra = false;
    std::wistringstream meni(host::CommandLineOutput());
    for (std::wstring linija; std::getline(meni, linija);)
    {
        if (linija.rfind(L"  N:<", 0) == 0 || linija.rfind(L"  --- ", 0) == 0)
            unutra = linija.rfind(L"  N:<" + grupa + L">", 0) == 0;
        else if (unutra && linija.rfind(L"    --- ", 0) == 0)
            stavke += L"-;";
        else if (unutra && linija.rfind(L"    N:<", 0) == 0)
            stavke += linija.substr(7, linija.find_first_of(L"\t>", 7) - 7) + L";";
    }
    std::wstring ocekivano;
    for (const wchar_t* s : {L"Parametri", L"Stilovi kotiranja", L"Funkcionalnost"})
        ocekivano += std::wstring(gPyLang.Do(s)) + L";";
    bool ok = stavke == ocekivano;
    if (!ok) fprintf(stderr, "menu: %ls\nexpected: %ls\n", stavke.c_str(), ocekivano.c_str());
    host::ClearCommandLineOutput();
    CAcadToolbars().DumpToolbar((grupa + L" (Stavrix)").c_str());
    const std::wstring tulbar = host::CommandLineOutput();
    int dugmad = 0, separatori = 0;
    std::wistringstream linije(tulbar);
    for (std::wstring linija; std::getline(linije, linija);)
    {
        dugmad += linija.rfind(L"    N:<", 0) == 0;
        separatori += linija == L"    ---";
    }
    for (const wchar_t* slika : {L"Parametri", L"StiloviKotiranja", L"Funkcionalnost"})
        ok = tulbar.find(slika) != std::wstring::npos && ok;
    if (dugmad != 3 || separatori != 0 || !ok) fprintf(stderr, "toolbar:\n%ls\n", tulbar.c_str());
    return ok && dugmad == 3 && separatori == 0;
}

TEST(SettingsDialogsInterfaceTest, RegisteredMenuAndToolbarHoldTheThreeCommands)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(MeniITulbarPosleRegistracije() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// What the test dialog does: the template found while it runs, the depth of the resource stack,
// its answer, and an edit of the drawing properties before it.
struct SProba
{
    static INT_PTR odgovor;
    static bool baci;
    static int dubina;
    static HINSTANCE modul;
    static INT_PTR Dijalog(int idd)
    {
        dubina = acDocManager->resourceHandleDepth();
        ui::FindDialogTemplate(idd, &modul);
        CEntityPropertyDataSet& s = gEntDrawSett.getW();
        s.m_Sipka.m_TekstKote.m_nBojaSimbola = s.m_Sipka.m_TekstKote.m_nBojaSimbola == 1 ? 2 : 1;
        gEntDrawSett.ArrayAdd(L"Dodat u dijalogu");
        if (baci) throw std::runtime_error("dialog");
        return odgovor;
    }
};
INT_PTR SProba::odgovor = IDCANCEL;
bool SProba::baci = false;
int SProba::dubina = 0;
HINSTANCE SProba::modul = nullptr;

class KomandePodesavanjaTest : public CLokalniFolderTest
{
protected:
    void TearDown() override
    {
        KomandePodesavanja::ZameniDijalog(nullptr);
        gEntDrawSett = m_bio;
        CLokalniFolderTest::TearDown();
    }
    CEntityDrawSettings m_bio{gEntDrawSett};
};

// Every way out of a command leaves the resource stack as it was; while its dialog runs the
// module's own templates come first. Param's Cancel gives back every named set, the current one
// and its values (no settings file written); OK keeps the edit.
TEST_F(KomandePodesavanjaTest, TheFrameOfTheThreeCommands)
{
    KomandePodesavanja::ZameniDijalog(&SProba::Dijalog);
    const int dubina = acDocManager->resourceHandleDepth();
    const auto slika = [] { return ConfigListDetail::CRCSlike(gEntDrawSett); };
    const uint32_t pre = slika();
    const int tekuci = gEntDrawSett.GetCurrentConfigIndex();
    const int skupova = gEntDrawSett.CountDataSets(nullptr);
    for (INT_PTR odgovor : {(INT_PTR)IDCANCEL, (INT_PTR)-1, (INT_PTR)IDOK})
    {
        SCOPED_TRACE(odgovor);
        SProba::odgovor = odgovor;
        SProba::modul = nullptr;
        KomandaParam();
        EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());
        EXPECT_EQ(dubina + 1, SProba::dubina);
        EXPECT_EQ(KomandePodesavanja::Modul(), SProba::modul);
        EXPECT_EQ(odgovor == IDCANCEL, slika() == pre);
        EXPECT_EQ(odgovor == IDCANCEL ? skupova : skupova + 1, gEntDrawSett.CountDataSets(nullptr));
        if (odgovor == IDCANCEL)
        {
            EXPECT_EQ(tekuci, gEntDrawSett.GetCurrentConfigIndex());
        }
        gEntDrawSett = m_bio;
    }
    // Neither Cancel nor the other answers write the settings file: only the dialog's OK does.
    EXPECT_FALSE(std::filesystem::exists(Path("local/Stavrix7.$eds")));
    SProba::baci = true;
    EXPECT_THROW(KomandaParam(), std::runtime_error);
    SProba::baci = false;
    EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());
    for (auto komanda : {&KomandaSKota, &KomandaFunk})
    {
        komanda();
        EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());
        EXPECT_EQ(dubina + 1, SProba::dubina);
    }
}

// Another module holding a template of the same id and pushed below: the command's dialog is
// still this module's.
TEST_F(KomandePodesavanjaTest, TheModulesOwnTemplateWinsOverAnotherOfTheSameId)
{
    static int drugiModul;
    const HINSTANCE drugi = reinterpret_cast<HINSTANCE>(&drugiModul);
    ui::DialogTemplate sablon;
    sablon.id = KomandePodesavanja::kDijalogParametara;
    sablon.caption = L"Drugi";
    ui::RegisterDialogTemplates(drugi, &sablon, 1);
    acDocManager->pushResourceHandle(drugi);
    HINSTANCE nadjen = nullptr;
    ui::FindDialogTemplate(KomandePodesavanja::kDijalogParametara, &nadjen);
    EXPECT_EQ(drugi, nadjen);
    KomandePodesavanja::ZameniDijalog(&SProba::Dijalog);
    SProba::odgovor = IDCANCEL;
    KomandaParam();
    EXPECT_EQ(KomandePodesavanja::Modul(), SProba::modul);
    acDocManager->popResourceHandle();
    ui::UnregisterDialogTemplates(drugi);
}

// Funk hands the two text-rotation tolerances to its dialog before it is built.
TEST_F(KomandePodesavanjaTest, FunkHandsTheTextRotationTolerancesToItsDialog)
{
    const double bilo[] = {CPravciTekstova::sd_TgOtklonaOko90, CPravciTekstova::sd_TgOtklonaOko270};
    CPravciTekstova::sd_TgOtklonaOko90 = 0.125;
    CPravciTekstova::sd_TgOtklonaOko270 = 0.375;
    static double videno[2];
    KomandePodesavanja::ZameniDijalog(
        [](int) -> INT_PTR
        {
            videno[0] = CDlgFunkcionalnost::s_dTgOtklonaOko90;
            videno[1] = CDlgFunkcionalnost::s_dTgOtklonaOko270;
            return IDCANCEL;
        });
    KomandaFunk();
    EXPECT_EQ(0.125, videno[0]);
    EXPECT_EQ(0.375, videno[1]);
    CPravciTekstova::sd_TgOtklonaOko90 = bilo[0];
    CPravciTekstova::sd_TgOtklonaOko270 = bilo[1];
}

// The stand-in dialogs are the module's own templates, with their captions.
TEST(KomandePodesavanjaSablonTest, TheThreeDialogsAreTheModulesTemplates)
{
    for (const auto& [idd, naslov] : {std::pair{KomandePodesavanja::kDijalogParametara, L"Parametri"},
                                      {KomandePodesavanja::kDijalogStilova, L"Stilovi kotiranja"},
                                      {KomandePodesavanja::kDijalogFunkcionalnosti, L"Funkcionalnost"}})
    {
        const ui::DialogTemplate* sablon = ui::FindDialogTemplateIn(KomandePodesavanja::Modul(), idd);
        ASSERT_NE(nullptr, sablon) << idd;
        EXPECT_EQ(std::wstring(naslov), sablon->caption) << idd;
    }
}
// The images of the style lists: five of 28 pixels in one bitmap of the module, red transparent;
// the first is the clip and the drawing together, the fourth empty, the fifth a green tick.
TEST(KomandePodesavanjaSablonTest, TheStyleImagesAreTheModulesBitmap)
{
    const HINSTANCE modul = KomandePodesavanja::Modul();
    EXPECT_EQ(modul, AfxFindResourceHandle(MAKEINTRESOURCEW(SlikeStilova::kBitmap), RT_BITMAP));
    HBITMAP slika = LoadBitmapW(modul, MAKEINTRESOURCEW(SlikeStilova::kBitmap));
    ASSERT_NE(nullptr, slika);
    BITMAP info{};
    ASSERT_TRUE(GetObjectW(slika, sizeof info, &info));
    EXPECT_EQ(SlikeStilova::kBroj * SlikeStilova::kStrana, info.bmWidth);
    EXPECT_EQ(SlikeStilova::kStrana, info.bmHeight);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ staro = SelectObject(dc, slika);
    // The points of each image that are not transparent, and whether one of them is green.
    std::vector<std::set<std::pair<int, int>>> tacke(SlikeStilova::kBroj);
    bool zelena = false;
    for (int y = 0; y < info.bmHeight; ++y)
        for (int x = 0; x < info.bmWidth; ++x)
        {
            const COLORREF c = GetPixel(dc, x, y);
            if (c == SlikeStilova::kProvidna) continue;
            tacke[x / SlikeStilova::kStrana].insert({x % SlikeStilova::kStrana, y});
            if (x / SlikeStilova::kStrana == SlikeStilova::esKvacica && GetGValue(c) > 100 &&
                GetRValue(c) == 0)
                zelena = true;
        }
    SelectObject(dc, staro);
    DeleteDC(dc);
    DeleteObject(slika);
    std::set<std::pair<int, int>> oba = tacke[SlikeStilova::esKoriscen];
    oba.insert(tacke[SlikeStilova::esSamoUCrtezu].begin(), tacke[SlikeStilova::esSamoUCrtezu].end());
    EXPECT_FALSE(tacke[SlikeStilova::esKoriscen].empty());
    EXPECT_FALSE(tacke[SlikeStilova::esSamoUCrtezu].empty());
    EXPECT_EQ(oba, tacke[SlikeStilova::esKoriscenSamoUCrtezu]);
    EXPECT_TRUE(tacke[SlikeStilova::esPrazna].empty());
    EXPECT_TRUE(zelena);
}

// The host program runs the three commands from a script, each dialog answered by its block.
TEST(KomandePodesavanjaSkriptaTest, TheThreeCommandsRunFromAScript)
{
    CScratchFolder folder;
    std::filesystem::copy_file(std::filesystem::path(STV_SOURCE_DIR) / "scripts/demo-positions.dxf",
                               folder.Path() / "demo-positions.dxf");
    std::ofstream(folder.Path() / "s.scr") << "Param\ndialog 17000\ncancel\nSKota\ndialog 17012\ncancel\n"
                                              "Funk\ndialog 17019\ncancel\n";
    int kod = -1;
    const std::string out = RunProgram("cd '" + folder.Path().string() + "' && " + STV_BIN_DIR +
                                           "/cadhost --open demo-positions.dxf s.scr 2>&1",
                                       kod);
    EXPECT_EQ(0, kod) << out;
    EXPECT_NE(std::string::npos, out.find("Loading SettingsDialogs : Ok\n")) << out;
    for (const char* komanda : {"Command: Param\n", "Command: SKota\n", "Command: Funk\n"})
        EXPECT_NE(std::string::npos, out.find(komanda)) << out;
    EXPECT_EQ(std::string::npos, out.find("Script line")) << out;
    EXPECT_EQ(std::string::npos, out.find("Unknown command")) << out;
}
} // namespace
} // namespace SettingsDialogsInterfaceTests
