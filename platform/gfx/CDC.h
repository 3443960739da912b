// Device context object of the class library: an output handle that it draws on and an
// attribute handle that it asks (the same one unless set apart). Selections and the settings of
// modes and colours go to both handles.
#pragma once

#include "classlib/CObject.h"
#include "classlib/CString.h"
#include "gfx/CBitmap.h"
#include "gfx/CBrush.h"
#include "gfx/CFont.h"
#include "gfx/CPen.h"
#include "gfx/CRgn.h"
#include "gfx/UserDraw.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <type_traits>

class CDC : public CObject
{
    DECLARE_DYNAMIC(CDC)

public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    // Deletes a device context it created or was given by Attach.
    virtual ~CDC();

    // An object for the handle that does not own it, alive until the device context is deleted
    // (or until the next FromHandle after that); null for no handle.
    static CDC* FromHandle(HDC dc);

    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    BOOL Attach(HDC dc);
    HDC Detach();
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }

    // The selected font as a font object of this device context (it does not own the font).
    CFont* GetCurrentFont() const;
    // Returns the font that was selected, as GetCurrentFont gives it.
    CFont* SelectObject(CFont* font);
    // The other selections return the previous object as an object of this device context that
    // does not own its handle.
    CPen* SelectObject(CPen* pen) { return (CPen*)Select<CPen>(pen); }
    CBrush* SelectObject(CBrush* brush) { return (CBrush*)Select<CBrush>(brush); }
    CBitmap* SelectObject(CBitmap* bitmap) { return (CBitmap*)Select<CBitmap>(bitmap); }
    // Copies the region into the clip region; returns the region type.
    int SelectObject(CRgn* region) { return SelectClipRgn(region); }
    CGdiObject* SelectStockObject(int index);
    // How many objects of handles it holds; those of deleted handles go from time to time, so
    // an object of a handle deleted since it was handed out must not be used again.
    size_t GetObjectWrapperCount() const;
    CPen* GetCurrentPen() const { return (CPen*)Wrapper<CPen>(::GetCurrentObject(m_hAttribDC, OBJ_PEN)); }
    CBrush* GetCurrentBrush() const
    {
        return (CBrush*)Wrapper<CBrush>(::GetCurrentObject(m_hAttribDC, OBJ_BRUSH));
    }
    CBitmap* GetCurrentBitmap() const
    {
        return (CBitmap*)Wrapper<CBitmap>(::GetCurrentObject(m_hAttribDC, OBJ_BITMAP));
    }

    BOOL GetTextMetrics(TEXTMETRICW* metrics) const { return ::GetTextMetricsW(m_hAttribDC, metrics); }
    CSize GetTextExtent(LPCTSTR text, int count) const;
    CSize GetTextExtent(const CString& text) const { return GetTextExtent(text, text.GetLength()); }
    BOOL TextOut(int x, int y, LPCTSTR text, int count) { return ::TextOutW(m_hDC, x, y, text, count); }
    BOOL TextOut(int x, int y, const CString& text) { return TextOut(x, y, text, text.GetLength()); }
    BOOL ExtTextOut(int x, int y, UINT options, const RECT* rect, LPCTSTR text, UINT count,
                    const int* advances)
    {
        return ::ExtTextOutW(m_hDC, x, y, options, rect, text, count, advances);
    }
    UINT GetTextAlign() const { return ::GetTextAlign(m_hAttribDC); }
    UINT SetTextAlign(UINT align) { return Both(::SetTextAlign, align); }

    int GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hAttribDC, index); }
    // The mapping mode of both handles; conversions ask the attribute handle.
    int SetMapMode(int mode) { return Both(::SetMapMode, mode); }
    int GetMapMode() const { return ::GetMapMode(m_hAttribDC); }
    // The page mapping of both handles; the previous values of the attribute handle.
    CPoint SetViewportOrg(int x, int y) { return BothMapping<POINT, CPoint>(::SetViewportOrgEx, x, y); }
    CPoint SetViewportOrg(POINT p) { return SetViewportOrg(p.x, p.y); }
    CPoint SetWindowOrg(int x, int y) { return BothMapping<POINT, CPoint>(::SetWindowOrgEx, x, y); }
    CSize SetWindowExt(int cx, int cy) { return BothMapping<SIZE, CSize>(::SetWindowExtEx, cx, cy); }
    CSize SetWindowExt(SIZE s) { return SetWindowExt(s.cx, s.cy); }
    CSize SetViewportExt(int cx, int cy) { return BothMapping<SIZE, CSize>(::SetViewportExtEx, cx, cy); }
    CSize SetViewportExt(SIZE s) { return SetViewportExt(s.cx, s.cy); }
    CPoint GetViewportOrg() const
    {
        POINT p{0, 0};
        ::GetViewportOrgEx(m_hAttribDC, &p);
        return CPoint(p.x, p.y);
    }
    CPoint GetWindowOrg() const
    {
        POINT p{0, 0};
        ::GetWindowOrgEx(m_hAttribDC, &p);
        return CPoint(p.x, p.y);
    }
    CSize GetWindowExt() const
    {
        SIZE s{0, 0};
        ::GetWindowExtEx(m_hAttribDC, &s);
        return CSize(s.cx, s.cy);
    }
    CSize GetViewportExt() const
    {
        SIZE s{0, 0};
        ::GetViewportExtEx(m_hAttribDC, &s);
        return CSize(s.cx, s.cy);
    }
    void DPtoLP(POINT* points, int count = 1) const { ::DPtoLP(m_hAttribDC, points, count); }
    void LPtoDP(POINT* points, int count = 1) const { ::LPtoDP(m_hAttribDC, points, count); }
    // Sizes convert as lengths: never negative.
    void DPtoLP(SIZE* size) const { ConvertSize(size, ::DPtoLP); }
    void LPtoDP(SIZE* size) const { ConvertSize(size, ::LPtoDP); }
    int SetBkMode(int mode) { return Both(::SetBkMode, mode); }
    int GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
    COLORREF SetBkColor(COLORREF colour) { return Both(::SetBkColor, colour); }
    COLORREF GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
    COLORREF SetTextColor(COLORREF colour) { return Both(::SetTextColor, colour); }
    COLORREF GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
    int SetROP2(int rop) { return Both(::SetROP2, rop); }
    int GetROP2() const { return ::GetROP2(m_hAttribDC); }
    int SetPolyFillMode(int mode) { return Both(::SetPolyFillMode, mode); }
    int GetPolyFillMode() const { return ::GetPolyFillMode(m_hAttribDC); }
    int SetArcDirection(int direction) { return Both(::SetArcDirection, direction); }
    int GetArcDirection() const { return ::GetArcDirection(m_hAttribDC); }
    int SetStretchBltMode(int mode) { return Both(::SetStretchBltMode, mode); }
    int GetStretchBltMode() const { return ::GetStretchBltMode(m_hAttribDC); }

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
    CPoint GetCurrentPosition() const;
    BOOL LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }
    BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
    BOOL Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
    BOOL Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }
    BOOL Rectangle(int left, int top, int right, int bottom)
    {
        return ::Rectangle(m_hDC, left, top, right, bottom);
    }
    BOOL Rectangle(LPCRECT r) { return Rectangle(r->left, r->top, r->right, r->bottom); }
    BOOL Ellipse(int left, int top, int right, int bottom)
    {
        return ::Ellipse(m_hDC, left, top, right, bottom);
    }
    BOOL Ellipse(LPCRECT r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
    BOOL Arc(int left, int top, int right, int bottom, int x1, int y1, int x2, int y2)
    {
        return ::Arc(m_hDC, left, top, right, bottom, x1, y1, x2, y2);
    }
    BOOL Arc(LPCRECT r, POINT start, POINT end)
    {
        return Arc(r->left, r->top, r->right, r->bottom, start.x, start.y, end.x, end.y);
    }
    COLORREF SetPixel(int x, int y, COLORREF colour) { return ::SetPixel(m_hDC, x, y, colour); }
    COLORREF SetPixel(POINT point, COLORREF colour) { return SetPixel(point.x, point.y, colour); }
    BOOL SetPixelV(int x, int y, COLORREF colour) { return ::SetPixelV(m_hDC, x, y, colour); }
    COLORREF GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
    COLORREF GetPixel(POINT point) const { return GetPixel(point.x, point.y); }
    void FillRect(LPCRECT rect, CBrush* brush) { ::FillRect(m_hDC, rect, brush ? (HBRUSH)*brush : nullptr); }
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop)
    {
        return ::PatBlt(m_hDC, x, y, width, height, rop);
    }
    void InvertRect(LPCRECT rect) { ::InvertRect(m_hDC, rect); }
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource, DWORD rop)
    {
        return ::BitBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, xSource, ySource, rop);
    }
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSource, int ySource,
                    int widthSource, int heightSource, DWORD rop)
    {
        return ::StretchBlt(m_hDC, x, y, width, height, source ? source->m_hDC : nullptr, xSource, ySource,
                            widthSource, heightSource, rop);
    }

    // Drawing of the window layer (gfx/UserDraw.h).
    int DrawText(LPCTSTR text, int count, LPRECT rect, UINT format)
    {
        return ::DrawTextW(m_hDC, text, count, rect, format);
    }
    int DrawText(const CString& text, LPRECT rect, UINT format)
    {
        return DrawText(text.GetString(), text.GetLength(), rect, format);
    }
    void DrawFocusRect(LPCRECT rect) { ::DrawFocusRect(m_hDC, rect); }
    BOOL DrawFrameControl(LPRECT rect, UINT type, UINT state)
    {
        return ::DrawFrameControl(m_hDC, rect, type, state);
    }
    BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags) { return ::DrawEdge(m_hDC, rect, edge, flags); }
    BOOL DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }
    BOOL DrawIcon(POINT point, HICON icon) { return DrawIcon(point.x, point.y, icon); }
    BOOL DrawState(CPoint point, CSize size, HICON icon, UINT flags, HBRUSH brush = nullptr)
    {
        return ::DrawStateW(m_hDC, brush, nullptr, (LPARAM)icon, 0, point.x, point.y, size.cx, size.cy,
                            flags | DST_ICON);
    }
    BOOL DrawState(CPoint point, CSize size, HICON icon, UINT flags, CBrush* brush)
    {
        return DrawState(point, size, icon, flags, brush ? (HBRUSH)*brush : nullptr);
    }
    // Fills the rectangle with the colour, which becomes the background colour.
    void FillSolidRect(LPCRECT rect, COLORREF colour)
    {
        ::SetBkColor(m_hDC, colour);
        ::ExtTextOutW(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
    }
    void FillSolidRect(int x, int y, int width, int height, COLORREF colour)
    {
        RECT r{x, y, x + width, y + height};
        FillSolidRect(&r, colour);
    }

    // Saves the state of the output handle (and of the attribute handle when it is another); the
    // level to restore, 0 on failure. RestoreDC takes that level or a negative one, and gives the
    // same to the attribute handle.
    int SaveDC()
    {
        const int level = ::SaveDC(m_hDC);
        if (m_hAttribDC && m_hAttribDC != m_hDC) ::SaveDC(m_hAttribDC);
        return level;
    }
    BOOL RestoreDC(int level)
    {
        if (m_hAttribDC && m_hAttribDC != m_hDC) ::RestoreDC(m_hAttribDC, level);
        return ::RestoreDC(m_hDC, level);
    }

    // Null removes the clip region.
    int SelectClipRgn(CRgn* region) { return ::SelectClipRgn(m_hDC, region ? (HRGN)*region : nullptr); }
    int GetClipBox(LPRECT box) const { return ::GetClipBox(m_hDC, box); }
    BOOL PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
    BOOL PtVisible(POINT point) const { return PtVisible(point.x, point.y); }
    BOOL RectVisible(LPCRECT rect) const { return ::RectVisible(m_hDC, rect); }

    HDC m_hDC = nullptr;
    HDC m_hAttribDC = nullptr;

    // Selects into the output handle and the attribute handle; the attribute handle's previous
    // object.
    HGDIOBJ SelectBoth(HGDIOBJ object);

private:
    // Sets the output handle and the attribute handle; the attribute handle's previous value.
    template <class T, class R> R Both(R (*set)(HDC, T), T value)
    {
        R previous = set(m_hDC, value);
        if (m_hAttribDC && m_hAttribDC != m_hDC) previous = set(m_hAttribDC, value);
        return previous;
    }
    template <class T, class R> R BothMapping(BOOL (*set)(HDC, int, int, T*), int x, int y)
    {
        T previous{};
        set(m_hDC, x, y, &previous);
        if (m_hAttribDC && m_hAttribDC != m_hDC) set(m_hAttribDC, x, y, &previous);
        return R(previous);
    }
    void ConvertSize(SIZE* size, BOOL (*convert)(HDC, POINT*, int)) const
    {
        POINT points[2] = {{0, 0}, {size->cx, size->cy}};
        convert(m_hAttribDC, points, 2);
        size->cx = std::abs(points[1].x - points[0].x);
        size->cy = std::abs(points[1].y - points[0].y);
    }

    CFont* FontObject(HGDIOBJ font) const;
    // An object of this device context for the handle, which it does not own. It is made in
    // the platform library (kind OBJ_PEN, OBJ_BRUSH or OBJ_BITMAP), never in the module that
    // asks, so that a device context kept to the end of the process does not outlive the code
    // of its objects when that module is unloaded.
    CGdiObject* WrapperVrste(HGDIOBJ handle, int vrsta) const;
    template <class T> CGdiObject* Wrapper(HGDIOBJ handle) const
    {
        if constexpr (std::is_same_v<T, CPen>)
            return WrapperVrste(handle, OBJ_PEN);
        else if constexpr (std::is_same_v<T, CBrush>)
            return WrapperVrste(handle, OBJ_BRUSH);
        else
        {
            static_assert(std::is_same_v<T, CBitmap>, "a pen, brush or bitmap");
            return WrapperVrste(handle, OBJ_BITMAP);
        }
    }
    template <class T> CGdiObject* Select(CGdiObject* object)
    {
        return object ? Wrapper<T>(SelectBoth(object->m_hObject)) : nullptr;
    }

    mutable std::map<HGDIOBJ, std::unique_ptr<CFont>> m_fonts;
    mutable std::map<HGDIOBJ, std::unique_ptr<CGdiObject>> m_objects;
    // The sizes of the two maps at which their objects of deleted handles go.
    mutable size_t m_nFontSweep = 64, m_nObjectSweep = 64;
};
