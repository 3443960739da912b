/*
 * Gives the two clean-up calls empty bodies; calling them changes nothing.
 */
#include "command/DocReactor.h"

void RemoveEditorReactor() {}

void CloseFormworkBrowser() {}
