// The handlers of Command's commands, each registered in the command table and calling the
// command of its floor.
#pragma once

#include "command/CommandApi.h"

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
