// The choice of dimension styles in its three modes, answered from script lines as the host
// program answers it: which groups are active, what each shows, what OK hands back and what it
// remembers, Cancel changing nothing, and the module's resources pushed around every opening.
#include "cmdrefs/ui/DlgIzborStilaKote.h"
#include "testkit/DokumentFixture.h"
#include "testkit/MaliRecnik.h"
#include "testkit/ScratchFolder.h"
#include "entitystore/DokumentStilKote.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/TumacJezikaKote_SpecifikatorSerija.h"
#include "host/DocManager.h"
#include "host/ScriptInput.h"
#include "ui/DialogTemplate.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace DlgIzborStilaKoteTests
{
namespace
{
typedef CDlgIzborStilaKote Dlg;
constexpr int N = kBrojKlasaStilaKotiranja;
const CString kStaro = L"Staro";

// The icon a kit button shows.
struct IkonaDugmeta : CButtonST
{
    static HICON Od(const CButtonST& dugme) { return dugme.*(&IkonaDugmeta::m_hIconIn); }
};

// Answers the dialog from the input queue, as the host program does, after a look at it as it
// opened.
struct SPosmatrac : host::ScriptDriver
{
    std::function<void(Dlg&)> pogled;
    int otvaranja = 0;
    void OnDialog(CDialog& d) override
    {
        ++otvaranja;
        if (pogled && d.GetTemplateId() == Dlg::IDD) pogled(static_cast<Dlg&>(d));
        host::ScriptDriver::OnDialog(d);
    }
};

// What the dialog showed as it opened.
struct SStanje
{
    bool omogucen[N] = {};
    CString prikazan[N];
    int brojStilova[N] = {};
    int fokus = 0;
    int dubinaResursa = -1;
};

SStanje Procitaj(Dlg& d)
{
    SStanje s;
    for (int i = 0; i < N; ++i)
    {
        CComboBox& c = d.m_biraci[i].m_combo;
        s.omogucen[i] = c.IsWindowEnabled();
        EXPECT_EQ(s.omogucen[i], d.GetDlgItem(Dlg::kGrupe[i].idPregleda)->IsWindowEnabled()) << i;
        s.prikazan[i] = d.m_biraci[i].UzmiIzabraniStil();
        s.brojStilova[i] = c.GetCount();
    }
    CWnd* f = CWnd::GetFocus();
    s.fokus = f ? f->GetDlgCtrlID() : 0;
    s.dubinaResursa = acDocManager->resourceHandleDepth();
    return s;
}

class DlgIzborStilaKoteTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        ASSERT_NE(nullptr, Dlg::Modul());
        // Every class gets a second style; the remembered styles name none of the list.
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        for (int i = 0; i < N; ++i)
        {
            AConfigList* lista = d->GetStilKoteW().ConfigListW(i);
            ASSERT_TRUE(lista && lista->Count() > 0) << i;
            ASSERT_TRUE(lista->Add(0));
            ASSERT_TRUE(lista->SetName(lista->Count() - 1, L"Drugi"));
            m_prvi[i] = lista->Name(0);
            ASSERT_NE(m_prvi[i], CString(L"Drugi"));
            m_bili[i] = Zapamcen(i);
            CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)i, kStaro, 0);
        }
        mgr.closeobj(d);
        m_pre = ui::GetDriver();
        ui::SetDriver(&m_vozac);
        host::Input().Clear();
    }
    void TearDown() override
    {
        host::Input().Clear();
        ui::SetDriver(m_pre);
        for (int i = 0; i < N; ++i)
            CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)i, m_bili[i], 0);
        DokumentFixture::TearDown();
    }
    static CString Zapamcen(int klasa)
    {
        return CDefaultStilKoteEntiteta::Objekat().Daj((EKlasaStilaKotiranja)klasa, 0);
    }
    // Queues the answer lines; the state the dialog showed is read as it opens.
    void Odgovori(const std::vector<std::wstring>& linije)
    {
        host::Input().Clear();
        for (const std::wstring& l : linije)
            host::Input().Push(l, 1);
        m_vozac.otvaranja = 0;
        m_vozac.pogled = [this](Dlg& d) { m_stanje = Procitaj(d); };
    }
    void OcekujOdgovoreno()
    {
        EXPECT_FALSE(host::Input().Failed()) << host::Input().Failure();
        EXPECT_TRUE(host::Input().Empty());
        EXPECT_EQ(1, m_vozac.otvaranja);
    }
    // The line that picks the style, the first of the class for an empty name.
    std::wstring Izaberi(int klasa, const wchar_t* stil) const
    {
        const std::wstring ime = *stil ? stil : m_prvi[klasa].GetString();
        return L"item " + std::to_wstring(Dlg::kGrupe[klasa].idKombo) + L" \"" + ime + L"\"";
    }

    CScratchFolder m_folder;
    SPosmatrac m_vozac;
    ui::Driver* m_pre = nullptr;
    SStanje m_stanje;
    CString m_prvi[N], m_bili[N];
};

TEST_F(DlgIzborStilaKoteTest, TheTemplateHasNineGroupsAndOkAndCancel)
{
    const ui::DialogTemplate* t = ui::FindDialogTemplateIn(Dlg::Modul(), Dlg::IDD);
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(L"Izbor stila kote", t->caption);
    EXPECT_EQ(485, t->rect.right);
    EXPECT_EQ(321, t->rect.bottom);
    EXPECT_EQ(L"MS Shell Dlg", t->fontName);
    EXPECT_EQ(8, t->fontSize);
    auto stavka = [&](int id) -> const ui::DialogItem*
    {
        for (const ui::DialogItem& s : t->items)
            if (s.id == id) return &s;
        return nullptr;
    };
    const struct
    {
        int grupa, pregled, kombo;
        const wchar_t* naslov;
    } grupe[N] = {
        {1055, 1069, 1056, L"Sipka"},
        {1057, 1070, 1058, L"Serija u osnovi"},
        {1059, 1071, 1060, L"Serija u poduznom preseku"},
        {1061, 1072, 1062, L"Serija u poprecnom preseku"},
        {1063, 1073, 1064, L"Poprecni presek"},
        {1065, 1074, 1066, L"Specifikator"},
        {1067, 1075, 1068, L"Mreza"},
        {1076, 1078, 1077, L"Simbol preseka"},
        {1079, 1081, 1080, L"Konstruktivna armatura"},
    };
    for (int i = 0; i < N; ++i)
    {
        SCOPED_TRACE(i);
        const ui::DialogItem *g = stavka(grupe[i].grupa), *p = stavka(grupe[i].pregled),
                             *k = stavka(grupe[i].kombo);
        ASSERT_TRUE(g && p && k);
        EXPECT_EQ(grupe[i].naslov, g->text);
        EXPECT_EQ((DWORD)BS_GROUPBOX, g->style & 0xF);
        EXPECT_EQ(155, g->rect.right);
        EXPECT_EQ(95, g->rect.bottom);
        EXPECT_EQ(145, p->rect.right);
        EXPECT_EQ(65, p->rect.bottom);
        EXPECT_EQ(L"ComboBox", k->className);
        EXPECT_EQ((DWORD)CBS_DROPDOWNLIST, k->style & 0x3);
        // The preview above the list, both inside the group; three rows of three.
        EXPECT_LT(p->rect.top + p->rect.bottom, k->rect.top);
        EXPECT_LE(g->rect.left, p->rect.left);
        EXPECT_LE(k->rect.top + k->rect.bottom, g->rect.top + g->rect.bottom);
        EXPECT_LE(p->rect.left + p->rect.right, g->rect.left + g->rect.right);
        EXPECT_EQ(stavka(grupe[i % 3].grupa)->rect.left, g->rect.left);
        EXPECT_EQ(stavka(grupe[i / 3 * 3].grupa)->rect.top, g->rect.top);
        EXPECT_LE(g->rect.left + g->rect.right, t->rect.right);
        EXPECT_LE(g->rect.top + g->rect.bottom, t->rect.bottom);
    }
    const ui::DialogItem *ok = stavka(IDOK), *cancel = stavka(IDCANCEL);
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ((DWORD)BS_DEFPUSHBUTTON, ok->style & 0xF);
    EXPECT_EQ(L"Cancel", cancel->text);
    // Bottom right, below the groups.
    EXPECT_GT(ok->rect.top, stavka(1079)->rect.top + stavka(1079)->rect.bottom);
    EXPECT_GT(ok->rect.left, t->rect.right / 2);
    EXPECT_LE(cancel->rect.left + cancel->rect.right, t->rect.right);
    EXPECT_LE(cancel->rect.top + cancel->rect.bottom, t->rect.bottom);
}

// What one opening gives: the groups active, the style each shows, the result, the names handed
// back and the styles remembered. An empty expected name is the first style of the class.
TEST_F(DlgIzborStilaKoteTest, ModesShowHandBackAndRememberTheirStyles)
{
    enum
    {
        Sve = 0x1FF,
    };
    struct SSlucaj
    {
        const char* ime;
        int mod;
        int klasa;
        int prisutne; // mode 2: the classes present
        std::vector<std::wstring> linije;
        int aktivne;
        // By class: what each group shows and, after the dialog, the names (mode 1: the one of
        // the caller's class) and the remembered styles; nullptr for unchanged.
        std::vector<const wchar_t*> prikazani, vraceni, zapamceni;
        bool rezultat;
        int fokus;
    };
    const wchar_t* P = L""; // the first style
    const wchar_t* X = nullptr;
    const std::wstring d = L"dialog 1004";
    // clang-format off
    const SSlucaj slucajevi[] = {
        {"mode 1, a specifier style the class lacks", 1, Specifikator, 0, {d, L"ok"}, 1 << 5,
         {P, P, P, P, P, P, P, P, P}, {X, X, X, X, X, P, X, X, X}, {X, X, X, X, X, P, X, X, X}, true, 1066},
        {"mode 1, the bar's second style chosen", 1, Sipka, 0, {d, Izaberi(Sipka, L"Drugi"), L"ok"}, 1 << 0,
         {P, P, P, P, P, P, P, P, P}, {L"Drugi", X, X, X, X, X, X, X, X}, {L"Drugi", X, X, X, X, X, X, X, X}, true, 1056},
        {"mode 1, the last class shows the given style", 1, MontArm, 0, {d, L"ok"}, 1 << 8,
         {P, P, P, P, P, P, P, P, L"Drugi"}, {X, X, X, X, X, X, X, X, L"Drugi"}, {X, X, X, X, X, X, X, X, L"Drugi"}, true, 1080},
        {"mode 1 cancelled", 1, Specifikator, 0, {d, Izaberi(Specifikator, L"Drugi"), L"cancel"}, 1 << 5,
         {P, P, P, P, P, P, P, P, P}, {X, X, X, X, X, X, X, X, X}, {X, X, X, X, X, X, X, X, X}, false, 1066},
        // Every group disabled: the focus is on OK.
        {"mode 1, a class below the nine", 1, -1, 0, {d, L"ok"}, 0,
         {P, P, P, P, P, P, P, P, P}, {X, X, X, X, X, X, X, X, X}, {X, X, X, X, X, X, X, X, X}, false, IDOK},
        {"mode 1, a class above the nine", 1, N, 0, {d, L"ok"}, 0,
         {P, P, P, P, P, P, P, P, P}, {X, X, X, X, X, X, X, X, X}, {X, X, X, X, X, X, X, X, X}, false, IDOK},
        {"mode 2, only the specifier present", 2, 0, 1 << 5, {d, L"ok"}, 1 << 5,
         {P, P, P, P, P, L"Drugi", P, P, P}, {P, P, P, P, P, L"Drugi", P, P, P}, {P, P, P, P, P, L"Drugi", P, P, P}, true, 1066},
        {"mode 2, the first and the last present, one changed", 2, 0, 1 << 0 | 1 << 8, {d, Izaberi(MontArm, P), L"ok"}, 1 << 0 | 1 << 8,
         {L"Drugi", P, P, P, P, P, P, P, L"Drugi"}, {L"Drugi", P, P, P, P, P, P, P, P}, {L"Drugi", P, P, P, P, P, P, P, P}, true, 1056},
        {"mode 2 cancelled", 2, 0, Sve, {d, Izaberi(Mreza, P), L"cancel"}, Sve,
         {L"Drugi", L"Drugi", L"Drugi", L"Drugi", L"Drugi", L"Drugi", L"Drugi", L"Drugi", L"Drugi"},
         {X, X, X, X, X, X, X, X, X}, {X, X, X, X, X, X, X, X, X}, false, 1056},
        {"mode 0 for the mesh class", 0, Mreza, 0, {d, L"ok"}, Sve,
         {P, P, P, P, P, P, L"Drugi", P, P}, {}, {P, P, P, P, P, P, L"Drugi", P, P}, true, 1068},
        {"mode 0 for the bar class, one changed", 0, Sipka, 0, {d, Izaberi(SimbolPreseka, L"Drugi"), L"ok"}, Sve,
         {P, P, P, P, P, P, L"Drugi", P, P}, {}, {P, P, P, P, P, P, L"Drugi", L"Drugi", P}, true, 1056},
        {"mode 0 for a class outside the nine: the first list has the focus", 0, N, 0, {d, L"ok"}, Sve,
         {P, P, P, P, P, P, L"Drugi", P, P}, {}, {P, P, P, P, P, P, L"Drugi", P, P}, true, 1056},
        {"mode 0 cancelled", 0, MontArm, 0, {d, Izaberi(MontArm, L"Drugi"), L"cancel"}, Sve,
         {P, P, P, P, P, P, L"Drugi", P, P}, {}, {X, X, X, X, X, X, X, X, X}, false, 1080},
    };
    // clang-format on
    auto ime = [&](int klasa, const wchar_t* naziv) { return *naziv ? CString(naziv) : m_prvi[klasa]; };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // The remembered mesh style is the drawing's default that mode 0 shows.
        for (int i = 0; i < N; ++i)
            CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)i,
                                                        i == Mreza ? L"Drugi" : kStaro, 0);
        Odgovori(s.linije);
        const SEditRefInfo ref((EKlasaStilaKotiranja)s.klasa, tiSipka, tgsPoli);
        const int dubina = acDocManager->resourceHandleDepth();
        bool rezultat = false;
        CString stil = L"Drugi", stilovi[N];
        for (int i = 0; i < N; ++i)
            stilovi[i] = L"Drugi";
        if (s.mod == 0)
            rezultat = gfnIzaberiTekuceStiloveKote(ref);
        else if (s.mod == 1)
        {
            // The caller's style: the given one for the last class, one the class lacks else.
            stil = s.klasa == MontArm ? L"Drugi" : L"Nema ga";
            rezultat = gfnIzaberiStilKote(ref, stil);
        }
        else
        {
            SKlaseStilaKotiranja klase;
            for (int i = 0; i < N; ++i)
                klase.bPrisutna[i] = (s.prisutne >> i) & 1;
            rezultat = gfnIzaberiStiloveKote(klase, stilovi);
        }
        OcekujOdgovoreno();
        EXPECT_EQ(s.rezultat, rezultat);
        EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());
        EXPECT_EQ(dubina + 1, m_stanje.dubinaResursa);
        EXPECT_EQ(s.fokus, m_stanje.fokus);
        for (int i = 0; i < N; ++i)
        {
            SCOPED_TRACE(i);
            EXPECT_EQ(((s.aktivne >> i) & 1) != 0, m_stanje.omogucen[i]);
            EXPECT_EQ(2, m_stanje.brojStilova[i]);
            EXPECT_EQ(ime(i, s.prikazani[i]), m_stanje.prikazan[i]);
            const CString bio = i == Mreza ? CString(L"Drugi") : kStaro;
            EXPECT_EQ(s.zapamceni[i] ? ime(i, s.zapamceni[i]) : bio, Zapamcen(i));
            if (s.mod == 2)
            {
                EXPECT_EQ(s.vraceni[i] ? ime(i, s.vraceni[i]) : CString(L"Drugi"), stilovi[i]);
            }
        }
        if (s.mod == 1)
        {
            const wchar_t* vracen = s.klasa >= 0 && s.klasa < N ? s.vraceni[s.klasa] : nullptr;
            const CString dat = s.klasa == MontArm ? L"Drugi" : L"Nema ga";
            EXPECT_EQ(vracen ? ime(s.klasa, vracen) : dat, stil);
        }
    }
}

// A class whose list the drawing left empty shows nothing: OK keeps the caller's name and
// remembers nothing for it, in both modes that hand names back.
TEST_F(DlgIzborStilaKoteTest, AClassWithoutStylesShowsNoneAndKeepsTheCallersName)
{
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d->GetStilKoteW().ConfigListW(Specifikator)->RemoveAll());
        mgr.closeobj(d);
    }
    const SEditRefInfo ref(Specifikator, tiSipka, tgsPoli);
    Odgovori({L"dialog 1004", L"ok"});
    CString stil = L"Moj";
    EXPECT_TRUE(gfnIzaberiStilKote(ref, stil));
    OcekujOdgovoreno();
    EXPECT_EQ(0, m_stanje.brojStilova[Specifikator]);
    EXPECT_EQ(CString(), m_stanje.prikazan[Specifikator]);
    EXPECT_EQ(CString(L"Moj"), stil);
    EXPECT_EQ(kStaro, Zapamcen(Specifikator));

    Odgovori({L"dialog 1004", L"ok"});
    SKlaseStilaKotiranja klase;
    klase.bPrisutna[Specifikator] = klase.bPrisutna[Sipka] = true;
    CString stilovi[N];
    for (int i = 0; i < N; ++i)
        stilovi[i] = L"Moj";
    EXPECT_TRUE(gfnIzaberiStiloveKote(klase, stilovi));
    OcekujOdgovoreno();
    EXPECT_EQ(CString(L"Moj"), stilovi[Specifikator]);
    EXPECT_EQ(kStaro, Zapamcen(Specifikator));
    EXPECT_EQ(m_prvi[Sipka], stilovi[Sipka]);
    EXPECT_EQ(m_prvi[Sipka], Zapamcen(Sipka));
}

// The specifier's picker takes the caller's kind of labelled entity (in mode 2 that of the
// specifier's entity), and each picker the caller's geometry kind (in mode 2 that of its class's
// entity). Every preview shows its sample widened by half in height.
TEST_F(DlgIzborStilaKoteTest, PickersTakeTheCallersKindsAndTheZoomFactors)
{
    struct SPickeri
    {
        bool specifikatorSerije = false;
        ETipGeometrijeSipke geometrija[N];
        double fx[N], fy[N];
    } p{};
    m_vozac.pogled = [&](Dlg& d)
    {
        p.specifikatorSerije = dynamic_cast<CTumacJezikaKote_SpecifikatorSerija*>(
                                   d.m_biraci[Specifikator].m_preview.Podaci()) != nullptr;
        for (int i = 0; i < N; ++i)
        {
            p.geometrija[i] = d.m_biraci[i].m_preview.GetTipGeometrije();
            p.fx[i] = d.m_biraci[i].GetZoomAllGabaritX();
            p.fy[i] = d.m_biraci[i].GetZoomAllGabaritY();
        }
    };
    host::Input().Push(L"dialog 1004", 1);
    gfnIzaberiTekuceStiloveKote(SEditRefInfo(Specifikator, tiKonstSerijaUOsnovi, tgsSpirala));
    EXPECT_TRUE(p.specifikatorSerije);
    for (int i = 0; i < N; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(tgsSpirala, p.geometrija[i]);
        EXPECT_EQ(1.0, p.fx[i]);
        EXPECT_EQ(1.5, p.fy[i]);
    }

    SKlaseStilaKotiranja klase;
    klase.refInfo[Sipka] = SEditRefInfo(Sipka, tiSipka, tgsSpirala);
    klase.refInfo[Specifikator] = SEditRefInfo(Specifikator, tiSipka, tgsKrug);
    CString stilovi[N];
    host::Input().Push(L"dialog 1004", 1);
    gfnIzaberiStiloveKote(klase, stilovi);
    EXPECT_FALSE(p.specifikatorSerije);
    EXPECT_EQ(tgsSpirala, p.geometrija[Sipka]);
    EXPECT_EQ(tgsKrug, p.geometrija[Specifikator]);
    EXPECT_EQ(tgsPoli, p.geometrija[Mreza]);
}

// The window's icon, the buttons' icons and the texts in the user's language.
TEST_F(DlgIzborStilaKoteTest, TranslatedWithTheProductsIcons)
{
    CMaliRecnik recnik({{L"Izbor stila kote", L"Dimension style choice"}, {L"Mreza", L"Mesh"}});
    ASSERT_TRUE(recnik.Spreman());
    bool videno = false;
    m_vozac.pogled = [&](Dlg& d)
    {
        videno = true;
        CString tekst;
        d.GetWindowText(tekst);
        EXPECT_EQ(CString(L"Dimension style choice"), tekst);
        d.GetDlgItem(1067)->GetWindowText(tekst);
        EXPECT_EQ(CString(L"Mesh"), tekst);
        EXPECT_EQ((LRESULT)CButtonST::hIconStavrix, d.SendMessage(WM_GETICON, ICON_SMALL, 0));
        EXPECT_EQ(CButtonST::hIconOk, IkonaDugmeta::Od(d.m_btnOK));
        EXPECT_EQ(CButtonST::hIconCancel, IkonaDugmeta::Od(d.m_btnCancel));
    };
    host::Input().Push(L"dialog 1004", 1);
    EXPECT_FALSE(gfnIzaberiTekuceStiloveKote(SEditRefInfo()));
    EXPECT_TRUE(videno);
}

// The picture of the bar group's preview, written by the script, shows the sample's labels.
TEST_F(DlgIzborStilaKoteTest, ThePictureOfTheBarPreviewShowsTheSample)
{
    const std::string slika = (m_folder.Path() / "sipka.png").string();
    host::Input().Push(L"dialog 1004", 1);
    host::Input().Push(L"png 1069 \"" + std::wstring(slika.begin(), slika.end()) + L"\"", 1);
    host::Input().Push(L"ok", 1);
    EXPECT_TRUE(gfnIzaberiTekuceStiloveKote(SEditRefInfo()));
    EXPECT_FALSE(host::Input().Failed()) << host::Input().Failure();

    cairo_surface_t* png = cairo_image_surface_create_from_png(slika.c_str());
    ASSERT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(png));
    const int w = cairo_image_surface_get_width(png), h = cairo_image_surface_get_height(png);
    const int korak = cairo_image_surface_get_stride(png);
    cairo_surface_flush(png);
    const unsigned char* podaci = cairo_image_surface_get_data(png);
    auto piksel = [&](int x, int y)
    { return *reinterpret_cast<const uint32_t*>(podaci + y * korak + x * 4) & 0xFFFFFF; };
    // Inside the border: the background is the colour of the corner.
    const uint32_t pozadina = piksel(3, 3);
    int drugih = 0;
    for (int y = 3; y < h - 3; ++y)
        for (int x = 3; x < w - 3; ++x)
            drugih += piksel(x, y) != pozadina;
    cairo_surface_destroy(png);
    EXPECT_GT(w, 100);
    EXPECT_GT(drugih, 20);
}
} // namespace
} // namespace DlgIzborStilaKoteTests
