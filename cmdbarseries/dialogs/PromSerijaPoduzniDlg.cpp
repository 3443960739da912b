/*
 * Runs the dialog that creates or edits variable bar series in longitudinal section. The user's
 * changes go into a working series and a working position, and the edited or new series is written
 * only in OnOK. A request for a value picked outside the dialog closes it with the request number
 * kept; the next showing goes through Pokreni, which applies the value and fills the controls
 * again without reloading the position. Handlers follow one pattern: change a copy of the line or
 * area, hand it over if accepted, refill the area preview's cache, then redraw and reapply the
 * enabling rules. Flags and offsets with the s_ prefix are static and so outlive a single dialog
 * object.
 */
#include "cmdbarseries/dialogs/PromSerijaPoduzniDlg.h"
#include "cmdbarseries/dialogs/KonstSerijaPoDlg.h"
#include "cmdbarseries/dialogs/ListaPozicijaSerije.h"
#include "cmdbarseries/dialogs/SegmentSerijeUDijalogu.h"
#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"
#include "command/positions/BiracOplateIPozicije.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "gfxcontext/CrtezSipke.h"
#include "settings/EntityDrawSettings.h"
#include "cmdbarseries/dialogs/ZajednickeGrupePromSerije.h"
#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"
#include "coresvc/Translator.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "host/HostAppServices.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ManagerZaPromenuVarijabilnostiPozicija.h"
#include "entitystore/PodaciZaDCCrtanjeSerije.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "uicontrols/StavrixMessageBox.h"
#include "coresvc/ZaPrevod.h"
#include "ui/DialogTemplate.h"
#include "ui/System.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace
{
typedef CZajednickeGrupeSerije Grupe;
template <class T> using SZajednicko = CZajednickeGrupeSerije::SZajednicko<T>;

const CToler& Tol()
{
    return CToler::gDefltTol;
}

// Gives null when there is no working database, so callers test the result; a document they do get
// must be closed through the same manager.
CDokument const* Dokument(CBaseManager& mgr)
{
    return acdbHostApplicationServices()->workingDatabase() ? CDokument::getR(mgr) : nullptr;
}

// The display bits the appearance dialog edits for a series in section.
constexpr int kMaskaIzgleda = 0x780;

} // namespace

// Lays out the template in code. The numbers given here are the ids that DoDataExchange binds and
// that the enabling rules switch, so an id changed here has to be changed there too.
void CPromSerijaPoduzniDlg::RegistrujResurse(HINSTANCE module)
{
    CSerijaDlgOsnova::CSablon s(CPromSerijaPoduzniDlg::IDD,
                                ZA_PREVOD(L"Promenljiva serija u poduznom preseku"), 663, 428, 50);

    // Left column: positions, ends, comment, appearance, the area and its segments.
    s.OplataIListaOblasti(38, 14, 42, 136, 180, 80);
    s.DodajPotvrdu(23075, ZA_PREVOD(L"Rucno podesavanje prikaza"), 7, 212, 120);
    s.DodajDugme(10008, L"", 130, 210, 26);
    s.KomentarOblasti(226);
    s.DodajGrupu(ZA_PREVOD(L"Izgled"), 180, 226, 72, 30);
    s.DodajDugme(23101, L"", 185, 236, 40);
    s.DodajPregled(CPromSerijaPoduzniDlg::kPrikazOblasti, 7, 278, 245, 78);
    s.SegmentiOblasti(358, 66, 50);
    s.DodajTekst(1113, ZA_PREVOD(L"Suma L ="), 140, 396, 110);

    // Middle column: the two bar previews, quantity and dimension style.
    s.PrikaziSipkiOblasti(25, 153, 203, 153);
    s.KolicinaOblasti(358, 120, 66, 368, 380, 396);
    s.DodajGrupu(ZA_PREVOD(L"Stil kotiranja"), 384, 358, 120, 30);
    s.DodajKombo(1032, 389, 369, 86);
    s.DodajDugme(22008, L"", 478, 368, 20);

    // Right column: the law of change, the offsets and the adjustments.
    s.FunkcijaPromeneOblasti(130, 24, 80, 94);
    // The overlap label and its field serve bars that aren't polylines; OsveziOznakeZakona shows
    // or hides the pair by the bar's kind.
    s.DodajTekst(1136, ZA_PREVOD(L"Preklop ="), 515, 112, 40, 0);
    s.DodajPolje(1122, 557, 110, 50, 0);
    s.OfsetiURedu(510, 136);
    s.Podesavanje(510, 210);
    s.Registruj(module, 540, 406);
}

// The base receives the static offsets up and down by reference, so it reads their current values
// whenever a preview asks. The working series and position are created here, belong to the dialog
// and live until its destructor.
CPromSerijaPoduzniDlg::CPromSerijaPoduzniDlg(CWnd* parent)
    : COblastSerijeDlgOsnova(IDD, parent, kIzborCrta, this, s_dOfsetU, s_dOfsetD),
      m_edOfset{CEditDoubleWithRange(this), CEditDoubleWithRange(this), CEditDoubleWithRange(this),
                CEditDoubleWithRange(this), CEditDoubleWithRange(this)},
      m_edBrojSerija(this), m_edZakon{CEditDoubleWithRange(this), CEditDoubleWithRange(this),
                                      CEditDoubleWithRange(this), CEditDoubleWithRange(this)},
      m_edPreklop(this), m_cbOplata(this), m_btnKruzici(this), m_pSerija(new CPromSerijaUpoduznomPreseku),
      m_pPozicija(new CVarPozicijaSipke)
{
}

CPromSerijaPoduzniDlg::~CPromSerijaPoduzniDlg()
{
    delete m_pSerija;
    delete m_pPozicija;
}

// Uses the same mode 2 that ModListe gives for a new series, with an empty id because no position
// is the series' own yet.
void CPromSerijaPoduzniDlg::NadjiOplateSaPodobnimPozicijama(OCArray<CId>& oplate)
{
    CZajednickeGrupeSerije::NadjiOplate(oplate,
                                        [](CId const& pozicija) {
                                            return CZajednickeGrupePromSerije::PodobnaPozicija(
                                                pozicija, ePromSerijaUPoduznomPreseku, 2, CId());
                                        });
}

void CPromSerijaPoduzniDlg::DoDataExchange(CDataExchange* dx)
{
    COblastSerijeDlgOsnova::DoDataExchange(dx);
    DDX_Control(dx, kVrstaPrikazaGore, m_cbPrikazGore);
    DDX_Control(dx, kVrstaPrikazaDole, m_cbPrikazDole);
    DDX_Control(dx, kUgao, m_btnUgao);
    for (int i = 0; i < 5; ++i)
        DDX_Control(dx, kOfset[i], m_edOfset[i]);
    DDX_Control(dx, kRucnoPodesavanje, m_chkRucnoPodesavanje);
    DDX_Control(dx, 1011, m_chkOkoX);
    DDX_Control(dx, 1012, m_chkOkoY);
    DDX_Control(dx, kBrojSerija, m_edBrojSerija);
    for (int i = 0; i < 4; ++i)
        DDX_Control(dx, kZakon[i], m_edZakon[i]);
    DDX_Control(dx, kPreklop, m_edPreklop);
    DDX_Control(dx, kOplata, m_cbOplata);
    DDX_Control(dx, kKruzici, m_btnKruzici);
    DDX_Check(dx, 1009, s_bProcentualno);
    DDX_Check(dx, 1013, s_bPreuzmiSaCrteza);
}

BOOL CPromSerijaPoduzniDlg::OnInitDialog()
{
    Otvori(1, false);
    m_btnUgao.SetIcon(CButtonST::hIconPromenaUgla);
    Grupe::PripremiSpojnice(m_btnSpojnicaPoc, m_nSpojnicaPoc, m_btnSpojnicaKraj, m_nSpojnicaKraj);
    // The places of the offset edits are noted before Pokreni runs, because RasporediOfsete moves
    // the edits among these places and needs the original ones.
    ZapamtiMestaOfseta(kOfset);
    OCArray<CId> oplate;
    // An edited series already has its position, so the search for formworks is made only for a
    // new one; when it finds none, the start is put off.
    if (!m_bEdit) NadjiOplateSaPodobnimPozicijama(oplate);
    if (m_bEdit || oplate.GetSize() > 0) return Pokreni();

    // With no usable position the dialog opens with these controls off. Placing a typical bar in
    // TipskaSipka turns them on again and makes the start that was skipped here.
    const int kontrole[] = {1109,  1110,  1124, 1072,  1009,  3,     10003, 10004, 23001, 23013, 23004,
                            23010, 23007, 1116, 1117,  1120,  1121,  9,     10,    11,    12,    10001,
                            1000,  22009, 1011, 1012,  10006, 23016, 23017, 1013,  1071,  1008,  23075,
                            10008, 23079, 1032, 22008, 1020,  1015,  10007, IDOK,  1126};
    Iskljuci(kontrole);
    m_btnKruzici.ShowWindow(SW_HIDE);
    return TRUE;
}

// Fills the dialog both on the first showing and when it returns from a request. Only the first
// showing may reset offsets, take defaults and load the position; on a return the working objects
// already hold the user's changes. TipskaSipka calls it too, once a first usable position exists.
BOOL CPromSerijaPoduzniDlg::Pokreni()
{
    const bool prvo = m_nZahtevZaUnos == 0;
    const bool vise = ViseSerija() != 0;
    if (prvo)
    {
        // Offsets are counted from the area as it stands on the first showing, so they start at
        // zero here and must keep their values when the dialog comes back from a request.
        s_dOfsetL = s_dOfsetR = s_dOfsetU = s_dOfsetD = s_dOfsetSvi = 0.0;
        // The reference outline of the bar previews: the area as the series places it.
        CPoliLinija3d kontura;
        (m_pSerija->GetOriginalna() ? m_pPozicija->GetOblastSerije() : m_pSerija->GetOblastSerije())
            .GetKaoPoli3d(kontura, Tol());
        kontura.Transformisi(m_pSerija->GetTransformSkal());
        m_prikazGore.PostaviPocetnuKonturu(kontura);
        m_prikazDole.PostaviPocetnuKonturu(kontura);
    }
    m_btnIzgled.ShowWindow(vise ? SW_HIDE : SW_SHOW);
    // The picked value is applied before the controls are filled, so the segment, law and sum
    // shown further down already include it.
    if (!prvo) PrimeniZahtev();
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikazGore, &m_prikazDole})
    {
        p->OrbitUkljuci(53, 7);
        p->Orbit_SetVertical(1);
    }

    m_dMpj = Grupe::MetaraPoJedinici();
    // The number of decimals isn't only for display: NaZakon uses it as well, to tell a typed
    // value from one that was merely rounded for showing.
    m_nDecimale = Grupe::BrojDecimalaDuzina(m_dMpj);
    for (CEditDoubleWithRange* e :
         {&m_edL, &m_edE, &m_edZakon[0], &m_edZakon[1], &m_edZakon[2], &m_edZakon[3], &m_edPreklop})
        e->SetFormat(CEditDoubleWithRange::Fixed, m_nDecimale);
    for (CEditDoubleWithRange& e : m_edOfset)
    {
        e.SetFormat(CEditDoubleWithRange::Fixed, m_nDecimale);
        e.DisableRangeChecking();
    }
    m_edBrojSerija.SetRange(1, 1000);

    // Several edited series or one get their style settled by ZajednickiStil. A new series takes
    // the default style and the last used manual setting, and only on the first showing, so a
    // later choice isn't overwritten.
    if (m_bEdit)
        ZajednickiStil(kKlasaStila);
    else if (prvo)
    {
        Grupe::PostaviPodrazumevaniStil(*m_pSerija, kKlasaStila);
        m_pSerija->PostaviRucnoPodesavanjePrikaza(s_bRucnoPodesavanje);
    }

    if (vise)
    {
        // With several series, controls that describe one line, one law or one position have no
        // single value to show and go off; the rest are filled with what the series have in
        // common.
        const int pojedinacne[] = {1109,  1110,  1124,  1072,  10008, 1009, 3,     10003, 10004, 23001, 23013,
                                   23004, 23010, 23007, 10005, 1116,  1117, 1120,  1121,  9,     10,    11,
                                   12,    10001, 1000,  22009, 1011,  1012, 10006, 23016, 23017, 1013,  1015};
        Iskljuci(pojedinacne);
        ZajednickaPodesavanja();
    }
    else
    {
        if (prvo)
        {
            s_dOfsetSvi = 0.0;
            m_nKruzici = m_pSerija->DajKruzicheOkoOse();
            // A stored value without a bitmap on the button would have nothing to show, so it
            // becomes 0. With 4 bitmaps, 0 to 3 are kept, while -1 or 4 turns into 0.
            if (m_nKruzici < 0 || m_nKruzici >= m_btnKruzici.BitmapCount()) m_nKruzici = 0;
        }
        Grupe::PocetniIzgled(m_parametriPrikaza, CParametriPrikazaEntiteta::evpSerijaUPoduznomPreseku,
                             m_bEdit != 0, *m_pSerija);
        OsveziSumuL();
        PrikaziSegmentIKolicinu(s_bSpecifikacija, s_bObostrano);
        m_chkRucnoPodesavanje.SetCheck(s_bRucnoPodesavanje ? BST_CHECKED : BST_UNCHECKED);
        OsveziOfsete();
        m_edBrojSerija.SetValue(m_pSerija->GetBrojSerija(), true);
        Omoguci(kBrojSerija, s_bSpecifikacija != 0);
    }
    m_btnKruzici.SetEnumSource(&m_nKruzici);
    m_btnKruzici.PostaviOsveziRoditelja(0);
    NapraviListu();
    Grupe::PopuniKomentare(m_cbKomentar, m_strKomentar, m_nKomentar, prvo);
    Grupe::PopuniStilove(m_cbStil, kKlasaStila, m_pSerija->GetStilKotiranja());

    // The view kinds kept by all variable series dialogs.
    m_prikazGore.PostaviNacinPrikaza(CZajednickeGrupePromSerije::s_nPrikaz1105);
    m_prikazDole.PostaviNacinPrikaza(CZajednickeGrupePromSerije::s_nPrikaz1107);
    CZajednickeGrupePromSerije::PopuniVrstePrikaza(m_cbPrikazGore, m_cbPrikazDole);

    if (!prvo)
        OsveziOznakeZakona();
    else
        PocetnaOplata(vise, NadjiOplateSaPodobnimPozicijama, false);
    m_prikazGore.PostaviOplatu(m_idOplata);
    m_prikazDole.PostaviOplatu(m_idOplata);
    PrimeniPraviloZamene();
    if (!vise)
    {
        m_chkOkoX.SetCheck(m_pSerija->GetOkoXose() ? BST_CHECKED : BST_UNCHECKED);
        m_chkOkoY.SetCheck(m_pSerija->GetOkoYose() ? BST_CHECKED : BST_UNCHECKED);
        NapuniListuPozicija(m_idOplata, m_idPozicija);
        NapuniListuOplata();
        // The position is loaded only on the first showing. On a return from a request
        // PrekopirajBitneClanove would overwrite the working position, and the laws changed so far
        // would be lost.
        if (prvo && !m_idPozicija.IsNull())
        {
            PromenaPozicije(m_idPozicija);
            ProcitajSpojnice();
        }
        // The laws have to be in place before the OK rule is applied, because a defining series is
        // accepted only when they fit its area and line.
        OsveziZakon(false);
        PrimeniOkPravilo();
        // The combos were set above by PopuniVrstePrikaza; running their handlers here brings each
        // preview's view and orbit into line with the selection.
        NaVrstuPrikaza(kVrstaPrikazaGore);
        NaVrstuPrikaza(kVrstaPrikazaDole);
    }
    AzurirajOrbite();
    if (!vise)
    {
        OsveziDugmeSpojnice(1, true);
        OsveziDugmeSpojnice(2, true);
    }
    RasporediOfsete();
    PrimeniPraviloIzboraCrta();
    return TRUE;
}

// Takes over a line and area given from outside. For a defining series the working position must
// get them too, since its laws are judged against them. The kind of display is set before the
// cache is filled.
void CPromSerijaPoduzniDlg::PostaviLinijuIOblastSerije(CLinijaSerije const& linija,
                                                       COblastSerije const& oblast)
{
    m_pSerija->SetLinijaSerije(linija);
    m_pSerija->SetOblastSerije(oblast);
    if (m_pSerija->GetOriginalna()) m_pPozicija->SetOblastLinijuSerije(oblast, linija, 1, 0);
    m_prikazOblasti.SetTipPrikaza(ePromSerijaUPoduznomPreseku);
    m_prikazGore.PostaviVrstuSerije(ePromSerijaUPoduznomPreseku);
    m_prikazDole.PostaviVrstuSerije(ePromSerijaUPoduznomPreseku);
    m_prikazOblasti.NapuniKesh(linija, oblast);
}

// Copies data only when exactly one series is edited. With several, UrediJednuSeriju returns false
// after noting their ids, and their common values are read later in ZajednickaPodesavanja. The
// couplers are read last, because they are looked up by the parent position that the copying sets.
void CPromSerijaPoduzniDlg::PostaviSerijeZaIzmenu(CArray<CId> const& ids)
{
    m_prikazOblasti.SetTipPrikaza(ePromSerijaUPoduznomPreseku);
    m_prikazGore.PostaviVrstuSerije(ePromSerijaUPoduznomPreseku);
    m_prikazDole.PostaviVrstuSerije(ePromSerijaUPoduznomPreseku);
    if (UrediJednuSeriju(ids, *m_pSerija, false, s_bSpecifikacija, s_bObostrano,
                         [this](CPromSerijaUpoduznomPreseku& s, COblastSerije const&)
                         {
                             s_bRucnoPodesavanje = s.DajRucnoPodesavanjePrikaza() ? 1 : 0;
                             m_nKruzici = s.DajKruzicheOkoOse();
                         }))
        ProcitajSpojnice();
}

ASerija* CPromSerijaPoduzniDlg::DajSeriju()
{
    return m_pSerija;
}

void CPromSerijaPoduzniDlg::CrtajSeriju(CCmndGfxContext* gc)
{
    CZajednickeGrupePromSerije::CrtajSeriju<CPodaciZaDCCrtanjePSPod>(*m_pSerija, m_pPozicija, m_bEdit, gc);
}

// The value -1 stands for no colour of its own: it is returned for several series, and when the
// appearance doesn't ask for the series' own colour.
int CPromSerijaPoduzniDlg::DajBojuSerije()
{
    if (ViseSerija() || !m_parametriPrikaza.m_bFarbajSopstvenomBojom) return -1;
    return m_parametriPrikaza.GetBoja();
}

// Makes a circular bar with another overlap, and refuses other shapes. When both overlaps are
// above the tolerance, the radius changes in proportion: r = 100 with overlap 200 changed to 300
// gives r = 150. If either is practically zero there is no ratio to use and the radius stays.
bool CPromSerijaPoduzniDlg::NoviKrug(CGeometrijaSipke const& stari, double preklop, CToler const& tol,
                                     CGeometrijaSipke& novi)
{
    if (stari.GetTip() != tgsKrug) return false;
    double r = stari.GetPoluprecnikKruga();
    const double stariPreklop = stari.GetDuzinaPreklopa();
    if (stariPreklop > tol.GetTackaToler() && preklop > tol.GetTackaToler()) r = r * preklop / stariPreklop;
    const double obim = 2.0 * std::numbers::pi * r;
    // The overlap is held below 0.9 of the circumference. With r = 100 and no old overlap the
    // circumference is about 628.3 and the limit 565.5, so a typed 600 becomes about 564.9. The
    // factor 0.899 keeps the result under the limit it was tested against.
    if (CToler::VeciJednak(preklop, 0.9 * obim, tol)) preklop = 0.899 * obim;
    // The old geometry is copied first, so whatever SetKrug doesn't set is carried over from it.
    novi = stari;
    return novi.SetKrug(CTacka(0, 0, 0), CTacka(r, 0, 0), preklop, CVektor(0, 0, 1)) != 0;
}

bool CPromSerijaPoduzniDlg::PromeniPreklop(double preklop)
{
    // A full copy, not a reference, because the geometry is replaced below and must be put back if
    // the position's own overlap check refuses the new circle.
    const CGeometrijaSipke sacuvana = m_pPozicija->GetGeometrijuSipke();
    CGeometrijaSipke nova;
    if (!NoviKrug(sacuvana, preklop, CToler::gDefltTol, nova)) return false;
    m_pPozicija->SetGeometrijuSipke(nova);
    if (m_pPozicija->ProveraPreklopaKruznih()) return true;
    m_pPozicija->SetGeometrijuSipke(sacuvana);
    return false;
}

// Only a single defining series can block OK, since its laws become the position's. Several
// series, or one that merely uses a position, are accepted here whatever the working laws are.
bool CPromSerijaPoduzniDlg::OkOmogucen() const
{
    if (m_pSerija->GetOriginalna() && !(m_bEdit && m_aIdSerija.GetSize() > 1))
        return m_pPozicija->DaLiOdgovaraFunkciji() != 0;
    return true;
}

// Loads a position into the working copy and moves the working series onto it. It changes the data
// first and stops there if the window doesn't exist yet, so it can also be called before the
// dialog is shown.
void CPromSerijaPoduzniDlg::PromenaPozicije(CId const& pozicija)
{
    // The segments listed as taken from the drawing refer to the bar of the previous position and
    // mean nothing for the new one.
    m_aSegmentiSaCrteza.RemoveAll();
    CBaseManager mgr;
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
    if (!p) return;
    if (DefinisanjeNaPoziciji(mgr, *p, pozicija, s_bSpecifikacija))
        m_pSerija->SetSpecifikacija(s_bSpecifikacija);
    m_idPozicija = pozicija;
    m_pSerija->SetParent(pozicija);
    m_pPozicija->PrekopirajBitneClanove(p);
    // This has to follow the copying, which would overwrite it. A constant position that the
    // series will define gets the series' area and line, so that the laws have something to vary
    // over.
    if (p->Konstantna() && m_pSerija->GetOriginalna())
        m_pPozicija->SetOblastLinijuSerije(m_pSerija->GetOblastSerije(), m_pSerija->GetLinijaSerije(), 1, 0);
    // Everything needed from p has been copied by now; the refreshing below works on the working
    // objects and opens entities itself.
    mgr.closeobj(p);
    m_prikazGore.PostaviTekuciSegment(0);
    m_prikazDole.PostaviTekuciSegment(0);
    if (!m_hWnd) return;
    const bool definise = m_pSerija->GetOriginalna() != 0;
    Omoguci(kSpecifikacija, definise);
    Omoguci(kBrojSerija, CZajednickeGrupePromSerije::OmogucenBrojSerija(definise, s_bSpecifikacija != 0));
    m_chkSpecifikacija.SetCheck(s_bSpecifikacija ? BST_CHECKED : BST_UNCHECKED);
    m_chkOkoX.SetCheck(m_pSerija->GetOkoXose() ? BST_CHECKED : BST_UNCHECKED);
    m_chkOkoY.SetCheck(m_pSerija->GetOkoYose() ? BST_CHECKED : BST_UNCHECKED);
    // The list of angles is made from m_idPozicija and the working polyline, so it can be filled
    // only after both have changed.
    NapuniNizUglova();
    PrimeniPraviloZamene();
    if (m_prikazOblasti.m_hWnd) m_prikazOblasti.SetZoomAllGabarit(1);
    OsveziOznakeZakona();
}

// Handles a position chosen by the user in the list. The series' own position keeps the laws just
// loaded, while another one starts with new ones. The additional mark is read again from the
// stored position, and the pointer types of both ends go back to 0, since they were chosen for the
// previous bar.
void CPromSerijaPoduzniDlg::IzborReda(CId const& pozicija)
{
    PromenaPozicije(pozicija);
    if (!SvojaPozicija(pozicija)) m_pPozicija->InitFunSeg();
    ProcitajSpojnice();
    {
        CBaseManager mgr;
        if (auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_pSerija->GetParent())))
        {
            m_pPozicija->PostaviStrDodatnuOznaku(p->DajStrDodatnuOznaku());
            mgr.closeobj(p);
        }
    }
    m_pSerija->PostaviTipPokazivaca(1, 0);
    m_pSerija->PostaviTipPokazivaca(2, 0);
    AzurirajOrbite();
}

// Reads the couplers of the working series' parent, so SetParent has to come before it. If they
// can't be read, both ends, 1 and 2, are left with pointer type 0.
void CPromSerijaPoduzniDlg::ProcitajSpojnice()
{
    if (CZajednickeGrupeSerije::ProcitajSpojnice(m_pSerija->GetParent(), m_bSpojnicaPoc, m_bSpojnicaKraj))
        return;
    m_pSerija->PostaviTipPokazivaca(1, 0);
    m_pSerija->PostaviTipPokazivaca(2, 0);
}

// Writes the working objects as a new series. The helper supplies the position that will carry it,
// and without one nothing is created. The null id that DodajNovuSeriju may give back is the other
// way to fail, and OnOK then keeps the dialog open.
bool CPromSerijaPoduzniDlg::NapraviNovuSeriju(CString const& stil, CString const& komentar)
{
    CBaseManager mgr;
    CVarPozicijaSipke* pozicija = CZajednickeGrupePromSerije::PozicijaNoveSerije(
        mgr, m_idPozicija, m_pSerija->GetOriginalna() != 0, m_pPozicija);
    if (!pozicija) return false;
    auto* nova = new CPromSerijaUpoduznomPreseku;
    // The general copy goes first; the dialog's flags, display settings and pointer types follow,
    // so that they prevail over what was copied.
    nova->PrekopirajBitneClanove(m_pSerija);
    UpisiLinijuIOblast(*nova, s_bSpecifikacija, s_bObostrano);
    UpisiPrikaz(*nova);
    nova->PostaviTipPokazivaca(1, m_pSerija->DajTipPokazivaca(1));
    nova->PostaviTipPokazivaca(2, m_pSerija->DajTipPokazivaca(2));
    nova->SetKomentar(komentar);
    m_idNoveSerije = CZajednickeGrupePromSerije::DodajNovuSeriju(mgr, pozicija, nova, kKlasaStila, stil);
    return !m_idNoveSerije.IsNull();
}

// Writes the working series over the one edited series. The target position is settled before the
// first write, and the move to it is made last, by ids, after the series has been closed.
bool CPromSerijaPoduzniDlg::UpisiJednuSeriju(CString const& stil, CString const& komentar)
{
    if (m_aIdSerija.GetSize() != 1) return false;
    CBaseManager mgr;
    auto* s = dynamic_cast<CPromSerijaUpoduznomPreseku*>(mgr.getentW(m_aIdSerija[0]));
    if (!s) return false;
    // The old parent is remembered because the copying below could bring in the newly chosen one;
    // the series goes back to it and PremestiNaCilj alone makes the change of position.
    const CId stara = s->GetParent();
    // Another position must be able to carry a variable series before anything is written: a
    // constant one that cannot become variable leaves the series as it was.
    const CId cilj = m_idPozicija == stara
                         ? stara
                         : CZajednickeGrupePromSerije::CiljPremestanja(m_idPozicija, m_pPozicija);
    if (cilj.IsNull())
    {
        mgr.closeent(s);
        return false;
    }
    s->PrekopirajBitneClanove(m_pSerija);
    s->SetParent(stara);
    UpisiLinijuIOblast(*s, s_bSpecifikacija, s_bObostrano);
    UpisiPrikaz(*s);
    // An end's pointer type is written only when its coupler flag is set; otherwise the end keeps
    // what the copying gave it.
    if (m_bSpojnicaPoc) s->PostaviTipPokazivaca(1, m_pSerija->DajTipPokazivaca(1));
    if (m_bSpojnicaKraj) s->PostaviTipPokazivaca(2, m_pSerija->DajTipPokazivaca(2));
    s->SetKomentar(komentar);
    // An empty style means that none is chosen in the combo, and then the style already on the
    // series stays.
    if (!stil.IsEmpty()) s->SetStilKotiranja(stil);
    const CId serija = s->objectId();
    mgr.closeent(s);
    if (cilj != stara)
    {
        CZajednickeGrupePromSerije::PremestiNaCilj(serija, stara, cilj);
        // The target may be a different position from the one picked in the list, so the dialog's
        // id is brought up to date before it is made the current position.
        m_idPozicija = cilj;
    }
    else if (m_pSerija->GetOriginalna())
        CZajednickeGrupePromSerije::OsveziDefinisanuPoziciju(mgr, stara, m_pPozicija);
    CZajednickeGrupePromSerije::PostaviTekucuPoziciju(mgr, m_idPozicija);
    return true;
}

void CPromSerijaPoduzniDlg::DodajTipskuPoziciju(CId const& pozicija, CTransform const& t)
{
    CZajednickeGrupePromSerije::DodajTipskuPoziciju(m_aTipskePozicije, m_aTipskeTransformacije, pozicija, t);
}

void CPromSerijaPoduzniDlg::ObrisiTipskePozicije()
{
    CZajednickeGrupePromSerije::ObrisiTipskePozicije(m_aTipskePozicije, m_aTipskeTransformacije);
}

void CPromSerijaPoduzniDlg::OnOK()
{
    // Brings the check boxes into their static flags before anything is written; without a window
    // there is nothing to read.
    if (m_hWnd) UpdateData(TRUE);
    // Clearing the request ends the cycle of closing and showing, so that Pokreni would treat
    // another showing as a first one.
    m_nZahtevZaUnos = 0;
    const CString stil = Grupe::IzabraniTekst(m_cbStil);
    const CString komentar = m_cbKomentar.m_hWnd ? Grupe::Komentar(m_cbKomentar) : m_strKomentar;
    if (!m_bEdit)
    {
        // On failure the message is shown and the dialog stays open with the user's input intact;
        // EndDialog is reached only after a successful write.
        if (!NapraviNovuSeriju(stil, komentar))
        {
            CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Greska"), L"Greska", 48);
            return;
        }
    }
    else
    {
        // The dimension style is brought up to date before the series that will refer to it by
        // name are written.
        if (!stil.IsEmpty()) m_menadzerStilaKote.AzurirajStiloveKota(stil);
        if (ViseSerija())
            UpisiViseSerija(stil, komentar);
        else if (!UpisiJednuSeriju(stil, komentar))
        {
            CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Greska"), L"Greska", 48);
            return;
        }
    }
    EndDialog(IDOK);
}

void CPromSerijaPoduzniDlg::UpisiPrikaz(CPromSerijaUpoduznomPreseku& s) const
{
    s.SetPrikazZaobljen(m_parametriPrikaza.m_bPrikazZaobljen);
    s.SetPrikazSaDebljinom(m_parametriPrikaza.m_nPrikazSaDebljinom);
    s.SetKoefVelKote(m_parametriPrikaza.m_dKoefVelKote);
    m_parametriPrikaza.PrebaciUInstSopstvenePodatkePrikaza(s);
    s.PostaviRucnoPodesavanjePrikaza(s_bRucnoPodesavanje);
    s.PostaviKruzicheOkoOse(m_nKruzici);
}

// Writes to several series only what was settled for all of them. An empty quantity field, or -1
// for the circles, means that the series differ, and each then keeps its own value; the same holds
// for a coupler whose number is negative.
void CPromSerijaPoduzniDlg::UpisiViseSerija(CString const& stil, CString const& komentar)
{
    UpisiSerije<CPromSerijaUpoduznomPreseku>(m_chkRucnoPodesavanje, komentar, stil,
                                             m_bSpojnicaPoc && m_nSpojnicaPoc >= 0,
                                             m_bSpojnicaKraj && m_nSpojnicaKraj >= 0,
                                             [&](CPromSerijaUpoduznomPreseku& s)
                                             {
                                                 if (m_edBrojSerija.m_hWnd && !m_edBrojSerija.IsEmpty())
                                                     s.SetBrojSerija(m_edBrojSerija.GetValue());
                                                 if (m_nKruzici >= 0) s.PostaviKruzicheOkoOse(m_nKruzici);
                                             });
}

void CPromSerijaPoduzniDlg::OnCancel()
{
    OdustaniSaTipskim(m_aTipskePozicije, m_aTipskeTransformacije);
}

void CPromSerijaPoduzniDlg::Iskljuci(std::span<const int> kontrole)
{
    for (int id : kontrole)
        Omoguci(id, false);
    // The two texts would otherwise go on showing figures of a segment that can no longer be
    // edited.
    for (int id : {1115, 1142})
        if (CWnd* w = GetDlgItem(id)) w->SetWindowText(L"");
    m_prikazGore.OrbitIskljuci();
    m_prikazDole.OrbitIskljuci();
    // The flags are static, so they are cleared together with their boxes; otherwise the next
    // reading or showing of the dialog would find the two disagreeing.
    s_bProcentualno = s_bPreuzmiSaCrteza = 0;
    CheckDlgButton(1009, 0);
    CheckDlgButton(1013, 0);
}

bool CPromSerijaPoduzniDlg::PoliSipka() const
{
    return m_pPozicija->GetGeometrijuSipke().GetTip() == tgsPoli;
}

// Each bit of the mask stands for one kind of view, so a caller names what its change affects and
// not which preview shows it. With mask 5, bits 0 and 2, a preview showing kind 2 is redrawn and
// one showing kind 1 is left alone.
void CPromSerijaPoduzniDlg::Precrtaj(int maska)
{
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikazGore, &m_prikazDole})
        if (p->m_hWnd && (maska >> p->DajNacinPrikaza() & 1)) p->RequestRedraw();
}

void CPromSerijaPoduzniDlg::Zumiraj(int maska, int recompute)
{
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikazGore, &m_prikazDole})
        if (p->m_hWnd && (maska >> p->DajNacinPrikaza() & 1)) p->SetZoomAllGabarit(recompute);
}

// A new series without any formwork has no real segment to show, so the fields stay as they are.
void CPromSerijaPoduzniDlg::OsveziPodatkeSegmenta()
{
    if (m_bEdit || m_aIdOplata.GetSize() > 0) OsveziSegment(true);
}

void CPromSerijaPoduzniDlg::PromenaSegmenta(int)
{
    Precrtaj(kSveVrste);
    OsveziZakon(true);
}

void CPromSerijaPoduzniDlg::OsveziSegment(bool obavesti)
{
    // Can be called before the controls exist, for several series or for a line without segments;
    // in each of these cases there is nothing to show.
    if (!m_edL.m_hWnd || ViseSerija() || TekuciSegment() < 0) return;
    PrikaziSegment(m_pSerija->GetLinijaSerije(), TekuciSegment(), s_bProcentualno != 0, m_nDecimale, m_dMpj,
                   obavesti);
    // A single segment keeps the length the area gives it.
    const bool vise = m_pSerija->GetLinijaSerije().GetSegmenteLS().GetSize() > 1;
    Omoguci(1109, vise);
    Omoguci(3, vise);
}

void CPromSerijaPoduzniDlg::OsveziSumuL()
{
    CLinijaSerije const& linija = m_pSerija->GetLinijaSerije();
    CString tekst;
    // The line's sum is divided by the cosine of its inclination to give the length along the
    // slope: 10 at 60 degrees is shown as 20. NaL makes the opposite conversion for a typed
    // length.
    tekst.Format(L"#gS#g L = %lg", linija.GetSumaLzaDlg(Tol()) / std::cos(linija.GetNagib()));
    if (CWnd* w = GetDlgItem(1113)) w->SetWindowText(tekst);
}

// Shows the law of the current bar segment, which may be missing. A series that doesn't define its
// position gets empty law fields, because that law isn't its to change. Handlers also call this
// after a refused input, so that the fields return to the stored values.
void CPromSerijaPoduzniDlg::OsveziZakon(bool)
{
    if (!m_edZakon[0].m_hWnd) return;
    const int k = TekuciSegmentSipke();
    const bool definise = m_pSerija->GetOriginalna() != 0;
    const CFunkcijaSegmenta* f = m_pPozicija->GetFunSeg(k);
    const bool procenat = f && f->GetTip() == CFunkcijaSegmenta::eProcenatL;
    CZajednickeGrupePromSerije::PrikaziZakon(m_edZakon, definise ? f : nullptr);
    CheckDlgButton(1015, procenat ? 1 : 0);
    // A segment that exists but has no law is one whose lengths come from the drawing. The index
    // is tested first, because an index out of range gives no law either and must not tick the
    // box.
    const bool bezZakona = k >= 0 && k < m_pPozicija->GetBrojFunSeg() && !f;
    CheckDlgButton(1013, definise && f ? 0 : bezZakona ? 1 : 0);
    if (!ViseSerija())
    {
        // What may be edited depends also on the kind of view in the upper preview, which is why
        // NaVrstuPrikaza ends by calling this method.
        const auto o = CZajednickeGrupePromSerije::OmogucenjeZakona(
            *m_pPozicija, k, definise, m_prikazGore.DajNacinPrikaza(), false, false);
        Omoguci(kZakon[0], o.dsp);
        for (int i = 1; i < 4; ++i)
            Omoguci(kZakon[i], o.ostale);
        for (int id : kPikZakona)
            Omoguci(id, o.ostale);
        Omoguci(1015, o.procenat && PoliSipka());
        Omoguci(1013, o.saCrteza);
    }
    // The labels go last, because for a bar that isn't a polyline they also switch off the
    // percentage box that may have been enabled above.
    OsveziOznakeZakona();
}

void CPromSerijaPoduzniDlg::OsveziOznakeZakona()
{
    auto tekst = [&](int id, const wchar_t* t)
    {
        if (CWnd* w = GetDlgItem(id)) w->SetWindowText(gPyLang.Do(t));
    };
    const bool definise = m_pSerija->GetOriginalna() != 0;
    // For such a bar the first two law fields hold the radius at the start and at the end, so only
    // their labels change. There is no view angle to step through, and the overlap takes the place
    // of the angle button; it can be edited only in a single defining series.
    if (!PoliSipka())
    {
        tekst(kOznakaZakona[0], L"R poc =");
        tekst(kOznakaZakona[1], L"R kraj =");
        Omoguci(kUgao, false);
        for (int id : {1136, int(kPreklop)})
            if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_SHOW);
        m_edPreklop.SetMinRange(0);
        Omoguci(kPreklop, definise && !ViseSerija());
        m_edPreklop.SetValue(definise ? m_pPozicija->GetGeometrijuSipke().GetDuzinaPreklopa() : 0.0, true);
        Omoguci(1015, false);
        return;
    }
    const CFunkcijaSegmenta* f = m_pPozicija->GetFunSeg(TekuciSegmentSipke());
    // In a percentage law the first value is a factor of L and not a length, and the label has to
    // say so.
    tekst(kOznakaZakona[0], f && f->GetTip() == CFunkcijaSegmenta::eProcenatL ? L"Ds=L x" : L"Dsp=");
    tekst(kOznakaZakona[1], L"Dsk=");
    Omoguci(kUgao, !ViseSerija());
    for (int id : {1136, int(kPreklop)})
        if (CWnd* w = GetDlgItem(id)) w->ShowWindow(SW_HIDE);
}

void CPromSerijaPoduzniDlg::PrimeniOkPravilo()
{
    Omoguci(IDOK, OkOmogucen());
}

void CPromSerijaPoduzniDlg::PrimeniPraviloZamene()
{
    bool moze = false;
    // An area without its four sides has nothing to swap.
    if (!ViseSerija() && m_pSerija->GetOblastSerije().GetPoli2d().BrojSegmenata() >= 4)
    {
        // Only the answer is wanted here; the swapped area and the map are dropped, and
        // NaZamenaMesta works them out again on the click.
        COblastSerije zamenjena;
        int mapa[4];
        moze = m_pSerija->GetOblastSerije().MoguSeZamenitiMestaLSiSipke(zamenjena, mapa, Tol()) != 0;
    }
    Omoguci(kZamenaMesta, moze);
}

void CPromSerijaPoduzniDlg::PrimeniPraviloIzboraCrta()
{
    Omoguci(kIzborCrta, s_bRucnoPodesavanje && !ViseSerija());
}

void CPromSerijaPoduzniDlg::OsveziOfsete()
{
    if (!m_edOfset[0].m_hWnd) return;
    const double strane[4] = {s_dOfsetL, s_dOfsetR, s_dOfsetU, s_dOfsetD};
    for (int i = 0; i < 4; ++i)
        m_edOfset[i].SetValue(strane[i], true);
    const bool isti = s_dOfsetL == s_dOfsetR && s_dOfsetL == s_dOfsetU && s_dOfsetL == s_dOfsetD;
    // One common offset exists only when all four are equal: 5, 5, 5, 5 shows 5, while 5, 5, 5, 0
    // gives the mark kRazliciti. The exact comparison suffices, because equal offsets come from
    // the same typed value or from the zero start.
    s_dOfsetSvi = isti ? s_dOfsetL : SOfsetiPromSerije::kRazliciti;
    PrikaziOfsetSvih(m_edOfset[4], s_dOfsetSvi);
}

// Moves the edits, not their values, so that each stands where the lower preview draws its side.
// With the order 1, 0, 2, 3 the left edit goes to the right one's place and the other way round. A
// slot outside 0 to 3 leaves its edit where it is.
void CPromSerijaPoduzniDlg::RasporediOfsete()
{
    if (!m_prikazDole.m_hWnd) return;
    int redosled[4] = {0, 1, 2, 3};
    m_prikazDole.DajRedosledOznakaStrana(redosled);
    // Edit i (left, right, up, down) goes into the slot of the i-th index.
    for (int i = 0; i < 4; ++i)
    {
        const int mesto = redosled[i];
        CWnd* e = GetDlgItem(kOfset[i]);
        if (!e || mesto < 0 || mesto > 3) continue;
        const RECT& cilj = m_rectOfset[mesto];
        e->MoveWindow(cilj.left, cilj.top, cilj.right - cilj.left, cilj.bottom - cilj.top);
    }
}

// Puts a changed area and line into the working series and, for a defining one, into the position.
void CPromSerijaPoduzniDlg::PostaviOblastILiniju(COblastSerije const& oblast, CLinijaSerije const& linija)
{
    m_pSerija->SetLinijaSerije(linija);
    m_pSerija->SetOblastSerije(oblast);
    if (m_pSerija->GetOriginalna())
    {
        // The laws stay while they fit the new area and line.
        const bool poli =
            PoliSipka() && m_pPozicija->GetGeometrijuSipke().GetPoliLinija3d().BrojSegmenata() > 0;
        // With 0 as the third argument the laws are kept, and they are tested right after; if they
        // no longer fit, the call is repeated with 1 to make them anew. A bar that isn't a
        // polyline, or one without segments, has no such laws to save and gets 1 at once.
        m_pPozicija->SetOblastLinijuSerije(oblast, linija, poli ? 0 : 1, 0);
        if (poli && !m_pPozicija->DaLiOdgovaraFunkciji())
            m_pPozicija->SetOblastLinijuSerije(oblast, linija, 1, 0);
    }
    AzurirajOrbite();
}

// The common end of the segment edits. The cache is filled from the working series after it has
// taken the line, so the preview can't show a line that the series doesn't have.
void CPromSerijaPoduzniDlg::PrimeniLiniju(CLinijaSerije const& linija)
{
    PostaviLinijuSerije(linija);
    m_prikazOblasti.NapuniKesh(m_pSerija->GetLinijaSerije(), m_pSerija->GetOblastSerije());
    if (m_prikazOblasti.m_hWnd) m_prikazOblasti.SetZoomAllGabarit(1);
    Precrtaj(kVrsta1 | kVrsta2);
    PrimeniOkPravilo();
}

void CPromSerijaPoduzniDlg::NaL()
{
    const int k = TekuciSegment();
    if (k < 0) return;
    CLinijaSerije const& linija = m_pSerija->GetLinijaSerije();
    double v = m_edL.GetValue();
    if (s_bProcentualno)
    {
        // A single segment is always 100 percent of the line, so a typed percentage can't change
        // it and the field simply shows its value again.
        if (linija.GetSegmenteLS().GetSize() == 1)
        {
            OsveziSegment(true);
            return;
        }
        // The percentage is taken from the sum of the line: 25 typed for a sum of 8 gives a
        // segment of 2. That sum is already in the line's own measure, so the slope isn't applied.
        v *= linija.GetSumaL(Tol(), 0) / 100.0;
    }
    else
        v *= std::cos(linija.GetNagib());
    // In the other case the typed length lies along the slope and the cosine brings it to the
    // line's measure, so 20 at 60 degrees becomes 10. Differences within the tolerance are no
    // change, which keeps mere leaving of the field from remaking the line.
    if (CToler::Razliciti(v, linija.GetDuzinaSegmenta(k, 0, Tol()), Tol()))
    {
        CLinijaSerije kopija(linija);
        if (kopija.SetDuzinaSegmenta(k, v, 1, 0.0, Tol()))
        {
            PrimeniLiniju(kopija);
            OsveziSumuL();
        }
    }
    // Runs after success and refusal alike, so a length the line didn't accept is replaced by the
    // one it has.
    OsveziSegment(true);
}

void CPromSerijaPoduzniDlg::NaE()
{
    const int k = TekuciSegment();
    if (k < 0) return;
    const double e = m_edE.GetValue();
    CLinijaSerije kopija(m_pSerija->GetLinijaSerije());
    // The spacing is compared first, so that an unchanged field doesn't send the line through the
    // whole refresh; a refused spacing leaves the working line alone and the field is rewritten
    // below.
    if (CToler::Razliciti(e, kopija.GetSegmenteLS()[k].GetRazmak(), Tol()) &&
        PostaviRazmakSegmenta(kopija, k, e))
    {
        PrimeniLiniju(kopija);
    }
    OsveziSegment(true);
}

void CPromSerijaPoduzniDlg::NaN()
{
    const int k = TekuciSegment();
    if (k < 0) return;
    const int n = m_edN.GetValue();
    CLinijaSerije kopija(m_pSerija->GetLinijaSerije());
    // The typed count is compared with the count as displayed for the segment, since that is what
    // the user saw in the field.
    if (n != Grupe::PrikazaniBrojKomada(kopija, k) && kopija.SetBrojKomadaNaSegmentu(k, n))
    {
        PrimeniLiniju(kopija);
    }
    OsveziSegment(true);
}

void CPromSerijaPoduzniDlg::PosleDodajBrisi(int novi)
{
    // The new segment is chosen before the fields are refreshed, because TekuciSegment takes its
    // index from the preview.
    m_prikazOblasti.IzaberiSegment(novi);
    m_prikazOblasti.NapuniKesh(m_pSerija->GetLinijaSerije(), m_pSerija->GetOblastSerije());
    if (m_prikazOblasti.m_hWnd) m_prikazOblasti.SetZoomAllGabarit(1);
    OsveziSumuL();
    OsveziSegment(true);
    PrimeniOkPravilo();
    Precrtaj(kVrsta1);
}

// The index koja selects the edit, the entry in stare and the EVrednost member alike, so the three
// must stay in the order Dsp, Dsk, Fna, Fnb.
void CPromSerijaPoduzniDlg::NaZakon(int koja)
{
    CEditDoubleWithRange& polje = m_edZakon[koja];
    const int k = TekuciSegmentSipke();
    const CFunkcijaSegmenta* f = m_pPozicija->GetFunSeg(k);
    if (!f || polje.IsEmpty()) return;
    const double v = polje.GetValue();
    const double stare[4] = {f->GetDsp(), f->GetDsk(), f->GetFna(), f->GetFnb()};
    // A change below the shown precision is no change.
    if (CZajednickeGrupePromSerije::IstoNaPrikazu(v, stare[koja], m_nDecimale)) return;
    if (CZajednickeGrupePromSerije::PromeniZakon(*m_pPozicija, k,
                                                 static_cast<CZajednickeGrupePromSerije::EVrednost>(koja), v))
    {
        Precrtaj(kVrsta0 | kVrsta1 | kVrsta2);
        PrimeniOkPravilo();
    }
    OsveziZakon(true);
}

void CPromSerijaPoduzniDlg::NaProcenat()
{
    const int k = TekuciSegmentSipke();
    if (!m_pPozicija->GetFunSeg(k)) return;
    const bool procenat = CZajednickeGrupePromSerije::PrebaciProcenat(*m_pPozicija, k);
    OsveziZakon(true);
    // The first value changes its meaning with the switch to percentage, so the cursor goes there
    // for the user to enter it.
    if (procenat && m_edZakon[0].m_hWnd) m_edZakon[0].SetFocus();
    PrimeniOkPravilo();
}

void CPromSerijaPoduzniDlg::NaPreuzmiSaCrteza()
{
    UpdateData(TRUE);
    CArray<int, int> lista;
    for (int i = 0; i < m_aSegmentiSaCrteza.GetSize(); ++i)
        lista.Add(m_aSegmentiSaCrteza[i]);
    // The helper may change the list of segments taken from the drawing, so it works on a local
    // list whose final content is then copied back whole.
    CZajednickeGrupePromSerije::PreuzmiSaCrteza(*m_pPozicija, lista, TekuciSegmentSipke(),
                                                IsDlgButtonChecked(1013) != 0);
    m_aSegmentiSaCrteza.RemoveAll();
    for (int i = 0; i < lista.GetSize(); ++i)
        m_aSegmentiSaCrteza.Add(lista[i]);
    OsveziZakon(true);
    Zumiraj(kSveVrste, 0);
    PrimeniOkPravilo();
}

void CPromSerijaPoduzniDlg::NaPreklop()
{
    if (PoliSipka() || m_edPreklop.IsEmpty()) return;
    const double v = m_edPreklop.GetValue();
    const double staro = m_pPozicija->GetGeometrijuSipke().GetDuzinaPreklopa();
    // Leaving the field untouched must do nothing: the displayed overlap is rounded, and storing
    // it would also scale the radius through NoviKrug.
    if (Grupe::KaoPrikazano(m_edPreklop, staro, v)) return;
    if (PromeniPreklop(v))
    {
        // The overlap is read back from the geometry, because NoviKrug may have lowered it to its
        // limit and the field has to show the accepted value.
        m_edPreklop.SetValue(m_pPozicija->GetGeometrijuSipke().GetDuzinaPreklopa(), true);
        Precrtaj(kVrsta0 | kVrsta2);
        PrimeniOkPravilo();
    }
    else
        m_edPreklop.SetValue(staro, true);
}

void CPromSerijaPoduzniDlg::NaOfset(int strana)
{
    CEditDoubleWithRange& polje = m_edOfset[strana];
    double* zapamceno[4] = {&s_dOfsetL, &s_dOfsetR, &s_dOfsetU, &s_dOfsetD};
    double& staro = *zapamceno[strana];
    if (polje.IsEmpty() || polje.GetValue() == staro) return;
    const double v = polje.GetValue();
    COblastSerije oblast;
    CLinijaSerije linija;
    // The area already includes the old offset, so it moves only by the difference: with 2
    // remembered and 5 typed it moves by 3. On refusal the field gets the old value back and the
    // remembered offset isn't touched.
    if (!OfsetStrane(strana, v - staro, oblast, linija))
    {
        polje.SetValue(staro, true);
        return;
    }
    staro = v;
    PosleOfseta(oblast, linija);
}

void CPromSerijaPoduzniDlg::NaOfsetSvi()
{
    double* const zapamceno[4] = {&s_dOfsetL, &s_dOfsetR, &s_dOfsetU, &s_dOfsetD};
    const SOfsetSvih o = OfsetSvihStrana(m_edOfset[4], s_dOfsetSvi, zapamceno);
    // When every side already has the typed offset there is nothing to move and only the common
    // value is noted. A refusal rewrites all the fields from the remembered offsets, and kNista
    // falls through without any effect.
    if (o.ishod == EOfsetSvih::kIsti)
        s_dOfsetSvi = o.v;
    else if (o.ishod == EOfsetSvih::kOdbijen)
        OsveziOfsete();
    else if (o.ishod == EOfsetSvih::kPomeren)
    {
        // Only sides that really moved take the new offset, since the remembered values must match
        // the area for later differences to be right.
        for (int i = 0; i < 4; ++i)
            if (o.pomerene[i]) *zapamceno[i] = o.v;
        PosleOfseta(o.oblast, o.linija);
    }
}

// The shared end of both offset handlers. The caller has to store the new offsets first, because
// OsveziOfsete rewrites the fields from them. The series takes the geometry before the cache, the
// laws and the sums are read from it.
void CPromSerijaPoduzniDlg::PosleOfseta(COblastSerije const& oblast, CLinijaSerije const& linija)
{
    PostaviOblastILiniju(oblast, linija);
    m_prikazOblasti.NapuniKesh(m_pSerija->GetLinijaSerije(), m_pSerija->GetOblastSerije());
    if (m_prikazOblasti.m_hWnd) m_prikazOblasti.SetZoomAllGabarit(1);
    Precrtaj(kSveVrste);
    OsveziZakon(true);
    OsveziSumuL();
    OsveziSegment(true);
    OsveziOfsete();
    PrimeniOkPravilo();
    PrimeniPraviloZamene();
}

void CPromSerijaPoduzniDlg::NaObrtanje(int id)
{
    const int ukljuceno = IsDlgButtonChecked(id) == BST_CHECKED ? 1 : 0;
    if (id == 1011)
        m_pSerija->SetOkoXose(ukljuceno);
    else
        m_pSerija->SetOkoYose(ukljuceno);
    // The turn changes the extents of view kind 0, so that one is zoomed with recomputing; the
    // other kinds only need redrawing.
    Zumiraj(kVrsta0, 1);
    Precrtaj(kSveVrste & ~kVrsta0);
}

void CPromSerijaPoduzniDlg::NapuniNizUglova()
{
    m_nizUglova.RemoveAll();
    m_nUgao = 0;
    CBaseManager mgr;
    // The stored position is opened only to make sure that it exists; the polyline comes from the
    // working copy, which may already differ from it.
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_idPozicija));
    if (!p) return;
    CPoliLinija3d poli;
    m_pPozicija->DajKanonizovanuPolilinijuPozicije(poli);
    mgr.closeobj(p);
    const double ugao = m_pSerija->GetOriginalna() ? m_pPozicija->GetUgao() : m_pSerija->GetUgao();
    APozicijaSipke::InitNizUglova(m_idPozicija, poli, ugao, m_pSerija->GetOkoYose(), m_aTipskePozicije,
                                  m_aTipskeTransformacije, m_nizUglova, m_nUgao, 0, Tol(), nullptr, 0);
    // The current angle is applied without stepping, so the bar's laws stay as loaded.
    PrimeniUgao(m_chkOkoY, false);
}

void CPromSerijaPoduzniDlg::SledeciUgao()
{
    if (!PrimeniUgao(m_chkOkoY, true)) return;
    // Stepping the angle has renewed the laws, so their fields are refreshed here and the OK rule
    // is applied again at the end.
    OsveziZakon(true);
    AzurirajOrbite();
    if (m_prikazOblasti.m_hWnd) m_prikazOblasti.SetZoomAllGabarit(1);
    Zumiraj(kSveVrste, 1);
    PrimeniOkPravilo();
}

void CPromSerijaPoduzniDlg::NaZamenaMesta()
{
    COblastSerije zamenjena;
    int mapa[4];
    // The same conditions as in PrimeniPraviloZamene, tested again because the swapped area and
    // the map of sides are needed now.
    if (m_pSerija->GetOblastSerije().GetPoli2d().BrojSegmenata() < 4 ||
        !m_pSerija->GetOblastSerije().MoguSeZamenitiMestaLSiSipke(zamenjena, mapa, Tol()))
        return;
    // The line is remade on a copy for the swapped area, so a refusal leaves the series and the
    // offsets unchanged.
    CLinijaSerije linija(m_pSerija->GetLinijaSerije());
    if (!zamenjena.NapraviLinijuSerije(linija, -1, Tol(), 0)) return;
    PostaviOblastILiniju(zamenjena, linija);
    m_prikazOblasti.NapuniKesh(m_pSerija->GetLinijaSerije(), m_pSerija->GetOblastSerije());
    if (m_prikazOblasti.m_hWnd) m_prikazOblasti.SetZoomAllGabarit(1);
    // Each offset stays with its side, read with the orientation after the swap.
    const bool F = m_prikazOblasti.NultiSegmentGore();
    double ofseti[4] = {s_dOfsetL, s_dOfsetR, s_dOfsetU, s_dOfsetD};
    CZajednickeGrupePromSerije::ZameniOfsete(ofseti, mapa, F, F);
    s_dOfsetL = ofseti[0];
    s_dOfsetR = ofseti[1];
    s_dOfsetU = ofseti[2];
    s_dOfsetD = ofseti[3];
    Precrtaj(kSveVrste);
    OsveziZakon(true);
    OsveziSumuL();
    OsveziSegment(true);
    PrimeniOkPravilo();
    PrimeniPraviloZamene();
    // The edits first return to their own places, since RasporediOfsete skips an edit whose slot
    // is out of range, and that one would otherwise stay where the earlier arrangement had put it.
    for (int i = 0; i < 4; ++i)
        if (CWnd* e = GetDlgItem(kOfset[i]))
            e->MoveWindow(m_rectOfset[i].left, m_rectOfset[i].top, m_rectOfset[i].right - m_rectOfset[i].left,
                          m_rectOfset[i].bottom - m_rectOfset[i].top);
    RasporediOfsete();
    OsveziOfsete();
}

// Closes the dialog to have a value supplied from outside: 2 asks for the length of the segment, 3
// to 6 for the four law values. EndDialog is called directly and not through OnCancel, so the
// typical bars placed so far aren't given up.
void CPromSerijaPoduzniDlg::NaZahtev(int zahtev)
{
    UpdateData(TRUE);
    if (zahtev == 2)
    {
        // The value to come is a length, so percentages go off. This must follow UpdateData, which
        // would otherwise set the flag again from the box.
        s_bProcentualno = 0;
        CheckDlgButton(1009, 0);
    }
    m_nZahtevZaUnos = zahtev;
    EndDialog(IDCANCEL);
}

void CPromSerijaPoduzniDlg::PrimeniZahtev()
{
    const double v = m_dUnetaVrednost;
    if (m_nZahtevZaUnos == 2)
    {
        CLinijaSerije kopija(m_pSerija->GetLinijaSerije());
        // Without a current segment, or with a length the line refuses, the value is dropped and
        // the working series stays as it was.
        if (TekuciSegment() < 0 || !kopija.SetDuzinaSegmenta(TekuciSegment(), v, 1, 0.0, Tol())) return;
        PrimeniLiniju(kopija);
        Zumiraj(kVrsta1 | kVrsta2, 1);
        return;
    }
    if (m_nZahtevZaUnos < 3 || m_nZahtevZaUnos > 6) return;
    // Request 3 is index 0 and request 6 is index 3, the reverse of the 3 + i in OnCommand; a
    // request of 4 therefore changes Dsk.
    const int koja = m_nZahtevZaUnos - 3;
    if (CZajednickeGrupePromSerije::PromeniZakon(*m_pPozicija, TekuciSegmentSipke(),
                                                 static_cast<CZajednickeGrupePromSerije::EVrednost>(koja), v))
        m_edZakon[koja].SetValue(v, true);
}

// With several series the schedule can be turned on only if every one of them defines its
// position; otherwise the click is undone in the flag and in the box. The number of series makes
// sense only with a schedule, so its field follows.
void CPromSerijaPoduzniDlg::NaSpecifikaciju()
{
    int specifikacija = Grupe::KlikTrostanjsko(m_chkSpecifikacija, s_bSpecifikacija);
    if (specifikacija && ViseSerija())
    {
        if (!SveDefinisu<APromSerija>()) specifikacija = 0;
        s_bSpecifikacija = specifikacija;
        m_chkSpecifikacija.SetCheck(specifikacija ? BST_CHECKED : BST_UNCHECKED);
    }
    Omoguci(kBrojSerija, specifikacija != 0 && (ViseSerija() || m_pSerija->GetOriginalna()));
}

void CPromSerijaPoduzniDlg::NaVrstuPrikaza(int id)
{
    const bool gore = id == kVrstaPrikazaGore;
    CComboBox& kombo = gore ? m_cbPrikazGore : m_cbPrikazDole;
    CEditWithCmndGCPrikazSipke& prikaz = gore ? m_prikazGore : m_prikazDole;
    const int izbor = kombo.GetCurSel();
    // The combos list different kinds of view, so their row numbers have to be translated: row 1
    // is kind 3 in the upper combo and kind 2 in the lower one. The range test below also stops
    // -1, which a combo returns without a selection.
    const int poGornjem[3] = {0, 3, 4};
    const int poDonjem[2] = {1, 2};
    if (izbor < 0 || izbor >= (gore ? 3 : 2)) return;
    const int vrsta = gore ? poGornjem[izbor] : poDonjem[izbor];
    (gore ? CZajednickeGrupePromSerije::s_nPrikaz1105 : CZajednickeGrupePromSerije::s_nPrikaz1107) = vrsta;
    prikaz.PostaviNacinPrikaza(vrsta);
    // Kind 2 is the spatial view and starts from its default orbit; the others are flat, so their
    // orbit is reset and the drawing fitted to the window.
    if (vrsta == 2)
        prikaz.OrbitResetToDefault3DView();
    else
    {
        prikaz.OrbitReset();
        if (prikaz.m_hWnd) prikaz.SetZoomAllGabarit(1);
    }
    if (prikaz.m_hWnd)
    {
        prikaz.AzurirajOrbitu();
        prikaz.RequestRedraw();
    }
    OsveziZakon(true);
}

// Reads what several edited series have in common. A value that is the same in all goes into the
// working flags and fields, while one that differs is left alone or marked as unset, so that
// UpisiViseSerija won't write it.
void CPromSerijaPoduzniDlg::ZajednickaPodesavanja()
{
    SZajednicko<int> brojSerija, kruzici;
    SZajednicko<CString> stil;
    bool sveSaSpecifikacijom = true;
    const SViseSerija v =
        ProcitajViseSerija<CPromSerijaUpoduznomPreseku>(m_chkRucnoPodesavanje,
                                                        [&](CPromSerijaUpoduznomPreseku const& s)
                                                        {
                                                            sveSaSpecifikacijom =
                                                                sveSaSpecifikacijom && s.GetSpecifikacija();
                                                            kruzici.Dodaj(s.DajKruzicheOkoOse());
                                                            stil.Dodaj(s.GetStilKotiranja());
                                                            brojSerija.Dodaj(s.GetBrojSerija());
                                                        });
    if (!v.specifikacija.razlicito) s_bSpecifikacija = v.specifikacija.vrednost;
    if (!v.obostrano.razlicito) s_bObostrano = v.obostrano.vrednost;
    if (!v.rucno.razlicito) s_bRucnoPodesavanje = v.rucno.vrednost;
    if (!v.komentar.razlicito) m_strKomentar = v.komentar.vrednost;
    // The style only while the style manager found one common style.
    if (!m_pSerija->GetStilKotiranja().IsEmpty() && !stil.razlicito)
        m_pSerija->SetStilKotiranja(stil.vrednost);
    // One number of series is shown only when all the series are in the schedule and agree on it:
    // 2 and 2 shows 2, while 2 and 3 leaves the field empty.
    if (sveSaSpecifikacijom && !brojSerija.razlicito && !brojSerija.prvo)
    {
        m_pSerija->SetBrojSerija(brojSerija.vrednost);
        m_edBrojSerija.SetValue(brojSerija.vrednost, true);
    }
    else
        m_edBrojSerija.SetEmpty(true);
    // The value -1 marks differing circles; UpisiViseSerija writes only values from 0 up.
    m_nKruzici = kruzici.razlicito ? -1 : kruzici.vrednost;
}

// The number goes to PodobnaPozicija as the rule for which positions are offered: 2 for a new
// series, 0 for an edited defining one and 1 for an edited series that doesn't define its
// position.
int CPromSerijaPoduzniDlg::ModListe() const
{
    if (!m_bEdit) return 2;
    return m_pSerija->GetOriginalna() ? 0 : 1;
}

int CPromSerijaPoduzniDlg::SlikaReda(SPozInfo const& red)
{
    return CBiracOplateIPozicije::Ikona(red);
}

void CPromSerijaPoduzniDlg::NapraviListu()
{
    // Made once per showing.
    if (m_listaPozicija.m_hWnd && ::IsWindow(m_listaPozicija.m_hWnd)) return;
    CListaPozicijaSerije::Napravi(*this, m_listaPozicija, m_slike, kMestoListe);
    if (ViseSerija()) m_listaPozicija.EnableWindow(FALSE);
}

// Fills the list for a formwork and sets m_idOplata and m_idPozicija to match it. It doesn't load
// the position, so a caller that changes the selection has to call PromenaPozicije afterwards.
void CPromSerijaPoduzniDlg::NapuniListuPozicija(CId const& oplata, CId pozicija)
{
    const int mod = ModListe();
    const CId svoja = m_bEdit ? m_pSerija->GetParent() : CId();
    CBaseManager mgr;
    // Without a document, or when its unit has no positive length in metres, both factors stay 1,
    // which avoids scaling by zero.
    double razmera = 1.0;
    double metaraPoJedinici = 1.0;
    if (const CDokument* d = Dokument(mgr))
    {
        if (d->GetKolikoJeMetaraACADUnit() > 0)
        {
            razmera = d->GetRazmera();
            metaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
        }
        mgr.closeobj(d);
    }
    CListaPozicijaSerije::Redovi(
        oplata,
        [&](CId const& id)
        { return CZajednickeGrupePromSerije::PodobnaPozicija(id, ePromSerijaUPoduznomPreseku, mod, svoja); },
        razmera, metaraPoJedinici, m_nizPozicija);
    m_idOplata = oplata;
    // With no position asked for, the document's current one is tried; if it isn't among the rows,
    // RedPozicije falls back to the focused row and then to the first.
    if (pozicija.IsNull())
        if (const CDokument* d = Dokument(mgr))
        {
            pozicija = d->GetTekucaPozicija();
            mgr.closeobj(d);
        }
    m_nIzabraniRed = CListaPozicijaSerije::RedPozicije(
        m_nizPozicija, pozicija, m_listaPozicija.m_hWnd ? m_listaPozicija.GetFocusCell().row : -1);
    CListaPozicijaSerije::Popuni(m_listaPozicija, m_nizPozicija, m_nIzabraniRed, SlikaReda);
    // Rows count from 1 and the array from 0, so row 3 is element 2. An empty list leaves a null
    // id, which callers must test.
    m_idPozicija = m_nIzabraniRed >= 1 ? m_nizPozicija[m_nIzabraniRed - 1].m_idPozicije : CId();
}

void CPromSerijaPoduzniDlg::NapuniListuOplata()
{
    if (m_cbOplata.m_hWnd) m_cbOplata.ResetContent();
    // An edited series lists the formworks holding a position it may take.
    const int mod = ModListe();
    const CId svoja = m_bEdit ? m_pSerija->GetParent() : CId();
    CZajednickeGrupeSerije::NadjiOplate(m_aIdOplata,
                                        [&](CId const& pozicija) {
                                            return CZajednickeGrupePromSerije::PodobnaPozicija(
                                                pozicija, ePromSerijaUPoduznomPreseku, mod, svoja);
                                        });
    const int izbor = DodajOplate(m_cbOplata, m_aIdOplata, m_idOplata);
    // Noted before a replacement is chosen: when the present formwork isn't in the list,
    // IzaberiOplatu may give another one, and only then does the current formwork have to change.
    const bool nadjena = izbor >= 0;
    const CId izabrana = IzaberiOplatu(m_cbOplata, m_aIdOplata, izbor);
    if (!nadjena && !izabrana.IsNull()) PostaviTekucuOplatu(izabrana);
}

BOOL CPromSerijaPoduzniDlg::PromenaReda(int red)
{
    const int novi = NoviRed(red, true);
    // A result of 0 accepts the click without any change and a negative one refuses it; only a
    // positive result goes on to load the position.
    if (novi <= 0) return novi == 0;
    IzborReda(m_nizPozicija[red - 1].m_idPozicije);
    OsveziDugmeSpojnice(1, true);
    OsveziDugmeSpojnice(2, true);
    m_prikazGore.PostaviTekuciSegment(0);
    m_prikazDole.PostaviTekuciSegment(0);
    Zumiraj(kVrsta0, 1);
    OsveziZakon(true);
    PrimeniOkPravilo();
    return TRUE;
}

void CPromSerijaPoduzniDlg::PromenaOplate(int indeks)
{
    // Choosing the same formwork again must not pass, since the steps below renew the laws and
    // drop the pointer types.
    if (indeks < 0 || indeks >= m_aIdOplata.GetSize() || m_aIdOplata[indeks] == m_idOplata) return;
    const CId oplata = m_aIdOplata[indeks];
    // The list comes first because it decides which position of the new formwork is selected;
    // loading, couplers and previews all depend on that choice.
    NapuniListuPozicija(oplata, CId());
    PostaviTekucuOplatu(oplata);
    if (!m_idPozicija.IsNull()) PromenaPozicije(m_idPozicija);
    m_pPozicija->InitFunSeg();
    m_pSerija->PostaviTipPokazivaca(1, 0);
    m_pSerija->PostaviTipPokazivaca(2, 0);
    ProcitajSpojnice();
    OsveziDugmeSpojnice(1, true);
    OsveziDugmeSpojnice(2, true);
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikazGore, &m_prikazDole})
    {
        p->PostaviTekuciSegment(0);
        p->PostaviOplatu(oplata);
    }
    OsveziZakon(true);
    PrimeniOkPravilo();
}

void CPromSerijaPoduzniDlg::TipskaSipka()
{
    CId pozicija;
    CTransform polozaj;
    // Noted now because the list of formworks is filled again further down, after which the dialog
    // would no longer look empty.
    const bool prazan = !m_bEdit && m_aIdOplata.GetSize() == 0;
    if (!PostaviTipskuSipkuUOplatu(m_aTipskePozicije, pozicija, polozaj)) return;
    const CId oplata = m_idOplata;
    // The lists keep only the bar placed last; those from earlier placings are removed before it
    // is added.
    if (m_aTipskePozicije.GetSize() > 0) ObrisiTipskePozicije();
    DodajTipskuPoziciju(pozicija, polozaj);
    if (prazan)
    {
        // The dialog opened without a usable position: it opens now with this one.
        OmoguciSveKontrole();
        m_btnKruzici.ShowWindow(SW_SHOW);
        PostaviTekucuOplatu(oplata);
        m_idPozicija = pozicija;
        Pokreni();
    }
    // Selects the new bar in the list, which sets m_idPozicija for the loading two steps below.
    NapuniListuPozicija(m_idOplata, pozicija);
    NapuniListuOplata();
    PromenaPozicije(m_idPozicija);
    m_pPozicija->InitFunSeg();
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikazGore, &m_prikazDole})
    {
        p->PostaviTekuciSegment(0);
        if (p->m_hWnd) p->SetZoomAllGabarit(1);
    }
    PrimeniOkPravilo();
    ProcitajSpojnice();
    OsveziDugmeSpojnice(1, true);
    OsveziDugmeSpojnice(2, true);
    OsveziZakon(true);
}

void CPromSerijaPoduzniDlg::OnExtComboBoxSelChanged(int id, int index)
{
    if (id == kOplata) PromenaOplate(index);
}

void CPromSerijaPoduzniDlg::OnEnumChosen(int id, int value)
{
    // The coupler buttons are tried first; any other id than the circles button is ignored.
    if (NaSpojnicu(id, value))
        Precrtaj(kSveVrste);
    else if (id == kKruzici)
    {
        m_nKruzici = value;
        m_pSerija->PostaviKruzicheOkoOse(value);
        if (m_prikazDole.m_hWnd) m_prikazDole.RequestRedraw();
    }
}

void CPromSerijaPoduzniDlg::OnEditNKillFocus(int id)
{
    switch (id)
    {
    case kPreklop:
        NaPreklop();
        return;
    case kBrojSerija:
        // An emptied field isn't read as a number; the series keeps its earlier one.
        if (!m_edBrojSerija.IsEmpty()) m_pSerija->SetBrojSerija(m_edBrojSerija.GetValue());
        return;
    default:
        break;
    }
    // The law fields and the four side offsets are finished here, while the common offset and
    // everything else go on to the base, which gets the remaining edits.
    for (int i = 0; i < 4; ++i)
        if (id == kZakon[i]) return NaZakon(i);
    for (int i = 0; i < 4; ++i)
        if (id == kOfset[i]) return NaOfset(i);
    if (id == kOfset[4]) NaOfsetSvi();
    CSerijaDlgOsnova::OnEditNKillFocus(id);
}

void CPromSerijaPoduzniDlg::PrecrtajZbog(bool stil)
{
    // A change of style affects only view kind 1, so the other kinds needn't be redrawn.
    Precrtaj(stil ? kVrsta1 : kSveVrste);
}

bool CPromSerijaPoduzniDlg::NaKombo(int id)
{
    const bool vrstaPrikaza = id == kVrstaPrikazaGore || id == kVrstaPrikazaDole;
    if (vrstaPrikaza) NaVrstuPrikaza(id);
    return vrstaPrikaza || COblastSerijeDlgOsnova::NaKombo(id);
}

BOOL CPromSerijaPoduzniDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    // Notifications other than clicks go straight to the base; the ids below are therefore handled
    // only as button presses.
    if (kod != BN_CLICKED) return CSerijaDlgOsnova::OnCommand(wParam, lParam);
    for (int i = 0; i < 4; ++i)
        if (id == kPikZakona[i])
        {
            // The added 3 gives the request numbers that PrimeniZahtev turns back into an index of
            // the law value.
            NaZahtev(3 + i);
            return TRUE;
        }
    switch (id)
    {
    case 3:
        NaZahtev(2);
        return TRUE;
    case 1013:
        NaPreuzmiSaCrteza();
        return TRUE;
    case 1015:
        NaProcenat();
        return TRUE;
    case kUgao:
        SledeciUgao();
        return TRUE;
    case kZamenaMesta:
        NaZamenaMesta();
        return TRUE;
    case 1011:
    case 1012:
        NaObrtanje(id);
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    case kSpecifikacija:
        NaSpecifikaciju();
        return TRUE;
    case kObostrano:
        // KlikTrostanjsko updates the static flag and returns the state, which goes to the working
        // series at once so that the redrawn previews show it.
        m_pSerija->SetObostrano(Grupe::KlikTrostanjsko(m_chkObostrano, s_bObostrano));
        Precrtaj(kSveVrste);
        return TRUE;
    case kRucnoPodesavanje:
        m_pSerija->PostaviRucnoPodesavanjePrikaza(
            Grupe::KlikTrostanjsko(m_chkRucnoPodesavanje, s_bRucnoPodesavanje));
        Precrtaj(kSveVrste);
        // The choice of drawn bars is open only with manual adjustment, so its button has to
        // follow this box.
        PrimeniPraviloIzboraCrta();
        return TRUE;
    default:
        return CSerijaDlgOsnova::OnCommand(wParam, lParam);
    }
}

void CPromSerijaPoduzniDlg::NaIzborCrta()
{
    CLinijaSerije izabrana;
    if (!Grupe::CrteIzDijaloga(m_pSerija->GetLinijaSerije(), ePromSerijaUPoduznomPreseku, izabrana)) return;
    // The drawn bars travel in the line (a defining series' position keeps it too).
    PostaviLinijuSerije(izabrana);
    Precrtaj(kSveVrste);
}

void CPromSerijaPoduzniDlg::NaIzgled()
{
    if (Grupe::IzgledIzDijaloga(m_parametriPrikaza, kMaskaIzgleda,
                                CParametriPrikazaEntiteta::evpSerijaUPoduznomPreseku, !m_bEdit, *m_pSerija))
        Precrtaj(kSveVrste);
}

void CPromSerijaPoduzniDlg::NaStiloveIzDijaloga()
{
    // The dialog starts from the series' present style and works on a local copy; if it changes
    // nothing, the series and the previews are left alone.
    CString stil = m_pSerija->GetStilKotiranja();
    if (!Grupe::StilIzDijaloga(m_cbStil, kKlasaStila, stil)) return;
    m_pSerija->SetStilKotiranja(stil);
    Precrtaj(kVrsta1);
}

APromSerija& CPromSerijaPoduzniDlg::RadnaSerija()
{
    return *m_pSerija;
}

CVarPozicijaSipke& CPromSerijaPoduzniDlg::RadnaPozicija()
{
    return *m_pPozicija;
}
