// Rich-edit control of the class library (window class "RichEdit20W").
#pragma once

#include "ui/CWnd.h"
#include "ui/RichEdit.h"

// Wraps the control's messages for streaming, selection, formatting, clipboard and undo. Text,
// selection and formats stay in the control; formatting calls work on the current selection, so
// SetSel comes before them. Structures are passed by address and are read or filled while the call
// runs.
class CRichEditCtrl : public CWnd
{
public:
    using CWnd::Create;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
    {
        return CWnd::Create(L"RichEdit20W", L"", style, rect, parent, id);
    }
    long StreamIn(int format, EDITSTREAM& stream)
    {
        // The control calls the stream's callback repeatedly before this returns, so the stream
        // and whatever its cookie points to need to live only for the call. Failures are reported
        // in the stream's dwError.
        return (long)SendMessage(EM_STREAMIN, format, (LPARAM)&stream);
    }
    long StreamOut(int format, EDITSTREAM& stream)
    {
        return (long)SendMessage(EM_STREAMOUT, format, (LPARAM)&stream);
    }
    BOOL SetTargetDevice(HDC dc, long lineWidth)
    {
        // The line width is in twips. With a null device, width 0 wraps at the window's edge and 1
        // turns wrapping off.
        return (BOOL)SendMessage(EM_SETTARGETDEVICE, (WPARAM)dc, lineWidth);
    }
    void SetSel(CHARRANGE& range) { SendMessage(EM_EXSETSEL, 0, (LPARAM)&range); }
    void SetSel(long start, long end)
    {
        // Start 0 with end -1 selects all the text.
        CHARRANGE range{(LONG)start, (LONG)end};
        SetSel(range);
    }
    void GetSel(CHARRANGE& range) const { SendMessage(EM_EXGETSEL, 0, (LPARAM)&range); }
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE)
    {
        // By default the replacement cannot be undone; pass TRUE to let Undo take it back.
        SendMessage(EM_REPLACESEL, (WPARAM)canUndo, (LPARAM)text);
    }
    // Null clears the control's cache of formatting.
    long FormatRange(FORMATRANGE* range, BOOL display = TRUE)
    {
        return (long)SendMessage(EM_FORMATRANGE, (WPARAM)display, (LPARAM)range);
    }
    // The mask of what the selection's characters share.
    DWORD GetSelectionCharFormat(CHARFORMAT& cf) const
    {
        // The control tells the versions of the structure apart by its size, so this has to be set
        // before sending; callers need not fill it.
        cf.cbSize = sizeof cf;
        return (DWORD)SendMessage(EM_GETCHARFORMAT, SCF_SELECTION, (LPARAM)&cf);
    }
    BOOL SetSelectionCharFormat(CHARFORMAT& cf)
    {
        // Only the fields named in the caller's dwMask are applied; the rest of the formatting
        // stays as it is.
        cf.cbSize = sizeof cf;
        return (BOOL)SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, (LPARAM)&cf);
    }
    // The mask of what the selected paragraphs share.
    DWORD GetParaFormat(PARAFORMAT& pf) const
    {
        pf.cbSize = sizeof pf;
        return (DWORD)SendMessage(EM_GETPARAFORMAT, 0, (LPARAM)&pf);
    }
    BOOL SetParaFormat(PARAFORMAT& pf)
    {
        pf.cbSize = sizeof pf;
        return (BOOL)SendMessage(EM_SETPARAFORMAT, 0, (LPARAM)&pf);
    }
    // Format 0 asks whether any clipboard format can be pasted.
    BOOL CanPaste(UINT format = 0) const { return (BOOL)SendMessage(EM_CANPASTE, format, 0); }
    void Paste() { SendMessage(WM_PASTE, 0, 0); }
    void PasteSpecial(UINT format) { SendMessage(EM_PASTESPECIAL, format, 0); }
    BOOL SetOLECallback(IRichEditOleCallback* callback)
    {
        return (BOOL)SendMessage(EM_SETOLECALLBACK, 0, (LPARAM)callback);
    }
    void Cut() { SendMessage(WM_CUT, 0, 0); }
    void Copy() { SendMessage(WM_COPY, 0, 0); }
    void Clear() { SendMessage(WM_CLEAR, 0, 0); }
    BOOL CanUndo() const { return (BOOL)SendMessage(EM_CANUNDO, 0, 0); }
    BOOL Undo() { return (BOOL)SendMessage(EM_UNDO, 0, 0); }
    BOOL GetModify() const { return (BOOL)SendMessage(EM_GETMODIFY, 0, 0); }
    void SetModify(BOOL modified = TRUE) { SendMessage(EM_SETMODIFY, modified, 0); }
    DWORD GetEventMask() const { return (DWORD)SendMessage(EM_GETEVENTMASK, 0, 0); }
    // Returns the previous mask, so a caller can silence notifications during a change and restore
    // them afterwards.
    DWORD SetEventMask(DWORD mask) { return (DWORD)SendMessage(EM_SETEVENTMASK, 0, mask); }
    UINT GetOptions() const { return (UINT)SendMessage(EM_GETOPTIONS, 0, 0); }
    // The operation says how the flags combine with the present options: ECOOP_SET replaces them,
    // while ECOOP_OR, ECOOP_AND and ECOOP_XOR merge.
    void SetOptions(WORD operation, DWORD flags) { SendMessage(EM_SETOPTIONS, operation, flags); }
};
