/*
 * Shows two differing values one above the other, read-only, and records in m_nIzbor which of them
 * is to replace the other. The caller sets m_bTezina, the name and the values before the dialog is
 * run, because the binding of the fields, the captions and the display format depend on them
 * during opening. The transfer itself is not done here.
 */
#include "cmdmeshes/RazliciteVrednostiGamaDlg.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "coresvc/ComplexUnit.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "ui/System.h"

namespace
{
const int kPozicija = 2139, kBaza = 2140;
const int kRadioUBazu = 2137, kRadioUPoziciju = 2138;

// B and L are divided by m, the metres in one drawing unit: 2.15 m by 6 m with m = 0.01 gives
// "215.00 x 600.00".
CString Dimenzije(double B, double L, double m)
{
    CString s;
    s.Format(L"%.2f x %.2f", B / m, L / m);
    return s;
}
} // namespace

void CRazliciteVrednostiGamaDlg::RegistrujResurse(HINSTANCE module)
{
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Razlika u tezini mreze"), 249, 172, 80);
    s.DodajTekst(2143, ZA_PREVOD(L"Tezina u poziciji"), 12, 20, 140);
    s.DodajPolje(kPozicija, 156, 18, 80);
    s.DodajTekst(2142, ZA_PREVOD(L"Tezina u bazi tipskih mreza"), 12, 40, 140);
    s.DodajPolje(kBaza, 156, 38, 80);
    s.Dodaj({L"Button", ZA_PREVOD(L"Vrednost iz pozicije prebaciti u bazu tipskih mreza"), kRadioUBazu,
             WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, RECT{12, 70, 225, 14}});
    s.Dodaj({L"Button", ZA_PREVOD(L"Vrednost iz baze tipskih mreza prebaciti u poziciju"), kRadioUPoziciju,
             WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON, 0, RECT{12, 90, 225, 14}});
    // The named group box after the controls it frames, so that they take the clicks.
    s.Dodaj({L"Button", L"", 2141, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, RECT{5, 4, 239, 136}});
    s.Registruj(module, 70, 150, 2106, L"Def");
}

CRazliciteVrednostiGamaDlg::CRazliciteVrednostiGamaDlg(CWnd* parent) : CDialog(IDD, parent) {}

void CRazliciteVrednostiGamaDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    // The number fields are bound for the weight alone; for the sheet size the same two controls
    // must hold text such as "2.15 x 6.00".
    if (m_bTezina)
    {
        DDX_Control(dx, kPozicija, m_edPozicija);
        DDX_Control(dx, kBaza, m_edBaza);
    }
}

BOOL CRazliciteVrednostiGamaDlg::OnInitDialog()
{
    if (!m_bTezina)
    {
        SetWindowText(ZA_PREVOD(L"Razlika u dimenzijama mreze"));
        GetDlgItem(2143)->SetWindowText(ZA_PREVOD(L"Dimenzije u poziciji (B x L)"));
        GetDlgItem(2142)->SetWindowText(ZA_PREVOD(L"Dimenzije u bazi tipskih mreza (B x L)"));
    }
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    CheckRadioButton(kRadioUBazu, kRadioUPoziciju,
                     m_nIzbor == kBazaUPoziciju ? kRadioUPoziciju : kRadioUBazu);
    if (m_bTezina)
    {
        // Both weights pass through the same conversion and show three decimals, so they can be
        // compared directly.
        const CComplexUnit jedinica(CMeasurementUnit(0, 3), CMeasurementUnit(0, 1));
        for (CEditDoubleWithRange* e : {&m_edPozicija, &m_edBaza})
            e->SetFormat(CEditDoubleWithRange::Fixed, 3);
        m_edPozicija.SetValue(jedinica.ToLocal(m_dTezinaUPoziciji), true);
        m_edBaza.SetValue(jedinica.ToLocal(m_dTezinaUBazi), true);
    }
    else
    {
        // Stays 1 when the document cannot be read, so the sizes are then shown in metres.
        double m = 1;
        {
            CBaseManager mgr;
            if (const CDokument* d = CDokument::getR(mgr))
            {
                m = d->GetKolikoJeMetaraACADUnit();
                mgr.closeobj(d);
            }
        }
        GetDlgItem(kPozicija)->SetWindowText(Dimenzije(m_dBUPoziciji, m_dLUPoziciji, m));
        GetDlgItem(kBaza)->SetWindowText(Dimenzije(m_dBUBazi, m_dLUBazi, m));
    }
    GetDlgItem(kPozicija)->EnableWindow(FALSE);
    GetDlgItem(kBaza)->EnableWindow(FALSE);
    GetDlgItem(2141)->SetWindowText(m_strNaziv);
    return TRUE;
}

// The choice is stored at each click on a radio button, also when the dialog is cancelled
// afterwards, so the result of DoModal must be checked before m_nIzbor is used.
BOOL CRazliciteVrednostiGamaDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && (LOWORD(wParam) == kRadioUBazu || LOWORD(wParam) == kRadioUPoziciju))
    {
        m_nIzbor = LOWORD(wParam) == kRadioUPoziciju ? kBazaUPoziciju : kPozicijaUBazu;
        return CDialog::OnCommand(wParam, lParam);
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == 2106) return TRUE;
    return CDialog::OnCommand(wParam, lParam);
}

void CRazliciteVrednostiGamaDlg::OnOK()
{
    // The radio buttons are read again; if neither is checked, the result is kPozicijaUBazu.
    m_nIzbor = GetCheckedRadioButton(kRadioUBazu, kRadioUPoziciju) == kRadioUPoziciju ? kBazaUPoziciju
                                                                                      : kPozicijaUBazu;
    EndDialog(IDOK);
}
