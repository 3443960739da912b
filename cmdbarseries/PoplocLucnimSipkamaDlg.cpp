/*
 * Runs the dialog for tiling a slab with arc bars, from the template built in code to the values
 * left in its members at OK. OnInitDialog fills the lists from the document, its standard and the
 * values of the last OK; OnCommand then routes each click and selection to a method that refreshes
 * the controls depending on it. The chosen formwork decides the position numbers offered, and the
 * steel grade decides the bar types and the default bar ends. NaOK gathers the final state,
 * remembers it for the next showing and closes the dialog.
 */
#include "cmdbarseries/PoplocLucnimSipkamaDlg.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "command/core/KomboOplataIStilova.h"
#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/formworks/DlgPrikazEntiteta.h"
#include "coresvc/Assert.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaKomentara.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/Oplata.h"
#include "entitystore/ParametriPrikazaEntiteta.h"
#include "entitystore/PozicijaSipke.h"
#include "ui/DialogTemplate.h"

#include <algorithm>
#include <cwchar>
#include <memory>
#include <string>
#include <vector>

namespace
{
// The values of the last OK, kept while the module is loaded.
struct SZapamceno
{
    // These defaults hold until the first OK: specification on, the other boxes off.
    int specifikacija = 1;
    int obostrano = 0;
    int reprezent = 0;
    int punPrikaz = 0;
    int savijanje = 0;
    double razmak = CLinijaSerije::gm_dPoslednjiZadatRazmak;
};
SZapamceno s_zapamceno;

// Row numbers of the two combo boxes for the bar ends; OnInitDialog has to add the rows in this
// order.
const int kKuka = 0, kPokazivac = 1, kSlobodan = 2;

ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CPoplocLucnimSipkamaDlg::IDD;
    t.caption = ZA_PREVOD(L"Poplocavanje ploce lucnim sipkama");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 234, 319};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    // A combo box is as high as its closed field; the height given is that of its list.
    auto Dodaj = [&](const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r)
    {
        // The RECT carries width and height in its last two fields: {208, 17, 16, 14} is a button
        // 16 wide and 14 high. For a combo box the last value, such as 105, is replaced by 12.
        if (std::wstring(klasa) == L"ComboBox") r.bottom = 12;
        t.items.push_back({klasa, tekst, id, stil, 0, r});
    };
    // These lists have no CBS_SORT, so rows stay in the order they were added. The code relies on
    // that when it uses a row as an index into the formwork, grade or bar type array.
    const DWORD lista = tab | CBS_DROPDOWNLIST | WS_VSCROLL;
    // BS_3STATE does not change its state on a click, so OnCommand has to do it for the boxes made
    // with tri. Those made with boks are automatic and have already toggled when their click
    // arrives.
    const DWORD dugme = tab | BS_PUSHBUTTON, tri = tab | BS_3STATE, boks = tab | BS_AUTOCHECKBOX;
    Dodaj(L"ComboBox", L"", 1000, lista, {13, 18, 191, 105});
    Dodaj(L"Button", L"", 22009, dugme, {208, 17, 16, 14});
    Dodaj(L"ComboBox", L"", 1001, lista, {34, 56, 47, 108});
    Dodaj(L"Button", ZA_PREVOD(L"Uzengija"), 1009, boks, {16, 75, 85, 10});
    Dodaj(L"Button", ZA_PREVOD(L"Reprezent"), 1016, tri, {16, 91, 85, 10});
    Dodaj(L"Static", ZA_PREVOD(L"e="), 1143, v, {131, 59, 18, 8});
    Dodaj(L"Edit", L"", 1110, tab | WS_BORDER | ES_AUTOHSCROLL, {165, 56, 36, 14});
    Dodaj(L"Button", ZA_PREVOD(L"Specifikacija"), 1071, boks, {128, 75, 85, 10});
    Dodaj(L"Button", ZA_PREVOD(L"Obostrano"), 1008, boks, {128, 91, 85, 10});
    // The one combo box here that accepts typed text. It may be sorted because its row number is
    // not used; NaOK reads the text itself.
    Dodaj(L"ComboBox", L"", 1020, tab | CBS_DROPDOWN | CBS_SORT | WS_VSCROLL, {15, 130, 146, 78});
    Dodaj(L"Button", L"", 23079, dugme, {195, 132, 16, 14});
    Dodaj(L"Button", ZA_PREVOD(L"Pun prikaz"), 1012, tri, {16, 174, 88, 10});
    Dodaj(L"Button", ZA_PREVOD(L"Savijanje u ravni"), 23085, tri, {16, 192, 88, 10});
    Dodaj(L"ComboBox", L"", 1032, lista, {128, 173, 88, 90});
    Dodaj(L"Button", L"", 22008, dugme, {128, 191, 16, 14});
    Dodaj(L"ComboBox", L"", 1010, lista, {17, 229, 94, 46});
    Dodaj(L"ComboBox", L"", 1011, lista, {159, 229, 55, 47});
    // An automatic check box drawn as a push button: it stays down after a click, and that state
    // picks the other hook or pointer icon in OsveziIkonuKraja.
    Dodaj(L"Button", L"", 1014, boks | BS_PUSHLIKE | BS_ICON, {13, 269, 21, 12});
    Dodaj(L"ComboBox", L"", 1003, lista, {37, 269, 67, 40});
    Dodaj(L"ComboBox", L"", 1004, lista, {129, 269, 67, 40});
    Dodaj(L"Button", L"", 1015, boks | BS_PUSHLIKE | BS_ICON, {199, 269, 21, 12});
    // The default button of the template is this one without WS_VISIBLE, not OK. OnCommand has no
    // case for 1025, so its click goes to the base class.
    Dodaj(L"Button", L"DEF", 1025, (tab | BS_DEFPUSHBUTTON) & ~WS_VISIBLE, {21, 295, 18, 14});
    Dodaj(L"Button", ZA_PREVOD(L"OK"), IDOK, dugme, {110, 296, 54, 16});
    Dodaj(L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, dugme, {172, 296, 54, 16});
    // Group boxes last, under the controls they frame.
    const DWORD grupa = v | BS_GROUPBOX;
    Dodaj(L"Button", ZA_PREVOD(L"Oplata"), -1, grupa, {7, 5, 222, 35});
    Dodaj(L"Button", ZA_PREVOD(L"Pozicija"), -1, grupa, {6, 43, 104, 66});
    Dodaj(L"Button", ZA_PREVOD(L"Kolicina"), -1, grupa, {119, 43, 109, 66});
    Dodaj(L"Button", ZA_PREVOD(L"Komentar"), -1, grupa, {6, 115, 166, 40});
    Dodaj(L"Button", ZA_PREVOD(L"Izgled"), -1, grupa, {179, 116, 47, 39});
    Dodaj(L"Button", L"", -1, grupa, {7, 161, 104, 49});
    Dodaj(L"Button", ZA_PREVOD(L"Stil kotiranja"), -1, grupa, {119, 161, 107, 48});
    Dodaj(L"Button", ZA_PREVOD(L"Tip armature"), -1, grupa, {5, 217, 221, 31});
    Dodaj(L"Button", ZA_PREVOD(L"Krajevi"), -1, grupa, {7, 257, 220, 31});
    return t;
}

constexpr auto Tekst = &CKomboOplataIStilova::Tekst;
} // namespace

void CPoplocLucnimSipkamaDlg::RegistrujResurse(HINSTANCE module)
{
    // The template exists only in code, so it has to be registered for the module before a dialog
    // with this IDD is created from it.
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

// The formwork combo box and the spacing edit get the dialog as their handler; they report through
// OnExtComboBoxSelChanged and OnEditNKillFocus.
CPoplocLucnimSipkamaDlg::CPoplocLucnimSipkamaDlg(CWnd* parent)
    : CDialog(IDD, parent), m_cbOplata(this), m_edRazmak(this)
{
}

void CPoplocLucnimSipkamaDlg::DoDataExchange(CDataExchange* dx)
{
    // Only windows are attached here and no values are exchanged, so UpdateData does not fill the
    // result members. NaOK reads them from the controls one by one.
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, 1000, m_cbOplata);
    DDX_Control(dx, 1001, m_cbBroj);
    DDX_Control(dx, 1020, m_cbKomentar);
    DDX_Control(dx, 1032, m_cbStilKote);
    DDX_Control(dx, 1010, m_cbCelik);
    DDX_Control(dx, 1011, m_cbOblArm);
    DDX_Control(dx, 1003, m_cbKraj1);
    DDX_Control(dx, 1004, m_cbKraj2);
    DDX_Control(dx, 1009, m_chkUzengija);
    DDX_Control(dx, 1016, m_chkReprezent);
    DDX_Control(dx, 1071, m_chkSpecifikacija);
    DDX_Control(dx, 1008, m_chkObostrano);
    DDX_Control(dx, 1012, m_chkPunPrikaz);
    DDX_Control(dx, 23085, m_chkSavijanje);
    DDX_Control(dx, 1014, m_btnKraj1);
    DDX_Control(dx, 1015, m_btnKraj2);
    DDX_Control(dx, 22009, m_btnOplate);
    DDX_Control(dx, 23079, m_btnIzgled);
    DDX_Control(dx, 22008, m_btnStilovi);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, 1110, m_edRazmak);
}

// Metres per drawing unit; 1.0 when there is no document, so the caller can divide by the result.
double CPoplocLucnimSipkamaDlg::Mpj() const
{
    CBaseManager mgr;
    CDokument* dok = CDokument::getR(mgr);
    const double m = dok ? dok->GetKolikoJeMetaraACADUnit() : 1.0;
    if (dok) mgr.closeobj(dok);
    return m;
}

BOOL CPoplocLucnimSipkamaDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    CIkoneDijaloga::StiloviOplateIzgled(m_btnStilovi, m_btnOplate, m_btnIzgled);

    const double mpj = Mpj();
    m_edRazmak.SetFormat(CEditDoubleWithRange::Fixed, gfnAcuEditBrojDecimala(mpj));
    // The smallest spacing is 5 mm in drawing units: with 0.01 metres per unit it is 0.005 / 0.01
    // = 0.5.
    m_edRazmak.SetMinRange(0.005 / mpj);
    m_edRazmak.SetValue(s_zapamceno.razmak);

    {
        CBaseManager mgr;
        CDokument* dok = CDokument::getR(mgr);
        // Set before PopuniOplate, which looks for this id in the list to select its row.
        m_idOplata = dok ? dok->GetTekucaOplata() : CId();
        if (dok) mgr.closeobj(dok);
    }
    PopuniOplate();
    OsveziBrojevePozicija();
    {
        CBaseManager mgr;
        if (CDokument* dok = CDokument::getR(mgr))
        {
            // The dialog works on its own copy of the standard, so the document can be closed
            // while the grade and bar rows go on indexing m_propis.
            m_propis = dok->GetPropis();
            const CString ime = dok->GetStilKoteR().DajDefaultNazivStila(1, 0);
            mgr.closeobj(dok);
            PopuniStilove(ime);
        }
    }

    CString celik, oblArm;
    CPropis::GetTekuciCelikIOblArm(celik, oblArm);
    // A current grade that the standard lacks leaves row 0 selected. A standard without grades
    // gives -1, which leaves the bar list empty and OK disabled.
    int izbor = m_propis.m_celikItemArr.GetSize() ? 0 : -1;
    for (int i = 0; i < m_propis.m_celikItemArr.GetSize(); ++i)
    {
        m_cbCelik.AddString(m_propis.m_celikItemArr[i].GetNaziv());
        if (m_propis.m_celikItemArr[i].GetNaziv() == celik && izbor == 0) izbor = i;
    }
    m_cbCelik.SetCurSel(izbor);
    if (izbor >= 0)
    {
        const CCelikItem& ci = m_propis.m_celikItemArr[izbor];
        int tip = ci.m_oaiArr.GetSize() ? 0 : -1;
        for (int i = 0; i < ci.m_oaiArr.GetSize(); ++i)
        {
            m_cbOblArm.AddString(ci.m_oaiArr[i].GetNaziv());
            if (ci.m_oaiArr[i].GetNaziv() == oblArm && tip == 0) tip = i;
        }
        m_cbOblArm.SetCurSel(tip);
        // The diameter is kept because NaCelik passes it on when another grade refills the bar
        // types.
        if (tip >= 0) m_dPrecnik = ci.m_oaiArr[tip].GetPrecnik();
    }

    if (gBazaKomentara.GetSize() == 0) m_cbKomentar.AddString(L"");
    for (int i = 0; i < gBazaKomentara.GetSize(); ++i)
        m_cbKomentar.AddString(gBazaKomentara[i]);

    m_chkSpecifikacija.SetCheck(s_zapamceno.specifikacija ? BST_CHECKED : BST_UNCHECKED);
    m_chkObostrano.SetCheck(s_zapamceno.obostrano ? BST_CHECKED : BST_UNCHECKED);
    // The stirrup box is not remembered and starts cleared at every showing. It has to be set
    // before PostaviPodrazumevaneKrajeve, which reads it together with the selected grade.
    m_chkUzengija.SetCheck(BST_UNCHECKED);

    // The rows follow kKuka, kPokazivac and kSlobodan; a different order here would make every
    // comparison with those constants pick the wrong end.
    for (CComboBox* c : {&m_cbKraj1, &m_cbKraj2})
        for (const wchar_t* k : {ZA_PREVOD(L"Kuka"), ZA_PREVOD(L"Pokazivac"), ZA_PREVOD(L"Slobodan")})
            c->AddString(gPyLang.Do(k));
    PostaviPodrazumevaneKrajeve();

    m_bReprezent = s_zapamceno.reprezent;
    m_bPunPrikaz = s_zapamceno.punPrikaz;
    m_bSavijanjeURavni = s_zapamceno.savijanje;
    m_chkReprezent.SetCheck(m_bReprezent ? BST_CHECKED : BST_UNCHECKED);
    m_chkPunPrikaz.SetCheck(m_bPunPrikaz ? BST_CHECKED : BST_UNCHECKED);
    m_chkSavijanje.SetCheck(m_bSavijanjeURavni ? BST_CHECKED : BST_UNCHECKED);

    OmoguciSavijanje();
    // Carries the remembered spacing from the edit into the first segment of m_linijaSerije, then
    // shows what the segment really holds.
    PrimeniRazmak();
    // The call made from OsveziBrojevePozicija came before the grades and bar types were listed,
    // so it found no selection there. OK gets its real state only now.
    OmoguciOK();
    return TRUE;
}

// The formworks with room for another position; the kept one selected, else the first.
void CPoplocLucnimSipkamaDlg::PopuniOplate()
{
    if (!CKomboOplataIStilova::PopuniOplate(m_cbOplata, m_oplateIdArr, true)) return;
    // A formwork that is no longer listed gives a negative index, which max turns into row 0.
    const int izbor = std::max(0, CKomboOplataIStilova::Indeks(m_oplateIdArr, m_idOplata));
    m_cbOplata.SetCurSel(m_oplateIdArr.GetSize() ? izbor : -1);
}

void CPoplocLucnimSipkamaDlg::PopuniStilove(const CString& ime)
{
    CKomboOplataIStilova::PopuniStilove(m_cbStilKote, 1, ime);
}

// Lists the position numbers still free on the selected formwork and makes that formwork the
// dialog's own. With 1, 2 and 5 taken the list reads 3, 4, 6 and on up to m_cnMaxPozPoOplati.
// Without a selected formwork the list stays empty, and OmoguciOK then disables OK.
void CPoplocLucnimSipkamaDlg::OsveziBrojevePozicija()
{
    const int nSel = m_cbOplata.GetCurSel();
    m_cbBroj.ResetContent();
    if (nSel >= 0)
    {
        // Rows of the combo box and elements of m_oplateIdArr have to match one to one;
        // PopuniOplate fills both.
        S4_ASSERT(nSel >= 0 && nSel < (int)m_oplateIdArr.GetSize());
        m_idOplata = m_oplateIdArr[nSel];
        // One element more than the largest number, so that a position number is the index itself
        // and element 0 stays unused.
        std::vector<bool> koriscen(COplata::m_cnMaxPozPoOplati + 1, false);
        int najveci = 0;
        CBaseManager mgr;
        if (COplata* o = dynamic_cast<COplata*>(mgr.getobjR(m_idOplata)))
        {
            // The array returned is owned here and freed at the end of the block. It may be null,
            // which the loop condition tests on each pass.
            std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
            for (int i = 0; pozicije && i < pozicije->BrojElemenata(); ++i)
            {
                APozicijaSipke* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicije->DajId(i)));
                if (!p) continue;
                const int broj = p->GetRedniBroj();
                mgr.closeobj(p);
                // A number outside 1 to the maximum would index past the vector, so it is passed
                // over and blocks no number in the list.
                if (broj < 1 || broj > COplata::m_cnMaxPozPoOplati) continue;
                koriscen[broj] = true;
                najveci = std::max(najveci, broj);
            }
            mgr.closeobj(o);
        }
        int izbor = 0;
        for (int broj = 1; broj <= COplata::m_cnMaxPozPoOplati; ++broj)
        {
            if (koriscen[broj]) continue;
            CString t;
            // The leading blanks only indent the number in the list; NaOK trims them before it
            // converts the text.
            t.Format(L"    %d", broj);
            const int i = m_cbBroj.AddString(t);
            if (broj > najveci && izbor == 0 && najveci > 0 && najveci < COplata::m_cnMaxPozPoOplati)
                izbor = i;
        }
        m_cbBroj.SetCurSel(m_cbBroj.GetCount() ? izbor : -1);
    }
    OmoguciOK();
}

// OK needs a formwork, a free number, a grade and a bar type.
void CPoplocLucnimSipkamaDlg::OmoguciOK()
{
    // Without a window there is nothing to enable, so a call before the button is attached does
    // nothing.
    if (!m_btnOK.m_hWnd) return;
    m_btnOK.EnableWindow(m_cbOplata.GetCurSel() >= 0 && m_cbBroj.GetCount() > 0 &&
                         m_cbCelik.GetCurSel() >= 0 && m_cbOblArm.GetCurSel() >= 0);
}

void CPoplocLucnimSipkamaDlg::OmoguciSavijanje()
{
    // Bending in the plane can be chosen only together with full display. Disabling the box leaves
    // its check and m_bSavijanjeURavni as they were, so the choice returns when full display is
    // switched on again.
    m_chkSavijanje.EnableWindow(m_bPunPrikaz != 0);
}

// Without a grade (none in the standard) the ends are free.
void CPoplocLucnimSipkamaDlg::PostaviPodrazumevaneKrajeve()
{
    // A stirrup gets hooks at both ends whatever the grade says; for other bars the grade decides.
    // Both ends are overwritten, so a choice made by hand is lost when the grade or the stirrup
    // box changes.
    int stavka = kKuka;
    if (m_chkUzengija.GetCheck() != BST_CHECKED)
    {
        const int nSel = m_cbCelik.GetCurSel();
        const bool kuka = nSel >= 0 && nSel < (int)m_propis.m_celikItemArr.GetSize() &&
                          m_propis.m_celikItemArr[nSel].GetKuka();
        stavka = kuka ? kKuka : kSlobodan;
    }
    m_cbKraj1.SetCurSel(stavka);
    m_cbKraj2.SetCurSel(stavka);
    // SetCurSel sends no CBN_SELCHANGE, so OnCommand does not hear of the new rows and the icons
    // have to be refreshed here.
    OsveziIkonuKraja(1);
    OsveziIkonuKraja(2);
}

// Matches the button beside a bar end to the row chosen for it: the icon depends on the row, on
// the end and on whether the button is down.
void CPoplocLucnimSipkamaDlg::OsveziIkonuKraja(int kraj)
{
    CComboBox& kombo = kraj == 1 ? m_cbKraj1 : m_cbKraj2;
    CButtonST& dugme = kraj == 1 ? m_btnKraj1 : m_btnKraj2;
    const bool dole = dugme.GetCheck() == BST_CHECKED;
    // Stays in force for a free end and also when no row is selected.
    HICON ikona = CButtonST::hIconSlobodan;
    switch (kombo.GetCurSel())
    {
    case kKuka:
        ikona = kraj == 1 ? (dole ? CButtonST::hIconKukaDole : CButtonST::hIconKuka)
                          : (dole ? CButtonST::hIconKuka2Dole : CButtonST::hIconKuka2);
        break;
    case kPokazivac:
        ikona = kraj == 1 ? (dole ? CButtonST::hIconPokazivacDole : CButtonST::hIconPokazivac)
                          : (dole ? CButtonST::hIconPokazivac2Dole : CButtonST::hIconPokazivac2);
        break;
    default:
        break;
    }
    dugme.SetIcon(ikona);
    const bool slobodan = kombo.GetCurSel() == kSlobodan;
    // A free end has no second state, so its button is released and disabled. Going back to a hook
    // therefore starts with the button up.
    if (slobodan) dugme.SetCheck(BST_UNCHECKED);
    dugme.EnableWindow(!slobodan);
}

void CPoplocLucnimSipkamaDlg::PrimeniRazmak()
{
    const double e = m_edRazmak.GetValue();
    // A series line without segments has nowhere to keep the spacing, and reading element 0 below
    // needs at least one.
    if (!m_linijaSerije.GetSegmenteLS().GetSize()) return;
    if (e != m_linijaSerije.GetSegmenteLS()[0].GetRazmak())
    {
        CLinijaSerije::gm_dPoslednjiZadatRazmak = e;
        // The change is tried on a copy, so a spacing that the line refuses leaves m_linijaSerije
        // whole.
        CLinijaSerije kopija = m_linijaSerije;
        if (kopija.SetRazmakNaSegmentu(0, e)) m_linijaSerije = kopija;
    }
    // Shows the spacing that the segment holds, so a refused entry is replaced in the field by the
    // value still in force.
    m_edRazmak.SetValue(m_linijaSerije.GetSegmenteLS()[0].GetRazmak());
}

void CPoplocLucnimSipkamaDlg::OnEditNKillFocus(int id)
{
    if (id == 1110) PrimeniRazmak();
}

void CPoplocLucnimSipkamaDlg::OnExtComboBoxSelChanged(int id, int)
{
    if (id == 1000) OsveziBrojevePozicija();
}

void CPoplocLucnimSipkamaDlg::NaCelik()
{
    const int nSel = m_cbCelik.GetCurSel();
    S4_ASSERT(nSel >= 0 && nSel < (int)m_propis.m_celikItemArr.GetSize());
    // Tested again after the assertion, so that a row outside the array leaves the method before
    // it is used as an index.
    if (nSel < 0 || nSel >= (int)m_propis.m_celikItemArr.GetSize()) return;
    // Redrawing is held back while the list is refilled, so that the rows do not flicker.
    m_cbOblArm.SetRedraw(FALSE);
    CZajednickeGrupeSerije::PopuniOblikeArmature(m_cbOblArm, &m_propis.m_celikItemArr[nSel], m_dPrecnik);
    m_cbOblArm.SetRedraw(TRUE);
    // Grades differ in whether their bars end in hooks, so the ends are set again for the new
    // grade.
    PostaviPodrazumevaneKrajeve();
    OmoguciOK();
}

void CPoplocLucnimSipkamaDlg::NaOblArm()
{
    const int celik = m_cbCelik.GetCurSel();
    if (celik >= 0 && celik < (int)m_propis.m_celikItemArr.GetSize())
    {
        const CCelikItem& ci = m_propis.m_celikItemArr[celik];
        const int nSel = m_cbOblArm.GetCurSel();
        S4_ASSERT(nSel >= 0 && nSel < (int)ci.m_oaiArr.GetSize());
        // Kept up to date so that a later change of grade starts from the diameter chosen here.
        if (nSel >= 0 && nSel < (int)ci.m_oaiArr.GetSize()) m_dPrecnik = ci.m_oaiArr[nSel].GetPrecnik();
    }
    OmoguciOK();
}

void CPoplocLucnimSipkamaDlg::NaIzgled()
{
    CParametriPrikazaEntiteta& p = g_parametriIzgledaSerijeLucne;
    // The parameters are shared outside this dialog and the flag is overwritten two lines below,
    // so its old value is saved to be put back if the appearance dialog is cancelled.
    const int punPrikaz = p.m_bPunPrikaz;
    p.m_nImaPodatke = g_parametriIzgledaSerije.m_nImaPodatke | 0x72;
    p.m_bPunPrikaz = m_bPunPrikaz;
    p.m_bPravaGeometrijaReprezenta = m_bSavijanjeURavni;
    if (!gfnStartDlgPrikazEntitetaIzDijaloga(p, CParametriPrikazaEntiteta::evpSerijaUOsnovi))
    {
        p.m_bPunPrikaz = punPrikaz;
        return;
    }
    CParametriPrikazaEntiteta::SnimiUReg(CParametriPrikazaEntiteta::evpSerijaUOsnovi);
    // Only the value 1 counts as on; an undetermined state becomes 0, so the check boxes below
    // show one of two states.
    m_bPunPrikaz = p.m_bPunPrikaz == 1;
    m_bSavijanjeURavni = p.m_bPravaGeometrijaReprezenta == 1;
    m_chkPunPrikaz.SetCheck(m_bPunPrikaz ? BST_CHECKED : BST_UNCHECKED);
    m_chkSavijanje.SetCheck(m_bSavijanjeURavni ? BST_CHECKED : BST_UNCHECKED);
    // The appearance dialog may have switched full display, on which the bending box depends.
    OmoguciSavijanje();
}

void CPoplocLucnimSipkamaDlg::NaOK()
{
    // Guarded like the button: Enter or a script may ask for OK while it is disabled.
    if (!m_btnOK.IsWindowEnabled()) return;
    UpdateData(TRUE);
    m_bUzengija = m_chkUzengija.GetCheck() == BST_CHECKED;
    m_bObostrano = m_chkObostrano.GetCheck() == BST_CHECKED;
    m_bSpecifikacija = m_chkSpecifikacija.GetCheck() == BST_CHECKED;
    // Written only on the way through OK, so a cancelled dialog leaves the remembered values
    // alone.
    s_zapamceno.obostrano = m_bObostrano;
    s_zapamceno.specifikacija = m_bSpecifikacija;
    s_zapamceno.punPrikaz = m_bPunPrikaz;
    s_zapamceno.savijanje = m_bSavijanjeURavni;
    s_zapamceno.reprezent = m_bReprezent;
    s_zapamceno.razmak = CLinijaSerije::gm_dPoslednjiZadatRazmak;
    // The number comes from the text and not from the row, because taken numbers are missing from
    // the list: with 1 and 2 taken, row 0 reads 3.
    m_nRedniBr = (int)wcstol(Tekst(m_cbBroj, m_cbBroj.GetCurSel()).TrimLeft().GetString(), nullptr, 10);
    auto TipKuke = [](CComboBox& kombo, CButtonST& dugme)
    {
        // Only the hook row gives a hook type; the pointer and the free row both end as
        // etkSlobodan. For a hook, a pressed button gives 2 and a released one etkKuka.
        if (kombo.GetCurSel() != kKuka) return (int)etkSlobodan;
        return dugme.GetCheck() == BST_CHECKED ? 2 : (int)etkKuka;
    };
    m_eTipKuke1 = TipKuke(m_cbKraj1, m_btnKraj1);
    m_eTipKuke2 = TipKuke(m_cbKraj2, m_btnKraj2);
    // The window text also covers a comment that was typed in and matches no row.
    m_cbKomentar.GetWindowText(m_strKomentar);
    m_strCelik = Tekst(m_cbCelik, m_cbCelik.GetCurSel());
    m_strOblArm = Tekst(m_cbOblArm, m_cbOblArm.GetCurSel());
    // OnInitDialog asks for this pair at the next showing and selects the same grade and bar type.
    CPropis::SetTekuciCelikIOblArm(m_strCelik, m_strOblArm);
    m_strStilKote = Tekst(m_cbStilKote, m_cbStilKote.GetCurSel());
    EndDialog(IDOK);
}

BOOL CPoplocLucnimSipkamaDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // WM_COMMAND carries the control id in the low word and the notification code in the high
    // word.
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == CBN_SELCHANGE)
    {
        switch (id)
        {
        case 1003:
        case 1004:
            OsveziIkonuKraja(id == 1003 ? 1 : 2);
            return TRUE;
        case 1000:
            OsveziBrojevePozicija();
            return TRUE;
        case 1010:
            NaCelik();
            return TRUE;
        case 1011:
            NaOblArm();
            return TRUE;
        default:
            return CDialog::OnCommand(wParam, lParam);
        }
    }
    if (kod != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    switch (id)
    {
    // Handled here so that OK passes through NaOK; IDCANCEL has no case and is left to the base
    // class.
    case IDOK:
        NaOK();
        return TRUE;
    case 1009:
        // The box has already toggled, so the method reads the new state: checking it sets hooks,
        // and clearing it brings back the ends of the grade.
        PostaviPodrazumevaneKrajeve();
        return TRUE;
    case 1016:
        CZajednickeGrupeSerije::KlikTrostanjsko(m_chkReprezent, m_bReprezent);
        return TRUE;
    case 1012:
        CZajednickeGrupeSerije::KlikTrostanjsko(m_chkPunPrikaz, m_bPunPrikaz);
        // Has to follow the click handling, since it reads the m_bPunPrikaz that the click has
        // just changed.
        OmoguciSavijanje();
        return TRUE;
    case 23085:
        CZajednickeGrupeSerije::KlikTrostanjsko(m_chkSavijanje, m_bSavijanjeURavni);
        return TRUE;
    case 1014:
    case 1015:
        OsveziIkonuKraja(id == 1014 ? 1 : 2);
        return TRUE;
    case 22009:
    {
        gfnStartDlgPozicijeIzDijaloga();
        CBaseManager mgr;
        if (CDokument* dok = CDokument::getR(mgr))
        {
            // The formwork dialog may have changed the current formwork, so it is read again
            // before the list is refilled and the row selected.
            m_idOplata = dok->GetTekucaOplata();
            mgr.closeobj(dok);
        }
        PopuniOplate();
        // Comes after PopuniOplate because it takes the formwork from the selected row. Position
        // numbers may also have been taken or freed meanwhile.
        OsveziBrojevePozicija();
        return TRUE;
    }
    case 22008:
    {
        CString stil = Tekst(m_cbStilKote, m_cbStilKote.GetCurSel());
        // The style class 1 is the same one with which PopuniStilove fills this list.
        CZajednickeGrupeSerije::StilIzDijaloga(m_cbStilKote, (EKlasaStilaKotiranja)1, stil);
        return TRUE;
    }
    case 23079:
        NaIzgled();
        return TRUE;
    default:
        return CDialog::OnCommand(wParam, lParam);
    }
}
