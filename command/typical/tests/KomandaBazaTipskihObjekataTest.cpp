#include "command/typical/DlgBazaTipskihObjekata.h"
#include "command/typical/KomandaBazaTipskihObjekata.h"

#include "DijalogTipskeFixture.h"
#include "testkit/ArmaturaFixture.h"
#include "geometryzvx/primitives/Luk.h"
#include "host/AcDbLine.h"
#include "host/AcDbPolyline.h"
#include "testkit/DodajUModel.h"
#include "testkit/LokalniFolder.h"
#include "testkit/PoliLinijaIzTacaka.h"
#include "testkit/RunProgram.h"
#include "testkit/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace KomandaBazaTipskihObjekataTests
{
using namespace dijalog_tipske;
using D = CDlgBazaTipskihObjekata;

// The nodes of an entry's dialog polylines, rounded, polyline by polyline.
std::vector<std::vector<std::pair<long, long>>> Cvorovi(CTipskiLinEnt const& t)
{
    OCArray<CPoliLinija2d> poli;
    t.GetPoliesZaDialog(poli, CToler::gDefltTol);
    std::vector<std::vector<std::pair<long, long>>> v(poli.GetSize());
    for (int i = 0; i < poli.GetSize(); ++i)
        for (int j = 0; j < poli[i].BrojCvorova(); ++j)
            v[i].push_back({std::lround(poli[i].GetCvor(j).GetX() * 1000),
                            std::lround(poli[i].GetCvor(j).GetY() * 1000)});
    return v;
}

// The same nodes moved so that the first lies at the origin.
std::vector<std::vector<std::pair<long, long>>> OdPrvog(CTipskiLinEnt const& t)
{
    auto v = Cvorovi(t);
    if (v.empty() || v[0].empty()) return v;
    const auto [x0, y0] = v[0][0];
    for (auto& poli : v)
        for (auto& [x, y] : poli)
            x -= x0, y -= y0;
    return v;
}

CGeometrijaSipke Geometrija(CPoliLinija3d const& p)
{
    CGeometrijaSipke g;
    g.SetPoliLinija3d(p, CToler::gDefltTol);
    return g;
}

CGeometrijaSipke SipkaL()
{
    return Geometrija(Poli({CTacka(0, 300, 0), CTacka(0, 0, 0), CTacka(500, 0, 0)}));
}

// An L whose corner is an arc.
CGeometrijaSipke SipkaSaLukom()
{
    CPoliLinija3d p;
    CLuk luk;
    int greska = 0;
    luk.Init(CTacka(0, 100, 0), CTacka(100 - 100 * std::sqrt(0.5), 100 - 100 * std::sqrt(0.5), 0),
             CTacka(100, 0, 0), greska, CToler::gDefltTol);
    p.DodajSegment(CDuz(CTacka(0, 300, 0), CTacka(0, 100, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    p.DodajSegment(luk, TPL_KRAJ, 0, CToler::gDefltTol);
    p.DodajSegment(CDuz(CTacka(100, 0, 0), CTacka(500, 0, 0)), TPL_KRAJ, 0, CToler::gDefltTol);
    return Geometrija(p);
}

std::string Bajtovi(std::filesystem::path const& put)
{
    std::ifstream f(put, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

class KomandaBazaTipskihObjekataTest : public ArmaturaFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ArmaturaFixture::SetUp());
        m_aktivni[0] = CBazaTipskihObjekata::idxActiveSipka;
        m_aktivni[1] = CBazaTipskihObjekata::idxActiveOplata;
        m_aktivni[2] = CBazaTipskihObjekata::gm_nActiveMrezaUPreseku;
        CBazaTipskihObjekata::idxActiveSipka = CBazaTipskihObjekata::idxActiveOplata =
            CBazaTipskihObjekata::gm_nActiveMrezaUPreseku = 0;
        m_lokalni = std::make_unique<CLokalniFolder>(m_folder.Path());
    }
    void TearDown() override
    {
        m_lokalni.reset();
        CBazaTipskihObjekata::idxActiveSipka = m_aktivni[0];
        CBazaTipskihObjekata::idxActiveOplata = m_aktivni[1];
        CBazaTipskihObjekata::gm_nActiveMrezaUPreseku = m_aktivni[2];
        ArmaturaFixture::TearDown();
    }

    // The database of the kind with n named rectangles.
    static void Baza(ETipskiObjekat tip, int n)
    {
        CBazaTipskihObjekata b;
        for (int i = 0; i < n; ++i)
        {
            OCArray<CPoliLinija2d> poli;
            CPoliLinija3d p = Poli({CTacka(0, 0, 0), CTacka(100.0 + i, 0, 0), CTacka(100.0 + i, 50, 0)});
            CPoliLinija2d p2;
            p.GetProjektovanuPoli2dSaLukovima(p2, CToler::gDefltTol);
            poli.Add(p2);
            CTipskiLinEnt t;
            t.Init(poli, 1, CToler::gDefltTol);
            CString ime;
            ime.Format(L"B%d", i);
            t.SetIme(ime);
            b.m_niz.Add(t);
        }
        ASSERT_EQ(1, b.Save(tip));
    }
    static OCArray<CTipskiLinEnt> Ucitaj(ETipskiObjekat tip)
    {
        CBazaTipskihObjekata b;
        EXPECT_EQ(1, b.Load(tip));
        return b.m_niz;
    }
    std::filesystem::path Fajl(ETipskiObjekat tip) const
    {
        return m_folder.Path() /
               std::filesystem::path((const wchar_t*)CBazaTipskihObjekata::ImeFajla(tip)).filename();
    }

    // A bar of the geometry in a new position of the formwork, placed by the transform.
    CId Sipka(CGeometrijaSipke const& g, int uzengija, CTransform const& t = CTransform())
    {
        CId pozicija;
        {
            auto* p = new CPozicijaSipke;
            p->SetRedniBr(++m_nBroj);
            p->SetGeometrijuSipke(g);
            p->SetUzengija(uzengija);
            CBaseManager mgr(&m_db);
            auto* o = static_cast<COplata*>(mgr.getobjW(m_oplata));
            pozicija = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->DodajNovi(p, mgr);
            mgr.closeobj(o);
        }
        auto* s = new CSipka;
        s->SetTransform(t);
        return U(pozicija, 0, s);
    }
    CId Mreza(CGeometrijaSipke const& g)
    {
        auto* m = new CMrezaUPreseku;
        m->SetGeometriju(g);
        return U(m_mreze, 1, m);
    }
    static std::wstring Pick(CId const& id) { return L"pick " + id.GetObjectId().handle().text(); }
    std::wstring Linije(std::initializer_list<AcDbEntity*> entiteti)
    {
        std::wstring s = L"select";
        for (AcDbEntity* e : entiteti)
            s += L" " + DodajUModel(m_db, e).handle().text();
        return s;
    }
    static AcDbLine* Linija(double x1, double y1, double x2, double y2)
    {
        return new AcDbLine(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0));
    }
    // The four sides of a 200 x 100 rectangle at x0.
    std::wstring Pravougaonik(double x0)
    {
        return Linije({Linija(x0, 0, x0 + 200, 0), Linija(x0 + 200, 0, x0 + 200, 100),
                       Linija(x0 + 200, 100, x0, 100), Linija(x0, 100, x0, 0)});
    }

    // One dialog expected: "Dodaj", OK or Cancel after the check.
    struct SDijalog
    {
        int dugme;
        std::function<void(D&)> provera = nullptr;
    };
    // The command with the prompt answers and the dialogs in order.
    static void Pokreni(void (*komanda)(), std::initializer_list<const wchar_t*> odgovori,
                        std::vector<SDijalog> dijalozi)
    {
        Answer(odgovori);
        ui::test::Driver vozac;
        for (const SDijalog& d : dijalozi)
            vozac.ExpectDialog(D::IDD,
                               [d](CDialog& c)
                               {
                                   auto& b = static_cast<D&>(c);
                                   if (d.provera) d.provera(b);
                                   Posalji(b, d.dugme, BN_CLICKED);
                               });
        komanda();
        EXPECT_TRUE(vozac.Failures().empty());
        EXPECT_EQ(0u, vozac.Pending());
    }

    CScratchFolder m_folder;
    std::unique_ptr<CLokalniFolder> m_lokalni;
    int m_aktivni[3] = {};
    int m_nBroj = 10;
};

// A drawn L bar taken over: the new entry follows the selected one, is selected, has no name and
// the stirrup flag of its position; OK stores it.
TEST_F(KomandaBazaTipskihObjekataTest, SBazaPreuzimaSipku)
{
    for (int uzengija : {0, 1})
    {
        SCOPED_TRACE(uzengija);
        Baza(etoSipka, 3);
        CBazaTipskihObjekata::idxActiveSipka = 1;
        const CId sipka = Sipka(SipkaL(), uzengija);
        const std::wstring pick = Pick(sipka);
        Pokreni(KomandaSBaza, {pick.c_str()},
                {{D::kIdDodaj},
                 {IDOK, [&](D& d)
                  {
                      ASSERT_EQ(4, d.m_arr.GetSize());
                      EXPECT_EQ(2, d.GetIzabrani());
                      EXPECT_EQ(CString(), d.m_arr[2].GetIme());
                      EXPECT_EQ(uzengija, d.m_arr[2].GetUzengija());
                      EXPECT_EQ(CString(L"B2"), d.m_arr[3].GetIme());
                  }}});
        const OCArray<CTipskiLinEnt> niz = Ucitaj(etoSipka);
        ASSERT_EQ(4, niz.GetSize());
        EXPECT_EQ(uzengija, niz[2].GetUzengija());
        EXPECT_FALSE(Cvorovi(niz[2]).empty());
        EXPECT_EQ(2, CBazaTipskihObjekata::idxActiveSipka);
    }
}

// Where the new entry goes: after the selected one, or at the end when the selection rests on
// the last entry or on an empty cell; an empty database gets entry 0.
TEST_F(KomandaBazaTipskihObjekataTest, MestoNovogUnosa)
{
    struct Slucaj
    {
        int n, aktivni, desno, mesto;
    } slucajevi[] = {{0, 0, 0, 0}, {3, 0, 0, 1}, {3, 1, 0, 2}, {3, 2, 0, 3}, {3, 2, 2, 3}, {3, 7, 0, 1}};
    const CId sipka = Sipka(SipkaL(), 0);
    const std::wstring pick = Pick(sipka);
    for (const Slucaj& k : slucajevi)
    {
        SCOPED_TRACE(std::to_string(k.n) + " " + std::to_string(k.aktivni) + " " + std::to_string(k.desno));
        Baza(etoSipka, k.n);
        CBazaTipskihObjekata::idxActiveSipka = k.aktivni;
        Pokreni(KomandaSBaza, {pick.c_str()},
                {{D::kIdDodaj,
                  [&](D& d)
                  {
                      for (int i = 0; i < k.desno; ++i)
                          d.GCNotify_OnKeyPressed(d.m_idxActive, VK_RIGHT);
                  }},
                 {IDOK, [&](D& d) { EXPECT_EQ(k.mesto, d.GetIzabrani()); }}});
        const OCArray<CTipskiLinEnt> niz = Ucitaj(etoSipka);
        ASSERT_EQ(k.n + 1, niz.GetSize());
        EXPECT_EQ(CString(), niz[k.mesto].GetIme());
        EXPECT_EQ(k.mesto, CBazaTipskihObjekata::idxActiveSipka);
    }
}

// Picks that give no shape: a circle or a spiral asks for another pick; an arc, a bar not in one
// plane, a specifier of something that is no bar of a position, or a cancelled pick bring the
// dialog back with nothing added.
TEST_F(KomandaBazaTipskihObjekataTest, SBazaOdbija)
{
    CGeometrijaSipke krug;
    ASSERT_EQ(1, krug.SetKrug(CTacka(0, 0, 0), CTacka(20, 0, 0), 5, CVektor::zVektor));
    CGeometrijaSipke spirala;
    ASSERT_EQ(1, spirala.SetSpirala(CTacka(0, 0, 0), CTacka(50, 0, 0), 5, 10, CVektor::zVektor));
    const CId dobra = Sipka(SipkaL(), 0);
    const CId uKrug = Sipka(krug, 0), uSpiralu = Sipka(spirala, 0), saLukom = Sipka(SipkaSaLukom(), 0);
    const CId prostorna = Sipka(
        Geometrija(Poli({CTacka(0, 0, 0), CTacka(100, 0, 0), CTacka(100, 100, 0), CTacka(100, 100, 100)})),
        0);
    const CId specMreze = Spec(Mreza(SipkaL()), 0);
    struct Slucaj
    {
        const char* opis;
        std::vector<std::wstring> odgovori;
        int broj;
    } slucajevi[] = {
        {"krug", {Pick(uKrug), Pick(dobra)}, 3},
        {"spirala", {Pick(uSpiralu), Pick(dobra)}, 3},
        {"luk", {Pick(saLukom)}, 2},
        {"van ravni", {Pick(prostorna)}, 2},
        {"specifikator mreze", {Pick(specMreze)}, 2},
        {"odustao", {L"esc"}, 2},
    };
    for (const Slucaj& k : slucajevi)
    {
        SCOPED_TRACE(k.opis);
        Baza(etoSipka, 2);
        host::Input().Clear();
        for (const std::wstring& o : k.odgovori)
            host::Input().Push(o.c_str());
        Output();
        Pokreni(KomandaSBaza, {},
                {{D::kIdDodaj}, {IDOK, [&](D& d) { EXPECT_EQ(k.broj, d.m_arr.GetSize()); }}});
        const std::wstring izlaz = Output();
        size_t promptova = 0;
        for (size_t i = izlaz.find(L"\nSelektovanje sipke:"); i != std::wstring::npos;
             i = izlaz.find(L"\nSelektovanje sipke:", i + 1))
            ++promptova;
        EXPECT_EQ(k.odgovori.size(), promptova);
        EXPECT_EQ(k.broj, Ucitaj(etoSipka).GetSize());
    }
}

// A specifier gives its bar's position shape placed as the bar: the same entry as the bar itself.
TEST_F(KomandaBazaTipskihObjekataTest, SpecifikatorKaoSipka)
{
    Baza(etoSipka, 0);
    CTransform t;
    t.Rotiraj(CTacka(0, 0, 0), CVektor::zVektor, 0.5);
    t.Transliraj(CVektor(40, 70, 0));
    const CId sipka = Sipka(SipkaL(), 1, t);
    const CId spec = Spec(sipka, 0);
    const std::wstring a = Pick(sipka), b = Pick(spec);
    Pokreni(KomandaSBaza, {a.c_str(), b.c_str()}, {{D::kIdDodaj}, {D::kIdDodaj}, {IDOK}});
    const OCArray<CTipskiLinEnt> niz = Ucitaj(etoSipka);
    ASSERT_EQ(2, niz.GetSize());
    EXPECT_FALSE(Cvorovi(niz[0]).empty());
    EXPECT_EQ(Cvorovi(niz[0]), Cvorovi(niz[1]));
    EXPECT_EQ(1, niz[1].GetUzengija());
}

// Cancel after two take-overs leaves the file byte for byte; the active index names the last
// new entry and is reset at the next opening when it is past the end.
TEST_F(KomandaBazaTipskihObjekataTest, OdustajanjeCuvaFajl)
{
    Baza(etoSipka, 2);
    const std::string pre = Bajtovi(Fajl(etoSipka));
    ASSERT_FALSE(pre.empty());
    const std::wstring pick = Pick(Sipka(SipkaL(), 0));
    Pokreni(KomandaSBaza, {pick.c_str(), pick.c_str()}, {{D::kIdDodaj}, {D::kIdDodaj}, {IDCANCEL}});
    EXPECT_EQ(pre, Bajtovi(Fajl(etoSipka)));
    EXPECT_EQ(2, CBazaTipskihObjekata::idxActiveSipka);
    Pokreni(KomandaSBaza, {}, {{IDCANCEL, [](D& d) { EXPECT_EQ(0, d.GetIzabrani()); }}});
}

// OBaza: four lines become one entry; a second formwork from other lines holds only those (the
// outlines keep their place in the XY plane); an
// arc polyline among the lines brings the dialog back; an empty selection too, with the run's
// changes kept.
TEST_F(KomandaBazaTipskihObjekataTest, OBazaIzLinija)
{
    Baza(etoOplata, 2);
    const std::wstring prva = Pravougaonik(0), druga = Pravougaonik(1000);
    Pokreni(KomandaOBaza, {prva.c_str(), druga.c_str()},
            {{D::kIdDodaj}, {D::kIdDodaj}, {IDOK, [](D& d) { EXPECT_EQ(2, d.GetIzabrani()); }}});
    OCArray<CTipskiLinEnt> niz = Ucitaj(etoOplata);
    ASSERT_EQ(4, niz.GetSize());
    EXPECT_EQ(4u, Cvorovi(niz[1]).size());
    EXPECT_EQ(OdPrvog(niz[1]), OdPrvog(niz[2]));
    EXPECT_NE(Cvorovi(niz[1]), Cvorovi(niz[2]));
    EXPECT_EQ(0, niz[1].GetUzengija());

    auto* luk = new AcDbPolyline;
    luk->addVertexAt(0, AcGePoint2d(0, 500), 0.5);
    luk->addVertexAt(1, AcGePoint2d(100, 500));
    const std::wstring saLukom = Linije({Linija(0, 400, 100, 400), luk, Linija(100, 400, 100, 450)});
    Pokreni(KomandaOBaza, {saLukom.c_str(), L"enter"},
            {{D::kIdDodaj, [](D& d) { Posalji(d, D::kIdBrisi, BN_CLICKED); }},
             {D::kIdDodaj, [](D& d) { EXPECT_EQ(3, d.m_arr.GetSize()); }},
             {IDOK, [](D& d) { EXPECT_EQ(3, d.m_arr.GetSize()); }}});
    EXPECT_EQ(3, Ucitaj(etoOplata).GetSize());
}

// The lines of a refused selection are all opened and closed: each opens for writing after it.
TEST_F(KomandaBazaTipskihObjekataTest, OdbijeneLinijeSeZatvaraju)
{
    auto* luk = new AcDbPolyline;
    luk->addVertexAt(0, AcGePoint2d(0, 0), 1.0);
    luk->addVertexAt(1, AcGePoint2d(100, 0));
    OCArray<CId> ids;
    ids.Add(DodajUModel(m_db, Linija(0, 0, 0, 100)));
    ids.Add(DodajUModel(m_db, luk));
    ids.Add(DodajUModel(m_db, Linija(0, 100, 50, 100)));
    OCArray<CPoliLinija3d> obrisi;
    EXPECT_FALSE(PreuzmiLinije(ids, obrisi));
    EXPECT_EQ(1, obrisi.GetSize());
    for (int i = 0; i < ids.GetSize(); ++i)
    {
        AcDbEntity* e = nullptr;
        ASSERT_EQ(Acad::eOk, acdbOpenAcDbEntity(e, ids[i].GetObjectId(), AcDb::kForWrite)) << i;
        e->close();
    }
}

// MPBaza: a mesh in section with a polyline becomes an entry without the stirrup flag; one of
// another geometry asks for another pick.
TEST_F(KomandaBazaTipskihObjekataTest, MPBazaIzMreze)
{
    Baza(etoMrezaUPreseku, 1);
    CGeometrijaSipke krug;
    ASSERT_EQ(1, krug.SetKrug(CTacka(0, 0, 0), CTacka(20, 0, 0), 5, CVektor::zVektor));
    const std::wstring lose = Pick(Mreza(krug)), dobra = Pick(Mreza(SipkaL()));
    Output();
    Pokreni(KomandaMPBaza, {lose.c_str(), dobra.c_str()},
            {{D::kIdDodaj}, {IDOK, [](D& d) { EXPECT_EQ(2, d.m_arr.GetSize()); }}});
    const std::wstring izlaz = Output();
    EXPECT_NE(std::wstring::npos, izlaz.find(L"\nSelektovanje mreze u preseku:"));
    const OCArray<CTipskiLinEnt> niz = Ucitaj(etoMrezaUPreseku);
    ASSERT_EQ(2, niz.GetSize());
    EXPECT_EQ(0, niz[1].GetUzengija());
    EXPECT_FALSE(Cvorovi(niz[1]).empty());
    EXPECT_EQ(1, CBazaTipskihObjekata::gm_nActiveMrezaUPreseku);
}
// The host program runs SBaza from a script on the drawing with bar positions, with a settings
// folder of its own: the bar database written there holds the seeds and the picked bar after the
// first seed, without a name.
TEST_F(KomandaBazaTipskihObjekataTest, SkriptaUProgramuDomacinu)
{
    const std::filesystem::path folder = m_folder.Path() / "host";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::filesystem::path(STV_SOURCE_DIR) / "scripts/demo-positions.dxf",
                               folder / "demo-positions.dxf");
    std::ofstream(folder / "sbaza.scr") << "OPEN demo-positions.dxf\nSBaza\ndialog 1003\nclick 1043\n"
                                           "pick last:S4SIPKA\ndialog 1003\nok\n";
    const std::string f = folder.string();
    int kod = -1;
    const std::string out =
        RunProgram("cd '" + f + "' && STV_REGISTRY_DIR='" + f + "/registry' TMP='" + f +
                       "' STV_DRIVE_ROOT='" + f + "' " + STV_BIN_DIR + "/cadhost sbaza.scr 2>/dev/null",
                   kod);
    ASSERT_EQ(0, kod) << out;
    EXPECT_NE(std::string::npos, out.find("Selektovanje sipke:")) << out;
    CBazaTipskihObjekata b;
    ASSERT_EQ(1, b.Load(etoSipka, CString((folder / "local" / "Stavrix7.$bts").wstring().c_str())));
    const int seme = CBazaTipskihObjekata::Pocetni(etoSipka).GetSize();
    ASSERT_EQ(seme + 1, b.m_niz.GetSize());
    EXPECT_EQ(CString(), b.m_niz[1].GetIme());
    EXPECT_EQ(CBazaTipskihObjekata::Pocetni(etoSipka)[1].GetIme(), b.m_niz[2].GetIme());
}
// Two host programs adding bars with SBaza to one settings folder at once keep every bar; a
// folder where the base cannot be written is told on the command line.
TEST_F(KomandaBazaTipskihObjekataTest, DvaProgramaDomacinaUJednuBazu)
{
    const std::filesystem::path folder = m_folder.Path() / "hosts";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(std::filesystem::path(STV_SOURCE_DIR) / "scripts/demo-positions.dxf",
                               folder / "demo-positions.dxf");
    constexpr int kPuta = 12;
    {
        std::ofstream skripta(folder / "sbaza.scr");
        skripta << "OPEN demo-positions.dxf\n";
        for (int i = 0; i < kPuta; ++i)
            skripta << "SBaza\ndialog 1003\nclick 1043\npick last:S4SIPKA\ndialog 1003\nok\n";
    }
    const std::string f = folder.string();
    const std::string program = "STV_REGISTRY_DIR='" + f + "/registry' TMP='" + f + "' STV_DRIVE_ROOT='" + f +
                                "' " + STV_BIN_DIR + "/cadhost sbaza.scr";
    int kod = -1;
    const std::string out = RunProgram("cd '" + f + "' && (" + program + " >a.txt 2>&1 & " + program +
                                           " >b.txt 2>&1 & wait %1 && wait %2) && cat a.txt b.txt",
                                       kod);
    ASSERT_EQ(0, kod) << out;
    const CString fajl((folder / "local" / "Stavrix7.$bts").wstring().c_str());
    CBazaTipskihObjekata b;
    ASSERT_EQ(1, b.Load(etoSipka, fajl));
    EXPECT_EQ(CBazaTipskihObjekata::Pocetni(etoSipka).GetSize() + 2 * kPuta, b.m_niz.GetSize());

    // The settings folder replaced by a file: the save fails and says so, the file stays.
    std::filesystem::remove_all(folder / "local");
    std::ofstream(folder / "local") << "x";
    std::ofstream(folder / "jednom.scr") << "OPEN demo-positions.dxf\nSBaza\ndialog 1003\nclick 1043\n"
                                            "pick last:S4SIPKA\ndialog 1003\nok\n";
    const std::string izlaz =
        RunProgram("cd '" + f + "' && STV_REGISTRY_DIR='" + f + "/registry' TMP='" + f +
                       "' STV_DRIVE_ROOT='" + f + "' " + STV_BIN_DIR + "/cadhost jednom.scr 2>&1",
                   kod);
    EXPECT_EQ(0, kod) << izlaz;
    EXPECT_NE(std::string::npos, izlaz.find("Stavrix7.$bts could not be saved; it is kept as it was."))
        << izlaz;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "local"));
}
} // namespace KomandaBazaTipskihObjekataTests
