#include "cmdmeshes/OblastZaBamTecDlg.h"
#include "cmdmeshes/BamTecPodaciZaIspisDlg.h"
#include "cmdmeshes/EditWithCmndGCOblastZaBamTec.h"
#include "cmdmeshes/PomeranjeStranicaKontureDlg.h"
#include "cmdmeshes/ResursiMreza.h"
#include "cmdmeshes/UzorakKoteMreze.h"
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/core/KomboOplataIStilova.h"
#include "command/core/AcadGlobalGraphObj.h"
#include "command/core/Ads.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "command/core/DuzinaJig.h"
#include "coresvc/Assert.h"
#include "coresvc/ComplexUnit.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "classlib/CStringArray.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaKomentara.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/OblastZaPravljenjeBamTecProstiraka.h"
#include "entitystore/Oplata.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "settings/KlasaStilaKotiranja.h"
#include "settings/PodaciStilaKote_Mreza.h"
#include "settingsdialogs/StilKoteIzDijaloga.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "ui/Cursor.h"
#include "ui/System.h"
#include "uicontrols/LimitedDoubleCell.h"
#include "uicontrols/LimitedIntCell.h"
#include "uicontrols/MixedFontGridCell.h"
#include "uicontrols/grid/GridCellCheck.h"
#include "uicontrols/grid/GridCellCombo.h"

#include <cmath>
#include <cwchar>
#include <memory>
#include <numbers>

COblastZaBamTecDlg::SZapamceno COblastZaBamTecDlg::gZapamceno;

namespace
{
typedef COblastZaBamTecDlg Dlg;
const CToler& Tol()
{
    return CToler::gDefltTol;
}

const wchar_t* const kRazvlacenja[] = {ZA_PREVOD(L"Oblast, rupe i prepreke"), ZA_PREVOD(L"Temena sipaka"),
                                       ZA_PREVOD(L"Vezne trake")};

CArray<CString> Opcije(const CStringArray& nazivi)
{
    CArray<CString> o;
    for (int i = 0; i < nazivi.GetSize(); ++i)
        o.Add(nazivi[i]);
    return o;
}

template <class N> CArray<CString> Opcije(const OCArray<N>& nazivi)
{
    CArray<CString> o;
    for (int i = 0; i < nazivi.GetSize(); ++i)
        o.Add(nazivi[i]);
    return o;
}

void Combo(CGridCtrl& g, int r, int c, const CArray<CString>& opcije, const CString& tekst)
{
    g.SetCellType(r, c, RUNTIME_CLASS(CGridCellCombo));
    auto* celija = static_cast<CGridCellCombo*>(g.GetCell(r, c));
    celija->SetOptions(opcije);
    celija->SetStyle(CBS_DROPDOWNLIST);
    g.SetItemText(r, c, tekst);
}

void Cek(CGridCtrl& g, int r, int c, bool ukljucen, bool samoCitanje)
{
    g.SetCellType(r, c, RUNTIME_CLASS(CGridCellCheck));
    static_cast<CGridCellCheck*>(g.GetCell(r, c))->SetCheck(ukljucen);
    g.SetItemState(
        r, c, samoCitanje ? g.GetItemState(r, c) | GVIS_READONLY : g.GetItemState(r, c) & ~GVIS_READONLY);
}

void SamoCitanje(CGridCtrl& g, int r, int c)
{
    g.SetItemState(r, c, g.GetItemState(r, c) | GVIS_READONLY);
}

CString Broj(const wchar_t* format, double v)
{
    CString s;
    s.Format(format, v);
    return s;
}

CString Broj(int n)
{
    CString s;
    s.Format(L"%d", n);
    return s;
}

struct SKolona
{
    // Passed through the translator; "$$" keeps a text as it is.
    const wchar_t* tekst;
    int sirina;
    const CComplexUnit* jedinica = nullptr;
};

// Column 1 takes what the others leave of the client width; the header cells mix fonts.
void Zaglavlje(CGridCtrl& g, const std::initializer_list<SKolona>& kolone, CImageList& slike)
{
    g.SetColumnCount((int)kolone.size());
    g.SetFixedRowCount(1);
    g.SetFixedColumnCount(1);
    g.SetListMode(FALSE);
    g.EnableSelection(FALSE);
    CRect r;
    g.GetClientRect(&r);
    int ostatak = r.Width() - GetSystemMetrics(SM_CXVSCROLL);
    int c = 0;
    for (const SKolona& k : kolone)
        ostatak -= c++ == 1 ? 0 : k.sirina;
    c = 0;
    for (const SKolona& k : kolone)
    {
        g.SetColumnWidth(c, c == 1 ? std::max(ostatak, 40) : k.sirina);
        g.SetCellType(0, c, RUNTIME_CLASS(CMixedFontGridCell));
        CComplexUnit jedinica = k.jedinica ? *k.jedinica : CComplexUnit();
        g.SetColDescription(c, k.jedinica ? &jedinica : nullptr, k.tekst);
        g.SetItemFormat(0, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        ++c;
    }
    g.SetImageList(&slike);
    g.SetItemImage(0, 0, 2);
}
} // namespace

void COblastZaBamTecDlg::RegistrujResurse(HINSTANCE module)
{
    CSablonDijaloga s(IDD, ZA_PREVOD(L"Oblast za BamTec"), 600, 360, 50);
    s.DodajGrupu(ZA_PREVOD(L"Oplata"), 5, 2, 140, 28);
    s.DodajKombo(kOplata, 10, 12, 100);
    s.DodajDugme(kDugmeOplata, L"", 116, 11, 24);
    s.DodajPotvrdu(kSpecifikacija, ZA_PREVOD(L"Specifikacija"), 148, 12, 72);
    s.DodajDugme(kPodaciZaIspis, ZA_PREVOD(L"Podaci za ispis"), 222, 11, 73);
    s.DodajKombo(kSadrzajPregleda, 300, 12, 90);
    s.DodajPregled(kPregled, 5, 32, 290, 180);
    s.DodajPotvrdu(kXGornjaZona, ZA_PREVOD(L"X pravac je donji u gornjoj zoni"), 300, 30, 120);
    s.DodajKombo(kZona, 300, 44, 68);
    s.DodajPotvrdu(kXJeDonji, ZA_PREVOD(L"X pravac je donji"), 372, 45, 110);
    s.DodajKombo(kPravac, 300, 62, 68);
    s.DodajTekst(-1, ZA_PREVOD(L"Ugao X = "), 372, 64, 50);
    s.DodajPolje(kUgao, 424, 62, 40);
    s.DodajDugme(kXPravac, L"$$!", 466, 61, 14);
    s.DodajTekst(-1, ZA_PREVOD(L"Debljina ploce"), 300, 82, 80);
    s.DodajPolje(kDebljina, 382, 80, 44);
    s.DodajTekst(-1, ZA_PREVOD(L"Za razvlacenje"), 430, 82, 80);
    s.DodajKombo(kRazvlaci, 512, 80, 83);
    s.DodajGrupu(ZA_PREVOD(L"Tip sidrenja"), 300, 96, 95, 28);
    s.DodajKombo(kBeton, 305, 106, 85);
    s.DodajGrupu(ZA_PREVOD(L"Komentar"), 400, 96, 140, 28);
    s.DodajKombo(kKomentar, 405, 106, 130, CBS_DROPDOWN);
    s.DodajGrupu(ZA_PREVOD(L"Izgled"), 545, 96, 50, 28);
    s.DodajDugme(kIzgled, L"", 556, 105, 28);
    s.Dodaj({L"Static", L"", kGridNizki, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, RECT{300, 128, 295, 68}});
    s.DodajDugme(kDodajNizku, ZA_PREVOD(L"Dodaj"), 300, 199, 45);
    s.DodajDugme(kBrisiNizku, ZA_PREVOD(L"Brisi"), 348, 199, 45);
    s.DodajDugme(kPostaviOblastNizke, ZA_PREVOD(L"Postavi oblast"), 396, 199, 75);
    s.DodajDugme(kObrisiOblastNizke, ZA_PREVOD(L"Obrisi oblast"), 474, 199, 75);
    s.Dodaj({L"Static", L"", kGridPrepreka, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, RECT{5, 216, 290, 82}});
    s.DodajDugme(kDodajPrepreku, ZA_PREVOD(L"Dodaj prepreku!"), 5, 302, 85);
    s.DodajDugme(kDodajRupu, ZA_PREVOD(L"Dodaj rupu!"), 93, 302, 70);
    s.DodajDugme(kBrisiPrepreku, L"", 166, 302, 24);
    s.DodajDugme(kOblikujPrepreku, ZA_PREVOD(L"Oblikovanje tekucega prekida/rupe"), 5, 320, 185);
    s.DodajDugme(kOblikujKonturu, ZA_PREVOD(L"Oblikovanje konture"), 193, 320, 102);
    s.Dodaj({L"Static", L"", kGridBamTeca, WS_CHILD | WS_VISIBLE | WS_BORDER, 0, RECT{300, 216, 295, 82}});
    s.DodajDugme(kSracunajBamTece, ZA_PREVOD(L"Sracunaj BamTec-e"), 300, 302, 95);
    s.DodajTekst(kGreske, L"", 400, 304, 195);
    // The dimension style is kept but not shown.
    s.DodajKombo(kStilKote, 5, 340, 60, CBS_DROPDOWNLIST);
    s.DodajDugme(kDugmeStilKote, L"", 70, 339, 24, 0);
    s.DodajPregled(kPregledKote, 100, 340, 20, 10);
    s.Registruj(module, 480, 340, kDef, L"Def");
}

COblastZaBamTecDlg::COblastZaBamTecDlg(CWnd* parent)
    : CDialog(IDD, parent), m_fnPreprekaIliPoli(CAds::GetPovrsina3d_ili_Poli3d),
      m_fnPovrsina(CAds::GetPovrsina3d), m_fnDveTacke([](CDuzinaJig& jig) { return jig.Unos(0); }),
      m_fnOplate(gfnStartDlgPozicijeIzDijaloga), m_fnPodaciZaIspis(
                                                     [this](CBamTecPodaciZaIspis& podaci)
                                                     {
                                                         CBamTecPodaciZaIspisDlg dlg(this);
                                                         dlg.PostaviPodatke(podaci);
                                                         if (PrikaziDijalogMreza(dlg) != IDOK) return false;
                                                         podaci = dlg.Podaci();
                                                         return true;
                                                     }),
      m_fnStiloviKote([](const CString& ime) { return gfnStartDlgStilKoteIzDijaloga(Mreza, ime); }),
      m_fnOblikovanje([](CPomeranjeStranicaKontureDlg& dlg) { return PrikaziDijalogMreza(dlg) == IDOK; }),
      m_cbOplata(this), m_edDebljina(this), m_edUgao(this),
      m_pPregled(std::make_unique<CEditWithCmndGCOblastZaBamTec>()),
      m_pStilKote(std::make_unique<CPodaciStilaKote_Mreza>())
{
    m_pPregled->m_pDlg = this;
    {
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            if (d->GetKolikoJeMetaraACADUnit() > 0) m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
            if (d->GetRazmera() > 0) m_dRazmera = d->GetRazmera();
            m_propis = d->GetPropis();
            m_nJedinicaDuzine = d->GetJedinicaDuzineZaAcu();
            mgr.closeobj(d);
        }
    }
    SZapamceno& z = gZapamceno;
    CString celik = z.celik, fi = z.fiArm;
    if (celik.IsEmpty() && fi.IsEmpty()) CPropis::GetTekuciCelikIOblArm(celik, fi);
    bool valjan = false;
    for (int i = 0; i < m_propis.m_celikItemArr.GetSize(); ++i)
    {
        const CCelikItem& c = m_propis.m_celikItemArr[i];
        CPogodniFIoviArmature p;
        if (!COblastZaPravljenjeBamTecProstiraka::MozeLiSeKoristitiZaBamTek(c, p.m_indeksi)) continue;
        p.m_strCelik = c.GetNaziv();
        p.m_nCelik = i;
        for (int k = 0; k < p.m_indeksi.GetSize(); ++k)
        {
            const CString& naziv = c.m_oaiArr[p.m_indeksi[k]].GetNaziv();
            p.Add(naziv);
            valjan = valjan || (p.m_strCelik == celik && naziv == fi);
        }
        m_pogodniFiovi.Add(p);
    }
    if (!valjan && m_pogodniFiovi.GetSize() > 0 && m_pogodniFiovi[0].GetSize() > 0)
    {
        celik = m_pogodniFiovi[0].m_strCelik;
        fi = m_pogodniFiovi[0][0];
    }
    z.celik = celik;
    z.fiArm = fi;
    if (!m_propis.DaLiPostojiBeton(z.beton) && m_propis.m_betonArr.GetSize() > 0)
        z.beton = m_propis.m_betonArr[0].GetNaziv();
}

COblastZaBamTecDlg::~COblastZaBamTecDlg()
{
    if (m_bEditovanje) delete m_pOblast;
}

int COblastZaBamTecDlg::PrviPravacZone() const
{
    return m_pOblast && m_pOblast->DajRadiSeDonjaZona() ? eppDonjaZonaPravac1 : eppGornjaZonaPravac1;
}

int COblastZaBamTecDlg::DrugiPravacZone() const
{
    return PrviPravacZone() + 1;
}

const COblastZaBamTecDlg::CPogodniFIoviArmature* COblastZaBamTecDlg::Pogodni(const CString& celik) const
{
    for (int i = 0; i < m_pogodniFiovi.GetSize(); ++i)
        if (m_pogodniFiovi[i].m_strCelik == celik) return &m_pogodniFiovi[i];
    return nullptr;
}

void COblastZaBamTecDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kOplata, m_cbOplata);
    DDX_Control(dx, kDugmeOplata, m_btnOplata);
    DDX_Control(dx, kDugmeStilKote, m_btnStilKote);
    DDX_Control(dx, kIzgled, m_btnIzgled);
    DDX_Control(dx, kBrisiPrepreku, m_btnBrisiPrepreku);
    DDX_Control(dx, kSpecifikacija, m_chkSpecifikacija);
    DDX_Control(dx, kXGornjaZona, m_chkXGornjaZona);
    DDX_Control(dx, kXJeDonji, m_chkXJeDonji);
    DDX_Control(dx, kSadrzajPregleda, m_cbSadrzajPregleda);
    DDX_Control(dx, kZona, m_cbZona);
    DDX_Control(dx, kPravac, m_cbPravac);
    DDX_Control(dx, kBeton, m_cbBeton);
    DDX_Control(dx, kStilKote, m_cbStilKote);
    DDX_Control(dx, kKomentar, m_cbKomentar);
    DDX_Control(dx, kRazvlaci, m_cbRazvlaci);
    DDX_Control(dx, kDebljina, m_edDebljina);
    DDX_Control(dx, kUgao, m_edUgao);
    DDX_Control(dx, kPregled, *m_pPregled);
}

BOOL COblastZaBamTecDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    CIkoneDijaloga::StiloviOplateIzgled(m_btnStilKote, m_btnOplata, m_btnIzgled);
    m_btnBrisiPrepreku.SetIcon(CButtonST::hIconBrisi);
    for (int id : {kSadrzajPregleda, kXGornjaZona, kPregledKote, kStilKote, kDugmeStilKote})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
    if (m_bPrikazan)
        PonovoPrikazivanje();
    else
        PrvoPrikazivanje();
    if (!m_bPrikazan && m_pOblast)
        m_dOpseg = m_pOblast->DajOpsegGabaritaUpravnoNaPravac(m_nPravac % 2 == 0, m_vOpseg);
    OsveziPregled(1);
    NapraviGridove();
    NapuniGridPrepreka();
    NapuniGridNizki();
    NapuniGridBamTeca();
    OmoguciKontrole();
    m_bPrikazan = 1;
    return TRUE;
}

// Fills the controls that do not depend on the areas' values.
void COblastZaBamTecDlg::PrvoPrikazivanje()
{
    m_vrednosti = gZapamceno;
    SZapamceno& z = m_vrednosti;
    int specifikacija = z.specifikacija, xGornja = z.xGornjaZona, xDonji = z.xDonji, razvlaci = z.razvlaci;
    double debljina = z.debljinaM;
    CString komentar = z.komentar, beton;
    CId oplataOblasti;
    {
        CBaseManager mgr;
        for (int i = 0; i < m_idoviOblasti.GetSize(); ++i)
        {
            const auto* o =
                dynamic_cast<const COblastZaPravljenjeBamTecProstiraka*>(mgr.getentR(m_idoviOblasti[i]));
            if (!o) continue;
            if (i == 0)
            {
                oplataOblasti = o->GetParent();
                komentar = o->GetKomentar();
                beton = o->DajStrBeton();
                specifikacija = o->GetSpecifikacija();
                m_podaciZaIspis = o->DajPodatkeZaIspis();
                m_bIstiPodaciZaIspis = 1;
                xGornja = o->DajXPravacJeDonjiUGornjojZoni();
                xDonji = o->DajXPravacJeDonji();
                debljina = o->DajDebljinuPloceM();
                razvlaci = o->DajStaSeRazvlaci();
            }
            else
            {
                m_bIstaOplata &= o->GetParent() == oplataOblasti;
                m_bIstiKomentar &= o->GetKomentar() == komentar;
                m_bIstaSpecifikacija &= o->GetSpecifikacija() == specifikacija;
                m_bIstiBeton &= o->DajStrBeton() == beton;
                m_bIstiXGornjaZona &= o->DajXPravacJeDonjiUGornjojZoni() == xGornja;
                m_bIstiXDonji &= o->DajXPravacJeDonji() == xDonji;
                m_bIstaDebljina &= CToler::Jednaki(o->DajDebljinuPloceM(), debljina, Tol());
                m_bIstoRazvlacenje &= o->DajStaSeRazvlaci() == razvlaci;
                if (m_bIstiPodaciZaIspis && !m_podaciZaIspis.Jednaki(o->DajPodatkeZaIspis()))
                {
                    m_bIstiPodaciZaIspis = 0;
                    m_podaciZaIspis = CBamTecPodaciZaIspis();
                }
            }
            mgr.closeent(o);
        }
    }
    NapuniOplate();
    m_nIzborStila = CKomboOplataIStilova::PopuniStilove(m_cbStilKote, Mreza, CString());
    m_nIzborOplate = -1;
    for (int i = 0; i < m_nizIdovOplata.GetSize(); ++i)
        if (m_nizIdovOplata[i] == oplataOblasti) m_nIzborOplate = i;
    // Comments.
    m_cbKomentar.ResetContent();
    for (int i = 0; i < gBazaKomentara.GetSize(); ++i)
        m_cbKomentar.AddString(gBazaKomentara[i]);
    if (gBazaKomentara.GetSize() == 0) m_cbKomentar.AddString(L"");
    m_nIzborKomentara = m_bIstiKomentar ? m_cbKomentar.FindStringExact(-1, komentar) : -1;
    if (m_bIstiKomentar) z.komentar = komentar;
    // Concretes.
    m_nIzborBetona = -1;
    for (int i = 0; m_bIstiBeton && i < m_propis.m_betonArr.GetSize(); ++i)
        if (m_propis.m_betonArr[i].GetNaziv() == beton && m_nIzborBetona < 0) m_nIzborBetona = i;
    if (m_bIstiBeton && !beton.IsEmpty()) z.beton = beton;
    z.specifikacija = specifikacija;
    z.xGornjaZona = xGornja;
    z.xDonji = xDonji;
    z.razvlaci = razvlaci;
    z.debljinaM = debljina;
    PonovoPrikazivanje();
}

// The controls from the dialog's values: the areas' (first showing) or those kept before a pick.
void COblastZaBamTecDlg::PonovoPrikazivanje()
{
    const SZapamceno& z = m_vrednosti;
    if (m_cbOplata.GetCount() != m_nizIdovOplata.GetSize())
    {
        CBaseManager mgr;
        m_cbOplata.ResetContent();
        for (int i = 0; i < m_nizIdovOplata.GetSize(); ++i)
        {
            const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(m_nizIdovOplata[i]));
            m_cbOplata.AddString(o ? o->GetNazivSaRbr() : CString());
            mgr.closeobj(o);
        }
    }
    if (m_bIstaOplata)
    {
        m_cbOplata.SetCurSel(m_nIzborOplate);
        if (m_nIzborOplate >= 0) PreuzmiOplatu();
    }
    else
        m_cbOplata.SetCurSel(-1);
    OsveziDugmeOplate();

    if (m_cbKomentar.GetCount() == 0)
    {
        for (int i = 0; i < gBazaKomentara.GetSize(); ++i)
            m_cbKomentar.AddString(gBazaKomentara[i]);
        if (gBazaKomentara.GetSize() == 0) m_cbKomentar.AddString(L"");
    }
    m_cbKomentar.SetCurSel(m_bIstiKomentar ? m_nIzborKomentara : -1);
    if (m_bIstiKomentar && m_nIzborKomentara < 0) m_cbKomentar.SetWindowText(z.komentar);
    m_cbKomentar.GetWindowText(m_strPrikazaniKomentar);

    if (m_cbStilKote.GetCount() == 0) CKomboOplataIStilova::PopuniStilove(m_cbStilKote, Mreza, CString());
    m_cbStilKote.SetCurSel(m_bIstiStil ? m_nIzborStila : -1);
    if (m_cbStilKote.GetCurSel() >= 0)
        UzorakKoteMreze::Stil(CKomboOplataIStilova::TekstKomboa(m_cbStilKote), *m_pStilKote);

    m_cbSadrzajPregleda.ResetContent();
    m_cbSadrzajPregleda.AddString(gPyLang.Do(L"Geometrija pozicije mreza"));
    if (m_cbOplata.GetCurSel() >= 0) m_cbSadrzajPregleda.AddString(gPyLang.Do(L"Mreze iz izabrane oplate"));
    m_cbSadrzajPregleda.AddString(gPyLang.Do(L"Sve mreze"));
    m_cbSadrzajPregleda.SetCurSel(0);
    m_cbRazvlaci.ResetContent();
    for (const wchar_t* t : kRazvlacenja)
        m_cbRazvlaci.AddString(gPyLang.Do(t));

    m_cbPravac.ResetContent();
    m_cbZona.ResetContent();
    if (m_bVise || !m_pOblast)
    {
        m_cbPravac.EnableWindow(FALSE);
        m_cbZona.EnableWindow(FALSE);
    }
    else
    {
        m_cbPravac.AddString(gPyLang.Do(L"pravac 1"));
        m_cbPravac.AddString(gPyLang.Do(L"pravac 2"));
        m_cbPravac.SetCurSel(m_nPravac % 2);
        m_cbZona.AddString(gPyLang.Do(L"Donja zona"));
        m_cbZona.AddString(gPyLang.Do(L"Gornja zona"));
        m_cbZona.SetCurSel(m_pOblast->DajRadiSeDonjaZona() ? 0 : 1);
    }
    m_chkSpecifikacija.SetCheck(m_bIstaSpecifikacija ? (z.specifikacija ? BST_CHECKED : BST_UNCHECKED)
                                                     : BST_INDETERMINATE);
    m_chkXGornjaZona.SetCheck(m_bIstiXGornjaZona ? (z.xGornjaZona ? BST_CHECKED : BST_UNCHECKED)
                                                 : BST_INDETERMINATE);
    m_chkXJeDonji.SetCheck(m_bIstiXDonji ? (z.xDonji ? BST_CHECKED : BST_UNCHECKED) : BST_INDETERMINATE);
    const int razvlaci = m_pOblast && m_bPrikazan ? m_pOblast->DajStaSeRazvlaci() : z.razvlaci;
    m_cbRazvlaci.SetCurSel(m_bIstoRazvlacenje ? razvlaci : -1);

    m_edDebljina.SetComplexUnit(CComplexUnit(CMeasurementUnit(m_nJedinicaDuzine, 0)));
    m_edDebljina.SetFormat(CEditDoubleWithRange::Fixed, 2);
    m_edDebljina.SetRange(0, COblastZaPravljenjeBamTecProstiraka::kNajvecaDebljinaPloce);
    if (m_bIstaDebljina)
        m_edDebljina.SetValue(z.debljinaM, true);
    else
        m_edDebljina.SetEmpty(true);

    if (m_bVise || !m_pOblast)
        m_edUgao.EnableWindow(FALSE);
    else
    {
        m_edUgao.SetFormat(CEditDoubleWithRange::Fixed, 2);
        m_edUgao.SetRange(-360, 360);
        double alfa = 0;
        m_pOblast->DajVektor2dX().GetAlfa(alfa, Tol());
        m_edUgao.SetValue(alfa * 180 / std::numbers::pi, true);
    }

    m_cbBeton.ResetContent();
    for (int i = 0; i < m_propis.m_betonArr.GetSize(); ++i)
        m_cbBeton.AddString(m_propis.m_betonArr[i].GetNaziv());
    m_cbBeton.SetCurSel(m_bIstiBeton ? m_nIzborBetona : -1);
}

void COblastZaBamTecDlg::NapuniOplate()
{
    m_cbOplata.ResetContent();
    m_nizIdovOplata.RemoveAll();
    CBaseManager mgr;
    if (const CDokument* d = CDokument::getR(mgr))
    {
        std::unique_ptr<AObjectIdArray> lista(d->ObjectArrayR(0));
        for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
            if (const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(lista->DajId(i))))
            {
                m_cbOplata.AddString(o->GetNazivSaRbr());
                m_nizIdovOplata.Add(lista->DajId(i));
                mgr.closeobj(o);
            }
        mgr.closeobj(d);
    }
}

void COblastZaBamTecDlg::OnDugmeOplata()
{
    m_fnOplate();
    NapuniOplate();
    CId tekuca;
    {
        CBaseManager mgr;
        if (const CDokument* d = CDokument::getR(mgr))
        {
            tekuca = d->GetTekucaOplata();
            mgr.closeobj(d);
        }
    }
    if (m_nizIdovOplata.GetSize() == 0) return;
    int izbor = 0;
    for (int i = (int)m_nizIdovOplata.GetSize() - 1; i >= 0; --i)
        if (m_nizIdovOplata[i] == tekuca) izbor = i;
    m_cbOplata.SetCurSel(izbor);
    PreuzmiOplatu();
}

void COblastZaBamTecDlg::OnPodaciZaIspis()
{
    if (!m_pOblast) return;
    CBamTecPodaciZaIspis kopija = m_pOblast->DajPodatkeZaIspis();
    if (m_fnPodaciZaIspis(kopija)) m_pOblast->PostaviPodatkeZaIspis(kopija);
}

// OK writes the comment to every area once its flag is set: leaving the combo sets it only when
// its text is not the one shown, so that passing through keeps the areas' own comments.
void COblastZaBamTecDlg::OnKomentar(bool izbor)
{
    if (!izbor)
    {
        CString tekst;
        m_cbKomentar.GetWindowText(tekst);
        if (tekst == m_strPrikazaniKomentar) return;
    }
    m_bIstiKomentar = 1;
    OsveziPregledKote();
}

void COblastZaBamTecDlg::OnStilKote()
{
    UzorakKoteMreze::Stil(CKomboOplataIStilova::TekstKomboa(m_cbStilKote), *m_pStilKote);
    m_bIstiStil = 1;
    OsveziPregledKote();
}

void COblastZaBamTecDlg::OnDugmeStilKote()
{
    if (m_fnStiloviKote(CKomboOplataIStilova::TekstKomboa(m_cbStilKote)) < 0) return;
    m_cbStilKote.SetCurSel(CKomboOplataIStilova::PopuniStilove(m_cbStilKote, Mreza, CString()));
}

// The style's label preview is not built (its group is hidden): the main preview is redrawn.
void COblastZaBamTecDlg::OsveziPregledKote()
{
    OsveziPregled(0);
}

void COblastZaBamTecDlg::OsveziDugmeOplate()
{
    const BOOL moze = m_bIstaOplata || m_cbOplata.GetCurSel() >= 0;
    m_cbOplata.EnableWindow(moze);
    m_btnOplata.EnableWindow(moze);
}

BOOL COblastZaBamTecDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == CBN_SELCHANGE)
    {
        switch (id)
        {
        case kZona:
            OnZona();
            return TRUE;
        case kPravac:
            OnPravac();
            return TRUE;
        case kBeton:
            OnBeton();
            return TRUE;
        case kKomentar:
            OnKomentar(true);
            return TRUE;
        case kStilKote:
            OnStilKote();
            return TRUE;
        case kRazvlaci:
            m_bIstoRazvlacenje = 1;
            gZapamceno.razvlaci = m_vrednosti.razvlaci = m_cbRazvlaci.GetCurSel();
            if (m_pOblast) m_pOblast->PostaviStaSeRazvlaci(gZapamceno.razvlaci);
            return TRUE;
        case kSadrzajPregleda:
            OsveziPregled(1);
            return TRUE;
        }
    }
    if (kod == CBN_KILLFOCUS && id == kKomentar)
    {
        OnKomentar(false);
        return TRUE;
    }
    if (kod != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    switch (id)
    {
    case kDodajPrepreku:
        ZatvoriZaUnos(ekPrepreka);
        return TRUE;
    case kDodajRupu:
        ZatvoriZaUnos(ekRupa);
        return TRUE;
    case kXPravac:
        ZatvoriZaUnos(ekXPravac);
        return TRUE;
    case kPostaviOblastNizke:
        ZatvoriZaUnos(ekOblastNizke);
        return TRUE;
    case kXJeDonji:
        OnXJeDonji();
        return TRUE;
    case kSpecifikacija:
        OkreniTroStanje(m_chkSpecifikacija, m_bIstaSpecifikacija);
        return TRUE;
    case kXGornjaZona:
        OkreniTroStanje(m_chkXGornjaZona, m_bIstiXGornjaZona);
        return TRUE;
    case kBrisiPrepreku:
        OnBrisiPrepreku();
        return TRUE;
    case kDodajNizku:
        OnDodajNizku();
        return TRUE;
    case kBrisiNizku:
        OnBrisiNizku();
        return TRUE;
    case kObrisiOblastNizke:
        OnObrisiOblastNizke();
        return TRUE;
    case kSracunajBamTece:
        OnSracunajBamTece();
        return TRUE;
    case kOblikujKonturu:
        OnOblikujKonturu();
        return TRUE;
    case kOblikujPrepreku:
        OnOblikujPrepreku();
        return TRUE;
    case kIzgled:
        OsveziPregled(0);
        return TRUE;
    case kDugmeOplata:
        OnDugmeOplata();
        return TRUE;
    case kPodaciZaIspis:
        OnPodaciZaIspis();
        return TRUE;
    case kDugmeStilKote:
        OnDugmeStilKote();
        return TRUE;
    case kDef:
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void COblastZaBamTecDlg::OkreniTroStanje(CButton& dugme, int& isti)
{
    isti = 1;
    dugme.SetCheck(dugme.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
}

void COblastZaBamTecDlg::ZatvoriZaUnos(int korak)
{
    ZapamtiIzbore();
    m_nSledeciKorak = korak;
    EndDialog(IDCANCEL);
}

void COblastZaBamTecDlg::OnCancel()
{
    m_nSledeciKorak = ekOdustano;
    CDialog::OnCancel();
}

void COblastZaBamTecDlg::OnOK()
{
    CWaitCursor cekanje;
    ZapamtiIzbore();
    m_nSledeciKorak = ekPrihvaceno;
    // Carpets made of bars that changed since are made again of the bars as they stand.
    if (m_pOblast && !m_bVise)
    {
        bool ponovo = false;
        for (int d = 0; d < eppBrojPravaca; ++d)
        {
            const CDobijeneSipkePravca& dobijene = m_pOblast->DajPodatkeDobijenihSipaka(d);
            const bool imalo = m_imaloBamTece[d] || dobijene.DajNizDobijenihBamTecov().GetSize() > 0;
            if (dobijene.DajSracunatiBamTeci() || !imalo ||
                m_pOblast->DajPodatkePravca(d).DajNizNizkiOsa().GetSize() == 0)
                continue;
            m_pOblast->OdrediDobSipkeBamTecePravca(d, m_propis, m_dMetaraPoJedinici, &m_tezista[d % 2],
                                                   m_idOplate, Tol());
            ponovo = true;
        }
        if (ponovo) NumerisiBamTece();
    }
    if (m_bEditovanje)
        UpisiOblasti();
    else
        UpisiUNovuOblast();
    EndDialog(IDOK);
}

// Moves the area, open for writing, from its formwork's area list into that of the formwork;
// the area is open again for writing afterwards (null when it cannot be opened).
COblastZaPravljenjeBamTecProstiraka*
COblastZaBamTecDlg::PremestiUOplatu(CBaseManager& mgr, COblastZaPravljenjeBamTecProstiraka* o, const CId& id,
                                    const CId& oplata)
{
    const CId stara = o->GetParent();
    mgr.closeent(o);
    if (S4Object* f = stara.IsNull() ? nullptr : mgr.getobjW(stara))
    {
        if (auto* s = dynamic_cast<COplata*>(f))
            std::unique_ptr<AEntityIdArray>(s->EntityArrayW(1))->UkloniId(id, mgr);
        mgr.closeobj(f);
    }
    if (S4Object* f = mgr.getobjW(oplata))
    {
        if (auto* n = dynamic_cast<COplata*>(f))
            std::unique_ptr<AEntityIdArray>(n->EntityArrayW(1))->DodajId(id, mgr);
        mgr.closeobj(f);
    }
    return dynamic_cast<COblastZaPravljenjeBamTecProstiraka*>(mgr.getentW(id));
}

void COblastZaBamTecDlg::UpisiOblasti()
{
    const SZapamceno& z = gZapamceno;
    const bool debljinaData = m_bIstaDebljina && !m_edDebljina.IsEmpty();
    const double debljina = m_edDebljina.GetValue();
    CString beton;
    if (m_cbBeton.GetCurSel() >= 0) m_cbBeton.GetLBText(m_cbBeton.GetCurSel(), beton);
    // A remembered selection outside the list moves no area.
    const bool uOplatu = m_bIstaOplata && m_nIzborOplate >= 0 && m_nIzborOplate < m_nizIdovOplata.GetSize();
    const CId oplata = uOplatu ? m_nizIdovOplata[m_nIzborOplate] : CId();
    CBaseManager mgr;
    for (int i = 0; i < m_idoviOblasti.GetSize(); ++i)
    {
        auto* o = dynamic_cast<COblastZaPravljenjeBamTecProstiraka*>(mgr.getentW(m_idoviOblasti[i]));
        if (!o) continue;
        if (m_bVise || !m_pOblast)
        {
            if (m_bIstoRazvlacenje && m_cbRazvlaci.GetCurSel() >= 0 &&
                o->DajStaSeRazvlaci() != m_cbRazvlaci.GetCurSel())
                o->PostaviStaSeRazvlaci(m_cbRazvlaci.GetCurSel());
        }
        else
        {
            o->PostaviPovrsinu3d(m_pOblast->DajPovrsinu3d(), Tol());
            o->PostaviPodatkeZaIspis(m_pOblast->DajPodatkeZaIspis());
            o->PostaviVektor2dX(m_pOblast->DajVektor2dX());
            o->PostaviVektor2dY(m_pOblast->DajVektor2dY());
            if (o->DajRadiSeDonjaZona() != m_pOblast->DajRadiSeDonjaZona())
                o->PostaviRadiSeDonjaZona(m_pOblast->DajRadiSeDonjaZona());
            o->PostaviStaSeRazvlaci(m_pOblast->DajStaSeRazvlaci());
        }
        if (uOplatu && o->GetParent() != oplata)
        {
            o = PremestiUOplatu(mgr, o, m_idoviOblasti[i], oplata);
            if (!o) continue;
        }
        if (m_bIstaSpecifikacija && o->GetSpecifikacija() != z.specifikacija)
            o->SetSpecifikacija(z.specifikacija);
        if (m_bIstiXDonji && o->DajXPravacJeDonji() != z.xDonji) o->PostaviXPravacJeDonji(z.xDonji);
        if (m_bIstiXGornjaZona && o->DajXPravacJeDonjiUGornjojZoni() != z.xGornjaZona)
            o->PostaviXPravacJeDonjiUGornjojZoni(z.xGornjaZona);
        if (m_bIstiKomentar && o->GetKomentar() != z.komentar) o->SetKomentar(z.komentar);
        if (debljinaData && CToler::Razliciti(o->DajDebljinuPloceM(), debljina, Tol()))
            o->PostaviDebljinuPloceM(debljina);
        if (m_bIstiBeton && !beton.IsEmpty() && o->DajStrBeton() != beton) o->PostaviStrBeton(beton);
        if (!m_bVise && m_pOblast)
        {
            o->PostaviPrepreke(m_pOblast->DajPrepreke());
            o->OdbaciSuvisnePrepreke(Tol());
            for (int d = 0; d < eppBrojPravaca; ++d)
            {
                o->PostaviPodatkePravca(d, m_pOblast->DajPodatkePravca(d));
                o->PostaviPodatkeDobijenihSipaka(d, m_pOblast->DajPodatkeDobijenihSipaka(d));
            }
        }
        mgr.closeent(o);
    }
}

// A new area the caller gave: the module's choices go into it.
void COblastZaBamTecDlg::UpisiUNovuOblast()
{
    if (!m_pOblast) return;
    const SZapamceno& z = gZapamceno;
    m_pOblast->SetSpecifikacija(z.specifikacija);
    m_pOblast->SetPrikazZaobljen(z.prikaz.m_bPrikazZaobljen);
    m_pOblast->SetPrikazSaDebljinom(z.prikaz.m_nPrikazSaDebljinom);
    m_pOblast->SetKoefVelKote(z.prikaz.m_dKoefVelKote);
    m_pOblast->PostaviStrBeton(z.beton);
    z.prikaz.PrebaciUInstSopstvenePodatkePrikaza(*m_pOblast);
    m_pOblast->PostaviXPravacJeDonji(z.xDonji);
    m_pOblast->PostaviStaSeRazvlaci(z.razvlaci);
    m_pOblast->OdbaciSuvisnePrepreke(Tol());
}

// ---- Set-up, remembering and enabling; the grids, numbering and preview (least bodies).

void COblastZaBamTecDlg::PostaviIdoveOblasti(const OCArray<CId>& ids)
{
    m_bEditovanje = 1;
    m_idoviOblasti = ids;
    m_bVise = ids.GetSize() > 1;
    if (ids.GetSize() != 1) return;
    CBaseManager mgr;
    const auto* o = dynamic_cast<const COblastZaPravljenjeBamTecProstiraka*>(mgr.getentR(ids[0]));
    if (!o) return;
    m_pOblast = new COblastZaPravljenjeBamTecProstiraka;
    m_pOblast->PrebaciBitneClanove(*o);
    mgr.closeent(o);
    for (int d = 0; d < eppBrojPravaca; ++d)
        m_imaloBamTece[d] = m_pOblast->DajPodatkeDobijenihSipaka(d).DajNizDobijenihBamTecov().GetSize() > 0;
    m_nPravac = m_pOblast->DajRadiSeDonjaZona() ? eppDonjaZonaPravac1 : eppGornjaZonaPravac1;
    m_pOblast->PopraviObrisaneVrsteFioveArmature(m_propis);
    for (int k = 0; k < 2; ++k)
    {
        const int d = PrviPravacZone() + k;
        const CDobijeneSipkePravca& s = m_pOblast->DajPodatkeDobijenihSipaka(d);
        s.DajTezistaBamTecov(m_tezista[k]);
        const CTransform2d t = m_pOblast->DajTransformZaPrelazUPov2dOsnove(d);
        for (int i = 0; i < m_tezista[k].GetSize(); ++i)
            m_tezista[k][i].Transformisi(t);
        m_nBrojBamTeca[k] = (int)s.DajNizDobijenihBamTecov().GetSize();
        m_nPrviSerijski[k] = m_nBrojBamTeca[k] ? s.DajNizDobijenihBamTecov()[0].DajSerialElementNo() : -1;
    }
}

void COblastZaBamTecDlg::ZapamtiIzbore()
{
    SZapamceno& z = gZapamceno;
    m_nIzborOplate = m_cbOplata.GetCurSel();
    m_nIzborStila = m_cbStilKote.GetCurSel();
    m_nIzborKomentara = m_cbKomentar.GetCurSel();
    if (m_nIzborKomentara < 0)
        m_cbKomentar.GetWindowText(z.komentar);
    else
        m_cbKomentar.GetLBText(m_nIzborKomentara, z.komentar);
    z.specifikacija = m_chkSpecifikacija.GetCheck() == BST_CHECKED;
    z.xGornjaZona = m_chkXGornjaZona.GetCheck() == BST_CHECKED;
    z.xDonji = m_chkXJeDonji.GetCheck() == BST_CHECKED;
    z.prikaz = m_bEditovanje ? m_prikaz : g_parametriIzgledaMreze;
    m_vrednosti.komentar = z.komentar;
    m_vrednosti.specifikacija = z.specifikacija;
    m_vrednosti.xGornjaZona = z.xGornjaZona;
    m_vrednosti.xDonji = z.xDonji;
}

int COblastZaBamTecDlg::OsveziDobijeneSipke(int pravac)
{
    if (m_bVise || !m_pOblast) return 0;
    const int od = pravac == -2 ? 0 : pravac == -1 ? m_nPravac : pravac;
    const int doPravca = pravac == -2 ? eppBrojPravaca - 1 : od;
    int promena = 0;
    for (int d = od; d <= doPravca; ++d)
    {
        const CDobijeneSipkePravca staro = m_pOblast->DajPodatkeDobijenihSipaka(d);
        m_pOblast->OdrediDobSipkePravca(d, m_propis, m_dMetaraPoJedinici, Tol());
        if (staro != m_pOblast->DajPodatkeDobijenihSipaka(d)) promena = 1;
    }
    if (promena && m_gridBamTeca.m_hWnd) NapuniGridBamTeca();
    return promena;
}

void COblastZaBamTecDlg::NumerisiBamTece()
{
    if (m_bVise || !m_pOblast) return;
    const int donja = m_pOblast->DajRadiSeDonjaZona();
    const int prvi = m_nPravac % 2 == 0;
    const int donjiJe =
        prvi == (m_chkXJeDonji.m_hWnd ? m_chkXJeDonji.GetCheck() == BST_CHECKED : gZapamceno.xDonji);
    const CId id = m_bEditovanje && m_idoviOblasti.GetSize() ? m_idoviOblasti[0] : CId();
    int pocetni[2] = {1, 1}, redni[2] = {0, 0};
    {
        CBaseManager mgr;
        if (const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(m_idOplate)))
        {
            pocetni[0] = o->DajPocetniBrojBamTecaZaNovuOblast(donja, donjiJe, id, redni[0]);
            pocetni[1] = o->DajPocetniBrojBamTecaZaNovuOblast(donja, !donjiJe, id, redni[1]);
            mgr.closeobj(o);
        }
    }
    if (donjiJe)
    {
        m_pOblast->PostaviRedniBrojZaNizhiPravac(redni[0]);
        m_pOblast->PostaviRedniBrojZaVishiPravac(redni[1]);
    }
    else
    {
        m_pOblast->PostaviRedniBrojZaVishiPravac(redni[0]);
        m_pOblast->PostaviRedniBrojZaNizhiPravac(redni[1]);
    }
    const int pravci[2] = {m_nPravac, m_nPravac % 2 == 0 ? m_nPravac + 1 : m_nPravac - 1};
    for (int k = 0; k < 2; ++k)
    {
        CDobijeneSipkePravca s = m_pOblast->DajPodatkeDobijenihSipaka(pravci[k]);
        OCArray<CBamTecProstirka> b = s.DajNizDobijenihBamTecov();
        const int uZoni = pravci[k] % 2;
        int prvi = pocetni[k];
        if (m_bEditovanje && b.GetSize() <= m_nBrojBamTeca[uZoni] && m_nPrviSerijski[uZoni] >= 0)
            prvi = m_nPrviSerijski[uZoni];
        for (int i = 0; i < b.GetSize(); ++i)
            b[i].PostaviSerialElementNo(prvi + i);
        s.PostaviNizDobijenihBamTecov(b);
        m_pOblast->PostaviPodatkeDobijenihSipaka(pravci[k], s);
    }
}

void COblastZaBamTecDlg::OmoguciKontrole()
{
    const bool jedna = !m_bVise && m_pOblast;
    const OCArray<CNizkaOsaPravca>* nizke =
        jedna ? &m_pOblast->DajPodatkePravca(m_nPravac).DajNizNizkiOsa() : nullptr;
    const bool imaNizku = nizke && nizke->GetSize() > 0;
    const bool sracunati = jedna && m_pOblast->DajPodatkeDobijenihSipaka(m_nPravac).DajSracunatiBamTeci();
    const bool prepreka = jedna && m_redoviPrepreka.GetSize() > 0 && m_nRedPrepreke >= 0;
    const bool nizka = imaNizku && m_nRedNizke >= 0;
    const bool granica = nizka && m_nRedNizke < nizke->GetSize() && (*nizke)[m_nRedNizke].ImaLiPov2dGranice();
    const std::pair<int, bool> stanja[] = {
        {kDodajPrepreku, jedna},
        {kDodajRupu, jedna},
        {kPodaciZaIspis, jedna},
        {kOblikujKonturu, jedna},
        {kXPravac, jedna},
        {kDodajNizku, jedna},
        {kSracunajBamTece, imaNizku && !sracunati},
        {kBrisiPrepreku, prepreka},
        {kOblikujPrepreku, prepreka},
        {kBrisiNizku, nizka},
        {kPostaviOblastNizke, nizka},
        {kObrisiOblastNizke, granica},
    };
    for (const auto& [id, omogucen] : stanja)
        if (CWnd* w = GetDlgItem(id)) w->EnableWindow(omogucen);
}

void COblastZaBamTecDlg::OsveziPregled(int zumirajSve)
{
    if (!m_pPregled->m_hWnd) return;
    if (zumirajSve) m_pPregled->SetZoomAllGabarit(1);
    m_pPregled->RequestRedraw();
}

void COblastZaBamTecDlg::NapraviGridove()
{
    m_slike.DeleteImageList();
    m_slike.Create(15024, 16, 1, RGB(192, 192, 192));
    for (CGridCtrl* g : {&m_gridPrepreka, &m_gridNizki, &m_gridBamTeca})
    {
        const int id = g == &m_gridPrepreka ? kGridPrepreka : g == &m_gridNizki ? kGridNizki : kGridBamTeca;
        g->CreateInPlaceOf(this, id, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    }
    const CComplexUnit mm(CMeasurementUnit(2, 0)), kg(CMeasurementUnit(0, 3));
    Zaglavlje(m_gridPrepreka,
              {{L"", 25},
               {L"Naziv", 265},
               {L"Vrsta", 80},
               {L"$$L", 50},
               {L"$$#gD#gL", 50},
               {L"$$1", 30},
               {L"$$2", 30}},
              m_slike);
    Zaglavlje(m_gridNizki,
              {{L"", 25},
               {L"Opis", 395},
               {L"a poc", 50},
               {L"a kraj", 50},
               {L"$$L", 50},
               {L"$$e", 50},
               {L"$$n", 50},
               {L"Arm", 60},
               {L"$$\u00d8", 60, &mm}},
              m_slike);
    Zaglavlje(m_gridBamTeca,
              {{L"", 25},
               {L"Opis", 235},
               {L"$$n", 30},
               {L"$$Masa", 70, &kg},
               {L"Ozn.", 40},
               {L"Smer", 40},
               {L"Vid.", 30}},
              m_slike);
}

void COblastZaBamTecDlg::NapuniGridPrepreka()
{
    CGridCtrl& g = m_gridPrepreka;
    if (!g.m_hWnd) return;
    g.SetRedraw(FALSE);
    g.SetRowCount(1);
    m_redoviPrepreka.RemoveAll();
    if (m_pOblast && !m_bVise)
    {
        const OCArray<CKonturaPrepreke>& prepreke = m_pOblast->DajPrepreke();
        for (int i = 0; i < prepreke.GetSize(); ++i)
            if (prepreke[i].JeLiOdabranPravac(m_nPravac)) m_redoviPrepreka.Add(i);
        g.SetRowCount((int)m_redoviPrepreka.GetSize() + 1);
        for (int r = 0; r < m_redoviPrepreka.GetSize(); ++r)
        {
            const CKonturaPrepreke& p = prepreke[m_redoviPrepreka[r]];
            g.SetItemText(r + 1, 0, Broj(r + 1));
            if (!p.ImaLiPreprekaZajednickogaSaOblastju(m_pOblast->DajPovrsinu3d().GetPovrsina2d(), Tol()))
                g.SetItemBkColour(r + 1, 0, kBojaGreske);
            g.SetItemText(r + 1, 1, p.DajStrOpis());
            CStringArray nazivi;
            CArray<int, int> kodovi;
            CKonturaPrepreke::DajNizkeZaVrstu(nazivi, kodovi, p.JeLiZatvorena());
            CString vrsta;
            for (int k = 0; k < kodovi.GetSize(); ++k)
                if (kodovi[k] == p.DajVrstuPrepreke()) vrsta = nazivi[k];
            Combo(g, r + 1, 2, Opcije(nazivi), vrsta);
            Cek(g, r + 1, 5, p.JeLiOdabranPravac(PrviPravacZone()), m_nPravac % 2 == 0);
            Cek(g, r + 1, 6, p.JeLiOdabranPravac(DrugiPravacZone()), m_nPravac % 2 == 1);
            OsveziRedPrepreke(r);
        }
    }
    const int redova = (int)m_redoviPrepreka.GetSize();
    if (m_nRedPrepreke >= redova) m_nRedPrepreke = redova - 1;
    for (int r = 0; r < redova; ++r)
        ObojiRedPrepreke(r, r == m_nRedPrepreke ? kBojaTekucegReda : kBojaReda);
    g.SetRedraw(TRUE);
}

int COblastZaBamTecDlg::TekucaPrepreka() const
{
    if (!m_pOblast || m_bVise || m_nRedPrepreke < 0 || m_nRedPrepreke >= m_redoviPrepreka.GetSize())
        return -1;
    const int i = m_redoviPrepreka[m_nRedPrepreke];
    // A row map older than the obstacles names none.
    return i < m_pOblast->DajPrepreke().GetSize() ? i : -1;
}

void COblastZaBamTecDlg::ObojiRedPrepreke(int red, COLORREF boja)
{
    ObojiRed(m_gridPrepreka, red, 6, boja);
}

void COblastZaBamTecDlg::ObojiRedBamTeca(int red, COLORREF boja)
{
    ObojiRed(m_gridBamTeca, red, 6, boja);
}

void COblastZaBamTecDlg::OsveziRedPrepreke(int red)
{
    if (!m_pOblast || red < 0 || red >= m_redoviPrepreka.GetSize() ||
        m_redoviPrepreka[red] >= m_pOblast->DajPrepreke().GetSize())
        return;
    const CKonturaPrepreke& p = m_pOblast->DajPrepreke()[m_redoviPrepreka[red]];
    CGridCtrl& g = m_gridPrepreka;
    g.SetItemText(red + 1, 3, p.DajZapisPodatkaSidrenja(1 / m_dMetaraPoJedinici));
    if (p.DajVrstuPrepreke() == CKonturaPrepreke::evpPreprekaDeltaL)
    {
        CStringArray nazivi;
        CArray<int, int> postoci;
        CKonturaPrepreke::DajNizkeZaDeltaL(nazivi, postoci);
        CString izbor;
        for (int k = 0; k < postoci.GetSize(); ++k)
            if (postoci[k] == p.DajPostotakDeltaL()) izbor = nazivi[k];
        Combo(g, red + 1, 4, Opcije(nazivi), izbor);
        g.SetItemState(red + 1, 4, g.GetItemState(red + 1, 4) & ~GVIS_READONLY);
    }
    else
    {
        g.SetCellType(red + 1, 4, RUNTIME_CLASS(CGridCell));
        g.SetItemText(red + 1, 4, L"");
        SamoCitanje(g, red + 1, 4);
    }
}

void COblastZaBamTecDlg::NapuniGridNizki()
{
    CGridCtrl& g = m_gridNizki;
    if (!g.m_hWnd) return;
    g.SetRedraw(FALSE);
    g.SetRowCount(1);
    int redova = 0;
    if (m_pOblast && !m_bVise)
    {
        const OCArray<CNizkaOsaPravca>& nizke = m_pOblast->DajPodatkePravca(m_nPravac).DajNizNizkiOsa();
        redova = (int)nizke.GetSize();
        g.SetRowCount(redova + 1);
        CArray<CString> celici;
        for (int i = 0; i < m_pogodniFiovi.GetSize(); ++i)
            celici.Add(m_pogodniFiovi[i].m_strCelik);
        for (int r = 0; r < redova; ++r)
        {
            const CNizkaOsaPravca& n = nizke[r];
            g.SetItemText(r + 1, 0, Broj(r + 1));
            g.SetItemText(r + 1, 1, n.DajStrOpis());
            for (int c = 2; c <= 5; ++c)
            {
                g.SetCellType(r + 1, c, RUNTIME_CLASS(CLimitedDoubleCell));
                auto* celija = static_cast<CLimitedDoubleCell*>(g.GetCell(r + 1, c));
                celija->SetBrojDecimala(2);
                celija->SetLocalMin((c == 5 ? CNizkaOsaPravca::kNajmanjiRazmak : 0) / m_dMetaraPoJedinici, 1);
                celija->SetLocalMax(CNizkaOsaPravca::kNajvecaDuzina / m_dMetaraPoJedinici, 1);
                g.SetItemFormat(r + 1, c, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            }
            g.SetCellType(r + 1, 6, RUNTIME_CLASS(CLimitedIntCell));
            auto* broj = static_cast<CLimitedIntCell*>(g.GetCell(r + 1, 6));
            broj->SetMin(1, 1);
            broj->SetMax(CNizkaOsaPravca::kNajveciBrojKomada, 1);
            g.SetItemFormat(r + 1, 6, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            const CPogodniFIoviArmature* p = Pogodni(n.DajStrCelik());
            Combo(g, r + 1, 7, celici, p ? n.DajStrCelik() : (celici.GetSize() ? celici[0] : CString()));
            if (!p && m_pogodniFiovi.GetSize()) p = &m_pogodniFiovi[0];
            bool ima = false;
            for (int k = 0; p && k < p->GetSize(); ++k)
                ima = ima || (*p)[k] == n.DajStrFiArm();
            Combo(g, r + 1, 8, p ? Opcije(*p) : CArray<CString>(),
                  ima ? n.DajStrFiArm() : (p && p->GetSize() ? (*p)[0] : CString()));
            OsveziRedNizke(r);
        }
    }
    if (m_nRedNizke >= redova) m_nRedNizke = redova - 1;
    for (int r = 0; r < redova; ++r)
        ObojiRedNizke(r);
    g.SetRedraw(TRUE);
}

void COblastZaBamTecDlg::OsveziRedNizke(int red)
{
    if (!m_pOblast) return;
    const OCArray<CNizkaOsaPravca>& nizke = m_pOblast->DajPodatkePravca(m_nPravac).DajNizNizkiOsa();
    if (red < 0 || red >= nizke.GetSize()) return;
    double a0 = 0, L = 0, a1 = 0, e = 0;
    int n = 0;
    nizke[red].DajSracunatePomerajeL(m_dOpseg * m_dMetaraPoJedinici, a0, L, a1, e, n);
    const double u = m_dMetaraPoJedinici;
    const double vrednosti[] = {a0 / u, a1 / u, L / u, e / u};
    for (int c = 2; c <= 5; ++c)
        if (auto* celija = dynamic_cast<CLimitedDoubleCell*>(m_gridNizki.GetCell(red + 1, c)))
            celija->Set(c, vrednosti[c - 2]);
    if (auto* broj = dynamic_cast<CLimitedIntCell*>(m_gridNizki.GetCell(red + 1, 6))) broj->Set(n);
}

void COblastZaBamTecDlg::ObojiRed(CGridCtrl& g, int red, int poslednja, COLORREF boja)
{
    for (int c = 1; c <= poslednja && red + 1 < g.GetRowCount(); ++c)
        g.SetItemBkColour(red + 1, c, boja);
}

void COblastZaBamTecDlg::ObojiRedNizke(int red)
{
    if (!m_pOblast) return;
    const OCArray<CNizkaOsaPravca>& nizke = m_pOblast->DajPodatkePravca(m_nPravac).DajNizNizkiOsa();
    if (red < 0 || red >= nizke.GetSize()) return;
    ObojiRed(m_gridNizki, red, 8, red == m_nRedNizke ? kBojaTekucegReda : kBojaReda);
    const int nezadat = nizke[red].DajNezadatPodatakZaL(), zadat = nizke[red].DajZadatRazmakIliBrojKomada();
    const bool izvedeni[] = {nezadat == CNizkaOsaPravca::enPomerajOdPocetka,
                             nezadat == CNizkaOsaPravca::enPomerajOdKraja,
                             nezadat == CNizkaOsaPravca::enDuzina, zadat == CNizkaOsaPravca::ezBrojKomada,
                             zadat == CNizkaOsaPravca::ezRazmak};
    for (int c = 2; c <= 6; ++c)
        m_gridNizki.SetItemFgColour(red + 1, c, izvedeni[c - 2] ? kBojaIzvedenog : CLR_DEFAULT);
}

void COblastZaBamTecDlg::NapuniGridBamTeca()
{
    CGridCtrl& g = m_gridBamTeca;
    if (!g.m_hWnd) return;
    g.SetRedraw(FALSE);
    g.SetRowCount(1);
    int redova = 0;
    if (m_pOblast && !m_bVise)
    {
        const CDobijeneSipkePravca& s = m_pOblast->DajPodatkeDobijenihSipaka(m_nPravac);
        const OCArray<CBamTecProstirka>& b = s.DajNizDobijenihBamTecov();
        const OCArray<CNizkaOsaPravca>& nizke = m_pOblast->DajPodatkePravca(m_nPravac).DajNizNizkiOsa();
        redova = (int)b.GetSize();
        g.SetRowCount(redova + 1);
        for (int r = 0; r < redova; ++r)
        {
            g.SetItemText(r + 1, 0, Broj(r + 1));
            if (b[r].DajGresku()) g.SetItemBkColour(r + 1, 0, kBojaGreske);
            g.SetItemText(r + 1, 1, m_pOblast->DajStrElementNumber(m_nPravac, r, m_idOplate, nullptr));
            g.SetItemText(r + 1, 2, Broj((int)b[r].DajNizIndeksovSipaka().GetSize()));
            g.SetItemText(r + 1, 3,
                          Broj(L"%.1f", s.DajMasuSipakaBamTeca(r, m_propis, nizke, m_dMetaraPoJedinici)));
            g.SetItemText(r + 1, 4, Broj(b[r].DajSerialElementNo()));
            int prvi = 0, drugi = 0;
            m_pOblast->OdrediSlobodnePravceZaOdmotavanje(m_nPravac, r, prvi, drugi, m_dMetaraPoJedinici,
                                                         Tol());
            g.SetItemText(r + 1, 5,
                          prvi && drugi ? CString(b[r].DajPocetnaTackaDole() ? L"s1" : L"s2") : CString());
            for (int c = 1; c <= 5; ++c)
                SamoCitanje(g, r + 1, c);
            Cek(g, r + 1, 6, b[r].DajCrtaSe() != 0, false);
        }
    }
    if (m_nRedBamTeca >= redova) m_nRedBamTeca = redova - 1;
    for (int r = 0; r < redova; ++r)
        ObojiRedBamTeca(r, r == m_nRedBamTeca ? kBojaTekucegReda : kBojaReda);
    g.SetRedraw(TRUE);
    PrikaziGreskeBamTeca();
}

void COblastZaBamTecDlg::PrikaziGreskeBamTeca()
{
    CString greske;
    if (m_pOblast && !m_bVise && m_nRedBamTeca >= 0)
    {
        const OCArray<CBamTecProstirka>& b =
            m_pOblast->DajPodatkeDobijenihSipaka(m_nPravac).DajNizDobijenihBamTecov();
        if (m_nRedBamTeca < b.GetSize()) greske = b[m_nRedBamTeca].DajOpisGresakaZaIspis();
    }
    if (CWnd* w = GetDlgItem(kGreske)) w->SetWindowText(greske);
}

void COblastZaBamTecDlg::OnDesniKlikBamTeca(int red, int kolona)
{
    if (!m_pOblast || m_bVise || kolona != 5 || red < 1) return;
    const int i = red - 1;
    CDobijeneSipkePravca s = m_pOblast->DajPodatkeDobijenihSipaka(m_nPravac);
    // A row of an older fill: the grid is filled again.
    if (i >= s.DajNizDobijenihBamTecov().GetSize())
    {
        NapuniGridBamTeca();
        return;
    }
    int prvi = 0, drugi = 0;
    m_pOblast->OdrediSlobodnePravceZaOdmotavanje(m_nPravac, i, prvi, drugi, m_dMetaraPoJedinici, Tol());
    if (!prvi || !drugi) return;
    if (!s.ObrniSmerBamTeca(i, m_dMetaraPoJedinici, Tol())) return;
    m_pOblast->PostaviPodatkeDobijenihSipaka(m_nPravac, s);
    OsveziPregled(0);
    OmoguciKontrole();
    m_gridBamTeca.SetItemText(red, 5, s.DajNizDobijenihBamTecov()[i].DajPocetnaTackaDole() ? L"s1" : L"s2");
    m_gridBamTeca.RedrawCell(red, 5);
    PrikaziGreskeBamTeca();
}

void COblastZaBamTecDlg::PreuzmiOplatu()
{
    const int nSel = m_cbOplata.GetCurSel();
    S4_ASSERT(nSel >= 0 && nSel < (int)m_nizIdovOplata.GetSize());
    m_idOplate = m_nizIdovOplata[nSel];
    m_bIstaOplata = 1;
}

int COblastZaBamTecDlg::ZadajXPravac(CVektor& v)
{
    if (!m_pOblast || v.Duzina() <= Tol().GetVektorToler()) return 0;
    CVektor uRavni = v;
    uRavni.Transformisi(m_pOblast->DajPovrsinu3d().GetInvTransform());
    CVektor2d x(uRavni.GetX(), uRavni.GetY());
    if (x.GetRadius() <= Tol().GetVektorToler()) return 0;
    x = CVektor2d(x.GetX() / x.GetRadius(), x.GetY() / x.GetRadius());
    return m_pOblast->PostaviVektorX(x);
}

int COblastZaBamTecDlg::PostaviOblastNizke(const CPoliLinija2d& obris, const CTransform& postavka,
                                           const CToler& tol)
{
    if (!m_pOblast || m_bVise || m_nRedNizke < 0) return 0;
    CPodaciPravcaZaOblastBamTeca pravac = m_pOblast->DajPodatkePravca(m_nPravac);
    if (m_nRedNizke >= pravac.DajNizNizkiOsa().GetSize()) return 0;
    if (!obris.Zatvoren(tol) || obris.ImaSamopresecanja(tol)) return 0;
    const CTransform& uRavan = m_pOblast->DajPovrsinu3d().GetInvTransform();
    CVektor z(0, 0, 1);
    z.Transformisi(postavka);
    z.Transformisi(uRavan);
    CTacka o(0, 0, 0);
    o.Transformisi(postavka);
    o.Transformisi(uRavan);
    if (!z.Kolinearan(CVektor(0, 0, 1), tol) || std::fabs(o.GetZ()) > tol.GetTackaToler()) return 0;
    CPoliLinija2d ispeglan = obris;
    ispeglan.Peglanje(tol);
    CPoliLinija3d u3d(ispeglan, tol);
    u3d.Transformisi(postavka);
    u3d.Transformisi(uRavan);
    CPoliLinija2d ravna;
    u3d.GetProjektovanuPoli2dSaLukovima(ravna, tol);
    if (!ravna.Zatvoren(tol) || ravna.ImaSamopresecanja(tol)) return 0;
    OCArray<CPoliLinija2d> presek;
    const OdnosPoliLinija odnos = CPoliLinija2d::PresekKontura(
        ravna, *m_pOblast->DajPovrsinu3d().GetPovrsina2d().GetKontura(), presek, tol);
    if ((odnos != OPL_PREKLAPANJE && odnos != OPL_JEDNAKE && odnos != OPL_PRVA_U_DRUGOJ) ||
        presek.GetSize() != 1)
        return 0;
    int greska = 0;
    CPovrsina2d granica(presek[0], greska);
    if (greska) return 0;
    CNizkaOsaPravca n = pravac.DajNizNizkiOsa()[m_nRedNizke];
    n.PostaviPov2dGranice(granica);
    pravac.PostaviNizku(m_nRedNizke, n);
    m_pOblast->PostaviPodatkePravca(m_nPravac, pravac);
    return 1;
}

namespace
{
// An obstacle's extended contour with its holes, or its given edges when it has no contour.
void DodajObrisPrepreke(const CKonturaPrepreke& p, OCArray<CPoliLinija2d>& obrisi)
{
    if (!p.JeLiZatvorena())
    {
        obrisi.Add(p.DajPoli2dZadateIvice());
        return;
    }
    const CPovrsina2d& k = p.DajProsirenuKonturu();
    obrisi.Add(*k.GetKontura());
    for (int i = 0; i < k.BrojRupa(); ++i)
        obrisi.Add(*k.GetRupu(i));
}
} // namespace

OCArray<CPoliLinija2d> COblastZaBamTecDlg::ObrisiPrepreka(int osim) const
{
    OCArray<CPoliLinija2d> obrisi;
    const OCArray<CKonturaPrepreke>& prepreke = m_pOblast->DajPrepreke();
    for (int r = 0; r < m_redoviPrepreka.GetSize(); ++r)
        if (m_redoviPrepreka[r] != osim && m_redoviPrepreka[r] < prepreke.GetSize())
            DodajObrisPrepreke(prepreke[m_redoviPrepreka[r]], obrisi);
    return obrisi;
}

void COblastZaBamTecDlg::DodajPreprekeUGrafiku(CAcadGlobalGraphObj& grafika) const
{
    if (!m_pOblast) return;
    const OCArray<CKonturaPrepreke>& prepreke = m_pOblast->DajPrepreke();
    for (int i = 0; i < prepreke.GetSize(); ++i)
    {
        const CKonturaPrepreke& p = prepreke[i];
        CPoliLinija3d u3d(
            p.JeLiZatvorena() ? *p.DajProsirenuKonturu().GetKontura() : p.DajPoli2dZadateIvice(), Tol());
        u3d.Transformisi(m_pOblast->DajPovrsinu3d().GetTransform());
        // One polyline per obstacle; it lies in the area's plane.
        grafika.AddPolilinija3d_komplet(u3d, 0);
    }
}

void COblastZaBamTecDlg::OnOblikujKonturu()
{
    if (!m_pOblast || m_bVise) return;
    CPomeranjeStranicaKontureDlg dlg(this);
    const CPovrsina2d pre = m_pOblast->DajPovrsinu3d().GetPovrsina2d();
    dlg.PostaviPovrsinu(pre);
    dlg.PostaviTransformaciju(m_pOblast->DajPodatkeDobijenihSipaka(m_nPravac).DajNormalizacionuZaOblast(
                                  m_pOblast->DajTransformZaPrelazUPov2dOsnove(m_nPravac)),
                              ObrisiPrepreka(-1));
    double opseg[eppBrojPravaca];
    CVektor osa;
    for (int d = 0; d < eppBrojPravaca; ++d)
        opseg[d] = m_pOblast->DajOpsegGabaritaUpravnoNaPravac(d % 2 == 0, osa) * m_dMetaraPoJedinici;
    if (!m_fnOblikovanje(dlg) || CPovrsina2d::Jednake(dlg.DajPovrsinu(), pre, Tol())) return;
    CPovrsina3d oblast = m_pOblast->DajPovrsinu3d();
    oblast.SetPovrsina2d(dlg.DajPovrsinu());
    m_pOblast->PostaviPovrsinu3d(oblast, Tol());
    OsveziDobijeneSipke(-2);
    for (int d = 0; d < eppBrojPravaca; ++d)
    {
        const double novi = m_pOblast->DajOpsegGabaritaUpravnoNaPravac(d % 2 == 0, osa) * m_dMetaraPoJedinici;
        if (CToler::Jednaki(novi, opseg[d], Tol())) continue;
        CPodaciPravcaZaOblastBamTeca pravac = m_pOblast->DajPodatkePravca(d);
        if (pravac.OsveziNizkeZbogPromeneDuzineOpsega(novi, 0, Tol().GetTackaToler()))
            m_pOblast->PostaviPodatkePravca(d, pravac);
    }
    m_dOpseg = m_pOblast->DajOpsegGabaritaUpravnoNaPravac(m_nPravac % 2 == 0, m_vOpseg);
    NapuniGridNizki();
    NapuniGridPrepreka();
    OsveziPregled(0);
}

void COblastZaBamTecDlg::OnOblikujPrepreku()
{
    const int tekuca = TekucaPrepreka();
    if (tekuca < 0) return;
    const CKonturaPrepreke& p = m_pOblast->DajPrepreke()[tekuca];
    const CPovrsina2d& oblast = m_pOblast->DajPovrsinu3d().GetPovrsina2d();
    OCArray<CPoliLinija2d> pozadina;
    pozadina.Add(*oblast.GetKontura());
    for (int i = 0; i < oblast.BrojRupa(); ++i)
        pozadina.Add(*oblast.GetRupu(i));
    const OCArray<CPoliLinija2d> ostale = ObrisiPrepreka(tekuca);
    for (int i = 0; i < ostale.GetSize(); ++i)
        pozadina.Add(ostale[i]);
    CPomeranjeStranicaKontureDlg dlg(this);
    const bool povrsina = p.JeLiZatvorena();
    if (povrsina)
        dlg.PostaviPovrsinu(p.DajProsirenuKonturu());
    else
        dlg.PostaviPoliliniju(p.DajPoli2dZadateIvice());
    dlg.PostaviTransformaciju(m_pOblast->DajPodatkeDobijenihSipaka(m_nPravac).DajNormalizacionuZaOblast(
                                  m_pOblast->DajTransformZaPrelazUPov2dOsnove(m_nPravac)),
                              pozadina);
    if (!m_fnOblikovanje(dlg)) return;
    const CPoliLinija2d& obris = povrsina ? *dlg.DajPovrsinu().GetKontura() : dlg.DajPoliliniju();
    if (povrsina ? CPovrsina2d::Jednake(dlg.DajPovrsinu(), p.DajProsirenuKonturu(), Tol()) != 0
                 : obris == p.DajPoli2dZadateIvice())
        return;
    CKonturaPrepreke nova = p;
    // The outline lies in the area's plane already.
    if (!nova.PokusajDodatiPrepreku(obris, m_pOblast->DajPovrsinu3d().GetTransform(),
                                    m_pOblast->DajPovrsinu3d(), 0.0, m_dMetaraPoJedinici, Tol()))
        return;
    m_pOblast->PostaviPrepreku(tekuca, nova);
    OsveziDobijeneSipke(-2);
    NapuniGridPrepreka();
    NapuniGridNizki();
    OsveziPregled(0);
}

void COblastZaBamTecDlg::OnPravac()
{
    if (!m_pOblast) return;
    m_nPravac = std::max(m_cbPravac.GetCurSel(), 0) + (m_pOblast->DajRadiSeDonjaZona() ? 2 : 0);
    OsveziPoPravcu();
}

void COblastZaBamTecDlg::OsveziPoPravcu()
{
    m_dOpseg = m_pOblast->DajOpsegGabaritaUpravnoNaPravac(m_nPravac % 2 == 0, m_vOpseg);
    NapuniGridNizki();
    NapuniGridPrepreka();
    NumerisiBamTece();
    NapuniGridBamTeca();
    OmoguciKontrole();
    OsveziPregled(0);
}

// ---- Run, picks and area settings.

void COblastZaBamTecDlg::IzvrsiUnos()
{
    const int korak = m_nSledeciKorak;
    m_nSledeciKorak = ekPrikazi;
    if (!m_pOblast) return;
    CAcadGlobalGraphObj grafika;
    CPoliLinija3d obris;
    m_pOblast->DajPovrsinu3d().GetKaoPoli3d(-1, obris, Tol());
    grafika.AddPoliLiniju3d(obris);
    if (korak != ekXPravac) DodajPreprekeUGrafiku(grafika);
    switch (korak)
    {
    case ekPrepreka:
    {
        CPoliLinija2d linija;
        CTransform postavka;
        if (m_fnPreprekaIliPoli(linija, postavka))
            DodajPrepreku(CKonturaPrepreke::evpPrepreka, linija, postavka);
        break;
    }
    case ekRupa:
    {
        CPovrsina3d p;
        if (m_fnPovrsina(p, gPyLang.Do(L"Oblast")))
            DodajPrepreku(CKonturaPrepreke::evpRupa, *p.GetPovrsina2d().GetKontura(), p.GetTransform());
        break;
    }
    case ekXPravac:
    {
        CDuzinaJig jig;
        if (m_fnDveTacke(jig))
        {
            CVektor v = jig.GetDuz().GetVektor();
            if (ZadajXPravac(v)) OsveziDobijeneSipke(-1);
        }
        break;
    }
    case ekOblastNizke:
    {
        CPovrsina3d p;
        if (m_fnPovrsina(p, gPyLang.Do(L"Oblast")) &&
            PostaviOblastNizke(*p.GetPovrsina2d().GetKontura(), p.GetTransform(), Tol()))
            OsveziDobijeneSipke(-1);
        break;
    }
    }
    grafika.RemoveAll();
}

void COblastZaBamTecDlg::DodajPrepreku(int vrsta, const CPoliLinija2d& obris, const CTransform& postavka)
{
    CKonturaPrepreke p;
    p.PostaviVrstuPrepreke(vrsta);
    p.IskljuciSvePravce();
    p.PostaviOdabranPravac(m_nPravac);
    if (!p.PokusajDodatiPrepreku(obris, postavka, m_pOblast->DajPovrsinu3d(), 0, m_dMetaraPoJedinici, Tol()))
        return;
    // A hole's kind needs its closed outline.
    p.PostaviVrstuPrepreke(vrsta);
    if (!p.ImaLiPreprekaZajednickogaSaOblastju(m_pOblast->DajPovrsinu3d().GetPovrsina2d(), Tol())) return;
    OCArray<CKonturaPrepreke> prepreke = m_pOblast->DajPrepreke();
    const int promena = CKonturaPrepreke::Dodaj(prepreke, p);
    m_pOblast->PostaviPrepreke(prepreke);
    if (promena) OsveziDobijeneSipke(-1);
}

void COblastZaBamTecDlg::OnExtComboBoxSelChanged(int id, int)
{
    if (id == kOplata) OnOplata();
}

void COblastZaBamTecDlg::OnOplata()
{
    if (m_cbOplata.GetCurSel() < 0) return;
    m_bIstaOplata = 1;
    PreuzmiOplatu();
    OsveziPregled(1);
    NumerisiBamTece();
    NapuniGridBamTeca();
}

void COblastZaBamTecDlg::OnXJeDonji()
{
    m_bIstiXDonji = 1;
    m_chkXJeDonji.SetCheck(m_chkXJeDonji.GetCheck() == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    NumerisiBamTece();
    NapuniGridBamTeca();
}

void COblastZaBamTecDlg::OnZona()
{
    if (!m_pOblast) return;
    const int donja = m_cbZona.GetCurSel() == 0;
    m_pOblast->PostaviRadiSeDonjaZona(donja);
    m_nPravac = m_nPravac % 2 + (donja ? 2 : 0);
    OsveziPoPravcu();
}

void COblastZaBamTecDlg::OnBeton()
{
    m_bIstiBeton = 1;
    m_nIzborBetona = m_cbBeton.GetCurSel();
    if (m_nIzborBetona >= 0 && m_nIzborBetona < m_cbBeton.GetCount())
    {
        m_cbBeton.GetLBText(m_nIzborBetona, gZapamceno.beton);
        if (m_pOblast && !m_bVise) m_pOblast->PostaviStrBeton(gZapamceno.beton);
    }
    OsveziDobijeneSipke(-1);
    OmoguciKontrole();
    OsveziPregled(0);
}

void COblastZaBamTecDlg::OnEditNKillFocus(int id)
{
    if (id == kUgao)
        OnUgao();
    else if (id == kDebljina)
        OnDebljina();
}

void COblastZaBamTecDlg::OnUgao()
{
    if (!m_pOblast || m_bVise || m_edUgao.IsEmpty()) return;
    const double alfa = m_edUgao.GetValue() * std::numbers::pi / 180;
    const CVektor2d x(std::cos(alfa), std::sin(alfa));
    if (!x.IsNotEqual(m_pOblast->DajVektor2dX(), Tol())) return;
    m_pOblast->PostaviVektor2dX(x);
    m_pOblast->PostaviVektor2dY(
        CVektor2d(std::cos(alfa + std::numbers::pi / 2), std::sin(alfa + std::numbers::pi / 2)));
    OsveziDobijeneSipke(-2);
    OmoguciKontrole();
    OsveziPregled(0);
}

void COblastZaBamTecDlg::OnDebljina()
{
    if (m_edDebljina.IsEmpty()) return;
    m_bIstaDebljina = 1;
    gZapamceno.debljinaM = m_vrednosti.debljinaM = m_edDebljina.GetValue();
}

// ---- Grids.

BOOL COblastZaBamTecDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    const int id = (int)hdr->idFrom;
    if (id == kGridPrepreka || id == kGridNizki || id == kGridBamTeca)
    {
        const auto* nm = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
        if (hdr->code == GVN_SELCHANGED && IzborReda(id, nm->iRow))
        {
            *result = 0;
            return TRUE;
        }
        if (hdr->code == GVN_CHECKCHANGED) CekPromena(id, nm->iRow, nm->iColumn);
        if (hdr->code == NM_RCLICK && id == kGridBamTeca)
        {
            OnDesniKlikBamTeca(nm->iRow, nm->iColumn);
            *result = 0;
            return TRUE;
        }
        if (hdr->code == GVN_ENDLABELEDIT && (id == kGridPrepreka || id == kGridNizki))
        {
            const auto* info = reinterpret_cast<const GV_DISPINFO*>(lParam);
            bool prihvacen = true;
            if (id == kGridPrepreka)
                prihvacen = KrajUnosaPrepreke(info->item.row, info->item.col, info->item.strText);
            else
                KrajUnosaNizke(info->item.row, info->item.col, info->item.strText);
            *result = prihvacen ? 0 : -1;
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

BOOL COblastZaBamTecDlg::IzborReda(int grid, int red)
{
    if (red <= 0) return FALSE;
    CGridCtrl& g = grid == kGridPrepreka ? m_gridPrepreka : grid == kGridNizki ? m_gridNizki : m_gridBamTeca;
    int& tekuci = grid == kGridPrepreka ? m_nRedPrepreke : grid == kGridNizki ? m_nRedNizke : m_nRedBamTeca;
    if (red - 1 == tekuci) return TRUE;
    const int stari = tekuci;
    tekuci = red - 1;
    if (grid == kGridNizki)
    {
        ObojiRedNizke(stari);
        ObojiRedNizke(tekuci);
    }
    else
    {
        if (stari >= 0) ObojiRed(g, stari, 6, kBojaReda);
        ObojiRed(g, tekuci, 6, kBojaTekucegReda);
    }
    g.Invalidate();
    OsveziPregled(0);
    // The obstacle row decides the obstacle buttons as the other rows decide theirs.
    OmoguciKontrole();
    if (grid == kGridBamTeca) PrikaziGreskeBamTeca();
    return TRUE;
}

void COblastZaBamTecDlg::CekPromena(int grid, int red, int kolona)
{
    if (!m_pOblast || m_bVise || red < 1) return;
    if (grid == kGridPrepreka && (kolona == 5 || kolona == 6) && red <= m_redoviPrepreka.GetSize())
    {
        auto* celija = dynamic_cast<CGridCellCheck*>(m_gridPrepreka.GetCell(red, kolona));
        if (!celija) return;
        // The current direction is always one of the obstacle's.
        const bool tekuci = (kolona == 5) == (m_nPravac % 2 == 0);
        if (tekuci)
        {
            celija->SetCheck(TRUE);
            return;
        }
        const int pravac = kolona == 5 ? PrviPravacZone() : DrugiPravacZone();
        const int indeks = m_redoviPrepreka[red - 1];
        CKonturaPrepreke p = m_pOblast->DajPrepreke()[indeks];
        p.PostaviOdabranPravac(pravac, celija->GetCheck());
        m_pOblast->PostaviPrepreku(indeks, p);
        OsveziDobijeneSipke(pravac);
    }
    else if (grid == kGridBamTeca && kolona == 6)
    {
        CDobijeneSipkePravca s = m_pOblast->DajPodatkeDobijenihSipaka(m_nPravac);
        // A row of an older fill: the grid is filled again.
        if (red > s.DajNizDobijenihBamTecov().GetSize())
        {
            NapuniGridBamTeca();
            return;
        }
        CBamTecProstirka b = s.DajNizDobijenihBamTecov()[red - 1];
        b.PostaviCrtaSe(!b.DajCrtaSe());
        s.PostaviDobijeniBamTec(red - 1, b);
        m_pOblast->PostaviPodatkeDobijenihSipaka(m_nPravac, s);
        OsveziPregled(0);
    }
}

bool COblastZaBamTecDlg::KrajUnosaPrepreke(int red, int kolona, const CString& tekst)
{
    if (!m_pOblast || red < 1 || red > m_redoviPrepreka.GetSize()) return true;
    CKonturaPrepreke p = m_pOblast->DajPrepreke()[m_redoviPrepreka[red - 1]];
    switch (kolona)
    {
    case 1:
        p.PostaviStrOpis(tekst);
        SacuvajPrepreku(red, p, false);
        return true;
    case 2:
    {
        CStringArray nazivi;
        CArray<int, int> kodovi;
        CKonturaPrepreke::DajNizkeZaVrstu(nazivi, kodovi, 1);
        for (int k = 0; k < nazivi.GetSize(); ++k)
            if (nazivi[k] == tekst)
            {
                p.PostaviVrstuPrepreke(kodovi[k]);
                break;
            }
        SacuvajPrepreku(red, p, true);
        return true;
    }
    case 3:
        if (tekst == p.DajZapisPodatkaSidrenja(1 / m_dMetaraPoJedinici) ||
            !p.ProtumaciZapisPodatkaSidrenja(tekst, m_propis, m_dMetaraPoJedinici))
            return false;
        SacuvajPrepreku(red, p, true);
        return true;
    case 4:
    {
        CStringArray nazivi;
        CArray<int, int> postoci;
        CKonturaPrepreke::DajNizkeZaDeltaL(nazivi, postoci);
        for (int k = 0; k < nazivi.GetSize(); ++k)
            if (nazivi[k] == tekst)
            {
                p.PostaviPostotakDeltaL(postoci[k]);
                break;
            }
        SacuvajPrepreku(red, p, true);
        return true;
    }
    }
    return true;
}

void COblastZaBamTecDlg::SacuvajPrepreku(int red, const CKonturaPrepreke& p, bool osvezi)
{
    m_pOblast->PostaviPrepreku(m_redoviPrepreka[red - 1], p);
    if (!osvezi) return;
    OsveziRedPrepreke(red - 1);
    OsveziDobijeneSipke(-1);
    OmoguciKontrole();
    OsveziPregled(0);
}

void COblastZaBamTecDlg::KrajUnosaNizke(int red, int kolona, const CString& tekst)
{
    if (!m_pOblast || m_bVise) return;
    const OCArray<CNizkaOsaPravca>& nizke = m_pOblast->DajPodatkePravca(m_nPravac).DajNizNizkiOsa();
    if (red < 1 || red > nizke.GetSize()) return;
    CNizkaOsaPravca n = nizke[red - 1];
    const double E = m_dOpseg * m_dMetaraPoJedinici;
    const double v = std::wcstod(tekst.GetString(), nullptr) * m_dMetaraPoJedinici;
    auto isti = [](double a, double b) { return CToler::Jednaki(a, b, Tol()); };
    switch (kolona)
    {
    case 1:
        if (tekst != n.DajStrOpis()) n.PostaviStrOpis(tekst);
        break;
    case 2:
        if (!(n.DajNezadatPodatakZaL() != CNizkaOsaPravca::enPomerajOdPocetka &&
              isti(v, n.DajPomerajOdPocetkaM())))
            n.PostaviPomerajOdPocetkaM(v, E);
        break;
    case 3:
        if (!(n.DajNezadatPodatakZaL() != CNizkaOsaPravca::enPomerajOdKraja &&
              isti(v, n.DajPomerajOdKrajaM())))
            n.PostaviPomerajOdKrajaM(v, E);
        break;
    case 4:
        if (!(n.DajNezadatPodatakZaL() != CNizkaOsaPravca::enDuzina && isti(v, n.DajDuzinuM())))
            n.PostaviDuzinuM(v, E);
        break;
    case 5:
        if (!(n.DajZadatRazmakIliBrojKomada() != CNizkaOsaPravca::ezBrojKomada && isti(v, n.DajRazmakM())))
            n.PostaviRazmakM(v, E);
        break;
    case 6:
    {
        const int broj = (int)std::wcstol(tekst.GetString(), nullptr, 10);
        if (!(n.DajZadatRazmakIliBrojKomada() != CNizkaOsaPravca::ezRazmak && broj == n.DajBrojKomada()))
            n.PostaviBrojKomada(broj, E);
        break;
    }
    case 7:
    {
        if (tekst == n.DajStrCelik()) break;
        CString predlog;
        const CCelikItem* stari = m_propis.GetCelik(n.DajStrCelik());
        const COblikovanjeArmatureItem* stariFi = stari ? stari->GetOblArm(n.DajStrFiArm()) : nullptr;
        const CCelikItem* novi = stariFi ? m_propis.GetCelik(tekst) : nullptr;
        if (const COblikovanjeArmatureItem* slican = novi ? novi->NajslicnijiOblArm(*stariFi, 0) : nullptr)
            predlog = slican->GetNaziv();
        const CPogodniFIoviArmature* p = Pogodni(tekst);
        if (!p && m_pogodniFiovi.GetSize()) p = &m_pogodniFiovi[0];
        if (!p || p->GetSize() == 0) break;
        int izbor = 0;
        for (int k = 0; k < p->GetSize(); ++k)
            if ((*p)[k] == predlog) izbor = k;
        n.PostaviStrCelik(tekst);
        n.PostaviStrFiArm((*p)[izbor]);
        if (auto* celija = dynamic_cast<CGridCellCombo*>(m_gridNizki.GetCell(red, 8)))
            celija->SetOptions(Opcije(*p));
        // The cell shows the strip's diameter.
        m_gridNizki.SetItemText(red, 8, n.DajStrFiArm());
        break;
    }
    case 8:
        if (tekst == n.DajStrFiArm()) break;
        n.PostaviStrFiArm(tekst);
        n.PostaviStrCelik(m_gridNizki.GetItemText(red, 7));
        break;
    default:
        return;
    }
    SacuvajNizku(red, n, kolona != 1);
}

void COblastZaBamTecDlg::SacuvajNizku(int red, const CNizkaOsaPravca& n, bool preracunaj)
{
    CPodaciPravcaZaOblastBamTeca pravac = m_pOblast->DajPodatkePravca(m_nPravac);
    pravac.PostaviNizku(red - 1, n);
    m_pOblast->PostaviPodatkePravca(m_nPravac, pravac);
    if (preracunaj) OsveziDobijeneSipke(-1);
    OmoguciKontrole();
    if (!preracunaj) return;
    OsveziRedNizke(red - 1);
    ObojiRedNizke(red - 1);
    OsveziPregled(0);
}

void COblastZaBamTecDlg::OnBrisiPrepreku()
{
    const int tekuca = TekucaPrepreka();
    if (tekuca < 0) return;
    OCArray<CKonturaPrepreke> prepreke = m_pOblast->DajPrepreke();
    prepreke.RemoveAt(tekuca);
    if (m_nRedPrepreke == m_redoviPrepreka.GetSize() - 1) --m_nRedPrepreke;
    m_pOblast->PostaviPrepreke(prepreke);
    OsveziDobijeneSipke(-2);
    NapuniGridPrepreka();
    OsveziPregled(0);
    OmoguciKontrole();
}

void COblastZaBamTecDlg::OnDodajNizku()
{
    if (!m_pOblast || m_bVise) return;
    CNizkaOsaPravca n;
    n.PostaviStrCelik(gZapamceno.celik);
    n.PostaviStrFiArm(gZapamceno.fiArm);
    CPodaciPravcaZaOblastBamTeca pravac = m_pOblast->DajPodatkePravca(m_nPravac);
    pravac.DodajNizku(n);
    m_pOblast->PostaviPodatkePravca(m_nPravac, pravac);
    NapuniGridNizki();
    OsveziDobijeneSipke(-1);
    OmoguciKontrole();
    OsveziPregled(0);
}

void COblastZaBamTecDlg::OnBrisiNizku()
{
    if (!m_pOblast || m_bVise) return;
    CPodaciPravcaZaOblastBamTeca pravac = m_pOblast->DajPodatkePravca(m_nPravac);
    if (m_nRedNizke < 0 || !pravac.ObrisiNizku(m_nRedNizke)) return;
    if (m_nRedNizke >= pravac.DajNizNizkiOsa().GetSize()) --m_nRedNizke;
    m_pOblast->PostaviPodatkePravca(m_nPravac, pravac);
    NapuniGridNizki();
    OsveziDobijeneSipke(-1);
    OmoguciKontrole();
    OsveziPregled(0);
}

void COblastZaBamTecDlg::OnObrisiOblastNizke()
{
    if (!m_pOblast || m_bVise) return;
    CPodaciPravcaZaOblastBamTeca pravac = m_pOblast->DajPodatkePravca(m_nPravac);
    if (m_nRedNizke < 0 || m_nRedNizke >= pravac.DajNizNizkiOsa().GetSize()) return;
    CNizkaOsaPravca n = pravac.DajNizNizkiOsa()[m_nRedNizke];
    n.ObrisiPov2dGranice();
    pravac.PostaviNizku(m_nRedNizke, n);
    m_pOblast->PostaviPodatkePravca(m_nPravac, pravac);
    OsveziDobijeneSipke(-1);
    OmoguciKontrole();
    OsveziPregled(0);
}

void COblastZaBamTecDlg::OnSracunajBamTece()
{
    if (!m_pOblast || m_bVise) return;
    m_pOblast->OdrediDobSipkeBamTecePravca(m_nPravac, m_propis, m_dMetaraPoJedinici,
                                           &m_tezista[m_nPravac % 2], m_idOplate, Tol());
    NumerisiBamTece();
    NapuniGridBamTeca();
    OsveziPregled(0);
    OmoguciKontrole();
}

unsigned UrediOblastiZaBamTec(const CArray<CId, const CId&>& ids)
{
    if (!COblastZaPravljenjeBamTecProstiraka::ProveraPostojanjaPogodneArmZaBamTec()) return Dlg::ekOdustano;
    Dlg dlg;
    dlg.m_nSledeciKorak = Dlg::ekUcitaj;
    for (;;)
        switch (dlg.m_nSledeciKorak)
        {
        case Dlg::ekUcitaj:
        {
            OCArray<CId> oblasti;
            for (int i = 0; i < ids.GetSize(); ++i)
                oblasti.Add(ids[i]);
            dlg.PostaviIdoveOblasti(oblasti);
            dlg.m_nSledeciKorak = Dlg::ekPrikazi;
            break;
        }
        case Dlg::ekPrikazi:
            // A showing that sets no step (the dialog could not open) ends the run.
            dlg.m_nSledeciKorak = Dlg::ekOdustano;
            PrikaziDijalogMreza(dlg);
            break;
        case Dlg::ekPrihvaceno:
            return Dlg::ekPrihvaceno;
        case Dlg::ekPrepreka:
        case Dlg::ekRupa:
        case Dlg::ekXPravac:
        case Dlg::ekOblastNizke:
            dlg.IzvrsiUnos();
            break;
        default:
            return Dlg::ekOdustano;
        }
}
