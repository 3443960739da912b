/*
 * Hands each listed entity to its own factory-made dimensioning object, and stops quietly when the
 * factory yields none.
 */
#include "cmdsections/engine/KotirajEntitete.h"
#include "command/core/KotiranjeInterface.h"
#include "settings/Funkcionalnost.h"

#include <memory>

void KotirajEntitete(const OCArray<AcDbObjectId>& entiteti, int uzengije)
{
    // A nonzero uzengije marks the whole list as stirrups, so the option is checked once, before
    // the loop.
    if (uzengije && !CFunkcionalnost::getR().m_PoprecniPresek.m_CeoPresek.m_bUzengije) return;
    for (int i = 0; i < entiteti.GetSize(); ++i)
    {
        const std::unique_ptr<AKotiranjeInterface> kotiranje(AKotiranjeInterface::Factory());
        if (!kotiranje) return;
        kotiranje->Kotiraj(CId(entiteti[i]), true);
    }
}
