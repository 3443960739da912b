// The slab section dialog as its previews see it: the record of the selected row over the three
// grids, the cut entities, and the remembered settings carried from one run to the next.
#include "cmdsections/VagjenjePresekaPloceDlg.h"
#include "PresekFixture.h"
#include "cmdsections/PodaciSimbolaPreseka.h"
#include "coresvc/Translator.h"
#include "settings/Funkcionalnost.h"
#include "entitystore/Dokument.h"
#include "entitystore/KarakteristikeMreze.h"
#include "entitystore/Mreza.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/Sipka.h"
#include "host/AcDbEntity.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "testkit/VozacDijaloga.h"
#include "ZapisPreseka.h"
#include "testkit/Uzorak.h"
#include "testkit/StanjeDijaloga.h"
#include "ui/TestDriver.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace VagjenjePresekaPloceDlgTests
{
namespace
{
using Rec = CPodaciVagjenjePresekaPloce;

// Opens the protected row arrays, the selected row and the thickness to the tests, so that they
// can be set without showing a window.
class Dijalog : public CVagjenjePresekaPloceDlg
{
public:
    // Rows of the grids of bars along, bars across and meshes, each row its record.
    void Redovi(std::initializer_list<int> paralelni, std::initializer_list<int> upravni,
                std::initializer_list<int> mreze)
    {
        // The pairs hold pointers to the dialog's own arrays, so clearing and filling act on its
        // members and not on copies. Each array is emptied first, so a later call replaces the
        // rows: after Redovi({}, {}, {2, 0}) the dialog has two rows, both of the third grid.
        for (auto [redovi, lista] :
             {std::pair{&m_aRedoviParalelnih, paralelni}, std::pair{&m_aRedoviUpravnih, upravni},
              std::pair{&m_aRedoviMreza, mreze}})
        {
            redovi->RemoveAll();
            for (int i : lista)
                redovi->Add(i);
        }
    }
    // The row is counted from 0 over the grids one after another, headers left out. It is stored
    // unchecked, so a test can also set a row outside the grids.
    void Izaberi(int red) { m_nSelektovanRed = red; }
    void Debljina(double Dpl) { m_dDebljinaPloce = Dpl; }
};

// Five records with no geometry, enough for the lookups from row to record to entity. The
// remembered settings are statics that outlive a dialog, so the fixture resets them on both sides
// of a test.
class VagjenjePresekaPloceDlgTest : public PresekFixture
{
protected:
    void SetUp() override
    {
        // A fatal failure inside the called function returns from that function only. The wrapper
        // makes it end this SetUp too, so no records are built on a half-made fixture.
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        CVagjenjePresekaPloceDlg::PonistiZapamceno();
        // Records 0..4: along, across, mesh, across, along, each with a cut entity of its own.
        const int vrste[] = {Rec::evPoDuzini, Rec::evPopreko, Rec::evMreza, Rec::evPopreko, Rec::evPoDuzini};
        for (int v : vrste)
        {
            Rec r;
            r.SetVrsta(v);
            // The id of a newly made position stands in for the cut entity. The tests only compare
            // ids and do not open the object behind them.
            r.SetIdEntiteta(Pozicija(L"B500B", L"12"));
            m_podaci.Add(r);
        }
    }
    void TearDown() override
    {
        // The next test may belong to a fixture or suite that does not reset the statics itself,
        // so the values set here must not outlive this one.
        CVagjenjePresekaPloceDlg::PonistiZapamceno();
        PresekFixture::TearDown();
    }
    OCArray<Rec> m_podaci;
};

// Subtracts the size of each grid in turn until the row falls inside one. With two rows along and
// two across, row 2 is the first row across and gives record 3, row 4 is the mesh row and gives
// record 2, and row 5 is already past the end and gives -1.
TEST_F(VagjenjePresekaPloceDlgTest, TheSelectedRowIsCountedOverTheThreeGrids)
{
    Dijalog d;
    d.PostaviPodatkePreseka(m_podaci);
    // Grid rows in position order, not record order.
    d.Redovi({4, 0}, {3, 1}, {2});
    struct SSlucaj
    {
        // The record is its index in the dialog's data, and -1 stands for no record. Negative rows
        // and rows past the last grid are both expected to give -1.
        int red, zapis;
    } const slucajevi[] = {{-2, -1}, {-1, -1}, {0, 4}, {1, 0}, {2, 3}, {3, 1}, {4, 2}, {5, -1}, {6, -1}};
    for (SSlucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.red);
        d.Izaberi(s.red);
        EXPECT_EQ(d.DajIndeksSelektovanog(), s.zapis);
        // Without a record the expected id is a default CId, and m_podaci must not be indexed with
        // -1, hence the condition.
        EXPECT_EQ(d.DajIdSelektovanog(), s.zapis < 0 ? CId() : m_podaci[s.zapis].GetIdEntiteta());
    }
    // Empty grids are skipped in the count.
    d.Redovi({}, {}, {2, 0});
    // Both bar grids are empty, so row 1 is the second mesh row, whose record is 0.
    d.Izaberi(1);
    EXPECT_EQ(d.DajIndeksSelektovanog(), 0);
    // A row whose record is gone selects no entity.
    d.Redovi({7}, {}, {});
    // The row array says record 7, but the data has records 0 to 4 only. The index comes back as
    // stored, while the entity lookup has to check it against the data and give a null id.
    d.Izaberi(0);
    EXPECT_EQ(d.DajIndeksSelektovanog(), 7);
    EXPECT_TRUE(d.DajIdSelektovanog().IsNull());
}

TEST_F(VagjenjePresekaPloceDlgTest, TheCutEntitiesInRecordOrder)
{
    Dijalog d;
    CArray<CId> ids;
    // The array starts with a foreign id in it, which shows that DajIdoveEntiteta replaces the
    // contents and does not append. With no records set, the result is therefore empty.
    ids.Add(m_pozicija);
    d.DajIdoveEntiteta(ids);
    EXPECT_EQ(ids.GetSize(), 0);
    d.PostaviPodatkePreseka(m_podaci);
    d.DajIdoveEntiteta(ids);
    // Fatal, because the loop below indexes m_podaci with positions taken from ids.
    ASSERT_EQ(ids.GetSize(), m_podaci.GetSize());
    for (int i = 0; i < ids.GetSize(); ++i)
        EXPECT_EQ(ids[i], m_podaci[i].GetIdEntiteta()) << i;
}

TEST_F(VagjenjePresekaPloceDlgTest, ARunStartsFromTheSettingsTheLastOneLeft)
{
    {
        // The first dialog lives in its own block and is gone before the statics change, so what
        // the second one reports can come from the statics alone.
        Dijalog prvi;
        // The two previews are members of the dialog and read its settings through this pointer,
        // so it has to name the dialog that holds them already after construction, before any
        // window exists.
        EXPECT_EQ(prvi.m_presek.m_pDijalog, &prvi);
        EXPECT_EQ(prvi.m_osnova.m_pDijalog, &prvi);
        EXPECT_EQ(prvi.DajObrniStranu(), 0);
        EXPECT_TRUE(prvi.CrtaSeOplata());
        EXPECT_FALSE(prvi.ParcijalniPresek());
        EXPECT_DOUBLE_EQ(prvi.MetaraPoJedinici(), 0.01);
    }
    // Each cover gets a different value, so that a swapped pair would show in the vector compared
    // below.
    CVagjenjePresekaPloceDlg::gm_bObrniStranu = 1;
    CVagjenjePresekaPloceDlg::gm_bCrtaSe = 0;
    CVagjenjePresekaPloceDlg::gm_bParcijalniPresek = 1;
    CVagjenjePresekaPloceDlg::gm_dLevo = 1;
    CVagjenjePresekaPloceDlg::gm_dDesno = 2;
    CVagjenjePresekaPloceDlg::gm_dGore = 3;
    CVagjenjePresekaPloceDlg::gm_dDole = 4;
    Dijalog drugi;
    // The thickness is a member and not one of the remembered statics, so it has to be set on the
    // dialog itself.
    drugi.Debljina(25);
    EXPECT_EQ(drugi.DajObrniStranu(), 1);
    // The layout holds the turned side as well. It must agree with the dialog from construction
    // on, or the section would be laid out for the other side.
    EXPECT_EQ(drugi.m_presek.Raspored().DajObrniStranu(), 1);
    EXPECT_FALSE(drugi.CrtaSeOplata());
    EXPECT_TRUE(drugi.ParcijalniPresek());
    double l = 0, d = 0, g = 0, dole = 0, Dpl = 0;
    // The order of the results is left, right, upper, lower cover and then the thickness.
    drugi.DajZastitneSlojeve(l, d, g, dole, Dpl);
    EXPECT_EQ((std::vector<double>{l, d, g, dole, Dpl}), (std::vector<double>{1, 2, 3, 4, 25}));

    // Back to the values at loading.
    CVagjenjePresekaPloceDlg::PonistiZapamceno();
    // This value means that no cover is remembered yet, and a run then sets all four covers to 2
    // cm. It differs from 0, which means that the covers are not equal and keep their own values.
    EXPECT_EQ(CVagjenjePresekaPloceDlg::gm_dRastojanjeOplate, -1000000);
    // With -1 as the remembered scale a run shows the drawing's own scale. Only a scale accepted
    // by OK takes its place.
    EXPECT_EQ(CVagjenjePresekaPloceDlg::gm_dRazmera, -1);
    EXPECT_EQ(CVagjenjePresekaPloceDlg::gm_bCrtaSe, 1);
    EXPECT_EQ(CVagjenjePresekaPloceDlg::gm_bKote, 1);
    EXPECT_EQ(CVagjenjePresekaPloceDlg::gm_bObrniStranu, 0);
    EXPECT_EQ(CVagjenjePresekaPloceDlg::gm_dGore, 0);
}

// The shape picks the picture: 6 for a bar, 7 for a stirrup, 8 for a variable position. Drawn bars
// with a scheduled count of 0 or less add 3, so {1, 0, 1, -1} gives 8 + 3 = 11. Nothing drawn and
// nothing scheduled gives 5 whatever the shape, and a scheduled count without drawn bars keeps the
// plain picture, as {1, 0, 0, 2} gives 8.
TEST(VagjenjePresekaPloceDlgSlikaTest, TheRowPictureOfABarPosition)
{
    struct SSlucaj
    {
        int varijabilna, uzengija, postavljenih, zaSpecifikaciju, slika;
    } const slucajevi[] = {
        // Drawn and scheduled: bar, stirrup, variable (which wins over a stirrup).
        {0, 0, 1, 1, 6},
        {0, 1, 1, 1, 7},
        {1, 0, 1, 1, 8},
        {1, 1, 3, 5, 8},
        // Drawn, nothing in the schedule: greyed.
        {0, 0, 1, 0, 9},
        {0, 1, 1, 0, 10},
        {1, 0, 1, -1, 11},
        // Nothing drawn: empty without a scheduled piece, else as drawn.
        {0, 0, 0, 0, 5},
        {1, 1, 0, 0, 5},
        {0, 1, 0, 1, 7},
        {1, 0, 0, 2, 8},
    };
    for (SSlucaj const& s : slucajevi)
    {
        SPozInfo red;
        red.m_bVarijabilna = s.varijabilna;
        red.m_bUzengija = s.uzengija;
        red.m_nBrojPostavljenih = s.postavljenih;
        red.m_nBrojZaSpecifikaciju = s.zaSpecifikaciju;
        EXPECT_EQ(CVagjenjePresekaPloceDlg::SlikaPozicije(red), s.slika)
            << s.varijabilna << s.uzengija << s.postavljenih << s.zaSpecifikaciju;
    }
}

namespace uit = ui::test;
using namespace vozacdijaloga;
typedef CVagjenjePresekaPloceDlg Dlg;

// Only the address matters. It serves as the module handle under which the dialog's resources are
// registered and then loaded, so both calls have to use this same variable.
int gModul = 0;

// The twelve row pictures of the grids as the registered strip holds them, a character a pixel:
// '.' the mask, g green, r red, k black, b blue, s grey, ? any other colour.
TEST(VagjenjePresekaPloceDlgSlikaTest, TheRowPicturesPixelByPixel)
{
    // The strip is found only after the registration under the same handle, so this has to come
    // before LoadBitmapW.
    Dlg::RegistrujResurse(reinterpret_cast<HINSTANCE>(&gModul));
    HBITMAP slike = ::LoadBitmapW(reinterpret_cast<HINSTANCE>(&gModul), MAKEINTRESOURCEW(Dlg::kSlikeRedova));
    ASSERT_TRUE(slike);
    HDC dc = ::CreateCompatibleDC(nullptr);
    // The previous bitmap is kept to be selected back at the end, because GDI does not delete a
    // bitmap that is still selected into a device context.
    HGDIOBJ staro = ::SelectObject(dc, slike);
    // Colours are matched exactly. A pixel one shade away from its entry falls through to '?', so
    // a slight change of colour shows in the text as well.
    const std::pair<COLORREF, char> boje[] = {{RGB(255, 0, 255), '.'}, {RGB(0, 150, 0), 'g'},
                                              {RGB(210, 0, 0), 'r'},   {RGB(0, 0, 0), 'k'},
                                              {RGB(0, 0, 170), 'b'},   {RGB(150, 150, 150), 's'}};
    std::string zapis;
    // The rows are the outer loop, so one line of text runs through the same pixel row of all
    // twelve pictures. A line has 12 * 16 = 192 pixel characters and 11 spaces between the
    // pictures.
    for (int y = 0; y < 16; ++y)
    {
        for (int x = 0; x < 12 * 16; ++x)
        {
            // The space goes before pixel 16, 32 and so on. Without x > 0 each line would start
            // with a space.
            if (x > 0 && x % 16 == 0) zapis += ' ';
            const COLORREF c = ::GetPixel(dc, x, y);
            char z = '?';
            for (const auto& b : boje)
                if (b.first == c) z = b.second;
            zapis += z;
        }
        zapis += '\n';
    }
    ::SelectObject(dc, staro);
    ::DeleteDC(dc);
    ::DeleteObject(slike);
    uzorak::Proveri("cmdsections/tests/uzorci/VagjenjePresekaPloceDlgSlike.txt", zapis);
}
// The line runs up the plan at x = 250 from y = -20, so a distance along it is the plan y plus 20:
// a bar at y = 10 is cut at section x = 30.
const CDuz kLinija(CTacka(250, -20, 0), CTacka(250, 520, 0));
// The background of the selected row and of the other rows in the grids.
const COLORREF kIzabran = RGB(224, 224, 255), kBeo = RGB(255, 255, 255);

// The dialog with its rows and the row data of its grids open to the test.
class Otvoren : public CVagjenjePresekaPloceDlg
{
public:
    using CVagjenjePresekaPloceDlg::m_aPozMreza;
    using CVagjenjePresekaPloceDlg::m_aPozParalelnih;
    using CVagjenjePresekaPloceDlg::m_aPozUpravnih;
    using CVagjenjePresekaPloceDlg::m_aRedoviMreza;
    using CVagjenjePresekaPloceDlg::m_aRedoviParalelnih;
    using CVagjenjePresekaPloceDlg::m_aRedoviUpravnih;
    using CVagjenjePresekaPloceDlg::m_dDebljinaPloce;
    using CVagjenjePresekaPloceDlg::m_nSelektovanRed;
};

// The plan example at 0.01 m per unit: position 2 (d 1.0) along the line, positions 1 (d 1.2,
// a series across it) and 3 (d 1.6, one bar) across, all on the lower face; each record's cut
// entity a bar of its position.
class VagjenjePresekaPloceDlgRunTest : public PresekFixture
{
protected:
    // Prepares three positions and three records whose order differs from the order of the
    // position numbers, so a row that was mistaken for its record would be noticed.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PresekFixture::SetUp());
        Dlg::PonistiZapamceno();
        Dlg::RegistrujResurse(reinterpret_cast<HINSTANCE>(&gModul));
        // The untranslated notice comes once, before any run.
        gPyLang.Do(L"Nijedan");
        // The notice is one of the messages the driver collects. Without clearing them, the check
        // in the scale test that OK shows no message would fail.
        m_vozac.m_poruke.clear();
        // The array is indexed by the position number less one: entry 0 is position 1, entry 2 is
        // position 3.
        m_pozicije[0] = m_pozicija;
        m_pozicije[1] = Pozicija(L"B500B", L"10");
        m_pozicije[2] = Pozicija(L"B500B", L"16");
        // Record order: 3 across, 2 along, 1 across.
        m_podaci.Add(Popreko(3, {100}, 1.6, L"0"));
        m_podaci.Add(PoDuzini(L"0"));
        // Plan heights 10 to 490 give section points from x = 30 to x = 510. With the radius 0.6
        // the partial extent becomes 29.4 to 510.6, which the partial section test relies on.
        m_podaci.Add(Popreko(1, {10, 25, 40, 475, 490}, 1.2, L"0"));
    }
    void TearDown() override
    {
        Dlg::PonistiZapamceno();
        PresekFixture::TearDown();
    }

    // Adds an empty layer to the working database. It has to run before a bar is put on the layer,
    // because setLayer fails for a name that the table does not hold.
    static void Lejer(const wchar_t* ime)
    {
        AcDbLayerTable* t = nullptr;
        ASSERT_EQ(Acad::eOk,
                  acdbHostApplicationServices()->workingDatabase()->getLayerTable(t, AcDb::kForWrite));
        // The table takes over the record in add, so the record is closed and not deleted. Both
        // objects have to be closed here, or the next opening of the table for writing would fail.
        auto* r = new AcDbLayerTableRecord;
        r->setName(ime);
        EXPECT_EQ(Acad::eOk, t->add(r));
        r->close();
        t->close();
    }
    // A bar of the position on the layer.
    CId Entitet(int broj, const wchar_t* lejer)
    {
        // Each call makes a new bar, so two records of one position get different cut entities
        // unless the record itself is copied.
        auto* s = new CSipka;
        const CId id = U(m_pozicije[broj - 1], 0, s);
        AcDbEntity* e = nullptr;
        EXPECT_EQ(Acad::eOk, acdbOpenObject(e, id.GetObjectId(), AcDb::kForWrite));
        // The function returns a value, so a fatal ASSERT is not possible here. The failed opening
        // is reported by EXPECT, and this condition prevents the use of a null pointer.
        if (e)
        {
            EXPECT_EQ(Acad::eOk, e->setLayer(lejer));
            e->close();
        }
        return id;
    }
    // Bars across the line at the plan heights y (section x = y + 20).
    Rec Popreko(int broj, std::vector<double> const& y, double d, const wchar_t* lejer)
    {
        // Each bar runs from x = 0 to x = 500 in the plan, so it crosses the section line at x =
        // 250 once and gives one point.
        std::vector<CPoliLinija3d> sipke;
        for (double v : y)
            sipke.push_back(Poli({CTacka(0, v, 0), CTacka(500, v, 0)}));
        Rec r;
        CDuz u;
        // The cut fills the record with its points and reports how many it found. A result of 0
        // would leave a record with no points, and the later height and extent checks would mean
        // nothing.
        EXPECT_GT(r.PresekPopreko(sipke, CVektor(0, 0, 1), kLinija, Rec::kTolUgla, u), 0);
        // The entity is the cut object, used for its layer and for the selection. The position is
        // what the grid row shows and sorts by. Both are needed for a complete row.
        r.SetIdEntiteta(Entitet(broj, lejer));
        r.SetIdPoz(m_pozicije[broj - 1]);
        r.SetPrecnik(d);
        return r;
    }
    Rec PoDuzini(const wchar_t* lejer)
    {
        Rec r;
        r.SetVrsta(Rec::evPoDuzini);
        // Given directly in section coordinates, with no cut: x from 18 to 522. These ends decide
        // the full extent of the section in the tests, since they lie outside the bars across at
        // 30 and 510.
        const CPoliLinija3d p = Poli({CTacka(18, 0, 0), CTacka(522, 0, 0)});
        r.SetPoliLinije(p, p);
        r.SetPrecnik(1.0);
        r.SetIdEntiteta(Entitet(2, lejer));
        r.SetIdPoz(m_pozicije[1]);
        return r;
    }

    // One run on m_podaci worked by the steps; then Cancel unless they closed it.
    int Pokreni(std::function<void(Otvoren&)> koraci)
    {
        // The step has to be queued before Prikazi, which does not return until the dialog ends.
        // The captures by reference hold because the step runs inside that call, while koraci is
        // still alive.
        m_vozac.m_koraci.push_back(
            [&](Dlg& d)
            {
                // The cast is right because the dialog that runs is the local Otvoren below. The
                // driver itself knows only the base type.
                koraci(static_cast<Otvoren&>(d));
                // A step that leaves the window open, also after a refused OK, is ended here.
                // Otherwise Prikazi would not return. This is why a refused OK makes Pokreni
                // return IDCANCEL.
                if (::IsWindow(d.m_hWnd)) uit::Click(::GetDlgItem(d.m_hWnd, IDCANCEL));
            });
        Otvoren dlg;
        dlg.PostaviLinijuPreseka(kLinija, 0);
        // The dialog works on records of its own. The tests compare m_podaci after a cancelled run
        // to see that its changes did not reach them.
        dlg.PostaviPodatkePreseka(m_podaci);
        const int rezultat = (int)dlg.Prikazi();
        // Read after the dialog has ended but before dlg goes out of scope. It is filled for OK
        // and Cancel alike, so a test has to look at the returned value to tell them apart.
        m_posle.Copy(dlg.m_presek.Raspored().Podaci());
        m_strLabela = dlg.m_strLabela.GetString();
        m_idStila = dlg.m_idStilDimenzija;
        return rezultat;
    }
    static CGridCtrl& Grid(Dlg& d, int id) { return *static_cast<CGridCtrl*>(d.GetDlgItem(id)); }
    static std::vector<std::wstring> Kolona(Dlg& d, int id, int kolona)
    {
        std::vector<std::wstring> t;
        CGridCtrl& g = Grid(d, id);
        // Row 0 of a grid is its header, so the data starts at row 1 and the result's index is the
        // grid row less one.
        for (int r = 1; r < g.GetRowCount(); ++r)
            t.push_back(g.GetItemText(r, kolona).GetString());
        return t;
    }
    static std::vector<std::wstring> Stavke(Dlg& d, int id)
    {
        std::vector<std::wstring> t;
        auto* cb = static_cast<CComboBox*>(d.GetDlgItem(id));
        // A missing combo gives an empty list, so the comparison in the test fails and the run
        // does not crash.
        for (int i = 0; cb && i < cb->GetCount(); ++i)
        {
            CString s;
            cb->GetLBText(i, s);
            t.push_back(s.GetString());
        }
        return t;
    }
    // The combos with a "none" entry hold it at index 0, so the first layer has index 1.
    static int Izbor(Dlg& d, int id) { return static_cast<CComboBox*>(d.GetDlgItem(id))->GetCurSel(); }
    static std::wstring Tekst(Dlg& d, int id)
    {
        CString s;
        d.GetDlgItem(id)->GetWindowText(s);
        return s.GetString();
    }
    // The first height of the record's placements.
    static double Visina(Dlg& d, int zapis)
    {
        // Moves the first point of a bar across, or the first vertex of a bar along, by the first
        // placement and returns its y. The middle of the slab is y = 0: with a thickness of 20 and
        // a cover of 2 the lower cover line is -10 + 2 = -8.
        Rec const& r = d.m_presek.Raspored().Podaci()[zapis];
        EXPECT_GT(r.GetTransformacije().GetSize(), 0);
        // EXPECT does not stop the function, so the missing placement has to be caught again
        // before the array is indexed.
        if (r.GetTransformacije().GetSize() == 0) return 0;
        // Copied, because Transformisi changes the point in place and the record's geometry must
        // stay as it is.
        CTacka p = r.GetVrsta() == Rec::evPopreko ? r.GetTacke()[0] : r.GetPoliLinija3dSav().GetCvor(0);
        p.Transformisi(r.GetTransformacije()[0]);
        return p.GetY();
    }

    CId m_pozicije[3];
    OCArray<Rec> m_podaci;
    // What the dialog held when it closed.
    OCArray<Rec> m_posle;
    std::wstring m_strLabela;
    AcDbObjectId m_idStila;
    TVozac<Dlg> m_vozac{true};
};

TEST_F(VagjenjePresekaPloceDlgRunTest, OpensWithTheRowsSortedTheFirstSelectedAndTwoCentimetreCovers)
{
    Pokreni(
        [&](Otvoren& d)
        {
            EXPECT_EQ(Kolona(d, Dlg::kGridParalelnih, 0), (std::vector<std::wstring>{L"2"}));
            EXPECT_EQ(Kolona(d, Dlg::kGridParalelnih, 1), (std::vector<std::wstring>{L"donja"}));
            EXPECT_EQ(Kolona(d, Dlg::kGridUpravnih, 0), (std::vector<std::wstring>{L"1", L"3"}));
            EXPECT_EQ(Kolona(d, Dlg::kGridUpravnih, 1), (std::vector<std::wstring>{L"donja", L"donja"}));
            EXPECT_EQ(Grid(d, Dlg::kGridMreza).GetRowCount(), 1);
            // Rows back to their records; the row's id is the record's position.
            EXPECT_EQ(d.m_aRedoviParalelnih.GetSize(), 1);
            EXPECT_EQ(d.m_aRedoviParalelnih[0], 1);
            // Fatal inside a step returns from the lambda only. Pokreni goes on to cancel the
            // dialog, so a failure here does not leave the modal run hanging.
            ASSERT_EQ(d.m_aRedoviUpravnih.GetSize(), 2);
            // The rows are sorted by position number, 1 before 3, while the records were added as
            // 3, 2, 1. The row of position 1 therefore points to record 2 and that of position 3
            // to record 0.
            EXPECT_EQ(d.m_aRedoviUpravnih[0], 2);
            EXPECT_EQ(d.m_aRedoviUpravnih[1], 0);
            EXPECT_EQ(d.m_aPozUpravnih[0].m_idPozicije, m_pozicije[0]);
            EXPECT_EQ(d.m_aPozUpravnih[1].m_idPozicije, m_pozicije[2]);
            EXPECT_EQ(d.m_aPozParalelnih[0].m_idPozicije, m_pozicije[1]);
            CGridCtrl& upravni = Grid(d, Dlg::kGridUpravnih);
            for (int r = 1; r <= 2; ++r)
            {
                // The cell has to be of the dialog's own check box type, since it carries the
                // pointer through which a tick reaches the dialog. The cast gives null for any
                // other cell, which the next check catches before the use.
                auto* c = dynamic_cast<CGridCellCheckEvent*>(upravni.GetCell(r, 2));
                ASSERT_NE(c, nullptr) << r;
                EXPECT_FALSE(c->GetCheck()) << r;
                EXPECT_EQ(c->m_pDijalog, &d);
                // Read-only stops the editing of the cell's text. The check box still answers to a
                // click, as the test of the main bar shows.
                EXPECT_TRUE(upravni.GetItemState(r, 2) & GVIS_READONLY);
                EXPECT_EQ(upravni.GetItemImage(r, 0), Dlg::SlikaPozicije(d.m_aPozUpravnih[r - 1]));
            }
            // Each position has its one bar drawn.
            EXPECT_EQ(d.m_aPozUpravnih[0].m_nBrojPostavljenih, 1);
            EXPECT_EQ(Grid(d, Dlg::kGridUpravnih).GetItemText(0, 2), CString(L"Glav."));
            EXPECT_EQ(Grid(d, Dlg::kGridMreza).GetItemText(0, 1), CString(L"Tip"));
            EXPECT_EQ(Grid(d, Dlg::kGridParalelnih).GetItemImage(0, 0), 2);
            // The module's own twelve pictures, shared by the three grids.
            ASSERT_NE(Grid(d, Dlg::kGridParalelnih).GetImageList(), nullptr);
            EXPECT_EQ(Grid(d, Dlg::kGridParalelnih).GetImageList()->GetImageCount(), 12);
            EXPECT_EQ(Grid(d, Dlg::kGridMreza).GetImageList(), Grid(d, Dlg::kGridParalelnih).GetImageList());
            {
                // The arrows right and left (pictures 3 and 4) mirror each other and point
                // straight along their middle row.
                CDC dc;
                ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
                CBitmap bitmapa;
                ASSERT_TRUE(bitmapa.CreateCompatibleBitmap(&dc, 32, 16));
                dc.SelectObject(&bitmapa);
                dc.FillSolidRect(0, 0, 32, 16, kBeo);
                CImageList* slike = Grid(d, Dlg::kGridParalelnih).GetImageList();
                // The arrows are drawn side by side in one bitmap, the first over x = 0 to 15 and
                // the second over 16 to 31. Column x of the one then has its mirror image at 31 -
                // x, so 0 is compared with 31 and 15 with 16.
                ASSERT_TRUE(slike->Draw(&dc, 3, POINT{0, 0}, ILD_TRANSPARENT));
                ASSERT_TRUE(slike->Draw(&dc, 4, POINT{16, 0}, ILD_TRANSPARENT));
                int crne = 0;
                for (int y = 0; y < 16; ++y)
                    for (int x = 0; x < 16; ++x)
                    {
                        crne += dc.GetPixel(x, y) == RGB(0, 0, 0);
                        EXPECT_EQ(dc.GetPixel(x, y), dc.GetPixel(31 - x, y)) << x << "," << y;
                        // The arrow's axis is row 8, so row 1 pairs with 15 and 7 with 9. Row 0
                        // would pair with row 16, which lies outside the picture, and is left out.
                        if (y > 0)
                        {
                            EXPECT_EQ(dc.GetPixel(x, y), dc.GetPixel(x, 16 - y)) << x << "," << y;
                        }
                    }
                // Two blank pictures would pass both symmetry checks, so a minimum of black pixels
                // is asked for as well.
                EXPECT_GT(crne, 10);
            }
            // The first row of the first grid with rows is selected and shown.
            EXPECT_EQ(d.m_nSelektovanRed, 0);
            // Row 0 is the bar along, which is record 1. The selected row and the record are
            // different numbers, and code that uses one for the other would pick the wrong bar.
            EXPECT_EQ(d.DajIndeksSelektovanog(), 1);
            EXPECT_EQ(Grid(d, Dlg::kGridParalelnih).GetItemBkColour(1, 1), kIzabran);
            EXPECT_EQ(upravni.GetItemBkColour(1, 1), kBeo);
            EXPECT_EQ(upravni.GetItemBkColour(2, 2), kBeo);
            // Every cover 2 cm, a = 2, the thickness the largest diameter and both covers.
            for (double a :
                 {Dlg::gm_dLevo, Dlg::gm_dDesno, Dlg::gm_dGore, Dlg::gm_dDole, Dlg::gm_dRastojanjeOplate})
                EXPECT_DOUBLE_EQ(a, 2);
            // The thickest bar is 1.6 and both covers are 2, so 1.6 + 2 + 2 = 5.6.
            EXPECT_NEAR(d.m_dDebljinaPloce, 5.6, 1e-9);
            EXPECT_NEAR(std::stod(Tekst(d, Dlg::kRastojanje)), 2, 1e-9);
            EXPECT_NEAR(std::stod(Tekst(d, Dlg::kDebljina)), 5.6, 1e-9);
            // The drawing's scale, remembered by OK only.
            double razmera = 0;
            {
                // The document is closed before the block ends, so its scale is copied out first
                // and the pointer is not used afterwards.
                CBaseManager mgr;
                const CDokument* dok = CDokument::getR(mgr);
                ASSERT_NE(dok, nullptr);
                razmera = dok->GetRazmera();
                mgr.closeobj(dok);
            }
            EXPECT_EQ(std::stod(Tekst(d, Dlg::kRazmera)), razmera);
            // The field already shows the drawing's scale, but the static stays at -1 until OK.
            // The check after the run shows that Cancel does not write it either.
            EXPECT_EQ(Dlg::gm_dRazmera, -1);
            EXPECT_EQ(Stavke(d, Dlg::kPrikaz).size(), 2u);
            EXPECT_EQ(Izbor(d, Dlg::kPrikaz), 0);
            EXPECT_EQ(Izbor(d, Dlg::kVrstaElementa), 0);
        });
    EXPECT_EQ(Dlg::gm_dRazmera, -1);
}

// A row tells its position: number, steel, shape class, stirrup or not, constant, the bars drawn
// and scheduled; a stirrup position shows the stirrup picture, the others the plain bar's.
TEST_F(VagjenjePresekaPloceDlgRunTest, EveryRowCarriesItsPositionAndAStirrupShowsItsPicture)
{
    {
        // The position is changed and closed before the run, because the rows take their data from
        // it when the dialog opens.
        CBaseManager mgr;
        auto* p = static_cast<APozicijaSipke*>(mgr.getobjW(m_pozicije[2]));
        p->SetUzengija(1);
        mgr.closeobj(p);
    }
    Pokreni(
        [&](Otvoren& d)
        {
            ASSERT_EQ(d.m_aPozUpravnih.GetSize(), 2);
            ASSERT_EQ(d.m_aPozParalelnih.GetSize(), 1);
            const struct
            {
                // A reference into the dialog's own row data. It holds only while the grids are
                // not filled again, so nothing in the loop below may change the dialog.
                const SPozInfo& red;
                int broj, uzengija, slika;
                const wchar_t* oblik;
            } redovi[] = {{d.m_aPozUpravnih[0], 1, 0, 6, L"12"},
                          {d.m_aPozUpravnih[1], 3, 1, 7, L"16"},
                          {d.m_aPozParalelnih[0], 2, 0, 6, L"10"}};
            for (const auto& r : redovi)
            {
                SCOPED_TRACE(r.broj);
                EXPECT_EQ(r.red.m_nRedniBroj, r.broj);
                EXPECT_EQ(r.red.m_bUzengija, r.uzengija);
                EXPECT_EQ(r.red.m_strCelik, CString(L"B500B"));
                EXPECT_EQ(r.red.m_strOblArm, CString(r.oblik));
                EXPECT_EQ(r.red.m_bVarijabilna, 0);
                EXPECT_EQ(r.red.m_nBrojPostavljenih, 1);
                // With one bar drawn, a scheduled count of 0 would turn pictures 6 and 7 into the
                // greyed 9 and 10, so at least 1 is needed for the pictures checked below.
                EXPECT_GE(r.red.m_nBrojZaSpecifikaciju, 1);
                EXPECT_GT(r.red.m_poliOblik.BrojSegmenata(), 0);
            }
            EXPECT_EQ(Grid(d, Dlg::kGridUpravnih).GetItemImage(1, 0), 6);
            EXPECT_EQ(Grid(d, Dlg::kGridUpravnih).GetItemImage(2, 0), 7);
            EXPECT_EQ(Grid(d, Dlg::kGridParalelnih).GetItemImage(1, 0), 6);
        });
}

TEST_F(VagjenjePresekaPloceDlgRunTest, EqualNumbersMapToDistinctRecordsOfTheirCutEntity)
{
    // Position 1 cut three times, twice by one entity; position 3 once.
    m_podaci.RemoveAll();
    // Made once and added twice, so records 1 and 3 share the entity and the position. Record 2 is
    // a bar of its own of the same position.
    Rec jedan = Popreko(1, {10}, 1.2, L"0");
    m_podaci.Add(Popreko(3, {100}, 1.6, L"0"));
    m_podaci.Add(jedan);
    m_podaci.Add(Popreko(1, {200}, 1.2, L"0"));
    // The zone changes after the first Add, which stored a copy. Record 1 stays on the lower face
    // and only record 3 is on the upper one, so the zone text tells the two apart.
    jedan.SetZona(2);
    m_podaci.Add(jedan);
    Pokreni(
        [&](Otvoren& d)
        {
            EXPECT_EQ(Kolona(d, Dlg::kGridUpravnih, 0), (std::vector<std::wstring>{L"1", L"1", L"1", L"3"}));
            // Collects the records behind the rows. Four rows with four different records mean
            // that none is shown twice, even where the entity is the same. The order of the rows
            // with equal numbers is left open here.
            std::set<int> zapisi;
            for (int r = 0; r < d.m_aRedoviUpravnih.GetSize(); ++r)
            {
                const int z = d.m_aRedoviUpravnih[r];
                zapisi.insert(z);
                // The row shows its own record.
                EXPECT_EQ(Kolona(d, Dlg::kGridUpravnih, 1)[r], z == 3 ? L"gornja" : L"donja") << r;
                EXPECT_EQ(d.m_aPozUpravnih[r].m_idPozicije, m_podaci[z].GetIdPoz()) << r;
            }
            EXPECT_EQ(zapisi, (std::set<int>{0, 1, 2, 3}));
            EXPECT_EQ(d.m_aRedoviUpravnih[3], 0);
            // Without bars along, the first row across is selected.
            EXPECT_EQ(d.m_nSelektovanRed, 0);
            EXPECT_EQ(Grid(d, Dlg::kGridUpravnih).GetItemBkColour(1, 2), kIzabran);
        });
}

TEST_F(VagjenjePresekaPloceDlgRunTest, TheLayersOfTheCutObjectsAndTheFacesTheyGive)
{
    // The layers have to exist before the bars are made, because Entitet puts each bar on its
    // layer at once.
    for (const wchar_t* l : {L"S4_GZ", L"S3_GZ", L"S4_DZ"})
        Lejer(l);
    m_podaci.RemoveAll();
    // 0 on S4_GZ, 1 and 2 on S3_GZ (2 on both faces), 3 on S4_DZ upper, 4 on S3_GZ upper.
    m_podaci.Add(Popreko(1, {10}, 1.2, L"S4_GZ"));
    m_podaci.Add(Popreko(3, {100}, 1.6, L"S3_GZ"));
    m_podaci.Add(Popreko(3, {200}, 1.6, L"S3_GZ"));
    m_podaci[2].SetZona(3);
    m_podaci.Add(PoDuzini(L"S4_DZ"));
    m_podaci[3].SetZona(2);
    m_podaci.Add(Popreko(1, {300}, 1.2, L"S3_GZ"));
    m_podaci[4].SetZona(2);
    Pokreni(
        [&](Otvoren& d)
        {
            // "None" comes first, then each layer once in the order in which the records first use
            // it. Both combos hold the same list.
            const std::vector<std::wstring> lejeri{L"Nijedan", L"S4_GZ", L"S3_GZ", L"S4_DZ"};
            EXPECT_EQ(Stavke(d, Dlg::kGornjaZona), lejeri);
            EXPECT_EQ(Stavke(d, Dlg::kDonjaZona), lejeri);
            // S3_GZ before S4_GZ for the upper face; S4_DZ for the lower.
            EXPECT_EQ(Izbor(d, Dlg::kGornjaZona), 2);
            EXPECT_EQ(Izbor(d, Dlg::kDonjaZona), 3);
            // A reference to the dialog's live records, so the later reads see what each choice of
            // a layer has changed.
            auto const& p = d.m_presek.Raspored().Podaci();
            std::vector<int> zone;
            for (int i = 0; i < p.GetSize(); ++i)
                zone.push_back(p[i].GetZona());
            // The upper face takes S3_GZ: record 1 goes from 1 to 2, record 4 is there already,
            // and record 2 on both faces keeps 3. The lower face takes S4_DZ, so record 3 goes
            // from 2 to 1. Record 0 lies on S4_GZ, which neither combo has chosen, and keeps its
            // zone.
            EXPECT_EQ(zone, (std::vector<int>{1, 2, 3, 1, 2}));
            // The grids show the new faces.
            EXPECT_EQ(Kolona(d, Dlg::kGridParalelnih, 1), (std::vector<std::wstring>{L"donja"}));

            // The lower face takes the upper one's layer: the upper combo goes back to none.
            uit::SelectItem(Item(d, Dlg::kDonjaZona), 2);
            // One layer cannot stand for both faces, so the combo that held it falls back to index
            // 0.
            EXPECT_EQ(Izbor(d, Dlg::kGornjaZona), 0);
            zone.clear();
            for (int i = 0; i < p.GetSize(); ++i)
                zone.push_back(p[i].GetZona());
            // Records 1 and 4 on S3_GZ go down to 1. Record 2 keeps 3, because a change of layer
            // does not touch a bar on both faces.
            EXPECT_EQ(zone, (std::vector<int>{1, 1, 3, 1, 1}));
            // Choosing none changes nothing.
            uit::SelectItem(Item(d, Dlg::kGornjaZona), 0);
            EXPECT_EQ(Izbor(d, Dlg::kDonjaZona), 2);
            EXPECT_EQ(p[1].GetZona(), 1);
        });
    // Cancel leaves the command's records as they were.
    EXPECT_EQ(m_podaci[1].GetZona(), 1);
    EXPECT_EQ(m_podaci[4].GetZona(), 2);
}

TEST_F(VagjenjePresekaPloceDlgRunTest, WithoutTheUsualLayersNoneIsChosenAndNoFaceChanges)
{
    Lejer(L"S5_GZ");
    // Becomes record 3. The three records of the fixture lie on layer 0, which is why that layer
    // comes before S5_GZ in the list.
    m_podaci.Add(Popreko(1, {300}, 1.2, L"S5_GZ"));
    Pokreni(
        [&](Otvoren& d)
        {
            // Neither layer is one of those chosen on their own at opening, so both combos stay on
            // none and no zone changes.
            EXPECT_EQ(Stavke(d, Dlg::kGornjaZona), (std::vector<std::wstring>{L"Nijedan", L"0", L"S5_GZ"}));
            EXPECT_EQ(Izbor(d, Dlg::kGornjaZona), 0);
            EXPECT_EQ(Izbor(d, Dlg::kDonjaZona), 0);
            auto const& p = d.m_presek.Raspored().Podaci();
            for (int i = 0; i < p.GetSize(); ++i)
                EXPECT_EQ(p[i].GetZona(), 1) << i;
            // Chosen by hand, the layer moves its lower record up.
            uit::SelectItem(Item(d, Dlg::kGornjaZona), 2);
            // Only record 3 lies on the chosen layer. Record 0 on layer 0 keeps the lower face.
            EXPECT_EQ(p[3].GetZona(), 2);
            EXPECT_EQ(p[0].GetZona(), 1);
        });
}

// The usual layer first in the list is chosen too: the lower face's record on it goes down.
TEST_F(VagjenjePresekaPloceDlgRunTest, TheUsualLayerFirstInTheListIsChosen)
{
    // The layer gets index 1, the lowest that a layer can have. A search that took a low index for
    // "not found" would leave the combo on none.
    Lejer(L"S3_DZ");
    m_podaci.RemoveAll();
    m_podaci.Add(Popreko(1, {100}, 1.2, L"S3_DZ"));
    m_podaci[0].SetZona(2);
    m_podaci.Add(Popreko(1, {300}, 1.2, L"S3_DZ"));
    m_podaci[1].SetZona(3);
    Pokreni(
        [&](Otvoren& d)
        {
            EXPECT_EQ(Stavke(d, Dlg::kDonjaZona), (std::vector<std::wstring>{L"Nijedan", L"S3_DZ"}));
            EXPECT_EQ(Izbor(d, Dlg::kGornjaZona), 0);
            EXPECT_EQ(Izbor(d, Dlg::kDonjaZona), 1);
            auto const& p = d.m_presek.Raspored().Podaci();
            std::vector<int> zone;
            for (int i = 0; i < p.GetSize(); ++i)
                zone.push_back(p[i].GetZona());
            // Record 0 goes from the upper face to the lower, 2 to 1. Record 1 on both faces keeps
            // 3.
            EXPECT_EQ(zone, (std::vector<int>{1, 3}));
        });
}

// A left click on the check box of a grid cell.
void KlikNaPolje(CGridCtrl& g, int red, int kolona)
{
    CRect r;
    ASSERT_TRUE(g.GetCellRect(red, kolona, &r));
    auto* c = dynamic_cast<CGridCellCheck*>(g.GetCell(red, kolona));
    ASSERT_NE(c, nullptr);
    // The box is given relative to its cell, so the cell's corner is added below to get the client
    // coordinates that the mouse messages carry.
    CRect polje = c->CheckBoxRect(CSize(r.Width(), r.Height()));
    const LPARAM mesto = MAKELPARAM(r.left + polje.CenterPoint().x, r.top + polje.CenterPoint().y);
    ::SendMessageW(g.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, mesto);
    ::SendMessageW(g.m_hWnd, WM_LBUTTONUP, 0, mesto);
    // The sent messages are handled at once, but what they post to the queue is not. Pumping it
    // lets the dialog finish its answer before the test looks.
    uit::Pump();
}

// A left click in the middle of a grid cell.
void Klik(CGridCtrl& g, int red, int kolona)
{
    // A row that is scrolled out of view has no rectangle that a click could hit, so it is brought
    // into view first.
    g.EnsureVisible(red, kolona);
    CRect r;
    ASSERT_TRUE(g.GetCellRect(red, kolona, &r));
    const LPARAM mesto = MAKELPARAM(r.CenterPoint().x, r.CenterPoint().y);
    ::SendMessageW(g.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, mesto);
    ::SendMessageW(g.m_hWnd, WM_LBUTTONUP, 0, mesto);
    uit::Pump();
}

TEST_F(VagjenjePresekaPloceDlgRunTest, AClickedRowBecomesTheSelectedOneOverTheGrids)
{
    Pokreni(
        [&](Otvoren& d)
        {
            CGridCtrl& paralelni = Grid(d, Dlg::kGridParalelnih);
            CGridCtrl& upravni = Grid(d, Dlg::kGridUpravnih);
            struct SSlucaj
            {
                CGridCtrl* grid;
                // The grid row counts from 1 below the header, the selected row from 0 over the
                // grids. Row 2 across is therefore 1 + 2 - 1 = 2, after the one row along. The
                // second click on the same row shows that it stays selected.
                int red, izabran, zapis;
            } const slucajevi[] = {
                // Grid 2's rows follow grid 1's one row.
                {&upravni, 2, 2, 0},   {&upravni, 1, 1, 2}, {&upravni, 1, 1, 2},
                {&paralelni, 1, 0, 1}, {&upravni, 2, 2, 0},
            };
            for (SSlucaj const& s : slucajevi)
            {
                SCOPED_TRACE(testing::Message() << s.red << " " << s.izabran);
                Klik(*s.grid, s.red, 1);
                EXPECT_EQ(d.m_nSelektovanRed, s.izabran);
                EXPECT_EQ(d.DajIndeksSelektovanog(), s.zapis);
                EXPECT_EQ(d.DajIdSelektovanog(), m_podaci[s.zapis].GetIdEntiteta());
                // Only the selected row is light blue, on every text column.
                const CGridCtrl* grids[] = {&paralelni, &upravni};
                // Counts on through both grids and is not reset between them, so it can be
                // compared with the dialog's selected row. Column 0 with the picture is left out.
                int red = 0;
                for (const CGridCtrl* g : grids)
                    for (int r = 1; r < g->GetRowCount(); ++r, ++red)
                        for (int c = 1; c < g->GetColumnCount(); ++c)
                            EXPECT_EQ(g->GetItemBkColour(r, c), red == s.izabran ? kIzabran : kBeo)
                                << red << " " << c;
            }
        });
}

TEST_F(VagjenjePresekaPloceDlgRunTest, ARightClickOnAZoneCellTurnsTheZone)
{
    // Record 3: a two-sided bar across, on both faces.
    m_podaci.Add(Popreko(3, {300}, 1.6, L"0"));
    // Marks the added bar as two-sided, so its zone has no other face to turn to.
    m_podaci[3].SetObostrano(1);
    Pokreni(
        [&](Otvoren& d)
        {
            auto const& p = d.m_presek.Raspored().Podaci();
            HWND paralelni = Item(d, Dlg::kGridParalelnih), upravni = Item(d, Dlg::kGridUpravnih);
            struct SKlik
            {
                // The entries build on one another: each click starts from the zone that the one
                // before left, so their order cannot be changed freely.
                HWND grid;
                int red, kolona, zapis, zona;
                const wchar_t* tekst;
            } const klikovi[] = {
                // Along: 1 and 2 in turn; the number column does nothing.
                {paralelni, 1, 1, 1, 2, L"gornja"},
                {paralelni, 1, 0, 1, 2, L"gornja"},
                {paralelni, 1, 1, 1, 1, L"donja"},
                // Across: 1, 2, 3 and round again.
                {upravni, 1, 1, 2, 2, L"gornja"},
                {upravni, 1, 1, 2, 3, L"dvosecno"},
                {upravni, 1, 1, 2, 1, L"donja"},
                {upravni, 1, 0, 2, 1, L"donja"},
                {upravni, 1, 2, 2, 1, L"donja"},
                // A two-sided record stays on both faces (rows 2 and 3 are positions 3).
                {upravni, d.m_aRedoviUpravnih[1] == 3 ? 2 : 3, 1, 3, 3, L"Obostrano"},
            };
            for (SKlik const& k : klikovi)
            {
                SCOPED_TRACE(testing::Message() << k.red << " " << k.kolona << " " << k.zapis);
                EXPECT_TRUE(uit::RClickCell(k.grid, k.red, k.kolona));
                EXPECT_EQ(p[k.zapis].GetZona(), k.zona);
                CGridCtrl& g = *static_cast<CGridCtrl*>(CWnd::FromHandle(k.grid));
                EXPECT_EQ(std::wstring(g.GetItemText(k.red, 1).GetString()), k.tekst);
            }
            // The header row and rows past the last do nothing.
            EXPECT_TRUE(uit::RClickCell(upravni, 0, 1));
            // Record 2 is back on zone 1 after its round of three, so a header click that acted on
            // the first row would show here as 2.
            EXPECT_EQ(p[2].GetZona(), 1);
        });
    // Cancel: the command's records keep their zones.
    EXPECT_EQ(m_podaci[1].GetZona(), 1);
    EXPECT_EQ(m_podaci[2].GetZona(), 1);
}

TEST_F(VagjenjePresekaPloceDlgRunTest, TickingAMainBarSetsItsFlagAndLaysTheSectionOutAgain)
{
    Pokreni(
        [&](Otvoren& d)
        {
            // The default thickness of 5.6 leaves little height between the covers. With 20 the
            // cover lines lie at -8 and 8, far enough apart to tell the faces.
            Kucaj(d, Dlg::kDebljina, L"20", Dlg::kLabela);
            EXPECT_DOUBLE_EQ(d.m_dDebljinaPloce, 20);
            // Without a main bar the bar along lies on the lower cover line.
            EXPECT_NEAR(Visina(d, 1), -8, 1e-9);
            CGridCtrl& upravni = Grid(d, Dlg::kGridUpravnih);
            KlikNaPolje(upravni, 1, 2);
            // The click selected the row of position 1 first.
            EXPECT_EQ(d.DajIndeksSelektovanog(), 2);
            // The tick sets the flag on the record behind the clicked row only. Record 0 in the
            // other row across must keep 0.
            auto const& p = d.m_presek.Raspored().Podaci();
            EXPECT_EQ(p[2].GetGlavnaArm(), 1);
            EXPECT_EQ(p[0].GetGlavnaArm(), 0);
            EXPECT_TRUE(dynamic_cast<CGridCellCheck*>(upravni.GetCell(1, 2))->GetCheck());
            // The main bar takes the cover line at -8, and the bar along is moved above it by the
            // main bar's diameter: -8 + 1.2 = -6.8.
            EXPECT_NEAR(Visina(d, 2), -8, 1e-9);
            EXPECT_NEAR(Visina(d, 1), -6.8, 1e-9);
            // And off again.
            KlikNaPolje(upravni, 1, 2);
            EXPECT_EQ(p[2].GetGlavnaArm(), 0);
            EXPECT_NEAR(Visina(d, 1), -8, 1e-9);
        });
    EXPECT_EQ(m_podaci[2].GetGlavnaArm(), 0);
}

TEST_F(VagjenjePresekaPloceDlgRunTest, AWallNamesItsFacesBehindAndInFront)
{
    m_podaci.Add(Popreko(3, {300}, 1.6, L"0"));
    m_podaci[3].SetObostrano(1);
    m_podaci[2].SetZona(3);
    m_podaci[1].SetZona(2);
    Pokreni(
        [&](Otvoren& d)
        {
            EXPECT_EQ(Kolona(d, Dlg::kGridParalelnih, 1), (std::vector<std::wstring>{L"gornja"}));
            // The names follow the element kind: zone 2 is "gornja" on a slab and "ispred" on a
            // wall, zone 1 "donja" and "iza". The texts for zone 3 and for two-sided bars are the
            // same for both kinds.
            uit::SelectItem(Item(d, Dlg::kVrstaElementa), 1);
            EXPECT_EQ(Dlg::gm_nVrstaElementa, 1);
            EXPECT_EQ(Kolona(d, Dlg::kGridParalelnih, 1), (std::vector<std::wstring>{L"ispred"}));
            std::vector<std::wstring> upravni = Kolona(d, Dlg::kGridUpravnih, 1);
            // Two of the rows have the same number, and the test does not depend on their order.
            // Upper case sorts before lower case, so "Obostrano" comes first.
            std::sort(upravni.begin(), upravni.end());
            EXPECT_EQ(upravni, (std::vector<std::wstring>{L"Obostrano", L"dvosecno", L"iza"}));
        });
    // Written at once: the next run starts from a wall.
    EXPECT_EQ(Dlg::gm_nVrstaElementa, 1);
}

// The slab's thickness is known from the cut: a bar along the line bent down over the slab's
// depth (ends 16 below its run, d 1.0) gives its height, the diameter and both covers.
TEST_F(VagjenjePresekaPloceDlgRunTest, TheThicknessComesFromABarBentOverTheSlabDepth)
{
    // Straight bars give no depth, so the thickest bar counts: 1.6 + 4 = 5.6. The bent bar gives
    // its own depth and diameter instead: 16 + 1.0 + 4 = 21.
    const struct
    {
        const char* ime;
        double dubina, debljina;
    } slucajevi[] = {
        {"straight bars: the thickest cut bar", 0, 1.6 + 2 + 2},
        {"ends bent 16 down", 16, 16 + 1.0 + 2 + 2},
    };
    for (const auto& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        // The run before has written its covers to the statics. Without the reset the second case
        // would start from remembered values and not from the defaults.
        Dlg::PonistiZapamceno();
        const CPoliLinija3d ravna = Poli({CTacka(18, 0, 0), CTacka(522, 0, 0)});
        const CPoliLinija3d u =
            Poli({CTacka(18, -s.dubina, 0), CTacka(18, 0, 0), CTacka(522, 0, 0), CTacka(522, -s.dubina, 0)});
        // The first line stays straight in both cases, and only the second carries the bent ends.
        // With a depth of 0 the bent line would have vertices on top of one another, so the
        // straight one is used for both.
        m_podaci[1].SetPoliLinije(ravna, s.dubina > 0 ? u : ravna);
        Pokreni([&](Otvoren& d) { EXPECT_NEAR(d.m_dDebljinaPloce, s.debljina, 1e-9); });
    }
}

TEST_F(VagjenjePresekaPloceDlgRunTest, TheCommonCoverAndTheThickness)
{
    // 0 says that the four covers are not equal, so opening keeps the values below and leaves the
    // common field empty. After a plain reset they would all become 2.
    Dlg::gm_dRastojanjeOplate = 0;
    Dlg::gm_dGore = 1;
    Dlg::gm_dDole = 2;
    Dlg::gm_dLevo = Dlg::gm_dDesno = 1;
    Pokreni(
        [&](Otvoren& d)
        {
            EXPECT_EQ(Tekst(d, Dlg::kRastojanje), L"");
            EXPECT_EQ(Dlg::gm_dRastojanjeOplate, 0);
            // 1.6 + 1 + 2 = 4.6, the largest diameter with the two different covers.
            EXPECT_NEAR(d.m_dDebljinaPloce, 1.6 + 1 + 2, 1e-9);
            Kucaj(d, Dlg::kRastojanje, L"3", Dlg::kLabela);
            for (double a :
                 {Dlg::gm_dLevo, Dlg::gm_dDesno, Dlg::gm_dGore, Dlg::gm_dDole, Dlg::gm_dRastojanjeOplate})
                EXPECT_DOUBLE_EQ(a, 3);
            // A change of the upper or lower cover changes the thickness by the same amount, so
            // the space between the covers stays. Here 4.6 + 2 + 1 = 7.6. Taking the upper one
            // back from 3 to 2 later gives 6.6.
            EXPECT_NEAR(d.m_dDebljinaPloce, 4.6 + (3 - 1) + (3 - 2), 1e-9);
            EXPECT_NEAR(std::stod(Tekst(d, Dlg::kGore)), 3, 1e-9);
            // One cover different: a = empty, its static 0.
            Kucaj(d, Dlg::kGore, L"2", Dlg::kLabela);
            EXPECT_EQ(Tekst(d, Dlg::kRastojanje), L"");
            EXPECT_EQ(Dlg::gm_dRastojanjeOplate, 0);
            EXPECT_NEAR(d.m_dDebljinaPloce, 6.6, 1e-9);
            // A thickness below both covers is raised to them.
            Kucaj(d, Dlg::kDebljina, L"3", Dlg::kLabela);
            // The covers are 2 above and 3 below at this point, so a typed 3 becomes 2 + 3 = 5.
            // Both the member and the field take the raised value.
            EXPECT_NEAR(d.m_dDebljinaPloce, 5, 1e-9);
            EXPECT_NEAR(std::stod(Tekst(d, Dlg::kDebljina)), 5, 1e-9);
        });
    // Written at once: a cancelled run leaves them to the next.
    EXPECT_DOUBLE_EQ(Dlg::gm_dGore, 2);
    EXPECT_DOUBLE_EQ(Dlg::gm_dDole, 3);
}

// The covers and the thickness show as many decimals as the drawing unit needs, in metres,
// centimetres and millimetres alike (the thickness as the covers do).
TEST_F(VagjenjePresekaPloceDlgRunTest, TheCoversAndTheThicknessShowTheDecimalsOfTheDrawingUnit)
{
    // The 2 cm covers are converted to the drawing unit and the diameter 1.6 is not: 1.6 + 0.04 =
    // 1.64 in metres, 5.6 in centimetres, 1.6 + 40 = 41.6 in millimetres.
    const struct
    {
        double metara;
        const wchar_t* a;
        const wchar_t* debljina;
    } slucajevi[] = {
        // The records' diameters stay 1.6 and 1.2 whatever the unit; the covers are 2 cm.
        {1, L"0.0200", L"1.6400"},
        {0.01, L"2.00", L"5.60"},
        {0.001, L"20.0", L"41.6"},
    };
    for (const auto& c : slucajevi)
    {
        SCOPED_TRACE(c.metara);
        {
            // The unit is set and the document closed before the run, since the dialog reads the
            // unit when it opens.
            CBaseManager mgr;
            CDokument* d = CDokument::getW(mgr);
            ASSERT_TRUE(d->SetKolikoJeMetaraACADUnit(c.metara));
            mgr.closeobj(d);
        }
        // Makes the run set its covers to 2 cm again in the new unit. Otherwise the 0.02 left by
        // the run in metres would be taken as 0.02 cm.
        Dlg::PonistiZapamceno();
        Pokreni(
            [&](Otvoren& d)
            {
                const std::wstring a = Tekst(d, Dlg::kRastojanje), debljina = Tekst(d, Dlg::kDebljina);
                EXPECT_EQ(c.a, a);
                EXPECT_EQ(c.debljina, debljina);
                // Counts the characters after the decimal point, 0 without one: "2.00" gives 2 and
                // "41.6" gives 1.
                const auto decimala = [](const std::wstring& t)
                {
                    const size_t tacka = t.find(L'.');
                    return tacka == std::wstring::npos ? 0 : (int)(t.size() - tacka - 1);
                };
                EXPECT_EQ(decimala(a), decimala(debljina)) << a << " " << debljina;
                for (int id : {Dlg::kGore, Dlg::kDole, Dlg::kLevo, Dlg::kDesno})
                    EXPECT_EQ(decimala(a), decimala(Tekst(d, id))) << id;
            });
    }
}

TEST_F(VagjenjePresekaPloceDlgRunTest, ASideCoverThatMakesTheSectionNarrowerThanFiveCentimetresIsRefused)
{
    // Position 3 alone: one point of d 1.6.
    m_podaci.RemoveAt(1, 2);
    Pokreni(
        [&](Otvoren& d)
        {
            struct SSlucaj
            {
                int id;
                const wchar_t* tekst;
                // The covers that hold after the entry. With 1.6 of bar, a left cover of 1 gives
                // 1.6 + 1 + 2 = 4.6 and is refused. 1.4 gives just 5 and is refused as well, while
                // 1.45 gives 5.05 and is taken. With 2.5 on the right, 0.9 again gives 5 and is
                // refused each time it is typed.
                double levo, desno;
            } const slucajevi[] = {
                {Dlg::kLevo, L"1", 2, 2},         {Dlg::kDesno, L"1", 2, 2},
                {Dlg::kLevo, L"1.4", 2, 2},       {Dlg::kLevo, L"1.45", 1.45, 2},
                {Dlg::kDesno, L"2.5", 1.45, 2.5}, {Dlg::kLevo, L"0.9", 1.45, 2.5},
                {Dlg::kLevo, L"0.9", 1.45, 2.5},
            };
            for (SSlucaj const& s : slucajevi)
            {
                SCOPED_TRACE(testing::Message()
                             << s.id << " " << std::string(s.tekst, s.tekst + wcslen(s.tekst)));
                Kucaj(d, s.id, s.tekst, Dlg::kLabela);
                EXPECT_DOUBLE_EQ(Dlg::gm_dLevo, s.levo);
                EXPECT_DOUBLE_EQ(Dlg::gm_dDesno, s.desno);
                // After a refusal the field shows the cover that still holds, not the rejected
                // text.
                EXPECT_NEAR(std::stod(Tekst(d, s.id)), s.id == Dlg::kLevo ? s.levo : s.desno, 1e-9);
            }
        });
    // Remembered side covers too narrow for it become 2 cm at opening.
    Dlg::gm_dRastojanjeOplate = 0;
    Dlg::gm_dLevo = Dlg::gm_dDesno = 0.5;
    Pokreni(
        [&](Otvoren& d)
        {
            EXPECT_DOUBLE_EQ(Dlg::gm_dLevo, 2);
            EXPECT_DOUBLE_EQ(Dlg::gm_dDesno, 2);
            EXPECT_NEAR(std::stod(Tekst(d, Dlg::kLevo)), 2, 1e-9);
        });
}

// A side cover of its own empties "a ="; all four equal again show it.
TEST_F(VagjenjePresekaPloceDlgRunTest, ASideCoverOfItsOwnEmptiesTheCommonCover)
{
    Pokreni(
        [&](Otvoren& d)
        {
            EXPECT_NEAR(std::stod(Tekst(d, Dlg::kRastojanje)), 2, 1e-9);
            // The second entry of each round brings all covers back to 2, which is the state that
            // the next side has to start from.
            for (int id : {Dlg::kLevo, Dlg::kDesno})
            {
                SCOPED_TRACE(id);
                Kucaj(d, id, L"3", Dlg::kLabela);
                EXPECT_EQ(Tekst(d, Dlg::kRastojanje), L"");
                EXPECT_EQ(Dlg::gm_dRastojanjeOplate, 0);
                Kucaj(d, id, L"2", Dlg::kLabela);
                EXPECT_NEAR(std::stod(Tekst(d, Dlg::kRastojanje)), 2, 1e-9);
                EXPECT_DOUBLE_EQ(Dlg::gm_dRastojanjeOplate, 2);
            }
        });
}

TEST_F(VagjenjePresekaPloceDlgRunTest, OkChecksTheScaleAndRemembersTheChoices)
{
    // 0.01 and 10000 are still accepted, the values just outside are not. A space after the number
    // is allowed, but a letter after it, text without a number and an empty field are refused.
    struct SSlucaj
    {
        const wchar_t* razmera;
        bool zatvara;
    } const slucajevi[] = {{L"0.005", false}, {L"0.0099", false}, {L"0.01", true}, {L"10000", true},
                           {L"10001", false}, {L"20000", false},  {L"abc", false}, {L"20", true},
                           {L"20 ", true},    {L"20x", false},    {L"", false}};
    for (SSlucaj const& s : slucajevi)
    {
        SCOPED_TRACE(std::string(s.razmera, s.razmera + wcslen(s.razmera)));
        // An accepted case writes its scale and display to the statics, so without the reset a
        // following refused case would find them already changed.
        Dlg::PonistiZapamceno();
        bool otvoren = false, fokus = false;
        const int kraj = Pokreni(
            [&](Otvoren& d)
            {
                uit::ReplaceText(Item(d, Dlg::kRazmera), s.razmera);
                uit::SelectItem(Item(d, Dlg::kPrikaz), 1);
                Kucaj(d, Dlg::kRastojanje, L"3", Dlg::kLabela);
                uit::Click(Item(d, IDOK));
                // Read inside the step, because Pokreni cancels a dialog that is still open and
                // after it the window and the focus are gone.
                otvoren = ::IsWindow(d.m_hWnd) && !d.IsEnded();
                fokus = ::GetFocus() == Item(d, Dlg::kRazmera);
            });
        // A refused OK does not end the run. The result then comes from the Cancel that Pokreni
        // clicks.
        EXPECT_EQ(kraj, s.zatvara ? IDOK : IDCANCEL);
        EXPECT_EQ(otvoren, !s.zatvara);
        EXPECT_EQ(fokus, !s.zatvara);
        // A refusal is shown only by the dialog staying open with the focus in the scale field,
        // with no message box.
        EXPECT_TRUE(m_vozac.m_poruke.empty());
        EXPECT_EQ(Dlg::gm_nPrikazUOsnovi, s.zatvara ? 1 : 0);
        // wcstod stops at the space in "20 " and reads 20, so the expected value follows from the
        // typed text itself.
        EXPECT_EQ(Dlg::gm_dRazmera, s.zatvara ? std::wcstod(s.razmera, nullptr) : -1);
        if (!s.zatvara) continue;
        EXPECT_EQ(Dlg::gm_dRastojanjeOplate, 3);
        EXPECT_FALSE(m_idStila.isNull());
        // OK also makes the chosen style the current one of the drawing, not only a result that
        // the command reads.
        EXPECT_EQ(acdbHostApplicationServices()->workingDatabase()->dimstyle(), m_idStila);
    }
}

TEST_F(VagjenjePresekaPloceDlgRunTest, OnlyAWallTurnedMarksItsRecords)
{
    struct SSlucaj
    {
        // The mark on the records needs both a wall and a turned side. The turned side itself is
        // remembered for a slab too, as the last check in the loop shows for {0, 1, 0}.
        int zid, obrni, oznaka;
    } const slucajevi[] = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}, {1, 1, 1}};
    for (SSlucaj const& s : slucajevi)
    {
        SCOPED_TRACE(testing::Message() << s.zid << s.obrni);
        Dlg::PonistiZapamceno();
        // Set after the reset, which would overwrite it, and before Pokreni makes the dialog that
        // reads it.
        Dlg::gm_nVrstaElementa = s.zid;
        Pokreni(
            [&](Otvoren& d)
            {
                if (s.obrni) uit::Click(Item(d, Dlg::kObrniStranu));
                EXPECT_EQ(d.DajObrniStranu(), s.obrni);
                EXPECT_EQ(::IsDlgButtonChecked(d.m_hWnd, Dlg::kObrniStranu), (UINT)s.obrni);
                uit::Click(Item(d, IDOK));
            });
        // Fatal, because the loop runs over the dialog's records and an empty result would pass it
        // without one check.
        ASSERT_EQ(m_posle.GetSize(), m_podaci.GetSize());
        for (int i = 0; i < m_posle.GetSize(); ++i)
            EXPECT_EQ(m_posle[i].GetObrniStranu(), s.oznaka) << i;
        EXPECT_EQ(Dlg::gm_bObrniStranu, s.obrni);
    }
}

TEST_F(VagjenjePresekaPloceDlgRunTest, TurningTheSideMirrorsOnlyAWallsSection)
{
    Pokreni(
        [&](Otvoren& d)
        {
            Kucaj(d, Dlg::kDebljina, L"20", Dlg::kLabela);
            // The height before any turn, -10 + 2 = -8. The later steps compare with it or with
            // its opposite.
            const double dole = Visina(d, 1);
            EXPECT_NEAR(dole, -8, 1e-9);
            // A slab turned keeps its section.
            uit::Click(Item(d, Dlg::kObrniStranu));
            EXPECT_NEAR(Visina(d, 1), dole, 1e-9);
            // A wall turned is mirrored in the x axis, and back when turned again.
            uit::SelectItem(Item(d, Dlg::kVrstaElementa), 1);
            // The side is still turned from the click on the slab, so changing to a wall mirrors
            // the section at once, with no further click: -8 becomes 8.
            EXPECT_NEAR(Visina(d, 1), -dole, 1e-9);
            uit::Click(Item(d, Dlg::kObrniStranu));
            EXPECT_EQ(d.DajObrniStranu(), 0);
            EXPECT_NEAR(Visina(d, 1), dole, 1e-9);
        });
    // Remembered by OK only.
    EXPECT_EQ(Dlg::gm_bObrniStranu, 0);
}

// A remembered wall with its side turned opens mirrored, as it was left.
TEST_F(VagjenjePresekaPloceDlgRunTest, ARememberedTurnedWallOpensMirrored)
{
    // Both are needed, since a turned slab would open with its section as it was.
    Dlg::gm_nVrstaElementa = 1;
    Dlg::gm_bObrniStranu = 1;
    Pokreni(
        [&](Otvoren& d)
        {
            EXPECT_EQ(d.DajObrniStranu(), 1);
            Kucaj(d, Dlg::kDebljina, L"20", Dlg::kLabela);
            // The lower bar, which lies at -8 in the usual view, is on the other side of the
            // middle.
            EXPECT_NEAR(Visina(d, 1), 8, 1e-9);
        });
}

TEST_F(VagjenjePresekaPloceDlgRunTest, EnterInAFieldDoesNotCloseTheDialog)
{
    bool otvoren = false;
    EXPECT_EQ(Pokreni(
                  [&](Otvoren& d)
                  {
                      EXPECT_FALSE(::IsWindowVisible(Item(d, Dlg::kDef)));
                      for (int id : {Dlg::kRastojanje, Dlg::kDebljina, Dlg::kLabela})
                      {
                          uit::Focus(Item(d, id));
                          uit::Key(VK_RETURN);
                      }
                      // Taken after Enter in all three fields and before Pokreni cancels, so the
                      // IDCANCEL below cannot hide a dialog that Enter had already closed.
                      otvoren = ::IsWindow(d.m_hWnd) && !d.IsEnded();
                  }),
              IDCANCEL);
    EXPECT_TRUE(otvoren);
}

TEST_F(VagjenjePresekaPloceDlgRunTest, DrawingTheFormworkOffClearsAndDisablesItsDimensions)
{
    Pokreni(
        [&](Otvoren& d)
        {
            EXPECT_TRUE(::IsWindowEnabled(Item(d, Dlg::kKote)));
            // Turning the formwork off also writes 0 to the dimension setting, not only to its
            // check box.
            uit::Click(Item(d, Dlg::kCrtaSe));
            EXPECT_EQ(Dlg::gm_bCrtaSe, 0);
            EXPECT_EQ(Dlg::gm_bKote, 0);
            EXPECT_EQ(::IsDlgButtonChecked(d.m_hWnd, Dlg::kKote), 0u);
            EXPECT_FALSE(::IsWindowEnabled(Item(d, Dlg::kKote)));
            EXPECT_FALSE(::IsWindowEnabled(Item(d, Dlg::kStilDimenzija)));
            EXPECT_FALSE(d.CrtaSeOplata());
            // Turning it on again enables the dimension box but does not tick it. The list of
            // styles follows the dimensions and stays disabled until they are ticked by hand.
            uit::Click(Item(d, Dlg::kCrtaSe));
            EXPECT_TRUE(::IsWindowEnabled(Item(d, Dlg::kKote)));
            EXPECT_FALSE(::IsWindowEnabled(Item(d, Dlg::kStilDimenzija)));
            uit::Click(Item(d, Dlg::kKote));
            EXPECT_EQ(Dlg::gm_bKote, 1);
            EXPECT_TRUE(::IsWindowEnabled(Item(d, Dlg::kStilDimenzija)));
            // Leaves the formwork off for the second run. The static is written by the click, so
            // the Cancel that ends this run does not take it back.
            uit::Click(Item(d, Dlg::kCrtaSe));
        });
    // The next run opens with the formwork off.
    Pokreni(
        [&](Otvoren& d)
        {
            EXPECT_EQ(::IsDlgButtonChecked(d.m_hWnd, Dlg::kCrtaSe), 0u);
            EXPECT_FALSE(::IsWindowEnabled(Item(d, Dlg::kKote)));
        });
}

TEST_F(VagjenjePresekaPloceDlgRunTest, TheSectionLiesAlongItsLineTurnedByARightAngle)
{
    // The bar along alone: outline (18,-10)-(522,10) with covers 2 and a thickness of 20.
    m_podaci.RemoveAt(2);
    m_podaci.RemoveAt(0);
    Otvoren d;
    d.PostaviPodatkePreseka(m_podaci);
    Dlg::gm_dLevo = Dlg::gm_dDesno = Dlg::gm_dGore = Dlg::gm_dDole = 2;
    // The dialog is not shown in this test, so the extent has to be worked out by hand after the
    // records are set. The outline below is built from it.
    d.m_presek.Raspored().OdrediOpseg();
    d.m_dDebljinaPloce = 20;
    CPoliLinija3d kontura;
    d.DajKonturuOplate(kontura);
    CGabarit g;
    kontura.GetGabarit(g);
    // The side covers widen the bar's extent: 18 - 2 = 16 and 522 + 2 = 524. In height it is half
    // the thickness each way.
    EXPECT_TRUE(g.GetMinTeme().IsEqual(CTacka(16, -10, 0), CToler::gDefltTol));
    EXPECT_TRUE(g.GetMaxTeme().IsEqual(CTacka(524, 10, 0), CToler::gDefltTol));
    struct SSlucaj
    {
        const char* ime;
        CDuz linija;
        // Worked from the formulas below: the inside point (100, 3) goes to (10 - 3, 100 - 16) =
        // (7, 84) for a line up the plan, and to (100 - 16, 3 + 10) = (84, 13) for a line from
        // left to right.
        CTacka ulaz, izlaz;
    } const slucajevi[] = {
        // Up the plan: (x, y) -> (10 - y, x - 16), the outline (0,0)-(20,508).
        {"up", kLinija, CTacka(16, -10, 0), CTacka(20, 0, 0)},
        {"up, far corner", kLinija, CTacka(524, 10, 0), CTacka(0, 508, 0)},
        {"up, inside", kLinija, CTacka(100, 3, 0), CTacka(7, 84, 0)},
        // Left to right: upright, (x, y) -> (x - 16, y + 10).
        {"right", CDuz(CTacka(-20, 250, 0), CTacka(520, 250, 0)), CTacka(100, 3, 0), CTacka(84, 13, 0)},
        {"right, corner", CDuz(CTacka(-20, 250, 0), CTacka(520, 250, 0)), CTacka(16, -10, 0),
         CTacka(0, 0, 0)},
    };
    for (SSlucaj const& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        CTransform t;
        d.DajTransformacijuPreseka(s.linija, CVektor(0, 0, 1), t);
        // Copied, since the table is const and Transformisi works in place.
        CTacka p = s.ulaz;
        p.Transformisi(t);
        EXPECT_NEAR(p.GetX(), s.izlaz.GetX(), 1e-9);
        EXPECT_NEAR(p.GetY(), s.izlaz.GetY(), 1e-9);
        EXPECT_NEAR(p.GetZ(), 0, 1e-9);
    }
}

TEST_F(VagjenjePresekaPloceDlgRunTest, ProposesTheLabelOrHidesIt)
{
    // The symbol settings and the option, given back at the end.
    struct SVrati
    {
        // The members are set up in the order of declaration, so the references must stand before
        // the copies taken through them. The destructor gives the settings back however the test
        // ends, also after a fatal failure.
        CPerzistentniPodaciSimbolaPreseka& simbol = CPerzistentniPodaciSimbolaPreseka::Instance();
        int& nudi = CFunkcionalnost::getW().m_PoprecniPresek.m_VadjenjePreseka.m_bSimbolPreseka;
        const CPodaciSimbolaPreseka staro = simbol;
        const int staroNudi = nudi;
        ~SVrati()
        {
            // Only the data part of the persistent object was copied, so only that part is
            // assigned back.
            static_cast<CPodaciSimbolaPreseka&>(simbol) = staro;
            nudi = staroNudi;
        }
    } vrati;
    CPerzistentniPodaciSimbolaPreseka& simbol = vrati.simbol;
    struct SSlucaj
    {
        // The proposal follows the last label: "9" gives "10" and "A" gives "B". An empty one
        // starts at "1", and "7" with letters chosen does not fit and starts at "A". With the
        // option off the label is empty, whatever the last one was.
        int ponudi, tip;
        const wchar_t *poslednja, *predlog;
    } const slucajevi[] = {
        {1, 0, L"", L"1"}, {1, 0, L"9", L"10"}, {1, 1, L"A", L"B"}, {1, 1, L"7", L"A"}, {0, 0, L"4", L""}};
    for (SSlucaj const& s : slucajevi)
    {
        SCOPED_TRACE(std::string(s.poslednja, s.poslednja + wcslen(s.poslednja)));
        vrati.nudi = s.ponudi;
        simbol.m_nTipAlfabeta = s.tip;
        simbol.m_strLabela = s.poslednja;
        bool vidljiv = false;
        std::wstring tekst;
        EXPECT_EQ(Pokreni(
                      [&](Otvoren& d)
                      {
                          // The window's own style bit is read. IsWindowVisible would also need
                          // the parent to be visible and could give another answer.
                          vidljiv = (::GetWindowLongPtrW(Item(d, Dlg::kLabela), GWL_STYLE) & WS_VISIBLE) != 0;
                          tekst = Tekst(d, Dlg::kLabela);
                          uit::Click(Item(d, IDOK));
                      }),
                  IDOK);
        EXPECT_EQ(vidljiv, s.ponudi != 0);
        if (s.ponudi)
        {
            EXPECT_EQ(tekst, s.predlog);
        }
        // Checked for the hidden field too: OK then hands on an empty label, not the last one.
        EXPECT_EQ(m_strLabela, s.predlog);
    }
}

TEST_F(VagjenjePresekaPloceDlgRunTest, OkWithoutADimensionStyleStaysOpenOnItsList)
{
    bool otvoren = false, fokus = false;
    EXPECT_EQ(Pokreni(
                  [&](Otvoren& d)
                  {
                      ::SendMessageW(Item(d, Dlg::kStilDimenzija), CB_SETCURSEL, (WPARAM)-1, 0);
                      // CB_SETCURSEL with -1 clears the choice without telling the dialog, so OK
                      // itself has to notice that no style is selected.
                      uit::Click(Item(d, IDOK));
                      otvoren = ::IsWindow(d.m_hWnd) && !d.IsEnded();
                      fokus = ::GetFocus() == Item(d, Dlg::kStilDimenzija);
                  }),
              IDCANCEL);
    EXPECT_TRUE(otvoren);
    EXPECT_TRUE(fokus);
    // The scale was valid, but a refused OK must not remember it.
    EXPECT_EQ(Dlg::gm_dRazmera, -1);
}

// A mesh position of the number and its mesh name, with its added quantity and, when it has one,
// a mesh drawn in plan that the schedule counts or not.
CId PozicijaMreze(CId const& oplata, int broj, const wchar_t* naziv, int kolicina, int dodata, int mreza)
{
    CBaseManager mgr;
    auto* o = static_cast<COplata*>(mgr.getobjW(oplata));
    auto* p = new CPozicijaMreze;
    EXPECT_TRUE(p->SetRedniBroj(broj));
    CKarakteristikeMreze q;
    q.SetNaziv(naziv);
    q.SetSipke1(0.008, 0.15);
    q.SetSipke2(0.006, 0.15);
    p->SetKarakteristikeMreze1(q);
    p->SetKolicina1(kolicina);
    p->SetDodataKolicina(dodata);
    // The position gets its id when it is added to the slab. The array object belongs to the
    // caller, so the unique_ptr frees it at the end of the statement.
    const CId id = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajNovi(p, mgr);
    mgr.closeobj(o);
    // A negative value draws no mesh at all. With 0 a mesh is drawn that the schedule does not
    // count, with 1 one that it counts.
    if (mreza >= 0)
    {
        auto* m = new CMreza;
        m->SetSpecifikacija(mreza);
        auto* s = dynamic_cast<CS4Sadrzalac*>(mgr.getobjW(id));
        EXPECT_TRUE(s);
        if (s)
        {
            std::unique_ptr<AEntityIdArray>(s->EntityArrayW(0))->DodajNovi(m, mgr);
            mgr.closeobj(s);
        }
    }
    return id;
}

// The mesh grid: each mesh record a row by the position's number (equal numbers in record
// order), with its picture (0 in the schedule, 1 drawn but not counted, 2 not drawn), the mesh
// name and the zone; a right click on the zone turns a one-sided mesh between the faces, a
// left click selects the row after the bars' rows.
TEST_F(VagjenjePresekaPloceDlgRunTest, TheMeshGridListsTheMeshesByNumberAndTurnsTheirZone)
{
    const CId m5 = PozicijaMreze(m_oplata, 5, L"Q188", 1, 0, -1);
    const CId m2 = PozicijaMreze(m_oplata, 2, L"R131", 2, 1, -1);
    const CId m7 = PozicijaMreze(m_oplata, 7, L"Q257", 1, 0, 0);
    // Cuts a closed square of 500 by 500, whose first corner is repeated at the end, with the
    // section line. The bar given as its entity serves for the id and the layer only.
    auto mreza = [&](CId const& poz, int zona)
    {
        Rec r;
        CDuz u;
        EXPECT_GT(r.PresekTabli({Poli({CTacka(0, 0, 0), CTacka(500, 0, 0), CTacka(500, 500, 0),
                                       CTacka(0, 500, 0), CTacka(0, 0, 0)})},
                                CVektor(0, 0, 1), kLinija, u),
                  0);
        r.SetPrecnik(0.8);
        r.SetZona(zona);
        r.SetIdPoz(poz);
        r.SetIdEntiteta(Entitet(1, L"0"));
        return r;
    };
    // Records 3..6.
    m_podaci.Add(mreza(m5, 1));
    m_podaci.Add(mreza(m2, 2));
    m_podaci.Add(mreza(m7, 1));
    m_podaci.Add(mreza(m5, 3));
    Pokreni(
        [&](Otvoren& d)
        {
            EXPECT_EQ(Kolona(d, Dlg::kGridMreza, 0), (std::vector<std::wstring>{L"2", L"5", L"5", L"7"}));
            // The quantity stands before the mesh name when it is more than one: 2 of R131 shows
            // as "2R131", while a single Q188 has no number.
            EXPECT_EQ(Kolona(d, Dlg::kGridMreza, 1),
                      (std::vector<std::wstring>{L"2R131", L"Q188", L"Q188", L"Q257"}));
            EXPECT_EQ(Kolona(d, Dlg::kGridMreza, 2),
                      (std::vector<std::wstring>{L"gornja", L"donja", L"Obostrano", L"donja"}));
            CGridCtrl& g = Grid(d, Dlg::kGridMreza);
            ASSERT_EQ(g.GetRowCount(), 5);
            EXPECT_EQ(g.GetColumnCount(), 3);
            EXPECT_EQ(g.GetItemText(0, 2), CString(L"Zona"));
            // Position 2 has an added quantity of 1, so it is in the schedule and gets 0, although
            // no mesh is drawn. Position 5 has neither and gets 2 in both its rows. Position 7 has
            // a drawn mesh that is not counted and gets 1.
            const int slike[] = {0, 2, 2, 1};
            for (int r = 1; r <= 4; ++r)
            {
                EXPECT_EQ(g.GetItemImage(r, 0), slike[r - 1]) << r;
                for (int c = 1; c < 3; ++c)
                    EXPECT_EQ(g.GetItemBkColour(r, c), kBeo) << r << " " << c;
            }
            ASSERT_EQ(d.m_aRedoviMreza.GetSize(), 4);
            // Sorted by number: position 2 is record 4, position 5 has records 3 and 6 in that
            // order, position 7 is record 5.
            const int zapisi[] = {4, 3, 6, 5};
            for (int r = 0; r < 4; ++r)
                EXPECT_EQ(d.m_aRedoviMreza[r], zapisi[r]) << r;
            ASSERT_EQ(d.m_aPozMreza.GetSize(), 4);
            EXPECT_EQ(d.m_aPozMreza[0], m2);
            EXPECT_EQ(d.m_aPozMreza[3], m7);

            auto const& p = d.m_presek.Raspored().Podaci();
            struct SKlik
            {
                // The clicks build on one another. Record 4 starts on zone 2, goes to 1 and back
                // to 2, and clicks on the name or number column leave it there. Record 6 is on
                // both faces and keeps 3.
                int red, kolona, zapis, zona;
                const wchar_t* tekst;
            } const klikovi[] = {
                {1, 2, 4, 1, L"donja"},  {1, 2, 4, 2, L"gornja"}, {1, 1, 4, 2, L"gornja"},
                {1, 0, 4, 2, L"gornja"}, {2, 2, 3, 2, L"gornja"}, {3, 2, 6, 3, L"Obostrano"},
                {4, 2, 5, 2, L"gornja"},
            };
            for (SKlik const& k : klikovi)
            {
                SCOPED_TRACE(testing::Message() << k.red << " " << k.kolona);
                EXPECT_TRUE(uit::RClickCell(g.m_hWnd, k.red, k.kolona));
                EXPECT_EQ(p[k.zapis].GetZona(), k.zona);
                EXPECT_EQ(std::wstring(g.GetItemText(k.red, 2).GetString()), k.tekst);
            }
            // The header row turns nothing.
            EXPECT_TRUE(uit::RClickCell(g.m_hWnd, 0, 2));
            EXPECT_EQ(p[4].GetZona(), 2);

            // Rows 0..2 are the bars'; the second mesh row is row 4, its record 3.
            Klik(g, 2, 1);
            // One row along and two across come first, so the second mesh row is 1 + 2 + 1 = 4.
            EXPECT_EQ(d.m_nSelektovanRed, 4);
            EXPECT_EQ(d.DajIndeksSelektovanog(), 3);
            EXPECT_EQ(d.DajIdSelektovanog(), m_podaci[3].GetIdEntiteta());
            for (int r = 1; r <= 4; ++r)
                for (int c = 1; c < 3; ++c)
                    EXPECT_EQ(g.GetItemBkColour(r, c), r == 2 ? kIzabran : kBeo) << r << " " << c;
            EXPECT_EQ(Grid(d, Dlg::kGridParalelnih).GetItemBkColour(1, 1), kBeo);
        });
    // Cancel: the command's records keep their zones.
    EXPECT_EQ(m_podaci[4].GetZona(), 2);
    EXPECT_EQ(m_podaci[3].GetZona(), 1);
}

// Without bars the first mesh row is the selected one.
TEST_F(VagjenjePresekaPloceDlgRunTest, WithOnlyMeshesTheFirstMeshRowIsSelected)
{
    m_podaci.RemoveAll();
    // The drawn mesh is counted by the schedule, which gives picture 0 in the check below even
    // with no added quantity.
    const CId m4 = PozicijaMreze(m_oplata, 4, L"Q188", 1, 0, 1);
    Rec r;
    CDuz u;
    EXPECT_GT(r.PresekTabli({Poli({CTacka(0, 0, 0), CTacka(500, 0, 0), CTacka(500, 500, 0), CTacka(0, 500, 0),
                                   CTacka(0, 0, 0)})},
                            CVektor(0, 0, 1), kLinija, u),
              0);
    r.SetPrecnik(0.8);
    r.SetIdPoz(m4);
    r.SetIdEntiteta(Entitet(1, L"0"));
    m_podaci.Add(r);
    Pokreni(
        [&](Otvoren& d)
        {
            // Both bar grids are empty and take no part in the count, so the first mesh row is row
            // 0 over all grids.
            EXPECT_EQ(d.m_nSelektovanRed, 0);
            EXPECT_EQ(d.DajIndeksSelektovanog(), 0);
            EXPECT_EQ(Grid(d, Dlg::kGridMreza).GetItemBkColour(1, 1), kIzabran);
            EXPECT_EQ(Grid(d, Dlg::kGridMreza).GetItemBkColour(1, 2), kIzabran);
            EXPECT_EQ(Grid(d, Dlg::kGridMreza).GetItemImage(1, 0), 0);
            EXPECT_EQ(Grid(d, Dlg::kGridParalelnih).GetRowCount(), 1);
        });
}

// The partial section, the plan's display and the element kind open as the last run left them;
// ticking the partial section lays the extent out from the partial geometry (the bar along has
// no pieces: only the bars across count), a new display choice goes to the plan at once.
TEST_F(VagjenjePresekaPloceDlgRunTest, PartialSectionAndPlanDisplayOpenAsLeftAndTakeEffect)
{
    Pokreni(
        [&](Otvoren& d)
        {
            EXPECT_EQ(::IsDlgButtonChecked(d.m_hWnd, Dlg::kParcijalni), 0u);
            EXPECT_FALSE(d.ParcijalniPresek());
            EXPECT_EQ(d.m_osnova.DajNacinPrikaza(), 0);
            EXPECT_NEAR(d.m_presek.Raspored().DajMinX(), 18, 1e-9);
            EXPECT_NEAR(d.m_presek.Raspored().DajMaxX(), 522, 1e-9);
            uit::Click(Item(d, Dlg::kParcijalni));
            EXPECT_EQ(Dlg::gm_bParcijalniPresek, 1);
            EXPECT_TRUE(d.ParcijalniPresek());
            EXPECT_EQ(::IsDlgButtonChecked(d.m_hWnd, Dlg::kParcijalni), 1u);
            // The bars across reach from 30 to 510 and have a radius of 0.6. The bar along, which
            // gave 18 and 522 before, no longer counts.
            EXPECT_NEAR(d.m_presek.Raspored().DajMinX(), 30 - 0.6, 1e-9);
            EXPECT_NEAR(d.m_presek.Raspored().DajMaxX(), 510 + 0.6, 1e-9);
            uit::Click(Item(d, Dlg::kParcijalni));
            EXPECT_EQ(Dlg::gm_bParcijalniPresek, 0);
            EXPECT_NEAR(d.m_presek.Raspored().DajMinX(), 18, 1e-9);
            // Ticked a third time on purpose, so that the run ends with the partial section on and
            // the next one can be seen to open with it.
            uit::Click(Item(d, Dlg::kParcijalni));
            uit::SelectItem(Item(d, Dlg::kPrikaz), 1);
            EXPECT_EQ(d.m_osnova.DajNacinPrikaza(), 1);
            uit::SelectItem(Item(d, Dlg::kPrikaz), 0);
            EXPECT_EQ(d.m_osnova.DajNacinPrikaza(), 0);
        });
    // The partial section is written at once, the display by OK only.
    EXPECT_EQ(Dlg::gm_bParcijalniPresek, 1);
    EXPECT_EQ(Dlg::gm_nPrikazUOsnovi, 0);
    // Set by hand, because the first run was cancelled and only OK would have written the display.
    Dlg::gm_nPrikazUOsnovi = 1;
    Dlg::gm_nVrstaElementa = 1;
    Pokreni(
        [&](Otvoren& d)
        {
            EXPECT_EQ(::IsDlgButtonChecked(d.m_hWnd, Dlg::kParcijalni), 1u);
            // The extent is already the partial one at opening, with no click on the box.
            EXPECT_NEAR(d.m_presek.Raspored().DajMinX(), 30 - 0.6, 1e-9);
            EXPECT_EQ(Izbor(d, Dlg::kPrikaz), 1);
            EXPECT_EQ(d.m_osnova.DajNacinPrikaza(), 1);
            EXPECT_EQ(Izbor(d, Dlg::kVrstaElementa), 1);
            EXPECT_EQ(Kolona(d, Dlg::kGridParalelnih, 1), (std::vector<std::wstring>{L"iza"}));
        });
}

// The whole dialog on bars along and across and a mesh, every control worked in turn, then a
// click on each grid row and OK; the records the command receives close the record.
TEST_F(VagjenjePresekaPloceDlgRunTest, EveryControlWorkedInTurnAndTheRecordsOkHandsOn)
{
    const zapispreseka::SPodrazumevaniSimbol simbol;
    const CId m5 = PozicijaMreze(m_oplata, 5, L"Q188", 1, 0, -1);
    {
        Rec r;
        CDuz u;
        ASSERT_GT(r.PresekTabli({Poli({CTacka(0, 0, 0), CTacka(500, 0, 0), CTacka(500, 500, 0),
                                       CTacka(0, 500, 0), CTacka(0, 0, 0)})},
                                CVektor(0, 0, 1), kLinija, u),
                  0);
        r.SetPrecnik(0.8);
        r.SetZona(1);
        r.SetIdPoz(m5);
        r.SetIdEntiteta(Entitet(1, L"0"));
        m_podaci.Add(r);
    }
    // Writes each record as one line of its fields and then its placements, so a change in what
    // the dialog hands on shows as a change of text.
    const auto zapisi = [](const OCArray<Rec>& podaci)
    {
        std::string r;
        for (int i = 0; i < podaci.GetSize(); ++i)
        {
            const Rec& p = podaci[i];
            r += "record " + std::to_string(i) + " kind=" + std::to_string(p.GetVrsta()) +
                 " zone=" + std::to_string(p.GetZona()) + " both=" + std::to_string(p.GetObostrano()) +
                 " main=" + std::to_string(p.GetGlavnaArm()) + " d=" + zapispreseka::Broj(p.GetPrecnik()) +
                 " step=" + zapispreseka::Broj(p.GetRazmak()) + " hooks=" + std::to_string(p.GetKukaPoc()) +
                 "/" + std::to_string(p.GetKukaKraj()) + " turned=" + std::to_string(p.GetObrniStranu()) +
                 " constant=" + std::to_string(p.GetKonstSerija()) +
                 " Dpl=" + zapispreseka::Broj(p.GetDebljinaPloce()) +
                 " points=" + std::to_string(p.GetTacke().GetSize()) +
                 " lines=" + std::to_string(p.GetNizDuzi().GetSize()) +
                 " placements=" + std::to_string(p.GetTransformacije().GetSize()) + "\n";
            // The step of size - 1 visits only the first and the last placement: with 5 of them j
            // is 0 and then 4. A single one would give a step of 0 and an endless loop, which
            // max(1, ...) prevents. With none the body does not run.
            for (int j = 0; j < p.GetTransformacije().GetSize();
                 j += std::max(1, p.GetTransformacije().GetSize() - 1))
                r += "  " + zapispreseka::Transform(p.GetTransformacije()[j]) + "\n";
        }
        return r;
    };
    std::string zapis, posle;
    const int kraj = Pokreni(
        [&](Otvoren& d)
        {
            // Each grid fills its group, a few rows high.
            for (int id : {Dlg::kGridParalelnih, Dlg::kGridUpravnih, Dlg::kGridMreza})
            {
                CRect r;
                VagjenjePresekaPloceDlgRunTest::Grid(d, id).GetWindowRect(&r);
                EXPECT_GT(r.Height(), 60) << id;
            }
            stanje::SOpcije o;
            o.stavki = 4;
            o.slike = {Dlg::kPresek, Dlg::kOsnova};
            // Adds what the controls alone do not show: the selection, the statics, the outline
            // and the records. It refers to d and o in this step and must not be called after the
            // step has ended.
            o.dodatno = [&]
            {
                std::string r = "selected row=" + std::to_string(d.m_nSelektovanRed) +
                                " record=" + std::to_string(d.DajIndeksSelektovanog()) +
                                " Dpl=" + zapispreseka::Broj(d.m_dDebljinaPloce) +
                                " turned=" + std::to_string(d.DajObrniStranu()) + "\n";
                r += "statics outline=" + std::to_string(Dlg::gm_bCrtaSe) +
                     " dims=" + std::to_string(Dlg::gm_bKote) +
                     " a=" + zapispreseka::Broj(Dlg::gm_dRastojanjeOplate) +
                     " scale=" + zapispreseka::Broj(Dlg::gm_dRazmera) +
                     " covers=" + zapispreseka::Broj(Dlg::gm_dLevo) + "/" +
                     zapispreseka::Broj(Dlg::gm_dDesno) + "/" + zapispreseka::Broj(Dlg::gm_dGore) + "/" +
                     zapispreseka::Broj(Dlg::gm_dDole) + " plan=" + std::to_string(Dlg::gm_nPrikazUOsnovi) +
                     " partial=" + std::to_string(Dlg::gm_bParcijalniPresek) +
                     " element=" + std::to_string(Dlg::gm_nVrstaElementa) +
                     " turn=" + std::to_string(Dlg::gm_bObrniStranu) + "\n";
                CPoliLinija3d kontura;
                d.DajKonturuOplate(kontura);
                r += "outline " + zapispreseka::Poli(kontura) + "\n";
                r += "extent x " + zapispreseka::Broj(d.m_presek.Raspored().DajMinX()) + " .. " +
                     zapispreseka::Broj(d.m_presek.Raspored().DajMaxX()) + "\n";
                r += zapisi(d.m_presek.Raspored().Podaci());
                for (int id : {Dlg::kGridParalelnih, Dlg::kGridUpravnih, Dlg::kGridMreza})
                    r += zapispreseka::Grid(VagjenjePresekaPloceDlgRunTest::Grid(d, id),
                                            "grid " + std::to_string(id));
                return r;
            };
            zapis = stanje::Isprobaj(d.m_hWnd, o);
            // The starting point is taken after all controls have been worked, so the first click
            // is compared with the state they left and not with the opening one.
            std::vector<std::string> pre = stanje::Stanje(d.m_hWnd, o);
            for (int id : {Dlg::kGridUpravnih, Dlg::kGridMreza, Dlg::kGridParalelnih})
            {
                CGridCtrl& g = VagjenjePresekaPloceDlgRunTest::Grid(d, id);
                // From the last row up to row 1, leaving out the header. The selection so moves
                // with each click, and each leaves a change to record.
                for (int red = g.GetRowCount() - 1; red >= 1; --red)
                {
                    Klik(g, red, 1);
                    uit::Pump();
                    std::vector<std::string> sada = stanje::Stanje(d.m_hWnd, o);
                    zapis += "== click grid " + std::to_string(id) + " row " + std::to_string(red) + "\n" +
                             stanje::Promene(pre, sada);
                    // The state just taken becomes the one to compare with, so each entry holds
                    // the changes of its own click only.
                    pre = std::move(sada);
                }
            }
            // The steps before have worked this field too. A scale within the accepted range is
            // typed so that OK does close the dialog.
            uit::ReplaceText(Item(d, Dlg::kRazmera), L"20");
            uit::Click(Item(d, IDOK));
            // Read inside the step, while the dialog object still exists, to catch the statics as
            // OK has left them.
            posle = "ended=" + std::to_string(d.IsEnded()) + "\n" + o.dodatno();
            CTransform presek;
            d.DajTransformacijuPreseka(kLinija, CVektor(0, 0, 1), presek);
            posle += "section " + zapispreseka::Transform(presek) + "\n";
        });
    EXPECT_EQ(IDOK, kraj);
    // Uses the copies that Pokreni took at the end, since the dialog itself is gone by now. The
    // style is written only as set or not, because its id can differ from run to run.
    posle += "label \"" + uzorak::Utf8(m_strLabela) + "\" style=" + std::to_string(!m_idStila.isNull()) +
             "\n" + zapisi(m_posle);
    uzorak::Proveri("cmdsections/tests/uzorci/VagjenjePresekaPloceDlg.txt", zapis + "== OK\n" + posle);
}

} // namespace
} // namespace VagjenjePresekaPloceDlgTests
