/*
 * Runs the dialog that creates or edits a constant series in plan. A working series owned by the
 * dialog holds the line and the settings; handlers that alter the line change a copy and load it
 * back, then refresh the previews and the fields that depend on it. Before it opens, the dialog is
 * prepared either from a bar or from a list of existing series. A button that needs a value from
 * outside closes the dialog with a request number, and the next showing applies the value before
 * it fills the fields. OK writes the result into the edited series or adds a new one.
 */
#include "cmdbarseries/dialogs/KonstSerijaUosnoviDlg.h"

#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Reprezent.h"
#include "entitystore/Serija.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "settings/DefaultStilKoteEntiteta.h"
#include "ui/DialogTemplate.h"
#include "uicontrols/StavrixMessageBox.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{
typedef CZajednickeGrupeSerije Grupe;

const CToler& Tol()
{
    return CToler::gDefltTol;
}

// The line keeps its angle and slope in radians while the fields show degrees: 90 degrees in a
// field is about 1.5708 in the line.
double Stepeni(double radijani)
{
    return radijani * 180.0 / std::numbers::pi;
}

double Radijani(double stepeni)
{
    return stepeni * std::numbers::pi / 180.0;
}

// The bar layer of no layer.
const int kBezSloja = -100;
// The display bits the appearance dialog edits for a series.
const int kMaskaIzgleda = 0x7F2;

template <class T> using SZajednicko = CZajednickeGrupeSerije::SZajednicko<T>;

} // namespace

// The control numbers given here are the ones that DoDataExchange binds and that OnInitDialog,
// OnCommand, OnEditNKillFocus and OnEnumChosen test, so a number changed here has to be changed in
// those places too.
void CKonstSerijaUosnoviDlg::RegistrujResurse(HINSTANCE module)
{
    CSerijaDlgOsnova::CSablon s(CKonstSerijaUosnoviDlg::IDD, ZA_PREVOD(L"Konstantna serija u osnovi"), 560,
                                330, 44);

    s.DodajGrupu(ZA_PREVOD(L"Oplata"), 5, 2, 170, 28);
    s.DodajKombo(23003, 10, 12, 130);
    s.DodajDugme(22009, L"", 144, 11, 26);
    s.DodajGrupu(ZA_PREVOD(L"Pozicija"), 5, 32, 80, 28);
    s.DodajKombo(1089, 10, 42, 70);
    s.DodajGrupu(ZA_PREVOD(L"Komentar"), 89, 32, 86, 28);
    s.DodajKombo(1020, 94, 42, 76, CBS_DROPDOWN);
    s.DodajGrupu(ZA_PREVOD(L"Izgled"), 179, 2, 50, 28);
    s.DodajDugme(23079, L"", 190, 11, 28);
    s.DodajGrupu(ZA_PREVOD(L"Stil kotiranja"), 179, 32, 110, 28);
    s.DodajKombo(1032, 184, 42, 78);
    s.DodajDugme(22008, L"", 266, 41, 20);
    s.DodajDugme(22018, L"", 234, 11, 40, 16);

    s.DodajGrupu(ZA_PREVOD(L"Kolicina"), 5, 62, 170, 44);
    s.DodajPotvrdu(1071, ZA_PREVOD(L"Specifikacija"), 10, 72, 80);
    s.DodajPotvrdu(1008, ZA_PREVOD(L"Obostrano"), 92, 72, 78);
    // This box is given the two-state style: NaRadijalno reads it as checked or not checked, and a
    // line has no third state to show.
    s.DodajPotvrdu(1011, ZA_PREVOD(L"Radijalno"), 10, 88, 80, BS_AUTOCHECKBOX);
    s.DodajGrupu(ZA_PREVOD(L"Prikaz"), 179, 62, 110, 78);
    s.DodajPotvrdu(1010, ZA_PREVOD(L"Pun prikaz"), 184, 72, 100);
    s.DodajPotvrdu(23075, ZA_PREVOD(L"Retko"), 184, 84, 60);
    s.DodajDugme(10007, L"", 250, 82, 30);
    s.DodajPotvrdu(23085, ZA_PREVOD(L"Savijanje u ravni"), 184, 100, 100);
    s.DodajPotvrdu(1014, ZA_PREVOD(L"Reprezent"), 184, 112, 100);
    s.DodajDugme(23099, L"", 184, 124, 30);

    s.DodajGrupu(ZA_PREVOD(L"Segmenti serije"), 5, 108, 170, 96);
    s.DodajPotvrdu(1009, ZA_PREVOD(L"Procentualno"), 10, 118, 90, BS_AUTOCHECKBOX);
    s.RedoviSegmenta(10, 134, 26, 0, 72, 74, 60, 100, L"$$jed", L"$$-1");
    s.DodajDugme(10003, ZA_PREVOD(L"Dodaj"), 10, 184, 50);
    s.DodajDugme(10004, ZA_PREVOD(L"Brisi"), 64, 184, 50);

    s.DodajGrupu(ZA_PREVOD(L"Linija serije"), 5, 206, 170, 64);
    s.DodajTekst(1113, L"", 10, 218, 40);
    s.DodajPolje(1078, 52, 216);
    s.DodajTekst(1119, L"Fn =", 10, 234, 40);
    s.DodajPolje(1076, 52, 232);
    s.DodajDugme(4, L"$$!", 98, 231, 14);
    s.DodajTekst(1121, L"$$A =", 10, 250, 40);
    s.DodajPolje(1077, 52, 248);
    s.DodajDugme(6, L"", 98, 247, 20);

    s.DodajGrupu(ZA_PREVOD(L"Krajevi"), 179, 142, 110, 30);
    s.DodajDugme(22014, L"", 190, 152, 40, 16);
    s.DodajDugme(22015, L"", 240, 152, 40, 16);
    s.DodajGrupu(ZA_PREVOD(L"Ofset"), 179, 174, 110, 44);
    s.DodajTekst(1145, ZA_PREVOD(L"a poc ="), 184, 186, 40);
    s.DodajPolje(1074, 226, 184);
    s.DodajTekst(1146, ZA_PREVOD(L"a kraj ="), 184, 202, 40);
    s.DodajPolje(1075, 226, 200);
    s.DodajGrupu(ZA_PREVOD(L"Nagib ravni pokrivanja"), 179, 220, 110, 28);
    s.DodajPolje(1079, 184, 230);
    s.DodajTekst(1126, L"$$\u00b0", 230, 232, 8);
    s.DodajDugme(5, L"$$!", 240, 229, 14);

    s.DodajPregled(1106, 295, 5, 260, 130);
    s.DodajPregled(1105, 295, 140, 260, 160);
    s.Registruj(module, 440, 308);
    // OnInitDialog builds the image list of the position combo from this strip, so it has to be
    // registered before the dialog is shown.
    CManagerZaPromenuPozicija::RegistrujSlikeBrojeva(module, kSlikeBrojeva);
}

// The working series is created with the dialog object and deleted in the destructor. It therefore
// outlives a single showing, which lets its line and settings survive when NaZahtev closes the
// window and the same object is shown again.
CKonstSerijaUosnoviDlg::CKonstSerijaUosnoviDlg(CWnd* parent)
    : CSerijaDlgOsnova(IDD, parent, 10007, this), m_cbOplata(this), m_btnSloj(this),
      m_pSerija(new CKonstSerijaUosnovi), m_managerPozicija(m_cbPozicija)
{
    // UcitajLinijuSerije can fill the cache of the line preview before any window exists, so the
    // previews get their way back to the dialog here and not in OnInitDialog.
    m_prikazLinije.m_pDijalog = this;
    m_prikazOsnove.m_pDijalog = this;
}

CKonstSerijaUosnoviDlg::~CKonstSerijaUosnoviDlg()
{
    delete m_pSerija;
}

const CLinijaSerije& CKonstSerijaUosnoviDlg::Linija() const
{
    return m_pSerija->GetLinijaSerije();
}

// The segment number passed in is not used; OsveziSegment asks TekuciSegment for the current one.
void CKonstSerijaUosnoviDlg::PromenjenSegment(int)
{
    OsveziSegment(true);
}

void CKonstSerijaUosnoviDlg::ZumirajOstalePrikaze(int recompute)
{
    // The preview has a window only after DoDataExchange has attached it to its control, so a call
    // made while the dialog is not showing does nothing.
    if (m_prikazOsnove.m_hWnd) m_prikazOsnove.SetZoomAllGabarit(recompute);
}

void CKonstSerijaUosnoviDlg::ZumirajLinijuSerije(int recompute)
{
    if (m_prikazLinije.m_hWnd) m_prikazLinije.SetZoomAllGabarit(recompute);
}

// The position manager is initialised by NapuniListuOplata; until then the answer is -1, the value
// for no position number.
int CKonstSerijaUosnoviDlg::DajBrojPozicije()
{
    return m_managerPozicija.IsInitialized() ? m_managerPozicija.GetCurPozNo() : -1;
}

// Gives -1, no colour of its own, when several series are edited or when the own-colour flag is
// anything but 1.
int CKonstSerijaUosnoviDlg::DajBoju()
{
    if (VisestrukaIzmena() || m_parametriPrikaza.m_bFarbajSopstvenomBojom != 1) return -1;
    return m_parametriPrikaza.GetBoja();
}

// The working series must get the line first, because the cache of the preview is filled from
// Linija(). Each load also hands the working series to PostaviPodrazumevaniStil, so a caller that
// needs a particular dimension style sets it after this call, as PripremiZaEdit does.
void CKonstSerijaUosnoviDlg::UcitajLinijuSerije(CLinijaSerije const& linija)
{
    m_pSerija->SetLinijaSerije(linija);
    m_pSerija->PostaviJeLiPravaGeometrijaReprezenta(s_bSavijanjeURavni);
    Grupe::PostaviPodrazumevaniStil(*m_pSerija, SerijaUOsnovi);
    m_prikazLinije.SetTipPrikaza(eKonstSerijaUOsnovi);
    m_prikazLinije.NapuniKesh(Linija());
}

// The series line has to be loaded before this call, since the list of crossings built at the end
// intersects the bar with Linija(). If the id does not lead to a bar, the method returns before it
// changes anything in the dialog.
void CKonstSerijaUosnoviDlg::PripremiZaNovuSeriju(CId const& sipka, double paramPreseka, int reprPoX,
                                                  int obrnutoZ, double razmera)
{
    CBaseManager mgr;
    auto* s = dynamic_cast<ASipka*>(mgr.getentR(sipka));
    if (!s) return;
    m_idSipke = sipka;
    const CGeometrijaSipke geometrija = s->GetGeometrijuSipke();
    // The crossings are looked for with the bar where it lies in the drawing.
    CGeometrijaSipke uCrtezu = geometrija;
    // The transform goes into the copy used for crossings; the untransformed geometry is still
    // needed below for the data of a representative.
    uCrtezu.Transformisi(s->GetTransform());
    m_poliSipke = uCrtezu.GetPoliLinija3d();
    m_pSerija->SetParent(s->GetParent());
    const auto* reprezent = dynamic_cast<const CReprezent*>(s);
    if (reprezent)
        m_pSerija->SetPodatkeReprezenta(
            CPodaciReprezentaZaSeriju(geometrija, reprezent->GetTipKuke(1), reprezent->GetTipKuke(2),
                                      s->GetTipPokazivaca(1, 1), s->GetTipPokazivaca(2, 1)));
    m_pSerija->SetPrikazZaobljen(s->GetPrikazZaobljen());
    m_pSerija->SetPrikazSaDebljinom(s->GetPrikazSaDebljinom());
    // The flags stay 0 for a CReprezent, which leaves both coupler buttons disabled in
    // OnInitDialog. For any other bar they are read from its position.
    m_bSpojnicaPoc = m_bSpojnicaKraj = 0;
    if (!reprezent) Grupe::ProcitajSpojnice(s->GetParent(), m_bSpojnicaPoc, m_bSpojnicaKraj);
    for (int kraj = 1; kraj <= 2; ++kraj)
        m_pSerija->PostaviTipPokazivaca(kraj,
                                        Grupe::TipSpojnice(Grupe::DugmeSpojnice(s->GetTipPokazivaca(kraj))));
    mgr.closeent(s);
    // Start, middle and end get the same crossing parameter, so the representative begins with one
    // common crossing. ProveraReprezenta returns to this same state when a changed line no longer
    // admits three different ones.
    m_pSerija->SetParamPresekRepPoc(paramPreseka);
    m_pSerija->SetParamPresekRepSred(paramPreseka);
    m_pSerija->SetParamPresekRepKraj(paramPreseka);
    m_pSerija->SetReprPoX(reprPoX);
    m_pSerija->SetObrnutoKanonskoZ(obrnutoZ);
    m_pSerija->PostaviCrtajOkvir(g_parametriIzgledaSerije.m_bCrtajOkvir);
    // The scale is only remembered here; NapraviNovuSeriju applies it to the finished series.
    m_dRazmera = razmera;
    NapraviSpisakPreseka(-1);
}

// Exactly one series is copied in full into the working series and the check box values. With
// several, only the flag about representative data is worked out here, and OnInitDialog collects
// what they have in common.
void CKonstSerijaUosnoviDlg::PripremiZaEdit(CArray<CId> const& serije)
{
    UrediSerije(serije);
    CBaseManager mgr;
    if (m_aIdSerija.GetSize() == 1)
        if (auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(m_aIdSerija[0])))
        {
            m_pSerija->SetParent(s->GetParent());
            s_dOfsetPoc = s_dOfsetKraj = 0.0;
            m_pSerija->PrekopirajParametre(s);
            UcitajLinijuSerije(s->GetLinijaSerije());
            s_bSpecifikacija = s->GetSpecifikacija() ? 1 : 0;
            s_bObostrano = s->GetObostrano() ? 1 : 0;
            s_bReprezent = s->GetReprezentskaDuz();
            s_bPunPrikaz = s->GetPunPrikaz();
            s_bRetko = s->GetRetko();
            s_bSavijanjeURavni = s->DajJeLiPravaGeometrijaReprezenta();
            m_strKomentar = s->GetKomentar();
            // Loading the line above has passed the working series through
            // PostaviPodrazumevaniStil, so the style of the edited series is set after it.
            m_pSerija->SetStilKotiranja(s->GetStilKotiranja());
            // The bar shape for the crossings is read with the representative segment switched
            // off, whatever the series shows, and the switch is put back right after. Without this
            // the shape could depend on a display setting.
            m_pSerija->SetReprezentskaDuz(0);
            m_poliSipke = m_pSerija->GetGeometrijuSimbolaSipke(0, nullptr, nullptr, 0, -1.0, -1.0, 1, 0);
            m_pSerija->SetReprezentskaDuz(s_bReprezent);
            m_bSpojnicaPoc = m_bSpojnicaKraj = 0;
            if (!s->ImaPodatkeReprezenta())
                Grupe::ProcitajSpojnice(s->GetParent(), m_bSpojnicaPoc, m_bSpojnicaKraj);
            // The index is read while the series is still open; after closeent the pointer must
            // not be used any more.
            const int indeks = s->DajIndeksSegmentaZaRepr();
            mgr.closeent(s);
            NapraviSpisakPreseka(indeks);
        }
    // Stays 1 only if each listed series opens as a series of this kind and carries representative
    // data; one that does not is enough to clear it. The flag adds a word to the title and
    // disables the coupler buttons.
    m_bSveIzReprezenta = 1;
    for (int i = 0; i < m_aIdSerija.GetSize(); ++i)
    {
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentR(m_aIdSerija[i]));
        if (!s || !s->ImaPodatkeReprezenta()) m_bSveIzReprezenta = 0;
        if (s) mgr.closeent(s);
    }
}

// Collects the bar segments that offer a crossing at another angle than the default one, for
// NaSledeciPresek to step through. The pass with index -1 must come first, because its angle is
// the reference for the others. m_nTekuciPresek is an index into this list, not a segment number,
// and -1 there means the default crossing.
void CKonstSerijaUosnoviDlg::NapraviSpisakPreseka(int indeksSegmenta)
{
    m_aPreseci.RemoveAll();
    m_nTekuciPresek = -1;
    CTransform kanonski;
    m_poliSipke.GetTransformacijuUkanonskiPolozaj(kanonski, Tol(), nullptr);
    // The crossing test takes the inverse of the transform into the canonical position, so the
    // inversion is needed here and again in NaSledeciPresek.
    kanonski.InvertujTransformaciju();
    double referentni = 0.0;
    for (int i = -1; i < m_poliSipke.BrojSegmenata(); ++i)
    {
        double ugao = 0, p = 0, tLS = 0, tSipka = 0;
        int poX = 0, ogledalo = 0;
        CDuz reprezent;
        const int uspeh = Linija().ProveriPresekSaSipkom_NadjiUgao(
            m_poliSipke, kanonski, i, ugao, p, reprezent, tLS, tSipka, poX, ogledalo, Tol());
        // Example: with a reference of 90 degrees and three segments that cross at 90, 0 and 90
        // degrees, only segment 1 enters the list. A segment whose crossing fails is left out
        // whatever its angle.
        if (i < 0)
            referentni = ugao;
        else if (uspeh && CToler::Razliciti(ugao, referentni, Tol()))
            m_aPreseci.Add(i);
    }
    // A new series starts from the default crossing. For an edited one the saved segment is looked
    // up, and if it is not in the list the default stays.
    if (m_bEdit)
        for (int k = 0; k < m_aPreseci.GetSize(); ++k)
            if (m_aPreseci[k] == indeksSegmenta) m_nTekuciPresek = k;
}

void CKonstSerijaUosnoviDlg::DoDataExchange(CDataExchange* dx)
{
    CSerijaDlgOsnova::DoDataExchange(dx);
    DDX_Control(dx, 1106, m_prikazLinije);
    DDX_Control(dx, 1105, m_prikazOsnove);
    DDX_Control(dx, 6, m_btnObrni);
    DDX_Control(dx, 1011, m_chkRadijalno);
    DDX_Control(dx, 1076, m_edFn);
    DDX_Control(dx, 1077, m_edUgao);
    DDX_Control(dx, 1113, m_stSumaL);
    DDX_Control(dx, 23099, m_btnPresek);
    DDX_Control(dx, 1074, m_edOfsetPoc);
    DDX_Control(dx, 1075, m_edOfsetKraj);
    DDX_Control(dx, 1014, m_chkReprezent);
    DDX_Control(dx, 1010, m_chkPunPrikaz);
    DDX_Control(dx, 23075, m_chkRetko);
    DDX_Control(dx, 23003, m_cbOplata);
    DDX_Control(dx, 1089, m_cbPozicija);
    DDX_Control(dx, 1078, m_edSumaL);
    DDX_Control(dx, 1079, m_edNagib);
    DDX_Control(dx, 22018, m_btnSloj);
    DDX_Control(dx, 23085, m_chkSavijanje);
    // The percent setting travels with the data exchange: UpdateData(TRUE) overwrites it from the
    // box and UpdateData(FALSE) shows it. A handler that sets the variable itself must do so after
    // UpdateData(TRUE).
    DDX_Check(dx, 1009, s_bProcentualno);
}

void CKonstSerijaUosnoviDlg::Crtaj()
{
    if (m_prikazOsnove.m_hWnd) m_prikazOsnove.RequestRedraw();
}

// An offset is counted from the line as it stood when the fields read 0. Once the length or shape
// of the line is changed another way, that base is gone, so the handlers clear both numbers
// together with the fields.
void CKonstSerijaUosnoviDlg::PonistiOfsete()
{
    s_dOfsetPoc = s_dOfsetKraj = 0.0;
    if (m_edOfsetPoc.m_hWnd) m_edOfsetPoc.SetValue(0.0, true);
    if (m_edOfsetKraj.m_hWnd) m_edOfsetKraj.SetValue(0.0, true);
}

// Asks whether the three stored crossings of the representative and its length still fit the given
// line. It takes a candidate line, so it can be asked before the working series is changed.
bool CKonstSerijaUosnoviDlg::ReprezentPrihvacen(CLinijaSerije const& linija) const
{
    return linija.MoguBitiParametriPresekaReprezenta(
               m_pSerija->GetParamPresekRepPoc(), m_pSerija->GetParamPresekRepSred(),
               m_pSerija->GetParamPresekRepKraj(), m_pSerija->GetDuzinaReprezenta(), Tol()) != 0;
}

// When the crossings no longer fit, the middle one is kept and start and end take its value: 0.2,
// 0.5 and 0.8 become 0.5, 0.5 and 0.5. Callers run it on the changed copy before they load that
// copy.
void CKonstSerijaUosnoviDlg::ProveraReprezenta(CLinijaSerije const& linija)
{
    if (ReprezentPrihvacen(linija)) return;
    m_pSerija->SetParamPresekRepPoc(m_pSerija->GetParamPresekRepSred());
    m_pSerija->SetParamPresekRepKraj(m_pSerija->GetParamPresekRepSred());
}

// The line is loaded before the zoom, so the line preview fits itself to the new shape. The edit
// fields are not touched; each handler refreshes the ones its change affects.
void CKonstSerijaUosnoviDlg::PrimeniLiniju(CLinijaSerije const& linija)
{
    UcitajLinijuSerije(linija);
    ZumirajLinijuSerije(1);
    Crtaj();
}

// Applies the value obtained between two showings. The numbers are those that OnCommand passes to
// NaZahtev: 2 for the radius or Fn, 3 for a segment length, 4 for the slope; 0 means no request
// and just clears the offsets. A value the line refuses leaves the working series as it was.
void CKonstSerijaUosnoviDlg::PrimeniZahtev()
{
    CLinijaSerije kopija(Linija());
    switch (m_nZahtevZaUnos)
    {
    case 2:
    {
        const bool krug = kopija.GetTipGeomLinije() == CLinijaSerije::eKrug;
        if (krug ? kopija.SetRadijusKruga(m_dUnetaVrednost, 0, Tol(), 0)
                 : kopija.SetFn(m_dUnetaVrednost, 0, Tol()))
        {
            PonistiOfsete();
            UcitajLinijuSerije(kopija);
        }
        break;
    }
    case 3:
        if (kopija.SetDuzinaSegmenta(TekuciSegment(), m_dUnetaVrednost, 1, 0, Tol()))
        {
            // A single segment is the whole series, so its new length takes away the base of the
            // offsets and may push the crossings of the representative off the line. With several
            // segments neither step is taken.
            if (kopija.GetSegmenteLS().GetSize() == 1)
            {
                PonistiOfsete();
                ProveraReprezenta(kopija);
            }
            UcitajLinijuSerije(kopija);
        }
        break;
    // The value goes to the line unconverted, so it must arrive in radians, while NaNagib converts
    // the degrees of its field.
    case 4:
        kopija.SetNagib(m_dUnetaVrednost, Tol());
        UcitajLinijuSerije(kopija);
        break;
    case 0:
        s_dOfsetPoc = s_dOfsetKraj = 0.0;
        break;
    default:
        break;
    }
}

// Runs at every showing, also when the dialog comes back after a request. The request is applied
// before the fields are filled, so they show the changed line, and the number of decimals is set
// before the first value is written. Values chosen earlier are reset only on a first showing.
BOOL CKonstSerijaUosnoviDlg::OnInitDialog()
{
    Otvori(1, true);
    m_btnObrni.SetIcon(CButtonST::hIconGoreDole);
    m_btnPresek.SetIcon(CButtonST::hIconPromenaUsmerenja);

    Grupe::PripremiSpojnice(m_btnSpojnicaPoc, m_nSpojnicaPoc, m_btnSpojnicaKraj, m_nSpojnicaKraj);
    m_btnSloj.SetEnumSource(&m_nSloj);
    m_btnSloj.PostaviOsveziRoditelja(0);

    m_slikePozicija.DeleteImageList();
    m_slikePozicija.Create(kSlikeBrojeva, 14, 1, RGB(192, 192, 192));
    m_cbPozicija.SetImageList(&m_slikePozicija);

    const bool vise = VisestrukaIzmena();
    if (!m_bEdit && m_pSerija->ImaPodatkeReprezenta()) m_bSveIzReprezenta = 1;
    if (m_bSveIzReprezenta)
    {
        CString naslov;
        GetWindowText(naslov);
        SetWindowText(naslov + L" (" + gPyLang.Do(L"Reprezent") + L")");
    }
    if (CWnd* izgled = GetDlgItem(23079)) izgled->ShowWindow(vise ? SW_HIDE : SW_SHOW);
    // With several series selected, the controls that work on one line, one formwork or one
    // position are switched off; what can be given to all of them at once stays available.
    if (vise)
        for (int id : {1011, 1076,  1077,  1109, 1110, 1124, 1072, 1074, 1075, 1078, 1079,  6,    1009, 4, 5,
                       3,    10003, 10004, 1125, 1143, 1144, 1145, 1146, 1121, 1119, 23003, 1089, 10007})
            Omoguci(id, false);

    // Only a showing without a pending request is a first one.
    m_bPrvoPrikazivanje = m_nZahtevZaUnos == 0;
    PrimeniZahtev();
    // Clearing the number makes sure an entered value is applied once; the flag for a first
    // showing has already been taken from it above.
    m_nZahtevZaUnos = 0;

    m_dMpj = Grupe::MetaraPoJedinici();
    m_nDecimale = Grupe::BrojDecimalaDuzina(m_dMpj);
    for (CEditDoubleWithRange* e : {&m_edFn, &m_edL, &m_edE, &m_edOfsetPoc, &m_edOfsetKraj, &m_edSumaL})
        e->SetFormat(CEditDoubleWithRange::Fixed, m_nDecimale);

    m_bStilPoznat = true;
    if (m_bEdit)
        m_bStilPoznat = ZajednickiStil(SerijaUOsnovi);
    else if (m_bPrvoPrikazivanje)
    {
        // Only a first showing of a new series gets the default style and starts without the
        // representative; on a return from a request the choices made before stay.
        Grupe::PostaviPodrazumevaniStil(*m_pSerija, SerijaUOsnovi);
        s_bReprezent = 0;
    }

    int sloj = kBezSloja;
    bool izaberiSloj = false;
    if (vise)
    {
        ZajednickeVrednostiViseSerija(sloj, izaberiSloj);
    }
    else
    {
        if (m_bPrvoPrikazivanje)
        {
            m_prikazLinije.IzaberiSegment(0);
            if (m_bEdit) s_dOfsetPoc = s_dOfsetKraj = 0.0;
            // The layer is taken from the series only on a first showing. Later izaberiSloj stays
            // false, so the button keeps what was chosen before the request.
            sloj = m_pSerija->DajSlojSipke();
            izaberiSloj = true;
        }
        else
            m_prikazLinije.IzaberiSegment(TekuciSegment());
        m_pSerija->SetPunPrikaz(s_bPunPrikaz);
        m_pSerija->SetRetko(s_bRetko);
        ZumirajLinijuSerije(1);
        ZumirajOstalePrikaze(1);
        OsveziFn();
        OsveziRadijalno();
        OsveziUgao();
        m_edUgao.SetRange(0, 360);
        m_edUgao.SetFormat(CEditDoubleWithRange::Fixed, 2);
        if (CWnd* w = GetDlgItem(1121)) w->SetWindowText(CString(gPyLang.Do(L"Ugao")) + L" =");
        m_stSumaL.SetWindowText(L"#gS#g L =");
        OsveziSumuL();
        // The upper limit of 89 degrees keeps the cosine of the slope above 0, which matters
        // because OsveziSumuL and NaSumuL divide by it.
        m_edNagib.SetRange(0, 89);
        m_edNagib.SetFormat(CEditDoubleWithRange::Fixed, 2);
        OsveziNagib();
        // The lower limit is 5 mm expressed in drawing units: 5 when the unit is a millimetre
        // (0.005 / 0.001), 0.005 when it is a metre. The limit of the total length below works the
        // same way from 50 mm.
        m_edE.SetRange(0.005 / Mpj(), 1e12);
        m_edN.SetRange(0, 1000000);
        OsveziSegment(false);
        // The size of a circle is entered as a radius in the Fn field, so the end offsets and the
        // total length are disabled for it.
        if (Linija().GetTipGeomLinije() == CLinijaSerije::eKrug)
            for (int id : {1074, 1075, 1078})
                Omoguci(id, false);
        else
        {
            m_edOfsetPoc.SetValue(s_dOfsetPoc);
            m_edOfsetKraj.SetValue(s_dOfsetKraj);
        }
        m_chkSpecifikacija.SetCheck(s_bSpecifikacija);
        m_chkObostrano.SetCheck(s_bObostrano);
        m_chkReprezent.SetCheck(s_bReprezent);
        m_chkPunPrikaz.SetCheck(s_bPunPrikaz);
        m_chkRetko.SetCheck(s_bRetko);
        m_chkSavijanje.SetCheck(s_bSavijanjeURavni);
        m_edSumaL.SetRange(0.05 / Mpj(), 1e12);
    }

    Grupe::PopuniKomentare(m_cbKomentar, m_strKomentar, m_nKomentar, m_bPrvoPrikazivanje);
    NapuniListuOplata();
    Grupe::PopuniStilove(m_cbStil, SerijaUOsnovi, m_pSerija->GetStilKotiranja());
    UpdateData(FALSE);

    Grupe::PocetniIzgled(m_parametriPrikaza, CParametriPrikazaEntiteta::evpSerijaUOsnovi, m_bEdit,
                         *m_pSerija);
    // The appearance parameters take over the values of the check boxes, so the appearance dialog
    // starts from the same state that the boxes show.
    if (m_bEdit)
    {
        m_parametriPrikaza.m_bPravaGeometrijaReprezenta = s_bSavijanjeURavni;
        m_parametriPrikaza.m_bPunPrikaz = s_bPunPrikaz;
        m_parametriPrikaza.m_bRetko = s_bRetko;
    }

    if (!vise)
    {
        m_nSpojnicaPoc = Grupe::DugmeSpojnice(m_pSerija->DajTipPokazivaca(1));
        m_nSpojnicaKraj = Grupe::DugmeSpojnice(m_pSerija->DajTipPokazivaca(2));
    }
    // A coupler button is enabled only if a coupler was found at that end and the series do not
    // all come from representative data.
    const bool spojnice = !m_bSveIzReprezenta;
    Omoguci(22014, spojnice && m_bSpojnicaPoc);
    Omoguci(22015, spojnice && m_bSpojnicaKraj);

    ASipka::DajSpisakSlojevaZaIzbor(m_aSlojevi, m_aNaziviSlojeva);
    // The button works with an index into m_aSlojevi, not with the layer number. A layer missing
    // from the list leaves m_nSloj unchanged.
    if (izaberiSloj)
        for (int i = 0; i < m_aSlojevi.GetSize(); ++i)
            if (m_aSlojevi[i] == sloj) m_nSloj = i;

    Omoguci(23099, m_aPreseci.GetSize() > 0);
    ZumirajOstalePrikaze(1);
    OsveziPrikaz();
    return TRUE;
}

// Goes through the edited series and shows for each setting the common value, or a mixed state
// where they differ. The mixed states matter later: UpisiIzmene recognises them and leaves such a
// setting of each series alone, for example an empty comment, a layer index of -1 or a coupler
// button at -1.
void CKonstSerijaUosnoviDlg::ZajednickeVrednostiViseSerija(int& sloj, bool& izaberiSloj)
{
    if (CWnd* w = GetDlgItem(1115)) w->SetWindowText(L"");
    if (CWnd* w = GetDlgItem(1142)) w->SetWindowText(L"");
    SZajednicko<int> spec, obostrano, reprezent, pun, retko, savijanje, slojevi, spojnicaPoc, spojnicaKraj;
    SZajednicko<CString> komentar, stil;
    ZaSvakuSeriju<CKonstSerijaUosnovi>(
        [&](CKonstSerijaUosnovi& s, CBaseManager&)
        {
            spec.Dodaj(s.GetSpecifikacija() ? 1 : 0);
            obostrano.Dodaj(s.GetObostrano() ? 1 : 0);
            reprezent.Dodaj(s.GetReprezentskaDuz());
            pun.Dodaj(s.GetPunPrikaz());
            retko.Dodaj(s.GetRetko());
            komentar.Dodaj(s.GetKomentar());
            if (m_bStilPoznat) stil.Dodaj(s.GetStilKotiranja());
            savijanje.Dodaj(s.DajJeLiPravaGeometrijaReprezenta());
            slojevi.Dodaj(s.DajSlojSipke());
            int poc = 0, kraj = 0;
            // Only ends that have a coupler take part in the comparison. With two series that
            // share a coupler type and a third without a coupler, the button shows the shared type
            // and not a mixed one.
            if (!s.ImaPodatkeReprezenta()) Grupe::ProcitajSpojnice(s.GetParent(), poc, kraj);
            if (poc) spojnicaPoc.Dodaj(s.DajTipPokazivaca(1));
            if (kraj) spojnicaKraj.Dodaj(s.DajTipPokazivaca(2));
        });
    // prvo is still set if no value was added, so the flag says that at least one series has a
    // coupler at this end.
    m_bSpojnicaPoc = !spojnicaPoc.prvo;
    m_bSpojnicaKraj = !spojnicaKraj.prvo;
    if (m_bSpojnicaPoc && !spojnicaPoc.razlicito) m_pSerija->PostaviTipPokazivaca(1, spojnicaPoc.vrednost);
    if (m_bSpojnicaKraj && !spojnicaKraj.razlicito) m_pSerija->PostaviTipPokazivaca(2, spojnicaKraj.vrednost);
    m_nSpojnicaPoc = spojnicaPoc.razlicito ? -1 : Grupe::DugmeSpojnice(spojnicaPoc.vrednost);
    m_nSpojnicaKraj = spojnicaKraj.razlicito ? -1 : Grupe::DugmeSpojnice(spojnicaKraj.vrednost);
    m_chkSpecifikacija.SetCheck(spec.Stanje());
    m_chkObostrano.SetCheck(obostrano.Stanje());
    m_chkReprezent.SetCheck(reprezent.Stanje());
    m_chkPunPrikaz.SetCheck(pun.Stanje());
    m_chkRetko.SetCheck(retko.Stanje());
    m_chkSavijanje.SetCheck(savijanje.Stanje());
    m_strKomentar = komentar.razlicito ? CString() : komentar.vrednost;
    if (m_bStilPoznat && !stil.razlicito) m_pSerija->SetStilKotiranja(stil.vrednost);
    if (!savijanje.razlicito) s_bSavijanjeURavni = savijanje.vrednost;
    // Only a layer shared by all series is looked up in the list; differing layers leave the
    // button without a choice.
    izaberiSloj = !slojevi.razlicito;
    sloj = slojevi.vrednost;
    if (slojevi.razlicito) m_nSloj = -1;
}

// Finds the formwork and position of the series, initialises the position manager with them and
// then fills the formwork combo. The manager comes first, because the entry to select is found by
// comparing with its current formwork.
void CKonstSerijaUosnoviDlg::NapuniListuOplata()
{
    {
        CBaseManager mgr;
        if (m_bEdit)
        {
            // Both flags start at 1 and one differing series clears them. Example: two series in
            // different positions of the same formwork give m_bIstaOplata 1 and m_bIstaPozicija 0,
            // and the manager then gets the formwork but no position.
            m_bIstaOplata = m_bIstaPozicija = 1;
            CId p0, f0;
            for (int i = 0; i < m_aIdSerija.GetSize(); ++i)
            {
                S4Entity* s = mgr.getentR(m_aIdSerija[i]);
                if (!s) continue;
                const CId p = s->GetParent();
                mgr.closeent(s);
                CId f;
                if (S4Object* poz = mgr.getobjR(p))
                {
                    f = poz->GetParent();
                    mgr.closeobj(poz);
                }
                if (i == 0)
                    p0 = p, f0 = f;
                else
                {
                    if (p != p0) m_bIstaPozicija = 0;
                    if (f != f0) m_bIstaOplata = 0;
                }
            }
            if (m_bIstaOplata && m_bIstaPozicija)
                m_managerPozicija.Init(f0, p0, 99);
            else
                m_managerPozicija.Init(m_bIstaOplata ? f0 : CId(), CId(), 98);
        }
        else
        {
            m_bIstaOplata = m_bIstaPozicija = 1;
            const CId p = m_pSerija->GetParent();
            CId f;
            if (S4Object* poz = mgr.getobjR(p))
            {
                f = poz->GetParent();
                mgr.closeobj(poz);
            }
            m_managerPozicija.Init(f, p, 2);
        }
    }
    m_cbOplata.ResetContent();
    m_aIdOplata.RemoveAll();
    int izbor = -1;
    {
        CBaseManager mgr;
        if (const CDokument* dok = CDokument::getR(mgr))
        {
            std::unique_ptr<AObjectIdArray> oplate(dok->ObjectArrayR(0));
            for (int i = 0; oplate && i < oplate->BrojElemenata(); ++i)
            {
                const CId id = oplate->DajId(i);
                const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(id));
                if (!o) continue;
                // The entries of the combo and m_aIdOplata run in step, so the size before the
                // addition is the index of this entry. The loop counter would not do, since
                // objects that are not formworks are skipped. The combo must keep the order in
                // which entries are added.
                if (id == m_managerPozicija.IdTekuceOplate()) izbor = (int)m_aIdOplata.GetSize();
                m_aIdOplata.Add(id);
                m_cbOplata.AddString(o->GetNazivSaRbr());
                mgr.closeobj(o);
            }
            mgr.closeobj(dok);
        }
    }
    m_cbOplata.SetCurSel(izbor);
    // SetCurSel sends no selection notice, so the handler is called directly to fill the positions
    // and set the enabled state.
    OnExtComboBoxSelChanged(23003, izbor);
}

void CKonstSerijaUosnoviDlg::OnExtComboBoxSelChanged(int id, int index)
{
    if (id != 23003) return;
    // Series from different formworks have no common list of positions to choose from.
    if (!m_bIstaOplata)
    {
        Omoguci(1089, false);
        return;
    }
    if (index >= 0 && index < m_aIdOplata.GetSize())
    {
        m_managerPozicija.PromeniOplatu(m_aIdOplata[index]);
        if (m_cbPozicija.GetCurSel() >= 0) NaPoziciju();
    }
    // A new series belongs to the position of its bar, so formwork and position are only shown; a
    // single edited series may change them.
    if (!m_bEdit)
        for (int i : {23003, 1089, 22009})
            Omoguci(i, false);
    else if (!VisestrukaIzmena())
        Omoguci(1089, true);
}

// Puts the working series under the chosen position so that the preview shows its bar. A number
// with no position behind it has no id to give, so the initial position serves as parent, if there
// is one. UpdateParametarSipke has to follow the change of parent.
void CKonstSerijaUosnoviDlg::NaPoziciju()
{
    const int n = m_managerPozicija.GetCurPozNo();
    if (n < 1) return;
    if (m_managerPozicija.Zauzeta(n))
        m_pSerija->SetParent(m_managerPozicija.GetPozId(n));
    else if (!m_managerPozicija.IdInicijalnePozicije().IsNull())
        m_pSerija->SetParent(m_managerPozicija.IdInicijalnePozicije());
    m_pSerija->UpdateParametarSipke();
    ZumirajOstalePrikaze(1);
}

void CKonstSerijaUosnoviDlg::OsveziSegment(bool obavesti)
{
    PrikaziSegment(Linija(), TekuciSegment(), s_bProcentualno != 0, m_nDecimale, Mpj(), obavesti);
}

void CKonstSerijaUosnoviDlg::OsveziFn()
{
    const bool krug = Linija().GetTipGeomLinije() == CLinijaSerije::eKrug;
    if (CWnd* w = GetDlgItem(1119))
        w->SetWindowText(krug ? CString(gPyLang.Do(L"R krug =")) : CString(L"Fn ="));
    m_edFn.SetValue(krug ? Linija().GetRadijusKruga() : Linija().GetFn(), true);
}

// The box can be used only when the line admits both states; otherwise it just shows the one the
// line has.
void CKonstSerijaUosnoviDlg::OsveziRadijalno()
{
    m_chkRadijalno.SetCheck(Linija().GetRadijalno() ? BST_CHECKED : BST_UNCHECKED);
    Omoguci(1011, !VisestrukaIzmena() && Linija().MozeImatiObaStanjaRadijalnosti(Tol()));
}

void CKonstSerijaUosnoviDlg::OsveziUgao()
{
    m_edUgao.SetValue(Grupe::UgaoUStepenima(Linija()), true);
}

// The line keeps lengths in plan, and the field shows them along the slope, hence the division by
// the cosine: 100 in plan at a slope of 60 degrees reads 200.
void CKonstSerijaUosnoviDlg::OsveziSumuL()
{
    m_edSumaL.SetValue(Linija().GetSumaLzaDlg(Tol()) / std::cos(Linija().GetNagib()), true);
}

void CKonstSerijaUosnoviDlg::OsveziNagib()
{
    m_edNagib.SetValue(Stepeni(Linija().GetNagib()), true);
    const bool omoguci = !VisestrukaIzmena() && !Linija().GetRadijalno();
    Omoguci(1079, omoguci);
    Omoguci(5, omoguci);
}

// Bending in the plane can be chosen only with the full or the sparse display, and the choice of
// lines only with the sparse one and a single series.
void CKonstSerijaUosnoviDlg::OsveziPrikaz()
{
    Omoguci(23085, s_bPunPrikaz || s_bRetko);
    Omoguci(10007, s_bRetko && !VisestrukaIzmena());
}

void CKonstSerijaUosnoviDlg::NaTrostanjsko(int id)
{
    switch (id)
    {
    case 1071:
        m_pSerija->SetSpecifikacija(Grupe::KlikTrostanjsko(m_chkSpecifikacija, s_bSpecifikacija));
        // Leaves without a redraw, unlike the other switches of this method.
        return;
    case 1008:
        m_pSerija->SetObostrano(Grupe::KlikTrostanjsko(m_chkObostrano, s_bObostrano));
        break;
    case 1014:
        m_pSerija->SetReprezentskaDuz(Grupe::KlikTrostanjsko(m_chkReprezent, s_bReprezent));
        break;
    case 23085:
        m_pSerija->PostaviJeLiPravaGeometrijaReprezenta(
            Grupe::KlikTrostanjsko(m_chkSavijanje, s_bSavijanjeURavni));
        break;
    case 1010:
    case 23075:
    {
        // Full and sparse display exclude each other, so both boxes and both values are handled in
        // one call and then both are written to the working series.
        Grupe::KlikPunIliRetko(id == 1010, m_chkPunPrikaz, s_bPunPrikaz, m_chkRetko, s_bRetko);
        m_pSerija->SetPunPrikaz(s_bPunPrikaz);
        m_pSerija->SetRetko(s_bRetko);
        OsveziPrikaz();
        break;
    }
    default:
        return;
    }
    Crtaj();
}

void CKonstSerijaUosnoviDlg::NaRadijalno()
{
    CLinijaSerije kopija(Linija());
    kopija.SetRadijalno(m_chkRadijalno.GetCheck() == BST_CHECKED, 0, Tol(), 0);
    // The radial state can change the length, the angle and the segments, so the offsets lose
    // their base and the fields below are all read again. OsveziNagib also switches the slope
    // field, which is disabled for a radial line.
    PonistiOfsete();
    PrimeniLiniju(kopija);
    OsveziSumuL();
    OsveziSegment(true);
    OsveziUgao();
    OsveziNagib();
}

void CKonstSerijaUosnoviDlg::NaL()
{
    const int k = TekuciSegment();
    const int n = static_cast<int>(Linija().GetSegmenteLS().GetSize());
    double vrednost = m_edL.GetValue();
    // A single segment is always 100 percent of the series, so the entry is dropped and the field
    // shows the old value again.
    if (s_bProcentualno && n == 1)
    {
        OsveziSegment(true);
        return;
    }
    // Turns the entry into a length in plan. As a percentage, 25 of a total of 200 gives 50; as a
    // length along a slope of 60 degrees, 200 gives 100.
    vrednost *= s_bProcentualno ? Linija().GetSumaL(Tol(), 0) / 100.0 : std::cos(Linija().GetNagib());
    if (CToler::Razliciti(vrednost, Linija().GetDuzinaSegmenta(k, 0, Tol()), Tol()))
    {
        CLinijaSerije kopija(Linija());
        if (kopija.SetDuzinaSegmenta(k, vrednost, 1, 0, Tol()))
        {
            if (n == 1)
            {
                PonistiOfsete();
                ProveraReprezenta(kopija);
            }
            PrimeniLiniju(kopija);
            OsveziSumuL();
            OsveziFn();
            OsveziRadijalno();
        }
    }
    // Runs after a refusal as well, so a length the line did not accept is replaced in the field
    // by the valid one.
    OsveziSegment(true);
}

void CKonstSerijaUosnoviDlg::NaE()
{
    // The spacing and the number of bars go through the same routine, told apart by the first
    // argument; the callback is how the changed line reaches the working series.
    NaRazmakIliBroj(true, TekuciSegment(), [this](CLinijaSerije const& nova) { PrimeniLiniju(nova); });
}

void CKonstSerijaUosnoviDlg::NaN()
{
    NaRazmakIliBroj(false, TekuciSegment(), [this](CLinijaSerije const& nova) { PrimeniLiniju(nova); });
}

void CKonstSerijaUosnoviDlg::NaDodajBrisi(bool dodaj)
{
    CLinijaSerije kopija(Linija());
    int novi = 0;
    const int k = TekuciSegment();
    // A refused addition or deletion, such as one the line does not allow, ends here with nothing
    // changed. On success novi holds the segment to select.
    if (!(dodaj ? kopija.DodajSegment(k, novi, 0, Tol()) : kopija.BrisiSegment(k, novi, 0, Tol()))) return;
    UcitajLinijuSerije(kopija);
    // The selection follows the load, because the new segment is in the preview only after its
    // cache has been filled again.
    m_prikazLinije.IzaberiSegment(novi);
    ZumirajLinijuSerije(1);
    Crtaj();
    OsveziUgao();
    OsveziSumuL();
    OsveziSegment(true);
    OsveziFn();
    OsveziRadijalno();
}

void CKonstSerijaUosnoviDlg::NaKatanac()
{
    Grupe::PrebaciKatanac(*this, m_prikazLinije, TekuciSegment());
}

void CKonstSerijaUosnoviDlg::NaSumuL()
{
    // The entry is read before OsveziSumuL writes the current length back into the field, so every
    // early return below leaves a valid value on show.
    const double uneto = m_edSumaL.GetValue();
    const double cosNagib = std::cos(Linija().GetNagib());
    const double tekuce = Linija().GetSumaLzaDlg(Tol()) / cosNagib;
    OsveziSumuL();
    // Differences below half of the last shown decimal come from rounding and are no entry. With
    // two decimals the limit is 0.005, so leaving a field that shows 12.34 for 12.344 does not
    // shorten the series.
    if (std::abs(uneto - tekuce) < 0.5 * std::pow(10.0, -m_nDecimale)) return;
    CLinijaSerije kopija(Linija());
    if (!kopija.SetDuzinaSerije(cosNagib * uneto, ASerija::VertGabKote(5, 1.0), Tol(), 1)) return;
    PonistiOfsete();
    ProveraReprezenta(kopija);
    PrimeniLiniju(kopija);
    OsveziSumuL();
    OsveziFn();
    OsveziSegment(true);
    OsveziUgao();
}

// The same field holds the radius of a circle or Fn of any other line. Accepted or refused, it is
// read back from the line afterwards. For a circle the offsets, the radial box and the angle are
// left as they are.
void CKonstSerijaUosnoviDlg::NaFn()
{
    const bool krug = Linija().GetTipGeomLinije() == CLinijaSerije::eKrug;
    const double v = m_edFn.GetValue();
    const double tekuce = krug ? Linija().GetRadijusKruga() : Linija().GetFn();
    if (std::abs(v - tekuce) < 0.5 * std::pow(10.0, -m_nDecimale))
    {
        OsveziFn();
        return;
    }
    CLinijaSerije kopija(Linija());
    const bool prihvaceno = krug ? kopija.SetRadijusKruga(v, 0, Tol(), 0) : kopija.SetFn(v, 0, Tol());
    if (prihvaceno)
    {
        if (!krug) PonistiOfsete();
        PrimeniLiniju(kopija);
        if (!krug) OsveziRadijalno();
    }
    OsveziFn();
    OsveziSegment(true);
    OsveziSumuL();
    OsveziNagib();
    if (!krug) OsveziUgao();
}

void CKonstSerijaUosnoviDlg::NaUgao()
{
    const double v = m_edUgao.GetValue();
    if (std::abs(v - Grupe::UgaoUStepenima(Linija())) < 0.01) return;
    CLinijaSerije kopija(Linija());
    if (Linija().GetRadijalno())
    {
        // A radial line takes only 90 or 270 degrees, so the entry is brought into 0 to 360 and
        // sent to the nearer half: 400 becomes 40 and then 90, while -30 becomes 330 and then 270.
        double m = std::fmod(v, 360.0);
        if (m < 0) m += 360.0;
        const bool gore = m < 180.0;
        if (kopija.SetUgao(gore ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2, 0, Tol(), 1))
            PrimeniLiniju(kopija);
        m_edUgao.SetValue(gore ? 90.0 : 270.0, true);
    }
    else if (kopija.SetUgao(Radijani(v), 0, Tol(), 1) && ReprezentPrihvacen(kopija))
        PrimeniLiniju(kopija);
    else
    {
        OsveziUgao();
        return;
    }
    OsveziSumuL();
    OsveziSegment(true);
}

// The field holds the whole offset while the line already contains the earlier one, so only the
// difference is applied: with 5 remembered and 8 entered, the end moves by 3 times the cosine of
// the slope. The remembered value changes only after the line has accepted the move.
void CKonstSerijaUosnoviDlg::NaOfset(bool pocetak)
{
    CEditDoubleWithRange& polje = pocetak ? m_edOfsetPoc : m_edOfsetKraj;
    double& zapamceno = pocetak ? s_dOfsetPoc : s_dOfsetKraj;
    const double v = polje.GetValue();
    if (!CToler::Razliciti(v, zapamceno, Tol())) return;
    CLinijaSerije kopija(Linija());
    if (!kopija.OfsetujHorz(std::cos(Linija().GetNagib()) * (v - zapamceno), pocetak ? 1 : 0, 0, Tol()))
    {
        polje.SetValue(zapamceno, true);
        return;
    }
    ProveraReprezenta(kopija);
    zapamceno = v;
    PrimeniLiniju(kopija);
    OsveziSumuL();
    OsveziFn();
    OsveziSegment(true);
    OsveziUgao();
    // An offset entered at the start is also given to the end. The inner call runs with false, so
    // it goes no deeper, and if the end refuses, its field returns to its own remembered value. An
    // offset entered at the end leaves the start alone.
    if (pocetak)
    {
        m_edOfsetKraj.SetValue(v, true);
        NaOfset(false);
    }
}

void CKonstSerijaUosnoviDlg::NaNagib()
{
    const double uneto = m_edNagib.GetValue();
    const double tekuce = Stepeni(Linija().GetNagib());
    // The field shows two decimals, so anything under half of the last one is not a change.
    if (std::abs(uneto - tekuce) < 0.005)
    {
        OsveziNagib();
        return;
    }
    CLinijaSerije kopija(Linija());
    kopija.SetNagib(Radijani(uneto), Tol());
    UcitajLinijuSerije(kopija);
    OsveziSumuL();
    OsveziSegment(true);
    ZumirajLinijuSerije(1);
    Crtaj();
}

// Steps through the list of NapraviSpisakPreseka and back to the default crossing: with two
// entries m_nTekuciPresek goes -1, 0, 1 and again -1. The crossing is computed anew for the
// present line, and its parameters go into both the working series and the line. Nothing happens
// while the representative is switched on.
void CKonstSerijaUosnoviDlg::NaSledeciPresek()
{
    if (s_bReprezent) return;
    const int n = static_cast<int>(m_aPreseci.GetSize());
    if (n == 0) return;
    m_nTekuciPresek = m_nTekuciPresek + 1 < n ? m_nTekuciPresek + 1 : -1;
    const int i = m_nTekuciPresek >= 0 ? m_aPreseci[m_nTekuciPresek] : -1;
    CTransform kanonski;
    m_poliSipke.GetTransformacijuUkanonskiPolozaj(kanonski, Tol(), nullptr);
    kanonski.InvertujTransformaciju();
    double ugao = 0, p = 0, tLS = 0, tSipka = 0;
    int poX = 0, ogledalo = 0;
    CDuz reprezent;
    Linija().ProveriPresekSaSipkom_NadjiUgao(m_poliSipke, kanonski, i, ugao, p, reprezent, tLS, tSipka, poX,
                                             ogledalo, Tol());
    m_pSerija->SetParamPresekRepPoc(p);
    m_pSerija->SetParamPresekRepSred(p);
    m_pSerija->SetParamPresekRepKraj(p);
    m_pSerija->SetReprPoX(poX);
    m_pSerija->SetObrnutoKanonskoZ(ogledalo);
    m_pSerija->PostaviIndeksSegmentaZaRepr(i);
    CLinijaSerije kopija(Linija());
    // The same rule as in NaUgao, here in radians: a crossing angle of 200 degrees becomes 270 on
    // a radial line.
    if (kopija.GetRadijalno())
    {
        double m = std::fmod(ugao, 2 * std::numbers::pi);
        if (m < 0) m += 2 * std::numbers::pi;
        ugao = m < std::numbers::pi ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
    }
    kopija.SetUgao(ugao, 0, Tol(), 1);
    kopija.SetParamPresekaLS(tLS);
    kopija.SetParamPresekaSipkeSred(tSipka);
    kopija.SetParamPresekaSipkePoc(tSipka);
    kopija.SetParamPresekaSipkeKraj(tSipka);
    PostaviLinijuSerije(kopija);
    ZumirajOstalePrikaze(1);
    m_prikazLinije.NapuniKesh(Linija());
    ZumirajLinijuSerije(1);
    OsveziSegment(true);
    OsveziUgao();
    OsveziSumuL();
}

bool CKonstSerijaUosnoviDlg::NaKombo(int id)
{
    if (id == 23003)
        OnExtComboBoxSelChanged(id, m_cbOplata.GetCurSel());
    else if (id == 1089)
        NaPoziciju();
    else
        return CSerijaDlgOsnova::NaKombo(id);
    return true;
}

void CKonstSerijaUosnoviDlg::PrecrtajZbog(bool)
{
    Crtaj();
}

void CKonstSerijaUosnoviDlg::NaStiloveIzDijaloga()
{
    CString stil = m_pSerija->GetStilKotiranja();
    if (Grupe::StilIzDijaloga(m_cbStil, SerijaUOsnovi, stil)) m_pSerija->SetStilKotiranja(stil);
    Crtaj();
}

void CKonstSerijaUosnoviDlg::NaIzgled()
{
    if (Grupe::IzgledOsnoveIzDijaloga(m_parametriPrikaza, kMaskaIzgleda, !m_bEdit, *m_pSerija, s_bPunPrikaz,
                                      s_bRetko, s_bSavijanjeURavni))
    {
        // Full and sparse display are kept exclusive, and sparse, which is handled second, wins:
        // if both come back set, sparse stays 1 and full ends at 0.
        s_bPunPrikaz = m_parametriPrikaza.m_bPunPrikaz ? 1 : 0;
        if (s_bPunPrikaz) s_bRetko = 0;
        s_bRetko = m_parametriPrikaza.m_bRetko ? 1 : 0;
        if (s_bRetko) s_bPunPrikaz = 0;
        s_bSavijanjeURavni = m_parametriPrikaza.m_bPravaGeometrijaReprezenta ? 1 : 0;
        m_pSerija->PostaviCrtajOkvir(m_parametriPrikaza.m_bCrtajOkvir);
        m_pSerija->SetPunPrikaz(s_bPunPrikaz);
        m_pSerija->SetRetko(s_bRetko);
        m_pSerija->PostaviJeLiPravaGeometrijaReprezenta(s_bSavijanjeURavni);
        m_chkPunPrikaz.SetCheck(s_bPunPrikaz);
        m_chkRetko.SetCheck(s_bRetko);
        m_chkSavijanje.SetCheck(s_bSavijanjeURavni);
        OsveziPrikaz();
    }
    Crtaj();
}

void CKonstSerijaUosnoviDlg::NaIzborCrta()
{
    if (UzmiCrte(eKonstSerijaUOsnovi)) Crtaj();
}

void CKonstSerijaUosnoviDlg::OnEnumChosen(int id, int value)
{
    if (id == 22014 || id == 22015)
    {
        // -1 is the mixed state of several series and no coupler type, so nothing is written.
        if (value == -1) return;
        m_pSerija->PostaviTipPokazivaca(id == 22014 ? 1 : 2, Grupe::TipSpojnice(value));
    }
    else if (id == 22018)
    {
        if (value >= 0 && value < m_aSlojevi.GetSize()) m_pSerija->PostaviSlojSipke(m_aSlojevi[value]);
    }
    Crtaj();
}

// A value takes effect when its field loses the focus, not while it is typed. Fields not listed
// here go to the base class.
void CKonstSerijaUosnoviDlg::OnEditNKillFocus(int id)
{
    switch (id)
    {
    case 1078:
        NaSumuL();
        break;
    case 1076:
        NaFn();
        break;
    case 1077:
        NaUgao();
        break;
    case 1074:
    case 1075:
        UpdateData(TRUE);
        NaOfset(id == 1074);
        break;
    case 1079:
        NaNagib();
        break;
    default:
        CSerijaDlgOsnova::OnEditNKillFocus(id);
        break;
    }
}

// Closes the dialog with IDCANCEL although the work goes on; m_nZahtevZaUnos is what tells such a
// closing from a real cancel.
void CKonstSerijaUosnoviDlg::NaZahtev(int zahtev)
{
    UpdateData(TRUE);
    // An entered segment length is an absolute one, so the percent mode is switched off. This has
    // to follow UpdateData(TRUE), which would set the variable from the box again.
    if (zahtev == 3) s_bProcentualno = 0;
    m_nZahtevZaUnos = zahtev;
    EndDialog(IDCANCEL);
}

BOOL CKonstSerijaUosnoviDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod != BN_CLICKED) return CSerijaDlgOsnova::OnCommand(wParam, lParam);
    switch (id)
    {
    case IDCANCEL:
        // 1 marks a real cancel; PrimeniZahtev does nothing for it, and OnOK leaves 0.
        m_nZahtevZaUnos = 1;
        OnCancel();
        return TRUE;
    case 3:
        NaZahtev(3);
        return TRUE;
    case 4:
        NaZahtev(2);
        return TRUE;
    case 5:
        NaZahtev(4);
        return TRUE;
    case 6:
        m_pSerija->SetObrnutoKanonskoZ(!m_pSerija->GetObrnutoKanonskoZ());
        Crtaj();
        return TRUE;
    case 1008:
    case 1010:
    case 1014:
    case 1071:
    case 23075:
    case 23085:
        NaTrostanjsko(id);
        return TRUE;
    case 1011:
        NaRadijalno();
        return TRUE;
    case 23099:
        NaSledeciPresek();
        return TRUE;
    default:
        return CSerijaDlgOsnova::OnCommand(wParam, lParam);
    }
}

// Returns false only when the user declines the warning about the target position; OnOK then keeps
// the dialog open. The change of position comes before the values are written, so the parent read
// further down is already the new one.
bool CKonstSerijaUosnoviDlg::UpisiIzmene()
{
    // An index outside the list, such as the -1 of differing layers, becomes kBezSloja, which the
    // branch for several series does not write.
    const int sloj = m_nSloj >= 0 && m_nSloj < m_aSlojevi.GetSize() ? m_aSlojevi[m_nSloj] : kBezSloja;
    const CString stil = Grupe::IzabraniTekst(m_cbStil);
    if (!stil.IsEmpty()) m_menadzerStilaKote.AzurirajStiloveKota(stil);
    if (m_bIstaOplata && m_bIstaPozicija && m_managerPozicija.IsInitialized())
    {
        const int n = m_managerPozicija.GetCurPozNo();
        // The question is asked only if the chosen number differs from the initial one and already
        // has a position, because the series then take over the geometry of that position. Any
        // answer but 1, the OK button, gives up the change.
        if (n >= 1 && !m_managerPozicija.Inicijalna(n) && m_managerPozicija.Zauzeta(n) &&
            CStavrixMessageBox::MessageBoxW(
                L"Selektovani entiteti preuzece geometriju pozicije u koju se ubacuju", L"Upozorenje", 0x30,
                L"OK", L"Cancel", L"", L"") != 1)
            return false;
        CArray<CId, CId> ids;
        for (int i = 0; i < m_aIdSerija.GetSize(); ++i)
            ids.Add(m_aIdSerija[i]);
        m_managerPozicija.PromenaPozicijeIzEditDijaloga(ids, CManagerZaPromenuPozicija::eUbaciUPostojecu);
    }
    const CString komentar = Grupe::Komentar(m_cbKomentar);
    CBaseManager mgr;
    if (!VisestrukaIzmena())
    {
        auto* s = dynamic_cast<CKonstSerijaUosnovi*>(mgr.getentW(m_aIdSerija[0]));
        if (!s) return true;
        s->SetLinijaSerije(Linija());
        s->SetReprezentskaDuz(s_bReprezent);
        s->SetPunPrikaz(s_bPunPrikaz);
        s->SetRetko(s_bRetko);
        s->SetSpecifikacija(s_bSpecifikacija);
        s->SetObostrano(s_bObostrano);
        s->PostaviJeLiPravaGeometrijaReprezenta(s_bSavijanjeURavni);
        s->SetObrnutoKanonskoZ(m_pSerija->GetObrnutoKanonskoZ());
        s->SetReprPoX(m_pSerija->GetReprPoX());
        s->SetParamPresekRepPoc(m_pSerija->GetParamPresekRepPoc());
        s->SetParamPresekRepSred(m_pSerija->GetParamPresekRepSred());
        s->SetParamPresekRepKraj(m_pSerija->GetParamPresekRepKraj());
        s->SetPrikazZaobljen(m_parametriPrikaza.m_bPrikazZaobljen);
        s->SetPrikazSaDebljinom(m_parametriPrikaza.m_nPrikazSaDebljinom);
        s->SetKoefVelKote(m_parametriPrikaza.m_dKoefVelKote);
        s->PostaviCrtajOkvir(m_parametriPrikaza.m_bCrtajOkvir);
        m_parametriPrikaza.PrebaciUInstSopstvenePodatkePrikaza(*s);
        // The pointer type is written only for an end with a coupler; the other end keeps what the
        // series has.
        if (m_bSpojnicaPoc) s->PostaviTipPokazivaca(1, m_pSerija->DajTipPokazivaca(1));
        if (m_bSpojnicaKraj) s->PostaviTipPokazivaca(2, m_pSerija->DajTipPokazivaca(2));
        s->PostaviSlojSipke(sloj);
        s->PostaviIndeksSegmentaZaRepr(m_nTekuciPresek >= 0 ? m_aPreseci[m_nTekuciPresek] : -1);
        s->SetKomentar(komentar);
        if (!stil.IsEmpty()) s->SetStilKotiranja(stil);
        s->UpdateParametarSipke();
        const CId pozicija = s->GetParent();
        mgr.closeent(s);
        if (CDokument* dok = CDokument::getW(mgr))
        {
            dok->SetTekucaPozicija(pozicija);
            mgr.closeobj(dok);
        }
    }
    else
    {
        // Pairs each check box with the setter that writes it to a series. A new setting of this
        // kind needs a row here as well as its own call in the branch for a single series.
        const Grupe::STrostanjsko<CKonstSerijaUosnovi> polja[] = {
            {m_chkSpecifikacija, [](CKonstSerijaUosnovi& s, int v) { s.SetSpecifikacija(v); }},
            {m_chkObostrano, [](CKonstSerijaUosnovi& s, int v) { s.SetObostrano(v); }},
            {m_chkReprezent, [](CKonstSerijaUosnovi& s, int v) { s.SetReprezentskaDuz(v); }},
            {m_chkPunPrikaz, [](CKonstSerijaUosnovi& s, int v) { s.SetPunPrikaz(v); }},
            {m_chkRetko, [](CKonstSerijaUosnovi& s, int v) { s.SetRetko(v); }},
            {m_chkSavijanje,
             [](CKonstSerijaUosnovi& s, int v) { s.PostaviJeLiPravaGeometrijaReprezenta(v); }},
        };
        if (!stil.IsEmpty()) CDefaultStilKoteEntiteta::Objekat().Postavi(SerijaUOsnovi, stil, 0);
        ZaSvakuSeriju<CKonstSerijaUosnovi>(
            [&](CKonstSerijaUosnovi& s, CBaseManager&)
            {
                Grupe::UpisiTrostanjska(s, polja);
                // An empty text can stand for differing comments, so it never overwrites those of
                // several series. The style below follows the same rule.
                if (!komentar.IsEmpty()) s.SetKomentar(komentar);
                if (!stil.IsEmpty()) s.SetStilKotiranja(stil);
                s.UpdateParametarSipke();
                if (!s.ImaPodatkeReprezenta())
                    Grupe::UpisiSpojnice(s, *m_pSerija, m_bSpojnicaPoc && m_nSpojnicaPoc != -1,
                                         m_bSpojnicaKraj && m_nSpojnicaKraj != -1);
                if (sloj != kBezSloja) s.PostaviSlojSipke(sloj);
            },
            true);
    }
    m_managerPozicija.RedrawChanged();
    return true;
}

// Copies the working series first and then sets the line, the check box values and the appearance
// over that copy, so the later calls win. The new series goes to the position of the bar it was
// started from, or to that of the working series if the bar cannot be opened.
void CKonstSerijaUosnoviDlg::NapraviNovuSeriju()
{
    auto* nova = new CKonstSerijaUosnovi;
    CTransform t;
    t.SetJed();
    if (m_dRazmera != 1.0)
    {
        int segment = 0;
        double u = 0;
        const CLinijaSerije& l = Linija();
        // The scaling is centred on the point where the line crosses the bar, so that point stays
        // in place while the rest of the series grows or shrinks around it.
        t.Skaliraj(l.GetPoli3d().GetTackuOdParam(l.GetParamPresekaLS(), -1.0, segment, u, Tol()), m_dRazmera);
    }
    nova->PrekopirajParametre(m_pSerija);
    nova->SetLinijaSerije(Linija());
    nova->SetReprezentskaDuz(s_bReprezent);
    nova->SetPunPrikaz(s_bPunPrikaz);
    nova->SetRetko(s_bRetko);
    nova->SetSpecifikacija(s_bSpecifikacija);
    nova->SetObostrano(s_bObostrano);
    nova->PostaviJeLiPravaGeometrijaReprezenta(s_bSavijanjeURavni);
    nova->SetPrikazZaobljen(m_parametriPrikaza.m_bPrikazZaobljen);
    nova->SetPrikazSaDebljinom(m_parametriPrikaza.m_nPrikazSaDebljinom);
    nova->SetKoefVelKote(m_parametriPrikaza.m_dKoefVelKote);
    nova->PostaviCrtajOkvir(m_parametriPrikaza.m_bCrtajOkvir);
    m_parametriPrikaza.PrebaciUInstSopstvenePodatkePrikaza(*nova);
    if (m_dRazmera != 1.0) nova->transformBy(t.GetAcGeMatrix3d());
    nova->SetKomentar(Grupe::Komentar(m_cbKomentar));
    CString stil = Grupe::IzabraniTekst(m_cbStil);
    // Without a selected entry, the text standing in the combo is used as the style name.
    if (m_cbStil.GetCurSel() < 0) m_cbStil.GetWindowText(stil);
    nova->SetStilKotiranja(stil);
    if (!stil.IsEmpty()) CDefaultStilKoteEntiteta::Objekat().Postavi(SerijaUOsnovi, stil, 0);

    CBaseManager mgr;
    S4Entity* sipka = mgr.getentR(m_idSipke);
    const CId idPozicije = sipka ? sipka->GetParent() : m_pSerija->GetParent();
    if (sipka) mgr.closeent(sipka);
    m_idNoveSerije = Grupe::DodajSeriju(mgr, idPozicije, nova);
    // A null id means that no series was added; the current position of the document then stays as
    // it was.
    if (!m_idNoveSerije.IsNull())
        if (CDokument* dok = CDokument::getW(mgr))
        {
            dok->SetTekucaPozicija(idPozicije);
            mgr.closeobj(dok);
        }
}

// UpdateData(TRUE) comes first, so the percent setting is current before anything is written. The
// request number is cleared, which tells a finished dialog from one closed by NaZahtev.
void CKonstSerijaUosnoviDlg::OnOK()
{
    UpdateData(TRUE);
    m_nZahtevZaUnos = 0;
    if (m_bEdit)
    {
        if (!UpisiIzmene()) return;
    }
    else
        NapraviNovuSeriju();
    EndDialog(IDOK);
}

ASerija& CKonstSerijaUosnoviDlg::RadnaSerija()
{
    return *m_pSerija;
}
