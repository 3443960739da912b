// The child dialogs of the drawing-parameters dialog that edit a dimension line, a dimension
// text, a series line, a fishbone and the link of a bar to its series. A value edit stores its
// value when it loses the focus or its spin moves; colours, pictures, boxes and lists on each
// choice; every change redraws the preview.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"
#include "settingsdialogs/parameters/ui/DlgBojeIFontovi.h"
#include "settingsdialogs/parameters/ui/SimbolCtrlGroups.h"
#include "settingsdialogs/parameters/ui/TabelaStrana.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditN.h"
#include "uicontrols/ExtComboBox.h"
#include "uicontrols/FontCtrlGroup.h"

#include <vector>

namespace sp
{
// Registers the templates of the dialogs below in the module.
SETTINGSDIALOGS_API void RegistrujSabloneKota(HINSTANCE modul);

inline constexpr SPodesavanjeEdita kEditDuzineSimbola{2, 0, 0.0001, 0.01, 0.5, 1};
inline constexpr SPodesavanjeEdita kEditUglaStrelice{1, 5, 0, 1.5707963267948966, 1, 0};

// The shared mechanics: value edits bound to fields of the record, host-colour buttons and
// picture buttons that redraw after each choice.
class SETTINGSDIALOGS_API CDlgVrednosti : public CPageDialog,
                                          public CEditDWRNotificationHandler,
                                          public AAcadColorBtnSTNotificationHandler,
                                          public ABitmapBtnSTNotificationHandler
{
public:
    void OnEditNKillFocus(int id) override;
    void OnEditDWRSpinDeltaPos(int id) override { OnEditNKillFocus(id); }
    void OnAcadColorChosen(int, int) override { MyAttributeChanged(); }
    void OnEnumChosen(int id, int value) override;

protected:
    CDlgVrednosti(UINT sablon, CWnd* parent);
    ~CDlgVrednosti() override;

    // An edit of the dialog, set up when the dialog starts.
    void DodajEdit(int id, SPodesavanjeEdita const& podesavanje);
    void DoDataExchange(CDataExchange* dx) override;
    // Translates the dialog and sets up its edits.
    int OnInitPageDialog() override;
    // The edit shows the field and stores into it; null lets it go (its text stays).
    void VeziEdit(int id, double* polje);
    CEditDoubleWithRange* Edit(int id);
    // After a picture was chosen and its value stored.
    virtual void PosleSlike(int, int) {}

private:
    struct SEdit
    {
        int id;
        SPodesavanjeEdita podesavanje;
        CEditDoubleWithRange* edit;
        double* polje;
    };
    std::vector<SEdit> m_editi;
};

class SETTINGSDIALOGS_API CDlgKotnaLinija : public CDlgVrednosti, public AIzvorStrane
{
public:
    explicit CDlgKotnaLinija(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void PostaviIzvor(const IzvorStrane& izvor) override;

    epgKotnaLinija* m_pKotnaLinija = nullptr;
    CString m_strBoja, m_strTipSimbola, m_strVelicinaSimbola, m_strZazor;

private:
    void PosleSlike(int id, int value) override;
    // The arrow angle only for the arrow kinds 2 to 7.
    void OmoguciUgao(int tipSimbola);
    // After Yes, the line to the dimension lines of bars, the three series and meshes.
    void DodeliSvima();

    CAcadColorBtnST m_btnBoja;
    CBitmapBtnSTKotnaLinija m_btnTipSimbola;
    CAcadColorBtnST m_btnBojaPokazivaca;
    CButtonST m_btnZaSve;
};

// The colour of the cross section's dimension line; its gap edit stays hidden, the gap is kept.
class SETTINGSDIALOGS_API CDlgKotnaLinijaPoprPresek : public CDlgVrednosti, public AIzvorStrane
{
public:
    explicit CDlgKotnaLinijaPoprPresek(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;
    void PostaviIzvor(const IzvorStrane& izvor) override;

    epgPoprecniPresekKotnaLinijaBoja* m_pKotnaLinija = nullptr;
    CString m_strBoja, m_strZazor;

private:
    CAcadColorBtnST m_btnBoja;
};

class SETTINGSDIALOGS_API CDlgLinijaSerije : public CDlgVrednosti, public AIzvorStrane
{
public:
    explicit CDlgLinijaSerije(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    void BindControlsToSources(bool bind, CPage* page) override;
    void PostaviIzvor(const IzvorStrane& izvor) override;

    epgLinijaSerije* m_pLinijaSerije = nullptr;

private:
    CAcadColorBtnST m_btnBoja;
    CBitmapBtnSTLinijaSerije m_btnTipSimbola;
};

class SETTINGSDIALOGS_API CDlgRibljaKost : public CDlgVrednosti, public AIzvorStrane
{
public:
    explicit CDlgRibljaKost(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    void BindControlsToSources(bool bind, CPage* page) override;
    void PostaviIzvor(const IzvorStrane& izvor) override;

    epgRibljaKost* m_pRibljaKost = nullptr;

private:
    CAcadColorBtnST m_btnBoja;
};

class SETTINGSDIALOGS_API CDlgVezaSipkeISerije : public CDlgVrednosti, public AIzvorStrane
{
public:
    explicit CDlgVezaSipkeISerije(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    void BindControlsToSources(bool bind, CPage* page) override;
    void PostaviIzvor(const IzvorStrane& izvor) override;

    epgVezaSipkeISerije* m_pVezaSipkeISerije = nullptr;

private:
    CAcadColorBtnST m_btnBoja;
    CBitmapBtnSTVezaSipkeISerije m_btnTipSimbola;
};

// The position-number font, the text font, the mark at the number and the position format.
class SETTINGSDIALOGS_API CDlgTekstKote : public CDlgVrednosti,
                                          public AIzvorStrane,
                                          public AFontCtrlGroupNotificationHandler,
                                          public AButtonSTNotificationHandler,
                                          public AExtComboBoxNotificationHandler
{
public:
    explicit CDlgTekstKote(CWnd* parent = nullptr);
    CDlgTekstKote(unsigned templateId, CWnd* parent);
    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;
    // The record and, by the page, which of the optional controls show.
    void PostaviIzvor(const IzvorStrane& izvor) override;

    // Hide (true) the small-mark size; show (true) the mark spacing and the additional mark.
    void SakrijMaliSimbol(bool sakrij);
    void PrikaziRazmakSimbola(bool prikazi);
    void PrikaziDodatnuOznaku(bool prikazi);

    void OnFontChanged(CFontCtrlGroup*, epgFont*) override { MyAttributeChanged(); }
    void OnFontApplyToAll(CFontCtrlGroup* group, epgFont* font) override;
    void OnButtonClicked(int id) override;
    void OnExtComboBoxSelChanged(int id, int index) override;

    epgTekstKote* m_pTekstKote = nullptr;
    // 1: the additional mark goes to the texts of every bar kind; 0: to the mesh text only.
    int m_bZaSveSipke = 1;

protected:
    CButtonST m_chkRimski;
    CExtComboBox m_listaDodatnaOznaka;

private:
    CFontCtrlGroup m_grupaPozicije;
    CFontCtrlGroup m_grupaTeksta;
    CBitmapBtnSTTekstKote m_btnTipSimbola;
    CAcadColorBtnST m_btnBojaSimbola;
};

// The mesh text adds the separator and the cutting index; its additional mark is the mesh's own.
class SETTINGSDIALOGS_API CDlgTekstKoteMreze : public CDlgTekstKote
{
public:
    explicit CDlgTekstKoteMreze(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;
    void OnButtonClicked(int id) override;
    void OnEditNKillFocus(int id) override;

private:
    CEditN m_editSeparator;
    CButtonST m_chkIndeksSecenja;
};
} // namespace sp
