/*
 * Works out bar counts and steel areas in a modal dialog, in two directions. Leaving the
 * required-area field or changing a selection leads to IzracunajIzPotrebnog, which proposes a
 * count for the selected diameter; leaving the count field leads to IzracunajIzBrojaKomada, which
 * looks for a form that reaches the required area. Both then refresh the adopted area if a
 * diameter is selected. The combo boxes share their indices with m_arrCelici and m_arrPrecnici, so
 * each pair has to be filled together and in the same order.
 */
#include "command/formworks/KalkulacijaSipkiDlg.h"
#include "uicontrols/dialogs/SablonDijaloga.h"

#include "coresvc/ComplexUnit.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "uicontrols/ResourceScope.h"

#include <numbers>

namespace
{
// Shared by the input field, the group caption and the result texts, so the shown numbers and the
// symbol agree.
const CComplexUnit kCm2(CMeasurementUnit(1, 1));

// The calculator has OK only.
class CSablonKalkulatora : public CSablonDijaloga
{
public:
    using CSablonDijaloga::CSablonDijaloga;
    void Registruj(HINSTANCE module)
    {
        Dodaj({L"Button", L"OK", IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0,
               RECT{157, 137, 54, 16}});
        // The items of m_grupe go in behind the other controls; the order in a dialog template is
        // also the creation and tab order.
        m_sablon.items.insert(m_sablon.items.end(), m_grupe.begin(), m_grupe.end());
        ui::RegisterDialogTemplates(module, &m_sablon, 1);
    }
};

const wchar_t* const kUpitnik = L"?";
} // namespace

void CKalkulacijaSipkiDlg::RegistrujResurse(HINSTANCE module)
{
    using D = CKalkulacijaSipkiDlg;
    CSablonKalkulatora s(IDD, ZA_PREVOD(L"Proracun sipki"), 220, 159, 55);
    s.DodajGrupu(ZA_PREVOD(L"Tip armature"), 7, 7, 90, 36);
    s.DodajKombo(D::kIdCelik, 19, 20, 67);
    s.DodajPolje(D::kIdPotrebno, 143, 20, 55);
    s.DodajGrupu(ZA_PREVOD(L"Usvojeno"), 6, 51, 205, 36);
    s.DodajPolje(D::kIdBrojKomada, 17, 65, 31);
    s.DodajTekst(24014, L"$$X", 49, 66, 12);
    s.DodajTekst(D::kIdFi1, L"$$Fi", 68, 66, 12);
    s.DodajKombo(D::kIdPrecnik, 84, 65, 40);
    s.DodajTekst(24016, L"$$=", 126, 66, 12);
    s.DodajTekst(D::kIdUsvojeno, L"$$999.99", 143, 66, 55);
    s.DodajGrupu(ZA_PREVOD(L"Default"), 6, 94, 205, 36);
    s.DodajTekst(D::kIdPredlogBroj, L"$$99", 17, 108, 31);
    s.DodajTekst(24011, L"$$X", 49, 108, 12);
    s.DodajTekst(D::kIdFi2, L"$$Fi", 68, 108, 12);
    s.DodajTekst(D::kIdPredlogOblik, L"$$99", 84, 108, 40);
    s.DodajTekst(24012, L"$$=", 126, 108, 12);
    s.DodajTekst(D::kIdPredlogPovrsina, L"", 143, 108, 55);
    // Has its own id so that OnInitDialog can replace the caption with one that carries the unit
    // symbol.
    s.Dodaj({L"Button", L"$$Potrebno", D::kIdGrupaPotrebno, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0,
             RECT{127, 7, 84, 36}});
    s.Registruj(module);
}

// Both edits get this dialog as their notification handler, which is how OnEditNKillFocus learns
// that a field was left.
CKalkulacijaSipkiDlg::CKalkulacijaSipkiDlg(CWnd* parent)
    : CDialog(IDD, parent), m_editPotrebno(this), m_editBrojKomada(this)
{
}

double CKalkulacijaSipkiDlg::Povrsina(double precnik)
{
    return precnik * precnik * std::numbers::pi * 0.25;
}

int CKalkulacijaSipkiDlg::BrojSipki(double potrebno, double precnik)
{
    // Without this test a required area of 0 would give 1 bar.
    if (potrebno == 0) return 0;
    // For 0.001 m² and a diameter of 0.016 m, 0.001 / 0.000201 is about 4.97, cut to 4, so the
    // result is 5. The diameter must not be 0; IzracunajIzPotrebnog gets it through
    // IzabraniPrecnik, which rejects that.
    return static_cast<int>(potrebno / Povrsina(precnik)) + 1;
}

void CKalkulacijaSipkiDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, kIdFi1, m_staticFi1);
    DDX_Control(dx, kIdFi2, m_staticFi2);
    DDX_Control(dx, kIdPotrebno, m_editPotrebno);
    DDX_Control(dx, kIdBrojKomada, m_editBrojKomada);
    DDX_Control(dx, kIdCelik, m_comboCelik);
    DDX_Control(dx, kIdPrecnik, m_comboPrecnik);
}

BOOL CKalkulacijaSipkiDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    m_btnOk.SetIcon(CButtonST::hIconOk);
    {
        CBaseManager mgr(nullptr, etlLevel1);
        if (const CDokument* d = CDokument::getR(mgr))
        {
            const CPropis& propis = d->GetPropis();
            CString naslov;
            GetWindowText(naslov);
            SetWindowText(naslov + L" (" + propis.GetNaziv() + L")");
            for (int i = 0; i < propis.m_celikItemArr.GetSize(); ++i)
            {
                // The name is kept beside the combo entry because PopuniPrecnike opens the
                // document again and finds the grade by name.
                m_arrCelici.Add(propis.m_celikItemArr[i].GetNaziv());
                m_comboCelik.AddString(propis.m_celikItemArr[i].GetNaziv());
            }
            m_comboCelik.SetCurSel(0);
            mgr.closeobj(d);
        }
    }
    // Has to follow the selection of a grade; without a document m_arrCelici is empty and the list
    // of forms stays empty too.
    PopuniPrecnike();
    m_staticFi1.SetWindowText(L"\u00D8");
    m_staticFi2.SetWindowText(L"\u00D8");

    m_editPotrebno.SetRange(0, 1);
    m_editPotrebno.SetComplexUnit(kCm2);
    m_editPotrebno.SetFormat(CEditDoubleWithRange::Fixed, 2);
    m_editPotrebno.SetValue(0, true);
    m_editBrojKomada.SetRange(0, 1000);
    m_editBrojKomada.SetValue(0, true);
    CString grupa;
    grupa.Format(L"%s [%s]", gPyLang.Do(ZA_PREVOD(L"Potrebno")), kCm2.Symbol().GetString());
    SetDlgItemText(kIdGrupaPotrebno, grupa);

    IzracunajIzPotrebnog();
    return TRUE;
}

BOOL CKalkulacijaSipkiDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == CBN_SELCHANGE)
    {
        if (LOWORD(wParam) == kIdCelik) return OnCbnSelchangeComboCelik(), TRUE;
        if (LOWORD(wParam) == kIdPrecnik) return OnCbnSelchangeComboPrecnik(), TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CKalkulacijaSipkiDlg::OnEditNKillFocus(int id)
{
    if (id == kIdPotrebno) IzracunajIzPotrebnog();
    if (id == kIdBrojKomada) IzracunajIzBrojaKomada();
}

// Rebuilds the forms of the selected grade from the document, clearing both lists first so that an
// early return leaves them equally empty.
void CKalkulacijaSipkiDlg::PopuniPrecnike()
{
    m_comboPrecnik.ResetContent();
    m_arrPrecnici.RemoveAll();
    const int celik = m_comboCelik.GetCurSel();
    if (celik < 0 || celik >= m_arrCelici.GetSize()) return;
    CBaseManager mgr(nullptr, etlLevel1);
    const CDokument* d = CDokument::getR(mgr);
    if (!d) return;
    // The first form is the fallback when m_strOblArm is empty or names no form of this grade.
    int izabran = 0;
    if (const CCelikItem* c = d->GetPropis().GetCelik(m_arrCelici[celik]))
        for (int i = 0; i < c->m_oaiArr.GetSize(); ++i)
        {
            m_arrPrecnici.Add(c->m_oaiArr[i].GetPrecnik());
            m_comboPrecnik.AddString(c->m_oaiArr[i].GetNaziv());
            if (!m_strOblArm.IsEmpty() && c->m_oaiArr[i].GetNaziv() == m_strOblArm) izabran = i;
        }
    mgr.closeobj(d);
    if (m_arrPrecnici.GetSize()) m_comboPrecnik.SetCurSel(izabran);
}

bool CKalkulacijaSipkiDlg::IzabraniPrecnik(double& precnik) const
{
    const int i = m_comboPrecnik.GetCurSel();
    if (i < 0 || i >= m_arrPrecnici.GetSize()) return false;
    precnik = m_arrPrecnici[i];
    // A form without a diameter gives no area to divide by.
    return precnik > 0;
}

void CKalkulacijaSipkiDlg::Povrsinu(int id, double povrsina)
{
    CString tekst;
    tekst.Format(L"%.2f", kCm2.ToLocal(povrsina));
    SetDlgItemText(id, tekst);
}

void CKalkulacijaSipkiDlg::IzracunajIzPotrebnog()
{
    double d = 0;
    // Without a usable diameter the texts already shown stay as they are.
    if (!IzabraniPrecnik(d)) return;
    const int n = BrojSipki(m_editPotrebno.GetValue(), d);
    CString tekst;
    tekst.Format(L"%d", n);
    SetDlgItemText(kIdPredlogBroj, tekst);
    m_comboPrecnik.GetLBText(m_comboPrecnik.GetCurSel(), tekst);
    SetDlgItemText(kIdPredlogOblik, tekst);
    Povrsinu(kIdPredlogPovrsina, n * Povrsina(d));
    IzracunajUsvojeno();
}

void CKalkulacijaSipkiDlg::IzracunajIzBrojaKomada()
{
    const int n = m_editBrojKomada.GetValue();
    const double potrebno = m_editPotrebno.GetValue();
    int nadjen = -1;
    if (n > 0)
    {
        CString tekst;
        tekst.Format(L"%d", n);
        SetDlgItemText(kIdPredlogBroj, tekst);
        // Takes the first form in list order that is enough, which need not be the smallest. For 5
        // bars and 0.001 m², diameters 12, 14 and 16 mm give 5.65, 7.70 and 10.05 cm², so 16 is
        // found.
        for (int i = 0; nadjen < 0 && i < m_arrPrecnici.GetSize(); ++i)
            if (m_arrPrecnici[i] > 0 && n * Povrsina(m_arrPrecnici[i]) >= potrebno) nadjen = i;
    }
    else
        SetDlgItemText(kIdPredlogBroj, L"");
    if (nadjen < 0)
    {
        SetDlgItemText(kIdPredlogOblik, kUpitnik);
        SetDlgItemText(kIdPredlogPovrsina, L"0.00");
    }
    else
    {
        CString naziv;
        m_comboPrecnik.GetLBText(nadjen, naziv);
        SetDlgItemText(kIdPredlogOblik, naziv);
        Povrsinu(kIdPredlogPovrsina, n * Povrsina(m_arrPrecnici[nadjen]));
    }
    // The adopted area uses the diameter selected in the combo box, not the one just found.
    IzracunajUsvojeno();
}

void CKalkulacijaSipkiDlg::IzracunajUsvojeno()
{
    double d = 0;
    if (!IzabraniPrecnik(d)) return;
    Povrsinu(kIdUsvojeno, m_editBrojKomada.GetValue() * Povrsina(d));
}

void CKalkulacijaSipkiDlg::OnCbnSelchangeComboCelik()
{
    const int i = m_comboPrecnik.GetCurSel();
    // The name has to be saved before PopuniPrecnike clears the list; the same form is then
    // selected again if the new grade has it.
    if (i >= 0) m_comboPrecnik.GetLBText(i, m_strOblArm);
    PopuniPrecnike();
    IzracunajIzPotrebnog();
}

void CKalkulacijaSipkiDlg::OnCbnSelchangeComboPrecnik()
{
    IzracunajIzPotrebnog();
}

void gfnKalkulacijaSipkiDlg(double)
{
    // Declared before the dialog, so it is destroyed after it and covers its whole life.
    CResourceScope resursi(AfxGetInstanceHandle());
    CKalkulacijaSipkiDlg dlg(nullptr);
    dlg.DoModal();
}
