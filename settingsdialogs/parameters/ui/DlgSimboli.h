// The symbol child dialogs of the drawing-parameters dialog: the origin and the destination of a
// section symbol, the thread and coupler symbols and the layer mark of bars, built on the symbol
// control groups and the font group.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"
#include "settingsdialogs/parameters/ui/DlgBojeIFontovi.h"
#include "settingsdialogs/parameters/ui/SimbolCtrlGroups.h"
#include "settingsdialogs/parameters/ui/TabelaStrana.h"

namespace sp
{
// Registers the templates of the dialogs below in the module.
SETTINGSDIALOGS_API void RegistrujSabloneSimbola(HINSTANCE modul);

// Works on one epgSimbolPresekaIzvoriste through three control groups, for the font, the ending
// and the line. The dialog is itself the notification handler of the ending and line groups, so an
// edit in either one comes back to it through OnSourceChanged.
class SETTINGSDIALOGS_API CDlgSimbolPresekaIzvoriste : public CDlgSaFontom,
                                                       public AIzvorStrane,
                                                       public CSimbolPresekaZavrsetakNotificationHandler,
                                                       public CSimbolPresekaLinijaNotificationHandler
{
public:
    explicit CDlgSimbolPresekaIzvoriste(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;
    void PostaviIzvor(const IzvorStrane& izvor) override;
    void OnSourceChanged(CSimbolPresekaZavrsetakCtrlGroup*, epgSimbolPresekaZavrsetak*) override
    {
        MyAttributeChanged();
    }
    // Differs from the overload above only in the types of its unnamed parameters. Neither looks
    // at which group or source changed; both report the edit as a change of the page.
    void OnSourceChanged(CSimbolPresekaLinijaCtrlGroup*, epgSimbolPresekaLinija*) override
    {
        MyAttributeChanged();
    }

    // Null until assigned, so code that can run earlier has to test it. The pointer is raw and the
    // class declares no destructor, so the dialog does not free the symbol.
    epgSimbolPresekaIzvoriste* m_pSimbol = nullptr;

private:
    void VeziFontove() override;

    CFontCtrlGroup m_grupaFont;
    CSimbolPresekaZavrsetakCtrlGroup m_grupaZavrsetak;
    CSimbolPresekaLinijaCtrlGroup m_grupaLinija;
};

// The line colour comes from a single colour button rather than a control group, so this dialog
// implements the button's handler and declares no OnSourceChanged.
class SETTINGSDIALOGS_API CDlgSimbolPresekaOdrediste : public CDlgSaFontom,
                                                       public AIzvorStrane,
                                                       public AAcadColorBtnSTNotificationHandler
{
public:
    explicit CDlgSimbolPresekaOdrediste(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;
    void PostaviIzvor(const IzvorStrane& izvor) override;
    // Both numbers are dropped: the handler reports that the page changed and does not store the
    // colour itself.
    void OnAcadColorChosen(int, int) override { MyAttributeChanged(); }

    epgSimbolPresekaOdrediste* m_pSimbol = nullptr;

private:
    void VeziFontove() override;

    CFontCtrlGroup m_grupaFont;
    CAcadColorBtnST m_btnBojaLinije;
};

// One instance per kind (m_nVrsta 0 thread, 1 coupler, 2 to a smaller bar, 3 to a larger bar).
class SETTINGSDIALOGS_API CDlgSimbolNavojaSpojnice : public CPageDialog,
                                                     public AIzvorStrane,
                                                     public CSimbolNavojaSpojniceNotificationHandler
{
public:
    explicit CDlgSimbolNavojaSpojnice(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;
    void PostaviIzvor(const IzvorStrane& izvor) override;
    void OnSourceChanged(CSimbolNavojaSpojniceCtrlGroup*, epgSimbolNavojaSpojnice*) override
    {
        MyAttributeChanged();
    }

    epgSimbolNavojaSpojnice* m_pSimbol = nullptr;
    // The constructor takes no kind, so an instance stays the thread one until another value is
    // assigned after construction.
    int m_nVrsta = 0;

private:
    CSimbolNavojaSpojniceCtrlGroup m_grupa;
};

// Derives from CPageDialog directly, like the thread and coupler dialog, so it has no font group
// and no VeziFontove to override.
class SETTINGSDIALOGS_API CDlgSimbolSloja : public CPageDialog,
                                            public AIzvorStrane,
                                            public CSimbolSlojaNotificationHandler
{
public:
    explicit CDlgSimbolSloja(CWnd* parent = nullptr);
    void DoDataExchange(CDataExchange* dx) override;
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;
    void PostaviIzvor(const IzvorStrane& izvor) override;
    void OnSourceChanged(CSimbolSlojaCtrlGroup*, epgSimbolSloja*) override { MyAttributeChanged(); }

    epgSimbolSloja* m_pSimbol = nullptr;

private:
    CSimbolSlojaCtrlGroup m_grupa;
};
} // namespace sp
