// The component object model as automation clients use it: result codes, interface
// identifiers, reference-counted interfaces with their smart pointers, automation strings
// and variants, and the COM error exception.
#pragma once

#include "classlib/Types.h"

typedef LONG HRESULT;

#define S_OK ((HRESULT)0)
#define S_FALSE ((HRESULT)1)
#define E_NOTIMPL ((HRESULT)0x80004001)
#define E_NOINTERFACE ((HRESULT)0x80004002)
#define E_POINTER ((HRESULT)0x80004003)
#define E_FAIL ((HRESULT)0x80004005)
#define E_ACCESSDENIED ((HRESULT)0x80070005)
#define E_INVALIDARG ((HRESULT)0x80070057)
#define E_OUTOFMEMORY ((HRESULT)0x8007000E)
#define CO_E_NOTINITIALIZED ((HRESULT)0x800401F0)
#define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
#define FAILED(hr) (((HRESULT)(hr)) < 0)

struct GUID
{
    uint32_t Data1;
    uint16_t Data2;
    uint16_t Data3;
    uint8_t Data4[8];
};
typedef GUID IID;
typedef const IID& REFIID;

inline bool operator==(const GUID& a, const GUID& b)
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) return false;
    for (int i = 0; i < 8; ++i)
        if (a.Data4[i] != b.Data4[i]) return false;
    return true;
}

extern const IID IID_IUnknown;
extern const IID IID_IDispatch;

class IUnknown
{
public:
    virtual HRESULT QueryInterface(REFIID iid, void** object) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

protected:
    virtual ~IUnknown() = default;
};

class IDispatch : public IUnknown
{
};

// Automation strings: a length-prefixed wide string; null is the empty string.
typedef wchar_t* BSTR;
BSTR SysAllocString(const wchar_t* text);
void SysFreeString(BSTR text);
UINT SysStringLen(BSTR text);

// Automation booleans: true is all bits set.
typedef short VARIANT_BOOL;
#define VARIANT_TRUE ((VARIANT_BOOL)-1)
#define VARIANT_FALSE ((VARIANT_BOOL)0)

typedef unsigned short VARTYPE;
enum VARENUM : VARTYPE
{
    VT_EMPTY = 0,
    VT_I4 = 3,
    VT_BSTR = 8,
};

struct VARIANT
{
    VARTYPE vt;
    union
    {
        LONG lVal;
        BSTR bstrVal;
    };
};

void VariantInit(VARIANT* v);
// Frees a string the variant holds and leaves it empty.
HRESULT VariantClear(VARIANT* v);

// Holds one reference to an interface.
template <class T> class CComPtr
{
public:
    CComPtr() = default;
    CComPtr(T* p) : m_p(p)
    {
        if (m_p) m_p->AddRef();
    }
    CComPtr(const CComPtr& other) : CComPtr(other.m_p) {}
    ~CComPtr() { Release(); }
    CComPtr& operator=(const CComPtr& other)
    {
        if (other.m_p) other.m_p->AddRef();
        Release();
        m_p = other.m_p;
        return *this;
    }

    operator T*() const { return m_p; }
    T* operator->() const { return m_p; }
    // For functions that deliver a new reference; the pointer must be empty.
    T** operator&() { return &m_p; }

    void Release()
    {
        if (m_p) m_p->Release();
        m_p = nullptr;
    }
    // Takes over a reference the caller holds.
    void Attach(T* p)
    {
        Release();
        m_p = p;
    }
    // Gives the reference to the caller.
    T* Detach()
    {
        T* p = m_p;
        m_p = nullptr;
        return p;
    }

private:
    T* m_p = nullptr;
};

// Owns one automation string.
class CComBSTR
{
public:
    CComBSTR() = default;
    CComBSTR(const wchar_t* text) : m_str(SysAllocString(text)) {}
    CComBSTR(const CComBSTR&) = delete;
    CComBSTR& operator=(const CComBSTR&) = delete;
    ~CComBSTR() { SysFreeString(m_str); }

    operator BSTR() const { return m_str; }
    // For functions that deliver a new string; the string must be empty.
    BSTR* operator&() { return &m_str; }

private:
    BSTR m_str = nullptr;
};

// Owns one variant: a 4-byte integer or a string.
class CComVariant
{
public:
    explicit CComVariant(int value)
    {
        VariantInit(&m_v);
        m_v.vt = VT_I4;
        m_v.lVal = value;
    }
    explicit CComVariant(const wchar_t* text)
    {
        VariantInit(&m_v);
        m_v.vt = VT_BSTR;
        m_v.bstrVal = SysAllocString(text);
    }
    CComVariant(const CComVariant&) = delete;
    CComVariant& operator=(const CComVariant&) = delete;
    ~CComVariant() { VariantClear(&m_v); }

    // A view of the variant for passing by value; it stays owned here.
    operator VARIANT() const { return m_v; }

private:
    VARIANT m_v;
};

// The exception by which the platform reports a failed call.
class _com_error
{
public:
    explicit _com_error(HRESULT hr) : m_hr(hr) {}
    HRESULT Error() const { return m_hr; }

private:
    HRESULT m_hr;
};

[[noreturn]] void _com_issue_error(HRESULT hr);
