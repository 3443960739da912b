/*
 * Runs a modal editor over the mesh positions of one formwork, working inside a transaction that
 * stays open for the dialog's life. Choosing a formwork fills m_PozIdArr in ordinal order and the
 * grid beside it, so index i is grid row i + 1; a selection change then reaches
 * RefreshFromSelection, which loads the fields, lists, warnings and preview. Edits go straight
 * into the selected positions, and the meshes are retiled where sides change. Change flags
 * gathered meanwhile decide in OnOK what is regenerated, while OnCancel rolls the transaction back
 * and restores the shared base of mesh types.
 */
#include "cmdmeshes/BazaPozicijaMrezaDlg.h"
#include "coresvc/FileUtil.h"
#include "cmdmeshes/AcadDrawingSwitch_BazaPozMreza.h"
#include "cmdmeshes/PodesavanjePlanaSecenjaDlg.h"
#include "cmdmeshes/PromenaPozicijeMrezeDlg.h"
#include "cmdmeshes/SortPozicijaMrezaDlg.h"
#include "cmdmeshes/RazliciteVrednostiGamaDlg.h"
#include "cmdmeshes/ResursiMreza.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "command/positions/BrojeviPozicija.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "coresvc/Assert.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/KarakteristikeMreze.h"
#include "entitystore/Mreza.h"
#include "entitystore/MrezaUPreseku.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PlanSecenja.h"
#include "entitystore/Poplocavanje.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/S4Entity.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/Arx.h"
#include "host/HostAppServices.h"
#include "ui/Pictures.h"
#include "ui/System.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/StavrixMessageBox.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace
{
const int kGrid = 2035;
const int kSlika = 16;
const COLORREF kMaska = RGB(192, 192, 192);
// Index 0 to 2 is M1 to M3 in both arrays. The ids of the warning buttons must stay consecutive:
// OnCommand gets the mesh's index by subtracting the first of them, so 10009 gives 2.
const int kTezine[3] = {1151, 1152, 1153};
const int kUpozorenjaTezine[3] = {10007, 10008, 10009};
const int kUpozorenjeDimenzija = 10010;
// Items of combo 1106.
enum
{
    // The values are the item positions of combo 1106, compared directly with GetCurSel, so the
    // order has to match the texts added in OnInitDialog. They also go into the preview's
    // m_nRezimPrikaza.
    kGeometrija,
    kMrezeOplate,
    kSveMreze
};

void Sablon(HINSTANCE module)
{
    CSablonDijaloga s(CBazaPozicijaMrezaDlg::IDD, ZA_PREVOD(L"Baza pozicija mreza"), 615, 347, 60);
    s.DodajGrupu(ZA_PREVOD(L"Oplata"), 5, 2, 250, 28);
    s.DodajKombo(1096, 10, 12, 180);
    s.DodajTekst(2116, L"", 196, 14, 54);
    s.Dodaj({L"Static", L"", kGrid, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, RECT{5, 34, 250, 284}});
    s.DodajDugme(10003, ZA_PREVOD(L"Dodaj"), 5, 324, 42, 16);
    s.DodajDugme(10004, ZA_PREVOD(L"Brisi"), 49, 324, 42, 16);
    s.DodajDugme(10005, L"", 93, 324, 18, 16);
    s.DodajDugme(10006, L"", 113, 324, 18, 16);
    s.DodajDugme(1102, ZA_PREVOD(L"Promeni"), 133, 324, 60, 16);
    s.DodajDugme(1103, ZA_PREVOD(L"Sort"), 195, 324, 60, 16);

    s.DodajGrupu(ZA_PREVOD(L"Tip mreze"), 260, 2, 350, 62);
    s.DodajTekst(2145, L"$$Static", 470, 16, 56);
    for (int i = 0; i < 3; ++i)
    {
        // Each mesh gets a row 16 units lower and ids counted from the first row's: i = 2 gives y
        // = 46, combo 2057, quantity 1150, weight 1153 and warning 10009.
        const int y = 14 + 16 * i;
        const wchar_t* const mreze[] = {L"M1", L"M2", L"M3"};
        const wchar_t* const kolicine[] = {L"n1 = ", L"n2 = ", L"n3 = "};
        s.DodajTekst(-1, mreze[i], 265, y + 2, 14);
        s.DodajKombo(2055 + i, 281, y, 90);
        s.DodajTekst(-1, kolicine[i], 376, y + 2, 20);
        s.DodajPolje(1148 + i, 398, y, 40);
        s.DodajPolje(kTezine[i], 530, y, 56);
        s.DodajDugme(kUpozorenjaTezine[i], L"", 590, y - 1, 18, 14);
    }
    s.DodajGrupu(ZA_PREVOD(L"Dimenzije table"), 260, 68, 145, 44);
    s.DodajTekst(-1, L"$$B = ", 265, 82, 20);
    s.DodajPolje(2040, 287, 80, 70);
    s.DodajTekst(-1, L"$$L = ", 265, 97, 20);
    s.DodajPolje(2018, 287, 95, 70);
    s.DodajDugme(kUpozorenjeDimenzija, L"", 362, 86, 18, 14);
    s.DodajGrupu(L"", 260, 114, 145, 28);
    s.DodajTekst(2041, ZA_PREVOD(L"Dodata kolicina"), 265, 126, 80);
    s.DodajPolje(2042, 350, 124, 50);
    s.DodajGrupu(ZA_PREVOD(L"Napomena"), 260, 144, 145, 80);
    s.Dodaj({L"Edit", L"", 2014, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_MULTILINE, 0,
             RECT{265, 155, 135, 64}});
    s.DodajGrupu(ZA_PREVOD(L"Podesavanje plana secenja"), 260, 226, 145, 44);
    s.DodajTekst(2144, L"", 265, 240, 110);
    s.DodajDugme(2028, L"", 380, 238, 18, 16);
    s.DodajDugme(1288, ZA_PREVOD(L"Preuzmi sa crteza"), 260, 280, 145, 16);
    s.DodajKombo(1106, 410, 68, 200);
    s.DodajPregled(1016, 410, 84, 200, 234);
    s.Registruj(module, 496, 326, 2106, L"Def");
}

// The five row images: 0 a filled box, 1 an open box, 2 a dotted box, 3 the header's grid, 4 a
// box with an exclamation mark.
std::vector<BYTE> Slike()
{
    const int n = 5, w = n * kSlika;
    ui::RgbPixels p(w, kSlika, kMaska);
    // x counts within one image; the images lie side by side in a strip, so pixel 3 of image 2 is
    // at 2 * 16 + 3 = 35.
    auto tacka = [&](int slika, int x, int y, COLORREF c) { p.Dot(slika * kSlika + x, y, c); };
    const COLORREF zelena = RGB(0, 150, 0), crna = RGB(0, 0, 0), siva = RGB(128, 128, 128),
                   crvena = RGB(210, 0, 0);
    // One pass draws the four sides of the boxes at once: k runs along the side, and 3 and 12 are
    // the fixed edges, which gives frames of 10 by 10 pixels inside the 16 by 16 image.
    for (int k = 3; k <= 12; ++k)
    {
        for (int slika : {0, 1, 4})
        {
            const COLORREF c = slika == 0 ? zelena : (slika == 1 ? crna : crvena);
            tacka(slika, k, 3, c), tacka(slika, k, 12, c), tacka(slika, 3, k, c), tacka(slika, 12, k, c);
        }
        if (k % 2) tacka(2, k, 3, siva), tacka(2, k, 12, siva), tacka(2, 3, k, siva), tacka(2, 12, k, siva);
        for (int j = 3; j <= 12; j += 3)
            tacka(3, k, j, crna), tacka(3, j, k, crna);
        for (int j = 4; j <= 11; ++j)
            if (k >= 4 && k <= 11) tacka(0, k, j, zelena);
        if (k >= 5 && k <= 8) tacka(4, 7, k, crvena), tacka(4, 8, k, crvena);
    }
    tacka(4, 7, 10, crvena), tacka(4, 8, 10, crvena);
    return p.Bits();
}

CString Celobrojno(int n)
{
    CString s;
    s.Format(L"%d", n);
    return s;
}

// The types of a position: M1 always, M2 and M3 null when absent.
const CKarakteristikeMreze* Tip(const CPozicijaMreze& p, int vrsta)
{
    return vrsta == 0 ? &p.GetKarakteristikeMreze1()
                      : (vrsta == 1 ? p.GetKarakteristikeMreze2() : p.GetKarakteristikeMreze3());
}

// The index of the manager's selected entry in its list; -1 for an empty list.
template <class F> int Izbor(const OCArray<CPodaciMreze>& lista, F izabrana)
{
    if (lista.GetSize() == 0) return -1;
    // Entries are told apart by address, not by name, so izabrana must return a reference into
    // this very list; it is not called for an empty list, where there is nothing to refer to.
    const CPodaciMreze* p = &izabrana();
    for (int i = 0; i < lista.GetSize(); ++i)
        if (&lista[i] == p) return i;
    return -1;
}

// The list's names into the combo, "*" after those of the dialog's own types (the first
// brojBntm entries after the empty one the list may start with), the manager's selected entry
// selected; its index.
template <class F>
int PopuniKombo(CComboBox& kombo, const OCArray<CPodaciMreze>& lista, int brojBntm, F izabrana)
{
    // 1 when the list opens with the empty entry. With two own types and the list "", A, B, C the
    // star goes to indices below 2 + 1: A* and B*, while C and the empty entry stay plain.
    const int e = lista.GetSize() && lista[0].m_strNaziv.IsEmpty() ? 1 : 0;
    kombo.SetRedraw(FALSE);
    kombo.ResetContent();
    for (int i = 0; i < lista.GetSize(); ++i)
        kombo.AddString(!lista[i].m_strNaziv.IsEmpty() && i < brojBntm + e ? lista[i].m_strNaziv + L"*"
                                                                           : lista[i].m_strNaziv);
    const int izbor = Izbor(lista, izabrana);
    kombo.SetCurSel(izbor);
    kombo.SetRedraw(TRUE);
    return izbor;
}

CString Naziv(const CKarakteristikeMreze* t)
{
    return t ? t->GetNaziv() : CString();
}

int BrojMreza(const CPozicijaMreze& p)
{
    // Adds up every kind of entity array the position has. Each call of EntityArrayR hands over an
    // object that the unique_ptr deletes; a null array counts as nothing.
    int n = 0;
    for (int k = 0; k < p.CountEntityArrays(); ++k)
        if (std::unique_ptr<AEntityIdArray> lista(p.EntityArrayR(k)); lista) n += lista->BrojElemenata();
    return n;
}

// The position and formwork of a mesh of the drawing; 0 when the entity belongs to no mesh
// position.
int PozicijaIOplataMreze(CBaseManager& mgr, const CId& entitet, CId& pozicija, CId& oplata)
{
    // Climbs from the entity to its parent, which must be a mesh position, and on to the parent of
    // that. The two outputs are cleared first and filled together at the end, so on a return of 0
    // both are null.
    pozicija = oplata = CId();
    if (entitet.IsNull()) return 0;
    const auto* e = dynamic_cast<const S4Entity*>(entitet.GetObjectId().object());
    if (!e || e->GetParent().IsNull()) return 0;
    const CId roditelj = e->GetParent();
    const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(roditelj));
    if (!p) return 0;
    const CId o = p->GetParent();
    mgr.closeobj(p);
    if (o.IsNull()) return 0;
    pozicija = roditelj;
    oplata = o;
    return 1;
}
} // namespace

// Reads the selected positions in a transaction of its own until razlicita answers true for
// one; false then.
template <class F> bool NijednaIzabranaRazlicita(const CBazaPozicijaMrezaDlg& dlg, F razlicita)
{
    CArray<int, int> redovi;
    dlg.GetSelectedRows(redovi);
    CBaseManager citanje;
    for (int i = 0; i < redovi.GetSize(); ++i)
    {
        const auto* p = dynamic_cast<const CPozicijaMreze*>(citanje.getobjR(dlg.m_PozIdArr[redovi[i]]));
        if (!p) continue;
        // Evaluated before the close, because the test reads the position; the close then happens
        // on the early return too. With nothing selected the answer is true.
        const bool jeste = razlicita(*p);
        citanje.closeobj(p);
        if (jeste) return false;
    }
    return true;
}

void CBazaPozicijaMrezaDlg::RegistrujResurse(HINSTANCE module)
{
    Sablon(module);
    CRazliciteVrednostiGamaDlg::RegistrujResurse(module);
    CPodesavanjePlanaSecenjaDlg::RegistrujResurse(module);
    CPromenaPozicijeMrezeDlg::RegistrujResurse(module);
    CSortPozicijaMrezaDlg::RegistrujResurse(module);
    // Static, because slika carries a bare pointer to these pixels: they outlive this call, and a
    // second registration does not draw them again.
    static const std::vector<BYTE> slike = Slike();
    const ui::SBitmapResource slika{kBitmapaSlika, 5 * kSlika, kSlika, 24, slike.data(), slike.size()};
    ui::RegisterBitmapResources(module, &slika, 1);
}

// The transaction begins with the object, not with the window, so OnInitDialog already reads and
// writes through it. m_bazaPriOtvaranju keeps the process-wide base as it is now, for OnCancel.
CBazaPozicijaMrezaDlg::CBazaPozicijaMrezaDlg(CWnd* parent)
    : CDialog(IDD, parent), m_cbOplata(this), m_edN1(this), m_edN2(this), m_edN3(this), m_edDodata(this),
      m_edB(this), m_edL(this), m_edNapomena(this),
      m_transakcija(acdbHostApplicationServices()->workingDatabase(), etlLevel3),
      m_jedinicaTezine(CMeasurementUnit(0, 3), CMeasurementUnit(0, 1)), m_bazaPriOtvaranju(gBazaTipskihMreza)
{
}

CBazaPozicijaMrezaDlg::~CBazaPozicijaMrezaDlg() = default;

void CBazaPozicijaMrezaDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, 10003, m_btnDodaj);
    DDX_Control(dx, 10004, m_btnBrisi);
    DDX_Control(dx, 10005, m_btnGore);
    DDX_Control(dx, 10006, m_btnDole);
    DDX_Control(dx, 1102, m_btnPromeni);
    DDX_Control(dx, 1103, m_btnSort);
    for (int i = 0; i < 3; ++i)
    {
        DDX_Control(dx, kUpozorenjaTezine[i], m_btnUpozorenje[i]);
        DDX_Control(dx, kTezine[i], m_edTezina[i]);
    }
    DDX_Control(dx, kUpozorenjeDimenzija, m_btnUpozorenje[3]);
    DDX_Control(dx, 2028, m_btnPodesavanje);
    DDX_Control(dx, 1288, m_btnSaCrteza);
    DDX_Control(dx, 1096, m_cbOplata);
    DDX_Control(dx, 2055, m_cbM1);
    DDX_Control(dx, 2056, m_cbM2);
    DDX_Control(dx, 2057, m_cbM3);
    DDX_Control(dx, 1106, m_cbPrikaz);
    DDX_Control(dx, 1148, m_edN1);
    DDX_Control(dx, 1149, m_edN2);
    DDX_Control(dx, 1150, m_edN3);
    DDX_Control(dx, 2042, m_edDodata);
    DDX_Control(dx, 2040, m_edB);
    DDX_Control(dx, 2018, m_edL);
    DDX_Control(dx, 2014, m_edNapomena);
    DDX_Control(dx, 1016, m_pregled);
}

void CBazaPozicijaMrezaDlg::Prikazi(int id, bool prikazi)
{
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(prikazi ? SW_SHOW : SW_HIDE);
}

void CBazaPozicijaMrezaDlg::Omoguci(int id, bool omoguci)
{
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(omoguci);
}

// The steps depend on each other: a mesh picked in the drawing sets the current formwork before
// the combo reads it; the drawing's own types are collected before the manager gets its types; and
// the manager is filled before OnFormworkChanged stores positions in it and the first refresh
// looks up types by index.
BOOL CBazaPozicijaMrezaDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    const std::pair<CButtonST*, HICON> ikone[] = {
        {&m_btnDodaj, CButtonST::hIconDodaj},
        {&m_btnBrisi, CButtonST::hIconBrisi},
        {&m_btnGore, CButtonST::hIconGore},
        {&m_btnDole, CButtonST::hIconDole},
        {&m_btnPromeni, CButtonST::hIconPromeni},
        {&m_btnSort, CButtonST::hIconSort},
        {&m_btnUpozorenje[0], CButtonST::hIconUpozorenje1},
        {&m_btnUpozorenje[1], CButtonST::hIconUpozorenje1},
        {&m_btnUpozorenje[2], CButtonST::hIconUpozorenje1},
        {&m_btnUpozorenje[3], CButtonST::hIconUpozorenje1},
        {&m_btnPodesavanje, CButtonST::hIconPodesavanje},
        {&m_btnSaCrteza, CButtonST::hIconPotraga},
    };
    for (const auto& [dugme, ikona] : ikone)
        dugme->SetIcon(ikona);

    // The grid in place of its placeholder, a whole number of rows high plus 5 pixels.
    m_grid.CreateInPlaceOf(this, kGrid, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    CRect r;
    m_grid.GetWindowRect(&r);
    ScreenToClient(&r);
    const int visina = m_grid.GetDefCellHeight();
    if (visina > 0) m_grid.MoveWindow(r.left, r.top, r.Width(), visina * (r.Height() / visina) + 5);
    m_grid.SetColumnCount(3);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    CRect klijent;
    m_grid.GetClientRect(&klijent);
    m_grid.SetColumnWidth(0, 60);
    m_grid.SetColumnWidth(1, 40);
    m_grid.SetColumnWidth(2, klijent.Width() - GetSystemMetrics(SM_CXVSCROLL) - 100);
    m_slike.DeleteImageList();
    m_slike.Create(kBitmapaSlika, kSlika, 1, kMaska);
    m_grid.SetImageList(&m_slike);
    m_grid.SetItemImage(0, 0, kSlikaZaglavlje);
    m_grid.SetItemText(0, 1, gPyLang.Do(L"D.o."));
    m_grid.SetItemText(0, 2, gPyLang.Do(L"Tip mreze"));
    for (int c = 0; c < 3; ++c)
        m_grid.SetItemFormat(0, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    m_grid.SetListMode(TRUE);
    m_grid.SetSingleRowSelection(FALSE);
    m_grid.SetHandleTabKey(FALSE);
    m_grid.EnableTitleTips(FALSE);
    m_grid.SetTrackFocusCell(FALSE);
    m_grid.SetRowResize(FALSE);
    m_grid.SetColumnResize(FALSE);

    GetDlgItem(2116)->SetWindowText(L"");
    // A mesh picked in the drawing since the last showing (the command clears the exit mode).
    if (!m_idEntitetaSaCrteza.IsNull())
    {
        CId pozicija, oplata;
        if (PozicijaIOplataMreze(m_transakcija, m_idEntitetaSaCrteza, pozicija, oplata))
        {
            // The picked mesh's formwork and position become the document's current ones, which is
            // how they get selected: FillFormworkCombo looks for the current formwork and the end
            // of this method for the current position's row.
            m_pregled.m_idOplate = oplata;
            CDokument* d = CDokument::getW(m_transakcija);
            d->SetTekucaOplata(oplata);
            d->SetTekucaPozicijaMreze(pozicija);
            m_transakcija.closeobj(d);
            m_bVisestrukiIzbor = 0;
        }
    }
    FillFormworkCombo();

    m_cbPrikaz.ResetContent();
    for (const wchar_t* tekst : {ZA_PREVOD(L"Geometrija pozicije mreza"),
                                 ZA_PREVOD(L"Mreze iz izabrane oplate"), ZA_PREVOD(L"Sve mreze")})
        m_cbPrikaz.AddString(gPyLang.Do(tekst));
    m_cbPrikaz.SetCurSel(kGeometrija);
    m_pregled.m_nRezimPrikaza = kGeometrija;
    m_pregled.m_bGeometrija = 1;

    CString propis;
    {
        const CDokument* d = CDokument::getR(m_transakcija);
        m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
        // The setting as it was on opening; OnOK compares it with the current one to see whether
        // the plan has to be built anew.
        m_nAlgoritamPlanaSecenja = d->DajBoljiAliSporAlgZaPlanSec();
        propis = d->GetPropis().GetNaziv();
        m_transakcija.closeobj(d);
    }
    CString naslov;
    GetWindowText(naslov);
    SetWindowText(naslov + L" (" + propis + L")");

    // The types of the drawing's positions that the base lacks.
    {
        const CDokument* d = CDokument::getR(m_transakcija);
        std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
        for (int i = 0; oplate && i < oplate->BrojElemenata(); ++i)
        {
            const auto* o = dynamic_cast<const COplata*>(m_transakcija.getobjR(oplate->DajId(i)));
            if (!o) continue;
            std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(1));
            for (int j = 0; pozicije && j < pozicije->BrojElemenata(); ++j)
            {
                const auto* p =
                    dynamic_cast<const CPozicijaMreze*>(m_transakcija.getobjR(pozicije->DajId(j)));
                if (!p) continue;
                // A type enters m_bntm once, however many positions use it, and types are matched
                // by name alone. A position's type whose name the base has, but with another
                // weight, is therefore not added; RazlikujeSeOdBaze and the warnings show such a
                // difference.
                for (int k = 0; k < 3; ++k)
                    if (const CKarakteristikeMreze* t = Tip(*p, k);
                        t && !gBazaTipskihMreza.Postoji(t->GetNaziv()) && !m_bntm.Postoji(t->GetNaziv()))
                        m_bntm.DodajNaKraj(*t);
                m_transakcija.closeobj(p);
            }
            m_transakcija.closeobj(o);
        }
        m_transakcija.closeobj(d);
    }

    CString jedinica;
    jedinica.Format(L"g(%s)", m_jedinicaTezine.Symbol().GetString());
    GetDlgItem(2145)->SetWindowText(jedinica);
    for (CEditDoubleWithRange& t : m_edTezina)
    {
        t.EnableWindow(FALSE);
        t.SetFormat(CEditDoubleWithRange::Fixed, 3);
    }

    m_menadzerPozicija.ClearMeshTypes();
    // The dialog's own types go in before those of the base, which fixes the combined index used
    // throughout: below m_bntm.GetSize() it means an own type, from there on the base entry at
    // index minus that size. With 2 own types, index 4 is base entry 2. PoslednjiIndeks,
    // GetCombinedType and FindTypeByName count the same way and must change together with this
    // order.
    for (int i = 0; i < m_bntm.GetSize(); ++i)
        m_menadzerPozicija.AddEntry(m_bntm.Get(i));
    for (int i = 0; i < gBazaTipskihMreza.GetSize(); ++i)
        m_menadzerPozicija.AddEntry(gBazaTipskihMreza.Get(i));

    OnFormworkChanged();
    {
        const CDokument* d = CDokument::getR(m_transakcija);
        const CId tekuca = d->GetTekucaPozicijaMreze();
        m_transakcija.closeobj(d);
        // Row 1 when the current position is not in the chosen formwork.
        int red = 1;
        for (int i = 0; i < m_PozIdArr.GetSize(); ++i)
            if (m_PozIdArr[i] == tekuca) red = i + 1;
        SelectRow(red);
    }
    RefreshFromSelection(false);

    for (CEditIntegerWithRange* n : {&m_edN1, &m_edN2, &m_edN3})
        n->SetRange(1, 1000000);
    const int decimale = gfnAcuEditBrojDecimala(m_dMetaraPoJedinici);
    const CPodaciMreze* m1 =
        m_menadzerPozicija.GetM1Data().GetSize() ? &m_menadzerPozicija.GetSelM1() : nullptr;
    for (CEditDoubleWithRange* e : {&m_edB, &m_edL})
    {
        e->SetFormat(CEditDoubleWithRange::Fixed, decimale);
        // The lower limit is 0.1 m in drawing units: 10 with centimetres (0.01 m per unit), 100
        // with millimetres.
        e->SetRange(0.1 / m_dMetaraPoJedinici, 1000000);
    }
    // Only beside positions: a formwork without them keeps its editing emptied.
    if (m1 && HasPositions())
    {
        m_edB.SetValue(m1->m_dB / m_dMetaraPoJedinici);
        m_edL.SetValue(m1->m_dL / m_dMetaraPoJedinici);
    }
    m_edDodata.SetRange(0, 1000000);
    m_edDodata.SetValue(0);
    m_edNapomena.SetWindowText(L"");
    OsveziOpisPlanaSecenja(this);
    m_nNacinIzlaza = kIzlazOK;
    return TRUE;
}

void CBazaPozicijaMrezaDlg::FillFormworkCombo()
{
    std::vector<std::pair<int, CId>> oplate;
    std::vector<CString> nazivi;
    CId tekuca;
    {
        const CDokument* d = CDokument::getR(m_transakcija);
        tekuca = d->GetTekucaOplata();
        std::unique_ptr<AObjectIdArray> lista(d->ObjectArrayR(0));
        for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
            if (const auto* o = dynamic_cast<const COplata*>(m_transakcija.getobjR(lista->DajId(i))))
            {
                oplate.push_back({o->GetRedniBroj(), lista->DajId(i)});
                m_transakcija.closeobj(o);
            }
        m_transakcija.closeobj(d);
    }
    // In the order of the formworks' ordinals; equal ordinals keep the document's order.
    std::stable_sort(oplate.begin(), oplate.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    m_cbOplata.SetRedraw(FALSE);
    m_cbOplata.ResetContent();
    m_OplateIdArr.RemoveAll();
    // Stays 0 when the current formwork is not in the list. Combo items and m_OplateIdArr grow in
    // step, so a combo index is also an index into the array.
    int izbor = 0;
    for (const auto& [rb, id] : oplate)
    {
        const auto* o = static_cast<const COplata*>(m_transakcija.getobjR(id));
        m_cbOplata.AddString(o->GetNazivSaRbr());
        m_transakcija.closeobj(o);
        if (id == tekuca) izbor = (int)m_OplateIdArr.GetSize();
        m_OplateIdArr.Add(id);
    }
    m_cbOplata.SetCurSel(izbor);
    m_cbOplata.SetRedraw(TRUE);
    if (m_OplateIdArr.GetSize()) m_pregled.m_idOplate = m_OplateIdArr[izbor];
}

void CBazaPozicijaMrezaDlg::OnExtComboBoxSelChanged(int id, int)
{
    if (id == 1096) OnFormworkChanged();
}

// Reloads everything that hangs on the formwork: the manager's stored positions, the grid and,
// through the refresh, the fields and preview. It also serves as the first fill from OnInitDialog.
// The combo must have a selection here, since its index goes straight into m_OplateIdArr.
void CBazaPozicijaMrezaDlg::OnFormworkChanged()
{
    const int nSel = m_cbOplata.GetCurSel();
    S4_ASSERT(nSel >= 0 && nSel < (int)m_OplateIdArr.GetSize());
    m_pregled.m_idOplate = m_OplateIdArr[nSel];
    const auto* o = dynamic_cast<const COplata*>(m_transakcija.getobjR(m_pregled.m_idOplate));
    if (!o) return;
    m_menadzerPozicija.ClearAll();
    {
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(1));
        for (int j = 0; pozicije && j < pozicije->BrojElemenata(); ++j)
        {
            const auto* p = dynamic_cast<const CPozicijaMreze*>(m_transakcija.getobjR(pozicije->DajId(j)));
            if (!p) continue;
            if (j == 0) m_menadzerPozicija.SelectPositionByOrdinal(p->GetRedniBroj(), true);
            m_menadzerPozicija.StorePosition(*p);
            m_transakcija.closeobj(p);
        }
    }
    // A quantity of 1 shows nothing, 3 shows "x 3".
    GetDlgItem(2116)->SetWindowText(o->GetKolicina() == 1 ? CString() : L"x " + Celobrojno(o->GetKolicina()));
    m_transakcija.closeobj(o);
    FillPositionGrid();
    SelectRow(1);
    RefreshFromSelection(true);
}

void CBazaPozicijaMrezaDlg::BuildPositionList()
{
    // The list behind the grid: entry i belongs to grid row i + 1. The other methods turn selected
    // rows into positions through it, so it must be rebuilt whenever positions are added, removed
    // or renumbered; FillPositionGrid does that. A formwork that cannot be read leaves it empty.
    m_PozIdArr.RemoveAll();
    std::vector<std::pair<int, CId>> lista;
    if (const auto* o = dynamic_cast<const COplata*>(m_transakcija.getobjR(m_pregled.m_idOplate)))
    {
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(1));
        for (int j = 0; pozicije && j < pozicije->BrojElemenata(); ++j)
            if (const auto* p =
                    dynamic_cast<const CPozicijaMreze*>(m_transakcija.getobjR(pozicije->DajId(j))))
            {
                lista.push_back({p->GetRedniBroj(), pozicije->DajId(j)});
                m_transakcija.closeobj(p);
            }
        m_transakcija.closeobj(o);
    }
    // Ascending ordinals; an equal ordinal after the one already listed.
    std::stable_sort(lista.begin(), lista.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [rb, id] : lista)
        m_PozIdArr.Add(id);
}

// Each type is compared with the base entry of its name, and only if IstiTip accepts the two as
// the same type; a type the base lacks counts as no difference. The sides are checked for M1
// alone, against the position's own B and L, as OnM1Changed takes those from M1.
bool CBazaPozicijaMrezaDlg::RazlikujeSeOdBaze(const CPozicijaMreze& p) const
{
    for (int k = 0; k < 3; ++k)
    {
        const CKarakteristikeMreze* t = Tip(p, k);
        CKarakteristikeMreze b;
        if (!t || !gBazaTipskihMreza.Get(t->GetNaziv(), b) || !b.IstiTip(*t)) continue;
        if (b.GetTezina() != t->GetTezina()) return true;
        if (k == 0 && (b.GetB() != p.GetB() || b.GetL() != p.GetL())) return true;
    }
    return false;
}

// Rebuilds the list and the rows and puts the focus back. Handlers call it after writing to
// positions, because the ordinals, names and row images it reads may have changed; they fetch the
// selected rows before it, as the indices may mean other positions afterwards.
void CBazaPozicijaMrezaDlg::FillPositionGrid()
{
    CCellID fokus = m_grid.GetFocusCell();
    if (fokus.row < 1 || fokus.col < 0) fokus = CCellID(1, 1);
    BuildPositionList();
    m_grid.SetRedraw(FALSE);
    m_grid.SetRowCount((int)m_PozIdArr.GetSize() + 1);
    for (int i = 0; i < m_PozIdArr.GetSize(); ++i)
    {
        const int r = i + 1;
        const auto* p = static_cast<const CPozicijaMreze*>(m_transakcija.getobjR(m_PozIdArr[i]));
        const int mreze = BrojMreza(*p), specifikacija = p->IdeUSpecifikaciju(),
                  dodata = p->GetDodataKolicina();
        // A position with no meshes, no specification and no added quantity gets the empty image.
        // For the rest a difference from the base wins over the other two: 4 meshes outside the
        // specification and nothing added give kSlikaBezSpecifikacije, an added quantity of 2
        // alone gives kSlikaURedu, and either one becomes kSlikaRazlikaOdBaze if a weight or side
        // differs.
        int slika = kSlikaPrazna;
        if (mreze || specifikacija || dodata)
        {
            if (RazlikujeSeOdBaze(*p))
                slika = kSlikaRazlikaOdBaze;
            else
                slika = specifikacija || dodata ? kSlikaURedu : kSlikaBezSpecifikacije;
        }
        m_grid.SetItemText(r, 0, Celobrojno(p->GetRedniBroj()));
        m_grid.SetItemImage(r, 0, slika);
        m_grid.SetItemText(r, 1, p->DajStrDodatnuOznaku());
        m_grid.SetItemText(r, 2, p->GetNazivMreze());
        m_grid.SetItemState(r, 2, m_grid.GetItemState(r, 2) | GVIS_READONLY);
        m_transakcija.closeobj(p);
    }
    m_grid.SetRedraw(TRUE);
    // After deletions the focus can lie past the end and goes to row 1; with no positions there is
    // no such row and nothing is focused.
    if (fokus.row >= m_grid.GetRowCount()) fokus = CCellID(1, fokus.col);
    if (fokus.row < m_grid.GetRowCount())
    {
        m_grid.SetFocusCell(fokus);
        m_grid.EnsureVisible(fokus.row, fokus.col);
        if (!m_bVisestrukiIzbor) SelectRow(fokus.row);
    }
}

void CBazaPozicijaMrezaDlg::SelectRow(int row)
{
    if (row < 1 || row >= m_grid.GetRowCount()) return;
    // Single-row mode is on just for this call, so that the new row replaces the old selection;
    // left on, it would stop the user from selecting several rows.
    m_grid.SetSingleRowSelection(TRUE);
    m_grid.SetSelectedRange(row, 1, row, 2, FALSE);
    m_grid.SetSingleRowSelection(FALSE);
    const int kolona = std::max(m_grid.GetFocusCell().col, 1);
    m_grid.SetFocusCell(row, kolona);
}

// Gives indices into m_PozIdArr, not grid rows: selected row 5 comes out as 4. They are ascending,
// and column 2 speaks for the whole row. The return value is their count.
int CBazaPozicijaMrezaDlg::GetSelectedRows(CArray<int, int>& rows) const
{
    rows.RemoveAll();
    for (int r = 1; r < m_grid.GetRowCount(); ++r)
        if (m_grid.IsCellSelected(r, 2)) rows.Add(r - 1);
    return (int)rows.GetSize();
}

// A single selected row takes precedence over the focus cell; with several or none the focused row
// counts, clamped to the list. The list must not be empty, as the clamp would have an upper bound
// below its lower one; both callers check HasPositions first.
CId CBazaPozicijaMrezaDlg::GetFocusedPositionId() const
{
    S4_ASSERT((int)m_PozIdArr.GetSize() > 0);
    CArray<int, int> redovi;
    int red = m_grid.GetFocusCell().row;
    if (GetSelectedRows(redovi) == 1) red = redovi[0] + 1;
    red = std::clamp(red, 1, (int)m_PozIdArr.GetSize());
    return m_PozIdArr[red - 1];
}

BOOL CBazaPozicijaMrezaDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr && (int)hdr->idFrom == kGrid && hdr->code == GVN_SELCHANGED)
    {
        // Posted, not called: the refresh changes the focus and the redraw state of the grid, so
        // it runs later from WindowProc, once the grid has returned from its notice.
        PostMessage(WM_OSVEZI_IZBOR);
        *result = 1;
        return TRUE;
    }
    if (hdr && (int)hdr->idFrom == kGrid && hdr->code == GVN_ENDLABELEDIT)
    {
        OnEndLabelEdit(const_cast<NMHDR*>(hdr), result);
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

LRESULT CBazaPozicijaMrezaDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_OSVEZI_IZBOR) RefreshFromSelection(true);
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CBazaPozicijaMrezaDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == CBN_SELCHANGE && id == 1106)
    {
        OnPreviewModeChanged();
        return TRUE;
    }
    if (kod == BN_CLICKED && id == 1288)
    {
        OnTakeFromDrawing();
        return TRUE;
    }
    if (kod == BN_CLICKED && id == 2106) return TRUE;
    if (kod == CBN_SELCHANGE && (id == 2055 || id == 2056 || id == 2057))
    {
        if (id == 2055)
            OnM1Changed();
        else
            OnDrugaIliTrecaChanged(id == 2056 ? 2 : 3);
        return TRUE;
    }
    if (kod == BN_CLICKED &&
        (id == kUpozorenjaTezine[0] || id == kUpozorenjaTezine[1] || id == kUpozorenjaTezine[2]))
    {
        OnWeightDifference(id - kUpozorenjaTezine[0]);
        return TRUE;
    }
    if (kod == BN_CLICKED && (id == kUpozorenjeDimenzija || id == 2028 || id == 1102 || id == 1103))
    {
        if (id == kUpozorenjeDimenzija)
            OnDimensionDifference();
        else if (id == 2028)
            OnPodesavanjePlana();
        else if (id == 1102)
            OnPromeni();
        else
            OnSort();
        return TRUE;
    }
    if (kod == BN_CLICKED && (id == 10003 || id == 10004 || id == 10005 || id == 10006))
    {
        if (id == 10003)
            OnDodaj();
        else if (id == 10004)
            OnBrisi();
        else if (id == 10005)
            OnGore();
        else
            OnDole();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Switching on leaves the fields' contents for the caller to fill; switching off also empties
// them, so that no values of a former position stay visible in a formwork without positions.
void CBazaPozicijaMrezaDlg::EnableEditing(bool on)
{
    for (int id : {2055, 2056, 2057, 1148, 1149, 1150, 2042, 2040, 2018, 2014})
        Omoguci(id, on);
    if (on) return;
    for (CComboBox* k : {&m_cbM1, &m_cbM2, &m_cbM3})
        k->SetCurSel(-1);
    for (CEditIntegerWithRange* e : {&m_edN1, &m_edN2, &m_edN3, &m_edDodata})
        e->SetEmpty(true);
    m_edB.SetEmpty(true);
    m_edL.SetEmpty(true);
    m_edNapomena.SetWindowText(L"");
}

void CBazaPozicijaMrezaDlg::UpdateButtons()
{
    CArray<int, int> redovi;
    const int b = GetSelectedRows(redovi), n = (int)m_PozIdArr.GetSize();
    // Each selected position yields one copy, so the copies must fit too: with room for two more,
    // two selected rows can be added and three cannot. OnDodaj tests the same limit again.
    Omoguci(10003, b > 0 && b + n <= MAX_BROJ_POZICIJA_MREZA_U_OPLATI);
    for (int id : {10004, 1102, 2042, 2014})
        Omoguci(id, b > 0);
    // redovi[0] is read only when exactly one row is selected. Up needs a row above it, down a row
    // below.
    Omoguci(10005, b == 1 && redovi[0] > 0);
    Omoguci(10006, b == 1 && redovi[0] < n - 1);
    Omoguci(1103, n > 1);
    Omoguci(1106, n > 0 || b > 1);
    Omoguci(1096, true);
    if (b == 0)
    {
        m_edDodata.SetValue(0, true);
        m_edNapomena.SetWindowText(L"");
    }
}

// Gives the combined index, own types first, or -1. With 2 own types, a name found at base index 3
// gives 5. Within each list the last entry of the name wins. RefreshFromSelection relies on the -1
// for an absent type, because adding 1 then lands on the empty entry 0.
int CBazaPozicijaMrezaDlg::PoslednjiIndeks(const CString& naziv) const
{
    for (int i = m_bntm.GetSize() - 1; i >= 0; --i)
        if (m_bntm.Get(i).GetNaziv() == naziv) return i;
    for (int i = gBazaTipskihMreza.GetSize() - 1; i >= 0; --i)
        if (gBazaTipskihMreza.Get(i).GetNaziv() == naziv) return m_bntm.GetSize() + i;
    return -1;
}

// Loads the selected positions into the controls. It compares them field by field, shows a value
// where they agree and an empty field where they differ, and rebuilds the type lists in the order
// in which their contents depend on each other. The selected rows are its input; the positions are
// only read here. Besides the posted notice, many handlers call it after a write, with zoom true
// to refit the preview.
void CBazaPozicijaMrezaDlg::RefreshFromSelection(bool zoom)
{
    m_pregled.m_bImaSadrzaj = HasPositions() ? 1 : 0;
    if (!HasPositions())
    {
        m_pregled.RequestRedraw();
        UpdateButtons();
        EnableEditing(false);
        for (int i = 0; i < 3; ++i)
            Prikazi(kTezine[i], false), Prikazi(kUpozorenjaTezine[i], false);
        Prikazi(kUpozorenjeDimenzija, false);
        return;
    }
    CArray<int, int> redovi;
    const int k = GetSelectedRows(redovi);
    // Painting is held back while these controls are refilled. nastavi turns it on again and has
    // to run on each way out below this point, or they would stay frozen on screen.
    CWnd* const zaustavljeni[] = {&m_cbM2, &m_cbM3, &m_edN1, &m_edN2, &m_edN3};
    m_grid.SetRedraw(FALSE);
    for (CWnd* w : zaustavljeni)
        w->SetRedraw(FALSE);
    EnableEditing(true);
    auto nastavi = [&]()
    {
        for (CWnd* w : zaustavljeni)
        {
            w->SetRedraw(TRUE);
            w->Invalidate();
        }
        m_grid.SetRedraw(TRUE);
    };
    if (k == 0) return nastavi();

    // m_nBrojIzabranih still holds the count of the previous refresh, so this is the step from one
    // row to several. Multiple selection leaves the geometry view, which shows one position, for
    // the meshes of the formwork. Going back to one row ends multiple selection but keeps the
    // view.
    if (m_nBrojIzabranih == 1 && k > 1)
    {
        m_bVisestrukiIzbor = 1;
        if (m_cbPrikaz.GetCurSel() == kGeometrija)
        {
            m_cbPrikaz.SetCurSel(kMrezeOplate);
            m_pregled.m_nRezimPrikaza = kMrezeOplate;
            m_pregled.m_bGeometrija = 0;
            m_pregled.SetZoomAllGabarit(1);
        }
    }
    else if (k == 1 && m_nBrojIzabranih > 1)
        m_bVisestrukiIzbor = 0;
    m_nBrojIzabranih = k;

    m_pregled.m_mapIstaknute.RemoveAll();
    for (int i = 0; i < k; ++i)
        m_pregled.m_mapIstaknute.SetAt(m_PozIdArr[redovi[i]].AsInt64(), 1);
    // The focus must follow the selected row: FillPositionGrid restores the focus and, for a
    // single selection, selects that row.
    if (!m_bVisestrukiIzbor && m_grid.GetFocusCell().row != redovi[0] + 1)
        m_grid.SetFocusCell(redovi[0] + 1, std::max(m_grid.GetFocusCell().col, 1));

    CString m1, m2, m3, napomena;
    int n1 = 0, n2 = 0, n3 = 0, dodata = 0;
    double B = 0, L = 0;
    bool istoM1 = true, istoM2 = true, istoN1 = true, istaDodata = true, istaNapomena = true,
         isteDimenzije = true;
    m_bIstaM3 = m_bIstoN2 = m_bIstoN3 = true;
    // The first selected position gives the values, the others can only withdraw the agreement:
    // quantities 4, 4 and 6 end with istoN1 false and an empty field.
    for (int i = 0; i < k; ++i)
    {
        const auto* p = static_cast<const CPozicijaMreze*>(m_transakcija.getobjR(m_PozIdArr[redovi[i]]));
        const CString a1 = Naziv(Tip(*p, 0)), a2 = Naziv(Tip(*p, 1)), a3 = Naziv(Tip(*p, 2));
        if (i == 0)
        {
            m_menadzerPozicija.SelectPositionByOrdinal(p->GetRedniBroj(), false);
            m1 = a1, m2 = a2, m3 = a3;
            n1 = p->GetKolicina1(), n2 = p->GetKolicina2(), n3 = p->GetKolicina3();
            dodata = p->GetDodataKolicina();
            B = p->GetB(), L = p->GetL();
            napomena = p->GetStrKomentar();
            m_bSviImajuM2 = Tip(*p, 1) != nullptr;
            m_bSviImajuM3 = Tip(*p, 2) != nullptr;
        }
        else
        {
            istoM1 = istoM1 && a1 == m1;
            istoM2 = istoM2 && a2 == m2;
            m_bIstaM3 = m_bIstaM3 && a3 == m3;
            istoN1 = istoN1 && p->GetKolicina1() == n1;
            m_bIstoN2 = m_bIstoN2 && p->GetKolicina2() == n2;
            m_bIstoN3 = m_bIstoN3 && p->GetKolicina3() == n3;
            istaDodata = istaDodata && p->GetDodataKolicina() == dodata;
            istaNapomena = istaNapomena && p->GetStrKomentar() == napomena;
            isteDimenzije = isteDimenzije && p->GetB() == B && p->GetL() == L;
            m_bSviImajuM2 = m_bSviImajuM2 && Tip(*p, 1);
            m_bSviImajuM3 = m_bSviImajuM3 && Tip(*p, 2);
        }
        m_transakcija.closeobj(p);
    }
    m_strM1 = m1;
    m_strM2 = istoM2 ? m2 : CString();
    m_strM3 = m_bIstaM3 ? m3 : CString();

    FillM1List();
    if (istoM1)
    {
        // For M1 the combined index serves directly as list and combo index; M2 and M3 below need
        // a shift for the empty entry.
        const int indeks = PoslednjiIndeks(m1);
        m_menadzerPozicija.SetSelM1(indeks);
        m_cbM1.SetCurSel(indeks);
        ShowMeshWeight(0, indeks);
        ShowDimensionWarning(indeks);
    }
    else
    {
        m_cbM1.SetCurSel(-1);
        Prikazi(kTezine[0], false), Prikazi(kUpozorenjaTezine[0], false),
            Prikazi(kUpozorenjeDimenzija, false);
    }

    FillM2List(false);
    int indeksM3 = 0;
    if (m_bIstaM3)
    {
        const int indeks = PoslednjiIndeks(m3);
        // -1 for a missing M3 becomes 0, the empty entry at the head of the list; combined index 4
        // becomes 5.
        indeksM3 = indeks + 1;
        ShowMeshWeight(2, indeks);
    }
    else
        Prikazi(kTezine[2], false), Prikazi(kUpozorenjaTezine[2], false);
    m_menadzerPozicija.SetSelM3(indeksM3);
    FillM3List(false);

    int indeksM2 = 0;
    if (istoM2)
    {
        const int indeks = PoslednjiIndeks(m2);
        // The M2 list has the empty entry only while no M3 is chosen, so M3 had to be selected
        // first. Combined index 4 is list index 5 without an M3 and 4 with one; a missing M2 gives
        // -1 + 1 = 0.
        const bool prazanM3 = m_menadzerPozicija.GetSelM3().m_strNaziv.IsEmpty();
        indeksM2 = indeks + (prazanM3 ? 1 : 0);
        ShowMeshWeight(1, indeks);
    }
    else
        Prikazi(kTezine[1], false), Prikazi(kUpozorenjaTezine[1], false);
    m_menadzerPozicija.SetSelM2(indeksM2);
    FillM2List(true);
    FillM3List(true);

    // m_dPrikazanoN1 and its companions remember what the field shows, with kRazliciteVrednosti as
    // the marker for an emptied field. OnEditNKillFocus compares against them, so leaving a field
    // untouched writes nothing.
    if (istoN1)
        m_edN1.SetValue(n1, true), m_dPrikazanoN1 = n1;
    else
        m_edN1.SetEmpty(true), m_dPrikazanoN1 = kRazliciteVrednosti;
    const bool prazanM2 = m_menadzerPozicija.GetSelM2().m_strNaziv.IsEmpty();
    const bool prazanM3 = m_menadzerPozicija.GetSelM3().m_strNaziv.IsEmpty();
    // Several positions show a common quantity only if each has the mesh and the numbers agree;
    // for one position it is enough that the mesh is chosen.
    const bool pokaziN2 = m_bVisestrukiIzbor ? (m_bSviImajuM2 && m_bIstoN2) : !prazanM2;
    const bool pokaziN3 = m_bVisestrukiIzbor ? (m_bSviImajuM3 && m_bIstoN3) : !prazanM3;
    if (pokaziN2)
        m_edN2.SetValue(n2, true), m_dPrikazanoN2 = n2;
    else
        m_edN2.SetEmpty(true), m_dPrikazanoN2 = kRazliciteVrednosti;
    if (pokaziN3)
        m_edN3.SetValue(n3, true), m_dPrikazanoN3 = n3;
    else
        m_edN3.SetEmpty(true), m_dPrikazanoN3 = kRazliciteVrednosti;
    if (istaDodata)
        m_edDodata.SetValue(dodata, true), m_dPrikazanaDodataKolicina = dodata;
    else
        m_edDodata.SetEmpty(true), m_dPrikazanaDodataKolicina = kRazliciteVrednosti;
    m_edNapomena.SetWindowText(istaNapomena ? napomena : CString());
    if (isteDimenzije)
    {
        // Positions keep their sides in metres; the fields show drawing units, so 2.15 m appears
        // as 215 where a unit is 0.01 m.
        m_edB.SetValue(B / m_dMetaraPoJedinici, true);
        m_edL.SetValue(L / m_dMetaraPoJedinici, true);
    }
    else
    {
        m_edB.SetEmpty(true);
        m_edL.SetEmpty(true);
    }

    // Sets the preview size from the focused position. UpdatePreview overwrites it when an M1 type
    // is selected, so this lasts when the selected positions have different M1 types.
    if (const auto* p = dynamic_cast<const CPozicijaMreze*>(m_transakcija.getobjR(GetFocusedPositionId())))
    {
        m_pregled.m_crtezMreze.m_dSirina = p->GetKarakteristikeMreze1().GetB();
        m_pregled.m_crtezMreze.m_dVisina = p->GetKarakteristikeMreze1().GetL();
        m_transakcija.closeobj(p);
    }
    nastavi();
    UpdatePreview(zoom);
    UpdateButtons();
}

void CBazaPozicijaMrezaDlg::FillM1List()
{
    PopuniKombo(m_cbM1, m_menadzerPozicija.GetM1Data(), m_bntm.GetSize(),
                [&]() -> const CPodaciMreze& { return m_menadzerPozicija.GetSelM1(); });
}

// k is 2 or 3. The shown selection is remembered in m_nPrethodniM2 or m_nPrethodniM3, which lets
// OnDrugaIliTrecaChanged ignore a repeated choice. True means that a real type is selected, false
// the empty entry or no selection at all.
bool CBazaPozicijaMrezaDlg::PopuniDruguIliTrecu(int k)
{
    CMenadzerPozicijaMreza& m = m_menadzerPozicija;
    const OCArray<CPodaciMreze>& lista = k == 2 ? m.GetM2Data() : m.GetM3Data();
    const int izbor =
        PopuniKombo(k == 2 ? m_cbM2 : m_cbM3, lista, m_bntm.GetSize(),
                    [&]() -> const CPodaciMreze& { return k == 2 ? m.GetSelM2() : m.GetSelM3(); });
    (k == 2 ? m_nPrethodniM2 : m_nPrethodniM3) = izbor;
    return izbor >= 0 && !lista[izbor].m_strNaziv.IsEmpty();
}

// pravila false only refills the combo, for use while M3 is not settled yet. With true, M2 also
// governs what comes after it: without an M2 neither its quantity nor the M3 combo can be used,
// except in multiple selection where each position has an M2 of its own and merely the types
// differ.
void CBazaPozicijaMrezaDlg::FillM2List(bool pravila)
{
    const bool izabrana = PopuniDruguIliTrecu(2);
    if (!pravila) return;
    if (!izabrana)
    {
        const bool sviImaju = m_bVisestrukiIzbor && m_bSviImajuM2;
        m_edN2.EnableWindow(sviImaju);
        if (!m_bIstoN2) m_edN2.SetEmpty(true);
        m_cbM3.EnableWindow(sviImaju);
    }
    else
    {
        m_edN2.EnableWindow(TRUE);
        m_cbM3.EnableWindow(TRUE);
    }
}

void CBazaPozicijaMrezaDlg::FillM3List(bool pravila)
{
    const bool izabrana = PopuniDruguIliTrecu(3);
    if (!pravila) return;
    if (!izabrana)
    {
        m_edN3.EnableWindow(m_bVisestrukiIzbor && m_bSviImajuM3);
        if (!m_bIstoN3) m_edN3.SetEmpty(true);
    }
    else
    {
        m_edN3.EnableWindow(TRUE);
        // A newly chosen M3 starts with the quantity stored for the selected position, so the
        // field is not left empty; OnDrugaIliTrecaChanged then writes it.
        if (m_edN3.IsEmpty()) m_edN3.SetValue(m_menadzerPozicija.GetSelPozicija().m_nKolicina3, true);
    }
}

// Fills out for either kind of index, but the result says only whether the type is one of the
// dialog's own: a base type gives false although out is set. An index outside both lists leaves
// out as it was, so the callers pass a default-constructed object.
bool CBazaPozicijaMrezaDlg::GetCombinedType(int indeks, CKarakteristikeMreze& out) const
{
    if (indeks >= 0 && indeks < m_bntm.GetSize())
    {
        out = m_bntm.Get(indeks);
        return true;
    }
    const int i = indeks - m_bntm.GetSize();
    if (i >= 0 && i < gBazaTipskihMreza.GetSize()) out = gBazaTipskihMreza.Get(i);
    return false;
}

// Finds the first entry of the name, own types before the base, while PoslednjiIndeks finds the
// last. indeks is combined; when the name is unknown it is -1 and out is left as it was.
void CBazaPozicijaMrezaDlg::FindTypeByName(const CString& naziv, CKarakteristikeMreze& out, int& indeks) const
{
    indeks = -1;
    for (int i = 0; i < m_bntm.GetSize() && indeks < 0; ++i)
        if (m_bntm.Get(i).GetNaziv() == naziv) indeks = i;
    if (indeks >= 0)
    {
        m_bntm.Get(naziv, out);
        return;
    }
    for (int i = 0; i < gBazaTipskihMreza.GetSize() && indeks < 0; ++i)
        if (gBazaTipskihMreza.Get(i).GetNaziv() == naziv) indeks = m_bntm.GetSize() + i;
    if (indeks >= 0) gBazaTipskihMreza.Get(naziv, out);
}

// True when no selected position holds the same type with another weight. tezinaTipa is the weight
// of tip, prikazana that of the first differing position: against 3.0, positions of 3.0, 3.2 and
// 3.4 give false and 3.2. The comparison is exact; IstiTip must accept the pair, so a position
// with a different mesh does not count.
bool CBazaPozicijaMrezaDlg::CompareWeights(const CKarakteristikeMreze& tip, int vrsta, double& tezinaTipa,
                                           double& prikazana)
{
    tezinaTipa = prikazana = tip.GetTezina();
    return NijednaIzabranaRazlicita(*this,
                                    [&](const CPozicijaMreze& p)
                                    {
                                        const CKarakteristikeMreze* t = Tip(p, vrsta);
                                        if (!t || !t->IstiTip(tip) || t->GetTezina() == tip.GetTezina())
                                            return false;
                                        prikazana = t->GetTezina();
                                        return true;
                                    });
}

// As CompareWeights, but for M1 only, and with the position's own sides in place of those of its
// type. Both L and B come from the first position that differs.
bool CBazaPozicijaMrezaDlg::CompareDimensions(const CKarakteristikeMreze& tip, double& LTipa, double& BTipa,
                                              double& L, double& B)
{
    LTipa = L = tip.GetL();
    BTipa = B = tip.GetB();
    return NijednaIzabranaRazlicita(*this,
                                    [&](const CPozicijaMreze& p)
                                    {
                                        if (!p.GetKarakteristikeMreze1().IstiTip(tip) ||
                                            (p.GetL() == tip.GetL() && p.GetB() == tip.GetB()))
                                            return false;
                                        L = p.GetL(), B = p.GetB();
                                        return true;
                                    });
}

void CBazaPozicijaMrezaDlg::ShowMeshWeight(int tip, int indeks)
{
    const CString* imena[3] = {&m_strM1, &m_strM2, &m_strM3};
    if (tip < 0 || tip > 2) return;
    if (imena[tip]->IsEmpty())
    {
        Prikazi(kTezine[tip], false), Prikazi(kUpozorenjaTezine[tip], false);
        return;
    }
    CKarakteristikeMreze t;
    GetCombinedType(indeks, t);
    double tezinaTipa = 0, prikazana = 0;
    const bool iste = CompareWeights(t, tip, tezinaTipa, prikazana);
    // The differing weight of a position is shown, not the one of the type list; the warning
    // button beside it opens OnWeightDifference.
    m_edTezina[tip].SetValue(m_jedinicaTezine.ToLocal(prikazana), true);
    Prikazi(kTezine[tip], true);
    Prikazi(kUpozorenjaTezine[tip], !iste);
}

void CBazaPozicijaMrezaDlg::ShowDimensionWarning(int indeks)
{
    if (m_strM1.IsEmpty())
    {
        Prikazi(kUpozorenjeDimenzija, false);
        return;
    }
    CKarakteristikeMreze t;
    GetCombinedType(indeks, t);
    double LTipa = 0, BTipa = 0, L = 0, B = 0;
    Prikazi(kUpozorenjeDimenzija, !CompareDimensions(t, LTipa, BTipa, L, B));
}

void CBazaPozicijaMrezaDlg::UpdatePreview(bool zoom)
{
    m_nPrethodniM1 = m_cbM1.GetCurSel();
    m_nPrethodniM2 = m_cbM2.GetCurSel();
    m_nPrethodniM3 = m_cbM3.GetCurSel();
    const int nSelMreza = m_cbM1.GetCurSel();
    if (nSelMreza >= 0)
    {
        S4_ASSERT(nSelMreza >= 0 && nSelMreza < ((int)gBazaTipskihMreza.GetSize() + (int)m_bntm.GetSize()));
        CKarakteristikeMreze t;
        GetCombinedType(nSelMreza, t);
        m_pregled.m_crtezMreze.m_eTip = 0;
        m_pregled.m_crtezMreze.m_dSirina = t.GetB();
        m_pregled.m_crtezMreze.m_dVisina = t.GetL();
    }
    if (zoom)
        m_pregled.SetZoomAllGabarit(1);
    else
        m_pregled.RequestRedraw();
}

void CBazaPozicijaMrezaDlg::OnPreviewModeChanged()
{
    const int a = m_cbPrikaz.GetCurSel();
    // The geometry view shows one position, so a multiple selection shrinks to the first row. The
    // refresh below then sees one row after several and clears m_bVisestrukiIzbor.
    if (a == kGeometrija && m_bVisestrukiIzbor) SelectRow(1);
    m_pregled.m_nRezimPrikaza = a;
    m_pregled.m_bGeometrija = a == kGeometrija ? 1 : 0;
    m_pregled.SetZoomAllGabarit(1);
    RefreshFromSelection(true);
}

// Turns the collected change flags into work. A changed order or plan setting resets the cutting
// indices and tells the user when that had an effect; other position changes reset them silently;
// a changed supplementary mark alone needs regeneration but no new plan. ResetSvihIndeksaSecenja
// acts as well as answers: its result decides whether a new plan is built.
void CBazaPozicijaMrezaDlg::OnOK()
{
    const bool promenjenRedosled = m_bPromenjenRedosled || m_bPromenjenaPodesavanjaPlana;
    int alg = 0;
    {
        CDokument* d = CDokument::getW(m_transakcija);
        d->SetTekucaOplata(m_pregled.m_idOplate);
        alg = d->DajBoljiAliSporAlgZaPlanSec();
        m_transakcija.closeobj(d);
    }
    bool regen = false, noviPlan = false;
    if (promenjenRedosled)
    {
        if (CPozicijaMreze::ResetSvihIndeksaSecenja())
        {
            CStavrixMessageBox::MessageBoxW(
                gPyLang.Do(
                    L"Izazvali ste promenu u planu secenja mreza. Indeksi secenja tabli ce biti azurirani "
                    L"u skladu sa novim planom secenja mreza."),
                gPyLang.Do(L"Obavestenje"), MB_ICONEXCLAMATION);
            // The message promises the new plan: build it.
            regen = noviPlan = true;
        }
    }
    else if (m_bPromenjenePozicije)
    {
        if (CPozicijaMreze::ResetSvihIndeksaSecenja()) regen = noviPlan = true;
    }
    else
        regen = m_bPromenjenaDodatnaOznaka;
    if (alg != m_nAlgoritamPlanaSecenja || m_bPromenjenaPodesavanjaPlana) regen = noviPlan = true;
    if (noviPlan)
    {
        // The tables go before the new plan is made. plan is built for what its constructor does;
        // the object itself is not used afterwards.
        CPozicijaMreze::ObrishiTableMrezaUPreseku();
        const CPlanSecenja plan(CId(), alg ? 1 : 0, 0, 0, CId(), CId());
    }
    if (regen) RegenEntities(false);
    if (m_bPromenjenaBazaTipskihMreza)
    {
        const CString fajl = CBazaTipskihMreza::ImeFajlaTrenutnoAktivneBazeTipskihMreza();
        if (!gBazaTipskihMreza.Save(fajl)) file_util::ReportNotSaved(fajl);
    }
    m_nNacinIzlaza = kIzlazOK;
    EndDialog(IDOK);
}

void CBazaPozicijaMrezaDlg::OnCancel()
{
    // The rollback covers the database only. The base of mesh types lives in memory and is put
    // back by hand, and saved plan settings are written again after the rollback, since writing
    // them earlier would lose them with it.
    m_transakcija.commit(false);
    // What was moved into the process-wide base goes back with the positions.
    gBazaTipskihMreza = m_bazaPriOtvaranju;
    // The cutting-plan settings took effect when they were saved: the rollback keeps them.
    if (m_bSnimljenaPodesavanjaPlana)
    {
        UpisiPodesavanjaPlanaSecenja(m_podesavanjaPlana);
        CPozicijaMreze::ResetSvihIndeksaSecenja();
    }
    m_nNacinIzlaza = kIzlazCancel;
    EndDialog(IDCANCEL);
}

void CBazaPozicijaMrezaDlg::OnTakeFromDrawing()
{
    CDokument* d = CDokument::getW(m_transakcija);
    d->SetTekucaOplata(m_pregled.m_idOplate);
    m_transakcija.closeobj(d);
    // m_nNacinIzlaza tells the command that this is a trip to the drawing. OnCancel is bypassed,
    // so its rollback does not run and the edits made so far are not thrown away here; the next
    // OnInitDialog finds the picked mesh in m_idEntitetaSaCrteza.
    m_nNacinIzlaza = kIzlazSaCrteza;
    EndDialog(IDCANCEL);
}

void CBazaPozicijaMrezaDlg::OnDodaj()
{
    CArray<int, int> redovi;
    const int b = GetSelectedRows(redovi), n = (int)m_PozIdArr.GetSize();
    if (b == 0 || n + b > MAX_BROJ_POZICIJA_MREZA_U_OPLATI) return;
    // One element more than the limit, so an ordinal indexes it directly and element 0 is unused.
    // Ordinals outside 1 to the limit are not entered.
    std::vector<bool> zauzet(MAX_BROJ_POZICIJA_MREZA_U_OPLATI + 1, false);
    for (int i = 0; i < n; ++i)
    {
        const auto* p = static_cast<const CPozicijaMreze*>(m_transakcija.getobjR(m_PozIdArr[i]));
        const int rb = p->GetRedniBroj();
        m_transakcija.closeobj(p);
        if (rb >= 1 && rb <= MAX_BROJ_POZICIJA_MREZA_U_OPLATI) zauzet[rb] = true;
    }
    auto* o = dynamic_cast<COplata*>(m_transakcija.getobjW(m_pregled.m_idOplate));
    if (!o) return;
    std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayW(1));
    for (int i = 0; i < b; ++i)
    {
        const auto* izvor = static_cast<const CPozicijaMreze*>(m_transakcija.getobjR(m_PozIdArr[redovi[i]]));
        const int rb = izvor->GetRedniBroj();
        int slobodan = -1;
        // Upwards from the source first, then downwards. With 1, 2, 3 and 5 taken, copies of 2 and
        // 3 get 4 and 6: the first copy's number is marked as taken before the second is sought.
        for (int k = std::max(rb + 1, 1); k <= MAX_BROJ_POZICIJA_MREZA_U_OPLATI && slobodan < 0; ++k)
            if (!zauzet[k]) slobodan = k;
        for (int k = std::min(rb - 1, MAX_BROJ_POZICIJA_MREZA_U_OPLATI); k >= 1 && slobodan < 0; --k)
            if (!zauzet[k]) slobodan = k;
        if (slobodan < 0)
        {
            // Not while the button's limit holds; the copies made stay.
            m_transakcija.closeobj(izvor);
            acutPrintf(L"\n%s", gPyLang.Do(L"Nema slobodnog rednog broja za kopiju pozicije."));
            break;
        }
        zauzet[slobodan] = true;
        auto* kopija = new CPozicijaMreze;
        kopija->PrekopirajBitneClanove(izvor);
        kopija->SetDodataKolicina(0);
        kopija->SetRedniBroj(slobodan);
        m_transakcija.closeobj(izvor);
        pozicije->DodajNovi(kopija, m_transakcija);
    }
    pozicije.reset();
    m_transakcija.closeobj(o);
    m_bPromenjenePozicije = true;
    FillPositionGrid();
    RefreshFromSelection(true);
}

void CBazaPozicijaMrezaDlg::OnBrisi()
{
    CArray<int, int> redovi;
    if (GetSelectedRows(redovi) == 0) return;
    if (CStavrixMessageBox::MessageBoxW(
            ZA_PREVOD(L"Da li ste sigurni da zelite da obrisete kompletnu poziciju ?"),
            ZA_PREVOD(L"Upozorenje"), MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return;
    // Ids, not row indices, are collected before SelectRow changes the selection.
    std::vector<CId> brisane;
    for (int i = 0; i < redovi.GetSize(); ++i)
        brisane.push_back(m_PozIdArr[redovi[i]]);
    if (m_bVisestrukiIzbor) SelectRow(1);
    for (auto it = brisane.rbegin(); it != brisane.rend(); ++it)
    {
        auto* o = dynamic_cast<COplata*>(m_transakcija.getobjW(m_pregled.m_idOplate));
        if (!o) continue;
        const bool uklonjena =
            std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->UkloniId(*it, m_transakcija);
        m_transakcija.closeobj(o);
        // Erased only once the formwork's list has let it go; otherwise the list would keep the id
        // of an erased object.
        if (uklonjena) m_transakcija.removeobj(*it);
    }
    m_bPromenjenePozicije = true;
    FillPositionGrid();
    RefreshFromSelection(true);
}

// a and b are indices into m_PozIdArr and differ in both callers, since both positions are open
// for writing at once. m_PozIdArr is not reordered here: FillPositionGrid has to follow. Swapping
// equal ordinals has no effect.
void CBazaPozicijaMrezaDlg::ZameniRedneBrojeve(int a, int b)
{
    auto* pa = static_cast<CPozicijaMreze*>(m_transakcija.getobjW(m_PozIdArr[a]));
    auto* pb = static_cast<CPozicijaMreze*>(m_transakcija.getobjW(m_PozIdArr[b]));
    const int rbA = pa->GetRedniBroj();
    pa->SetRedniBroj(pb->GetRedniBroj());
    pb->SetRedniBroj(rbA);
    m_transakcija.closeobj(pb);
    m_transakcija.closeobj(pa);
}

void CBazaPozicijaMrezaDlg::OnGore()
{
    CArray<int, int> redovi;
    if (GetSelectedRows(redovi) != 1 || redovi[0] < 1) return;
    const int i = redovi[0];
    // Index 3 is grid row 4: after trading ordinals with index 2 it will be in row 3, so row i is
    // selected. The refill keeps the focus there.
    ZameniRedneBrojeve(i - 1, i);
    SelectRow(i);
    m_bPromenjenePozicije = true;
    FillPositionGrid();
    RefreshFromSelection(true);
}

void CBazaPozicijaMrezaDlg::OnDole()
{
    CArray<int, int> redovi;
    if (GetSelectedRows(redovi) != 1 || redovi[0] + 1 >= m_PozIdArr.GetSize()) return;
    const int i = redovi[0];
    ZameniRedneBrojeve(i, i + 1);
    // One row further down: index 3 in row 4 moves to row 5, which is i + 2.
    SelectRow(i + 2);
    m_bPromenjenePozicije = true;
    FillPositionGrid();
    RefreshFromSelection(true);
}

void CBazaPozicijaMrezaDlg::OnEndLabelEdit(NMHDR* hdr, LRESULT* result)
{
    *result = 0;
    const GV_ITEM& item = reinterpret_cast<GV_DISPINFO*>(hdr)->item;
    if (item.col != 1 || item.row < 1 || item.row > m_PozIdArr.GetSize()) return;
    CString tekst = m_grid.GetItemText(item.row, 1);
    if (tekst.GetLength() > APozicijaSipke::gm_cnNajvDuzinaDodatneOznake)
    {
        tekst = tekst.Left(APozicijaSipke::gm_cnNajvDuzinaDodatneOznake);
        m_grid.SetItemText(item.row, 1, tekst);
    }
    auto* p = static_cast<CPozicijaMreze*>(m_transakcija.getobjW(m_PozIdArr[item.row - 1]));
    // Raised only for a real change; by itself it makes OnOK regenerate the drawing without a new
    // cutting plan.
    if (tekst != p->DajStrDodatnuOznaku()) m_bPromenjenaDodatnaOznaka = true;
    p->PostaviStrDodatnuOznaku(tekst);
    m_transakcija.closeobj(p);
}

// Fields are applied when the focus leaves them, to each selected position. The quantities share
// one routine; the sides go on to PrimeniDimenziju, which does its own test for a change.
// OnDrugaIliTrecaChanged calls this too, to write a quantity it has filled in.
void CBazaPozicijaMrezaDlg::OnEditNKillFocus(int id)
{
    CArray<int, int> redovi;
    GetSelectedRows(redovi);
    auto svakoj = [&](auto f)
    {
        for (int i = 0; i < redovi.GetSize(); ++i)
        {
            auto* p = static_cast<CPozicijaMreze*>(m_transakcija.getobjW(m_PozIdArr[redovi[i]]));
            f(*p);
            m_transakcija.closeobj(p);
        }
    };
    auto kolicina = [&](CEditIntegerWithRange& ed, double& prikazano, int k)
    {
        // An empty field means mixed or missing values and must not overwrite anything.
        if (ed.IsEmpty() || ed.GetValue() == prikazano) return;
        const int v = ed.GetValue();
        svakoj(
            [&](CPozicijaMreze& p)
            {
                if (k == 1)
                    p.SetKolicina1(v);
                else if (k == 2)
                    p.SetKolicina2(v);
                else
                    p.SetKolicina3(v);
            });
        prikazano = v;
        FillPositionGrid();
    };
    switch (id)
    {
    case 1148:
        kolicina(m_edN1, m_dPrikazanoN1, 1);
        break;
    case 1149:
        kolicina(m_edN2, m_dPrikazanoN2, 2);
        break;
    case 1150:
        kolicina(m_edN3, m_dPrikazanoN3, 3);
        break;
    case 2042:
    {
        if (m_edDodata.IsEmpty() || m_edDodata.GetValue() == m_dPrikazanaDodataKolicina) break;
        const int v = m_edDodata.GetValue();
        svakoj(
            [&](CPozicijaMreze& p)
            {
                const int f = p.BrojKomadaZaSpecifikaciju(), g = p.GetDodataKolicina();
                // Keeps f - g + the new value from falling below 0: with f = 3, g = 5 and v = 1
                // the sum is -1, so g - f = 2 is stored and the sum is 0. Otherwise v goes in as
                // typed.
                p.SetDodataKolicina(f + v - g < 0 ? g - f : v);
            });
        m_dPrikazanaDodataKolicina = v;
        FillPositionGrid();
        break;
    }
    case 2040:
        if (!m_edB.IsEmpty()) PrimeniDimenziju(0, m_edB.GetValue() * m_dMetaraPoJedinici);
        break;
    case 2018:
        if (!m_edL.IsEmpty()) PrimeniDimenziju(1, m_edL.GetValue() * m_dMetaraPoJedinici);
        break;
    case 2014:
    {
        CString tekst;
        m_edNapomena.GetWindowText(tekst);
        svakoj([&](CPozicijaMreze& p) { p.SetStrKomentar(tekst); });
        break;
    }
    default:
        break;
    }
}

// Sets one side, duzina 0 for B and otherwise L, in metres, on each selected position. A position
// already within tolerance of X is not changed and its meshes are not retiled. An overlap of half
// the new side or more shrinks to a third of it: side 2.0 with overlap 1.1 gives 0.667.
void CBazaPozicijaMrezaDlg::PrimeniDimenziju(int duzina, double X)
{
    const CToler& tol = CToler::gDefltTol;
    CArray<int, int> redovi;
    GetSelectedRows(redovi);
    for (int i = 0; i < redovi.GetSize(); ++i)
    {
        const CId id = m_PozIdArr[redovi[i]];
        auto* p = static_cast<CPozicijaMreze*>(m_transakcija.getobjW(id));
        const double staro = duzina == 0 ? p->GetB() : p->GetL();
        if (!CToler::Jednaki(staro, X, tol))
        {
            if (duzina == 0)
            {
                // The overlap first when it would not fit the new side.
                if (CToler::VeciJednak(p->GetDB(), X * 0.5, tol)) p->SetDB(X / 3);
                p->SetB(X);
            }
            else
            {
                if (CToler::VeciJednak(p->GetDL(), X * 0.5, tol)) p->SetDL(X / 3);
                p->SetL(X);
            }
            RetilePositionMeshes(p);
        }
        m_transakcija.closeobj(p);
        // After the close, because it opens the position again by its id.
        RenewCuttingIndices(id);
    }
    FillPositionGrid();
    RefreshFromSelection(false);
}

// Carries the position's changed sides into its meshes. The position must already be open in the
// caller, with its new sides set. Each mesh gets its sides, overlaps and tolerance first and is
// tiled last, since the tiling works from these; the sections follow once the meshes are done.
void CBazaPozicijaMrezaDlg::RetilePositionMeshes(CPozicijaMreze* pozicija)
{
    const CToler& tol = CToler::gDefltTol;
    const double B = pozicija->GetB(), L = pozicija->GetL(), m = m_dMetaraPoJedinici;
    const double toler = CPozicijaMreze::kTolerancijaPoplocavanja;
    std::unique_ptr<AEntityIdArray> mreze(pozicija->EntityArrayR(0));
    for (int i = 0; i < mreze->BrojElemenata(); ++i)
    {
        auto* mreza = dynamic_cast<::CMreza*>(m_transakcija.getentW(mreze->DajId(i)));
        if (!mreza) continue;
        CReferentnaTabla& ref = mreza->GetRefTablaW();
        ref.SetIntezitetOrijentacije(B / m);
        ref.SetIntezitetUpravnog(L / m);
        CPodaciPoplocavanja& pop = mreza->GetPoplocavanje();
        if (CToler::VeciJednak(pop.GetDB(), B * 0.5, tol)) pop.SetDB(B / 3);
        if (CToler::VeciJednak(pop.GetDL(), L * 0.5, tol)) pop.SetDL(L / 3);
        const double t = pop.GetToler();
        // The tiling tolerance must not exceed half an overlap. A plain tiling is bounded by the
        // smaller overlap, a zig-zag one by that of its own side. With DB 0.30, DL 0.45 and 0.01 m
        // per unit the limit is 15 units, so a tolerance of 20 becomes 10.
        if (!pop.GetCikCakPop())
        {
            const double d = std::min(pop.GetDB(), pop.GetDL());
            if (CToler::Veci(t, d / m * 0.5, tol)) pop.SetToler(d / m / 3);
        }
        else if (pop.GetCikCakStrana() == 0)
        {
            if (CToler::Veci(t, pop.GetDB() / m * 0.5, tol)) pop.SetToler(pop.GetDB() / m / 3);
        }
        else if (CToler::Veci(t, pop.GetDL() / m * 0.5, tol))
            pop.SetToler(pop.GetDL() / m / 3);
        CPoplocavanje(*mreza, *pozicija, m, toler).Poplocaj(nullptr, nullptr, nullptr);
        m_transakcija.closeent(mreza);
    }
    RetileSectionMeshes(pozicija);
}

// Tiles the position's meshes shown in section, array 1, with the document's bending setting, or 0
// if the document cannot be read. A section without a perpendicular length beyond tolerance is
// skipped.
void CBazaPozicijaMrezaDlg::RetileSectionMeshes(CPozicijaMreze* pozicija)
{
    const CToler& tol = CToler::gDefltTol;
    const double m = m_dMetaraPoJedinici, toler = CPozicijaMreze::kTolerancijaPoplocavanja;
    const CDokument* d = CDokument::getR(m_transakcija);
    const int savijanje = d ? d->DajSavijanjeMrezUPreseku() : 0;
    if (d) m_transakcija.closeobj(d);
    std::unique_ptr<AEntityIdArray> preseci(pozicija->EntityArrayR(1));
    for (int i = 0; i < preseci->BrojElemenata(); ++i)
    {
        auto* presek = dynamic_cast<CMrezaUPreseku*>(m_transakcija.getentW(preseci->DajId(i)));
        if (!presek) continue;
        if (CToler::Veci(presek->GetUpravnuDuzinu(), 0, tol))
            CMrezaUPreseku::PoplocajMrezuUPreseku(*presek, *pozicija, m, toler, nullptr, nullptr, nullptr,
                                                  savijanje);
        m_transakcija.closeent(presek);
    }
}

// Takes both lists of ids, closes the position and only then opens the meshes and sections for
// writing. Call it after the sides are written and the position is closed. Sections without a
// perpendicular length get no new indices, as they are not tiled either.
void CBazaPozicijaMrezaDlg::RenewCuttingIndices(const CId& id)
{
    const CToler& tol = CToler::gDefltTol;
    const auto* p = dynamic_cast<const CPozicijaMreze*>(m_transakcija.getobjR(id));
    if (!p) return;
    std::unique_ptr<AEntityIdArray> mreze(p->EntityArrayR(0)), preseci(p->EntityArrayR(1));
    m_transakcija.closeobj(p);
    for (int i = 0; i < mreze->BrojElemenata(); ++i)
        if (auto* mreza = dynamic_cast<::CMreza*>(m_transakcija.getentW(mreze->DajId(i))))
        {
            mreza->GenerisiIndexeSecenja();
            m_transakcija.closeent(mreza);
        }
    for (int i = 0; i < preseci->BrojElemenata(); ++i)
        if (auto* presek = dynamic_cast<CMrezaUPreseku*>(m_transakcija.getentW(preseci->DajId(i))))
        {
            if (CToler::Veci(presek->GetUpravnuDuzinu(), 0, tol)) presek->GenerisiIndexeSecenja();
            m_transakcija.closeent(presek);
        }
}

// Gives the chosen type to the selected positions, with its sides and overlaps in place of theirs.
// A position that already bears the name keeps its own values, even where they differ from the
// type. The cutting indices are renewed for each position either way.
void CBazaPozicijaMrezaDlg::OnM1Changed()
{
    const int nSel = m_cbM1.GetCurSel();
    S4_ASSERT(nSel >= 0 && nSel < ((int)gBazaTipskihMreza.GetSize() + (int)m_bntm.GetSize()));
    if (nSel == m_nPrethodniM1) return;
    m_menadzerPozicija.SetSelM1(nSel);
    CKarakteristikeMreze T;
    GetCombinedType(nSel, T);
    const CString naziv = m_menadzerPozicija.GetSelM1().m_strNaziv;
    const CToler& tol = CToler::gDefltTol;
    const double m = m_dMetaraPoJedinici, toler = CPozicijaMreze::kTolerancijaPoplocavanja;
    CArray<int, int> redovi;
    GetSelectedRows(redovi);
    for (int i = 0; i < redovi.GetSize(); ++i)
    {
        const CId id = m_PozIdArr[redovi[i]];
        auto* p = static_cast<CPozicijaMreze*>(m_transakcija.getobjW(id));
        if (p->GetKarakteristikeMreze1().GetNaziv() != naziv)
        {
            p->SetKarakteristikeMreze1(T);
            p->SetB(T.GetB());
            p->SetL(T.GetL());
            p->SetDB(T.GetDB());
            p->SetDL(T.GetDL());
            const CKarakteristikeMreze *m2 = p->GetKarakteristikeMreze2(), *m3 = p->GetKarakteristikeMreze3();
            // The position counts as isotropic only if every type it has is; a missing M2 or M3
            // does not count against it.
            const bool izotropna =
                T.IsIzotropna() && (!m2 || m2->IsIzotropna()) && (!m3 || m3->IsIzotropna());
            std::unique_ptr<AEntityIdArray> mreze(p->EntityArrayR(0));
            for (int j = 0; j < mreze->BrojElemenata(); ++j)
            {
                auto* mreza = dynamic_cast<::CMreza*>(m_transakcija.getentW(mreze->DajId(j)));
                if (!mreza) continue;
                CPodaciPoplocavanja& pop = mreza->GetPoplocavanje();
                pop.SetIzotropna(izotropna);
                CReferentnaTabla& ref = mreza->GetRefTablaW();
                ref.SetIntezitetOrijentacije(T.GetB() / m);
                ref.SetIntezitetUpravnog(T.GetL() / m);
                pop.SetDB(T.GetDB());
                pop.SetDL(T.GetDL());
                // Only the overlap across which the zig-zag runs, else the one along, bounds it.
                const double t = pop.GetToler();
                if (pop.GetCikCakPop() && pop.GetCikCakStrana() == 0)
                {
                    if (CToler::Veci(t, T.GetDB() / m * 0.5, tol)) pop.SetToler(T.GetDB() / m * 0.5);
                }
                else if (CToler::Veci(t, T.GetDL() / m * 0.5, tol))
                    pop.SetToler(T.GetDL() / m * 0.5);
                CPoplocavanje(*mreza, *p, m, toler).Poplocaj(nullptr, nullptr, nullptr);
                m_transakcija.closeent(mreza);
            }
            RetileSectionMeshes(p);
        }
        m_transakcija.closeobj(p);
        RenewCuttingIndices(id);
    }
    FillPositionGrid();
    RefreshFromSelection(false);
}

void CBazaPozicijaMrezaDlg::OnM2Changed()
{
    OnDrugaIliTrecaChanged(2);
}

void CBazaPozicijaMrezaDlg::OnM3Changed()
{
    OnDrugaIliTrecaChanged(3);
}

// Handles both M2 and M3, with k as 2 or 3. Unlike a new M1, this leaves the sides and overlaps
// alone, so nothing is retiled; the meshes learn only whether the combination is still isotropic.
// The empty entry takes the type away.
void CBazaPozicijaMrezaDlg::OnDrugaIliTrecaChanged(int k)
{
    CMenadzerPozicijaMreza& mp = m_menadzerPozicija;
    CComboBox& kombo = k == 2 ? m_cbM2 : m_cbM3;
    const int nSel = kombo.GetCurSel();
    if (k == 2)
        S4_ASSERT(nSel >= 0 && nSel < m_menadzerPozicija.GetM2Data().GetCount());
    else
        S4_ASSERT(nSel >= 0 && nSel < m_menadzerPozicija.GetM3Data().GetCount());
    if (nSel == (k == 2 ? m_nPrethodniM2 : m_nPrethodniM3)) return;
    if (k == 2)
        mp.SetSelM2(nSel);
    else
        mp.SetSelM3(nSel);
    // Both lists, because a choice in one decides what the other offers and whether it can be
    // used.
    FillM2List(true);
    FillM3List(true);
    const CString naziv = (k == 2 ? mp.GetSelM2() : mp.GetSelM3()).m_strNaziv;
    (k == 2 ? m_strM2 : m_strM3) = naziv;
    CArray<int, int> redovi;
    GetSelectedRows(redovi);
    auto postavi = [k](CPozicijaMreze& p, const CKarakteristikeMreze* t)
    {
        if (k == 2)
            p.SetKarakteristikeMreze2(t);
        else
            p.SetKarakteristikeMreze3(t);
    };
    // Combined index for ShowMeshWeight. It may stay 0 for the empty entry, as the empty name
    // makes that method hide the weight before using it.
    int d = 0;
    if (naziv.IsEmpty())
    {
        for (int i = 0; i < redovi.GetSize(); ++i)
        {
            auto* p = static_cast<CPozicijaMreze*>(m_transakcija.getobjW(m_PozIdArr[redovi[i]]));
            postavi(*p, nullptr);
            m_transakcija.closeobj(p);
        }
    }
    else
    {
        CKarakteristikeMreze T;
        FindTypeByName(naziv, T, d);
        if (const CDokument* dok = CDokument::getR(m_transakcija))
        {
            m_dMetaraPoJedinici = dok->GetKolikoJeMetaraACADUnit();
            m_transakcija.closeobj(dok);
        }
        for (int i = 0; i < redovi.GetSize(); ++i)
        {
            auto* p = static_cast<CPozicijaMreze*>(m_transakcija.getobjW(m_PozIdArr[redovi[i]]));
            if (Naziv(Tip(*p, k - 1)) != naziv)
            {
                postavi(*p, &T);
                const CKarakteristikeMreze *m2 = p->GetKarakteristikeMreze2(),
                                           *m3 = p->GetKarakteristikeMreze3();
                const bool izotropna = p->GetKarakteristikeMreze1().IsIzotropna() &&
                                       (!m2 || m2->IsIzotropna()) && (!m3 || m3->IsIzotropna());
                std::unique_ptr<AEntityIdArray> mreze(p->EntityArrayR(0));
                for (int j = 0; j < mreze->BrojElemenata(); ++j)
                    if (auto* mreza = dynamic_cast<::CMreza*>(m_transakcija.getentW(mreze->DajId(j))))
                    {
                        mreza->GetPoplocavanje().SetIzotropna(izotropna);
                        m_transakcija.closeent(mreza);
                    }
            }
            // The sections show the types' names: marked changed whatever happened.
            std::unique_ptr<AEntityIdArray> preseci(p->EntityArrayR(1));
            for (int j = 0; j < preseci->BrojElemenata(); ++j)
                if (auto* presek = m_transakcija.getentW(preseci->DajId(j))) m_transakcija.closeent(presek);
            m_transakcija.closeobj(p);
        }
    }
    if (k == 2)
    {
        if (!mp.GetSelM2().m_strNaziv.IsEmpty())
        {
            // A first M2 takes the stored quantity, and calling the focus handler writes it to the
            // positions as if it had been typed.
            if (m_edN2.IsEmpty())
            {
                m_edN2.SetValue(mp.GetSelPozicija().m_nKolicina2, true);
                OnEditNKillFocus(1149);
            }
        }
        else
            m_edN2.SetEmpty(true);
    }
    else
    {
        // FillM3List has already filled n3 if it was empty; with no M3 the field is emptied and
        // the handler below returns without writing.
        if (mp.GetSelM3().m_strNaziv.IsEmpty()) m_edN3.SetEmpty(true);
        OnEditNKillFocus(1150);
    }
    FillPositionGrid();
    UpdatePreview(false);
    ShowMeshWeight(k - 1, d);
}

int CBazaPozicijaMrezaDlg::IndeksUBazi(const CString& naziv) const
{
    for (int i = 0; i < gBazaTipskihMreza.GetSize(); ++i)
        if (gBazaTipskihMreza.Get(i).GetNaziv() == naziv) return i;
    return -1;
}

bool CBazaPozicijaMrezaDlg::UBazu(int i, const CKarakteristikeMreze& tip)
{
    // A type only the dialog's own list holds has no entry of the base to replace.
    if (i < 0 || !gBazaTipskihMreza.Zameni(i, tip))
    {
        CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Tip mreze ne postoji u bazi tipskih mreza."),
                                        ZA_PREVOD(L"Upozorenje"), MB_ICONEXCLAMATION);
        return false;
    }
    // OnOK saves the base to its file because of this flag; OnCancel undoes the replacement from
    // m_bazaPriOtvaranju.
    m_bPromenjenaBazaTipskihMreza = true;
    return true;
}

// Gives two things: the type as the lists of this dialog show it, own types before the base, and
// in i its place in the base, which UBazu needs. For a type of the own list alone i is -1.
CKarakteristikeMreze CBazaPozicijaMrezaDlg::TipZaRazliku(const CString& naziv, int& i) const
{
    i = IndeksUBazi(naziv);
    int kombinovani = -1;
    for (int j = m_bntm.GetSize() - 1; j >= 0 && kombinovani < 0; --j)
        if (m_bntm.Get(j).GetNaziv() == naziv) kombinovani = j;
    if (kombinovani < 0 && i >= 0) kombinovani = m_bntm.GetSize() + i;
    CKarakteristikeMreze t;
    GetCombinedType(kombinovani, t);
    return t;
}

// Shared ending of both warning buttons: asks which side is right, then lets one of the two
// callbacks do the writing. uPoziciju is called for each selected position and answers whether it
// changed it; uBazu is called once. If nothing was changed, grid and fields are left alone.
void CBazaPozicijaMrezaDlg::Razresi(CRazliciteVrednostiGamaDlg& dlg,
                                    const std::function<bool(const CId&)>& uPoziciju,
                                    const std::function<bool()>& uBazu)
{
    {
        CResourceScope resursi(ghCmdMeshesInstance);
        if (dlg.DoModal() != IDOK) return;
    }
    if (dlg.m_nIzbor == CRazliciteVrednostiGamaDlg::kBazaUPoziciju)
    {
        CArray<int, int> redovi;
        GetSelectedRows(redovi);
        bool promenjena = false;
        // The call stands left of ||, so that it runs for each position; the other way round it
        // would be skipped after the first change.
        for (int r = 0; r < redovi.GetSize(); ++r)
            promenjena = uPoziciju(m_PozIdArr[redovi[r]]) || promenjena;
        if (!promenjena) return;
    }
    else if (!uBazu())
        return;
    FillPositionGrid();
    RefreshFromSelection(false);
}

void CBazaPozicijaMrezaDlg::OnWeightDifference(int tip)
{
    if (tip < 0 || tip > 2) return;
    const CString naziv = tip == 0 ? m_strM1 : (tip == 1 ? m_strM2 : m_strM3);
    int i = -1;
    CKarakteristikeMreze T = TipZaRazliku(naziv, i);
    double wT = 0, wP = 0;
    // Fetches both sides of the choice: wT from the type list, wP from the first selected position
    // that differs. With 3.0 and 3.2, one answer sets the differing positions to 3.0, the other
    // sets the base to 3.2.
    CompareWeights(T, tip, wT, wP);
    CRazliciteVrednostiGamaDlg dlg(this);
    dlg.m_strNaziv = naziv;
    dlg.m_dTezinaUPoziciji = wP;
    dlg.m_dTezinaUBazi = wT;
    Razresi(
        dlg,
        [&](const CId& id)
        {
            const auto* p = static_cast<const CPozicijaMreze*>(m_transakcija.getobjR(id));
            const CKarakteristikeMreze* t = Tip(*p, tip);
            // t points into the position, so the type is copied before the close; the position is
            // opened for writing only if it needs the change.
            std::optional<CKarakteristikeMreze> nova;
            if (t && t->IstiTip(T) && t->GetTezina() != wT) nova = *t;
            m_transakcija.closeobj(p);
            if (!nova) return false;
            nova->SetTezina(wT);
            auto* w = static_cast<CPozicijaMreze*>(m_transakcija.getobjW(id));
            if (tip == 0)
                w->SetKarakteristikeMreze1(*nova);
            else if (tip == 1)
                w->SetKarakteristikeMreze2(&*nova);
            else
                w->SetKarakteristikeMreze3(&*nova);
            m_transakcija.closeobj(w);
            return true;
        },
        [&]()
        {
            T.SetTezina(wP);
            return UBazu(i, T);
        });
}

void CBazaPozicijaMrezaDlg::OnDimensionDifference()
{
    const CToler& tol = CToler::gDefltTol;
    const CString naziv = m_strM1;
    int i = -1;
    CKarakteristikeMreze T = TipZaRazliku(naziv, i);
    double LT = 0, BT = 0, LP = 0, BP = 0;
    CompareDimensions(T, LT, BT, LP, BP);
    CRazliciteVrednostiGamaDlg dlg(this);
    dlg.m_bTezina = 0;
    dlg.m_strNaziv = naziv;
    dlg.m_dLUBazi = LT, dlg.m_dBUBazi = BT, dlg.m_dLUPoziciji = LP, dlg.m_dBUPoziciji = BP;
    Razresi(
        dlg,
        [&](const CId& id)
        {
            const auto* p = static_cast<const CPozicijaMreze*>(m_transakcija.getobjR(id));
            // Unlike a weight, new sides mean retiling, so positions with another type or with
            // these sides already are passed over first.
            const bool razlikuje =
                p->GetKarakteristikeMreze1().IstiTip(T) && (p->GetL() != LT || p->GetB() != BT);
            m_transakcija.closeobj(p);
            if (!razlikuje) return false;
            auto* w = static_cast<CPozicijaMreze*>(m_transakcija.getobjW(id));
            CKarakteristikeMreze m1 = w->GetKarakteristikeMreze1();
            // Both copies of the sides are set, those of the type inside the position and the
            // position's own, since the comparison with the base looks at the latter and the
            // preview at the former.
            m1.SetB(BT);
            m1.SetL(LT);
            w->SetKarakteristikeMreze1(m1);
            // An overlap that would not fit the new side first.
            if (CToler::VeciJednak(w->GetDL(), LT * 0.5, tol)) w->SetDL(LT / 3);
            w->SetL(LT);
            if (CToler::VeciJednak(w->GetDB(), BT * 0.5, tol)) w->SetDB(BT / 3);
            w->SetB(BT);
            RetilePositionMeshes(w);
            m_transakcija.closeobj(w);
            RenewCuttingIndices(id);
            return true;
        },
        [&]()
        {
            T.SetL(LP);
            T.SetB(BP);
            return UBazu(i, T);
        });
}

void CBazaPozicijaMrezaDlg::OnPodesavanjePlana()
{
    CPodesavanjePlanaSecenjaDlg dlg(this);
    dlg.m_idOplate = m_pregled.m_idOplate;
    // The settings dialog works in this dialog's transaction, so a later Cancel here rolls its
    // changes back too; OnCancel writes the saved settings again.
    dlg.m_pTransakcija = &m_transakcija;
    INT_PTR rezultat;
    {
        CResourceScope resursi(ghCmdMeshesInstance);
        rezultat = dlg.DoModal();
    }
    // Saved settings stay, also after the dialog's Cancel (its search saves them first).
    if (std::equal(dlg.m_snimljena, dlg.m_snimljena + 4, dlg.m_procitana) == false)
    {
        m_bSnimljenaPodesavanjaPlana = true;
        std::copy(dlg.m_snimljena, dlg.m_snimljena + 4, m_podesavanjaPlana);
    }
    if (rezultat != IDOK) return;
    OsveziOpisPlanaSecenja(this);
    if (dlg.m_bPromenjenRaspored)
    {
        // Makes OnOK treat the plan as reordered: indices reset and a new plan built.
        m_bPromenjenaPodesavanjaPlana = true;
        FillPositionGrid();
    }
    if (dlg.m_bPromenjenaPodesavanja) m_bPromenjenaPodesavanjaPlana = true;
}

namespace
{
COplata* OplataW(CBaseManager& mgr, const CId& id)
{
    auto* o = dynamic_cast<COplata*>(mgr.getobjW(id));
    S4_ASSERT(o);
    return o;
}

// The position from one formwork's list into another's.
void Premesti(CBaseManager& mgr, const CId& pozicija, const CId& iz, const CId& u)
{
    COplata* o = OplataW(mgr, iz);
    const bool izbacena = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->UkloniId(pozicija, mgr);
    mgr.closeobj(o);
    // Not in the source list, so it is not put into the target either; this call cannot leave a
    // position in two lists. The source formwork is closed before the target is opened.
    if (!izbacena) return;
    o = OplataW(mgr, u);
    std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->DodajId(pozicija, mgr);
    mgr.closeobj(o);
}
} // namespace

void CBazaPozicijaMrezaDlg::OnPromeni()
{
    if (!HasPositions()) return;
    const CId id = GetFocusedPositionId();
    CPromenaPozicijeMrezeDlg dlg(this);
    {
        CResourceScope resursi(ghCmdMeshesInstance);
        if (dlg.DoModal() != IDOK) return;
    }
    if (m_bVisestrukiIzbor)
    {
        PromeniIzabranePozicije(dlg.m_idOplate, dlg.m_nRedniBroj);
        return;
    }
    if (dlg.m_nRedniBroj > 0)
    {
        auto* p = static_cast<CPozicijaMreze*>(m_transakcija.getobjW(id));
        if (p->GetRedniBroj() != dlg.m_nRedniBroj) m_bPromenjenePozicije = true;
        p->SetRedniBroj(dlg.m_nRedniBroj);
        m_transakcija.closeobj(p);
    }
    const int nSel = m_cbOplata.GetCurSel();
    S4_ASSERT(nSel >= 0 && nSel < (int)m_OplateIdArr.GetSize());
    const CId tekuca = m_OplateIdArr[nSel];
    if (dlg.m_idOplate != tekuca)
    {
        m_bPromenjenePozicije = true;
        Premesti(m_transakcija, id, tekuca, dlg.m_idOplate);
    }
    FillPositionGrid();
    RefreshFromSelection(true);
}

// Moves the selected positions to a formwork, to new ordinals or both. The numbers are worked out
// on a table first; positions are written in the last loop only, so a failed assignment leaves the
// drawing unchanged. A negative redniBroj means that each position keeps its number if it can.
void CBazaPozicijaMrezaDlg::PromeniIzabranePozicije(const CId& oplata, int redniBroj)
{
    const int nSel = m_cbOplata.GetCurSel();
    S4_ASSERT(nSel >= 0 && nSel < (int)m_OplateIdArr.GetSize());
    const CId tekuca = m_OplateIdArr[nSel];
    const bool ista = oplata == tekuca;
    if (ista && redniBroj < 0) return;
    CArray<int, int> redovi;
    GetSelectedRows(redovi);
    std::vector<CId> izabrane;
    std::vector<int> stari;
    for (int i = 0; i < redovi.GetSize(); ++i)
    {
        izabrane.push_back(m_PozIdArr[redovi[i]]);
        const auto* p = static_cast<const CPozicijaMreze*>(m_transakcija.getobjR(izabrane.back()));
        stari.push_back(p->GetRedniBroj());
        m_transakcija.closeobj(p);
    }
    // Words of the ordinals 1 to 500 of the target, 0 for a free one.
    const int N = MAX_BROJ_POZICIJA_MREZA_U_OPLATI;
    std::vector<int> zauzeti(N, 0);
    // Null for an ordinal outside 1 to N, so that such a position neither reads nor marks the
    // table.
    auto rec = [&](int rb) -> int* { return rb >= 1 && rb <= N ? &zauzeti[rb - 1] : nullptr; };
    {
        COplata* o = OplataW(m_transakcija, oplata);
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(1));
        for (int i = 0; i < lista->BrojElemenata(); ++i)
            if (const auto* p = dynamic_cast<const CPozicijaMreze*>(m_transakcija.getobjR(lista->DajId(i))))
            {
                if (int* r = rec(p->GetRedniBroj())) *r = 1;
                m_transakcija.closeobj(p);
            }
        lista.reset();
        m_transakcija.closeobj(o);
    }
    // Within one formwork the positions' own numbers become free again, so they may be assigned to
    // each other.
    if (ista)
        for (int b : stari)
            if (int* r = rec(b)) *r = 0;
    std::vector<int> novi(stari.size(), 0);
    if (redniBroj < 0)
    {
        // A number free in the target is kept, the others take the next free one after theirs.
        for (size_t i = 0; i < stari.size(); ++i)
            if (int* r = rec(stari[i]); r && !*r) novi[i] = stari[i], *r = 1;
        // A second pass, so that kept numbers are not given away. With 1, 2 and 4 taken and
        // positions 2 and 3 arriving, 3 is kept first, then 2 takes 5. If no higher number is
        // free, novi stays 0 and the old ordinal remains.
        for (size_t i = 0; i < stari.size(); ++i)
        {
            int b = 0;
            if (!novi[i] &&
                CBrojeviPozicija::PrvaVecaSlobodna(zauzeti.data(), N, std::clamp(stari[i], 0, N), b))
                novi[i] = b, zauzeti[b - 1] = 1;
        }
    }
    else if (!CBrojeviPozicija::DodeliBrojeve(zauzeti.data(), N, redniBroj, (int)stari.size(), novi))
        return;
    for (size_t i = 0; i < izabrane.size(); ++i)
    {
        auto* p = static_cast<CPozicijaMreze*>(m_transakcija.getobjW(izabrane[i]));
        if (novi[i] > 0)
        {
            if (p->GetRedniBroj() != novi[i]) m_bPromenjenePozicije = true;
            p->SetRedniBroj(novi[i]);
        }
        p->deepRedraw(m_transakcija);
        m_transakcija.closeobj(p);
        if (!ista)
        {
            m_bPromenjenePozicije = true;
            Premesti(m_transakcija, izabrane[i], tekuca, oplata);
        }
    }
    SelectRow(1);
    FillPositionGrid();
    RefreshFromSelection(false);
}

std::vector<int> CBazaPozicijaMrezaDlg::RedniBrojeviOplate()
{
    std::vector<int> out;
    for (int i = 0; i < m_PozIdArr.GetSize(); ++i)
    {
        const auto* p = static_cast<const CPozicijaMreze*>(m_transakcija.getobjR(m_PozIdArr[i]));
        out.push_back(p->GetRedniBroj());
        m_transakcija.closeobj(p);
    }
    return out;
}

namespace
{
// The sort keys of a position's first mesh type: its catalogue index (after every catalogue type
// when the catalogue lacks it), and d²/s of its two directions (0 for a spacing of 0).
struct SKljuc
{
    int indeks = 0;
    double prvi = 0, drugi = 0;
};

double Presek(double d, double s)
{
    // Proportional to the bar area per unit of width; the constant factor is left out because the
    // values are only compared. Diameter 8 at 150 gives 0.427 and 6 at 100 gives 0.36, so the
    // former counts as the larger.
    return s > 0 ? d * d / s : 0;
}

SKljuc Kljuc(const CPozicijaMreze& p, const std::map<CString, int>& katalog)
{
    const CKarakteristikeMreze& t = p.GetKarakteristikeMreze1();
    const auto it = katalog.find(t.GetNaziv());
    return {it == katalog.end() ? gBazaTipskihMreza.GetSize() : it->second,
            Presek(t.GetPrecnik1(), t.GetRazmak1()), Presek(t.GetPrecnik2(), t.GetRazmak2())};
}
} // namespace

void CBazaPozicijaMrezaDlg::OnSort()
{
    CSortPozicijaMrezaDlg dlg(this);
    {
        CResourceScope resursi(ghCmdMeshesInstance);
        if (dlg.DoModal() != IDOK) return;
    }
    // n and the length of m_PozIdArr stay fixed until FillPositionGrid at the end, so indices
    // remain valid while positions are erased; the entries of erased ones must not be opened
    // again, which spojena ensures when joining.
    const int n = (int)m_PozIdArr.GetSize();
    const CId oplata = m_pregled.m_idOplate;
    auto pozicijaR = [&](int i)
    { return static_cast<const CPozicijaMreze*>(m_transakcija.getobjR(m_PozIdArr[i])); };
    // Out of the formwork's list, then erased; a position the list keeps stays.
    auto izbaci = [&](const CId& id)
    {
        COplata* o = OplataW(m_transakcija, oplata);
        const bool izbacena =
            std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(1))->UkloniId(id, m_transakcija);
        m_transakcija.closeobj(o);
        if (izbacena) m_transakcija.removeobj(id);
        return izbacena;
    };
    auto postavi = [&](int i, int rb)
    {
        auto* p = static_cast<CPozicijaMreze*>(m_transakcija.getobjW(m_PozIdArr[i]));
        // The plan orders the sheets by ordinals: a new one renews it.
        if (p->GetRedniBroj() != rb) m_bPromenjenePozicije = true;
        p->SetRedniBroj(rb);
        m_transakcija.closeobj(p);
    };
    switch (dlg.m_nNacin)
    {
    case CSortPozicijaMrezaDlg::kPrazne:
    case CSortPozicijaMrezaDlg::kNekoriscene:
        for (int i = n - 1; i >= 0; --i)
        {
            const auto* p = pozicijaR(i);
            const bool ide = dlg.m_nNacin == CSortPozicijaMrezaDlg::kPrazne
                                 ? !p->IdeUSpecifikaciju() && p->GetDodataKolicina() == 0
                                 : p->PotpunoPrazna() != 0;
            m_transakcija.closeobj(p);
            if (ide) izbaci(m_PozIdArr[i]);
        }
        break;
    case CSortPozicijaMrezaDlg::kSpoji:
    {
        std::vector<bool> spojena(n, false);
        for (int k = 0; k + 1 < n; ++k)
            for (int m = k + 1; m < n && !spojena[k]; ++m)
            {
                // A position joined away is neither joined into nor joined again.
                if (spojena[m]) continue;
                const auto *pk = pozicijaR(k), *pm = pozicijaR(m);
                const bool iste = pk->UporediBitneClanove(pm);
                m_transakcija.closeobj(pm);
                m_transakcija.closeobj(pk);
                if (!iste) continue;
                m_bPromenjenRedosled = true;
                auto* wk = static_cast<CPozicijaMreze*>(m_transakcija.getobjW(m_PozIdArr[k]));
                auto* wm = static_cast<CPozicijaMreze*>(m_transakcija.getobjW(m_PozIdArr[m]));
                for (int vrsta = 0; vrsta < wm->CountEntityArrays(); ++vrsta)
                {
                    std::unique_ptr<AEntityIdArray> iz(wm->EntityArrayW(vrsta)), u(wk->EntityArrayW(vrsta));
                    // The ids are copied out first: the source list is emptied before the target
                    // takes them, so an entity is not in both lists at once, and an emptied list
                    // can no longer be walked.
                    std::vector<CId> deca;
                    for (int j = 0; j < iz->BrojElemenata(); ++j)
                        deca.push_back(iz->DajId(j));
                    iz->UkloniSve();
                    for (const CId& id : deca)
                        u->DodajId(id, m_transakcija);
                    // Inside the loop over the arrays, so limited to its first pass; added
                    // quantities 2 and 3 make 5 once.
                    if (vrsta == 0) wk->SetDodataKolicina(wk->GetDodataKolicina() + wm->GetDodataKolicina());
                }
                m_transakcija.closeobj(wm);
                m_transakcija.closeobj(wk);
                if (izbaci(m_PozIdArr[m])) spojena[m] = true;
            }
        break;
    }
    case CSortPozicijaMrezaDlg::kPomeri:
        for (int i = n - 1; i >= 0; --i)
        {
            const auto* p = pozicijaR(i);
            const int o = p->GetRedniBroj();
            m_transakcija.closeobj(p);
            // Bounds included: with 3 to 5 and a shift of 10, ordinals 3, 4 and 5 become 13, 14
            // and 15 and the others stay.
            if (o >= dlg.m_nN1 && o <= dlg.m_nN2) postavi(i, o + dlg.m_nPomeraj);
        }
        break;
    case CSortPozicijaMrezaDlg::kUzastopno:
    {
        // The ordinals are ascending, as the list is. The first one in the range stays and starts
        // the count; the rest are closed up behind it: 2, 5, 6, 9 with the range 5 to 9 become 2,
        // 5, 6, 7.
        const std::vector<int> redni = RedniBrojeviOplate();
        int brojac = 0;
        for (int i = 0; i < n; ++i)
        {
            const bool uOpsegu = redni[i] >= dlg.m_nN1 && redni[i] <= dlg.m_nN2;
            if (!brojac)
            {
                if (uOpsegu) brojac = redni[i];
                continue;
            }
            ++brojac;
            if (uOpsegu) postavi(i, brojac);
        }
        break;
    }
    case CSortPozicijaMrezaDlg::kPoTipu:
    case CSortPozicijaMrezaDlg::kPoPovrsini:
        SortirajPoKljucu(dlg.m_nNacin == CSortPozicijaMrezaDlg::kPoTipu, dlg.m_bObrnuto);
        break;
    default:
        break;
    }
    FillPositionGrid();
    RefreshFromSelection(true);
}

// Does not move anything in the formwork's list: two positions out of order trade their ordinals,
// and their entries in m_PozIdArr are swapped as well, so the array stays in ordinal order and the
// next comparison at j sees the position now holding the lower ordinal. The set of ordinals in use
// is unchanged.
void CBazaPozicijaMrezaDlg::SortirajPoKljucu(bool poTipu, bool obrnuto)
{
    const int n = (int)m_PozIdArr.GetSize();
    std::map<CString, int> katalog;
    for (int i = 0; i < gBazaTipskihMreza.GetSize(); ++i)
        katalog[gBazaTipskihMreza.Get(i).GetNaziv()] = i;
    for (int j = 0; j + 1 < n; ++j)
        for (int k = j + 1; k < n; ++k)
        {
            auto* pj = static_cast<CPozicijaMreze*>(m_transakcija.getobjW(m_PozIdArr[j]));
            auto* pk = static_cast<CPozicijaMreze*>(m_transakcija.getobjW(m_PozIdArr[k]));
            const SKljuc a = Kljuc(*pj, katalog), b = Kljuc(*pk, katalog);
            bool zameni;
            if (poTipu)
                zameni = obrnuto ? a.indeks < b.indeks : b.indeks < a.indeks;
            else
            {
                // The second direction decides only when the first is equal: 0.5 and 0.3 rank
                // above 0.5 and 0.2.
                const bool veci = a.prvi > b.prvi || (a.prvi == b.prvi && a.drugi > b.drugi);
                zameni = obrnuto ? !veci : veci;
            }
            if (zameni)
            {
                const int rb = pj->GetRedniBroj();
                // With equal ordinals the swap leaves the numbers as they were, so the plan is not
                // marked as changed.
                if (rb != pk->GetRedniBroj()) m_bPromenjenePozicije = true;
                pj->SetRedniBroj(pk->GetRedniBroj());
                pk->SetRedniBroj(rb);
                const CId t = m_PozIdArr[j];
                m_PozIdArr[j] = m_PozIdArr[k];
                m_PozIdArr[k] = t;
            }
            m_transakcija.closeobj(pk);
            m_transakcija.closeobj(pj);
        }
}
