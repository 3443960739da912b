// What the beam's generators share: congruent bars on one position with their transforms, the
// numbers of new positions, the hook rule, and a call without a current formwork.
#include "elementwizards/beam/GeneratorSipkiGrede.h"
#include "testkit/DokumentFixture.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace GeneratorSipkiGredeTests
{
namespace
{
const CToler& Tol()
{
    return CToler::gDefltTol;
}

class GeneratorSipkiGredeTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        PostaviRazmeru(50, 0.01);
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        ASSERT_TRUE(d);
        m_oplata = d->GetTekucaOplata();
        mgr.closeobj(d);
    }

    // Positions numbered od..do in the current formwork.
    void Zauzmi(int od, int doBroja)
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
        ASSERT_TRUE(o);
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayW(0));
        for (int broj = od; broj <= doBroja; ++broj)
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(broj);
            ASSERT_FALSE(lista->DodajNovi(p, mgr).IsNull());
        }
        mgr.closeobj(o);
    }

    // The bar's polyline in place: its position's shape moved by its transform.
    static CPoliLinija3d UMestu(const SSipkeGrede& s, size_t i)
    {
        CPoliLinija3d p = s.pozicije[s.indeksiPozicija[i]]->GetGeometrijuSipke().GetPoliLinija3d();
        p.Transformisi(static_cast<const ASipka&>(*s.instance[i]).GetTransform());
        return p;
    }

    CId m_oplata;
};

TEST_F(GeneratorSipkiGredeTest, CongruentBarsShareAPositionAndEachBarIsPutInItsPlace)
{
    Zauzmi(1, 1);
    Zauzmi(3, 3);
    SSipkeGrede s;
    CGeneratorSipkiGrede gen(s);
    ASSERT_TRUE(gen.Pocni(5));
    EXPECT_DOUBLE_EQ(100, gen.Faktor());
    // An L in span 0, the same L turned and moved in span 1, a straight bar, the L of another
    // grade, an L with a longer leg.
    const std::vector<CPoliLinija3d> oblici = {
        Poli({CTacka(0, -40, 0), CTacka(0, -3, 0), CTacka(300, -3, 0)}),
        Poli({CTacka(800, -3, 0), CTacka(500, -3, 0), CTacka(500, -40, 0)}),
        Poli({CTacka(0, -3, 0), CTacka(100, -3, 0), CTacka(250, -3, 0)}),
        Poli({CTacka(0, -40, 0), CTacka(0, -3, 0), CTacka(300, -3, 0)}),
        Poli({CTacka(0, -50, 0), CTacka(0, -3, 0), CTacka(300, -3, 0)}),
    };
    const wchar_t* celici[] = {L"B500B", L"B500B", L"B500B", L"GA240/360", L"B500B"};
    for (size_t i = 0; i < oblici.size(); ++i)
        ASSERT_TRUE(gen.DodajSipku(oblici[i], celici[i], L"12", (int)i + 2, (int)i - 1, true, Tol()));

    ASSERT_EQ(5u, s.instance.size());
    ASSERT_EQ(4u, s.pozicije.size());
    EXPECT_EQ((std::vector<int>{0, 0, 1, 2, 3}), s.indeksiPozicija);
    EXPECT_EQ((std::vector<int>{-1, 0, 1, 2, 3}), s.delovi);
    std::vector<int> brojevi;
    for (const auto& p : s.pozicije)
        brojevi.push_back(p->GetRedniBroj());
    EXPECT_EQ((std::vector<int>{2, 4, 5, 6}), brojevi) << "the first free numbers in order";
    for (size_t i = 0; i < s.instance.size(); ++i)
    {
        CPoliLinija3d ocekivana = oblici[i];
        ocekivana.Peglanje(Tol());
        EXPECT_TRUE(UMestu(s, i).PodudarniCvorovi(ocekivana, Tol()) ||
                    [&]
                    {
                        ocekivana.Obrni();
                        return UMestu(s, i).PodudarniCvorovi(ocekivana, Tol());
                    }())
            << "bar " << i << " in place";
        const auto& sipka = static_cast<const ASipka&>(*s.instance[i]);
        EXPECT_EQ((int)i + 2, sipka.GetKolicina());
        EXPECT_EQ(1, sipka.GetSpecifikacija());
        EXPECT_EQ(0, sipka.GetTipPokazivaca(1));
        EXPECT_EQ(0, sipka.GetTipPokazivaca(2));
    }
    const CPozicijaSipke& prava = *s.pozicije[1];
    EXPECT_EQ(1, prava.GetGeometrijuSipke().GetPoliLinija3d().BrojSegmenata()) << "merged";
    EXPECT_EQ(0, prava.GetUzengija());
    EXPECT_EQ(CString(L"GA240/360"), s.pozicije[2]->GetStrCelik());
    EXPECT_EQ(CString(L"12"), s.pozicije[2]->GetStrOblArm());
    // The creator transform puts the canonical shape where the first bar of the position lies.
    CPoliLinija3d prvi = s.pozicije[0]->GetGeometrijuSipke().GetPoliLinija3d();
    prvi.Transformisi(s.pozicije[0]->GetStvoriteljskuTr());
    EXPECT_TRUE(prvi.PodudarniCvorovi(UMestu(s, 0), Tol()));
    // The canonical shape starts at the origin.
    EXPECT_TRUE(
        s.pozicije[0]->GetGeometrijuSipke().GetPoliLinija3d().GetCvor(0).IsEqual(CTacka::origin, Tol()));
}

TEST_F(GeneratorSipkiGredeTest, HookTypesFollowTheGradeTheBarsPlaceAndShape)
{
    struct SSlucaj
    {
        const wchar_t* celik;
        bool gornja, prava;
        int tip;
    } slucajevi[] = {
        {L"B500B", true, true, 0},      {L"B500B", false, false, 0},    {L"GA240/360", true, true, 2},
        {L"GA240/360", true, false, 1}, {L"GA240/360", false, true, 1}, {L"GA240/360", false, false, 1},
        {L"nepoznat", true, true, 0},
    };
    for (const auto& s : slucajevi)
    {
        SSipkeGrede izlaz;
        CGeneratorSipkiGrede gen(izlaz);
        ASSERT_TRUE(gen.Pocni(4));
        const CPoliLinija3d poli = s.prava ? Poli({CTacka(0, -3, 0), CTacka(300, -3, 0)})
                                           : Poli({CTacka(0, -40, 0), CTacka(0, -3, 0), CTacka(300, -3, 0)});
        ASSERT_TRUE(gen.DodajSipku(poli, s.celik, L"12", 2, 0, s.gornja, Tol()));
        ASSERT_EQ(1u, izlaz.pozicije.size());
        EXPECT_EQ(s.tip, izlaz.pozicije[0]->GetTipKuke(1)) << s.celik << s.gornja << s.prava;
        EXPECT_EQ(s.tip, izlaz.pozicije[0]->GetTipKuke(2)) << s.celik << s.gornja << s.prava;
    }
}

TEST_F(GeneratorSipkiGredeTest, OutOfNumbersTheCallFailsRightAfterTheLastNumberedPosition)
{
    // Three numbers are free, five are asked.
    Zauzmi(1, COplata::m_cnMaxPozPoOplati - 3);
    SSipkeGrede s;
    CGeneratorSipkiGrede gen(s);
    ASSERT_TRUE(gen.Pocni(5));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(gen.DodajSipku(Poli({CTacka(0, -3, 0), CTacka(100.0 * (i + 1), -3, 0)}), L"B500B", L"12",
                                   2, i, false, Tol()));
    // A bar of a position made already needs no number.
    EXPECT_TRUE(
        gen.DodajSipku(Poli({CTacka(500, -3, 0), CTacka(600, -3, 0)}), L"B500B", L"12", 2, 3, false, Tol()));
    EXPECT_FALSE(
        gen.DodajSipku(Poli({CTacka(0, -3, 0), CTacka(400, -3, 0)}), L"B500B", L"12", 2, 4, false, Tol()));
    ASSERT_EQ(3u, s.pozicije.size());
    EXPECT_EQ(4u, s.instance.size());
    EXPECT_EQ(COplata::m_cnMaxPozPoOplati, s.pozicije[2]->GetRedniBroj());

    // A polyline without segments makes nothing and is no failure.
    EXPECT_TRUE(gen.DodajSipku(CPoliLinija3d(), L"B500B", L"12", 2, 4, false, Tol()));
    EXPECT_EQ(4u, s.instance.size());
}

TEST_F(GeneratorSipkiGredeTest, WithoutACurrentFormworkNothingIsGenerated)
{
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        ASSERT_TRUE(d);
        d->SetTekucaOplata(CId());
        mgr.closeobj(d);
    }
    SSipkeGrede s;
    s.delovi.push_back(7);
    CGeneratorSipkiGrede gen(s);
    EXPECT_FALSE(gen.Pocni(4));
    EXPECT_TRUE(s.delovi.empty()) << "the records are emptied";
    EXPECT_FALSE(
        gen.DodajSipku(Poli({CTacka(0, -3, 0), CTacka(100, -3, 0)}), L"B500B", L"12", 2, 0, false, Tol()));
    EXPECT_TRUE(s.pozicije.empty());
}

TEST_F(GeneratorSipkiGredeTest, ABarWhoseCanonicalMapCannotBeUndoneGetsItsOwnPositionWithoutNaN)
{
    // A damaged record can hand a generator a length that is not a number.
    SSipkeGrede s;
    CGeneratorSipkiGrede gen(s);
    ASSERT_TRUE(gen.Pocni(4));
    const double nan = std::nan("");
    const CPoliLinija3d losa = Poli({CTacka(0, -40, 0), CTacka(0, -3, 0), CTacka(nan, -3, 0)});
    ASSERT_EQ(2, losa.BrojSegmenata());
    ASSERT_TRUE(gen.DodajSipku(losa, L"B500B", L"12", 2, 0, false, Tol()));
    ASSERT_TRUE(gen.DodajSipku(losa, L"B500B", L"12", 2, 1, false, Tol()));
    ASSERT_EQ(2u, s.instance.size());
    EXPECT_EQ((std::vector<int>{0, 1}), s.indeksiPozicija) << "each its own position";
    for (size_t i = 0; i < s.instance.size(); ++i)
    {
        const CTransform& t = static_cast<const ASipka&>(*s.instance[i]).GetTransform();
        const CTransform& c = s.pozicije[s.indeksiPozicija[i]]->GetStvoriteljskuTr();
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k)
            {
                EXPECT_TRUE(std::isfinite(t.GetKoef(r, k))) << i;
                EXPECT_TRUE(std::isfinite(c.GetKoef(r, k))) << i;
            }
    }
}
} // namespace
} // namespace GeneratorSipkiGredeTests
