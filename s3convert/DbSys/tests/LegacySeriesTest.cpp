// The legacy series base and the variable bar position: their records, the display filter, the
// shape of a bar across a series and the turn back into a constant position.
#include "s3convert/DbSys/ClOplata.h"
#include "s3convert/DbSys/ClS3App.h"
#include "s3convert/DbSys/LegacyRegistration.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/Serija.h"
#include "s3convert/DbSys/VarPozicijaSipke.h"
#include "testkit/LegacyZapis.h"
#include "host/Arx.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"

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
    int GetBrojSipki(int samoUSpecifikaciji) const override
    {
        return samoUSpecifikaciji && !m_bSpecifikacija ? 0 : m_nBroj;
    }
    double GetUkupnaDuzina() const override { return m_dDuzina; }
    int GetBrojStrana() const override { return 1; }
    AcDbObjectId& ChangePozicija(AcDbObjectId& out, const AcDbObjectId&, int) override { return out; }
    int GetTipSerije() const override { return 1; }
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
    double m_dDuzina = 0;
    bool m_bImaFunkciju = false;
    ClSegFunc m_Funkcija;
    ClGePolyline3d m_Poli;
    ClVarPozicijaSipke* m_pRoditelj = nullptr;
    AcDbObjectId m_Odgovor;
};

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
} // namespace
} // namespace LegacySeriesTests
