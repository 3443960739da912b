/*
 * Edits the two concrete covers, with a third edit that writes both at once. Every accepted or
 * refused entry goes the same way: the wizard data is changed or left as it was, Prikazi rewrites
 * the edits from it, the bar series are recalculated for the new covers, and the preview is
 * redrawn. The horizontal cover is also held to a limit that depends on c and the thickest bar.
 */
#include "elementwizards/footing/ui/DlgTemeljnaStopaZSL.h"
#include "elementwizards/footing/SkupoviTemeljneStope.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Toler.h"

#include <algorithm>

CDlgTemeljnaStopaZSL::CDlgTemeljnaStopaZSL(CConfigSetTemeljnaStopa* skupovi, CWnd* parent)
    : CStranicaTemelja(IDD, parent, L" - (2/4)", true, false, false), m_pWizard(&skupovi->getW()),
      m_preview(m_pWizard), m_cfgGroup(kSkupovi, kSnimi, kBrisi, skupovi, this)
{
}

void CDlgTemeljnaStopaZSL::RegistrujResurse(HINSTANCE module)
{
    CSablonStraniceTemelja s(IDD, ZA_PREVOD(L"Temelj samac - Zastitni slojevi"), 520, 250, 50);
    s.DodajTekst(-1, L"$$(a)", 74, 22, 26);
    s.DodajPolje(kOba, 102, 20, 60);
    s.DodajTekst(-1, ZA_PREVOD(L"Vertikalno"), 12, 46, 60);
    s.DodajTekst(-1, L"$$(av)", 74, 46, 26);
    s.DodajPolje(kVertikalno, 102, 44, 60);
    s.DodajTekst(-1, ZA_PREVOD(L"Horizontalno"), 12, 68, 60);
    s.DodajTekst(-1, L"$$(ah)", 74, 68, 26);
    s.DodajPolje(kHorizontalno, 102, 66, 60);
    s.DodajGrupu(ZA_PREVOD(L"Zastitini sloj"), 5, 4, 250, 86, 26021);
    s.DodajPregled(kPregled, 262, 8, 252, 206);
    s.Zavrsi(module, 226, true, false);
}

// With c = 0.5 and a thickest bar of 0.016 the limit is (0.5 - 0.032 - 0.01) / 2 = 0.229. A small
// c with thick bars can bring it to zero or below, for example 0.05 and 0.02, and then no positive
// cover passes.
double CDlgTemeljnaStopaZSL::NajveciHorizontalni(const CWizardTemeljnaStopa& w)
{
    const double d = std::max(w.m_serija1.DajNajveciPrecnik(), w.m_serija2.DajNajveciPrecnik());
    return (w.m_dC - 2 * d - 0.01) / 2;
}

void CDlgTemeljnaStopaZSL::DoDataExchange(CDataExchange* dx)
{
    CStranicaTemelja::DoDataExchange(dx);
    m_cfgGroup.DoDataExchange(dx);
    DDX_Control(dx, kOba, m_edOba);
    DDX_Control(dx, kVertikalno, m_edVertikalno);
    DDX_Control(dx, kHorizontalno, m_edHorizontalno);
    DDX_Control(dx, kPregled, m_preview);
}

BOOL CDlgTemeljnaStopaZSL::OnInitDialog()
{
    PocniStranicu();
    m_pWizard->ProveriNazive();
    m_cfgGroup.OnInitDialog();
    // The range follows c as the page found it.
    for (CEditDoubleWithRange* e : {&m_edOba, &m_edVertikalno, &m_edHorizontalno})
        PodesiDuzinu(*e, 0.01, m_pWizard->m_dC / 2);
    m_pWizard->IzracunajSerije(false);
    Prikazi();
    m_preview.m_nNacinPrikaza = 1;
    m_preview.SetZoomAllGabarit(1);
    return TRUE;
}

void CDlgTemeljnaStopaZSL::Prikazi()
{
    const CWizardTemeljnaStopa& w = *m_pWizard;
    m_edVertikalno.SetValue(w.m_dZastitniSlojV, true);
    m_edHorizontalno.SetValue(w.m_dZastitniSlojH, true);
    // Compared with a tolerance, since the covers are doubles. When they differ no single value
    // would be true for both, so the common edit is left empty.
    if (CToler::Jednaki(w.m_dZastitniSlojV, w.m_dZastitniSlojH, CToler::gDefltTol))
        m_edOba.SetValue(w.m_dZastitniSlojV, true);
    else
        m_edOba.SetEmpty(true);
}

void CDlgTemeljnaStopaZSL::OnEditNKillFocus(int id)
{
    CWizardTemeljnaStopa& w = *m_pWizard;
    switch (id)
    {
    case kOba:
        // Empty means the covers differ, so merely passing through the edit must not overwrite
        // them.
        if (m_edOba.IsEmpty()) return;
        // Both covers or neither: a cover at the top and bottom that leaves the legs no room is
        // refused.
        if (m_edOba.GetValue() <= NajveciHorizontalni(w))
            w.m_dZastitniSlojV = w.m_dZastitniSlojH = m_edOba.GetValue();
        break;
    case kVertikalno:
        w.m_dZastitniSlojV = m_edVertikalno.GetValue();
        break;
    case kHorizontalno:
        if (m_edHorizontalno.GetValue() <= NajveciHorizontalni(w))
            w.m_dZastitniSlojH = m_edHorizontalno.GetValue();
        break;
    default:
        return;
    }
    // Runs after a refusal too, which puts the stored cover back in place of the rejected entry.
    Prikazi();
    w.IzracunajSerije(false);
    m_preview.RequestRedraw();
}

void CDlgTemeljnaStopaZSL::OnConfigChanged(CConfigCtrlGroup*)
{
    m_pWizard->ProveriNazive();
    // The loaded set may bring other covers and bars, so the series are recalculated before the
    // preview zooms and redraws.
    m_pWizard->IzracunajSerije(false);
    Prikazi();
    m_preview.SetZoomAllGabarit(1);
    m_preview.RequestRedraw();
}
