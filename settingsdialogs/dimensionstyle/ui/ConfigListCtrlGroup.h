// The list of the named dimension styles of one class: a grid with the status image, the name
// (marked while modified, renamed in place) and the group check of every style, buttons to add,
// delete and save, and a right-click Undo of one style. It owns the working copy of the
// drawing's styles, closed (written back as its flags say) when the group ends.
#pragma once

#include "settingsdialogs/dimensionstyle/DimStyleWorkingCopy.h"
#include "coresvc/MsgHook.h"
#include "settings/KlasaStilaKotiranja.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/DlgPage/AttributeChangeNotificationClient.h"
#include "uicontrols/ExtGridCtrl.h"
#include "ui/CImageList.h"

class CDataExchange;
class CConfigListCtrlGroup;
class CDlgStilKote;

// The current row of a style list.
class APoznavalacTekuceKonfiguracije
{
public:
    virtual ~APoznavalacTekuceKonfiguracije() = default;
    virtual int DajTekucuKonfiguraciju() = 0;
    virtual bool PostaviTekucuKonfiguraciju(int red) = 0;
};

// The class whose styles are shown.
class APoznavalacKlaseStilaKotiranja
{
public:
    virtual ~APoznavalacKlaseStilaKotiranja() = default;
    virtual EKlasaStilaKotiranja DajKlasuStilaKotiranja() = 0;
};

class AConfigListCtrlGroupNotificationHandler
{
public:
    virtual ~AConfigListCtrlGroupNotificationHandler() = default;
    virtual void OnConfigListSelChanged(int novi, int stari) = 0;
};

// The popup menu's commands reach the group through the grid's window.
class CConfigListMsgHook : public CMsgHook
{
public:
    explicit CConfigListMsgHook(CConfigListCtrlGroup& grupa) : m_grupa(grupa) {}
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The row the menu was opened for, -1 otherwise.
    int m_nRow = -1;

private:
    CConfigListCtrlGroup& m_grupa;
};

class CConfigListCtrlGroup : public AButtonSTNotificationHandler,
                             public AExtGridCtrlNotificationHandler,
                             public APoznavalacTekuceKonfiguracije,
                             public AAttributeChangeNotificationClient
{
public:
    static constexpr int kKomandaUndo = 2966;
    static constexpr int kBrojKomandi = 10;
    static constexpr COLORREF kSivo = RGB(128, 128, 128);

    // The working copy is built from the drawing at once.
    CConfigListCtrlGroup(int idGrida, int idDodaj, int idBrisi, int idSnimi,
                         APoznavalacKlaseStilaKotiranja* klasa,
                         AConfigListCtrlGroupNotificationHandler* handler);
    // Closes the working copy: the drawing is written as its flags say.
    ~CConfigListCtrlGroup() override;
    CConfigListCtrlGroup(const CConfigListCtrlGroup&) = delete;
    CConfigListCtrlGroup& operator=(const CConfigListCtrlGroup&) = delete;

    // Attaches the three buttons; the grid is made by Init.
    void DoDataExchange(CDataExchange* dx);
    // From the owner's OnInitDialog: the grid over its placeholder, the images, the rows, the
    // hook; the save button hidden.
    void Init();
    void FillGrid();

    void AddStyle();
    void DeleteStyle();
    // The settings file of the shown class gets the working list without the drawing's own styles,
    // every reference status 0; within the styles dialog the settings groups and the files of the
    // eight other classes follow. Then the working copy is committed. A file that cannot be
    // written is told, naming it, and keeps its former content.
    void SaveStyles();
    void RevertStyle(int nCommand, int row);
    void UpdateDeleteButton();

    // A negative row is the current one.
    unsigned GetGroupMask(int row) const;
    // A row outside the list is the current one.
    void SetGroupMask(unsigned mask, int row);
    void ClearGroupBits(unsigned bits);
    // The check box of a row's group column was clicked: the highlighted group's bit set or
    // cleared in that style's mask.
    void OnGroupCheckChanged(NMHDR* nm);
    // The styles dialog that owns the group: its highlighted settings group gives the group
    // column, and saving takes every class and the groups. Null while the group stands alone.
    void PostaviVlasnika(CDlgStilKote* dlg) { m_pDlgStilKote = dlg; }

    CExtGridCtrl& GetGrid() { return m_grid; }
    SDimStyleWorkingCopy& WorkingCopy() { return m_copy; }
    // 0 while the grid has no focus cell: callers test it against the list's count.
    int DajTekucuKonfiguraciju() override;
    bool PostaviTekucuKonfiguraciju(int red) override;

    void OnButtonClicked(int id) override;
    void GridFocusChanged(int id, int newRow, int oldRow) override;
    bool GridEndEdit(int id, int row, int col, CString text) override;
    void GridRClick(int id, int row) override;
    void AttributeChangedUsingGUI() override;

    CButtonST m_btnDodaj;
    CButtonST m_btnBrisi;
    CButtonST m_btnSnimi;

private:
    int Klasa() const;
    const AConfigList& Lista() const;
    // The row of the drawing's default style of the class, else 0.
    int DefaultRed() const;
    bool Zakljucan(int row) const;
    void OznaciRed(int row);
    // The list of class c into its settings file; false (told) when it could not be written.
    void SnimiKlasu(int c);

    CDlgStilKote* m_pDlgStilKote = nullptr;
    int m_nIdGrida;
    int m_nIdDodaj;
    int m_nIdBrisi;
    int m_nIdSnimi;
    CExtGridCtrl m_grid;
    CImageList m_slike;
    bool m_bFilled = false;
    CConfigListMsgHook* m_pHook = nullptr;
    AConfigListCtrlGroupNotificationHandler* m_pHandler;
    APoznavalacKlaseStilaKotiranja* m_pKlasa;
    SDimStyleWorkingCopy m_copy;
};
