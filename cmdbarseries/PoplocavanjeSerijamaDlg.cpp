/*
 * Edits one CPodaciZaPoplSerSipki record in place, in a dialog built in code whose preview draws
 * from that same record. Opening loads the saved defaults or keeps the data of an earlier showing,
 * then fills the controls. Changes of steel, anchorage or segment data lead to Preracunaj, whose
 * result, together with the preview's offset check, decides whether OK is available. OK computes
 * once more and stores the defaults after success; other exits store none, yet changes already
 * made to the record stay. Fields of direction 1 work on m_Armatura2, those of direction 2 on
 * m_Armatura1.
 */
#include "cmdbarseries/PoplocavanjeSerijamaDlg.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "command/core/KomboOplataIStilova.h"
#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/formworks/DlgPrikazEntiteta.h"
#include "command/splicing/NastavljanjeArmature.h"
#include "command/splicing/PodaciZaDlgNastavljanjeArm.h"
#include "command/tiling/PodaciZaPoplSerSipki.h"
#include "command/tiling/ProracunOblasti.h"
#include "coresvc/Assert.h"
#include "coresvc/ComplexUnit.h"
#include "coresvc/Format.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/Oplata.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/PodaciSipkiPlanaSecenja.h"
#include "entitystore/ProveraVelikihKoordinata.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "ui/DialogTemplate.h"
#include "ui/Pictures.h"
#include "uicontrols/StavrixMessageBox.h"

#include <algorithm>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
const unsigned int kOznakaJedinice = 11000;
const int kDuzina = 0;
// Goes into m_dPoslednjeA when the segments of a contour have different offsets and the field "a
// =" is empty. An ordinary number typed there then differs from the remembered one, so
// OnEditNKillFocus applies it to the whole contour.
const double kRazliciti = 1000000.0;
const wchar_t kInit[] = L"Init";
// Buffer size in characters with the terminator included, so a stored name keeps at most 199
// characters. Reading and writing both depend on it.
const int kTekst = 200;

// The sketches: the first id and how many follow it.
const int kPrvaSlika = 23003, kBrojSlika = 16;
const int kSirinaSlike = 96, kVisinaSlike = 64;

// Builds the dialog template from small helpers, one per kind of control, with positions in dialog
// units. The order of the items matters: Windows takes the tab order and the extent of radio
// groups from it, so a control moved to another place in the list can change both.
ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CPoplocavanjeSerijamaDlg::IDD;
    t.caption = ZA_PREVOD(L"Poplocavanje ploca serijama sipki");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 593, 440};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    // The lists have no CBS_SORT. The code uses the selected index of the steel, formwork and zone
    // lists as an index into its own arrays or as the stored value, which a sorted list would
    // break.
    const DWORD dugme = tab | BS_PUSHBUTTON, kombo = tab | CBS_DROPDOWNLIST | WS_VSCROLL;
    const DWORD edit = tab | WS_BORDER | ES_AUTOHSCROLL, grupa = v | BS_GROUPBOX;
    auto D = [&](int id, const wchar_t* tekst, int x, int y, int w, int h, DWORD dodatno = 0) {
        t.items.push_back({L"Button", tekst, id, dugme | dodatno, 0, RECT{x, y, w, h}});
    };
    auto K = [&](int id, int x, int y, int w) {
        t.items.push_back({L"ComboBox", L"", id, kombo, 0, RECT{x, y, w, 12}});
    };
    // Visibility is taken out of the common style and put back from the argument, so passing 0
    // creates the control hidden while its id still works with GetDlgItem. S does the same for
    // labels.
    auto E = [&](int id, int x, int y, int w, DWORD vidljiv = WS_VISIBLE) {
        t.items.push_back({L"Edit", L"", id, (edit & ~WS_VISIBLE) | vidljiv, 0, RECT{x, y, w, 12}});
    };
    auto S = [&](int id, const wchar_t* tekst, int x, int y, int w, DWORD vidljiv = WS_VISIBLE) {
        t.items.push_back({L"Static", tekst, id, (v & ~WS_VISIBLE) | vidljiv, 0, RECT{x, y, w, 9}});
    };
    auto C = [&](int id, const wchar_t* tekst, int x, int y, int w, DWORD stil) {
        t.items.push_back({L"Button", tekst, id, tab | stil, 0, RECT{x, y, w, 10}});
    };
    // Group boxes last, under the controls they frame.
    std::vector<ui::DialogItem> grupe;
    auto G = [&](int id, const wchar_t* tekst, int x, int y, int w, int h) {
        grupe.push_back({L"Button", tekst, id, grupa, 0, RECT{x, y, w, h}});
    };

    G(-1, ZA_PREVOD(L"Oplata"), 5, 2, 264, 28);
    K(1096, 10, 12, 220);
    D(22009, L"", 236, 11, 28, 14);
    G(-1, ZA_PREVOD(L"Tip armature"), 5, 32, 130, 28);
    K(1010, 10, 42, 120);
    G(-1, ZA_PREVOD(L"Zona"), 139, 32, 130, 28);
    K(23034, 144, 42, 120);
    G(-1, ZA_PREVOD(L"Tip sidrenja"), 5, 62, 86, 28);
    K(23058, 10, 72, 76);
    G(-1, ZA_PREVOD(L"Stil kotiranja"), 95, 62, 120, 28);
    K(1032, 100, 72, 88);
    D(22008, L"", 192, 71, 20, 14);
    G(-1, ZA_PREVOD(L"Izgled"), 219, 62, 50, 28);
    D(23079, L"", 230, 71, 28, 14);

    G(-1, ZA_PREVOD(L"Podaci o armaturi"), 5, 92, 264, 215);
    S(-1, ZA_PREVOD(L"Pravac 1"), 10, 102, 60);
    C(23075, ZA_PREVOD(L"Pravac 2"), 10, 170, 60, BS_AUTOCHECKBOX);
    // The rows of direction 1 from y 112, of direction 2 from y 182.
    struct SPravac
    {
        // Control ids for one direction; y is the top of its first row and the other rows are
        // placed relative to it. The initializers below are positional, so a new field has to be
        // added at the same place in both.
        int y, fi, spisak, razmak, alfa, ugao, dugme, ogranicenje, nabavnaDugme, nabavna, labela, znak,
            odstupanje, koef, procenat, prazno;
    };
    // The first entry is direction 1. Its controls are bound to m_grupa1 and to the fields with
    // suffix 1, which edit m_Armatura2; the second entry edits m_Armatura1. Keep this crossing in
    // mind when adding a field.
    const SPravac pravci[2] = {
        {112, 23051, 23050, 23053, 23054, 2047, 22007, 23060, 23024, 23067, 23092, 23012, 23019, 23027, 23094,
         23096},
        {184, 23043, 23044, 23046, 23047, 2045, 22005, 23068, 23025, 23069, 23093, 23013, 23022, 23028, 23095,
         23097},
    };
    for (const SPravac& p : pravci)
    {
        S(p.fi, L"fi", 10, p.y + 2, 12);
        K(p.spisak, 24, p.y, 50);
        E(p.razmak, 96, p.y, 50);
        S(p.alfa, L"alpha", 150, p.y + 2, 24);
        E(p.ugao, 176, p.y, 50);
        D(p.dugme, L"$$!", 232, p.y - 1, 14, 14);
        S(-1, ZA_PREVOD(L"Ogranicavanje duzina sipki"), 10, p.y + 16, 200);
        K(p.ogranicenje, 10, p.y + 26, 140);
        D(p.nabavnaDugme, L"", 154, p.y + 25, 16, 14);
        E(p.nabavna, 174, p.y + 26, 50);
        S(p.labela, L"", 10, p.y + 44, 130);
        S(p.znak, L"$$\u00b1", 142, p.y + 44, 8);
        E(p.odstupanje, 152, p.y + 42, 40);
        // Takes the same rectangle as the edit before it. Preklop shows one of the two, depending
        // on m_bBezVarPoz, and hides the other.
        E(p.koef, 152, p.y + 42, 40);
        S(p.procenat, L"$$%", 194, p.y + 44, 10);
        S(p.prazno, L"", 206, p.y + 44, 20);
    }

    G(-1, L"", 5, 310, 264, 22);
    C(23074, ZA_PREVOD(L"Generisati konstruktivnu armaturu"), 10, 320, 200, BS_AUTOCHECKBOX);
    G(23040, ZA_PREVOD(L"Podaci o ploci"), 5, 334, 264, 100);
    S(23011, ZA_PREVOD(L"Debljina ploce"), 10, 346, 84);
    E(23039, 96, 344, 40);
    S(23059, ZA_PREVOD(L"Zastitni sloj"), 142, 346, 68);
    E(23057, 212, 344, 40);
    C(23038, ZA_PREVOD(L"Temeljna ploca"), 10, 362, 120, BS_AUTOCHECKBOX);
    S(23073, ZA_PREVOD(L"Povijanje sipki donje zone"), 10, 380, 200);
    D(23071, L"", 10, 392, 40, 36);
    D(23072, L"", 60, 392, 40, 36);

    // A bare edit window that serves as the drawing area: DoDataExchange attaches m_preview to it.
    // It has no tab stop, so the Tab key passes it by.
    t.items.push_back({L"Edit", L"", 23020, v | WS_BORDER, 0, RECT{280, 5, 303, 257}});
    G(-1, ZA_PREVOD(L"Ofset"), 280, 265, 303, 24);
    S(23006, ZA_PREVOD(L"a = "), 286, 275, 18);
    E(23007, 306, 273, 60);
    S(2043, ZA_PREVOD(L"aseg = "), 378, 275, 28);
    E(2044, 408, 273, 60);
    D(23021, ZA_PREVOD(L"Otvor"), 520, 272, 50, 14);

    G(23031, ZA_PREVOD(L"Podaci o selektovanom segmentu"), 280, 292, 303, 122);
    // WS_GROUP here and on the check box 23026 below encloses the two buttons 23063 and 23064, so
    // that choosing one clears the other. A control with WS_GROUP placed between them would split
    // the pair.
    C(23063, ZA_PREVOD(L"Ivica ploce"), 286, 304, 100, BS_AUTORADIOBUTTON | WS_GROUP);
    C(23064, ZA_PREVOD(L"Unutar ploce"), 286, 350, 100, BS_AUTORADIOBUTTON);
    C(23026, ZA_PREVOD(L"Oslonac"), 296, 318, 60, BS_AUTOCHECKBOX | WS_GROUP);
    S(23009, ZA_PREVOD(L"sirina = "), 360, 320, 36);
    E(23033, 398, 318, 36);
    C(23035, ZA_PREVOD(L"Oslonac"), 296, 364, 60, BS_AUTOCHECKBOX);
    S(23014, ZA_PREVOD(L"sirina = "), 360, 366, 36);
    E(23062, 398, 364, 36);
    C(23023, ZA_PREVOD(L"Dodir sa drugom oblasti"), 296, 378, 140, BS_AUTOCHECKBOX);
    C(23029, ZA_PREVOD(L"Smanjena debljina ploce"), 306, 392, 140, BS_AUTOCHECKBOX);
    t.items.push_back({L"Static", L"", 23066, v | SS_BITMAP, 0, RECT{440, 302, 64, 40}});
    D(23030, L"", 540, 302, 28, 14);

    // The slope of the covering plane: always hidden.
    S(23065, ZA_PREVOD(L"Nagib ravni pokrivanja"), 286, 420, 80, 0);
    C(23056, L"$$1", 370, 420, 20, BS_AUTORADIOBUTTON | WS_GROUP);
    C(23055, L"$$2", 392, 420, 20, BS_AUTORADIOBUTTON);
    // Hides the two radio buttons just added, the last and the last but one in the list. An item
    // added between them and these two lines would be hidden in place of one of them.
    t.items.back().style &= ~WS_VISIBLE;
    t.items[t.items.size() - 2].style &= ~WS_VISIBLE;
    E(1079, 414, 420, 30, 0);
    // Closes the radio group that starts at 23056, so the group holds just the two direction
    // buttons.
    t.items.back().style |= WS_GROUP;
    S(2089, L"$$\u00b0", 446, 420, 8, 0);

    // An invisible default button. Enter pressed in an edit field goes to id 1025 in place of
    // IDOK, and OnCommand has no case of its own for it, so a half-typed value does not close the
    // dialog through NaOK.
    D(1025, L"DEF", 0, 0, 10, 10, BS_DEFPUSHBUTTON);
    t.items.back().style &= ~(WS_VISIBLE | BS_PUSHBUTTON);
    D(IDOK, L"OK", 470, 420, 50, 16);
    D(IDCANCEL, L"Cancel", 528, 420, 50, 16);
    t.items.insert(t.items.end(), grupe.begin(), grupe.end());
    return t;
}

// What a sketch shows; -1 for a value that does not matter.
struct SUslov
{
    // The fields stand in the order of the table columns. SlikaUslova makes the same choice in
    // code, from conditions to id, so a changed row needs the matching change there. Example:
    // inside the slab, with support, contact, reduced thickness, upper zone and no foundation is
    // {0, 1, 1, 1, 1, 0}, and SlikaUslova returns 23008 for it.
    int ivica, oslonac, dodir, smanjena, zona, temeljna;
};

// The sketches by id from 23003; 23011 shows no condition of its own.
const SUslov kUslovi[kBrojSlika] = {
    {1, 0, -1, -1, -1, -1}, // 23003
    {1, 1, -1, -1, -1, 0},  // 23004
    {0, 0, 0, -1, -1, -1},  // 23005
    {0, 1, 0, -1, -1, 0},   // 23006
    {0, 0, 1, 0, -1, -1},   // 23007
    {0, 1, 1, 1, 1, 0},     // 23008
    {0, 0, 1, 1, 1, -1},    // 23009
    {0, 1, 1, 0, -1, 0},    // 23010
    {0, 0, 0, 0, -1, -1},   // 23011
    {1, 1, -1, -1, -1, 1},  // 23012
    {0, 1, 1, 0, -1, 1},    // 23013
    {0, 1, 1, 1, 1, 1},     // 23014
    {0, 1, 0, -1, -1, 1},   // 23015
    {0, 1, 1, 1, 0, 0},     // 23016
    {0, 1, 1, 1, 0, 1},     // 23017
    {0, 0, 1, 1, 0, -1},    // 23018
};

// A section across the segment: the slab, on its right the other area (contact) or more slab,
// the support under it (over it in a foundation slab) and the bars of the zone.
std::vector<BYTE> Skica(SUslov const& u)
{
    // Draws in pixels on a white 96 by 64 picture. The slab lies between y 22 and 40, and the
    // examined segment is the vertical line around x 48.
    const int w = kSirinaSlike, h = kVisinaSlike;
    ui::RgbPixels skica(w, h, RGB(255, 255, 255));
    auto pravougaonik = [&](int x0, int y0, int x1, int y1, COLORREF c)
    {
        // The limits are half-open and cut to the picture, so a rectangle reaching past the border
        // draws just its visible part and an empty one draws nothing.
        for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(w, x1); ++x)
                skica.Dot(x, y, c);
    };
    const COLORREF beton = RGB(170, 170, 170), drugi = RGB(210, 210, 170), oslonac = RGB(90, 90, 90);
    const COLORREF sipke = RGB(200, 0, 0), segment = RGB(0, 80, 200);
    const int gore = 22, dole = 40, x = 48;
    pravougaonik(6, gore, x, dole, beton);
    if (!u.ivica)
    {
        const bool smanjena = u.smanjena == 1;
        // A reduced slab keeps the face of its zone's bars.
        const int g = smanjena && u.zona == 1 ? gore + 6 : gore;
        // Reduced thickness takes 6 of the 18 pixels off the right part and leaves 12: from y 28
        // to 40 for zone 1, from 22 to 34 otherwise. The value -1, for a condition that does not
        // matter, counts as not reduced.
        const int d = smanjena && u.zona != 1 ? dole - 6 : dole;
        pravougaonik(x, g, w - 6, d, u.dodir == 1 ? drugi : beton);
    }
    if (u.oslonac == 1)
    {
        // The support is 16 pixels wide, x 40 to 56, centred on the segment. For a foundation slab
        // it fills the space above the slab, otherwise the space below.
        if (u.temeljna == 1)
            pravougaonik(x - 8, 0, x + 8, gore, oslonac);
        else
            pravougaonik(x - 8, dole, x + 8, h, oslonac);
    }
    // Zone 1 puts the bar 3 pixels under the upper face, at y 25; other values, -1 included, put
    // it near the lower face, at y 36. The bar is 2 pixels thick and ends just before the segment
    // line, which is drawn last and stays on top.
    const int yBar = u.zona == 1 ? gore + 3 : dole - 4;
    pravougaonik(10, yBar, x - 2, yBar + 2, sipke);
    pravougaonik(x - 1, gore - 6, x + 1, dole + 6, segment);
    return skica.Bits();
}

double Stepeni(double radijani)
{
    return radijani / std::numbers::pi * 180.0;
}

// A short name for the static function, called below like a free function with the list and the
// index.
constexpr auto Tekst = &CKomboOplataIStilova::Tekst;

// The value of the record the stored name asks for, or the default of a new record.
void CitajNastavljanje(CRegUtility& r, const wchar_t* ime, int& polje)
{
    // The default comes from a freshly constructed record, so it follows the constructor if that
    // changes. The stored value ennSveIstePozicije is replaced by the same default.
    const int podrazumevano = CPodaciArmatureSerZaPopl().m_nNastavljanje;
    r.ReadInt(kInit, ime, polje, podrazumevano, 1);
    if (polje == APozicijaSipke::ennSveIstePozicije) polje = podrazumevano;
}

CString CitajTekst(CRegUtility& r, const wchar_t* ime)
{
    wchar_t tekst[kTekst] = {};
    r.ReadText(kInit, ime, tekst, kTekst, L"", 1);
    // Puts a terminator in the last place whatever the read left there, so the conversion to
    // CString cannot run past the buffer.
    tekst[kTekst - 1] = 0;
    return tekst;
}
} // namespace

// Registers the template and the sketches for the given module. This has to happen before the
// dialog is opened, since its window is built from the registered template.
void CPoplocavanjeSerijamaDlg::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
    // Each sketch is drawn when it is first shown.
    ui::SBitmapDrawer skice[kBrojSlika];
    // The sketches get consecutive ids from 23003, and the drawing function turns the id back into
    // a table index: 23008 gives 5, the sixth row. The function captures nothing, so it does not
    // depend on this array or on any dialog object.
    for (int i = 0; i < kBrojSlika; ++i)
        skice[i] = {(UINT)(kPrvaSlika + i), kSirinaSlike, kVisinaSlike, 24,
                    [](UINT id) { return Skica(kUslovi[id - kPrvaSlika]); }};
    ui::RegisterBitmapDrawers(module, skice, kBrojSlika);
}

// Picks the sketch by going from the most general condition to the most specific. On an edge just
// the support and the foundation count; inside, the reduced thickness counts only with contact,
// and the zone only with reduced thickness. Example: inside, support, contact, reduced, zone 0, no
// foundation gives 23016. The record must have either m_bIvica or m_bUnutar set.
int CPoplocavanjeSerijamaDlg::SlikaUslova(CPodaciSegmentaOblArm const& s, int zona, bool temeljna)
{
    const bool gore = zona == 1;
    if (s.m_bIvica) return s.m_bOslonac ? (temeljna ? 23012 : 23004) : 23003;
    if (!s.m_bUnutar)
    {
        // Neither edge nor inside: the record was not set up properly. After the assertion the
        // caller gets 0, which is not the id of a sketch.
        S4_ASSERT(0);
        return 0;
    }
    if (s.m_bOslonac)
    {
        if (!s.m_bDodir) return temeljna ? 23015 : 23006;
        if (!s.m_bSmanjenaDebljina) return temeljna ? 23013 : 23010;
        if (gore) return temeljna ? 23014 : 23008;
        return temeljna ? 23017 : 23016;
    }
    if (!s.m_bDodir) return 23005;
    if (!s.m_bSmanjenaDebljina) return 23007;
    return gore ? 23009 : 23018;
}

// Translates the picture chosen on the lower bending button into the variant stored in the record.
// The same choice means different things with and without hooks, and bit 0 of varijanta tells
// which, as set in PostaviVarijantuPovijanja. Example: choice 2 gives 4 for varijanta 3, but 0 for
// varijanta 2. For an unknown choice it returns -1, and NaOK then leaves the stored variant alone.
int CPoplocavanjeSerijamaDlg::VarijantaPovijanja(int izbor, int varijanta)
{
    const bool neparna = (varijanta & 1) != 0;
    switch (izbor)
    {
    case 0:
        return 1;
    case 1:
        return neparna ? 3 : 2;
    case 2:
        return neparna ? 4 : 0;
    case 3:
        return neparna ? 0 : 5;
    default:
        return -1;
    }
}

// Keeps the pointer to the caller's record without owning it and passes its parts on to the groups
// and the preview, so podaci must not be null and must outlive the dialog object. Note that
// m_grupa2 gets m_Armatura1 and m_grupa1 gets m_Armatura2.
CPoplocavanjeSerijamaDlg::CPoplocavanjeSerijamaDlg(CPodaciZaPoplSerSipki* podaci, CWnd* parent)
    : CDialog(IDD, parent), m_cbOplata(this), m_edDebljina(this, kOznakaJedinice),
      m_edZastitniSloj(this, kOznakaJedinice),
      m_grupa2(23044, 23046, 2045, 22005, &podaci->m_Armatura1, this),
      m_grupa1(23050, 23053, 2047, 22007, &podaci->m_Armatura2, this), m_edNabavna1(this, kOznakaJedinice),
      m_edNabavna2(this, kOznakaJedinice), m_preview(podaci, this), m_pPodaci(podaci)
{
}

CPoplocavanjeSerijamaDlg::~CPoplocavanjeSerijamaDlg()
{
    // PrikaziSliku keeps the handle of the sketch shown last in m_hSlika, and the dialog owns it.
    if (m_hSlika) DeleteObject(m_hSlika);
}

void CPoplocavanjeSerijamaDlg::DoDataExchange(CDataExchange* dx)
{
    // The calls here attach member objects to their windows by id; the values of the fields travel
    // separately, through SetValue and OnEditNKillFocus. Both groups attach their own controls in
    // PoveziKontrole.
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, 1096, m_cbOplata);
    DDX_Control(dx, 1010, m_cbCelik);
    DDX_Control(dx, 1032, m_cbStilKote);
    DDX_Control(dx, 23034, m_cbZona);
    DDX_Control(dx, 23058, m_cbTipSidrenja);
    DDX_Control(dx, 23043, m_stFi2);
    DDX_Control(dx, 23051, m_stFi1);
    DDX_Control(dx, 23047, m_stAlfa2);
    DDX_Control(dx, 23054, m_stAlfa1);
    DDX_Control(dx, 23007, m_edA);
    DDX_Control(dx, 2044, m_edAseg);
    DDX_Control(dx, 23039, m_edDebljina);
    DDX_Control(dx, 23057, m_edZastitniSloj);
    DDX_Control(dx, 1079, m_edNagib);
    m_grupa2.PoveziKontrole(dx);
    m_grupa1.PoveziKontrole(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, 23021, m_btnOtvor);
    DDX_Control(dx, 23030, m_btnSvima);
    DDX_Control(dx, 23026, m_chkOslonacIvica);
    DDX_Control(dx, 23035, m_chkOslonacUnutar);
    DDX_Control(dx, 23033, m_edSirinaIvica);
    DDX_Control(dx, 23062, m_edSirinaUnutar);
    DDX_Control(dx, 23023, m_chkDodir);
    DDX_Control(dx, 23029, m_chkSmanjena);
    DDX_Control(dx, 23071, m_btnPovijanjeDole);
    DDX_Control(dx, 23072, m_btnPovijanjeGore);
    DDX_Control(dx, 23074, m_chkGenKon);
    DDX_Control(dx, 23075, m_chkPravac2);
    DDX_Control(dx, 23060, m_cbOgranicenje1);
    DDX_Control(dx, 23067, m_edNabavna1);
    DDX_Control(dx, 23019, m_edOdstupanje1);
    DDX_Control(dx, 23027, m_edKoef1);
    DDX_Control(dx, 23068, m_cbOgranicenje2);
    DDX_Control(dx, 23069, m_edNabavna2);
    DDX_Control(dx, 23022, m_edOdstupanje2);
    DDX_Control(dx, 23028, m_edKoef2);
    DDX_Control(dx, 23038, m_chkTemeljna);
    DDX_Control(dx, 23066, m_stSlika);
    DDX_Control(dx, 22009, m_btnOplate);
    DDX_Control(dx, 22008, m_btnStilovi);
    DDX_Control(dx, 23079, m_btnIzgled);
    DDX_Control(dx, 23024, m_btnNabavna1);
    DDX_Control(dx, 23025, m_btnNabavna2);
    DDX_Control(dx, 23020, m_preview);
}

// Factor between the stored lengths and the numbers in the offset and support width fields: divide
// by it to show, multiply to store. With a factor of 0.01 a stored 0.5 is shown as 50.
double CPoplocavanjeSerijamaDlg::Mpj() const
{
    return m_pPodaci->m_dMetaraPoJedinici;
}

int CPoplocavanjeSerijamaDlg::BrojDecimala() const
{
    return gfnAcuEditBrojDecimala(Mpj());
}

void CPoplocavanjeSerijamaDlg::Omoguci(int id, bool omoguci)
{
    // An id without a window is passed over silently.
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(omoguci);
}

void CPoplocavanjeSerijamaDlg::Prikazi(int id, bool prikazi)
{
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(prikazi ? SW_SHOW : SW_HIDE);
}

// The selection number is also the key into m_mapSegmenti, and its upper 16 bits hold the contour:
// 0x00020003 belongs to contour 2.
int CPoplocavanjeSerijamaDlg::IzabranaKontura() const
{
    return m_preview.m_nIzabraniSegment >> 16;
}

int CPoplocavanjeSerijamaDlg::BrojSegmenata(int kontura) const
{
    // Contour 0 is the outer outline of the entered area; contour k from 1 up is the added hole at
    // index k - 1. Any other number has no segments, so the loops over a contour simply do
    // nothing.
    if (kontura == 0)
    {
        CPoliLinija2d p;
        m_pPodaci->m_PovrsinaUneta.GetPovrsina2d().GetKontura(p);
        return p.BrojSegmenata();
    }
    if (kontura < 1 || kontura > m_pPodaci->m_arrDodateRupe.GetSize()) return 0;
    return m_pPodaci->m_arrDodateRupe[kontura - 1].BrojSegmenata();
}

// Computes the areas anew from the record and remembers the outcome for OsveziOK. A redraw is
// requested just when the caller wants one, the computation succeeded and the preview has a
// window. Callers that must draw even after a failure, such as PromenjenOfset, ask for it
// themselves.
bool CPoplocavanjeSerijamaDlg::Preracunaj(bool osvezi)
{
    bool uspeh = false;
    {
        // The block ends the life of the computation object before uspeh is read, so the flag is
        // taken after its destructor too has run.
        CProracunOblasti proracun(uspeh, m_pPodaci);
    }
    m_bProracunUspeo = uspeh;
    const bool nagib = !m_pPodaci->m_bImaVarijabilne;
    for (int id : {1079, 2089, 23055, 23056, 23065})
        Omoguci(id, nagib);
    OsveziOK();
    if (osvezi && uspeh && m_preview.m_hWnd) m_preview.RequestRedraw();
    return uspeh;
}

// OK waits for a valid offset outline, a successful area computation and a steel grade.
void CPoplocavanjeSerijamaDlg::OsveziOK()
{
    // May be called while the button has no window yet; a later call then sets its state.
    if (!m_btnOK.m_hWnd) return;
    m_btnOK.EnableWindow(m_preview.m_bIspravna && m_bProracunUspeo && !m_pPodaci->m_strCelik.IsEmpty());
}

BOOL CPoplocavanjeSerijamaDlg::OnInitDialog()
{
    CPodaciZaPoplSerSipki& d = *m_pPodaci;
    Preracunaj(false);
    {
        CPoliLinija3d spoljna;
        d.m_Povrsina.GetKaoPoli3d(-1, spoljna, CToler::gDefltTol);
        CGabarit g;
        spoljna.GetGabarit(g);
        CProveraVelikihKoordinata::Provera(g);
    }
    // Key 0 is segment 0 of the outer contour. It must be set before m_pTekuciSegment is taken
    // from the map further down.
    m_preview.m_nIzabraniSegment = 0;

    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    m_btnSvima.SetIcon(CButtonST::hApplyToAll);
    CIkoneDijaloga::StiloviOplateIzgled(m_btnStilovi, m_btnOplate, m_btnIzgled);
    m_btnNabavna1.SetIcon(CButtonST::hIconTransportnaDuzina);
    m_btnNabavna2.SetIcon(CButtonST::hIconTransportnaDuzina);
    // Remembers the place of the lower bending button in client coordinates. Povijanje later moves
    // whichever button it shows to this rectangle, so it has to be read before the first call of
    // Povijanje.
    m_btnPovijanjeDole.GetWindowRect(&m_rcPovijanje);
    ScreenToClient(&m_rcPovijanje);

    {
        // Takes over the code of practice data and the length unit, then closes the document at
        // once. The steel, bar and concrete lists below are filled from m_propis, so this comes
        // before them.
        CBaseManager mgr;
        if (CDokument* dok = CDokument::getR(mgr))
        {
            m_propis = dok->GetPropis();
            m_nJedinicaDuzine = dok->GetJedinicaDuzineZaAcu();
            mgr.closeobj(dok);
        }
    }
    // The saved defaults are read just when the last exit value is eIzlazOdustani. After an exit
    // for a hole or for picking a direction, the same object is shown again with the record and
    // the bending choices as the user left them.
    if (m_nIzlaz == eIzlazOdustani)
    {
        CitajPodrazumevane();
        // A saved grade that is not in m_propis is replaced by the example grade, or by an empty
        // name when there is none.
        if (m_propis.GetCelikIndex(d.m_strCelik) < 0)
        {
            const CCelikItem* primer = m_propis.GetCelikExample();
            d.m_strCelik = primer ? primer->GetNaziv() : CString();
        }
        if (const CCelikItem* celik = m_propis.GetCelik(d.m_strCelik))
        {
            const COblikovanjeArmatureItem* primer = celik->GetOblArmExampleZaSipke();
            const CString ime = primer ? primer->GetNaziv() : CString();
            // The bar types are checked after the grade is settled, because each must exist within
            // that grade; otherwise both directions can fall back to the same example type.
            for (CPodaciArmatureSerZaPopl* a : {&d.m_Armatura1, &d.m_Armatura2})
                if (!celik->DaLiPostojiOblArm(a->m_strOblArm)) a->m_strOblArm = ime;
        }
        PostaviVarijantuPovijanja(d.m_strCelik);
    }
    // A saved choice beyond the pictures of its button would point at nothing, so it returns to
    // the first one.
    if (m_nIzborDole >= m_btnPovijanjeDole.BitmapCount()) m_nIzborDole = 0;
    if (m_nIzborGore >= m_btnPovijanjeGore.BitmapCount()) m_nIzborGore = 0;
    // The buttons receive the addresses of the choices, not their values. That is why NaCelik and
    // NaTemeljnu can set the number and just repaint the button, and why NaOK reads the members
    // directly.
    m_btnPovijanjeDole.SetEnumSource(&m_nIzborDole);
    m_btnPovijanjeGore.SetEnumSource(&m_nIzborGore);

    PopuniOplate(false);
    {
        CBaseManager mgr;
        CDokument* dok = CDokument::getR(mgr);
        CString ime = d.m_strStilKote;
        if (ime.IsEmpty() && dok) ime = dok->GetStilKoteR().DajDefaultNazivStila(1, 0);
        if (dok) mgr.closeobj(dok);
        PopuniStilove(ime);
    }

    m_cbCelik.ResetContent();
    CString tekuci, tekuciOblArm;
    CPropis::GetTekuciCelikIOblArm(tekuci, tekuciOblArm);
    int izbor = -1;
    for (int i = 0; i < m_propis.m_celikItemArr.GetSize(); ++i)
    {
        const CString& ime = m_propis.m_celikItemArr[i].GetNaziv();
        m_cbCelik.AddString(ime);
        if (ime == tekuci && izbor < 0) izbor = i;
    }
    // The grade in the record wins over the current one found above; with neither in the list the
    // first entry is taken. List index and array index are the same here, which NaCelik relies on.
    for (int i = 0; i < m_propis.m_celikItemArr.GetSize(); ++i)
        if (m_propis.m_celikItemArr[i].GetNaziv() == d.m_strCelik) izbor = i;
    if (izbor < 0 && m_cbCelik.GetCount() > 0) izbor = 0;
    m_cbCelik.SetCurSel(izbor);
    // The text really selected goes back into the record, and the groups are set up afterwards
    // from that name.
    d.m_strCelik = Tekst(m_cbCelik, izbor);
    m_grupa2.Inicijalizuj(d.m_strCelik);
    m_grupa1.Inicijalizuj(d.m_strCelik);

    m_cbZona.ResetContent();
    m_cbZona.AddString(gPyLang.Do(L"Donja zona"));
    m_cbZona.AddString(gPyLang.Do(L"Gornja zona"));
    // SetCurSel returns a negative value for an index outside the list, so a zone other than 0 or
    // 1 becomes 0. The corrected value is stored before Povijanje uses it.
    if (m_cbZona.SetCurSel(d.m_nZona) < 0) m_cbZona.SetCurSel(0);
    d.m_nZona = m_cbZona.GetCurSel();
    Povijanje();

    m_cbTipSidrenja.ResetContent();
    int sidrenje = -1;
    for (int i = 0; i < m_propis.m_betonArr.GetSize(); ++i)
    {
        m_cbTipSidrenja.AddString(m_propis.m_betonArr[i].GetNaziv());
        // The anchorage type is a static member, shared by all records, and it is matched by name.
        // An unknown name falls back to the first concrete in the list, which then becomes the
        // shared value.
        if (m_propis.m_betonArr[i].GetNaziv() == CPodaciZaPoplSerSipki::m_strTipSidrenja) sidrenje = i;
    }
    if (sidrenje < 0 && m_cbTipSidrenja.GetCount() > 0) sidrenje = 0;
    m_cbTipSidrenja.SetCurSel(sidrenje);
    CPodaciZaPoplSerSipki::m_strTipSidrenja = Tekst(m_cbTipSidrenja, sidrenje);

    m_stFi1.SetWindowText(L"\u00d8");
    m_stFi2.SetWindowText(L"\u00d8");
    m_stAlfa1.SetWindowText(L"#ga#g =");
    m_stAlfa2.SetWindowText(L"#ga#g =");
    // Points into the map itself, so changes made through it go straight to the segment's record.
    // SegmentIzabran sets it anew for every selection.
    m_pTekuciSegment = &d.m_mapSegmenti[(unsigned long)m_preview.m_nIzabraniSegment];

    const int decimale = BrojDecimala();
    for (CEditDoubleWithRange* e : {&m_edA, &m_edAseg})
    {
        e->SetFormat(CEditDoubleWithRange::Fixed, decimale);
        e->SetRange(-1000000.0, 1000000.0);
    }
    m_edA.SetValue(0.0);
    m_edAseg.SetValue(m_pTekuciSegment->m_dOfset / Mpj());
    m_dPoslednjeA = m_edA.GetValue();
    ZajednickiOfset();

    // The offset outline has to be computed before OsveziOK, which reads m_bIspravna from the
    // preview.
    m_preview.PreracunajOfset();
    OsveziOK();

    CheckRadioButton(23063, 23064, m_pTekuciSegment->m_bIvica ? 23063 : 23064);
    for (CEditDoubleWithRange* e : {&m_edSirinaIvica, &m_edSirinaUnutar})
    {
        e->SetFormat(CEditDoubleWithRange::Fixed, decimale);
        // Limits of 0.05 and 10 in stored lengths, turned into the units of the field: with a
        // factor of 0.01 they become 5 and 1000.
        e->SetRange(0.05 / Mpj(), 10.0 / Mpj());
    }
    OsveziSegment();
    ProveriSegment();

    m_chkTemeljna.SetCheck(d.m_bTemeljna ? BST_CHECKED : BST_UNCHECKED);
    const CComplexUnit duzina(CMeasurementUnit(m_nJedinicaDuzine, kDuzina));
    for (auto [e, v] :
         {std::pair{&m_edDebljina, d.m_dDebljinaPloce}, std::pair{&m_edZastitniSloj, d.m_dZastitniSloj}})
    {
        // These two fields have a length unit of their own, so the stored value goes in without
        // dividing by Mpj, and OnEditNKillFocus stores it back without multiplying.
        e->SetComplexUnit(duzina);
        e->SetFormat(CEditDoubleWithRange::Fixed, decimale);
        e->SetRange(0.0, 1000000.0);
        e->SetValue(v);
    }
    // A lap may be shortened by at most its whole length.
    for (auto [e, a] :
         {std::pair{&m_edOdstupanje1, &d.m_Armatura2}, std::pair{&m_edOdstupanje2, &d.m_Armatura1}})
    {
        e->SetRange(0.0, 100.0);
        // Stored as a fraction and shown as a percentage: 0.25 appears as 25. OnEditNKillFocus
        // divides by 100 again.
        e->SetValue(a->m_dDozvSmanjenje * 100.0);
    }
    for (auto [e, a] : {std::pair{&m_edKoef1, &d.m_Armatura2}, std::pair{&m_edKoef2, &d.m_Armatura1}})
    {
        e->SetFormat(CEditDoubleWithRange::Fixed, decimale);
        e->SetRange(2.0, 100.0);
        e->SetValue(a->m_dKoefPovecPrekl);
    }
    Ogranicenje(1);
    Ogranicenje(2);
    // A stock bar shorter than 1 m cannot hold a lap.
    for (auto [e, a] : {std::pair{&m_edNabavna1, &d.m_Armatura2}, std::pair{&m_edNabavna2, &d.m_Armatura1}})
    {
        e->SetComplexUnit(duzina);
        e->SetFormat(CEditDoubleWithRange::Fixed, decimale);
        e->SetRange(1.0, 1000000.0);
        e->SetValue(a->m_dNabavnaDuzina);
    }

    Povijanje();
    // The value 1 selects 23055, and anything else selects 23056, so the default 0 and the stored
    // 2 look the same here.
    CheckRadioButton(23055, 23056, d.m_nPravacNagiba == 1 ? 23055 : 23056);
    m_edNagib.SetFormat(CEditDoubleWithRange::Fixed, decimale);
    m_edNagib.SetRange(0.0, 89.9);
    m_edNagib.SetValue(Stepeni(d.m_dNagib));

    m_chkGenKon.SetCheck(d.m_bGenKon ? BST_CHECKED : BST_UNCHECKED);
    m_chkPravac2.SetCheck(d.m_bEnable2 ? BST_CHECKED : BST_UNCHECKED);
    Preklop(1);
    Preklop(2);
    // Comes last: it brings the record in line with the check box and then, through OsveziSegment
    // and ProveriSegment's counterpart settings above, leaves the fields of direction 2 enabled or
    // disabled as needed after Preklop.
    NaPravac2();
    return TRUE;
}

void CPoplocavanjeSerijamaDlg::CitajPodrazumevane()
{
    CPodaciZaPoplSerSipki& d = *m_pPodaci;
    CRegUtility r;
    // A helper for the yes/no members, since ReadInt fills an int. Just the value 1 counts as yes.
    int n = 0;
    r.ReadInt(kInit, L"Default Popl PovDole", m_nIzborDole, 0, 1);
    r.ReadInt(kInit, L"Default Popl PovGore", m_nIzborGore, 0, 1);
    r.ReadInt(kInit, L"Default Popl OgranicenaDuzinaSipki", n, 0, 1);
    d.m_bOgranicenaDuzinaSipki = n == 1;
    r.ReadInt(kInit, L"Default Popl Temeljna", n, 0, 1);
    d.m_bTemeljna = n == 1;
    r.ReadDouble(kInit, L"Default Popl Dpl", d.m_dDebljinaPloce, 0.2, 1);
    r.ReadDouble(kInit, L"Default Popl Zsl", d.m_dZastitniSloj, 0.015, 1);
    r.ReadInt(kInit, L"Default Popl Zona", d.m_nZona, 0, 1);
    r.ReadInt(kInit, L"Default Popl GenKon", d.m_bGenKon, 0, 1);
    r.ReadInt(kInit, L"Default Popl Enable2", d.m_bEnable2, 1, 1);
    r.ReadDouble(kInit, L"Default Popl Nagib", d.m_dNagib, 0.0, 1);
    d.m_dNagib = 0.0;
    r.ReadInt(kInit, L"Default Popl PravacNagiba", d.m_nPravacNagiba, 0, 1);
    d.m_strCelik = CitajTekst(r, L"Default Popl Celik");
    d.m_Armatura1.m_strOblArm = CitajTekst(r, L"Default Popl OblArm1");
    d.m_Armatura2.m_strOblArm = CitajTekst(r, L"Default Popl OblArm2");
    r.ReadDouble(kInit, L"Default Popl OblArm1Razmak", d.m_Armatura1.m_dRazmak, 0.2, 1);
    // Without saved values m_Armatura1 lies at 90 degrees and m_Armatura2 at 0, so the two
    // directions start perpendicular.
    r.ReadDouble(kInit, L"Default Popl OblArm1Ugao", d.m_Armatura1.m_dUgao, std::numbers::pi / 2.0, 1);
    r.ReadDouble(kInit, L"Default Popl OblArm2Razmak", d.m_Armatura2.m_dRazmak, 0.2, 1);
    r.ReadDouble(kInit, L"Default Popl OblArm2Ugao", d.m_Armatura2.m_dUgao, 0.0, 1);
    const double nabavna = CPodaciArmatureSerZaPopl().m_dNabavnaDuzina;
    CitajNastavljanje(r, L"Default Popl Pravac1Nast", d.m_Armatura1.m_nNastavljanje);
    r.ReadDouble(kInit, L"Default Popl Pravac1NabDuz", d.m_Armatura1.m_dNabavnaDuzina, nabavna, 1);
    CitajNastavljanje(r, L"Default Popl Pravac2Nast", d.m_Armatura2.m_nNastavljanje);
    r.ReadDouble(kInit, L"Default Popl Pravac2NabDuz", d.m_Armatura2.m_dNabavnaDuzina, nabavna, 1);
    CPodaciZaPoplSerSipki::m_strTipSidrenja = CitajTekst(r, L"Default sidrenje");
    r.ReadInt(kInit, L"Default Popl BezVarPoz1", d.m_Armatura1.m_bBezVarPoz, 0, 1);
    r.ReadDouble(kInit, L"Default Popl DozvSmanjenjeLSa1", d.m_Armatura1.m_dDozvSmanjenje, 0.0, 1);
    r.ReadDouble(kInit, L"Default Popl KoefPovecPrekl1", d.m_Armatura1.m_dKoefPovecPrekl, 2.0, 1);
    r.ReadInt(kInit, L"Default Popl BezVarPoz2", d.m_Armatura2.m_bBezVarPoz, 0, 1);
    r.ReadDouble(kInit, L"Default Popl DozvSmanjenjeLSa2", d.m_Armatura2.m_dDozvSmanjenje, 0.0, 1);
    r.ReadDouble(kInit, L"Default Popl KoefPovecPrekl2", d.m_Armatura2.m_dKoefPovecPrekl, 2.0, 1);
    // Values the edits cannot show: a stock bar under 1 m, a reduction outside the whole lap.
    for (CPodaciArmatureSerZaPopl* a : {&d.m_Armatura1, &d.m_Armatura2})
    {
        // Example: a saved length of 0.4 becomes 1.0 and a saved reduction of 1.5 becomes 1.0. The
        // bounds match the ranges set on the fields in OnInitDialog.
        a->m_dNabavnaDuzina = std::max(1.0, a->m_dNabavnaDuzina);
        a->m_dDozvSmanjenje = std::clamp(a->m_dDozvSmanjenje, 0.0, 1.0);
    }
}

// Writes the values that CitajPodrazumevane reads, under the same names; a name changed in one
// must be changed in the other, or the value silently returns to its default. Called from NaOK
// after a successful computation, so cancelling leaves the saved defaults as they were.
void CPoplocavanjeSerijamaDlg::SnimiPodrazumevane() const
{
    const CPodaciZaPoplSerSipki& d = *m_pPodaci;
    CRegUtility r;
    auto I = [&](const wchar_t* ime, int v) { r.WriteInt(kInit, ime, v, 3, 1); };
    auto D = [&](const wchar_t* ime, double v) { r.WriteDouble(kInit, ime, v, 3, 1); };
    // Cuts the text to 199 characters, which leaves room for the terminator in the buffer of
    // CitajTekst.
    auto T = [&](const wchar_t* ime, CString const& v) { r.WriteText(kInit, ime, v.Left(kTekst - 1), 3, 1); };
    I(L"Default Popl PovDole", m_nIzborDole);
    I(L"Default Popl PovGore", m_nIzborGore);
    I(L"Default Popl OgranicenaDuzinaSipki", d.m_bOgranicenaDuzinaSipki ? 1 : 0);
    I(L"Default Popl Temeljna", d.m_bTemeljna ? 1 : 0);
    D(L"Default Popl Dpl", d.m_dDebljinaPloce);
    D(L"Default Popl Zsl", d.m_dZastitniSloj);
    I(L"Default Popl Zona", d.m_nZona);
    I(L"Default Popl GenKon", d.m_bGenKon);
    I(L"Default Popl Enable2", d.m_bEnable2);
    D(L"Default Popl Nagib", d.m_dNagib);
    I(L"Default Popl PravacNagiba", d.m_nPravacNagiba);
    T(L"Default Popl Celik", d.m_strCelik);
    T(L"Default Popl OblArm1", d.m_Armatura1.m_strOblArm);
    T(L"Default Popl OblArm2", d.m_Armatura2.m_strOblArm);
    D(L"Default Popl OblArm1Razmak", d.m_Armatura1.m_dRazmak);
    D(L"Default Popl OblArm1Ugao", d.m_Armatura1.m_dUgao);
    D(L"Default Popl OblArm2Razmak", d.m_Armatura2.m_dRazmak);
    D(L"Default Popl OblArm2Ugao", d.m_Armatura2.m_dUgao);
    T(L"Default sidrenje", CPodaciZaPoplSerSipki::m_strTipSidrenja);
    I(L"Default Popl Pravac1Nast", d.m_Armatura1.m_nNastavljanje);
    D(L"Default Popl Pravac1NabDuz", d.m_Armatura1.m_dNabavnaDuzina);
    I(L"Default Popl Pravac2Nast", d.m_Armatura2.m_nNastavljanje);
    D(L"Default Popl Pravac2NabDuz", d.m_Armatura2.m_dNabavnaDuzina);
    I(L"Default Popl BezVarPoz1", d.m_Armatura1.m_bBezVarPoz);
    D(L"Default Popl DozvSmanjenjeLSa1", d.m_Armatura1.m_dDozvSmanjenje);
    D(L"Default Popl KoefPovecPrekl1", d.m_Armatura1.m_dKoefPovecPrekl);
    I(L"Default Popl BezVarPoz2", d.m_Armatura2.m_bBezVarPoz);
    D(L"Default Popl DozvSmanjenjeLSa2", d.m_Armatura2.m_dDozvSmanjenje);
    D(L"Default Popl KoefPovecPrekl2", d.m_Armatura2.m_dKoefPovecPrekl);
}

// The variant of both bending buttons: 1 for a grade whose bars end in hooks, 2 for a
// foundation slab. No grade counts as a grade without hooks.
void CPoplocavanjeSerijamaDlg::PostaviVarijantuPovijanja(CString const& celik)
{
    const CCelikItem* c = m_propis.GetCelik(celik);
    // The two parts add up to 0 to 3: a grade with hooks in a foundation slab gives 3.
    // VarijantaPovijanja later tests the lowest bit to learn whether there are hooks.
    const int varijanta = (c && c->GetKuka() ? 1 : 0) + (m_pPodaci->m_bTemeljna ? 2 : 0);
    m_btnPovijanjeDole.SetVarijantu(varijanta);
    m_btnPovijanjeGore.SetVarijantu(varijanta);
}

void CPoplocavanjeSerijamaDlg::Povijanje()
{
    const int z = m_pPodaci->m_nZona;
    const bool t = m_pPodaci->m_bTemeljna;
    // The lower button is shown for the lower zone of an ordinary slab and for the upper zone of a
    // foundation slab; the other two combinations show the upper button. Both share one place in
    // the dialog, so one is hidden before the other is moved there. The caption below follows the
    // zone alone.
    const bool dole = (z == 0 && !t) || (z == 1 && t);
    CWnd& prikazan = dole ? (CWnd&)m_btnPovijanjeDole : (CWnd&)m_btnPovijanjeGore;
    CWnd& sakriven = dole ? (CWnd&)m_btnPovijanjeGore : (CWnd&)m_btnPovijanjeDole;
    sakriven.ShowWindow(SW_HIDE);
    prikazan.MoveWindow(m_rcPovijanje.left, m_rcPovijanje.top, m_rcPovijanje.Width(), m_rcPovijanje.Height());
    prikazan.ShowWindow(SW_SHOW);
    SetDlgItemText(23073,
                   gPyLang.Do(z == 0 ? L"Povijanje sipki donje zone" : L"Povijanje sipki gornje zone"));
}

// Refreshes the anchorage lengths of both directions from the chosen concrete, grade and bar type.
// Callers run it before Preracunaj, so that the record handed to the computation already holds the
// new lengths. With an unknown concrete the old lengths stay.
void CPoplocavanjeSerijamaDlg::DuzineSidrenja()
{
    const CBeton* beton = m_propis.GetBeton(CPodaciZaPoplSerSipki::m_strTipSidrenja);
    if (!beton) return;
    CPodaciZaPoplSerSipki& d = *m_pPodaci;
    for (CPodaciArmatureSerZaPopl* a : {&d.m_Armatura1, &d.m_Armatura2})
        beton->GetDuzineSidrenja(d.m_strCelik, a->m_strOblArm, a->m_dSidrenje1A, a->m_dSidrenje1B,
                                 m_propis.GetSidrenjeIliPreklop(), 1, &m_propis);
}

// Formworks with room for another position; the input's formwork selected when listed, else
// the document's current one.
void CPoplocavanjeSerijamaDlg::PopuniOplate(bool tekucaPodrazumevana)
{
    CId tekuca;
    if (!CKomboOplataIStilova::PopuniOplate(m_cbOplata, m_arrOplate, true, &tekuca)) return;
    // A formwork that is not listed has index -1, which becomes the first entry.
    int izbor = std::max(0, CKomboOplataIStilova::Indeks(m_arrOplate, tekuca));
    const int trazena = CKomboOplataIStilova::Indeks(m_arrOplate, m_pPodaci->m_idOplata);
    // With tekucaPodrazumevana false the record's own formwork is kept if it is listed, otherwise
    // the current one is written into the record. With true just the list changes, and the caller
    // must then store the selection itself.
    if (!tekucaPodrazumevana && trazena >= 0)
        izbor = trazena;
    else if (!tekucaPodrazumevana)
        m_pPodaci->m_idOplata = tekuca;
    m_cbOplata.SetCurSel(m_arrOplate.GetSize() ? izbor : -1);
}

void CPoplocavanjeSerijamaDlg::PopuniStilove(CString const& ime)
{
    const int izabran = CKomboOplataIStilova::PopuniStilove(m_cbStilKote, 1, ime);
    m_pPodaci->m_strStilKote = Tekst(m_cbStilKote, izabran);
}

// Fills the list of ways to limit the bar length and, alongside it, the array m_arrNacini1 or
// m_arrNacini2. OnCommand passes that same array back to turn a list index into a way, so list and
// array must be refilled together.
void CPoplocavanjeSerijamaDlg::Ogranicenje(int pravac)
{
    CPodaciArmatureSerZaPopl& a = pravac == 1 ? m_pPodaci->m_Armatura2 : m_pPodaci->m_Armatura1;
    CNastavljanjeArmature::PopuniSpisakNacinPrekidanja(
        (APozicijaSipke::eNacinNastavljanja)a.m_nNastavljanje, pravac == 1 ? m_arrNacini1 : m_arrNacini2,
        a.m_bBezVarPoz, 0, pravac == 1 ? m_cbOgranicenje1 : m_cbOgranicenje2, 1, 0, 1, 1, 0);
}

// Switches the shared place between the lap coefficient and the permitted deviation with its sign
// and percent label. It enables the visible field without looking at m_nNastavljanje;
// OsveziSegment narrows that down, so it has to run after this method.
void CPoplocavanjeSerijamaDlg::Preklop(int pravac)
{
    const bool prvi = pravac == 1;
    const CPodaciArmatureSerZaPopl& a = prvi ? m_pPodaci->m_Armatura2 : m_pPodaci->m_Armatura1;
    const bool omoguceno = prvi || m_pPodaci->m_bEnable2;
    const int koef = prvi ? 23027 : 23028, odstupanje = prvi ? 23019 : 23022;
    const int procenat = prvi ? 23094 : 23095, znak = prvi ? 23012 : 23013;
    const bool bezVar = a.m_bBezVarPoz != 0;
    Prikazi(koef, bezVar);
    Prikazi(odstupanje, !bezVar);
    Prikazi(procenat, !bezVar);
    Prikazi(znak, !bezVar);
    Omoguci(bezVar ? koef : odstupanje, omoguceno);
    SetDlgItemText(prvi ? 23092 : 23093,
                   gPyLang.Do(bezVar ? L"Koeficijent povecanja preklopa" : L"Dozvoljeno odstupanje ls"));
}

void CPoplocavanjeSerijamaDlg::OsveziSegment()
{
    // Direction 2 is judged by the check box here, not by m_bEnable2, so NaPravac2 can call this
    // right after a click.
    const bool pravac2 = m_chkPravac2.GetCheck() == BST_CHECKED;
    for (int id : {23044, 23046, 2045, 22005})
        Omoguci(id, pravac2);

    const CPodaciSegmentaOblArm& s = *m_pTekuciSegment;
    // The record holds the parts on both sides of the segment, and the field shows their sum: 0.15
    // and 0.15 with a factor of 0.01 appear as 30.
    const double sirina = (s.m_dSirinaOslUnutra + s.m_dSirinaOslSpolja) / Mpj();
    // Both support boxes show the same flag, but just the one under the chosen radio button can be
    // used. The width fields follow the same rule and also need the support to be on; the unused
    // one is emptied, and OnEditNKillFocus ignores empty fields.
    m_chkOslonacIvica.SetCheck(s.m_bOslonac ? BST_CHECKED : BST_UNCHECKED);
    m_chkOslonacIvica.EnableWindow(s.m_bIvica);
    m_chkOslonacUnutar.SetCheck(s.m_bOslonac ? BST_CHECKED : BST_UNCHECKED);
    m_chkOslonacUnutar.EnableWindow(!s.m_bIvica);
    for (auto [e, moze] : {std::pair{&m_edSirinaIvica, s.m_bIvica && s.m_bOslonac},
                           std::pair{&m_edSirinaUnutar, !s.m_bIvica && s.m_bOslonac}})
    {
        if (moze)
            e->SetValue(sirina);
        else
            e->SetEmpty();
        e->EnableWindow(moze);
    }
    m_chkDodir.SetCheck(s.m_bDodir ? BST_CHECKED : BST_UNCHECKED);
    m_chkDodir.EnableWindow(!s.m_bIvica);
    m_chkSmanjena.SetCheck(s.m_bSmanjenaDebljina ? BST_CHECKED : BST_UNCHECKED);
    m_chkSmanjena.EnableWindow(!s.m_bIvica && s.m_bDodir);

    {
        const CPodaciArmatureSerZaPopl& a = m_pPodaci->m_Armatura2;
        // The value -1 in m_nNastavljanje means that the length is not limited. The stock length
        // can then be entered only when m_bBezVarPoz is set, and the deviation not at all.
        const bool bezVar = a.m_bBezVarPoz != 0, ogranicena = a.m_nNastavljanje != -1;
        Omoguci(23067, bezVar || ogranicena);
        Omoguci(23024, bezVar || ogranicena);
        Omoguci(23019, !bezVar && ogranicena);
        Omoguci(23027, bezVar);
    }
    {
        const CPodaciArmatureSerZaPopl& a = m_pPodaci->m_Armatura1;
        const bool bezVar = a.m_bBezVarPoz != 0, ogranicena = a.m_nNastavljanje != -1;
        Omoguci(23068, pravac2);
        Omoguci(23069, pravac2 && (bezVar || ogranicena));
        Omoguci(23025, pravac2 && (bezVar || ogranicena));
        Omoguci(23022, pravac2 && !bezVar && ogranicena);
        Omoguci(23028, pravac2 && bezVar);
    }
}

// Finds out whether another segment of the same contour differs from the current one, since "apply
// to all" makes sense just then. The offset is left out of the comparison because NaSvima does not
// copy it. Afterwards it updates the sketch and recomputes the areas.
void CPoplocavanjeSerijamaDlg::ProveriSegment()
{
    const CPodaciSegmentaOblArm& s = *m_pTekuciSegment;
    const int k = IzabranaKontura();
    bool razliciti = false;
    for (int i = 0; i < BrojSegmenata(k) && !razliciti; ++i)
    {
        // A new record in each pass, so nothing from the previous segment carries over into the
        // comparison.
        CPodaciSegmentaOblArm o;
        m_pPodaci->m_mapSegmenti.Lookup(CPodaciZaPoplSerSipki::KljucSegmenta(k, i), o);
        razliciti = o.m_bDodir != s.m_bDodir || o.m_bOslonac != s.m_bOslonac ||
                    o.m_dSirinaOslUnutra != s.m_dSirinaOslUnutra ||
                    o.m_dSirinaOslSpolja != s.m_dSirinaOslSpolja || o.m_bIvica != s.m_bIvica ||
                    o.m_bUnutar != s.m_bUnutar || o.m_bSmanjenaDebljina != s.m_bSmanjenaDebljina;
    }
    m_btnSvima.EnableWindow(razliciti);
    PrikaziSliku();
    Preracunaj(true);
}

void CPoplocavanjeSerijamaDlg::PrikaziSliku()
{
    const int id = SlikaUslova(*m_pTekuciSegment, m_pPodaci->m_nZona, m_pPodaci->m_bTemeljna);
    // A later showing has a new picture control.
    if (id == m_nSlika && m_hSlika && m_stSlika.GetBitmap() == m_hSlika) return;
    HBITMAP nova =
        ::LoadBitmapW(AfxFindResourceHandle(MAKEINTRESOURCEW(id), RT_BITMAP), MAKEINTRESOURCEW(id));
    // The new picture goes into the control before the old one is deleted; the other way round the
    // control would hold a deleted handle for a moment.
    m_stSlika.SetBitmap(nova);
    if (m_hSlika) DeleteObject(m_hSlika);
    m_hSlika = nova;
    m_nSlika = id;
}

// Keeps "a =" in step with the segments: it shows a number when the whole contour has that offset
// and is empty otherwise. Offsets 0.5, 0.5 and 0.3 leave it empty. The value compared comes from
// the segment field, or from "a =" itself when that one is empty.
void CPoplocavanjeSerijamaDlg::ZajednickiOfset()
{
    double v = 0.0;
    if (!m_edAseg.IsEmpty())
        v = m_edAseg.GetValue();
    else if (!m_edA.IsEmpty())
        v = m_edA.GetValue();
    else
    {
        m_edA.SetEmpty();
        m_dPoslednjeA = kRazliciti;
        return;
    }
    const int k = IzabranaKontura();
    bool isti = true;
    for (int i = 0; i < BrojSegmenata(k) && isti; ++i)
    {
        CPodaciSegmentaOblArm o;
        m_pPodaci->m_mapSegmenti.Lookup(CPodaciZaPoplSerSipki::KljucSegmenta(k, i), o);
        isti = CToler::Jednaki(o.m_dOfset, v * Mpj(), CToler::gDefltTol);
    }
    if (isti)
    {
        m_edA.SetValue(v);
        m_dPoslednjeA = v;
    }
    else
    {
        m_edA.SetEmpty();
        m_dPoslednjeA = kRazliciti;
    }
}

void CPoplocavanjeSerijamaDlg::PromenjenOfset()
{
    // Updates the offset outline first, because OsveziOK reads its validity.
    m_preview.PreracunajOfset();
    OsveziOK();
    Preracunaj(true);
    // Preracunaj redraws just after success; this request shows the new outline after a failed
    // computation as well.
    m_preview.RequestRedraw();
}

void CPoplocavanjeSerijamaDlg::SegmentIzabran(bool punKrug)
{
    m_pTekuciSegment = &m_pPodaci->m_mapSegmenti[(unsigned long)m_preview.m_nIzabraniSegment];
    // Emptied before the focus moves on, because losing the focus with an empty field changes
    // nothing. ZajednickiOfset fills it again if the contour has one common offset.
    m_edA.SetEmpty();
    m_dPoslednjeA = kRazliciti;
    m_edAseg.SetValue(m_pTekuciSegment->m_dOfset / Mpj());
    m_edAseg.SetFocus();
    m_edAseg.SetSel(0, -1);
    // For a full circle the offset of the single segment is locked.
    m_edAseg.EnableWindow(!punKrug);
    ZajednickiOfset();
    CheckRadioButton(23063, 23064, m_pTekuciSegment->m_bIvica ? 23063 : 23064);
    if (!m_pTekuciSegment->m_bOslonac)
    {
        // A segment without support takes the widths last used, so ticking the support box starts
        // from them. The width of a segment that already has a support is left alone.
        m_pTekuciSegment->m_dSirinaOslUnutra = CPodaciSegmentaOblArm::s_dDefaultSirinaOslUnutra;
        m_pTekuciSegment->m_dSirinaOslSpolja = CPodaciSegmentaOblArm::s_dDefaultSirinaOslSpolja;
    }
    OsveziSegment();
    ProveriSegment();
}

void CPoplocavanjeSerijamaDlg::OnEditNKillFocus(int id)
{
    CPodaciZaPoplSerSipki& d = *m_pPodaci;
    CEditDoubleWithRange* e = dynamic_cast<CEditDoubleWithRange*>(GetDlgItem(id));
    // Empty means "no value" or "different values", so it must not be stored as a number.
    if (!e || e->IsEmpty()) return;
    const double v = e->GetValue();
    switch (id)
    {
    case 2044:
    {
        const double ofset = v * Mpj();
        // Leaving the field without a real change ends here and avoids a needless recomputation.
        if (CToler::Jednaki(ofset, m_pTekuciSegment->m_dOfset, CToler::gDefltTol)) return;
        m_pTekuciSegment->m_dOfset = ofset;
        PromenjenOfset();
        ZajednickiOfset();
        return;
    }
    case 23007:
    {
        // Without this test, merely passing through the field would write its value to every
        // segment again.
        if (v == m_dPoslednjeA) return;
        m_dPoslednjeA = v;
        m_edAseg.SetValue(v);
        const int k = IzabranaKontura();
        for (int i = 0; i < BrojSegmenata(k); ++i)
            d.m_mapSegmenti[CPodaciZaPoplSerSipki::KljucSegmenta(k, i)].m_dOfset = v * Mpj();
        PromenjenOfset();
        return;
    }
    case 23033:
    case 23062:
    {
        // The entered width is split evenly about the segment: 30 with a factor of 0.01 gives 0.15
        // on each side. The halves also become the shared defaults that SegmentIzabran hands to
        // segments without support.
        const double pola = v * 0.5 * Mpj();
        m_pTekuciSegment->m_dSirinaOslUnutra = m_pTekuciSegment->m_dSirinaOslSpolja = pola;
        CPodaciSegmentaOblArm::s_dDefaultSirinaOslUnutra = CPodaciSegmentaOblArm::s_dDefaultSirinaOslSpolja =
            pola;
        ProveriSegment();
        return;
    }
    case 23039:
        d.m_dDebljinaPloce = v;
        return;
    case 23057:
        d.m_dZastitniSloj = v;
        return;
    case 1079:
    {
        const double nagib = v / 180.0 * std::numbers::pi;
        if (!CToler::Jednaki(nagib, d.m_dNagib, CToler::gDefltTol)) d.m_dNagib = nagib;
        return;
    }
    case 23067:
    case 23069:
        (id == 23067 ? d.m_Armatura2 : d.m_Armatura1).m_dNabavnaDuzina = v;
        // The fields that end with break change the laps or the stock length and need a redraw,
        // but no new computation of the areas.
        break;
    case 23019:
    case 23022:
        (id == 23019 ? d.m_Armatura2 : d.m_Armatura1).m_dDozvSmanjenje = v / 100.0;
        break;
    case 23027:
    case 23028:
        (id == 23027 ? d.m_Armatura2 : d.m_Armatura1).m_dKoefPovecPrekl = v;
        break;
    default:
        return;
    }
    m_preview.RequestRedraw();
}

// Called after a change in one of the two bar groups. Anchorage lengths come first, then the
// areas; if these fail, neither the linked angle nor the preview is touched.
void CPoplocavanjeSerijamaDlg::OnPodaciSerPoplChanged(CPodaciSerPoplCtrlGroup* grupa, int code)
{
    CPodaciZaPoplSerSipki& d = *m_pPodaci;
    DuzineSidrenja();
    if (!Preracunaj(false)) return;
    if (grupa == &m_grupa2 && d.m_nVezaUglova == 1)
    {
        m_preview.RequestRedraw();
        return;
    }
    if (grupa == &m_grupa1 && d.m_nVezaUglova == 2)
    {
        if (code == 2)
        {
            // With link 2 a new angle in direction 1 turns direction 2 to stay 90 degrees ahead of
            // it, brought back under a full turn: 300 degrees gives 390, stored as 30. OsveziUgao
            // then shows the new angle in the other group.
            double ugao = d.m_Armatura2.m_dUgao + std::numbers::pi / 2.0;
            if (CToler::Veci(ugao, 2.0 * std::numbers::pi, CToler::gDefltTol)) ugao -= 2.0 * std::numbers::pi;
            d.m_Armatura1.m_dUgao = ugao;
            m_grupa2.OsveziUgao();
        }
        m_preview.RequestRedraw();
    }
}

void CPoplocavanjeSerijamaDlg::OnExtComboBoxSelChanged(int id, int index)
{
    // An index of -1, for no selection, leaves the formwork in the record as it was.
    if (id == 1096 && index >= 0 && index < m_arrOplate.GetSize()) m_pPodaci->m_idOplata = m_arrOplate[index];
}

void CPoplocavanjeSerijamaDlg::NaCelik()
{
    CPodaciZaPoplSerSipki& d = *m_pPodaci;
    const int izbor = m_cbCelik.GetCurSel();
    // Without a selected grade: no grade, so no bars, no hooks and no OK.
    d.m_strCelik =
        izbor >= 0 && izbor < m_propis.m_celikItemArr.GetSize() ? Tekst(m_cbCelik, izbor) : CString();
    // The groups take over the grade first, since the anchorage lengths are looked up by grade and
    // bar type together, and the computation comes after both.
    m_grupa2.PostaviCelik(d.m_strCelik);
    m_grupa1.PostaviCelik(d.m_strCelik);
    DuzineSidrenja();
    const bool uspeh = Preracunaj(false);
    PostaviVarijantuPovijanja(d.m_strCelik);
    // The meaning of a choice depends on the variant of the button, so after a possible change of
    // variant it starts again from the first picture.
    m_nIzborDole = 0;
    m_btnPovijanjeDole.Invalidate();
    if (uspeh) m_preview.RequestRedraw();
}

void CPoplocavanjeSerijamaDlg::NaTemeljnu()
{
    CPodaciZaPoplSerSipki& d = *m_pPodaci;
    // Stored before the calls below, because the bending buttons, the sketch and the variant all
    // read this flag from the record.
    d.m_bTemeljna = m_chkTemeljna.GetCheck() == BST_CHECKED;
    Povijanje();
    PrikaziSliku();
    const int izbor = m_cbCelik.GetCurSel();
    PostaviVarijantuPovijanja(izbor >= 0 ? Tekst(m_cbCelik, izbor) : CString());
    m_nIzborDole = 0;
    m_btnPovijanjeDole.Invalidate();
    Invalidate();
}

void CPoplocavanjeSerijamaDlg::NaPravac2()
{
    CPodaciZaPoplSerSipki& d = *m_pPodaci;
    d.m_bEnable2 = 1;
    if (m_chkPravac2.GetCheck() != BST_CHECKED)
    {
        // Switching direction 2 off clears its diameter. Switching it on again restores just the
        // flag; NaOK sets the diameter anew from the chosen bar type.
        d.m_Armatura1.PostaviFi(0.0);
        d.m_bEnable2 = 0;
    }
    OsveziSegment();
}

void CPoplocavanjeSerijamaDlg::NaSvima()
{
    if (CStavrixMessageBox::MessageBoxW(
            ZA_PREVOD(
                L"Podaci tekuceg segmenta bice dodeljeni svim ostalim segmentima izabrane konture. Zelite li "
                L"da nastavite ?"),
            ZA_PREVOD(L"Upozorenje"), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    // A copy, because the loop also writes to the current segment's own record in the same map.
    const CPodaciSegmentaOblArm s = *m_pTekuciSegment;
    const int k = IzabranaKontura();
    for (int i = 0; i < BrojSegmenata(k); ++i)
    {
        CPodaciSegmentaOblArm& o = m_pPodaci->m_mapSegmenti[CPodaciZaPoplSerSipki::KljucSegmenta(k, i)];
        // The same seven fields that ProveriSegment compares, so the segments agree afterwards and
        // the button can be disabled at once. The offsets are left as they are.
        o.m_bDodir = s.m_bDodir;
        o.m_bOslonac = s.m_bOslonac;
        o.m_dSirinaOslUnutra = s.m_dSirinaOslUnutra;
        o.m_dSirinaOslSpolja = s.m_dSirinaOslSpolja;
        o.m_bIvica = s.m_bIvica;
        o.m_bUnutar = s.m_bUnutar;
        o.m_bSmanjenaDebljina = s.m_bSmanjenaDebljina;
    }
    m_btnSvima.EnableWindow(FALSE);
    Preracunaj(true);
}

void CPoplocavanjeSerijamaDlg::NaNabavnuIzPlana(int pravac)
{
    // The function that opens the cutting plan dialog is a pointer set elsewhere; while it is
    // empty the button does nothing. A result of 2, the value of IDCANCEL, also ends here.
    if (!CPodaciZaDlgNastavljanjeArm::m_gfnPocniDlgPodaciPlanaSecenja) return;
    if (CPodaciZaDlgNastavljanjeArm::m_gfnPocniDlgPodaciPlanaSecenja() == 2) return;
    CPodaciArmatureSerZaPopl& a = pravac == 1 ? m_pPodaci->m_Armatura2 : m_pPodaci->m_Armatura1;
    double duzina = 0.0;
    int nadjena = 0;
    {
        CBaseManager mgr;
        CDokument* dok = CDokument::getR(mgr);
        if (!dok) return;
        nadjena = dok->DajPodatkePlanaSecenja().NagjiDuzinu(m_pPodaci->m_strCelik, a.m_strOblArm, duzina);
        mgr.closeobj(dok);
    }
    if (!nadjena) return;
    // Record and field are both set, since a value written by code does not pass through
    // OnEditNKillFocus. If the plan has no length for this grade and bar type, the old one stays.
    a.m_dNabavnaDuzina = duzina;
    (pravac == 1 ? m_edNabavna1 : m_edNabavna2).SetValue(duzina);
}

// Finishes the record, computes it for the last time and only then touches anything outside it:
// default dimension style, current formwork and saved defaults. A failure therefore leaves all
// three unchanged.
void CPoplocavanjeSerijamaDlg::NaOK()
{
    CPodaciZaPoplSerSipki& d = *m_pPodaci;
    UpdateData(TRUE);
    m_nIzlaz = eIzlazOK;
    const int varijanta = VarijantaPovijanja(m_nIzborDole, m_btnPovijanjeDole.GetVarijantu());
    if (varijanta >= 0) d.m_nVarijantaPovijanja = varijanta;
    // The upper choice is stored reversed: picture 0 gives 1 and picture 1 gives 0. Any other
    // choice leaves m_nPovGore as it was. EnumToFlags comes after both bending values are set.
    if (m_nIzborGore == 0)
        d.m_nPovGore = 1;
    else if (m_nIzborGore == 1)
        d.m_nPovGore = 0;
    d.EnumToFlags();

    d.m_bGenKon = m_chkGenKon.GetCheck() == BST_CHECKED ? 1 : 0;
    POSITION pos = d.m_mapSegmenti.GetStartPosition();
    while (pos)
    {
        unsigned long kljuc = 0;
        CPodaciSegmentaOblArm s;
        d.m_mapSegmenti.GetNextAssoc(pos, kljuc, s);
        // The loop hands out copies, so the change has to go back through the key. The key already
        // exists, which means the map does not grow while it is being walked. The segment flag is
        // the opposite of m_bGenKon.
        d.m_mapSegmenti[kljuc].m_bBezKonstruktivne = d.m_bGenKon ? 0 : 1;
    }

    d.m_bEnable2 = 1;
    if (m_chkPravac2.GetCheck() == BST_CHECKED)
    {
        if (const CCelikItem* celik = m_propis.GetCelik(d.m_strCelik))
            if (const COblikovanjeArmatureItem* item = celik->GetOblArm(d.m_Armatura1.m_strOblArm))
                d.m_Armatura1.PostaviFi(item->GetPrecnik());
    }
    else
    {
        d.m_Armatura1.PostaviFi(0.0);
        d.m_bEnable2 = 0;
    }

    // A failed computation would leave the tiling without pieces: the dialog stays open.
    if (!Preracunaj(false))
    {
        // Takes back the value set at the start, so that the caller and the next opening do not
        // see an OK that did not happen.
        m_nIzlaz = eIzlazOdustani;
        return;
    }

    CDefaultStilKoteEntiteta::Objekat().Postavi((EKlasaStilaKotiranja)1, d.m_strStilKote,
                                                (EPodRazredStilaKotiranja)0);
    {
        CBaseManager mgr;
        if (CDokument* dok = CDokument::getW(mgr))
        {
            dok->SetTekucaOplata(d.m_idOplata);
            mgr.closeobj(dok);
        }
    }
    SnimiPodrazumevane();
    OnOK();
}

BOOL CPoplocavanjeSerijamaDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    CPodaciZaPoplSerSipki& d = *m_pPodaci;
    if (kod == CBN_SELCHANGE)
    {
        switch (id)
        {
        case 1096:
            OnExtComboBoxSelChanged(id, m_cbOplata.GetCurSel());
            return TRUE;
        case 1010:
            NaCelik();
            return TRUE;
        case 23034:
            d.m_nZona = std::max(0, m_cbZona.GetCurSel());
            Povijanje();
            PrikaziSliku();
            return TRUE;
        case 23058:
            CPodaciZaPoplSerSipki::m_strTipSidrenja = Tekst(m_cbTipSidrenja, m_cbTipSidrenja.GetCurSel());
            DuzineSidrenja();
            Preracunaj(true);
            return TRUE;
        case 1032:
            d.m_strStilKote = Tekst(m_cbStilKote, m_cbStilKote.GetCurSel());
            return TRUE;
        case 23060:
        case 23068:
        {
            // Brings the data exchange up to date before the list selection is turned into a way
            // of limiting the length.
            UpdateData(TRUE);
            const int pravac = id == 23060 ? 1 : 2;
            CPodaciArmatureSerZaPopl& a = pravac == 1 ? d.m_Armatura2 : d.m_Armatura1;
            a.m_nNastavljanje = CNastavljanjeArmature::DajNacinNastavljanjaOdIndeksaSpiska(
                a.m_bBezVarPoz, pravac == 1 ? m_cbOgranicenje1 : m_cbOgranicenje2,
                pravac == 1 ? m_arrNacini1 : m_arrNacini2);
            // Preklop goes first: it may enable the deviation field, which OsveziSegment then
            // disables again if the length is not limited.
            Preklop(pravac);
            OsveziSegment();
            return TRUE;
        }
        default:
            break;
        }
    }
    // Clicks have the notification code 0, and so do the commands that Enter and Esc produce,
    // which therefore reach the cases below. Other notifications go to the base class.
    if (kod != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    switch (id)
    {
    case IDOK:
        NaOK();
        return TRUE;
    case IDCANCEL:
        m_nIzlaz = eIzlazOdustani;
        OnCancel();
        return TRUE;
    case 23021:
        // Leaves through OnCancel although the work is not abandoned: m_nIzlaz tells the caller
        // what to ask the user for. Since it is not eIzlazOdustani, the next opening keeps the
        // record. The preview's background is saved before the window closes, and the direction
        // buttons below leave the same way.
        m_nIzlaz = eIzlazOtvor;
        m_preview.SnimiPozadinu();
        OnCancel();
        return TRUE;
    case 22005:
        m_nIzlaz = eIzlazPravac2;
        OnCancel();
        return TRUE;
    case 22007:
        m_nIzlaz = eIzlazPravac1;
        OnCancel();
        return TRUE;
    case 22009:
        gfnStartDlgPozicijeIzDijaloga();
        PopuniOplate(true);
        // Selecting an entry from code sends no CBN_SELCHANGE, so the record is brought in line
        // with the list by hand.
        OnExtComboBoxSelChanged(1096, m_cbOplata.GetCurSel());
        return TRUE;
    case 22008:
        CZajednickeGrupeSerije::StilIzDijaloga(m_cbStilKote, (EKlasaStilaKotiranja)1, d.m_strStilKote);
        return TRUE;
    case 23079:
        g_parametriIzgledaSerije.m_nImaPodatke |= 0x32;
        g_parametriIzgledaSerije.m_nImaPodatke &= ~0x40;
        if (gfnStartDlgPrikazEntitetaIzDijaloga(g_parametriIzgledaSerije,
                                                CParametriPrikazaEntiteta::evpSerijaUOsnovi))
            CParametriPrikazaEntiteta::SnimiUReg(CParametriPrikazaEntiteta::evpSerijaUOsnovi);
        return TRUE;
    case 23038:
        NaTemeljnu();
        return TRUE;
    case 23075:
        NaPravac2();
        return TRUE;
    case 23055:
        d.m_nPravacNagiba = 1;
        return TRUE;
    case 23056:
        d.m_nPravacNagiba = 2;
        return TRUE;
    case 23024:
    case 23025:
        NaNabavnuIzPlana(id == 23024 ? 1 : 2);
        return TRUE;
    case 23063:
        m_pTekuciSegment->m_bIvica = true;
        // An edge has no neighbouring area, so contact and reduced thickness are cleared along
        // with "inside". Exactly one of m_bIvica and m_bUnutar stays set, as SlikaUslova requires.
        // Going back to "inside" does not restore the cleared flags.
        m_pTekuciSegment->m_bDodir = m_pTekuciSegment->m_bUnutar = m_pTekuciSegment->m_bSmanjenaDebljina =
            false;
        m_chkDodir.SetCheck(BST_UNCHECKED);
        m_chkSmanjena.SetCheck(BST_UNCHECKED);
        break;
    case 23064:
        m_pTekuciSegment->m_bUnutar = true;
        m_pTekuciSegment->m_bIvica = false;
        break;
    case 23026:
        m_pTekuciSegment->m_bOslonac = m_chkOslonacIvica.GetCheck() == BST_CHECKED;
        break;
    case 23035:
        m_pTekuciSegment->m_bOslonac = m_chkOslonacUnutar.GetCheck() == BST_CHECKED;
        break;
    case 23023:
        // Removing the contact leaves m_bSmanjenaDebljina as it was; its box is just disabled, and
        // SlikaUslova ignores the flag until there is contact again.
        m_pTekuciSegment->m_bDodir = m_chkDodir.GetCheck() == BST_CHECKED;
        break;
    case 23029:
        m_pTekuciSegment->m_bSmanjenaDebljina = m_chkSmanjena.GetCheck() == BST_CHECKED;
        // No other control is enabled or disabled by this flag, so the refresh through
        // OsveziSegment is left out.
        ProveriSegment();
        return TRUE;
    case 23030:
        NaSvima();
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
    // The segment group: refresh, then check.
    OsveziSegment();
    ProveriSegment();
    return TRUE;
}
