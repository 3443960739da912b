/*
 * Lets the user make a new variable series in plan or change one or several existing ones, editing
 * copies and writing the series at OK. The working pair m_pSerija and m_pPozicija holds the edited
 * state, and a second pair stands in for it while some bar segments lie outside the area
 * (m_segmenti.Delimicno()). A caller first hands in a line with its area, or the ids to edit;
 * OnInitDialog then runs Inicijalizuj, and control events change the copies before refreshing the
 * cache, previews, fields and OK button. A pick on the drawing closes the dialog with a request
 * code, and the next opening applies the picked value.
 */
#include "cmdbarseries/dialogs/PromSerijaUosnoviDlg.h"
#include "cmdbarseries/dialogs/ListaPozicijaSerije.h"
#include "cmdbarseries/dialogs/UpisPromSerijeUosnovi.h"
#include "cmdbarseries/dialogs/ZajednickeGrupePromSerije.h"
#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"
#include "command/positions/BiracOplateIPozicije.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/ManagerZaPromenuVarijabilnostiPozicija.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/Sipka.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "host/HostAppServices.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "entitystore/PodaciZaDCCrtanjeSerije.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "gfxcontext/CmndGfxContext.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "ui/DialogTemplate.h"
#include "ui/Mouse.h"
#include "uicontrols/StavrixMessageBox.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
// Gathers one setting over several series: prvo still set means that nothing was added, razlicito
// that the added values differ. A value may be used as common when both are false.
template <class T> using SZajednicko = CZajednickeGrupeSerije::SZajednicko<T>;

// The display bits the appearance dialog edits for a series in plan.
constexpr int kMaskaIzgleda = 0x7F2;
// The hook kind of a position end with a coupler.
constexpr int kKukaSpojnica = 3;
// The view kinds of the bar previews: 1105 shows 0, 3 or 4, 1107 shows 1 or 2.
constexpr int kGeometrijaPozicije = 0;
constexpr int kPrikazSerije = 1;
constexpr int k3DPrikazSerije = 2;
constexpr int kSipkeIzOplate = 3;
constexpr int kSveSipke = 4;

// Opens the document for reading, or gives null when the host has no working database. The caller
// tests the result and closes it through the same manager.
CDokument const* Dokument(CBaseManager& mgr)
{
    return acdbHostApplicationServices()->workingDatabase() ? CDokument::getR(mgr) : nullptr;
}

} // namespace

// Builds the dialog template from shared group calls and single controls, then registers it. The
// ids given here are the ones DoDataExchange binds and OnCommand and OnEditNKillFocus switch on,
// so an id changed here has to change there too.
void CPromSerijaUosnoviDlg::RegistrujResurse(HINSTANCE module)
{
    CSerijaDlgOsnova::CSablon s(CPromSerijaUosnoviDlg::IDD, ZA_PREVOD(L"Promenljiva serija u osnovi"), 663,
                                440, 44);

    // Left column: positions, ends, comment, style, the area and the series segments.
    s.OplataIListaOblasti(30, 13, 36, 140, 178, 120);
    s.DodajDugme(22018, L"", 161, 187, 36);
    s.KomentarOblasti(206);
    s.DodajGrupu(ZA_PREVOD(L"Stil kotiranja"), 179, 206, 76, 30);
    s.DodajKombo(1032, 183, 217, 50);
    s.DodajDugme(22008, L"", 235, 216, 18);
    s.DodajPregled(CPromSerijaUosnoviDlg::kPrikazOblasti, 7, 240, 245, 104);
    s.SegmentiOblasti(346, 68, 44);
    s.Dodaj({L"Static", L"", 1113, WS_CHILD | WS_VISIBLE, 0, RECT{140, 384, 110, 12}});

    // Middle column: the two bar previews, quantity and display.
    s.PrikaziSipkiOblasti(19, 157, 195, 149);
    s.KolicinaOblasti(346, 110, 68, 358, 372, 390);
    s.DodajGrupu(ZA_PREVOD(L"Prikaz"), 374, 346, 130, 68);
    s.DodajPotvrdu(1010, ZA_PREVOD(L"Pun prikaz"), 379, 356, 80);
    s.DodajPotvrdu(23075, ZA_PREVOD(L"Retko"), 379, 368, 60);
    s.DodajDugme(10008, L"", 464, 364, 30);
    s.DodajPotvrdu(23085, ZA_PREVOD(L"Savijanje u ravni"), 379, 382, 110);
    s.DodajPotvrdu(1014, ZA_PREVOD(L"Reprezent"), 379, 396, 110);

    // Right column: the law of change, the segments inside the area, offsets, adjustment.
    s.FunkcijaPromeneOblasti(116, 26, 82, 98);
    s.DodajGrupu(ZA_PREVOD(L"Segmenti unutar oblasti"), 511, 123, 147, 50);
    // BS_RADIOBUTTON buttons do not check themselves when clicked. OsveziTekstSegmenata sets the
    // pair from m_segmenti.m_nSamoOdabrani, so a new path that changes that flag has to call it as
    // well.
    s.DodajPotvrdu(23089, ZA_PREVOD(L"Svi segmenti"), 515, 134, 64, BS_RADIOBUTTON);
    s.DodajPotvrdu(23090, ZA_PREVOD(L"Samo odabrani"), 582, 134, 72, BS_RADIOBUTTON);
    s.DodajPolje(1127, 515, 151, 100);
    s.DodajDugme(10009, L"", 620, 150, 30);
    s.OfsetiURedu(510, 178);
    s.Podesavanje(510, 252);
    s.Registruj(module, 540, 418);
}

// Allocates two pairs of series and position: the working pair and the one used while segments lie
// outside the area. All four objects belong to the dialog and exist before the window does, which
// lets the Postavi methods fill them ahead of opening.
CPromSerijaUosnoviDlg::CPromSerijaUosnoviDlg(CWnd* parent)
    : COblastSerijeDlgOsnova(IDD, parent, 10008, this, s_dOfsetU, s_dOfsetD),
      m_edOfset{CEditDoubleWithRange(this), CEditDoubleWithRange(this), CEditDoubleWithRange(this),
                CEditDoubleWithRange(this), CEditDoubleWithRange(this)},
      m_edZakon{CEditDoubleWithRange(this), CEditDoubleWithRange(this), CEditDoubleWithRange(this),
                CEditDoubleWithRange(this)},
      m_edBrojSerija(this), m_cbOplata(this), m_edSegmenti(this), m_btnSloj(this),
      m_pSerija(new CPromSerijaUosnovi), m_pPozicija(new CVarPozicijaSipke),
      m_pDrugaSerija(new CPromSerijaUosnovi), m_pDrugaPozicija(new CVarPozicijaSipke)
{
}

// Frees the two pairs made in the constructor. DajSeriju gives out plain pointers to the series,
// so a receiver must not hold one longer than the dialog lives.
CPromSerijaUosnoviDlg::~CPromSerijaUosnoviDlg()
{
    delete m_pSerija;
    delete m_pPozicija;
    delete m_pDrugaSerija;
    delete m_pDrugaPozicija;
}

void CPromSerijaUosnoviDlg::PostaviVrstePrikaza()
{
    // The area preview draws the plan series as kind 0, the bar previews as kind 3.
    m_prikazOblasti.SetTipPrikaza(eKonstSerijaUOsnovi);
    m_prikazGore.PostaviVrstuSerije(ePromSerijaUOsnovi);
    m_prikazDole.PostaviVrstuSerije(ePromSerijaUOsnovi);
}

// Entry for a new series, called with the line and the area it is to fill. The series gets both
// first; the position shares them when the series defines it, and the preview cache is filled last
// from the same two values. Coupler flags and end markers start afresh.
void CPromSerijaUosnoviDlg::PostaviLinijuIOblastSerije(CLinijaSerije const& linija,
                                                       COblastSerije const& oblast)
{
    // With no segment excluded yet, the extended area starts equal to the given one.
    m_prosirenaOblast = oblast;
    m_pSerija->SetLinijaSerije(linija);
    m_pSerija->SetOblastSerije(oblast);
    // The third argument 1 is the form PostaviOblastILiniju also uses when it decides that the
    // position must be made anew; 0 is used there to try keeping the laws of change.
    if (m_pSerija->GetOriginalna()) m_pPozicija->SetOblastLinijuSerije(oblast, linija, 1, 0);
    PostaviVrstePrikaza();
    m_prikazOblasti.NapuniKesh(linija, oblast);
    // Cleared first, so a series that does not define its position ends up without couplers
    // whatever an earlier call left here.
    m_bSpojnicaPoc = m_bSpojnicaKraj = 0;
    if (m_pSerija->GetOriginalna())
    {
        m_bSpojnicaPoc = m_pPozicija->GetTipKuke(1) == 3;
        m_bSpojnicaKraj = m_pPozicija->GetTipKuke(2) == 3;
    }
    // Marker type 0 at both ends is the starting state; a type chosen for another line must not
    // carry over.
    m_pSerija->PostaviTipPokazivaca(1, 0);
    m_pSerija->PostaviTipPokazivaca(2, 0);
}

// Entry for editing. The base reads a series into the working copy, and the callback adds the
// values particular to this dialog. The hooks are looked up when the base reports success; for
// several series ZajednickaPodesavanja works the coupler flags out from all of them later.
void CPromSerijaUosnoviDlg::PostaviSerijeZaIzmenu(CArray<CId> const& ids)
{
    PostaviVrstePrikaza();
    if (UrediJednuSeriju(ids, *m_pSerija, true, s_bSpecifikacija, s_bObostrano,
                         [this](CPromSerijaUosnovi& s, COblastSerije const& oblast)
                         {
                             // The position the series had when it was opened. The list filter and
                             // NoviZakoniPozicije compare against it after the user has chosen
                             // another one, so it must not follow m_idPozicija.
                             m_idPozicijaSerije = s.GetParent();
                             m_bDefinisalaSerija = s.GetOriginalna();
                             m_prosirenaOblast = oblast;
                             s_bPunPrikaz = s.GetPunPrikaz() ? 1 : 0;
                             s_bRetko = s.GetRetko() ? 1 : 0;
                             s_bSavijanjeURavni = s.DajJeLiPravaGeometrijaReprezenta() ? 1 : 0;
                         }))
        ProcitajSpojnice();
}

// Takes the hooks from the working series' parent, not from m_pPozicija. The parent therefore has
// to be set before this call, as PromenaPozicije does.
void CPromSerijaUosnoviDlg::ProcitajSpojnice()
{
    CZajednickeGrupeSerije::ProcitajSpojnice(m_pSerija->GetParent(), m_bSpojnicaPoc, m_bSpojnicaKraj);
}

// Besides the base's work, a defining series rebuilds the line over the extended area. DrugaLinija
// returns at once when no segment is excluded, so the call costs nothing in the plain case.
void CPromSerijaUosnoviDlg::PostaviLinijuSerije(CLinijaSerije const& linija)
{
    COblastSerijeDlgOsnova::PostaviLinijuSerije(linija);
    if (m_pSerija->GetOriginalna()) DrugaLinija();
}

// Gives the previews the series to draw. While segments are excluded the second series is brought
// up to date here, on request, so options set on m_pSerija reach it without a separate update in
// each handler.
ASerija* CPromSerijaUosnoviDlg::DajSeriju()
{
    if (!m_segmenti.Delimicno()) return m_pSerija;
    // The second series keeps its extended area and line.
    const COblastSerije oblast = m_pDrugaSerija->GetOblastSerije();
    // Line and area are held as full copies, not references, because PrekopirajBitneClanove on the
    // next line replaces them in the second series.
    const CLinijaSerije linija = m_pDrugaSerija->GetLinijaSerije();
    m_pDrugaSerija->PrekopirajBitneClanove(m_pSerija);
    m_pDrugaSerija->SetOblastSerije(oblast);
    m_pDrugaSerija->SetLinijaSerije(linija);
    return m_pDrugaSerija;
}

// Draws through the shared helper of the variable dialogs. The cast holds because both results of
// DajSeriju are CPromSerijaUosnovi objects.
void CPromSerijaUosnoviDlg::CrtajSeriju(CCmndGfxContext* gc)
{
    // In partial mode the second series over the extended area.
    auto* serija = static_cast<CPromSerijaUosnovi*>(DajSeriju());
    CZajednickeGrupePromSerije::CrtajSeriju<CPodaciZaDCCrtanjePSO>(*serija, DajPoziciju(), m_bEdit, gc);
}

// Moves the dialog to another position: the defining flag is settled first, then the working
// series gets its parent and the working position becomes a copy of the chosen one. The rest is
// derived from these, so couplers, angles and segments come after them. An id that is not a bar
// position changes neither series nor position.
void CPromSerijaUosnoviDlg::PromenaPozicije(CId const& pozicija)
{
    // Segment numbers taken from the drawing belong to the old position's shape and mean nothing
    // for the new one.
    m_aSegmentiSaCrteza.RemoveAll();
    CBaseManager mgr;
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
    if (!p) return;
    // Must precede the reads of GetOriginalna further down, in NapuniNizUglova and
    // OsveziOmogucenje, since it settles whether the working series defines this position.
    DefinisanjeNaPoziciji(mgr, *p, pozicija, s_bSpecifikacija);
    if (!p->Konstantna() && m_bEdit && m_aIdSerija.GetSize() > 0 && m_hWnd)
    {
        m_chkOkoX.SetCheck(m_pSerija->GetOkoXose() ? BST_CHECKED : BST_UNCHECKED);
        m_chkOkoY.SetCheck(m_pSerija->GetOkoYose() ? BST_CHECKED : BST_UNCHECKED);
    }
    m_pSerija->SetSpecifikacija(s_bSpecifikacija);
    m_idPozicija = pozicija;
    m_pSerija->SetParent(pozicija);
    // Later edits go to this copy. The stored position was opened for reading and stays as it is
    // until OK.
    m_pPozicija->PrekopirajBitneClanove(p);
    // For a constant position the working copy is given the area and line of the working series,
    // so that its laws of change have something to be worked out over.
    if (p->Konstantna())
        m_pPozicija->SetOblastLinijuSerije(m_pSerija->GetOblastSerije(), m_pSerija->GetLinijaSerije(), 1, 0);
    // Closed before the calls below, which reach the same position through its id.
    mgr.closeobj(p);
    ProcitajSpojnice();
    // The old index may lie past the end of the new shape, while segment 0 is the common starting
    // point.
    m_prikazGore.PostaviTekuciSegment(0);
    m_prikazDole.PostaviTekuciSegment(0);
    NapuniNizUglova();
    // Another position has other segments: all of them lie inside again.
    m_segmenti.Resetuj(m_pPozicija->GetGeometrijuSipke().GetPoliLinija3d().BrojSegmenata());
    // The position may be set before the window exists; the working data is then complete and just
    // the controls are skipped.
    if (m_hWnd)
    {
        OsveziSpecifikaciju();
        OsveziTekstSegmenata();
        OsveziOmogucenje();
        if (m_prikazOblasti.m_hWnd) m_prikazOblasti.SetZoomAllGabarit(1);
    }
    AzurirajOrbite();
}

// Tells whether OK may be pressed. Several series may go through without a chosen position, since
// their common settings are written. One series needs a position, and when it defines that
// position the laws of change must also fit the line and area. A series that defines nothing does
// not depend on those laws.
bool CPromSerijaUosnoviDlg::OkOmogucen() const
{
    if (m_bEdit && m_aIdSerija.GetSize() > 1) return true;
    if (m_idPozicija.IsNull()) return false;
    if (m_pSerija->GetOriginalna())
    {
        // While segments lie outside the area the second position is the one in use.
        const CVarPozicijaSipke* p = m_segmenti.Delimicno() ? m_pDrugaPozicija : m_pPozicija;
        return p->DaLiOdgovaraFunkciji() != 0;
    }
    return true;
}

// The two arrays run side by side: the transform at index i belongs to the position at index i.
// They have to grow and be emptied together.
void CPromSerijaUosnoviDlg::DodajTipskuPoziciju(CId const& pozicija, CTransform const& t)
{
    CZajednickeGrupePromSerije::DodajTipskuPoziciju(m_aTipskePozicije, m_aTipskeTransformacije, pozicija, t);
}

// Writes the result. Texts are read while the controls exist, then a partial choice of segments is
// folded into the working pair, and after that a new series is made or the edited ones are
// written. A failed write shows a message and returns before EndDialog, so the dialog stays open
// with its values.
void CPromSerijaUosnoviDlg::OnOK()
{
    if (m_hWnd)
    {
        UpdateData(TRUE);
        m_strKomentar = CZajednickeGrupeSerije::Komentar(m_cbKomentar);
        m_strStil = CZajednickeGrupeSerije::IzabraniTekst(m_cbStil);
    }
    // Zero means that the dialog was closed without a pick; NaZahtev leaves the code of its
    // request here instead.
    m_nZahtevZaUnos = 0;
    if (m_segmenti.Delimicno())
    {
        // The series over the extended area, with the laws of the second position.
        CLinijaSerije linija(m_pSerija->GetLinijaSerije());
        // The line is rebuilt in a local copy, so the working series is touched only once the
        // extended area has produced a line.
        if (m_prosirenaOblast.NapraviLinijuSerije(linija, -1, CToler::gDefltTol, 0))
        {
            // The laws edited in partial mode sit on the second position. They come over before
            // the area is set with 0, the form that is used where existing laws are to be tried on
            // a changed area.
            m_pPozicija->PrebaciFunkcijePromene(*m_pDrugaPozicija);
            m_pSerija->SetLinijaSerije(linija);
            m_pSerija->SetOblastSerije(m_prosirenaOblast);
            if (m_pSerija->GetOriginalna())
                m_pPozicija->SetOblastLinijuSerije(m_prosirenaOblast, linija, 0, 0);
            m_pPozicija->SetOblastLinijuSerije(m_pSerija->GetOblastSerije(), m_pSerija->GetLinijaSerije(), 0,
                                               0);
        }
    }
    if (!m_bEdit)
    {
        // The new series must carry its options, appearance, comment and style before it is handed
        // to the writer, which gets the working series as its model.
        PripremiNovuSeriju();
        m_idNoveSerije = CUpisPromSerijeUosnovi::NovaSerija(m_idPozicija, m_pSerija->GetOriginalna() != 0,
                                                            *m_pSerija, *m_pPozicija);
        if (m_idNoveSerije.IsNull())
        {
            CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Greska"), L"Greska", 48);
            return;
        }
        // The style used becomes the default for the next series of this kind, and only after this
        // one has really been made.
        if (!m_pSerija->GetStilKotiranja().IsEmpty())
            CDefaultStilKoteEntiteta::Objekat().Postavi(kKlasaStila, m_pSerija->GetStilKotiranja(), 0);
    }
    else
    {
        // An empty text means no common or chosen style, and then the dimension styles are left as
        // they are.
        if (!m_strStil.IsEmpty()) m_menadzerStilaKote.AzurirajStiloveKota(m_strStil);
        if (m_aIdSerija.GetSize() == 1)
        {
            if (!UpisiJednuSeriju())
            {
                CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Greska"), L"Greska", 48);
                return;
            }
        }
        else if (m_aIdSerija.GetSize() > 1)
            UpisiViseSerija();
    }
    EndDialog(IDOK);
}

// Passes on the typical positions placed during the dialog so that they are given up with it. A
// pick does not come this way: NaZahtev calls EndDialog itself, and the typical positions survive
// until the dialog is shown again.
void CPromSerijaUosnoviDlg::OnCancel()
{
    OdustaniSaTipskim(m_aTipskePozicije, m_aTipskeTransformacije);
}

// Binds the controls to their members. The base goes first with the shared ones.
void CPromSerijaUosnoviDlg::DoDataExchange(CDataExchange* dx)
{
    COblastSerijeDlgOsnova::DoDataExchange(dx);
    DDX_Control(dx, kPrimeniSegmente, m_btnPrimeni);
    DDX_Control(dx, 1113, m_stSumaL);
    DDX_Control(dx, 1010, m_chkPunPrikaz);
    DDX_Control(dx, 23075, m_chkRetko);
    // The index in kOfseti is the side used throughout: 0 left, 1 right, 2 up, 3 down and 4 for
    // the common offset. NaOfset turns an id into a side by this order.
    for (int i = 0; i < 5; ++i)
        DDX_Control(dx, kOfseti[i], m_edOfset[i]);
    // Index 0 is the start value, 1 the end value, 2 and 3 the two rises. The same number is cast
    // to EVrednost in NaZakon, so the order of kZakon must match that enumeration.
    for (int i = 0; i < 4; ++i)
        DDX_Control(dx, kZakon[i], m_edZakon[i]);
    DDX_Control(dx, 1011, m_chkOkoX);
    DDX_Control(dx, 1012, m_chkOkoY);
    DDX_Control(dx, 1014, m_chkReprezent);
    DDX_Control(dx, 1126, m_edBrojSerija);
    DDX_Control(dx, 23085, m_chkSavijanje);
    DDX_Control(dx, kOplata, m_cbOplata);
    DDX_Control(dx, 23016, m_cbPrikazGore);
    DDX_Control(dx, 23017, m_cbPrikazDole);
    DDX_Control(dx, kSegmenti, m_edSegmenti);
    DDX_Control(dx, 22018, m_btnSloj);
    DDX_Check(dx, 1009, s_bProcentualno);
    DDX_Check(dx, 1013, s_bPreuzmiSaCrteza);
}

// Chooses between two openings. An edited series, or a new one with at least one formwork holding
// a fitting position, goes through Inicijalizuj. Otherwise nearly everything is disabled, and
// placing a typical bar is what enables the controls and runs Inicijalizuj later.
BOOL CPromSerijaUosnoviDlg::OnInitDialog()
{
    Otvori(1, true);
    m_btnPrimeni.SetIcon(CButtonST::hIconOk);
    // Has to run before RasporediOfsete moves the offset fields, because ZamenaMesta puts them
    // back to these places.
    ZapamtiMestaOfseta(kOfseti);
    OCArray<CId> oplate;
    // The search is made for a new series alone; for an edited one the array stays empty, which is
    // why the next test asks m_bEdit first.
    if (!m_bEdit) NadjiOplateZaNovuSeriju(oplate);
    if (m_bEdit || oplate.GetSize() > 0)
    {
        OsveziOmogucenje();
        return Inicijalizuj();
    }
    // Nothing to make a series of: only a typical bar leads on.
    const int ostaju[] = {
        IDCANCEL,  kTipskaSipka,     23075,          10008,       23079,      kSviSegmenti, kSamoOdabrani,
        kSegmenti, kPrimeniSegmente, kPrikazOblasti, kPrikazGore, kPrikazDole};
    // Walks the direct child windows, so a control added to the template is disabled here too
    // unless its id is put in the list above.
    for (HWND w = ::GetWindow(m_hWnd, GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT))
    {
        const int id = ::GetDlgCtrlID(w);
        ::EnableWindow(w, std::ranges::find(ostaju, id) != std::end(ostaju));
    }
    // Both the remembered flags and the boxes are cleared, since the flags may still hold values
    // from an earlier opening and the boxes are bound to them.
    s_bProcentualno = s_bPreuzmiSaCrteza = 0;
    CheckDlgButton(1009, 0);
    CheckDlgButton(1013, 0);
    m_prikazGore.OrbitIskljuci();
    m_prikazDole.OrbitIskljuci();
    OsveziOmogucenje();
    // Inicijalizuj normally does this but has not run on this path, and the buttons still need
    // their sources to be drawn.
    VeziDugmad();
    return TRUE;
}

// Returns 1 and one flag per bar segment while some lie outside the area, otherwise 0 with an
// empty list. The entries are flags, not segment numbers: a bar of four segments with the second
// one outside gives four entries, of which the second is nonzero.
int CPromSerijaUosnoviDlg::DajIskljuceneSegmente(CArray<int>& iskljuceni)
{
    iskljuceni.RemoveAll();
    if (!m_segmenti.Delimicno()) return 0;
    for (int i = 0; i < m_segmenti.Iskljuceni().GetSize(); ++i)
        iskljuceni.Add(m_segmenti.Iskljuceni()[i]);
    return 1;
}

// Applies the typed segment list. A refused text gives false, and an unchanged one gives true
// without touching the laws. A different one is handed to m_segmenti, after which either the laws
// return to the working position or the extended area is built. The fields are refreshed on each
// of these paths except the early return, which refreshes the text itself.
bool CPromSerijaUosnoviDlg::PrimeniSegmente(CString const& tekst)
{
    // Marks the text as dealt with; OsveziOmogucenje then disables the apply button until a
    // different list is typed.
    m_segmenti.m_nListaPrimenjena = 1;
    CArray<int, int> novi;
    const auto rezultat = m_segmenti.Procitaj(tekst, novi);
    bool ok = rezultat != CSegmentiUnutarOblasti::kOdbijen;
    if (rezultat == CSegmentiUnutarOblasti::kRazlicit)
    {
        // Remembered before Primeni changes the state, because only a move out of partial mode has
        // laws to take back from the second position.
        const bool bilo = m_segmenti.Delimicno();
        const CGeometrijaSipke& g = m_pPozicija->GetGeometrijuSipke();
        // A shape that is not a polyline has no segments to exclude, so null is passed in place of
        // its polyline.
        ok = m_segmenti.Primeni(novi, m_pSerija->GetOblastSerije(),
                                g.GetTip() == tgsPoli ? &g.GetPoliLinija3d() : nullptr,
                                m_pPozicija->GetUgao(), m_pSerija->GetOkoXose(), CToler::gDefltTol);
        if (!m_segmenti.Delimicno())
        {
            if (bilo) PreuzmiZakoneDruge();
            if (!ok)
            {
                OsveziTekstSegmenata();
                CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Oblast je neispravna"), L"Greska", 16);
                return false;
            }
        }
        else if (ProsirenaOblast())
        {
            // The segments outside get their laws anew; a proportional law inside does not fit
            // the extended area.
            const CArray<int, int>& iskljuceni = m_segmenti.Iskljuceni();
            for (int i = 0; i < iskljuceni.GetSize(); ++i)
                if (iskljuceni[i])
                {
                    // An excluded segment gets fresh laws on both positions, so that its law
                    // agrees whether the display or OK reads the working position or the second
                    // one.
                    m_pPozicija->InitFunSeg(i);
                    m_pDrugaPozicija->InitFunSeg(i);
                }
                else if (const CFunkcijaSegmenta* f = m_pDrugaPozicija->GetFunSeg(i);
                         f && f->GetTip() == CFunkcijaSegmenta::eProcenatL)
                    m_pDrugaPozicija->InitFunSeg(i);
        }
        RedrawSipke();
    }
    if (m_hWnd)
    {
        OsveziTekstSegmenata();
        PrikaziZakon();
        OsveziOmogucenje();
        if (m_prikazGore.m_hWnd) m_prikazGore.SetZoomAllGabarit(1);
    }
    return ok;
}

// Handles the two view lists and the formwork list, and leaves other ids to the base. The formwork
// goes through the same notification method that the extended combo calls, so both routes end in
// PromenaOplate.
bool CPromSerijaUosnoviDlg::NaKombo(int id)
{
    if (id == 23016 || id == 23017)
        NaVrstuPrikaza(id);
    else if (id == kOplata)
        OnExtComboBoxSelChanged(kOplata, m_cbOplata.GetCurSel());
    else
        return COblastSerijeDlgOsnova::NaKombo(id);
    return true;
}

// With several series the text stays in m_strKomentar, from where UpisiViseSerija takes it; the
// working series is not one of those edited and is left alone.
void CPromSerijaUosnoviDlg::NaKomentar()
{
    CZajednickeGrupeSerije::ZapamtiKomentar(m_cbKomentar, m_nKomentar, m_strKomentar);
    if (!ViseSerija()) m_pSerija->SetKomentar(m_strKomentar);
    RedrawSipke();
}

// The reason for the redraw is ignored: in both cases the previews that show the series itself are
// the ones repainted.
void CPromSerijaUosnoviDlg::PrecrtajZbog(bool)
{
    RedrawSipke(kPrikazSerije);
}

// Sends button clicks to their handlers and leaves what it does not know to the base.
BOOL CPromSerijaUosnoviDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    // A preset of the drawn bars chosen from the menu of several series.
    if (id >= kPresetPrvi && id <= kPresetPoslednji && lParam == 0)
    {
        m_nPreset = id;
        return TRUE;
    }
    if (kod != BN_CLICKED) return CSerijaDlgOsnova::OnCommand(wParam, lParam);
    switch (id)
    {
    case kPrimeniSegmente:
    {
        CString tekst;
        m_edSegmenti.GetWindowText(tekst);
        PrimeniSegmente(tekst);
        return TRUE;
    }
    case kSviSegmenti:
        NaRadio(false);
        return TRUE;
    case kSamoOdabrani:
        NaRadio(true);
        return TRUE;
    case 3:
        // A picked length is a length in drawing units, so percentage mode is switched off before
        // the dialog closes and the field shows it as such next time.
        s_bProcentualno = 0;
        NaZahtev(2);
        return TRUE;
    case 9:
    case 10:
    case 11:
    case 12:
        // Buttons 9 to 12 become requests 3 to 6, and PrimeniZahtev subtracts 3 to reach the law
        // value. Button 11, for example, gives request 5 and value 2, the first of the two rises.
        NaZahtev(id - 6);
        return TRUE;
    case 1015:
        NaProcenat();
        return TRUE;
    case 1013:
        NaSaCrteza();
        return TRUE;
    case 1011:
        NaOkoX();
        return TRUE;
    case 1012:
        NaOkoY();
        return TRUE;
    case 10006:
        SledeciUgao();
        return TRUE;
    case 10007:
        ZamenaMesta();
        return TRUE;
    case 1071:
    case 1008:
    case 1010:
    case 23075:
    case 23085:
    case 1014:
        NaTrostanjsko(id);
        return TRUE;
    default:
        return CSerijaDlgOsnova::OnCommand(wParam, lParam);
    }
}

// Takes over a typed value when its field loses focus. Grouped ids are turned into an index by
// their place in kZakon or kOfseti: 1120 stands third among the law fields and gives 2.
void CPromSerijaUosnoviDlg::OnEditNKillFocus(int id)
{
    switch (id)
    {
    case 1116:
    case 1117:
    case 1120:
    case 1121:
        NaZakon(static_cast<int>(std::ranges::find(kZakon, id) - std::begin(kZakon)));
        break;
    case 1126:
        NaBrojSerija();
        break;
    case 23001:
    case 23013:
    case 23004:
    case 23010:
        NaOfset(static_cast<int>(std::ranges::find(kOfseti, id) - std::begin(kOfseti)));
        break;
    case 23007:
        NaOfsetSvi();
        break;
    case kSegmenti:
        // Leaving the field just checks the list; it takes effect when the apply button is
        // pressed.
        NaSegmenteKillFocus();
        break;
    default:
        CSerijaDlgOsnova::OnEditNKillFocus(id);
        break;
    }
}

void CPromSerijaUosnoviDlg::OnExtComboBoxSelChanged(int id, int index)
{
    if (id == kOplata) PromenaOplate(index);
}

// Couplers are offered the choice first. For the layer button the value is a place in m_aSlojevi,
// and it is checked against the bounds before use.
void CPromSerijaUosnoviDlg::OnEnumChosen(int id, int value)
{
    if (!NaSpojnicu(id, value) && id == 22018 && value >= 0 && value < m_aSlojevi.GetSize())
    {
        // Kept for the next showing after a pick.
        m_nVrednostSloja = m_aSlojevi[value];
        // The layer itself is stored, not its place in the list, because Inicijalizuj loads the
        // list again and then looks the place up.
        m_pSerija->PostaviSlojSipke(m_nVrednostSloja);
    }
    RedrawSipke();
}

// --- Opening ---------------------------------------------------------------------------------

void CPromSerijaUosnoviDlg::VeziDugmad()
{
    CZajednickeGrupeSerije::PripremiSpojnice(m_btnSpojnicaPoc, m_nSpojnicaPoc, m_btnSpojnicaKraj,
                                             m_nSpojnicaKraj);
    // The button works on m_nSloj through this pointer, and IzabraniSloj reads the same member at
    // OK.
    m_btnSloj.SetEnumSource(&m_nSloj);
    m_btnSloj.PostaviOsveziRoditelja(0);
}

// Fills the dialog, both at the first opening and when it is shown again after a pick; TipskaSipka
// may also run it. On the first run starting values are taken from the series. After a pick the
// working copies already hold the user's changes, so steps that would load them again are skipped
// by prvo.
BOOL CPromSerijaUosnoviDlg::Inicijalizuj()
{
    const bool prvo = m_nZahtevZaUnos == 0;
    const bool vise = ViseSerija() != 0;
    if (prvo)
    {
        // Offsets are counted from the area as it was at the first opening. After a pick they must
        // stay, because the working area already includes them.
        s_dOfsetL = s_dOfsetR = s_dOfsetU = s_dOfsetD = s_dOfsetSvi = 0.0;
        // Taken while the offsets are 0, so the contour shows the area before any of them is
        // applied.
        ReferentnaKontura();
    }
    if (vise)
        if (CWnd* w = GetDlgItem(23079)) w->ShowWindow(SW_HIDE);
    // The picked value goes into the working copies before the fields are filled below, so they
    // show it at once.
    if (!prvo) PrimeniZahtev();
    m_prikazGore.OrbitUkljuci(53, 7);
    m_prikazDole.OrbitUkljuci(53, 7);
    VeziDugmad();

    {
        CBaseManager mgr;
        if (const CDokument* d = Dokument(mgr))
        {
            // A document without a valid unit leaves m_dMpj at the value it had; a zero would
            // spoil the conversions that use it.
            if (d->GetKolikoJeMetaraACADUnit() > 0) m_dMpj = d->GetKolikoJeMetaraACADUnit();
            mgr.closeobj(d);
        }
    }
    if (prvo && !m_bEdit) CZajednickeGrupeSerije::PostaviPodrazumevaniStil(*m_pSerija, kKlasaStila);
    // The number of decimals depends on the drawing unit, so the unit has to be read first.
    // NaZakon uses the same number to tell a real change from rounding.
    m_nDecimale = gfnAcuEditBrojDecimala(m_dMpj);
    for (CEditDoubleWithRange& e : m_edOfset)
        e.SetFormat(CEditDoubleWithRange::Fixed, m_nDecimale);
    for (CEditDoubleWithRange& e : m_edZakon)
        e.SetFormat(CEditDoubleWithRange::Fixed, m_nDecimale);
    m_edL.SetFormat(CEditDoubleWithRange::Fixed, m_nDecimale);
    m_edE.SetFormat(CEditDoubleWithRange::Fixed, m_nDecimale);
    m_edBrojSerija.SetRange(1, 1000);

    if (m_bEdit)
    {
        m_bZajednickiStil = ZajednickiStil(kKlasaStila);
        // Excluding segments is offered for a new series; in editing the list and its buttons stay
        // closed.
        for (int id : {kSviSegmenti, kSamoOdabrani, kPrimeniSegmente})
            Omoguci(id, false);
    }

    // Several series have no common line, area, position or law, so the controls for those are
    // disabled and the remaining ones show what the series share.
    if (vise)
    {
        const int pojedinacne[] = {1109,  1110,  1124,  1072,  1009,  3,     10003, 10004, 23001,
                                   23013, 23004, 23010, 23007, 10005, 1116,  1117,  1120,  1121,
                                   9,     10,    11,    12,    10001, 1000,  22009, 1011,  1012,
                                   10006, 23016, 23017, 1013,  1015,  10008, 22014, 22015, 22018};
        for (int id : pojedinacne)
            Omoguci(id, false);
        m_prikazGore.OrbitIskljuci();
        m_prikazDole.OrbitIskljuci();
        s_bPreuzmiSaCrteza = s_bProcentualno = 0;
        CheckDlgButton(1009, 0);
        CheckDlgButton(1013, 0);
        ZajednickaPodesavanja();
    }
    else
    {
        // Read from the series at the first opening only; after a pick the choice stored by
        // OnEnumChosen would be lost here.
        if (prvo) m_nVrednostSloja = m_pSerija->DajSlojSipke();
        OsveziSumuL();
        PrikaziSegmentIKolicinu(s_bSpecifikacija, s_bObostrano);
        m_chkPunPrikaz.SetCheck(s_bPunPrikaz ? BST_CHECKED : BST_UNCHECKED);
        m_chkRetko.SetCheck(s_bRetko ? BST_CHECKED : BST_UNCHECKED);
        PostaviPrikazNaSeriju();
        m_chkSavijanje.SetCheck(s_bSavijanjeURavni ? BST_CHECKED : BST_UNCHECKED);
        OsveziOfsete();
        m_edBrojSerija.SetValue(m_pSerija->GetBrojSerija(), true);
        CZajednickeGrupeSerije::PocetniIzgled(m_parametriPrikaza, CParametriPrikazaEntiteta::evpSerijaUOsnovi,
                                              m_bEdit, *m_pSerija);
        // The appearance of an edited series takes these three flags from the dialog's remembered
        // options, so that the check boxes and the appearance dialog start out in agreement.
        if (m_bEdit)
        {
            m_parametriPrikaza.m_bPunPrikaz = s_bPunPrikaz;
            m_parametriPrikaza.m_bRetko = s_bRetko;
            m_parametriPrikaza.m_bPravaGeometrijaReprezenta = s_bSavijanjeURavni;
        }
        else
            m_pSerija->PostaviCrtajOkvir(m_parametriPrikaza.m_bCrtajOkvir);
    }

    NapraviListu();
    if (vise && m_listaPozicija.m_hWnd) m_listaPozicija.EnableWindow(FALSE);
    CZajednickeGrupeSerije::PopuniKomentare(m_cbKomentar, m_strKomentar, m_nKomentar, prvo);
    CZajednickeGrupeSerije::PopuniStilove(m_cbStil, kKlasaStila,
                                          m_bZajednickiStil ? m_pSerija->GetStilKotiranja() : CString());

    // The view kinds kept by all variable series dialogs.
    CZajednickeGrupePromSerije::PopuniVrstePrikaza(m_cbPrikazGore, m_cbPrikazDole);

    // The starting formwork is found once; after a pick m_idOplata still holds the user's choice.
    if (prvo)
    {
        PocetnaOplata(vise, NadjiOplateZaNovuSeriju, false);
        m_prikazGore.PostaviOplatu(m_idOplata);
        m_prikazDole.PostaviOplatu(m_idOplata);
    }
    Omoguci(10007, MozeZamena());

    if (!vise)
    {
        m_chkOkoX.SetCheck(m_pSerija->GetOkoXose() ? BST_CHECKED : BST_UNCHECKED);
        m_chkOkoY.SetCheck(m_pSerija->GetOkoYose() ? BST_CHECKED : BST_UNCHECKED);
        m_chkReprezent.SetCheck(m_pSerija->GetReprezent() ? BST_CHECKED : BST_UNCHECKED);
        // NapuniListuPozicija takes its argument by reference and writes m_idPozicija at the end,
        // so it is given a separate copy.
        const CId zeljena = m_idPozicija;
        NapuniListuPozicija(m_idOplata, zeljena);
        NapuniListuOplata();
        // Not repeated after a pick: PromenaPozicije copies the stored position over the working
        // one and puts all segments inside again, which would discard laws already edited and the
        // value just picked.
        if (prvo && !m_idPozicija.IsNull()) PromenaPozicije(m_idPozicija);
        if (prvo)
        {
            // Couplers count for a series that defines its position; for another one both flags
            // end as 0 here, whatever ProcitajSpojnice found in the parent.
            m_bSpojnicaPoc = m_pSerija->GetOriginalna() && m_pPozicija->GetTipKuke(1) == kKukaSpojnica;
            m_bSpojnicaKraj = m_pSerija->GetOriginalna() && m_pPozicija->GetTipKuke(2) == kKukaSpojnica;
            // A new series starts without markers at its ends, while an edited one keeps those it
            // was read with.
            if (!m_bEdit)
            {
                m_pSerija->PostaviTipPokazivaca(1, 0);
                m_pSerija->PostaviTipPokazivaca(2, 0);
            }
        }
        PrikaziZakon();
        NaVrstuPrikaza(23016);
        NaVrstuPrikaza(23017);
        OsveziDugmeSpojnice(1, true);
        OsveziDugmeSpojnice(2, true);
    }
    OsveziSpecifikaciju();
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikazGore, &m_prikazDole})
        if (p->m_hWnd)
        {
            p->AzurirajOrbitu();
            p->SetZoomAllGabarit(1);
        }
    // The lower preview is asked for the order of the sides, so this comes after its view kind and
    // extents are set.
    RasporediOfsete();
    OsveziTekstSegmenata();
    // The list of layers may differ from the one of the previous opening. The place of the kept
    // layer is therefore searched for again, and -1 stays when the list no longer holds it.
    ASipka::DajSpisakSlojevaZaIzbor(m_aSlojevi, m_aNaziviSlojeva);
    m_nSloj = -1;
    for (int i = 0; i < m_aSlojevi.GetSize(); ++i)
        if (m_aSlojevi[i] == m_nVrednostSloja) m_nSloj = i;
    // m_nSloj was changed directly and not through the button, so the button has to be told to
    // repaint.
    m_btnSloj.Invalidate(FALSE);
    OsveziOmogucenje();
    return TRUE;
}

// Gives both bar previews the contour of the current area as the starting one. A defining series
// takes it from its position, another one from itself.
void CPromSerijaUosnoviDlg::ReferentnaKontura()
{
    const COblastSerije& oblast =
        m_pSerija->GetOriginalna() ? m_pPozicija->GetOblastSerije() : m_pSerija->GetOblastSerije();
    CPoliLinija3d kontura;
    oblast.GetKaoPoli3d(kontura, CToler::gDefltTol);
    m_prikazGore.PostaviPocetnuKonturu(kontura);
    m_prikazDole.PostaviPocetnuKonturu(kontura);
}

// Shows what the chosen series have in common. One pass collects the values; after it an agreed
// value fills its control and is remembered, while a mixed one gives a third state, an empty field
// or a closed button.
void CPromSerijaUosnoviDlg::ZajednickaPodesavanja()
{
    SZajednicko<int> pun, retko, specifikacija, obostrano, reprezent, savijanje, brojSerija, sloj;
    SZajednicko<CString> komentar;
    SZajednicko<int> pokazivac[2];
    int spojnica[2] = {0, 0};
    bool sveUSpecifikaciji = true;
    ZaSvakuSeriju<CPromSerijaUosnovi>(
        [&](CPromSerijaUosnovi& s, CBaseManager& mgr)
        {
            pun.Dodaj(s.GetPunPrikaz() ? 1 : 0);
            retko.Dodaj(s.GetRetko() ? 1 : 0);
            specifikacija.Dodaj(s.GetSpecifikacija() ? 1 : 0);
            obostrano.Dodaj(s.GetObostrano() ? 1 : 0);
            reprezent.Dodaj(s.GetReprezent() ? 1 : 0);
            savijanje.Dodaj(s.DajJeLiPravaGeometrijaReprezenta() ? 1 : 0);
            komentar.Dodaj(s.GetKomentar());
            brojSerija.Dodaj(s.GetBrojSerija());
            sveUSpecifikaciji = sveUSpecifikaciji && s.GetSpecifikacija();
            sloj.Dodaj(s.DajSlojSipke());
            // Markers make sense at ends with a coupler. An end without one adds nothing to the
            // comparison, so two series with the same marker still agree when a third has no
            // coupler at that end.
            if (auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(s.GetParent())))
            {
                for (int k = 0; k < 2; ++k)
                    if (p->GetTipKuke(k + 1) == kKukaSpojnica)
                    {
                        spojnica[k] = 1;
                        pokazivac[k].Dodaj(s.DajTipPokazivaca(k + 1));
                    }
                // Closed within the same step, so positions do not stay open while the remaining
                // series are visited.
                mgr.closeobj(p);
            }
        });
    // Ties a check box to the collected value and to the option remembered for it. The pointer is
    // null for m_chkReprezent, whose value is kept on the series and not among the remembered
    // options.
    struct SPolje
    {
        CButton& polje;
        SZajednicko<int> const& vrednost;
        int* zapamceno;
    } const polja[] = {{m_chkPunPrikaz, pun, &s_bPunPrikaz},
                       {m_chkRetko, retko, &s_bRetko},
                       {m_chkSpecifikacija, specifikacija, &s_bSpecifikacija},
                       {m_chkObostrano, obostrano, &s_bObostrano},
                       {m_chkReprezent, reprezent, nullptr},
                       {m_chkSavijanje, savijanje, &s_bSavijanjeURavni}};
    for (const SPolje& p : polja)
    {
        p.polje.SetCheck(p.vrednost.Stanje());
        // A value the series share is remembered; a mixed one leaves the remembered value.
        if (p.zapamceno && !p.vrednost.prvo && !p.vrednost.razlicito) *p.zapamceno = p.vrednost.vrednost;
    }
    // The choice of lines needs sparse display in all the series; a mixed box does not open it.
    Omoguci(10008, m_chkRetko.GetCheck() == BST_CHECKED);
    m_strKomentar = komentar.razlicito ? CString() : komentar.vrednost;
    // A quantity is shown when all the series are in the schedule and agree. Quantities 2 and 2
    // show 2, while 2 and 3 leave the field empty, which UpisiViseSerija passes on as 0.
    if (sveUSpecifikaciji && !brojSerija.prvo && !brojSerija.razlicito)
        m_edBrojSerija.SetValue(brojSerija.vrednost, true);
    else
        m_edBrojSerija.SetEmpty(true);
    m_nVrednostSloja = sloj.razlicito ? kBezSloja : sloj.vrednost;
    m_bSpojnicaPoc = spojnica[0];
    m_bSpojnicaKraj = spojnica[1];
    for (int k = 0; k < 2; ++k)
    {
        // An agreed marker goes to the working series, from where UpisiViseSerija reads it.
        // Without agreement the button shows no state.
        const bool slazu = !pokazivac[k].prvo && !pokazivac[k].razlicito;
        if (slazu) m_pSerija->PostaviTipPokazivaca(k + 1, pokazivac[k].vrednost);
        OsveziDugmeSpojnice(k + 1, slazu);
    }
}

// --- Enabling --------------------------------------------------------------------------------

void CPromSerijaUosnoviDlg::OsveziSpecifikaciju()
{
    if (!m_hWnd) return;
    const bool definise = m_pSerija->GetOriginalna() != 0;
    // With several series a mixed box also leaves the quantity open, as some of them are in the
    // schedule. The box is not rewritten here, since that would destroy its mixed state.
    if (ViseSerija())
    {
        Omoguci(1126, m_chkSpecifikacija.GetCheck() != BST_UNCHECKED);
        return;
    }
    m_chkSpecifikacija.SetCheck(s_bSpecifikacija ? BST_CHECKED : BST_UNCHECKED);
    // Whether the series is in the schedule can be changed only where it defines its position.
    Omoguci(1071, definise);
    Omoguci(1126, CZajednickeGrupePromSerije::OmogucenBrojSerija(definise, s_bSpecifikacija != 0));
}

// Recomputes which controls are open from the current state. It holds no state of its own, so it
// can be called after any change, and it ends with the law fields and the OK button.
void CPromSerijaUosnoviDlg::OsveziOmogucenje()
{
    if (!m_hWnd) return;
    const bool vise = ViseSerija() != 0;
    const bool definise = m_pSerija->GetOriginalna() != 0;
    // For several series the box is read, not the remembered option, because a mixed box leaves
    // that option at an older value.
    const bool pun = vise ? m_chkPunPrikaz.GetCheck() == BST_CHECKED : s_bPunPrikaz != 0;
    const bool retko = vise ? m_chkRetko.GetCheck() == BST_CHECKED : s_bRetko != 0;
    Omoguci(23085, (pun || retko) && (definise || vise));
    Omoguci(10008, retko);
    const CGeometrijaSipke& g = m_pPozicija->GetGeometrijuSipke();
    // Excluding segments needs one new series, a line that is not radial and a polyline of at
    // least two segments. With a single segment there would be nothing left to choose.
    const bool radio = !vise && !m_bEdit && !m_pSerija->GetLinijaSerije().GetRadijalno() &&
                       g.GetTip() == tgsPoli && g.GetPoliLinija3d().BrojSegmenata() >= 2;
    Omoguci(kSviSegmenti, radio);
    Omoguci(kSamoOdabrani, radio);
    Omoguci(kSegmenti, radio && m_segmenti.m_nSamoOdabrani);
    // Open only while the typed list differs from the one in force; PrimeniSegmente sets the flag
    // and NaSegmenteKillFocus clears it.
    Omoguci(kPrimeniSegmente, radio && m_segmenti.m_nSamoOdabrani && !m_segmenti.m_nListaPrimenjena);
    PrikaziZakon();
    OsveziOk();
}

void CPromSerijaUosnoviDlg::OsveziOk()
{
    Omoguci(IDOK, OkOmogucen());
}

// --- Law of change ---------------------------------------------------------------------------

void CPromSerijaUosnoviDlg::PrikaziZakon()
{
    // Several series have no single law to show, and their law fields were already disabled when
    // the dialog opened.
    if (!m_hWnd || ViseSerija()) return;
    CVarPozicijaSipke& p = PozicijaZakona();
    const int k = TekuciSegmentSipke();
    // The current segment comes from a preview and may not exist in the position whose laws are
    // shown, so it is checked before GetFunSeg.
    const bool uOpsegu = k >= 0 && k < p.GetBrojFunSeg();
    const CFunkcijaSegmenta* f = uOpsegu ? p.GetFunSeg(k) : nullptr;
    const bool definise = m_pSerija->GetOriginalna() != 0;
    const bool procenat = f && f->GetTip() == CFunkcijaSegmenta::eProcenatL;
    // A series that does not define its position shows no law values, so null is passed even where
    // the segment has a law.
    CZajednickeGrupePromSerije::PrikaziZakon(m_edZakon, definise ? f : nullptr);
    if (definise && f)
    {
        // The first field changes meaning with the kind of law: a factor of the length L for a
        // proportional law, a start value for the others. Its label has to change with it.
        SetDlgItemText(1129, procenat ? L"Ds=L x" : L"Dsp=");
        CheckDlgButton(1015, procenat ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(1013, BST_UNCHECKED);
    }
    else
        CheckDlgButton(1013, uOpsegu && !f ? BST_CHECKED : BST_UNCHECKED);
    if (!uOpsegu) return;
    // The list of excluded segments can be shorter than the bar, so the index is checked before it
    // is read.
    const bool iskljucen = k < m_segmenti.Iskljuceni().GetSize() && m_segmenti.Iskljuceni()[k];
    const auto o = CZajednickeGrupePromSerije::OmogucenjeZakona(
        p, k, definise, m_prikazGore.DajNacinPrikaza(), iskljucen, m_segmenti.Delimicno());
    Omoguci(1116, o.dsp);
    for (int id : {1117, 1120, 1121, 9, 10, 11, 12})
        Omoguci(id, o.ostale);
    Omoguci(1015, o.procenat);
    Omoguci(1013, o.saCrteza);
}

// Takes over one typed law value. Whatever the outcome, the fields are filled again from the law,
// which puts the old value back when the new one was refused or the field was left empty.
void CPromSerijaUosnoviDlg::NaZakon(int koja)
{
    CEditDoubleWithRange& polje = m_edZakon[koja];
    CVarPozicijaSipke& p = PozicijaZakona();
    const int k = TekuciSegmentSipke();
    const CFunkcijaSegmenta* f = k >= 0 && k < p.GetBrojFunSeg() ? p.GetFunSeg(k) : nullptr;
    if (!f || polje.IsEmpty())
    {
        PrikaziZakon();
        return;
    }
    // The field shows a rounded number. With two decimals a law of 12.344 appears as 12.34, and
    // merely leaving the field must not write 12.34 over it.
    const double uneto = polje.GetValue();
    // The order repeats that of the fields and of EVrednost: start, end and the two rises.
    const double stare[4] = {f->GetDsp(), f->GetDsk(), f->GetFna(), f->GetFnb()};
    // A change below the shown precision is no change.
    if (CZajednickeGrupePromSerije::IstoNaPrikazu(uneto, stare[koja], m_nDecimale))
    {
        PrikaziZakon();
        return;
    }
    if (CZajednickeGrupePromSerije::PromeniZakon(
            p, k, static_cast<CZajednickeGrupePromSerije::EVrednost>(koja), uneto))
    {
        for (CEditWithCmndGCPrikazSipke* prikaz : {&m_prikazGore, &m_prikazDole})
            if (prikaz->m_hWnd) prikaz->SetZoomAllGabarit(1);
        // The area preview is drawn again when the series is not shown by a representative bar,
        // and its extents may then have changed with the law.
        if (!m_pSerija->GetReprezent() && m_prikazOblasti.m_hWnd) m_prikazOblasti.SetZoomAllGabarit(1);
    }
    PrikaziZakon();
    OsveziOk();
}

// Switches the current segment between a proportional law and another kind. The box is set from
// what the switch returned, not from the click, so it tells the truth when the law did not become
// proportional. The start field then gets the focus, as it now holds the factor.
void CPromSerijaUosnoviDlg::NaProcenat()
{
    const int k = TekuciSegmentSipke();
    CVarPozicijaSipke& p = PozicijaZakona();
    if (k < 0 || k >= p.GetBrojFunSeg()) return;
    const bool procenat = CZajednickeGrupePromSerije::PrebaciProcenat(p, k);
    PrikaziZakon();
    CheckDlgButton(1015, procenat ? BST_CHECKED : BST_UNCHECKED);
    if (procenat) GotoDlgCtrl(&m_edZakon[0]);
    RedrawSipke();
    OsveziOk();
}

// Switches the current segment between a law and the shape taken from the drawing. A segment
// without a law is the one shown as taken from the drawing, and the list of such segments is kept
// in step with it.
void CPromSerijaUosnoviDlg::NaSaCrteza()
{
    const int k = TekuciSegmentSipke();
    CVarPozicijaSipke& p = PozicijaZakona();
    if (k < 0 || k >= p.GetBrojFunSeg()) return;
    CArray<int, int> lista;
    for (int i = 0; i < m_aSegmentiSaCrteza.GetSize(); ++i)
        lista.Add(m_aSegmentiSaCrteza[i]);
    // The helper edits the list it is given, so the member is copied out before the call and
    // filled again after it.
    CZajednickeGrupePromSerije::PreuzmiSaCrteza(p, lista, k, IsDlgButtonChecked(1013) == BST_CHECKED);
    m_aSegmentiSaCrteza.RemoveAll();
    for (int i = 0; i < lista.GetSize(); ++i)
        m_aSegmentiSaCrteza.Add(lista[i]);
    PrikaziZakon();
    RedrawSipke();
    OsveziOk();
}

// An empty field leaves the quantity as it was. An invalid number is replaced by the one the
// series has, except for several series, where no single number could be put back.
void CPromSerijaUosnoviDlg::NaBrojSerija()
{
    if (m_edBrojSerija.IsEmpty()) return;
    const int broj = m_edBrojSerija.GetValue();
    if (APromSerija::IspravanBrojSerija(broj))
        m_pSerija->SetBrojSerija(broj);
    else if (!ViseSerija())
        m_edBrojSerija.SetValue(m_pSerija->GetBrojSerija(), true);
}

// Closes the dialog so that the user can pick on the drawing. UpdateData saves the bound controls
// first, as the window is about to go. The result is IDCANCEL, so a caller tells a pick from a
// real cancel by the nonzero request code.
void CPromSerijaUosnoviDlg::NaZahtev(int zahtev)
{
    UpdateData(TRUE);
    m_nZahtevZaUnos = zahtev;
    EndDialog(IDCANCEL);
}

// Applies the picked number to the working copies: requests 3 to 6 change a value of the law,
// request 2 the length of a line segment. Request 4, for example, gives 4 - 3 = 1, the end value
// of the law.
void CPromSerijaUosnoviDlg::PrimeniZahtev()
{
    const double v = m_dUnetaVrednost;
    if (m_nZahtevZaUnos >= 3 && m_nZahtevZaUnos <= 6)
    {
        CVarPozicijaSipke& p = PozicijaZakona();
        const int k = TekuciSegmentSipke();
        if (k >= 0 && k < p.GetBrojFunSeg())
            CZajednickeGrupePromSerije::PromeniZakon(
                p, k, static_cast<CZajednickeGrupePromSerije::EVrednost>(m_nZahtevZaUnos - 3), v);
    }
    else if (m_nZahtevZaUnos == 2)
    {
        // The length is tried on a copy, so a refused one leaves the working line whole.
        CLinijaSerije kopija(m_pSerija->GetLinijaSerije());
        if (kopija.SetDuzinaSegmenta(TekuciSegmentLinije(), v, 1, 0, CToler::gDefltTol))
        {
            PostaviLinijuSerije(kopija);
            m_prikazOblasti.NapuniKesh(m_pSerija->GetLinijaSerije(), m_pSerija->GetOblastSerije());
        }
    }
}

// --- Series line segments --------------------------------------------------------------------

int CPromSerijaUosnoviDlg::TekuciSegmentLinije() const
{
    const int n = static_cast<int>(m_pSerija->GetLinijaSerije().GetSegmenteLS().GetSize());
    const int k = m_prikazOblasti.m_nTekuciSegment;
    // The preview may still hold an index from a longer line, or a negative one; segment 0 is used
    // then. Callers have to make sure themselves that the line has segments.
    return k >= 0 && k < n ? k : 0;
}

// Shows the current line segment in the length, spacing and count fields. It does nothing without
// a window, for several series, or for a line with no segments.
void CPromSerijaUosnoviDlg::OsveziSegment(bool obavesti)
{
    if (!m_hWnd || ViseSerija() || m_pSerija->GetLinijaSerije().GetSegmenteLS().GetSize() == 0) return;
    PrikaziSegment(m_pSerija->GetLinijaSerije(), TekuciSegmentLinije(), s_bProcentualno != 0, m_nDecimale,
                   m_dMpj, obavesti);
    // The length of a segment can be typed or picked only when the line has more than one.
    const bool vise = m_pSerija->GetLinijaSerije().GetSegmenteLS().GetSize() > 1;
    Omoguci(1109, vise);
    Omoguci(3, vise);
}

// Shows the total length of the line measured along its slope, by dividing the sum by the cosine
// of the slope. A sum of 4 at 60 degrees gives 4 / 0.5 = 8. For a cosine of practically zero the
// sum is shown undivided, which avoids a division by zero.
void CPromSerijaUosnoviDlg::OsveziSumuL()
{
    if (!m_hWnd) return;
    const CLinijaSerije& l = m_pSerija->GetLinijaSerije();
    const double c = std::cos(l.GetNagib());
    CString tekst;
    tekst.Format(L"#gS#g L = %lg", l.GetSumaLzaDlg(CToler::gDefltTol) / (std::fabs(c) > 1e-9 ? c : 1.0));
    m_stSumaL.SetWindowText(tekst);
}

// Refreshes what depends on the series line. The cache comes first, because the area preview is
// drawn from it. With samoSerija set, the three-dimensional view is left out, and the views of the
// bars themselves are not touched in either case.
void CPromSerijaUosnoviDlg::PosleIzmeneLinije(bool samoSerija)
{
    m_prikazOblasti.NapuniKesh(m_pSerija->GetLinijaSerije(), m_pSerija->GetOblastSerije());
    if (m_prikazOblasti.m_hWnd) m_prikazOblasti.SetZoomAllGabarit(1);
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikazGore, &m_prikazDole})
    {
        const int vrsta = p->DajNacinPrikaza();
        if (p->m_hWnd && (vrsta == kPrikazSerije || (!samoSerija && vrsta == k3DPrikazSerije)))
            p->SetZoomAllGabarit(1);
    }
    OsveziSegment(true);
    OsveziOk();
}

// Takes over the typed segment length. In percentage mode the number is a share of the whole line:
// 25 on a line of 8 gives 2. A refused length leaves the working line alone, and the last call
// puts the valid value back into the field.
void CPromSerijaUosnoviDlg::NaL()
{
    const int k = TekuciSegmentLinije();
    const CLinijaSerije& l = m_pSerija->GetLinijaSerije();
    double vrednost = m_edL.GetValue();
    if (s_bProcentualno) vrednost *= l.GetSumaL(CToler::gDefltTol, 0) / 100.0;
    // Compared within tolerance, so that leaving the field without typing does not rebuild the
    // line.
    if (CToler::Razliciti(vrednost, l.GetDuzinaSegmenta(k, 0, CToler::gDefltTol), CToler::gDefltTol))
    {
        CLinijaSerije kopija(l);
        if (kopija.SetDuzinaSegmenta(k, vrednost, 1, 0, CToler::gDefltTol))
        {
            PostaviLinijuSerije(kopija);
            PosleIzmeneLinije(false);
            OsveziSumuL();
        }
    }
    OsveziSegment(true);
}

// Spacing and count are two views of one segment and share the base routine; the first argument
// tells which was typed. The callback receives the new line, and the previews are refreshed after
// it is stored.
void CPromSerijaUosnoviDlg::NaE()
{
    NaRazmakIliBroj(true, TekuciSegmentLinije(),
                    [this](CLinijaSerije const& nova)
                    {
                        PostaviLinijuSerije(nova);
                        PosleIzmeneLinije(false);
                    });
}

void CPromSerijaUosnoviDlg::NaN()
{
    NaRazmakIliBroj(false, TekuciSegmentLinije(),
                    [this](CLinijaSerije const& nova)
                    {
                        PostaviLinijuSerije(nova);
                        PosleIzmeneLinije(false);
                    });
}

// After a segment is added or removed the numbering has changed. PosleIzmeneLinije still shows the
// segment under the old index, so the new one is selected in the preview and its values are shown
// once more.
void CPromSerijaUosnoviDlg::PosleDodajBrisi(int novi)
{
    PosleIzmeneLinije(true);
    if (m_prikazOblasti.m_hWnd) m_prikazOblasti.IzaberiSegment(novi);
    OsveziSumuL();
    OsveziSegment(true);
}

void CPromSerijaUosnoviDlg::OsveziPodatkeSegmenta()
{
    // A new series without a formwork to use has no segment worth showing yet, and its fields are
    // disabled.
    if (m_bEdit || !m_aIdOplata.IsEmpty()) OsveziSegment(true);
}

// The number passed in is not used: PrikaziZakon asks for the current segment itself.
void CPromSerijaUosnoviDlg::PromenaSegmenta(int)
{
    RedrawSipke();
    PrikaziZakon();
    if (m_prikazGore.m_hWnd) m_prikazGore.RequestRedraw();
}

// --- Offsets, area and line ------------------------------------------------------------------

void CPromSerijaUosnoviDlg::OsveziOfsete()
{
    if (!m_hWnd) return;
    const double ofseti[4] = {s_dOfsetL, s_dOfsetR, s_dOfsetU, s_dOfsetD};
    for (int i = 0; i < 4; ++i)
        m_edOfset[i].SetValue(ofseti[i], true);
    // An exact comparison is enough, as the common offset puts the very same number into the sides
    // it moves. With 0.05 on all four sides the fifth field shows 0.05; one side at 0.03 makes it
    // kRazliciti.
    const bool isti = ofseti[0] == ofseti[1] && ofseti[0] == ofseti[2] && ofseti[0] == ofseti[3];
    s_dOfsetSvi = isti ? ofseti[0] : SOfsetiPromSerije::kRazliciti;
    PrikaziOfsetSvih(m_edOfset[4], s_dOfsetSvi);
}

// Places the offset fields in the order in which the lower preview labels the sides. The order
// given at the start stays in force if the preview does not change it.
void CPromSerijaUosnoviDlg::RasporediOfsete()
{
    if (!m_prikazDole.m_hWnd) return;
    int redosled[4] = {0, 1, 2, 3};
    m_prikazDole.DajRedosledOznakaStrana(redosled);
    RasporediPoljaOfseta(kOfseti, redosled);
}

// The one place where a changed area and line reach the working series and a defining position.
// The laws of change are kept when they still fit, and are made anew otherwise or when rekreiraj
// demands it. The cache and the orbits follow, but the previews are not redrawn here;
// PosleIzmeneOblasti does that.
void CPromSerijaUosnoviDlg::PostaviOblastILiniju(COblastSerije const& oblast, CLinijaSerije const& linija,
                                                 bool rekreiraj)
{
    m_pSerija->SetLinijaSerije(linija);
    m_pSerija->SetOblastSerije(oblast);
    if (m_pSerija->GetOriginalna())
    {
        const CGeometrijaSipke& g = m_pPozicija->GetGeometrijuSipke();
        bool novi = rekreiraj || g.GetTip() != tgsPoli || g.GetPoliLinija3d().BrojSegmenata() == 0;
        if (!novi)
        {
            // First try: the new area and line with the existing laws. Only then can
            // DaLiOdgovaraFunkciji tell whether those laws still fit.
            m_pPozicija->SetOblastLinijuSerije(oblast, linija, 0, 0);
            novi = !m_pPozicija->DaLiOdgovaraFunkciji();
        }
        if (novi)
        {
            m_pPozicija->SetOblastLinijuSerije(oblast, linija, 1, 0);
            // The second position carries laws of its own, which must not outlive those just made
            // anew on the working one.
            if (m_segmenti.Delimicno()) m_pDrugaPozicija->InitFunSeg();
        }
    }
    m_prikazOblasti.NapuniKesh(linija, oblast);
    AzurirajOrbite();
}

// Refreshes everything that depends on the area. Offsets must already be stored when this runs,
// because OsveziOfsete writes the remembered values into the fields.
void CPromSerijaUosnoviDlg::PosleIzmeneOblasti()
{
    m_prikazOblasti.NapuniKesh(m_pSerija->GetLinijaSerije(), m_pSerija->GetOblastSerije());
    if (m_prikazOblasti.m_hWnd) m_prikazOblasti.SetZoomAllGabarit(1);
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikazGore, &m_prikazDole})
        if (p->m_hWnd) p->SetZoomAllGabarit(1);
    OsveziSumuL();
    OsveziSegment(true);
    OsveziOfsete();
    Omoguci(10007, MozeZamena());
    // The extended area is derived from the working one and would otherwise still follow the old
    // outline.
    if (m_segmenti.Delimicno()) ProsirenaOblast();
    PrikaziZakon();
    OsveziOk();
}

// Moves one side to the typed offset. The offset is remembered only after the move succeeded; an
// empty field or a refused value brings the old number back.
void CPromSerijaUosnoviDlg::NaOfset(int k)
{
    double* ofseti[4] = {&s_dOfsetL, &s_dOfsetR, &s_dOfsetU, &s_dOfsetD};
    CEditDoubleWithRange& polje = m_edOfset[k];
    if (polje.IsEmpty())
    {
        polje.SetValue(*ofseti[k], true);
        return;
    }
    const double v = polje.GetValue();
    if (v == *ofseti[k]) return;
    COblastSerije kopija;
    CLinijaSerije linija;
    // The working area already contains the old offset, so the side moves by the difference: from
    // 0.05 to 0.08 it moves by 0.03.
    if (!OfsetStrane(k, v - *ofseti[k], kopija, linija))
    {
        polje.SetValue(*ofseti[k], true);
        return;
    }
    PostaviOblastILiniju(kopija, linija, false);
    *ofseti[k] = v;
    PosleIzmeneOblasti();
}

// Moves the sides to one common offset. The helper reports the outcome: the same value is just
// remembered, a refused one is replaced in the field, and a move is carried on to the area, the
// line and the remembered offsets.
void CPromSerijaUosnoviDlg::NaOfsetSvi()
{
    double* const ofseti[4] = {&s_dOfsetL, &s_dOfsetR, &s_dOfsetU, &s_dOfsetD};
    const bool sveNula =
        s_dOfsetL == 0 && s_dOfsetR == 0 && s_dOfsetU == 0 && s_dOfsetD == 0 && (s_dOfsetSvi == 0);
    const SOfsetSvih o = OfsetSvihStrana(m_edOfset[4], s_dOfsetSvi, ofseti);
    if (o.ishod == EOfsetSvih::kIsti) s_dOfsetSvi = o.v;
    if (o.ishod == EOfsetSvih::kOdbijen) PrikaziOfsetSvih(m_edOfset[4], s_dOfsetSvi);
    if (o.ishod != EOfsetSvih::kPomeren) return;
    // The starting contour is taken again while the working area still has no offset, which is why
    // this stands before PostaviOblastILiniju.
    if (sveNula) ReferentnaKontura();
    PostaviOblastILiniju(o.oblast, o.linija, false);
    s_dOfsetSvi = o.v;
    // A side the helper did not move keeps its own offset. OsveziOfsete then finds the sides
    // unequal and marks the common value as kRazliciti.
    for (int k = 0; k < 4; ++k)
        if (o.pomerene[k]) *ofseti[k] = o.v;
    PosleIzmeneOblasti();
}

// --- Adjustment ------------------------------------------------------------------------------

void CPromSerijaUosnoviDlg::NaOkoX()
{
    // The series holds the state, and the box is set from it afterwards, so the two cannot drift
    // apart.
    m_pSerija->SetOkoXose(m_pSerija->GetOkoXose() ? 0 : 1);
    m_chkOkoX.SetCheck(m_pSerija->GetOkoXose() ? BST_CHECKED : BST_UNCHECKED);
    RedrawSipke();
    if (!m_pSerija->GetReprezent() && m_prikazOblasti.m_hWnd) m_prikazOblasti.SetZoomAllGabarit(1);
    // Extending the area takes this rotation into account, so the extended area has to be built
    // again.
    if (m_segmenti.Delimicno()) ProsirenaOblast();
}

// Same as NaOkoX but without building the extended area again, since that calculation does not
// take this rotation.
void CPromSerijaUosnoviDlg::NaOkoY()
{
    m_pSerija->SetOkoYose(m_pSerija->GetOkoYose() ? 0 : 1);
    m_chkOkoY.SetCheck(m_pSerija->GetOkoYose() ? BST_CHECKED : BST_UNCHECKED);
    RedrawSipke();
    if (!m_pSerija->GetReprezent() && m_prikazOblasti.m_hWnd) m_prikazOblasti.SetZoomAllGabarit(1);
}

// Makes the list of angles at which the position may lie, together with the place of the present
// angle in it. Without a position the list stays empty. It has to run again whenever the position
// changes.
void CPromSerijaUosnoviDlg::NapuniNizUglova()
{
    m_nizUglova.RemoveAll();
    m_nUgao = 0;
    if (m_idPozicija.IsNull()) return;
    CPoliLinija3d poli;
    m_pPozicija->DajKanonizovanuPolilinijuPozicije(poli);
    // A defining series lies at the angle of its position, while another one has an angle of its
    // own.
    const double ugao = m_pSerija->GetOriginalna() ? m_pPozicija->GetUgao() : m_pSerija->GetUgao();
    APozicijaSipke::InitNizUglova(m_idPozicija, poli, ugao, m_pSerija->GetOkoYose(), m_aTipskePozicije,
                                  m_aTipskeTransformacije, m_nizUglova, m_nUgao, 1, CToler::gDefltTol,
                                  nullptr, 1);
    PrimeniUgao(m_chkOkoY, false);
}

// Goes to the next angle of the list; when none can be applied nothing else happens. The excluded
// segments were chosen for the bar at its old angle, which shapes the extended area, so they are
// all put inside again first.
void CPromSerijaUosnoviDlg::SledeciUgao()
{
    if (!PrimeniUgao(m_chkOkoY, true)) return;
    if (m_segmenti.Delimicno())
    {
        SviSegmentiUnutar();
        OsveziTekstSegmenata();
    }
    PrikaziZakon();
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikazGore, &m_prikazDole})
        if (p->m_hWnd) p->SetZoomAllGabarit(1);
    if (m_prikazOblasti.m_hWnd) m_prikazOblasti.SetZoomAllGabarit(1);
    OsveziOmogucenje();
}

// Tries the swap on local variables and keeps just the answer, so it can be asked after each
// change of the area to enable the button.
bool CPromSerijaUosnoviDlg::MozeZamena()
{
    if (ViseSerija()) return false;
    COblastSerije zamenjena;
    int mapa[4];
    return m_pSerija->GetOblastSerije().MoguSeZamenitiMestaLSiSipke(zamenjena, mapa, CToler::gDefltTol) != 0;
}

// Swaps the roles of the line side and the bar side of the area. Nothing is changed unless both
// the swap and the new line succeed. The offsets then follow their sides, and the fields are laid
// out again.
void CPromSerijaUosnoviDlg::ZamenaMesta()
{
    if (ViseSerija()) return;
    COblastSerije zamenjena;
    int mapa[4] = {0, 1, 2, 3};
    if (!m_pSerija->GetOblastSerije().MoguSeZamenitiMestaLSiSipke(zamenjena, mapa, CToler::gDefltTol)) return;
    CLinijaSerije linija(m_pSerija->GetLinijaSerije());
    if (!zamenjena.NapraviLinijuSerije(linija, -1, CToler::gDefltTol, 0)) return;
    // Read before the new area refills the preview's cache, because moving the offsets needs the
    // orientation before the swap as well as after it.
    const bool gorePre = m_prikazOblasti.NultiSegmentGore();
    PostaviOblastILiniju(zamenjena, linija, false);
    double ofseti[4] = {s_dOfsetL, s_dOfsetR, s_dOfsetU, s_dOfsetD};
    CZajednickeGrupePromSerije::ZameniOfsete(ofseti, mapa, gorePre, m_prikazOblasti.NultiSegmentGore());
    s_dOfsetL = ofseti[0];
    s_dOfsetR = ofseti[1];
    s_dOfsetU = ofseti[2];
    s_dOfsetD = ofseti[3];
    // The fields return to the places remembered in OnInitDialog, from which RasporediOfsete lays
    // them out for the new order of sides.
    for (int i = 0; i < 4; ++i)
        if (m_edOfset[i].m_hWnd)
        {
            const RECT& r = m_rectOfset[i];
            m_edOfset[i].MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
        }
    RasporediOfsete();
    PosleIzmeneOblasti();
}

// Applies the view kind chosen in one of the two lists. The list row is translated first: row 1 of
// the upper list means kind 3, row 1 of the lower one kind 2. The choice is also stored for the
// other variable series dialogs, and the law fields are refreshed because their enabling depends
// on the upper view.
void CPromSerijaUosnoviDlg::NaVrstuPrikaza(int id)
{
    const bool gore = id == 23016;
    CComboBox& kombo = gore ? m_cbPrikazGore : m_cbPrikazDole;
    CEditWithCmndGCPrikazSipke& prikaz = gore ? m_prikazGore : m_prikazDole;
    const int izbor = kombo.GetCurSel();
    const int poGornjem[3] = {kGeometrijaPozicije, kSipkeIzOplate, kSveSipke};
    const int poDonjem[2] = {kPrikazSerije, k3DPrikazSerije};
    // Guards the tables above; GetCurSel gives a negative number when no row is chosen.
    if (izbor < 0 || izbor >= (gore ? 3 : 2)) return;
    const int vrsta = gore ? poGornjem[izbor] : poDonjem[izbor];
    (gore ? CZajednickeGrupePromSerije::s_nPrikaz1105 : CZajednickeGrupePromSerije::s_nPrikaz1107) = vrsta;
    prikaz.PostaviNacinPrikaza(vrsta);
    if (prikaz.m_hWnd)
    {
        if (vrsta == k3DPrikazSerije)
            prikaz.OrbitResetToDefault3DView();
        else
        {
            prikaz.OrbitReset();
            prikaz.SetZoomAllGabarit(1);
        }
        prikaz.AzurirajOrbitu();
        prikaz.RequestRedraw();
    }
    PrikaziZakon();
}

// --- Position list ---------------------------------------------------------------------------

void CPromSerijaUosnoviDlg::NadjiOplateZaNovuSeriju(OCArray<CId>& oplate)
{
    // Mode 2 asks for positions that suit a new series, so there is no position of its own to
    // admit and an empty id is passed.
    CZajednickeGrupeSerije::NadjiOplate(
        oplate, [](CId const& pozicija)
        { return CZajednickeGrupePromSerije::PodobnaPozicija(pozicija, kVrstaDijaloga, 2, CId()); });
}

void CPromSerijaUosnoviDlg::NapraviListu()
{
    CListaPozicijaSerije::Napravi(*this, m_listaPozicija, m_slike, kMestoListe);
}

// Fills the position list for a formwork and chooses a row in it. It replaces m_idOplata,
// m_nizPozicija, m_nIzabraniRed and m_idPozicija but does not load the position; a caller that
// wants it in the working copies calls PromenaPozicije afterwards.
void CPromSerijaUosnoviDlg::NapuniListuPozicija(CId const& oplata, CId const& zeljena)
{
    CBaseManager mgr;
    const CDokument* d = Dokument(mgr);
    // Without a document, or with a unit that is not positive, one drawing unit counts as 0.01
    // metre.
    const double metaraPoJedinici =
        d && d->GetKolikoJeMetaraACADUnit() > 0 ? d->GetKolikoJeMetaraACADUnit() : 0.01;
    const double razmera = d ? d->GetRazmera() : 1.0;
    const int mod = ModListe();
    CListaPozicijaSerije::Redovi(
        oplata,
        [&](CId const& id)
        { return CZajednickeGrupePromSerije::PodobnaPozicija(id, kVrstaDijaloga, mod, m_idPozicijaSerije); },
        razmera, metaraPoJedinici, m_nizPozicija);
    m_idOplata = oplata;
    CId pozicija = zeljena;
    // With no position asked for, the document's current one is the first candidate.
    if (pozicija.IsNull() && d) pozicija = d->GetTekucaPozicija();
    if (d) mgr.closeobj(d);
    m_nIzabraniRed = CListaPozicijaSerije::RedPozicije(
        m_nizPozicija, pozicija,
        !zeljena.IsNull() && m_listaPozicija.m_hWnd ? m_listaPozicija.GetFocusCell().row : -1);
    PopuniListu();
    // Rows are counted from 1, so row 3 is element 2. A row below 1 means that nothing was chosen
    // and leaves an empty id, which keeps OK disabled for a single series.
    m_idPozicija = m_nIzabraniRed >= 1 ? m_nizPozicija[m_nIzabraniRed - 1].m_idPozicije : CId();
}

void CPromSerijaUosnoviDlg::PopuniListu()
{
    CListaPozicijaSerije::Popuni(m_listaPozicija, m_nizPozicija, m_nIzabraniRed);
}

// Rebuilds the formwork list and selects the current one. The order of the rows is that of
// m_aIdOplata, which PromenaOplate uses to turn a row into an id.
void CPromSerijaUosnoviDlg::NapuniListuOplata()
{
    if (m_cbOplata.m_hWnd) m_cbOplata.ResetContent();
    // Every formwork with a position this series may take.
    const int mod = ModListe();
    CZajednickeGrupeSerije::NadjiOplate(m_aIdOplata,
                                        [&](CId const& pozicija) {
                                            return CZajednickeGrupePromSerije::PodobnaPozicija(
                                                pozicija, kVrstaDijaloga, mod, m_idPozicijaSerije);
                                        });
    if (m_cbOplata.m_hWnd)
    {
        CBaseManager mgr;
        for (int i = 0; i < m_aIdOplata.GetSize(); ++i)
            if (auto* o = dynamic_cast<COplata*>(mgr.getobjR(m_aIdOplata[i])))
            {
                m_cbOplata.AddString(o->GetNazivSaRbr());
                mgr.closeobj(o);
            }
    }
    int izbor = -1;
    for (int i = 0; i < m_aIdOplata.GetSize(); ++i)
        if (m_aIdOplata[i] == m_idOplata) izbor = i;
    const bool nadjena = izbor >= 0;
    const CId izabrana = IzaberiOplatu(m_cbOplata, m_aIdOplata, izbor);
    // If the current formwork is not among those offered, the one selected in its place becomes
    // the current one.
    if (!nadjena && !izabrana.IsNull()) PostaviTekucuOplatu(izabrana);
}

// PromenaPozicije has just copied the position with its laws. An edited series that comes back to
// its own position keeps them; in other cases the laws start again.
void CPromSerijaUosnoviDlg::NoviZakoniPozicije()
{
    // The laws of another position start from its geometry, unless the edited series stays on
    // its own position.
    if (!(m_bEdit && m_idPozicija == m_idPozicijaSerije)) m_pPozicija->InitFunSeg();
    m_prikazGore.PostaviTekuciSegment(0);
    m_prikazDole.PostaviTekuciSegment(0);
}

// Handles a chosen row, counted from 1. NoviRed answers 0 when there is nothing to do, which
// counts as success, and a negative number for a row that is refused. The position is loaded
// before its laws, couplers and views are refreshed from it.
BOOL CPromSerijaUosnoviDlg::PromenaReda(int red)
{
    const int novi = NoviRed(red, true);
    if (novi <= 0) return novi == 0;
    PromenaPozicije(m_nizPozicija[red - 1].m_idPozicije);
    NoviZakoniPozicije();
    // Couplers of a defining series come from its position's hooks.
    m_bSpojnicaPoc = m_pSerija->GetOriginalna() && m_pPozicija->GetTipKuke(1) == kKukaSpojnica;
    m_bSpojnicaKraj = m_pSerija->GetOriginalna() && m_pPozicija->GetTipKuke(2) == kKukaSpojnica;
    // Markers chosen for the hooks of the previous position do not carry over to the new one.
    m_pSerija->PostaviTipPokazivaca(1, 0);
    m_pSerija->PostaviTipPokazivaca(2, 0);
    OsveziDugmeSpojnice(1, true);
    OsveziDugmeSpojnice(2, true);
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikazGore, &m_prikazDole})
        if (p->m_hWnd && p->DajNacinPrikaza() == kGeometrijaPozicije) p->SetZoomAllGabarit(1);
    PrikaziZakon();
    OsveziOk();
    return TRUE;
}

// Changes the formwork, ignoring a row outside the list and the formwork already in use. The
// positions come first, without a wish for a particular one, and the position they lead to is then
// loaded and its laws are started anew.
void CPromSerijaUosnoviDlg::PromenaOplate(int indeks)
{
    if (indeks < 0 || indeks >= m_aIdOplata.GetSize()) return;
    const CId oplata = m_aIdOplata[indeks];
    if (oplata == m_idOplata) return;
    NapuniListuPozicija(oplata, CId());
    PostaviTekucuOplatu(oplata);
    if (!m_idPozicija.IsNull()) PromenaPozicije(m_idPozicija);
    m_pPozicija->InitFunSeg();
    m_prikazGore.PostaviTekuciSegment(0);
    m_prikazDole.PostaviTekuciSegment(0);
    m_prikazGore.PostaviOplatu(oplata);
    m_prikazDole.PostaviOplatu(oplata);
    PrikaziZakon();
    OsveziOk();
}

// Puts a typical bar into the formwork as a new position and goes on with it. The callback enables
// the controls and fills the dialog, which is needed when it was opened with no fitting position.
// If nothing was placed the dialog stays as it was.
void CPromSerijaUosnoviDlg::TipskaSipka()
{
    CId pozicija;
    CTransform polozaj;
    if (!PostaviTipskuSipkuUOplatu(m_aTipskePozicije, pozicija, polozaj,
                                   [this]
                                   {
                                       OmoguciSveKontrole();
                                       Inicijalizuj();
                                   }))
        return;
    if (m_aTipskePozicije.GetSize() > 0)
    {
        std::vector<CId> stare;
        // The new position may already be in the list and must not be erased with the earlier
        // ones.
        for (int i = 0; i < m_aTipskePozicije.GetSize(); ++i)
            if (m_aTipskePozicije[i] != pozicija) stare.push_back(m_aTipskePozicije[i]);
        // Erased before the arrays are emptied, so that from here on they hold just the typical
        // bar in use, the one OnCancel has to give up.
        CBiracOplateIPozicije::ObrisiPozicije(stare);
        m_aTipskePozicije.RemoveAll();
        m_aTipskeTransformacije.RemoveAll();
    }
    DodajTipskuPoziciju(pozicija, polozaj);
    NapuniListuPozicija(m_idOplata, pozicija);
    NapuniListuOplata();
    if (!m_idPozicija.IsNull()) PromenaPozicije(m_idPozicija);
    m_pPozicija->InitFunSeg();
    m_prikazGore.PostaviTekuciSegment(0);
    m_prikazDole.PostaviTekuciSegment(0);
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikazGore, &m_prikazDole})
        if (p->m_hWnd) p->SetZoomAllGabarit(1);
    m_bSpojnicaPoc = m_pPozicija->GetTipKuke(1) == kKukaSpojnica;
    m_bSpojnicaKraj = m_pPozicija->GetTipKuke(2) == kKukaSpojnica;
    OsveziDugmeSpojnice(1, true);
    OsveziDugmeSpojnice(2, true);
    PrikaziZakon();
    OsveziOk();
}

// --- Segments inside the area ----------------------------------------------------------------

void CPromSerijaUosnoviDlg::PreuzmiZakoneDruge()
{
    // Brings the laws edited in partial mode back to the working position. If they do not fit its
    // own area, the segments left without a law get a fresh one, and laws that exist are kept as
    // the user set them.
    m_pPozicija->PrebaciFunkcijePromene(*m_pDrugaPozicija);
    if (m_pPozicija->DaLiOdgovaraFunkciji()) return;
    for (int i = 0; i < m_pPozicija->GetBrojFunSeg(); ++i)
        if (!m_pPozicija->GetFunSeg(i)) m_pPozicija->InitFunSeg(i);
    PrikaziZakon();
}

// Puts all segments inside the area again. The laws are taken back only when Resetuj reports that
// there was something to undo.
void CPromSerijaUosnoviDlg::SviSegmentiUnutar()
{
    if (m_segmenti.Resetuj(m_pPozicija->GetGeometrijuSipke().GetPoliLinija3d().BrojSegmenata()))
        PreuzmiZakoneDruge();
}

// Builds the area that takes in the excluded segments and prepares the second pair for it. On
// success it returns true with m_prosirenaOblast and the second pair set. On failure it leaves
// partial mode, refreshes the controls and returns false, so a caller must not go on as if
// segments were still excluded.
bool CPromSerijaUosnoviDlg::ProsirenaOblast()
{
    const CGeometrijaSipke& g = m_pPozicija->GetGeometrijuSipke();
    if (g.GetTip() != tgsPoli) return false;
    const COblastSerije& radna = m_pSerija->GetOblastSerije();
    // Set to the working area at once, so a failure below leaves a valid area here.
    m_prosirenaOblast = radna;
    COblastSerije kopija(radna);
    const bool prosirena =
        kopija.Prosiri(g.GetPoliLinija3d(), m_pPozicija->GetUgao(), m_pSerija->GetOkoXose(),
                       m_segmenti.Iskljuceni(), 1, 0, CToler::gDefltTol) != 0;
    // The second position starts as a copy of the working one on each call, and takes its shape,
    // angle and laws from there.
    m_pDrugaPozicija->PrekopirajBitneClanove(m_pPozicija);
    if (prosirena)
    {
        m_pDrugaSerija->PrekopirajBitneClanove(m_pSerija);
        CLinijaSerije linija(m_pSerija->GetLinijaSerije());
        if (radna.NapraviLinijuSerije(linija, -1, CToler::gDefltTol, 0))
        {
            m_prosirenaOblast = kopija;
            m_pDrugaSerija->SetOblastSerije(kopija);
            m_pDrugaSerija->SetLinijaSerije(linija);
            // Set with 0 so that the laws just copied are kept.
            if (m_pSerija->GetOriginalna()) m_pDrugaPozicija->SetOblastLinijuSerije(kopija, linija, 0, 0);
            PrikaziZakon();
            return true;
        }
    }
    SviSegmentiUnutar();
    OsveziTekstSegmenata();
    OsveziOmogucenje();
    return false;
}

// Makes the line over the extended area after the working line has changed. It works on a copy,
// and if no line can be made the second pair stays as it was.
void CPromSerijaUosnoviDlg::DrugaLinija()
{
    if (!m_segmenti.Delimicno() || m_pPozicija->GetGeometrijuSipke().GetTip() != tgsPoli) return;
    CLinijaSerije linija(m_pSerija->GetLinijaSerije());
    if (!m_prosirenaOblast.NapraviLinijuSerije(linija, -1, CToler::gDefltTol, 0)) return;
    m_pDrugaSerija->SetLinijaSerije(linija);
    if (m_pSerija->GetOriginalna())
        m_pDrugaPozicija->SetOblastLinijuSerije(m_pDrugaSerija->GetOblastSerije(), linija, 0, 0);
}

void CPromSerijaUosnoviDlg::OsveziTekstSegmenata()
{
    if (!m_hWnd) return;
    CheckRadioButton(kSviSegmenti, kSamoOdabrani, m_segmenti.m_nSamoOdabrani ? kSamoOdabrani : kSviSegmenti);
    // In editing the segment field is closed, so its text is left alone.
    if (m_bEdit) return;
    m_edSegmenti.SafeSetWindowText(m_segmenti.Tekst());
}

// Checks the typed list without applying it. A refused text is replaced by the list in force, a
// different one opens the apply button, and an unchanged one needs nothing.
void CPromSerijaUosnoviDlg::NaSegmenteKillFocus()
{
    CString tekst;
    m_edSegmenti.GetWindowText(tekst);
    CArray<int, int> novi;
    switch (m_segmenti.Procitaj(tekst, novi))
    {
    case CSegmentiUnutarOblasti::kOdbijen:
        OsveziTekstSegmenata();
        break;
    case CSegmentiUnutarOblasti::kRazlicit:
        m_segmenti.m_nListaPrimenjena = 0;
        OsveziOmogucenje();
        break;
    default:
        break;
    }
}

// Choosing "Samo odabrani" merely opens the list; segments are excluded when it is applied. Going
// back to all segments takes effect at once and returns the laws to the working position.
void CPromSerijaUosnoviDlg::NaRadio(bool samoOdabrani)
{
    if (samoOdabrani)
        m_segmenti.m_nSamoOdabrani = 1;
    else
    {
        SviSegmentiUnutar();
        m_segmenti.m_nSamoOdabrani = 0;
    }
    OsveziOmogucenje();
    OsveziTekstSegmenata();
    RedrawSipke();
}

// Repaints the bar previews without changing their extents. A negative samoVrsta means both;
// otherwise it is the view kind a preview must be showing.
void CPromSerijaUosnoviDlg::RedrawSipke(int samoVrsta)
{
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikazGore, &m_prikazDole})
        if (p->m_hWnd && (samoVrsta < 0 || p->DajNacinPrikaza() == samoVrsta)) p->RequestRedraw();
}

// While the extended area is drawn, the working area is given as an extra contour, so the user can
// still see where the series really ends. Returns 0 and leaves kontura alone otherwise.
int CPromSerijaUosnoviDlg::DajDodatnuKonturu(CPoliLinija3d& kontura)
{
    if (!m_segmenti.Delimicno()) return 0;
    m_pSerija->GetOblastSerije().GetKaoPoli3d(kontura, CToler::gDefltTol);
    return 1;
}

// Answers -1 when the series has no colour of its own to be drawn in, or when several are edited
// and no single colour holds.
int CPromSerijaUosnoviDlg::DajBojuSerije()
{
    if (ViseSerija() || !m_parametriPrikaza.m_bFarbajSopstvenomBojom) return -1;
    return m_parametriPrikaza.GetBoja();
}

// --- Options ---------------------------------------------------------------------------------

void CPromSerijaUosnoviDlg::PostaviPrikazNaSeriju()
{
    // Carries the remembered display options to the working series; handlers call it after
    // changing one of them, because the previews draw from the series.
    m_pSerija->SetPunPrikaz(s_bPunPrikaz);
    m_pSerija->SetRetko(s_bRetko);
    m_pSerija->PostaviJeLiPravaGeometrijaReprezenta(s_bSavijanjeURavni);
}

// Handles a click on an option box. The shared helper sets the box and the remembered value, after
// which the working series is brought into line and the previews concerned are repainted.
void CPromSerijaUosnoviDlg::NaTrostanjsko(int id)
{
    const bool vise = ViseSerija() != 0;
    switch (id)
    {
    case 1071:
    {
        int ukljuceno = CZajednickeGrupeSerije::KlikTrostanjsko(m_chkSpecifikacija, s_bSpecifikacija);
        if (ukljuceno && m_bEdit)
        {
            // The schedule can be switched on for edited series only when all of them define their
            // positions; otherwise the click is undone in both the box and the remembered option.
            if (!SveDefinisu<APromSerija>()) ukljuceno = 0;
            s_bSpecifikacija = ukljuceno;
            m_chkSpecifikacija.SetCheck(ukljuceno ? BST_CHECKED : BST_UNCHECKED);
        }
        if (!vise) m_pSerija->SetSpecifikacija(s_bSpecifikacija);
        Omoguci(1126, ukljuceno && (vise || m_pSerija->GetOriginalna()));
        return;
    }
    case 1008:
        m_pSerija->SetObostrano(CZajednickeGrupeSerije::KlikTrostanjsko(m_chkObostrano, s_bObostrano));
        RedrawSipke(kPrikazSerije);
        return;
    case 1010:
    case 23075:
    {
        // Full and sparse display are handled in one call because a click on one may also change
        // the other box.
        CZajednickeGrupeSerije::KlikPunIliRetko(id == 1010, m_chkPunPrikaz, s_bPunPrikaz, m_chkRetko,
                                                s_bRetko);
        PostaviPrikazNaSeriju();
        RedrawSipke(kPrikazSerije);
        OsveziOmogucenje();
        return;
    }
    case 23085:
        CZajednickeGrupeSerije::KlikTrostanjsko(m_chkSavijanje, s_bSavijanjeURavni);
        PostaviPrikazNaSeriju();
        RedrawSipke(kPrikazSerije);
        RedrawSipke(k3DPrikazSerije);
        return;
    case 1014:
    {
        // This option is not remembered between openings, so a local variable stands in for the
        // value the helper works on.
        int reprezent = m_pSerija->GetReprezent();
        m_pSerija->SetReprezent(CZajednickeGrupeSerije::KlikTrostanjsko(m_chkReprezent, reprezent));
        if (m_prikazOblasti.m_hWnd) m_prikazOblasti.RequestRedraw();
        RedrawSipke(kPrikazSerije);
        return;
    }
    default:
        return;
    }
}

// Chooses the lines drawn in sparse display. One series gets the choice dialog, several get a menu
// of presets.
void CPromSerijaUosnoviDlg::NaIzborCrta()
{
    if (ViseSerija())
    {
        // Several series: a preset for all of them, applied by OK.
        if (!m_meni.m_hMenu)
        {
            // Made once and kept for later clicks; the handle test keeps the entries from being
            // added twice.
            m_meni.CreatePopupMenu();
            const wchar_t* tekstovi[] = {L"Dodeli svima",   L"Obrisi svima",     L"Jedan iz sredine",
                                         L"Dva iz sredine", L"Prvi i poslednji", L"Prva i poslednja dva"};
            for (int i = 0; i < 6; ++i)
                m_meni.AppendMenu(MF_STRING, kPresetPrvi + i, gPyLang.Do(tekstovi[i]));
        }
        CPoint p;
        ::GetCursorPos(&p);
        // The chosen entry comes back through OnCommand as kPresetPrvi plus its place, where it is
        // stored in m_nPreset.
        m_meni.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, p.x, p.y, this);
        return;
    }
    if (!UzmiCrte(ePromSerijaUOsnovi)) return;
    if (m_segmenti.Delimicno())
    {
        // The second line has a geometry of its own, so just the indices of the chosen lines are
        // carried over, not the whole line.
        CLinijaSerije druga(m_pDrugaSerija->GetLinijaSerije());
        druga.PrebaciNizoveIndeksovZaRedakPrikaz(m_pSerija->GetLinijaSerije());
        m_pDrugaSerija->SetLinijaSerije(druga);
    }
    RedrawSipke();
}

// Lets the user edit the appearance and, if it was accepted, carries its three display flags back
// to the remembered options, the boxes and the working series.
void CPromSerijaUosnoviDlg::NaIzgled()
{
    if (CZajednickeGrupeSerije::IzgledOsnoveIzDijaloga(m_parametriPrikaza, kMaskaIzgleda, !m_bEdit,
                                                       *m_pSerija, s_bPunPrikaz, s_bRetko,
                                                       s_bSavijanjeURavni))
    {
        s_bPunPrikaz = m_parametriPrikaza.m_bPunPrikaz ? 1 : 0;
        // Full display wins when both flags are set, so the two are not on together.
        s_bRetko = m_parametriPrikaza.m_bRetko && !s_bPunPrikaz ? 1 : 0;
        s_bSavijanjeURavni = m_parametriPrikaza.m_bPravaGeometrijaReprezenta ? 1 : 0;
        m_chkPunPrikaz.SetCheck(s_bPunPrikaz);
        m_chkRetko.SetCheck(s_bRetko);
        m_chkSavijanje.SetCheck(s_bSavijanjeURavni);
        PostaviPrikazNaSeriju();
    }
    OsveziOmogucenje();
    RedrawSipke();
}

void CPromSerijaUosnoviDlg::NaStiloveIzDijaloga()
{
    // The dialog works on a copy, and the series gets the style only when it was accepted.
    CString stil = m_pSerija->GetStilKotiranja();
    if (CZajednickeGrupeSerije::StilIzDijaloga(m_cbStil, kKlasaStila, stil))
        m_pSerija->SetStilKotiranja(stil);
    RedrawSipke(kPrikazSerije);
}

// --- OK --------------------------------------------------------------------------------------

int CPromSerijaUosnoviDlg::IzabraniSloj() const
{
    // An index outside the list, such as the -1 of a layer that was not found, is reported as
    // kBezSloja.
    return m_nSloj >= 0 && m_nSloj < m_aSlojevi.GetSize() ? m_aSlojevi[m_nSloj] : kBezSloja;
}

// Gathers the dialog's options, appearance, schedule flag, comment and style on the working series
// just before it is written. Options may be remembered without having been set on the series, so
// they are all written again here.
void CPromSerijaUosnoviDlg::PripremiNovuSeriju()
{
    PostaviPrikazNaSeriju();
    m_pSerija->SetPrikazZaobljen(m_parametriPrikaza.m_bPrikazZaobljen);
    m_pSerija->SetPrikazSaDebljinom(m_parametriPrikaza.m_nPrikazSaDebljinom);
    m_pSerija->SetKoefVelKote(m_parametriPrikaza.m_dKoefVelKote);
    m_parametriPrikaza.PrebaciUInstSopstvenePodatkePrikaza(*m_pSerija);
    m_pSerija->SetSpecifikacija(s_bSpecifikacija);
    m_pSerija->SetObostrano(s_bObostrano);
    m_pSerija->SetKomentar(m_strKomentar);
    // Without a style in the combo the document's default stays.
    if (!m_strStil.IsEmpty()) m_pSerija->SetStilKotiranja(m_strStil);
}

// Writes one edited series back. Its old parent is read first, and a position that cannot take it
// is refused before the series is opened for writing. The series is then written under the old
// parent, closed, and finally moved or left in place by the writer.
bool CPromSerijaUosnoviDlg::UpisiJednuSeriju()
{
    CBaseManager mgr;
    CId stara;
    if (S4Entity* e = mgr.getentR(m_aIdSerija[0]))
    {
        stara = e->GetParent();
        mgr.closeent(e);
    }
    // A variable series cannot go under a constant position that cannot become variable.
    if (m_idPozicija != stara)
        if (auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_idPozicija)))
        {
            // A constant position is acceptable if it can be made variable. The answer is kept in
            // a variable so that the position is closed on both outcomes.
            const bool odbijena =
                p->Konstantna() &&
                !CManagerZaPromenuVarijabilnostiPozicija::PozicijaMozeDaPostanePromenljiva(m_idPozicija);
            mgr.closeobj(p);
            if (odbijena) return false;
        }
    auto* s = dynamic_cast<CPromSerijaUosnovi*>(mgr.getentW(m_aIdSerija[0]));
    if (!s) return false;
    // Style, layer and markers are saved here because the copy below overwrites them, and they are
    // put back where the dialog offers no value of its own.
    const CString stil = s->GetStilKotiranja();
    const int sloj = s->DajSlojSipke();
    const int pokazivac[2] = {s->DajTipPokazivaca(1), s->DajTipPokazivaca(2)};
    s->PrekopirajBitneClanove(m_pSerija);
    // The copy brought in the parent chosen in the dialog. The old one is restored, as changing
    // the position is left to Premesti.
    s->SetParent(stara);
    UpisiLinijuIOblast(*s, s_bSpecifikacija, s_bObostrano);
    s->SetPunPrikaz(s_bPunPrikaz);
    s->SetRetko(s_bRetko);
    s->SetPrikazSaDebljinom(m_parametriPrikaza.m_nPrikazSaDebljinom);
    s->SetPrikazZaobljen(m_parametriPrikaza.m_bPrikazZaobljen);
    s->SetKoefVelKote(m_parametriPrikaza.m_dKoefVelKote);
    m_parametriPrikaza.PrebaciUInstSopstvenePodatkePrikaza(*s);
    // An end without a coupler offers no marker to choose, so the series keeps the one it had
    // there.
    s->PostaviTipPokazivaca(1, m_bSpojnicaPoc ? m_pSerija->DajTipPokazivaca(1) : pokazivac[0]);
    s->PostaviTipPokazivaca(2, m_bSpojnicaKraj ? m_pSerija->DajTipPokazivaca(2) : pokazivac[1]);
    // No layer chosen leaves the series' own.
    const int izabrani = IzabraniSloj();
    s->PostaviSlojSipke(izabrani != kBezSloja ? izabrani : sloj);
    s->SetKomentar(m_strKomentar);
    s->SetStilKotiranja(m_strStil.IsEmpty() ? stil : m_strStil);
    // Must come before the calls below, which get the series by its id and work on it themselves.
    mgr.closeent(s);
    if (m_idPozicija != stara)
        return CUpisPromSerijeUosnovi::Premesti(m_aIdSerija[0], m_idPozicija, *m_pPozicija);
    CUpisPromSerijeUosnovi::OstajeNaPoziciji(m_aIdSerija[0], m_pSerija->GetOriginalna() != 0, *m_pPozicija);
    return true;
}

// Collects the common settings and hands them over for all the chosen series. Box states go
// through unchanged, so a mixed box stays distinguishable from on and off. Without a window the
// fields keep the defaults of SViseSerija.
void CPromSerijaUosnoviDlg::UpisiViseSerija()
{
    CUpisPromSerijeUosnovi::SViseSerija podaci;
    if (m_hWnd)
    {
        podaci.punPrikaz = m_chkPunPrikaz.GetCheck();
        podaci.retko = m_chkRetko.GetCheck();
        podaci.specifikacija = m_chkSpecifikacija.GetCheck();
        podaci.obostrano = m_chkObostrano.GetCheck();
        podaci.reprezent = m_chkReprezent.GetCheck();
        podaci.savijanje = m_chkSavijanje.GetCheck();
        // An empty field means that the series differ or nothing was typed, and it is passed as 0,
        // which is below the range of the field.
        podaci.brojSerija = m_edBrojSerija.IsEmpty() ? 0 : m_edBrojSerija.GetValue();
        podaci.sloj = IzabraniSloj();
        // A marker is passed when the series have a coupler at that end and its button shows a
        // state; otherwise the default in podaci stays.
        if (m_bSpojnicaPoc && m_nSpojnicaPoc >= 0) podaci.pokazivac[0] = m_pSerija->DajTipPokazivaca(1);
        if (m_bSpojnicaKraj && m_nSpojnicaKraj >= 0) podaci.pokazivac[1] = m_pSerija->DajTipPokazivaca(2);
    }
    podaci.komentar = m_strKomentar;
    podaci.stil = m_strStil;
    podaci.preset = m_nPreset;
    CUpisPromSerijeUosnovi::ViseSerija(m_aIdSerija, podaci);
}

APromSerija& CPromSerijaUosnoviDlg::RadnaSerija()
{
    return *m_pSerija;
}

CVarPozicijaSipke& CPromSerijaUosnoviDlg::RadnaPozicija()
{
    return *m_pPozicija;
}
