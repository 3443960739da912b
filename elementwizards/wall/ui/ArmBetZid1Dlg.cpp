#include "elementwizards/wall/ui/ArmBetZid1Dlg.h"
#include "elementwizards/wall/ZidMaterijalizator.h"
#include "elementwizards/framework/ui/TabeleElemenata.h"
#include "command/splicing/KomandaSidrenje.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/creation/Otvoreno.h"
#include "geometryzvx/primitives/Toler.h"
#include "uicontrols/LimitedDoubleCell.h"
#include "uicontrols/LimitedIntCell.h"
#include "uicontrols/StavrixMessageBox.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "ui/System.h"

#include <algorithm>
#include <utility>

namespace
{
CString Izabrani(const CComboBox& kombo)
{
    CString tekst;
    const int i = kombo.GetCurSel();
    if (i >= 0) kombo.GetLBText(i, tekst);
    return tekst;
}

const CToler& Tol()
{
    return CToler::gDefltTol;
}

// The storey field an edit holds; null for another id.
double* Polje(CEtazniZid& e, int id)
{
    switch (id)
    {
    case CArmBetZid1Dlg::kSirina:
        return &e.m_dSirina;
    case CArmBetZid1Dlg::kDebljina:
        return &e.m_dDebljina;
    case CArmBetZid1Dlg::kZastitniSloj:
        return &e.m_dZastitniSloj;
    case CArmBetZid1Dlg::kRastojanje:
        return &e.m_dRastojanje;
    case CArmBetZid1Dlg::kRazmakH:
        return &e.m_dRazmakH;
    case CArmBetZid1Dlg::kRazmakV:
        return &e.m_dRazmakV;
    case CArmBetZid1Dlg::kLpr:
        return &e.m_dLpr;
    case CArmBetZid1Dlg::kLsa:
        return &e.m_dLsa;
    default:
        return nullptr;
    }
}

// The eight storey edits with the values NapraviEtazniZidIzKontrola resets them to.
constexpr std::pair<int, double> kPoljaEtaze[] = {{CArmBetZid1Dlg::kSirina, 1.0},
                                                  {CArmBetZid1Dlg::kDebljina, 0.2},
                                                  {CArmBetZid1Dlg::kZastitniSloj, 0.035},
                                                  {CArmBetZid1Dlg::kRastojanje, 0.04},
                                                  {CArmBetZid1Dlg::kRazmakH, 0.1},
                                                  {CArmBetZid1Dlg::kRazmakV, 0.1},
                                                  {CArmBetZid1Dlg::kLpr, 0.2},
                                                  {CArmBetZid1Dlg::kLsa, 0.05}};

// The page's buttons at its foot and the hidden default button that takes Enter.
void DodajDno(CSablonDijaloga& s)
{
    s.Dodaj({L"Button", L"DEF", CArmBetZid1Dlg::kPodrazumevano, WS_CHILD | BS_DEFPUSHBUTTON, 0,
             RECT{0, 0, 10, 10}});
    s.DodajDugme(CArmBetZid1Dlg::kNapred, ZA_PREVOD(L"Napred"), 480, 312, 54, 16);
    s.DodajDugme(IDCANCEL, ZA_PREVOD(L"Cancel"), 540, 312, 54, 16);
}
} // namespace

void CArmBetZid1Dlg::RegistrujResurse(HINSTANCE module)
{
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Armirano-betonski zid - osnovni podaci"), 600, 332, 40);
    s.Dodaj(
        {L"Static", L"$$Static", kGridZidovi, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, RECT{5, 5, 120, 150}});
    s.DodajDugme(kDodajZid, ZA_PREVOD(L"Dodaj"), 5, 158, 42, 14);
    s.DodajDugme(kBrisiZid, ZA_PREVOD(L"Brisi"), 48, 158, 38, 14);
    s.DodajDugme(kZidGore, L"", 89, 158, 17, 14);
    s.DodajDugme(kZidDole, L"", 108, 158, 17, 14);
    s.DodajPotvrdu(kSaKopiranjem, ZA_PREVOD(L"Sa kopiranjem"), 5, 176, 120, BS_AUTOCHECKBOX);
    s.Dodaj(
        {L"Static", L"$$Static", kGridNivoi, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, RECT{130, 5, 80, 150}});
    s.DodajDugme(kDodajNivo, ZA_PREVOD(L"Dodaj"), 130, 158, 39, 14);
    s.DodajDugme(kBrisiNivo, ZA_PREVOD(L"Brisi"), 171, 158, 39, 14);

    // The storey: a length is a label, its letter and its edit.
    const auto duzina = [&s](const wchar_t* tekst, const wchar_t* oznaka, int x, int y, int sirina, int id)
    {
        if (tekst) s.DodajTekst(-1, tekst, x, y + 2, sirina);
        s.DodajTekst(-1, oznaka, x + sirina + 2, y + 2, 26);
        s.DodajPolje(id, x + sirina + 30, y);
    };
    duzina(ZA_PREVOD(L"Duzina"), L"$$(Hc)", 220, 12, 40, kHc);
    s.DodajTekst(-1, L"$$(x L)", 336, 14, 30);
    duzina(ZA_PREVOD(L"Visina"), L"$$(H)", 220, 28, 40, kVisina);
    duzina(ZA_PREVOD(L"Sirina"), L"$$(L)", 220, 44, 40, kSirina);
    duzina(ZA_PREVOD(L"Debljina"), L"$$(B)", 220, 60, 40, kDebljina);
    duzina(ZA_PREVOD(L"Zastitni sloj"), L"$$(a)", 380, 28, 70, kZastitniSloj);
    duzina(ZA_PREVOD(L"Rastojanje"), L"$$(x)", 380, 44, 70, kRastojanje);
    const struct
    {
        const wchar_t* naziv;
        int y, celik, fi, precnik, treci, razmak, grupa;
    } redovi[] = {
        {ZA_PREVOD(L"Horizontalna armatura"), 80, kCelikH, kFiH, kPrecnikH, kKrajH, kRazmakH, 26376},
        {ZA_PREVOD(L"Vertikalna armatura"), 116, kCelikV, kFiV, kPrecnikV, kKrajV, kRazmakV, 26377},
        {ZA_PREVOD(L"\"S\" armatura"), 152, kCelikS, kFiS, kPrecnikS, kOblikS, kLsa, 26379},
    };
    for (const auto& r : redovi)
    {
        s.DodajKombo(r.celik, 225, r.y + 10, 62);
        s.DodajTekst(r.fi, L"$$Fi", 290, r.y + 12, 10);
        s.DodajKombo(r.precnik, 302, r.y + 10, 62);
        s.DodajKombo(r.treci, 368, r.y + 10, 62);
        s.DodajTekst(-1, r.razmak == kLsa ? L"$$(Lsa)" : L"$$/", 436, r.y + 12, 26);
        s.DodajPolje(r.razmak, 464, r.y + 10);
        s.DodajGrupu(r.naziv, 220, r.y, 370, 32, r.grupa);
    }
    s.DodajGrupu(ZA_PREVOD(L"Nastavljanje"), 220, 188, 200, 28, 26378);
    s.DodajTekst(-1, L"$$(Lpr)", 225, 200, 26);
    s.DodajPolje(kLpr, 255, 198);
    s.DodajDugme(kSidrenje, L"", 300, 197, 16, 14);
    s.DodajGrupu(L"", 215, 2, 380, 220, kGrupaEtaze);

    s.DodajPregled(kPregled, 5, 196, 205, 130);
    s.DodajGrupu(ZA_PREVOD(L"Grupisanje oplata"), 220, 226, 200, 40, kGrupaOplata);
    s.Dodaj({L"Button", ZA_PREVOD(L"Po zidovima"), kPoZidovima,
             WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, RECT{225, 238, 80, 10}});
    s.Dodaj({L"Button", ZA_PREVOD(L"Po nivoima"), kPoNivoima, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0,
             RECT{225, 252, 80, 10}});
    s.DodajKombo(17000, 220, 274, 150);
    s.DodajDugme(17001, ZA_PREVOD(L"Snimi"), 375, 273, 55, 14);
    s.DodajDugme(17002, ZA_PREVOD(L"Brisi"), 435, 273, 55, 14);
    DodajDno(s);
    s.RegistrujKakoJe(module);
}

CArmBetZid1Dlg::CArmBetZid1Dlg(CConfigSetArmBetZid* skup, CWnd* parent)
    : CDialog(IDD, parent), m_skupovi(17000, 17001, 17002, skup, this), m_pPodaci(&skup->getW()),
      m_pregled(m_pPodaci), m_edHc(nullptr, 0), m_edVisina(this, 11000), m_edSirina(this, 11000),
      m_edDebljina(this, 11000), m_edZastitniSloj(this, 11000), m_edRastojanje(this, 11000),
      m_edRazmakH(this, 11000), m_edRazmakV(this, 11000), m_edLpr(this, 11000), m_edLsa(this, 11000),
      m_pSkup(skup)
{
    m_nGrupisanje = m_pPodaci->m_settings.m_nGrupisanjeOplata;
    if (m_pPodaci->m_zidovi.GetSize() == 0) m_pPodaci->NapuniPodrazumevano();
    m_pPodaci->ProveriZaCrtez();
}

CArmBetZid1Dlg::~CArmBetZid1Dlg() = default;

void CArmBetZid1Dlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kPregled, m_pregled);
    m_skupovi.DoDataExchange(dx);
    DDX_Control(dx, kSidrenje, m_btnSidrenje);
    const std::pair<int, CComboBox*> kombo[] = {
        {kCelikH, &m_cbCelikH}, {kPrecnikH, &m_cbPrecnikH}, {kKrajH, &m_cbKrajH},
        {kCelikV, &m_cbCelikV}, {kPrecnikV, &m_cbPrecnikV}, {kKrajV, &m_cbKrajV},
        {kCelikS, &m_cbCelikS}, {kPrecnikS, &m_cbPrecnikS}, {kOblikS, &m_cbOblikS}};
    for (const auto& [id, k] : kombo)
        DDX_Control(dx, id, *k);
    const std::pair<int, CButtonST*> dugmad[] = {{kNapred, &m_btnNapred},       {IDCANCEL, &m_btnCancel},
                                                 {kBrisiZid, &m_btnBrisiZid},   {kDodajZid, &m_btnDodajZid},
                                                 {kBrisiNivo, &m_btnBrisiNivo}, {kDodajNivo, &m_btnDodajNivo},
                                                 {kZidGore, &m_btnZidGore},     {kZidDole, &m_btnZidDole}};
    for (const auto& [id, d] : dugmad)
        DDX_Control(dx, id, *d);
    const std::pair<int, CEditDoubleWithRange*> editi[] = {{kHc, &m_edHc},
                                                           {kVisina, &m_edVisina},
                                                           {kSirina, &m_edSirina},
                                                           {kDebljina, &m_edDebljina},
                                                           {kZastitniSloj, &m_edZastitniSloj},
                                                           {kRastojanje, &m_edRastojanje},
                                                           {kRazmakH, &m_edRazmakH},
                                                           {kRazmakV, &m_edRazmakV},
                                                           {kLpr, &m_edLpr},
                                                           {kLsa, &m_edLsa}};
    for (const auto& [id, e] : editi)
        DDX_Control(dx, id, *e);
    DDX_Control(dx, kSaKopiranjem, m_chkSaKopiranjem);
    DDX_Control(dx, kFiH, m_fiH);
    DDX_Control(dx, kFiV, m_fiV);
    DDX_Control(dx, kFiS, m_fiS);
    DDX_Radio(dx, kPoZidovima, m_nGrupisanje);
}

BOOL CArmBetZid1Dlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    {
        CBaseManager mgr;
        CId idDokumenta;
        if (CDokument::exists(mgr, idDokumenta))
            if (TOtvoreno<const CDokument> d(mgr, idDokumenta); d)
            {
                if (d->GetKolikoJeMetaraACADUnit() > 0) m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
                m_eJedinicaDuzine = d->GetJedinicaDuzineZaAcu();
                m_Propis = d->GetPropis();
            }
    }
    CString naslov;
    GetWindowText(naslov);
    SetWindowText(naslov + L" (" + m_Propis.GetNaziv() + L") - (1/2)");
    for (CMixedFontStatic* fi : {&m_fiH, &m_fiV, &m_fiS})
        fi->SetWindowText(L"\u00D8");
    m_pPodaci->ProveriZaCrtez();
    m_skupovi.OnInitDialog();
    m_nGrupisanje = m_pPodaci->m_settings.m_nGrupisanjeOplata;
    UpdateData(FALSE);
    const std::pair<CButtonST*, HICON> ikone[] = {
        {&m_btnSidrenje, CButtonST::hIconSidrenje}, {&m_btnNapred, CButtonST::hIconDesno},
        {&m_btnCancel, CButtonST::hIconCancel},     {&m_btnZidGore, CButtonST::hIconGore},
        {&m_btnZidDole, CButtonST::hIconDole},      {&m_btnDodajZid, CButtonST::hIconDodaj},
        {&m_btnDodajNivo, CButtonST::hIconDodaj},   {&m_btnBrisiZid, CButtonST::hIconBrisi},
        {&m_btnBrisiNivo, CButtonST::hIconBrisi}};
    for (const auto& [dugme, ikona] : ikone)
        dugme->SetIcon(ikona);

    m_edHc.SetFormat(CEditDoubleWithRange::General, 2);
    m_edHc.SetValue(m_pPodaci->m_settings.m_dHc, true);
    m_edHc.SetRange(0.01, 0.49);
    const CComplexUnit jedinica(CMeasurementUnit(m_eJedinicaDuzine, 0));
    const int decimale = gfnAcuEditBrojDecimala(m_dMetaraPoJedinici);
    for (CEditDoubleWithRange* e : {&m_edVisina, &m_edSirina, &m_edDebljina, &m_edZastitniSloj,
                                    &m_edRastojanje, &m_edRazmakH, &m_edRazmakV, &m_edLpr, &m_edLsa})
    {
        e->SetFormat(CEditDoubleWithRange::Fixed, decimale);
        e->SetComplexUnit(jedinica);
        e->SetRange(0, 100);
    }
    m_edVisina.SetReadOnly(TRUE);

    tabele_elemenata::Napravi(this, m_gridZidovi, kGridZidovi, true);
    tabele_elemenata::Napravi(this, m_gridNivoi, kGridNivoi, false);
    m_bViseZidova = m_bViseNivoa = 0;

    PostaviKontroleArmature(L"", L"", 0, m_cbCelikH, m_cbPrecnikH, m_cbKrajH, false);
    PostaviKontroleArmature(L"", L"", 0, m_cbCelikV, m_cbPrecnikV, m_cbKrajV, false);
    PostaviKontroleArmature(L"", L"", 0, m_cbCelikS, m_cbPrecnikS, m_cbOblikS, true);
    OsveziTabeluZidova();
    PrikaziTekucuEtazu(false);
    m_pregled.SetZoomAllGabarit(1);
    return TRUE;
}

void CArmBetZid1Dlg::OnConfigChanged(CConfigCtrlGroup*)
{
    m_pPodaci = &m_pSkup->getW();
    m_pregled.m_pPodaci = m_pPodaci;
    m_pPodaci->ProveriZaCrtez();
    if (m_pPodaci->m_zidovi.GetSize() == 0)
    {
        m_pPodaci->NapuniPodrazumevano();
        m_pPodaci->m_zidovi[0].m_aObjekti[0].ProveriCelikIPrecnike(m_Propis);
    }
    m_bViseNivoa = m_bViseZidova = 0;
    m_aIzabraniNivoi.RemoveAll();
    m_aIzabraniZidovi.RemoveAll();
    m_gridZidovi.SetEditable(TRUE);
    m_gridNivoi.SetEditable(TRUE);
    OsveziTabeluZidova();
    PrikaziTekucuEtazu(false);
    m_pregled.SetZoomAllGabarit(1);
}

BOOL CArmBetZid1Dlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == BN_CLICKED) switch (id)
        {
        case kSidrenje:
            OnSidrenje();
            return TRUE;
        case kNapred:
            OnNapred();
            return TRUE;
        case kBrisiZid:
            OnBrisiZid();
            return TRUE;
        case kBrisiNivo:
            OnBrisiNivo();
            return TRUE;
        case kDodajZid:
            OnDodajZid();
            return TRUE;
        case kDodajNivo:
            OnDodajNivo();
            return TRUE;
        case kZidGore:
            OnZidGore();
            return TRUE;
        case kZidDole:
            OnZidDole();
            return TRUE;
        case kPoZidovima:
        case kPoNivoima:
            OnGrupisanje();
            return TRUE;
        case kPodrazumevano:
            return TRUE;
        default:
            break;
        }
    if (kod == CBN_SELCHANGE) switch (id)
        {
        case kCelikH:
        case kCelikV:
        case kCelikS:
            OnCelik(id);
            return TRUE;
        case kPrecnikH:
        case kPrecnikV:
        case kPrecnikS:
            OnPrecnik(id);
            return TRUE;
        case kKrajH:
        case kKrajV:
            OnKraj(id);
            return TRUE;
        case kOblikS:
            OnOblikS();
            return TRUE;
        default:
            break;
        }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CArmBetZid1Dlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
    const int id = hdr ? (int)hdr->idFrom : 0;
    if (hdr && (id == kGridZidovi || id == kGridNivoi))
    {
        *result = 1;
        if (hdr->code == GVN_SELCHANGED)
        {
            PostMessage(id == kGridZidovi ? WM_IZBOR_ZIDA : WM_IZBOR_NIVOA, 0, 0);
            return TRUE;
        }
        if (hdr->code == GVN_ENDLABELEDIT)
        {
            const NM_GRIDVIEW* g = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
            *result = id == kGridZidovi ? OnKrajIzmeneZida(g->iRow) : OnKrajIzmeneNivoa(g->iRow, g->iColumn);
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

LRESULT CArmBetZid1Dlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_IZBOR_ZIDA) IzborZidaPromenjen();
    if (message == WM_IZBOR_NIVOA) IzborNivoaPromenjen();
    return CDialog::WindowProc(message, wParam, lParam);
}

void CArmBetZid1Dlg::OnCancel()
{
    m_nRezultat = 1;
    CDialog::OnCancel();
}

CObjectsAndLevels<CEtazniZid>* CArmBetZid1Dlg::TekuciZid()
{
    if (m_nRedZida < 1 || m_nRedZida > m_pPodaci->m_zidovi.GetSize()) return nullptr;
    return &m_pPodaci->m_zidovi[m_nRedZida - 1];
}

CEtazniZid* CArmBetZid1Dlg::TekucaEtaza()
{
    CObjectsAndLevels<CEtazniZid>* zid = TekuciZid();
    if (!zid || m_nRedNivoa < 1 || m_nRedNivoa > zid->m_Nivoi.m_aKote.GetSize()) return nullptr;
    const int zapis = m_nRedNivoa <= 2 ? 0 : m_nRedNivoa - 2;
    return zapis < zid->m_aObjekti.GetSize() ? &zid->GetObjekat(m_nRedNivoa) : nullptr;
}

void CArmBetZid1Dlg::Omoguci(int id, bool omoguci)
{
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(omoguci);
}

// Walls

void CArmBetZid1Dlg::OmoguciDugmad(bool omoguci)
{
    if (!omoguci)
    {
        for (int id : {kBrisiNivo, kDodajNivo, kBrisiZid, kDodajZid, kZidGore, kZidDole})
            Omoguci(id, false);
        return;
    }
    const bool viseZidova = m_gridZidovi.GetRowCount() > 2;
    for (int id : {kBrisiZid, kZidGore, kZidDole})
        Omoguci(id, viseZidova);
    Omoguci(kDodajZid, true);
    Omoguci(kBrisiNivo, m_gridNivoi.GetRowCount() > 3);
    Omoguci(kDodajNivo, true);
}

void CArmBetZid1Dlg::OsveziPregled()
{
    m_pPodaci->m_settings.m_nTekuciZid = m_nRedZida > 0 ? m_nRedZida - 1 : 0;
    m_pPodaci->m_settings.m_nTekuciNivo = std::max(m_nRedNivoa, 0);
    if (m_pregled.m_hWnd)
    {
        m_pregled.RequestRedraw();
        m_pregled.Invalidate();
    }
}

void CArmBetZid1Dlg::UpisiRedoveZidova(int istaknut)
{
    m_nRedZida = -1;
    tabele_elemenata::UpisiElemente(m_gridZidovi, m_pPodaci->m_zidovi, istaknut);
}

void CArmBetZid1Dlg::PopuniTabeluZidova(int indeks)
{
    m_gridZidovi.SetRedraw(FALSE);
    m_gridZidovi.DeleteNonFixedRows();
    const int n = m_pPodaci->m_zidovi.GetSize();
    if (n == 0)
    {
        m_gridZidovi.SetRedraw(TRUE);
        return;
    }
    if (indeks < 0 || indeks >= n) indeks = 0;
    m_gridZidovi.SetRowCount(n + 1);
    UpisiRedoveZidova(indeks + 1);
    m_nRedZida = indeks + 1;
    PopuniTabeluNivoa(m_nRedZida, 0);
    m_gridZidovi.SetRedraw(TRUE);
    m_gridZidovi.SetFocusCell(-1, -1);
    m_gridZidovi.EnsureVisible(m_nRedZida, 1);
    OmoguciDugmad(true);
}

void CArmBetZid1Dlg::OsveziTabeluZidova()
{
    const int n = m_pPodaci->m_zidovi.GetSize();
    m_gridZidovi.SetRedraw(FALSE);
    m_gridZidovi.SetRowCount(n + 1);
    const CCellID fokus = m_gridZidovi.GetFocusCell();
    const int red = fokus.row >= 1 && fokus.row <= n && fokus.col >= 1 ? fokus.row : 1;
    UpisiRedoveZidova(red);
    m_gridZidovi.SetRedraw(TRUE);
    if (n == 0)
    {
        OmoguciDugmad(true);
        return;
    }
    m_nRedZida = red;
    PopuniTabeluNivoa(red, 0);
    const int kolona = fokus.col >= 1 ? fokus.col : 1;
    if (m_gridZidovi.GetFocusCell() != CCellID(red, kolona)) m_gridZidovi.SetFocusCell(red, kolona);
    m_gridZidovi.EnsureVisible(red, 1);
    m_gridZidovi.Invalidate();
    OmoguciDugmad(true);
}

void CArmBetZid1Dlg::PopuniTabeluNivoa(int redZida, int indeks)
{
    m_gridNivoi.SetRedraw(FALSE);
    m_gridNivoi.DeleteNonFixedRows();
    m_nRedNivoa = -1;
    const bool postoji = redZida >= 1 && redZida <= m_pPodaci->m_zidovi.GetSize();
    const int m = postoji ? m_pPodaci->m_zidovi[redZida - 1].m_Nivoi.m_aKote.GetSize() : 0;
    if (m == 0)
    {
        m_gridNivoi.SetRedraw(TRUE);
        return;
    }
    const CDblLevelArray& nivoi = m_pPodaci->m_zidovi[redZida - 1].m_Nivoi;
    if (indeks < 0 || indeks >= m) indeks = 0;
    m_gridNivoi.SetRowCount(m + 1);
    tabele_elemenata::UpisiNivoe(m_gridNivoi, nivoi, indeks + 1, gfnAcuEditBrojDecimala(m_dMetaraPoJedinici));
    m_nRedNivoa = indeks + 1;
    m_gridNivoi.SetRedraw(TRUE);
    m_gridNivoi.SetFocusCell(-1, -1);
    m_gridNivoi.EnsureVisible(m_nRedNivoa, 1);
    PrikaziTekucuEtazu(false);
    OsveziPregled();
    OmoguciDugmad(true);
}

void CArmBetZid1Dlg::OznaciZid(int red)
{
    tabele_elemenata::IzbeliSve(m_gridZidovi);
    m_gridZidovi.SetFocusCell(-1, -1);
    tabele_elemenata::ObeleziRed(m_gridZidovi, red, tabele_elemenata::kBojaTekuceg);
    m_gridZidovi.Invalidate();
    m_nRedZida = red;
}

int CArmBetZid1Dlg::BrojIzabranihZidova() const
{
    CArray<int, int> redovi;
    tabele_elemenata::IzabraniRedovi(m_gridZidovi, redovi);
    return redovi.GetSize();
}

void CArmBetZid1Dlg::IzborZidaPromenjen()
{
    const int k = BrojIzabranihZidova();
    if (k == 0) return;
    const int f = m_gridZidovi.GetFocusCell().row;
    if (f == m_nRedZida && !m_bViseZidova) return;
    m_bViseNivoa = 0;
    m_aIzabraniNivoi.RemoveAll();
    m_gridNivoi.SetEditable(TRUE);
    CArray<int, int> redovi;
    tabele_elemenata::IzabraniRedovi(m_gridZidovi, redovi);
    if (k > 1)
    {
        if (!m_bViseZidova)
        {
            m_gridZidovi.SetEditable(FALSE);
            m_bViseZidova = 1;
            tabele_elemenata::IzbeliSve(m_gridZidovi);
            m_gridZidovi.Invalidate();
        }
        m_aIzabraniZidovi.RemoveAll();
        for (int r : redovi)
            m_aIzabraniZidovi.Add(r - 1);
        PrikaziIzabraneZidove(false);
        OmoguciDugmad(false);
        return;
    }
    if (m_bViseZidova)
    {
        m_bViseZidova = 0;
        m_aIzabraniZidovi.RemoveAll();
        m_gridZidovi.SetEditable(TRUE);
        const int d = redovi[0];
        OznaciZid(d);
        PopuniTabeluNivoa(d, 0);
        OmoguciDugmad(true);
        return;
    }
    if (f < 1) return;
    m_gridZidovi.SetEditable(TRUE);
    if (m_nRedZida != -1 && m_nRedZida < m_gridZidovi.GetRowCount())
        tabele_elemenata::IzbeliSve(m_gridZidovi);
    tabele_elemenata::ObeleziRed(m_gridZidovi, f, tabele_elemenata::kBojaTekuceg);
    m_nRedZida = f;
    m_gridZidovi.Invalidate();
    PopuniTabeluNivoa(f, 0);
    PrikaziTekucuEtazu(true);
    OmoguciDugmad(true);
    OsveziPregled();
}

void CArmBetZid1Dlg::IzborNivoaPromenjen()
{
    if (m_bViseZidova) return;
    CArray<int, int> redovi;
    tabele_elemenata::IzabraniRedovi(m_gridNivoi, redovi);
    const int k = redovi.GetSize();
    if (k == 0) return;
    const int f = m_gridNivoi.GetFocusCell().row;
    if (f == m_nRedNivoa && !m_bViseNivoa) return;
    if (k > 1)
    {
        if (!m_bViseNivoa)
        {
            m_gridNivoi.SetEditable(FALSE);
            m_bViseNivoa = 1;
            tabele_elemenata::IzbeliSve(m_gridNivoi);
            m_gridNivoi.Invalidate();
        }
        m_aIzabraniNivoi.Copy(redovi);
        PrikaziIzabraneNivoe(true);
        OmoguciDugmad(false);
        return;
    }
    if (m_bViseNivoa)
    {
        m_bViseNivoa = 0;
        m_aIzabraniNivoi.RemoveAll();
        m_gridNivoi.SetEditable(TRUE);
        m_nRedNivoa = redovi[0];
    }
    else
    {
        if (f < 1) return;
        m_gridNivoi.SetEditable(TRUE);
        tabele_elemenata::IzbeliSve(m_gridNivoi);
        tabele_elemenata::ObeleziRed(m_gridNivoi, f, tabele_elemenata::kBojaTekuceg);
        m_nRedNivoa = f;
        m_gridNivoi.Invalidate();
    }
    PrikaziTekucuEtazu(true);
    OmoguciDugmad(true);
    OsveziPregled();
}

void CArmBetZid1Dlg::OnDodajZid()
{
    CObjectsAndLevels<CEtazniZid>* zid = TekuciZid();
    if (!zid) return;
    if (m_chkSaKopiranjem.GetCheck() == BST_CHECKED)
    {
        const CObjectsAndLevels<CEtazniZid> kopija = *zid;
        m_pPodaci->m_zidovi.Add(kopija);
    }
    else
    {
        CObjectsAndLevels<CEtazniZid> novi;
        novi.m_strNaziv = L"noname";
        novi.m_nKomada = 1;
        CEtazniZid etaza;
        etaza.m_strCelikH = Izabrani(m_cbCelikH);
        etaza.m_strPrecnikH = Izabrani(m_cbPrecnikH);
        etaza.m_strCelikV = Izabrani(m_cbCelikV);
        etaza.m_strPrecnikV = Izabrani(m_cbPrecnikV);
        etaza.m_strCelikS = Izabrani(m_cbCelikS);
        etaza.m_strPrecnikS = Izabrani(m_cbPrecnikS);
        etaza.m_nKrajH = std::max(m_cbKrajH.GetCurSel(), 0);
        etaza.m_nKrajV = std::max(m_cbKrajV.GetCurSel(), 0);
        etaza.m_bOblikC = m_cbOblikS.GetCurSel() > 0;
        novi.m_aObjekti.Add(etaza);
        m_pPodaci->m_zidovi.Add(novi);
    }
    PopuniTabeluZidova(m_pPodaci->m_zidovi.GetSize() - 1);
}

void CArmBetZid1Dlg::OnBrisiZid()
{
    // The page keeps one wall at least: the button is enabled only with two.
    if (m_pPodaci->m_zidovi.GetSize() < 2 || !TekuciZid()) return;
    m_pPodaci->m_zidovi.RemoveAt(m_nRedZida - 1);
    OsveziTabeluZidova();
    OmoguciDugmad(true);
}

void CArmBetZid1Dlg::OnZidGore()
{
    const int b = m_nRedZida;
    if (b < 2 || b > m_pPodaci->m_zidovi.GetSize()) return;
    std::swap(m_pPodaci->m_zidovi[b - 1], m_pPodaci->m_zidovi[b - 2]);
    m_nRedNivoa = 1;
    PopuniTabeluZidova(b - 2);
    PrikaziTekucuEtazu(false);
}

void CArmBetZid1Dlg::OnZidDole()
{
    const int b = m_nRedZida;
    if (b < 1 || b >= m_pPodaci->m_zidovi.GetSize()) return;
    std::swap(m_pPodaci->m_zidovi[b - 1], m_pPodaci->m_zidovi[b]);
    m_nRedNivoa = 1;
    PopuniTabeluZidova(b);
    PrikaziTekucuEtazu(false);
}

int CArmBetZid1Dlg::OnKrajIzmeneZida(int red)
{
    if (red >= 1 && red <= m_pPodaci->m_zidovi.GetSize())
    {
        CObjectsAndLevels<CEtazniZid>& zid = m_pPodaci->m_zidovi[red - 1];
        zid.m_strNaziv = m_gridZidovi.GetItemText(red, 1);
        if (const auto* c = dynamic_cast<const CLimitedIntCell*>(m_gridZidovi.GetCell(red, 2)))
            if (c->Get() > 0) zid.m_nKomada = c->Get();
    }
    OsveziTabeluZidova();
    return 0;
}

// Levels

void CArmBetZid1Dlg::OnDodajNivo()
{
    CObjectsAndLevels<CEtazniZid>* zid = TekuciZid();
    if (!zid) return;
    const CArray<double, double>& L = zid->m_Nivoi.m_aKote;
    const int m = L.GetSize(), c = m_nRedNivoa;
    if (m < 2 || c < 1) return;
    // One top storey above the top for the first or top level, else the current level raised by
    // the storey below it.
    const int g = c == 1 || c == m ? m - 1 : c - 1;
    const double x = L[g] + (L[g] - L[g - 1]);
    CEtazniZid zapis;
    NapraviEtazniZidIzKontrola(zapis);
    if (!zid->DodajNivo(x, zapis)) return;
    int indeks = 0;
    for (int i = 0; i < zid->m_Nivoi.m_aKote.GetSize(); ++i)
        if (zid->m_Nivoi.m_aKote[i] == x) indeks = i;
    PopuniTabeluNivoa(m_nRedZida, indeks);
}

void CArmBetZid1Dlg::OnBrisiNivo()
{
    CObjectsAndLevels<CEtazniZid>* zid = TekuciZid();
    if (!zid || !zid->ObrisiNivo(m_nRedNivoa - 1)) return;
    PopuniTabeluNivoa(m_nRedZida, zid->m_Nivoi.m_aKote.GetSize() - 1);
    OmoguciDugmad(true);
}

int CArmBetZid1Dlg::OnKrajIzmeneNivoa(int red, int kolona)
{
    (void)red;
    CObjectsAndLevels<CEtazniZid>* zid = TekuciZid();
    if (kolona != 1 || !zid) return 0;
    const int indeks = m_nRedNivoa - 1;
    const auto* celija = dynamic_cast<const CLimitedDoubleCell*>(m_gridNivoi.GetCell(m_nRedNivoa, 1));
    if (celija && indeks >= 0 && indeks < zid->m_Nivoi.m_aKote.GetSize())
    {
        const double v = celija->Get(1);
        bool postoji = false;
        for (double kota : zid->m_Nivoi.m_aKote)
            postoji = postoji || kota == v;
        if (!postoji)
        {
            zid->m_Nivoi.m_aKote[indeks] = v;
            zid->m_Nivoi.Sort();
        }
    }
    OsveziTabeluZidova();
    return 0;
}

void CArmBetZid1Dlg::OnGrupisanje()
{
    UpdateData(TRUE);
    m_pPodaci->m_settings.m_nGrupisanjeOplata = m_nGrupisanje;
}

void CArmBetZid1Dlg::Greska(const wchar_t* tekst)
{
    CStavrixMessageBox::MessageBoxW(gPyLang.Do(tekst), gPyLang.Do(L"Greska"), MB_ICONERROR);
}

void CArmBetZid1Dlg::OnNapred()
{
    const int n = m_pPodaci->m_zidovi.GetSize();
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (m_pPodaci->m_zidovi[i].m_strNaziv == m_pPodaci->m_zidovi[j].m_strNaziv)
            {
                Greska(ZA_PREVOD(L"Nije dozvoljeno postojanje zidova sa istim imenom."));
                return;
            }
    CZidMaterijalizator m(*m_pSkup);
    if (!ProveriOplateZidova(m))
    {
        Greska(ZA_PREVOD(L"Nije dozvoljeno postojanje oplata sa istim imenima i razlicitim kolicinama"));
        return;
    }
    m_nRezultat = 0;
    OnOK();
}

// Storey editors

CEditDoubleWithRange* CArmBetZid1Dlg::Edit(int id)
{
    const std::pair<int, CEditDoubleWithRange*> editi[] = {{kSirina, &m_edSirina},
                                                           {kDebljina, &m_edDebljina},
                                                           {kZastitniSloj, &m_edZastitniSloj},
                                                           {kRastojanje, &m_edRastojanje},
                                                           {kRazmakH, &m_edRazmakH},
                                                           {kRazmakV, &m_edRazmakV},
                                                           {kLpr, &m_edLpr},
                                                           {kLsa, &m_edLsa}};
    for (const auto& [i, e] : editi)
        if (i == id) return e;
    return nullptr;
}

const CCelikItem* CArmBetZid1Dlg::IzabraniCelik(const CComboBox& celici) const
{
    const int i = celici.GetCurSel();
    return i >= 0 && i < m_Propis.m_celikItemArr.GetSize() ? &m_Propis.m_celikItemArr[i] : nullptr;
}

void CArmBetZid1Dlg::PostaviKontroleArmature(const CString& celik, const CString& precnik, int krajIliOblik,
                                             CComboBox& celici, CComboBox& precnici, CComboBox& treci,
                                             bool oblik)
{
    celici.ResetContent();
    precnici.ResetContent();
    treci.ResetContent();
    int indeks = 0;
    for (int i = 0; i < m_Propis.m_celikItemArr.GetSize(); ++i)
    {
        celici.AddString(m_Propis.m_celikItemArr[i].GetNaziv());
        if (m_Propis.m_celikItemArr[i].GetNaziv() == celik) indeks = i;
    }
    const CCelikItem* c = m_Propis.m_celikItemArr.GetSize() ? &m_Propis.m_celikItemArr[indeks] : nullptr;
    if (c)
    {
        celici.SetCurSel(indeks);
        int p = 0;
        for (int i = 0; i < c->m_oaiArr.GetSize(); ++i)
        {
            precnici.AddString(c->m_oaiArr[i].GetNaziv());
            if (c->m_oaiArr[i].GetNaziv() == precnik) p = i;
        }
        precnici.SetCurSel(precnici.GetCount() ? p : -1);
    }
    if (oblik)
    {
        treci.AddString(L"S");
        treci.AddString(L"C");
        treci.SetCurSel(krajIliOblik ? 1 : 0);
        return;
    }
    for (const wchar_t* kraj : {L"Kuka", L"Pokazivac", L"Slobodan"})
        treci.AddString(gPyLang.Do(kraj));
    if (krajIliOblik == -1) krajIliOblik = !c || c->GetKuka() ? CEtazniZid::ekKuka : CEtazniZid::ekSlobodan;
    treci.SetCurSel(std::clamp(krajIliOblik, 0, 2));
}

void CArmBetZid1Dlg::PrikaziTekucuEtazu(bool osvezi)
{
    m_nGrupisanje = m_pPodaci->m_settings.m_nGrupisanjeOplata;
    UpdateData(FALSE);
    if (m_bViseNivoa)
    {
        PrikaziIzabraneNivoe(osvezi);
        return;
    }
    for (int id : {kPrecnikH, kPrecnikV, kPrecnikS})
        Omoguci(id, true);
    CObjectsAndLevels<CEtazniZid>* zid = TekuciZid();
    const CEtazniZid* e = TekucaEtaza();
    if (m_nRedNivoa < 1 || !zid || !e || zid->m_Nivoi.m_aKote.GetSize() < 2)
    {
        for (CComboBox* k : {&m_cbCelikH, &m_cbPrecnikH, &m_cbKrajH, &m_cbCelikV, &m_cbPrecnikV, &m_cbKrajV,
                             &m_cbCelikS, &m_cbPrecnikS, &m_cbOblikS})
            k->SetCurSel(-1);
        return;
    }
    const CArray<double, double>& L = zid->m_Nivoi.m_aKote;
    const int c = m_nRedNivoa;
    const double b = c <= 2 ? L[0] : L[c - 2], t = c <= 2 ? L[1] : L[c - 1];
    m_edVisina.SetValue(t - b);
    CString naslov;
    naslov.Format(L" ( %.2f) - ( %.2f) (m)", b, t);
    SetDlgItemText(kGrupaEtaze, CString(gPyLang.Do(L"Nivo")) + naslov);
    for (const auto& [id, reset] : kPoljaEtaze)
    {
        (void)reset;
        Edit(id)->SetValue(*Polje(const_cast<CEtazniZid&>(*e), id), osvezi);
    }
    PostaviKontroleArmature(e->m_strCelikH, e->m_strPrecnikH, e->m_nKrajH, m_cbCelikH, m_cbPrecnikH,
                            m_cbKrajH, false);
    PostaviKontroleArmature(e->m_strCelikV, e->m_strPrecnikV, e->m_nKrajV, m_cbCelikV, m_cbPrecnikV,
                            m_cbKrajV, false);
    PostaviKontroleArmature(e->m_strCelikS, e->m_strPrecnikS, e->m_bOblikC ? 1 : 0, m_cbCelikS, m_cbPrecnikS,
                            m_cbOblikS, true);
}

std::vector<CArmBetZid1Dlg::SEtaza> CArmBetZid1Dlg::CiljneEtaze()
{
    std::vector<SEtaza> etaze;
    if (m_bViseZidova)
    {
        for (int z : m_aIzabraniZidovi)
        {
            if (z < 0 || z >= m_pPodaci->m_zidovi.GetSize()) continue;
            CObjectsAndLevels<CEtazniZid>& zid = m_pPodaci->m_zidovi[z];
            for (int i = 0; i < zid.m_aObjekti.GetSize() && i + 1 < zid.m_Nivoi.m_aKote.GetSize(); ++i)
                etaze.push_back({&zid.m_aObjekti[i], zid.m_Nivoi.GetStoreyHeight(i + 2)});
        }
        return etaze;
    }
    CObjectsAndLevels<CEtazniZid>* zid = TekuciZid();
    if (!zid) return etaze;
    const int m = zid->m_Nivoi.m_aKote.GetSize();
    const auto dodaj = [&](int red)
    {
        const int zapis = red <= 2 ? 0 : red - 2;
        if (red >= 1 && red <= m && m >= 2 && zapis < zid->m_aObjekti.GetSize())
            etaze.push_back({&zid->GetObjekat(red), zid->m_Nivoi.GetStoreyHeight(red)});
    };
    if (m_bViseNivoa)
        for (int red : m_aIzabraniNivoi)
            dodaj(red);
    else
        dodaj(m_nRedNivoa);
    return etaze;
}

void CArmBetZid1Dlg::PrikaziZajednicko(const std::vector<SEtaza>& etaze, bool osvezi)
{
    m_edVisina.SetEmpty();
    SetDlgItemText(kGrupaEtaze, L"");
    const CEtazniZid& ref = *etaze.front().etaza;
    const auto sve = [&](auto jednako)
    {
        for (const SEtaza& e : etaze)
            if (!jednako(*e.etaza)) return false;
        return true;
    };
    for (const auto& polje : kPoljaEtaze)
    {
        const auto id = polje.first;
        const double v = *Polje(const_cast<CEtazniZid&>(ref), id);
        if (sve([&](CEtazniZid& e) { return !CToler::Razliciti(*Polje(e, id), v, Tol()); }))
            Edit(id)->SetValue(v, osvezi);
        else
            Edit(id)->SetEmpty(true);
    }
    const auto kombo = [&](const CString& celik, const CString& precnik, bool istiCelik, bool istiPrecnik,
                           CComboBox& celici, CComboBox& precnici, int idPrecnika)
    {
        if (!istiCelik)
        {
            celici.SetCurSel(-1);
            precnici.SetCurSel(-1);
            Omoguci(idPrecnika, false);
            return;
        }
        celici.SetCurSel(-1);
        for (int i = m_Propis.m_celikItemArr.GetSize() - 1; i >= 0; --i)
            if (m_Propis.m_celikItemArr[i].GetNaziv() == celik)
            {
                celici.SetCurSel(i);
                break;
            }
        precnici.ResetContent();
        precnici.SetCurSel(-1);
        if (const CCelikItem* c = IzabraniCelik(celici))
        {
            for (const COblikovanjeArmatureItem& o : c->m_oaiArr)
                precnici.AddString(o.GetNaziv());
            if (istiPrecnik)
                for (int i = c->m_oaiArr.GetSize() - 1; i >= 0; --i)
                    if (c->m_oaiArr[i].GetNaziv() == precnik)
                    {
                        precnici.SetCurSel(i);
                        break;
                    }
        }
    };
    kombo(ref.m_strCelikH, ref.m_strPrecnikH,
          sve([&](CEtazniZid& e) { return e.m_strCelikH == ref.m_strCelikH; }),
          sve([&](CEtazniZid& e) { return e.m_strPrecnikH == ref.m_strPrecnikH; }), m_cbCelikH, m_cbPrecnikH,
          kPrecnikH);
    kombo(ref.m_strCelikV, ref.m_strPrecnikV,
          sve([&](CEtazniZid& e) { return e.m_strCelikV == ref.m_strCelikV; }),
          sve([&](CEtazniZid& e) { return e.m_strPrecnikV == ref.m_strPrecnikV; }), m_cbCelikV, m_cbPrecnikV,
          kPrecnikV);
    kombo(ref.m_strCelikS, ref.m_strPrecnikS,
          sve([&](CEtazniZid& e) { return e.m_strCelikS == ref.m_strCelikS; }),
          sve([&](CEtazniZid& e) { return e.m_strPrecnikS == ref.m_strPrecnikS; }), m_cbCelikS, m_cbPrecnikS,
          kPrecnikS);
    m_cbKrajH.SetCurSel(sve([&](CEtazniZid& e) { return e.m_nKrajH == ref.m_nKrajH; }) ? ref.m_nKrajH : -1);
    m_cbKrajV.SetCurSel(sve([&](CEtazniZid& e) { return e.m_nKrajV == ref.m_nKrajV; }) ? ref.m_nKrajV : -1);
    m_cbOblikS.SetCurSel(
        sve([&](CEtazniZid& e) { return e.m_bOblikC == ref.m_bOblikC; }) ? (ref.m_bOblikC ? 1 : 0) : -1);
}

void CArmBetZid1Dlg::PrikaziIzabraneNivoe(bool osvezi)
{
    if (m_aIzabraniNivoi.GetSize() == 0) return;
    m_edVisina.SetValue(0);
    const std::vector<SEtaza> etaze = CiljneEtaze();
    if (!etaze.empty()) PrikaziZajednicko(etaze, osvezi);
    m_edVisina.SetValue(0);
}

void CArmBetZid1Dlg::PrikaziIzabraneZidove(bool osvezi)
{
    m_gridNivoi.DeleteNonFixedRows();
    m_nRedNivoa = -1;
    const std::vector<SEtaza> etaze = CiljneEtaze();
    if (!etaze.empty()) PrikaziZajednicko(etaze, osvezi);
}

bool CArmBetZid1Dlg::ProveriUnos() const
{
    const auto najvise = [](double a, double b) { return CToler::ManjiJednak(a, b, Tol()); };
    const auto ima = [](const CEditDoubleWithRange& e) { return !e.IsEmpty(); };
    const bool imaH = ima(m_edVisina) && m_edVisina.GetValue() != 0;
    const double H = imaH ? m_edVisina.GetValue() : 0;
    if (imaH && najvise(H, 0)) return false;
    if (ima(m_edSirina) && najvise(m_edSirina.GetValue(), 0)) return false;
    if (ima(m_edDebljina) && najvise(m_edDebljina.GetValue(), 0)) return false;
    if (imaH && ima(m_edLpr) && najvise(H, m_edLpr.GetValue())) return false;
    if (ima(m_edDebljina) && ima(m_edZastitniSloj) &&
        najvise(m_edDebljina.GetValue(), 2 * m_edZastitniSloj.GetValue()))
        return false;
    if (ima(m_edSirina) && ima(m_edRastojanje) &&
        najvise(m_edSirina.GetValue(), 2 * m_edRastojanje.GetValue()))
        return false;
    if (ima(m_edSirina) && ima(m_edLsa) && najvise(m_edSirina.GetValue(), m_edLsa.GetValue())) return false;
    // A spacing of no length, or one the storey cannot hold, gives no bar count.
    if (ima(m_edRazmakH) &&
        (najvise(m_edRazmakH.GetValue(), 0) || (imaH && !CToler::Manji(m_edRazmakH.GetValue(), H, Tol()))))
        return false;
    if (ima(m_edRazmakV) &&
        (najvise(m_edRazmakV.GetValue(), 0) ||
         (ima(m_edSirina) && !CToler::Manji(m_edRazmakV.GetValue(), m_edSirina.GetValue(), Tol()))))
        return false;
    return true;
}

void CArmBetZid1Dlg::OnEditNKillFocus(int id)
{
    if (id == kHc)
    {
        if (!m_edHc.IsEmpty()) m_pPodaci->m_settings.m_dHc = m_edHc.GetValue();
        return;
    }
    if (m_bViseZidova)
    {
        PrimeniNaIzabraneZidove(id);
        return;
    }
    if (m_bViseNivoa)
    {
        PrimeniNaIzabraneNivoe(id);
        return;
    }
    CEtazniZid* e = TekucaEtaza();
    CEditDoubleWithRange* edit = Edit(id);
    if (!e || !edit) return;
    if (ProveriUnos() && !edit->IsEmpty())
        *Polje(*e, id) = edit->GetValue();
    else
        edit->SetValue(*Polje(*e, id));
}

bool CArmBetZid1Dlg::UpisiUEtaze(int id, const std::vector<SEtaza>& etaze)
{
    CEditDoubleWithRange* edit = Edit(id);
    if (!edit) return false;
    if (!ProveriUnos() || edit->IsEmpty())
    {
        edit->SetEmpty(true);
        return false;
    }
    const double x = edit->GetValue();
    for (const SEtaza& e : etaze)
    {
        // A lap the storey cannot hold stays the storey's own.
        if (id == kLpr && CToler::ManjiJednak(e.visina, x, Tol())) continue;
        *Polje(*e.etaza, id) = x;
    }
    return true;
}

void CArmBetZid1Dlg::PrimeniNaIzabraneNivoe(int id)
{
    if (m_aIzabraniNivoi.GetSize() == 0 || !Edit(id)) return;
    UpisiUEtaze(id, CiljneEtaze());
    PrikaziIzabraneNivoe(true);
}

void CArmBetZid1Dlg::PrimeniNaIzabraneZidove(int id)
{
    if (m_aIzabraniZidovi.GetSize() == 0 || !Edit(id)) return;
    // The edit keeps the typed value: the storeys' own heights decide the lap.
    UpisiUEtaze(id, CiljneEtaze());
}

void CArmBetZid1Dlg::OnCelik(int id)
{
    CComboBox& celici = id == kCelikH ? m_cbCelikH : id == kCelikV ? m_cbCelikV : m_cbCelikS;
    CComboBox& precnici = id == kCelikH ? m_cbPrecnikH : id == kCelikV ? m_cbPrecnikV : m_cbPrecnikS;
    const CCelikItem* c = IzabraniCelik(celici);
    if (!c) return;
    const CString t = Izabrani(precnici);
    precnici.ResetContent();
    int p = 0;
    for (int i = 0; i < c->m_oaiArr.GetSize(); ++i)
    {
        precnici.AddString(c->m_oaiArr[i].GetNaziv());
        if (!t.IsEmpty() && c->m_oaiArr[i].GetNaziv() == t) p = i;
    }
    precnici.SetCurSel(precnici.GetCount() ? p : -1);
    Omoguci(id == kCelikH ? kPrecnikH : id == kCelikV ? kPrecnikV : kPrecnikS, true);
    const int kraj = c->GetKuka() ? CEtazniZid::ekKuka : CEtazniZid::ekSlobodan;
    const CString precnik = Izabrani(precnici);
    for (const SEtaza& e : CiljneEtaze())
    {
        if (id == kCelikH)
            e.etaza->m_strCelikH = c->GetNaziv(), e.etaza->m_strPrecnikH = precnik, e.etaza->m_nKrajH = kraj;
        else if (id == kCelikV)
            e.etaza->m_strCelikV = c->GetNaziv(), e.etaza->m_strPrecnikV = precnik, e.etaza->m_nKrajV = kraj;
        else
            e.etaza->m_strCelikS = c->GetNaziv(), e.etaza->m_strPrecnikS = precnik,
            e.etaza->m_bOblikC = m_cbOblikS.GetCurSel() > 0;
    }
    if (id == kCelikH) m_cbKrajH.SetCurSel(kraj);
    if (id == kCelikV) m_cbKrajV.SetCurSel(kraj);
    OsveziPregled();
}

void CArmBetZid1Dlg::OnPrecnik(int id)
{
    CComboBox& celici = id == kPrecnikH ? m_cbCelikH : id == kPrecnikV ? m_cbCelikV : m_cbCelikS;
    CComboBox& precnici = id == kPrecnikH ? m_cbPrecnikH : id == kPrecnikV ? m_cbPrecnikV : m_cbPrecnikS;
    const CCelikItem* c = IzabraniCelik(celici);
    const int i = precnici.GetCurSel();
    if (!c || i < 0 || i >= c->m_oaiArr.GetSize()) return;
    const CString naziv = c->m_oaiArr[i].GetNaziv();
    for (const SEtaza& e : CiljneEtaze())
        (id == kPrecnikH   ? e.etaza->m_strPrecnikH
         : id == kPrecnikV ? e.etaza->m_strPrecnikV
                           : e.etaza->m_strPrecnikS) = naziv;
    // The preview does not draw the "S" bars' diameter.
    if (id != kPrecnikS) OsveziPregled();
}

void CArmBetZid1Dlg::OnKraj(int id)
{
    const int kraj = (id == kKrajH ? m_cbKrajH : m_cbKrajV).GetCurSel();
    if (kraj < 0) return;
    for (const SEtaza& e : CiljneEtaze())
        (id == kKrajH ? e.etaza->m_nKrajH : e.etaza->m_nKrajV) = kraj;
    OsveziPregled();
}

void CArmBetZid1Dlg::OnOblikS()
{
    const bool c = m_cbOblikS.GetCurSel() > 0;
    for (const SEtaza& e : CiljneEtaze())
        e.etaza->m_bOblikC = c;
    OsveziPregled();
}

void CArmBetZid1Dlg::OnSidrenje()
{
    CEtazniZid* e = TekucaEtaza();
    if (!e) return;
    double metara = m_dMetaraPoJedinici;
    {
        CBaseManager mgr;
        CId idDokumenta;
        if (CDokument::exists(mgr, idDokumenta))
            if (TOtvoreno<const CDokument> d(mgr, idDokumenta); d && d->GetKolikoJeMetaraACADUnit() > 0)
                metara = d->GetKolikoJeMetaraACADUnit();
    }
    CPodaciZaDlgTipSidrenja podaci;
    podaci.m_strCelik = e->m_strCelikV;
    podaci.m_strOblArm = e->m_strPrecnikV;
    podaci.m_nMod = CPodaciZaDlgTipSidrenja::kDuzina;
    if (!gfnStartDlgTipSidrenjaArmature(podaci)) return;
    // Stored without the checks; the kill focus that follows applies the rules.
    e->m_dLpr = podaci.m_dDuzina * metara;
    m_edLpr.SetValue(e->m_dLpr);
    GotoDlgCtrl(&m_edLpr);
    GotoDlgCtrl(GetDlgItem(kSidrenje));
}

void CArmBetZid1Dlg::NapraviEtazniZidIzKontrola(CEtazniZid& zapis)
{
    zapis = CEtazniZid();
    zapis.m_strCelikH = Izabrani(m_cbCelikH);
    zapis.m_strPrecnikH = Izabrani(m_cbPrecnikH);
    zapis.m_strCelikV = Izabrani(m_cbCelikV);
    zapis.m_strPrecnikV = Izabrani(m_cbPrecnikV);
    zapis.m_strCelikS = Izabrani(m_cbCelikS);
    zapis.m_strPrecnikS = Izabrani(m_cbPrecnikS);
    zapis.m_nKrajH = std::max(m_cbKrajH.GetCurSel(), 0);
    zapis.m_nKrajV = std::max(m_cbKrajV.GetCurSel(), 0);
    zapis.m_bOblikC = m_cbOblikS.GetCurSel() > 0;
    const bool ispravno = ProveriUnos();
    for (const auto& [id, reset] : kPoljaEtaze)
    {
        CEditDoubleWithRange* e = Edit(id);
        if (ispravno)
        {
            if (!e->IsEmpty()) *Polje(zapis, id) = e->GetValue();
        }
        else
        {
            *Polje(zapis, id) = reset;
            e->SetValue(reset);
        }
    }
}
