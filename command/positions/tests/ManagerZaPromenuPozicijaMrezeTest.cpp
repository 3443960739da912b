/*
 * Tests CManagerZaPromenuPozicijaMreze against a small drawing database that the fixture rebuilds
 * for every test. Helpers create positions and meshes under short names and then render the result
 * as text, so a whole move can be compared as one string. The tests follow the manager's own
 * order: Init and PromeniOplatu fill the combo box, a selection is made, PromenaPozicijeIzKomande
 * moves the meshes, and PoplocajPromenjene tiles what changed. The three sets the manager gathers
 * during the move are compared too, since they steer that last step. Tiling and index generation
 * are observed through static record lists.
 */
#include "command/positions/ManagerZaPromenuPozicijaMreze.h"
#include "testkit/DokumentFixture.h"
#include "coresvc/Assert.h"
#include "testkit/ScratchFolder.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Transform.h"
#include "testkit/TestKlase.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "ui/CComboBoxEx.h"
#include "ui/TestDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace ManagerZaPromenuPozicijaMrezeTests
{
// Reaches the manager's sets.
class Proba
{
public:
    // These return references, not copies, so they show the sets as they stand at the time of
    // reading and must not outlive the manager.
    static const std::set<CId>& Promenjeni(const CManagerZaPromenuPozicijaMreze& m)
    {
        return m.m_mapPromenjeni;
    }
    static const std::set<CId>& ZaPoplocavanje(const CManagerZaPromenuPozicijaMreze& m)
    {
        return m.m_mapZaPoplocavanje;
    }
    static const std::set<CId>& ZaIndekseSecenja(const CManagerZaPromenuPozicijaMreze& m)
    {
        return m.m_mapZaIndekseSecenja;
    }
};

// Formwork A (current) holds mesh position 1 "Q1" (B 2.15, L 6.00, laps 0.3 and 0.5) with the
// mesh m0, and 2 "Q2" (B 1, L 2) with the meshes m1 and m2 and the meshes in section u1
// (across 2.5), u0 (across 0), u2 (across 1) and uz (across 0). Formwork B holds 2 "QB2" with
// the mesh mb. 0.01 metres per drawing unit; meshes in section bent.
class MrezeTest : public DokumentFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only returns from that function; the wrapper makes
        // this one stop as well, before it uses m_db.
        ASSERT_NO_FATAL_FAILURE(DokumentFixture::SetUp());
        {
            // The inner scope ends this manager before the helpers below open their own on the
            // same database.
            CBaseManager mgr(&m_db);
            CDokument* d = CDokument::getW(mgr);
            m_oplate['A'] = d->GetTekucaOplata();
            m_oplate['B'] = d->DodajOplatu(mgr, new COplata);
            // This scale links the metre values of positions to drawing units: B 2.15 becomes 2.15
            // / 0.01 = 215 units and L 6.00 becomes 600, the figures the tiling test expects.
            ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(0.01));
            d->PostaviSavijanjeMrezUPreseku(1);
            mgr.closeobj(d);
        }
        m_q1 = Pozicija('A', 1, L"Q1", 2.15, 6.0, 0.3, 0.5);
        m_q2 = Pozicija('A', 2, L"Q2", 1, 2, 0.1, 0.1);
        m_qb2 = Pozicija('B', 2, L"QB2", 3, 4, 0.2, 0.2);
        m_e["m0"] = U(m_q1, 0, new CMreza);
        // The vectors are deliberately of odd lengths (5 and 2 here, 0.5 and 7 for m2): a move
        // must keep their directions and replace their lengths by the new position's sheet size.
        m_e["m1"] = U(m_q2, 0, Mreza(CVektor(3, 4, 0), CVektor(0, 2, 0)));
        m_e["m2"] = U(m_q2, 0, Mreza(CVektor(0, 0.5, 0), CVektor(-7, 0, 0)));
        m_e["u1"] = U(m_q2, 1, Presek(2.5));
        // A zero length across marks a mesh in section that tiling and index generation must skip.
        // u0 is moved in the tiling test and uz stays behind, so both paths meet one.
        m_e["u0"] = U(m_q2, 1, Presek(0));
        m_e["u2"] = U(m_q2, 1, Presek(1));
        m_e["uz"] = U(m_q2, 1, Presek(0));
        m_e["mb"] = U(m_qb2, 0, new CMreza);

        // The combo box is a WS_CHILD window and needs a live parent, so the hidden popup comes
        // first; TearDown destroys the two in the reverse order.
        ASSERT_TRUE(m_dijalog.CreateEx(0, L"#32770", L"Dlg", WS_POPUP, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(m_kombo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), &m_dijalog, 1));
    }
    void TearDown() override
    {
        m_kombo.DestroyWindow();
        m_dijalog.DestroyWindow();
        DokumentFixture::TearDown();
    }

    // Adds a mesh position to object list 1 of the formwork, the same list Stanje reads. The
    // number is not checked for duplicates here. Lengths are in metres.
    CId Pozicija(char oplata, int broj, const wchar_t* naziv, double b, double l, double db, double dl)
    {
        auto* p = new CPozicijaMreze;
        p->SetRedniBroj(broj);
        CKarakteristikeMreze k;
        k.SetNaziv(naziv);
        p->SetKarakteristikeMreze1(k);
        p->SetB(b);
        p->SetL(l);
        p->SetDB(db);
        p->SetDL(dl);
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjW(m_oplate.at(oplata)));
        // The list object is a temporary owned by the unique_ptr, so it is gone at the end of this
        // statement, before closeobj closes the formwork it came from.
        CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
        mgr.closeobj(o);
        // EXPECT rather than ASSERT, because gtest's fatal assertions can't be used in a function
        // that returns a value.
        EXPECT_FALSE(id.IsNull());
        return id;
    }
    // A mesh over a square of 300 units with two sheets not yet numbered for cutting.
    static CMreza* Mreza(const CVektor& orijentacija, const CVektor& upravan)
    {
        auto* m = new CMreza;
        int greska = 0;
        // At 0.01 metres per unit the square is 3 by 3 metres. A sheet of 215 by 600 units can't
        // lie whole inside it, which gives the tiling test cut pieces to number.
        m->GetOblast().SetPovrsinaPO(
            CPovrsina3d(CPovrsina2d(CPoliLinija2d(CGabarit2d(CTacka2d(0, 0), CTacka2d(300, 300))), greska),
                        CTransform()));
        m->GetRefTablaW().SetOrijentacija(orijentacija);
        m->GetRefTablaW().SetUpravan(upravan);
        m->GetArrTabli().Add(CTabla());
        m->GetArrTabli().Add(CTabla());
        return m;
    }
    static CMrezaUPreseku* Presek(double upravnaDuzina)
    {
        auto* s = new CMrezaUPreseku;
        s->SetUpravnuDuzinu(upravnaDuzina);
        return s;
    }
    // Adds the entity to the position's list i: 0 holds meshes, 1 holds meshes in section. The
    // caller must pick the list that fits the type, as nothing here checks it.
    CId U(const CId& pozicija, int i, S4Entity* e)
    {
        CBaseManager mgr(&m_db);
        auto* s = dynamic_cast<CPozicijaMreze*>(mgr.getobjW(pozicija));
        EXPECT_TRUE(s);
        CId id = std::unique_ptr<AEntityIdArray>(s->EntityArrayW(i))->DodajNovi(e, mgr);
        mgr.closeobj(s);
        return id;
    }
    // Keeps the order of the names, which matters: in the case that changes a taken number, m1
    // comes before mb and the position takes the name Q2. A misspelt name throws from at().
    CArray<CId, CId> Entiteti(const std::vector<std::string>& imena)
    {
        CArray<CId, CId> lista;
        for (const std::string& ime : imena)
            lista.Add(m_e.at(ime));
        return lista;
    }
    // Reverse lookup by id. An entity the fixture didn't register under a name comes out as "?",
    // so it shows up in a compared string instead of vanishing.
    std::string Ime(const CId& id) const
    {
        for (const auto& [ime, e] : m_e)
            if (e == id) return ime;
        return "?";
    }
    // Narrows character by character, which is enough for the plain ASCII names used in these
    // tests.
    static std::string Tekst(const CString& s)
    {
        return std::string(s.GetString(), s.GetString() + s.GetLength());
    }
    // The formwork's mesh positions in order, each "number:name{meshes}".
    std::string Stanje(char oplata)
    {
        CBaseManager mgr(&m_db);
        auto* o = static_cast<COplata*>(mgr.getobjR(m_oplate.at(oplata)));
        std::vector<CId> pozicije;
        {
            // The block destroys the list before its formwork is closed; the ids are copied out
            // first so that each position can be opened afterwards.
            std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(1));
            for (int k = 0; k < lista->BrojElemenata(); ++k)
                pozicije.push_back(lista->DajId(k));
        }
        mgr.closeobj(o);
        std::string rezultat;
        for (const CId& id : pozicije)
        {
            auto* p = dynamic_cast<CPozicijaMreze*>(mgr.getobjR(id));
            if (!p) return "unreadable";
            // The set sorts the names, so the text doesn't depend on list order. It also hides an
            // entity listed twice, so a test that cares about duplicates must count the list
            // itself.
            std::set<std::string> imena;
            // Both lists go into one group, so this text alone can't tell whether a mesh landed in
            // the list of its kind.
            for (int i = 0; i < 2; ++i)
            {
                std::unique_ptr<AEntityIdArray> lista(p->EntityArrayR(i));
                for (int k = 0; k < lista->BrojElemenata(); ++k)
                    imena.insert(Ime(lista->DajId(k)));
            }
            std::string skup;
            for (const std::string& ime : imena)
                skup += (skup.empty() ? "" : ",") + ime;
            rezultat += (rezultat.empty() ? "" : " ") + std::to_string(p->GetRedniBroj()) + ":" +
                        Tekst(p->GetNazivMreze()) + "{" + skup + "}";
            mgr.closeobj(p);
        }
        return rezultat;
    }
    // Positions as their formwork's letter and number.
    std::string Oznake(const std::set<CId>& ids)
    {
        // Sorted and without repeats, so two positions with the same formwork and number would
        // show as one label.
        std::set<std::string> oznake;
        CBaseManager mgr(&m_db);
        for (const CId& id : ids)
        {
            auto* p = dynamic_cast<CPozicijaMreze*>(mgr.getobjR(id));
            if (!p)
            {
                // Stands for an id that can't be opened as a mesh position, such as a null one.
                oznake.insert("-");
                continue;
            }
            // Stays "?" when the parent isn't in m_oplate; a test that adds a formwork has to
            // register it there to get a letter.
            std::string o = "?";
            for (const auto& [slovo, oplata] : m_oplate)
                if (oplata == p->GetParent()) o = std::string(1, slovo);
            oznake.insert(o + std::to_string(p->GetRedniBroj()));
            mgr.closeobj(p);
        }
        std::string rezultat;
        for (const std::string& o : oznake)
            rezultat += (rezultat.empty() ? "" : " ") + o;
        return rezultat;
    }
    std::vector<int> Izlistani() const
    {
        std::vector<int> brojevi;
        for (int i = 0; i < m_kombo.GetCount(); ++i)
        {
            // Room for 15 characters and the terminator, far more than numbers up to 500 need.
            wchar_t tekst[16] = {};
            COMBOBOXEXITEM item{};
            item.mask = CBEIF_TEXT;
            item.iItem = i;
            item.pszText = tekst;
            item.cchTextMax = 16;
            EXPECT_TRUE(m_kombo.GetItem(&item));
            brojevi.push_back(std::stoi(tekst));
        }
        return brojevi;
    }
    // Every number listed, so that line n - 1 is number n; n 0 chooses nothing.
    void Pripremi(CManagerZaPromenuPozicijaMreze& m, char tekuca, int n)
    {
        // The filter 0x3 asks for free and taken numbers alike, which makes the list run from 1
        // without gaps. The selection must come after PromeniOplatu, which fills the list.
        m.Init(m_oplate.at(tekuca), CId(), 0x3);
        m.PromeniOplatu(m_oplate.at(tekuca));
        m_kombo.SetCurSel(n - 1);
        ASSERT_EQ(n > 0 ? n : -1, m.GetCurPozNo());
    }

    // Formworks by letter. The letters are also what Oznake prints, and Pozicija looks its target
    // up here.
    std::map<char, CId> m_oplate;
    CId m_q1, m_q2, m_qb2;
    std::map<std::string, CId> m_e;
    CWnd m_dijalog;
    CComboBoxEx m_kombo;
};

TEST_F(MrezeTest, NumbersOneTo500)
{
    CManagerZaPromenuPozicijaMreze m(m_kombo);
    std::vector<int> slobodni;
    for (int n = 3; n <= 500; ++n)
        slobodni.push_back(n);
    // Filter bit 0x1 lists free numbers and 0x2 taken ones. The initial position is listed and
    // selected whatever the filter: with 0x0 and m_q1 the list is just 1, and with 0x1 and m_q2 it
    // is 2 followed by 3 to 500.
    struct
    {
        int filter;
        CId inicijalna;
        std::vector<int> zauzeti;
        int izbor;
    } const slucajevi[] = {
        {0x1, CId(), {}, -1},   {0x1, m_q2, {2}, 2}, {0x2, CId(), {1, 2}, -1},
        {0x3, m_q1, {1, 2}, 1}, {0x0, m_q1, {1}, 1},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.filter);
        // One manager serves all the cases, so this also checks that a new Init leaves nothing
        // over from the previous filter or initial position.
        m.Init(m_oplate['A'], c.inicijalna, c.filter);
        m.PromeniOplatu(m_oplate['A']);
        std::vector<int> ocekivani = c.zauzeti;
        // Appending keeps the expected list ascending, because the taken numbers 1 and 2 lie below
        // the first free one, 3.
        if (c.filter & 0x1) ocekivani.insert(ocekivani.end(), slobodni.begin(), slobodni.end());
        EXPECT_EQ(ocekivani, Izlistani());
        EXPECT_EQ(c.izbor, m.GetCurPozNo());
        for (int n : {1, 2, 3})
        {
            EXPECT_EQ(n == c.izbor ? 1 : 0, m.Inicijalna(n)) << n;
            // Whether a number is taken depends on the formwork alone, so 1 and 2 count as taken
            // even when the filter leaves them out of the list.
            EXPECT_EQ(n <= 2 ? 1 : 0, m.Zauzeta(n)) << n;
        }
    }
    EXPECT_EQ(m_q2, m.GetPozId(2));
    EXPECT_TRUE(m.GetPozId(3).IsNull());
    int out = 0;
    // Pairs of start and expected result. The search is strictly upwards, so 3 gives 4, and it
    // wraps past the end: after 500 it starts over and finds 3.
    const std::pair<int, int> pretrage[] = {{500, 3}, {0, 3}, {2, 3}, {499, 500}, {3, 4}};
    for (const auto& [posle, ocekivano] : pretrage)
    {
        EXPECT_EQ(1, m.PrvaVecaSlobodna(posle, out)) << posle;
        EXPECT_EQ(ocekivano, out) << posle;
    }
}

TEST_F(MrezeTest, AFullFormworkOffersNothingAndTheCopyFailsQuietly)
{
    CId puna;
    {
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        puna = d->DodajOplatu(mgr, new COplata);
        mgr.closeobj(d);
    }
    // Registered so that Pozicija can find the formwork by letter.
    m_oplate['F'] = puna;
    for (int n = 1; n <= 500; ++n)
        Pozicija('F', n, L"Q", 1, 1, 0, 0);
    CManagerZaPromenuPozicijaMreze m(m_kombo);
    m.Init(puna, CId(), 0x1);
    m.PromeniOplatu(puna);
    EXPECT_EQ(0, m_kombo.GetCount());
    int out = 0;
    EXPECT_EQ(0, m.PrvaVecaSlobodna(17, out));
    // The filter is set by Init, so showing the taken numbers needs both calls again.
    m.Init(puna, CId(), 0x3);
    m.PromeniOplatu(puna);
    EXPECT_EQ(500, m_kombo.GetCount());
    EXPECT_EQ(500, Izlistani().back());

    // Collects any message box as a failure; the copy has to give up silently and leave nova null.
    ui::test::Driver driver; // no message expected
    CId nova;
    {
        CBaseManager mgr(&m_db);
        auto* p = static_cast<CPozicijaMreze*>(mgr.getobjR(m_q1));
        CManagerZaPromenuPozicijaMreze::UbaciKopijuPozicije(puna, *p, 7, nova);
        mgr.closeobj(p);
    }
    EXPECT_TRUE(nova.IsNull());
    EXPECT_TRUE(driver.Failures().empty());
    // No number for the group: nothing moves.
    m_kombo.SetCurSel(-1);
    const std::string a = Stanje('A');
    CManagerZaPromenuPozicijaMreze g(m_kombo);
    g.Init(puna, CId(), 0x3);
    g.PromeniOplatu(puna);
    // Cleared again after PromeniOplatu, so the manager is left without a chosen number and has to
    // look for a free one, of which there is none.
    m_kombo.SetCurSel(-1);
    g.PromenaPozicijeIzKomande(Entiteti({"m1"}), CManagerZaPromenuPozicija::eNovaPozicija);
    EXPECT_EQ(a, Stanje('A'));
    EXPECT_TRUE(Proba::Promenjeni(g).empty());
}

TEST_F(MrezeTest, MovesGoToTheListOfTheirKind)
{
    {
        CBaseManager mgr(&m_db);
        for (const char* e : {"m1", "u1"})
            CManagerZaPromenuPozicijaMreze::PromenaPozicijeEntitetaBezBrisanja(mgr, m_qb2, m_e[e]);
        // mb is already in this position; moving it there must not add it a second time.
        CManagerZaPromenuPozicijaMreze::PromenaPozicijeEntitetaBezBrisanja(mgr, m_qb2, m_e["mb"]);
    }
    EXPECT_EQ("2:QB2{m1,mb,u1}", Stanje('B'));
    CBaseManager mgr(&m_db);
    auto* p = static_cast<CPozicijaMreze*>(mgr.getobjR(m_qb2));
    // Counts m1 and mb in list 0. The text above can't show a duplicate, since Stanje gathers
    // names in a set.
    EXPECT_EQ(2, std::unique_ptr<AEntityIdArray>(p->EntityArrayR(0))->BrojElemenata());
    EXPECT_EQ(m_e["u1"], std::unique_ptr<AEntityIdArray>(p->EntityArrayR(1))->DajId(0));
    mgr.closeobj(p);
}

TEST_F(MrezeTest, MoveOfABarEndsTheProcess)
{
    CId sipka;
    {
        CBaseManager mgr(&m_db);
        ASSERT_TRUE(mgr.addent(sipka, new CSipka));
    }
    // Created in the parent, so the folder exists before the child process starts. The environment
    // is changed inside the EXPECT_EXIT statement and therefore only in that child.
    CScratchFolder folder;
    EXPECT_EXIT(
        {
            setenv("STV_DRIVE_ROOT", folder.Path().c_str(), 1);
            setenv("TMP", folder.Path().c_str(), 1);
            CBaseManager mgr(&m_db);
            CManagerZaPromenuPozicijaMreze::PromenaPozicijeEntitetaBezBrisanja(mgr, m_q1, sipka);
        },
        ::testing::ExitedWithCode(kAssertExitCode), "tipInstance");
}

namespace
{
using O = CManagerZaPromenuPozicija;
// One decision and its full outcome. A chosen n applies to the whole group, while n 0 lets each
// mesh keep its position's number in the current formwork. The last three texts are labels as
// Oznake prints them: positions changed, positions to tile, and former positions whose cutting
// indices must be redone.
struct Slucaj
{
    const char* opis;
    char tekuca;
    int n;
    O::eOdluka odluka;
    std::vector<std::string> entiteti;
    const char *a, *b; // null: as before
    const char *promenjeni, *zaPoplocavanje, *zaIndekse;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Slucaj;
// without it a failing case would be printed as raw bytes.
void PrintTo(const Slucaj& c, std::ostream* os)
{
    *os << c.opis;
}
// The state SetUp leaves, in the form Stanje prints; it has to be updated together with the
// fixture.
const char* const kA = "1:Q1{m0} 2:Q2{m1,m2,u0,u1,u2,uz}";
const char* const kB = "2:QB2{mb}";
// Positions print in list order, so a new one comes last: "2:QB2{mb} 1:Q1{m0}". New positions
// aren't queued for tiling, joined or changed ones are. With new numbers each former position gets
// its own: for 3, m1 from A2 gets 3 and mb from B2 gets 4. Without a choice, m1's number 2 is
// taken in B and the new position gets 1. Emptied positions remain, as "2:QB2{}" shows.
const Slucaj slucajevi[] = {
    {"taken number, join",
     'A',
     1,
     O::eUbaciUPostojecu,
     {"m1", "u1"},
     "1:Q1{m0,m1,u1} 2:Q2{m2,u0,u2,uz}",
     nullptr,
     "A1",
     "A1",
     "A2"},
    {"taken number, change it",
     'A',
     1,
     O::eIzmeniPostojecu,
     {"m1", "mb"},
     "1:Q2{m0,m1,mb} 2:Q2{m2,u0,u1,u2,uz}",
     "2:QB2{}",
     "A1",
     "A1",
     "A2 B2"},
    {"free number, new position",
     'A',
     3,
     O::eNovaPozicija,
     {"m1", "mb"},
     "1:Q1{m0} 2:Q2{m2,u0,u1,u2,uz} 3:Q2{m1} 4:QB2{mb}",
     "2:QB2{}",
     "A3 A4",
     "",
     ""},
    {"taken number, replace does nothing",
     'A',
     1,
     O::eZameniPostojecu,
     {"m1", "mb"},
     nullptr,
     nullptr,
     "",
     "",
     ""},
    {"own numbers, a free one copied",
     'B',
     0,
     O::eUbaciUPostojecu,
     {"m0"},
     "1:Q1{} 2:Q2{m1,m2,u0,u1,u2,uz}",
     "2:QB2{mb} 1:Q1{m0}",
     "B1",
     "",
     ""},
    {"own numbers, join",
     'B',
     0,
     O::eUbaciUPostojecu,
     {"m1"},
     "1:Q1{m0} 2:Q2{m2,u0,u1,u2,uz}",
     "2:QB2{m1,mb}",
     "B2",
     "B2",
     "A2"},
    {"own numbers, change",
     'B',
     0,
     O::eIzmeniPostojecu,
     {"m1"},
     "1:Q1{m0} 2:Q2{m2,u0,u1,u2,uz}",
     "2:Q2{m1,mb}",
     "B2",
     "B2",
     "A2"},
    {"own numbers, new numbers",
     'B',
     0,
     O::eNovaPozicija,
     {"m1"},
     "1:Q1{m0} 2:Q2{m2,u0,u1,u2,uz}",
     "2:QB2{mb} 1:Q2{m1}",
     "B1",
     "",
     ""},
    {"own numbers, replace does nothing more",
     'B',
     0,
     O::eZameniPostojecu,
     {"m1"},
     nullptr,
     nullptr,
     "",
     "",
     ""},
};
} // namespace

// Each table entry runs as a test of its own with a fresh SetUp, so no case sees the moves of
// another.
class SlucajMrezaTest : public MrezeTest, public ::testing::WithParamInterface<Slucaj>
{
};

TEST_P(SlucajMrezaTest, DecisionCase)
{
    const Slucaj& c = GetParam();
    CManagerZaPromenuPozicijaMreze m(m_kombo);
    Pripremi(m, c.tekuca, c.n);
    m.PromenaPozicijeIzKomande(Entiteti(c.entiteti), c.odluka);
    EXPECT_EQ(c.a ? c.a : kA, Stanje('A'));
    EXPECT_EQ(c.b ? c.b : kB, Stanje('B'));
    // Oznake opens the positions through the database, so this also shows that the gathered ids
    // still lead to positions after the move.
    EXPECT_EQ(c.promenjeni, Oznake(Proba::Promenjeni(m)));
    EXPECT_EQ(c.zaPoplocavanje, Oznake(Proba::ZaPoplocavanje(m)));
    EXPECT_EQ(c.zaIndekse, Oznake(Proba::ZaIndekseSecenja(m)));
}

INSTANTIATE_TEST_SUITE_P(Cases, SlucajMrezaTest, ::testing::ValuesIn(slucajevi));

TEST_F(MrezeTest, MovedMeshesAreTiledWithTheirNewPosition)
{
    CManagerZaPromenuPozicijaMreze m(m_kombo);
    Pripremi(m, 'A', 1);
    // Takes meshes from two former positions, A2 and B2, and both kinds of mesh, so each branch of
    // the tiling step has something to work on.
    m.PromenaPozicijeIzKomande(Entiteti({"m1", "m2", "u1", "u0", "mb"}),
                               CManagerZaPromenuPozicija::eUbaciUPostojecu);
    ASSERT_EQ("1:Q1{m0,m1,m2,mb,u0,u1} 2:Q2{u2,uz}", Stanje('A'));

    // These lists are static and outlive a test; without clearing them the exact counts below
    // would include earlier runs.
    CPoplocavanje::gm_svaPoplocavanja.clear();
    CMrezaUPreseku::gm_svaPoplocavanja.clear();
    CMreza::gm_sviRegeni.clear();
    CMrezaUPreseku::gm_generisaniIndeksi.clear();
    m.PoplocajPromenjene();

    std::set<std::string> poplocane;
    for (const SUlazPoplocavanja& u : CPoplocavanje::gm_svaPoplocavanja)
    {
        poplocane.insert(Ime(u.idMreze));
        EXPECT_EQ(1, u.nRedniBrojPozicije);
        EXPECT_EQ(L"Q1", u.strNaziv);
        EXPECT_DOUBLE_EQ(0.01, u.dMetaraPoJedinici);
        EXPECT_DOUBLE_EQ(0.05, u.dToler);
        EXPECT_EQ(0, u.nArgumenti[0] + u.nArgumenti[1] + u.nArgumenti[2]);
    }
    // m0 is tiled too, although it wasn't moved: the whole receiving position is done again.
    EXPECT_EQ((std::set<std::string>{"m0", "m1", "m2", "mb"}), poplocane);
    // Together with the set of names this proves that each mesh was tiled once, as the set alone
    // would hide a repeat.
    ASSERT_EQ(4u, CPoplocavanje::gm_svaPoplocavanja.size());

    // Worked from B 215 and L 600 units: (3, 4) has length 5, so it becomes (3/5, 4/5) x 215 =
    // (129, 172), and (0, 2) becomes (0, 600). For m2, (0, 0.5) gives (0, 215) and (-7, 0) gives
    // (-600, 0), sign kept.
    struct
    {
        const char* mreza;
        CVektor orijentacija, upravan;
    } const ocekivane[] = {
        {"m1", CVektor(129, 172, 0), CVektor(0, 600, 0)},
        {"m2", CVektor(0, 215, 0), CVektor(-600, 0, 0)},
    };
    CBaseManager mgr(&m_db);
    for (const auto& o : ocekivane)
    {
        SCOPED_TRACE(o.mreza);
        auto* mr = dynamic_cast<CMreza*>(mgr.getentR(m_e[o.mreza]));
        ASSERT_TRUE(mr);
        EXPECT_DOUBLE_EQ(0.3, mr->GetPoplocavanje().GetDB());
        EXPECT_DOUBLE_EQ(0.5, mr->GetPoplocavanje().GetDL());
        const CVektor& orijentacija = mr->GetRefTablaR().GetOrijentacija();
        const CVektor& upravan = mr->GetRefTablaR().GetUpravan();
        EXPECT_NEAR(o.orijentacija.GetX(), orijentacija.GetX(), 1e-9);
        EXPECT_NEAR(o.orijentacija.GetY(), orijentacija.GetY(), 1e-9);
        EXPECT_NEAR(o.orijentacija.GetZ(), orijentacija.GetZ(), 1e-9);
        EXPECT_NEAR(o.upravan.GetX(), upravan.GetX(), 1e-9);
        EXPECT_NEAR(o.upravan.GetY(), upravan.GetY(), 1e-9);
        EXPECT_NEAR(o.upravan.GetZ(), upravan.GetZ(), 1e-9);
        // Cutting indices numbered after the tiling: the pieces get one, whole sheets none.
        ASSERT_GT(mr->GetArrTabli().GetSize(), 0);
        for (int i = 0; i < (int)mr->GetArrTabli().GetSize(); ++i)
        {
            const CTabla& t = mr->GetArrTabli()[i];
            // A sheet counts as whole by its flag or by an outline of the full 215 by 600, and
            // then keeps -1.
            if (t.IsCelaTabla() || t.IsKonturaCela(215, 600, 1))
                EXPECT_EQ(-1, t.GetIndexSecenja());
            else
                EXPECT_GT(t.GetIndexSecenja(), 0);
        }
        mgr.closeent(mr);
    }

    // Of the meshes in section only the one with a length across.
    ASSERT_EQ(1u, CMrezaUPreseku::gm_svaPoplocavanja.size());
    const SUlazPoplocavanja& presek = CMrezaUPreseku::gm_svaPoplocavanja[0];
    EXPECT_EQ(m_e["u1"], presek.idMreze);
    EXPECT_EQ(1, presek.nRedniBrojPozicije);
    EXPECT_DOUBLE_EQ(0.01, presek.dMetaraPoJedinici);
    EXPECT_DOUBLE_EQ(0.05, presek.dToler);
    // Comes from the document setting made in SetUp, not from the position.
    EXPECT_EQ(1, presek.nSavijanje);

    // Cutting indices again in the formwork of each former position.
    std::set<std::string> regeni;
    // A record carries the formwork, not the position, so the formwork picks the label: A stands
    // for Q2 and B for QB2. The name and sizes are the record's own and must be those of the
    // former position, not of Q1.
    for (const SUlazPoplocavanja& u : CMreza::gm_sviRegeni)
        regeni.insert(Oznake({u.idOplate == m_oplate['A'] ? m_q2 : m_qb2}) + " " + Tekst(u.strNaziv) + " " +
                      std::to_string(u.dB) + " " + std::to_string(u.dL));
    EXPECT_EQ((std::set<std::string>{"A2 Q2 1.000000 2.000000", "B2 QB2 3.000000 4.000000"}), regeni);
    // The former position's meshes in section, but the one without a length across.
    EXPECT_EQ(std::vector<CId>{m_e["u2"]}, CMrezaUPreseku::gm_generisaniIndeksi);

    // The sets stay: a second run does it all again.
    m.PoplocajPromenjene();
    // The lists weren't cleared in between, so the second run doubles them: 4 + 4 tilings and 2 +
    // 2 index runs.
    EXPECT_EQ(8u, CPoplocavanje::gm_svaPoplocavanja.size());
    EXPECT_EQ(4u, CMreza::gm_sviRegeni.size());
}
} // namespace ManagerZaPromenuPozicijaMrezeTests
