#include "gfx/d3d9/D3d9.h"

#include <algorithm>

namespace d3d9shim
{
Switches& Test()
{
    static Switches switches;
    return switches;
}
} // namespace d3d9shim

using d3d9shim::Test;

ULONG D3d9Object::AddRef()
{
    return (ULONG)__atomic_add_fetch(&m_refs, 1, __ATOMIC_ACQ_REL);
}

ULONG D3d9Object::Release()
{
    long refs = __atomic_sub_fetch(&m_refs, 1, __ATOMIC_ACQ_REL);
    if (refs == 0) delete this;
    return (ULONG)refs;
}

IDirect3DTexture9::~IDirect3DTexture9()
{
    if (m_level0) m_level0->Release();
}

HRESULT IDirect3DTexture9::GetSurfaceLevel(UINT level, IDirect3DSurface9** surface)
{
    if (!surface || level != 0) return D3DERR_INVALIDCALL;
    m_level0->AddRef();
    *surface = m_level0;
    return S_OK;
}

HRESULT IDirect3DStateBlock9::Apply()
{
    return S_OK;
}

IDirect3DDevice9::~IDirect3DDevice9()
{
    if (m_renderTarget) m_renderTarget->Release();
    --Test().liveDevices;
}

HRESULT IDirect3DDevice9::Reset(D3DPRESENT_PARAMETERS* parameters)
{
    if (!parameters) return D3DERR_INVALIDCALL;
    if (Test().refuseReset) return D3DERR_DEVICELOST;
    m_parameters = *parameters;
    return S_OK;
}

HRESULT IDirect3DDevice9::CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                                        D3DPOOL pool, IDirect3DTexture9** texture, HANDLE*)
{
    if (!texture || width == 0 || height == 0 || levels != 1 || usage != D3DUSAGE_RENDERTARGET ||
        pool != D3DPOOL_DEFAULT || format == D3DFMT_UNKNOWN)
        return D3DERR_INVALIDCALL;
    if (Test().refuseTexture) return E_OUTOFMEMORY;
    auto* made = new IDirect3DTexture9;
    made->m_level0 = new IDirect3DSurface9;
    made->m_level0->width = width;
    made->m_level0->height = height;
    made->m_level0->pixels.assign((size_t)width * height, 0);
    *texture = made;
    return S_OK;
}

HRESULT IDirect3DDevice9::CreateStateBlock(D3DSTATEBLOCKTYPE type, IDirect3DStateBlock9** block)
{
    if (!block || type != D3DSBT_ALL) return D3DERR_INVALIDCALL;
    *block = new IDirect3DStateBlock9;
    return S_OK;
}

HRESULT IDirect3DDevice9::SetRenderTarget(DWORD index, IDirect3DSurface9* surface)
{
    if (index != 0 || !surface) return D3DERR_INVALIDCALL;
    surface->AddRef();
    if (m_renderTarget) m_renderTarget->Release();
    m_renderTarget = surface;
    return S_OK;
}

HRESULT IDirect3DDevice9::Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR colour, float, DWORD)
{
    if ((count != 0) != (rects != nullptr)) return D3DERR_INVALIDCALL;
    if (!(flags & D3DCLEAR_TARGET) || !m_renderTarget) return S_OK;
    IDirect3DSurface9& target = *m_renderTarget;
    auto fill = [&](LONG x1, LONG y1, LONG x2, LONG y2)
    {
        x1 = std::max<LONG>(x1, 0), y1 = std::max<LONG>(y1, 0);
        x2 = std::min<LONG>(x2, (LONG)target.width), y2 = std::min<LONG>(y2, (LONG)target.height);
        for (LONG y = y1; y < y2; ++y)
            std::fill_n(target.pixels.begin() + (size_t)y * target.width + x1, std::max<LONG>(x2 - x1, 0),
                        colour & 0x00FFFFFF);
    };
    if (count == 0) fill(0, 0, (LONG)target.width, (LONG)target.height);
    for (DWORD i = 0; i < count; ++i)
        fill(rects[i].x1, rects[i].y1, rects[i].x2, rects[i].y2);
    return S_OK;
}

HRESULT IDirect3D9::CheckDeviceType(UINT adapter, D3DDEVTYPE type, D3DFORMAT, D3DFORMAT backBufferFormat,
                                    BOOL windowed)
{
    if (adapter != D3DADAPTER_DEFAULT || type != D3DDEVTYPE_HAL || !windowed) return D3DERR_NOTAVAILABLE;
    D3DFORMAT accepted = Test().onlyR5G6B5 ? D3DFMT_R5G6B5 : D3DFMT_X8R8G8B8;
    return backBufferFormat == accepted ? S_OK : D3DERR_NOTAVAILABLE;
}

HRESULT IDirect3D9::CreateDevice(UINT adapter, D3DDEVTYPE type, HWND focus, DWORD behaviour,
                                 D3DPRESENT_PARAMETERS* parameters, IDirect3DDevice9** device)
{
    if (!device || !parameters || adapter != D3DADAPTER_DEFAULT || type != D3DDEVTYPE_HAL)
        return D3DERR_INVALIDCALL;
    if (Test().refuseCreateDevice) return D3DERR_NOTAVAILABLE;
    if ((behaviour & D3DCREATE_HARDWARE_VERTEXPROCESSING) && Test().refuseHardwareVertexProcessing)
        return D3DERR_NOTAVAILABLE;
    auto* made = new IDirect3DDevice9;
    made->m_parameters = *parameters;
    made->m_behaviour = behaviour;
    made->m_focus = focus;
    ++Test().liveDevices;
    *device = made;
    return S_OK;
}

HRESULT IDirect3D9::CheckDeviceMultiSampleType(UINT adapter, D3DDEVTYPE type, D3DFORMAT, BOOL,
                                               D3DMULTISAMPLE_TYPE multiSample, DWORD* qualityLevels)
{
    ++Test().multisampleQueries;
    if (adapter != D3DADAPTER_DEFAULT || type != D3DDEVTYPE_HAL || Test().refuseMultisample ||
        multiSample != D3DMULTISAMPLE_NONMASKABLE)
        return D3DERR_NOTAVAILABLE;
    if (qualityLevels) *qualityLevels = 4;
    return S_OK;
}

HRESULT IDirect3D9::GetDeviceCaps(UINT adapter, D3DDEVTYPE type, D3DCAPS9* caps)
{
    ++Test().capsQueries;
    if (!caps || adapter != D3DADAPTER_DEFAULT || type != D3DDEVTYPE_HAL || Test().refuseCaps)
        return D3DERR_INVALIDCALL;
    caps->MaxAnisotropy = 16;
    return S_OK;
}

IDirect3D9* Direct3DCreate9(UINT sdkVersion)
{
    if (sdkVersion != D3D_SDK_VERSION || Test().noDirect3D) return nullptr;
    ++Test().direct3DCreated;
    return new IDirect3D9;
}
