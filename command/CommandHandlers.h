// The handlers of Command's commands whose work is still to come: each is registered in the
// command table now and does nothing until its command is built.
#pragma once

#include "command/CommandApi.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"

#include <vector>

#include "entitystore/ParametriPrikazaEntiteta.h"

// The formwork list dialog ("Oplata").
COMMAND_API void gfnStartDlgPozicijeOplata();
// The formwork list dialog opened from another dialog; the document's formworks and its
// current formwork may change there. Until the dialog is built it changes nothing.
COMMAND_API void gfnStartDlgPozicijeIzDijaloga();
// The entity display dialog for one display-parameter set of the kind, opened from another
// dialog; true when confirmed. Until the dialog is built it answers as cancelled.
COMMAND_API bool gfnStartDlgPrikazEntitetaIzDijaloga(CParametriPrikazaEntiteta& parametri,
                                                     CParametriPrikazaEntiteta::EVrstaParam vrsta);
// Formwork and display commands.
COMMAND_API void PRazm();
COMMAND_API void PUcs();
COMMAND_API void LPom();
COMMAND_API void Preopl();
COMMAND_API void Vident();
COMMAND_API void Sakr();
COMMAND_API void SKalk();
COMMAND_API void OCrt();
COMMAND_API void GOplata();
// The hidden command that the formwork browser posts ("$$ZVXPKOPL").
COMMAND_API void ZVXPKOPL();
// Typical bars, formworks and meshes.
COMMAND_API void TSipka();
COMMAND_API void SBaza();
COMMAND_API void OBaza();
COMMAND_API void MPBaza();
COMMAND_API void TOplata();
// Splicing and anchorage.
COMMAND_API void Sidr();
COMMAND_API void Dodseg();
// Bar positions.
COMMAND_API void PPoz();
COMMAND_API void PozS();
// The entity display dialog for the entities, from their own settings when parametri is null;
// true when the user confirmed. Until the dialog is built it records the call and answers
// false.
COMMAND_API bool gfnStartDlgPrikazEntiteta(const OCArray<CId>& entiteti,
                                           CParametriPrikazaEntiteta* parametri);

namespace command
{
// A recorded call of the entity display dialog.
struct SPrikazEntiteta
{
    OCArray<CId> entiteti;
    bool saParametrima = false;
};
// The calls since the last time they were taken.
COMMAND_API std::vector<SPrikazEntiteta> TakeEntityDisplayCalls();
} // namespace command
