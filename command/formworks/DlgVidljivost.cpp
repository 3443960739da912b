/*
 * Shows, hides and locks formworks and their bar and mesh positions, with a preview beside the
 * lists, and then sets the visibility of single instances by an additional filter. OnInitDialog
 * reads the switches from the drawing into sets and maps, clicks change only those, and OnOK
 * writes them back. The grids report selections through posted messages, whose handlers refill the
 * lists that depend on them and redraw the preview. The formwork held in m_pregled.m_idOplata
 * links these parts: the position lists are built from it, so the formwork list has to be filled
 * first. The filter runs last, in one pass over model space.
 */
#include "command/formworks/DlgVidljivost.h"
#include "uicontrols/dialogs/IkoneDijaloga.h"
#include "command/positions/GridCellOblikPoz.h"
#include "coresvc/Format.h"
#include "coresvc/RegUtility.h"
#include "coresvc/Translator.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/BaseManager.h"
#include "entitystore/Dokument.h"
#include "entitystore/EntityIdArray.h"
#include "entitystore/EntityIterator.h"
#include "entitystore/Instanca.h"
#include "entitystore/MontaznaArmatura.h"
#include "entitystore/Mreza.h"
#include "entitystore/ObjectIdArray.h"
#include "entitystore/Oplata.h"
#include "entitystore/PozicijaMreze.h"
#include "entitystore/PozicijaSipke.h"
#include "entitystore/Propis.h"
#include "entitystore/Referenca.h"
#include "entitystore/Specifikator.h"
#include "entitystore/PodaciSipkiPlanaSecenja.h"
#include "entitystore/S4Entity.h"
#include "entitystore/Serija.h"
#include "entitystore/Sipka.h"
#include "entitystore/VarPozicijaSipke.h"
#include "geometryzvx/primitives/Toler.h"
#include "host/DbDatabase.h"
#include "host/HostAppServices.h"
#include "ui/DialogTemplate.h"
#include "ui/System.h"
#include "uicontrols/ResourceScope.h"

#include <algorithm>
#include <memory>
#include <unordered_set>

// These four values outlive the dialog, so the next one opens with the choices last confirmed. The
// steel and its diameters are stored only when the steel filter was the one applied.
int CDlgVidljivost::gm_nDodatniFilter = 0;
int CDlgVidljivost::gm_nSipkeIliMreze = 0;
CString CDlgVidljivost::gm_strCelik;
OCArray<CPrecnikSipke> CDlgVidljivost::gm_arrPrecnici;

namespace
{
ui::DialogTemplate Sablon()
{
    ui::DialogTemplate t;
    t.id = CDlgVidljivost::IDD;
    t.caption = ZA_PREVOD(L"Vidljivost entiteta");
    t.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.rect = {0, 0, 560, 322};
    const DWORD v = WS_CHILD | WS_VISIBLE, tab = v | WS_TABSTOP;
    const DWORD kombo = tab | CBS_DROPDOWNLIST | WS_VSCROLL;
    // The rectangle is passed as left, top, width and height, so RECT{7, 7, 250, 110} is 250 wide
    // and 110 high.
    auto Add = [&](const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r) {
        t.items.push_back({klasa, tekst, id, stil, 0, r});
    };
    // The "$$Grid" statics only mark a place and an id; NapraviGrid creates the real grid in place
    // of each.
    Add(L"Static", L"$$Grid", CDlgVidljivost::kGridOplate, v | WS_BORDER, RECT{7, 7, 250, 110});
    Add(L"Button", ZA_PREVOD(L"Sipke"), CDlgVidljivost::kSipke, tab | BS_AUTORADIOBUTTON | WS_GROUP,
        RECT{7, 123, 60, 10});
    Add(L"Button", ZA_PREVOD(L"Mreze"), CDlgVidljivost::kMreze, tab | BS_AUTORADIOBUTTON,
        RECT{70, 123, 60, 10});
    Add(L"Static", L"$$Grid", CDlgVidljivost::kGridSipke, v | WS_BORDER, RECT{7, 137, 250, 178});
    // Has the same rectangle as the bar grid above, so only one of the two may be visible;
    // OnInitDialog and OnRadio see to that.
    Add(L"Static", L"$$Grid", CDlgVidljivost::kGridMreze, WS_CHILD | WS_BORDER, RECT{7, 137, 250, 178});
    Add(L"ComboBox", L"", CDlgVidljivost::kOpseg, kombo, RECT{264, 7, 200, 12});
    Add(L"Edit", L"", CDlgVidljivost::kPregled, v | WS_BORDER, RECT{264, 24, 289, 200});
    Add(L"ComboBox", L"", CDlgVidljivost::kFilter, kombo, RECT{270, 242, 277, 12});
    Add(L"Static", L"L =", CDlgVidljivost::kLabelaL, v, RECT{270, 262, 20, 9});
    Add(L"Edit", L"", CDlgVidljivost::kDuzinaL, tab | WS_BORDER | ES_AUTOHSCROLL, RECT{292, 260, 70, 13});
    // Lies over the length field and starts hidden. OnFilter shows one or the other, depending on
    // the filter.
    Add(L"ComboBox", L"", CDlgVidljivost::kCelik, WS_CHILD | WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL,
        RECT{270, 260, 80, 12});
    Add(L"Button", ZA_PREVOD(L"Izbor precnika"), CDlgVidljivost::kPrecnici, tab | BS_PUSHBUTTON,
        RECT{356, 259, 120, 15});
    Add(L"Button", ZA_PREVOD(L"OK"), IDOK, tab | BS_PUSHBUTTON, RECT{434, 299, 54, 16});
    Add(L"Button", ZA_PREVOD(L"Cancel"), IDCANCEL, tab | BS_PUSHBUTTON, RECT{499, 299, 54, 16});
    // This hidden button carries the BS_DEFPUSHBUTTON style and OK does not, so OK does not start
    // as the default button of the dialog.
    Add(L"Button", L"DEF", 1025, WS_CHILD | BS_DEFPUSHBUTTON, RECT{0, 0, 10, 10});
    // The group box last, under the controls it frames.
    Add(L"Button", ZA_PREVOD(L"Dodatni filter"), 1186, v | BS_GROUPBOX, RECT{264, 230, 289, 50});
    return t;
}

// The position in this table is the filter number: it is the index in the combo box, which is not
// sorted, and the case number in CPrimenaFiltera. Moving an entry means changing those cases and
// the two constants below as well.
const wchar_t* const kFilteri[16] = {
    ZA_PREVOD(L"Nijedan"),
    ZA_PREVOD(L"Samo instance koje idu u specifikaciju"),
    ZA_PREVOD(L"Samo instance koje ne idu u specifikaciju"),
    ZA_PREVOD(L"Samo reprezenti"),
    ZA_PREVOD(L"Samo varijabilne pozicije"),
    ZA_PREVOD(L"Samo varijabilne pozicije sa svim konstantnim segmentima"),
    ZA_PREVOD(L"Samo serije"),
    ZA_PREVOD(L"Sve izuzev serija"),
    ZA_PREVOD(L"Samo instance iz pozicija sa sipkama duzim od :"),
    ZA_PREVOD(L"Samo mreze"),
    ZA_PREVOD(L"Sve osim mreza"),
    ZA_PREVOD(L"Samo instance sa izabranom vrstom armature :"),
    ZA_PREVOD(L"Samo sipke koje su duze od nabavne duzine"),
    ZA_PREVOD(L"Samo uzengije"),
    ZA_PREVOD(L"Samo sipke i serije u osnovi bez izvucene kote"),
    ZA_PREVOD(L"Samo instance sa ukljucenim 'Obostrano'"),
};
constexpr int kFilterDuzina = 8;
constexpr int kFilterCelik = 11;
// Indices of the entries that PopuniOpseg adds. The middle one, 1, stands for the selected
// formwork and is written as a plain number.
constexpr int kOpsegGeometrija = 0;
constexpr int kOpsegSve = 2;

// The first column of the switches and the last column of a list.
int PrvaKolona(int lista)
{
    return lista == CDlgVidljivost::kListaSipki ? 4 : 2;
}
int PoslednjaKolona(int lista)
{
    return lista == CDlgVidljivost::kListaSipki ? 6 : 4;
}

// Undo recording off for the life of the guard, then back as it was.
class CBezUndoa
{
public:
    CBezUndoa() : m_db(acdbHostApplicationServices()->workingDatabase())
    {
        // Without a working database the guard does nothing, here and in the destructor. The old
        // state has to be read before recording is turned off, or the destructor would restore the
        // wrong one.
        if (!m_db) return;
        m_bBilo = m_db->undoRecording();
        m_db->disableUndoRecording(true);
    }
    ~CBezUndoa()
    {
        // The argument says "disable", hence the negation: if recording was on, false is passed
        // and it is on again.
        if (m_db) m_db->disableUndoRecording(!m_bBilo);
    }
    // A copy would restore the state a second time, possibly while the first guard still needs
    // recording off.
    CBezUndoa(const CBezUndoa&) = delete;
    CBezUndoa& operator=(const CBezUndoa&) = delete;

private:
    AcDbDatabase* m_db;
    bool m_bBilo = true;
};
} // namespace

void KomandaVidljivostEntiteta()
{
    // Has to live until DoModal returns, since the dialog loads its resources while it is being
    // opened and used.
    CResourceScope resursi(AfxGetInstanceHandle());
    CDlgVidljivost dlg(nullptr);
    if (dlg.DoModal() == IDOK) RegenEntities(false);
}

void CDlgVidljivost::RegistrujResurse(HINSTANCE module)
{
    const ui::DialogTemplate t = Sablon();
    ui::RegisterDialogTemplates(module, &t, 1);
}

CDlgVidljivost::CDlgVidljivost(CWnd* parent) : CDialog(IDD, parent) {}

void CDlgVidljivost::DoDataExchange(CDataExchange* dx)
{
    // The three grids are missing from the bindings because NapraviGrid creates them later, in
    // OnInitDialog.
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDOK, m_btnOk);
    DDX_Control(dx, IDCANCEL, m_btnCancel);
    DDX_Control(dx, kOpseg, m_cmbOpseg);
    DDX_Control(dx, kFilter, m_cmbFilter);
    DDX_Control(dx, kCelik, m_cmbCelik);
    DDX_Control(dx, kDuzinaL, m_editDuzina);
    DDX_Control(dx, kPregled, m_pregled);
}

BOOL CDlgVidljivost::OnInitDialog()
{
    CDialog::OnInitDialog();
    gPyLang.TranslateDialog(m_hWnd, 1);
    SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, (LPARAM)CButtonST::hIconStavrix);
    int jedinica = 0;
    {
        CBaseManager mgr(nullptr, etlLevel1);
        if (CDokument* d = CDokument::getR(mgr))
        {
            m_dMetaraPoJedinici = d->GetKolikoJeMetaraACADUnit();
            jedinica = d->GetJedinicaDuzineZaAcu();
            const OCArray<CCelikItem>& celici = d->GetPropis().m_celikItemArr;
            // The steel remembered from the last confirmed steel filter is preselected; if the
            // regulation has no steel of that name, the first one is.
            int izbor = 0;
            for (int i = 0; i < celici.GetSize(); ++i)
            {
                m_cmbCelik.AddString(celici[i].GetNaziv());
                if (celici[i].GetNaziv() == gm_strCelik) izbor = i;
            }
            m_cmbCelik.SetCurSel(izbor);
            mgr.closeobj(d);
        }
    }
    // Reads the steel from its combo box, so it has to follow the selection made above. The
    // argument true asks for the remembered diameter choice.
    PopuniPrecnike(true);
    OsveziTekstPrecnika();

    m_editDuzina.SetComplexUnit(CComplexUnit(CMeasurementUnit(jedinica, 0)));
    m_editDuzina.SetRange(0.01, 1000000);
    m_editDuzina.SetFormat(CEditDoubleWithRange::Fixed, gfnAcuEditBrojDecimala(m_dMetaraPoJedinici));
    // Stays 1 if the registry read leaves the variable alone. OnOK writes the same key back after
    // the length has been validated.
    double L = 1;
    CRegUtility().ReadDouble(L"Init", L"maxL", L, 1, 1);
    m_editDuzina.SetValue(L, true);

    CIkoneDijaloga::Ikone(*this, false, m_btnOk, m_btnCancel);
    // Adding 0 or 1 to kSipke picks the button, which needs kMreze to be the id right after
    // kSipke.
    CheckRadioButton(kSipke, kMreze, kSipke + gm_nSipkeIliMreze);
    PopuniOpseg(gm_nSipkeIliMreze == 1);
    // The combo box was empty until now, so PopuniOpseg had no selection to restore and the middle
    // entry is set here.
    m_cmbOpseg.SetCurSel(1);
    m_pregled.m_bGeometrijaPozicije = 0;
    m_pregled.m_nPrikazSipki = 0;
    m_pregled.m_nPrikazMreza = 1;
    m_pregled.m_nRezim =
        gm_nSipkeIliMreze == 1 ? CEditWithCmndGCVidljivost::kMreze : CEditWithCmndGCVidljivost::kSipke;

    {
        CBaseManager mgr(nullptr, etlLevel1);
        CDokument* d = CDokument::getR(mgr);
        std::unique_ptr<AObjectIdArray> oplate(d ? d->ObjectArrayR(0) : nullptr);
        for (int i = 0; oplate && i < oplate->BrojElemenata(); ++i)
        {
            const CId idOplate = oplate->DajId(i);
            auto* o = dynamic_cast<COplata*>(mgr.getobjR(idOplate));
            if (!o) continue;
            // The stored flag is turned round: an id in this set means hidden, while an id in the
            // two sets below means locked. A formwork in none of them is visible and unlocked.
            if (!o->GetVidljiv()) m_arrSakriveneOplate.insert(idOplate);
            if (o->GetZakljucan()) m_arrZakljucaneOplate.insert(idOplate);
            if (o->GetKoteZakljucane()) m_arrOplateSaZakljucanimKotama.insert(idOplate);
            // Array 1 of a formwork holds its mesh positions and array 0 its bar positions. The
            // order of reading does not matter, as each kind has maps of its own.
            for (int k : {1, 0})
            {
                auto& sakrivene = k ? m_mapSakrivenePozicijeMreza : m_mapSakrivenePozicijeSipki;
                auto& zakljucane = k ? m_mapZakljucanePozicijeMreza : m_mapZakljucanePozicijeSipki;
                auto& kote =
                    k ? m_mapPozicijeMrezaSaZakljucanimKotama : m_mapPozicijeSipkiSaZakljucanimKotama;
                std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(k));
                for (int j = 0; j < pozicije->BrojElemenata(); ++j)
                {
                    const CId id = pozicije->DajId(j);
                    S4Object* p = mgr.getobjR(id);
                    if (!p) continue;
                    // Position maps store the formwork as the value, which lets PopuniListuOplata
                    // find the formworks to grey without opening the positions.
                    if (!p->GetVidljiv()) sakrivene[id] = idOplate;
                    if (p->GetZakljucan()) zakljucane[id] = idOplate;
                    if (p->GetKoteZakljucane()) kote[id] = idOplate;
                    mgr.closeobj(p);
                }
            }
            mgr.closeobj(o);
        }
        // The array was obtained from the document, so it is released while the document is still
        // open.
        oplate.reset();
        if (d) mgr.closeobj(d);
    }
    // Comes before the bar list is filled, because the choice of row picture there looks into this
    // set.
    PopuniPozicijeUSpecifikatorima();

    NapraviGrid(m_gridOplate, kGridOplate, kListaOplata);
    // Chooses the current formwork and stores it in the preview. Both position lists below start
    // from it and would stay empty if they were filled first.
    PopuniListuOplata();
    m_gridOplate.SetFocus();
    NapraviGrid(m_gridMreze, kGridMreze, kListaMreza);
    PopuniListuPozicijaMreza();
    NapraviGrid(m_gridSipke, kGridSipke, kListaSipki);
    // A null id asks for the current position of the document instead of a given one.
    PopuniListuPozicijaSipki(CId());
    m_gridMreze.ShowWindow(gm_nSipkeIliMreze == 1 ? SW_SHOW : SW_HIDE);
    m_gridSipke.ShowWindow(gm_nSipkeIliMreze == 1 ? SW_HIDE : SW_SHOW);

    for (const wchar_t* f : kFilteri)
        m_cmbFilter.AddString(gPyLang.Do(f));
    m_cmbFilter.SetCurSel(gm_nDodatniFilter);
    // SetCurSel sends no CBN_SELCHANGE, so the handler is called by hand to show the fields of the
    // restored filter.
    OnFilter();
    m_pregled.SetZoomAllGabarit(1);
    return TRUE;
}

void CDlgVidljivost::NapraviGrid(CGridCtrl& grid, int id, int lista)
{
    if (lista != kListaOplata) grid.SetDefCellHeight(std::max(grid.GetDefCellHeight(), 24));
    grid.CreateInPlaceOf(this, id, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP);
    grid.SetColumnCount(PoslednjaKolona(lista) + 1);
    grid.SetFixedRowCount(1);
    grid.SetFixedColumnCount(1);
    grid.SetListMode(TRUE);
    grid.SetEditable(FALSE);
    grid.SetColumnResize(FALSE);
    grid.SetRowResize(FALSE);
    grid.SetHandleTabKey(FALSE);
    grid.EnableTitleTips(FALSE);
    grid.SetTrackFocusCell(FALSE);
    grid.SetSingleRowSelection(FALSE);
    // One image list serves the three grids, so it is created only on the first call.
    if (!m_imageList.GetSafeHandle()) m_imageList.Create(kBitmapaIkona, 16, 1, RGB(255, 0, 255));
    grid.SetImageList(&m_imageList);
    CRect klijent;
    grid.GetClientRect(&klijent);
    // Room for the vertical scroll bar is set aside whether or not it shows. Column 1 takes what
    // the fixed columns leave: for the formworks these are 32 + 3 * 35 = 137, for the bars 66 + 2
    // * 52 + 3 * 35 = 275 and for the meshes 66 + 3 * 35 = 171. A changed width has to be changed
    // in that sum too.
    const int W = klijent.Width() - GetSystemMetrics(SM_CXVSCROLL);
    const UINT levo = DT_LEFT | DT_VCENTER | DT_SINGLELINE, sredina = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    const int prva = PrvaKolona(lista);
    if (lista == kListaOplata)
    {
        const int sirine[5] = {32, W - 137, 35, 35, 35};
        for (int c = 0; c < 5; ++c)
            grid.SetColumnWidth(c, sirine[c]);
        grid.SetItemText(0, 1, gPyLang.Do(L"Naziv"));
    }
    else if (lista == kListaSipki)
    {
        const int sirine[7] = {66, W - 275, 52, 52, 35, 35, 35};
        for (int c = 0; c < 7; ++c)
            grid.SetColumnWidth(c, sirine[c]);
        grid.SetItemText(0, 1, gPyLang.Do(L"Oblik"));
        grid.SetItemText(0, 2, gPyLang.Do(L"Arm"));
        grid.SetItemText(0, 3, L"\u00D8");
    }
    else
    {
        const int sirine[5] = {66, W - 171, 35, 35, 35};
        for (int c = 0; c < 5; ++c)
            grid.SetColumnWidth(c, sirine[c]);
        grid.SetItemText(0, 1, gPyLang.Do(L"Tip mreze"));
    }
    grid.SetItemImage(0, 0, 2);
    grid.SetItemImage(0, prva, 18);
    grid.SetItemImage(0, prva + 1, 20);
    grid.SetItemText(0, prva + 1, L"E");
    grid.SetItemImage(0, prva + 2, 20);
    grid.SetItemText(0, prva + 2, L"K");
    for (int c = 0; c <= PoslednjaKolona(lista); ++c)
        grid.SetItemFormat(0, c, lista == kListaSipki && c <= 3 ? sredina : levo);
}

// Leaves one row selected. Single-row selection is on only during the call, so the user can still
// select several rows afterwards.
void CDlgVidljivost::IzaberiRed(CGridCtrl& grid, int red, int poslednja)
{
    grid.SetSingleRowSelection(TRUE);
    grid.SetSelectedRange(red, 1, red, poslednja, FALSE);
    if (red >= 1 && red < grid.GetRowCount())
    {
        // m_bPunjenje is a counter and not a flag, because this method is also called from list
        // filling that has already raised it. While it is above zero, OnNotify drops the grid's
        // GVN_SELCHANGED. The focus keeps its column, except that it moves out of the fixed column
        // 0.
        ++m_bPunjenje;
        grid.SetFocusCell(red, std::max(grid.GetFocusCell().col, 1));
        --m_bPunjenje;
    }
    grid.SetSingleRowSelection(FALSE);
}

std::set<CId>& CDlgVidljivost::Oplate(int k)
{
    // In the sets as in the maps, the visibility switch is stored the other way round: being
    // listed under kVidljiv means hidden.
    return k == kVidljiv     ? m_arrSakriveneOplate
           : k == kZakljucan ? m_arrZakljucaneOplate
                             : m_arrOplateSaZakljucanimKotama;
}

std::map<CId, CId>& CDlgVidljivost::Pozicije(int lista, int k)
{
    const bool mreze = lista == kListaMreza;
    if (k == kVidljiv) return mreze ? m_mapSakrivenePozicijeMreza : m_mapSakrivenePozicijeSipki;
    if (k == kZakljucan) return mreze ? m_mapZakljucanePozicijeMreza : m_mapZakljucanePozicijeSipki;
    return mreze ? m_mapPozicijeMrezaSaZakljucanimKotama : m_mapPozicijeSipkiSaZakljucanimKotama;
}

bool CDlgVidljivost::Ukljucen(int lista, int k, const CId& id) const
{
    // The cast only lets the non-const lookups be reused. Lookup is by count, which inserts
    // nothing, so the dialog is not changed.
    auto& self = const_cast<CDlgVidljivost&>(*this);
    return lista == kListaOplata ? self.Oplate(k).count(id) != 0 : self.Pozicije(lista, k).count(id) != 0;
}

void CDlgVidljivost::PostaviPrekidac(int lista, int k, const CId& id, bool ukljucen)
{
    if (lista == kListaOplata)
        ukljucen ? (void)Oplate(k).insert(id) : (void)Oplate(k).erase(id);
    else if (ukljucen)
        Pozicije(lista, k)[id] = m_pregled.m_idOplata;
    else
        Pozicije(lista, k).erase(id);
}

void CDlgVidljivost::SlikaPrekidaca(int lista, int red, int k)
{
    // Rows count from 1 because row 0 is the header, while the array counts from 0. In the bar
    // list, row 3 with switch 1 reads element 2 and draws in column 4 + 1 = 5.
    const bool on = Ukljucen(lista, k, Niz(lista)[red - 1]);
    // Visibility has a picture for both states, 19 for hidden and 18 for visible. The two locks
    // have one only when set, and -1 clears the cell.
    const int slika = k == kVidljiv ? (on ? 19 : 18) : (on ? 20 : -1);
    CGridCtrl& grid = Grid(lista);
    const int c = PrvaKolona(lista) + k;
    grid.SetItemImage(red, c, slika);
    grid.SetItemFormat(red, c, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CDlgVidljivost::PopuniListuOplata()
{
    // The selection has to be read before the rows are rebuilt, since it decides below which
    // formwork stays current.
    CArray<int> izabrani = IzabraniRedovi(kListaOplata, 1);
    m_arrOplate.RemoveAll();
    // Formworks with a switched position show their names grey.
    std::set<CId> sive;
    for (const auto* m : {&m_mapSakrivenePozicijeSipki, &m_mapZakljucanePozicijeSipki,
                          &m_mapPozicijeSipkiSaZakljucanimKotama, &m_mapSakrivenePozicijeMreza,
                          &m_mapZakljucanePozicijeMreza, &m_mapPozicijeMrezaSaZakljucanimKotama})
        for (const auto& [pozicija, oplata] : *m)
            sive.insert(oplata);
    ++m_bPunjenje;
    CBaseManager mgr(nullptr, etlLevel1);
    CDokument* d = CDokument::getR(mgr);
    const CId tekuca = d ? d->GetTekucaOplata() : CId();
    std::unique_ptr<AObjectIdArray> oplate(d ? d->ObjectArrayR(0) : nullptr);
    // Ids and names are gathered first, so formworks, array and document are released before the
    // grid is touched.
    CArray<CId> ids;
    CArray<CString> nazivi;
    for (int i = 0; oplate && i < oplate->BrojElemenata(); ++i)
        if (auto* o = dynamic_cast<COplata*>(mgr.getobjR(oplate->DajId(i))))
        {
            ids.Add(oplate->DajId(i));
            nazivi.Add(o->GetNaziv());
            mgr.closeobj(o);
        }
    oplate.reset();
    if (d) mgr.closeobj(d);
    const int n = (int)ids.GetSize();
    m_gridOplate.SetRedraw(FALSE);
    m_gridOplate.SetRowCount(n + 1);
    int indeks = 0;
    for (int i = 0; i < n; ++i)
    {
        const int r = i + 1;
        m_arrOplate.Add(ids[i]);
        if (ids[i] == tekuca) indeks = i;
        CString broj;
        broj.Format(L"%d", r);
        m_gridOplate.SetItemText(r, 0, broj);
        m_gridOplate.SetItemText(r, 1, nazivi[i]);
        m_gridOplate.SetItemFgColour(r, 1, sive.count(ids[i]) ? kSivo : RGB(0, 0, 0));
        for (int k = kVidljiv; k <= kKoteZakljucane; ++k)
            SlikaPrekidaca(kListaOplata, r, k);
    }
    // A row that was already selected wins over the current formwork of the document, provided it
    // still exists. With row 3 selected the index becomes 2; with no selection, as on opening, the
    // document decides.
    if (izabrani.GetSize() > 0 && izabrani[0] <= n) indeks = izabrani[0] - 1;
    m_pregled.m_idOplata = n > 0 ? m_arrOplate[indeks] : CId();
    m_gridOplate.SetRedraw(TRUE);
    if (n > 0)
    {
        m_gridOplate.EnsureVisible(indeks + 1, 1);
        // While several formworks are selected the selection is left alone, as IzaberiRed would
        // cut it down to one row.
        if (!m_bViseOplata) IzaberiRed(m_gridOplate, indeks + 1, 4);
    }
    --m_bPunjenje;
}

void CDlgVidljivost::NapraviNizPozicija(int lista)
{
    CArray<CId>& niz = Niz(lista);
    niz.RemoveAll();
    // With several formworks selected, or with none, the list stays empty: it shows the positions
    // of one formwork.
    if (m_bViseOplata || m_pregled.m_idOplata.IsNull()) return;
    CBaseManager mgr(nullptr, etlLevel1);
    auto* o = dynamic_cast<COplata*>(mgr.getobjR(m_pregled.m_idOplata));
    if (!o) return;
    std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(lista == kListaSipki ? 0 : 1));
    // Ascending by number, equal numbers in stored order.
    std::multimap<int, CId> poBroju;
    for (int j = 0; j < pozicije->BrojElemenata(); ++j)
    {
        S4Object* p = mgr.getobjR(pozicije->DajId(j));
        // A position that opens but is neither a bar nor a mesh position keeps number 0 and is
        // sorted to the front. One that does not open is left out.
        int broj = 0;
        if (auto* s = dynamic_cast<APozicijaSipke*>(p))
            broj = s->GetRedniBroj();
        else if (auto* m = dynamic_cast<CPozicijaMreze*>(p))
            broj = m->GetRedniBroj();
        if (!p) continue;
        mgr.closeobj(p);
        poBroju.emplace(broj, pozicije->DajId(j));
    }
    pozicije.reset();
    mgr.closeobj(o);
    for (const auto& [broj, id] : poBroju)
        niz.Add(id);
}

void CDlgVidljivost::NapraviNizPozicijaSipki()
{
    NapraviNizPozicija(kListaSipki);
}

void CDlgVidljivost::NapraviNizPozicijaMreza()
{
    NapraviNizPozicija(kListaMreza);
}

void CDlgVidljivost::PopuniListuPozicijaSipki(CId izbor)
{
    NapraviNizPozicijaSipki();
    ++m_bPunjenje;
    const int n = (int)m_arrPozicijeSipki.GetSize();
    m_gridSipke.SetRedraw(FALSE);
    m_gridSipke.SetRowCount(n + 1);
    CBaseManager mgr(nullptr, etlLevel1);
    // Points into the open document, so the document is closed only after the loop that uses it.
    const CPodaciSipkiPlanaSecenja* plan = nullptr;
    CDokument* d = CDokument::getR(mgr);
    if (d)
    {
        if (izbor.IsNull()) izbor = d->GetTekucaPozicija();
        plan = &d->DajPodatkePlanaSecenja();
    }
    // The first row is focused when the wanted position is not in this formwork, for example after
    // another formwork was chosen.
    int fokus = 1;
    for (int i = 0; i < n; ++i)
    {
        const int r = i + 1;
        auto* p = dynamic_cast<APozicijaSipke*>(mgr.getobjR(m_arrPozicijeSipki[i]));
        if (!p) continue;
        if (m_arrPozicijeSipki[i] == izbor) fokus = r;
        const bool varijabilna = dynamic_cast<CVarPozicijaSipke*>(p) != nullptr;
        const bool uzengija = !varijabilna && p->GetUzengija();
        const int broj = p->BrojKomadaZaSpecifikaciju();
        const int instanci = p->BrojEntiteta();
        // The base picture is 8 for a variable position, 7 for a stirrup and 6 for other bars, and
        // 3 is added when nothing goes into the schedule: a stirrup with a count of 0 gets 10. If
        // it has no instances either, picture 5 replaces that.
        int slika = (varijabilna ? 8 : uzengija ? 7 : 6) + (broj < 1 ? 3 : 0);
        if (instanci == 0 && broj < 1) slika = 5;
        // A position that has a specifier and a count of at least 1 gets the second set of
        // pictures, 14 to 16, in place of 6 to 8.
        if (broj >= 1 && m_mapPozicijeUSpecifikatorima.count(m_arrPozicijeSipki[i]))
            slika = varijabilna ? 16 : uzengija ? 15 : 14;
        CString tekst;
        tekst.Format(L"%d", p->GetRedniBroj());
        m_gridSipke.SetItemText(r, 0, tekst);
        m_gridSipke.SetItemImage(r, 0, slika);
        m_gridSipke.SetItemText(r, 2, p->GetStrCelik());
        m_gridSipke.SetItemText(r, 3, p->GetStrOblArm());
        for (int c : {2, 3})
            m_gridSipke.SetItemFormat(r, c, m_gridSipke.GetItemFormat(r, c) | DT_CENTER);
        // The cell type has to be set before the cell is fetched below, because the static_cast
        // there does not check it.
        m_gridSipke.SetCellType(r, 1, RUNTIME_CLASS(CGridCellOblikPoz));
        int zadata = 0;
        // Without plan data every bar counts as fitting. The last argument is the number of
        // drawing units in a metre: 0.001 metres per unit gives 1000.
        const bool staje =
            !plan || p->JeLiDuzinaSipkeUGraniciZaPrevoz(*plan, zadata, 1.0 / m_dMetaraPoJedinici);
        static_cast<CGridCellOblikPoz*>(m_gridSipke.GetCell(r, 1))
            ->PostaviPoziciju(*p, staje, zadata != 0, 0);
        mgr.closeobj(p);
        for (int k = kVidljiv; k <= kKoteZakljucane; ++k)
        {
            // Refreshes the formwork stored with a switched position. Using find instead of the
            // index operator matters: the latter would insert the position and so switch it on.
            auto it = Pozicije(kListaSipki, k).find(m_arrPozicijeSipki[i]);
            if (it != Pozicije(kListaSipki, k).end()) it->second = m_pregled.m_idOplata;
            SlikaPrekidaca(kListaSipki, r, k);
        }
    }
    if (d) mgr.closeobj(d);
    m_gridSipke.SetRedraw(TRUE);
    if (m_bViseSipki)
        m_gridSipke.SetSelectedRange(0, 1, 0, 6, FALSE);
    else if (n > 0)
    {
        IzaberiRed(m_gridSipke, fokus, 6);
        m_gridSipke.EnsureVisible(fokus, 1);
        // The preview highlights exactly the focused row. The row counts from 1 and the array from
        // 0, hence the minus 1.
        m_pregled.m_mapIstaknuteSipke.RemoveAll();
        m_pregled.m_mapIstaknuteSipke.SetAt(m_arrPozicijeSipki[fokus - 1].AsInt64(), 0);
    }
    m_pregled.m_bImaPozicijaSipki = n > 0 ? 1 : 0;
    --m_bPunjenje;
}

void CDlgVidljivost::PopuniListuPozicijaMreza()
{
    // Read before the rows are rebuilt, so the focus stays on the same row number when the new
    // list is long enough and goes to row 1 otherwise.
    int fokus = m_gridMreze.GetFocusCell().row;
    NapraviNizPozicijaMreza();
    ++m_bPunjenje;
    const int n = (int)m_arrPozicijeMreza.GetSize();
    if (fokus < 1 || fokus > n) fokus = 1;
    m_gridMreze.SetRedraw(FALSE);
    m_gridMreze.SetRowCount(n + 1);
    CBaseManager mgr(nullptr, etlLevel1);
    for (int i = 0; i < n; ++i)
    {
        const int r = i + 1;
        auto* p = dynamic_cast<CPozicijaMreze*>(mgr.getobjR(m_arrPozicijeMreza[i]));
        if (!p) continue;
        // An added quantity alone is enough to treat the mesh as scheduled. Such a position gets
        // picture 12, others 13, and one with neither schedule nor instances gets 5.
        const bool ide = p->IdeUSpecifikaciju() || p->GetDodataKolicina() != 0;
        int slika = ide ? 12 : 13;
        if (p->BrojEntiteta() == 0 && !ide) slika = 5;
        CString tekst;
        tekst.Format(L"%d", p->GetRedniBroj());
        m_gridMreze.SetItemText(r, 0, tekst);
        m_gridMreze.SetItemImage(r, 0, slika);
        m_gridMreze.SetItemText(r, 1, p->GetNazivMreze());
        mgr.closeobj(p);
        for (int k = kVidljiv; k <= kKoteZakljucane; ++k)
            SlikaPrekidaca(kListaMreza, r, k);
    }
    m_gridMreze.SetRedraw(TRUE);
    if (m_bViseMreza)
        m_gridMreze.SetSelectedRange(0, 1, 0, 4, FALSE);
    else if (n > 0)
    {
        IzaberiRed(m_gridMreze, fokus, 4);
        m_gridMreze.EnsureVisible(fokus, 1);
        m_pregled.m_mapIstaknuteMreze.RemoveAll();
        m_pregled.m_mapIstaknuteMreze.SetAt(m_arrPozicijeMreza[fokus - 1].AsInt64(), 0);
    }
    m_pregled.m_bImaPozicijaMreza = n > 0 ? 1 : 0;
    --m_bPunjenje;
}

void CDlgVidljivost::PopuniPozicijeUSpecifikatorima()
{
    m_mapPozicijeUSpecifikatorima.clear();
    CBaseManager mgr(nullptr, etlLevel1);
    for (CEntityIterator it(nullptr, ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        S4Entity* e = mgr.getentR(it.getId());
        auto* s = dynamic_cast<CSpecifikator*>(e);
        // The chain runs from specifier to instance to the instance's parent. Each id is taken out
        // before its object is closed, as the pointers may not be used afterwards; a null id at a
        // step ends the chain for that entity.
        const CId cilj = s ? s->GetEntity() : CId();
        if (e) mgr.closeent(e);
        if (cilj.IsNull()) continue;
        S4Entity* c = mgr.getentR(cilj);
        auto* instanca = dynamic_cast<AInstanca*>(c);
        const CId roditelj = instanca ? instanca->GetParent() : CId();
        if (c) mgr.closeent(c);
        if (roditelj.IsNull()) continue;
        S4Object* p = mgr.getobjR(roditelj);
        if (dynamic_cast<APozicijaSipke*>(p)) m_mapPozicijeUSpecifikatorima.insert(roditelj);
        if (p) mgr.closeobj(p);
    }
}

CArray<int> CDlgVidljivost::IzabraniRedovi(int lista, int kolona)
{
    CArray<int> redovi;
    CGridCtrl& grid = Grid(lista);
    if (!grid.GetSafeHwnd()) return redovi;
    // Starts at 1 to pass over the header. Only the given column is tested, so a right click can
    // ask about the very column it hit. A grid not yet created gives an empty result.
    for (int r = 1; r < grid.GetRowCount(); ++r)
        if (grid.IsCellSelected(r, kolona)) redovi.Add(r);
    return redovi;
}

CId CDlgVidljivost::DajIzabranuPozicijuSipke() const
{
    const int n = (int)m_arrPozicijeSipki.GetSize();
    const int fokus = m_gridSipke.GetFocusCell().row;
    if (n == 0 || fokus < 1 || fokus > n) return CId();
    int izabran = -1, broj = 0;
    for (int r = 1; r <= n; ++r)
        if (m_gridSipke.IsCellSelected(r, 1)) izabran = r, ++broj;
    // A single selected row counts more than the focus, which may rest elsewhere: with row 2
    // selected and the focus on row 5, element 1 is returned. With none or several selected, the
    // focused row decides.
    return m_arrPozicijeSipki[(broj == 1 ? izabran : fokus) - 1];
}

void CDlgVidljivost::OnOplateIzabrane()
{
    // The grid counts cells, and a formwork row has four selectable columns, so 8 selected cells
    // are 2 rows.
    const int n = m_gridOplate.GetSelectedCount() / 4;
    if (n == 0) return;
    // Only the step from one row to several turns the multiple mode on, and only the step back
    // turns it off, so the old count has to be compared before it is overwritten below. Several
    // formworks need the widest scope, and OnOpseg is called by hand because SetCurSel sends no
    // notification.
    if (m_nIzabranihOplata == 1 && n > 1)
    {
        m_bViseOplata = 1;
        if (m_cmbOpseg.GetCurSel() != kOpsegSve)
        {
            m_cmbOpseg.SetCurSel(kOpsegSve);
            OnOpseg();
        }
    }
    else if (n == 1 && m_nIzabranihOplata > 1)
        m_bViseOplata = 0;
    m_nIzabranihOplata = n;
    if (!m_bViseOplata)
    {
        const CArray<int> redovi = IzabraniRedovi(kListaOplata, 1);
        if (redovi.GetSize() > 0)
        {
            m_pregled.m_idOplata = m_arrOplate[redovi[0] - 1];
            ++m_bPunjenje;
            m_gridOplate.SetFocusCell(redovi[0], std::max(m_gridOplate.GetFocusCell().col, 1));
            --m_bPunjenje;
        }
    }
    // Both lists are rebuilt for the new formwork, and come out empty in multiple mode. The bar
    // position passed on is taken from the old list, which the mesh list does not touch.
    PopuniListuPozicijaMreza();
    PopuniListuPozicijaSipki(DajIzabranuPozicijuSipke());
    // With everything in view the user's zoom is kept; with a narrower scope the contents have
    // changed, so the view is fitted again.
    if (m_cmbOpseg.GetCurSel() == kOpsegSve)
        m_pregled.RequestRedraw();
    else
        m_pregled.SetZoomAllGabarit(1);
}

void CDlgVidljivost::OnPozicijeSipkiIzabrane()
{
    const int ukupno = (int)m_arrPozicijeSipki.GetSize();
    m_pregled.m_bImaPozicijaSipki = ukupno > 0 ? 1 : 0;
    if (ukupno == 0) return m_pregled.RequestRedraw();
    // A bar row has six selectable columns, so 12 selected cells are 2 rows.
    const int n = m_gridSipke.GetSelectedCount() / 6;
    if (n == 0) return;
    if (m_nIzabranihSipki == 1 && n > 1)
    {
        m_bViseSipki = 1;
        // The geometry scope shows one position, so selecting several moves on to the formwork
        // scope. OnOpseg clears the multiple flags only for the geometry scope, so the flag just
        // set survives the call.
        if (m_cmbOpseg.GetCurSel() == kOpsegGeometrija)
        {
            m_cmbOpseg.SetCurSel(1);
            OnOpseg();
        }
    }
    else if (n == 1 && m_nIzabranihSipki > 1)
        m_bViseSipki = 0;
    m_nIzabranihSipki = n;
    const CArray<int> redovi = IzabraniRedovi(kListaSipki, 1);
    // The highlights are rebuilt from the selected rows in both modes, so rows that are no longer
    // selected drop out of the preview.
    m_pregled.m_mapIstaknuteSipke.RemoveAll();
    for (int i = 0; i < redovi.GetSize(); ++i)
        m_pregled.m_mapIstaknuteSipke.SetAt(m_arrPozicijeSipki[redovi[i] - 1].AsInt64(), 0);
    if (!m_bViseSipki && redovi.GetSize() > 0)
    {
        ++m_bPunjenje;
        m_gridSipke.SetFocusCell(redovi[0], std::max(m_gridSipke.GetFocusCell().col, 1));
        --m_bPunjenje;
    }
    // Outside the geometry scope only the highlighting changes, so a redraw is enough. In it
    // another shape comes into view and the zoom is fitted to it.
    if (m_cmbOpseg.GetCurSel() != kOpsegGeometrija)
        m_pregled.RequestRedraw();
    else
        m_pregled.SetZoomAllGabarit(1);
}

void CDlgVidljivost::OnPozicijeMrezaIzabrane()
{
    const int ukupno = (int)m_arrPozicijeMreza.GetSize();
    m_pregled.m_bImaPozicijaMreza = ukupno > 0 ? 1 : 0;
    if (ukupno == 0) return m_pregled.RequestRedraw();
    const int n = m_gridMreze.GetSelectedCount() / 4;
    if (n == 0) return;
    if (m_nIzabranihMreza == 1 && n > 1)
    {
        m_bViseMreza = 1;
        if (m_cmbOpseg.GetCurSel() == kOpsegGeometrija)
        {
            m_cmbOpseg.SetCurSel(1);
            OnOpseg();
        }
    }
    else if (n == 1 && m_nIzabranihMreza > 1)
        m_bViseMreza = 0;
    m_nIzabranihMreza = n;
    const CArray<int> redovi = IzabraniRedovi(kListaMreza, 1);
    m_pregled.m_mapIstaknuteMreze.RemoveAll();
    for (int i = 0; i < redovi.GetSize(); ++i)
        m_pregled.m_mapIstaknuteMreze.SetAt(m_arrPozicijeMreza[redovi[i] - 1].AsInt64(), 0);
    if (!m_bViseMreza && redovi.GetSize() > 0)
    {
        ++m_bPunjenje;
        m_gridMreze.SetFocusCell(redovi[0], std::max(m_gridMreze.GetFocusCell().col, 1));
        --m_bPunjenje;
        CBaseManager mgr(nullptr, etlLevel1);
        if (auto* p = dynamic_cast<CPozicijaMreze*>(mgr.getobjR(m_arrPozicijeMreza[redovi[0] - 1])))
        {
            const CKarakteristikeMreze& k = p->GetKarakteristikeMreze1();
            // Dividing by metres per unit gives drawing units: a length of 6 with 0.001 metres per
            // unit becomes 6000.
            m_pregled.PostaviTablu(k.GetB() / m_dMetaraPoJedinici, k.GetL() / m_dMetaraPoJedinici);
            mgr.closeobj(p);
        }
    }
    if (m_cmbOpseg.GetCurSel() != kOpsegGeometrija)
        m_pregled.RequestRedraw();
    else
        m_pregled.SetZoomAllGabarit(1);
}

void CDlgVidljivost::OnRClick(int lista, int red, int kolona)
{
    // With several formworks selected the position lists are empty, so there is nothing to switch
    // in them.
    if (lista != kListaOplata && m_bViseOplata) return;
    const int k = kolona - PrvaKolona(lista);
    CArray<CId>& niz = Niz(lista);
    const int n = (int)niz.GetSize();
    if (k < 0 || k > 2 || red < 0 || red > n) return;
    const int vise = lista == kListaOplata  ? m_bViseOplata
                     : lista == kListaSipki ? m_bViseSipki
                                            : m_bViseMreza;
    CArray<int> redovi;
    // A click on the header, row 0, switches every row of the list. In multiple mode the rows
    // selected in the clicked column are switched, whether or not the clicked row is among them.
    if (red == 0)
        for (int r = 1; r <= n; ++r)
            redovi.Add(r);
    else if (vise)
        redovi = IzabraniRedovi(lista, kolona);
    if (red == 0 || vise)
    {
        // The rows go to one common state: if one of them is on, all go off, otherwise all go on.
        // With one of three positions hidden, the first click shows all three and the next one
        // hides them.
        bool ima = false;
        for (int i = 0; i < redovi.GetSize() && !ima; ++i)
            ima = Ukljucen(lista, k, niz[redovi[i] - 1]);
        for (int i = 0; i < redovi.GetSize(); ++i)
        {
            PostaviPrekidac(lista, k, niz[redovi[i] - 1], !ima);
            SlikaPrekidaca(lista, redovi[i], k);
        }
    }
    else
    {
        PostaviPrekidac(lista, k, niz[red - 1], !Ukljucen(lista, k, niz[red - 1]));
        SlikaPrekidaca(lista, red, k);
        IzaberiRed(Grid(lista), red, PoslednjaKolona(lista));
    }
    Grid(lista).Invalidate();
    // A changed position can turn the name of its formwork grey or black again, so the formwork
    // list is filled anew.
    if (lista != kListaOplata) PopuniListuOplata();
}

void CDlgVidljivost::PopuniOpseg(bool mreze)
{
    // ResetContent drops the selection, so the index is kept and set again. The entries keep their
    // order for bars and meshes, which makes the same index mean the same scope.
    const int izbor = m_cmbOpseg.GetCurSel();
    m_cmbOpseg.ResetContent();
    m_cmbOpseg.AddString(gPyLang.Do(L"Geometrija pozicije"));
    m_cmbOpseg.AddString(mreze ? gPyLang.Do(L"Mreze iz izabrane oplate")
                               : gPyLang.Do(L"Sipke iz izabrane oplate"));
    m_cmbOpseg.AddString(gPyLang.Do(L"Sve"));
    if (izbor >= 0) m_cmbOpseg.SetCurSel(izbor);
}

void CDlgVidljivost::OnOpseg()
{
    const int s = m_cmbOpseg.GetCurSel();
    // This scope shows a single position, so each multiple selection shrinks to its first row. The
    // counters go back to 1 together with the flags; otherwise the next selection message would
    // see a change of mode that did not happen.
    if (s == kOpsegGeometrija)
    {
        if (m_bViseOplata) IzaberiRed(m_gridOplate, 1, 4);
        if (m_bViseSipki) IzaberiRed(m_gridSipke, 1, 6);
        if (m_bViseMreza) IzaberiRed(m_gridMreze, 1, 4);
        m_bViseOplata = m_bViseSipki = m_bViseMreza = 0;
        m_nIzabranihOplata = m_nIzabranihSipki = m_nIzabranihMreza = 1;
    }
    m_pregled.m_CrtezMreze.m_eTip = 0;
    m_pregled.m_nPrikazMreza = s;
    m_pregled.m_bGeometrijaPozicije = s == kOpsegGeometrija ? 1 : 0;
    // Mesh mode stays as it is and learns of the geometry scope from the flag above; for bars the
    // mode itself changes.
    if (m_pregled.m_nRezim != CEditWithCmndGCVidljivost::kMreze)
        m_pregled.m_nRezim = s == kOpsegGeometrija ? CEditWithCmndGCVidljivost::kGeometrija
                                                   : CEditWithCmndGCVidljivost::kSipke;
    // The bar display counts from the formwork scope: index 1 gives 0 and index 2 gives 1. For the
    // geometry scope the former value is kept.
    if (s > 0) m_pregled.m_nPrikazSipki = s - 1;
    m_pregled.SetZoomAllGabarit(1);
}

void CDlgVidljivost::OnRadio(bool mreze)
{
    m_gridSipke.ShowWindow(mreze ? SW_HIDE : SW_SHOW);
    m_gridMreze.ShowWindow(mreze ? SW_SHOW : SW_HIDE);
    if (mreze)
        m_pregled.m_nRezim = CEditWithCmndGCVidljivost::kMreze;
    else
        m_pregled.m_nRezim = m_cmbOpseg.GetCurSel() != kOpsegGeometrija
                                 ? CEditWithCmndGCVidljivost::kSipke
                                 : CEditWithCmndGCVidljivost::kGeometrija;
    // The middle entry names bars or meshes, so the list is rebuilt on each change; the chosen
    // scope stays.
    PopuniOpseg(mreze);
    m_pregled.SetZoomAllGabarit(1);
}

void CDlgVidljivost::OnFilter()
{
    const int f = m_cmbFilter.GetCurSel();
    // The fields of filters 8 and 11 share one place in the dialog, so each pair is hidden unless
    // its own filter is chosen.
    for (int id : {(int)kLabelaL, (int)kDuzinaL})
        GetDlgItem(id)->ShowWindow(f == kFilterDuzina ? SW_SHOW : SW_HIDE);
    for (int id : {(int)kCelik, (int)kPrecnici})
        GetDlgItem(id)->ShowWindow(f == kFilterCelik ? SW_SHOW : SW_HIDE);
}

void CDlgVidljivost::PopuniPrecnike(bool vrati)
{
    m_arrPrecnici.RemoveAll();
    const int izbor = m_cmbCelik.GetCurSel();
    if (izbor < 0) return;
    CString naziv;
    m_cmbCelik.GetLBText(izbor, naziv);
    CBaseManager mgr(nullptr, etlLevel1);
    CDokument* d = CDokument::getR(mgr);
    if (!d) return;
    // Each diameter of the steel starts out selected. Without a chosen steel the list stays empty.
    if (const CCelikItem* celik = d->GetPropis().GetCelik(naziv))
        for (int i = 0; i < celik->m_oaiArr.GetSize(); ++i)
            m_arrPrecnici.Add(CPrecnikSipke{celik->m_oaiArr[i].GetNaziv(), 1});
    mgr.closeobj(d);
    // The remembered choice applies only to the same steel with the same diameters in the same
    // order. All names are compared before the first flag is copied, so a choice is taken over as
    // a whole or not at all.
    if (!vrati || naziv != gm_strCelik || m_arrPrecnici.GetSize() != gm_arrPrecnici.GetSize()) return;
    for (int i = 0; i < m_arrPrecnici.GetSize(); ++i)
        if (m_arrPrecnici[i].m_strNaziv != gm_arrPrecnici[i].m_strNaziv) return;
    for (int i = 0; i < m_arrPrecnici.GetSize(); ++i)
        m_arrPrecnici[i].m_bIzabran = gm_arrPrecnici[i].m_bIzabran;
}

void CDlgVidljivost::OsveziTekstPrecnika()
{
    CString tekst;
    int izabranih = 0;
    for (int i = 0; i < m_arrPrecnici.GetSize(); ++i)
    {
        if (!m_arrPrecnici[i].m_bIzabran) continue;
        ++izabranih;
        // Up to four names are listed and the fifth adds only dots, so six selected diameters read
        // "a,b,c,d...".
        if (izabranih == 1)
            tekst = m_arrPrecnici[i].m_strNaziv;
        else if (izabranih <= 4)
            tekst += L"," + m_arrPrecnici[i].m_strNaziv;
        else if (izabranih == 5)
            tekst += L"...";
    }
    // Replaces the list of names when nothing is left out. An empty list also ends here, as 0
    // equals 0.
    if (izabranih == (int)m_arrPrecnici.GetSize()) tekst = gPyLang.Do(L"Svi precnici");
    GetDlgItem(kPrecnici)->SetWindowText(tekst);
}

void CDlgVidljivost::OnIzborPrecnika()
{
    CResourceScope resursi(AfxGetInstanceHandle());
    CDlgIzborPrecnikov dlg(this);
    // The dialog works on a copy, so Cancel leaves the choice and the button text as they were.
    dlg.m_arrPrecnici = m_arrPrecnici;
    if (dlg.DoModal() != IDOK) return;
    m_arrPrecnici = dlg.m_arrPrecnici;
    OsveziTekstPrecnika();
}

BOOL CDlgVidljivost::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    if (kod == BN_CLICKED && (id == kSipke || id == kMreze)) return OnRadio(id == kMreze), TRUE;
    if (kod == BN_CLICKED && id == kPrecnici) return OnIzborPrecnika(), TRUE;
    if (kod == CBN_SELCHANGE) switch (id)
        {
        case kOpseg:
            return OnOpseg(), TRUE;
        case kFilter:
            return OnFilter(), TRUE;
        case kCelik:
            // A new steel brings other diameters, so they start all selected and the remembered
            // choice is not used.
            PopuniPrecnike(false);
            OsveziTekstPrecnika();
            return TRUE;
        default:
            break;
        }
    return CDialog::OnCommand(wParam, lParam);
}

BOOL CDlgVidljivost::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
    const int lista = !hdr                              ? -1
                      : (int)hdr->idFrom == kGridOplate ? kListaOplata
                      : (int)hdr->idFrom == kGridSipke  ? kListaSipki
                      : (int)hdr->idFrom == kGridMreze  ? kListaMreza
                                                        : -1;
    if (lista < 0) return CDialog::OnNotify(wParam, lParam, result);
    // The wider structure is read only after the sender proved to be one of the three grids, since
    // other controls send a shorter one.
    const auto* nm = reinterpret_cast<const NM_GRIDVIEW*>(lParam);
    if (hdr->code == NM_RCLICK)
    {
        OnRClick(lista, nm->iRow, nm->iColumn);
        return TRUE;
    }
    // A click is always passed on, a change of selection only when the dialog is not filling a
    // list itself; otherwise filling would set off the handlers that fill.
    if (hdr->code == NM_CLICK || (hdr->code == GVN_SELCHANGED && !m_bPunjenje))
    {
        // Posted and not called, so the grid finishes its own handling before the handler rebuilds
        // its rows. The sum requires the three messages to follow one another in the order of the
        // list numbers.
        PostMessage(kOplateIzabrane + lista);
        return TRUE;
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

LRESULT CDlgVidljivost::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case kOplateIzabrane:
        OnOplateIzabrane();
        return 0;
    case kPozicijeSipkiIzabrane:
        OnPozicijeSipkiIzabrane();
        return 0;
    case kPozicijeMrezaIzabrane:
        OnPozicijeMrezaIzabrane();
        return 0;
    default:
        return CDialog::WindowProc(message, wParam, lParam);
    }
}

void CDlgVidljivost::OnOK()
{
    {
        // Recording stays off for the switches, the filter and the stored settings, and is back as
        // it was before the base class closes the dialog.
        CBezUndoa bezUndoa;
        {
            // The inner block releases the document and the objects before the filter opens the
            // drawing with a manager of its own.
            CBaseManager mgr(nullptr, etlLevel1);
            CDokument* d = CDokument::getW(mgr);
            if (d)
            {
                if (!m_pregled.m_idOplata.IsNull()) d->SetTekucaOplata(m_pregled.m_idOplata);
                std::unique_ptr<AObjectIdArray> oplate(d->ObjectArrayR(0));
                for (int i = 0; i < oplate->BrojElemenata(); ++i)
                {
                    const CId idOplate = oplate->DajId(i);
                    auto* o = dynamic_cast<COplata*>(mgr.getobjW(idOplate));
                    if (!o) continue;
                    // The set lists hidden formworks, so a listed one gets 0. The two locks below
                    // are stored directly, so a listed one gets 1.
                    o->SetVidljiv(Ukljucen(kListaOplata, kVidljiv, idOplate) ? 0 : 1);
                    o->SetZakljucan(Ukljucen(kListaOplata, kZakljucan, idOplate) ? 1 : 0);
                    o->SetKoteZakljucane(Ukljucen(kListaOplata, kKoteZakljucane, idOplate) ? 1 : 0);
                    for (int k : {0, 1})
                    {
                        // Array 0 holds bar positions and array 1 mesh positions, the same
                        // numbering as when OnInitDialog read them.
                        const int lista = k == 0 ? kListaSipki : kListaMreza;
                        std::unique_ptr<AObjectIdArray> pozicije(o->ObjectArrayR(k));
                        for (int j = 0; j < pozicije->BrojElemenata(); ++j)
                        {
                            const CId id = pozicije->DajId(j);
                            S4Object* p = mgr.getobjW(id);
                            if (!p) continue;
                            p->SetVidljiv(Ukljucen(lista, kVidljiv, id) ? 0 : 1);
                            p->SetZakljucan(Ukljucen(lista, kZakljucan, id) ? 1 : 0);
                            p->SetKoteZakljucane(Ukljucen(lista, kKoteZakljucane, id) ? 1 : 0);
                            mgr.closeobj(p);
                        }
                    }
                    mgr.closeobj(o);
                }
                oplate.reset();
                mgr.closeobj(d);
            }
        }
        // Moves the typed length into the control's value, so it has to come before the filter and
        // the registry read that value.
        m_editDuzina.ValidateAndStoreDataFromGUI();
        PrimeniDodatniFilter();
        CRegUtility().WriteDouble(L"Init", L"maxL", m_editDuzina.GetValue(), 3, 1);
        gm_nDodatniFilter = m_cmbFilter.GetCurSel();
        gm_nSipkeIliMreze = IsDlgButtonChecked(kMreze) ? 1 : 0;
        // PrimeniDodatniFilter stores the steel name under the same condition. PopuniPrecnike
        // needs the name and the diameters as a pair to restore the choice.
        if (gm_nDodatniFilter == kFilterCelik) gm_arrPrecnici = m_arrPrecnici;
    }
    CDialog::OnOK();
}

namespace
{
// The schedule length in metres of a bar position: a constant law's value, the larger end
// of a stepping or ranging law, else 0.
double DuzinaZaSpecifikaciju(const APozicijaSipke& p)
{
    const SZakonPromene z = p.DuzinaGeometrijeZaSpecifikaciju(0);
    switch (z.m_nTip)
    {
    case SZakonPromene::etKonstanta:
        return z.m_dVrednosti[0][0];
    case SZakonPromene::etKorak:
    case SZakonPromene::etOdDo:
        // For lengths from 2.4 to 3.1 the result is 3.1, so a position counts as longer than a
        // limit as soon as its longest bar is.
        return std::max(z.m_dVrednosti[0][0], z.m_dVrednosti[0][1]);
    default:
        return 0;
    }
}

bool Serija(int tip)
{
    return tip >= 4 && tip <= 9;
}
bool Mreza(int tip)
{
    return tip == 10 || tip == 11;
}
bool Vece(double a, double b)
{
    return CToler::Veci(a, b, CToler::gDefltTol);
}

// One pass of the additional filter: what the filter needs of the whole drawing is gathered
// once, what it needs of a position is kept per position for the pass.
class CPrimenaFiltera
{
public:
    CPrimenaFiltera(const SDodatniFilter& filter, CBaseManager& mgr) : m_filter(filter), m_mgr(mgr)
    {
        if (m_filter.nFilter == 12)
            if (CDokument* d = CDokument::getR(m_mgr))
            {
                // The plan data is copied, so the document can be closed at once and the copy
                // serves the whole pass. If no document opens, m_bPlan stays false and filter 12
                // shows no instance.
                m_plan = d->DajPodatkePlanaSecenja();
                m_bPlan = true;
                m_mgr.closeobj(d);
            }
        // Gathered before the first instance is judged, as filter 14 has to know the dimensions of
        // the whole model space.
        if (m_filter.nFilter == 14) SkupiKotirane();
    }

    bool Prikazana(const AInstanca& instanca)
    {
        const int tip = instanca.TipEntiteta();
        switch (m_filter.nFilter)
        {
        case 0:
            // Filter 0 accepts every instance, so those hidden by an earlier filter become visible
            // again.
            return true;
        case 1:
            return instanca.GetSpecifikacija() && instanca.KolicinaZaSpecifikaciju() > 0;
        case 2:
            return !instanca.GetSpecifikacija() || instanca.KolicinaZaSpecifikaciju() < 1;
        case 3:
            return tip == 2;
        case 6:
            return Serija(tip);
        case 7:
            return !Serija(tip);
        case 9:
            return Mreza(tip);
        case 10:
            return !Mreza(tip);
        case 5:
            // Filter 5 only narrows what is shown: an instance that is hidden now stays hidden,
            // and its parent is not opened.
            if (!instanca.GetVidljiv()) return false;
            break;
        default:
            break;
        }
        // The filters that look at the parent: one that does not open is of no kind named.
        S4Object* roditelj = m_mgr.getobjR(instanca.GetParent());
        // Judged while the parent is open. The null test comes first, so an instance whose parent
        // does not open is not shown.
        const bool prikazana = roditelj && PoRoditelju(instanca, *roditelj);
        m_mgr.closeobj(roditelj);
        return prikazana;
    }

private:
    bool PoRoditelju(const AInstanca& instanca, const S4Object& roditelj)
    {
        const auto* pozicija = dynamic_cast<const APozicijaSipke*>(&roditelj);
        // Has to come before the next test, because this filter also accepts parents that are
        // meshes or formworks and not bar positions.
        if (m_filter.nFilter == 15) return Obostrana(instanca, roditelj, pozicija);
        if (!pozicija) return false;
        switch (m_filter.nFilter)
        {
        case 4:
            return !pozicija->Konstantna();
        case 5:
            // The laws of the segments are the costly part, so they are asked for last and only
            // for variable positions.
            return !pozicija->Konstantna() && dynamic_cast<const CVarPozicijaSipke*>(pozicija) &&
                   SviZakoniKonstantni(instanca.GetParent());
        case 8:
            return Vece(DuzinaZaSpecifikaciju(*pozicija), m_filter.dDuzina);
        case 11:
            // Without a steel name every bar position passes. With one, both the steel and the
            // diameter have to match by name, so an empty choice of diameters lets nothing
            // through.
            return m_filter.strCelik.IsEmpty() ||
                   (pozicija->GetStrCelik() == m_filter.strCelik &&
                    std::find(m_filter.izabraniPrecnici.begin(), m_filter.izabraniPrecnici.end(),
                              pozicija->GetStrOblArm()) != m_filter.izabraniPrecnici.end());
        case 12:
        {
            double nabavna = 0;
            // The order matters: the purchase length is compared only after the plan has supplied
            // one for this steel and diameter. A bar without one is not shown.
            return m_bPlan &&
                   m_plan.NagjiDuzinu(pozicija->GetStrCelik(), pozicija->GetStrOblArm(), nabavna) &&
                   Vece(DuzinaZaSpecifikaciju(*pozicija), nabavna);
        }
        case 13:
            return pozicija->GetUzengija() != 0;
        case 14:
            // Bars and the two kinds of series in plan are shown when no dimension refers to them.
            // Other instances fail this filter even without a dimension.
            return (dynamic_cast<const ASipka*>(&instanca) ||
                    dynamic_cast<const CKonstSerijaUosnovi*>(&instanca) ||
                    dynamic_cast<const CPromSerijaUosnovi*>(&instanca)) &&
                   !m_kotirani.count(instanca.objectId().handle().value());
        default:
            // A filter number without a case of its own shows nothing.
            return false;
        }
    }

    static bool Obostrana(const AInstanca& instanca, const S4Object& roditelj, const APozicijaSipke* pozicija)
    {
        // The parent decides which instances are considered: bars and series under a bar position,
        // meshes under a mesh position, assembly reinforcement under a formwork. Another
        // combination is not shown.
        if (pozicija)
        {
            if (dynamic_cast<const ASipka*>(&instanca)) return instanca.GetObostrano();
            auto* serija = dynamic_cast<const ASerija*>(&instanca);
            if (!serija) return false;
            // For the two series in cross-section the flag is read the other way round: they are
            // shown when it is off and the line of the series has a height.
            if (dynamic_cast<const CKonstSerijaUpoprecnomPreseku*>(serija) ||
                dynamic_cast<const CPromSerijaUpoprecnomPreseku*>(serija))
                return serija->GetLinijaSerije().GetDuzinaVisine() != 0 && !serija->GetObostrano();
            return serija->GetObostrano();
        }
        if (dynamic_cast<const CPozicijaMreze*>(&roditelj))
            return dynamic_cast<const CMreza*>(&instanca) && instanca.GetObostrano();
        if (dynamic_cast<const COplata*>(&roditelj))
            return dynamic_cast<const CMontaznaArmatura*>(&instanca) && instanca.GetObostrano();
        return false;
    }

    bool SviZakoniKonstantni(const CId& pozicija)
    {
        // The answer is worked out once per position and then reused by its other instances. It
        // starts as true and the loop corrects it in the map through the iterator, so a position
        // without laws counts as constant.
        auto [it, novo] = m_konstantni.try_emplace(pozicija, true);
        if (!novo) return it->second;
        CArray<SZakonPromene> zakoni;
        CVarPozicijaSipke::InicijalizacijaZakonaPromeneSegmenata(pozicija, zakoni);
        for (int i = 0; i < zakoni.GetSize(); ++i)
            if (zakoni[i].m_nTip != SZakonPromene::etKonstanta) it->second = false;
        return it->second;
    }

    // The entities the dimensions of model space refer to.
    void SkupiKotirane()
    {
        for (CEntityIterator it(m_mgr.database(), ACDB_MODEL_SPACE); !it.is_done(); it.next())
        {
            S4Entity* e = m_mgr.getentR(it.getId());
            if (auto* kota = dynamic_cast<CKota*>(e))
                for (int i = 0; i < kota->CountEntities(); ++i)
                    m_kotirani.insert(kota->GetEntity(i).GetObjectId().handle().value());
            m_mgr.closeent(e);
        }
    }

    // The filter and the manager are held by reference, so both have to outlive this object.
    const SDodatniFilter& m_filter;
    CBaseManager& m_mgr;
    CPodaciSipkiPlanaSecenja m_plan;
    bool m_bPlan = false;
    std::unordered_set<uint64_t> m_kotirani;
    std::map<CId, bool> m_konstantni;
};
} // namespace

int CDlgVidljivost::PrimeniDodatniFilter(const SDodatniFilter& filter)
{
    int upisano = 0;
    CBaseManager mgr(nullptr, etlLevel1);
    if (!mgr.database()) return 0;
    CPrimenaFiltera primena(filter, mgr);
    // For filters 8 and 12 the visibility is written even when it stays the same, so the returned
    // count includes unchanged instances.
    const bool uvek = filter.nFilter == 8 || filter.nFilter == 12;
    for (CEntityIterator it(mgr.database(), ACDB_MODEL_SPACE); !it.is_done(); it.next())
    {
        S4Entity* e = mgr.getentR(it.getId());
        if (auto* instanca = dynamic_cast<AInstanca*>(e))
        {
            const bool prikazana = primena.Prikazana(*instanca);
            // Instances are opened for reading and raised to writing only when there is something
            // to write. upgradeOpen comes last in the condition, so it is never called without the
            // matching downgradeOpen. An instance that refuses it keeps its visibility and is not
            // counted.
            if ((uvek || prikazana != (instanca->GetVidljiv() != 0)) && instanca->upgradeOpen() == Acad::eOk)
            {
                instanca->SetVidljiv(prikazana ? 1 : 0);
                instanca->downgradeOpen();
                ++upisano;
            }
        }
        mgr.closeent(e);
    }
    return upisano;
}

void CDlgVidljivost::PrimeniDodatniFilter()
{
    SDodatniFilter filter;
    filter.nFilter = m_cmbFilter.GetCurSel();
    // Uses the value held by the control, which OnOK has validated just before this call.
    filter.dDuzina = m_editDuzina.GetValue();
    m_cmbCelik.GetWindowText(filter.strCelik);
    // Only the names of the selected diameters go into the filter, to be compared with the
    // diameter text of each position.
    for (int i = 0; i < m_arrPrecnici.GetSize(); ++i)
        if (m_arrPrecnici[i].m_bIzabran) filter.izabraniPrecnici.push_back(m_arrPrecnici[i].m_strNaziv);
    PrimeniDodatniFilter(filter);
    if (filter.nFilter == kFilterCelik) gm_strCelik = filter.strCelik;
}
