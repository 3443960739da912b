/*
 * Takes the database reactor off a document about to be deactivated or destroyed and puts it on
 * the one activated, then refreshes the formwork list; activation without a document clears it.
 */
#include "command/formworks/DocReactor.h"
#include "command/formworks/NemodalDijalogIzboraOplate.h"

void CDocReactor::documentToBeDestroyed(AcApDocument* dokument)
{
    if (dokument) DetachDatabaseReactor(dokument->database());
}

void CDocReactor::documentToBeDeactivated(AcApDocument* dokument)
{
    if (dokument)
        DetachDatabaseReactor(dokument->database());
    else
        ClearFormworkList();
}

void CDocReactor::documentActivated(AcApDocument* dokument)
{
    if (!dokument)
    {
        ClearFormworkList();
        return;
    }
    AttachDatabaseReactor(dokument->database());
    RefreshFormworkList(nullptr);
}
