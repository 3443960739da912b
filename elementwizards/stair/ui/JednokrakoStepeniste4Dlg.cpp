#include "elementwizards/stair/ui/JednokrakoStepeniste4Dlg.h"
#include "command/core/Misc.h"
#include "coresvc/ZaPrevod.h"

CJednokrakoStepeniste4Dlg::CJednokrakoStepeniste4Dlg(AConfigSet* skup, CWnd* parent)
    : CStranicaStepenista(4, skup, parent)
{
}

void CJednokrakoStepeniste4Dlg::RegistrujResurse(HINSTANCE module)
{
    CSablonStraniceStepenista s(IDD, ZA_PREVOD(L"Jednokrako stepeniste - poprecna armatura"), 560, 250, 44);
    s.DodajTekst(-1, ZA_PREVOD(L"Zastitni sloj"), 10, 16, 100);
    s.DodajPolje(kZastitniSloj, 140, 14);
    s.DodajTekst(-1, ZA_PREVOD(L"Razmak sipki"), 10, 32, 100);
    s.DodajTekst(-1, L"$$(e)", 112, 32, 26);
    s.DodajPolje(kRazmak, 140, 30);
    s.DodajMerenje(kMeriRazmak, 208, 30);
    s.DodajTekst(-1, ZA_PREVOD(L"Tip armature"), 10, 50, 100);
    s.DodajKombo(kCelik, 112, 48, 70);
    s.DodajKombo(kPrecnik, 186, 48, 66);
    s.DodajTekst(-1, ZA_PREVOD(L"Krajevi"), 10, 68, 100);
    s.DodajKombo(kKraj, 112, 66, 70);
    s.DodajGrupu(ZA_PREVOD(L"Poprecna armatura"), 5, 2, 256, 84);
    s.DodajPregled(266, 6, 289, 196, true);
    s.Zavrsi(module, 4, 224);
}

void CJednokrakoStepeniste4Dlg::DoDataExchange(CDataExchange* dx)
{
    CStranicaStepenista::DoDataExchange(dx);
    DDX_Control(dx, kZastitniSloj, m_edZastitniSloj);
    DDX_Control(dx, kRazmak, m_edRazmak);
    DDX_Control(dx, kCelik, m_cbCelik);
    DDX_Control(dx, kPrecnik, m_cbPrecnik);
    DDX_Control(dx, kKraj, m_cbKraj);
}

bool CJednokrakoStepeniste4Dlg::PrimeniMerenje(int kod, double metri)
{
    if (kod != erMeriRazmak) return false;
    m_pPodaci->SetRazmakPoprecne(metri);
    return true;
}

void CJednokrakoStepeniste4Dlg::PodesiPolja()
{
    PodesiDuzinu(m_edZastitniSloj, 0.001, 1000);
    PodesiDuzinu(m_edRazmak, 0.001, 10000);
}

void CJednokrakoStepeniste4Dlg::PrikaziVrednosti(bool osvezi)
{
    m_edZastitniSloj.SetValue(m_pPodaci->m_dZastitniSlojPoprecne, osvezi);
    m_edRazmak.SetValue(m_pPodaci->m_dRazmakPoprecne, osvezi);
}

void CJednokrakoStepeniste4Dlg::Prikazi(bool osvezi)
{
    const CWizardJednokrakoStepeniste& p = *m_pPodaci;
    PrikaziVrednosti(osvezi);
    // One end: the second end combo is left alone.
    CMisc::SetKontroleArmature(m_propis, p.m_strCelikPoprecne, p.m_strOblikovanjePoprecne, p.m_nKrajPoprecne,
                               -100, m_cbCelik, m_cbPrecnik, m_cbKraj, m_cbBez, m_dZadnjiPrecnik);
}

void CJednokrakoStepeniste4Dlg::PosleProvere()
{
    if (m_cbKraj.GetCurSel() >= 0) m_pPodaci->m_nKrajPoprecne = m_cbKraj.GetCurSel();
}

void CJednokrakoStepeniste4Dlg::OnEditNKillFocus(int id)
{
    CWizardJednokrakoStepeniste& p = *m_pPodaci;
    CEditDoubleWithRange* e = id == kZastitniSloj ? &m_edZastitniSloj : id == kRazmak ? &m_edRazmak : nullptr;
    if (!e) return;
    // Every edited value reaches its setter, also the stored one.
    if (id == kZastitniSloj ? p.SetZastitniSlojPoprecne(e->GetValue()) : p.SetRazmakPoprecne(e->GetValue()))
    {
        PrikaziVrednosti(true);
        m_pregled.RequestRedraw();
    }
    else
        e->SetValue(id == kZastitniSloj ? p.m_dZastitniSlojPoprecne : p.m_dRazmakPoprecne, true);
}

BOOL CJednokrakoStepeniste4Dlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) != CBN_SELCHANGE || (id != kCelik && id != kPrecnik && id != kKraj))
        return CStranicaStepenista::OnCommand(wParam, lParam);
    CWizardJednokrakoStepeniste& p = *m_pPodaci;
    if (id == kCelik)
    {
        const int kraj = PromeniCelik(m_cbCelik, m_cbPrecnik, m_dZadnjiPrecnik, p.m_strCelikPoprecne,
                                      p.m_strOblikovanjePoprecne);
        if (kraj < 0) return TRUE;
        m_cbKraj.SetCurSel(kraj);
        p.m_nKrajPoprecne = kraj;
    }
    else if (id == kPrecnik)
    {
        if (!PromeniPrecnik(m_cbCelik, m_cbPrecnik, m_dZadnjiPrecnik, p.m_strOblikovanjePoprecne))
            return TRUE;
    }
    else
    {
        if (m_cbKraj.GetCurSel() < 0) return TRUE;
        p.m_nKrajPoprecne = m_cbKraj.GetCurSel();
    }
    m_pregled.RequestRedraw();
    return TRUE;
}
