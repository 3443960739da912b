/*
 * Records text calls in parallel lists and plays them back or measures them later. The recording
 * methods go through _AddNewCommand, which appends a command and its constant argument here and
 * the position to the array passed to StartRecording. Command i, argument i and the caller's
 * element i belong together, and a font argument holds an index into _FontArray. Play and
 * ExtractGabaritInfo walk the lists in order, because a font selection governs the texts after it.
 * Loading replaces the contents only after the whole record has been read and checked.
 */
#include "gfxcontext/TextMetaFile.h"
#include "gfxcontext/GfxContext.h"
#include "gfxcontext/GraphicStyle.h"
#include "gfxcontext/MultilineTextPacker.h"
#include "coresvc/Translator.h"
#include "geometryzvx/primitives/Toler.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "gfx/CFont.h"
#include "ui/CClientDC.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
const double kPi = 3.14159265358979323846;

// Writes the raw bytes of value, so its type sets the width in the record; the callers cast enums,
// flags and counts to int32_t to match what Get reads.
template <class T> bool Put(AFiler& filer, T const& value)
{
    return filer.write(&value, sizeof value, 1) == AFiler::rOk;
}

template <class T> bool Get(AFiler& filer, T& value)
{
    return filer.ReadNumber(value) == AFiler::rOk;
}

// Reads a version and warns of any but the accepted ones.
bool GetVersion(AFiler& filer, int32_t& version, int32_t lowest, int32_t highest)
{
    if (!Get(filer, version)) return false;
    if (version >= lowest && version <= highest) return true;
    S4_OBJECT_VERSION_ERROR(version);
    return false;
}

// Reads count, then the elements one by one, so that memory grows only with records present.
template <class T, class Read>
bool GetElements(AFiler& filer, std::vector<std::unique_ptr<T>>& out, Read read)
{
    int32_t count = 0;
    if (!Get(filer, count) || count < 0) return false;
    for (int32_t i = 0; i < count; ++i)
    {
        auto element = std::make_unique<T>();
        // On a failed read, out still holds the elements before it; the callers drop that vector,
        // and the unique_ptrs free them.
        if (!read(*element)) return false;
        out.push_back(std::move(element));
    }
    return true;
}

template <class T> void DeleteAll(OCArray<T*>& array)
{
    for (int i = 0; i < array.GetSize(); ++i)
        delete array[i];
    array.RemoveAll();
}

// Frees the old elements and takes over the new ones, leaving null pointers in the vector. Call it
// only once reading has succeeded, as the old contents cannot be brought back.
template <class T> void Adopt(OCArray<T*>& array, std::vector<std::unique_ptr<T>>& elements)
{
    DeleteAll(array);
    for (auto& element : elements)
        array.Add(element.release());
}
} // namespace

// CTextFnCallArg

CTextFnCallArg::CTextFnCallArg(int fontIndex, double angle, double widthFactor)
    : m_dAngle(angle), m_dWidthFactor(widthFactor), m_nFontIndex(fontIndex)
{
}

CTextFnCallArg::CTextFnCallArg(CString const& text, unsigned flags, double angle)
    : m_Text(text), m_nFlags(flags), m_dAngle(angle)
{
}

CTextFnCallArg::CTextFnCallArg(CString const& text, unsigned flags, double angle, CVektor2d const& direction)
    : m_Text(text), m_nFlags(flags), m_dAngle(angle), m_Direction(direction)
{
}

CTextFnCallArg::CTextFnCallArg(CString const& text, unsigned flags, CVektor2d const& direction)
    : m_Text(text), m_nFlags(flags), m_Direction(direction)
{
}

int CTextFnCallArg::ToFiler(AFiler& filer) const
{
    return Write(filer, GetSaveTo2005Format() != 0);
}

int CTextFnCallArg::ToFiler2005(AFiler& filer) const
{
    return Write(filer, true);
}

// FromFiler must read in this order: version, direction, text, flags, angle, width factor, font
// index. form2005 changes only how the direction is written.
int CTextFnCallArg::Write(AFiler& filer, bool form2005) const
{
    if (!Put(filer, (int32_t)Verzija)) return 0;
    if (!(form2005 ? m_Direction.ToFiler2005(filer) : m_Direction.ToFiler(filer))) return 0;
    if (ClTranslator::ToFiler(m_Text, filer, 0) != AFiler::rOk) return 0;
    return Put(filer, (int32_t)m_nFlags) && Put(filer, m_dAngle) && Put(filer, m_dWidthFactor) &&
                   Put(filer, (int32_t)m_nFontIndex)
               ? 1
               : 0;
}

int CTextFnCallArg::FromFiler(AFiler& filer)
{
    int32_t version = 0;
    if (!GetVersion(filer, version, 1, Verzija)) return 0;
    // Fields are read into locals and assigned after the last read. For version 1 the direction
    // read is skipped, so the local hands m_Direction its old value back.
    CVektor2d direction = m_Direction;
    if (version >= 2 && !direction.FromFiler(filer)) return 0;
    CString text;
    if (ClTranslator::FromFiler(text, filer, 0) != AFiler::rOk) return 0;
    int32_t flags = 0, fontIndex = 0;
    double angle = 0, widthFactor = 0;
    if (!Get(filer, flags) || !Get(filer, angle) || !Get(filer, widthFactor) || !Get(filer, fontIndex))
        return 0;
    m_Direction = direction;
    m_Text = text;
    m_nFlags = (unsigned)flags;
    m_dAngle = angle;
    m_dWidthFactor = widthFactor;
    m_nFontIndex = fontIndex;
    return 1;
}

// CTextFnCallVarArg

int CTextFnCallVarArg::ToFiler(AFiler& filer) const
{
    return Write(filer, GetSaveTo2005Format() != 0);
}

int CTextFnCallVarArg::ToFiler2005(AFiler& filer) const
{
    return Write(filer, true);
}

int CTextFnCallVarArg::Write(AFiler& filer, bool form2005) const
{
    if (!Put(filer, (int32_t)Verzija)) return 0;
    if (!(form2005 ? m_Position.ToFiler2005(filer) : m_Position.ToFiler(filer))) return 0;
    return Put(filer, (int32_t)m_bVisible) ? 1 : 0;
}

int CTextFnCallVarArg::FromFiler(AFiler& filer)
{
    int32_t version = 0, visible = 0;
    if (!GetVersion(filer, version, Verzija, Verzija)) return 0;
    CTacka2d position;
    if (!position.FromFiler(filer) || !Get(filer, visible)) return 0;
    m_Position = position;
    m_bVisible = visible;
    return 1;
}

// CTextFnCallVarArgArray

CTextFnCallVarArgArray::CTextFnCallVarArgArray(CTextFnCallVarArgArray const& other) : CFilerUser()
{
    *this = other;
}

CTextFnCallVarArgArray& CTextFnCallVarArgArray::operator=(CTextFnCallVarArgArray const& other)
{
    // Without this check, assigning an array to itself would delete the elements it is about to
    // copy.
    if (this == &other) return *this;
    _Delete();
    for (int i = 0; i < other.Size(); ++i)
        Add(new CTextFnCallVarArg(other[i]));
    return *this;
}

CTextFnCallVarArgArray::~CTextFnCallVarArgArray()
{
    _Delete();
}

void CTextFnCallVarArgArray::_Delete()
{
    DeleteAll(m_Array);
}

int CTextFnCallVarArgArray::ToFiler(AFiler& filer) const
{
    return Write(filer, GetSaveTo2005Format() != 0);
}

int CTextFnCallVarArgArray::ToFiler2005(AFiler& filer) const
{
    return Write(filer, true);
}

int CTextFnCallVarArgArray::Write(AFiler& filer, bool form2005) const
{
    if (!Put(filer, (int32_t)Verzija) || !Put(filer, (int32_t)Size())) return 0;
    for (int i = 0; i < Size(); ++i)
        if (!(form2005 ? m_Array[i]->ToFiler2005(filer) : m_Array[i]->ToFiler(filer))) return 0;
    return 1;
}

int CTextFnCallVarArgArray::FromFiler(AFiler& filer)
{
    int32_t version = 0;
    if (!GetVersion(filer, version, Verzija, Verzija)) return 0;
    std::vector<std::unique_ptr<CTextFnCallVarArg>> elements;
    if (!GetElements(filer, elements, [&](CTextFnCallVarArg& v) { return v.FromFiler(filer) != 0; }))
        return 0;
    Adopt(m_Array, elements);
    return 1;
}

// CTextMetaFile

const int CTextMetaFile::s_nMaxFontSize = 50000;

CTextMetaFile::CTextMetaFile(CTextMetaFile const& other) : CFilerUser()
{
    _CopyFrom(other);
}

CTextMetaFile& CTextMetaFile::operator=(CTextMetaFile const& other)
{
    if (this != &other)
    {
        _Clear();
        _CopyFrom(other);
    }
    return *this;
}

CTextMetaFile::~CTextMetaFile()
{
    _Clear();
}

void CTextMetaFile::_Clear()
{
    DeleteAll(_FontArray);
    DeleteAll(_ArgArray);
    _CmdArray.RemoveAll();
}

// Appends clones of the fonts and arguments, so this object must be empty: operator= clears it
// first, and the copy constructor starts with empty arrays.
void CTextMetaFile::_CopyFrom(CTextMetaFile const& other)
{
    for (int i = 0; i < other._FontArray.GetSize(); ++i)
        _FontArray.Add(new pgTekstSaImenomFonta(*other._FontArray[i]));
    for (int i = 0; i < other._ArgArray.GetSize(); ++i)
        _ArgArray.Add(new CTextFnCallArg(*other._ArgArray[i]));
    _CmdArray.Copy(other._CmdArray);
    m_pTarget = other.m_pTarget;
    m_bRecording = other.m_bRecording;
    m_bTextSinceFont = other.m_bTextSinceFont;
}

// With bKeep, m_bTextSinceFont keeps its value too, so a font selected after earlier recorded
// texts gets its own entry and does not overwrite theirs.
void CTextMetaFile::StartRecording(CTextFnCallVarArgArray& target, int bKeep)
{
    if (!bKeep)
    {
        _Clear();
        target._Delete();
        m_bTextSinceFont = 0;
    }
    m_pTarget = &target;
    m_bRecording = 1;
}

void CTextMetaFile::EndRecording()
{
    // A null target is what stops recording: SelectFont and _AddNewCommand test this pointer, not
    // m_bRecording.
    m_pTarget = nullptr;
    m_bRecording = 0;
}

// Returns the index of the font for the next texts. When no text followed the last selection, its
// entry is reused: in an empty recording, selecting A and then B gives index 0 twice and leaves
// only B in the array, which loses nothing because no text used A. Once a text follows, the next
// font is appended at index 1.
int CTextMetaFile::_AddNewFont(pgTekst const& text, CString const& face)
{
    const int count = (int)_FontArray.GetSize();
    const bool overwrite = !m_bTextSinceFont && count > 0;
    m_bTextSinceFont = 0;
    if (overwrite)
    {
        *_FontArray[count - 1] = pgTekstSaImenomFonta(text, face);
        return count - 1;
    }
    _FontArray.Add(new pgTekstSaImenomFonta(text, face));
    return count;
}

int CTextMetaFile::_AddNewCommand(ECommand command, CTextFnCallArg* arg, CTextFnCallVarArg* vararg)
{
    // Both pointers are owned from here on, so the early return frees them.
    std::unique_ptr<CTextFnCallArg> ownedArg(arg);
    std::unique_ptr<CTextFnCallVarArg> ownedVarArg(vararg);
    // Outside a recording there is no array for the variable argument: nothing is kept.
    if (command < SelectFontCmd || command > TextMLCmd || !m_pTarget) return -1;
    _CmdArray.Add(command);
    _ArgArray.Add(ownedArg.release());
    m_pTarget->Add(ownedVarArg.release());
    m_bTextSinceFont = command == SelectFontCmd ? 0 : 1;
    return (int)_CmdArray.GetSize() - 1;
}

void CTextMetaFile::SelectFont(pgTekst const& text, CString const& face, double angle, double widthFactor)
{
    // Tested before _AddNewFont, which would otherwise change _FontArray with no command recorded
    // for it.
    if (!m_pTarget) return;
    const int index = _AddNewFont(text, face);
    _AddNewCommand(SelectFontCmd, new CTextFnCallArg(index, angle, widthFactor), new CTextFnCallVarArg);
}

void CTextMetaFile::Text(CString const& text, CTacka2d const& p, unsigned flags, CVektor2d const& direction)
{
    _AddNewCommand(TextCmd, new CTextFnCallArg(text, flags, direction), new CTextFnCallVarArg(p));
}

void CTextMetaFile::TextAngle(CString const& text, CTacka2d const& p, unsigned flags, double angle,
                              CVektor2d const& direction)
{
    _AddNewCommand(TextAngleCmd, new CTextFnCallArg(text, flags, angle, direction), new CTextFnCallVarArg(p));
}

void CTextMetaFile::MixedFontText(CString const& text, CTacka2d const& p, unsigned flags)
{
    _AddNewCommand(MixedFontTextCmd, new CTextFnCallArg(text, flags, 0.0), new CTextFnCallVarArg(p));
}

void CTextMetaFile::TextML(CString const& text, CTacka2d const& p, unsigned flags, double angle)
{
    _AddNewCommand(TextMLCmd, new CTextFnCallArg(text, flags, angle), new CTextFnCallVarArg(p));
}

int CTextMetaFile::HasContent() const
{
    // The four text commands have consecutive values, so the range leaves out just SelectFontCmd;
    // a recording of font selections alone gives 0.
    for (int i = 0; i < _CmdArray.GetSize(); ++i)
        if (_CmdArray[i] >= TextCmd && _CmdArray[i] <= TextMLCmd) return 1;
    return 0;
}

// Positions come from varargs without scaling; font heights and directions are scaled. With a = 2
// and b = 4, a height of 3 becomes 1.5 and a direction (1, 0) becomes (2, 0).
void CTextMetaFile::Play(CGfxContext* pGC, CTextFnCallVarArgArray const& varargs, double a, double b,
                         int bRotate) const
{
    CGabarit2d const& window = pGC->GetWorldWindow();
    const CTacka2d corner(window.GetMinTeme().GetX(), window.GetMaxTeme().GetY());
    CTransform2d turn;
    turn.Rotiraj(corner, kPi / 2);
    const int count = std::min((int)_CmdArray.GetSize(), varargs.Size());
    for (int i = 0; i < count; ++i)
    {
        CTextFnCallArg const& p = *_ArgArray[i];
        CTextFnCallVarArg const& v = varargs[i];
        // Text angles are in degrees, hence 90 here, while the turn of positions and directions
        // takes kPi / 2 radians.
        const double angle = p.m_dAngle + (bRotate ? 90.0 : 0.0);
        CTacka2d position = v.m_Position;
        CVektor2d direction = p.m_Direction * a;
        if (bRotate)
        {
            position.Transformisi(turn);
            direction.Rotacija(kPi / 2);
        }
        const ECommand command = _CmdArray[i];
        if (command == SelectFontCmd)
        {
            pgTekstSaImenomFonta font = *_FontArray[p.m_nFontIndex];
            font.m_dVisina *= a / b;
            pGC->SelectFont(font, font.m_strImeFonta, angle, p.m_dWidthFactor);
            continue;
        }
        // Visibility is tested after font selections, since a selection must take effect whatever
        // its element says: later texts depend on it.
        if (!v.m_bVisible) continue;
        switch (command)
        {
        case TextCmd:
            pGC->Text(p.m_Text, position, p.m_nFlags, direction);
            break;
        case TextAngleCmd:
            pGC->Text(p.m_Text, position, p.m_nFlags, angle, direction);
            break;
        case MixedFontTextCmd:
            pGC->MixedFontText(p.m_Text, position, p.m_nFlags);
            break;
        case TextMLCmd:
            pGC->TextML(p.m_Text, position, p.m_nFlags, angle);
            break;
        default:
            break;
        }
    }
}

// When the font was clamped to s_nMaxFontSize, the extent is scaled up by the ratio: for a wanted
// height of 100000 and the maximum of 50000, a width of 300 becomes 600. MulDiv keeps a 64-bit
// product, so the multiplication itself does not overflow. The result depends on the last font
// selection measured, through m_nMeasuredFontHeight.
void CTextMetaFile::_SmartGetTextExtent(CDC* pDC, wchar_t const* chars, int count, CSize& size) const
{
    size = pDC->GetTextExtent(chars, count);
    if (m_nMeasuredFontHeight <= s_nMaxFontSize) return;
    size.cx = ::MulDiv(size.cx, m_nMeasuredFontHeight, s_nMaxFontSize);
    size.cy = ::MulDiv(size.cy, m_nMeasuredFontHeight, s_nMaxFontSize);
}

// Measures with real fonts on a client DC and adds one entry per text to the five output arrays,
// hidden texts included. Font selections add none, so for SelectFont, Text, SelectFont, Text the
// indices are 1 and 3.
void CTextMetaFile::ExtractGabaritInfo(CGfxContext* pGC, CTextFnCallVarArgArray const& varargs, double scale,
                                       OCArray<CVektor2d>& heights, OCArray<CVektor2d>& widths,
                                       OCArray<CVektor2d>& offsets, OCArray<int>& visible,
                                       OCArray<int>& indices) const
{
    heights.RemoveAll();
    widths.RemoveAll();
    offsets.RemoveAll();
    visible.RemoveAll();
    indices.RemoveAll();
    CClientDC dc(pGC->GetDevice());
    const HGDIOBJ original = ::GetCurrentObject(dc.m_hDC, OBJ_FONT);
    CFont font;
    const double worldPerDevice = std::abs(pGC->ToWorld(1L, 1));
    const double milimeters = pGC->MilimetersToMeters(1);
    // With MilimetersToMeters(1) giving 0.5 and 0.25 world units per device unit, koef is 0.5 * 4
    // = 2. A zero worldPerDevice gives 0 and avoids dividing by zero.
    const double koef =
        (milimeters > 0 ? milimeters : 1.0) * (worldPerDevice > 0 ? 1.0 / worldPerDevice : 0.0);
    // Lower bound for height and width, so that an empty text still gets vectors with a length.
    const double least = 10 * CToler::gDefltTol.GetTackaToler();
    const auto world = [&](long n) { return std::abs(pGC->ToWorld(n, 1)); };
    double angle = 0.0;
    const int count = std::min((int)_CmdArray.GetSize(), varargs.Size());
    for (int i = 0; i < count; ++i)
    {
        CTextFnCallArg const& p = *_ArgArray[i];
        const ECommand command = _CmdArray[i];
        if (command == SelectFontCmd)
        {
            pgTekstSaImenomFonta style = *_FontArray[p.m_nFontIndex];
            style.m_dVisina *= scale;
            LOGFONTW lf{};
            gfn_pgTekstToLOGFONT(&dc, style, style.m_strImeFonta, p.m_dAngle, p.m_dWidthFactor, koef, lf);
            // The wanted height is kept for _SmartGetTextExtent, while the font itself is created
            // no taller than s_nMaxFontSize. A negative lfHeight asks GDI for character height,
            // not cell height.
            m_nMeasuredFontHeight = std::abs(lf.lfHeight);
            if (m_nMeasuredFontHeight > s_nMaxFontSize) lf.lfHeight = -s_nMaxFontSize;
            ::SelectObject(dc.m_hDC, original);
            // The original font is selected back first, because a GDI font must not be deleted
            // while it is selected into a DC. If the new one cannot be created, the original stays
            // selected.
            font.DeleteObject();
            if (font.CreateFontIndirect(&lf)) ::SelectObject(dc.m_hDC, font.m_hObject);
            angle = p.m_dAngle;
            continue;
        }
        if (command == TextAngleCmd || command == TextMLCmd) angle = p.m_dAngle;
        CSize extent;
        if (command == TextMLCmd)
        {
            OCArray<CString> lines;
            CMultilineTextPacker().Unpack(p.m_Text, lines);
            // Line heights are summed and the widest line sets the width, with 10 device units
            // added to the height and 10 as the least width: lines of 80x20 and 50x20 give 80x50.
            extent = CSize(10, 10);
            long widest = 0;
            for (int k = 0; k < lines.GetSize(); ++k)
            {
                CSize line;
                _SmartGetTextExtent(&dc, lines[k].GetString(), lines[k].GetLength(), line);
                widest = std::max<long>(widest, line.cx);
                extent.cy += line.cy;
            }
            extent.cx = std::max<long>(widest, 10);
        }
        else
            _SmartGetTextExtent(&dc, p.m_Text.GetString(), p.m_Text.GetLength(), extent);

        const CVektor2d h(0.0, std::max(world(extent.cy), least));
        const CVektor2d w(std::max(world(extent.cx), least), 0.0);
        // Alignment offset before rotation. For X, 0x04 wins over 0x02: a width of 8 gives -4 with
        // 0x04, -8 with 0x02 and 0 with neither. For Y, a multiline text with neither of those
        // bits takes half the height; otherwise 0x10 wins over 0x08 and gives the ascent, while
        // 0x08 alone gives the full height.
        CVektor2d o(0.0, 0.0);
        const unsigned f = p.m_nFlags;
        const bool leftMultiline = command == TextMLCmd && !(f & 0x02) && !(f & 0x04);
        if (leftMultiline)
            o.SetY(0.5 * h.GetY());
        else if ((f & 0x08) && !(f & 0x10))
            o.SetY(h.GetY());
        else if (f & 0x10)
        {
            TEXTMETRICW metrics{};
            if (dc.GetTextMetrics(&metrics))
            {
                // The ascent comes from the clamped font too, so it needs the same scaling as the
                // extents.
                long ascent = metrics.tmAscent;
                if (m_nMeasuredFontHeight > s_nMaxFontSize)
                    ascent = ::MulDiv(ascent, m_nMeasuredFontHeight, s_nMaxFontSize);
                o.SetY(world(ascent));
            }
            else
                o.SetY(0.75 * h.GetY());
        }
        if (f & 0x04)
            o.SetX(-0.5 * w.GetX());
        else if (f & 0x02)
            o.SetX(-w.GetX());

        // The three vectors are built along the axes and turned together. The direction is added
        // after the turn, so the text angle does not affect it.
        const double radians = angle * kPi / 180.0;
        CVektor2d height = h, width = w, offset = o;
        height.Rotacija(radians);
        width.Rotacija(radians);
        offset.Rotacija(radians);
        offset += p.m_Direction * scale;
        heights.Add(height);
        widths.Add(width);
        offsets.Add(offset);
        visible.Add(varargs[i].m_bVisible);
        indices.Add(i);
    }
    ::SelectObject(dc.m_hDC, original);
}

int CTextMetaFile::ToFiler(AFiler& filer) const
{
    return Write(filer, GetSaveTo2005Format() != 0);
}

int CTextMetaFile::ToFiler2005(AFiler& filer) const
{
    return Write(filer, true);
}

int CTextMetaFile::Write(AFiler& filer, bool form2005) const
{
    if (!Put(filer, (int32_t)Verzija) || !Put(filer, (int32_t)_CmdArray.GetSize())) return 0;
    for (int i = 0; i < _CmdArray.GetSize(); ++i)
        if (!Put(filer, (int32_t)_CmdArray[i])) return 0;
    if (!Put(filer, (int32_t)_ArgArray.GetSize())) return 0;
    for (int i = 0; i < _ArgArray.GetSize(); ++i)
        if (!(form2005 ? _ArgArray[i]->ToFiler2005(filer) : _ArgArray[i]->ToFiler(filer))) return 0;
    if (!Put(filer, (int32_t)_FontArray.GetSize())) return 0;
    for (int i = 0; i < _FontArray.GetSize(); ++i)
        if (!_FontArray[i]->ToFiler(filer)) return 0;
    return 1;
}

int CTextMetaFile::FromFiler(AFiler& filer)
{
    int32_t version = 0, count = 0;
    if (!GetVersion(filer, version, Verzija, Verzija)) return 0;
    if (!Get(filer, count) || count < 0) return 0;
    OCArray<ECommand> commands;
    for (int32_t i = 0; i < count; ++i)
    {
        int32_t command = 0;
        if (!Get(filer, command) || command < SelectFontCmd || command > TextMLCmd) return 0;
        commands.Add((ECommand)command);
    }
    std::vector<std::unique_ptr<CTextFnCallArg>> args;
    if (!GetElements(filer, args, [&](CTextFnCallArg& p) { return p.FromFiler(filer) != 0; })) return 0;
    std::vector<std::unique_ptr<pgTekstSaImenomFonta>> fonts;
    if (!GetElements(filer, fonts, [&](pgTekstSaImenomFonta& f) { return f.FromFiler(filer); })) return 0;
    // Playback indexes commands and arguments with the same i, so unequal counts must be refused.
    if ((int)args.size() != commands.GetSize()) return 0;
    // Only font selections use m_nFontIndex. With two fonts, 0 and 1 pass, while 2 or -1 refuses
    // the record before Play could index outside _FontArray.
    for (int i = 0; i < commands.GetSize(); ++i)
        if (commands[i] == SelectFontCmd &&
            (args[i]->m_nFontIndex < 0 || args[i]->m_nFontIndex >= (int)fonts.size()))
            return 0;
    Adopt(_ArgArray, args);
    Adopt(_FontArray, fonts);
    _CmdArray.Copy(commands);
    return 1;
}
