/*
 * Moves data between the open document, the controls of a dialog and the remembered settings,
 * through free functions to which the caller lends its id arrays, selected row and image list. The
 * functions chain: PopuniOplate settles a formwork id, PopuniPozicije lists that formwork's
 * positions and returns the highlighted row, and IzaberiRed moves that row on the clicks
 * RedIzPoruke recognises. Document objects are opened for reading through a local CBaseManager and
 * given back with closeobj. The tiling panel leaves the controls as plain values in ProcitajPanel
 * and returns to them in PrikaziPanel and PrikaziDimenzijeTable. Izgled edits the global
 * appearance parameters from which PostaviOlovke takes the main pen.
 */
#include "cmdmeshes/PozicijeMrezeUPreseku.h"
#include "cmdmeshes/PoplocavanjeUPreseku.h"
#include "command/core/EditWithCmndGCPreviewKota.h"
#include "command/core/KomboOplataIStilova.h"
#include "coresvc/Translator.h"
#include "entitystore/BaseManager.h"
#include "entitystore/BazaKomentara.h"
#include "entitystore/Dokument.h"
#include "entitystore/DokumentStilKote.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "gfxcontext/CrtezMreze.h"
#include "settings/EntityDrawSettings.h"
#include "settings/PodaciStilaKote_Mreza.h"
#include "settings/TumacJezikaKote_MrezaUPoprecnomPreseku.h"
#include "ui/CButton.h"
#include "ui/CComboBox.h"
#include "ui/CImageList.h"
#include "ui/System.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/grid/GridCtrl.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace PozicijeMrezeUPreseku
{
namespace
{
const int kSirinaSlike = 16;
// Pixels of this colour in the bitmap become transparent in the image list.
const COLORREF kMaska = RGB(192, 192, 192);
// Width of the ordinal column; NapraviGrid also subtracts it when it sizes the name column, so the
// two stay in step.
const int kSirinaBroja = 48;
// The groups of the display parameters the appearance dialog offers.
const int kMaskaIzgleda = 0x780;

// Keeps an empty edit apart from a typed 0, which a plain GetValue could not do.
std::optional<double> Vrednost(const CEditDoubleWithRange& e)
{
    return e.IsEmpty() ? std::nullopt : std::optional<double>(e.GetValue());
}

// Unchecked from checked, else checked; the new state.
bool Preklopi(CButton& b)
{
    // An indeterminate box also becomes checked, since only BST_CHECKED leads to unchecked. The
    // box is switched here by hand, so it must not toggle itself: an auto check box would already
    // have changed before its click handler ran and would be turned back.
    const bool sada = b.GetCheck() != BST_CHECKED;
    b.SetCheck(sada ? BST_CHECKED : BST_UNCHECKED);
    return sada;
}

// The box switched and the two controls it governs enabled with it.
bool PreklopiSaParom(CButton& b, CWnd& prvi, CWnd& drugi)
{
    const bool sada = Preklopi(b);
    prvi.EnableWindow(sada);
    drugi.EnableWindow(sada);
    return sada;
}
} // namespace

void NapraviGrid(CWnd& dlg, int id, CGridCtrl& grid, CImageList& slike)
{
    const DWORD stil = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP;
    // In place of the static, its height cut to whole rows plus 5 pixels.
    grid.CreateInPlaceOf(&dlg, id, stil);
    // Where the static was: above the group that frames it.
    ::SetWindowPos(grid.m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    grid.SetColumnCount(2);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.SetNeReagujNaDesniKlik(1);
    grid.SetHandleTabKey(FALSE);
    grid.SetEditable(FALSE);
    grid.SetRowResize(FALSE);
    grid.SetColumnResize(FALSE);
    grid.SetListMode(TRUE);
    grid.SetSingleRowSelection(TRUE);
    grid.EnableTitleTips(FALSE);
    grid.EnableSelection(FALSE);
    grid.SetTrackFocusCell(FALSE);
    grid.SetColumnWidth(0, kSirinaBroja);
    // Any earlier list is dropped first, so that the same object can be created again. The grid is
    // given a pointer to slike, so the caller has to keep slike alive as long as the grid uses it.
    slike.DeleteImageList();
    slike.Create(kBitmapaSlika, kSirinaSlike, 1, kMaska);
    grid.SetImageList(&slike);
    grid.SetItemImage(0, 0, kSlikaZaglavlje);
    grid.SetItemFormat(0, 0, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    grid.SetItemText(0, 1, gPyLang.Do(L"Tip"));
    grid.SetItemFormat(0, 1, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    CRect klijent;
    grid.GetClientRect(&klijent);
    // Room for a vertical scroll bar is left out of the name column even when none is shown, so
    // that its appearance does not push the columns past the client area. With a client width of
    // 300 and a bar of 17 the column gets 300 - 17 - 48 = 235.
    grid.SetColumnWidth(1, klijent.Width() - GetSystemMetrics(SM_CXVSCROLL) - kSirinaBroja);
}

// Both lists are emptied before anything can fail, so on false the combo and oplate are empty and
// oplata is null. On true oplata equals oplate at the combo's selected index.
bool PopuniOplate(CComboBox& kombo, CArray<CId>& oplate, CId& oplata)
{
    kombo.ResetContent();
    oplate.RemoveAll();
    CBaseManager mgr;
    const CDokument* dok = CDokument::getR(mgr);
    if (!dok)
    {
        oplata = CId();
        return false;
    }
    // An id that is null or does not lead to a formwork is replaced by the document's current one.
    // This settles only the wish: whether that formwork is listed is decided below.
    if (oplata.IsNull() || !dynamic_cast<const COplata*>(mgr.getobjR(oplata)))
        oplata = dok->GetTekucaOplata();
    else
        mgr.closeobj(mgr.getobjR(oplata));
    struct SOplata
    {
        int rb;
        CId id;
        CString naziv;
    };
    std::vector<SOplata> saMrezama;
    {
        // The unique_ptr owns the returned id list, and the loop condition accepts a null one as
        // empty.
        std::unique_ptr<AObjectIdArray> lista(dok->ObjectArrayR(0));
        for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
        {
            const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(lista->DajId(i)));
            if (!o) continue;
            std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(1));
            // A formwork without mesh positions is left out, even when it is the wanted one.
            if (pozicije && pozicije->BrojElemenata() > 0)
                saMrezama.push_back({o->GetRedniBroj(), lista->DajId(i), o->GetNazivSaRbr()});
            mgr.closeobj(o);
        }
    }
    mgr.closeobj(dok);
    // The stable sort keeps formworks with equal ordinals in the order of the document's list.
    std::stable_sort(saMrezama.begin(), saMrezama.end(),
                     [](const SOplata& a, const SOplata& b) { return a.rb < b.rb; });
    // Stays 0 when the wanted formwork was filtered out, so the first listed one is taken. For
    // ordinals 3, 1, 2 with 3 wanted, the sorted order is 1, 2, 3 and izbor ends as 2.
    int izbor = 0;
    for (const SOplata& o : saMrezama)
    {
        if (o.id == oplata) izbor = (int)oplate.GetSize();
        // The name and the id are added in the same turn, so a combo index is also an index into
        // oplate. A combo with the sorting style would break this pairing.
        kombo.AddString(o.naziv);
        oplate.Add(o.id);
    }
    if (oplate.GetSize() == 0)
    {
        oplata = CId();
        return false;
    }
    kombo.SetCurSel(izbor);
    oplata = oplate[izbor];
    return true;
}

// Position i of pozicije stands in grid row i + 1, because row 0 is the header; callers need the
// same shift to get from the returned row to an id. When oplata does not lead to a formwork, the
// grid is left with its header alone, disabled, and the result is -1.
int PopuniPozicije(CGridCtrl& grid, CArray<CId>& pozicije, const CId& oplata, const CId& pozicija)
{
    pozicije.RemoveAll();
    CBaseManager mgr;
    struct SPozicija
    {
        int rb;
        CId id;
    };
    std::vector<SPozicija> redovi;
    if (const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(oplata)))
    {
        std::unique_ptr<AObjectIdArray> lista(o->ObjectArrayR(1));
        for (int i = 0; lista && i < lista->BrojElemenata(); ++i)
            if (const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(lista->DajId(i))))
            {
                redovi.push_back({p->GetRedniBroj(), lista->DajId(i)});
                mgr.closeobj(p);
            }
        mgr.closeobj(o);
    }
    std::stable_sort(redovi.begin(), redovi.end(),
                     [](const SPozicija& a, const SPozicija& b) { return a.rb < b.rb; });
    for (const SPozicija& r : redovi)
        pozicije.Add(r.id);
    const int n = (int)pozicije.GetSize();
    // Drawing is held back while the rows are rebuilt. It is switched on again further down, so an
    // early return added in between would leave the grid frozen.
    grid.SetRedraw(FALSE);
    grid.SetRowCount(n + 1);
    grid.EnableWindow(n > 0);
    CId pre = pozicija;
    if (pre.IsNull())
        if (const CDokument* dok = CDokument::getR(mgr))
        {
            pre = dok->GetTekucaPozicijaMreze();
            mgr.closeobj(dok);
        }
    // Row 1 is the fallback when the wanted position is not in this formwork. With three positions
    // and the second one wanted, the loop sets izabrani to 2.
    int izabrani = n > 0 ? 1 : -1;
    for (int i = 0; i < n; ++i)
        if (pozicije[i] == pre) izabrani = i + 1;
    for (int r = 1; r <= n; ++r)
    {
        const auto* p = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(pozicije[r - 1]));
        if (!p) continue;
        // The tests run by priority: a position in the schedule or with an added quantity gets
        // that image even if it also has entities.
        int slika = kSlikaPrazna;
        if (p->IdeUSpecifikaciju() || p->GetDodataKolicina() != 0)
            slika = kSlikaUSpecifikaciji;
        else if (p->BrojEntiteta() > 0)
            slika = kSlikaSaInstancama;
        CString rb;
        rb.Format(L"%d", p->GetRedniBroj());
        grid.SetItemText(r, 0, rb);
        grid.SetItemImage(r, 0, slika);
        grid.SetItemText(r, 1, p->GetNazivMreze());
        // Every row that is filled gets its colour, the plain one included, so a refill does not
        // keep the highlight of an earlier selection.
        const COLORREF boja = r == izabrani ? kBojaIzabranogReda : kBojaReda;
        for (int c = 0; c < 2; ++c)
            grid.SetItemBkColour(r, c, boja);
        mgr.closeobj(p);
    }
    grid.SetRedraw(TRUE);
    if (izabrani >= 1)
    {
        grid.SetFocusCell(izabrani, 1);
        grid.EnsureVisible(izabrani, 0);
    }
    return izabrani;
}

bool IzaberiRed(CGridCtrl& grid, int& izabrani, int red, int broj)
{
    // With 5 positions and row 2 selected, a click on row 4 goes on, while 0, 2 and 6 return false
    // and leave izabrani as it was.
    if (red == izabrani || red < 1 || red > broj) return false;
    // The old row may be -1 when nothing was selected, or lie past the end after the grid was
    // refilled with fewer rows; only an existing row is repainted.
    if (izabrani >= 1 && izabrani < grid.GetRowCount())
        for (int c = 0; c < 2; ++c)
            grid.SetItemBkColour(izabrani, c, kBojaReda);
    for (int c = 0; c < 2; ++c)
        grid.SetItemBkColour(red, c, kBojaIzabranogReda);
    grid.RedrawCell(izabrani, 0);
    izabrani = red;
    grid.Invalidate();
    return true;
}

bool RedIzPoruke(LPARAM lParam, int idGrida, int& red, LRESULT* rezultat)
{
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    // The sender and the code are checked before the cast below, because only the grid's own
    // notifications carry the longer structure. On false neither red nor rezultat is written.
    if (!hdr || (int)hdr->idFrom != idGrida || hdr->code != GVN_SELCHANGED) return false;
    red = reinterpret_cast<const NM_GRIDVIEW*>(lParam)->iRow;
    *rezultat = 1;
    return true;
}

// Gives an empty string when there is no document.
CString PodrazumevaniStil()
{
    CBaseManager mgr;
    const CDokument* dok = CDokument::getR(mgr);
    if (!dok) return CString();
    CString ime = dok->GetStilKoteR().DajDefaultNazivStila(Mreza, 0);
    mgr.closeobj(dok);
    return ime;
}

// Selects nothing: after the refill the combo has no current item until the caller sets one.
void PopuniKomentare(CComboBox& kombo)
{
    kombo.ResetContent();
    if (gBazaKomentara.GetSize() == 0) kombo.AddString(L"");
    for (int i = 0; i < gBazaKomentara.GetSize(); ++i)
        kombo.AddString(gBazaKomentara[i]);
}

void PostaviOlovke(CCrtezMreze& crtez)
{
    const CParametriPrikazaEntiteta& p = g_parametriIzgledaMrezePopPresek;
    const auto& boje = gEntDrawSett.getR().m_Mreza.m_Boja;
    // The own colour needs both its flag and a value of at least 0, so 0 counts as a colour, while
    // -1 with the flag set still gives the general mesh colour.
    const int glavna =
        (p.m_nImaPodatke & CParametriPrikazaEntiteta::eipSopstvenaBoja) && p.m_nSopstvenaBoja >= 0
            ? p.m_nSopstvenaBoja
            : boje.m_nBojaMreze;
    crtez.PostaviOlovku(glavna, boje.m_nBojaDijagonale);
}

void OsveziUzorak(CEditWithCmndGCPreviewKota& pregledKote, const CId& pozicija, double dB, double dL,
                  const CString& komentar, const CPodaciStilaKote_Mreza& stil)
{
    CBaseManager mgr;
    const auto* P = dynamic_cast<const CPozicijaMreze*>(mgr.getobjR(pozicija));
    if (!P) return;
    // t refers to data inside the preview control, so these assignments change the control
    // directly. They come before the two DajNizOznacenihTekstova calls, which build the upper and
    // lower label texts from t.
    CTumacJezikaKote_MrezaUPoprecnomPreseku& t = pregledKote.PodaciMrezaUPoprecnomPreseku();
    t.m_FormatPozicije = CEntityDrawSettings::GetTekstKote(Mreza, tiMrezaUPreseku).m_FormatPozicije;
    t.m_sOznakaMreze = P->GetNazivMreze();
    t.m_nPozicija = P->GetRedniBroj();
    t.m_sTekstPozicije = P->DajStrDodatnuOznaku();
    t.m_dSirinaTable = P->GetB();
    t.m_dDuzinaTable = P->GetL();
    t.m_dPreklopPoSirini = dB;
    t.m_dPreklopPoDuzini = dL;
    t.m_nBrojKomada = 0;
    if (const auto* o = dynamic_cast<const COplata*>(mgr.getobjR(P->GetParent())))
    {
        t.m_sOznakaOplate = o->GetOpis();
        t.m_nBrojOplata = o->GetKolicina();
        mgr.closeobj(o);
    }
    mgr.closeobj(P);
    t.m_sKomentar = komentar;
    t.m_FormatDuzine = stil.m_formatDuzine;
    t.DajNizOznacenihTekstova(stil.m_kotaUPreseku.m_prviFormat,
                              pregledKote.m_kotaMrezeUPreseku.m_nizTekstovaGore, nullptr);
    t.DajNizOznacenihTekstova(stil.m_kotaUPreseku.m_drugiFormat,
                              pregledKote.m_kotaMrezeUPreseku.m_nizTekstovaDole, nullptr);
    pregledKote.RequestRedraw();
}

bool Izgled(const FnIzgled& dijalog, CCrtezMreze& crtez, CEditWithCmndGCPreviewKota& pregledKote)
{
    // p is the global itself, not a copy: what the dialog changes is already in place when
    // PostaviOlovke reads the same object. That is why the pens are set only after the dialog has
    // been confirmed.
    CParametriPrikazaEntiteta& p = g_parametriIzgledaMrezePopPresek;
    p.m_nImaPodatke |= kMaskaIzgleda;
    if (!dijalog(p, CParametriPrikazaEntiteta::evpMrezaUPoprecnomPreseku)) return false;
    PostaviOlovke(crtez);
    CParametriPrikazaEntiteta::SnimiUReg(CParametriPrikazaEntiteta::evpMrezaUPoprecnomPreseku);
    pregledKote.PopuniKorisnickiZadatePodatkeCrtanja(p);
    pregledKote.RequestRedraw();
    return true;
}

// Fills only what the controls hold. The new-mode flag, the largest tolerance and the three
// common-value flags keep the defaults of the structure, so a caller in edit mode has to set them
// itself.
SPanelPoplocavanjaUPreseku ProcitajPanel(const SKontrolePanela& k, int bocneTacke)
{
    SPanelPoplocavanjaUPreseku p;
    // The raw check state is kept because BST_UNCHECKED, BST_CHECKED and BST_INDETERMINATE have
    // the values 0, 1 and 2 of ETroStanje; a bool would lose the third state.
    p.nOblast = k.oblast.GetCheck();
    p.upravnaDuzina = Vrednost(k.upravnaDuzina);
    p.B = Vrednost(k.B);
    p.L = Vrednost(k.L);
    p.dB = Vrednost(k.dB);
    p.dL = Vrednost(k.dL);
    p.toler = Vrednost(k.toler);
    p.nUpravno = k.upravno.GetCheck();
    p.nObrnutiSmer = k.obrnuti.GetCheck();
    p.nAuto = k.autoPop.GetCheck();
    p.nCikCak = k.cikCak.GetCheck();
    // GetCurSel gives -1 without a selection, which is the panel's own value for none.
    p.nRazlomakB = k.razlomakB.GetCurSel();
    p.nRazlomakL = k.razlomakL.GetCurSel();
    p.bStranaB = k.stranaB.GetCheck() == BST_CHECKED;
    p.bStranaL = k.stranaL.GetCheck() == BST_CHECKED;
    p.nBocneTacke = bocneTacke;
    return p;
}

void PrikaziPanel(const SKontrolePanela& k, const CPodaciPoplocavanja& z, double mpu)
{
    // The module's first states of "Upravno" and "Obrnuti smer".
    k.upravno.SetCheck(BST_CHECKED);
    k.obrnuti.SetCheck(BST_UNCHECKED);
    k.cikCak.SetCheck(z.GetCikCakPop() ? BST_CHECKED : BST_UNCHECKED);
    k.stranaB.EnableWindow(z.GetCikCakPop());
    k.stranaL.EnableWindow(z.GetCikCakPop());
    // Side 1 checks the L radio and any other value the B radio, so exactly one of them is
    // checked.
    k.stranaB.SetCheck(z.GetCikCakStrana() == 1 ? BST_UNCHECKED : BST_CHECKED);
    k.stranaL.SetCheck(z.GetCikCakStrana() == 1 ? BST_CHECKED : BST_UNCHECKED);
    k.autoPop.SetCheck(z.GetAutoPop() ? BST_CHECKED : BST_UNCHECKED);
    k.razlomakB.SetCurSel(z.GetAutoB());
    k.razlomakL.SetCurSel(z.GetAutoL());
    k.razlomakB.EnableWindow(z.GetAutoPop());
    k.razlomakL.EnableWindow(z.GetAutoPop());
    // Metres to drawing units, so mpu must not be 0: a lap of 0.2 m at 0.01 m per unit is shown as
    // 20.
    k.dB.SetValue(z.GetDB() / mpu);
    k.dL.SetValue(z.GetDL() / mpu);
    k.toler.SetValue(z.GetToler());
}

// Does not look at r.bIzabrana. A caller with no position chosen has to skip the call, since a
// default r would show 0 in B and L and close the lap and tolerance ranges to 0.
void PrikaziDimenzijeTable(const SKontrolePanela& k, const SDimenzijeTableUPreseku& r)
{
    for (CEditDoubleWithRange* e : {&k.B, &k.L})
    {
        e->SetRange(r.dNajmanja, 1e9);
        e->EnableWindow(FALSE);
    }
    k.B.SetValue(r.B);
    k.L.SetValue(r.L);
    k.dB.SetRange(0, r.dNajveciDB);
    k.dL.SetRange(0, r.dNajveciDL);
    // An absent lap leaves the edit as it is, so in edit mode a value or an empty edit survives a
    // change of position.
    if (r.dB) k.dB.SetValue(*r.dB);
    if (r.dL) k.dL.SetValue(*r.dL);
    k.toler.SetRange(0, r.dNajvecaToler);
}

// k is const, yet the controls change, because it holds references to them. The caller gets the
// new state back and does any rebuilding itself.
bool NaAuto(const SKontrolePanela& k, CPodaciPoplocavanja& zapamceno)
{
    const bool ukljucen = PreklopiSaParom(k.autoPop, k.razlomakB, k.razlomakL);
    zapamceno.SetAutoPop(ukljucen ? 1 : 0);
    return ukljucen;
}

// Works like NaAuto, with the two side radios in place of the fraction lists; the chosen side
// itself is not touched.
bool NaCikCak(const SKontrolePanela& k, CPodaciPoplocavanja& zapamceno)
{
    const bool ukljucen = PreklopiSaParom(k.cikCak, k.stranaB, k.stranaL);
    zapamceno.SetCikCakPop(ukljucen ? 1 : 0);
    return ukljucen;
}
} // namespace PozicijeMrezeUPreseku
