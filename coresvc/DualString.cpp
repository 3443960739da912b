#include "coresvc/DualString.h"
#include "coresvc/Assert.h"
#include "os/CodePage.h"
#include "os/Locale.h"
#include "os/Resource.h"

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <vector>

// Block header; the characters follow it.
struct CDualString::SData
{
    std::atomic<int32_t> nRefs; // -1: locked, never shared
    int32_t nDataLength;
    int32_t nAllocLength;
    char* data() { return (char*)(this + 1); }
};

namespace
{
// Fixed-size blocks for short strings, taken from chunks and never returned to the heap.
class CBlockPool
{
public:
    explicit CBlockPool(size_t blockSize) : m_blockSize((blockSize + 7) & ~(size_t)7) {}

    void* Alloc()
    {
        std::lock_guard lock(m_mutex);
        if (m_free.empty())
        {
            const size_t kBlocks = 64;
            m_chunks.push_back(std::make_unique<char[]>(m_blockSize * kBlocks));
            for (size_t i = 0; i < kBlocks; ++i)
                m_free.push_back(m_chunks.back().get() + i * m_blockSize);
        }
        void* block = m_free.back();
        m_free.pop_back();
        return block;
    }
    void Free(void* block)
    {
        std::lock_guard lock(m_mutex);
        m_free.push_back(block);
    }

private:
    std::mutex m_mutex;
    size_t m_blockSize;
    std::vector<void*> m_free;
    std::vector<std::unique_ptr<char[]>> m_chunks;
};

const int kPoolSizes[] = {64, 128, 256, 512};
const size_t kHeader = 3 * sizeof(int32_t);

// The pools outlive every string, also those of other modules' static objects.
CBlockPool& Pool(int index)
{
    static CBlockPool* pools[] = {new CBlockPool(kHeader + 64 + 1), new CBlockPool(kHeader + 128 + 1),
                                  new CBlockPool(kHeader + 256 + 1), new CBlockPool(kHeader + 512 + 1)};
    return *pools[index];
}

void FreeData(int alloc, void* block)
{
    for (int i = 0; i < 4; ++i)
        if (alloc == kPoolSizes[i])
        {
            Pool(i).Free(block);
            return;
        }
    delete[](char*) block;
}

// The shared empty string: never freed, never written.
struct SNil
{
    std::atomic<int32_t> nRefs{-1};
    int32_t nDataLength = 0;
    int32_t nAllocLength = 0;
    char data[4] = {};
};
SNil gNil;
static_assert(offsetof(SNil, data) == kHeader);

char* NilData()
{
    return gNil.data;
}
} // namespace

CDualString::SData* CDualString::Data() const
{
    return (SData*)m_pchData - 1;
}

void CDualString::Init()
{
    m_pchData = NilData();
}

int CDualString::SafeStrlen(const char* text)
{
    return text ? (int)std::strlen(text) : 0;
}

void CDualString::AllocBuffer(int length)
{
    static_assert(sizeof(SData) == kHeader);
    if (length <= 0)
    {
        Init();
        return;
    }
    SData* data = nullptr;
    int alloc = length;
    for (int i = 0; i < 4 && !data; ++i)
        if (length <= kPoolSizes[i])
        {
            data = (SData*)Pool(i).Alloc();
            alloc = kPoolSizes[i];
        }
    if (!data) data = (SData*)new char[sizeof(SData) + (size_t)length + 1];
    new (&data->nRefs) std::atomic<int32_t>(1);
    data->nDataLength = length;
    data->nAllocLength = alloc;
    data->data()[length] = 0;
    m_pchData = data->data();
}

void CDualString::Release()
{
    if (m_pchData == NilData()) return;
    SData* data = Data();
    if (data->nRefs.fetch_sub(1) <= 1) FreeData(data->nAllocLength, data);
    Init();
}

void CDualString::CopyBeforeWrite()
{
    SData* data = Data();
    if (data->nRefs <= 1) return;
    char* old = m_pchData;
    int length = data->nDataLength;
    Release();
    AllocBuffer(length);
    std::memcpy(m_pchData, old, (size_t)length + 1);
}

void CDualString::AllocBeforeWrite(int length)
{
    if (Data()->nRefs > 1 || length > Data()->nAllocLength)
    {
        Release();
        AllocBuffer(length);
    }
}

void CDualString::AssignCopy(int length, const char* text)
{
    // A text inside this string's own block survives: the block is only given up while shared.
    AllocBeforeWrite(length);
    if (m_pchData == NilData()) return;
    std::memmove(m_pchData, text, length);
    Data()->nDataLength = length;
    m_pchData[length] = 0;
}

void CDualString::ConcatInPlace(int length, const char* text)
{
    if (length <= 0) return;
    SData* data = Data();
    if (data->nRefs > 1 || data->nDataLength + length > data->nAllocLength)
    {
        CDualString old(*this);
        int oldLength = data->nDataLength;
        Release();
        AllocBuffer(oldLength + length);
        std::memcpy(m_pchData, (const char*)old, oldLength);
        std::memcpy(m_pchData + oldLength, text, length);
        return;
    }
    std::memmove(m_pchData + data->nDataLength, text, length);
    data->nDataLength += length;
    m_pchData[data->nDataLength] = 0;
}

// ---------------------------------------------------------------------------------------------

CDualString::CDualString()
{
    Init();
}

CDualString::CDualString(const CDualString& source)
{
    if (source.Data()->nRefs >= 0)
    {
        m_pchData = source.m_pchData;
        ++Data()->nRefs;
    }
    else
    {
        Init();
        *this = source.m_pchData;
    }
}

CDualString::CDualString(const char* text)
{
    Init();
    if (text && (uintptr_t)text < 65536)
        LoadStringW((UINT)(uintptr_t)text);
    else
        AssignCopy(SafeStrlen(text), text);
}

CDualString::CDualString(const unsigned char* text)
{
    Init();
    *this = (const char*)text;
}

// The runtime's conversion: the code page of its locale; the "C" locale takes characters up
// to U+00FF as they are. Characters it cannot convert become "?".
CDualString::CDualString(const wchar_t* text)
{
    Init();
    int length = text ? (int)std::wcslen(text) : 0;
    if (length == 0) return;
    UINT codePage = ___lc_codepage_func();
    std::string bytes;
    if (codePage == 0)
        for (int i = 0; i < length; ++i)
            bytes += text[i] <= 0xFF ? (char)text[i] : '?';
    else
        bytes = os::WideToCodePage(std::wstring(text, length), codePage);
    AllocBuffer(std::max<int>(2 * length, (int)bytes.size()));
    std::memcpy(m_pchData, bytes.c_str(), bytes.size() + 1);
    ReleaseBuffer();
}

CDualString::~CDualString()
{
    Release();
}

CDualString& CDualString::operator=(const CDualString& source)
{
    if (m_pchData == source.m_pchData) return *this;
    if ((Data()->nRefs < 0 && m_pchData != NilData()) || source.Data()->nRefs < 0)
        AssignCopy(source.GetLength(), source.m_pchData);
    else
    {
        // Take the block first: the source may be owned by the block this one releases.
        char* shared = source.m_pchData;
        ++((SData*)shared - 1)->nRefs;
        Release();
        m_pchData = shared;
    }
    return *this;
}

CDualString& CDualString::operator=(const char* text)
{
    AssignCopy(SafeStrlen(text), text);
    return *this;
}

CDualString& CDualString::operator=(const unsigned char* text)
{
    return *this = (const char*)text;
}

CDualString& CDualString::operator=(const wchar_t* text)
{
    int length = text ? (int)std::wcslen(text) : 0;
    std::string bytes;
    if (length > 0) bytes = os::WideToCodePage(std::wstring(text, length), CP_THREAD_ACP);
    AllocBeforeWrite(std::max<int>(2 * length, (int)bytes.size()));
    if (m_pchData == NilData()) return *this;
    std::memcpy(m_pchData, bytes.c_str(), bytes.size() + 1);
    ReleaseBuffer();
    return *this;
}

CDualString& CDualString::operator+=(const char* text)
{
    ConcatInPlace(SafeStrlen(text), text);
    return *this;
}

CDualString& CDualString::operator+=(char c)
{
    ConcatInPlace(1, &c);
    return *this;
}

CDualString& CDualString::operator+=(const CDualString& text)
{
    CDualString keep(text);
    ConcatInPlace(keep.GetLength(), keep.m_pchData);
    return *this;
}

int CDualString::GetLength() const
{
    return Data()->nDataLength;
}

int CDualString::GetAllocLength() const
{
    return Data()->nAllocLength;
}

char CDualString::GetAt(int index) const
{
    S4_ASSERT(index >= 0 && index < GetLength());
    return m_pchData[index];
}

void CDualString::SetAt(int index, char c)
{
    S4_ASSERT(index >= 0 && index < GetLength());
    CopyBeforeWrite();
    m_pchData[index] = c;
}

void CDualString::Empty()
{
    if (GetLength() == 0) return;
    if (Data()->nRefs >= 0)
        Release();
    else
        AssignCopy(0, "");
}

int CDualString::Compare(const char* text) const
{
    int r = std::strcmp(m_pchData, text ? text : "");
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

int CDualString::CompareNoCase(const char* text) const
{
    return _stricmp(m_pchData, text ? text : "");
}

int CDualString::Collate(const char* text) const
{
    return std::strcoll(m_pchData, text ? text : "");
}

int CDualString::CollateNoCase(const char* text) const
{
    return _stricoll(m_pchData, text ? text : "");
}

int CDualString::Find(char c) const
{
    return Find(c, 0);
}

int CDualString::Find(char c, int start) const
{
    if (start < 0 || start >= GetLength()) return -1;
    const void* found = std::memchr(m_pchData + start, c, GetLength() - start);
    return found ? (int)((const char*)found - m_pchData) : -1;
}

int CDualString::FindOneOf(const char* set) const
{
    if (!set) return -1;
    size_t i = std::strcspn(m_pchData, set);
    return m_pchData[i] ? (int)i : -1;
}

void CDualString::MakeUpper()
{
    CopyBeforeWrite();
    if (m_pchData != NilData()) _strupr(m_pchData);
}

void CDualString::MakeLower()
{
    CopyBeforeWrite();
    if (m_pchData != NilData()) _strlwr(m_pchData);
}

void CDualString::MakeReverse()
{
    CopyBeforeWrite();
    if (m_pchData != NilData()) _strrev(m_pchData);
}

char* CDualString::GetBuffer(int minLength)
{
    SData* data = Data();
    if (data->nRefs > 1 || minLength > data->nAllocLength)
    {
        CDualString old(*this);
        int length = data->nDataLength;
        Release();
        AllocBuffer(std::max(minLength, length));
        std::memcpy(m_pchData, (const char*)old, (size_t)length + 1);
        Data()->nDataLength = length;
    }
    return m_pchData;
}

void CDualString::ReleaseBuffer(int length)
{
    CopyBeforeWrite();
    if (m_pchData == NilData()) return;
    if (length < 0) length = (int)strnlen(m_pchData, Data()->nAllocLength);
    length = std::min(length, (int)Data()->nAllocLength);
    Data()->nDataLength = length;
    m_pchData[length] = 0;
}

char* CDualString::GetBufferSetLength(int length)
{
    length = std::max(length, 0);
    GetBuffer(length);
    if (m_pchData != NilData())
    {
        Data()->nDataLength = length;
        m_pchData[length] = 0;
    }
    return m_pchData;
}

void CDualString::FreeExtra()
{
    if (GetLength() == GetAllocLength()) return;
    CDualString old(*this);
    int length = GetLength();
    Release();
    AllocBuffer(length);
    std::memcpy(m_pchData, (const char*)old, length);
}

char* CDualString::LockBuffer()
{
    char* buffer = GetBuffer(0);
    if (m_pchData != NilData()) Data()->nRefs = -1;
    return buffer;
}

void CDualString::UnlockBuffer()
{
    if (m_pchData != NilData()) Data()->nRefs = 1;
}

int CDualString::LoadStringW(UINT id)
{
    HINSTANCE module = AfxGetResourceHandle();
    std::vector<char> buffer;
    int length = 0;
    for (int size = 256;; size += 256)
    {
        buffer.assign(size, 0);
        length = ::LoadStringA(module, id, buffer.data(), size);
        if (size - length > 2) break;
    }
    *this = buffer.data();
    return length > 0;
}

// ---------------------------------------------------------------------------------------------

CString AnsiToWide(const CDualString& text, UINT codePage)
{
    int n = MultiByteToWideChar(codePage, 0, text, text.GetLength() + 1, nullptr, 0);
    if (n <= 0) return CString();
    std::wstring wide(n, L'\0');
    MultiByteToWideChar(codePage, 0, text, text.GetLength() + 1, wide.data(), n);
    return CString(wide.c_str());
}

CDualString WideToAnsi(const CString& text, UINT codePage)
{
    int n = WideCharToMultiByte(codePage, 0, text, text.GetLength() + 1, nullptr, 0, "?", nullptr);
    if (n <= 0) return CDualString();
    std::string bytes(n, '\0');
    WideCharToMultiByte(codePage, 0, text, text.GetLength() + 1, bytes.data(), n, "?", nullptr);
    return CDualString(bytes.c_str());
}
