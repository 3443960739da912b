#include "entitystore/InsertApi.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "host/DbDatabase.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
struct SOplataSBrojevima
{
    AcDbDatabase db;
    CId oplata;

    // The document's formwork holding bar positions and mesh positions of these numbers.
    SOplataSBrojevima(std::initializer_list<int> sipke, std::initializer_list<int> mreze)
    {
        EXPECT_TRUE(CDokument::InitDocument(&db));
        CBaseManager mgr(&db);
        CDokument* d = CDokument::getR(mgr);
        oplata = std::unique_ptr<AObjectIdArray>(d->ObjectArrayR(0))->DajId(0);
        mgr.closeobj(d);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        for (int broj : sipke)
        {
            auto* p = new CPozicijaSipke;
            EXPECT_TRUE(p->SetRedniBr(broj));
            std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        }
        for (int broj : mreze)
        {
            auto* p = new CPozicijaMreze;
            EXPECT_TRUE(p->SetRedniBroj(broj));
            std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        }
        mgr.closeobj(o);
    }

    void Pune()
    {
        CBaseManager mgr(&db);
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        for (int k : {0, 1})
        {
            std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(k));
            lista->PostaviKapacitet(lista->BrojElemenata());
        }
        mgr.closeobj(o);
    }
};
} // namespace

TEST(InsertApiTest, FreeNumbersOfBarAndMeshPositions)
{
    SOplataSBrojevima f({1, 2, 4}, {1, 2, 5});
    CBaseManager mgr(&f.db);
    using namespace insert_api;
    EXPECT_TRUE(DaLiImaSlobodnihPozicijaSipke(mgr, f.oplata));
    EXPECT_EQ(3, GetPrvaSlobodnaPozicijaSipke(mgr, f.oplata));
    EXPECT_TRUE(DaLiImaSlobodnihPozicijaMreze(mgr, f.oplata));
    EXPECT_EQ(3, GetPrvaSlobodnaPozicijaMreze(mgr, f.oplata));
    const struct
    {
        int broj;
        bool sipke, mreze;
    } slucajevi[] = {{0, false, false},  {1, false, false},   {3, true, true},
                     {4, false, true},   {5, true, false},    {500, true, true},
                     {501, true, false}, {9999, true, false}, {10000, false, false}};
    for (const auto& s : slucajevi)
    {
        EXPECT_EQ(s.sipke, IsPozicijaSipkeFree(mgr, f.oplata, s.broj)) << s.broj;
        EXPECT_EQ(s.mreze, IsPozicijaMrezeFree(mgr, f.oplata, s.broj)) << s.broj;
    }
    // An id that is no formwork.
    EXPECT_FALSE(DaLiImaSlobodnihPozicijaSipke(mgr, CId()));
    EXPECT_EQ(0, GetPrvaSlobodnaPozicijaMreze(mgr, CId()));

    f.Pune();
    EXPECT_FALSE(DaLiImaSlobodnihPozicijaSipke(mgr, f.oplata));
    EXPECT_EQ(0, GetPrvaSlobodnaPozicijaSipke(mgr, f.oplata));
    EXPECT_FALSE(DaLiImaSlobodnihPozicijaMreze(mgr, f.oplata));
    EXPECT_EQ(0, GetPrvaSlobodnaPozicijaMreze(mgr, f.oplata));
}

TEST(InsertApiTest, FormworkNamesNumbersAndRoom)
{
    SOplataSBrojevima f({}, {});
    CBaseManager mgr(&f.db);
    CDokument* d = CDokument::getW(mgr);
    auto* druga = new COplata;
    druga->SetNaziv(L"Ploca");
    d->DodajOplatu(mgr, druga);
    auto* treca = new COplata;
    treca->SetNaziv(L"Ploca 2");
    d->DodajOplatu(mgr, treca);
    using namespace insert_api;
    EXPECT_EQ(CString(L"Zid"), SmisliImeZaOplatu(mgr, *d, L"Zid"));
    EXPECT_EQ(CString(L"Ploca 3"), SmisliImeZaOplatu(mgr, *d, L"Ploca"));
    EXPECT_EQ(CString(L"Oplata 2"), SmisliImeZaOplatu(mgr, *d, L""));
    EXPECT_EQ(3, SmisliRedniBrojOplate(mgr, *d, L"Zid"));
    EXPECT_TRUE(DaLiImaSlobodnihOplata(mgr, *d));
    std::unique_ptr<AObjectIdArray>(d->ObjectArrayW(0))->PostaviKapacitet(3);
    EXPECT_FALSE(DaLiImaSlobodnihOplata(mgr, *d));
    mgr.closeobj(d);
}
