// The colour and font child dialogs of the drawing-parameters dialog. Each edits, in place, the
// record of gEntDrawSett that the shown page binds; every choice goes straight into the record
// and redraws the preview. One instance serves every page that shows its template.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"
#include "settingsdialogs/parameters/ui/SimbolCtrlGroups.h"
#include "settingsdialogs/parameters/ui/TabelaStrana.h"
#include "uicontrols/AcadColorBtnST.h"
#include "uicontrols/ColorBtnST.h"
#include "uicontrols/DlgPage/PageDialog.h"
#include "uicontrols/FontCtrlGroup.h"

#include <array>

namespace sp
{
// Registers the templates of the child dialogs (colours, fonts and the empty page) in the module.
SETTINGSDIALOGS_API void RegistrujSablonePodDijaloga(HINSTANCE modul);

// The question before one font is given to all 17 fonts of the working settings. Yes copies it
// (true); any other answer changes nothing.
SETTINGSDIALOGS_API bool PitajIPostaviSveFontove(const epgFont& font);

// The page of a root: no controls.
class SETTINGSDIALOGS_API CDlgEmptyPage : public CPageDialog
{
public:
    explicit CDlgEmptyPage(CWnd* parent = nullptr);
    int OnInitPageDialog() override;
};

// Up to four host-colour buttons with their labels.
class SETTINGSDIALOGS_API CDlgBoje : public CPageDialog, public AAcadColorBtnSTNotificationHandler
{
public:
    void OnAcadColorChosen(int, int) override { MyAttributeChanged(); }

protected:
    CDlgBoje(UINT sablon, CWnd* parent, int brojBoja);
    void DoDataExchange(CDataExchange* dx) override;
    // Each button its source (null detaches); bound, each label its caption.
    void VeziBoje(bool bind, int* const* izvori, CString const* natpisi);

    CAcadColorBtnST m_btnBoje[4];
    int m_nBoja;
};

class SETTINGSDIALOGS_API CDlgColor1 : public CDlgBoje, public AIzvorStrane
{
public:
    explicit CDlgColor1(CWnd* parent = nullptr);
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;
    void PostaviIzvor(const IzvorStrane& izvor) override;

    int* m_pBoja = nullptr;
    CString m_strBoja;
};

// The third button is hidden and left unbound when it has no source.
class SETTINGSDIALOGS_API CDlgColor3 : public CDlgBoje
{
public:
    explicit CDlgColor3(CWnd* parent = nullptr);
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;

    int* m_pBoja1 = nullptr;
    int* m_pBoja2 = nullptr;
    int* m_pBoja3 = nullptr;
    CString m_strBoja1, m_strBoja2, m_strBoja3;
};

class SETTINGSDIALOGS_API CDlgColor4 : public CDlgBoje, public AIzvorStrane
{
public:
    explicit CDlgColor4(CWnd* parent = nullptr);
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;
    // The four colours of a mesh.
    void PostaviIzvor(const IzvorStrane& izvor) override;

    int* m_pBoja1 = nullptr;
    int* m_pBoja2 = nullptr;
    int* m_pBoja3 = nullptr;
    int* m_pBoja4 = nullptr;
    CString m_strBoja1, m_strBoja2, m_strBoja3, m_strBoja4;

protected:
    CDlgColor4(UINT sablon, CWnd* parent);
};

// The four bar colours and the pointer and the point of the bar, each its own group.
class SETTINGSDIALOGS_API CDlgColor4Pok : public CDlgColor4, public APokazivacCtrlGroupNotificationHandler
{
public:
    explicit CDlgColor4Pok(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    void BindControlsToSources(bool bind, CPage* page) override;
    // The colours of a bar: four colours, the pointer and the point.
    void PostaviIzvor(const IzvorStrane& izvor) override;
    void OnSourceChanged(CPokazivacCtrlGroup*, epgPokazivac*) override { MyAttributeChanged(); }

    epgPokazivac* m_pPokazivac1 = nullptr;
    epgPokazivac* m_pPokazivac2 = nullptr;
    CString m_strPokazivac1, m_strPokazivac2;

private:
    CPokazivacCtrlGroup m_grupaPokazivac1;
    CPokazivacCtrlGroup m_grupaPokazivac2;
};

// The seven true colours of the dialogs' own drawing.
class SETTINGSDIALOGS_API CDlgRgbColor6 : public CPageDialog,
                                          public AColorBtnSTNotificationHandler,
                                          public AIzvorStrane
{
public:
    static constexpr int kBoja = 7;

    explicit CDlgRgbColor6(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;
    void PostaviIzvor(const IzvorStrane& izvor) override;
    void OnColorChosen(int, COLORREF) override { MyAttributeChanged(); }

    std::array<COLORREF*, kBoja> m_pBoja{};
    std::array<CString, kBoja> m_strBoja;

private:
    std::array<CColorBtnST, kBoja> m_btnBoje;
};

// A font group and the dialog's answers to it: a change redraws, the apply-to-all button asks.
class SETTINGSDIALOGS_API CDlgSaFontom : public CPageDialog, public AFontCtrlGroupNotificationHandler
{
public:
    void OnFontChanged(CFontCtrlGroup*, epgFont*) override { MyAttributeChanged(); }
    // After Yes every group of the dialog shows its own font again.
    void OnFontApplyToAll(CFontCtrlGroup* group, epgFont* font) override;

protected:
    CDlgSaFontom(UINT sablon, CWnd* parent) : CPageDialog(sablon, parent) {}
    // The groups bound again to their fonts.
    virtual void VeziFontove() = 0;
};

// The font of the bar specifier and its two colours.
class SETTINGSDIALOGS_API CDlgFont1 : public CDlgSaFontom,
                                      public AAcadColorBtnSTNotificationHandler,
                                      public AIzvorStrane
{
public:
    explicit CDlgFont1(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;
    void PostaviIzvor(const IzvorStrane& izvor) override;
    void OnAcadColorChosen(int, int) override { MyAttributeChanged(); }

    epgFont* m_pFont = nullptr;
    int* m_pBoja1 = nullptr;
    int* m_pBoja2 = nullptr;
    CString m_strNaziv, m_strBoja1, m_strBoja2;

private:
    void VeziFontove() override;

    CFontCtrlGroup m_grupaFont;
    CAcadColorBtnST m_btnBoja1;
    CAcadColorBtnST m_btnBoja2;
};

// The text font of the constructive reinforcement's dimension text; the group box has no caption.
class SETTINGSDIALOGS_API CDlgFontKonstruktivna : public CDlgSaFontom, public AIzvorStrane
{
public:
    explicit CDlgFontKonstruktivna(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;
    void PostaviIzvor(const IzvorStrane& izvor) override;

    epgTekstKote* m_pTekstKote = nullptr;
    CString m_strNaziv;

private:
    void VeziFontove() override;

    CFontCtrlGroup m_grupaFont;
};
} // namespace sp
