// The formwork browser's document-manager reactor, and the clean-up calls of the browser.
#pragma once

#include "command/CommandApi.h"
#include "host/DocManager.h"

// Keeps the formwork browser with the active document: its database reactor moves with the
// activation, and a document that goes takes it along.
class COMMAND_API CDocReactor : public AcApDocManagerReactor
{
public:
    void documentToBeDestroyed(AcApDocument* dokument) override;
    void documentToBeDeactivated(AcApDocument* dokument) override;
    void documentActivated(AcApDocument* dokument) override;
};

// Removes and deletes the browser's editor reactor when one is installed.
COMMAND_API void RemoveEditorReactor();
// Remembers the browser window's position, detaches the database reactor and destroys the
// window; 1 when no browser is left.
COMMAND_API int CloseFormworkBrowser();
