#include "elementwizards/footing/ui/DlgTemeljnaTrakaZSL.h"
#include "elementwizards/footing/SkupoviTemeljneTrake.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Toler.h"

CDlgTemeljnaTrakaZSL::CDlgTemeljnaTrakaZSL(CConfigSetTemeljnaTraka* skupovi, CWnd* parent)
    : CStranicaTemelja(IDD, parent, L" - (2/4)", true, false, false), m_pWizard(&skupovi->getW()),
      m_preview(m_pWizard), m_cfgGroup(kSkupovi, kSnimi, kBrisi, skupovi, this)
{
}

void CDlgTemeljnaTrakaZSL::RegistrujResurse(HINSTANCE module)
{
    CSablonStraniceTemelja s(IDD, ZA_PREVOD(L"Temeljna traka - Zastitni sloj"), 520, 250, 50);
    s.DodajTekst(26006, L"", 74, 22, 26);
    s.DodajPolje(kSvi, 102, 20, 60);
    s.DodajTekst(-1, L"$$(a1)", 74, 46, 26);
    s.DodajPolje(kA1, 102, 44, 60);
    s.DodajTekst(-1, L"$$(a2)", 74, 68, 26);
    s.DodajPolje(kA2, 102, 66, 60);
    s.DodajTekst(-1, L"$$(a3)", 74, 90, 26);
    s.DodajPolje(kA3, 102, 88, 60);
    s.DodajGrupu(ZA_PREVOD(L"Zastitini sloj"), 5, 4, 250, 108, 26021);
    s.DodajPregled(kPregled, 262, 8, 252, 206);
    s.Zavrsi(module, 226, true, false);
}

void CDlgTemeljnaTrakaZSL::DoDataExchange(CDataExchange* dx)
{
    CStranicaTemelja::DoDataExchange(dx);
    m_cfgGroup.DoDataExchange(dx);
    DDX_Control(dx, kSvi, m_edSvi);
    DDX_Control(dx, kA1, m_edA1);
    DDX_Control(dx, kA2, m_edA2);
    DDX_Control(dx, kA3, m_edA3);
    DDX_Control(dx, kPregled, m_preview);
}

BOOL CDlgTemeljnaTrakaZSL::OnInitDialog()
{
    PocniStranicu();
    m_pWizard->ProveriNazive();
    m_cfgGroup.OnInitDialog();
    m_pWizard->UskladiSaPropisom();
    m_pWizard->IzracunajSerije(false);
    for (CEditDoubleWithRange* e : {&m_edSvi, &m_edA1, &m_edA2, &m_edA3})
        PodesiDuzinu(*e, 0.01, 0.5);
    Prikazi();
    m_preview.m_nNacinPrikaza = 1;
    m_preview.SetZoomAllGabarit(1);
    return TRUE;
}

void CDlgTemeljnaTrakaZSL::Prikazi()
{
    const CWizardTemeljnaTraka& w = *m_pWizard;
    m_edA1.SetValue(w.m_dZastitniSloj1, true);
    m_edA2.SetValue(w.m_dZastitniSloj2, true);
    m_edA3.SetValue(w.m_dZastitniSloj3, true);
    const CToler& tol = CToler::gDefltTol;
    if (CToler::Jednaki(w.m_dZastitniSloj1, w.m_dZastitniSloj2, tol) &&
        CToler::Jednaki(w.m_dZastitniSloj1, w.m_dZastitniSloj3, tol))
        m_edSvi.SetValue(w.m_dZastitniSloj1, true);
    else
        m_edSvi.SetEmpty(true);
}

void CDlgTemeljnaTrakaZSL::OnEditNKillFocus(int id)
{
    CWizardTemeljnaTraka& w = *m_pWizard;
    switch (id)
    {
    case kSvi:
    {
        if (m_edSvi.IsEmpty()) return;
        const double v = m_edSvi.GetValue();
        w.PostaviZastitniSloj1(v);
        w.PostaviZastitniSloj2(v);
        w.PostaviZastitniSloj3(v);
        break;
    }
    case kA1:
        w.PostaviZastitniSloj1(m_edA1.GetValue());
        break;
    case kA2:
        w.PostaviZastitniSloj2(m_edA2.GetValue());
        break;
    case kA3:
        w.PostaviZastitniSloj3(m_edA3.GetValue());
        break;
    default:
        return;
    }
    // Every edit shows what was stored: a refused cover its old value.
    Prikazi();
    w.IzracunajSerije(false);
    m_preview.RequestRedraw();
}

void CDlgTemeljnaTrakaZSL::OnConfigChanged(CConfigCtrlGroup*)
{
    m_pWizard->ProveriNazive();
    m_pWizard->UskladiSaPropisom();
    m_pWizard->IzracunajSerije(false);
    Prikazi();
    m_preview.SetZoomAllGabarit(1);
    m_preview.RequestRedraw();
}
