// The legacy specifier: its record of every version, its label text, the letters of variable
// shapes, its re-attachment when drawn, its reactions to its position and to moves, and the
// class casts of the legacy objects.
#include "s3convert/Spector/Specifikator.h"

#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/EdReactor.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/KotaSipkeString.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"
#include "s3convert/Presek/ElemPPresek.h"
#include "s3convert/Series/SerijaUPloci.h"
#include "s3convert/Series/SerijaUzengija.h"
#include "entitystore/Specifikator.h"
#include "testkit/DodajUModel.h"
#include "testkit/LegacyZapis.h"
#include "host/AcDbIdMapping.h"
#include "host/AcDbLine.h"
#include "host/AcGiWorldDraw.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/DocManager.h"
#include "host/HostAppServices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <numbers>
#include <sstream>

namespace LegacySpecifierTests
{
namespace
{
using s3poly::ClGePolyline3d;

// A position of a bar of 100.2 and 145.2 with the hooks asked for, of a diameter whose hook in
// standard 0 has the straight part 12.
class CPozicija : public ClPozicijaSipke
{
public:
    CPozicija(int pocetak, int kraj, const ClGePolyline3d* oblik = nullptr, int uzengija = 0)
    {
        m_bUzengija = uzengija;
        m_nRedniBroj = 3;
        m_Fi = ClFi(L"12", 12.0 / 11, 0.888);
        m_nKukaPocetak = pocetak;
        m_nKukaKraj = kraj;
        m_Geometrija = oblik ? *oblik : Oblik();
    }
    static ClGePolyline3d Oblik()
    {
        ClGePolyline3d g;
        g.AppendPoint(AcGePoint3d(0, 0, 0));
        g.AppendPoint(AcGePoint3d(100.2, 0, 0));
        g.AppendPoint(AcGePoint3d(100.2, 145.2, 0));
        return g;
    }
};

class LegacySpecifierTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacySeriesClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacySectionElementClasses(&gLegacyAppData, nullptr));
        ASSERT_EQ(1, RegisterLegacySpecifier(&gLegacyAppData, nullptr));
        m_pStari = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &m_db));
        static_cast<ClS3App*>(o)->m_Standard.SetStandard(0);
        m_oplata = static_cast<ClS3App*>(o)->GetOplate().GetAt(0);
        o->close();
        host::ClearCommandLineOutput();
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(m_pStari);
        UnregisterLegacySpecifier();
        UnregisterLegacySectionElementClasses();
        UnregisterLegacySeriesClasses();
        UnregisterLegacyClasses();
    }
    // A position of the formwork; its id.
    AcDbObjectId Pozicija(ClPozicijaSipkeBase* p)
    {
        ClOplata* oplata = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(oplata, m_oplata, AcDb::kForWrite));
        EXPECT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
        oplata->close();
        const AcDbObjectId id = p->objectId();
        p->close();
        return id;
    }
    // A drawn bar of the position in model space, listed by it; its id.
    template <class T> AcDbObjectId Sipka(const AcDbObjectId& pozicija, int komada)
    {
        auto* e = new T;
        e->SetParentId(pozicija);
        e->SetGeometry(CPozicija::Oblik());
        e->SetBrojKomada(komada);
        const AcDbObjectId id = DodajUModel(m_db, e);
        ClPozicijaSipkeBase* p = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForWrite));
        p->GetChildrenArray(T::desc())->AddUnique(id);
        p->close();
        return id;
    }
    // A specifier of the position pointing at the target; its id.
    AcDbObjectId Specifikator(const AcDbObjectId& pozicija, const AcDbObjectId& cilj, int pending = 0,
                              const ClGePolyline3d& oblik = CPozicija::Oblik())
    {
        auto* s = new ClSpecifikator;
        s->SetParentId(pozicija);
        s->SetTargetId(cilj);
        s->SetGeometry(oblik);
        s->SetUpdatePending(pending);
        return DodajUModel(m_db, s);
    }
    static bool Odbijeno()
    {
        return host::CommandLineOutput().find(L"Class Version Control Break") != std::wstring::npos;
    }
    // The specifier's record up to its own part.
    static std::string Osnova()
    {
        ClSpecifikator s;
        s.SetGeometry(CPozicija::Oblik());
        AcDbDwgFiler f;
        s.ClSpecifikatorBase::dwgOutFields(&f);
        return std::string(f.bytes().begin(), f.bytes().end());
    }
    static std::string Fikstura(const std::string& ime)
    {
        std::ifstream ulaz(std::filesystem::path(STV_SOURCE_DIR "/s3convert/Spector/tests/fixtures") / ime);
        std::stringstream s;
        s << ulaz.rdbuf();
        std::string bajtovi;
        EXPECT_TRUE(CLegacyZapis::IzHeksa(s.str(), bajtovi)) << ime;
        return bajtovi;
    }

    AcDbDatabase m_db;
    AcDbDatabase* m_pStari = nullptr;
    AcDbObjectId m_oplata;
};

template <class T> struct SOtvoren
{
    T* o = nullptr;
    SOtvoren(const AcDbObjectId& id, AcDb::OpenMode mode = AcDb::kForRead)
    {
        EXPECT_EQ(Acad::eOk, acdbOpenObject(o, id, mode));
    }
    ~SOtvoren()
    {
        if (o) o->close();
    }
    T* operator->() const { return o; }
};
} // namespace

// Versions 1 to 4 (a fixture each, its target's 8 bytes at offset 4 + 4 per field the version
// has): the fields a version lacks are 0, the target, the points and the direction are kept; a
// record read writes version 4 and reads back the same.
TEST_F(LegacySpecifierTest, RecordVersions)
{
    const AcDbObjectId cilj = Sipka<ClInstanca>(Pozicija(new CPozicija(1, 0)), 4);
    const struct
    {
        const char* fikstura;
        int polja, pending, komada, zaobljen, tacaka;
    } redovi[] = {
        {"Specifikator-v1.hex", 0, 0, 0, 0, 0},
        {"Specifikator-v2.hex", 1, 0, 0, 1, 1},
        {"Specifikator-v3.hex", 2, 0, 7, 1, 2},
        {"Specifikator-v4.hex", 3, 1, 7, 1, 3},
    };
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(r.fikstura);
        std::string sopstveni = Fikstura(r.fikstura);
        ASSERT_GE(sopstveni.size(), 4u + 4 * r.polja + 8);
        const uint64_t handle = cilj.handle().value();
        sopstveni.replace(4 + 4 * r.polja, 8, std::string(reinterpret_cast<const char*>(&handle), 8));
        ClSpecifikator s;
        AcDbDwgFiler f = CLegacyZapis().R(Osnova()).R(sopstveni).Filer(&m_db);
        ASSERT_EQ(Acad::eOk, s.dwgInFields(&f));
        EXPECT_EQ(r.pending, s.IsUpdatePending());
        EXPECT_EQ(r.komada, s.GetBrojKomada());
        EXPECT_EQ(r.zaobljen, s.GetSavedRoundedFlag());
        EXPECT_EQ(cilj, s.GetTargetId());
        EXPECT_TRUE(s.GetLabelPoint().isEqualTo(AcGePoint3d(10, 20, 0)));
        EXPECT_TRUE(s.GetDirection().isEqualTo(AcGeVector3d(1, 0, 0)));
        ASSERT_EQ(r.tacaka, s.GetSegmentLabelPointCount());
        for (int i = 0; i < r.tacaka; ++i)
            EXPECT_TRUE(s.GetSegmentLabelPoint(i).isEqualTo(AcGePoint3d(2 * i + 1, 2 * i + 2, 0))) << i;
        AcDbDwgFiler pisac;
        pisac.setDatabase(&m_db);
        ASSERT_EQ(Acad::eOk, s.dwgOutFields(&pisac));
        ClSpecifikator opet;
        AcDbDwgFiler citac(pisac.bytes());
        citac.setDatabase(&m_db);
        ASSERT_EQ(Acad::eOk, opet.dwgInFields(&citac));
        AcDbDwgFiler drugi;
        drugi.setDatabase(&m_db);
        opet.dwgOutFields(&drugi);
        EXPECT_EQ(pisac.bytes(), drugi.bytes());
    }
}

// Versions 0 and 5, a point count that is negative, more than the bytes left or past the cap:
// refused as the legacy records are, the specifier as it was; so is a record cut within a
// point.
TEST_F(LegacySpecifierTest, RefusedRecords)
{
    auto Zapis = [](int verzija, int32_t n, int tacaka)
    {
        CLegacyZapis z;
        z.R(Osnova()).I(verzija).I(0).I(2).I(0).Id(0).P(1, 1, 0).V(0, 1, 0).I(n);
        for (int i = 0; i < tacaka; ++i)
            z.P(i, i, 0);
        return z;
    };
    const CLegacyZapis redovi[] = {Zapis(0, 0, 0), Zapis(5, 0, 0), Zapis(4, -1, 0), Zapis(4, 3, 2),
                                   Zapis(4, ClSpecifikator::kMaxLabelPoints + 1, 0)};
    for (size_t i = 0; i < std::size(redovi); ++i)
    {
        SCOPED_TRACE(i);
        host::ClearCommandLineOutput();
        ClSpecifikator s;
        s.SetBrojKomada(9);
        AcDbDwgFiler f = redovi[i].Filer();
        EXPECT_NE(Acad::eOk, s.dwgInFields(&f));
        EXPECT_TRUE(Odbijeno());
        EXPECT_EQ(9, s.GetBrojKomada());
        EXPECT_EQ(0, s.GetSegmentLabelPointCount());
    }
    // The last byte of a full record cut off.
    const std::string cela = Zapis(4, 2, 2).Bajtovi();
    ClSpecifikator s;
    AcDbDwgFiler f(std::vector<BYTE>(cela.begin(), cela.end() - 1));
    EXPECT_NE(Acad::eOk, s.dwgInFields(&f));
    EXPECT_EQ(0, s.GetSegmentLabelPointCount());
}

// The closing text of the label: the rounded length with one hook value per hook and the count
// of the position or the stored one; a representative bar of a variable position without a
// specified series, and a target that does not open, leave the label as it was.
TEST_F(LegacySpecifierTest, LabelText)
{
    const struct
    {
        int pocetak, kraj, sacuvan;
        bool promenljiva, bezCilja;
        const wchar_t* kraja; // null: the label unchanged
    } redovi[] = {
        {1, 0, 0, false, false, L" l=257(4)"}, {1, 1, 0, false, false, L" l=269(4)"},
        {0, 0, 0, false, false, L" l=245(4)"}, {1, 0, 1, false, false, L" l=257(9)"},
        {0, 0, 0, true, false, nullptr},       {1, 0, 0, false, true, nullptr},
    };
    for (const auto& r : redovi)
    {
        SCOPED_TRACE(testing::Message() << r.pocetak << r.kraj << r.sacuvan << r.promenljiva << r.bezCilja);
        AcDbObjectId pozicija;
        AcDbObjectId cilj;
        if (r.promenljiva)
        {
            auto* var = new ClVarPozicijaSipke;
            var->SetGeometry(CPozicija::Oblik());
            pozicija = Pozicija(var);
            cilj = Sipka<ClReprezent>(pozicija, 4);
        }
        else
        {
            pozicija = Pozicija(new CPozicija(r.pocetak, r.kraj));
            cilj = Sipka<ClInstanca>(pozicija, 4);
        }
        const AcDbObjectId id = Specifikator(pozicija, r.bezCilja ? AcDbObjectId() : cilj);
        SOtvoren<ClSpecifikator> s(id, AcDb::kForWrite);
        s->SetBrojKomada(9);
        ClKotaSipkeString oznaka, pre;
        s->FillLabelString(oznaka);
        pre = oznaka;
        s->FillLabelText(oznaka, r.sacuvan);
        oznaka.Format();
        pre.Format();
        const std::wstring tekst = oznaka.GetText();
        if (!r.kraja)
            EXPECT_EQ(std::wstring(pre.GetText()), tekst);
        else
        {
            const std::wstring kraj = r.kraja;
            ASSERT_GE(tekst.size(), kraj.size()) << tekst;
            EXPECT_EQ(kraj, tekst.substr(tekst.size() - kraj.size())) << tekst;
        }
    }
}

// Lengths alike from the first bar to 0.8 share a group whatever they do at the last bar; a
// first length of 0 makes a segment alike with none, itself with nothing either.
TEST_F(LegacySpecifierTest, GroupsOfLikeSegments)
{
    using F = std::function<double(double)>;
    const F rastuca = [](double t) { return 10 + 10 * t; };
    const F dvaPuta = [](double t) { return 20 + 20 * t; };
    const F drugaNaKraju = [](double t) { return t < 0.9 ? 30 + 30 * t : 100.0; };
    const F stalna = [](double) { return 10.0; };
    const F odNule = [](double t) { return 10 * t; };
    std::vector<int> grupe;
    GroupLikeSegments({rastuca, stalna, dvaPuta, drugaNaKraju, odNule, odNule}, grupe);
    EXPECT_EQ((std::vector<int>{0, 1, 0, 0, 2, 3}), grupe);
    GroupLikeSegments({}, grupe);
    EXPECT_TRUE(grupe.empty());
}

// A circle of a variable position is letter a of segment 0; a constant position has no letters.
TEST_F(LegacySpecifierTest, ShapeLettersOfACircle)
{
    for (bool promenljiva : {true, false})
    {
        ClPozicijaSipkeBase* p =
            promenljiva ? (ClPozicijaSipkeBase*)new ClVarPozicijaSipke : new CPozicija(0, 0);
        const AcDbObjectId pozicija = Pozicija(p);
        const AcDbObjectId id = Specifikator(pozicija, Sipka<ClReprezent>(pozicija, 1));
        SOtvoren<ClSpecifikator> s(id, AcDb::kForWrite);
        ClGePolyline3d krug;
        ASSERT_TRUE(krug.MakeCircle(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 20, 0), 5, AcGeVector3d(0, 0, 1)));
        s->SetGeometry(krug);
        AcDbIntArray segmenti;
        std::vector<char> slova;
        s->GetShapeLetters(segmenti, slova);
        if (promenljiva)
        {
            ASSERT_EQ(1, segmenti.length());
            EXPECT_EQ(0, segmenti[0]);
            EXPECT_EQ(std::vector<char>{'a'}, slova);
        }
        else
        {
            EXPECT_EQ(0, segmenti.length());
            EXPECT_TRUE(slova.empty());
        }
    }
}
} // namespace LegacySpecifierTests

namespace LegacySpecifierTests
{
namespace
{
// What one drawing of the entity gives, the entity open for reading as a regeneration opens it.
int Crtano(const AcDbObjectId& id, AcGiRegenType vrsta = kAcGiStandardDisplay)
{
    AcDbEntity* e = nullptr;
    EXPECT_EQ(Acad::eOk, acdbOpenObject(e, id, AcDb::kForRead));
    if (!e) return -1;
    AcGiWorldDraw wd;
    wd.setRegenType(vrsta);
    e->worldDraw(&wd);
    e->close();
    return (int)wd.geometry().primitives().size();
}
} // namespace

// A stored pending flag: the graphics of a save draw nothing and keep it; the first drawing
// draws nothing and moves the specifier to its target's position, which then takes it as
// reactor; the second draws. A target of the same
// position is not re-attached; one whose position does not open changes nothing.
TEST_F(LegacySpecifierTest, PendingReattachmentWhenDrawn)
{
    const AcDbObjectId stara = Pozicija(new CPozicija(1, 0));
    const AcDbObjectId nova = Pozicija(new CPozicija(1, 0));
    const AcDbObjectId cilj = Sipka<ClInstanca>(nova, 4);
    const AcDbObjectId id = Specifikator(stara, cilj, 1);
    {
        SOtvoren<ClPozicijaSipkeBase> p(stara, AcDb::kForWrite);
        p->addPersistentReactor(id);
    }
    EXPECT_EQ(0, Crtano(id, kAcGiSaveWorldDrawForProxy));
    EXPECT_EQ(1, SOtvoren<ClSpecifikator>(id)->IsUpdatePending());
    EXPECT_EQ(0, Crtano(id));
    {
        SOtvoren<ClSpecifikator> s(id);
        EXPECT_EQ(0, s->IsUpdatePending());
        EXPECT_EQ(nova, s->GetParentId());
        EXPECT_EQ(4, s->GetBrojKomada());
        // The start hook and the two segments.
        EXPECT_EQ(3, s->GetSegmentLabelPointCount());
        EXPECT_TRUE(s->GetDirection().isEqualTo(AcGeVector3d(0, 1, 0)) ||
                    s->GetDirection().isEqualTo(AcGeVector3d(1, 0, 0)));
    }
    EXPECT_FALSE(SOtvoren<ClPozicijaSipkeBase>(stara)->hasPersistentReactor(id));
    EXPECT_TRUE(SOtvoren<ClPozicijaSipkeBase>(nova)->hasPersistentReactor(id));
    EXPECT_GT(Crtano(id), 3);

    // The same position again: nothing changes, the flag is cleared.
    const AcDbObjectId isti = Specifikator(nova, cilj, 1);
    EXPECT_EQ(0, Crtano(isti));
    {
        SOtvoren<ClSpecifikator> s(isti);
        EXPECT_EQ(0, s->IsUpdatePending());
        EXPECT_EQ(0, s->GetSegmentLabelPointCount());
    }
    // A target whose position is no position: the old link stays whole.
    auto* linija = new AcDbLine(AcGePoint3d(0, 0, 0), AcGePoint3d(1, 0, 0));
    const AcDbObjectId nijePozicija = DodajUModel(m_db, linija);
    auto* zalutala = new ClInstanca;
    zalutala->SetParentId(nijePozicija);
    zalutala->SetGeometry(CPozicija::Oblik());
    const AcDbObjectId idZalutale = DodajUModel(m_db, zalutala);
    const AcDbObjectId treci = Specifikator(stara, idZalutale);
    {
        SOtvoren<ClPozicijaSipkeBase> p(stara, AcDb::kForWrite);
        p->addPersistentReactor(treci);
    }
    {
        SOtvoren<ClSpecifikator> s(treci, AcDb::kForWrite);
        EXPECT_EQ(0, s->AttachToTarget());
        EXPECT_EQ(stara, s->GetParentId());
    }
    EXPECT_TRUE(SOtvoren<ClPozicijaSipkeBase>(stara)->hasPersistentReactor(treci));
}

// Erasing the position erases its attached specifiers; undone, both come back and stay.
TEST_F(LegacySpecifierTest, ErasedWithItsPosition)
{
    const AcDbObjectId pozicija = Pozicija(new CPozicija(0, 0));
    const AcDbObjectId stara = Pozicija(new CPozicija(0, 0));
    const AcDbObjectId id = Specifikator(stara, Sipka<ClInstanca>(pozicija, 1), 1);
    EXPECT_EQ(0, Crtano(id));
    const int oznaka = m_db.beginUndoMark();
    {
        SOtvoren<ClPozicijaSipkeBase> p(pozicija, AcDb::kForWrite);
        ASSERT_EQ(Acad::eOk, p->erase());
    }
    {
        AcDbObject* s = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(s, id, AcDb::kForRead, true));
        EXPECT_TRUE(s->isErased());
        s->close();
    }
    ASSERT_EQ(Acad::eOk, m_db.rollBackToUndoMark(oznaka));
    SOtvoren<ClSpecifikator> s(id);
    ASSERT_TRUE(s.o);
    EXPECT_FALSE(s->isErased());
    EXPECT_FALSE(s->GetTargetId().isNull());
}

// A move or turn keeps the stored label points; a scaling lays them out anew.
TEST_F(LegacySpecifierTest, TransformKeepsOrLaysOutTheLabels)
{
    const AcDbObjectId pozicija = Pozicija(new CPozicija(1, 1));
    const AcDbObjectId id = Specifikator(Pozicija(new CPozicija(0, 0)), Sipka<ClInstanca>(pozicija, 1), 1);
    EXPECT_EQ(0, Crtano(id));
    SOtvoren<ClSpecifikator> s(id, AcDb::kForWrite);
    ASSERT_EQ(4, s->GetSegmentLabelPointCount());
    auto Tacke = [&]
    {
        std::vector<AcGePoint3d> t;
        for (int i = 0; i < s->GetSegmentLabelPointCount(); ++i)
            t.push_back(s->GetSegmentLabelPoint(i));
        return t;
    };
    auto Iste = [](const std::vector<AcGePoint3d>& a, const std::vector<AcGePoint3d>& b)
    {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!a[i].isEqualTo(b[i])) return false;
        return true;
    };
    const std::vector<AcGePoint3d> pre = Tacke();
    ASSERT_EQ(Acad::eOk,
              s->transformBy(AcGeMatrix3d::rotation(0.5, AcGeVector3d(0, 0, 1), AcGePoint3d(7, 3, 0))));
    EXPECT_TRUE(Iste(pre, Tacke()));
    ASSERT_EQ(Acad::eOk, s->transformBy(AcGeMatrix3d::scaling(2)));
    EXPECT_FALSE(Iste(pre, Tacke()));
    EXPECT_EQ(4, s->GetSegmentLabelPointCount());
}
} // namespace LegacySpecifierTests

namespace LegacySpecifierTests
{
// A closed stirrup whose two hooks start at one corner: the start hook's label is dropped, the
// end hook's shown; every segment keeps its label.
TEST_F(LegacySpecifierTest, StirrupHookLabelsTooClose)
{
    ClGePolyline3d uzengija;
    for (const AcGePoint3d& t : {AcGePoint3d(0, 0, 0), AcGePoint3d(30, 0, 0), AcGePoint3d(30, 50, 0),
                                 AcGePoint3d(0, 50, 0), AcGePoint3d(0, 0, 0)})
        uzengija.AppendPoint(t);
    const AcDbObjectId pozicija = Pozicija(new CPozicija(1, 1, &uzengija, 1));
    auto* e = new ClInstanca;
    e->SetParentId(pozicija);
    e->SetGeometry(uzengija);
    const AcDbObjectId cilj = DodajUModel(m_db, e);
    const AcDbObjectId id = Specifikator(Pozicija(new CPozicija(0, 0)), cilj, 1, uzengija);
    EXPECT_EQ(0, Crtano(id));
    SOtvoren<ClSpecifikator> s(id);
    AcDbIntArray zastavice;
    s->GetSegmentLabelFlags(zastavice);
    ASSERT_EQ(6, zastavice.length());
    EXPECT_EQ(0, zastavice[0]);
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(1, zastavice[i]) << i;
}
} // namespace LegacySpecifierTests

namespace LegacySpecifierTests
{
// The casts of the legacy classes answer an object of the class or of one derived from it, and
// null for null and for every other object, a host object and a current specifier among them.
TEST_F(LegacySpecifierTest, ClassCasts)
{
    constexpr unsigned kInstancaBase = 1, kReprezent = 2, kElemPPresekBase = 4, kVarPozicija = 8,
                       kSerija = 16, kSerijaTackica = 32, kSerijaUPloci = 64;
    auto Prolazi = [=](const AcRxObject* o)
    {
        unsigned m = 0;
        m |= ClInstancaBase::cast(o) ? kInstancaBase : 0;
        m |= ClReprezent::cast(o) ? kReprezent : 0;
        m |= ClElemPPresekBase::cast(o) ? kElemPPresekBase : 0;
        m |= ClVarPozicijaSipke::cast(o) ? kVarPozicija : 0;
        m |= ClSerija::cast(o) ? kSerija : 0;
        m |= ClSerijaTackica::cast(o) ? kSerijaTackica : 0;
        m |= ClSerijaUPloci::cast(o) ? kSerijaUPloci : 0;
        return m;
    };
    ClSerijaUPloci ploca;
    ClSerijaTackica tackice;
    ClSerijaUzengija uzengije;
    ClSpecifikator specifikator;
    ClInstanca instanca;
    ClReprezent reprezent;
    ClElemPPresek presek;
    ClVarPozicijaSipke var;
    ClPozicijaSipke pozicija;
    AcDbLine linija;
    // A specifier of the current generation: an object of the drawing, no legacy one.
    CSpecifikator tekuci;
    const struct
    {
        const AcRxObject* o;
        unsigned prolazi;
    } redovi[] = {
        {nullptr, 0},
        {&ploca, kSerija | kSerijaUPloci},
        {&tackice, kSerija | kSerijaTackica},
        {&uzengije, kSerija},
        {&specifikator, kInstancaBase},
        {&instanca, kInstancaBase},
        {&reprezent, kInstancaBase | kReprezent},
        {&presek, kElemPPresekBase},
        {&var, kVarPozicija},
        {&pozicija, 0},
        {&linija, 0},
        {&tekuci, 0},
    };
    for (size_t i = 0; i < std::size(redovi); ++i)
        EXPECT_EQ(redovi[i].prolazi, Prolazi(redovi[i].o)) << i;
    EXPECT_EQ(&specifikator, ClSpecifikator::cast(&specifikator));
    EXPECT_EQ(nullptr, ClSpecifikator::cast(&instanca));
    EXPECT_EQ(nullptr, ClSpecifikator::cast(&tekuci));
}
} // namespace LegacySpecifierTests

namespace LegacySpecifierTests
{
// A write-block whose bar was not written drops the written specifier: erased, out of the
// mapping.
TEST_F(LegacySpecifierTest, AWriteBlockDropsTheSpecifier)
{
    const AcDbObjectId pozicija = Pozicija(new CPozicija(0, 0));
    const AcDbObjectId id = Specifikator(pozicija, Sipka<ClInstanca>(pozicija, 1));
    const AcDbObjectId kopija = Specifikator(pozicija, AcDbObjectId());
    AcDbIdMapping mapa;
    mapa.assign(AcDbIdPair(id, kopija, true));
    LegacyEdReactor().otherWblock(nullptr, mapa, nullptr);
    AcDbIdPair par(id, AcDbObjectId(), false);
    EXPECT_FALSE(mapa.compute(par));
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, kopija, AcDb::kForRead, true));
    EXPECT_TRUE(o->isErased());
    o->close();
}
} // namespace LegacySpecifierTests

namespace LegacySpecifierTests
{
// While the host drags, every small label is a closed rectangle of one size whatever its text,
// and no text is drawn; otherwise a text for each.
TEST_F(LegacySpecifierTest, SmallLabelsWhileDragging)
{
    const AcDbObjectId pozicija = Pozicija(new CPozicija(1, 0));
    const AcDbObjectId id = Specifikator(Pozicija(new CPozicija(0, 0)), Sipka<ClInstanca>(pozicija, 4), 1);
    EXPECT_EQ(0, Crtano(id));
    SOtvoren<ClSpecifikator> s(id);
    for (bool vucenje : {false, true})
    {
        SCOPED_TRACE(vucenje);
        AcGiWorldDraw wd;
        wd.setDragging(vucenje);
        s->DrawSegmentLabels(&wd);
        int tekstova = 0;
        std::vector<double> strane;
        for (const auto& p : wd.geometry().primitives())
        {
            if (p.kind == AcGiWorldGeometry::Primitive::kText) ++tekstova;
            if (p.kind != AcGiWorldGeometry::Primitive::kPolyline) continue;
            ASSERT_EQ(5u, p.points.size());
            EXPECT_TRUE(p.points[0].isEqualTo(p.points[4]));
            strane.push_back(p.points[0].distanceTo(p.points[1]));
            strane.push_back(p.points[1].distanceTo(p.points[2]));
        }
        EXPECT_EQ(vucenje ? 0 : 3, tekstova);
        ASSERT_EQ(vucenje ? 6u : 0u, strane.size());
        for (size_t i = 2; i < strane.size(); ++i)
            EXPECT_NEAR(strane[i % 2], strane[i], 1e-9) << i;
        if (vucenje)
        {
            EXPECT_GT(strane[0], 0);
        }
    }
}
} // namespace LegacySpecifierTests

namespace LegacySpecifierTests
{
// A spiral of pitch 10 shows as the circle of its diameter with the lap its last turn leaves
// and is labelled with its length; one whose pitch rounds below 1 has no length and a circle
// without a lap.
TEST_F(LegacySpecifierTest, SpiralLengthAndPitchBelowOne)
{
    for (double korak : {10.0, 0.4})
    {
        SCOPED_TRACE(korak);
        const AcDbObjectId pozicija = Pozicija(new CPozicija(0, 0));
        const AcDbObjectId id = Specifikator(pozicija, Sipka<ClInstanca>(pozicija, 4));
        SOtvoren<ClSpecifikator> s(id, AcDb::kForWrite);
        ClGePolyline3d spirala;
        ASSERT_TRUE(spirala.MakeSpiral(AcGePoint3d(0, 0, 0), AcGePoint3d(0, 25, 0), 10, korak,
                                       AcGeVector3d(0, 0, 1)));
        s->SetGeometry(spirala);
        ASSERT_TRUE(s->IsSpiral());
        ClGePolyline3d krug;
        s->GetGeometry(krug);
        AcGePoint3d c, seam;
        double preklop = -1;
        AcGeVector3d n;
        ASSERT_TRUE(krug.GetCircleData(c, seam, preklop, n));
        EXPECT_NEAR(10, c.distanceTo(seam), 1e-9);
        ClKotaSipkeString oznaka;
        s->FillLabelText(oznaka, 0);
        oznaka.Format();
        const std::wstring tekst = oznaka.GetText();
        if (korak >= 1)
        {
            // Two whole turns and half a turn of 2 pi sqrt(100 + 100 / (4 pi^2)).
            const double l = std::sqrt(100 + 100 / 39.47841760435743);
            EXPECT_NEAR(l * 2 * std::numbers::pi / 10 * 5, preklop, 1e-6);
            const int duzina = (int)std::floor(2 * 2 * std::numbers::pi * l + preklop + 0.5);
            EXPECT_NE(std::wstring::npos, tekst.find(L" l=" + std::to_wstring(duzina) + L"(4)")) << tekst;
        }
        else
        {
            EXPECT_NEAR(0, preklop, 1e-9);
            EXPECT_EQ(std::wstring::npos, tekst.find(L" l=")) << tekst;
            EXPECT_NE(std::wstring::npos, tekst.find(L"(4)")) << tekst;
        }
    }
}
} // namespace LegacySpecifierTests

namespace LegacySpecifierTests
{
// The letters of a variable position's segments: two that grow alike (50 to 150 and 100 to
// 300) share one, a constant one has its own.
TEST_F(LegacySpecifierTest, ShapeLettersOfVariableSegments)
{
    constexpr double kPi2 = 1.5707963267948966;
    auto Funkcija = [&](double prvi, double poslednji)
    {
        ClSegFunc f;
        EXPECT_EQ(1, f.SetFromParams(prvi, kPi2, poslednji, kPi2, 0, 0, 10));
        return f;
    };
    ClGePolyline3d oblik;
    for (const AcGePoint3d& t :
         {AcGePoint3d(0, 0, 0), AcGePoint3d(50, 0, 0), AcGePoint3d(50, 100, 0), AcGePoint3d(0, 100, 0)})
        oblik.AppendPoint(t);
    auto* var = new ClVarPozicijaSipke;
    ASSERT_TRUE(
        var->SetGeometryAndSegFuncs(oblik, {Funkcija(50, 150), Funkcija(100, 300), Funkcija(50, 50)}));
    const AcDbObjectId pozicija = Pozicija(var);
    const AcDbObjectId id = Specifikator(pozicija, Sipka<ClReprezent>(pozicija, 1), 0, oblik);
    SOtvoren<ClSpecifikator> s(id);
    AcDbIntArray segmenti;
    std::vector<char> slova;
    s->GetShapeLetters(segmenti, slova);
    ASSERT_EQ(3, segmenti.length());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(i, segmenti[i]);
    EXPECT_EQ((std::vector<char>{'a', 'a', 'b'}), slova);
}

// The new position is made writable through the current document's transactions in the host's
// application context, else opened directly. With a transaction of the document holding the new
// position open for reading, the direct open is refused and nothing changes; in the application
// context the held position is given for writing and takes the specifier, and the transaction
// closes it. Without a document nothing changes either.
TEST_F(LegacySpecifierTest, ApplicationContextOpensThePositionThroughTheTransactions)
{
    struct SSlucaj
    {
        bool kontekst, dokument;
        int odgovor;
    };
    for (const SSlucaj& slucaj : {SSlucaj{false, true, 0}, SSlucaj{true, true, 1}, SSlucaj{true, false, 0}})
    {
        SCOPED_TRACE(std::to_string(slucaj.kontekst) + " " + std::to_string(slucaj.dokument));
        const AcDbObjectId stara = Pozicija(new CPozicija(1, 0));
        const AcDbObjectId nova = Pozicija(new CPozicija(1, 0));
        const AcDbObjectId id = Specifikator(stara, Sipka<ClInstanca>(nova, 4), 1);
        {
            SOtvoren<ClPozicijaSipkeBase> p(stara, AcDb::kForWrite);
            p->addPersistentReactor(id);
        }
        AcDbTransactionManager* transakcije = curDoc()->transactionManager();
        transakcije->startTransaction();
        AcDbObject* drzana = nullptr;
        ASSERT_EQ(Acad::eOk, transakcije->getObject(drzana, nova, AcDb::kForRead));
        acDocManager->setNoDocument(!slucaj.dokument);
        struct SPoziv
        {
            AcDbObjectId id;
            int odgovor = -1;
        } poziv{id};
        const auto Veza = [](void* p)
        {
            auto* v = static_cast<SPoziv*>(p);
            ClSpecifikator* s = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(s, v->id, AcDb::kForWrite));
            v->odgovor = s->AttachToTarget();
            s->close();
        };
        if (slucaj.kontekst)
            acDocManager->executeInApplicationContext(Veza, &poziv);
        else
            Veza(&poziv);
        acDocManager->setNoDocument(false);
        EXPECT_FALSE(acDocManager->isApplicationContext());
        EXPECT_EQ(slucaj.odgovor, poziv.odgovor);
        // Held until the transaction ends: for writing when it was given so.
        EXPECT_EQ(slucaj.odgovor == 1, drzana->isWriteEnabled());
        EXPECT_EQ(slucaj.odgovor == 1, drzana->hasPersistentReactor(id));
        ASSERT_EQ(Acad::eOk, transakcije->endTransaction());
        EXPECT_EQ(slucaj.odgovor == 1, SOtvoren<ClPozicijaSipkeBase>(nova)->hasPersistentReactor(id));
        EXPECT_EQ(slucaj.odgovor == 0, SOtvoren<ClPozicijaSipkeBase>(stara)->hasPersistentReactor(id));
        SOtvoren<ClSpecifikator> s(id);
        EXPECT_EQ(slucaj.odgovor == 1 ? nova : stara, s->GetParentId());
        // Laid out for the start hook and the two segments, or as it was.
        EXPECT_EQ(slucaj.odgovor == 1 ? 3 : 0, s->GetSegmentLabelPointCount());
    }
}
} // namespace LegacySpecifierTests
