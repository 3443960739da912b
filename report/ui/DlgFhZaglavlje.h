// The page "Zaglavlje": the page header's layout with its cells, the rich text of the selected
// cell with a small word-processor toolbar and the field codes, the cell's width and height in
// millimetres, its borders, and the colour and width of the header's lines.
#pragma once

#include "report/ui/FontCombosSubDialog.h"
#include "report/ui/PropertyPageColorBtnST.h"
#include "report/ui/RepZaglavljeRender.h"
#include "report/ui/ReportUtil.h"
#include "report/ui/StaticZaglavljePreview.h"
#include "report/ui/ZvxTooltipManager.h"
#include "ui/CImageList.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/DlgPage/PageDialog.h"
#include "uicontrols/EditDoubleWithRange.h"

class CRepZaglavljeNodeRichText;
class CReportSettings;

class CDlgFhZaglavlje : public CPageDialog,
                        public CStaticZaglavljePreviewEventHandler,
                        public CFontCombosSubDialogEventHandler,
                        public CEditDWRNotificationHandler,
                        public AColorBtnSTNotificationHandler
{
public:
    enum
    {
        IDD = 2002,
        kSlikeDugmadi = 2007,
        kSlikeMesovito = 6021,
        kPreview = 2022,
        kFont = 2023,
        kVelicina = 2024,
        kEditor = 2032,
        kSlika = 2033,
        kRender = 2034,
        kSpecijalniTekst = 2035,
        kOkvir = 2036,
        kSirina = 2081,
        kVisina = 2082,
        kDebljinaLinije = 25023,
        kBojaLinije = 25028,
        kTajmerSnimanja = 10,
        kTajmerDugmadi = 11,
    };
    // The toolbar buttons by index.
    static constexpr int kBrojDugmadi = 14;
    static constexpr int kDugmad[kBrojDugmadi] = {2039, 2040, 2041, 2042, 2025, 2026, 2027,
                                                  2031, 2028, 2029, 2030, 2038, 2033, 2036};
    enum EDugme
    {
        edCut,
        edCopy,
        edPaste,
        edUndo,
        edBold,
        edItalic,
        edUnderline,
        edBoja,
        edLevo,
        edCentar,
        edDesno,
        edLista,
        edSlika,
        edOkvir,
    };

    CDlgFhZaglavlje();
    ~CDlgFhZaglavlje() override;

    // The page template and the toolbar's pictures.
    static void RegistrujResurse(HINSTANCE module);

    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    void BindControlsToSources(bool show, CPage* page) override;
    void NotifyOnOK() override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR id) override;
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnDestroy() override;

    // Before the format dialog replaces the working settings: the selected cell is about to go
    // with the old header, so the page lets go of it.
    void DropSelection();

    void OnSelChanging(CRepZaglavljeNode* cell) override;
    void OnSelChanged(CRepZaglavljeNode* old, CRepZaglavljeNode* cell) override;
    void OnLayoutChanged() override;
    void OnFontFaceChosen(const wchar_t* face) override;
    void OnFontSizeChosen(int twips) override;
    void OnFontCombosDone() override;
    void OnEditNKillFocus(int id) override;
    void OnEditDWRSpinDeltaPos(int id) override;
    void OnColorChosen(int id, COLORREF colour) override;

    // The selected cell when it holds rich text.
    CRepZaglavljeNodeRichText* GetSelectedRichTextCell() const;
    // The stored state of the button: an EBtnState, or kNijedno.
    int GetButtonState(int index) const { return m_nStanja[index]; }
    // No state yet: the next assignment always applies.
    static constexpr int kNijedno = 4;
    bool IsTextModified() const { return m_bTekstIzmenjen; }

    // The render control comes first: the preview draws through it.
    CRichEditCtrlForZaglavljeRender m_RenderCtrl;
    CStaticZaglavljePreview m_Preview{&m_RenderCtrl};
    CRichEditCtrl m_Editor;
    CButtonST m_btnDugmad[kBrojDugmadi];
    CButtonST m_btnSpecijalniTekst;
    CFontCombosSubDialog m_FontCombos;
    CEditDoubleWithRange m_edSirina, m_edVisina, m_edDebljinaLinije;
    CPropertyPageColorBtnST m_btnBojaLinije;
    CZvxTooltipManager_Zaglavlje m_Tooltipovi{this};

private:
    CReportSettings* Podesavanja() const;
    bool JeTekucaStrana() const;
    void SaveCellText();
    void LoadCellText();
    void UpdateCellSizeEdits();
    void UpdateToolbar();
    void SetButtonState(int index, EBtnState state);
    void SetCellSize(double relative, bool width);
    void InitToolbarIcons();
    void ToolbarCommand(int index);
    void InsertSpecialText();
    void InsertPicture();
    void EditCellBorder();
    // The character format of the selection with only the mask given, applied.
    void PrimeniFormat(CHARFORMAT& cf);

    // The editor's container callback: pictures get a storage nobody reads, pastes are asked
    // of the report's rules.
    class XRichEditOleCallback : public IRichEditOleCallback
    {
    public:
        HRESULT QueryInterface(REFIID iid, void** object) override;
        ULONG AddRef() override;
        ULONG Release() override;
        HRESULT GetNewStorage(void** storage) override;
        HRESULT GetInPlaceContext(void**, void**, void*) override { return E_NOTIMPL; }
        HRESULT ShowContainerUI(BOOL) override { return E_NOTIMPL; }
        HRESULT QueryInsertObject(void*, void*, LONG) override { return S_OK; }
        HRESULT DeleteObject(void*) override { return S_OK; }
        HRESULT QueryAcceptData(IDataObject* data, CLIPFORMAT* format, DWORD reco, BOOL really,
                                HGLOBAL metaPict) override;
        HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
        HRESULT GetClipboardData(CHARRANGE*, DWORD, void**) override { return E_NOTIMPL; }
        HRESULT GetDragDropEffect(BOOL drag, DWORD keyState, DWORD* effect) override;
        HRESULT GetContextMenu(WORD, void*, CHARRANGE*, void**) override { return E_NOTIMPL; }
        ULONG m_nReferenci = 1;
    } m_xRichEditOleCallback;

    CImageList m_Slike, m_SlikeMesovito;
    HICON m_hIkone[kBrojDugmadi] = {};
    HICON m_hIkoneMesovito[kBrojDugmadi] = {};
    int m_nStanja[kBrojDugmadi];
    bool m_bTekstIzmenjen = false;
};
