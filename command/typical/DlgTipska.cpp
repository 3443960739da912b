/*
 * Collects everything that describes one bar, from shape, offsets and ends to formwork, position
 * number, steel and dimension style, and returns it in the caller's buffer. OnInitDialog fills the
 * controls in an order where later ones depend on earlier ones, and m_bInicijalizovan holds back
 * the redrawing in the handlers until that is done. While the dialog is open, UpdateTransferBuffer
 * gathers the controls into m_radni, and PopuniSavijac turns m_radni and the previewed shape into
 * input for the bender behind the large preview. OnBnClickedOk copies m_radni to the caller and
 * keeps the offsets, mirroring, shape and filter in static members, from which the next dialog
 * starts.
 */
#include "command/typical/DlgTipska.h"
#include "command/typical/MatricaOblika.h"
#include "command/core/PoljaZaKuke.h"

#include "coresvc/Assert.h"
#include "coresvc/Format.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/creation/Otvoreno.h"
#include "entitystore/BazaKomentara.h"
#include "entitystore/BazaTipskihObjekata.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Oplata.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/bars/SavijacGeometrijeSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "settings/ConfigList.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "settings/Funkcionalnost.h"
#include "settings/EntityDrawSettings.h"
#include "settingsdialogs/StilKoteIzDijaloga.h"
#include "ui/DialogTemplate.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <limits>
#include <memory>

IMPLEMENT_DYNAMIC(CDlgTipska, CDialog)

double CDlgTipska::m_dInitA = 0.0;
double CDlgTipska::m_dInitAGore = 0.0;
double CDlgTipska::m_dInitADole = 0.0;
double CDlgTipska::m_dInitALevo = 0.0;
double CDlgTipska::m_dInitADesno = 0.0;
int CDlgTipska::m_bInitSimX = 0;
int CDlgTipska::m_bInitSimY = 0;
CTipskiLinEnt CDlgTipska::m_initTLE;
// Index into the filter combo; 3 is the choice for which FilterZadrzava keeps every shape.
int CDlgTipska::m_comboFilterSel = 3;
// Being static, the pointer is shared by all instances of the dialog, so replacing it changes the
// style dialog for each of them.
int (*CDlgTipska::m_pfnStilKoteIzDijaloga)(EKlasaStilaKotiranja,
                                           CString const&) = gfnStartDlgStilKoteIzDijaloga;

namespace
{
// Section and name of the stored favourite count; after a change here, counts saved earlier would
// no longer be found.
constexpr wchar_t kSekcija[] = L"Sipka";
constexpr wchar_t kFavorit[] = L"TipskaFavoritKolicina";
constexpr COLORREF kBojaSpecijalne = RGB(34, 177, 76);

ui::DialogTemplate Sablon()
{
    using D = CDlgTipska;
    ui::DialogTemplate t;
    t.id = D::IDD;
    t.caption = ZA_PREVOD(L"Tipska sipka");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 599, 346};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    // As in the other templates of this kind, the RECT holds x, y, width and height.
    auto Dodaj = [&](const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r) {
        t.items.push_back({klasa, tekst, id, stil, 0, r});
    };
    // Labels have the id -1 because no code looks them up. One placed at x = 315 runs from 309 to
    // 349 and so ends 3 units before the field at 352.
    auto Labela = [&](const wchar_t* tekst, int x, int y) {
        Dodaj(L"Static", tekst, -1, v | SS_RIGHT, {x - 6, y, 40, 9});
    };
    auto Broj = [&](int id, int x, int y) {
        Dodaj(L"Edit", L"", id, tab | WS_BORDER | ES_AUTOHSCROLL, {x, y, 40, 13});
    };
    // For a combo box the height of 90 includes the dropped list, not just the closed field.
    auto Lista = [&](int id, int x, int y, int w, DWORD stil = CBS_DROPDOWNLIST) {
        Dodaj(L"ComboBox", L"", id, tab | stil | WS_VSCROLL, {x, y, w, 90});
    };
    auto Dugme = [&](int id, const wchar_t* tekst, int x, int y, DWORD stil = BS_PUSHBUTTON) {
        Dodaj(L"Button", tekst, id, tab | stil, {x, y, 16, 14});
    };
    auto Prekidac = [&](int id, const wchar_t* tekst, int x, int y, int w) {
        Dodaj(L"Button", tekst, id, tab | BS_AUTOCHECKBOX, {x, y, w, 10});
    };
    // The matrix of shapes with its paging and filter, the large preview under it.
    Dodaj(L"Static", ZA_PREVOD(L"Ovde ce biti rasporedjeno 16 slicica za izbor sipki i uzengija."),
          D::kIdMatrica, v | SS_LEFT, {7, 7, 560, 110});
    Dugme(D::kIdPrethodna, L"", 575, 20);
    Dugme(D::kIdSledeca, L"", 575, 80);
    Lista(D::kIdFilter, 7, 122, 90);
    Dodaj(L"Edit", L"", D::kIdPregled, v | WS_BORDER, {7, 140, 300, 170});
    Dodaj(L"Static", L"", D::kIdLabelaUnosa, v | SS_RIGHT, {100, 122, 60, 9});
    Dodaj(L"Edit", L"", D::kIdUnos, tab | WS_BORDER | ES_AUTOHSCROLL, {165, 120, 60, 13});
    // Offsets and anchorage.
    Labela(ZA_PREVOD(L"a ="), 315, 142);
    Broj(D::kIdA, 352, 140);
    const int strane[] = {D::kIdAGore, D::kIdALevo, D::kIdADesno, D::kIdADole};
    const wchar_t* const labele[] = {ZA_PREVOD(L"a gore ="), ZA_PREVOD(L"a levo ="), ZA_PREVOD(L"a desno ="),
                                     ZA_PREVOD(L"a dole =")};
    // The four rows are 16 units apart, at 158, 174, 190 and 206. The anchorage buttons below
    // repeat these numbers by hand, so both must change together.
    for (int i = 0; i < 4; ++i)
    {
        Labela(labele[i], 315, 160 + 16 * i);
        Broj(strane[i], 352, 158 + 16 * i);
    }
    Dugme(D::kIdSidrenjeGore, L"", 395, 158);
    Dugme(D::kIdSidrenjeLevo, L"", 395, 174);
    Dugme(D::kIdSidrenjeDesno, L"", 395, 190);
    Dugme(D::kIdSidrenjeDole, L"", 395, 206);
    // Segment kind, arc, mirroring, ends and stirrup.
    Lista(D::kIdVrstaOdsecka, 315, 232, 80);
    Dodaj(L"Static", L"", D::kIdLabelaLuka, v | SS_RIGHT, {315, 250, 40, 9});
    Broj(D::kIdLuk, 358, 248);
    Prekidac(D::kIdSimetrijaX, ZA_PREVOD(L"Rotacija oko X ose"), 315, 268, 90);
    Prekidac(D::kIdSimetrijaY, ZA_PREVOD(L"Rotacija oko Y ose"), 315, 282, 90);
    Lista(D::kIdKuka1, 420, 140, 80);
    // A check box that looks like a push button: it stays pressed, and its state is read with
    // GetCheck.
    Dugme(D::kIdObrnut1, L"", 503, 140, BS_AUTOCHECKBOX | BS_PUSHLIKE);
    Dugme(D::kIdSpojnica1, L"", 522, 140);
    Lista(D::kIdKuka2, 420, 158, 80);
    Dugme(D::kIdObrnut2, L"", 503, 158, BS_AUTOCHECKBOX | BS_PUSHLIKE);
    Dugme(D::kIdSpojnica2, L"", 522, 158);
    Prekidac(D::kIdUzengija, ZA_PREVOD(L"Uzengija"), 420, 178, 80);
    // Formwork, position, count, steel, style, comment and appearance.
    Lista(D::kIdOplata, 420, 196, 110);
    Dugme(D::kIdDugmeOplata, L"", 535, 196);
    Lista(D::kIdPozicija, 420, 214, 60);
    Dodaj(L"Edit", L"", D::kIdDodatnaOznaka, tab | WS_BORDER | ES_AUTOHSCROLL, {485, 214, 45, 13});
    Broj(D::kIdKolicina, 420, 232);
    Dugme(D::kIdFavorit, L"", 463, 232);
    Prekidac(D::kIdObostrano, ZA_PREVOD(L"Obostrano"), 485, 234, 50);
    Prekidac(D::kIdSpecifikacija, ZA_PREVOD(L"Specifikacija"), 535, 234, 60);
    Lista(D::kIdCelik, 420, 250, 60);
    Lista(D::kIdOblArm, 485, 250, 60);
    Lista(D::kIdStilKote, 420, 268, 110);
    Dugme(D::kIdDugmeKota, L"", 535, 268);
    Dodaj(L"Edit", L"", D::kIdPregledKote, v | WS_BORDER, {420, 286, 130, 20});
    Lista(D::kIdKomentar, 420, 310, 110, CBS_DROPDOWN);
    Dugme(D::kIdIzgled, L"", 535, 310);
    Dodaj(L"Button", L"OK", IDOK, tab | BS_PUSHBUTTON, {480, 326, 54, 16});
    Dodaj(L"Button", L"Cancel", IDCANCEL, tab | BS_PUSHBUTTON, {538, 326, 54, 16});
    // This hidden button is the default one instead of OK. Enter pressed in a field therefore
    // sends kIdDef, which OnCommand swallows, and the dialog does not close while a value is being
    // typed.
    Dodaj(L"Button", L"DEF", D::kIdDef, WS_CHILD | BS_DEFPUSHBUTTON, {0, 0, 1, 1});
    // Group boxes last, under the controls they frame.
    Dodaj(L"Button", ZA_PREVOD(L"Tip segmenta"), -1, v | BS_GROUPBOX, {312, 222, 100, 44});
    Dodaj(L"Button", ZA_PREVOD(L"Krajevi"), -1, v | BS_GROUPBOX, {416, 130, 128, 46});
    return t;
}

// The hook kind of a choice and the pointer kind, as the record and the preview keep them.
void KrajOdOdabira(int odabir, int obrnuto, int spojnica, ETipKuke& kuka, ETipPokazivaca& pokazivac)
{
    // The two calls take obrnuto and spojnica in opposite order. All are plain ints, so the
    // compiler would not notice a swap.
    kuka = (ETipKuke)APozicijaSipke::DajVrstuKukeOdOdabira(odabir, obrnuto, spojnica);
    pokazivac = (ETipPokazivaca)ASipka::DajVrstuPokazivacaOdOdabira(odabir, spojnica, obrnuto);
}

// The bender carries neither couplers of pointers nor thread and coupler hooks.
void KrajeviUSavijac(STipskaTrBuffer const& b, CSavijacGeometrijeSipke& sav)
{
    // Coupler pointers, with both ends of their range included, and the two hook kinds named here
    // reach the bender as 0. Only sav is written, so the record keeps the real kinds for the
    // caller.
    auto Pokazivac = [](int p) { return p >= tpPrvaSpojnica && p <= tpPoslednjaSpojnica ? 0 : p; };
    auto Kuka = [](int k) { return k == etkNavoj || k == etkSpojnica ? 0 : k; };
    sav.m_ePokazivacPocetak = Pokazivac(b.m_eTipPokazivaca1);
    sav.m_ePokazivacKraj = Pokazivac(b.m_eTipPokazivaca2);
    sav.m_eKukaPocetak = Kuka(b.m_eTipKuke1);
    sav.m_eKukaKraj = Kuka(b.m_eTipKuke2);
}
} // namespace

// Turns each end to the other side but does not exchange the two ends. Pointer kinds 1 to 8 form
// pairs of an odd and the next even number, so 3 becomes 4 and 4 becomes 3; other kinds stay. A
// second call restores the first state.
void STipskaTrBuffer::ObrniKrajeve()
{
    auto Kuka = [](ETipKuke& k)
    {
        if (k == etkKuka || k == etkKukaObrnuta) k = k == etkKuka ? etkKukaObrnuta : etkKuka;
    };
    auto Pokazivac = [](ETipPokazivaca& p)
    {
        if (p >= 1 && p <= 8) p = (ETipPokazivaca)(p % 2 ? p + 1 : p - 1);
    };
    Kuka(m_eTipKuke1);
    Kuka(m_eTipKuke2);
    Pokazivac(m_eTipPokazivaca1);
    Pokazivac(m_eTipPokazivaca2);
}

void CDlgTipska::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

// buf has to outlive the dialog, because its address is kept and OK writes through it. Until then
// the edits go to m_radni, which starts as a copy.
CDlgTipska::CDlgTipska(STipskaTrBuffer& buf, CWnd* parent)
    : CDialog(IDD, parent), m_btnSpojnica1(this), m_btnSpojnica2(this),
      m_pregledKote((EKlasaStilaKotiranja)0, tiSipka, tgsPoli), m_cmbOplata(this), m_pTrBuffer(&buf),
      m_radni(buf)
{
}

CDlgTipska::~CDlgTipska() = default;

// Has to be called before the dialog opens: OnInitDialog reads the flag to decide whether to keep
// this formwork or take the document's current one, and which controls to disable.
void CDlgTipska::SetPozvanaZaSeriju(CId const& idOplata)
{
    m_idOplata = idOplata;
    m_bPozvanaZaSeriju = 1;
    m_pregled.NeCrtajMarkere();
}

// Lists the free numbers from 1 to kNaj and says which of them to preselect. Numbers outside that
// range are ignored in both zauzeti and sopstveni.
SSpisakPozicija CDlgTipska::SpisakSlobodnihPozicija(std::vector<int> const& zauzeti, int sopstveni,
                                                    int kratak)
{
    constexpr int kNaj = APozicijaSipke::kNajveciRedniBroj;
    // 0 free, 1 taken, 2 own.
    std::vector<char> stanje(kNaj + 1, 0);
    for (int b : zauzeti)
        if (b >= 1 && b <= kNaj) stanje[b] = 1;
    // Written after the taken numbers, so the own mark wins if the same number is in both.
    if (sopstveni >= 1 && sopstveni <= kNaj) stanje[sopstveni] = 2;
    SSpisakPozicija s;
    if (kratak)
    {
        int poslednji = 0, slobodnih = 0;
        for (int b = 1; b <= kNaj; ++b)
            stanje[b] ? poslednji = b : ++slobodnih;
        // With nothing free the list comes back empty and without a selection.
        if (slobodnih == 0) return s;
        // The short list reaches 101 numbers past the last used one, or up to kNaj if fewer
        // remain. With 1, 2 and 5 used and kNaj at least 106, it ends at 106 and holds 3, 4, 6 to
        // 106; the preselected entry is 6, at index 2.
        const int do_ = poslednji == kNaj ? kNaj : poslednji + std::min(kNaj - 1 - poslednji, 100) + 1;
        for (int b = 1; b <= do_; ++b)
        {
            if (stanje[b]) continue;
            if (s.izabran < 0 && b > poslednji) s.izabran = (int)s.brojevi.size();
            s.brojevi.push_back(b);
        }
        // If kNaj itself is used, the loop has already gone through the whole range, so there is
        // nothing more to offer and the first gap is selected.
        s.jos = poslednji != kNaj;
        if (s.izabran < 0 || poslednji == kNaj) s.izabran = 0;
        return s;
    }
    int poslednjiZauzet = 0;
    for (int b = 1; b <= kNaj; ++b)
        if (stanje[b] == 1) poslednjiZauzet = b;
    for (int b = 1; b <= kNaj; ++b)
    {
        if (stanje[b] == 1) continue;
        // The own number is preselected if there is one, otherwise the first number after the last
        // taken one. With 1 and 5 taken and 7 as own, the list starts 2, 3, 4, 6, 7 and index 4 is
        // chosen; the test of sopstveni keeps 6 from being picked before it.
        if (stanje[b] == 2 || (s.izabran < 0 && b > poslednjiZauzet && sopstveni < 1))
            s.izabran = (int)s.brojevi.size();
        s.brojevi.push_back(b);
    }
    // Reached without a selection when no free number lies behind the last taken one; the first
    // gap is then used.
    if (s.izabran < 0 && !s.brojevi.empty()) s.izabran = 0;
    return s;
}

// Gives an empty string for an index outside the list, including the -1 that GetCurSel returns
// when nothing is selected.
CString CDlgTipska::TekstStavke(CComboBox const& kombo, int i)
{
    CString s;
    if (i >= 0 && i < kombo.GetCount()) kombo.GetLBText(i, s);
    return s;
}

int CDlgTipska::BrojIzUnosa(CString const& tekst)
{
    // List entries are written with four leading spaces, which are skipped here: "    12" gives
    // 12. Text without a leading digit, such as the entry for more numbers, gives 0.
    const wchar_t* p = tekst.GetString();
    while (*p && std::iswspace(*p))
        ++p;
    int n = 0;
    // Reading stops as soon as n passes the largest number, so a long row of digits cannot
    // overflow the int. The result can still be above that limit.
    while (*p >= L'0' && *p <= L'9' && n <= APozicijaSipke::kNajveciRedniBroj)
        n = n * 10 + (*p++ - L'0');
    return n;
}

bool CDlgTipska::FilterZadrzava(int filter, CTipskiLinEnt const& tle)
{
    const bool u = tle.GetUzengija() != 0, s = tle.GetSpecijalna() != 0;
    // The cases follow the order in which OnInitDialog adds the filter texts. Special shapes
    // appear only under 2 and 3, even when they are stirrups. Any other value, such as -1 for no
    // selection, keeps nothing.
    switch (filter)
    {
    case 0:
        return !u && !s;
    case 1:
        return u && !s;
    case 2:
        return s;
    case 3:
        return true;
    default:
        return false;
    }
}

COLORREF CDlgTipska::BojaOblika(CTipskiLinEnt const& tle)
{
    // Tested first, so a special stirrup gets this fixed colour and not the stirrup colour from
    // the settings.
    if (tle.GetSpecijalna()) return kBojaSpecijalne;
    const epgBojaSipke& boje = gEntDrawSett.getR().m_Sipka.m_Boja;
    return AcedGetRGB(tle.GetUzengija() ? boje.m_nBojaUzengije : boje.m_nBojaSipke);
}

void CDlgTipska::PostaviIkoneZaObrnutoINavoj(int odabir, CButtonST&, CBitmapBtnSTSpojnica& spojnica)
{
    // Only choice 6 has a coupler to pick, so the button is hidden and disabled for the others.
    spojnica.ShowWindow(odabir == 6 ? SW_SHOW : SW_HIDE);
    spojnica.EnableWindow(odabir == 6);
}

void CDlgTipska::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kIdPregled, m_pregled);
    DDX_Control(dx, kIdPregledKote, m_pregledKote);
    DDX_Control(dx, kIdMatrica, m_stMatrica);
    DDX_Control(dx, kIdPrethodna, m_btnPrethodna);
    DDX_Control(dx, kIdSledeca, m_btnSledeca);
    DDX_Control(dx, kIdFilter, m_cmbFilter);
    DDX_Control(dx, kIdUnos, m_edUnos);
    DDX_Control(dx, kIdLabelaUnosa, m_stLabelaUnosa);
    DDX_Control(dx, kIdA, m_edA);
    DDX_Control(dx, kIdAGore, m_edAGore);
    DDX_Control(dx, kIdALevo, m_edALevo);
    DDX_Control(dx, kIdADesno, m_edADesno);
    DDX_Control(dx, kIdADole, m_edADole);
    // Sets the index order of m_btnSidrenje to up, down, left, right, which is not the order of
    // the rows in the template.
    const int sidrenje[] = {kIdSidrenjeGore, kIdSidrenjeDole, kIdSidrenjeLevo, kIdSidrenjeDesno};
    for (int i = 0; i < 4; ++i)
        DDX_Control(dx, sidrenje[i], m_btnSidrenje[i]);
    DDX_Control(dx, kIdVrstaOdsecka, m_cmbVrstaOdsecka);
    DDX_Control(dx, kIdLuk, m_edLuk);
    DDX_Control(dx, kIdLabelaLuka, m_stLabelaLuka);
    DDX_Control(dx, kIdSimetrijaX, m_chkSimX);
    DDX_Control(dx, kIdSimetrijaY, m_chkSimY);
    DDX_Control(dx, kIdKuka1, m_cmbKuka1);
    DDX_Control(dx, kIdKuka2, m_cmbKuka2);
    DDX_Control(dx, kIdObrnut1, m_btnObrnut1);
    DDX_Control(dx, kIdObrnut2, m_btnObrnut2);
    DDX_Control(dx, kIdSpojnica1, m_btnSpojnica1);
    DDX_Control(dx, kIdSpojnica2, m_btnSpojnica2);
    DDX_Control(dx, kIdUzengija, m_chkUzengija);
    DDX_Control(dx, kIdOplata, m_cmbOplata);
    DDX_Control(dx, kIdDugmeOplata, m_btnOplata);
    DDX_Control(dx, kIdPozicija, m_cmbPozicija);
    DDX_Control(dx, kIdDodatnaOznaka, m_edDodatnaOznaka);
    DDX_Control(dx, kIdKolicina, m_edKolicina);
    DDX_Control(dx, kIdFavorit, m_btnFavorit);
    DDX_Control(dx, kIdObostrano, m_chkObostrano);
    DDX_Control(dx, kIdSpecifikacija, m_chkSpecifikacija);
    DDX_Control(dx, kIdCelik, m_cmbCelik);
    DDX_Control(dx, kIdOblArm, m_cmbOblArm);
    DDX_Control(dx, kIdStilKote, m_cmbStilKote);
    DDX_Control(dx, kIdDugmeKota, m_btnKota);
    DDX_Control(dx, kIdKomentar, m_cmbKomentar);
    DDX_Control(dx, kIdIzgled, m_btnIzgled);
}

BOOL CDlgTipska::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The template puts a placeholder text into the frame; it is removed before the texts are
    // translated.
    m_stMatrica.SetWindowText(L"");
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    m_pregled.SetParentDlgInterface(this);
    m_btnOk.SetIcon(CButtonST::hIconOk);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);
    m_btnPrethodna.SetIcon(CButtonST::hIconGore2);
    m_btnSledeca.SetIcon(CButtonST::hIconDole2);
    for (CButtonST& b : m_btnSidrenje)
        b.SetIcon(CButtonST::hIconSidrenje);
    m_btnOplata.SetIcon(CButtonST::hIconOplata);
    m_btnFavorit.SetIcon(CButtonST::hIconFavoritAktivan);
    m_btnKota.SetIcon(CButtonST::hIconStiloviKot);
    m_btnIzgled.SetIcon(CButtonST::hIconIzgledEnt);

    {
        // A missing value reads as the marker and is written as 0, for the user too.
        constexpr int kNema = std::numeric_limits<int>::min();
        CRegUtility reg;
        reg.ReadInt(kSekcija, kFavorit, m_nFavoritKolicina, kNema, 1);
        if (m_nFavoritKolicina == kNema)
        {
            m_nFavoritKolicina = 0;
            reg.WriteInt(kSekcija, kFavorit, 0, 3, 1);
        }
    }

    CBazaTipskihObjekata baza;
    baza.Load(etoSipka);
    m_arr = baza.m_niz;
    int& aktivna = CBazaTipskihObjekata::idxActiveSipka;
    SMatricaOblika{nMatrixCols, kBrojCelija}.Polozaj(m_arr.GetSize(), aktivna, m_nPocetakStrane, m_idxActive);

    // The shape confirmed last time is preferred if it has points in both directions; otherwise
    // the active entry of the database is shown, if there is one.
    if (m_initTLE.GetNizPozX().GetSize() > 0 && m_initTLE.GetNizPozY().GetSize() > 0)
        m_pregled.SetTipskiLinEnt(m_initTLE);
    else if (aktivna < m_arr.GetSize())
        m_pregled.SetTipskiLinEnt(m_arr[aktivna]);
    m_chkUzengija.SetCheck(m_pregled.GetTipskiLinEnt().GetUzengija() ? BST_CHECKED : BST_UNCHECKED);

    CreateGCMatrix();
    InitGCMatrix();
    UpdateButtons();

    CBaseManager mgr(nullptr, etlLevel1);
    if (const CDokument* dok = CDokument::getR(mgr))
    {
        m_propis = dok->GetPropis();
        // The number of decimals in the length fields depends on how many metres one drawing unit
        // has.
        const int decimale = gfnAcuEditBrojDecimala(dok->GetKolikoJeMetaraACADUnit());
        for (CEditDoubleWithRange* e : {&m_edA, &m_edAGore, &m_edALevo, &m_edADesno, &m_edADole, &m_edLuk})
            e->SetFormat(CEditDoubleWithRange::Fixed, decimale);
        CString naslov;
        GetWindowText(naslov);
        SetWindowText(naslov + L" (" + m_propis.GetNaziv() + L")");
        // Must be known before PopuniOplate, which preselects the formwork with this id.
        if (!m_bPozvanaZaSeriju) m_idOplata = dok->GetTekucaOplata();
        mgr.closeobj(dok);
    }
    m_edKolicina.SetRange(0, 1000000);
    PopuniOplate();
    // Selecting an entry from code sends no CBN_SELCHANGE, so the handler that fills the position
    // list is called by hand.
    OnCbnSelchangeComboOplata();

    if (const CDokument* dok = CDokument::getR(mgr))
    {
        const CString ime = dok->GetStilKoteR().DajDefaultNazivStila(0, 0);
        mgr.closeobj(dok);
        PopuniStiloveKote(ime);
    }
    // With the flag cleared, the next call may replace the style by the one last used for stirrups
    // or for bars.
    m_bKorisnikIzabraoStil = 0;
    PromenjenaJeUzengija();

    // Steel and form: the current ones, or the first.
    CString celik, oblArm;
    CPropis::GetTekuciCelikIOblArm(celik, oblArm);
    for (int i = 0; i < m_propis.m_celikItemArr.GetSize(); ++i)
        m_cmbCelik.AddString(m_propis.m_celikItemArr[i].GetNaziv());
    // A name that is not found gives a negative index, which becomes 0, the first steel. The test
    // below covers a code without any steel.
    const int izabranCelik = std::max(0, m_propis.GetCelikIndex(celik));
    if (izabranCelik < m_propis.m_celikItemArr.GetSize())
    {
        m_cmbCelik.SetCurSel(izabranCelik);
        const CCelikItem& ci = m_propis.m_celikItemArr[izabranCelik];
        for (int i = 0; i < ci.m_oaiArr.GetSize(); ++i)
            m_cmbOblArm.AddString(ci.m_oaiArr[i].GetNaziv());
        const int izabranOblik = std::max(0, ci.GetOblArmIndex(oblArm));
        if (izabranOblik < ci.m_oaiArr.GetSize())
        {
            m_cmbOblArm.SetCurSel(izabranOblik);
            m_dOblArm = ci.m_oaiArr[izabranOblik].GetPrecnik();
        }
    }
    // Only computed here, because the two hook combos get their entries further down. Stirrups and
    // steels with GetKuka start at 0 and the rest at 8, the same rule as in SetComboKuka; in
    // series mode the hooks of an existing position replace both.
    int izbor1 = 8, izbor2 = 8;
    if (m_chkUzengija.GetCheck() == BST_CHECKED ||
        (izabranCelik < m_propis.m_celikItemArr.GetSize() && m_propis.m_celikItemArr[izabranCelik].GetKuka()))
        izbor1 = izbor2 = 0;
    if (m_bPozvanaZaSeriju && !m_pTrBuffer->m_idPozicija.IsNull())
        if (const auto* p = dynamic_cast<const APozicijaSipke*>(mgr.getobjR(m_pTrBuffer->m_idPozicija)))
        {
            int obrnuto = 0;
            APozicijaSipke::DajOdabirOdVrsteKukeIPokazivaca(p->GetTipKuke(1), 0, izbor1, obrnuto);
            APozicijaSipke::DajOdabirOdVrsteKukeIPokazivaca(p->GetTipKuke(2), 0, izbor2, obrnuto);
            mgr.closeobj(p);
        }

    m_cmbKomentar.ResetContent();
    // An empty comment base still gives the combo one blank entry.
    if (gBazaKomentara.GetSize() == 0) m_cmbKomentar.AddString(L"");
    for (int i = 0; i < gBazaKomentara.GetSize(); ++i)
        m_cmbKomentar.AddString(gBazaKomentara[i]);
    m_chkSpecifikacija.SetCheck(BST_CHECKED);

    // The position in this list is the filter number that FilterZadrzava expects, so the texts
    // must not be sorted or reordered.
    for (const wchar_t* f :
         {ZA_PREVOD(L"Sipke"), ZA_PREVOD(L"Uzengije"), ZA_PREVOD(L"Specijalne (3D)"), ZA_PREVOD(L"Sve")})
        m_cmbFilter.AddString(gPyLang.Do(f));
    m_cmbFilter.SetCurSel(m_comboFilterSel);
    FiltrirajTipske(1);
    PromenjenaJeUzengija();

    PopuniPoljaZaKuke(m_cmbKuka1);
    PopuniPoljaZaKuke(m_cmbKuka2);
    // The buttons get the addresses of m_nSpojnica1 and m_nSpojnica2, the same members that
    // KrajOdOdabira is later fed with.
    m_btnSpojnica1.SetEnumSource(&m_nSpojnica1);
    m_btnSpojnica1.PostaviZaLevuStranu(1);
    m_btnSpojnica1.PostaviOsveziRoditelja(0);
    m_btnSpojnica2.SetEnumSource(&m_nSpojnica2);
    m_btnSpojnica2.PostaviZaLevuStranu(0);
    m_btnSpojnica2.PostaviOsveziRoditelja(0);

    const CString luk = gPyLang.Do(ZA_PREVOD(L"Luk"));
    m_cmbVrstaOdsecka.AddString(gPyLang.Do(ZA_PREVOD(L"Duz")));
    m_cmbVrstaOdsecka.AddString(luk + L" (f)");
    m_cmbVrstaOdsecka.AddString(luk + L" (r)");
    m_cmbVrstaOdsecka.AddString(luk + L" " + gPyLang.Do(ZA_PREVOD(L"(sa crteza)")));

    m_edKolicina.SetValue(m_nFavoritKolicina, true);
    m_nKolicina = m_nFavoritKolicina;
    // The count shown is the favourite itself, so there is nothing to store yet.
    m_btnFavorit.EnableWindow(FALSE);
    m_btnObrnut1.SetCheck(0);
    m_btnObrnut2.SetCheck(0);
    m_cmbKuka1.SetCurSel(izbor1);
    m_cmbKuka2.SetCurSel(izbor2);
    // Called by hand because SetCurSel sends no notification; they set the coupler and reverse
    // buttons and the ends of the preview.
    OnCbnSelchangeComboKuka(1);
    OnCbnSelchangeComboKuka(2);

    if (m_bPozvanaZaSeriju)
    {
        // Clearing the static values lets the code below fill fields and preview in the same way
        // for both modes.
        m_dInitA = m_dInitAGore = m_dInitADole = m_dInitALevo = m_dInitADesno = 0.0;
        CWnd* iskljuceni[] = {&m_edA,
                              &m_edAGore,
                              &m_edALevo,
                              &m_edADesno,
                              &m_edADole,
                              &m_btnSidrenje[0],
                              &m_btnSidrenje[1],
                              &m_btnSidrenje[2],
                              &m_btnSidrenje[3],
                              &m_cmbStilKote,
                              &m_cmbKomentar,
                              &m_edKolicina,
                              &m_btnFavorit,
                              &m_chkObostrano,
                              &m_chkSpecifikacija,
                              &m_btnIzgled};
        for (CWnd* w : iskljuceni)
            w->EnableWindow(FALSE);
        ProveriDozvoljenostOK();
    }

    m_edA.SetValue(m_dInitA, true);
    m_edAGore.SetValue(m_dInitAGore, true);
    m_edADole.SetValue(m_dInitADole, true);
    m_edALevo.SetValue(m_dInitALevo, true);
    m_edADesno.SetValue(m_dInitADesno, true);
    // The shape set earlier brought its own offsets, so those in the preview are replaced to agree
    // with the fields.
    m_pregled.m_tipskiLinEnt.SetOfsetGore(m_dInitAGore);
    m_pregled.m_tipskiLinEnt.SetOfsetDole(m_dInitADole);
    m_pregled.m_tipskiLinEnt.SetOfsetLevo(m_dInitALevo);
    m_pregled.m_tipskiLinEnt.SetOfsetDesno(m_dInitADesno);
    m_dA = m_dInitA;
    m_chkSimX.SetCheck(m_bInitSimX ? BST_CHECKED : BST_UNCHECKED);
    m_chkSimY.SetCheck(m_bInitSimY ? BST_CHECKED : BST_UNCHECKED);

    CSavijacGeometrijeSipke sav;
    PopuniSavijac(sav, 1);
    m_pregled.RefreshujSavijeneGeom(sav);
    // Set only now, because the handlers called above would otherwise run OsveziSavijenu, which
    // gathers all controls and requires a chosen steel and form.
    m_bInicijalizovan = 1;
    m_nSelSegment = m_nSelPoli = -1;
    PopuniPodatkeLukaOdsecka();
    OnCbnSelchangeComboKota();
    // The style handler ran from code and not by the user's choice, so the flag is cleared again;
    // otherwise toggling the stirrup would no longer switch the style.
    m_bKorisnikIzabraoStil = 0;
    m_pregled.SetZoomAllGabarit(1);
    ProveriDozvoljenostOK();
    return TRUE;
}

void CDlgTipska::CreateGCMatrix()
{
    SMatricaOblika{nMatrixCols, kBrojCelija}.NapraviCelije(*this, kIdMatrica, kIdPrvaCelija, this, m_celije,
                                                           m_idCelija, m_idxActive);
}

void CDlgTipska::InitGCMatrix()
{
    // Cells past the end are emptied but stay in place. With 20 shapes and page start 16, cells 0
    // to 3 show shapes 16 to 19 and the rest are cleared.
    for (int k = 0; k < kBrojCelija; ++k)
    {
        CEditWithCmndGCTipskaGeometrija& c = m_celije[k];
        const int i = m_nPocetakStrane + k;
        if (i < m_arr.GetSize())
        {
            m_arr[i].GetPoliesZaDialog(c.m_poliLinije, CToler::gDefltTol);
            c.m_strNaziv = m_arr[i].GetIme();
            c.m_bUzengija = m_arr[i].GetUzengija();
            c.m_bojaLinije = BojaOblika(m_arr[i]);
            c.SetZoomAllGabarit(1);
        }
        else
        {
            c.m_poliLinije.RemoveAll();
            c.RequestRedraw();
        }
    }
}

void CDlgTipska::FiltrirajTipske(int zadrziStranu)
{
    const int filter = m_cmbFilter.GetCurSel();
    CBazaTipskihObjekata baza;
    // Read anew each time, because m_arr holds only what the previous filter kept and could not be
    // widened again. With a filter on, an index into m_arr is therefore not an index into the
    // database.
    baza.Load(etoSipka);
    m_arr.RemoveAll();
    for (int i = 0; i < baza.m_niz.GetSize(); ++i)
        if (FilterZadrzava(filter, baza.m_niz[i])) m_arr.Add(baza.m_niz[i]);
    if (!zadrziStranu) m_nPocetakStrane = 0;
    InitGCMatrix();
    UpdateButtons();
}

bool CDlgTipska::DozvoljenOK() const
{
    // Both lengths of the shape must be determined, and a special shape is refused when the dialog
    // serves a whole section.
    const CTipskiLinEnt& t = m_pregled.GetTipskiLinEnt();
    return t.JeliOdredjenaDuzinaPoX() && t.JeliOdredjenaDuzinaPoY() &&
           !(m_bPozvanaZaCeoPresek && t.GetSpecijalna());
}

void CDlgTipska::UpdateButtons()
{
    m_btnPrethodna.EnableWindow(m_nPocetakStrane > 0);
    m_btnSledeca.EnableWindow(m_nPocetakStrane + kBrojCelija < m_arr.GetSize());
    // In series mode OK also depends on m_arr not being empty, which a change of filter can alter.
    if (m_bPozvanaZaSeriju) ProveriDozvoljenostOK();
}

void CDlgTipska::ProveriDozvoljenostOK()
{
    // Without a steel and form selection, or a formwork and a position number, nothing can be
    // confirmed in either mode.
    const bool izbor = m_cmbCelik.GetCurSel() >= 0 && m_cmbOblArm.GetCurSel() >= 0 &&
                       m_cmbOplata.GetCurSel() >= 0 && m_cmbPozicija.GetCurSel() >= 0;
    // The shape and the filtered list count only in series mode; the four selections count in
    // both.
    const bool serija = !m_bPozvanaZaSeriju || (DozvoljenOK() && m_arr.GetSize() > 0);
    m_btnOk.EnableWindow(izbor && serija);
}

void CDlgTipska::PostaviLinEnt(CTipskiLinEnt const& tle)
{
    // Mirroring works on a copy, so the entry passed in is not altered. Turning about the X axis
    // reverses the Y coordinates and the other way round, hence the crossed names.
    CTipskiLinEnt t(tle);
    if (m_chkSimX.GetCheck() == BST_CHECKED) t.ObrniPoY();
    if (m_chkSimY.GetCheck() == BST_CHECKED) t.ObrniPoX();
    m_pregled.SetTipskiLinEnt(t);
    CTipskiLinEnt& p = m_pregled.m_tipskiLinEnt;
    // The offsets typed in the dialog replace those stored with the shape. This has to follow
    // SetTipskiLinEnt, which sets the whole shape.
    p.SetOfsetDesno(m_edADesno.GetValue());
    p.SetOfsetLevo(m_edALevo.GetValue());
    p.SetOfsetGore(m_edAGore.GetValue());
    p.SetOfsetDole(m_edADole.GetValue());
    m_chkUzengija.SetCheck(p.GetUzengija() ? BST_CHECKED : BST_UNCHECKED);
    PromenjenaJeUzengija();
    if (m_bInicijalizovan) OsveziSavijenu();
    // The selected segment and label are indexes into the former shape, so the selection is
    // dropped.
    UkloniPoljeZaUnos();
    ProveriDozvoljenostOK();
}

// Runs the whole way from the controls through m_radni and the bender to the preview. A steel and
// a form must be selected, as UpdateTransferBuffer asserts both.
void CDlgTipska::OsveziSavijenu()
{
    CSavijacGeometrijeSipke sav;
    PopuniSavijac(sav, 1);
    m_pregled.RefreshujSavijeneGeom(sav);
    m_pregled.SetZoomAllGabarit(1);
}

void CDlgTipska::UkloniPoljeZaUnos()
{
    // The selection is kept in the preview and in the dialog, and both must be reset together.
    m_pregled.m_nSelPoli = m_pregled.m_nSelSegment = m_pregled.m_nSelLabela = -1;
    m_nSelPoli = m_nSelSegment = m_nSelLabela = -1;
    m_edUnos.SetWindowText(L"");
    m_edUnos.EnableWindow(FALSE);
    m_stLabelaUnosa.SetWindowText(L"");
    PopuniPodatkeLukaOdsecka();
}

void CDlgTipska::UpdateEditA()
{
    const double g = m_edAGore.GetValue(), d = m_edADole.GetValue(), l = m_edALevo.GetValue(),
                 r = m_edADesno.GetValue();
    const CToler& tol = CToler::gDefltTol;
    // The common field shows a number only while all four sides agree within the tolerance. If 2
    // was common and the right side becomes 3, the comparison fails and the field is emptied
    // below; once all are 3, it shows 3.
    if (CToler::Jednaki(g, d, tol) && CToler::Jednaki(d, l, tol) && CToler::Jednaki(l, r, tol))
    {
        m_edA.SetValue(g, true);
        m_dA = g;
        return;
    }
    // A field that is already blank needs no further change while the sides differ.
    if (m_edA.IsEmpty()) return;
    if (!CToler::Jednaki(m_dA, g, tol) || !CToler::Jednaki(m_dA, d, tol) || !CToler::Jednaki(m_dA, l, tol) ||
        !CToler::Jednaki(m_dA, r, tol))
    {
        m_edA.SetEmpty(true);
        m_dA = 1000000.0;
    }
}

void CDlgTipska::SetComboKuka()
{
    // Overwrites whatever was selected for both ends: 0 for stirrups and for steels with GetKuka,
    // otherwise 8.
    int izbor = 8;
    const int nSel = m_cmbCelik.GetCurSel();
    if (m_chkUzengija.GetCheck() == BST_CHECKED)
        izbor = 0;
    else if (nSel >= 0 && nSel < m_propis.m_celikItemArr.GetSize() && m_propis.m_celikItemArr[nSel].GetKuka())
        izbor = 0;
    m_cmbKuka1.SetCurSel(izbor);
    m_cmbKuka2.SetCurSel(izbor);
    OnCbnSelchangeComboKuka(1);
    OnCbnSelchangeComboKuka(2);
}

void CDlgTipska::OnCbnSelchangeComboKuka(int kraj)
{
    CComboBox& kombo = kraj == 1 ? m_cmbKuka1 : m_cmbKuka2;
    CButtonST& obrnut = kraj == 1 ? m_btnObrnut1 : m_btnObrnut2;
    CBitmapBtnSTSpojnica& spojnica = kraj == 1 ? m_btnSpojnica1 : m_btnSpojnica2;
    const int spoj = kraj == 1 ? m_nSpojnica1 : m_nSpojnica2;
    const int odabir = kombo.GetCurSel();
    PostaviIkoneZaObrnutoINavoj(odabir, obrnut, spojnica);
    const int ima = APozicijaSipke::ImaLiObrnutoSmislaZaVrstuKukePok(odabir);
    obrnut.EnableWindow(ima);
    // Released before the state is read below, so an earlier reversal does not pass into a hook
    // kind for which it has no meaning.
    if (!ima) obrnut.SetCheck(0);
    const int oznaka = odabir == 2 || odabir == 4, kruzic = odabir == 5;
    if (kraj == 1)
    {
        m_pregled.PostaviOznakuPoc(oznaka);
        m_pregled.PostaviKruzicPoc(kruzic);
        KrajOdOdabira(odabir, obrnut.GetCheck() == 1, spoj, m_pregled.m_eTipKuke1,
                      m_pregled.m_eTipPokazivaca1);
    }
    else
    {
        m_pregled.PostaviOznakuKraj(oznaka);
        m_pregled.PostaviKruzicKraj(kruzic);
        KrajOdOdabira(odabir, obrnut.GetCheck() == 1, spoj, m_pregled.m_eTipKuke2,
                      m_pregled.m_eTipPokazivaca2);
    }
    // Skipped during OnInitDialog, where steel or other controls may not be ready; the first
    // bending is done there at the end.
    if (m_bInicijalizovan) OsveziSavijenu();
}

void CDlgTipska::PopuniStiloveKote(CString const& ime)
{
    // Emptied before the document is looked up, so without a document the combo ends up with no
    // styles.
    m_cmbStilKote.ResetContent();
    CBaseManager mgr;
    const CDokument* dok = CDokument::getR(mgr);
    if (!dok) return;
    OCArray<CString> korisceni;
    dok->GetStilKoteR().DajSpisakKoriscenihStilova(0, korisceni);
    CArray<CString, CString> imena;
    CArray<int, int> indeksi;
    int izabran = -1;
    if (const AConfigList* lista = dok->GetStilKoteR().ConfigListR(0))
        lista->DajPodatkeZaComboBox2(korisceni, ime, imena, indeksi, izabran);
    mgr.closeobj(dok);
    for (int i = 0; i < imena.GetSize(); ++i)
        m_cmbStilKote.AddString(imena[i]);
    m_cmbStilKote.SetCurSel(izabran);
}

void CDlgTipska::PromenjenaJeUzengija()
{
    // A style chosen by the user is left alone, and nothing is switched when the settings keep no
    // separate last style for stirrups.
    if (m_bKorisnikIzabraoStil || !CFunkcionalnost::getR().m_Generalno.DajOdvojenPoslKoriscenUzengija())
        return;
    // Compared by text and not by index, because the list is rebuilt in between and the same index
    // may then mean another style.
    const CString pre = TekstStavke(m_cmbStilKote, m_cmbStilKote.GetCurSel());
    const int podRazred = m_chkUzengija.GetCheck() == BST_CHECKED ? 1 : 0;
    PopuniStiloveKote(CDefaultStilKoteEntiteta::Objekat().Daj((EKlasaStilaKotiranja)0,
                                                              (EPodRazredStilaKotiranja)podRazred));
    if (TekstStavke(m_cmbStilKote, m_cmbStilKote.GetCurSel()) != pre)
    {
        OnCbnSelchangeComboKota();
        m_bKorisnikIzabraoStil = 0;
    }
}

void CDlgTipska::PopuniOplate()
{
    m_cmbOplata.ResetContent();
    m_oplateIdArr.RemoveAll();
    int tekuca = 0;
    CBaseManager mgr;
    const CDokument* dok = CDokument::getR(mgr);
    if (!dok) return;
    std::unique_ptr<AObjectIdArray> lista(dok->ObjectArrayR(0));
    for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
    {
        const CId id = lista->DajId(i);
        TOtvoreno<COplata> o(mgr, id);
        // Formworks without room for another position are left out of both the combo and
        // m_oplateIdArr, which must stay parallel since the combo index is used to find the id.
        if (o && o->ImaMestaZaPozicije(1))
        {
            // Taken before Add, when the size equals the index this id is about to get. If
            // m_idOplata is not listed, tekuca stays 0 and the first formwork is selected.
            if (id == m_idOplata) tekuca = (int)m_oplateIdArr.GetSize();
            m_oplateIdArr.Add(id);
            m_cmbOplata.AddString(o->GetNazivSaRbr());
        }
    }
    mgr.closeobj(dok);
    m_cmbOplata.SetCurSel(m_oplateIdArr.GetSize() > 0 ? tekuca : -1);
}

void CDlgTipska::OnCbnSelchangeComboOplata()
{
    const int nSel = m_cmbOplata.GetCurSel();
    // No formwork is listed when every one is full: no position list then, and no OK.
    if (m_oplateIdArr.GetSize() == 0)
    {
        m_cmbPozicija.ResetContent();
        m_nJosIndex = -1;
        ProveriDozvoljenostOK();
        return;
    }
    if (!(nSel >= 0 && nSel < (int)m_oplateIdArr.GetSize()))
        gfnAssertFailed("nSel >= 0 && nSel < (int)m_oplateIdArr.GetSize()", __FILE__, __LINE__);
    m_idOplata = m_oplateIdArr[nSel];
    // Each change of formwork starts with the short list, since the free numbers belong to the
    // formwork.
    UspostaviSpisakSlobodnihPozicija(1);
}

void CDlgTipska::UspostaviSpisakSlobodnihPozicija(int kratak)
{
    std::vector<int> zauzeti;
    int sopstveni = 0;
    const CId& idPozicija = m_pTrBuffer->m_idPozicija;
    {
        CBaseManager mgr;
        if (const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(m_idOplata)))
        {
            std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
            for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
            {
                const CId id = lista->DajId(i);
                const auto* p = dynamic_cast<const APozicijaSipke*>(mgr.getobjR(id));
                if (!p) continue;
                // In series mode the number of the edited position goes in as its own and not as
                // taken, so that it does not block itself.
                if (m_bPozvanaZaSeriju && !idPozicija.IsNull() && id == idPozicija)
                    sopstveni = p->GetRedniBroj();
                else
                    zauzeti.push_back(p->GetRedniBroj());
                mgr.closeobj(p);
            }
            mgr.closeobj(o);
        }
    }
    const SSpisakPozicija s = SpisakSlobodnihPozicija(zauzeti, sopstveni, kratak);
    m_cmbPozicija.SetRedraw(FALSE);
    m_cmbPozicija.ResetContent();
    m_nJosIndex = -1;
    for (int b : s.brojevi)
    {
        CString t;
        t.Format(L"    %d", b);
        m_cmbPozicija.AddString(t);
    }
    // Remembers where the extra entry stands, so that it can be told from the numbers; -1 means
    // that there is none.
    if (s.jos) m_nJosIndex = m_cmbPozicija.AddString(gPyLang.Do(ZA_PREVOD(L"Jos...")));
    m_cmbPozicija.SetCurSel(s.izabran);
    m_cmbPozicija.SetRedraw(TRUE);
    // Switching the redraw back on does not repaint by itself, hence the Invalidate.
    m_cmbPozicija.Invalidate();
    if (m_bInicijalizovan) OsveziSavijenu();
}

void CDlgTipska::UpdateTransferBuffer()
{
    // Runs DoDataExchange again; DDX_Control leaves controls that are already attached as they
    // are. The shape is not gathered here, it stays in the preview.
    UpdateData(TRUE);
    STipskaTrBuffer& b = m_radni;
    // The entry for more numbers holds no leading digit and is stored as 0.
    b.m_nBrojPozicije = BrojIzUnosa(TekstStavke(m_cmbPozicija, m_cmbPozicija.GetCurSel()));
    b.m_bUzengija = m_chkUzengija.GetCheck() == BST_CHECKED;
    KrajOdOdabira(m_cmbKuka1.GetCurSel(), m_btnObrnut1.GetCheck() == 1, m_nSpojnica1, b.m_eTipKuke1,
                  b.m_eTipPokazivaca1);
    KrajOdOdabira(m_cmbKuka2.GetCurSel(), m_btnObrnut2.GetCheck() == 1, m_nSpojnica2, b.m_eTipKuke2,
                  b.m_eTipPokazivaca2);
    int nSel = m_cmbCelik.GetCurSel();
    if (!(nSel >= 0 && nSel < (int)m_propis.m_celikItemArr.GetSize()))
        gfnAssertFailed("nSel >= 0 && nSel < (int)m_propis.m_celikItemArr.GetSize()", __FILE__, __LINE__);
    const CCelikItem& ci = m_propis.m_celikItemArr[nSel];
    b.m_strCelik = ci.GetNaziv();
    // The index now counts the forms of the steel chosen above, so the form combo has to list
    // those of the same steel.
    nSel = m_cmbOblArm.GetCurSel();
    if (!(nSel >= 0 && nSel < (int)ci.m_oaiArr.GetSize()))
        gfnAssertFailed("nSel >= 0 && nSel < (int)ci.m_oaiArr.GetSize()", __FILE__, __LINE__);
    b.m_strOblArm = ci.m_oaiArr[nSel].GetNaziv();
    m_edDodatnaOznaka.GetWindowText(b.m_strDodatnaOznaka);
    m_cmbKomentar.GetWindowText(b.m_strKomentar);
    b.m_nKolicina = m_edKolicina.GetValue();
    b.m_bObostrano = m_chkObostrano.GetCheck() == BST_CHECKED;
    b.m_bSpecifikacija = m_chkSpecifikacija.GetCheck() == BST_CHECKED;
    b.m_parametriPrikaza = g_parametriIzgledaSipke;
    b.m_idOplata = m_idOplata;
    b.m_strStilKote = TekstStavke(m_cmbStilKote, m_cmbStilKote.GetCurSel());
}

void CDlgTipska::OnOK()
{
    // OnCommand has no case for IDOK, so the base class leads here. The base OnOK is not called,
    // because the handler may refuse and otherwise ends the dialog itself.
    OnBnClickedOk();
}

void CDlgTipska::OnBnClickedOk()
{
    // The steel, form, formwork and position must be chosen; OK stays disabled otherwise.
    if (m_cmbCelik.GetCurSel() < 0 || m_cmbOblArm.GetCurSel() < 0 || m_cmbPozicija.GetCurSel() < 0 ||
        m_cmbOplata.GetCurSel() < 0)
        return;
    CBazaTipskihObjekata::idxActiveSipka = GetLastActive();
    CPropis::SetTekuciCelikIOblArm(TekstStavke(m_cmbCelik, m_cmbCelik.GetCurSel()),
                                   TekstStavke(m_cmbOblArm, m_cmbOblArm.GetCurSel()));
    // Stored for the next dialog. PopuniSavijac also reads the two mirroring flags from here once
    // the controls are gone.
    m_dInitA = m_edA.GetValue();
    m_dInitAGore = m_edAGore.GetValue();
    m_dInitADole = m_edADole.GetValue();
    m_dInitALevo = m_edALevo.GetValue();
    m_dInitADesno = m_edADesno.GetValue();
    m_bInitSimX = m_chkSimX.GetCheck() == BST_CHECKED;
    m_bInitSimY = m_chkSimY.GetCheck() == BST_CHECKED;
    m_initTLE = m_pregled.GetTipskiLinEnt();
    m_comboFilterSel = m_cmbFilter.GetCurSel();
    // Gathered once more, because a refresh of the preview may have turned the ends in m_radni
    // through ObrniKrajeve. This puts back the ends as chosen and also takes in fields edited
    // since.
    UpdateTransferBuffer();
    *m_pTrBuffer = m_radni;
    EndDialog(IDOK);
}

void CDlgTipska::PopuniSavijac(CSavijacGeometrijeSipke& sav, int izDijaloga)
{
    // Restores the ends in m_radni from the controls, so a turn made by the previous call does not
    // add up.
    if (izDijaloga) UpdateTransferBuffer();
    // The caller's record after OK, the dialog's working copy while it is open.
    STipskaTrBuffer& b = izDijaloga ? m_radni : *m_pTrBuffer;
    KrajeviUSavijac(b, sav);
    CBaseManager mgr;
    const CDokument* dok = CDokument::getR(mgr);
    const double metara = dok ? dok->GetKolikoJeMetaraACADUnit() : 1.0;
    sav.m_dMetaraPoJedinici = metara;
    const CTipskiLinEnt& t = m_pregled.GetTipskiLinEnt();
    const bool uzengija = b.m_bUzengija != 0;
    // In the dialog the hook and bar sizes are scaled to the shape, so that they stay visible at
    // any size. The first polyline with an extent decides: a bar 5 wide gives 5 / 100 = 0.05, a
    // stirrup 0.7 high and 0.5 wide gives 0.7 / 70 = 0.01. For the real bar the factor stays 1.
    double faktor = 1.0;
    if (izDijaloga)
        for (int i = 0; i < m_pregled.m_poliZaDijalog.GetSize(); ++i)
        {
            CGabarit2d g;
            m_pregled.m_poliZaDijalog[i].GetGabarit(g);
            if (g.IsEmpty(CToler::gDefltTol)) continue;
            faktor = std::max(std::fabs(g.GetDeltaX()), std::fabs(g.GetDeltaY())) / (uzengija ? 70.0 : 100.0);
            break;
        }
    // Dividing by the metres per drawing unit converts to drawing units: with 0.01 metres per
    // unit, a length of 0.1 becomes 10.
    faktor /= metara;
    if (dok)
    {
        const COblikovanjeArmatureItem o = dok->GetPropis().GetOblArm(b.m_strCelik, b.m_strOblArm);
        // The angle is not multiplied by the factor, as it does not depend on the scale.
        sav.m_dUgaoKuke = uzengija ? o.GetAlfa_u() : o.GetAlfa();
        sav.m_dDuzinaKuke = (uzengija ? o.GetL2() : o.GetL1()) * faktor;
        sav.m_dPrecnikTrna = (uzengija ? o.GetR3() : o.GetR1()) * faktor;
        sav.m_dPrecnikSipke = o.GetPrecnik() * faktor;
        mgr.closeobj(dok);
    }
    const int simX = izDijaloga ? m_chkSimX.GetCheck() == BST_CHECKED : m_bInitSimX != 0;
    const int simY = izDijaloga ? m_chkSimY.GetCheck() == BST_CHECKED : m_bInitSimY != 0;
    // A single straight line looks the same after mirroring, so its ends have to be turned
    // instead; mirroring about both axes cancels out. With izDijaloga 0 the turn is written into
    // the caller's record, and a second call would turn it back.
    if ((t.HorizontalnaLinija() || t.VertikalnaLinija() || t.KosaLinija()) && simX != simY) b.ObrniKrajeve();
    // Repeated because ObrniKrajeve may have changed b after the first filling.
    KrajeviUSavijac(b, sav);
}

void CDlgTipska::OnEnumChosen(int, int)
{
    // Both ends are computed again whichever button reported. A redraw is enough, since
    // KrajeviUSavijac passes couplers to the bender as 0.
    KrajOdOdabira(m_cmbKuka1.GetCurSel(), m_btnObrnut1.GetCheck() == 1, m_nSpojnica1, m_pregled.m_eTipKuke1,
                  m_pregled.m_eTipPokazivaca1);
    KrajOdOdabira(m_cmbKuka2.GetCurSel(), m_btnObrnut2.GetCheck() == 1, m_nSpojnica2, m_pregled.m_eTipKuke2,
                  m_pregled.m_eTipPokazivaca2);
    m_pregled.RequestRedraw();
}

void CDlgTipska::OnExtComboBoxSelChanged(int id, int)
{
    // The formwork combo reports its selection through this callback, which is why OnCommand has
    // no case for it.
    if (id == kIdOplata) OnCbnSelchangeComboOplata();
}

BOOL CDlgTipska::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == BN_CLICKED) switch (id)
        {
        case kIdDef:
            return TRUE;
        case kIdUzengija:
            // Resets the hooks first, as stirrups start with another choice; the flag must then be
            // in the previewed shape before the bending is refreshed.
            SetComboKuka();
            PromenjenaJeUzengija();
            UpdateNazivKote();
            if (m_bInicijalizovan)
            {
                m_pregled.m_tipskiLinEnt.SetUzengija(m_chkUzengija.GetCheck() == BST_CHECKED);
                OsveziSavijenu();
            }
            return TRUE;
        case kIdObrnut1:
        case kIdObrnut2:
            OnCbnSelchangeComboKuka(id == kIdObrnut1 ? 1 : 2);
            if (m_bInicijalizovan) OsveziSavijenu();
            return TRUE;
        case kIdPrethodna:
        case kIdSledeca:
            OnStrana(id == kIdPrethodna ? -1 : 1);
            return TRUE;
        case kIdSidrenjeGore:
        case kIdSidrenjeDole:
        case kIdSidrenjeLevo:
        case kIdSidrenjeDesno:
            // Passes the distance from the first id, 0 for kIdSidrenjeGore, so renumbering these
            // ids changes what OnSidrenje receives.
            OnSidrenje(id - kIdSidrenjeGore);
            return TRUE;
        case kIdSimetrijaX:
        case kIdSimetrijaY:
            OnSimetrija(id == kIdSimetrijaX);
            return TRUE;
        case kIdDugmeOplata:
            OnBnClickedButtonOplata();
            return TRUE;
        case kIdFavorit:
            OnBnClickedButtonFavorit();
            return TRUE;
        case kIdDugmeKota:
            OnBnClickedButtonKota();
            return TRUE;
        case kIdIzgled:
            OnBnClickedButtonIzgled();
            return TRUE;
        case kIdObostrano:
            UpdateNazivKote();
            return TRUE;
        default:
            break;
        }
    if (kod == CBN_SELCHANGE) switch (id)
        {
        case kIdKuka1:
        case kIdKuka2:
            OnCbnSelchangeComboKuka(id == kIdKuka1 ? 1 : 2);
            return TRUE;
        case kIdFilter:
            // With 0 the view goes back to the first page, because the old page start may lie
            // beyond the shorter list.
            FiltrirajTipske(0);
            return TRUE;
        case kIdVrstaOdsecka:
            OnCbnSelchangeComboVrstaOdsecka();
            return TRUE;
        case kIdPozicija:
            OnCbnSelchangeComboPoz();
            return TRUE;
        case kIdCelik:
            OnCbnSelchangeComboCelik();
            return TRUE;
        case kIdOblArm:
            OnCbnSelchangeComboOblarm();
            return TRUE;
        case kIdStilKote:
            OnCbnSelchangeComboKota();
            return TRUE;
        case kIdKomentar:
            UpdateNazivKote();
            return TRUE;
        default:
            break;
        }
    // Text typed into this combo sends no CBN_SELCHANGE, so it is picked up when the focus leaves
    // the field.
    if (kod == CBN_KILLFOCUS && id == kIdKomentar) return UpdateNazivKote(), TRUE;
    return CDialog::OnCommand(wParam, lParam);
}
