// Named configuration lists: ordered named data sets of one type, kept in a settings file, in a
// drawing, or only in memory. A list counts as modified when the CRC of its image changes.
#pragma once

#include "settings/SettingsApi.h"
#include "settings/KlasaStilaKotiranja.h"
#include "coresvc/FileUtil.h"
#include "coresvc/FilerUser.h"
#include "coresvc/OCArray.h"
#include "coresvc/Translator.h"
#include "hostcadsvc/AcadFilerUser.h"
#include "hostcadsvc/DwgReadStream.h"
#include "hostcadsvc/DwgWriteStream.h"
#include "hostcadsvc/DxfReadStream.h"
#include "hostcadsvc/DxfWriteStream.h"
#include "hostcadsvc/PrekidVerzije.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

enum class EConfigListPersistence : int32_t
{
    None = 0,
    ConfigFile = 1,
    Document = 2,
};

enum EConfigOrigin : int32_t
{
    coDocument = 0,
    coApplication = 1,
};

enum EConfigRefStatus : int32_t
{
    crsFree = 0,
    crsReferenced = 1,
};

// Told by Merge which styles it renames.
class SETTINGS_API AMergeNotification
{
public:
    // The result is not used.
    virtual bool OnRename(EKlasaStilaKotiranja klasa, const CString& staroIme, const CString& novoIme) = 0;

protected:
    ~AMergeNotification() = default;
};

class SETTINGS_API AConfigList : public CFilerUser
{
public:
    ~AConfigList() override = default;
    virtual EKlasaStilaKotiranja Class() const = 0;
    virtual int Count() const = 0;
    virtual CString Name(int i) const = 0;
    virtual bool SetName(int i, const CString& name) = 0;
    virtual EConfigOrigin Origin(int i) const = 0;
    virtual bool SetOrigin(int i, EConfigOrigin origin) = 0;
    virtual EConfigRefStatus RefStatus(int i) const = 0;
    virtual bool SetRefStatus(int i, EConfigRefStatus status) = 0;
    virtual int Find(const CString& name) const = 0;
    virtual int Match(const CFilerUser& data) const = 0;
    virtual const CFilerUser* DataR(int i) const = 0;
    virtual CFilerUser* DataW(int i) = 0;
    // Takes a copy of the other list and appends the former entries it does not hold with equal
    // data, as entries of the drawing; a former name it uses for other data is made unique. False
    // for a list of another type.
    virtual bool Merge(const AConfigList& other, AMergeNotification* notification) = 0;
    // -1 adds the built-in data set.
    virtual bool Add(int i) = 0;
    virtual bool Remove(int i) = 0;
    virtual bool RemoveAll() = 0;
    // A new list without persistence that the caller owns.
    virtual AConfigList* Clone() const = 0;
    virtual bool OnInitDocument() = 0;
    virtual void Copy(const AConfigList& src) = 0;
    virtual bool Serialize() = 0;
    virtual bool Deserialize() = 0;
    virtual CString Dump(const CString& title) const = 0;
    // What a style picker offers: see TConfigList::DajPodatkeZaComboBox.
    virtual void DajPodatkeZaComboBox2(const OCArray<CString>& uvek, const CString& tekuce,
                                       CArray<CString, CString>& imena, CArray<int, int>& indeksi,
                                       int& izabran) const = 0;
};

namespace ConfigListDetail
{
// The name made unique by raising its trailing number, as text, or by a "_n" suffix.
SETTINGS_API CString SledeceIme(const CString& ime);
SETTINGS_API CString SaSufiksom(const CString& osnova, int brojac);
SETTINGS_API const wchar_t* ImeKlase(int klasa);
SETTINGS_API const wchar_t* ImePostojanosti(EConfigListPersistence postojanost);
// The checks of a copy's source: its class, then its type.
SETTINGS_API void ProveriIzvor(bool bKlasa, bool bTip);
// Of the process-wide settings groups: the bits of the existing groups, and the current ones.
SETTINGS_API unsigned MaskaPostojecihSkupina();
SETTINGS_API unsigned TekuceSkupine();
// The CRC of what the list writes to a filer of the default kind.
SETTINGS_API uint32_t CRCSlike(const CFilerUser& lista);
} // namespace ConfigListDetail

// T: default and copy constructible, operator==, CFilerUser and AAcadFilerUser operations, and
// the common part of a dimension style as m_zajednicki. Each T supplies DefaultFileName and
// DefaultDataSet.
template <class T> class TConfigList : public AConfigList
{
public:
    static const int Verzija = 1;

    explicit TConfigList(EConfigListPersistence persistence = EConfigListPersistence::ConfigFile);
    // A copy has no persistence.
    TConfigList(const TConfigList& other);
    ~TConfigList() override;
    // Keeps the target's persistence.
    TConfigList& operator=(const TConfigList& other);

    int ToFiler(AFiler& filer) const override { return Zapisi(filer, GetSaveTo2005Format() != 0); }
    int ToFiler2005(AFiler& filer) const override { return Zapisi(filer, true); }
    // A failed read leaves the list unchanged.
    int FromFiler(AFiler& filer) override;

    int Count() const override { return m_Names.GetSize(); }
    CString Name(int i) const override { return m_Names[i]; }
    bool SetName(int i, const CString& name) override;
    EConfigOrigin Origin(int i) const override { return m_Origins[i]; }
    bool SetOrigin(int i, EConfigOrigin origin) override;
    EConfigRefStatus RefStatus(int i) const override { return m_RefStatuses[i]; }
    bool SetRefStatus(int i, EConfigRefStatus status) override;
    int Find(const CString& name) const override;
    int Match(const CFilerUser& data) const override;
    const CFilerUser* DataR(int i) const override { return &m_DataSets[i]; }
    CFilerUser* DataW(int i) override { return &m_DataSets[i]; }
    bool Merge(const AConfigList& other, AMergeNotification* notification) override;
    bool Add(int i) override;
    bool Remove(int i) override;
    bool RemoveAll() override;
    bool OnInitDocument() override;
    void Copy(const AConfigList& src) override;
    bool Serialize() override;
    bool Deserialize() override;
    CString Dump(const CString& title) const override;
    void DajPodatkeZaComboBox2(const OCArray<CString>& uvek, const CString& tekuce,
                               CArray<CString, CString>& imena, CArray<int, int>& indeksi,
                               int& izabran) const override
    {
        DajPodatkeZaComboBox(uvek, tekuce, imena, indeksi, izabran);
    }

    // The names a style picker offers, the index of each in the list, and the item to select (-1
    // for an empty list). While styles of the current settings groups exist only they are
    // offered, besides the current name, the drawing's own entries and the names always offered.
    void DajPodatkeZaComboBox(const OCArray<CString>& uvek, const CString& tekuce,
                              CArray<CString, CString>& imena, CArray<int, int>& indeksi, int& izabran) const;

    const T& DataSetR(int i) const { return m_DataSets[i]; }
    T& DataSetW(int i) { return m_DataSets[i]; }
    bool IsModified() const;

    // A null path is the default file. A file that does not read whole changes nothing.
    bool LoadFile(const wchar_t* path);
    bool SaveFile(const wchar_t* path);

    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const;
    // A failed read leaves the list unchanged.
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);

protected:
    static CString DefaultFileName(const T*);
    static const T& DefaultDataSet();

    CString UniqueName(const CString& base) const;

private:
    static const unsigned short kCurrentVersionNumber = 1;
    static constexpr const wchar_t* kPodklasa = L"TConfigList<TDataSet>";

    uint32_t CalcCRC() const;
    int Zapisi(AFiler& filer, bool u2005) const;
    Acad::ErrorStatus ZapisiDwg(AcDbDwgFiler* filer) const;
    // The count, then each entry and its name, in an opened drawing stream; a read changes all or nothing.
    template <class Stream, class Filer> Acad::ErrorStatus ZapisiUnose(Stream& stream, Filer* filer) const;
    template <class Stream, class Filer> Acad::ErrorStatus CitajUnose(Stream& stream, Filer* filer);
    static Acad::ErrorStatus Upisi(const T& skup, AcDbDwgFiler* filer) { return skup.WriteToDWG(filer); }
    static Acad::ErrorStatus Upisi(const T& skup, AcDbDxfFiler* filer) { return skup.WriteToDXF(filer); }
    static Acad::ErrorStatus Procitaj(T& skup, AcDbDwgFiler* filer) { return skup.ReadFromDWG(filer); }
    static Acad::ErrorStatus Procitaj(T& skup, AcDbDxfFiler* filer) { return skup.ReadFromDXF(filer); }
    void Dodaj(const T& skup, const CString& ime);
    // Takes read entries: origin 1, reference status 0.
    void Preuzmi(OCArray<T>& skupovi, OCArray<CString>& imena);

    OCArray<T> m_DataSets;
    OCArray<CString> m_Names;
    uint32_t m_CRC = 0;
    OCArray<EConfigOrigin> m_Origins;
    OCArray<EConfigRefStatus> m_RefStatuses;
    const EConfigListPersistence m_Persistence;
    // The default file could not be read nor set aside: it is never written over.
    bool m_bFajlNecitljiv = false;
};

template <class T>
TConfigList<T>::TConfigList(EConfigListPersistence persistence) : m_Persistence(persistence)
{
    m_CRC = CalcCRC();
    Deserialize();
}

template <class T>
TConfigList<T>::TConfigList(const TConfigList& other)
    : AConfigList(), m_Persistence(EConfigListPersistence::None)
{
    *this = other;
}

template <class T> TConfigList<T>::~TConfigList()
{
    Serialize();
}

template <class T> TConfigList<T>& TConfigList<T>::operator=(const TConfigList& other)
{
    if (this == &other) return *this;
    m_DataSets = other.m_DataSets;
    m_Names = other.m_Names;
    m_CRC = other.m_CRC;
    m_Origins = other.m_Origins;
    m_RefStatuses = other.m_RefStatuses;
    return *this;
}

template <class T> int TConfigList<T>::Zapisi(AFiler& filer, bool u2005) const
{
    int32_t zaglavlje[2] = {Verzija, static_cast<int32_t>(m_DataSets.GetSize())};
    for (int32_t polje : zaglavlje)
        if (filer.write(&polje, sizeof polje, 1) != AFiler::rOk) return 0;
    for (int i = 0; i < m_DataSets.GetSize(); ++i)
    {
        if (!(u2005 ? m_DataSets[i].ToFiler2005(filer) : m_DataSets[i].ToFiler(filer))) return 0;
        if (ClTranslator::ToFiler(m_Names[i], filer, 0) != AFiler::rOk) return 0;
    }
    return 1;
}

template <class T> int TConfigList<T>::FromFiler(AFiler& filer)
{
    int32_t verzija = 0, broj = 0;
    if (filer.read(&verzija, sizeof verzija, 1) != AFiler::rOk) return 0;
    if (verzija != Verzija)
    {
        S4_OBJECT_VERSION_ERROR(verzija);
        return 0;
    }
    if (filer.read(&broj, sizeof broj, 1) != AFiler::rOk || broj < 0) return 0;
    // Each entry takes its own bytes, so a damaged count ends with the data.
    OCArray<T> skupovi;
    OCArray<CString> imena;
    for (int i = 0; i < broj; ++i)
    {
        T skup;
        CString ime;
        if (!skup.FromFiler(filer)) return 0;
        if (ClTranslator::FromFiler(ime, filer, 0) != AFiler::rOk) return 0;
        skupovi.Add(skup);
        imena.Add(ime);
    }
    Preuzmi(skupovi, imena);
    return 1;
}

template <class T> void TConfigList<T>::Preuzmi(OCArray<T>& skupovi, OCArray<CString>& imena)
{
    m_DataSets = skupovi;
    m_Names = imena;
    m_Origins.SetSize(m_Names.GetSize());
    m_RefStatuses.SetSize(m_Names.GetSize());
    for (int i = 0; i < m_Names.GetSize(); ++i)
    {
        m_Origins[i] = coApplication;
        m_RefStatuses[i] = crsFree;
    }
}

template <class T> bool TConfigList<T>::SetName(int i, const CString& name)
{
    if (Find(name) >= 0 || i < 0 || i >= m_Names.GetSize()) return false;
    m_Names[i] = name;
    return true;
}

template <class T> bool TConfigList<T>::SetOrigin(int i, EConfigOrigin origin)
{
    if (i < 0 || i >= m_Origins.GetSize()) return false;
    m_Origins[i] = origin;
    return true;
}

template <class T> bool TConfigList<T>::SetRefStatus(int i, EConfigRefStatus status)
{
    if (i < 0 || i >= m_RefStatuses.GetSize()) return false;
    m_RefStatuses[i] = status;
    return true;
}

template <class T> int TConfigList<T>::Find(const CString& name) const
{
    for (int i = 0; i < m_Names.GetSize(); ++i)
        if (m_Names[i] == name) return i;
    return -1;
}

template <class T> int TConfigList<T>::Match(const CFilerUser& data) const
{
    const T* skup = dynamic_cast<const T*>(&data);
    if (!skup) return -1;
    for (int i = 0; i < m_DataSets.GetSize(); ++i)
        if (m_DataSets[i] == *skup) return i;
    return -1;
}

template <class T> void TConfigList<T>::Dodaj(const T& skup, const CString& ime)
{
    m_DataSets.Add(skup);
    m_Names.Add(ime);
    m_Origins.Add(coApplication);
    m_RefStatuses.Add(crsFree);
}

template <class T> bool TConfigList<T>::Merge(const AConfigList& other, AMergeNotification* notification)
{
    const TConfigList* pOther = dynamic_cast<const TConfigList*>(&other);
    if (!pOther) return false;
    const unsigned postojece = ConfigListDetail::MaskaPostojecihSkupina();
    OCArray<T> skupovi = m_DataSets;
    OCArray<CString> imena = m_Names;
    *this = *pOther;
    for (int i = 0; i < skupovi.GetSize(); ++i)
    {
        CString ime = imena[i];
        int d = Find(ime);
        if (d >= 0 && skupovi[i] == m_DataSets[d])
        {
            m_Origins[d] = coApplication;
            continue;
        }
        if (d >= 0)
        {
            CString novo = UniqueName(ime);
            if (notification) notification->OnRename(Class(), ime, novo);
            ime = novo;
        }
        T skup = skupovi[i];
        skup.m_zajednicki.m_uMaskaSkupina &= postojece;
        m_DataSets.Add(skup);
        m_Names.Add(ime);
        m_Origins.Add(coDocument);
        m_RefStatuses.Add(crsFree);
    }
    return true;
}

template <class T> bool TConfigList<T>::Add(int i)
{
    if (i == -1)
    {
        Dodaj(DefaultDataSet(), UniqueName(gPyLang.Do(L"Default")));
        return true;
    }
    if (i < 0 || i >= m_DataSets.GetSize()) return false;
    T skup = m_DataSets[i];
    Dodaj(skup, UniqueName(m_Names[i]));
    return true;
}

template <class T> bool TConfigList<T>::Remove(int i)
{
    if (i < 0 || i >= m_DataSets.GetSize()) return false;
    m_DataSets.RemoveAt(i);
    m_Names.RemoveAt(i);
    m_Origins.RemoveAt(i);
    m_RefStatuses.RemoveAt(i);
    return true;
}

template <class T> bool TConfigList<T>::RemoveAll()
{
    m_DataSets.RemoveAll();
    m_Names.RemoveAll();
    m_Origins.RemoveAll();
    m_RefStatuses.RemoveAll();
    return true;
}

template <class T> CString TConfigList<T>::UniqueName(const CString& base) const
{
    CString kandidat = base;
    int brojac = 0;
    while (Find(kandidat) >= 0)
    {
        int n = kandidat.GetLength();
        if (n > 0 && kandidat[n - 1] >= L'0' && kandidat[n - 1] <= L'9')
            kandidat = ConfigListDetail::SledeceIme(kandidat);
        else
            kandidat = ConfigListDetail::SaSufiksom(base, ++brojac);
    }
    return kandidat;
}

template <class T> bool TConfigList<T>::OnInitDocument()
{
    m_CRC = CalcCRC();
    m_Origins.SetSize(m_Names.GetSize());
    m_RefStatuses.SetSize(m_Names.GetSize());
    for (int i = 0; i < m_Names.GetSize(); ++i)
    {
        m_Origins[i] = coDocument;
        m_RefStatuses[i] = crsFree;
    }
    return true;
}

template <class T> void TConfigList<T>::Copy(const AConfigList& src)
{
    if (&src == this) return;
    const TConfigList* pOther = dynamic_cast<const TConfigList*>(&src);
    ConfigListDetail::ProveriIzvor(Class() == src.Class(), pOther != nullptr);
    *this = *pOther;
}

template <class T> bool TConfigList<T>::IsModified() const
{
    return CalcCRC() != m_CRC;
}

template <class T> uint32_t TConfigList<T>::CalcCRC() const
{
    return ConfigListDetail::CRCSlike(*this);
}

template <class T> CString TConfigList<T>::Dump(const CString& title) const
{
    CString tekst;
    const wchar_t* klasa = ConfigListDetail::ImeKlase(Class());
    const wchar_t* postojanost = ConfigListDetail::ImePostojanosti(m_Persistence);
    if (title.IsEmpty())
        tekst.Format(L"CfgList<%s> P:%s N:%d {", klasa, postojanost, Count());
    else
        tekst.Format(L"CfgList<%s>(%s) P:%s N:%d {", klasa, (const wchar_t*)title, postojanost, Count());
    const wchar_t* izmena = IsModified() ? L"*" : L"";
    for (int i = 0; i < Count(); ++i)
    {
        const wchar_t* ref = m_RefStatuses[i] == crsFree         ? L"F"
                             : m_RefStatuses[i] == crsReferenced ? L"R"
                                                                 : L"?";
        const wchar_t* por = m_Origins[i] == coDocument ? L"D" : m_Origins[i] == coApplication ? L"A" : L"?";
        CString stavka;
        stavka.Format(L"%s[%s%s]%s", (const wchar_t*)m_Names[i], ref, por, izmena);
        if (i > 0) tekst += L", ";
        tekst += stavka;
    }
    tekst += L"}\n";
    return tekst;
}

template <class T>
void TConfigList<T>::DajPodatkeZaComboBox(const OCArray<CString>& uvek, const CString& tekuce,
                                          CArray<CString, CString>& imena, CArray<int, int>& indeksi,
                                          int& izabran) const
{
    const unsigned tekuceSkupine = ConfigListDetail::TekuceSkupine();
    imena.RemoveAll();
    indeksi.RemoveAll();
    izabran = -1;
    bool bFiltriraj = false;
    for (int k = 0; k < Count() && tekuceSkupine != 0; ++k)
        if (m_DataSets[k].m_zajednicki.m_uMaskaSkupina & tekuceSkupine) bFiltriraj = true;
    for (int k = 0; k < Count(); ++k)
    {
        bool bPonudi = !bFiltriraj || m_Names[k] == tekuce || m_Origins[k] == coDocument ||
                       (m_DataSets[k].m_zajednicki.m_uMaskaSkupina & tekuceSkupine) != 0;
        for (int u = 0; u < uvek.GetSize() && !bPonudi; ++u)
            bPonudi = m_Names[k] == uvek[u];
        if (!bPonudi) continue;
        int polozaj = imena.Add(m_Names[k]);
        indeksi.Add(k);
        if (m_Names[k] == tekuce) izabran = polozaj;
    }
    if (Count() != 0 && izabran == -1) izabran = 0;
}

template <class T> bool TConfigList<T>::LoadFile(const wchar_t* path)
{
    return LoadFromFile(path ? CString(path) : DefaultFileName(nullptr), &m_CRC);
}

template <class T> bool TConfigList<T>::SaveFile(const wchar_t* path)
{
    if (!SaveToFile(path ? CString(path) : DefaultFileName(nullptr), &m_CRC)) return false;
    for (int i = 0; i < m_Names.GetSize(); ++i)
    {
        m_Origins[i] = coApplication;
        m_RefStatuses[i] = crsFree;
    }
    return true;
}

template <class T> bool TConfigList<T>::Serialize()
{
    if (m_Persistence != EConfigListPersistence::ConfigFile || !IsModified()) return true;
    if (m_bFajlNecitljiv) return false;
    return SaveFile(nullptr);
}

template <class T> bool TConfigList<T>::Deserialize()
{
    if (m_Persistence != EConfigListPersistence::ConfigFile) return true;
    bool bUcitano = LoadFile(nullptr);
    if (!bUcitano)
    {
        RemoveAll();
        m_CRC = CalcCRC();
        m_bFajlNecitljiv = !file_util::SetAsideDamaged(DefaultFileName(nullptr));
    }
    if (Count() == 0) Dodaj(DefaultDataSet(), gPyLang.Do(L"Default"));
    return bUcitano;
}

template <class T> Acad::ErrorStatus TConfigList<T>::ZapisiDwg(AcDbDwgFiler* filer) const
{
    CDwgWriteStream stream(filer, kCurrentVersionNumber);
    return ZapisiUnose(stream, filer);
}

template <class T> Acad::ErrorStatus TConfigList<T>::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return ZapisiDwg(filer);
}

template <class T> Acad::ErrorStatus TConfigList<T>::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    return ZapisiDwg(filer);
}

template <class T> Acad::ErrorStatus TConfigList<T>::ReadFromDWG(AcDbDwgFiler* filer)
{
    unsigned short verzija = 0;
    CDwgReadStream stream(filer, &verzija);
    if (stream.Status() != Acad::eOk) return stream.Status();
    if (verzija != kCurrentVersionNumber) return PrijaviPrekidVerzije(L"settings/ConfigList", __LINE__);
    return CitajUnose(stream, filer);
}

template <class T> Acad::ErrorStatus TConfigList<T>::WriteToDXF(AcDbDxfFiler* filer) const
{
    CDxfWriteStream stream(filer, kPodklasa, kCurrentVersionNumber);
    return ZapisiUnose(stream, filer);
}

template <class T> Acad::ErrorStatus TConfigList<T>::ReadFromDXF(AcDbDxfFiler* filer)
{
    unsigned short verzija = 0;
    CDxfReadStream stream(filer, kPodklasa, &verzija);
    if (stream.Status() != Acad::eOk) return stream.Status();
    if (verzija != kCurrentVersionNumber) return Acad::eMakeMeProxy;
    return CitajUnose(stream, filer);
}

template <class T>
template <class Stream, class Filer>
Acad::ErrorStatus TConfigList<T>::ZapisiUnose(Stream& stream, Filer* filer) const
{
    if (stream.Status() != Acad::eOk) return stream.Status();
    stream << static_cast<int>(m_DataSets.GetSize());
    for (int i = 0; i < m_DataSets.GetSize(); ++i)
    {
        Upisi(m_DataSets[i], filer);
        stream << m_Names[i];
    }
    return filer->filerStatus();
}

template <class T>
template <class Stream, class Filer>
Acad::ErrorStatus TConfigList<T>::CitajUnose(Stream& stream, Filer* filer)
{
    int broj = 0;
    stream >> broj;
    if (stream.Status() != Acad::eOk) return stream.Status();
    if (broj < 0) return Acad::eNegativeValue;
    // Each entry takes its own bytes, so a damaged count ends with the data.
    OCArray<T> skupovi;
    OCArray<CString> imena;
    for (int i = 0; i < broj; ++i)
    {
        T skup;
        CString ime;
        Acad::ErrorStatus es = Procitaj(skup, filer);
        if (es != Acad::eOk) return es;
        stream >> ime;
        if (stream.Status() != Acad::eOk) return stream.Status();
        skupovi.Add(skup);
        imena.Add(ime);
    }
    if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
    Preuzmi(skupovi, imena);
    return Acad::eOk;
}
