// The rich-edit control "RichEdit20W", headless: it keeps the document streamed into it and
// hands it out again, RTF byte for byte, and its plain text (ui/RtfText.h) as the window text.
#pragma once

#include "ui/WindowProc.h"

#define SF_TEXT 0x0001
#define SF_RTF 0x0002
#define SF_UNICODE 0x0010

#define EM_STREAMIN (WM_USER + 73)
#define EM_STREAMOUT (WM_USER + 74)

// Takes or gives up to cb bytes at buffer; *transferred the count. Non-zero stops the stream.
typedef DWORD(CALLBACK* EDITSTREAMCALLBACK)(DWORD_PTR cookie, LPBYTE buffer, LONG cb, LONG* transferred);

struct EDITSTREAM
{
    DWORD_PTR dwCookie;
    // The callback's non-zero answer that stopped the stream; 0 otherwise.
    DWORD dwError;
    EDITSTREAMCALLBACK pfnCallback;
};

namespace ui
{
// EM_STREAMIN (wParam the format, lParam the EDITSTREAM*): the callback hands the document in
// until it gives 0 bytes; an error of the callback leaves the document as it was. SF_RTF keeps
// the bytes as they came; SF_TEXT takes text (UTF-16 LE with SF_UNICODE, else the system code
// page). EM_STREAMOUT gives the document in the same formats: SF_RTF the kept bytes (a text
// made into RTF), SF_TEXT the plain text. Both answer the count of characters (bytes of RTF)
// streamed.
LRESULT CALLBACK RichEditProc(HWND, UINT, WPARAM, LPARAM);
} // namespace ui
