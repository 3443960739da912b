// Switching pages that bind a control group: two pages sharing one dialog store the typed
// value into the old page's record before the dialog is bound to the new one; a dialog of
// another page is shown before the old one is hidden, and a hidden dialog's group is unbound.
#include "settingsdialogs/parameters/ui/SimbolCtrlGroups.h"

#include "testkit/UiFixture.h"
#include "ui/DialogTemplate.h"
#include "ui/TestDriver.h"
#include "uicontrols/DlgPage/PageDialog.h"
#include "uicontrols/DlgPage/PageFrameProvider.h"
#include "uicontrols/DlgPage/PageManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PromenaStraneTests
{
namespace uit = ui::test;

namespace
{
HINSTANCE const kModul = (HINSTANCE)0x5711;
constexpr UINT kOkvir = 800, kDijalogPokazivaca = 801, kDijalogTacke = 802;
constexpr int kVelicina = 1001, kZastavica = 1002, kBoja = 1003;

std::vector<std::string> gDnevnik;

void RegistrujSablone()
{
    auto item = [](const wchar_t* cls, int id, DWORD style, RECT r)
    { return ui::DialogItem{cls, L"", id, style | WS_VISIBLE | WS_TABSTOP, 0, r}; };
    ui::DialogTemplate okvir;
    okvir.id = kOkvir;
    okvir.caption = L"Parametri";
    okvir.style = WS_POPUP | WS_CAPTION;
    okvir.rect = {0, 0, 300, 200};
    okvir.items = {item(L"Button", IDOK, BS_DEFPUSHBUTTON, {200, 170, 40, 14})};
    ui::DialogTemplate pokazivac;
    pokazivac.id = kDijalogPokazivaca;
    pokazivac.style = WS_CHILD | DS_CONTROL;
    pokazivac.rect = {0, 0, 150, 80};
    pokazivac.items = {item(L"Edit", kVelicina, WS_BORDER, {5, 5, 60, 12}),
                       item(L"Button", kZastavica, BS_AUTOCHECKBOX, {5, 25, 60, 12}),
                       item(L"Button", kBoja, BS_PUSHBUTTON, {70, 25, 30, 12})};
    ui::DialogTemplate tacka = pokazivac;
    tacka.id = kDijalogTacke;
    ui::DialogTemplate sablon[] = {okvir, pokazivac, tacka};
    ui::RegisterDialogTemplates(kModul, sablon, 3);
}

class Okvir : public CDialog, public APageFrameProvider
{
public:
    Okvir() : CDialog(kOkvir)
    {
        RegistrujSablone();
        Create(kOkvir);
        ShowWindow(SW_SHOW);
    }
    ~Okvir() override { DestroyWindow(); }
    CRect GetPageFrame() const override { return CRect(10, 20, 210, 120); }
};

// A page that edits one pointer record.
class Strana : public CPage
{
public:
    Strana(const wchar_t* ime, CPageDialog* dijalog, int id, epgPokazivac* zapis)
        : CPage(ime, dijalog), m_id(id), zapis(zapis)
    {
    }
    EPageID GetPageID() const override { return EPageID(m_id); }

    int m_id;
    epgPokazivac* zapis;
};

// The pointer child dialog: its group is bound to the shown page's record.
class DijalogPokazivaca : public CPageDialog, public APokazivacCtrlGroupNotificationHandler
{
public:
    DijalogPokazivaca(UINT sablon, std::string ime)
        : CPageDialog(sablon, nullptr), grupa(kVelicina, kZastavica, kBoja, this), m_ime(std::move(ime))
    {
    }
    int OnInitPageDialog() override
    {
        CDataExchange dx(this, FALSE);
        grupa.DoDataExchange(&dx);
        return 1;
    }
    void BindControlsToSources(bool bind, CPage* page) override
    {
        grupa.SetSource(bind ? static_cast<Strana*>(page)->zapis : nullptr);
    }
    void OnSourceChanged(CPokazivacCtrlGroup*, epgPokazivac*) override { MyAttributeChanged(); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SHOWWINDOW) gDnevnik.push_back((wParam ? "show " : "hide ") + m_ime);
        return CPageDialog::WindowProc(message, wParam, lParam);
    }

    CPokazivacCtrlGroup grupa;

private:
    std::string m_ime;
};

struct Postava
{
    Postava()
    {
        d = new DijalogPokazivaca(kDijalogPokazivaca, "D");
        e = new DijalogPokazivaca(kDijalogTacke, "E");
        manager.AddDialog(d);
        manager.AddDialog(e);
        manager.AddPage(a = new Strana(L"A", d, 1, &zapisA), nullptr);
        manager.AddPage(b = new Strana(L"B", d, 2, &zapisB), nullptr);
        manager.AddPage(c = new Strana(L"C", e, 3, &zapisC), nullptr);
    }
    HWND Edit(CPageDialog* dijalog) const { return ::GetDlgItem(dijalog->m_hWnd, kVelicina); }

    Okvir okvir;
    CPageManager manager{&okvir};
    epgPokazivac zapisA, zapisB, zapisC;
    DijalogPokazivaca *d, *e;
    Strana *a, *b, *c;
};
} // namespace

TEST(PromenaStrane, ASharedDialogStoresTheTypedValueIntoTheOldRecordFirst)
{
    Postava p;
    p.zapisB.m_dVelicina = 0.004;
    p.manager.PageSelected(p.a, nullptr);
    uit::Focus(p.Edit(p.d));
    ::SetWindowTextW(p.Edit(p.d), L"2.5");
    EXPECT_DOUBLE_EQ(p.zapisA.m_dVelicina, 0.001); // typing stores nothing yet
    p.manager.PageSelected(p.b, p.a);
    EXPECT_DOUBLE_EQ(p.zapisA.m_dVelicina, 0.0025);
    EXPECT_DOUBLE_EQ(p.zapisB.m_dVelicina, 0.004);
    wchar_t tekst[32] = {};
    ::GetWindowTextW(p.Edit(p.d), tekst, 32);
    EXPECT_EQ(std::wstring(tekst), L"4.0 mm");
    EXPECT_TRUE(p.d->IsWindowVisible());
}

TEST(PromenaStrane, AnotherDialogIsShownBeforeTheOldIsHiddenAndUnbound)
{
    Postava p;
    p.manager.PageSelected(p.a, nullptr);
    gDnevnik.clear();
    p.manager.PageSelected(p.c, p.a);
    EXPECT_EQ(gDnevnik, (std::vector<std::string>{"show E", "hide D"}));
    EXPECT_FALSE(p.d->IsWindowVisible());
    // The hidden dialog's group is unbound: its notifications reach no record.
    ::SetWindowTextW(p.Edit(p.d), L"7");
    p.d->grupa.OnEditNKillFocus(kVelicina);
    p.d->grupa.OnButtonClicked(kZastavica);
    EXPECT_DOUBLE_EQ(p.zapisA.m_dVelicina, 0.001);
    EXPECT_EQ(p.zapisA.m_bSopstvenaBoja, 0);
}
// Hidden first (the reverse order), the dialog's focused edit loses the focus as it hides, while
// its group still holds the old record: the typed value lands there.
TEST(PromenaStrane, HidingTheFocusedEditsDialogKillsItsFocusWhileStillBound)
{
    Postava p;
    p.manager.PostaviObrnutRedosledPozivaPriPromeniStrane(1);
    p.manager.PageSelected(p.a, nullptr);
    uit::Focus(p.Edit(p.d));
    ::SetWindowTextW(p.Edit(p.d), L"3.5");
    gDnevnik.clear();
    p.manager.PageSelected(p.c, p.a);
    EXPECT_EQ(gDnevnik, (std::vector<std::string>{"hide D", "show E"}));
    EXPECT_DOUBLE_EQ(p.zapisA.m_dVelicina, 0.0035);
    EXPECT_NE(::GetFocus(), p.Edit(p.d));
    EXPECT_DOUBLE_EQ(p.zapisC.m_dVelicina, 0.001);
}
} // namespace PromenaStraneTests

namespace PromenaStraneTests
{
namespace
{
// Notes the record's size each time the manager passes an attribute change on.
struct Pregled : AAttributeChangeNotificationClient
{
    explicit Pregled(const epgPokazivac& zapis) : zapis(zapis) {}
    void AttributeChangedUsingGUI() override { velicine.push_back(zapis.m_dVelicina); }
    const epgPokazivac& zapis;
    std::vector<double> velicine;
};
} // namespace

// Typing reaches the preview with the old value; leaving the edit stores first, then tells it.
TEST(PromenaStrane, ThePreviewHearsTheChangeAfterTheValueIsStored)
{
    Postava p;
    Pregled pregled(p.zapisA);
    p.manager.RegisterAttributeChangedNotification(&pregled, true);
    p.manager.PageSelected(p.a, nullptr);
    uit::Focus(p.Edit(p.d));
    ::SetWindowTextW(p.Edit(p.d), L"3");
    ASSERT_FALSE(pregled.velicine.empty());
    EXPECT_DOUBLE_EQ(pregled.velicine.back(), 0.001);
    ::SendMessageW(p.Edit(p.d), WM_KILLFOCUS, 0, 0);
    EXPECT_DOUBLE_EQ(pregled.velicine.back(), 0.003);
    p.manager.RegisterAttributeChangedNotification(&pregled, false);
}
} // namespace PromenaStraneTests
