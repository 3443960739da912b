// Drawing of page headers: the header tree of the report settings scaled into a device
// rectangle, each cell's rich text drawn by a rich-edit control with its field codes replaced.
// The rich-edit control lives on a render thread of its own; callers on any thread hand it a
// header with a synchronous message.
#pragma once

#include "classlib/CPoint.h"
#include "classlib/CRect.h"
#include "classlib/CString.h"
#include "classlib/CStringArray.h"
#include "gfxcontext/MappingWorldDevice.h"
#include "ui/CRichEditCtrl.h"
#include "ui/CWinThread.h"
#include "ui/CWnd.h"

#include <cstdint>

class CDC;
class CReportSettings;
class CRepZaglavlje;
class CRepZaglavljeNode;

// One header drawing, made on the caller's stack: it sets the device context's mapping so that
// the header, in pixels of the device's own resolution, fills the target rectangle, and restores
// the mapping when it is destroyed (before the device context is released).
class CRepZaglavljeRenderContext
{
public:
    CRepZaglavljeRenderContext(CDC* dc, const CRect& target, double headerWidth, double headerHeight,
                               CRichEditCtrl* richEdit, CReportSettings* settings);
    ~CRepZaglavljeRenderContext();
    CRepZaglavljeRenderContext(const CRepZaglavljeRenderContext&) = delete;
    CRepZaglavljeRenderContext& operator=(const CRepZaglavljeRenderContext&) = delete;

    void SetPageCount(int count) { m_nPageCount = count; }
    void SetPageNumber(int number) { m_nPageNumber = number; }
    // A _time64 value.
    void SetTime(int64_t time) { m_nTime = time; }
    void SetUserName(const CString& name) { m_strUserName = name; }
    // Cells holding "#p" or "#n" are left out entirely.
    void SetSkipPageFields(bool skip) { m_bSkipPageFields = skip; }

    CDC* GetDC() const { return m_pDC; }
    void SetDC(CDC* dc) { m_pDC = dc; }
    CRichEditCtrl* GetRichEdit() const { return m_pRichEdit; }
    void SetRichEdit(CRichEditCtrl* richEdit) { m_pRichEdit = richEdit; }
    CReportSettings* GetSettings() const { return m_pSettings; }
    // 0, 0, W, H: the header in the device's pixels.
    const CRect& GetLogicalRect() const { return m_logicalRect; }
    int GetPageCount() const { return m_nPageCount; }
    int GetPageNumber() const { return m_nPageNumber; }
    int64_t GetTime() const { return m_nTime; }
    const CString& GetUserName() const { return m_strUserName; }
    bool GetSkipPageFields() const { return m_bSkipPageFields; }
    double GetTwipsPerPixelX() const { return m_dTwipsPerPixelX; }
    double GetTwipsPerPixelY() const { return m_dTwipsPerPixelY; }

    // Draws the header with the context's control (a control of the calling thread).
    void Render(const CRepZaglavlje& header);

    // The expansion of a field code at the start of text (compared without case), false when
    // none starts there; length receives the code's length.
    bool ExpandFieldCode(const wchar_t* text, CString& expansion, int& length) const;
    // Replaces the field codes in the control's text.
    void ReplaceFieldCodes(CRichEditCtrl& ctrl) const;
    // Whether the text holds the code "#p" or "#n".
    static bool HasPageField(const CString& text);
    // The drawing's path without extension: only its name ("#f") or the whole path ("#g").
    static CString PathWithoutExtension(const CString& path, bool nameOnly);

private:
    void RenderContents(const CRepZaglavljeNode* node);
    void RenderBorders(const CRepZaglavljeNode* node);

    CDC* m_pDC = nullptr;
    CPoint m_oldViewportOrg;
    CSize m_oldWindowExt;
    CSize m_oldViewportExt;
    int m_nOldMapMode = 0;
    CRichEditCtrl* m_pRichEdit = nullptr;
    double m_dTwipsPerPixelX = 15;
    double m_dTwipsPerPixelY = 15;
    double m_dHeaderWidth = 0;
    double m_dHeaderHeight = 0;
    int m_nPageCount = 1;
    int m_nPageNumber = 1;
    int64_t m_nTime = 0;
    CString m_strUserName;
    bool m_bSkipPageFields = false;
    CReportSettings* m_pSettings = nullptr;
    CMappingWorldDevice m_mapping;
    CRect m_logicalRect;
};

// The rich-edit control of the render thread; constructing one installs the settings' test of
// rich-edit windows.
class CRichEditCtrlForZaglavljeRender : public CRichEditCtrl
{
public:
    CRichEditCtrlForZaglavljeRender();
    // Unicode windows of the class "RichEdit20W".
    static bool IsRichEditWnd(HWND window);

protected:
    int OnCreate(LPCREATESTRUCT cs) override;
    void PreSubclassWindow() override;

private:
    // The container's callback: it embeds nothing.
    class XRichEditOleCallback : public IRichEditOleCallback
    {
    public:
        HRESULT QueryInterface(REFIID iid, void** object) override;
        ULONG AddRef() override { return 1; }
        ULONG Release() override { return 1; }
        HRESULT GetNewStorage(void** storage) override;
        HRESULT GetInPlaceContext(void**, void**, void*) override { return E_NOTIMPL; }
        HRESULT ShowContainerUI(BOOL) override { return E_NOTIMPL; }
        HRESULT QueryInsertObject(void*, void*, LONG) override { return S_OK; }
        HRESULT DeleteObject(void*) override { return S_OK; }
        HRESULT QueryAcceptData(IDataObject* data, CLIPFORMAT*, DWORD, BOOL, HGLOBAL) override
        {
            if (data) data->Release();
            return E_NOTIMPL;
        }
        HRESULT ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
        HRESULT GetClipboardData(CHARRANGE*, DWORD, void**) override { return E_NOTIMPL; }
        HRESULT GetDragDropEffect(BOOL, DWORD, DWORD*) override { return S_OK; }
        HRESULT GetContextMenu(WORD, void*, CHARRANGE*, void**) override { return E_NOTIMPL; }
    };

    void InstallOleCallback();

    XRichEditOleCallback m_xRichEditOleCallback;
};

// The hidden main window of the render thread, owner of its rich-edit control.
class CRepZaglavljeRenderDummyWnd : public CWnd
{
public:
    // The hidden window "RepRenderDummy"; false when it or its control cannot be made.
    BOOL CreateDummy();
    CRichEditCtrlForZaglavljeRender& GetRichEdit() { return m_richEdit; }

protected:
    // WM_USER + 1 (wParam the report settings, lParam the render context) draws the header.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    int OnCreate(LPCREATESTRUCT cs) override;
    // Ends the thread's loop; the object deletes itself.
    void OnNcDestroy() override;
    void PostNcDestroy() override;

private:
    CRichEditCtrlForZaglavljeRender m_richEdit;
};

// The thread that draws headers: it deletes itself when it ends.
class CRepZaglavljeRenderThread : public CWinThread
{
    DECLARE_DYNCREATE(CRepZaglavljeRenderThread)

public:
    static constexpr UINT kRenderMessage = WM_USER + 1;

    CRepZaglavljeRenderThread();
    ~CRepZaglavljeRenderThread() override;

    // Makes the hidden main window, then sets the ready event.
    BOOL InitInstance() override;
    // Set once the hidden window exists (or could not be made).
    HANDLE GetReadyEvent() const { return m_hReady; }
    // Draws the settings' header through the context on this thread; the caller waits.
    void RenderHeader(CReportSettings* settings, CRepZaglavljeRenderContext* context);

    // A new thread, begun through its run-time class and returned once its window exists (after
    // the ready event); null when it cannot start.
    static CRepZaglavljeRenderThread* Start();
    // Takes the thread's handle, sends WM_CLOSE to its window and waits for the thread's end;
    // the thread object is gone then.
    void Stop();

private:
    HANDLE m_hReady = nullptr;
    bool m_bFailed = false;
};

// The six field codes of header cells and their translated descriptions, in order.
void FillHeaderFieldCodes(CStringArray& codes, CStringArray& descriptions);
