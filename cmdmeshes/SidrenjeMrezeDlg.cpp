#include "cmdmeshes/SidrenjeMrezeDlg.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Mreza.h"
#include "entitystore/PozicijaMreze.h"

namespace
{
const int kRadioB = 2085;
const int kRadioL = 2087;
const int kDuzina = 2041;
// The anchorage length reaches 50 m either way.
const double kNajvecaDuzina = 50.0;
} // namespace

void CSidrenjeMrezeDlg::RegistrujResurse(HINSTANCE module)
{
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Sidrenje mreze"), 417, 194, 60);
    s.DodajPregled(1016, 5, 5, 271, 181);
    s.DodajGrupu(ZA_PREVOD(L"Duzina sidrenja"), 282, 5, 130, 30);
    s.DodajPolje(kDuzina, 290, 16, 114);
    s.DodajGrupu(ZA_PREVOD(L"Pravac"), 282, 40, 130, 46);
    s.DodajPotvrdu(kRadioB, L"$$B", 290, 52, 110, BS_AUTORADIOBUTTON | WS_GROUP);
    s.DodajPotvrdu(kRadioL, L"$$L", 290, 68, 110, BS_AUTORADIOBUTTON);
    s.Registruj(module, 300, 172, 1025, L"Def");
}

CSidrenjeMrezeDlg::CSidrenjeMrezeDlg(CWnd* parent) : CDialog(IDD, parent), m_edDuzina(this)
{
    m_pregled.m_pNotifier = this;
}

void CSidrenjeMrezeDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, 1016, m_pregled);
    DDX_Control(dx, kDuzina, m_edDuzina);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kRadioB, m_rbB);
    DDX_Control(dx, kRadioL, m_rbL);
}

BOOL CSidrenjeMrezeDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    double u = 1.0, B = 0, L = 0;
    {
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            u = d->GetKolikoJeMetaraACADUnit();
            mgr.closeobj(d);
        }
        if (const auto* m = dynamic_cast<const CMreza*>(mgr.getentR(m_idMreze)))
        {
            if (const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(m->GetParent())))
            {
                B = p->GetB();
                L = p->GetL();
                mgr.closeobj(p);
            }
            mgr.closeent(m);
        }
    }
    m_edDuzina.SetRange(-kNajvecaDuzina / u, kNajvecaDuzina / u);
    m_edDuzina.SetValue(m_dDuzina);
    CString tekst;
    tekst.Format(L"B (%.2f)", B / u);
    m_rbB.SetWindowText(tekst);
    tekst.Format(L"L (%.2f)", L / u);
    m_rbL.SetWindowText(tekst);
    m_rbB.SetCheck(m_pregled.m_nPravacSidrenja == 1 ? BST_CHECKED : BST_UNCHECKED);
    m_rbL.SetCheck(m_pregled.m_nPravacSidrenja == 1 ? BST_UNCHECKED : BST_CHECKED);
    m_pregled.SetZoomAllGabarit(1);
    m_pregled.RequestRedraw();
    return TRUE;
}

void CSidrenjeMrezeDlg::Izaberi(int pravac)
{
    m_dDuzina = pravac == 1 ? m_dPreklopB : m_dPreklopL;
    m_edDuzina.SetValue(m_dDuzina, true);
    m_pregled.m_nPravacSidrenja = pravac;
    m_pregled.RequestRedraw();
}

void CSidrenjeMrezeDlg::OnEditNKillFocus(int id)
{
    if (id == kDuzina) m_dDuzina = m_edDuzina.GetValue();
}

BOOL CSidrenjeMrezeDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == BN_CLICKED && (id == kRadioB || id == kRadioL))
    {
        Izaberi(id == kRadioB ? 1 : 0);
        return TRUE;
    }
    if (kod == BN_CLICKED && id == IDOK) m_dDuzina = m_edDuzina.GetValue();
    return CDialog::OnCommand(wParam, lParam);
}
