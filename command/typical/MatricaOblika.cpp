/*
 * Maps a list of shapes onto a fixed grid of preview cells, one page at a time, and turns keys and
 * clicks into a new page start and active cell. The caller keeps that state and passes it by
 * reference; the struct holds just the grid's dimensions. The cell windows must be created before
 * they are filled or activated. A key goes from Taster to Kljuc, which computes the target, then
 * to the refill and to Aktiviraj, which moves mark and focus through Premesti.
 */
#include "command/typical/MatricaOblika.h"

#include "command/typical/EditWithCmndGCTipskaGeometrija.h"
#include "coresvc/Assert.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/bars/TipskiLinEnt.h"
#include "geometryzvx/primitives/Toler.h"
#include "gfx/CFont.h"
#include "ui/WindowProc.h"

void SMatricaOblika::NapraviCelije(CWnd& dijalog, int idOkvira, int prviId, CGCMatrixNotifier* notifier,
                                   CEditWithCmndGCTipskaGeometrija* celije, OCArray<int>& ids,
                                   int aktivna) const
{
    CString font;
    if (CFont* f = dijalog.GetFont())
    {
        LOGFONTW lf{};
        if (f->GetLogFont(&lf)) font = lf.lfFaceName;
    }
    CWnd* okvirWnd = dijalog.GetDlgItem(idOkvira);
    if (!okvirWnd) gfnAssertFailed("pWnd", __FILE__, __LINE__);
    CRect okvir;
    okvirWnd->GetWindowRect(&okvir);
    dijalog.ScreenToClient(&okvir);
    ids.SetSize(celija);
    // Integer division: 12 cells in 4 columns give 3 rows, and leftover pixels stay unused at the
    // right and bottom. There must be at least one full row, or the row count is zero and the
    // division fails.
    const int w = okvir.Width() / kolona, h = okvir.Height() / (celija / kolona);
    for (int i = 0; i < celija; ++i)
    {
        CEditWithCmndGCTipskaGeometrija& c = celije[i];
        c.m_pNotifier = notifier;
        c.m_nVelicinaFonta = 70;
        c.m_strFont = font;
        c.m_nIndex = i;
        ids[i] = prviId + i;
        // With 4 columns, cell 6 lands in column 2 of row 1, both counted from 0.
        const int x = okvir.left + w * (i % kolona), y = okvir.top + h * (i / kolona);
        const BOOL uspeo = c.Create(WS_CHILD | WS_VISIBLE | ES_READONLY, CRect(x, y, x + w - 1, y + h - 1),
                                    &dijalog, ids[i]);
        if (!uspeo) gfnAssertFailed("bUspeo", __FILE__, __LINE__);
    }
    // An index within the page, not within the shapes, so it must be below celija.
    celije[aktivna].m_bAktivna = 1;
}

void SMatricaOblika::Premesti(CEditWithCmndGCTipskaGeometrija& stara, CEditWithCmndGCTipskaGeometrija& nova)
{
    // Cleared before the new mark is set, because both references may be the same cell, which must
    // end up marked.
    stara.m_bAktivna = 0;
    nova.m_bAktivna = 1;
    nova.SetFocus();
    nova.m_bTreptanje = 1;
    stara.RequestRedraw();
    nova.RequestRedraw();
}

void SMatricaOblika::Aktiviraj(CEditWithCmndGCTipskaGeometrija* celije, int& aktivna, int nova)
{
    if (nova < 0 || aktivna < 0) gfnAssertFailed("idx > -1 && m_idxActive > -1", __FILE__, __LINE__);
    CEditWithCmndGCTipskaGeometrija& c = celije[nova];
    // Creation sets the mark but not the blink switch, so an equal index alone is no reason to
    // stop.
    if (nova == aktivna && c.m_bAktivna && c.m_bTreptanje) return;
    CEditWithCmndGCTipskaGeometrija& stara = celije[aktivna];
    // The old cell is taken before the index is overwritten, and the index is written before
    // Premesti, since SetFocus sends its messages at once and their handlers may read it.
    aktivna = nova;
    Premesti(stara, c);
}

void SMatricaOblika::Klik(CEditWithCmndGCTipskaGeometrija* celije, int& aktivna, int celija)
{
    // Compared first, because Aktiviraj overwrites aktivna.
    const bool ista = celija == aktivna;
    Aktiviraj(celije, aktivna, celija);
    if (!ista) return;
    celije[celija].RequestRedraw();
    celije[celija].SetFocus();
}

void SMatricaOblika::Fokus(CEditWithCmndGCTipskaGeometrija& aktivna)
{
    aktivna.RequestRedraw();
    if (::GetFocus() != aktivna.m_hWnd) aktivna.SetFocus();
}

void SMatricaOblika::Taster(unsigned long long key, int n, int& pocetak,
                            CEditWithCmndGCTipskaGeometrija* celije, int& aktivna,
                            std::function<void()> const& popuni) const
{
    const int p = pocetak, s = aktivna;
    int strana = p, celija = s;
    if (!Kljuc(key, n, p, s, strana, celija))
        gfnAssertFailed("Poslato dugme se ne hendluje.", __FILE__, __LINE__);
    if (strana != p)
    {
        // Written before the call, as popuni takes no arguments and has to find the new page start
        // in the caller's state.
        pocetak = strana;
        popuni();
    }
    if (celija != s) Aktiviraj(celije, aktivna, celija);
}

void SMatricaOblika::Popuni(CEditWithCmndGCTipskaGeometrija* celije, OCArray<CTipskiLinEnt> const& niz,
                            int pocetak, std::function<COLORREF(CTipskiLinEnt const&)> const& boja) const
{
    for (int k = 0; k < celija; ++k)
    {
        CEditWithCmndGCTipskaGeometrija& c = celije[k];
        const int i = pocetak + k;
        // With 14 shapes, 12 cells and pocetak 12, cells 0 and 1 are filled and the other ten
        // emptied.
        if (i < niz.GetSize())
        {
            niz[i].GetPoliesZaDialog(c.m_poliLinije, CToler::gDefltTol);
            c.m_strNaziv = niz[i].GetIme();
            c.m_bojaLinije = boja(niz[i]);
            c.m_bUzengija = niz[i].GetUzengija();
            c.SetZoomAllGabarit(1);
        }
        else
        {
            c.m_poliLinije.RemoveAll();
            c.RequestRedraw();
        }
    }
}

// On entry aktivna indexes the shapes: 17 with 12 cells gives page start 12 and cell 5. With no
// shapes all three results are 0.
void SMatricaOblika::Polozaj(int n, int& aktivna, int& pocetak, int& izabrana) const
{
    if (aktivna < 0 || aktivna >= n) aktivna = 0;
    pocetak = aktivna / celija * celija;
    izabrana = aktivna % celija;
}

// Expects p to be a multiple of celija. The results start as the current place, so a handled key
// that cannot move still returns true. The shape count n limits page changes only, so the cell may
// lie past the last shape.
bool SMatricaOblika::Kljuc(unsigned long long key, int n, int p, int s, int& strana, int& izabrana) const
{
    strana = p, izabrana = s;
    switch (key)
    {
    case VK_PRIOR:
        if (p > 0) strana = p - celija;
        break;
    case VK_NEXT:
        if (p + celija < n) strana = p + celija;
        break;
    case VK_END:
        // The n - 1 keeps a full last page: 24 shapes with 12 cells give start 12, where n alone
        // would give the empty page 24.
        if (n > 0) strana = celija * ((n - 1) / celija);
        break;
    case VK_HOME:
        if (s != 0 || p != 0) strana = 0, izabrana = 0;
        break;
    case VK_LEFT:
        if (s > 0)
            izabrana = s - 1;
        else if (p > 0)
            strana = p - celija, izabrana = celija - 1;
        break;
    case VK_UP:
        if (s >= kolona)
            izabrana = s - kolona;
        else if (p > 0)
            strana = p - celija, izabrana = s + celija - kolona;
        break;
    case VK_RIGHT:
        if (s < celija - 1)
            izabrana = s + 1;
        else if (p + celija < n)
            strana = p + celija, izabrana = 0;
        break;
    case VK_DOWN:
        if (s < celija - kolona)
            izabrana = s + kolona;
        else if (p + celija < n)
            strana = p + celija, izabrana = s % kolona;
        break;
    case VK_INSERT:
    case VK_DELETE:
        break;
    default:
        return false;
    }
    return true;
}
