/*
 * Builds and fills the grid in which a dialog lists the bar positions of one formwork. Napravi
 * puts the grid in the place of a static control and has to run first, since Popuni and Oboji
 * return at once while the grid has no window. Redovi turns the positions into an array sorted by
 * number, and Popuni writes that array into the grid with the image its callback picks for each
 * row. Grid row r shows element r - 1 because row 0 is the header, and RedPozicije and Oboji count
 * rows the same way.
 */
#include "cmdbarseries/dialogs/ListaPozicijaSerije.h"

#include "command/positions/BiracOplateIPozicije.h"
#include "entitystore/BaseManager.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaSipke.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfxcontext/CrtezSipke.h"
#include "settings/EntityDrawSettings.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "uicontrols/grid/GridCtrl.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
// Hook kinds of a position end: a coupler, and a thread.
constexpr int kKukaSpojnica = 3;
constexpr int kKukaNavoj = 4;
// The grid's id while its row height is measured.
constexpr int kPrivremenaLista = 22000;
} // namespace

void CListaPozicijaSerije::Napravi(CDialog& dijalog, CGridCtrl& grid, CImageList& slike, int mesto)
{
    CWnd* staticko = dijalog.GetDlgItem(mesto);
    // The grid carries the same control id as the static, so on a repeated call the first lookup
    // may have found the grid. The static is looked up again once the grid is gone.
    if (grid.m_hWnd)
    {
        grid.DestroyWindow();
        staticko = dijalog.GetDlgItem(mesto);
    }
    if (!staticko) return;
    CRect okvir;
    staticko->GetWindowRect(&okvir);
    dijalog.ScreenToClient(&okvir);
    const DWORD stil = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;
    // This grid lives only long enough to give its default row height; the real one is created
    // below in the adjusted frame.
    grid.Create(okvir, &dijalog, kPrivremenaLista, stil);
    const int visina = std::max(grid.GetDefCellHeight(), 26);
    grid.DestroyWindow();
    // Cuts the height to whole rows plus 5: with rows of 26, a frame of 200 becomes 7 * 26 + 5 =
    // 187. The static takes the same frame, and a second pass over 187 gives 187 again, so
    // repeated calls don't shrink the list.
    okvir.bottom = okvir.top + okvir.Height() / visina * visina + 5;
    staticko->MoveWindow(okvir.left, okvir.top, okvir.Width(), okvir.Height());
    grid.Create(okvir, &dijalog, mesto, stil);
    // Above the static, which would take the clicks.
    ::SetWindowPos(grid.m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    grid.SetDefCellHeight(visina);
    grid.SetColumnCount(4);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.SetEditable(FALSE);
    grid.SetListMode(TRUE);
    grid.SetSingleRowSelection(TRUE);
    CBiracOplateIPozicije::PostaviKoloneListePozicija(grid, slike, kSlikePozicija, RGB(0xC0, 0xC0, 0xC0));
}

// Reads from a position the caller has already opened and closes itself; metaraPoJedinici is a
// divisor and must not be zero.
SPozInfo CListaPozicijaSerije::Red(APozicijaSipke const& p, CId const& id, double razmera,
                                   double metaraPoJedinici)
{
    const CToler& tol = CToler::gDefltTol;
    SPozInfo red;
    red.m_idPozicije = id;
    red.m_nRedniBroj = p.GetRedniBroj();
    p.DajGeomZaPrikazUCelijiRazgovoraZa3dSipke(red.m_poliOblik);
    red.m_bUzengija = p.GetUzengija();
    red.m_strCelik = p.GetStrCelik();
    red.m_strOblArm = p.GetStrOblArm();
    red.m_bVarijabilna = p.Konstantna() ? 0 : 1;
    red.m_nBrojPostavljenih = p.BrojEntiteta();
    red.m_nBrojZaSpecifikaciju = p.BrojKomadaZaSpecifikaciju();
    red.m_b3d = p.JeLiSipka3d() ? 1 : 0;
    for (int kraj = 1; kraj <= 2; ++kraj)
    {
        const int kuka = p.GetTipKuke(kraj);
        // Only ends with a coupler or a thread add lines to m_poliNavoji; with both ends such, the
        // lines of end 1 come first.
        if (kuka != kKukaSpojnica && kuka != kKukaNavoj) continue;
        CGeometrijaSipke g;
        g.SetPoliLinija3d(red.m_poliOblik, tol);
        g.PokusajPostavitiNormaluPoliLinijskojAkoJeNema(tol);
        const int vrsta =
            kuka == kKukaSpojnica ? CCrtezSipke::DajVrstuPokazivacaZaCrtanjeNavojaSpojnice(0) : 1;
        const epgSimbolNavojaSpojnice& simbol = gEntDrawSett.getR().m_Sipka.DajSimbolNavojaSpojnice(vrsta);
        const double f = razmera / metaraPoJedinici;
        OCArray<CPoliLinija3d> linije;
        g.DajPoliLinijeZaCrtanjeNavojaSpojnice(kraj == 1 ? 1 : 0, vrsta, f * simbol.m_dSirina,
                                               f * simbol.m_dVisina, simbol.DajBrojNavoja(), linije, tol);
        for (int i = 0; i < linije.GetSize(); ++i)
            red.m_poliNavoji.Add(linije[i]);
    }
    return red;
}

void CListaPozicijaSerije::Redovi(CId const& oplata, std::function<bool(CId const&)> const& podobna,
                                  double razmera, double metaraPoJedinici, OCArray<SPozInfo>& redovi)
{
    std::vector<SPozInfo> niz;
    CBaseManager mgr;
    if (auto* o = dynamic_cast<COplata*>(mgr.getobjR(oplata)))
    {
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(0));
        for (int k = 0; k < lista->BrojElemenata(); ++k)
        {
            const CId id = lista->DajId(k);
            // The filter works on the id alone, so rejected positions are never opened.
            if (!podobna(id)) continue;
            auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(id));
            if (!p) continue;
            niz.push_back(Red(*p, id, razmera, metaraPoJedinici));
            mgr.closeobj(p);
        }
        mgr.closeobj(o);
    }
    // Positions with equal numbers keep the order they have in the formwork.
    std::stable_sort(niz.begin(), niz.end(),
                     [](SPozInfo const& a, SPozInfo const& b) { return a.m_nRedniBroj < b.m_nRedniBroj; });
    // The old rows go even when the id does not open as a formwork, which leaves the list empty.
    redovi.RemoveAll();
    for (SPozInfo const& r : niz)
        redovi.Add(r);
}

// The order of the tests matters: an unused variable position gets 5, not 8. A stirrup with 4
// placed and none for the specification gets 7 + 3 = 10.
int CListaPozicijaSerije::Slika(SPozInfo const& red)
{
    if (red.m_nBrojPostavljenih == 0 && red.m_nBrojZaSpecifikaciju < 1) return 5;
    if (red.m_bVarijabilna) return 8;
    return (red.m_bUzengija ? 7 : 6) + (red.m_nBrojZaSpecifikaciju < 1 ? 3 : 0);
}

void CListaPozicijaSerije::Popuni(CGridCtrl& grid, OCArray<SPozInfo> const& redovi, int izabrani,
                                  int (*slika)(SPozInfo const&))
{
    if (!grid.m_hWnd) return;
    const int n = redovi.GetSize();
    grid.SetRowCount(n + 1);
    for (int r = 1; r <= n; ++r)
    {
        SPozInfo const& red = redovi[r - 1];
        CBiracOplateIPozicije::PopuniRedListePozicija(grid, r, red, slika(red), 0,
                                                      r == izabrani ? kBojaIzabranog : kBojaOstalih);
    }
    // A selection of -1, which RedPozicije gives for an empty list, leaves the focus alone.
    if (izabrani >= 1)
    {
        grid.SetFocusCell(izabrani, 1);
        grid.EnsureVisible(izabrani, 0);
    }
    grid.Invalidate(FALSE);
}

void CListaPozicijaSerije::Oboji(CGridCtrl& grid, int stari, int novi)
{
    if (!grid.m_hWnd) return;
    for (int k = 1; k <= 3; ++k)
    {
        // The old row may be -1 or lie past the end of a list refilled since, so it is checked;
        // novi must be an existing row.
        if (stari >= 1 && stari < grid.GetRowCount()) grid.SetItemBkColour(stari, k, kBojaOstalih);
        grid.SetItemBkColour(novi, k, kBojaIzabranog);
    }
    grid.Invalidate(FALSE);
}

int CListaPozicijaSerije::RedPozicije(OCArray<SPozInfo> const& redovi, CId const& pozicija, int fokus)
{
    const int n = redovi.GetSize();
    int red = -1;
    for (int i = 0; i < n; ++i)
        if (!pozicija.IsNull() && redovi[i].m_idPozicije == pozicija) red = i + 1;
    // A null or unlisted position falls back to the focused row, then to the first: with 5 rows,
    // focus 4 gives 4 and focus 9 gives 1.
    if (red < 0) red = fokus >= 1 && fokus <= n ? fokus : 1;
    return n > 0 ? red : -1;
}
