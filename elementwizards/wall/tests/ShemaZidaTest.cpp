// The wall scheme at a placed frame: what it draws and where, the captions, the dimension style
// found by its exact name, the bars bent from the first storey's steel with the raw scaling
// percentage, and data without a wall.
#include "elementwizards/wall/ShemaZida.h"
#include "elementwizards/framework/tests/CrtezWizarda.h"
#include "settings/AcadLineStyle.h"
#include "settings/AcadTextStyle.h"
#include "host/AcDbCircle.h"
#include "host/AcDbDimension.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "host/AcDbText.h"
#include "host/DbExtents.h"
#include "settings/ReportSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace ShemaZidaTests
{
namespace
{
struct SNacrtano
{
    std::vector<AcDbLine*> linije;
    int isprekidanih = 0, krugova = 0, kota = 0, praznihKota = 0, polilinija = 0, tekstova = 0, okrenutih = 0;
    std::vector<AcDbObjectId> stiloviKota;
    std::vector<AcDbExtents> sipke;
};

class ShemaZidaTest : public CCrtezSaLokalnimFolderomTest
{
protected:
    void SetUp() override
    {
        CCrtezSaLokalnimFolderomTest::SetUp();
        PostaviRazmeruCrteza(50, 1.0);
    }
    // The scheme of the sets' data drawn at p, then what model space holds.
    SNacrtano Nacrtaj(CConfigSetArmBetZid& skup, CTacka2d p)
    {
        CShemaZida shema(skup);
        EXPECT_TRUE(shema.PostaviIzDokumenta());
        m_k = shema.m_dK;
        m_font = shema.m_fontTeksta;
        NacrtajShemuZida(shema, p);
        EXPECT_EQ(0, shema.m_aTacke.GetSize());
        SNacrtano n;
        int preskoci = m_vecNacrtano;
        m_vecNacrtano = 0;
        const std::wstring isprekidana = [&]
        {
            AcDbLinetypeTableRecord* r = nullptr;
            std::wstring ime;
            if (acdbOpenObject(r, LineStyleId(eslsPomocna), AcDb::kForRead) == Acad::eOk)
            {
                const wchar_t* s = nullptr;
                r->getName(s);
                ime = s ? s : L"";
                r->close();
            }
            return ime;
        }();
        ZaSvakiEntitetModela(m_db,
                             [&](AcDbEntity* e)
                             {
                                 ++m_vecNacrtano;
                                 if (preskoci-- > 0) return;
                                 if (auto* l = AcDbLine::cast(e))
                                 {
                                     if (isprekidana == l->linetype())
                                         ++n.isprekidanih;
                                     else
                                     {
                                         EXPECT_STREQ(L"ByLayer", l->linetype());
                                         n.linije.push_back(l);
                                     }
                                 }
                                 if (auto* c = AcDbCircle::cast(e))
                                 {
                                     ++n.krugova;
                                     EXPECT_NEAR(0.008, c->radius(), 1e-12);
                                     EXPECT_NEAR(0.004, c->thickness(), 1e-12);
                                 }
                                 if (auto* d = AcDbRotatedDimension::cast(e))
                                 {
                                     ++n.kota;
                                     n.praznihKota += std::wstring(d->dimensionText()) == L" ";
                                     n.stiloviKota.push_back(d->dimensionStyle());
                                 }
                                 if (auto* pl = AcDbPolyline::cast(e))
                                 {
                                     ++n.polilinija;
                                     EXPECT_EQ(256, pl->colorIndex());
                                     AcDbExtents x;
                                     pl->getGeomExtents(x);
                                     n.sipke.push_back(x);
                                 }
                                 if (auto* t = AcDbText::cast(e))
                                 {
                                     ++n.tekstova;
                                     EXPECT_EQ(AcDb::kTextTop, t->verticalMode());
                                     EXPECT_EQ(AcDb::kTextCenter, t->horizontalMode());
                                     EXPECT_EQ(TextStyleId(ES4StilTeksta(13)), t->textStyle());
                                     EXPECT_NEAR(m_font.m_dVisina / 3, t->height(), 1e-12);
                                     EXPECT_EQ(m_font.m_nBoja, t->colorIndex());
                                     if (std::abs(t->rotation() - std::numbers::pi / 2) < 1e-12)
                                         ++n.okrenutih;
                                     else
                                         EXPECT_EQ(0.0, t->rotation());
                                 }
                             });
        return n;
    }
    double m_k = 0;
    epgFont m_font;
    // Entities of earlier schemes, left out of the next one's count.
    int m_vecNacrtano = 0;
};

void DodajStil(AcDbDatabase& db, const wchar_t* ime, AcDbObjectId& id)
{
    AcDbDimStyleTable* stilovi = nullptr;
    ASSERT_EQ(Acad::eOk, db.getDimStyleTable(stilovi, AcDb::kForWrite));
    auto* r = new AcDbDimStyleTableRecord;
    r->setName(ime);
    ASSERT_EQ(Acad::eOk, stilovi->add(id, r));
    r->close();
    stilovi->close();
}
} // namespace

// Scale 50 in a 1 m drawing: k = 0.005, a frame of 3.5 x 6 and the origin 3.5 below the pick.
TEST_F(ShemaZidaTest, TheWholeSchemeAtThePlacedFrame)
{
    CConfigSetArmBetZid skup(true);
    skup.getW().NapuniPodrazumevano();
    {
        CShemaZida shema(skup);
        ASSERT_TRUE(shema.PostaviIzDokumenta());
        EXPECT_DOUBLE_EQ(0.005, shema.m_dK);
        EXPECT_NEAR(3.5, shema.VelicinaOkvira().GetX(), 1e-12);
        EXPECT_NEAR(6.0, shema.VelicinaOkvira().GetY(), 1e-12);
    }
    const SNacrtano n = Nacrtaj(skup, CTacka2d(10, 20));
    ASSERT_EQ(15u, n.linije.size());
    // E0-E1 first: the origin 3.5 below the picked point, 500 units = 2.5 drawing units.
    EXPECT_NEAR(10, n.linije[0]->startPoint().x, 1e-9);
    EXPECT_NEAR(16.5, n.linije[0]->startPoint().y, 1e-9);
    EXPECT_NEAR(12.5, n.linije[0]->endPoint().x, 1e-9);
    EXPECT_EQ(4, n.isprekidanih);
    EXPECT_EQ(94, n.krugova);
    EXPECT_EQ(29, n.kota);
    EXPECT_EQ(5, n.praznihKota);
    EXPECT_EQ(28, n.polilinija);
    EXPECT_EQ(5, n.tekstova);
    EXPECT_EQ(3, n.okrenutih);
    // The captions' font: the report's first drawing font at scale / m.
    CBaseManager mgr;
    const CDokument* d = CDokument::getR(mgr);
    const CReportBojeIFontovi bf = d->GetReportSettingsR().m_BojeIFontovi;
    mgr.closeobj(d);
    EXPECT_NEAR(bf.m_acadFontTabela.m_dVisina * 50, m_font.m_dVisina, 1e-12);
    EXPECT_EQ(bf.m_nAcadBojaTabele, m_font.m_nBoja);
}

// The style of the exact name; another case, an erased one or none: a null id.
TEST_F(ShemaZidaTest, TheDimensionStyleIsFoundByItsExactName)
{
    AcDbObjectId kota, obrisan;
    DodajStil(m_db, L"Kota", kota);
    DodajStil(m_db, L"Obrisan", obrisan);
    AcDbObject* o = nullptr;
    ASSERT_EQ(Acad::eOk, acdbOpenObject(o, obrisan, AcDb::kForWrite));
    o->erase();
    o->close();
    for (const auto& [ime, id] : {std::pair{L"Kota", kota}, std::pair{L"KOTA", AcDbObjectId()},
                                  std::pair{L"Obrisan", AcDbObjectId()}, std::pair{L"Nema", AcDbObjectId()}})
    {
        CConfigSetArmBetZid prazan(true);
        CShemaZida shema(prazan);
        shema.Otvori(CTransform(), ime, epgFont());
        EXPECT_EQ(id, shema.m_stilKote);
        shema.Zatvori();
    }
    CConfigSetArmBetZid skup(true);
    skup.getW().NapuniPodrazumevano();
    skup.getW().m_settings.m_strStilKoteSheme = L"Kota";
    const SNacrtano n = Nacrtaj(skup, CTacka2d(0, 0));
    ASSERT_EQ(29u, n.stiloviKota.size());
    EXPECT_TRUE(std::all_of(n.stiloviKota.begin(), n.stiloviKota.end(), [&](auto& s) { return s == kota; }));
}

// The hook takes the raw percentage: at scale 100 it is drawn at real size; an empty first-storey
// grade bends as the standard's example grade; data without a wall draws the whole scheme.
TEST_F(ShemaZidaTest, BarsBendWithTheFirstStoreysSteel)
{
    PostaviRazmeruCrteza(100, 1.0);
    CConfigSetArmBetZid skup(true);
    skup.getW().NapuniPodrazumevano();
    CEtazniZid& e = skup.getW().m_zidovi[0].m_aObjekti[0];
    const CPropis propis = []
    {
        CBaseManager mgr;
        const CDokument* d = CDokument::getR(mgr);
        const CPropis p = d->GetPropis();
        mgr.closeobj(d);
        return p;
    }();
    const COblikovanjeArmatureItem item = propis.GetOblArm(e.m_strCelikH, e.m_strPrecnikH);
    ASSERT_GT(item.GetL1(), 0);
    const SNacrtano n = Nacrtaj(skup, CTacka2d(0, 0));
    ASSERT_EQ(28u, n.sipke.size());
    // The first bar, horizontal with hooks at both ends: its height is the hook's, at real size.
    const double visina = n.sipke[0].maxPoint().y - n.sipke[0].minPoint().y;
    EXPECT_GT(visina, item.GetL1() / 2);
    EXPECT_LT(visina, item.GetL1() + 2 * (item.GetR1() + item.GetPrecnik()) + 1e-9);

    // An empty grade: the example grade, as if named.
    const auto visine = [&](CConfigSetArmBetZid& s)
    {
        std::vector<double> v;
        for (const AcDbExtents& x : Nacrtaj(s, CTacka2d(0, 0)).sipke)
            v.push_back(x.maxPoint().y - x.minPoint().y + x.maxPoint().x - x.minPoint().x);
        return v;
    };
    e.m_strCelikH = e.m_strCelikV = e.m_strCelikS = propis.GetCelikExample()->GetNaziv();
    const std::vector<double> primer = visine(skup);
    e.m_strCelikH = e.m_strCelikV = e.m_strCelikS = L"";
    const std::vector<double> prazno = visine(skup);
    ASSERT_EQ(primer.size(), prazno.size());
    for (size_t i = 0; i < primer.size(); ++i)
        EXPECT_NEAR(primer[i], prazno[i], 1e-9) << i;

    skup.getW().m_zidovi.RemoveAll();
    const std::vector<double> bezZida = visine(skup);
    EXPECT_EQ(28u, bezZida.size());
}
} // namespace ShemaZidaTests
