/*
 * Shows and edits the general data of the beam on the first wizard page. Prikazi copies the record
 * to the controls, and the handlers write each change back through the record's setters and show
 * it again, so the record decides what stands. ProveriNaziv compares the name with the formworks
 * of the drawing and governs the quantity field and the forward button. Napred makes the named
 * formwork current and writes the concrete grade before the page closes.
 */
#include "elementwizards/beam/ui/KontGreda1Dlg.h"
#include "elementwizards/beam/SkupoviKontGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/creation/Otvoreno.h"
#include "uicontrols/StavrixMessageBox.h"

#include <memory>

// The base class and the group of saved sets work on the same CConfigSetKontGreda, so choosing a
// set changes the record this page edits. OnConfigChanged then has to refresh the controls.
CKontGreda1Dlg::CKontGreda1Dlg(CConfigSetKontGreda* skupovi, CWnd* parent)
    : CStranicaKontGrede(IDD, &skupovi->getW(), parent), m_skupovi(kSkupovi, kSnimi, kBrisi, skupovi, this),
      m_cbNaziv(this)
{
}

// Builds the dialog template in code. The control ids here must cover those bound in
// DoDataExchange, since DDX_Control fails for a control that the dialog does not have; labels
// nobody addresses get -1.
void CKontGreda1Dlg::RegistrujResurse(HINSTANCE module)
{
    CSablonStraniceKontGrede s(IDD, ZA_PREVOD(L"Kontinualna greda - osnovni podaci"), 440, 262, 50);
    s.DodajTekst(-1, ZA_PREVOD(L"Ime grede/oplate"), 12, 14, 100);
    s.DodajKombo(kNaziv, 116, 12, 150, CBS_DROPDOWN | CBS_AUTOHSCROLL);
    s.DodajTekst(-1, ZA_PREVOD(L"Broj greda"), 300, 14, 70);
    s.DodajPolje(kBrojGreda, 380, 12, 40);
    s.DodajGrupu(L"", 5, 2, 430, 28);
    s.DodajTekst(-1, ZA_PREVOD(L"Zastitni sloj"), 12, 42, 100);
    s.DodajPolje(kZastitniSloj, 116, 40);
    s.DodajGrupu(L"", 5, 30, 430, 26);
    s.DodajTekst(-1, ZA_PREVOD(L"Duzina ojacanja uzengija i sipki gornje zone oko oslonaca"), 12, 70, 320);
    s.DodajPolje(kOjacanje, 340, 68, 40);
    s.DodajTekst(-1, L"$$%", 384, 70, 10);
    s.DodajTekst(-1, ZA_PREVOD(L"Razmak uzengije od oslonca"), 12, 86, 320);
    s.DodajPolje(kRazmakUzengije, 340, 84);
    s.DodajGrupu(ZA_PREVOD(L"Poprecna armatura"), 5, 58, 430, 44);
    s.DodajTekst(-1, ZA_PREVOD(L"Broj polja"), 12, 116, 70);
    s.DodajPolje(kBrojPolja, 86, 114, 30);
    s.DodajPotvrdu(kLevaKonzola, ZA_PREVOD(L"Konzola sa leve strane"), 130, 116, 145, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kDesnaKonzola, ZA_PREVOD(L"Konzola sa desne strane"), 280, 116, 150, BS_AUTOCHECKBOX);
    s.DodajGrupu(ZA_PREVOD(L"Geometrija grede"), 5, 104, 430, 28);
    s.DodajPotvrdu(kSidrenje, ZA_PREVOD(L"Sidrenje"), 12, 146, 70, BS_AUTOCHECKBOX);
    s.DodajTekst(-1, ZA_PREVOD(L"Tip sidrenja"), 130, 146, 80);
    s.DodajKombo(kBeton, 214, 144, 80);
    s.DodajPotvrdu(kVertikalniSegment, ZA_PREVOD(L"Vertikalni segment do kraja"), 12, 164, 180,
                   BS_AUTOCHECKBOX);
    s.DodajTekst(-1, ZA_PREVOD(L"Nacin povijanja"), 214, 164, 90);
    s.DodajDugme(kPovijanje, L"", 310, 160, 40, 20);
    s.DodajTekst(-1, ZA_PREVOD(L"Zaokruzivanje duzine segmenata"), 12, 184, 200);
    s.DodajPolje(kZaokruzivanje, 214, 182);
    s.DodajGrupu(ZA_PREVOD(L"Podaci o sidrenju"), 5, 134, 430, 66);
    s.DodajKombo(kSkupovi, 12, 214, 200, CBS_DROPDOWNLIST);
    s.DodajDugme(kSnimi, ZA_PREVOD(L"Snimi"), 220, 213, 60);
    s.DodajDugme(kBrisi, ZA_PREVOD(L"Brisi"), 285, 213, 60);
    s.DodajGrupu(L"", 5, 202, 430, 30);
    s.Zavrsi(module, 240, false, ZA_PREVOD(L"Napred"));
}

void CKontGreda1Dlg::DoDataExchange(CDataExchange* dx)
{
    CStranicaKontGrede::DoDataExchange(dx);
    m_skupovi.DoDataExchange(dx);
    DDX_Control(dx, kNaziv, m_cbNaziv);
    DDX_Control(dx, kBrojGreda, m_edBrojGreda);
    DDX_Control(dx, kZastitniSloj, m_edZastitniSloj);
    DDX_Control(dx, kOjacanje, m_edOjacanje);
    DDX_Control(dx, kRazmakUzengije, m_edRazmakUzengije);
    DDX_Control(dx, kBrojPolja, m_edBrojPolja);
    DDX_Control(dx, kZaokruzivanje, m_edZaokruzivanje);
    DDX_Control(dx, kBeton, m_cbBeton);
    DDX_Control(dx, kPovijanje, m_btnPovijanje);
    DDX_Control(dx, kNapred, m_btnNapred);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

BOOL CKontGreda1Dlg::OnInitDialog()
{
    CPropis propis;
    // Fills propis, whose concrete list is used below, so it has to come before the combo is
    // filled.
    PocniStranicu(nullptr, &propis);
    m_pGreda->ValidateSteelGrades();
    m_skupovi.OnInitDialog();
    // The button works on this copy, whose address it keeps; OnEnumChosen carries the choice into
    // the record.
    m_nNacinPovijanja = m_pGreda->m_nNacinPovijanja;
    m_btnPovijanje.SetEnumSource(&m_nNacinPovijanja);
    m_btnNapred.SetIcon(CButtonST::hIconDesno);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);

    PodesiDuzinu(m_edZastitniSloj, 0.001, 0.1);
    // In percent, unlike the lengths around it: the record keeps a fraction, so 0.25 is shown as
    // 25.
    PodesiDuzinu(m_edOjacanje, 1, 40, false);
    PodesiDuzinu(m_edRazmakUzengije, 0, 0.4);
    PodesiDuzinu(m_edZaokruzivanje, 0, 0.5);
    m_edBrojPolja.SetFormat(CEditDoubleWithRange::Fixed, 0);
    m_edBrojPolja.SetRange(1, CWizardKontGreda::kMaxPolja);
    m_edBrojGreda.SetRange(1, 1000);
    m_edBrojGreda.SetValue(1);
    m_edBrojPolja.SetValue(1);

    m_cbNaziv.ResetContent();
    int tekuca = -1;
    for (const auto& [naziv, kolicina] : OplateCrteza(tekuca))
        m_cbNaziv.AddString(naziv);
    if (m_cbNaziv.GetCount()) m_cbNaziv.SetCurSel(tekuca >= 0 ? tekuca : 0);

    m_cbBeton.ResetContent();
    for (int i = 0; i < propis.m_betonArr.GetSize(); ++i)
        m_cbBeton.AddString(propis.m_betonArr[i].GetNaziv());
    // The combo's search ignores case; the record's name must match exactly.
    int izabran = 0;
    for (int i = 0; i < propis.m_betonArr.GetSize(); ++i)
        if (propis.m_betonArr[i].GetNaziv() == m_pGreda->m_strBetonZaSidrenje)
        {
            izabran = i;
            break;
        }
    if (m_cbBeton.GetCount()) m_cbBeton.SetCurSel(izabran);

    Prikazi();
    // After Prikazi, because an existing formwork replaces the number of beams just shown and an
    // empty name has to disable the forward button.
    ProveriNaziv();
    return TRUE;
}

// Reads the list afresh on each call, so a formwork added meanwhile is found. Without a document
// the result is empty and tekuca is -1.
std::vector<std::pair<CString, int>> CKontGreda1Dlg::OplateCrteza(int& tekuca)
{
    std::vector<std::pair<CString, int>> oplate;
    tekuca = -1;
    CBaseManager mgr(nullptr, etlLevel1);
    CId idDokumenta;
    if (!CDokument::exists(mgr, idDokumenta)) return oplate;
    TOtvoreno<const CDokument> dokument(mgr, idDokumenta);
    if (!dokument) return oplate;
    std::unique_ptr<AObjectIdArray> lista(dokument->ObjectArrayR(0));
    for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
        if (TOtvoreno<const COplata> oplata(mgr, lista->DajId(i)); oplata)
        {
            // The index counts the entries returned, not those in the document, because formworks
            // that cannot be opened are skipped. Example: if the first of three is skipped and the
            // third is current, tekuca is 1.
            if (lista->DajId(i) == dokument->GetTekucaOplata()) tekuca = (int)oplate.size();
            oplate.emplace_back(oplata->GetNaziv(), oplata->GetKolicina());
        }
    return oplate;
}

void CKontGreda1Dlg::Prikazi()
{
    const CWizardKontGreda& g = *m_pGreda;
    m_edZastitniSloj.SetValue(g.m_dZastitniSloj, true);
    m_edBrojGreda.SetValue(g.m_nBrojGreda, true);
    m_edBrojPolja.SetValue(g.GetBrojPolja(), true);
    Cekiraj(kLevaKonzola, g.m_bLevaKonzola);
    Cekiraj(kDesnaKonzola, g.m_bDesnaKonzola);
    m_edOjacanje.SetValue(g.m_dDuzinaOjacanja * 100, true);
    m_edRazmakUzengije.SetValue(g.m_dRazmakUzengijeOdOslonca, true);
    m_edZaokruzivanje.SetValue(g.m_dZaokruzivanje, true);
    Cekiraj(kSidrenje, !g.m_bBezSidrenja);
    Cekiraj(kVertikalniSegment, g.m_bVertikalniSegmentDoKraja);
    // Concrete and rounding can be edited only with anchorage on; the record stores its absence,
    // hence the negation.
    Omoguci(kBeton, !g.m_bBezSidrenja);
    Omoguci(kZaokruzivanje, !g.m_bBezSidrenja);
}

CString CKontGreda1Dlg::Naziv() const
{
    CString naziv;
    // With no entry selected the index is -1 and the text typed into the edit field counts.
    const int i = m_cbNaziv.GetCurSel();
    if (i >= 0)
        m_cbNaziv.GetLBText(i, naziv);
    else
        m_cbNaziv.GetWindowText(naziv);
    naziv.Trim();
    return naziv;
}

void CKontGreda1Dlg::ProveriNaziv()
{
    // Both controls are enabled first, because the name checked before this one may have disabled
    // them.
    Omoguci(kBrojGreda, true);
    Omoguci(kNapred, true);
    const CString naziv = Naziv();
    if (naziv.IsEmpty())
    {
        Omoguci(kNapred, false);
        return;
    }
    int tekuca = -1;
    for (const auto& [ime, kolicina] : OplateCrteza(tekuca))
        if (ime == naziv)
        {
            // An existing formwork brings its own quantity: it goes into the record and the field
            // is locked. A new name leaves the field open with its present value. The comparison
            // is exact, so names differing in case are different formworks.
            Omoguci(kBrojGreda, false);
            m_pGreda->SetBrojGreda(kolicina);
            m_edBrojGreda.SetValue(m_pGreda->m_nBrojGreda, true);
            return;
        }
}

void CKontGreda1Dlg::OnEditNKillFocus(int id)
{
    CWizardKontGreda& g = *m_pGreda;
    // A refused value gives way to the stored one, which the whole record shows.
    switch (id)
    {
    case kZastitniSloj:
        g.SetZastitniSloj(m_edZastitniSloj.GetValue());
        break;
    case kBrojGreda:
        g.SetBrojGreda(m_edBrojGreda.GetValue());
        break;
    case kBrojPolja:
        g.SetBrojPolja((int)m_edBrojPolja.GetValue());
        break;
    case kOjacanje:
        // Percent back to a fraction: 15 becomes 0.15.
        g.SetDuzinaOjacanja(m_edOjacanje.GetValue() / 100);
        break;
    case kRazmakUzengije:
        g.SetRazmakUzengijeOdOslonca(m_edRazmakUzengije.GetValue());
        break;
    case kZaokruzivanje:
        g.SetZaokruzivanje(m_edZaokruzivanje.GetValue());
        break;
    default:
        return;
    }
    Prikazi();
}

void CKontGreda1Dlg::OnConfigChanged(CConfigCtrlGroup*)
{
    m_pGreda->ValidateSteelGrades();
    // Before Prikazi, so that the quantity of an existing formwork replaces the one brought by the
    // chosen set and is the one shown.
    ProveriNaziv();
    Prikazi();
}

void CKontGreda1Dlg::OnEnumChosen(int id, int value)
{
    if (id == kPovijanje) m_pGreda->m_nNacinPovijanja = value;
}

BOOL CKontGreda1Dlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    CWizardKontGreda& g = *m_pGreda;
    if (id == kNaziv)
    {
        // The name is checked when the field is left or an entry is picked, not at every typed
        // letter.
        if (kod == CBN_KILLFOCUS || kod == CBN_SELENDOK) ProveriNaziv();
        return TRUE;
    }
    if (kod != BN_CLICKED) return CStranicaKontGrede::OnCommand(wParam, lParam);
    switch (id)
    {
    case kLevaKonzola:
        g.PostaviLevuKonzolu(Cekiran(kLevaKonzola));
        return TRUE;
    case kDesnaKonzola:
        g.PostaviDesnuKonzolu(Cekiran(kDesnaKonzola));
        return TRUE;
    case kSidrenje:
        // The box says that there is anchorage, the record that there is none. Prikazi then
        // switches the concrete and rounding fields.
        g.m_bBezSidrenja = Cekiran(kSidrenje) ? 0 : 1;
        Prikazi();
        return TRUE;
    case kVertikalniSegment:
        g.m_bVertikalniSegmentDoKraja = Cekiran(kVertikalniSegment);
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

void CKontGreda1Dlg::Napred()
{
    m_nRezultat = erNapred;
    const CString naziv = Naziv();
    if (naziv.IsEmpty()) return;
    // If the formwork cannot become current, the page stays open and the grade is not written.
    if (!m_pGreda->PostaviTekucuOplatu(naziv))
    {
        CStavrixMessageBox::MessageBoxW(gPyLang.Do(ZA_PREVOD(L"Oplata ne moze da postane tekuca.")),
                                        gPyLang.Do(ZA_PREVOD(L"Greska")), MB_OK);
        return;
    }
    // The concrete combo has no handler in OnCommand, so its choice reaches the record here; with
    // nothing selected an empty name is stored.
    CString beton;
    if (m_cbBeton.GetCurSel() >= 0) m_cbBeton.GetLBText(m_cbBeton.GetCurSel(), beton);
    m_pGreda->m_strBetonZaSidrenje = beton;
    Zatvori(erNapred);
}
