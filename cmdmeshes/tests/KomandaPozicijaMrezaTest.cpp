// The commands PozM and PMreza run headless in a centimetre drawing with one typical mesh: the
// refusals without mesh positions, the positions dialog shown again on each pick with its edits
// kept, the search for a formwork with positions, and PMreza up to the mesh-in-section dialog.
#include "cmdmeshes/BazaPozicijaMrezaDlg.h"
#include "cmdmeshes/KomandaPozicijaMreza.h"
#include "cmdmeshes/KomandeMreza.h"
#include "cmdmeshes/ResursiMreza.h"
#include "cmdmeshes/tests/PodVozacDijaloga.h"
#include "command/core/KotiranjeInterface.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PlanSecenja.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/S4Entity.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "host/DocManager.h"
#include "testkit/CrtezFixture.h"
#include "testkit/VozacDijaloga.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace KomandaPozicijaMrezeTests
{
namespace
{
using namespace vozacdijaloga;
typedef CBazaPozicijaMrezaDlg Dlg;

// Only the address is used, cast to HINSTANCE. SetUp gives the same address to RegistrujResurse
// and to ghCmdMeshesInstance, so the resources are registered under the very handle the commands
// then hold.
const int kModul = 0;
// The one entry of the mesh catalogue during a test. Pozicija repeats its 2.15 and 6.0 as the
// position's B and L, so change them together.
const CKarakteristikeMreze kQ188(L"Q188", 2.15, 6.0, 0.3, 0.25);

// Global because the factory given to Register creates a new SKotiranje on each call; ids kept
// here outlast that object. SetUp empties it.
std::vector<CId> gKotirano;
struct SKotiranje : AKotiranjeInterface
{
    void Kotiraj(const CId& entitet, bool) override { gKotirano.push_back(entitet); }
    bool IzaberiStilKote(SEditRefInfo*, CString*) override { return false; }
};

// Swaps process-wide state, the mesh catalogue and the module handle, for the length of one test,
// so whatever SetUp replaces TearDown must put back.
class KomandaPozicijaMrezaTest : public CrtezFixture
{
protected:
    void SetUp() override
    {
        CrtezFixture::SetUp();
        Dlg::RegistrujResurse((HINSTANCE)&kModul);
        m_hModul = ghCmdMeshesInstance;
        ghCmdMeshesInstance = (HINSTANCE)&kModul;
        // A full copy, taken before BrisiSve; after that call the earlier catalogue exists only in
        // m_baza.
        m_baza = gBazaTipskihMreza;
        gBazaTipskihMreza.BrisiSve();
        gBazaTipskihMreza.DodajNaKraj(kQ188);
        gKotirano.clear();
        // The translator's one notice of its missing dictionary is not the commands' own.
        gPyLang.Do(L"");
        m_vozac.m_poruke.clear();
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // One drawing unit is 0.01 m, so the mesh width of 2.15 m is 215 units, the figure used
        // for the tabla in the Osvpls test.
        ASSERT_TRUE(d && d->SetKolikoJeMetaraACADUnit(0.01));
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }
    // The dimensioning factory is withdrawn after every test, also where none was registered, so a
    // later test cannot pick up SKotiranje.
    void TearDown() override
    {
        AKotiranjeInterface::Register(nullptr);
        gBazaTipskihMreza = m_baza;
        ghCmdMeshesInstance = m_hModul;
        CrtezFixture::TearDown();
    }
    CId NovaOplata()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        const CId id = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
        return id;
    }
    // Adds a position with quantity 1 to the given formwork. The temporary array wrapper is
    // destroyed at the end of its statement, so it is gone before the formwork it came from is
    // closed.
    CId Pozicija(const CId& oplata, int rb)
    {
        CBaseManager mgr;
        auto* p = new CPozicijaMreze;
        p->SetRedniBroj(rb);
        p->SetKarakteristikeMreze1(kQ188);
        p->SetB(2.15);
        p->SetL(6.0);
        p->SetKolicina1(1);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        return id;
    }
    // Adds an entity to array k of the position; the tests pass 0 for CMreza and 1 for
    // CMrezaUPreseku.
    template <class E> CId Entitet(const CId& pozicija, int k, E* e)
    {
        CBaseManager mgr;
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(k))->DodajNovi(e, mgr);
        mgr.closeobj(p);
        return id;
    }
    // Reads through a manager of its own, so it sees what the command left in the drawing and not
    // the dialog's transaction.
    int Kolicina1(const CId& id)
    {
        CBaseManager mgr;
        const auto* p = static_cast<const CPozicijaMreze*>(mgr.getobjR(id));
        const int n = p->GetKolicina1();
        mgr.closeobj(p);
        return n;
    }
    // Handle text for the scripted "pick" answers, which name an entity by its handle.
    static std::wstring Rucka(const CId& id) { return id.GetObjectId().handle().text(); }

    // Takes one step from m_koraci for each showing of the dialog, collects message boxes in
    // m_poruke as text and caption, and answers them from m_odgovori.
    TVozac<Dlg> m_vozac{true};
    HINSTANCE m_hModul = nullptr;
    CBazaTipskihMreza m_baza;
    CId m_oplata;
};

TEST_F(KomandaPozicijaMrezaTest, WithoutMeshPositionsBothCommandsRefuseWithTheirMessages)
{
    // A second formwork, both without positions.
    NovaOplata();
    const int dubina = acDocManager->resourceHandleDepth();
    KomandeMreza::PozM();
    KomandeMreza::PMreza();
    const std::vector<std::pair<std::wstring, std::wstring>> ocekivane = {
        {L"Ne postoji ni jedna pozicija mreze.", L"Greska"},
        {L"Ne postoji ni jedna pogodna pozicija.", L"Greska"}};
    EXPECT_EQ(ocekivane, m_vozac.m_poruke);
    // This prompt appears once PMreza starts asking for the line, so its absence shows that the
    // refusal came first.
    EXPECT_EQ(std::wstring::npos, Output().find(L"Prva tacka"));
    EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());
}

TEST_F(KomandaPozicijaMrezaTest, PostojeMrezeUOplatamaFindsAPositionInAnyFormwork)
{
    EXPECT_FALSE(PostojeMrezeUOplatama());
    const CId druga = NovaOplata();
    NovaOplata();
    EXPECT_FALSE(PostojeMrezeUOplatama());
    // The position goes into neither m_oplata nor the formwork added last, so a search that stops
    // at either of those would fail here.
    Pozicija(druga, 1);
    EXPECT_TRUE(PostojeMrezeUOplatama());
}

TEST_F(KomandaPozicijaMrezaTest, EachPickShowsTheSameDialogOnThePickedPositionWithItsEditsKept)
{
    const CId p1 = Pozicija(m_oplata, 1);
    const CId druga = NovaOplata();
    const CId p5 = Pozicija(druga, 5);
    const CId uPreseku = Entitet(p5, 1, new CMrezaUPreseku);
    const CId mreza = Entitet(p1, 0, new CMreza);
    const int dubina = acDocManager->resourceHandleDepth();
    const Dlg* prvi = nullptr;
    auto naPoziciji = [&](const CId& pozicija)
    {
        // The position is captured by value because the parameter is gone once the outer lambda
        // returns; prvi and dubina live in the test body, so references to them stay valid.
        return [&, pozicija](Dlg& d)
        {
            EXPECT_EQ(prvi, &d);
            // Exactly one level above the start on every showing: repeated picks must not stack up
            // resource switches.
            EXPECT_EQ(dubina + 1, acDocManager->resourceHandleDepth());
            EXPECT_EQ(pozicija, d.GetFocusedPositionId());
            Klik(d, 1288);
        };
    };
    m_vozac.m_koraci = {[&](Dlg& d)
                        {
                            prvi = &d;
                            // The edit goes through the dialog's own transaction, which has to
                            // survive the later showings for OK to store the 4.
                            auto* p = static_cast<CPozicijaMreze*>(d.m_transakcija.getobjW(p1));
                            p->SetKolicina1(4);
                            d.m_transakcija.closeobj(p);
                            Klik(d, 1288);
                        },
                        naPoziciji(p5), naPoziciji(p1),
                        // The pick of nothing: the current position stays; OK keeps the edit.
                        [&](Dlg& d)
                        {
                            EXPECT_EQ(prvi, &d);
                            EXPECT_EQ(p1, d.GetFocusedPositionId());
                            Klik(d, IDOK);
                        }};
    // The first pick leads to p5 in the other formwork, the second back to p1, so both entity
    // kinds and a change of formwork are covered.
    Answer({(L"pick " + Rucka(uPreseku)).c_str(), (L"pick " + Rucka(mreza)).c_str(), L"pick none", L"esc"});
    KomandeMreza::PozM();
    // An empty list proves that all four showings took place; without this check a missing one
    // would pass unnoticed.
    EXPECT_TRUE(m_vozac.m_koraci.empty());
    EXPECT_EQ(4, Kolicina1(p1));
    EXPECT_NE(std::wstring::npos, Output().find(L"Selektovanje mreze"));
    EXPECT_EQ(dubina, acDocManager->resourceHandleDepth());
}

TEST_F(KomandaPozicijaMrezaTest, PMrezaAsksTheLineAndEndsWithoutDimensioningWhenTheDialogCancels)
{
    Pozicija(m_oplata, 1);
    AKotiranjeInterface::Register([]() -> AKotiranjeInterface* { return new SKotiranje; });
    // The first pass escapes at once, the second draws a line of 100 units. Both prompts are
    // expected even after the escape, so they must be printed before any point is given.
    for (bool crta : {false, true})
    {
        SCOPED_TRACE(crta);
        if (crta)
            Answer({L"pt 0,0", L"pt 100,0", L"enter"});
        else
            Answer({L"esc"});
        KomandeMreza::PMreza();
        const std::wstring izlaz = Output();
        EXPECT_NE(std::wstring::npos, izlaz.find(L"Prva tacka")) << izlaz;
        EXPECT_NE(std::wstring::npos, izlaz.find(L"Polilinija/Krug")) << izlaz;
        EXPECT_TRUE(gKotirano.empty());
        EXPECT_TRUE(m_vozac.m_poruke.empty());
    }
}
} // namespace
} // namespace KomandaPozicijaMrezeTests

namespace KomandaPozicijaMrezeTests
{
namespace
{
// Osvpls: refused without mesh positions; No changes nothing; Yes resets the cutting indices,
// builds the whole drawing's plan and regenerates.
TEST_F(KomandaPozicijaMrezaTest, OsvplsAsksAndYesRenewsTheIndices)
{
    // Records the style flags of each message box, which m_poruke does not hold.
    SPodVozacDijaloga stilovi(&m_vozac);
    KomandeMreza::Osvpls();
    // One box with style 0, which is MB_OK without an icon.
    EXPECT_EQ(std::vector<UINT>{0}, stilovi.m_stilovi);
    const std::vector<std::pair<std::wstring, std::wstring>> greska = {
        {L"Ne postoji ni jedna pogodna pozicija.", L"Greska"}};
    EXPECT_EQ(greska, m_vozac.m_poruke);

    auto* mreza = new CMreza;
    int g = 0;
    CTabla tabla;
    CPovrsina2dSDuzimaSavijanja povrsina;
    povrsina.PostaviPovrsinu2d(CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(215, 250))), g));
    tabla.SetPovrsina(povrsina);
    // Any start value but 1 would do, since 1 is what the renewed plan gives this single tabla.
    tabla.SetIndexSecenja(7);
    mreza->GetArrTabli().Add(tabla);
    const CId id = Entitet(Pozicija(m_oplata, 1), 0, mreza);
    auto indeks = [&]()
    {
        CBaseManager mgr;
        const auto* m = static_cast<const CMreza*>(mgr.getentR(id));
        const int i = m->GetArrTabli()[0].GetIndexSecenja();
        mgr.closeent(m);
        return i;
    };
    const std::wstring pitanje =
        L"Izvrsice se osvezavanje plana secenja mreza. Indeksi secenja tabli ce biti "
        L"azurirani u skladu sa novim planom secenja. Zelite li da nastavite ?";
    // Answer 2 declines and 1 accepts. Declining has to run first: after accepting, the index is 1
    // and the check for an untouched 7 would fail.
    for (int odgovor : {2, 1})
    {
        SCOPED_TRACE(odgovor);
        m_vozac.m_poruke.clear();
        stilovi.m_stilovi.clear();
        m_vozac.m_odgovori = {odgovor};
        // Both counters are running totals, so only the difference across the call counts: one
        // plan and one regeneration on acceptance, none otherwise.
        const int planovi = CPlanSecenja::BrojKonstrukcija(), regeneracije = BrojRegenerisanja();
        KomandeMreza::Osvpls();
        const std::vector<std::pair<std::wstring, std::wstring>> poruke = {{pitanje, L"Upozorenje"}};
        EXPECT_EQ(poruke, m_vozac.m_poruke);
        EXPECT_EQ(std::vector<UINT>{MB_YESNO | MB_ICONWARNING}, stilovi.m_stilovi);
        EXPECT_EQ(odgovor == 1 ? 1 : 0, CPlanSecenja::BrojKonstrukcija() - planovi);
        EXPECT_EQ(odgovor == 1 ? 1 : 0, BrojRegenerisanja() - regeneracije);
        if (odgovor == 2)
            EXPECT_EQ(7, indeks());
        else
            EXPECT_EQ(1, indeks());
    }
}
} // namespace
} // namespace KomandaPozicijaMrezeTests
