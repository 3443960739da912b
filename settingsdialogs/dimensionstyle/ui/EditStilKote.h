// The edit of a label template: the parsed template beside the window text. Only a text that
// parses in the template's language is stored; a code chosen from a menu goes in where the caret
// stood when the edit last lost the focus.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"
#include "settings/FormatTekstaKote.h"
#include "uicontrols/EditWithValidation.h"

class SETTINGSDIALOGS_API CEditStilKote : public CEditWithValidation
{
public:
    // A new edit holds the empty template of bars.
    explicit CEditStilKote(CEditNNotificationHandler* handler = nullptr);
    ~CEditStilKote() override;

    CFormatTekstaKote const& DajFormat() const { return m_format; }
    // Empties the template in the language; false (template kept) for a language that has none.
    bool PostaviJezik(EJezikStilaKote jezik);
    // Parses the text in the template's language; false (template kept) when it does not parse.
    bool PostaviTekst(CString const& tekst);
    // Takes the template with its language.
    void PostaviFormat(CFormatTekstaKote const& format);
    // Inserts the text into the template's text at the remembered caret (at the end when the
    // caret was last in another edit), then handles it as typed: an invalid result is not stored.
    void DodajTekstBezProvere(CString const& tekst);

    void HandlerOnKillFocus() override;
    bool IsDataCurrentlyInGUIValid() const override;
    bool ValidateAndStoreDataFromGUI() override;
    void UpdateGUIWithStoredData() override;

private:
    CFormatTekstaKote m_format;
    // The template edit that last lost the focus (its control id, 0 none) and its caret then.
    static int s_nLastResID;
    static int s_nLastPos;
};
