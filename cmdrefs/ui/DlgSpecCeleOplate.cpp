/*
 * Collects the settings for placing specifiers for a whole formwork: which formwork, which
 * positions, how the specifiers are arranged, and their frame, picture and style. The settings
 * live in static members, which the handlers update as the user clicks or leaves an edit.
 * OnInitDialog first loads part of them from the registry, then fills the controls. A change of
 * formwork or filter recounts the entities in Prebroj, and OsveziDozvole then decides which
 * controls and whether OK are enabled. OnOK reads the controls once more, sets the current
 * formwork in the document and writes the registry.
 */
#include "cmdrefs/ui/DlgSpecCeleOplate.h"

#include "cmdrefs/ui/SpecCeleOplateJig.h"
#include "command/core/KomboOplataIStilova.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/Oplata.h"
#include "entitystore/Specifikator.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Toler.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

#include <cmath>

namespace
{
typedef CDlgSpecCeleOplate Dlg;

// Names under which the settings are stored. CitajRegistar and OnOK share these constants;
// changing a text, even its odd spelling, would orphan the values users have already saved.
const wchar_t kSekcija[] = L"Init";
const wchar_t kPozBezSpec[] = L"SPecCelOpl PozBezSpec";
const wchar_t kSamoPozIduceUSpec[] = L"SPecCelOpl SamoPozIduceUSpec";
const wchar_t kRavnom[] = L"SPecCelOpl Ravnom";
const wchar_t kNacinRegj[] = L"SPecCelOpl NacinRegj";
const wchar_t kRazmakRedov[] = L"SPecCelOpl RazmakRedov";
const wchar_t kRazmakStubov[] = L"SPecCelOpl RazmakStubov";
const wchar_t kNajvSir[] = L"SPecCelOpl NajvSir";
const wchar_t kOGore[] = L"SPecCelOpl OGore";
const wchar_t kODole[] = L"SPecCelOpl ODole";
const wchar_t kOLevo[] = L"SPecCelOpl OLevo";
const wchar_t kODesno[] = L"SPecCelOpl ODesno";

// Upper limit both for lengths read from the registry and for the range of the edits, so a loaded
// value always fits its edit.
const double kNajvecaDuzina = 10000.0;

int Stanje(int vrednost)
{
    return vrednost ? BST_CHECKED : BST_UNCHECKED;
}

// The template makes these boxes BS_CHECKBOX, which Windows does not toggle by itself, so the
// click handler flips the stored value and then shows it. Any nonzero value turns to 0.
void Preklopi(CButton& b, int& clan)
{
    clan = clan ? 0 : 1;
    b.SetCheck(Stanje(clan));
}

void Omoguci(CWnd* w, bool da)
{
    if (w) w->EnableWindow(da ? TRUE : FALSE);
}

int CitajDa(CRegUtility& reg, const wchar_t* ime)
{
    int v = 1;
    reg.ReadInt(kSekcija, ime, v, 1, 1);
    // Any nonzero stored number becomes 1, so the settings hold just 0 or 1 after loading.
    return v ? 1 : 0;
}

// A length the edits cannot show reads as 0.
double CitajDuzinu(CRegUtility& reg, const wchar_t* ime)
{
    double v = 0.0;
    reg.ReadDouble(kSekcija, ime, v, 0.0, 1);
    // NaN and infinity fail isfinite; -3 and 12000 fail the range and give 0, while 10000 itself
    // is kept.
    return std::isfinite(v) && v >= 0 && v <= kNajvecaDuzina ? v : 0.0;
}
} // namespace

HINSTANCE Dlg::s_hModul = nullptr;
int Dlg::gm_bBezSpecifikatora = 1;
int Dlg::gm_bUSpecifikaciji = 1;
int Dlg::gm_bRavnomerno = 1;
double Dlg::gm_dRazmakRedova = 0.0;
double Dlg::gm_dRazmakStubaca = 0.0;
double Dlg::gm_dSirina = 0.0;
int Dlg::gm_bGore = 1;
int Dlg::gm_bDole = 1;
int Dlg::gm_bLevo = 1;
int Dlg::gm_bDesno = 1;
// From here on the values are not kept in the registry: the frame switch, picture size and
// alignment last only as long as the module stays loaded, while those above are reloaded at each
// opening.
int Dlg::gm_bSaOkvirom = 0;
double Dlg::gm_dSirinaSlike = 200.0;
int Dlg::gm_nBrojRedova = 5;
int Dlg::gm_nVodoravno = 0;
int Dlg::gm_nUspravno = 1;

CDlgSpecCeleOplate::CDlgSpecCeleOplate(CWnd* parent)
    : CDialog(IDD, parent), m_cbOplata(this), m_edRazmakRedova(this), m_edRazmakStubaca(this),
      m_edSirina(this), m_edSirinaSlike(this), m_edBrojRedova(this)
{
}

void CDlgSpecCeleOplate::RegistrujResurse(HINSTANCE module)
{
    s_hModul = module;
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Specifikatori cele oplate"), 477, 297, 60);
    s.DodajKombo(21007, 12, 16, 150);
    // Empty here; PromenaOplate writes the quantity of the formwork into it.
    s.Dodaj({L"Static", L"", 1266, WS_CHILD | WS_VISIBLE | SS_RIGHT, 0, RECT{166, 18, 62, 9}});
    s.DodajPotvrdu(21009, ZA_PREVOD(L"Samo za pozicije bez specifikatora"), 10, 42, 225, BS_CHECKBOX);
    s.DodajPotvrdu(21016, ZA_PREVOD(L"Samo za pozicije koje idu u specifikaciju"), 10, 56, 225, BS_CHECKBOX);
    // WS_GROUP here and on 21018 encloses the three radio buttons, so the arrow keys move among
    // them only. Their ids must stay consecutive, as the mode is computed from the id.
    s.DodajPotvrdu(21010, ZA_PREVOD(L"Jedan ispod drugog"), 12, 84, 150, BS_RADIOBUTTON | WS_GROUP);
    s.DodajPotvrdu(21011, ZA_PREVOD(L"Jedan pored drugog"), 12, 98, 150, BS_RADIOBUTTON);
    s.DodajPotvrdu(21012, ZA_PREVOD(L"U vidu matrice"), 12, 112, 100, BS_RADIOBUTTON);
    s.DodajPotvrdu(21018, ZA_PREVOD(L"ravnomerno"), 120, 112, 100, BS_CHECKBOX | WS_GROUP);
    s.DodajTekst(-1, ZA_PREVOD(L"Razmak po visini (ACU)"), 12, 134, 150);
    s.DodajPolje(21013, 165, 132, 62);
    s.DodajTekst(-1, ZA_PREVOD(L"Razmak po duzini (ACU)"), 12, 150, 150);
    s.DodajPolje(21014, 165, 148, 62);
    s.DodajTekst(-1, ZA_PREVOD(L"Sirina za popunjavanje"), 12, 166, 150, 0);
    s.DodajPolje(21015, 165, 164, 62, 0);
    // Filled by Prebroj with the count and, when needed, the warning.
    s.Dodaj({L"Static", L"", 21017, WS_CHILD | WS_VISIBLE, 0, RECT{10, 190, 225, 70}});
    s.DodajPotvrdu(21019, ZA_PREVOD(L"Specifikatori sa okvirom"), 248, 8, 220, BS_CHECKBOX);
    // The captions of 21023 and 21028 are placeholders that OnInitDialog replaces with translated
    // text, a unit or the least row count.
    s.DodajTekst(21023, L"$$Sirina slike", 248, 34, 150);
    s.DodajPolje(21020, 402, 32, 62);
    s.Dodaj({L"Static", L"$$Visina slike izrazena brojem redova teksta", 21028, WS_CHILD | WS_VISIBLE, 0,
             RECT{248, 50, 150, 18}});
    s.DodajPolje(21021, 402, 52, 62);
    s.DodajTekst(-1, ZA_PREVOD(L"Vodoravno"), 248, 94, 80);
    s.DodajKombo(21004, 334, 92, 130);
    s.DodajTekst(-1, ZA_PREVOD(L"Uspravno"), 248, 112, 80);
    s.DodajKombo(21005, 334, 110, 130);
    const int okvir[] = {21024, 21025, 21026, 21027};
    const wchar_t* strane[] = {ZA_PREVOD(L"Gore"), ZA_PREVOD(L"Dole"), ZA_PREVOD(L"Levo"),
                               ZA_PREVOD(L"Desno")};
    for (int i = 0; i < 4; ++i)
        s.DodajPotvrdu(okvir[i], strane[i], 248 + i * 55, 146, 52, BS_CHECKBOX);
    s.DodajKombo(21002, 248, 180, 215);
    s.DodajGrupu(ZA_PREVOD(L"Oplata"), 5, 4, 230, 32);
    s.DodajGrupu(ZA_PREVOD(L"Slika"), 241, 22, 230, 50);
    s.DodajGrupu(ZA_PREVOD(L"Ravnanje slike"), 241, 80, 230, 48);
    s.DodajGrupu(ZA_PREVOD(L"Okvir"), 241, 134, 230, 28);
    s.DodajGrupu(ZA_PREVOD(L"Stil kotiranja"), 241, 168, 230, 30);
    s.RegistrujSaOk(module, 357, 276);
}

// Rows taken up by the space above and below the text. The sum is rounded up, not each part: 0.5 +
// 0.5 gives 1, and 0.5 + 0.6 gives 2. Callers treat this number plus one as the least useful row
// count.
int CDlgSpecCeleOplate::SlobodnihRedova()
{
    return (int)std::ceil(CSpecifikator::gm_cdBrojOstavljenoRedovaGore +
                          CSpecifikator::gm_cdBrojOstavljenoRedovaDole);
}

// Only attaches the controls to members. No values are exchanged here, so UpdateData would not
// carry settings; the handlers and OnOK do that.
void CDlgSpecCeleOplate::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, 21007, m_cbOplata);
    DDX_Control(dx, 21009, m_chkBezSpecifikatora);
    DDX_Control(dx, 21016, m_chkUSpecifikaciji);
    DDX_Control(dx, 21013, m_edRazmakRedova);
    DDX_Control(dx, 21014, m_edRazmakStubaca);
    DDX_Control(dx, 21015, m_edSirina);
    DDX_Control(dx, 21018, m_chkRavnomerno);
    DDX_Control(dx, 21002, m_cbStil);
    DDX_Control(dx, 21004, m_cbVodoravno);
    DDX_Control(dx, 21005, m_cbUspravno);
    DDX_Control(dx, 21019, m_chkSaOkvirom);
    DDX_Control(dx, 21020, m_edSirinaSlike);
    DDX_Control(dx, 21021, m_edBrojRedova);
    DDX_Control(dx, 21024, m_chkGore);
    DDX_Control(dx, 21025, m_chkDole);
    DDX_Control(dx, 21026, m_chkLevo);
    DDX_Control(dx, 21027, m_chkDesno);
}

void CDlgSpecCeleOplate::CitajRegistar()
{
    CRegUtility reg;
    gm_bBezSpecifikatora = CitajDa(reg, kPozBezSpec);
    gm_bUSpecifikaciji = CitajDa(reg, kSamoPozIduceUSpec);
    gm_bRavnomerno = CitajDa(reg, kRavnom);
    int nacin = 0;
    // m_nNacin is 0 for one under another, 1 for side by side and 2 for a matrix, matching the
    // offset of the radio button from 21010. A stored 7 would match no button and reads as 0.
    reg.ReadInt(kSekcija, kNacinRegj, nacin, 0, 1);
    // A mode of no arrangement reads as one under another.
    m_nNacin = nacin >= 0 && nacin <= 2 ? nacin : 0;
    gm_dRazmakRedova = CitajDuzinu(reg, kRazmakRedov);
    gm_dRazmakStubaca = CitajDuzinu(reg, kRazmakStubov);
    gm_dSirina = CitajDuzinu(reg, kNajvSir);
    gm_bGore = CitajDa(reg, kOGore);
    gm_bDole = CitajDa(reg, kODole);
    gm_bLevo = CitajDa(reg, kOLevo);
    gm_bDesno = CitajDa(reg, kODesno);
}

BOOL CDlgSpecCeleOplate::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    // Has to come before the controls are filled, since they are set from the static members it
    // loads.
    CitajRegistar();

    CId tekuca;
    // The id array runs parallel to the combo, so a combo index also selects the id. If the
    // current formwork is not in the list, the first one is taken.
    CKomboOplataIStilova::PopuniOplate(m_cbOplata, m_oplateIdArr, false, &tekuca);
    int indeks = CKomboOplataIStilova::Indeks(m_oplateIdArr, tekuca);
    if (indeks < 0) indeks = 0;

    CheckRadioButton(21010, 21012, m_nNacin == 1 ? 21011 : m_nNacin == 2 ? 21012 : 21010);
    m_cbOplata.SetCurSel(m_oplateIdArr.GetSize() > 0 ? indeks : -1);
    // Called directly because selecting in code sends no change notification in a Win32 combo.
    // With an empty list the index is -1, which leads to a null id and a count of 0.
    PromenaOplate(m_oplateIdArr.GetSize() > 0 ? indeks : -1);

    m_chkBezSpecifikatora.SetCheck(Stanje(gm_bBezSpecifikatora));
    m_chkUSpecifikaciji.SetCheck(Stanje(gm_bUSpecifikaciji));
    m_chkRavnomerno.SetCheck(Stanje(gm_bRavnomerno));
    m_chkSaOkvirom.SetCheck(Stanje(gm_bSaOkvirom));
    m_chkGore.SetCheck(Stanje(gm_bGore));
    m_chkDole.SetCheck(Stanje(gm_bDole));
    m_chkLevo.SetCheck(Stanje(gm_bLevo));
    m_chkDesno.SetCheck(Stanje(gm_bDesno));
    struct SPolje
    {
        CEditDoubleWithRange& polje;
        double vrednost;
    } polja[] = {{m_edRazmakRedova, gm_dRazmakRedova},
                 {m_edRazmakStubaca, gm_dRazmakStubaca},
                 {m_edSirina, gm_dSirina},
                 {m_edSirinaSlike, gm_dSirinaSlike}};
    // The four lengths share two decimals and the range 0 to 10000. The row count is a whole
    // number with its own lower bound and is set up separately below.
    for (SPolje& p : polja)
    {
        p.polje.SetFormat(CEditDoubleWithRange::Fixed, 2);
        p.polje.SetRange(0, kNajvecaDuzina);
        p.polje.SetValue(p.vrednost);
    }

    const int n = SlobodnihRedova();
    // The remembered count may be too small for the present free rows. With n = 2 the default 5
    // stays; with n = 5 it is raised to 6.
    if (gm_nBrojRedova < n + 1) gm_nBrojRedova = n + 1;
    m_edBrojRedova.SetMinRange(0);
    m_edBrojRedova.SetValue(gm_nBrojRedova);

    const wchar_t* levoDesno[] = {ZA_PREVOD(L"Levo"), ZA_PREVOD(L"Sredina"), ZA_PREVOD(L"Desno")};
    const wchar_t* goreDole[] = {ZA_PREVOD(L"Gore"), ZA_PREVOD(L"Sredina"), ZA_PREVOD(L"Dole")};
    // The index in each list is the stored alignment value, so the order of the texts is part of
    // its meaning: the initial 0 and 1 show Levo and Sredina.
    for (int i = 0; i < 3; ++i)
    {
        m_cbVodoravno.AddString(gPyLang.Do(levoDesno[i]));
        m_cbUspravno.AddString(gPyLang.Do(goreDole[i]));
    }
    m_cbVodoravno.SetCurSel(gm_nVodoravno);
    m_cbUspravno.SetCurSel(gm_nUspravno);

    CString tekst;
    tekst.Format(L"%s (ACU)", gPyLang.Do(L"Sirina slike"));
    SetDlgItemText(21023, tekst);
    // Shows the user the bound: with n = 2 the caption ends in "(>2)", and 3 is the smallest count
    // that fits.
    tekst.Format(L"%s (>%d)", gPyLang.Do(L"Visina slike izrazena brojem redova teksta"), n);
    SetDlgItemText(21028, tekst);

    // Stays empty when there is no document or it cannot be opened. The block ends the manager's
    // life before the style list is filled.
    CString stil;
    {
        CBaseManager mgr;
        CId id;
        if (CDokument::exists(mgr, id))
            if (TOtvoreno<const CDokument> d{mgr, id})
                stil = d->GetStilKoteR().DajDefaultNazivStila(Specifikator, 0);
    }
    CKomboOplataIStilova::PopuniStilove(m_cbStil, Specifikator, stil);

    OsveziDozvole();
    // TRUE leaves it to Windows to focus the first control.
    return TRUE;
}

// Makes the entry at the index the chosen formwork, shows its quantity and recounts. The recount
// has to precede OsveziDozvole, because OK depends on the number of entities found.
void CDlgSpecCeleOplate::PromenaOplate(int indeks)
{
    // A drawing without formworks has nothing to choose.
    m_idOplata = indeks >= 0 && indeks < m_oplateIdArr.GetSize() ? m_oplateIdArr[indeks] : CId();
    // Stays 1 if the formwork cannot be opened, and 1 is shown as no text; a quantity of 3 shows
    // "x 3".
    int kolicina = 1;
    {
        // The block closes the formwork again before Prebroj opens it on its own.
        CBaseManager mgr;
        if (TOtvoreno<const COplata> o{mgr, m_idOplata}) kolicina = o->GetKolicina();
    }
    CString tekst;
    if (kolicina != 1) tekst.Format(L"x %d", kolicina);
    SetDlgItemText(1266, tekst);
    Prebroj();
    OsveziDozvole();
}

// Rebuilds the list of entities to be labelled from the chosen formwork and the two filters. The
// list is emptied first, so a null or unopenable formwork leaves it empty and OK disabled.
void CDlgSpecCeleOplate::Prebroj()
{
    m_entiteti.RemoveAll();
    m_nBezEntiteta = 0;
    bool postoji = false;
    {
        CBaseManager mgr;
        // A null id is not even opened. The temporary opening only tests that the formwork exists
        // and ends with this statement, before the entities are gathered by id.
        postoji = !m_idOplata.IsNull() && TOtvoreno<const COplata>{mgr, m_idOplata};
    }
    if (postoji)
        gfnDajEntiteteZaSpecifikatoreOplate(m_idOplata, gm_bBezSpecifikatora, gm_bUSpecifikaciji, m_entiteti,
                                            m_nBezEntiteta);
    CString tekst;
    tekst.Format(L"%s  %d\n", gPyLang.Do(L"Broj specifikatora koji ce biti postavljen je:"),
                 (int)m_entiteti.GetSize());
    // The second number counts positions that enter the specification but have no entity to make a
    // specifier from; it is mentioned only when there are any.
    if (m_nBezEntiteta != 0)
    {
        CString upozorenje;
        upozorenje.Format(
            L"\n\r%s  %d\n",
            gPyLang.Do(L"Upozorenje: Broj pozicija koji ulaze u specifikaciju a za koje ne postoje "
                       L"entiteti od kojih bi mogao biti napravljen specifikator je:"),
            m_nBezEntiteta);
        tekst += upozorenje;
    }
    SetDlgItemText(21017, tekst);
}

// Enables what the current settings use: the vertical spacing in modes 0 and 2, the horizontal one
// in modes 1 and 2, the fill width and even spacing in mode 2 alone, and the picture and side
// controls only with a frame. It reads the stored values, not the controls, so they must be
// updated before the call.
void CDlgSpecCeleOplate::OsveziDozvole()
{
    Omoguci(&m_edRazmakRedova, m_nNacin == 0 || m_nNacin == 2);
    Omoguci(&m_edRazmakStubaca, m_nNacin == 1 || m_nNacin == 2);
    Omoguci(&m_edSirina, m_nNacin == 2);
    Omoguci(&m_chkRavnomerno, m_nNacin == 2);
    const bool okvir = gm_bSaOkvirom != 0;
    CWnd* slika[] = {&m_edSirinaSlike, &m_edBrojRedova, &m_cbVodoravno, &m_cbUspravno,
                     &m_chkGore,       &m_chkDole,      &m_chkLevo,     &m_chkDesno};
    for (CWnd* w : slika)
        Omoguci(w, okvir);
    // OK needs at least one entity and, with a frame, a picture width that differs from zero by
    // more than the tolerance.
    Omoguci(&m_btnOK, m_entiteti.GetSize() > 0 &&
                          (!okvir || CToler::Razliciti(gm_dSirinaSlike, 0.0, CToler::gDefltTol)));
}

void CDlgSpecCeleOplate::OnExtComboBoxSelChanged(int id, int index)
{
    if (id == 21007) PromenaOplate(index);
}

// Takes over an edit's value when it loses the focus. The refresh at the end matters for the
// picture width, which can switch OK on or off.
void CDlgSpecCeleOplate::OnEditNKillFocus(int id)
{
    switch (id)
    {
    case 21013:
        gm_dRazmakRedova = m_edRazmakRedova.GetValue();
        break;
    case 21014:
        gm_dRazmakStubaca = m_edRazmakStubaca.GetValue();
        break;
    case 21015:
        gm_dSirina = m_edSirina.GetValue();
        break;
    case 21020:
        gm_dSirinaSlike = m_edSirinaSlike.GetValue();
        break;
    case 21021:
    {
        int v = m_edBrojRedova.GetValue();
        const int n = SlobodnihRedova();
        // With n = 2, an entry of 1 or 2 becomes 3 and is shown corrected; 0 and anything from 3
        // up are kept as typed.
        if (v >= 1 && v <= n)
        {
            v = n + 1;
            m_edBrojRedova.SetValue(v);
        }
        gm_nBrojRedova = v;
        break;
    }
    default:
        // Other ids change no setting, so the refresh is skipped.
        return;
    }
    OsveziDozvole();
}

// Handles the two alignment combos and the clicks on boxes and radio buttons; the rest, including
// the OK and Cancel buttons, goes to CDialog.
BOOL CDlgSpecCeleOplate::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == CBN_SELCHANGE && (id == 21004 || id == 21005))
    {
        CComboBox& kombo = id == 21004 ? m_cbVodoravno : m_cbUspravno;
        // GetCurSel gives -1 without a selection; the test keeps that out of the setting, which
        // OnInitDialog later uses as an index.
        if (kombo.GetCurSel() >= 0) (id == 21004 ? gm_nVodoravno : gm_nUspravno) = kombo.GetCurSel();
        return TRUE;
    }
    if (kod != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    switch (id)
    {
    case 21009:
        Preklopi(m_chkBezSpecifikatora, gm_bBezSpecifikatora);
        // The filter changes which entities qualify, so they are counted again before OK is
        // enabled or disabled.
        Prebroj();
        OsveziDozvole();
        return TRUE;
    case 21016:
        Preklopi(m_chkUSpecifikaciji, gm_bUSpecifikaciji);
        Prebroj();
        OsveziDozvole();
        return TRUE;
    case 21010:
    case 21011:
    case 21012:
        // 21010, 21011 and 21012 give modes 0, 1 and 2. The buttons are plain BS_RADIOBUTTON, so
        // the mark has to be moved by CheckRadioButton.
        m_nNacin = id - 21010;
        CheckRadioButton(21010, 21012, id);
        OsveziDozvole();
        return TRUE;
    case 21018:
        // No other control depends on this box or on the four sides, so nothing is refreshed after
        // them.
        Preklopi(m_chkRavnomerno, gm_bRavnomerno);
        return TRUE;
    case 21024:
        Preklopi(m_chkGore, gm_bGore);
        return TRUE;
    case 21025:
        Preklopi(m_chkDole, gm_bDole);
        return TRUE;
    case 21026:
        Preklopi(m_chkLevo, gm_bLevo);
        return TRUE;
    case 21027:
        Preklopi(m_chkDesno, gm_bDesno);
        return TRUE;
    case 21019:
        Preklopi(m_chkSaOkvirom, gm_bSaOkvirom);
        OsveziDozvole();
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}

void CDlgSpecCeleOplate::OnOK()
{
    gm_bBezSpecifikatora = m_chkBezSpecifikatora.GetCheck() == BST_CHECKED;
    gm_bUSpecifikaciji = m_chkUSpecifikaciji.GetCheck() == BST_CHECKED;
    gm_bSaOkvirom = m_chkSaOkvirom.GetCheck() == BST_CHECKED;
    // The edits that did not lose the focus yet.
    gm_dRazmakRedova = m_edRazmakRedova.GetValue();
    gm_dRazmakStubaca = m_edRazmakStubaca.GetValue();
    gm_dSirina = m_edSirina.GetValue();
    const int izabran = m_cbStil.GetCurSel();
    // Without a selected style both m_strStil and the default style of specifiers stay as they
    // were.
    if (izabran >= 0)
    {
        m_strStil = CKomboOplataIStilova::Tekst(m_cbStil, izabran);
        CDefaultStilKoteEntiteta::Objekat().Postavi(Specifikator, m_strStil, (EPodRazredStilaKotiranja)0);
    }
    // Without a frame these edits are disabled, and the earlier picture size is kept for the next
    // time the frame is turned on.
    if (gm_bSaOkvirom)
    {
        gm_dSirinaSlike = m_edSirinaSlike.GetValue();
        gm_nBrojRedova = m_edBrojRedova.GetValue();
    }
    {
        CBaseManager mgr;
        CId id;
        // Opened for writing, unlike in OnInitDialog, because the current formwork is stored in
        // the document.
        if (CDokument::exists(mgr, id))
            if (TOtvoreno<CDokument> d{mgr, id, true}) d->SetTekucaOplata(m_idOplata);
    }
    // The same eleven values that CitajRegistar reads; a new setting has to be added in both
    // places to survive a restart.
    CRegUtility reg;
    reg.WriteInt(kSekcija, kPozBezSpec, gm_bBezSpecifikatora, 3, 1);
    reg.WriteInt(kSekcija, kSamoPozIduceUSpec, gm_bUSpecifikaciji, 3, 1);
    reg.WriteInt(kSekcija, kRavnom, gm_bRavnomerno, 3, 1);
    reg.WriteInt(kSekcija, kNacinRegj, m_nNacin, 3, 1);
    reg.WriteDouble(kSekcija, kRazmakRedov, gm_dRazmakRedova, 3, 1);
    reg.WriteDouble(kSekcija, kRazmakStubov, gm_dRazmakStubaca, 3, 1);
    reg.WriteDouble(kSekcija, kNajvSir, gm_dSirina, 3, 1);
    reg.WriteInt(kSekcija, kOGore, gm_bGore, 3, 1);
    reg.WriteInt(kSekcija, kODole, gm_bDole, 3, 1);
    reg.WriteInt(kSekcija, kOLevo, gm_bLevo, 3, 1);
    reg.WriteInt(kSekcija, kODesno, gm_bDesno, 3, 1);
    // Comes last because it ends the dialog with IDOK, after which the caller may rely on the
    // settings stored above.
    CDialog::OnOK();
}
