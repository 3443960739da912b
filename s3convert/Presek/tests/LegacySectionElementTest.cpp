// The legacy cross-section element: its record of each version and the records it refuses, the
// root's display filter, its circles, box and bar count.
#include "s3convert/Presek/ElemPPresek.h"
#include "s3convert/Config/ClSettings.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "testkit/DodajUModel.h"
#include "testkit/LegacyZapis.h"
#include "s3convert/Common/WorldDC.h"
#include "host/AcDbAuditInfo.h"
#include "host/AcDbBlockReference.h"
#include "host/AcDbIdMapping.h"
#include "host/AcDbOsnapMode.h"
#include "host/AcGiWorldDraw.h"
#include "host/DbSymbolTable.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace LegacySectionElementTests
{
namespace
{
// A constant bar position of diameter d.
class CPozicija : public ClPozicijaSipke
{
public:
    explicit CPozicija(double d)
    {
        m_nRedniBroj = 1;
        m_dPrecnik = d;
        m_Fi = ClFi(L"12", d, 0.888);
    }
    void SetCelikIUzengija(int celik, int uzengija)
    {
        m_nCelik = celik;
        m_bUzengija = uzengija;
    }
};

class LegacySectionElementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacySectionElementClasses(&gLegacyAppData, nullptr));
        host::ClearCommandLineOutput();
    }
    void TearDown() override
    {
        UnregisterLegacySectionElementClasses();
        UnregisterLegacyClasses();
    }
    static bool Odbijeno()
    {
        return host::CommandLineOutput().find(L"Class Version Control Break") != std::wstring::npos;
    }
    // The host's and the entity base's fields, then the section base of version 2.
    static std::string Osnova()
    {
        ClElemPPresek e;
        AcDbDwgFiler f;
        e.S3DbEntity::dwgOutFields(&f);
        return CLegacyZapis().R(std::string(f.bytes().begin(), f.bytes().end())).I(2).I(0).Bajtovi();
    }
    // The legacy data of the drawing with one bar position of diameter 1.2 in its first formwork.
    void SetUpPosition()
    {
        ASSERT_EQ(Acad::eOk, ClS3App::EnsureLegacyData(&m_db));
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, false, &m_db));
        auto* koren = static_cast<ClS3App*>(o);
        m_koren = koren->objectId();
        ClOplata* oplata = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(oplata, koren->GetChildrenArray(ClOplata::desc())->GetAt(0),
                                            AcDb::kForWrite));
        auto* p = new CPozicija(1.2);
        ASSERT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
        m_pozicija = p->objectId();
        p->close();
        oplata->close();
        koren->close();
    }
    void SetFilter(int on, int mode)
    {
        ClS3App* koren = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(koren, m_koren, AcDb::kForWrite));
        koren->SetDisplayFilter(on, mode);
        koren->close();
    }
    // An element of the position in model space with the given points, opened for reading.
    ClElemPPresek* Element(const std::vector<AcGePoint3d>& tacke, int specifikacija = 1)
    {
        auto* e = new ClElemPPresek;
        e->SetParentId(m_pozicija);
        e->SetPresek(tacke);
        e->SetSpecifikacija(specifikacija);
        const AcDbObjectId id = DodajUModel(m_db, e);
        ClElemPPresek* otvoren = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(otvoren, id, AcDb::kForRead));
        return otvoren;
    }
    // A second position of the number in the first formwork.
    AcDbObjectId DodajPoziciju(int broj)
    {
        ClS3App* koren = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(koren, m_koren, AcDb::kForRead));
        ClOplata* oplata = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(oplata, koren->GetOplate().GetAt(0), AcDb::kForWrite));
        koren->close();
        auto* p = new CPozicija(1.2);
        p->SetRedniBroj(broj);
        EXPECT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
        const AcDbObjectId id = p->objectId();
        p->close();
        oplata->close();
        return id;
    }
    // Whether the position lists the element.
    static bool Navodi(const AcDbObjectId& pozicija, const AcDbObjectId& element)
    {
        ClPozicijaSipkeBase* p = nullptr;
        if (acdbOpenObject(p, pozicija, AcDb::kForRead) != Acad::eOk) return false;
        const bool ima = p->GetElementi().Contains(element) != 0;
        p->close();
        return ima;
    }
    AcDbDatabase m_db;
    AcDbObjectId m_koren, m_pozicija;
};

// Records the circles drawn into it.
class CKrugoviDC : public ClWorldDC
{
public:
    void DrawLine(const AcGePoint3d&, const AcGePoint3d&, int, double) override {}
    void DrawCircle(const AcGePoint3d& centre, const AcGeVector3d&, double radius, int colour,
                    int filled) override
    {
        m_centri.push_back(centre);
        m_poluprecnik = radius;
        m_boja = colour;
        m_puni = filled;
    }
    std::vector<AcGePoint3d> m_centri;
    double m_poluprecnik = 0;
    int m_boja = 0;
    int m_puni = 0;
};

std::string Komentar(const std::wstring& t)
{
    CLegacyZapis z;
    z.I((int32_t)t.size());
    for (wchar_t c : t)
    {
        const uint16_t u = (uint16_t)c;
        z.R(std::string(reinterpret_cast<const char*>(&u), 2));
    }
    return z.Bajtovi();
}
} // namespace

// Version 1 holds points and flag, version 2 adds the label, version 3 the comment; what a version
// lacks stays at the defaults. Version 3 is written back byte for byte, a comment of 999
// characters with it.
TEST_F(LegacySectionElementTest, RecordsOfEachVersion)
{
    const std::string osnova = Osnova();
    const std::string tacke = CLegacyZapis().I(2).P(1, 2, 0).P(3, 4, 0).I(1).Bajtovi();
    const std::string kota = CLegacyZapis().I(3).P(5, 6, 0).P(7, 8, 0).I(1).P(9, 9, 0).Bajtovi();
    const std::wstring dug(999, L'\x0106');
    const struct
    {
        const char* slucaj;
        std::string zapis;
        int tip;
        size_t kota;
        std::wstring komentar;
    } redovi[] = {
        {"v1", osnova + CLegacyZapis().I(1).Bajtovi() + tacke, 0, 0, L""},
        {"v2", osnova + CLegacyZapis().I(2).Bajtovi() + tacke + kota, 3, 1, L""},
        {"v3", osnova + CLegacyZapis().I(3).Bajtovi() + tacke + kota + Komentar(L"Ugao"), 3, 1, L"Ugao"},
        {"v3 999", osnova + CLegacyZapis().I(3).Bajtovi() + tacke + kota + Komentar(dug), 3, 1, dug},
        {"v3 no points",
         osnova + CLegacyZapis().I(3).I(0).I(0).I(0).P(0, 0, 0).P(0, 0, 0).I(0).I(0).Bajtovi(), 0, 0, L""},
    };
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(r.slucaj);
        ClElemPPresek e;
        e.SetKomentar(L"old");
        AcDbDwgFiler f(std::vector<BYTE>(r.zapis.begin(), r.zapis.end()));
        ASSERT_EQ(Acad::eOk, e.dwgInFields(&f));
        EXPECT_EQ(r.tip, e.GetTipKote());
        EXPECT_EQ(r.kota, e.GetKote().size());
        EXPECT_EQ(r.komentar, e.GetKomentarText());
        std::vector<wchar_t> bafer(ClElemPPresek::kMaxKomentar + 1, L'#');
        e.GetKomentar(bafer.data());
        EXPECT_EQ(r.komentar, std::wstring(bafer.data()));
        if (r.tip)
        {
            ASSERT_EQ(2u, e.GetPresek().size());
            EXPECT_TRUE(e.GetPresek()[1].isEqualTo(AcGePoint3d(3, 4, 0)));
            EXPECT_TRUE(e.GetKota1().isEqualTo(AcGePoint3d(5, 6, 0)));
            EXPECT_TRUE(e.GetKota2().isEqualTo(AcGePoint3d(7, 8, 0)));
        }
        if (std::string(r.slucaj).starts_with("v3"))
        {
            AcDbDwgFiler pisac;
            ASSERT_EQ(Acad::eOk, e.dwgOutFields(&pisac));
            EXPECT_EQ(r.zapis, std::string(pisac.bytes().begin(), pisac.bytes().end()));
        }
    }
    EXPECT_FALSE(Odbijeno());
}

// Unknown versions, negative counts, counts beyond the bytes left, a comment above 999
// characters and a record cut short are refused, the element kept as it was.
TEST_F(LegacySectionElementTest, RefusedRecordsChangeNothing)
{
    const std::string osnova = Osnova();
    ClElemPPresek e;
    AcDbDwgFiler prazan;
    e.S3DbEntity::dwgOutFields(&prazan);
    const std::string entitet(prazan.bytes().begin(), prazan.bytes().end());
    auto zapis = [&](int verzija, int n, int m, int k)
    {
        CLegacyZapis z;
        z.R(osnova).I(verzija).I(n).P(1, 1, 0).I(1).I(1).P(0, 0, 0).P(1, 0, 0).I(m).P(2, 2, 0).I(k);
        return z.Bajtovi() + std::string(8, 'a');
    };
    const struct
    {
        const char* slucaj;
        std::string zapis;
        bool poruka;
    } redovi[] = {
        {"version 0", zapis(0, 1, 1, 4), true},
        {"version 4", zapis(4, 1, 1, 4), true},
        {"base version 3",
         entitet + CLegacyZapis().I(3).I(0).Bajtovi() + zapis(3, 1, 1, 4).substr(osnova.size()), true},
        {"negative points", zapis(3, -1, 1, 4), true},
        {"points beyond the bytes", zapis(3, 100, 1, 4), true},
        {"huge points", zapis(3, 0x7fffffff, 1, 4), true},
        {"negative label points", zapis(3, 1, -1, 4), true},
        {"label points beyond the bytes", zapis(3, 1, 50, 4), true},
        {"negative comment", zapis(3, 1, 1, -1), true},
        {"comment beyond the bytes", zapis(3, 1, 1, 5), true},
        {"comment of 1000", zapis(3, 1, 1, 1000) + std::string(2000, 'a'), true},
        {"cut in the label", osnova + CLegacyZapis().I(2).I(0).I(1).I(1).P(1, 2, 3).Bajtovi(), false},
    };
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(r.slucaj);
        host::ClearCommandLineOutput();
        ClElemPPresek el;
        el.SetPresek({AcGePoint3d(7, 7, 7)});
        el.SetKomentar(L"kept");
        AcDbDwgFiler f(std::vector<BYTE>(r.zapis.begin(), r.zapis.end()));
        EXPECT_NE(Acad::eOk, el.dwgInFields(&f));
        EXPECT_EQ(r.poruka, Odbijeno());
        ASSERT_EQ(1u, el.GetPresek().size());
        EXPECT_TRUE(el.GetPresek()[0].isEqualTo(AcGePoint3d(7, 7, 7)));
        EXPECT_EQ(L"kept", el.GetKomentarText());
    }
    // The same layout with a comment of 4 reads.
    ClElemPPresek dobar;
    const std::string z = zapis(3, 1, 1, 4);
    AcDbDwgFiler f(std::vector<BYTE>(z.begin(), z.end()));
    EXPECT_EQ(Acad::eOk, dobar.dwgInFields(&f));
    EXPECT_EQ(4u, dobar.GetKomentarText().size());
}

// With the root's filter on, the mode decides: 1 shows only those left out of the
// specification, 2 and 5 hide, 3 and 4 show those of a variable position (this one is
// constant), 6 and others show. With the filter off all show.
TEST_F(LegacySectionElementTest, DisplayFilterModes)
{
    SetUpPosition();
    const struct
    {
        int on, mode, specifikacija, vidljiv;
    } redovi[] = {{0, 5, 1, 1}, {1, 0, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 0}, {1, 2, 0, 0},
                  {1, 3, 1, 0}, {1, 4, 1, 0}, {1, 5, 1, 0}, {1, 6, 1, 1}, {1, 7, 0, 1}};
    for (const auto& r : redovi)
    {
        SetFilter(r.on, r.mode);
        ClElemPPresek* e = Element({AcGePoint3d(0, 0, 0)}, r.specifikacija);
        ASSERT_NE(nullptr, e);
        EXPECT_EQ(r.vidljiv, e->IsVisible()) << r.on << " " << r.mode << " " << r.specifikacija;
        AcGiWorldDraw wd;
        e->worldDraw(&wd);
        EXPECT_EQ(r.vidljiv != 0, !wd.geometry().primitives().empty());
        e->close();
    }
}

// Each section point is a filled circle of half the bar's diameter in the drawing with its rim; kind 0 draws
// no label. The box holds the circles, flat. No points draw nothing and have no box.
TEST_F(LegacySectionElementTest, CirclesBoxAndBarCount)
{
    SetUpPosition();
    SetFilter(0, 0);
    ClElemPPresek* e = Element({AcGePoint3d(0, 0, 2), AcGePoint3d(10, 5, 2)});
    ASSERT_NE(nullptr, e);
    AcGiWorldDraw wd;
    e->worldDraw(&wd);
    // Each point: the filled circle, then its rim as two arcs, the first of selection marker 1.
    std::vector<const AcGiWorldGeometry::Primitive*> krugovi, lukovi;
    for (const auto& c : wd.geometry().primitives())
        (c.kind == AcGiWorldGeometry::Primitive::kCircle ? krugovi : lukovi).push_back(&c);
    ASSERT_EQ(2u, krugovi.size());
    for (const auto* c : krugovi)
    {
        EXPECT_DOUBLE_EQ(0.6, c->radius);
        EXPECT_EQ(kAcGiFillAlways, c->fillType);
    }
    EXPECT_TRUE(krugovi[1]->points[0].isEqualTo(AcGePoint3d(10, 5, 2)));
    ASSERT_EQ(4u, lukovi.size());
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(AcGiWorldGeometry::Primitive::kCircularArc, lukovi[i]->kind);
        EXPECT_EQ((Adesk::LongPtr)(1 + i % 2), lukovi[i]->selectionMarker);
        const AcGePoint3d centar = i < 2 ? AcGePoint3d(0, 0, 2) : AcGePoint3d(10, 5, 2);
        EXPECT_NEAR(0.6, lukovi[i]->points[0].distanceTo(centar), 1e-9);
    }
    AcGePoint3d dole, gore;
    ASSERT_EQ(Acad::eOk, e->GetExtents(dole, gore));
    EXPECT_TRUE(dole.isEqualTo(AcGePoint3d(-0.6, -0.6, 0)));
    EXPECT_TRUE(gore.isEqualTo(AcGePoint3d(10.6, 5.6, 0)));
    EXPECT_EQ(2, e->GetBrojSipki(1));
    e->close();

    ClElemPPresek* van = Element({AcGePoint3d(0, 0, 0)}, 0);
    EXPECT_EQ(0, van->GetBrojSipki(1));
    EXPECT_EQ(1, van->GetBrojSipki(0));
    van->close();

    ClElemPPresek* prazan = Element({});
    AcGiWorldDraw nista;
    prazan->worldDraw(&nista);
    EXPECT_TRUE(nista.geometry().primitives().empty());
    EXPECT_EQ(Acad::eDegenerateGeometry, prazan->GetExtents(dole, gore));
    EXPECT_EQ(0, prazan->GetBrojSipki(0));
    prazan->close();
}
// A label kind draws the label beside the circles: leaders to each bar with the text (kind 1),
// the number alone at each label point (kind 3).
TEST_F(LegacySectionElementTest, TheLabelOfItsKind)
{
    SetUpPosition();
    SetFilter(0, 0);
    AcDbDatabase* stari = acdbHostApplicationServices()->workingDatabase();
    acdbHostApplicationServices()->setWorkingDatabase(&m_db);
    const struct
    {
        int tip;
        size_t linija;
    } redovi[] = {{1, 2 + 1 + 1}, {3, 0}};
    for (const auto& r : redovi)
    {
        ClElemPPresek* e = Element({AcGePoint3d(0, 0, 0), AcGePoint3d(10, 0, 0)});
        ASSERT_NE(nullptr, e);
        ASSERT_EQ(Acad::eOk, e->upgradeOpen());
        e->SetKota(r.tip, AcGePoint3d(5, 20, 0), AcGePoint3d(30, 20, 0),
                   {AcGePoint3d(0, -5, 0), AcGePoint3d(10, -5, 0)});
        AcGiWorldDraw wd;
        e->worldDraw(&wd);
        size_t krugova = 0, linija = 0, tekstova = 0;
        for (const auto& p : wd.geometry().primitives())
        {
            krugova += p.kind == AcGiWorldGeometry::Primitive::kCircle && p.radius == 0.6;
            linija += p.kind == AcGiWorldGeometry::Primitive::kPolyline && p.points.size() == 2;
            tekstova += p.kind == AcGiWorldGeometry::Primitive::kText;
        }
        EXPECT_EQ(2u, krugova) << r.tip;
        EXPECT_LE(r.linija, linija) << r.tip;
        EXPECT_GT(tekstova, 0u) << r.tip;
        e->close();
    }
    acdbHostApplicationServices()->setWorkingDatabase(stari);
}

// Drawn into a legacy context: the circles once where the element stands in model space, once per
// insertion of its block, moved by each insertion.
TEST_F(LegacySectionElementTest, DrawnToAContextOncePerInsertion)
{
    SetUpPosition();
    AcDbBlockTable* t = nullptr;
    ASSERT_EQ(Acad::eOk, m_db.getBlockTable(t, AcDb::kForWrite));
    auto* blok = new AcDbBlockTableRecord;
    blok->setName(L"B");
    t->add(blok);
    const AcDbObjectId idBloka = blok->objectId();
    AcDbBlockTableRecord* model = nullptr;
    t->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    t->close();
    auto* uBloku = new ClElemPPresek;
    uBloku->SetParentId(m_pozicija);
    uBloku->SetPresek({AcGePoint3d(0, 0, 0), AcGePoint3d(10, 5, 0)});
    AcDbObjectId id;
    ASSERT_EQ(Acad::eOk, blok->appendAcDbEntity(id, uBloku));
    blok->close();
    for (double x : {1000.0, 2000.0})
    {
        auto* ref = new AcDbBlockReference(AcGePoint3d(x, 0, 0), idBloka);
        ASSERT_EQ(Acad::eOk, model->appendAcDbEntity(id, ref));
        ref->close();
    }
    model->close();
    const SLegacyDrawData podaci{5, 0};
    CKrugoviDC dc;
    uBloku->DrawToDC(dc, podaci);
    ASSERT_EQ(4u, dc.m_centri.size());
    const AcGePoint3d centri[] = {{1000, 0, 0}, {1010, 5, 0}, {2000, 0, 0}, {2010, 5, 0}};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(dc.m_centri[i].isEqualTo(centri[i])) << i;
    EXPECT_DOUBLE_EQ(0.6, dc.m_poluprecnik);
    EXPECT_EQ(5, dc.m_boja);
    EXPECT_EQ(1, dc.m_puni);
    EXPECT_EQ(4, uBloku->GetBrojSipki(0));
    uBloku->close();

    ClElemPPresek* uModelu = Element({AcGePoint3d(3, 4, 0)});
    CKrugoviDC jednom;
    uModelu->DrawToDC(jednom, podaci);
    ASSERT_EQ(1u, jednom.m_centri.size());
    EXPECT_TRUE(jednom.m_centri[0].isEqualTo(AcGePoint3d(3, 4, 0)));
    uModelu->close();
}

// Moving to another position: out of the old one's list into the new one's, its reactor
// following; a number the formwork lacks changes nothing.
TEST_F(LegacySectionElementTest, ChangePozicijaMovesBetweenLists)
{
    SetUpPosition();
    const AcDbObjectId druga = DodajPoziciju(7);
    ClElemPPresek* e = Element({AcGePoint3d(0, 0, 0)});
    const AcDbObjectId id = e->objectId();
    e->close();
    ClPozicijaSipkeBase* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, m_pozicija, AcDb::kForWrite));
    p->GetChildrenArray(ClElemPPresek::desc())->AddUnique(id);
    p->close();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(e, id, AcDb::kForWrite));
    e->addPersistentReactor(m_pozicija);
    ClS3App* koren = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(koren, m_koren, AcDb::kForRead));
    const AcDbObjectId oplata = koren->GetOplate().GetAt(0);
    koren->close();

    AcDbObjectId nova;
    EXPECT_TRUE(e->ChangePozicija(nova, oplata, 9).isNull());
    EXPECT_EQ(m_pozicija, e->GetParentId());
    EXPECT_EQ(druga, e->ChangePozicija(nova, oplata, 7));
    EXPECT_EQ(druga, nova);
    EXPECT_EQ(druga, e->GetParentId());
    EXPECT_TRUE(e->hasPersistentReactor(druga));
    EXPECT_FALSE(e->hasPersistentReactor(m_pozicija));
    e->close();
    EXPECT_FALSE(Navodi(m_pozicija, id));
    EXPECT_TRUE(Navodi(druga, id));
}

// A primary copy is the plain host clone (its position's list is left alone); a secondary
// request makes none. Erasing answers success. The centre and nearest snaps of marker 1 offer
// every section point, nothing else does.
TEST_F(LegacySectionElementTest, CloneEraseAndSnaps)
{
    SetUpPosition();
    ClElemPPresek* e = Element({AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0)});
    AcDbBlockTable* t = nullptr;
    ASSERT_EQ(Acad::eOk, m_db.getBlockTable(t, AcDb::kForRead));
    AcDbBlockTableRecord* model = nullptr;
    t->getAt(ACDB_MODEL_SPACE, model, AcDb::kForWrite);
    t->close();
    AcDbIdMapping mapa;
    AcDbObject* kopija = nullptr;
    EXPECT_EQ(Acad::eOk, e->deepClone(model, kopija, mapa, false));
    EXPECT_EQ(nullptr, kopija);
    ASSERT_EQ(Acad::eOk, e->deepClone(model, kopija, mapa, true));
    model->close();
    auto* k = ClElemPPresek::cast(kopija);
    ASSERT_NE(nullptr, k);
    ASSERT_EQ(2u, k->GetPresek().size());
    EXPECT_TRUE(k->GetPresek()[1].isEqualTo(AcGePoint3d(3, 4, 0)));
    EXPECT_EQ(m_pozicija, k->GetParentId());
    const AcDbObjectId idKopije = k->objectId();
    k->close();
    EXPECT_FALSE(Navodi(m_pozicija, idKopije));

    const struct
    {
        AcDb::OsnapMode mod;
        Adesk::LongPtr marker;
        int tacaka;
    } redovi[] = {{AcDb::kOsModeCen, 1, 2},
                  {AcDb::kOsModeNear, 1, 2},
                  {AcDb::kOsModeEnd, 1, 0},
                  {AcDb::kOsModeCen, 2, 0},
                  {AcDb::kOsModeCen, 0, 0}};
    for (const auto& r : redovi)
    {
        AcGePoint3dArray tacke;
        AcDbIntArray ids;
        EXPECT_EQ(Acad::eOk, e->getOsnapPoints(r.mod, r.marker, AcGePoint3d(), AcGePoint3d(), AcGeMatrix3d(),
                                               tacke, ids));
        EXPECT_EQ(r.tacaka, tacke.length()) << r.mod << " " << r.marker;
    }
    ASSERT_EQ(Acad::eOk, e->upgradeOpen());
    EXPECT_EQ(Acad::eOk, e->erase());
    EXPECT_TRUE(e->isErased());
    e->close();
}
// The position counts the bars of its sections with its other bars: those counted in the
// specification, or all of them.
TEST_F(LegacySectionElementTest, ThePositionCountsItsSections)
{
    SetUpPosition();
    ClPozicijaSipkeBase* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, m_pozicija, AcDb::kForWrite));
    for (const auto& [tacaka, specifikacija] : {std::pair{3, 1}, std::pair{2, 0}})
    {
        auto* e = new ClElemPPresek;
        e->SetPresek(std::vector<AcGePoint3d>((size_t)tacaka));
        e->SetSpecifikacija(specifikacija);
        ASSERT_EQ(Acad::eOk, p->GetChildrenArray(ClElemPPresek::desc())->AppendEntity(e));
        e->close();
    }
    EXPECT_EQ(3, p->GetPieceCount(1));
    EXPECT_EQ(5, p->GetPieceCount(0));
    p->close();
}

// The data the element is drawn with come from its position: the diameter, scaled by the
// element's matrix for drawing, the stirrup flag, number and steel, a spiral's pitch, and the
// colour of the sub-kind asked for. Without its position it has none and keeps what it held.
TEST_F(LegacySectionElementTest, DrawDataFromThePosition)
{
    SetUpPosition();
    {
        ClPozicijaSipkeBase* p = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(p, m_pozicija, AcDb::kForWrite));
        static_cast<CPozicija*>(p)->SetCelikIUzengija(2, 1);
        p->close();
    }
    ClElemPPresek* e = Element({AcGePoint3d(0, 0, 0)});
    ASSERT_NE(nullptr, e);
    ASSERT_EQ(Acad::eOk, e->upgradeOpen());
    e->transformBy(AcGeMatrix3d::scaling(2.0));
    ClElemPPresek::SDrawData d;
    ASSERT_TRUE(e->GetDrawData(3, d));
    EXPECT_DOUBLE_EQ(1.2, d.m_dPrecnik);
    EXPECT_DOUBLE_EQ(2.4, d.m_dCrtaniPrecnik);
    EXPECT_EQ(1, d.m_bUzengija);
    EXPECT_EQ(1, d.m_nBroj);
    EXPECT_EQ(2, d.m_nCelik);
    EXPECT_FALSE(d.m_bSpirala);
    EXPECT_EQ(0.0, d.m_dKorak);
    EXPECT_EQ(ClSettings::GetKind4(3), d.m_nBoja);
    const AcDbObjectId id = e->objectId();
    e->close();

    {
        ClPozicijaSipke* p = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(p, m_pozicija, AcDb::kForWrite));
        s3poly::ClGePolyline3d spirala;
        ASSERT_EQ(1, spirala.MakeSpiral(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), 15, 10,
                                        AcGeVector3d(0, 0, 1)));
        p->SetGeometry(spirala);
        p->close();
    }
    ASSERT_EQ(Acad::eOk, acdbOpenObject(e, id, AcDb::kForRead));
    ASSERT_TRUE(e->GetDrawData(0, d));
    EXPECT_TRUE(d.m_bSpirala);
    EXPECT_DOUBLE_EQ(10.0, d.m_dKorak);
    e->close();

    ClElemPPresek sam;
    ClElemPPresek::SDrawData drzi;
    drzi.m_nBroj = 7;
    EXPECT_FALSE(sam.GetDrawData(0, drzi));
    EXPECT_EQ(7, drzi.m_nBroj);
}

// An audit of the drawing finds an element sound, open for reading or for writing, and whether
// it is asked to fix or only to report; the element stays as it was.
TEST_F(LegacySectionElementTest, AuditFindsItSound)
{
    SetUpPosition();
    for (bool popravi : {false, true})
    {
        ClElemPPresek* e = Element({AcGePoint3d(1, 2, 0), AcGePoint3d(3, 4, 0)});
        ASSERT_NE(nullptr, e);
        for (bool zaPisanje : {false, true})
        {
            if (zaPisanje)
            {
                ASSERT_EQ(Acad::eOk, e->upgradeOpen());
            }
            AcDbAuditInfo info(popravi);
            AcDbObject* objekat = e;
            EXPECT_EQ(Acad::eOk, objekat->audit(&info)) << popravi << zaPisanje;
            EXPECT_EQ(0, info.numErrors());
            EXPECT_EQ(0, info.numFixes());
            ASSERT_EQ(2u, e->GetPresek().size());
            EXPECT_TRUE(e->GetPresek()[1].isEqualTo(AcGePoint3d(3, 4, 0)));
        }
        e->close();
    }
}
} // namespace LegacySectionElementTests
