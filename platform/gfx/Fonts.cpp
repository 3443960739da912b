#include "gfx/Fonts.h"
#include "os/CodePage.h"
#include "os/NonCharacter.h"
#include "os/Folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H
#include <cairo-ft.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <ctime>
#include <cwctype>
#include <filesystem>
#include <map>
#include <mutex>
#include <tuple>
#include <type_traits>
#include <unordered_map>

namespace
{
// Unicode of the characters 0x20 to 0xFF of the Symbol face; 0 where nothing is drawn.
// clang-format off
const wchar_t kSymbolTable[224] = {
    /* 20 */ 0x0020, 0x0021, 0x2200, 0x0023, 0x2203, 0x0025, 0x0026, 0x220B, 0x0028, 0x0029, 0x2217, 0x002B, 0x002C, 0x2212, 0x002E, 0x002F,
    /* 30 */ 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,
    /* 40 */ 0x2245, 0x0391, 0x0392, 0x03A7, 0x0394, 0x0395, 0x03A6, 0x0393, 0x0397, 0x0399, 0x03D1, 0x039A, 0x039B, 0x039C, 0x039D, 0x039F,
    /* 50 */ 0x03A0, 0x0398, 0x03A1, 0x03A3, 0x03A4, 0x03A5, 0x03C2, 0x03A9, 0x039E, 0x03A8, 0x0396, 0x005B, 0x2234, 0x005D, 0x22A5, 0x005F,
    /* 60 */ 0x203E, 0x03B1, 0x03B2, 0x03C7, 0x03B4, 0x03B5, 0x03C6, 0x03B3, 0x03B7, 0x03B9, 0x03D5, 0x03BA, 0x03BB, 0x03BC, 0x03BD, 0x03BF,
    /* 70 */ 0x03C0, 0x03B8, 0x03C1, 0x03C3, 0x03C4, 0x03C5, 0x03D6, 0x03C9, 0x03BE, 0x03C8, 0x03B6, 0x007B, 0x007C, 0x007D, 0x223C, 0,
    /* 80 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /* 90 */ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    /* A0 */ 0x20AC, 0x03D2, 0x2032, 0x2264, 0x2044, 0x221E, 0x0192, 0x2663, 0x2666, 0x2665, 0x2660, 0x2194, 0x2190, 0x2191, 0x2192, 0x2193,
    /* B0 */ 0x00B0, 0x00B1, 0x2033, 0x2265, 0x00D7, 0x221D, 0x2202, 0x2022, 0x00F7, 0x2260, 0x2261, 0x2248, 0x2026, 0x23D0, 0x23AF, 0x21B5,
    /* C0 */ 0x2135, 0x2111, 0x211C, 0x2118, 0x2297, 0x2295, 0x2205, 0x2229, 0x222A, 0x2283, 0x2287, 0x2284, 0x2282, 0x2286, 0x2208, 0x2209,
    /* D0 */ 0x2220, 0x2207, 0x00AE, 0x00A9, 0x2122, 0x220F, 0x221A, 0x22C5, 0x00AC, 0x2227, 0x2228, 0x21D4, 0x21D0, 0x21D1, 0x21D2, 0x21D3,
    /* E0 */ 0x25CA, 0x2329, 0x00AE, 0x00A9, 0x2122, 0x2211, 0x239B, 0x239C, 0x239D, 0x23A1, 0x23A2, 0x23A3, 0x23A7, 0x23A8, 0x23A9, 0x23AA,
    /* F0 */ 0, 0x232A, 0x222B, 0x2320, 0x23AE, 0x2321, 0x239E, 0x239F, 0x23A0, 0x23A4, 0x23A5, 0x23A6, 0x23AB, 0x23AC, 0x23AD, 0,
};
// clang-format on

// The Symbol face takes its characters both as 0x20..0xFF and as 0xF020..0xF0FF.
wchar_t SymbolToUnicode(wchar_t c)
{
    if (c >= 0xF020 && c <= 0xF0FF) c -= 0xF000;
    if (c >= 0x20 && c <= 0xFF && kSymbolTable[c - 0x20]) return kSymbolTable[c - 0x20];
    return c;
}

bool IsFace(const LOGFONTW& font, const wchar_t* name)
{
    return wcsncasecmp(font.lfFaceName, name, LF_FACESIZE) == 0;
}

// Cell height of a font whose description asks for height 0.
const double kDefaultCell = 16;

// The cell of the fixed-metrics font; false for any other face.
bool FixedCell(const LOGFONTW& font, int& width, int& height)
{
    if (!IsFace(font, gfx::kFixedMetricsFace)) return false;
    height = font.lfHeight != 0 ? (int)std::min<LONG>(std::abs(font.lfHeight), 4096) : (int)kDefaultCell;
    width = font.lfWidth != 0 ? (int)std::min<LONG>(std::abs(font.lfWidth), 4096) : height / 2;
    return true;
}

void FixedMetrics(const LOGFONTW& font, int width, int height, TEXTMETRICW& tm)
{
    tm = TEXTMETRICW{};
    tm.tmHeight = tm.tmAscent = height;
    tm.tmAveCharWidth = tm.tmMaxCharWidth = width;
    tm.tmWeight = font.lfWeight > 0 ? font.lfWeight : FW_NORMAL;
    tm.tmDigitizedAspectX = tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFFFC;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    tm.tmPitchAndFamily = TMPF_VECTOR | TMPF_TRUETYPE;
    tm.tmCharSet = font.lfCharSet;
}

// Design metrics of a font file in font units; without a file, plain stand-in metrics.
struct SFace
{
    FT_Face face = nullptr;
    cairo_font_face_t* cairo = nullptr; // made on first drawing; then owns face
    double upem = 1000, winAscent = 800, winDescent = 200, aveWidth = 500, maxWidth = 1000;
    LONG weight = FW_NORMAL;
    bool italic = false, fixedPitch = false, symbolEncoded = false;
    // The glyph index and the advance in font units of the first 256 characters, once asked.
    struct SGlyph
    {
        FT_UInt index = 0;
        FT_Fixed advance = 0;
        bool known = false;
    };
    std::array<SGlyph, 256> glyphs{};
};

// The glyph index of the character and its advance in font units (the average width where the
// face has none).
SFace::SGlyph Glyph(SFace& s, wchar_t c)
{
    SFace::SGlyph g;
    const bool kept = c >= 0 && c < 256;
    if (kept && s.glyphs[(size_t)c].known) return s.glyphs[(size_t)c];
    g.advance = (FT_Fixed)s.aveWidth;
    if (s.face)
    {
        g.index = FT_Get_Char_Index(s.face, (FT_ULong)c);
        if (FT_Get_Advance(s.face, g.index, FT_LOAD_NO_SCALE, &g.advance)) g.advance = (FT_Fixed)s.aveWidth;
    }
    g.known = true;
    if (kept) s.glyphs[(size_t)c] = g;
    return g;
}

// What a font description resolves to: its face, size, weight and style.
struct SFontKey
{
    std::array<wchar_t, LF_FACESIZE> face{}; // the name, zeros after it
    LONG height = 0, width = 0, weight = 0;
    bool italic = false;
    bool operator==(const SFontKey&) const = default;
};

struct SFontKeyHash
{
    size_t operator()(const SFontKey& k) const
    {
        // The name up to its end: the zeros after it are the same in every key.
        size_t h = std::hash<std::wstring_view>()(
            std::wstring_view(k.face.data(), wcsnlen(k.face.data(), k.face.size())));
        for (LONG v : {k.height, k.width, k.weight, (LONG)k.italic})
            h = h * 1000003 ^ std::hash<LONG>()(v);
        return h;
    }
};

// A description resolved to its font file, with what drawing and measuring need of it.
struct SResolved
{
    SFace* face = nullptr;
    double scale = 1;  // pixels per font unit
    double xScale = 1; // the stretch of a non-zero width
    bool symbol = false;
    TEXTMETRICW metrics{};
};

// How long the files of a fonts folder that is still the one set are trusted before the folder
// is looked at again; another folder is seen at once.
const long kLookEveryMs = 100;

struct SFonts
{
    std::mutex mutex;
    FT_Library library = nullptr;
    bool configured = false;
    std::string setting; // the fonts folder as it was set when it was read
    std::string folder;
    uint64_t version = 0; // of the folder's tree when it was read
    timespec looked{};
    FcConfig* config = nullptr;
    std::map<std::pair<std::string, int>, SFace> faces;
    std::map<std::tuple<std::string, LONG, bool>, std::pair<std::string, int>> matches;
    std::unordered_map<SFontKey, SResolved, SFontKeyHash> resolved;
    // Widths of texts by font and text.
    std::unordered_map<std::wstring, int> extents;
    int facesCreated = 0;
};

// Frees the face, or leaves it to the cairo face that holds it.
void ReleaseFace(SFace& face)
{
    if (face.cairo)
        cairo_font_face_destroy(face.cairo);
    else if (face.face)
        FT_Done_Face(face.face);
    face = SFace{};
}

const cairo_user_data_key_t kFaceKey{};

void DoneFace(void* face)
{
    FT_Done_Face((FT_Face)face);
}

cairo_font_face_t* CairoFace(SFonts& f, SFace& s)
{
    if (s.cairo || !s.face) return s.cairo;
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(s.face, FT_LOAD_NO_HINTING);
    if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS ||
        cairo_font_face_set_user_data(face, &kFaceKey, s.face, DoneFace) != CAIRO_STATUS_SUCCESS)
    {
        cairo_font_face_destroy(face);
        return nullptr;
    }
    ++f.facesCreated;
    return s.cairo = face;
}

SFonts& Fonts()
{
    static SFonts* fonts = new SFonts; // lives to the end of the process
    return *fonts;
}

std::string FontsFolder()
{
    wchar_t path[MAX_PATH];
    if (SHGetFolderPathW(nullptr, CSIDL_FONTS, nullptr, SHGFP_TYPE_CURRENT, path) != S_OK) return "";
    return os::WideToUtf8(path);
}

uint64_t Mix(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A version of the tree of the folder: it changes when an entry is added, removed, renamed or
// replaced anywhere in it (the names and file ids, without a look at each file); 0 for a folder
// that cannot be read.
uint64_t TreeVersion(const std::string& folder)
{
    DIR* dir = opendir(folder.c_str());
    if (!dir) return 0;
    uint64_t version = 1;
    while (const dirent* e = readdir(dir))
    {
        const std::string_view name = e->d_name;
        if (name == "." || name == "..") continue;
        uint64_t below = 0;
        bool isFolder = e->d_type == DT_DIR;
        struct stat st;
        if (e->d_type == DT_UNKNOWN && fstatat(dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0)
            isFolder = S_ISDIR(st.st_mode);
        if (isFolder) below = TreeVersion(folder + "/" + e->d_name);
        // Summed, so that the order of the entries does not count.
        version += Mix(std::hash<std::string_view>()(name) ^ Mix(e->d_ino) ^ Mix(below));
    }
    closedir(dir);
    return version;
}

// The fonts of the current fonts folder, null when there are none. What came from the files of
// a folder is forgotten when another folder is set, or when the folder's tree changes (seen
// within kLookEveryMs).
FcConfig* Config(SFonts& f)
{
    std::string setting = os::FolderSetting(CSIDL_FONTS);
    timespec now;
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    if (f.configured && setting == f.setting)
    {
        const long elapsed =
            (now.tv_sec - f.looked.tv_sec) * 1000 + (now.tv_nsec - f.looked.tv_nsec) / 1000000;
        // Without fonts the folder is looked at every time, so that one made later is seen at once.
        if (elapsed < kLookEveryMs && f.config) return f.config;
        f.looked = now;
        if (FontsFolder() == f.folder && TreeVersion(f.folder) == f.version) return f.config;
    }
    // The version is taken before the files are read: a change while they are read is seen later.
    const std::string folder = FontsFolder();
    const uint64_t version = TreeVersion(folder);
    f.resolved.clear();
    for (auto& [key, face] : f.faces)
        ReleaseFace(face);
    f.faces.clear();
    f.extents.clear();
    f.matches.clear();
    if (f.config) FcConfigDestroy(f.config);
    f.config = nullptr;
    if (!folder.empty() && (f.config = FcConfigCreate()))
    {
        // File by file: fontconfig keeps no cache of this folder.
        std::error_code ec;
        std::vector<std::string> files;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_regular_file(ec)) files.push_back(it->path().string());
        std::sort(files.begin(), files.end());
        for (const std::string& file : files)
            FcConfigAppFontAddFile(f.config, (const FcChar8*)file.c_str());
    }
    f.version = version;
    f.setting = setting;
    f.folder = folder;
    f.looked = now;
    f.configured = true;
    return f.config;
}

SFace& LoadFace(SFonts& f, const std::string& file, int index)
{
    auto [it, added] = f.faces.try_emplace({file, index});
    SFace& s = it->second;
    if (!added || file.empty()) return s;
    if (!f.library && FT_Init_FreeType(&f.library)) f.library = nullptr;
    FT_Face face = nullptr;
    if (!f.library || FT_New_Face(f.library, file.c_str(), index, &face)) return s;
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0)
    {
        FT_Done_Face(face);
        return s;
    }
    s.face = face;
    s.upem = face->units_per_EM;
    s.maxWidth = face->bbox.xMax - face->bbox.xMin;
    s.fixedPitch = FT_IS_FIXED_WIDTH(face);
    s.italic = (face->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    s.weight = (face->style_flags & FT_STYLE_FLAG_BOLD) ? FW_BOLD : FW_NORMAL;
    s.symbolEncoded = face->charmap == nullptr;
    for (int i = 0; i < face->num_charmaps; ++i)
        if (face->charmaps[i]->encoding == FT_ENCODING_MS_SYMBOL) s.symbolEncoded = true;
    if (auto* os2 = (TT_OS2*)FT_Get_Sfnt_Table(face, FT_SFNT_OS2); os2 && os2->version != 0xFFFF)
    {
        s.winAscent = os2->usWinAscent;
        s.winDescent = os2->usWinDescent;
        s.aveWidth = os2->xAvgCharWidth;
        s.weight = os2->usWeightClass;
    }
    else
    {
        s.winAscent = face->ascender;
        s.winDescent = -face->descender;
        s.aveWidth = s.upem / 2;
    }
    if (s.winAscent + s.winDescent <= 0)
    {
        s.winAscent = s.upem * 0.8;
        s.winDescent = s.upem * 0.2;
    }
    return s;
}

// The font file a description is drawn with, in the fonts read last.
SFace& Resolve(SFonts& f, const LOGFONTW& font)
{
    FcConfig* config = f.config;
    const char* family = IsFace(font, L"Arial") ? "Liberation Sans" : "DejaVu Sans";
    LONG weight = font.lfWeight > 0 ? std::min<LONG>(font.lfWeight, 1000) : FW_NORMAL;
    bool italic = font.lfItalic != 0;
    auto key = std::make_tuple(std::string(family), weight, italic);
    auto found = f.matches.find(key);
    if (found == f.matches.end())
    {
        std::pair<std::string, int> file;
        if (config)
        {
            FcPattern* pattern = FcPatternCreate();
            FcPatternAddString(pattern, FC_FAMILY, (const FcChar8*)family);
            FcPatternAddDouble(pattern, FC_WEIGHT, FcWeightFromOpenTypeDouble(weight));
            FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
            FcPatternAddInteger(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
            FcDefaultSubstitute(pattern);
            FcResult result;
            if (FcPattern* match = FcFontMatch(config, pattern, &result))
            {
                FcChar8* path = nullptr;
                int index = 0;
                if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
                {
                    FcPatternGetInteger(match, FC_INDEX, 0, &index);
                    file = {(const char*)path, index};
                }
                FcPatternDestroy(match);
            }
            FcPatternDestroy(pattern);
        }
        found = f.matches.emplace(key, file).first;
    }
    return LoadFace(f, found->second.first, found->second.second);
}

// Pixels per font unit for a description's height; heights stop at 2^26 pixels, so that every
// metric fits its field.
double Scale(const SFace& s, LONG height)
{
    height = std::clamp<LONG>(height, -(1 << 26), 1 << 26);
    if (height < 0) return -(double)height / s.upem;
    return (height > 0 ? height : kDefaultCell) / (s.winAscent + s.winDescent);
}

void Metrics(const SFace& s, LONG height, TEXTMETRICW& tm)
{
    double scale = Scale(s, height);
    tm = TEXTMETRICW{};
    tm.tmAscent = std::lround(s.winAscent * scale);
    tm.tmDescent = std::lround(s.winDescent * scale);
    tm.tmHeight = tm.tmAscent + tm.tmDescent;
    tm.tmInternalLeading = std::max<LONG>(0, tm.tmHeight - std::lround(s.upem * scale));
    tm.tmAveCharWidth = std::lround(s.aveWidth * scale);
    tm.tmMaxCharWidth = std::lround(s.maxWidth * scale);
    tm.tmWeight = s.weight;
    tm.tmItalic = s.italic;
    tm.tmDigitizedAspectX = tm.tmDigitizedAspectY = 96;
    tm.tmFirstChar = 0x20;
    tm.tmLastChar = 0xFFFC;
    tm.tmDefaultChar = 0x1F;
    tm.tmBreakChar = 0x20;
    tm.tmPitchAndFamily = TMPF_VECTOR | TMPF_TRUETYPE | (s.fixedPitch ? 0 : TMPF_FIXED_PITCH);
    tm.tmCharSet = s.symbolEncoded ? SYMBOL_CHARSET : ANSI_CHARSET;
}

// The face name of a listed font: its English family name that the platform's font
// interface knows (the last one fontconfig lists in English).
std::wstring FaceName(FcPattern* p)
{
    std::string first, english;
    FcChar8* family;
    for (int i = 0; FcPatternGetString(p, FC_FAMILY, i, &family) == FcResultMatch; ++i)
    {
        FcChar8* lang;
        if (first.empty()) first = (const char*)family;
        if (FcPatternGetString(p, FC_FAMILYLANG, i, &lang) == FcResultMatch &&
            std::strcmp((const char*)lang, "en") == 0)
            english = (const char*)family;
    }
    return os::Utf8ToWide(english.empty() ? first : english);
}

// The horizontal stretch of a font with a non-zero width.
double XScale(const SFace& s, const LOGFONTW& font)
{
    const double natural = s.aveWidth * Scale(s, font.lfHeight);
    return font.lfWidth != 0 && natural > 0 ? std::abs(font.lfWidth) / natural : 1;
}

// The description resolved in the fonts of the current fonts folder; kept until they change.
const SResolved& Resolved(SFonts& f, const LOGFONTW& font)
{
    Config(f);
    SFontKey key;
    std::copy_n(font.lfFaceName, wcsnlen(font.lfFaceName, LF_FACESIZE), key.face.begin());
    key.height = font.lfHeight;
    key.width = font.lfWidth;
    key.weight = font.lfWeight > 0 ? std::min<LONG>(font.lfWeight, 1000) : FW_NORMAL;
    key.italic = font.lfItalic != 0;
    if (auto found = f.resolved.find(key); found != f.resolved.end()) return found->second;
    if (f.resolved.size() >= 4096) f.resolved.clear();
    SResolved r;
    r.face = &Resolve(f, font);
    r.scale = Scale(*r.face, font.lfHeight);
    r.xScale = XScale(*r.face, font);
    r.symbol = IsFace(font, L"Symbol");
    Metrics(*r.face, font.lfHeight, r.metrics);
    return f.resolved.emplace(key, r).first->second;
}

// The advance of each character of a resolved font in pixels, rounded (int) or as the font holds
// it (double).
template <class T> void Advances(const SResolved& r, const wchar_t* text, int count, T* widths)
{
    SFace& s = *r.face;
    const double scale = r.scale * r.xScale;
    for (int i = 0; i < count; ++i)
    {
        const double advance = Glyph(s, r.symbol ? SymbolToUnicode(text[i]) : text[i]).advance * scale;
        if constexpr (std::is_same_v<T, int>)
            widths[i] = (int)std::lround(advance);
        else
            widths[i] = advance;
    }
}

template <class T> void Advances(SFonts& f, const LOGFONTW& font, const wchar_t* text, int count, T* widths)
{
    int cellWidth, cellHeight;
    if (FixedCell(font, cellWidth, cellHeight))
    {
        std::fill(widths, widths + count, (T)cellWidth);
        return;
    }
    Advances(Resolved(f, font), text, count, widths);
}

struct SListed
{
    LOGFONTW font;
    TEXTMETRICW metrics;
    DWORD type;
    std::wstring key; // lower-case face name
    double rank;      // distance from the regular style
    std::string file;
};

// The family bits of a face's pitch-and-family byte; FF_DONTCARE for faces the table lacks.
BYTE FamilyBits(const std::wstring& face)
{
    static const struct
    {
        const wchar_t* face;
        BYTE family;
    } kFamilies[] = {{L"Arial", FF_SWISS},
                     {L"Liberation Sans", FF_SWISS},
                     {L"Tahoma", FF_SWISS},
                     {L"DejaVu Sans", FF_SWISS},
                     {L"Times", FF_ROMAN},
                     {L"Times New Roman", FF_ROMAN},
                     {L"Liberation Serif", FF_ROMAN},
                     {L"Courier", FF_MODERN},
                     {L"Courier New", FF_MODERN}};
    for (const auto& f : kFamilies)
        if (wcscasecmp(face.c_str(), f.face) == 0) return f.family;
    const std::wstring mono = L" Mono";
    if (face.size() > mono.size() && wcscasecmp(face.c_str() + face.size() - mono.size(), mono.c_str()) == 0)
        return FF_MODERN;
    return FF_DONTCARE;
}

// The installed face that stands for a missing one, or null.
const wchar_t* StandIn(const wchar_t* face)
{
    return face && wcscasecmp(face, L"Arial") == 0 ? L"Liberation Sans" : nullptr;
}
} // namespace

namespace gfx
{
void FontMetrics(const LOGFONTW& font, TEXTMETRICW& metrics)
{
    int cellWidth, cellHeight;
    if (FixedCell(font, cellWidth, cellHeight)) return FixedMetrics(font, cellWidth, cellHeight, metrics);
    SFonts& f = Fonts();
    std::lock_guard lock(f.mutex);
    metrics = Resolved(f, font).metrics;
    if (font.lfWidth != 0) metrics.tmAveCharWidth = std::abs(font.lfWidth);
    metrics.tmWeight = font.lfWeight > 0 ? font.lfWeight : FW_NORMAL;
    metrics.tmItalic = font.lfItalic;
    metrics.tmUnderlined = font.lfUnderline;
    metrics.tmStruckOut = font.lfStrikeOut;
    metrics.tmCharSet = font.lfCharSet;
}

int TextWidth(const LOGFONTW& font, const wchar_t* text, int count)
{
    SFonts& f = Fonts();
    std::lock_guard lock(f.mutex);
    // The key: what the widths depend on (not the direction), then the text.
    LOGFONTW upright = font;
    upright.lfEscapement = upright.lfOrientation = 0;
    const size_t name = wcsnlen(upright.lfFaceName, LF_FACESIZE);
    std::fill(upright.lfFaceName + name, upright.lfFaceName + LF_FACESIZE, 0);
    std::wstring key(reinterpret_cast<const wchar_t*>(&upright), sizeof upright / sizeof(wchar_t));
    key.append(text, (size_t)count);
    Config(f);
    if (auto found = f.extents.find(key); found != f.extents.end()) return found->second;
    std::vector<int> widths((size_t)count);
    Advances(f, font, text, count, widths.data());
    int width = 0;
    for (int w : widths)
        width += w;
    if (f.extents.size() > 20000) f.extents.clear();
    f.extents.emplace(std::move(key), width);
    return width;
}

void CharWidths(const LOGFONTW& font, const wchar_t* text, int count, int* widths)
{
    SFonts& f = Fonts();
    std::lock_guard lock(f.mutex);
    Advances(f, font, text, count, widths);
}

void CharAdvances(const LOGFONTW& font, const wchar_t* text, int count, double* advances)
{
    SFonts& f = Fonts();
    std::lock_guard lock(f.mutex);
    Advances(f, font, text, count, advances);
}

namespace
{
// The step of KeepFontAdvances, the font's own advances made by advances(own).
template <class F> void KeepOwnAdvances(STextRun& run, F advances)
{
    if (run.glyphs.size() < 2) return;
    thread_local std::vector<double> own;
    own.resize(run.glyphs.size());
    advances(own.data());
    for (size_t i = 1; i < run.glyphs.size(); ++i)
        if (const double x = run.glyphs[i - 1].x + own[i - 1]; std::fabs(x - run.glyphs[i].x) < 1)
            run.glyphs[i].x = x;
}
} // namespace

void KeepFontAdvances(const LOGFONTW& font, const wchar_t* text, STextRun& run)
{
    KeepOwnAdvances(run, [&](double* own) { CharAdvances(font, text, (int)run.glyphs.size(), own); });
}

void LayoutText(const LOGFONTW& font, const wchar_t* text, int count, const int* advances, STextRun& run,
                bool keepFontSpacing)
{
    SFonts& f = Fonts();
    std::lock_guard lock(f.mutex);
    int cellWidth, cellHeight;
    if (FixedCell(font, cellWidth, cellHeight))
    {
        FixedMetrics(font, cellWidth, cellHeight, run.metrics);
        run.em = cellHeight;
        run.xScale = 1;
        run.glyphs.clear();
        int x = 0;
        for (int i = 0; i < count; ++i)
        {
            // The glyph index is the character; the space (and a zero) draws nothing.
            run.glyphs.push_back(STextRun::SGlyph{text[i] == L' ' ? 0ul : (unsigned long)text[i], (double)x});
            x += advances ? advances[i] : cellWidth;
        }
        run.width = x;
        run.underline = 0;
        run.underlineThickness = 1;
        if (keepFontSpacing)
            KeepOwnAdvances(run, [&](double* own) { Advances(f, font, text, (int)run.glyphs.size(), own); });
        return;
    }
    const SResolved& r = Resolved(f, font);
    SFace& s = *r.face;
    const double scale = r.scale;
    run.metrics = r.metrics;
    run.em = s.upem * scale;
    run.xScale = r.xScale;
    // The font's own advances only when none are given.
    std::vector<int> widths(advances ? 0 : (size_t)count);
    if (!advances) Advances(r, text, count, widths.data());
    const bool symbol = r.symbol;
    run.glyphs.clear();
    // Advances given by the caller may be anything: the pen stays within reach of a coordinate.
    const int64_t far = 1 << 30;
    int64_t x = 0;
    for (int i = 0; i < count; ++i)
    {
        const wchar_t c = symbol ? SymbolToUnicode(text[i]) : text[i];
        const unsigned long index = s.face ? Glyph(s, c).index : 0;
        run.glyphs.push_back(STextRun::SGlyph{index, (double)x});
        x = std::clamp<int64_t>(x + (advances ? advances[i] : widths[(size_t)i]), -far, far);
    }
    run.width = (int)x;
    const double position = s.face ? -s.face->underline_position : s.upem / 10;
    const double thickness =
        s.face && s.face->underline_thickness > 0 ? s.face->underline_thickness : s.upem / 20;
    run.underlineThickness = std::max(1, (int)std::lround(thickness * scale));
    run.underline = (int)std::lround(position * scale - run.underlineThickness / 2.0);
    if (keepFontSpacing)
        KeepOwnAdvances(run, [&](double* own) { Advances(r, text, (int)run.glyphs.size(), own); });
}

void ShowGlyphs(cairo_t* cr, const LOGFONTW& font, const STextRun& run, const wchar_t* text, double x,
                double y)
{
    int cellWidth, cellHeight;
    if (FixedCell(font, cellWidth, cellHeight))
    {
        for (const STextRun::SGlyph& g : run.glyphs)
            if (g.index) cairo_rectangle(cr, x + g.x, y - cellHeight, cellWidth, cellHeight);
        cairo_fill(cr);
        return;
    }
    SFonts& f = Fonts();
    std::lock_guard lock(f.mutex);
    cairo_font_face_t* face = CairoFace(f, *Resolved(f, font).face);
    if (!face || run.glyphs.empty()) return;
    cairo_matrix_t matrix;
    cairo_matrix_init_scale(&matrix, run.em * run.xScale, run.em);
    // FreeType sizes a face up to 65535 pixels; a larger size would leave the shared face in error,
    // and no text of it would be drawn again. Such a glyph is not drawn.
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    cairo_matrix_multiply(&device, &matrix, &device);
    const double kLargestPixelSize = 65535;
    if (std::hypot(device.xx, device.yx) > kLargestPixelSize ||
        std::hypot(device.xy, device.yy) > kLargestPixelSize)
        return;
    // Made once: cairo copies them into each context.
    static cairo_font_options_t* const options = []
    {
        cairo_font_options_t* o = cairo_font_options_create();
        cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_NONE);
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        return o;
    }();
    cairo_set_font_options(cr, options);
    cairo_set_font_face(cr, face);
    cairo_set_font_matrix(cr, &matrix);
    // Kept from text to text.
    thread_local std::vector<cairo_glyph_t> glyphs;
    thread_local std::string utf8;
    thread_local std::vector<cairo_text_cluster_t> clusters;
    glyphs.clear();
    utf8.clear();
    clusters.clear();
    for (const STextRun::SGlyph& g : run.glyphs)
        glyphs.push_back(cairo_glyph_t{g.index, x + g.x, y});
    // One cluster of UTF-8 bytes for each glyph.
    for (size_t i = 0; text && i < glyphs.size(); ++i)
    {
        // A vector surface refuses a text holding a non-character: it is kept as U+FFFD.
        const wchar_t ch = os::IsNonCharacter((uint32_t)text[i]) ? (wchar_t)0xFFFD : text[i];
        const size_t before = utf8.size();
        if (ch > 0 && ch < 0x80)
            utf8 += (char)ch;
        else
            utf8 += os::WideToUtf8(std::wstring(1, ch));
        if (utf8.size() == before) break;
        clusters.push_back(cairo_text_cluster_t{(int)(utf8.size() - before), 1});
    }
    if (text && clusters.size() == glyphs.size())
        cairo_show_text_glyphs(cr, utf8.data(), (int)utf8.size(), glyphs.data(), (int)glyphs.size(),
                               clusters.data(), (int)clusters.size(), (cairo_text_cluster_flags_t)0);
    else
        cairo_show_glyphs(cr, glyphs.data(), (int)glyphs.size());
}

int FontFacesCreated()
{
    SFonts& f = Fonts();
    std::lock_guard lock(f.mutex);
    return f.facesCreated;
}

int EnumerateFonts(const wchar_t* face, FONTENUMPROCW proc, LPARAM lParam)
{
    std::vector<SListed> listed;
    {
        SFonts& f = Fonts();
        std::lock_guard lock(f.mutex);
        FcConfig* config = Config(f);
        FcPattern* all = FcPatternCreate();
        FcObjectSet* objects =
            FcObjectSetBuild(FC_FAMILY, FC_FAMILYLANG, FC_FILE, FC_INDEX, FC_FONTFORMAT, FC_OUTLINE,
                             FC_WEIGHT, FC_SLANT, FC_WIDTH, FC_PIXEL_SIZE, nullptr);
        FcFontSet* set = config ? FcFontList(config, all, objects) : nullptr;
        // The fonts of the face (every face for null), listed under the name shownAs when given.
        auto collect = [&](const wchar_t* wanted, const wchar_t* shownAs)
        {
            for (int i = 0; set && i < set->nfont; ++i)
            {
                FcPattern* p = set->fonts[i];
                std::wstring name = FaceName(p);
                if (name.empty() || (wanted && wcscasecmp(name.c_str(), wanted) != 0)) continue;
                if (shownAs) name = shownAs;
                FcChar8 *format = nullptr, *path = nullptr;
                FcBool outline = FcFalse;
                int index = 0, slant = FC_SLANT_ROMAN;
                double weight = FC_WEIGHT_REGULAR, width = FC_WIDTH_NORMAL, pixels = 0;
                FcPatternGetString(p, FC_FONTFORMAT, 0, &format);
                FcPatternGetString(p, FC_FILE, 0, &path);
                FcPatternGetInteger(p, FC_INDEX, 0, &index);
                FcPatternGetBool(p, FC_OUTLINE, 0, &outline);
                FcPatternGetDouble(p, FC_WEIGHT, 0, &weight);
                FcPatternGetInteger(p, FC_SLANT, 0, &slant);
                FcPatternGetDouble(p, FC_WIDTH, 0, &width);
                FcPatternGetDouble(p, FC_PIXEL_SIZE, 0, &pixels);
                std::string fmt = format ? (const char*)format : "";

                SListed l{};
                l.file = path ? (const char*)path : "";
                l.rank = std::abs(weight - FC_WEIGHT_REGULAR) + std::abs(width - FC_WIDTH_NORMAL) +
                         (slant != FC_SLANT_ROMAN ? 1000 : 0);
                if (fmt == "TrueType" || fmt == "CFF")
                {
                    l.type = TRUETYPE_FONTTYPE;
                    Metrics(LoadFace(f, l.file, index), (LONG)kDefaultCell, l.metrics);
                }
                else
                {
                    l.type = outline ? 0 : RASTER_FONTTYPE;
                    l.metrics.tmHeight = pixels > 0 ? std::lround(pixels) : (LONG)kDefaultCell;
                    l.metrics.tmAscent = std::lround(l.metrics.tmHeight * 0.8);
                    l.metrics.tmDescent = l.metrics.tmHeight - l.metrics.tmAscent;
                    l.metrics.tmAveCharWidth = l.metrics.tmHeight / 2;
                    l.metrics.tmWeight = FW_NORMAL;
                    l.metrics.tmPitchAndFamily = outline ? TMPF_VECTOR : 0;
                }
                l.font.lfHeight = l.metrics.tmHeight;
                l.font.lfWidth = l.metrics.tmAveCharWidth;
                l.font.lfWeight = l.metrics.tmWeight;
                l.font.lfItalic = slant != FC_SLANT_ROMAN;
                l.metrics.tmItalic = l.font.lfItalic;
                l.font.lfCharSet = l.metrics.tmCharSet;
                l.font.lfPitchAndFamily =
                    ((l.metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) ? VARIABLE_PITCH : FIXED_PITCH) |
                    FamilyBits(name);
                wcsncpy(l.font.lfFaceName, name.c_str(), LF_FACESIZE - 1);
                l.key = name;
                for (wchar_t& c : l.key)
                    c = (wchar_t)towlower(c);
                listed.push_back(l);
            }
        };
        collect(face, nullptr);
        if (listed.empty() && StandIn(face)) collect(StandIn(face), L"Arial");
        if (set) FcFontSetDestroy(set);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(all);
    }
    std::sort(listed.begin(), listed.end(),
              [](const SListed& a, const SListed& b)
              { return std::tie(a.key, a.rank, a.file) < std::tie(b.key, b.rank, b.file); });
    if (!face)
        listed.erase(std::unique(listed.begin(), listed.end(),
                                 [](const SListed& a, const SListed& b) { return a.key == b.key; }),
                     listed.end());
    int result = 1;
    for (const SListed& l : listed)
        if ((result = proc(&l.font, &l.metrics, l.type, lParam)) == 0) break;
    return result;
}
} // namespace gfx
