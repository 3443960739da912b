/*
 * Places a formwork and dimensions it in three stages, each of which can end the command: the
 * dialog chooses the shape, the first jig places it and fills in the dimension data, the second
 * asks for the distance of the dimensions.
 */
#include "command/typical/KomandaTOplata.h"

#include "command/typical/KomandaTipskaSipka.h"
#include "command/typical/KomandaTipskaSipkaJig.h"
#include "command/typical/TipskaMrezaUPresekuTrBuffer.h"
#include "command/typical/TipskaOplataKotaJig.h"
#include "command/typical/DlgTipska.h"
#include "command/typical/DlgTipskaOplata.h"
#include "entitystore/BazaTipskihObjekata.h"
#include "geometryzvx/bars/SavijacGeometrijeSipke.h"
#include "host/DocManager.h"
#include "os/System.h"
#include "uicontrols/StavrixMessageBox.h"

void KomandaTOplata()
{
    {
        // The database is loaded only to see whether it has entries, in a block of its own so that
        // it is released before the dialog opens.
        CBazaTipskihObjekata baza;
        baza.Load(etoOplata);
        if (baza.m_niz.GetSize() == 0)
        {
            CStavrixMessageBox::MessageBoxW(L"Baza tipskih oplata je prazna.", L"Upozorenje",
                                            MB_OK | MB_ICONWARNING);
            return;
        }
    }
    CDlgTipskaOplata dlg(nullptr);
    acDocManager->pushResourceHandle(AfxGetInstanceHandle());
    const INT_PTR odgovor = dlg.DoModal();
    acDocManager->popResourceHandle();
    if (odgovor != IDOK) return;

    STipskaTrBuffer buf;
    CSavijacGeometrijeSipke savijac;
    SDimensionData kote;
    // The style must be in place before NapraviKote, which gives m_idStilKote to each dimension.
    kote.m_strStilKote = dlg.GetStilKote();
    kote.m_idStilKote = dlg.GetIdStilaKote();
    STipskaMrezaUPresekuTrBuffer mreza;
    CKomandaTipskaSipkaJig jig(dlg.GetTipskiLinEnt(), buf, mreza, CKomandaTipskaSipkaJig::evOplata, savijac);
    if (!jig.DoIt(&kote)) return;

    // The corner and the far ends of its two sides, in the jig's order.
    const CTacka temena[3] = {kote.m_tIshodiste, kote.m_tPravacX, kote.m_tPravacY};
    CTipskaOplataKotaJig polozaj(temena);
    // Zero is the result that leads to the dimensions here, the reverse of
    // CKotiranjeOplateJig::DoIt, which returns 0 on cancel.
    if (polozaj.DoIt() == 0) kote.NapraviKote(polozaj.m_dOfset);
}
