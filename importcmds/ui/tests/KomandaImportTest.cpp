// The import command's ways out: Cancel of the file, a file that does not load, a kind without
// options, Cancel of the anchorage dialog, Esc in the placement and a conversion with nothing to
// convert all end silently, create nothing, pop the resource handle and leave the
// large-coordinate check on.
#include "entitystore/ProveraVelikihKoordinata.h"
#include "importcmds/ui/ImportPylomarParamsDlg.h"
#include "importcmds/ui/KomandaImport.h"
#include "importcmds/ui/PreviewFileDialog.h"
#include "testkit/CrtezFixture.h"
#include "testkit/PisacRazmene.h"
#include "ui/DialogTemplate.h"
#include "ui/Driver.h"
#include "host/ScriptInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace KomandaImportTests
{
namespace
{
const int kModul = 0;

class KomandaImportTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        CImportPylomarParamsDlg::RegistrujResurse((HINSTANCE)&kModul);
        CPreviewFileDialog::RegistrujResurse((HINSTANCE)&kModul);
        m_folder = std::filesystem::temp_directory_path() / ("stv-imp-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        // Kind 0 without outline, bars or series; kind 3 unknown.
        Razmena("prazna.ps4", 0, {0, 0, 0, 0, 0});
        Razmena("tip3.ps4", 3, {});
        std::ofstream(m_folder / "tekst.ps4") << "not an exchange file";
        m_pre = ui::GetDriver();
        ui::SetDriver(&m_script);
    }
    void TearDown() override
    {
        ui::SetDriver(m_pre);
        std::filesystem::remove_all(m_folder);
        CrtezFixture::TearDown();
    }
    void Razmena(const char* ime, int tip, std::vector<int> const& ostatak)
    {
        CPisacRazmene w;
        w.Int(0).Int(tip).Tekst(u"");
        for (int v : ostatak)
            w.Int(v);
        ASSERT_EQ(AFiler::rOk, CPisacRazmene::Snimi(w.bajtovi, (m_folder / ime).wstring().c_str()));
    }
    std::wstring Putanja(const char* ime) const { return (m_folder / ime).wstring(); }

    std::filesystem::path m_folder;
    host::ScriptDriver m_script;
    ui::Driver* m_pre = nullptr;
};
} // namespace

TEST_F(KomandaImportTest, EveryWayOutIsSilent)
{
    struct Case
    {
        const char* name;
        std::vector<std::wstring> linije;
    };
    const Case cases[] = {
        {"file cancelled", {L"file cancel"}},
        {"not an exchange file", {L"file \"" + Putanja("tekst.ps4") + L"\""}},
        {"unknown kind", {L"file \"" + Putanja("tip3.ps4") + L"\""}},
        {"anchorage cancelled", {L"file \"" + Putanja("prazna.ps4") + L"\"", L"dialog 27000", L"cancel"}},
        {"placement cancelled", {L"file \"" + Putanja("prazna.ps4") + L"\"", L"dialog 27000", L"ok", L"esc"}},
        {"nothing to convert",
         {L"file \"" + Putanja("prazna.ps4") + L"\"", L"dialog 27000", L"ok", L"pt 10,5"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int dubina = ui::ResourceModuleDepth();
        const size_t pre = ModelSpace(*m_db).size();
        host::Input().Clear();
        for (const std::wstring& l : c.linije)
            host::Input().Push(l, 1);
        Output();
        // Left off by whatever ran before: every run ends with the check on.
        CProveraVelikihKoordinata::m_bIskljuciProveru = 1;
        ImportPylomar5();
        EXPECT_EQ(0, CProveraVelikihKoordinata::m_bIskljuciProveru);
        EXPECT_EQ(dubina, ui::ResourceModuleDepth());
        EXPECT_EQ(pre, ModelSpace(*m_db).size());
        EXPECT_TRUE(host::Input().Empty());
        // The placement's prompt alone.
        std::wstring izlaz = Output();
        for (size_t i; (i = izlaz.find(L"\nReferentna tacka:")) != std::wstring::npos;)
            izlaz.erase(i, 18);
        EXPECT_EQ(L"", izlaz);
    }
}
} // namespace KomandaImportTests
