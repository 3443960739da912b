// The module's resources: its instance handle, kept when the library attaches, and the modal
// run of its dialogs with that handle pushed on the host's resource-handle stack.
#pragma once

#include "uicontrols/ResourceScope.h"

// The handle every dialog of the module pushes; null until the library is attached.
extern HINSTANCE ghCmdMeshesInstance;

// Pops the host document manager's resource-handle stack; the argument is not used, so that
// it can be a scope guard's clean-up routine.
void PopResourceHandle(void*);

// Runs the dialog modally with the module's resources found first; the handle is popped also
// when the modal loop is left by an exception.
template <class TDijalog> auto PrikaziDijalogMreza(TDijalog& dlg)
{
    CResourceScope resursi(ghCmdMeshesInstance);
    return dlg.DoModal();
}
