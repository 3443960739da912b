// The pieces of a cut bar or series made into bars, series and positions, and the hooks at
// their ends turned.
#include "command/splicing/NastavljanjeArmature.h"
#include "command/splicing/tests/SerijeUOsnoviFixture.h"
#include "entitystore/EntityIterator.h"
#include "testkit/PoliLinijaIzTacaka.h"

#include <gtest/gtest.h>

#include <vector>

namespace NastavljanjeArmatureDeloviTests
{
typedef CNastavljanjeArmature N;

// Helpers for the tests below, built on the formwork m_idOplata of the base fixture. Each one
// opens what it needs through its own CBaseManager and closes it before it returns, so a test can
// call N between two helpers with nothing of theirs left open. Pozicije and UModelu give the state
// of the drawing to compare before and after a call, Kuke and PostaviKuke read and set hooks, and
// Sablon with Napravi make a template series and a piece of it.
class NastavljanjeArmatureDeloviTest : public SerijeUOsnoviFixture
{
protected:
    std::vector<CId> Pozicije()
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjR(m_idOplata));
        // The id array comes back as a raw pointer that the caller owns. The ids are copied out of
        // it while the formwork is still open.
        std::unique_ptr<AObjectIdArray> a(o->ObjectArrayR(0));
        std::vector<CId> ids;
        for (int i = 0; i < a->BrojElemenata(); i++)
            ids.push_back(a->DajId(i));
        mgr.closeobj(o);
        return ids;
    }
    // Counts everything in model space, whatever its type. A test takes the count before a call
    // and compares it afterwards to see that no bar or series was left behind.
    int UModelu()
    {
        CBaseManager mgr;
        int n = 0;
        for (CEntityIterator it(mgr.database(), ACDB_MODEL_SPACE); !it.is_done(); it.next())
            n++;
        return n;
    }
    // A bar piece with the given ends; the bar's two pointers.
    std::pair<int, int> Pokazivaci(int prvi, int t1, int t2, int p1, int p2)
    {
        CPoliLinija3d komad = Poli({CTacka(0, 0, 0), CTacka(5, 0, 0)});
        // Both ids start null, so each call stands alone: even with prvi 0 there is no position of
        // an earlier piece to share.
        CId sipka, poz;
        N::MaterijalizujSipkuIpoziciju(komad, prvi, 1.0, sipka, m_idOplata, 0, (ETipKuke)t1, (ETipKuke)t2,
                                       L"B500B", L"12", (ETipPokazivaca)p1, (ETipPokazivaca)p2, L"", 1, 0, 1,
                                       0, 0, 0, 0, poz);
        CBaseManager mgr;
        auto* s = dynamic_cast<CSipka*>(mgr.getentR(sipka));
        EXPECT_NE(nullptr, s);
        // The expectation above does not stop the helper, so this return keeps a null bar from
        // being read. The pair -1, -1 equals none of the expected pairs.
        if (!s) return {-1, -1};
        std::pair<int, int> p(s->GetTipPokazivaca(1), s->GetTipPokazivaca(2));
        mgr.closeent(s);
        return p;
    }
    std::pair<int, int> Kuke(const CId& poz)
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(poz));
        std::pair<int, int> k(p->GetTipKuke(1), p->GetTipKuke(2));
        mgr.closeobj(p);
        return k;
    }
    // Sets the hooks on the position, not on a bar or series, because the position holds the hook
    // kinds. Tests call it again before a new case, since the functions that turn hooks write to
    // the same position.
    void PostaviKuke(const CId& poz, int k1, int k2)
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(poz));
        p->SetTipKuke(1, k1);
        p->SetTipKuke(2, k2);
        mgr.closeobj(p);
    }
    // The template: a 500 long series of bars 40 long along x, its line crossed at the middle.
    CId Sablon(CId& poz, double ls = 0.5)
    {
        poz = Pozicija(Poli({CTacka(0, 0, 0), CTacka(40, 0, 0)}), 1);
        const CId s = Serija(poz, 40, 500, 10);
        CBaseManager mgr;
        auto* serija = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(s));
        // GetLinijaSerije is read into a local line, so the changed crossing parameter reaches the
        // series only through SetLinijaSerije below.
        CLinijaSerije l = serija->GetLinijaSerije();
        l.SetParamPresekaLS(ls);
        serija->SetLinijaSerije(l);
        // Both ends get pointer kind 5, a value other than 0, so that a later test can tell a
        // pointer taken from the template from one never set.
        serija->PostaviTipPokazivaca(1, 5);
        serija->PostaviTipPokazivaca(2, 5);
        mgr.closeent(serija);
        return s;
    }
    double ParametarLS(const CId& serija)
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(serija));
        // The parameter is a fraction of the series line: 0.5 is its middle. The -1 for an id that
        // is no series lies outside the line and fails every comparison made with it.
        const double p = s ? s->GetLinijaSerije().GetParamPresekaLS() : -1;
        mgr.closeent(s);
        return p;
    }
    // Makes one 22 long piece of the template's series in the drawing. The flag pomeren goes in
    // and out: with 0 the call may move the middle representative and then sets the flag to 1,
    // with 1 the representative stays where the template has it. Tests about other things pass 1.
    void Napravi(const CId& sablon, double sirina, int& pomeren, CId& poz, CId& serija, int prvi = 1,
                 ETipKuke t1 = etkSlobodan, ETipKuke t2 = etkSlobodan)
    {
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(sablon));
        // The template is copied and closed first, so it is not open while the new series is made.
        // The copy and the line taken here are all the call gets of it.
        const CKonstSerijaUosnovi kopija = *s;
        const CLinijaSerije linija = s->GetLinijaSerije();
        mgr.closeent(s);
        CPoliLinija3d komad = Poli({CTacka(0, 0, 0), CTacka(22, 0, 0)});
        N::NapraviSerijuIpoziciju(&kopija, linija, 0.5, 0.5, 0.5, komad, prvi, sirina, pomeren, m_idOplata, 0,
                                  t1, t2, L"B500B", L"12", poz, serija, 1);
    }
};

TEST_F(NastavljanjeArmatureDeloviTest, TheFirstPieceOfACutBarBecomesABarOfANewPosition)
{
    {
        CBaseManager mgr;
        CDokument* d = CDokument::getW(mgr);
        // One drawing unit is 0.01 m, so 20 m are 2000 units and the lap of 0.73 m is 73. Half the
        // bar and half the lap make the piece 1000 + 36.5 = 1036.5 long.
        ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(0.01));
        // With no current formwork to begin with, the check near the end shows that it was set to
        // m_idOplata in the meantime.
        d->SetTekucaOplata(CId());
        mgr.closeobj(d);
    }
    // Takes number 1 in the formwork, so the position made for the piece is expected to get number
    // 2.
    Pozicija(Poli({CTacka(0, 0, 0), CTacka(1, 0, 0)}), 1);
    // 20 m cut at its middle with a lap of 0.73 m, at a slant in the drawing.
    CPoliLinija3d komad = Poli({CTacka(100, 50, 0), CTacka(100 + 1036.5 * 0.6, 50 + 1036.5 * 0.8, 0)});
    // Kept as drawn, since komad itself is handed to the call. The second piece and the expected
    // canonical geometry both start from this copy.
    const CPoliLinija3d nacrtan = komad;
    CTransform K;
    // K takes the drawn piece to its canonical placement and Kinv takes it back. The position is
    // expected to store the geometry after K, and the first bar to carry Kinv as its transform.
    komad.GetTransformacijuUkanonskiPolozaj(K, Tol(), nullptr);
    CTransform Kinv = K;
    Kinv.InvertujTransformaciju();
    CId sipke[2], poz;
    N::MaterijalizujSipkuIpoziciju(komad, 1, 1.0, sipke[0], m_idOplata, 0, etkSlobodan, etkSlobodan, L"B500B",
                                   L"12", tpBezSimbola, tpBezSimbola, L"k", 1, 0, 1, 0, 0, 0, 0, poz);
    ASSERT_FALSE(poz.IsNull());
    ASSERT_FALSE(sipke[0].IsNull());
    CPoliLinija3d drugi = nacrtan;
    // With prvi 0 the second piece uses the position that the first call put in poz. That is why
    // the formwork ends with two positions, the one made at the start and this one, and why the
    // position lists two bars.
    N::MaterijalizujSipkuIpoziciju(drugi, 0, 2.0, sipke[1], m_idOplata, 0, etkSlobodan, etkSlobodan, L"B500B",
                                   L"12", tpBezSimbola, tpBezSimbola, L"k", 1, 0, 1, 0, 0, 0, 0, poz);
    EXPECT_EQ(2u, Pozicije().size());

    CBaseManager mgr;
    CDokument* d = CDokument::getR(mgr);
    EXPECT_EQ(m_idOplata, d->GetTekucaOplata());
    mgr.closeobj(d);
    auto* p = dynamic_cast<CPozicijaSipke*>(mgr.getobjR(poz));
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(2, p->GetRedniBroj());
    EXPECT_EQ(L"B500B", p->GetStrCelik());
    const CPoliLinija3d& g = p->GetGeometrijuSipke().GetPoliLinija3d();
    EXPECT_NEAR(1036.5, g.Duzina(), 1e-6);
    CPoliLinija3d kanonski = nacrtan;
    kanonski.Transformisi(K);
    EXPECT_TRUE(g.GetCvor(0).IsEqual(kanonski.GetCvor(0), Tol()));
    EXPECT_TRUE(g.GetCvor(1).IsEqual(kanonski.GetCvor(1), Tol()));
    std::unique_ptr<AEntityIdArray> bars(p->EntityArrayR(0));
    ASSERT_EQ(2, bars->BrojElemenata());
    mgr.closeobj(p);
    // The first bar is placed where the piece was drawn; the second is scaled by 2 about the origin.
    CTransform skalirana = Kinv;
    skalirana.Skaliraj(CTacka(0, 0, 0), 2.0);
    const CTransform* ocekivane[2] = {&Kinv, &skalirana};
    for (int j = 0; j < 2; j++)
    {
        auto* s = dynamic_cast<CSipka*>(mgr.getentR(sipke[j]));
        ASSERT_NE(nullptr, s);
        EXPECT_TRUE(s->GetTransform().IsEqual(*ocekivane[j], Tol())) << j;
        EXPECT_EQ(L"k", s->GetKomentar());
        mgr.closeent(s);
    }
    // Canonical geometry taken through the first bar's transform must land on the drawn end. This
    // ties the two separate checks, of the position and of the bar, together.
    CPoliLinija3d natrag = g;
    natrag.Transformisi(Kinv);
    EXPECT_TRUE(natrag.GetCvor(1).IsEqual(nacrtan.GetCvor(1), Tol()));
}

TEST_F(NastavljanjeArmatureDeloviTest, EndPointersOfTheTwoPieces)
{
    // Columns are the end kinds and pointers given, then the pointers expected at ends 1 and 2 of
    // each piece. The splice is at end 2 of the first piece and at end 1 of the second. In the
    // first row nothing is given, so each splice end gets 1 and each outer end stays 0. A given 2
    // or 6 at the outer end makes the splice end 2, while a given 9 leaves it 1. A splice end that
    // is not free, as with t1 = 1 on the second piece, gets 0.
    const struct
    {
        int t1, t2, p1, p2;
        std::pair<int, int> prvi, drugi;
    } slucajevi[] = {
        {0, 0, 0, 0, {0, 1}, {1, 0}},  {0, 0, 2, 0, {2, 2}, {2, 0}}, {1, 0, 0, 0, {0, 1}, {0, 0}},
        {0, 3, 0, 10, {0, 0}, {1, 0}}, {0, 0, 0, 6, {0, 6}, {2, 6}}, {0, 0, 9, 0, {9, 1}, {9, 0}},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.t1 << s.t2 << s.p1 << s.p2);
        EXPECT_EQ(s.prvi, Pokazivaci(1, s.t1, s.t2, s.p1, s.p2));
        EXPECT_EQ(s.drugi, Pokazivaci(0, s.t1, s.t2, s.p1, s.p2));
    }
}

// A formwork without a free number: no position without a number, nothing half made.
TEST_F(NastavljanjeArmatureDeloviTest, NothingIsMadeWhenTheFormworkHasNoFreeNumber)
{
    CId sablonPoz;
    const CId sablon = Sablon(sablonPoz);
    {
        CBaseManager mgr;
        auto* o = static_cast<COplata*>(mgr.getobjW(m_idOplata));
        // The template's position already fills the one place that the capacity now allows, so
        // there is no number left to give. The assertion below makes sure of that before anything
        // is tried.
        std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->PostaviKapacitet(1);
        ASSERT_EQ(-1, o->GetPrviNekorisceniRedniBrojPozicije());
        mgr.closeobj(o);
    }
    const int uModelu = UModelu();
    CPoliLinija3d komad = Poli({CTacka(0, 0, 0), CTacka(5, 0, 0)});
    CId sipka, poz, serija;
    N::MaterijalizujSipkuIpoziciju(komad, 1, 1.0, sipka, m_idOplata, 0, etkSlobodan, etkSlobodan, L"B500B",
                                   L"12", tpBezSimbola, tpBezSimbola, L"", 1, 0, 1, 0, 0, 0, 0, poz);
    EXPECT_TRUE(sipka.IsNull() && poz.IsNull());
    int pomeren = 0;
    Napravi(sablon, 0, pomeren, poz, serija);
    EXPECT_TRUE(serija.IsNull() && poz.IsNull());
    // Both start null, so the check after the call shows that the in-memory way also hands out
    // nothing when it gives up.
    CKonstSerijaUosnovi* uMemoriji = nullptr;
    CPozicijaSipke* pozUMemoriji = nullptr;
    CBaseManager mgr;
    auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(sablon));
    N::NapraviSerijuIpoziciju2(s, s->GetLinijaSerije(), 0.5, 0.5, 0.5, komad, pomeren, m_idOplata, 0,
                               etkSlobodan, etkSlobodan, L"B500B", L"12", poz, serija, 1.0, &uMemoriji,
                               &pozUMemoriji, 1, 1, -1, 0);
    mgr.closeent(s);
    EXPECT_TRUE(uMemoriji == nullptr && pozUMemoriji == nullptr && serija.IsNull() && poz.IsNull());
    EXPECT_EQ(std::vector<CId>{sablonPoz}, Pozicije());
    EXPECT_EQ(uModelu, UModelu());
}

TEST_F(NastavljanjeArmatureDeloviTest, TheSpliceEndOfASeriesPieceTakesTheHookOfTheCutBar)
{
    CId sablonPoz;
    const CId sablon = Sablon(sablonPoz);
    // The outer end keeps its own kind. The splice end takes the hook of end 1 if there is one,
    // otherwise the hook of end 2, otherwise it is free. With hooks 1 and 2 the first piece is 1,
    // 1 and the second 1, 2. A thread is not carried over: from 3 and 0 the first piece is 3, 0
    // and the second 0, 0.
    const struct
    {
        ETipKuke t1, t2;
        std::pair<int, int> prvi, drugi;
    } slucajevi[] = {
        {etkSlobodan, etkKukaObrnuta, {0, 2}, {2, 2}},
        {etkKuka, etkKukaObrnuta, {1, 1}, {1, 2}},
        {etkNavoj, etkSlobodan, {3, 0}, {0, 0}},
    };
    for (const auto& s : slucajevi)
        for (int prvi : {1, 0})
        {
            // Null ids for every piece, so the second piece gets a position of its own here and
            // its hooks can be checked apart from the first's.
            CId poz, serija;
            int pomeren = 1;
            Napravi(sablon, 0, pomeren, poz, serija, prvi, s.t1, s.t2);
            ASSERT_FALSE(serija.IsNull());
            EXPECT_EQ(prvi ? s.prvi : s.drugi, Kuke(poz)) << s.t1 << s.t2 << prvi;
        }
}

// A series piece takes the template's display, schedule and dimensioning data, whichever way
// each flag is set.
TEST_F(NastavljanjeArmatureDeloviTest, ASeriesPieceTakesTheTemplatesData)
{
    CId sablonPoz;
    const CId sablon = Sablon(sablonPoz);
    // Two rounds with opposite values: a flag left at a fixed default would pass one round and
    // fail the other. SetSpecifikacija gets the opposite of the other flags, so mixing it up with
    // one of them shows too.
    for (int v : {0, 1})
    {
        SCOPED_TRACE(v);
        {
            CBaseManager mgr;
            auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(sablon));
            ASSERT_TRUE(s);
            s->SetPunPrikaz(v);
            s->SetSpecifikacija(!v);
            s->SetObostrano(v);
            s->SetKomentar(v ? L"k1" : L"k0");
            s->SetStilKotiranja(v ? L"Stil1" : L"Stil0");
            s->SetSopstvenaBoja(v ? 5 : 6);
            s->PostaviJeLiSopstvenaBojaSimbola(1);
            s->PostaviSopstvenuBojuSimbola(v ? 3 : 4);
            mgr.closeent(s);
        }
        CId poz, serija;
        int pomeren = 1;
        Napravi(sablon, 0, pomeren, poz, serija);
        ASSERT_FALSE(serija.IsNull());
        CBaseManager mgr;
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(serija));
        ASSERT_TRUE(s);
        EXPECT_EQ(v, s->GetPunPrikaz());
        EXPECT_EQ(!v, s->GetSpecifikacija());
        EXPECT_EQ(v, s->GetObostrano());
        EXPECT_EQ(CString(v ? L"k1" : L"k0"), s->GetKomentar());
        EXPECT_EQ(CString(v ? L"Stil1" : L"Stil0"), s->GetStilKotiranja());
        EXPECT_EQ(v ? 5 : 6, s->GetSopstvenaBoja());
        EXPECT_EQ(1, s->DajJeLiSopstvenaBojaSimbola());
        EXPECT_EQ(v ? 3 : 4, s->DajSopstvenuBojuSimbola());
        // The pointers were set once by Sablon and are the same in both rounds. They come from the
        // template at both ends, the splice end included.
        EXPECT_EQ(5, s->DajTipPokazivaca(1));
        EXPECT_EQ(5, s->DajTipPokazivaca(2));
        mgr.closeent(s);
    }
}

TEST_F(NastavljanjeArmatureDeloviTest, TheMiddleRepresentativeMovesOnceAmongTheCallsSharingTheFlag)
{
    // Before the crossing first, after it when that leaves the line.
    const struct
    {
        double ls, sirina, pomeren;
    } slucajevi[] = {{0.5, 100, 0.38}, {0.5, 0, 0.375}, {0.1, 100, 0.22}, {0.12, 100, 0.24}};
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.ls << " " << s.sirina);
        CId sablonPoz;
        const CId sablon = Sablon(sablonPoz, s.ls);
        int pomeren = 0;
        CId poz, prva, druga;
        Napravi(sablon, s.sirina, pomeren, poz, prva);
        EXPECT_EQ(1, pomeren);
        EXPECT_NEAR(s.pomeren, ParametarLS(prva), 1e-9);
        // The flag is 1 after the first call, so this second series keeps the template's crossing.
        // Resetting it between calls that belong together would move both representatives to the
        // same place.
        Napravi(sablon, s.sirina, pomeren, poz, druga);
        EXPECT_NEAR(s.ls, ParametarLS(druga), 1e-9);
    }
}

TEST_F(NastavljanjeArmatureDeloviTest, InMemoryTheSeriesAndPositionAreTheCallersAlone)
{
    CId sablonPoz;
    const CId sablon = Sablon(sablonPoz);
    const int uModelu = UModelu();
    const CPoliLinija3d komad = Poli({CTacka(0, 0, 0), CTacka(22, 0, 0)});
    // The step of the representative grows with the factor, 0.125 for each unit: 0.5 becomes 0.375
    // with 1, 0.25 with 2 and 0.125 with 3. Pointer 5 of the template stays only at an outer end,
    // so the inner piece has 0 at both. End kinds are taken as given here, threads and couplers
    // included, unlike in NapraviSerijuIpoziciju.
    const struct
    {
        double faktor, ls;
        int prvi, poslednji;
        ETipKuke t1, t2;
        int p1, p2;
    } slucajevi[] = {
        {1.0, 0.375, 1, 0, etkNavoj, etkNavoj, 5, 10},   // the first piece keeps end 1
        {3.0, 0.125, 0, 0, etkNavoj, etkSpojnica, 0, 0}, // inner piece
        {2.0, 0.25, 0, 1, etkSpojnica, etkNavoj, 0, 5},  // the last piece keeps end 2
    };
    for (const auto& s : slucajevi)
    {
        CBaseManager mgr;
        auto* t = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(sablon));
        CKonstSerijaUosnovi* serija = nullptr;
        CPozicijaSipke* pozicija = nullptr;
        CId poz, idSerije;
        int pomeren = 0;
        N::NapraviSerijuIpoziciju2(t, t->GetLinijaSerije(), 0.5, 0.5, 0.5, komad, pomeren, m_idOplata, 0,
                                   s.t1, s.t2, L"B500B", L"12", poz, idSerije, s.faktor, &serija, &pozicija,
                                   s.prvi, s.poslednji, -1, 0);
        mgr.closeent(t);
        // The two objects come out as raw pointers and belong to no database, so the caller must
        // delete them. They are put under owners before the first assertion, which could leave the
        // test early.
        std::unique_ptr<CKonstSerijaUosnovi> vlasnikSerije(serija);
        std::unique_ptr<CPozicijaSipke> vlasnikPozicije(pozicija);
        ASSERT_TRUE(serija && pozicija);
        EXPECT_TRUE(idSerije.IsNull() && poz.IsNull());
        EXPECT_FALSE(serija->database() || pozicija->database());
        EXPECT_EQ(1, pomeren);
        EXPECT_NEAR(s.ls, serija->GetLinijaSerije().GetParamPresekaLS(), 1e-9);
        EXPECT_EQ(s.p1, serija->DajTipPokazivaca(1));
        EXPECT_EQ(s.p2, serija->DajTipPokazivaca(2));
        EXPECT_EQ(s.t1, pozicija->GetTipKuke(1));
        EXPECT_EQ(s.t2, pozicija->GetTipKuke(2));
        // The piece keeps its length of 22 with every factor: the factor changes the step of the
        // representative, not the geometry in the position.
        EXPECT_NEAR(22.0, pozicija->GetGeometrijuSipke().Duzina(), 1e-9);
    }
    EXPECT_EQ(std::vector<CId>{sablonPoz}, Pozicije());
    EXPECT_EQ(uModelu, UModelu());
}

TEST_F(NastavljanjeArmatureDeloviTest, AHookOfABarTurnsToTheWantedSide)
{
    const CId poz = Pozicija(Poli({CTacka(0, 0, 0), CTacka(10, 0, 0)}), 1);
    const CId sipka = Sipka(poz);
    // The result is the hook kind at the asked end after the call, and 0 when that end holds a
    // thread or coupler, which has no side to turn to. End 2 always starts with hook 1 and must
    // keep it. kraj1 is 1 for end 1 and 0 for end 2.
    const struct
    {
        int kuka1, kraj1;
        CVektor smer;
        int rezultat;
        std::pair<int, int> posle;
    } slucajevi[] = {
        {1, 1, CVektor(0, 0, 1), 1, {1, 1}},  // perpendicular: no change
        {3, 1, CVektor(0, 1, 0), 0, {3, 1}},  // thread
        {4, 1, CVektor(0, -1, 0), 0, {4, 1}}, // coupler
    };
    for (const auto& s : slucajevi)
    {
        PostaviKuke(poz, s.kuka1, 1);
        EXPECT_EQ(s.rezultat, N::PrilagodiKukuSipke(s.smer, sipka, s.kraj1));
        EXPECT_EQ(s.posle, Kuke(poz));
    }
    // One of the two sides across the bar is the hook's: asked for it, the hook stays; asked for
    // the other, it turns, 1 to 2 and back.
    for (int kraj1 : {1, 0})
    {
        PostaviKuke(poz, 1, 1);
        // A probe to learn which side hook 1 points to: if the result is still 1, it already
        // pointed along +y, otherwise along -y. The rest of the loop is stated relative to that
        // side. The probe may have turned the hook, so both are set to 1 again below.
        const int ka = N::PrilagodiKukuSipke(CVektor(0, 1, 0), sipka, kraj1);
        const CVektor tamo = ka == 1 ? CVektor(0, 1, 0) : CVektor(0, -1, 0);
        PostaviKuke(poz, 1, 1);
        EXPECT_EQ(1, N::PrilagodiKukuSipke(tamo, sipka, kraj1));
        EXPECT_EQ(std::make_pair(1, 1), Kuke(poz));
        EXPECT_EQ(2, N::PrilagodiKukuSipke(-tamo, sipka, kraj1));
        // Only the asked end turns. From 1, 1 the hooks become 2, 1 for end 1 and 1, 2 for end 2.
        EXPECT_EQ(kraj1 ? std::make_pair(2, 1) : std::make_pair(1, 2), Kuke(poz));
        // Asking again for the side it already points to must not turn it back; only the opposite
        // direction in the next line does.
        EXPECT_EQ(2, N::PrilagodiKukuSipke(-tamo, sipka, kraj1));
        EXPECT_EQ(1, N::PrilagodiKukuSipke(tamo, sipka, kraj1));
    }
}

TEST_F(NastavljanjeArmatureDeloviTest, AHookOfASeriesTurnsBothEndsOfAStraightBarOnly)
{
    // On the straight bar end 1 is asked for, yet both hooks go from 1 to 2. On the bar with a
    // bent leg end 2 is asked for and end 1 keeps its hook, giving 1, 2.
    const struct
    {
        CPoliLinija3d bar;
        int kraj1;
        std::pair<int, int> posle;
    } slucajevi[] = {
        {Poli({CTacka(0, 0, 0), CTacka(10, 0, 0)}), 1, {2, 2}},
        {Poli({CTacka(0, 0, 0), CTacka(10, 0, 0), CTacka(10, 4, 0)}), 0, {1, 2}},
    };
    // Both positions go into the same formwork, so each gets its own number, 1 and then 2.
    int broj = 1;
    for (const auto& s : slucajevi)
    {
        const CId poz = Pozicija(s.bar, broj++);
        const CId serija = Serija(poz, 10, 30, 10);
        // Whichever side the hook points to, the other turns it.
        CVektor smer(0, 0, 1);
        // The hooks are set back to 1, 1 before each try, so the first result other than 0 comes
        // from a single turn and the hooks can be compared with the expected pair at once.
        // Directions along x are needed too, because the bent bar ends in a leg along y and its
        // hook lies across that leg.
        for (const CVektor& v : {CVektor(0, 1, 0), CVektor(0, -1, 0), CVektor(1, 0, 0), CVektor(-1, 0, 0)})
        {
            PostaviKuke(poz, 1, 1);
            // Unlike PrilagodiKukuSipke, this one returns 0 when it changes nothing, even if the
            // end has a hook that already points the wanted way.
            if (N::PrilagodiKukuKSO(v, serija, s.kraj1) != 0)
            {
                smer = v;
                break;
            }
        }
        ASSERT_FALSE(smer.IsEqual(CVektor(0, 0, 1), Tol()));
        EXPECT_EQ(s.posle, Kuke(poz));
        // Pointing the wanted way now: 0 and nothing changes.
        EXPECT_EQ(0, N::PrilagodiKukuKSO(smer, serija, s.kraj1));
        EXPECT_EQ(s.posle, Kuke(poz));
        // With a thread and a coupler neither direction may change anything. Both are tried, since
        // for a hook one of the two would be the turning one.
        PostaviKuke(poz, 3, 4);
        EXPECT_EQ(0, N::PrilagodiKukuKSO(smer, serija, s.kraj1));
        EXPECT_EQ(0, N::PrilagodiKukuKSO(-smer, serija, s.kraj1));
        EXPECT_EQ(std::make_pair(3, 4), Kuke(poz));
    }
}
} // namespace NastavljanjeArmatureDeloviTests

namespace NastavljanjeArmatureDeloviTests
{
// A bent first piece whose symbol turns away from the template's by more than 2 degrees has the
// canonical z of its series turned over; one that follows the template keeps it.
TEST_F(NastavljanjeArmatureDeloviTest, AFirstPieceTurningAwayFromTheTemplateTurnsItsSymbolOver)
{
    const CId sablonPoz =
        Pozicija(Poli({CTacka(0, 0, 0), CTacka(0, 5, 0), CTacka(30, 5, 0), CTacka(30, 10, 0)}), 1);
    const CId sablon = Serija(sablonPoz, 30, 100, 10);
    const struct
    {
        CPoliLinija3d komad;
        int obrnut;
    } slucajevi[] = {
        {Poli({CTacka(0, 0, 0), CTacka(0, 5, 0), CTacka(20, 5, 0)}), 0},
        {Poli({CTacka(0, 0, 0), CTacka(0, -5, 0), CTacka(20, -5, 0)}), 0},
        // The cut leaves the first leg the longer: in its own canonical placement the piece lies
        // across the template's.
        {Poli({CTacka(0, 0, 0), CTacka(0, 5, 0), CTacka(2, 5, 0)}), 1},
        {Poli({CTacka(0, 0, 0), CTacka(0, 5, 0), CTacka(30, 5, 0), CTacka(30, 10, 0)}), 0},
    };
    for (const auto& s : slucajevi)
    {
        CBaseManager mgr;
        auto* t = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(sablon));
        // The template itself is not turned over, so a 1 in the result comes from the call and not
        // from data copied with the template.
        ASSERT_EQ(0, t->GetObrnutoKanonskoZ());
        CKonstSerijaUosnovi* serija = nullptr;
        CPozicijaSipke* pozicija = nullptr;
        CId poz, idSerije;
        // Already 1, so the move of the middle representative stays out of this test.
        int pomeren = 1;
        // prvi 1 and poslednji 0 make every case a first piece. The series is made in memory only,
        // so the cases add nothing to the drawing and do not affect one another.
        N::NapraviSerijuIpoziciju2(t, t->GetLinijaSerije(), 0.5, 0.5, 0.5, s.komad, pomeren, m_idOplata, 0,
                                   etkSlobodan, etkSlobodan, L"B500B", L"12", poz, idSerije, 1.0, &serija,
                                   &pozicija, 1, 0, -1, 0);
        mgr.closeent(t);
        std::unique_ptr<CKonstSerijaUosnovi> vlasnikSerije(serija);
        std::unique_ptr<CPozicijaSipke> vlasnikPozicije(pozicija);
        ASSERT_TRUE(serija && pozicija);
        EXPECT_EQ(s.obrnut, serija->GetObrnutoKanonskoZ());
    }
}
} // namespace NastavljanjeArmatureDeloviTests
