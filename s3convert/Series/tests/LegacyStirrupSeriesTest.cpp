// The legacy stirrup and dot series: their records, the places and counts of their bars, the
// zones that follow a new path, the counts in a block inserted more than once, and the turn of
// a variable position into a constant one when its last specified series goes.
#include "s3convert/Config/ClSettings.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"
#include "s3convert/GePoly/DrawKota.h"
#include "s3convert/Series/SerijaUPloci.h"
#include "s3convert/Series/SerijaUzengija.h"
#include "testkit/LegacyZapis.h"
#include "host/AcDbBlockReference.h"
#include "host/AcGiWorldDraw.h"
#include "host/AcDbIdMapping.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace LegacyStirrupSeriesTests
{
namespace
{
using s3poly::ClGePolyline3d;
constexpr double kPi = 3.14159265358979323846;

ClGePolyline3d Linije(std::initializer_list<AcGePoint3d> tacke)
{
    ClGePolyline3d p;
    for (const AcGePoint3d& t : tacke)
        p.AppendPoint(t);
    return p;
}

// The bars of height h side by side along a path of length L.
ClSegFunc Pravougaonik(double L, double h)
{
    ClSegFunc f;
    EXPECT_EQ(1, f.SetFromPolyline(Linije({{0, 0, 0}, {L, 0, 0}, {L, h, 0}, {0, h, 0}, {0, 0, 0}})));
    return f;
}

ClSegSer Zona(double duzina, double razmak, int broj)
{
    ClSegSer z;
    z.m_dDuzina = duzina;
    z.m_dRazmak = razmak;
    z.m_nBroj = broj;
    return z;
}

std::string Bajtovi(const ClSegFunc& f)
{
    AcDbDwgFiler pisac;
    f.dwgOutFields(&pisac);
    return std::string(pisac.bytes().begin(), pisac.bytes().end());
}

class LegacyStirrupSeriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacySeriesClasses(&gLegacyAppData, nullptr));
        m_pStari = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &m_db));
        static_cast<ClS3App*>(o)->m_Standard.SetStandard(6);
        m_oplata = static_cast<ClS3App*>(o)->GetOplate().GetAt(0);
        o->close();
        host::ClearCommandLineOutput();
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(m_pStari);
        UnregisterLegacySeriesClasses();
        UnregisterLegacyClasses();
    }
    // A new position of the formwork without hooks, of a straight bar of 50; closed.
    template <class T> AcDbObjectId Pozicija(int broj = 7)
    {
        ClOplata* oplata = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(oplata, m_oplata, AcDb::kForWrite));
        auto* p = new T;
        p->SetRedniBroj(broj);
        CLegacyZapis z;
        z.Id(0).I(2).I(1000).Id(0).I(5).I(1).I(-1).I(broj).I(0).D(1.0).I(0).I(0).I(0).I(0).I(0).I(0);
        const std::string prazan = CLegacyZapis().I(1).Id(0).I(0).I(-1).Bajtovi();
        AcDbDwgFiler g;
        Linije({{0, 0, 0}, {50, 0, 0}}).dwgOutFields(&g);
        z.R(prazan).R(prazan).R(prazan).R(std::string(g.bytes().begin(), g.bytes().end()));
        auto f = z.Filer(&m_db);
        EXPECT_EQ(Acad::eOk, p->ClPozicijaSipkeBase::dwgInFields(&f));
        EXPECT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
        if (auto* var = ClVarPozicijaSipke::cast(p))
        {
            ClSegFunc raste;
            raste.SetFromParams(50, kPi / 2, 150, kPi / 2, 0, 0, 10);
            EXPECT_TRUE(var->SetGeometryAndSegFuncs(p->GetGeometry(), {raste}));
        }
        const AcDbObjectId id = p->objectId();
        p->close();
        oplata->close();
        return id;
    }
    // A new series of the position over a path of 50 in zones 20 and 30; closed.
    // In a named block when one is given.
    template <class T = ClSerijaUzengija>
    AcDbObjectId Serija(const AcDbObjectId& pozicija, int specifikacija = 1, const wchar_t* blok = nullptr)
    {
        ClPozicijaSipkeBase* p = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForWrite));
        auto* s = new T;
        s->SetSegments({Zona(20, 10, 3), Zona(30, 15, 3)});
        s->SetSegFunc(Pravougaonik(50, 40));
        s->SetSpecifikacija(specifikacija);
        if (blok)
        {
            AcDbBlockTableRecord* b = Blok(blok);
            AcDbObjectId novi;
            EXPECT_EQ(Acad::eOk, b->appendAcDbEntity(novi, s));
            b->close();
            s->SetParentId(pozicija);
            s->addPersistentReactor(pozicija);
            p->GetChildrenArray(ClSerija::desc())->AddUnique(novi);
        }
        else
            EXPECT_EQ(Acad::eOk, p->GetChildrenArray(ClSerija::desc())->AppendEntity(s));
        const AcDbObjectId id = s->objectId();
        s->close();
        p->close();
        return id;
    }
    AcDbBlockTableRecord* Blok(const wchar_t* ime)
    {
        AcDbBlockTable* t = nullptr;
        m_db.getBlockTable(t, AcDb::kForWrite);
        AcDbBlockTableRecord* b = nullptr;
        if (t->getAt(ime, b, AcDb::kForWrite) != Acad::eOk)
        {
            b = new AcDbBlockTableRecord;
            b->setName(ime);
            t->add(b);
        }
        t->close();
        return b;
    }
    // The block inserted n times into model space.
    void Umetni(const wchar_t* blok, int n)
    {
        AcDbBlockTableRecord* b = Blok(blok);
        const AcDbObjectId idBloka = b->objectId();
        b->close();
        for (int i = 0; i < n; ++i)
        {
            auto* ref = new AcDbBlockReference(AcGePoint3d(), idBloka);
            AcDbBlockTableRecord* model = Blok(ACDB_MODEL_SPACE);
            AcDbObjectId id;
            model->appendAcDbEntity(id, ref);
            ref->close();
            model->close();
        }
    }

    AcDbDatabase m_db;
    AcDbDatabase* m_pStari = nullptr;
    AcDbObjectId m_oplata;
};

// Versions 1 to 4 of the stirrup series (what a version lacks keeps the new series' value) and 1
// to 3 of the dot series (versions 2 and 3 skip one int32); both write their last version and
// read back the same.
TEST_F(LegacyStirrupSeriesTest, RecordVersions)
{
    ClSerijaUzengija baza;
    AcDbDwgFiler b;
    baza.ClSerija::dwgOutFields(&b);
    const std::string serija(b.bytes().begin(), b.bytes().end());
    const std::string funkcija = Bajtovi(Pravougaonik(50, 40));
    const struct
    {
        int verzija, brojUOznaci, istaSipka;
    } redovi[] = {{1, 1, 0}, {2, 1, 0}, {3, 1, 1}, {4, 0, 1}};
    for (const auto& r : redovi)
    {
        CLegacyZapis z;
        z.R(serija).I(r.verzija);
        if (r.verzija >= 4) z.I(0);
        if (r.verzija >= 3) z.I(1);
        if (r.verzija >= 2) z.I(9);
        z.V(1, 2, 3).I(1).I(1).I(2).R(funkcija);
        ClSerijaUzengija s;
        auto f = z.Filer(&m_db);
        ASSERT_EQ(Acad::eOk, s.dwgInFields(&f)) << r.verzija;
        EXPECT_EQ(f.bytes().size(), f.position());
        EXPECT_EQ(r.brojUOznaci, s.GetBrojUOznaci());
        EXPECT_EQ(r.istaSipka, s.GetIstaSipka());
        EXPECT_EQ(1, s.GetKrug());
        EXPECT_EQ(2, s.GetNacinPrikaza());
        AcGePoint3d ref;
        // On the start path: P0 plus the offset.
        EXPECT_TRUE(s.GetRefTackuKotneLinije(ref).isEqualTo(AcGePoint3d(1, 2, 3)));
        AcDbDwgFiler pisac;
        ASSERT_EQ(Acad::eOk, s.dwgOutFields(&pisac));
        int32_t verzija = 0;
        std::memcpy(&verzija, pisac.bytes().data() + serija.size(), 4);
        EXPECT_EQ(4, verzija);
        ClSerijaUzengija opet;
        AcDbDwgFiler citac(pisac.bytes());
        ASSERT_EQ(Acad::eOk, opet.dwgInFields(&citac));
        EXPECT_EQ(pisac.bytes().size(), citac.position());
        EXPECT_EQ(r.istaSipka, opet.GetIstaSipka());
        EXPECT_EQ(r.brojUOznaci, opet.GetBrojUOznaci());
    }
    // The dot series after a stirrup series of version 4.
    ClSerijaUzengija u;
    u.SetSegFunc(Pravougaonik(50, 40));
    AcDbDwgFiler ub;
    u.dwgOutFields(&ub);
    const std::string uzengija(ub.bytes().begin(), ub.bytes().end());
    for (int v : {1, 2, 3})
    {
        CLegacyZapis z;
        z.R(uzengija).I(v);
        if (v >= 2) z.I(77);
        z.I(1);
        ClSerijaTackica t;
        auto f = z.Filer(&m_db);
        ASSERT_EQ(Acad::eOk, t.dwgInFields(&f)) << v;
        EXPECT_EQ(f.bytes().size(), f.position());
        EXPECT_EQ(1, t.GetObostrano());
        AcDbDwgFiler pisac;
        ASSERT_EQ(Acad::eOk, t.dwgOutFields(&pisac));
        EXPECT_EQ(CLegacyZapis().R(uzengija).I(3).I(0).I(1).Bajtovi(),
                  std::string(pisac.bytes().begin(), pisac.bytes().end()));
    }
    for (int v : {0, 5})
    {
        ClSerijaUzengija s;
        auto f = CLegacyZapis().R(serija).I(v).V(1, 2, 3).I(1).I(1).I(2).R(funkcija).Filer(&m_db);
        EXPECT_EQ(Acad::eMakeMeProxy, s.dwgInFields(&f)) << v;
        EXPECT_EQ(0, s.GetKrug());
    }
    ClSerijaTackica t;
    auto f = CLegacyZapis().R(serija).I(1).V(1, 2, 3).I(1).I(1).I(2).R(funkcija).I(4).I(1).Filer(&m_db);
    EXPECT_EQ(Acad::eMakeMeProxy, t.dwgInFields(&f));
}

// The bars of zones (20, 3 bars) and (30, 3 bars); a zone of one bar only shifts those after it;
// the dot series doubles its dots on both faces unless they are one bar.
TEST_F(LegacyStirrupSeriesTest, BarsOfTheZones)
{
    const struct
    {
        std::vector<ClSegSer> zone;
        std::vector<double> polozaji;
    } redovi[] = {
        {{Zona(20, 10, 3), Zona(30, 15, 3)}, {0, 10, 20, 35, 50}},
        {{Zona(20, 10, 3), Zona(5, 5, 1), Zona(30, 15, 3)}, {0, 10, 25, 40, 55}},
        {{Zona(20, 20, 2)}, {0, 20}},
    };
    for (const auto& r : redovi)
    {
        ClSerijaUzengija s;
        s.SetSegments(r.zone);
        const std::vector<double> t = s.GetPolozajeSipki();
        ASSERT_EQ(r.polozaji.size(), t.size());
        for (size_t i = 0; i < t.size(); ++i)
            EXPECT_NEAR(r.polozaji[i], t[i], 1e-9);
    }
    const struct
    {
        int obostrano, istaSipka, broj, strana;
    } tackice[] = {{0, 0, 5, 1}, {1, 0, 10, 2}, {1, 1, 5, 1}, {0, 1, 5, 1}};
    for (const auto& r : tackice)
    {
        ClSerijaTackica t;
        t.SetSegments({Zona(20, 10, 3), Zona(30, 15, 3)});
        t.SetObostrano(r.obostrano);
        AcDbDwgFiler pisac;
        t.dwgOutFields(&pisac);
        // The same-bar flag sits 8 bytes after the series base: set it in the record.
        AcDbDwgFiler b;
        t.ClSerija::dwgOutFields(&b);
        std::vector<BYTE> bajtovi = pisac.bytes();
        const int32_t ista = r.istaSipka;
        std::memcpy(bajtovi.data() + b.bytes().size() + 8, &ista, 4);
        AcDbDwgFiler citac(bajtovi);
        ASSERT_EQ(Acad::eOk, t.dwgInFields(&citac));
        EXPECT_EQ(r.broj, t.GetBrojSipki(0));
        EXPECT_EQ(r.strana, t.GetBrojStrana());
        ClSegFunc f;
        EXPECT_EQ(0, t.GetSegFunc(f));
        t.SetSpecifikacija(0);
        EXPECT_EQ(0, t.GetBrojSipki(1));
        EXPECT_EQ(r.broj, t.GetBrojSipki(0));
    }
}

// A new path: without zones one zone of spacing at most 10; zones keep their proportions.
TEST_F(LegacyStirrupSeriesTest, ZonesFollowThePath)
{
    const struct
    {
        std::vector<ClSegSer> zone;
        double put;
        std::vector<double> duzine;
        std::vector<int> brojevi;
    } redovi[] = {
        {{}, 7.5, {7.5}, {2}},
        {{}, 100, {100}, {11}},
        {{Zona(20, 10, 3), Zona(30, 15, 3)}, 100, {40, 60}, {5, 5}},
        {{Zona(0, 1, 2), Zona(1, 1, 2)}, 10, {5, 5}, {6, 6}},
    };
    for (const auto& r : redovi)
    {
        ClSerijaUzengija s;
        s.SetSegments(r.zone);
        EXPECT_EQ(1, s.SetSegFunc(Pravougaonik(r.put, 30)));
        std::vector<ClSegSer> zone;
        s.GetSegments(zone);
        ASSERT_EQ(r.duzine.size(), zone.size()) << r.put;
        for (size_t i = 0; i < zone.size(); ++i)
        {
            EXPECT_NEAR(r.duzine[i], zone[i].m_dDuzina, 1e-9) << r.put;
            EXPECT_EQ(r.brojevi[i], zone[i].m_nBroj) << r.put;
        }
    }
    // A polyline taken as the series' shape.
    ClSerijaUzengija s;
    s.SetGeometrija(Linije({{0, 0, 0}, {80, 0, 0}, {80, 30, 0}, {0, 30, 0}, {0, 0, 0}}));
    std::vector<ClSegSer> zone;
    s.GetSegments(zone);
    ASSERT_EQ(1u, zone.size());
    EXPECT_NEAR(80.0, zone[0].m_dDuzina, 1e-9);
    ClGePolyline3d g;
    EXPECT_EQ(4, s.GetGeometrija(g).GetSegmentCount());
}

// Count and length agree: a series in a block inserted twice has twice the bars and twice the
// length, under a constant and under a variable position alike.
TEST_F(LegacyStirrupSeriesTest, CountsInABlock)
{
    Umetni(L"GREDA", 2);
    for (bool promenljiva : {false, true})
    {
        const AcDbObjectId p = promenljiva ? Pozicija<ClVarPozicijaSipke>() : Pozicija<ClPozicijaSipke>();
        const AcDbObjectId uModelu = Serija(p);
        const AcDbObjectId uBloku = Serija(p, 1, L"GREDA");
        int broj[2] = {};
        double duzina[2] = {};
        for (int i = 0; i < 2; ++i)
        {
            ClSerijaUzengija* s = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(s, i ? uBloku : uModelu, AcDb::kForRead));
            broj[i] = s->GetBrojSipki(1);
            duzina[i] = s->GetUkupnaDuzina();
            s->close();
        }
        EXPECT_EQ(5, broj[0]);
        // Constant: 5 bars of 50; variable: bars of 50 to 150 at 0, 10, 20, 35 and 50 of 50.
        EXPECT_NEAR(promenljiva ? 50 + 70 + 90 + 120 + 150 : 250, duzina[0], 1e-9) << promenljiva;
        EXPECT_EQ(2 * broj[0], broj[1]) << promenljiva;
        EXPECT_NEAR(2 * duzina[0], duzina[1], 1e-9) << promenljiva;
        ClPozicijaSipkeBase* poz = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(poz, p, AcDb::kForRead));
        EXPECT_EQ(15, poz->GetPieceCount(1));
        EXPECT_NEAR(3 * duzina[0], poz->GetTotalLength(), 1e-9) << promenljiva;
        poz->close();
    }
}

// A primary copy joins its position's series and has the position as its reactor; another copy
// leaves the position's list as it was.
TEST_F(LegacyStirrupSeriesTest, Copies)
{
    const AcDbObjectId p = Pozicija<ClPozicijaSipke>();
    const AcDbObjectId izvor = Serija(p);
    ClSerija* s = nullptr;
    for (bool primarna : {false, true})
    {
        ASSERT_EQ(Acad::eOk, acdbOpenObject(s, izvor, AcDb::kForRead));
        AcDbBlockTable* t = nullptr;
        ASSERT_EQ(Acad::eOk, m_db.getBlockTable(t, AcDb::kForRead));
        AcDbBlockTableRecord* model = nullptr;
        ASSERT_EQ(Acad::eOk, t->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite));
        t->close();
        AcDbIdMapping mapa;
        AcDbObject* kopija = nullptr;
        ASSERT_EQ(Acad::eOk, s->deepClone(model, kopija, mapa, primarna));
        model->close();
        s->close();
        ASSERT_NE(nullptr, kopija);
        const AcDbObjectId idKopije = kopija->objectId();
        EXPECT_EQ(primarna, kopija->hasPersistentReactor(p));
        EXPECT_EQ(5, ClSerija::cast(kopija)->GetBrojSipki(0));
        kopija->close();
        ASSERT_EQ(1u, mapa.pairs().size());
        EXPECT_EQ(primarna, mapa.pairs()[0].isPrimary());
        ClPozicijaSipkeBase* poz = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(poz, p, AcDb::kForRead));
        EXPECT_EQ(primarna ? 2 : 1, poz->GetSerije().GetCount());
        EXPECT_EQ(primarna ? 1 : 0, poz->GetSerije().Contains(idKopije));
        poz->close();
    }
}

// A section line across both paths falls between two bars: the bar line there, its place, its
// zone's spacing and its orientation against the position's bar; a line that misses a path or a
// dot series gives nothing.
TEST_F(LegacyStirrupSeriesTest, SectionAcrossTheSeries)
{
    const AcDbObjectId p = Pozicija<ClPozicijaSipke>();
    const AcDbObjectId u = Serija(p);
    const AcDbObjectId t = Serija<ClSerijaTackica>(p);
    const struct
    {
        double x;
        int rezultat;
        double parametar, razmak;
    } redovi[] = {{15, 1, 0.3, 10}, {42.5, 1, 0.85, 15}, {100, 0, -1, 10}};
    for (const auto& r : redovi)
    {
        ClSerijaUzengija* s = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(s, u, AcDb::kForRead));
        AcGeLineSeg3d sipka;
        double parametar = -1, razmak = 0;
        int orijentacija = -1;
        EXPECT_EQ(r.rezultat,
                  s->PresekUzengije(AcGeLineSeg3d(AcGePoint3d(r.x, -100, 0), AcGePoint3d(r.x, 100, 0)), sipka,
                                    parametar, razmak, orijentacija))
            << r.x;
        s->close();
        EXPECT_NEAR(r.parametar, parametar, 1e-9) << r.x;
        EXPECT_EQ(r.razmak, razmak) << r.x;
        EXPECT_EQ(r.rezultat, orijentacija) << r.x;
        if (r.rezultat)
        {
            EXPECT_TRUE(sipka.startPoint().isEqualTo(AcGePoint3d(r.x, 0, 0))) << r.x;
            EXPECT_TRUE(sipka.endPoint().isEqualTo(AcGePoint3d(r.x, 40, 0))) << r.x;
        }
    }
    ClSerijaTackica* d = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(d, t, AcDb::kForRead));
    AcGeLineSeg3d sipka;
    double parametar = 0, razmak = 0;
    int orijentacija = 0;
    EXPECT_EQ(0, d->PresekUzengije(AcGeLineSeg3d(AcGePoint3d(15, -100, 0), AcGePoint3d(15, 100, 0)), sipka,
                                   parametar, razmak, orijentacija));
    d->close();
}

// Erasing the last specified series of a variable position erases its unspecified ones and
// leaves a constant position; with another specified series nothing else changes.
TEST_F(LegacyStirrupSeriesTest, ErasingTheLastSpecifiedSeries)
{
    for (bool josJedna : {false, true})
    {
        const AcDbObjectId p = Pozicija<ClVarPozicijaSipke>(josJedna ? 4 : 3);
        const AcDbObjectId a = Serija(p);
        const AcDbObjectId b = Serija(p, 0);
        const AcDbObjectId c = josJedna ? Serija<ClSerijaTackica>(p) : AcDbObjectId();
        ClSerija* s = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(s, a, AcDb::kForWrite));
        ASSERT_EQ(Acad::eOk, s->erase());
        s->close();
        EXPECT_EQ(!josJedna, b.isErased()) << josJedna;
        EXPECT_EQ(!josJedna, p.isErased()) << josJedna;
        ClOplata* oplata = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(oplata, m_oplata, AcDb::kForRead));
        int konstantnih = 0;
        for (const AcDbObjectId& id : oplata->GetPozicijeSipki().Ids())
        {
            ClPozicijaSipkeBase* q = nullptr;
            if (acdbOpenObject(q, id, AcDb::kForRead) != Acad::eOk) continue;
            if (q->GetRedniBroj() == (josJedna ? 4 : 3)) konstantnih += q->Konstantna();
            q->close();
        }
        oplata->close();
        EXPECT_EQ(josJedna ? 0 : 1, konstantnih);
        if (josJedna)
        {
            EXPECT_FALSE(c.isErased());
        }
    }
    EXPECT_EQ(std::wstring::npos, host::CommandLineOutput().find(L"!"));
}
// A slab series of 11 bars across a line of 100: under a constant position its label gives the
// bar length, under a variable one the mean of its bars (50 to 150); a single bar lies at the
// start.
TEST_F(LegacyStirrupSeriesTest, SlabSeriesInADrawing)
{
    const struct
    {
        bool promenljiva;
        int komada;
        double duzina;
        const wchar_t* tekst;
    } redovi[] = {{false, 11, 550, L"11%%c10x50/t=10"},
                  {true, 11, 1100, L"11%%c10x100*/t=10"},
                  {true, 1, 50, L"1%%c10x50*/t=100"}};
    for (const auto& r : redovi)
    {
        const AcDbObjectId p = r.promenljiva ? Pozicija<ClVarPozicijaSipke>(5) : Pozicija<ClPozicijaSipke>(5);
        ClPozicijaSipkeBase* poz = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(poz, p, AcDb::kForWrite));
        auto* s = new ClSerijaUPloci;
        s->SetUgao(kPi / 2);
        s->SetLinijaRaspodele(Linije({{0, 0, 0}, {100, 0, 0}}));
        if (r.komada == 1) s->SetSegments({Zona(100, 100, 1)});
        ASSERT_EQ(Acad::eOk, poz->GetChildrenArray(ClSerija::desc())->AppendEntity(s));
        poz->close();
        EXPECT_NEAR(r.duzina, s->GetUkupnaDuzina(), 1e-9) << r.promenljiva << r.komada;
        std::wstring broj, tekst;
        ASSERT_TRUE(s->GetTekstOznake(broj, tekst));
        EXPECT_EQ(L"5", broj);
        EXPECT_EQ(std::wstring(r.tekst), tekst) << r.promenljiva << r.komada;
        s->close();
    }
}

// Each zone's first and last bar: a boundary bar goes to the next zone when the spacings are
// equal and to the denser one otherwise; a zone left with one bar takes one from a neighbour of
// more than three.
TEST_F(LegacyStirrupSeriesTest, ZoneRanges)
{
    const struct
    {
        std::vector<ClSegSer> zone;
        std::vector<int> prvi, poslednji;
        int rezultat;
    } redovi[] = {
        {{Zona(20, 10, 3), Zona(20, 10, 3)}, {0, 2}, {1, 4}, 1},
        {{Zona(20, 10, 3), Zona(30, 15, 3)}, {0, 3}, {2, 4}, 1},
        {{Zona(30, 15, 3), Zona(20, 10, 3)}, {0, 2}, {1, 4}, 1},
        {{Zona(10, 10, 2), Zona(90, 10, 10)}, {0, 2}, {1, 10}, 1},
        {{Zona(90, 10, 10), Zona(10, 10, 2)}, {0, 9}, {8, 10}, 1},
        {{Zona(90, 10, 10), Zona(5, 10, 1)}, {0, 8}, {7, 9}, 1},
        {{Zona(10, 10, 2), Zona(20, 10, 3)}, {0, 1}, {0, 3}, 0},
        {{Zona(10, 10, 1)}, {0}, {0}, 0},
        {{}, {}, {}, 1},
    };
    for (const auto& r : redovi)
    {
        ClSerijaUzengija s;
        s.SetSegments(r.zone);
        std::vector<int> prvi{9}, poslednji{9};
        EXPECT_EQ(r.rezultat, s.GetOpsegeZona(prvi, poslednji)) << r.zone.size();
        EXPECT_EQ(r.prvi, prvi);
        EXPECT_EQ(r.poslednji, poslednji);
    }
}

namespace
{
// The bar lines drawn with marker 1 after the first skipped ones: the x of each.
std::vector<double> LinijeSipki(AcGiWorldDraw& wd, size_t preskoci = 0)
{
    std::vector<double> x;
    size_t n = 0;
    for (const auto& p : wd.geometry().primitives())
        if (p.selectionMarker == 1 && p.points.size() == 2 && n++ >= preskoci) x.push_back(p.points[0].x);
    return x;
}
} // namespace

// Display modes over a path of 60 and 40 high: every bar; a few of a zone of seven (d = 6:
// the first, the middle two, the last); the outline and each zone's first bar, so that the last
// bar of the series is drawn only when a zone starts there.
TEST_F(LegacyStirrupSeriesTest, DisplayModesChooseTheBars)
{
    const struct
    {
        int nacin;
        std::vector<ClSegSer> zone;
        size_t obris;
        std::vector<double> x;
    } redovi[] = {
        {0, {Zona(60, 10, 7)}, 0, {0, 10, 20, 30, 40, 50, 60}},
        {1, {Zona(60, 10, 7)}, 0, {0, 30, 40, 60}},
        {1, {Zona(40, 10, 5)}, 0, {0, 10, 20, 30, 40}},
        {1, {Zona(100, 10, 11)}, 0, {0, 10, 40, 50, 60, 90, 100}},
        {2, {Zona(20, 10, 3), Zona(40, 20, 3)}, 4, {0, 20}},
        {2, {Zona(50, 10, 6), Zona(10, 10, 2)}, 4, {0, 50}},
        {5, {Zona(60, 10, 7)}, 0, {}},
    };
    for (const auto& r : redovi)
    {
        const AcDbObjectId id = Serija(Pozicija<ClPozicijaSipke>());
        ClSerijaUzengija* s = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(s, id, AcDb::kForWrite));
        double L = 0;
        for (const ClSegSer& z : r.zone)
            L += z.m_dDuzina;
        s->SetSegFunc(Pravougaonik(L, 40));
        s->SetSegments(r.zone);
        s->SetNacinPrikaza(r.nacin);
        AcGiWorldDraw wd;
        EXPECT_TRUE(s->worldDraw(&wd));
        s->close();
        const std::vector<double> x = LinijeSipki(wd, r.obris);
        ASSERT_EQ(r.x.size(), x.size()) << r.nacin << " " << L;
        for (size_t i = 0; i < x.size(); ++i)
            EXPECT_NEAR(r.x[i], x[i], 1e-9) << r.nacin << " " << L << " " << i;
        for (const auto& p : wd.geometry().primitives())
            EXPECT_EQ(ClSettings::GetValue(3, 0), p.color);
    }
}

// The dimension line below the bars (marker 2), a tick per bar towards the bars and a label
// per zone away from them: with the count when asked for, the boundary bar in the denser
// zone; a hidden series draws nothing.
TEST_F(LegacyStirrupSeriesTest, DimensionLineTicksAndZoneLabels)
{
    for (int brojUOznaci : {1, 0})
    {
        const AcDbObjectId id = Serija(Pozicija<ClPozicijaSipke>());
        ClSerijaUzengija* s = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(s, id, AcDb::kForWrite));
        s->SetCrtajKotnuLiniju(1);
        s->SetKotaNaPocetku(1);
        s->SetPomakKotneLinije(AcGeVector3d(0, -10, 0));
        s->SetBrojUOznaci(brojUOznaci);
        AcGiWorldDraw wd;
        EXPECT_TRUE(s->worldDraw(&wd));
        std::vector<AcGiWorldGeometry::Primitive> kota, ostalo;
        std::vector<std::wstring> tekstovi;
        for (const auto& p : wd.geometry().primitives())
        {
            if (p.selectionMarker == 2) kota.push_back(p);
            if (p.selectionMarker == 0x8000 && p.kind == AcGiWorldGeometry::Primitive::kPolyline)
                ostalo.push_back(p);
            if (p.kind == AcGiWorldGeometry::Primitive::kText)
            {
                tekstovi.push_back(p.text);
                EXPECT_LT(p.points[0].y, -10) << "the label lies away from the bars";
            }
        }
        ASSERT_EQ(1u, kota.size());
        EXPECT_TRUE(kota[0].points[0].isEqualTo(AcGePoint3d(0, -10, 0)));
        EXPECT_TRUE(kota[0].points[1].isEqualTo(AcGePoint3d(50, -10, 0)));
        EXPECT_EQ(ClSettings::GetValue(7, 0), kota[0].color);
        // Five ticks up to the bars, then the two zone lines: 0 to 20 (three bars, the denser
        // zone keeps the boundary bar) and 35 to 50 (two bars).
        ASSERT_GE(ostalo.size(), 7u);
        const double a = ClSettings::GetScaledTextHeight();
        const double x[] = {0, 10, 20, 35, 50};
        for (int i = 0; i < 5; ++i)
        {
            EXPECT_TRUE(ostalo[i].points[0].isEqualTo(AcGePoint3d(x[i], -10, 0))) << i;
            EXPECT_TRUE(ostalo[i].points[1].isEqualTo(AcGePoint3d(x[i], -10 + a, 0))) << i;
        }
        std::vector<std::pair<double, double>> zone;
        for (const auto& p : ostalo)
            if (std::fabs(p.points[0].y + 10) < 1e-9 && std::fabs(p.points[1].y + 10) < 1e-9)
                zone.emplace_back(p.points[0].x, p.points[1].x);
        EXPECT_EQ((std::vector<std::pair<double, double>>{{0, 20}, {35, 50}}), zone);
        std::wstring tekst;
        for (const std::wstring& t : tekstovi)
            tekst += t;
        EXPECT_EQ(brojUOznaci ? L"73%%c10/t=1072%%c10/t=15" : L"7%%c10/t=107%%c10/t=15", tekst);

        s->SetShown(0);
        AcGiWorldDraw skrivena;
        EXPECT_TRUE(s->worldDraw(&skrivena));
        EXPECT_TRUE(skrivena.geometry().primitives().empty());
        s->close();
    }
}

// Snaps of the bars (marker 1): the ends of the bar lines at the start, at the zone boundary
// and at the end; another marker gives none. A bar line beyond the path is passed over with
// its warning when drawn.
TEST_F(LegacyStirrupSeriesTest, SnapsAndBarsThatCannotBeLaid)
{
    const AcDbObjectId id = Serija(Pozicija<ClPozicijaSipke>());
    ClSerijaUzengija* s = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(s, id, AcDb::kForWrite));
    AcGeMatrix3d pomak;
    pomak.setCoordSystem(AcGePoint3d(100, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0),
                         AcGeVector3d(0, 0, 1));
    s->transformBy(pomak);
    for (Adesk::LongPtr marker : {1, 2, 0})
    {
        AcGePoint3dArray tacke;
        AcDbIntArray ids;
        EXPECT_EQ(Acad::eOk, s->getOsnapPoints(AcDb::kOsModeEnd, marker, AcGePoint3d(), AcGePoint3d(),
                                               AcGeMatrix3d(), tacke, ids));
        if (marker != 1)
        {
            EXPECT_TRUE(tacke.isEmpty()) << marker;
            continue;
        }
        ASSERT_EQ(6, tacke.length());
        const double x[] = {100, 120, 150};
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_TRUE(tacke[2 * i].isEqualTo(AcGePoint3d(x[i], 0, 0))) << i;
            EXPECT_TRUE(tacke[2 * i + 1].isEqualTo(AcGePoint3d(x[i], 40, 0))) << i;
        }
    }
    // Zones longer than the path: the last bar lies beyond it.
    s->SetSegments({Zona(20, 10, 3), Zona(60, 30, 3)});
    host::ClearCommandLineOutput();
    AcGiWorldDraw wd;
    EXPECT_TRUE(s->worldDraw(&wd));
    s->close();
    EXPECT_EQ(4u, LinijeSipki(wd).size());
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"\nS3 WARNING: !Series\\Serijauz@"));
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L": W00 i=4\n"));
}

// A zone label reads from left to right: a segment turned 91 to 270 degrees is taken from its
// end, so that the zone's offset along it counts from the left; at 90 degrees it stays.
TEST_F(LegacyStirrupSeriesTest, ZoneLabelReadsFromLeftToRight)
{
    ClSerijaUzengija s;
    ClSegSer z = Zona(10, 10, 2);
    z.SetDirection(AcGeVector3d(0.25, 0, 0));
    s.SetSegments({z});
    const struct
    {
        double stepeni;
        bool okrenut;
    } redovi[] = {{0, false},  {90, false},   {90.6, true}, {180, true},
                  {270, true}, {270.4, true}, {271, false}};
    for (const auto& r : redovi)
    {
        const double a = r.stepeni * kPi / 180;
        const AcGePoint3d s0(0, 0, 0), s1(10 * std::cos(a), 10 * std::sin(a), 0);
        AcGiWorldDraw wd;
        CrtajOznakuZone(s, AcGeLineSeg3d(s0, s1), AcGeVector3d(-std::sin(a), std::cos(a), 0), 7, L"x", &wd, 0,
                        0);
        // The label's place: three quarters along the segment from its left end.
        const AcGePoint3d tacka = r.okrenut ? s1 + (s0 - s1) * 0.75 : s0 + (s1 - s0) * 0.75;
        AcGiWorldDraw ocekivano;
        AcGePoint3d sidro = s0;
        AcGeVector3d smer = (s1 - s0).normal(), normala(0, 0, 1), velicina;
        const double razmera = ClS3App::GetDrawingScale();
        s3poly::DrawDimensionText(nullptr, 7, L"S3TS1", 1, 1, L"x", L"S3TS2", 1, razmera, 0, 6, 6, &sidro,
                                  &smer, &normala, true, &velicina);
        AcGeVector3d v = AcGeVector3d(std::sin(a), -std::cos(a), 0) * (0.55 * velicina.y);
        sidro = tacka + v;
        smer = r.okrenut ? s0 - s1 : s1 - s0;
        s3poly::DrawDimensionText(&ocekivano, 7, L"S3TS1", 1, 1, L"x", L"S3TS2", 1, razmera, 0, 6, 6, &sidro,
                                  &smer, &normala, true);
        ASSERT_FALSE(wd.geometry().primitives().empty());
        ASSERT_EQ(ocekivano.geometry().primitives().size(), wd.geometry().primitives().size());
        EXPECT_TRUE(
            wd.geometry().primitives()[0].points[0].isEqualTo(ocekivano.geometry().primitives()[0].points[0]))
            << r.stepeni;
    }
}

// Bars fanning out between two arcs about the origin (radii 50 and 100) over a quarter turn: the
// dimension line is the arc of radius 40 about the same centre, each tick runs from it outwards
// towards its bar's start, and each zone gets its arc and its label.
TEST_F(LegacyStirrupSeriesTest, TurningBarsGetAnArcDimensionLine)
{
    const double r = std::sqrt(0.5);
    ClGePolyline3d q;
    q.AppendSegment(
        AcGeCircArc3d(AcGePoint3d(50, 0, 0), AcGePoint3d(50 * r, 50 * r, 0), AcGePoint3d(0, 50, 0)));
    q.AppendSegment(AcGeLineSeg3d(AcGePoint3d(0, 50, 0), AcGePoint3d(0, 100, 0)));
    q.AppendSegment(
        AcGeCircArc3d(AcGePoint3d(0, 100, 0), AcGePoint3d(100 * r, 100 * r, 0), AcGePoint3d(100, 0, 0)));
    q.AppendSegment(AcGeLineSeg3d(AcGePoint3d(100, 0, 0), AcGePoint3d(50, 0, 0)));
    ClSegFunc f;
    ASSERT_EQ(1, f.SetFromPolyline(q));
    ASSERT_TRUE(f.IsRotating());
    const AcDbObjectId id = Serija(Pozicija<ClPozicijaSipke>());
    ClSerijaUzengija* s = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(s, id, AcDb::kForWrite));
    s->SetSegFunc(f);
    s->SetCrtajKotnuLiniju(1);
    s->SetKotaNaPocetku(1);
    s->SetPomakKotneLinije(AcGeVector3d(-10, 0, 0));
    ClGePolyline3d kota;
    s->GetKotnaLinija(kota);
    AcGePoint3d a, m, b;
    ASSERT_EQ(1, kota.SGetAtArc(0, a, m, b));
    // In the function's own frame: the first bar along x from the centre.
    const AcGeCircArc3d luk(a, m, b);
    const AcGePoint3d c = luk.center();
    EXPECT_NEAR(40, luk.radius(), 1e-9);

    AcGiWorldDraw wd;
    EXPECT_TRUE(s->worldDraw(&wd));
    const size_t sipki = s->GetPolozajeSipki().size();
    s->close();
    const double h = ClSettings::GetScaledTextHeight();
    size_t krivine = 0, tekstovi = 0, crtice = 0;
    std::vector<AcGePoint3d> sidra;
    for (const auto& p : wd.geometry().primitives())
    {
        if (p.selectionMarker == 1 && p.points.size() == 2) sidra.push_back(p.points[0]);
        if (p.selectionMarker != 0x8000) continue;
        if (p.kind == AcGiWorldGeometry::Primitive::kCircularArc) ++krivine;
        if (p.kind == AcGiWorldGeometry::Primitive::kText) ++tekstovi;
        if (p.kind == AcGiWorldGeometry::Primitive::kPolyline && p.points.size() == 2 &&
            std::fabs(p.points[0].distanceTo(c) - 40) < 1e-6)
        {
            ++crtice;
            EXPECT_NEAR(40 + h, p.points[1].distanceTo(c), 1e-6);
        }
    }
    EXPECT_EQ(sipki, crtice);
    EXPECT_EQ(2u, krivine);
    EXPECT_GT(tekstovi, 0u);
    ASSERT_FALSE(sidra.empty());
    EXPECT_NEAR(50, sidra[0].distanceTo(c), 1e-6);
}

// A dot series drawn in place (moved by 100 along x): a filled circle of half the bar's diameter
// at the start of every bar line, and on both faces one at its end as well, each with its
// outline of two half arcs; while dragged each dot is a cross of two lines 2r long.
TEST_F(LegacyStirrupSeriesTest, DotsAtTheBarEnds)
{
    const AcDbObjectId pozicija = Pozicija<ClPozicijaSipke>();
    double r = 0;
    {
        ClPozicijaSipkeBase* p = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForRead));
        r = p->GetPrecnik() / 2;
        p->close();
    }
    ASSERT_GT(r, 0);
    const AcDbObjectId id = Serija<ClSerijaTackica>(pozicija);
    ClSerijaTackica* s = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(s, id, AcDb::kForWrite));
    AcGeMatrix3d pomak;
    pomak.setCoordSystem(AcGePoint3d(100, 0, 0), AcGeVector3d(1, 0, 0), AcGeVector3d(0, 1, 0),
                         AcGeVector3d(0, 0, 1));
    s->transformBy(pomak);
    const double x[] = {100, 110, 120, 135, 150};
    for (int obostrano : {0, 1})
        for (bool vuce : {false, true})
        {
            s->SetObostrano(obostrano);
            AcGiWorldDraw wd;
            wd.setDragging(vuce);
            EXPECT_TRUE(s->worldDraw(&wd));
            std::vector<AcGePoint3d> sredista;
            size_t lukovi = 0;
            for (const auto& p : wd.geometry().primitives())
            {
                EXPECT_EQ(ClSettings::GetValue(4, 0), p.color);
                if (p.kind == AcGiWorldGeometry::Primitive::kCircle)
                {
                    EXPECT_FALSE(vuce);
                    EXPECT_NEAR(r, p.radius, 1e-12);
                    EXPECT_EQ(kAcGiFillAlways, p.fillType);
                    EXPECT_EQ(1, p.selectionMarker);
                    EXPECT_TRUE(p.normal.isEqualTo(AcGeVector3d(0, 0, 1)));
                    sredista.push_back(p.points[0]);
                }
                else if (p.kind == AcGiWorldGeometry::Primitive::kCircularArc)
                {
                    EXPECT_EQ(1 + lukovi % 2, (size_t)p.selectionMarker);
                    EXPECT_NEAR(r, p.points[0].distanceTo(sredista.back()), 1e-9);
                    ++lukovi;
                }
                else
                {
                    // The two lines of a cross: through its centre, along x and then y.
                    ASSERT_TRUE(vuce);
                    ASSERT_EQ(2u, p.points.size());
                    EXPECT_NEAR(2 * r, p.points[0].distanceTo(p.points[1]), 1e-12);
                    const AcGePoint3d c = p.points[0] + (p.points[1] - p.points[0]) * 0.5;
                    if (std::fabs(p.points[0].y - p.points[1].y) < 1e-12)
                        sredista.push_back(c);
                    else
                        EXPECT_TRUE(c.isEqualTo(sredista.back()));
                    EXPECT_EQ(kAcGiFillNever, wd.subEntityTraits().fillType());
                }
            }
            EXPECT_EQ(vuce ? 0u : 2 * sredista.size(), lukovi);
            ASSERT_EQ(obostrano ? 10u : 5u, sredista.size()) << obostrano << vuce;
            for (size_t i = 0; i < sredista.size(); ++i)
            {
                const size_t sipka = obostrano ? i / 2 : i;
                const double y = obostrano && i % 2 ? 40 : 0;
                EXPECT_TRUE(sredista[i].isEqualTo(AcGePoint3d(x[sipka], y, 0))) << i << " " << vuce;
            }
        }
    s->close();
}

// The dimension line of a dot series below the dots, a tick for every bar (all drawn, marker
// 2) and a label per zone; on both faces the label carries the two-sided mark.
TEST_F(LegacyStirrupSeriesTest, DotDimensionLineAndZoneLabels)
{
    const AcDbObjectId id = Serija<ClSerijaTackica>(Pozicija<ClPozicijaSipke>());
    ClSerijaTackica* s = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(s, id, AcDb::kForWrite));
    s->SetCrtajKotnuLiniju(1);
    s->SetKotaNaPocetku(1);
    s->SetPomakKotneLinije(AcGeVector3d(0, -10, 0));
    const double a = ClSettings::GetScaledTextHeight();
    for (int obostrano : {0, 1})
    {
        s->SetObostrano(obostrano);
        AcGiWorldDraw wd;
        EXPECT_TRUE(s->worldDraw(&wd));
        std::vector<AcGiWorldGeometry::Primitive> kota;
        std::wstring tekst;
        for (const auto& p : wd.geometry().primitives())
        {
            if (p.color == ClSettings::GetValue(4, 0)) continue;
            EXPECT_EQ(2, p.selectionMarker);
            if (p.kind == AcGiWorldGeometry::Primitive::kPolyline) kota.push_back(p);
            if (p.kind == AcGiWorldGeometry::Primitive::kText)
            {
                tekst += p.text;
                EXPECT_LT(p.points[0].y, -10) << "the label lies away from the dots";
            }
        }
        // The line, five ticks up to the dots, the two zone lines.
        ASSERT_EQ(8u, kota.size());
        EXPECT_TRUE(kota[0].points[0].isEqualTo(AcGePoint3d(0, -10, 0)));
        EXPECT_TRUE(kota[0].points[1].isEqualTo(AcGePoint3d(50, -10, 0)));
        const double x[] = {0, 10, 20, 35, 50};
        for (int i = 0; i < 5; ++i)
        {
            EXPECT_TRUE(kota[1 + i].points[0].isEqualTo(AcGePoint3d(x[i], -10, 0))) << i;
            EXPECT_TRUE(kota[1 + i].points[1].isEqualTo(AcGePoint3d(x[i], -10 + a, 0))) << i;
        }
        EXPECT_TRUE(kota[6].points[1].isEqualTo(AcGePoint3d(20, -10, 0)));
        EXPECT_TRUE(kota[7].points[0].isEqualTo(AcGePoint3d(35, -10, 0)));
        EXPECT_EQ(obostrano ? L"7%%p3%%c10/t=107%%p2%%c10/t=15" : L"73%%c10/t=1072%%c10/t=15", tekst);
    }
    s->close();
}

// Dots along a straight path whose far path is an arc (centre (25, -20), radius 65), the
// dimension line that arc moved by 10 along x: the dots of the first zone lie outside the
// dimension arc, those of the second inside it. Each zone's label goes to the side away from
// its own dots, as its first bar says.
TEST_F(LegacyStirrupSeriesTest, DotZoneLabelOnAnArcFollowsItsFirstBar)
{
    ClGePolyline3d q;
    q.AppendSegment(AcGeLineSeg3d(AcGePoint3d(0, 0, 0), AcGePoint3d(50, 0, 0)));
    q.AppendSegment(AcGeLineSeg3d(AcGePoint3d(50, 0, 0), AcGePoint3d(50, 40, 0)));
    q.AppendSegment(AcGeCircArc3d(AcGePoint3d(50, 40, 0), AcGePoint3d(25, 45, 0), AcGePoint3d(0, 40, 0)));
    q.AppendSegment(AcGeLineSeg3d(AcGePoint3d(0, 40, 0), AcGePoint3d(0, 0, 0)));
    ClSegFunc f;
    ASSERT_EQ(1, f.SetFromPolyline(q));
    ASSERT_FALSE(f.IsRotating());
    const AcDbObjectId id = Serija<ClSerijaTackica>(Pozicija<ClPozicijaSipke>());
    ClSerijaTackica* s = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(s, id, AcDb::kForWrite));
    s->SetSegFunc(f);
    s->SetSegments({Zona(20, 10, 3), Zona(30, 15, 3)});
    s->SetObostrano(1);
    s->SetCrtajKotnuLiniju(1);
    s->SetKotaNaPocetku(0);
    s->SetPomakKotneLinije(AcGeVector3d(10, 0, 0));
    AcGiWorldDraw wd;
    EXPECT_TRUE(s->worldDraw(&wd));
    s->close();
    const AcGePoint3d c(35, -20, 0);
    // After the dimension line and its ticks, each zone's arc and then its label.
    std::vector<std::vector<double>> zone;
    bool kotaNacrtana = false;
    for (const auto& p : wd.geometry().primitives())
    {
        if (p.color == ClSettings::GetValue(4, 0)) continue;
        if (p.kind == AcGiWorldGeometry::Primitive::kCircularArc && p.color == ClSettings::GetValue(7, 0))
        {
            if (kotaNacrtana) zone.emplace_back();
            kotaNacrtana = true;
            EXPECT_NEAR(65, p.points[0].distanceTo(c), 1e-6);
        }
        else if (p.kind == AcGiWorldGeometry::Primitive::kText && !zone.empty())
            zone.back().push_back(p.points[0].distanceTo(c));
    }
    ASSERT_EQ(2u, zone.size());
    ASSERT_FALSE(zone[0].empty());
    ASSERT_FALSE(zone[1].empty());
    for (double d : zone[0])
        EXPECT_LT(d, 65) << "inside, away from the first zone's dots";
    for (double d : zone[1])
        EXPECT_GT(d, 65) << "outside, away from the second zone's dots";
}

// Snaps of the dots (marker 1): end, centre and nearest give the dots of the bars at the start,
// at the zone boundary and at the end (both faces when two-sided); a quadrant snap or another
// marker gives none.
TEST_F(LegacyStirrupSeriesTest, DotSnaps)
{
    const AcDbObjectId id = Serija<ClSerijaTackica>(Pozicija<ClPozicijaSipke>());
    ClSerijaTackica* s = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(s, id, AcDb::kForWrite));
    const struct
    {
        AcDb::OsnapMode nacin;
        Adesk::LongPtr marker;
        int obostrano;
        std::vector<AcGePoint3d> tacke;
    } redovi[] = {
        {AcDb::kOsModeEnd, 1, 0, {{0, 0, 0}, {20, 0, 0}, {50, 0, 0}}},
        {AcDb::kOsModeCen, 1, 0, {{0, 0, 0}, {20, 0, 0}, {50, 0, 0}}},
        {AcDb::kOsModeNear, 1, 1, {{0, 0, 0}, {0, 40, 0}, {20, 0, 0}, {20, 40, 0}, {50, 0, 0}, {50, 40, 0}}},
        {AcDb::kOsModeQuad, 1, 1, {}},
        {AcDb::kOsModeMid, 1, 0, {}},
        {AcDb::kOsModeEnd, 2, 1, {}},
        {AcDb::kOsModeEnd, 0, 0, {}},
    };
    for (const auto& r : redovi)
    {
        s->SetObostrano(r.obostrano);
        AcGePoint3dArray tacke;
        AcDbIntArray ids;
        EXPECT_EQ(Acad::eOk, s->getOsnapPoints(r.nacin, r.marker, AcGePoint3d(), AcGePoint3d(),
                                               AcGeMatrix3d(), tacke, ids));
        ASSERT_EQ((int)r.tacke.size(), tacke.length()) << r.nacin << " " << r.marker;
        for (size_t i = 0; i < r.tacke.size(); ++i)
            EXPECT_TRUE(tacke[(int)i].isEqualTo(r.tacke[i])) << r.nacin << " " << i;
    }
    s->close();
}
} // namespace
} // namespace LegacyStirrupSeriesTests
