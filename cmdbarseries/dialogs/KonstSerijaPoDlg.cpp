/*
 * Creates or edits a constant bar series seen in longitudinal or in cross section. The dialog owns
 * a working series, m_pSerija; an edit of its line is tried on a copy, and if the setter accepts
 * the value, UcitajLinijuSerije puts the copy into the series and the preview cache. Positions,
 * formworks and angles are chosen through the list, the combo box and SledeciUgao, which also
 * refresh the section previews. NaZahtev closes the dialog with a request number, and Inicijalizuj
 * applies the obtained value when the dialog opens again. OnOK writes the controls' state to the
 * database.
 */
#include "cmdbarseries/dialogs/KonstSerijaPoDlg.h"
#include "cmdbarseries/dialogs/ListaPozicijaSerije.h"
#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"
#include "command/positions/BiracOplateIPozicije.h"
#include "command/positions/ManagerZaPromenuPozicija.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaKomentara.h"
#include "entitystore/CelikItem.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "entitystore/Serija.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "host/HostAppServices.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "ui/DialogTemplate.h"
#include "ui/System.h"
#include "uicontrols/ToolTipPodesavac.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace
{
typedef CZajednickeGrupeSerije Grupe;

const CToler& Tol()
{
    return CToler::gDefltTol;
}

// The display bits the appearance dialog edits for a series in section.
constexpr int kMaskaIzgleda = 0x780;

template <class T> using SZajednicko = CZajednickeGrupeSerije::SZajednicko<T>;

// Null when the host has no working database. A document that is returned was opened for reading,
// and the caller closes it with the same manager.
CDokument const* Dokument(CBaseManager& mgr)
{
    return acdbHostApplicationServices()->workingDatabase() ? CDokument::getR(mgr) : nullptr;
}
} // namespace

// One template serves both kinds of section. It carries the texts of the longitudinal one;
// OnInitDialog changes the title and the label of kObostrano for the cross section and hides the
// angle button.
void CKonstSerijaPoDlg::RegistrujResurse(HINSTANCE module)
{
    CSerijaDlgOsnova::CSablon s(CKonstSerijaPoDlg::IDD, ZA_PREVOD(L"Konstantna serija u poduznom preseku"),
                                560, 340, 40);

    s.LevaKolonaPreseka();
    s.DodajDugme(CKonstSerijaPoDlg::kKruzici, L"", 45, 220, 36, 14);

    s.SegmentiPreseka(110, L"$$jed", L"$$-1");

    s.DodajGrupu(ZA_PREVOD(L"Kolicina"), 180, 114, 120, 46);
    s.DodajPotvrdu(CKonstSerijaPoDlg::kSpecifikacija, ZA_PREVOD(L"Specifikacija"), 185, 124, 100);
    s.DodajPotvrdu(CKonstSerijaPoDlg::kObostrano, ZA_PREVOD(L"Obostrano"), 185, 136, 100);
    s.DodajPotvrdu(1011, ZA_PREVOD(L"Radijalno"), 185, 148, 100, BS_AUTOCHECKBOX);
    s.DodajGrupu(ZA_PREVOD(L"Stil kotiranja"), 180, 162, 120, 28);
    s.DodajKombo(1032, 185, 172, 86);
    s.DodajDugme(22008, L"", 274, 171, 20);

    s.OfsetiUKoloni(180, 192);

    s.LinijaSerije(240, 40);
    s.DodajDugme(CKonstSerijaPoDlg::kUgao, ZA_PREVOD(L"Ugao"), 120, 281, 50);

    s.DodajPregled(CKonstSerijaPoDlg::kPrikazLinije, 305, 5, 250, 110);
    s.DodajKombo(CKonstSerijaPoDlg::kVrstaPrikazaPozicije, 305, 120, 120);
    s.DodajKombo(CKonstSerijaPoDlg::kVrstaPrikazaSerije, 435, 120, 120);
    s.DodajPregled(CKonstSerijaPoDlg::kPrikazPozicije, 305, 136, 120, 170);
    s.DodajPregled(CKonstSerijaPoDlg::kPrikazSerije, 435, 136, 120, 170);
    s.Registruj(module, 440, 318);
}

CKonstSerijaPoDlg::CKonstSerijaPoDlg(int eTipSerije, CWnd* parent)
    : CLinijaSerijeDlgOsnova(IDD, parent, 10007, this), m_eTipSerije(eTipSerije),
      m_cbOplata(this), m_edOfset{CEditDoubleWithRange(this), CEditDoubleWithRange(this),
                                  CEditDoubleWithRange(this), CEditDoubleWithRange(this),
                                  CEditDoubleWithRange(this)},
      m_btnKruzici(this)
{
    // The class of the working series follows the type for the dialog's whole life: the
    // cross-section value gives one class, any other value the longitudinal one. The destructor
    // deletes it, so it must not be handed over to the database.
    if (m_eTipSerije == eKonstSerijaUPoprecnomPreseku)
        m_pSerija = new CKonstSerijaUpoprecnomPreseku;
    else
        m_pSerija = new CKonstSerijaUpoduznomPreseku;
    m_prikazLinije.m_pDijalog = this;
    // A new longitudinal series starts with the specification ticked, a cross-section one without
    // it. Loading a single series for editing replaces this with the stored value.
    s_bSpecifikacija = m_eTipSerije == eKonstSerijaUPoduznomPreseku ? 1 : 0;
}

CKonstSerijaPoDlg::~CKonstSerijaPoDlg()
{
    delete m_pSerija;
}

// Replaces the line of the working series and the preview cache together, so the two cannot drift
// apart. With neutralni set, DajOfsetGore and DajOfsetDole answer 0 for the length of the call;
// the flag is dropped at the end, because otherwise the previews would go on getting zero offsets.
void CKonstSerijaPoDlg::UcitajLinijuSerije(CLinijaSerije const& linija, int neutralni)
{
    m_pSerija->SetLinijaSerije(linija);
    m_prikazLinije.SetTipPrikaza((EtipSerije)m_eTipSerije);
    m_bNeutralniOfseti = neutralni ? 1 : 0;
    m_prikazLinije.NapuniKesh(linija);
    m_bNeutralniOfseti = 0;
}

void CKonstSerijaPoDlg::UcitajSerijeZaIzmenu(CArray<CId> const& serije)
{
    UrediSerije(serije);
    // Only a single series is copied into the working one. For several, Inicijalizuj collects the
    // common values later through ZajednickaPodesavanja.
    if (m_aIdSerija.GetSize() != 1) return;
    CBaseManager mgr;
    auto* s = dynamic_cast<AKonstSerijaPresek*>(mgr.getentR(m_aIdSerija[0]));
    if (!s) return;
    m_pSerija->SetParent(s->GetParent());
    // Offsets are counted from the line as loaded, so a newly read line starts with zeros.
    s_dOfsetLevo = s_dOfsetDesno = s_dOfsetGore = s_dOfsetDole = 0.0;
    UcitajLinijuSerije(s->GetLinijaSerije(), 0);
    m_pSerija->SetSpecifikacija(s->GetSpecifikacija());
    s_bSpecifikacija = s->GetSpecifikacija() ? 1 : 0;
    m_pSerija->SetObostrano(s->GetObostrano());
    s_bObostrano = s->GetObostrano() ? 1 : 0;
    m_pSerija->SetKomentar(s->GetKomentar());
    m_strKomentar = s->GetKomentar();
    m_pSerija->SetStilKotiranja(s->GetStilKotiranja());
    m_pSerija->PostaviRucnoPodesavanjePrikaza(s->DajRucnoPodesavanjePrikaza());
    s_bRucnoPodesavanje = s->DajRucnoPodesavanjePrikaza();
    m_pSerija->SetPrikazSaDebljinom(s->GetPrikazSaDebljinom());
    m_pSerija->SetPrikazZaobljen(s->GetPrikazZaobljen());
    m_pSerija->SetKoefVelKote(s->GetKoefVelKote());
    m_pSerija->SetSopstvenaBoja(s->GetSopstvenaBoja());
    m_pSerija->PostaviTipPokazivaca(1, s->DajTipPokazivaca(1));
    m_pSerija->PostaviTipPokazivaca(2, s->DajTipPokazivaca(2));
    m_pSerija->PostaviKruzicheOkoOse(s->DajKruzicheOkoOse());
    // The section angle and the turn about the Y axis are carried over for a longitudinal series
    // only, here as well as in UpisiVrednosti.
    if (m_eTipSerije == eKonstSerijaUPoduznomPreseku)
    {
        m_pSerija->SetUgao(s->GetUgao());
        m_pSerija->SetOkoYose(s->GetOkoYose());
    }
    // Without the position the flags stay as they were.
    int poc = 0, kraj = 0;
    if (Grupe::ProcitajSpojnice(s->GetParent(), poc, kraj)) m_bSpojnicaPoc = poc, m_bSpojnicaKraj = kraj;
    mgr.closeent(s);
}

void CKonstSerijaPoDlg::PromenjenSegment(int)
{
    OsveziSegment(true);
}

// Top and bottom trade places when the drawing cache does not put the middle of the arc above.
// With s_dOfsetGore = 3 and s_dOfsetDole = 5 the top is then 5 and DajOfsetDole gives 3.
double CKonstSerijaPoDlg::DajOfsetGore()
{
    if (m_bNeutralniOfseti) return 0.0;
    return m_prikazLinije.DajKesh().SredinaLukaIznad() ? s_dOfsetGore : s_dOfsetDole;
}

double CKonstSerijaPoDlg::DajOfsetDole()
{
    if (m_bNeutralniOfseti) return 0.0;
    return m_prikazLinije.DajKesh().SredinaLukaIznad() ? s_dOfsetDole : s_dOfsetGore;
}

void CKonstSerijaPoDlg::ZumirajLinijuSerije(int recompute)
{
    if (m_prikazLinije.m_hWnd) m_prikazLinije.SetZoomAllGabarit(recompute);
}

double CKonstSerijaPoDlg::DajUgaoPreseka()
{
    // The index may point outside the list, for instance while there are no angles; the answer is
    // then 0, as in DajOkoYOse.
    return m_nUgao >= 0 && m_nUgao < m_nizUglova.GetSize() ? m_nizUglova[m_nUgao].m_dUgao : 0.0;
}

int CKonstSerijaPoDlg::DajOkoYOse()
{
    return m_nUgao >= 0 && m_nUgao < m_nizUglova.GetSize() ? m_nizUglova[m_nUgao].m_bOkrenut : 0;
}

int CKonstSerijaPoDlg::DajBoju()
{
    // -1 stands for no colour of its own: several series are edited at once or the own colour is
    // switched off.
    if (ViseSerija() || !m_parametriPrikaza.m_bFarbajSopstvenomBojom) return -1;
    return m_parametriPrikaza.GetBoja();
}

ASerija& CKonstSerijaPoDlg::RadnaSerija()
{
    return *m_pSerija;
}

void CKonstSerijaPoDlg::DoDataExchange(CDataExchange* dx)
{
    CLinijaSerijeDlgOsnova::DoDataExchange(dx);
    DDX_Control(dx, kPrikazPozicije, m_prikazPozicije);
    DDX_Control(dx, kPrikazSerije, m_prikazSerije);
    DDX_Control(dx, kOplata, m_cbOplata);
    DDX_Control(dx, kTipskaSipka, m_btnTipskaSipka);
    DDX_Control(dx, kUgao, m_btnUgao);
    DDX_Control(dx, kRucnoPodesavanje, m_chkRucnoPodesavanje);
    DDX_Control(dx, kVrstaPrikazaPozicije, m_cbVrstaPrikazaPozicije);
    DDX_Control(dx, kVrstaPrikazaSerije, m_cbVrstaPrikazaSerije);
    DDX_Control(dx, kKruzici, m_btnKruzici);
    // This order fixes the indices of m_edOfset: 0 left, 1 right, 2 top, 3 bottom, 4 all sides.
    // NaOfset, OsveziOfsete and NaOfsetSvi use the same numbers.
    const int ofseti[5] = {kOfsetLevo, kOfsetDesno, kOfsetGore, kOfsetDole, kOfsetSvi};
    for (int i = 0; i < 5; ++i)
        DDX_Control(dx, ofseti[i], m_edOfset[i]);
    DDX_Check(dx, 1009, s_bProcentualno);
}

BOOL CKonstSerijaPoDlg::PreTranslateMessage(MSG* msg)
{
    // The tooltip window is created late in OnInitDialog, and not at all when that method returns
    // early, while messages already pass through here.
    if (m_tooltip.m_hWnd) m_tooltip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

BOOL CKonstSerijaPoDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_eTipSerije == eKonstSerijaUPoprecnomPreseku)
    {
        SetWindowText(ZA_PREVOD(L"Konstantna serija u poprecnom preseku"));
        if (CWnd* obostrano = GetDlgItem(kObostrano))
            obostrano->SetWindowText(ZA_PREVOD(L"Otvorena uzengija"));
    }
    // Runs after the title and the label may have been replaced, so it works on the final texts.
    gPyLang.TranslateDialog(m_hWnd, 0);

    PostaviIkone(false);
    m_btnUgao.SetIcon(CButtonST::hIconPromenaUgla);

    m_prikazPozicije.OrbitUkljuci(53, 7);
    m_prikazSerije.OrbitUkljuci(53, 7);
    const int ofseti[4] = {kOfsetLevo, kOfsetDesno, kOfsetGore, kOfsetDole};
    // The places of the four side fields are stored before any of them moves; RasporediOfsete
    // later deals the fields out among these places.
    ZapamtiMestaOfseta(ofseti);

    if (CWnd* ugao = GetDlgItem(kUgao))
        ugao->ShowWindow(m_eTipSerije == eKonstSerijaUPoduznomPreseku ? SW_SHOW : SW_HIDE);
    if (CWnd* izgled = GetDlgItem(23079)) izgled->ShowWindow(ViseSerija() ? SW_HIDE : SW_SHOW);

    Grupe::PripremiSpojnice(m_btnSpojnicaPoc, m_nSpojnicaPoc, m_btnSpojnicaKraj, m_nSpojnicaKraj);

    // A new series needs a position to belong to. When no formwork has a suitable one, the child
    // controls are disabled except for the typical bar button and Cancel, and Inicijalizuj is put
    // off until TipskaSipka has supplied a bar.
    if (!m_bEdit && !PostojiPozicijaZaSerijuUPreseku())
    {
        // Only a typical bar can give the series a position.
        for (HWND w = ::GetWindow(m_hWnd, GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT))
        {
            const int id = ::GetDlgCtrlID(w);
            ::EnableWindow(w, id == kTipskaSipka || id == IDCANCEL);
        }
        m_btnKruzici.ShowWindow(SW_HIDE);
        return TRUE;
    }

    m_tooltip.Create(this);
    m_tooltip.AddTool(&m_btnOK, gPyLang.Do(L"Prihvati"));
    m_tooltip.AddTool(&m_btnCancel, gPyLang.Do(L"Odustani"));
    m_tooltip.Activate(TRUE);
    m_tooltip.SetDelayTime(TTDT_INITIAL, gToolTipPodesavac.DajInitialDuration());
    m_tooltip.SetDelayTime(TTDT_AUTOPOP, gToolTipPodesavac.DajAutopopDuration());
    return Inicijalizuj();
}

// Fills the dialog from the working series. It runs from OnInitDialog or, if there was no usable
// position at first, from the callback in TipskaSipka. The steps build on each other: the
// requested value changes the line, the line gives the outline and the fields, the formwork gives
// the positions, and the position gives the angles.
BOOL CKonstSerijaPoDlg::Inicijalizuj()
{
    // A request number of 0 means a fresh opening, which starts with zero offsets. Otherwise the
    // dialog was closed to obtain a value, and that value goes into the line before any control is
    // filled.
    const bool prvo = m_nZahtevZaUnos == 0;
    if (prvo)
        s_dOfsetLevo = s_dOfsetDesno = s_dOfsetGore = s_dOfsetDole = s_dOfsetSvi = 0.0;
    else
        PrimeniZahtev();
    if (CWnd* ugao = GetDlgItem(kUgao))
        ugao->ShowWindow(m_eTipSerije == eKonstSerijaUPoduznomPreseku ? SW_SHOW : SW_HIDE);

    // The outline of the series for both section previews.
    CPoliLinija3d kontura;
    const CLinijaSerije& linija = m_pSerija->GetLinijaSerije();
    // A line with height is outlined by the frame for entering segments; one whose height is
    // within tolerance of zero uses its drawing geometry.
    if (std::fabs(linija.GetDuzinaVisine()) > Tol().GetTackaToler())
        linija.GetOkvirZaUnosSegmenataPodele(kontura, Tol());
    else
        linija.GetGeometrijuZaCrtanje(kontura, Tol());
    m_prikazPozicije.PostaviKonturu(kontura);
    m_prikazSerije.PostaviKonturu(kontura);
    m_prikazPozicije.RequestRedraw();
    m_prikazSerije.RequestRedraw();

    const bool vise = ViseSerija() != 0;
    // When editing, the style comes from the edited series, and a negative broj means they share
    // none, which later leaves the combo without a chosen style. A new series takes the default
    // style on the first opening only, so a return from a request keeps the user's choice.
    if (m_bEdit)
    {
        CString stil;
        int broj = -1;
        m_menadzerStilaKote.Init(m_aIdSerija, KlasaStila(), stil, broj);
        m_pSerija->SetStilKotiranja(stil);
        m_bZajednickiStil = broj >= 0;
    }
    else if (prvo)
    {
        Grupe::PostaviPodrazumevaniStil(*m_pSerija, KlasaStila());
        m_pSerija->PostaviRucnoPodesavanjePrikaza(s_bRucnoPodesavanje);
    }

    // Lengths in drawing units with the decimals of the document's unit.
    {
        // Two decimals remain in force when there is no document to tell the unit.
        int decimala = 2;
        CBaseManager mgr;
        if (const CDokument* d = Dokument(mgr))
        {
            decimala = gfnAcuEditBrojDecimala(d->GetKolikoJeMetaraACADUnit());
            if (d->GetKolikoJeMetaraACADUnit() > 0) m_dMpj = d->GetKolikoJeMetaraACADUnit();
            mgr.closeobj(d);
        }
        m_nDecimale = decimala;
        for (CEditDoubleWithRange* e : {&m_edFn, &m_edVisina, &m_edL, &m_edE, &m_edSumaL})
            e->SetFormat(CEditDoubleWithRange::Fixed, decimala);
        for (CEditDoubleWithRange& e : m_edOfset)
            e.SetFormat(CEditDoubleWithRange::Fixed, decimala);
    }

    // With several series only shared properties can be changed. The controls for geometry,
    // offsets, position and preview kind are disabled, percent mode is switched off, and the other
    // fields get the common values.
    if (vise)
    {
        const int geometrija[] = {1011,
                                  1076,
                                  4,
                                  1112,
                                  1111,
                                  5,
                                  6,
                                  3,
                                  7,
                                  1109,
                                  1110,
                                  1124,
                                  1072,
                                  1078,
                                  10003,
                                  10004,
                                  1009,
                                  kOfsetLevo,
                                  kOfsetDesno,
                                  kOfsetGore,
                                  kOfsetDole,
                                  kOfsetSvi,
                                  kVrstaPrikazaPozicije,
                                  kVrstaPrikazaSerije,
                                  kTipskaSipka,
                                  kOplata,
                                  kUgao,
                                  10007};
        for (int id : geometrija)
            if (CWnd* w = GetDlgItem(id)) w->EnableWindow(FALSE);
        s_bProcentualno = 0;
        if (CWnd* w = GetDlgItem(1115)) w->SetWindowText(L"");
        if (CWnd* w = GetDlgItem(1142)) w->SetWindowText(L"");
        m_prikazPozicije.OrbitIskljuci();
        m_prikazSerije.OrbitIskljuci();
        ZajednickaPodesavanja();
    }
    else
    {
        // After a request the segment that was current is selected again; a fresh opening starts
        // from the first.
        m_prikazLinije.IzaberiSegment(prvo ? 0 : m_prikazLinije.m_nTekuciSegment);
        if (prvo && m_eTipSerije == eKonstSerijaUPoduznomPreseku && m_aIdSerija.GetSize() >= 1)
        {
            CBaseManager mgr;
            if (auto* s = dynamic_cast<AKonstSerijaPresek*>(mgr.getentR(m_aIdSerija[0])))
            {
                m_nKruzici = s->DajKruzicheOkoOse();
                mgr.closeent(s);
            }
            // A stored index without a picture falls back to the first one: with 3 pictures, both
            // -1 and 3 become 0.
            if (m_nKruzici < 0 || m_nKruzici >= m_btnKruzici.BitmapCount()) m_nKruzici = 0;
            m_pSerija->PostaviKruzicheOkoOse(m_nKruzici);
        }
        m_prikazLinije.SetZoomAllGabarit(1);
        // A circle has a radius in place of the rise and no length of its own.
        if (linija.GetTipGeomLinije() == CLinijaSerije::eKrug)
        {
            if (CWnd* w = GetDlgItem(1119)) w->SetWindowText(gPyLang.Do(L"R krug ="));
            m_edFn.SetValue(linija.GetRadijusKruga());
            for (int id : {1078, 7})
                if (CWnd* w = GetDlgItem(id)) w->EnableWindow(FALSE);
        }
        else
            m_edFn.SetValue(linija.GetFn());
        m_edUgaoA.SetRange(0, 360);
        m_edUgaoA.SetFormat(CEditDoubleWithRange::Fixed, 2);
        {
            CBaseManager mgr;
            const CDokument* d = Dokument(mgr);
            // Without a usable unit one drawing unit counts as 0.01 m. The lower limit of 0.005 m
            // is then 0.005 / 0.01 = 0.5 units; in a drawing in metres it is 0.005.
            const double mpj =
                d && d->GetKolikoJeMetaraACADUnit() > 0 ? d->GetKolikoJeMetaraACADUnit() : 0.01;
            if (d) mgr.closeobj(d);
            m_edE.SetMinRange(0.005 / mpj);
        }
        OsveziUgao();
        m_chkSpecifikacija.SetCheck(s_bSpecifikacija ? BST_CHECKED : BST_UNCHECKED);
        OsveziRadijalno();
        OsveziSumuL();
        m_edN.SetMinRange(0);
        OsveziSegment(false);
        // OsveziVisinu may clear s_bObostrano for a line without height, so it runs before the
        // check box is set from that value.
        m_edVisina.SetMinRange(0);
        OsveziVisinu(false);
        m_chkObostrano.SetCheck(s_bObostrano ? BST_CHECKED : BST_UNCHECKED);
        m_chkRucnoPodesavanje.SetCheck(s_bRucnoPodesavanje ? BST_CHECKED : BST_UNCHECKED);
        Omoguci(10007, s_bRucnoPodesavanje != 0);
        OsveziOfsete();
        OmoguciOfsete();
    }

    if (CWnd* w = GetDlgItem(1127)) w->SetWindowText(L"#ga#g1 =");
    if (m_eTipSerije == eKonstSerijaUPoprecnomPreseku)
        m_btnKruzici.ShowWindow(SW_HIDE);
    else
    {
        // The button works directly on m_nKruzici, which is -1 when the edited series differ.
        m_btnKruzici.SetEnumSource(&m_nKruzici);
        m_btnKruzici.PostaviOsveziRoditelja(0);
    }

    NapraviListu();

    Grupe::PopuniKomentare(m_cbKomentar, m_strKomentar, m_nKomentar, prvo);
    Grupe::PopuniStilove(m_cbStil, KlasaStila(),
                         m_bZajednickiStil ? m_pSerija->GetStilKotiranja() : CString());

    // The current formwork without eligible positions gives way to the first one, which becomes the
    // current one.
    if (prvo) PocetnaOplata(vise, NadjiOplateSaPozicijamaZaSeriju, true);

    if (!vise)
    {
        // Positions go first: this call fixes m_idPozicija, which the angles further down are
        // computed from.
        NapuniListuPozicija(m_idOplata, m_idPozicija);
        NapuniListuOplata();
        m_cbVrstaPrikazaPozicije.ResetContent();
        m_cbVrstaPrikazaPozicije.AddString(gPyLang.Do(L"Geometrija pozicije"));
        m_cbVrstaPrikazaPozicije.AddString(gPyLang.Do(L"Sipke iz izabrane oplate"));
        m_cbVrstaPrikazaPozicije.AddString(gPyLang.Do(L"Sve sipke"));
        m_prikazPozicije.PostaviNacinPrikaza(s_nPrikazPozicije);
        m_cbVrstaPrikazaSerije.ResetContent();
        m_cbVrstaPrikazaSerije.AddString(gPyLang.Do(L"Prikaz serije"));
        m_cbVrstaPrikazaSerije.AddString(gPyLang.Do(L"3D Prikaz serije"));
        m_prikazSerije.PostaviNacinPrikaza(s_nPrikazSerije);
        m_cbVrstaPrikazaPozicije.SetCurSel(VrstaPrikazaUIndeks(s_nPrikazPozicije));
        m_cbVrstaPrikazaSerije.SetCurSel(VrstaPrikazaUIndeks(s_nPrikazSerije));
        // A preview left in 3D by an earlier choice starts from the default view and not from an
        // old rotation.
        if (s_nPrikazPozicije == CEditWithCmndGCpresekPrikaz::k3DPrikazSerije)
            m_prikazPozicije.OrbitResetToDefault3DView();
        if (s_nPrikazSerije == CEditWithCmndGCpresekPrikaz::k3DPrikazSerije)
            m_prikazSerije.OrbitResetToDefault3DView();
        NapuniNizUglova();
    }

    PostaviRadijusPreseka();
    // From here on the section previews can ask the dialog for its data. The line, the position
    // and the angles have been set by now.
    m_prikazPozicije.m_pDijalog = this;
    m_prikazSerije.m_pDijalog = this;
    if (!vise)
    {
        m_prikazPozicije.AzurirajOrbitu();
        m_prikazSerije.AzurirajOrbitu();
        m_prikazPozicije.RequestRedraw();
        m_prikazSerije.RequestRedraw();
        RasporediOfsete();
    }

    // The appearance is taken over after the series has its final style and display flags. For
    // several series the zooming and the connector buttons below are skipped, as there is no
    // single picture to show.
    Grupe::PocetniIzgled(m_parametriPrikaza,
                         m_eTipSerije == eKonstSerijaUPoduznomPreseku
                             ? CParametriPrikazaEntiteta::evpSerijaUPoduznomPreseku
                             : CParametriPrikazaEntiteta::evpSerijaUPoprecnomPreseku,
                         m_bEdit, *m_pSerija);

    if (!vise)
    {
        OsveziDugmeSpojnice(1, true);
        OsveziDugmeSpojnice(2, true);
        m_prikazPozicije.SetZoomAllGabarit(1);
        m_prikazSerije.SetZoomAllGabarit(1);
    }
    return TRUE;
}

// Goes once through the edited series and keeps a value only if it is the same in each. Differing
// comments become an empty text and differing circles become -1, which UpisiIzmene takes as a sign
// to leave the circles of each series alone.
void CKonstSerijaPoDlg::ZajednickaPodesavanja()
{
    SZajednicko<int> kruzici;
    const SViseSerija v =
        ProcitajViseSerija<AKonstSerijaPresek>(m_chkRucnoPodesavanje,
                                               [&](AKonstSerijaPresek const& s)
                                               {
                                                   if (m_eTipSerije == eKonstSerijaUPoduznomPreseku)
                                                       kruzici.Dodaj(s.DajKruzicheOkoOse());
                                               });
    m_strKomentar = v.komentar.razlicito ? CString() : v.komentar.vrednost;
    m_nKruzici = kruzici.razlicito ? -1 : kruzici.vrednost;
}

void CKonstSerijaPoDlg::ProcitajSpojnice()
{
    CZajednickeGrupeSerije::ProcitajSpojnice(m_idPozicija, m_bSpojnicaPoc, m_bSpojnicaKraj);
}

void CKonstSerijaPoDlg::RasporediOfsete()
{
    const int ofseti[4] = {kOfsetLevo, kOfsetDesno, kOfsetGore, kOfsetDole};
    int redosled[4];
    // The preview tells in what order its side marks stand, and the offset fields are placed
    // accordingly.
    m_prikazSerije.DajRedosledOznakaStrana(redosled);
    RasporediPoljaOfseta(ofseti, redosled);
}

void CKonstSerijaPoDlg::NapraviListu()
{
    CListaPozicijaSerije::Napravi(*this, m_listaPozicija, m_slike, kMestoListe);
}

int CKonstSerijaPoDlg::SlikaReda(SPozInfo const& red)
{
    return CListaPozicijaSerije::Slika(red);
}

// Rebuilds the list for one formwork and chooses a row. A given position is preferred; with a null
// one the document's current position is looked for. The chosen row then sets the parent of the
// working series and the connector flags, so callers need not do that themselves.
void CKonstSerijaPoDlg::NapuniListuPozicija(CId oplata, CId pozicija)
{
    CBaseManager mgr;
    const CDokument* d = Dokument(mgr);
    const double metaraPoJedinici = d ? d->GetKolikoJeMetaraACADUnit() : 0.01;
    const double razmera = d ? d->GetRazmera() : 1.0;
    CListaPozicijaSerije::Redovi(oplata, JeLiPozicijaZaSerijuUPreseku, razmera, metaraPoJedinici,
                                 m_nizPozicija);
    m_idOplata = oplata;

    // Must be noted before pozicija is replaced by the current position, because the reset of the
    // pointers below depends on whether the caller gave one.
    const bool dataPozicija = !pozicija.IsNull();
    CId tekuca;
    // Read while the document is still open; after closeobj it must not be touched.
    if (d) tekuca = d->GetTekucaPozicija();
    if (d) mgr.closeobj(d);
    if (!dataPozicija) pozicija = tekuca;
    m_nIzabraniRed = CListaPozicijaSerije::RedPozicije(
        m_nizPozicija, pozicija, m_listaPozicija.m_hWnd ? m_listaPozicija.GetFocusCell().row : -1);
    PopuniListu();

    // Rows count from 1 and the array from 0: row 3 is m_nizPozicija[2]. With no row chosen the id
    // is null, and the series gets a null parent.
    m_idPozicija = m_nIzabraniRed >= 1 ? m_nizPozicija[m_nIzabraniRed - 1].m_idPozicije : CId();
    m_pSerija->SetParent(m_idPozicija);
    ProcitajSpojnice();
    if (!dataPozicija && tekuca.IsNull())
    {
        m_pSerija->PostaviTipPokazivaca(1, 0);
        m_pSerija->PostaviTipPokazivaca(2, 0);
    }
    OsveziDugmeSpojnice(1, true);
    OsveziDugmeSpojnice(2, true);
}

void CKonstSerijaPoDlg::PopuniListu()
{
    CListaPozicijaSerije::Popuni(m_listaPozicija, m_nizPozicija, m_nIzabraniRed);
}

void CKonstSerijaPoDlg::NapuniListuOplata()
{
    if (m_cbOplata.m_hWnd) m_cbOplata.ResetContent();
    NadjiOplateSaPozicijamaZaSeriju(m_aIdOplata);
    const int izbor = DodajOplate(m_cbOplata, m_aIdOplata, m_idOplata);
    // A formwork missing from the list gives a negative index. IzaberiOplatu then supplies a
    // substitute, and if there is one it also becomes the current formwork at the end.
    const bool nadjena = izbor >= 0;
    const CId izabrana = IzaberiOplatu(m_cbOplata, m_aIdOplata, izbor);
    m_prikazPozicije.m_idOplata = izabrana;
    m_prikazSerije.m_idOplata = izabrana;
    if (!nadjena && !izabrana.IsNull()) PostaviTekucuOplatu(izabrana);
}

// Builds the possible section angles of the chosen position and writes the selected one back into
// the working series. If the list cannot be made, the series keeps its angle. Callers that switch
// to another position first set kBezUgla, so that the old position's angle is not looked for among
// the new ones.
void CKonstSerijaPoDlg::NapuniNizUglova()
{
    const bool poduzni = m_eTipSerije == eKonstSerijaUPoduznomPreseku;
    // A cross section has no angle to look for and passes kBezUgla with no turn.
    if (!NizUglovaPozicije(m_idPozicija, poduzni ? m_pSerija->GetUgao() : kBezUgla,
                           poduzni ? m_pSerija->GetOkoYose() : 0, m_nizNovihPozicija, m_nizTransformacija))
        return;
    if (poduzni && m_nUgao >= 0 && m_nUgao < m_nizUglova.GetSize())
    {
        m_pSerija->SetUgao(m_nizUglova[m_nUgao].m_dUgao);
        m_pSerija->SetOkoYose(m_nizUglova[m_nUgao].m_bOkrenut);
    }
}

// In cross section the bars are drawn with their real radius, which needs a chosen row and a
// single series. Only previews that show the series depend on it and are redrawn.
void CKonstSerijaPoDlg::PostaviRadijusPreseka()
{
    if (m_eTipSerije != eKonstSerijaUPoprecnomPreseku || ViseSerija() || m_nIzabraniRed < 1) return;
    // A grade or item the standard lacks keeps the dots.
    const double r = Grupe::PoluprecnikSipke(m_idPozicija);
    if (r < 0) return;
    m_prikazLinije.PostaviVelicinuTacke(r);
    if (m_prikazPozicije.DajNacinPrikaza() == CEditWithCmndGCpresekPrikaz::kPrikazSerije)
        m_prikazPozicije.RequestRedraw();
    if (m_prikazSerije.DajNacinPrikaza() == CEditWithCmndGCpresekPrikaz::kPrikazSerije)
        m_prikazSerije.RequestRedraw();
}

void CKonstSerijaPoDlg::OsveziPrikazeSekcije(bool zumiraj)
{
    for (CEditWithCmndGCpresekPrikaz* p : {&m_prikazPozicije, &m_prikazSerije})
    {
        if (!p->m_hWnd) continue;
        // The orbit is brought up to date before zooming or redrawing, so that the picture is not
        // made with the view of the previous position.
        p->AzurirajOrbitu();
        if (zumiraj)
            p->SetZoomAllGabarit(1);
        else
            p->RequestRedraw();
    }
}

void CKonstSerijaPoDlg::OnExtComboBoxSelChanged(int id, int index)
{
    if (id == kOplata) PromenaOplate(index);
}

void CKonstSerijaPoDlg::PromenaOplate(int indeks)
{
    // Leaves the dialog as it is when the combo box has no valid selection.
    if (indeks < 0 || indeks >= m_aIdOplata.GetSize()) return;
    const CId oplata = m_aIdOplata[indeks];
    // The null position lets the list fall back on the current one. The angle is reset afterwards,
    // because it belonged to a bar of the previous formwork.
    NapuniListuPozicija(oplata, CId());
    if (m_eTipSerije == eKonstSerijaUPoduznomPreseku) m_pSerija->SetUgao(kBezUgla);
    NapuniNizUglova();
    OsveziPrikazeSekcije(true);
    PostaviTekucuOplatu(oplata);
    for (CEditWithCmndGCpresekPrikaz* p : {&m_prikazPozicije, &m_prikazSerije})
    {
        p->m_idOplata = oplata;
        // Only the two kinds that draw bars of a formwork or all bars are redrawn for the new id.
        // The call above has already refreshed both previews, but with the old formwork.
        const int vrsta = p->DajNacinPrikaza();
        if (p->m_hWnd && (vrsta == CEditWithCmndGCpresekPrikaz::kSipkeIzOplate ||
                          vrsta == CEditWithCmndGCpresekPrikaz::kSveSipke))
            p->RequestRedraw();
    }
}

// Moves the working series to the position in another row. The parent is set before the connector
// flags and the angles are read, since these follow from m_idPozicija. The pointer types go back
// to 0, because they were chosen for the position that is being left.
BOOL CKonstSerijaPoDlg::PromenaReda(int red)
{
    const int novi = NoviRed(red, true);
    // A result of 0 ends with TRUE and a negative one with FALSE; in both cases the position stays
    // as it was.
    if (novi <= 0) return novi == 0;
    m_idPozicija = m_nizPozicija[red - 1].m_idPozicije;
    PostaviRadijusPreseka();
    m_pSerija->SetParent(m_idPozicija);
    ProcitajSpojnice();
    m_pSerija->PostaviTipPokazivaca(1, 0);
    m_pSerija->PostaviTipPokazivaca(2, 0);
    OsveziDugmeSpojnice(1, true);
    OsveziDugmeSpojnice(2, true);
    if (m_eTipSerije == eKonstSerijaUPoduznomPreseku) m_pSerija->SetUgao(kBezUgla);
    NapuniNizUglova();
    OsveziPrikazeSekcije(true);
    return TRUE;
}

void CKonstSerijaPoDlg::TipskaSipka()
{
    CId pozicija;
    CTransform polozaj;
    // This callback completes a dialog that OnInitDialog left mostly disabled: it opens the
    // controls, shows the circles button again for a longitudinal section and runs the postponed
    // Inicijalizuj.
    const auto prvaOplata = [this]
    {
        OmoguciSveKontrole();
        if (m_eTipSerije == eKonstSerijaUPoduznomPreseku) m_btnKruzici.ShowWindow(SW_SHOW);
        Inicijalizuj();
    };
    if (!PostaviTipskuSipkuUOplatu(m_nizNovihPozicija, pozicija, polozaj, prvaOplata)) return;
    // A typical bar placed earlier in this dialog is deleted before the new one is recorded, so
    // repeated use does not leave a trail of unused positions.
    if (m_nizNovihPozicija.GetSize() > 0)
    {
        ObrisiPozicije(m_nizNovihPozicija);
        m_nizNovihPozicija.RemoveAll();
        m_nizTransformacija.RemoveAll();
    }
    // The two arrays run in parallel, one placement for each new position, and OnCancel hands both
    // over.
    m_nizNovihPozicija.Add(pozicija);
    m_nizTransformacija.Add(polozaj);
    // The order matters: the new position is selected first, then the angle of the old one is
    // dropped and the angles are computed for the new bar.
    NapuniListuPozicija(m_idOplata, pozicija);
    if (m_eTipSerije == eKonstSerijaUPoduznomPreseku) m_pSerija->SetUgao(kBezUgla);
    NapuniNizUglova();
    NapuniListuOplata();
    PostaviRadijusPreseka();
    OsveziPrikazeSekcije(true);
}

void CKonstSerijaPoDlg::SledeciUgao()
{
    if (m_nizUglova.GetSize() == 0) return;
    // Steps through the angles in a circle: with three of them the index goes 0, 1, 2, 0. An index
    // of -1 also leads to 0.
    m_nUgao = m_nUgao + 1 >= m_nizUglova.GetSize() ? 0 : m_nUgao + 1;
    m_pSerija->SetUgao(m_nizUglova[m_nUgao].m_dUgao);
    m_pSerija->SetOkoYose(m_nizUglova[m_nUgao].m_bOkrenut);
    if (m_prikazLinije.m_hWnd) m_prikazLinije.RequestRedraw();
    OsveziPrikazeSekcije(true);
}

EKlasaStilaKotiranja CKonstSerijaPoDlg::KlasaStila() const
{
    return m_eTipSerije == eKonstSerijaUPoduznomPreseku ? SerijaUPoduznomPreseku : SerijaUPoprecnomPreseku;
}

CLinijaSerije const& CKonstSerijaPoDlg::Linija() const
{
    return m_pSerija->GetLinijaSerije();
}

double CKonstSerijaPoDlg::Velicina() const
{
    return ASerija::VertGabKote(m_eTipSerije, 1.0);
}

// Applies the value obtained after NaZahtev closed the dialog. The change is made on a copy, so if
// the setter refuses it, the line and the offsets stay as they were.
void CKonstSerijaPoDlg::PrimeniZahtev()
{
    CLinijaSerije kopija(Linija());
    const double v = m_dUnetaVrednost;
    const bool krug = kopija.GetTipGeomLinije() == CLinijaSerije::eKrug;
    bool prihvaceno = false, ponisti = true;
    switch (m_nZahtevZaUnos)
    {
    case 2:
        // The same request means the radius for a circle and the rise for other lines, as in NaFn.
        prihvaceno =
            krug ? kopija.SetRadijusKruga(v, Velicina(), Tol(), 0) : kopija.SetFn(v, Velicina(), Tol());
        break;
    case 3:
        // Offsets survive a new segment length when there are several segments and are cleared
        // when there is only one; NaL keeps the same rule.
        ponisti = kopija.GetSegmenteLS().GetSize() == 1;
        prihvaceno = kopija.SetDuzinaSegmenta(TekuciSegment(), v, 1, Velicina(), Tol());
        break;
    case 4:
        prihvaceno = kopija.SetDuzinaSerije(v, Velicina(), Tol(), 0);
        break;
    case 5:
        prihvaceno = kopija.SetDuzinaVisine(v, (EtipSerije)m_eTipSerije, Tol());
        break;
    case 6:
    {
        double ugao = 0.0;
        // The entered angle is first converted with respect to the first segment. If that fails,
        // the request has no effect.
        if (!CZajednickeGrupeSerije::UgaoOdPrvogSegmenta(kopija, v, ugao)) break;
        prihvaceno = kopija.SetUgao(ugao, Velicina(), Tol(), 1);
        break;
    }
    default:
        return;
    }
    if (!prihvaceno) return;
    // Cleared before the line is loaded, so the cache is not filled while offsets of the old line
    // are in force.
    if (ponisti) s_dOfsetLevo = s_dOfsetDesno = s_dOfsetGore = s_dOfsetDole = s_dOfsetSvi = 0.0;
    UcitajLinijuSerije(kopija, 0);
}

void CKonstSerijaPoDlg::PonistiOfsete()
{
    s_dOfsetLevo = s_dOfsetDesno = s_dOfsetGore = s_dOfsetDole = s_dOfsetSvi = 0.0;
    OsveziOfsete();
}

void CKonstSerijaPoDlg::RedrawSekcije(bool samoSerija)
{
    for (CEditWithCmndGCpresekPrikaz* p : {&m_prikazPozicije, &m_prikazSerije})
        if (p->m_hWnd && (!samoSerija || p->DajNacinPrikaza() == CEditWithCmndGCpresekPrikaz::kPrikazSerije))
            p->RequestRedraw();
}

// The common last step of an edit: loads the accepted line and redraws what depends on it. Pass
// zumiraj when the extent of the line may have changed. The section previews are redrawn if they
// show the series, and a 3D one only when iSerija3d is set.
void CKonstSerijaPoDlg::PrimeniLiniju(CLinijaSerije const& linija, bool zumiraj, bool iSerija3d)
{
    UcitajLinijuSerije(linija, 0);
    if (m_prikazLinije.m_hWnd)
    {
        if (zumiraj)
            m_prikazLinije.SetZoomAllGabarit(1);
        else
            m_prikazLinije.RequestRedraw();
    }
    for (CEditWithCmndGCpresekPrikaz* p : {&m_prikazPozicije, &m_prikazSerije})
    {
        const int vrsta = p->DajNacinPrikaza();
        if (p->m_hWnd && (vrsta == CEditWithCmndGCpresekPrikaz::kPrikazSerije ||
                          (iSerija3d && vrsta == CEditWithCmndGCpresekPrikaz::k3DPrikazSerije)))
            p->RequestRedraw();
    }
}

void CKonstSerijaPoDlg::OsveziSegment(bool obavesti)
{
    if (ViseSerija()) return;
    PrikaziSegment(Linija(), TekuciSegment(), s_bProcentualno != 0, m_nDecimale, m_dMpj, obavesti);
}

// Shows the height and keeps the controls that need one in step with it. At height 0 the two-sided
// option loses its meaning, so it is cleared in the dialog's value as well as in the working
// series. During filling odcekiraj is false, because the box is set right afterwards.
void CKonstSerijaPoDlg::OsveziVisinu(bool odcekiraj)
{
    const double h = Linija().GetDuzinaVisine();
    const bool ima = h != 0;
    m_edVisina.SetValue(h, true);
    Omoguci(1112, ima);
    Omoguci(6, ima && !Linija().GetRadijalno());
    Omoguci(kObostrano, ima);
    if (!ima)
    {
        s_bObostrano = 0;
        m_pSerija->SetObostrano(0);
        if (odcekiraj) m_chkObostrano.SetCheck(BST_UNCHECKED);
    }
}

// An offset that does not apply is shown as an empty field and not as 0: left and right for a
// circle, top for a line without a marked height.
void CKonstSerijaPoDlg::OsveziOfsete()
{
    if (!m_edOfset[0].m_hWnd) return;
    const bool krug = Linija().GetTipGeomLinije() == CLinijaSerije::eKrug;
    const bool gore = Linija().GetOznacenaVisina() != 0;
    if (krug)
    {
        m_edOfset[0].SetEmpty(true);
        m_edOfset[1].SetEmpty(true);
    }
    else
    {
        m_edOfset[0].SetValue(s_dOfsetLevo, true);
        m_edOfset[1].SetValue(s_dOfsetDesno, true);
    }
    if (gore)
        m_edOfset[2].SetValue(s_dOfsetGore, true);
    else
        m_edOfset[2].SetEmpty(true);
    m_edOfset[3].SetValue(s_dOfsetDole, true);
    // The common field shows a number only if the applicable sides agree. Offsets of 2 on four
    // sides give 2, a top of 3 gives kRazliciti; for a circle without height the bottom offset
    // alone decides.
    const bool isti = (!gore || s_dOfsetDole == s_dOfsetGore) &&
                      (krug || (s_dOfsetDole == s_dOfsetLevo && s_dOfsetDole == s_dOfsetDesno));
    s_dOfsetSvi = isti ? s_dOfsetDole : SOfsetiPromSerije::kRazliciti;
    PrikaziOfsetSvih(m_edOfset[4], s_dOfsetSvi);
}

void CKonstSerijaPoDlg::OmoguciOfsete()
{
    const bool krug = Linija().GetTipGeomLinije() == CLinijaSerije::eKrug;
    // The same conditions as in OsveziOfsete: a side that is shown empty is also disabled. The
    // bottom stays open, which NaOfsetSvi counts on.
    Omoguci(kOfsetGore, Linija().GetOznacenaVisina() != 0);
    Omoguci(kOfsetDole, true);
    Omoguci(kOfsetLevo, !krug);
    Omoguci(kOfsetDesno, !krug);
}

void CKonstSerijaPoDlg::NaFn()
{
    const bool krug = Linija().GetTipGeomLinije() == CLinijaSerije::eKrug;
    const double v = m_edFn.GetValue();
    // Leaving the field without editing must not change the line. The line may hold more decimals
    // than the field shows, so the comparison takes the field into account.
    if (Grupe::KaoPrikazano(m_edFn, krug ? Linija().GetRadijusKruga() : Linija().GetFn(), v)) return;
    CLinijaSerije kopija(Linija());
    // A refused value is replaced in the field by the one the line still has.
    if (!(krug ? kopija.SetRadijusKruga(v, Velicina(), Tol(), 0) : kopija.SetFn(v, Velicina(), Tol())))
    {
        OsveziFn();
        return;
    }
    // Offsets refer to the shape before the change, so they return to 0 once the new shape is
    // accepted and before it is loaded.
    PonistiOfsete();
    PrimeniLiniju(kopija, true);
    if (!krug) OsveziRadijalno();
    OsveziFn();
    if (!krug) OsveziUgao();
    OsveziSegment(true);
    OsveziSumuL();
}

void CKonstSerijaPoDlg::NaVisinu()
{
    const double v = m_edVisina.GetValue();
    if (Grupe::KaoPrikazano(m_edVisina, Linija().GetDuzinaVisine(), v)) return;
    CLinijaSerije kopija(Linija());
    // Offsets are reset and their fields opened or closed only after the new height is in the
    // line, because which of them apply depends on it. OsveziVisinu runs in either case and so
    // also undoes a refused entry.
    if (kopija.SetDuzinaVisine(v, (EtipSerije)m_eTipSerije, Tol()))
    {
        PrimeniLiniju(kopija, true);
        OsveziUgao();
        OmoguciOfsete();
        PonistiOfsete();
    }
    OsveziVisinu(true);
}

void CKonstSerijaPoDlg::NaUgao()
{
    const double v = m_edUgaoA.GetValue();
    // The field shows two decimals, so a difference below 0.01 degrees is taken as no edit.
    if (std::abs(v - Grupe::UgaoUStepenima(Linija())) < 0.01) return;
    // Brings the angle into one turn from 0: -90 degrees becomes 270 and 450 becomes 90.
    double ugao = std::fmod(v * std::numbers::pi / 180.0, 2 * std::numbers::pi);
    if (ugao < 0) ugao += 2 * std::numbers::pi;
    CLinijaSerije kopija(Linija());
    // A radial series can only point up or down. An entry of 120 degrees lies in the upper half
    // and becomes 90, an entry of 200 becomes 270, and the field shows the angle after this
    // rounding.
    if (Linija().GetRadijalno())
    {
        const bool gore = ugao < std::numbers::pi;
        if (kopija.SetUgao(gore ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2, Velicina(), Tol(), 1))
            PrimeniLiniju(kopija, true);
        m_edUgaoA.SetValue(gore ? 90.0 : 270.0, true);
        return;
    }
    if (!kopija.SetUgao(ugao, Velicina(), Tol(), 1))
    {
        OsveziUgao();
        return;
    }
    PonistiOfsete();
    PrimeniLiniju(kopija, true);
    OsveziSumuL();
    OsveziSegment(true);
}

void CKonstSerijaPoDlg::PrimeniSegmente(CLinijaSerije const& kopija, int novi)
{
    // The new line is loaded before the selection, because novi counts the segments of that line
    // and may not exist in the old one. PrimeniLiniju then refreshes the previews.
    UcitajLinijuSerije(kopija, 0);
    m_prikazLinije.IzaberiSegment(novi);
    PrimeniLiniju(kopija, true);
}

void CKonstSerijaPoDlg::PrimeniRadijalno(CLinijaSerije const& kopija)
{
    PonistiOfsete();
    PrimeniLiniju(kopija, true);
}

void CKonstSerijaPoDlg::NaSumuL()
{
    CLinijaSerije kopija;
    // False means there is no new line to apply, so the offsets and previews are left as they are.
    if (!NovaSumaL(kopija)) return;
    PonistiOfsete();
    PrimeniLiniju(kopija, false);
    OsveziSumuL();
    OsveziFn();
    OsveziSegment(true);
    OsveziUgao();
}

void CKonstSerijaPoDlg::NaL()
{
    const int k = TekuciSegment();
    const int n = static_cast<int>(Linija().GetSegmenteLS().GetSize());
    double vrednost = m_edL.GetValue();
    if (s_bProcentualno)
    {
        // A single segment is the whole length, so its percentage cannot be edited and the field
        // is written anew.
        if (n == 1)
        {
            OsveziSegment(true);
            return;
        }
        // Percentages are turned into lengths: 25 percent of a total of 800 is 200.
        vrednost *= Linija().GetSumaL(Tol(), 0) / 100.0;
    }
    // Compared within tolerance, so a value that went through the percentage and back does not
    // count as an edit.
    if (CToler::Razliciti(vrednost, Linija().GetDuzinaSegmenta(k, 0, Tol()), Tol()))
    {
        CLinijaSerije kopija(Linija());
        if (kopija.SetDuzinaSegmenta(k, vrednost, 1, Velicina(), Tol()))
        {
            if (n == 1) PonistiOfsete();
            PrimeniLiniju(kopija, false);
            OsveziSumuL();
            OsveziFn();
            OsveziRadijalno();
        }
    }
    // Runs after success, refusal and no change alike, so the field ends up showing what the line
    // holds.
    OsveziSegment(true);
}

void CKonstSerijaPoDlg::NaE()
{
    // Unlike NaN, this edit also asks for a redraw of a preview that shows the series in 3D.
    NaRazmakIliBroj(true, TekuciSegment(),
                    [this](CLinijaSerije const& nova) { PrimeniLiniju(nova, false, true); });
}

void CKonstSerijaPoDlg::NaN()
{
    NaRazmakIliBroj(false, TekuciSegment(),
                    [this](CLinijaSerije const& nova) { PrimeniLiniju(nova, false); });
}

void CKonstSerijaPoDlg::NaKatanac()
{
    Grupe::PrebaciKatanac(*this, m_prikazLinije, TekuciSegment());
}

// Handles one side: 0 left, 1 right, 2 top, 3 bottom. The field holds the total offset from the
// loaded line, and the line already contains the old one, so only the difference is applied: going
// from 5 to 8 moves the side by 3.
void CKonstSerijaPoDlg::NaOfset(int strana)
{
    UpdateData(TRUE);
    double* zapamceno[4] = {&s_dOfsetLevo, &s_dOfsetDesno, &s_dOfsetGore, &s_dOfsetDole};
    CEditDoubleWithRange& polje = m_edOfset[strana];
    if (polje.IsEmpty()) return;
    const double v = polje.GetValue();
    double& staro = *zapamceno[strana];
    if (v == staro) return;
    CLinijaSerije kopija(Linija());
    const bool horz = strana < 2;
    // The side of the vertical moves follows where the drawing cache puts the arc's middle.
    if (!CZajednickeGrupeSerije::OfsetujStranu(kopija, strana, v - staro,
                                               m_prikazLinije.DajKesh().SredinaLukaIznad(), Velicina()))
    {
        polje.SetValue(staro, true);
        return;
    }
    // Stored through the reference before the line is loaded, because the preview may ask for the
    // offsets, and DajOfsetGore and DajOfsetDole must then give the new value.
    staro = v;
    PrimeniLiniju(kopija, false);
    OsveziSumuL();
    OsveziFn();
    OsveziSegment(true);
    // A horizontal move can change the angle of the line and a vertical one its height, so only
    // the matching field is refreshed. OsveziOfsete at the end also works out anew whether the
    // sides still agree.
    if (horz)
        OsveziUgao();
    else
        OsveziVisinu(true);
    OsveziOfsete();
}

void CKonstSerijaPoDlg::NaOfsetSvi()
{
    double v = 0;
    if (!NoviOfsetSvih(m_edOfset[4], s_dOfsetSvi, v)) return;
    CLinijaSerije kopija(Linija());
    double* const ofseti[4] = {&s_dOfsetLevo, &s_dOfsetDesno, &s_dOfsetGore, &s_dOfsetDole};
    // Sides whose fields are disabled take no part, which leaves out left and right for a circle
    // and the top for a line without height. The bottom is passed as open at all times.
    const bool otvorene[4] = {::IsWindowEnabled(m_edOfset[0].m_hWnd) != 0,
                              ::IsWindowEnabled(m_edOfset[1].m_hWnd) != 0,
                              ::IsWindowEnabled(m_edOfset[2].m_hWnd) != 0, true};
    if (!CZajednickeGrupeSerije::OfsetujSve(kopija, v, s_dOfsetSvi, ofseti, otvorene,
                                            m_prikazLinije.DajKesh().SredinaLukaIznad(), Velicina()))
    {
        // A refused common offset puts the previous content back into the field, and the line is
        // not replaced.
        PrikaziOfsetSvih(m_edOfset[4], s_dOfsetSvi);
        return;
    }
    s_dOfsetSvi = v;
    PrimeniLiniju(kopija, false);
    OsveziSumuL();
    OsveziFn();
    OsveziSegment(true);
    OsveziUgao();
    OsveziOfsete();
    OsveziVisinu(true);
}

void CKonstSerijaPoDlg::NaZahtev(int zahtev)
{
    UpdateData(TRUE);
    // Requests 3 and 4 bring back a length, so percent mode is left before the dialog closes.
    if (zahtev == 3 || zahtev == 4) s_bProcentualno = 0;
    m_nZahtevZaUnos = zahtev;
    // The dialog ends with IDCANCEL here too; the number in m_nZahtevZaUnos distinguishes a
    // request from giving up. OnCancel is not called, so typical bars that were added remain.
    EndDialog(IDCANCEL);
}

void CKonstSerijaPoDlg::NaObostrano()
{
    int obostrano = Grupe::KlikTrostanjsko(m_chkObostrano, s_bObostrano);
    // For several series the option may be ticked only if each of them has a height. The first one
    // with height 0 ends the search and takes the tick away again.
    if (obostrano && ViseSerija())
    {
        CBaseManager mgr;
        for (int i = 0; obostrano && i < m_aIdSerija.GetSize(); ++i)
            if (auto* s = dynamic_cast<AKonstSerijaPresek*>(mgr.getentR(m_aIdSerija[i])))
            {
                if (s->GetLinijaSerije().GetDuzinaVisine() == 0) obostrano = 0;
                mgr.closeent(s);
            }
        s_bObostrano = obostrano;
        m_chkObostrano.SetCheck(obostrano ? BST_CHECKED : BST_UNCHECKED);
    }
    m_pSerija->SetObostrano(obostrano);
    RedrawSekcije(true);
}

void CKonstSerijaPoDlg::NaStiloveIzDijaloga()
{
    CString stil = m_pSerija->GetStilKotiranja();
    // The working series keeps its style unless the style dialog reports a new one.
    if (Grupe::StilIzDijaloga(m_cbStil, KlasaStila(), stil)) m_pSerija->SetStilKotiranja(stil);
    RedrawSekcije(false);
}

void CKonstSerijaPoDlg::NaIzgled()
{
    const auto vrsta = m_eTipSerije == eKonstSerijaUPoduznomPreseku
                           ? CParametriPrikazaEntiteta::evpSerijaUPoduznomPreseku
                           : CParametriPrikazaEntiteta::evpSerijaUPoprecnomPreseku;
    Grupe::IzgledIzDijaloga(m_parametriPrikaza, kMaskaIzgleda, vrsta, !m_bEdit, *m_pSerija);
    RedrawSekcije(false);
}

void CKonstSerijaPoDlg::NaIzborCrta()
{
    if (UzmiCrte(m_eTipSerije)) RedrawSekcije(false);
}

void CKonstSerijaPoDlg::NaVrstuPrikaza(int id)
{
    const bool pozicija = id == kVrstaPrikazaPozicije;
    CComboBox& kombo = pozicija ? m_cbVrstaPrikazaPozicije : m_cbVrstaPrikazaSerije;
    CEditWithCmndGCpresekPrikaz& prikaz = pozicija ? m_prikazPozicije : m_prikazSerije;
    const int izbor = kombo.GetCurSel();
    const int poPozicije[3] = {CEditWithCmndGCpresekPrikaz::kGeometrijaPozicije,
                               CEditWithCmndGCpresekPrikaz::kSipkeIzOplate,
                               CEditWithCmndGCpresekPrikaz::kSveSipke};
    const int poSeriji[2] = {CEditWithCmndGCpresekPrikaz::kPrikazSerije,
                             CEditWithCmndGCpresekPrikaz::k3DPrikazSerije};
    // The position combo offers three kinds and the series combo two. No selection (-1) is
    // ignored, and the ranges must match the strings added in Inicijalizuj.
    if (izbor < 0 || izbor >= (pozicija ? 3 : 2)) return;
    const int vrsta = pozicija ? poPozicije[izbor] : poSeriji[izbor];
    prikaz.PostaviNacinPrikaza(vrsta);
    // The 3D view starts from its default direction, while the flat kinds drop any rotation left
    // by it.
    if (vrsta == CEditWithCmndGCpresekPrikaz::k3DPrikazSerije)
        prikaz.OrbitResetToDefault3DView();
    else
        prikaz.OrbitReset();
    prikaz.AzurirajOrbitu();
    prikaz.RequestRedraw();
    (pozicija ? s_nPrikazPozicije : s_nPrikazSerije) = prikaz.DajNacinPrikaza();
}

void CKonstSerijaPoDlg::OnEnumChosen(int id, int value)
{
    if (NaSpojnicu(id, value)) RedrawSekcije(false);
    if (id != kKruzici) return;
    m_nKruzici = value;
    // m_nKruzici is kept for either type, but the working series gets the circles only in
    // longitudinal section.
    if (m_eTipSerije == eKonstSerijaUPoduznomPreseku) m_pSerija->PostaviKruzicheOkoOse(value);
    if (m_prikazSerije.m_hWnd) m_prikazSerije.RequestRedraw();
}

void CKonstSerijaPoDlg::OnEditNKillFocus(int id)
{
    switch (id)
    {
    case kOfsetLevo:
        NaOfset(0);
        break;
    case kOfsetDesno:
        NaOfset(1);
        break;
    case kOfsetGore:
        NaOfset(2);
        break;
    case kOfsetDole:
        NaOfset(3);
        break;
    case kOfsetSvi:
        NaOfsetSvi();
        break;
    default:
        CLinijaSerijeDlgOsnova::OnEditNKillFocus(id);
        break;
    }
}

// Copies the dialog's state into a series of the database, new or edited. The line, the pointers
// and the angle come from the working series, the rest from the dialog's own values and controls.
void CKonstSerijaPoDlg::UpisiVrednosti(AKonstSerijaPresek& s, CString const& stil)
{
    s.SetLinijaSerije(Linija());
    s.SetSpecifikacija(s_bSpecifikacija);
    s.SetObostrano(s_bObostrano);
    s.PostaviRucnoPodesavanjePrikaza(s_bRucnoPodesavanje);
    s.SetPrikazSaDebljinom(m_parametriPrikaza.m_nPrikazSaDebljinom);
    s.SetPrikazZaobljen(m_parametriPrikaza.m_bPrikazZaobljen);
    m_parametriPrikaza.PrebaciUInstSopstvenePodatkePrikaza(s);
    s.SetKoefVelKote(m_parametriPrikaza.m_dKoefVelKote);
    // A pointer type is written only where the position has a connector at that end; otherwise the
    // series keeps what it has.
    if (m_bSpojnicaPoc) s.PostaviTipPokazivaca(1, m_pSerija->DajTipPokazivaca(1));
    if (m_bSpojnicaKraj) s.PostaviTipPokazivaca(2, m_pSerija->DajTipPokazivaca(2));
    s.SetKomentar(Grupe::Komentar(m_cbKomentar));
    // An empty name means no style was chosen, and the series keeps its own.
    if (!stil.IsEmpty()) s.SetStilKotiranja(stil);
    if (m_eTipSerije == eKonstSerijaUPoduznomPreseku)
    {
        s.SetUgao(m_pSerija->GetUgao());
        s.SetOkoYose(m_pSerija->GetOkoYose());
        s.PostaviKruzicheOkoOse(m_nKruzici);
    }
}

void CKonstSerijaPoDlg::UpisiIzmene()
{
    const CString stil = Grupe::IzabraniTekst(m_cbStil);
    // Several series get only the settled values: a connector or circle index below 0 stands for
    // differing values and is not written. Their lines and positions are not touched.
    if (ViseSerija())
    {
        UpisiSerije<AKonstSerijaPresek>(
            m_chkRucnoPodesavanje, Grupe::Komentar(m_cbKomentar), stil, m_bSpojnicaPoc && m_nSpojnicaPoc >= 0,
            m_bSpojnicaKraj && m_nSpojnicaKraj >= 0,
            [this](AKonstSerijaPresek& s)
            {
                if (m_nKruzici >= 0 && dynamic_cast<CKonstSerijaUpoduznomPreseku*>(&s))
                    s.PostaviKruzicheOkoOse(m_nKruzici);
            });
        return;
    }
    CBaseManager mgr;
    auto* s = dynamic_cast<AKonstSerijaPresek*>(mgr.getentW(m_aIdSerija[0]));
    if (!s) return;
    UpisiVrednosti(*s, stil);
    // The parent is read while the series is open for writing. The series is closed before
    // PromenaPozicijeEntitetaBezBrisanja is called on the same id.
    const CId roditelj = s->GetParent();
    mgr.closeent(s);
    // Another row moves the series there; the position it leaves stays.
    if (!m_idPozicija.IsNull() && roditelj != m_idPozicija)
        CManagerZaPromenuPozicija::PromenaPozicijeEntitetaBezBrisanja(mgr, m_idPozicija, m_aIdSerija[0]);
    if (CDokument* d = CDokument::getW(mgr))
    {
        // The position of the series becomes the document's current one; if no row is chosen, it
        // is the parent the series already had.
        d->SetTekucaPozicija(m_idPozicija.IsNull() ? roditelj : m_idPozicija);
        mgr.closeobj(d);
    }
}

void CKonstSerijaPoDlg::NapraviNovuSeriju()
{
    AKonstSerijaPresek* nova = nullptr;
    // A separate object of the same class goes to the database. The working series cannot be used
    // for that, since the destructor deletes it.
    if (dynamic_cast<CKonstSerijaUpoduznomPreseku*>(m_pSerija))
        nova = new CKonstSerijaUpoduznomPreseku;
    else
        nova = new CKonstSerijaUpoprecnomPreseku;
    const CString stil = Grupe::IzabraniTekst(m_cbStil);
    UpisiVrednosti(*nova, stil);
    // Unlike an edited series, a new one gets the style even if its name is empty.
    nova->SetStilKotiranja(stil);
    CBaseManager mgr;
    if (CDokument* d = CDokument::getW(mgr))
    {
        d->SetTekucaPozicija(m_idPozicija);
        mgr.closeobj(d);
    }
    m_idNoveSerije = Grupe::DodajSeriju(mgr, m_idPozicija, nova);
}

void CKonstSerijaPoDlg::OnOK()
{
    UpdateData(TRUE);
    // Tells the caller that the dialog was really finished and no value is waiting to be entered.
    m_nZahtevZaUnos = 0;
    const CString stil = Grupe::IzabraniTekst(m_cbStil);
    // The chosen style is recorded as the default for this class of series and, when editing,
    // passed to the style manager, before the series themselves are written.
    if (!stil.IsEmpty())
    {
        if (m_bEdit) m_menadzerStilaKote.AzurirajStiloveKota(stil);
        CDefaultStilKoteEntiteta::Objekat().Postavi(KlasaStila(), stil, 0);
    }
    if (m_bEdit)
        UpisiIzmene();
    else
        NapraviNovuSeriju();
    EndDialog(IDOK);
}

void CKonstSerijaPoDlg::OnCancel()
{
    // The positions created for typical bars are handed over together with their placements, so
    // that giving up can deal with them.
    OdustaniSaTipskim(m_nizNovihPozicija, m_nizTransformacija);
}

void CKonstSerijaPoDlg::PrecrtajZbog(bool stil)
{
    RedrawSekcije(stil);
}

bool CKonstSerijaPoDlg::NaKombo(int id)
{
    if (id != kVrstaPrikazaPozicije && id != kVrstaPrikazaSerije) return CLinijaSerijeDlgOsnova::NaKombo(id);
    NaVrstuPrikaza(id);
    return true;
}

BOOL CKonstSerijaPoDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    // Only button clicks are handled below; other notifications, such as a combo selection, go to
    // the base class.
    if (kod != BN_CLICKED) return CLinijaSerijeDlgOsnova::OnCommand(wParam, lParam);
    switch (id)
    {
    case kUgao:
        SledeciUgao();
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    // The button ids and the request numbers are two separate series: button 4 makes request 2 and
    // button 7 makes request 4. PrimeniZahtev expects the request numbers.
    case 4:
        NaZahtev(2);
        return TRUE;
    case 3:
        NaZahtev(3);
        return TRUE;
    case 7:
        NaZahtev(4);
        return TRUE;
    case 5:
        NaZahtev(5);
        return TRUE;
    case 6:
        NaZahtev(6);
        return TRUE;
    case kSpecifikacija:
        Grupe::KlikTrostanjsko(m_chkSpecifikacija, s_bSpecifikacija);
        return TRUE;
    case kObostrano:
        NaObostrano();
        return TRUE;
    case kRucnoPodesavanje:
        Grupe::KlikTrostanjsko(m_chkRucnoPodesavanje, s_bRucnoPodesavanje);
        // For several series the value stays in the dialog alone, and the button for choosing the
        // drawn bars remains disabled, since it works on one line.
        if (!ViseSerija()) m_pSerija->PostaviRucnoPodesavanjePrikaza(s_bRucnoPodesavanje);
        Omoguci(10007, s_bRucnoPodesavanje && !ViseSerija());
        RedrawSekcije(false);
        return TRUE;
    default:
        return CLinijaSerijeDlgOsnova::OnCommand(wParam, lParam);
    }
}

// A position qualifies if it is constant and its bar has polyline or circle geometry. The position
// list and the search for formworks use this same test, so a formwork that is offered has at least
// one row to show.
bool CKonstSerijaPoDlg::JeLiPozicijaZaSerijuUPreseku(CId const& pozicija)
{
    CBaseManager mgr;
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
    if (!p) return false;
    const int tip = p->GetGeometrijuSipke().GetTip();
    // Evaluated before closeobj, because the object must not be used once it is closed.
    const bool da = p->Konstantna() && (tip == tgsPoli || tip == tgsKrug);
    mgr.closeobj(p);
    return da;
}

void CKonstSerijaPoDlg::NadjiOplateSaPozicijamaZaSeriju(OCArray<CId>& oplate)
{
    CZajednickeGrupeSerije::NadjiOplate(oplate, JeLiPozicijaZaSerijuUPreseku);
}

bool CKonstSerijaPoDlg::PostojiPozicijaZaSerijuUPreseku()
{
    OCArray<CId> oplate;
    NadjiOplateSaPozicijamaZaSeriju(oplate);
    return oplate.GetSize() > 0;
}

void CKonstSerijaPoDlg::ObrisiPozicije(OCArray<CId> const& pozicije)
{
    CBiracOplateIPozicije::ObrisiPozicije(
        std::vector<CId>(pozicije.GetData(), pozicije.GetData() + pozicije.GetSize()));
}
