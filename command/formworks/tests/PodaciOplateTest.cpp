// The formwork browser's row: a copy equals its source, assignment to itself keeps it, and each
// field takes part in equality.
#include "command/formworks/PodaciOplate.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace PodaciOplateTests
{
namespace
{
// A row of the drawing's current formwork.
class PodaciOplateTest : public DokumentFixture
{
protected:
    // Gives all five fields a value other than the one a new row has, so a field that a copy
    // leaves out shows up as a difference. The id comes from the fixture's database.
    CPodaciOplate Red()
    {
        CBaseManager mgr(&m_db);
        const CDokument* d = CDokument::getR(mgr);
        CPodaciOplate r;
        r.m_id = d->GetTekucaOplata();
        // The id is already in the row here, so the row needs nothing from the document once it is
        // closed.
        mgr.closeobj(d);
        r.m_strNaziv = L"Greda POS 12";
        r.m_nRedniBroj = 3;
        r.m_bVidljiva = 1;
        r.m_nKolicina = 4;
        return r;
    }
};

TEST_F(PodaciOplateTest, NewRowIsEmpty)
{
    const CPodaciOplate r;
    EXPECT_TRUE(r.m_id.IsNull());
    EXPECT_TRUE(r.m_strNaziv.IsEmpty());
    EXPECT_EQ(0, r.m_nRedniBroj);
    EXPECT_EQ(0, r.m_bVidljiva);
    EXPECT_EQ(0, r.m_nKolicina);
}

TEST_F(PodaciOplateTest, CopyAndSelfAssignmentKeepEveryField)
{
    const CPodaciOplate izvor = Red();
    // With a null id, a copy that skipped m_id would still compare equal and the checks below
    // would prove nothing about it.
    ASSERT_FALSE(izvor.m_id.IsNull());
    CPodaciOplate kopija(izvor);
    EXPECT_EQ(izvor, kopija);
    CPodaciOplate dodeljena;
    dodeljena = izvor;
    EXPECT_EQ(izvor, dodeljena);
    // Names the same object, so the next assignment has one row as both source and target. An
    // assignment that cleared its target first would lose the name checked at the end.
    CPodaciOplate& ista = dodeljena;
    dodeljena = ista;
    EXPECT_EQ(izvor, dodeljena);
    EXPECT_EQ(L"Greda POS 12", dodeljena.m_strNaziv);
}

TEST_F(PodaciOplateTest, EachFieldTakesPartInEquality)
{
    // A case changes one field to a value that Red() does not give: ordinal 3 becomes 2, quantity
    // 4 becomes 5. The name differs in the case of its first letter alone, so a comparison that
    // ignored case would fail here.
    const struct
    {
        const char* opis;
        std::function<void(CPodaciOplate&)> promena;
    } slucajevi[] = {
        {"id", [](CPodaciOplate& r) { r.m_id = CId(); }},
        {"name case", [](CPodaciOplate& r) { r.m_strNaziv = L"greda POS 12"; }},
        {"ordinal", [](CPodaciOplate& r) { r.m_nRedniBroj = 2; }},
        {"visible", [](CPodaciOplate& r) { r.m_bVidljiva = 0; }},
        {"quantity", [](CPodaciOplate& r) { r.m_nKolicina = 5; }},
    };
    for (const auto& s : slucajevi)
    {
        // Both rows are built anew for every case, so the changes do not add up and a failure
        // points to one field.
        const CPodaciOplate izvor = Red();
        CPodaciOplate r = izvor;
        s.promena(r);
        EXPECT_NE(izvor, r) << s.opis;
    }
}
} // namespace
} // namespace PodaciOplateTests
