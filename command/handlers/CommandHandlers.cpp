#include "command/CommandHandlers.h"
#include "command/KomandaDodavanjeSegmenata.h"
#include "command/KomandaKalkulacijaSipki.h"
#include "command/KomandaOkvirCrteza.h"
#include "command/KomandaPomocneLinije.h"
#include "command/KomandaPromenaRazmere.h"
#include "command/KomandaSakrivanjeEntiteta.h"
#include "command/KomandaSidrenje.h"
#include "command/KomandaTipskaSipka.h"
#include "command/SelectionCondition.h"
#include "command/SelectionSetIterator.h"
#include "command/dialogs/DlgBazaPozicija.h"
#include "command/dialogs/GrupisanjeOplataDlg.h"
#include "command/dialogs/NemodalDijalogIzboraOplate.h"
#include "command/dialogs/DlgPozicijeOplata.h"
#include "command/dialogs/DlgPromenaOplateIPozicije.h"
#include "command/dialogs/DlgPromenaOplateIPozicijeMreza.h"
#include "command/dialogs/DlgVidljivost.h"
#include "command/typical/KomandaBazaTipskihObjekata.h"
#include "command/typical/KomandaTOplata.h"

void gfnStartDlgPozicijeOplata()
{
    CDlgPozicijeOplata::Pokreni(false);
}
void gfnStartDlgPozicijeIzDijaloga()
{
    CDlgPozicijeOplata::Pokreni(true);
}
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
    for (;;)
    {
        CArray<CId> selekcija;
        {
            CSelectionConditionS4Instanca uslov;
            for (CSelectionSetIterator it(uslov); !it.IsDone(); it.Next())
                selekcija.Add(it);
        }
        if (selekcija.GetSize() == 0) return;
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
