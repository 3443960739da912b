#include "report/model/CitacDokumenta.h"
#include "report/model/Izvestaj.h"
#include "report/model/Redovi.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PlanSecenja.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/Tabla.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Duz2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/ReportSettings.h"
#include "testkit/DokumentFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace CitacDokumentaMrezaTests
{
namespace
{
// A b x l sheet (drawing units) at the offset with its cutting index.
CTabla Tabla(double b, double l, int indeks = -1, double dx = 0, double dy = 0)
{
    int greska = 0;
    CPovrsina2dSDuzimaSavijanja p;
    p.PostaviPovrsinu2d(
        CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(dx, dy), CTacka2d(dx + b, dy + l))), greska));
    CTabla t;
    t.SetPovrsina(p);
    t.SetCela(indeks == -1);
    t.SetIndexSecenja(indeks);
    return t;
}

std::vector<CTabla> Table(int broj, double b = 215, double l = 600)
{
    std::vector<CTabla> v;
    for (int i = 0; i < broj; ++i)
        v.push_back(Tabla(b, l, -1, i * b));
    return v;
}

int g_nPoruka = 0;
int Poruka(const CString&, const CString&, UINT)
{
    ++g_nPoruka;
    return 0;
}

// A drawing in centimetres; its current formwork F1 of quantity 2 and the typical mesh Q188.
class CitacMrezaTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(1, 0.01);
        ASSERT_TRUE(gBazaTipskihMreza.Get(L"Q188", m_q188));
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        m_f1 = d->GetTekucaOplata();
        mgr.closeobj(d);
        Kolicina(m_f1, 2, L"F1");
        g_nPoruka = 0;
        CCitacDokumenta::s_pfnPoruka = Poruka;
    }
    void TearDown() override
    {
        CCitacDokumenta::s_pfnPoruka = nullptr;
        DokumentFixture::TearDown();
    }

    static void Kolicina(const CId& oplata, int kolicina, const wchar_t* naziv)
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        o->SetKolicina(kolicina);
        o->SetNaziv(naziv);
        mgr.closeobj(o);
    }
    static CId NovaOplata(int kolicina, const wchar_t* naziv)
    {
        auto* o = new COplata;
        o->SetKolicina(kolicina);
        o->SetNaziv(naziv);
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        const CId id = d->DodajOplatu(mgr, o);
        mgr.closeobj(d);
        return id;
    }

    // A position of Q188 (layer count 1), optionally with a second mesh of count drugi.
    CId Pozicija(int broj, const CId& oplata, int dodato = 0, int drugi = 0, const wchar_t* komentar = L"")
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        auto* p = new CPozicijaMreze;
        p->SetKarakteristikeMreze1(m_q188);
        if (drugi)
        {
            CKarakteristikeMreze r;
            EXPECT_TRUE(gBazaTipskihMreza.Get(gBazaTipskihMreza.Get(1).GetNaziv(), r));
            p->SetKarakteristikeMreze2(&r);
            p->SetKolicina2(drugi);
        }
        p->SetB(2.15);
        p->SetL(6.0);
        p->SetRedniBroj(broj);
        p->SetDodataKolicina(dodato);
        p->SetStrKomentar(komentar);
        const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        EXPECT_FALSE(id.IsNull());
        return id;
    }
    static CId Mreza(const CId& pozicija, const std::vector<CTabla>& table, int obostrano = 0, int spec = 1,
                     double nagib = 0, int pravac = 0)
    {
        CBaseManager mgr;
        auto* m = new CMreza;
        m->SetObostrano(obostrano);
        m->SetSpecifikacija(spec);
        m->GetRefTablaW().SetUgaoNagiba(nagib);
        m->GetRefTablaW().SetPravacNagiba(pravac);
        for (const CTabla& t : table)
            m->GetArrTabli().Add(t);
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(0))->DodajNovi(m, mgr);
        mgr.closeobj(p);
        EXPECT_FALSE(id.IsNull());
        return id;
    }
    static CId UPreseku(const CId& pozicija, const std::vector<CTabla>& table, int spec = 1,
                        const CGeometrijaSipke& linija = CGeometrijaSipke())
    {
        CBaseManager mgr;
        auto* m = new CMrezaUPreseku;
        m->SetSpecifikacija(spec);
        m->SetGeometriju(linija);
        for (const CTabla& t : table)
            m->GetArrayTabli().Add(t);
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
        const CId id = std::unique_ptr<AEntityIdArray>(p->EntityArrayW(1))->DodajNovi(m, mgr);
        mgr.closeobj(p);
        EXPECT_FALSE(id.IsNull());
        return id;
    }

    CPoglavlje Specifikacija(int bSecond = 0, const CReportSettings& s = CReportSettings(), int indeks = 0)
    {
        CCitacDokumenta citac(nullptr);
        CPoglavlje p;
        citac.CitajSpecifikacijuMreza(bSecond, p, indeks, &s);
        return p;
    }
    static const CRedSpecifikacijeMreze& Red(const CPoglavlje& p, int i)
    {
        return *static_cast<const CRedSpecifikacijeMreze*>(p.m_rows[i]);
    }
    // "position/sub-number/layer" of each row.
    static std::string Redosled(const CPoglavlje& p)
    {
        std::string s;
        for (int i = 0; i < p.m_rows.GetSize(); ++i)
        {
            const CRedSpecifikacijeMreze& r = Red(p, i);
            if (!s.empty()) s += " ";
            s += std::to_string(r.m_nPosition) + "/" + std::to_string(r.m_nSubNumber) + "/" +
                 std::to_string(r.m_nLayer);
        }
        return s;
    }

    CKarakteristikeMreze m_q188;
    CId m_f1;
};

TEST_F(CitacMrezaTest, WholeSheetsOfADoubleSidedMeshCountTwiceTimesTheQuantity)
{
    Mreza(Pozicija(1, m_f1), Table(6), 1);
    const CPoglavlje p = Specifikacija();
    ASSERT_EQ(1, p.m_rows.GetSize());
    const CRedSpecifikacijeMreze& r = Red(p, 0);
    EXPECT_EQ(-1, r.m_nSubNumber);
    EXPECT_EQ(12, r.m_nCount);
    EXPECT_EQ(2, r.m_nElementCount);
    EXPECT_NEAR(2.15, r.m_dWidth, 1e-9);
    EXPECT_NEAR(6.0, r.m_dLength, 1e-9);
    const double w = m_q188.GetTezina() * 2.15 * 6.0 * 12 * 2;
    EXPECT_NEAR(w, r.m_dRectWeight, 1e-6);
    EXPECT_NEAR(w, r.m_dNetWeight, 1e-6);
    ASSERT_EQ(1, p.m_totalRows.GetSize());
    EXPECT_NEAR(w, static_cast<const CRedSpecifikacijeMreze*>(p.m_totalRows[0])->m_dNetWeight, 1e-6);
    EXPECT_EQ(0, g_nPoruka);
}

// A sheet is kept at its true size whatever the slope of its surface: the schedule gives its own
// width and length, the rectangle and the net area of the true sheet.
TEST_F(CitacMrezaTest, SlopedSheetsShowTheirTrueSize)
{
    const double pi = 3.14159265358979323846;
    const struct
    {
        double nagib;
        int pravac;
        int poruka;
    } slucajevi[] = {
        {0, 0, 0},
        {pi / 6, 0, 0},
        {pi / 3, 0, 0},
        {pi / 6, 1, 0},
        {pi / 3, 1, 0},
        {-pi / 3, 0, 0},
        // About a right angle: the drawn outline has next to no area, told once however many meshes.
        {pi / 2 - 1e-9, 0, 1},
        {pi / 2 - 1e-9, 1, 1},
    };
    int indeks = 0;
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.nagib);
        SCOPED_TRACE(c.pravac);
        const CId poz = Pozicija(1, NovaOplata(2, L"F"));
        Mreza(poz, Table(1), 0, 1, c.nagib, c.pravac);
        Mreza(poz, Table(1), 0, 1, c.nagib, c.pravac);
        g_nPoruka = 0;
        const CPoglavlje p = Specifikacija(0, CReportSettings(), ++indeks);
        ASSERT_EQ(1, p.m_rows.GetSize());
        EXPECT_NEAR(2.15, Red(p, 0).m_dWidth, 1e-6);
        EXPECT_NEAR(6.0, Red(p, 0).m_dLength, 1e-6);
        EXPECT_EQ(2, Red(p, 0).m_nCount);
        EXPECT_TRUE(std::isfinite(Red(p, 0).m_dNetWeight));
        // 12.9 m² a sheet, two sheets of two layers' weight.
        const double neto = c.poruka ? 0 : m_q188.GetTezina() * 12.9 * 2 * 2;
        EXPECT_NEAR(neto, Red(p, 0).m_dNetWeight, 1e-5);
        EXPECT_NEAR(m_q188.GetTezina() * 12.9 * 2 * 2, Red(p, 0).m_dRectWeight, 1e-6);
        EXPECT_EQ(c.poruka, g_nPoruka);
    }
}

TEST_F(CitacMrezaTest, PiecesOfOneIndexJoinWithTheMeanNetArea)
{
    const CId poz = Pozicija(1, m_f1);
    Mreza(poz, {Tabla(100, 120, 1)}, 1);
    Mreza(poz, {Tabla(90, 100, 1)});
    const CPoglavlje p = Specifikacija();
    ASSERT_EQ(1, p.m_rows.GetSize());
    const CRedSpecifikacijeMreze& r = Red(p, 0);
    EXPECT_EQ(1, r.m_nSubNumber);
    EXPECT_EQ(3, r.m_nCount);
    // The first mesh's outline gives the sizes; the net area is 1.1 m².
    EXPECT_NEAR(1.0, r.m_dWidth, 1e-9);
    EXPECT_NEAR(1.2, r.m_dLength, 1e-9);
    EXPECT_NEAR(m_q188.GetTezina() * 1.1 * 3 * 2, r.m_dNetWeight, 1e-6);
    EXPECT_NEAR(m_q188.GetTezina() * 1.2 * 3 * 2, r.m_dRectWeight, 1e-6);
}

TEST_F(CitacMrezaTest, AddedQuantityOnlyOnTheWholeSheetsRowOfEachLayer)
{
    Mreza(Pozicija(1, m_f1, 3, 2), {Tabla(215, 600), Tabla(215, 600, -1, 215), Tabla(100, 100, 1, 430)});
    // Cut pieces only: no row of whole sheets, so the added quantity is not shown.
    Mreza(Pozicija(2, m_f1, 3), {Tabla(100, 100, 1), Tabla(100, 50, 2, 100)});
    const CPoglavlje p = Specifikacija();
    EXPECT_EQ("1/-1/0 1/-1/1 1/1/0 1/1/1 2/1/0 2/2/0", Redosled(p));
    ASSERT_EQ(6, p.m_rows.GetSize());
    const int broj[] = {5, 10, 1, 2, 1, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(broj[i], Red(p, i).m_nCount) << i;
    EXPECT_NEAR(Red(p, 1).m_dUnitWeight * 2.15 * 6.0 * 10 * 2, Red(p, 1).m_dRectWeight, 1e-6);
}

TEST_F(CitacMrezaTest, BentSheetsFollowTheirScheduleOption)
{
    // A sheet with a bend line, in a section drawn as an L.
    CTabla savijena = Tabla(215, 300, 1);
    CPovrsina2dSDuzimaSavijanja povrsina = savijena.GetPovrsina();
    CArray<CDuz2d, CDuz2d const&> duzi;
    duzi.Add(CDuz2d(CTacka2d(0, 100), CTacka2d(215, 100)));
    povrsina.PostaviNizDuzijSavijanja2d(duzi);
    savijena.SetPovrsina(povrsina);
    CGeometrijaSipke profil;
    profil.SetPoliLinija3d(Poli({CTacka(0, 100, 0), CTacka(0, 0, 0), CTacka(200, 0, 0)}), CToler::gDefltTol);
    UPreseku(Pozicija(1, m_f1), {savijena}, 1, profil);
    // A flat sheet of another section has no sketch.
    UPreseku(Pozicija(2, m_f1), {Tabla(215, 600)});

    CReportSettings bez;
    bez.PostaviSavijeneMrezeUPrvomIzvestaju(0);
    const CPoglavlje ravna = Specifikacija(0, bez);
    ASSERT_EQ(1, ravna.m_rows.GetSize());
    EXPECT_EQ(2, Red(ravna, 0).m_nPosition);
    EXPECT_EQ(0, Red(ravna, 0).m_sketch.GetSegmentSlotCount());
    bez.PostaviPraveMrezeUPrvomIzvestaju(0);
    const CPoglavlje nema = Specifikacija(0, bez);
    EXPECT_EQ(0, nema.m_rows.GetSize());
    EXPECT_EQ(0, nema.m_totalRows.GetSize());

    for (int polarno : {0, 1})
    {
        CReportSettings sa;
        sa.PostaviPolarnoObelezKosihSegSavijenihMrezaUPreseku(polarno);
        sa.PostaviPraveMrezeUPrvomIzvestaju(0);
        const CPoglavlje p = Specifikacija(0, sa);
        ASSERT_EQ(1, p.m_rows.GetSize());
        EXPECT_TRUE(Red(p, 0).m_sketch.IsLoaded());
        EXPECT_GT(Red(p, 0).m_sketch.GetSegmentSlotCount(), 0);
        EXPECT_EQ(polarno, Red(p, 0).m_sketch.GetAngleMarking());
        EXPECT_NEAR(2.15 * 3.0, Red(p, 0).m_dWidth * Red(p, 0).m_dLength, 1e-9);
        EXPECT_EQ(1, p.m_totalRows.GetSize());
    }
    // The second schedule takes each kind only when asked.
    EXPECT_EQ(0, Specifikacija(1).m_rows.GetSize());
    CReportSettings druga;
    druga.PostaviSavijeneMrezeUDrugomIzvestaju(1);
    EXPECT_EQ("1/1/0", Redosled(Specifikacija(1, druga)));
    druga.PostaviPraveMrezeUDrugomIzvestaju(1);
    EXPECT_EQ("1/1/0 2/-1/0", Redosled(Specifikacija(1, druga)));
}

// Two lapped sheets of one section, the second bent over the slab's edge: the bent one sketches
// its own profile only (as a section drawn as just that stretch would), the flat one nothing.
TEST_F(CitacMrezaTest, ABentSheetSketchesItsOwnProfile)
{
    auto savijenaTabla = [](int indeks, bool sopstveni)
    {
        CTabla t = Tabla(215, 300, indeks);
        CPovrsina2dSDuzimaSavijanja povrsina = t.GetPovrsina();
        CArray<CDuz2d, CDuz2d const&> duzi;
        duzi.Add(CDuz2d(CTacka2d(0, 185), CTacka2d(215, 185)));
        povrsina.PostaviNizDuzijSavijanja2d(duzi);
        t.SetPovrsina(povrsina);
        if (sopstveni)
        {
            CPoliLinija2d profil;
            profil.DodajSegment(CDuz2d(CTacka2d(300, 0), CTacka2d(485, 0)), CToler::gDefltTol, false);
            profil.DodajSegment(CDuz2d(CTacka2d(485, 0), CTacka2d(485, -30)), CToler::gDefltTol, false);
            t.PostaviPoliMrezeUPreseku(profil);
        }
        return t;
    };
    // The slab 4.85 long and its edge 0.30 down, three legs with the far edge's.
    CGeometrijaSipke linija;
    linija.SetPoliLinija3d(
        Poli({CTacka(0, 0, 0), CTacka(485, 0, 0), CTacka(485, -30, 0), CTacka(400, -30, 0)}),
        CToler::gDefltTol);
    UPreseku(Pozicija(1, m_f1), {Tabla(315, 300, 1), savijenaTabla(2, true)}, 1, linija);
    // The same sheet in a section drawn as its stretch alone, from a record without profiles.
    CGeometrijaSipke deo;
    deo.SetPoliLinija3d(Poli({CTacka(300, 0, 0), CTacka(485, 0, 0), CTacka(485, -30, 0)}), CToler::gDefltTol);
    UPreseku(Pozicija(2, m_f1), {savijenaTabla(1, false)}, 1, deo);

    const CPoglavlje p = Specifikacija();
    ASSERT_EQ("1/1/0 1/2/0 2/1/0", Redosled(p));
    EXPECT_EQ(0, Red(p, 0).m_sketch.GetSegmentSlotCount());
    const ClKarikiranaSipka& sopstvena = Red(p, 1).m_sketch;
    const ClKarikiranaSipka& kaoDeo = Red(p, 2).m_sketch;
    ASSERT_TRUE(sopstvena.IsLoaded());
    EXPECT_GT(sopstvena.GetSegmentSlotCount(), 0);
    EXPECT_EQ(kaoDeo.GetSegmentSlotCount(), sopstvena.GetSegmentSlotCount());
}

TEST_F(CitacMrezaTest, TheScheduleFlagCountsInPlanOnly)
{
    const CId poz = Pozicija(1, m_f1);
    Mreza(poz, Table(2), 0, 1);
    Mreza(poz, Table(4), 0, 0);
    UPreseku(poz, {Tabla(215, 600)}, 0);
    const CPoglavlje p = Specifikacija();
    ASSERT_EQ(1, p.m_rows.GetSize());
    EXPECT_EQ(3, Red(p, 0).m_nCount);
}

TEST_F(CitacMrezaTest, RowsOrderedByPositionIndexAndLayerWithTheNoteOnTheFirst)
{
    Mreza(Pozicija(2, m_f1, 0, 1, L"napomena"), {Tabla(100, 100, 2), Tabla(215, 600, -1, 100)});
    Mreza(Pozicija(1, m_f1, 0, 0, L"prva"),
          {Tabla(100, 100, 1), Tabla(215, 600, -1, 100), Tabla(50, 50, 2, 400)});
    const CPoglavlje p = Specifikacija();
    EXPECT_EQ("1/-1/0 1/1/0 1/2/0 2/-1/0 2/-1/1 2/2/0 2/2/1", Redosled(p));
    ASSERT_EQ(7, p.m_rows.GetSize());
    int sNapomenom = 0;
    for (int i = 0; i < 7; ++i)
        if (!Red(p, i).m_strNote.IsEmpty()) ++sNapomenom;
    EXPECT_EQ(2, sNapomenom);
    EXPECT_EQ(CString(L"F1 (2 kom)"), p.m_strTitle);
    EXPECT_EQ(CString(L"F1"), p.m_strName);

    Kolicina(m_f1, 0, L"F1");
    const CPoglavlje prazno = Specifikacija();
    EXPECT_EQ(CString(L"F1 (0 kom)"), prazno.m_strTitle);
    EXPECT_EQ(0, prazno.m_rows.GetSize());
    EXPECT_EQ(0, prazno.m_totalRows.GetSize());
}

// The cutting plan and recapitulation.
class CitacPlanaMrezaTest : public CitacMrezaTest
{
protected:
    void Citaj(CTabela& plan, CTabela& rekap, int poOplati = 0, CSkupIdova* filter = nullptr)
    {
        CCitacDokumenta citac(nullptr);
        citac.m_pOplateZaIzvestaj = filter;
        citac.CitajPlanSecenjaIRekapitulacijuMreza(plan, rekap, CId(), poOplati);
    }
    static const CRedRekapitulacijeMreze& Red(const CTabela& t, int i)
    {
        return *static_cast<const CRedRekapitulacijeMreze*>(t.m_chapters[0].m_rows[i]);
    }
    static void Jedinstven(int da)
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        d->SetJedinstvenPlanSecenjaMreza(da);
        mgr.closeobj(d);
    }
};

TEST_F(CitacPlanaMrezaTest, WholeSheetsOfADoubleSidedMeshCountFourPerSheet)
{
    Mreza(Pozicija(1, m_f1, 1), Table(3), 1);
    CTabela plan, rekap;
    Citaj(plan, rekap);
    ASSERT_EQ(1, rekap.m_chapters.GetSize());
    ASSERT_EQ(1, rekap.m_chapters[0].m_rows.GetSize());
    const CRedRekapitulacijeMreze& r = Red(rekap, 0);
    // 3 sheets x 2 sides x 2, and the added sheet x 2.
    EXPECT_EQ(14, r.m_nCount);
    const double w = m_q188.GetTezina() * 2.15 * 6.0 * 14;
    EXPECT_NEAR(w, r.m_dWholeWeight, 1e-6);
    EXPECT_NEAR(w, r.m_dNetWeight, 1e-6);
    EXPECT_NEAR(w, r.m_dRectWeight, 1e-6);
    ASSERT_EQ(1, rekap.m_chapters[0].m_totalRows.GetSize());
    const ARed& prvi = *rekap.m_chapters[0].m_rows[0];
    EXPECT_EQ(typeid(CRedRekapitulacijeMreze), typeid(prvi));
}

// The recapitulation takes a sloped sheet at its true size too.
TEST_F(CitacPlanaMrezaTest, SlopedSheetsAreRecapitulatedAtTheirTrueSize)
{
    const double pi = 3.14159265358979323846;
    for (const double nagib : {0.0, pi / 6, pi / 3})
        for (const int pravac : {0, 1})
        {
            SCOPED_TRACE(nagib);
            SCOPED_TRACE(pravac);
            const CId oplata = NovaOplata(2, L"F");
            Mreza(Pozicija(1, oplata), Table(1), 0, 1, nagib, pravac);
            CSkupIdova samo;
            samo.SetAt(oplata, 1);
            CTabela plan, rekap;
            Citaj(plan, rekap, 0, &samo);
            ASSERT_EQ(1, rekap.m_chapters.GetSize());
            ASSERT_EQ(1, rekap.m_chapters[0].m_rows.GetSize());
            const CRedRekapitulacijeMreze& r = Red(rekap, 0);
            const int n = r.m_nCount;
            ASSERT_GT(n, 0);
            const double w = m_q188.GetTezina() * 2.15 * 6.0 * n;
            EXPECT_NEAR(w, r.m_dWholeWeight, 1e-6);
            EXPECT_NEAR(w, r.m_dNetWeight, 1e-6);
            EXPECT_NEAR(w, r.m_dRectWeight, 1e-6);
        }
}

TEST_F(CitacPlanaMrezaTest, SheetsJoinWithinATenthOfAMillimetre)
{
    const struct
    {
        double razlika;
        int redova;
    } slucajevi[] = {{0.00005, 1}, {0.0002, 2}};
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.razlika);
        const CId oplata = NovaOplata(1, L"F");
        const CId poz = Pozicija(1, oplata);
        Mreza(poz, {Tabla(215, 600), Tabla(215 + c.razlika / 0.01, 600, -1, 300)});
        CSkupIdova filter;
        filter.SetAt(oplata, 1);
        CTabela plan, rekap;
        Citaj(plan, rekap, 0, &filter);
        EXPECT_EQ(c.redova, rekap.m_chapters[0].m_rows.GetSize());
    }
}

TEST_F(CitacPlanaMrezaTest, CutSheetsGiveChaptersStripsAndRecapitulationRows)
{
    const CId f2 = NovaOplata(0, L"F2");
    Mreza(Pozicija(1, m_f1), {Tabla(100, 250, 1), Tabla(100, 250, 2, 100)});
    Mreza(Pozicija(1, f2), {Tabla(100, 250, 1)});
    const CPlanSecenja plan0(CId(), 0, 0, 0, CId(), CId());
    const auto& unosi = plan0.GetArrOplata();
    CTabela plan, rekap;
    Citaj(plan, rekap);
    ASSERT_EQ((int)unosi.size(), plan.m_chapters.GetSize());
    int saTrakama = 0;
    for (size_t i = 0; i < unosi.size(); ++i)
    {
        const CPoglavlje& p = plan.m_chapters[(int)i];
        if (unosi[i].GetId() == f2)
        {
            EXPECT_EQ(0, p.m_strips.GetSize());
            continue;
        }
        EXPECT_EQ(unosi[i].GetNaziv(), p.m_strName);
        ASSERT_EQ((int)unosi[i].GetArrMreza().size(), p.m_strips.GetSize());
        for (int s = 0; s < p.m_strips.GetSize(); ++s)
        {
            const SPlanSecenjaMreze& v = unosi[i].GetArrMreza()[s];
            EXPECT_EQ(v.strNaziv, p.m_strips[s].m_strName);
            EXPECT_EQ(v.dB, p.m_strips[s].m_dWidth);
            EXPECT_EQ(v.dL, p.m_strips[s].m_dLength);
            EXPECT_EQ((int)v.aTable.size(), p.m_strips[s].m_sketches.GetSize());
            ++saTrakama;
        }
    }
    EXPECT_GT(saTrakama, 0);
    // F1's two pieces 1.00 x 2.50 twice (quantity 2), two to a stock sheet; F2 of quantity 0
    // adds none.
    ASSERT_EQ(1, rekap.m_chapters[0].m_rows.GetSize());
    const CRedRekapitulacijeMreze& r = Red(rekap, 0);
    EXPECT_EQ(2, r.m_nCount);
    const double t = r.m_dUnitWeight;
    EXPECT_NEAR(4 * 1.0 * 2.5 * t, r.m_dNetWeight, 1e-6);
    EXPECT_NEAR(4 * 1.0 * 2.5 * t, r.m_dRectWeight, 1e-6);
    EXPECT_NEAR(r.m_dLength * r.m_dWidth * t * 2, r.m_dWholeWeight, 1e-6);
}

TEST_F(CitacPlanaMrezaTest, RowsOfNoSheetsGoAndTheRestAreOrderedByKey)
{
    ASSERT_GT(gBazaTipskihMreza.GetSize(), 7);
    // Keys 7, 3, 3 of whole sheets, each with a second mesh (key 5) of count 0, and pieces of a
    // mesh not in the base: the row of its added quantity (none) comes first and takes the key of
    // the nearest weight, 0, and the cut sheet joins it.
    const int kljucevi[] = {7, 3, 10000, 3};
    for (int i = 0; i < 4; ++i)
    {
        const CId oplata = NovaOplata(1, L"F");
        const bool van = kljucevi[i] == 10000;
        CKarakteristikeMreze k = gBazaTipskihMreza.Get(van ? 0 : kljucevi[i]);
        if (van) k.SetNaziv(L"X");
        const CKarakteristikeMreze nula = gBazaTipskihMreza.Get(5);
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
        auto* p = new CPozicijaMreze;
        p->SetKarakteristikeMreze1(k);
        p->SetKarakteristikeMreze2(&nula);
        p->SetKolicina2(0);
        p->SetB(2.15 + i);
        p->SetL(6.0);
        const CId poz = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        Mreza(poz, {van ? Tabla(100, 100, 1) : Tabla((2.15 + i) / 0.01, 600)});
    }
    CTabela plan, rekap;
    Citaj(plan, rekap);
    const CPoglavlje& p = rekap.m_chapters[0];
    std::string s;
    for (int i = 0; i < p.m_rows.GetSize(); ++i)
        s += std::to_string((int)Red(rekap, i).m_dSortKey) + " ";

    EXPECT_EQ("0 3 3 7 ", s);
}

TEST_F(CitacPlanaMrezaTest, PerFormworkTitlesWithTheLastFormworkAndTotals)
{
    const CId f2 = NovaOplata(1, L"F2");
    Mreza(Pozicija(1, m_f1), Table(1));
    Mreza(Pozicija(1, f2), Table(2));
    CTabela plan, rekap;
    Citaj(plan, rekap, 1);
    const CPoglavlje& p = rekap.m_chapters[0];
    EXPECT_EQ(CString(L"F2"), p.m_strTitle);
    ASSERT_EQ(1, p.m_rows.GetSize());
    const ARed& red = *p.m_rows[0];
    EXPECT_EQ(typeid(CRedRekapitulacijeMrezePoOpl), typeid(red));
    EXPECT_EQ(4, Red(rekap, 0).m_nCount);
    ASSERT_EQ(1, p.m_totalRows.GetSize());
    const auto* u = static_cast<const CRedRekapitulacijeMreze*>(p.m_totalRows[0]);
    EXPECT_EQ(typeid(CRedRekapitulacijeMrezePoOpl), typeid(*u));
    EXPECT_NEAR(Red(rekap, 0).m_dWholeWeight, u->m_dWholeWeight, 1e-9);
}

TEST_F(CitacPlanaMrezaTest, ACommonPlanCountsEveryFormworkOnce)
{
    const CId f2 = NovaOplata(1, L"F2");
    Mreza(Pozicija(1, m_f1), Table(1));
    Mreza(Pozicija(1, f2), Table(2));
    Jedinstven(1);
    EXPECT_EQ(1u, CPlanSecenja(CId(), 0, 0, 0, CId(), CId()).GetArrOplata().size());
    CTabela plan, rekap;
    Citaj(plan, rekap);
    EXPECT_EQ(1, plan.m_chapters.GetSize());
    ASSERT_EQ(1, rekap.m_chapters[0].m_rows.GetSize());
    EXPECT_EQ(4, Red(rekap, 0).m_nCount);
}
} // namespace
} // namespace CitacDokumentaMrezaTests
