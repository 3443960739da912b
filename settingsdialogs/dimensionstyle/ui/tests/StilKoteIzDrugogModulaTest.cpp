// The label-template group and edit as another module's dialog embeds them: from the settings
// dialogs' library.
#include "settingsdialogs/dimensionstyle/ui/StilKoteCtrlGroup.h"
#include "testkit/UiFixture.h"
#include "ui/Menu.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>
#include <vector>

namespace StilKoteIzDrugogModulaTests
{
namespace
{
namespace uit = ui::test;

// The file of the library that holds the code at p.
std::string Biblioteka(const void* p)
{
    Dl_info info{};
    return dladdr(p, &info) && info.dli_fname ? info.dli_fname : "";
}

// A wizard's dialog window with one template of its own.
class DijalogCarobnjaka : public CWnd, public AStilKoteCtrlGroupNotificationHandler
{
public:
    DijalogCarobnjaka() : m_grupa(900, 901, this)
    {
        CreateEx(0, L"Static", L"", WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr);
        m_grupa.m_edit.SubclassWindow(uitest::Control(m_hWnd, L"Edit", L"", 900, 0, RECT{10, 10, 200, 30}));
        m_grupa.m_btnKodovi.SubclassWindow(
            uitest::Control(m_hWnd, L"Button", L"...", 901, BS_PUSHBUTTON, RECT{210, 10, 240, 30}));
        uitest::Control(m_hWnd, L"Edit", L"", 902, 0, RECT{10, 40, 200, 60});
    }
    ~DijalogCarobnjaka() override { DestroyWindow(); }
    void OnStilKoteChanged(CStilKoteCtrlGroup*, CFormatTekstaKote const& format) override
    {
        promene.push_back(format.DajTekst().GetString());
    }

    CStilKoteCtrlGroup m_grupa;
    std::vector<std::wstring> promene;
};

TEST(StilKoteIzDrugogModula, TheGroupAndItsEditRunFromTheLibrary)
{
    DijalogCarobnjaka d;
    for (const void* objekat : {(const void*)&d.m_grupa, (const void*)&d.m_grupa.m_edit})
    {
        const std::string biblioteka = Biblioteka(*reinterpret_cast<void* const*>(objekat));
        EXPECT_NE(std::string::npos, biblioteka.find("SettingsDialogs.so")) << biblioteka;
    }

    CFormatTekstaKote polje;
    ASSERT_TRUE(polje.Postavi(ejskSerija, L"%n"));
    d.m_grupa.PostaviJezik(ejskSerija);
    d.m_grupa.SetFormatSource(&polje);
    d.m_grupa.Update(true);
    CString tekst;
    d.m_grupa.m_edit.GetWindowText(tekst);
    EXPECT_EQ(CString(L"%n"), tekst);

    // A code chosen from the button's menu goes in after the caret left at the end.
    uit::Focus(d.m_grupa.m_edit.m_hWnd);
    d.m_grupa.m_edit.SetSel(2, 2);
    uit::Focus(::GetDlgItem(d.m_hWnd, 902));
    uit::Driver vozac;
    vozac.ExpectMenu(0);
    uit::Click(d.m_grupa.m_btnKodovi.m_hWnd);
    ASSERT_FALSE(ui::LastPopupMenu().items.empty());
    const std::wstring kod = d.m_grupa.m_btnKodovi.GetText(0).GetString();
    d.m_grupa.m_edit.GetWindowText(tekst);
    EXPECT_EQ(L"%n" + kod, std::wstring(tekst.GetString()));
    ASSERT_FALSE(d.promene.empty());
    EXPECT_EQ(L"%n" + kod, d.promene.back());
    // Leaving the edit writes the field.
    uit::Focus(d.m_grupa.m_edit.m_hWnd);
    uit::Focus(::GetDlgItem(d.m_hWnd, 902));
    EXPECT_EQ(CString((L"%n" + kod).c_str()), polje.DajTekst());
    EXPECT_TRUE(vozac.Failures().empty());
}
} // namespace
} // namespace StilKoteIzDrugogModulaTests
