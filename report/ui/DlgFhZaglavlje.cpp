/*
 * Edits the report's header: a preview of its cells, a rich text editor for the selected cell, and
 * controls for cell size and border. Selecting a cell loads its text into the editor; typing
 * raises m_bTekstIzmenjen, and SaveCellText writes the text back on a timer, before the selection
 * or the cell tree changes, and on OK. A second timer keeps the toolbar in step with the editor's
 * selection. Changes go straight into the format dialog's working settings and are reported
 * through MyAttributeChanged. Loading and saving both depend on the preview's selected cell, so
 * text must be saved while its cell is still selected.
 */
#include "report/ui/DlgFhZaglavlje.h"
#include "coresvc/Translator.h"
#include "coresvc/UnitsConvertor.h"
#include "coresvc/ZaPrevod.h"
#include "report/ui/ColorMenu.h"
#include "report/ui/DlgFhBaseIzvestaj.h"
#include "report/ui/FormatHartijeDlg.h"
#include "report/ui/PageFh.h"
#include "report/ui/ZaglavljeCellBorderDlg.h"
#include "settings/RepZaglavlje.h"
#include "settings/RepZaglavljeNodeRichText.h"
#include "settings/ReportSettings.h"
#include "classlib/CStringArray.h"
#include "os/Clipboard.h"
#include "os/Files.h"
#include "ui/CMenu.h"
#include "ui/Cursor.h"
#include "ui/Pictures.h"
#include "uicontrols/StavrixMessageBox.h"
#include "uicontrols/TranslatedFileDialog.h"

#include <algorithm>
#include <cwchar>
#include <vector>

namespace
{
constexpr int kIkona = 16;
// Both the background of the icon strips and the colour their image lists take as transparent; the
// two uses must agree.
constexpr COLORREF kProvidna = RGB(192, 192, 192);

// A letter or sign of 5 x 7 points for each toolbar index, drawn at twice the size.
constexpr const char* kZnaci[CDlgFhZaglavlje::kBrojDugmadi][7] = {
    {"X...X", ".X.X.", ".X.X.", "..X..", ".X.X.", ".X.X.", "X...X"}, // cut
    {".XXX.", "X...X", "X....", "X....", "X....", "X...X", ".XXX."}, // copy
    {"X...X", "X...X", "X...X", "X...X", ".X.X.", ".X.X.", "..X.."}, // paste
    {"XXXXX", "....X", "...X.", "..X..", ".X...", "X....", "XXXXX"}, // undo
    {"XXXX.", "X...X", "X...X", "XXXX.", "X...X", "X...X", "XXXX."}, // bold
    {".XXX.", "..X..", "..X..", "..X..", "..X..", "..X..", ".XXX."}, // italic
    {"X...X", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."}, // underline
    {"..X..", ".X.X.", "X...X", "X...X", "XXXXX", "X...X", "X...X"}, // colour
    {"X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"}, // left
    {".XXX.", "X...X", "X....", "X....", "X....", "X...X", ".XXX."}, // centre
    {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"}, // right
    {".....", ".XXX.", "XXXXX", "XXXXX", "XXXXX", ".XXX.", "....."}, // bullets
    {"XXXX.", "X...X", "X...X", "XXXX.", "X....", "X....", "X...."}, // picture
    {"XXXXX", "X...X", "X...X", "X...X", "X...X", "X...X", "XXXXX"}, // border
};

// The strip of 14 icons: black signs (the colour's red), or grey ones for the mixed state.
std::vector<BYTE> SlikeDugmadi(UINT id)
{
    // One function draws both strips; the bitmap's id tells which is wanted.
    const bool mesovito = id == CDlgFhZaglavlje::kSlikeMesovito;
    ui::RgbPixels p(CDlgFhZaglavlje::kBrojDugmadi * kIkona, kIkona, kProvidna);
    for (int i = 0; i < CDlgFhZaglavlje::kBrojDugmadi; ++i)
    {
        const COLORREF boja = mesovito                       ? RGB(128, 128, 128)
                              : i == CDlgFhZaglavlje::edBoja ? RGB(200, 0, 0)
                                                             : RGB(0, 0, 0);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 5; ++x)
            {
                // Each X becomes a square of 2 x 2 points, so a sign fills 10 x 14 of its 16 x 16
                // icon. For icon 4, column 4, the last point lies at 64 + 3 + 8 + 1 = 76, within
                // that icon's 64 to 79.
                if (kZnaci[i][y][x] != 'X') continue;
                // Mixed signs are drawn as every other point.
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        if (!mesovito || (dx + dy) % 2 == 0)
                            p.Dot(i * kIkona + 3 + 2 * x + dx, 1 + 2 * y + dy, boja);
            }
    }
    return p.Bits();
}

// The storage an inserted object gets; nothing reads it.
class CMemorijskoSkladiste : public IUnknown
{
public:
    // Answers for IUnknown alone. On any other interface the out pointer is set to null before the
    // error is returned, as COM requires.
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        *object = iid == IID_IUnknown ? this : nullptr;
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++m_n; }
    // The count is copied first, because m_n is gone once the object has deleted itself.
    ULONG Release() override
    {
        const ULONG n = --m_n;
        if (!n) delete this;
        return n;
    }

private:
    // Starts at 1: the reference that GetNewStorage hands to its caller, so no AddRef is needed
    // there.
    ULONG m_n = 1;
};
} // namespace

CDlgFhZaglavlje::CDlgFhZaglavlje()
    : CPageDialog(IDD, nullptr), m_FontCombos(this, kFont, kVelicina), m_edSirina(nullptr, 0, 0),
      m_edVisina(nullptr, 0, 0), m_edDebljinaLinije(this, 11000, 11000), m_btnBojaLinije(this)
{
    // No button has a known state yet, so the first SetButtonState for each is not taken for a
    // repetition.
    std::fill(std::begin(m_nStanja), std::end(m_nStanja), kNijedno);
}

CDlgFhZaglavlje::~CDlgFhZaglavlje() = default;

// Registers the page's template and the two icon strips. It has to run before the page is created
// and before InitToolbarIcons loads the strips.
void CDlgFhZaglavlje::RegistrujResurse(HINSTANCE module)
{
    ui::DialogTemplate t;
    t.id = IDD;
    t.style = WS_CHILD | DS_CONTROL;
    t.rect = {0, 0, 415, 265};
    auto stavka = [&](const wchar_t* klasa, const wchar_t* tekst, int id, DWORD stil, RECT r) {
        t.items.push_back(ui::DialogItem{klasa, tekst, id, WS_CHILD | WS_VISIBLE | stil, 0, r});
    };
    stavka(L"Static", L"", kPreview, WS_BORDER, {5, 5, 405, 95});
    // These labels follow the order of the toolbar indexes, as do kDugmad and kZnaci; a new button
    // needs an entry at the same place in each. InitToolbarIcons blanks them once the icons are
    // there.
    static const wchar_t* const kTekstovi[kBrojDugmadi] = {
        L"$$Cut", L"$$Copy", L"$$Paste", L"$$Undo", L"$$B", L"$$I",   L"$$U",
        L"$$C",   L"$$L",    L"$$C",     L"$$R",    L"$$B", L"$$BMP", L"$$Border"};
    for (int i = 0; i < kBrojDugmadi; ++i)
    {
        // The styles and the alignments with the list stay pressed to show the format at the
        // caret, so they are check boxes that look like buttons. The rest are plain push buttons.
        const bool prekidac = (i >= edBold && i <= edUnderline) || (i >= edLevo && i <= edLista);
        stavka(L"Button", kTekstovi[i], kDugmad[i],
               WS_TABSTOP | (prekidac ? BS_AUTOCHECKBOX | BS_PUSHLIKE : BS_PUSHBUTTON),
               {5 + 17 * i, 104, 16, 14});
    }
    // Takes the next place in the row: 5 + 17 * 14 = 243, ending at 259, just before the font list
    // at 265.
    stavka(L"Button", L"$$...", kSpecijalniTekst, WS_TABSTOP | BS_PUSHBUTTON,
           {5 + 17 * kBrojDugmadi, 104, 16, 14});
    stavka(L"ComboBox", L"", kFont, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT,
           {265, 105, 95, 12});
    stavka(L"ComboBox", L"", kVelicina, WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN, {363, 105, 45, 12});
    stavka(L"RichEdit20W", L"", kEditor,
           WS_TABSTOP | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL,
           {5, 122, 300, 138});
    stavka(L"Static", ZA_PREVOD(L"Sirina"), -1, 0, {312, 124, 60, 9});
    stavka(L"Edit", L"", kSirina, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, {312, 134, 50, 12});
    stavka(L"Static", L"$$mm", -1, 0, {365, 136, 20, 9});
    stavka(L"Static", ZA_PREVOD(L"Visina"), -1, 0, {312, 152, 60, 9});
    stavka(L"Edit", L"", kVisina, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, {312, 162, 50, 12});
    stavka(L"Static", L"$$mm", -1, 0, {365, 164, 20, 9});
    stavka(L"Button", L"$$C", kBojaLinije, WS_TABSTOP | BS_PUSHBUTTON, {312, 185, 20, 14});
    stavka(L"Edit", L"", kDebljinaLinije, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, {336, 186, 40, 12});
    // The render control is never shown.
    t.items.push_back(
        ui::DialogItem{L"RichEdit20W", L"", kRender, WS_CHILD | ES_MULTILINE, 0, {0, 0, 10, 10}});
    CDlgFhBaseIzvestaj::RegistrujSablon(module, t);
    const ui::SBitmapDrawer slike[] = {
        {kSlikeDugmadi, kBrojDugmadi * kIkona, kIkona, 24, &SlikeDugmadi},
        {kSlikeMesovito, kBrojDugmadi * kIkona, kIkona, 24, &SlikeDugmadi},
    };
    ui::RegisterBitmapDrawers(module, slike, 2);
}

void CDlgFhZaglavlje::DoDataExchange(CDataExchange* dx)
{
    CPageDialog::DoDataExchange(dx);
    // The render control first: the preview renders through it as soon as it is attached.
    DDX_Control(dx, kRender, m_RenderCtrl);
    DDX_Control(dx, kPreview, m_Preview);
    DDX_Control(dx, kEditor, m_Editor);
    for (int i = 0; i < kBrojDugmadi; ++i)
        DDX_Control(dx, kDugmad[i], m_btnDugmad[i]);
    DDX_Control(dx, kSpecijalniTekst, m_btnSpecijalniTekst);
    // The font and size lists are attached by their own helper, which got their ids in the
    // constructor.
    m_FontCombos.DoDataExchange(dx);
    DDX_Control(dx, kSirina, m_edSirina);
    DDX_Control(dx, kVisina, m_edVisina);
    DDX_Control(dx, kDebljinaLinije, m_edDebljinaLinije);
    DDX_Control(dx, kBojaLinije, m_btnBojaLinije);
}

// Null while there is no format dialog, so a caller must test the result before using it.
CReportSettings* CDlgFhZaglavlje::Podesavanja() const
{
    return gpFormatHartijeDlg ? &gpFormatHartijeDlg->m_ReportSettings : nullptr;
}

// Lets OnTimer do nothing while another page of the dialog is in front.
bool CDlgFhZaglavlje::JeTekucaStrana() const
{
    CPage* strana = gpFormatHartijeDlg ? gpFormatHartijeDlg->m_Grid.GetCurrentPage() : nullptr;
    return strana && strana->GetPageID() == fh::kZaglavlje;
}

// Null when no cell is selected and also when the selected one is of another kind. Loading, saving
// and the toolbar refresh use this as their test for editable text.
CRepZaglavljeNodeRichText* CDlgFhZaglavlje::GetSelectedRichTextCell() const
{
    return dynamic_cast<CRepZaglavljeNodeRichText*>(m_Preview.GetSelectedCell());
}

int CDlgFhZaglavlje::OnInitPageDialog()
{
    gPyLang.TranslateDialog(m_hWnd, 1);
    m_Tooltipovi.Initialize();
    InitToolbarIcons();
    GetDlgItem(kDugmad[edUndo])->ShowWindow(SW_HIDE);
    m_RenderCtrl.ShowWindow(SW_HIDE);

    // The selection survives the loss of focus and stays visible, because the font lists and menus
    // take the focus and then format that same selection.
    m_Editor.SetOptions(ECOOP_OR, ECO_SAVESEL | ECO_NOHIDESEL);
    // Lines wrap at the window's width.
    m_Editor.SetTargetDevice(nullptr, 0);
    // Rich edit sends EN_CHANGE only when asked. Without this bit m_bTekstIzmenjen would stay down
    // and typed text would never be saved.
    m_Editor.SetEventMask(m_Editor.GetEventMask() | ENM_CHANGE);
    m_Editor.SetOLECallback(&m_xRichEditOleCallback);

    // Text is saved at most every 3 seconds, while the toolbar follows the caret five times a
    // second.
    SetTimer(kTajmerSnimanja, 3000, nullptr);
    SetTimer(kTajmerDugmadi, 200, nullptr);
    m_Tooltipovi.OnInitComplete();

    for (CEditDoubleWithRange* edit : {&m_edSirina, &m_edVisina})
        edit->SetFormat(CEditDoubleWithRange::Fixed, 2);
    m_edDebljinaLinije.SetComplexUnit(CComplexUnit(CMeasurementUnit(eLength_mm, 0)));
    m_edDebljinaLinije.SetRange(0.00005, 0.002);
    m_edDebljinaLinije.SetSpinStep(0.05);
    m_btnBojaLinije.SetWindowText(L"");
    if (CReportSettings* s = Podesavanja())
    {
        // The line width passes between setting and edit without a factor, unlike the cell sizes,
        // which are converted to millimetres by hand.
        m_edDebljinaLinije.SetValue(s->m_BojeIFontovi.m_dDebljinaOkviraZaglavlja, true);
        // The button works on the setting through this pointer, so the settings must outlive the
        // binding.
        m_btnBojaLinije.SetColorSource(&s->m_BojeIFontovi.m_bojaOkviraZaglavlja);
    }
    return 1;
}

void CDlgFhZaglavlje::InitToolbarIcons()
{
    m_Slike.Create(kSlikeDugmadi, kIkona, 8, kProvidna);
    m_SlikeMesovito.Create(kSlikeMesovito, kIkona, 8, kProvidna);
    for (int i = 0; i < kBrojDugmadi; ++i)
    {
        // An extracted icon belongs to the caller; OnDestroy releases both sets.
        m_hIkone[i] = m_Slike.ExtractIcon(i);
        m_hIkoneMesovito[i] = m_SlikeMesovito.ExtractIcon(i);
        m_btnDugmad[i].SetWindowText(L"");
    }
    // States may have been recorded before the buttons had windows or icons. Forgetting them makes
    // the loop below apply each one.
    std::fill(std::begin(m_nStanja), std::end(m_nStanja), kNijedno);
    for (int i = 0; i < kBrojDugmadi; ++i)
        SetButtonState(i, eBtnOff);
}

// Sets icon, check mark and enabling in one place. Mixed shows the other icon and no check mark,
// and every state but eBtnDisabled leaves the button enabled.
void CDlgFhZaglavlje::SetButtonState(int index, EBtnState state)
{
    // The toolbar timer calls this for each button 5 times a second; skipping an unchanged state
    // spares the repainting.
    if (index < 0 || index >= kBrojDugmadi || m_nStanja[index] == state) return;
    m_nStanja[index] = state;
    CButtonST& dugme = m_btnDugmad[index];
    // The state is already recorded here, although nothing could be shown; InitToolbarIcons resets
    // it later.
    if (!dugme.m_hWnd) return;
    dugme.SetIcon(state == eBtnMixed ? m_hIkoneMesovito[index] : m_hIkone[index]);
    dugme.SetCheck(state == eBtnOn ? BST_CHECKED : BST_UNCHECKED);
    dugme.EnableWindow(state != eBtnDisabled);
}

void CDlgFhZaglavlje::BindControlsToSources(bool, CPage*)
{
    CReportSettings* s = Podesavanja();
    // The preview comes first, since the two calls below ask it for the selected cell.
    m_Preview.SetReportSettings(s);
    UpdateCellSizeEdits();
    LoadCellText();
    if (s)
    {
        // Shown and bound again, because the settings may hold other values than when the page was
        // created.
        m_edDebljinaLinije.SetValue(s->m_BojeIFontovi.m_dDebljinaOkviraZaglavlja, true);
        m_btnBojaLinije.SetColorSource(&s->m_BojeIFontovi.m_bojaOkviraZaglavlja);
    }
}

void CDlgFhZaglavlje::DropSelection()
{
    // With the flag down SaveCellText returns at once, so text not yet saved is dropped and no
    // cell is written while the preview lets go of the settings.
    m_bTekstIzmenjen = false;
    m_Preview.SetReportSettings(nullptr);
}

void CDlgFhZaglavlje::NotifyOnOK()
{
    // Catches what was typed since the last tick of the saving timer.
    if (GetSelectedRichTextCell()) SaveCellText();
}

void CDlgFhZaglavlje::OnOK()
{
    // The text has to reach the settings before the base class handles OK.
    NotifyOnOK();
    CPageDialog::OnOK();
}

// Fills the editor from the selected cell, or empties and disables it and the toolbar when there
// is no text to edit. It overwrites the editor, so text worth keeping must be saved before.
void CDlgFhZaglavlje::LoadCellText()
{
    if (!m_Editor.m_hWnd) return;
    if (CRepZaglavljeNodeRichText* celija = GetSelectedRichTextCell())
    {
        m_Editor.EnableWindow(TRUE);
        m_bTekstIzmenjen = false;
        celija->SetTextInRichEdit(m_Editor);
        // Streaming tells of a change.
        m_Editor.SetModify(FALSE);
        // Loading raises EN_CHANGE, which OnCommand takes for typing. Clearing the flag afterwards
        // keeps the next timer tick from saving an untouched cell and reporting a change.
        m_bTekstIzmenjen = false;
        m_FontCombos.EnableCombos(true);
        UpdateToolbar();
        return;
    }
    m_Editor.EnableWindow(FALSE);
    m_Editor.SetWindowText(L"");
    // Emptying the editor can raise the flag in the same way.
    m_bTekstIzmenjen = false;
    m_FontCombos.EnableCombos(false);
    for (int i = 0; i < kBrojDugmadi; ++i)
        SetButtonState(i, eBtnDisabled);
    GetDlgItem(kSlika)->EnableWindow(FALSE);
    GetDlgItem(kSpecijalniTekst)->EnableWindow(FALSE);
}

void CDlgFhZaglavlje::SaveCellText()
{
    CRepZaglavljeNodeRichText* celija = GetSelectedRichTextCell();
    // Without a change nothing is written, so the timer can call this again and again without
    // marking the settings as changed.
    if (!m_bTekstIzmenjen || !celija) return;
    celija->GetTextFromRichEdit(m_Editor);
    m_bTekstIzmenjen = false;
    MyAttributeChanged();
    m_Preview.Redraw(true);
}

// Derives each button's state from the editor's current selection; the timer runs it, so nobody
// has to report a moved caret.
void CDlgFhZaglavlje::UpdateToolbar()
{
    m_FontCombos.UpdateFromSelection(m_Editor);
    CHARRANGE izbor{};
    m_Editor.GetSel(izbor);
    // Equal ends mean a bare caret: there is nothing to cut or copy.
    const EBtnState isecanje = izbor.cpMin == izbor.cpMax ? eBtnDisabled : eBtnOff;
    SetButtonState(edCut, isecanje);
    SetButtonState(edCopy, isecanje);
    SetButtonState(edPaste, CReportUtil::CanPaste(m_Editor) ? eBtnOff : eBtnDisabled);
    SetButtonState(edUndo, m_Editor.CanUndo() ? eBtnOff : eBtnDisabled);
    CHARFORMAT cf{};
    m_Editor.GetSelectionCharFormat(cf);
    SetButtonState(edBold, CReportUtil::GetCharEffectBtnState(cf, CFM_BOLD, CFE_BOLD));
    SetButtonState(edItalic, CReportUtil::GetCharEffectBtnState(cf, CFM_ITALIC, CFE_ITALIC));
    SetButtonState(edUnderline, CReportUtil::GetCharEffectBtnState(cf, CFM_UNDERLINE, CFE_UNDERLINE));
    // These commands have no state to show and are just enabled again after LoadCellText disabled
    // them.
    SetButtonState(edBoja, eBtnOff);
    PARAFORMAT pf{};
    m_Editor.GetParaFormat(pf);
    SetButtonState(edLevo, CReportUtil::GetParaAlignBtnState(pf, PFA_LEFT));
    SetButtonState(edCentar, CReportUtil::GetParaAlignBtnState(pf, PFA_CENTER));
    SetButtonState(edDesno, CReportUtil::GetParaAlignBtnState(pf, PFA_RIGHT));
    SetButtonState(edLista, CReportUtil::GetBulletBtnState(pf));
    SetButtonState(edSlika, eBtnOff);
    SetButtonState(edOkvir, eBtnOff);
    GetDlgItem(kSlika)->EnableWindow(TRUE);
    GetDlgItem(kSpecijalniTekst)->EnableWindow(TRUE);
}

void CDlgFhZaglavlje::OnTimer(UINT_PTR id)
{
    // Both timers need the page in front and a text cell selected; otherwise the toolbar would be
    // enabled again for a cell without text.
    if (JeTekucaStrana() && GetSelectedRichTextCell())
    {
        if (id == kTajmerSnimanja) SaveCellText();
        if (id == kTajmerDugmadi) UpdateToolbar();
    }
    CPageDialog::OnTimer(id);
}

void CDlgFhZaglavlje::OnDestroy()
{
    CPageDialog::OnDestroy();
    for (int i = 0; i < kBrojDugmadi; ++i)
    {
        // Null entries are skipped: the icons are missing if the page never got as far as creating
        // them.
        if (m_hIkone[i]) DestroyIcon(m_hIkone[i]);
        if (m_hIkoneMesovito[i]) DestroyIcon(m_hIkoneMesovito[i]);
        m_hIkone[i] = m_hIkoneMesovito[i] = nullptr;
    }
    KillTimer(kTajmerSnimanja);
    KillTimer(kTajmerDugmadi);
}

BOOL CDlgFhZaglavlje::PreTranslateMessage(MSG* msg)
{
    // The tooltips see each message before the dialog consumes it.
    m_Tooltipovi.RelayEvent(msg);
    return CPageDialog::PreTranslateMessage(msg);
}

BOOL CDlgFhZaglavlje::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam), kod = HIWORD(wParam);
    // The editor's notifications end here, EN_CHANGE being the one that matters: it marks the text
    // for the next save.
    if (id == kEditor)
    {
        if (kod == EN_CHANGE) m_bTekstIzmenjen = true;
        return TRUE;
    }
    if (kod == BN_CLICKED)
    {
        for (int i = 0; i < kBrojDugmadi; ++i)
            if (kDugmad[i] == id)
            {
                ToolbarCommand(i);
                return TRUE;
            }
        if (id == kSpecijalniTekst)
        {
            InsertSpecialText();
            return TRUE;
        }
    }
    return CPageDialog::OnCommand(wParam, lParam);
}

// Carries out the button with this toolbar index. Afterwards its recorded state is forgotten and
// the focus returns to the editor, so typing can go on.
void CDlgFhZaglavlje::ToolbarCommand(int index)
{
    switch (index)
    {
    case edCut:
        m_Editor.Cut();
        break;
    case edCopy:
        m_Editor.Copy();
        break;
    case edPaste:
        m_Editor.Paste();
        break;
    case edUndo:
        m_Editor.Undo();
        break;
    case edBold:
        CReportUtil::SetCharFormat(m_Editor, CFM_BOLD, CFE_BOLD);
        break;
    case edItalic:
        CReportUtil::SetCharFormat(m_Editor, CFM_ITALIC, CFE_ITALIC);
        break;
    case edUnderline:
        CReportUtil::SetCharFormat(m_Editor, CFM_UNDERLINE, CFE_UNDERLINE);
        break;
    case edBoja:
    {
        CColorMenu meni;
        CRect r;
        m_btnDugmad[edBoja].GetWindowRect(&r);
        // TPM_RETURNCMD makes the menu return the choice instead of sending a command; 0 means it
        // was dismissed, and the colour then stays.
        const UINT izbor = (UINT)meni.TrackPopupMenu(
            TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY, r.right, r.top, this);
        if (izbor) CReportUtil::SetCharColor(m_Editor, CColorMenu::GetColor(izbor));
        break;
    }
    case edLevo:
        CReportUtil::SetParaAlign(m_Editor, PFA_LEFT);
        break;
    case edCentar:
        CReportUtil::SetParaAlign(m_Editor, PFA_CENTER);
        break;
    case edDesno:
        CReportUtil::SetParaAlign(m_Editor, PFA_RIGHT);
        break;
    case edLista:
        CReportUtil::SetParaBullet(m_Editor);
        break;
    case edSlika:
        InsertPicture();
        break;
    case edOkvir:
        EditCellBorder();
        break;
    }
    // The next refresh applies icon and check mark again (a click toggles an auto check box).
    m_nStanja[index] = kNijedno;
    m_Editor.SetFocus();
}

// Offers the header's field codes with their descriptions and puts the chosen code in place of the
// selection.
void CDlgFhZaglavlje::InsertSpecialText()
{
    CStringArray kodovi, opisi;
    FillHeaderFieldCodes(kodovi, opisi);
    CMenu meni;
    meni.CreatePopupMenu();
    // Item ids start at 1, because 0 is the answer for a dismissed menu. Choosing the third item
    // gives 3 and inserts kodovi[2].
    for (int k = 0; k < kodovi.GetSize(); ++k)
        meni.AppendMenu(MF_STRING, k + 1, kodovi[k] + L"\t - " + opisi[k]);
    CRect r;
    m_btnSpecijalniTekst.GetWindowRect(&r);
    const int izbor = meni.TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY,
                                          r.right, r.top, this);
    // TRUE makes the insertion undoable.
    if (izbor >= 1 && izbor <= kodovi.GetSize()) m_Editor.ReplaceSel(kodovi[izbor - 1], TRUE);
    m_Editor.SetFocus();
}

// The picture reaches the editor by way of the clipboard: the file is copied there and then pasted
// as if by the user.
void CDlgFhZaglavlje::InsertPicture()
{
    // A file dialog can change the process's current directory, so it is remembered here and put
    // back on every way out below.
    const CString folder = CReportUtil::GetCurrentDirectoryW();
    CTranslatedFileDialog dlg(
        1, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
        ZA_PREVOD(L"Bitmaps (*.bmp)|*.bmp|Enh. metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf||"), this,
        ZA_PREVOD(L"Ubaci sliku"), nullptr);
    if (dlg.DoModal() == IDOK)
    {
        if (CReportUtil::CopyPictureFileToClipboard(dlg.GetPathName()))
        {
            m_Editor.Paste();
            // Emptied after the paste, so the picture does not stay behind; if the clipboard
            // cannot be opened, it simply remains there.
            if (::OpenClipboard(m_hWnd))
            {
                EmptyClipboard();
                CloseClipboard();
            }
        }
        else
            CStavrixMessageBox::MessageBoxW(gPyLang.Do(L"Ucitavanje slike nije uspelo."),
                                            gPyLang.Do(L"Upozorenje"), MB_OK | MB_ICONWARNING);
    }
    SetCurrentDirectoryW(folder);
    m_Editor.SetFocus();
}

void CDlgFhZaglavlje::EditCellBorder()
{
    CReportSettings* s = Podesavanja();
    CRepZaglavljeNodeTerm* celija = m_Preview.GetSelectedCell();
    if (s && celija)
    {
        CZaglavljeCellBorderDlg d(this);
        d.SetMask(celija->GetBorderMask());
        // Cancel, or a false result from PrimeniOkvirCelije, leaves preview and settings without a
        // change to report.
        if (d.DoModal() == IDOK &&
            PrimeniOkvirCelije(s->GetZaglavlje(), celija, d.GetMask(), d.m_bApplyToAll != 0))
        {
            m_Preview.Redraw(true);
            MyAttributeChanged();
        }
    }
    m_Editor.SetFocus();
}

// Shows the selected cell's size in millimetres together with the limits its neighbours and the
// header leave it; without a cell both edits are empty and read-only.
void CDlgFhZaglavlje::UpdateCellSizeEdits()
{
    CReportSettings* s = Podesavanja();
    CRepZaglavljeNodeTerm* celija = m_Preview.GetSelectedCell();
    if (!m_edSirina.m_hWnd) return;
    if (!s || !celija)
    {
        for (CEditDoubleWithRange* edit : {&m_edSirina, &m_edVisina})
        {
            // The range goes first, so an empty edit is not checked against the limits of the cell
            // shown before.
            edit->DisableRangeChecking();
            edit->SetEmpty(true);
            edit->SetReadOnly(TRUE);
        }
        m_Tooltipovi.UpdateTooltipTexts();
        return;
    }
    double w, h, minW, maxW, minH, maxH;
    celija->GetNodeRelWH(w, h);
    celija->GetNodeRelWHLimits(minW, maxW, minH, maxH);
    // Cells hold their size as a share of the header. With a free width of 0.19 m, sirina is 190
    // and a cell of 0.25 shows 47.50 mm.
    const double sirina = s->GetFreeWidth() * 1000, visina = s->GetHeaderHeight() * 1000;
    auto postavi = [](CEditDoubleWithRange& edit, double vrednost, double min, double max)
    {
        edit.SetRange(min, max, true);
        edit.SetValue(vrednost, true);
        // Equal limits leave no room to change the size, so the edit is locked.
        edit.SetReadOnly(min == max);
    };
    postavi(m_edSirina, w * sirina, minW * sirina, maxW * sirina);
    postavi(m_edVisina, h * visina, minH * visina, maxH * visina);
    m_Tooltipovi.UpdateTooltipTexts();
}

// Takes over a value when its edit loses the focus, provided it was changed there; merely passing
// through an edit must not touch the cell tree.
void CDlgFhZaglavlje::OnEditNKillFocus(int id)
{
    CReportSettings* s = Podesavanja();
    if (!s) return;
    if (id == kDebljinaLinije)
    {
        if (!m_edDebljinaLinije.HasChangedSinceLastSetFocus()) return;
        s->m_BojeIFontovi.m_dDebljinaOkviraZaglavlja = m_edDebljinaLinije.GetValue();
        m_Preview.Redraw(true);
        MyAttributeChanged();
        return;
    }
    if (!m_Preview.GetSelectedCell()) return;
    if (id == kSirina && m_edSirina.HasChangedSinceLastSetFocus())
        SetCellSize(m_edSirina.GetValue() / (s->GetFreeWidth() * 1000), true);
    else if (id == kVisina && m_edVisina.HasChangedSinceLastSetFocus())
        SetCellSize(m_edVisina.GetValue() / (s->GetHeaderHeight() * 1000), false);
}

// Gives the selected cell a new share of the header's width or height. This can remove other cells
// or the cell itself, so the selection is rebuilt afterwards.
void CDlgFhZaglavlje::SetCellSize(double relative, bool width)
{
    CReportSettings* s = Podesavanja();
    CRepZaglavljeNodeTerm* celija = m_Preview.GetSelectedCell();
    if (!s || !celija) return;
    // The text goes into the cell before the tree changes.
    if (GetSelectedRichTextCell()) SaveCellText();
    CRepZaglavljeNodeList obrisani;
    CRepZaglavljeNode* zamena = nullptr;
    if (!s->GetZaglavlje().SetNodeRelWidthOrHeight(celija, relative, width, obrisani, zamena,
                                                   &CReportUtil::QueryDelete))
    {
        // The change did not go through, so the edits return to the cell's present size.
        UpdateCellSizeEdits();
        return;
    }
    MyAttributeChanged();
    // Looked up by address in the list of removed nodes, so a removed cell is never selected again
    // below.
    const bool nestala = obrisani.Find(celija) != nullptr;
    // The preview takes up the changed tree before a cell in it is selected.
    m_Preview.SetReportSettings(s);
    if (nestala)
    {
        // The replacement takes the selection if the tree named one; otherwise none is set here.
        if (zamena) m_Preview.SetSelectedCell(zamena);
    }
    else
        m_Preview.SetSelectedCell(celija);
    // Both follow the selection just made, whether that is the old cell, its replacement or none.
    UpdateCellSizeEdits();
    LoadCellText();
}

// The spin buttons change the value without a loss of focus, so the line width is stored at each
// step and the preview follows at once.
void CDlgFhZaglavlje::OnEditDWRSpinDeltaPos(int id)
{
    CReportSettings* s = Podesavanja();
    if (id != kDebljinaLinije || !s) return;
    s->m_BojeIFontovi.m_dDebljinaOkviraZaglavlja = m_edDebljinaLinije.GetValue();
    m_Preview.Redraw(true);
    MyAttributeChanged();
}

// Nothing is stored here, because the button was given the address of the colour setting; what
// remains is to redraw and report.
void CDlgFhZaglavlje::OnColorChosen(int, COLORREF)
{
    m_Preview.Redraw(true);
    MyAttributeChanged();
}

// Runs while the old cell is still selected, the last moment at which SaveCellText can find the
// cell the text belongs to.
void CDlgFhZaglavlje::OnSelChanging(CRepZaglavljeNode* cell)
{
    if (cell && cell == m_Preview.GetSelectedCell() && GetSelectedRichTextCell()) SaveCellText();
}

// The new cell is in place now, so its size and text replace those of the old one.
void CDlgFhZaglavlje::OnSelChanged(CRepZaglavljeNode*, CRepZaglavljeNode*)
{
    UpdateCellSizeEdits();
    LoadCellText();
}

// The layout was changed in the preview itself; the edits catch up, and the text stays as it is.
void CDlgFhZaglavlje::OnLayoutChanged()
{
    UpdateCellSizeEdits();
    MyAttributeChanged();
}

// Applies the parts of the format named in dwMask to the selection, with the wait cursor up
// meanwhile.
void CDlgFhZaglavlje::PrimeniFormat(CHARFORMAT& cf)
{
    CWaitCursor cekanje;
    m_Editor.SetSelectionCharFormat(cf);
}

void CDlgFhZaglavlje::OnFontFaceChosen(const wchar_t* face)
{
    CHARFORMAT cf{};
    m_Editor.GetSelectionCharFormat(cf);
    // The buffer keeps its terminator, however long the name.
    const size_t n = std::min<size_t>(face ? std::wcslen(face) : 0, std::size(cf.szFaceName) - 1);
    std::wmemcpy(cf.szFaceName, face ? face : L"", n);
    cf.szFaceName[n] = 0;
    // The mask names the face alone, so sizes, colours and styles within the selection stay as
    // they are.
    cf.dwMask = CFM_FACE;
    PrimeniFormat(cf);
}

void CDlgFhZaglavlje::OnFontSizeChosen(int twips)
{
    CHARFORMAT cf{};
    m_Editor.GetSelectionCharFormat(cf);
    cf.dwMask = CFM_SIZE;
    // Twips are twentieths of a point: 12 points are 240.
    cf.yHeight = twips;
    PrimeniFormat(cf);
}

// Hands the focus back, so typing continues in the font just chosen.
void CDlgFhZaglavlje::OnFontCombosDone()
{
    m_Editor.SetFocus();
}

// ---- The editor's container callback ----

HRESULT CDlgFhZaglavlje::XRichEditOleCallback::QueryInterface(REFIID iid, void** object)
{
    // Known interfaces get this object and one more reference; for the others the pointer is set
    // to null.
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IRichEditOleCallback)
    {
        *object = this;
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CDlgFhZaglavlje::XRichEditOleCallback::AddRef()
{
    return ++m_nReferenci;
}

// Stops at 1 instead of reaching 0, as the object is a member of the page and lives exactly as
// long as it.
ULONG CDlgFhZaglavlje::XRichEditOleCallback::Release()
{
    // The page owns the callback; the count never deletes it.
    return m_nReferenci > 1 ? --m_nReferenci : 1;
}

HRESULT CDlgFhZaglavlje::XRichEditOleCallback::GetNewStorage(void** storage)
{
    // The new object starts with one reference, which passes to the caller; nothrow turns a lack
    // of memory into a null and an error code.
    if (!storage) return E_INVALIDARG;
    *storage = new (std::nothrow) CMemorijskoSkladiste;
    return *storage ? S_OK : E_OUTOFMEMORY;
}

HRESULT CDlgFhZaglavlje::XRichEditOleCallback::QueryAcceptData(IDataObject* data, CLIPFORMAT* format,
                                                               DWORD reco, BOOL really, HGLOBAL metaPict)
{
    return CReportUtil::QueryAcceptData(data, format, reco, really, metaPict);
}

HRESULT CDlgFhZaglavlje::XRichEditOleCallback::GetDragDropEffect(BOOL drag, DWORD, DWORD* effect)
{
    // With drag false the control asks what a drop here should do. Copying is chosen whenever the
    // source allows it, so dropped text is not removed from where it came; otherwise the offered
    // effects stay.
    if (!drag && effect && (*effect & DROPEFFECT_COPY)) *effect = DROPEFFECT_COPY;
    return S_OK;
}
