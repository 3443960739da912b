/*
 * Edits the eight lengths of the footing and its column, in one fixed order that ties together the
 * edits, the pick buttons, the lower limits, the template rows and the wizard's members. An edit
 * that loses focus passes its index and value to PostaviMeruTemeljneStope, and Prikazi then
 * refills the whole page from the wizard data, so the data and not the edit text is what counts. A
 * pick button closes the page and leaves its index behind for whoever opened it.
 */
#include "elementwizards/footing/ui/DlgTemeljnaStopaOplata.h"
#include "elementwizards/footing/MereTemeljneStope.h"
#include "elementwizards/footing/SkupoviTemeljneStope.h"
#include "coresvc/ZaPrevod.h"

namespace
{
// Upper limit shared by all eight edits. The lower limits differ: indices 3, 6 and 7 (d, xs, ys)
// may be zero, the other five start at 0.05.
constexpr double kMax = 1000000;
// The lowest value of each, in the order of the values.
constexpr double kMin[8] = {0.05, 0.05, 0.05, 0, 0.05, 0.05, 0, 0};
} // namespace

// The sets must exist, since their working data is taken here. The preview gets m_pWizard, so that
// member has to stay declared before m_preview.
CDlgTemeljnaStopaOplata::CDlgTemeljnaStopaOplata(CConfigSetTemeljnaStopa* skupovi, CWnd* parent)
    : CStranicaTemelja(IDD, parent, L" - (1/4)", true, false, true), m_pWizard(&skupovi->getW()),
      m_preview(m_pWizard), m_cfgGroup(kSkupovi, kSnimi, kBrisi, skupovi, this)
{
}

void CDlgTemeljnaStopaOplata::RegistrujResurse(HINSTANCE module)
{
    CSablonStraniceTemelja s(IDD, ZA_PREVOD(L"Temelj samac - Oplata"), 520, 250, 50);
    const struct
    {
        const wchar_t* naziv;
        const wchar_t* simbol;
    } redovi[8] = {{ZA_PREVOD(L"Duzina"), L"$$(a)"},  {ZA_PREVOD(L"Duzina"), L"$$(b)"},
                   {ZA_PREVOD(L"Visina"), L"$$(c)"},  {ZA_PREVOD(L"Visina"), L"$$(d)"},
                   {ZA_PREVOD(L"Duzina"), L"$$(as)"}, {ZA_PREVOD(L"Duzina"), L"$$(bs)"},
                   {ZA_PREVOD(L"Duzina"), L"$$(xs)"}, {ZA_PREVOD(L"Duzina"), L"$$(ys)"}};
    // Rows are 22 apart, and from the fifth on 14 lower to clear the second frame: row 3 lies at
    // 82, row 4 at 16 + 88 + 14 = 118, inside the frame that starts at 104.
    for (int i = 0; i < 8; ++i)
    {
        // The footing's four values, then the column's below them.
        const int y = 16 + i * 22 + (i >= 4 ? 14 : 0);
        s.DodajTekst(-1, redovi[i].naziv, 12, y + 2, 60);
        s.DodajTekst(-1, redovi[i].simbol, 74, y + 2, 26);
        s.DodajPolje(kEditi[i], 102, y, 60);
        s.DodajDugme(kIzmeri[i], L"$$! ", 200, y, 16, 13);
    }
    s.DodajGrupu(ZA_PREVOD(L"Temelj samac"), 5, 4, 250, 96, 26021);
    s.DodajGrupu(ZA_PREVOD(L"Stub"), 5, 104, 250, 110, 26022);
    s.DodajPregled(kPregled, 262, 8, 252, 206);
    s.Zavrsi(module, 226, false, false);
}

void CDlgTemeljnaStopaOplata::DoDataExchange(CDataExchange* dx)
{
    CStranicaTemelja::DoDataExchange(dx);
    m_cfgGroup.DoDataExchange(dx);
    for (int i = 0; i < 8; ++i)
        DDX_Control(dx, kEditi[i], *m_editi[i]);
    DDX_Control(dx, kPregled, m_preview);
}

// Maps an index to the wizard member itself by reference. There is no bounds check, so i must be 0
// to 7.
double& CDlgTemeljnaStopaOplata::Vrednost(int i)
{
    CWizardTemeljnaStopa& w = *m_pWizard;
    double* const v[8] = {&w.m_dA, &w.m_dB, &w.m_dC, &w.m_dD, &w.m_dAs, &w.m_dBs, &w.m_dXs, &w.m_dYs};
    return *v[i];
}

BOOL CDlgTemeljnaStopaOplata::OnInitDialog()
{
    PocniStranicu();
    // Cleared on each opening, or an earlier pick would still look requested after the page closes
    // normally.
    m_bIzmeri = false;
    m_pWizard->ProveriNazive();
    m_cfgGroup.OnInitDialog();
    for (int i = 0; i < 8; ++i)
        PodesiDuzinu(*m_editi[i], kMin[i], kMax);
    Prikazi();
    m_preview.m_nNacinPrikaza = 0;
    m_preview.SetZoomAllGabarit(1);
    return TRUE;
}

void CDlgTemeljnaStopaOplata::Prikazi()
{
    for (int i = 0; i < 8; ++i)
        m_editi[i]->SetValue(Vrednost(i), true);
}

void CDlgTemeljnaStopaOplata::OnEditNKillFocus(int id)
{
    int i = 0;
    while (i < 8 && kEditi[i] != id)
        ++i;
    // An id outside kEditi ends here, before it could index past the tables.
    if (i == 8) return;
    const ERezultatMere r = PostaviMeruTemeljneStope(*m_pWizard, i, m_editi[i]->GetValue());
    // The edit shows what was stored, and so do those the rules moved.
    Prikazi();
    if (r != ermOdbijena) m_preview.RequestRedraw();
}

void CDlgTemeljnaStopaOplata::OnConfigChanged(CConfigCtrlGroup*)
{
    m_pWizard->ProveriNazive();
    Prikazi();
    m_preview.SetZoomAllGabarit(1);
    m_preview.RequestRedraw();
}

BOOL CDlgTemeljnaStopaOplata::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
        for (int i = 0; i < 8; ++i)
            if (LOWORD(wParam) == kIzmeri[i])
            {
                // The flag and index tell this close apart from a plain cancel, as both end with
                // IDCANCEL.
                m_bIzmeri = true;
                m_nIzmeriIndeks = i;
                m_bNapred = false;
                EndDialog(IDCANCEL);
                return TRUE;
            }
    return CStranicaTemelja::OnCommand(wParam, lParam);
}
