/*
 * Runs the dialog that makes a variable series in cross-section or edits existing ones. Input
 * changes a private working series and a private working position, which the previews draw. A
 * change of the series line is tried on a copy, and an accepted copy goes through PostaviLiniju to
 * the series, the line preview and, for a defining series, the position. Offsets and check box
 * options are statics, so they outlive one dialog object. A pick button closes the dialog with a
 * request number, and Inicijalizuj applies the entered value at the next opening. OnOK writes the
 * working values into the drawing's series.
 */
#include "cmdbarseries/dialogs/PromSerijaPoprecniDlg.h"

#include "cmdbarseries/dialogs/ListaPozicijaSerije.h"
#include "cmdbarseries/previews/EditWithCmndGCpresekPrikaz.h"
#include "command/positions/BiracOplateIPozicije.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/PodaciZaDCCrtanjeSerije.h"
#include "gfxcontext/CmndGfxContext.h"
#include "gfxcontext/CrtezEntiteta.h"
#include "entitystore/ManagerZaPromenuVarijabilnostiPozicija.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "uicontrols/StavrixMessageBox.h"
#include "cmdbarseries/dialogs/ZajednickeGrupePromSerije.h"
#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "host/HostAppServices.h"
#include "entitystore/BaseManager.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Luk.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "geometryzvx/series/OblastSerije.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "ui/DialogTemplate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

namespace
{
typedef CZajednickeGrupeSerije Grupe;

CToler const& Tol()
{
    return CToler::gDefltTol;
}

constexpr double kPi = std::numbers::pi;

// Brings an angle in radians into the range from 0 up to 2 pi. fmod keeps the sign of its
// argument, so a negative remainder needs one more turn: -pi/2 stays -pi/2 after fmod and comes
// out as 3 pi/2, while 5 pi/2 comes out as pi/2.
double UPrvihKrug(double ugao)
{
    ugao = std::fmod(ugao, 2 * kPi);
    return ugao < 0 ? ugao + 2 * kPi : ugao;
}
} // namespace

void CPromSerijaPoprecniDlg::RegistrujResurse(HINSTANCE module)
{
    CSerijaDlgOsnova::CSablon s(CPromSerijaPoprecniDlg::IDD,
                                ZA_PREVOD(L"Promenljiva serija u poprecnom preseku"), 560, 356, 36);

    // Left column: formwork and positions, ends, comment, appearance, series line.
    s.LevaKolonaPreseka();
    s.LinijaSerije(240, 36);

    // Middle column: segments, law of change, quantity, style, offsets.
    s.SegmentiPreseka(92, L"", L"");
    s.DodajGrupu(ZA_PREVOD(L"Funkcija promene"), 180, 96, 120, 76);
    s.Zakon(185, 106, 18, 40);
    s.DodajGrupu(ZA_PREVOD(L"Kolicina"), 180, 174, 120, 60);
    s.DodajPotvrdu(CPromSerijaPoprecniDlg::kSpecifikacija, ZA_PREVOD(L"Specifikacija"), 185, 184, 100);
    s.DodajPotvrdu(CPromSerijaPoprecniDlg::kObostrano, ZA_PREVOD(L"Otvorena uzengija"), 185, 196, 100);
    s.DodajPotvrdu(1011, ZA_PREVOD(L"Radijalno"), 185, 208, 100, BS_AUTOCHECKBOX);
    s.DodajTekst(-1, ZA_PREVOD(L"Broj serija"), 185, 222, 50);
    s.DodajPolje(CPromSerijaPoprecniDlg::kBrojSerija, 240, 220, 40);
    s.DodajGrupu(ZA_PREVOD(L"Stil kotiranja"), 180, 236, 120, 28);
    s.DodajKombo(CPromSerijaPoprecniDlg::kStil, 185, 246, 86);
    s.DodajDugme(22008, L"", 274, 245, 20);
    s.OfsetiUKoloni(180, 266);

    // Right column: the series line and the two bar previews.
    s.DodajPregled(1106, 305, 5, 250, 110);
    s.DodajKombo(CPromSerijaPoprecniDlg::kVrstaPrikaza1105, 305, 120, 120);
    s.DodajKombo(CPromSerijaPoprecniDlg::kVrstaPrikaza1107, 435, 120, 120);
    s.DodajPregled(1105, 305, 136, 120, 170);
    s.DodajPregled(1107, 435, 136, 120, 170);
    s.Registruj(module, 440, 334);
}

CPromSerijaPoprecniDlg::CPromSerijaPoprecniDlg(CWnd* parent)
    : CLinijaSerijeDlgOsnova(IDD, parent, 10007, this), m_pSerija(new CPromSerijaUpoprecnomPreseku),
      m_pPozicija(new CVarPozicijaSipke)
{
    // The previews call back through two small adapters that are members of the dialog, one for
    // the line preview and one shared by both bar previews. They must be connected before a
    // preview asks for data, hence here and not in OnInitDialog.
    m_prikazLinije.m_pDijalog = &m_zaLiniju;
    m_prikaz1105.m_pDijalog = &m_zaPrikaz;
    m_prikaz1107.m_pDijalog = &m_zaPrikaz;
}

CPromSerijaPoprecniDlg::~CPromSerijaPoprecniDlg()
{
    // The dialog owns both working objects from construction to here. Pointers to them go out
    // through DajSeriju, DajSerijuUPreseku and PodaciZaCrtanje, and none of them may be used after
    // this point.
    delete m_pSerija;
    delete m_pPozicija;
}

CLinijaSerije const& CPromSerijaPoprecniDlg::Linija() const
{
    return m_pSerija->GetLinijaSerije();
}

double CPromSerijaPoprecniDlg::Velicina() const
{
    return ASerija::VertGabKote(5, 1.0);
}

int CPromSerijaPoprecniDlg::TekuciSegmentFunkcije() const
{
    // The law of change is indexed by the bar segment selected in preview 1105. TekuciSegment is a
    // different index, that of the segment of the series line, and the two must not be exchanged.
    return m_prikaz1105.DajTekuciSegment();
}

void CPromSerijaPoprecniDlg::UcitajLinijuSerije(CLinijaSerije const& linija)
{
    PostaviLiniju(linija);
}

// The single place where a new line becomes the working one. It updates data only and asks for no
// redraw or refit; handlers that run on an open dialog use PostaviLinijuIOsvezi instead, while
// PrimeniZahtev calls this directly because Inicijalizuj refreshes the views afterwards.
void CPromSerijaPoprecniDlg::PostaviLiniju(CLinijaSerije const& linija)
{
    m_pSerija->SetLinijaSerije(linija);
    // Only a defining series passes its line on to the position. The working copy of a position
    // defined elsewhere keeps the line it was copied with. The area is empty because a series in
    // cross-section has a line only.
    if (m_pSerija->GetOriginalna()) m_pPozicija->SetOblastLinijuSerije(COblastSerije(), linija, 0, 0);
    m_prikazLinije.SetTipPrikaza(ePromSerijaUPoprecnomPreseku);
    // The cache must follow the line at once: the offset methods read SredinaLukaIznad from it,
    // and a stale cache would make the next offset work with the state of the previous line.
    m_prikazLinije.NapuniKesh(linija);
    m_prikaz1105.PostaviVrstuSerije(5);
    m_prikaz1107.PostaviVrstuSerije(5);
}

void CPromSerijaPoprecniDlg::PostaviLinijuIOsvezi(CLinijaSerije const& linija)
{
    PostaviLiniju(linija);
    m_zaLiniju.ZumirajLinijuSerije(1);
    // Of the two bar previews only one showing view kind 1 is redrawn here, and only once its
    // window exists.
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikaz1105, &m_prikaz1107})
        if (p->DajNacinPrikaza() == 1 && p->m_hWnd) p->RequestRedraw();
}

double CPromSerijaPoprecniDlg::OfsetGore() const
{
    return CZajednickeGrupePromSerije::OfsetStrane(0, m_prikazLinije.DajKesh().SredinaLukaIznad(),
                                                   s_ofseti.gore, s_ofseti.dole);
}

double CPromSerijaPoprecniDlg::OfsetDole() const
{
    return CZajednickeGrupePromSerije::OfsetStrane(2, m_prikazLinije.DajKesh().SredinaLukaIznad(),
                                                   s_ofseti.gore, s_ofseti.dole);
}

// Records what the user wants to pick, for PrimeniZahtev to use at the next opening. Requests 2
// and 9 bring back a segment length and a series length, so percentage entry is switched off and
// the picked number is read as a length.
void CPromSerijaPoprecniDlg::ZahtevajUnos(int zahtev)
{
    m_nZahtevZaUnos = zahtev;
    if (zahtev == 2 || zahtev == 9) s_bProcentualno = 0;
}

// Applies the value entered while the dialog was closed. The line requests work on a copy, and a
// refused value returns before anything is touched, so the old line and its offsets stay together.
// An unknown request number does nothing.
void CPromSerijaPoprecniDlg::PrimeniZahtev()
{
    const double p = m_dUnetaVrednost;
    const double v = Velicina();
    CLinijaSerije kopija(Linija());
    bool prihvaceno = false, ponisti = true;
    switch (m_nZahtevZaUnos)
    {
    case 2:
        // With one segment, its length is the length of the whole line, so the offsets lose their
        // reference and are cleared. With more segments they are kept. The count is taken before
        // the change.
        ponisti = kopija.GetSegmenteLS().GetSize() == 1;
        prihvaceno = kopija.SetDuzinaSegmenta(TekuciSegment(), p, 1, v, Tol());
        break;
    case 3:
    case 4:
    case 5:
    case 6:
        // Requests 3 to 6 are the law values 0 to 3 in the order Dsp, Dsk, Fna, Fnb; request 5,
        // for example, sets value 2, Fna. The line is not involved, so the method leaves without
        // the common ending below.
        PromeniZakon(m_nZahtevZaUnos - 3, p);
        return;
    case 7:
        // Request 7 has two meanings: the radius when the line is a circle, Fn otherwise. NaFn
        // makes the same choice for the typed value, and the two have to agree.
        prihvaceno = kopija.GetTipGeomLinije() == CLinijaSerije::eKrug
                         ? kopija.SetRadijusKruga(p, v, Tol(), 0)
                         : kopija.SetFn(p, v, Tol());
        break;
    case 8:
        prihvaceno = kopija.SetDuzinaVisine(p, ePromSerijaUPoprecnomPreseku, Tol());
        break;
    case 9:
        prihvaceno = kopija.SetDuzinaSerije(p, v, Tol(), 0);
        break;
    case 10:
    {
        double ugao = 0.0;
        // Two steps can refuse here: the picked value must first give an angle relative to the
        // first segment, and the line must then accept that angle. If the first fails, SetUgao is
        // not called.
        prihvaceno =
            CZajednickeGrupeSerije::UgaoOdPrvogSegmenta(kopija, p, ugao) && kopija.SetUgao(ugao, v, Tol(), 1);
        break;
    }
    default:
        return;
    }
    if (!prihvaceno) return;
    if (ponisti) PonistiOfsete();
    PostaviLiniju(kopija);
}

// Sets one side's offset, with strana 0 left, 1 right, 2 up and 3 down. The static holds the total
// offset, while the line is moved by the difference only: with 0.05 stored and 0.08 typed, the
// side moves by 0.03. An equal value or a refused move returns false and leaves the static and the
// line as they were.
bool CPromSerijaPoprecniDlg::PromeniOfset(int strana, double vrednost)
{
    double* staticke[4] = {&s_ofseti.levo, &s_ofseti.desno, &s_ofseti.gore, &s_ofseti.dole};
    double& s = *staticke[strana];
    if (vrednost == s) return false;
    CLinijaSerije kopija(Linija());
    if (!CZajednickeGrupeSerije::OfsetujStranu(kopija, strana, vrednost - s,
                                               m_prikazLinije.DajKesh().SredinaLukaIznad(), Velicina()))
        return false;
    s = vrednost;
    PostaviLinijuIOsvezi(kopija);
    double prikaz[5];
    // Called for its side effect: it works out anew whether the sides still share one offset and
    // stores that in s_ofseti.svi. The array it fills is not used here.
    PrikazaniOfseti(prikaz);
    return true;
}

// Gives the five offset fields their values, NaN standing for an empty field. A circle has no left
// and right, and a line without a marked height has no upper side. Although const, the method also
// updates the static s_ofseti.svi, on which the next PromeniSveOfsete relies.
void CPromSerijaPoprecniDlg::PrikazaniOfseti(double prikaz[5]) const
{
    const double prazno = std::numeric_limits<double>::quiet_NaN();
    const bool krug = Linija().GetTipGeomLinije() == CLinijaSerije::eKrug;
    prikaz[0] = krug ? prazno : s_ofseti.levo;
    prikaz[1] = krug ? prazno : s_ofseti.desno;
    prikaz[2] = Linija().GetOznacenaVisina() != 0 ? s_ofseti.gore : prazno;
    prikaz[3] = s_ofseti.dole;
    // The lower side is the reference because it exists for every line, and absent sides do not
    // count. Left 0.02, right 0.02, no upper side and lower 0.02 give a common 0.02; with left
    // 0.03 the fifth field becomes empty and svi becomes kRazliciti.
    bool svi = true;
    for (int i = 0; i < 3; ++i)
        if (!std::isnan(prikaz[i]) && prikaz[i] != s_ofseti.dole) svi = false;
    s_ofseti.svi = svi ? s_ofseti.dole : SOfsetiPromSerije::kRazliciti;
    prikaz[4] = svi ? s_ofseti.dole : prazno;
}

// Gives the existing sides one offset. The old common value goes to OfsetujSve along with pointers
// to the four single offsets, because the sides may stand at different offsets when the common
// field is empty. An unchanged value or a refusal returns false before the line is replaced.
bool CPromSerijaPoprecniDlg::PromeniSveOfsete(double vrednost)
{
    if (vrednost == s_ofseti.svi) return false;
    const bool krug = Linija().GetTipGeomLinije() == CLinijaSerije::eKrug;
    const bool imaGore = Linija().GetOznacenaVisina() != 0;
    CLinijaSerije kopija(Linija());
    double* const ofseti[4] = {&s_ofseti.levo, &s_ofseti.desno, &s_ofseti.gore, &s_ofseti.dole};
    // Must match the sides that PrikazaniOfseti shows and OsveziOfsete enables, else a side with
    // an empty, disabled field would be offset.
    const bool otvorene[4] = {!krug, !krug, imaGore, true};
    if (!CZajednickeGrupeSerije::OfsetujSve(kopija, vrednost, s_ofseti.svi, ofseti, otvorene,
                                            m_prikazLinije.DajKesh().SredinaLukaIznad(), Velicina()))
        return false;
    s_ofseti.svi = vrednost;
    PostaviLinijuIOsvezi(kopija);
    double prikaz[5];
    PrikazaniOfseti(prikaz);
    return true;
}

// Takes the angle in degrees and returns false when nothing changed, which tells NaUgao to restore
// the field. The line's setter works in radians.
bool CPromSerijaPoprecniDlg::PromeniUgao(double stepeni)
{
    CLinijaSerije kopija(Linija());
    // The field shows two decimals, so a difference below 0.01 is only rounding and must not turn
    // the line or clear its offsets.
    if (std::fabs(stepeni - Grupe::UgaoUStepenima(kopija)) < 0.01) return false;
    const double v = Velicina();
    if (kopija.GetRadijalno())
    {
        // A radial line takes one of two angles. What counts is the half turn the entry falls in:
        // 45 gives 90, 200 gives 270, and -10 becomes 350 first and gives 270. The offsets are
        // kept in this branch, unlike below.
        const double ugao = UPrvihKrug(stepeni * kPi / 180) < kPi ? kPi / 2 : 3 * kPi / 2;
        kopija.SetUgao(ugao, v, Tol(), 1);
        PostaviLinijuIOsvezi(kopija);
        return true;
    }
    if (!kopija.SetUgao(stepeni * kPi / 180, v, Tol(), 1)) return false;
    PonistiOfsete();
    PostaviLinijuIOsvezi(kopija);
    return true;
}

// Changes the length of the selected segment of the line. False means that nothing changed,
// because of an index out of range, an equal value or a refusal by the line; NaL then just shows
// the stored length again.
bool CPromSerijaPoprecniDlg::PromeniDuzinuSegmenta(double vrednost)
{
    CLinijaSerije kopija(Linija());
    const int i = TekuciSegment();
    const int n = kopija.GetSegmenteLS().GetSize();
    if (i < 0 || i >= n) return false;
    if (s_bProcentualno)
    {
        // The only segment is always 100 percent of the line, so a percentage cannot change it.
        // Otherwise the entry is turned into a length: 25 on a line with a total of 4 gives 1.
        if (n == 1) return false;
        vrednost = vrednost * kopija.GetSumaL(Tol(), 0) / 100;
    }
    if (!CToler::Razliciti(vrednost, kopija.GetDuzinaSegmenta(i, 0, Tol()), Tol())) return false;
    if (!kopija.SetDuzinaSegmenta(i, vrednost, 1, Velicina(), Tol())) return false;
    if (n == 1) PonistiOfsete();
    PostaviLinijuIOsvezi(kopija);
    return true;
}

// Turns the state of an end's button into the marker type kept in the series. States 1, 2 and 3
// become 10, 11 and 12, and state 0 or one above 3 becomes 0. A negative state returns -1, which
// callers take as no marker to write.
int CPromSerijaPoprecniDlg::TipPokazivacaZaStanje(int stanje)
{
    if (stanje < 0) return -1;
    return stanje >= 1 && stanje <= 3 ? 9 + stanje : 0;
}

int CPromSerijaPoprecniDlg::StanjeZaTipPokazivaca(int tip)
{
    // The reverse of TipPokazivacaZaStanje: type 11 gives state 2. A type outside 10 to 12 has no
    // state of its own and shows as 0.
    return tip >= 10 && tip <= 12 ? tip - 9 : 0;
}

void CPromSerijaPoprecniDlg::PromenaStanjaKraja(int kraj, int stanje)
{
    const int tip = TipPokazivacaZaStanje(stanje);
    (kraj == 1 ? m_nStanjePoc : m_nStanjeKraj) = stanje;
    // The state is remembered even when negative, but then the marker in the working series is
    // left alone. UpisiViseSerija tests the same sign to decide whether an end is written.
    if (tip < 0) return;
    m_pSerija->PostaviTipPokazivaca(kraj, tip);
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikaz1105, &m_prikaz1107})
        if (p->m_hWnd) p->RequestRedraw();
}

CLinijaSerije* CPromSerijaPoprecniDlg::CZaLiniju::DajLinijuSerije()
{
    // The callback's signature needs a pointer that is not const, and this one points at the
    // working series' own line. Writing through it would bypass PostaviLiniju and leave the cache
    // and the defined position behind, so changes must go through that method.
    return const_cast<CLinijaSerije*>(&m_d.Linija());
}

ASerija* CPromSerijaPoprecniDlg::CZaLiniju::DajSerijuUPreseku()
{
    return m_d.m_pSerija;
}

void CPromSerijaPoprecniDlg::CZaLiniju::ZumirajOstalePrikaze(int recompute)
{
    for (CEditWithCmndGCPrikazSipke* p : {&m_d.m_prikaz1105, &m_d.m_prikaz1107})
        if (p->m_hWnd) p->SetZoomAllGabarit(recompute);
}

void CPromSerijaPoprecniDlg::CZaLiniju::ZumirajLinijuSerije(int recompute)
{
    if (m_d.m_prikazLinije.m_hWnd) m_d.m_prikazLinije.SetZoomAllGabarit(recompute);
}

void CPromSerijaPoprecniDlg::CZaPrikaz::PromenaSegmenta(int)
{
    for (CEditWithCmndGCPrikazSipke* p : {&m_d.m_prikaz1105, &m_d.m_prikaz1107})
        if (p->m_hWnd) p->RequestRedraw();
    // The law fields show the bar segment chosen in preview 1105, so a new choice refills them.
    // The window test is needed because the controls exist only while the dialog is open.
    if (m_d.m_hWnd) m_d.OsveziZakon(true);
}

void CPromSerijaPoprecniDlg::CZaPrikaz::CrtajSeriju(CCmndGfxContext* gc)
{
    const CString stil = m_d.StilIzKombo();
    // The style is taken from the combo at each drawing, so the preview follows the present
    // choice. An empty text, as when several series differ in style, leaves the working series'
    // style in place.
    if (!stil.IsEmpty()) m_d.m_pSerija->SetStilKotiranja(stil);
    m_d.m_pSerija->CrtajSeUdijalogu(gc, m_d.PodaciZaCrtanje());
}

// Collects what the series needs to draw itself in a preview. The working position serves both as
// the position and as the variable parent, so unsaved laws of change are what is drawn. The colour
// is set only when the series has one of its own.
CPodaciZaDCCrtanjePSPop CPromSerijaPoprecniDlg::PodaciZaCrtanje() const
{
    CPodaciZaDCCrtanjePSPop podaci;
    podaci.m_pPozicija = m_pPozicija;
    podaci.m_pVarRoditelj = m_pPozicija;
    podaci.m_bPostojeciObjekat = m_bEdit;
    if (m_parametriPrikaza.m_bFarbajSopstvenomBojom)
        podaci.m_crBoja = AcedGetRGB(m_parametriPrikaza.GetBoja());
    // A style the document lacks draws as its first one.
    podaci.m_bKotnaLinija = CEditWithCmndGCpresekPrikaz::KotnaLinijaStila(ePromSerijaUPoprecnomPreseku,
                                                                          m_pSerija->GetStilKotiranja());
    return podaci;
}

int CPromSerijaPoprecniDlg::CZaPrikaz::DajBojuSerije()
{
    // Several series may differ in colour, so together they report -1, just as a series without a
    // colour of its own does.
    if (m_d.ViseSerija() || !m_d.m_parametriPrikaza.m_bFarbajSopstvenomBojom) return -1;
    return m_d.m_parametriPrikaza.GetBoja();
}

// Sets the line without refitting the views, and only brings the orbits of both bar previews up to
// date. NaKatanac uses it because its change does not alter the extent of the line.
void CPromSerijaPoprecniDlg::CZaPrikaz::PostaviLinijuSerije(CLinijaSerije const& linija)
{
    m_d.PostaviLiniju(linija);
    m_d.m_prikaz1105.AzurirajOrbitu();
    m_d.m_prikaz1107.AzurirajOrbitu();
}

ASerija* CPromSerijaPoprecniDlg::CZaPrikaz::DajSeriju()
{
    return m_d.m_pSerija;
}

void CPromSerijaPoprecniDlg::CZaPrikaz::DajObrtanjeSipke(int& okoXose, int& okoYose)
{
    okoXose = 0;
    okoYose = m_d.m_nObrtanjeUgla;
}

// Takes the angle and the flipped flag of the chosen variant from the angle array of the position.
// If the array cannot be made, or m_nUgao points outside it, the earlier angle and flag stay.
// DajObrtanjeSipke later gives the flag to the previews as the turn about the Y axis.
void CPromSerijaPoprecniDlg::IzracunajUgaoPozicije(CId const& pozicija)
{
    if (!NizUglovaPozicije(pozicija, kBezUgla, 0, m_nizNovihPozicija, m_nizTransformacija)) return;
    if (m_nUgao < 0 || m_nUgao >= m_nizUglova.GetSize()) return;
    m_dUgaoUnosa = m_nizUglova[m_nUgao].m_dUgao;
    m_nObrtanjeUgla = m_nizUglova[m_nUgao].m_bOkrenut;
}

void CPromSerijaPoprecniDlg::PostaviVelicinuTacke(CId const& pozicija)
{
    // Several series may have bars of different sizes, so no single dot size would fit them.
    if (ViseSerija()) return;
    // A grade or item the standard lacks keeps the dots.
    const double r = CZajednickeGrupeSerije::PoluprecnikSipke(pozicija);
    if (r < 0) return;
    m_prikazLinije.PostaviVelicinuTacke(r);
    for (CEditWithCmndGCPrikazSipke* v : {&m_prikaz1105, &m_prikaz1107})
        if (v->m_hWnd && v->DajNacinPrikaza() <= 1) v->RequestRedraw();
}

// Tells whether no segment changes along the series: Dsp equals Dsk, and Fna and Fnb are 0. Values
// 1.2, 1.2, 0.1, 0 therefore count as changing. Missing functions are skipped, so a position
// without any counts as constant. OnOK uses the answer to ask before it saves.
bool CPromSerijaPoprecniDlg::SviZakoniKonstantni(CVarPozicijaSipke const& pozicija)
{
    for (int j = 0; j < pozicija.GetBrojFunSeg(); ++j)
    {
        CFunkcijaSegmenta const* f = pozicija.GetFunSeg(j);
        if (f && (f->GetDsp() != f->GetDsk() || f->GetFna() != 0 || f->GetFnb() != 0)) return false;
    }
    return true;
}

void CPromSerijaPoprecniDlg::DoDataExchange(CDataExchange* dx)
{
    CLinijaSerijeDlgOsnova::DoDataExchange(dx);
    DDX_Control(dx, 1105, m_prikaz1105);
    DDX_Control(dx, 1107, m_prikaz1107);
    for (int i = 0; i < 5; ++i)
        DDX_Control(dx, kOfsetIds[i], m_edOfset[i]);
    DDX_Control(dx, 1113, m_stSumaL);
    for (int i = 0; i < 4; ++i)
        DDX_Control(dx, kZakonIds[i], m_edZakon[i]);
    DDX_Control(dx, kBrojSerija, m_edBrojSerija);
    DDX_Control(dx, kOplata, m_cbOplata);
    DDX_Control(dx, kRucnoPodesavanje, m_chkRucnoPodesavanje);
    DDX_Control(dx, kVrstaPrikaza1105, m_cbPrikaz1105);
    DDX_Control(dx, kVrstaPrikaza1107, m_cbPrikaz1107);
    // The percentage flag is a static filled straight from its check box. Code that clears the
    // flag must clear the box too, or the next UpdateData(TRUE) reads the old state back.
    DDX_Check(dx, kProcentualno, s_bProcentualno);
}

// Maps a pick button to the request number that PrimeniZahtev understands; 0 means that the button
// asks for no value. Buttons 9 to 12 become 3 to 6, so button 11 gives request 5 and there law
// value 2. Both switches have to be changed together.
int CPromSerijaPoprecniDlg::ZahtevDugmeta(int id)
{
    switch (id)
    {
    case 3:
        return 2;
    case 9:
    case 10:
    case 11:
    case 12:
        return id - 6;
    case 4:
        return 7;
    case 5:
        return 8;
    case 7:
        return 9;
    case 6:
        return 10;
    default:
        return 0;
    }
}

bool CPromSerijaPoprecniDlg::NaKombo(int id)
{
    if (id != kVrstaPrikaza1105 && id != kVrstaPrikaza1107) return CLinijaSerijeDlgOsnova::NaKombo(id);
    UpdateData(TRUE);
    // True marks a choice made by the user, which is remembered for later dialogs. Inicijalizuj
    // passes false when it only applies the remembered kinds.
    NaVrstuPrikaza(id, true);
    return true;
}

void CPromSerijaPoprecniDlg::NaStil()
{
    UpdateData(TRUE);
    m_pSerija->SetStilKotiranja(Grupe::IzabraniTekst(m_cbStil));
    OsveziPrikaze();
}

BOOL CPromSerijaPoprecniDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod != BN_CLICKED) return CLinijaSerijeDlgOsnova::OnCommand(wParam, lParam);
    const int zahtev = ZahtevDugmeta(id);
    if (zahtev != 0)
    {
        // A pick closes the dialog the way Cancel does; the command asks for the value.
        UpdateData(TRUE);
        // Has to follow UpdateData, which loads the percentage box into its static; in the other
        // order the box would undo the reset that requests 2 and 9 need. EndDialog is called
        // directly and not through OnCancel, because the positions made by TipskaSipka are still
        // needed when the dialog opens again.
        ZahtevajUnos(zahtev);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    switch (id)
    {
    case kSpecifikacija:
        NaSpecifikaciju();
        return TRUE;
    case kObostrano:
        NaObostrano();
        return TRUE;
    case kRucnoPodesavanje:
        NaRucnoPodesavanje();
        return TRUE;
    default:
        return CLinijaSerijeDlgOsnova::OnCommand(wParam, lParam);
    }
}

BOOL CPromSerijaPoprecniDlg::OnInitDialog()
{
    Otvori(0, true);
    Grupe::PripremiSpojnice(m_btnSpojnicaPoc, m_nStanjePoc, m_btnSpojnicaKraj, m_nStanjeKraj);
    // The places of the offset fields are recorded as the template laid them out. This must come
    // before RasporediOfsete moves the fields, which happens at the end of Inicijalizuj.
    ZapamtiMestaOfseta(kOfsetIds);
    OCArray<CId> oplate;
    if (!m_bEdit) OplateSaPodobnimPozicijama(oplate);
    if (!m_bEdit && oplate.GetSize() == 0)
    {
        // Only a typical bar can give the series a position.
        OmoguciSve(false);
        return TRUE;
    }
    Inicijalizuj();
    return TRUE;
}

void CPromSerijaPoprecniDlg::OplateSaPodobnimPozicijama(OCArray<CId>& oplate)
{
    CZajednickeGrupeSerije::NadjiOplate(
        oplate, [](CId const& pozicija)
        { return CZajednickeGrupePromSerije::PodobnaPozicija(pozicija, 5, 2, CId()); });
}

// Fills the whole dialog, either for a first opening or, when a request is pending, for the return
// from a pick. On a return the offsets, the chosen position and the working law are kept, and only
// the entered value is applied. TipskaSipka also runs it after a start in which everything was
// disabled, so it must cope with being run on an open dialog.
void CPromSerijaPoprecniDlg::Inicijalizuj()
{
    const bool prvo = m_nZahtevZaUnos == 0;
    if (prvo)
    {
        PonistiOfsete();
        // The outline of the series line for both bar previews.
        CPoliLinija3d kontura;
        // A line with a height gives the outline of its frame, a line without one just its own
        // geometry. The tolerance keeps a height that is practically zero from giving a flat
        // frame. The outline then goes through the scaling of the series before the previews get
        // it.
        if (std::fabs(Linija().GetDuzinaVisine()) > Tol().GetTackaToler())
            Linija().GetOkvirZaUnosSegmenataPodele(kontura, Tol());
        else
            Linija().GetGeometrijuZaCrtanje(kontura, Tol());
        kontura.Transformisi(m_pSerija->GetTransformSkal());
        m_prikaz1105.PostaviPocetnuKonturu(kontura);
        m_prikaz1107.PostaviPocetnuKonturu(kontura);
    }
    else
        PrimeniZahtev();
    const bool vise = ViseSerija() != 0;
    if (CWnd* izgled = GetDlgItem(23079)) izgled->ShowWindow(vise ? SW_HIDE : SW_SHOW);
    m_prikaz1105.OrbitUkljuci(53, 7);
    m_prikaz1107.OrbitUkljuci(53, 7);
    m_dMpj = Grupe::MetaraPoJedinici();
    m_nDecimale = Grupe::BrojDecimalaDuzina(m_dMpj);
    for (CEditDoubleWithRange* e : {&m_edL, &m_edE, &m_edSumaL, &m_edFn, &m_edVisina})
        e->SetFormat(CEditDoubleWithRange::Fixed, m_nDecimale);
    for (CEditDoubleWithRange& e : m_edZakon)
        e.SetFormat(CEditDoubleWithRange::Fixed, m_nDecimale);
    for (CEditDoubleWithRange& e : m_edOfset)
        e.SetFormat(CEditDoubleWithRange::Fixed, m_nDecimale);
    m_edBrojSerija.SetRange(1, 1000);

    bool zajednickiStil = true;
    if (m_bEdit)
        zajednickiStil = ZajednickiStil(SerijaUPoprecnomPreseku);
    else if (prvo)
    {
        // Defaults are for a new series on its first opening only. An edited series brings its own
        // style, and a return from a pick must not overwrite what was already chosen.
        Grupe::PostaviPodrazumevaniStil(*m_pSerija, SerijaUPoprecnomPreseku);
        m_pSerija->PostaviRucnoPodesavanjePrikaza(s_bRucnoPodesavanje);
    }

    if (vise)
    {
        // These controls describe one line, one position or one law, which several series do not
        // share. They are disabled together, and the previews lose their orbiting, while the
        // shared options are read from the series below.
        const int pojedinacne[] = {1109,
                                   1110,
                                   1124,
                                   1072,
                                   kProcentualno,
                                   3,
                                   10003,
                                   10004,
                                   1078,
                                   1076,
                                   1112,
                                   1111,
                                   7,
                                   4,
                                   6,
                                   5,
                                   1011,
                                   23001,
                                   23013,
                                   23004,
                                   23010,
                                   23007,
                                   kTipskaSipka,
                                   1116,
                                   1117,
                                   1120,
                                   1121,
                                   9,
                                   10,
                                   11,
                                   12,
                                   kMestoListe,
                                   kOplata,
                                   22009,
                                   kVrstaPrikaza1105,
                                   kVrstaPrikaza1107,
                                   10007};
        for (int id : pojedinacne)
            Omoguci(id, false);
        if (m_listaPozicija.m_hWnd) m_listaPozicija.EnableWindow(FALSE);
        for (int id : {1115, 1142})
            if (CWnd* w = GetDlgItem(id)) w->SetWindowText(L"");
        m_prikaz1105.OrbitIskljuci();
        m_prikaz1107.OrbitIskljuci();
        s_bProcentualno = 0;
        CheckDlgButton(kProcentualno, 0);
        ZajednickaPodesavanja();
    }
    else
    {
        // The first opening starts with segment 0 and a return from a pick keeps the selected one.
        // The choice comes before the fields are filled because they show the selected segment.
        m_prikazLinije.IzaberiSegment(prvo ? 0 : TekuciSegment());
        m_zaLiniju.ZumirajLinijuSerije(1);
        // For a circle the field of Fn holds the radius, so its label changes, as NaFn and request
        // 7 expect. Control 1078 and button 7, which asks for the series length, are closed.
        if (Linija().GetTipGeomLinije() == CLinijaSerije::eKrug)
        {
            if (CWnd* w = GetDlgItem(1119)) w->SetWindowText(gPyLang.Do(L"R krug ="));
            Omoguci(1078, false);
            Omoguci(7, false);
        }
        OsveziFn();
        m_edUgaoA.SetRange(0, 360);
        m_edUgaoA.SetFormat(CEditDoubleWithRange::Fixed, 2);
        if (CWnd* w = GetDlgItem(1127)) w->SetWindowText(CString(gPyLang.Do(L"Ugao")) + L" =");
        OsveziUgao();
        Grupe::PocetniIzgled(m_parametriPrikaza, CParametriPrikazaEntiteta::evpSerijaUPoprecnomPreseku,
                             m_bEdit != 0, *m_pSerija);
        OsveziRadijalno();
        OsveziSumuL();
        m_edVisina.SetMinRange(0);
        PrikaziSegmentIKolicinu(s_bSpecifikacija, s_bObostrano);
        m_chkRucnoPodesavanje.SetCheck(s_bRucnoPodesavanje ? BST_CHECKED : BST_UNCHECKED);
        OsveziVisinu(false);
        OsveziOfsete();
        m_edBrojSerija.SetValue(m_pSerija->GetBrojSerija(), true);
        // Only a defining series counts in the schedule.
        const bool definise = m_pSerija->GetOriginalna() != 0;
        Omoguci(kSpecifikacija, definise);
        Omoguci(kBrojSerija, CZajednickeGrupePromSerije::OmogucenBrojSerija(definise, s_bSpecifikacija != 0));
    }

    // The grid has to exist before NapuniListuPozicija fills it further down.
    NapraviListu();
    m_stSumaL.SetWindowText(L"#gS#g L =");
    Grupe::PopuniKomentare(m_cbKomentar, m_strKomentar, m_nKomentar, prvo);
    Grupe::PopuniStilove(m_cbStil, SerijaUPoprecnomPreseku,
                         vise && !zajednickiStil ? CString() : m_pSerija->GetStilKotiranja());
    m_prikaz1105.PostaviNacinPrikaza(CZajednickeGrupePromSerije::s_nPrikaz1105);
    m_prikaz1107.PostaviNacinPrikaza(CZajednickeGrupePromSerije::s_nPrikaz1107);
    CZajednickeGrupePromSerije::PopuniVrstePrikaza(m_cbPrikaz1105, m_cbPrikaz1107);

    if (prvo) PocetnaOplata(vise, OplateSaPodobnimPozicijama, false);
    m_prikaz1105.PostaviOplatu(m_idOplata);
    m_prikaz1107.PostaviOplatu(m_idOplata);
    if (!vise)
    {
        NapuniListuPozicija(m_idOplata, m_idPozicija);
        NapuniListuOplata();
        // PromenaPozicije copies the chosen position over the working one. On a return from a pick
        // that would wipe the law edited so far, including a value PrimeniZahtev has just set, so
        // it runs on the first opening only.
        if (prvo)
        {
            PromenaPozicije(m_idPozicija);
            KrajeviPoPoziciji();
        }
        OsveziZakon(false);
    }
    PostaviVelicinuTacke(m_idPozicija);
    if (!vise)
    {
        NaVrstuPrikaza(kVrstaPrikaza1105, false);
        NaVrstuPrikaza(kVrstaPrikaza1107, false);
    }
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikaz1105, &m_prikaz1107})
    {
        p->AzurirajOrbitu();
        p->SetZoomAllGabarit(1);
    }
    if (!vise)
    {
        OsveziKraj(1, true);
        OsveziKraj(2, true);
    }
    // The order of the sides is asked from preview 1107, so this waits until its view kind and
    // orbit are set.
    RasporediOfsete();
    Omoguci(10007, OmogucenIzborCrta());
}

// Writes the offsets into their fields, emptying those that PrikazaniOfseti marks with NaN.
// Handlers also call it after a refused entry, to bring the stored values back. Before the
// controls exist it does nothing.
void CPromSerijaPoprecniDlg::OsveziOfsete()
{
    if (!m_edOfset[0].m_hWnd) return;
    double prikaz[5];
    PrikazaniOfseti(prikaz);
    for (int i = 0; i < 5; ++i)
    {
        if (std::isnan(prikaz[i]))
            m_edOfset[i].SetEmpty(true);
        else
            m_edOfset[i].SetValue(prikaz[i], true);
    }
    const bool vise = ViseSerija() != 0;
    const bool krug = Linija().GetTipGeomLinije() == CLinijaSerije::eKrug;
    // The same conditions decide which values PrikazaniOfseti leaves empty, so a side that does
    // not exist is both blank and disabled. The lower and the common offset are open for any
    // single series.
    const bool omoguceno[5] = {!krug, !krug, Linija().GetOznacenaVisina() != 0, true, true};
    for (int i = 0; i < 5; ++i)
        m_edOfset[i].EnableWindow(!vise && omoguceno[i]);
}

void CPromSerijaPoprecniDlg::OnEditNKillFocus(int id)
{
    for (int i = 0; i < 5; ++i)
    {
        if (id != kOfsetIds[i]) continue;
        CEditDoubleWithRange& polje = m_edOfset[i];
        if (!polje.IsEmpty())
        {
            const bool pomereno =
                i < 4 ? PromeniOfset(i, polje.GetValue()) : PromeniSveOfsete(polje.GetValue());
            if (pomereno)
            {
                OsveziSumuL();
                OsveziFn();
                OsveziSegment(true);
                // Field index 4 is the common offset and takes both branches. Left, right and
                // common refresh the angle; up, down and common refresh the height.
                if (i != 2 && i != 3) OsveziUgao();
                if (i >= 2) OsveziVisinu(true);
            }
        }
        // A refused or empty entry shows the offsets as they are.
        OsveziOfsete();
        return;
    }
    for (int i = 0; i < 4; ++i)
        if (id == kZakonIds[i])
        {
            NaZakon(i);
            return;
        }
    switch (id)
    {
    case kBrojSerija:
        if (!m_edBrojSerija.IsEmpty()) m_pSerija->SetBrojSerija(m_edBrojSerija.GetValue());
        break;
    default:
        CLinijaSerijeDlgOsnova::OnEditNKillFocus(id);
        break;
    }
}

// Prepares the dialog for existing series. One series is read completely into the working copies;
// with several the method stops after UrediSerije, and ZajednickaPodesavanja later finds what they
// share. The series is opened for reading only and closed at the end.
void CPromSerijaPoprecniDlg::PostaviSerijeZaIzmenu(CArray<CId> const& ids)
{
    m_prikazLinije.SetTipPrikaza(ePromSerijaUPoprecnomPreseku);
    m_prikaz1105.PostaviVrstuSerije(5);
    m_prikaz1107.PostaviVrstuSerije(5);
    UrediSerije(ids);
    if (m_aIdSerija.GetSize() != 1) return;
    CBaseManager mgr;
    auto* s = dynamic_cast<CPromSerijaUpoprecnomPreseku*>(mgr.getentR(m_aIdSerija[0]));
    if (!s) return;
    m_idPozicija = s->GetParent();
    m_pSerija->SetParent(s->GetParent());
    m_pSerija->SetScaleFactor(s->GetScaleFactor());
    // Must be set before PostaviLiniju, which passes the line on to the working position only for
    // a defining series.
    m_pSerija->SetOriginalna(s->GetOriginalna());
    PostaviLiniju(s->GetLinijaSerije());
    // The options go both into the module statics and into the working series. The controls are
    // filled from the statics, and OK writes the statics, so an edited series has to load them
    // first.
    s_bSpecifikacija = s->GetSpecifikacija() ? 1 : 0;
    m_pSerija->SetSpecifikacija(s_bSpecifikacija);
    s_bObostrano = s->GetObostrano() ? 1 : 0;
    m_pSerija->SetObostrano(s_bObostrano);
    s_bRucnoPodesavanje = s->DajRucnoPodesavanjePrikaza() ? 1 : 0;
    m_pSerija->PostaviRucnoPodesavanjePrikaza(s_bRucnoPodesavanje);
    m_strKomentar = s->GetKomentar();
    m_pSerija->SetKomentar(m_strKomentar);
    m_pSerija->SetStilKotiranja(s->GetStilKotiranja());
    m_pSerija->SetBrojSerija(s->GetBrojSerija());
    m_pSerija->SetPrikazSaDebljinom(s->GetPrikazSaDebljinom());
    m_pSerija->SetPrikazZaobljen(s->GetPrikazZaobljen());
    m_pSerija->SetKoefVelKote(s->GetKoefVelKote());
    m_pSerija->PostaviCrtajOkvir(s->DajCrtajOkvir());
    CParametriPrikazaEntiteta sopstveni;
    // The parameter object only carries the display properties from the stored series to the
    // working one.
    sopstveni.PrebaciSopstvenePodatkePrikaza(*s);
    sopstveni.PrebaciUInstSopstvenePodatkePrikaza(*m_pSerija);
    m_pSerija->PostaviTipPokazivaca(1, s->DajTipPokazivaca(1));
    m_pSerija->PostaviTipPokazivaca(2, s->DajTipPokazivaca(2));
    Grupe::ProcitajSpojnice(s->GetParent(), m_bSpojnicaPoc, m_bSpojnicaKraj);
    if (auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(s->GetParent())))
    {
        // A defining series edits its position's law of change.
        m_pPozicija->PrekopirajBitneClanove(p);
        mgr.closeobj(p);
    }
    mgr.closeent(s);
}

// Enables or disables each child window except the typical bar button and Cancel, whose state
// stays as it is. With false it serves a new series that has no usable position yet; TipskaSipka
// calls it with true once there is one.
void CPromSerijaPoprecniDlg::OmoguciSve(bool omoguci)
{
    for (HWND w = ::GetWindow(m_hWnd, GW_CHILD); w; w = ::GetWindow(w, GW_HWNDNEXT))
    {
        const int id = ::GetDlgCtrlID(w);
        if (id != kTipskaSipka && id != IDCANCEL) ::EnableWindow(w, omoguci);
    }
    if (!omoguci)
        for (int id : {1115, 1142})
            if (CWnd* w = GetDlgItem(id)) w->SetWindowText(L"");
    s_bProcentualno = 0;
    CheckDlgButton(kProcentualno, 0);
    if (omoguci)
    {
        m_prikaz1105.OrbitUkljuci(53, 7);
        m_prikaz1107.OrbitUkljuci(53, 7);
    }
    else
    {
        m_prikaz1105.OrbitIskljuci();
        m_prikaz1107.OrbitIskljuci();
    }
}

// Redraws the bar previews whose view kind does not exceed the limit. A limit of 2 reaches kinds
// 0, 1 and 2 and skips 3 and 4, which suits a changed law; callers with a wider effect pass 4.
void CPromSerijaPoprecniDlg::OsveziPrikaze(int najvise)
{
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikaz1105, &m_prikaz1107})
        if (p->m_hWnd && p->DajNacinPrikaza() <= najvise) p->RequestRedraw();
}

void CPromSerijaPoprecniDlg::OsveziSegment(bool obavesti)
{
    if (ViseSerija() || !m_edL.m_hWnd) return;
    PrikaziSegment(Linija(), TekuciSegment(), s_bProcentualno != 0, m_nDecimale, m_dMpj, obavesti);
}

void CPromSerijaPoprecniDlg::OsveziVisinu(bool odcekiraj)
{
    const bool ima = Linija().GetDuzinaVisine() != 0;
    m_edVisina.SetValue(Linija().GetDuzinaVisine(), true);
    Omoguci(1112, ima);
    Omoguci(kObostrano, ima);
    // Button 6 asks for an angle. A radial line allows only 90 or 270, so a free pick is closed
    // for it.
    Omoguci(6, ima && !Linija().GetRadijalno());
    if (ima) return;
    // Without a height the open stirrup option has no meaning, so it is dropped from the
    // remembered static and from the working series too. Disabling the box alone would still let
    // OK write the old value. The parameter says whether the visible tick is removed as well.
    s_bObostrano = 0;
    m_pSerija->SetObostrano(0);
    if (odcekiraj) m_chkObostrano.SetCheck(BST_UNCHECKED);
}

void CPromSerijaPoprecniDlg::NaL()
{
    // Only an accepted length refreshes the dependent fields. The segment fields are rewritten in
    // either case, which replaces a refused entry with the stored length.
    if (PromeniDuzinuSegmenta(m_edL.GetValue()))
    {
        OsveziSumuL();
        OsveziFn();
        OsveziRadijalno();
        OsveziOfsete();
    }
    OsveziSegment(true);
}

void CPromSerijaPoprecniDlg::NaE()
{
    NaRazmakIliBroj(true, TekuciSegment(), [this](CLinijaSerije const& nova) { PostaviLinijuIOsvezi(nova); });
}

void CPromSerijaPoprecniDlg::NaN()
{
    NaRazmakIliBroj(false, TekuciSegment(),
                    [this](CLinijaSerije const& nova) { PostaviLinijuIOsvezi(nova); });
}

void CPromSerijaPoprecniDlg::PrimeniSegmente(CLinijaSerije const& kopija, int novi)
{
    PostaviLinijuIOsvezi(kopija);
    // The index refers to the new line, so the line has to be set first.
    m_prikazLinije.IzaberiSegment(novi);
}

void CPromSerijaPoprecniDlg::PrimeniRadijalno(CLinijaSerije const& kopija)
{
    PostaviLinijuIOsvezi(kopija);
    // The offsets were counted from the line in its former shape, so they are cleared and the
    // fields are emptied of them.
    PonistiOfsete();
    OsveziOfsete();
}

void CPromSerijaPoprecniDlg::NaSumuL()
{
    CLinijaSerije kopija;
    if (!NovaSumaL(kopija)) return;
    PostaviLinijuIOsvezi(kopija);
    OsveziSumuL();
    OsveziFn();
    OsveziSegment(true);
    OsveziUgao();
    PonistiOfsete();
    OsveziOfsete();
}

void CPromSerijaPoprecniDlg::NaFn()
{
    const bool krug = Linija().GetTipGeomLinije() == CLinijaSerije::eKrug;
    const double v = m_edFn.GetValue();
    // An entry that counts as the displayed value ends here. Otherwise merely leaving the field
    // could put the rounded number in place of the exact stored one and clear the offsets.
    if (Grupe::KaoPrikazano(m_edFn, krug ? Linija().GetRadijusKruga() : Linija().GetFn(), v)) return;
    CLinijaSerije kopija(Linija());
    if (krug ? kopija.SetRadijusKruga(v, Velicina(), Tol(), 0) : kopija.SetFn(v, Velicina(), Tol()))
    {
        PonistiOfsete();
        PostaviLinijuIOsvezi(kopija);
        // A circle has no angle or radial state to refresh after a new radius.
        if (!krug)
        {
            OsveziRadijalno();
            OsveziUgao();
        }
        OsveziOfsete();
    }
    OsveziFn();
    OsveziSegment(true);
    OsveziSumuL();
}

void CPromSerijaPoprecniDlg::NaUgao()
{
    const double v = m_edUgaoA.GetValue();
    if (!PromeniUgao(v))
    {
        OsveziUgao();
        return;
    }
    if (Linija().GetRadijalno())
    {
        // Only 90 or 270; the offsets stay.
        OsveziUgao();
        return;
    }
    OsveziSumuL();
    OsveziSegment(true);
    OsveziOfsete();
}

void CPromSerijaPoprecniDlg::NaVisinu()
{
    const double v = m_edVisina.GetValue();
    if (!Grupe::KaoPrikazano(m_edVisina, Linija().GetDuzinaVisine(), v))
    {
        CLinijaSerije kopija(Linija());
        if (kopija.SetDuzinaVisine(v, ePromSerijaUPoprecnomPreseku, Tol()))
        {
            PostaviLinijuIOsvezi(kopija);
            OsveziUgao();
            PonistiOfsete();
            OsveziOfsete();
        }
    }
    OsveziVisinu(true);
}

// Replaces one of the four law values, koja 0 to 3 for Dsp, Dsk, Fna and Fnb, of the bar segment
// in preview 1105. The function is rebuilt from all four because Init judges them together with
// the unchanged length L. A refusal by Init or SetFunSeg returns false; a copy is used, so a
// failed Init leaves the position's own function intact.
bool CPromSerijaPoprecniDlg::PromeniZakon(int koja, double vrednost)
{
    const int j = TekuciSegmentFunkcije();
    CFunkcijaSegmenta const* f = m_pPozicija->GetFunSeg(j);
    if (!f || koja < 0 || koja > 3) return false;
    double vrednosti[4] = {f->GetDsp(), f->GetDsk(), f->GetFna(), f->GetFnb()};
    vrednosti[koja] = vrednost;
    CFunkcijaSegmenta nova(*f);
    return nova.Init(vrednosti[0], vrednosti[1], vrednosti[2], vrednosti[3], f->GetL(), Tol()) &&
           m_pPozicija->SetFunSeg(j, nova);
}

// Shows the law of the selected bar segment. The fields are empty when the series does not define
// its position or the segment has no function, since the law then belongs to another series or
// does not exist.
void CPromSerijaPoprecniDlg::OsveziZakon(bool obavesti)
{
    CFunkcijaSegmenta const* f = m_pPozicija->GetFunSeg(TekuciSegmentFunkcije());
    const bool ima = m_pSerija->GetOriginalna() && f;
    // Editing also needs the first row of combo 1105, view kind 0. GetCurSel gives -1 without a
    // selection, which counts as the first row here. Pick buttons 9 to 12 follow the same rule as
    // their fields.
    const bool omoguceno = ima && !ViseSerija() && m_cbPrikaz1105.GetCurSel() <= 0;
    const double vrednosti[4] = {f ? f->GetDsp() : 0, f ? f->GetDsk() : 0, f ? f->GetFna() : 0,
                                 f ? f->GetFnb() : 0};
    for (int i = 0; i < 4; ++i)
    {
        if (ima)
            m_edZakon[i].SetValue(vrednosti[i], obavesti);
        else
            m_edZakon[i].SetEmpty(obavesti);
        m_edZakon[i].EnableWindow(omoguceno);
        Omoguci(9 + i, omoguceno);
    }
}

void CPromSerijaPoprecniDlg::NaZakon(int koja)
{
    CFunkcijaSegmenta const* f = m_pPozicija->GetFunSeg(TekuciSegmentFunkcije());
    if (!f || m_edZakon[koja].IsEmpty())
    {
        OsveziZakon(true);
        return;
    }
    const double uneto = m_edZakon[koja].GetValue();
    const double sacuvano[4] = {f->GetDsp(), f->GetDsk(), f->GetFna(), f->GetFnb()};
    if (Grupe::KaoPrikazano(m_edZakon[koja], sacuvano[koja], uneto)) return;
    if (PromeniZakon(koja, uneto))
    {
        m_edZakon[koja].SetValue(uneto, true);
        // View kinds 3 and 4 are left out of the redraw after a changed law.
        OsveziPrikaze(2);
    }
}

void CPromSerijaPoprecniDlg::NaKatanac()
{
    const int k = TekuciSegment();
    CLinijaSerije kopija(Linija());
    // Flips the flag of the selected segment that keeps its number of pieces. The line's geometry
    // stays the same, so the views are not refitted and only the line preview is redrawn.
    kopija.PostaviOdrzavajBrojKomada(k, kopija.DajOdrzavajBrojKomada(k) ? 0 : 1);
    m_zaPrikaz.PostaviLinijuSerije(kopija);
    OsveziSegment(true);
    if (m_prikazLinije.m_hWnd) m_prikazLinije.RequestRedraw();
}

void CPromSerijaPoprecniDlg::NaSpecifikaciju()
{
    int spec = KliknutaOpcija(m_chkSpecifikacija.GetCheck());
    // With several series the schedule option can be switched on only if each of them defines its
    // position. Otherwise the click is taken back, and the box below is set from the result.
    if (spec && ViseSerija() && !SveDefinisu<CPromSerijaUpoprecnomPreseku>()) spec = 0;
    s_bSpecifikacija = spec;
    m_pSerija->SetSpecifikacija(spec);
    m_chkSpecifikacija.SetCheck(spec ? BST_CHECKED : BST_UNCHECKED);
    Omoguci(kBrojSerija, spec != 0);
}

void CPromSerijaPoprecniDlg::NaObostrano()
{
    s_bObostrano = KliknutaOpcija(m_chkObostrano.GetCheck());
    m_chkObostrano.SetCheck(s_bObostrano ? BST_CHECKED : BST_UNCHECKED);
    m_pSerija->SetObostrano(s_bObostrano);
    OsveziPrikaze();
}

void CPromSerijaPoprecniDlg::NaRucnoPodesavanje()
{
    s_bRucnoPodesavanje = KliknutaOpcija(m_chkRucnoPodesavanje.GetCheck());
    // With several series the working series stands for none of them, so only the static changes
    // here and OK passes the option on.
    if (!ViseSerija()) m_pSerija->PostaviRucnoPodesavanjePrikaza(s_bRucnoPodesavanje);
    OsveziPrikaze(4);
    m_chkRucnoPodesavanje.SetCheck(s_bRucnoPodesavanje ? BST_CHECKED : BST_UNCHECKED);
    Omoguci(10007, OmogucenIzborCrta());
}

void CPromSerijaPoprecniDlg::NaKomentar()
{
    UpdateData(TRUE);
    m_pSerija->SetKomentar(Grupe::ZapamtiKomentar(m_cbKomentar, m_nKomentar, m_strKomentar));
    OsveziPrikaze(4);
}

CString CPromSerijaPoprecniDlg::StilIzKombo()
{
    // Before the combo exists the working series' own style is the answer. After that a selected
    // row comes before the window text, because during a selection change a combo box can still
    // report its old text. The result may be empty, and callers then keep the style they have.
    if (!m_cbStil.m_hWnd) return m_pSerija->GetStilKotiranja();
    if (m_cbStil.GetCurSel() >= 0) return Grupe::IzabraniTekst(m_cbStil);
    CString t;
    m_cbStil.GetWindowText(t);
    return t;
}

void CPromSerijaPoprecniDlg::NaStiloveIzDijaloga()
{
    CString stil = m_pSerija->GetStilKotiranja();
    if (!Grupe::StilIzDijaloga(m_cbStil, SerijaUPoprecnomPreseku, stil)) return;
    m_pSerija->SetStilKotiranja(stil);
    OsveziPrikaze();
}

void CPromSerijaPoprecniDlg::NaIzgled()
{
    if (Grupe::IzgledIzDijaloga(m_parametriPrikaza, 0x780,
                                CParametriPrikazaEntiteta::evpSerijaUPoprecnomPreseku, !m_bEdit, *m_pSerija))
        OsveziPrikaze(4);
}

void CPromSerijaPoprecniDlg::NaIzborCrta()
{
    if (UzmiCrte(ePromSerijaUPoprecnomPreseku)) OsveziPrikaze();
}

// Applies the kind chosen in one of the view combos. The three rows of the upper combo stand for
// kinds 0, 3 and 4, the two of the lower one for 1 and 2, so row 1 means kind 3 above and kind 2
// below. A missing selection or a row outside the table changes nothing.
void CPromSerijaPoprecniDlg::NaVrstuPrikaza(int id, bool zapamti)
{
    const bool gornji = id == kVrstaPrikaza1105;
    CComboBox& kombo = gornji ? m_cbPrikaz1105 : m_cbPrikaz1107;
    CEditWithCmndGCPrikazSipke& prikaz = gornji ? m_prikaz1105 : m_prikaz1107;
    const int izbor = kombo.GetCurSel();
    const int vrste1105[3] = {0, 3, 4}, vrste1107[2] = {1, 2};
    if (izbor < 0 || izbor >= (gornji ? 3 : 2)) return;
    const int vrsta = gornji ? vrste1105[izbor] : vrste1107[izbor];
    prikaz.PostaviNacinPrikaza(vrsta);
    // Kind 2 starts from the default 3D view; the other kinds drop the orbit and are fitted to the
    // window again.
    if (vrsta == 2)
        prikaz.OrbitResetToDefault3DView();
    else
    {
        prikaz.OrbitReset();
        prikaz.SetZoomAllGabarit(1);
    }
    prikaz.AzurirajOrbitu();
    // What is remembered is the view kind, not the combo row, because Inicijalizuj hands it
    // directly to the preview.
    if (zapamti)
        (gornji ? CZajednickeGrupePromSerije::s_nPrikaz1105 : CZajednickeGrupePromSerije::s_nPrikaz1107) =
            vrsta;
    // The law fields are open only for the first row of the upper combo, so each change of view
    // checks them again.
    OsveziZakon(false);
}

void CPromSerijaPoprecniDlg::OnEnumChosen(int id, int value)
{
    if (id == 22014 || id == 22015) PromenaStanjaKraja(id == 22014 ? 1 : 2, value);
}

void CPromSerijaPoprecniDlg::OnExtComboBoxSelChanged(int id, int index)
{
    if (id == kOplata) PromenaOplate(index);
}

// Reads the series once and finds for each setting whether they agree. An agreed value becomes the
// working one. For a setting that differs, the static keeps its earlier value, and the comment,
// style and count become empty.
void CPromSerijaPoprecniDlg::ZajednickaPodesavanja()
{
    Grupe::SZajednicko<int> brojSerija;
    Grupe::SZajednicko<CString> stil;
    const SViseSerija v =
        ProcitajViseSerija<CPromSerijaUpoprecnomPreseku>(m_chkRucnoPodesavanje,
                                                         [&](CPromSerijaUpoprecnomPreseku const& s)
                                                         {
                                                             stil.Dodaj(s.GetStilKotiranja());
                                                             brojSerija.Dodaj(s.GetBrojSerija());
                                                         });
    const std::pair<Grupe::SZajednicko<int> const&, int&> opcije[] = {
        {v.specifikacija, s_bSpecifikacija}, {v.obostrano, s_bObostrano}, {v.rucno, s_bRucnoPodesavanje}};
    for (auto& [vrednost, zapamceno] : opcije)
        if (!vrednost.razlicito) zapamceno = vrednost.vrednost;
    m_strKomentar = v.komentar.razlicito ? CString() : v.komentar.vrednost;
    // An empty style means that the series differ. The combo then shows no choice, and OK neither
    // updates the dimension styles nor stores a new default from it.
    if (!m_pSerija->GetStilKotiranja().IsEmpty() && stil.razlicito) m_pSerija->SetStilKotiranja(CString());
    // The count is shown only when all series are in the schedule and have the same count. In
    // other cases the field is empty, and UpisiViseSerija does not write a count from an empty
    // field.
    if (!v.specifikacija.razlicito && v.specifikacija.vrednost && !brojSerija.razlicito)
    {
        m_pSerija->SetBrojSerija(brojSerija.vrednost);
        m_edBrojSerija.SetValue(brojSerija.vrednost, true);
    }
    else
        m_edBrojSerija.SetEmpty(true);
    Omoguci(kBrojSerija, !v.specifikacija.razlicito && v.specifikacija.vrednost);
}

void CPromSerijaPoprecniDlg::RasporediOfsete()
{
    if (!m_prikaz1107.m_hWnd) return;
    int redosled[4];
    m_prikaz1107.DajRedosledOznakaStrana(redosled);
    RasporediPoljaOfseta(kOfsetIds, redosled);
}

void CPromSerijaPoprecniDlg::NapraviListu()
{
    // Inicijalizuj can run twice on the same window, for instance from TipskaSipka, and a second
    // grid must not be laid over the first.
    if (m_listaPozicija.m_hWnd) m_listaPozicija.DestroyWindow();
    CWnd* mesto = GetDlgItem(kMestoListe);
    if (!mesto) return;
    CRect okvir;
    mesto->GetWindowRect(&okvir);
    // GetWindowRect gives screen coordinates, while a child window is placed in the client
    // coordinates of its parent.
    ScreenToClient(&okvir);
    // The list takes the placeholder's place.
    mesto->ShowWindow(SW_HIDE);
    const DWORD stil = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;
    m_listaPozicija.Create(okvir, this, kMestoListe, stil);
    // Above the placeholder, so that a lookup by id finds the list.
    ::SetWindowPos(m_listaPozicija.m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    m_listaPozicija.SetDefCellHeight(std::max(m_listaPozicija.GetDefCellHeight(), 26));
    m_listaPozicija.SetColumnCount(4);
    m_listaPozicija.SetFixedRowCount(1);
    m_listaPozicija.SetFixedColumnCount(1);
    m_listaPozicija.SetEditable(FALSE);
    m_listaPozicija.SetListMode(TRUE);
    m_listaPozicija.SetSingleRowSelection(TRUE);
    CBiracOplateIPozicije::PostaviKoloneListePozicija(m_listaPozicija, m_slike, kSlikePozicija,
                                                      RGB(0xC0, 0xC0, 0xC0));
    if (ViseSerija()) m_listaPozicija.EnableWindow(FALSE);
}

int CPromSerijaPoprecniDlg::ModListe() const
{
    // Chooses the rule by which positions are accepted into the list: 2 for a new series, 0 for an
    // edited one that defines its position and 1 for an edited one that does not. The answer
    // changes when PromenaPozicije changes the defining flag.
    if (!m_bEdit) return 2;
    return m_pSerija->GetOriginalna() ? 0 : 1;
}

// Lists the eligible positions of a formwork and selects the wished one, or the document's current
// one when the wish is null. The arguments are taken by value because callers pass m_idOplata and
// m_idPozicija, which this method overwrites. If no row gets selected, m_idPozicija ends up null.
void CPromSerijaPoprecniDlg::NapuniListuPozicija(CId oplata, CId pozicija)
{
    m_nizPozicija.RemoveAll();
    std::vector<SPozInfo> redovi;
    // The position of a single edited series is passed separately to the eligibility test. For a
    // new series, or for several, it is null.
    const CId svoja = m_bEdit && m_aIdSerija.GetSize() == 1 ? m_pSerija->GetParent() : CId();
    CBaseManager mgr;
    if (auto* o = dynamic_cast<COplata*>(mgr.getobjR(oplata)))
    {
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
        for (int k = 0; k < lista->BrojElemenata(); ++k)
        {
            const CId id = lista->DajId(k);
            if (!CZajednickeGrupePromSerije::PodobnaPozicija(id, 5, ModListe(), svoja)) continue;
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(id));
            if (!p) continue;
            SPozInfo red;
            red.m_idPozicije = id;
            red.m_nRedniBroj = p->GetRedniBroj();
            p->DajGeomZaPrikazUCelijiRazgovoraZa3dSipke(red.m_poliOblik);
            red.m_bUzengija = p->GetUzengija();
            red.m_strCelik = p->GetStrCelik();
            red.m_strOblArm = p->GetStrOblArm();
            red.m_nBrojPostavljenih = p->BrojEntiteta();
            red.m_nBrojZaSpecifikaciju = p->BrojKomadaZaSpecifikaciju();
            red.m_b3d = p->JeLiSipka3d() ? 1 : 0;
            red.m_bVarijabilna = !p->Konstantna();
            redovi.push_back(red);
            mgr.closeobj(p);
        }
        mgr.closeobj(o);
    }
    // The list is ordered by number, and positions with equal numbers keep the order they have in
    // the formwork.
    std::stable_sort(redovi.begin(), redovi.end(),
                     [](SPozInfo const& a, SPozInfo const& b) { return a.m_nRedniBroj < b.m_nRedniBroj; });
    for (SPozInfo const& r : redovi)
        m_nizPozicija.Add(r);
    m_idOplata = oplata;
    if (pozicija.IsNull())
        if (const CDokument* d = CDokument::getR(mgr))
        {
            pozicija = d->GetTekucaPozicija();
            mgr.closeobj(d);
        }
    m_nIzabraniRed = CListaPozicijaSerije::RedPozicije(m_nizPozicija, pozicija, -1);
    // Rows count from 1 because row 0 of the grid is the header: selected row 3 is element 2 of
    // the array.
    m_idPozicija = m_nIzabraniRed >= 1 ? m_nizPozicija[m_nIzabraniRed - 1].m_idPozicije : CId();
    PopuniListu();
}

void CPromSerijaPoprecniDlg::PopuniListu()
{
    CListaPozicijaSerije::Popuni(m_listaPozicija, m_nizPozicija, m_nIzabraniRed,
                                 CBiracOplateIPozicije::Ikona);
}

void CPromSerijaPoprecniDlg::NapuniListuOplata()
{
    if (m_cbOplata.m_hWnd) m_cbOplata.ResetContent();
    OplateSaPodobnimPozicijama(m_aIdOplata);
    const int izbor = DodajOplate(m_cbOplata, m_aIdOplata, m_idOplata);
    if (m_cbOplata.m_hWnd) m_cbOplata.SetCurSel(izbor);
}

// Makes the position the parent of the working series and copies it into the working position. It
// also decides whether the series defines the position and whether it counts in the schedule. A
// position that cannot be opened, such as a null one from an empty list, changes nothing. The law
// is not reset here; callers do that with InitFunSeg where needed.
void CPromSerijaPoprecniDlg::PromenaPozicije(CId const& pozicija)
{
    CBaseManager mgr;
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
    if (!p) return;
    if (p->Konstantna())
    {
        // The series will define the variable position made from it.
        m_pSerija->SetOriginalna(1);
        s_bSpecifikacija = 1;
    }
    else if (m_bEdit && m_aIdSerija.GetSize() > 0)
    {
        // A variable position normally already has its defining series, so the edited one starts
        // as not defining and outside the schedule. Only on its own position does it get its flags
        // back. They are read from the drawing, since the working copy may have lost them through
        // an earlier choice.
        m_pSerija->SetOriginalna(0);
        s_bSpecifikacija = 0;
        if (auto* s = dynamic_cast<CPromSerijaUpoprecnomPreseku*>(mgr.getentR(m_aIdSerija[0])))
        {
            if (s->GetParent() == pozicija)
            {
                m_pSerija->SetOriginalna(s->GetOriginalna());
                s_bSpecifikacija = s->GetSpecifikacija() ? 1 : 0;
            }
            mgr.closeent(s);
        }
    }
    else
    {
        m_pSerija->SetOriginalna(0);
        s_bSpecifikacija = 0;
    }
    m_pSerija->SetSpecifikacija(s_bSpecifikacija);
    const bool definise = m_pSerija->GetOriginalna() != 0;
    Omoguci(kSpecifikacija, definise);
    Omoguci(kBrojSerija, CZajednickeGrupePromSerije::OmogucenBrojSerija(definise, s_bSpecifikacija != 0));
    m_idPozicija = pozicija;
    m_pSerija->SetParent(pozicija);
    if (m_chkSpecifikacija.m_hWnd)
        m_chkSpecifikacija.SetCheck(s_bSpecifikacija ? BST_CHECKED : BST_UNCHECKED);
    m_pPozicija->PrekopirajBitneClanove(p);
    // A constant position brings no series line, so the working copy gets the current one. This
    // has to follow the copying, which would otherwise replace it.
    if (p->Konstantna()) m_pPozicija->SetOblastLinijuSerije(COblastSerije(), Linija(), 0, 0);
    mgr.closeobj(p);
    // The new bar may have fewer segments than the old one, so the selected index must not be
    // carried over.
    m_prikaz1105.PostaviTekuciSegment(0);
    m_prikaz1107.PostaviTekuciSegment(0);
    IzracunajUgaoPozicije(pozicija);
    m_zaLiniju.ZumirajLinijuSerije(1);
}

void CPromSerijaPoprecniDlg::OsveziKraj(int kraj, bool prikaz)
{
    CBitmapBtnSTSpojnica& dugme = kraj == 1 ? m_btnSpojnicaPoc : m_btnSpojnicaKraj;
    int& stanje = kraj == 1 ? m_nStanjePoc : m_nStanjeKraj;
    const int ima = kraj == 1 ? m_bSpojnicaPoc : m_bSpojnicaKraj;
    // An end without a coupler gets state -1 and a disabled button. An end with one shows the
    // state that matches its marker in the working series, so the marker must be set before this
    // call.
    stanje = ima && prikaz ? StanjeZaTipPokazivaca(m_pSerija->DajTipPokazivaca(kraj)) : -1;
    if (!dugme.m_hWnd) return;
    dugme.EnableWindow(ima ? TRUE : FALSE);
    dugme.Invalidate(FALSE);
}

void CPromSerijaPoprecniDlg::KrajeviPoPoziciji()
{
    // If the couplers cannot be read from the position, both ends lose their markers before the
    // buttons are refreshed.
    if (!Grupe::ProcitajSpojnice(m_pSerija->GetParent(), m_bSpojnicaPoc, m_bSpojnicaKraj))
    {
        m_pSerija->PostaviTipPokazivaca(1, 0);
        m_pSerija->PostaviTipPokazivaca(2, 0);
    }
    OsveziKraj(1, true);
    OsveziKraj(2, true);
}

// Handles a click in the position list. NoviRed decides first: a negative result returns FALSE, 0
// returns TRUE with nothing to do, and a positive one starts the change. The array index is one
// less than the row.
BOOL CPromSerijaPoprecniDlg::PromenaReda(int red)
{
    const int novi = NoviRed(red, false);
    if (novi <= 0) return novi == 0;
    PopuniListu();
    const CId pozicija = m_nizPozicija[red - 1].m_idPozicije;
    PromenaPozicije(pozicija);
    // The edited series keeps its law on its own position.
    if (!SvojaPozicija(pozicija) && m_pSerija->GetOriginalna()) m_pPozicija->InitFunSeg();
    // The markers belonged to the previous bar. They are cleared before KrajeviPoPoziciji, which
    // sets the buttons from them.
    m_pSerija->PostaviTipPokazivaca(1, 0);
    m_pSerija->PostaviTipPokazivaca(2, 0);
    KrajeviPoPoziciji();
    PostaviVelicinuTacke(pozicija);
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikaz1105, &m_prikaz1107})
    {
        p->PostaviTekuciSegment(0);
        if (!p->m_hWnd) continue;
        p->AzurirajOrbitu();
        if (p->DajNacinPrikaza() == 0) p->SetZoomAllGabarit(1);
    }
    OsveziZakon(true);
    return TRUE;
}

void CPromSerijaPoprecniDlg::PromenaOplate(int indeks)
{
    if (indeks < 0 || indeks >= m_aIdOplata.GetSize()) return;
    const CId oplata = m_aIdOplata[indeks];
    // The null position lets the list choose the document's current one. The result is left in
    // m_idPozicija, which the following steps use, so the list has to be filled first.
    NapuniListuPozicija(oplata, CId());
    PostaviTekucuOplatu(oplata);
    PromenaPozicije(m_idPozicija);
    m_pSerija->PostaviTipPokazivaca(1, 0);
    m_pSerija->PostaviTipPokazivaca(2, 0);
    KrajeviPoPoziciji();
    // A defining series gets its laws made anew, because they now describe a different bar.
    if (m_pSerija->GetOriginalna()) m_pPozicija->InitFunSeg();
    PostaviVelicinuTacke(m_idPozicija);
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikaz1105, &m_prikaz1107})
    {
        p->PostaviOplatu(oplata);
        p->PostaviTekuciSegment(0);
    }
    OsveziZakon(true);
}

void CPromSerijaPoprecniDlg::TipskaSipka()
{
    CId pozicija;
    CTransform polozaj;
    // The opening anew keeps the formwork the bar went into.
    const auto prvaOplata = [this]
    {
        // Inicijalizuj can replace m_idOplata with the formwork it starts with. The formwork that
        // received the bar is therefore saved before it and put back after it.
        const CId oplata = m_idOplata;
        OmoguciSve(true);
        Inicijalizuj();
        m_idOplata = oplata;
    };
    if (!PostaviTipskuSipkuUOplatu(m_nizNovihPozicija, pozicija, polozaj, prvaOplata)) return;
    // The typical bar positions recorded earlier go first, and only then is the new one recorded.
    // In the other order the new position would be deleted with them.
    CZajednickeGrupePromSerije::ObrisiTipskePozicije(m_nizNovihPozicija, m_nizTransformacija);
    CZajednickeGrupePromSerije::DodajTipskuPoziciju(m_nizNovihPozicija, m_nizTransformacija, pozicija,
                                                    polozaj);
    NapuniListuPozicija(m_idOplata, pozicija);
    // The formwork may have had no eligible position until now, so the combo is filled again after
    // the position list.
    NapuniListuOplata();
    PromenaPozicije(pozicija);
    KrajeviPoPoziciji();
    if (m_pSerija->GetOriginalna()) m_pPozicija->InitFunSeg();
    PostaviVelicinuTacke(pozicija);
    for (CEditWithCmndGCPrikazSipke* p : {&m_prikaz1105, &m_prikaz1107})
    {
        p->PostaviOplatu(m_idOplata);
        p->PostaviTekuciSegment(0);
        if (p->m_hWnd) p->SetZoomAllGabarit(1);
    }
    OsveziZakon(true);
}

namespace
{
// What OK writes into a new or the one edited series.
void UpisiVrednosti(CPromSerijaUpoprecnomPreseku& s, CPromSerijaUpoprecnomPreseku const& radna,
                    CParametriPrikazaEntiteta const& izgled)
{
    // Copies the values that new and edited series treat alike. The parent, the end markers, the
    // comment and the style are left to the callers, since those differ: an edited series, for
    // example, keeps its marker at an end without a coupler.
    s.SetLinijaSerije(radna.GetLinijaSerije());
    s.SetSpecifikacija(CPromSerijaPoprecniDlg::s_bSpecifikacija);
    s.SetObostrano(CPromSerijaPoprecniDlg::s_bObostrano);
    s.PostaviRucnoPodesavanjePrikaza(CPromSerijaPoprecniDlg::s_bRucnoPodesavanje);
    s.SetOriginalna(radna.GetOriginalna());
    s.SetBrojSerija(radna.GetBrojSerija());
    s.SetPrikazZaobljen(izgled.m_bPrikazZaobljen);
    s.SetPrikazSaDebljinom(izgled.m_nPrikazSaDebljinom);
    izgled.PrebaciUInstSopstvenePodatkePrikaza(s);
    s.SetKoefVelKote(izgled.m_dKoefVelKote);
}
} // namespace

bool CPromSerijaPoprecniDlg::NapraviNovuSeriju()
{
    CBaseManager mgr;
    CVarPozicijaSipke* pozicija = CZajednickeGrupePromSerije::PozicijaNoveSerije(
        mgr, m_idPozicija, m_pSerija->GetOriginalna() != 0, m_pPozicija);
    // The position is settled before the series is created, so a refusal here leaves nothing to
    // undo. OnOK then shows its message and stays open.
    if (!pozicija) return false;
    auto* nova = new CPromSerijaUpoprecnomPreseku;
    UpisiVrednosti(*nova, *m_pSerija, m_parametriPrikaza);
    nova->PostaviTipPokazivaca(1, m_pSerija->DajTipPokazivaca(1));
    nova->PostaviTipPokazivaca(2, m_pSerija->DajTipPokazivaca(2));
    nova->SetKomentar(m_cbKomentar.m_hWnd ? Grupe::Komentar(m_cbKomentar) : m_strKomentar);
    m_idNoveSerije = CZajednickeGrupePromSerije::DodajNovuSeriju(mgr, pozicija, nova, SerijaUPoprecnomPreseku,
                                                                 StilIzKombo());
    // A null id means that the series was not added, and it reaches OnOK as a failure.
    return !m_idNoveSerije.IsNull();
}

bool CPromSerijaPoprecniDlg::UpisiJednuSeriju()
{
    CBaseManager mgr;
    auto* s = dynamic_cast<CPromSerijaUpoprecnomPreseku*>(mgr.getentW(m_aIdSerija[0]));
    if (!s) return false;
    const CId stara = s->GetParent();
    UpisiVrednosti(*s, *m_pSerija, m_parametriPrikaza);
    // Where the chosen position has no coupler the dialog offers no marker, so the stored one at
    // that end is left as it is.
    if (m_bSpojnicaPoc) s->PostaviTipPokazivaca(1, m_pSerija->DajTipPokazivaca(1));
    if (m_bSpojnicaKraj) s->PostaviTipPokazivaca(2, m_pSerija->DajTipPokazivaca(2));
    s->SetKomentar(m_cbKomentar.m_hWnd ? Grupe::Komentar(m_cbKomentar) : m_strKomentar);
    const CString stil = StilIzKombo();
    if (!stil.IsEmpty()) s->SetStilKotiranja(stil);
    const CId serija = s->objectId();
    // The series is open for writing up to here. It is closed before PremestiSeriju, which
    // receives it by id.
    mgr.closeent(s);
    // Without a chosen position the series stays where it is. A different position means a move;
    // the same position only has its law brought up to date, and only if the series defines it.
    const CId izabrana = m_idPozicija.IsNull() ? stara : m_idPozicija;
    bool ok = true;
    if (izabrana != stara)
    {
        // A constant position that cannot become variable cannot carry the series: it stays.
        CId cilj;
        ok = CZajednickeGrupePromSerije::PremestiSeriju(serija, stara, izabrana, m_pPozicija, cilj);
        if (ok) m_idPozicija = cilj;
    }
    else if (m_pSerija->GetOriginalna())
        CZajednickeGrupePromSerije::OsveziDefinisanuPoziciju(mgr, stara, m_pPozicija);
    CZajednickeGrupePromSerije::PostaviTekucuPoziciju(mgr, ok ? m_idPozicija : stara);
    return ok;
}

void CPromSerijaPoprecniDlg::UpisiViseSerija()
{
    // Only the ends that show a common marker.
    UpisiSerije<CPromSerijaUpoprecnomPreseku>(m_chkRucnoPodesavanje, Grupe::Komentar(m_cbKomentar),
                                              StilIzKombo(), m_bSpojnicaPoc && m_nStanjePoc >= 0,
                                              m_bSpojnicaKraj && m_nStanjeKraj >= 0,
                                              [this](CPromSerijaUpoprecnomPreseku& s)
                                              {
                                                  // An empty field means that the counts differ or do
                                                  // not apply, so each series keeps its own.
                                                  if (m_edBrojSerija.m_hWnd && !m_edBrojSerija.IsEmpty())
                                                      s.SetBrojSerija(m_edBrojSerija.GetValue());
                                              });
}

void CPromSerijaPoprecniDlg::OnOK()
{
    UpdateData(TRUE);
    // Clears the pending request, so that a later opening starts afresh and does not apply an old
    // picked value again.
    m_nZahtevZaUnos = 0;
    // A variable position in which nothing varies is probably not intended, so the user is asked
    // first. The question concerns only a single series that defines its position; any answer but
    // OK returns to the dialog with nothing written.
    if (!ViseSerija() && m_pSerija->GetOriginalna() && SviZakoniKonstantni(*m_pPozicija) &&
        CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Svi segmenti su iste duzine"), gPyLang.Do(L"Upozorenje"),
                                        MB_OKCANCEL) != IDOK)
        return;
    if (!m_bEdit)
    {
        if (!NapraviNovuSeriju())
        {
            // Nothing was made: the dialog stays open rather than reporting a new series.
            CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Greska"), L"$$Greska", MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        EndDialog(IDOK);
        return;
    }
    const CString stil = StilIzKombo();
    // An empty style is what several series with different styles produce. It must not become the
    // default style for later series.
    if (!stil.IsEmpty())
    {
        m_menadzerStilaKote.AzurirajStiloveKota(stil);
        CDefaultStilKoteEntiteta::Objekat().Postavi(SerijaUPoprecnomPreseku, stil, 0);
    }
    if (ViseSerija())
        UpisiViseSerija();
    else if (m_aIdSerija.GetSize() == 1)
        UpisiJednuSeriju();
    EndDialog(IDOK);
}

void CPromSerijaPoprecniDlg::OnCancel()
{
    // Cancel hands over the typical bar positions made during this dialog together with their
    // transformations. A pick does not come this way, so its positions remain for the next
    // opening.
    OdustaniSaTipskim(m_nizNovihPozicija, m_nizTransformacija);
}

ASerija& CPromSerijaPoprecniDlg::RadnaSerija()
{
    return *m_pSerija;
}
