/*
 * Runs the settings dialogs as modal commands along one path: a command hands Pokreni a dialog
 * type and an id, and Pokreni puts the module's resources in scope, then lets a replacement from
 * ZameniDijalog answer or shows the dialog itself. PostaviModul has to come before any command,
 * since it stores the instance the resource scope uses and registers templates and bitmaps. Only
 * the parameters command looks at the answer.
 */
#include "settingsdialogs/KomandePodesavanja.h"
#include "uicontrols/ResourceScope.h"
#include "uicontrols/dialogs/SablonDijaloga.h"
#include "settingsdialogs/functionality/ui/DlgFunkcionalnost.h"
#include "settingsdialogs/functionality/ui/StraneFunkcionalnosti.h"
#include "settingsdialogs/parameters/ui/DlgEntityDrawSettings.h"
#include "settingsdialogs/dimensionstyle/ui/DlgStilKote.h"
#include "settingsdialogs/dimensionstyle/ui/SlikeStilova.h"
#include "coresvc/ZaPrevod.h"
#include "geometryzvx/dimensions/PravciTekstova.h"
#include "settings/EntityDrawSettings.h"
#include "ui/CDialog.h"

#include <type_traits>

namespace
{
HINSTANCE s_hModul = nullptr;
KomandePodesavanja::FDijalog s_zamena = nullptr;

// The dialog D when the command has one, else the stand-in of its template.
template <class D = CDialog> INT_PTR Pokreni(int idd)
{
    // Declared ahead of the dialog objects, so it is destroyed after them on each return path.
    CResourceScope resursi(s_hModul);
    if (s_zamena) return s_zamena(idd);
    // Settled at compile time: with a named D, idd reaches only s_zamena.
    if constexpr (std::is_same_v<D, CDialog>)
    {
        if (idd == KomandePodesavanja::kDijalogParametara)
        {
            CDlgEntityDrawSettings parametri(nullptr);
            return parametri.DoModal();
        }
        CDialog dijalog(idd, nullptr);
        return dijalog.DoModal();
    }
    else
    {
        D dijalog(nullptr);
        return dijalog.DoModal();
    }
}
} // namespace

namespace KomandePodesavanja
{
void PostaviModul(HINSTANCE modul)
{
    s_hModul = modul;
    gfnRegistrujSabloneFunkcionalnosti(modul);
    CDlgEntityDrawSettings::RegistrujResurse(modul);
    CDlgStilKote::RegistrujResurse(modul);
    SlikeStilova::Registruj(modul);
}

HINSTANCE Modul()
{
    return s_hModul;
}

void ZameniDijalog(FDijalog dijalog)
{
    s_zamena = dijalog;
}
} // namespace KomandePodesavanja

void KomandaParam()
{
    // Every named set and the current index too: Cancel undoes adding and deleting sets.
    CEntityDrawSettings pre(gEntDrawSett);
    if (Pokreni(KomandePodesavanja::kDijalogParametara) == IDCANCEL) gEntDrawSett = pre;
}

void KomandaSKota()
{
    Pokreni<CDlgStilKote>(KomandePodesavanja::kDijalogStilova);
}

void KomandaFunk()
{
    // Refreshed on each run, before the dialog is constructed.
    CDlgFunkcionalnost::s_dTgOtklonaOko90 = CPravciTekstova::sd_TgOtklonaOko90;
    CDlgFunkcionalnost::s_dTgOtklonaOko270 = CPravciTekstova::sd_TgOtklonaOko270;
    Pokreni<CDlgFunkcionalnost>(CDlgFunkcionalnost::IDD);
}
