// The legacy drawn bars: the records of instances and representatives of every version, their
// quantity in blocks, the display filter, their hooks and end marks, their label data, their
// move to another position and the specifier base's record.
#include "s3convert/Config/ClSettings.h"
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/KotaSipkeString.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/SpecifikatorBase.h"
#include "testkit/LegacyZapis.h"
#include "host/AcDbBlockReference.h"
#include "host/AcDbIdMapping.h"
#include "host/AcGiWorldDraw.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DbSymbolTable.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <string>

namespace LegacyInstanceTests
{
namespace
{
using s3poly::ClGePolyline3d;

// A variable position: it keeps no constant shape.
class CVarPozicija : public ClPozicijaSipkeBase
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CVarPozicija)
    int Konstantna() const override { return 0; }
};
ACRX_DXF_DEFINE_MEMBERS(CVarPozicija, ClPozicijaSipkeBase, 0, L"PROBAVARPOZICIJA", L"Proba")

// A constant position of bars of 16.
class CPozicija16 : public ClPozicijaSipke
{
public:
    CPozicija16() { m_Fi = ClFi(L"16", 1.6, 1.58); }
};

// A concrete specifier labelling one entity.
class CSpecifikator : public ClSpecifikatorBase
{
public:
    int IsVisible() const override { return 1; }
    int IsShownByFilter() const override { return 1; }
    int AddStartHook(ClGePolyline3d&) const override { return 1; }
    int AddEndHook(ClGePolyline3d&) const override { return 1; }
    int GetTipKukePocetak() const override { return 0; }
    int GetTipKukeKraj() const override { return 0; }
    AcDbObjectId ChangePozicija(const AcDbObjectId&, int) override { return m_ParentId; }
    AcDbObjectId GetEntityId() const override { return m_id; }
    void SetEntityId(const AcDbObjectId& id) override { m_id = id; }
    AcDbObjectId m_id;
};

ClGePolyline3d Duz(double duzina)
{
    ClGePolyline3d p;
    p.AppendPoint(AcGePoint3d(0, 0, 0));
    p.AppendPoint(AcGePoint3d(duzina, 0, 0));
    return p;
}

class LegacyInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_TRUE(CVarPozicija::rxInit());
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
        deleteAcRxClass(CVarPozicija::desc());
        UnregisterLegacyClasses();
    }
    void Filter(int on, int mode)
    {
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, false, &m_db));
        static_cast<ClS3App*>(o)->SetDisplayFilter(on, mode);
        o->close();
    }
    // A new bar position of the formwork with a bar of 100 and the hook kinds; its id.
    template <class T = ClPozicijaSipke>
    AcDbObjectId Pozicija(int broj, int kukaPocetak = 0, int kukaKraj = 0)
    {
        ClOplata* oplata = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(oplata, m_oplata, AcDb::kForWrite));
        auto* p = new T;
        p->SetRedniBroj(broj);
        p->SetGeometry(Duz(100));
        EXPECT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
        oplata->close();
        const AcDbObjectId id = p->objectId();
        p->close();
        SetHooks(id, kukaPocetak, kukaKraj);
        return id;
    }
    // Rewrites the hook kinds of a position through its record.
    void SetHooks(const AcDbObjectId& id, int pocetak, int kraj)
    {
        ClPozicijaSipkeBase* p = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(p, id, AcDb::kForWrite));
        AcDbDwgFiler pisac;
        p->dwgOutFields(&pisac);
        std::vector<BYTE> b = pisac.bytes();
        // The fields after the object base, the version, the diameter record, visible, the
        // further integer, number, steel and diameter: stirrup, then the two hook kinds.
        AcDbDwgFiler osnova;
        p->S3DbObject::dwgOutFields(&osnova);
        ClFi fi = p->GetFi();
        AcDbDwgFiler fiPisac;
        fi.dwgOutFields(&fiPisac);
        const size_t kuke = osnova.bytes().size() + 4 + fiPisac.bytes().size() + 4 * 4 + 8 + 4;
        std::memcpy(&b[kuke], &pocetak, 4);
        std::memcpy(&b[kuke + 4], &kraj, 4);
        AcDbDwgFiler citac(b);
        citac.setDatabase(&m_db);
        ASSERT_EQ(Acad::eOk, p->dwgInFields(&citac));
        p->close();
    }
    // A new drawn bar of the position, along x from the origin; open for writing.
    template <class T> T* Dodaj(const AcDbObjectId& pozicija, double duzina = 100)
    {
        S3DbObject* p = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForWrite));
        auto* e = new T;
        e->SetGeometry(Duz(duzina));
        EXPECT_EQ(Acad::eOk, p->GetChildrenArray(T::desc())->AppendEntity(e));
        p->close();
        return e;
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
    void Umetni(const wchar_t* blok)
    {
        AcDbBlockTableRecord* b = Blok(blok);
        const AcDbObjectId idBloka = b->objectId();
        b->close();
        auto* ref = new AcDbBlockReference(AcGePoint3d(), idBloka);
        AcDbBlockTableRecord* model = Blok(ACDB_MODEL_SPACE);
        AcDbObjectId id;
        model->appendAcDbEntity(id, ref);
        ref->close();
        model->close();
    }
    static bool Odbijeno()
    {
        return host::CommandLineOutput().find(L"Class Version Control Break") != std::wstring::npos;
    }
    // The polyline entity's part of a record: the host's fields, the entity base and the
    // polyline.
    template <class T> static std::string Osnova()
    {
        T e;
        e.SetGeometry(Duz(40));
        AcDbDwgFiler f;
        e.S3DbPoly::dwgOutFields(&f);
        return std::string(f.bytes().begin(), f.bytes().end());
    }
    // The instance base's fields of a version, each set apart from its creation value.
    static std::string Baza(int verzija)
    {
        CLegacyZapis z;
        z.I(verzija);
        if (verzija >= 6) z.I(0);
        if (verzija >= 5) z.V(1, 2, 0).I(1);
        if (verzija >= 4) z.A(L"gore", 64);
        z.I(1).I(1).I(4).I(1).I(1).I(1).I(1);
        return z.R(CLegacyZapis().I(1).Id(0).I(1).Id(0).I(0).Bajtovi()).Bajtovi();
    }

    AcDbDatabase m_db;
    AcDbDatabase* m_pStari = nullptr;
    AcDbObjectId m_oplata;
};

// Versions 3 to 6 of the base, version 1 of each concrete class: older versions keep the
// creation values of the fields they lack (empty text, no offset, one-sided, label shown);
// stored dependents are dropped; other versions are refused.
TEST_F(LegacyInstanceTest, RecordVersions)
{
    const struct
    {
        int verzija, konkretna;
        bool cita;
        const wchar_t* tekst;
        double pomakX;
        int obostrano, prikazOznake;
    } redovi[] = {
        {2, 1, false, L"", 0, 0, 0},    {3, 1, true, L"", 0, 0, 1},     {4, 1, true, L"gore", 0, 0, 1},
        {5, 1, true, L"gore", 1, 1, 1}, {6, 1, true, L"gore", 1, 1, 0}, {7, 1, false, L"", 0, 0, 0},
        {6, 2, false, L"", 0, 0, 0},    {6, 0, false, L"", 0, 0, 0},
    };
    for (const auto& r : redovi)
        for (bool reprezent : {false, true})
        {
            SCOPED_TRACE(testing::Message()
                         << r.verzija << "/" << r.konkretna << (reprezent ? " reprezent" : ""));
            host::ClearCommandLineOutput();
            CLegacyZapis z;
            z.R(reprezent ? Osnova<ClReprezent>() : Osnova<ClInstanca>()).R(Baza(r.verzija)).I(r.konkretna);
            if (reprezent) z.I(2).I(3);
            std::unique_ptr<ClInstancaBase> e(reprezent ? (ClInstancaBase*)new ClReprezent : new ClInstanca);
            AcDbDwgFiler f = z.Filer(&m_db);
            const Acad::ErrorStatus es = e->dwgInFields(&f);
            EXPECT_EQ(r.cita, es == Acad::eOk);
            EXPECT_EQ(!r.cita, Odbijeno());
            if (!r.cita) continue;
            EXPECT_STREQ(r.tekst, e->Tekst());
            EXPECT_DOUBLE_EQ(r.pomakX, e->GetPomakOznake().x);
            EXPECT_EQ(r.obostrano, e->GetObostrano());
            EXPECT_EQ(r.prikazOznake, e->GetPrikazOznake());
            EXPECT_EQ(1, e->GetPrikazZaobljen());
            EXPECT_EQ(1, e->GetPrikazSaDebljinom());
            EXPECT_EQ(4, e->GetBrojKomada());
            EXPECT_EQ(1, e->GetPokazivacPocetak());
            EXPECT_EQ(1, e->GetStranaKraj());
            EXPECT_EQ(0, e->GetDetalji().GetCount());
            EXPECT_EQ(-1, e->GetDetalji().GetCurrent());
            EXPECT_EQ(reprezent ? 2 : 0, e->GetTipKukePocetak());
            ClGePolyline3d g;
            e->GetStoredGeometry(g);
            EXPECT_DOUBLE_EQ(40.0, g.GetTotalLength());
            // What was read writes the current version and reads back the same.
            AcDbDwgFiler pisac;
            ASSERT_EQ(Acad::eOk, e->dwgOutFields(&pisac));
            std::unique_ptr<ClInstancaBase> opet(reprezent ? (ClInstancaBase*)new ClReprezent
                                                           : new ClInstanca);
            AcDbDwgFiler citac(pisac.bytes());
            ASSERT_EQ(Acad::eOk, opet->dwgInFields(&citac));
            AcDbDwgFiler drugi;
            opet->dwgOutFields(&drugi);
            EXPECT_EQ(pisac.bytes(), drugi.bytes());
        }
}

// A record cut anywhere is refused; the specifier base adds its own version 1 and refuses
// others.
TEST_F(LegacyInstanceTest, CutRecordsAndTheSpecifierBase)
{
    const std::string cela = CLegacyZapis().R(Osnova<ClReprezent>()).R(Baza(6)).I(1).I(2).I(3).Bajtovi();
    for (size_t n : {cela.size() - 1, cela.size() - 9, cela.size() - 40})
    {
        ClReprezent e;
        AcDbDwgFiler f(std::vector<BYTE>(cela.begin(), cela.begin() + (long)n));
        EXPECT_NE(Acad::eOk, e.dwgInFields(&f)) << n;
    }
    for (int verzija : {0, 1, 2})
    {
        host::ClearCommandLineOutput();
        CSpecifikator s;
        AcDbDwgFiler f = CLegacyZapis().R(Osnova<CSpecifikator>()).R(Baza(6)).I(verzija).Filer();
        EXPECT_EQ(verzija == 1, s.dwgInFields(&f) == Acad::eOk) << verzija;
        EXPECT_EQ(verzija != 1, Odbijeno()) << verzija;
    }
    CSpecifikator s;
    EXPECT_EQ(0, s.AddVertexAt(AcGePoint3d(10, 0, 0)));
}

// The count alone without the flag; with it twice for two sides and once per model-space
// insertion of a block that holds the bar.
TEST_F(LegacyInstanceTest, QuantityInBlocks)
{
    const struct
    {
        int obostrano, umetanja;
        bool uBloku;
        int saFlagom;
    } redovi[] = {
        {1, 2, true, 12}, {0, 2, true, 6},  {1, 0, true, 0},
        {0, 1, true, 3},  {1, 0, false, 6}, {0, 0, false, 3},
    };
    int blok = 0;
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(testing::Message() << r.obostrano << " " << r.umetanja << " " << r.uBloku);
        auto* e = new ClInstanca;
        e->SetBrojKomada(3);
        e->SetObostrano(r.obostrano);
        const std::wstring ime = L"B" + std::to_wstring(++blok);
        AcDbBlockTableRecord* b = Blok(r.uBloku ? ime.c_str() : ACDB_MODEL_SPACE);
        AcDbObjectId id;
        ASSERT_EQ(Acad::eOk, b->appendAcDbEntity(id, e));
        b->close();
        for (int i = 0; i < r.umetanja; ++i)
            Umetni(ime.c_str());
        EXPECT_EQ(3, e->GetKolicina(0));
        EXPECT_EQ(r.saFlagom, e->GetKolicina(1));
        e->close();
    }
}

// Filter mode 1 shows only bars counted 0, 2 hides instances but not representatives, 3 and
// 4 show only bars of variable positions, 5 none; with the filter off everything is shown,
// also what is hidden itself or whose position is.
TEST_F(LegacyInstanceTest, DisplayFilter)
{
    const AcDbObjectId konstantna = Pozicija(1);
    const AcDbObjectId promenljiva = Pozicija<CVarPozicija>(2);
    ClInstanca* instanca = Dodaj<ClInstanca>(konstantna);
    const AcDbObjectId idInstance = instanca->objectId();
    instanca->close();
    ClReprezent* reprezent = Dodaj<ClReprezent>(konstantna);
    reprezent->SetBrojKomada(0);
    const AcDbObjectId idReprezent = reprezent->objectId();
    reprezent->close();
    ClReprezent* var = Dodaj<ClReprezent>(promenljiva);
    const AcDbObjectId idVar = var->objectId();
    var->close();
    const struct
    {
        int on, mode;
        int instanca, reprezent, var;
    } redovi[] = {
        {1, 0, 1, 1, 1}, {1, 1, 0, 1, 0}, {1, 2, 0, 1, 1}, {1, 3, 0, 0, 1},
        {1, 4, 0, 0, 1}, {1, 5, 0, 0, 0}, {1, 6, 1, 1, 1}, {0, 5, 1, 1, 1},
    };
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(testing::Message() << r.on << " " << r.mode);
        Filter(r.on, r.mode);
        const std::pair<AcDbObjectId, int> entiteti[] = {
            {idInstance, r.instanca}, {idReprezent, r.reprezent}, {idVar, r.var}};
        for (const auto& [id, vidljiv] : entiteti)
        {
            S3DbEntity* e = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(e, id, AcDb::kForRead));
            EXPECT_EQ(vidljiv, e->IsVisible());
            e->close();
        }
    }
}

// A bar whose parent is no bar position is hidden, told once for the drawing, and draws
// nothing.
TEST_F(LegacyInstanceTest, WithoutItsPositionHidden)
{
    const AcDbObjectId pozicija = Pozicija(1);
    ClInstanca* e = Dodaj<ClInstanca>(pozicija);
    EXPECT_EQ(1, e->IsVisible());
    e->SetParentId(m_oplata); // a parent that is no bar position
    host::ClearCommandLineOutput();
    EXPECT_EQ(0, e->IsVisible());
    EXPECT_EQ(0, e->IsVisible());
    const std::wstring izlaz = host::CommandLineOutput();
    EXPECT_EQ(izlaz.find(L"not shown"), izlaz.rfind(L"not shown"));
    EXPECT_NE(std::wstring::npos, izlaz.find(L"not shown"));
    AcGiWorldDraw wd;
    EXPECT_TRUE(e->worldDraw(&wd));
    EXPECT_TRUE(wd.geometry().primitives().empty());
    e->SetParentId(pozicija);
    e->close();
    ClPozicijaSipke* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForRead));
    EXPECT_EQ(1, p->GetPieceCount(1));
    p->close();
}

// Without a hook kind a set end mark draws a stroke as long as the label height at the
// drawing's scale, at 45 degrees to the bar; a representative's hook kind builds the
// position's hook; an instance takes the position's hooks.
TEST_F(LegacyInstanceTest, HooksAndEndMarks)
{
    const AcDbObjectId pozicija = Pozicija(1);
    const double duzinaOznake = ClS3App::GetDrawingScale(&m_db) * ClSettings::ScaleTextHeight(1.0);
    ASSERT_GT(duzinaOznake, 0);
    ClReprezent* r = Dodaj<ClReprezent>(pozicija);
    r->SetPokazivacPocetak(1);
    AcGiWorldDraw wd;
    ASSERT_TRUE(r->worldDraw(&wd));
    const auto& prim = wd.geometry().primitives();
    ASSERT_EQ(2u, prim.size());
    EXPECT_EQ(ClSettings::GetValue(0, 0), prim[0].color);
    ASSERT_EQ(2u, prim[0].points.size());
    // The mark ends at the bar's start and leaves it at 45 degrees.
    const AcGePoint3d a = prim[0].points[0], b = prim[0].points[1];
    const AcGePoint3d pocetak(0, 0, 0);
    const AcGePoint3d slobodan = a.isEqualTo(pocetak) ? b : a;
    EXPECT_TRUE(a.isEqualTo(pocetak) || b.isEqualTo(pocetak));
    const AcGeVector3d oznaka = slobodan - pocetak;
    EXPECT_NEAR(duzinaOznake, oznaka.length(), 1e-9);
    EXPECT_NEAR(std::numbers::pi / 4, std::acos(std::fabs(oznaka.x) / oznaka.length()), 1e-9);

    // A hook kind at the start: the hook's segments instead of the mark.
    r->SetTipKukePocetak(1);
    ClGePolyline3d g;
    r->GetGeometry(g);
    EXPECT_GT(g.GetSegmentCount(), 2);
    EXPECT_GT(g.GetTotalLength(), 100 + 1);
    // No mark, no hook: the bar alone.
    r->SetTipKukePocetak(0);
    r->SetPokazivacPocetak(0);
    r->GetGeometry(g);
    EXPECT_EQ(1, g.GetSegmentCount());
    r->close();

    SetHooks(pozicija, 1, 1);
    ClInstanca* e = Dodaj<ClInstanca>(pozicija);
    e->SetPokazivacPocetak(1);
    EXPECT_EQ(1, e->GetTipKukePocetak());
    ClGePolyline3d saKukama;
    e->GetGeometry(saKukama);
    ClPozicijaSipke* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForRead));
    ClGePolyline3d ocekivana = Duz(100);
    p->GetGeometryWithStartHook(ocekivana);
    p->GetGeometryWithEndHook(ocekivana);
    p->close();
    EXPECT_TRUE(ocekivana.IsEqual(saKukama));
    e->close();
}

// The label data: the position's number, diameter and length, the instance's count, sides
// and text; a spiral prints its pitch and no length.
TEST_F(LegacyInstanceTest, LabelData)
{
    const AcDbObjectId pozicija = Pozicija(7);
    ClInstanca* e = Dodaj<ClInstanca>(pozicija);
    e->SetBrojKomada(3);
    e->SetObostrano(1);
    e->SetTekst(L" gore");
    ClKotaSipkeString oznaka;
    e->FillLabelString(oznaka);
    oznaka.Format();
    EXPECT_STREQ(L"%%p3%%cx100 gore", oznaka.GetText());
    oznaka.FormatSaPozicijom();
    EXPECT_STREQ(L"[7]\u00b13%%c gore", oznaka.GetText());
    e->close();

    ClReprezent* r = Dodaj<ClReprezent>(pozicija);
    r->SetBrojKomada(2);
    ClKotaSipkeString samo;
    r->FillLabelString(samo);
    samo.Format();
    EXPECT_STREQ(L"2%%c", samo.GetText());
    r->close();
}

// A vertex goes in where the point lies on the bar, nowhere else.
TEST_F(LegacyInstanceTest, AddVertexAt)
{
    ClInstanca* e = Dodaj<ClInstanca>(Pozicija(1));
    AcGeMatrix3d pomak;
    pomak.entry[1][3] = 10;
    e->TransformMatrix(pomak);
    EXPECT_EQ(0, e->AddVertexAt(AcGePoint3d(30, 0, 0)));
    EXPECT_EQ(1, e->AddVertexAt(AcGePoint3d(30, 10, 0)));
    ClGePolyline3d g;
    e->GetStoredGeometry(g);
    ASSERT_EQ(2, g.GetSegmentCount());
    AcGePoint3d p;
    g.PGetAt(1, p);
    EXPECT_TRUE(p.isEqualTo(AcGePoint3d(30, 0, 0)));
    e->close();
}

// A move to another position of the formwork: out of the old list into the new one, the new
// parent its reactor; a number the formwork lacks changes nothing and is told.
TEST_F(LegacyInstanceTest, ChangePozicija)
{
    const AcDbObjectId stara = Pozicija(1), nova = Pozicija(2);
    ClInstanca* e = Dodaj<ClInstanca>(stara);
    ClReprezent* r = Dodaj<ClReprezent>(stara);
    host::ClearCommandLineOutput();
    EXPECT_TRUE(e->ChangePozicija(m_oplata, 9).isNull());
    EXPECT_NE(std::wstring::npos, host::CommandLineOutput().find(L"ClInstanca::ChangePozicija"));
    EXPECT_EQ(stara, e->GetParentId());
    EXPECT_TRUE(e->hasPersistentReactor(stara));
    EXPECT_EQ(nova, e->ChangePozicija(m_oplata, 2));
    EXPECT_EQ(nova, r->ChangePozicija(m_oplata, 2));
    for (S3DbEntity* x : {(S3DbEntity*)e, (S3DbEntity*)r})
    {
        EXPECT_EQ(nova, x->GetParentId());
        EXPECT_TRUE(x->hasPersistentReactor(nova));
        EXPECT_FALSE(x->hasPersistentReactor(stara));
    }
    const AcDbObjectId idE = e->objectId(), idR = r->objectId();
    e->close();
    r->close();
    ClPozicijaSipke* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, stara, AcDb::kForRead));
    EXPECT_EQ(0, p->GetInstance().GetCount());
    EXPECT_EQ(0, p->GetReprezenti().GetCount());
    p->close();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, nova, AcDb::kForRead));
    EXPECT_EQ(1, p->GetInstance().Contains(idE));
    EXPECT_EQ(1, p->GetReprezenti().Contains(idR));
    EXPECT_EQ(2, p->GetPieceCount(0));
    p->close();
}

// A representative's own erase answers success and does nothing more: the erase goes on, the
// position drops it from its list as for any child, its other bars and the command line are
// left alone; it comes back as it was.
TEST_F(LegacyInstanceTest, ARepresentativeErasesPlainly)
{
    const AcDbObjectId pozicija = Pozicija(1);
    ClInstanca* e = Dodaj<ClInstanca>(pozicija);
    const AcDbObjectId idInstance = e->objectId();
    e->close();
    ClReprezent* r = Dodaj<ClReprezent>(pozicija);
    r->SetBrojKomada(4);
    const AcDbObjectId idReprezent = r->objectId();
    host::ClearCommandLineOutput();
    ASSERT_EQ(Acad::eOk, r->erase());
    EXPECT_TRUE(r->isErased());
    r->close();
    EXPECT_EQ(L"", host::CommandLineOutput());
    ClPozicijaSipke* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForRead));
    EXPECT_EQ(0, p->GetReprezenti().Contains(idReprezent));
    EXPECT_EQ(1, p->GetInstance().Contains(idInstance));
    p->close();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(e, idInstance, AcDb::kForRead));
    EXPECT_FALSE(e->isErased());
    e->close();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(r, idReprezent, AcDb::kForWrite, true));
    ASSERT_EQ(Acad::eOk, r->erase(false));
    EXPECT_FALSE(r->isErased());
    EXPECT_EQ(4, r->GetBrojKomada());
    r->close();
}

// A primary copy of an instance or a representative joins its position's list with the position
// as its only persistent reactor, while the working drawing is theirs; a secondary request makes
// no copy.
TEST_F(LegacyInstanceTest, CopiesJoinTheirPosition)
{
    const AcDbObjectId pozicija = Pozicija(1);
    ClInstanca* instanca = Dodaj<ClInstanca>(pozicija);
    ClReprezent* reprezent = Dodaj<ClReprezent>(pozicija);
    AcDbDatabase drugi;
    for (bool svoj : {true, false})
    {
        SCOPED_TRACE(svoj);
        acdbHostApplicationServices()->setWorkingDatabase(svoj ? &m_db : &drugi);
        for (ClInstancaBase* e : {(ClInstancaBase*)instanca, (ClInstancaBase*)reprezent})
        {
            AcDbBlockTableRecord* model = Blok(ACDB_MODEL_SPACE);
            AcDbIdMapping mapa;
            AcDbObject* kopija = nullptr;
            EXPECT_EQ(Acad::eOk, e->deepClone(model, kopija, mapa, false));
            EXPECT_EQ(nullptr, kopija);
            ASSERT_EQ(Acad::eOk, e->deepClone(model, kopija, mapa, true));
            model->close();
            ASSERT_NE(nullptr, kopija);
            const AcDbObjectId id = kopija->objectId();
            EXPECT_EQ(svoj, kopija->hasPersistentReactor(pozicija)) << e->isA()->name();
            EXPECT_EQ(svoj ? 1u : 0u, kopija->persistentReactors().size());
            kopija->close();
            ClPozicijaSipke* p = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForRead));
            EXPECT_EQ(svoj ? 1 : 0, p->GetInstance().Contains(id) + p->GetReprezenti().Contains(id));
            p->close();
        }
    }
    acdbHostApplicationServices()->setWorkingDatabase(&m_db);
    instanca->close();
    reprezent->close();
}

// An instance given a new shape gives it to its position, in the position's frame, and to the
// other instances, each in its own frame; a change that leaves the shape as it was changes
// nothing.
TEST_F(LegacyInstanceTest, AChangedInstanceReshapesThePosition)
{
    const AcDbObjectId pozicija = Pozicija(1);
    ClInstanca* menja = Dodaj<ClInstanca>(pozicija);
    ClInstanca* druga = Dodaj<ClInstanca>(pozicija);
    ClGePolyline3d pomerena = Duz(100);
    pomerena.SetLCS(AcGeMatrix3d::rotation(0.5, AcGeVector3d(0, 0, 1)));
    druga->SetGeometry(pomerena);
    const AcDbObjectId idDruge = druga->objectId();
    druga->close();
    menja->SetBrojKomada(2); // the shape stays
    menja->close();
    ClPozicijaSipke* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForRead));
    EXPECT_TRUE(p->GetGeometry().IsEqual(Duz(100)));
    const AcGeMatrix3d okvirPozicije = p->GetGeometry().GetLCS();
    const AcDbObjectId idMenja = p->GetInstance().GetAt(0);
    p->close();

    ASSERT_EQ(Acad::eOk, acdbOpenObject(menja, idMenja, AcDb::kForWrite));
    ClGePolyline3d l = Duz(100);
    l.AppendPoint(AcGePoint3d(100, 40, 0));
    l.SetLCS(AcGeMatrix3d::rotation(1.0, AcGeVector3d(0, 0, 1)));
    menja->SetGeometry(l);
    menja->close();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForRead));
    EXPECT_TRUE(p->GetGeometry().IsEqual(l));
    EXPECT_TRUE(p->GetGeometry().GetLCS().isEqualTo(okvirPozicije));
    p->close();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(druga, idDruge, AcDb::kForRead));
    ClGePolyline3d njen;
    druga->GetStoredGeometry(njen);
    druga->close();
    EXPECT_TRUE(njen.IsEqual(l));
    EXPECT_TRUE(njen.GetLCS().isEqualTo(pomerena.GetLCS()));
}

// While a drawn bar of its position lies on a locked layer, an instance refuses grip moves,
// splits and extends.
TEST_F(LegacyInstanceTest, EditingRefusedOnALockedPosition)
{
    const AcDbObjectId pozicija = Pozicija(1);
    ClInstanca* e = Dodaj<ClInstanca>(pozicija);
    AcDbIntArray prva;
    prva.append(0);
    const AcGeVector3d pomak(0, 5, 0);
    AcGeDoubleArray param;
    param.append(50);
    AcDbVoidPtrArray delovi;
    auto izmene = [&]
    {
        // In this order: the extended bar still runs along x.
        return std::vector<Acad::ErrorStatus>{e->extend(true, AcGePoint3d(-10, 0, 0)),
                                              e->getSplitCurves(param, delovi),
                                              e->moveGripPointsAt(prva, pomak)};
    };
    for (Acad::ErrorStatus es : izmene())
        EXPECT_EQ(Acad::eOk, es);
    EXPECT_EQ(2, delovi.length());
    for (int i = 0; i < delovi.length(); ++i)
        delete static_cast<AcDbObject*>(delovi[i]);
    delovi.removeAll();

    AcDbLayerTable* slojevi = nullptr;
    ASSERT_EQ(Acad::eOk, m_db.getLayerTable(slojevi, AcDb::kForWrite));
    auto* sloj = new AcDbLayerTableRecord;
    sloj->setName(L"K");
    AcDbObjectId idSloja;
    slojevi->add(idSloja, sloj);
    sloj->close();
    slojevi->close();
    ClReprezent* r = Dodaj<ClReprezent>(pozicija);
    r->setLayer(L"K");
    r->close();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(sloj, idSloja, AcDb::kForWrite));
    sloj->setIsLocked(true);
    sloj->close();
    for (Acad::ErrorStatus es : izmene())
        EXPECT_EQ(Acad::eInvalidInput, es);
    EXPECT_EQ(0, delovi.length());
    e->close();
}

// The end snaps of a picked segment: the end mark and a bend put in by rounding give none,
// every other drawn segment those of the stored segment it stands for.
TEST_F(LegacyInstanceTest, SnapsOnTheStoredSegments)
{
    ClInstanca* e = Dodaj<ClInstanca>(Pozicija(1));
    ClGePolyline3d l = Duz(100);
    l.AppendPoint(AcGePoint3d(100, 40, 0));
    e->SetGeometry(l);
    e->SetPokazivacPocetak(1);
    const std::vector<AcGePoint3d> prvi{{0, 0, 0}, {100, 0, 0}}, drugi{{100, 0, 0}, {100, 40, 0}}, nista;
    const struct
    {
        int zaobljen, marker;
        const std::vector<AcGePoint3d>& tacke;
    } redovi[] = {
        {0, 1, nista}, {0, 2, prvi}, {0, 3, drugi}, {0, 4, nista}, {0, 0, nista},
        {1, 1, nista}, {1, 2, prvi}, {1, 3, nista}, {1, 4, drugi}, {1, 5, nista},
    };
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(testing::Message() << r.zaobljen << " " << r.marker);
        e->SetPrikazZaobljen(r.zaobljen);
        AcGePoint3dArray tacke;
        AcDbIntArray ids;
        ASSERT_EQ(Acad::eOk, e->getOsnapPoints(AcDb::kOsModeEnd, r.marker, AcGePoint3d(), AcGePoint3d(),
                                               AcGeMatrix3d(), tacke, ids));
        ASSERT_EQ((int)r.tacke.size(), tacke.length());
        for (int i = 0; i < tacke.length(); ++i)
            EXPECT_TRUE(tacke[i].isEqualTo(r.tacke[(size_t)i])) << i;
    }
    e->close();
}

// Drawn with the bar's width: the segments, then one host polyline as wide as the position's
// diameter carried into the drawing by the entity's scale; none for an explode or a proxy image,
// none drawn plainly.
TEST_F(LegacyInstanceTest, DrawnWithTheBarsWidth)
{
    ClInstanca* e = Dodaj<ClInstanca>(Pozicija<CPozicija16>(1));
    e->TransformMatrix(AcGeMatrix3d::scaling(2.0));
    const struct
    {
        int saDebljinom;
        AcGiRegenType regen;
        bool siroka;
    } redovi[] = {
        {1, kAcGiStandardDisplay, true},
        {1, kAcGiForExplode, false},
        {1, kAcGiSaveWorldDrawForProxy, false},
        {0, kAcGiStandardDisplay, false},
    };
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(testing::Message() << r.saDebljinom << " " << r.regen);
        e->SetPrikazSaDebljinom(r.saDebljinom);
        AcGiWorldDraw wd;
        wd.setRegenType(r.regen);
        ASSERT_TRUE(e->worldDraw(&wd));
        const auto& prim = wd.geometry().primitives();
        ASSERT_EQ(r.siroka ? 2u : 1u, prim.size());
        EXPECT_EQ(AcGiWorldGeometry::Primitive::kPolyline, prim[0].kind);
        EXPECT_TRUE(prim[0].points.back().isEqualTo(AcGePoint3d(200, 0, 0)));
        if (!r.siroka) continue;
        EXPECT_EQ(AcGiWorldGeometry::Primitive::kPline, prim[1].kind);
        ASSERT_FALSE(prim[1].widths.empty());
        for (const auto& [od, doKraja] : prim[1].widths)
        {
            EXPECT_DOUBLE_EQ(3.2, od);
            EXPECT_DOUBLE_EQ(3.2, doKraja);
        }
    }
    e->close();
}

// A spiral whose label is shown draws, in the label colour, a line beside its axis shifted by
// the label offset, a stroke from each end back to the axis, and its label text with the
// pitch; with the label switched off only the spiral.
TEST_F(LegacyInstanceTest, SpiralLabel)
{
    const AcDbObjectId pozicija = Pozicija(3);
    ClGePolyline3d spirala;
    ASSERT_EQ(
        1, spirala.MakeSpiral(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), 15, 10, AcGeVector3d(0, 0, 1)));
    ClPozicijaSipke* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForWrite));
    p->SetGeometry(spirala);
    p->close();
    ClInstanca* e = Dodaj<ClInstanca>(pozicija);
    e->SetGeometry(spirala);
    e->SetPomakOznake(AcGeVector3d(0, 20, 0));
    const Adesk::UInt16 boja = (Adesk::UInt16)ClSettings::GetValue(7, 0);
    const double h = ClS3App::GetDrawingScale(&m_db) * ClSettings::ScaleTextHeight(1.0);
    for (int prikaz : {1, 0})
    {
        SCOPED_TRACE(prikaz);
        e->SetPrikazOznake(prikaz);
        AcGiWorldDraw wd;
        ASSERT_TRUE(e->worldDraw(&wd));
        std::vector<std::vector<AcGePoint3d>> linije;
        std::wstring tekst;
        for (const auto& pr : wd.geometry().primitives())
        {
            if (pr.kind == AcGiWorldGeometry::Primitive::kPolyline && pr.color == boja)
                linije.push_back(pr.points);
            if (pr.kind == AcGiWorldGeometry::Primitive::kText) tekst += pr.text;
        }
        if (!prikaz)
        {
            EXPECT_TRUE(linije.empty());
            EXPECT_TRUE(tekst.empty());
            continue;
        }
        ASSERT_EQ(3u, linije.size());
        EXPECT_TRUE(linije[0][0].isEqualTo(AcGePoint3d(0, 20, 0)));
        EXPECT_TRUE(linije[0][1].isEqualTo(AcGePoint3d(100, 20, 0)));
        EXPECT_TRUE(linije[1][1].isEqualTo(AcGePoint3d(0, 20 - h, 0)));
        EXPECT_TRUE(linije[2][1].isEqualTo(AcGePoint3d(100, 20 - h, 0)));
        EXPECT_NE(std::wstring::npos, tekst.find(L"(t = 10)")) << tekst;
    }
    e->close();
}
} // namespace
} // namespace LegacyInstanceTests
