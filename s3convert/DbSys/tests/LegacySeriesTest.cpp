// The legacy series base and the variable bar position: their records, the display filter, the
// shape of a bar across a series and the turn back into a constant position.
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/Instanca.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/Serija.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"
#include "testkit/LegacyZapis.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "host/ge/AcGeCircArc3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace LegacySeriesTests
{
namespace
{
using s3poly::ClGePolyline3d;
constexpr double kPi = 3.14159265358979323846;

// A series of a given bar count and total length with its own segment function.
class CSerija : public ClSerija
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CSerija)
    int GetBrojSipki(int samoUSpecifikaciji) const override
    {
        return samoUSpecifikaciji && !m_bSpecifikacija ? 0 : m_nBroj;
    }
    double GetUkupnaDuzina() const override { return m_dDuzina; }
    int GetBrojStrana() const override { return 1; }
    AcDbObjectId& ChangePozicija(AcDbObjectId& out, const AcDbObjectId& oplata, int broj) override
    {
        return PremestiUPoziciju(out, oplata, broj, m_bPloca);
    }
    int GetTipSerije() const override { return m_bPloca ? 0 : 1; }
    int GetSegFunc(ClSegFunc& f) const override
    {
        if (!m_bImaFunkciju) return 0;
        f = m_Funkcija;
        return 1;
    }
    ClGePolyline3d& GetGeometrija(ClGePolyline3d& out) const override { return out = m_Poli; }
    void SetGeometrija(ClGePolyline3d poly) override { m_Poli = poly; }
    ClGePolyline3d& GetOblikSipke(ClGePolyline3d& out, int& prati) const override
    {
        prati = 1;
        return out = m_Poli;
    }
    int PrilagodiPoziciji(const ClPozicijaSipkeBase*, const AcGeMatrix3d&) override { return 1; }
    Acad::ErrorStatus GetExtents(AcGePoint3d&, AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus getStartPoint(AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus getEndPoint(AcGePoint3d&) const override { return Acad::eOk; }
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    // While the series is erased with its position it asks the position to turn constant.
    Acad::ErrorStatus subErase(bool erasing) override
    {
        if (erasing && m_pRoditelj) m_Odgovor = m_pRoditelj->MakeFixedPos();
        return ClSerija::subErase(erasing);
    }

    int m_nBroj = 0;
    bool m_bPloca = false;
    double m_dDuzina = 0;
    bool m_bImaFunkciju = false;
    ClSegFunc m_Funkcija;
    ClGePolyline3d m_Poli;
    ClVarPozicijaSipke* m_pRoditelj = nullptr;
    AcDbObjectId m_Odgovor;
};
ACRX_DXF_DEFINE_MEMBERS(CSerija, ClSerija, 0, L"PROBASERIJA", L"Proba")

ClGePolyline3d Linije(std::initializer_list<AcGePoint3d> tacke)
{
    ClGePolyline3d p;
    for (const AcGePoint3d& t : tacke)
        p.AppendPoint(t);
    return p;
}

// A segment whose length goes from od in the first bar to doo in the last.
ClSegFunc Funkcija(double od, double doo)
{
    ClSegFunc f;
    EXPECT_EQ(1, f.SetFromParams(od, kPi / 2, doo, kPi / 2, 0, 0, 10));
    return f;
}

// The host's fields of a new series.
std::string Domacin()
{
    CSerija s;
    AcDbDwgFiler f;
    s.AcDbCurve::dwgOutFields(&f);
    return std::string(f.bytes().begin(), f.bytes().end());
}

class LegacySeriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(1, RegisterLegacyClasses(&gLegacyAppData, nullptr));
        ASSERT_TRUE(CSerija::rxInit());
        m_pStari = acdbHostApplicationServices()->workingDatabase();
        acdbHostApplicationServices()->setWorkingDatabase(&m_db);
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, true, &m_db));
        m_oplata = static_cast<ClS3App*>(o)->GetOplate().GetAt(0);
        o->close();
        host::ClearCommandLineOutput();
    }
    void TearDown() override
    {
        acdbHostApplicationServices()->setWorkingDatabase(m_pStari);
        deleteAcRxClass(CSerija::desc());
        UnregisterLegacyClasses();
    }
    void Filter(int ukljucen, int mod)
    {
        AcDbObject* o = nullptr;
        ASSERT_EQ(Acad::eOk, ClS3App::OpenRoot(o, AcDb::kForWrite, false, &m_db));
        static_cast<ClS3App*>(o)->SetDisplayFilter(ukljucen, mod);
        o->close();
    }
    // A new position of the formwork, closed.
    template <class T> AcDbObjectId Pozicija(int broj = 7)
    {
        ClOplata* oplata = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(oplata, m_oplata, AcDb::kForWrite));
        auto* p = new T;
        p->SetRedniBroj(broj);
        EXPECT_EQ(Acad::eOk, oplata->GetChildrenArray(ClPozicijaSipkeBase::desc())->Append(p));
        const AcDbObjectId id = p->objectId();
        p->close();
        oplata->close();
        return id;
    }
    // A new series of the position, left open for writing.
    CSerija* Serija(const AcDbObjectId& pozicija)
    {
        ClPozicijaSipkeBase* p = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForWrite));
        auto* s = new CSerija;
        EXPECT_EQ(Acad::eOk, p->GetChildrenArray(ClSerija::desc())->AppendEntity(s));
        p->close();
        return s;
    }

    // A new drawn bar of the position with that shape, closed; its id.
    template <class T> AcDbObjectId Sipka(const AcDbObjectId& pozicija, const ClGePolyline3d& oblik)
    {
        ClPozicijaSipkeBase* p = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(p, pozicija, AcDb::kForWrite));
        auto* s = new T;
        s->SetGeometry(oblik);
        EXPECT_EQ(Acad::eOk, p->GetChildrenArray(T::desc())->AppendEntity(s));
        p->close();
        const AcDbObjectId id = s->objectId();
        s->close();
        return id;
    }
    // The formwork's bar positions.
    std::vector<AcDbObjectId> Pozicije()
    {
        ClOplata* oplata = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(oplata, m_oplata, AcDb::kForRead));
        std::vector<AcDbObjectId> ids = oplata->GetPozicijeSipki().Ids();
        oplata->close();
        return ids;
    }
    // The formwork's position of that number, null when none.
    AcDbObjectId PozicijaBroj(int broj)
    {
        for (const AcDbObjectId& id : Pozicije())
        {
            ClPozicijaSipkeBase* p = nullptr;
            if (acdbOpenObject(p, id, AcDb::kForRead) != Acad::eOk) continue;
            const bool ta = p->GetRedniBroj() == broj;
            p->close();
            if (ta) return id;
        }
        return AcDbObjectId();
    }

    AcDbDatabase m_db;
    AcDbDatabase* m_pStari = nullptr;
    AcDbObjectId m_oplata;
};

// Versions 3 to 5: what a version lacks keeps the constructor's value; writing gives version 5
// and reads back the same. Other versions and impossible stretch counts are refused.
TEST_F(LegacySeriesTest, RecordVersions)
{
    const std::string entitet = CLegacyZapis().I(4).I(1000).I(1).M().M().Id(0).Bajtovi();
    const std::string segment = CLegacyZapis().I(1).D(10).D(2.5).I(5).Bajtovi();
    const struct
    {
        int verzija;
        const wchar_t* naziv;
        int kotna;
    } redovi[] = {{3, L"", 0}, {4, L"", 1}, {5, L"Ploca 1", 1}};
    for (const auto& r : redovi)
    {
        CLegacyZapis z;
        z.R(Domacin()).R(entitet).I(r.verzija);
        if (r.verzija >= 5) z.A(r.naziv, 64);
        if (r.verzija >= 4) z.I(1);
        z.I(1).I(1).I(0).I(2).R(segment).R(segment);
        CSerija s;
        auto f = z.Filer(&m_db);
        ASSERT_EQ(Acad::eOk, s.dwgInFields(&f)) << r.verzija;
        EXPECT_EQ(f.bytes().size(), f.position());
        wchar_t naziv[64];
        s.GetNaziv(naziv);
        EXPECT_EQ(std::wstring(r.naziv), naziv);
        EXPECT_EQ(r.kotna, s.GetCrtajKotnuLiniju());
        EXPECT_EQ(1, s.GetPrikazZaobljen());
        EXPECT_EQ(1, s.GetPrikazSaDebljinom());
        EXPECT_EQ(0, s.GetSpecifikacija());
        std::vector<ClSegSer> segmenti;
        s.GetSegments(segmenti);
        ASSERT_EQ(2u, segmenti.size());
        EXPECT_EQ(5, segmenti[1].GetBroj());

        AcDbDwgFiler pisac;
        ASSERT_EQ(Acad::eOk, s.dwgOutFields(&pisac));
        CSerija opet;
        AcDbDwgFiler citac(pisac.bytes());
        ASSERT_EQ(Acad::eOk, opet.dwgInFields(&citac));
        int32_t verzija = 0;
        std::memcpy(&verzija, pisac.bytes().data() + Domacin().size() + entitet.size(), 4);
        EXPECT_EQ(5, verzija);
        opet.GetNaziv(naziv);
        EXPECT_EQ(std::wstring(r.naziv), naziv);
        EXPECT_EQ(r.kotna, opet.GetCrtajKotnuLiniju());
        segmenti.clear();
        opet.GetSegments(segmenti);
        EXPECT_EQ(2u, segmenti.size());
    }
    const struct
    {
        int verzija, broj;
    } odbijeni[] = {{2, 0}, {6, 0}, {5, -1}, {5, 3}, {5, 1 << 30}};
    for (const auto& r : odbijeni)
    {
        CLegacyZapis z;
        z.R(Domacin()).R(entitet).I(r.verzija).A(L"", 64).I(1).I(1).I(1).I(1).I(r.broj).R(segment).R(segment);
        CSerija s;
        auto f = z.Filer(&m_db);
        EXPECT_EQ(Acad::eMakeMeProxy, s.dwgInFields(&f)) << r.verzija << " " << r.broj;
        EXPECT_EQ(1, s.GetSpecifikacija());
    }
}

// The stretches are handed out appended to what the caller holds.
TEST_F(LegacySeriesTest, SegmentsAppend)
{
    CSerija s;
    ClSegSer a, b;
    a.SetDuzina(10);
    b.SetDuzina(20);
    s.SetSegments({a, b});
    std::vector<ClSegSer> out(1);
    s.GetSegments(out);
    ASSERT_EQ(3u, out.size());
    EXPECT_EQ(1.0, out[0].m_dDuzina);
    EXPECT_EQ(20.0, out[2].m_dDuzina);
    s.SetSegments({b});
    out.clear();
    s.GetSegments(out);
    ASSERT_EQ(1u, out.size());
}

// The display filter by its mode, under a constant and a variable position; with the filter
// off even a series not shown is visible.
TEST_F(LegacySeriesTest, DisplayFilter)
{
    const AcDbObjectId konstantna = Pozicija<ClPozicijaSipke>();
    const AcDbObjectId promenljiva = Pozicija<ClVarPozicijaSipke>();
    CSerija* uKonstantnoj = Serija(konstantna);
    const AcDbObjectId k = uKonstantnoj->objectId();
    uKonstantnoj->close();
    CSerija* uPromenljivoj = Serija(promenljiva);
    const AcDbObjectId v = uPromenljivoj->objectId();
    uPromenljivoj->close();
    const struct
    {
        int mod, konstantna, promenljiva;
    } redovi[] = {{0, 1, 1}, {1, 0, 0}, {2, 0, 0}, {3, 0, 1}, {4, 0, 1}, {5, 1, 1}, {6, 0, 0}, {7, 1, 1}};
    for (const auto& r : redovi)
    {
        Filter(1, r.mod);
        for (auto [id, ocekivano] : {std::pair{k, r.konstantna}, std::pair{v, r.promenljiva}})
        {
            CSerija* s = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(s, id, AcDb::kForRead));
            EXPECT_EQ(ocekivano, s->IsVisible()) << r.mod;
            s->close();
        }
    }
    // Mode 4 hides a series whose own segment function changes its segment's length.
    ClVarPozicijaSipke* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, promenljiva, AcDb::kForWrite));
    ClSegFunc bezSvoje = Funkcija(10, 10);
    bezSvoje.SetTip(1);
    ASSERT_TRUE(p->SetGeometryAndSegFuncs(Linije({{0, 0, 0}, {10, 0, 0}}), {bezSvoje}));
    p->close();
    CSerija* s = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(s, v, AcDb::kForWrite));
    s->m_bImaFunkciju = true;
    s->m_Funkcija = Funkcija(10, 30);
    s->SetShown(0);
    Filter(1, 4);
    EXPECT_EQ(0, s->CheckSegFuncs());
    EXPECT_EQ(0, s->IsShownByFilter());
    EXPECT_EQ(0, s->IsVisible());
    Filter(0, 4);
    EXPECT_EQ(1, s->IsVisible());
    EXPECT_EQ(0, s->GetParentKind());
    s->close();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(s, k, AcDb::kForRead));
    EXPECT_EQ(1, s->GetParentKind());
    s->close();
}

// The mean bar length rounds half up; the bars are those of the series.
TEST_F(LegacySeriesTest, VariableLengths)
{
    const AcDbObjectId id = Pozicija<ClVarPozicijaSipke>();
    CSerija* s = Serija(id);
    s->m_nBroj = 2;
    s->m_dDuzina = 1001;
    s->close();
    ClVarPozicijaSipke* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, id, AcDb::kForRead));
    EXPECT_EQ(2, p->GetPieceCount(1));
    EXPECT_EQ(1001.0, p->GetTotalLength());
    EXPECT_EQ(501.0, p->GetLength());
    EXPECT_EQ(0, p->Konstantna());
    p->close();
    ClVarPozicijaSipke prazna;
    EXPECT_EQ(0.0, prazna.GetLength());
}

// The bar's shape chains its segments' lengths at the bar from the origin; an arc is scaled by
// its length over its chord; a circle takes the length as its diameter; a shape without its
// functions is handed out as stored with one warning.
TEST_F(LegacySeriesTest, ShapeOfBar)
{
    ClVarPozicijaSipke p;
    ClGePolyline3d oblik = Linije({{5, 5, 0}, {15, 5, 0}, {15, 25, 0}});
    ASSERT_TRUE(p.SetGeometryAndSegFuncs(oblik, {Funkcija(10, 30), Funkcija(20, 40)}));
    const struct
    {
        double a, b;
        AcGePoint3d kraj1, kraj2;
    } redovi[] = {
        {0, 2, {10, 0, 0}, {10, 20, 0}}, {1, 2, {20, 0, 0}, {20, 30, 0}}, {2, 2, {30, 0, 0}, {30, 40, 0}}};
    for (const auto& r : redovi)
    {
        ClGePolyline3d out;
        p.GetGeometryAt(out, r.a, r.b);
        ASSERT_EQ(2, out.GetSegmentCount());
        AcGePoint3d s, k, s2, k2;
        ASSERT_EQ(1, out.SGetAt(0, s, k));
        ASSERT_EQ(1, out.SGetAt(1, s2, k2));
        EXPECT_TRUE(s.isEqualTo(AcGePoint3d(0, 0, 0))) << r.a;
        EXPECT_TRUE(k.isEqualTo(r.kraj1)) << r.a;
        EXPECT_TRUE(k2.isEqualTo(r.kraj2)) << r.a;
    }
    // The middle of the series by its fraction.
    ClGePolyline3d sredina;
    p.GetGeometryAt(sredina, 0.5);
    EXPECT_NEAR(50.0, sredina.GetTotalLength(), 1e-9);

    // A half circle of chord 10 at length 20 becomes one of chord 20.
    ClGePolyline3d luk;
    luk.AppendSegment(AcGeCircArc3d(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 5, 0), AcGePoint3d(10, 0, 0)));
    ASSERT_TRUE(p.SetGeometryAndSegFuncs(luk, {Funkcija(20, 20)}));
    ClGePolyline3d out;
    p.GetGeometryAt(out, 0, 1);
    EXPECT_NEAR(10 * kPi, out.GetTotalLength(), 1e-6);

    ClGePolyline3d krug;
    ASSERT_EQ(1, krug.MakeCircle(AcGePoint3d(0, 0, 0), AcGePoint3d(5, 0, 0), 0, AcGeVector3d(0, 0, 1)));
    ASSERT_TRUE(p.SetGeometryAndSegFuncs(
        krug, std::vector<ClSegFunc>((size_t)krug.GetSegmentCount(), Funkcija(20, 20))));
    p.GetGeometryAt(out, 0, 1);
    AcGePoint3d centar, sav;
    double preklop = 0;
    AcGeVector3d normala;
    ASSERT_EQ(1, out.GetCircleData(centar, sav, preklop, normala));
    EXPECT_NEAR(10.0, centar.distanceTo(sav), 1e-9);

    // A count that does not fit the shape is refused; a damaged one in memory draws as stored.
    EXPECT_FALSE(p.SetGeometryAndSegFuncs(oblik, {Funkcija(1, 1)}));
    // A shape given without its functions.
    ASSERT_TRUE(p.SetGeometryAndSegFuncs(Linije({{0, 0, 0}, {1, 0, 0}}), {Funkcija(1, 1)}));
    p.SetGeometry(oblik);
    host::ClearCommandLineOutput();
    for (int i = 0; i < 2; ++i)
    {
        ClGePolyline3d o;
        p.GetGeometryAt(o, 1, 2);
        EXPECT_EQ(1, o.IsEqual(oblik));
    }
    const std::wstring izlaz = host::CommandLineOutput();
    EXPECT_NE(std::wstring::npos, izlaz.find(L"WARNING"));
    EXPECT_EQ(izlaz.find(L"WARNING"), izlaz.rfind(L"WARNING"));
    ClSegFunc izvan;
    EXPECT_FALSE(p.GetSegFunc(5, izvan));
    EXPECT_FALSE(p.GetSegFunc(-1, izvan));
}

// The record holds one function per segment of the shape; another count, or one beyond the
// bytes left, refuses it.
TEST_F(LegacySeriesTest, VariableRecord)
{
    ClVarPozicijaSipke izvor;
    izvor.SetRedniBroj(4);
    ASSERT_TRUE(izvor.SetGeometryAndSegFuncs(Linije({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}),
                                             {Funkcija(10, 30), Funkcija(20, 40)}));
    AcDbDwgFiler pisac;
    ASSERT_EQ(Acad::eOk, izvor.dwgOutFields(&pisac));
    ClVarPozicijaSipke opet;
    AcDbDwgFiler citac(pisac.bytes());
    ASSERT_EQ(Acad::eOk, opet.dwgInFields(&citac));
    EXPECT_EQ(pisac.bytes().size(), citac.position());
    EXPECT_EQ(4, opet.GetRedniBroj());
    ASSERT_EQ(2, opet.GetSegFuncCount());
    ClSegFunc f;
    ASSERT_TRUE(opet.GetSegFunc(1, f));
    EXPECT_NEAR(40.0, f.GetLengthAt(1, 1), 1e-9);

    AcDbDwgFiler baza;
    izvor.ClPozicijaSipkeBase::dwgOutFields(&baza);
    const std::string osnova(baza.bytes().begin(), baza.bytes().end());
    const std::string funkcije(pisac.bytes().begin() + (long)osnova.size() + 8, pisac.bytes().end());
    const struct
    {
        int verzija, broj;
    } odbijeni[] = {{2, 2}, {1, 1}, {1, 3}, {1, -1}, {1, 1 << 30}};
    for (const auto& r : odbijeni)
    {
        const std::string zapis = osnova + CLegacyZapis().I(r.verzija).I(r.broj).Bajtovi() + funkcije;
        AcDbDwgFiler c(std::vector<BYTE>(zapis.begin(), zapis.end()));
        ClVarPozicijaSipke p;
        EXPECT_EQ(Acad::eMakeMeProxy, p.dwgInFields(&c)) << r.verzija << " " << r.broj;
        EXPECT_EQ(0, p.GetSegFuncCount());
    }
}

// A specified series that changes gives its line, in their own frames, and its stretches to the
// other specified series of its kind; an unspecified one keeps its own.
TEST_F(LegacySeriesTest, SiblingsFollowAChangedSeries)
{
    const AcDbObjectId p = Pozicija<ClVarPozicijaSipke>();
    AcDbObjectId ids[3];
    const AcGeMatrix3d pomak = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d(0, 0, 1), AcGePoint3d(100, 0, 0));
    for (int i = 0; i < 3; ++i)
    {
        CSerija* s = Serija(p);
        s->m_Poli = Linije({{0, 0, 0}, {50, 0, 0}});
        if (i == 1) s->m_Poli.SetLCS(pomak);
        s->SetSpecifikacija(i < 2);
        ids[i] = s->objectId();
        s->close();
    }
    ClSegSer zona;
    zona.SetDuzina(80);
    zona.SetRazmak(20);
    CSerija* s = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(s, ids[0], AcDb::kForWrite));
    s->m_Poli = Linije({{0, 0, 0}, {80, 0, 0}});
    s->SetSegments({zona});
    s->close();

    const struct
    {
        double duzina;
        size_t zona;
        AcGePoint3d kraj;
    } redovi[] = {{80, 1, {80, 0, 0}}, {80, 1, {100, -20, 0}}, {50, 0, {50, 0, 0}}};
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_EQ(Acad::eOk, acdbOpenObject(s, ids[i], AcDb::kForRead));
        EXPECT_NEAR(redovi[i].duzina, s->m_Poli.GetTotalLength(), 1e-9) << i;
        AcGePoint3d kraj;
        s->m_Poli.GetEndPoint(kraj);
        EXPECT_TRUE(kraj.isEqualTo(redovi[i].kraj)) << i;
        std::vector<ClSegSer> zone;
        s->GetSegments(zone);
        EXPECT_EQ(redovi[i].zona, zone.size()) << i;
        s->close();
    }
}

// The constant position takes the variable one's place in the formwork with its values and no
// children; the variable one is erased. While it is erased it answers a null id.
TEST_F(LegacySeriesTest, MakeFixedPos)
{
    const AcDbObjectId id = Pozicija<ClVarPozicijaSipke>(9);
    ClVarPozicijaSipke* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, id, AcDb::kForWrite));
    const ClGePolyline3d oblik = Linije({{0, 0, 0}, {10, 0, 0}});
    ASSERT_TRUE(p->SetGeometryAndSegFuncs(oblik, {Funkcija(10, 30)}));
    const AcDbObjectId nova = p->MakeFixedPos();
    p->close();
    ASSERT_FALSE(nova.isNull());
    EXPECT_TRUE(id.isErased());
    ClPozicijaSipke* k = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(k, nova, AcDb::kForRead));
    EXPECT_EQ(9, k->GetRedniBroj());
    EXPECT_EQ(1, k->GetGeometry().IsEqual(oblik));
    EXPECT_EQ(0, k->GetSerije().GetCount());
    EXPECT_EQ(m_oplata, k->GetParentId());
    k->close();
    ClOplata* oplata = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(oplata, m_oplata, AcDb::kForRead));
    EXPECT_EQ(1, oplata->GetPozicijeSipki().Contains(nova));
    EXPECT_EQ(0, oplata->GetPozicijeSipki().Contains(id));
    oplata->close();

    // Erased with its series, which asks it to turn constant meanwhile.
    const AcDbObjectId drugi = Pozicija<ClVarPozicijaSipke>(3);
    CSerija* s = Serija(drugi);
    const AcDbObjectId serija = s->objectId();
    s->close();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, drugi, AcDb::kForWrite));
    ASSERT_EQ(Acad::eOk, acdbOpenObject(s, serija, AcDb::kForWrite));
    s->m_pRoditelj = p;
    s->m_Odgovor = nova;
    s->close();
    ASSERT_EQ(Acad::eOk, p->erase());
    p->close();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(s, serija, AcDb::kForRead, true));
    EXPECT_TRUE(s->m_Odgovor.isNull());
    s->close();
}

// A representative of the position's shape (in its own placement) becomes an instance of the new
// constant position; one of another shape stays a representative.
TEST_F(LegacySeriesTest, MakeFixedPosInstances)
{
    const AcDbObjectId id = Pozicija<ClVarPozicijaSipke>(5);
    const ClGePolyline3d oblik = Linije({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}});
    ClVarPozicijaSipke* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, id, AcDb::kForWrite));
    ASSERT_TRUE(p->SetGeometryAndSegFuncs(oblik, {Funkcija(10, 10), Funkcija(5, 5)}));
    p->close();
    ClGePolyline3d pomeren = oblik;
    const AcGeMatrix3d m = AcGeMatrix3d::rotation(kPi / 2, AcGeVector3d(0, 0, 1), AcGePoint3d(40, 7, 0));
    pomeren.SetLCS(m);
    const AcDbObjectId isti = Sipka<ClReprezent>(id, pomeren);
    Sipka<ClReprezent>(id, Linije({{0, 0, 0}, {12, 0, 0}, {12, 5, 0}}));
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, id, AcDb::kForWrite));
    const AcDbObjectId nova = p->MakeFixedPos();
    p->close();
    ClPozicijaSipke* k = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(k, nova, AcDb::kForRead));
    ASSERT_EQ(1, k->GetInstance().GetCount());
    ASSERT_EQ(1, k->GetReprezenti().GetCount());
    const AcDbObjectId instanca = k->GetInstance().GetAt(0), reprezent = k->GetReprezenti().GetAt(0);
    k->close();
    ClInstancaBase* b = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(b, instanca, AcDb::kForRead));
    EXPECT_TRUE(ClInstanca::cast(b));
    EXPECT_EQ(nova, b->GetParentId());
    ClGePolyline3d njen;
    b->GetStoredGeometry(njen);
    EXPECT_TRUE(njen.GetLCS().isEqualTo(m));
    b->close();
    ASSERT_EQ(Acad::eOk, acdbOpenObject(b, reprezent, AcDb::kForRead));
    EXPECT_TRUE(ClReprezent::cast(b));
    b->close();
    EXPECT_TRUE(isti.isErased());
}

// A constant position turns variable: its instances become representatives without bars and
// with its hook kinds, its children move along, each segment gets a function keeping its length
// (an arc its chord, a ring its diameter). A spiral changes nothing.
TEST_F(LegacySeriesTest, MakeVarPos)
{
    ClGePolyline3d krug, spirala, luk = Linije({{0, 0, 0}, {30, 0, 0}});
    ASSERT_EQ(1, krug.MakeCircle(AcGePoint3d(0, 0, 0), AcGePoint3d(8, 0, 0), 0, AcGeVector3d(0, 0, 1)));
    ASSERT_EQ(
        1, spirala.MakeSpiral(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0), 15, 10, AcGeVector3d(0, 0, 1)));
    ASSERT_EQ(1, luk.AppendSegment(
                     AcGeCircArc3d(AcGePoint3d(30, 0, 0), AcGePoint3d(40, 10, 0), AcGePoint3d(30, 20, 0))));
    const struct
    {
        ClGePolyline3d oblik;
        std::vector<double> duzine;
    } redovi[] = {
        {Linije({{0, 0, 0}, {30, 0, 0}, {30, 20, 0}}), {30, 20}}, {luk, {30, 20}}, {krug, {16, 16}}};
    int broj = 10;
    for (const auto& r : redovi)
    {
        const AcDbObjectId id = Pozicija<ClPozicijaSipke>(++broj);
        ClPozicijaSipke* p = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(p, id, AcDb::kForWrite));
        p->SetGeometry(r.oblik);
        p->SetDeltaKomada(3);
        p->close();
        const AcDbObjectId instanca = Sipka<ClInstanca>(id, r.oblik);
        Sipka<ClReprezent>(id, Linije({{0, 0, 0}, {5, 0, 0}}));
        CSerija* s = Serija(id);
        const AcDbObjectId serija = s->objectId();
        s->close();

        AcDbObjectId nova;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(p, id, AcDb::kForWrite));
        p->MakeVarPos(nova);
        p->close();
        ASSERT_FALSE(nova.isNull()) << broj;
        EXPECT_TRUE(id.isErased());
        EXPECT_TRUE(instanca.isErased());
        EXPECT_EQ(nova, PozicijaBroj(broj));
        ClVarPozicijaSipke* v = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenObject(v, nova, AcDb::kForRead)) << broj;
        EXPECT_EQ(0, v->GetDeltaKomada());
        EXPECT_EQ(1, v->GetGeometry().IsEqual(r.oblik));
        ASSERT_EQ((int)r.duzine.size(), v->GetSegFuncCount());
        for (int i = 0; i < v->GetSegFuncCount(); ++i)
        {
            ClSegFunc f;
            ASSERT_TRUE(v->GetSegFunc(i, f));
            EXPECT_NEAR(r.duzine[(size_t)i], f.GetLengthAt(0, 1), 1e-9) << broj << " " << i;
            EXPECT_NEAR(r.duzine[(size_t)i], f.GetLengthAt(1, 1), 1e-9) << broj << " " << i;
        }
        ClGePolyline3d sredina;
        v->GetGeometryAt(sredina, 1, 2);
        EXPECT_NEAR(r.oblik.GetTotalLength(), sredina.GetTotalLength(), 1e-6) << broj;
        ASSERT_EQ(2, v->GetReprezenti().GetCount());
        ASSERT_EQ(1, v->GetSerije().GetCount());
        const std::vector<AcDbObjectId> reprezenti = v->GetReprezenti().Ids();
        const AcDbObjectId novaSerija = v->GetSerije().GetAt(0);
        v->close();
        // The representative keeps its hook kinds, the instance's one after it gets the
        // position's; both count no bars.
        const int kuke[][2] = {{0, 0}, {1, 1}};
        for (size_t i = 0; i < reprezenti.size(); ++i)
        {
            ClReprezent* rep = nullptr;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(rep, reprezenti[i], AcDb::kForRead));
            EXPECT_EQ(0, rep->GetBrojKomada());
            EXPECT_EQ(kuke[i][0], rep->GetTipKukePocetak());
            EXPECT_EQ(kuke[i][1], rep->GetTipKukeKraj());
            EXPECT_EQ(nova, rep->GetParentId());
            rep->close();
        }
        EXPECT_TRUE(serija.isErased());
        ASSERT_EQ(Acad::eOk, acdbOpenObject(s, novaSerija, AcDb::kForRead));
        EXPECT_EQ(nova, s->GetParentId());
        s->close();
    }

    const AcDbObjectId id = Pozicija<ClPozicijaSipke>(30);
    ClPozicijaSipke* p = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(p, id, AcDb::kForWrite));
    p->SetGeometry(spirala);
    AcDbObjectId nova = id;
    p->MakeVarPos(nova);
    p->close();
    EXPECT_TRUE(nova.isNull());
    EXPECT_FALSE(id.isErased());
    EXPECT_EQ(id, PozicijaBroj(30));
    EXPECT_NE(std::wstring::npos,
              host::CommandLineOutput().find(L"MakeVarPos -> ClGePolyline3d::typeSpirala"));
}

// Moving a series to the position of a number, by the kinds of the two positions, the target's
// series, the schedule flag and the slab rules.
TEST_F(LegacySeriesTest, ChangePozicija)
{
    enum Ishod
    {
        Odbijeno,
        UCilj,
        UNovuPromenljivu,
        Ostaje
    };
    const struct
    {
        bool izPromenljive, uPromenljivu, ciljImaSerije, specifikacija, ploca, jedina;
        int ciljBroj;
        Ishod ishod;
        bool izvorKonstantan;
    } redovi[] = {
        // constant to constant; a variable target does not count
        {false, false, false, true, false, true, 2, UCilj, true},
        {false, true, false, true, false, true, 2, Odbijeno, true},
        {false, false, true, true, true, true, 2, UCilj, true},
        // variable to variable: the position left without series turns constant
        {true, true, true, true, false, true, 2, UCilj, true},
        {true, true, false, true, false, false, 2, UCilj, false},
        // variable to a constant one without series, which turns variable
        {true, false, false, true, false, true, 2, UNovuPromenljivu, true},
        {true, false, false, false, false, true, 2, UNovuPromenljivu, true},
        {true, false, false, true, true, true, 2, UNovuPromenljivu, true},
        // variable to a constant one with series
        {true, false, true, true, false, true, 2, Odbijeno, false},
        {true, false, true, true, true, true, 2, Odbijeno, false},
        // a slab series outside the schedule moves into any constant one, its own stays variable
        {true, false, true, false, true, true, 2, UCilj, false},
        {true, false, false, false, true, true, 2, UCilj, false},
        // its own number, a missing number
        {true, true, false, true, false, true, 1, Ostaje, false},
        {false, false, false, true, false, true, 3, Odbijeno, true},
    };
    int n = 0;
    for (const auto& r : redovi)
    {
        const int izvorBroj = 100 * ++n + 1, ciljBroj = 100 * n + 2;
        const ClGePolyline3d oblik = Linije({{0, 0, 0}, {10, 0, 0}});
        auto napravi = [&](bool promenljiva, int broj)
        {
            const AcDbObjectId id =
                promenljiva ? Pozicija<ClVarPozicijaSipke>(broj) : Pozicija<ClPozicijaSipke>(broj);
            ClPozicijaSipkeBase* p = nullptr;
            EXPECT_EQ(Acad::eOk, acdbOpenObject(p, id, AcDb::kForWrite));
            if (auto* v = ClVarPozicijaSipke::cast(p))
                EXPECT_TRUE(v->SetGeometryAndSegFuncs(oblik, {Funkcija(10, 10)}));
            else
                p->SetGeometry(oblik);
            p->close();
            return id;
        };
        const AcDbObjectId izvor = napravi(r.izPromenljive, izvorBroj);
        const AcDbObjectId cilj = napravi(r.uPromenljivu, ciljBroj);
        if (r.ciljImaSerije) Serija(cilj)->close();
        if (!r.jedina) Serija(izvor)->close();
        CSerija* s = Serija(izvor);
        s->m_bPloca = r.ploca;
        s->SetSpecifikacija(r.specifikacija);
        AcDbObjectId out = izvor;
        s->ChangePozicija(out, m_oplata, r.ciljBroj == 1 ? izvorBroj : 100 * n + r.ciljBroj);
        const AcDbObjectId roditelj = s->GetParentId(), serija = s->objectId();
        s->close();

        const AcDbObjectId noviCilj = PozicijaBroj(ciljBroj), noviIzvor = PozicijaBroj(izvorBroj);
        switch (r.ishod)
        {
        case Odbijeno:
            EXPECT_TRUE(out.isNull()) << n;
            EXPECT_EQ(izvor, roditelj) << n;
            break;
        case Ostaje:
            EXPECT_EQ(izvor, out) << n;
            EXPECT_EQ(izvor, roditelj) << n;
            break;
        case UCilj:
            EXPECT_EQ(cilj, out) << n;
            break;
        case UNovuPromenljivu:
            EXPECT_TRUE(cilj.isErased()) << n;
            EXPECT_EQ(noviCilj, out) << n;
            break;
        }
        ClPozicijaSipkeBase* p = nullptr;
        if (r.ishod == UCilj || r.ishod == UNovuPromenljivu)
        {
            EXPECT_EQ(out, roditelj) << n;
            ASSERT_EQ(Acad::eOk, acdbOpenObject(p, out, AcDb::kForRead)) << n;
            EXPECT_EQ(1, p->GetSerije().Contains(serija)) << n;
            EXPECT_EQ(r.ishod == UNovuPromenljivu || r.uPromenljivu ? 0 : 1, p->Konstantna()) << n;
            p->close();
        }
        // The position the series left.
        ASSERT_EQ(Acad::eOk, acdbOpenObject(p, noviIzvor, AcDb::kForRead)) << n;
        EXPECT_EQ(r.izvorKonstantan ? 1 : 0, p->Konstantna()) << n;
        EXPECT_EQ(out == izvor || out.isNull() ? 1 : 0, p->GetSerije().Contains(serija)) << n;
        p->close();
        EXPECT_EQ(r.izPromenljive && r.izvorKonstantan, izvor.isErased()) << n;
    }
}
} // namespace
} // namespace LegacySeriesTests
