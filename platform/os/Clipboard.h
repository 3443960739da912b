// The clipboard of the process: one block of data per format, the standard formats and those
// registered by name (from 0xC000), the global memory blocks that carry the data, and a data
// object over it as the rich edit's paste asks it. The class library's stack dumper writes
// there too.
#pragma once

#include "classlib/Types.h"
#include "os/Com.h"
#include "os/GlobalMemory.h"

#include <string>

#define AFX_STACK_DUMP_TARGET_TRACE 0x0001
#define AFX_STACK_DUMP_TARGET_CLIPBOARD 0x0002
#define AFX_STACK_DUMP_TARGET_BOTH 0x0003

typedef WORD CLIPFORMAT;

// One window at a time has the clipboard open: a second OpenClipboard fails until it is closed.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Frees the data of every format (blocks with GlobalFree, CF_ENHMETAFILE with
// DeleteEnhMetaFile) and leaves the clipboard empty; FALSE when it is not open.
BOOL EmptyClipboard();
// The clipboard takes the data (a global block, or an enhanced metafile for CF_ENHMETAFILE) and
// frees what the format held before; null when the clipboard is not open, the format is 0 or
// the data null.
HANDLE SetClipboardData(UINT format, HANDLE data);
// The format's data, still the clipboard's; null when the clipboard is not open or lacks it.
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
int CountClipboardFormats();
// The format after the given one (0: the first), in the order they were put; 0 after the last.
UINT EnumClipboardFormats(UINT format);
// The same number for the same name (in any letter case), from 0xC000; 0 for an empty name.
UINT RegisterClipboardFormatW(LPCWSTR name);
// The name of a registered format into the buffer: its length, 0 for an unregistered one.
int GetClipboardFormatNameW(UINT format, LPWSTR name, int size);

// What a data object holds, for one format on one medium.
#define DVASPECT_CONTENT 1
#define TYMED_HGLOBAL 1
#define TYMED_ENHMF 64
#define DV_E_FORMATETC ((HRESULT)0x80040064)
struct FORMATETC
{
    CLIPFORMAT cfFormat;
    void* ptd;
    DWORD dwAspect;
    LONG lindex;
    DWORD tymed;
};
struct STGMEDIUM
{
    DWORD tymed;
    HANDLE hGlobal;
    IUnknown* pUnkForRelease;
};

// Data offered for a paste or a drop. Only the questions the rich edit asks are here.
class IDataObject : public IUnknown
{
public:
    // The format's data (the clipboard keeps its own; the medium is the caller's to release).
    virtual HRESULT GetData(FORMATETC* format, STGMEDIUM* medium) = 0;
    // S_OK when the format is there, S_FALSE when it is not.
    virtual HRESULT QueryGetData(FORMATETC* format) = 0;
};
extern const IID IID_IDataObject;
// A data object over the clipboard's present content, with one reference for the caller.
HRESULT OleGetClipboard(IDataObject** dataObject);

namespace os
{
// Puts the text as CF_TEXT on the emptied clipboard, as a copy of text would.
void SetClipboardText(const std::string& text);
// False when the clipboard holds no text.
bool GetClipboardText(std::string& text);
} // namespace os

// Writes a readable dump of the calling thread's stack to the target.
void AfxDumpStack(DWORD target = AFX_STACK_DUMP_TARGET_CLIPBOARD);
