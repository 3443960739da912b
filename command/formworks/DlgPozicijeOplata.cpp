#include "command/formworks/DlgPozicijeOplata.h"
#include "command/formworks/GridOplata.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "command/core/StrogoOtvaranje.h"
#include "coresvc/ComplexUnit.h"
#include "coresvc/OCArray.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/S4Entity.h"
#include "ui/CMenu.h"
#include "ui/DialogTemplate.h"
#include "ui/Mouse.h"
#include "ui/System.h"
#include "uicontrols/LimitedIntCell.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/StavrixMessageBox.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CDlgPozicijeOplata::IDD;
    t.caption = ZA_PREVOD(L"Pozicije oplata");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 481, 204};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    auto B = [&](int id, const wchar_t* tekst, int x, int y, DWORD stil) {
        t.items.push_back({L"Button", tekst, id, tab | stil, 0, RECT{x, y, 54, 16}});
    };
    t.items.push_back(
        {L"Static", L"$$Grid", CDlgPozicijeOplata::kGrid, v | WS_BORDER, 0, RECT{7, 7, 334, 152}});
    B(CDlgPozicijeOplata::kDodaj, ZA_PREVOD(L"Dodaj"), 7, 163, BS_PUSHBUTTON);
    B(CDlgPozicijeOplata::kBrisi, ZA_PREVOD(L"Brisi"), 7, 183, BS_PUSHBUTTON);
    B(CDlgPozicijeOplata::kGore, ZA_PREVOD(L"Gore"), 70, 163, BS_PUSHBUTTON);
    B(CDlgPozicijeOplata::kDole, ZA_PREVOD(L"Dole"), 70, 183, BS_PUSHBUTTON);
    B(IDOK, ZA_PREVOD(L"OK"), 352, 183, BS_DEFPUSHBUTTON);
    B(IDCANCEL, ZA_PREVOD(L"Cancel"), 418, 183, BS_PUSHBUTTON);
    t.items.push_back({L"Static", ZA_PREVOD(L"Marka"), -1, v, 0, RECT{359, 22, 97, 9}});
    t.items.push_back({L"Edit", L"", CDlgPozicijeOplata::kMarka, tab | WS_BORDER | ES_AUTOHSCROLL, 0,
                       RECT{359, 34, 97, 14}});
    t.items.push_back({L"Static", ZA_PREVOD(L"Zapremina"), -1, v, 0, RECT{359, 58, 97, 9}});
    t.items.push_back({L"Edit", L"", CDlgPozicijeOplata::kZapremina, tab | WS_BORDER | ES_AUTOHSCROLL, 0,
                       RECT{359, 70, 83, 14}});
    t.items.push_back({L"Static", L"", CDlgPozicijeOplata::kJedinica, v, 0, RECT{446, 75, 20, 9}});
    // The group box last, under the controls it frames.
    t.items.push_back({L"Button", ZA_PREVOD(L"Beton"), -1, v | BS_GROUPBOX, 0, RECT{352, 3, 120, 105}});
    return t;
}

// Grid columns.
enum
{
    kKolBroj = 0,
    kKolStanje = 1,
    kKolNaziv = 2,
    kKolOznaka = 3,
    kKolKolicina = 4,
    kBrojKolona = 5,
};
constexpr int kNajvecaKolicina = 100000;

// A formwork and its ordinal, for the sorting of the document's list at OK.
struct SSortInfo
{
    CId m_id;
    int m_nRedniBroj = 0;
};

// The index in the list of the id, -1 when it holds none.
int Indeks(const AObjectIdArray& lista, const CId& id)
{
    for (int i = 0; i < lista.BrojElemenata(); ++i)
        if (lista.DajId(i) == id) return i;
    return -1;
}

void Upisi(COplata& o, const CDlgItem& red)
{
    o.SetNaziv(red.m_strNaziv);
    o.SetKolicina(red.m_nKolicina);
    o.SetRedniBroj(red.m_nRedniBroj);
    o.SetMarka(red.m_strMarka);
    o.SetZapremina(red.m_dZapremina);
    o.PostaviOpis(red.m_strOpis);
}
} // namespace

void CDlgPozicijeOplata::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

void CDlgPozicijeOplata::Pokreni(bool izDijaloga)
{
    CResourceScope resursi(AfxGetInstanceHandle());
    CDlgPozicijeOplata dlg;
    dlg.m_bIzDijaloga = izDijaloga ? 1 : 0;
    if (dlg.DoModal() == IDOK && !izDijaloga) RegenEntities(false);
}

CDlgPozicijeOplata::CDlgPozicijeOplata() : CDialog(IDD, nullptr) {}

void CDlgPozicijeOplata::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kGore, m_btnGore);
    DDX_Control(dx, kDole, m_btnDole);
    DDX_Control(dx, kDodaj, m_btnDodaj);
    DDX_Control(dx, kBrisi, m_btnBrisi);
    DDX_Control(dx, kMarka, m_editMarka);
    DDX_Control(dx, kZapremina, m_editZapremina);
    DDX_Control(dx, kJedinica, m_staticJedinica);
}

BOOL CDlgPozicijeOplata::OnInitDialog()
{
    CIkoneDijaloga::Otvori(*this, 1, m_btnOk, m_btnCancel);
    m_btnGore.SetIcon(CButtonST::hIconGore);
    m_btnDole.SetIcon(CButtonST::hIconDole);
    m_btnDodaj.SetIcon(CButtonST::hIconDodaj);
    m_btnBrisi.SetIcon(CButtonST::hIconBrisi);

    m_editZapremina.SetMinRange(0);
    m_staticJedinica.SetWindowText(CComplexUnit(CMeasurementUnit(0, 2)).Symbol());

    const int sirina = NapraviGridOplata(*this, m_grid, m_imageList, kGrid, kBrojKolona, 2, FALSE);
    m_grid.EnableSelection(FALSE);
    m_grid.SetColumnWidth(kKolBroj, 32);
    m_grid.SetColumnWidth(kKolStanje, 25);
    m_grid.SetColumnWidth(kKolNaziv, sirina - 197);
    m_grid.SetColumnWidth(kKolOznaka, 70);
    m_grid.SetColumnWidth(kKolKolicina, 70);
    const UINT sredina = DT_CENTER | DT_VCENTER | DT_SINGLELINE, levo = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    m_grid.SetItemImage(0, kKolBroj, 2);
    m_grid.SetItemFormat(0, kKolBroj, sredina);
    m_grid.SetItemText(0, kKolNaziv, gPyLang.Do(L"Naziv"));
    m_grid.SetItemFormat(0, kKolNaziv, levo);
    m_grid.SetItemText(0, kKolOznaka, gPyLang.Do(L"Oznaka"));
    m_grid.SetItemFormat(0, kKolOznaka, levo);
    m_grid.SetItemText(0, kKolKolicina, gPyLang.Do(L"Kolicina"));
    m_grid.SetItemFormat(0, kKolKolicina, sredina);

    UcitajRedove();
    m_dlgItemArrOrig.Copy(m_dlgItemArr);
    PopuniTabelu(m_nIstaknutiRed);
    m_grid.SetFocus();
    return FALSE;
}

// The rows by ordinal. When the ordinals are not 0..n-1 each once (a drawing made elsewhere),
// the rows keep the order of the list and OK numbers them; a current formwork that is not in
// the list makes row 1 current.
void CDlgPozicijeOplata::UcitajRedove()
{
    CBaseManager mgr(nullptr, etlLevel1);
    CDokument* d = CDokument::getR(mgr);
    if (!d) return;
    const CId tekuca = d->GetTekucaOplata();
    const double jedinicaPoMetru = 1 / d->GetKolikoJeMetaraACADUnit();
    std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
    const int n = oplate->BrojElemenata();
    std::vector<CDlgItem> procitani;
    std::vector<bool> zauzet(n, false);
    bool poRednomBroju = true;
    for (int i = 0; i < n; ++i)
    {
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(oplate->DajId(i)));
        if (!o) continue;
        CDlgItem red;
        int ukupno = 0;
        for (int k = 0; k < o->CountObjectArrays(); ++k)
            ukupno += std::unique_ptr<AObjectIdArray>(o->ObjectArrayR(k))->BrojElemenata();
        for (int k = 0; k < o->CountEntityArrays(); ++k)
            ukupno += std::unique_ptr<AEntityIdArray>(o->EntityArrayR(k))->BrojElemenata();
        red.m_bImaArmaturu = ukupno > 0 ? 1 : 0;
        red.m_strNaziv = o->GetNaziv();
        red.m_nKolicina = o->GetKolicina();
        red.m_nRedniBroj = o->GetRedniBroj();
        red.m_strMarka = o->GetMarka();
        red.m_dZapremina = o->GetZapremina();
        red.m_id = oplate->DajId(i);
        red.m_bDuzineUGranici =
            o->JesuLiDuzinePozicijaUGraniciZaPrevoz(mgr, d->DajPodatkePlanaSecenja(), jedinicaPoMetru) ? 1
                                                                                                       : 0;
        red.m_strOpis = o->GetOpis();
        mgr.closeobj(o);
        const int r = red.m_nRedniBroj;
        if (r < 0 || r >= n || zauzet[r])
            poRednomBroju = false;
        else
            zauzet[r] = true;
        procitani.push_back(red);
    }
    mgr.closeobj(d);
    poRednomBroju = poRednomBroju && (int)procitani.size() == n;
    if (poRednomBroju)
        std::sort(procitani.begin(), procitani.end(),
                  [](const CDlgItem& a, const CDlgItem& b) { return a.m_nRedniBroj < b.m_nRedniBroj; });
    m_dlgItemArr.RemoveAll();
    int tekuciIndeks = 0;
    for (const CDlgItem& red : procitani)
    {
        if (red.m_id == tekuca) tekuciIndeks = (int)m_dlgItemArr.GetSize();
        m_dlgItemArr.Add(red);
    }
    m_nIstaknutiRed = tekuciIndeks + 1;
}

int CDlgPozicijeOplata::FokusRed() const
{
    const int red = m_grid.GetFocusCell().row;
    return red >= 1 && red <= (int)m_dlgItemArr.GetSize() ? red : 0;
}

void CDlgPozicijeOplata::Istakni(int red, bool istaknut)
{
    for (int k = kKolNaziv; k <= kKolKolicina; ++k)
        m_grid.SetItemBkColour(red, k, istaknut ? kBojaIstaknutog : RGB(255, 255, 255));
}

void CDlgPozicijeOplata::PopuniTabelu(int red)
{
    const int n = (int)m_dlgItemArr.GetSize();
    const CCellID fokus = m_grid.GetFocusCell();
    const int istaknut = red >= 0 ? red : (fokus.row >= 1 ? fokus.row : 1);
    m_grid.SetRedraw(FALSE);
    m_grid.SetRowCount(n + 1);
    for (int i = 0; i < n; ++i)
    {
        const CDlgItem& stavka = m_dlgItemArr[i];
        const int r = i + 1;
        CString broj;
        broj.Format(L"%d", r);
        m_grid.SetItemText(r, kKolBroj, broj);
        m_grid.SetItemImage(r, kKolStanje, !stavka.m_bDuzineUGranici ? 17 : (stavka.m_bImaArmaturu ? 0 : 1));
        m_grid.SetItemText(r, kKolNaziv, stavka.m_strNaziv);
        m_grid.SetItemText(r, kKolOznaka, stavka.m_strOpis);
        m_grid.SetCellType(r, kKolKolicina, RUNTIME_CLASS(CLimitedIntCell));
        auto* kolicina = static_cast<CLimitedIntCell*>(m_grid.GetCell(r, kKolKolicina));
        kolicina->SetMin(0, 1);
        kolicina->SetMax(kNajvecaKolicina, 1);
        kolicina->Set(stavka.m_nKolicina);
        m_grid.SetItemFormat(r, kKolKolicina, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        m_grid.SetItemImage(r, kKolKolicina, 21);
        Istakni(r, r == istaknut);
    }
    m_nIstaknutiRed = istaknut;
    m_grid.SetRedraw(TRUE);
    if (istaknut >= 1 && istaknut <= n)
    {
        m_grid.SetFocusCell(istaknut, fokus.col >= 0 ? fokus.col : 1);
        m_grid.EnsureVisible(istaknut, 1);
    }
    else
    {
        m_grid.SetFocusCell(1, 1);
        m_grid.EnsureVisible(1, 1);
    }
    m_btnBrisi.EnableWindow(n > 0);
    OsveziKontrole();
}

void CDlgPozicijeOplata::OsveziKontrole()
{
    const int n = (int)m_dlgItemArr.GetSize();
    const int c = FokusRed();
    m_btnGore.EnableWindow(c > 1);
    m_btnDole.EnableWindow(c >= 1 && c < n);
    const CDlgItem* stavka = c >= 1 ? &m_dlgItemArr[c - 1] : nullptr;
    m_editMarka.SetWindowText(stavka ? stavka->m_strMarka : CString());
    if (stavka)
        m_editZapremina.SetValue(stavka->m_dZapremina, true);
    else
        m_editZapremina.SetEmpty(true);
    // The last formwork is never deleted; from another dialog none that holds reinforcement.
    m_btnBrisi.EnableWindow(n >= 2 && stavka && (!m_bIzDijaloga || !stavka->m_bImaArmaturu));
}

void CDlgPozicijeOplata::OnEditNChange(int id)
{
    const int c = FokusRed();
    if (c < 1) return;
    CDlgItem& stavka = m_dlgItemArr[c - 1];
    if (id == kMarka)
        m_editMarka.GetWindowText(stavka.m_strMarka);
    else if (id == kZapremina && m_editZapremina.ValidateAndStoreDataFromGUI())
        stavka.m_dZapremina = m_editZapremina.GetValue();
}

BOOL CDlgPozicijeOplata::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    if (hdr && (int)hdr->idFrom == kGrid)
    {
        const auto* nm = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
        if (hdr->code == GVN_SELCHANGED)
        {
            const int red = nm->iRow;
            if (red == m_nIstaknutiRed) return TRUE;
            if (red < 1) return CDialog::OnNotify(wParam, lParam, result);
            if (m_nIstaknutiRed >= 1 && m_nIstaknutiRed < m_grid.GetRowCount())
                Istakni(m_nIstaknutiRed, false);
            Istakni(red, true);
            m_nIstaknutiRed = red;
            m_grid.Invalidate();
            OsveziKontrole();
            return TRUE;
        }
        if (hdr->code == GVN_ENDLABELEDIT)
        {
            *result = OnGridEndLabelEdit(nm->iRow, nm->iColumn);
            return TRUE;
        }
        if (hdr->code == NM_RCLICK)
        {
            OnGridRClick(nm->iRow, nm->iColumn);
            return TRUE;
        }
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

int CDlgPozicijeOplata::OnGridEndLabelEdit(int red, int kolona)
{
    if (red < 1 || red > (int)m_dlgItemArr.GetSize()) return 0;
    CDlgItem& stavka = m_dlgItemArr[red - 1];
    const CString tekst = m_grid.GetItemText(red, kolona);
    int odgovor = 0;
    if (kolona == kKolNaziv)
    {
        bool postoji = false;
        for (int i = 0; i < m_dlgItemArr.GetSize() && !postoji; ++i)
            postoji = m_dlgItemArr[i].m_strNaziv == tekst;
        if (postoji)
            odgovor = -1;
        else
            stavka.m_strNaziv = tekst;
    }
    else if (kolona == kKolOznaka)
    {
        if (stavka.m_strOpis != tekst) stavka.m_strOpis = tekst;
    }
    else if (kolona == kKolKolicina)
    {
        if (auto* kolicina = dynamic_cast<CLimitedIntCell*>(m_grid.GetCell(red, kolona)))
            stavka.m_nKolicina = kolicina->Get();
    }
    PopuniTabelu(-1);
    return odgovor;
}

void CDlgPozicijeOplata::OnGridRClick(int red, int kolona)
{
    if (kolona != kKolKolicina || red < 1 || red > (int)m_dlgItemArr.GetSize()) return;
    m_nRedZaDodelu = red - 1;
    CMenu meni;
    meni.CreatePopupMenu();
    meni.AppendMenu(MF_STRING, kDodeliSvima, gPyLang.Do(L"Dodeli svima"));
    CPoint p;
    ::GetCursorPos(&p);
    meni.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, p.x, p.y, this);
}

BOOL CDlgPozicijeOplata::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (id == kDodeliSvima && kod == 0)
    {
        if (m_nRedZaDodelu >= 0 && m_nRedZaDodelu < m_dlgItemArr.GetSize())
        {
            const int kolicina = m_dlgItemArr[m_nRedZaDodelu].m_nKolicina;
            for (int i = 0; i < m_dlgItemArr.GetSize(); ++i)
                m_dlgItemArr[i].m_nKolicina = kolicina;
            PopuniTabelu(-1);
        }
        return TRUE;
    }
    if (kod == BN_CLICKED) switch (id)
        {
        case kDodaj:
            return OnBnClickedButtonDodaj(), TRUE;
        case kBrisi:
            return OnBnClickedButtonBrisi(), TRUE;
        case kGore:
            if (FokusRed() > 1) Zameni(FokusRed(), FokusRed() - 1);
            return TRUE;
        case kDole:
            if (FokusRed() >= 1 && FokusRed() < m_dlgItemArr.GetSize()) Zameni(FokusRed(), FokusRed() + 1);
            return TRUE;
        default:
            break;
        }
    return CDialog::OnCommand(wParam, lParam);
}

void CDlgPozicijeOplata::OnBnClickedButtonDodaj()
{
    const int n = (int)m_dlgItemArr.GetSize();
    const int c = FokusRed() > 0 ? FokusRed() : n;
    if (c >= n)
        m_dlgItemArr.Add(CDlgItem());
    else
        m_dlgItemArr.InsertAt(c, CDlgItem());
    m_grid.SetRowCount(n + 2);
    m_grid.SetFocusCell(c + 1, kKolNaziv);
    m_grid.SetFocus();
    PopuniTabelu(-1);
}

void CDlgPozicijeOplata::OnBnClickedButtonBrisi()
{
    const int c = FokusRed();
    if (c < 1 || m_dlgItemArr.GetSize() < 2) return;
    if (m_dlgItemArr[c - 1].m_bImaArmaturu &&
        CStavrixMessageBox::MessageBoxW(
            gPyLang.Do(L"Selektovana pozicija oplate sadrzi armaturu. Da li zelite da nastavite?"),
            gPyLang.Do(L"Upozorenje"), MB_YESNO | MB_ICONEXCLAMATION) == IDNO)
        return;
    if (c > 1) m_grid.SetFocusCell(c - 1, 1);
    m_dlgItemArr.RemoveAt(c - 1);
    PopuniTabelu(-1);
}

// The rows exchanged; the focus follows the moved row.
void CDlgPozicijeOplata::Zameni(int red, int drugi)
{
    std::swap(m_dlgItemArr[red - 1], m_dlgItemArr[drugi - 1]);
    m_grid.SetFocusCell(drugi, 1);
    PopuniTabelu(-1);
}

void CDlgPozicijeOplata::OnOK()
{
    for (int i = 0; i < m_dlgItemArr.GetSize(); ++i)
        if (m_dlgItemArr[i].m_strNaziv.IsEmpty())
        {
            CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Svaka oplata mora imati naziv."),
                                            gPyLang.Do(L"Upozorenje"), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    for (int i = 0; i < m_dlgItemArr.GetSize(); ++i)
        m_dlgItemArr[i].m_nRedniBroj = i;

    CArray<CId> brisanje;
    CArray<int> promenjeni;
    for (int i = 0; i < m_dlgItemArrOrig.GetSize(); ++i)
    {
        const CDlgItem& orig = m_dlgItemArrOrig[i];
        int nadjen = -1;
        for (int j = 0; j < m_dlgItemArr.GetSize() && nadjen < 0; ++j)
            if (m_dlgItemArr[j].m_id == orig.m_id) nadjen = j;
        if (nadjen < 0)
            brisanje.Add(orig.m_id);
        else if (!(m_dlgItemArr[nadjen] == orig))
            promenjeni.Add(nadjen);
    }

    bool obrisane = true;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        obrisane = ObrisiOplate(mgr, brisanje);
        UpisiOplate(mgr, promenjeni);
    }
    if (!obrisane)
        CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Brisanje nije uspelo."), gPyLang.Do(L"Upozorenje"),
                                        MB_OK | MB_ICONEXCLAMATION);
    CDialog::OnOK();
}

bool CDlgPozicijeOplata::ObrisiOplate(CBaseManager& mgr, const CArray<CId>& brisanje)
{
    if (brisanje.GetSize() == 0) return true;
    CDokument* d = CDokument::getW(mgr);
    if (!d) return false;
    bool sve = true;
    CArray<CId> izvadjene;
    {
        std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayW(0));
        for (int i = 0; i < brisanje.GetSize(); ++i)
        {
            // Only a formwork of the list that opens for the change is taken out and erased.
            auto* o = Indeks(*oplate, brisanje[i]) >= 0 ? dynamic_cast<COplata*>(mgr.getobjW(brisanje[i]))
                                                        : nullptr;
            if (!o)
            {
                sve = false;
                continue;
            }
            if (o->GetBrojIskoriscenihPozSipki() != 0) o->ZaprljaneTablice(COplata::evtSipke);
            if (o->GetBrojIskoriscenihPozMreza() != 0) o->ZaprljaneTablice(COplata::evtMreze);
            o->ObrisiSvePrikaze();
            mgr.closeobj(o);
            if (oplate->UkloniId(brisanje[i], mgr))
                izvadjene.Add(brisanje[i]);
            else
                sve = false;
        }
    }
    mgr.closeobj(d);
    for (int i = 0; i < izvadjene.GetSize(); ++i)
        mgr.removeobj(izvadjene[i]);
    return sve;
}

void CDlgPozicijeOplata::UpisiOplate(CBaseManager& mgr, const CArray<int>& promenjeni)
{
    CDokument* d = CDokument::getW(mgr);
    if (!d) return;
    std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayW(0));
    for (int i = 0; i < promenjeni.GetSize(); ++i)
        if (auto* o = dynamic_cast<COplata*>(mgr.getobjW(m_dlgItemArr[promenjeni[i]].m_id)))
        {
            Upisi(*o, m_dlgItemArr[promenjeni[i]]);
            mgr.closeobj(o);
        }
    for (int i = 0; i < m_dlgItemArr.GetSize(); ++i)
    {
        CDlgItem& red = m_dlgItemArr[i];
        if (!red.m_id.IsNull()) continue;
        auto* o = new COplata;
        Upisi(*o, red);
        red.m_id = oplate->DodajNovi(o, mgr);
    }

    OCArray<SSortInfo> redosled;
    bool neuredjen = false;
    for (int i = 0; i < oplate->BrojElemenata(); ++i)
    {
        auto* o = OtvoriStrogo<COplata>(mgr, oplate->DajId(i));
        redosled.Add(SSortInfo{oplate->DajId(i), o->GetRedniBroj()});
        mgr.closeobj(o);
        neuredjen = neuredjen || (i > 0 && redosled[i].m_nRedniBroj < redosled[i - 1].m_nRedniBroj);
    }
    if (redosled.GetSize() > 1 && neuredjen)
    {
        std::stable_sort(redosled.begin(), redosled.end(),
                         [](const SSortInfo& a, const SSortInfo& b)
                         { return a.m_nRedniBroj < b.m_nRedniBroj; });
        oplate->UkloniSve();
        for (const SSortInfo& s : redosled)
            oplate->DodajId(s.m_id, mgr);
    }

    int c = FokusRed();
    if (c < 1 && m_nIstaknutiRed >= 1 && m_nIstaknutiRed <= m_dlgItemArr.GetSize()) c = m_nIstaknutiRed;
    if (c >= 1 && !m_dlgItemArr[c - 1].m_id.IsNull()) d->SetTekucaOplata(m_dlgItemArr[c - 1].m_id);
    oplate.reset();
    mgr.closeobj(d);
}

void gfnStartDlgPozicijeOplata()
{
    CDlgPozicijeOplata::Pokreni(false);
}
void gfnStartDlgPozicijeIzDijaloga()
{
    CDlgPozicijeOplata::Pokreni(true);
}
