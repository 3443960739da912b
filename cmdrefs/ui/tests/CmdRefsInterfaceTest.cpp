// The module answers the loader with one object; its Setup adds the six commands of dimensions
// and specifiers under "Referenca", and the host program loads it and runs them.
#include "cmdrefs/CmdRefsInterface.h"
#include "cmdrefs/ui/DlgIzborStilaKote.h"
#include "cmdrefs/ui/KomandaEditRefInterface.h"
#include "cmdrefs/ui/KomandaEditSpecSaTablInterface.h"
#include "cmdrefs/ui/KotiranjeInterfaceImp.h"
#include "command/core/KomandaEditInterface.h"
#include "command/core/KotiranjeInterface.h"
#include "testkit/RunProgram.h"
#include "testkit/UlazModula.h"
#include "testkit/ScratchFolder.h"
#include "hostcadsvc/AcadCmndRegistry.h"
#include "tvdll/TvDllInterface.h"
#include "ui/DialogTemplate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace CmdRefsInterfaceTests
{
namespace
{
TvGetDllInterfaceFn Ulaz()
{
    return UlazModula("CmdRefs");
}

TEST(CmdRefsInterfaceTest, OneInterfaceWithoutRegistriesAndAnExtensionModule)
{
    const HMODULE modul = OcekujInterfejsModula(Ulaz());
    ASSERT_NE(nullptr, modul);
    Ulaz()()->InitDocument(nullptr);
    Ulaz()()->Cleanup(nullptr);
    // The style choice and one-specifier dialogs are the module's own resources.
    EXPECT_NE(nullptr, ui::FindDialogTemplateIn(modul, CDlgIzborStilaKote::IDD));
    EXPECT_NE(nullptr, ui::FindDialogTemplateIn(modul, 1007));
}

TEST(CmdRefsInterfaceTest, SetupAddsTheSixCommandsOfTheTableAndTheDimensioningService)
{
    for (int tip = 0; tip <= 16; ++tip)
        AKomandaEditInterface::Register(tip, nullptr);
    AKotiranjeInterface::Register(nullptr);
    const OCArray<CAcadInfo>& sve = CAcadCmndRegistry::Instance()->GetEntries();
    const int pre = static_cast<int>(sve.GetSize());
    CCmdRefsInterface interfejs;
    EXPECT_EQ(1, interfejs.Setup(nullptr));
    EXPECT_EQ(nullptr, interfejs.GetCommandRegistry());
    EXPECT_EQ(nullptr, interfejs.GetClassRegistry());
    ASSERT_EQ(pre + 6, sve.GetSize());

    struct Red
    {
        const wchar_t *naziv, *opis, *stavka;
        int red;
        const wchar_t *slika, *dodatak;
    };
    const Red tabela[] = {
        {L"Kota", L"Crtanje nove kote. Promena tekuceg stila kote.", L"Kota", 2010, L"Kota", L"Kota"},
        {L"Vskota", L"Crtanje nove visesegmentne kote", L"Visesegmentna kota", 2012, L"Vskota",
         L"Visesegmentna kota"},
        {L"Spec", L"Formiranje specifikatora za selektovani entitet.", L"Specifikator", 2020, L"Specifikator",
         L"Specifikator"},
        {L"TSpec", L"Formiranje specifikatora  sa tablicom za selektovani entitet.",
         L"Specifikator sa tablicom", 2025, L"SpecTabl", L""},
        {L"MSpec", L"Formiranje niza specifikatora za sve entitete u izabranom preseku.",
         L"Multispecifikator", 2030, L"Multispecifikator", L""},
        {L"OSpec", L"Postavljanje specifikatora svih pozicija oplate.", L"Specifikatori cele oplate", 2035,
         L"SpecifikatoriCeleOplate", L""},
    };
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        const Red& t = tabela[i];
        const CAcadInfo& z = sve[pre + i];
        EXPECT_TRUE(z.m_bHasCommand && z.m_bHasMenu && z.m_bHasToolbar);
        EXPECT_EQ(CString(t.naziv), z.m_strName);
        EXPECT_EQ(CString(t.opis), z.m_strDescription);
        ASSERT_NE(nullptr, z.m_pfnHandler);
        EXPECT_EQ(0, z.m_bTransparent);
        EXPECT_EQ(CString(L"Referenca"), z.m_strMenu);
        EXPECT_EQ(CString(t.stavka), z.m_strItem);
        EXPECT_EQ(t.red, z.m_nMenuOrder);
        EXPECT_EQ(1, z.m_bShowCommandName);
        EXPECT_EQ(CString(L"Referenca"), z.m_toolbar.m_strToolbar);
        EXPECT_EQ(CString(t.stavka), z.m_toolbar.m_strButton);
        EXPECT_EQ(CString(t.slika), z.m_toolbar.m_strSmallImage);
        EXPECT_EQ(CString(t.slika), z.m_toolbar.m_strLargeImage);
        EXPECT_EQ(t.red, z.m_toolbar.m_nOrder);
        EXPECT_EQ(CString(t.dodatak), z.m_toolbar.m_strExtra);
        // Without input every handler ends at once.
        z.m_pfnHandler();
    }
    // The editing hooks come with their commands: dimensions and specifiers without a table are
    // type 11, specifiers with a table type 14.
    for (int tip = -1; tip <= 16; ++tip)
    {
        std::unique_ptr<AKomandaEditInterface> kukica(AKomandaEditInterface::Factory(tip));
        if (tip == 11)
            EXPECT_NE(nullptr, dynamic_cast<CKomandaEditRefInterface*>(kukica.get()));
        else if (tip == 14)
            EXPECT_NE(nullptr, dynamic_cast<CKomandaEditSpecSaTablInterface*>(kukica.get()));
        else
            EXPECT_EQ(nullptr, kukica) << tip;
    }
    AKomandaEditInterface::Register(11, nullptr);
    // Each call of the dimensioning factory gives a new service.
    std::unique_ptr<AKotiranjeInterface> kotiranje(AKotiranjeInterface::Factory()),
        druga(AKotiranjeInterface::Factory());
    EXPECT_NE(nullptr, dynamic_cast<CKotiranjeInterfaceImp*>(kotiranje.get()));
    EXPECT_NE(kotiranje, druga);
    AKotiranjeInterface::Register(nullptr);
}

// The UTF-16 text of a file, as wide characters; empty when there is none.
std::wstring Utf16(const std::filesystem::path& putanja)
{
    std::ifstream in(putanja, std::ios::binary);
    const std::string bajtovi((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::wstring tekst;
    for (size_t i = 0; i + 1 < bajtovi.size(); i += 2)
        tekst += (wchar_t)((unsigned char)bajtovi[i] | (unsigned char)bajtovi[i + 1] << 8);
    return tekst;
}

// The host program loads the module; each command runs on an empty drawing and the next line is
// a command again; the menu file lists the commands under "Referenca" by their numbers.
TEST(CmdRefsInterfaceTest, TheHostProgramLoadsTheModuleAndRunsItsCommands)
{
    CScratchFolder folder;
    const std::string f = folder.Path().string();
    std::ofstream(folder.Path() / "refs.scr") << "Kota\nkw Izlaz\nVskota\nenter\nSpec\nkw Izlaz\nTSpec\nkw "
                                                 "Izlaz\nMSpec\nkw Izlaz\nOSpec\nKota\nenter\n";
    int kod = -1;
    const std::string out =
        RunProgram("cd '" + f + "' && " + STV_BIN_DIR + "/cadhost refs.scr 2>/dev/null", kod);
    ASSERT_EQ(0, kod) << out;
    EXPECT_NE(std::string::npos,
              out.find("Loading Command : Ok\nLoading CmdRefs : Ok\nLoading CmdSections : Ok\n"))
        << out;
    // "Kota" ends at "Izlaz" and at an empty answer, "Vskota" at an empty answer, the specifier
    // commands at "Izlaz".
    const std::string pocetak = "\nPocetna tacka kote [Set/Izlaz/isKljucivanje] <Izlaz>:";
    const std::string kota = "Command: Kota\n" + pocetak;
    const std::string izbor = "\nSelektovanje objekta [Set/Izlaz]:";
    EXPECT_NE(std::string::npos,
              out.find(kota + "Command: Vskota\n" + pocetak + "Command: Spec\n" + izbor + "Command: TSpec\n" +
                       izbor + "Command: MSpec\n\nPrva tacka preseka [Set/Izlaz] <Izlaz>:Command: OSpec\n" +
                       kota + "Stavrix7 unloaded."))
        << out;
    EXPECT_EQ(std::string::npos, out.find("Unknown command")) << out;
    EXPECT_EQ(std::string::npos, out.find("Script line")) << out;

    std::vector<std::wstring> stavke;
    const std::wstring meni = Utf16(folder.Path() / "local" / "ZvxCUIScript.txt");
    for (size_t i = meni.find(L"menu|Referenca|"); i != std::wstring::npos;
         i = meni.find(L"menu|Referenca|", i + 1))
    {
        const size_t od = i + 15;
        stavke.push_back(meni.substr(od, meni.find(L'|', od) - od));
    }
    const std::vector<std::wstring> ocekivane = {L"Kota",
                                                 L"Visesegmentna kota",
                                                 L"Specifikator",
                                                 L"Specifikator sa tablicom",
                                                 L"Multispecifikator",
                                                 L"Specifikatori cele oplate"};
    EXPECT_EQ(ocekivane, stavke);
}
// The style name of each dimension of a saved drawing, by its handle.
std::map<std::string, std::string> StiloviKota(const std::filesystem::path& crtez)
{
    std::ifstream in(crtez);
    std::vector<std::string> l;
    for (std::string red; std::getline(in, red);)
        l.push_back(red.size() && red.back() == '\r' ? red.substr(0, red.size() - 1) : red);
    std::map<std::string, std::string> stilovi;
    for (size_t i = 0; i + 3 < l.size(); ++i)
    {
        if (l[i] != "  0" || l[i + 1] != "S4KOTA" || l[i + 2] != "  5") continue;
        const std::string rucka = l[i + 3];
        // The style is the first text of the reference's own record.
        size_t j = i + 4;
        while (j < l.size() && l[j] != "AReferenca")
            ++j;
        while (j + 1 < l.size() && l[j] != "  1")
            ++j;
        if (j + 1 < l.size()) stilovi[rucka] = l[j + 1];
    }
    return stilovi;
}

// EEdit on two series dimensions gives both the style chosen for their class, kept through
// SAVEAS and OPEN; the third series dimension, not selected, keeps its own.
TEST(CmdRefsInterfaceTest, EEditGivesTheSelectedDimensionsTheChosenStyle)
{
    CScratchFolder folder;
    std::filesystem::copy_file(std::filesystem::path(STV_SOURCE_DIR) / "scripts" / "demo-slab-styles.dxf",
                               folder.Path() / "ploca.dxf");
    const std::map<std::string, std::string> pre = StiloviKota(folder.Path() / "ploca.dxf");
    ASSERT_EQ("Default", pre.at("36"));
    ASSERT_EQ("Default", pre.at("50"));
    ASSERT_EQ("Default", pre.at("51"));
    std::ofstream(folder.Path() / "stil.scr")
        << "OPEN ploca.dxf\nEEdit\nselect 36 50\ndialog 1004\nitem 1058 1\nok\n"
           "enter\nSAVEAS stil.dxf\nOPEN stil.dxf\nSAVEAS ponovo.dxf\n";
    int kod = -1;
    const std::string out = RunProgram(
        "cd '" + folder.Path().string() + "' && " + STV_BIN_DIR + "/cadhost stil.scr 2>/dev/null", kod);
    ASSERT_EQ(0, kod) << out;
    EXPECT_EQ(std::string::npos, out.find("Unknown command")) << out;
    std::map<std::string, std::string> ocekivani = pre;
    ocekivani["36"] = ocekivani["50"] = "Razmak e";
    EXPECT_EQ(ocekivani, StiloviKota(folder.Path() / "ponovo.dxf"));
}
} // namespace
} // namespace CmdRefsInterfaceTests
