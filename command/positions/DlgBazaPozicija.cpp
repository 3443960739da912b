/*
 * Runs the modal dialog over the bar positions of one formwork: a grid of positions, a panel with
 * what the selected ones have in common, and a preview in which segments are edited. A property
 * handler writes the selected positions, refills the grid with NapuniListu and usually reads the
 * panel back with AzurirajPanel. Grid row r stands for entry r - 1 of m_PozicijeIdArr, and
 * m_PraveUzengijeArr runs parallel to it. To pick something in the drawing the dialog closes with
 * a reason in m_nIzlaz; gfnPozS does the picking and opens the same object again, so members carry
 * the state across.
 */
#include "command/positions/DlgBazaPozicija.h"
#include "command/positions/DlgDodatakDuzinePoz.h"
#include "command/positions/DlgOblikovanjeSipki.h"
#include "command/positions/DlgPreklapanjeUzengije.h"
#include "command/positions/PromPozDlgInterface.h"
#include "command/core/Ads.h"
#include "command/positions/BiracOplateIPozicije.h"
#include "command/core/DuzinaJig.h"
#include "command/positions/GridCellOblikPoz.h"
#include "command/positions/OperacijeNadPozicijama.h"
#include "command/core/UgaoJig.h"
#include "command/core/StrogoOtvaranje.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/Dokument.h"
#include "entitystore/creation/Dostupnost.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/ManagerZaPromenuVarijabilnostiPozicija.h"
#include "host/HostAppServices.h"
#include "entitystore/Oplata.h"
#include "entitystore/PoprecniPresek.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "entitystore/Reprezent.h"
#include "entitystore/S4Entity.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CrtezSipke.h"
#include "settings/EntityDrawSettings.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/StavrixMessageBox.h"
#include "ui/CClientDC.h"
#include "ui/System.h"
#include "ui/DialogTemplate.h"
#include "ui/Pictures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

IMPLEMENT_DYNAMIC(CDlgBazaPozicija, CDialog)

namespace
{
// Degrees in one radian: multiplied in to show an angle and divided out before a sine or cosine.
const double kRadUStepene = 57.29577951308232;
// The index into these three tables is the number of a segment value throughout the dialog: 0
// length, 1 and 2 the X and Y parts, 3 the angle or Z part, 4 the arc height. Circles and spirals
// give the same places other meanings, as the labels in StanjePanela show.
const int kSegmentEdit[5] = {1156, 1074, 1149, 1150, 1076};
const int kSegmentDugme[5] = {1050, 1051, 1052, 1053, 1054};
const int kSegmentLabela[5] = {1152, 1153, 1154, 1155, 1119};
// The buttons that show an icon of the button kit, with it (none for the variable position).
struct SDugme
{
    int id;
    // The address of the icon variable, not its value: the handle is read in OnInitDialog, so it
    // need not be loaded when this table is built.
    HICON* ikona;
};
// Row i belongs to m_dugmad[i]. DoDataExchange and OnInitDialog both loop to 17, so a new button
// has to be added in those places as well.
const SDugme kDugmadSaIkonom[17] = {
    {IDOK, &CButtonST::hIconOk},
    {IDCANCEL, &CButtonST::hIconCancel},
    {10005, &CButtonST::hIconGore},
    {10006, &CButtonST::hIconDole},
    {10004, &CButtonST::hIconBrisi},
    {10003, &CButtonST::hIconDodaj},
    {1103, &CButtonST::hIconSort},
    {1102, &CButtonST::hIconPromeni},
    {1163, nullptr},
    {1164, &CButtonST::hIconSeizmickaUzengija},
    {1199, &CButtonST::hIconPosebnoOblikovanje},
    {1162, &CButtonST::hIconPromenaUgla},
    {1288, &CButtonST::hIconPotraga},
    {1165, &CButtonST::hIconNazad},
    {1166, &CButtonST::hIconNapred},
    {1167, &CButtonST::hIconHome},
    {1104, &CButtonST::hIconDeltaL1},
};
// Items of combo 1106.
enum
{
    // The order is that of the strings added in OnInitDialog. OnPrikaz also hands the item less
    // one to the preview, so a new item in the middle would shift the preview's kinds.
    kGeometrija,
    kSipkeOplate,
    kSveSipke,
    kIzvestaj
};

ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CDlgBazaPozicija::IDD;
    t.caption = ZA_PREVOD(L"Baza pozicija");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 470, 300};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    const DWORD dugme = tab | BS_PUSHBUTTON, kombo = tab | CBS_DROPDOWNLIST | WS_VSCROLL;
    const DWORD edit = tab | WS_BORDER | ES_AUTOHSCROLL, grupa = v | BS_GROUPBOX;
    auto D = [&](int id, const wchar_t* tekst, int x, int y, int w, int h) {
        t.items.push_back({L"Button", tekst, id, dugme, 0, RECT{x, y, w, h}});
    };
    // Group boxes last, under the controls they frame.
    std::vector<ui::DialogItem> grupe;
    auto G = [&](int id, const wchar_t* tekst, int x, int y, int w, int h) {
        grupe.push_back({L"Button", tekst, id, grupa, 0, RECT{x, y, w, h}});
    };
    auto K = [&](int id, int x, int y, int w) {
        t.items.push_back({L"ComboBox", L"", id, kombo, 0, RECT{x, y, w, 12}});
    };
    auto E = [&](int id, int x, int y, int w) {
        t.items.push_back({L"Edit", L"", id, edit, 0, RECT{x, y, w, 12}});
    };
    auto S = [&](int id, const wchar_t* tekst, int x, int y, int w) {
        t.items.push_back({L"Static", tekst, id, v, 0, RECT{x, y, w, 9}});
    };
    auto C = [&](int id, const wchar_t* tekst, int x, int y, int w, DWORD stil) {
        t.items.push_back({L"Button", tekst, id, tab | stil, 0, RECT{x, y, w, 10}});
    };
    G(-1, ZA_PREVOD(L"Oplata"), 5, 2, 200, 26);
    K(1096, 10, 12, 160);
    S(1266, L"", 172, 14, 30);
    // Only a placeholder: OnInitDialog creates the grid in its rectangle and under its id, so
    // OnNotify sees the grid as 10001.
    t.items.push_back({L"Static", L"", 10001, v | WS_BORDER, 0, RECT{5, 32, 200, 200}});
    D(10003, ZA_PREVOD(L"Dodaj"), 5, 236, 38, 14);
    D(10004, ZA_PREVOD(L"Brisi"), 45, 236, 38, 14);
    D(10005, L"", 85, 236, 16, 14);
    D(10006, L"", 103, 236, 16, 14);
    D(1102, ZA_PREVOD(L"Promeni"), 121, 236, 40, 14);
    D(1103, ZA_PREVOD(L"Sort"), 163, 236, 42, 14);
    D(1104, L"$$Mnozioci duzine", 5, 254, 60, 14);
    D(1163, L"", 67, 254, 16, 14);
    D(1164, L"", 85, 254, 16, 14);
    D(1199, L"", 103, 254, 16, 14);
    G(1107, ZA_PREVOD(L"Tip armature"), 210, 2, 120, 40);
    K(1010, 215, 12, 52);
    K(1011, 272, 12, 52);
    // A three-state box that does not toggle itself: the third state stands for selected positions
    // that differ, and OnUzengija sets the new state by hand.
    C(1009, ZA_PREVOD(L"Uzengija"), 215, 28, 60, BS_3STATE);
    G(1287, L"$$g", 335, 2, 60, 26);
    E(1151, 340, 12, 50);
    K(1106, 210, 46, 185);
    t.items.push_back({L"Edit", L"", 1016, v | WS_BORDER, 0, RECT{210, 62, 185, 120}});
    S(1286, L"", 210, 184, 185);
    G(1108, ZA_PREVOD(L"Krajevi"), 400, 2, 65, 72);
    // This box toggles itself, so OnKraj reads a state that is already the new one, unlike the
    // three-state boxes, whose handlers compute it.
    C(1014, L"", 405, 12, 10, BS_AUTOCHECKBOX);
    K(1003, 417, 12, 44);
    C(1015, L"", 405, 28, 10, BS_AUTOCHECKBOX);
    K(1004, 417, 28, 44);
    S(-1, ZA_PREVOD(L"Kolicina"), 400, 80, 60);
    E(1019, 400, 90, 60);
    S(-1, ZA_PREVOD(L"Dodata kolicina"), 400, 104, 60);
    E(1127, 400, 114, 60);
    S(-1, ZA_PREVOD(L"Ukupno"), 400, 130, 60);
    E(1129, 400, 140, 60);
    G(1283, ZA_PREVOD(L"Tekuci segment"), 210, 196, 185, 78);
    D(1162, L"", 372, 204, 16, 14);
    for (int i = 0; i < 5; ++i)
    {
        const int y = 206 + 13 * i;
        S(kSegmentLabela[i], L"", 215, y + 2, 40);
        E(kSegmentEdit[i], 258, y, 70);
        D(kSegmentDugme[i], L"$$!", 330, y, 12, 12);
    }
    // This group and 1283 lie in the same rectangle. StanjePanela shows one or the other according
    // to combo 1106, and with it the controls inside.
    G(1284, ZA_PREVOD(L"Izgled u izvestaju"), 210, 196, 185, 78);
    S(1285, ZA_PREVOD(L"Polozaj"), 215, 208, 40);
    D(1165, L"", 258, 206, 16, 14);
    D(1166, L"", 276, 206, 16, 14);
    D(1167, L"", 294, 206, 16, 14);
    S(1157, L"$$1 od n", 315, 208, 60);
    C(1197, ZA_PREVOD(L"Obelezavanje precnika povijanja"), 215, 226, 175, BS_3STATE);
    C(1198, ZA_PREVOD(L"Polarno obelezavanje kosih segmenata"), 215, 240, 175, BS_3STATE);
    G(-1, ZA_PREVOD(L"Napomena"), 400, 156, 65, 60);
    t.items.push_back({L"Edit", L"", 1002, tab | WS_BORDER | ES_MULTILINE, 0, RECT{404, 166, 57, 46}});
    D(1288, ZA_PREVOD(L"Preuzmi sa crteza"), 400, 220, 65, 14);
    t.items.push_back({L"Button", ZA_PREVOD(L"OK"), IDOK, tab | BS_DEFPUSHBUTTON, 0, RECT{400, 262, 65, 14}});
    D(IDCANCEL, ZA_PREVOD(L"Cancel"), 400, 280, 65, 14);
    t.items.insert(t.items.end(), grupe.begin(), grupe.end());
    return t;
}

// The strip of row icons: 23 line drawings of 16 pixels on magenta.
std::vector<BYTE> Ikone()
{
    const int n = 23, s = 16, w = n * s;
    ui::RgbPixels ikone(w, s, RGB(255, 0, 255));
    // Coordinates are within one image; the strip keeps the images side by side, so image 3 starts
    // at x = 48.
    auto tacka = [&](int slika, int x, int y, COLORREF c) { ikone.Dot(slika * s + x, y, c); };
    const COLORREF crna = RGB(0, 0, 0), siva = RGB(160, 160, 160), plava = RGB(0, 80, 200);
    for (int i = 0; i < n; ++i)
    {
        // Images 9 to 11 are those of 6 to 8 in grey (positions with no pieces); 5 a cross.
        const COLORREF c = i >= 9 && i <= 11 ? siva : (i == 2 ? plava : crna);
        // Images 9 to 11 borrow the shapes of 6 to 8 and differ only in colour, which fits the + 3
        // that CBiracOplateIPozicije::Ikona adds for positions with no pieces for the schedule.
        const int oblik = i >= 9 && i <= 11 ? i - 3 : i;
        for (int k = 2; k < 14; ++k)
            switch (oblik)
            {
            case 5:
                tacka(i, k, k, RGB(200, 0, 0)), tacka(i, 15 - k, k, RGB(200, 0, 0));
                break;
            case 6:
                tacka(i, k, 8, c), tacka(i, 2, k / 2 + 4, c);
                break;
            case 7:
                tacka(i, k, 3, c), tacka(i, k, 12, c), tacka(i, 3, k, c), tacka(i, 12, k, c);
                break;
            case 8:
                // A rising curve: k = 2 gives y = 13 and k = 13 gives y = 3.
                tacka(i, k, 13 - (k * k) / 16, c);
                break;
            default:
                tacka(i, k, 8, c);
                break;
            }
    }
    return ikone.Bits();
}

CTransform BezRazmere(CTransform t)
{
    const double s = t.GetScale();
    // A scale of 2 is undone by scaling with 0.5 about the origin. One that is not positive is
    // left alone, which also keeps the division away from zero.
    if (CToler::Razliciti(s, 1.0, CToler::gDefltTol) && s > 0) t.Skaliraj(CTacka(0, 0, 0), 1.0 / s);
    return t;
}

// The geometry kind of the panel: 0 plane polyline in XY, 1 other polyline, 2 circle, 3 spiral,
// 4 variable polyline, 5 variable circle.
int TipGeometrije(const APozicijaSipke& p)
{
    const CGeometrijaSipke& g = p.GetGeometrijuSipke();
    const bool promenljiva = !p.Konstantna();
    // Circles and spirals are settled by their type alone. A variable spiral is handled as kind 1,
    // so it gets neither the spiral fields nor the variable flag of the preview.
    switch (g.GetTip())
    {
    case tgsKrug:
        return promenljiva ? 5 : 2;
    case tgsSpirala:
        return promenljiva ? 1 : 3;
    default:
        break;
    }
    if (promenljiva) return 4;
    CTransform T;
    // A polyline that does not lie in one plane is kind 1, and so is a plane one whose plane is
    // not parallel to XY. Only when the plane's normal is collinear with Z can a segment be given
    // by an angle in XY, which is what kind 0 allows.
    if (!g.GetPoliLinija3d().Ravanska(T, CToler::gDefltTol)) return 1;
    CVektor z = CVektor::zVektor;
    z.Transformisi(T);
    return z.Kolinearan(CVektor::zVektor, CToler::gDefltTol) ? 0 : 1;
}
} // namespace

void CDlgBazaPozicija::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
    // Static, because the registered bitmap is described by a pointer to these pixels; a local
    // vector would be gone when the dialog loads the image.
    static const std::vector<BYTE> ikone = Ikone();
    const ui::SBitmapResource slika{kBitmapaIkona, 23 * 16, 16, 24, ikone.data(), ikone.size()};
    ui::RegisterBitmapResources(module, &slika, 1);
}

// The manager lives as long as the dialog object, so edits made before and after a pick in the
// drawing go through the same one.
CDlgBazaPozicija::CDlgBazaPozicija(CWnd* parent)
    : CDialog(IDD, parent), m_manager(acdbHostApplicationServices()->workingDatabase(), etlLevel3)
{
}

CDlgBazaPozicija::~CDlgBazaPozicija() = default;

void CDlgBazaPozicija::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int i = 0; i < 17; ++i)
        DDX_Control(dx, kDugmadSaIkonom[i].id, m_dugmad[i]);
    DDX_Control(dx, 1014, m_btn1014);
    DDX_Control(dx, 1015, m_btn1015);
    DDX_Control(dx, 1009, m_btn1009);
    DDX_Control(dx, 1197, m_btn1197);
    DDX_Control(dx, 1198, m_btn1198);
    DDX_Control(dx, 1096, m_cmbOplata);
    DDX_Control(dx, 1010, m_cmbCelik);
    DDX_Control(dx, 1011, m_cmbOblArm);
    DDX_Control(dx, 1003, m_cmbPocetak);
    DDX_Control(dx, 1004, m_cmbKraj);
    DDX_Control(dx, 1106, m_cmbPrikaz);
    DDX_Control(dx, 1016, m_pregled);
    DDX_Control(dx, 1019, m_editKolicina);
    DDX_Control(dx, 1127, m_editDodata);
    DDX_Control(dx, 1129, m_editUkupno);
    DDX_Control(dx, 1002, m_editNapomena);
    DDX_Control(dx, 1151, m_editTezina);
    for (int i = 0; i < 5; ++i)
        DDX_Control(dx, kSegmentEdit[i], m_editSegment[i]);
    DDX_Control(dx, 1119, m_lbl1119);
    DDX_Control(dx, 1155, m_lbl1155);
}

void CDlgBazaPozicija::Prikazi(int id, bool prikazi)
{
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(prikazi ? SW_SHOW : SW_HIDE);
}

void CDlgBazaPozicija::Omoguci(int id, bool omoguci)
{
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(omoguci);
}

// Runs at each DoModal, so also on the way back from the drawing. Until the last lines m_nIzlaz
// still holds the reason for leaving, and the steps in between depend on it.
BOOL CDlgBazaPozicija::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    for (int i = 0; i < 17; ++i)
        if (kDugmadSaIkonom[i].ikona) m_dugmad[i].SetIcon(*kDugmadSaIkonom[i].ikona);
    // Set after the translation of the dialog, so this text is shown as written here.
    GetDlgItem(1104)->SetWindowText(L"(BS 8666)");
    m_editTezina.EnableWindow(FALSE);
    m_editTezina.SetFormat(CEditDoubleWithRange::Fixed, 3);
    // Mass per length: the first unit of the mass kind over the first of the length kind.
    const CComplexUnit tezina(CMeasurementUnit(0, 3), CMeasurementUnit(0, 0));
    m_editTezina.SetComplexUnit(tezina);
    CString naslov;
    naslov.Format(L"g(%s)", tezina.Symbol().GetString());
    GetDlgItem(1287)->SetWindowText(naslov);
    m_pregled.m_pDlg = this;
    {
        // A short-lived manager reads the unit and the standard, and the document is closed again
        // before the lists are filled through m_manager.
        CBaseManager mgr;
        CDokument* d = CDokument::getR(mgr);
        m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
        m_propis = d->GetPropis();
        mgr.closeobj(d);
    }
    const int decimale = gfnAcuEditBrojDecimala(m_dMetaraPoJedinici);
    // Field 3 is left out because it holds an angle or a length depending on the geometry;
    // AzurirajPanel sets its format.
    for (int i : {0, 1, 2, 4})
        m_editSegment[i].SetFormat(CEditDoubleWithRange::Fixed, decimale);
    m_pregled.m_dTacnost = m_dMetaraPoJedinici;
    GetDlgItem(1266)->SetWindowText(L"");

    // The grid in place of its placeholder, a whole number of rows high.
    m_grid.SetDefCellHeight(std::max(m_grid.GetDefCellHeight(), 26));
    // The row height is set before this call, since the whole-row height of the window depends on
    // it.
    m_grid.CreateInPlaceOf(this, 10001, 0x50810000);
    m_grid.SetColumnCount(5);
    m_grid.SetFixedRowCount(1);
    m_grid.SetFixedColumnCount(1);
    m_grid.SetListMode(TRUE);
    m_grid.SetSingleRowSelection(FALSE);
    CRect klijent;
    m_grid.GetClientRect(&klijent);
    // The shape column gets what the others leave: 70 + 45 + 60 + 60 = 235 and the scroll bar.
    // With a client width of 400 and a bar of 17 that is 148.
    const int sirine[5] = {70, 45, klijent.Width() - GetSystemMetrics(SM_CXVSCROLL) - 235, 60, 60};
    for (int c = 0; c < 5; ++c)
        m_grid.SetColumnWidth(c, sirine[c]);
    m_slike.Create(kBitmapaIkona, 16, 1, RGB(255, 0, 255));
    m_grid.SetImageList(&m_slike);
    m_grid.SetItemImage(0, 0, 2);
    m_grid.SetItemText(0, 1, gPyLang.Do(L"D.o."));
    m_grid.SetItemText(0, 2, gPyLang.Do(L"Oblik"));
    m_grid.SetItemText(0, 3, gPyLang.Do(L"Arm"));
    m_grid.SetItemText(0, 4, L"\u00D8");
    for (int c = 0; c < 5; ++c)
        m_grid.SetItemFormat(0, c, (c == 1 ? DT_LEFT : DT_CENTER) | DT_VCENTER | DT_SINGLELINE);

    // Both end combos carry the same items, and their indexes are used as codes elsewhere: 0 hook,
    // 1 free, 2 thread, 3 coupler.
    for (CComboBox* k : {&m_cmbPocetak, &m_cmbKraj})
    {
        k->AddString(gPyLang.Do(L"Kuka"));
        k->AddString(gPyLang.Do(L"Slobodan"));
        k->AddString(gPyLang.Do(L"Navoj"));
        k->AddString(CString(gPyLang.Do(L"Spojnica")) + L"*");
    }

    // Back from picking an entity. Its formwork becomes the current one before NapuniOplate, which
    // selects the current formwork, and its position is kept for NapuniListu. An entity that
    // belongs to no position changes neither, but the dialog still returns to single selection.
    if (m_nIzlaz == kIzlazEntitet)
    {
        CId pozicija, oplata;
        if (COplata::PronadjiIdPozicijeIOplateOdEntiteta(m_idIzabranogEntiteta, pozicija, oplata))
        {
            CDokument* d = CDokument::getW(m_manager);
            d->SetTekucaOplata(oplata);
            m_manager.closeobj(d);
            m_idPozicijeZaIzbor = pozicija;
        }
        m_bVisePozicija = 0;
    }
    NapuniOplate();

    for (const wchar_t* tekst : {ZA_PREVOD(L"Geometrija pozicije"), ZA_PREVOD(L"Sipke iz izabrane oplate"),
                                 ZA_PREVOD(L"Sve sipke"), ZA_PREVOD(L"Podesavanja za izvestaj")})
        m_cmbPrikaz.AddString(gPyLang.Do(tekst));
    // The display that was chosen before the dialog left for the drawing is restored; IzlazNaCrtez
    // saved it.
    m_cmbPrikaz.SetCurSel(m_nPrikaz);
    m_pregled.OrbitUkljuci(53, 7);

    // Item i of the combo is item i of the standard, which OnCelik and OnOblArm rely on. It has to
    // be filled before OnOplata, whose panel update selects in it.
    for (int i = 0; i < m_propis.m_celikItemArr.GetSize(); ++i)
        m_cmbCelik.AddString(m_propis.m_celikItemArr[i].GetNaziv());

    m_editKolicina.SetFormat(CEditDoubleWithRange::Fixed, 0);
    m_editDodata.SetFormat(CEditDoubleWithRange::Fixed, 0);
    m_editKolicina.SetRange(0, 1000000);
    m_editDodata.SetRange(-1000000, 1000000);
    m_editDodata.SetValue(0);

    // OnOplata loads the position and its preview, and only then can a picked value be applied to
    // the current segment. The reason for leaving is cleared last, because both calls read it.
    OnOplata();
    PrimeniZadatuVrednost();
    m_nIzlaz = kIzlazOK;
    return TRUE;
}

void CDlgBazaPozicija::PrimeniZadatuVrednost()
{
    int i = -1;
    double v = m_dZadataVrednost;
    // Turns the reason for leaving into the index of the segment value that was picked. After OK,
    // after a cancelled pick or after the pick of an entity there is no value and the method
    // returns.
    switch (m_nIzlaz)
    {
    case kIzlazDs:
        // Only a positive length is taken over: zero would mean deletion of the segment in
        // PromeniVrednostSegmenta.
        if (CToler::Veci(v, 0.0, CToler::gDefltTol)) i = 0;
        break;
    case kIzlazDx:
        i = 1;
        break;
    case kIzlazDy:
        i = 2;
        break;
    case kIzlazCetvrtaUgao:
        // The picked angle is in radians, while the edit and PromeniVrednostSegmenta work in
        // degrees.
        v *= kRadUStepene;
        i = 3;
        break;
    case kIzlazCetvrtaDuzina:
        i = 3;
        break;
    case kIzlazFn:
        i = 4;
        break;
    default:
        return;
    }
    if (i < 0) return;
    // The old value is kept, so that the edit shows it again when the geometry refuses the new
    // one.
    const double pre = m_editSegment[i].GetValue();
    m_editSegment[i].SetValue(v);
    if (PostaviVrednostSegmenta(i, v))
        m_dSegmentVrednosti[i] = v;
    else
        m_editSegment[i].SetValue(pre);
    m_editSegment[i].Invalidate();
}

bool CDlgBazaPozicija::PostaviVrednostSegmenta(int i, double v)
{
    return PromeniVrednostSegmenta(i, v) == 1;
}

void CDlgBazaPozicija::NapuniOplate()
{
    m_cmbOplata.SetRedraw(FALSE);
    m_cmbOplata.ResetContent();
    m_OplateIdArr.RemoveAll();
    CDokument* d = CDokument::getR(m_manager);
    const CId tekuca = d->GetTekucaOplata();
    std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
    const int n = oplate->BrojElemenata();
    // Each formwork is opened once for its number, and the combo is then built by going through
    // the numbers 0 to n - 1. A formwork gets a line when its number lies in that range, and equal
    // numbers get one line each, in document order.
    std::vector<std::pair<int, CId>> poBroju;
    for (int k = 0; k < n; ++k)
    {
        COplata* o = OtvoriStrogo<COplata>(m_manager, oplate->DajId(k), false);
        poBroju.emplace_back(o->GetRedniBroj(), oplate->DajId(k));
        m_manager.closeobj(o);
    }
    m_manager.closeobj(d);
    int izbor = 0;
    for (int i = 0; i < n; ++i)
        for (const auto& [broj, id] : poBroju)
            if (broj == i)
            {
                COplata* o = OtvoriStrogo<COplata>(m_manager, id, false);
                m_cmbOplata.AddString(o->GetNazivSaRbr());
                m_manager.closeobj(o);
                // Taken before the id is added, so the size is the index that the id and its line
                // are about to get.
                if (id == tekuca) izbor = (int)m_OplateIdArr.GetSize();
                m_OplateIdArr.Add(id);
            }
    m_cmbOplata.SetCurSel(izbor);
    m_cmbOplata.SetRedraw(TRUE);
    // The preview gets the selected formwork here, so the OnOplata call during start-up does not
    // count as a change of formwork.
    if (izbor < m_OplateIdArr.GetSize()) m_pregled.m_idOplate = m_OplateIdArr[izbor];
}

// The formwork chosen in the combo: its list, from the first row unless the dialog comes back
// from a pick, and the panel.
void CDlgBazaPozicija::OnOplata()
{
    const int nSel = m_cmbOplata.GetCurSel();
    S4_ASSERT(nSel >= 0 && nSel < (int)m_OplateIdArr.GetSize());
    // Remembered for AzurirajPanel, which fits the zoom to the new bars when the formwork has
    // changed.
    if (m_OplateIdArr[nSel] != m_pregled.m_idOplate) m_bOplataPromenjena = 1;
    m_pregled.m_idOplate = m_OplateIdArr[nSel];
    if (m_nIzlaz != kIzlazOK)
        NapuniListu(m_idPozicijeZaIzbor);
    else
    {
        // With several positions chosen NapuniListu selects no row itself, so the first row is
        // selected beforehand. In single selection it moves on to the drawing's current position
        // when that is in the list.
        IzaberiRed(1);
        NapuniListu(CId());
    }
    AzurirajPanel(0);
}

void CDlgBazaPozicija::NapraviListuPozicija()
{
    m_PozicijeIdArr.RemoveAll();
    // Without a formwork the list stays empty, and TestUzengija empties the parallel array of
    // flags too.
    if (m_pregled.m_idOplate.IsNull()) return TestUzengija();
    COplata* o = OtvoriStrogo<COplata>(m_manager, m_pregled.m_idOplate, false);
    std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
    std::vector<std::pair<int, CId>> lista;
    for (int k = 0; k < pozicije->BrojElemenata(); ++k)
    {
        APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(m_manager, pozicije->DajId(k), false);
        const int broj = p->GetRedniBroj();
        m_manager.closeobj(p);
        // Behind the last one whose number is not greater: equal numbers keep their order.
        auto iza = std::upper_bound(lista.begin(), lista.end(), broj,
                                    [](int b, const std::pair<int, CId>& e) { return b < e.first; });
        lista.insert(iza, {broj, pozicije->DajId(k)});
    }
    m_manager.closeobj(o);
    for (const auto& e : lista)
        m_PozicijeIdArr.Add(e.second);
    TestUzengija();
}

// Keeps one flag for each listed position, in the same order, that tells whether a position marked
// as a stirrup really has the shape of one. A position without the mark gets 0 with no geometry
// test. AzurirajPanel enables the lap button 1164 by it, so it has to run again when the list or a
// geometry changes.
void CDlgBazaPozicija::TestUzengija()
{
    m_PraveUzengijeArr.RemoveAll();
    for (int i = 0; i < m_PozicijeIdArr.GetSize(); ++i)
    {
        APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(m_manager, m_PozicijeIdArr[i], false);
        int prava = 0;
        if (p->GetUzengija())
        {
            int greska = 0;
            CGeometrijaSipke alternative[2];
            CArray<int, int> m1, m2;
            prava =
                p->GetGeometrijuSipke().JesteLiPravaUzengija(greska, alternative, m1, m2, CToler::gDefltTol);
        }
        m_manager.closeobj(p);
        m_PraveUzengijeArr.Add(prava);
    }
}

// Gives indexes into m_PozicijeIdArr in rising order, not row numbers. One column is tested
// because the grid is in list mode, where a selection covers whole rows.
int CDlgBazaPozicija::IzabraniRedovi(CArray<int, int>& redovi) const
{
    redovi.RemoveAll();
    for (int r = 1; r < m_grid.GetRowCount(); ++r)
        if (m_grid.IsCellSelected(r, 2)) redovi.Add(r - 1);
    return (int)redovi.GetSize();
}

int CDlgBazaPozicija::TekuciIndeks() const
{
    CArray<int, int> redovi;
    if (IzabraniRedovi(redovi) == 1) return redovi[0];
    // With no row or several rows selected the focus row decides. The result can be negative or
    // past the list, so callers check it before using it as an index.
    return m_grid.GetFocusCell().row - 1;
}

CId CDlgBazaPozicija::TekucaPozicija() const
{
    if (m_PozicijeIdArr.GetSize() == 0) return CId();
    const int i = TekuciIndeks();
    return i >= 0 && i < m_PozicijeIdArr.GetSize() ? m_PozicijeIdArr[i] : CId();
}

void CDlgBazaPozicija::IzaberiRed(int red)
{
    // Single-row mode is on only while this row is being selected; the dialog otherwise lets the
    // user select several. The focus keeps its column but does not go to the fixed column 0.
    m_grid.SetSingleRowSelection(TRUE);
    m_grid.SetSelectedRange(red, 1, red, 4, FALSE);
    m_grid.SetSingleRowSelection(FALSE);
    const int kolona = std::max(m_grid.GetFocusCell().col, 1);
    m_grid.SetFocusCell(red, kolona);
}

int CDlgBazaPozicija::SledeciSlobodanBroj(int pocetak, const unsigned char* zauzeti, int& broj)
{
    const int najvise = APozicijaSipke::kNajveciRedniBroj;
    // The array is indexed by the number itself, so it needs kNajveciRedniBroj + 1 entries. The
    // search starts one above pocetak: 3 starts at 4, and the greatest number wraps to 1. When it
    // reaches the end it goes round once more from 1; with no free number broj becomes 0.
    const int kandidat = (pocetak + najvise) % najvise + 1;
    for (int b = kandidat; b <= najvise; ++b)
        if (!zauzeti[b]) return broj = b, 1;
    for (int b = 1; b <= najvise; ++b)
        if (!zauzeti[b]) return broj = b, 1;
    broj = 0;
    return 0;
}

// Rebuilds the ids and the rows from the drawing, so it has to follow each change that the grid
// shows. A null izbor stands for the drawing's current position. It does not update the property
// panel, which is left to AzurirajPanel.
void CDlgBazaPozicija::NapuniListu(CId izbor)
{
    NapraviListuPozicija();
    const int n = (int)m_PozicijeIdArr.GetSize();
    m_mapOznake.RemoveAll();
    m_grid.SetRedraw(FALSE);
    m_grid.SetRowCount(n + 1);
    CDokument* d = CDokument::getR(m_manager);
    if (izbor.IsNull()) izbor = d->GetTekucaPozicija();
    // The transport-length results are collected first, while the document with the cutting-plan
    // data is open. The rows are then filled from these two arrays after it is closed.
    std::vector<int> staje(n), zadata(n);
    for (int i = 0; i < n; ++i)
    {
        APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(m_manager, m_PozicijeIdArr[i], false);
        staje[i] = p->JeLiDuzinaSipkeUGraniciZaPrevoz(d->DajPodatkePlanaSecenja(), zadata[i],
                                                      1.0 / m_dMetaraPoJedinici)
                       ? 1
                       : 0;
        m_manager.closeobj(p);
    }
    m_manager.closeobj(d);

    int nadjen = -1;
    for (int i = 0; i < n; ++i)
    {
        const int r = i + 1;
        if (m_PozicijeIdArr[i] == izbor) nadjen = i;
        APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(m_manager, m_PozicijeIdArr[i], false);
        const bool promenljiva = !p->Konstantna();
        const int uzengija = promenljiva ? 0 : p->GetUzengija();
        CString broj;
        broj.Format(L"%d", p->GetRedniBroj());
        m_grid.SetItemText(r, 0, broj);
        // Only the four fields that Ikona reads are filled; the record serves for nothing else
        // here.
        SPozInfo ikona;
        ikona.m_bVarijabilna = promenljiva;
        ikona.m_bUzengija = uzengija;
        ikona.m_nBrojZaSpecifikaciju = p->BrojKomadaZaSpecifikaciju();
        ikona.m_nBrojPostavljenih = p->BrojEntiteta();
        m_grid.SetItemImage(r, 0, CBiracOplateIPozicije::Ikona(ikona));
        m_grid.SetItemText(r, 1, p->DajStrDodatnuOznaku());

        m_grid.SetCellType(r, 2, RUNTIME_CLASS(CGridCellOblikPoz));
        // Columns 2 to 4 are read-only, which leaves column 1, the additional mark, as the one the
        // user can type in. KrajLabeleEdit accepts that column alone.
        m_grid.SetItemState(r, 2, m_grid.GetItemState(r, 2) | GVIS_READONLY);
        int dodatne = 0;
        if (p->DajObelezavanjeSkretnihUglova()) dodatne |= CGridCellOblikPoz::kOznPolarno;
        if (p->DajObelezavanjeRadijusaPovijanja()) dodatne |= CGridCellOblikPoz::kOznPrecnik;
        if (p->DajMnoziocePopravkeDuzineSipke().DajKoristeSeMnozioci())
            dodatne |= CGridCellOblikPoz::kOznPopravkaDuzine;
        // The cell returns the full set of marks, made from the shape and the flags passed in.
        // They are kept by position id, so that PrikaziOznake can spell them out without opening
        // the position.
        const int oznake = static_cast<CGridCellOblikPoz*>(m_grid.GetCell(r, 2))
                               ->PostaviPoziciju(*p, staje[i] != 0, zadata[i] != 0, dodatne);
        m_mapOznake.SetAt(m_PozicijeIdArr[i].AsInt64(), oznake);
        m_grid.SetItemText(r, 3, p->GetStrCelik());
        m_grid.SetItemText(r, 4, p->GetStrOblArm());
        for (int c : {3, 4})
        {
            m_grid.SetItemFormat(r, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            m_grid.SetItemState(r, c, m_grid.GetItemState(r, c) | GVIS_READONLY);
        }
        m_manager.closeobj(p);
    }
    // When the wanted position is not in this formwork the first row is taken.
    const int red = nadjen >= 0 ? nadjen + 1 : 1;
    m_grid.SetRedraw(TRUE);
    m_grid.SetFocusCell(red, 1);
    // The row count guards the empty list, where row 1 does not exist. In multiple selection the
    // user's rows are left as they are.
    if (!m_bVisePozicija && red < m_grid.GetRowCount())
    {
        IzaberiRed(red);
        m_grid.EnsureVisible(red, 1);
    }
    PrikaziOznake();
}

void CDlgBazaPozicija::PrikaziOznake()
{
    int oznake = 0;
    // The text describes one position. With several selected, or none, the marks stay 0 and the
    // line is emptied.
    if (!m_idPozicijeZaIzbor.IsNull() && !m_bVisePozicija)
        m_mapOznake.Lookup(m_idPozicijeZaIzbor.AsInt64(), oznake);
    struct SDeo
    {
        int vrednost;
        const wchar_t* format;
        const wchar_t* rec;
    };
    const SDeo delovi[] = {
        {1, L"\u00B7 %s ", ZA_PREVOD(L"3D geometrija")},
        {2, L"\u00B7 (~R)%s ", ZA_PREVOD(L"posebno oblikovanje")},
        {16, L"\u00B7 (!R)%s ", ZA_PREVOD(L"greska u oblikovanju")},
        {4, L"\u00B7 (>L)%s ", ZA_PREVOD(L"prekoracenje transportne duzine")},
        {8, L"\u00B7 (\u00BB\u00AB)%s ", ZA_PREVOD(L"zadata transportna duzina")},
        {32, L"\u00B7 (+T)%s ", ZA_PREVOD(L"zadat polozaj u izvestaju")},
        {64, L"\u00B7 (\u03B1)%s ", ZA_PREVOD(L"polarno obelezavanje")},
        {128, L"\u00B7 (\u03D5)%s ", ZA_PREVOD(L"obelezavanje povijanja")},
        {256, L"\u00B7 (\u0394L)%s ", ZA_PREVOD(L"popravka duzine")},
    };
    CString tekst;
    for (const SDeo& d : delovi)
    {
        if (!(oznake & d.vrednost)) continue;
        // A given transport length is not mentioned when the length is exceeded. Marks 13 = 1 + 4
        // + 8 show the 3D geometry and the exceeded length only.
        if (d.vrednost == 8 && (oznake & 4)) continue;
        CString deo;
        deo.Format(d.format, gPyLang.Do(d.rec));
        tekst += deo;
    }
    if (!tekst.IsEmpty()) tekst += L"\u00B7";
    GetDlgItem(1286)->SetWindowText(tekst);
}

void CDlgBazaPozicija::AzurirajPanel(int reset)
{
    // Lowered while the position is being changed and raised again once the preview holds its
    // geometry. On the early returns below the preview stays without one.
    m_pregled.m_bImaGeometriju = 0;
    if (m_PozicijeIdArr.GetSize() == 0)
    {
        m_pregled.RequestRedraw();
        Omoguci(1163, false);
        Omoguci(1164, false);
        StanjePanela();
        return;
    }
    // The count is of cells, and a selected row has four, columns 1 to 4: 8 cells are 2 rows.
    const int s = m_grid.GetSelectedCount() / 4;
    if (s == 0) return;
    bool promenaModa = false;
    // Going from one position to several leaves the geometry display, which can show and edit just
    // one, for the bars of the formwork. Going back to one returns to the geometry, except from
    // the report display. The change is noted here and carried out by OnPrikaz near the end, when
    // the preview has its data.
    if (m_nBrojIzabranih == 1 && s > 1)
    {
        m_bVisePozicija = 1;
        if (m_cmbPrikaz.GetCurSel() == kGeometrija) m_cmbPrikaz.SetCurSel(kSipkeOplate), promenaModa = true;
    }
    else if (s == 1 && m_nBrojIzabranih > 1)
    {
        m_bVisePozicija = 0;
        const int prikaz = m_cmbPrikaz.GetCurSel();
        if (prikaz == kSipkeOplate || prikaz == kSveSipke)
            m_cmbPrikaz.SetCurSel(kGeometrija), promenaModa = true;
    }
    m_nBrojIzabranih = s;

    CArray<int, int> redovi;
    const int r = IzabraniRedovi(redovi);
    // Used as a set of the selected ids; the stored value 0 has no meaning.
    m_pregled.m_mapPozicija.RemoveAll();
    for (int i = 0; i < r; ++i)
        m_pregled.m_mapPozicija.SetAt(m_PozicijeIdArr[redovi[i]].AsInt64(), 0);
    // The focus follows the single selected row, so the grid does not mark one position while the
    // panel shows another.
    if (!m_bVisePozicija && r > 0 && m_grid.GetFocusCell().row != redovi[0] + 1)
        m_grid.SetFocusCell(redovi[0] + 1, std::max(m_grid.GetFocusCell().col, 1));

    const CId pre = m_idPozicijeZaIzbor;
    m_idPozicijeZaIzbor = TekucaPozicija();
    // After the pick of an entity OnInitDialog has already put its position into
    // m_idPozicijeZaIzbor, so the comparison alone would see no change and the preview would keep
    // the old geometry.
    const bool promenjena = m_idPozicijeZaIzbor != pre || m_nIzlaz == kIzlazEntitet;
    if (r == 0) return;

    // The first selected position and what the others share with it.
    APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(m_manager, m_PozicijeIdArr[redovi[0]], false);
    const CString celik = p->GetStrCelik(), oblArm = p->GetStrOblArm(), napomena = p->GetStrKomentar();
    const int uzengija = p->GetUzengija(), polarno = p->DajObelezavanjeSkretnihUglova();
    const int precnik = p->DajObelezavanjeRadijusaPovijanja();
    const int kuka1 = p->GetTipKuke(1), kuka2 = p->GetTipKuke(2);
    const int n = p->BrojKomadaZaSpecifikaciju(), a = p->GetDeltaKomada();
    COplata* o = OtvoriStrogo<COplata>(m_manager, p->GetParent(), false);
    // The list holds positions of one formwork, so the quantity read through the first one holds
    // for the others too.
    const int q = o->GetKolicina();
    m_manager.closeobj(o);
    const double w = m_propis.GetOblArm(celik, oblArm).GetMasa();
    m_manager.closeobj(p);
    // One entry for each property, true until some other selected position differs. The fields
    // below show a value only where it is still true.
    bool isti[12];
    std::fill(std::begin(isti), std::end(isti), true);
    enum
    {
        iCelik,
        iOblArm,
        iUzengija,
        iPolarno,
        iPrecnik,
        iKuka1,
        iKuka2,
        iN,
        iA,
        iOsnovna,
        iNapomena,
        iTezina
    };
    for (int k = 1; k < r; ++k)
    {
        APozicijaSipke* d = OtvoriStrogo<APozicijaSipke>(m_manager, m_PozicijeIdArr[redovi[k]], false);
        // A bar item belongs to its grade, so different grades mean that the item is not common
        // either, even when the names are equal.
        if (d->GetStrCelik() != celik) isti[iCelik] = isti[iOblArm] = false;
        if (d->GetStrOblArm() != oblArm) isti[iOblArm] = false;
        if (d->GetUzengija() != uzengija) isti[iUzengija] = false;
        if (d->DajObelezavanjeSkretnihUglova() != polarno) isti[iPolarno] = false;
        if (d->DajObelezavanjeRadijusaPovijanja() != precnik) isti[iPrecnik] = false;
        if (d->GetTipKuke(1) != kuka1) isti[iKuka1] = false;
        if (d->GetTipKuke(2) != kuka2) isti[iKuka2] = false;
        if (d->BrojKomadaZaSpecifikaciju() != n) isti[iN] = false;
        if (d->GetDeltaKomada() != a) isti[iA] = false;
        // The base quantity is the schedule quantity less the added one. Positions with 10 pieces
        // of which 2 added and 12 of which 4 added share the base 8, though neither the total nor
        // the added number.
        if (d->BrojKomadaZaSpecifikaciju() - d->GetDeltaKomada() != n - a) isti[iOsnovna] = false;
        if (d->GetStrKomentar() != napomena) isti[iNapomena] = false;
        if (CToler::Razliciti(m_propis.GetOblArm(d->GetStrCelik(), d->GetStrOblArm()).GetMasa(), w,
                              CToler::gDefltTol))
            isti[iTezina] = false;
        m_manager.closeobj(d);
    }

    int celikIndeks = -1;
    if (isti[iCelik])
        for (int i = 0; i < m_propis.m_celikItemArr.GetSize(); ++i)
            if (m_propis.m_celikItemArr[i].GetNaziv() == celik) celikIndeks = i;
    const int preCelik = m_cmbCelik.GetCurSel();
    m_cmbCelik.SetCurSel(celikIndeks);
    m_cmbOblArm.SetRedraw(FALSE);
    int oblArmIndeks = -1;
    // The items are refilled only when the grade has changed, since they depend on nothing else.
    if (preCelik != celikIndeks)
    {
        m_cmbOblArm.ResetContent();
        if (celikIndeks >= 0)
        {
            const CCelikItem& ci = m_propis.m_celikItemArr[celikIndeks];
            for (int i = 0; i < ci.m_oaiArr.GetSize(); ++i)
                m_cmbOblArm.AddString(ci.m_oaiArr[i].GetNaziv());
        }
    }
    if (celikIndeks >= 0)
    {
        const CCelikItem& ci = m_propis.m_celikItemArr[celikIndeks];
        for (int i = 0; i < ci.m_oaiArr.GetSize(); ++i)
            if (ci.m_oaiArr[i].GetNaziv() == oblArm) oblArmIndeks = i;
    }
    if (isti[iOblArm]) m_cmbOblArm.SetCurSel(oblArmIndeks);
    m_cmbOblArm.SetRedraw(TRUE);
    m_cmbOblArm.Invalidate();
    Omoguci(1199, isti[iOblArm] && oblArmIndeks >= 0 && celikIndeks >= 0 && r > 0);

    // The indeterminate state marks positions that differ. The handlers turn it into a tick on the
    // next click.
    m_btn1009.SetCheck(isti[iUzengija] ? (uzengija ? BST_CHECKED : BST_UNCHECKED) : BST_INDETERMINATE);
    m_btn1198.SetCheck(isti[iPolarno] ? (polarno ? BST_CHECKED : BST_UNCHECKED) : BST_INDETERMINATE);
    m_btn1197.SetCheck(isti[iPrecnik] ? (precnik ? BST_CHECKED : BST_UNCHECKED) : BST_INDETERMINATE);
    // The icons of the combo items: hook (turned down when ticked), free, thread, coupler.
    auto kraj = [&](CComboBox& kombo, CButtonST& boks, bool zajednicki, int t, const HICON(&ikone)[5])
    {
        if (!zajednicki)
        {
            kombo.SetCurSel(-1);
            boks.SetCheck(BST_UNCHECKED);
            return;
        }
        const int stavka = t == etkNavoj ? 2 : t == etkSpojnica ? 3 : t == etkSlobodan ? 1 : 0;
        kombo.SetCurSel(stavka);
        boks.SetCheck(t == etkKukaObrnuta ? BST_CHECKED : BST_UNCHECKED);
        // The five icons are the hook, the turned hook, free, thread and coupler. The hook item
        // takes one of the first two, and the others sit one place further on than their item:
        // thread is item 2 and icon 3.
        boks.SetIcon(stavka == 0 ? ikone[t == etkKukaObrnuta ? 1 : 0] : ikone[stavka + 1]);
    };
    const HICON pocetak[5] = {CButtonST::hIconKuka, CButtonST::hIconKukaDole, CButtonST::hIconSlobodan,
                              CButtonST::hIconNavojLevo, CButtonST::hIconSpojnicaZvezdicaLevo};
    const HICON krajIkone[5] = {CButtonST::hIconKuka2, CButtonST::hIconKuka2Dole, CButtonST::hIconSlobodan,
                                CButtonST::hIconNavojDesno, CButtonST::hIconSpojnicaZvezdicaDesno};
    kraj(m_cmbPocetak, m_btn1014, isti[iKuka1], kuka1, pocetak);
    kraj(m_cmbKraj, m_btn1015, isti[iKuka2], kuka2, krajIkone);

    if (isti[iOsnovna])
        m_editKolicina.SetValue(n - a);
    else
        m_editKolicina.SetEmpty();
    if (isti[iA])
    {
        m_editDodata.SetValue(a);
        // The shown number is remembered, so that OnDodataKolicina can tell a real change from the
        // edit merely losing the focus.
        m_dDodataKolicina = a;
    }
    else
        m_editDodata.SetEmpty();
    CString ukupno;
    if (isti[iN])
    {
        if (q == 1)
            ukupno.Format(L"%d", n);
        else
            ukupno.Format(L"%d x %d = %d", n, q, n * q);
    }
    m_editUkupno.SetWindowText(ukupno);
    CString puta;
    if (q != 1) puta.Format(L"x %d", q);
    GetDlgItem(1266)->SetWindowText(puta);
    m_editNapomena.SetWindowText(isti[iNapomena] ? napomena : CString());
    Omoguci(1164, s == 1 && TekuciIndeks() >= 0 && TekuciIndeks() < m_PraveUzengijeArr.GetSize() &&
                      m_PraveUzengijeArr[TekuciIndeks()]);

    // The position of the preview.
    const CId zaPregled = r > 1 ? m_PozicijeIdArr[redovi[0]] : m_idPozicijeZaIzbor;
    APozicijaSipke* pp = OtvoriStrogo<APozicijaSipke>(m_manager, zaPregled, false);
    m_nTipGeometrije = TipGeometrije(*pp);
    // The same position keeps its geometry in the preview, so the view the user turned to survives
    // a change of grade or note.
    if (promenjena)
    {
        m_pregled.PostaviGeometriju(pp->GetGeometrijuSipke(), BezRazmere(pp->GetStvoriteljskuTr()), zaPregled,
                                    m_nTipGeometrije == 4 || m_nTipGeometrije == 5);
        UcitajPogledeZaIzvestaj(*pp);
    }
    if (promenjena || reset) m_pregled.ResetujSegment();
    bool nov = false;
    std::unique_ptr<AEntityIdArray> entiteti(pp->EntityArrayR(0));
    for (int k = 0; k < entiteti->BrojElemenata(); ++k)
    {
        S4Entity* e = m_manager.getentR(entiteti->DajId(k));
        // The call stands before the or, so each placed bar offers its view even after one was
        // found new. The scale is taken out first, so a bar at another scale gives the same view.
        if (auto* sipka = dynamic_cast<CSipka*>(e))
            nov = m_pregled.DodajPogled(BezRazmere(sipka->GetTransform())) || nov;
        m_manager.closeent(e);
    }
    m_manager.closeobj(pp);
    if (nov) m_pregled.SledeciPogled();
    // The preview holds the position's geometry again before the orbit takes the middle of its
    // view (without it the view's geometry would be the untransformed one).
    m_pregled.m_bImaGeometriju = 1;
    m_pregled.OsveziGeometrijuUPogledu();
    m_pregled.OrbitSetCentar(m_pregled.GeometrijaUPogledu().GetCentarGabarita());
    // The orbit starts afresh only for another position, since turning the view back after each
    // edit would undo what the user set.
    if (m_cmbPrikaz.GetCurSel() == kGeometrija && promenjena) m_pregled.OrbitReset();

    CEditDoubleWithRange& cetvrta = m_editSegment[3];
    const int decimale = gfnAcuEditBrojDecimala(m_dMetaraPoJedinici);
    // The fourth field changes its meaning with the geometry. For a spiral it shows a length that
    // cannot be typed in, for a plane polyline an angle from 0 to 360 with two decimals, and
    // otherwise a length that may be negative, so its range check is off.
    switch (m_nTipGeometrije)
    {
    case 3:
        m_editSegment[4].SetFormat(CEditDoubleWithRange::Fixed, decimale);
        m_editSegment[4].SetRange(0, 1000000);
        cetvrta.SetFormat(CEditDoubleWithRange::Fixed, decimale);
        cetvrta.DisableRangeChecking();
        cetvrta.EnableWindow(FALSE);
        break;
    case 0:
        cetvrta.SetFormat(CEditDoubleWithRange::Fixed, 2);
        cetvrta.SetRange(0, 360);
        cetvrta.EnableWindow(TRUE);
        break;
    default:
        cetvrta.SetFormat(CEditDoubleWithRange::Fixed, decimale);
        cetvrta.DisableRangeChecking();
        cetvrta.EnableWindow(TRUE);
        break;
    }
    m_editTezina.EnableWindow(FALSE);
    if (isti[iTezina])
        m_editTezina.SetValue(w);
    else
        m_editTezina.SetEmpty();
    if (promenaModa) OnPrikaz();
    TekuciSegmentPromenjen();
    // OnPrikaz has already fitted the zoom when the display changed. Otherwise it is fitted for
    // another formwork, or for another position in the displays that show one position; in the
    // rest the view stays and is only redrawn.
    ParametriPregleda(!promenaModa &&
                      (m_bOplataPromenjena || (promenjena && (m_cmbPrikaz.GetCurSel() == kGeometrija ||
                                                              m_cmbPrikaz.GetCurSel() == kIzvestaj))));
    // The variable-position button: a variable position with its own laws, or a constant one
    // that may become variable.
    bool varijabilna = false;
    if (!m_idPozicijeZaIzbor.IsNull() && !m_bVisePozicija)
    {
        APozicijaSipke* t = OtvoriStrogo<APozicijaSipke>(m_manager, m_idPozicijeZaIzbor, false);
        const auto* v = dynamic_cast<const CVarPozicijaSipke*>(t);
        const bool konstantna = v == nullptr;
        varijabilna = v && v->m_bZakoniNaPoziciji;
        m_manager.closeobj(t);
        // A constant position is closed before the manager for variable positions is asked about
        // it by id.
        if (konstantna)
            varijabilna = CManagerZaPromenuVarijabilnostiPozicija::PozicijaMozeDaPostanePromenljiva(
                m_idPozicijeZaIzbor);
    }
    Omoguci(1163, varijabilna);
    PrikaziOznake();
    StanjePanela();
}

// Shows and enables the controls from the state of the grid, the combos and the preview. It reads
// that state rather than receiving it, so it has to run after they are set. Hence AzurirajPanel
// calls it last.
void CDlgBazaPozicija::StanjePanela()
{
    const int prikaz = m_cmbPrikaz.GetCurSel();
    const int sel1003 = m_cmbPocetak.GetCurSel(), sel1004 = m_cmbKraj.GetCurSel();
    CArray<int, int> redovi;
    const int s = IzabraniRedovi(redovi);
    const int n = (int)m_PozicijeIdArr.GetSize();
    const bool ima = n > 0;
    const bool krugSpirala = m_nTipGeometrije == 2 || m_nTipGeometrije == 3;
    const bool promenljiv = m_nTipGeometrije == 4 || m_nTipGeometrije == 5;
    Omoguci(10004, s > 0);
    Omoguci(1102, s > 0);
    Omoguci(10005, s == 1 && redovi[0] > 0);
    Omoguci(10006, s == 1 && redovi[0] < n - 1);
    Omoguci(1103, ima);
    // A single position can turn its end only when the end is a hook. With several selected the
    // box is enabled for whichever end type they share.
    Omoguci(1014, sel1003 >= 0 && ((ima && sel1003 == 0) || s > 1));
    Omoguci(1015, sel1004 >= 0 && ((ima && sel1004 == 0) || s > 1));
    for (int id : {1009, 1010, 1003, 1004, 1106, 1107, 1108})
        Omoguci(id, ima);
    Omoguci(1011, ima && m_cmbCelik.GetCurSel() >= 0);
    Omoguci(1197, ima && !krugSpirala);
    Omoguci(1198, ima && !krugSpirala);
    Omoguci(1096, true);
    const int brojPogleda = (int)m_pregled.DajPogledeZaIzvestaj().GetSize();
    Omoguci(1167, !krugSpirala && m_pregled.DajIzabraniPogledZaIzvestaj() >= 0);
    Omoguci(1165, !krugSpirala && !m_bVisePozicija && brojPogleda > 0);
    Omoguci(1166, !krugSpirala && !m_bVisePozicija && brojPogleda > 0);
    Omoguci(1104, s > 0);
    PostaviLabeluPogleda();

    const bool segment = ima && s <= 1 && !promenljiv && prikaz == kGeometrija;
    // The variable kinds 4 and 5 are brought to 3 merely to keep the index inside the table; their
    // labels are left empty and their fields hidden.
    const int k = std::clamp(m_nTipGeometrije, 0, 3);
    static const wchar_t* const labele[5][4] = {
        {ZA_PREVOD(L"Ds ="), ZA_PREVOD(L"Ds ="), ZA_PREVOD(L"R krug ="), ZA_PREVOD(L"L spir =")},
        {ZA_PREVOD(L"Dx ="), ZA_PREVOD(L"Dx ="), ZA_PREVOD(L"Preklop ="), ZA_PREVOD(L"T spir =")},
        {ZA_PREVOD(L"Dy ="), ZA_PREVOD(L"Dy ="), L"", ZA_PREVOD(L"R spir =")},
        {L"#ga#g =", ZA_PREVOD(L"Dz ="), L"", ZA_PREVOD(L"L =")},
        {ZA_PREVOD(L"Fn ="), ZA_PREVOD(L"Fn ="), ZA_PREVOD(L" ="), nullptr},
    };
    for (int i = 0; i < 5; ++i)
    {
        bool red = segment;
        // A circle has two values only, so its rows from the third on are hidden.
        if (i == 2) red = segment && k != 2;
        if (i >= 3) red = segment && k != 2;
        CString labela;
        if (!promenljiv)
        {
            // This branch comes first because the table holds a null pointer for that entry, which
            // the test after it would read. Labels with #g marks skip the translator; here only
            // the word between them is translated.
            if (i == 4 && k == 3)
                labela.Format(L"#gS#g %s =", gPyLang.Do(L"Preklop"));
            else if ((i == 3 && k == 0) || !*labele[i][k])
                labela = labele[i][k];
            else
                labela = gPyLang.Do(labele[i][k]);
        }
        GetDlgItem(kSegmentLabela[i])->SetWindowText(labela);
        Prikazi(kSegmentLabela[i], red);
        Prikazi(kSegmentEdit[i], red);
        // The last two values of a spiral cannot be picked in the drawing, so they have no
        // buttons.
        Prikazi(kSegmentDugme[i], red && !(i >= 3 && k == 3));
    }
    Prikazi(1283, segment);
    if (segment && k != 2)
    {
        // The arc height can be edited only in a plane polyline. The same field holds the overlap
        // of a spiral, so for a spiral the edit is enabled and the pick button is not.
        Omoguci(1054, k == 0);
        Omoguci(1076, k == 0 || k == 3);
        Omoguci(1119, k == 0 || k == 3);
    }
    if (ima && prikaz == kGeometrija)
        m_pregled.OrbitUkljuci(53, 7);
    else
        m_pregled.OrbitIskljuci();
    Prikazi(1162, ima && prikaz == kGeometrija);
    const bool izvestaj = ima && prikaz == kIzvestaj;
    for (int id : {1165, 1166, 1167, 1284, 1285, 1197, 1198})
        Prikazi(id, izvestaj);
    Prikazi(1157, izvestaj && !m_bVisePozicija);

    // Two facts about the selection: whether a variable position is in it, and whether one of
    // those has no laws of its own. The first locks the added quantity; the second also locks the
    // Add button.
    bool promenljivaSelekcija = promenljiv, bezZakona = false;
    for (int i = 0; i < s; ++i)
    {
        APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(m_manager, m_PozicijeIdArr[redovi[i]], false);
        if (auto* v = dynamic_cast<CVarPozicijaSipke*>(p))
        {
            promenljivaSelekcija = true;
            if (!v->m_bZakoniNaPoziciji) bezZakona = true;
        }
        m_manager.closeobj(p);
    }
    if (s == 0)
    {
        m_editKolicina.SetValue(0);
        m_editDodata.SetValue(0);
        m_editUkupno.SetWindowText(L"0");
        m_editNapomena.SetWindowText(L"");
    }
    Omoguci(1127, s > 0 && !promenljivaSelekcija);
    // The selected rows are counted on top of the existing ones: with 9990 positions and 10
    // selected the sum is 10000 and the button is off.
    Omoguci(10003, s > 0 && !(promenljivaSelekcija && bezZakona) && s + n < 10000);
}

void CDlgBazaPozicija::ParametriPregleda(int zoom)
{
    // Translates a combo item into the end type of the drawn bar: the hook becomes 1, or 2 when
    // turned, free 0 and thread 3.
    auto tipKraja = [](int stavka, int boks) {
        return stavka == 0 ? (boks ? 2 : 1) : stavka == 1 ? 0 : stavka == 2 ? 3 : 4;
    };
    CCrtezSipke& c = m_pregled.m_crtezSipke;
    // Without a grade or an item, as with mixed positions, both ends are drawn as type 0.
    if (m_cmbCelik.GetCurSel() < 0 || m_cmbOblArm.GetCurSel() < 0)
        c.m_eZavrsetakPocetka = c.m_eZavrsetakKraja = 0;
    else
    {
        c.m_eZavrsetakPocetka = tipKraja(m_cmbPocetak.GetCurSel(), m_btn1014.GetCheck() == BST_CHECKED);
        c.m_eZavrsetakKraja = tipKraja(m_cmbKraj.GetCurSel(), m_btn1015.GetCheck() == BST_CHECKED);
    }
    if (zoom)
        m_pregled.SetZoomAllGabarit(1);
    else
        m_pregled.RequestRedraw();
}

void CDlgBazaPozicija::OnPrikaz()
{
    const int stavka = m_cmbPrikaz.GetCurSel();
    // The geometry display works on one position, so a multiple selection is reduced to the first
    // row and the preview's set of ids is rebuilt from it.
    if (stavka == kGeometrija && m_bVisePozicija)
    {
        IzaberiRed(1);
        CArray<int, int> redovi;
        m_pregled.m_mapPozicija.RemoveAll();
        for (int i = 0, n = IzabraniRedovi(redovi); i < n; ++i)
            m_pregled.m_mapPozicija.SetAt(m_PozicijeIdArr[redovi[i]].AsInt64(), 0);
    }
    m_pregled.m_bUredjivanje = stavka == kGeometrija;
    // The geometry gives -1, the formwork's bars 0, all bars 1 and the report 2;
    // KoracajPogledZaIzvestaj tests for that 2.
    m_pregled.m_nVrstaPrikaza = stavka - 1;
    m_pregled.SetZoomAllGabarit(1);
    m_pregled.OrbitReset();
    StanjePanela();
}

void CDlgBazaPozicija::TekuciSegmentPromenjen()
{
    double v[5];
    m_pregled.PodaciTekucegSegmenta(v[0], v[1], v[2], v[3], v[4]);
    for (int i = 0; i < 5; ++i)
    {
        if (m_editSegment[i].m_hWnd) m_editSegment[i].SetValue(v[i]);
        // These are the values last shown. OnVrednostSegmenta compares the edits with them to find
        // a change and restores them after a refusal.
        m_dSegmentVrednosti[i] = v[i];
    }
}

BOOL CDlgBazaPozicija::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    // The property commands are tried first. OnKomandaSvojstva answers FALSE for an id it does not
    // know, and the command goes on to the cases below.
    if (OnKomandaSvojstva(id, kod)) return TRUE;
    if (kod == CBN_SELCHANGE && id == 1106) return OnPrikaz(), TRUE;
    if (kod == CBN_SELCHANGE && id == 1096) return OnOplata(), TRUE;
    if (kod == BN_CLICKED) switch (id)
        {
        case 1050:
            return IzlazNaCrtez(kIzlazDs), TRUE;
        case 1051:
            return IzlazNaCrtez(kIzlazDx), TRUE;
        case 1052:
            return IzlazNaCrtez(kIzlazDy), TRUE;
        case 1054:
            return IzlazNaCrtez(kIzlazFn), TRUE;
        case 1053:
            // In a plane polyline the fourth value is an angle, in the other kinds a length, so
            // the two need different picking in gfnPozS.
            return IzlazNaCrtez(m_nTipGeometrije == 0 ? kIzlazCetvrtaUgao : kIzlazCetvrtaDuzina), TRUE;
        case 1288:
            return IzlazNaCrtez(kIzlazEntitet), TRUE;
        case 10003:
            return COperacijeNadPozicijama::Dodaj(*this), TRUE;
        case 10004:
            return COperacijeNadPozicijama::Obrisi(*this), TRUE;
        case 10005:
            return COperacijeNadPozicijama::Pomeri(*this, true), TRUE;
        case 10006:
            return COperacijeNadPozicijama::Pomeri(*this, false), TRUE;
        case 1102:
            return COperacijeNadPozicijama::Promeni(*this), TRUE;
        case 1103:
            return COperacijeNadPozicijama::Sort(*this), TRUE;
        case 1104:
            return OnMnoziociDuzine(), TRUE;
        case 1163:
            return OnPromenljivaPozicija(), TRUE;
        case 1199:
            return OnPosebnoOblikovanje(), TRUE;
        case 1164:
            return OnPreklapanjeUzengije(), TRUE;
        case 1162:
            // The report display has its own views and buttons, so this button does nothing there.
            if (m_cmbPrikaz.GetCurSel() != kIzvestaj)
            {
                m_pregled.SledeciPogled();
                m_pregled.SetZoomAllGabarit(1);
                m_pregled.OrbitSetCentar(m_pregled.GeometrijaUPogledu().GetCentarGabarita());
            }
            return TRUE;
        default:
            break;
        }
    return CDialog::OnCommand(wParam, lParam);
}

// Leaves the dialog to pick in the drawing. The controls are about to be destroyed, so the
// formwork goes into the document, where NapuniOplate finds it, and the position and the display
// go into members. EndDialog is called directly, so OnCancel does not run and the edits made so
// far are kept. gfnPozS looks at m_nIzlaz, not at the result.
void CDlgBazaPozicija::IzlazNaCrtez(int izlaz)
{
    CDokument* d = CDokument::getW(m_manager);
    d->SetTekucaOplata(m_pregled.m_idOplate);
    m_manager.closeobj(d);
    m_idPozicijeZaIzbor = TekucaPozicija();
    m_nIzlaz = izlaz;
    m_nPrikaz = m_cmbPrikaz.GetCurSel();
    EndDialog(IDCANCEL);
}

BOOL CDlgBazaPozicija::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr && (int)hdr->idFrom == 10001)
    {
        *result = 1;
        if (hdr->code == GVN_SELCHANGED || hdr->code == NM_CLICK)
        {
            // Posted instead of called, so the panel is read after the grid has finished handling
            // the click or the selection.
            PostMessage(WM_AZURIRAJ_PANEL);
            return TRUE;
        }
        if (hdr->code == GVN_ENDLABELEDIT)
        {
            const auto* nm = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
            KrajLabeleEdit(nm->iRow, nm->iColumn);
            *result = 0;
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

void CDlgBazaPozicija::KrajLabeleEdit(int red, int kolona)
{
    // Column 1 is the only one whose text is stored, and the row is checked because it becomes an
    // index into the list.
    if (kolona != 1 || red < 1 || red > m_PozicijeIdArr.GetSize()) return;
    CString tekst = m_grid.GetItemText(red, 1);
    // A text over the limit is cut in the cell as well as in the position, so the grid shows what
    // was stored.
    if (tekst.GetLength() > APozicijaSipke::gm_cnNajvDuzinaDodatneOznake)
    {
        tekst = tekst.Left(APozicijaSipke::gm_cnNajvDuzinaDodatneOznake);
        m_grid.SetItemText(red, 1, tekst);
    }
    APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(m_manager, m_PozicijeIdArr[red - 1], true);
    p->PostaviStrDodatnuOznaku(tekst);
    m_manager.closeobj(p);
}

LRESULT CDlgBazaPozicija::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_AZURIRAJ_PANEL) AzurirajPanel(0);
    return CDialog::WindowProc(message, wParam, lParam);
}

void CDlgBazaPozicija::OnPaint()
{
    CDialog::OnPaint();
    CClientDC dc(this);
    CRect dodata, ukupno;
    m_editDodata.GetWindowRect(&dodata);
    ScreenToClient(&dodata);
    m_editUkupno.GetWindowRect(&ukupno);
    ScreenToClient(&ukupno);
    // A sum line halfway between the added quantity and the total: with the edits ending at 200
    // and starting at 230 it lies at 215. It is drawn after the base class has painted.
    const int y = (dodata.bottom + ukupno.top) / 2;
    dc.MoveTo(dodata.left - 100, y);
    dc.LineTo(dodata.right, y);
}

void CDlgBazaPozicija::OnOK()
{
    CArray<int, int> redovi;
    CDokument* d = CDokument::getW(m_manager);
    // The current position changes only when exactly one row is selected; the formwork is written
    // in either case.
    if (IzabraniRedovi(redovi) == 1) d->SetTekucaPozicija(m_PozicijeIdArr[redovi[0]]);
    d->SetTekucaOplata(m_pregled.m_idOplate);
    m_manager.closeobj(d);
    RegenEntities(false);
    m_nIzlaz = kIzlazOK;
    EndDialog(IDOK);
}

void CDlgBazaPozicija::OnCancel()
{
    // Done before the dialog closes, while the object that owns the manager is still alive. The
    // reason set next ends the loop in gfnPozS.
    m_manager.commit(false);
    m_nIzlaz = kIzlazCancel;
    EndDialog(IDCANCEL);
}

void CDlgBazaPozicija::PremestiPozicije(CId odrediste, int prviBroj)
{
    COperacijeNadPozicijama::Premesti(*this, odrediste, prviBroj);
}

void CDlgBazaPozicija::IzvrsiOperacijuNadPozicijama(int vrsta, CString grupa, int a, int b, int c)
{
    COperacijeNadPozicijama::Izvrsi(*this, vrsta, grupa, a, b, c);
}

int CDlgBazaPozicija::IzjednaciBrojeveJednakihPozicija(CString grupa, CString sve, int prvi, int bezNapomena,
                                                       int bezOznaka)
{
    return COperacijeNadPozicijama::IzjednaciBrojeve(*this, grupa, sve, prvi, bezNapomena, bezOznaka) ? 1 : 0;
}

void gfnPozS()
{
    CResourceScope resursi(AfxGetInstanceHandle());
    // The dialog opens the positions strictly: a drawing that did not read whole is refused first.
    int ukupno = 0;
    bool dostupne = false;
    {
        // The manager of this check is gone before the dialog creates its own.
        CBaseManager mgr;
        dostupne = PozicijeDostupne(mgr, &ukupno);
    }
    if (!dostupne)
    {
        CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Objekat nije dostupan."), gPyLang.Do(L"Greska"),
                                        MB_OK | MB_ICONERROR);
        return;
    }
    if (ukupno == 0)
    {
        CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Ne postoji ni jedna pozicija sipke."),
                                        gPyLang.Do(L"Upozorenje"), MB_OK | MB_ICONWARNING);
        return;
    }
    // One object serves all runs of the loop, since the reason for leaving, the chosen position
    // and the picked value travel in its members.
    auto dlg = std::make_unique<CDlgBazaPozicija>();
    dlg->DoModal();
    // After each DoModal the reason decides: OK and Cancel end the command, and another value
    // leads to a pick and back into the dialog.
    for (;;)
    {
        const int izlaz = dlg->m_nIzlaz;
        if (izlaz == CDlgBazaPozicija::kIzlazOK || izlaz == CDlgBazaPozicija::kIzlazCancel) break;
        switch (izlaz)
        {
        case CDlgBazaPozicija::kIzlazDs:
        case CDlgBazaPozicija::kIzlazDx:
        case CDlgBazaPozicija::kIzlazDy:
        case CDlgBazaPozicija::kIzlazCetvrtaDuzina:
        case CDlgBazaPozicija::kIzlazFn:
        {
            // A cancelled pick does not end the command. The reason becomes Cancel, which tells
            // the next OnInitDialog that there is no value to apply, and the dialog opens again
            // with the reason reset there.
            CDuzinaJig jig;
            if (jig.Unos(izlaz == CDlgBazaPozicija::kIzlazFn))
                dlg->m_dZadataVrednost = jig.GetDuzina();
            else
                dlg->m_nIzlaz = CDlgBazaPozicija::kIzlazCancel;
            break;
        }
        case CDlgBazaPozicija::kIzlazCetvrtaUgao:
        {
            CUgaoJig jig;
            if (jig.Unos())
                dlg->m_dZadataVrednost = jig.GetUgao();
            else
                dlg->m_nIzlaz = CDlgBazaPozicija::kIzlazCancel;
            break;
        }
        case CDlgBazaPozicija::kIzlazEntitet:
        {
            // Cleared first, so an entity from an earlier pick cannot be taken for this one.
            dlg->m_idIzabranogEntiteta = CId();
            OCArray<AcRxClass*> klase;
            // Besides the bars themselves, the classes that stand for bars in the drawing can be
            // picked, such as series and representations.
            for (AcRxClass* k :
                 {CSipka::desc(), CReprezent::desc(), CSpecifikator::desc(), CKonstSerijaUosnovi::desc(),
                  CPromSerijaUosnovi::desc(), CKonstSerijaUpoduznomPreseku::desc(),
                  CPromSerijaUpoduznomPreseku::desc(), CKonstSerijaUpoprecnomPreseku::desc(),
                  CPromSerijaUpoprecnomPreseku::desc(), CPoprecniPresek::desc()})
                klase.Add(k);
            CTacka tacka;
            dlg->m_idIzabranogEntiteta = CAds::SelectEntity(gPyLang.Do(L"Selektovanje sipke"), klase, tacka);
            break;
        }
        default:
            break;
        }
        dlg->DoModal();
    }
}

namespace
{
// v with component i (1 x, 2 y, 3 z or the angle in degrees in the XY plane) set to x; false
// when it becomes null or longer than L.
bool PromeniVektor(CVektor& v, int i, double x, int prostorna, double L)
{
    if (i == 1)
        v.SetX(x);
    else if (i == 2)
        v.SetY(x);
    else if (prostorna)
        v.SetZ(x);
    else
    {
        // The angle turns the vector and keeps its length: (3, 4) with 0 degrees becomes (5, 0).
        // Only the upper limit is tested, as the length does not change.
        const double d = v.Duzina(), a = x / kRadUStepene;
        v = CVektor(std::cos(a) * d, std::sin(a) * d, 0.0);
        return CToler::ManjiJednak(v.Duzina(), L, CToler::gDefltTol);
    }
    // Setting the only non-zero part to zero, as X of (3, 0, 0), leaves no direction and is
    // refused.
    const double d = v.Duzina();
    return CToler::Veci(d, 0.0, CToler::gDefltTol) && CToler::ManjiJednak(d, L, CToler::gDefltTol);
}

// The arc from a to b whose middle lies strela to the left of the chord; false when none.
bool LukSaStrelom(CTacka const& a, CTacka const& b, double strela, CLuk& luk)
{
    CVektor u = b - a;
    u.Normalizuj(CToler::gDefltTol);
    // The left normal in the XY plane. For a chord from (0, 0) to (10, 0) and a height of 2 the
    // middle point is (5, 2); a negative height puts it on the right.
    const CVektor n(-u.GetY(), u.GetX(), 0.0);
    int greska = 0;
    luk.Init(a, a + (b - a) * 0.5 + n * strela, b, greska, CToler::gDefltTol);
    return !greska;
}
} // namespace

// Changes one value of the current segment, or of the whole circle or spiral. The work is done on
// a copy of the geometry in the coordinates of the view, so a refusal returns 0 and leaves the
// position as it was. On success UpisiGeometrijuSegmenta writes the copy back.
int CDlgBazaPozicija::PromeniVrednostSegmenta(int i, double x)
{
    if (i < 0 || i > 4 || TekucaPozicija().IsNull()) return 0;
    CGeometrijaSipke g = m_pregled.GeometrijaUPogledu();
    CTacka ref;
    // Noted before the change, so the figure can be moved back afterwards to where the user saw
    // it.
    const bool imaRef = m_pregled.ReferentnaTacka(g, ref);
    const CToler& tol = CToler::gDefltTol;
    switch (g.GetTip())
    {
    case tgsKrug:
    {
        CTacka m, p;
        double o;
        CVektor normala;
        g.GetKrug(m, p, o, normala);
        // The value is a diameter: 20 puts the point on the circle 10 from the centre, in the
        // direction it had.
        if (i == 0)
        {
            if (CToler::ManjiJednak(x, 0.0, tol)) return 0;
            CVektor u = p - m;
            u.Normalizuj(tol);
            p = m + u * (x * 0.5);
        }
        else if (i == 1)
        {
            // The overlap is at most 1.99 pi times the radius, just short of a full turn: for a
            // radius of 10 about 62.5.
            if (CToler::Manji(x, 0.0, tol) || CToler::Veci(x, (m - p).Duzina() * 1.99 * M_PI, tol)) return 0;
            o = x;
        }
        if (!g.SetKrug(m, p, o, normala)) return 0;
        break;
    }
    case tgsSpirala:
    {
        CTacka s, e;
        double r, h;
        CVektor vektor;
        g.GetSpirala(s, e, r, h, vektor);
        if (i == 4)
        {
            if (CToler::Manji(x, 0.0, tol)) return 0;
            g.PostaviZbirPreklopaSpirale(x);
        }
        else if (i != 3)
        {
            if (CToler::ManjiJednak(x, 0.0, tol)) return 0;
            if (i == 0)
            {
                CVektor osa = e - s;
                osa.Normalizuj(tol);
                e = s + osa * x;
            }
            if (!g.SetSpirala(s, e, i == 2 ? x * 0.5 : r, i == 1 ? x : h, vektor)) return 0;
        }
        break;
    }
    default:
    {
        CPoliLinija3d P = g.GetPoliLinija3d();
        const int k = m_pregled.m_nTekuciSegment;
        if (k < 0 || k >= P.BrojSegmenata()) return 0;
        // The longest chord allowed is 100 metres in drawing units: for a drawing in millimetres
        // 100 / 0.001 = 100000.
        const double L = 100.0 / m_dMetaraPoJedinici;
        CDuz d;
        CLuk a;
        const bool luk = P.GetSegment(k, d, a, tol) == ASegment3d::SG_LUK3D;
        bool brisi = false;
        std::unique_ptr<ASegment3d> nov;
        // A length of zero is the request to delete the segment; the preview decides whether the
        // segment may go.
        if (i == 0 && CToler::Jednaki(x, 0.0, tol))
        {
            if (!m_pregled.MozeSeBrisatiSegment()) return 0;
            brisi = true;
        }
        else if (!luk)
        {
            CVektor v = d.GetTeme2() - d.GetTeme1();
            if (i == 4)
            {
                CLuk novi;
                // A straight segment gets an arc through a height that is not zero. Zero is
                // refused, because the segment is straight already.
                if (CToler::Jednaki(x, 0.0, tol) || CToler::Veci(std::fabs(x), L, tol) ||
                    !LukSaStrelom(d.GetTeme1(), d.GetTeme2(), x, novi))
                    return 0;
                nov = std::make_unique<CLuk>(novi);
            }
            else
            {
                if (i == 0)
                {
                    // The direction stays and the length becomes x, measured from the start point.
                    v.Normalizuj(tol);
                    v *= x;
                    if (CToler::Veci(v.Duzina(), L, tol)) return 0;
                }
                else if (!PromeniVektor(v, i, x, m_nTipGeometrije == 1, L))
                    return 0;
                nov = std::make_unique<CDuz>(d.GetTeme1(), d.GetTeme1() + v);
            }
        }
        else
        {
            // An arc is edited through its chord: the X, Y, Z parts and the angle are those of the
            // chord, and PromeniTetivu fits the arc to the new one.
            CDuz c;
            a.GetTetiva(c);
            CVektor v = c.GetTeme2() - c.GetTeme1();
            if (i == 4)
            {
                // A height of zero flattens the arc into its chord.
                if (!CToler::Razliciti(x, 0.0, tol))
                    nov = std::make_unique<CDuz>(c);
                else
                {
                    CLuk novi;
                    if (CToler::Veci(v.Duzina(), L, tol) ||
                        !LukSaStrelom(c.GetTeme1(), c.GetTeme2(), x, novi))
                        return 0;
                    nov = std::make_unique<CLuk>(novi);
                }
            }
            else
            {
                if (i == 0)
                {
                    // The length of an arc is measured along the arc, so the chord grows in the
                    // same ratio: an arc of 20 set to 30 makes its chord 1.5 times as long.
                    v *= x / a.Duzina();
                    if (CToler::Veci(v.Duzina(), L, tol)) return 0;
                }
                else if (!PromeniVektor(v, i, x, m_nTipGeometrije == 1, L))
                    return 0;
                if (!a.PromeniTetivu(v, tol)) return 0;
                nov = std::make_unique<CLuk>(a);
            }
        }
        if (brisi)
        {
            P.IzbaciSegment(k);
            // Tells the preview that the segment is gone, since its current index may no longer
            // fit the shorter polyline.
            m_pregled.PosleBrisanjaSegmenta();
        }
        else if (!P.ZameniSegment(k, *nov, tol))
            return 0;
        g.SetPoliLinija3d(P, tol);
        break;
    }
    }
    UpisiGeometrijuSegmenta(g, imaRef, ref);
    return 1;
}

void CDlgBazaPozicija::UpisiGeometrijuSegmenta(CGeometrijaSipke& g, bool imaRef, CTacka const& ref)
{
    // The reference point stays where it was.
    CTacka ref2;
    if (imaRef && m_pregled.ReferentnaTacka(g, ref2))
    {
        CTransform t;
        // If the edit moved the reference point from (5, 5) to (7, 5), the whole figure is shifted
        // by (-2, 0).
        t.Transliraj(ref - ref2);
        g.Transformisi(t);
    }
    // The geometry is in view coordinates. The preview takes it over first and then gives back the
    // form that is stored in the position, so these two steps cannot change places.
    m_pregled.PostaviGeometrijuIzPogleda(g);
    APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(m_manager, TekucaPozicija(), true);
    p->SetGeometrijuSipke(m_pregled.DajGeometriju());
    p->deepRedraw(m_manager);
    // Only a polyline edit reloads the report views.
    if (g.GetTip() == tgsPoli) UcitajPogledeZaIzvestaj(*p);
    m_manager.closeobj(p);
    TekuciSegmentPromenjen();
    m_pregled.OrbitSetCentar(m_pregled.GeometrijaUPogledu().GetCentarGabarita());
    TestUzengija();
    NapuniListu(m_idPozicijeZaIzbor);
    AzurirajPanel(0);
}

void CDlgBazaPozicija::UmetniSegment(int posle)
{
    CGeometrijaSipke g = m_pregled.GeometrijaUPogledu();
    if (g.GetTip() != tgsPoli || TekucaPozicija().IsNull()) return;
    CTacka ref;
    const bool imaRef = m_pregled.ReferentnaTacka(g, ref);
    const CToler& tol = CToler::gDefltTol;
    CPoliLinija3d const& P = g.GetPoliLinija3d();
    const int k = m_pregled.m_nTekuciSegment;
    if (k < 0 || k >= P.BrojSegmenata()) return;
    CDuz d;
    CLuk a;
    // The inserted segment is straight: an arc is represented by its chord.
    if (P.GetSegment(k, d, a, tol) == ASegment3d::SG_LUK3D) d = CDuz(a.GetTeme1(), a.GetTeme2());
    CTransform T;
    // What lies behind the insertion has to move by the length and direction of the new segment.
    // Inserting after the first segment of (0, 0), (10, 0), (10, 5) gives (0, 0), (10, 0), (20,
    // 0), (20, 5).
    T.Transliraj(d.GetTeme2() - d.GetTeme1());
    CPoliLinija3d nova;
    auto dodaj = [&](ASegment3d& s, bool pomeri)
    {
        if (pomeri) s.Transformisi(T);
        nova.DodajSegment(s, TPL_KRAJ, 1, tol);
    };
    for (int j = 0; j < P.BrojSegmenata(); ++j)
    {
        ASegment3d* s = nullptr;
        P.GetSegment(j, s);
        // The segment handed out belongs to the caller, and the pointer frees it at the end of the
        // turn.
        std::unique_ptr<ASegment3d> segment(s);
        // A fresh copy, because dodaj moves the segment it is given.
        CDuz kopija(d);
        if (j != k)
            dodaj(*segment, j > k);
        else if (posle)
            dodaj(*segment, false), dodaj(kopija, true);
        else
            dodaj(kopija, false), dodaj(*segment, true);
    }
    if (posle)
        m_pregled.PosleUmetanjaIza();
    else
        m_pregled.PosleUmetanjaIspred();
    // P refers to the polyline inside g, so the new one is set only after the last segment was
    // read from it.
    g.SetPoliLinija3d(nova, tol);
    UpisiGeometrijuSegmenta(g, imaRef, ref);
}

void CDlgBazaPozicija::ObrisiSegment()
{
    // Deletion is a length of zero; a refusal leaves the geometry alone and the result is not
    // needed.
    PromeniVrednostSegmenta(0, 0.0);
    if (m_editSegment[0].m_hWnd) m_editSegment[0].InvalidateRect(nullptr, TRUE);
}

BOOL CDlgBazaPozicija::OnKomandaSvojstva(int id, int kod)
{
    if (kod == CBN_SELCHANGE) switch (id)
        {
        case 1010:
            return OnCelik(), TRUE;
        case 1011:
            return OnOblArm(), TRUE;
        case 1003:
            return OnKraj(1), TRUE;
        case 1004:
            return OnKraj(2), TRUE;
        default:
            return FALSE;
        }
    if (kod == BN_CLICKED) switch (id)
        {
        case 1009:
            return OnUzengija(), TRUE;
        case 1014:
            return OnKraj(1), TRUE;
        case 1015:
            return OnKraj(2), TRUE;
        case 1165:
            return KoracajPogledZaIzvestaj(0), TRUE;
        case 1166:
            return KoracajPogledZaIzvestaj(1), TRUE;
        case 1167:
            return OnAutomatskiPogled(), TRUE;
        case 1197:
        case 1198:
            return OnObelezavanje(id), TRUE;
        default:
            return FALSE;
        }
    return FALSE;
}

// Applies a change to each selected position, opened for writing. The callback answers 0 for no
// change, 1 for a change that shows on the placed bars, which are then redrawn, and 2 for one that
// needs no redraw. The result is the number of positions changed.
int CDlgBazaPozicija::IzmeniIzabrane(const std::function<int(APozicijaSipke&)>& izmena)
{
    CArray<int, int> redovi;
    int izmenjeno = 0;
    for (int i = 0, n = IzabraniRedovi(redovi); i < n; ++i)
    {
        APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(m_manager, m_PozicijeIdArr[redovi[i]], true);
        const int r = izmena(*p);
        if (r == 1) p->deepRedraw(m_manager);
        if (r) ++izmenjeno;
        m_manager.closeobj(p);
    }
    return izmenjeno;
}

void CDlgBazaPozicija::OnCelik()
{
    const int nSel = m_cmbCelik.GetCurSel();
    S4_ASSERT(nSel >= 0 && nSel < (int)m_propis.m_celikItemArr.GetSize());
    if (nSel < 0 || nSel >= (int)m_propis.m_celikItemArr.GetSize()) return;
    const CCelikItem& ci = m_propis.m_celikItemArr[nSel];
    m_cmbOblArm.SetRedraw(FALSE);
    m_cmbOblArm.ResetContent();
    // The items of the new grade replace those of the old one before the positions are changed;
    // the panel update later selects the right one.
    for (int i = 0; i < ci.m_oaiArr.GetSize(); ++i)
        m_cmbOblArm.AddString(ci.m_oaiArr[i].GetNaziv());
    m_cmbOblArm.SetRedraw(TRUE);
    m_cmbOblArm.Invalidate();
    CString celik;
    m_cmbCelik.GetLBText(nSel, celik);
    IzmeniIzabrane(
        [&](APozicijaSipke& p)
        {
            if (p.GetStrCelik() == celik) return 0;
            // A grade or item outside the standard (another drawing's) has no diameter: the item
            // of the same name in the new grade, else its first.
            const CCelikItem* stari = m_propis.GetCelik(p.GetStrCelik());
            const COblikovanjeArmatureItem* oa = stari ? stari->GetOblArm(p.GetStrOblArm()) : nullptr;
            int izbor = -1;
            if (oa)
            {
                double najbolje = 1000000;
                // The new grade may lack the old diameter, so the closest is taken. The comparison
                // is strict, so for 14 between 12 and 16 the one that comes first in the grade
                // wins.
                for (int i = 0; i < ci.m_oaiArr.GetSize(); ++i)
                    if (const double d = std::fabs(ci.m_oaiArr[i].GetPrecnik() - oa->GetPrecnik());
                        d < najbolje)
                        najbolje = d, izbor = i;
            }
            else if (ci.m_oaiArr.GetSize() > 0)
                izbor = std::max(0, ci.GetOblArmIndex(p.GetStrOblArm()));
            p.SetStrCelik(celik);
            // A grade without items leaves the name empty.
            p.SetStrOblArm(izbor >= 0 ? ci.m_oaiArr[izbor].GetNaziv() : CString());
            return 1;
        });
    // Whether a bar ends in hooks depends on the grade, so the ends follow the new one.
    PostaviPodrazumevaneKrajeve();
    NapuniListu(m_idPozicijeZaIzbor);
    AzurirajPanel(0);
}

void CDlgBazaPozicija::OnOblArm()
{
    const int nSel = m_cmbCelik.GetCurSel();
    S4_ASSERT(nSel >= 0 && nSel < (int)m_propis.m_celikItemArr.GetSize());
    if (nSel < 0 || nSel >= (int)m_propis.m_celikItemArr.GetSize()) return;
    // The item is looked up in the grade shown in the combo, and StanjePanela disables the item
    // combo when no grade is shown.
    const CCelikItem& ci = m_propis.m_celikItemArr[nSel];
    const int oblArm = m_cmbOblArm.GetCurSel();
    {
        const int nSel = oblArm;
        S4_ASSERT(nSel >= 0 && nSel < (int)ci.m_oaiArr.GetSize());
        if (nSel < 0 || nSel >= (int)ci.m_oaiArr.GetSize()) return;
    }
    CString naziv;
    m_cmbOblArm.GetLBText(oblArm, naziv);
    IzmeniIzabrane(
        [&](APozicijaSipke& p)
        {
            p.SetStrOblArm(naziv);
            return 1;
        });
    NapuniListu(m_idPozicijeZaIzbor);
    AzurirajPanel(0);
}

void CDlgBazaPozicija::OnObelezavanje(int id)
{
    CButton& box = id == 1197 ? m_btn1197 : m_btn1198;
    // The box does not toggle by itself. From the indeterminate state the click leads to a tick,
    // so positions that differ are first all marked.
    const int da = box.GetCheck() == BST_CHECKED ? 0 : 1;
    box.SetCheck(da ? BST_CHECKED : BST_UNCHECKED);
    IzmeniIzabrane(
        [&](APozicijaSipke& p)
        {
            if (id == 1197)
                p.PostaviObelezavanjeRadijusaPovijanja(da);
            else
                p.PostaviObelezavanjeSkretnihUglova(da);
            return 2;
        });
    NapuniListu(m_idPozicijeZaIzbor);
}

namespace
{
// The seven shaping values of an item, the angles without substitution.
void Vrednosti(const COblikovanjeArmatureItem& o, double v[7])
{
    // PostaviVrednosti uses the same order; the handler below compares and marks the values by
    // index alone.
    const double sve[7] = {
        o.GetAlfaBezZamene(), o.GetAlfa_uBezZamene(), o.GetL1(), o.GetL2(), o.GetR1(), o.GetR2(), o.GetR3()};
    std::copy(sve, sve + 7, v);
}

void PostaviVrednosti(COblikovanjeArmatureItem& o, const double v[7])
{
    o.SetAlfa(v[0]), o.SetAlfa_u(v[1]), o.SetL1(v[2]), o.SetL2(v[3]), o.SetR1(v[4]), o.SetR2(v[5]),
        o.SetR3(v[6]);
}

// The position's own item: its special one, else the standard's.
COblikovanjeArmatureItem SvojeOblikovanje(const CPropis& propis, const APozicijaSipke& p)
{
    COblikovanjeArmatureItem o;
    if (!p.GetPosebnoOblikovanje(o)) o = propis.GetOblArm(p);
    return o;
}
} // namespace

void CDlgBazaPozicija::OnPosebnoOblikovanje()
{
    CResourceScope resursi(AfxGetInstanceHandle());
    CDlgOblikovanjeSipki dlg;
    CArray<int, int> redovi;
    const int n = IzabraniRedovi(redovi);
    if (n == 0) return;
    // The ids are copied because NapuniListu rebuilds m_PozicijeIdArr while the positions are
    // still being written.
    std::vector<CId> pozicije;
    for (int i = 0; i < n; ++i)
        pozicije.push_back(m_PozicijeIdArr[redovi[i]]);
    APozicijaSipke* prva = OtvoriStrogo<APozicijaSipke>(m_manager, pozicije[0], true);
    const COblikovanjeArmatureItem b = m_propis.GetOblArm(*prva);
    dlg.m_propis = m_propis;
    dlg.m_strCelik = prva->GetStrCelik();
    dlg.m_oblikovanjePropisa = b;
    // The grade and item are those of the positions; another choice could not be applied.
    dlg.m_bIzborPropisa = 0;
    COblikovanjeArmatureItem u;
    // A position with no shaping of its own starts from the standard's item, which is stored with
    // 0, that is, not as special.
    if (!prva->GetPosebnoOblikovanje(u))
    {
        u = b;
        prva->SetOblikovanje(b, 0);
    }
    double vu[7];
    Vrednosti(u, vu);
    for (int i = 1; i < n; ++i)
    {
        APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(m_manager, pozicije[i], true);
        COblikovanjeArmatureItem si;
        if (!p->GetPosebnoOblikovanje(si))
        {
            si = m_propis.GetOblArm(*p);
            p->SetOblikovanje(si, 0);
        }
        double vs[7];
        Vrednosti(si, vs);
        // A value that is not the same in all selected positions becomes -1, which stands for an
        // empty field: R1 of 40 and 50 gives -1.
        for (int k = 0; k < 7; ++k)
            if (vu[k] != vs[k]) vu[k] = -1;
        m_manager.closeobj(p);
    }
    PostaviVrednosti(u, vu);
    dlg.m_oblikovanje = u;
    m_manager.closeobj(prva);

    if (dlg.DoModal() == IDOK)
    {
        const COblikovanjeArmatureItem s = dlg.GetKorisnickoOblikovanje(), pr = dlg.GetOblikovanjePropisa();
        // Applied only when the dialog's item still has the diameter and mass of the first
        // position's item, since the new item is built with those of b.
        if (pr.GetPrecnik() == b.GetPrecnik() && pr.GetMasa() == b.GetMasa())
        {
            double vk[7], vp[7];
            Vrednosti(s, vk);
            Vrednosti(pr, vp);
            for (int i = 0; i < n; ++i)
            {
                APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(m_manager, pozicije[i], true);
                // A value left empty (not common to the positions) stays each position's own.
                double v[7];
                Vrednosti(SvojeOblikovanje(m_propis, *p), v);
                bool kaoPropis = true;
                for (int k = 0; k < 7; ++k)
                {
                    if (!CToler::Jednaki(vk[k], -1, CToler::gDefltTol)) v[k] = vk[k];
                    // When all seven values match the standard's, the position goes back to the
                    // standard shaping with 0; one that differs is enough to make it special.
                    kaoPropis = kaoPropis && CToler::Jednaki(v[k], vp[k], CToler::gDefltTol);
                }
                COblikovanjeArmatureItem novo(b.GetNaziv(), b.GetPrecnik(), b.GetMasa());
                PostaviVrednosti(novo, v);
                if (kaoPropis)
                    p->SetOblikovanje(pr, 0);
                else
                    p->SetOblikovanje(novo, 1);
                p->deepRedraw(m_manager);
                m_manager.closeobj(p);
                NapuniListu(pozicije[0]);
            }
        }
    }
    AzurirajPanel(0);
}

void CDlgBazaPozicija::OnPreklapanjeUzengije()
{
    const int i = TekuciIndeks();
    if (i < 0 || i >= m_PozicijeIdArr.GetSize()) return;
    const CId id = m_PozicijeIdArr[i];
    CDlgPreklapanjeUzengije dlg(this);
    PripremiPreklapanjeUzengije(dlg, id);
    if (dlg.DoModal() == IDOK)
    {
        APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(m_manager, id, true);
        // The dialog offers two shapes, and the second is taken only for choice 1.
        p->SetGeometrijuSipke(dlg.m_oblici[dlg.m_nOblik == 1 ? 1 : 0]);
        p->deepRedraw(m_manager);
        m_manager.closeobj(p);
    }
    NapuniListu(m_idPozicijeZaIzbor);
    AzurirajPanel(0);
}

void CDlgBazaPozicija::OnPromenljivaPozicija()
{
    std::unique_ptr<APromPozDlgInterface> dijalog(APromPozDlgInterface::Factory());
    if (!dijalog) return;
    CId nova;
    if (dijalog->RucnoZadajPromenljivuPoziciju(m_idPozicijeZaIzbor, nova) && !nova.IsNull())
    {
        const CId stara = m_idPozicijeZaIzbor;
        for (int i = 0; i < m_PozicijeIdArr.GetSize(); ++i)
            if (m_PozicijeIdArr[i] == stara) m_PozicijeIdArr[i] = nova;
        m_idPozicijeZaIzbor = nova;
        APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(m_manager, nova, false);
        const CTransform t = BezRazmere(p->GetStvoriteljskuTr());
        const CGeometrijaSipke g = p->GetGeometrijuSipke();
        m_manager.closeobj(p);
        // The preview gets the geometry here because m_idPozicijeZaIzbor already names the new
        // position: AzurirajPanel would see no change and would not load it. Its argument 1 resets
        // the current segment for the same reason.
        m_pregled.PostaviGeometriju(g, t, nova, 1);
        TestUzengija();
        NapuniListu(nova);
        AzurirajPanel(1);
    }
    m_pregled.SetZoomAllGabarit(1);
    m_pregled.Invalidate();
}

void CDlgBazaPozicija::OnMnoziociDuzine()
{
    CArray<int, int> redovi;
    const int n = IzabraniRedovi(redovi);
    if (n == 0) return;
    OCArray<CId> pozicije;
    for (int i = 0; i < n; ++i)
        pozicije.Add(m_PozicijeIdArr[redovi[i]]);
    CDlgDodatakDuzinePoz dlg(this);
    dlg.PostaviPozicije(pozicije);
    if (dlg.DoModal() != IDOK) return;
    const CMnoziociPopravkeDuzineSipke& m = *dlg.DajMnozioce();
    for (int i = 0; i < n; ++i)
    {
        APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(m_manager, pozicije[i], false);
        // Each position starts from its own factors and takes over only those that the dialog has
        // as common, so values that differed between positions are kept.
        CMnoziociPopravkeDuzineSipke c = p->DajMnoziocePopravkeDuzineSipke();
        if (dlg.m_bZajednickoKoristeSe) c.PostaviKoristeSeMnozioci(m.DajKoristeSeMnozioci());
        if (dlg.m_bZajednickoAutomatsko) c.PostaviAutomatskoOdregjivanje(m.DajAutomatskoOdregjivanje());
        if (dlg.m_bZajednickoKr)
            c.PostaviMnozilacUzPoluprecnikKrivineKuke(m.DajMnozilacUzPoluprecnikKrivineKuke());
        if (dlg.m_bZajednickoKd) c.PostaviMnozilacUzPrecnikSipke(m.DajMnozilacUzPrecnikSipke());
        const bool promenjeno = c != p->DajMnoziocePopravkeDuzineSipke();
        m_manager.closeobj(p);
        // The position is read first and opened for writing only when something changes.
        if (!promenjeno) continue;
        p = OtvoriStrogo<APozicijaSipke>(m_manager, pozicije[i], true);
        p->PostaviMnoziocePopravkeDuzineSipke(c);
        m_manager.closeobj(p);
    }
    NapuniListu(m_idPozicijeZaIzbor);
}

void CDlgBazaPozicija::OnUzengija()
{
    const int uzengija = m_btn1009.GetCheck() == BST_CHECKED ? 0 : 1;
    m_btn1009.SetCheck(uzengija ? BST_CHECKED : BST_UNCHECKED);
    IzmeniIzabrane(
        [&](APozicijaSipke& p)
        {
            // A spiral is not turned into a stirrup or back.
            if (p.GetGeometrijuSipke().GetTip() == tgsSpirala) return 0;
            p.SetUzengija(uzengija);
            return 1;
        });
    PostaviPodrazumevaneKrajeve();
    NapuniListu(m_idPozicijeZaIzbor);
    ParametriPregleda(0);
}

void CDlgBazaPozicija::PostaviPodrazumevaneKrajeve()
{
    // With several positions selected the ends are left alone, since the combos may not show what
    // each one has.
    if (m_bVisePozicija) return;
    // Item 0 is the hook: a stirrup gets hooks, and another bar gets them only when its grade asks
    // for them, otherwise item 1, free.
    int stavka = 0;
    if (m_btn1009.GetCheck() != BST_CHECKED)
    {
        // A grade outside the standard (another drawing's) shows none: its ends stay.
        const int nSel = m_cmbCelik.GetCurSel();
        if (nSel < 0) return;
        S4_ASSERT(nSel >= 0 && nSel < (int)m_propis.m_celikItemArr.GetSize());
        stavka = m_propis.m_celikItemArr[nSel].GetKuka() ? 0 : 1;
    }
    m_cmbPocetak.SetCurSel(stavka);
    m_cmbKraj.SetCurSel(stavka);
    // Setting the combos sends no command, so the handlers are called for both ends to write them
    // into the position.
    OnKraj(1);
    OnKraj(2);
}

// Applies the item of one end combo, 1 for the start and 2 for the end, to the selected positions.
// The tick turns a hook the other way and has no meaning for other ends, so it is cleared and
// disabled for them.
void CDlgBazaPozicija::OnKraj(int kraj)
{
    CComboBox& kombo = kraj == 1 ? m_cmbPocetak : m_cmbKraj;
    CButtonST& boks = kraj == 1 ? m_btn1014 : m_btn1015;
    const int stavka = kombo.GetCurSel();
    int tip = etkSlobodan;
    HICON ikona = CButtonST::hIconSlobodan;
    switch (stavka)
    {
    case 0:
        tip = boks.GetCheck() == BST_CHECKED ? etkKukaObrnuta : etkKuka;
        if (kraj == 1)
            ikona = tip == etkKuka ? CButtonST::hIconKuka : CButtonST::hIconKukaDole;
        else
            ikona = tip == etkKuka ? CButtonST::hIconKuka2 : CButtonST::hIconKuka2Dole;
        break;
    case 2:
        tip = etkNavoj;
        ikona = kraj == 1 ? CButtonST::hIconNavojLevo : CButtonST::hIconNavojDesno;
        break;
    case 3:
        tip = etkSpojnica;
        ikona = kraj == 1 ? CButtonST::hIconSpojnicaZvezdicaLevo : CButtonST::hIconSpojnicaZvezdicaDesno;
        break;
    default:
        break;
    }
    boks.SetIcon(ikona);
    if (stavka != 0) boks.SetCheck(BST_UNCHECKED);
    boks.EnableWindow(stavka == 0);
    const int izmenjeno = IzmeniIzabrane(
        [&](APozicijaSipke& p)
        {
            const int vrsta = p.GetGeometrijuSipke().GetTip();
            // A circle or spiral has no thread or coupler; it keeps its end and counts as
            // unchanged.
            if ((tip == etkNavoj || tip == etkSpojnica) && (vrsta == tgsKrug || vrsta == tgsSpirala))
                return 0;
            p.SetTipKuke(kraj, tip);
            return 1;
        });
    NapuniListu(m_idPozicijeZaIzbor);
    StanjePanela();
    if (!TekucaPozicija().IsNull())
    {
        APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(m_manager, TekucaPozicija(), false);
        (kraj == 1 ? m_pregled.m_crtezSipke.m_eZavrsetakPocetka : m_pregled.m_crtezSipke.m_eZavrsetakKraja) =
            p->GetTipKuke(kraj);
        m_manager.closeobj(p);
    }
    // When no position took the new end, the panel is read again so that the combo shows the real
    // one.
    if (!izmenjeno) AzurirajPanel(0);
    ParametriPregleda(0);
}

void CDlgBazaPozicija::OnDodataKolicina()
{
    // An empty edit (positions with different quantities) has no value to give them.
    if (m_editDodata.IsEmpty()) return;
    const int vrednost = (int)m_editDodata.GetValue();
    // The handler runs when the edit loses the focus, so an unchanged number must not write the
    // positions again.
    if (vrednost == m_dDodataKolicina) return;
    IzmeniIzabrane(
        [&](APozicijaSipke& p)
        {
            const int osnova = p.BrojKomadaZaSpecifikaciju() - p.GetDeltaKomada();
            // The total does not fall below zero: with a base of 8, an entry of -10 is stored as
            // -8. Each position is limited by its own base.
            p.SetDeltaKomada(osnova + vrednost < 0 ? -osnova : vrednost);
            return 2;
        });
    m_dDodataKolicina = vrednost;
    NapuniListu(m_idPozicijeZaIzbor);
    AzurirajPanel(0);
}

void CDlgBazaPozicija::OnVrednostSegmenta(int i)
{
    const double x = m_editSegment[i].GetValue();
    if (!CToler::Razliciti(x, m_dSegmentVrednosti[i], CToler::gDefltTol)) return;
    // A negative length is refused here, while the other values may be negative. After a refusal
    // the edit returns to the last shown value.
    if ((i == 0 && CToler::Manji(x, 0.0, CToler::gDefltTol)) || !PromeniVrednostSegmenta(i, x))
    {
        m_editSegment[i].SetValue(m_dSegmentVrednosti[i]);
        m_editSegment[i].Invalidate();
        return;
    }
    AzurirajPanel(0);
}

void CDlgBazaPozicija::OnNapomena()
{
    CString napomena;
    m_editNapomena.GetWindowText(napomena);
    IzmeniIzabrane(
        [&](APozicijaSipke& p)
        {
            p.SetStrKomentar(napomena);
            return 2;
        });
    NapuniListu(m_idPozicijeZaIzbor);
    AzurirajPanel(0);
}

void CDlgBazaPozicija::OnEditNKillFocus(int id)
{
    if (id == 1127) return OnDodataKolicina();
    if (id == 1002) return OnNapomena();
    for (int i = 0; i < 5; ++i)
        if (id == kSegmentEdit[i]) return OnVrednostSegmenta(i);
}

void CDlgBazaPozicija::UcitajPogledeZaIzvestaj(APozicijaSipke const& p)
{
    // Hooks, turned or not, at either end are passed on to the search for report views.
    const int kuke = p.GetTipKuke(1) == etkKuka || p.GetTipKuke(1) == etkKukaObrnuta ||
                     p.GetTipKuke(2) == etkKuka || p.GetTipKuke(2) == etkKukaObrnuta;
    OCArray<CTransform> pogledi;
    CArray<int, int> indeksi;
    if (p.GetGeometrijuSipke().DajTransfZaSpecifikaciju(-1, pogledi, indeksi, kuke, CToler::gDefltTol))
    {
        // The views and the indexes run in parallel. The views are set before the selection, which
        // is given by the index stored in the position.
        m_pregled.PostaviPogledeZaIzvestaj(pogledi, indeksi, p.GetUzengija());
        m_pregled.IzaberiPogledZaIzvestaj(p.DajIndexTransfZaCrtezSpecif());
    }
    else
    {
        // With no views for the geometry the preview is emptied, so it does not keep those of the
        // previous position.
        m_pregled.PostaviPogledeZaIzvestaj(OCArray<CTransform>(), CArray<int, int>(), 0);
        m_pregled.IzaberiPogledZaIzvestaj(-1);
    }
}

void CDlgBazaPozicija::KoracajPogledZaIzvestaj(int napred)
{
    // Noted before the step: the first chosen view gives the position a mark that it lacked, and
    // only then does the list have to be refilled.
    const bool bezIzbora = m_pregled.DajIzabraniPogledZaIzvestaj() < 0;
    if (!m_pregled.m_bUredjivanje && m_pregled.m_nVrstaPrikaza == 2)
    {
        m_pregled.PomeriPogledZaIzvestaj(napred);
        const int k = m_pregled.DajIzabraniPogledZaIzvestaj();
        CArray<int, int> redovi;
        if (k >= 0 && k < m_pregled.DajIndekseZaIzvestaj().GetSize() && IzabraniRedovi(redovi) > 0)
        {
            APozicijaSipke* p = OtvoriStrogo<APozicijaSipke>(m_manager, m_PozicijeIdArr[redovi[0]], true);
            // What is stored is the index of the transformation, not the place in the shown list:
            // with indexes 0, 3 and 5 the second view stores 3.
            p->PostaviIndexTransfZaCrtezSpecif(m_pregled.DajIndekseZaIzvestaj()[k]);
            m_manager.closeobj(p);
        }
    }
    m_pregled.SetZoomAllGabarit(1);
    PostaviLabeluPogleda();
    if (bezIzbora && m_pregled.DajIzabraniPogledZaIzvestaj() >= 0) NapuniListu(m_idPozicijeZaIzbor);
    StanjePanela();
}

void CDlgBazaPozicija::OnAutomatskiPogled()
{
    m_pregled.IzaberiPogledZaIzvestaj(-1);
    IzmeniIzabrane(
        [](APozicijaSipke& p)
        {
            // An index of -1 means that no view is given and the choice is automatic again.
            p.PostaviIndexTransfZaCrtezSpecif(-1);
            return 2;
        });
    m_pregled.SetZoomAllGabarit(1);
    PostaviLabeluPogleda();
    NapuniListu(m_idPozicijeZaIzbor);
    StanjePanela();
}

void CDlgBazaPozicija::PostaviLabeluPogleda()
{
    const int n = (int)m_pregled.DajPogledeZaIzvestaj().GetSize();
    const int k = m_pregled.DajIzabraniPogledZaIzvestaj();
    CString labela;
    if (n > 0 && k >= 0)
        labela.Format(L"%d / %d", k + 1, n);
    else if (n > 0)
        labela.Format(L"?? / %d", n);
    GetDlgItem(1157)->SetWindowText(labela);
}
