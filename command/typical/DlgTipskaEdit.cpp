/*
 * Builds the edit dialog's template in memory, loads one entry into the controls and writes the
 * edited values back into the same entry. The entry lives in the preview m_pregled, and the
 * handlers change it there, so the caller reads the result from the preview once the dialog has
 * closed. A pick in the preview comes in through InitPoljeZaUnos, which opens the value field.
 * Leaving a field brings the typed number back through OnEditNKillFocus. The end heights are held
 * twice, in the entry and in m_dPocZ and m_dKrajZ, and both copies have to change together,
 * because OK writes the members over the entry.
 */
#include "command/typical/DlgTipskaEdit.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"

#include "command/typical/PoljeZaUnosOplate.h"
#include "command/typical/UnosTipskogOblika.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "geometryzvx/bars/SavijacGeometrijeSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/EntityDrawSettings.h"
#include "ui/DialogTemplate.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CDlgTipskaEdit, CDialog)

namespace
{
// The order of the items is also the tab order, so a new control belongs where the user should
// reach it with Tab.
ui::DialogTemplate Sablon()
{
    using D = CDlgTipskaEdit;
    ui::DialogTemplate t;
    t.id = D::IDD;
    t.caption = ZA_PREVOD(L"Tipska sipka - uredjivanje");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 356, 175};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    auto Dodaj = [&](const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r) {
        t.items.push_back({klasa, tekst, id, stil, 0, r});
    };
    // The preview is a plain Edit window that DoDataExchange attaches to m_pregled. It has no
    // WS_TABSTOP, so Tab passes it by.
    Dodaj(L"Edit", L"", D::kIdPregled, v | WS_BORDER, {7, 7, 230, 140});
    Dodaj(L"Static", L"", D::kIdLabelaUnosa, v | SS_RIGHT, {7, 155, 60, 9});
    // Starts disabled, since there is nothing to type into until a place in the preview is picked.
    Dodaj(L"Edit", L"", D::kIdUnos, tab | WS_BORDER | ES_AUTOHSCROLL | WS_DISABLED, {70, 153, 80, 13});
    Dodaj(L"Edit", L"", D::kIdNaziv, tab | WS_BORDER | ES_AUTOHSCROLL, {250, 18, 96, 13});
    Dodaj(L"ComboBox", L"", D::kIdVrsta, tab | CBS_DROPDOWNLIST | WS_VSCROLL, {250, 54, 96, 60});
    Dodaj(L"Static", ZA_PREVOD(L"Pocetak:"), D::kIdLabelaPocetka, v | SS_RIGHT, {250, 74, 40, 9});
    Dodaj(L"Edit", L"", D::kIdPocetnaVisina, tab | WS_BORDER | ES_AUTOHSCROLL | WS_DISABLED,
          {294, 72, 52, 13});
    Dodaj(L"Static", ZA_PREVOD(L"Kraj:"), D::kIdLabelaKraja, v | SS_RIGHT, {250, 90, 40, 9});
    Dodaj(L"Edit", L"", D::kIdKrajnjaVisina, tab | WS_BORDER | ES_AUTOHSCROLL | WS_DISABLED,
          {294, 88, 52, 13});
    Dodaj(L"Button", L"OK", IDOK, tab | BS_DEFPUSHBUTTON, {240, 153, 52, 16});
    Dodaj(L"Button", L"Cancel", IDCANCEL, tab | BS_PUSHBUTTON, {296, 153, 52, 16});
    // Group boxes last, under the controls they frame.
    Dodaj(L"Button", ZA_PREVOD(L"Naziv"), -1, v | BS_GROUPBOX, {244, 7, 106, 30});
    Dodaj(L"Button", ZA_PREVOD(L"Vrsta sipke"), D::kIdGrupaVrste, v | BS_GROUPBOX, {244, 43, 106, 64});
    return t;
}
} // namespace

void CDlgTipskaEdit::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

CDlgTipskaEdit::CDlgTipskaEdit(CWnd* parent) : CDialog(IDD, parent) {}

CDlgTipskaEdit::~CDlgTipskaEdit() = default;

// Binds windows to members and exchanges no values, so the handlers read names, numbers and
// selections from the controls themselves.
void CDlgTipskaEdit::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kIdPregled, m_pregled);
    DDX_Control(dx, kIdLabelaUnosa, m_stLabelaUnosa);
    DDX_Control(dx, kIdUnos, m_edUnos);
    DDX_Control(dx, kIdNaziv, m_edNaziv);
    DDX_Control(dx, kIdVrsta, m_cmbVrsta);
    DDX_Control(dx, kIdLabelaPocetka, m_stLabelaPocetka);
    DDX_Control(dx, kIdLabelaKraja, m_stLabelaKraja);
    DDX_Control(dx, kIdPocetnaVisina, m_edPocetnaVisina);
    DDX_Control(dx, kIdKrajnjaVisina, m_edKrajnjaVisina);
}

// The entry must already be in m_pregled when this runs, because the name, kind and heights are
// all taken from it.
BOOL CDlgTipskaEdit::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOk, m_btnCancel);
    m_pregled.SetParentDlgInterface(this);

    const CTipskiLinEnt& t = m_pregled.GetTipskiLinEnt();
    m_edNaziv.LimitText(CTipskiLinEnt::kNajduzeIme);
    m_edNaziv.SetWindowText(t.GetIme());
    OsveziSavijeneGeom();
    m_pregled.SetZoomAllGabarit(1);
    m_edNaziv.SetFocus();

    // The list is not sorted, so the order of insertion gives the indices and has to match kSipka
    // = 0, kUzengija = 1 and kSpecijalna = 2.
    for (const wchar_t* vrsta : {ZA_PREVOD(L"Sipke"), ZA_PREVOD(L"Uzengije"), ZA_PREVOD(L"Specijalne (3D)")})
        m_cmbVrsta.AddString(gPyLang.Do(vrsta));
    // Special is tested first. An entry that also has the stirrup flag is shown as special, and
    // the handler called below then clears that flag. For the other kinds m_dPocZ and m_dKrajZ
    // stay 0.
    if (t.GetSpecijalna())
    {
        m_cmbVrsta.SetCurSel(kSpecijalna);
        m_dPocZ = t.GetPocZ();
        m_dKrajZ = t.GetKrajZ();
        m_edPocetnaVisina.SetValue(m_dPocZ, true);
        m_edKrajnjaVisina.SetValue(m_dKrajZ, true);
    }
    else
        m_cmbVrsta.SetCurSel(t.GetUzengija() ? kUzengija : kSipka);
    // SetCurSel sends no CBN_SELCHANGE, so the handler is called by hand to enable or disable the
    // height fields and set their labels.
    OnCbnSelchangeComboVrstaSipke();
    // The name field keeps the focus.
    return FALSE;
}

// Recomputes the bent shape from the entry as it stands now, so the stirrup flag and heights must
// be set before the call.
void CDlgTipskaEdit::OsveziSavijeneGeom()
{
    CSavijacGeometrijeSipke savijac;
    CBaseManager mgr(nullptr, etlLevel1);
    const CDokument* dok = CDokument::getR(mgr);
    // With no document to read, unit and scale both fall back to 1.0 and the preview can still be
    // drawn.
    const double metara = dok ? dok->GetKolikoJeMetaraACADUnit() : 1.0;
    const double razmera = dok ? dok->GetRazmera() : 1.0;
    // Both numbers are copied out before this, as dok must not be used once it is closed.
    if (dok) mgr.closeobj(dok);
    savijac.PopuniDefault(m_pregled.GetTipskiLinEnt().GetUzengija(), metara, razmera,
                          gEntDrawSett.getR().m_Sipka.m_Boja.m_PokazivacSipke.m_dVelicina);
    m_pregled.RefreshujSavijeneGeom(savijac);
}

// Applies the chosen kind to the entry at once, so the preview follows the list. The heights are
// left alone: going from special to bar and back finds the same numbers in the disabled fields.
// With nothing selected the index is -1, which clears both flags and gives a plain bar.
void CDlgTipskaEdit::OnCbnSelchangeComboVrstaSipke()
{
    const int vrsta = m_cmbVrsta.GetCurSel();
    // Works on a copy and hands it back with SetTipskiLinEnt, so the preview receives both flags
    // in one step.
    CTipskiLinEnt t = m_pregled.GetTipskiLinEnt();
    const bool specijalna = vrsta == kSpecijalna;
    m_edPocetnaVisina.EnableWindow(specijalna);
    m_edKrajnjaVisina.EnableWindow(specijalna);
    m_stLabelaPocetka.SetWindowText(specijalna ? CString(gPyLang.Do(ZA_PREVOD(L"Pocetak"))) : CString());
    m_stLabelaKraja.SetWindowText(specijalna ? CString(gPyLang.Do(ZA_PREVOD(L"Kraj"))) : CString());
    t.SetSpecijalna(specijalna);
    t.SetUzengija(vrsta == kUzengija);
    m_pregled.SetTipskiLinEnt(t);
    OsveziSavijeneGeom();
    m_pregled.RequestRedraw();
}

// Completes the entry in the preview before OnOK closes the dialog. Segment values are not
// collected here, because they went into the entry when the value field lost focus.
void CDlgTipskaEdit::OnBnClickedOk()
{
    UpdateData(TRUE);
    CString ime;
    m_edNaziv.GetWindowText(ime);
    CTipskiLinEnt& t = m_pregled.m_tipskiLinEnt;
    t.SetIme(ime);
    const int vrsta = m_cmbVrsta.GetCurSel();
    t.SetSpecijalna(vrsta == kSpecijalna);
    // Heights belong to the special kind. If 50 was typed as the start height and the kind was
    // then changed to stirrup, the entry gets 0 here while m_dPocZ still holds 50.
    t.SetPocZ(vrsta == kSpecijalna ? m_dPocZ : 0.0);
    t.SetKrajZ(vrsta == kSpecijalna ? m_dKrajZ : 0.0);
    t.SetUzengija(vrsta == kUzengija);
    OnOK();
}

// Drops the pick and empties the field. The indices are reset in the preview as well as here,
// otherwise the next InitPoljeZaUnos would copy the old pick back. -1 means nothing is picked.
void CDlgTipskaEdit::UkloniPoljeZaUnos()
{
    m_pregled.m_nSelPoli = m_pregled.m_nSelSegment = m_pregled.m_nSelLabela = -1;
    m_nSelPoli = m_nSelSegment = m_nSelLabela = -1;
    m_edUnos.SetWindowText(L"");
    m_edUnos.EnableWindow(FALSE);
    m_stLabelaUnosa.SetWindowText(L"");
}

// The preview reaches this through IParentTipskaDlg. It copies the pick and shows the label and
// current value of that place.
void CDlgTipskaEdit::InitPoljeZaUnos()
{
    // OnEditUnosKillFocus uses these copies and not the preview's indices, so a typed value goes
    // to the place the field was opened for even if the preview's pick has changed since.
    m_nSelPoli = m_pregled.m_nSelPoli;
    m_nSelSegment = m_pregled.m_nSelSegment;
    m_nSelLabela = m_pregled.m_nSelLabela;
    // A label can be picked without a polyline, so the field is cleared when both are -1. The
    // segment index alone opens nothing.
    if (m_nSelPoli == -1 && m_nSelLabela == -1)
    {
        UkloniPoljeZaUnos();
        return;
    }
    const CTipskiLinEnt& t = m_pregled.GetTipskiLinEnt();
    CString labela, vrednost;
    UnosTipskogOblika::Tekstovi(
        t, UnosTipskogOblika::Odabrano(t, m_nSelPoli, m_nSelSegment, m_nSelLabela, true), labela, vrednost);
    PrikaziPoljeZaUnos(m_stLabelaUnosa, m_edUnos, labela, vrednost);
}

// Changes the entry and rebuilds the dialog polylines from it. It leaves m_dPocZ and m_dKrajZ to
// the caller, which must set them too.
void CDlgTipskaEdit::PostaviVisinu(bool pocetak, double visina)
{
    CTipskiLinEnt& t = m_pregled.m_tipskiLinEnt;
    pocetak ? t.SetPocZ(visina) : t.SetKrajZ(visina);
    t.GetPoliesZaDialog(m_pregled.m_poliZaDijalog, CToler::gDefltTol);
}

// Resolves the remembered pick to a place in the shape, then takes one of two ways: an end height
// is set through PostaviVisinu, any other value through Primeni.
void CDlgTipskaEdit::OnEditUnosKillFocus()
{
    CString tekst;
    m_edUnos.GetWindowText(tekst);
    CTipskiLinEnt& t = m_pregled.m_tipskiLinEnt;
    const SOdabranoMesto m = UnosTipskogOblika::Odabrano(t, m_nSelPoli, m_nSelSegment, m_nSelLabela, true);
    const bool pocetak = m.vrsta == SOdabranoMesto::eoPocetnaVisina;
    const bool visina = pocetak || m.vrsta == SOdabranoMesto::eoKrajnjaVisina;
    const SUnosVrednosti u = UnosTipskogOblika::Procitaj(tekst, visina);
    // Text that can't be read as a value changes nothing, and the field stays open with its pick.
    if (!u.vazi) return;
    if (!visina)
    {
        if (!UnosTipskogOblika::Primeni(t, m, u)) return;
        m_pregled.SetZoomAllGabarit(1);
        // The shape has changed, so the pick is dropped and the user picks again for the next
        // value.
        UkloniPoljeZaUnos();
        return;
    }
    // 0 shows the current height again.
    if (std::fabs(u.vrednost) <= CToler::gDefltTol.GetTackaToler())
    {
        // With a height of 35, typing 0 here brings 35 back. The separate height fields differ, as
        // OnEditNKillFocus accepts 0 from them.
        InitPoljeZaUnos();
        return;
    }
    // The entry, the member and the height field all get the number. If the member were left out,
    // OK would put the old height back.
    PostaviVisinu(pocetak, u.vrednost);
    (pocetak ? m_dPocZ : m_dKrajZ) = u.vrednost;
    (pocetak ? m_edPocetnaVisina : m_edKrajnjaVisina).SetValue(u.vrednost, true);
    m_pregled.RefreshujSavijeneGeom(CSavijacGeometrijeSipke());
    m_pregled.SetZoomAllGabarit(1);
}

void CDlgTipskaEdit::OnEditNKillFocus(int id)
{
    switch (id)
    {
    case kIdUnos:
        OnEditUnosKillFocus();
        break;
    case kIdPocetnaVisina:
    case kIdKrajnjaVisina:
    {
        const bool pocetak = id == kIdPocetnaVisina;
        const double v = (pocetak ? m_edPocetnaVisina : m_edKrajnjaVisina).GetValue();
        (pocetak ? m_dPocZ : m_dKrajZ) = v;
        // The height goes into the entry first, because OsveziSavijeneGeom bends the shape from
        // what the entry holds.
        PostaviVisinu(pocetak, v);
        OsveziSavijeneGeom();
        m_pregled.RequestRedraw();
        break;
    }
    default:
        break;
    }
}

// Routes the two notifications by hand. OK must be caught before the base class, whose own
// handling would close the dialog without storing the name and kind. Cancel goes on to the base.
BOOL CDlgTipskaEdit::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == BN_CLICKED && id == IDOK) return OnBnClickedOk(), TRUE;
    if (kod == CBN_SELCHANGE && id == kIdVrsta) return OnCbnSelchangeComboVrstaSipke(), TRUE;
    return CDialog::OnCommand(wParam, lParam);
}
