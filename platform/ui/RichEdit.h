// The rich-edit control "RichEdit20W", headless: it keeps the document streamed into it and
// hands it out again, RTF byte for byte until it is edited, and its plain text (ui/RtfText.h)
// as the window text, each paragraph ending with a bare "\r" as the control's own text does.
// It keeps the characters' formatting and draws its text on a device context (EM_FORMATRANGE).
#pragma once

#include "os/Clipboard.h"
#include "os/Com.h"
#include "ui/WindowProc.h"

typedef struct HDC__* HDC;

#define SF_TEXT 0x0001
#define SF_RTF 0x0002
#define SF_UNICODE 0x0010

#define EM_REPLACESEL 0x00C2
#define EM_EXGETSEL (WM_USER + 52)
#define EM_EXSETSEL (WM_USER + 55)
#define EM_FORMATRANGE (WM_USER + 57)
#define EM_SETOLECALLBACK (WM_USER + 70)
#define EM_SETTARGETDEVICE (WM_USER + 72)
#define EM_STREAMIN (WM_USER + 73)
#define EM_STREAMOUT (WM_USER + 74)
#define EM_GETCHARFORMAT (WM_USER + 58)
#define EM_CANPASTE (WM_USER + 50)
#define EM_GETPARAFORMAT (WM_USER + 61)
#define EM_PASTESPECIAL (WM_USER + 64)
#define EM_SETCHARFORMAT (WM_USER + 68)
#define EM_SETPARAFORMAT (WM_USER + 71)
#ifndef WM_CUT
#define WM_CUT 0x0300
#define WM_COPY 0x0301
#endif
#ifndef WM_PASTE
#define WM_PASTE 0x0302
#endif
#ifndef WM_CLEAR
#define WM_CLEAR 0x0303
#define WM_UNDO 0x0304
#endif
#ifndef EM_CANUNDO
#define EM_GETSEL 0x00B0
#define EM_SETSEL 0x00B1
#define EM_GETMODIFY 0x00B8
#define EM_SETMODIFY 0x00B9
#define EM_CANUNDO 0x00C6
#define EM_UNDO 0x00C7
#endif
#ifndef EN_CHANGE
#define EN_CHANGE 0x0300
#endif
#define EM_GETEVENTMASK (WM_USER + 59)
#define EM_SETEVENTMASK (WM_USER + 69)
#define EM_SETOPTIONS (WM_USER + 77)
#define EM_GETOPTIONS (WM_USER + 78)
#define ENM_NONE 0x00000000
#define ENM_CHANGE 0x00000001
#define ECOOP_SET 0x0001
#define ECOOP_OR 0x0002
#define ECOOP_AND 0x0003
#define ECOOP_XOR 0x0004
#define ECO_NOHIDESEL 0x00000100
#define ECO_SAVESEL 0x00008000

#define ES_MULTILINE 0x0004
#define ES_AUTOVSCROLL 0x0040
#define ES_AUTOHSCROLL 0x0080
#define ES_READONLY 0x0800
#define ES_WANTRETURN 0x1000

// EM_GETCHARFORMAT (wParam SCF_SELECTION or SCF_DEFAULT, lParam CHARFORMATW*): the format of the
// selection (of the character after the caret when nothing is selected) or of plain text; the
// mask tells what the selected characters share: CFM_FACE the face, CFM_SIZE the height
// (twips), CFM_BOLD, CFM_ITALIC, CFM_UNDERLINE the effects, CFM_COLOR the colour (CFE_AUTOCOLOR
// for the automatic one). Returns the mask.
// EM_SETCHARFORMAT (wParam SCF_SELECTION or SCF_ALL, lParam CHARFORMATW*): what the mask names
// is given to the selected (all) characters; nothing for an empty selection. TRUE when done.
#define SCF_DEFAULT 0x0000
#define SCF_SELECTION 0x0001
#define SCF_ALL 0x0004
#define CFM_BOLD 0x00000001
#define CFM_ITALIC 0x00000002
#define CFM_UNDERLINE 0x00000004
#define CFM_SIZE 0x80000000
#define CFM_COLOR 0x40000000
#define CFM_FACE 0x20000000
#define CFE_BOLD 0x0001
#define CFE_ITALIC 0x0002
#define CFE_UNDERLINE 0x0004
#define CFE_AUTOCOLOR 0x40000000
struct CHARFORMATW
{
    UINT cbSize;
    DWORD dwMask;
    DWORD dwEffects;
    LONG yHeight;
    LONG yOffset;
    COLORREF crTextColor;
    BYTE bCharSet;
    BYTE bPitchAndFamily;
    wchar_t szFaceName[32];
};
typedef CHARFORMATW CHARFORMAT;

// EM_GETPARAFORMAT (lParam PARAFORMAT*): the format of the paragraphs the selection touches; the
// mask tells what they share. EM_SETPARAFORMAT gives them what the mask names. The start
// indent is that of a paragraph's first line, the offset that of its other lines from it
// (twips); numbering PFN_BULLET is bullets. Both answer the mask (TRUE).
#define PFM_STARTINDENT 0x00000001
#define PFM_RIGHTINDENT 0x00000002
#define PFM_OFFSET 0x00000004
#define PFM_ALIGNMENT 0x00000008
#define PFM_NUMBERING 0x00000020
#define PFN_BULLET 1
#define PFA_LEFT 1
#define PFA_RIGHT 2
#define PFA_CENTER 3
#define PFA_JUSTIFY 4
#define MAX_TAB_STOPS 32
struct PARAFORMAT
{
    UINT cbSize;
    DWORD dwMask;
    WORD wNumbering;
    WORD wReserved;
    LONG dxStartIndent;
    LONG dxRightIndent;
    LONG dxOffset;
    WORD wAlignment;
    short cTabCount;
    LONG rgxTabs[MAX_TAB_STOPS];
};

// The effect of a drop (GetDragDropEffect).
#ifndef DROPEFFECT_COPY
#define DROPEFFECT_NONE 0
#define DROPEFFECT_COPY 1
#define DROPEFFECT_MOVE 2
#endif

// The operation a callback is asked about.
#define RECO_PASTE 0x00000000
#define RECO_DROP 0x00000001

// A range of characters; cpMax -1 is the end of the text.
struct CHARRANGE
{
    LONG cpMin;
    LONG cpMax;
};

// EM_FORMATRANGE: the characters drawn into rc (twips) of hdc, measured on hdcTarget; rcPage is
// the whole page.
struct FORMATRANGE
{
    HDC hdc;
    HDC hdcTarget;
    RECT rc;
    RECT rcPage;
    CHARRANGE chrg;
};

// The container's callback of a rich-edit control with embedded objects; the stand-in asks only
// QueryAcceptData, before a paste. Arguments of object types it does not use are opaque here.
class IRichEditOleCallback : public IUnknown
{
public:
    virtual HRESULT GetNewStorage(void** storage) = 0;
    virtual HRESULT GetInPlaceContext(void** frame, void** document, void* frameInfo) = 0;
    virtual HRESULT ShowContainerUI(BOOL show) = 0;
    virtual HRESULT QueryInsertObject(void* clsid, void* storage, LONG cp) = 0;
    virtual HRESULT DeleteObject(void* object) = 0;
    // S_OK takes the data: in *format, or (0) in the control's own choice; anything else pastes
    // nothing. The callback is handed a reference of its own to the data object and releases it.
    virtual HRESULT QueryAcceptData(IDataObject* dataObject, CLIPFORMAT* format, DWORD reco, BOOL really,
                                    HGLOBAL metaPict) = 0;
    virtual HRESULT ContextSensitiveHelp(BOOL enterMode) = 0;
    virtual HRESULT GetClipboardData(CHARRANGE* range, DWORD reco, void** dataObject) = 0;
    virtual HRESULT GetDragDropEffect(BOOL drag, DWORD keyState, DWORD* effect) = 0;
    virtual HRESULT GetContextMenu(WORD selectionType, void* object, CHARRANGE* selection, void** menu) = 0;
};
extern const IID IID_IRichEditOleCallback;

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
// streamed. Text streamed in has its line ends ("\r\n", "\n") made "\r".
// EM_EXSETSEL (lParam CHARRANGE*) selects, EM_EXGETSEL gives the selection; EM_REPLACESEL
// (lParam the text) replaces the selection with text in the format of its first character
// (of the one before an empty selection) and leaves the caret after it.
// EM_SETTARGETDEVICE (wParam the device, lParam the line width) and EM_SETOLECALLBACK (lParam
// the callback) are kept: TRUE. EM_SETOPTIONS (wParam ECOOP_*, lParam ECO_*) keeps the options
// and answers them, as EM_GETOPTIONS does.
// Editing: WM_CHAR types at the selection (Backspace, Return as "\r", Tab; nothing on a
// read-only control); WM_KEYDOWN takes Delete, the arrows, Home, End and with Ctrl "Z" (undo),
// "X", "C", "V" and "A". WM_CUT and WM_COPY put the selection on the clipboard as "Rich Text
// Format", CF_UNICODETEXT and CF_TEXT; WM_CLEAR deletes it. Every change but a stream or a text set is
// undoable (EM_CANUNDO, EM_UNDO, WM_UNDO; EM_REPLACESEL only with wParam TRUE, else the undo
// steps are dropped). A change sets the modified flag (EM_GETMODIFY, EM_SETMODIFY; a stream in
// clears it) and, with ENM_CHANGE in the event mask (EM_SETEVENTMASK answers the old mask),
// sends EN_CHANGE to the parent; streaming in and setting the text send it too. EM_SETSEL and
// EM_GETSEL select as an edit control does. WM_PAINT draws the document as EM_FORMATRANGE
// would, on the window's colour (the button face while disabled or read-only).
// EM_CANPASTE (wParam a format, 0 any): TRUE when the clipboard holds a format the control can
// paste: "Rich Text Format", CF_UNICODETEXT or CF_TEXT, and with an OLE callback the pictures
// CF_ENHMETAFILE and CF_DIB. WM_PASTE (EM_PASTESPECIAL: wParam the format) asks the callback's
// QueryAcceptData, then replaces the selection with the first of those formats the clipboard
// holds (the one asked for or accepted): RTF and text as formatted text, a picture as one
// object character U+FFFC that carries it; a picture that is not sound pastes nothing.
// EM_FORMATRANGE (wParam non-zero to draw, lParam FORMATRANGE*; null clears the cache and gives
// 0): lays the range out in the fonts of its characters (sizes in points at the device's
// LOGPIXELSY), breaking lines at paragraph ends and between words (inside a word that is wider
// than the rectangle) to the width of rc, each paragraph aligned as its format says, and draws
// it transparently in logical units of hdc (LOGPIXELS per inch) from the top of rc while whole
// lines fit; a picture's object character is its picture, as large as its pixels at 96 per inch,
// standing on the line's base. Answers the index after the last character that fits.
LRESULT CALLBACK RichEditProc(HWND, UINT, WPARAM, LPARAM);
} // namespace ui
