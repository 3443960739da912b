// The formwork the beam's positions go to: an existing one chosen by name, a new one created and
// removed again when the user goes back or cancels, and the formwork that was current restored.
#include "elementwizards/beam/OplataGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "testkit/DokumentFixture.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/creation/Otvoreno.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace OplataGredeTests
{
namespace
{
// A formwork as plain values, so a snapshot outlives the closed objects. The defaulted equality
// covers name, number and quantity, so comparing two lists also reveals a renumbered or altered
// formwork, not just an added or removed one.
struct SOplata
{
    std::wstring naziv;
    int redniBroj;
    int kolicina;
    bool operator==(const SOplata&) const = default;
};

// gtest finds this by argument-dependent lookup and uses it in failure messages. Each wide
// character is narrowed to one char, which is enough for the ASCII names used here.
void PrintTo(const SOplata& o, std::ostream* out)
{
    *out << std::string(o.naziv.begin(), o.naziv.end()) << " #" << o.redniBroj << " x" << o.kolicina;
}

class OplataGredeTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure in the base only returns from the base; without this wrapper the set-up
        // would carry on regardless.
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        // The run's state is global and outlasts a test's document, so it is cleared both before
        // and after each test.
        OcistiStanjeOplateGrede();
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        m_prva = d->GetTekucaOplata();
        auto* b = new COplata;
        b->SetNaziv(L"B");
        m_b = d->DodajOplatu(mgr, b);
        mgr.closeobj(d);
        // Checked only after the document is closed, because a failing ASSERT returns at once.
        ASSERT_FALSE(m_b.IsNull());
    }
    void TearDown() override
    {
        OcistiStanjeOplateGrede();
        DokumentFixture::TearDown();
    }

    // Reads the formworks afresh in document order; an id that does not open as a formwork is
    // skipped.
    static std::vector<SOplata> Oplate()
    {
        CBaseManager mgr;
        std::vector<SOplata> oplate;
        CDokument* d = CDokument::getR(mgr);
        std::unique_ptr<AObjectIdArray> lista(d->ObjectArrayR(0));
        for (int i = 0; i < lista->BrojElemenata(); ++i)
            if (TOtvoreno<const COplata> o(mgr, lista->DajId(i)); o)
                oplate.push_back({o->GetNaziv().Str(), o->GetRedniBroj(), o->GetKolicina()});
        mgr.closeobj(d);
        return oplate;
    }
    static CId Tekuca()
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        const CId id = d->GetTekucaOplata();
        mgr.closeobj(d);
        return id;
    }
    static std::wstring NazivTekuce()
    {
        CBaseManager mgr;
        TOtvoreno<const COplata> o(mgr, Tekuca());
        return o ? o->GetNaziv().Str() : L"";
    }

    CId m_prva, m_b;
};

TEST_F(OplataGredeTest, AnExistingNameIsMadeCurrentAndNeverRemoved)
{
    const auto pre = Oplate();
    CWizardKontGreda g;
    // Choosing B must not write this count into it: the snapshot has B at quantity 1, and a 4
    // there would fail the comparison below.
    g.m_nBrojGreda = 4;
    EXPECT_EQ(1, g.PostaviTekucuOplatu(L"B"));
    EXPECT_EQ(m_b, Tekuca());
    EXPECT_EQ(pre, Oplate()) << "nothing created";
    EXPECT_EQ(0, gbNovaOplataGrede);
    EXPECT_EQ(m_prva, gIdPrethodneOplateGrede);
    // Nothing was created, so this neither removes B nor goes back to the formwork remembered as
    // previous.
    PonistiNovuOplatu();
    EXPECT_EQ(pre, Oplate());
    EXPECT_EQ(m_b, Tekuca());

    // The comparison is exact: "b" is a new name.
    EXPECT_EQ(1, g.PostaviTekucuOplatu(L"b"));
    EXPECT_EQ(3u, Oplate().size());
    EXPECT_EQ(L"b", NazivTekuce());
}

TEST_F(OplataGredeTest, ANewNameCreatesAFormworkThatGoingBackReplacesAndCancellingRemoves)
{
    CWizardKontGreda g;
    g.m_nBrojGreda = 3;
    EXPECT_EQ(1, g.PostaviTekucuOplatu(L"Greda"));
    // The new formwork goes to the end with the next number, 2, and takes its quantity from the
    // wizard's beam count, 3.
    const std::vector<SOplata> saGredom = {{L"Oplata", 0, 1}, {L"B", 1, 1}, {L"Greda", 2, 3}};
    EXPECT_EQ(saGredom, Oplate());
    EXPECT_EQ(L"Greda", NazivTekuce());
    EXPECT_EQ(1, gbNovaOplataGrede);
    EXPECT_EQ(Tekuca(), gIdOplateGrede);

    // Back to the first page, another new name: only the second formwork exists.
    g.m_nBrojGreda = 5;
    EXPECT_EQ(1, g.PostaviTekucuOplatu(L"Druga"));
    const std::vector<SOplata> saDrugom = {{L"Oplata", 0, 1}, {L"B", 1, 1}, {L"Druga", 2, 5}};
    EXPECT_EQ(saDrugom, Oplate());
    EXPECT_EQ(L"Druga", NazivTekuce());
    // Still the first formwork, not the replaced "Greda": cancelling would otherwise go back to
    // one that no longer exists.
    EXPECT_EQ(m_prva, gIdPrethodneOplateGrede);

    // Cancelling removes it and the formwork current before is current again.
    PonistiNovuOplatu();
    const std::vector<SOplata> pre = {{L"Oplata", 0, 1}, {L"B", 1, 1}};
    EXPECT_EQ(pre, Oplate());
    EXPECT_EQ(m_prva, Tekuca());
    EXPECT_EQ(0, gbNovaOplataGrede);
    // A second cancel finds no formwork of the run and changes nothing.
    PonistiNovuOplatu();
    EXPECT_EQ(pre, Oplate());
}

TEST_F(OplataGredeTest, AfterAChosenFormworkANewOneGivesTheChosenOneBack)
{
    CWizardKontGreda g;
    ASSERT_EQ(1, g.PostaviTekucuOplatu(L"B"));
    // B was chosen rather than created by the run, so it becomes the one to go back to, in place
    // of the first formwork.
    ASSERT_EQ(1, g.PostaviTekucuOplatu(L"Nova"));
    EXPECT_EQ(3u, Oplate().size());
    PonistiNovuOplatu();
    EXPECT_EQ(2u, Oplate().size());
    EXPECT_EQ(m_b, Tekuca());
}

TEST_F(OplataGredeTest, AFinishedRunKeepsItsFormworkAndAFormworkGoneMeanwhileIsNotTheRunsToRemove)
{
    CWizardKontGreda g;
    ASSERT_EQ(1, g.PostaviTekucuOplatu(L"Greda"));
    // Clearing the state forgets the created formwork without touching the document, so the cancel
    // that follows has nothing to remove.
    OcistiStanjeOplateGrede();
    PonistiNovuOplatu();
    EXPECT_EQ(3u, Oplate().size()) << "a finished run keeps it";

    // The created formwork is removed by someone else; choosing an existing one then must not
    // make that one the run's to remove.
    ASSERT_EQ(1, g.PostaviTekucuOplatu(L"Treca"));
    {
        // Removal through the document goes round the wizard, so the run's globals still describe
        // the formwork that is gone.
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d->UkloniOplatu(mgr, gIdOplateGrede));
        mgr.closeobj(d);
    }
    ASSERT_EQ(1, g.PostaviTekucuOplatu(L"B"));
    PonistiNovuOplatu();
    // The three are "Oplata", "B" and "Greda". If B had inherited the mark of a created formwork,
    // the cancel would leave two.
    EXPECT_EQ(3u, Oplate().size());
    EXPECT_EQ(m_b, Tekuca());
}

TEST_F(OplataGredeTest, WithoutADocumentNothingIsMadeCurrentAndTheAnswerIsZero)
{
    AcDbDatabase bezDokumenta;
    acdbHostApplicationServices()->setWorkingDatabase(&bezDokumenta);
    CWizardKontGreda g;
    EXPECT_EQ(0, g.PostaviTekucuOplatu(L"Greda"));
    EXPECT_EQ(0, gbNovaOplataGrede);
    EXPECT_TRUE(gIdOplateGrede.IsNull());
    // The checks above are EXPECTs, so this is reached even when one fails. The fixture's database
    // must be back before its formworks are read and before the local one is destroyed.
    acdbHostApplicationServices()->setWorkingDatabase(&m_db);
    EXPECT_EQ(2u, Oplate().size());
}
} // namespace
} // namespace OplataGredeTests
