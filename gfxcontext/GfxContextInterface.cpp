// The module interface of GfxContext, its shared constants and its start-up as an extension
// module of the class library.
#include "coresvc/ModuleInterface.h"
#include "gfxcontext/CursorPictures.h"
#include "gfxcontext/GfxStatics.h"
#include "gfxcontext/GraphicStyle.h"
#include "gfxcontext/MultilineTextPacker.h"
#include "gfxcontext/UniversalCursor.h"
#include "classlib/CDynLinkLibrary.h"
#include "coresvc/Translator.h"
#include "host/Arx.h"
#include "os/DllMain.h"
#include "os/Resource.h"

// Made in this order when the module loads, before its entry point runs.
const CVektor2d g_vNultiVektor2d(0.0, 0.0);
BYTE CGraphicStyle::s_byCharset = ClTranslator::GetDisplayCharacterSet();
const CString CMultilineTextPacker::s_MultilineTextSeparator(L"_*^_");
const CToler g_tolSimbola(0.0001, 0.0001, 0.0001, nullptr);
const CToler g_tolNormaleDebeleLinije(0.0001, 0.0001, 0.0001, nullptr);
HCURSOR g_hKurzoriPregleda[kBrojKurzoraPregleda] = {};

namespace
{
CCriticalSection gDrawingLock;

AFX_EXTENSION_MODULE gGfxContextDLL = {};
HINSTANCE ghGfxContextInstance = nullptr;
HINSTANCE ghGfxContextResource = nullptr;

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void*)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        if (!gGfxContextDLL.bInitialized && AfxInitExtensionModule(gGfxContextDLL, instance))
        {
            ghGfxContextInstance = gGfxContextDLL.hModule;
            ghGfxContextResource = AfxGetResourceHandle();
            new CDynLinkLibrary(gGfxContextDLL);
        }
        gfnRegisterCursorPictures(instance);
        gfnLoadCursorTable(instance);
        CGraphicStyle::s_byCharset = gPyLang.GetCurrentCharacterSet();
    }
    else if (reason == DLL_PROCESS_DETACH && gGfxContextDLL.bInitialized)
    {
        AfxTermExtensionModule(gGfxContextDLL);
        gGfxContextDLL.bInitialized = FALSE;
    }
    return TRUE;
}
} // namespace

STV_DLL_ENTRY_POINT(DllMain);

CCriticalSection& gfnGfxDrawingLock()
{
    return gDrawingLock;
}

TV_DLL_INTERFACE_EXPORT
{
    static CModuleInterface theInterface;
    return &theInterface;
}

ACRX_DEFINE_API_VERSION
