#include "report/ui/DlgFhBaseIzvestaj.h"
#include "coresvc/ZaPrevod.h"
#include "report/ui/FormatHartijeDlg.h"
#include "coresvc/Assert.h"
#include "classlib/CMap.h"

namespace
{
// The focused row of the column editor by table type, kept while the module is loaded.
CMap<int, int, int, int>& ZapamceniRedovi()
{
    static CMap<int, int, int, int> redovi;
    return redovi;
}

ui::DialogItem Stavka(const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r)
{
    return ui::DialogItem{klasa, tekst, id, WS_CHILD | WS_VISIBLE | stil, 0, r};
}
} // namespace

CDlgFhBaseIzvestaj::CDlgFhBaseIzvestaj(ETipTabele tip)
    : CPageDialog(ResursTipa(tip), nullptr), m_eTip(tip), m_edNaslov(this),
      m_Ravnanje(kLevo, kCentar, kDesno, this),
      m_FormatKolone(25008, 25004, 25005, 25006, 25007, 25002, 25011, 25010, 25001, 25012, 25009, 25013, 2038,
                     25018, 25017, 2045, 2046, 2047, this)
{
}

UINT CDlgFhBaseIzvestaj::ResursTipa(int tip)
{
    switch (tip)
    {
    case 0:
    case 8:
        return 6007;
    case 1:
    case 9:
    case 12:
        return 6008;
    case 2:
    case 14:
        return 6012;
    case 3:
    case 11:
        return 6009;
    case 5:
        return 32787;
    case 6:
        return 25008;
    case 7:
    case 13:
        return 25009;
    case 10:
        return 25011;
    default:
        return 0;
    }
}

ui::DialogTemplate CDlgFhBaseIzvestaj::SablonStrane(UINT id)
{
    ui::DialogTemplate t;
    t.id = (int)id;
    t.style = WS_CHILD | DS_CONTROL;
    t.rect = {0, 0, 415, 265};
    const DWORD tab = WS_TABSTOP;
    const DWORD dugme = tab | BS_PUSHBUTTON;
    const DWORD ravnanje = tab | BS_AUTOCHECKBOX | BS_PUSHLIKE;
    const DWORD polje = tab | WS_BORDER | ES_AUTOHSCROLL;
    t.items = {
        Stavka(L"Static", ZA_PREVOD(L"Naslov"), -1, 0, {5, 7, 33, 9}),
        Stavka(L"Edit", L"", kNaslov, polje, {38, 5, 150, 12}),
        Stavka(L"Button", L"", kLevo, ravnanje, {192, 4, 16, 14}),
        Stavka(L"Button", L"", kCentar, ravnanje, {209, 4, 16, 14}),
        Stavka(L"Button", L"", kDesno, ravnanje, {226, 4, 16, 14}),
        // The column format editor.
        // The column list's place, hidden: the list is made over it.
        ui::DialogItem{L"Static", L"", 25008, WS_CHILD, 0, {5, 22, 170, 120}},
        Stavka(L"Button", L"", 25004, dugme, {5, 145, 16, 14}),
        Stavka(L"Button", L"", 25005, dugme, {23, 145, 16, 14}),
        Stavka(L"Button", L"", 25006, dugme, {41, 145, 16, 14}),
        Stavka(L"Button", L"", 25007, dugme, {59, 145, 16, 14}),
        Stavka(L"ComboBox", L"", 25002, tab | CBS_DROPDOWNLIST | WS_VSCROLL, {5, 163, 80, 12}),
        Stavka(L"Static", L"$$/", 25011, 0, {87, 165, 6, 9}),
        Stavka(L"ComboBox", L"", 25010, tab | CBS_DROPDOWNLIST | WS_VSCROLL, {95, 163, 80, 12}),
        Stavka(L"Edit", L"", 25001, polje, {5, 180, 150, 12}),
        Stavka(L"Button", L"", 25012, dugme, {159, 179, 16, 14}),
        Stavka(L"Edit", L"", 25009, polje, {5, 196, 150, 12}),
        Stavka(L"Button", L"", 25013, dugme, {159, 195, 16, 14}),
        Stavka(L"Static", ZA_PREVOD(L"Sirina"), -1, 0, {5, 214, 50, 9}),
        Stavka(L"Edit", L"", 2038, polje, {56, 212, 37, 12}),
        Stavka(L"Button", ZA_PREVOD(L"Nepoznata"), 25018, tab | BS_AUTOCHECKBOX, {95, 213, 80, 10}),
        Stavka(L"Static", ZA_PREVOD(L"Decimale"), -1, 0, {5, 230, 50, 9}),
        Stavka(L"Edit", L"", 25017, polje, {56, 228, 30, 12}),
        Stavka(L"Button", L"", 2045, ravnanje, {95, 227, 16, 14}),
        Stavka(L"Button", L"", 2046, ravnanje, {112, 227, 16, 14}),
        Stavka(L"Button", L"", 2047, ravnanje, {129, 227, 16, 14}),
        // The sample table.
        Stavka(L"Edit", L"", kPregled, WS_BORDER, {180, 115, 230, 145}),
    };
    return t;
}

void CDlgFhBaseIzvestaj::SpustiPregled(ui::DialogTemplate& sablon, int y)
{
    for (ui::DialogItem& stavka : sablon.items)
        if (stavka.id == kPregled) stavka.rect = {180, y, 230, 260 - y};
}

void CDlgFhBaseIzvestaj::RegistrujSablon(HINSTANCE module, const ui::DialogTemplate& sablon)
{
    ui::RegisterDialogTemplates(module, &sablon, 1);
}

void CDlgFhBaseIzvestaj::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    DDX_Control(dx, kNaslov, m_edNaslov);
    m_Ravnanje.DoDataExchange(dx);
    m_FormatKolone.DoDataExchange(dx);
    DDX_Control(dx, kPregled, m_Pregled);
}

CFormatTabele& CDlgFhBaseIzvestaj::Format() const
{
    S4_ASSERT(gpFormatHartijeDlg);
    return gpFormatHartijeDlg->m_ReportSettings.FormatTabele(m_eTip);
}

int CDlgFhBaseIzvestaj::OnInitPageDialog()
{
    m_Ravnanje.OnInitDialog();
    m_FormatKolone.m_pOwner = GetParent();
    m_FormatKolone.OnInitDialog();
    CFormatTabele& format = Format();
    m_edNaslov.SafeSetWindowText(format.m_strNaslov);
    m_Ravnanje.SetRavnanjeSource(&format.m_nRavnanjeNaslova);
    m_FormatKolone.SetFormatSource(&format);
    m_Pregled.SetTable(&gpFormatHartijeDlg->m_ReportSettings, m_eTip);
    m_Pregled.Rebuild(true);
    return 1;
}

int CDlgFhBaseIzvestaj::GetSelectedMark(int& mark) const
{
    mark = -1;
    return 0;
}

int CDlgFhBaseIzvestaj::ZapamcenRed(int tip)
{
    int red = 1;
    return ZapamceniRedovi().Lookup(tip, red) ? red : 1;
}

void CDlgFhBaseIzvestaj::ZaboraviRedove()
{
    ZapamceniRedovi().RemoveAll();
}

void CDlgFhBaseIzvestaj::ZapamtiRed()
{
    ZapamceniRedovi().SetAt(m_eTip, m_FormatKolone.GetFocusRow());
}

void CDlgFhBaseIzvestaj::BindControlsToSources(bool show, CPage*)
{
    if (!show)
    {
        ZapamtiRed();
        return;
    }
    m_edNaslov.SafeSetWindowText(Format().m_strNaslov);
    m_Ravnanje.Refresh();
    // The first showing fills the column list before its row can take the focus.
    if (m_FormatKolone.m_Tabela.GetRowCount() <= 1) m_FormatKolone.Refresh();
    m_FormatKolone.SetFocusRow(ZapamcenRed(m_eTip));
    m_FormatKolone.Refresh();
    m_Pregled.Refresh();
}

void CDlgFhBaseIzvestaj::OnEditNKillFocus(int id)
{
    if (id != kNaslov) return;
    CString naslov;
    m_edNaslov.GetWindowText(naslov);
    // The focus passing through the edit is no change.
    if (naslov == Format().m_strNaslov) return;
    Format().m_strNaslov = naslov;
    MyAttributeChanged();
    m_Pregled.Refresh();
}

void CDlgFhBaseIzvestaj::Obavestenje_IzabranoRavnanje(CBiracHorzRavnanjaUTabeli*, int)
{
    MyAttributeChanged();
    m_Pregled.Refresh();
}

void CDlgFhBaseIzvestaj::OnColumnAdded(int index)
{
    MyAttributeChanged();
    if (index == 0)
        m_Pregled.Rebuild(true);
    else
        m_Pregled.Refresh();
}

void CDlgFhBaseIzvestaj::OnColumnRemoved(int)
{
    MyAttributeChanged();
    m_Pregled.Refresh();
}

void CDlgFhBaseIzvestaj::OnColumnsSwapped(int, int)
{
    MyAttributeChanged();
    m_Pregled.Refresh();
}

void CDlgFhBaseIzvestaj::OnColumnChanged(int index)
{
    MyAttributeChanged();
    const CFormatTabele& format = Format();
    if (index >= 0 && index < format.m_Kolone.GetSize() && format.m_Kolone[index].m_pSadrzaj &&
        format.m_Kolone[index].m_pSadrzaj->TipSadrzaja() == eSlikaSipke)
        m_Pregled.SetTable(&gpFormatHartijeDlg->m_ReportSettings, m_eTip);
    m_Pregled.Refresh();
}
