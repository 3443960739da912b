#include "elementwizards/stair/ui/JednokrakoStepeniste5Dlg.h"
#include "elementwizards/framework/ui/FillDimStyleCombo.h"
#include "command/core/KomboOplataIStilova.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "settings/KlasaStilaKotiranja.h"

namespace
{
CString Tekst(const CComboBox& kombo)
{
    CString t;
    if (kombo.GetCurSel() >= 0) kombo.GetLBText(kombo.GetCurSel(), t);
    return t;
}

// The entry of exactly the stored name, else the first one; a combo left without a name keeps its
// selection.
void IzaberiIliPrvi(CComboBox& kombo, const CString& ime)
{
    if (ime.IsEmpty()) return;
    const int i = kombo.FindStringExact(-1, ime);
    if (i >= 0)
        kombo.SetCurSel(i);
    else if (kombo.GetCount() > 0)
        kombo.SetCurSel(0);
}
} // namespace

CJednokrakoStepeniste5Dlg::CJednokrakoStepeniste5Dlg(AConfigSet* skup, CWnd* parent)
    : CStranicaStepenista(5, skup, parent)
{
}

void CJednokrakoStepeniste5Dlg::RegistrujResurse(HINSTANCE module)
{
    CSablonStraniceStepenista s(IDD, ZA_PREVOD(L"Jednokrako stepeniste - nacin prikaza"), 560, 250, 44);
    s.DodajPotvrdu(kPogledOdozgo, ZA_PREVOD(L"Pogled odozgo"), 10, 14, 110, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kPogledSaStrane, ZA_PREVOD(L"Pogled sa strane"), 130, 14, 110, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kPrikazArmature, ZA_PREVOD(L"Prikaz armature"), 10, 28, 110, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kPrikazOplate, ZA_PREVOD(L"Prikaz oplate"), 130, 28, 110, BS_AUTOCHECKBOX);
    s.DodajGrupu(ZA_PREVOD(L"Prikaz"), 5, 2, 250, 42, 26120);
    const auto kote = [&s](int kutija, int kombo, int y)
    {
        s.DodajPotvrdu(kutija, ZA_PREVOD(L"Kote"), 10, y + 14, 50, BS_AUTOCHECKBOX);
        s.DodajKombo(kombo, 64, y + 12, 110);
    };
    kote(kKoteSerijeUOsnovi, kStilSerijeUOsnovi, 46);
    s.DodajPotvrdu(kPunPrikaz, ZA_PREVOD(L"Pun prikaz"), 180, 60, 70, BS_AUTOCHECKBOX);
    s.DodajGrupu(ZA_PREVOD(L"Serija u osnovi"), 5, 46, 250, 32, 26119);
    kote(kKoteSerijeUPreseku, kStilSerijeUPreseku, 80);
    s.DodajGrupu(ZA_PREVOD(L"Serija u poprecnom preseku"), 5, 80, 250, 32, 26130);
    kote(kKotePoduzneSipke, kStilPoduzneSipke, 114);
    s.DodajGrupu(ZA_PREVOD(L"Poduzna sipka"), 5, 114, 250, 32, 26126);
    kote(kKoteOplate, kStilOplate, 148);
    s.DodajGrupu(ZA_PREVOD(L"Oplata"), 5, 148, 250, 32);
    s.DodajPregled(260, 6, 295, 210, false);
    s.Zavrsi(module, 5, 224);
}

void CJednokrakoStepeniste5Dlg::DoDataExchange(CDataExchange* dx)
{
    CStranicaStepenista::DoDataExchange(dx);
    DDX_Control(dx, kStilSerijeUOsnovi, m_cbStilSerijeUOsnovi);
    DDX_Control(dx, kStilSerijeUPreseku, m_cbStilSerijeUPreseku);
    DDX_Control(dx, kStilPoduzneSipke, m_cbStilPoduzneSipke);
    DDX_Control(dx, kStilOplate, m_cbStilOplate);
}

void CJednokrakoStepeniste5Dlg::Pocni()
{
    // The reinforcement styles of the drawing, each combo at the class's default style.
    CString podrazumevani[3];
    const int klase[3] = {SerijaUOsnovi, Sipka, SerijaUPoprecnomPreseku};
    {
        CBaseManager mgr(nullptr, etlLevel1);
        const CDokument* d = CDokument::getR(mgr);
        if (!d) return;
        for (int i = 0; i < 3; ++i)
            podrazumevani[i] = d->GetStilKoteR().DajDefaultNazivStila(klase[i], 0);
        mgr.closeobj(d);
    }
    CComboBox* kombo[3] = {&m_cbStilSerijeUOsnovi, &m_cbStilPoduzneSipke, &m_cbStilSerijeUPreseku};
    for (int i = 0; i < 3; ++i)
        CKomboOplataIStilova::PopuniStilove(*kombo[i], klase[i], podrazumevani[i]);
    // The bar's and the cross section's styles start at the defaults at every opening.
    if (m_cbStilPoduzneSipke.GetCurSel() >= 0)
        m_pPodaci->m_strStilKotePoduzneSipke = Tekst(m_cbStilPoduzneSipke);
    if (m_cbStilSerijeUPreseku.GetCurSel() >= 0)
        m_pPodaci->m_strStilKoteSerijeUPoprecnomPreseku = Tekst(m_cbStilSerijeUPreseku);
}

void CJednokrakoStepeniste5Dlg::PodesiPolja()
{
    FillDimStyleCombo(m_cbStilOplate, m_nIndeksStilaOplate, m_idStiloviOplate,
                      m_pPodaci->m_strStilKoteOplate);
    if (m_cbStilOplate.GetCurSel() >= 0) m_pPodaci->m_strStilKoteOplate = Tekst(m_cbStilOplate);
}

void CJednokrakoStepeniste5Dlg::Prikazi(bool)
{
    CWizardJednokrakoStepeniste& p = *m_pPodaci;
    Cekiraj(kPrikazOplate, p.m_bPrikazOplate);
    Cekiraj(kKoteOplate, p.m_bKoteOplate);
    m_cbStilOplate.SetCurSel(m_nIndeksStilaOplate);
    if (!p.m_strStilKoteOplate.IsEmpty())
        if (const int i = m_cbStilOplate.FindStringExact(-1, p.m_strStilKoteOplate); i >= 0)
            m_cbStilOplate.SetCurSel(i);
    if (m_cbStilOplate.GetCurSel() >= 0) p.m_strStilKoteOplate = Tekst(m_cbStilOplate);
    Cekiraj(kPogledSaStrane, p.m_bPogledSaStrane);
    Cekiraj(kPogledOdozgo, p.m_bPogledOdozgo);
    Cekiraj(kPrikazArmature, p.m_bPrikazArmature);
    Cekiraj(kKoteSerijeUOsnovi, p.m_bKoteSerijeUOsnovi);
    Cekiraj(kPunPrikaz, p.m_bPunPrikazSerijeUOsnovi);
    IzaberiIliPrvi(m_cbStilSerijeUOsnovi, p.m_strStilKoteSerijeUOsnovi);
    if (m_cbStilSerijeUOsnovi.GetCurSel() >= 0) p.m_strStilKoteSerijeUOsnovi = Tekst(m_cbStilSerijeUOsnovi);
    Cekiraj(kKotePoduzneSipke, p.m_bKotePoduzneSipke);
    IzaberiIliPrvi(m_cbStilPoduzneSipke, p.m_strStilKotePoduzneSipke);
    Cekiraj(kKoteSerijeUPreseku, p.m_bKoteSerijeUPoprecnomPreseku);
    IzaberiIliPrvi(m_cbStilSerijeUPreseku, p.m_strStilKoteSerijeUPoprecnomPreseku);
    Omogucavanje();
}

void CJednokrakoStepeniste5Dlg::Omogucavanje()
{
    const CWizardJednokrakoStepeniste& p = *m_pPodaci;
    const bool odozgo = p.m_bPrikazArmature && p.m_bPogledOdozgo;
    const bool saStrane = p.m_bPrikazArmature && p.m_bPogledSaStrane;
    Omoguci(kKoteSerijeUOsnovi, odozgo);
    Omoguci(kPunPrikaz, odozgo);
    Omoguci(kStilSerijeUOsnovi, odozgo && p.m_bKoteSerijeUOsnovi);
    Omoguci(kKotePoduzneSipke, saStrane);
    Omoguci(kKoteSerijeUPreseku, saStrane);
    Omoguci(kStilPoduzneSipke, saStrane && p.m_bKotePoduzneSipke);
    Omoguci(kStilSerijeUPreseku, saStrane && p.m_bKoteSerijeUPoprecnomPreseku);
    Omoguci(kKoteOplate, p.m_bPrikazOplate != 0);
    Omoguci(kStilOplate, p.m_bPrikazOplate && p.m_bKoteOplate);
}

BOOL CJednokrakoStepeniste5Dlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    CWizardJednokrakoStepeniste& p = *m_pPodaci;
    if (kod == BN_CLICKED)
    {
        // The box's field; zoom: whether the extents change.
        struct SKutija
        {
            int id;
            int* polje;
            bool zoom;
        };
        const SKutija kutije[] = {
            {kPogledSaStrane, &p.m_bPogledSaStrane, true},
            {kPogledOdozgo, &p.m_bPogledOdozgo, true},
            {kPrikazArmature, &p.m_bPrikazArmature, false},
            {kPrikazOplate, &p.m_bPrikazOplate, false},
            {kKoteSerijeUOsnovi, &p.m_bKoteSerijeUOsnovi, false},
            {kKoteSerijeUPreseku, &p.m_bKoteSerijeUPoprecnomPreseku, false},
            {kKotePoduzneSipke, &p.m_bKotePoduzneSipke, false},
            {kKoteOplate, &p.m_bKoteOplate, false},
            {kPunPrikaz, &p.m_bPunPrikazSerijeUOsnovi, false},
        };
        for (const SKutija& k : kutije)
        {
            if (k.id != id) continue;
            *k.polje = Cekiran(id);
            Omogucavanje();
            if (k.zoom)
                m_pregled.SetZoomAllGabarit(1);
            else
                m_pregled.RequestRedraw();
            return TRUE;
        }
    }
    if (kod == CBN_SELCHANGE)
    {
        const std::pair<CComboBox*, CString*> stilovi[] = {
            {&m_cbStilSerijeUOsnovi, &p.m_strStilKoteSerijeUOsnovi},
            {&m_cbStilPoduzneSipke, &p.m_strStilKotePoduzneSipke},
            {&m_cbStilSerijeUPreseku, &p.m_strStilKoteSerijeUPoprecnomPreseku},
            {&m_cbStilOplate, &p.m_strStilKoteOplate},
        };
        for (const auto& par : stilovi)
        {
            if (par.first->GetDlgCtrlID() != id) continue;
            if (par.first->GetCurSel() >= 0) *par.second = Tekst(*par.first);
            // The formwork's host dimensions do not show in the preview.
            if (par.first != &m_cbStilOplate) m_pregled.RequestRedraw();
            return TRUE;
        }
    }
    return CStranicaStepenista::OnCommand(wParam, lParam);
}
