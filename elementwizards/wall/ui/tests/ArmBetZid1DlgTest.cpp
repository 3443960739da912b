// Page 1 of the wall wizard driven as a user would: the opening on empty data, the walls and
// their buttons, the levels added, deleted and typed, "Napred" with its two checks, the checks of
// a typed storey value with the spacings, several-levels mode and the Enter and Escape keys.
// Sets live in memory only; a picture of the page is written beside the binaries.
#include "elementwizards/wall/ui/ArmBetZid1Dlg.h"
#include "elementwizards/framework/tests/OplateUCrtezu.h"
#include "elementwizards/framework/ui/TabeleElemenata.h"
#include "testkit/DokumentFixture.h"
#include "testkit/VozacDijaloga.h"
#include "command/splicing/KomandaSidrenje.h"
#include "host/EdInput.h"
#include "host/ScriptInput.h"
#include "os/CodePage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ArmBetZid1DlgTests
{
namespace
{
namespace uit = ui::test;
using D = CArmBetZid1Dlg;

CObjectsAndLevels<CEtazniZid> Zid(const wchar_t* naziv, std::vector<double> nivoi, int komada = 1)
{
    CObjectsAndLevels<CEtazniZid> z;
    z.m_strNaziv = naziv;
    z.m_nKomada = komada;
    z.m_Nivoi.m_aKote.RemoveAll();
    for (double v : nivoi)
        z.m_Nivoi.m_aKote.Add(v);
    for (size_t i = 1; i < nivoi.size(); ++i)
    {
        CEtazniZid e;
        e.PostaviPodrazumevano();
        // Each storey its own cover, to follow the records.
        e.m_dZastitniSloj = 0.01 * (double)i;
        z.m_aObjekti.Add(e);
    }
    return z;
}

class ArmBetZid1DlgTest : public DokumentFixture
{
protected:
    using Koraci = std::function<void(D&)>;
    void SetUp() override
    {
        DokumentFixture::SetUp();
        PostaviOplate({});
    }
    // The page on the set's working data, worked by the steps; its modal result.
    INT_PTR Pokreni(Koraci koraci, std::vector<std::pair<std::wstring, std::wstring>>* poruke = nullptr)
    {
        vozacdijaloga::TVozac<D> vozac(true);
        vozac.m_koraci.push_back(
            [&](D& d)
            {
                vozac.m_poruke.clear();
                koraci(d);
                if (poruke) *poruke = vozac.m_poruke;
                if (!d.IsEnded()) ui::CancelAsByEscape(d);
            });
        D strana(&m_skup);
        const INT_PTR rezultat = strana.DoModal();
        EXPECT_TRUE(vozac.m_koraci.empty());
        m_nRezultat = strana.m_nRezultat;
        return rezultat;
    }
    void Zidovi(std::vector<CObjectsAndLevels<CEtazniZid>> zidovi)
    {
        m_skup.getW().m_zidovi.RemoveAll();
        for (const auto& z : zidovi)
            m_skup.getW().m_zidovi.Add(z);
    }

    CConfigSetArmBetZid m_skup{false};
    int m_nRezultat = -1;
};

void KlikNaCeliju(CGridCtrl& grid, int red, int kolona, bool ctrl = false)
{
    CRect r;
    ASSERT_TRUE(grid.GetCellRect(red, kolona, &r));
    POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    ::ClientToScreen(grid.m_hWnd, &p);
    if (ctrl) ui::SetKeyDown(VK_CONTROL, true);
    uit::ClickAt(p, ::GetParent(grid.m_hWnd));
    if (ctrl) ui::SetKeyDown(VK_CONTROL, false);
    uit::Pump();
}

std::vector<std::wstring> Kolona(const CGridCtrl& g)
{
    std::vector<std::wstring> n;
    for (int r = 1; r < g.GetRowCount(); ++r)
        n.push_back(g.GetItemText(r, 1).GetString());
    return n;
}

int Istaknut(const CGridCtrl& g)
{
    int red = 0;
    for (int r = 1; r < g.GetRowCount(); ++r)
        if (g.GetItemBkColour(r, 1) == tabele_elemenata::kBojaTekuceg) red = red ? -1 : r;
    return red;
}

CEditDoubleWithRange& EditPolja(D& d, int id)
{
    switch (id)
    {
    case D::kSirina:
        return d.m_edSirina;
    case D::kDebljina:
        return d.m_edDebljina;
    case D::kZastitniSloj:
        return d.m_edZastitniSloj;
    case D::kRastojanje:
        return d.m_edRastojanje;
    case D::kRazmakH:
        return d.m_edRazmakH;
    case D::kRazmakV:
        return d.m_edRazmakV;
    case D::kLpr:
        return d.m_edLpr;
    case D::kLsa:
        return d.m_edLsa;
    default:
        return d.m_edHc;
    }
}

double Prikaz(D& d, int id)
{
    const CEditDoubleWithRange& e = EditPolja(d, id);
    return e.IsEmpty() ? std::nan("") : e.GetValue();
}

void Unesi(D& d, int id, double metri)
{
    const CEditDoubleWithRange& e = EditPolja(d, id);
    wchar_t tekst[64];
    std::swprintf(tekst, 64, L"%.6g", e.IsComplexUnitEnabled() ? e.GetComplexUnit().ToLocal(metri) : metri);
    vozacdijaloga::Kucaj(d, id, tekst, D::kNapred);
}
} // namespace

TEST_F(ArmBetZid1DlgTest, EmptyDataOpensWithOneNonameWallItsFirstStoreyCurrent)
{
    Zidovi({});
    EXPECT_EQ(IDCANCEL,
              Pokreni(
                  [&](D& d)
                  {
                      CString naslov;
                      d.GetWindowText(naslov);
                      EXPECT_EQ(CString(L"Armirano-betonski zid - osnovni podaci (") +
                                    CPropis::Ugradjeni().GetNaziv() + L") - (1/2)",
                                naslov);
                      EXPECT_EQ(std::vector<std::wstring>{L"noname"}, Kolona(d.m_gridZidovi));
                      EXPECT_EQ(L"1", std::wstring(d.m_gridZidovi.GetItemText(1, 2).GetString()));
                      EXPECT_EQ((std::vector<std::wstring>{L"0.00", L"1.00"}), Kolona(d.m_gridNivoi));
                      EXPECT_EQ(1, d.m_nRedZida);
                      EXPECT_EQ(1, d.m_nRedNivoa);
                      EXPECT_EQ(1, Istaknut(d.m_gridZidovi));
                      EXPECT_EQ(L"Nivo ( 0.00) - ( 1.00) (m)", vozacdijaloga::Tekst(d, D::kGrupaEtaze));
                      for (int id : {D::kBrisiZid, D::kZidGore, D::kZidDole, D::kBrisiNivo})
                          EXPECT_FALSE(vozacdijaloga::Omogucen(d, id)) << id;
                      for (int id : {D::kDodajZid, D::kDodajNivo})
                          EXPECT_TRUE(vozacdijaloga::Omogucen(d, id)) << id;
                      EXPECT_EQ(L"\u00D8", vozacdijaloga::Tekst(d, D::kFiS));
                      EXPECT_FALSE(vozacdijaloga::Vidljiv(d, D::kPodrazumevano));
                      // Enter in an edit leaves the page open.
                      uit::Focus(vozacdijaloga::Item(d, D::kZastitniSloj));
                      uit::Key(VK_RETURN);
                      EXPECT_FALSE(d.IsEnded());
                      d.RedrawWindow();
                      uit::Pump();
                      EXPECT_TRUE(uit::SavePng(
                          d.m_hWnd,
                          (std::filesystem::path(STV_BIN_DIR) / "elementwizards_wall_page1.png").string()));
                  }));
    EXPECT_EQ(1, m_nRezultat);
    ASSERT_EQ(1, m_skup.getR().m_zidovi.GetSize());
    const CObjectsAndLevels<CEtazniZid>& z = m_skup.getR().m_zidovi[0];
    EXPECT_EQ(CString(L"noname"), z.m_strNaziv);
    ASSERT_EQ(1, z.m_aObjekti.GetSize());
    EXPECT_FALSE(z.m_aObjekti[0].m_strCelikH.IsEmpty());
}

TEST_F(ArmBetZid1DlgTest, WallsAreAddedCopiedMovedAndDeleted)
{
    Zidovi({Zid(L"A", {0, 3}), Zid(L"B", {0, 3, 6})});
    Pokreni(
        [&](D& d)
        {
            EXPECT_TRUE(vozacdijaloga::Omogucen(d, D::kBrisiZid));
            // Moving the first wall up does nothing; down swaps it with its neighbour.
            vozacdijaloga::Klik(d, D::kZidGore);
            EXPECT_EQ((std::vector<std::wstring>{L"A", L"B"}), Kolona(d.m_gridZidovi));
            vozacdijaloga::Klik(d, D::kZidDole);
            EXPECT_EQ((std::vector<std::wstring>{L"B", L"A"}), Kolona(d.m_gridZidovi));
            EXPECT_EQ(2, d.m_nRedZida);
            EXPECT_EQ(2, Istaknut(d.m_gridZidovi));
            // A copy keeps the name, levels and records and becomes current.
            vozacdijaloga::Klik(d, D::kSaKopiranjem);
            vozacdijaloga::Klik(d, D::kDodajZid);
            EXPECT_EQ((std::vector<std::wstring>{L"B", L"A", L"A"}), Kolona(d.m_gridZidovi));
            EXPECT_EQ(3, d.m_nRedZida);
            // Deleting the wall in the last row makes the first wall current.
            vozacdijaloga::Klik(d, D::kBrisiZid);
            EXPECT_EQ((std::vector<std::wstring>{L"B", L"A"}), Kolona(d.m_gridZidovi));
            EXPECT_EQ(1, d.m_nRedZida);
            EXPECT_EQ(1, Istaknut(d.m_gridZidovi));
            EXPECT_EQ(3u, Kolona(d.m_gridNivoi).size());
            vozacdijaloga::Klik(d, D::kBrisiZid);
            EXPECT_EQ((std::vector<std::wstring>{L"A"}), Kolona(d.m_gridZidovi));
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, D::kBrisiZid));
            // A new wall without copying: "noname" with one storey.
            vozacdijaloga::Klik(d, D::kSaKopiranjem);
            vozacdijaloga::Klik(d, D::kDodajZid);
            EXPECT_EQ((std::vector<std::wstring>{L"A", L"noname"}), Kolona(d.m_gridZidovi));
            EXPECT_EQ((std::vector<std::wstring>{L"0.00", L"1.00"}), Kolona(d.m_gridNivoi));
        });
    const auto& z = m_skup.getR().m_zidovi;
    ASSERT_EQ(2, z.GetSize());
    EXPECT_EQ(1, z[1].m_aObjekti.GetSize());
    EXPECT_FALSE(z[1].m_aObjekti[0].m_strCelikV.IsEmpty());
}

TEST_F(ArmBetZid1DlgTest, LevelsAreAddedAndDeletedWithTheRecordsKeptInPlace)
{
    enum Radnja
    {
        Dodaj,
        Brisi,
        Kucaj
    };
    struct Slucaj
    {
        const char* opis;
        std::vector<double> nivoi;
        int red;
        Radnja radnja;
        const wchar_t* tekst;
        std::vector<double> posle;
        std::vector<double> slojevi; // the records' covers afterwards
    };
    const Slucaj slucajevi[] = {
        {"first row: above the top", {0, 3, 6}, 1, Dodaj, nullptr, {0, 3, 6, 9}, {0.01, 0.02, 0.01}},
        {"top row: the same", {0, 3, 6}, 3, Dodaj, nullptr, {0, 3, 6, 9}, {0.01, 0.02, 0.02}},
        {"a new level that exists: nothing", {0, 3, 6}, 2, Dodaj, nullptr, {0, 3, 6}, {0.01, 0.02}},
        // The record of 3-7 now describes 3-6, the new one (from the editors) 6-7.
        {"in between: the record goes last", {0, 3, 7}, 2, Dodaj, nullptr, {0, 3, 6, 7}, {0.01, 0.02, 0.01}},
        {"delete the top of three", {0, 3, 6}, 3, Brisi, nullptr, {0, 3}, {0.01}},
        {"two levels: refused", {0, 3}, 2, Brisi, nullptr, {0, 3}, {0.01}},
        {"typed past its neighbour: re-sorted, records in place",
         {0, 3, 6},
         1,
         Kucaj,
         L"4",
         {3, 4, 6},
         {0.01, 0.02}},
        {"typed onto a level: nothing", {0, 3, 6}, 2, Kucaj, L"6", {0, 3, 6}, {0.01, 0.02}},
    };
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        Zidovi({Zid(L"A", s.nivoi)});
        Pokreni(
            [&](D& d)
            {
                if (s.red != 1) KlikNaCeliju(d.m_gridNivoi, s.red, 1);
                ASSERT_EQ(s.red, d.m_nRedNivoa);
                EXPECT_EQ(s.nivoi.size() > 2, vozacdijaloga::Omogucen(d, D::kBrisiNivo));
                if (s.radnja == Dodaj) vozacdijaloga::Klik(d, D::kDodajNivo);
                if (s.radnja == Brisi) d.OnBrisiNivo();
                if (s.radnja == Kucaj)
                {
                    EXPECT_TRUE(uit::EditCell(vozacdijaloga::Item(d, D::kGridNivoi), s.red, 1, s.tekst));
                    uit::Pump();
                }
                EXPECT_EQ((int)s.posle.size() + 1, d.m_gridNivoi.GetRowCount());
            });
        const CObjectsAndLevels<CEtazniZid>& z = m_skup.getR().m_zidovi[0];
        ASSERT_EQ(s.posle.size(), (size_t)z.m_Nivoi.m_aKote.GetSize());
        for (size_t i = 0; i < s.posle.size(); ++i)
            EXPECT_DOUBLE_EQ(s.posle[i], z.m_Nivoi.m_aKote[(int)i]) << i;
        ASSERT_EQ(s.slojevi.size(), (size_t)z.m_aObjekti.GetSize());
        for (int i = 0; i < z.m_aObjekti.GetSize(); ++i)
            EXPECT_DOUBLE_EQ(s.slojevi[i], z.m_aObjekti[i].m_dZastitniSloj) << i;
    }
}

TEST_F(ArmBetZid1DlgTest, NapredRefusesEqualNamesAndFormworksOfAnotherQuantity)
{
    const wchar_t* imena = L"Nije dozvoljeno postojanje zidova sa istim imenom.";
    const wchar_t* oplate = L"Nije dozvoljeno postojanje oplata sa istim imenima i razlicitim kolicinama";
    const struct
    {
        const char* opis;
        std::vector<CObjectsAndLevels<CEtazniZid>> zidovi;
        std::vector<SOplataUCrtezu> uCrtezu;
        const wchar_t* poruka;
    } slucajevi[] = {
        {"all pass", {Zid(L"A", {0, 3}), Zid(L"B", {0, 3})}, {}, nullptr},
        {"same name", {Zid(L"A", {0, 3}), Zid(L"B", {0, 3}), Zid(L"A", {0, 3})}, {}, imena},
        {"names differing in case", {Zid(L"A", {0, 3}), Zid(L"a", {0, 3})}, {}, nullptr},
        {"a formwork of another quantity", {Zid(L"A", {0, 3}), Zid(L"B", {0, 3})}, {{L"B", 2, 1}}, oplate},
        {"the names first", {Zid(L"B", {0, 3}), Zid(L"B", {0, 3})}, {{L"B", 2, 1}}, imena},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        Zidovi(s.zidovi);
        PostaviOplate(s.uCrtezu);
        std::vector<std::pair<std::wstring, std::wstring>> poruke;
        bool otvorena = false;
        const INT_PTR r = Pokreni(
            [&](D& d)
            {
                vozacdijaloga::Klik(d, D::kNapred);
                otvorena = !d.IsEnded();
                EXPECT_EQ(0, d.m_nRezultat);
            },
            &poruke);
        EXPECT_EQ(s.poruka != nullptr, otvorena);
        EXPECT_EQ(s.poruka ? IDCANCEL : IDOK, r);
        EXPECT_EQ(s.poruka ? 1 : 0, m_nRezultat);
        ASSERT_EQ(s.poruka ? 1u : 0u, poruke.size());
        if (s.poruka)
        {
            EXPECT_EQ(s.poruka, poruke[0].first);
            EXPECT_EQ(L"Greska", poruke[0].second);
        }
    }
}

TEST_F(ArmBetZid1DlgTest, ATypedValueIsStoredOnlyWhenTheStoreyPassesTheChecks)
{
    const struct
    {
        const char* opis;
        int id;
        double vrednost, posle;
    } slucajevi[] = {
        // Defaults: H 3, L 1, B 0.2, a 0.035, x 0.04, spacings 0.1, Lpr 0.2, Lsa 0.05.
        {"B = 2a is refused", D::kDebljina, 0.07, 0.2},
        {"B above 2a by more than the tolerance", D::kDebljina, 0.071, 0.071},
        {"a = B / 2 is refused", D::kZastitniSloj, 0.1, 0.035},
        {"Lpr = H is refused", D::kLpr, 3.0, 0.2},
        {"Lpr below H", D::kLpr, 2.99, 2.99},
        {"L = 2x is refused", D::kSirina, 0.08, 1.0},
        {"L = Lsa is refused", D::kLsa, 1.0, 0.05},
        {"Lsa 0: no ties", D::kLsa, 0.0, 0.0},
        {"horizontal spacing 0 is refused", D::kRazmakH, 0.0, 0.1},
        {"horizontal spacing = H is refused", D::kRazmakH, 3.0, 0.1},
        {"horizontal spacing below H", D::kRazmakH, 2.9, 2.9},
        {"vertical spacing 0 is refused", D::kRazmakV, 0.0, 0.1},
        {"vertical spacing = L is refused", D::kRazmakV, 1.0, 0.1},
        {"vertical spacing below L", D::kRazmakV, 0.9, 0.9},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.opis);
        CObjectsAndLevels<CEtazniZid> z = Zid(L"A", {0, 3});
        CEtazniZid& e = z.m_aObjekti[0];
        e.m_dZastitniSloj = 0.035;
        e.m_dRastojanje = 0.04;
        e.m_dLsa = 0.05;
        Zidovi({z});
        Pokreni(
            [&](D& d)
            {
                Unesi(d, s.id, s.vrednost);
                EXPECT_NEAR(s.posle, Prikaz(d, s.id), 1e-9);
            });
        const CEtazniZid& p = m_skup.getR().m_zidovi[0].m_aObjekti[0];
        const double sacuvano = s.id == D::kDebljina       ? p.m_dDebljina
                                : s.id == D::kZastitniSloj ? p.m_dZastitniSloj
                                : s.id == D::kLpr          ? p.m_dLpr
                                : s.id == D::kSirina       ? p.m_dSirina
                                : s.id == D::kLsa          ? p.m_dLsa
                                : s.id == D::kRazmakH      ? p.m_dRazmakH
                                                           : p.m_dRazmakV;
        EXPECT_NEAR(s.posle, sacuvano, 1e-9);
    }
}

TEST_F(ArmBetZid1DlgTest, SeveralLevelsTakeALapOnlyWhereTheStoreyHoldsIt)
{
    // Storeys of 3.00 and 4.00.
    Zidovi({Zid(L"A", {0, 3, 7})});
    Pokreni(
        [&](D& d)
        {
            KlikNaCeliju(d.m_gridNivoi, 2, 1);
            KlikNaCeliju(d.m_gridNivoi, 3, 1, true);
            ASSERT_EQ(1, d.m_bViseNivoa);
            EXPECT_FALSE(vozacdijaloga::Omogucen(d, D::kDodajNivo));
            Unesi(d, D::kLpr, 3.5);
            // Stored in the second only: the storeys now differ and the edit shows empty.
            EXPECT_TRUE(d.m_edLpr.IsEmpty());
        });
    const auto& o = m_skup.getR().m_zidovi[0].m_aObjekti;
    EXPECT_DOUBLE_EQ(0.2, o[0].m_dLpr);
    EXPECT_DOUBLE_EQ(3.5, o[1].m_dLpr);
}

TEST_F(ArmBetZid1DlgTest, ASteelChangeSetsTheEndFromTheGradeAndKeepsTheDiameterItHas)
{
    Zidovi({Zid(L"A", {0, 3})});
    Pokreni(
        [&](D& d)
        {
            ASSERT_GE(d.m_Propis.m_celikItemArr.GetSize(), 2);
            const int drugi = 1;
            const CCelikItem& c = d.m_Propis.m_celikItemArr[drugi];
            CString pre;
            d.m_cbPrecnikH.GetLBText(d.m_cbPrecnikH.GetCurSel(), pre);
            vozacdijaloga::Izaberi(d, D::kCelikH, drugi);
            const CEtazniZid& e = d.m_pPodaci->m_zidovi[0].m_aObjekti[0];
            EXPECT_EQ(c.GetNaziv(), e.m_strCelikH);
            EXPECT_EQ(c.GetKuka() ? CEtazniZid::ekKuka : CEtazniZid::ekSlobodan, e.m_nKrajH);
            EXPECT_EQ(e.m_nKrajH, d.m_cbKrajH.GetCurSel());
            bool ima = false;
            for (const COblikovanjeArmatureItem& o : c.m_oaiArr)
                ima = ima || o.GetNaziv() == pre;
            EXPECT_EQ(ima ? pre : c.m_oaiArr[0].GetNaziv(), e.m_strPrecnikH);
        });
}

TEST_F(ArmBetZid1DlgTest, SeveralWallsTakeATypedValueInEveryStoreyAndAWallClickEndsTheMode)
{
    Zidovi({Zid(L"A", {0, 3, 6}), Zid(L"B", {0, 4}), Zid(L"C", {0, 3})});
    Pokreni(
        [&](D& d)
        {
            // Several levels of the first wall, then a click on another wall clears that mode.
            KlikNaCeliju(d.m_gridNivoi, 2, 1);
            KlikNaCeliju(d.m_gridNivoi, 3, 1, true);
            ASSERT_EQ(1, d.m_bViseNivoa);
            KlikNaCeliju(d.m_gridZidovi, 2, 1);
            EXPECT_EQ(0, d.m_bViseNivoa);
            EXPECT_EQ(2, d.m_nRedZida);
            KlikNaCeliju(d.m_gridZidovi, 1, 1, true);
            ASSERT_EQ(1, d.m_bViseZidova);
            EXPECT_EQ(1, d.m_gridNivoi.GetRowCount());
            for (int id : {D::kDodajZid, D::kBrisiZid, D::kDodajNivo})
                EXPECT_FALSE(vozacdijaloga::Omogucen(d, id)) << id;
            Unesi(d, D::kSirina, 2.5);
            // The lap only where the storey is higher.
            Unesi(d, D::kLpr, 3.5);
            EXPECT_NEAR(3.5, Prikaz(d, D::kLpr), 1e-9);
            KlikNaCeliju(d.m_gridZidovi, 3, 1);
            EXPECT_EQ(0, d.m_bViseZidova);
            EXPECT_EQ(3, d.m_nRedZida);
        });
    const auto& z = m_skup.getR().m_zidovi;
    for (int i : {0, 1})
        for (const CEtazniZid& e : z[i].m_aObjekti)
            EXPECT_DOUBLE_EQ(2.5, e.m_dSirina) << i;
    EXPECT_DOUBLE_EQ(1.0, z[2].m_aObjekti[0].m_dSirina);
    EXPECT_DOUBLE_EQ(0.2, z[0].m_aObjekti[0].m_dLpr);
    EXPECT_DOUBLE_EQ(0.2, z[0].m_aObjekti[1].m_dLpr);
    EXPECT_DOUBLE_EQ(3.5, z[1].m_aObjekti[0].m_dLpr);
}

TEST_F(ArmBetZid1DlgTest, ADefaultSetWithoutWallsGetsTheNonameWall)
{
    Zidovi({});
    ASSERT_TRUE(m_skup.ArrayAdd(L"Prazan"));
    Zidovi({Zid(L"A", {0, 3}), Zid(L"B", {0, 3})});
    Pokreni(
        [&](D& d)
        {
            HWND kombo = vozacdijaloga::Item(d, 17000);
            const int prazan = (int)SendMessageW(kombo, CB_FINDSTRINGEXACT, (WPARAM)-1, (LPARAM)L"Prazan");
            ASSERT_GE(prazan, 0);
            KlikNaCeliju(d.m_gridZidovi, 1, 1);
            KlikNaCeliju(d.m_gridZidovi, 2, 1, true);
            ASSERT_EQ(1, d.m_bViseZidova);
            vozacdijaloga::Izaberi(d, 17000, prazan);
            EXPECT_EQ(0, d.m_bViseZidova);
            EXPECT_EQ(std::vector<std::wstring>{L"noname"}, Kolona(d.m_gridZidovi));
            EXPECT_EQ((std::vector<std::wstring>{L"0.00", L"1.00"}), Kolona(d.m_gridNivoi));
            EXPECT_EQ(1, d.m_nRedZida);
            EXPECT_EQ(1, d.m_nRedNivoa);
            EXPECT_FALSE(d.m_pPodaci->m_zidovi[0].m_aObjekti[0].m_strCelikH.IsEmpty());
        });
}

TEST_F(ArmBetZid1DlgTest, AScriptNamesAWallTakesALapFromTheAnchorageDialogAndGoesForward)
{
    // 50 bar diameters from the anchorage dialog, stored without the checks; 0.01 m per unit.
    PostaviRazmeru(100, 0.01);
    const CDefaultPodaciZaDlgTipSidrenja sacuvano = gDefaultSidrenjeData;
    Zidovi({Zid(L"A", {0, 3})});
    host::ScriptDriver skript;
    ui::Driver* pre = ui::GetDriver();
    ui::SetDriver(&skript);
    for (const wchar_t* l :
         {L"dialog 26035", L"cell 26337 1 1 \"Z1\"", L"cell 26337 1 2 \"4\"", L"click 26412", L"dialog 1012",
          L"click 1093", L"set 1124 \"50\"", L"ok", L"click 26000"})
        host::Input().Push(l);
    D strana(&m_skup);
    const INT_PTR r = strana.DoModal();
    ui::SetDriver(pre);
    gDefaultSidrenjeData = sacuvano;
    EXPECT_FALSE(host::Input().Failed()) << os::WideToUtf8(host::Input().Failure());
    EXPECT_EQ(IDOK, r);
    EXPECT_EQ(0, strana.m_nRezultat);
    const CObjectsAndLevels<CEtazniZid>& z = m_skup.getR().m_zidovi[0];
    EXPECT_EQ(CString(L"Z1"), z.m_strNaziv);
    EXPECT_EQ(4, z.m_nKomada);
    const CEtazniZid& e = z.m_aObjekti[0];
    const double d = CPropis::Ugradjeni().GetOblArm(e.m_strCelikV, e.m_strPrecnikV).GetPrecnik();
    ASSERT_GT(d, 0);
    EXPECT_NEAR(50 * d, e.m_dLpr, 1e-9);
}

TEST_F(ArmBetZid1DlgTest, ANewLevelTakesTheResetValuesWhenTheEditorsFailTheChecks)
{
    CObjectsAndLevels<CEtazniZid> z = Zid(L"A", {0, 3});
    CEtazniZid& e = z.m_aObjekti[0];
    // B at most 2a: the storey as stored fails the checks.
    e.m_dZastitniSloj = 0.1;
    e.m_dSirina = 2.0;
    e.m_dRastojanje = 0.05;
    e.m_dLsa = 0.4;
    Zidovi({z});
    Pokreni(
        [&](D& d)
        {
            vozacdijaloga::Klik(d, D::kDodajNivo);
            // The Hc edit brings its value into 0.01 … 0.49 and the wizard takes it at once.
            Unesi(d, D::kHc, 0.6);
            EXPECT_DOUBLE_EQ(0.49, d.m_pPodaci->m_settings.m_dHc);
        });
    const CObjectsAndLevels<CEtazniZid>& p = m_skup.getR().m_zidovi[0];
    ASSERT_EQ(2, p.m_aObjekti.GetSize());
    const CEtazniZid& n = p.m_aObjekti[1];
    const struct
    {
        double vrednost, reset;
    } polja[] = {{n.m_dSirina, 1.0},      {n.m_dDebljina, 0.2}, {n.m_dZastitniSloj, 0.035},
                 {n.m_dRastojanje, 0.04}, {n.m_dRazmakH, 0.1},  {n.m_dRazmakV, 0.1},
                 {n.m_dLpr, 0.2},         {n.m_dLsa, 0.05}};
    for (const auto& f : polja)
        EXPECT_DOUBLE_EQ(f.reset, f.vrednost);
    // The first storey keeps its own.
    EXPECT_DOUBLE_EQ(2.0, p.m_aObjekti[0].m_dSirina);
}
} // namespace ArmBetZid1DlgTests
