// The module interface of DirectGfx: installs the video device that the "DX9" setting chooses.
#include "directgfx/DirectGfx.h"
#include "directgfx/VideoDC.h"
#include "directgfx/VideoDC9GDI.h"
#include "coresvc/RegUtility.h"
#include "host/Arx.h"
#include "tvdll/TvDllInterface.h"

namespace
{
// Null without a Direct3D device: the graphic context then makes its memory device.
CBufferedDC* CreateVideoDC9GDI()
{
    auto* device = new CVideoDC9GDI;
    if (device->Device()) return device;
    delete device;
    return nullptr;
}

// Null when DirectDraw or its primary surface is refused: the memory device stands in.
CBufferedDC* CreateVideoDC()
{
    auto* device = new CVideoDC;
    if (device->IsUsable()) return device;
    delete device;
    return nullptr;
}

class CDirectGfxInterface : public TvDllInterface
{
public:
    int Setup(void*) override
    {
        int dx9 = 1;
        CRegUtility registry;
        registry.ReadInt(L"Funkcionalnost\\Generalno", L"DX9", dx9, 1, 1);
        // The read fills no key that does not exist: the user's copy keeps the choice.
        registry.WriteInt(L"Funkcionalnost\\Generalno", L"DX9", dx9, 2, 1);
        CBufferedDC::s_fnFactoryVideoDC = dx9 ? &CreateVideoDC9GDI : &CreateVideoDC;
        return 1;
    }
    void Cleanup(void*) override { CBufferedDC::s_fnFactoryVideoDC = nullptr; }
    void InitDocument(void*) override {}
    ACommandRegistry* GetCommandRegistry() override { return nullptr; }
    AClassRegistry* GetClassRegistry() override { return nullptr; }
};
} // namespace

TV_DLL_INTERFACE_EXPORT
{
    static CDirectGfxInterface theInterface;
    return &theInterface;
}

int DX9Format()
{
    return g_DX9Format.load();
}

void InitializeDirectX9DeviceManager(unsigned int id, HWND focus)
{
    gDeviceManagerGDI.Initialize(id, focus);
}

ACRX_DEFINE_API_VERSION
