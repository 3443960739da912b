/*
 * Lets the user lay out the bars of a chosen position along a polyline or a circle, with offsets,
 * bar count and spacing per segment, a preview, a dimension style and a comment. The edits live in
 * m_podaci, a working copy that Pokreni takes from the caller and hands back on OK; the preview is
 * given a pointer to that same copy. When a field loses the focus, its value goes into the line,
 * and PopuniVrednosti then reads the line back into the fields. The controls are filled once by
 * PopuniSadrzaj, at opening or when a suitable position is first created from the dialog.
 */
#include "cmdsections/DlgDuzLinije.h"
#include "cmdsections/KontroleDijalogaPreseka.h"
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/formworks/DlgPrikazEntiteta.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "command/core/KomboOplataIStilova.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BazaKomentara.h"
#include "settingsdialogs/StilKoteIzDijaloga.h"
#include "uicontrols/ResourceScope.h"

#include <memory>

// Static, so the value outlives a single dialog; SpecifikacijaPoPoziciji hands it to the shared
// helper each time it runs.
bool CDlgDuzLinije::s_bZapamcenaSpecifikacija = false;
HINSTANCE CDlgDuzLinije::s_hModul = nullptr;

namespace
{
typedef CDlgDuzLinije Dlg;
typedef CLinijaPoprecnogPreseka L;

const wchar_t* const kTipovi[] = {ZA_PREVOD(L"Zvezdasto"), ZA_PREVOD(L"Paralelno"), ZA_PREVOD(L"Pojedinacno"),
                                  ZA_PREVOD(L"Nepovezano"), ZA_PREVOD(L"Bez kote")};
const wchar_t* const kSadrzaji[] = {ZA_PREVOD(L"Geometrija pozicije"), ZA_PREVOD(L"Geometrija linije"),
                                    ZA_PREVOD(L"Sipke iz izabrane oplate"), ZA_PREVOD(L"Sve sipke")};

// Every edit of the offsets and the segment with its label, in the order of the dialog.
struct SPolje
{
    int polje;
    int natpis;
    // Whether the field also applies to a circle. Four of the seven do: the common offset, the
    // segment length, the count and the spacing.
    bool krug;
};
// The label ids must match those given to Natpis in RegistrujResurse, because PrikaziPoljaRezima
// shows and hides each label by this table.
const SPolje kPolja[] = {
    {Dlg::kOfset, 1131, true},          {Dlg::kOfsetPocetak, 1076, false},  {Dlg::kOfsetKraj, 1077, false},
    {Dlg::kOfsetSegmenta, 1078, false}, {Dlg::kDuzinaSegmenta, 1081, true}, {Dlg::kBrojKomada, 1079, true},
    {Dlg::kRazmak, 1080, true},
};

CString TekstKomboa(const CComboBox& cb)
{
    CString t;
    cb.GetWindowText(t);
    return t;
}

// The template with OK and Cancel where the dialog has them.
class CSablonDuzLinije : public CSablonDijaloga
{
public:
    using CSablonDijaloga::CSablonDijaloga;
    void Natpis(int id, const wchar_t* tekst, int x, int y, int w)
    {
        Dodaj({L"Static", tekst, id, WS_CHILD | WS_VISIBLE | SS_RIGHT, 0, RECT{x, y, w, 8}});
    }
    // A group box with an id, behind the controls like the others.
    void Grupa(int id, int x, int y, int w, int h)
    {
        m_grupe.push_back({L"Button", L"", id, WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0, RECT{x, y, w, h}});
    }
    // Has to be the last call on the template: it appends the collected group boxes behind all the
    // other controls and then registers the result.
    void Zavrsi(HINSTANCE module)
    {
        // The default button is created without WS_VISIBLE. OnCommand answers its id with TRUE and
        // does nothing else, so pressing Enter in a field does not close the dialog through it.
        Dodaj({L"Button", L"DEF", Dlg::kDef, WS_CHILD | BS_DEFPUSHBUTTON, 0, RECT{475, 229, 18, 14}});
        DodajDugme(IDOK, L"OK", 467, 270, 54, 16);
        DodajDugme(IDCANCEL, L"Cancel", 531, 270, 54, 16);
        m_sablon.items.insert(m_sablon.items.end(), m_grupe.begin(), m_grupe.end());
        ui::RegisterDialogTemplates(module, &m_sablon, 1);
    }
};
} // namespace

void CDlgDuzLinije::RegistrujResurse(HINSTANCE module)
{
    // Kept for Prikazi, which needs the module's resources first in the search, so registration
    // must come before the first run.
    s_hModul = module;
    CSablonDuzLinije s(IDD, ZA_PREVOD(L"Poprecni presek - Duz linije"), 590, 294, 50);
    s.DodajKombo(kOplata, 16, 16, 180);
    s.DodajDugme(kListaOplata, L"", 201, 15, 16, 14, 0);
    // The placeholder of the picker's grid.
    s.Dodaj({L"Static", L"", kPozicije, WS_CHILD, 0, RECT{9, 43, 213, 135}});
    s.DodajDugme(kTipska, ZA_PREVOD(L"Tipska sipka"), 9, 185, 91, 16);
    s.DodajPotvrdu(kSpecifikacija, ZA_PREVOD(L"Specifikacija"), 121, 189, 93, BS_AUTOCHECKBOX);
    s.DodajKombo(kKomentar, 15, 219, 143, CBS_DROPDOWN);
    s.DodajDugme(kIzgled, L"", 187, 218, 16, 14);
    s.DodajPregled(kPregledStila, 15, 250, 103, 33);
    s.DodajKombo(kStilKote, 124, 253, 93);
    s.DodajDugme(kStilovi, L"", 123, 270, 16, 14);
    s.DodajKombo(kSadrzaj, 231, 13, 230);
    s.DodajPregled(kPregled, 231, 30, 230, 207);
    s.DodajKombo(kTipKotiranja, 243, 251, 89);
    s.Natpis(1131, ZA_PREVOD(L"a ="), 478, 38, 41);
    s.DodajPolje(kOfset, 522, 36);
    s.Natpis(1076, ZA_PREVOD(L"a poc ="), 476, 53, 44);
    s.DodajPolje(kOfsetPocetak, 522, 51);
    s.Natpis(1077, ZA_PREVOD(L"a kraj ="), 476, 68, 44);
    s.DodajPolje(kOfsetKraj, 522, 66);
    s.Natpis(1078, ZA_PREVOD(L"a seg ="), 476, 82, 44);
    s.DodajPolje(kOfsetSegmenta, 522, 81);
    s.Natpis(1081, ZA_PREVOD(L"L seg ="), 476, 96, 44);
    s.DodajPolje(kDuzinaSegmenta, 522, 95);
    s.Natpis(1079, ZA_PREVOD(L"n ="), 476, 121, 16);
    s.DodajPolje(kBrojKomada, 496, 119, 40);
    s.DodajTekst(kIskljuceni, L"$$N", 540, 121, 40);
    s.Natpis(1080, ZA_PREVOD(L"e ="), 476, 135, 16);
    s.DodajPolje(kRazmak, 496, 134, 40);
    s.DodajTekst(kStvarniRazmak, L"$$E", 540, 135, 40);
    s.DodajGrupu(ZA_PREVOD(L"Oplata"), 9, 6, 213, 29);
    s.Grupa(kGrupaOfseta, 470, 27, 110, 87);
    s.DodajGrupu(L"", 112, 180, 112, 23);
    s.DodajGrupu(ZA_PREVOD(L"Komentar"), 9, 208, 157, 30);
    s.DodajGrupu(ZA_PREVOD(L"Izgled"), 172, 208, 50, 30);
    s.DodajGrupu(ZA_PREVOD(L"Stil kotiranja"), 9, 241, 213, 48);
    s.DodajGrupu(ZA_PREVOD(L"Tip kotiranja"), 232, 241, 112, 30);
    s.Zavrsi(module);
}

CDlgDuzLinije::CDlgDuzLinije(CWnd* parent)
    : CDialog(IDD, parent), m_fnIzgled(gfnStartDlgPrikazEntitetaIzDijaloga),
      m_fnStilovi(gfnStartDlgStilKoteIzDijaloga), m_fnListaOplata(gfnStartDlgPozicijeIzDijaloga),
      m_biracStila(kStilKote, kPregledStila, this), m_biracPozicije(this, kOplata, kPozicije, kTipska)
{
}

// Some incoming values do not survive the opening: PopuniSadrzaj replaces the position and the
// dimension style and sets the offsets to 0, while the dimension type is shown as given. On Cancel
// podaci is left as it was.
bool CDlgDuzLinije::Pokreni(CPodaciDuzLinije& podaci)
{
    auto dlg = std::make_unique<CDlgDuzLinije>();
    dlg->m_podaci = podaci;
    if (dlg->Prikazi() != IDOK) return false;
    podaci = dlg->m_podaci;
    return true;
}

INT_PTR CDlgDuzLinije::Prikazi()
{
    // The scope must stay alive until DoModal returns, since the dialog is created inside that
    // call.
    CResourceScope resursi(s_hModul);
    return DoModal();
}

void CDlgDuzLinije::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOK);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kStilovi, m_btnStilovi);
    DDX_Control(dx, kListaOplata, m_btnOplate);
    DDX_Control(dx, kIzgled, m_btnIzgled);
    DDX_Control(dx, kSadrzaj, m_cbSadrzaj);
    DDX_Control(dx, kKomentar, m_cbKomentar);
    DDX_Control(dx, kTipKotiranja, m_cbTip);
    DDX_Control(dx, kPregled, m_pregled);
    DDX_Control(dx, kOfset, m_edOfset);
    DDX_Control(dx, kOfsetPocetak, m_edOfsetPocetak);
    DDX_Control(dx, kOfsetKraj, m_edOfsetKraj);
    DDX_Control(dx, kOfsetSegmenta, m_edOfsetSegmenta);
    DDX_Control(dx, kDuzinaSegmenta, m_edDuzinaSegmenta);
    DDX_Control(dx, kBrojKomada, m_edBrojKomada);
    DDX_Control(dx, kRazmak, m_edRazmak);
    m_biracStila.DoDataExchange(dx);
    m_biracPozicije.DoDataExchange(dx);
}

void CDlgDuzLinije::Omoguci(int id, bool da)
{
    // An id without a control is skipped, so the id lists can be walked without checks at the
    // call.
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(da);
}

void CDlgDuzLinije::Vidljivo(int id, bool da)
{
    if (CWnd* w = GetDlgItem(id)) w->ShowWindow(da ? SW_SHOW : SW_HIDE);
}

CEditDoubleWithRange* CDlgDuzLinije::Polje(int id)
{
    switch (id)
    {
    case kOfset:
        return &m_edOfset;
    case kOfsetPocetak:
        return &m_edOfsetPocetak;
    case kOfsetKraj:
        return &m_edOfsetKraj;
    case kOfsetSegmenta:
        return &m_edOfsetSegmenta;
    case kDuzinaSegmenta:
        return &m_edDuzinaSegmenta;
    case kRazmak:
        return &m_edRazmak;
    // The bar count has no entry here, so it yields null; PrikaziPoljaRezima deals with that field
    // before it asks for a pointer.
    default:
        return nullptr;
    }
}

int CDlgDuzLinije::Rezim() const
{
    // The window test covers a call before the combo is attached. Any content other than the line
    // geometry counts as no mode, which hides the offset and segment fields even if a line exists.
    if (!m_cbSadrzaj.m_hWnd || m_cbSadrzaj.GetCurSel() != CEditWithCmndGCDuzLinije::kGeometrijaLinije)
        return kRezimBez;
    switch (m_podaci.m_linija.TipGeometrije())
    {
    case L::ePoliLinija:
        return kRezimPoliLinija;
    case L::eKruznica:
        return kRezimKrug;
    default:
        return kRezimBez;
    }
}

// Gives an index that can be used on the line without further checks, or -1. The preview's
// selection is tested against the line's segment count; a circle has just segment 0.
int CDlgDuzLinije::TekuciSegment() const
{
    switch (m_podaci.m_linija.TipGeometrije())
    {
    case L::ePoliLinija:
    {
        const int i = m_pregled.IzabraniSegment();
        return i >= 0 && i < m_podaci.m_linija.BrojSegmenata() ? i : -1;
    }
    case L::eKruznica:
        return 0;
    default:
        return -1;
    }
}

int CDlgDuzLinije::PrikazaniBroj(int sacuvani) const
{
    // A circle stores one bar more than it shows, as if the closing point were counted twice: 13
    // stored is shown as 12. BrojKomada adds the one back, so the two must change together.
    return m_podaci.m_linija.TipGeometrije() == L::eKruznica ? sacuvani - 1 : sacuvani;
}

BOOL CDlgDuzLinije::OnInitDialog()
{
    // Must be cleared before PopuniSadrzaj, which returns at once when the flag is set.
    m_bInicijalizovan = false;
    CIkoneDijaloga::Otvori(*this, 1, m_btnOK, m_btnCancel);
    CIkoneDijaloga::StiloviOplateIzgled(m_btnStilovi, m_btnOplate, m_btnIzgled);
    // The preview needs its data and its receiver before PopuniSadrzaj, which already refreshes
    // it.
    m_pregled.PostaviPodatke(&m_podaci);
    m_pregled.PostaviPrimaoca(this);
    PopuniSadrzaj(CBiracOplateIPozicije::ImaLiPogodnihPozicija() != 0);
    return TRUE;
}

void CDlgDuzLinije::PopuniSadrzaj(bool omoguci)
{
    // The full fill happens once. A call with omoguci false leaves the flag unset, so a later call
    // with true can still do it; after that, further calls return here and cannot wipe what the
    // user entered.
    if (m_bInicijalizovan) return;
    m_biracStila.Enable(omoguci);
    // IDCANCEL is not in the list, so the dialog can be left even when there is no suitable
    // position.
    for (int id : {(int)kSadrzaj, (int)kKomentar, (int)kTipKotiranja, (int)kSpecifikacija, (int)kStilovi,
                   (int)kListaOplata, (int)IDOK})
        Omoguci(id, omoguci);
    for (const SPolje& p : kPolja)
        Omoguci(p.polje, omoguci);
    Vidljivo(kIskljuceni, omoguci);
    Vidljivo(kStvarniRazmak, omoguci);
    if (!omoguci)
    {
        m_biracPozicije.OnInitDialog(CId(), true);
        return;
    }

    m_biracPozicije.OnInitDialog(CId(), true);
    m_podaci.m_idPozicije = m_biracPozicije.PozicijaId();
    m_biracStila.OnInitDialog();
    m_biracStila.PostaviStil(nullptr);
    m_podaci.m_strStilKotiranja = m_biracStila.UzmiIzabraniStil();

    m_cbSadrzaj.ResetContent();
    for (const wchar_t* t : kSadrzaji)
        m_cbSadrzaj.AddString(gPyLang.Do(t));
    m_cbSadrzaj.SetCurSel(CEditWithCmndGCDuzLinije::kGeometrijaLinije);
    CKontroleDijalogaPreseka::PopuniKomentare(m_cbKomentar);
    m_cbTip.ResetContent();
    for (const wchar_t* t : kTipovi)
        m_cbTip.AddString(gPyLang.Do(t));
    m_cbTip.SetCurSel(m_podaci.m_nTipKotiranja);
    CheckDlgButton(kSpecifikacija, BST_UNCHECKED);

    // The order counts: this step zeroes the visible fields, the line's offsets are then set to 0,
    // and PopuniVrednosti finally shows what the line holds.
    PrikaziPoljaRezima();
    m_podaci.m_linija.PostaviOfsetSve(0.0);
    PopuniVrednosti();
    OsveziUzorakStila();
    OsveziPregled(true);
    SpecifikacijaPoPoziciji();
    m_bInicijalizovan = true;
}

void CDlgDuzLinije::PrikaziPoljaRezima()
{
    const int rezim = Rezim();
    for (const SPolje& p : kPolja)
    {
        const bool vidljivo = rezim == kRezimPoliLinija || (rezim == kRezimKrug && p.krug);
        if (vidljivo)
        {
            // The zeros are only a start value and do not reach the line. Each caller follows with
            // PopuniVrednosti, which puts the real values back.
            if (p.polje == kBrojKomada)
                m_edBrojKomada.SetValue(0);
            else if (CEditDoubleWithRange* e = Polje(p.polje))
                e->SetValue(0.0);
        }
        Vidljivo(p.polje, vidljivo);
        Vidljivo(p.natpis, vidljivo);
        // Hidden fields are disabled as well, so the Tab key cannot stop in them.
        Omoguci(p.polje, vidljivo);
    }
    Vidljivo(kIskljuceni, rezim != kRezimBez);
    Vidljivo(kStvarniRazmak, rezim != kRezimBez);
    Vidljivo(kGrupaOfseta, rezim != kRezimBez);
}

void CDlgDuzLinije::PopuniVrednosti()
{
    const CLinijaPoprecnogPreseka& l = m_podaci.m_linija;
    const int i = TekuciSegment();
    switch (l.TipGeometrije())
    {
    case L::ePoliLinija:
        // The common offset is shown only when the offsets agree. Otherwise the field is left
        // empty, and Ofset ignores an empty field, so passing through it does not level offsets
        // that were set one by one.
        if (l.DaLiSuSviOfsetiIsti())
            m_edOfset.SetValue(l.DajOfsetPocetak());
        else
            m_edOfset.SetEmpty();
        m_edOfsetPocetak.SetValue(l.DajOfsetPocetak());
        m_edOfsetKraj.SetValue(l.DajOfsetKraj());
        if (i >= 0) m_edOfsetSegmenta.SetValue(l.DajOfsetSegmenta(i));
        if (i >= 0) m_edDuzinaSegmenta.SetValue(l.DuzinaSegmenta(i));
        // Only the first and last segments can change length, because DuzinaSegmenta does it by
        // moving the start or end offset. An inner segment has neither.
        Omoguci(kDuzinaSegmenta, Rezim() == kRezimPoliLinija && (i == 0 || i == l.BrojSegmenata() - 1));
        break;
    case L::eKruznica:
        m_edOfset.SetValue(l.DajOfsetSegmenta(0));
        m_edDuzinaSegmenta.SetValue(l.DuzinaSegmenta(0));
        Omoguci(kDuzinaSegmenta, false);
        break;
    default:
        m_edDuzinaSegmenta.SetEmpty();
        Omoguci(kDuzinaSegmenta, false);
        break;
    }
    CString iskljuceni, stvarni;
    if (i >= 0)
    {
        const CSegmentLinijeSerije& s = l.DajSegment(i);
        const int n = PrikazaniBroj(s.GetBrojKomada());
        m_edBrojKomada.SetValue(n);
        m_edRazmak.SetValue(s.GetRazmak());
        // One bar on a polyline, or none on a circle, has no spacing to show.
        const int delilac = l.TipGeometrije() == L::eKruznica ? n : n - 1;
        // Bars on an open segment have one gap fewer than bars, while on a circle the gaps equal
        // the bars shown. For a length of 2.00 and 5 bars, the polyline gives (0.50) and the
        // circle (0.40).
        if (delilac > 0) stvarni.Format(L"(%.2f)", l.DuzinaSegmenta(i) / delilac);
        // Excluded bars appear as a negative number, so 2 of them read -2; with none the text
        // stays empty.
        if (const int k = s.GetBrojIskljucenihSipkiIzBroja()) iskljuceni.Format(L"%d", -k);
    }
    else
    {
        m_edBrojKomada.SetEmpty();
        m_edRazmak.SetEmpty();
    }
    // Written even when empty, which clears the template's placeholder text and the values of the
    // segment shown before.
    SetDlgItemText(kIskljuceni, iskljuceni);
    SetDlgItemText(kStvarniRazmak, stvarni);
}

void CDlgDuzLinije::OsveziUzorakStila()
{
    // With no segment to count, the style sample is drawn with 3 bars.
    m_biracStila.m_nBrojKomada = m_edBrojKomada.IsEmpty() ? 3 : m_edBrojKomada.GetValue();
    m_biracStila.m_strKomentar = m_podaci.m_strKomentar;
    m_biracStila.AzurirajPreview();
}

void CDlgDuzLinije::OsveziPregled(bool zoom)
{
    // Without a position the preview keeps the formwork, position and content it was last given,
    // and is only redrawn.
    if (!m_biracPozicije.PozicijaId().IsNull())
    {
        m_pregled.PostaviOplatu(m_biracPozicije.OplataId());
        m_pregled.PostaviPoziciju(m_biracPozicije.PozicijaId());
        m_pregled.PostaviSadrzaj(m_cbSadrzaj.GetCurSel());
    }
    // Refreshes may be asked for while the preview has no window; the data set above is kept and
    // only the drawing is skipped.
    if (!m_pregled.m_hWnd) return;
    if (zoom)
        m_pregled.SetZoomAllGabarit(1);
    else
        m_pregled.RequestRedraw();
}

void CDlgDuzLinije::SpecifikacijaPoPoziciji()
{
    CKontroleDijalogaPreseka::SpecifikacijaPoPoziciji(
        *this, kSpecifikacija, m_biracPozicije.PozicijaKonstantna(), s_bZapamcenaSpecifikacija);
}

void CDlgDuzLinije::Ofset()
{
    CLinijaPoprecnogPreseka& l = m_podaci.m_linija;
    if (m_edOfset.IsEmpty()) return;
    l.PostaviOfsetSve(m_edOfset.GetValue());
}

void CDlgDuzLinije::DuzinaSegmenta()
{
    CLinijaPoprecnogPreseka& l = m_podaci.m_linija;
    const int i = TekuciSegment();
    if (l.TipGeometrije() != L::ePoliLinija || i < 0 || m_edDuzinaSegmenta.IsEmpty()) return;
    // The wanted change in length is turned into a change of offset. If the segment measures 5.0
    // and 4.6 is typed, d is 0.4 and a start offset of 0.1 becomes 0.5; a longer value gives a
    // negative d and reduces the offset.
    const double d = l.DuzinaSegmenta(i) - m_edDuzinaSegmenta.GetValue();
    if (d == 0.0) return;
    // On a line of a single segment this branch wins, so the change goes to the start offset and
    // the end offset stays.
    if (i == 0)
        l.PostaviOfsetPocetak(l.DajOfsetPocetak() + d);
    else if (i == l.BrojSegmenata() - 1)
        l.PostaviOfsetKraj(l.DajOfsetKraj() + d);
}

void CDlgDuzLinije::BrojKomada()
{
    CLinijaPoprecnogPreseka& l = m_podaci.m_linija;
    const int i = TekuciSegment();
    if (i < 0 || m_edBrojKomada.IsEmpty()) return;
    CSegmentLinijeSerije s = l.DajSegment(i);
    const int n = m_edBrojKomada.GetValue();
    // Compares in shown numbers, so leaving the field unchanged does nothing. On a circle that
    // shows 12 and stores 13, typing 10 stores 11.
    if (n == PrikazaniBroj(s.GetBrojKomada())) return;
    const int sacuvani = l.TipGeometrije() == L::eKruznica ? n + 1 : n;
    // Works on a copy of the segment, which goes into the line only if the count is accepted for
    // this length and minimum. After a refusal the caller's PopuniVrednosti puts the old count
    // back in the field.
    if (s.SetBrojKomada(sacuvani, l.DuzinaSegmenta(i), l.MinBrojKomadaSegmenta(i))) l.PostaviSegment(i, s);
}

void CDlgDuzLinije::Razmak()
{
    CLinijaPoprecnogPreseka& l = m_podaci.m_linija;
    const int i = TekuciSegment();
    if (i < 0 || m_edRazmak.IsEmpty()) return;
    CSegmentLinijeSerije s = l.DajSegment(i);
    const double e = m_edRazmak.GetValue();
    if (e == s.GetRazmak()) return;
    if (!s.SetRazmak(e, l.DuzinaSegmenta(i), l.MinBrojKomadaSegmenta(i))) return;
    l.PostaviSegment(i, s);
    // Remembered only after the segment accepted it, so a refused spacing does not replace the
    // last good one. Being static, it is shared beyond this dialog.
    CLinijaPoprecnogPreseka::gm_dPoslednjiZadatRazmak = e;
}

void CDlgDuzLinije::OnEditNKillFocus(int id)
{
    const CLinijaPoprecnogPreseka& l = m_podaci.m_linija;
    switch (id)
    {
    case kOfset:
        Ofset();
        break;
    case kOfsetPocetak:
        if (!m_edOfsetPocetak.IsEmpty() && m_edOfsetPocetak.GetValue() != l.DajOfsetPocetak())
            m_podaci.m_linija.PostaviOfsetPocetak(m_edOfsetPocetak.GetValue());
        break;
    case kOfsetKraj:
        if (!m_edOfsetKraj.IsEmpty() && m_edOfsetKraj.GetValue() != l.DajOfsetKraj())
            m_podaci.m_linija.PostaviOfsetKraj(m_edOfsetKraj.GetValue());
        break;
    case kOfsetSegmenta:
    {
        const int i = m_pregled.IzabraniSegment();
        if (!m_edOfsetSegmenta.IsEmpty() && i >= 0 && i < l.BrojSegmenata() &&
            m_edOfsetSegmenta.GetValue() != l.DajOfsetSegmenta(i))
            m_podaci.m_linija.PostaviOfsetSegmenta(i, m_edOfsetSegmenta.GetValue());
        break;
    }
    case kDuzinaSegmenta:
        DuzinaSegmenta();
        break;
    case kBrojKomada:
        BrojKomada();
        break;
    case kRazmak:
        Razmak();
        break;
    default:
        // An unknown id leaves before the refresh below, since nothing in the line can have
        // changed.
        return;
    }
    // The line may have refused the value, and one change can affect other fields, as a new offset
    // does the length, so all of them are read again.
    PopuniVrednosti();
    OsveziUzorakStila();
    OsveziPregled(false);
}

void CDlgDuzLinije::Izgled()
{
    // Without a picker, or when it reports no choice, the parameters in m_podaci stay as they were
    // and nothing is saved.
    if (!m_fnIzgled ||
        !m_fnIzgled(g_parametriIzgledaSipkePopPresek, CParametriPrikazaEntiteta::evpPoprecniPresek))
        return;
    if (m_pregled.m_hWnd) m_pregled.RequestRedraw();
    m_podaci.m_parametriPrikaza = g_parametriIzgledaSipkePopPresek;
    CParametriPrikazaEntiteta::SnimiUReg(CParametriPrikazaEntiteta::evpPoprecniPresek);
}

void CDlgDuzLinije::Stilovi()
{
    if (CKontroleDijalogaPreseka::IzaberiStil(m_fnStilovi, m_biracStila, m_podaci.m_strStilKotiranja))
        OsveziUzorakStila();
}

void CDlgDuzLinije::ListaOplata()
{
    if (m_fnListaOplata) m_fnListaOplata();
    // The picker is filled again whatever the list dialog did, because the positions on offer may
    // have changed. Its selection may differ afterwards, so the position is taken over anew.
    m_biracPozicije.OnInitDialog(CId(), true);
    m_podaci.m_idPozicije = m_biracPozicije.PozicijaId();
}

BOOL CDlgDuzLinije::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    switch (id)
    {
    case kSadrzaj:
        if (kod != CBN_SELCHANGE) break;
        PrikaziPoljaRezima();
        PopuniVrednosti();
        OsveziUzorakStila();
        OsveziPregled(true);
        return TRUE;
    case kKomentar:
        // Text typed by hand is read when the combo loses the focus. At CBN_SELCHANGE the edit
        // part still holds the old text, so the chosen item is read from the list instead.
        if (kod == CBN_KILLFOCUS)
            m_podaci.m_strKomentar = TekstKomboa(m_cbKomentar);
        else if (kod == CBN_SELCHANGE && m_cbKomentar.GetCurSel() >= 0)
            m_cbKomentar.GetLBText(m_cbKomentar.GetCurSel(), m_podaci.m_strKomentar);
        else
            break;
        OsveziUzorakStila();
        return TRUE;
    case kIzgled:
        if (kod != BN_CLICKED) break;
        Izgled();
        return TRUE;
    case kStilovi:
        if (kod != BN_CLICKED) break;
        Stilovi();
        return TRUE;
    case kListaOplata:
        if (kod != BN_CLICKED) break;
        ListaOplata();
        return TRUE;
    case kDef:
        return TRUE;
    default:
        break;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgDuzLinije::Obavestenje_IzabranStil(EKlasaStilaKotiranja, int, CString naziv)
{
    m_podaci.m_strStilKotiranja = naziv;
}

void CDlgDuzLinije::Obavestenje_IzabranaOplata(CId)
{
    m_podaci.m_idPozicije = m_biracPozicije.PozicijaId();
    m_biracStila.m_idPozicije = m_podaci.m_idPozicije;
    // While no style is chosen, the sample is left alone; the preview and the specification box
    // still follow the new position.
    if (!m_biracStila.UzmiIzabraniStil().IsEmpty()) OsveziUzorakStila();
    OsveziPregled(true);
    SpecifikacijaPoPoziciji();
}

void CDlgDuzLinije::Obavestenje_IzabranaPozicija(CId const& pozicija)
{
    m_podaci.m_idPozicije = pozicija;
    m_biracStila.m_idPozicije = pozicija;
    m_biracStila.AzurirajPreview();
    OsveziPregled(true);
    SpecifikacijaPoPoziciji();
}

void CDlgDuzLinije::Obavestenje_StvorenaPogodnaOplata(CId, CId pozicija, CTransform const&)
{
    m_podaci.m_idPozicije = pozicija;
    // For a dialog that opened without a suitable position, this call enables and fills the
    // controls, and takes the position from the picker again. In a dialog already filled it
    // returns at once, and the position set above stands.
    PopuniSadrzaj(true);
}

void CDlgDuzLinije::Obavestenje_IzabranaTipskaSipka(CId, CId pozicija, CTransform const&)
{
    // The preview gets its position from the picker, not from m_podaci, so it can be refreshed
    // before the assignment below.
    OsveziPregled(true);
    m_podaci.m_idPozicije = pozicija;
    OsveziUzorakStila();
    SpecifikacijaPoPoziciji();
}

// The index passed in is not used: PopuniVrednosti asks the preview for its selection through
// TekuciSegment, which also checks the range.
void CDlgDuzLinije::Obavestenje_IzabranSegment(int)
{
    PopuniVrednosti();
    OsveziUzorakStila();
    if (m_pregled.m_hWnd) m_pregled.RequestRedraw();
}

void CDlgDuzLinije::OnOK()
{
    // An unsuitable position keeps the dialog open. The line and the comment are already in
    // m_podaci from their own notifications; only the dimension type and the specification box are
    // read below.
    if (!CKontroleDijalogaPreseka::PozicijaZaPresek(m_podaci.m_idPozicije)) return;
    m_podaci.m_nTipKotiranja = m_cbTip.GetCurSel();
    m_podaci.m_bSpecifikacija = IsDlgButtonChecked(kSpecifikacija) == BST_CHECKED ? 1 : 0;
    m_biracStila.ZapamtiIzabraniStil();
    CDialog::OnOK();
}

void CDlgDuzLinije::OnCancel()
{
    // Only Cancel asks the picker to delete its typical-bar positions, and does so while the
    // dialog still exists; OK leaves them in place for the caller.
    m_biracPozicije.BrisiPozicijeTipskaSipka();
    CDialog::OnCancel();
}
