// A software stand-in for Direct3D 9: adapter 0 of the HAL kind, whose devices keep their
// back-buffer size and whose render targets are images of 0x00RRGGBB pixels that Clear fills.
// Nothing is shown. Test switches make it refuse what a real adapter may refuse.
#pragma once

#include "classlib/Types.h"
#include "os/Com.h"

#include <atomic>
#include <cstdint>
#include <vector>

#define D3D_SDK_VERSION 32
#define D3DADAPTER_DEFAULT 0

#define D3DERR_NOTAVAILABLE ((HRESULT)0x8876086A)
#define D3DERR_INVALIDCALL ((HRESULT)0x8876086C)
#define D3DERR_DEVICELOST ((HRESULT)0x88760868)

enum D3DDEVTYPE : DWORD
{
    D3DDEVTYPE_HAL = 1,
};

enum D3DFORMAT : DWORD
{
    D3DFMT_UNKNOWN = 0,
    D3DFMT_A8R8G8B8 = 21,
    D3DFMT_X8R8G8B8 = 22,
    D3DFMT_R5G6B5 = 23,
    D3DFMT_D16 = 80,
};

enum D3DMULTISAMPLE_TYPE : DWORD
{
    D3DMULTISAMPLE_NONE = 0,
    D3DMULTISAMPLE_NONMASKABLE = 1,
};

enum D3DSWAPEFFECT : DWORD
{
    D3DSWAPEFFECT_DISCARD = 1,
};

enum D3DPOOL : DWORD
{
    D3DPOOL_DEFAULT = 0,
};

enum D3DSTATEBLOCKTYPE : DWORD
{
    D3DSBT_ALL = 1,
};

#define D3DCREATE_FPU_PRESERVE 0x00000002L
#define D3DCREATE_MULTITHREADED 0x00000004L
#define D3DCREATE_SOFTWARE_VERTEXPROCESSING 0x00000020L
#define D3DCREATE_HARDWARE_VERTEXPROCESSING 0x00000040L
#define D3DUSAGE_RENDERTARGET 0x00000001L
#define D3DCLEAR_TARGET 0x00000001L
#define D3DCLEAR_ZBUFFER 0x00000002L

typedef DWORD D3DCOLOR;
struct D3DRECT
{
    LONG x1, y1, x2, y2;
};

struct D3DPRESENT_PARAMETERS
{
    UINT BackBufferWidth;
    UINT BackBufferHeight;
    D3DFORMAT BackBufferFormat;
    UINT BackBufferCount;
    D3DMULTISAMPLE_TYPE MultiSampleType;
    DWORD MultiSampleQuality;
    D3DSWAPEFFECT SwapEffect;
    HWND hDeviceWindow;
    BOOL Windowed;
    BOOL EnableAutoDepthStencil;
    D3DFORMAT AutoDepthStencilFormat;
    DWORD Flags;
    UINT FullScreen_RefreshRateInHz;
    UINT PresentationInterval;
};

struct D3DCAPS9
{
    DWORD MaxAnisotropy;
};

// Reference counting of every object of the stand-in.
class D3d9Object
{
public:
    virtual ~D3d9Object() = default;
    ULONG AddRef();
    ULONG Release();

private:
    long m_refs = 1;
};

class IDirect3DSurface9 : public D3d9Object
{
public:
    // Test access: the pixels, 0x00RRGGBB, row by row.
    UINT width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

class IDirect3DTexture9 : public D3d9Object
{
public:
    ~IDirect3DTexture9() override;
    HRESULT GetSurfaceLevel(UINT level, IDirect3DSurface9** surface);

    IDirect3DSurface9* m_level0 = nullptr;
};

class IDirect3DStateBlock9 : public D3d9Object
{
public:
    HRESULT Apply();
};

class IDirect3DDevice9 : public D3d9Object
{
public:
    ~IDirect3DDevice9() override;
    HRESULT Reset(D3DPRESENT_PARAMETERS* parameters);
    HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                          IDirect3DTexture9** texture, HANDLE* shared);
    HRESULT CreateStateBlock(D3DSTATEBLOCKTYPE type, IDirect3DStateBlock9** block);
    HRESULT SetRenderTarget(DWORD index, IDirect3DSurface9* surface);
    HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR colour, float z, DWORD stencil);

    // Test access.
    D3DPRESENT_PARAMETERS m_parameters = {};
    DWORD m_behaviour = 0;
    HWND m_focus = nullptr;
    IDirect3DSurface9* m_renderTarget = nullptr;
    // Free for a test to mark whose device it is.
    void* m_owner = nullptr;
};

class IDirect3D9 : public D3d9Object
{
public:
    HRESULT CheckDeviceType(UINT adapter, D3DDEVTYPE type, D3DFORMAT displayFormat,
                            D3DFORMAT backBufferFormat, BOOL windowed);
    HRESULT CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focus, DWORD behaviour,
                         D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice9** device);
    HRESULT CheckDeviceMultiSampleType(UINT adapter, D3DDEVTYPE type, D3DFORMAT format, BOOL windowed,
                                       D3DMULTISAMPLE_TYPE multiSample, DWORD* qualityLevels);
    HRESULT GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS9* caps);
};

// Null when Direct3D is switched off or the version is not 32.
IDirect3D9* Direct3DCreate9(UINT sdkVersion);

namespace d3d9shim
{
// What the adapter refuses; all off by default. The counters count calls.
struct Switches
{
    bool noDirect3D = false;
    // Only R5G6B5 is accepted for windowed back buffers.
    bool onlyR5G6B5 = false;
    bool refuseHardwareVertexProcessing = false;
    bool refuseCreateDevice = false;
    bool refuseReset = false;
    bool refuseTexture = false;
    // Multisampling and caps queries fail when set; else 4 quality levels and anisotropy 16.
    bool refuseMultisample = true;
    bool refuseCaps = true;
    std::atomic<int> direct3DCreated = 0;
    std::atomic<int> multisampleQueries = 0;
    std::atomic<int> capsQueries = 0;
    std::atomic<int> liveDevices = 0;
};
// Shared by all threads; set it before devices are made.
Switches& Test();
} // namespace d3d9shim
