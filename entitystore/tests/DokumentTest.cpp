#include "TestKlase.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "platform/tests/TempFolderTest.h"
#include "host/Arx.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
std::vector<CId> Oplate(CBaseManager& mgr)
{
    CDokument* d = CDokument::getR(mgr);
    std::unique_ptr<AObjectIdArray> lista(d->ObjectArrayR(0));
    std::vector<CId> ids;
    for (int i = 0; i < lista->BrojElemenata(); ++i)
        ids.push_back(lista->DajId(i));
    mgr.closeobj(d);
    return ids;
}

// The ordinal and name of each formwork in list order, and the ordinal of the current one.
std::wstring Stanje(CBaseManager& mgr)
{
    std::wstring s;
    CDokument* d = CDokument::getR(mgr);
    CId tekuca = d->GetTekucaOplata();
    mgr.closeobj(d);
    for (const CId& id : Oplate(mgr))
    {
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(id));
        s += (id == tekuca ? L"*" : L"") + std::wstring(o->GetNazivSaRbr()) + L";";
        mgr.closeobj(o);
    }
    return s;
}

CId DodajOplatu(CBaseManager& mgr, const wchar_t* naziv)
{
    CDokument* d = CDokument::getW(mgr);
    auto* o = new COplata;
    o->SetNaziv(naziv);
    CId id = d->DodajOplatu(mgr, o);
    mgr.closeobj(d);
    return id;
}

TEST(DokumentTest, ADrawingWithoutADocumentGetsOneWithACurrentFormwork)
{
    AcDbDatabase db;
    CBaseManager mgr(&db);
    CId id;
    EXPECT_FALSE(CDokument::exists(mgr, id));
    EXPECT_EQ(nullptr, CDokument::getR(mgr));
    ASSERT_TRUE(CDokument::InitDocument(&db));
    ASSERT_TRUE(CDokument::exists(mgr, id));
    CDokument* d = CDokument::getR(mgr);
    ASSERT_TRUE(d);
    EXPECT_EQ(50, d->GetRazmera());
    EXPECT_EQ(0.01, d->GetKolikoJeMetaraACADUnit());
    EXPECT_EQ(1, d->GetJedinicaDuzineZaAcu());
    EXPECT_EQ(0, d->DajSavijanjeMrezUPreseku());
    EXPECT_EQ(L"Ugradjeni propis", d->GetPropis().GetNaziv());
    // One writer at a time: the second open is refused while the first is open.
    CBaseManager drugi(&db);
    EXPECT_EQ(nullptr, CDokument::getW(drugi));
    mgr.closeobj(d);
    EXPECT_EQ(L"*1 - Oplata;", Stanje(mgr));
    auto* o = dynamic_cast<COplata*>(mgr.getobjR(Oplate(mgr)[0]));
    EXPECT_EQ(1, o->GetKolicina());
    EXPECT_EQ(id, o->GetParent());
    mgr.closeobj(o);
    ASSERT_TRUE(CDokument::InitDocument(&db));
    EXPECT_EQ(L"*1 - Oplata;", Stanje(mgr));
}

TEST(DokumentTest, RemovingAFormworkRenumbersTheRestAndMovesTheCurrentOne)
{
    AcDbDatabase db;
    ASSERT_TRUE(CDokument::InitDocument(&db));
    CBaseManager mgr(&db);
    CId b = DodajOplatu(mgr, L"B");
    CId c = DodajOplatu(mgr, L"C");
    EXPECT_EQ(L"*1 - Oplata;2 - B;3 - C;", Stanje(mgr));
    const CId prva = Oplate(mgr)[0];
    CDokument* d = CDokument::getW(mgr);
    d->SetTekucaOplata(c);
    EXPECT_TRUE(d->UkloniOplatu(mgr, prva));
    EXPECT_FALSE(d->UkloniOplatu(mgr, prva));
    mgr.closeobj(d);
    EXPECT_EQ(L"1 - B;*2 - C;", Stanje(mgr));
    d = CDokument::getW(mgr);
    EXPECT_TRUE(d->UkloniOplatu(mgr, c));
    mgr.closeobj(d);
    EXPECT_EQ(L"*1 - B;", Stanje(mgr));
    EXPECT_EQ(nullptr, mgr.getobjR(c));
}

TEST(DokumentTest, OrdinalsOutOfOrderAreRenumberedWhenTheDrawingOpens)
{
    AcDbDatabase db;
    ASSERT_TRUE(CDokument::InitDocument(&db));
    CBaseManager mgr(&db);
    DodajOplatu(mgr, L"B");
    DodajOplatu(mgr, L"C");
    for (const CId& id : Oplate(mgr))
    {
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(id));
        o->SetRedniBroj(o->GetRedniBroj() == 1 ? 7 : 2 - o->GetRedniBroj());
        mgr.closeobj(o);
    }
    EXPECT_EQ(L"*3 - Oplata;8 - B;1 - C;", Stanje(mgr));
    host::ClearCommandLineOutput();
    ASSERT_TRUE(CDokument::InitDocument(&db));
    EXPECT_EQ(L"*1 - Oplata;2 - B;3 - C;", Stanje(mgr));
    EXPECT_EQ(L"\nRedni brojevi oplata su sredjeni (3).\n", host::CommandLineOutput());
}

TEST(DokumentTest, ScaleAndUnitRefuseValuesNotAboveZero)
{
    CDokument d;
    for (double v : {0.0, -1.0, std::nan("")})
    {
        EXPECT_FALSE(d.SetRazmera(v));
        EXPECT_FALSE(d.SetKolikoJeMetaraACADUnit(v));
    }
    EXPECT_EQ(50, d.GetRazmera());
    EXPECT_EQ(0.01, d.GetKolikoJeMetaraACADUnit());
}

TEST(DokumentTest, FreePositionNumbers)
{
    const struct
    {
        std::vector<int> korisceni;
        int najvise, prvi;
    } slucajevi[] = {{{1, 2, 5}, 9999, 3},
                     {{}, 9999, 1},
                     {{2, 0, -4, 10000}, 9999, 1},
                     {{1, 2, 3}, 3, -1},
                     {{1, 1, 3}, 500, 2}};
    for (const auto& s : slucajevi)
        EXPECT_EQ(s.prvi, COplata::PrviSlobodan(s.korisceni, s.najvise));
    std::vector<int> svi;
    for (int i = 1; i <= COplata::m_cnMaxPozPoOplati; ++i)
        svi.push_back(i);
    EXPECT_EQ(-1, COplata::PrviSlobodan(svi, COplata::m_cnMaxPozPoOplati));
    std::vector<int> out;
    EXPECT_TRUE(COplata::PrvihNSlobodnih({1, 2, 5}, 9999, 3, out));
    EXPECT_EQ((std::vector<int>{3, 4, 6}), out);
    EXPECT_FALSE(COplata::PrvihNSlobodnih({1, 2, 5}, 6, 4, out));
    EXPECT_TRUE(out.empty());
}

TEST(DokumentTest, FormworkNameAndQuantity)
{
    COplata o;
    o.SetNaziv(L"Zid");
    o.SetRedniBroj(4);
    EXPECT_EQ(L"5 - Zid", o.GetNazivSaRbr());
    o.SetKolicina(0);
    EXPECT_EQ(1, o.GetKolicina());
    o.SetKolicina(3);
    EXPECT_EQ(3, o.GetKolicina());
}
} // namespace
