#include "os/Com.h"

#include <cstdlib>
#include <cwchar>

const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
const IID IID_IDispatch = {0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// A string is stored after its length in bytes, as the platform lays it out.
BSTR SysAllocString(const wchar_t* text)
{
    if (!text) return nullptr;
    size_t n = wcslen(text);
    auto* block = (uint32_t*)std::malloc(sizeof(uint32_t) + (n + 1) * sizeof(wchar_t));
    if (!block) return nullptr;
    *block = (uint32_t)(n * sizeof(wchar_t));
    auto* s = (wchar_t*)(block + 1);
    wmemcpy(s, text, n + 1);
    return s;
}

void SysFreeString(BSTR text)
{
    if (text) std::free((uint32_t*)text - 1);
}

UINT SysStringLen(BSTR text)
{
    return text ? ((uint32_t*)text)[-1] / sizeof(wchar_t) : 0;
}

void VariantInit(VARIANT* v)
{
    v->vt = VT_EMPTY;
    v->lVal = 0;
}

HRESULT VariantClear(VARIANT* v)
{
    if (v->vt == VT_BSTR) SysFreeString(v->bstrVal);
    VariantInit(v);
    return S_OK;
}

void _com_issue_error(HRESULT hr)
{
    throw _com_error(hr);
}
