// Named data sets of one type kept in a settings file of their own, over a working object that
// the program uses and edits: named sets are copied into it and it is copied into named sets.
#pragma once

#include "settings/ConfigSet.h"
#include "coresvc/Translator.h"

// Told about a copy of the working object that a set has just stored under a name.
class ADataSetNotificationHandler
{
public:
    // True when the stored copy was changed and now differs from the working object.
    virtual bool ConfigAddReplace() = 0;

protected:
    ~ADataSetNotificationHandler() = default;
};

// A data set with the name under which it is stored.
template <class T> class TDataConfig : public T
{
public:
    static constexpr int Verzija = 1;

    TDataConfig() = default;
    TDataConfig(const T& podaci, const CString& ime) : T(podaci), m_strImeKonfiguracije(ime) {}

    int ToFiler(AFiler& filer) const override
    {
        return Zapisi(filer, CFilerUser::GetSaveTo2005Format() != 0);
    }
    int ToFiler2005(AFiler& filer) const override { return Zapisi(filer, true); }
    int FromFiler(AFiler& filer) override
    {
        CString ime;
        if (!T::FromFiler(filer) || !ConfigSetDetail::CitajZaglavlje(filer, Verzija, {}) ||
            ClTranslator::FromFiler(ime, filer, 0) != AFiler::rOk)
            return 0;
        m_strImeKonfiguracije = ime;
        return 1;
    }

    CString m_strImeKonfiguracije;

private:
    int Zapisi(AFiler& filer, bool u2005) const
    {
        const int32_t verzija = Verzija;
        return (u2005 ? T::ToFiler2005(filer) : T::ToFiler(filer)) &&
               filer.write(&verzija, sizeof verzija, 1) == AFiler::rOk &&
               ClTranslator::ToFiler(m_strImeKonfiguracije, filer, 0) == AFiler::rOk;
    }
};

// T is a value with the filer operations, copy assignment, operator== and ConfigAddReplace.
// Each instantiation supplies DefaultFileName and DefaultDataSet.
template <class T> class TConfigSetExternal : public AConfigSet
{
public:
    static constexpr int Verzija = 1;

    // With eksterniFajl the default file is read now and written at destruction when the named
    // sets changed. A null podaci: the set makes and owns an empty working object.
    TConfigSetExternal(int eksterniFajl, T* podaci);
    TConfigSetExternal(const TConfigSetExternal&) = delete;
    TConfigSetExternal& operator=(const TConfigSetExternal&) = delete;
    ~TConfigSetExternal() override;

    int ToFiler(AFiler& filer) const override
    {
        return Zapisi(filer, CFilerUser::GetSaveTo2005Format() != 0);
    }
    int ToFiler2005(AFiler& filer) const override { return Zapisi(filer, true); }
    // A failed read leaves the named sets as they were.
    int FromFiler(AFiler& filer) override;

    int CountDataSets(CStringArray* imena) const override;
    bool ArrayAdd(const CString& ime) override;
    bool ArrayReplace(const CString& ime) override;
    bool ArrayDelete(const CString& ime) override;
    bool ArrayDelete(int i) override;
    bool SetCurrent(int i) override;
    bool IsCurrentModified() const override;
    int GetCurrentConfigIndex() const override { return m_nTekuci; }
    // -1: the current name; an index outside the sets: empty.
    CString GetConfigName(int i) override;

    // A null path is the default file. A file that does not read whole changes nothing.
    bool Load(const wchar_t* putanja);
    // The file is replaced only by a complete image.
    bool Save(const wchar_t* putanja);
    bool IsModified() const { return CalcCRC() != m_nCrc; }

    static CString DefaultFileName();
    static T* DefaultDataSet();

    int FindConfigName(const CString& ime) const;
    int FindMatchingConfig() const;
    bool SelectIndex(int i);
    // A given object is attached without ownership; null: the set owns a copy of the current one.
    bool AttachData(T* podaci);
    const T* Podaci() const { return m_pPodaci; }
    // 0 when the set cannot be written.
    unsigned long CalcCRC() const { return ConfigSetDetail::CRCZapisa(*this, true); }

private:
    int Zapisi(AFiler& filer, bool u2005) const;

    OCArray<TDataConfig<T>> m_aSkupovi;
    T* m_pPodaci = nullptr;
    bool m_bVlasnikPodataka = false;
    CString m_strTekuciNaziv;
    int m_nTekuci = -1;
    uint32_t m_nCrc = 0;
    int m_bEksterniFajl = 0;
    // The default file could not be read nor set aside: it is never written over.
    bool m_bFajlNecitljiv = false;
};

template <class T>
TConfigSetExternal<T>::TConfigSetExternal(int eksterniFajl, T* podaci)
    : m_pPodaci(podaci ? podaci : new T()), m_bVlasnikPodataka(podaci == nullptr),
      m_bEksterniFajl(eksterniFajl)
{
    m_nCrc = CalcCRC();
    if (m_bEksterniFajl)
    {
        if (!Load(nullptr)) m_bFajlNecitljiv = !file_util::SetAsideDamaged(DefaultFileName());
    }
    else
        SelectIndex(FindMatchingConfig());
}

template <class T> TConfigSetExternal<T>::~TConfigSetExternal()
{
    if (m_bEksterniFajl && !m_bFajlNecitljiv && IsModified() && !Save(nullptr))
        file_util::ReportNotSaved(DefaultFileName());
    if (m_bVlasnikPodataka) delete m_pPodaci;
}

template <class T> int TConfigSetExternal<T>::Zapisi(AFiler& filer, bool u2005) const
{
    const int32_t zaglavlje[2] = {Verzija, m_aSkupovi.GetSize()};
    for (int32_t polje : zaglavlje)
        if (filer.write(&polje, sizeof polje, 1) != AFiler::rOk) return 0;
    for (const TDataConfig<T>& skup : m_aSkupovi)
        if (!(u2005 ? skup.ToFiler2005(filer) : skup.ToFiler(filer))) return 0;
    return 1;
}

template <class T> int TConfigSetExternal<T>::FromFiler(AFiler& filer)
{
    int32_t broj = 0;
    if (!ConfigSetDetail::CitajZaglavlje(filer, Verzija, {&broj}) || broj < 0) return 0;
    // Each set takes its own bytes, so a damaged count ends with the data.
    OCArray<TDataConfig<T>> skupovi;
    for (int i = 0; i < broj; ++i)
    {
        TDataConfig<T> skup;
        if (!skup.FromFiler(filer)) return 0;
        skupovi.Add(skup);
    }
    m_aSkupovi = skupovi;
    SelectIndex(FindMatchingConfig());
    return 1;
}

template <class T> int TConfigSetExternal<T>::CountDataSets(CStringArray* imena) const
{
    if (imena)
    {
        imena->SetSize(m_aSkupovi.GetSize());
        for (int i = 0; i < m_aSkupovi.GetSize(); ++i)
            imena->SetAt(i, m_aSkupovi[i].m_strImeKonfiguracije);
    }
    return m_aSkupovi.GetSize();
}

template <class T> int TConfigSetExternal<T>::FindConfigName(const CString& ime) const
{
    for (int i = 0; i < m_aSkupovi.GetSize(); ++i)
        if (m_aSkupovi[i].m_strImeKonfiguracije == ime) return i;
    return -1;
}

template <class T> int TConfigSetExternal<T>::FindMatchingConfig() const
{
    for (int i = 0; i < m_aSkupovi.GetSize(); ++i)
        if (static_cast<const T&>(m_aSkupovi[i]) == *m_pPodaci) return i;
    return -1;
}

template <class T> bool TConfigSetExternal<T>::SelectIndex(int i)
{
    if (i == -1)
        m_strTekuciNaziv.Empty();
    else if (i < 0 || i >= m_aSkupovi.GetSize())
        return false;
    else
        m_strTekuciNaziv = m_aSkupovi[i].m_strImeKonfiguracije;
    m_nTekuci = i;
    return true;
}

template <class T> bool TConfigSetExternal<T>::AttachData(T* podaci)
{
    if (podaci != m_pPodaci)
    {
        T* novi = podaci ? podaci : new T(*m_pPodaci);
        if (m_bVlasnikPodataka) delete m_pPodaci;
        m_pPodaci = novi;
        m_bVlasnikPodataka = podaci == nullptr;
    }
    return SelectIndex(FindMatchingConfig());
}

// A stored copy that the notification stripped differs from the working object, which stays as
// the user left it; no named set then stands for it, unless it is the set just replaced.
template <class T> bool TConfigSetExternal<T>::ArrayAdd(const CString& ime)
{
    if (FindConfigName(ime) >= 0) return false;
    const int i = m_aSkupovi.Add(TDataConfig<T>(*m_pPodaci, ime));
    SelectIndex(m_aSkupovi[i].ConfigAddReplace() ? -1 : i);
    return true;
}

template <class T> bool TConfigSetExternal<T>::ArrayReplace(const CString& ime)
{
    const int i = FindConfigName(ime);
    if (i < 0) return false;
    const int prethodni = m_nTekuci;
    m_aSkupovi[i] = TDataConfig<T>(*m_pPodaci, ime);
    SelectIndex(m_aSkupovi[i].ConfigAddReplace() && i != prethodni ? -1 : i);
    return true;
}

template <class T> bool TConfigSetExternal<T>::ArrayDelete(const CString& ime)
{
    return ArrayDelete(FindConfigName(ime));
}

template <class T> bool TConfigSetExternal<T>::ArrayDelete(int i)
{
    if (i < 0 || i >= m_aSkupovi.GetSize()) return false;
    m_aSkupovi.RemoveAt(i);
    if (i == m_nTekuci)
        SetCurrent(i < m_aSkupovi.GetSize() ? i : i - 1);
    else if (i < m_nTekuci)
        --m_nTekuci; // the current set moved down
    return true;
}

template <class T> bool TConfigSetExternal<T>::SetCurrent(int i)
{
    if (i != -1 && (i < 0 || i >= m_aSkupovi.GetSize())) return false;
    *m_pPodaci = i == -1 ? *DefaultDataSet() : static_cast<const T&>(m_aSkupovi[i]);
    return SelectIndex(i);
}

template <class T> bool TConfigSetExternal<T>::IsCurrentModified() const
{
    if (m_nTekuci < 0) return !(*m_pPodaci == *DefaultDataSet());
    const TDataConfig<T>& skup = m_aSkupovi[m_nTekuci];
    return !(static_cast<const T&>(skup) == *m_pPodaci) || skup.m_strImeKonfiguracije != m_strTekuciNaziv;
}

template <class T> CString TConfigSetExternal<T>::GetConfigName(int i)
{
    if (i == -1) return m_strTekuciNaziv;
    return i >= 0 && i < m_aSkupovi.GetSize() ? m_aSkupovi[i].m_strImeKonfiguracije : CString();
}

template <class T> bool TConfigSetExternal<T>::Load(const wchar_t* putanja)
{
    // The named sets are the whole file: bytes left after them make it a file that did not read.
    const OCArray<TDataConfig<T>> pre = m_aSkupovi;
    const int tekuci = m_nTekuci;
    if (!ConfigSetDetail::UcitajCeo(*this, putanja ? CString(putanja) : DefaultFileName()))
    {
        m_aSkupovi = pre;
        m_nTekuci = tekuci;
        return false;
    }
    // What was read is what stands unchanged: only a change made since is ever written back.
    m_nCrc = CalcCRC();
    return true;
}

template <class T> bool TConfigSetExternal<T>::Save(const wchar_t* putanja)
{
    return SaveToFile(putanja ? CString(putanja) : DefaultFileName(), &m_nCrc);
}
