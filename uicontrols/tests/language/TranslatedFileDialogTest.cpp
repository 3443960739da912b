#include "uicontrols/TranslatedFileDialog.h"

#include "../EditTestSupport.h"

#include "coresvc/Translator.h"
#include "os/CodePage.h"
#include "tools/ulngen/UlnWriter.h"
#include "ui/DialogTemplate.h"

#include <cstdlib>
#include <filesystem>

namespace TranslatedFileDialogTests
{
namespace
{
// The user interface in English, from a dictionary of the test's own.
class TranslatedFileDialogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::path path = std::filesystem::path(std::getenv("STV_TEST_DIR")) / "Jezik.uln";
        std::vector<std::wstring> dropped;
        std::string error;
        ASSERT_TRUE(gfnWriteUln(path, {{L"Serbian", 0, 1250}, {L"English", 1, 1252}},
                                {{L"Ucitaj", L"Open"},
                                 {L"Snimi kao...", L"Save as"},
                                 {L"Snimi", L"Save"},
                                 {L"Cancel", L"Quit"},
                                 {L"Lokacija", L"Look in"},
                                 {L"Ime fajla", L"File name"},
                                 {L"Tip fajla", L"File type"}},
                                dropped, error))
            << error;
        ASSERT_EQ(1, gPyLang.Init(1, path.wstring().c_str()));
        depth = ui::ResourceModuleDepth();
    }

    // The texts of the live file dialog: caption, OK, Cancel, folder, name and type labels.
    static std::vector<std::wstring> Texts(CDialog& dialog)
    {
        std::vector<std::wstring> texts{edittest::Text(dialog)};
        for (int id : {IDOK, IDCANCEL, ui::kFolderLabel, ui::kFileNameLabel, ui::kFileTypeLabel})
            texts.push_back(edittest::Text(*dialog.GetDlgItem(id)));
        return texts;
    }

    ui::test::Driver driver;
    int depth = 0;
    const wchar_t* filter = L"Text|*.txt|Any|*.*||";
};
} // namespace

TEST_F(TranslatedFileDialogTest, CaptionButtonsAndLabelsAreTranslated)
{
    const struct
    {
        int open;
        const wchar_t* title;
        std::vector<std::wstring> texts;
    } cases[] = {
        {1, nullptr, {L"Open", L"Open", L"Quit", L"Look in", L"File name", L"File type"}},
        {0, nullptr, {L"Save as", L"Save", L"Quit", L"Look in", L"File name", L"File type"}},
        {0, L"Izvoz", {L"Izvoz", L"Save", L"Quit", L"Look in", L"File name", L"File type"}},
    };
    for (const auto& c : cases)
    {
        std::vector<std::wstring> seen;
        int inside = -1;
        driver.ExpectFile(L"izvestaj.txt", 2,
                          [&](CDialog& dialog)
                          {
                              seen = Texts(dialog);
                              inside = ui::ResourceModuleDepth();
                          });
        CString path;
        DWORD filterIndex = 1;
        EXPECT_EQ(IDOK, gfnStartTranslatedFileDialog(path, c.open, L"txt", L"start.txt", OFN_HIDEREADONLY,
                                                     filter, nullptr, c.title, &filterIndex));
        EXPECT_EQ(seen, c.texts);
        EXPECT_EQ(inside, depth + 1);
        EXPECT_EQ(ui::ResourceModuleDepth(), depth);
        EXPECT_EQ(std::filesystem::path(path.GetString()).filename(), L"izvestaj.txt");
        EXPECT_EQ(filterIndex, 2u);
    }
    EXPECT_TRUE(driver.Failures().empty());
}

TEST_F(TranslatedFileDialogTest, CancelGivesTheInitialNameAndKeepsTheFilter)
{
    int shownFilter = -1;
    driver.ExpectFile(std::nullopt, 0,
                      [&](CDialog& dialog) {
                          shownFilter =
                              (int)SendDlgItemMessageW(dialog.m_hWnd, ui::kFilterCombo, CB_GETCURSEL, 0, 0);
                      });
    CString path = L"unchanged";
    DWORD filterIndex = 2;
    EXPECT_EQ(IDCANCEL, gfnStartTranslatedFileDialog(path, 1, L"txt", L"start.txt", OFN_HIDEREADONLY, filter,
                                                     nullptr, nullptr, &filterIndex));
    EXPECT_EQ(path, CString(L"start.txt"));
    EXPECT_EQ(filterIndex, 2u);
    EXPECT_EQ(shownFilter, 1); // the second filter, as asked
    EXPECT_EQ(ui::ResourceModuleDepth(), depth);
    // No driver answer at all: Cancel too, and no index pointer is fine.
    driver.ExpectFile(std::nullopt);
    EXPECT_EQ(IDCANCEL,
              gfnStartTranslatedFileDialog(path, 0, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(path, CString(L""));
    EXPECT_TRUE(driver.Failures().empty());
}

} // namespace TranslatedFileDialogTests
