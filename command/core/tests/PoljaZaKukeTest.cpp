// The end kinds a bar end may take, in the order of their numbers; the splice marked.
#include "command/core/PoljaZaKuke.h"
#include "ui/CComboBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PoljaZaKukeTests
{
namespace
{
// The combo needs a real parent window, so a hidden popup is made first; each ASSERT stops the
// test if a window is missing.
TEST(PoljaZaKukeTest, TheComboListsTheNineEndKindsAgainEachTime)
{
    CWnd dialog;
    ASSERT_TRUE(dialog.CreateEx(0, L"Dialog", L"", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 200, 100), &dialog, 100));
    // An entry from before the fill: the list expected below has no such row, so the fill has to
    // empty the combo.
    combo.AddString(L"stara");
    // The second pass fills a combo that already holds the nine rows; appending would give
    // eighteen.
    for (int puta = 0; puta < 2; ++puta)
    {
        PopuniPoljaZaKuke(combo);
        std::vector<std::wstring> redovi;
        for (int i = 0; i < combo.GetCount(); ++i)
        {
            CString t;
            combo.GetLBText(i, t);
            redovi.push_back(t.GetString());
        }
        EXPECT_EQ(
            (std::vector<std::wstring>{L"Kuka", L"Pokazivac", L"Pokazivac +", L"Kontra pokazivac",
                                       L"Kontra pokazivac +", L"Tacka", L"Navoj", L"Spojnica*", L"Slobodan"}),
            redovi);
    }
    combo.DestroyWindow();
    dialog.DestroyWindow();
}
} // namespace
} // namespace PoljaZaKukeTests
