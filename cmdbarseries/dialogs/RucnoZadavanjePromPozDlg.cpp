/*
 * Runs the dialog in which a bar position is made variable by hand. The constructor copies the
 * chosen position into a working one, and the drawing keeps its own until OnOK. Fields are applied
 * when they lose focus: a handler tries the value on a copy of the line or on a new law,
 * UcitajLiniju stores an accepted line in the working position and reads it back for the preview,
 * and the refresh methods rewrite the fields from that state. The two previews keep separate
 * current segments, one of the line and one of the bar.
 */
#include "cmdbarseries/dialogs/RucnoZadavanjePromPozDlg.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "cmdbarseries/dialogs/SegmentSerijeUDijalogu.h"
#include "cmdbarseries/dialogs/ZajednickeGrupeSerije.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/ManagerZaPromenuVarijabilnostiPozicija.h"
#include "entitystore/Serija.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Vektor.h"
#include "geometryzvx/series/FunkcijaSegmenta.h"
#include "geometryzvx/series/LinijaSerije.h"
#include "ui/DialogTemplate.h"
#include "uicontrols/StavrixMessageBox.h"

namespace
{
CToler const& Tol()
{
    return CToler::gDefltTol;
}

using Grupe = CZajednickeGrupeSerije;

// Each RECT here holds x, y, width and height in dialog units, not right and bottom. The law
// fields start at 459 and are 70 wide, so they end at 529, inside the frame that runs from 413 to
// 535. The ids must match the enum in the header, because DoDataExchange and the handlers find the
// controls by them.
ui::DialogTemplate Sablon()
{
    using D = CRucnoZadavanjePromPozDlg;
    ui::DialogTemplate t;
    t.id = D::IDD;
    t.caption = ZA_PREVOD(L"Formiranje promenljivih pozicija");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 542, 226};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP, ed = tab | WS_BORDER | ES_AUTOHSCROLL;
    t.items.push_back({L"Edit", L"", D::kPrikazLinije, v | WS_BORDER, 0, RECT{7, 7, 150, 90}});
    t.items.push_back({L"Button", ZA_PREVOD(L"Procentualno"), D::kProcentualno, tab | BS_AUTOCHECKBOX, 0,
                       RECT{13, 110, 90, 10}});
    t.items.push_back({L"Static", ZA_PREVOD(L"L="), 1125, v, 0, RECT{13, 126, 24, 8}});
    t.items.push_back({L"Edit", L"", D::kL, ed, 0, RECT{38, 124, 50, 12}});
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"Dodaj"), D::kDodaj, tab | BS_PUSHBUTTON, 0, RECT{110, 123, 42, 14}});
    t.items.push_back({L"Static", ZA_PREVOD(L"e="), 1143, v, 0, RECT{13, 142, 24, 8}});
    t.items.push_back({L"Edit", L"", D::kE, ed, 0, RECT{38, 140, 50, 12}});
    t.items.push_back({L"Static", L"$$jed", D::kRazmak, v, 0, RECT{91, 142, 62, 8}});
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"Brisi"), D::kBrisi, tab | BS_PUSHBUTTON, 0, RECT{110, 155, 42, 14}});
    t.items.push_back({L"Static", ZA_PREVOD(L"n="), 1144, v, 0, RECT{13, 158, 24, 8}});
    t.items.push_back({L"Edit", L"", D::kN, ed, 0, RECT{38, 156, 50, 12}});
    t.items.push_back({L"Static", L"$$-1", D::kIskljucene, v, 0, RECT{91, 158, 18, 8}});
    t.items.push_back({L"Static", L"Suma L = ", D::kNaslovSumeL, v, 0, RECT{7, 188, 40, 8}});
    t.items.push_back({L"Edit", L"", D::kSumaL, ed, 0, RECT{50, 186, 60, 12}});
    t.items.push_back({L"Edit", L"", D::kPrikazSipke, v | WS_BORDER, 0, RECT{165, 7, 240, 170}});
    const struct
    {
        int naslov, polje;
        const wchar_t* tekst;
    } zakon[] = {{D::kNaslovDsp, D::kDsp, ZA_PREVOD(L"Dsp=")},
                 {1131, D::kDsk, ZA_PREVOD(L"Dsk=")},
                 {1133, D::kFna, ZA_PREVOD(L"Fna=")},
                 {1135, D::kFnb, ZA_PREVOD(L"Fnb=")}};
    // Rows are 16 units apart: the labels stand at y = 21, 37, 53 and 69, with their fields two
    // units higher so that the texts line up.
    for (int i = 0; i < 4; ++i)
    {
        t.items.push_back({L"Static", zakon[i].tekst, zakon[i].naslov, v, 0, RECT{419, 21 + 16 * i, 38, 8}});
        t.items.push_back({L"Edit", L"", zakon[i].polje, ed, 0, RECT{459, 19 + 16 * i, 70, 12}});
    }
    // 0xFFFF is the usual id of a static control that no code looks up; the labels with ids of
    // their own can be reached through GetDlgItem.
    t.items.push_back({L"Static", ZA_PREVOD(L"Broj serija"), 0xFFFF, v, 0, RECT{165, 186, 64, 8}});
    t.items.push_back({L"Edit", L"", D::kBrojSerija, ed, 0, RECT{232, 184, 40, 12}});
    // The default button is created without WS_VISIBLE while OK is a plain push button, so Enter
    // pressed in an edit field goes to this button and does not close the dialog through OK.
    t.items.push_back({L"Button", L"DEF", 1025, WS_CHILD | BS_DEFPUSHBUTTON, 0, RECT{300, 200, 18, 14}});
    t.items.push_back({L"Button", ZA_PREVOD(L"OK"), IDOK, tab | BS_PUSHBUTTON, 0, RECT{419, 203, 54, 16}});
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, tab | BS_PUSHBUTTON, 0, RECT{481, 203, 54, 16}});
    // The frames last: beneath the controls they hold.
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"Segmenti serije"), 0xFFFF, v | BS_GROUPBOX, 0, RECT{7, 100, 150, 80}});
    t.items.push_back(
        {L"Button", ZA_PREVOD(L"Funkcija promene"), 0xFFFF, v | BS_GROUPBOX, 0, RECT{413, 7, 122, 80}});
    return t;
}
} // namespace

// The constructor hands CDialog just the IDD, so the template has to be registered before the
// dialog is opened.
void CRucnoZadavanjePromPozDlg::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

CRucnoZadavanjePromPozDlg::CRucnoZadavanjePromPozDlg(CId const& pozicija, CWnd* parent)
    : CDialog(IDD, parent), m_edL(this), m_edE(this), m_edN(this), m_edSumaL(this), m_edDsp(this),
      m_edDsk(this), m_edFna(this), m_edFnb(this), m_edBrojSerija(this), m_btnOK(nullptr),
      m_btnCancel(nullptr), m_pLinija(std::make_unique<CLinijaSerije>()), m_idPozicija(pozicija),
      m_pRadna(std::make_unique<CVarPozicijaSipke>())
{
    // The previews call back into the dialog through this pointer, so it is set before they are
    // given anything to show.
    m_prikazLinije.m_pDijalog = this;
    m_prikazSipke.m_pDijalog = this;

    CBaseManager mgr;
    // Without an open document the scale keeps its default of 0.01 metres per drawing unit.
    if (CDokument* d = CDokument::getR(mgr))
    {
        m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
        mgr.closeobj(d);
    }
    // When the id does not give a bar position, the working position stays as it was constructed
    // and the dialog shows that.
    auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(pozicija));
    if (p)
    {
        m_pRadna->PrekopirajBitneClanove(p);
        // A constant position brings no series line to edit, so it gets a starting one. A variable
        // position keeps the line, laws and series count that were copied from it.
        if (p->Konstantna())
        {
            CLinijaSerije linija;
            // Two metres along X in drawing units: at 0.01 metres per unit the line ends at x =
            // 200. Its first segment then gets 5 bars.
            linija.SetDuz(CDuz(CTacka(0, 0, 0), CTacka(2.0 / m_dMetaraPoJedinici, 0, 0)), CVektor(0, 0, 1),
                          Tol());
            linija.SetBrojKomadaNaSegmentu(0, 5);
            m_pRadna->SetLinijaSerije(linija, 0);
            // Every bar segment starts with the constant law of its own length.
            for (int j = 0; j < m_pRadna->GetBrojFunSeg(); ++j)
                if (!m_pRadna->GetFunSeg(j)) m_pRadna->InitFunSeg(j);
            m_pRadna->SetRucnoPravljena(1);
            // One series is the starting count, so pressing OK without touching the count takes
            // the branch of OnOK that makes the position variable.
            m_pRadna->SetBrojSerijaZaRucnoPravljene(1);
        }
        mgr.closeobj(p);
    }
    *m_pLinija = m_pRadna->GetLinijaSerije();
    // The preview's cache is filled from m_pLinija, so this must follow the copy out of the
    // working position.
    m_prikazLinije.NapuniKesh(*m_pLinija);
}

CRucnoZadavanjePromPozDlg::~CRucnoZadavanjePromPozDlg() = default;

void CRucnoZadavanjePromPozDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kPrikazLinije, m_prikazLinije);
    DDX_Control(dx, kPrikazSipke, m_prikazSipke);
    DDX_Control(dx, kL, m_edL);
    DDX_Control(dx, kE, m_edE);
    DDX_Control(dx, kN, m_edN);
    DDX_Control(dx, kNaslovSumeL, m_stSumaL);
    DDX_Control(dx, kSumaL, m_edSumaL);
    DDX_Control(dx, kDsp, m_edDsp);
    DDX_Control(dx, kDsk, m_edDsk);
    DDX_Control(dx, kFna, m_edFna);
    DDX_Control(dx, kFnb, m_edFnb);
    DDX_Control(dx, kBrojSerija, m_edBrojSerija);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Check(dx, kProcentualno, m_bProcentualno);
}

BOOL CRucnoZadavanjePromPozDlg::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 0, m_btnOK, m_btnCancel);

    const int d = Decimale();
    m_edL.SetFormat(CEditDoubleWithRange::Fixed, d);
    m_edE.SetFormat(CEditDoubleWithRange::Fixed, d);
    m_edSumaL.SetFormat(CEditDoubleWithRange::Fixed, d);
    OsveziSumuL();
    // The limits are metric and are converted to drawing units: at 0.01 metres per unit the
    // smallest length is 5 units (5 cm), and the smallest spacing below is 0.5 units (5 mm).
    m_edL.SetRange(0.05 / m_dMetaraPoJedinici, 1e12);
    m_edE.SetRange(0.005 / m_dMetaraPoJedinici, 1e12);
    m_edN.SetRange(0, 100000);
    OsveziSegment(false);
    OsveziZakon(false);
    m_edBrojSerija.SetRange(0, 100000);
    m_edBrojSerija.SetValue(m_pRadna->GetBrojSerijaZaRucnoPravljene());
    UpdateData(FALSE);
    return TRUE;
}

int CRucnoZadavanjePromPozDlg::Decimale() const
{
    return gfnAcuEditBrojDecimala(m_dMetaraPoJedinici);
}

// The preview's index may be out of date after a segment is removed: with 2 segments left, a
// remembered index 2 falls back to 0. An empty line also gives 0, so a caller that indexes the
// segments must check for that first, as OsveziSegment does.
int CRucnoZadavanjePromPozDlg::TekuciSegment() const
{
    const int n = static_cast<int>(m_pLinija->GetSegmenteLS().GetSize());
    const int k = m_prikazLinije.m_nTekuciSegment;
    return k >= 0 && k < n ? k : 0;
}

// The dialog keeps ownership. Changes are assigned into this same object and do not replace it, so
// the pointer stays good for as long as the dialog lives.
CLinijaSerije* CRucnoZadavanjePromPozDlg::DajLinijuSerije()
{
    return m_pLinija.get();
}

ASerija* CRucnoZadavanjePromPozDlg::DajSerijuUOsnovi()
{
    return nullptr;
}

// The window check lets this be called before the preview control exists.
void CRucnoZadavanjePromPozDlg::ZumirajLinijuSerije(int recompute)
{
    if (m_prikazLinije.m_hWnd) m_prikazLinije.SetZoomAllGabarit(recompute);
}

// Called when another segment of the line is chosen. The argument is ignored because TekuciSegment
// reads the index from the preview itself.
void CRucnoZadavanjePromPozDlg::PromenjenSegment(int)
{
    OsveziSegment(true);
}

// The counterpart for the bar preview: its segment decides which law the four fields show, and the
// line's segment fields stay as they are.
void CRucnoZadavanjePromPozDlg::PromenaSegmenta(int)
{
    if (m_prikazSipke.m_hWnd) m_prikazSipke.RequestRedraw();
    OsveziZakon(true);
}

void CRucnoZadavanjePromPozDlg::UcitajLiniju(CLinijaSerije const& linija)
{
    m_prikazLinije.SetTipPrikaza(eKonstSerijaUOsnovi);
    // The line goes through the working position and is read back from there, so the preview shows
    // what the position really holds, even if it adjusted the line on the way in.
    m_pRadna->SetLinijaSerije(linija, 0);
    *m_pLinija = m_pRadna->GetLinijaSerije();
    m_prikazLinije.NapuniKesh(*m_pLinija);
}

void CRucnoZadavanjePromPozDlg::PosleIzmeneLinije()
{
    ZumirajLinijuSerije(1);
    if (m_prikazSipke.m_hWnd) m_prikazSipke.RequestRedraw();
}

// Shows the line's state and changes none of it, so handlers also call it after a refused entry to
// put the valid values back. Obavesti is passed on to the edit controls.
void CRucnoZadavanjePromPozDlg::OsveziSegment(bool obavesti)
{
    if (!m_edL.m_hWnd) return;
    const CLinijaSerije& l = *m_pLinija;
    if (l.GetSegmenteLS().GetSize() == 0) return;
    const int k = TekuciSegment();
    const int d = Decimale();
    // A percentage is shown with two decimals, a length with the number that suits the drawing
    // unit. The format is set before the value so that the value is written with it.
    m_edL.SetFormat(CEditDoubleWithRange::Fixed, m_bProcentualno ? 2 : d, obavesti);
    m_edL.SetValue(l.GetDuzinaSegmenta(k, m_bProcentualno, Tol()), obavesti);
    m_edE.SetValue(l.GetSegmenteLS()[k].GetRazmak(), obavesti);
    if (CWnd* razmak = GetDlgItem(kRazmak)) razmak->SetWindowText(TekstEfektivnogRazmaka(l, k, d));
    m_edN.SetValue(Grupe::PrikazaniBrojKomada(l, k), obavesti);
    if (CWnd* iskljucene = GetDlgItem(kIskljucene))
    {
        const CSegmentLinijeSerije& s = l.GetSegmenteLS()[k];
        // With no bars in the segment there are no excluded ones to report, so the label is
        // cleared.
        iskljucene->SetWindowText(s.ImaNulaKomada() ? CString() : Grupe::TekstIskljucenihSipki(s));
    }
}

void CRucnoZadavanjePromPozDlg::OsveziSumuL()
{
    if (!m_edSumaL.m_hWnd) return;
    m_stSumaL.SetWindowText(L"#gS#g L =");
    m_edSumaL.SetValue(m_pLinija->GetSumaLzaDlg(Tol()), false);
}

// Fills the four fields from the law of the bar segment chosen in the preview. They are emptied
// and disabled when that segment has no law, and enabled again as soon as one with a law is
// chosen.
void CRucnoZadavanjePromPozDlg::OsveziZakon(bool obavesti)
{
    if (!m_edDsp.m_hWnd) return;
    if (CWnd* naslov = GetDlgItem(kNaslovDsp)) naslov->SetWindowText(gPyLang.Do(L"Dsp="));
    const CFunkcijaSegmenta* f = m_pRadna->GetFunSeg(m_prikazSipke.DajTekuciSegment());
    CEditDoubleWithRange* polja[4] = {&m_edDsp, &m_edDsk, &m_edFna, &m_edFnb};
    for (int i = 0; i < 4; ++i)
    {
        // A segment whose length comes from the drawing has no law to edit.
        if (f)
            polja[i]->SetValue(i == 0   ? f->GetDsp()
                               : i == 1 ? f->GetDsk()
                               : i == 2 ? f->GetFna()
                                        : f->GetFnb(),
                               obavesti);
        else
            polja[i]->SetEmpty(obavesti);
        polja[i]->EnableWindow(f != nullptr);
    }
}

// Applies the typed segment length. The percentage is turned into a length first, so the
// comparison and the change below work in drawing units in both modes.
void CRucnoZadavanjePromPozDlg::NaL()
{
    const int k = TekuciSegment();
    const int n = static_cast<int>(m_pLinija->GetSegmenteLS().GetSize());
    double vrednost = m_edL.GetValue();
    if (m_bProcentualno)
    {
        // A single segment is the whole line, so its share cannot be anything but 100 percent; the
        // entry is dropped and the field restored.
        if (n == 1)
        {
            OsveziSegment(true);
            return;
        }
        vrednost *= m_pLinija->GetSumaL(Tol(), 0) / 100.0;
    }
    // Leaving the field without a real change must not rebuild the line, so differences within the
    // tolerance are ignored.
    if (CToler::Razliciti(vrednost, m_pLinija->GetDuzinaSegmenta(k, 0, Tol()), Tol()))
    {
        // The change is tried on a copy, so a refused length leaves m_pLinija and the working
        // position as they were.
        CLinijaSerije kopija(*m_pLinija);
        if (kopija.SetDuzinaSegmenta(k, vrednost, 0, 0.0, Tol()))
        {
            UcitajLiniju(kopija);
            PosleIzmeneLinije();
            OsveziSumuL();
        }
    }
    OsveziSegment(true);
}

// SaRazmakom builds the changed line in nova and answers whether there is something to apply. The
// refresh at the end runs in both cases, so a refused spacing is replaced by the current one.
void CRucnoZadavanjePromPozDlg::NaE()
{
    CLinijaSerije nova;
    if (Grupe::SaRazmakom(*m_pLinija, TekuciSegment(), m_edE.GetValue(), nova))
    {
        UcitajLiniju(nova);
        PosleIzmeneLinije();
    }
    OsveziSegment(true);
}

// Works like NaE, with the number of bars in place of the spacing.
void CRucnoZadavanjePromPozDlg::NaN()
{
    CLinijaSerije nova;
    if (Grupe::SaBrojemKomada(*m_pLinija, TekuciSegment(), m_edN.GetValue(), nova))
    {
        UcitajLiniju(nova);
        PosleIzmeneLinije();
    }
    OsveziSegment(true);
}

// Adds or removes a segment at the current one. On refusal nothing is touched, the fields
// included.
void CRucnoZadavanjePromPozDlg::NaDodajBrisi(bool dodaj)
{
    CLinijaSerije kopija(*m_pLinija);
    int novi = 0;
    const int k = TekuciSegment();
    if (!(dodaj ? kopija.DodajSegment(k, novi, 0, Tol()) : kopija.BrisiSegment(k, novi, 0, Tol()))) return;
    UcitajLiniju(kopija);
    if (m_prikazSipke.m_hWnd) m_prikazSipke.RequestRedraw();
    // The selection must follow UcitajLiniju, because the index in novi refers to the new line.
    // The segment fields are refreshed last, as they depend on this selection.
    m_prikazLinije.IzaberiSegment(novi);
    ZumirajLinijuSerije(1);
    OsveziSumuL();
    OsveziSegment(true);
}

// Changes the length of the whole line. An entry that KaoPrikazano takes for the value already
// shown is skipped, so leaving the field does not stretch the line to a rounded number.
void CRucnoZadavanjePromPozDlg::NaSumuL()
{
    const double v = m_edSumaL.GetValue();
    if (Grupe::KaoPrikazano(m_edSumaL, m_pLinija->GetSumaLzaDlg(Tol()), v)) return;
    CLinijaSerije kopija(*m_pLinija);
    if (!kopija.SetDuzinaSerije(v, ASerija::VertGabKote(5, 1.0), Tol(), 0))
    {
        OsveziSumuL();
        return;
    }
    UcitajLiniju(kopija);
    PosleIzmeneLinije();
    OsveziSumuL();
    OsveziSegment(true);
}

// Applies one of the four law values of the current bar segment. The law is replaced as a whole,
// from the typed value, the other three old ones and the unchanged length.
void CRucnoZadavanjePromPozDlg::NaZakon(int id)
{
    const int j = m_prikazSipke.DajTekuciSegment();
    const CFunkcijaSegmenta* f = m_pRadna->GetFunSeg(j);
    if (!f) return;
    CEditDoubleWithRange& polje = id == kDsp   ? m_edDsp
                                  : id == kDsk ? m_edDsk
                                  : id == kFna ? m_edFna
                                               : m_edFnb;
    const double uneto = polje.GetValue();
    const double staro = id == kDsp   ? f->GetDsp()
                         : id == kDsk ? f->GetDsk()
                         : id == kFna ? f->GetFna()
                                      : f->GetFnb();
    // The old value is passed through the field and read back, so the comparison is made with it
    // as the field returns it. If that equals the entry, nothing was changed and the law keeps its
    // full precision.
    polje.SetValue(staro, false);
    if (polje.m_hWnd) polje.ValidateAndStoreDataFromGUI();
    if (polje.GetValue() == uneto) return;

    CFunkcijaSegmenta nova;
    // Both steps must accept: Init has to find the four values possible for this length, and the
    // working position has to take the law. Otherwise the field returns to the old value.
    const bool prihvacena =
        nova.Init(id == kDsp ? uneto : f->GetDsp(), id == kDsk ? uneto : f->GetDsk(),
                  id == kFna ? uneto : f->GetFna(), id == kFnb ? uneto : f->GetFnb(), f->GetL(), Tol()) &&
        m_pRadna->SetFunSeg(j, nova);
    polje.SetValue(prihvacena ? uneto : staro, true);
    if (m_prikazSipke.m_hWnd) m_prikazSipke.SetZoomAllGabarit(1);
}

// An entry takes effect when its field loses focus. The series count goes straight to the working
// position; zero there makes OnOK turn to the constant form.
void CRucnoZadavanjePromPozDlg::OnEditNKillFocus(int id)
{
    switch (id)
    {
    case kL:
        NaL();
        break;
    case kE:
        NaE();
        break;
    case kN:
        NaN();
        break;
    case kSumaL:
        NaSumuL();
        break;
    case kDsp:
    case kDsk:
    case kFna:
    case kFnb:
        NaZakon(id);
        break;
    case kBrojSerija:
        m_pRadna->SetBrojSerijaZaRucnoPravljene(m_edBrojSerija.GetValue());
        break;
    default:
        break;
    }
}

BOOL CRucnoZadavanjePromPozDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED) switch (LOWORD(wParam))
        {
        case kProcentualno:
            // The check box has already flipped when the click arrives, so its state must be read
            // into m_bProcentualno before the length is shown again.
            UpdateData(TRUE);
            OsveziSegment(true);
            return TRUE;
        case kDodaj:
            NaDodajBrisi(true);
            return TRUE;
        case kBrisi:
            NaDodajBrisi(false);
            return TRUE;
        default:
            break;
        }
    return CDialog::OnCommand(wParam, lParam);
}

// The first law that is missing or not constant ends the search. A position without segments
// counts as constant.
bool CRucnoZadavanjePromPozDlg::SveFunkcijeKonstantne() const
{
    for (int j = 0; j < m_pRadna->GetBrojFunSeg(); ++j)
    {
        const CFunkcijaSegmenta* f = m_pRadna->GetFunSeg(j);
        if (!f || !f->Konstantna()) return false;
    }
    return true;
}

// Writes the working position to the drawing, and is the place where the kind of the position is
// decided. A positive series count makes or keeps it variable, while zero turns a variable one
// constant if the manager allows it. A constant position with zero series is left alone.
void CRucnoZadavanjePromPozDlg::OnOK()
{
    UpdateData(TRUE);
    // The kind is read from the drawing, not from the working copy, which was already given a line
    // by the constructor. The position is closed again before a conversion or the write below
    // opens it.
    bool konstantna = true;
    {
        CBaseManager mgr;
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_idPozicija));
        if (p)
        {
            konstantna = p->Konstantna() != 0;
            mgr.closeobj(p);
        }
    }
    const int n = m_pRadna->GetBrojSerijaZaRucnoPravljene();
    CId rezultat = m_idPozicija;
    if (n > 0)
    {
        // With every law constant the bars would not differ in length, so the user is asked first.
        // Any answer but OK returns to the open dialog with nothing written.
        if (SveFunkcijeKonstantne() &&
            CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Svi segmenti su iste duzine"),
                                            ZA_PREVOD(L"Upozorenje"), MB_OKCANCEL) != IDOK)
            return;
        if (konstantna)
            rezultat =
                CManagerZaPromenuVarijabilnostiPozicija::KonstantnaUPromenljivu(m_idPozicija, m_pRadna.get());
        else
        {
            CBaseManager mgr;
            // An already variable position keeps its id and just takes over the edited content, so
            // rezultat stays the original id.
            if (auto* v = dynamic_cast<CVarPozicijaSipke*>(mgr.getobjW(m_idPozicija)))
            {
                v->PrekopirajBitneClanove(m_pRadna.get());
                mgr.closeobj(v);
            }
        }
    }
    else if (!konstantna &&
             CManagerZaPromenuVarijabilnostiPozicija::VarijabilnaPozicijaMozeDaPostaneKonstantna(m_idPozicija,
                                                                                                 CId(), 0))
        rezultat = CManagerZaPromenuVarijabilnostiPozicija::PromenljivaUKonstantnu(m_idPozicija, CId());
    // A conversion the drawing refused leaves the position as it was.
    if (rezultat.IsNull()) rezultat = m_idPozicija;
    m_idRezultat = rezultat;
    EndDialog(IDOK);
}
