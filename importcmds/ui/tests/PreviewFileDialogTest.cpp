// The file dialog with the comment preview: its texts in open and save mode, the comment of the
// highlighted exchange file (after a folder change the first notification ignored, the file
// already remembered invalidating nothing, a file that is no exchange file or a damaged one
// showing the label alone, a long comment cut), the path after OK and Cancel, the resource
// handle popped on every path, and the host script's file line.
#include "importcmds/exchange/KomentarRazmene.h"
#include "importcmds/ui/PreviewFileDialog.h"
#include "testkit/CommandLineFixture.h"
#include "testkit/PisacRazmene.h"
#include "ui/DialogTemplate.h"
#include "ui/Driver.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"
#include "host/ScriptInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

namespace PreviewFileDialogTests
{
namespace
{
const int kModul = 0;
typedef CPreviewFileDialog Dlg;

// Works the next file dialog with the steps, then ends it with the button (0 leaves it open).
class CVozac : public ui::Driver
{
public:
    CVozac() : m_pre(ui::GetDriver()) { ui::SetDriver(this); }
    ~CVozac() override { ui::SetDriver(m_pre); }
    void OnDialog(CDialog& dialog) override
    {
        auto* d = dynamic_cast<Dlg*>(&dialog);
        if (!d || !m_koraci) return;
        auto koraci = std::move(m_koraci);
        m_koraci = nullptr;
        koraci(*d);
        if (m_dugme && IsWindow(d->m_hWnd) && !d->IsEnded())
            d->SendMessage(WM_COMMAND, MAKEWPARAM(m_dugme, BN_CLICKED),
                           (LPARAM)d->GetDlgItem(m_dugme)->m_hWnd);
        ui::test::Pump();
    }
    int OnMessageBox(const wchar_t*, const wchar_t*, UINT) override { return 0; }

    std::function<void(Dlg&)> m_koraci;
    int m_dugme = IDCANCEL;

private:
    ui::Driver* m_pre;
};

std::wstring Tekst(CWnd& d, int id)
{
    CString s;
    d.GetDlgItem(id)->GetWindowText(s);
    return s.GetString();
}

class PreviewFileDialogTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        Dlg::RegistrujResurse((HINSTANCE)&kModul);
        m_folder = std::filesystem::temp_directory_path() / ("stv-pregled-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        Razmena("beam.ps4", u"Greda POS 12");
        Razmena("other.ps4", u"Ploca");
        Razmena("dugacak.ps4", std::u16string(300, u'x'));
        // A comment whose length runs far past the file.
        CPisacRazmene w;
        w.Int(0).Int(0).Int(-2).Int(0x7FFFFFFF);
        ASSERT_EQ(AFiler::rOk, CPisacRazmene::Snimi(w.bajtovi, Putanja("damaged.ps4").c_str()));
        std::ofstream(m_folder / "plain.ps4") << "not an exchange file";
    }
    void TearDown() override
    {
        std::filesystem::remove_all(m_folder);
        CommandLineFixture::TearDown();
    }
    std::wstring Putanja(const char* ime) const { return (m_folder / ime).wstring(); }
    void Razmena(const char* ime, const std::u16string& komentar)
    {
        CPisacRazmene w;
        w.Int(0).Int(0).Tekst(komentar).Ints({0, 0, 0, 0, 0});
        ASSERT_EQ(AFiler::rOk, CPisacRazmene::Snimi(w.bajtovi, Putanja(ime).c_str()));
    }
    INT_PTR Izbor(CString& path, BOOL otvaranje = TRUE, const wchar_t* naslov = nullptr)
    {
        return gfnIzborFajlaSaPregledom(path, otvaranje, L"ps4", L"start.ps4", OFN_HIDEREADONLY,
                                        L"Pylomar (*.ps4)|*.ps4||", nullptr, naslov);
    }

    std::filesystem::path m_folder;
    CVozac m_vozac;
};
} // namespace

TEST_F(PreviewFileDialogTest, TextsOfTheOpenAndTheSaveDialog)
{
    struct Case
    {
        const char* name;
        BOOL otvaranje;
        const wchar_t* naslov;
        const wchar_t* ok;
        const wchar_t* naslovDijaloga;
    };
    const Case cases[] = {
        {"open, own title", TRUE, nullptr, L"Ucitaj", L"Open"},
        {"save, own title", FALSE, nullptr, L"Snimi", L"Save As"},
        {"a title given", TRUE, L"Import armature", L"Ucitaj", L"Import armature"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::wstring ok, naslov, cancel, lokacija, ime, tip, komentar;
        m_vozac.m_koraci = [&](Dlg& d)
        {
            ok = Tekst(d, IDOK);
            cancel = Tekst(d, IDCANCEL);
            lokacija = Tekst(d, ui::kFolderLabel);
            ime = Tekst(d, ui::kFileNameLabel);
            tip = Tekst(d, ui::kFileTypeLabel);
            komentar = Tekst(d, Dlg::kKomentar);
            CString s;
            d.GetWindowText(s);
            naslov = s.GetString();
        };
        CString path;
        EXPECT_EQ(IDCANCEL, Izbor(path, c.otvaranje, c.naslov));
        EXPECT_EQ(c.ok, ok);
        EXPECT_EQ(c.naslovDijaloga, naslov);
        EXPECT_EQ(L"Cancel", cancel);
        EXPECT_EQ(L"Lokacija", lokacija);
        EXPECT_EQ(L"Ime fajla", ime);
        EXPECT_EQ(L"Tip fajla", tip);
        EXPECT_EQ(L"Komentar: ", komentar);
    }
}

TEST_F(PreviewFileDialogTest, TheCommentOfTheHighlightedFile)
{
    std::vector<std::wstring> redovi;
    int invalidacije = -1;
    m_vozac.m_koraci = [&](Dlg& d)
    {
        auto red = [&] { redovi.push_back(Tekst(d, Dlg::kKomentar)); };
        ui::ChangeFolder(d, m_folder.wstring());
        ui::HighlightFile(d, L"beam.ps4");
        red(); // ignored: the first after the folder change
        ui::HighlightFile(d, L"beam.ps4");
        red();
        const int pre = ui::test::Invalidations(d.m_hWnd);
        ui::HighlightFile(d, L"beam.ps4");
        invalidacije = ui::test::Invalidations(d.m_hWnd) - pre;
        ui::ChangeFolder(d, m_folder.wstring());
        red();
        ui::HighlightFile(d, L"other.ps4");
        red();
        ui::HighlightFile(d, L"other.ps4");
        red();
        for (const char* ime : {"plain.ps4", "damaged.ps4", "missing.ps4", "dugacak.ps4"})
        {
            ui::HighlightFile(d, (m_folder / ime).wstring());
            red();
        }
    };
    CString path;
    EXPECT_EQ(IDCANCEL, Izbor(path));
    const std::vector<std::wstring> ocekivani = {
        L"Komentar: ",
        L"Komentar: Greda POS 12",
        L"Komentar: ",
        L"Komentar: ",
        L"Komentar: Ploca",
        L"Komentar: ",
        L"Komentar: ",
        L"Komentar: ",
        L"Komentar: " + std::wstring(200, L'x'),
    };
    EXPECT_EQ(ocekivani, redovi);
    EXPECT_EQ(0, invalidacije);
}

// The dialog's path comes back after OK and after Cancel; the module's resources are popped on
// every path, also when the dialog is left by an exception.
TEST_F(PreviewFileDialogTest, PathAfterOkAndCancelAndTheResourceHandle)
{
    const int dubina = ui::ResourceModuleDepth();
    CString path;
    m_vozac.m_koraci = [&](Dlg& d) { ui::HighlightFile(d, Putanja("beam.ps4")); };
    EXPECT_EQ(IDCANCEL, Izbor(path));
    EXPECT_EQ(L"start.ps4", std::wstring(path.GetString()));
    EXPECT_EQ(dubina, ui::ResourceModuleDepth());

    m_vozac.m_dugme = 0;
    m_vozac.m_koraci = [&](Dlg& d) { ui::ChooseFile(d, Putanja("other.ps4"), 0); };
    EXPECT_EQ(IDOK, Izbor(path));
    EXPECT_EQ(Putanja("other.ps4"), std::wstring(path.GetString()));
    EXPECT_EQ(dubina, ui::ResourceModuleDepth());

    m_vozac.m_koraci = [](Dlg&) { throw std::runtime_error("left"); };
    EXPECT_THROW(Izbor(path), std::runtime_error);
    EXPECT_EQ(dubina, ui::ResourceModuleDepth());
}

// The host script's file line answers this dialog as the plain one: the file is highlighted
// (its comment read) before OK.
TEST_F(PreviewFileDialogTest, TheScriptsFileLine)
{
    host::ScriptDriver script;
    ui::Driver* pre = ui::GetDriver();
    ui::SetDriver(&script);
    host::Input().Clear();
    host::Input().Push(L"file \"" + Putanja("beam.ps4") + L"\"", 1);
    CString path;
    const INT_PTR rezultat = Izbor(path);
    ui::SetDriver(pre);
    EXPECT_EQ(IDOK, rezultat);
    EXPECT_EQ(Putanja("beam.ps4"), std::wstring(path.GetString()));
}

// The comment reader alone on a record whose comment is cut short.
TEST_F(PreviewFileDialogTest, CommentOfAFileAndOfNone)
{
    EXPECT_EQ(L"Greda POS 12", std::wstring(KomentarFajlaRazmene(Putanja("beam.ps4").c_str()).GetString()));
    EXPECT_EQ(L"", std::wstring(KomentarFajlaRazmene(CString()).GetString()));
    EXPECT_EQ(L"", std::wstring(KomentarFajlaRazmene(Putanja("damaged.ps4").c_str()).GetString()));
}
} // namespace PreviewFileDialogTests
