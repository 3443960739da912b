/*
 * Runs the wizard's geometry page from one table, kPolja, whose rows tie a length edit to its pick
 * button, pick code, range, getter and setter. Creating the template, binding the controls,
 * showing values, picking in the drawing and leaving a field all go through that table; only the
 * number of steps and the direction check box are handled apart. The wizard data holds the values
 * and the edits merely show them: an entry goes to a setter, and then the whole page is filled
 * again from the data. Going to the next page first fits the reinforcement to the new geometry.
 */
#include "elementwizards/stair/ui/JednokrakoStepeniste1Dlg.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/primitives/Toler.h"

namespace
{
using W = CWizardJednokrakoStepeniste;
using D = CJednokrakoStepeniste1Dlg;

// A length edit of the page: its pick, range in metres, field and setter; uvek calls the setter
// even for the stored value; nula lets its pick give 0.
struct SPolje
{
    int id;
    int dugme;
    int kod;
    double min, max;
    // Reads the value through a function, because one of the fields, the reinforcement along the
    // slope, is computed and not stored.
    double (*vrednost)(const W&);
    int (W::*postavi)(double);
    bool uvek;
    bool nula;
};

// clang-format off
const SPolje kPolja[D::kBrojPolja] = {
    {D::kVisina, 26152, 2, 0.05, 10000, [](const W& w) { return w.m_dVisina; }, &W::SetVisinaStepenista, false, false},
    {D::kDuzina, 26123, 3, 0.05, 10000, [](const W& w) { return w.m_dDuzina; }, &W::SetDuzinaStepenista, false, false},
    {D::kDebljinaPloce, 2089, 4, 0.02, 10, [](const W& w) { return w.m_dDebljinaPloce; }, &W::SetDebljinaPloce, false, false},
    {D::kSirina, 26155, 5, 0.2, 100, [](const W& w) { return w.m_dSirina; }, &W::SetSirinaStepenista, true, false},
    {D::kOjacanje, 26126, 6, 0, 10000, [](const W& w) { return w.m_dOjacanjeDonjegPodesta; }, &W::SetOjacanjeDonjegPodesta, true, true},
    {D::kOjacanjePoNagibu, 26134, 7, 0, 10000, [](const W& w) { return w.DajOjacanjeDonjegPodestaPoNagibu(); }, &W::SetOjacanjeDonjegPodestaPoNagibu, true, true},
    {D::kVisinaStepenika, 26124, 8, 0.02, 1, [](const W& w) { return w.m_dVisinaStepenika; }, &W::SetVisinaStepenika, false, false},
    {D::kSirinaStepenika, 26159, 9, 0.02, 10, [](const W& w) { return w.m_dSirinaStepenika; }, &W::SetSirinaStepenika, false, false},
    {D::kOblogaStepenika, 26132, 10, 0, 1, [](const W& w) { return w.m_dOblogaStepenika; }, &W::SetOblogaStepenika, false, true},
    {D::kDuzinaDonjeg, 26161, 11, 0.2, 10000, [](const W& w) { return w.m_dDuzinaDonjegPodesta; }, &W::SetDuzinaDonjegPodesta, false, false},
    {D::kDebljinaDonjeg, 2090, 12, 0.02, 10, [](const W& w) { return w.m_dDebljinaDonjegPodesta; }, &W::SetDebljinaDonjegPodesta, false, false},
    {D::kOblogaDonjeg, 2091, 13, 0, 10, [](const W& w) { return w.m_dOblogaDonjegPodesta; }, &W::SetOblogaDonjegPodesta, false, true},
    {D::kDuzinaGornjeg, 26125, 14, 0.2, 10000, [](const W& w) { return w.m_dDuzinaGornjegPodesta; }, &W::SetDuzinaGornjegPodesta, false, false},
    {D::kDebljinaGornjeg, 2092, 15, 0.02, 10, [](const W& w) { return w.m_dDebljinaGornjegPodesta; }, &W::SetDebljinaGornjegPodesta, false, false},
    {D::kOblogaGornjeg, 2093, 16, 0, 10, [](const W& w) { return w.m_dOblogaGornjegPodesta; }, &W::SetOblogaGornjegPodesta, false, true},
};
// clang-format on

int IndeksPolja(int id)
{
    // The number of steps isn't in the table, so its id gives -1 here too.
    for (int i = 0; i < D::kBrojPolja; ++i)
        if (kPolja[i].id == id) return i;
    return -1;
}

// The code is turned straight into an index, so the rows of kPolja must stay in the order of their
// codes, from 2 up without gaps. Code 5 gives row 3, the stair width; codes 0 and 1 give null.
const SPolje* PoljeKoda(int kod)
{
    return kod >= 2 && kod < 2 + D::kBrojPolja ? &kPolja[kod - 2] : nullptr;
}
} // namespace

CJednokrakoStepeniste1Dlg::CJednokrakoStepeniste1Dlg(AConfigSet* skup, CWnd* parent)
    : CStranicaStepenista(1, skup, parent)
{
    // The edits must exist before DoDataExchange runs, since it dereferences them to bind the
    // controls.
    for (auto& e : m_edPolja)
        e = std::make_unique<CEditDoubleWithRange>(this, 11000);
}

CJednokrakoStepeniste1Dlg::~CJednokrakoStepeniste1Dlg() = default;

void CJednokrakoStepeniste1Dlg::RegistrujResurse(HINSTANCE module)
{
    CSablonStraniceStepenista s(IDD, ZA_PREVOD(L"Jednokrako stepeniste - geometrijski podaci"), 600, 322, 44);
    // A row: the label, the symbol, the edit and its pick button.
    const auto red = [&s](int id, const wchar_t* tekst, const wchar_t* simbol, int x, int y, int sirina)
    {
        // Two rows have the same text, and only the label of the one along the slope has its own
        // id; the others share -1.
        s.DodajTekst(id == kOjacanjePoNagibu ? 26029 : -1, tekst, x, y + 2, sirina);
        if (simbol) s.DodajTekst(-1, simbol, x + sirina + 2, y + 2, 24);
        s.DodajPolje(id, x + sirina + 28, y);
        // The button's id comes from the table, so a new length field needs a row there to get a
        // pick button. With x = 10 and a width of 140 the edit stands at 178 and the button at
        // 246.
        if (const int i = IndeksPolja(id); i >= 0) s.DodajMerenje(kPolja[i].dugme, x + sirina + 96, y);
    };
    red(kVisina, ZA_PREVOD(L"Visina stepenista"), L"$$(H)", 10, 14, 140);
    red(kDuzina, ZA_PREVOD(L"Duzina stepenista"), L"$$(L)", 10, 30, 140);
    red(kDebljinaPloce, ZA_PREVOD(L"Debljina stepenisne ploce"), L"$$(D)", 10, 46, 140);
    red(kSirina, ZA_PREVOD(L"Sirina stepenista"), nullptr, 10, 62, 140);
    red(kOjacanje, ZA_PREVOD(L"Ojacanje donjeg podesta"), L"$$(HP)", 10, 78, 140);
    red(kOjacanjePoNagibu, ZA_PREVOD(L"Ojacanje donjeg podesta"), nullptr, 10, 94, 140);
    s.DodajGrupu(ZA_PREVOD(L"Dimenzije stepenista"), 5, 2, 270, 112, 26021);
    s.DodajPotvrdu(kSlevaNadesno, ZA_PREVOD(L"Sleva nadesno"), 10, 124, 200, BS_AUTOCHECKBOX);
    s.DodajGrupu(L"", 5, 114, 270, 26);
    s.DodajTekst(-1, ZA_PREVOD(L"Broj stepenika"), 10, 156, 140);
    // Placed without red because it is a count and has no pick; 178 is the column red gives the
    // other edits, 10 + 140 + 28.
    s.DodajPolje(kBrojStepenika, 178, 154);
    red(kVisinaStepenika, ZA_PREVOD(L"Visina stepenika"), L"$$(HS)", 10, 170, 140);
    red(kSirinaStepenika, ZA_PREVOD(L"Sirina stepenika"), L"$$(LS)", 10, 186, 140);
    red(kOblogaStepenika, ZA_PREVOD(L"Obloga stepenika"), L"$$(OS)", 10, 202, 140);
    s.DodajGrupu(ZA_PREVOD(L"Stepenici"), 5, 142, 270, 78, 26022);
    red(kDuzinaDonjeg, ZA_PREVOD(L"Duzina"), L"$$(PD)", 10, 234, 140);
    red(kDebljinaDonjeg, ZA_PREVOD(L"Debljina"), L"$$(DD)", 10, 250, 140);
    red(kOblogaDonjeg, ZA_PREVOD(L"Obloga"), L"$$(OD)", 10, 266, 140);
    s.DodajGrupu(ZA_PREVOD(L"Donji podest"), 5, 222, 270, 62, 26023);
    red(kDuzinaGornjeg, ZA_PREVOD(L"Duzina"), L"$$(PG)", 286, 234, 90);
    red(kDebljinaGornjeg, ZA_PREVOD(L"Debljina"), L"$$(DG)", 286, 250, 90);
    red(kOblogaGornjeg, ZA_PREVOD(L"Obloga"), L"$$(OG)", 286, 266, 90);
    s.DodajGrupu(ZA_PREVOD(L"Gornji podest"), 281, 222, 230, 62, 26025);
    s.DodajPregled(281, 6, 314, 194, true);
    s.Zavrsi(module, 1, 296);
}

bool CJednokrakoStepeniste1Dlg::NulaDozvoljena(int kod)
{
    // An unknown code counts as not allowing zero.
    const SPolje* p = PoljeKoda(kod);
    return p && p->nula;
}

int CJednokrakoStepeniste1Dlg::DugmeMerenja(int kod)
{
    const SPolje* p = PoljeKoda(kod);
    return p ? p->dugme : 0;
}

void CJednokrakoStepeniste1Dlg::DoDataExchange(CDataExchange* dx)
{
    CStranicaStepenista::DoDataExchange(dx);
    // Edit i always belongs to row i of the table; the other methods rely on this pairing.
    for (int i = 0; i < kBrojPolja; ++i)
        DDX_Control(dx, kPolja[i].id, *m_edPolja[i]);
    DDX_Control(dx, kBrojStepenika, m_edBrojStepenika);
}

void CJednokrakoStepeniste1Dlg::Pocni()
{
    m_pPodaci->UskladiSaDokumentom();
}

int CJednokrakoStepeniste1Dlg::KodMerenja(int id) const
{
    for (const SPolje& p : kPolja)
        if (p.dugme == id) return p.kod;
    // Codes start at 2, so 0 can stand for a control that is no pick button.
    return 0;
}

bool CJednokrakoStepeniste1Dlg::PrimeniMerenje(int kod, double metri)
{
    const SPolje* p = PoljeKoda(kod);
    if (!p) return false;
    // A refused length leaves the data as it was.
    (m_pPodaci->*p->postavi)(metri);
    // True means that the code belongs to this page, not that the length was accepted.
    return true;
}

void CJednokrakoStepeniste1Dlg::PodesiPolja()
{
    // The limits in the table are metres.
    for (int i = 0; i < kBrojPolja; ++i)
        PodesiDuzinu(*m_edPolja[i], kPolja[i].min, kPolja[i].max);
    m_edBrojStepenika.SetRange(1, 1000);
}

void CJednokrakoStepeniste1Dlg::Prikazi(bool osvezi)
{
    // Every value is read from the data again, so a call after a setter also shows the fields that
    // the setter changed along with its own.
    for (int i = 0; i < kBrojPolja; ++i)
        m_edPolja[i]->SetValue(kPolja[i].vrednost(*m_pPodaci), osvezi);
    Cekiraj(kSlevaNadesno, m_pPodaci->m_bSlevaNadesno);
    m_edBrojStepenika.SetValue(m_pPodaci->m_nBrojStepenika, osvezi);
}

void CJednokrakoStepeniste1Dlg::OnEditNKillFocus(int id)
{
    CWizardJednokrakoStepeniste& p = *m_pPodaci;
    if (id == kBrojStepenika)
    {
        const int n = m_edBrojStepenika.GetValue();
        // The setter is called only for a changed number. If it refuses, or nothing changed, the
        // stored number replaces what was typed.
        if (n != p.m_nBrojStepenika && p.SetBrojStepenika(n))
        {
            Prikazi(true);
            m_pregled.RequestRedraw();
        }
        else
            m_edBrojStepenika.SetValue(p.m_nBrojStepenika, true);
        return;
    }
    const int i = IndeksPolja(id);
    // Leaving a control that isn't a length of this page changes nothing.
    if (i < 0) return;
    const SPolje& polje = kPolja[i];
    CEditDoubleWithRange& edit = *m_edPolja[i];
    const double x = edit.GetValue();
    // Merely passing through a field shouldn't recompute the stair, so an equal value within
    // tolerance isn't set again. Rows with uvek skip this test: their setter runs even if 1.2 is
    // left over a stored 1.2.
    const bool zovi = polje.uvek || CToler::Razliciti(x, polje.vrednost(p), CToler::gDefltTol);
    if (zovi && (p.*polje.postavi)(x))
    {
        // The setters may have changed other fields.
        Prikazi(true);
        m_pregled.RequestRedraw();
    }
    else
        edit.SetValue(polje.vrednost(p), true);
}

BOOL CJednokrakoStepeniste1Dlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kSlevaNadesno && HIWORD(wParam) == BN_CLICKED)
    {
        // The direction is written straight to the data, as no other field on the page depends on
        // it; the sketch is asked to fit its zoom again.
        m_pPodaci->m_bSlevaNadesno = Cekiran(kSlevaNadesno);
        m_pregled.SetZoomAllGabarit(1);
        return TRUE;
    }
    return CStranicaStepenista::OnCommand(wParam, lParam);
}

void CJednokrakoStepeniste1Dlg::OnNapred()
{
    m_nRezultat = erNapred;
    // Bar lengths, spacings and covers fitted to the new geometry.
    m_pPodaci->PrimeniOgranicenja();
    Zatvori(erNapred);
}
