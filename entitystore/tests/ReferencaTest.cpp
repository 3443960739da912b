#include "CrtezTest.h"
#include "ProksiZapis.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Referenca.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/TempFolderTest.h"
#include "settings/TumacJezikaKote_Serija.h"
#include "settings/TumacJezikaKote_Sipka.h"
#include "settings/TumacJezikaKote_SpecifikatorSerija.h"
#include "settings/TumacJezikaKote_SpecifikatorSipka.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/PoprecniPresek.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace ReferencaTests
{
namespace
{
TEST(ReferencaTest, EachClassHasItsKindsAndDxfName)
{
    const AcRxClass* kReferenca = acrxFindClass(L"AReferenca");
    ASSERT_TRUE(kReferenca);
    struct
    {
        const wchar_t *ime, *dxf;
        int tip;
    } const klase[] = {{L"CKota", L"S4KOTA", 13},
                       {L"CSpecifikator", L"S4SPECIFIKATOR", 14},
                       {L"CIspravnostTabele", L"S4ISPRAVNOSTTABLICE", 15}};
    for (const auto& k : klase)
    {
        SCOPED_TRACE(CString(k.ime).GetString());
        const AcRxClass* cls = acrxFindClassByDxfName(k.dxf);
        ASSERT_TRUE(cls);
        EXPECT_EQ(std::wstring(k.ime), cls->name());
        EXPECT_TRUE(cls->isDerivedFrom(kReferenca));
        std::unique_ptr<AReferenca> r(dynamic_cast<AReferenca*>(cls->create()));
        ASSERT_TRUE(r);
        EXPECT_EQ(k.tip, r->TipEntiteta());
        EXPECT_EQ(S4Entity::ekReferenca, r->KarakterEntiteta());
    }
    CKota kota;
    kota.SetKlasaStilaKotiranja(MontArm);
    kota.SetKlasaStilaKotiranja((EKlasaStilaKotiranja)9);
    kota.SetKlasaStilaKotiranja((EKlasaStilaKotiranja)-1);
    EXPECT_EQ(MontArm, kota.GetKlasaStilaKotiranja());
    EXPECT_EQ(Specifikator, CSpecifikator().GetKlasaStilaKotiranja());
}

// A drawing with bar position 7 (Ø12 B500B, an L of 10 and 5 units) and two of its bars, 3
// pieces and 2 pieces.
class ReferencaCrtezTest : public CCrtezTest
{
protected:
    void SetUp() override
    {
        CCrtezTest::SetUp();
        CId oplata = Oplata();
        CBaseManager mgr(&m_db);
        CPoliLinija3d poli;
        poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(0, 10, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        poli.DodajSegment(CDuz(CTacka(0, 10, 0), CTacka(5, 10, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(7);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"12");
        p->SetGeometrijuSipke(CGeometrijaSipke(poli));
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        m_pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        for (int kolicina : {3, 2})
        {
            auto* s = new CSipka;
            s->SetKolicina(kolicina);
            s->SetKomentar(L"donja zona");
            auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
            m_sipke.push_back(std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(0))->DodajNovi(s, mgr));
            mgr.closeobj(poz);
        }
    }

    CId DodajKotu(const std::vector<CId>& entiteti, const CString& stil = CString())
    {
        auto* k = new CKota;
        for (size_t i = 0; i < entiteti.size(); ++i)
            k->AddEntity(entiteti[i], AcGePoint3d((double)i, 1, 0));
        k->SetStilKotiranja(stil);
        return Dodaj(k);
    }

    bool Postoji(const CId& id) { return !id.GetObjectId().isErased(); }

    // The two rows of the style as the interpreter prints them, joined by a blank.
    static CString Ispis(const ATumacJezikaKote& tumac, const CDvaFormataTekstaKote& formati,
                         const CDokument* d)
    {
        CString ispis;
        for (const CFormatTekstaKote* format : {&formati.m_prviFormat, &formati.m_drugiFormat})
        {
            OCArray<COznaceniTekst> niz;
            CString red;
            if (tumac.DajNizOznacenihTekstova(*format, niz, d))
                for (int i = 0; i < niz.GetSize(); ++i)
                    red += niz[i].m_sTekst;
            if (!red.IsEmpty() && !ispis.IsEmpty()) ispis += L" ";
            ispis += red;
        }
        return ispis;
    }

    CId m_pozicija;
    std::vector<CId> m_sipke;
};

TEST_F(ReferencaCrtezTest, SavingAndOpeningKeepsEveryReferenceWhole)
{
    {
        auto* k = new CKota;
        k->AddEntity(m_sipke[0], AcGePoint3d(1, 2, 3));
        k->AddEntity(m_sipke[1], AcGePoint3d(-4, 5.5, 0));
        k->SetKlasaStilaKotiranja(SerijaUPoprecnomPreseku);
        k->SetStilKotiranja(L"Stil \"A\"");
        k->SetKoefVelKote(2);
        Dodaj(k);
        auto* s = new CSpecifikator;
        s->SetEntity(m_sipke[1]);
        s->PostaviSaTablicom(1);
        s->SetStilKotiranja(L"Specifikator");
        Dodaj(s);
        Dodaj(new CIspravnostTabele);
    }
    AcDbDatabase db(false);
    SnimiIOtvori(db);

    CBaseManager mgr(&db);
    std::vector<CId> sipke;
    int kote = 0, specifikatori = 0, provere = 0;
    for (CEntityIterator it(&db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        S4Entity* e = mgr.getentR(it.getId());
        ASSERT_TRUE(e);
        if (dynamic_cast<CSipka*>(e)) sipke.push_back(it.getId());
        if (auto* k = dynamic_cast<CKota*>(e))
        {
            ++kote;
            ASSERT_EQ(2, k->CountEntities());
            EXPECT_TRUE(AcGePoint3d(1, 2, 3).isEqualTo(k->GetTacka(0)));
            EXPECT_TRUE(AcGePoint3d(-4, 5.5, 0).isEqualTo(k->GetTacka(1)));
            EXPECT_EQ(SerijaUPoprecnomPreseku, k->GetKlasaStilaKotiranja());
            EXPECT_EQ(L"Stil \"A\"", k->GetStilKotiranja());
            EXPECT_EQ(2, k->GetKoefVelKote());
            EXPECT_TRUE(k->GetEntity(2).IsNull());
            for (int i : {-1, 2}) // just outside the entities: the origin
                EXPECT_TRUE(AcGePoint3d().isEqualTo(k->GetTacka(i))) << i;
        }
        if (auto* s = dynamic_cast<CSpecifikator*>(e))
        {
            ++specifikatori;
            EXPECT_EQ(1, s->DajSaTablicom());
            EXPECT_EQ(L"Specifikator", s->GetStilKotiranja());
        }
        if (dynamic_cast<CIspravnostTabele*>(e)) ++provere;
        mgr.closeent(e);
    }
    EXPECT_EQ(1, kote);
    EXPECT_EQ(1, specifikatori);
    EXPECT_EQ(1, provere);
    // The ids read name the bars read.
    ASSERT_EQ(2u, sipke.size());
    for (CEntityIterator it(&db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        S4Entity* e = mgr.getentR(it.getId());
        if (auto* k = dynamic_cast<CKota*>(e))
        {
            EXPECT_EQ(sipke, (std::vector<CId>{k->GetEntity(0), k->GetEntity(1)}));
        }
        if (auto* s = dynamic_cast<CSpecifikator*>(e))
        {
            EXPECT_EQ(sipke[1], s->GetEntity());
        }
        mgr.closeent(e);
    }
}

// The link holds while every labelled entity opens: none, one, both; an id that names no entity
// breaks it, as does a missing manager.
TEST_F(ReferencaCrtezTest, TheLinkHoldsWhileEveryLabelledEntityOpens)
{
    CBaseManager mgr(&m_db);
    const struct
    {
        std::vector<CId> entiteti;
        bool drzi;
    } slucajevi[] = {{{}, true}, {{m_sipke[0]}, true}, {m_sipke, true}, {{m_sipke[0], m_pozicija}, false}};
    for (const auto& s : slucajevi)
    {
        CKota k;
        for (const CId& id : s.entiteti)
            k.AddEntity(id, AcGePoint3d());
        EXPECT_EQ(s.drzi, k.ManageLinkToEntity(&mgr, false)) << s.entiteti.size();
        EXPECT_FALSE(k.ManageLinkToEntity(nullptr, false));
    }
    // Every entity it opened is closed again.
    S4Entity* e = mgr.getentW(m_sipke[0]);
    EXPECT_TRUE(e);
    mgr.closeent(e);
}

TEST_F(ReferencaCrtezTest, AReferenceGoesWithTheLastEntityItLabels)
{
    CBaseManager mgr(&m_db);
    CId kota = DodajKotu(m_sipke);
    auto* s = new CSpecifikator;
    s->SetEntity(m_sipke[0]);
    CId specifikator = Dodaj(s);
    CId provera = Dodaj(new CIspravnostTabele);
    CId drugaKota = DodajKotu({m_sipke[1]});

    ASSERT_TRUE(mgr.removeent(m_sipke[0]));
    EXPECT_TRUE(Postoji(kota));
    EXPECT_FALSE(Postoji(specifikator));
    auto* k = static_cast<CKota*>(mgr.getentR(kota));
    ASSERT_TRUE(k);
    EXPECT_EQ(1, k->CountEntities());
    EXPECT_EQ(m_sipke[1], k->GetEntity(0));
    mgr.closeent(k);

    // Also while the caller holds the dimension open for writing.
    S4Entity* otvorena = mgr.getentW(kota);
    ASSERT_TRUE(mgr.removeent(m_sipke[1]));
    mgr.closeent(otvorena);
    EXPECT_FALSE(Postoji(kota));
    EXPECT_FALSE(Postoji(drugaKota));
    EXPECT_TRUE(Postoji(provera));
}

TEST_F(ReferencaCrtezTest, ErasingThePositionErasesItsBarsAndThenTheirDimensions)
{
    CBaseManager mgr(&m_db);
    CId kota = DodajKotu(m_sipke);
    ASSERT_TRUE(mgr.removeobj(m_pozicija));
    EXPECT_FALSE(Postoji(kota));
}

TEST_F(ReferencaCrtezTest, UndoBringsTheDimensionBackWithItsEntities)
{
    CId kota = DodajKotu(m_sipke);
    {
        CBaseManager mgr(&m_db, etlLevel3);
        ASSERT_TRUE(mgr.removeent(m_sipke[0]));
        ASSERT_TRUE(mgr.removeent(m_sipke[1]));
        EXPECT_FALSE(Postoji(kota));
        mgr.commit(false);
    }
    EXPECT_TRUE(Postoji(kota));
    CBaseManager mgr(&m_db);
    auto* k = static_cast<CKota*>(mgr.getentR(kota));
    ASSERT_TRUE(k);
    EXPECT_EQ(m_sipke, (std::vector<CId>{k->GetEntity(0), k->GetEntity(1)}));
    mgr.closeent(k);
}

// The erase hook finds a dimension after every way its list can change: an entity added under
// a write open after an earlier look-up, and a list brought back by undo (the dimension itself
// not erased, and erased).
TEST_F(ReferencaCrtezTest, TheEraseHookFollowsEveryChangeOfADimensionsList)
{
    CId kota = DodajKotu({m_sipke[0]});
    AReferenca::PosleBrisanjaEntiteta(&m_db, m_pozicija);
    auto broj = [&]
    {
        CBaseManager mgr(&m_db);
        auto* k = static_cast<CKota*>(mgr.getentR(kota));
        const int n = k ? k->CountEntities() : -1;
        if (k) mgr.closeent(k);
        return n;
    };
    {
        CBaseManager mgr(&m_db);
        auto* k = static_cast<CKota*>(mgr.getentW(kota));
        ASSERT_TRUE(k);
        k->AddEntity(m_sipke[1], AcGePoint3d());
        mgr.closeent(k);
    }
    for (const std::vector<CId>& sipke : {std::vector<CId>{m_sipke[1]}, m_sipke})
    {
        {
            CBaseManager mgr(&m_db, etlLevel3);
            for (const CId& sipka : sipke)
                ASSERT_TRUE(mgr.removeent(sipka));
            AReferenca::PosleBrisanjaEntiteta(&m_db, m_pozicija);
            EXPECT_EQ(sipke.size() == 1, Postoji(kota));
            mgr.commit(false);
        }
        ASSERT_EQ(2, broj());
    }
    CBaseManager mgr(&m_db);
    ASSERT_TRUE(mgr.removeent(m_sipke[1]));
    EXPECT_EQ(1, broj());
    ASSERT_TRUE(mgr.removeent(m_sipke[0]));
    EXPECT_FALSE(Postoji(kota));
}

TEST_F(ReferencaCrtezTest, TheLabelIsWhatTheStylesTemplatesPrintForTheFirstEntity)
{
    CBaseManager mgr(&m_db);
    ASSERT_TRUE(mgr.removeent(m_sipke[1]));
    CId kota = DodajKotu({m_sipke[0]});

    // The interpreter run directly on the built-in bar style.
    CDokument* d = CDokument::getR(mgr);
    auto* lista = dynamic_cast<const CKonfigListaStilaKote_Sipka*>(d->GetStilKoteR().ConfigListR(Sipka));
    ASSERT_TRUE(lista && lista->Count() > 0);
    const CDvaFormataTekstaKote& formati = lista->DataSetR(0).m_kota;
    auto* p = static_cast<APozicijaSipke*>(mgr.getobjR(m_pozicija));
    CTumacJezikaKote_Sipka tumac;
    tumac.m_nPozicija = 7;
    tumac.m_BrojKomadaSipki.PostaviJedan(3);
    tumac.m_ZakonDuzine = p->DuzinaGeometrijeZaSpecifikaciju(1);
    tumac.m_sVrstaArmature = L"B500B";
    tumac.m_sPrecnik = L"12";
    tumac.m_sKomentar = L"donja zona";
    mgr.closeobj(p);
    const CString ocekivano = Ispis(tumac, formati, d);
    mgr.closeobj(d);
    ASSERT_FALSE(ocekivano.IsEmpty());
    EXPECT_NE(-1, ocekivano.Find(L"7"));

    auto* k = static_cast<CKota*>(mgr.getentR(kota));
    ASSERT_TRUE(k);
    // No such style name: the first style of the list.
    EXPECT_EQ(ocekivano, k->TekstualniOpis());
    mgr.closeent(k);

    // A dimension made on the stack labels a drawn entity the same way and leaves it as it was.
    const std::string pre = Tekst(m_db);
    CKota privremena;
    privremena.AddEntity(m_sipke[0], AcGePoint3d(0, 1, 0));
    EXPECT_EQ(ocekivano, privremena.TekstualniOpis());
    privremena.RemoveAllEntities();
    EXPECT_EQ(0, privremena.CountEntities());
    EXPECT_EQ(L"", privremena.TekstualniOpis());
    EXPECT_EQ(pre, Tekst(m_db));
}

// A template that prints the comment: the label takes the labelled bar's own comment.
TEST_F(ReferencaCrtezTest, TheLabelPrintsTheCommentOfTheLabelledBar)
{
    CBaseManager mgr(&m_db);
    CDokument* d = CDokument::getW(mgr);
    auto* lista = dynamic_cast<CKonfigListaStilaKote_Sipka*>(d->GetStilKoteW().ConfigListW(Sipka));
    ASSERT_TRUE(lista && lista->Count() > 0);
    ASSERT_TRUE(lista->DataSetW(0).m_kota.m_prviFormat.Postavi(ejskSipka, L"%p (%c)"));
    ASSERT_TRUE(lista->DataSetW(0).m_kota.m_drugiFormat.Postavi(ejskSipka, L""));
    mgr.closeobj(d);
    auto* sipka = static_cast<CSipka*>(mgr.getentW(m_sipke[1]));
    ASSERT_TRUE(sipka);
    sipka->SetKomentar(L"gornja zona");
    mgr.closeent(sipka);
    CKota kota;
    kota.AddEntity(m_sipke[1], AcGePoint3d(0, 1, 0));
    const CString opis = kota.TekstualniOpis();
    EXPECT_NE(-1, opis.Find(L"(gornja zona)"));
    EXPECT_EQ(-1, opis.Find(L"donja"));
}

TEST_F(ReferencaCrtezTest, ASeriesDimensionPrintsTheSeriesStyleOfItsClass)
{
    CBaseManager mgr(&m_db);
    auto* s = new CKonstSerijaUpoduznomPreseku;
    CLinijaSerije linija;
    linija.SetBrojKomadaNaSegmentu(0, 9);
    s->SetLinijaSerije(linija);
    auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
    CId serija = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(s, mgr);
    mgr.closeobj(p);
    auto* kota = new CKota;
    kota->AddEntity(serija, AcGePoint3d());
    kota->SetKlasaStilaKotiranja(SerijaUPoduznomPreseku);
    CId idKote = Dodaj(kota);

    CDokument* d = CDokument::getR(mgr);
    auto* lista = dynamic_cast<const CKonfigListaStilaKote_SerijaUPoduznomPreseku*>(
        d->GetStilKoteR().ConfigListR(SerijaUPoduznomPreseku));
    ASSERT_TRUE(lista && lista->Count() > 0);
    p = static_cast<APozicijaSipke*>(mgr.getobjR(m_pozicija));
    CTumacJezikaKote_Serija tumac;
    tumac.m_nPozicija = 7;
    tumac.m_nBrojKomada = 3 + 2 + 9;
    tumac.m_ZakonDuzine = p->DuzinaGeometrijeZaSpecifikaciju(1);
    tumac.m_sVrstaArmature = L"B500B";
    tumac.m_sPrecnik = L"12";
    mgr.closeobj(p);
    const CString ocekivano = Ispis(tumac, lista->DataSetR(0).m_kotaBezMedjukote, d);
    mgr.closeobj(d);
    ASSERT_FALSE(ocekivano.IsEmpty());
    auto* k = static_cast<CKota*>(mgr.getentR(idKote));
    ASSERT_TRUE(k);
    EXPECT_EQ(ocekivano, k->TekstualniOpis());
    mgr.closeent(k);
}

// A specifier labels a series of any of the six kinds with the series template of its style (the
// one with the spacing part) and a bar, a cross section or a mesh with the bar template; a mesh in
// section has its own.
TEST_F(ReferencaCrtezTest, ASpecifierTakesTheTemplateOfTheKindItLabels)
{
    struct Slucaj
    {
        const char* ime;
        std::function<AInstanca*()> napravi;
        bool naPoziciji;
        int sablon; // 0 bar, 1 series, 2 mesh in section
    };
    const Slucaj slucajevi[] = {
        {"bar", [] { return new CSipka; }, true, 0},
        {"cross section", [] { return new CPoprecniPresek; }, false, 0},
        {"constant series in plan", [] { return new CKonstSerijaUosnovi; }, true, 1},
        {"constant series in longitudinal section", [] { return new CKonstSerijaUpoduznomPreseku; }, true, 1},
        {"constant series in cross section", [] { return new CKonstSerijaUpoprecnomPreseku; }, true, 1},
        {"variable series in plan", [] { return new CPromSerijaUosnovi; }, true, 1},
        {"variable series in longitudinal section", [] { return new CPromSerijaUpoduznomPreseku; }, true, 1},
        {"variable series in cross section", [] { return new CPromSerijaUpoprecnomPreseku; }, true, 1},
        {"mesh in section", [] { return new CMrezaUPreseku; }, false, 2},
        {"mesh in plan", [] { return new CMreza; }, false, 0},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CBaseManager mgr(&m_db);
        AInstanca* e = c.napravi();
        const int tip = e->TipInstance();
        CId id;
        if (c.naPoziciji)
        {
            auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
            id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(tip == 0 ? 0 : 1))->DodajNovi(e, mgr);
            mgr.closeobj(p);
        }
        else
            id = Dodaj(e);
        auto* kota = new CKota;
        kota->AddEntity(id, AcGePoint3d());
        kota->SetKlasaStilaKotiranja(Specifikator);
        CId idKote = Dodaj(kota);

        CDokument* d = CDokument::getR(mgr);
        auto* lista = dynamic_cast<const CKonfigListaStilaKote_Specifikator*>(
            d->GetStilKoteR().ConfigListR(Specifikator));
        ASSERT_TRUE(lista && lista->Count() > 0);
        const CPodaciStilaKote_Specifikator& stil = lista->DataSetR(0);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjR(m_pozicija));
        CTumacJezikaKote_SpecifikatorSipka sipka;
        CTumacJezikaKote_SpecifikatorSerija serija;
        if (c.naPoziciji)
        {
            sipka.m_nPozicija = serija.m_nPozicija = 7;
            sipka.m_nBrojKomada = serija.m_nBrojKomada = p->BrojKomadaZaSpecifikaciju();
            sipka.m_ZakonDuzine = serija.m_ZakonDuzine = p->DuzinaGeometrijeZaSpecifikaciju(1);
            sipka.m_sVrstaArmature = serija.m_sVrstaArmature = L"B500B";
            sipka.m_sPrecnik = serija.m_sPrecnik = L"12";
        }
        else
            sipka.m_ZakonDuzine = serija.m_ZakonDuzine = SZakonPromene(-1.0);
        mgr.closeobj(p);
        const CString zaSipku = Ispis(sipka, stil.m_kotaSipke, d);
        const CString zaSeriju = Ispis(serija, stil.m_kotaSerije, d);
        mgr.closeobj(d);
        ASSERT_NE(zaSipku, zaSeriju);
        auto* k = static_cast<CKota*>(mgr.getentR(idKote));
        ASSERT_TRUE(k);
        const CString opis = k->TekstualniOpis();
        mgr.closeent(k);
        if (c.sablon == 0)
        {
            EXPECT_EQ(zaSipku, opis);
        }
        else if (c.sablon == 1)
        {
            EXPECT_EQ(zaSeriju, opis);
        }
        else
        {
            EXPECT_NE(zaSipku, opis);
            EXPECT_NE(zaSeriju, opis);
            // Its own template, not the bar's, read by the mesh's interpreter.
            std::unique_ptr<ATumacJezikaKote> mreza(ATumacJezikaKote::Factory(Specifikator, 2));
            ASSERT_TRUE(mreza);
            CDokument* dok = CDokument::getR(mgr);
            const CString svoj = Ispis(*mreza, stil.m_kotaMrezeUPreseku, dok);
            ASSERT_NE(svoj, Ispis(*mreza, stil.m_kotaSipke, dok));
            mgr.closeobj(dok);
            EXPECT_EQ(svoj, opis);
        }
    }
}

TEST_F(ReferencaCrtezTest, AnEntityThatDoesNotOpenGivesNoLabel)
{
    CBaseManager mgr(&m_db);
    // An erased bar the dimension still names (the hook was not there), and an object that
    // is no entity.
    const S4Entity::FnPosleBrisanja kuka = S4Entity::gm_fnPosleBrisanja;
    S4Entity::gm_fnPosleBrisanja = nullptr;
    CId kota = DodajKotu({m_sipke[0]});
    ASSERT_TRUE(mgr.removeent(m_sipke[0]));
    S4Entity::gm_fnPosleBrisanja = kuka;
    CKota naPoziciji;
    naPoziciji.AddEntity(m_pozicija, AcGePoint3d());
    EXPECT_EQ(L"", naPoziciji.TekstualniOpis());
    auto* k = static_cast<CKota*>(mgr.getentR(kota));
    ASSERT_TRUE(k);
    EXPECT_EQ(L"", k->TekstualniOpis());
    mgr.closeent(k);
}

// A reference record holding a value no drawing holds stays a proxy and is saved back unchanged.
TEST_F(ReferencaCrtezTest, ARecordWithImpossibleValuesStaysAProxy)
{
    {
        auto* k = new CKota;
        k->AddEntity(m_sipke[0], AcGePoint3d(1, 2, 3));
        k->SetKlasaStilaKotiranja(Mreza);
        Dodaj(k);
        auto* s = new CSpecifikator;
        s->SetEntity(m_sipke[1]);
        Dodaj(s);
    }
    const std::string tekst = Tekst(m_db);
    ZapisiOstajuProksi(
        m_dir, tekst,
        {
            {"style class 9", "CKota\n 70\n2\n 90\n6\n", "CKota\n 70\n2\n 90\n9\n"},
            {"style class below 0", "CKota\n 70\n2\n 90\n6\n", "CKota\n 70\n2\n 90\n-1\n"},
            {"more entities than groups", "CKota\n 70\n2\n 90\n6\n 90\n1\n",
             "CKota\n 70\n2\n 90\n6\n 90\n40\n"},
            {"entity count below 0", "CKota\n 70\n2\n 90\n6\n 90\n1\n", "CKota\n 70\n2\n 90\n6\n 90\n-1\n"},
            {"table flag 2",
             "\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n 90\n-1\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n "
             "90\n-1\n  0\nENDSEC",
             "\n 90\n2\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n 90\n-1\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n "
             "90\n-1\n  0\nENDSEC"},
            {"thickness 4",
             "\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n 90\n-1\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n "
             "90\n-1\n  0\nENDSEC",
             "\n 90\n0\n 90\n4\n 90\n0\n 90\n-1\n 90\n0\n 90\n-1\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n "
             "90\n-1\n  0\nENDSEC"},
            {"rounded 2",
             "\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n 90\n-1\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n "
             "90\n-1\n  0\nENDSEC",
             "\n 90\n0\n 90\n0\n 90\n2\n 90\n-1\n 90\n0\n 90\n-1\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n "
             "90\n-1\n  0\nENDSEC"},
            {"own symbol kind switch 2",
             "\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n 90\n-1\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n "
             "90\n-1\n  0\nENDSEC",
             "\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n 90\n-1\n 90\n2\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n "
             "90\n-1\n  0\nENDSEC"},
        });
}
} // namespace

} // namespace ReferencaTests
