// The module interface of UiControls, and the loading of its pictures when the library loads.
#include "uicontrols/UiControlsInterface.h"
#include "host/Arx.h"
#include "os/DllMain.h"
#include "uicontrols/BitmapBtnST.h"
#include "uicontrols/ButtonST.h"
#include "uicontrols/ColorBtnST.h"
#include "uicontrols/DlgPage/PageMarksBitmap.h"
#include "uicontrols/DlgSingleThreadProgress.h"
#include "uicontrols/FontSelectionComboBox.h"
#include "uicontrols/NazivDlg.h"
#include "uicontrols/OptionPictures.h"
#include "uicontrols/SharedIconPictures.h"
#include "uicontrols/StavrixMessageBox.h"

int CUiControlsInterface::Setup(void*)
{
    if (!CButtonST::pLocalTheme) CButtonST::pLocalTheme = new CThemeHelperST;
    return 1;
}

void CUiControlsInterface::Cleanup(void*)
{
    OslobodiSlikeDugmadi();
    delete CButtonST::pLocalTheme;
    CButtonST::pLocalTheme = nullptr;
}

void CUiControlsInterface::InitDocument(void*) {}

ACommandRegistry* CUiControlsInterface::GetCommandRegistry()
{
    return nullptr;
}

AClassRegistry* CUiControlsInterface::GetClassRegistry()
{
    return nullptr;
}

namespace
{
// Registering its pictures enters the library in the resource chain.
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        RegisterSharedIconPictures(instance);
        RegisterMessageBoxTemplate(instance);
        RegisterNazivTemplates(instance);
        RegisterProgressTemplates(instance);
        CButtonST::LoadIcons();
        CFontSelectionComboBox::LoadIcons();
        RegisterOptionPictures(instance);
        RegisterPageMarksBitmap(instance);
        UcitajSlikeDugmadi(instance);
        RegisterColorSelectTemplate(instance);
    }
    return TRUE;
}
} // namespace

STV_DLL_ENTRY_POINT(DllMain);

TV_DLL_INTERFACE_EXPORT
{
    static CUiControlsInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
