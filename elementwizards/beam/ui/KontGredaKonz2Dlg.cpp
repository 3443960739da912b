/*
 * Runs the cantilever page as a thin layer over the record of the current beam: an accepted edit,
 * list choice or click goes straight into it, and Prikazi then fills the controls from it again.
 * The same code serves both sides, with m_nLeva choosing the cantilever and Deo() giving its part
 * number, -1 or -2. To measure a dimension the page closes with a pick code; when it opens again,
 * OnInitDialog applies the measured length according to that code before anything is shown. The
 * three bar groups share their code through SGrupa, whose member pointers say which names of the
 * record a group writes.
 */
#include "elementwizards/beam/ui/KontGredaKonz2Dlg.h"
#include "elementwizards/beam/ui/KontGredaSekGrDlg.h"
#include "elementwizards/beam/SkupoviKontGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "command/core/Misc.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Toler.h"
#include "uicontrols/StavrixMessageBox.h"

namespace
{
// Indices into m_grupe, which has exactly three places; a further group needs a larger array and
// its own member pointers in the constructor.
enum
{
    kGornja,
    kDonja,
    kUzengije
};
} // namespace

// Any non-zero leva is stored as 1, because m_nLeva is later handed on as an argument to
// DajKonzolu and the dimension setters and not only tested. The page writes through the record
// from getW, while the preview reads the one from getR.
CKontGredaKonz2Dlg::CKontGredaKonz2Dlg(CConfigSetKontGreda* skupovi, int leva, CWnd* parent)
    : CStranicaKontGrede(IDD, &skupovi->getW(), parent), m_pregled(&skupovi->getR()), m_nLeva(leva ? 1 : 0)
{
    m_pregled.PostaviVrstuPrikaza(m_nLeva ? CEditWithGCKontGreda::evpLevaKonzola
                                          : CEditWithGCKontGreda::evpDesnaKonzola);
    m_pregled.PostaviTekuciDeo(Deo());
    // Member pointers and not references: Konzola() is looked up anew at each use, and
    // k.*g.strCelik then reaches the right field of whichever cantilever it returns.
    m_grupe[kGornja].strCelik = &CKonzolaGrede::m_strCelikGornja;
    m_grupe[kGornja].strOblArm = &CKonzolaGrede::m_strOblArmGornja;
    m_grupe[kDonja].strCelik = &CKonzolaGrede::m_strCelikDonja;
    m_grupe[kDonja].strOblArm = &CKonzolaGrede::m_strOblArmDonja;
    m_grupe[kUzengije].strCelik = &CKonzolaGrede::m_strCelikUzengije;
    m_grupe[kUzengije].strOblArm = &CKonzolaGrede::m_strOblArmUzengije;
}

void CKontGredaKonz2Dlg::RegistrujResurse(HINSTANCE module)
{
    // A control added to this template needs its line in DoDataExchange too, since the page works
    // through the bound members.
    CSablonStraniceKontGrede s(IDD, ZA_PREVOD(L"Kontinualna greda - konzola"), 440, 262, 50);
    const wchar_t* meri = L"$$! ";
    s.DodajTekst(-1, ZA_PREVOD(L"Duzina konzole"), 8, 16, 72);
    s.DodajPolje(kDuzina, 82, 14, 44);
    s.DodajDugme(kMeriDuzinu, meri, 168, 13, 14, 14);
    s.DodajTekst(-1, ZA_PREVOD(L"Sirina grede"), 8, 32, 72);
    s.DodajPolje(kSirina, 82, 30, 44);
    s.DodajDugme(kMeriSirinu, meri, 168, 29, 14, 14);
    s.DodajTekst(-1, ZA_PREVOD(L"Visina grede"), 8, 48, 72);
    s.DodajPolje(kVisina, 82, 46, 44);
    s.DodajDugme(kMeriVisinu, meri, 168, 45, 14, 14);
    s.DodajDugme(kSekundarne, ZA_PREVOD(L"Sekundarne grede"), 12, 64, 170);
    s.DodajGrupu(ZA_PREVOD(L"Geometrijski podaci"), 5, 2, 184, 82);
    s.DodajPregled(kPregled, 196, 6, 238, 122);
    // The shape buttons take consecutive ids from kOblik1, 26324 to 26330 for the seven shapes,
    // and OnCommand gets the shape back as id - kOblik1. The next number, 26331, is already
    // kCelikUzengije, so an eighth shape would need a new id range.
    for (int i = 0; i < kBrojOblika; ++i)
        s.DodajPotvrdu(kOblik1 + i, L"", 12 + 24 * i, 98, 22, BS_AUTOCHECKBOX | BS_PUSHLIKE | BS_ICON);
    s.DodajGrupu(ZA_PREVOD(L"Oblik"), 5, 86, 184, 28);
    s.DodajKombo(kCelikGornja, 12, 130, 56);
    s.DodajPolje(kBrojGornja, 72, 130, 26);
    s.DodajTekst(kZnakGornja, L"", 102, 132, 30);
    s.DodajKombo(kOblArmGornja, 134, 130, 48);
    s.DodajPotvrdu(kPresekKodOslonca, ZA_PREVOD(L"Presek kod oslonca"), 12, 146, 120, BS_AUTOCHECKBOX);
    s.DodajGrupu(ZA_PREVOD(L"Osnovna armatura  u gornjoj zoni"), 5, 118, 184, 42);
    s.DodajKombo(kCelikDonja, 12, 176, 56);
    s.DodajPolje(kBrojDonja, 72, 176, 26);
    s.DodajTekst(kZnakDonja, L"", 102, 178, 30);
    s.DodajKombo(kOblArmDonja, 134, 176, 48);
    s.DodajPotvrdu(kPresek, ZA_PREVOD(L"Presek"), 12, 192, 120, BS_AUTOCHECKBOX);
    s.DodajGrupu(ZA_PREVOD(L"Armatura u donjoj zoni"), 5, 164, 184, 42);
    s.DodajKombo(kCelikUzengije, 203, 148, 56);
    s.DodajTekst(kZnakUzengije, L"", 263, 150, 12);
    s.DodajKombo(kOblArmUzengije, 277, 148, 48);
    s.DodajTekst(kKosaCrta, L"$$/", 329, 150, 6);
    s.DodajPolje(kRazmakUzengija, 338, 148, 44);
    s.DodajDugme(kMeriRazmak, meri, 386, 147, 14, 14, 0);
    s.DodajPotvrdu(kProguscenje, ZA_PREVOD(L"Proguscenje"), 203, 168, 90, BS_AUTOCHECKBOX);
    s.DodajPolje(kRazmakProguscenja, 338, 166, 44);
    s.DodajDugme(kMeriProguscenje, meri, 386, 165, 14, 14, 0);
    s.DodajGrupu(ZA_PREVOD(L"Poprecna armatura"), 196, 134, 238, 52);
    s.Zavrsi(module, 240, true, ZA_PREVOD(L"Napred"));
}

void CKontGredaKonz2Dlg::DoDataExchange(CDataExchange* dx)
{
    CStranicaKontGrede::DoDataExchange(dx);
    DDX_Control(dx, kDuzina, m_edDuzina);
    DDX_Control(dx, kSirina, m_edSirina);
    DDX_Control(dx, kVisina, m_edVisina);
    DDX_Control(dx, kPregled, m_pregled);
    for (int i = 0; i < kBrojOblika; ++i)
        DDX_Control(dx, kOblik1 + i, m_btnOblik[i]);
    DDX_Control(dx, kCelikGornja, m_grupe[kGornja].celik);
    DDX_Control(dx, kOblArmGornja, m_grupe[kGornja].oblArm);
    DDX_Control(dx, kBrojGornja, m_edBrojGornja);
    DDX_Control(dx, kZnakGornja, m_znakGornja);
    DDX_Control(dx, kCelikDonja, m_grupe[kDonja].celik);
    DDX_Control(dx, kOblArmDonja, m_grupe[kDonja].oblArm);
    DDX_Control(dx, kBrojDonja, m_edBrojDonja);
    DDX_Control(dx, kZnakDonja, m_znakDonja);
    DDX_Control(dx, kCelikUzengije, m_grupe[kUzengije].celik);
    DDX_Control(dx, kOblArmUzengije, m_grupe[kUzengije].oblArm);
    DDX_Control(dx, kZnakUzengije, m_znakUzengije);
    DDX_Control(dx, kRazmakUzengija, m_edRazmakUzengija);
    DDX_Control(dx, kRazmakProguscenja, m_edRazmakProguscenja);
    DDX_Control(dx, kNazad, m_btnNazad);
    DDX_Control(dx, kNapred, m_btnNapred);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

// The result refers into the beam itself, so whatever is written through it is in the record at
// once, even though the method is const.
CKonzolaGrede& CKontGredaKonz2Dlg::Konzola() const
{
    return m_pGreda->DajKonzolu(m_nLeva);
}

// The left cantilever hangs at the first support, so the bars at the left end of span 0 count; the
// right one hangs at the last support, so the right end of the last span counts. With three spans
// that is DajPolje(2).m_nBrojDesno. Without spans the early return also keeps the index n - 1 from
// becoming -1.
bool CKontGredaKonz2Dlg::OslonacImaSipke() const
{
    const int n = m_pGreda->GetBrojPolja();
    if (n == 0) return false;
    return m_nLeva ? m_pGreda->DajPolje(0).m_nBrojLevo > 0 : m_pGreda->DajPolje(n - 1).m_nBrojDesno > 0;
}

BOOL CKontGredaKonz2Dlg::OnInitDialog()
{
    // m_propis is handed over first because Prikazi and PromenaCelika below take the steel grades
    // from it.
    PocniStranicu(m_nLeva ? ZA_PREVOD(L"Podaci za konzolu sa leve strane")
                          : ZA_PREVOD(L"Podaci za konzolu sa desne strane"),
                  &m_propis);
    m_znakGornja.SetWindowText(L"X    \u00D8");
    m_znakDonja.SetWindowText(L"X    \u00D8");
    m_znakUzengije.SetWindowText(L"\u00D8");
    for (int id : {kMeriRazmak, kMeriProguscenje})
        GetDlgItem(id)->ShowWindow(SW_HIDE);

    // A measured length, in metres by the drawing's units; a refused one changes nothing.
    const double izmereno = m_dIzmerenaDuzina * m_dMetaraPoJedinici;
    int neStaju = 0;
    // m_nRezultat still holds the code with which the page was last closed, and it tells which
    // dimension the measured length belongs to. For example, 150 drawing units at 0.01 m per unit
    // with erMeriDuzinu set a length of 1.5 m. This has to come before Prikazi, or the fields
    // would show the old dimension. Other codes leave the record alone.
    switch (m_nRezultat)
    {
    case erMeriDuzinu:
        m_pGreda->PostaviDuzinuKonzole(m_nLeva, izmereno, neStaju, CToler::gDefltTol);
        break;
    case erMeriSirinu:
        m_pGreda->PostaviSirinuKonzole(m_nLeva, izmereno);
        break;
    case erMeriVisinu:
        m_pGreda->PostaviVisinuKonzole(m_nLeva, izmereno, neStaju, CToler::gDefltTol);
        break;
    default:
        break;
    }

    m_btnNazad.SetIcon(CButtonST::hIconLevo);
    m_btnNapred.SetIcon(CButtonST::hIconDesno);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);
    PodesiDuzinu(m_edDuzina, 0.05, 50);
    PodesiDuzinu(m_edSirina, 0.01, 5);
    PodesiDuzinu(m_edVisina, 0.01, 5);
    PodesiDuzinu(m_edRazmakUzengija, 0.02, 2, false);
    PodesiDuzinu(m_edRazmakProguscenja, 0.02, 2, false);
    // The top zone may have no bars at all, and Prikazi then switches the section off; the bottom
    // zone takes at least one.
    m_edBrojGornja.SetRange(0, 50);
    m_edBrojDonja.SetRange(1, 50);
    // The order matters: icon i goes on button kOblik1 + i, which stands for value i of
    // m_nOblikUzengije.
    const HICON ikone[kBrojOblika] = {CButtonST::hIconGredaOblik1, CButtonST::hIconGredaOblik2,
                                      CButtonST::hIconGredaOblik3, CButtonST::hIconGredaOblik4,
                                      CButtonST::hIconGredaOblik5, CButtonST::hIconGredaOblik6,
                                      CButtonST::hIconGredaOblik7};
    for (int i = 0; i < kBrojOblika; ++i)
        m_btnOblik[i].SetIcon(ikone[i]);

    // Prikazi goes first, because PromenaCelika starts from the grade selected in the list and
    // from the group's remembered diameter. PromenaCelika also writes names into the record, so
    // merely opening the page can change them when the stored bar item is not found under the
    // grade.
    Prikazi();
    for (SGrupa& g : m_grupe)
        PromenaCelika(g);
    m_pregled.SetZoomAllGabarit(1);
    GotoDlgCtrl(&m_btnNapred);
    // FALSE tells the dialog manager that the focus was already placed; with TRUE it would move it
    // to its own first control.
    return FALSE;
}

// Not a pure display method: it also clears the two section switches in the record when their bars
// are gone. A cleared switch stays off when the bars come back, until the user checks it again.
void CKontGredaKonz2Dlg::Prikazi()
{
    CKonzolaGrede& k = Konzola();
    m_edDuzina.SetValue(k.m_dDuzina, true);
    m_edSirina.SetValue(k.m_dSirina, true);
    m_edVisina.SetValue(k.m_dVisina, true);
    m_edRazmakUzengija.SetValue(k.m_dRazmakUzengija, true);
    m_edRazmakProguscenja.SetValue(k.m_dRazmakProguscenja, true);
    m_edBrojGornja.SetValue(k.m_nBrojGornja, true);
    m_edBrojDonja.SetValue(k.m_nBrojDonja, true);
    // Checks the button of the stored shape and releases the others, which makes the independent
    // check boxes behave as one choice.
    for (int i = 0; i < kBrojOblika; ++i)
        m_btnOblik[i].SetCheck(i == k.m_nOblikUzengije);
    for (SGrupa& g : m_grupe)
        CMisc::SetKontroleArmature(m_propis, k.*g.strCelik, k.*g.strOblArm, -100, -100, g.celik, g.oblArm,
                                   g.celik, g.oblArm, g.precnik);
    Cekiraj(kProguscenje, k.m_bProguscenje);
    // Only the field is disabled; the stored spacing survives while the switch is off and shows
    // again later.
    Omoguci(kRazmakProguscenja, k.m_bProguscenje != 0);
    // Cleared before Cekiraj, so the box and the record agree. The section depends on the top
    // bars, though its box stands in the group of the bottom zone.
    if (k.m_nBrojGornja == 0) k.m_bPresek = 0;
    Cekiraj(kPresek, k.m_bPresek);
    Omoguci(kPresek, k.m_nBrojGornja > 0);
    const bool oslonac = OslonacImaSipke();
    if (!oslonac) k.m_bPresekKodOslonca = 0;
    Cekiraj(kPresekKodOslonca, k.m_bPresekKodOslonca);
    Omoguci(kPresekKodOslonca, oslonac);
}

// Rebuilds the bar list for the chosen grade and tries to keep the diameter. With 12 remembered
// and a grade offering 8, 10 and 12, index 2 is selected; if the grade has no 12, the first item
// is taken and 8 becomes the remembered diameter. Among items of equal diameter the last one wins,
// as the loop does not stop at a match.
void CKontGredaKonz2Dlg::PromenaCelika(SGrupa& g)
{
    CKonzolaGrede& k = Konzola();
    const int c = g.celik.GetCurSel();
    g.oblArm.ResetContent();
    // GetCurSel gives -1 when nothing is selected. The bar list is already empty by then, so no
    // items of another grade remain on show.
    if (c < 0 || c >= m_propis.m_celikItemArr.GetSize()) return;
    const CCelikItem& celik = m_propis.m_celikItemArr[c];
    k.*g.strCelik = celik.GetNaziv();
    int izabran = -1;
    for (int i = 0; i < celik.m_oaiArr.GetSize(); ++i)
    {
        g.oblArm.AddString(celik.m_oaiArr[i].GetNaziv());
        if (CToler::Jednaki(celik.m_oaiArr[i].GetPrecnik(), g.precnik, CToler::gDefltTol)) izabran = i;
    }
    // For a grade without items only the grade name has been written; the bar name and the
    // remembered diameter keep their former values.
    if (!celik.m_oaiArr.GetSize()) return;
    if (izabran < 0) izabran = 0;
    g.oblArm.SetCurSel(izabran);
    g.precnik = celik.m_oaiArr[izabran].GetPrecnik();
    k.*g.strOblArm = celik.m_oaiArr[izabran].GetNaziv();
}

// Takes both names from the lists and remembers the diameter, which a later change of grade then
// looks for.
void CKontGredaKonz2Dlg::PromenaOblArm(SGrupa& g)
{
    const int c = g.celik.GetCurSel(), o = g.oblArm.GetCurSel();
    if (c < 0 || c >= m_propis.m_celikItemArr.GetSize()) return;
    const CCelikItem& celik = m_propis.m_celikItemArr[c];
    if (o < 0 || o >= celik.m_oaiArr.GetSize()) return;
    CKonzolaGrede& k = Konzola();
    k.*g.strCelik = celik.GetNaziv();
    k.*g.strOblArm = celik.m_oaiArr[o].GetNaziv();
    g.precnik = celik.m_oaiArr[o].GetPrecnik();
}

// The fields are refilled before the redraw, since Prikazi may still change the section switches
// in the record that the preview draws.
void CKontGredaKonz2Dlg::Osvezi()
{
    Prikazi();
    m_pregled.RequestRedraw();
}

// The setters decide whether a value is accepted, and the record changes only through them. An
// accepted value leads to Osvezi because it can alter other controls as well: 0 top bars, for
// instance, disables the section box.
void CKontGredaKonz2Dlg::OnEditNKillFocus(int id)
{
    CKonzolaGrede& k = Konzola();
    int neStaju = 0;
    bool prihvaceno = true;
    switch (id)
    {
    case kDuzina:
        prihvaceno =
            m_pGreda->PostaviDuzinuKonzole(m_nLeva, m_edDuzina.GetValue(), neStaju, CToler::gDefltTol);
        break;
    case kSirina:
        prihvaceno = m_pGreda->PostaviSirinuKonzole(m_nLeva, m_edSirina.GetValue());
        break;
    case kVisina:
        prihvaceno =
            m_pGreda->PostaviVisinuKonzole(m_nLeva, m_edVisina.GetValue(), neStaju, CToler::gDefltTol);
        break;
    case kRazmakUzengija:
        prihvaceno = k.SetRazmakUzengija(m_edRazmakUzengija.GetValue());
        break;
    case kRazmakProguscenja:
        // A spacing equal to the stored one within tolerance is no edit, so neither the setter nor
        // a redraw runs.
        if (CToler::Jednaki(m_edRazmakProguscenja.GetValue(), k.m_dRazmakProguscenja, CToler::gDefltTol))
            return;
        prihvaceno = k.SetRazmakProguscenja(m_edRazmakProguscenja.GetValue());
        break;
    case kBrojGornja:
        prihvaceno = k.SetBrojGornja(m_edBrojGornja.GetValue());
        break;
    case kBrojDonja:
        prihvaceno = k.SetBrojDonja(m_edBrojDonja.GetValue());
        break;
    default:
        return;
    }
    // A refused value gives way to the stored one.
    if (!prihvaceno)
        Prikazi();
    else
        Osvezi();
}

BOOL CKontGredaKonz2Dlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    // A list change is recognised by the ids of the group's own two controls, so all three groups
    // pass through this one loop.
    for (SGrupa& g : m_grupe)
        if (kod == CBN_SELCHANGE && (id == g.celik.GetDlgCtrlID() || id == g.oblArm.GetDlgCtrlID()))
        {
            if (id == g.celik.GetDlgCtrlID())
                PromenaCelika(g);
            else
                PromenaOblArm(g);
            Osvezi();
            return TRUE;
        }
    if (kod != BN_CLICKED) return CStranicaKontGrede::OnCommand(wParam, lParam);
    CKonzolaGrede& k = Konzola();
    if (id >= kOblik1 && id < kOblik1 + kBrojOblika)
    {
        // The checked shape stays checked; another one becomes the shape.
        if (id - kOblik1 != k.m_nOblikUzengije) m_pGreda->PostaviOblikUzengije(Deo(), id - kOblik1);
        // Needed even when the shape is the same: the click has already toggled the auto check
        // box, and Prikazi presses it again from the record.
        Osvezi();
        return TRUE;
    }
    switch (id)
    {
    case kProguscenje:
        k.m_bProguscenje = Cekiran(kProguscenje);
        // The refresh enables or disables the spacing field that belongs to this switch.
        Osvezi();
        return TRUE;
    // The two section switches are only stored, as no other control on the page depends on them.
    case kPresek:
        k.m_bPresek = Cekiran(kPresek);
        return TRUE;
    case kPresekKodOslonca:
        k.m_bPresekKodOslonca = Cekiran(kPresekKodOslonca);
        return TRUE;
    case kMeriDuzinu:
        Zatvori(erMeriDuzinu);
        return TRUE;
    case kMeriSirinu:
        Zatvori(erMeriSirinu);
        return TRUE;
    case kMeriVisinu:
        Zatvori(erMeriVisinu);
        return TRUE;
    case kNazad:
        // Going back, like measuring, closes the page without the check of the top bars that
        // Napred makes.
        Zatvori(erNazad);
        return TRUE;
    case kNapred:
        Napred();
        return TRUE;
    case kSekundarne:
        CKontGredaSekGrDlg::Uredi(Deo(), *m_pGreda, this);
        // The secondary beams have no control on this page, so redrawing the preview is enough.
        m_pregled.RequestRedraw();
        return TRUE;
    case kPodrazumevano:
        return TRUE;
    default:
        return CStranicaKontGrede::OnCommand(wParam, lParam);
    }
}

// The top bars are checked only here, on the way forward, so the page can pass through incomplete
// states while it is edited. A failed check shows the message and leaves the page open with its
// data.
void CKontGredaKonz2Dlg::Napred()
{
    m_nRezultat = erNapred;
    if (!m_pGreda->ProveriGornjuArmaturu(Deo()))
    {
        CStavrixMessageBox::MessageBoxW(gPyLang.Do(ZA_PREVOD(L"Nema armature u gornjoj zoni konzole!")),
                                        gPyLang.Do(ZA_PREVOD(L"Greska")), MB_OK);
        return;
    }
    Zatvori(erNapred);
}
