#include "directgfx/DirectX9Helper.h"
#include "gfx/d3d9/D3d9.h"

#include <atomic>

namespace
{
std::atomic<long> gMultiSampleType = -1;
std::atomic<long> gMultiSampleQuality = -1;
std::atomic<long> gAnisotropy = -1;

// The cached value, or the query's answer stored; a query that the adapter refuses gives its fallback.
// Without Direct3D the fallback is kept as well.
template <class Query> unsigned long Cached(std::atomic<long>& cache, long fallback, Query query)
{
    long value = cache.load();
    if (value != -1) return (unsigned long)value;
    IDirect3D9* directx9 = Direct3DCreate9(D3D_SDK_VERSION);
    value = directx9 ? query(*directx9) : fallback;
    cache.store(value);
    if (directx9) directx9->Release();
    return (unsigned long)value;
}
} // namespace

unsigned long GetDirectX9MultiSampleType()
{
    return Cached(gMultiSampleType, D3DMULTISAMPLE_NONE,
                  [](IDirect3D9& d3d) -> long
                  {
                      return SUCCEEDED(d3d.CheckDeviceMultiSampleType(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL,
                                                                      D3DFMT_A8R8G8B8, TRUE,
                                                                      D3DMULTISAMPLE_NONMASKABLE, nullptr))
                                 ? D3DMULTISAMPLE_NONMASKABLE
                                 : D3DMULTISAMPLE_NONE;
                  });
}

unsigned long GetDirectX9MultiSampleQuality()
{
    return Cached(
        gMultiSampleQuality, 0,
        [](IDirect3D9& d3d) -> long
        {
            DWORD levels = 0;
            if (SUCCEEDED(d3d.CheckDeviceMultiSampleType(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, D3DFMT_A8R8G8B8,
                                                         TRUE, D3DMULTISAMPLE_NONMASKABLE, &levels)) &&
                levels > 0)
                return (long)levels - 1;
            return 0;
        });
}

unsigned long GetDirectX9TextureAnisotropyQuality()
{
    return Cached(gAnisotropy, 1,
                  [](IDirect3D9& d3d) -> long
                  {
                      D3DCAPS9 caps = {};
                      return SUCCEEDED(d3d.GetDeviceCaps(D3DADAPTER_DEFAULT, D3DDEVTYPE_HAL, &caps))
                                 ? (long)caps.MaxAnisotropy
                                 : 1;
                  });
}
