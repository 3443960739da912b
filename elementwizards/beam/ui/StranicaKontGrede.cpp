#include "elementwizards/beam/ui/StranicaKontGrede.h"
#include "elementwizards/beam/WizardKontGreda.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "uicontrols/ButtonST.h"

#include <algorithm>

CStranicaKontGrede::CStranicaKontGrede(UINT idd, CWizardKontGreda* greda, CWnd* parent)
    : CDialog(idd, parent), m_pGreda(greda)
{
}

int CStranicaKontGrede::BrojDecimala(double metaraPoJedinici)
{
    return std::max(gfnAcuEditBrojDecimala(metaraPoJedinici), 0);
}

void CStranicaKontGrede::PocniStranicu(const wchar_t* naslov, CPropis* propis)
{
    CDialog::OnInitDialog();
    if (naslov) SetWindowText(naslov);
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    CBaseManager mgr(nullptr, etlLevel1);
    if (const CDokument* dokument = CDokument::getR(mgr))
    {
        if (dokument->GetKolikoJeMetaraACADUnit() > 0)
            m_dMetaraPoJedinici = dokument->GetKolikoJeMetaraACADUnit();
        m_jedinica = CComplexUnit(CMeasurementUnit(dokument->GetJedinicaDuzineZaAcu(), 0));
        if (propis) *propis = dokument->GetPropis();
        CString tekst;
        GetWindowText(tekst);
        SetWindowText(tekst + L" (" + dokument->GetPropis().GetNaziv() + L")");
        mgr.closeobj(dokument);
    }
}

void CStranicaKontGrede::PodesiDuzinu(CEditDoubleWithRange& polje, double min, double max,
                                      bool saJedinicom) const
{
    polje.SetFormat(CEditDoubleWithRange::Fixed, BrojDecimala(m_dMetaraPoJedinici));
    if (saJedinicom) polje.SetComplexUnit(m_jedinica);
    polje.SetRange(min, max);
}

void CStranicaKontGrede::OnCancel()
{
    m_nRezultat = erOdustani;
    CDialog::OnCancel();
}

void CStranicaKontGrede::Zatvori(int rezultat)
{
    m_nRezultat = rezultat;
    EndDialog(IDOK);
}

void CStranicaKontGrede::Omoguci(int id, bool omoguci)
{
    if (CWnd* w = GetDlgItem(id)) w->EnableWindow(omoguci);
}

bool CStranicaKontGrede::Omogucen(int id) const
{
    CWnd* w = GetDlgItem(id);
    return w && ::IsWindowEnabled(w->m_hWnd);
}

void CSablonStraniceKontGrede::Zavrsi(HINSTANCE module, int y, bool nazad, wchar_t const* napred)
{
    Dodaj({L"Button", L"DEF", CStranicaKontGrede::kPodrazumevano, WS_CHILD | BS_DEFPUSHBUTTON, 0,
           RECT{0, 0, 10, 10}});
    const int x = m_sablon.rect.right - 3 * 58 - 4;
    if (nazad) DodajDugme(CStranicaKontGrede::kNazad, ZA_PREVOD(L"Nazad"), x, y, 54, 16);
    DodajDugme(CStranicaKontGrede::kNapred, napred, x + 58, y, 54, 16);
    DodajDugme(IDCANCEL, ZA_PREVOD(L"Cancel"), x + 116, y, 54, 16);
    m_sablon.items.insert(m_sablon.items.end(), m_grupe.begin(), m_grupe.end());
    ui::RegisterDialogTemplates(module, &m_sablon, 1);
}
