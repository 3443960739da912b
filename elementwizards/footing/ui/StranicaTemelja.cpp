#include "elementwizards/footing/ui/StranicaTemelja.h"
#include "coresvc/Format.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"

#include <algorithm>

CStranicaTemelja::CStranicaTemelja(UINT idd, CWnd* parent, const wchar_t* sufiks, bool saPropisom,
                                   bool poslednja, bool prva)
    : CDialog(idd, parent), m_sufiks(sufiks), m_bSaPropisom(saPropisom), m_bPoslednja(poslednja),
      m_bPrva(prva)
{
}

CString CStranicaTemelja::Naslov(const CString& natpis, const CString& propis, const wchar_t* sufiks,
                                 bool saPropisom)
{
    CString naslov = natpis;
    if (saPropisom) naslov += L" (" + propis + L")";
    return naslov + sufiks;
}

void CStranicaTemelja::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, kNapred, m_btnNapred);
    if (!m_bPrva) DDX_Control(dx, kNazad, m_btnNazad);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
}

void CStranicaTemelja::PocniStranicu()
{
    CDialog::OnInitDialog();
    m_bNapred = false;
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    CString propis;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        if (const CDokument* dokument = CDokument::getR(mgr))
        {
            if (dokument->GetKolikoJeMetaraACADUnit() > 0)
                m_dMetaraPoJedinici = dokument->GetKolikoJeMetaraACADUnit();
            m_jedinica = CComplexUnit(CMeasurementUnit(dokument->GetJedinicaDuzineZaAcu(), 0));
            propis = dokument->GetPropis().GetNaziv();
            mgr.closeobj(dokument);
        }
    }
    CString natpis;
    GetWindowText(natpis);
    SetWindowText(Naslov(natpis, propis, m_sufiks, m_bSaPropisom));
    m_btnNapred.SetIcon(m_bPoslednja ? CButtonST::hIconOk : CButtonST::hIconDesno);
    if (!m_bPrva) m_btnNazad.SetIcon(CButtonST::hIconLevo);
    m_btnCancel.SetIcon(CButtonST::hIconCancel);
}

void CStranicaTemelja::PodesiDuzinu(CEditDoubleWithRange& polje, double min, double max) const
{
    polje.SetFormat(CEditDoubleWithRange::Fixed, std::max(gfnAcuEditBrojDecimala(m_dMetaraPoJedinici), 0));
    polje.SetComplexUnit(m_jedinica);
    polje.SetRange(min, max);
}

BOOL CStranicaTemelja::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != BN_CLICKED) return CDialog::OnCommand(wParam, lParam);
    switch (LOWORD(wParam))
    {
    case kNapred:
        if (!MozeNapred()) return TRUE;
        m_bNapred = true;
        EndDialog(IDOK);
        return TRUE;
    case kNazad:
        if (m_bPrva) break;
        m_bNapred = false;
        EndDialog(IDOK);
        return TRUE;
    case kPodrazumevano:
        return TRUE;
    default:
        break;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CStranicaTemelja::OnCancel()
{
    m_bNapred = false;
    CDialog::OnCancel();
}

void CSablonStraniceTemelja::Zavrsi(HINSTANCE module, int y, bool nazad, bool kraj)
{
    Dodaj({L"Button", L"DEF", CStranicaTemelja::kPodrazumevano, WS_CHILD | BS_DEFPUSHBUTTON, 0,
           RECT{0, 0, 10, 10}});
    DodajKombo(CStranicaTemelja::kSkupovi, 5, y + 1, 150);
    DodajDugme(CStranicaTemelja::kSnimi, ZA_PREVOD(L"Snimi"), 160, y, 50);
    DodajDugme(CStranicaTemelja::kBrisi, ZA_PREVOD(L"Brisi"), 214, y, 50);
    const int x = m_sablon.rect.right - 3 * 58 - 4;
    if (nazad) DodajDugme(CStranicaTemelja::kNazad, ZA_PREVOD(L"Nazad"), x, y, 54, 16);
    DodajDugme(CStranicaTemelja::kNapred, kraj ? ZA_PREVOD(L"Kraj") : ZA_PREVOD(L"Napred"), x + 58, y, 54,
               16);
    DodajDugme(IDCANCEL, ZA_PREVOD(L"Cancel"), x + 116, y, 54, 16);
    m_sablon.items.insert(m_sablon.items.end(), m_grupe.begin(), m_grupe.end());
    ui::RegisterDialogTemplates(module, &m_sablon, 1);
}
