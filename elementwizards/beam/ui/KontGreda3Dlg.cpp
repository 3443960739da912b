/*
 * Edits one span of the continuous beam at a time: its dimensions, secondary beams, five groups of
 * steel and stirrup shape, with a live preview. m_nPolje selects the span, Polje gives its data in
 * the shared record, and Prikazi brings the controls in line with it. Changes go through setters
 * that may refuse them, after which the stored values are shown again. A measure button closes the
 * page with its own answer; the caller measures in the drawing and reopens the same page object,
 * whose OnInitDialog applies the length. Napred lets the user on after the top reinforcement of
 * every part has passed its check.
 */
#include "elementwizards/beam/ui/KontGreda3Dlg.h"
#include "elementwizards/beam/SkupoviKontGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "elementwizards/beam/ui/KontGredaSekGrDlg.h"
#include "command/core/Misc.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Toler.h"
#include "uicontrols/StavrixMessageBox.h"

namespace
{
// Bound to m_btnKopiraj in this order; also the list by which OnCommand recognises a copy button
// and Prikazi disables them for a single span.
const int kKopiraj[] = {CKontGreda3Dlg::kKopirajGeometriju, CKontGreda3Dlg::kKopirajLevo,
                        CKontGreda3Dlg::kKopirajGornju,     CKontGreda3Dlg::kKopirajDesno,
                        CKontGreda3Dlg::kKopirajDonju,      CKontGreda3Dlg::kKopirajUzengije};

// Lengths within the default tolerance count as equal, so leaving a field whose value differs by
// rounding alone does not count as a change.
bool Razlicito(double a, double b)
{
    return !CToler::Jednaki(a, b, CToler::gDefltTol);
}
} // namespace

CKontGreda3Dlg::CKontGreda3Dlg(CConfigSetKontGreda* skupovi, CWnd* parent)
    : CStranicaKontGrede(IDD, &skupovi->getW(), parent), m_pregled(&skupovi->getR()),
      m_skupovi(kSkupovi, kSnimi, kBrisi, skupovi, this)
{
    m_pregled.PostaviVrstuPrikaza(CEditWithGCKontGreda::evpDeo);
    m_pregled.PostaviTekuciDeo(0);
    // Pointers to members, not to data: a group names its steel and diameter fields once and is
    // applied to whichever span is current. The rows must follow the order of the EGrupa values
    // that index m_grupe.
    const struct
    {
        CString CPoljeGrede::*celik;
        CString CPoljeGrede::*oblArm;
    } polja[egBrojGrupa] = {{&CPoljeGrede::m_strCelikUzengije, &CPoljeGrede::m_strOblArmUzengije},
                            {&CPoljeGrede::m_strCelikGornja, &CPoljeGrede::m_strOblArmGornja},
                            {&CPoljeGrede::m_strCelikLevo, &CPoljeGrede::m_strOblArmLevo},
                            {&CPoljeGrede::m_strCelikDesno, &CPoljeGrede::m_strOblArmDesno},
                            {&CPoljeGrede::m_strCelikDonja, &CPoljeGrede::m_strOblArmDonja}};
    for (int g = 0; g < egBrojGrupa; ++g)
    {
        m_grupe[g].strCelik = polja[g].celik;
        m_grupe[g].strOblArm = polja[g].oblArm;
    }
}

void CKontGreda3Dlg::RegistrujResurse(HINSTANCE module)
{
    CSablonStraniceKontGrede s(IDD, ZA_PREVOD(L"Kontinualna greda - podaci za polja"), 440, 362, 50);
    const wchar_t* meri = L"$$! ";
    struct SDimenzija
    {
        const wchar_t* tekst;
        int polje, dugme;
    };
    const SDimenzija dimenzije[] = {{ZA_PREVOD(L"Duzina polja"), kDuzina, kMeriDuzinu},
                                    {ZA_PREVOD(L"Sirina grede"), kSirina, kMeriSirinu},
                                    {ZA_PREVOD(L"Visina grede"), kVisina, kMeriVisinu},
                                    {ZA_PREVOD(L"Sirina levog oslonca"), kLeviOslonac, kMeriLeviOslonac},
                                    {ZA_PREVOD(L"Sirina desnog oslonca"), kDesniOslonac, kMeriDesniOslonac}};
    // Each row takes 16 units, so after five rows y is 14 + 5 * 16 = 94. The button for secondary
    // beams goes there and the frame height becomes 112, which ends it at 114, just above the next
    // frame at 118.
    int y = 14;
    for (const SDimenzija& d : dimenzije)
    {
        s.DodajTekst(-1, d.tekst, 8, y + 2, 121);
        s.DodajPolje(d.polje, 130, y, 34);
        s.DodajDugme(d.dugme, meri, 168, y - 1, 14, 14);
        y += 16;
    }
    s.DodajDugme(kSekundarne, ZA_PREVOD(L"Sekundarne grede"), 12, y, 150);
    s.DodajDugme(kKopirajGeometriju, L"", 166, y, 16, 14);
    s.DodajGrupu(ZA_PREVOD(L"Geometrijski podaci"), 5, 2, 184, y + 18);
    s.DodajDugme(kPrethodno, ZA_PREVOD(L"Prethodno"), 12, 130, 80);
    s.DodajDugme(kSledece, ZA_PREVOD(L"Sledece"), 100, 130, 80);
    s.DodajGrupu(ZA_PREVOD(L"Tekuce polje"), 5, 118, 184, 32, kTekucePolje);
    s.DodajPregled(kPregled, 196, 6, 238, 144);

    struct SGrupaSablona
    {
        const wchar_t* naslov;
        int celik, broj, znak, oblArm, presek, kopiraj;
    };
    const SGrupaSablona grupe[] = {
        {ZA_PREVOD(L"Armatura iznad levog oslonca"), kCelikLevo, kBrojLevo, kZnakLevo, kOblArmLevo,
         kPresekLevo, kKopirajLevo},
        {ZA_PREVOD(L"Osnovna armatura  u gornjoj zoni"), kCelikGornja, kBrojGornja, kZnakGornja,
         kOblArmGornja, kPresekGornja, kKopirajGornju},
        {ZA_PREVOD(L"Armatura iznad desnog oslonca"), kCelikDesno, kBrojDesno, kZnakDesno, kOblArmDesno,
         kPresekDesno, kKopirajDesno},
        {ZA_PREVOD(L"Armatura u donjoj zoni"), kCelikDonja, kBrojDonja, kZnakDonja, kOblArmDonja, 0,
         kKopirajDonju},
    };
    // Four frames of height 44 at a step of 46 stand at 154, 200, 246 and 292; the last ends at
    // 336, so a fifth would run past the 342 given to Zavrsi.
    y = 154;
    for (const SGrupaSablona& g : grupe)
    {
        s.DodajKombo(g.celik, 12, y + 12, 56);
        s.DodajPolje(g.broj, 72, y + 12, 26);
        s.DodajTekst(g.znak, L"", 102, y + 14, 30);
        s.DodajKombo(g.oblArm, 134, y + 12, 48);
        // The bottom bars have 0 here, as they have no section of their own to switch on.
        if (g.presek) s.DodajPotvrdu(g.presek, ZA_PREVOD(L"Presek"), 12, y + 28, 80, BS_AUTOCHECKBOX);
        s.DodajDugme(g.kopiraj, L"", 166, y + 27, 16, 14);
        s.DodajGrupu(g.naslov, 5, y, 184, 44);
        y += 46;
    }
    // The shape buttons need consecutive ids, because OnCommand gets the shape as id - kOblik1 and
    // Prikazi marks the button by the same index.
    for (int i = 0; i < kBrojOblika; ++i)
        s.DodajPotvrdu(kOblik1 + i, L"", 203 + 24 * i, 166, 22, BS_AUTOCHECKBOX | BS_PUSHLIKE | BS_ICON);
    s.DodajGrupu(ZA_PREVOD(L"Oblik"), 196, 154, 238, 30);
    s.DodajKombo(kCelikUzengije, 203, 200, 56);
    s.DodajTekst(kZnakUzengije, L"", 263, 202, 12);
    s.DodajKombo(kOblArmUzengije, 277, 200, 48);
    s.DodajTekst(kKosaCrta, L"$$/", 329, 202, 6);
    s.DodajPolje(kRazmakUzengija, 338, 200, 44);
    s.DodajDugme(kMeriRazmak, meri, 412, 199, 14, 14, 0);
    s.DodajPotvrdu(kProguscenje, ZA_PREVOD(L"Proguscenje"), 203, 220, 90, BS_AUTOCHECKBOX);
    s.DodajPolje(kRazmakProguscenja, 338, 218, 44);
    s.DodajDugme(kMeriProguscenje, meri, 412, 217, 14, 14, 0);
    s.DodajDugme(kKopirajUzengije, L"", 412, 233, 16, 14);
    s.DodajGrupu(ZA_PREVOD(L"Poprecna armatura"), 196, 188, 238, 62);
    s.DodajKombo(kSkupovi, 203, 266, 110, CBS_DROPDOWNLIST);
    s.DodajDugme(kSnimi, ZA_PREVOD(L"Snimi"), 318, 265, 54);
    s.DodajDugme(kBrisi, ZA_PREVOD(L"Brisi"), 376, 265, 54);
    s.DodajGrupu(L"", 196, 254, 238, 30);
    s.Zavrsi(module, 342, true, ZA_PREVOD(L"Napred"));
}

void CKontGreda3Dlg::DoDataExchange(CDataExchange* dx)
{
    CStranicaKontGrede::DoDataExchange(dx);
    DDX_Control(dx, kDuzina, m_edDuzina);
    DDX_Control(dx, kSirina, m_edSirina);
    DDX_Control(dx, kVisina, m_edVisina);
    DDX_Control(dx, kLeviOslonac, m_edLeviOslonac);
    DDX_Control(dx, kDesniOslonac, m_edDesniOslonac);
    DDX_Control(dx, kPregled, m_pregled);
    for (int i = 0; i < kBrojOblika; ++i)
        DDX_Control(dx, kOblik1 + i, m_btnOblik[i]);
    for (int i = 0; i < 6; ++i)
        DDX_Control(dx, kKopiraj[i], m_btnKopiraj[i]);
    // Three parallel lists in the order of the EGrupa values; a row out of place would tie a combo
    // to the steel of another group.
    const int celici[] = {kCelikUzengije, kCelikGornja, kCelikLevo, kCelikDesno, kCelikDonja};
    const int oblArm[] = {kOblArmUzengije, kOblArmGornja, kOblArmLevo, kOblArmDesno, kOblArmDonja};
    const int znakovi[] = {kZnakUzengije, kZnakGornja, kZnakLevo, kZnakDesno, kZnakDonja};
    for (int g = 0; g < egBrojGrupa; ++g)
    {
        DDX_Control(dx, celici[g], m_grupe[g].celik);
        DDX_Control(dx, oblArm[g], m_grupe[g].oblArm);
        DDX_Control(dx, znakovi[g], m_znakovi[g]);
    }
    DDX_Control(dx, kBrojLevo, m_edBrojLevo);
    DDX_Control(dx, kBrojGornja, m_edBrojGornja);
    DDX_Control(dx, kBrojDesno, m_edBrojDesno);
    DDX_Control(dx, kBrojDonja, m_edBrojDonja);
    DDX_Control(dx, kRazmakUzengija, m_edRazmakUzengija);
    DDX_Control(dx, kRazmakProguscenja, m_edRazmakProguscenja);
    DDX_Control(dx, kNazad, m_btnNazad);
    DDX_Control(dx, kNapred, m_btnNapred);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    m_skupovi.DoDataExchange(dx);
}

// Gives a changeable reference into the record although the method is const. m_nPolje must be a
// valid span: Idi refuses others, and OnConfigChanged resets it before this is called.
CPoljeGrede& CKontGreda3Dlg::Polje() const
{
    return m_pGreda->DajPolje(m_nPolje);
}

BOOL CKontGreda3Dlg::OnInitDialog()
{
    PocniStranicu(nullptr, &m_propis);
    // The groups of bars follow the stirrups in EGrupa, so the loop starts at egGornja. Bars are
    // written as a count times a diameter, stirrups with the diameter sign alone.
    for (int g = egGornja; g < egBrojGrupa; ++g)
        m_znakovi[g].SetWindowText(L"X    \u00D8");
    m_znakovi[egUzengije].SetWindowText(L"\u00D8");
    m_skupovi.OnInitDialog();

    // A measured length, in metres by the drawing's units; a refused one changes nothing.
    const double izmereno = m_dIzmerenaDuzina * m_dMetaraPoJedinici;
    CPoljeGrede& p = Polje();
    int neStaju = 0;
    switch (m_nRezultat)
    {
    case erMeriDuzinu:
        if (Razlicito(izmereno, p.m_dDuzina))
            m_pGreda->PostaviDuzinuPolja(m_nPolje, izmereno, neStaju, CToler::gDefltTol);
        break;
    case erMeriSirinu:
        if (Razlicito(izmereno, p.m_dSirina)) m_pGreda->PostaviSirinuPolja(m_nPolje, izmereno);
        break;
    case erMeriVisinu:
        if (Razlicito(izmereno, p.m_dVisina))
            m_pGreda->PostaviVisinuPolja(m_nPolje, izmereno, neStaju, CToler::gDefltTol);
        break;
    case erMeriLeviOslonac:
        if (Razlicito(izmereno, p.m_dSirinaLevogOslonca))
            m_pGreda->PostaviLeviOslonac(m_nPolje, izmereno, neStaju, CToler::gDefltTol);
        break;
    case erMeriDesniOslonac:
        if (Razlicito(izmereno, p.m_dSirinaDesnogOslonca))
            m_pGreda->PostaviDesniOslonac(m_nPolje, izmereno, neStaju, CToler::gDefltTol);
        break;
    default:
        break;
    }

    m_btnNazad.SetIcon(CButtonST::hIconLevo);
    m_btnNapred.SetIcon(CButtonST::hIconDesno);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);
    // The length edit takes what the record takes, so that a longer picked span survives it.
    PodesiDuzinu(m_edDuzina, 0.05, 50);
    PodesiDuzinu(m_edSirina, 0.01, 5);
    PodesiDuzinu(m_edVisina, 0.01, 5);
    PodesiDuzinu(m_edLeviOslonac, 0.02, 3);
    PodesiDuzinu(m_edDesniOslonac, 0.02, 3);
    PodesiDuzinu(m_edRazmakUzengija, 0.02, 2);
    PodesiDuzinu(m_edRazmakProguscenja, 0.02, 2);
    m_edBrojLevo.SetRange(0, 50);
    m_edBrojGornja.SetRange(0, 50);
    m_edBrojDesno.SetRange(0, 50);
    // The bottom zone must have at least one bar, while the base top zone may have none.
    m_edBrojDonja.SetRange(1, 50);
    // These two buttons have no measure handling in OnCommand.
    for (int id : {kMeriRazmak, kMeriProguscenje})
        GetDlgItem(id)->ShowWindow(SW_HIDE);

    Prikazi(true);
    // After Prikazi(true), which passes the stored steel and diameter of each group to its combos
    // and to g.precnik. PromenaCelika looks for g.precnik in the refilled list, so running it
    // earlier would match against a diameter that was not set.
    for (SGrupa& g : m_grupe)
        PromenaCelika(g);
    m_pregled.SetZoomAllGabarit(1);
    const HICON ikone[kBrojOblika] = {CButtonST::hIconGredaOblik1, CButtonST::hIconGredaOblik2,
                                      CButtonST::hIconGredaOblik3, CButtonST::hIconGredaOblik4,
                                      CButtonST::hIconGredaOblik5, CButtonST::hIconGredaOblik6,
                                      CButtonST::hIconGredaOblik7};
    for (int i = 0; i < kBrojOblika; ++i)
        m_btnOblik[i].SetIcon(ikone[i]);
    for (CButtonST& b : m_btnKopiraj)
        b.SetIcon(CButtonST::hApplyToAll);
    return TRUE;
}

// Without potpuno it refreshes the numeric fields alone, which is enough after a change that
// touches nothing else. The full form also sets the navigation, title, shapes, section boxes and
// steel combos, and is needed when the span or the record changes.
void CKontGreda3Dlg::Prikazi(bool potpuno)
{
    CPoljeGrede& p = Polje();
    const int n = m_pGreda->GetBrojPolja();
    m_edDuzina.SetValue(p.m_dDuzina, true);
    m_edSirina.SetValue(p.m_dSirina, true);
    m_edVisina.SetValue(p.m_dVisina, true);
    m_edLeviOslonac.SetValue(p.m_dSirinaLevogOslonca, true);
    m_edDesniOslonac.SetValue(p.m_dSirinaDesnogOslonca, true);
    m_edRazmakUzengija.SetValue(p.m_dRazmakUzengija, true);
    m_edRazmakProguscenja.SetValue(p.m_dRazmakProguscenja, true);
    m_edBrojGornja.SetValue(p.m_nBrojGornja, true);
    // An inner support, or one a cantilever hangs at, carries bars.
    m_edBrojLevo.SetRange(m_nPolje > 0 || m_pGreda->m_bLevaKonzola ? 1 : 0, 50);
    m_edBrojDesno.SetRange(m_nPolje < n - 1 || m_pGreda->m_bDesnaKonzola ? 1 : 0, 50);
    m_edBrojLevo.SetValue(p.m_nBrojLevo, true);
    m_edBrojDesno.SetValue(p.m_nBrojDesno, true);
    m_edBrojDonja.SetValue(p.m_nBrojDonja, true);
    if (!potpuno) return;

    Omoguci(kPrethodno, m_nPolje > 0);
    Omoguci(kSledece, m_nPolje < n - 1);
    // With one span there is nothing to copy to.
    for (int id : kKopiraj)
        Omoguci(id, n > 1);
    CString naslov;
    naslov.Format(L"%s: %d / %d", gPyLang.Do(ZA_PREVOD(L"Tekuce polje")), m_nPolje + 1, n);
    SetDlgItemText(kTekucePolje, naslov);
    for (int i = 0; i < kBrojOblika; ++i)
        m_btnOblik[i].SetCheck(i == p.m_nOblikUzengije);
    const struct
    {
        int id;
        int CPoljeGrede::*flag;
        int broj;
    } preseci[] = {{kPresekLevo, &CPoljeGrede::m_bPresekLevo, p.m_nBrojLevo},
                   {kPresekGornja, &CPoljeGrede::m_bPresekGornja, p.m_nBrojGornja},
                   {kPresekDesno, &CPoljeGrede::m_bPresekDesno, p.m_nBrojDesno}};
    for (const auto& s : preseci)
    {
        // Showing the page also writes here: a group without bars loses its stored section flag,
        // so no section is asked for where no bars exist. When the count rises again, the box is
        // enabled but stays off until ticked.
        if (s.broj == 0) p.*s.flag = 0;
        Cekiraj(s.id, p.*s.flag);
        Omoguci(s.id, s.broj > 0);
    }
    SGrupa& u = m_grupe[egUzengije];
    CMisc::SetKontroleArmature(m_propis, p.*u.strCelik, p.*u.strOblArm, -100, -100, u.celik, u.oblArm,
                               u.celik, u.oblArm, u.precnik);
    Cekiraj(kProguscenje, p.m_bProguscenje);
    // The spacing has a meaning only while the option is on, so its field follows the box; the
    // stored value is kept when the option goes off.
    Omoguci(kRazmakProguscenja, p.m_bProguscenje != 0);
    for (int g : {egGornja, egLevo, egDesno, egDonja})
        CMisc::SetKontroleArmature(m_propis, p.*m_grupe[g].strCelik, p.*m_grupe[g].strOblArm, -100, -100,
                                   m_grupe[g].celik, m_grupe[g].oblArm, m_grupe[g].celik, m_grupe[g].oblArm,
                                   m_grupe[g].precnik);
}

// Support bars are set through the beam, with the span index, and not through the span's own
// setter. The names are taken from the span, so a caller that changes the steel or diameter has to
// store them there first, as PromenaCelika and PromenaOblArm do.
void CKontGreda3Dlg::PostaviOslonac(EGrupa g, int broj)
{
    const CPoljeGrede& p = Polje();
    if (g == egLevo)
        m_pGreda->PostaviGornjuArmaturuLevogOslonca(m_nPolje, p.m_strCelikLevo, p.m_strOblArmLevo, broj);
    else
        m_pGreda->PostaviGornjuArmaturuDesnogOslonca(m_nPolje, p.m_strCelikDesno, p.m_strOblArmDesno, broj);
}

// Takes over the chosen steel and refills the diameters it offers, keeping the old diameter where
// the new steel has it. Combo indices and steel list indices are the same, hence the bound check
// before use; with no valid choice the diameter list is left empty and the record unchanged.
void CKontGreda3Dlg::PromenaCelika(SGrupa& g)
{
    CPoljeGrede& p = Polje();
    const int c = g.celik.GetCurSel();
    g.oblArm.ResetContent();
    if (c < 0 || c >= m_propis.m_celikItemArr.GetSize()) return;
    const CCelikItem& celik = m_propis.m_celikItemArr[c];
    p.*g.strCelik = celik.GetNaziv();
    int izabran = -1;
    for (int i = 0; i < celik.m_oaiArr.GetSize(); ++i)
    {
        g.oblArm.AddString(celik.m_oaiArr[i].GetNaziv());
        if (CToler::Jednaki(celik.m_oaiArr[i].GetPrecnik(), g.precnik, CToler::gDefltTol)) izabran = i;
    }
    if (celik.m_oaiArr.GetSize())
    {
        // Example: a group at diameter 12 whose new steel offers 8, 10 and 14 goes to 8, the
        // first. A steel without diameters leaves the old diameter in the record.
        if (izabran < 0) izabran = 0;
        g.oblArm.SetCurSel(izabran);
        g.precnik = celik.m_oaiArr[izabran].GetPrecnik();
        p.*g.strOblArm = celik.m_oaiArr[izabran].GetNaziv();
    }
    // The group is recognised by its address, so callers must pass an element of m_grupe, not a
    // copy.
    if (&g == &m_grupe[egLevo]) PostaviOslonac(egLevo, p.m_nBrojLevo);
    if (&g == &m_grupe[egDesno]) PostaviOslonac(egDesno, p.m_nBrojDesno);
}

void CKontGreda3Dlg::PromenaOblArm(SGrupa& g)
{
    const int c = g.celik.GetCurSel(), o = g.oblArm.GetCurSel();
    if (c < 0 || c >= m_propis.m_celikItemArr.GetSize()) return;
    const CCelikItem& celik = m_propis.m_celikItemArr[c];
    if (o < 0 || o >= celik.m_oaiArr.GetSize()) return;
    CPoljeGrede& p = Polje();
    // The steel is written again with the diameter, so the pair in the record always matches the
    // two combos.
    p.*g.strCelik = celik.GetNaziv();
    p.*g.strOblArm = celik.m_oaiArr[o].GetNaziv();
    g.precnik = celik.m_oaiArr[o].GetPrecnik();
    if (&g == &m_grupe[egLevo]) PostaviOslonac(egLevo, p.m_nBrojLevo);
    if (&g == &m_grupe[egDesno]) PostaviOslonac(egDesno, p.m_nBrojDesno);
}

void CKontGreda3Dlg::OnEditNKillFocus(int id)
{
    CPoljeGrede& p = Polje();
    int neStaju = 0;
    // Set for the counts of top bars, on which the section boxes depend: a count falling to 0 has
    // to clear and disable its box. The bottom bars have no such box.
    bool potpuno = false;
    // A dimension is set only when it changed; an unchanged one leaves the record alone.
    auto promena = [](const CEditDoubleWithRange& e, double stored)
    { return Razlicito(e.GetValue(), stored); };
    bool prihvaceno = true;
    switch (id)
    {
    case kDuzina:
        // Returns without touching controls or preview, so moving through the fields with Tab
        // causes no redraw.
        if (!promena(m_edDuzina, p.m_dDuzina)) return;
        prihvaceno =
            m_pGreda->PostaviDuzinuPolja(m_nPolje, m_edDuzina.GetValue(), neStaju, CToler::gDefltTol);
        break;
    case kSirina:
        if (!promena(m_edSirina, p.m_dSirina)) return;
        prihvaceno = m_pGreda->PostaviSirinuPolja(m_nPolje, m_edSirina.GetValue());
        break;
    case kVisina:
        if (!promena(m_edVisina, p.m_dVisina)) return;
        prihvaceno =
            m_pGreda->PostaviVisinuPolja(m_nPolje, m_edVisina.GetValue(), neStaju, CToler::gDefltTol);
        break;
    case kLeviOslonac:
        if (!promena(m_edLeviOslonac, p.m_dSirinaLevogOslonca)) return;
        prihvaceno =
            m_pGreda->PostaviLeviOslonac(m_nPolje, m_edLeviOslonac.GetValue(), neStaju, CToler::gDefltTol);
        break;
    case kDesniOslonac:
        if (!promena(m_edDesniOslonac, p.m_dSirinaDesnogOslonca)) return;
        prihvaceno =
            m_pGreda->PostaviDesniOslonac(m_nPolje, m_edDesniOslonac.GetValue(), neStaju, CToler::gDefltTol);
        break;
    case kRazmakUzengija:
        if (!promena(m_edRazmakUzengija, p.m_dRazmakUzengija)) return;
        prihvaceno = p.SetRazmakUzengija(m_edRazmakUzengija.GetValue());
        break;
    case kRazmakProguscenja:
        if (!promena(m_edRazmakProguscenja, p.m_dRazmakProguscenja)) return;
        prihvaceno = p.SetRazmakProguscenja(m_edRazmakProguscenja.GetValue());
        break;
    case kBrojGornja:
        prihvaceno = p.SetBrojGornja(m_edBrojGornja.GetValue());
        potpuno = true;
        break;
    case kBrojLevo:
        prihvaceno = m_pGreda->PostaviGornjuArmaturuLevogOslonca(m_nPolje, p.m_strCelikLevo,
                                                                 p.m_strOblArmLevo, m_edBrojLevo.GetValue());
        potpuno = true;
        break;
    case kBrojDesno:
        prihvaceno = m_pGreda->PostaviGornjuArmaturuDesnogOslonca(
            m_nPolje, p.m_strCelikDesno, p.m_strOblArmDesno, m_edBrojDesno.GetValue());
        potpuno = true;
        break;
    case kBrojDonja:
        prihvaceno = p.SetBrojDonja(m_edBrojDonja.GetValue());
        break;
    default:
        return;
    }
    // A refused value gives way to the stored one.
    Prikazi(potpuno && prihvaceno);
    if (prihvaceno) m_pregled.RequestRedraw();
}

void CKontGreda3Dlg::OnConfigChanged(CConfigCtrlGroup*)
{
    // The chosen set may have fewer spans, so page and preview go back to the first one before
    // anything reads the current span. The preview is zoomed anew because the whole beam may have
    // changed.
    m_nPolje = 0;
    m_pregled.PostaviTekuciDeo(0);
    m_pGreda->ValidateSteelGrades();
    Prikazi(true);
    m_pregled.SetZoomAllGabarit(1);
}

void CKontGreda3Dlg::Idi(int polje)
{
    const int n = m_pGreda->GetBrojPolja();
    // Steps beyond the first or last span are ignored, so the callers can pass m_nPolje - 1 and
    // m_nPolje + 1 unchecked.
    if (polje < 0 || polje >= n) return;
    m_nPolje = polje;
    Prikazi(true);
    m_pregled.PostaviTekuciDeo(m_nPolje);
    m_pregled.RequestRedraw();
    // At either end Prikazi has just disabled the button that was pressed. The focus moves to the
    // opposite one, since a disabled control with the focus would leave the keyboard without
    // effect.
    if (m_nPolje == 0 && n > 1) GotoDlgCtrl(GetDlgItem(kSledece));
    if (m_nPolje == n - 1 && n > 1) GotoDlgCtrl(GetDlgItem(kPrethodno));
}

// Asks once before the copying, as it overwrites data in the other spans. The extra sentence about
// support widths appears when the left and right supports of the current span differ; an answer
// other than yes stops the copy.
bool CKontGreda3Dlg::Potvrdi(bool razliciteSirine)
{
    CString pitanje = gPyLang.Do(
        ZA_PREVOD(L"Podaci iz tekuceg polja bice dodeljeni svim ostalim poljima. Zelite li da nastavite ?"));
    if (razliciteSirine)
        pitanje = CString(L"$$") + pitanje + L"\n" +
                  gPyLang.Do(ZA_PREVOD(L"Osloncima ce biti dodeljena sirina desnog oslonca."));
    return CStavrixMessageBox::MessageBoxW(pitanje, gPyLang.Do(ZA_PREVOD(L"Upozorenje")),
                                           MB_YESNO | MB_ICONWARNING) == IDYES;
}

void CKontGreda3Dlg::KopirajGeometriju()
{
    // A copy of the current span, since its right support is written in the second loop as well.
    // The stirrup shape travels with the geometry, not with the stirrup steel.
    const CPoljeGrede t = Polje();
    const int n = m_pGreda->GetBrojPolja();
    for (int j = 0; j < n; ++j)
    {
        if (j == m_nPolje) continue;
        CPoljeGrede& p = m_pGreda->DajPolje(j);
        p.SetDuzina(t.m_dDuzina);
        p.SetVisina(t.m_dVisina);
        p.SetSirina(t.m_dSirina);
        p.m_nOblikUzengije = t.m_nOblikUzengije;
        p.SetSirinaLevogOslonca(t.m_dSirinaDesnogOslonca);
    }
    // Both spans at an inner support must give it one width. Example: three spans, the middle one
    // current with supports 0.3 and 0.4. The first gets left 0.4 and right 0.3, the last 0.4 on
    // both sides, so the shared supports agree at 0.3 and 0.4. When the first span is current, no
    // j equals -1 and every right support gets the right width.
    for (int j = 0; j < n; ++j)
        m_pGreda->DajPolje(j).SetSirinaDesnogOslonca(j == m_nPolje - 1 ? t.m_dSirinaLevogOslonca
                                                                       : t.m_dSirinaDesnogOslonca);
    // The copied secondary beams must fit each span as every other change of them must; a span
    // they do not fit keeps its own.
    CString odbijena;
    std::vector<int> odbijene;
    // Has to follow the lengths set above, because the secondary beams are checked against the
    // span they go into.
    for (int j = 0; j < n; ++j)
        if (j != m_nPolje && !m_pGreda->PostaviSekundarneGredeProvereno(j, t.m_arrSekundarneGrede, odbijene,
                                                                        CToler::gDefltTol))
        {
            CString broj;
            // Collects the numbers as the page title counts them, from 1: refusals at indices 0
            // and 2 give "1, 3".
            broj.Format(odbijena.IsEmpty() ? L"%d" : L", %d", j + 1);
            odbijena += broj;
        }
    if (!odbijena.IsEmpty())
        CStavrixMessageBox::MessageBoxW(
            CString(L"$$") + gPyLang.Do(ZA_PREVOD(L"Sekundarne grede nisu dodeljene poljima:")) + L" " +
                odbijena,
            gPyLang.Do(ZA_PREVOD(L"Upozorenje")), MB_OK | MB_ICONWARNING);
}

void CKontGreda3Dlg::Kopiraj(int dugme)
{
    // Taken by value because the loop also passes through the current span and writes its opposite
    // support.
    const CPoljeGrede t = Polje();
    if (!Potvrdi(dugme == kKopirajGeometriju && Razlicito(t.m_dSirinaLevogOslonca, t.m_dSirinaDesnogOslonca)))
        return;
    const int n = m_pGreda->GetBrojPolja();
    if (dugme == kKopirajGeometriju) KopirajGeometriju();
    for (int j = 0; j < n && dugme != kKopirajGeometriju; ++j)
    {
        CPoljeGrede& p = m_pGreda->DajPolje(j);
        const bool ostalo = j != m_nPolje;
        switch (dugme)
        {
        case kKopirajLevo:
            // The bars of the left support go to both supports of every span; in the current span
            // the left one is the source, so its right one alone is written. Names follow only
            // when the count was accepted, so that count, steel and diameter stay one set. The
            // section flag is copied in either case.
            if (ostalo && p.SetBrojLevo(t.m_nBrojLevo))
                p.m_strCelikLevo = t.m_strCelikLevo, p.m_strOblArmLevo = t.m_strOblArmLevo;
            if (ostalo) p.m_bPresekLevo = t.m_bPresekLevo;
            if (p.SetBrojDesno(t.m_nBrojLevo))
                p.m_strCelikDesno = t.m_strCelikLevo, p.m_strOblArmDesno = t.m_strOblArmLevo;
            p.m_bPresekDesno = t.m_bPresekLevo;
            break;
        case kKopirajDesno:
            // The mirror of the case above: the right support is the source and the current span
            // changes on its left.
            if (ostalo && p.SetBrojDesno(t.m_nBrojDesno))
                p.m_strCelikDesno = t.m_strCelikDesno, p.m_strOblArmDesno = t.m_strOblArmDesno;
            if (ostalo) p.m_bPresekDesno = t.m_bPresekDesno;
            if (p.SetBrojLevo(t.m_nBrojDesno))
                p.m_strCelikLevo = t.m_strCelikDesno, p.m_strOblArmLevo = t.m_strOblArmDesno;
            p.m_bPresekLevo = t.m_bPresekDesno;
            break;
        case kKopirajGornju:
            if (!ostalo) break;
            if (p.SetBrojGornja(t.m_nBrojGornja))
                p.m_strCelikGornja = t.m_strCelikGornja, p.m_strOblArmGornja = t.m_strOblArmGornja;
            p.m_bPresekGornja = t.m_bPresekGornja;
            break;
        case kKopirajDonju:
            if (ostalo && p.SetBrojDonja(t.m_nBrojDonja))
                p.m_strCelikDonja = t.m_strCelikDonja, p.m_strOblArmDonja = t.m_strOblArmDonja;
            break;
        case kKopirajUzengije:
            if (!ostalo) break;
            p.m_strCelikUzengije = t.m_strCelikUzengije;
            p.m_strOblArmUzengije = t.m_strOblArmUzengije;
            p.SetRazmakUzengija(t.m_dRazmakUzengija);
            p.m_bProguscenje = t.m_bProguscenje;
            // Where the option is off in the source, the other spans keep their own spacing for
            // it.
            if (t.m_bProguscenje) p.SetRazmakProguscenja(t.m_dRazmakProguscenja);
            break;
        default:
            break;
        }
    }
    // The current span may have changed too, at its opposite support, so the page is shown in full
    // and not just the preview.
    Prikazi(true);
    m_pregled.SetZoomAllGabarit(1);
}

BOOL CKontGreda3Dlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    // The steel and diameter combos are found by comparing ids with the controls in the groups, so
    // a group added to m_grupe needs no case of its own. The combo of saved sets matches none and
    // goes on to the base class.
    for (SGrupa& g : m_grupe)
        if (kod == CBN_SELCHANGE && (id == g.celik.GetDlgCtrlID() || id == g.oblArm.GetDlgCtrlID()))
        {
            if (id == g.celik.GetDlgCtrlID())
                PromenaCelika(g);
            else
                PromenaOblArm(g);
            // The numeric refresh is enough here, as the handlers have already set the combos and
            // the record.
            Prikazi(false);
            m_pregled.RequestRedraw();
            return TRUE;
        }
    if (kod != BN_CLICKED) return CStranicaKontGrede::OnCommand(wParam, lParam);
    CPoljeGrede& p = Polje();
    if (id >= kOblik1 && id < kOblik1 + kBrojOblika)
    {
        if (id - kOblik1 != p.m_nOblikUzengije) m_pGreda->PostaviOblikUzengije(m_nPolje, id - kOblik1);
        // The buttons are automatic check boxes, so a click on the chosen shape releases it and a
        // click on another leaves two pressed. The full refresh presses exactly the stored one
        // again, also when the shape did not change.
        Prikazi(true);
        m_pregled.RequestRedraw();
        return TRUE;
    }
    for (int k : kKopiraj)
        if (id == k)
        {
            Kopiraj(id);
            return TRUE;
        }
    switch (id)
    {
    case kPresekLevo:
        // The preview shows no sections, so the flag is stored without a redraw.
        p.m_bPresekLevo = Cekiran(kPresekLevo);
        return TRUE;
    case kPresekGornja:
        p.m_bPresekGornja = Cekiran(kPresekGornja);
        return TRUE;
    case kPresekDesno:
        p.m_bPresekDesno = Cekiran(kPresekDesno);
        return TRUE;
    case kProguscenje:
        p.m_bProguscenje = Cekiran(kProguscenje);
        Prikazi(true);
        m_pregled.RequestRedraw();
        return TRUE;
    case kPrethodno:
        Idi(m_nPolje - 1);
        return TRUE;
    case kSledece:
        Idi(m_nPolje + 1);
        return TRUE;
    case kSekundarne:
        // The dialog works on the record itself, so the preview is drawn again when it closes,
        // whatever its outcome.
        CKontGredaSekGrDlg::Uredi(m_nPolje, *m_pGreda, this);
        m_pregled.RequestRedraw();
        return TRUE;
    case kMeriDuzinu:
        // The modal page has to close before a length can be picked in the drawing. Each button
        // leaves its own answer, by which OnInitDialog knows the dimension to set when the page
        // returns.
        Zatvori(erMeriDuzinu);
        return TRUE;
    case kMeriSirinu:
        Zatvori(erMeriSirinu);
        return TRUE;
    case kMeriVisinu:
        Zatvori(erMeriVisinu);
        return TRUE;
    case kMeriLeviOslonac:
        Zatvori(erMeriLeviOslonac);
        return TRUE;
    case kMeriDesniOslonac:
        Zatvori(erMeriDesniOslonac);
        return TRUE;
    case kNazad:
        // Going back skips the check made by Napred, so unfinished reinforcement does not hold the
        // user on this page; the record keeps what was entered.
        Zatvori(erNazad);
        return TRUE;
    case kNapred:
        Napred();
        return TRUE;
    case kPodrazumevano:
        return TRUE;
    default:
        return CStranicaKontGrede::OnCommand(wParam, lParam);
    }
}

void CKontGreda3Dlg::Napred()
{
    m_nRezultat = erNapred;
    // Part codes as in the preview: -2 the right cantilever, -1 the left one, then the spans. A
    // beam with two spans is checked as -2, -1, 0, 1. The first part that fails shows the message
    // and keeps the page open.
    std::vector<int> delovi = {-2, -1};
    for (int i = 0; i < m_pGreda->GetBrojPolja(); ++i)
        delovi.push_back(i);
    for (int deo : delovi)
        if (!m_pGreda->ProveriGornjuArmaturu(deo))
        {
            CStavrixMessageBox::MessageBoxW(gPyLang.Do(ZA_PREVOD(L"Gornja zona")),
                                            gPyLang.Do(ZA_PREVOD(L"Greska")), MB_OK);
            return;
        }
    Zatvori(erNapred);
}
