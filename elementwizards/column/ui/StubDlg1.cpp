#include "elementwizards/column/ui/StubDlg1.h"
#include "elementwizards/column/StubMaterijalizator.h"
#include "command/splicing/KomandaSidrenje.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "geometryzvx/primitives/Toler.h"
#include "uicontrols/LimitedDoubleCell.h"
#include "uicontrols/LimitedIntCell.h"
#include "uicontrols/StavrixMessageBox.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "ui/System.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// The page's buttons are the wizard's own: "Napred" and "Cancel" at the foot, the hidden
// default button that takes Enter.
class CSablonStrane : public CSablonDijaloga
{
public:
    using CSablonDijaloga::CSablonDijaloga;
    void Zavrsi(HINSTANCE module)
    {
        Dodaj({L"Button", L"DEF", CStubDlg1::kPodrazumevano, WS_CHILD | BS_DEFPUSHBUTTON, 0,
               RECT{0, 0, 10, 10}});
        DodajDugme(CStubDlg1::kNapred, ZA_PREVOD(L"Napred"), 480, 312, 54, 16);
        DodajDugme(IDCANCEL, ZA_PREVOD(L"Cancel"), 540, 312, 54, 16);
        m_sablon.items.insert(m_sablon.items.end(), m_grupe.begin(), m_grupe.end());
        ui::RegisterDialogTemplates(module, &m_sablon, 1);
    }
};

CString Broj(int n)
{
    CString s;
    s.Format(L"%d", n);
    return s;
}

// The steel of the standard's grade and the grade's shape of that name, or its first shape.
const CCelikItem* Celik(const CPropis& propis, const CString& naziv)
{
    const CCelikItem* c = propis.GetCelik(naziv);
    if (!c && propis.m_celikItemArr.GetSize()) c = &propis.m_celikItemArr[0];
    return c;
}

CString Izabrani(const CComboBox& kombo)
{
    CString tekst;
    const int i = kombo.GetCurSel();
    if (i >= 0) kombo.GetLBText(i, tekst);
    return tekst;
}
} // namespace

void CStubDlg1::RegistrujResurse(HINSTANCE module)
{
    CSablonStrane s(IDD, ZA_PREVOD(L"Armirano-betonski stubovi - osnovni podaci"), 600, 332, 40);
    // Column types and levels.
    s.Dodaj(
        {L"Static", L"$$Static", kGridStubovi, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, RECT{5, 5, 120, 150}});
    s.DodajDugme(kDodajStub, ZA_PREVOD(L"Dodaj"), 5, 158, 42, 14);
    s.DodajDugme(kBrisiStub, ZA_PREVOD(L"Brisi"), 48, 158, 38, 14);
    s.DodajDugme(kStubGore, L"", 89, 158, 17, 14);
    s.DodajDugme(kStubDole, L"", 108, 158, 17, 14);
    s.DodajPotvrdu(kSaKopiranjem, ZA_PREVOD(L"Sa kopiranjem"), 5, 176, 120, BS_AUTOCHECKBOX);
    s.Dodaj(
        {L"Static", L"$$Static", kGridNivoi, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, RECT{130, 5, 80, 150}});
    s.DodajDugme(kDodajNivo, ZA_PREVOD(L"Dodaj"), 130, 158, 39, 14);
    s.DodajDugme(kBrisiNivo, ZA_PREVOD(L"Brisi"), 171, 158, 39, 14);

    // The storey: height, cover, stirrups, main bars, position, splices, footing. A length is a
    // label, its symbol and its edit, with the anchorage button when it has one.
    const auto duzina =
        [&s](const wchar_t* tekst, const wchar_t* oznaka, int x, int y, int sirina, int id, int dugme = 0)
    {
        s.DodajTekst(-1, tekst, x, y + 2, sirina);
        s.DodajTekst(-1, oznaka, x + sirina + 2, y + 2, 20);
        s.DodajPolje(id, x + sirina + 22, y);
        if (dugme) s.DodajDugme(dugme, L"", x + sirina + 66, y - 1, 16, 14);
    };
    duzina(ZA_PREVOD(L"Visina"), L"$$(H)", 220, 12, 50, kVisina);
    duzina(ZA_PREVOD(L"Zastitni sloj"), L"$$(a)", 345, 12, 62, kZastitniSloj);
    s.DodajKombo(kCelikUzengija, 225, 40, 62);
    s.DodajTekst(kFiUzengija, ZA_PREVOD(L"Fi"), 290, 42, 10);
    s.DodajKombo(kOblikUzengija, 302, 40, 62);
    s.DodajTekst(-1, L"$$e =", 225, 58, 20);
    s.DodajPolje(kRazmak, 247, 56);
    const struct
    {
        const wchar_t *naziv, *oznaka;
        int x, visina, razmak;
    } zone[] = {{ZA_PREVOD(L"Zona A"), L"$$(Ha)", 225, kVisinaA, kRazmakA},
                {ZA_PREVOD(L"Zona B"), L"$$(Hb)", 308, kVisinaB, kRazmakB}};
    for (const auto& z : zone)
    {
        s.DodajGrupu(z.naziv, z.x, 72, 80, 42, z.visina == kVisinaA ? 26382 : 26383);
        s.DodajTekst(-1, ZA_PREVOD(L"Visina"), z.x + 3, 82, 32);
        s.DodajTekst(-1, z.oznaka, z.x + 3, 91, 24);
        s.DodajPolje(z.visina, z.x + 37, 82, 38);
        s.DodajTekst(-1, L"$$e =", z.x + 3, 100, 20);
        s.DodajPolje(z.razmak, z.x + 37, 98, 38);
    }
    // Each group after the groups inside it, which it would paint over.
    s.DodajGrupu(ZA_PREVOD(L"Uzengije"), 220, 28, 170, 90, 26381);
    s.DodajGrupu(ZA_PREVOD(L"Vertikalna armatura"), 395, 28, 195, 56, 26384);
    s.DodajKombo(kCelikGlavne, 400, 40, 70);
    s.DodajTekst(kFiGlavne, ZA_PREVOD(L"Fi"), 473, 42, 10);
    s.DodajKombo(kOblikGlavne, 485, 40, 70);
    s.DodajKombo(kKrajGlavne, 400, 58, 80);
    s.DodajGrupu(ZA_PREVOD(L"Stub"), 395, 86, 195, 30);
    s.DodajPotvrdu(kNaVrhu, ZA_PREVOD(L"Stub na vrhu"), 400, 99, 90, BS_AUTOCHECKBOX);
    s.DodajPotvrdu(kUZidu, ZA_PREVOD(L"Stub u zidu"), 492, 99, 90, BS_AUTOCHECKBOX);
    duzina(ZA_PREVOD(L"Nastavljanje"), L"$$(L1)", 220, 124, 62, kL1, kSidrenjeL1);
    duzina(ZA_PREVOD(L"Nastavljanje"), L"$$(L2)", 220, 140, 62, kL2, kSidrenjeL2);
    s.DodajPotvrdu(kIznadTemelja, ZA_PREVOD(L"Stub iznad temelja"), 395, 124, 120, BS_AUTOCHECKBOX);
    duzina(ZA_PREVOD(L"Duzina"), L"$$(L3)", 395, 140, 45, kL3, kSidrenjeL3);
    duzina(ZA_PREVOD(L"Debljina"), L"$$(Ht)", 395, 156, 45, kHt);
    s.DodajGrupu(L"", 215, 2, 380, 190, kGrupaEtaze);

    // Previews, section type, formwork grouping, default sets.
    s.DodajPregled(kPregledSeme, 5, 196, 120, 130);
    s.DodajGrupu(ZA_PREVOD(L"Poprecni presek"), 130, 192, 190, 116, 26380);
    s.DodajPregled(kPregledPreseka, 135, 204, 90, 90);
    s.DodajDugme(kPresekLevo, L"", 230, 204, 17, 14);
    s.DodajDugme(kPresekDesno, L"", 250, 204, 17, 14);
    s.DodajPotvrdu(kS, L"$$S", 275, 206, 30, BS_AUTOCHECKBOX);
    s.DodajTekst(kNaslovHc, L"$$Hc", 230, 226, 16);
    s.DodajPolje(kHc, 250, 224);
    s.DodajTekst(kNaslovBc, L"$$Bc", 230, 242, 16);
    s.DodajPolje(kBc, 250, 240);
    s.DodajGrupu(ZA_PREVOD(L"Grupisanje oplata"), 325, 192, 270, 40, 26378);
    s.Dodaj({L"Button", ZA_PREVOD(L"Po stubovima"), kPoStubovima,
             WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 0, RECT{330, 204, 80, 10}});
    s.Dodaj({L"Button", ZA_PREVOD(L"Po nivoima"), kPoNivoima, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 0,
             RECT{330, 218, 80, 10}});
    s.DodajKombo(17000, 325, 240, 150);
    s.DodajDugme(17001, ZA_PREVOD(L"Snimi"), 480, 239, 55, 14);
    s.DodajDugme(17002, ZA_PREVOD(L"Brisi"), 540, 239, 55, 14);
    s.Zavrsi(module);
}

CStubDlg1::CStubDlg1(CConfigSetStub* skupovi, CWnd* parent)
    : CDialog(IDD, parent), m_pSkupovi(skupovi), m_pWizard(&skupovi->getW()), m_pregledSeme(m_pWizard),
      m_pregledPreseka(m_pWizard), m_skupovi(17000, 17001, 17002, skupovi, this), m_edVisina(this),
      m_edZastitniSloj(this), m_edRazmak(this), m_edVisinaA(this), m_edRazmakA(this), m_edVisinaB(this),
      m_edRazmakB(this), m_edL1(this), m_edL2(this), m_edL3(this), m_edHt(this), m_edHc(this),
      m_edBc(this), m_edits{&m_edVisina,  &m_edZastitniSloj, &m_edRazmak, &m_edVisinaA, &m_edRazmakA,
                            &m_edVisinaB, &m_edRazmakB,      &m_edL1,     &m_edL2,      &m_edL3,
                            &m_edHt,      &m_edHc,           &m_edBc}
{
    if (m_pWizard->m_stubovi.GetSize() == 0) m_pWizard->DodajPodrazumevaniStub();
}

CStubDlg1::~CStubDlg1() = default;

void CStubDlg1::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kPregledSeme, m_pregledSeme);
    DDX_Control(dx, kPregledPreseka, m_pregledPreseka);
    m_skupovi.DoDataExchange(dx);
    const std::pair<int, CButtonST*> dugmad[] = {
        {kDodajStub, &m_btnDodajStub},   {kBrisiStub, &m_btnBrisiStub},     {kStubGore, &m_btnStubGore},
        {kStubDole, &m_btnStubDole},     {kDodajNivo, &m_btnDodajNivo},     {kBrisiNivo, &m_btnBrisiNivo},
        {kSidrenjeL1, &m_btnSidrenjeL1}, {kSidrenjeL2, &m_btnSidrenjeL2},   {kSidrenjeL3, &m_btnSidrenjeL3},
        {kPresekLevo, &m_btnPresekLevo}, {kPresekDesno, &m_btnPresekDesno}, {kNapred, &m_btnNapred},
        {IDCANCEL, &m_btnCancel}};
    for (const auto& [id, dugme] : dugmad)
        DDX_Control(dx, id, *dugme);
    DDX_Control(dx, kSaKopiranjem, m_chkSaKopiranjem);
    DDX_Control(dx, kCelikUzengija, m_cbCelikUzengija);
    DDX_Control(dx, kOblikUzengija, m_cbOblikUzengija);
    DDX_Control(dx, kCelikGlavne, m_cbCelikGlavne);
    DDX_Control(dx, kOblikGlavne, m_cbOblikGlavne);
    DDX_Control(dx, kKrajGlavne, m_cbKrajGlavne);
    DDX_Control(dx, kFiUzengija, m_fiUzengija);
    DDX_Control(dx, kFiGlavne, m_fiGlavne);
    const int idEdita[13] = {kVisina, kZastitniSloj, kRazmak, kVisinaA, kRazmakA, kVisinaB, kRazmakB,
                             kL1,     kL2,           kL3,     kHt,      kHc,      kBc};
    for (int i = 0; i < 13; ++i)
        DDX_Control(dx, idEdita[i], *m_edits[i]);
    DDX_Check(dx, kNaVrhu, m_bNaVrhu);
    DDX_Check(dx, kUZidu, m_bUZidu);
    DDX_Check(dx, kIznadTemelja, m_bIznadTemelja);
    DDX_Check(dx, kS, m_bS);
    DDX_Radio(dx, kPoStubovima, m_nGrupisanje);
}

BOOL CStubDlg1::OnInitDialog()
{
    m_pWizard->ProveriPodatke();
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessage(WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);

    CBaseManager mgr;
    const CDokument* d = CDokument::getR(mgr);
    if (d)
    {
        if (d->GetKolikoJeMetaraACADUnit() > 0) m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
        m_eJedinicaDuzine = d->GetJedinicaDuzineZaAcu();
        m_Propis = d->GetPropis();
    }

    CString naslov;
    GetWindowText(naslov);
    SetWindowText(naslov + L" (" + m_Propis.GetNaziv() + L") - (1/2)");

    m_fiUzengija.SetWindowText(L"\u00D8");
    m_fiGlavne.SetWindowText(L"\u00D8");
    m_skupovi.OnInitDialog();
    const std::pair<CButtonST*, HICON> ikone[] = {
        {&m_btnDodajStub, CButtonST::hIconDodaj},     {&m_btnBrisiStub, CButtonST::hIconBrisi},
        {&m_btnStubGore, CButtonST::hIconGore},       {&m_btnStubDole, CButtonST::hIconDole},
        {&m_btnDodajNivo, CButtonST::hIconDodaj},     {&m_btnBrisiNivo, CButtonST::hIconBrisi},
        {&m_btnSidrenjeL1, CButtonST::hIconSidrenje}, {&m_btnSidrenjeL2, CButtonST::hIconSidrenje},
        {&m_btnSidrenjeL3, CButtonST::hIconSidrenje}, {&m_btnPresekLevo, CButtonST::hIconLevo},
        {&m_btnPresekDesno, CButtonST::hIconDesno},   {&m_btnNapred, CButtonST::hIconDesno},
        {&m_btnCancel, CButtonST::hIconCancel}};
    for (const auto& [dugme, ikona] : ikone)
        dugme->SetIcon(ikona);

    m_nGrupisanje = m_pWizard->m_podesavanja.m_nGrupisanjeOplata;
    UpdateData(FALSE);

    const CComplexUnit jedinica(CMeasurementUnit(m_eJedinicaDuzine, 0));
    const int decimale = gfnAcuEditBrojDecimala(m_dMetaraPoJedinici);
    for (CEditDoubleWithRange* e : m_edits)
    {
        e->SetFormat(CEditDoubleWithRange::Fixed, decimale);
        e->SetComplexUnit(jedinica);
        e->SetRange(0, 100);
    }
    m_edVisina.SetReadOnly(TRUE);

    for (CGridCtrl* g : {&m_gridStubovi, &m_gridNivoi})
    {
        const int id = g == &m_gridStubovi ? kGridStubovi : kGridNivoi;
        g->CreateInPlaceOf(this, id, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
        g->SetFixedRowCount(1);
        g->SetFixedColumnCount(1);
        g->SetRowResize(FALSE);
        g->SetColumnResize(FALSE);
        g->SetListMode(TRUE);
        g->SetSingleRowSelection(FALSE);
        g->SetHandleTabKey(TRUE);
        g->EnableTitleTips(FALSE);
        g->SetTrackFocusCell(FALSE);
    }
    CRect klijent;
    const int traka = GetSystemMetrics(SM_CXVSCROLL);
    m_gridStubovi.SetColumnCount(3);
    m_gridStubovi.SetRowCount(1);
    m_gridStubovi.GetClientRect(&klijent);
    m_gridStubovi.SetColumnWidth(0, 25);
    m_gridStubovi.SetColumnWidth(1, klijent.Width() - traka - 50);
    m_gridStubovi.SetColumnWidth(2, 25);
    m_gridStubovi.SetItemText(0, 1, gPyLang.Do(L"Naziv"));
    m_gridStubovi.SetItemFormat(0, 1, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    m_gridStubovi.SetItemText(0, 2, L"x");
    m_gridStubovi.SetItemFormat(0, 2, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    m_gridNivoi.SetColumnCount(2);
    m_gridNivoi.SetRowCount(1);
    m_gridNivoi.GetClientRect(&klijent);
    m_gridNivoi.SetColumnWidth(0, 25);
    m_gridNivoi.SetColumnWidth(1, klijent.Width() - traka - 25);
    m_gridNivoi.SetItemText(0, 1, CString(gPyLang.Do(L"Nivo")) + L" (m)");
    m_gridNivoi.SetItemFormat(0, 1, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    m_bViseStubova = m_bViseNivoa = 0;
    if (d) mgr.closeobj(d);

    PopuniUzengije();
    PopuniGlavnuArmaturu();
    PopuniListuStubovaIstiRed();
    PrikaziEtazu(false);
    m_pregledSeme.SetZoomAllGabarit(1);
    m_pregledPreseka.SetZoomAllGabarit(1);
    return TRUE;
}

void CStubDlg1::OnConfigChanged(CConfigCtrlGroup*)
{
    m_pWizard->ProveriPodatke();
    if (m_pWizard->m_stubovi.GetSize() == 0)
    {
        m_pWizard->DodajPodrazumevaniStub();
        m_pWizard->m_stubovi[0].m_aObjekti[0].ProveriCelikIOblArm(m_Propis);
    }
    m_bViseStubova = m_bViseNivoa = 0;
    m_aStubovi.RemoveAll();
    m_aNivoi.RemoveAll();
    m_gridStubovi.SetEditable(TRUE);
    m_gridNivoi.SetEditable(TRUE);
    PopuniListuStubovaIstiRed();
    PrikaziEtazu(false);
    m_pregledSeme.SetZoomAllGabarit(1);
    m_pregledPreseka.SetZoomAllGabarit(1);
}

BOOL CStubDlg1::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == BN_CLICKED) switch (id)
        {
        case kDodajStub:
            OnDodajStub();
            return TRUE;
        case kBrisiStub:
            OnBrisiStub();
            return TRUE;
        case kStubGore:
            OnStubGore();
            return TRUE;
        case kStubDole:
            OnStubDole();
            return TRUE;
        case kNapred:
            OnNapred();
            return TRUE;
        case kPresekLevo:
            OnPrethodniPresek();
            return TRUE;
        case kPresekDesno:
            OnSledeciPresek();
            return TRUE;
        case kS:
            OnS();
            return TRUE;
        case kDodajNivo:
            OnDodajNivo();
            return TRUE;
        case kBrisiNivo:
            OnBrisiNivo();
            return TRUE;
        case kNaVrhu:
            OnNaVrhu();
            return TRUE;
        case kUZidu:
            OnUZidu();
            return TRUE;
        case kIznadTemelja:
            OnIznadTemelja();
            return TRUE;
        case kSidrenjeL1:
            OnSidrenje(kL1, kSidrenjeL1);
            return TRUE;
        case kSidrenjeL2:
            OnSidrenje(kL2, kSidrenjeL2);
            return TRUE;
        case kSidrenjeL3:
            OnSidrenje(kL3, kSidrenjeL3);
            return TRUE;
        case kPodrazumevano:
            return TRUE;
        default:
            break;
        }
    if (kod == CBN_SELCHANGE) switch (id)
        {
        case kCelikUzengija:
            OnCelikUzengija();
            return TRUE;
        case kOblikUzengija:
            OnOblikUzengija();
            return TRUE;
        case kCelikGlavne:
            OnCelikGlavne();
            return TRUE;
        case kOblikGlavne:
            OnOblikGlavne();
            return TRUE;
        case kKrajGlavne:
            OnKrajGlavne();
            return TRUE;
        default:
            break;
        }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CStubDlg1::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
    const int id = hdr ? (int)hdr->idFrom : 0;
    if (hdr && (id == kGridStubovi || id == kGridNivoi))
    {
        if (hdr->code == GVN_SELCHANGED)
        {
            PostMessage(id == kGridStubovi ? WM_IZBOR_STUBA : WM_IZBOR_NIVOA, 0, 0);
            *result = 1;
            return TRUE;
        }
        if (hdr->code == GVN_ENDLABELEDIT)
        {
            const NM_GRIDVIEW* g = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
            *result = id == kGridStubovi ? OnKrajIzmeneStuba(g->iRow, g->iColumn)
                                         : OnKrajIzmeneNivoa(g->iRow, g->iColumn);
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

LRESULT CStubDlg1::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_IZBOR_STUBA) OnIzborStuba();
    if (message == WM_IZBOR_NIVOA) OnIzborNivoa();
    return CDialog::WindowProc(message, wParam, lParam);
}

void CStubDlg1::OnCancel()
{
    m_nRezultat = 1;
    CDialog::OnCancel();
}

CObjectsAndLevels<CEtazniStub>* CStubDlg1::TekuciStub()
{
    if (m_nRedStuba < 1 || m_nRedStuba > m_pWizard->m_stubovi.GetSize()) return nullptr;
    return &m_pWizard->m_stubovi[m_nRedStuba - 1];
}

CEtazniStub* CStubDlg1::TekucaEtaza()
{
    return const_cast<CEtazniStub*>(std::as_const(*this).TekucaEtaza());
}

const CEtazniStub* CStubDlg1::TekucaEtaza() const
{
    if (m_nRedStuba < 1 || m_nRedStuba > m_pWizard->m_stubovi.GetSize() || m_nRedNivoa < 1) return nullptr;
    return EtazaStuba(m_pWizard->m_stubovi[m_nRedStuba - 1], m_nRedNivoa);
}

void CStubDlg1::Omoguci(int id, bool omoguci)
{
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(omoguci);
}

void CStubDlg1::ObeleziRed(CGridCtrl& grid, int red, int prvaKolona, COLORREF boja)
{
    for (int k = prvaKolona; k < grid.GetColumnCount(); ++k)
        grid.SetItemBkColour(red, k, boja);
}

void CStubDlg1::IzbeliSve(CGridCtrl& grid, int prvaKolona)
{
    for (int r = 1; r < grid.GetRowCount(); ++r)
        ObeleziRed(grid, r, prvaKolona, kBojaOstalih);
}

void CStubDlg1::IzabraniRedovi(const CGridCtrl& grid, int prvaKolona, CArray<int, int>& redovi) const
{
    redovi.RemoveAll();
    for (int r = 1; r < grid.GetRowCount(); ++r)
        for (int k = prvaKolona; k < grid.GetColumnCount(); ++k)
            if (grid.IsCellSelected(r, k))
            {
                redovi.Add(r - 1);
                break;
            }
}

// Column types

void CStubDlg1::PopuniRedoveStubova(int istaknut)
{
    m_nRedStuba = -1;
    for (int i = 0; i < m_pWizard->m_stubovi.GetSize(); ++i)
    {
        const CObjectsAndLevels<CEtazniStub>& stub = m_pWizard->m_stubovi[i];
        m_gridStubovi.SetItemText(i + 1, 0, Broj(i + 1));
        m_gridStubovi.SetItemText(i + 1, 1, stub.m_strNaziv);
        m_gridStubovi.SetCellType(i + 1, 2, RUNTIME_CLASS(CLimitedIntCell));
        if (auto* c = dynamic_cast<CLimitedIntCell*>(m_gridStubovi.GetCell(i + 1, 2)))
        {
            c->SetMin(1, TRUE);
            c->SetMax(10000, TRUE);
            c->Set(stub.m_nKomada);
        }
        m_gridStubovi.SetItemFormat(i + 1, 2, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        ObeleziRed(m_gridStubovi, i + 1, 1, i + 1 == istaknut ? kBojaTekuceg : kBojaOstalih);
    }
}

void CStubDlg1::PopuniListuStubova(int indeks)
{
    m_gridStubovi.SetRedraw(FALSE);
    m_gridStubovi.SetRowCount(1);
    const int n = m_pWizard->m_stubovi.GetSize();
    if (n == 0)
    {
        m_nRedStuba = -1;
        PopuniNivoe(-1, 0);
        m_gridStubovi.SetRedraw(TRUE);
        return;
    }
    if (indeks < 0 || indeks >= n) indeks = 0;
    m_gridStubovi.SetRowCount(n + 1);
    PopuniRedoveStubova(indeks + 1);
    m_nRedStuba = indeks + 1;
    PopuniNivoe(m_nRedStuba, 0);
    m_gridStubovi.SetRedraw(TRUE);
    m_gridStubovi.SetFocusCell(std::max(indeks, 1), -1);
    m_gridStubovi.EnsureVisible(m_nRedStuba, 1);
    OmoguciKontrole(true);
}

void CStubDlg1::PopuniListuStubovaIstiRed()
{
    const int n = m_pWizard->m_stubovi.GetSize();
    const CCellID fokus = m_gridStubovi.GetFocusCell();
    int red = fokus.row >= 1 && fokus.col >= 1 ? fokus.row : 1;
    // A focus beyond the last row (the last type deleted, a set with fewer types) makes the last
    // row current: the level list and the storey inputs then follow an existing type.
    red = std::min(red, n);
    m_gridStubovi.SetRedraw(FALSE);
    m_gridStubovi.SetRowCount(n + 1);
    PopuniRedoveStubova(m_bViseStubova ? 0 : red);
    m_gridStubovi.SetRedraw(TRUE);
    if (n == 0)
    {
        PopuniNivoe(-1, 0);
        OmoguciKontrole(true);
        return;
    }
    if (!m_bViseStubova)
    {
        m_nRedStuba = red;
        PopuniNivoe(red, 0);
    }
    const int kolona = fokus.col >= 1 ? fokus.col : 1;
    if (m_gridStubovi.GetFocusCell() != CCellID(red, kolona)) m_gridStubovi.SetFocusCell(red, kolona);
    m_gridStubovi.EnsureVisible(red, 1);
    m_gridStubovi.Invalidate();
    OmoguciKontrole(!m_bViseStubova);
}

void CStubDlg1::OznaciStub(int red)
{
    IzbeliSve(m_gridStubovi, 1);
    m_nRedStuba = red;
    ObeleziRed(m_gridStubovi, red, 1, kBojaTekuceg);
    m_gridStubovi.SetFocusCell(red - 1, -1);
    m_gridStubovi.Invalidate();
}

int CStubDlg1::BrojIzabranihStubova() const
{
    CArray<int, int> redovi;
    IzabraniRedovi(m_gridStubovi, 1, redovi);
    return redovi.GetSize();
}

void CStubDlg1::OnIzborStuba()
{
    const int k = BrojIzabranihStubova();
    const int c = m_gridStubovi.GetFocusCell().row;
    // In whole-column mode the current row is not highlighted: a click on it alone ends the mode.
    if (k == 0 || (!m_bViseStubova && c == m_nRedStuba)) return;
    m_bViseNivoa = 0;
    m_aNivoi.RemoveAll();
    m_gridNivoi.SetEditable(TRUE);
    if (k >= 2)
    {
        if (!m_bViseStubova)
        {
            m_gridStubovi.SetEditable(FALSE);
            m_bViseStubova = 1;
            IzbeliSve(m_gridStubovi, 1);
            m_gridStubovi.Invalidate();
        }
        IzabraniRedovi(m_gridStubovi, 1, m_aStubovi);
        PrikaziViseStubova(false);
        OmoguciKontrole(false);
        return;
    }
    if (m_bViseStubova)
    {
        m_bViseStubova = 0;
        IzabraniRedovi(m_gridStubovi, 1, m_aStubovi);
        m_aStubovi.SetSize(std::min<int>(m_aStubovi.GetSize(), 1));
        const int red = m_aStubovi.GetSize() ? m_aStubovi[0] + 1 : std::max(c, 1);
        OznaciStub(red);
        OmoguciKontrole(true);
        PopuniNivoe(red, 0);
        return;
    }
    if (c < 1) return;
    m_gridStubovi.SetEditable(TRUE);
    if (m_nRedStuba >= 1) IzbeliSve(m_gridStubovi, 1);
    ObeleziRed(m_gridStubovi, c, 1, kBojaTekuceg);
    m_nRedStuba = c;
    m_gridStubovi.Invalidate();
    PopuniNivoe(c, 0);
    PrikaziEtazu(false);
    OmoguciKontrole(true);
    OsveziPreglede();
}

CObjectsAndLevels<CEtazniStub> CStubDlg1::KopijaStuba(int indeks) const
{
    return m_pWizard->m_stubovi[indeks];
}

CObjectsAndLevels<CEtazniStub> CStubDlg1::NoviStub(bool izKombova) const
{
    CObjectsAndLevels<CEtazniStub> stub;
    stub.m_strNaziv = L"noname";
    stub.m_nKomada = 1;
    CEtazniStub etaza;
    if (izKombova)
    {
        etaza.m_strCelikUzengije = Izabrani(m_cbCelikUzengija);
        etaza.m_strOblArmUzengije = Izabrani(m_cbOblikUzengija);
        etaza.m_strCelik = Izabrani(m_cbCelikGlavne);
        etaza.m_strOblArm = Izabrani(m_cbOblikGlavne);
        etaza.m_nKraj = m_cbKrajGlavne.GetCurSel() > 0 ? CEtazniStub::ekSlobodan : CEtazniStub::ekKuka;
    }
    else if (m_Propis.m_celikItemArr.GetSize())
    {
        const CCelikItem& celik = m_Propis.m_celikItemArr[0];
        etaza.m_strCelik = etaza.m_strCelikUzengije = celik.GetNaziv();
        if (celik.m_oaiArr.GetSize())
            etaza.m_strOblArm = etaza.m_strOblArmUzengije = celik.m_oaiArr[0].GetNaziv();
        etaza.m_nKraj = CEtazniStub::ekKuka;
    }
    stub.m_aObjekti.Add(etaza);
    return stub;
}

void CStubDlg1::OnDodajStub()
{
    const int n = m_pWizard->m_stubovi.GetSize();
    if (n > 0 && m_nRedStuba >= 1 && m_nRedStuba <= n)
    {
        if (m_chkSaKopiranjem.GetCheck() == BST_CHECKED)
            m_pWizard->m_stubovi.Add(KopijaStuba(m_nRedStuba - 1));
        else
            m_pWizard->m_stubovi.Add(NoviStub(true));
        PopuniListuStubova(m_pWizard->m_stubovi.GetSize() - 1);
        return;
    }
    m_pWizard->m_stubovi.Add(NoviStub(false));
    m_nRedNivoa = 1;
    PopuniListuStubova(0);
    PrikaziEtazu(false);
}

void CStubDlg1::OnBrisiStub()
{
    if (CObjectsAndLevels<CEtazniStub>* stub = TekuciStub())
        m_pWizard->m_stubovi.RemoveAt((int)(stub - &m_pWizard->m_stubovi[0]));
    if (m_pWizard->m_stubovi.GetSize() == 0) GotoDlgCtrl(GetDlgItem(kNapred));
    PopuniListuStubovaIstiRed();
    OmoguciKontrole(true);
}

void CStubDlg1::OnStubGore()
{
    const int b = m_nRedStuba, n = m_pWizard->m_stubovi.GetSize();
    if (b < 2 || b > n) return;
    std::swap(m_pWizard->m_stubovi[b - 1], m_pWizard->m_stubovi[b - 2]);
    m_nRedNivoa = 1;
    PopuniListuStubova(b - 2);
    PrikaziEtazu(false);
}

void CStubDlg1::OnStubDole()
{
    const int b = m_nRedStuba, n = m_pWizard->m_stubovi.GetSize();
    if (b < 1 || b > n - 1) return;
    std::swap(m_pWizard->m_stubovi[b - 1], m_pWizard->m_stubovi[b]);
    m_nRedNivoa = 1;
    PopuniListuStubova(b);
    PrikaziEtazu(false);
}

int CStubDlg1::OnKrajIzmeneStuba(int red, int kolona)
{
    if (red >= 1 && red <= m_pWizard->m_stubovi.GetSize())
    {
        CObjectsAndLevels<CEtazniStub>& stub = m_pWizard->m_stubovi[red - 1];
        if (kolona == 1) stub.m_strNaziv = m_gridStubovi.GetItemText(red, 1);
        if (kolona == 2)
            if (const auto* c = dynamic_cast<const CLimitedIntCell*>(m_gridStubovi.GetCell(red, 2)))
                if (c->Get() > 0) stub.m_nKomada = c->Get();
    }
    PopuniListuStubovaIstiRed();
    return 0;
}

// Levels

void CStubDlg1::PopuniNivoe(int redStuba, int indeks)
{
    m_gridNivoi.SetRedraw(FALSE);
    m_gridNivoi.SetRowCount(1);
    m_nRedNivoa = -1;
    const bool postoji = redStuba >= 1 && redStuba <= m_pWizard->m_stubovi.GetSize();
    const int L = postoji ? m_pWizard->m_stubovi[redStuba - 1].m_Nivoi.m_aKote.GetSize() : 0;
    if (L == 0)
    {
        m_gridNivoi.SetRedraw(TRUE);
        return;
    }
    const CDblLevelArray& nivoi = m_pWizard->m_stubovi[redStuba - 1].m_Nivoi;
    if (indeks < 0 || indeks >= L) indeks = 0;
    m_gridNivoi.SetRowCount(L + 1);
    const int decimale = gfnAcuEditBrojDecimala(m_dMetaraPoJedinici);
    for (int i = 0; i < L; ++i)
    {
        m_gridNivoi.SetItemText(i + 1, 0, Broj(i + 1));
        m_gridNivoi.SetCellType(i + 1, 1, RUNTIME_CLASS(CLimitedDoubleCell));
        if (auto* c = dynamic_cast<CLimitedDoubleCell*>(m_gridNivoi.GetCell(i + 1, 1)))
        {
            c->SetBrojDecimala(decimale);
            c->Set(1, nivoi.m_aKote[i]);
        }
        ObeleziRed(m_gridNivoi, i + 1, 1, i == indeks ? kBojaTekuceg : kBojaOstalih);
    }
    m_nRedNivoa = indeks + 1;
    m_gridNivoi.SetRedraw(TRUE);
    m_gridNivoi.SetFocusCell(std::max(indeks, 1), -1);
    m_gridNivoi.EnsureVisible(m_nRedNivoa, 1);
    PrikaziEtazu(false);
    OsveziPreglede();
    OmoguciKontrole(!m_bViseStubova && !m_bViseNivoa);
}

void CStubDlg1::OnIzborNivoa()
{
    CArray<int, int> redovi;
    IzabraniRedovi(m_gridNivoi, 1, redovi);
    const int k = redovi.GetSize();
    const int c = m_gridNivoi.GetFocusCell().row;
    // In several-storey mode no row is highlighted: a click on the row current before ends it.
    if (m_bViseStubova || k == 0 || (!m_bViseNivoa && c == m_nRedNivoa)) return;
    if (k >= 2)
    {
        if (!m_bViseNivoa)
        {
            m_gridNivoi.SetEditable(FALSE);
            m_bViseNivoa = 1;
            IzbeliSve(m_gridNivoi, 1);
            m_gridNivoi.Invalidate();
        }
        m_aNivoi.RemoveAll();
        for (int r : redovi)
            m_aNivoi.Add(r + 1);
        PrikaziViseNivoa(false);
        OmoguciKontrole(false);
        return;
    }
    if (m_bViseNivoa)
    {
        // The grid stays read-only until the next single selection.
        m_bViseNivoa = 0;
        const int red = redovi[0] + 1;
        m_aNivoi.RemoveAll();
        m_aNivoi.Add(red);
        IzbeliSve(m_gridNivoi, 1);
        ObeleziRed(m_gridNivoi, red, 1, kBojaTekuceg);
        m_nRedNivoa = red;
        m_gridNivoi.SetFocusCell(red, -1);
        m_gridNivoi.Invalidate();
        PrikaziEtazu(false);
        OmoguciKontrole(true);
        OsveziPreglede();
        return;
    }
    if (c < 1) return;
    m_gridNivoi.SetEditable(TRUE);
    if (m_nRedNivoa >= 1) IzbeliSve(m_gridNivoi, 1);
    ObeleziRed(m_gridNivoi, c, 1, kBojaTekuceg);
    m_nRedNivoa = c;
    m_gridNivoi.Invalidate();
    PrikaziEtazu(false);
    OmoguciKontrole(true);
    OsveziPreglede();
}

void CStubDlg1::PonistiOznakeEtaza(int indeksStuba)
{
    if (indeksStuba < 0 || indeksStuba >= m_pWizard->m_stubovi.GetSize()) return;
    OCArray<CEtazniStub>& etaze = m_pWizard->m_stubovi[indeksStuba].m_aObjekti;
    for (int i = 0; i + 1 < etaze.GetSize(); ++i)
        etaze[i].m_bIznadTemelja = etaze[i].m_bNaVrhu = false;
}

void CStubDlg1::OnDodajNivo()
{
    CObjectsAndLevels<CEtazniStub>* stub = TekuciStub();
    if (!stub) return;
    const CArray<double, double>& v = stub->m_Nivoi.m_aKote;
    const int c = m_nRedNivoa, L = v.GetSize();
    const CEtazniStub* tekuca = TekucaEtaza();
    if (c <= 0 || !tekuca || L < 2)
    {
        if (!stub->DodajNivo(0.0)) return;
        PopuniNivoe(m_nRedStuba, stub->m_Nivoi.m_aKote.GetSize() - 1);
        return;
    }
    CEtazniStub etaza;
    NapraviEtazniStub(etaza);
    etaza.PostaviTipPreseka(tekuca->m_pPresek->m_nTip, etaza.m_pPresek->m_dHc, etaza.m_pPresek->m_dBc);
    // One storey above the top for the base level, else the current level plus the storey below.
    const int gornji = c == 1 ? L - 1 : c - 1;
    const double x = v[gornji] + (v[gornji] - v[gornji - 1]);
    if (!stub->DodajNivo(x, etaza)) return;
    PonistiOznakeEtaza(m_nRedStuba - 1);
    int indeks = stub->m_Nivoi.m_aKote.GetSize() - 1;
    if (c >= 2)
    {
        indeks = 0;
        for (int i = 0; i < stub->m_Nivoi.m_aKote.GetSize(); ++i)
            if (stub->m_Nivoi.m_aKote[i] == x) indeks = i;
    }
    PopuniNivoe(m_nRedStuba, indeks);
}

void CStubDlg1::OnBrisiNivo()
{
    CObjectsAndLevels<CEtazniStub>* stub = TekuciStub();
    if (!stub) return;
    stub->ObrisiNivo(m_nRedNivoa - 1);
    --m_nRedNivoa;
    GotoDlgCtrl(GetDlgItem(kNapred));
    PonistiOznakeEtaza(m_nRedStuba - 1);
    PopuniNivoe(m_nRedStuba, stub->m_Nivoi.m_aKote.GetSize() - 1);
    OmoguciKontrole(true);
}

int CStubDlg1::OnKrajIzmeneNivoa(int red, int kolona)
{
    CObjectsAndLevels<CEtazniStub>* stub = TekuciStub();
    const auto* celija = red >= 1 && kolona == 1
                             ? dynamic_cast<const CLimitedDoubleCell*>(m_gridNivoi.GetCell(red, 1))
                             : nullptr;
    const int indeks = m_nRedNivoa - 1;
    if (stub && celija && indeks >= 0 && indeks < stub->m_Nivoi.m_aKote.GetSize())
    {
        const double x = celija->Get(1);
        bool postoji = false;
        for (double kota : stub->m_Nivoi.m_aKote)
            postoji = postoji || kota == x;
        if (!postoji)
        {
            stub->m_Nivoi.m_aKote[indeks] = x;
            stub->m_Nivoi.Sort();
        }
    }
    PopuniListuStubovaIstiRed();
    return 0;
}

// Storey inputs

namespace
{
// The fields of a storey the edits hold; null for another id.
double* Polje(CEtazniStub& e, int id)
{
    switch (id)
    {
    case CStubDlg1::kZastitniSloj:
        return &e.m_dZastitniSloj;
    case CStubDlg1::kRazmak:
        return &e.m_dRazmak;
    case CStubDlg1::kVisinaA:
        return &e.m_dVisinaA;
    case CStubDlg1::kRazmakA:
        return &e.m_dRazmakA;
    case CStubDlg1::kVisinaB:
        return &e.m_dVisinaB;
    case CStubDlg1::kRazmakB:
        return &e.m_dRazmakB;
    case CStubDlg1::kL1:
        return &e.m_dL1;
    case CStubDlg1::kL2:
        return &e.m_dL2;
    case CStubDlg1::kL3:
        return &e.m_dL3;
    case CStubDlg1::kHt:
        return &e.m_dHt;
    case CStubDlg1::kHc:
        return &e.m_pPresek->m_dHc;
    case CStubDlg1::kBc:
        return &e.m_pPresek->m_dBc;
    default:
        return nullptr;
    }
}

double Vrednost(const CEtazniStub& e, int id)
{
    return *Polje(const_cast<CEtazniStub&>(e), id);
}

// The edits that show a storey's own values, and those the multi-selection displays compare.
constexpr int kPoljaEtaze[] = {CStubDlg1::kZastitniSloj, CStubDlg1::kRazmak,  CStubDlg1::kVisinaA,
                               CStubDlg1::kRazmakA,      CStubDlg1::kVisinaB, CStubDlg1::kRazmakB,
                               CStubDlg1::kL1,           CStubDlg1::kL2,      CStubDlg1::kL3,
                               CStubDlg1::kHt,           CStubDlg1::kHc,      CStubDlg1::kBc};
constexpr int kUporedjena[] = {CStubDlg1::kZastitniSloj, CStubDlg1::kVisinaA, CStubDlg1::kVisinaB,
                               CStubDlg1::kRazmak,       CStubDlg1::kRazmakA, CStubDlg1::kRazmakB,
                               CStubDlg1::kL1,           CStubDlg1::kL2};
constexpr int kTipKrug = 7;

const CToler& Tol()
{
    return CToler::gDefltTol;
}
} // namespace

CEditDoubleWithRange* CStubDlg1::Edit(int id)
{
    const std::pair<int, CEditDoubleWithRange*> editi[] = {{kZastitniSloj, &m_edZastitniSloj},
                                                           {kRazmak, &m_edRazmak},
                                                           {kVisinaA, &m_edVisinaA},
                                                           {kRazmakA, &m_edRazmakA},
                                                           {kVisinaB, &m_edVisinaB},
                                                           {kRazmakB, &m_edRazmakB},
                                                           {kL1, &m_edL1},
                                                           {kL2, &m_edL2},
                                                           {kL3, &m_edL3},
                                                           {kHt, &m_edHt},
                                                           {kHc, &m_edHc},
                                                           {kBc, &m_edBc}};
    for (const auto& [i, e] : editi)
        if (i == id) return e;
    return nullptr;
}

std::vector<CStubDlg1::SEtaza> CStubDlg1::AdresiraneEtaze()
{
    std::vector<SEtaza> etaze;
    if (m_bViseStubova)
    {
        for (int s : m_aStubovi)
        {
            if (s < 0 || s >= m_pWizard->m_stubovi.GetSize()) continue;
            CObjectsAndLevels<CEtazniStub>& stub = m_pWizard->m_stubovi[s];
            for (int i = 0; i < stub.m_aObjekti.GetSize() && i + 1 < stub.m_Nivoi.m_aKote.GetSize(); ++i)
                etaze.push_back({&stub.m_aObjekti[i], stub.m_Nivoi.GetStoreyHeight(i + 2)});
        }
        return etaze;
    }
    CObjectsAndLevels<CEtazniStub>* stub = TekuciStub();
    if (!stub) return etaze;
    const int L = stub->m_Nivoi.m_aKote.GetSize();
    const auto dodaj = [&](int red)
    {
        if (CEtazniStub* e = red >= 1 && red <= L && L >= 2 ? EtazaStuba(*stub, red) : nullptr)
            etaze.push_back({e, stub->m_Nivoi.GetStoreyHeight(red)});
    };
    if (m_bViseNivoa)
        for (int red : m_aNivoi)
            dodaj(red);
    else
        dodaj(m_nRedNivoa);
    return etaze;
}

void CStubDlg1::PrikaziEtazu(bool promenjeno)
{
    m_nGrupisanje = m_pWizard->m_podesavanja.m_nGrupisanjeOplata;
    UpdateData(FALSE);
    if (m_bViseNivoa)
    {
        PrikaziViseNivoa(promenjeno);
        return;
    }
    Omoguci(kOblikUzengija, true);
    Omoguci(kOblikGlavne, true);
    m_pregledPreseka.m_bPrazan = false;
    const CObjectsAndLevels<CEtazniStub>* stub = TekuciStub();
    const CEtazniStub* etaza = TekucaEtaza();
    if (!stub || !etaza || stub->m_Nivoi.m_aKote.GetSize() < 2)
    {
        for (CComboBox* k :
             {&m_cbCelikUzengija, &m_cbOblikUzengija, &m_cbCelikGlavne, &m_cbOblikGlavne, &m_cbKrajGlavne})
            k->SetCurSel(-1);
        UpdateData(TRUE);
        return;
    }
    const CArray<double, double>& v = stub->m_Nivoi.m_aKote;
    const int r = m_nRedNivoa;
    const double donji = r <= 2 ? v[0] : v[r - 2], gornji = r <= 2 ? v[1] : v[r - 1];
    m_edVisina.SetValue(gornji - donji, promenjeno);
    CString naslov;
    naslov.Format(L" ( %.2f) - ( %.2f) (m)", donji, gornji);
    if (CWnd* g = GetDlgItem(kGrupaEtaze)) g->SetWindowText(CString(gPyLang.Do(L"Nivo")) + naslov);
    // The format first: a change of format reads the edit's text back.
    PrikaziTipPreseka(etaza->m_pPresek->m_nTip);
    for (int id : kPoljaEtaze)
        Edit(id)->SetValue(Vrednost(*etaza, id), promenjeno);
    m_bNaVrhu = etaza->m_bNaVrhu;
    m_bUZidu = etaza->m_bUZidu;
    m_bIznadTemelja = etaza->m_bIznadTemelja;
    m_bS = etaza->m_pPresek->m_bSArmatura;
    UpdateData(FALSE);
    IzaberiUzengije(etaza->m_strCelikUzengije, etaza->m_strOblArmUzengije);
    IzaberiGlavnuArmaturu(etaza->m_strCelik, etaza->m_strOblArm, etaza->m_nKraj);
    UpdateData(TRUE);
}

void CStubDlg1::PrikaziZajednicko(const std::vector<SEtaza>& etaze, bool promenjeno, bool prazanOstaje,
                                  bool poTipu)
{
    m_edVisina.SetEmpty(true);
    if (CWnd* g = GetDlgItem(kGrupaEtaze)) g->SetWindowText(L"");
    const CEtazniStub& ref = *etaze.front().etaza;
    const auto sve = [&](auto jednako)
    {
        for (const SEtaza& e : etaze)
            if (!jednako(*e.etaza)) return false;
        return true;
    };
    const auto prikazi = [&](int id, bool jednako)
    {
        CEditDoubleWithRange* edit = Edit(id);
        if (!jednako || (prazanOstaje && edit->IsEmpty()))
            edit->SetEmpty(true);
        else
            edit->SetValue(Vrednost(ref, id), promenjeno);
    };
    const auto jednakBroj = [&](int id)
    {
        return sve([&](const CEtazniStub& e)
                   { return !CToler::Razliciti(Vrednost(e, id), Vrednost(ref, id), Tol()); });
    };
    const int tip = ref.m_pPresek->m_nTip;
    const bool istiTip = sve([&](const CEtazniStub& e) { return e.m_pPresek->m_nTip == tip; });
    // The format first: a change of format reads the edit's text back.
    if (istiTip) PrikaziTipPreseka(tip);
    for (int id : kUporedjena)
        prikazi(id, jednakBroj(id));
    for (int id : {kHc, kBc})
        prikazi(id, (istiTip || !poTipu) && jednakBroj(id));

    // Combos: the common name by the combo's own search, no selection where the storeys differ.
    const auto izaberi = [&](CComboBox& kombo, bool jednako, const CString& tekst)
    {
        if (!jednako || kombo.SelectString(0, tekst) < 0) kombo.SetCurSel(-1);
    };
    const bool celikU =
        sve([&](const CEtazniStub& e) { return e.m_strCelikUzengije == ref.m_strCelikUzengije; });
    const bool oblikU =
        sve([&](const CEtazniStub& e) { return e.m_strOblArmUzengije == ref.m_strOblArmUzengije; });
    const bool celikG = sve([&](const CEtazniStub& e) { return e.m_strCelik == ref.m_strCelik; });
    const bool oblikG = sve([&](const CEtazniStub& e) { return e.m_strOblArm == ref.m_strOblArm; });
    const bool kraj = sve([&](const CEtazniStub& e) { return e.m_nKraj == ref.m_nKraj; });
    izaberi(m_cbCelikUzengija, celikU, ref.m_strCelikUzengije);
    izaberi(m_cbOblikUzengija, celikU && oblikU, ref.m_strOblArmUzengije);
    Omoguci(kOblikUzengija, celikU);
    izaberi(m_cbCelikGlavne, celikG, ref.m_strCelik);
    izaberi(m_cbOblikGlavne, celikG && oblikG, ref.m_strOblArm);
    Omoguci(kOblikGlavne, celikG);
    m_cbKrajGlavne.SetCurSel(!kraj ? -1 : ref.m_nKraj == CEtazniStub::ekKuka ? 0 : 1);

    if (!istiTip)
    {
        bool krug = false, drugi = false;
        for (const SEtaza& e : etaze)
            (e.etaza->m_pPresek->m_nTip == kTipKrug ? krug : drugi) = true;
        m_pregledPreseka.m_bPrazan = true;
        m_pregledPreseka.m_bZastavica = krug && drugi;
        Omoguci(kBc, !m_pregledPreseka.m_bZastavica);
        if (m_pregledPreseka.m_hWnd)
        {
            m_pregledPreseka.RequestRedraw();
            m_pregledPreseka.Invalidate();
            m_pregledPreseka.SetZoomAllGabarit(1);
        }
    }
    UpdateData(TRUE);
}

void CStubDlg1::PrikaziViseNivoa(bool promenjeno)
{
    const std::vector<SEtaza> etaze = AdresiraneEtaze();
    if (etaze.empty()) return;
    PrikaziZajednicko(etaze, promenjeno, true, false);
}

void CStubDlg1::PrikaziViseStubova(bool promenjeno)
{
    m_gridNivoi.SetRowCount(1);
    m_nRedNivoa = -1;
    const std::vector<SEtaza> etaze = AdresiraneEtaze();
    if (etaze.empty()) return;
    PrikaziZajednicko(etaze, promenjeno, false, true);
}

void CStubDlg1::PrikaziTipPreseka(int tip)
{
    m_pregledPreseka.m_bPrazan = m_pregledPreseka.m_bZastavica = false;
    Omoguci(kBc, true);
    const bool krug = tip == kTipKrug;
    SetDlgItemText(kNaslovHc, krug ? L"D" : L"Hc");
    SetDlgItemText(kNaslovBc, krug ? L"n" : L"Bc");
    if (krug)
    {
        m_edBc.DisableComplexUnit();
        m_edBc.SetFormat(CEditDoubleWithRange::Fixed, 0);
    }
    else
    {
        m_edBc.SetFormat(CEditDoubleWithRange::Fixed, gfnAcuEditBrojDecimala(m_dMetaraPoJedinici));
        m_edBc.SetComplexUnit(CComplexUnit(CMeasurementUnit(m_eJedinicaDuzine, 0)));
    }
    Omoguci(kS, tip == 1 || tip == 4);
    if (m_pregledPreseka.m_hWnd)
    {
        m_pregledPreseka.RequestRedraw();
        m_pregledPreseka.Invalidate();
    }
}

namespace
{
// The grades into the combo with the last of the name selected (the first when none is), the
// grade's shapes into the other with the last of that name (the first when none is).
const CCelikItem* IzaberiCelikIOblik(const CPropis& propis, CComboBox& celici, CComboBox& oblici,
                                     const CString& celik, const CString& oblik)
{
    celici.ResetContent();
    oblici.ResetContent();
    const CCelikItem* izabran = nullptr;
    int indeks = 0;
    for (int i = 0; i < propis.m_celikItemArr.GetSize(); ++i)
    {
        celici.AddString(propis.m_celikItemArr[i].GetNaziv());
        if (propis.m_celikItemArr[i].GetNaziv() == celik) indeks = i;
    }
    if (propis.m_celikItemArr.GetSize() == 0) return nullptr;
    celici.SetCurSel(indeks);
    izabran = &propis.m_celikItemArr[indeks];
    int oblikIndeks = 0;
    for (int i = 0; i < izabran->m_oaiArr.GetSize(); ++i)
    {
        oblici.AddString(izabran->m_oaiArr[i].GetNaziv());
        if (izabran->m_oaiArr[i].GetNaziv() == oblik) oblikIndeks = i;
    }
    oblici.SetCurSel(oblici.GetCount() ? oblikIndeks : -1);
    return izabran;
}
} // namespace

void CStubDlg1::IzaberiUzengije(const CString& celik, const CString& oblik)
{
    IzaberiCelikIOblik(m_Propis, m_cbCelikUzengija, m_cbOblikUzengija, celik, oblik);
}

void CStubDlg1::IzaberiGlavnuArmaturu(const CString& celik, const CString& oblik, int kraj)
{
    const CCelikItem* c = IzaberiCelikIOblik(m_Propis, m_cbCelikGlavne, m_cbOblikGlavne, celik, oblik);
    if (kraj == -1) kraj = !c || c->GetKuka() ? CEtazniStub::ekKuka : CEtazniStub::ekSlobodan;
    m_cbKrajGlavne.ResetContent();
    m_cbKrajGlavne.AddString(gPyLang.Do(L"Kuka"));
    m_cbKrajGlavne.AddString(gPyLang.Do(L"Slobodan"));
    m_cbKrajGlavne.SetCurSel(kraj == CEtazniStub::ekKuka ? 0 : 1);
}

bool CStubDlg1::ProveriUnos() const
{
    const auto manji = [](double a, double b) { return CToler::ManjiJednak(a, b, Tol()); };
    const auto omogucen = [this](int id)
    {
        const CWnd* w = GetDlgItem(id);
        return w && w->IsWindowEnabled();
    };
    const auto ili0 = [](const CEditDoubleWithRange& e) { return e.IsEmpty() ? 0.0 : e.GetValue(); };
    if (!m_edVisina.IsEmpty() && m_edVisina.GetValue() != 0)
    {
        const double H = m_edVisina.GetValue();
        if (manji(H, 0) || manji(H, ili0(m_edVisinaA) + ili0(m_edVisinaB))) return false;
        if (omogucen(kL1) && !m_edL1.IsEmpty() && manji(H, m_edL1.GetValue())) return false;
        if (omogucen(kL2) && !m_edL2.IsEmpty() && manji(H, m_edL2.GetValue())) return false;
    }
    if (!m_edHt.IsEmpty() && manji(m_edHt.GetValue(), 0)) return false;
    if (m_edZastitniSloj.IsEmpty()) return true;
    const double dvaA = 2 * m_edZastitniSloj.GetValue();
    if (!m_edHc.IsEmpty() && manji(m_edHc.GetValue(), dvaA)) return false;
    if (m_edBc.IsEmpty()) return true;
    const CEtazniStub* tekuca = m_bViseStubova ? nullptr : TekucaEtaza();
    if (tekuca && tekuca->m_pPresek->m_nTip == kTipKrug) return m_edBc.GetValue() >= 2;
    return !manji(m_edBc.GetValue(), dvaA);
}

void CStubDlg1::OnEditNKillFocus(int id)
{
    if (m_bViseStubova)
    {
        UpisiUViseStubova(id);
        return;
    }
    if (m_bViseNivoa)
    {
        UpisiUViseNivoa(id);
        return;
    }
    CEtazniStub* etaza = TekucaEtaza();
    CEditDoubleWithRange* edit = Edit(id);
    if (!etaza || !edit) return;
    if (!ProveriUnos() || edit->IsEmpty())
        edit->SetValue(Vrednost(*etaza, id), true);
    else
        *Polje(*etaza, id) = edit->GetValue();
}

bool CStubDlg1::UpisiUEtaze(int id, const std::vector<SEtaza>& etaze)
{
    CEditDoubleWithRange* edit = Edit(id);
    if (!edit || id == kL3 || id == kHt) return false;
    if (!ProveriUnos() || edit->IsEmpty())
    {
        edit->SetEmpty(true);
        return false;
    }
    const double x = edit->GetValue();
    for (const SEtaza& e : etaze)
    {
        // The zone heights together below the storey height; the other zone's own where its edit
        // is empty.
        double granica = x;
        if (id == kVisinaA) granica += m_edVisinaB.IsEmpty() ? e.etaza->m_dVisinaB : m_edVisinaB.GetValue();
        if (id == kVisinaB) granica += m_edVisinaA.IsEmpty() ? e.etaza->m_dVisinaA : m_edVisinaA.GetValue();
        const bool poVisini = id == kL1 || id == kL2 || id == kVisinaA || id == kVisinaB;
        if (poVisini && CToler::ManjiJednak(e.visina, granica, Tol())) continue;
        *Polje(*e.etaza, id) = x;
    }
    return true;
}

void CStubDlg1::UpisiUViseNivoa(int id)
{
    if (m_aNivoi.GetSize() == 0) return;
    if (UpisiUEtaze(id, AdresiraneEtaze())) PrikaziViseNivoa(true);
}

void CStubDlg1::UpisiUViseStubova(int id)
{
    if (m_aStubovi.GetSize() == 0) return;
    UpisiUEtaze(id, AdresiraneEtaze());
}

void CStubDlg1::OnNaVrhu()
{
    UpdateData(TRUE);
    if (CEtazniStub* e = TekucaEtaza()) e->m_bNaVrhu = m_bNaVrhu != 0;
    Omoguci(kL1, !m_bNaVrhu);
    Omoguci(kSidrenjeL1, !m_bNaVrhu);
    Omoguci(kL2, !m_bNaVrhu && m_bUZidu);
    Omoguci(kSidrenjeL2, !m_bNaVrhu && m_bUZidu);
    OsveziPreglede();
}

void CStubDlg1::OnIznadTemelja()
{
    UpdateData(TRUE);
    if (CEtazniStub* e = TekucaEtaza()) e->m_bIznadTemelja = m_bIznadTemelja != 0;
    for (int id : {kL3, kSidrenjeL3, kHt})
        Omoguci(id, m_bIznadTemelja != 0);
    OsveziPreglede();
}

void CStubDlg1::OnUZidu()
{
    UpdateData(TRUE);
    // An empty L2 edit (storeys of different L2) leaves each storey its own.
    for (const SEtaza& e : AdresiraneEtaze())
    {
        e.etaza->m_bUZidu = m_bUZidu != 0;
        if (!m_edL2.IsEmpty()) e.etaza->m_dL2 = m_edL2.GetValue();
    }
    Omoguci(kL2, m_bUZidu != 0);
    Omoguci(kSidrenjeL2, m_bUZidu != 0);
    OsveziPreglede();
}

void CStubDlg1::OnSidrenje(int idEdita, int idDugmeta)
{
    const CEtazniStub* etaza = TekucaEtaza();
    CEditDoubleWithRange* edit = Edit(idEdita);
    if (!etaza || !edit || m_nRedStuba < 1) return;
    CPodaciZaDlgTipSidrenja podaci;
    podaci.m_strCelik = etaza->m_strCelik;
    podaci.m_strOblArm = etaza->m_strOblArm;
    // No position, a main bar, no whole-position choice: the record's defaults.
    podaci.m_nMod = CPodaciZaDlgTipSidrenja::kDuzina;
    if (!gfnStartDlgTipSidrenjaArmature(podaci)) return;
    // The length goes in as if typed: the edit's check stores it or puts the storey's back.
    edit->SetValue(podaci.m_dDuzina * m_dMetaraPoJedinici, true);
    GotoDlgCtrl(edit);
    GotoDlgCtrl(GetDlgItem(idDugmeta));
}

void CStubDlg1::NapraviEtazniStub(CEtazniStub& etaza)
{
    etaza = CEtazniStub();
    etaza.m_strCelikUzengije = Izabrani(m_cbCelikUzengija);
    etaza.m_strOblArmUzengije = Izabrani(m_cbOblikUzengija);
    etaza.m_strCelik = Izabrani(m_cbCelikGlavne);
    etaza.m_strOblArm = Izabrani(m_cbOblikGlavne);
    etaza.m_nKraj = m_cbKrajGlavne.GetCurSel() > 0 ? CEtazniStub::ekSlobodan : CEtazniStub::ekKuka;
    const int mere[] = {kZastitniSloj, kVisinaA, kVisinaB, kRazmak, kRazmakA, kRazmakB, kL1, kL2, kL3, kHt};
    if (ProveriUnos())
    {
        for (int id : mere)
            if (!Edit(id)->IsEmpty()) *Polje(etaza, id) = Edit(id)->GetValue();
    }
    else
        for (int id : mere)
            Edit(id)->SetValue(Vrednost(etaza, id), true);
    for (int id : {kHc, kBc})
        if (!Edit(id)->IsEmpty()) *Polje(etaza, id) = Edit(id)->GetValue();
    UpdateData(TRUE);
    etaza.m_bUZidu = m_bUZidu != 0;
    etaza.m_pPresek->m_bSArmatura = m_bS != 0;
}

void CStubDlg1::OmoguciKontrole(bool pojedinacno)
{
    const int dugmad[] = {kDodajStub, kBrisiStub, kStubGore, kStubDole, kDodajNivo, kBrisiNivo};
    if (!pojedinacno)
    {
        for (int id : dugmad)
            Omoguci(id, false);
        for (int id : {kIznadTemelja, kNaVrhu, kL2, kSidrenjeL2, kL3, kSidrenjeL3, kHt})
            Omoguci(id, false);
        return;
    }
    const bool viseStubova = m_gridStubovi.GetRowCount() > 2;
    Omoguci(kDodajStub, true);
    for (int id : {kBrisiStub, kStubGore, kStubDole})
        Omoguci(id, viseStubova);
    Omoguci(kDodajNivo, true);
    Omoguci(kBrisiNivo, m_gridNivoi.GetRowCount() > 3);
    UpdateData(TRUE);
    Omoguci(kIznadTemelja, true);
    const bool poslednji = m_nRedNivoa == m_gridNivoi.GetRowCount() - 1;
    Omoguci(kNaVrhu, poslednji);
    const bool l1 = !poslednji || !m_bNaVrhu;
    const bool l2 = l1 && m_bUZidu;
    Omoguci(kL1, l1);
    Omoguci(kSidrenjeL1, l1);
    Omoguci(kL2, l2);
    Omoguci(kSidrenjeL2, l2);
    const bool dno = m_nRedNivoa == 1 || m_nRedNivoa == 2;
    if (!dno) Omoguci(kIznadTemelja, false);
    const bool temelj = dno && m_bIznadTemelja;
    for (int id : {kL3, kSidrenjeL3, kHt})
        Omoguci(id, temelj);
}

void CStubDlg1::OsveziPreglede()
{
    m_pWizard->m_podesavanja.m_nTekuciStub = std::max(m_nRedStuba - 1, 0);
    m_pWizard->m_podesavanja.m_nTekucaEtaza = std::max(m_nRedNivoa, 0);
    for (CEditWithCmndGC* p :
         {static_cast<CEditWithCmndGC*>(&m_pregledSeme), static_cast<CEditWithCmndGC*>(&m_pregledPreseka)})
        if (p->m_hWnd)
        {
            p->RequestRedraw();
            p->Invalidate();
        }
    if (m_pregledPreseka.m_hWnd) m_pregledPreseka.SetZoomAllGabarit(1);
}

// Steel and bending shapes

void CStubDlg1::PopuniOblike(CComboBox& oblici, const CString& celik)
{
    oblici.ResetContent();
    if (const CCelikItem* c = Celik(m_Propis, celik))
        for (const COblikovanjeArmatureItem& o : c->m_oaiArr)
            oblici.AddString(o.GetNaziv());
    oblici.SetCurSel(oblici.GetCount() ? 0 : -1);
}

void CStubDlg1::PopuniCelike(CComboBox& celici, CComboBox& oblici)
{
    celici.ResetContent();
    for (const CCelikItem& c : m_Propis.m_celikItemArr)
        celici.AddString(c.GetNaziv());
    celici.SetCurSel(celici.GetCount() ? 0 : -1);
    PopuniOblike(oblici, Izabrani(celici));
}

void CStubDlg1::PopuniUzengije()
{
    PopuniCelike(m_cbCelikUzengija, m_cbOblikUzengija);
}

void CStubDlg1::PopuniGlavnuArmaturu()
{
    PopuniCelike(m_cbCelikGlavne, m_cbOblikGlavne);
    m_cbKrajGlavne.ResetContent();
    m_cbKrajGlavne.AddString(gPyLang.Do(L"Kuka"));
    m_cbKrajGlavne.AddString(gPyLang.Do(L"Slobodan"));
    m_cbKrajGlavne.SetCurSel(0);
}

const CCelikItem* CStubDlg1::IzabraniCelik(const CComboBox& celici) const
{
    const int i = celici.GetCurSel();
    return i >= 0 && i < m_Propis.m_celikItemArr.GetSize() ? &m_Propis.m_celikItemArr[i] : nullptr;
}

void CStubDlg1::PromeniCelik(CComboBox& celici, CComboBox& oblici, bool glavna)
{
    const CCelikItem* celik = IzabraniCelik(celici);
    if (!celik) return;
    const CString zapamcen = Izabrani(oblici);
    oblici.ResetContent();
    int izabran = 0;
    for (int i = 0; i < celik->m_oaiArr.GetSize(); ++i)
    {
        oblici.AddString(celik->m_oaiArr[i].GetNaziv());
        if (celik->m_oaiArr[i].GetNaziv() == zapamcen) izabran = i;
    }
    oblici.SetCurSel(oblici.GetCount() ? izabran : -1);
    oblici.EnableWindow(TRUE);
    const CString oblik = Izabrani(oblici);
    const int kraj = celik->GetKuka() ? CEtazniStub::ekKuka : CEtazniStub::ekSlobodan;
    for (const SEtaza& e : AdresiraneEtaze())
    {
        (glavna ? e.etaza->m_strCelik : e.etaza->m_strCelikUzengije) = celik->GetNaziv();
        (glavna ? e.etaza->m_strOblArm : e.etaza->m_strOblArmUzengije) = oblik;
        if (glavna) e.etaza->m_nKraj = kraj;
    }
    if (glavna) m_cbKrajGlavne.SetCurSel(kraj == CEtazniStub::ekKuka ? 0 : 1);
    OsveziPreglede();
}

void CStubDlg1::PromeniOblik(CComboBox& celici, CComboBox& oblici, bool glavna)
{
    const CCelikItem* celik = IzabraniCelik(celici);
    const int i = oblici.GetCurSel();
    if (!celik || i < 0 || i >= celik->m_oaiArr.GetSize()) return;
    for (const SEtaza& e : AdresiraneEtaze())
        (glavna ? e.etaza->m_strOblArm : e.etaza->m_strOblArmUzengije) = celik->m_oaiArr[i].GetNaziv();
    OsveziPreglede();
}

void CStubDlg1::OnCelikUzengija()
{
    PromeniCelik(m_cbCelikUzengija, m_cbOblikUzengija, false);
}

void CStubDlg1::OnOblikUzengija()
{
    PromeniOblik(m_cbCelikUzengija, m_cbOblikUzengija, false);
}

void CStubDlg1::OnCelikGlavne()
{
    PromeniCelik(m_cbCelikGlavne, m_cbOblikGlavne, true);
}

void CStubDlg1::OnOblikGlavne()
{
    PromeniOblik(m_cbCelikGlavne, m_cbOblikGlavne, true);
}

void CStubDlg1::OnKrajGlavne()
{
    const int kraj = m_cbKrajGlavne.GetCurSel() != 0 ? CEtazniStub::ekSlobodan : CEtazniStub::ekKuka;
    for (const SEtaza& e : AdresiraneEtaze())
        e.etaza->m_nKraj = kraj;
    OsveziPreglede();
}

// Section type

void CStubDlg1::PromeniPresek(int smer)
{
    const std::vector<SEtaza> etaze = AdresiraneEtaze();
    // Whole-column mode has no level row: the first storey of the selection stands for it.
    const CEtazniStub* tekuca = TekucaEtaza();
    if (!tekuca && !etaze.empty()) tekuca = etaze.front().etaza;
    if (!tekuca) return;
    const bool zastavica = m_pregledPreseka.m_bZastavica;
    const int t = tekuca->m_pPresek->m_nTip;
    const double v = zastavica ? tekuca->m_pPresek->m_dBc : m_edBc.GetValue();
    const int d = gfnAcuEditBrojDecimala(m_dMetaraPoJedinici);
    const double p = std::pow(10.0, d);
    // Between a length and the circle's count the second value keeps the digits shown.
    double faktor = 1;
    int tip = t + smer;
    if (smer > 0 && t == 6) faktor = p;
    if (smer > 0 && t == kTipKrug) tip = 0, faktor = 1 / p;
    if (smer < 0 && t == 0) tip = kTipKrug, faktor = p;
    if (smer < 0 && t == kTipKrug) faktor = 1 / p;
    const bool drugaPrazna = m_edBc.IsEmpty();
    // The format first: a change of format reads the edit's text back.
    PrikaziTipPreseka(tip);
    if (!drugaPrazna && faktor != 1) m_edBc.SetValue(v * faktor, true);

    const bool prvaPrazna = m_edHc.IsEmpty();
    const bool pojedinacna = !m_bViseStubova && !m_bViseNivoa;
    for (const SEtaza& e : etaze)
    {
        const CStubPP& stari = *e.etaza->m_pPresek;
        double prva = stari.m_dHc, druga = stari.m_dBc;
        if (!prvaPrazna || pojedinacna) prva = m_edHc.GetValue();
        if ((!drugaPrazna && !zastavica) || pojedinacna) druga = m_edBc.GetValue();
        e.etaza->PostaviTipPreseka(tip, prva, druga);
    }
    // The new objects have the option on.
    m_bS = 1;
    CheckDlgButton(kS, BST_CHECKED);
    OsveziPreglede();
}

void CStubDlg1::OnSledeciPresek()
{
    PromeniPresek(1);
}

void CStubDlg1::OnPrethodniPresek()
{
    PromeniPresek(-1);
}

void CStubDlg1::OnS()
{
    UpdateData(TRUE);
    for (const SEtaza& e : AdresiraneEtaze())
        e.etaza->m_pPresek->m_bSArmatura = m_bS != 0;
    OsveziPreglede();
}

// Going on to page 2

void CStubDlg1::Greska(const wchar_t* tekst)
{
    CStavrixMessageBox::MessageBoxW(gPyLang.Do(tekst), gPyLang.Do(ZA_PREVOD(L"Greska")),
                                    MB_OK | MB_ICONERROR);
}

void CStubDlg1::OnNapred()
{
    UpdateData(TRUE);
    m_pWizard->m_podesavanja.m_nGrupisanjeOplata = m_nGrupisanje;
    // The names of the data's types, not of the grid's rows, which may wait for a refill.
    const OCArray<CObjectsAndLevels<CEtazniStub>>& stubovi = m_pWizard->m_stubovi;
    for (int i = 0; i < stubovi.GetSize(); ++i)
        for (int j = i + 1; j < stubovi.GetSize(); ++j)
            if (stubovi[i].m_strNaziv == stubovi[j].m_strNaziv)
            {
                Greska(ZA_PREVOD(L"Nije dozvoljeno postojanje stubova sa istim imenom."));
                return;
            }
    for (const CObjectsAndLevels<CEtazniStub>& stub : stubovi)
        for (const CEtazniStub& e : stub.m_aObjekti)
        {
            const CStubPP& p = *e.m_pPresek;
            if ((p.m_nTip == 5 || p.m_nTip == 6) && p.m_dBc >= p.m_dHc)
            {
                Greska(ZA_PREVOD(L"Nije dozvoljeno Bc >= Hc"));
                return;
            }
        }
    CStubMaterijalizator materijalizator(m_pSkupovi);
    if (!ProveriOplateStubova(materijalizator))
    {
        Greska(ZA_PREVOD(L"Nije dozvoljeno postojanje oplata sa istim imenima i razlicitim kolicinama"));
        return;
    }
    m_nRezultat = 0;
    EndDialog(IDOK);
}
