#include "os/Clipboard.h"
#include "gfx/EnhMetaFile.h"
#include "os/System.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwctype>
#include <execinfo.h>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

const IID IID_IDataObject = {0x0000010E, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

namespace
{
struct SClipboard
{
    std::recursive_mutex mutex;
    bool open = false;
    // The formats in the order they were put, each with its data.
    std::vector<std::pair<UINT, HANDLE>> data;
    std::vector<std::wstring> names; // registered formats, from 0xC000
};
SClipboard& Clip()
{
    // Never destroyed: blocks may be freed by the destructors of other statics.
    static SClipboard* c = new SClipboard;
    return *c;
}

void Free(UINT format, HANDLE data)
{
    if (format == CF_ENHMETAFILE)
        DeleteEnhMetaFile((HENHMETAFILE)data);
    else
        GlobalFree(data);
}

void EmptyAll(SClipboard& c)
{
    for (auto& [format, data] : c.data)
        Free(format, data);
    c.data.clear();
}

void Put(SClipboard& c, UINT format, HANDLE data)
{
    for (auto& entry : c.data)
        if (entry.first == format)
        {
            if (entry.second != data) Free(format, entry.second);
            entry.second = data;
            return;
        }
    c.data.emplace_back(format, data);
}

HANDLE Find(const SClipboard& c, UINT format)
{
    for (const auto& entry : c.data)
        if (entry.first == format) return entry.second;
    return nullptr;
}

std::wstring Upper(std::wstring s)
{
    for (wchar_t& ch : s)
        ch = (wchar_t)std::towupper(ch);
    return s;
}

// The clipboard as it is at each question.
class CClipboardDataObject : public IDataObject
{
public:
    HRESULT QueryInterface(REFIID iid, void** object) override
    {
        if (!object) return E_POINTER;
        if (iid == IID_IUnknown || iid == IID_IDataObject)
        {
            *object = this;
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG AddRef() override { return ++m_refs; }
    ULONG Release() override
    {
        const ULONG n = --m_refs;
        if (n == 0) delete this;
        return n;
    }
    HRESULT QueryGetData(FORMATETC* format) override
    {
        if (!format) return E_INVALIDARG;
        return IsClipboardFormatAvailable(format->cfFormat) ? S_OK : S_FALSE;
    }
    HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) override
    {
        if (!format || !medium) return E_INVALIDARG;
        SClipboard& c = Clip();
        std::lock_guard lock(c.mutex);
        HANDLE data = Find(c, format->cfFormat);
        if (!data) return DV_E_FORMATETC;
        medium->pUnkForRelease = nullptr;
        if (format->cfFormat == CF_ENHMETAFILE)
        {
            medium->tymed = TYMED_ENHMF;
            medium->hGlobal = CopyEnhMetaFileW((HENHMETAFILE)data, nullptr);
        }
        else
        {
            // A copy of the block, the caller's.
            const SIZE_T n = GlobalSize(data);
            HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, n);
            if (!copy) return E_OUTOFMEMORY;
            std::copy_n((const BYTE*)GlobalLock(data), n, (BYTE*)GlobalLock(copy));
            GlobalUnlock(copy);
            GlobalUnlock(data);
            medium->tymed = TYMED_HGLOBAL;
            medium->hGlobal = copy;
        }
        return medium->hGlobal ? S_OK : E_OUTOFMEMORY;
    }

private:
    ULONG m_refs = 1;
};
} // namespace

BOOL OpenClipboard(HWND)
{
    SClipboard& c = Clip();
    std::lock_guard lock(c.mutex);
    if (c.open) return FALSE;
    c.open = true;
    return TRUE;
}

BOOL CloseClipboard()
{
    SClipboard& c = Clip();
    std::lock_guard lock(c.mutex);
    if (!c.open) return FALSE;
    c.open = false;
    return TRUE;
}

BOOL EmptyClipboard()
{
    SClipboard& c = Clip();
    std::lock_guard lock(c.mutex);
    if (!c.open) return FALSE;
    EmptyAll(c);
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data)
{
    SClipboard& c = Clip();
    std::lock_guard lock(c.mutex);
    if (!c.open || format == 0 || !data) return nullptr;
    Put(c, format, data);
    return data;
}

HANDLE GetClipboardData(UINT format)
{
    SClipboard& c = Clip();
    std::lock_guard lock(c.mutex);
    return c.open ? Find(c, format) : nullptr;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    SClipboard& c = Clip();
    std::lock_guard lock(c.mutex);
    return format != 0 && Find(c, format) != nullptr;
}

int CountClipboardFormats()
{
    SClipboard& c = Clip();
    std::lock_guard lock(c.mutex);
    return (int)c.data.size();
}

UINT EnumClipboardFormats(UINT format)
{
    SClipboard& c = Clip();
    std::lock_guard lock(c.mutex);
    if (format == 0) return c.data.empty() ? 0 : c.data.front().first;
    for (size_t i = 0; i + 1 < c.data.size(); ++i)
        if (c.data[i].first == format) return c.data[i + 1].first;
    return 0;
}

UINT RegisterClipboardFormatW(LPCWSTR name)
{
    if (!name || !*name) return 0;
    SClipboard& c = Clip();
    std::lock_guard lock(c.mutex);
    const std::wstring key = Upper(name);
    for (size_t i = 0; i < c.names.size(); ++i)
        if (Upper(c.names[i]) == key) return 0xC000u + (UINT)i;
    if (c.names.size() >= 0x3FFF) return 0;
    c.names.emplace_back(name);
    return 0xC000u + (UINT)(c.names.size() - 1);
}

int GetClipboardFormatNameW(UINT format, LPWSTR name, int size)
{
    SClipboard& c = Clip();
    std::lock_guard lock(c.mutex);
    if (format < 0xC000u || format - 0xC000u >= c.names.size() || !name || size <= 0) return 0;
    const std::wstring& n = c.names[format - 0xC000u];
    const int count = std::min<int>((int)n.size(), size - 1);
    std::copy_n(n.c_str(), count, name);
    name[count] = 0;
    return count;
}

HRESULT OleGetClipboard(IDataObject** dataObject)
{
    if (!dataObject) return E_INVALIDARG;
    *dataObject = new CClipboardDataObject;
    return S_OK;
}

namespace os
{
void SetClipboardText(const std::string& text)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    std::copy(text.begin(), text.end(), (char*)GlobalLock(block));
    GlobalUnlock(block);
    SClipboard& c = Clip();
    std::lock_guard lock(c.mutex);
    EmptyAll(c);
    Put(c, CF_TEXT, block);
}

bool GetClipboardText(std::string& text)
{
    SClipboard& c = Clip();
    std::lock_guard lock(c.mutex);
    HANDLE block = Find(c, CF_TEXT);
    if (!block) return false;
    const char* bytes = (const char*)GlobalLock(block);
    text.assign(bytes, strnlen(bytes, GlobalSize(block)));
    GlobalUnlock(block);
    return true;
}

} // namespace os

void AfxDumpStack(DWORD target)
{
    void* frames[64];
    int n = backtrace(frames, 64);
    char** names = backtrace_symbols(frames, n);
    std::string dump = "=== begin AfxDumpStack output ===\n";
    for (int i = 1; i < n; ++i)
    {
        dump += names ? names[i] : "?";
        dump += '\n';
    }
    dump += "=== end AfxDumpStack() output ===\n";
    std::free(names);
    if (target & AFX_STACK_DUMP_TARGET_CLIPBOARD) os::SetClipboardText(dump);
    if (target & AFX_STACK_DUMP_TARGET_TRACE) std::fputs(dump.c_str(), stderr);
}
