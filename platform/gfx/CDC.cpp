/*
 * Keeps the two handles of a device context together and turns the raw handles that the platform
 * returns into objects. A selection goes through SelectBoth, and the previous handle it returns is
 * looked up in one of two maps, for fonts or for the other kinds, where an object is made on first
 * use. Those objects only borrow their handles, so they are detached before they leave the maps.
 */
#include "gfx/CDC.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

IMPLEMENT_DYNAMIC(CDC, CObject)

HGDIOBJ CDC::SelectBoth(HGDIOBJ object)
{
    HGDIOBJ previous = ::SelectObject(m_hDC, object);
    // With a separate attribute handle its previous object replaces the first result, which agrees
    // with GetCurrentFont, as that asks the attribute handle too.
    if (m_hAttribDC && m_hAttribDC != m_hDC) previous = ::SelectObject(m_hAttribDC, object);
    return previous;
}

CDC* CDC::FromHandle(HDC dc)
{
    if (!dc) return nullptr;
    static std::mutex mutex;
    static std::map<HDC, std::unique_ptr<CDC>> temporary;
    // The map is shared by all threads, so the lock covers both the sweep and the lookup.
    std::lock_guard lock(mutex);
    // Objects of deleted device contexts go (handles are never reused).
    for (auto it = temporary.begin(); it != temporary.end();)
        if (it->first != dc && GetObjectType(it->first) == 0)
        {
            // Without Detach the destructor of the erased object would call DeleteDC on a handle
            // it does not own.
            it->second->Detach();
            it = temporary.erase(it);
        }
        else
            ++it;
    std::unique_ptr<CDC>& object = temporary[dc];
    if (!object)
    {
        object = std::make_unique<CDC>();
        object->m_hDC = object->m_hAttribDC = dc;
    }
    return object.get();
}

CDC::~CDC()
{
    // Detached first, since the maps are destroyed after this body and their objects would
    // otherwise delete fonts, pens, brushes and bitmaps that belong to others.
    for (auto& [handle, font] : m_fonts)
        font->Detach();
    for (auto& [handle, object] : m_objects)
        object->Detach();
    DeleteDC();
}

BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    if (m_hDC) return FALSE;
    return Attach(::CreateCompatibleDC(dc ? dc->m_hDC : nullptr));
}

BOOL CDC::DeleteDC()
{
    return m_hDC ? ::DeleteDC(Detach()) : FALSE;
}

BOOL CDC::Attach(HDC dc)
{
    if (m_hDC || !dc) return FALSE;
    m_hDC = m_hAttribDC = dc;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC dc = m_hDC;
    m_hDC = m_hAttribDC = nullptr;
    return dc;
}

namespace
{
// The objects of deleted handles go once the map has doubled since the last sweep: a device
// context kept for many drawing passes, each making its own fonts and pens, keeps only those
// still alive (handles are never reused).
template <class Map> void SweepDeleted(Map& objects, size_t& sweepAt)
{
    if (objects.size() < sweepAt) return;
    for (auto it = objects.begin(); it != objects.end();)
        if (GetObjectType(it->first) == 0)
        {
            it->second->Detach();
            it = objects.erase(it);
        }
        else
            ++it;
    // With 40 objects left the next sweep comes at 80, with 20 left at 64, so the cost of sweeping
    // stays small per added object.
    sweepAt = std::max<size_t>(64, 2 * objects.size());
}
} // namespace

size_t CDC::GetObjectWrapperCount() const
{
    return m_fonts.size() + m_objects.size();
}

CFont* CDC::FontObject(HGDIOBJ font) const
{
    if (!font) return nullptr;
    // Only a handle not yet in the map can start a sweep; asking again for a known one returns the
    // same object.
    if (!m_fonts.count(font)) SweepDeleted(m_fonts, m_nFontSweep);
    std::unique_ptr<CFont>& object = m_fonts[font];
    if (!object)
    {
        object = std::make_unique<CFont>();
        object->m_hObject = (HFONT)font;
    }
    return object.get();
}

CGdiObject* CDC::WrapperVrste(HGDIOBJ handle, int vrsta) const
{
    if (!handle) return nullptr;
    if (!m_objects.count(handle)) SweepDeleted(m_objects, m_nObjectSweep);
    std::unique_ptr<CGdiObject>& object = m_objects[handle];
    if (!object)
    {
        // The kind counts only when the object is made. It must match the handle, because callers
        // in the header cast the result to CPen, CBrush or CBitmap.
        if (vrsta == OBJ_PEN)
            object = std::make_unique<CPen>();
        else if (vrsta == OBJ_BRUSH)
            object = std::make_unique<CBrush>();
        else
            object = std::make_unique<CBitmap>();
        object->m_hObject = handle;
    }
    return object.get();
}

CFont* CDC::GetCurrentFont() const
{
    return FontObject(::GetCurrentObject(m_hAttribDC, OBJ_FONT));
}

CFont* CDC::SelectObject(CFont* font)
{
    return FontObject(font ? SelectBoth(font->m_hObject) : nullptr);
}

CGdiObject* CDC::SelectStockObject(int index)
{
    HGDIOBJ stock = ::GetStockObject(index);
    if (!stock) return nullptr;
    HGDIOBJ previous = SelectBoth(stock);
    // Selecting a pen replaces a pen, so the kind of the stock object tells which kind of object
    // the previous handle needs.
    return ::GetObjectType(stock) == OBJ_PEN ? Wrapper<CPen>(previous) : Wrapper<CBrush>(previous);
}

CPoint CDC::MoveTo(int x, int y)
{
    // Starts at zero so that a failed call returns (0, 0).
    POINT previous{0, 0};
    ::MoveToEx(m_hDC, x, y, &previous);
    return previous;
}

CPoint CDC::GetCurrentPosition() const
{
    POINT position{0, 0};
    ::GetCurrentPositionEx(m_hAttribDC, &position);
    return position;
}

CSize CDC::GetTextExtent(LPCTSTR text, int count) const
{
    SIZE size{0, 0};
    ::GetTextExtentPoint32W(m_hAttribDC, text, count, &size);
    return size;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    return dc ? Attach(::CreateCompatibleBitmap(dc->m_hDC, width, height)) : FALSE;
}
