/*
 * Keeps a formwork combo, a position grid and an optional typical-bar button in step with the
 * drawing. OnInitDialog picks the formwork, _InitCombo lists the formworks that hold bar
 * positions, and _FillGrid turns the chosen one's positions into sorted records and grid rows.
 * Choices made by the user come in through the control notifications and go on to the owner,
 * m_pPrimalac. Combo lines index m_pogodneOplate and grid rows, less the header, index m_pozicije,
 * so a list and its control have to be refilled together. Each drawing access opens its own
 * CBaseManager and closes the objects it opened.
 */
#include "command/positions/BiracOplateIPozicije.h"
#include "command/positions/GridCellOblikPoz.h"
#include "coresvc/Assert.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/Oplata.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "entitystore/PozicijaSipke.h"
#include "host/HostAppServices.h"
#include "ui/CDialog.h"
#include "ui/System.h"
#include "uicontrols/MixedFontGridCell.h"

#include <algorithm>
#include <memory>

namespace
{
// The row icons: 2 number sign, 5 empty, 6 bar, 7 stirrup, 8 variable, 9 to 11 those greyed.
const UINT kSlikeRedova = 15024;

// The id is read out before the document is closed, so the caller holds no open object. A drawing
// whose document does not open gives a null id.
CId TekucaOplata()
{
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
    CDokument* d = CDokument::getR(mgr);
    const CId id = d ? d->GetTekucaOplata() : CId();
    mgr.closeobj(d);
    return id;
}

void PostaviTekucuOplatu(const CId& oplata)
{
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
    if (CDokument* d = CDokument::getW(mgr))
    {
        d->SetTekucaOplata(oplata);
        mgr.closeobj(d);
    }
}
} // namespace

CBiracOplateIPozicije::CBiracOplateIPozicije(APrimalacObavestenjaOdBiracaOplateIPozicije* primalac, int combo,
                                             int grid, int dugme)
    : m_nIdCombo(combo), m_nIdGrida(grid), m_nIdDugmeta(dugme), m_combo(this), m_grid(this), m_dugme(this),
      m_pPrimalac(primalac)
{
}

CBiracOplateIPozicije::~CBiracOplateIPozicije()
{
    // The flag is raised when OnInitDialog gets no position or _InitCombo gets a null formwork. A
    // panel opened for a given position therefore does not write its formwork here, and neither
    // does one that never showed a formwork.
    if (m_bOplataIzDokumenta && !m_idOplate.IsNull()) PostaviTekucuOplatu(m_idOplate);
}

void CBiracOplateIPozicije::DoDataExchange(CDataExchange* dx)
{
    DDX_Control(dx, m_nIdCombo, m_combo);
    if (m_nIdDugmeta) DDX_Control(dx, m_nIdDugmeta, m_dugme);
}

void CBiracOplateIPozicije::OnInitDialog(CId pozicija, bool omoguci)
{
    // Without a button the panel does not ask whether suitable formworks exist. With one, and none
    // suitable, the combo and the grid end up disabled while the button stays usable, since a
    // typical bar can create the first suitable formwork.
    const bool ima = m_nIdDugmeta ? ImaLiPogodnihPozicija() != 0 : true;
    bool popunjen = false;
    if (omoguci && ima)
    {
        CId oplata;
        if (pozicija.IsNull())
        {
            oplata = TekucaOplata();
            m_bOplataIzDokumenta = true;
        }
        else
        {
            CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
            S4Object* p = mgr.getobjR(pozicija);
            // A position's parent is its formwork, so the position alone decides which line of the
            // combo is selected.
            if (p) oplata = p->GetParent();
            mgr.closeobj(p);
            m_bOplataIzDokumenta = false;
        }
        // On false _InitCombo has already made the first listed formwork current, so reading the
        // current one again gives the formwork of the selected line.
        if (!_InitCombo(oplata)) oplata = TekucaOplata();
        // The grid window has to exist before _FillGrid runs: without it _FillGrid stops after
        // building the records and no rows are shown.
        _InitGrid();
        _FillGrid(oplata, pozicija);
        if (m_pPrimalac) m_pPrimalac->Obavestenje_IzabranaOplata(oplata);
        popunjen = true;
    }
    if (HWND(m_combo)) m_combo.EnableWindow(popunjen);
    if (HWND(m_grid)) m_grid.EnableWindow(omoguci && ima);
    if (m_nIdDugmeta && HWND(m_dugme)) m_dugme.EnableWindow(omoguci);
}

bool CBiracOplateIPozicije::_InitCombo(CId oplata)
{
    if (oplata.IsNull())
    {
        oplata = TekucaOplata();
        m_bOplataIzDokumenta = true;
    }
    if (HWND(m_combo)) m_combo.ResetContent();
    // Line i of the combo is entry i of m_pogodneOplate, which OnExtComboBoxSelChanged relies on.
    // The ids come from formworks that have just opened as COplata.
    _GetOplateKojeSadrzePogodnePozicije(m_pogodneOplate);
    int red = -1;
    {
        CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
        for (size_t i = 0; i < m_pogodneOplate.size(); ++i)
        {
            auto* o = dynamic_cast<COplata*>(mgr.getobjR(m_pogodneOplate[i]));
            if (o && HWND(m_combo)) m_combo.AddString(o->GetNazivSaRbr());
            mgr.closeobj(o);
            if (m_pogodneOplate[i] == oplata) red = (int)i;
        }
    }
    if (HWND(m_combo)) m_combo.SetCurSel(red < 0 ? 0 : red);
    if (red >= 0) return true;
    if (!m_pogodneOplate.empty()) PostaviTekucuOplatu(m_pogodneOplate.front());
    return false;
}

void CBiracOplateIPozicije::OnExtComboBoxSelChanged(int, int izbor)
{
    // The combo reports -1 when it loses its selection.
    if (izbor < 0 || izbor >= (int)m_pogodneOplate.size()) return;
    const CId oplata = m_pogodneOplate[izbor];
    // With a null position _FillGrid looks for the drawing's current position among the new rows
    // and otherwise stays near the old focus row.
    _FillGrid(oplata, CId());
    if (m_pPrimalac) m_pPrimalac->Obavestenje_IzabranaOplata(oplata);
}

void CBiracOplateIPozicije::OnButtonClicked(int control)
{
    if (m_nIdDugmeta == 0 || control != m_nIdDugmeta || !m_fnTipskaSipka) return;
    // The position of the previous typical bar goes in with the call and is replaced by the new
    // one on success.
    CId pozicija = m_pozicijeTipskihSipki.empty() ? CId() : m_pozicijeTipskihSipki.front();
    std::vector<CId> pre;
    // The suitable formworks are listed before the placement. Afterwards the new position itself
    // makes its formwork suitable, so the two cases could no longer be told apart.
    _GetOplateKojeSadrzePogodnePozicije(pre);
    CTransform polozaj;
    CId oplata = m_idOplate;
    // A refusal leaves the shown formwork, the earlier typical position and the lists as they
    // were, because the call works on local copies.
    if (!m_fnTipskaSipka(oplata, pozicija, polozaj, 0)) return;
    m_idOplate = oplata;
    if (std::find(pre.begin(), pre.end(), m_idOplate) == pre.end() && m_pPrimalac)
        m_pPrimalac->Obavestenje_StvorenaPogodnaOplata(m_idOplate, pozicija, polozaj);
    // The earlier typical position goes only once the new one exists, so at most one is kept at a
    // time. It also goes before the refill below, so that neither the combo nor the grid lists it.
    if (!m_pozicijeTipskihSipki.empty()) BrisiPozicijeTipskaSipka();
    m_pozicijeTipskihSipki.push_back(pozicija);
    m_transformacijeTipskihSipki.push_back(polozaj);
    _InitCombo(m_idOplate);
    _FillGrid(m_idOplate, pozicija);
    if (m_pPrimalac) m_pPrimalac->Obavestenje_IzabranaTipskaSipka(m_idOplate, pozicija, polozaj);
}

void CBiracOplateIPozicije::BrisiPozicijeTipskaSipka()
{
    ObrisiPozicije(m_pozicijeTipskihSipki);
    m_pozicijeTipskihSipki.clear();
    m_transformacijeTipskihSipki.clear();
}

void CBiracOplateIPozicije::ObrisiPozicije(const std::vector<CId>& pozicije)
{
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
    for (const CId& id : pozicije)
    {
        S4Object* p = mgr.getobjR(id);
        // The parent is read and the position closed first; then the formwork is opened for
        // writing to change its list.
        const CId idOplate = p ? p->GetParent() : CId();
        mgr.closeobj(p);
        auto* o = dynamic_cast<COplata*>(mgr.getobjW(idOplate));
        if (!o) continue;
        // The array object belongs to the caller. The temporary pointer frees it at the end of
        // this statement, before the formwork is closed.
        const bool izbacena = std::unique_ptr<AObjectIdArray>(o->ObjectArrayW(0))->UkloniId(id, mgr);
        mgr.closeobj(o);
        if (izbacena) mgr.removeobj(id);
    }
}

CId CBiracOplateIPozicije::PozicijaId() const
{
    // Rows count from 1 under the header and records from 0. With no selected row m_nPoslednjiRed
    // is -1, which gives -2 here and fails the range test.
    const int i = m_nPoslednjiRed - 1;
    return i >= 0 && i < (int)m_pozicije.size() ? m_pozicije[i].m_idPozicije : CId();
}

bool CBiracOplateIPozicije::PozicijaKonstantna() const
{
    // False means a variable position or no selected row; callers that need the difference have to
    // ask PozicijaId too.
    const int i = m_nPoslednjiRed - 1;
    return i >= 0 && i < (int)m_pozicije.size() && !m_pozicije[i].m_bVarijabilna;
}

void CBiracOplateIPozicije::_GetOplateKojeSadrzePogodnePozicije(std::vector<CId>& out)
{
    out.clear();
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
    CDokument* d = CDokument::getR(mgr);
    if (!d) return;
    std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
    for (int i = 0; i < oplate->BrojElemenata(); ++i)
    {
        const CId idOplate = oplate->DajId(i);
        auto* o = dynamic_cast<COplata*>(mgr.getobjR(idOplate));
        if (!o) continue;
        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(0));
        for (int k = 0; k < pozicije->BrojElemenata(); ++k)
        {
            S4Object* p = mgr.getobjR(pozicije->DajId(k));
            const bool sipka = dynamic_cast<APozicijaSipke*>(p) != nullptr;
            mgr.closeobj(p);
            if (sipka)
            {
                out.push_back(idOplate);
                // One bar position is enough, so the formwork is listed once and the rest of its
                // positions are not opened.
                break;
            }
        }
        mgr.closeobj(o);
    }
    mgr.closeobj(d);
}

int CBiracOplateIPozicije::ImaLiPogodnihPozicija()
{
    std::vector<CId> oplate;
    _GetOplateKojeSadrzePogodnePozicije(oplate);
    return oplate.empty() ? 0 : 1;
}

SPozInfo CBiracOplateIPozicije::NapraviPozInfo(const CId& id, APozicijaSipke& poz, const CDokument* d,
                                               double metaraPoJedinici)
{
    APozicijaSipke* const p = &poz;
    SPozInfo red;
    red.m_idPozicije = id;
    red.m_nRedniBroj = p->GetRedniBroj();
    red.m_bUzengija = p->GetUzengija();
    red.m_strCelik = p->GetStrCelik();
    red.m_strOblArm = p->GetStrOblArm();
    red.m_nBrojZaSpecifikaciju = p->BrojKomadaZaSpecifikaciju();
    red.m_nBrojPostavljenih = p->BrojEntiteta();
    p->DajGeomZaPrikazUCelijiRazgovoraZa3dSipke(red.m_poliOblik);
    // The test is for the exact class, so a class derived from CPozicijaSipke counts as variable.
    // Such a position that still calls itself constant is stopped as a fatal error.
    if (p->isA() == CPozicijaSipke::desc())
        red.m_bVarijabilna = 0;
    else
    {
        red.m_bVarijabilna = 1;
        if (p->Konstantna()) gfnFatalError(L"Nedozvoljen tip", "BiracOplateIPozicije", __LINE__);
    }
    red.m_b3d = p->JeLiSipka3d() ? 1 : 0;
    COblikovanjeArmatureItem oblikovanje;
    red.m_bPosebnoOblikovanje = p->GetPosebnoOblikovanje(oblikovanje) ? 1 : 0;
    red.m_bPopravkaDuzine = p->DajMnoziocePopravkeDuzineSipke().DajKoristeSeMnozioci() ? 1 : 0;
    if (d)
    {
        int zadata = 0;
        // The limit needs drawing units per metre, the inverse of what the document gives: for a
        // drawing in millimetres 1 / 0.001 = 1000. The value zadata counts only when the length
        // fits; a bar that is too long gets the exceeded mark alone.
        const bool staje =
            p->JeLiDuzinaSipkeUGraniciZaPrevoz(d->DajPodatkePlanaSecenja(), zadata, 1.0 / metaraPoJedinici);
        red.m_bPrekoracenaDuzinaZaPrevoz = staje ? 0 : 1;
        red.m_bZadataDuzinaZaPrevoz = staje ? zadata : 0;
    }
    return red;
}

void CBiracOplateIPozicije::_FillGrid(CId oplata, CId pozicija)
{
    m_pozicije.clear();
    CBaseManager mgr(acdbHostApplicationServices()->workingDatabase());
    const CDokument* d = CDokument::getR(mgr);
    const double metaraPoJedinici = d ? d->GetKolikoJeMetaraACADUnit() : 1.0;
    if (auto* o = dynamic_cast<COplata*>(mgr.getobjR(oplata)))
    {
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
        for (int k = 0; k < lista->BrojElemenata(); ++k)
        {
            const CId id = lista->DajId(k);
            S4Object* obj = mgr.getobjR(id);
            if (auto* p = dynamic_cast<APozicijaSipke*>(obj))
            {
                m_pozicije.push_back(NapraviPozInfo(id, *p, d, metaraPoJedinici));
            }
            mgr.closeobj(obj);
        }
        mgr.closeobj(o);
    }
    // The stable sort keeps positions with equal numbers in the order of the formwork's list.
    std::stable_sort(m_pozicije.begin(), m_pozicije.end(),
                     [](const SPozInfo& a, const SPozInfo& b) { return a.m_nRedniBroj < b.m_nRedniBroj; });
    m_idOplate = oplata;

    // The grid's focus row stays where it was, within the new rows; the position's row wins.
    const int n = (int)m_pozicije.size();
    // With the focus on row 5 and only 3 new rows the selection falls to row 3. With no rows it
    // becomes 0, which is stored as -1 below.
    int izabran = HWND(m_grid) && m_grid.GetFocusCell().row >= 1 ? m_grid.GetFocusCell().row : 1;
    izabran = std::min(izabran, n);
    if (pozicija.IsNull() && d) pozicija = d->GetTekucaPozicija();
    mgr.closeobj(d);
    for (int i = 0; i < n; ++i)
        if (!pozicija.IsNull() && m_pozicije[i].m_idPozicije == pozicija) izabran = i + 1;
    m_nPoslednjiRed = izabran >= 1 ? izabran : -1;
    // The records and the selected row are complete at this point, so PozicijaId and Redovi also
    // work without a grid window.
    if (!HWND(m_grid)) return;

    m_grid.SetRedraw(FALSE);
    m_grid.SetRowCount(n + 1);
    for (int r = 1; r <= n; ++r)
    {
        const SPozInfo& red = m_pozicije[r - 1];
        PopuniRedListePozicija(m_grid, r, red, Ikona(red), 1,
                               r == m_nPoslednjiRed ? RGB(224, 224, 255) : RGB(255, 255, 255));
    }
    m_grid.SetRedraw(TRUE, TRUE);
    if (m_nPoslednjiRed > 0)
    {
        // Without a focus cell the focus column is the first one after the number.
        const int kolona = m_grid.GetFocusCell().col >= 1 ? m_grid.GetFocusCell().col : 1;
        // m_nPoslednjiRed already holds this row, so a focus notification for it is dropped by
        // GridFocusChanged and the owner is not told of a choice the user did not make.
        m_grid.SetFocusCell(m_nPoslednjiRed, kolona);
        m_grid.EnsureVisible(m_nPoslednjiRed, 0);
    }
}

void CBiracOplateIPozicije::_InitGrid()
{
    // The owner has to be a CWnd as well as a receiver. The cast gives null for one that is not,
    // and then no grid is created.
    NapraviGridListePozicija(dynamic_cast<CWnd*>(m_pPrimalac), m_nIdGrida, m_grid, m_slike);
}

void CBiracOplateIPozicije::NapraviGridListePozicija(CWnd* dijalog, int idMesta, CExtGridCtrl& grid,
                                                     CImageList& slike)
{
    CWnd* mesto = dijalog ? dijalog->GetDlgItem(idMesta) : nullptr;
    if (!mesto) return;
    CRect okvir;
    mesto->GetWindowRect(&okvir);
    dijalog->ScreenToClient(&okvir);
    const DWORD stil = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;
    if (HWND(grid)) grid.DestroyWindow();
    // This first window serves only to learn the default row height and is destroyed again before
    // the final one is made.
    grid.Create(okvir, dijalog, 1194, stil);
    grid.SetNeReagujNaDesniKlik(1);
    const int visina = std::max(grid.GetDefCellHeight(), 26);
    grid.DestroyWindow();
    // A placeholder 200 pixels high with rows of 26 holds 7 whole rows, so the height becomes 7 *
    // 26 + 5 = 187.
    okvir.bottom = okvir.top + okvir.Height() / visina * visina + 5;
    mesto->SetWindowPos(nullptr, 0, 0, okvir.Width(), okvir.Height(), SWP_NOMOVE | SWP_NOZORDER);
    grid.Create(okvir, dijalog, idMesta, stil);
    grid.SetNeReagujNaDesniKlik(1);
    grid.SetDefCellHeight(visina);
    grid.SetColumnCount(4);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.SetColumnResize(FALSE);
    grid.SetRowResize(FALSE);
    grid.SetEditable(FALSE);
    grid.SetHandleTabKey(FALSE);
    grid.SetSingleRowSelection(TRUE);
    grid.SetListMode(TRUE);
    grid.EnableTitleTips(FALSE);
    grid.EnableSelection(FALSE);
    grid.SetTrackFocusCell(FALSE);
    // The shape column is computed from the client width, so the columns are set only when the
    // final window exists.
    PostaviKoloneListePozicija(grid, slike, kSlikeRedova, RGB(255, 0, 255));
}

void CBiracOplateIPozicije::PostaviKoloneListePozicija(CGridCtrl& grid, CImageList& slike, UINT bitmapa,
                                                       COLORREF maska)
{
    CRect klijent;
    grid.GetClientRect(&klijent);
    grid.SetColumnWidth(0, 60);
    // The shape column takes what is left after the other three, 60 + 50 + 30 = 140, and a
    // vertical scroll bar. A client width of 300 with a bar of 17 leaves 143.
    grid.SetColumnWidth(1, klijent.Width() - ::GetSystemMetrics(SM_CXVSCROLL) - 140);
    grid.SetColumnWidth(2, 50);
    grid.SetColumnWidth(3, 30);
    slike.DeleteImageList();
    slike.Create(bitmapa, 16, 1, maska);
    grid.SetImageList(&slike);
    grid.SetItemImage(0, 0, 2);
    grid.SetItemText(0, 1, gPyLang.Do(L"Oblik"));
    grid.SetItemText(0, 2, gPyLang.Do(L"Arm"));
    grid.SetCellType(0, 3, RUNTIME_CLASS(CMixedFontGridCell));
    grid.SetItemText(0, 3, L"\u00D8");
    for (int k = 0; k < 4; ++k)
        grid.SetItemFormat(0, k, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CBiracOplateIPozicije::PopuniRedListePozicija(CGridCtrl& grid, int r, const SPozInfo& red, int slika,
                                                   int izometrija, COLORREF pozadina)
{
    CString broj;
    broj.Format(L"%d", red.m_nRedniBroj);
    grid.SetItemText(r, 0, broj);
    grid.SetItemImage(r, 0, slika);
    // The cell class is set first; otherwise the cast below would not find a CGridCellOblikPoz and
    // the row would have no shape.
    grid.SetCellType(r, 1, RUNTIME_CLASS(CGridCellOblikPoz));
    if (auto* celija = dynamic_cast<CGridCellOblikPoz*>(grid.GetCell(r, 1)))
    {
        int oznake = 0;
        CGridCellOblikPoz::PozInfoToFlags(red, oznake);
        celija->SetPoli(red.m_poliOblik, oznake);
        if (red.m_poliNavoji.GetSize() > 0) celija->PostaviPoli3dZaNavoje(red.m_poliNavoji);
        if (izometrija) celija->SetCrtaj3DSipkeUIzometriji(1);
    }
    grid.SetItemText(r, 2, red.m_strCelik);
    grid.SetItemFormat(r, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    grid.SetItemText(r, 3, red.m_strOblArm);
    grid.SetItemFormat(r, 3, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    for (int k = 1; k <= 3; ++k)
        grid.SetItemBkColour(r, k, pozadina);
}

void CBiracOplateIPozicije::GridFocusChanged(int, int red, int)
{
    // The header, rows past the records and the row already selected are ignored, so the owner
    // hears only of real changes.
    if (red == m_nPoslednjiRed || red < 1 || red > (int)m_pozicije.size()) return;
    m_nPoslednjiRed = red;
    if (m_pPrimalac) m_pPrimalac->Obavestenje_IzabranaPozicija(m_pozicije[red - 1].m_idPozicije);
}

int CBiracOplateIPozicije::Ikona(const SPozInfo& red)
{
    // Variable wins over stirrup. A stirrup with nothing for the schedule but with placed entities
    // gets 7 + 3 = 10, its grey form; with nothing placed either it gets 5.
    const int osnova = red.m_bVarijabilna ? 8 : red.m_bUzengija ? 7 : 6;
    if (red.m_nBrojZaSpecifikaciju >= 1) return osnova;
    return red.m_nBrojPostavljenih == 0 ? 5 : osnova + 3;
}
