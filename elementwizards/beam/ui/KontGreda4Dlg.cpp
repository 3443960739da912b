/*
 * Runs the wizard page that sets how the beam is presented: formwork drawing and dimensions, cross
 * sections, slab thickness and specifiers. The record behind m_pGreda holds the state; handlers
 * write each accepted change into it, Prikazi copies it back to the controls, and Omogucavanje
 * greys out what the check boxes make irrelevant. Measuring a length closes the page with a result
 * code, and OnInitDialog stores the measured length when the page opens again. The section scale
 * is the one value that can keep the user from leaving through Zavrsi.
 */
#include "elementwizards/beam/ui/KontGreda4Dlg.h"
#include "elementwizards/beam/SkupoviKontGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "elementwizards/framework/ui/FillDimStyleCombo.h"
#include "command/core/Misc.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Toler.h"

#include <cwchar>

namespace
{
// The position in each list is the number kept in the record, 0 or 1, so reordering the entries
// changes the meaning of stored settings.
const wchar_t* const kTipovi[] = {ZA_PREVOD(L"Zvezdasto"), ZA_PREVOD(L"Paralelno")};
const wchar_t* const kMesta[] = {ZA_PREVOD(L"Gore"), ZA_PREVOD(L"Desno")};
} // namespace

// The base class gets the record of the same configuration object that m_skupovi works on, and
// m_skupovi reports back to this page through OnConfigChanged.
CKontGreda4Dlg::CKontGreda4Dlg(CConfigSetKontGreda* skupovi, CWnd* parent)
    : CStranicaKontGrede(IDD, &skupovi->getW(), parent), m_skupovi(kSkupovi, kSnimi, kBrisi, skupovi, this)
{
}

// Builds the dialog template in code. DoDataExchange binds controls by these ids, so a control
// dropped here must be dropped there too, or DDX_Control fails when the page opens. Texts that no
// code addresses take the id -1.
void CKontGreda4Dlg::RegistrujResurse(HINSTANCE module)
{
    CSablonStraniceKontGrede s(IDD, ZA_PREVOD(L"Kontinualna greda - nacin prikaza"), 400, 250, 50);
    const wchar_t* meri = L"$$! ";
    s.DodajPotvrdu(kCrtanjeOplate, ZA_PREVOD(L"Crtanje oplate"), 12, 16, 170, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kKotiranjeOplate, ZA_PREVOD(L"Kotiranje oplate"), 12, 30, 170, BS_AUTOCHECKBOX);
    s.DodajTekst(26129, ZA_PREVOD(L"Tip kotiranja"), 190, 16, 100);
    s.DodajKombo(kStilKote, 292, 14, 90);
    s.DodajTekst(-1, ZA_PREVOD(L"Odstojanje kote"), 190, 32, 100);
    s.DodajPolje(kOdstojanjeKote, 292, 30, 60);
    s.DodajDugme(kMeriOdstojanje, meri, 368, 29, 14, 14);
    s.DodajGrupu(ZA_PREVOD(L"Oplata"), 5, 2, 390, 46);
    s.DodajPotvrdu(kPreseci, ZA_PREVOD(L"Vadjenje poprecnih preseka"), 12, 64, 170, BS_AUTOCHECKBOX);
    s.DodajTekst(-1, ZA_PREVOD(L"Razmera"), 190, 64, 70);
    s.DodajTekst(-1, L"$$1 : ", 264, 64, 24);
    // CBS_DROPDOWN lets the user type a scale that is not in the list, which is why SacuvajRazmeru
    // has to parse text.
    s.DodajKombo(kRazmera, 292, 62, 60, CBS_DROPDOWN | CBS_AUTOHSCROLL);
    s.DodajTekst(-1, ZA_PREVOD(L"Debljina ploce"), 190, 80, 100);
    s.DodajPolje(kDebljinaPloce, 292, 78, 44);
    s.DodajDugme(kMeriDebljinu, meri, 368, 77, 14, 14);
    s.DodajTekst(-1, ZA_PREVOD(L"Tip kotiranja"), 12, 98, 80);
    s.DodajKombo(kTipKotiranja, 96, 96, 80);
    s.DodajTekst(-1, ZA_PREVOD(L"Mesto za preseke"), 190, 98, 100);
    s.DodajKombo(kMestoZaPreseke, 292, 96, 60);
    s.DodajGrupu(ZA_PREVOD(L"Poprecni preseci"), 5, 50, 390, 66);
    s.DodajPotvrdu(kSpecifikatori, ZA_PREVOD(L"Postavljanje specifikatora"), 12, 132, 200, BS_AUTOCHECKBOX);
    s.DodajGrupu(ZA_PREVOD(L"Specifikatori"), 5, 118, 390, 30);
    s.DodajKombo(kSkupovi, 12, 164, 200, CBS_DROPDOWNLIST);
    s.DodajDugme(kSnimi, ZA_PREVOD(L"Snimi"), 220, 163, 60);
    s.DodajDugme(kBrisi, ZA_PREVOD(L"Brisi"), 285, 163, 60);
    s.DodajGrupu(L"", 5, 150, 390, 32);
    s.Zavrsi(module, 228, true, ZA_PREVOD(L"Kraj"));
}

void CKontGreda4Dlg::DoDataExchange(CDataExchange* dx)
{
    CStranicaKontGrede::DoDataExchange(dx);
    m_skupovi.DoDataExchange(dx);
    DDX_Control(dx, kStilKote, m_cbStilKote);
    DDX_Control(dx, kRazmera, m_cbRazmera);
    DDX_Control(dx, kTipKotiranja, m_cbTipKotiranja);
    DDX_Control(dx, kMestoZaPreseke, m_cbMesto);
    DDX_Control(dx, kOdstojanjeKote, m_edOdstojanje);
    DDX_Control(dx, kDebljinaPloce, m_edDebljina);
    DDX_Control(dx, kNazad, m_btnNazad);
    DDX_Control(dx, kNapred, m_btnKraj);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CKontGreda4Dlg::OnInitDialog()
{
    PocniStranicu();
    m_skupovi.OnInitDialog();
    // The result code tells how the page was reached. This runs before Prikazi, so a freshly
    // measured value is already in the record when the fields are filled.
    switch (m_nRezultat)
    {
    case erNapred:
        m_pGreda->KorigujDebljinuPloce();
        break;
    case erMeriDebljinu:
        // The slab thickness is converted from drawing units to metres: a measured 150 with 0.001
        // metres per unit is passed on as 0.15.
        m_pGreda->PostaviDebljinuPloce(m_dIzmerenaDuzina * m_dMetaraPoJedinici);
        break;
    case erMeriOdstojanje:
        // The dimension distance is kept in drawing units.
        m_pGreda->SetOdstojanjeKote(m_dIzmerenaDuzina);
        break;
    default:
        break;
    }
    m_btnNazad.SetIcon(CButtonST::hIconLevo);
    m_btnKraj.SetIcon(CButtonST::hIconOk);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);
    PodesiDuzinu(m_edDebljina, 0.01, 10);
    PodesiDuzinu(m_edOdstojanje, 0.01, 10000, false);
    m_cbTipKotiranja.ResetContent();
    for (const wchar_t* t : kTipovi)
        m_cbTipKotiranja.AddString(gPyLang.Do(t));
    m_cbMesto.ResetContent();
    for (const wchar_t* t : kMesta)
        m_cbMesto.AddString(gPyLang.Do(t));
    FillDimStyleCombo(m_cbStilKote, m_nIzabraniStil, m_idoviStilova, m_pGreda->m_strStilKote);
    // The record takes the name of the style actually selected in the list; with no selection (-1)
    // it keeps its own name.
    if (m_nIzabraniStil >= 0) m_cbStilKote.GetLBText(m_nIzabraniStil, m_pGreda->m_strStilKote);
    Prikazi();
    return TRUE;
}

// Fills the controls from the record. Call it after a change to the record from outside the
// controls; anything typed but not yet stored is overwritten.
void CKontGreda4Dlg::Prikazi()
{
    CWizardKontGreda& g = *m_pGreda;
    Cekiraj(kCrtanjeOplate, g.m_bCrtanjeOplate);
    Cekiraj(kKotiranjeOplate, g.m_bKotiranjeOplate);
    m_cbStilKote.SetCurSel(m_nIzabraniStil);
    if (!g.m_strStilKote.IsEmpty())
    {
        // The name in the record wins over the remembered index. If a loaded set names a style
        // that is not in the list, the index selection stays and its name then replaces the one in
        // the record.
        const int i = m_cbStilKote.FindStringExact(-1, g.m_strStilKote);
        if (i >= 0) m_cbStilKote.SetCurSel(i);
    }
    if (m_cbStilKote.GetCurSel() >= 0) m_cbStilKote.GetLBText(m_cbStilKote.GetCurSel(), g.m_strStilKote);
    m_edOdstojanje.SetValue(g.m_dOdstojanjeKote, true);
    Cekiraj(kSpecifikatori, g.m_bSpecifikatori);
    Cekiraj(kPreseci, g.m_bPreseci);
    m_edDebljina.SetValue(g.m_dDebljinaPloce, true);
    // Any stored value other than 1 shows as the first entry.
    m_cbMesto.SetCurSel(g.m_nMestoZaPreseke == 1 ? 1 : 0);
    m_cbTipKotiranja.SetCurSel(g.m_nTipKotiranjaPreseka == 1 ? 1 : 0);
    m_cbRazmera.ResetContent();
    CMisc::PostaviPoljeZaRazmeru(m_cbRazmera, g.m_dRazmeraPreseka);
    Omogucavanje();
}

// Only enabling changes here, the check marks stay. With formwork drawing off, a ticked
// dimensioning box is greyed but keeps its tick, and kotiranje is false until drawing is switched
// on again.
void CKontGreda4Dlg::Omogucavanje()
{
    const CWizardKontGreda& g = *m_pGreda;
    const bool kotiranje = g.m_bCrtanjeOplate && g.m_bKotiranjeOplate;
    Omoguci(kKotiranjeOplate, g.m_bCrtanjeOplate != 0);
    Omoguci(kStilKote, kotiranje);
    Omoguci(kMeriOdstojanje, kotiranje);
    // The distance serves the formwork's dimension and the specifiers.
    Omoguci(kOdstojanjeKote, kotiranje || g.m_bSpecifikatori);
    for (int id : {(int)kRazmera, (int)kMestoZaPreseke, (int)kTipKotiranja})
        Omoguci(id, g.m_bPreseci != 0);
    const bool ploca = g.m_bPreseci && g.ImaPresekSaPlocom();
    Omoguci(kDebljinaPloce, ploca);
    Omoguci(kMeriDebljinu, ploca);
}

// Reads the number at the start of the text and ignores what follows, so "50 x" gives 50. On
// failure razmera is left untouched and the caller keeps its last good value.
bool CKontGreda4Dlg::CitajRazmeru(const CString& tekst, double& razmera)
{
    const wchar_t* pocetak = tekst.GetString();
    wchar_t* kraj = nullptr;
    const double broj = std::wcstod(pocetak, &kraj);
    // An unmoved end pointer means no number was found. The negated range test also rejects NaN,
    // which a plain "less than or greater than" test would let through.
    if (kraj == pocetak || !(broj >= 0.01 && broj <= 10000)) return false;
    razmera = broj;
    return true;
}

// Returns false, with the record unchanged, when the text holds no usable scale.
bool CKontGreda4Dlg::SacuvajRazmeru()
{
    CString tekst;
    const int i = m_cbRazmera.GetCurSel();
    // During CBN_SELCHANGE the edit part still shows the old text, so a chosen entry is read from
    // the list. The window text is used only when nothing is selected, as after typing.
    if (i >= 0)
        m_cbRazmera.GetLBText(i, tekst);
    else
        m_cbRazmera.GetWindowText(tekst);
    return CitajRazmeru(tekst, m_pGreda->m_dRazmeraPreseka);
}

// Leaves the page only with a valid scale; otherwise the focus returns to the scale box and the
// page stays open.
void CKontGreda4Dlg::Zavrsi(int rezultat)
{
    if (!SacuvajRazmeru())
    {
        GotoDlgCtrl(&m_cbRazmera);
        return;
    }
    Zatvori(rezultat);
}

void CKontGreda4Dlg::OnEditNKillFocus(int id)
{
    CWizardKontGreda& g = *m_pGreda;
    switch (id)
    {
    case kDebljinaPloce:
        // Merely passing through the field changes nothing: a value equal within tolerance skips
        // both the setter and the refresh.
        if (CToler::Jednaki(m_edDebljina.GetValue(), g.m_dDebljinaPloce, CToler::gDefltTol)) return;
        g.PostaviDebljinuPloce(m_edDebljina.GetValue());
        break;
    case kOdstojanjeKote:
        if (CToler::Jednaki(m_edOdstojanje.GetValue(), g.m_dOdstojanjeKote, CToler::gDefltTol)) return;
        g.SetOdstojanjeKote(m_edOdstojanje.GetValue());
        break;
    default:
        return;
    }
    // A refused value gives way to the stored one.
    Prikazi();
}

void CKontGreda4Dlg::OnConfigChanged(CConfigCtrlGroup*)
{
    // The steel grades are not shown on this page, but they belong to the record that has just
    // changed, so they are checked before it is displayed.
    m_pGreda->ValidateSteelGrades();
    Prikazi();
}

// Combo boxes are handled first, since their notifications are not clicks, and none of them reach
// the base class. Of the rest only clicks are handled here. The check box cases break out to
// refresh the enabling, while the buttons return at once.
BOOL CKontGreda4Dlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    CWizardKontGreda& g = *m_pGreda;
    switch (id)
    {
    case kRazmera:
        // A choice is stored at once, typed text when the box loses focus. A bad scale is passed
        // over here, because Zavrsi tests it again on leaving.
        if (kod == CBN_SELCHANGE || kod == CBN_KILLFOCUS) SacuvajRazmeru();
        return TRUE;
    case kStilKote:
        if (kod == CBN_SELCHANGE && m_cbStilKote.GetCurSel() >= 0)
        {
            // Index and name are updated together, since Prikazi starts from the index and then
            // looks up the name.
            m_nIzabraniStil = m_cbStilKote.GetCurSel();
            m_cbStilKote.GetLBText(m_nIzabraniStil, g.m_strStilKote);
        }
        return TRUE;
    case kMestoZaPreseke:
        if (kod == CBN_SELCHANGE && m_cbMesto.GetCurSel() >= 0) g.m_nMestoZaPreseke = m_cbMesto.GetCurSel();
        return TRUE;
    case kTipKotiranja:
        if (kod == CBN_SELCHANGE && m_cbTipKotiranja.GetCurSel() >= 0)
            g.m_nTipKotiranjaPreseka = m_cbTipKotiranja.GetCurSel() == 1 ? 1 : 0;
        return TRUE;
    default:
        break;
    }
    if (kod != BN_CLICKED) return CStranicaKontGrede::OnCommand(wParam, lParam);
    switch (id)
    {
    case kCrtanjeOplate:
        g.m_bCrtanjeOplate = Cekiran(kCrtanjeOplate);
        break;
    case kKotiranjeOplate:
        g.m_bKotiranjeOplate = Cekiran(kKotiranjeOplate);
        break;
    case kSpecifikatori:
        g.m_bSpecifikatori = Cekiran(kSpecifikatori);
        break;
    case kPreseci:
        g.m_bPreseci = Cekiran(kPreseci);
        break;
    case kMeriDebljinu:
    case kMeriOdstojanje:
        // The scale is stored before closing because the reopened page fills its box from the
        // record. An unreadable one does not hold up the measurement; the previous scale then
        // remains.
        SacuvajRazmeru();
        Zatvori(id == kMeriDebljinu ? erMeriDebljinu : erMeriOdstojanje);
        return TRUE;
    case kNazad:
        m_nRezultat = erNazad;
        Zavrsi(erNazad);
        return TRUE;
    case kNapred:
        Zavrsi(erNapred);
        return TRUE;
    // The click is consumed without any action, so the base class never gets it.
    case kPodrazumevano:
        return TRUE;
    default:
        return CStranicaKontGrede::OnCommand(wParam, lParam);
    }
    Omogucavanje();
    return TRUE;
}
