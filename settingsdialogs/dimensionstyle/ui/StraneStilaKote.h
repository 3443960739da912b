// The pages of the dimension-styles dialog: one per style class, with the series-marking pages
// under the three series pages, each answering the page id of its kind; and the page dialogs of
// meshes, series marking and section symbols.
#pragma once

#include "settingsdialogs/SettingsDialogsApi.h"
#include "settingsdialogs/dimensionstyle/ui/PageDlgPosebnihStilova.h"
#include "settings/KlasaStilaKotiranja.h"
#include "uicontrols/DlgPage/Page.h"
#include "uicontrols/DlgPage/PageDialog.h"

class CDokumentStilKote;
class APoznavalacTekuceKonfiguracije;

namespace StraneStilaKote
{
// The page ids: the root page of the kind in the drawing-parameters tree; the specifier's and
// the series-marking pages' own.
enum : int
{
    kSipka = 0,
    kSerijaUOsnovi = 7,
    kSerijaUPoduznomPreseku = 18,
    kSerijaUPoprecnomPreseku = 24,
    kPoprecniPresek = 30,
    kMreza = 34,
    kSpecifikator = 38,
    kOznakaUOsnovi = 39,
    kOznakaUPoduznomPreseku = 40,
    kOznakaUPoprecnomPreseku = 41,
    kSimbolPreseka = 45,
    kMontArm = 48,
};

// The class whose styles a page edits; 0 for an id of no style page.
EKlasaStilaKotiranja KlasaStrane(int idStrane);

// The preview id of a page id: pages of one entity kind share their preview.
CPage::EPagePreviewID PreviewStrane(int idStrane);

// The templates of the page dialogs, into the module.
void RegistrujSablone(HINSTANCE modul);
} // namespace StraneStilaKote

// A style page: its title, its page dialog, the edited styles and the current row of their list.
class CPageStilKote : public CPage
{
public:
    CPageStilKote(CString naziv, CPageDialog* dijalog, int id, CDokumentStilKote* stilovi,
                  APoznavalacTekuceKonfiguracije* tekuca)
        : CPage(naziv, dijalog), m_nId(id), m_pStilovi(stilovi), m_pTekuca(tekuca)
    {
    }
    EPageID GetPageID() const override { return EPageID(m_nId); }
    // The sample of the page's kind in the style current in the dialog.
    void DrawPreview(CCmndGfxContext* gc) const override;
    EPagePreviewID GetPreviewID() const override;

protected:
    int m_nId;
    CDokumentStilKote* m_pStilovi;
    APoznavalacTekuceKonfiguracije* m_pTekuca;
};
