#include "settings/FormatTekstaKote.h"
#include "coresvc/Translator.h"
#include "hostcadsvc/DwgReadStream.h"
#include "hostcadsvc/DwgWriteStream.h"
#include "hostcadsvc/DxfReadStream.h"
#include "hostcadsvc/DxfWriteStream.h"
#include "settings/ZapisPolja.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

#include <memory>

namespace
{
// The subclass marker of items and of templates alike.
const wchar_t kPodklasa[] = L"CStavkaStilaKote";

bool Pisi(AFiler& filer, int32_t vrednost)
{
    return filer.write(&vrednost, sizeof vrednost, 1) == AFiler::rOk;
}

bool Citaj(AFiler& filer, int32_t& vrednost)
{
    return filer.read(&vrednost, sizeof vrednost, 1) == AFiler::rOk;
}

// Stream operations in order, up to the first that fails; the stream's status.
template <class Stream, class... T> Acad::ErrorStatus Upisi(Stream& stream, const T&... vrednosti)
{
    if (stream.Status() == Acad::eOk) (void)(((stream << vrednosti).Status() == Acad::eOk) && ...);
    return stream.Status();
}

template <class Stream, class... T> Acad::ErrorStatus Procitaj(Stream& stream, T&... vrednosti)
{
    if (stream.Status() == Acad::eOk) (void)(((stream >> vrednosti).Status() == Acad::eOk) && ...);
    return stream.Status();
}

// The fields of an item after its version, in a drawing.
template <class Stream, class Filer>
Acad::ErrorStatus ZapisiStavku(Stream& stream, Filer* filer, int kod, unsigned int argument)
{
    if (Acad::ErrorStatus es = Upisi(stream, kod, argument); es != Acad::eOk) return es;
    return filer->filerStatus();
}

// The fields of a template after its version, in a drawing; items write themselves.
template <class Stream, class Filer>
Acad::ErrorStatus ZapisiFormat(Stream& stream, Filer* filer, int jezik,
                               const OCArray<CStavkaStilaKote>& stavke, const OCArray<CString>& tekstovi,
                               Acad::ErrorStatus (CStavkaStilaKote::*zapisiStavku)(Filer*) const)
{
    if (Acad::ErrorStatus es = Upisi(stream, jezik, stavke.GetSize()); es != Acad::eOk) return es;
    for (const CStavkaStilaKote& stavka : stavke)
        if (Acad::ErrorStatus es = (stavka.*zapisiStavku)(filer); es != Acad::eOk) return es;
    if (Acad::ErrorStatus es = Upisi(stream, tekstovi.GetSize()); es != Acad::eOk) return es;
    for (const CString& tekst : tekstovi)
        if (Acad::ErrorStatus es = Upisi(stream, tekst); es != Acad::eOk) return es;
    return filer->filerStatus();
}

// Reads the fields of a template after its version. The lists grow with each element read, so
// a damaged count cannot claim more memory than the drawing holds.
template <class Stream, class Filer>
Acad::ErrorStatus CitajFormat(Stream& stream, Filer* filer, int& jezik, OCArray<CStavkaStilaKote>& stavke,
                              OCArray<CString>& tekstovi,
                              Acad::ErrorStatus (CStavkaStilaKote::*citajStavku)(Filer*))
{
    int brojStavki = 0, brojTekstova = 0;
    if (Acad::ErrorStatus es = Procitaj(stream, jezik, brojStavki); es != Acad::eOk) return es;
    if (brojStavki < 0) return Acad::eNegativeValue;
    for (int i = 0; i < brojStavki; ++i)
    {
        CStavkaStilaKote stavka;
        if (Acad::ErrorStatus es = (stavka.*citajStavku)(filer); es != Acad::eOk) return es;
        stavke.Add(stavka);
    }
    if (Acad::ErrorStatus es = Procitaj(stream, brojTekstova); es != Acad::eOk) return es;
    if (brojTekstova < 0) return Acad::eNegativeValue;
    for (int i = 0; i < brojTekstova; ++i)
    {
        CString tekst;
        if (Acad::ErrorStatus es = Procitaj(stream, tekst); es != Acad::eOk) return es;
        tekstovi.Add(tekst);
    }
    return filer->filerStatus();
}

// The filer version of a record; a version other than 1 is told to the user.
bool CitajVerziju(AFiler& filer)
{
    int32_t verzija = 0;
    if (!Citaj(filer, verzija)) return false;
    if (verzija == 1) return true;
    S4_OBJECT_VERSION_ERROR(verzija);
    return false;
}
} // namespace

// Items.

int CStavkaStilaKote::ToFiler(AFiler& filer) const
{
    // The layout has no older form.
    return ToFiler2005(filer);
}

int CStavkaStilaKote::ToFiler2005(AFiler& filer) const
{
    return Pisi(filer, Verzija) && Pisi(filer, m_kod) &&
           filer.write(&m_argument, sizeof m_argument, 1) == AFiler::rOk;
}

int CStavkaStilaKote::FromFiler(AFiler& filer)
{
    int32_t kod = 0;
    uint32_t argument = 0;
    if (!CitajVerziju(filer) || !Citaj(filer, kod) ||
        filer.read(&argument, sizeof argument, 1) != AFiler::rOk)
        return 0;
    m_kod = (EEscSekvencaStilaKote)kod;
    m_argument = argument;
    return 1;
}

Acad::ErrorStatus CStavkaStilaKote::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (GetSaveTo2005Format()) return WriteToDWG2005(filer);
    CDwgWriteStream stream(filer, kCurrentVersionNumber);
    return ZapisiStavku(stream, filer, m_kod, m_argument);
}

Acad::ErrorStatus CStavkaStilaKote::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    CDwgWriteStream stream(filer, kCurrentVersionNumber);
    return ZapisiStavku(stream, filer, m_kod, m_argument);
}

Acad::ErrorStatus CStavkaStilaKote::ReadFromDWG(AcDbDwgFiler* filer)
{
    unsigned short verzija = 0;
    CDwgReadStream stream(filer, &verzija);
    if (stream.Status() != Acad::eOk) return stream.Status();
    if (verzija != kCurrentVersionNumber) return CZapisPolja::PrekidVerzije(__FILE__, __LINE__);
    int kod = 0;
    unsigned int argument = 0;
    if (Acad::ErrorStatus es = Procitaj(stream, kod, argument); es != Acad::eOk) return es;
    m_kod = (EEscSekvencaStilaKote)kod;
    m_argument = argument;
    return filer->filerStatus();
}

Acad::ErrorStatus CStavkaStilaKote::WriteToDXF(AcDbDxfFiler* filer) const
{
    CDxfWriteStream stream(filer, kPodklasa, kCurrentVersionNumber);
    return ZapisiStavku(stream, filer, m_kod, m_argument);
}

Acad::ErrorStatus CStavkaStilaKote::ReadFromDXF(AcDbDxfFiler* filer)
{
    unsigned short verzija = 0;
    CDxfReadStream stream(filer, kPodklasa, &verzija);
    if (stream.Status() != Acad::eOk) return stream.Status();
    if (verzija != kCurrentVersionNumber) return Acad::eMakeMeProxy;
    int kod = 0;
    unsigned int argument = 0;
    if (Acad::ErrorStatus es = Procitaj(stream, kod, argument); es != Acad::eOk) return es;
    m_kod = (EEscSekvencaStilaKote)kod;
    m_argument = argument;
    return filer->filerStatus();
}

// Templates.

bool CFormatTekstaKote::operator==(const CFormatTekstaKote& other) const
{
    if (m_jezik != other.m_jezik || m_stavke.GetSize() != other.m_stavke.GetSize() ||
        m_tekstovi.GetSize() != other.m_tekstovi.GetSize())
        return false;
    for (int i = 0; i < m_stavke.GetSize(); ++i)
        if (m_stavke[i] != other.m_stavke[i]) return false;
    for (int i = 0; i < m_tekstovi.GetSize(); ++i)
        if (m_tekstovi[i].Compare(other.m_tekstovi[i]) != 0) return false;
    return true;
}

bool CFormatTekstaKote::Postavi(EJezikStilaKote jezik, const CString& tekst, CString* greska)
{
    std::unique_ptr<AJezikStilaKote> pJezik(AJezikStilaKote::Factory(jezik));
    if (!pJezik) return false;
    OCArray<CStavkaStilaKote> stavke;
    OCArray<CString> tekstovi;
    CString poruka;
    if (!pJezik->TokenizujTekst(tekst, stavke, tekstovi, poruka))
    {
        if (greska) *greska = poruka;
        return false;
    }
    m_jezik = jezik;
    m_stavke = stavke;
    m_tekstovi = tekstovi;
    return true;
}

CString CFormatTekstaKote::DajTekst() const
{
    CString tekst;
    if (!AJezikStilaKote::RekonstruisiTekst(m_jezik, m_stavke, m_tekstovi, tekst)) tekst.Empty();
    return tekst;
}

void CFormatTekstaKote::ZaTestiranje(OCArray<CStavkaStilaKote>& stavke, OCArray<CString>& tekstovi) const
{
    stavke = m_stavke;
    tekstovi = m_tekstovi;
}

int CFormatTekstaKote::ToFiler(AFiler& filer) const
{
    // The layout has no older form.
    return ToFiler2005(filer);
}

int CFormatTekstaKote::ToFiler2005(AFiler& filer) const
{
    if (!Pisi(filer, Verzija) || !Pisi(filer, m_jezik) || !Pisi(filer, m_stavke.GetSize())) return 0;
    for (const CStavkaStilaKote& stavka : m_stavke)
        if (!stavka.ToFiler2005(filer)) return 0;
    if (!Pisi(filer, m_tekstovi.GetSize())) return 0;
    for (const CString& tekst : m_tekstovi)
        if (ClTranslator::ToFiler(tekst, filer, 0) != AFiler::rOk) return 0;
    return 1;
}

// The lists grow with each element read, so a damaged count cannot claim more memory than the
// data holds: reading stops at its end.
int CFormatTekstaKote::FromFiler(AFiler& filer)
{
    int32_t jezik = 0, brojStavki = 0, brojTekstova = 0;
    if (!CitajVerziju(filer) || !Citaj(filer, jezik) || !Citaj(filer, brojStavki) || brojStavki < 0) return 0;
    OCArray<CStavkaStilaKote> stavke;
    for (int32_t i = 0; i < brojStavki; ++i)
    {
        CStavkaStilaKote stavka;
        if (!stavka.FromFiler(filer)) return 0;
        stavke.Add(stavka);
    }
    if (!Citaj(filer, brojTekstova) || brojTekstova < 0) return 0;
    OCArray<CString> tekstovi;
    for (int32_t i = 0; i < brojTekstova; ++i)
    {
        CString tekst;
        if (ClTranslator::FromFiler(tekst, filer, 0) != AFiler::rOk) return 0;
        tekstovi.Add(tekst);
    }
    m_jezik = (EJezikStilaKote)jezik;
    m_stavke = stavke;
    m_tekstovi = tekstovi;
    return 1;
}

Acad::ErrorStatus CFormatTekstaKote::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (GetSaveTo2005Format()) return WriteToDWG2005(filer);
    CDwgWriteStream stream(filer, kCurrentVersionNumber);
    return ZapisiFormat(stream, filer, m_jezik, m_stavke, m_tekstovi, &CStavkaStilaKote::WriteToDWG);
}

Acad::ErrorStatus CFormatTekstaKote::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    CDwgWriteStream stream(filer, kCurrentVersionNumber);
    return ZapisiFormat(stream, filer, m_jezik, m_stavke, m_tekstovi, &CStavkaStilaKote::WriteToDWG2005);
}

Acad::ErrorStatus CFormatTekstaKote::ReadFromDWG(AcDbDwgFiler* filer)
{
    unsigned short verzija = 0;
    CDwgReadStream stream(filer, &verzija);
    if (stream.Status() != Acad::eOk) return stream.Status();
    if (verzija != kCurrentVersionNumber) return CZapisPolja::PrekidVerzije(__FILE__, __LINE__);
    CFormatTekstaKote procitan;
    int jezik = 0;
    Acad::ErrorStatus es = CitajFormat(stream, filer, jezik, procitan.m_stavke, procitan.m_tekstovi,
                                       &CStavkaStilaKote::ReadFromDWG);
    if (es != Acad::eOk) return es;
    procitan.m_jezik = (EJezikStilaKote)jezik;
    *this = procitan;
    return Acad::eOk;
}

Acad::ErrorStatus CFormatTekstaKote::WriteToDXF(AcDbDxfFiler* filer) const
{
    CDxfWriteStream stream(filer, kPodklasa, kCurrentVersionNumber);
    return ZapisiFormat(stream, filer, m_jezik, m_stavke, m_tekstovi, &CStavkaStilaKote::WriteToDXF);
}

Acad::ErrorStatus CFormatTekstaKote::ReadFromDXF(AcDbDxfFiler* filer)
{
    unsigned short verzija = 0;
    CDxfReadStream stream(filer, kPodklasa, &verzija);
    if (stream.Status() != Acad::eOk) return stream.Status();
    if (verzija != kCurrentVersionNumber) return Acad::eMakeMeProxy;
    CFormatTekstaKote procitan;
    int jezik = 0;
    Acad::ErrorStatus es = CitajFormat(stream, filer, jezik, procitan.m_stavke, procitan.m_tekstovi,
                                       &CStavkaStilaKote::ReadFromDXF);
    if (es != Acad::eOk) return es;
    procitan.m_jezik = (EJezikStilaKote)jezik;
    *this = procitan;
    return Acad::eOk;
}
