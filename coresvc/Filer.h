// Filers: the byte streams through which every stored value is written and read.
// AFiler is the interface, CTrFiler counts what is written without storing it, CFiler keeps
// it in a growable memory buffer and saves it to and loads it from a filer file.
#pragma once

#include "coresvc/CoreSvcApi.h"
#include "classlib/CMap.h"
#include "classlib/CStringArray.h"

#include <cmath>
#include <cstdio>
#include <type_traits>
#include <utility>
#include <vector>

class CORESVC_API AFiler
{
public:
    enum EOpenMode
    {
        omRead = 0,
        omWrite = 1,
        omAppend = 2,
        omReadWrite = 3,
        omReadAppend = 4,
    };
    enum ESeekOrigin
    {
        soBegin = 0,
        soCurrent = 1,
        soEnd = 2,
    };
    enum EResult
    {
        rOk = 0,
        rReadError = 3,
        rNoBookmark = 4,
        rCantOpen = 5,
        rBadFile = 6,
        rDataError = 7,
        rWriteError = 8,
    };
    // A tag the caller stores in the filer; the filer does not interpret it.
    enum EFilerType
    {
        ftDefault = 0,
    };

    virtual ~AFiler() = default;
    virtual EResult open(EOpenMode mode) = 0;
    virtual void close() = 0;
    // Transfer size x count bytes.
    virtual EResult write(const void* data, LONG size, LONG count) = 0;
    virtual EResult read(void* data, LONG size, LONG count) = 0;
    virtual EResult seek(ESeekOrigin origin, LONG offset) = 0;
    virtual EResult grow(LONG bytes) = 0;
    virtual int SetBookmark(const LONG& number) = 0;
    virtual EResult GotoBookmark(const LONG& number) = 0;
    virtual ULONG GetParam() const = 0;
    virtual void SetParam(ULONG param) = 0;

    // Reads a number stored as its bytes. A failed read, or a real number that is NaN or
    // infinite (rDataError), leaves v as it was.
    template <class T> EResult ReadNumber(T& v)
    {
        static_assert(std::is_arithmetic_v<T>, "numbers only");
        T procitano{};
        EResult result = read(&procitano, sizeof procitano, 1);
        if (result != rOk) return result;
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(procitano)) return rDataError;
        v = procitano;
        return rOk;
    }
};

class CORESVC_API CTrFiler : public AFiler
{
public:
    explicit CTrFiler(EFilerType type = ftDefault);
    CTrFiler(const CTrFiler& other);
    CTrFiler& operator=(const CTrFiler& other);
    ~CTrFiler() override = default;

    // Only omWrite and omAppend.
    EResult open(EOpenMode mode) override;
    void close() override;
    EResult write(const void* data, LONG size, LONG count) override;
    EResult read(void* data, LONG size, LONG count) override;
    EResult seek(ESeekOrigin origin, LONG offset) override;
    EResult grow(LONG bytes) override;
    // 1 when the number was not yet set and now records the position, else 0.
    int SetBookmark(const LONG& number) override;
    EResult GotoBookmark(const LONG& number) override;
    ULONG GetParam() const override { return m_param; }
    void SetParam(ULONG param) override { m_param = param; }

    LONG GetCurrentPosition() const { return m_pozicija; }
    LONG GetEOF() const { return m_kraj; }
    int IsWriteEnabled() const { return m_upis; }
    int IsEOF() const { return m_pozicija >= m_kraj; }
    int IsOpened() const { return m_otvoren; }
    EFilerType GetType() const { return m_tip; }
    void SetType(EFilerType type) { m_tip = type; }

protected:
    // size x count, or -1 when it is negative or does not fit a filer.
    static LONG BrojBajtova(LONG size, LONG count);
    // Position, end mark, flags, type and parameter of another filer.
    void PreuzmiStanje(const CTrFiler& other);

    LONG m_pozicija = 0;
    LONG m_kraj = 0;
    int m_upis = 0;
    int m_citanje = 0;
    int m_otvoren = 0;
    EFilerType m_tip;
    ULONG m_param = 0;
    CMap<LONG, LONG, LONG, LONG> m_bookmarks;
};

// Holder of the preview bytes that a filer file may carry before its data.
class CORESVC_API APreviewDataForFiler
{
public:
    virtual ~APreviewDataForFiler() = default;
    // A load hands over the preview bytes of the file.
    virtual void SetData(const void* bytes, LONG size) = 0;
    virtual LONG GetSize() const = 0;
    virtual const void* GetData() const = 0;
};

class CORESVC_API CFiler : public CTrFiler
{
public:
    static constexpr LONG s_DefaultBlockSize = 4096;
    static const char s_newline[3];

    // 0: the file holds a data block.
    typedef short FileType;

    struct CORESVC_API SSaveInfo
    {
        // The comment line of the product's files.
        static const char* s_lpszDefaultComment;

        CString path;
        const char* comment = s_lpszDefaultComment; // 8-bit text
        const APreviewDataForFiler* preview = nullptr;
        FileType type = 0;
        CByteArray extra;
    };
    struct SLoadInfo
    {
        CString path;
        CByteArray extra; // filled by a load
    };

    explicit CFiler(LONG blockSize = s_DefaultBlockSize, EFilerType type = ftDefault);
    CFiler(const CFiler& other);
    CFiler& operator=(const CFiler& other);
    ~CFiler() override;

    EResult open(EOpenMode mode) override;
    EResult write(const void* data, LONG size, LONG count) override;
    // Reading past the end of data that came from a file or a drawing fails with rDataError
    // and leaves the position where it was.
    EResult read(void* data, LONG size, LONG count) override;
    EResult grow(LONG bytes) override;

    // Both filers closed: 1 when their contents are equal.
    virtual int IsBufferEqualTo(const CFiler& original) const;
    // The filer closed. A failed save leaves the file as it was; a failed load leaves the filer
    // as it was.
    virtual EResult savefile(const SSaveInfo& info);
    virtual EResult loadfile(SLoadInfo& info);
    // 0 for no data.
    virtual ULONG GetCRC() const;

    // Refuses (rCantOpen) to write over an imported configuration file.
    EResult savefile(const wchar_t* path, const char* comment, FileType type);
    EResult savefilewithpreview(const APreviewDataForFiler* preview, const wchar_t* path, const char* comment,
                                FileType type);
    EResult loadfile(const wchar_t* path);
    // Reads only the header and hands its preview bytes to the object.
    EResult loadpreview(const wchar_t* path, APreviewDataForFiler& preview);

    static const char* GetSignature();
    static short GetVerMajor() { return 4; }
    static short GetVerMinor() { return 0; }
    static LONG GetVersion() { return ((LONG)GetVerMajor() << 16) | GetVerMinor(); }
    // Reflected CRC-32 (0xEDB88320) continued from start, without final inversion.
    static ULONG CalcCRC(const unsigned char* data, LONG length, ULONG start);

    int IsReadEnabled() const { return m_citanje; }
    int IsPozvanaFjaLoadfile() const { return m_bPozvanaFjaLoadfile; }

    // 1 when the file opens for reading.
    static int fileexists(const wchar_t* path);
    // Bucket count for a table of count bookmarks.
    static LONG CalcOptHashTableSize(LONG count);

protected:
    // Replaces the contents by length bytes that come from a file or a drawing: whole blocks
    // for them, the end mark at their end. Returns the buffer to fill (null for no bytes).
    unsigned char* PripremiUcitavanje(LONG length);

    // File offsets of the header fields that are filled in when the data is complete.
    struct SPoljaZaglavlja
    {
        long brojBookmarka = 0;
        long duzinaPodataka = 0;
        long pocetakPodataka = 0;
    };
    // A header as read, with the file left at the data.
    struct SZaglavlje
    {
        short major = 0;
        short minor = 0;
        FileType type = 0;
        LONG duzinaPodataka = 0;
        LONG brojBookmarka = 0;
        long pocetakPodataka = 0;
        long velicinaFajla = 0;
    };
    // The bookmark table of a file: its stored size and the pairs (number, position).
    struct SPodnozje
    {
        LONG velicinaTabele = 0;
        std::vector<std::pair<LONG, LONG>> bookmarks;
    };

    // Header fields up to the data length, which is written as dataLength.
    EResult ZapisiZaglavlje(FILE* file, const SSaveInfo& info, LONG dataLength, SPoljaZaglavlja& polja) const;
    // The bookmark table after the data, then the count and the data length in the header.
    EResult ZapisiPodnozje(FILE* file, const SPoljaZaglavlja& polja) const;
    // Opens the file and reads its header; on rOk the file is open at the data, else closed.
    EResult CitajZaglavlje(const wchar_t* path, FILE*& file, SLoadInfo* info, APreviewDataForFiler* preview,
                           SZaglavlje& zaglavlje) const;
    // The bookmark table of a file of major version 3 or later, the file being just after the
    // data; false when it is short or does not fit the data.
    static bool CitajPodnozje(FILE* file, const SZaglavlje& zaglavlje, SPodnozje& podnozje);
    void PostaviBookmarke(const SPodnozje& podnozje);
    // Position, end mark, flags, type, parameter and block size of another filer.
    void PreuzmiStanje(const CFiler& other);

    LONG m_velicinaBloka;
    unsigned char* m_podaci = nullptr;
    LONG m_brojBlokova = 0;
    int m_bPozvanaFjaLoadfile = 0;
    int m_bUcitaniPodaci = 0;

private:
    void Alloc(LONG blocks);
    void Oslobodi();
    void KopirajBafer(const CFiler& other);
};
