// The page tree built from the page table: roots and their children, the first page of a
// shared id, and the record of the data set each child hands its dialog while shown.
#include "settingsdialogs/parameters/ui/TabelaStrana.h"
#include "settingsdialogs/parameters/ui/PregledPreseka.h"

#include "coresvc/Translator.h"
#include "settings/EntityPropertyDataSet.h"
#include "testkit/UiFixture.h"
#include "ui/DialogTemplate.h"
#include "uicontrols/DlgPage/PageDialog.h"
#include "uicontrols/DlgPage/PageFrameProvider.h"
#include "uicontrols/DlgPage/PageManager.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace TabelaStranaTests
{
namespace
{
HINSTANCE const kModul = (HINSTANCE)0x5712;
constexpr UINT kOkvir = 810, kDeljeni = 811;

class Okvir : public CDialog, public APageFrameProvider
{
public:
    Okvir() : CDialog(kOkvir)
    {
        ui::DialogTemplate okvir;
        okvir.id = kOkvir;
        okvir.caption = L"Parametri";
        okvir.style = WS_POPUP | WS_CAPTION;
        okvir.rect = {0, 0, 300, 200};
        ui::DialogTemplate prazan;
        prazan.id = sp::kDlgPrazan;
        prazan.style = WS_CHILD | DS_CONTROL;
        prazan.rect = {0, 0, 150, 80};
        ui::DialogTemplate deljeni = prazan;
        deljeni.id = kDeljeni;
        ui::DialogTemplate sablon[] = {okvir, prazan, deljeni};
        ui::RegisterDialogTemplates(kModul, sablon, 3);
        Create(kOkvir);
    }
    ~Okvir() override { DestroyWindow(); }
    CRect GetPageFrame() const override { return CRect(10, 20, 210, 120); }
};

// One dialog for every child page: notes what the shown page hands it.
class Snimac : public CPageDialog, public sp::AIzvorStrane
{
public:
    Snimac() : CPageDialog(kDeljeni, nullptr) {}
    void PostaviIzvor(const sp::IzvorStrane& izvor) override { this->izvor = izvor; }
    sp::IzvorStrane izvor;
};

struct Stablo : AAddPageNotificationClient
{
    Stablo()
    {
        prazan = new CPageDialog(sp::kDlgPrazan, nullptr);
        snimac = new Snimac;
        manager.AddDialog(prazan);
        manager.AddDialog(snimac);
        manager.RegisterAddPageNotification(this, true);
        sp::IzgradiStablo(
            manager, sp::TabelaStrana(),
            [&](const sp::RedStrane& r) -> CPageDialog*
            { return r.dijalog == sp::kDlgPrazan ? prazan : snimac; },
            &skup);
    }
    void PageAdded(CPage* page, CPage* parent) override { strane.push_back({page, parent}); }

    Okvir okvir;
    CPageManager manager{&okvir};
    CEntityPropertyDataSet skup;
    CPageDialog* prazan;
    Snimac* snimac;
    std::vector<std::pair<CPage*, CPage*>> strane;
};

int gCrtano = 0;
} // namespace

TEST(TabelaStrana, TheTreeHasNineRootsEachFollowedByItsChildrenOfItsKind)
{
    Stablo s;
    ASSERT_EQ(s.strane.size(), sp::TabelaStrana().size());
    std::vector<CPage::EPageID> koreni;
    for (auto [strana, roditelj] : s.strane)
    {
        if (!roditelj)
        {
            koreni.push_back(strana->GetPageID());
            continue;
        }
        // A child hangs under the last root added, draws that root's sample and has a dialog
        // of its own.
        EXPECT_EQ(roditelj->GetPageID(), koreni.back());
        EXPECT_EQ(strana->GetPreviewID(), roditelj->GetPreviewID());
        EXPECT_EQ(strana->GetDialog(), s.snimac);
    }
    EXPECT_EQ(koreni,
              (std::vector<CPage::EPageID>{sp::kSipka, sp::kSerijaUOsnovi, sp::kSerijaUPoduznomPreseku,
                                           sp::kSerijaUPoprecnomPreseku, sp::kPoprecniPresek, sp::kMreza,
                                           sp::kSimbolPreseka, sp::kMontArm, sp::kBojeUDijalogu}));
    // Roots show the empty dialog, except the dialog colours, which edit in their own.
    EXPECT_EQ(s.manager.GetPage(sp::kMreza)->GetDialog(), s.prazan);
    EXPECT_EQ(s.manager.GetPage(sp::kBojeUDijalogu)->GetDialog(), s.snimac);
    EXPECT_EQ(s.manager.GetPage(sp::kBojeUDijalogu)->GetPreviewID(), sp::kPregledBojeUDijalogu);
}

TEST(TabelaStrana, AnIdFindsTheFirstPageAddedAndUnusedIdsNone)
{
    Stablo s;
    // The four thread and coupler pages share one id: the first of them is found.
    CPage* navoj = s.manager.GetPage(sp::kSipkaNavojSpojnica);
    ASSERT_NE(navoj, nullptr);
    EXPECT_EQ(std::wstring(navoj->GetTreeItemName()), std::wstring(gPyLang.Do(L"Navoj")));
    EXPECT_EQ(s.manager.GetPage(sp::kSipka)->GetPreviewID(), sp::kPregledSipka);
    for (int id : {17, 38, 39, 40, 41, 43, 44, 57})
        EXPECT_EQ(s.manager.GetPage(CPage::EPageID(id)), nullptr) << id;
}

TEST(TabelaStrana, AShownChildHandsItsOwnRecordOfItsKindsGroupAndHiddenNone)
{
    Stablo s;
    auto& k = s.skup;
    auto opseg = [](const auto& g) { return std::pair{(const char*)&g, (const char*)(&g + 1)}; };
    const std::map<CPage::EPagePreviewID, std::pair<const char*, const char*>> grupe = {
        {sp::kPregledSipka, opseg(k.m_Sipka)},
        {sp::kPregledSerijaUOsnovi, opseg(k.m_SerijaUOsnovi)},
        {sp::kPregledSerijaUPoduznomPreseku, opseg(k.m_SerijaUPoduznomPreseku)},
        {sp::kPregledSerijaUPoprecnomPreseku, opseg(k.m_SerijaUPoprecnomPreseku)},
        {sp::kPregledPoprecniPresek, opseg(k.m_PoprecniPresek)},
        {sp::kPregledMreza, opseg(k.m_Mreza)},
        {sp::kPregledSimbolPreseka, opseg(k.m_SimbolPreseka)},
        {sp::kPregledMontArm, opseg(k.m_MontArm)},
        {sp::kPregledBojeUDijalogu, opseg(k.m_Dijalog)}};
    std::set<void*> zapisi;
    for (auto [strana, roditelj] : s.strane)
    {
        if (strana->GetDialog() != s.snimac) continue;
        const std::wstring ime(strana->GetTreeItemName());
        strana->ChangeVisibility(true);
        auto* z = (const char*)s.snimac->izvor.zapis;
        auto [od, do_] = grupe.at(strana->GetPreviewID());
        EXPECT_TRUE(z >= od && z < do_) << std::string(ime.begin(), ime.end());
        EXPECT_TRUE(zapisi.insert(s.snimac->izvor.zapis).second) << "shared record";
        const auto natpisi = s.snimac->izvor.natpisi;
        strana->ChangeVisibility(false);
        EXPECT_EQ(s.snimac->izvor.zapis, nullptr);
        EXPECT_EQ(s.snimac->izvor.natpisi.size(), natpisi.size());
    }
    // Records inside the groups: the coupler pages by their index, the frame colours by kind.
    auto zapis = [&](const wchar_t* tekst, CPage::EPagePreviewID pregled)
    {
        for (auto [strana, roditelj] : s.strane)
            if (std::wstring(strana->GetTreeItemName()) == gPyLang.Do(tekst) &&
                strana->GetPreviewID() == pregled)
            {
                strana->ChangeVisibility(true);
                auto izvor = s.snimac->izvor;
                strana->ChangeVisibility(false);
                return izvor;
            }
        return sp::IzvorStrane{};
    };
    auto vecom = zapis(L"Spojnica s vecom sipkom", sp::kPregledSipka);
    EXPECT_EQ(vecom.zapis, &k.m_Sipka.DajSimbolNavojaSpojniceP(3));
    EXPECT_EQ(vecom.indeks, 3);
    EXPECT_EQ(zapis(L"Kotna linija", sp::kPregledSipka).zapis, &k.m_Sipka.m_KotnaLinija);
    EXPECT_EQ(zapis(L"Kotna linija", sp::kPregledMreza).zapis, &k.m_Mreza.m_KotnaLinija);
    EXPECT_EQ(zapis(L"Poprecni presek", sp::kPregledMontArm).zapis, &k.m_MontArm.m_BojaPoprecnogPreseka);
    EXPECT_EQ(zapis(L"Okvir serije", sp::kPregledMontArm).zapis, &k.m_MontArm.m_BojaOkvira);
    // Colour captions come translated, in the table's order.
    auto boja = zapis(L"Boja", sp::kPregledSipka);
    ASSERT_EQ(boja.natpisi.size(), 6u);
    EXPECT_EQ(std::wstring(boja.natpisi[0]), std::wstring(gPyLang.Do(L"Boja sipke")));
    EXPECT_EQ(std::wstring(boja.natpisi[5]), std::wstring(gPyLang.Do(L"Tacka")));
    EXPECT_EQ(zapis(L"Boja", sp::kPregledMreza).natpisi.size(), 4u);
}

// Every page of the tree, in the order added: its id, its root's id (-1 for a root) and its
// preview id.
TEST(TabelaStrana, EveryPageHasItsIdRootAndPreview)
{
    const struct
    {
        int koren;
        CPage::EPagePreviewID pregled;
        std::vector<int> deca;
    } kStablo[] = {
        {0, sp::kPregledSipka, {1, 2, 3, 4, 5, 5, 5, 5, 6}},
        {7, sp::kPregledSerijaUOsnovi, {8, 9, 10, 11, 13, 14, 15, 12, 16}},
        {18, sp::kPregledSerijaUPoduznomPreseku, {19, 20, 22, 23, 21}},
        {24, sp::kPregledSerijaUPoprecnomPreseku, {25, 26, 28, 29, 27}},
        {30, sp::kPregledPoprecniPresek, {31, 32, 33}},
        {34, sp::kPregledMreza, {35, 36, 37}},
        {45, sp::kPregledSimbolPreseka, {46, 47}},
        {48, sp::kPregledMontArm, {49, 50, 51, 55, 56, 54, 52, 53}},
        {42, sp::kPregledBojeUDijalogu, {}},
    };
    std::vector<std::tuple<int, int, int>> ocekivano, dobijeno;
    for (const auto& grana : kStablo)
    {
        ocekivano.emplace_back(grana.koren, -1, int(grana.pregled));
        for (int dete : grana.deca)
            ocekivano.emplace_back(dete, grana.koren, int(grana.pregled));
    }
    Stablo s;
    for (auto [strana, roditelj] : s.strane)
        dobijeno.emplace_back(int(strana->GetPageID()), roditelj ? int(roditelj->GetPageID()) : -1,
                              int(strana->GetPreviewID()));
    EXPECT_EQ(ocekivano, dobijeno);
}

TEST(TabelaStrana, EveryPageDrawsTheSampleRegisteredForItsKind)
{
    Stablo s;
    gCrtano = 0;
    sp::PostaviCrtacPregleda(sp::kPregledPoprecniPresek, [](CCmndGfxContext*, CPage::EPageID) { ++gCrtano; });
    s.manager.GetPage(sp::kPoprecniPresekTekstKote)->DrawPreview(nullptr);
    s.manager.GetPage(sp::kPoprecniPresek)->DrawPreview(nullptr);
    s.manager.GetPage(sp::kSipka)->DrawPreview(nullptr); // no sample registered: nothing
    // The mesh pages draw their own models, whatever is registered.
    sp::PostaviCrtacPregleda(sp::kPregledMreza, [](CCmndGfxContext*, CPage::EPageID) { ++gCrtano; });
    s.manager.GetPage(sp::kMreza)->DrawPreview(nullptr);
    EXPECT_EQ(gCrtano, 2);
    sp::PostaviCrtacPregleda(sp::kPregledMreza, nullptr);
    sp::PostaviCrtacPregleda(sp::kPregledPoprecniPresek, &sp::CrtajPregledPoprecnogPreseka);
    sp::PostaviCrtacPregleda(CPage::EPagePreviewID(99),
                             [](CCmndGfxContext*, CPage::EPageID) { ++gCrtano; }); // ignored
}
} // namespace TabelaStranaTests
