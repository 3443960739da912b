/*
 * Holds an enhanced metafile handle and records, plays, measures, stores and inspects the picture
 * behind it. Recording starts with GetMetaFileDC, and the picture becomes the object's own only
 * when ReleaseMetaFileDC closes that DC. Callers give rectangles in device units, which are
 * converted to the logical units GDI expects just before playing. Filters form a chain in which
 * the outermost one enumerates the records and each may hand a record on to the next inner one.
 * Storage is a version, a byte count and the raw metafile bits.
 */
#include "gfxcontext/EnhMetaFile.h"
#include "gfxcontext/ReferenceDC.h"
#include "coresvc/Assert.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
// The rectangle normalised, its top-left point and its size converted on the DC.
CRect Convert(CDC* dc, RECT const& rect, bool toLogical)
{
    // A rectangle given as (30, 40, 10, 20) becomes corner (10, 20) with size 20 by 20. Corner and
    // size are converted separately because a shifted origin must move the corner but leave the
    // size alone.
    const CRect r(std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
                  std::max(rect.left, rect.right), std::max(rect.top, rect.bottom));
    POINT p{r.left, r.top};
    SIZE size{r.Width(), r.Height()};
    if (toLogical)
    {
        dc->DPtoLP(&p);
        dc->DPtoLP(&size);
    }
    else
    {
        dc->LPtoDP(&p);
        dc->LPtoDP(&size);
    }
    return CRect(p.x, p.y, p.x + size.cx, p.y + size.cy);
}

// Device units to hundredths of a millimetre, or back.
CRect ConvertHimetric(CDC* dc, RECT const& rect, bool toHimetric)
{
    // In this mode one logical unit is 0.01 mm, so the ordinary device-logical conversion yields
    // the wanted units; the caller's mode is put back afterwards.
    const int mode = dc->SetMapMode(MM_HIMETRIC);
    CRect r = Convert(dc, rect, toHimetric);
    dc->SetMapMode(mode);
    return r;
}

// Bytes read in pieces, so that a damaged count claims no more memory than the filer holds.
bool ReadBytes(AFiler& filer, uint32_t count, OCArray<unsigned char>& bytes)
{
    constexpr uint32_t kPiece = 1 << 16;
    std::vector<unsigned char> read;
    while (read.size() < count)
    {
        // A count of 150000 is read as 65536, 65536 and 18928 bytes. A count of zero reads nothing
        // and succeeds with an empty array, and on failure the output array is not touched.
        const uint32_t n = std::min<uint32_t>(kPiece, count - (uint32_t)read.size());
        const size_t at = read.size();
        read.resize(at + n);
        if (filer.read(read.data() + at, 1, (LONG)n) != AFiler::rOk) return false;
    }
    bytes.SetSize((INT_PTR)read.size());
    std::copy(read.begin(), read.end(), bytes.GetData());
    return true;
}
} // namespace

// The metafile itself is duplicated, since each object deletes its own handle.
CEnhMetaFile::CEnhMetaFile(CEnhMetaFile const& other)
    : CFilerUser(other),
      m_hMetaFile(other.m_hMetaFile ? ::CopyEnhMetaFileW(other.m_hMetaFile, nullptr) : nullptr)
{
}

CEnhMetaFile const& CEnhMetaFile::operator=(CEnhMetaFile const& other)
{
    // Without this test, self-assignment would delete the very picture it is about to copy.
    if (this != &other)
    {
        Delete();
        m_hMetaFile = other.m_hMetaFile ? ::CopyEnhMetaFileW(other.m_hMetaFile, nullptr) : nullptr;
    }
    return *this;
}

CEnhMetaFile::~CEnhMetaFile()
{
    Delete();
}

void CEnhMetaFile::Delete()
{
    if (m_hMetaFile) ::DeleteEnhMetaFile(m_hMetaFile);
    m_hMetaFile = nullptr;
}

CMetaFileDC* CEnhMetaFile::GetMetaFileDC(CDC* reference, CRect const& frame)
{
    S4_ASSERT(reference);
    // The previous picture is dropped as soon as recording starts. The frame is kept in both units
    // because PlayWhileRecording needs them again.
    Delete();
    ++m_nRecording;
    m_DeviceFrame = frame;
    m_MetaFrame = ConvertHimetric(reference, frame, true);
    // The caller must return this DC through ReleaseMetaFileDC, which closes and deletes it.
    CMetaFileDC* dc = new CMetaFileDC;
    dc->CreateEnhanced(reference, nullptr, &m_MetaFrame, nullptr);
    return dc;
}

void CEnhMetaFile::ReleaseMetaFileDC(CMetaFileDC*& dc)
{
    --m_nRecording;
    HENHMETAFILE recorded = dc->CloseEnhanced();
    Delete();
    m_hMetaFile = recorded;
    delete dc;
    dc = nullptr;
}

void CEnhMetaFile::PlayWhileRecording(CMetaFileDC* dc, CDC* target, CRect const& rect) const
{
    // A recording can be played only once it is closed. The attribute DC is read first, the
    // recording so far is closed into a part, and a new one is opened on the same DC object with
    // the same frame. Playing the part into it keeps the earlier records, and a second playing
    // shows them on the target.
    CDC* attribute = CDC::FromHandle(dc->m_hAttribDC);
    HENHMETAFILE part = dc->CloseEnhanced();
    dc->CreateEnhanced(attribute, nullptr, &m_MetaFrame, nullptr);
    const CRect frame = Convert(target, m_DeviceFrame, true);
    const CRect shown = Convert(target, rect, true);
    ::PlayEnhMetaFile(dc->m_hDC, part, &frame);
    ::PlayEnhMetaFile(target->m_hDC, part, &shown);
    ::DeleteEnhMetaFile(part);
}

void CEnhMetaFile::Play(CDC* dc, CRect const& rect) const
{
    // PlayEnhMetaFile takes logical units, while the caller's rectangle is in device units.
    const CRect r = Convert(dc, rect, true);
    ::PlayEnhMetaFile(dc->m_hDC, m_hMetaFile, &r);
}

void CEnhMetaFile::PlayWithFilter(CDC* dc, CRect const& rect, AEnhMetaFileFilter const& filter) const
{
    S4_ASSERT(dc);
    const CRect r = Convert(dc, rect, true);
    filter.Do(dc->m_hDC, m_hMetaFile, &r);
}

int CEnhMetaFile::HasContent() const
{
    // The filter only looks at record types and plays nothing, so the reference DC stays unmarked
    // and the size of the rectangle does not matter. With no metafile the enumeration finds
    // nothing and the answer is 0.
    CEMFFilterContent content(nullptr);
    CReferenceDC ref;
    PlayWithFilter(&ref, CRect(0, 0, 100, 100), content);
    return content.HasContent();
}

unsigned int CEnhMetaFile::GetSizeInBytes() const
{
    // With a null buffer GDI returns the number of bytes needed.
    return m_hMetaFile ? ::GetEnhMetaFileBits(m_hMetaFile, 0, nullptr) : 0;
}

void CEnhMetaFile::_GetBits(OCArray<unsigned char>& bytes) const
{
    const unsigned int size = GetSizeInBytes();
    bytes.SetSize((INT_PTR)size);
    if (size) ::GetEnhMetaFileBits(m_hMetaFile, size, bytes.GetData());
}

int CEnhMetaFile::_SetBits(OCArray<unsigned char> const& bytes)
{
    HENHMETAFILE made = nullptr;
    // The new metafile is made before the old one is deleted, so unusable bits leave the current
    // picture in place. An empty array is valid and clears the picture.
    if (bytes.GetSize())
    {
        made = ::SetEnhMetaFileBits((UINT)bytes.GetSize(), bytes.GetData());
        if (!made) return 0;
    }
    Delete();
    m_hMetaFile = made;
    return 1;
}

void CEnhMetaFile::GetWorldSize(double& width, double& height) const
{
    ENHMETAHEADER header{};
    width = height = 0;
    if (!m_hMetaFile || !::GetEnhMetaFileHeader(m_hMetaFile, sizeof header, &header)) return;
    // The header's frame is in hundredths of a millimetre, so the result is in metres: a width of
    // 21000 gives 0.21. Both sizes stay 0 when there is no picture or no header.
    width = std::abs((double)header.rclFrame.right - header.rclFrame.left) / 100000;
    height = std::abs((double)header.rclFrame.bottom - header.rclFrame.top) / 100000;
}

CRect CEnhMetaFile::GetRectInPixels(CDC* dc) const
{
    ENHMETAHEADER header{};
    if (!m_hMetaFile || !::GetEnhMetaFileHeader(m_hMetaFile, sizeof header, &header)) return CRect();
    return ConvertHimetric(dc, header.rclFrame, false);
}

int CEnhMetaFile::ToFiler(AFiler& filer) const
{
    // Both formats share one layout and differ only in the version number written.
    return GetSaveTo2005Format() ? ToFiler2005(filer) : Write(filer, Verzija);
}

int CEnhMetaFile::ToFiler2005(AFiler& filer) const
{
    return Write(filer, 1);
}

int CEnhMetaFile::Write(AFiler& filer, int32_t version) const
{
    OCArray<unsigned char> bytes;
    _GetBits(bytes);
    const uint32_t count = (uint32_t)bytes.GetSize();
    if (filer.write(&version, sizeof version, 1) != AFiler::rOk ||
        filer.write(&count, sizeof count, 1) != AFiler::rOk)
        return 0;
    // An empty picture is stored as a count of zero with no bytes after it, which FromFiler reads
    // back as empty.
    return !count || filer.write(bytes.GetData(), 1, (LONG)count) == AFiler::rOk ? 1 : 0;
}

int CEnhMetaFile::FromFiler(AFiler& filer)
{
    int32_t version = 0;
    if (filer.ReadNumber(version) != AFiler::rOk) return 0;
    // Every failure from here on returns before the held picture is replaced.
    if (version != Verzija)
    {
        S4_OBJECT_VERSION_ERROR(version);
        return 0;
    }
    uint32_t count = 0;
    if (filer.ReadNumber(count) != AFiler::rOk) return 0;
    OCArray<unsigned char> bytes;
    if (!ReadBytes(filer, count, bytes)) return 0;
    return _SetBits(bytes);
}

AEnhMetaFileFilter::AEnhMetaFileFilter(AEnhMetaFileFilter const* inner) : m_pInner(inner)
{
    // The inner filter learns that it has an outer one, which keeps it from enumerating by itself
    // in Do.
    if (inner) inner->m_pOuter = this;
}

int CALLBACK AEnhMetaFileFilter::CallbackFn(HDC hdc, HANDLETABLE* table, ENHMETARECORD const* record,
                                            int objects, LPARAM data)
{
    // The data pointer is the filter that Do passed to EnumEnhMetaFile.
    return ((AEnhMetaFileFilter const*)data)->FilterFn(hdc, table, record, objects);
}

int AEnhMetaFileFilter::Do(HDC hdc, HENHMETAFILE metafile, RECT const* rect) const
{
    // With A around B, A.Do first calls B.Do, which sees its outer filter and returns 1 without
    // enumerating. A then enumerates once, and B receives the records that A passes on through
    // _PlayOneRecord.
    const int inner = m_pInner ? m_pInner->Do(hdc, metafile, rect) : 1;
    const int self = m_pOuter ? 1 : ::EnumEnhMetaFile(hdc, metafile, CallbackFn, (LPVOID)this, rect);
    return inner && self ? 1 : 0;
}

int AEnhMetaFileFilter::_PlayOneRecord(HDC hdc, HANDLETABLE* table, ENHMETARECORD const* record,
                                       int objects) const
{
    // The innermost filter ends the chain by really playing the record. The result goes back to
    // the enumeration, where 0 stops it.
    if (m_pInner) return m_pInner->FilterFn(hdc, table, record, objects);
    return ::PlayEnhMetaFileRecord(hdc, table, record, (UINT)objects);
}

CEMFFilterContent::CEMFFilterContent(AEnhMetaFileFilter const* inner) : AEnhMetaFileFilter(inner) {}

int CEMFFilterContent::Do(HDC hdc, HENHMETAFILE metafile, RECT const* rect) const
{
    // The flag is reset for each run. The base's result is ignored because stopping early at the
    // first drawing record makes the enumeration return 0, which is no failure here.
    m_bHasContent = 0;
    AEnhMetaFileFilter::Do(hdc, metafile, rect);
    return 1;
}

int CEMFFilterContent::FilterFn(HDC, HANDLETABLE*, ENHMETARECORD const* record, int) const
{
    const DWORD t = record->iType;
    // These are the record types that put marks on the surface. Type 54, EMR_LINETO, counts as
    // content, while 27, EMR_MOVETOEX, only moves the position and does not.
    const bool drawing = (t >= 2 && t <= 8) || t == 15 || (t >= 41 && t <= 47) || (t >= 53 && t <= 56) ||
                         (t >= 71 && t <= 74) || (t >= 76 && t <= 81) || (t >= 83 && t <= 92) || t == 96 ||
                         t == 97;
    if (!drawing) return 1;
    m_bHasContent = 1;
    // One drawing record settles the question, so the enumeration stops.
    return 0;
}
