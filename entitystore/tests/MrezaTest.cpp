#include "CrtezTest.h"
#include "coresvc/Filer.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "ProksiZapis.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaTipskihMreza.h"
#include "entitystore/Dokument.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/Oplata.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KonfigListaStilaKote_Mreza.h"
#include "testkit/TempFolderTest.h"
#include "host/AcGiWorldDraw.h"
#include "host/Arx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <functional>
#include <iterator>
#include <memory>
#include <numbers>
#include <vector>

namespace MrezaTests
{
namespace
{
CPovrsina2d MrezaPravougaonik(double a, double b)
{
    CPoliLinija2d kontura;
    Poli({CTacka(0, 0, 0), CTacka(a, 0, 0), CTacka(a, b, 0), CTacka(0, b, 0), CTacka(0, 0, 0)})
        .GetProjektovanuPoli2d(kontura, CToler::gDefltTol);
    int greska = 0;
    return CPovrsina2d(kontura, greska);
}

// A hole of three sides: (x, y), (x + a, y), (x + a, y + a).
void DodajTrougaonuRupu(CPovrsina2d& povrsina, double x, double y, double a)
{
    CPoliLinija2d rupa;
    Poli({CTacka(x, y, 0), CTacka(x + a, y, 0), CTacka(x + a, y + a, 0), CTacka(x, y, 0)})
        .GetProjektovanuPoli2d(rupa, CToler::gDefltTol);
    povrsina.DodajRupu(rupa);
}

TEST(MrezaTest, KindsStyleClassAndDxfNames)
{
    struct SSlucaj
    {
        std::function<AInstanca*()> napravi;
        const wchar_t *ime, *dxf;
        int tipEntiteta;
        ETipInstance tipInstance;
    };
    const SSlucaj slucajevi[] = {
        {[] { return new CMreza; }, L"CMreza", L"S4MREZA", 10, tiMreza},
        {[] { return new CMrezaUPreseku; }, L"CMrezaUPreseku", L"S4MREZAUPRESEKU", 11, tiMrezaUPreseku},
    };
    for (const SSlucaj& s : slucajevi)
    {
        SCOPED_TRACE(CString(s.ime).GetString());
        std::unique_ptr<AInstanca> m(s.napravi());
        EXPECT_EQ(s.tipEntiteta, m->TipEntiteta());
        EXPECT_EQ(s.tipInstance, m->TipInstance());
        EXPECT_EQ(S4Entity::ekInstanca, m->KarakterEntiteta());
        EKlasaStilaKotiranja klasa = EKlasaStilaKotiranja::Sipka;
        EXPECT_TRUE(m->KlasaStilaKotiranja(&klasa));
        EXPECT_EQ(EKlasaStilaKotiranja::Mreza, klasa);
        const AcRxClass* cls = acrxFindClassByDxfName(s.dxf);
        ASSERT_TRUE(cls);
        EXPECT_EQ(std::wstring(s.ime), cls->name());
    }
    const AcRxClass* pozicija = acrxFindClassByDxfName(L"S4POZICIJAMREZE");
    ASSERT_TRUE(pozicija);
    EXPECT_EQ(std::wstring(L"CPozicijaMreze"), pozicija->name());
}

TEST(MrezaTest, TheTypicalMeshBaseStartsAsTheCatalogueWithQ188)
{
    EXPECT_TRUE(gBazaTipskihMreza.generic_is_equal(CBazaTipskihMreza::Ugradjena()));
    CKarakteristikeMreze q188;
    ASSERT_TRUE(gBazaTipskihMreza.Get(L"Q188", q188));
    EXPECT_EQ(
        (std::vector<double>{2.15, 6.00, 0.37, 0.37, 0.006, 0.15, 0.006, 0.15, 2.959}),
        (std::vector<double>{q188.GetB(), q188.GetL(), q188.GetDB(), q188.GetDL(), q188.GetPrecnik1(),
                             q188.GetRazmak1(), q188.GetPrecnik2(), q188.GetRazmak2(), q188.GetTezina()}));
    EXPECT_TRUE(q188.IsIzotropna());
    CKarakteristikeMreze k;
    EXPECT_FALSE(gBazaTipskihMreza.Get(L"Q999", k));
    EXPECT_EQ(CKarakteristikeMreze(), k);
}

TEST(MrezaTest, MeshTypesAreIsotropicAndTheSameByTheirBars)
{
    struct Slucaj
    {
        double d2, e2;
        const wchar_t* naziv;
        bool izotropna, istiTip;
    } slucajevi[] = {
        {0.006, 0.15, L"Q", true, true},
        {0.006 + 1e-12, 0.15, L"Q", true, false}, // within the tolerance, yet another type
        {0.008, 0.15, L"Q", false, false},
        {0.006, 0.25, L"Q", false, false},
        {0.006, 0.15, L"R", true, false},
    };
    CKarakteristikeMreze a(L"Q", 2.15, 6.0, 0.3, 0.3);
    a.SetSipke1(0.006, 0.15);
    a.SetSipke2(0.006, 0.15);
    for (const Slucaj& c : slucajevi)
    {
        CKarakteristikeMreze b(c.naziv, 2.0, 5.0, 0.2, 0.2);
        b.SetSipke1(0.006, 0.15);
        b.SetSipke2(c.d2, c.e2);
        EXPECT_EQ(c.izotropna, b.IsIzotropna()) << c.d2 << " " << c.e2;
        EXPECT_EQ(c.istiTip, a.IstiTip(b)) << c.d2 << " " << c.e2 << " " << c.naziv;
        EXPECT_FALSE(a == b) << "the sheet sizes differ";
    }
    CKarakteristikeMreze teza = a;
    teza.SetTezina(3.0);
    EXPECT_TRUE(a.IstiTip(teza));
    EXPECT_FALSE(a == teza);
}

TEST(MrezaTest, PositionSettersKeepTheirRules)
{
    CPozicijaMreze p;
    EXPECT_TRUE(p.SetRedniBroj(500));
    EXPECT_FALSE(p.SetRedniBroj(501));
    EXPECT_FALSE(p.SetRedniBroj(0));
    EXPECT_EQ(500, p.GetRedniBroj());
    EXPECT_TRUE(p.SetRedniBroj(1));
    EXPECT_EQ(1, p.GetRedniBroj());
    p.SetKolicina3(4);
    p.SetKolicina3(0);
    EXPECT_EQ(0, p.GetKolicina3()) << "no sheets is a quantity";
    const CKarakteristikeMreze q(L"Q257", 2.15, 6.0, 0.3, 0.3);
    p.SetKarakteristikeMreze3(&q);
    EXPECT_EQ(nullptr, p.GetKarakteristikeMreze3()) << "a third mesh needs a second";
    p.SetKarakteristikeMreze2(&q);
    p.SetKarakteristikeMreze3(&q);
    ASSERT_TRUE(p.GetKarakteristikeMreze3());
    p.SetKarakteristikeMreze2(nullptr);
    EXPECT_EQ(nullptr, p.GetKarakteristikeMreze2());
    EXPECT_EQ(nullptr, p.GetKarakteristikeMreze3()) << "the second takes the third with it";
    p.PostaviStrDodatnuOznaku(L"123456789ABC");
    EXPECT_EQ(L"12345678", p.DajStrDodatnuOznaku());
    p.SetKolicina2(-1);
    EXPECT_EQ(0, p.GetKolicina2());

    p.SetKolicina1(0);
    EXPECT_EQ(1, p.GetKolicina1()) << "the first mesh has a sheet";

    CPozicijaMreze kopija;
    kopija.SetRedniBroj(7);
    kopija.SetDodataKolicina(-2);
    kopija.SetStrKomentar(L"stara");
    p.SetKarakteristikeMreze1(q);
    p.SetB(2.0);
    p.SetStrKomentar(L"nova");
    p.SetDodataKolicina(4);
    kopija.PrekopirajBitneClanove(&p);
    EXPECT_EQ(7, kopija.GetRedniBroj());
    EXPECT_EQ(-2, kopija.GetDodataKolicina());
    EXPECT_EQ(L"nova", kopija.GetStrKomentar());
    EXPECT_EQ(L"12345678", kopija.DajStrDodatnuOznaku());
    EXPECT_EQ(L"Q257", kopija.GetNazivMreze());
    EXPECT_EQ(2.0, kopija.GetB());
    EXPECT_TRUE(kopija.UporediBitneClanove(&p));
}

// The side points of a mesh in section: one dot at each node of its line, none with 0.
TEST(MrezaTest, SidePointsAreDotsAtTheNodesOfTheLine)
{
    CGeometrijaSipke g(Poli({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 5, 0)}));
    OCArray<CTacka> tacke;
    OCArray<CVektor> pravci;
    CArray<double, double> precnici;
    CMrezaUPreseku::DajPodatkeZaCrtanjeBocnihTacaka(g, 5.0, CMrezaUPreseku::ebtUCvorovima, tacke, pravci,
                                                    precnici);
    ASSERT_EQ(3, tacke.GetSize());
    ASSERT_EQ(3, pravci.GetSize());
    ASSERT_EQ(3, precnici.GetSize());
    EXPECT_EQ(CTacka(10, 5, 0), tacke[2]);
    EXPECT_EQ(CVektor(1, 0, 0), pravci[0]);
    EXPECT_EQ(0.008, precnici[1]);
    CMrezaUPreseku::DajPodatkeZaCrtanjeBocnihTacaka(g, 5.0, CMrezaUPreseku::ebtNema, tacke, pravci, precnici);
    EXPECT_EQ(0, tacke.GetSize());
    EXPECT_EQ(0, precnici.GetSize());
    // The other side: the same dots, pointing back along the line.
    CMrezaUPreseku::DajPodatkeZaCrtanjeBocnihTacaka(g, 5.0, CMrezaUPreseku::ebtDrugaStrana, tacke, pravci,
                                                    precnici);
    ASSERT_EQ(3, pravci.GetSize());
    EXPECT_EQ(CVektor(-1, 0, 0), pravci[0]);
    EXPECT_EQ(CTacka(10, 5, 0), tacke[2]);
}

// Each drawn kind takes its own colour when it has one, colour 0 too, and the colour of its
// kind's settings otherwise.
TEST(MrezaTest, MeshesAndAreasDrawInTheirOwnColourOrTheirKinds)
{
    const auto& boje = gEntDrawSett.getR();
    const int mreza = boje.m_Mreza.m_Boja.m_nBojaMreze, presek = boje.m_Mreza.m_Boja.m_nBojaSimbolaUPreseku,
              bamTec = boje.m_BamTec.m_Boja.m_nBoja1;
    ASSERT_TRUE(mreza != 0 && presek != 0 && bamTec != 0);
    auto napravi = [](int vrsta) -> AInstanca*
    {
        const CPovrsina3d oblast(MrezaPravougaonik(4, 3), CTransform());
        if (vrsta == 1)
        {
            auto* s = new CMrezaUPreseku;
            s->SetGeometriju(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(4, 0, 0)})));
            return s;
        }
        if (vrsta == 2)
        {
            auto* o = new COblastZaPravljenjeBamTecProstiraka;
            o->SetOblast(oblast);
            return o;
        }
        auto* m = new CMreza;
        m->SetOblast(oblast);
        return m;
    };
    const struct
    {
        int vrsta, sopstvena, nacrtana; // 0 mesh, 1 mesh in section, 2 BAMTEC area
    } slucajevi[] = {{0, -1, mreza}, {0, 0, 0},       {0, 5, 5}, {1, -1, presek},
                     {1, 0, 0},      {2, -1, bamTec}, {2, 0, 0}};
    for (const auto& s : slucajevi)
    {
        std::unique_ptr<AInstanca> e(napravi(s.vrsta));
        e->SetSopstvenaBoja(s.sopstvena);
        AcGiWorldDraw wd;
        e->worldDraw(&wd);
        ASSERT_FALSE(wd.geometry().primitives().empty()) << s.vrsta;
        for (const auto& p : wd.geometry().primitives())
            EXPECT_EQ(s.nacrtana, p.color) << s.vrsta << " " << s.sopstvena;
    }
}

// A turned and scaled mesh keeps unit directions of its reference sheet; its area turns with it.
// The area with its hole under marker 2, each sheet's outline under 8k + 8 in the mesh colour and
// its diagonal by its kind in the diagonal colour, all placed as the area is.
TEST(MrezaTest, AMeshDrawsItsAreaAndEachSheetUnderItsMarker)
{
    const auto& boje = gEntDrawSett.getR().m_Mreza.m_Boja;
    CPovrsina2d povrsina = MrezaPravougaonik(6, 3);
    CPoliLinija2d rupa;
    Poli({CTacka(1, 1, 0), CTacka(2, 1, 0), CTacka(2, 2, 0), CTacka(1, 1, 0)})
        .GetProjektovanuPoli2d(rupa, CToler::gDefltTol);
    povrsina.DodajRupu(rupa);
    CMreza m;
    // Turned about x through z = 2.5: the plane's (x, y) lies at (x, -y, 5).
    m.SetOblast(CPovrsina3d(povrsina, CTransform(AcGeMatrix3d::rotation(
                                          std::numbers::pi, AcGeVector3d(1, 0, 0), AcGePoint3d(0, 0, 2.5)))));
    for (int i = 0; i < 3; ++i)
    {
        CTabla t;
        CPovrsina2dSDuzimaSavijanja p;
        p.PostaviPovrsinu2d(MrezaPravougaonik(2, 3));
        t.SetPovrsina(p);
        t.SetTLD(CTacka2d(0, 0), CTacka2d(2, 3));
        t.SetTDD(CTacka2d(0, 3), CTacka2d(2, 0));
        t.SetDijagonala(i);
        m.GetArrTabli().Add(t);
    }
    AcGiWorldDraw wd;
    m.worldDraw(&wd);
    std::map<Adesk::LongPtr, std::vector<std::pair<int, int>>> poMarkeru; // colour, points
    std::vector<AcGePoint3d> dijagonale;
    for (const auto& p : wd.geometry().primitives())
    {
        poMarkeru[p.selectionMarker].push_back({p.color, (int)p.points.size()});
        if (p.color == boje.m_nBojaDijagonale && p.points.size() == 2)
            dijagonale.insert(dijagonale.end(), p.points.begin(), p.points.end());
    }
    ASSERT_NE(boje.m_nBojaMreze, boje.m_nBojaDijagonale) << "the colours tell the diagonals";
    EXPECT_EQ((std::vector<Adesk::LongPtr>{2, 8, 16, 24}),
              (std::vector<Adesk::LongPtr>{poMarkeru.begin()->first, std::next(poMarkeru.begin())->first,
                                           std::next(poMarkeru.begin(), 2)->first,
                                           std::next(poMarkeru.begin(), 3)->first}));
    EXPECT_EQ(4u, poMarkeru.size());
    EXPECT_EQ(7u, poMarkeru[2].size()) << "the outline's 4 sides and the hole's 3";
    EXPECT_EQ(5u, poMarkeru[8].size());
    EXPECT_EQ(5u, poMarkeru[16].size());
    EXPECT_EQ(4u, poMarkeru[24].size()) << "a diagonal kind 2 draws none";
    for (const auto& [marker, crte] : poMarkeru)
        EXPECT_EQ(marker == 2 ? 7 : 4,
                  (int)std::count_if(crte.begin(), crte.end(),
                                     [&](const auto& c) { return c.first == boje.m_nBojaMreze; }))
            << "sides in the mesh colour " << marker;
    const AcGePoint3d ocekivane[] = {AcGePoint3d(0, 0, 5), AcGePoint3d(2, -3, 5), AcGePoint3d(0, -3, 5),
                                     AcGePoint3d(2, 0, 5)};
    ASSERT_EQ(4u, dijagonale.size());
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(dijagonale[i].isEqualTo(ocekivane[i])) << i;
}

// A new sheet has no cutting index (−1); a sheet of a mesh record before version 3 stored none
// as 0.
TEST(MrezaTest, ASheetWithoutCuttingIndexHoldsMinusOne)
{
    EXPECT_EQ(-1, CTabla().GetIndexSecenja());
    for (int verzija : {1, 2, 3})
        for (int indeks : {0, 5})
        {
            CTabla t;
            t.SetIndexSecenja(indeks);
            CFiler filer;
            filer.open(AFiler::omWrite);
            CZapisPolja::CFilerPisac pisac(filer);
            ASSERT_TRUE(CTabla::Polja(t, pisac, verzija));
            filer.close();
            filer.open(AFiler::omRead);
            CZapisPolja::CFilerCitac citac(filer);
            CTabla procitana;
            ASSERT_TRUE(CTabla::Polja(procitana, citac, verzija));
            filer.close();
            EXPECT_EQ(verzija < 2 && indeks == 0 ? -1 : indeks, procitana.GetIndexSecenja()) << verzija;
        }
}

// A sheet's frame in the area's plane: the corner, B along the orientation and L along the
// perpendicular (their lengths give the whole sheet), the sloped side shortened by cos α.
TEST(MrezaTest, ASheetLiesInTheAreaByItsCornerReferenceSheetAndSlope)
{
    const double pi = std::numbers::pi;
    struct Slucaj
    {
        const char* ime;
        CVektor orijentacija, upravan;
        double ugao;
        int pravac;
        CTacka2d ugaoBL; // where the sheet frame's (B, L) corner lands, the corner at (1, 2)
        double povrsina; // of the whole 2 x 3 sheet
    } slucajevi[] = {
        {"plain", CVektor(2, 0, 0), CVektor(0, 3, 0), 0, 0, CTacka2d(3, 5), 6},
        {"turned a quarter", CVektor(0, 2, 0), CVektor(-3, 0, 0), 0, 1, CTacka2d(-2, 4), 6},
        {"sloped along B", CVektor(2, 0, 0), CVektor(0, 3, 0), pi / 3, 0, CTacka2d(2, 5), 3},
        {"sloped the other way along B", CVektor(2, 0, 0), CVektor(0, 3, 0), -pi / 3, 0, CTacka2d(2, 5), 3},
        {"sloped along L", CVektor(2, 0, 0), CVektor(0, 3, 0), pi / 3, 1, CTacka2d(3, 3.5), 3},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CReferentnaTabla ref;
        ref.SetOrijentacija(c.orijentacija);
        ref.SetUpravan(c.upravan);
        ref.SetUgaoNagiba(c.ugao);
        ref.SetPravacNagiba(c.pravac);
        CTabla t;
        t.SetRefTacka(CTacka2d(1, 2));
        const CPovrsina2d cela = t.GetGeometrijaCeleTable(ref);
        EXPECT_NEAR(c.povrsina, cela.Povrsina(CToler::gDefltTol), 1e-9);
        CTacka2d bl(2, 3);
        bl.Transformisi(t.UOblast(ref));
        EXPECT_TRUE(bl.IsEqual(c.ugaoBL, CToler::gDefltTol)) << bl.GetX() << " " << bl.GetY();
        // The piece in true size: the outline of the left half of the sheet.
        CPovrsina2dSDuzimaSavijanja pola;
        pola.PostaviPovrsinu2d(MrezaPravougaonik(1, 3));
        t.SetPovrsina(pola);
        EXPECT_NEAR(c.povrsina / 2, t.GetGeometrija(ref).Povrsina(CToler::gDefltTol), 1e-9);
    }
    CReferentnaTabla nula;
    nula.SetOrijentacija(CVektor(0, 0, 0));
    CTacka2d p(2, 0);
    p.Transformisi(CTabla().UOblast(nula));
    EXPECT_EQ(CTacka2d(2, 0), p) << "a null orientation lies along x";
}

// A cut piece draws the part of its diagonal inside it (the other diagonal's where the set one
// runs along its edge); a whole sheet its corners; kind 2 none.
TEST(MrezaTest, ACutPiecesDiagonalStaysInsideIt)
{
    auto komad = [](std::initializer_list<CTacka> temena)
    {
        CPoliLinija2d kontura;
        Poli(temena).GetProjektovanuPoli2d(kontura, CToler::gDefltTol);
        int greska = 0;
        CPovrsina2dSDuzimaSavijanja p;
        p.PostaviPovrsinu2d(CPovrsina2d(kontura, greska));
        return p;
    };
    const auto trougao = komad({CTacka(0, 0, 0), CTacka(2.15, 0, 0), CTacka(0, 6, 0), CTacka(0, 0, 0)});
    const auto cela =
        komad({CTacka(0, 0, 0), CTacka(2.15, 0, 0), CTacka(2.15, 6, 0), CTacka(0, 6, 0), CTacka(0, 0, 0)});
    const struct
    {
        const char* ime;
        const CPovrsina2dSDuzimaSavijanja* povrsina;
        int vrsta;
        bool ima;
        CTacka2d a, b;
    } slucajevi[] = {
        {"triangle, first diagonal", &trougao, CTabla::edTLD, true, CTacka2d(0, 0), CTacka2d(1.075, 3)},
        {"triangle, second along its edge", &trougao, CTabla::edTDD, true, CTacka2d(0, 0),
         CTacka2d(1.075, 3)},
        {"whole sheet", &cela, CTabla::edTDD, true, CTacka2d(0, 6), CTacka2d(2.15, 0)},
        {"no outline", nullptr, CTabla::edTLD, true, CTacka2d(0, 0), CTacka2d(2.15, 6)},
        {"no diagonal", &trougao, CTabla::edNema, false, CTacka2d(), CTacka2d()},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CTabla t;
        t.SetBL(2.15, 6);
        if (c.povrsina) t.SetPovrsina(*c.povrsina);
        t.SetTLD(CTacka2d(0, 0), CTacka2d(2.15, 6));
        t.SetTDD(CTacka2d(0, 6), CTacka2d(2.15, 0));
        t.SetDijagonala(c.vrsta);
        CTacka2d a, b;
        ASSERT_EQ(c.ima, t.DajDijagonaluZaCrtanje(a, b));
        if (!c.ima) continue;
        EXPECT_TRUE((a.IsEqual(c.a, CToler::gDefltTol) && b.IsEqual(c.b, CToler::gDefltTol)) ||
                    (a.IsEqual(c.b, CToler::gDefltTol) && b.IsEqual(c.a, CToler::gDefltTol)))
            << a.GetX() << "," << a.GetY() << " " << b.GetX() << "," << b.GetY();
    }
}

// The piece's outline gives its extents b x l and the corners of its diagonals; a sheet is whole
// when laid whole and unbent, its outline whole when it is the b x l rectangle.
TEST(MrezaTest, ASheetsExtentsAndWholenessComeFromItsOutline)
{
    CTabla t;
    t.SetBL(2.15, 6);
    t.SetPovrsina(CPovrsina2dSDuzimaSavijanja());
    EXPECT_EQ(2.15, t.GetB()) << "no outline keeps the size";
    EXPECT_FALSE(t.ImaLiPovrsinuTable());
    CPoliLinija2d kontura;
    Poli({CTacka(0.5, 1, 0), CTacka(2, 1, 0), CTacka(2, 3, 0), CTacka(0.5, 3, 0), CTacka(0.5, 1, 0)})
        .GetProjektovanuPoli2d(kontura, CToler::gDefltTol);
    int greska = 0;
    CPovrsina2dSDuzimaSavijanja komad;
    komad.PostaviPovrsinu2d(CPovrsina2d(kontura, greska));
    t.SetPovrsina(komad);
    EXPECT_TRUE(t.ImaLiPovrsinuTable());
    EXPECT_EQ((std::vector<double>{1.5, 2}), (std::vector<double>{t.GetB(), t.GetL()}));
    EXPECT_EQ((std::vector<CTacka2d>{CTacka2d(0.5, 1), CTacka2d(2, 3), CTacka2d(0.5, 3), CTacka2d(2, 1)}),
              (std::vector<CTacka2d>{t.GetTLD1(), t.GetTLD2(), t.GetTDD1(), t.GetTDD2()}));

    CPovrsina2d sRupom = MrezaPravougaonik(2, 3);
    DodajTrougaonuRupu(sRupom, 0.5, 0.5, 0.5);
    CPoliLinija2d lOblik;
    Poli({CTacka(0, 0, 0), CTacka(2, 0, 0), CTacka(2, 1, 0), CTacka(1, 1, 0), CTacka(1, 3, 0),
          CTacka(0, 3, 0), CTacka(0, 0, 0)})
        .GetProjektovanuPoli2d(lOblik, CToler::gDefltTol);
    CArray<CDuz2d, CDuz2d const&> savijanje;
    savijanje.Add(CDuz2d(CTacka2d(1, 0), CTacka2d(1, 3)));
    const double d = 10 * CToler::gDefltTol.GetTackaToler();
    struct Slucaj
    {
        const char* ime;
        CPovrsina2d oblik;
        bool savijena;
        int cela;
        double b, l;
        bool celaTabla, konturaBezSavijanja, konturaSaSavijanjem;
    } slucajevi[] = {
        {"the rectangle", MrezaPravougaonik(2, 3), false, 1, 2, 3, true, true, true},
        {"not laid whole", MrezaPravougaonik(2, 3), false, 0, 2, 3, false, true, true},
        {"bent", MrezaPravougaonik(2, 3), true, 1, 2, 3, false, true, false},
        {"b a little more", MrezaPravougaonik(2, 3), false, 1, 2 + d, 3, true, false, false},
        {"l a little less", MrezaPravougaonik(2, 3), false, 1, 2, 3 - d, true, false, false},
        {"other extents", MrezaPravougaonik(2, 3), false, 1, 3, 2, true, false, false},
        {"with a hole", sRupom, false, 1, 2, 3, true, false, false},
        {"an L in the extents", CPovrsina2d(lOblik, greska), false, 1, 2, 3, true, false, false},
    };
    for (const Slucaj& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        CTabla tabla;
        CPovrsina2dSDuzimaSavijanja p;
        p.PostaviPovrsinu2d(c.oblik);
        if (c.savijena) p.PostaviNizDuzijSavijanja2d(savijanje);
        tabla.SetPovrsina(p);
        tabla.SetCela(c.cela);
        EXPECT_EQ(c.celaTabla, tabla.IsCelaTabla());
        EXPECT_EQ(c.konturaBezSavijanja, tabla.IsKonturaCela(c.b, c.l, 0));
        EXPECT_EQ(c.konturaSaSavijanjem, tabla.IsKonturaCela(c.b, c.l, 1));
        EXPECT_EQ(c.savijena ? 1 : 0, tabla.GetPovrsinaTable().DajNizDuzijSavijanja2d().GetSize());
    }
    EXPECT_FALSE(CTabla().IsKonturaCela(0, 0, 0)) << "no outline is no whole one";
}

// The segment keys of an area: (ring << 16) | segment, the outline ring 0 and hole k ring k.
TEST(MrezaTest, TheAreasSegmentKeysNameTheirRingAndSegment)
{
    CPovrsina2d povrsina = MrezaPravougaonik(6, 3);
    for (double x : {1.0, 4.0})
        DodajTrougaonuRupu(povrsina, x, 1, 1);
    CMreza m;
    CArray<unsigned, unsigned> kljucevi;
    kljucevi.Add(7);
    m.GetNizSeg(kljucevi);
    EXPECT_EQ(0, kljucevi.GetSize()) << "no area, no keys";
    m.GetOblast().SetPovrsinaPO(CPovrsina3d(povrsina, CTransform()));
    m.GetNizSeg(kljucevi);
    EXPECT_EQ((std::vector<unsigned>{0, 1, 2, 3, 0x10000, 0x10001, 0x10002, 0x20000, 0x20001, 0x20002}),
              std::vector<unsigned>(kljucevi.GetData(), kljucevi.GetData() + kljucevi.GetSize()));
}

// A new mesh cut from another takes all it has but its area and sheets.
TEST(MrezaTest, TheEssentialDataOfAMeshLeaveItsAreaAndSheets)
{
    CMreza izvor;
    izvor.SetOblast(CPovrsina3d(MrezaPravougaonik(6, 3), CTransform()));
    izvor.GetArrTabli().Add(CTabla());
    izvor.GetArrTabli()[0].SetIndexSecenja(4);
    izvor.SetStilKotiranja(L"Mreze");
    izvor.SetKomentar(L"ploca");
    izvor.SetObostrano(1);
    izvor.SetDijagonal(1);
    izvor.SetPravacNosenja(1);
    izvor.SetSvudaGlavnaKota(1);
    izvor.SetCikCak(1);
    izvor.GetRefTablaW().SetUgaoNagiba(0.5);
    izvor.GetPoplocavanje().SetDB(0.4);
    CMreza nova;
    nova.SetOblast(CPovrsina3d(MrezaPravougaonik(2, 1), CTransform()));
    nova.IskopirajBitnePodatke(izvor);
    EXPECT_NEAR(2.0, nova.GetOblast().GetPovrsinaPO().GetPovrsina2d().Povrsina(CToler::gDefltTol), 1e-9);
    EXPECT_EQ(0, nova.GetBrojTabli());
    EXPECT_EQ(L"Mreze", nova.GetStilKotiranja());
    EXPECT_EQ(L"ploca", nova.GetKomentar());
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 1}),
              (std::vector<int>{nova.GetObostrano(), nova.GetDijagonala(), nova.GetPravacNosenja(),
                                nova.GetSvudaGlavnaKota(), nova.IsCikCak()}));
    EXPECT_EQ(0.5, nova.GetRefTablaR().GetUgaoNagiba());
    EXPECT_EQ(0.4, nova.GetPoplocavanje().GetDB());
}

// The reference sheet's slope stays below 90° either way and its side is B or L; its directions
// take lengths and keep them through a transform.
TEST(MrezaTest, TheReferenceSheetKeepsItsRules)
{
    const double pola = std::numbers::pi / 2;
    struct Slucaj
    {
        double ugao;
        bool uzet;
    } uglovi[] = {{pola - 1e-9, true}, {-(pola - 1e-9), true}, {pola, false}, {-pola, false}, {3, false}};
    for (const Slucaj& s : uglovi)
    {
        CReferentnaTabla r;
        r.SetUgaoNagiba(0.1);
        r.SetUgaoNagiba(s.ugao);
        EXPECT_EQ(s.uzet ? s.ugao : 0.1, r.GetUgaoNagiba()) << s.ugao;
    }
    CReferentnaTabla r;
    for (int pravac : {1, 2, -1})
        r.SetPravacNagiba(pravac);
    EXPECT_EQ(1, r.GetPravacNagiba());
    r.SetPravacNagiba(0);
    EXPECT_EQ(0, r.GetPravacNagiba());

    CMreza m;
    m.GetRefTablaW().SetOrijentacija(CVektor(3, 0, 0));
    m.GetRefTablaW().SetIntezitetOrijentacije(2.15);
    m.GetRefTablaW().SetIntezitetUpravnog(6.0);
    EXPECT_TRUE(m.GetRefTablaR().GetOrijentacija() == CVektor(2.15, 0, 0));
    EXPECT_TRUE(m.GetRefTablaR().GetUpravan() == CVektor(0, 6, 0));
    AcGeMatrix3d xform =
        AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d(0, 0, 1)) * AcGeMatrix3d::scaling(2.0);
    ASSERT_EQ(Acad::eOk, m.transformBy(xform));
    EXPECT_TRUE(m.GetRefTablaR().GetOrijentacija() == CVektor(0, 2.15, 0));
    EXPECT_TRUE(m.GetRefTablaR().GetUpravan() == CVektor(-6, 0, 0));
    CReferentnaTabla nula;
    nula.SetUpravan(CVektor(0, 0, 0));
    nula.SetIntezitetUpravnog(6.0);
    EXPECT_EQ(0.0, nula.GetUpravan().Duzina());
}

TEST(MrezaTest, ATransformTurnsTheReferenceSheetAndKeepsItsDirectionsUnit)
{
    CMreza m;
    m.SetOblast(CPovrsina3d(MrezaPravougaonik(4, 3), CTransform()));
    AcGeMatrix3d xform =
        AcGeMatrix3d::rotation(std::numbers::pi / 2, AcGeVector3d(0, 0, 1)) * AcGeMatrix3d::scaling(2.0);
    ASSERT_EQ(Acad::eOk, m.transformBy(xform));
    const CVektor orijentacija = m.GetRefTablaR().GetOrijentacija(), upravan = m.GetRefTablaR().GetUpravan();
    EXPECT_NEAR(1.0, orijentacija.Duzina(), 1e-9);
    EXPECT_NEAR(1.0, upravan.Duzina(), 1e-9);
    EXPECT_TRUE(orijentacija == CVektor(0, 1, 0));
    EXPECT_TRUE(upravan == CVektor(-1, 0, 0));
    CPoliLinija3d kontura;
    m.GetOblast().GetPovrsinaPO().GetKaoPoli3d(-1, kontura, CToler::gDefltTol);
    ASSERT_GT(kontura.BrojCvorova(), 3);
    for (int i = 0; i < kontura.BrojCvorova(); ++i)
    {
        const CTacka& t = kontura.GetCvor(i);
        EXPECT_TRUE(t.GetX() > -6 - 1e-9 && t.GetX() < 1e-9 && t.GetY() > -1e-9 && t.GetY() < 8 + 1e-9) << i;
    }
}

// A mesh type with bars of two kinds and its weight.
const CKarakteristikeMreze& Q188()
{
    static const CKarakteristikeMreze q = []
    {
        CKarakteristikeMreze k;
        gBazaTipskihMreza.Get(L"Q188", k);
        return k;
    }();
    return q;
}

const CKarakteristikeMreze& R188()
{
    static const CKarakteristikeMreze r = []
    {
        CKarakteristikeMreze k(L"R188", 2.1, 6.1, 0.2, 0.4);
        k.SetSipke1(0.006, 0.15);
        k.SetSipke2(0.005, 0.25);
        k.SetTezina(1.82);
        return k;
    }();
    return r;
}

// A drawing with a mesh position of every member set, holding one mesh in plan of two sheets
// and one mesh in section.
class MrezaZapisTest : public CTempFolderTest
{
protected:
    void SetUp() override
    {
        CTempFolderTest::SetUp();
        ASSERT_TRUE(CDokument::InitDocument(&m_db));
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getR(mgr);
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        auto* p = new CPozicijaMreze;
        p->SetRedniBroj(12);
        p->SetKarakteristikeMreze1(Q188());
        const CKarakteristikeMreze q2(L"Q257", 2.2, 5.5, 0.25, 0.35);
        p->SetKarakteristikeMreze2(&q2);
        p->SetKarakteristikeMreze3(&R188());
        p->SetKolicina1(2);
        p->SetKolicina2(3);
        p->SetKolicina3(4);
        p->SetB(2.15);
        p->SetL(6.0);
        p->SetDB(0.3);
        p->SetDL(0.35);
        p->SetDodataKolicina(5);
        p->SetStrKomentar(L"ploca \"A\"");
        p->PostaviStrDodatnuOznaku(L"M");
        m_pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);

        auto* m = new CMreza;
        m->SetOblast(CPovrsina3d(MrezaPravougaonik(4, 3), CTransform()));
        m->SetStanjePoplocanosti(1);
        for (int i = 0; i < 2; ++i)
        {
            CTabla t;
            CPovrsina2dSDuzimaSavijanja povrsina;
            povrsina.PostaviPovrsinu2d(MrezaPravougaonik(2 + i, 3));
            CArray<CDuz2d, CDuz2d const&> duzi;
            duzi.Add(CDuz2d(CTacka2d(1, 0), CTacka2d(1, 3)));
            povrsina.PostaviNizDuzijSavijanja2d(duzi);
            t.SetPovrsina(povrsina);
            t.SetRefTacka(CTacka2d(3, 0));
            t.SetCela(i);
            t.SetBL(2.15, 6.0);
            t.SetTLD(CTacka2d(0, 1), CTacka2d(2, 1));
            t.SetTDD(CTacka2d(0, 0), CTacka2d(2, 3));
            t.SetDijagonala(i);
            m->GetArrTabli().Add(t);
        }
        m->GenerisiIndexeSecenja();
        m->GetRefTablaW().SetOrijentacija(CVektor(0, 1, 0));
        m->GetRefTablaW().SetUpravan(CVektor(-1, 0, 0));
        m->GetRefTablaW().SetRefTacka(CTacka2d(1, 2));
        m->GetRefTablaW().SetUgaoNagiba(0.5);
        m->GetRefTablaW().SetPravacNagiba(1);
        m->GetPoplocavanje().SetDB(0.3);
        m->GetPoplocavanje().SetDL(0.35);
        m->GetPoplocavanje().SetIzotropna(1);
        m->GetPoplocavanje().SetToler(0.05);
        m->GetPoplocavanje().SetAutoPop(1);
        m->GetPoplocavanje().SetAutoB(3);
        m->GetPoplocavanje().SetAutoL(4);
        m->GetPoplocavanje().SetCikCakPop(1);
        m->GetPoplocavanje().SetCikCakStrana(1);
        m->SetStilKotiranja(L"Mreze");
        m->SetDijagonal(1);
        m->SetPravacNosenja(1);
        m->SetSvudaGlavnaKota(1);
        m->SetAuto(1);
        m->SetSopstvenaBoja(4);
        m->SetSpecifikacija(0);
        auto* s = new CMrezaUPreseku;
        s->SetSpecifikacija(0);
        s->SetGeometriju(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(4, 0, 0), CTacka(4, 1, 0)})));
        s->SetUpravnuDuzinu(2.5);
        s->PostaviBocneTacke(CMrezaUPreseku::ebtUCvorovima);
        s->SetStilKotiranja(L"Presek");
        s->SetIndeksSecenja(1);
        s->SetObrnutiSmer(1);
        s->GetArrayTabli().Add(m->GetArrTabli()[1]);
        auto* poz = static_cast<CPozicijaMreze*>(mgr.getobjW(m_pozicija));
        m_mreza = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(0))->DodajNovi(m, mgr);
        m_uPreseku = std::unique_ptr<AEntityIdArray>(poz->EntityArrayW(1))->DodajNovi(s, mgr);
        mgr.closeobj(poz);
    }

    AcDbDatabase m_db;
    CId m_oplata, m_pozicija, m_mreza, m_uPreseku;
};

TEST_F(MrezaZapisTest, SavingAndOpeningKeepsEveryMeshWhole)
{
    ASSERT_EQ(Acad::eOk, m_db.dxfOut(WidePath("a.dxf")));
    AcDbDatabase db(false);
    ASSERT_EQ(Acad::eOk, db.dxfIn(WidePath("a.dxf")));
    ASSERT_EQ(Acad::eOk, db.dxfOut(WidePath("b.dxf")));
    EXPECT_EQ(ReadFile(Path("a.dxf")), ReadFile(Path("b.dxf")));

    // The objects of the drawing read: its meshes in model space, their position, its formwork.
    CBaseManager mgr(&db);
    auto* m = PrviUModelu<CMreza>(mgr);
    ASSERT_TRUE(m);
    auto* s = PrviUModelu<CMrezaUPreseku>(mgr);
    ASSERT_TRUE(s);
    const CId pozicija = m->GetParent();
    EXPECT_EQ(pozicija, s->GetParent());
    auto* p = dynamic_cast<CPozicijaMreze*>(mgr.getobjR(pozicija));
    ASSERT_TRUE(p);
    EXPECT_EQ(&db, p->database());
    for (int i : {0, 1})
    {
        std::unique_ptr<AEntityIdArray> lista(p->EntityArrayR(i));
        ASSERT_EQ(1, lista->BrojElemenata());
        EXPECT_EQ((i == 0 ? m : static_cast<S4Entity*>(s))->objectId(), lista->DajId(0).GetObjectId());
    }
    auto* o = dynamic_cast<COplata*>(mgr.getobjR(p->GetParent()));
    ASSERT_TRUE(o);
    EXPECT_EQ(1, o->GetBrojIskoriscenihPozMreza());
    EXPECT_EQ(pozicija, std::unique_ptr<AObjectIdArray>(o->ObjectArrayR(1))->DajId(0));
    mgr.closeobj(o);
    EXPECT_EQ(12, p->GetRedniBroj());
    EXPECT_EQ(L"2Q188+3Q257+4R188", p->GetNazivMreze());
    ASSERT_TRUE(p->GetKarakteristikeMreze2() && p->GetKarakteristikeMreze3());
    EXPECT_EQ(Q188(), p->GetKarakteristikeMreze1());
    EXPECT_EQ(R188(), *p->GetKarakteristikeMreze3());
    EXPECT_EQ(3, p->GetKolicina2());
    EXPECT_EQ(0.35, p->GetDL());
    EXPECT_EQ(5, p->GetDodataKolicina());
    EXPECT_EQ(L"ploca \"A\"", p->GetStrKomentar());
    EXPECT_EQ(L"M", p->DajStrDodatnuOznaku());
    EXPECT_EQ(0, p->IdeUSpecifikaciju());
    mgr.closeobj(p);

    EXPECT_EQ(1, m->GetStanjePoplocanosti());
    EXPECT_NEAR(12.0, m->GetOblast().GetPovrsinaPO().GetPovrsina2d().Povrsina(CToler::gDefltTol), 1e-9);
    ASSERT_EQ(2, m->GetArrTabli().GetSize());
    const CTabla& t = m->GetArrTabli()[1];
    EXPECT_NEAR(9.0 * std::cos(0.5), t.GetGeometrija(m->GetRefTablaR()).Povrsina(CToler::gDefltTol), 1e-9)
        << "the side along the slope in plan";
    EXPECT_EQ(CTacka2d(3, 0), t.GetRefTacka());
    EXPECT_EQ(1, t.GetCela());
    EXPECT_TRUE(t.ImaLiPovrsinuTable());
    EXPECT_EQ(CTacka2d(2, 3), t.GetTDD2());
    EXPECT_EQ(1, t.GetDijagonala());
    EXPECT_EQ(2, t.GetIndexSecenja());
    EXPECT_EQ(CVektor(-1, 0, 0), m->GetRefTablaR().GetUpravan());
    EXPECT_EQ(0.5, m->GetRefTablaR().GetUgaoNagiba());
    EXPECT_EQ(1, m->GetRefTablaR().GetPravacNagiba());
    EXPECT_EQ(CTacka2d(1, 2), m->GetRefTablaR().GetRefTacka());
    const CPodaciPoplocavanja& pop = m->GetPoplocavanje();
    EXPECT_EQ(0.35, pop.GetDL());
    EXPECT_EQ(0.05, pop.GetToler());
    EXPECT_EQ((std::vector<int>{1, 1, 3, 4, 1, 1}),
              (std::vector<int>{pop.GetIzotropna(), pop.GetAutoPop(), pop.GetAutoB(), pop.GetAutoL(),
                                pop.GetCikCakPop(), pop.GetCikCakStrana()}));
    EXPECT_EQ(L"Mreze", m->GetStilKotiranja());
    EXPECT_EQ((std::vector<int>{1, 1, 1, 1, 0}),
              (std::vector<int>{m->GetDijagonala(), m->GetPravacNosenja(), m->GetSvudaGlavnaKota(),
                                m->IsAuto(), m->IsCikCak()}));
    EXPECT_EQ(4, m->GetSopstvenaBoja());
    mgr.closeent(m);

    EXPECT_EQ(3, s->GetGeometriju().GetPoliLinija3d().BrojCvorova());
    EXPECT_EQ(2.5, s->GetUpravnuDuzinu());
    EXPECT_EQ((std::vector<int>{1, 0, 1}),
              (std::vector<int>{s->GetIndeksSecenja(), s->GetUpravno(), s->GetObrnutiSmer()}));
    ASSERT_EQ(1, s->GetArrayTabli().GetSize());
    EXPECT_EQ(CTacka2d(2, 3), s->GetArrayTabli()[0].GetTDD2());
    EXPECT_EQ(CMrezaUPreseku::ebtUCvorovima, s->DajBocneTacke());
    EXPECT_EQ(L"Presek", s->GetStilKotiranja());
    mgr.closeent(s);
}

// The mesh draws the outline of its area in its own colour; the section its line.
TEST_F(MrezaZapisTest, MeshesDrawTheirOutlineAndLine)
{
    CBaseManager mgr(&m_db);
    auto* m = static_cast<CMreza*>(mgr.getentR(m_mreza));
    AcGiWorldDraw wd;
    m->worldDraw(&wd);
    mgr.closeent(m);
    ASSERT_FALSE(wd.geometry().primitives().empty());
    // But for its two sheets' diagonals, which take the diagonal colour, and the sheets' labels,
    // drawn under no marker.
    const int bojaDijagonale = gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaDijagonale;
    int dijagonala = 0;
    for (const auto& p : wd.geometry().primitives())
    {
        if (p.selectionMarker == 0) continue;
        if (p.color == bojaDijagonale && p.selectionMarker >= 8)
            ++dijagonala;
        else
            EXPECT_EQ(4, p.color);
        for (const AcGePoint3d& t : p.points)
            EXPECT_TRUE(t.x > -1e-9 && t.x < 4 + 1e-9 && t.y > -1e-9 && t.y < 3 + 1e-9);
    }
    EXPECT_EQ(2, dijagonala);
    auto* s = static_cast<CMrezaUPreseku*>(mgr.getentR(m_uPreseku));
    AcGiWorldDraw wdPresek;
    s->worldDraw(&wdPresek);
    mgr.closeent(s);
    EXPECT_FALSE(wdPresek.geometry().primitives().empty());
}

// A mesh whose style has a common diagonal draws one, the area's, under sheet 0; the mesh's
// kind 0 takes the first diagonal of the area, 1 the second, other kinds none. A style the
// document has not is its first.
TEST_F(MrezaZapisTest, ACommonDiagonalStyleGivesOnlySheetZeroTheAreasDiagonal)
{
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        auto* lista = dynamic_cast<CKonfigListaStilaKote_Mreza*>(
            d->GetStilKoteW().ConfigListW((int)EKlasaStilaKotiranja::Mreza));
        ASSERT_TRUE(lista && lista->Count() > 0 && lista->Add(-1));
        const int i = lista->Count() - 1;
        ASSERT_TRUE(lista->SetName(i, L"Mreze"));
        lista->DataSetW(i).PostaviJeLiZajednickaDijag(1);
        ASSERT_EQ(0, lista->DataSetR(0).DajJeLiZajednickaDijag());
        mgr.closeobj(d);
    }
    const int bojaDijagonale = gEntDrawSett.getR().m_Mreza.m_Boja.m_nBojaDijagonale;
    struct Slucaj
    {
        const wchar_t* stil;
        int dijagonala, zajednicka;
        std::vector<Adesk::LongPtr> markeri; // of the diagonals
    } slucajevi[] = {
        {L"Mreze", 1, 1, {8}}, {L"Mreze", 0, 1, {8}}, {L"Mreze", 2, 1, {}}, {L"Nema", 1, 0, {8, 16}}};
    for (const Slucaj& c : slucajevi)
    {
        CBaseManager mgr(&m_db);
        auto* m = static_cast<CMreza*>(mgr.getentW(m_mreza));
        m->SetStilKotiranja(c.stil);
        m->SetDijagonal(c.dijagonala);
        EXPECT_EQ(c.zajednicka, m->JeLiZajednickaDijagonala());
        AcGiWorldDraw wd;
        m->worldDraw(&wd);
        CTacka2d a, b;
        m->GetOblast().GetPovrsinaPO().GetPovrsina2d().GetDijagonalu(c.dijagonala == 0, a, b,
                                                                     CToler::gDefltTol);
        mgr.closeent(m);
        std::vector<Adesk::LongPtr> markeri;
        for (const auto& p : wd.geometry().primitives())
            if (p.color == bojaDijagonale && p.points.size() == 2)
            {
                markeri.push_back(p.selectionMarker);
                if (c.zajednicka)
                {
                    EXPECT_TRUE(p.points[0].isEqualTo(AcGePoint3d(a.GetX(), a.GetY(), 0)));
                    EXPECT_TRUE(p.points[1].isEqualTo(AcGePoint3d(b.GetX(), b.GetY(), 0)));
                }
            }
        EXPECT_EQ(c.markeri, markeri) << CString(c.stil).GetString() << " " << c.dijagonala;
    }
    EXPECT_EQ(0, CMreza().JeLiZajednickaDijagonala()) << "outside a drawing";
    // A document with no mesh styles at all: no common diagonal.
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d->GetStilKoteW().ConfigListW((int)EKlasaStilaKotiranja::Mreza)->RemoveAll());
        mgr.closeobj(d);
        auto* m = static_cast<CMreza*>(mgr.getentR(m_mreza));
        EXPECT_EQ(0, m->JeLiZajednickaDijagonala()) << "no styles";
        mgr.closeent(m);
    }
}

// The tilings and the renewal of cutting indices take what they are given.
TEST_F(MrezaZapisTest, TilingsRecordWhatTheyAreAsked)
{
    CBaseManager mgr(&m_db);
    auto* p = static_cast<CPozicijaMreze*>(mgr.getobjR(m_pozicija));
    auto* m = static_cast<CMreza*>(mgr.getentW(m_mreza));
    const int prije = CPoplocavanje::gm_poslednjePoplocavanje.nBrojPoziva;
    EXPECT_EQ(1, CPoplocavanje(*m, *p, 0.01, 0.05).Poplocaj(nullptr, nullptr, nullptr));
    const SUlazPoplocavanja& u = CPoplocavanje::gm_poslednjePoplocavanje;
    EXPECT_EQ(prije + 1, u.nBrojPoziva);
    EXPECT_EQ(m_mreza, u.idMreze);
    EXPECT_EQ(12, u.nRedniBrojPozicije);
    EXPECT_EQ(L"Q188", u.strNaziv);
    EXPECT_EQ(0.01, u.dMetaraPoJedinici);
    EXPECT_EQ(0.05, u.dToler);
    mgr.closeent(m);

    auto* s = static_cast<CMrezaUPreseku*>(mgr.getentW(m_uPreseku));
    OCArray<CTabla> lista;
    EXPECT_EQ(1, CMrezaUPreseku::PoplocajMrezuUPreseku(*s, *p, 0.02, 0.05, nullptr, &lista, nullptr, 1));
    const SUlazPoplocavanja& up = CMrezaUPreseku::gm_poslednjePoplocavanje;
    EXPECT_EQ(m_uPreseku, up.idMreze);
    EXPECT_EQ(0.02, up.dMetaraPoJedinici);
    EXPECT_EQ(1, up.nSavijanje);
    EXPECT_EQ(0, up.nArgumenti[0]);
    EXPECT_EQ(1, up.nArgumenti[1]);
    mgr.closeent(s);
    mgr.closeobj(p);

    CMreza::RegenIdxSecenja(m_oplata, L"Q188", 2.15, 6.0);
    EXPECT_EQ(m_oplata, CMreza::gm_poslednjiRegen.idOplate);
    EXPECT_EQ(L"Q188", CMreza::gm_poslednjiRegen.strNaziv);
    EXPECT_EQ(6.0, CMreza::gm_poslednjiRegen.dL);
}

// Older records did not check their side points, tiling fractions and zig-zag side: what they
// hold out of range reads as the default, and the drawing saved from them opens again whole.
TEST_F(MrezaZapisTest, OlderRecordsOutOfRangeReadWithDefaults)
{
    // The part of the text after the first `od` that begins at `iza`, replaced.
    auto zameni = [](std::string& tekst, const std::string& iza, const std::string& od, const std::string& na)
    {
        const size_t i = tekst.find(od, tekst.find(iza));
        ASSERT_NE(std::string::npos, i) << od;
        tekst.replace(i, od.size(), na);
    };
    std::string tekst = Tekst(m_db);
    // The mesh as version 2: no corner and slope side of the reference sheet, no sheet corners
    // and whole flags, none of version 4's values; a fraction of B 9 and a zig-zag side 5.
    const std::string mreza = "CMreza\n 70\n4\n";
    zameni(tekst, mreza, mreza, "CMreza\n 70\n2\n");
    for (const char* tabla : {" 90\n0\n 90\n1\n 70\n1\n 40\n3\n 40\n0\n 90\n0\n",
                              " 90\n1\n 90\n2\n 70\n1\n 40\n3\n 40\n0\n 90\n1\n"})
        zameni(tekst, "CMreza\n 70\n2\n", tabla, std::string(tabla).substr(0, 12));
    zameni(tekst, "CMreza\n 70\n2\n", "\n 40\n0.5\n 70\n1\n 40\n1\n 40\n2\n 90\n1\n 40\n0.3\n",
           "\n 40\n0.5\n 40\n0.3\n");
    zameni(tekst, "CMreza\n 70\n2\n",
           " 90\n3\n 90\n4\n 90\n1\n 90\n1\n  1\nMreze\n 90\n1\n 90\n1\n 90\n1\n 90\n1\n 90\n0\n",
           " 90\n9\n 90\n4\n 90\n1\n 90\n5\n  1\nMreze\n");
    // The mesh in section as version 2, its sheet without corner, whole flag and profile, side
    // points 7, and without version 4's tiling state and data, the last ten values of its record.
    const std::string presek = "CMrezaUPreseku\n 70\n5\n";
    zameni(tekst, presek, presek, "CMrezaUPreseku\n 70\n2\n");
    {
        const size_t kraj = tekst.find("\n  0\n", tekst.find("CMrezaUPreseku\n 70\n2\n")) + 1;
        size_t i = kraj;
        for (int red = 0; red < 20; ++red)
            i = tekst.rfind('\n', i - 2) + 1;
        ASSERT_EQ(" 90\n", tekst.substr(i, 4));
        tekst.erase(i, kraj - i);
    }
    zameni(tekst, "CMrezaUPreseku\n 70\n2\n",
           " 90\n1\n 90\n2\n 70\n1\n 40\n3\n 40\n0\n 90\n1\n 70\n1\n 90\n0\n", " 90\n1\n 90\n2\n");
    zameni(tekst, "CMrezaUPreseku\n 70\n2\n", " 90\n1\n  1\nPresek\n", " 90\n7\n  1\nPresek\n");
    for (int krug : {0, 1})
    {
        SCOPED_TRACE(krug);
        std::ofstream(Path("stari.dxf"), std::ios::binary) << tekst;
        AcDbDatabase db(false);
        host::ClearCommandLineOutput();
        ASSERT_EQ(Acad::eOk, db.dxfIn(WidePath("stari.dxf")));
        EXPECT_EQ(std::wstring::npos, host::CommandLineOutput().find(L"status")) << host::CommandLineOutput();
        CBaseManager mgr(&db);
        auto* m = PrviUModelu<CMreza>(mgr);
        ASSERT_TRUE(m);
        const CPodaciPoplocavanja& pop = m->GetPoplocavanje();
        EXPECT_EQ(
            (std::vector<int>{6, 4, 1, 0}),
            (std::vector<int>{pop.GetAutoB(), pop.GetAutoL(), pop.GetCikCakPop(), pop.GetCikCakStrana()}));
        ASSERT_EQ(2, m->GetBrojTabli());
        EXPECT_EQ(2, m->GetArrTabli()[1].GetIndexSecenja());
        EXPECT_EQ(0.5, m->GetRefTablaR().GetUgaoNagiba());
        mgr.closeent(m);
        auto* s = PrviUModelu<CMrezaUPreseku>(mgr);
        ASSERT_TRUE(s);
        EXPECT_EQ(CMrezaUPreseku::ebtNema, s->DajBocneTacke());
        ASSERT_EQ(1, s->GetArrayTabli().GetSize());
        EXPECT_EQ(2, s->GetArrayTabli()[0].GetIndexSecenja());
        mgr.closeent(s);
        tekst = Tekst(db);
    }
}

// Records holding what no drawing holds stay proxies.
TEST_F(MrezaZapisTest, ARecordWithImpossibleValuesStaysAProxy)
{
    // B, L, dB, dL and the added quantity of the position.
    static constexpr const char* kMere = "\n 40\n2.15\n 40\n6\n 40\n0.3\n 40\n0.35\n 90\n5\n";
    // The slope, corner, slope side and first lap of the mesh's reference sheet and tiling.
    static constexpr const char* kNagib = "\n 40\n0.5\n 70\n1\n 40\n1\n 40\n2\n 90\n1\n 40\n0.3\n";
    // The fractions, zig-zag switch and side of the mesh's tiling and its style.
    static constexpr const char* kPoplocavanje = " 90\n3\n 90\n4\n 90\n1\n 90\n1\n  1\nMreze\n";
    // The style, cutting index, tiling flags and sheet count of the mesh in section.
    static constexpr const char* kPresek = "Presek\n 90\n1\n 90\n0\n 90\n1\n 90\n1\n";
    // The diagonal, bearing direction, main dimension and tiling results of the mesh.
    static constexpr const char* kSklopke = "  1\nMreze\n 90\n1\n 90\n1\n 90\n1\n 90\n1\n 90\n0\n";
    // The corner and whole flag of the mesh's second sheet.
    static constexpr const char* kCela = " 40\n3\n 40\n0\n 90\n1\n";
    // The side points of the mesh in section.
    static constexpr const char* kBocne = " 90\n1\n  1\nPresek\n";
    ZapisiOstajuProksi(
        m_dir, Tekst(m_db),
        {
            {"mesh number 0", "CPozicijaMreze\n 70\n3\n 90\n12\n", "CPozicijaMreze\n 70\n3\n 90\n0\n"},
            {"mesh number 501", "CPozicijaMreze\n 70\n3\n 90\n12\n", "CPozicijaMreze\n 70\n3\n 90\n501\n"},
            {"count below 0", "\n 90\n2\n 90\n3\n 90\n4\n", "\n 90\n2\n 90\n-3\n 90\n4\n"},
            {"no first sheet", "\n 90\n2\n 90\n3\n 90\n4\n", "\n 90\n0\n 90\n3\n 90\n4\n"},
            {"B below 0.1", kMere, "\n 40\n0.0999\n 40\n6\n 40\n0\n 40\n0.35\n 90\n5\n"},
            {"L below 0.1", kMere, "\n 40\n2.15\n 40\n0.0999\n 40\n0.3\n 40\n0\n 90\n5\n"},
            {"dB = B", kMere, "\n 40\n2.15\n 40\n6\n 40\n2.15\n 40\n0.35\n 90\n5\n"},
            {"dL = L", kMere, "\n 40\n2.15\n 40\n6\n 40\n0.3\n 40\n6\n 90\n5\n"},
            {"dB below 0", kMere, "\n 40\n2.15\n 40\n6\n 40\n-0.01\n 40\n0.35\n 90\n5\n"},
            {"dL below 0", kMere, "\n 40\n2.15\n 40\n6\n 40\n0.3\n 40\n-0.01\n 90\n5\n"},
            {"slope 90 degrees", kNagib,
             "\n 40\n1.5707963267948966\n 70\n1\n 40\n1\n 40\n2\n 90\n1\n 40\n0.3\n"},
            {"slope -90 degrees", kNagib,
             "\n 40\n-1.5707963267948966\n 70\n1\n 40\n1\n 40\n2\n 90\n1\n 40\n0.3\n"},
            {"slope side 2", kNagib, "\n 40\n0.5\n 70\n1\n 40\n1\n 40\n2\n 90\n2\n 40\n0.3\n"},
            {"fraction of B 7", kPoplocavanje, " 90\n7\n 90\n4\n 90\n1\n 90\n1\n  1\nMreze\n"},
            {"fraction of L -1", kPoplocavanje, " 90\n3\n 90\n-1\n 90\n1\n 90\n1\n  1\nMreze\n"},
            {"zig-zag 2", kPoplocavanje, " 90\n3\n 90\n4\n 90\n2\n 90\n1\n  1\nMreze\n"},
            {"zig-zag side 2", kPoplocavanje, " 90\n3\n 90\n4\n 90\n1\n 90\n2\n  1\nMreze\n"},
            {"cutting index 0", kPresek, "Presek\n 90\n0\n 90\n0\n 90\n1\n 90\n1\n"},
            {"cutting index 10000", kPresek, "Presek\n 90\n10000\n 90\n0\n 90\n1\n 90\n1\n"},
            {"cutting index -2", kPresek, "Presek\n 90\n-2\n 90\n0\n 90\n1\n 90\n1\n"},
            {"across flag 2", kPresek, "Presek\n 90\n1\n 90\n2\n 90\n1\n 90\n1\n"},
            {"reversal flag -1", kPresek, "Presek\n 90\n1\n 90\n0\n 90\n-1\n 90\n1\n"},
            {"sheets below 0", kPresek, "Presek\n 90\n1\n 90\n0\n 90\n1\n 90\n-1\n"},
            {"bearing direction 2", kSklopke, "  1\nMreze\n 90\n1\n 90\n2\n 90\n1\n 90\n1\n 90\n0\n"},
            {"main dimension -1", kSklopke, "  1\nMreze\n 90\n1\n 90\n1\n 90\n-1\n 90\n1\n 90\n0\n"},
            {"automatic size 2", kSklopke, "  1\nMreze\n 90\n1\n 90\n1\n 90\n1\n 90\n2\n 90\n0\n"},
            {"zig-zag met 2", kSklopke, "  1\nMreze\n 90\n1\n 90\n1\n 90\n1\n 90\n1\n 90\n2\n"},
            {"sheet whole 2", kCela, " 40\n3\n 40\n0\n 90\n2\n"},
            {"side points 3", kBocne, " 90\n3\n  1\nPresek\n"},
            {"side points -1", kBocne, " 90\n-1\n  1\nPresek\n"},
        });
}
} // namespace

// A mesh in section 500 long (cm, wires 8 and 6 mm) with a length across the cut draws its line
// sheet by sheet: a sheet lapped over one laid before a layer of wires (1.4) to the left of the
// line, sheets side by side across the cut as one piece; without a length across, the whole
// line.
class MrezaUPresekuCrtanjeTest : public CCrtezTest
{
protected:
    struct SKomad
    {
        double od, doDuzine, y;
    };
    // The section along x from (0, 0) to (500, 0), or back, with sheets of [x0, x1] x [y0, y1]
    // in the tiling's frame, drawn.
    std::vector<AcGiWorldGeometry::Primitive> Crtaj(const std::vector<std::array<double, 4>>& tabli,
                                                    bool obrnuto = false, double upravna = 600,
                                                    double faktor = 1)
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        auto* p = new CPozicijaMreze;
        CKarakteristikeMreze q;
        q.SetSipke1(0.008, 0.15);
        q.SetSipke2(0.006, 0.15);
        p->SetKarakteristikeMreze1(q);
        const CId poz = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        auto* m = new CMrezaUPreseku;
        CGeometrijaSipke g;
        g.SetPoliLinija3d(Poli({CTacka(0, 0, 0), CTacka(500, 0, 0)}), CToler::gDefltTol);
        m->SetGeometriju(g);
        m->SetUpravnuDuzinu(upravna);
        m->SetUpravno(1);
        m->SetObrnutiSmer(obrnuto);
        m->SetScaleFactor(faktor);
        for (const auto& t : tabli)
        {
            CTabla tabla;
            CPovrsina2dSDuzimaSavijanja povrsina;
            povrsina.PostaviPovrsinu2d(MrezaPravougaonik(t[1] - t[0], t[3] - t[2]));
            tabla.SetPovrsina(povrsina);
            tabla.SetRefTacka(CTacka2d(t[0], t[2]));
            m->GetArrayTabli().Add(tabla);
        }
        auto* w = static_cast<CPozicijaMreze*>(mgr.getobjW(poz));
        const CId id = std::unique_ptr<AEntityIdArray>(w->EntityArrayW(1))->DodajNovi(m, mgr);
        mgr.closeobj(w);
        S4Entity* e = mgr.getentR(id);
        AcGiWorldDraw wd;
        e->worldDraw(&wd);
        mgr.closeent(e);
        return wd.geometry().primitives();
    }
};

TEST_F(MrezaUPresekuCrtanjeTest, LappedSheetsAreDrawnALayerOfWiresAside)
{
    using SKomad = MrezaUPresekuCrtanjeTest::SKomad;
    const struct
    {
        const char* ime;
        std::vector<std::array<double, 4>> tabli;
        bool obrnuto;
        double upravna, faktor;
        std::vector<SKomad> komadi;
    } slucajevi[] = {
        {"one sheet", {{0, 215, 0, 600}}, false, 600, 1, {{0, 215, 0}}},
        {"two sheets lapped 15",
         {{0, 215, 0, 600}, {200, 415, 0, 600}},
         false,
         600,
         1,
         {{0, 215, 0}, {200, 415, 1.4}}},
        {"three sheets lapped in a row",
         {{0, 215, 0, 600}, {200, 415, 0, 600}, {400, 500, 0, 600}},
         false,
         600,
         1,
         {{0, 215, 0}, {200, 415, 1.4}, {400, 500, 0}}},
        {"sheets across the cut make one piece",
         {{0, 215, 0, 600}, {0, 215, 600, 800}, {200, 415, 0, 600}},
         false,
         800,
         1,
         {{0, 215, 0}, {200, 415, 1.4}}},
        {"side by side", {{0, 250, 0, 600}, {250, 500, 0, 600}}, false, 600, 1, {{0, 250, 0}, {250, 500, 0}}},
        {"reversed: from the line's end",
         {{0, 215, 0, 600}, {200, 415, 0, 600}},
         true,
         600,
         1,
         {{85, 300, 0}, {285, 500, 1.4}}},
        {"scale factor 2: the sheets' x doubled",
         {{0, 130, 0, 600}, {120, 250, 0, 600}},
         false,
         600,
         2,
         {{0, 260, 0}, {240, 500, 1.4}}},
        {"no length across: the whole line",
         {{0, 215, 0, 600}, {200, 415, 0, 600}},
         false,
         0,
         1,
         {{0, 500, 0}}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        const auto linije =
            Vrste(Crtaj(s.tabli, s.obrnuto, s.upravna, s.faktor), AcGiWorldGeometry::Primitive::kPolyline);
        ASSERT_EQ(s.komadi.size(), linije.size());
        std::vector<SKomad> nacrtani;
        for (const auto& l : linije)
        {
            ASSERT_EQ(2u, l.points.size());
            nacrtani.push_back({std::min(l.points[0].x, l.points[1].x),
                                std::max(l.points[0].x, l.points[1].x), l.points[0].y});
            EXPECT_NEAR(l.points[0].y, l.points[1].y, 1e-9);
        }
        std::sort(nacrtani.begin(), nacrtani.end(),
                  [](const SKomad& a, const SKomad& b) { return a.od < b.od; });
        for (size_t i = 0; i < s.komadi.size(); ++i)
        {
            EXPECT_NEAR(s.komadi[i].od, nacrtani[i].od, 1e-6) << i;
            EXPECT_NEAR(s.komadi[i].doDuzine, nacrtani[i].doDuzine, 1e-6) << i;
            EXPECT_NEAR(s.komadi[i].y, nacrtani[i].y, 1e-6) << i;
        }
    }
}

// Each sheet carries its label on the middle of its diagonal, along it: the main sheet the
// common one, the others the separate one naming their cutting index, so that the schedule's cut
// pieces are found on the drawing. Turned upside down, the labels still read from the bottom.
TEST_F(MrezaZapisTest, EverySheetIsLabelledWithItsCuttingIndex)
{
    auto stil = [&](int zajednickaDijag, int pojedinacna)
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        auto* lista = dynamic_cast<CKonfigListaStilaKote_Mreza*>(
            d->GetStilKoteW().ConfigListW((int)EKlasaStilaKotiranja::Mreza));
        lista->DataSetW(0).PostaviJeLiZajednickaDijag(zajednickaDijag);
        lista->DataSetW(0).PostaviJeLiPojedinacna(pojedinacna);
        mgr.closeobj(d);
    };
    struct STekst
    {
        std::wstring tekst;
        CVektor pravac;
        CTacka tacka;
    };
    auto tekstovi = [&](int svuda, double okret)
    {
        CBaseManager mgr(&m_db);
        auto* m = static_cast<CMreza*>(mgr.getentW(m_mreza));
        m->SetSvudaGlavnaKota(svuda);
        m->transformBy(AcGeMatrix3d::rotation(okret, AcGeVector3d(0, 0, 1)));
        AcGiWorldDraw wd;
        m->worldDraw(&wd);
        m->transformBy(AcGeMatrix3d::rotation(-okret, AcGeVector3d(0, 0, 1)));
        mgr.closeent(m);
        std::vector<STekst> out;
        for (const auto& p : wd.geometry().primitives())
            if (p.kind == AcGiWorldGeometry::Primitive::kText)
                out.push_back({p.text, CVektor(p.direction), CTacka(p.points[0])});
        return out;
    };
    auto samo = [](const std::vector<STekst>& t)
    {
        std::wstring s;
        for (const STekst& x : t)
            s += (s.empty() ? L"" : L"|") + x.tekst;
        return s;
    };
    // Position 12 (XII in the drawing's format) of sheets 2 x 3 and 3 x 3, cut pieces 1 and 2.
    {
        CBaseManager mgr(&m_db);
        auto* m = static_cast<CMreza*>(mgr.getentR(m_mreza));
        ASSERT_EQ(1, m->GetArrTabli()[0].GetIndexSecenja());
        ASSERT_EQ(2, m->GetArrTabli()[1].GetIndexSecenja());
        EXPECT_EQ(0, m->IndexGlavneTable()) << "no whole sheet: the first";
        mgr.closeent(m);
    }
    const std::wstring zajednicka1 = L"XII-1|2Q188+3Q257+4R188|600 cm|x|215 cm";
    EXPECT_EQ(zajednicka1 + L"|" + L"XII-2|2Q188+3Q257+4R188|600 cm|x|215 cm", samo(tekstovi(1, 0)));
    const std::vector<STekst> t = tekstovi(0, 0);
    EXPECT_EQ(zajednicka1 + L"|XII-2", samo(t));
    // Along each sheet's diagonal as drawn, its middle between the label's two ends.
    {
        CBaseManager mgr(&m_db);
        auto* m = static_cast<CMreza*>(mgr.getentR(m_mreza));
        for (int k : {0, 1})
        {
            const CTabla& tabla = m->GetArrTabli()[k];
            CTacka2d a, b;
            ASSERT_TRUE(tabla.DajDijagonaluZaCrtanje(a, b));
            a.Transformisi(tabla.UOblast(m->GetRefTablaR()));
            b.Transformisi(tabla.UOblast(m->GetRefTablaR()));
            const CVektor d = CVektor(b.GetX() - a.GetX(), b.GetY() - a.GetY(), 0).Normal(CToler::gDefltTol);
            const STekst& x = t[k == 0 ? 0 : 5];
            const CVektor u = x.pravac.Normal(CToler::gDefltTol);
            EXPECT_NEAR(1.0, std::fabs(CVektor::SkalarniProizvod(d, u)), 1e-9) << k;
            // The middle of the diagonal lies ahead of the text's start, within the height of a marked row
            // of its line.
            const CTacka sredina((a.GetX() + b.GetX()) / 2, (a.GetY() + b.GetY()) / 2, 0);
            EXPECT_GT(CVektor::SkalarniProizvod(sredina - x.tacka, u), 0) << k;
            EXPECT_LT(((sredina - x.tacka) * u).Duzina(), 3 * 10.0) << k;
        }
        mgr.closeent(m);
    }
    // Turned by 180 degrees the labels read the other way along the same diagonals.
    for (const STekst& x : tekstovi(0, std::numbers::pi))
        EXPECT_GE(x.pravac.GetX(), 0) << std::string(x.tekst.begin(), x.tekst.end());
    // Without separate labels only the main sheet is labelled; under a common diagonal one common
    // label on the area's, no cutting index.
    stil(0, 0);
    EXPECT_EQ(zajednicka1, samo(tekstovi(0, 0)));
    stil(1, 1);
    EXPECT_EQ(L"XII|2Q188+3Q257+4R188|600 cm|x|215 cm", samo(tekstovi(0, 0)));
}

} // namespace MrezaTests
