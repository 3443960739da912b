// The formwork browser's document-manager reactor, and the clean-up calls of the browser.
#pragma once

#include "command/CommandApi.h"
#include "host/DocManager.h"

class COMMAND_API CDocReactor : public AcApDocManagerReactor
{
};

// Removes and deletes the browser's editor reactor when one is installed.
COMMAND_API void RemoveEditorReactor();
// Closes the modeless formwork browser when it is open.
COMMAND_API void CloseFormworkBrowser();
