#include "CrtezTest.h"
#include "ProksiZapis.h"
#include "entitystore/AcadCrtezKoteSipkeStd.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "testkit/TempFolderTest.h"
#include "testkit/OpisPrimitiva.h"
#include "settings/TumacJezikaKote_Serija.h"
#include "settings/TumacJezikaKote_Sipka.h"
#include "settings/TumacJezikaKote_SpecifikatorSerija.h"
#include "settings/TumacJezikaKote_SpecifikatorSipka.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/PoprecniPresek.h"
#include "host/Arx.h"
#include "host/DbExtents.h"
#include "host/EntityHitTest.h"
#include "host/HostAppServices.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KonfigListaStilaKote_Sipka.h"
#include "settings/KonfigListaStilaKote_Mreza.h"
#include "settings/KonfigListaStilaKote_SerijaUOsnovi.h"
#include "settings/KonfigListaStilaKote_Specifikator.h"
#include "settings/TumacJezikaKote_Mreza.h"
#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"
#include "MrezeCrtezTest.h"

#include "host/DbSymbolTable.h"
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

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

// A table page placed by the export keeps its corner, size, kind and chapter through saving
// and opening; any non-zero bar flag is a bar table.
TEST_F(ReferencaCrtezTest, ATableCheckKeepsThePlacedPage)
{
    const CId oplata = Oplata();
    {
        CBaseManager mgr(&m_db);
        CIspravnostTabele::DodajIzKomandeEksportNaCrtez(mgr, AcGePoint3d(100, -200, 5),
                                                        AcGeVector2d(9000, 4500.5), 7, oplata);
        CIspravnostTabele::DodajIzKomandeEksportNaCrtez(mgr, AcGePoint3d(), AcGeVector2d(), 0, CId());
    }
    AcDbDatabase db(false);
    SnimiIOtvori(db);
    CBaseManager mgr(&db);
    std::vector<CIspravnostTabele> provere;
    for (CEntityIterator it(&db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        S4Entity* e = mgr.getentR(it.getId());
        ASSERT_TRUE(e);
        if (auto* p = dynamic_cast<CIspravnostTabele*>(e))
        {
            provere.emplace_back();
            provere.back().m_tacka = p->m_tacka;
            provere.back().m_velicina = p->m_velicina;
            provere.back().m_bSipke = p->m_bSipke;
            provere.back().m_idPoglavlja = p->m_idPoglavlja;
        }
        mgr.closeent(e);
    }
    ASSERT_EQ(2u, provere.size());
    EXPECT_TRUE(AcGePoint3d(100, -200, 5).isEqualTo(provere[0].m_tacka));
    EXPECT_EQ(9000, provere[0].m_velicina.x);
    EXPECT_EQ(4500.5, provere[0].m_velicina.y);
    EXPECT_EQ(1, provere[0].m_bSipke);
    EXPECT_FALSE(provere[0].m_idPoglavlja.IsNull());
    EXPECT_EQ(0, provere[1].m_bSipke);
    EXPECT_TRUE(provere[1].m_idPoglavlja.IsNull());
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
    // The erasing left the drawing's block table closed: it opens for writing.
    AcDbBlockTable* blokovi = nullptr;
    EXPECT_EQ(Acad::eOk, m_db.getBlockTable(blokovi, AcDb::kForWrite));
    if (blokovi) blokovi->close();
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

// The drawing of a dimension for a preview: its text at its place and along its direction, the
// symbol at the first labelled entity, a line per entity; drawn whole while its entity opens.
TEST_F(ReferencaCrtezTest, TheDimensionsDrawingStartsAtItsTextAndMarksItsFirstEntity)
{
    CKota kota;
    kota.AddEntity(m_sipke[0], AcGePoint3d(3, 4, 0));
    kota.AddEntity(m_sipke[1], AcGePoint3d(8, 1, 0));
    kota.SetPolozajTeksta(AcGePoint3d(20, 30, 0));
    kota.SetPravacTeksta(AcGeVector3d(0, 1, 0));
    CAcadCrtezKoteSipkeStd crtez;
    EXPECT_TRUE(kota.DajCrtez(crtez));
    EXPECT_TRUE(crtez.m_tPocetak == CTacka(20, 30, 0));
    EXPECT_TRUE(crtez.m_vPravac == CVektor(0, 1, 0));
    EXPECT_TRUE(crtez.m_tSimbol == CTacka(3, 4, 0));
    EXPECT_EQ(2, crtez.m_linije.GetSize());
    EXPECT_FALSE(crtez.m_bSamoPodvlaka);
    kota.RemoveAllEntities();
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
    // The series' own bars, not the position's.
    tumac.m_nBrojKomada = 9;
    tumac.m_ZakonDuzine = p->DuzinaGeometrijeZaSpecifikaciju(1);
    tumac.m_sVrstaArmature = L"B500B";
    tumac.m_sPrecnik = L"12";
    tumac.m_arrRazmaci.Add(linija.GetSegmenteLS()[0].GetRazmak() * d->GetKolikoJeMetaraACADUnit());
    tumac.m_FormatRazmaka = lista->DataSetR(0).m_formatRazmaka;
    mgr.closeobj(p);
    const CString ocekivano = Ispis(tumac, lista->DataSetR(0).m_kotaBezMedjukote, d);
    mgr.closeobj(d);
    ASSERT_FALSE(ocekivano.IsEmpty());
    auto* k = static_cast<CKota*>(mgr.getentR(idKote));
    ASSERT_TRUE(k);
    EXPECT_EQ(ocekivano, k->TekstualniOpis());
    mgr.closeent(k);
}

// "%zn" of a specifier prints the pieces its position puts in the schedule from the whole
// drawing (bars, series and meshes alike), nothing where the entity has no position.
TEST_F(ReferencaCrtezTest, TheSpecifierPrintsThePiecesOfThePositionInTheDrawing)
{
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        auto* lista =
            dynamic_cast<CKonfigListaStilaKote_Specifikator*>(d->GetStilKoteW().ConfigListW(Specifikator));
        ASSERT_TRUE(lista && lista->Count() > 0);
        auto& stil = lista->DataSetW(0);
        ASSERT_TRUE(stil.m_kotaSipke.m_prviFormat.Postavi(ejskSpecifikatorSipka, L"n=%zn (%zn)"));
        ASSERT_TRUE(stil.m_kotaSipke.m_drugiFormat.Postavi(ejskSpecifikatorSipka, L""));
        ASSERT_TRUE(stil.m_kotaSerije.m_prviFormat.Postavi(ejskSpecifikatorSerija, L"n=%zn (%zn)"));
        ASSERT_TRUE(stil.m_kotaSerije.m_drugiFormat.Postavi(ejskSpecifikatorSerija, L""));
        mgr.closeobj(d);
    }
    // The pieces of the fixture's two bars, whether the second is in the schedule.
    auto sipke = [this](int prva, int druga, int drugaUSpecifikaciji)
    {
        CBaseManager mgr(&m_db);
        for (int i : {0, 1})
        {
            auto* sipka = static_cast<CSipka*>(mgr.getentW(m_sipke[i]));
            sipka->SetKolicina(i == 0 ? prva : druga);
            sipka->SetSpecifikacija(i == 0 || drugaUSpecifikaciji);
            mgr.closeent(sipka);
        }
        return m_sipke[0];
    };
    // A mesh position of sheets in two meshes, the first labelled; or a mesh of no position.
    auto mreze = [this](int prva, int druga, bool naPoziciji)
    {
        CBaseManager mgr(&m_db);
        std::vector<CId> id;
        CId pozicija;
        if (naPoziciji)
        {
            auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
            auto* p = new CPozicijaMreze;
            CKarakteristikeMreze k;
            EXPECT_TRUE(gBazaTipskihMreza.Get(L"Q188", k));
            p->SetKarakteristikeMreze1(k);
            p->SetB(2.15);
            p->SetL(6.0);
            EXPECT_TRUE(p->SetRedniBroj(20));
            pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
            mgr.closeobj(o);
        }
        for (int table : {prva, druga})
        {
            auto* m = new CMreza;
            for (int i = 0; i < table; ++i)
                m->GetArrTabli().Add(Tabla(2.15, 6.0, 2.0 * i));
            if (!naPoziciji)
            {
                id.push_back(Dodaj(m));
                continue;
            }
            auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
            id.push_back(std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(m, mgr));
            mgr.closeobj(p);
        }
        return id[0];
    };
    struct Slucaj
    {
        const char* ime;
        std::function<CId()> napravi;
        const wchar_t* ocekivano;
    } const slucajevi[] = {
        {"one bar of one piece", [&] { return sipke(1, 0, 1); }, L"n=1 (1)"},
        {"two bars", [&] { return sipke(3, 2, 1); }, L"n=5 (5)"},
        {"a bar left out of the schedule", [&] { return sipke(3, 2, 0); }, L"n=3 (3)"},
        {"no pieces", [&] { return sipke(0, 0, 1); }, L"n=0 (0)"},
        {"a series beside the bars",
         [&]
         {
             sipke(3, 2, 1);
             CBaseManager mgr(&m_db);
             auto* s = new CKonstSerijaUosnovi;
             CLinijaSerije linija;
             linija.SetBrojKomadaNaSegmentu(0, 9);
             s->SetLinijaSerije(linija);
             auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
             CId serija = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(s, mgr);
             mgr.closeobj(p);
             return serija;
         },
         L"n=14 (14)"},
        {"meshes of one position", [&] { return mreze(1, 3, true); }, L"n=4 (4)"},
        {"a mesh of no position", [&] { return mreze(2, 0, false); }, L"n= ()"},
        {"a cross section of no position", [&] { return Dodaj(new CPoprecniPresek); }, L"n= ()"},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        const CId id = c.napravi();
        CKota kota;
        kota.SetKlasaStilaKotiranja(Specifikator);
        kota.AddEntity(id, AcGePoint3d());
        EXPECT_EQ(CString(c.ocekivano), kota.TekstualniOpis());
        kota.RemoveAllEntities();
    }
}

// Labels of every kind print through their style's templates, formats and two-sided mark: "%n"
// is what the label names, "%zn" the position's pieces in the drawing; a spiral takes the
// spiral pair with its pitch. Without a position neither the number nor the total prints, and
// the length shows as never set.
TEST_F(ReferencaCrtezTest, LabelsOfEveryKindWithAndWithoutAPosition)
{
    CFormatJedinice metri;
    metri.m_eJedinica = eLength_m;
    metri.m_bPrikazSimbola = 0;
    metri.m_iBrojDecimala = 2;
    CFormatJedinice milimetri = metri;
    milimetri.m_eJedinica = eLength_mm;
    milimetri.m_iBrojDecimala = 0;
    double metara = 0;
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        metara = d->GetKolikoJeMetaraACADUnit();
        CDokumentStilKote& stilovi = d->GetStilKoteW();
        auto& sipka = dynamic_cast<CKonfigListaStilaKote_Sipka*>(stilovi.ConfigListW(Sipka))->DataSetW(0);
        ASSERT_TRUE(sipka.m_kota.m_prviFormat.Postavi(ejskSipka, L"%p|%n|%+|L=%L"));
        ASSERT_TRUE(sipka.m_kota.m_drugiFormat.Postavi(ejskSipka, L""));
        ASSERT_TRUE(sipka.m_kotaSpirale.m_prviFormat.Postavi(ejskSipka, L"%p|%n|(t=%e)"));
        ASSERT_TRUE(sipka.m_kotaSpirale.m_drugiFormat.Postavi(ejskSipka, L""));
        sipka.m_formatDuzine = metri;
        sipka.m_strObostrano = L"OB";
        auto& serija = dynamic_cast<CKonfigListaStilaKote_SerijaUOsnovi*>(stilovi.ConfigListW(SerijaUOsnovi))
                           ->DataSetW(0);
        ASSERT_TRUE(serija.m_kotaBezMedjukote.m_prviFormat.Postavi(ejskSerija, L"%p|%n|%+|%e"));
        ASSERT_TRUE(serija.m_kotaBezMedjukote.m_drugiFormat.Postavi(ejskSerija, L""));
        serija.m_formatDuzine = metri;
        serija.m_formatRazmaka = milimetri;
        serija.m_strObostrano = L"OS";
        auto& spec =
            dynamic_cast<CKonfigListaStilaKote_Specifikator*>(stilovi.ConfigListW(Specifikator))->DataSetW(0);
        ASSERT_TRUE(spec.m_kotaSipke.m_prviFormat.Postavi(ejskSpecifikatorSipka, L"%p|%n|(%zn)|%+|L=%L"));
        ASSERT_TRUE(spec.m_kotaSipke.m_drugiFormat.Postavi(ejskSpecifikatorSipka, L""));
        ASSERT_TRUE(spec.m_kotaSpirale.m_prviFormat.Postavi(ejskSpecifikatorSipka, L"%p|%n|(t=%e)|(%zn)"));
        ASSERT_TRUE(spec.m_kotaSpirale.m_drugiFormat.Postavi(ejskSpecifikatorSipka, L""));
        ASSERT_TRUE(spec.m_kotaSerije.m_prviFormat.Postavi(ejskSpecifikatorSerija, L"%p|%n|(%zn)|%e|L=%L"));
        ASSERT_TRUE(spec.m_kotaSerije.m_drugiFormat.Postavi(ejskSpecifikatorSerija, L""));
        spec.m_formatDuzine = metri;
        spec.m_formatRazmaka = milimetri;
        spec.m_strObostrano = L"OSP";
        mgr.closeobj(d);
    }
    // A straight position of 2.50 m: a two-sided bar of 4, series of 8 and 4 bars.
    const CId prava = NovaPozicija(3, L"B500B", L"12");
    // Into the position's list, or into model space for no position.
    auto naPoziciju = [&](AInstanca* e, const CId& pozicija)
    {
        if (pozicija.IsNull()) return Dodaj(e);
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(dynamic_cast<ASerija*>(e) ? 1 : 0))
                     ->DodajNovi(e, mgr);
        mgr.closeobj(p);
        return id;
    };
    auto serijaOd = [&](int komada, const CId& pozicija)
    {
        auto* s = new CKonstSerijaUosnovi;
        CLinijaSerije linija;
        linija.SetBrojKomadaNaSegmentu(0, komada);
        s->SetLinijaSerije(linija);
        return naPoziciju(s, pozicija);
    };
    auto sipkaOd = [&](int komada, const CId& pozicija)
    {
        auto* s = new CSipka;
        s->SetKolicina(komada);
        s->SetObostrano(1);
        return naPoziciju(s, pozicija);
    };
    // A spiral of 5 cm pitch, its coil 20 cm across.
    const CId spiralna = NovaPozicija(5, L"B500B", L"8");
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(prava));
        CPoliLinija3d poli;
        poli.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(2.5 / metara, 0, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        p->SetGeometrijuSipke(CGeometrijaSipke(poli));
        mgr.closeobj(p);
        p = static_cast<APozicijaSipke*>(mgr.getobjW(spiralna));
        CGeometrijaSipke g;
        ASSERT_TRUE(
            g.SetSpirala(CTacka(), CTacka(0, 0, 1 / metara), 0.1 / metara, 0.05 / metara, CVektor::xVektor));
        g.PostaviZbirPreklopaSpirale(0.3 / metara);
        p->SetGeometrijuSipke(g);
        mgr.closeobj(p);
    }
    const CId sipka = sipkaOd(4, prava);
    const CId serija = serijaOd(8, prava);
    serijaOd(4, prava);
    const CId spirala = sipkaOd(1, spiralna);
    const CId sipkaBez = sipkaOd(2, CId());
    const CId serijaBez = serijaOd(8, CId());

    const struct
    {
        const char* ime;
        CId id;
        EKlasaStilaKotiranja klasa;
        const wchar_t* ocekivano;
    } slucajevi[] = {
        {"bar", sipka, Sipka, L"3|4|OB|L=2.5"},
        {"bar, no position", sipkaBez, Sipka, L"|2|OB|L=~"},
        {"spiral", spirala, Sipka, L"5|1|(t=0.05)"},
        {"series", serija, SerijaUOsnovi, L"3|8||25"},
        {"series, no position", serijaBez, SerijaUOsnovi, L"|8||25"},
        {"specifier of a bar", sipka, Specifikator, L"3|4|(16)|OSP|L=2.5"},
        {"specifier of a bar, no position", sipkaBez, Specifikator, L"|2|()|OSP|L=~"},
        {"specifier of a spiral", spirala, Specifikator, L"5|1|(t=0.05)|(1)"},
        {"specifier of a series", serija, Specifikator, L"3|8|(16)|25|L=2.5"},
        {"specifier of a series, no position", serijaBez, Specifikator, L"|8|()|25|L=~"},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CKota kota;
        kota.SetKlasaStilaKotiranja(c.klasa);
        kota.AddEntity(c.id, AcGePoint3d());
        const CString opis = kota.TekstualniOpis();
        EXPECT_EQ(CString(c.ocekivano), opis);
        EXPECT_EQ(-1, opis.Find(L"-1"));
        kota.RemoveAllEntities();
    }
}

// A specifier of a straight bar lies in the plane the bar's transform gives (plan for a bar in
// plan, whichever way it runs, upright for a bar set upright); a bent bar keeps its own.
TEST_F(ReferencaCrtezTest, ASpecifierLiesInThePlaneOfItsBar)
{
    CTransform uspravna;
    uspravna.Rotiraj(CTacka(), CVektor::xVektor, std::numbers::pi / 2);
    const struct
    {
        const char* ime;
        std::vector<CTacka> tacke;
        CTransform transform;
        bool okrenuta;
    } slucajevi[] = {
        {"straight along x", {CTacka(0, 0, 0), CTacka(100, 0, 0)}, CTransform(), false},
        {"straight along y", {CTacka(0, 0, 0), CTacka(0, 100, 0)}, CTransform(), false},
        {"straight diagonal", {CTacka(0, 0, 0), CTacka(100, 100, 0)}, CTransform(), false},
        {"straight, set upright", {CTacka(0, 0, 0), CTacka(100, 0, 0)}, uspravna, true},
        {"L in plan", {CTacka(0, 0, 0), CTacka(0, 10, 0), CTacka(5, 10, 0)}, CTransform(), false},
        // A bent bar keeps what its geometry gives, as before.
        {"L in a vertical plane",
         {CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 0, 50)},
         CTransform(),
         false},
    };
    int broj = 10;
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        const CId pozicija = NovaPozicija(++broj, L"B500B", L"12");
        CId sipka;
        {
            CBaseManager mgr(&m_db);
            auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
            CPoliLinija3d poli;
            for (size_t i = 0; i + 1 < c.tacke.size(); ++i)
                poli.DodajSegment(CDuz(c.tacke[i], c.tacke[i + 1]), TPL_KRAJ, 0, CToler::gDefltTol);
            p->SetGeometrijuSipke(CGeometrijaSipke(poli));
            auto* s = new CSipka;
            s->SetTransform(c.transform);
            sipka = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(s, mgr);
            mgr.closeobj(p);
        }
        CTransform t;
        int a = 0, b = 0, d = 0, e = 0;
        ASSERT_EQ(1, CSpecifikator::DajPodatkeZaSpecifikatora(sipka, CTacka(1, 2, 3), t, a, b, d, e, 0));
        EXPECT_EQ(c.okrenuta, t.DaLiRotiraZ(CToler::gDefltTol));
    }
}

// "%e" of a series dimension prints the spacing of each segment in order, in the style's spacing
// format (the unit after the last only), one value where all are alike.
TEST_F(ReferencaCrtezTest, ASeriesDimensionPrintsTheSpacingsOfTheSeries)
{
    double metara = 0;
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        metara = d->GetKolikoJeMetaraACADUnit();
        auto* lista =
            dynamic_cast<CKonfigListaStilaKote_SerijaUOsnovi*>(d->GetStilKoteW().ConfigListW(SerijaUOsnovi));
        ASSERT_TRUE(lista && lista->Count() > 0);
        auto& stil = lista->DataSetW(0);
        ASSERT_TRUE(stil.m_kotaBezMedjukote.m_prviFormat.Postavi(ejskSerija, L"e=%e"));
        ASSERT_TRUE(stil.m_kotaBezMedjukote.m_drugiFormat.Postavi(ejskSerija, L""));
        stil.m_formatRazmaka.m_eJedinica = eLength_cm;
        stil.m_formatRazmaka.m_iBrojDecimala = 0;
        stil.m_formatRazmaka.m_bPrikazSimbola = 1;
        mgr.closeobj(d);
    }
    ASSERT_GT(metara, 0);
    struct Slucaj
    {
        const char* ime;
        std::function<ASerija*()> napravi;
        std::vector<double> razmaci; // metres, one per segment
        const wchar_t* ocekivano;
    } const slucajevi[] = {
        {"constant, one segment", [] { return new CKonstSerijaUosnovi; }, {0.25}, L"e=25 cm"},
        {"constant, two alike", [] { return new CKonstSerijaUosnovi; }, {0.25, 0.25}, L"e=25 cm"},
        {"constant, two spacings", [] { return new CKonstSerijaUosnovi; }, {0.25, 0.10}, L"e=25/10 cm"},
        {"constant, three alike", [] { return new CKonstSerijaUosnovi; }, {0.15, 0.15, 0.15}, L"e=15 cm"},
        {"constant, two alike then another",
         [] { return new CKonstSerijaUosnovi; },
         {0.20, 0.20, 0.10},
         L"e=20/20/10 cm"},
        {"variable", [] { return new CPromSerijaUosnovi; }, {0.10, 0.25}, L"e=10/25 cm"},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        // A line of 12 m in equal segments.
        CLinijaSerije linija;
        ASSERT_EQ(1, linija.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(12 / metara, 0, 0)), CVektor::zVektor,
                                   CToler::gDefltTol));
        CArray<double, double> podela;
        for (size_t i = 1; i < c.razmaci.size(); ++i)
            podela.Add((double)i / (double)c.razmaci.size());
        linija.NapraviPodeluSegmenata(podela, CToler::gDefltTol);
        for (size_t i = 0; i < c.razmaci.size(); ++i)
            ASSERT_EQ(1, linija.SetRazmakNaSegmentu((int)i, c.razmaci[i] / metara));
        ASSERT_EQ((int)c.razmaci.size(), linija.GetSegmenteLS().GetSize());
        ASerija* s = c.napravi();
        s->SetLinijaSerije(linija);
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicija));
        CId serija = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(p);
        CKota kota;
        kota.SetKlasaStilaKotiranja(SerijaUOsnovi);
        kota.AddEntity(serija, AcGePoint3d());
        EXPECT_EQ(CString(c.ocekivano), kota.TekstualniOpis());
    }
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
        const int vlastitih = e->KolicinaZaSpecifikaciju();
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
            sipka.m_nUkupnoNaCrtezu = serija.m_nUkupnoNaCrtezu = p->BrojKomadaZaSpecifikaciju();
            sipka.m_ZakonDuzine = serija.m_ZakonDuzine = p->DuzinaGeometrijeZaSpecifikaciju(1);
            sipka.m_sVrstaArmature = serija.m_sVrstaArmature = L"B500B";
            sipka.m_sPrecnik = serija.m_sPrecnik = L"12";
        }
        sipka.m_nBrojKomada = serija.m_nBrojKomada = vlastitih;
        mgr.closeobj(p);
        if (auto* serijaBara = dynamic_cast<const ASerija*>(e))
            serija.m_arrRazmaci.Add(serijaBara->GetLinijaSerije().GetSegmenteLS()[0].GetRazmak() *
                                    d->GetKolikoJeMetaraACADUnit());
        serija.m_FormatRazmaka = stil.m_formatRazmaka;
        // An entity of no position has neither its number nor a count in the drawing: its label
        // leaves them out.
        CDvaFormataTekstaKote sablonSipke = stil.m_kotaSipke, sablonSerije = stil.m_kotaSerije,
                              sablonMreze = stil.m_kotaMrezeUPreseku;
        if (!c.naPoziciji)
            for (CDvaFormataTekstaKote* sablon : {&sablonSipke, &sablonSerije, &sablonMreze})
                for (CFormatTekstaKote* format : {&sablon->m_prviFormat, &sablon->m_drugiFormat})
                    *format = format->BezKoda(eeskUkupnoNaCrtezu).BezKoda(eeskPozicija);
        const CString zaSipku = Ispis(sipka, sablonSipke, d);
        const CString zaSeriju = Ispis(serija, sablonSerije, d);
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
            const CString svoj = Ispis(*mreza, sablonMreze, dok);
            mgr.closeobj(dok);
            EXPECT_EQ(svoj, opis);
        }
    }
}

// A mesh in plan is labelled with its position's number, mesh, sheet size and laps and its own
// count of sheets (twice over when two-sided), in the style's length format with the style's
// two-sided mark: no unset value.
TEST_F(ReferencaCrtezTest, AMeshInPlanPrintsItsPositionsMeshSizesAndCount)
{
    struct
    {
        int broj, table, obostrano, komada;
    } const slucajevi[] = {{9, 1, 0, 1}, {10, 3, 0, 3}, {11, 2, 1, 4}};
    {
        // Millimetres without decimals and a two-sided mark, unlike a style left at its defaults.
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        auto* lista = dynamic_cast<CKonfigListaStilaKote_Mreza*>(d->GetStilKoteW().ConfigListW(Mreza));
        ASSERT_TRUE(lista && lista->Count() > 0);
        lista->DataSetW(0).m_formatDuzine.m_eJedinica = eLength_mm;
        lista->DataSetW(0).m_formatDuzine.m_iBrojDecimala = 0;
        lista->DataSetW(0).m_strObostrano = L"2x";
        ASSERT_TRUE(
            lista->DataSetW(0).m_zajednickaKota.m_drugiFormat.Postavi(ejskMreza, L"%Lx%B %dL/%dB %n"));
        mgr.closeobj(d);
    }
    for (const auto& c : slucajevi)
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        auto* p = new CPozicijaMreze;
        CKarakteristikeMreze karakteristike;
        ASSERT_TRUE(gBazaTipskihMreza.Get(L"Q188", karakteristike));
        p->SetKarakteristikeMreze1(karakteristike);
        p->SetB(2.15);
        p->SetL(6.0);
        p->SetDL(0.45);
        p->SetDB(0.3);
        ASSERT_TRUE(p->SetRedniBroj(c.broj));
        const CId pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        auto* m = new CMreza;
        m->SetObostrano(c.obostrano);
        for (int i = 0; i < c.table; ++i)
            m->GetArrTabli().Add(Tabla(2.15, 6.0, 2.0 * i));
        p = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
        const CId mreza = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(m, mgr);
        mgr.closeobj(p);

        CDokument* d = CDokument::getR(mgr);
        auto* lista = dynamic_cast<const CKonfigListaStilaKote_Mreza*>(d->GetStilKoteR().ConfigListR(Mreza));
        ASSERT_TRUE(lista && lista->Count() > 0);
        const CPodaciStilaKote_Mreza& stil = lista->DataSetR(0);
        p = static_cast<CPozicijaMreze*>(mgr.getobjR(pozicija));
        CTumacJezikaKote_Mreza tumac;
        tumac.m_nPozicija = c.broj;
        tumac.m_nBrojKomada = c.komada;
        tumac.m_sOznakaMreze = L"Q188";
        tumac.m_dSirinaTable = 2.15;
        tumac.m_dDuzinaTable = 6.0;
        tumac.m_dPreklopPoSirini = p->GetDB();
        tumac.m_dPreklopPoDuzini = p->GetDL();
        tumac.m_bObostrano = c.obostrano != 0;
        tumac.m_FormatDuzine = stil.m_formatDuzine;
        tumac.m_sOznakaObostrano = stil.m_strObostrano;
        EXPECT_GT(p->GetDB(), 0);
        EXPECT_GT(p->GetDL(), 0);
        mgr.closeobj(p);
        const CString ocekivano = Ispis(tumac, stil.m_zajednickaKota, d);
        mgr.closeobj(d);

        CKota kota;
        kota.SetKlasaStilaKotiranja(Mreza);
        kota.AddEntity(mreza, AcGePoint3d(0, 1, 0));
        const CString opis = kota.TekstualniOpis();
        kota.RemoveAllEntities();
        EXPECT_EQ(ocekivano, opis) << c.table << " " << c.obostrano;
        EXPECT_NE(-1, opis.Find(L"Q188")) << opis.GetString();
        CString mere;
        mere.Format(L"6000 mmx2150 mm 450 mm/300 mm %d", c.komada);
        EXPECT_NE(-1, opis.Find(mere)) << opis.GetString();
        EXPECT_EQ(c.obostrano != 0, opis.Find(L"2xQ188") != -1) << opis.GetString();
        EXPECT_EQ(-1, opis.Find(L"-1")) << opis.GetString();
    }
}

// A mesh in section on its position is labelled, by the mesh class's section template or the
// specifier's mesh template, with the position's number, mesh and its own count of sheets.
TEST_F(ReferencaCrtezTest, AMeshInSectionPrintsItsPositionsMeshAndCount)
{
    const struct
    {
        EKlasaStilaKotiranja klasa;
        int podrazred;
        EJezikStilaKote jezik;
        int table;
    } slucajevi[] = {{Mreza, 1, ejskMrezaUPoprecnomPreseku, 1},
                     {Mreza, 1, ejskMrezaUPoprecnomPreseku, 3},
                     {Specifikator, 2, ejskSpecMrezeUPoprecnomPreseku, 1},
                     {Specifikator, 2, ejskSpecMrezeUPoprecnomPreseku, 3}};
    int broj = 12;
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << c.klasa << " " << c.table);
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        AConfigList* lista = d->GetStilKoteW().ConfigListW(c.klasa);
        CDvaFormataTekstaKote* sablon = nullptr;
        if (auto* mreze = dynamic_cast<CKonfigListaStilaKote_Mreza*>(lista))
            sablon = &mreze->DataSetW(0).m_kotaUPreseku;
        if (auto* specifikatori = dynamic_cast<CKonfigListaStilaKote_Specifikator*>(lista))
            sablon = &specifikatori->DataSetW(0).m_kotaMrezeUPreseku;
        ASSERT_TRUE(sablon);
        ASSERT_TRUE(sablon->m_prviFormat.Postavi(c.jezik, L"%p %n %f"));
        ASSERT_TRUE(sablon->m_drugiFormat.Postavi(c.jezik, L""));
        const CDvaFormataTekstaKote formati = *sablon;
        mgr.closeobj(d);

        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        auto* p = new CPozicijaMreze;
        CKarakteristikeMreze karakteristike;
        ASSERT_TRUE(gBazaTipskihMreza.Get(L"Q188", karakteristike));
        p->SetKarakteristikeMreze1(karakteristike);
        p->SetB(2.15);
        p->SetL(6.0);
        ASSERT_TRUE(p->SetRedniBroj(++broj));
        const CId pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        auto* m = new CMrezaUPreseku;
        m->SetUpravnuDuzinu(1.0);
        for (int i = 0; i < c.table; ++i)
            m->GetArrayTabli().Add(Tabla(2.15, 6.0, 2.0 * i));
        p = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
        const CId presek = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(m, mgr);
        mgr.closeobj(p);

        std::unique_ptr<ATumacJezikaKote> svoj(ATumacJezikaKote::Factory(c.klasa, c.podrazred));
        auto* tumac = dynamic_cast<CTumacJezikaKote_MrezaUPoprecnomPreseku*>(svoj.get());
        ASSERT_TRUE(tumac);
        tumac->m_nPozicija = broj;
        tumac->m_sOznakaMreze = L"Q188";
        tumac->m_dSirinaTable = 2.15;
        tumac->m_dDuzinaTable = 6.0;
        const CDokument* citaj = CDokument::getR(mgr);
        const CString bezKomada = Ispis(*tumac, formati, citaj);
        tumac->m_nBrojKomada = c.table;
        const CString ocekivano = Ispis(*tumac, formati, citaj);
        mgr.closeobj(citaj);
        ASSERT_NE(bezKomada, ocekivano);

        CKota kota;
        kota.SetKlasaStilaKotiranja(c.klasa);
        kota.AddEntity(presek, AcGePoint3d(0, 1, 0));
        const CString opis = kota.TekstualniOpis();
        kota.RemoveAllEntities();
        EXPECT_EQ(ocekivano, opis);
        EXPECT_NE(-1, opis.Find(L"Q188")) << opis.GetString();
    }
}

// A mesh's label prints the comment of the labelled mesh, in plan and in section alike.
TEST_F(ReferencaCrtezTest, AMeshLabelPrintsTheCommentOfTheLabelledMesh)
{
    const struct
    {
        const char* ime;
        bool presek;
        const wchar_t* komentar;
    } slucajevi[] = {
        {"in plan", false, L"donja zona"},
        {"in plan, no comment", false, L""},
        {"in section", true, L"gornja zona"},
        {"in section, no comment", true, L""},
    };
    int broj = 20;
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        auto* lista = dynamic_cast<CKonfigListaStilaKote_Mreza*>(d->GetStilKoteW().ConfigListW(Mreza));
        ASSERT_TRUE(lista && lista->Count() > 0);
        CDvaFormataTekstaKote& sablon =
            c.presek ? lista->DataSetW(0).m_kotaUPreseku : lista->DataSetW(0).m_zajednickaKota;
        const EJezikStilaKote jezik = c.presek ? ejskMrezaUPoprecnomPreseku : ejskMreza;
        ASSERT_TRUE(sablon.m_prviFormat.Postavi(jezik, L"%p <%c>"));
        ASSERT_TRUE(sablon.m_drugiFormat.Postavi(jezik, L""));
        mgr.closeobj(d);

        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        auto* p = new CPozicijaMreze;
        CKarakteristikeMreze karakteristike;
        ASSERT_TRUE(gBazaTipskihMreza.Get(L"Q188", karakteristike));
        p->SetKarakteristikeMreze1(karakteristike);
        p->SetB(2.15);
        p->SetL(6.0);
        ASSERT_TRUE(p->SetRedniBroj(++broj));
        const CId pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        AInstanca* m = nullptr;
        if (c.presek)
        {
            auto* presek = new CMrezaUPreseku;
            presek->SetUpravnuDuzinu(1.0);
            presek->GetArrayTabli().Add(Tabla(2.15, 6.0, 0));
            m = presek;
        }
        else
        {
            auto* mreza = new CMreza;
            mreza->GetArrTabli().Add(Tabla(2.15, 6.0, 0));
            m = mreza;
        }
        m->SetKomentar(c.komentar);
        p = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(c.presek ? 1 : 0))->DodajNovi(m, mgr);
        mgr.closeobj(p);

        CKota kota;
        kota.SetKlasaStilaKotiranja(Mreza);
        kota.AddEntity(id, AcGePoint3d(0, 1, 0));
        const CString opis = kota.TekstualniOpis();
        kota.RemoveAllEntities();
        CString ocekivano;
        ocekivano.Format(L"%d <%s>", broj, c.komentar);
        EXPECT_NE(-1, opis.Find(ocekivano)) << opis.GetString();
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
            {"style class 9", "CKota\n 70\n3\n 90\n6\n", "CKota\n 70\n3\n 90\n9\n"},
            {"style class below 0", "CKota\n 70\n3\n 90\n6\n", "CKota\n 70\n3\n 90\n-1\n"},
            {"more entities than groups", "CKota\n 70\n3\n 90\n6\n 90\n1\n",
             "CKota\n 70\n3\n 90\n6\n 90\n40\n"},
            {"entity count below 0", "CKota\n 70\n3\n 90\n6\n 90\n1\n", "CKota\n 70\n3\n 90\n6\n 90\n-1\n"},
            {"line vertex count below 0", " 40\n3\n 90\n1\n 70\n1\n", " 40\n3\n 90\n-1\n 70\n1\n"},
            {"more line vertices than groups", " 40\n3\n 90\n1\n 70\n1\n", " 40\n3\n 90\n40\n 70\n1\n"},
            {"pointer flag 2", " 40\n0\n 90\n1\n  0\nS4SPECIFIKATOR", " 40\n0\n 90\n2\n  0\nS4SPECIFIKATOR"},
            {"pointer flag -1", " 40\n0\n 90\n1\n  0\nS4SPECIFIKATOR",
             " 40\n0\n 90\n-1\n  0\nS4SPECIFIKATOR"},
            {"table flag 2",
             "\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n 90\n-1\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n "
             "90\n-1\n 90\n1\n 90\n0\n 90\n0\n 90\n0\n 90\n0\n 90\n1\n",
             "\n 90\n2\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n 90\n-1\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n "
             "90\n-1\n 90\n1\n 90\n0\n 90\n0\n 90\n0\n 90\n0\n 90\n1\n"},
            {"thickness 4",
             "\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n 90\n-1\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n "
             "90\n-1\n 90\n1\n 90\n0\n 90\n0\n 90\n0\n 90\n0\n 90\n1\n",
             "\n 90\n0\n 90\n4\n 90\n0\n 90\n-1\n 90\n0\n 90\n-1\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n "
             "90\n-1\n 90\n1\n 90\n0\n 90\n0\n 90\n0\n 90\n0\n 90\n1\n"},
            {"rounded 2",
             "\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n 90\n-1\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n "
             "90\n-1\n 90\n1\n 90\n0\n 90\n0\n 90\n0\n 90\n0\n 90\n1\n",
             "\n 90\n0\n 90\n0\n 90\n2\n 90\n-1\n 90\n0\n 90\n-1\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n "
             "90\n-1\n 90\n1\n 90\n0\n 90\n0\n 90\n0\n 90\n0\n 90\n1\n"},
            {"own symbol kind switch 2",
             "\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n 90\n-1\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n "
             "90\n-1\n 90\n1\n 90\n0\n 90\n0\n 90\n0\n 90\n0\n 90\n1\n",
             "\n 90\n0\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n 90\n-1\n 90\n2\n 90\n0\n 90\n0\n 90\n-1\n 90\n0\n "
             "90\n-1\n 90\n1\n 90\n0\n 90\n0\n 90\n0\n 90\n0\n 90\n1\n"},
        });
}

// The fixture's drawing with the bar style's rows set to plain texts, a second bar position (8)
// with one bar, and the settings of bar dimensions coloured apart.
class KotaCrtezTest : public ReferencaCrtezTest
{
protected:
    void SetUp() override
    {
        ReferencaCrtezTest::SetUp();
        m_sacuvana = gEntDrawSett.getR();
        CEntityPropertyDataSet& s = gEntDrawSett.getW();
        s.m_Sipka.m_KotnaLinija.m_nBoja = 3;
        s.m_Sipka.m_KotnaLinija.m_nBojaPokazivaca = 5;
        s.m_Sipka.m_TekstKote.m_FontKote.m_nBoja = 6;
        s.m_Sipka.m_TekstKote.m_FontKote.m_dFaktorSirine = 0.8;
        Redovi(L"ABCD", L"EF");
        m_druga = NovaPozicija(8, L"B500B", L"10");
        CBaseManager mgr(&m_db);
        auto* poz = static_cast<APozicijaSipke*>(mgr.getobjW(m_druga));
        m_sipkaDruge = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(0))->DodajNovi(new CSipka, mgr);
        mgr.closeobj(poz);
    }
    void TearDown() override
    {
        gEntDrawSett.getW() = m_sacuvana;
        CAcadCrtezKoteSipkeStd::s_eDefaultTipDragModa = CAcadCrtezKoteSipkeStd::etdmSve;
        ReferencaCrtezTest::TearDown();
    }

    void Redovi(const wchar_t* gore, const wchar_t* dole)
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        auto* lista = dynamic_cast<CKonfigListaStilaKote_Sipka*>(d->GetStilKoteW().ConfigListW(Sipka));
        ASSERT_TRUE(lista && lista->Count() > 0);
        ASSERT_TRUE(lista->DataSetW(0).m_kota.m_prviFormat.Postavi(ejskSipka, gore));
        ASSERT_TRUE(lista->DataSetW(0).m_kota.m_drugiFormat.Postavi(ejskSipka, dole));
        mgr.closeobj(d);
    }

    // Text height of bar dimensions: 1 : 50 at 0.01 m a unit.
    double Visina(double koef = 1) const
    {
        return CEntityDrawSettings::GetTekstKote(Sipka, tiSipka).VisinaKote() * 50 / 0.01 * koef;
    }

    static CGeometrijaKotneLinije Linija(std::initializer_list<CTacka> tacke)
    {
        OCArray<CTacka> niz;
        for (const CTacka& t : tacke)
            niz.Add(t);
        return CGeometrijaKotneLinije(niz);
    }

    CEntityPropertyDataSet m_sacuvana;
    CId m_druga, m_sipkaDruge;
};

using Primitiv = AcGiWorldGeometry::Primitive;

void OcekujTacke(const std::vector<CTacka>& ocekivane, const Primitiv& p, const std::string& sta)
{
    ASSERT_EQ(ocekivane.size(), p.points.size()) << sta;
    for (size_t i = 0; i < ocekivane.size(); ++i)
        EXPECT_TRUE(ocekivane[i].GetAcGePoint().distanceTo(p.points[i]) < 1e-6)
            << sta << " point " << i << ": " << p.points[i].x << "," << p.points[i].y;
}

// Two dimensions merge only when both label bars, share the style name and every entity of both
// belongs to one bar position; a merge appends the other's entities with their lines.
TEST_F(KotaCrtezTest, DimensionsMergeOnlyOverBarsOfOnePosition)
{
    const CId sipka0 = m_sipke[0], sipka1 = m_sipke[1], druga = m_sipkaDruge, pozicija = m_pozicija;
    const struct
    {
        const char* ime;
        std::vector<CId> prva, druga;
        EKlasaStilaKotiranja klasaPrve, klasaDruge;
        const wchar_t *stilPrve, *stilDruge;
        bool spajaju;
    } slucajevi[] = {
        {"two bars of position 7", {sipka0}, {sipka1}, Sipka, Sipka, L"S", L"S", true},
        {"the same bar twice", {sipka0, sipka1}, {sipka0}, Sipka, Sipka, L"", L"", true},
        {"position 7 with position 8", {sipka0}, {druga}, Sipka, Sipka, L"S", L"S", false},
        {"position 8 after two of 7", {sipka0, sipka1}, {druga}, Sipka, Sipka, L"S", L"S", false},
        {"two series", {sipka0}, {sipka1}, SerijaUOsnovi, SerijaUOsnovi, L"S", L"S", false},
        {"bars and a series", {sipka0}, {sipka1}, Sipka, SerijaUOsnovi, L"S", L"S", false},
        {"style names apart by case", {sipka0}, {sipka1}, Sipka, Sipka, L"S", L"s", false},
        {"an object that is no entity", {sipka0}, {pozicija}, Sipka, Sipka, L"S", L"S", false},
        {"nothing to take", {sipka0}, {}, Sipka, Sipka, L"S", L"S", false},
        {"nothing to join", {}, {sipka1}, Sipka, Sipka, L"S", L"S", false},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CKota a, b;
        for (size_t i = 0; i < s.prva.size(); ++i)
            a.AddEntity(s.prva[i], CTacka((double)i, 0, 0));
        for (size_t i = 0; i < s.druga.size(); ++i)
            b.AddEntity(s.druga[i], Linija({CTacka(10.0 + i, 0, 0), CTacka(10.0 + i, 5, 0)}));
        a.SetKlasaStilaKotiranja(s.klasaPrve);
        b.SetKlasaStilaKotiranja(s.klasaDruge);
        a.SetStilKotiranja(s.stilPrve);
        b.SetStilKotiranja(s.stilDruge);
        EXPECT_EQ(s.spajaju, a.MergeWith(b));
        const size_t n = s.prva.size() + (s.spajaju ? s.druga.size() : 0);
        ASSERT_EQ((int)n, a.CountEntities());
        EXPECT_EQ((int)s.druga.size(), b.CountEntities());
        for (size_t i = 0; i < n; ++i)
        {
            const bool preuzet = i >= s.prva.size();
            const size_t j = preuzet ? i - s.prva.size() : i;
            EXPECT_EQ(preuzet ? s.druga[j] : s.prva[j], a.GetEntity((int)i));
            const CTacka tacka = preuzet ? CTacka(10.0 + j, 0, 0) : CTacka((double)j, 0, 0);
            EXPECT_TRUE(tacka.GetAcGePoint().isEqualTo(a.GetEntityPos((int)i).GetAcGePoint())) << i;
            EXPECT_EQ(preuzet ? 2 : 1, a.GetKotnaLinija((int)i).GetSize()) << i;
        }
    }
    CKota sama;
    sama.AddEntity(sipka0, CTacka(0, 0, 0));
    EXPECT_FALSE(sama.MergeWith(sama));
    EXPECT_EQ(1, sama.CountEntities());
}

// Outside the list: the origin and an empty line, in both forms.
TEST_F(KotaCrtezTest, OutsideTheListAreTheOriginAndAnEmptyLine)
{
    CKota k;
    k.AddEntity(m_sipke[0], Linija({CTacka(1, 2, 0), CTacka(3, 2, 0)}));
    k.AddEntity(m_sipke[1], CGeometrijaKotneLinije());
    k.AddEntity(CId(), CTacka(5, 5, 0));
    ASSERT_EQ(2, k.CountEntities());
    EXPECT_TRUE(AcGePoint3d(1, 2, 0).isEqualTo(k.GetEntityPos(0).GetAcGePoint()));
    EXPECT_TRUE(AcGePoint3d().isEqualTo(k.GetEntityPos(1).GetAcGePoint())); // an empty line: the origin
    const CKota& citana = k;
    for (int i : {-1, 2})
    {
        EXPECT_TRUE(AcGePoint3d().isEqualTo(k.GetEntityPos(i).GetAcGePoint())) << i;
        EXPECT_EQ(0, citana.GetKotnaLinija(i).GetSize()) << i;
        k.GetKotnaLinija(i).Add(CTacka(9, 9, 9));
        EXPECT_EQ(0, k.GetKotnaLinija(i).GetSize()) << i;
    }
    k.GetKotnaLinija(0).Add(CTacka(3, 5, 0));
    EXPECT_EQ(3, citana.GetKotnaLinija(0).GetSize());
}

// What a dimension draws: the underline from the text point under the upper row, the rows
// above and under it, a leader per entity (to the nearer end of the underline by point, along
// its line otherwise) and a filled pointer at every attachment point, each in its colour.
TEST_F(KotaCrtezTest, TheDrawingIsTheLabelOnItsUnderlineWithALeaderPerEntity)
{
    const CTacka T(100, 50, 0);
    const struct
    {
        const char* ime;
        std::function<void(CKota&)> napravi;
        double koef;
        std::vector<std::vector<CTacka>> vodici; // after the underline
        std::vector<CTacka> pokazivaci;
    } slucajevi[] = {
        {"by point, left of the label",
         [&](CKota& k) { k.AddEntity(m_sipke[0], CTacka(0, 0, 0)); },
         1,
         {{CTacka(0, 0, 0), T}},
         {CTacka(0, 0, 0)}},
        {"by point, right of the label",
         [&](CKota& k) { k.AddEntity(m_sipke[0], CTacka(5000, 0, 0)); },
         2,
         {{CTacka(5000, 0, 0), CTacka()}},
         {CTacka(5000, 0, 0)}},
        {"by a line of three points",
         [&](CKota& k) {
             k.AddEntity(m_sipke[0], Linija({CTacka(0, 0, 0), CTacka(0, 30, 0), CTacka(50, 30, 0)}));
         },
         1,
         {{CTacka(0, 0, 0), CTacka(0, 30, 0), CTacka(50, 30, 0), T}},
         {CTacka(0, 0, 0)}},
        {"merged",
         [&](CKota& k)
         {
             k.AddEntity(m_sipke[0], CTacka(0, 0, 0));
             CKota druga;
             druga.AddEntity(m_sipke[1], Linija({CTacka(0, 80, 0), CTacka(60, 80, 0)}));
             ASSERT_TRUE(k.MergeWith(druga));
         },
         1,
         {{CTacka(0, 0, 0), T}, {CTacka(0, 80, 0), CTacka(60, 80, 0), T}},
         {CTacka(0, 0, 0), CTacka(0, 80, 0)}},
        {"pointer off",
         [&](CKota& k)
         {
             k.AddEntity(m_sipke[0], CTacka(0, 0, 0));
             k.CrtajPokazivac(false);
         },
         1,
         {{CTacka(0, 0, 0), T}},
         {}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        auto* k = new CKota;
        s.napravi(*k);
        k->SetPolozajTeksta(T.GetAcGePoint());
        k->SetKoefVelKote(s.koef);
        const auto svi = Primitivi(Dodaj(k));
        const double h = Visina(s.koef), w = 4 * 0.9 * h * 0.8;
        const CTacka E = T + CVektor(w, 0, 0);

        const auto linije = Vrste(svi, Primitiv::kPolyline);
        ASSERT_EQ(1 + s.vodici.size(), linije.size());
        OcekujTacke({T, E}, linije[0], "underline");
        for (size_t i = 0; i < s.vodici.size(); ++i)
        {
            std::vector<CTacka> vodic = s.vodici[i];
            if (vodic.back().IsEqual(CTacka(), CToler::gDefltTol)) vodic.back() = E;
            OcekujTacke(vodic, linije[1 + i], "leader " + std::to_string(i));
        }
        for (const Primitiv& l : linije)
            EXPECT_EQ(3, l.color);

        const auto tekstovi = Vrste(svi, Primitiv::kText);
        ASSERT_EQ(2u, tekstovi.size());
        EXPECT_EQ(L"ABCD", tekstovi[0].text);
        EXPECT_EQ(L"EF", tekstovi[1].text);
        OcekujTacke({T + CVektor(0, 0.2 * h, 0)}, tekstovi[0], "upper row");
        OcekujTacke({T - CVektor(0, 1.2 * h, 0)}, tekstovi[1], "lower row");
        for (const Primitiv& t : tekstovi)
        {
            EXPECT_NEAR(h, t.height, 1e-9);
            EXPECT_NEAR(0.8, t.widthFactor, 1e-12);
            EXPECT_TRUE(t.direction.isEqualTo(AcGeVector3d(1, 0, 0)));
            EXPECT_EQ(6, t.color);
        }

        const auto krugovi = Vrste(svi, Primitiv::kCircle);
        ASSERT_EQ(s.pokazivaci.size(), krugovi.size());
        for (size_t i = 0; i < krugovi.size(); ++i)
        {
            OcekujTacke({s.pokazivaci[i]}, krugovi[i], "pointer");
            EXPECT_NEAR(0.2 * h, krugovi[i].radius, 1e-9);
            EXPECT_EQ(kAcGiFillAlways, krugovi[i].fillType);
            EXPECT_EQ(5, krugovi[i].color);
        }
    }
}

// A table of dimensions drawn whole: by point on either side, by a line, merged, without a
// pointer, each drag mode along y, a direction out of the plane, no entity that opens, and the
// built-in template with the comment, an empty upper row and two empty rows.
TEST_F(KotaCrtezTest, EveryKindOfDimensionDrawsItsRecord)
{
    const CTacka T(100, 50, 0);
    std::string zapis;
    auto nacrtaj = [&](const std::string& ime, const std::function<void(CKota&)>& napravi)
    {
        auto* k = new CKota;
        k->SetPolozajTeksta(T.GetAcGePoint());
        napravi(*k);
        const CId id = Dodaj(k);
        CBaseManager mgr(&m_db);
        auto* kota = static_cast<CKota*>(mgr.getentR(id));
        zapis += "== " + ime + ": \"" + uzorak::Utf8(kota->TekstualniOpis().GetString()) + "\" entities " +
                 std::to_string(kota->CountEntities()) + "\n";
        mgr.closeent(kota);
        zapis += uzorak::Opis(Primitivi(id));
    };
    nacrtaj("by point, left", [&](CKota& k) { k.AddEntity(m_sipke[0], CTacka(0, 0, 0)); });
    nacrtaj("by point, right, size 2",
            [&](CKota& k)
            {
                k.AddEntity(m_sipke[0], CTacka(5000, 0, 0));
                k.SetKoefVelKote(2);
            });
    nacrtaj("by a line of three points",
            [&](CKota& k) {
                k.AddEntity(m_sipke[0], Linija({CTacka(0, 0, 0), CTacka(0, 30, 0), CTacka(50, 30, 0)}));
            });
    nacrtaj("merged",
            [&](CKota& k)
            {
                k.AddEntity(m_sipke[0], CTacka(0, 0, 0));
                CKota druga;
                druga.AddEntity(m_sipke[1], Linija({CTacka(0, 80, 0), CTacka(60, 80, 0)}));
                ASSERT_TRUE(k.MergeWith(druga));
            });
    nacrtaj("pointer off",
            [&](CKota& k)
            {
                k.AddEntity(m_sipke[0], CTacka(0, 0, 0));
                k.CrtajPokazivac(false);
            });
    for (auto mod : {CAcadCrtezKoteSipkeStd::etdmSve, CAcadCrtezKoteSipkeStd::etdmBezPokazivaca,
                     CAcadCrtezKoteSipkeStd::etdmBezPokazivacaSaPravcem})
    {
        CAcadCrtezKoteSipkeStd::s_eDefaultTipDragModa = mod;
        nacrtaj("along y, drag mode " + std::to_string(mod),
                [&](CKota& k)
                {
                    k.AddEntity(m_sipke[0], CTacka(0, 0, 0));
                    k.SetPravacTeksta(AcGeVector3d(0, 2, 0));
                });
    }
    CAcadCrtezKoteSipkeStd::s_eDefaultTipDragModa = CAcadCrtezKoteSipkeStd::etdmSve;
    nacrtaj("direction out of the plane",
            [&](CKota& k)
            {
                k.AddEntity(m_sipke[0], CTacka(0, 0, 0));
                k.SetPravacTeksta(AcGeVector3d(0, 0, 1));
            });
    nacrtaj("reading backwards",
            [&](CKota& k)
            {
                k.AddEntity(m_sipke[0], CTacka(0, 0, 0));
                k.SetPravacTeksta(AcGeVector3d(-1, 0, 0));
            });
    nacrtaj("no entity that opens", [&](CKota& k) { k.AddEntity(m_pozicija, CTacka(0, 0, 0)); });
    Redovi(L"%p%+%u%%c%f", L"%c");
    nacrtaj("built-in template, comment below", [&](CKota& k) { k.AddEntity(m_sipke[0], CTacka(0, 0, 0)); });
    nacrtaj("built-in template, merged bars",
            [&](CKota& k)
            {
                k.AddEntity(m_sipke[0], CTacka(0, 0, 0));
                k.AddEntity(m_sipke[1], CTacka(20, 0, 0));
            });
    nacrtaj("built-in template, the other position",
            [&](CKota& k) { k.AddEntity(m_sipkaDruge, CTacka(0, 0, 0)); });
    Redovi(L"%n%p%%c%f", L"L=%L (%c)");
    nacrtaj("count and length, one bar", [&](CKota& k) { k.AddEntity(m_sipke[0], CTacka(0, 0, 0)); });
    nacrtaj("count and length, merged bars",
            [&](CKota& k)
            {
                k.AddEntity(m_sipke[0], CTacka(0, 0, 0));
                k.AddEntity(m_sipke[1], CTacka(20, 0, 0));
            });
    Redovi(L"", L"EF");
    nacrtaj("empty upper row", [&](CKota& k) { k.AddEntity(m_sipke[0], CTacka(0, 0, 0)); });
    Redovi(L"", L"");
    nacrtaj("both rows empty", [&](CKota& k) { k.AddEntity(m_sipke[0], CTacka(0, 0, 0)); });
    uzorak::Proveri("entitystore/tests/uzorci/Referenca.txt", zapis);
}

// The text height follows the drawing: 2.5 mm at 1 : 50 and 0.01 m a unit is 12.5 units.
TEST_F(KotaCrtezTest, TheTextHeightIsTheLabelHeightOnPaperInDrawingUnits)
{
    CEntityPropertyDataSet& s = gEntDrawSett.getW();
    s.m_Sipka.m_TekstKote.m_FontKote.m_dVisina = 0.0025;
    s.m_Sipka.m_TekstKote.m_FontPozicije.m_dVisina = 0.001;
    auto* k = new CKota;
    k->AddEntity(m_sipke[0], CTacka(0, 0, 0));
    const auto tekstovi = Vrste(Primitivi(Dodaj(k)), Primitiv::kText);
    ASSERT_FALSE(tekstovi.empty());
    EXPECT_NEAR(12.5, tekstovi[0].height, 1e-9);
}

// While a multi-segment dimension is dragged: no pointer, the text along x (mode 1) or along
// the dimension's own direction (mode 2); mode 0 draws everything.
TEST_F(KotaCrtezTest, TheDragModeLeavesThePointerOutAndMayKeepTheDirection)
{
    auto* k = new CKota;
    k->AddEntity(m_sipke[0], CTacka(0, 0, 0));
    k->SetPravacTeksta(AcGeVector3d(0, 2, 0));
    const CId id = Dodaj(k);
    const struct
    {
        CAcadCrtezKoteSipkeStd::ETipDragModa mod;
        AcGeVector3d pravac;
        size_t pokazivaci;
    } slucajevi[] = {{CAcadCrtezKoteSipkeStd::etdmSve, AcGeVector3d(0, 1, 0), 1},
                     {CAcadCrtezKoteSipkeStd::etdmBezPokazivaca, AcGeVector3d(1, 0, 0), 0},
                     {CAcadCrtezKoteSipkeStd::etdmBezPokazivacaSaPravcem, AcGeVector3d(0, 1, 0), 0}};
    for (const auto& s : slucajevi)
    {
        CAcadCrtezKoteSipkeStd::s_eDefaultTipDragModa = s.mod;
        const auto svi = Primitivi(id);
        EXPECT_EQ(s.pokazivaci, Vrste(svi, Primitiv::kCircle).size()) << s.mod;
        const auto tekstovi = Vrste(svi, Primitiv::kText);
        ASSERT_EQ(2u, tekstovi.size()) << s.mod;
        EXPECT_TRUE(tekstovi[0].direction.isEqualTo(s.pravac)) << s.mod;
        EXPECT_EQ(2u, Vrste(svi, Primitiv::kPolyline).size()) << s.mod;
    }
}

// Without an entity that opens only the underline is drawn, one text height long.
TEST_F(KotaCrtezTest, WithoutAnEntityThatOpensOnlyTheUnderlineIsDrawn)
{
    auto* k = new CKota;
    k->AddEntity(m_pozicija, CTacka(0, 0, 0));
    k->SetPolozajTeksta(AcGePoint3d(10, 10, 0));
    const auto svi = Primitivi(Dodaj(k));
    ASSERT_EQ(1u, svi.size());
    OcekujTacke({CTacka(10, 10, 0), CTacka(10 + Visina(), 10, 0)}, svi[0], "underline");
}

// Saved and opened: dimensions by points, by three-point lines and merged come back equal,
// and the drawing opened saves the same text.
TEST_F(KotaCrtezTest, SavingAndOpeningKeepsPointsLinesAndThePointer)
{
    auto* poTackama = new CKota;
    poTackama->AddEntity(m_sipke[0], CTacka(1, 2, 3));
    poTackama->AddEntity(m_sipke[1], CTacka(-4, 5.5, 0));
    auto* poLinijama = new CKota;
    poLinijama->AddEntity(m_sipke[0], Linija({CTacka(0, 0, 0), CTacka(0, 3, 0), CTacka(4, 3, 0)}));
    poLinijama->AddEntity(m_sipke[1], Linija({CTacka(1, 0, 0), CTacka(1, 2, 0), CTacka(4, 2, 0)}));
    poLinijama->CrtajPokazivac(false);
    poLinijama->SetPravacTeksta(AcGeVector3d(0, 1, 0));
    auto* spojena = new CKota;
    spojena->AddEntity(m_sipke[0], CTacka(7, 7, 0));
    CKota druga;
    druga.AddEntity(m_sipke[1], Linija({CTacka(8, 8, 0), CTacka(9, 8, 0)}));
    ASSERT_TRUE(spojena->MergeWith(druga));
    std::vector<CString> opisi;
    for (CKota* k : {poTackama, poLinijama, spojena})
    {
        k->SetPolozajTeksta(AcGePoint3d(20, 30, 0));
        CString opis;
        for (int i = 0; i < k->CountEntities(); ++i)
            opis += k->GetKotnaLinija(i).Dump();
        opis += k->GetCrtajPokazivac() ? L"+" : L"-";
        opisi.push_back(opis);
        Dodaj(k);
    }
    AcDbDatabase db(false);
    SnimiIOtvori(db);
    CBaseManager mgr(&db);
    std::vector<CString> procitani;
    for (CEntityIterator it(&db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        auto* k = dynamic_cast<CKota*>(mgr.getentR(it.getId()));
        if (!k) continue;
        CString opis;
        for (int i = 0; i < k->CountEntities(); ++i)
        {
            opis += k->GetKotnaLinija(i).Dump();
            EXPECT_TRUE(k->GetEntityPos(i).GetAcGePoint().isEqualTo(k->GetKotnaLinija(i)[0].GetAcGePoint()));
        }
        opis += k->GetCrtajPokazivac() ? L"+" : L"-";
        procitani.push_back(opis);
        mgr.closeent(k);
    }
    EXPECT_EQ(opisi, procitani);
}

// A move takes the points, the lines and the text and its direction along; the extents and a fence over a
// leader come from the drawing.
TEST_F(KotaCrtezTest, AMoveTakesTheLinesAndPicksFollowTheDrawing)
{
    auto* k = new CKota;
    k->AddEntity(m_sipke[0], Linija({CTacka(0, 0, 0), CTacka(0, 300, 0)}));
    k->SetPolozajTeksta(AcGePoint3d(200, 300, 0));
    k->SetPravacTeksta(AcGeVector3d(1, 0, 0));
    k->transformBy(AcGeMatrix3d::mirroring(AcGePoint3d(500, 0, 0))); // the half-turn about (500,0)
    EXPECT_TRUE(AcGePoint3d(1000, 0, 0).isEqualTo(k->GetEntityPos(0).GetAcGePoint()));
    EXPECT_EQ(CString(L"{2:(1000,0,0)(1000,-300,0)}"), k->GetKotnaLinija(0).Dump());
    EXPECT_TRUE(AcGePoint3d(800, -300, 0).isEqualTo(k->GetPolozajTeksta()));
    EXPECT_TRUE(AcGeVector3d(-1, 0, 0).isEqualTo(k->GetPravacTeksta()));
    // A quarter turn about a point off the origin turns the text's direction too.
    CKota okrenuta;
    okrenuta.AddEntity(m_sipke[0], Linija({CTacka(0, 0, 0), CTacka(0, 300, 0)}));
    okrenuta.SetPolozajTeksta(AcGePoint3d(200, 300, 0));
    okrenuta.SetPravacTeksta(AcGeVector3d(1, 0, 0));
    okrenuta.transformBy(AcGeMatrix3d::rotation(M_PI / 2, AcGeVector3d(0, 0, 1), AcGePoint3d(100, 50, 0)));
    EXPECT_TRUE(AcGePoint3d(150, -50, 0).isEqualTo(okrenuta.GetEntityPos(0).GetAcGePoint()));
    EXPECT_TRUE(AcGePoint3d(-150, 150, 0).isEqualTo(okrenuta.GetPolozajTeksta()));
    EXPECT_TRUE(AcGeVector3d(0, 1, 0).isEqualTo(okrenuta.GetPravacTeksta()));
    const CId id = Dodaj(k);

    CBaseManager mgr(&m_db);
    S4Entity* e = mgr.getentR(id);
    ASSERT_TRUE(e);
    AcDbExtents gabarit;
    ASSERT_EQ(Acad::eOk, e->getGeomExtents(gabarit));
    EXPECT_LE(gabarit.maxPoint().x, 1000 + Visina());
    EXPECT_GE(gabarit.maxPoint().x, 1000);
    EXPECT_LE(gabarit.minPoint().y, -300 - Visina());
    EXPECT_GE(gabarit.maxPoint().y, 0);
    // Across the leader's first leg, and beside it.
    EXPECT_TRUE(host::CrossesFence(*e, {AcGePoint3d(990, -100, 0), AcGePoint3d(1010, -100, 0)}));
    EXPECT_FALSE(host::CrossesFence(*e, {AcGePoint3d(1010, -100, 0), AcGePoint3d(1020, -100, 0)}));
    mgr.closeent(e);
}

// Erasing one of two labelled bars takes its entry and its line; undo brings both back.
TEST_F(KotaCrtezTest, ErasingABarTakesItsLineAndUndoBringsItBack)
{
    auto* k = new CKota;
    k->AddEntity(m_sipke[0], Linija({CTacka(0, 0, 0), CTacka(0, 5, 0)}));
    k->AddEntity(m_sipke[1], Linija({CTacka(1, 0, 0), CTacka(1, 6, 0), CTacka(2, 6, 0)}));
    const CId id = Dodaj(k);
    auto linije = [&]
    {
        CBaseManager mgr(&m_db);
        auto* kota = static_cast<CKota*>(mgr.getentR(id));
        CString opis;
        for (int i = 0; kota && i < kota->CountEntities(); ++i)
            opis += kota->GetKotnaLinija(i).Dump();
        if (kota) mgr.closeent(kota);
        return opis;
    };
    const CString obe = linije();
    {
        CBaseManager mgr(&m_db, etlLevel3);
        ASSERT_TRUE(mgr.removeent(m_sipke[0]));
        EXPECT_EQ(CString(L"{3:(1,0,0)(1,6,0)(2,6,0)}"), linije());
        mgr.commit(false);
    }
    EXPECT_EQ(obe, linije());
}

// A series in plan gets one dimension of the series class at its label point (the middle
// crossing of the bar its label is drawn on, or the bar's start), in the drawing's default
// style, along its bar, on its layer; anything else gets none.
TEST_F(KotaCrtezTest, ASeriesInPlanIsDimensionedAtItsLabelPoint)
{
    AcDbHostApplicationServices* servisi = acdbHostApplicationServices();
    AcDbDatabase* bio = servisi->workingDatabase();
    servisi->setWorkingDatabase(&m_db);
    CBaseManager mgr(&m_db);
    // Straight bars of 300 across the line (-10,150)-(490,150).
    const CId ravna = NovaPozicija(9, L"B500B", L"8");
    {
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(ravna));
        CPoliLinija3d sipka;
        sipka.DodajSegment(CDuz(CTacka(0, 0, 0), CTacka(0, 300, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
        p->SetGeometrijuSipke(CGeometrijaSipke(sipka));
        mgr.closeobj(p);
    }
    auto serija = [&](ASerija* s, double naSipki)
    {
        CLinijaSerije linija;
        linija.SetDuz(CDuz(CTacka(-10, 150, 0), CTacka(490, 150, 0)), CVektor::zVektor, CToler::gDefltTol);
        linija.SetUgao(std::numbers::pi / 2, -1, CToler::gDefltTol, 0);
        linija.SetRazmakNaSegmentu(0, 50);
        linija.SetParamPresekaLS(0.5);
        linija.SetParamPresekaSipkeSred(naSipki);
        s->SetLinijaSerije(linija);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(ravna));
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(p);
        return id;
    };
    auto kote = [&]
    {
        std::vector<CKota*> k;
        for (CEntityIterator it(&m_db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
            if (S4Entity* e = mgr.getentR(it.getId()))
            {
                if (auto* kota = dynamic_cast<CKota*>(e))
                    k.push_back(kota);
                else
                    mgr.closeent(e);
            }
        return k;
    };
    auto zatvori = [&](const std::vector<CKota*>& k)
    {
        for (CKota* kota : k)
            mgr.closeent(kota);
    };

    const CId presek = serija(new CKonstSerijaUpoduznomPreseku, 0.5);
    for (const CId& nije : {m_sipke[0], presek, CId()})
        EXPECT_FALSE(CKota::KotirajSerijuUOsnovi(nije));
    zatvori(kote());
    EXPECT_TRUE(kote().empty());

    const CDokument* d = CDokument::getR(mgr);
    const CString stil = d->GetStilKoteR().DajDefaultNazivStila(SerijaUOsnovi, 0);
    mgr.closeobj(d);
    const struct
    {
        double naSipki, y;
    } slucajevi[] = {{0.5, 150}, {0, 0}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.naSipki);
        const CId id = serija(new CKonstSerijaUosnovi, s.naSipki);
        EXPECT_TRUE(CKota::KotirajSerijuUOsnovi(id));
        const std::vector<CKota*> k = kote();
        ASSERT_FALSE(k.empty());
        const CKota* kota = k.back();
        EXPECT_EQ(SerijaUOsnovi, kota->GetKlasaStilaKotiranja());
        ASSERT_EQ(1, kota->CountEntities());
        EXPECT_EQ(id, kota->GetEntity(0));
        EXPECT_EQ(stil, kota->GetStilKotiranja());
        // On the bar the series' label is drawn on, the first (x -10), along it upwards.
        EXPECT_TRUE(
            AcGePoint3d(-10, s.y, 0).isEqualTo(kota->GetEntityPos(0).GetAcGePoint(), AcGeContext::gTol))
            << kota->GetEntityPos(0).GetAcGePoint().x << "," << kota->GetEntityPos(0).GetAcGePoint().y;
        EXPECT_TRUE(kota->GetPolozajTeksta().isEqualTo(kota->GetEntityPos(0).GetAcGePoint()));
        EXPECT_TRUE(kota->GetPravacTeksta().normal().isEqualTo(AcGeVector3d(0, 1, 0)));
        S4Entity* sr = mgr.getentR(id);
        ASSERT_TRUE(sr);
        EXPECT_EQ(sr->layerId(), kota->layerId());
        mgr.closeent(sr);
        zatvori(k);
    }
    servisi->setWorkingDatabase(bio);
}
} // namespace

} // namespace ReferencaTests
