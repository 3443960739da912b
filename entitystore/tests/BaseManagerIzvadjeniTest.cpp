// Positions, series and bars taken out of their owner's list: readable while the transaction
// lasts, gone when the last manager of the drawing ends unless some owner lists them again, and
// objects never added answering their queries.
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "host/AcGiWorldDraw.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/TempFolderTest.h"
#include "testkit/TestKlase.h"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>

namespace BaseManagerIzvadjeniTests
{
namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

class BaseManagerIzvadjeniTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        m_oplata = d->GetTekucaOplata();
        m_druga = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
        ASSERT_FALSE(m_druga.IsNull());
    }

    // A position of the formwork with a bar and a series; its steel names it in the saved text.
    CId Pozicija(CBaseManager& mgr, const wchar_t* celik, CId* sipka = nullptr, CId* serija = nullptr)
    {
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(o->GetPrviNekorisceniRedniBrojPozicije());
        p->SetStrCelik(celik);
        p->SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(7, 0, 0)})));
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(id));
        const CId b = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(0))->DodajNovi(new CSipka, mgr);
        const CId s =
            std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(1))->DodajNovi(new CKonstSerijaUosnovi, mgr);
        mgr.closeobj(poz);
        if (sipka) *sipka = b;
        if (serija) *serija = s;
        return id;
    }

    bool Izvadi(CBaseManager& mgr, const CId& vlasnik, const CId& id, int lista, bool entitet)
    {
        auto* o = dynamic_cast<CS4Sadrzalac*>(mgr.getobjW(vlasnik));
        if (!o) return false;
        std::unique_ptr<AIdArray> a(entitet ? (AIdArray*)o->EntityArrayW(lista) : o->ObjectArrayW(lista));
        const bool izvadjen = a->UkloniId(id, mgr);
        mgr.closeobj(o);
        return izvadjen;
    }

    bool Dodaj(CBaseManager& mgr, const CId& vlasnik, const CId& id, int lista, bool entitet)
    {
        auto* o = dynamic_cast<CS4Sadrzalac*>(mgr.getobjW(vlasnik));
        if (!o) return false;
        const bool dodat = entitet
                               ? std::unique_ptr<AEntityIdArray>(o->EntityArrayW(lista))->DodajId(id, mgr)
                               : std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(lista))->DodajId(id, mgr);
        mgr.closeobj(o);
        return dodat;
    }

    static bool Postoji(const CId& id) { return id.GetObjectId().object() && !id.GetObjectId().isErased(); }

    std::string Snimljen()
    {
        EXPECT_EQ(Acad::eOk, m_db.dxfOut(WidePath("a.dxf")));
        return ReadFile(Path("a.dxf"));
    }

    AcDbDatabase m_db;
    CId m_oplata, m_druga;
};

TEST_F(BaseManagerIzvadjeniTest, APositionTakenOutIsReadUntilTheLastManagerEndsThenGone)
{
    CId poz, sipka, serija;
    {
        CBaseManager mgr(&m_db);
        poz = Pozicija(mgr, L"IZVADJENA", &sipka, &serija);
        Pozicija(mgr, L"OSTAJE");
        CBaseManager drugi(&m_db); // managers alive at once
        ASSERT_TRUE(Izvadi(drugi, m_oplata, poz, 0, false));
        auto* p = dynamic_cast<APozicijaSipke*>(drugi.getobjR(poz));
        ASSERT_NE(nullptr, p);
        EXPECT_NEAR(7.0, p->GetGeometrijuSipke().Duzina(), 1e-9);
        drugi.closeobj(p);
        auto* s = dynamic_cast<CSipka*>(mgr.getentR(sipka));
        ASSERT_NE(nullptr, s);
        mgr.closeent(s);
    }
    for (const CId& id : {poz, sipka, serija})
        EXPECT_FALSE(Postoji(id));
    const std::string tekst = Snimljen();
    EXPECT_EQ(std::string::npos, tekst.find("IZVADJENA"));
    EXPECT_NE(std::string::npos, tekst.find("OSTAJE"));

    // Removing it afterwards asks nothing more of it; an object never taken out answers as before.
    CBaseManager mgr(&m_db);
    EXPECT_TRUE(mgr.removeobj(poz));
    const CId obrisana = Pozicija(mgr, L"B");
    ASSERT_TRUE(mgr.removeobj(obrisana));
    EXPECT_FALSE(mgr.removeobj(obrisana));
    EXPECT_FALSE(mgr.removeobj(CId()));
}

TEST_F(BaseManagerIzvadjeniTest, TakenOutThenRemovedInTheSameManagerAnswersTrue)
{
    CBaseManager mgr(&m_db);
    CId sipka, serija;
    const CId poz = Pozicija(mgr, L"B", &sipka, &serija);
    ASSERT_TRUE(Izvadi(mgr, poz, serija, 1, true));
    EXPECT_TRUE(mgr.removeent(serija));
    ASSERT_TRUE(Izvadi(mgr, m_oplata, poz, 0, false));
    EXPECT_TRUE(mgr.removeobj(poz));
    EXPECT_FALSE(Postoji(sipka));
}

// Moves add to the new owner before or after they take out: what is listed stays.
TEST_F(BaseManagerIzvadjeniTest, WhatAnotherOwnerListsByTheEndStays)
{
    CId poz[2], serija[2], sipka;
    {
        CBaseManager mgr(&m_db);
        poz[0] = Pozicija(mgr, L"A", &sipka, &serija[0]);
        poz[1] = Pozicija(mgr, L"B", nullptr, &serija[1]);
        // The first position to the second formwork, added first; the second added after.
        ASSERT_TRUE(Dodaj(mgr, m_druga, poz[0], 0, false));
        ASSERT_TRUE(Izvadi(mgr, m_oplata, poz[0], 0, false));
        ASSERT_TRUE(Izvadi(mgr, m_oplata, poz[1], 0, false));
        ASSERT_TRUE(Dodaj(mgr, m_druga, poz[1], 0, false));
        // A series and a bar between the positions.
        ASSERT_TRUE(Izvadi(mgr, poz[0], serija[0], 1, true));
        ASSERT_TRUE(Dodaj(mgr, poz[1], serija[0], 1, true));
        ASSERT_TRUE(Dodaj(mgr, poz[1], sipka, 0, true));
        ASSERT_TRUE(Izvadi(mgr, poz[0], sipka, 0, true));
        // Listed and taken out again: it goes.
        ASSERT_TRUE(Izvadi(mgr, poz[1], serija[1], 1, true));
        ASSERT_TRUE(Dodaj(mgr, poz[0], serija[1], 1, true));
        ASSERT_TRUE(Izvadi(mgr, poz[0], serija[1], 1, true));
    }
    for (const CId& id : {poz[0], poz[1], serija[0], sipka})
        EXPECT_TRUE(Postoji(id));
    EXPECT_FALSE(Postoji(serija[1]));
}

TEST_F(BaseManagerIzvadjeniTest, Level3CommitFalseBringsItBackListed)
{
    CId poz, sipka;
    {
        CBaseManager mgr(&m_db);
        poz = Pozicija(mgr, L"A", &sipka);
    }
    {
        CBaseManager dijalog(&m_db, etlLevel3);
        {
            CBaseManager kratak(&m_db);
            ASSERT_TRUE(Izvadi(kratak, m_oplata, poz, 0, false));
            ASSERT_TRUE(Izvadi(kratak, poz, sipka, 0, true));
        }
        EXPECT_TRUE(Postoji(poz)); // the dialog's manager still lives
        dijalog.commit(false);
    }
    ASSERT_TRUE(Postoji(poz));
    ASSERT_TRUE(Postoji(sipka));
    CBaseManager mgr(&m_db);
    auto* o = static_cast<COplata*>(mgr.getobjR(m_oplata));
    std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
    ASSERT_EQ(1, lista->BrojElemenata());
    EXPECT_EQ(poz, lista->DajId(0));
    mgr.closeobj(o);
}

// Objects never added: each answers its geometry and drawing queries, the caller deletes them.
TEST(BaseManagerIzvadjeniSamostalniTest, ObjectsNeverAddedAnswerTheirQueries)
{
    ASSERT_TRUE(RegistrujKlase());
    const CPoliLinija3d bar = Poli({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 1, 0)});
    auto poz = std::make_unique<CPozicijaSipke>();
    auto var = std::make_unique<CVarPozicijaSipke>();
    for (APozicijaSipke* p : {(APozicijaSipke*)poz.get(), (APozicijaSipke*)var.get()})
    {
        CGeometrijaSipke g(bar);
        g.SetNormala(CVektor(0, 0, 1), Tol());
        p->SetGeometrijuSipke(g);
        EXPECT_NEAR(5.0, p->GetGeometrijuSipke().Duzina(), 1e-9);
        EXPECT_TRUE(p->GetParent().IsNull());
    }
    auto sipka = std::make_unique<CSipka>();
    EXPECT_TRUE(sipka->Pozicija() == nullptr);
    AcGiWorldDraw wd;
    sipka->worldDraw(&wd);

    CLinijaSerije linija;
    linija.SetDuz(CDuz(CTacka(2, 3, 0), CTacka(2, 0, 0)), CVektor(0, 0, 1), Tol());
    linija.SetUgao(std::numbers::pi / 2, -1, Tol(), 0);
    linija.SetRazmakNaSegmentu(0, 1.0);
    auto konst = std::make_unique<CKonstSerijaUosnovi>();
    konst->SetLinijaSerije(linija);
    std::vector<CPoliLinija3d> sipke;
    konst->DajSipke(sipke); // no position: no bars, no fault
    konst->PromenilaSePozicija(poz.get());
    EXPECT_GT(konst->GetGeometrijuSimbolaSipke(0, nullptr, poz.get(), 0, -1, -1, 0, 0).BrojCvorova(), 1);
    konst->worldDraw(&wd);
    auto prom = std::make_unique<CPromSerijaUosnovi>();
    prom->SetLinijaSerije(linija);
    prom->DajSipke(sipke);
    prom->worldDraw(&wd);
}
} // namespace
} // namespace BaseManagerIzvadjeniTests
