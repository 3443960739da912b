// The module interface of UiControls.
#include "uicontrols/UiControlsInterface.h"
#include "host/Arx.h"

int CUiControlsInterface::Setup(void*)
{
    return 1;
}

void CUiControlsInterface::Cleanup(void*) {}

void CUiControlsInterface::InitDocument(void*) {}

ACommandRegistry* CUiControlsInterface::GetCommandRegistry()
{
    return nullptr;
}

AClassRegistry* CUiControlsInterface::GetClassRegistry()
{
    return nullptr;
}

TV_DLL_INTERFACE_EXPORT
{
    static CUiControlsInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
