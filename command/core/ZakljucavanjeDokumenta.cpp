#include "command/core/ZakljucavanjeDokumenta.h"

#include "host/DocManager.h"

BYTE LockCurrentDocumentIfUnlocked(BYTE& zakljucao)
{
    zakljucao = 0;
    AcApDocument* dokument = acDocManager->curDocument();
    if (!dokument || dokument->myLockMode() != AcAp::kNotLocked) return zakljucao;
    if (acDocManager->lockDocument(dokument, AcAp::kWrite, nullptr, nullptr, true) == Acad::eOk)
        zakljucao = 1;
    return zakljucao;
}

void UnlockCurrentDocumentIfLocked(BYTE zakljucao)
{
    if (!zakljucao) return;
    if (AcApDocument* dokument = acDocManager->curDocument()) acDocManager->unlockDocument(dokument);
}
