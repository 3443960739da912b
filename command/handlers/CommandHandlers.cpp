/*
 * Gives the command table plain functions without arguments or results, nearly all of which pass
 * straight on to the command that does the work. PPoz is the exception and holds its own loop: it
 * collects a selection, checks that the instances are available, sorts out their family and starts
 * the dialog for that family. No state is kept between calls.
 */
#include "command/handlers/CommandHandlers.h"
#include "command/splicing/KomandaDodavanjeSegmenata.h"
#include "command/formworks/KomandaKalkulacijaSipki.h"
#include "command/formworks/KomandaOkvirCrteza.h"
#include "command/formworks/KomandaPomocneLinije.h"
#include "command/formworks/KomandaPromenaRazmere.h"
#include "command/formworks/KomandaSakrivanjeEntiteta.h"
#include "command/splicing/KomandaSidrenje.h"
#include "command/typical/KomandaTipskaSipka.h"
#include "command/core/SelectionCondition.h"
#include "command/core/SelectionSetIterator.h"
#include "command/positions/DlgBazaPozicija.h"
#include "command/formworks/GrupisanjeOplataDlg.h"
#include "command/formworks/NemodalDijalogIzboraOplate.h"
#include "command/formworks/DlgPozicijeOplata.h"
#include "command/positions/DlgPromenaOplateIPozicije.h"
#include "command/positions/DlgPromenaOplateIPozicijeMreza.h"
#include "command/formworks/DlgVidljivost.h"
#include "command/typical/KomandaBazaTipskihObjekata.h"
#include "command/typical/KomandaTOplata.h"
#include "coresvc/ZaPrevod.h"
#include "entitystore/creation/Dostupnost.h"
#include "uicontrols/StavrixMessageBox.h"

void PRazm()
{
    KomandaPromenaRazmere();
}
void PUcs()
{
    KomandaPromenaUcs();
}
void LPom()
{
    KomandaPomocneLinije();
}
void Preopl()
{
    KomandaPregledacOplata();
}
void Vident()
{
    KomandaVidljivostEntiteta();
}
void Sakr()
{
    KomandaSakrivanjeEntiteta();
}
void SKalk()
{
    KomandaKalkulacijaSipki();
}
void OCrt()
{
    KomandaOkvirCrteza();
}
void GOplata()
{
    KomandaGrupisanjeOplata();
}
void ZVXPKOPL()
{
    KomandaIzborOplateSaCrteza();
}
void TSipka()
{
    KomandaTipskaSipka();
}
void SBaza()
{
    KomandaSBaza();
}
void OBaza()
{
    KomandaOBaza();
}
void MPBaza()
{
    KomandaMPBaza();
}
void TOplata()
{
    KomandaTOplata();
}
void Sidr()
{
    KomandaSidrenje();
}
void Dodseg()
{
    KomandaDodavanjeSegmenata();
}
void PPoz()
{
    // A pass handles one selection and then asks for the next. The command ends on an empty
    // selection or on one that is not available.
    for (;;)
    {
        CArray<CId> selekcija;
        {
            // The condition and the iterator end with this block, so the selection is finished
            // before a message or a dialog opens. Just the ids are carried out of it.
            CSelectionConditionS4Instanca uslov;
            for (CSelectionSetIterator it(uslov); !it.IsDone(); it.Next())
                selekcija.Add(it);
        }
        if (selekcija.GetSize() == 0) return;
        // Checked before the family is sorted out, so no dialog starts on instances that cannot be
        // opened.
        if (!InstanceDostupne(selekcija.GetData(), selekcija.GetSize()))
        {
            CStavrixMessageBox::MessageBoxW(ZA_PREVOD(L"Objekat nije dostupan."), ZA_PREVOD(L"Greska"),
                                            MB_OK | MB_ICONERROR);
            return;
        }
        // Starts at a value that matches neither branch below. As long as it is neither 1 nor 0,
        // no dialog opens and the loop asks for another selection.
        int porodica = -1;
        gfnIzdvojiIstuFamiliju(selekcija, porodica);
        if (porodica == 1)
            gfnStartDlgPromenaOplateIPozicije(selekcija);
        else if (porodica == 0)
            gfnStartDlgPromenaOplateIPozicijeMreza(selekcija);
    }
}
void PozS()
{
    gfnPozS();
}
