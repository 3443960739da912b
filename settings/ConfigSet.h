// Named settings sets: a collection of named data sets of one type, of which one is current,
// with a working copy that the program reads and edits. The collection is kept in a settings
// file of its own and counts as modified when the CRC of its stored form changes.
#pragma once

#include "settings/SettingsApi.h"
#include "coresvc/FileUtil.h"
#include "coresvc/FilerUser.h"
#include "coresvc/OCArray.h"
#include "classlib/CStringArray.h"

#include <initializer_list>

namespace ConfigSetDetail
{
// Keeps only the CRC of what is written to it, as long as each write goes at the end; whatever
// else moves in it (a seek, a bookmark, a read) leaves the CRC unknown.
class CCRCRedom : public CFiler
{
public:
    EResult write(const void* data, LONG size, LONG count) override
    {
        if (m_pozicija != m_kraj) m_bRedom = false;
        const LONG pre = m_pozicija;
        const EResult r = CTrFiler::write(data, size, count);
        if (r == rOk && m_bRedom)
            m_crc = CalcCRC(static_cast<const unsigned char*>(data), m_pozicija - pre, m_crc);
        return r;
    }
    EResult read(void* data, LONG size, LONG count) override
    {
        m_bRedom = false;
        return CTrFiler::read(data, size, count);
    }
    EResult seek(ESeekOrigin origin, LONG offset) override
    {
        m_bRedom = false;
        return CTrFiler::seek(origin, offset);
    }
    EResult grow(LONG) override { return rOk; }
    int SetBookmark(const LONG& number) override
    {
        m_bRedom = false;
        return CTrFiler::SetBookmark(number);
    }
    EResult GotoBookmark(const LONG& number) override
    {
        m_bRedom = false;
        return CTrFiler::GotoBookmark(number);
    }
    ULONG GetCRC() const override { return m_crc; }
    bool Redom() const { return m_bRedom; }

private:
    ULONG m_crc = 0;
    bool m_bRedom = true;
};

// The CRC of what the collection writes to a filer of the default kind, taken as it is written
// when it writes only at the end; with nulaBezZapisa, 0 when it reports that it wrote nothing.
inline uint32_t CRCZapisa(const CFilerUser& korisnik, bool nulaBezZapisa)
{
    {
        CCRCRedom crc;
        if (crc.open(AFiler::omWrite) != AFiler::rOk) return 0;
        const int zapisano = korisnik.ToFiler(crc);
        crc.close();
        if (crc.Redom()) return zapisano || !nulaBezZapisa ? crc.GetCRC() : 0;
    }
    CFiler filer(CFiler::s_DefaultBlockSize, AFiler::ftDefault);
    if (filer.open(AFiler::omWrite) != AFiler::rOk) return 0;
    const int zapisano = korisnik.ToFiler(filer);
    filer.close();
    return zapisano || !nulaBezZapisa ? filer.GetCRC() : 0;
}
// Reads the file into the collection, which must take every byte of it: false for a file that
// does not open, does not read or holds more than the collection read (what the collection made
// of it is then the caller's to drop).
inline bool UcitajCeo(CFilerUser& korisnik, const CString& put)
{
    CFiler filer(CFiler::s_DefaultBlockSize, AFiler::ftDefault);
    if (filer.loadfile(put) != AFiler::rOk || filer.open(AFiler::omRead) != AFiler::rOk) return false;
    const bool procitan = korisnik.FromFiler(filer) && filer.IsEOF();
    filer.close();
    return procitan;
}

// Reads a version, which must be verzija (another is told to the user), then the given fields.
inline bool CitajZaglavlje(AFiler& filer, int32_t verzija, std::initializer_list<int32_t*> polja)
{
    int32_t procitana = 0;
    if (filer.read(&procitana, sizeof procitana, 1) != AFiler::rOk) return false;
    if (procitana != verzija)
    {
        S4_OBJECT_VERSION_ERROR(procitana);
        return false;
    }
    for (int32_t* polje : polja)
        if (filer.read(polje, sizeof *polje, 1) != AFiler::rOk) return false;
    return true;
}
} // namespace ConfigSetDetail

// The collection as the configuration controls of dialogs see it.
class SETTINGS_API AConfigSet : public CFilerUser
{
public:
    ~AConfigSet() override = default;
    // The number of named sets; their names into the array unless it is null.
    virtual int CountDataSets(CStringArray* imena) const = 0;
    virtual bool ArrayAdd(const CString& naziv) = 0;
    virtual bool ArrayReplace(const CString& naziv) = 0;
    virtual bool ArrayDelete(const CString& naziv) = 0;
    virtual bool ArrayDelete(int indeks) = 0;
    virtual bool SetCurrent(int indeks) = 0;
    // True when the working copy differs from its set.
    virtual bool IsCurrentModified() const = 0;
    // -1: the built-in default set.
    virtual int GetCurrentConfigIndex() const = 0;
    // -1: the name of the working copy.
    virtual CString GetConfigName(int indeks) = 0;

    // The CRC of the collection's stored form; 0 when it cannot be written.
    uint32_t CalcCRC() const { return ConfigSetDetail::CRCZapisa(*this, true); }
};

// T is a value with the filer operations, a default constructor, copy assignment and a public
// name m_strNaziv. Each instantiation supplies DefaultFileName and DefaultDataSet.
template <class T> class TConfigSet : public AConfigSet
{
public:
    static constexpr int Verzija = 1;

    // With bAutomatski the default file is loaded now and saved at destruction when modified.
    explicit TConfigSet(bool bAutomatski = true);
    // A copy lives only in memory.
    TConfigSet(const TConfigSet& other);
    // Keeps the target's own bAutomatski.
    TConfigSet& operator=(const TConfigSet& other);
    ~TConfigSet() override;

    const T& getR() const { return m_Tekuci; }
    T& getW() { return m_Tekuci; }

    int ToFiler(AFiler& filer) const override { return Zapisi(filer, GetSaveTo2005Format() != 0); }
    int ToFiler2005(AFiler& filer) const override { return Zapisi(filer, true); }
    // A failed read leaves the collection as it was.
    int FromFiler(AFiler& filer) override;

    int CountDataSets(CStringArray* imena) const override;
    bool ArrayAdd(const CString& naziv) override;
    bool ArrayReplace(const CString& naziv) override;
    bool ArrayDelete(const CString& naziv) override;
    bool ArrayDelete(int indeks) override;
    bool SetCurrent(int indeks) override;
    bool IsCurrentModified() const override;
    int GetCurrentConfigIndex() const override { return m_nTekuci; }
    CString GetConfigName(int indeks) override;

    // A null path is the default file. A file that does not read whole changes nothing.
    bool Load(const wchar_t* path);
    // The file is replaced only by a complete collection.
    bool Save(const wchar_t* path);
    bool IsModified() const;

protected:
    // The full path of the settings file; the pointer only selects the instantiation.
    static CString DefaultFileName(const T*);
    static const T& DefaultDataSet();

private:
    int FindConfigName(const CString& naziv) const;
    // The stored form, the sets in their 2005 layout or their current one.
    int Zapisi(AFiler& filer, bool u2005) const;

    int m_nTekuci = -1;
    OCArray<T> m_Niz;
    T m_Tekuci;
    uint32_t m_dwCRC = 0;
    bool m_bAutomatski;
    // The default file could not be read nor set aside: it is never written over.
    bool m_bFajlNecitljiv = false;
};

template <class T> TConfigSet<T>::TConfigSet(bool bAutomatski) : m_bAutomatski(bAutomatski)
{
    m_Tekuci = DefaultDataSet();
    m_dwCRC = CalcCRC();
    if (m_bAutomatski && !Load(nullptr))
        m_bFajlNecitljiv = !file_util::SetAsideDamaged(DefaultFileName(nullptr));
}

template <class T> TConfigSet<T>::TConfigSet(const TConfigSet& other) : AConfigSet(), m_bAutomatski(false)
{
    *this = other;
}

template <class T> TConfigSet<T>& TConfigSet<T>::operator=(const TConfigSet& other)
{
    if (this == &other) return *this;
    m_nTekuci = other.m_nTekuci;
    m_Niz = other.m_Niz;
    m_Tekuci = other.m_Tekuci;
    m_dwCRC = other.m_dwCRC;
    return *this;
}

template <class T> TConfigSet<T>::~TConfigSet()
{
    if (m_bAutomatski && !m_bFajlNecitljiv && IsModified() && !Save(nullptr))
        file_util::ReportNotSaved(DefaultFileName(nullptr));
}

template <class T> int TConfigSet<T>::Zapisi(AFiler& filer, bool u2005) const
{
    int32_t zaglavlje[3] = {Verzija, m_nTekuci < -1 || m_nTekuci >= m_Niz.GetSize() ? -1 : m_nTekuci,
                            m_Niz.GetSize()};
    for (int32_t polje : zaglavlje)
        if (filer.write(&polje, sizeof polje, 1) != AFiler::rOk) return 0;
    for (const T& skup : m_Niz)
        if (!(u2005 ? skup.ToFiler2005(filer) : skup.ToFiler(filer))) return 0;
    return 1;
}

template <class T> int TConfigSet<T>::FromFiler(AFiler& filer)
{
    int32_t tekuci = 0, broj = 0;
    if (!ConfigSetDetail::CitajZaglavlje(filer, Verzija, {&tekuci, &broj}) || broj < 0) return 0;
    if (tekuci < -1 || tekuci >= broj) tekuci = -1;
    // Each set takes its own bytes, so a damaged count ends with the data.
    OCArray<T> niz;
    for (int i = 0; i < broj; ++i)
    {
        T skup;
        if (!skup.FromFiler(filer)) return 0;
        niz.Add(skup);
    }
    m_nTekuci = tekuci;
    m_Niz = niz;
    return 1;
}

template <class T> int TConfigSet<T>::CountDataSets(CStringArray* imena) const
{
    if (imena)
    {
        imena->SetSize(m_Niz.GetSize());
        for (int i = 0; i < m_Niz.GetSize(); ++i)
            imena->SetAt(i, m_Niz[i].m_strNaziv);
    }
    return m_Niz.GetSize();
}

template <class T> int TConfigSet<T>::FindConfigName(const CString& naziv) const
{
    for (int i = 0; i < m_Niz.GetSize(); ++i)
        if (m_Niz[i].m_strNaziv == naziv) return i;
    return -1;
}

template <class T> bool TConfigSet<T>::ArrayAdd(const CString& naziv)
{
    if (FindConfigName(naziv) >= 0) return false;
    m_Tekuci.m_strNaziv = naziv;
    m_nTekuci = m_Niz.Add(m_Tekuci);
    return true;
}

template <class T> bool TConfigSet<T>::ArrayReplace(const CString& naziv)
{
    int i = FindConfigName(naziv);
    if (i < 0) return false;
    m_Tekuci.m_strNaziv = naziv;
    m_Niz[i] = m_Tekuci;
    m_nTekuci = i;
    return true;
}

template <class T> bool TConfigSet<T>::ArrayDelete(const CString& naziv)
{
    return ArrayDelete(FindConfigName(naziv));
}

template <class T> bool TConfigSet<T>::ArrayDelete(int indeks)
{
    if (indeks < 0 || indeks >= m_Niz.GetSize()) return false;
    m_Niz.RemoveAt(indeks);
    if (indeks == m_nTekuci)
        SetCurrent(indeks < m_Niz.GetSize() ? indeks : indeks - 1);
    else if (indeks < m_nTekuci)
        --m_nTekuci; // the current set moved down
    return true;
}

template <class T> bool TConfigSet<T>::SetCurrent(int indeks)
{
    if (indeks == -1)
    {
        m_Tekuci = DefaultDataSet();
        m_nTekuci = -1;
        return true;
    }
    if (indeks < 0 || indeks >= m_Niz.GetSize()) return false;
    m_nTekuci = indeks;
    m_Tekuci = m_Niz[indeks];
    return true;
}

template <class T> bool TConfigSet<T>::IsCurrentModified() const
{
    const T& skup = m_nTekuci < 0 ? DefaultDataSet() : m_Niz[m_nTekuci];
    return !m_Tekuci.generic_is_equal(skup);
}

template <class T> CString TConfigSet<T>::GetConfigName(int indeks)
{
    return indeks == -1 ? m_Tekuci.m_strNaziv : m_Niz[indeks].m_strNaziv;
}

template <class T> bool TConfigSet<T>::Load(const wchar_t* path)
{
    if (!LoadFromFile(path ? CString(path) : DefaultFileName(nullptr), &m_dwCRC)) return false;
    SetCurrent(m_nTekuci);
    return true;
}

template <class T> bool TConfigSet<T>::Save(const wchar_t* path)
{
    return SaveToFile(path ? CString(path) : DefaultFileName(nullptr), &m_dwCRC);
}

template <class T> bool TConfigSet<T>::IsModified() const
{
    return CalcCRC() != m_dwCRC;
}
