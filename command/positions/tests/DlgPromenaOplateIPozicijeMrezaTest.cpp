/*
 * Runs the dialog that moves meshes to another formwork and position, over a small database, and
 * checks what it offers, whose child each mesh is after OK and what the preview paints. SetUp
 * builds formworks, positions and meshes from the top down, each new object being added to an
 * array of its parent. Pokreni opens the dialog over a selection of meshes and runs the caller's
 * steps inside it, and Roditelj reads the parents afterwards from the database. The list of
 * tilings and the drawing settings are global: SetUp clears the first, and the preview test puts
 * the second back.
 */
#include "command/positions/DlgPromenaOplateIPozicijeMreza.h"
#include "testkit/CommandLineFixture.h"
#include "testkit/MaliRecnik.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "testkit/TestKlase.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "host/DbDatabase.h"
#include "gfx/Gdi.h"
#include "host/HostAppServices.h"
#include "settings/EntityDrawSettings.h"
#include "ui/Paint.h"
#include "testkit/StanjeDijaloga.h"
#include "testkit/Uzorak.h"
#include "ui/TestDriver.h"
#include "uicontrols/StavrixMessageBox.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace DlgPromenaOplateIPozicijeMrezaTests
{
using Dlg = CDlgPromenaOplateIPozicijeMreza;

// Formwork A holds mesh positions 1 (mesh m0) and 2 (mesh m1), B holds 2 (mesh mb), C holds
// all 500 numbers.
class DlgMrezaTest : public CommandLineFixture
{
protected:
    void SetUp() override
    {
        CommandLineFixture::SetUp();
        // Gives the product's messages an English text, which the refusal test then expects to
        // read in the message box.
        m_recnik = std::make_unique<CMaliRecnik>(std::vector<SUlnEntry>{
            {L"Greska", L"Error"},
            {L"OK", L"OK"},
            {L"U izabranoj oplati nema dovoljan broj slobodnih pozicija. Promena pozicija se nece izvrsiti.",
             L"Not enough free numbers."}});
        ASSERT_TRUE(m_recnik->Spreman());
        // The classes are registered and the working database is set before the document and its
        // entities are created.
        ASSERT_TRUE(RegistrujKlase());
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        // Index 0 is the formwork the document already has as its current one; the other two are
        // added empty. The tests call them A, B and C.
        m_oplate = {d->GetTekucaOplata(), d->DodajOplatu(mgr, new COplata), d->DodajOplatu(mgr, new COplata)};
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(0.01));
        mgr.closeobj(d);
        m_q1 = Pozicija(mgr, 0, 1);
        m_q2 = Pozicija(mgr, 0, 2);
        m_qb2 = Pozicija(mgr, 1, 2);
        // Takes up the numbers 1 to 500 in C, so it has no free one. These positions hold no
        // meshes.
        for (int n = 1; n <= 500; ++n)
            Pozicija(mgr, 2, n);
        m_m0 = Mreza(mgr, m_q1);
        m_m1 = Mreza(mgr, m_q2);
        m_mb = Mreza(mgr, m_qb2);
        // The list is global and outlives a test. Cleared here, it can be found non-empty later
        // only if the test itself tiled something.
        CPoplocavanje::gm_svaPoplocavanja.clear();
    }
    void TearDown() override
    {
        // The host must let go of the database while m_db still exists; as a member it is
        // destroyed only after TearDown. The base comes last, in the reverse order of SetUp.
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
        m_recnik.reset();
        CommandLineFixture::TearDown();
    }

    // Creates a position with the given number in the formwork at index oplata and returns its id.
    // The array object got from the formwork belongs to the caller, so a unique_ptr frees it at
    // the end of the statement, before the formwork is closed.
    CId Pozicija(CBaseManager& mgr, int oplata, int broj)
    {
        auto* p = new CPozicijaMreze;
        p->SetRedniBroj(broj);
        p->SetB(2);
        p->SetL(6);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplate[oplata]));
        CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }
    // Works like Pozicija one level lower: the new mesh goes into the position's entity array.
    static CId Mreza(CBaseManager& mgr, const CId& pozicija)
    {
        auto* s = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
        CId id = std::unique_ptr<AEntityIdArray>(s->EntityArrayW(0))->DodajNovi(new CMreza, mgr);
        mgr.closeobj(s);
        return id;
    }
    // Opens the mesh anew with its own manager, so it sees what the dialog stored and not a copy
    // kept by the test.
    CId Roditelj(const CId& mreza)
    {
        CBaseManager mgr(&m_db);
        S4Entity* e = mgr.getentR(mreza);
        const CId p = e->GetParent();
        mgr.closeent(e);
        return p;
    }

    // Returns what DoModal returned. The driver and the selection are declared before the dialog,
    // so both outlive it.
    int Pokreni(const std::vector<CId>& selekcija, const std::function<void(Dlg&)>& koraci)
    {
        CArray<CId> s;
        for (const CId& id : selekcija)
            s.Add(id);
        ui::test::Driver driver;
        driver.ExpectDialog(Dlg::IDD, [&](CDialog& d) { koraci(static_cast<Dlg&>(d)); });
        Dlg dlg(s, nullptr);
        const int rezultat = (int)dlg.DoModal();
        // Shows that the dialog opened and the steps were run; without it the checks inside the
        // steps could be skipped unnoticed.
        EXPECT_EQ(0u, driver.Pending());
        return rezultat;
    }
    // Looks for the line by its text, because a number need not stand on the line of the same
    // index. If the number is not listed, linija stays -1 and the choice is cleared.
    static void IzaberiBroj(Dlg& d, int n)
    {
        int linija = -1;
        for (int i = 0; i < d.m_comboPozicije.GetCount() && linija < 0; ++i)
        {
            CString t;
            d.m_comboPozicije.GetLBText(i, t);
            if (t == CString(std::to_wstring(n).c_str())) linija = i;
        }
        d.m_comboPozicije.SetCurSel(linija);
        // SetCurSel sends no selection notice to the dialog, so its handler is called by hand.
        // IzaberiOplatu does the same for the formwork.
        d.OnSelchangePozicija();
    }
    static void IzaberiOplatu(Dlg& d, int linija)
    {
        d.m_comboOplate.SetCurSel(linija);
        d.OnSelchangeOplata();
    }
    static bool Vidljiv(CDialog& d, int id) { return ::IsWindowVisible(::GetDlgItem(d.m_hWnd, id)) != 0; }
    static bool Omogucen(CDialog& d, int id) { return ::IsWindowEnabled(::GetDlgItem(d.m_hWnd, id)) != 0; }

    std::unique_ptr<CMaliRecnik> m_recnik;
    AcDbDatabase m_db;
    std::vector<CId> m_oplate;
    CId m_q1, m_q2, m_qb2, m_m0, m_m1, m_mb;
};

// One position: the radios show for another taken number and both can be chosen.
TEST_F(DlgMrezaTest, OnePositionOffersBothChoicesForATakenNumber)
{
    Pokreni({m_m0},
            [&](Dlg& d)
            {
                EXPECT_EQ(3, d.m_manager.GetFilter());
                EXPECT_EQ(3, d.m_comboOplate.GetCount()) << "a full formwork is listed too";
                EXPECT_EQ(0, d.m_comboOplate.GetCurSel());
                EXPECT_EQ(m_q1, d.m_manager.IdInicijalnePozicije());
                EXPECT_EQ(0, d.m_bViseOdJednePozicije);
                // 1 is the mesh's own number, 3 is free in formwork A and 2 belongs to the other
                // position. Only the last raises the question of joining, so only then do the
                // radios show. Only the first pair names its type; the others take it over.
                for (auto [n, vidljivi] : {std::pair{1, false}, {3, false}, {2, true}})
                {
                    IzaberiBroj(d, n);
                    for (int id : {1165, 1166, 1167})
                        EXPECT_EQ(vidljivi, Vidljiv(d, id)) << n << " " << id;
                }
                // The loop ended on 2, so this is checked for the taken number.
                EXPECT_TRUE(Omogucen(d, 1166));
            });
}

// Two positions: joining a taken number keeps the target's characteristics; OK sends the
// decision and tiles the meshes again.
TEST_F(DlgMrezaTest, TwoPositionsJoinTheChosenOneAndAreTiledAgain)
{
    EXPECT_EQ(IDOK, Pokreni({m_m0, m_m1},
                            [&](Dlg& d)
                            {
                                EXPECT_EQ(1, d.m_bViseOdJednePozicije);
                                EXPECT_EQ(0, d.m_comboOplate.GetCurSel());
                                // The meshes come from two positions, so there is no single one to
                                // start from, although their formwork is the same and is chosen.
                                EXPECT_TRUE(d.m_manager.IdInicijalnePozicije().IsNull());
                                IzaberiOplatu(d, 1);
                                // Sets the choice that is about to become unavailable, so that
                                // picking the number has to move the mark back to 1165 and not
                                // merely leave it there.
                                d.CheckDlgButton(1165, BST_UNCHECKED);
                                d.CheckDlgButton(1166, BST_CHECKED);
                                // 2 is taken in B by m_qb2.
                                IzaberiBroj(d, 2);
                                EXPECT_TRUE(Vidljiv(d, 1166));
                                EXPECT_FALSE(Omogucen(d, 1166));
                                EXPECT_EQ(BST_CHECKED, d.IsDlgButtonChecked(1165));
                                EXPECT_EQ(BST_UNCHECKED, d.IsDlgButtonChecked(1166));
                                ::SendMessageW(d.m_hWnd, WM_COMMAND, IDOK, 0);
                            }));
    // Both meshes now hang under the existing position of B; their old positions in A are no
    // longer their parents.
    EXPECT_EQ(m_qb2, Roditelj(m_m0));
    EXPECT_EQ(m_qb2, Roditelj(m_m1));
    EXPECT_FALSE(CPoplocavanje::gm_svaPoplocavanja.empty());
}

// No formwork chosen keeps OK disabled; a new number in a full formwork is refused with the
// message and the dialog stays open with nothing moved.
TEST_F(DlgMrezaTest, NoFormworkOrNoRoomKeepsTheDialogOpen)
{
    int poruka = 0;
    bool otvoren = false;
    // The two meshes lie in different formworks, A and B, so none is chosen at the start.
    Pokreni({m_m0, m_mb},
            [&](Dlg& d)
            {
                EXPECT_EQ(-1, d.m_comboOplate.GetCurSel());
                EXPECT_FALSE(Omogucen(d, IDOK));
                EXPECT_FALSE(Omogucen(d, 1089));
                // A second driver for the message box, which opens while the outer driver's step
                // is still running. It has to be in place before OK is sent and must live until
                // that call returns.
                ui::test::Driver unutra;
                unutra.ExpectDialog(CStavrixMessageBoxA::IDD,
                                    [&](CDialog& m)
                                    {
                                        CString t;
                                        m.GetDlgItem(15002)->GetWindowText(t);
                                        EXPECT_EQ(CString(L"Not enough free numbers."), t);
                                        ++poruka;
                                    });
                IzaberiOplatu(d, 2);
                // No number chosen asks for a new one, and C has none left.
                d.m_comboPozicije.SetCurSel(-1);
                d.OnSelchangePozicija();
                ::SendMessageW(d.m_hWnd, WM_COMMAND, IDOK, 0);
                // SendMessage returns only after OK has been handled, so a window still visible
                // here means the dialog refused to close.
                otvoren = ::IsWindowVisible(d.m_hWnd) != 0;
            });
    EXPECT_EQ(1, poruka);
    EXPECT_TRUE(otvoren);
    // Each mesh is still under the position it began in.
    EXPECT_EQ(m_q1, Roditelj(m_m0));
    EXPECT_EQ(m_qb2, Roditelj(m_mb));
}

// The preview draws the meshes in the mesh colour of the settings; an index outside 1..255
// gives the colour of 7.
TEST_F(DlgMrezaTest, PreviewDrawsTheMeshInTheSettingsColour)
{
    {
        // One tiled sheet (20, 20)-(180, 80) in position 1.
        CBaseManager mgr(&m_db);
        int greska = 0;
        // The same 160 by 60 rectangle serves as the area of the mesh and as its single sheet.
        const CPovrsina2d pravougaonik(CPoliLinija2d(CGabarit2d(CTacka2d(20, 20), CTacka2d(180, 80))),
                                       greska);
        auto* mreza = new CMreza;
        mreza->SetOblast(CPovrsina3d(pravougaonik, CTransform()));
        mreza->SetStanjePoplocanosti(1);
        CTabla tabla;
        CPovrsina2dSDuzimaSavijanja povrsina;
        povrsina.PostaviPovrsinu2d(pravougaonik);
        tabla.SetPovrsina(povrsina);
        // The two pairs of points are the ends of the rectangle's two diagonals.
        tabla.SetTLD(CTacka2d(20, 20), CTacka2d(180, 80));
        tabla.SetTDD(CTacka2d(20, 80), CTacka2d(180, 20));
        mreza->GetArrTabli().Add(tabla);
        auto* q = static_cast<CPozicijaMreze*>(mgr.getobjW(m_q1));
        // From here on m_m0 is the tiled mesh. The earlier one stays in position 1 but is not in
        // the selection.
        m_m0 = std::unique_ptr<AEntityIdArray>(q->EntityArrayW(0))->DodajNovi(mreza, mgr);
        mgr.closeobj(q);
    }
    // The settings are shared by the whole program, so the colours are kept here and put back at
    // the end of the test.
    const epgBojaMreze pre = gEntDrawSett.getR().m_Mreza.m_Boja;
    const COLORREF crvena = AcedGetRGB(1), sedma = AcedGetRGB(7);
    // If the two colours were equal the counts below could not tell one from the other.
    ASSERT_NE(crvena, sedma);
    // Pixels in red and in the colour of 7 for a mesh colour index.
    auto tacke = [&](int indeks)
    {
        gEntDrawSett.getW().m_Mreza.m_Boja.m_nBojaMreze = indeks;
        // The diagonals keep index 3, apart from the two that are counted, 1 and 7.
        gEntDrawSett.getW().m_Mreza.m_Boja.m_nBojaDijagonale = 3;
        std::pair<int, int> n{0, 0};
        Pokreni({m_m0},
                [&](Dlg& d)
                {
                    // The settings have just changed, so the preview is asked to draw anew before
                    // the window is painted.
                    d.m_preview.RequestRedraw();
                    ui::test::Paint(d.m_hWnd);
                    CRect r;
                    d.m_preview.GetClientRect(&r);
                    // Composed once: reading each pixel through the window composes it anew.
                    HDC slika = ui::test::ComposeWindow(d.m_preview.m_hWnd);
                    ASSERT_NE(slika, nullptr);
                    for (int y = 0; y < r.Height(); ++y)
                        for (int x = 0; x < r.Width(); ++x)
                        {
                            const COLORREF c = ::GetPixel(slika, x, y);
                            // A comparison adds 1 when the pixel has the colour and 0 otherwise.
                            n.first += c == crvena;
                            n.second += c == sedma;
                        }
                    // The composed picture is the caller's to release.
                    DeleteDC(slika);
                });
        return n;
    };
    // With index 1 the mesh is red. Pixels already in the colour of 7 come from something else in
    // the preview and are the base for the comparison below.
    const auto [crvenih, sedmih] = tacke(1);
    EXPECT_GT(crvenih, 50);
    // One index below the valid range and one above it.
    for (int indeks : {0, 300})
    {
        SCOPED_TRACE(indeks);
        const auto [c, s] = tacke(indeks);
        EXPECT_EQ(0, c);
        // At least half of the red count must appear on top of the base. With 400 red and 30 in
        // the colour of 7 at first, 230 would be needed.
        EXPECT_GE(s, sedmih + crvenih / 2) << "the mesh moves to the colour of 7";
    }
    gEntDrawSett.getW().m_Mreza.m_Boja = pre;
}
// The mesh change dialog worked control by control over one mesh or two of two positions, its
// members beside the controls, then OK over formwork B's number 2 and the meshes' positions.
class StanjeMrezeTest : public DlgMrezaTest
{
protected:
    void SvakaKontrola(const char* ime, const std::vector<CId>& mreze)
    {
        std::string zapis;
        // Writes each mesh's parent as formwork index and number: "1:2" is number 2 in formwork B.
        // An index of -1 would mean a formwork outside the three. It is called after the dialog
        // has closed, so it records the outcome of OK.
        const auto roditelji = [&]
        {
            std::string r = "parents";
            CBaseManager mgr(&m_db);
            for (const CId& m : mreze)
            {
                const CId p = Roditelj(m);
                auto* poz = static_cast<CPozicijaMreze*>(mgr.getobjR(p));
                int oplata = -1;
                for (size_t i = 0; i < m_oplate.size(); ++i)
                    if (poz->GetParent() == m_oplate[i]) oplata = (int)i;
                r += " " + std::to_string(oplata) + ":" + std::to_string(poz->GetRedniBroj());
                mgr.closeobj(poz);
            }
            return r + "\n";
        };
        const int r =
            Pokreni(mreze,
                    [&](Dlg& d)
                    {
                        stanje::SOpcije o;
                        // Adds the dialog's inner state to the record; of the initial position
                        // only its presence is written, since an id would say nothing to a reader
                        // of the sample.
                        o.dodatno = [&]
                        {
                            return "several=" + std::to_string(d.m_bViseOdJednePozicije) +
                                   " filter=" + std::to_string(d.m_manager.GetFilter()) + " initial=" +
                                   std::to_string(!d.m_manager.IdInicijalnePozicije().IsNull()) + "\n";
                        };
                        zapis = stanje::Isprobaj(d.m_hWnd, o);
                        // Trying the controls may leave any choice behind, so the target is chosen
                        // again. The formwork comes before the number, so that 2 means the number
                        // in B.
                        IzaberiOplatu(d, 1);
                        IzaberiBroj(d, 2);
                        zapis += "== ok over formwork 1, 2\n";
                        ::SendMessageW(d.m_hWnd, WM_COMMAND, IDOK, 0);
                    });
        // The result is written as 1 for OK and 0 otherwise, and the tilings as whether there are
        // any, not how many.
        zapis += "returned " + std::to_string(r == IDOK) + "\n" + roditelji() + "tilings " +
                 std::to_string(!CPoplocavanje::gm_svaPoplocavanja.empty()) + "\n";
        uzorak::Proveri(std::string("command/positions/tests/uzorci/") + ime + ".txt", zapis);
    }
};

TEST_F(StanjeMrezeTest, EveryControlOverOneMesh)
{
    SvakaKontrola("PromenaMrezeJedna", {m_m0});
}

TEST_F(StanjeMrezeTest, EveryControlOverMeshesOfTwoPositions)
{
    // The meshes start in positions 1 and 2 of A, so the dialog works here in its mode for several
    // positions.
    SvakaKontrola("PromenaMrezeDve", {m_m0, m_m1});
}
} // namespace DlgPromenaOplateIPozicijeMrezaTests
