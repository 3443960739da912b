// The mesh series preview: its records, the dialog's values taken into them, re-tiling, side
// picking and side offsets, and what it paints (checked on the window's pixels).
#include "testkit/SnimakProzora.h"
#include "cmdmeshes/AcadDrawingSwitch_SerijaMreze.h"
#include "cmdmeshes/EditWithCmndGCSerijaMreze.h"
#include "cmdmeshes/GCSerijaMrezaNotifier.h"
#include "cmdmeshes/ZadnjiUnosMreza.h"
#include "testkit/ArmaturaFixture.h"
#include "entitystore/Poplocavanje.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Luk2d.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "settings/KonfigListaStilaKote_Mreza.h"
#include "testkit/MaliRecnik.h"
#include "testkit/Uzorak.h"
#include "ui/Mouse.h"
#include "ui/Paint.h"
#include "ui/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace EditWithCmndGCSerijaMrezeTests
{
namespace
{
const int kSirina = 400, kVisina = 400;
// The colour of the records (2) differs from the mesh colour of the settings (6), so a pixel shows
// which of the two was used.
const int kBojaMreze = 2, kBojaDijagonale = 3, kBojaZapisa = 6;
// The colours of the auxiliary line and of the selected side, which SetUp writes into the dialog
// settings. The tests recognise the initial outline, the reference sheet and the selected side by
// them.
const COLORREF kPomocna = RGB(0, 160, 160), kIzabrana = RGB(250, 0, 250);

// Opens GetGC to the tests for turning points of the area into pixels, and destroys the window
// while the derived object is still whole.
class Pregled : public CEditWithCmndGCSerijaMreze
{
public:
    using CEditWithCmndGCSerijaMreze::GetGC;
    ~Pregled() override
    {
        if (m_hWnd) DestroyWindow();
    }
};

// Writes down what the preview reports. The preview holds only a pointer to it, and pregled must
// be set before the first change of an offset.
struct Obavestenja : CGCSerijaMrezaNotifier
{
    void OnSegmentIzabran(int krug) override { izabrani.push_back(krug); }
    // The switch is read at the moment of the notice and not afterwards, which shows whether the
    // preview had already set it when the dialog was told.
    void OnOfsetPromenjen() override { ispravnaPriObavestenju.push_back(pregled->m_bIspravnaGeometrija); }
    CEditWithCmndGCSerijaMreze* pregled = nullptr;
    std::vector<int> izabrani;
    std::vector<int> ispravnaPriObavestenju;
};

// The sides are counted from the lower left corner: 0 is the bottom, 1 the right, 2 the top and 3
// the left. The keys of the sides in the tests depend on this order.
CPoliLinija2d Pravougaonik(double x0, double y0, double x1, double y1)
{
    return CPoliLinija2d(CGabarit2d(CTacka2d(x0, y0), CTacka2d(x1, y1)));
}

// An a x b area with the holes given, in the plane z = 0.
CPovrsina3d Oblast(double a, double b, std::vector<CPoliLinija2d> const& rupe = {})
{
    int greska = 0;
    CPovrsina2d p(Pravougaonik(0, 0, a, b), greska);
    for (auto const& r : rupe)
        p.DodajRupu(r);
    return CPovrsina3d(p, CTransform());
}

// A circle of two half arcs about c.
CPoliLinija2d Krug(CTacka2d c, double r)
{
    int greska = 0;
    // The upper half comes first, from the right end over the top to the left end. It is therefore
    // segment 0 and the lower half segment 1, which the table of the nearest sides counts on.
    CPoliLinija2d p(CLuk2d(c + CVektor2d(r, 0), c + CVektor2d(0, r), c + CVektor2d(-r, 0), greska),
                    CToler::gDefltTol);
    p.DodajSegment(CLuk2d(c + CVektor2d(-r, 0), c + CVektor2d(0, -r), c + CVektor2d(r, 0), greska),
                   CToler::gDefltTol, false);
    return p;
}

// Q188 over the area: B 2.15 along x, L 6.00 along y, laps 0.15 and 0.30 (metres, one a unit).
CMreza Q188(CPovrsina3d const& oblast)
{
    CMreza m;
    m.GetOblast().SetPovrsinaPO(oblast);
    m.GetRefTablaW().SetOrijentacija(CVektor(2.15, 0, 0));
    m.GetRefTablaW().SetUpravan(CVektor(0, 6.0, 0));
    // The laps give the steps of the tiling: 2.15 - 0.15 = 2.00 between columns and 6.00 - 0.30 =
    // 5.70 between rows. A 10 x 7.5 area thus takes columns at 0, 2, 4, 6 and 8 and rows at 0 and
    // 5.7, which makes 10 sheets.
    m.GetPoplocavanje().SetDB(0.15);
    m.GetPoplocavanje().SetDL(0.30);
    return m;
}

// The record gets the sheet sizes as numbers of their own beside the vectors of the reference
// sheet, so a test that changes the size has to change both.
CEditMrezeData Zapis(CPovrsina3d const& oblast)
{
    CEditMrezeData z(Q188(oblast), 2.15, 6.0);
    z.m_nBoja = kBojaMreze;
    return z;
}

CGabarit2d Gabarit(CPovrsina3d const& p)
{
    return p.GetPovrsina2d().GetGabarit();
}

class EditWithCmndGCSerijaMrezeTest : public ArmaturaFixture
{
protected:
    // The settings and the last input are global: they are copied first, then replaced by known
    // values. The input starts from its defaults, with no value marked to be applied, and with one
    // metre to a unit, so that sizes in metres are also the drawing's lengths.
    void SetUp() override
    {
        ArmaturaFixture::SetUp();
        m_recnik = std::make_unique<CMaliRecnik>(std::vector<SUlnEntry>{
            {L"Nije moguce ispunjenje svih zadatih uslova.", L"Not all conditions can be met."},
            {L"Promenjena geometrija je neispravna", L"The changed geometry is invalid"}});
        ASSERT_TRUE(m_recnik->Spreman());
        m_sacuvana = gEntDrawSett.getR();
        m_unos = gZadnjiUnosSerijeMreza;
        auto& s = gEntDrawSett.getW();
        s.m_Mreza.m_Boja.m_nBojaMreze = kBojaZapisa;
        s.m_Mreza.m_Boja.m_nBojaDijagonale = kBojaDijagonale;
        s.m_Dijalog.m_PomocnaLinija = (int)kPomocna;
        s.m_Dijalog.m_SelektovanaLinija = (int)kIzabrana;
        gZadnjiUnosSerijeMreza = SZadnjiUnosMreza();
        gZadnjiUnosSerijeMreza.m_dMetaraPoJedinici = 1.0;
        ASSERT_TRUE(roditelj.CreateEx(0, L"Dialog", L"", WS_POPUP | WS_VISIBLE, 0, 0, kSirina + 20,
                                      kVisina + 20, nullptr, nullptr));
        pregled = std::make_unique<Pregled>();
        ASSERT_TRUE(pregled->Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kSirina, kVisina), &roditelj, 1016));
        // The notifier is a member of the fixture and the preview does not own it. TearDown
        // destroys the preview first, so the pointer never outlives its target.
        obavestenja.pregled = pregled.get();
        pregled->m_pNotifier = &obavestenja;
    }
    // The preview goes before its parent window. The settings and the input are restored before
    // the base fixture is taken down, so that no later test sees these values.
    void TearDown() override
    {
        pregled.reset();
        roditelj.DestroyWindow();
        gEntDrawSett.getW() = m_sacuvana;
        gZadnjiUnosSerijeMreza = m_unos;
        m_recnik.reset();
        ArmaturaFixture::TearDown();
    }

    void Dodaj(CEditMrezeData const& z) { pregled->m_mreze.Add(z); }
    CEditMrezeData& Prva() { return pregled->m_mreze[0]; }
    // The zoom decides where each point lands. Tacka therefore gives the right pixels only after
    // this call, and only until the meshes or their areas change.
    void Nacrtaj()
    {
        pregled->SetZoomAllGabarit(1);
        ui::test::Paint(pregled->m_hWnd);
    }
    CPoint Tacka(double x, double y) { return pregled->GetGC()->ToDisplayDevice(CTacka2d(x, y)); }
    bool Ima(const SnimakProzora& s, double x, double y, COLORREF c) { return Ima(s, Tacka(x, y), c); }
    // Pixels of the colour in the rectangle of the window.
    static int Broj(const SnimakProzora& s, COLORREF c, CRect r = CRect(0, 0, kSirina, kVisina))
    {
        // The right and bottom edges of the rectangle are not counted, as is usual for CRect, so
        // the default covers the window exactly.
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += s(x, y) == c;
        return n;
    }
    // The colour within a pixel of the point.
    static bool Ima(const SnimakProzora& s, CPoint p, COLORREF c)
    {
        // The rectangle ends at + 2 because its end is not counted: it covers the nine pixels from
        // -1 to +1 around the point.
        return Broj(s, c, CRect(p.x - 1, p.y - 1, p.x + 2, p.y + 2)) > 0;
    }
    // The selected side moved by the offset, and the area tiled again.
    void PomeriIPoplocaj(unsigned kljuc, double ofset)
    {
        pregled->m_nIzabraniSegment = kljuc;
        // Offsets are kept per side, so one set earlier stays in force when another side is moved.
        // A negative value moves a side of the outer contour outwards. ApplySideOffsets changes
        // only the area; the sheets follow with Retile.
        pregled->m_ofseti[kljuc] = ofset;
        pregled->ApplySideOffsets();
        pregled->Retile();
    }
    void Snimi(const char* ime)
    {
        const std::string png = (std::filesystem::path(STV_BIN_DIR) / ime).string();
        EXPECT_TRUE(ui::test::SavePng(pregled->m_hWnd, png));
    }
    void StilSaZajednickomDijagonalom(int samoKontura)
    {
        // Adds a mesh dimension style named "Zajednicka" to the drawing, with a common diagonal
        // and, if asked, the contour only. A record uses it by carrying the same name in
        // m_strStilKotiranja.
        CBaseManager mgr(&m_db);
        CDokument* d = CDokument::getW(mgr);
        auto* lista = dynamic_cast<CKonfigListaStilaKote_Mreza*>(
            d->GetStilKoteW().ConfigListW((int)EKlasaStilaKotiranja::Mreza));
        ASSERT_TRUE(lista && lista->Add(-1));
        // The new style was added at the end, so its index is the count less one.
        const int i = lista->Count() - 1;
        ASSERT_TRUE(lista->SetName(i, L"Zajednicka"));
        lista->DataSetW(i).PostaviJeLiZajednickaDijag(1);
        lista->DataSetW(i).PostaviJeLiSamoKontura(samoKontura);
        // The document was taken for writing, so it is closed here, before the preview needs to
        // read the style from it.
        mgr.closeobj(d);
    }

    // The notices go through the translator.
    std::unique_ptr<CMaliRecnik> m_recnik;
    CWnd roditelj;
    std::unique_ptr<Pregled> pregled;
    Obavestenja obavestenja;
    CEntityPropertyDataSet m_sacuvana;
    SZadnjiUnosMreza m_unos;
};
} // namespace

TEST_F(EditWithCmndGCSerijaMrezeTest, ARecordTakesTheMeshAndACopyItsSheetsOneByOne)
{
    CMreza m = Q188(Oblast(10, 7.5));
    m.SetDijagonal(CTabla::edTDD);
    m.GetPoplocavanje().SetToler(0.07);
    m.GetRefTablaW().SetRefTacka(CTacka2d(1, 2));
    m.SetStilKotiranja(L"S1");
    CPozicijaMreze pozicija;
    // The mesh is tiled so that the record has sheets and a tiled state to take over. The
    // tolerance 0.05 passed here differs from the 0.07 set in the mesh, and the record must show
    // the 0.07.
    ASSERT_EQ(1, CPoplocavanje(m, pozicija, 1.0, 0.05).Poplocaj(nullptr, nullptr, nullptr));
    // The tiling writes its own answers into these two, so the values to look for are set after
    // it.
    m.SetAuto(0);
    m.SetCikCak(1);

    // The sizes passed differ from the 2.15 and 6.0 of the mesh, which shows that the record takes
    // B and L from the arguments and not from the reference sheet.
    CEditMrezeData z(m, 2.5, 5.0);
    EXPECT_EQ(CTabla::edTDD, z.m_nDijagonala);
    EXPECT_TRUE(z.m_refTabla.GetRefTacka().IsEqual(CTacka2d(1, 2), CToler::gDefltTol));
    EXPECT_DOUBLE_EQ(2.5, z.m_dB);
    EXPECT_DOUBLE_EQ(5.0, z.m_dL);
    // A new record starts with the quantities 1, 0 and 0.
    EXPECT_EQ(1, z.m_nKolicina1);
    EXPECT_EQ(0, z.m_nKolicina2);
    EXPECT_EQ(0, z.m_nKolicina3);
    EXPECT_EQ(0, z.m_bAuto);
    EXPECT_EQ(1, z.m_bCikCak);
    EXPECT_DOUBLE_EQ(0.07, z.m_poplocavanje.GetToler());
    EXPECT_DOUBLE_EQ(0.30, z.m_poplocavanje.GetDL());
    EXPECT_EQ(1, z.m_nStanjePoplocanosti);
    EXPECT_EQ(m.GetBrojTabli(), (int)z.m_tabli.GetSize());
    EXPECT_EQ(L"S1", z.m_strStilKotiranja);
    // The record holds the area twice: m_pocetnaOblast as loaded and m_oblast as it now stands. At
    // the start they agree; later only the second one moves with the side offsets.
    EXPECT_DOUBLE_EQ(10, Gabarit(z.m_pocetnaOblast).GetMaxTeme().GetX());
    EXPECT_DOUBLE_EQ(7.5, Gabarit(z.m_oblast).GetMaxTeme().GetY());

    // A copy owns its sheets: changing them leaves the original.
    CEditMrezeData kopija = z;
    // Without sheets the change of sheet 0 below would have nothing to work on.
    ASSERT_GT(kopija.m_tabli.GetSize(), 0);
    kopija.m_tabli[0].SetDijagonala(CTabla::edNema);
    EXPECT_NE(CTabla::edNema, z.m_tabli[0].GetDijagonala());
}

TEST_F(EditWithCmndGCSerijaMrezeTest, ApplyValuesWritesExactlyTheFlaggedValuesIntoEveryMesh)
{
    SZadnjiUnosMreza& g = gZadnjiUnosSerijeMreza;
    // One unit is a centimetre here, so a B of 2.5 m must become a vector 250 units long while the
    // record's own B stays in metres.
    g.m_dMetaraPoJedinici = 0.01;
    g.m_nDijagonala = 1;
    g.m_dUgaoNagiba = 0.5;
    g.m_nPravacNagiba = 1;
    g.m_dB = 2.5;
    g.m_dL = 5.0;
    g.m_dToler = 0.04;
    g.m_dDB = 0.2;
    g.m_dDL = 0.4;
    g.m_bAutoPop = true;
    g.m_nAutoB = 3;
    g.m_nAutoL = 4;
    g.m_bCikCakPop = true;
    g.m_bCikCakPoB = false;
    g.m_nKolicina1 = 7;
    g.m_nKolicina2 = 8;
    g.m_nKolicina3 = 9;

    // The values a record can take, each as a word.
    auto opis = [](CEditMrezeData const& z)
    {
        auto& p = z.m_poplocavanje;
        auto& r = z.m_refTabla;
        char buf[256];
        // The key to the line: d diagonal, a slope angle, s slope direction, o and u the lengths
        // of the reference sheet's two vectors, B and L sizes, t tolerance, dB and dL laps, A the
        // automatic switch with its two numbers, C zig-zag and its side, n the three quantities.
        std::snprintf(buf, sizeof buf,
                      "d%d a%.2f s%d o%.2f u%.2f B%.2f L%.2f t%.2f dB%.2f dL%.2f A%d%d%d C%d%d n%d%d%d",
                      z.m_nDijagonala, r.GetUgaoNagiba(), r.GetPravacNagiba(), r.GetOrijentacija().Duzina(),
                      r.GetUpravan().Duzina(), z.m_dB, z.m_dL, p.GetToler(), p.GetDB(), p.GetDL(),
                      p.GetAutoPop(), p.GetAutoB(), p.GetAutoL(), p.GetCikCakPop(), p.GetCikCakStrana(),
                      z.m_nKolicina1, z.m_nKolicina2, z.m_nKolicina3);
        return std::string(buf);
    };
    // The state of a fresh record. Each value entered above differs from it, so any value written
    // shows in the text.
    const std::string pre = "d0 a0.00 s0 o2.15 u6.00 B2.15 L6.00 t0.00 dB0.15 dL0.30 A066 C00 n100";
    // One flag for each case and the line expected after it, where null means that the record
    // stays as it was. Some flags carry several values: that of the automatic tiling turns A066
    // into A134, the switch with both numbers, and that of the zig-zag turns C00 into C11, the
    // switch with its side. The separate flags for those numbers and for the side change nothing
    // by themselves.
    const struct
    {
        bool SZadnjiUnosMreza::*zastavica;
        const char* posle;
    } slucajevi[] = {
        {&SZadnjiUnosMreza::m_bPrimeniDijagonala,
         "d1 a0.00 s0 o2.15 u6.00 B2.15 L6.00 t0.00 dB0.15 dL0.30 A066 C00 n100"},
        {&SZadnjiUnosMreza::m_bPrimeniUgaoNagiba,
         "d0 a0.50 s0 o2.15 u6.00 B2.15 L6.00 t0.00 dB0.15 dL0.30 A066 C00 n100"},
        {&SZadnjiUnosMreza::m_bPrimeniPravacNagiba,
         "d0 a0.00 s1 o2.15 u6.00 B2.15 L6.00 t0.00 dB0.15 dL0.30 A066 C00 n100"},
        {&SZadnjiUnosMreza::m_bPrimeniB,
         "d0 a0.00 s0 o250.00 u6.00 B2.50 L6.00 t0.00 dB0.15 dL0.30 A066 C00 n100"},
        {&SZadnjiUnosMreza::m_bPrimeniL,
         "d0 a0.00 s0 o2.15 u500.00 B2.15 L5.00 t0.00 dB0.15 dL0.30 A066 C00 n100"},
        {&SZadnjiUnosMreza::m_bPrimeniToler,
         "d0 a0.00 s0 o2.15 u6.00 B2.15 L6.00 t0.04 dB0.15 dL0.30 A066 C00 n100"},
        {&SZadnjiUnosMreza::m_bPrimeniDB,
         "d0 a0.00 s0 o2.15 u6.00 B2.15 L6.00 t0.00 dB0.20 dL0.30 A066 C00 n100"},
        {&SZadnjiUnosMreza::m_bPrimeniDL,
         "d0 a0.00 s0 o2.15 u6.00 B2.15 L6.00 t0.00 dB0.15 dL0.40 A066 C00 n100"},
        {&SZadnjiUnosMreza::m_bPrimeniAutoPop,
         "d0 a0.00 s0 o2.15 u6.00 B2.15 L6.00 t0.00 dB0.15 dL0.30 A134 C00 n100"},
        {&SZadnjiUnosMreza::m_bPrimeniCikCakPop,
         "d0 a0.00 s0 o2.15 u6.00 B2.15 L6.00 t0.00 dB0.15 dL0.30 A066 C11 n100"},
        {&SZadnjiUnosMreza::m_bPrimeniKolicina1,
         "d0 a0.00 s0 o2.15 u6.00 B2.15 L6.00 t0.00 dB0.15 dL0.30 A066 C00 n700"},
        {&SZadnjiUnosMreza::m_bPrimeniKolicina2,
         "d0 a0.00 s0 o2.15 u6.00 B2.15 L6.00 t0.00 dB0.15 dL0.30 A066 C00 n180"},
        {&SZadnjiUnosMreza::m_bPrimeniKolicina3,
         "d0 a0.00 s0 o2.15 u6.00 B2.15 L6.00 t0.00 dB0.15 dL0.30 A066 C00 n109"},
        // The flags of what the preview does not hold change nothing here.
        {&SZadnjiUnosMreza::m_bPrimeniStilKotiranja, nullptr},
        {&SZadnjiUnosMreza::m_bPrimeniKomentar, nullptr},
        {&SZadnjiUnosMreza::m_bPrimeniOplata, nullptr},
        {&SZadnjiUnosMreza::m_bPrimeniMreza1, nullptr},
        {&SZadnjiUnosMreza::m_bPrimeniMreza2, nullptr},
        {&SZadnjiUnosMreza::m_bPrimeniMreza3, nullptr},
        {&SZadnjiUnosMreza::m_bPrimeniPozicija, nullptr},
        {&SZadnjiUnosMreza::m_bPrimeniDodatnaOznaka, nullptr},
        {&SZadnjiUnosMreza::m_bPrimeniObostrano, nullptr},
        {&SZadnjiUnosMreza::m_bPrimeniSpecifikacija, nullptr},
        {&SZadnjiUnosMreza::m_bPrimeniPravacNosenja, nullptr},
        {&SZadnjiUnosMreza::m_bPrimeniSvudaGlavnaKota, nullptr},
        {&SZadnjiUnosMreza::m_bPrimeniAutoB, nullptr},
        {&SZadnjiUnosMreza::m_bPrimeniAutoL, nullptr},
        {&SZadnjiUnosMreza::m_bPrimeniCikCakStrana, nullptr},
    };
    // Ties the table to 28 cases, 13 that change a record and 15 that do not, so a row cannot drop
    // out unnoticed.
    static_assert(std::size(slucajevi) == 28);
    for (auto const& s : slucajevi)
    {
        const std::string posle = s.posle ? s.posle : pre;
        SCOPED_TRACE(posle);
        pregled->m_mreze.RemoveAll();
        Dodaj(Zapis(Oblast(10, 7.5)));
        // The second mesh shows that a value goes into every record and not just the first.
        Dodaj(Zapis(Oblast(5, 5)));
        ASSERT_EQ(pre, opis(Prva()));
        // Both switches are set to the opposite of what ApplyValues must leave. Even a flag that
        // changes no value has to hide the sheets and ask for a new tiling.
        pregled->SetShowSheets(true);
        g.m_bPonovoPoplocati = false;
        g.*s.zastavica = true;
        pregled->ApplyValues();
        // The flag is taken back at once, so that each case runs with one flag alone.
        g.*s.zastavica = false;
        EXPECT_EQ(posle, opis(pregled->m_mreze[0]));
        EXPECT_EQ(posle, opis(pregled->m_mreze[1]));
        EXPECT_FALSE(pregled->GetShowSheets());
        EXPECT_TRUE(g.m_bPonovoPoplocati);
    }
    // The zig-zag side follows "along B".
    pregled->m_mreze.RemoveAll();
    Dodaj(Zapis(Oblast(10, 7.5)));
    g.m_bPrimeniCikCakPop = true;
    g.m_bCikCakPoB = true;
    pregled->ApplyValues();
    // Along B gives side 0. The table above, with "along B" off, gave side 1.
    EXPECT_EQ(0, Prva().m_poplocavanje.GetCikCakStrana());
}

TEST_F(EditWithCmndGCSerijaMrezeTest, RetileTilesEveryMeshOutsideTheDrawingAndShowsTheSheets)
{
    Dodaj(Zapis(Oblast(10, 7.5)));
    // A strip 2 wide, less than the sheet's B of 2.15, so a single column covers it and there is
    // nothing to shift in a zig-zag.
    CEditMrezeData uska = Zapis(Oblast(2, 7.5));
    uska.m_poplocavanje.SetCikCakPop(1);
    Dodaj(uska);
    // Both switches start opposite to what Retile must leave: sheets shown and no tiling pending.
    pregled->SetShowSheets(false);
    gZadnjiUnosSerijeMreza.m_bPonovoPoplocati = true;
    // Counts the entities of the model space. The preview must keep the sheets in its records and
    // put nothing into the drawing.
    auto entiteta = [&]
    {
        int n = 0;
        for (CEntityIterator it(&m_db, ACDB_MODEL_SPACE); !it.is_done(); it.next())
            ++n;
        return n;
    };
    const int pre = entiteta();
    pregled->Retile();
    EXPECT_EQ(pre, entiteta());
    EXPECT_TRUE(pregled->GetShowSheets());
    EXPECT_FALSE(gZadnjiUnosSerijeMreza.m_bPonovoPoplocati);
    // Five columns, 2.00 apart, times two rows, 5.70 apart.
    EXPECT_EQ(10, (int)Prva().m_tabli.GetSize());
    EXPECT_EQ(1, Prva().m_nStanjePoplocanosti);
    // Zig-zag on a strip narrower than a sheet cannot be met; its sheets are still there.
    EXPECT_EQ(0, pregled->m_mreze[1].m_bCikCak);
    // One column of two rows. The missed condition is reported through m_bCikCak and does not cost
    // the mesh its sheets.
    EXPECT_EQ(2, (int)pregled->m_mreze[1].m_tabli.GetSize());
    // Retile passes the tolerance 0.05 and takes the metres per unit from the last input. The
    // tiling keeps the arguments of its last run, which is where they are read from.
    EXPECT_DOUBLE_EQ(0.05, CPoplocavanje::gm_poslednjePoplocavanje.dToler);
    EXPECT_DOUBLE_EQ(1.0, CPoplocavanje::gm_poslednjePoplocavanje.dMetaraPoJedinici);
}

TEST_F(EditWithCmndGCSerijaMrezeTest, ApplyDiagonalOnlyWithItsFlagIntoEveryMeshAndSheetWithoutTiling)
{
    Dodaj(Zapis(Oblast(10, 7.5)));
    Dodaj(Zapis(Oblast(4, 6)));
    pregled->Retile();
    // The number of tilings so far. It must be the same after both calls of ApplyDiagonal, which
    // changes the sheets in place.
    const int poziva = (int)CPoplocavanje::gm_svaPoplocavanja.size();
    auto dijagonale = [&]
    {
        // Each mesh gives its own diagonal, a colon and then one digit for each sheet, so "1:11 "
        // is a mesh with diagonal 1 and two sheets that follow it.
        std::string s;
        for (int i = 0; i < pregled->m_mreze.GetSize(); ++i)
        {
            s += std::to_string(pregled->m_mreze[i].m_nDijagonala) + ":";
            for (int k = 0; k < (int)pregled->m_mreze[i].m_tabli.GetSize(); ++k)
                s += std::to_string(pregled->m_mreze[i].m_tabli[k].GetDijagonala());
            s += " ";
        }
        return s;
    };
    gZadnjiUnosSerijeMreza.m_nDijagonala = 1;
    // The value is already entered but not marked to be applied, so nothing may change yet.
    pregled->ApplyDiagonal();
    EXPECT_EQ("0:0000000000 0:00 ", dijagonale());
    gZadnjiUnosSerijeMreza.m_bPrimeniDijagonala = true;
    pregled->ApplyDiagonal();
    // Both the record and its sheets get the value. With the record alone the picture would stay
    // behind until the next tiling; with the sheets alone the next tiling would bring the old
    // diagonal back.
    EXPECT_EQ("1:1111111111 1:11 ", dijagonale());
    EXPECT_EQ(poziva, (int)CPoplocavanje::gm_svaPoplocavanja.size());
    EXPECT_TRUE(pregled->GetShowSheets());
}

TEST_F(EditWithCmndGCSerijaMrezeTest, ANoticeOverThePictureForAMissedConditionOrAnInvalidContour)
{
    // The notice's underline is the only pure red of the picture (Obavestenje, at y 18).
    auto podvuceno = [&]
    {
        // Paints afresh on each call, so the answer goes with the state at that moment. Only rows
        // 17 to 19 are searched, across the full width.
        Nacrtaj();
        const SnimakProzora s(pregled->m_hWnd);
        return Broj(s, RGB(0xE0, 0, 0), CRect(0, 17, kSirina, 20)) > 0;
    };
    // A plain tiling meets what it was asked, though the engine answers 0 for both conditions.
    Dodaj(Zapis(Oblast(2, 7.5)));
    pregled->Retile();
    ASSERT_EQ(0, Prva().m_bCikCak);
    EXPECT_FALSE(podvuceno());
    // Now the zig-zag is really asked for, on a strip that takes only one column. The same answer
    // 0 from the engine therefore counts as a missed condition.
    gZadnjiUnosSerijeMreza.m_bPrimeniCikCakPop = true;
    gZadnjiUnosSerijeMreza.m_bCikCakPop = true;
    gZadnjiUnosSerijeMreza.m_bCikCakPoB = true;
    pregled->ApplyValues();
    pregled->Retile();
    ASSERT_EQ(0, Prva().m_bCikCak);
    EXPECT_TRUE(podvuceno());
    Snimi("cmdmeshes_serija_obavestenje.png");
    // Takes away the first reason by hand and leaves the invalid contour as the only one, so each
    // reason is shown to bring up the notice by itself.
    Prva().m_bCikCak = 1;
    pregled->m_bIspravnaGeometrija = 0;
    EXPECT_TRUE(podvuceno());
    // The anchorage display writes none.
    pregled->m_bSidrenje = 1;
    // The contour is still marked invalid here, so it is the anchorage switch alone that keeps the
    // notice away.
    EXPECT_FALSE(podvuceno());
}

TEST_F(EditWithCmndGCSerijaMrezeTest, FindNearestSideSearchesTheFirstMeshOuterContourFirst)
{
    // Values that no side in this test has, to show that a search without a result leaves both
    // arguments untouched.
    unsigned kljuc = 77;
    int krug = 5;
    EXPECT_FALSE(pregled->FindNearestSide(CTacka2d(0, 0), kljuc, krug));
    CEditMrezeData prazna = Zapis(Oblast(10, 6));
    // Only the initial area is emptied, while the current one stays. The search fails all the
    // same, so it runs on the outline as loaded.
    prazna.m_pocetnaOblast = CPovrsina3d();
    Dodaj(prazna);
    EXPECT_FALSE(pregled->FindNearestSide(CTacka2d(0, 0), kljuc, krug));
    EXPECT_EQ(77u, kljuc);
    EXPECT_EQ(5, krug);

    // 10 x 6, a square hole (2, 2)-(4, 4) and a circular one about (7, 3) of radius 1; a second
    // mesh far off is never searched.
    pregled->m_mreze.RemoveAll();
    Dodaj(Zapis(Oblast(10, 6, {Pravougaonik(2, 2, 4, 4), Krug(CTacka2d(7, 3), 1)})));
    Dodaj(Zapis(Oblast(100, 100)));
    using K = CEditWithCmndGCSerijaMreze;
    // A key is made of the ring and the segment: ring 0 is the outer contour and the holes follow
    // in the order they were added. krug is 1 when the side found is an arc. The point (3, 1) lies
    // 1 from both the bottom side and the square hole, and the outer contour wins. For (50, 50)
    // the nearest point is the corner (10, 6), shared by sides 1 and 2, and the lower one wins;
    // the point also lies inside the second mesh, which must not matter.
    const struct
    {
        double x, y;
        unsigned kljuc;
        int krug;
    } slucajevi[] = {
        {5, -1, K::Kljuc(0, 0), 0},
        {11, 3, K::Kljuc(0, 1), 0},
        {5, 5.9, K::Kljuc(0, 2), 0},
        {-3, 3, K::Kljuc(0, 3), 0},
        {3, 2.1, K::Kljuc(1, 0), 0},
        {3.9, 3, K::Kljuc(1, 1), 0},
        {7, 3.8, K::Kljuc(2, 0), 1},
        {7, 2.2, K::Kljuc(2, 1), 1},
        // Equally near: the lower segment, then the outer contour before a hole.
        {-1, -1, K::Kljuc(0, 0), 0},
        {3, 1, K::Kljuc(0, 0), 0},
        {50, 50, K::Kljuc(0, 1), 0},
    };
    for (auto const& s : slucajevi)
    {
        SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
        ASSERT_TRUE(pregled->FindNearestSide(CTacka2d(s.x, s.y), kljuc, krug));
        EXPECT_EQ(s.kljuc, kljuc);
        EXPECT_EQ(s.krug, krug);
    }
}

TEST_F(EditWithCmndGCSerijaMrezeTest, ALeftClickPicksASideOnlyOfASingleMeshInTheNormalMode)
{
    Dodaj(Zapis(Oblast(10, 6, {Krug(CTacka2d(7, 3), 1)})));
    Nacrtaj();
    // SendMessage returns only when the window has handled the click, so the result can be read
    // straight after it. The point is given in area coordinates and needs the mapping set by
    // Nacrtaj.
    auto klik = [&](double x, double y)
    {
        const CPoint p = Tacka(x, y);
        pregled->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        pregled->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    };
    klik(9.9, 3);
    EXPECT_EQ(CEditWithCmndGCSerijaMreze::Kljuc(0, 1), pregled->m_nIzabraniSegment);
    EXPECT_EQ(std::vector<int>{0}, obavestenja.izabrani);
    // The same right side again: the selection does not change, so no second notice is sent.
    klik(9.8, 2);
    EXPECT_EQ(std::vector<int>{0}, obavestenja.izabrani);
    // Near the top of the round hole, 0.1 inside it. The notice carries 1 because the side is an
    // arc.
    klik(7, 3.9);
    EXPECT_EQ(CEditWithCmndGCSerijaMreze::Kljuc(1, 0), pregled->m_nIzabraniSegment);
    EXPECT_EQ((std::vector<int>{0, 1}), obavestenja.izabrani);

    // Two clicks that must be ignored, the first because the highlight mode is on, the second
    // because there are two meshes. Both fall on the bottom side, which would otherwise become the
    // selected one.
    pregled->m_nRezimIsticanja = 1;
    klik(5, 0.1);
    pregled->m_nRezimIsticanja = 0;
    Dodaj(Zapis(Oblast(10, 6)));
    klik(5, 0.1);
    EXPECT_EQ(CEditWithCmndGCSerijaMreze::Kljuc(1, 0), pregled->m_nIzabraniSegment);
    EXPECT_EQ((std::vector<int>{0, 1}), obavestenja.izabrani);
}

// A left click with Ctrl starts the view's zoom window, which the next click closes.
TEST_F(EditWithCmndGCSerijaMrezeTest, ACtrlClickZoomsAWindow)
{
    Dodaj(Zapis(Oblast(10, 6)));
    Nacrtaj();
    // Held as a copy, since the view's window changes with the zoom and a reference would show the
    // new one on both sides of the comparison.
    const CGabarit2d pre = pregled->GetGC()->GetWorldWindow();
    ui::test::MouseClick(pregled->m_hWnd, Tacka(2, 1), ui::test::Button::Left, MK_CONTROL);
    ui::test::MouseClick(pregled->m_hWnd, Tacka(4, 3));
    // Painting comes before the reading, so that the window compared is the one in use after the
    // zoom.
    ui::test::Paint(pregled->m_hWnd);
    const CGabarit2d& posle = pregled->GetGC()->GetWorldWindow();
    EXPECT_LT(posle.GetDeltaX(), pre.GetDeltaX() / 2);
    // The clicks at (2, 1) and (4, 3) have their middle at (3, 2). The view keeps its own
    // proportions and may be wider than the 2 x 2 window, so only the middle and the rough size
    // are checked.
    EXPECT_NEAR(3, (posle.GetMinTeme().GetX() + posle.GetMaxTeme().GetX()) / 2, 0.5);
    EXPECT_NEAR(2, (posle.GetMinTeme().GetY() + posle.GetMaxTeme().GetY()) / 2, 0.5);
}

TEST_F(EditWithCmndGCSerijaMrezeTest, SideOffsetsAreAbsoluteFromTheInitialRingAndRefusedOntoTheContour)
{
    // 1000 x 600 from the side (0,0)-(1000,0), a hole (400,200)-(600,400).
    Dodaj(Zapis(Oblast(1000, 600, {Pravougaonik(400, 200, 600, 400)})));
    // The area is measured anew at each call, without the holes: 1000 x 600 less 200 x 200 gives
    // 560000 at the start.
    auto povrsina = [&] { return Prva().m_oblast.GetPovrsina2d().Povrsina(CToler::gDefltTol); };
    const double cela = povrsina();

    pregled->m_nIzabraniSegment = CEditWithCmndGCSerijaMreze::Kljuc(0, 0);
    pregled->m_ofseti[CEditWithCmndGCSerijaMreze::Kljuc(0, 0)] = -50;
    // The same offset is applied twice. It counts from the initial side, so the height must stay
    // 650; added to the current side, it would give 700 after the second pass.
    for (int i = 0; i < 2; ++i)
    {
        pregled->ApplySideOffsets();
        const CGabarit2d g = Gabarit(Prva().m_oblast);
        EXPECT_NEAR(1000, g.GetMaxTeme().GetX() - g.GetMinTeme().GetX(), 1e-9);
        EXPECT_NEAR(650, g.GetMaxTeme().GetY() - g.GetMinTeme().GetY(), 1e-9);
        EXPECT_NEAR(-50, g.GetMinTeme().GetY(), 1e-9);
    }
    EXPECT_NEAR(cela + 50 * 1000, povrsina(), 1e-6);
    // The changed area is also written into the last input, so that the dialog and the preview
    // hold the same one.
    EXPECT_NEAR(cela + 50 * 1000, gZadnjiUnosSerijeMreza.m_oblast.GetPovrsina2d().Povrsina(CToler::gDefltTol),
                1e-6);
    // One notice for each call, even when the second changes nothing, and each time the switch was
    // already set.
    EXPECT_EQ((std::vector<int>{1, 1}), obavestenja.ispravnaPriObavestenju);

    // +50 on a side of the hole makes the mesh smaller too; the outer contour keeps its offset.
    pregled->m_nIzabraniSegment = CEditWithCmndGCSerijaMreze::Kljuc(1, 0);
    pregled->m_ofseti[CEditWithCmndGCSerijaMreze::Kljuc(1, 0)] = 50;
    pregled->ApplySideOffsets();
    // The bottom of the hole moves down from 200 to 150. The hole grows by 50 x 200, and the area
    // goes from 610000 to 600000. The first side keeps its -50.
    EXPECT_NEAR(cela + 50 * 1000 - 50 * 200, povrsina(), 1e-6);
    EXPECT_EQ(1, pregled->m_bIspravnaGeometrija);

    // A hole pushed onto the outer contour: the area stays, the switch is 0 by the time the
    // dialog hears of it, and the selected side is not drawn.
    pregled->m_ofseti[CEditWithCmndGCSerijaMreze::Kljuc(1, 0)] = 300;
    // The offset of 300 would take the hole's bottom to 200 - 300 = -100, past the outer contour,
    // which now stands at -50. The whole change is refused and the area last accepted remains.
    const double pre = povrsina();
    pregled->ApplySideOffsets();
    EXPECT_DOUBLE_EQ(pre, povrsina());
    EXPECT_EQ(0, pregled->m_bIspravnaGeometrija);
    EXPECT_EQ(0, obavestenja.ispravnaPriObavestenju.back());
    Nacrtaj();
    {
        const SnimakProzora s(pregled->m_hWnd);
        EXPECT_EQ(0, Broj(s, kIzabrana));
        // While the contour is invalid, the current outline at y = -50 is left out as well. The
        // initial one at y = 0 is still drawn, in the auxiliary colour.
        EXPECT_FALSE(Ima(s, 500, -50, AcedGetRGB(kBojaMreze)));
        EXPECT_TRUE(Ima(s, 500, 0, kPomocna));
    }
    // An acceptable offset makes the geometry valid again. It counts from the initial 200 and not
    // from the earlier 150, so the hole's bottom comes to 190 and the area to 610000 - 2000 =
    // 608000.
    pregled->m_ofseti[CEditWithCmndGCSerijaMreze::Kljuc(1, 0)] = 10;
    pregled->ApplySideOffsets();
    EXPECT_EQ(1, pregled->m_bIspravnaGeometrija);
    EXPECT_NEAR(cela + 50 * 1000 - 10 * 200, povrsina(), 1e-6);
    Nacrtaj();
    const SnimakProzora s(pregled->m_hWnd);
    // The selected side is drawn where it was loaded, at 200, and the moved contour at 190 in the
    // mesh colour.
    EXPECT_TRUE(Ima(s, 500, 200, kIzabrana));
    EXPECT_TRUE(Ima(s, 500, 190, AcedGetRGB(kBojaMreze)));
}

TEST_F(EditWithCmndGCSerijaMrezeTest, TheReferenceSheetOfASingleMeshWithItsSlope)
{
    // The sheet 3 x 2 at (2, 1.5) inside a 10 x 6 area.
    CEditMrezeData z = Zapis(Oblast(10, 6));
    z.m_refTabla.SetRefTacka(CTacka2d(2, 1.5));
    z.m_refTabla.SetOrijentacija(CVektor(3, 0, 0));
    z.m_refTabla.SetUpravan(CVektor(0, 2, 0));
    // At 30 degrees a side along the slope is drawn shortened by the cosine: 3 becomes 2.598, so
    // the right side stands at x = 4.598 instead of 5.
    z.m_refTabla.SetUgaoNagiba(std::numbers::pi / 6);
    z.m_refTabla.SetPravacNagiba(0);
    Dodaj(z);
    Nacrtaj();
    {
        const SnimakProzora s(pregled->m_hWnd);
        const double kraj = 2 + 3 * std::cos(std::numbers::pi / 6);
        EXPECT_TRUE(Ima(s, kraj, 2.5, kPomocna));
        EXPECT_FALSE(Ima(s, 5, 2.5, kPomocna));
        // The left side goes through the reference point and does not move with the slope.
        EXPECT_TRUE(Ima(s, 2, 2.5, kPomocna));
        // Five pixels wide.
        const CPoint p = Tacka(2, 2.5);
        // Read without the usual tolerance of a pixel, because the width itself is checked: two
        // pixels on each side of the middle one.
        EXPECT_EQ(kPomocna, s(p.x - 2, p.y));
        EXPECT_EQ(kPomocna, s(p.x + 2, p.y));
        Snimi("cmdmeshes_serija_ref_tabla.png");
    }
    // Along L the L side is shortened; with two meshes there is none.
    Prva().m_refTabla.SetPravacNagiba(1);
    Nacrtaj();
    {
        const SnimakProzora s(pregled->m_hWnd);
        // Now the height is shortened, from 2 to 1.732, so the top side stands at 3.232 and
        // nothing is drawn at the full height of 3.5.
        EXPECT_TRUE(Ima(s, 3.5, 1.5 + 2 * std::cos(std::numbers::pi / 6), kPomocna));
        EXPECT_FALSE(Ima(s, 3.5, 3.5, kPomocna));
    }
    Dodaj(Zapis(Oblast(1, 1)));
    Nacrtaj();
    const SnimakProzora s(pregled->m_hWnd);
    // The reference sheet is drawn for a single mesh only. The second mesh removes it, although
    // the first is unchanged.
    EXPECT_FALSE(Ima(s, 2, 2.5, kPomocna));
}

TEST_F(EditWithCmndGCSerijaMrezeTest, SheetsInTheMeshColourDiagonalsInTheSecondAndTheSelectedSide)
{
    const COLORREF mreza = AcedGetRGB(kBojaMreze), dijagonala = AcedGetRGB(kBojaDijagonale);
    Dodaj(Zapis(Oblast(10, 7.5)));
    // The initial outline stays where the dialog loaded it when the area grows upwards.
    PomeriIPoplocaj(CEditWithCmndGCSerijaMreze::Kljuc(0, 2), -0.7);
    // The helper has left the raised top side selected. Another side is chosen here so that its
    // colour does not cover the initial outline checked at y = 7.5.
    pregled->m_nIzabraniSegment = CEditWithCmndGCSerijaMreze::Kljuc(0, 1);
    Nacrtaj();
    Snimi("cmdmeshes_serija_mreza.png");
    const SnimakProzora s(pregled->m_hWnd);
    EXPECT_TRUE(Ima(s, 5, 7.5, kPomocna));
    // The offset of -0.7 moves the top side outwards, from 7.5 to 8.2.
    EXPECT_TRUE(Ima(s, 5, 8.2, mreza));
    // The first sheet's right side and its diagonal from (0, 0) to (2.15, 6).
    EXPECT_TRUE(Ima(s, 2.15, 2.5, mreza));
    EXPECT_TRUE(Ima(s, 2.15 / 2, 3, dijagonala));
    // On the same vertical line, but halfway between the sheet's middle and its top, where the
    // diagonal does not pass.
    EXPECT_FALSE(Ima(s, 2.15 / 2, 4.5, dijagonala));
    EXPECT_TRUE(Ima(s, 10, 3.5, kIzabrana));

    // Hidden sheets: only the outlines.
    gZadnjiUnosSerijeMreza.m_bPrimeniB = true;
    // The same B as before. The values do not change, but applying them hides the sheets until the
    // next tiling.
    gZadnjiUnosSerijeMreza.m_dB = 2.15;
    pregled->ApplyValues();
    Nacrtaj();
    const SnimakProzora bez(pregled->m_hWnd);
    EXPECT_FALSE(Ima(bez, 2.15, 2.5, mreza));
    EXPECT_EQ(0, Broj(bez, dijagonala));
}

TEST_F(EditWithCmndGCSerijaMrezeTest, ACommonDiagonalSpansTheCurrentAreaOnTheFirstSheetOnly)
{
    StilSaZajednickomDijagonalom(0);
    const COLORREF dijagonala = AcedGetRGB(kBojaDijagonale);
    CEditMrezeData z = Zapis(Oblast(10, 7.5));
    // The record refers to the style by its name, which must match the one given by the helper.
    z.m_strStilKotiranja = L"Zajednicka";
    Dodaj(z);
    // The area grown by 2.5 downwards: 10 x 10 from (0, -2.5).
    PomeriIPoplocaj(CEditWithCmndGCSerijaMreze::Kljuc(0, 0), -2.5);
    Nacrtaj();
    Snimi("cmdmeshes_serija_zajednicka.png");
    const SnimakProzora s(pregled->m_hWnd);
    // The diagonal of the grown area runs from (0, -2.5) to (10, 7.5), so y = x - 2.5, which gives
    // 5 at 7.5 and 0 at 2.5. The diagonal of the area as loaded would pass (7.5, 5.625).
    EXPECT_TRUE(Ima(s, 7.5, 5, dijagonala));
    EXPECT_TRUE(Ima(s, 2.5, 0, dijagonala));
    // Not the diagonal of the area as loaded, nor a sheet's own.
    EXPECT_FALSE(Ima(s, 7.5, 5.625, dijagonala));
    EXPECT_FALSE(Ima(s, 2.0 + 2.15 / 2, 0.5, dijagonala));
}

TEST_F(EditWithCmndGCSerijaMrezeTest, AContourOnlyStyleDrawsTheSheetsInTheContrastColour)
{
    // The argument 1 turns on the contour-only switch together with the common diagonal.
    StilSaZajednickomDijagonalom(1);
    CEditMrezeData z = Zapis(Oblast(10, 7.5));
    z.m_strStilKotiranja = L"Zajednicka";
    Dodaj(z);
    pregled->Retile();
    Nacrtaj();
    // The contrast colour is asked from the view's own context, as it is a named colour of that
    // context and not one of the settings. The check after it makes sure that it differs from the
    // mesh colour, or the pixels below would prove nothing.
    const COLORREF kontrast = (COLORREF)pregled->GetGC()->GetDiscreteColor(CGfxContext::ContrastMedium);
    ASSERT_NE(kontrast, AcedGetRGB(kBojaMreze));
    const SnimakProzora s(pregled->m_hWnd);
    EXPECT_TRUE(Ima(s, 2.15, 3, kontrast));
    EXPECT_FALSE(Ima(s, 2.15, 3, AcedGetRGB(kBojaMreze)));
    // The outline of the area keeps the mesh colour; only the sheets inside it change theirs.
    EXPECT_TRUE(Ima(s, 3, 7.5, AcedGetRGB(kBojaMreze)));
}

TEST_F(EditWithCmndGCSerijaMrezeTest, TheAnchorageArrowPointsOutOfTheViewTenPixelsInside)
{
    Dodaj(Zapis(Oblast(10, 6)));
    // A zig-zag asked for and not met would bring up the notice in the normal display. Here the
    // arrow must stand alone.
    Prva().m_poplocavanje.SetCikCakPop(1);
    Prva().m_bCikCak = 0;
    pregled->m_bSidrenje = 1;
    pregled->m_pravacB = CVektor2d(1, 0);
    pregled->m_pravacL = CVektor2d(0, 1);
    const COLORREF crvena = RGB(255, 0, 0);
    // 1 takes the direction along B, so the arrow points to the right; 0 takes the one along L,
    // and it points up.
    for (int izbor : {1, 0})
    {
        SCOPED_TRACE(izbor);
        pregled->m_nPravacSidrenja = izbor;
        Nacrtaj();
        const SnimakProzora s(pregled->m_hWnd);
        CCmndGfxContext* gc = pregled->GetGC();
        const CGabarit2d v = gc->GetVisibleWorldWindow();
        // Pixel rows grow downwards, so the lower world corner has the larger y. That is why
        // heights below are taken as mn.y - mx.y and the upward tip lies at mx.y + 10.
        const CPoint mn = gc->ToDisplayDevice(v.GetMinTeme()), mx = gc->ToDisplayDevice(v.GetMaxTeme());
        const CPoint c((mn.x + mx.x) / 2, (mn.y + mx.y) / 2);
        // The tip 10 px inside the border on the ray from the centre, the shaft going back in.
        const CPoint vrh = izbor == 1 ? CPoint(mx.x - 10, c.y) : CPoint(c.x, mx.y + 10);
        EXPECT_TRUE(Ima(s, vrh, crvena));
        // The shaft a quarter of the shorter side of the shrunk view back, the barbs a tenth at 22°.
        const double u = std::min(mx.x - mn.x, mn.y - mx.y) - 20;
        // u is the shorter side of the view less 10 pixels at each end. With a shorter side of 320
        // it is 300, the shaft 75 and each barb 30 pixels long.
        const double k = std::cos(22 * std::numbers::pi / 180), z = std::sin(22 * std::numbers::pi / 180);
        // Gives a point so many pixels behind the tip and so many to its side, for either
        // direction, so the same checks serve both arrows.
        auto nazad = [&](double duz, double popreko)
        {
            return izbor == 1 ? CPoint(vrh.x - (int)duz, vrh.y + (int)popreko)
                              : CPoint(vrh.x + (int)popreko, vrh.y + (int)duz);
        };
        // The end of the shaft is held from two sides: red 2 pixels before it and no longer red 3
        // pixels beyond it.
        EXPECT_TRUE(Ima(s, nazad(0.25 * u - 2, 0), crvena));
        EXPECT_FALSE(Ima(s, nazad(0.25 * u + 3, 0), crvena));
        EXPECT_TRUE(Ima(s, nazad(0.1 * u * k, 0.1 * u * z), crvena));
        EXPECT_TRUE(Ima(s, nazad(0.1 * u * k, -0.1 * u * z), crvena));
        // And end there.
        EXPECT_FALSE(Ima(s, nazad(0.1 * u * k + 4 * k, 0.1 * u * z + 4 * z), crvena));
        EXPECT_FALSE(Ima(s, nazad(0.1 * u * k + 4 * k, -0.1 * u * z - 4 * z), crvena));
        // The half of the window behind the centre must be free of red. The shaft takes only a
        // quarter of u and starts near the border, so it does not reach the centre.
        EXPECT_EQ(0,
                  Broj(s, crvena, izbor == 1 ? CRect(0, 0, c.x, kVisina) : CRect(0, c.y, kSirina, kVisina)));
        EXPECT_EQ(0, Broj(s, kIzabrana));
        if (izbor == 1) Snimi("cmdmeshes_serija_sidrenje.png");
    }
}

TEST_F(EditWithCmndGCSerijaMrezeTest, HighlightModeDrawsTheDrawingsMeshesWithTheirSheets)
{
    auto* m = new CMreza(Q188(Oblast(10, 7.5)));
    CPozicijaMreze pozicija;
    CPoplocavanje(*m, pozicija, 1.0, 0.05).Poplocaj(nullptr, nullptr, nullptr);
    U(m_mreze, 0, m);
    // A record with an outline of its own, which would show in the auxiliary colour if the
    // highlight mode still drew the records.
    Dodaj(Zapis(Oblast(40, 40)));
    // The drawing's own entities are switched off in the normal mode and on in the highlight mode,
    // so the switch is asked before and after the change.
    EXPECT_FALSE(pregled->GetPrekidac()->IsDrawingApplicable());
    pregled->m_nRezimIsticanja = 2;
    EXPECT_TRUE(pregled->GetPrekidac()->IsDrawingApplicable());
    // The key is the id under which the mesh was put into the drawing above, and 1 marks it as
    // highlighted.
    pregled->m_istaknute.SetAt(m_mreze.AsInt64(), 1);
    // The switch hides the sheets of the records only. It stays off through the painting, yet the
    // drawing's mesh shows its sheets.
    pregled->SetShowSheets(false);
    Nacrtaj();
    EXPECT_FALSE(pregled->GetShowSheets());
    const SnimakProzora s(pregled->m_hWnd);
    // The records are not drawn; the drawing's mesh is, with its inner sheet sides.
    EXPECT_EQ(0, Broj(s, kPomocna));
    const COLORREF okvir = pregled->m_crtez.m_olovka.m_crBoja;
    // The sheet side may come in the preview's pen colour or in the mesh colour of the settings;
    // either one proves that the inner sides are drawn.
    EXPECT_TRUE(Ima(s, 2.15, 3, okvir) || Ima(s, 2.15, 3, AcedGetRGB(kBojaZapisa)));
}

// Retiling lays the sheets from the record's reference sheet: with its corner at x = 1 the
// columns (B 2.15, lap 0.15) start every 2.00 from there, not from the area's corner.
TEST_F(EditWithCmndGCSerijaMrezeTest, RetileLaysTheSheetsFromTheRecordsReferenceSheet)
{
    for (double x : {0.0, 1.0})
    {
        SCOPED_TRACE(x);
        pregled->m_mreze.RemoveAll();
        CEditMrezeData z = Zapis(Oblast(10, 7.5));
        z.m_refTabla.SetRefTacka(CTacka2d(x, 0));
        Dodaj(z);
        pregled->Retile();
        // The left edges of the whole sheets, in hundredths and rounded, so they compare as whole
        // numbers. The set joins the sheets of one column into a single entry.
        std::set<long> kolone;
        for (const CTabla& t : Prva().m_tabli)
            kolone.insert(std::lround(
                t.GetGeometrijaCeleTable(Prva().m_refTabla).GetGabarit().GetMinTeme().GetX() * 100));
        // From x = 1 the columns stand at 1, 3, 5, 7 and 9, and one more at -1 covers the strip
        // from 0 to 1. From 0 the column at 8 reaches 10.15, so none is needed at 10.
        const std::set<long> ocekivano =
            x == 0 ? std::set<long>{0, 200, 400, 600, 800} : std::set<long>{-100, 100, 300, 500, 700, 900};
        EXPECT_EQ(ocekivano, kolone);
    }
}
// Retiling lays the sheets of each record's own sizes (B along x, L along y, the laps between):
// a 10 x 7.5 area takes 5 columns of 2.15 and as many rows as L with its lap needs.
TEST_F(EditWithCmndGCSerijaMrezeTest, RetileLaysSheetsOfTheRecordsSizes)
{
    struct Slucaj
    {
        double B, L;
        int kolona, redova;
    };
    // The step is the size less its lap. An L of 3.75 gives 3.45, so the rows stand at 0, 3.45 and
    // 6.9. An L of 2.0 gives 1.7 and five rows, the last at 6.8. A B of 3.15 gives 3.0 and columns
    // at 0, 3, 6 and 9.
    const Slucaj slucajevi[] = {{2.15, 6.0, 5, 2}, {2.15, 3.75, 5, 3}, {3.15, 6.0, 4, 2}, {2.15, 2.0, 5, 5}};
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(std::to_string(s.B) + " x " + std::to_string(s.L));
        pregled->m_mreze.RemoveAll();
        CEditMrezeData z = Zapis(Oblast(10, 7.5));
        z.m_dB = s.B;
        z.m_dL = s.L;
        // The vectors get the same lengths as the sizes above; the record holds both and they have
        // to agree.
        z.m_refTabla.SetOrijentacija(CVektor(s.B, 0, 0));
        z.m_refTabla.SetUpravan(CVektor(0, s.L, 0));
        // No sheets and no tiled state are left in the record, so what is found afterwards comes
        // from Retile.
        z.m_tabli.RemoveAll();
        z.m_nStanjePoplocanosti = 0;
        Dodaj(z);
        pregled->Retile();
        EXPECT_EQ(1, Prva().m_nStanjePoplocanosti);
        std::set<long> kolone, redovi;
        for (const CTabla& t : Prva().m_tabli)
        {
            const CGabarit2d g = t.GetGeometrijaCeleTable(Prva().m_refTabla).GetGabarit();
            kolone.insert(std::lround(g.GetMinTeme().GetX() * 100));
            redovi.insert(std::lround(g.GetMinTeme().GetY() * 100));
            // The whole sheet is measured, not the part inside the area, so even those over the
            // edge must have the full size.
            EXPECT_NEAR(s.B, g.GetMaxTeme().GetX() - g.GetMinTeme().GetX(), 1e-9);
            EXPECT_NEAR(s.L, g.GetMaxTeme().GetY() - g.GetMinTeme().GetY(), 1e-9);
        }
        EXPECT_EQ(s.kolona, (int)kolone.size());
        EXPECT_EQ(s.redova, (int)redovi.size());
        // Every column has a sheet in every row: the count rules out doubled sheets as well as
        // gaps.
        EXPECT_EQ(s.kolona * s.redova, (int)Prva().m_tabli.GetSize());
    }
}

// The whole output of the preview for a table of inputs: every mesh's values, area and sheets
// after the values, the tiling, the diagonal and the side offsets, its picture and its notices.
TEST_F(EditWithCmndGCSerijaMrezeTest, WholeOutputOfEachInput)
{
    const auto broj = [](double x)
    {
        char b[32];
        // Amounts under 1e-9 are written as 0, so that rounding noise or a minus sign before zero
        // does not change the text.
        std::snprintf(b, sizeof b, "%.6g", std::abs(x) < 1e-9 ? 0.0 : x);
        return std::string(b);
    };
    const auto tacka = [&](const CTacka2d& t) { return broj(t.GetX()) + "," + broj(t.GetY()); };
    // One input: the meshes, a function that fills in the dialog's values, and the key of a side
    // with its offset. The key bez stands for no side, as 0 is itself a valid one, the bottom of
    // the outer contour.
    struct Slucaj
    {
        const char* ime;
        std::vector<CEditMrezeData> mreze;
        std::function<void(SZadnjiUnosMreza&)> unos;
        unsigned stranica;
        double ofset;
    };
    const unsigned bez = 0xFFFFFFFF;
    // Here the zig-zag is asked for in the record itself. The case "zig-zag asked" brings it in
    // through the dialog's values, so both ways are covered.
    CEditMrezeData cikcak = Zapis(Oblast(10, 7.5));
    cikcak.m_poplocavanje.SetCikCakPop(1);
    const Slucaj slucajevi[] = {
        {"plain", {Zapis(Oblast(10, 7.5))}, [](SZadnjiUnosMreza&) {}, bez, 0},
        {"with a hole and B 2.5",
         {Zapis(Oblast(10, 7.5, {Pravougaonik(4, 3, 6, 5)}))},
         [](SZadnjiUnosMreza& g)
         {
             g.m_bPrimeniB = true;
             g.m_dB = 2.5;
         },
         bez,
         0},
        {"zig-zag along B", {cikcak}, [](SZadnjiUnosMreza&) {}, bez, 0},
        {"zig-zag asked",
         {Zapis(Oblast(10, 7.5))},
         [](SZadnjiUnosMreza& g)
         {
             g.m_bPrimeniCikCakPop = g.m_bCikCakPop = true;
             g.m_bPrimeniCikCakStrana = true;
             g.m_bCikCakPoB = true;
         },
         bez,
         0},
        {"diagonal and laps",
         {Zapis(Oblast(10, 7.5))},
         [](SZadnjiUnosMreza& g)
         {
             g.m_bPrimeniDijagonala = true;
             g.m_nDijagonala = 1;
             g.m_bPrimeniDB = g.m_bPrimeniDL = true;
             g.m_dDB = 0.3;
             g.m_dDL = 0.5;
         },
         bez,
         0},
        {"top side raised",
         {Zapis(Oblast(10, 7.5))},
         [](SZadnjiUnosMreza&) {},
         CEditWithCmndGCSerijaMreze::Kljuc(0, 2),
         -1.5},
        {"hole side onto the outline",
         {Zapis(Oblast(10, 7.5, {Pravougaonik(4, 3, 6, 5)}))},
         [](SZadnjiUnosMreza&) {},
         CEditWithCmndGCSerijaMreze::Kljuc(1, 0),
         5},
        {"two meshes", {Zapis(Oblast(10, 7.5)), Zapis(Oblast(4, 6))}, [](SZadnjiUnosMreza&) {}, bez, 0},
    };
    std::string zapis;
    for (const Slucaj& s : slucajevi)
    {
        SCOPED_TRACE(s.ime);
        pregled->m_mreze.RemoveAll();
        // Offsets are kept by side and would carry over into the next case, so they are cleared
        // together with the selection, the switch, the notices and the input.
        pregled->m_ofseti.RemoveAll();
        pregled->m_nIzabraniSegment = s.stranica == bez ? 0 : s.stranica;
        pregled->m_bIspravnaGeometrija = 1;
        obavestenja.ispravnaPriObavestenju.clear();
        gZadnjiUnosSerijeMreza = SZadnjiUnosMreza();
        gZadnjiUnosSerijeMreza.m_dMetaraPoJedinici = 1.0;
        s.unos(gZadnjiUnosSerijeMreza);
        for (const CEditMrezeData& z : s.mreze)
            Dodaj(z);
        // The values come first and the offsets next, since both change what is to be tiled.
        // Retile then lays the sheets over the final area, and the diagonal is written into sheets
        // that already exist.
        pregled->ApplyValues();
        if (s.stranica != bez)
        {
            pregled->m_ofseti[s.stranica] = s.ofset;
            pregled->ApplySideOffsets();
        }
        pregled->Retile();
        pregled->ApplyDiagonal();
        zapis += "== " + std::string(s.ime) + ": valid " + std::to_string(pregled->m_bIspravnaGeometrija) +
                 " sheets shown " + std::to_string(pregled->GetShowSheets()) + " notices";
        // One digit for each change of offset, the state of the contour as the dialog would have
        // seen it. A case without a side has none.
        for (int n : obavestenja.ispravnaPriObavestenju)
            zapis += " " + std::to_string(n);
        zapis += "\n";
        for (int i = 0; i < pregled->m_mreze.GetSize(); ++i)
        {
            const CEditMrezeData& z = pregled->m_mreze[i];
            const CPodaciPoplocavanja& p = z.m_poplocavanje;
            const CGabarit2d g = Gabarit(z.m_oblast);
            char b[300];
            std::snprintf(b, sizeof b,
                          "mesh %d: B %g L %g diagonal %d auto %d zigzag %d state %d laps %g,%g tolerance %g "
                          "zigzag asked %d,%d area %s..%s sheets %d\n",
                          i, z.m_dB, z.m_dL, z.m_nDijagonala, z.m_bAuto, z.m_bCikCak, z.m_nStanjePoplocanosti,
                          p.GetDB(), p.GetDL(), p.GetToler(), p.GetCikCakPop(), p.GetCikCakStrana(),
                          tacka(g.GetMinTeme()).c_str(), tacka(g.GetMaxTeme()).c_str(),
                          (int)z.m_tabli.GetSize());
            zapis += b;
            for (int k = 0; k < (int)z.m_tabli.GetSize(); ++k)
            {
                const CTabla& t = z.m_tabli[k];
                // The part of the sheet within the area, unlike the whole sheet measured in the
                // tests above. A sheet over the edge therefore shows a smaller extent beside its
                // nominal B and L.
                const CGabarit2d gt = t.GetGeometrija(z.m_refTabla).GetGabarit();
                char bt[160];
                std::snprintf(bt, sizeof bt, "  sheet %s..%s %g x %g d%d whole %d\n",
                              tacka(gt.GetMinTeme()).c_str(), tacka(gt.GetMaxTeme()).c_str(), t.GetB(),
                              t.GetL(), t.GetDijagonala(), t.GetCela());
                zapis += bt;
            }
        }
        Nacrtaj();
        // The picture: its most used colours and their pixels.
        const SnimakProzora slika(pregled->m_hWnd);
        // Every pixel of the window is counted under its colour, which catches a change in the
        // picture without storing the picture itself.
        std::map<COLORREF, int> boje;
        for (int y = 0; y < kVisina; ++y)
            for (int x = 0; x < kSirina; ++x)
                ++boje[slika(x, y)];
        std::vector<std::pair<int, COLORREF>> po;
        // The counts are stored negative so that the plain ascending sort puts the most used
        // colour first. Equal counts go by the colour value, which keeps the order the same in
        // every run.
        for (auto [c, n] : boje)
            po.push_back({-n, c});
        std::sort(po.begin(), po.end());
        zapis += "picture";
        // At most six colours are written, fewer if the picture has fewer.
        for (size_t k = 0; k < po.size() && k < 6; ++k)
        {
            char b[40];
            std::snprintf(b, sizeof b, " %06lx~%d", (unsigned long)po[k].second, -po[k].first);
            zapis += b;
        }
        zapis += "\n";
    }
    // All the cases are checked as one text against the stored sample, so any change in values,
    // sheets, notices or colours shows up in a single comparison.
    uzorak::Proveri("cmdmeshes/tests/uzorci/EditWithCmndGCSerijaMreze.txt", zapis);
}
} // namespace EditWithCmndGCSerijaMrezeTests
