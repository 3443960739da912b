// A label template bound to a dialog's controls: its edit and a text button whose menu offers
// the codes of the template's language with their descriptions; a code chosen goes in at the
// caret. The style field it is bound to is the caller's.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"
#include "settingsdialogs/dimensionstyle/ui/EditStilKote.h"
#include "uicontrols/TextBtnST.h"

class CDataExchange;
class CStilKoteCtrlGroup;

// Told when the group's template was edited.
class SETTINGSDIALOGS_API AStilKoteCtrlGroupNotificationHandler
{
public:
    virtual ~AStilKoteCtrlGroupNotificationHandler() = default;
    virtual void OnStilKoteChanged(CStilKoteCtrlGroup* grupa, CFormatTekstaKote const& format) = 0;
};

class SETTINGSDIALOGS_API CStilKoteCtrlGroup : public CEditNNotificationHandler,
                                               public ATextBtnSTNotificationHandler
{
public:
    // The handler may be null. The menu starts with the codes of bars, the edit's language.
    CStilKoteCtrlGroup(int idEdita, int idDugmeta, AStilKoteCtrlGroupNotificationHandler* handler);
    ~CStilKoteCtrlGroup() override;

    // Attaches the edit and the button to their controls.
    void DoDataExchange(CDataExchange* dx);
    // Binds (null: unbinds) the style field; nothing is copied.
    void SetFormatSource(CFormatTekstaKote* izvor);
    // With a bound field: true shows it in the edit, false copies the edit's template into it.
    void Update(bool uKontrolu);
    EJezikStilaKote DajJezik() const { return m_edit.DajFormat().DajJezik(); }
    // Another language: the edit emptied in it, the menu of its codes, a bound field emptied.
    // To show a field in another language without losing its template, unbind it first, as
    // gfnShowTemplatePair does; a dialog that embeds the group goes through that function.
    void PostaviJezik(EJezikStilaKote jezik);
    void Enable(int omoguci);
    // Shown and enabled, or hidden and disabled.
    void Display(int prikazi);

    int IdEdita() const { return m_nIdEdita; }
    int IdDugmeta() const { return m_nIdDugmeta; }

    void OnEditNChange(int id) override;
    void OnEditNKillFocus(int id) override;
    void OnTextChosen(int id, int index) override;

    CEditStilKote m_edit;
    CTextBtnST m_btnKodovi;

private:
    void PopuniMeni(EJezikStilaKote jezik);

    int m_nIdEdita;
    int m_nIdDugmeta;
    CFormatTekstaKote* m_pFormatSource = nullptr;
    AStilKoteCtrlGroupNotificationHandler* m_pHandler;
};
