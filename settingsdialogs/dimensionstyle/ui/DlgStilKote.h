// The dimension-styles dialog "Stilovi kotiranja": the styles of the drawing per class in the
// style list, the page dialog of the current class bound to its current style, the preview, the
// replacement of an in-use style in all entities, and the settings groups. In edit mode it shows
// the nine classes; in pick mode one class, and the row current on OK is the style picked. OK
// saves the lists into the settings files and the groups into theirs; the drawing gets the
// styles when the dialog ends. Cancel drops the style edits; a replacement has acted already.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"
#include "settingsdialogs/dimensionstyle/ui/ConfigListCtrlGroup.h"
#include "settingsdialogs/parameters/ui/PropertyPreview.h"
#include "settings/SkupinePodesavanja.h"
#include "ui/CComboBox.h"
#include "ui/CDialog.h"
#include "ui/CImageList.h"
#include "ui/CStatic.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/DlgPage/PageComboButtonSTCtrlGroup.h"
#include "uicontrols/DlgPage/PageFrameProvider.h"
#include "uicontrols/DlgPage/PageGradientCaptionStatic.h"
#include "uicontrols/DlgPage/PageManager.h"
#include "uicontrols/grid/GridCtrl.h"

#include <vector>

class CDlgStilKote : public CDialog,
                     public APageFrameProvider,
                     public AConfigListCtrlGroupNotificationHandler,
                     public APoznavalacKlaseStilaKotiranja,
                     public ASelectPageNotificationClient
{
    DECLARE_DYNAMIC(CDlgStilKote)

public:
    enum
    {
        IDD = 17012,
        kZamenaKombo = 17000,
        kSnimi = 17001,
        kBrisi = 17002,
        kDodaj = 17003,
        kPregled = 17004,
        kNaslov = 17005,
        kOkvir = 17006,
        kGrupaDodaj = 17007,
        kGrupaBrisi = 17008,
        kGrupaGore = 17009,
        kGrupaDole = 17010,
        kGrupaTekuca = 17011,
        kStrane = 17061,
        kLista = 17062,
        kGrupeMesto = 17063,
        kStranaDugme = 17064,
        kZamenaOkvir = 17114,
        kZameni = 17115,
        kZamenaOpis = 17117,
        kZamenaNatpis = 17118,
        kGrupe = 9002,
    };
    static constexpr COLORREF kIstaknuta = RGB(224, 224, 255);
    static constexpr int kSlikaTekuce = 4;

    explicit CDlgStilKote(CWnd* parent = nullptr);
    ~CDlgStilKote() override;

    // The dialog's template and those of its page dialogs, into the module.
    static void RegistrujResurse(HINSTANCE modul);
    // Per process: the page left with OK (or opened by pick mode) and each class's last style.
    static int ZapamcenaStrana();
    static void PostaviZapamcenuStranu(int id);
    static CString& LastStyleName(EKlasaStilaKotiranja klasa);
    static EKlasaStilaKotiranja ClassOfPageId(int id);

    void SetPickMode(bool pick) { m_bPickMode = pick; }
    void SetPickClass(EKlasaStilaKotiranja klasa) { m_ePickClass = klasa; }
    void SetPickName(CString const& ime) { m_strPickName = ime; }
    int GetPickedRow() const { return m_nPickedRow; }

    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;
    void OnCancel() override;

    CRect GetPageFrame() const override;
    EKlasaStilaKotiranja DajKlasuStilaKotiranja() override;
    void OnConfigListSelChanged(int novi, int stari) override;
    void PageSelected(CPage* newPage, CPage* oldPage) override;

    // The settings groups.
    void InitGroupsGrid();
    int RefreshGroupsGrid();
    int GetSelectedGroups(CArray<int, int>& grupe) const;
    unsigned GetSelectedGroupsMask() const;
    bool IsSelectedGroupCurrent() const;
    void UpdateGroupButtons();
    void UpdateCurrentGroupButton();
    void SelectGroupRow(int row);
    // The highlighted group's index in the groups, -1 for none.
    int HighlightedGroup() const;
    const CSkupinePodesavanja& Skupine() const { return m_groups; }
    int GroupRow() const { return m_nGroupRow; }

    CConfigListCtrlGroup& Lista() { return m_lista; }
    CPageManager& Strane() { return m_manager; }
    CPageComboButtonSTCtrlGroup& Birac() { return m_birac; }
    CGridCtrl& GridGrupa() { return m_gridGrupa; }

private:
    void DodajStrane();
    void Zameni();
    void OsveziZamenu(bool uUpotrebi);
    void DodajGrupu();
    void BrisiGrupu();
    void PomeriGrupu(int pomak);
    void TekucaGrupa();
    void GrupaIstaknuta(int row);
    void PreimenujGrupu(int row, CString const& naziv);
    void ZamenaIskljucena();

    CPageManager m_manager;
    std::vector<int> m_arrReplaceRows;
    bool m_bPickMode = false;
    EKlasaStilaKotiranja m_ePickClass = Sipka;
    int m_nPickedRow = 0;
    CString m_strPickName;
    CButtonST m_btnOK;
    CButtonST m_btnCancel;
    CStatic m_okvir;
    // The page selector before the caption and the preview that ask it for the page.
    CPageComboButtonSTCtrlGroup m_birac;
    CPageGradientCaptionStatic m_naslov;
    CPropertyPreview m_pregled;
    CConfigListCtrlGroup m_lista;
    CComboBox m_zamena;
    CButton m_btnZameni;
    CStatic m_okvirZamene;
    CGridCtrl m_gridGrupa;
    CImageList m_slikeGrupa;
    int m_nGroupRow = -1;
    CButtonST m_btnGrupaDodaj;
    CButtonST m_btnGrupaBrisi;
    CButtonST m_btnGrupaGore;
    CButtonST m_btnGrupaDole;
    CButtonST m_btnGrupaTekuca;
    CSkupinePodesavanja m_groups;
};
