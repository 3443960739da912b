// The mesh positions dialog run headless in a centimetre drawing (0.01 m per unit) with three
// typical meshes in the base: the formworks and the grid with its images, the refresh after one
// and several selected rows, the buttons, the preview, OK with the cutting plan and the
// regeneration, Cancel over two showings, and the reopening after a pick.
#include "testkit/SnimakProzora.h"
#include "cmdmeshes/AcadDrawingSwitch_BazaPozMreza.h"
#include "cmdmeshes/BazaPozicijaMrezaDlg.h"
#include "cmdmeshes/PodesavanjePlanaSecenjaDlg.h"
#include "cmdmeshes/PromenaPozicijeMrezeDlg.h"
#include "cmdmeshes/SortPozicijaMrezaDlg.h"
#include "cmdmeshes/tests/PodVozacDijaloga.h"
#include "cmdmeshes/RazliciteVrednostiGamaDlg.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PlanSecenja.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/S4Entity.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "settings/EntityDrawSettings.h"
#include "testkit/CrtezFixture.h"
#include "testkit/IkoneDugmadi.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "testkit/VozacDijaloga.h"
#include "ui/Paint.h"
#include "ui/TestDriver.h"
#include "ui/WindowProc.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/StavrixMessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace BazaPozicijaMrezaDlgTests
{
namespace
{
namespace uit = ui::test;
using namespace vozacdijaloga;
typedef CBazaPozicijaMrezaDlg Dlg;
typedef TVozac<Dlg>::Koraci Koraci;

const int kModul = 0;
const double kU = 0.01;
const int kBojaMreze = 1, kBojaDijagonale = 3;

CKarakteristikeMreze Tip(const wchar_t* naziv, double B, double L, double tezina)
{
    CKarakteristikeMreze t(naziv, B, L, 0.3, 0.25);
    t.SetTezina(tezina);
    return t;
}
const CKarakteristikeMreze kQ188 = Tip(L"Q188", 2.15, 6.0, 2.959);
const CKarakteristikeMreze kR131 = Tip(L"R131", 2.0, 5.0, 2.1);
const CKarakteristikeMreze kQ257 = Tip(L"Q257", 2.3, 6.5, 4.0);

struct Vozac : TVozac<Dlg>
{
    Vozac() : TVozac<Dlg>(true) {}
};

CGridCtrl& Grid(Dlg& d)
{
    return d.m_grid;
}

bool Omogucen(Dlg& d, int id)
{
    return ::IsWindowEnabled(Item(d, id));
}

std::wstring Tekst(Dlg& d, int id)
{
    CString t;
    d.GetDlgItem(id)->GetWindowText(t);
    return t.GetString();
}

// A click on the row's mesh cell, with Ctrl held for adding it to the selection; the posted
// refresh is pumped.
void KlikNaRed(Dlg& d, int red, bool ctrl)
{
    CGridCtrl& g = Grid(d);
    g.EnsureVisible(red, 2);
    CRect r;
    ASSERT_TRUE(g.GetCellRect(red, 2, &r));
    CPoint p = r.CenterPoint();
    g.ClientToScreen(&p);
    ui::SetKeyDown(VK_CONTROL, ctrl);
    uit::ClickAt(p, d.m_hWnd);
    ui::SetKeyDown(VK_CONTROL, false);
    uit::Pump();
}

// The rows (1-based) selected: the first alone, the others added.
void Izaberi(Dlg& d, std::initializer_list<int> redovi)
{
    bool prvi = true;
    for (int r : redovi)
    {
        KlikNaRed(d, r, !prvi);
        prvi = false;
    }
}

struct SPozicija
{
    int rb = 1;
    CKarakteristikeMreze m1 = kQ188;
    const CKarakteristikeMreze* m2 = nullptr;
    const CKarakteristikeMreze* m3 = nullptr;
    double B = 2.15, L = 6.0;
    int n1 = 1, n2 = 1, dodata = 0;
};

// A registry of its own whose local path is a fresh temporary folder, for the time of a test:
// the typical-mesh base that OK saves goes there.
struct SLokalnaFascikla
{
    SLokalnaFascikla()
    {
        m_strFascikla = (std::filesystem::temp_directory_path() / "stv_baza_XXXXXX").string();
        EXPECT_NE(nullptr, mkdtemp(m_strFascikla.data()));
        const char* stari = std::getenv("STV_REGISTRY_DIR");
        m_bImao = stari != nullptr;
        m_strStari = stari ? stari : "";
        setenv("STV_REGISTRY_DIR", (m_strFascikla + "/registry").c_str(), 1);
        std::filesystem::create_directories(m_strFascikla + "/registry");
        std::filesystem::create_directories(m_strFascikla + "/local");
        std::ofstream(m_strFascikla + "/registry/HKEY_CURRENT_USER.reg")
            << "[SOFTWARE\\Torvanex\\Stavrix7 (A10.x64)\\Path]\n\"LocalPath\"=\"" << m_strFascikla
            << "/local/\"\n";
    }
    ~SLokalnaFascikla()
    {
        if (m_bImao)
            setenv("STV_REGISTRY_DIR", m_strStari.c_str(), 1);
        else
            unsetenv("STV_REGISTRY_DIR");
        std::error_code greska;
        std::filesystem::remove_all(m_strFascikla, greska);
    }
    std::string m_strFascikla, m_strStari;
    bool m_bImao = false;
};

// The text of the combo's item i.
std::wstring Stavka(const CComboBox& k, int i)
{
    CString t;
    k.GetLBText(i, t);
    return t.GetString();
}

class BazaPozicijaMrezaDlgTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        Dlg::RegistrujResurse((HINSTANCE)&kModul);
        m_baza = gBazaTipskihMreza;
        m_podesavanja = gEntDrawSett.getR();
        gEntDrawSett.getW().m_Mreza.m_Boja.m_nBojaMreze = kBojaMreze;
        gEntDrawSett.getW().m_Mreza.m_Boja.m_nBojaDijagonale = kBojaDijagonale;
        gBazaTipskihMreza.BrisiSve();
        for (const CKarakteristikeMreze& m : {kQ188, kR131, kQ257})
            gBazaTipskihMreza.DodajNaKraj(m);
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(kU));
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
    void TearDown() override
    {
        m_dlg.reset();
        gBazaTipskihMreza = m_baza;
        gEntDrawSett.getW() = m_podesavanja;
        CrtezFixture::TearDown();
    }

    CId Pozicija(const CId& oplata, const SPozicija& s)
    {
        CBaseManager mgr;
        auto* p = new CPozicijaMreze;
        EXPECT_TRUE(p->SetRedniBroj(s.rb));
        p->SetKarakteristikeMreze1(s.m1);
        p->SetKarakteristikeMreze2(s.m2);
        p->SetKarakteristikeMreze3(s.m3);
        p->SetDB(0);
        p->SetDL(0);
        p->SetB(s.B);
        p->SetL(s.L);
        p->SetDB(0.3);
        p->SetDL(0.25);
        p->SetKolicina1(s.n1);
        p->SetKolicina2(s.m2 ? s.n2 : 0);
        p->SetDodataKolicina(s.dodata);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }
    CId Pozicija(int rb) { return Pozicija(m_oplata, SPozicija{rb}); }
    // A case of a table in a formwork of its own, made current.
    void NovaTekuca()
    {
        m_oplata = NovaOplata(0);
        TekucaOplata(m_oplata);
    }
    CId NovaOplata(int rb, int kolicina = 1)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        auto* o = new COplata;
        o->SetKolicina(kolicina);
        const CId id = d->DodajOplatu(mgr, o);
        mgr.closeobj(d);
        // The document numbers the formwork it adds; the cases give their own ordinals.
        o = static_cast<COplata*>(mgr.getobjW(id));
        o->SetRedniBroj(rb);
        mgr.closeobj(o);
        return id;
    }
    void TekucaOplata(const CId& oplata)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetTekucaOplata(oplata);
        mgr.closeobj(d);
    }
    // A tiled mesh of the position: one piece (20, 20)-(180, 80) moved by dx, in the schedule or
    // not.
    CId Mreza(const CId& pozicija, int specifikacija = 1, double dx = 0)
    {
        int greska = 0;
        const CTacka2d a(20 + dx, 20), b(180 + dx, 80);
        const CPovrsina2d pravougaonik(CPoliLinija2d(CGabarit2d(a, b)), greska);
        auto* mreza = new CMreza;
        mreza->SetOblast(CPovrsina3d(pravougaonik, CTransform()));
        mreza->SetStanjePoplocanosti(1);
        mreza->SetSpecifikacija(specifikacija);
        CTabla tabla;
        CPovrsina2dSDuzimaSavijanja povrsina;
        povrsina.PostaviPovrsinu2d(pravougaonik);
        tabla.SetPovrsina(povrsina);
        tabla.SetTLD(a, b);
        tabla.SetTDD(CTacka2d(20 + dx, 80), CTacka2d(180 + dx, 20));
        mreza->GetArrTabli().Add(tabla);
        CBaseManager mgr;
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(mreza, mgr);
        mgr.closeobj(p);
        return id;
    }
    template <class F> void Izmeni(CBaseManager& mgr, const CId& id, F f)
    {
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(id));
        f(*p);
        mgr.closeobj(p);
    }
    int Kolicina1(const CId& id)
    {
        CBaseManager mgr;
        const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(id));
        const int n = p->GetKolicina1();
        mgr.closeobj(p);
        return n;
    }

    Dlg& Novi()
    {
        m_dlg = std::make_unique<Dlg>();
        return *m_dlg;
    }
    // Shows the dialog with the steps; how it was left.
    int Prikazi(Koraci k)
    {
        m_vozac.m_koraci.push_back(k);
        // The module's pictures found first, as the command shows it.
        CResourceScope resursi((HINSTANCE)&kModul);
        m_dlg->DoModal();
        EXPECT_TRUE(m_vozac.m_koraci.empty());
        return m_dlg->m_nNacinIzlaza;
    }

    Vozac m_vozac;
    std::unique_ptr<Dlg> m_dlg;
    CId m_oplata;
    CBazaTipskihMreza m_baza;
    CEntityPropertyDataSet m_podesavanja;
};

TEST_F(BazaPozicijaMrezaDlgTest, FormworksByOrdinalWithTheCurrentOneAndThePositionsAscending)
{
    const CId druga = NovaOplata(2), prva = NovaOplata(1, 3);
    for (int rb : {5, 2, 9})
        Pozicija(prva, SPozicija{rb});
    TekucaOplata(prva);
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            ASSERT_EQ(3, d.m_OplateIdArr.GetSize());
            EXPECT_EQ(m_oplata, d.m_OplateIdArr[0]);
            EXPECT_EQ(prva, d.m_OplateIdArr[1]);
            EXPECT_EQ(druga, d.m_OplateIdArr[2]);
            EXPECT_EQ(1, d.m_cbOplata.GetCurSel());
            EXPECT_EQ(L"x 3", Tekst(d, 2116));
            CGridCtrl& g = Grid(d);
            ASSERT_EQ(4, g.GetRowCount());
            EXPECT_EQ(Dlg::kSlikaZaglavlje, g.GetItemImage(0, 0));
            EXPECT_EQ(L"D.o.", std::wstring(g.GetItemText(0, 1).GetString()));
            EXPECT_EQ(L"Tip mreze", std::wstring(g.GetItemText(0, 2).GetString()));
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ((UINT)(DT_CENTER | DT_VCENTER | DT_SINGLELINE), g.GetItemFormat(0, c)) << c;
            for (int r = 1; r <= 3; ++r)
            {
                EXPECT_EQ(std::to_wstring(r == 1 ? 2 : (r == 2 ? 5 : 9)), g.GetItemText(r, 0).GetString());
                EXPECT_EQ(L"Q188", std::wstring(g.GetItemText(r, 2).GetString()));
                EXPECT_TRUE(g.GetItemState(r, 2) & GVIS_READONLY);
            }
            // Multiplicity 1 shows nothing; a formwork without positions empties the grid.
            uit::SelectItem(Item(d, 1096), 0);
            uit::Pump();
            EXPECT_EQ(L"", Tekst(d, 2116));
            EXPECT_EQ(1, g.GetRowCount());
            uit::SelectItem(Item(d, 1096), 1);
            uit::Pump();
            EXPECT_EQ(4, g.GetRowCount());
            Klik(d, IDCANCEL);
        });
}

TEST_F(BazaPozicijaMrezaDlgTest, RowImagesAndTheTypesTheBaseLacksFirst)
{
    const CKarakteristikeMreze tezi = Tip(L"Q188", 2.15, 6.0, 3.0);
    const CKarakteristikeMreze strani = Tip(L"X500", 2.0, 4.0, 5.0);
    Pozicija(1);           // idle
    Mreza(Pozicija(2), 0); // a mesh outside the schedule
    Mreza(Pozicija(3));    // in the schedule
    Pozicija(m_oplata, SPozicija{4, kQ188, nullptr, nullptr, 2.15, 6.0, 1, 1, 2}); // added quantity
    Mreza(Pozicija(m_oplata, SPozicija{5, tezi}));                                 // heavier than the base
    Mreza(Pozicija(m_oplata, SPozicija{6, kQ188, nullptr, nullptr, 2.15, 5.0}));   // other L than the base
    Mreza(Pozicija(m_oplata, SPozicija{7, strani}));                               // unknown to the base
    Pozicija(m_oplata, SPozicija{8, tezi});                                        // heavier, but idle
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            const int slike[] = {
                Dlg::kSlikaPrazna,        Dlg::kSlikaBezSpecifikacije, Dlg::kSlikaURedu, Dlg::kSlikaURedu,
                Dlg::kSlikaRazlikaOdBaze, Dlg::kSlikaRazlikaOdBaze,    Dlg::kSlikaURedu, Dlg::kSlikaPrazna};
            for (int r = 1; r <= 8; ++r)
                EXPECT_EQ(slike[r - 1], Grid(d).GetItemImage(r, 0)) << r;
            ASSERT_EQ(1, d.m_bntm.GetSize());
            ASSERT_EQ(4, d.m_cbM1.GetCount());
            EXPECT_EQ(L"X500*", Stavka(d.m_cbM1, 0));
            EXPECT_EQ(L"Q188", Stavka(d.m_cbM1, 1));
            CKarakteristikeMreze t;
            EXPECT_TRUE(d.GetCombinedType(0, t));
            EXPECT_EQ(L"X500", std::wstring(t.GetNaziv().GetString()));
            EXPECT_FALSE(d.GetCombinedType(3, t));
            EXPECT_EQ(L"Q257", std::wstring(t.GetNaziv().GetString()));
            int indeks = 0;
            d.FindTypeByName(L"R131", t, indeks);
            EXPECT_EQ(2, indeks);
            d.FindTypeByName(L"Z", t, indeks);
            EXPECT_EQ(-1, indeks);
            // Position 5: its weight (3.000 against 2.959) with the warning.
            Izaberi(d, {5});
            EXPECT_TRUE(Vidljiv(d, 1151));
            EXPECT_TRUE(Vidljiv(d, 10007));
            EXPECT_NEAR(3.0, d.m_edTezina[0].GetValue(), 1e-9);
            EXPECT_FALSE(Vidljiv(d, 10010));
            Izaberi(d, {6});
            EXPECT_FALSE(Vidljiv(d, 10007));
            EXPECT_TRUE(Vidljiv(d, 10010));
            Klik(d, IDCANCEL);
        });
}

TEST_F(BazaPozicijaMrezaDlgTest, RefreshShowsWhatTheSelectedPositionsShare)
{
    Pozicija(m_oplata, SPozicija{1, kQ188, &kR131, nullptr, 2.15, 6.0, 1, 2});
    Pozicija(m_oplata, SPozicija{2, kQ188, &kR131, nullptr, 2.15, 5.0, 2, 2});
    const CId p3 = Pozicija(m_oplata, SPozicija{3, kQ188, &kR131, &kQ257, 2.15, 6.0, 1, 2});
    Pozicija(m_oplata, SPozicija{4, kQ188, nullptr, nullptr, 2.15, 6.0, 1});
    {
        CBaseManager mgr;
        Izmeni(mgr, p3, [](CPozicijaMreze& p) { p.SetKolicina3(4); });
    }
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            Izaberi(d, {1});
            EXPECT_EQ(0, d.m_bVisestrukiIzbor);
            // No M3: its count stays empty and disabled.
            EXPECT_FALSE(Omogucen(d, 1150));
            EXPECT_TRUE(d.m_edN3.IsEmpty());
            EXPECT_NEAR(215, d.m_edB.GetValue(), 1e-9);
            EXPECT_NEAR(600, d.m_edL.GetValue(), 1e-9);
            EXPECT_EQ(0, d.m_cbM1.GetCurSel());
            // R131 with no M3: after the empty entry.
            EXPECT_EQ(2, d.m_cbM2.GetCurSel());
            EXPECT_EQ(0, d.m_cbM3.GetCurSel());
            EXPECT_EQ(2, d.m_edN2.GetValue());
            EXPECT_TRUE(Omogucen(d, 1149));
            EXPECT_TRUE(Omogucen(d, 2057));
            EXPECT_EQ(0, d.m_cbPrikaz.GetCurSel());

            // A second row: equal B, other L and n1.
            Izaberi(d, {1, 2});
            EXPECT_EQ(1, d.m_bVisestrukiIzbor);
            EXPECT_EQ(2, d.m_nBrojIzabranih);
            EXPECT_TRUE(d.m_edB.IsEmpty());
            EXPECT_TRUE(d.m_edL.IsEmpty());
            EXPECT_TRUE(d.m_edN1.IsEmpty());
            EXPECT_EQ(Dlg::kRazliciteVrednosti, d.m_dPrikazanoN1);
            EXPECT_EQ(2, d.m_edN2.GetValue());
            EXPECT_EQ(1, d.m_cbPrikaz.GetCurSel());
            EXPECT_EQ(0, d.m_pregled.m_bGeometrija);
            EXPECT_EQ(2, d.m_pregled.m_mapIstaknute.GetCount());

            // Back to one row ends the multi-selection.
            Izaberi(d, {3});
            EXPECT_EQ(0, d.m_bVisestrukiIzbor);
            // With an M3 chosen M2 has no empty entry.
            EXPECT_EQ(1, d.m_cbM2.GetCurSel());
            EXPECT_EQ(3, d.m_cbM3.GetCurSel());
            EXPECT_EQ(L"Q257", std::wstring(d.m_strM3.GetString()));
            // Its M3 enables n3 with the position's count.
            EXPECT_TRUE(Omogucen(d, 1150));
            ASSERT_FALSE(d.m_edN3.IsEmpty());
            EXPECT_EQ(4, d.m_edN3.GetValue());
            EXPECT_TRUE(Omogucen(d, 1149));
            EXPECT_TRUE(Omogucen(d, 2057));

            // Without M2: n2 empty and disabled, M3 disabled, their weights hidden.
            Izaberi(d, {4});
            EXPECT_TRUE(d.m_edN2.IsEmpty());
            EXPECT_FALSE(Omogucen(d, 1149));
            EXPECT_FALSE(Omogucen(d, 2057));
            EXPECT_FALSE(Omogucen(d, 1150));
            EXPECT_TRUE(d.m_edN3.IsEmpty());
            EXPECT_FALSE(Vidljiv(d, 1152));
            EXPECT_FALSE(Vidljiv(d, 1153));
            EXPECT_TRUE(Vidljiv(d, 1151));

            // Mode 0 chosen with several rows selects row 1 alone.
            Izaberi(d, {2, 3});
            ASSERT_EQ(1, d.m_bVisestrukiIzbor);
            uit::SelectItem(Item(d, 1106), 0);
            uit::Pump();
            CArray<int, int> redovi;
            ASSERT_EQ(1, d.GetSelectedRows(redovi));
            EXPECT_EQ(0, redovi[0]);
            EXPECT_EQ(1, d.m_pregled.m_bGeometrija);
            Klik(d, IDCANCEL);
        });
}

TEST_F(BazaPozicijaMrezaDlgTest, ButtonsFollowTheSelectionAndTheFormworksLimit)
{
    struct Slucaj
    {
        int pozicija;
        std::vector<int> redovi;
        bool dodaj, gore, dole;
    };
    const Slucaj slucajevi[] = {
        {499, {1}, true, false, true},  {499, {1, 2}, false, false, false}, {499, {499}, true, true, false},
        {500, {1}, false, false, true}, {2, {1, 2}, true, false, false},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.pozicija);
        NovaTekuca();
        for (int rb = 1; rb <= s.pozicija; ++rb)
            Pozicija(rb);
        Novi();
        Prikazi(
            [&](Dlg& d)
            {
                bool prvi = true;
                for (int r : s.redovi)
                    KlikNaRed(d, r, !prvi), prvi = false;
                EXPECT_EQ(s.dodaj, Omogucen(d, 10003));
                EXPECT_TRUE(Omogucen(d, 10004));
                EXPECT_TRUE(Omogucen(d, 1102));
                EXPECT_EQ(s.gore, Omogucen(d, 10005));
                EXPECT_EQ(s.dole, Omogucen(d, 10006));
                EXPECT_TRUE(Omogucen(d, 1103));
                EXPECT_TRUE(Omogucen(d, 1106));
                Klik(d, IDCANCEL);
            });
    }
}

TEST_F(BazaPozicijaMrezaDlgTest, AFormworkWithoutPositionsDisablesAndEmptiesTheEditing)
{
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_EQ(1, Grid(d).GetRowCount());
            for (int id : {2055, 2056, 2057, 1148, 1149, 1150, 2042, 2040, 2018, 2014, 10003, 10004, 10005,
                           10006, 1102, 1103, 1106})
                EXPECT_FALSE(Omogucen(d, id)) << id;
            EXPECT_TRUE(Omogucen(d, 1096));
            for (int id : {1151, 1152, 1153, 10007, 10008, 10009, 10010})
                EXPECT_FALSE(Vidljiv(d, id)) << id;
            EXPECT_TRUE(d.m_edN1.IsEmpty());
            EXPECT_TRUE(d.m_edB.IsEmpty());
            EXPECT_EQ(-1, d.m_cbM1.GetCurSel());
            EXPECT_EQ(0, d.m_pregled.m_bImaSadrzaj);
            EXPECT_FALSE(d.m_pregled.DajPrekidac()->IsDrawingApplicable());
            Klik(d, IDCANCEL);
        });
}

// The sheet of the position's type in mode 0; the meshes and the drawing switch in modes 1, 2.
TEST_F(BazaPozicijaMrezaDlgTest, PreviewDrawsTheSheetInModeZeroAndTheMeshesOtherwise)
{
    Mreza(Pozicija(1));
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            CEditWithCmndGCBazaPozMreza& p = d.m_pregled;
            EXPECT_FALSE(p.DajPrekidac()->IsDrawingApplicable());
            EXPECT_NEAR(2.15, p.m_crtezMreze.m_dSirina, 1e-12);
            EXPECT_NEAR(6.0, p.m_crtezMreze.m_dVisina, 1e-12);
            p.SetZoomAllGabarit(1);
            uit::Paint(p.m_hWnd);
            const COLORREF okvir = AcedGetRGB(kBojaMreze), dijagonala = AcedGetRGB(kBojaDijagonale);
            {
                const SnimakProzora s(p.m_hWnd);
                CRect klijent;
                p.GetClientRect(&klijent);
                // The outline's extent on the screen, y downwards.
                int x0 = INT_MAX, x1 = -1, y0 = INT_MAX, y1 = -1;
                for (int y = 0; y < klijent.Height(); ++y)
                    for (int x = 0; x < klijent.Width(); ++x)
                        if (s(x, y) == okvir)
                            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y),
                            y1 = std::max(y1, y);
                ASSERT_GT(x1, x0);
                ASSERT_GT(y1, y0);
                EXPECT_NEAR(6.0 / 2.15, double(y1 - y0) / (x1 - x0), 0.1);
                auto ima = [&](int x, int y, COLORREF c)
                {
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            if (s(x + dx, y + dy) == c) return true;
                    return false;
                };
                const int w = x1 - x0, h = y1 - y0;
                // The diagonal runs from the lower left corner to the upper right one.
                EXPECT_TRUE(ima(x0 + w / 4, y1 - h / 4, dijagonala));
                EXPECT_TRUE(ima(x0 + 3 * w / 4, y0 + h / 4, dijagonala));
                EXPECT_FALSE(ima(x0 + w / 4, y0 + h / 4, dijagonala));
                EXPECT_TRUE(ima(x0, (y0 + y1) / 2, okvir));
                EXPECT_TRUE(ima((x0 + x1) / 2, y1, okvir));
            }
            const std::filesystem::path bin(STV_BIN_DIR);
            EXPECT_TRUE(uit::SavePng(d.m_hWnd, (bin / "cmdmeshes_baza_pozicija_mreza.png").string()));
            for (int rezim : {1, 2})
            {
                uit::SelectItem(Item(d, 1106), rezim);
                uit::Pump();
                EXPECT_EQ(rezim, p.m_nRezimPrikaza);
                EXPECT_TRUE(p.DajPrekidac()->IsDrawingApplicable());
            }
            EXPECT_TRUE(uit::SavePng(p.m_hWnd, (bin / "cmdmeshes_baza_pozicija_mreza_sve.png").string()));
            Klik(d, IDCANCEL);
        });
}

// Mode 1 the formwork's meshes, mode 2 every formwork's; the selected position's in its own
// colours, the others dimmed.
TEST_F(BazaPozicijaMrezaDlgTest, MeshModesDrawTheFormworkOrAllWithTheSelectedHighlighted)
{
    const COLORREF prigusena = RGB(10, 20, 30);
    gEntDrawSett.getW().m_Dijalog.m_SekundarnaLinija = prigusena;
    Mreza(Pozicija(1));
    Mreza(Pozicija(2), 1, 200);
    Mreza(Pozicija(NovaOplata(1), SPozicija{1}), 1, 400);
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            Izaberi(d, {1});
            CEditWithCmndGCBazaPozMreza& p = d.m_pregled;
            struct SSlika
            {
                double omer = 0;
                bool istaknuta = false, prigusena = false;
            };
            auto slika = [&](int rezim)
            {
                uit::SelectItem(Item(d, 1106), rezim);
                uit::Pump();
                uit::Paint(p.m_hWnd);
                const SnimakProzora s(p.m_hWnd);
                CRect klijent;
                p.GetClientRect(&klijent);
                SSlika r;
                int x0 = INT_MAX, x1 = -1, y0 = INT_MAX, y1 = -1;
                for (int y = 0; y < klijent.Height() - 20; ++y)
                    for (int x = 0; x < klijent.Width(); ++x)
                    {
                        const COLORREF c = s(x, y);
                        r.istaknuta = r.istaknuta || c == AcedGetRGB(kBojaMreze);
                        r.prigusena = r.prigusena || c == prigusena;
                        if (c == AcedGetRGB(kBojaMreze) || c == prigusena)
                            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y),
                            y1 = std::max(y1, y);
                    }
                r.omer = y1 > y0 ? double(x1 - x0) / (y1 - y0) : 0;
                return r;
            };
            const SSlika oplata = slika(1), sve = slika(2);
            EXPECT_TRUE(oplata.istaknuta);
            EXPECT_TRUE(oplata.prigusena);
            EXPECT_TRUE(sve.istaknuta);
            // The drawn extent: 360 x 60 units in the formwork, 560 x 60 over all.
            EXPECT_NEAR(6.0, oplata.omer, 0.6);
            EXPECT_NEAR(560.0 / 60, sve.omer, 0.9);
            EXPECT_EQ(1, p.m_mapIstaknute.GetCount());
            Klik(d, IDCANCEL);
        });
}

TEST_F(BazaPozicijaMrezaDlgTest, CancelAfterTwoShowingsRollsEveryEditBack)
{
    const CId p1 = Pozicija(1), p2 = Pozicija(2);
    Novi();
    EXPECT_EQ(Dlg::kIzlazSaCrteza, Prikazi(
                                       [&](Dlg& d)
                                       {
                                           Izmeni(d.m_transakcija, p1,
                                                  [](CPozicijaMreze& p) { p.SetKolicina1(7); });
                                           CKarakteristikeMreze t = kQ188;
                                           t.SetTezina(9);
                                           gBazaTipskihMreza.Zameni(0, t);
                                           Klik(d, 1288);
                                       }));
    EXPECT_EQ(Dlg::kIzlazCancel, Prikazi(
                                     [&](Dlg& d)
                                     {
                                         EXPECT_EQ(7, Kolicina1(p1));
                                         Izmeni(d.m_transakcija, p2,
                                                [](CPozicijaMreze& p) { p.SetKolicina1(5); });
                                         Klik(d, IDCANCEL);
                                     }));
    EXPECT_EQ(1, Kolicina1(p1));
    EXPECT_EQ(1, Kolicina1(p2));
    // The value moved into the base does not outlive Cancel.
    EXPECT_NEAR(2.959, gBazaTipskihMreza.Get(0).GetTezina(), 1e-12);
}

TEST_F(BazaPozicijaMrezaDlgTest, OkKeepsTheEditsAndRenewsWhatTheFlagsAskFor)
{
    struct Slucaj
    {
        const char* ime;
        bool oznaka, pozicije, redosled, algoritam;
        int planova, regeneracija;
        bool poruka;
    };
    const Slucaj slucajevi[] = {
        {"nothing", false, false, false, false, 0, 0, false},
        {"mark", true, false, false, false, 0, 1, false},
        {"algorithm", false, false, false, true, 1, 1, false},
        {"positions", false, true, false, false, 1, 1, false},
        {"join", false, false, true, false, 1, 1, true},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        NovaTekuca();
        const CId p = Pozicija(1);
        Mreza(p);
        const int planovi = CPlanSecenja::BrojKonstrukcija(), regeneracije = BrojRegenerisanja();
        m_vozac.m_poruke.clear();
        Novi();
        EXPECT_EQ(Dlg::kIzlazOK, Prikazi(
                                     [&](Dlg& d)
                                     {
                                         Izmeni(d.m_transakcija, p,
                                                [](CPozicijaMreze& p) { p.SetKolicina1(4); });
                                         d.m_bPromenjenaDodatnaOznaka = s.oznaka;
                                         d.m_bPromenjenePozicije = s.pozicije;
                                         d.m_bPromenjenRedosled = s.redosled;
                                         if (s.algoritam)
                                         {
                                             CDokument* dok = CDokument::getW(d.m_transakcija);
                                             dok->PostaviBoljiAliSporAlgZaPlanSec(1);
                                             d.m_transakcija.closeobj(dok);
                                         }
                                         Klik(d, IDOK);
                                     }));
        m_dlg.reset();
        EXPECT_EQ(4, Kolicina1(p));
        EXPECT_EQ(s.planova, CPlanSecenja::BrojKonstrukcija() - planovi);
        EXPECT_EQ(s.regeneracija, BrojRegenerisanja() - regeneracije);
        std::vector<std::wstring> obavestenja;
        for (const auto& [tekst, naslov] : m_vozac.m_poruke)
            if (naslov == L"Obavestenje") obavestenja.push_back(tekst);
        const std::vector<std::wstring> ocekivana = {
            L"Izazvali ste promenu u planu secenja mreza. Indeksi secenja tabli ce biti azurirani u "
            L"skladu sa novim planom secenja mreza."};
        EXPECT_EQ(s.poruka ? ocekivana : std::vector<std::wstring>{}, obavestenja);
    }
}

// A value moved into the typical-mesh base reaches its file with OK.
TEST_F(BazaPozicijaMrezaDlgTest, OkSavesAChangedBaseIntoTheActiveBaseFile)
{
    const SLokalnaFascikla lokalna;
    const std::string fajl = lokalna.m_strFascikla + "/local/Stavrix7.$btm";
    for (bool promenjena : {false, true})
    {
        SCOPED_TRACE(promenjena);
        Pozicija(1);
        Novi();
        Prikazi(
            [&](Dlg& d)
            {
                CKarakteristikeMreze t = kQ188;
                t.SetTezina(3.0);
                gBazaTipskihMreza.Zameni(0, t);
                d.m_bPromenjenaBazaTipskihMreza = promenjena;
                Klik(d, IDOK);
            });
        EXPECT_EQ(promenjena, std::filesystem::exists(fajl));
    }
    CBazaTipskihMreza procitana;
    EXPECT_TRUE(procitana.Load(CString(std::wstring(fajl.begin(), fajl.end()).c_str())));
    ASSERT_EQ(3, procitana.GetSize());
    EXPECT_NEAR(3.0, procitana.Get(0).GetTezina(), 1e-12);
}

// The grid's selection notice is answered by a posted refresh, not at once.
TEST_F(BazaPozicijaMrezaDlgTest, TheRefreshWaitsForThePostedMessage)
{
    Pozicija(m_oplata, SPozicija{1, kQ188, nullptr, nullptr, 2.15, 6.0, 3});
    Pozicija(m_oplata, SPozicija{2, kQ188, nullptr, nullptr, 2.15, 6.0, 8});
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_EQ(3, d.m_edN1.GetValue());
            d.SelectRow(2);
            EXPECT_EQ(3, d.m_edN1.GetValue());
            uit::Pump();
            EXPECT_EQ(8, d.m_edN1.GetValue());
            Klik(d, IDCANCEL);
        });
}

TEST_F(BazaPozicijaMrezaDlgTest, ReopenedAfterAPickOnThePickedMeshsPosition)
{
    Pozicija(1);
    const CId p2 = Pozicija(2);
    const CId druga = NovaOplata(1);
    Pozicija(druga, SPozicija{3});
    const CId p7 = Pozicija(druga, SPozicija{7});
    const CId mreza = Mreza(p7);
    // The second formwork chosen and position 7 alone selected.
    auto NaPoziciji7 = [&](Dlg& d)
    {
        EXPECT_EQ(1, d.m_cbOplata.GetCurSel());
        CArray<int, int> redovi;
        ASSERT_EQ(1, d.GetSelectedRows(redovi));
        EXPECT_EQ(p7, d.m_PozIdArr[redovi[0]]);
    };
    Novi();
    EXPECT_EQ(Dlg::kIzlazSaCrteza, Prikazi(
                                       [&](Dlg& d)
                                       {
                                           Izaberi(d, {2});
                                           Izmeni(d.m_transakcija, p2,
                                                  [](CPozicijaMreze& p) { p.SetKolicina1(6); });
                                           Klik(d, 1288);
                                       }));
    m_dlg->m_idEntitetaSaCrteza = mreza;
    EXPECT_EQ(Dlg::kIzlazSaCrteza, Prikazi(
                                       [&](Dlg& d)
                                       {
                                           NaPoziciji7(d);
                                           EXPECT_EQ(6, Kolicina1(p2));
                                           Klik(d, 1288);
                                       }));
    // A pick of nothing: the current formwork and position stay.
    m_dlg->m_idEntitetaSaCrteza = CId();
    EXPECT_EQ(Dlg::kIzlazCancel, Prikazi(
                                     [&](Dlg& d)
                                     {
                                         NaPoziciji7(d);
                                         Klik(d, IDCANCEL);
                                     }));
    EXPECT_EQ(1, Kolicina1(p2));
}

// The positions of the formwork by ordinal.
std::vector<int> RedniBrojevi(const CId& oplata)
{
    std::vector<int> out;
    CBaseManager mgr;
    const auto* o = static_cast<const COplata*>(mgr.getobjR(oplata));
    std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(1));
    for (int i = 0; i < lista->BrojElemenata(); ++i)
    {
        const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(lista->DajId(i)));
        out.push_back(p->GetRedniBroj());
        mgr.closeobj(p);
    }
    mgr.closeobj(o);
    std::sort(out.begin(), out.end());
    return out;
}

template <class F> auto Procitaj(const CId& id, F f)
{
    CBaseManager mgr;
    const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(id));
    auto v = f(*p);
    mgr.closeobj(p);
    return v;
}

// The text typed into the edit, then the focus moved on.
void Kucaj(Dlg& d, int id, const wchar_t* tekst)
{
    uit::Focus(Item(d, id));
    uit::ReplaceText(Item(d, id), tekst);
    uit::Focus(Item(d, 10003));
    uit::Pump();
}

TEST_F(BazaPozicijaMrezaDlgTest, AddedCopiesTakeTheNextFreeOrdinalAboveElseBelow)
{
    const struct
    {
        const char* ime;
        std::vector<int> postojeci, izabrani, novi;
    } slucajevi[] = {
        {"7 of 1..10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {7}, {11}},
        {"7 and 8 of 1..10", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {7, 8}, {11, 12}},
        {"500 with 499 taken", {499, 500}, {2}, {498}},
        {"1 with 2 taken", {1, 2}, {1}, {3}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        NovaTekuca();
        CId izvor;
        for (int rb : s.postojeci)
        {
            SPozicija z{rb};
            z.n1 = 5;
            z.dodata = 3;
            const CId id = Pozicija(m_oplata, z);
            if (rb == s.postojeci[s.izabrani[0] - 1]) izvor = id;
        }
        Mreza(izvor);
        Novi();
        Prikazi(
            [&](Dlg& d)
            {
                bool prvi = true;
                for (int r : s.izabrani)
                {
                    KlikNaRed(d, r, !prvi);
                    prvi = false;
                }
                Klik(d, 10003);
                EXPECT_TRUE(d.m_bPromenjenePozicije);
                EXPECT_EQ((int)(s.postojeci.size() + s.novi.size()), (int)d.m_PozIdArr.GetSize());
                Klik(d, IDOK);
            });
        std::vector<int> ocekivani = s.postojeci;
        ocekivani.insert(ocekivani.end(), s.novi.begin(), s.novi.end());
        std::sort(ocekivani.begin(), ocekivani.end());
        EXPECT_EQ(ocekivani, RedniBrojevi(m_oplata));
        // The copy: the source's data, added quantity 0, no meshes.
        CBaseManager mgr;
        const auto* o = static_cast<const COplata*>(mgr.getobjR(m_oplata));
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(1));
        for (int i = 0; i < lista->BrojElemenata(); ++i)
        {
            const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(lista->DajId(i)));
            if (p->GetRedniBroj() == s.novi[0])
            {
                EXPECT_EQ(5, p->GetKolicina1());
                EXPECT_EQ(0, p->GetDodataKolicina());
                EXPECT_DOUBLE_EQ(2.15, p->GetB());
                EXPECT_EQ(0, std::unique_ptr<AEntityIdArray>(p->EntityArrayR(0))->BrojElemenata());
            }
            mgr.closeobj(p);
        }
        mgr.closeobj(o);
    }
}

TEST_F(BazaPozicijaMrezaDlgTest, DeleteAsksOnceAndYesErasesTheSelectedPositionsWithTheirMeshes)
{
    const CId p1 = Pozicija(1), p2 = Pozicija(2);
    Pozicija(3);
    const CId mreza = Mreza(p2);
    // The translator's one notice of its missing dictionary is not the dialog's own.
    gPyLang.Do(L"");
    for (int odgovor : {2, 1})
    {
        SCOPED_TRACE(odgovor);
        m_vozac.m_poruke.clear();
        m_vozac.m_odgovori = {odgovor};
        Novi();
        Prikazi(
            [&](Dlg& d)
            {
                Izaberi(d, {1, 2});
                Klik(d, 10004);
                Klik(d, IDOK);
            });
        ASSERT_EQ(1u, m_vozac.m_poruke.size());
        EXPECT_EQ(L"Da li ste sigurni da zelite da obrisete kompletnu poziciju ?", m_vozac.m_poruke[0].first);
        EXPECT_EQ(L"Upozorenje", m_vozac.m_poruke[0].second);
        const std::vector<int> ostale = odgovor == 2 ? std::vector<int>{1, 2, 3} : std::vector<int>{3};
        EXPECT_EQ(ostale, RedniBrojevi(m_oplata));
    }
    CBaseManager mgr;
    EXPECT_EQ(nullptr, mgr.getobjR(p1));
    EXPECT_EQ(nullptr, mgr.getentR(mreza));
}

// Several rows deleted: the first remaining row alone is selected and focused, the multiple
// selection ends and the dialog shows that position.
TEST_F(BazaPozicijaMrezaDlgTest, DeletingSeveralRowsSelectsTheFirstRemainingOne)
{
    Pozicija(m_oplata, SPozicija{1, kQ188, nullptr, nullptr, 2.15, 6.0, 1});
    Pozicija(m_oplata, SPozicija{2, kQ188, nullptr, nullptr, 2.15, 5.0, 2});
    Pozicija(m_oplata, SPozicija{3, kQ188, nullptr, nullptr, 2.15, 4.0, 3});
    Pozicija(m_oplata, SPozicija{4, kQ188, nullptr, nullptr, 2.15, 3.0, 4});
    gPyLang.Do(L"");
    m_vozac.m_odgovori = {1};
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            Izaberi(d, {2, 3});
            ASSERT_EQ(1, d.m_bVisestrukiIzbor);
            Klik(d, 10004);
            ASSERT_EQ(3, d.m_grid.GetRowCount());
            CArray<int, int> redovi;
            ASSERT_EQ(1, d.GetSelectedRows(redovi));
            EXPECT_EQ(0, redovi[0]);
            EXPECT_EQ(1, d.m_grid.GetFocusCell().row);
            EXPECT_EQ(0, d.m_bVisestrukiIzbor);
            EXPECT_EQ(1, d.m_nBrojIzabranih);
            EXPECT_NEAR(600, d.m_edL.GetValue(), 1e-9);
            EXPECT_EQ(1, d.m_edN1.GetValue());

            Klik(d, IDOK);
        });
    EXPECT_EQ((std::vector<int>{1, 4}), RedniBrojevi(m_oplata));
}

TEST_F(BazaPozicijaMrezaDlgTest, UpAndDownExchangeOrdinalsWithTheNeighbourAndFollowThePosition)
{
    const CId p2 = Pozicija(2), p5 = Pozicija(5), p9 = Pozicija(9);
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            Izaberi(d, {3});
            EXPECT_FALSE(d.m_bPromenjenePozicije);
            Klik(d, 10005);
            // OK renews the cutting indices.
            EXPECT_TRUE(d.m_bPromenjenePozicije);
            CArray<int, int> redovi;
            ASSERT_EQ(1, d.GetSelectedRows(redovi));
            EXPECT_EQ(1, redovi[0]);
            EXPECT_EQ(p9, d.m_PozIdArr[1]);
            Klik(d, 10006);
            ASSERT_EQ(1, d.GetSelectedRows(redovi));
            EXPECT_EQ(2, redovi[0]);
            Klik(d, 10005);
            Klik(d, IDOK);
        });
    auto rb = [](const CPozicijaMreze& p) { return p.GetRedniBroj(); };
    EXPECT_EQ(2, Procitaj(p2, rb));
    EXPECT_EQ(9, Procitaj(p5, rb));
    EXPECT_EQ(5, Procitaj(p9, rb));
    // Down alone marks the positions changed too.
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            Izaberi(d, {1});
            Klik(d, 10006);
            EXPECT_TRUE(d.m_bPromenjenePozicije);
            Klik(d, IDCANCEL);
        });
}

// The grid opens with the focus on the first position's mark and keeps the focused cell's
// column when a move or a deletion fills it again.
TEST_F(BazaPozicijaMrezaDlgTest, TheGridsFocusCellSurvivesItsRefill)
{
    Pozicija(2), Pozicija(5), Pozicija(9);
    gPyLang.Do(L"");
    m_vozac.m_odgovori = {1};
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            CCellID f = d.m_grid.GetFocusCell();
            EXPECT_EQ(1, f.row);
            EXPECT_EQ(1, f.col);
            d.m_grid.SetFocusCell(3, 2);
            Izaberi(d, {3});
            Klik(d, 10005);
            f = d.m_grid.GetFocusCell();
            EXPECT_EQ(2, f.row);
            EXPECT_EQ(2, f.col);
            // The focused last row deleted: the focus goes to the first row, same column.
            d.m_grid.SetFocusCell(3, 2);
            Izaberi(d, {3});
            Klik(d, 10004);
            ASSERT_EQ(3, d.m_grid.GetRowCount());
            f = d.m_grid.GetFocusCell();
            EXPECT_EQ(1, f.row);
            EXPECT_EQ(2, f.col);
            Klik(d, IDCANCEL);
        });
}

// Tab in the grid moves on to the dialog's next control and Shift+Tab back, as from any other
// control; the grid's focus cell stays where it was.
TEST_F(BazaPozicijaMrezaDlgTest, TabLeavesTheGridForTheNextControl)
{
    Pozicija(2), Pozicija(5);
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            for (bool nazad : {false, true})
            {
                SCOPED_TRACE(nazad);
                ::SetFocus(d.m_grid.m_hWnd);
                d.m_grid.SetFocusCell(1, 1);
                ui::test::Key(VK_TAB, nazad);
                const HWND fokus = ::GetFocus();
                EXPECT_NE(d.m_grid.m_hWnd, fokus);
                EXPECT_EQ(::GetNextDlgTabItem(d.m_hWnd, d.m_grid.m_hWnd, nazad), fokus);
                EXPECT_EQ(1, d.m_grid.GetFocusCell().row);
                EXPECT_EQ(1, d.m_grid.GetFocusCell().col);
            }
            Klik(d, IDCANCEL);
        });
}

TEST_F(BazaPozicijaMrezaDlgTest, AMarkTypedInTheGridIsCutToEightAndStored)
{
    const CId p1 = Pozicija(1);
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            EXPECT_TRUE(uit::EditCell(Grid(d).m_hWnd, 1, 1, L"ABCDEFGHIJKL"));
            EXPECT_EQ(L"ABCDEFGH", std::wstring(Grid(d).GetItemText(1, 1).GetString()));
            EXPECT_TRUE(d.m_bPromenjenaDodatnaOznaka);
            Klik(d, IDOK);
        });
    EXPECT_EQ(L"ABCDEFGH", Procitaj(p1, [](const CPozicijaMreze& p)
                                    { return std::wstring(p.DajStrDodatnuOznaku().GetString()); }));
}

TEST_F(BazaPozicijaMrezaDlgTest, QuantitiesGoToEverySelectedPosition)
{
    SPozicija a{1}, b{2};
    a.n1 = b.n1 = 5;
    a.dodata = 1;
    b.dodata = 2;
    a.m2 = b.m2 = &kR131;
    a.m3 = b.m3 = &kQ257;
    const CId p1 = Pozicija(m_oplata, a), p2 = Pozicija(m_oplata, b);
    auto n1 = [](const CPozicijaMreze& p) { return p.GetKolicina1(); };
    auto n2 = [](const CPozicijaMreze& p) { return p.GetKolicina2(); };
    auto n3 = [](const CPozicijaMreze& p) { return p.GetKolicina3(); };
    auto napomena = [](const CPozicijaMreze& p) { return std::wstring(p.GetStrKomentar().GetString()); };
    auto dodata = [](const CPozicijaMreze& p) { return p.GetDodataKolicina(); };
    auto komada = [](const CPozicijaMreze& p) { return p.BrojKomadaZaSpecifikaciju(); };
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            Izaberi(d, {1, 2});
            Kucaj(d, 1148, L"7");
            EXPECT_EQ(7, Procitaj(p1, n1));
            Kucaj(d, 1148, L"5");
            EXPECT_EQ(5, Procitaj(p1, n1));
            EXPECT_EQ(5, Procitaj(p2, n1));
            Kucaj(d, 2042, L"4");
            EXPECT_EQ(4, Procitaj(p1, dodata));
            EXPECT_EQ(4, Procitaj(p2, dodata));
            // Both hold M2 and M3: their counts and the note go to both as well.
            ASSERT_TRUE(Omogucen(d, 1149));
            ASSERT_TRUE(Omogucen(d, 1150));
            Kucaj(d, 1149, L"6");
            Kucaj(d, 1150, L"8");
            Kucaj(d, 2014, L"donja zona");
            for (const CId& id : {p1, p2})
            {
                EXPECT_EQ(5, Procitaj(id, n1));
                EXPECT_EQ(6, Procitaj(id, n2));
                EXPECT_EQ(8, Procitaj(id, n3));
                EXPECT_EQ(L"donja zona", Procitaj(id, napomena));
            }
            Klik(d, IDOK);
        });
    // Whatever is entered, no total goes below zero.
    EXPECT_LE(0, Procitaj(p1, komada));
}

TEST_F(BazaPozicijaMrezaDlgTest, ANewBAdaptsTheOverlapsAndRetilesTheMeshes)
{
    const CId p1 = Pozicija(1);
    const CId mreza = Mreza(p1);
    {
        CBaseManager mgr;
        auto* m = static_cast<CMreza*>(mgr.getentW(mreza));
        m->GetPoplocavanje().SetDB(0.3);
        m->GetPoplocavanje().SetDL(0.25);
        m->GetPoplocavanje().SetToler(100);
        mgr.closeent(m);
    }
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            Izaberi(d, {1});
            // B unchanged: nothing changes.
            Kucaj(d, 2040, L"215");
            EXPECT_DOUBLE_EQ(0.3, Procitaj(p1, [](const CPozicijaMreze& p) { return p.GetDB(); }));
            Kucaj(d, 2040, L"50");
            Klik(d, IDOK);
        });
    EXPECT_DOUBLE_EQ(0.5, Procitaj(p1, [](const CPozicijaMreze& p) { return p.GetB(); }));
    EXPECT_NEAR(0.5 / 3, Procitaj(p1, [](const CPozicijaMreze& p) { return p.GetDB(); }), 1e-9);
    CBaseManager mgr;
    const auto* m = static_cast<const CMreza*>(mgr.getentR(mreza));
    EXPECT_NEAR(0.5 / 3, m->GetPoplocavanje().GetDB(), 1e-9);
    // d = min(dB, dL) = 0.1667 m: the tolerance above d / (2m) becomes d / (3m).
    EXPECT_NEAR(0.5 / 3 / kU / 3, m->GetPoplocavanje().GetToler(), 1e-9);
    mgr.closeent(m);
}

// A new B or L (typed in centimetres) of a position of 215 x 600 with overlaps 30 and 25: the
// overlap at or above half the new side becomes a third of it, on the position and its mesh; the
// mesh's sheet takes the sizes and its tolerance a third of the overlap it depends on once it
// exceeds half of it (both overlaps, or the one across which its zig-zag runs).
TEST_F(BazaPozicijaMrezaDlgTest, ANewBOrLAdaptsTheOverlapsTheSheetAndTheTolerance)
{
    struct Slucaj
    {
        const char* ime;
        int polje;
        const wchar_t* tekst;
        int cikcak, strana;
        double toler;
        double B, L, dB, dL, ocekivanaToler;
    };
    const Slucaj slucajevi[] = {
        {"L 40: dL", 2018, L"40", 0, 0, 100, 2.15, 0.4, 0.3, 0.4 / 3, 0.4 / 3 / kU / 3},
        {"L 50 at twice dL", 2018, L"50", 0, 0, 100, 2.15, 0.5, 0.3, 0.5 / 3, 0.5 / 3 / kU / 3},
        {"L 51 keeps dL", 2018, L"51", 0, 0, 100, 2.15, 0.51, 0.3, 0.25, 0.25 / kU / 3},
        {"B 60 at twice dB", 2040, L"60", 0, 0, 100, 0.6, 6.0, 0.2, 0.25, 0.2 / kU / 3},
        {"B 61 keeps dB", 2040, L"61", 0, 0, 100, 0.61, 6.0, 0.3, 0.25, 0.25 / kU / 3},
        {"zig-zag across B", 2018, L"40", 1, 0, 100, 2.15, 0.4, 0.3, 0.4 / 3, 0.3 / kU / 3},
        {"zig-zag across L", 2018, L"40", 1, 1, 100, 2.15, 0.4, 0.3, 0.4 / 3, 0.4 / 3 / kU / 3},
        {"a small tolerance stays", 2018, L"40", 1, 0, 5, 2.15, 0.4, 0.3, 0.4 / 3, 5},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        NovaTekuca();
        const CId p1 = Pozicija(1), p2 = Pozicija(2);
        const CId mreza = Mreza(p1);
        {
            CBaseManager mgr;
            auto* m = static_cast<CMreza*>(mgr.getentW(mreza));
            m->GetPoplocavanje().SetDB(0.3);
            m->GetPoplocavanje().SetDL(0.25);
            m->GetPoplocavanje().SetCikCakPop(s.cikcak);
            m->GetPoplocavanje().SetCikCakStrana(s.strana);
            m->GetPoplocavanje().SetToler(s.toler);
            mgr.closeent(m);
        }
        Novi();
        Prikazi(
            [&](Dlg& d)
            {
                Izaberi(d, {1});
                Kucaj(d, s.polje, s.tekst);
                // The grid and the fields show the new size at once.
                EXPECT_NEAR((s.polje == 2040 ? s.B : s.L) / kU,
                            (s.polje == 2040 ? d.m_edB : d.m_edL).GetValue(), 1e-9);
                Klik(d, IDOK);
            });
        EXPECT_NEAR(s.B, Procitaj(p1, [](const CPozicijaMreze& p) { return p.GetB(); }), 1e-9);
        EXPECT_NEAR(s.L, Procitaj(p1, [](const CPozicijaMreze& p) { return p.GetL(); }), 1e-9);
        EXPECT_NEAR(s.dB, Procitaj(p1, [](const CPozicijaMreze& p) { return p.GetDB(); }), 1e-9);
        EXPECT_NEAR(s.dL, Procitaj(p1, [](const CPozicijaMreze& p) { return p.GetDL(); }), 1e-9);
        // The unselected position keeps its sizes.
        EXPECT_DOUBLE_EQ(2.15, Procitaj(p2, [](const CPozicijaMreze& p) { return p.GetB(); }));
        EXPECT_DOUBLE_EQ(6.0, Procitaj(p2, [](const CPozicijaMreze& p) { return p.GetL(); }));
        CBaseManager mgr;
        const auto* m = static_cast<const CMreza*>(mgr.getentR(mreza));
        EXPECT_NEAR(s.B / kU, m->GetRefTablaR().GetOrijentacija().Duzina(), 1e-9);
        EXPECT_NEAR(s.L / kU, m->GetRefTablaR().GetUpravan().Duzina(), 1e-9);
        EXPECT_NEAR(s.dB, m->GetPoplocavanje().GetDB(), 1e-9);
        EXPECT_NEAR(s.dL, m->GetPoplocavanje().GetDL(), 1e-9);
        EXPECT_NEAR(s.ocekivanaToler, m->GetPoplocavanje().GetToler(), 1e-9);
        mgr.closeent(m);
    }
}

TEST_F(BazaPozicijaMrezaDlgTest, SectionMeshesAcrossTheCutAreRetiledWithTheBendSwitchAndReindexed)
{
    const CId p1 = Pozicija(1);
    CId preko, bez;
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->PostaviSavijanjeMrezUPreseku(1);
        mgr.closeobj(d);
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(p1));
        std::unique_ptr<AEntityIdArray> preseci(p->EntityArrayW(1));
        auto* a = new CMrezaUPreseku;
        a->SetUpravnuDuzinu(300);
        preko = preseci->DodajNovi(a, mgr);
        bez = preseci->DodajNovi(new CMrezaUPreseku, mgr);
        preseci.reset();
        mgr.closeobj(p);
    }
    CMrezaUPreseku::gm_svaPoplocavanja.clear();
    CMrezaUPreseku::gm_generisaniIndeksi.clear();
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            Izaberi(d, {1});
            // B unchanged: only the indices of the mesh across the cut are renewed.
            Kucaj(d, 2040, L"215");
            EXPECT_TRUE(CMrezaUPreseku::gm_svaPoplocavanja.empty());
            EXPECT_EQ(std::vector<CId>{preko}, CMrezaUPreseku::gm_generisaniIndeksi);
            Kucaj(d, 2040, L"200");
            ASSERT_EQ(1u, CMrezaUPreseku::gm_svaPoplocavanja.size());
            EXPECT_EQ(preko, CMrezaUPreseku::gm_svaPoplocavanja[0].idMreze);
            EXPECT_EQ(1, CMrezaUPreseku::gm_svaPoplocavanja[0].nSavijanje);
            EXPECT_EQ((std::vector<CId>{preko, preko}), CMrezaUPreseku::gm_generisaniIndeksi);
            Klik(d, IDCANCEL);
        });
    EXPECT_NE(bez, preko);
}
} // namespace
} // namespace BazaPozicijaMrezaDlgTests

namespace BazaPozicijaMrezaPodDijaloziTests
{
using namespace BazaPozicijaMrezaDlgTests;

// A positions dialog test that also works the small dialogs it opens, each by its template id.
class PodDijalozi : public BazaPozicijaMrezaDlgTest
{
protected:
    void SetUp() override
    {
        BazaPozicijaMrezaDlgTest::SetUp();
        m_pod = std::make_unique<SPodVozacDijaloga>(&m_vozac);
        // The translator's one notice of its missing dictionary is not the dialogs' own.
        gPyLang.Do(L"");
        m_vozac.m_poruke.clear();
    }
    void TearDown() override
    {
        m_pod.reset();
        BazaPozicijaMrezaDlgTest::TearDown();
    }
    template <class D> void Pod(std::function<void(D&)> k)
    {
        m_pod->m_koraci.push_back({D::IDD, [k](CDialog& d) { k(static_cast<D&>(d)); }});
    }
    // Shows the positions dialog with the rows selected (none: as it opens), presses the button
    // that opens the small dialog of the steps queued, runs posle and leaves with kraj.
    void Otvori(int dugme, std::vector<int> redovi, std::function<void(Dlg&)> posle, int kraj)
    {
        Novi();
        Prikazi(
            [&](Dlg& d)
            {
                bool prvi = true;
                for (int r : redovi)
                    KlikNaRed(d, r, !prvi), prvi = false;
                Klik(d, dugme);
                EXPECT_TRUE(m_pod->m_koraci.empty());
                if (posle) posle(d);
                Klik(d, kraj);
            });
    }
    std::unique_ptr<SPodVozacDijaloga> m_pod;
    // OK after a value went into the base saves the base's file: into a folder of the test.
    SLokalnaFascikla m_lokalna;
};

std::wstring Naslov(CWnd& w)
{
    CString t;
    w.GetWindowText(t);
    return t.GetString();
}

CKarakteristikeMreze Sipke(CKarakteristikeMreze t, double d1, double s1, double d2, double s2)
{
    t.SetSipke1(d1, s1);
    t.SetSipke2(d2, s2);
    return t;
}

// M1 of the selected positions: the same type changes nothing; another one gives them its B, L,
// dB and dL, the meshes its size, overlaps and isotropy, and the tolerance a bound of half the
// overlap across which a zig-zag runs, else half dL.
TEST_F(PodDijalozi, AnotherM1GivesThePositionsItsSizesAndRetilesTheirMeshes)
{
    struct Slucaj
    {
        const char* ime;
        int cikcak, strana;
        double toler, ocekivana;
    };
    // R131 with dB 0.2 and dL 0.15 m: halves 10 and 7.5 units.
    gBazaTipskihMreza.Zameni(1, CKarakteristikeMreze(L"R131", 2.0, 5.0, 0.2, 0.15));
    const Slucaj slucajevi[] = {
        {"no zig-zag: dL", 0, 0, 50, 7.5},       {"zig-zag across B: dB", 1, 0, 50, 10},
        {"zig-zag across L: dL", 1, 1, 50, 7.5}, {"just above dL's half", 0, 0, 7.6, 7.5},
        {"at dL's half stays", 0, 0, 7.5, 7.5},  {"below stays", 0, 0, 1, 1},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        NovaTekuca();
        const CId p1 = Pozicija(1), p2 = Pozicija(2), p3 = Pozicija(3);
        const CId mreza = Mreza(p1), druga = Mreza(p2);
        for (const CId& id : {mreza, druga})
        {
            CBaseManager mgr;
            auto* m = static_cast<CMreza*>(mgr.getentW(id));
            m->GetPoplocavanje().SetCikCakPop(s.cikcak);
            m->GetPoplocavanje().SetCikCakStrana(s.strana);
            m->GetPoplocavanje().SetToler(s.toler);
            m->GetPoplocavanje().SetIzotropna(0);
            m->GetRefTablaW().SetOrijentacija(CVektor(1, 0, 0));
            m->GetRefTablaW().SetUpravan(CVektor(0, 1, 0));
            mgr.closeent(m);
        }
        Novi();
        Prikazi(
            [&](Dlg& d)
            {
                Izaberi(d, {1, 2});
                // The type they have: nothing changes.
                Izaberi(d, 2055, 0);
                EXPECT_EQ(0, Procitaj(p1, [](const CPozicijaMreze& p)
                                      { return p.GetKarakteristikeMreze1().GetNaziv(); })
                                 .Compare(L"Q188"));
                {
                    CBaseManager mgr;
                    const auto* m = static_cast<const CMreza*>(mgr.getentR(mreza));
                    EXPECT_EQ(0, m->GetPoplocavanje().GetIzotropna());
                    mgr.closeent(m);
                }
                Izaberi(d, 2055, 1);
                // The fields show the new type's sheet at once.
                EXPECT_NEAR(200, d.m_edB.GetValue(), 1e-9);
                EXPECT_NEAR(500, d.m_edL.GetValue(), 1e-9);
                Klik(d, IDOK);
            });
        for (const CId& id : {p1, p2})
        {
            EXPECT_EQ(L"R131", std::wstring(Procitaj(id, [](const CPozicijaMreze& p)
                                                     { return p.GetKarakteristikeMreze1().GetNaziv(); })
                                                .GetString()));
            EXPECT_DOUBLE_EQ(2.0, Procitaj(id, [](const CPozicijaMreze& p) { return p.GetB(); }));
            EXPECT_DOUBLE_EQ(5.0, Procitaj(id, [](const CPozicijaMreze& p) { return p.GetL(); }));
            EXPECT_DOUBLE_EQ(0.2, Procitaj(id, [](const CPozicijaMreze& p) { return p.GetDB(); }));
            EXPECT_DOUBLE_EQ(0.15, Procitaj(id, [](const CPozicijaMreze& p) { return p.GetDL(); }));
        }
        // The unselected position keeps its type.
        EXPECT_DOUBLE_EQ(2.15, Procitaj(p3, [](const CPozicijaMreze& p) { return p.GetB(); }));
        CBaseManager mgr;
        const auto* m = static_cast<const CMreza*>(mgr.getentR(mreza));
        EXPECT_NEAR(200, m->GetRefTablaR().GetOrijentacija().Duzina(), 1e-9);
        EXPECT_NEAR(500, m->GetRefTablaR().GetUpravan().Duzina(), 1e-9);
        EXPECT_DOUBLE_EQ(0.2, m->GetPoplocavanje().GetDB());
        EXPECT_DOUBLE_EQ(0.15, m->GetPoplocavanje().GetDL());
        EXPECT_NEAR(s.ocekivana, m->GetPoplocavanje().GetToler(), 1e-9);
        // The types carry no bars: isotropic.
        EXPECT_EQ(1, m->GetPoplocavanje().GetIzotropna());
        mgr.closeent(m);
    }
}

// M2 and M3: "none" removes M2; with an M3 chosen M2 offers no empty entry; a chosen M2 or M3 fills
// an empty n2 or n3 from the first selected position; the isotropy takes all three types.
TEST_F(PodDijalozi, SecondAndThirdMeshesAndTheIsotropyOfAllThree)
{
    gBazaTipskihMreza.BrisiSve();
    const CKarakteristikeMreze q = Sipke(kQ188, 6, 150, 6, 150), r = Sipke(kR131, 6, 150, 5, 250);
    for (const CKarakteristikeMreze& t : {q, r, Sipke(kQ257, 7, 150, 7, 150)})
        gBazaTipskihMreza.DodajNaKraj(t);
    const CId p1 = Pozicija(m_oplata, SPozicija{1, q, &q, nullptr, 2.15, 6.0, 1, 3});
    const CId p2 = Pozicija(m_oplata, SPozicija{2, q, &q, nullptr, 2.15, 6.0, 1, 3});
    const CId mreza = Mreza(p1);
    auto ime = [](int k)
    {
        return [k](const CPozicijaMreze& p)
        {
            const CKarakteristikeMreze* t =
                k == 2 ? p.GetKarakteristikeMreze2() : p.GetKarakteristikeMreze3();
            return std::wstring(t ? t->GetNaziv().GetString() : L"-");
        };
    };
    auto izotropna = [&]()
    {
        CBaseManager mgr;
        const auto* m = static_cast<const CMreza*>(mgr.getentR(mreza));
        const int v = m->GetPoplocavanje().GetIzotropna();
        mgr.closeent(m);
        return v;
    };
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            Izaberi(d, {1, 2});
            // The empty entry first: "none".
            Izaberi(d, 2056, 0);
            EXPECT_EQ(L"-", Procitaj(p1, ime(2)));
            EXPECT_EQ(L"-", Procitaj(p2, ime(2)));
            EXPECT_TRUE(d.m_edN2.IsEmpty());
            // An M2 again: n2 from the first position's stored 3.
            Izaberi(d, 2056, 2);
            EXPECT_EQ(L"R131", Procitaj(p2, ime(2)));
            EXPECT_EQ(3, Procitaj(p2, [](const CPozicijaMreze& p) { return p.GetKolicina2(); }));
            EXPECT_EQ(0, izotropna());
            Izaberi(d, 2056, 1);
            EXPECT_EQ(1, izotropna());
            // An M3 (entries after the empty one): M2 loses its empty entry.
            Izaberi(d, 2057, 2);
            EXPECT_EQ(L"R131", Procitaj(p1, ime(3)));
            // Its count comes from the first position: 1.
            ASSERT_FALSE(d.m_edN3.IsEmpty());
            EXPECT_EQ(1, d.m_edN3.GetValue());
            EXPECT_EQ(1, Procitaj(p1, [](const CPozicijaMreze& p) { return p.GetKolicina3(); }));
            EXPECT_EQ(3, d.m_cbM2.GetCount());
            CString tekst;
            for (int i = 0; i < d.m_cbM2.GetCount(); ++i)
            {
                d.m_cbM2.GetLBText(i, tekst);
                EXPECT_FALSE(tekst.IsEmpty()) << i;
            }
            EXPECT_EQ(0, izotropna());
            Izaberi(d, 2057, 3);
            EXPECT_EQ(1, izotropna());
            Izaberi(d, 2057, 0);
            EXPECT_EQ(L"-", Procitaj(p1, ime(3)));
            EXPECT_EQ(4, d.m_cbM2.GetCount());
            Klik(d, IDCANCEL);
        });
    EXPECT_EQ(L"Q188", Procitaj(p1, ime(2)));
}

// The section meshes of a position show its types' names: a second or third type chosen marks
// each of them changed (their drawing is renewed), those of an unselected position stay.
TEST_F(PodDijalozi, AChosenSecondOrThirdTypeMarksThePositionsSectionMeshesChanged)
{
    gBazaTipskihMreza.BrisiSve();
    const CKarakteristikeMreze q = Sipke(kQ188, 6, 150, 6, 150), r = Sipke(kR131, 6, 150, 5, 250);
    for (const CKarakteristikeMreze& t : {q, r, Sipke(kQ257, 7, 150, 7, 150)})
        gBazaTipskihMreza.DodajNaKraj(t);
    const CId p1 = Pozicija(m_oplata, SPozicija{1, q, &q, nullptr, 2.15, 6.0, 1, 3});
    const CId p2 = Pozicija(m_oplata, SPozicija{2, q, &q, nullptr, 2.15, 6.0, 1, 3});
    auto preseci = [](const CId& pozicija)
    {
        CBaseManager mgr;
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
        std::unique_ptr<AEntityIdArray> niz(p->EntityArrayW(1));
        std::vector<CId> idovi{niz->DodajNovi(new CMrezaUPreseku, mgr),
                               niz->DodajNovi(new CMrezaUPreseku, mgr)};
        niz.reset();
        mgr.closeobj(p);
        return idovi;
    };
    const std::vector<CId> prvi = preseci(p1), drugi = preseci(p2);
    struct SIzmene : AcDbDatabaseReactor
    {
        void objectModified(const AcDbDatabase*, const AcDbObject* o) override
        {
            ids.push_back(o->objectId());
        }
        std::vector<AcDbObjectId> ids;
        bool Bio(const CId& id) const { return std::count(ids.begin(), ids.end(), id.GetObjectId()) > 0; }
    } izmene;
    AcDbDatabase* db = CDefaultBaseAutoSwitch::Podrazumevana();
    db->addReactor(&izmene);
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            Izaberi(d, {1});
            const struct
            {
                int kombo, izbor;
            } izbori[] = {{2056, 2}, {2056, 1}, {2057, 2}};
            for (const auto& i : izbori)
            {
                SCOPED_TRACE(i.kombo * 10 + i.izbor);
                izmene.ids.clear();
                Izaberi(d, i.kombo, i.izbor);
                for (const CId& id : prvi)
                    EXPECT_TRUE(izmene.Bio(id));
                for (const CId& id : drugi)
                    EXPECT_FALSE(izmene.Bio(id));
            }
            Klik(d, IDCANCEL);
        });
    db->removeReactor(&izmene);
}

// Two positions of one type weighing 4.200 and 4.500 against 4.200 in the base.
class RazlikaTezine : public PodDijalozi
{
protected:
    void SetUp() override
    {
        PodDijalozi::SetUp();
        gBazaTipskihMreza.BrisiSve();
        gBazaTipskihMreza.DodajNaKraj(Tip(L"Q188", 2.15, 6.0, 4.2));
        p1 = Pozicija(m_oplata, SPozicija{1, Tip(L"Q188", 2.15, 6.0, 4.2)});
        p2 = Pozicija(m_oplata, SPozicija{2, Tip(L"Q188", 2.15, 6.0, 4.5)});
    }
    double Tezina(const CId& id)
    {
        return Procitaj(id, [](const CPozicijaMreze& p) { return p.GetKarakteristikeMreze1().GetTezina(); });
    }
    // Shows the dialog, opens 10045 from button 10007 and takes choice izbor with OK.
    void Resi(int izbor, int kraj)
    {
        Pod<CRazliciteVrednostiGamaDlg>(
            [&, izbor](CRazliciteVrednostiGamaDlg& g)
            {
                EXPECT_EQ(L"Razlika u tezini mreze", Naslov(g));
                EXPECT_EQ(L"Q188", Tekst(g, 2141));
                EXPECT_EQ(L"4.500", Tekst(g, 2139));
                EXPECT_EQ(L"4.200", Tekst(g, 2140));
                EXPECT_FALSE(Omogucen(g, 2139));
                EXPECT_FALSE(Omogucen(g, 2140));
                ProveriIkone(g.m_hWnd, {{IDOK, CButtonST::hIconOk}, {IDCANCEL, CButtonST::hIconCancel}});
                Klik(g, izbor == CRazliciteVrednostiGamaDlg::kBazaUPoziciju ? 2138 : 2137);
                Klik(g, IDOK);
            });
        Novi();
        Prikazi(
            [&, kraj](Dlg& d)
            {
                Izaberi(d, {1, 2});
                EXPECT_TRUE(Vidljiv(d, 1151));
                EXPECT_TRUE(Vidljiv(d, 10007));
                EXPECT_EQ(L"4.500", Tekst(d, 1151));
                Klik(d, 10007);
                EXPECT_TRUE(m_pod->m_koraci.empty());
                Klik(d, kraj);
            });
    }
    CId p1, p2;
};

TEST_F(RazlikaTezine, TheBasesWeightIntoThePositions)
{
    Resi(CRazliciteVrednostiGamaDlg::kBazaUPoziciju, IDOK);
    EXPECT_DOUBLE_EQ(4.2, Tezina(p1));
    EXPECT_DOUBLE_EQ(4.2, Tezina(p2));
    EXPECT_FALSE(m_dlg->m_bPromenjenaBazaTipskihMreza);
}

TEST_F(RazlikaTezine, ThePositionsWeightIntoTheBaseWhichCancelPutsBack)
{
    const std::string fajl = m_lokalna.m_strFascikla + "/local/Stavrix7.$btm";
    Resi(CRazliciteVrednostiGamaDlg::kPozicijaUBazu, IDCANCEL);
    EXPECT_TRUE(m_dlg->m_bPromenjenaBazaTipskihMreza);
    EXPECT_DOUBLE_EQ(4.2, gBazaTipskihMreza.Get(0).GetTezina());
    EXPECT_FALSE(std::filesystem::exists(fajl));
    Resi(CRazliciteVrednostiGamaDlg::kPozicijaUBazu, IDOK);
    EXPECT_DOUBLE_EQ(4.5, gBazaTipskihMreza.Get(0).GetTezina());
    CBazaTipskihMreza snimljena;
    ASSERT_TRUE(snimljena.Load(CString(std::wstring(fajl.begin(), fajl.end()).c_str())));
    EXPECT_DOUBLE_EQ(4.5, snimljena.Get(0).GetTezina());
    EXPECT_DOUBLE_EQ(4.5, Tezina(p2));
}

// A type only the dialog's own list holds has no entry of the base to take the value.
TEST_F(PodDijalozi, AValueOfATypeTheBaseLacksStaysOutOfTheBase)
{
    const CKarakteristikeMreze strani = Tip(L"X500", 2.0, 4.0, 5.0);
    Pozicija(m_oplata, SPozicija{1, strani, nullptr, nullptr, 2.5, 4.0});
    const CBazaTipskihMreza pre = gBazaTipskihMreza;
    Pod<CRazliciteVrednostiGamaDlg>([](CRazliciteVrednostiGamaDlg& g) { Klik(g, IDOK); });
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            Izaberi(d, {1});
            ASSERT_TRUE(Vidljiv(d, 10010));
            Klik(d, 10010);
            Klik(d, IDOK);
        });
    ASSERT_EQ(1u, m_vozac.m_poruke.size());
    EXPECT_EQ(L"Tip mreze ne postoji u bazi tipskih mreza.", m_vozac.m_poruke[0].first);
    EXPECT_EQ(std::vector<UINT>{48}, m_pod->m_stilovi);
    EXPECT_EQ(L"Upozorenje", m_vozac.m_poruke[0].second);
    EXPECT_FALSE(m_dlg->m_bPromenjenaBazaTipskihMreza);
    EXPECT_EQ(pre.GetSize(), gBazaTipskihMreza.GetSize());
    EXPECT_TRUE(gBazaTipskihMreza.Get(0) == pre.Get(0));
}

// The sheet size: the position's 2.15 x 6.00 m against the base's 2.00 x 5.00 of the same type.
TEST_F(PodDijalozi, SizeDifferencesEitherWay)
{
    for (int izbor : {CRazliciteVrednostiGamaDlg::kBazaUPoziciju, CRazliciteVrednostiGamaDlg::kPozicijaUBazu})
    {
        SCOPED_TRACE(izbor);
        NovaTekuca();
        gBazaTipskihMreza.BrisiSve();
        gBazaTipskihMreza.DodajNaKraj(Tip(L"Q188", 2.0, 5.0, 2.959));
        const CId p = Pozicija(m_oplata, SPozicija{1, kQ188, nullptr, nullptr, 2.15, 6.0});
        Izmeni(*std::make_unique<CBaseManager>(), p,
               [](CPozicijaMreze& x)
               {
                   x.SetDB(1.2);
                   x.SetDL(2.0);
               });
        const CId mreza = Mreza(p);
        {
            CBaseManager mgr;
            auto* m = static_cast<CMreza*>(mgr.getentW(mreza));
            m->GetPoplocavanje().SetDB(1.2);
            mgr.closeent(m);
        }
        Pod<CRazliciteVrednostiGamaDlg>(
            [izbor](CRazliciteVrednostiGamaDlg& g)
            {
                EXPECT_EQ(L"Razlika u dimenzijama mreze", Naslov(g));
                EXPECT_EQ(L"Dimenzije u poziciji (B x L)", Tekst(g, 2143));
                EXPECT_EQ(L"215.00 x 600.00", Tekst(g, 2139));
                EXPECT_EQ(L"200.00 x 500.00", Tekst(g, 2140));
                Klik(g, izbor == CRazliciteVrednostiGamaDlg::kBazaUPoziciju ? 2138 : 2137);
                Klik(g, IDOK);
            });
        Novi();
        Prikazi(
            [&](Dlg& d)
            {
                Izaberi(d, {1});
                ASSERT_TRUE(Vidljiv(d, 10010));
                Klik(d, 10010);
                EXPECT_FALSE(Vidljiv(d, 10010));
                Klik(d, IDOK);
            });
        if (izbor == CRazliciteVrednostiGamaDlg::kBazaUPoziciju)
        {
            EXPECT_DOUBLE_EQ(2.0, Procitaj(p, [](const CPozicijaMreze& x) { return x.GetB(); }));
            EXPECT_DOUBLE_EQ(5.0, Procitaj(p, [](const CPozicijaMreze& x) { return x.GetL(); }));
            // Its type takes the base's sizes too.
            EXPECT_DOUBLE_EQ(
                2.0, Procitaj(p, [](const CPozicijaMreze& x) { return x.GetKarakteristikeMreze1().GetB(); }));
            EXPECT_DOUBLE_EQ(
                5.0, Procitaj(p, [](const CPozicijaMreze& x) { return x.GetKarakteristikeMreze1().GetL(); }));
            // Overlaps of half the new side or more become a third of it.
            EXPECT_NEAR(2.0 / 3, Procitaj(p, [](const CPozicijaMreze& x) { return x.GetDB(); }), 1e-9);
            EXPECT_DOUBLE_EQ(2.0, Procitaj(p, [](const CPozicijaMreze& x) { return x.GetDL(); }));
            CBaseManager mgr;
            const auto* m = static_cast<const CMreza*>(mgr.getentR(mreza));
            EXPECT_NEAR(2.0 / 3, m->GetPoplocavanje().GetDB(), 1e-9);
            mgr.closeent(m);
            EXPECT_FALSE(m_dlg->m_bPromenjenaBazaTipskihMreza);
        }
        else
        {
            EXPECT_DOUBLE_EQ(2.15, gBazaTipskihMreza.Get(0).GetB());
            EXPECT_DOUBLE_EQ(6.0, gBazaTipskihMreza.Get(0).GetL());
            EXPECT_TRUE(m_dlg->m_bPromenjenaBazaTipskihMreza);
        }
    }
}

// The cutting-plan settings opened from the positions dialog.
class PlanSecenja : public PodDijalozi
{
protected:
    typedef CPodesavanjePlanaSecenjaDlg P;
    void Postavi(std::initializer_list<int> v)
    {
        const std::vector<int> a(v);
        UpisiPodesavanjaPlanaSecenja(a.data());
    }
    std::vector<int> Podesavanja()
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        std::vector<int> v = {d->GetJedinstvenPlanSecenjaMreza(), d->GetIskoristiParcadUDrugojPoziciji(),
                              d->DajBoljiAliSporAlgZaPlanSec(), d->DajSavijanjeMrezUPreseku()};
        mgr.closeobj(d);
        return v;
    }
    // One full-width piece of L metres in a mesh of the position, its cutting index set.
    CId Komad(const CId& pozicija, double L)
    {
        int greska = 0;
        const CPovrsina2d pravougaonik(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(2.15 / kU, L / kU))),
                                       greska);
        auto* mreza = new CMreza;
        CTabla tabla;
        CPovrsina2dSDuzimaSavijanja povrsina;
        povrsina.PostaviPovrsinu2d(pravougaonik);
        tabla.SetPovrsina(povrsina);
        mreza->GetArrTabli().Add(tabla);
        CBaseManager mgr;
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(mreza, mgr);
        mgr.closeobj(p);
        auto* w = static_cast<CMreza*>(mgr.getentW(id));
        w->GenerisiIndexeSecenja();
        mgr.closeent(w);
        return id;
    }
    int Indeks(const CId& mreza)
    {
        CBaseManager mgr;
        const auto* m = static_cast<const CMreza*>(mgr.getentR(mreza));
        const int i = m->GetBrojTabli() ? m->GetArrTabli()[0].GetIndexSecenja() : -2;
        mgr.closeent(m);
        return i;
    }
    int Redni(const CId& id)
    {
        return Procitaj(id, [](const CPozicijaMreze& p) { return p.GetRedniBroj(); });
    }
    // Shows the positions dialog, opens the settings with k, runs posle and leaves with kraj.
    void Otvori(std::function<void(P&)> k, int kraj = IDOK, std::function<void(Dlg&)> posle = nullptr)
    {
        Pod<P>(k);
        PodDijalozi::Otvori(2028, {}, posle, kraj);
    }
};

TEST_F(PlanSecenja, TheChecksReadTheDrawingAndTheFirstTwoExcludeEachOther)
{
    struct Slucaj
    {
        std::vector<int> podesavanja;
        bool pozicija;
        bool jedinstven, parcad, dugme;
    };
    // Enabled: 2001, 2002, button 3.
    const Slucaj slucajevi[] = {
        {{0, 0, 0, 0}, true, true, true, false},   {{1, 0, 1, 0}, true, true, false, false},
        {{0, 1, 0, 1}, true, false, true, true},   {{1, 1, 0, 0}, true, true, true, true},
        {{0, 1, 0, 0}, false, false, true, false},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(::testing::PrintToString(s.podesavanja) + (s.pozicija ? "" : " no position"));
        NovaTekuca();
        if (s.pozicija) Pozicija(1);
        Postavi({s.podesavanja[0], s.podesavanja[1], s.podesavanja[2], s.podesavanja[3]});
        Otvori(
            [&](P& p)
            {
                for (int i = 0; i < 4; ++i)
                    EXPECT_EQ(s.podesavanja[i] ? BST_CHECKED : BST_UNCHECKED, p.IsDlgButtonChecked(2001 + i))
                        << i;
                EXPECT_EQ(s.jedinstven, Omogucen(p, 2001));
                EXPECT_EQ(s.parcad, Omogucen(p, 2002));
                EXPECT_EQ(s.dugme, Omogucen(p, 3));
                EXPECT_TRUE(Omogucen(p, 2003));
                Klik(p, IDCANCEL);
            });
    }
    // Ticking one disables the other; ticking 2002 offers the search.
    NovaTekuca();
    Pozicija(1);
    Postavi({0, 0, 0, 0});
    Otvori(
        [&](P& p)
        {
            Klik(p, 2001);
            EXPECT_FALSE(Omogucen(p, 2002));
            Klik(p, 2001);
            Klik(p, 2002);
            EXPECT_FALSE(Omogucen(p, 2001));
            EXPECT_TRUE(Omogucen(p, 3));
            Klik(p, 2002);
            EXPECT_FALSE(Omogucen(p, 3));
            Klik(p, IDOK);
        });
    EXPECT_FALSE(m_dlg->m_bPromenjenaPodesavanjaPlana);
}

// The settings dialog's whole state, each check worked in turn (the search button left alone):
// what each tick enables, disables and where each control lies.
TEST_F(PlanSecenja, EveryCheckWorkedInTurn)
{
    NovaTekuca();
    Pozicija(1);
    Postavi({0, 0, 0, 0});
    std::string zapis;
    Otvori(
        [&](P& p)
        {
            zapis = stanje::Isprobaj(p.m_hWnd);
            Klik(p, IDCANCEL);
        });
    uzorak::Proveri("cmdmeshes/tests/uzorci/PodesavanjePlanaSecenjaDlg.txt", uzorak::BezSitnih(zapis));
}

TEST_F(PlanSecenja, OkWritesOnlyAChangeAndItOutlivesTheCancelOfThePositions)
{
    const CId mreza = Komad(Pozicija(1), 2.5);
    const int indeks = Indeks(mreza);
    ASSERT_GE(indeks, 0);
    Postavi({0, 1, 0, 0});
    // No change: nothing written, no index reset, no flag.
    Otvori([](P& p) { Klik(p, IDOK); }, IDOK,
           [&](Dlg& d)
           {
               EXPECT_EQ(indeks, Indeks(mreza));
               EXPECT_FALSE(d.m_bPromenjenaPodesavanjaPlana);
           });
    EXPECT_EQ(indeks, Indeks(mreza));
    for (int kraj : {IDOK, IDCANCEL})
    {
        SCOPED_TRACE(kraj);
        Postavi({0, 1, 0, 0});
        Otvori(
            [](P& p)
            {
                Klik(p, 2004);
                Klik(p, IDOK);
            },
            kraj,
            [](Dlg& d)
            {
                EXPECT_EQ(L"Zaseban plan secenja za svaku oplatu. Koristiti neugradjenu parcad u drugim "
                          L"pozicijama. Uzima se u obzir savijanje mreza pri izradi plana secenja. ",
                          Tekst(d, 2144));
            });
        EXPECT_EQ((std::vector<int>{0, 1, 0, 1}), Podesavanja());
        EXPECT_TRUE(m_dlg->m_bPromenjenaPodesavanjaPlana);
    }
}

TEST_F(PlanSecenja, TheDescriptionNamesWhatIsSet)
{
    struct Slucaj
    {
        std::vector<int> podesavanja;
        const wchar_t* opis;
    };
    const Slucaj slucajevi[] = {
        {{0, 0, 1, 0}, L"Zaseban plan secenja za svaku oplatu. "},
        {{1, 0, 0, 0}, L"Jedinstveni plan secenja za sve oplate. "},
        {{0, 1, 0, 0},
         L"Zaseban plan secenja za svaku oplatu. Koristiti neugradjenu parcad u drugim pozicijama. "},
        {{1, 1, 0, 1},
         L"Jedinstveni plan secenja za sve oplate. Koristiti neugradjenu parcad u drugim "
         L"pozicijama. Uzima se u obzir savijanje mreza pri izradi plana secenja. "},
    };
    Pozicija(1);
    for (const Slucaj& s : slucajevi)
    {
        Postavi({s.podesavanja[0], s.podesavanja[1], s.podesavanja[2], s.podesavanja[3]});
        Novi();
        Prikazi(
            [&](Dlg& d)
            {
                EXPECT_EQ(s.opis, Tekst(d, 2144));
                Klik(d, IDCANCEL);
            });
    }
}

// Positions 1 to 4 with one full-width piece each, 2.50, 3.00, 3.50 and 3.00 m, sharing in the
// formwork: 3 stock sheets, 2 in the order 3, 2, 4, 1.
TEST_F(PlanSecenja, TheSearchOffersTheBetterOrder)
{
    for (int odgovor : {1, 2})
    {
        SCOPED_TRACE(odgovor);
        NovaTekuca();
        std::vector<CId> p;
        const double duzine[] = {2.5, 3.0, 3.5, 3.0};
        for (int i = 0; i < 4; ++i)
        {
            p.push_back(Pozicija(i + 1));
            Komad(p.back(), duzine[i]);
        }
        Postavi({0, 1, 0, 0});
        m_vozac.m_odgovori = {odgovor};
        m_vozac.m_poruke.clear();
        const int planovi = CPlanSecenja::BrojKonstrukcija();
        Otvori(
            [](P& d)
            {
                Klik(d, 3);
                Klik(d, IDOK);
            });
        ASSERT_EQ(1u, m_vozac.m_poruke.size());
        EXPECT_EQ(L"Pronadjen je raspored pozicija u zadatoj oplati kojim se broj potrebnih tabli smanjuje. "
                  L"Zelite li postaviti novi redosled? (3 -> 2)",
                  m_vozac.m_poruke[0].first);
        EXPECT_EQ(L"", m_vozac.m_poruke[0].second);
        ASSERT_FALSE(m_pod->m_stilovi.empty());
        EXPECT_EQ(UINT(MB_YESNO | MB_ICONQUESTION), m_pod->m_stilovi[0]);
        m_pod->m_stilovi.clear();
        const std::vector<int> redni = {Redni(p[0]), Redni(p[1]), Redni(p[2]), Redni(p[3])};
        const std::vector<int> bolji = {4, 2, 1, 3}, isti = {1, 2, 3, 4};
        EXPECT_EQ(odgovor == 1 ? bolji : isti, redni);
        EXPECT_EQ(odgovor == 1, m_dlg->m_bPromenjenaPodesavanjaPlana);
        // The formwork's plan and the whole drawing's, then OK's own when the order changed.
        EXPECT_EQ(odgovor == 1 ? 3 : 2, CPlanSecenja::BrojKonstrukcija() - planovi);
    }
    // An order that cannot be bettered.
    NovaTekuca();
    Komad(Pozicija(1), 3.0);
    Komad(Pozicija(2), 3.0);
    m_vozac.m_poruke.clear();
    Otvori(
        [](P& d)
        {
            Klik(d, 3);
            Klik(d, IDCANCEL);
        });
    ASSERT_EQ(1u, m_vozac.m_poruke.size());
    EXPECT_EQ(L"Nije pronadjen pogodniji raspored pozicija u zadatoj oplati.", m_vozac.m_poruke[0].first);
    EXPECT_EQ(L"", m_vozac.m_poruke[0].second);
    EXPECT_EQ(std::vector<UINT>{MB_ICONINFORMATION}, m_pod->m_stilovi);
}

TEST_F(PlanSecenja, TheNewOrderHandsTheSortedOrdinalsOutByTheArrangement)
{
    const CId a = Pozicija(9), b = Pozicija(3), c = Pozicija(7);
    Otvori(
        [&](P& d)
        {
            CArray<int, int> raspored;
            for (int i : {2, 0, 1})
                raspored.Add(i);
            d.PostaviNoviRedosled(raspored);
            EXPECT_TRUE(d.m_bPromenjenRaspored);
            Klik(d, IDCANCEL);
        },
        IDOK);
    EXPECT_EQ(7, Redni(a));
    EXPECT_EQ(9, Redni(b));
    EXPECT_EQ(3, Redni(c));
}

int BrojMreza(const CPozicijaMreze& p)
{
    return std::unique_ptr<AEntityIdArray>(p.EntityArrayR(0))->BrojElemenata();
}

// The change of positions and the sort, through the positions dialog.
class PromenaISort : public PodDijalozi
{
protected:
    typedef CPromenaPozicijeMrezeDlg P;
    typedef CSortPozicijaMrezaDlg S;
    // Positions of those ordinals into the formwork at once.
    std::vector<CId> Popuni(const CId& oplata, const std::vector<int>& redni,
                            const CKarakteristikeMreze& tip = kQ188)
    {
        std::vector<CId> out;
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(1));
        for (int rb : redni)
        {
            auto* p = new CPozicijaMreze;
            p->SetRedniBroj(rb);
            p->SetKarakteristikeMreze1(tip);
            p->SetB(tip.GetB());
            p->SetL(tip.GetL());
            out.push_back(lista->DodajNovi(p, mgr));
        }
        lista.reset();
        mgr.closeobj(o);
        return out;
    }
    static std::vector<int> Raspon(int od, int doo)
    {
        std::vector<int> v;
        for (int i = od; i <= doo; ++i)
            v.push_back(i);
        return v;
    }
    int Redni(const CId& id)
    {
        return Procitaj(id, [](const CPozicijaMreze& p) { return p.GetRedniBroj(); });
    }
    std::vector<CId> Lista(const CId& oplata)
    {
        CBaseManager mgr;
        const auto* o = static_cast<const COplata*>(mgr.getobjR(oplata));
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(1));
        std::vector<CId> v;
        for (int i = 0; i < lista->BrojElemenata(); ++i)
            v.push_back(lista->DajId(i));
        lista.reset();
        mgr.closeobj(o);
        return v;
    }
    // The ordinals of the formwork's positions, ascending.
    std::vector<int> Redni(const CId& oplata, int)
    {
        std::vector<int> v;
        for (const CId& id : Lista(oplata))
            v.push_back(Redni(id));
        std::sort(v.begin(), v.end());
        return v;
    }
    static std::wstring Izabran(CComboBox& k)
    {
        if (k.GetCurSel() < 0) return L"";
        CString t;
        k.GetLBText(k.GetCurSel(), t);
        return t.GetString();
    }
    static int Nadji(CComboBox& k, const wchar_t* tekst)
    {
        CString t;
        for (int i = 0; i < k.GetCount(); ++i)
        {
            k.GetLBText(i, t);
            if (t == tekst) return i;
        }
        return -1;
    }
    // Shows the positions dialog with the rows selected, runs the change dialog with k and then
    // posle, and leaves with OK.
    void Promeni(std::initializer_list<int> redovi, std::function<void(P&)> k,
                 std::function<void(Dlg&)> posle = nullptr)
    {
        Pod<P>(k);
        Otvori(1102, redovi, posle, IDOK);
    }
    void Sortiraj(std::function<void(S&)> k, std::function<void(Dlg&)> posle = nullptr)
    {
        Pod<S>(k);
        Otvori(1103, {1}, posle, IDOK);
    }
};

TEST_F(PromenaISort, TheOrdinalListOffersTheFreeOnesAndPreselectsAfterTheHighest)
{
    struct Slucaj
    {
        const char* ime;
        std::vector<int> zauzeti;
        int brojStavki;
        const wchar_t *prva, *izabrana;
    };
    const Slucaj slucajevi[] = {
        {"1, 2, 3, 7", {1, 2, 3, 7}, 496, L"    4", L"    8"},
        {"1 to 499", Raspon(1, 499), 1, L"    500", L"    500"},
        {"2 to 500", Raspon(2, 500), 1, L"    1", L"    1"},
        {"499 and 500", {499, 500}, 498, L"    1", L"    1"},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        NovaTekuca();
        Popuni(m_oplata, s.zauzeti);
        Promeni({1},
                [&](P& p)
                {
                    EXPECT_EQ(s.brojStavki, p.m_cbRedniBroj.GetCount());
                    CString t;
                    p.m_cbRedniBroj.GetLBText(0, t);
                    EXPECT_EQ(s.prva, std::wstring(t.GetString()));
                    EXPECT_EQ(s.izabrana, Izabran(p.m_cbRedniBroj));
                    Klik(p, IDCANCEL);
                });
    }
    // An empty formwork: 1; several rows selected: nothing.
    NovaTekuca();
    const CId prazna = NovaOplata(1);
    Popuni(m_oplata, {1, 2});
    Promeni({1},
            [&](P& p)
            {
                for (int j = 0; j < p.m_arrIdOplata.GetSize(); ++j)
                    if (p.m_arrIdOplata[j] == prazna) uit::SelectItem(Item(p, 1122), j);
                uit::Pump();
                EXPECT_EQ(prazna, p.m_idOplate);
                EXPECT_EQ(500, p.m_cbRedniBroj.GetCount());
                EXPECT_EQ(L"    1", Izabran(p.m_cbRedniBroj));
                Klik(p, IDCANCEL);
            });
    Promeni({1, 2},
            [&](P& p)
            {
                EXPECT_EQ(-1, p.m_cbRedniBroj.GetCurSel());
                Klik(p, IDCANCEL);
            });
}

TEST_F(PromenaISort, OnlyFormworksWithRoomForTheSelectionAreOffered)
{
    const CId puna = m_oplata;
    Popuni(puna, Raspon(1, 500));
    // Nothing has room for the full formwork's position: OK is disabled.
    Promeni({1},
            [&](P& p)
            {
                EXPECT_EQ(0, p.m_arrIdOplata.GetSize());
                EXPECT_FALSE(Omogucen(p, IDOK));
                Klik(p, IDCANCEL);
            });
    const CId skoro = NovaOplata(1);
    Popuni(skoro, Raspon(1, 498));
    NovaTekuca();
    Popuni(m_oplata, {1, 2, 3});
    for (int k : {1, 2, 3})
    {
        SCOPED_TRACE(k);
        std::initializer_list<int> redovi =
            k == 1 ? std::initializer_list<int>{1}
                   : (k == 2 ? std::initializer_list<int>{1, 2} : std::initializer_list<int>{1, 2, 3});
        Promeni(redovi,
                [&](P& p)
                {
                    std::vector<CId> ponudjene;
                    for (int i = 0; i < p.m_arrIdOplata.GetSize(); ++i)
                        ponudjene.push_back(p.m_arrIdOplata[i]);
                    EXPECT_EQ(0, std::count(ponudjene.begin(), ponudjene.end(), puna));
                    EXPECT_EQ(k <= 2 ? 1 : 0, std::count(ponudjene.begin(), ponudjene.end(), skoro));
                    EXPECT_EQ(m_oplata, p.m_idOplate);
                    EXPECT_TRUE(Omogucen(p, IDOK));
                    Klik(p, IDCANCEL);
                });
    }
}

TEST_F(PromenaISort, OnePositionGetsTheChosenOrdinalOrFormwork)
{
    // Within its formwork: its own ordinal is not offered, so it always changes.
    std::vector<CId> p = Popuni(m_oplata, {1, 2});
    Promeni(
        {1}, [](P& d) { Klik(d, IDOK); },
        [](Dlg& d)
        {
            EXPECT_TRUE(d.m_bPromenjenePozicije);
            // The grid shows the new ordinal at once, the positions ascending.
            CGridCtrl& g = Grid(d);
            ASSERT_EQ(3, g.GetRowCount());
            EXPECT_EQ(L"2", std::wstring(g.GetItemText(1, 0).GetString()));
            EXPECT_EQ(L"3", std::wstring(g.GetItemText(2, 0).GetString()));
        });
    EXPECT_EQ(3, Redni(p[0]));
    EXPECT_EQ(2, Redni(p[1]));
    // Into formwork B with its meshes.
    const CId a = m_oplata, b = NovaOplata(1);
    Popuni(b, {1});
    const CId mreza = Mreza(p[1]);
    Promeni({1},
            [&](P& d)
            {
                for (int j = 0; j < d.m_arrIdOplata.GetSize(); ++j)
                    if (d.m_arrIdOplata[j] == b) uit::SelectItem(Item(d, 1122), j);
                uit::Pump();
                EXPECT_EQ(L"    2", Izabran(d.m_cbRedniBroj));
                Klik(d, IDOK);
            });
    const std::vector<CId> listaA = Lista(a), listaB = Lista(b);
    EXPECT_EQ((std::vector<CId>{p[0]}), listaA);
    ASSERT_EQ(2u, listaB.size());
    EXPECT_EQ(p[1], listaB[1]);
    EXPECT_EQ(2, Redni(p[1]));
    CBaseManager mgr;
    const auto* m = static_cast<const CMreza*>(mgr.getentR(mreza));
    EXPECT_EQ(p[1], m->GetParent());
    mgr.closeent(m);
}

TEST_F(PromenaISort, SeveralPositionsTakeTheFirstFreeOrdinalsOrKeepTheirs)
{
    struct Slucaj
    {
        const char* ime;
        std::vector<int> tekuca;
        std::initializer_list<int> redovi;
        bool drugaOplata;
        std::vector<int> druga;
        const wchar_t* redni;
        std::vector<int> ocekivana, ocekivanaDruga;
    };
    const Slucaj slucajevi[] = {
        {"from 11 in the formwork",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 12},
         {3, 5},
         false,
         {},
         L"    11",
         {1, 2, 4, 6, 7, 8, 9, 11, 12, 13},
         {}},
        {"no ordinal in the formwork", {1, 2, 3}, {2, 3}, false, {}, nullptr, {1, 2, 3}, {}},
        {"to another keeping the free ones",
         {1, 2, 3},
         {2, 3},
         true,
         {1, 3, 4},
         nullptr,
         {1},
         {1, 2, 3, 4, 5}},
        {"to another from 8", {1, 2, 3}, {1, 3}, true, {7, 9}, L"    8", {2}, {7, 8, 9, 10}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        NovaTekuca();
        const CId tekuca = m_oplata;
        Popuni(tekuca, s.tekuca);
        const CId druga = s.drugaOplata ? NovaOplata(1) : CId();
        if (s.drugaOplata) Popuni(druga, s.druga);
        Promeni(
            s.redovi,
            [&](P& p)
            {
                if (s.drugaOplata)
                    for (int j = 0; j < p.m_arrIdOplata.GetSize(); ++j)
                        if (p.m_arrIdOplata[j] == druga) uit::SelectItem(Item(p, 1122), j);
                uit::Pump();
                if (s.redni) uit::SelectItem(Item(p, 1001), Nadji(p.m_cbRedniBroj, s.redni));
                Klik(p, IDOK);
            },
            [&](Dlg& d)
            {
                EXPECT_EQ(s.ocekivana != s.tekuca, d.m_bPromenjenePozicije);
                // A change leaves the first row alone selected; no change keeps the selection.
                CArray<int, int> redovi;
                const bool promena = s.redni || s.drugaOplata;
                ASSERT_EQ(promena ? 1 : (int)std::size(s.redovi), d.GetSelectedRows(redovi));
                EXPECT_EQ(promena ? 0 : *s.redovi.begin() - 1, redovi[0]);
            });
        EXPECT_EQ(s.ocekivana, Redni(tekuca, 0));
        if (s.drugaOplata)
        {
            EXPECT_EQ(s.ocekivanaDruga, Redni(druga, 0));
        }
    }
    // Cancel changes nothing.
    NovaTekuca();
    Popuni(m_oplata, {1, 2});
    Promeni(
        {1}, [](P& p) { Klik(p, IDCANCEL); }, [](Dlg& d) { EXPECT_FALSE(d.m_bPromenjenePozicije); });
    EXPECT_EQ((std::vector<int>{1, 2}), Redni(m_oplata, 0));
}

TEST_F(PromenaISort, TheSortDialogsRadiosAndRanges)
{
    Popuni(m_oplata, Raspon(1, 9));
    auto opseg = [](CEditDoubleWithRange& e)
    {
        double a = 0, b = 0;
        e.GetRange(a, b);
        return std::pair(a, b);
    };
    Pod<S>(
        [&](S& g)
        {
            EXPECT_FALSE(Omogucen(g, IDOK));
            ProveriIkone(g.m_hWnd, {{IDOK, CButtonST::hIconOk}, {IDCANCEL, CButtonST::hIconCancel}});
            // OK's command with no way chosen yet (as Enter may send it) does nothing.
            ::SendMessageW(g.m_hWnd, WM_COMMAND, IDOK, 0);
            EXPECT_TRUE(::IsWindow(g.m_hWnd) && ::IsWindowVisible(g.m_hWnd));
            EXPECT_EQ(std::pair(1.0, 492.0), opseg(g.m_ed[2]));
            EXPECT_EQ(std::pair(1.0, 9.0), opseg(g.m_ed[0]));
            EXPECT_DOUBLE_EQ(9, g.m_ed[1].GetValue());
            for (int id : {1148, 1149, 1150, 1151, 1152, 1161})
                EXPECT_FALSE(Omogucen(g, id)) << id;
            Klik(g, 1076);
            EXPECT_TRUE(Omogucen(g, IDOK));
            EXPECT_TRUE(Omogucen(g, 1161));
            EXPECT_FALSE(Omogucen(g, 1148));
            uit::ReplaceText(Item(g, 1151), L"2");
            EXPECT_EQ(BST_CHECKED, g.IsDlgButtonChecked(1075));
            EXPECT_EQ(BST_UNCHECKED, g.IsDlgButtonChecked(1076));
            EXPECT_TRUE(Omogucen(g, 1152));
            EXPECT_FALSE(Omogucen(g, 1161));
            uit::ReplaceText(Item(g, 1148), L"3");
            EXPECT_EQ(BST_CHECKED, g.IsDlgButtonChecked(1074));
            EXPECT_EQ(BST_UNCHECKED, g.IsDlgButtonChecked(1075));
            // Leaving n1 or n2 bounds the new first ordinal so that the range ends at 500.
            Kucaj(g, 1149, L"5", 1150);
            EXPECT_EQ(std::pair(1.0, 498.0), opseg(g.m_ed[2]));
            Klik(g, IDCANCEL);
        });
    Novi();
    Prikazi(
        [&](Dlg& d)
        {
            Klik(d, 1103);
            Klik(d, IDCANCEL);
        });
    EXPECT_TRUE(m_pod->m_koraci.empty());
}

// The sort and the change dialogs worked control by control (their layout and what each control
// enables), then OK: the ordinals and formworks the positions are left with.
TEST_F(PromenaISort, TheSortAndChangeDialogsWorkedControlByControl)
{
    const CId druga = NovaOplata(2);
    Popuni(m_oplata, {1, 2, 3, 5, 8});
    Popuni(druga, {1, 2});
    const auto crtez = [&]()
    {
        std::string r;
        for (const CId& oplata : {m_oplata, druga})
        {
            r += "formwork:";
            for (int rb : Redni(oplata, 0))
                r += " " + std::to_string(rb);
            r += "\n";
        }
        return r;
    };
    // OK, or Cancel where the state left refuses it.
    const auto zavrsi = [](CDialog& g)
    {
        Klik(g, IDOK);
        if (::IsWindow(g.m_hWnd) && ::IsWindowVisible(g.m_hWnd)) Klik(g, IDCANCEL);
    };
    std::string zapis = "== sort\n";
    stanje::SOpcije o;
    o.unosi = {L"0", L"2", L"4", L"600"};
    Pod<S>(
        [&](S& g)
        {
            zapis += stanje::Isprobaj(g.m_hWnd, o);
            // The ranges' edits, enabled only by their own way.
            stanje::Koraci k(g.m_hWnd, o);
            Klik(g, 1074);
            k("click 1074");
            Kucaj(g, 1148, L"2", 1149);
            k("type 1148 2");
            Kucaj(g, 1149, L"9", 1150);
            k("type 1149 9");
            Kucaj(g, 1150, L"600", 1148);
            k("type 1150 600");
            Klik(g, 1075);
            k("click 1075");
            Kucaj(g, 1151, L"2", 1152);
            k("type 1151 2");
            Kucaj(g, 1152, L"0", 1151);
            k("type 1152 0");
            Kucaj(g, 1152, L"8", 1151);
            k("type 1152 8");
            zapis += k.Zapis();
            zavrsi(g);
        });
    Otvori(1103, {1}, nullptr, IDOK);
    zapis += "== after OK\n" + crtez() + "== change of the second and third\n";
    Pod<P>(
        [&](P& g)
        {
            zapis += stanje::Isprobaj(g.m_hWnd, o);
            zavrsi(g);
        });
    Otvori(1102, {2, 3}, nullptr, IDOK);
    zapis += "== after OK\n" + crtez();
    uzorak::Proveri("cmdmeshes/tests/uzorci/SortIPromenaPozicijaMreza.txt", zapis);
}

TEST_F(PromenaISort, AShiftThatOverlapsIsRefusedAndTheDialogStaysOpen)
{
    struct Slucaj
    {
        int n1, n2;
        const wchar_t* na;
        bool odbijen;
        std::vector<int> redni;
    };
    const Slucaj slucajevi[] = {
        {5, 9, L"3", true, Raspon(1, 9)},
        {7, 9, L"1", true, Raspon(1, 9)},
        {5, 9, L"10", false, {1, 2, 3, 4, 10, 11, 12, 13, 14}},
        {5, 9, L"5", false, Raspon(1, 9)},
        {1, 9, L"492", false, Raspon(492, 500)},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(::testing::PrintToString(std::vector<int>{s.n1, s.n2}) + " to " +
                     std::string(s.na, s.na + wcslen(s.na)));
        NovaTekuca();
        Popuni(m_oplata, Raspon(1, 9));
        m_vozac.m_poruke.clear();
        Sortiraj(
            [&](S& g)
            {
                Klik(g, 1074);
                Kucaj(g, 1148, std::to_wstring(s.n1).c_str(), 1149);
                Kucaj(g, 1149, std::to_wstring(s.n2).c_str(), 1150);
                Kucaj(g, 1150, s.na, 1148);
                Klik(g, IDOK);
                // Refused: still open.
                EXPECT_EQ(s.odbijen, ::IsWindow(g.m_hWnd) && ::IsWindowVisible(g.m_hWnd));
                if (s.odbijen) Klik(g, IDCANCEL);
            },
            [&](Dlg& d) { EXPECT_EQ(!s.odbijen && s.redni != Raspon(1, 9), d.m_bPromenjenePozicije); });
        const std::vector<std::pair<std::wstring, std::wstring>> poruka = {
            {L"Zadati pomeraj ne moze da se izvrsi jer dovodi do preklapanja rednih brojeva.",
             L"Upozorenje"}};
        EXPECT_EQ(s.odbijen ? poruka : decltype(poruka){}, m_vozac.m_poruke);
        EXPECT_EQ(s.odbijen ? std::vector<UINT>{MB_ICONINFORMATION} : std::vector<UINT>{}, m_pod->m_stilovi);
        m_pod->m_stilovi.clear();
        EXPECT_EQ(s.redni, Redni(m_oplata, 0));
    }
}

TEST_F(PromenaISort, ConsecutiveNumbersJoinAndRemoval)
{
    // Consecutive over 2..9.
    Popuni(m_oplata, {1, 3, 5, 9, 12});
    Sortiraj(
        [](S& g)
        {
            Klik(g, 1075);
            Kucaj(g, 1151, L"2", 1152);
            Kucaj(g, 1152, L"9", 1151);
            Klik(g, IDOK);
        });
    EXPECT_EQ((std::vector<int>{1, 3, 4, 5, 12}), Redni(m_oplata, 0));
    EXPECT_TRUE(m_dlg->m_bPromenjenePozicije);

    // Join: 1 and 3 agree, 2 differs.
    NovaTekuca();
    const CId p1 = Pozicija(m_oplata, SPozicija{1, kQ188, nullptr, nullptr, 2.15, 6.0, 1, 1, 2});
    const CId p2 = Pozicija(m_oplata, SPozicija{2, kR131, nullptr, nullptr, 2.0, 5.0});
    const CId p3 = Pozicija(m_oplata, SPozicija{3, kQ188, nullptr, nullptr, 2.15, 6.0, 1, 1, 3});
    const CId m1 = Mreza(p1), m3 = Mreza(p3);
    Mreza(p2);
    Sortiraj(
        [](S& g)
        {
            Klik(g, 1073);
            Klik(g, IDOK);
        });
    EXPECT_EQ((std::vector<CId>{p1, p2}), Lista(m_oplata));
    EXPECT_EQ(5, Procitaj(p1, [](const CPozicijaMreze& p) { return p.GetDodataKolicina(); }));
    EXPECT_EQ(2, Procitaj(p1, [](const CPozicijaMreze& p) { return BrojMreza(p); }));
    EXPECT_EQ(1, Procitaj(p2, [](const CPozicijaMreze& p) { return BrojMreza(p); }));
    EXPECT_EQ((std::vector<int>{1, 2}), Redni(m_oplata, 0));
    EXPECT_TRUE(m_dlg->m_bPromenjenRedosled);
    {
        CBaseManager mgr;
        const auto* m = static_cast<const CMreza*>(mgr.getentR(m3));
        EXPECT_EQ(p1, m->GetParent());
        mgr.closeent(m);
        (void)m1;
    }

    // Removal: idle, a mesh outside the schedule, scheduled, an added quantity.
    for (int radio : {1071, 1072})
    {
        SCOPED_TRACE(radio);
        NovaTekuca();
        const CId prazna = Pozicija(1);
        const CId van = Pozicija(2);
        Mreza(van, 0);
        const CId u = Pozicija(3);
        Mreza(u);
        const CId dodata = Pozicija(m_oplata, SPozicija{4, kQ188, nullptr, nullptr, 2.15, 6.0, 1, 1, 2});
        Sortiraj(
            [radio](S& g)
            {
                Klik(g, radio);
                Klik(g, IDOK);
            });
        (void)prazna;
        const std::vector<CId> prazne = {u, dodata}, nekoriscene = {van, u};
        EXPECT_EQ(radio == 1071 ? prazne : nekoriscene, Lista(m_oplata));
    }
}

TEST_F(PromenaISort, SortingByTypeAndByArea)
{
    struct Slucaj
    {
        const char* ime;
        int radio;
        bool obrnuto;
        std::vector<const wchar_t*> pre, posle;
    };
    // Catalogue A, B, C; areas Q131 < Q188 < Q257 (d²/s of Ø5, Ø6, Ø7 at 150), X0 a type of
    // spacing 0 (key 0), Z a type the catalogue lacks.
    const Slucaj slucajevi[] = {
        {"by type", 1076, false, {L"C", L"A", L"B"}, {L"A", L"B", L"C"}},
        {"by type reversed", 1076, true, {L"C", L"A", L"B"}, {L"C", L"B", L"A"}},
        {"missing last", 1076, false, {L"Z", L"C", L"A"}, {L"A", L"C", L"Z"}},
        {"by area", 1077, false, {L"Q257", L"Q131", L"Q188"}, {L"Q131", L"Q188", L"Q257"}},
        {"by area reversed", 1077, true, {L"Q131", L"Q257", L"Q188"}, {L"Q257", L"Q188", L"Q131"}},
        {"second direction decides", 1077, false, {L"Q188b", L"Q188"}, {L"Q188", L"Q188b"}},
        {"a spacing of 0 counts 0", 1077, false, {L"Q131", L"X0"}, {L"X0", L"Q131"}},
        {"already in order", 1076, false, {L"A", L"B", L"C"}, {L"A", L"B", L"C"}},
    };
    std::map<std::wstring, CKarakteristikeMreze> tipovi;
    auto tip = [&](const wchar_t* ime, double d1, double s1, double d2, double s2)
    { tipovi[ime] = Sipke(CKarakteristikeMreze(ime, 2.15, 6.0, 0.3, 0.25), d1, s1, d2, s2); };
    tip(L"A", 5, 150, 5, 150), tip(L"B", 6, 150, 6, 150), tip(L"C", 7, 150, 7, 150);
    tip(L"Q131", 5, 150, 5, 150), tip(L"Q188", 6, 150, 6, 150), tip(L"Q257", 7, 150, 7, 150);
    tip(L"Q188b", 6, 150, 7, 150), tip(L"X0", 6, 0, 6, 0), tip(L"Z", 8, 150, 8, 150);
    gBazaTipskihMreza.BrisiSve();
    for (const wchar_t* ime : {L"A", L"B", L"C"})
        gBazaTipskihMreza.DodajNaKraj(tipovi[ime]);
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        NovaTekuca();
        std::vector<CId> p;
        for (size_t i = 0; i < s.pre.size(); ++i)
            p.push_back(Popuni(m_oplata, {(int)i + 1}, tipovi[s.pre[i]])[0]);
        bool promenjene = false;
        Sortiraj(
            [&](S& g)
            {
                Klik(g, s.radio);
                if (s.obrnuto) Klik(g, 1161);
                Klik(g, IDOK);
            },
            [&](Dlg& d) { promenjene = d.m_bPromenjenePozicije; });
        // Only a sort that renumbers marks the positions changed.
        const std::vector<std::wstring> pre(s.pre.begin(), s.pre.end()),
            posle(s.posle.begin(), s.posle.end());
        EXPECT_EQ(pre != posle, promenjene);
        std::vector<std::wstring> redom(p.size());
        for (const CId& id : p)
            redom[Redni(id) - 1] =
                Procitaj(id, [](const CPozicijaMreze& x)
                         { return std::wstring(x.GetKarakteristikeMreze1().GetNaziv().GetString()); });
        EXPECT_EQ(std::vector<std::wstring>(s.posle.begin(), s.posle.end()), redom);
    }
}

// After a sort that renumbers, OK builds the new cutting plan.
TEST_F(PromenaISort, OkAfterAShiftBuildsTheNewPlan)
{
    // Meshes whose indices the renumbering leaves to be renewed.
    for (const CId& id : Popuni(m_oplata, {1, 2}))
        Mreza(id);
    const int planovi = CPlanSecenja::BrojKonstrukcija();
    Sortiraj(
        [](S& g)
        {
            Klik(g, 1074);
            Kucaj(g, 1150, L"5", 1148);
            Klik(g, IDOK);
        });
    EXPECT_EQ((std::vector<int>{5, 6}), Redni(m_oplata, 0));
    EXPECT_EQ(1, CPlanSecenja::BrojKonstrukcija() - planovi);
}
// The whole dialog worked control by control from each way it opens: one position selected,
// several, a formwork without positions; then OK and the positions the drawing keeps.
class CeloStanje : public PodDijalozi
{
protected:
    void SetUp() override
    {
        PodDijalozi::SetUp();
        m_druga = NovaOplata(2, 3);
        Mreza(Pozicija(m_oplata, SPozicija{1, kQ188}));
        Mreza(Pozicija(m_oplata, SPozicija{2, kR131, &kQ257, nullptr, 2.0, 5.0, 2, 3}), 0, 200);
        Pozicija(m_oplata, SPozicija{4, kQ257, &kQ188, &kR131, 2.3, 6.5, 1, 1, 2});
        Pozicija(m_druga, SPozicija{1, kR131, nullptr, nullptr, 2.0, 5.0, 5});
    }

    // What no control shows: the grid's cells, the members OK hands on, the preview's drawing.
    static std::string Dodatno(Dlg& d)
    {
        std::string r;
        CGridCtrl& g = d.m_grid;
        for (int red = 0; red < g.GetRowCount(); ++red)
        {
            r += "grid " + std::to_string(red) + ":";
            for (int k = 0; k < g.GetColumnCount(); ++k)
                r += " [" + uzorak::Utf8(g.GetItemText(red, k).GetString()) + "]";
            r += " img" + std::to_string(g.GetItemImage(red, 0));
            r += g.IsCellSelected(red, 2) ? " selected" : "";
            r += "\n";
        }
        CArray<int, int> izabrani;
        d.GetSelectedRows(izabrani);
        r += "selected rows:";
        for (int i = 0; i < izabrani.GetSize(); ++i)
            r += " " + std::to_string(izabrani[i]);
        char b[400];
        std::snprintf(b, sizeof b,
                      "\nmembers: multi %d count %d sameM3 %d allM2 %d allM3 %d sameN2 %d sameN3 %d order %d "
                      "plan %d positions %d mark %d base %d previous %d,%d,%d shown %g,%g,%g,%g\n",
                      d.m_bVisestrukiIzbor, d.m_nBrojIzabranih, d.m_bIstaM3, d.m_bSviImajuM2, d.m_bSviImajuM3,
                      d.m_bIstoN2, d.m_bIstoN3, d.m_bPromenjenRedosled, d.m_bPromenjenaPodesavanjaPlana,
                      d.m_bPromenjenePozicije, d.m_bPromenjenaDodatnaOznaka, d.m_bPromenjenaBazaTipskihMreza,
                      d.m_nPrethodniM1, d.m_nPrethodniM2, d.m_nPrethodniM3, d.m_dPrikazanoN1,
                      d.m_dPrikazanoN2, d.m_dPrikazanoN3, d.m_dPrikazanaDodataKolicina);
        r += b;
        const CEditWithCmndGCBazaPozMreza& p = d.m_pregled;
        std::snprintf(b, sizeof b, "preview: mode %d content %d geometry %d sheet %g x %g highlighted %d\n",
                      p.m_nRezimPrikaza, p.m_bImaSadrzaj, p.m_bGeometrija, p.m_crtezMreze.m_dSirina,
                      p.m_crtezMreze.m_dVisina, (int)p.m_mapIstaknute.GetCount());
        r += b;
        r += "types:";
        for (int i = 0; i < d.m_bntm.GetSize(); ++i)
            r += " " + uzorak::Utf8(d.m_bntm.Get(i).GetNaziv().GetString());
        r += "\n";
        return r;
    }

    // The positions of both formworks and the base of types, as the drawing keeps them.
    std::string Crtez()
    {
        std::string r;
        CBaseManager mgr;
        for (const CId& oplata : {m_oplata, m_druga})
        {
            const auto* o = static_cast<const COplata*>(mgr.getobjR(oplata));
            r += "formwork " + std::to_string(o->GetRedniBroj()) + "\n";
            std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(1));
            for (int i = 0; i < lista->BrojElemenata(); ++i)
            {
                const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(lista->DajId(i)));
                const auto naziv = [](const CKarakteristikeMreze* t)
                { return t ? uzorak::Utf8(t->GetNaziv().GetString()) : std::string("-"); };
                char b[300];
                std::snprintf(
                    b, sizeof b,
                    "  %d %s/%s/%s n %d,%d,%d added %d B %g L %g dB %g dL %g meshes %d note \"%s\"\n",
                    p->GetRedniBroj(), naziv(&p->GetKarakteristikeMreze1()).c_str(),
                    naziv(p->GetKarakteristikeMreze2()).c_str(), naziv(p->GetKarakteristikeMreze3()).c_str(),
                    p->GetKolicina1(), p->GetKolicina2(), p->GetKolicina3(), p->GetDodataKolicina(),
                    p->GetB(), p->GetL(), p->GetDB(), p->GetDL(), p->PotpunoPrazna() ? 0 : 1,
                    uzorak::Utf8(p->GetStrKomentar().GetString()).c_str());
                r += b;
                mgr.closeobj(p);
            }
            mgr.closeobj(o);
        }
        r += "base:";
        for (int i = 0; i < gBazaTipskihMreza.GetSize(); ++i)
        {
            const CKarakteristikeMreze& t = gBazaTipskihMreza.Get(i);
            char b[120];
            std::snprintf(b, sizeof b, " %s %g x %g %g", uzorak::Utf8(t.GetNaziv().GetString()).c_str(),
                          t.GetB(), t.GetL(), t.GetTezina());
            r += b;
        }
        return r + "\n";
    }

    // Works the dialog with the rows selected (none: as it opens), the formworks' combo too when
    // asked, the buttons that change the rows unless told not to, and leaves with OK; the record
    // and the drawing after it.
    void Isprobaj(std::vector<int> redovi, const std::string& ime, bool oplate = false, bool nizovi = true)
    {
        std::string zapis;
        Novi();
        Prikazi(
            [&](Dlg& d)
            {
                bool prvi = true;
                for (int r : redovi)
                    KlikNaRed(d, r, !prvi), prvi = false;
                stanje::SOpcije o;
                // Every button that stays in the dialog: add, delete, up, down (unless the rows are
                // to stay as selected), change, sort, the plan's settings and the four difference
                // warnings; not the pick from the drawing.
                o.dugmad = {1102, 1103, 2028, 10007, 10008, 10009, 10010};
                if (nizovi) o.dugmad.insert(o.dugmad.end(), {10003, 10004, 10005, 10006});
                o.stavki = 4;
                // Another formwork picked first would leave the selection behind.
                if (!oplate) o.preskoci = {1096};
                // A whole number too, for the counts.
                o.unosi = {L"0", L"12.5", L"-3", L"7"};
                o.dodatno = [&d] { return Dodatno(d); };
                zapis = stanje::Isprobaj(d.m_hWnd, o);
                // The lists end on their last type: M3 and then M2 taken off again.
                for (int kombo : {2057, 2056})
                {
                    if (!Omogucen(d, kombo)) continue;
                    const std::vector<std::string> pre = stanje::Stanje(d.m_hWnd, o);
                    uit::SelectItem(Item(d, kombo), 0);
                    uit::Pump();
                    zapis += "== then " + std::to_string(kombo) + " emptied\n" +
                             stanje::Promene(pre, stanje::Stanje(d.m_hWnd, o));
                }
                Klik(d, IDOK);
            });
        m_dlg.reset();
        zapis += "== after OK\n" + Crtez();
        uzorak::Proveri("cmdmeshes/tests/uzorci/BazaPozicijaMrezaDlg_" + ime + ".txt", zapis);
    }
    CId m_druga;
};

TEST_F(CeloStanje, EveryControlWorkedOnOnePosition)
{
    Isprobaj({}, "Jedna");
}

TEST_F(CeloStanje, EveryControlWorkedOnSeveralPositions)
{
    // The refill after adding or deleting keeps the selected rows, not the positions: those
    // buttons are worked on one position.
    Isprobaj({1, 2, 3}, "Vise", false, false);
}

TEST_F(CeloStanje, EveryControlWorkedInAFormworkWithoutPositions)
{
    TekucaOplata(NovaOplata(3));
    Isprobaj({}, "Prazna", true);
}

} // namespace BazaPozicijaMrezaPodDijaloziTests
