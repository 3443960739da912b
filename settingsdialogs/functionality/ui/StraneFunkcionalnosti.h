// The page dialogs of the functionality dialog. Each shows one group of the live functionality
// settings, bound by its page while the page is shown (null while hidden), and writes every
// change into it at once.
#pragma once

#include "settingsdialogs/functionality/ui/ProcKotCtrlGroup.h"
#include "settings/PodaciFunkcionalnosti.h"
#include "uicontrols/DlgPage/PageDialog.h"
#include "uicontrols/EditDoubleWithRange.h"
#include "uicontrols/EditIntegerWithRange.h"
#include "uicontrols/EditN.h"
#include "uicontrols/ExtButton.h"
#include "uicontrols/ExtComboBox.h"
#include "uicontrols/RadioGroup.h"
#include "ui/CComboBox.h"

#include <map>

namespace fn
{
// Templates of the functionality dialog and its pages.
constexpr UINT kDijalog = 17019, kPrazna = 17003, kGeneralno = 17020, kSipka = 17021, kSerija = 17022,
               kPoprecniPresek = 17023, kMreza = 17024, kMrezaUPoprecnomPreseku = 17025, kIzvestaj = 17031,
               kSpecifikator = 17038;
} // namespace fn

// The combo 17000 and the edit 17069 of the display with thickness: the mode, and the diameter
// of the mode shown (millimetres for modes 1 and 2, drawing units for mode 3). The dialog
// passes its notifications on.
class CPrikazSaDebljinomCtrlGroup
{
public:
    // The two handlers come as separate parameters because a page implements them as two base
    // classes; one page object can be passed for both.
    CPrikazSaDebljinomCtrlGroup(AExtComboBoxNotificationHandler* combo, CEditNNotificationHandler* edit);
    void DoDataExchange(CDataExchange* dx);
    void OnInitDialog();
    // Binds the group's triple (null unbinds) and shows it.
    void Bind(int* mod, double* mm, double* acu);
    void OnModChanged();
    // Typed text counts once the focus leaves the edit, so a page has to forward the edit's
    // kill-focus notification here or the new diameter stays on the screen alone.
    void OnDebljinaKillFocus();

    CExtComboBox m_cbMod;
    CEditDoubleWithRange m_edDebljina;

private:
    // The field follows the mode: 0 disables it, 1 shows a diameter of 0.5 mm as 0.50, and 3 shows
    // 0.2 drawing units as 0.2000.
    void PodesiPoljeDebljine();
    // These three point at members of somebody else's settings group, so that group must outlive
    // the binding or be unbound first.
    int* m_pMod = nullptr;
    double* m_pMM = nullptr;
    double* m_pACU = nullptr;
};

// Has no settings pointer and overrides nothing, so showing or hiding it cannot change a setting.
class CDlgEmptyPage : public CPageDialog
{
public:
    CDlgEmptyPage() : CPageDialog(fn::kPrazna, nullptr) {}
};

class CDlgFnGeneralno : public CPageDialog,
                        public AExtComboBoxNotificationHandler,
                        public CEditNNotificationHandler
{
public:
    CDlgFnGeneralno();
    int OnInitPageDialog() override;
    // With bind true the controls are filled from m_pPodaci, which therefore has to be set before
    // the call.
    void BindControlsToSources(bool bind, CPage* page) override;
    void OnExtComboBoxSelChanged(int id, int position) override;
    void OnEditNKillFocus(int id) override;

    // Set from outside and not owned. The text rotation limits are the exception to this source:
    // they live in the statics of CPravciTekstova.
    CPodaciFunk_Generalno* m_pPodaci = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    // m_cbPokretanje is a plain CComboBox without a notification handler in this class, so its
    // selection change reaches the page as a command message.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // Combo positions and language indexes differ, because the lists start at language 1: position
    // 0 stands for language 1 and position 1 for language 2.
    std::map<int, int> m_mapJezik;
    std::map<int, int> m_mapJezikIzvestaja;
    int m_nPozicijaJezika = 0;
    int m_nPozicijaJezikaIzvestaja = 0;
    CExtComboBox m_cbJezik;
    CExtComboBox m_cbJezikIzvestaja;
    CComboBox m_cbPokretanje;
    CEditDoubleWithRange m_edGranica;
    // Whole degrees from 0 to 45 on the screen, a tangent in the settings: 45 is stored as 1. A
    // stored 0.4 is 21.8 degrees and shows as 22, whose tangent is about 0.404, so the shown
    // number cannot give the stored one back exactly.
    CEditIntegerWithRange m_edOtklon90;
    CEditIntegerWithRange m_edOtklon270;
};

class CDlgFnSipka : public CPageDialog,
                    public CEditNNotificationHandler,
                    public AExtComboBoxNotificationHandler
{
public:
    CDlgFnSipka();
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;
    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int position) override;

    CPodaciFunk_Sipka* m_pPodaci = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CProcKotCtrlGroup m_ProcKot;
    // The order of the buttons is the reverse of the stored value: the first one, 17091, stores 1
    // and the second, 17092, stands for 0.
    CRadioGroup m_rgSpajanje;
    // The setting is in metres and the edit in drawing units: 0.01 shows as 1.00 in a drawing in
    // centimetres.
    CEditDoubleWithRange m_edDuzinaSeg;
    CPrikazSaDebljinomCtrlGroup m_Prikaz;
};

// One dialog serves both series pages. What they share comes through m_pSveSerije and what differs
// through m_pSerija, so changing the page means pointing m_pSerija at the other series and binding
// again.
class CDlgFnSerija : public CPageDialog,
                     public CEditNNotificationHandler,
                     public AExtComboBoxNotificationHandler,
                     public AButtonSTNotificationHandler
{
public:
    CDlgFnSerija();
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;
    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int position) override;
    void OnButtonClicked(int id) override;

    CPodaciFunk_SveSerije* m_pSveSerije = nullptr;
    // Has to be set together with m_pSveSerije before binding, since the controls are filled from
    // both.
    CPodaciFunk_Serija* m_pSerija = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    CProcKotCtrlGroup m_ProcKot;
    CEditDoubleWithRange m_edRazmak;
    CPrikazSaDebljinomCtrlGroup m_Prikaz;
    CExtButton m_chkGrip;
};

class CDlgFnPoprecniPresek : public CPageDialog,
                             public AExtComboBoxNotificationHandler,
                             public CEditNNotificationHandler
{
public:
    CDlgFnPoprecniPresek();
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;
    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int position) override;

    CPodaciFunk_PoprecniPresek* m_pPodaci = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // Kept in metres like the other lengths: 0.1 shows as 10.00 in a drawing in centimetres.
    CEditDoubleWithRange m_edTolerancija;
    CPrikazSaDebljinomCtrlGroup m_Prikaz;
};

class CDlgFnMreza : public CPageDialog
{
public:
    CDlgFnMreza();
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;

    CPodaciFunk_Mreza* m_pPodaci = nullptr;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

// The page overrides no command or notification method, so storing a choice is left to m_ProcKot.
class CDlgFnMrezaUPoprecnomPreseku : public CPageDialog
{
public:
    CDlgFnMrezaUPoprecnomPreseku();
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;

    CPodaciFunk_MrezaUPoprecnomPreseku* m_pPodaci = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    CProcKotCtrlGroup m_ProcKot;
};

class CDlgFnIzvestaj : public CPageDialog
{
public:
    CDlgFnIzvestaj();
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;

    CPodaciFunk_Izvestaj* m_pPodaci = nullptr;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

// Both handler bases are here for m_Prikaz, the one control group of the page: the combo reports
// the mode and the edit the diameter.
class CDlgFnSpecifikator : public CPageDialog,
                           public CEditNNotificationHandler,
                           public AExtComboBoxNotificationHandler
{
public:
    CDlgFnSpecifikator();
    int OnInitPageDialog() override;
    void BindControlsToSources(bool bind, CPage* page) override;
    void OnEditNKillFocus(int id) override;
    void OnExtComboBoxSelChanged(int id, int position) override;

    CPodaciFunk_Specifikator* m_pPodaci = nullptr;

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    CPrikazSaDebljinomCtrlGroup m_Prikaz;
};

// Registers the templates of the dialog and its pages in the module.
void gfnRegistrujSabloneFunkcionalnosti(HINSTANCE module);
