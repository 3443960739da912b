// The clipboard (text only) and the class library's stack dumper, which writes there.
#pragma once

#include "classlib/Types.h"

#include <string>

#define AFX_STACK_DUMP_TARGET_TRACE 0x0001
#define AFX_STACK_DUMP_TARGET_CLIPBOARD 0x0002
#define AFX_STACK_DUMP_TARGET_BOTH 0x0003

BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();

namespace os
{
void SetClipboardText(const std::string& text);
// False when the clipboard holds no text.
bool GetClipboardText(std::string& text);
} // namespace os

// Writes a readable dump of the calling thread's stack to the target.
void AfxDumpStack(DWORD target = AFX_STACK_DUMP_TARGET_CLIPBOARD);
