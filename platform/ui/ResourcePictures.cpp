/*
 * Stores icons and bitmaps per module and makes icon and bitmap handles from them on request. The
 * Register functions fill the tables with checked copies or drawers; FindResourceW, LoadImageW and
 * AfxFindResourceHandle read them through Lookup. Loads with LR_SHARED are remembered by module,
 * type, id and size, so a repeated load gets the same handle while it is alive. The picture tables
 * and the shared handles are guarded by gMutex; dialog templates are kept elsewhere and are merely
 * looked up here.
 */
#include "gfx/CBitmap.h"
#include "ui/DialogTemplate.h"
#include "ui/Pictures.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
struct IconImage
{
    int size;
    std::vector<BYTE> rgba;
};

struct Bitmap
{
    int width;
    int height;
    int bitsPerPixel;
    std::vector<BYTE> bits;
    // Set until the bits are drawn.
    std::vector<BYTE> (*draw)(UINT id) = nullptr;
};

// The length of the bits of a bitmap of that size and depth; 0 when it cannot be stored.
size_t BitmapBytes(int width, int height, int bitsPerPixel)
{
    if (width < 1 || height < 1 || width > ui::kMaxBitmapSide || height > ui::kMaxBitmapSide) return 0;
    // Rows are packed without padding between them: 10 by 4 pixels take 120 bytes at 24 bits, and
    // 2 * 4 = 8 bytes at 1 bit. Any other depth gives 0, which the callers take as a refusal.
    return bitsPerPixel == 24  ? (size_t)width * height * 3
           : bitsPerPixel == 1 ? (size_t)(width + 7) / 8 * height
                               : 0;
}

struct ModulePictures
{
    HINSTANCE module;
    std::map<UINT, std::vector<IconImage>> icons;
    std::map<UINT, Bitmap> bitmaps;
};

// The tables are kept to the end of the process: the pictures are not freed one by one at exit.
struct STables
{
    std::vector<ModulePictures> modules; // in registration order
    // Shared loads: module, type, id, width, height.
    std::map<std::tuple<HINSTANCE, UINT, UINT, int, int>, HANDLE> shared;
};
STables& Tables()
{
    static auto* tables = new STables;
    return *tables;
}

// Recursive because LoadImageW holds it while Lookup takes it again on the same thread.
std::recursive_mutex gMutex;

// The caller holds gMutex. The pointer lasts until a module is added or removed, since the modules
// lie in a vector.
ModulePictures* Find(HINSTANCE module)
{
    for (ModulePictures& m : Tables().modules)
        if (m.module == module) return &m;
    return nullptr;
}

// A new module goes to the end, which keeps the registration order that AfxFindResourceHandle
// searches in.
ModulePictures& Table(HINSTANCE module)
{
    if (ModulePictures* m = Find(module)) return *m;
    std::vector<ModulePictures>& modules = Tables().modules;
    modules.push_back(ModulePictures{module, {}, {}});
    return modules.back();
}

// The id of an integer resource name; false for a named one.
bool IdOf(LPCWSTR name, UINT& id)
{
    if (!name || !IS_INTRESOURCE(name)) return false;
    id = (UINT)(ULONG_PTR)name;
    return true;
}

enum class Kind
{
    Icon,
    Bitmap,
    Dialog,
    None
};

// Types are compared as the integer pointers of the RT_ constants; a type given as a string comes
// out as None.
Kind KindOf(LPCWSTR type)
{
    if (type == RT_GROUP_ICON || type == RT_ICON) return Kind::Icon;
    if (type == RT_BITMAP) return Kind::Bitmap;
    if (type == RT_DIALOG) return Kind::Dialog;
    return Kind::None;
}

// The stored resource as a token, or null.
const void* Lookup(HINSTANCE module, UINT id, Kind kind)
{
    if (kind == Kind::Dialog) return ui::FindDialogTemplateIn(module, (int)id);
    std::lock_guard lock(gMutex);
    ModulePictures* m = Find(module);
    if (!m) return nullptr;
    if (kind == Kind::Icon)
    {
        auto it = m->icons.find(id);
        return it == m->icons.end() ? nullptr : &it->second;
    }
    if (kind == Kind::Bitmap)
    {
        auto it = m->bitmaps.find(id);
        if (it == m->bitmaps.end()) return nullptr;
        Bitmap& b = it->second;
        if (b.draw)
        {
            // A drawn bitmap gets its bits at the first lookup. The pointer is cleared before the
            // drawer is called, so it runs once, and it runs with gMutex held. Bits of the wrong
            // length remove the entry, and the id is not found from then on.
            b.bits = std::exchange(b.draw, nullptr)(id);
            if (b.bits.size() != BitmapBytes(b.width, b.height, b.bitsPerPixel))
            {
                m->bitmaps.erase(it);
                return nullptr;
            }
        }
        // The token points into the table itself, so it stands for the entry until the module is
        // unregistered.
        return &b;
    }
    return nullptr;
}

HICON MakeIcon(const std::vector<IconImage>& group, int width, int height)
{
    if (group.empty()) return nullptr;
    // Without a full size the first registered image is given as it is.
    if (width <= 0 || height <= 0)
        return gfx::CreateIconRgba(group[0].size, group[0].size, group[0].rgba.data());
    // The image of that size, else the nearest, scaled.
    const IconImage* best = &group[0];
    // Nearness is judged by width alone, and a tie keeps the earlier image: with 16 and 48
    // registered in that order, a request for 32 scales the 16.
    for (const IconImage& image : group)
        if (std::abs(image.size - width) < std::abs(best->size - width)) best = &image;
    if (best->size == width && best->size == height)
        return gfx::CreateIconRgba(width, height, best->rgba.data());
    width = std::min(width, gfx::kMaxIconSide);
    height = std::min(height, gfx::kMaxIconSide);
    std::vector<BYTE> scaled((size_t)width * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            // Nearest pixel scaling: from 16 to 32 pixels, column 5 reads source column 5 * 16 /
            // 32 = 2.
            const BYTE* p =
                &best->rgba[((size_t)(y * best->size / height) * best->size + x * best->size / width) * 4];
            std::copy(p, p + 4, &scaled[((size_t)y * width + x) * 4]);
        }
    return gfx::CreateIconRgba(width, height, scaled.data());
}

HBITMAP MakeBitmap(const Bitmap& b)
{
    // CreateBitmap takes rows padded to 2 bytes: blue, green, red, or bits from the high bit.
    if (b.bitsPerPixel == 1)
    {
        // The stored rows end at a whole byte, the rows handed on at an even one: 17 pixels are 3
        // bytes in the table and 4 here, the last one left zero.
        const int from = (b.width + 7) / 8, to = (b.width + 15) / 16 * 2;
        std::vector<BYTE> rows((size_t)to * b.height);
        for (int y = 0; y < b.height; ++y)
            std::copy_n(&b.bits[(size_t)y * from], from, &rows[(size_t)y * to]);
        return CreateBitmap(b.width, b.height, 1, 1, rows.data());
    }
    // Three pixels are 9 bytes, rounded up to 10.
    const int to = (b.width * 3 + 1) / 2 * 2;
    std::vector<BYTE> rows((size_t)to * b.height);
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
        {
            const BYTE* p = &b.bits[((size_t)y * b.width + x) * 3];
            BYTE* q = &rows[(size_t)y * to + x * 3];
            // The table holds red, green, blue, so the outer two change places.
            q[0] = p[2], q[1] = p[1], q[2] = p[0];
        }
    return CreateBitmap(b.width, b.height, 1, 24, rows.data());
}

// Whether a shared handle still stands for what it was loaded as.
bool Alive(HANDLE handle, UINT type)
{
    // A holder of a shared handle may have deleted it, so the handle is asked about before it is
    // given out again.
    SIZE size;
    return type == IMAGE_ICON ? gfx::GetIconSize((HICON)handle, size) : GetObjectType(handle) == OBJ_BITMAP;
}
} // namespace

HRSRC FindResourceW(HINSTANCE module, LPCWSTR name, LPCWSTR type)
{
    UINT id;
    if (!IdOf(name, id)) return nullptr;
    return (HRSRC)Lookup(module, id, KindOf(type));
}

HANDLE LoadImageW(HINSTANCE module, LPCWSTR name, UINT type, int width, int height, UINT flags)
{
    UINT id;
    if (!IdOf(name, id) || (type != IMAGE_ICON && type != IMAGE_BITMAP)) return nullptr;
    if (type == IMAGE_ICON && width <= 0 && height <= 0 && (flags & LR_DEFAULTSIZE)) width = height = 32;
    // One missing side is taken from the other, so 0 by 16 becomes 16 by 16. Both missing without
    // LR_DEFAULTSIZE stay as they are, and MakeIcon then gives the first image's own size.
    if (type == IMAGE_ICON && (width <= 0) != (height <= 0)) width = height = std::max(width, height);
    std::lock_guard lock(gMutex);
    // Made after the sizes are settled, so that requests meaning the same icon size share one
    // entry.
    auto key = std::make_tuple(module, type, id, width, height);
    if (flags & LR_SHARED)
        if (auto it = Tables().shared.find(key); it != Tables().shared.end() && Alive(it->second, type))
            return it->second;
    HANDLE made = nullptr;
    if (type == IMAGE_ICON)
    {
        if (auto* group = (const std::vector<IconImage>*)Lookup(module, id, Kind::Icon))
            made = MakeIcon(*group, width, height);
    }
    else if (auto* bitmap = (const Bitmap*)Lookup(module, id, Kind::Bitmap))
        made = MakeBitmap(*bitmap);
    // Replaces the entry of a handle that is no longer alive. A handle loaded without LR_SHARED is
    // not remembered here.
    if (made && (flags & LR_SHARED)) Tables().shared[key] = made;
    return made;
}

HICON LoadIconW(HINSTANCE module, LPCWSTR name)
{
    return (HICON)LoadImageW(module, name, IMAGE_ICON, 32, 32, LR_SHARED);
}

HBITMAP LoadBitmapW(HINSTANCE module, LPCWSTR name)
{
    return (HBITMAP)LoadImageW(module, name, IMAGE_BITMAP, 0, 0, 0);
}

HINSTANCE AfxFindResourceHandle(LPCWSTR name, LPCWSTR type)
{
    UINT id;
    Kind kind = KindOf(type);
    if (!IdOf(name, id) || kind == Kind::None) return nullptr;
    // The module on top of the resource stack goes first; the others follow only when it lacks the
    // id.
    if (ui::ResourceModuleDepth() > 0 && Lookup(ui::ResourceModuleTop(), id, kind))
        return ui::ResourceModuleTop();
    std::vector<HINSTANCE> modules;
    if (kind == Kind::Dialog)
        modules = ui::DialogTemplateModules();
    else
    {
        // The modules are copied under the lock and searched after it is released; Lookup takes
        // the lock for itself.
        std::lock_guard lock(gMutex);
        for (const ModulePictures& m : Tables().modules)
            modules.push_back(m.module);
    }
    for (HINSTANCE module : modules)
        if (Lookup(module, id, kind)) return module;
    return nullptr;
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    return Attach(LoadBitmapW(AfxFindResourceHandle(MAKEINTRESOURCEW(id), RT_BITMAP), MAKEINTRESOURCEW(id)));
}

int ui::RegisterIconResources(HINSTANCE module, const SIconResource* icons, int count)
{
    std::lock_guard lock(gMutex);
    ModulePictures& table = Table(module);
    // Images are gathered by id first and then replace the whole earlier group of that id.
    // Registering an id again thus does not mix old and new sizes.
    std::map<UINT, std::vector<IconImage>> groups;
    int taken = 0;
    for (int i = 0; icons && i < count; ++i)
    {
        const SIconResource& r = icons[i];
        // An unfit entry is skipped and the rest still taken; the result counts the accepted ones.
        if (!r.rgba || r.size < 1 || r.size > gfx::kMaxIconSide || r.bytes != (size_t)r.size * r.size * 4)
            continue;
        groups[r.id].push_back(IconImage{r.size, std::vector<BYTE>(r.rgba, r.rgba + r.bytes)});
        ++taken;
    }
    for (auto& [id, group] : groups)
        table.icons[id] = std::move(group);
    return taken;
}

int ui::RegisterBitmapResources(HINSTANCE module, const SBitmapResource* bitmaps, int count)
{
    std::lock_guard lock(gMutex);
    ModulePictures& table = Table(module);
    int taken = 0;
    for (int i = 0; bitmaps && i < count; ++i)
    {
        const SBitmapResource& r = bitmaps[i];
        const size_t expected = BitmapBytes(r.width, r.height, r.bitsPerPixel);
        if (!r.bits || !expected || r.bytes != expected) continue;
        table.bitmaps[r.id] =
            Bitmap{r.width, r.height, r.bitsPerPixel, std::vector<BYTE>(r.bits, r.bits + r.bytes)};
        ++taken;
    }
    return taken;
}

int ui::RegisterBitmapDrawers(HINSTANCE module, const SBitmapDrawer* drawers, int count)
{
    std::lock_guard lock(gMutex);
    ModulePictures& table = Table(module);
    int taken = 0;
    for (int i = 0; drawers && i < count; ++i)
    {
        const SBitmapDrawer& r = drawers[i];
        // The size and depth can be checked already; the length of the bits is checked when Lookup
        // first draws them.
        if (!r.draw || !BitmapBytes(r.width, r.height, r.bitsPerPixel)) continue;
        table.bitmaps[r.id] = Bitmap{r.width, r.height, r.bitsPerPixel, {}, r.draw};
        ++taken;
    }
    return taken;
}

void ui::UnregisterPictureResources(HINSTANCE module)
{
    std::lock_guard lock(gMutex);
    std::erase_if(Tables().modules, [&](const ModulePictures& m) { return m.module == module; });
    // Shared handles of the module are forgotten, not deleted, so pictures already given out stay
    // as they are.
    std::erase_if(Tables().shared, [&](const auto& entry) { return std::get<0>(entry.first) == module; });
}
