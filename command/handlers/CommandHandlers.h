// The handlers of Command's commands whose work is still to come: each is registered in the
// command table now and does nothing until its command is built.
#pragma once

#include "command/CommandApi.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"

#include "entitystore/ParametriPrikazaEntiteta.h"

// The formwork list dialog ("Oplata").
COMMAND_API void gfnStartDlgPozicijeOplata();
// The formwork list dialog opened from another dialog; the document's formworks and its
// current formwork may change there. Until the dialog is built it changes nothing.
COMMAND_API void gfnStartDlgPozicijeIzDijaloga();
// The entity appearance dialog for one display-parameter set of the kind, opened from another
// dialog: the kind of parametri is set to vrsta also on Cancel; true when confirmed, the
// dialog's values then written into parametri (command/dialogs/DlgPrikazEntiteta.cpp).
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
// The entity appearance dialog for the entities, their values merged; with parametri null the
// changed values are written into the entities, otherwise only into parametri. True when the
// user confirmed a change (command/dialogs/PrikazEntitetaSelekcije.cpp).
COMMAND_API bool gfnStartDlgPrikazEntiteta(const OCArray<CId>& entiteti,
                                           CParametriPrikazaEntiteta* parametri);
