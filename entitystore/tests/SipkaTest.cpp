// The bar's bent geometry before its transform, with the map of its segments, and the pointer
// kind of each end choice of the splicing dialog.
#include "CrtezTest.h"
#include "testkit/KrutaPomeranja.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "entitystore/DokumentSavijanja.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/bars/GeometrijaInstance.h"
#include "host/DbDatabase.h"
#include "host/ge/AcGeMatrix3d.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SipkaTests
{
class SipkaTest : public CCrtezTest
{
protected:
    // A bar under a translation in a position of the L bar of "12" with the given end kinds.
    CId Sipka(ETipKuke kuka1, ETipKuke kuka2)
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(Oplata()));
        auto* p = new CPozicijaSipke;
        p->SetRedniBr(++m_nPozicija);
        p->SetGeometrijuSipke(
            CGeometrijaSipke(Poli({CTacka(0, 100, 0), CTacka(0, 0, 0), CTacka(300, 0, 0)})));
        p->SetTipKuke(1, kuka1);
        p->SetTipKuke(2, kuka2);
        p->SetStrCelik(L"B500B");
        p->SetStrOblArm(L"12");
        const CId poz = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        auto* s = new CSipka;
        CTransform t;
        t.Transliraj(CVektor(1000, 0, 0));
        s->SetTransform(t);
        auto* w = static_cast<APozicijaSipke*>(mgr.getobjW(poz));
        const CId id = std::unique_ptr<AEntityIdArray>(w->EntityArrayW(0))->DodajNovi(s, mgr);
        mgr.closeobj(w);
        return id;
    }

    // The position of the bar; none when the bar cannot be read.
    CId Pozicija(const CId& sipka)
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<ASipka*>(mgr.getentR(sipka));
        const CId poz = s ? CId(s->GetParent()) : CId();
        mgr.closeent(s);
        return poz;
    }
    // The bar's drawing made afresh: its bent geometry moved under its transform and drawn.
    std::vector<AcGiWorldGeometry::Primitive> Sveze(const CId& id)
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<ASipka*>(mgr.getentR(id));
        AcGiWorldDraw wd;
        if (s)
        {
            CGeometrijaSipke g;
            s->DajSavijenuGeometriju(g, nullptr);
            g.Transformisi(s->GetTransform());
            g.worldDraw(&wd, 1);
        }
        mgr.closeent(s);
        return wd.geometry().primitives();
    }
    // Number for number.
    static bool Isti(const std::vector<AcGiWorldGeometry::Primitive>& a,
                     const std::vector<AcGiWorldGeometry::Primitive>& b)
    {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
        {
            if (a[i].kind != b[i].kind || a[i].points.size() != b[i].points.size() ||
                a[i].selectionMarker != b[i].selectionMarker || a[i].bulges != b[i].bulges)
                return false;
            for (size_t k = 0; k < a[i].points.size(); ++k)
                if (a[i].points[k].x != b[i].points[k].x || a[i].points[k].y != b[i].points[k].y ||
                    a[i].points[k].z != b[i].points[k].z)
                    return false;
        }
        return true;
    }

    int m_nPozicija = 0;
};

// What the position bends, in its own frame: the hooks and the rounded corner come in the map as
// negative entries, the two legs as their own segments.
TEST_F(SipkaTest, TheBentGeometryIsThePositionsBeforeTheTransform)
{
    const struct
    {
        const char* ime;
        ETipKuke kuka1, kuka2;
        int kuka;
    } slucajevi[] = {
        {"plain ends", etkSlobodan, etkSlobodan, 0},
        {"a hook at the start", etkKuka, etkSlobodan, 1},
        {"hooks at both ends", etkKuka, etkKuka, 2},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        const CId id = Sipka(c.kuka1, c.kuka2);
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<ASipka*>(mgr.getentR(id));
        ASSERT_TRUE(s);
        CGeometrijaSipke g;
        CArray<int> mapa;
        EXPECT_EQ(1, s->DajSavijenuGeometriju(g, &mapa));
        CPoliLinija3d ocekivana;
        OCArray<int> izvori;
        const APozicijaSipke* p = s->Pozicija();
        ASSERT_TRUE(p);
        p->DajSavijenuPoliliniju(p->GetGeometrijuSipke(), ocekivana, &izvori, true, true, nullptr);
        mgr.closeent(s);
        EXPECT_TRUE(g.GetPoliLinija3d().PodudarniCvorovi(ocekivana, CToler::gDefltTol));
        ASSERT_EQ(g.GetPoliLinija3d().BrojSegmenata(), mapa.GetSize());
        int nogu = 0, negativnih = 0;
        for (int i = 0; i < mapa.GetSize(); ++i)
        {
            EXPECT_EQ(izvori[i], mapa[i]) << i;
            (mapa[i] >= 0 ? nogu : negativnih)++;
        }
        EXPECT_EQ(2, nogu);
        // The rounded corner and, for each hook, at least its arc.
        EXPECT_GE(negativnih, 1 + c.kuka);
        EXPECT_EQ(c.kuka1 == etkKuka, mapa[0] < 0);
        EXPECT_EQ(c.kuka2 == etkKuka, mapa[mapa.GetUpperBound()] < 0);
        // Still in the position's frame: the transform moves it by 1000.
        EXPECT_LT(g.GetPoliLinija3d().GetGabarit().GetMaxTeme().GetX(), 500);
    }
}

// The bar's drawing is kept between draws: after each kind of change it is the one made afresh
// from the bar, its position and the document, number for number, and it shows the change.
TEST_F(SipkaTest, TheKeptDrawingIsTheFreshOneAfterEachChange)
{
    using P = AcGiWorldGeometry::Primitive;
    const auto crtano = [&](const CId& id)
    {
        // Twice: the second drawing comes from what the first kept.
        Primitivi(id);
        return Primitivi(id);
    };
    const auto sveze = [&](const CId& id) { return Sveze(id); };
    const auto isti = [](const std::vector<P>& a, const std::vector<P>& b) { return Isti(a, b); };
    const auto pozicija = [&](const CId& sipka, auto&& izmena)
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<ASipka*>(mgr.getentR(sipka));
        const CId poz = s->GetParent();
        mgr.closeent(s);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(poz));
        izmena(*p);
        mgr.closeobj(p);
    };
    const struct
    {
        const char* ime;
        std::function<void(const CId&)> izmena;
    } slucajevi[] = {
        {"the bar moved",
         [&](const CId& id)
         {
             CBaseManager mgr(&m_db);
             S4Entity* e = mgr.getentW(id);
             e->transformBy(AcGeMatrix3d::rotation(0.5, AcGeVector3d(0, 0, 1)));
             mgr.closeent(e);
         }},
        {"the position's geometry",
         [&](const CId& id)
         {
             pozicija(id,
                      [](APozicijaSipke& p) {
                          p.SetGeometrijuSipke(CGeometrijaSipke(
                              Poli({CTacka(0, 200, 0), CTacka(0, 0, 0), CTacka(300, 0, 0)})));
                      });
         }},
        {"the position's geometry changed twice while open, the bar drawn after each",
         [&](const CId& id)
         {
             // A dialog's preview: the position stays open for writing, its bars drawn as it
             // changes; nothing kept from one of those drawings shows in the next.
             pozicija(id,
                      [&](APozicijaSipke& p)
                      {
                          p.SetGeometrijuSipke(CGeometrijaSipke(
                              Poli({CTacka(0, 150, 0), CTacka(0, 0, 0), CTacka(300, 0, 0)})));
                          const std::vector<P> a = crtano(id);
                          EXPECT_TRUE(isti(a, sveze(id)));
                          p.SetGeometrijuSipke(CGeometrijaSipke(
                              Poli({CTacka(0, 250, 0), CTacka(0, 0, 0), CTacka(400, 0, 0)})));
                          const std::vector<P> b = crtano(id);
                          EXPECT_TRUE(isti(b, sveze(id)));
                          EXPECT_FALSE(isti(a, b));
                      });
         }},
        {"the position's hook",
         [&](const CId& id) { pozicija(id, [](APozicijaSipke& p) { p.SetTipKuke(2, etkSlobodan); }); }},
        {"the position's item",
         [&](const CId& id) { pozicija(id, [](APozicijaSipke& p) { p.SetStrOblArm(L"25"); }); }},
        {"the document's units",
         [&](const CId&)
         {
             CBaseManager mgr(&m_db);
             CDokument* d = CDokument::getW(mgr);
             d->SetKolikoJeMetaraACADUnit(0.001);
             mgr.closeobj(d);
         }},
        {"the position written with its own values, unchanged",
         [&](const CId& id) { pozicija(id, [](APozicijaSipke& p) { p.SetTipKuke(1, p.GetTipKuke(1)); }); }},
        {"the document written with its own units, unchanged",
         [&](const CId&)
         {
             CBaseManager mgr(&m_db);
             CDokument* d = CDokument::getW(mgr);
             d->SetKolikoJeMetaraACADUnit(d->GetKolikoJeMetaraACADUnit());
             mgr.closeobj(d);
         }},
        {"the position's geometry undone",
         [&](const CId& id)
         {
             const int mark = m_db.beginUndoMark();
             pozicija(id,
                      [](APozicijaSipke& p) {
                          p.SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(700, 0, 0)})));
                      });
             crtano(id);
             m_db.rollBackToUndoMark(mark);
         }},
        {"the position erased",
         [&](const CId& id)
         {
             CBaseManager mgr(&m_db);
             auto* s = dynamic_cast<ASipka*>(mgr.getentR(id));
             const CId poz = s->GetParent();
             mgr.closeent(s);
             S4Object* p = mgr.getobjW(poz);
             p->erase();
             mgr.closeobj(p);
         }},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        const CId id = Sipka(etkKuka, etkKuka);
        const std::vector<P> pre = crtano(id);
        ASSERT_TRUE(isti(pre, sveze(id)));
        ASSERT_FALSE(pre.empty());
        c.izmena(id);
        const std::vector<P> posle = crtano(id);
        EXPECT_TRUE(isti(posle, sveze(id)));
        const bool vraceno =
            std::string(c.ime).ends_with("undone") || std::string(c.ime).ends_with("unchanged");
        EXPECT_EQ(vraceno, isti(pre, posle));
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        d->SetKolikoJeMetaraACADUnit(0.01);
        mgr.closeobj(d);
    }
}

// The bars of one position drawn one after another, each under a transform of its own (moved
// far, turned in plan, turned in space, mirrored, scaled), draw each what it makes afresh, number
// for number, the first time and from what they kept.
TEST_F(SipkaTest, TheBarsOfAPositionEachDrawTheirOwnFreshDrawing)
{
    const CId prva = Sipka(etkKuka, etkKuka);
    const CId poz = Pozicija(prva);
    CBaseManager mgr(&m_db);
    std::vector<CTransform> pomeranja;
    for (const auto& [ime, t] : KrutaPomeranja())
        pomeranja.push_back(t);
    pomeranja.emplace_back().Skaliraj(CTacka(5, 5, 0), 2.5);
    std::vector<CId> sipke{prva};
    for (const CTransform& t : pomeranja)
    {
        auto* nova = new CSipka;
        nova->SetTransform(t);
        auto* w = static_cast<APozicijaSipke*>(mgr.getobjW(poz));
        sipke.push_back(std::unique_ptr<AEntityIdArray>(w->EntityArrayW(0))->DodajNovi(nova, mgr));
        mgr.closeobj(w);
    }
    for (int krug = 0; krug < 2; ++krug)
        for (size_t i = 0; i < sipke.size(); ++i)
        {
            const std::vector<AcGiWorldGeometry::Primitive> crtano = Primitivi(sipke[i]);
            ASSERT_FALSE(crtano.empty()) << i;
            EXPECT_TRUE(Isti(crtano, Sveze(sipke[i]))) << krug << " " << i;
        }
}

// The stamp of a position's record and that of the drawing's bending rules stay across a write
// that leaves the data as it was, and move with every change of it, an undone one too.
TEST_F(SipkaTest, RecordStampsMoveOnlyWithTheData)
{
    const CId sipka = Sipka(etkKuka, etkSlobodan);
    CId pozicija;
    {
        CBaseManager mgr(&m_db);
        S4Entity* s = mgr.getentR(sipka);
        pozicija = s->GetParent();
        mgr.closeent(s);
    }
    const auto pecati = [&]
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
        const uint64_t pecat = p->PecatSadrzaja();
        mgr.closeobj(p);
        return std::pair(pecat, SDokumentSavijanja::Pecat(&m_db));
    };
    const auto uPoziciji = [&](auto&& izmena)
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        EXPECT_EQ(0u, p->PecatSadrzaja());
        izmena(*p);
        mgr.closeobj(p);
    };
    const auto uDokumentu = [&](auto&& izmena)
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        izmena(*d);
        mgr.closeobj(d);
    };
    const struct
    {
        const char* ime;
        std::function<void()> izmena;
        bool pozicijaMenja, pravilaMenja;
    } slucajevi[] = {
        {"the position read", [&] { uPoziciji([](APozicijaSipke&) {}); }, false, false},
        {"the position's own values written",
         [&] { uPoziciji([](APozicijaSipke& p) { p.SetUzengija(p.GetUzengija()); }); }, false, false},
        {"the position's hook", [&] { uPoziciji([](APozicijaSipke& p) { p.SetTipKuke(2, etkKuka); }); }, true,
         false},
        {"the position's grade", [&] { uPoziciji([](APozicijaSipke& p) { p.SetStrCelik(L"S240"); }); }, true,
         false},
        {"a bar added to the position",
         [&]
         {
             CBaseManager mgr(&m_db);
             auto* w = static_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
             std::unique_ptr<AEntityIdArray>(w->EntityArrayW(0))->DodajNovi(new CSipka, mgr);
             mgr.closeobj(w);
         },
         true, false},
        {"the position's geometry undone",
         [&]
         {
             const int mark = m_db.beginUndoMark();
             uPoziciji(
                 [](APozicijaSipke& p) {
                     p.SetGeometrijuSipke(CGeometrijaSipke(Poli({CTacka(0, 0, 0), CTacka(9, 0, 0)})));
                 });
             pecati();
             m_db.rollBackToUndoMark(mark);
         },
         true, false},
        {"the document's own units written",
         [&]
         { uDokumentu([](CDokument& d) { d.SetKolikoJeMetaraACADUnit(d.GetKolikoJeMetaraACADUnit()); }); },
         false, false},
        {"the document's units",
         [&] { uDokumentu([](CDokument& d) { d.SetKolikoJeMetaraACADUnit(0.001); }); }, false, true},
        {"the document's units back",
         [&] { uDokumentu([](CDokument& d) { d.SetKolikoJeMetaraACADUnit(0.01); }); }, false, true},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        const auto pre = pecati();
        ASSERT_NE(0u, pre.first);
        ASSERT_NE(0u, pre.second);
        c.izmena();
        const auto posle = pecati();
        EXPECT_EQ(c.pozicijaMenja, pre.first != posle.first);
        EXPECT_EQ(c.pravilaMenja, pre.second != posle.second);
        EXPECT_EQ(posle, pecati());
    }
}

// The bending rules read again from the kept copy, or after another object changed, are those
// first read from the document: its units, scale and its own standard, with the same stamp.
TEST_F(SipkaTest, TheKeptBendingRulesAreTheDocumentsOwn)
{
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        d->SetKolikoJeMetaraACADUnit(0.001);
        ASSERT_TRUE(d->SetRazmera(25));
        mgr.closeobj(d);
    }
    uint64_t pecat = 0;
    const SDokumentSavijanja prva = SDokumentSavijanja::Procitaj(&m_db, &pecat);
    ASSERT_NE(0u, pecat);
    ASSERT_TRUE(prva.propis);
    const struct
    {
        const char* ime;
        std::function<void()> izmena;
    } slucajevi[] = {
        {"read again", [] {}},
        {"after another object changed", [&] { Sipka(etkKuka, etkSlobodan); }},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.ime);
        c.izmena();
        uint64_t ponovo = 0;
        const SDokumentSavijanja druga = SDokumentSavijanja::Procitaj(&m_db, &ponovo);
        EXPECT_EQ(pecat, ponovo);
        EXPECT_EQ(0.001, druga.metaraPoJedinici);
        EXPECT_EQ(25, druga.razmera);
        ASSERT_TRUE(druga.propis);
        EXPECT_EQ(prva.propis->GetNaziv(), druga.propis->GetNaziv());
        EXPECT_EQ(&druga.Propis(), druga.propis.get());
    }
}

// The instance's geometry is what it draws, in place: one polyline for each drawn leg and for
// the rounded corner's arc, and its bent geometry moved by the transform; a bar has no single
// points.
TEST_F(SipkaTest, TheInstanceGeometryIsItsDrawingInPlace)
{
    using P = AcGiWorldGeometry::Primitive;
    const CId id = Sipka(etkSlobodan, etkSlobodan);
    const std::vector<P> crtez = Primitivi(id);
    CBaseManager mgr(&m_db);
    auto* s = dynamic_cast<ASipka*>(mgr.getentR(id));
    ASSERT_TRUE(s);
    CGeometrijaInstance g;
    s->DajGeometrijuInstance(g);
    CGeometrijaSipke savijena;
    s->DajSavijenuGeometriju(savijena, nullptr);
    mgr.closeent(s);
    savijena.Transformisi(s->GetTransform());
    EXPECT_TRUE(g.GetPoliLinija3d().PodudarniCvorovi(savijena.GetPoliLinija3d(), CToler::gDefltTol));
    EXPECT_EQ(0, g.m_NizTacaka.GetSize());

    // Two legs and the corner's arc.
    int lukova = 0;
    for (const P& p : crtez)
        lukova += p.kind == P::kCircularArc;
    EXPECT_EQ(1, lukova);
    ASSERT_EQ(3u, crtez.size());
    ASSERT_EQ(3, g.m_NizPoliLinija.GetSize());
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        const P& p = crtez[i];
        const CPoliLinija3d& poli = g.m_NizPoliLinija[i];
        ASSERT_EQ(1, poli.BrojSegmenata());
        EXPECT_EQ(p.kind == P::kCircularArc ? ASegment3d::SG_LUK3D : ASegment3d::SG_DUZ3D,
                  poli.GetTipSegmenta(0));
        EXPECT_TRUE(poli.GetCvor(0).IsEqual(CTacka(p.points.front()), CToler::gDefltTol));
        EXPECT_TRUE(poli.GetCvor(1).IsEqual(CTacka(p.points.back()), CToler::gDefltTol));
        // In place: the transform moved the bar by 1000.
        EXPECT_GT(poli.GetCvor(0).GetX(), 900);
    }
}

// A bar is a stirrup by its position's flag, both ways; without a position it is none.
TEST_F(SipkaTest, ABarIsAStirrupByItsPosition)
{
    EXPECT_EQ(0, CSipka().JeUzengija());
    for (const int uzengija : {0, 1})
    {
        SCOPED_TRACE(uzengija);
        const CId id = Sipka(etkSlobodan, etkSlobodan);
        const CId pozicija = Pozicija(id);
        CBaseManager mgr(&m_db);
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjW(pozicija));
        ASSERT_TRUE(p);
        p->SetUzengija(uzengija);
        mgr.closeobj(p);
        auto* s = dynamic_cast<ASipka*>(mgr.getentR(id));
        ASSERT_TRUE(s);
        EXPECT_EQ(uzengija, s->JeUzengija());
        mgr.closeent(s);
    }
}

TEST(SipkaBezPozicije, HasNoBentGeometry)
{
    CSipka s;
    CGeometrijaSipke g(Poli({CTacka(0, 0, 0), CTacka(1, 0, 0)}));
    CArray<int> mapa;
    mapa.Add(7);
    EXPECT_EQ(0, s.DajSavijenuGeometriju(g, &mapa));
    EXPECT_EQ(0, g.GetPoliLinija3d().BrojSegmenata());
    EXPECT_EQ(0, mapa.GetSize());
}

// Every end choice, unchecked and checked; a thread with every coupler kind and beyond.
TEST(SipkaPokazivaci, EachEndChoiceHasItsPointer)
{
    const struct
    {
        int odabir, spojnica, provereno, pokazivac;
    } slucajevi[] = {
        {0, 0, 0, 0}, {0, 0, 1, 0},  {1, 0, 0, 1},  {1, 0, 1, 2},  {2, 0, 0, 5},  {2, 0, 1, 6},
        {3, 0, 0, 3}, {3, 0, 1, 4},  {4, 0, 0, 7},  {4, 0, 1, 8},  {5, 0, 0, 9},  {5, 0, 1, 9},
        {6, 0, 0, 0}, {6, 1, 0, 10}, {6, 2, 1, 11}, {6, 3, 0, 12}, {6, 4, 0, 0},  {6, -1, 0, 0},
        {7, 0, 0, 0}, {7, 2, 1, 0},  {8, 0, 1, 0},  {9, 0, 0, 0},  {-1, 0, 1, 0}, {1, 3, 0, 1},
    };
    for (const auto& c : slucajevi)
        EXPECT_EQ(c.pokazivac, ASipka::DajVrstuPokazivacaOdOdabira(c.odabir, c.spojnica, c.provereno))
            << c.odabir << ", coupler " << c.spojnica << ", checked " << c.provereno;
}
} // namespace SipkaTests
