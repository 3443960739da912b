// A frame with a tree of three pages (two sharing one pointer dialog) and the preview, run by
// a script as the host program runs dialogs: the typed size is stored on leaving the edit, and
// the pictures of the preview show the sample of the selected page.
#include "settingsdialogs/parameters/ui/PropertyPreview.h"
#include "settingsdialogs/parameters/ui/SimbolCtrlGroups.h"
#include "settingsdialogs/parameters/ui/StraniceParametara.h"

#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CmndGfxContext.h"
#include "host/ScriptInput.h"
#include "testkit/ScratchFolder.h"
#include "testkit/UiFixture.h"
#include "ui/DialogTemplate.h"
#include "ui/TestDriver.h"
#include "uicontrols/DlgPage/PageDialog.h"
#include "uicontrols/DlgPage/PageFrameProvider.h"
#include "uicontrols/DlgPage/PageManager.h"
#include "uicontrols/DlgPage/PageTreeCtrl.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <string>
#include <vector>

namespace ProbniDijalogTests
{
namespace
{
// An arbitrary value that is only passed to the template registration; the dialogs below name
// their templates by id alone.
HINSTANCE const kModul = (HINSTANCE)0x5713;
// The script in the test spells these ids and the control ids below as digits ("dialog 830", "item
// 1001 1", "type 2001"), so a value changed here has to be changed there as well.
constexpr UINT kOkvir = 830, kDijalogA = 831, kDijalogC = 832;
constexpr int kStablo = 1001, kPregled = 1002, kVelicina = 2001, kZastavica = 2002, kBoja = 2003;

// Has to run before the frame opens, because Okvir and DijalogPokazivaca give their base classes
// nothing but a template id.
void RegistrujSablone()
{
    auto item = [](const wchar_t* cls, int id, DWORD style, RECT r)
    { return ui::DialogItem{cls, L"", id, style | WS_VISIBLE, 0, r}; };
    ui::DialogTemplate okvir;
    okvir.id = kOkvir;
    okvir.caption = L"Parametri";
    okvir.style = WS_POPUP | WS_CAPTION;
    // The rects hold left, top, width and height: the tree spans 5 to 95 and the preview 270 to
    // 410. GetPageFrame places the pages at 100 to 260 between them, but as left, top, right and
    // bottom.
    okvir.rect = {0, 0, 420, 180};
    okvir.items = {item(L"SysTreeView32", kStablo, WS_BORDER | WS_TABSTOP, {5, 5, 90, 140}),
                   item(L"Edit", kPregled, WS_BORDER, {270, 5, 140, 140}),
                   item(L"Button", IDOK, BS_DEFPUSHBUTTON | WS_TABSTOP, {300, 160, 50, 14}),
                   item(L"Button", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, {355, 160, 50, 14})};
    ui::DialogTemplate a;
    a.id = kDijalogA;
    a.style = WS_CHILD | DS_CONTROL;
    a.rect = {0, 0, 160, 80};
    a.items = {item(L"Edit", kVelicina, WS_BORDER | WS_TABSTOP, {5, 5, 60, 12}),
               item(L"Button", kZastavica, BS_AUTOCHECKBOX | WS_TABSTOP, {5, 25, 60, 12}),
               item(L"Button", kBoja, BS_PUSHBUTTON | WS_TABSTOP, {70, 25, 30, 12})};
    // Both page templates carry the same control ids, so the one class DijalogPokazivaca serves
    // either of them.
    ui::DialogTemplate c = a;
    c.id = kDijalogC;
    ui::DialogTemplate sablon[] = {okvir, a, c};
    ui::RegisterDialogTemplates(kModul, sablon, 3);
}

// A page of one pointer record; its sample is a line as long as the pointer size, lying for
// the bar kind and standing for the mesh kind.
class Strana : public CPage
{
public:
    // The page keeps a bare pointer to the record, which must outlive it.
    Strana(const wchar_t* ime, CPageDialog* dijalog, int id, CPage::EPagePreviewID pregled,
           epgPokazivac* zapis)
        : CPage(ime, dijalog), zapis(zapis), m_id(id), m_pregled(pregled)
    {
    }
    EPageID GetPageID() const override { return EPageID(m_id); }
    EPagePreviewID GetPreviewID() const override { return m_pregled; }
    void DrawPreview(CCmndGfxContext* gc) const override
    {
        const double d = zapis->m_dVelicina * 1000;
        const CTacka2d kraj = m_pregled == sp::kPregledSipka ? CTacka2d(d, 0) : CTacka2d(0, d);
        CPoliLinija2d p;
        p.DodajSegment(CDuz2d(CTacka2d(0, 0), kraj), CToler::gDefltTol, false);
        pgLinija olovka;
        olovka.m_crBoja = RGB(255, 255, 0);
        gc->SelectPen(olovka);
        gc->Polyline(p, CGfxContext::Plain);
    }

    // Public because the shared dialog fetches it in BindControlsToSources.
    epgPokazivac* zapis;

private:
    int m_id;
    CPage::EPagePreviewID m_pregled;
};

class DijalogPokazivaca : public CPageDialog, public APokazivacCtrlGroupNotificationHandler
{
public:
    explicit DijalogPokazivaca(UINT sablon)
        : CPageDialog(sablon, nullptr), grupa(kVelicina, kZastavica, kBoja, this)
    {
    }
    int OnInitPageDialog() override
    {
        // FALSE is the direction from data to controls, so nothing typed is stored at this point.
        CDataExchange dx(this, FALSE);
        grupa.DoDataExchange(&dx);
        return 1;
    }
    void BindControlsToSources(bool bind, CPage* page) override
    {
        // Pages that share the dialog take turns here: binding points the one control group at the
        // shown page's record, unbinding sets a null source without touching the page. The cast is
        // unchecked, so every page given to this dialog must be a Strana.
        grupa.SetSource(bind ? static_cast<Strana*>(page)->zapis : nullptr);
    }
    void OnSourceChanged(CPokazivacCtrlGroup*, epgPokazivac*) override { MyAttributeChanged(); }

    CPokazivacCtrlGroup grupa;
};

class Okvir : public CDialog, public APageFrameProvider
{
public:
    Okvir() : CDialog(kOkvir), m_manager(this), m_pregled(&m_stablo)
    {
        // Registered in the constructor so that the tree already listens when OnInitDialog adds
        // the pages, and the manager and the preview when it selects the first one.
        m_manager.RegisterAddPageNotification(&m_stablo, true);
        m_manager.RegisterAttributeChangedNotification(&m_pregled, true);
        m_stablo.RegisterSelectPageNotification(&m_manager, true);
        m_stablo.RegisterSelectPageNotification(&m_pregled, true);
    }
    ~Okvir() override
    {
        // The destructor's body runs while the members still exist, so each registration is
        // withdrawn with both of its sides alive. The members then go in reverse order: preview,
        // tree, manager.
        m_stablo.RegisterSelectPageNotification(&m_pregled, false);
        m_stablo.RegisterSelectPageNotification(&m_manager, false);
        m_manager.RegisterAttributeChangedNotification(&m_pregled, false);
        m_manager.RegisterAddPageNotification(&m_stablo, false);
    }
    void DoDataExchange(CDataExchange* dx) override
    {
        CDialog::DoDataExchange(dx);
        DDX_Control(dx, kStablo, m_stablo);
        DDX_Control(dx, kPregled, m_pregled);
    }
    BOOL OnInitDialog() override
    {
        // The base call runs DoDataExchange, which attaches the tree and the preview to their
        // controls; the calls on m_stablo below depend on it.
        CDialog::OnInitDialog();
        auto* a = new DijalogPokazivaca(kDijalogA);
        auto* c = new DijalogPokazivaca(kDijalogC);
        m_manager.AddDialog(a);
        m_manager.AddDialog(c);
        CPage* koren = new Strana(L"A", a, 1, sp::kPregledSipka, &zapisA);
        m_manager.AddPage(koren, nullptr);
        // B shares dialog a with its parent A, which is what the test is after. The tree rows come
        // out as A, B, C, the 0, 1 and 2 of the script's "item 1001" lines.
        m_manager.AddPage(new Strana(L"B", a, 2, sp::kPregledSipka, &zapisB), koren);
        m_manager.AddPage(new Strana(L"C", c, 3, sp::kPregledMreza, &zapisC), nullptr);
        m_stablo.SetCurrentPage(koren);
        m_stablo.SetFocus();
        // FALSE keeps the focus just given to the tree; TRUE would let the dialog move it to its
        // first control.
        return FALSE;
    }
    CRect GetPageFrame() const override { return CRect(100, 5, 260, 90); }

    // Declared before the manager and therefore destroyed after it, as the pages point into these
    // records. Public so that the test can preset and read them.
    epgPokazivac zapisA, zapisB, zapisC;

private:
    CPageManager m_manager;
    CPageTreeCtrl m_stablo;
    CPropertyPreview m_pregled;
};

// The extent of the drawn pixels, inside a border of 3.
struct Obuhvat
{
    // All zero when the picture can't be read or nothing is drawn in it.
    int sirina = 0, visina = 0, piksela = 0;
};

Obuhvat Procitaj(const std::string& fajl)
{
    Obuhvat o;
    cairo_surface_t* png = cairo_image_surface_create_from_png(fajl.c_str());
    EXPECT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(png));
    // EXPECT only records the failure and goes on, so this return keeps the code below from
    // reading pixels that aren't there.
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) return o;
    cairo_surface_flush(png);
    const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    const int korak = cairo_image_surface_get_stride(png);
    const unsigned char* podaci = cairo_image_surface_get_data(png);
    // Takes four bytes a pixel and masks off the top one, leaving only the colour to compare.
    auto piksel = [&](int x, int y)
    { return *reinterpret_cast<const uint32_t*>(podaci + y * korak + x * 4) & 0xFFFFFF; };
    // The preview's background and the frame's face below the preview.
    const uint32_t pozadina = piksel(3, 3), lice = piksel(3, h - 3);
    // The box starts inverted, so the first drawn pixel sets all four sides.
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 3; y < h - 3; ++y)
        for (int x = 3; x < w - 3; ++x)
            if (piksel(x, y) != pozadina && piksel(x, y) != lice)
            {
                ++o.piksela;
                x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    cairo_surface_destroy(png);
    // Both ends count: columns 10 to 69 are 60 wide. Without the check an empty picture would give
    // a width of -w.
    if (o.piksela) o.sirina = x1 - x0 + 1, o.visina = y1 - y0 + 1;
    return o;
}
} // namespace

TEST(ProbniDijalog, AScriptTypesIntoASharedPageAndThePicturesShowTheSelectedSample)
{
    RegistrujSablone();
    CScratchFolder folder;
    const std::string slikaB = (folder.Path() / "b.png").string(),
                      slikaC = (folder.Path() / "c.png").string();
    auto w = [](const std::string& s) { return std::wstring(s.begin(), s.end()); };
    Okvir okvir;
    // A keeps its default size, which is checked at the end.
    okvir.zapisB.m_dVelicina = 0.002;
    okvir.zapisC.m_dVelicina = 0.004;
    okvir.zapisC.m_nBoja = 5;
    host::ScriptDriver vozac;
    // The earlier driver is put back after DoModal, so other tests don't inherit the script.
    ui::Driver* pre = ui::GetDriver();
    ui::SetDriver(&vozac);
    // On B the edit is emptied, 6 is typed, and tab leaves the edit, which stores 0.006 before the
    // first picture is taken.
    const std::vector<std::wstring> skripta = {
        L"dialog 830", L"item 1001 1", L"set 2001 \"\"", L"type 2001 \"6\"", L"key tab",
        L"png 1002 \"" + w(slikaB) + L"\"", L"item 1001 2", L"png 1002 \"" + w(slikaC) + L"\"",
        // Own colour on, the host's colour dialog cancelled; then picked on page A.
        L"click 2002", L"click 2003", L"color cancel", L"item 1001 0", L"click 2002", L"click 2003",
        L"color 3", L"ok"};
    // The whole script is queued first, since DoModal returns only once the dialog has closed.
    for (const std::wstring& red : skripta)
        host::Input().Push(red, 1);
    EXPECT_EQ(okvir.DoModal(), IDOK);
    ui::SetDriver(pre);
    EXPECT_FALSE(host::Input().Failed())
        << std::string(host::Input().Failure().begin(), host::Input().Failure().end());

    // Leaving the edit stored the typed size into the record of the page that was shown.
    EXPECT_DOUBLE_EQ(okvir.zapisB.m_dVelicina, 0.006);
    // A and B share one edit, so a source left bound to the wrong page would show up here as
    // 0.006.
    EXPECT_DOUBLE_EQ(okvir.zapisA.m_dVelicina, 0.001);
    // Cancel in the colour dialog kept the old colour.
    EXPECT_EQ(okvir.zapisC.m_bSopstvenaBoja, 1);
    // The click on the check box still counts; only the colour choice was cancelled, so the preset
    // 5 stays.
    EXPECT_EQ(okvir.zapisC.m_nBoja, 5);
    EXPECT_EQ(okvir.zapisA.m_bSopstvenaBoja, 1);
    EXPECT_EQ(okvir.zapisA.m_nBoja, 3);
    // The bar page's sample lies, the mesh page's stands.
    const Obuhvat b = Procitaj(slikaB), c = Procitaj(slikaC);
    EXPECT_GT(b.piksela, 20);
    EXPECT_GT(c.piksela, 20);
    EXPECT_GT(b.sirina, 5 * b.visina);
    EXPECT_GT(c.visina, 5 * c.sirina);
}
} // namespace ProbniDijalogTests
