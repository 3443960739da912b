// The import formwork's name, ordinal and currency; the grade and shaping item for the file's
// numbers; the anchorage length by kind, and without the chosen concrete.
#include "entitystore/Oplata.h"
#include "entitystore/creation/Otvoreno.h"
#include "importcmds/convert/OplataZaImport.h"
#include "importcmds/convert/tests/PomocUvoza.h"
#include "importcmds/exchange/ImportPylomar5.h"
#include "testkit/DokumentFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace OplataZaImportTests
{
namespace
{
class OplataZaImportTest : public DokumentFixture
{
protected:
    // The drawing's formworks replaced by these (name, ordinal) in list order.
    static void Oplate(const std::vector<std::pair<const wchar_t*, int>>& oplate)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        std::unique_ptr<AObjectIdArray> niz{d->ObjectArrayW(0)};
        ASSERT_TRUE(niz);
        while (niz->BrojElemenata() > 0)
            ASSERT_TRUE(d->UkloniOplatu(mgr, niz->DajId(0)));
        for (const auto& [naziv, rbr] : oplate)
        {
            auto* o = new COplata();
            o->SetNaziv(naziv);
            o->SetRedniBroj(rbr);
            ASSERT_FALSE(niz->DodajNovi(o, mgr).IsNull());
        }
        niz.reset();
        mgr.closeobj(d);
    }
};
} // namespace

TEST_F(OplataZaImportTest, NameOrdinalAndCurrentFormwork)
{
    struct Case
    {
        const char* name;
        std::vector<std::pair<const wchar_t*, int>> oplate;
        const wchar_t* naziv;
        int rbr;
    };
    const Case cases[] = {
        {"none", {}, L"Export", 0},
        {"Export and Export(1) taken", {{L"Export", 0}, {L"Export(1)", 1}}, L"Export(2)", 2},
        {"Export(2) alone", {{L"Export(2)", 0}}, L"Export", 1},
        {"a name like it is no match", {{L"Export ", 0}, {L"export", 1}, {L"Export(1)", 2}}, L"Export", 3},
        {"ordinals 0, 1, 3", {{L"A", 0}, {L"B", 1}, {L"C", 3}}, L"Export", 2},
        {"ordinals 1, 2", {{L"A", 1}, {L"B", 2}}, L"Export", 0},
        {"two equal ordinals", {{L"A", 0}, {L"B", 0}}, L"Export", 1},
        {"a negative ordinal", {{L"A", -1}, {L"B", 0}}, L"Export", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Oplate(c.oplate));
        CId id;
        CId& vraceno = NapraviOplatuZaImport(id);
        EXPECT_EQ(&id, &vraceno);
        ASSERT_FALSE(id.IsNull());
        EXPECT_EQ(id, TekucaOplata());
        CBaseManager mgr;
        TOtvoreno<const COplata> o{mgr, id};
        ASSERT_TRUE(o);
        EXPECT_EQ(std::wstring(c.naziv), std::wstring(o->GetNaziv()));
        EXPECT_EQ(c.rbr, o->GetRedniBroj());
        EXPECT_EQ(1, o->GetKolicina());
    }
}

TEST_F(OplataZaImportTest, TwoRunsInOneDrawing)
{
    ASSERT_NO_FATAL_FAILURE(Oplate({}));
    CId prva, druga;
    NapraviOplatuZaImport(prva);
    NapraviOplatuZaImport(druga);
    ASSERT_FALSE(prva.IsNull());
    ASSERT_FALSE(druga.IsNull());
    EXPECT_EQ(druga, TekucaOplata());
    CBaseManager mgr;
    TOtvoreno<const COplata> a{mgr, prva}, b{mgr, druga};
    ASSERT_TRUE(a && b);
    EXPECT_EQ(std::wstring(L"Export"), std::wstring(a->GetNaziv()));
    EXPECT_EQ(std::wstring(L"Export(1)"), std::wstring(b->GetNaziv()));
    EXPECT_EQ(0, a->GetRedniBroj());
    EXPECT_EQ(1, b->GetRedniBroj());
}

TEST_F(OplataZaImportTest, GradeAndShapingItemOfTheNearestValues)
{
    struct Case
    {
        double precnik, celik;
        const wchar_t* nazivCelika;
        const wchar_t* nazivOblArm;
    };
    const Case cases[] = {
        {0.012, 500000, L"B500B", L"12"},    {0.012, 400000, L"RA400/500", L"12"},
        {0.008, 240000, L"GA240/360", L"8"}, {0.013, 460000, L"B500B", L"12"},
        {0.0, 0.0, L"GA240/360", L"6"},      {0.1, 1e9, L"B500B", L"32"},
        {0.0119, 500000, L"B500B", L"12"},   {0.0121, 300000, L"GA240/360", L"12"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.precnik << " " << c.celik);
        CString celik = L"x", oblArm = L"x";
        NadjiCelikIOblikovanje(c.precnik, c.celik, celik, oblArm);
        EXPECT_EQ(std::wstring(c.nazivCelika), std::wstring(celik));
        EXPECT_EQ(std::wstring(c.nazivOblArm), std::wstring(oblArm));
    }
}

TEST_F(OplataZaImportTest, NoGradesOrItemsGiveEmptyNames)
{
    CPropis propis = CPropis::Ugradjeni();
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        CPropis bezStavki = propis;
        for (int i = 0; i < bezStavki.m_celikItemArr.GetSize(); ++i)
            bezStavki.m_celikItemArr[i].m_oaiArr.RemoveAll();
        d->SetPropis(bezStavki);
        mgr.closeobj(d);
    }
    CString celik = L"x", oblArm = L"x";
    NadjiCelikIOblikovanje(0.012, 500000, celik, oblArm);
    EXPECT_EQ(std::wstring(L"B500B"), std::wstring(celik));
    EXPECT_TRUE(oblArm.IsEmpty());
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        CPropis bezCelika = propis;
        bezCelika.m_celikItemArr.RemoveAll();
        d->SetPropis(bezCelika);
        mgr.closeobj(d);
    }
    NadjiCelikIOblikovanje(0.012, 500000, celik, oblArm);
    EXPECT_TRUE(celik.IsEmpty());
    EXPECT_TRUE(oblArm.IsEmpty());
}

TEST_F(OplataZaImportTest, AnchorageLengthByKindInTheChosenConcrete)
{
    const CPropis& propis = CPropis::Ugradjeni();
    struct Case
    {
        const wchar_t* beton;
        const wchar_t* oblArm;
    };
    const Case cases[] = {{L"C25/30", L"12"}, {L"C25/30", L"20"}, {L"C40/50", L"12"}, {L"C40/50", L"20"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << std::wstring(c.beton) << " " << std::wstring(c.oblArm));
        const CBeton* beton = propis.GetBeton(c.beton);
        ASSERT_TRUE(beton);
        double l1 = 0, l2 = 0;
        ASSERT_TRUE(beton->GetDuzineSidrenja(L"B500B", c.oblArm, l1, l2, 0, 1));
        ASSERT_GT(l1, 0.0);
        CPodaciZaImport podaci;
        podaci.m_strTipSidrenja = c.beton;
        for (int vrsta : {-1, 0, 1, 2, 3})
        {
            SCOPED_TRACE(vrsta);
            EXPECT_DOUBLE_EQ(vrsta == 1 ? l1 : l2, podaci.DuzinaSidrenja(vrsta, L"B500B", c.oblArm));
        }
    }
    CPodaciZaImport podaci;
    podaci.m_strTipSidrenja = L"C25/30";
    EXPECT_NE(podaci.DuzinaSidrenja(1, L"B500B", L"12"), podaci.DuzinaSidrenja(1, L"B500B", L"20"));
    EXPECT_NE(podaci.DuzinaSidrenja(1, L"B500B", L"12"),
              []
              {
                  CPodaciZaImport p;
                  p.m_strTipSidrenja = L"C40/50";
                  return p.DuzinaSidrenja(1, L"B500B", L"12");
              }());
    // A grade the regulation lacks: no length.
    EXPECT_EQ(0.0, podaci.DuzinaSidrenja(1, L"nema", L"12"));
}

TEST_F(OplataZaImportTest, ConcreteTheRegulationLacksGivesNoAnchorageToldOnce)
{
    for (const wchar_t* tip : {L"", L"C99/99"})
    {
        SCOPED_TRACE(std::wstring(tip));
        CPodaciZaImport podaci;
        podaci.m_strTipSidrenja = tip;
        host::ClearCommandLineOutput();
        EXPECT_EQ(0.0, podaci.DuzinaSidrenja(1, L"B500B", L"12"));
        EXPECT_EQ(0.0, podaci.DuzinaSidrenja(0, L"B500B", L"12"));
        const std::wstring izlaz = Output();
        EXPECT_NE(std::wstring::npos, izlaz.find(std::wstring(L"\"") + tip + L"\"")) << izlaz;
        EXPECT_EQ(izlaz.find(L"Tip sidrenja"), izlaz.rfind(L"Tip sidrenja")) << izlaz;
    }
}
} // namespace OplataZaImportTests
