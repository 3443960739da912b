/*
 * Edits six lengths of the strip footing, each known by one index from 0 to 5 that is shared by
 * the edits, the pick buttons, the lowest values and PostaviMeruTemeljneTrake. A typed value is
 * stored when its edit loses the focus, and all six edits are then filled again from the data. A
 * pick button instead ends the dialog with m_bIzmeri and m_nIzmeriIndeks set for the caller.
 */
#include "elementwizards/footing/ui/DlgTemeljnaTrakaOplata.h"
#include "elementwizards/footing/MereTemeljneTrake.h"
#include "elementwizards/footing/SkupoviTemeljneTrake.h"
#include "coresvc/ZaPrevod.h"

namespace
{
constexpr double kMax = 1000000;
// The lowest value of each, in the order of the values.
constexpr double kMin[6] = {0.05, 0.05, 0, 0.05, 0, 0.05};

// The order must match kEditi, kIzmeri and kMin. The index is not checked, so i has to be from 0
// to 5.
double Vrednost(const CWizardTemeljnaTraka& w, int i)
{
    const double v[6] = {w.m_dSirina, w.m_dVisina,      w.m_dVisinaNagiba,
                         w.m_dDuzina, w.m_dPolozajZida, w.m_dSirinaZida};
    return v[i];
}
} // namespace

CDlgTemeljnaTrakaOplata::CDlgTemeljnaTrakaOplata(CConfigSetTemeljnaTraka* skupovi, CWnd* parent)
    : CStranicaTemelja(IDD, parent, L" - (1/4)", true, false, true), m_pWizard(&skupovi->getW()),
      m_preview(m_pWizard), m_cfgGroup(kSkupovi, kSnimi, kBrisi, skupovi, this)
{
}

void CDlgTemeljnaTrakaOplata::RegistrujResurse(HINSTANCE module)
{
    CSablonStraniceTemelja s(IDD, ZA_PREVOD(L"Temeljna traka - Oplata"), 520, 250, 50);
    const struct
    {
        const wchar_t* naziv;
        const wchar_t* simbol;
    } redovi[6] = {{ZA_PREVOD(L"Sirina"), L"$$(a)"}, {ZA_PREVOD(L"Visina"), L"$$(c)"},
                   {ZA_PREVOD(L"Visina"), L"$$(d)"}, {ZA_PREVOD(L"Duzina"), L"$$(L)"},
                   {ZA_PREVOD(L"Duzina"), L"$$(x)"}, {ZA_PREVOD(L"Sirina"), L"$$(b)"}};
    // Row 3 lands at y = 82 and row 4 at 118: one step of 22 plus the 14 that leaves room for the
    // second frame.
    for (int i = 0; i < 6; ++i)
    {
        // The footing's four values, then the wall's below them.
        const int y = 16 + i * 22 + (i >= 4 ? 14 : 0);
        s.DodajTekst(-1, redovi[i].naziv, 12, y + 2, 60);
        s.DodajTekst(-1, redovi[i].simbol, 74, y + 2, 26);
        s.DodajPolje(kEditi[i], 102, y, 60);
        s.DodajDugme(kIzmeri[i], L"$$! ", 200, y, 16, 13);
    }
    s.DodajGrupu(ZA_PREVOD(L"Temeljna traka"), 5, 4, 250, 96, 26021);
    s.DodajGrupu(ZA_PREVOD(L"Zid"), 5, 104, 250, 66, 26022);
    s.DodajPregled(kPregled, 262, 8, 252, 206);
    s.Zavrsi(module, 226, false, false);
}

void CDlgTemeljnaTrakaOplata::DoDataExchange(CDataExchange* dx)
{
    CStranicaTemelja::DoDataExchange(dx);
    m_cfgGroup.DoDataExchange(dx);
    for (int i = 0; i < 6; ++i)
        DDX_Control(dx, kEditi[i], *m_editi[i]);
    DDX_Control(dx, kPregled, m_preview);
}

BOOL CDlgTemeljnaTrakaOplata::OnInitDialog()
{
    PocniStranicu();
    // The page may be shown again after a measurement, and an old request must not be taken for a
    // new one.
    m_bIzmeri = false;
    m_pWizard->ProveriNazive();
    m_cfgGroup.OnInitDialog();
    m_pWizard->UskladiSaPropisom();
    for (int i = 0; i < 6; ++i)
        PodesiDuzinu(*m_editi[i], kMin[i], kMax);
    Prikazi();
    m_preview.m_nNacinPrikaza = 0;
    m_preview.SetZoomAllGabarit(1);
    return TRUE;
}

void CDlgTemeljnaTrakaOplata::Prikazi()
{
    for (int i = 0; i < 6; ++i)
        m_editi[i]->SetValue(Vrednost(*m_pWizard, i), true);
}

void CDlgTemeljnaTrakaOplata::OnEditNKillFocus(int id)
{
    int i = 0;
    while (i < 6 && kEditi[i] != id)
        ++i;
    // An id that is not one of the six edits changes nothing.
    if (i == 6) return;
    const ERezultatMere r = PostaviMeruTemeljneTrake(*m_pWizard, i, m_editi[i]->GetValue());
    // The edit shows what was stored, and so do those the rules moved.
    Prikazi();
    // A refused value leaves the data alone, so the edits go back to the stored values and the
    // preview needs no redraw.
    if (r != ermOdbijena) m_preview.RequestRedraw();
}

void CDlgTemeljnaTrakaOplata::OnConfigChanged(CConfigCtrlGroup*)
{
    m_pWizard->ProveriNazive();
    m_pWizard->UskladiSaPropisom();
    Prikazi();
    m_preview.SetZoomAllGabarit(1);
    m_preview.RequestRedraw();
}

BOOL CDlgTemeljnaTrakaOplata::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
        for (int i = 0; i < 6; ++i)
            if (LOWORD(wParam) == kIzmeri[i])
            {
                // The dialog ends with IDCANCEL here too, so m_bIzmeri is what tells a pick from a
                // real cancel.
                m_bIzmeri = true;
                m_nIzmeriIndeks = i;
                m_bNapred = false;
                EndDialog(IDCANCEL);
                return TRUE;
            }
    return CStranicaTemelja::OnCommand(wParam, lParam);
}
