/*
 * Stores named bar shapings in one binary file shared by all key pairs and copies their values to
 * and from a shaping item. The file holds a list version, a count and then the records, each with
 * its own version. Loading filters the records by both keys; saving reads the whole file first,
 * replaces the records of one key pair and writes everything back.
 */
#include "command/positions/PodaciOblikovanjaSipke.h"

#include "coresvc/FilerUser.h"
#include "coresvc/Path.h"
#include "coresvc/Translator.h"
#include "entitystore/OblikovanjeArmatureItem.h"
#include "geometryzvx/primitives/Toler.h"

namespace
{
const wchar_t kNazivFajla[] = L"Stavrix7.$bpos";
// FromFiler has to accept a new record version before it is raised here. The list version must
// match exactly, otherwise CitajSve reports the file as damaged and saving is refused.
const int32_t kVerzijaZapisa = 2;
const int32_t kVerzijaListe = 1;

// For text this overload wins over the template below, which would write the raw bytes of the
// string object instead of its characters.
bool Pisi(AFiler& filer, const CString& text)
{
    return ClTranslator::ToFiler(text, filer, 0) == AFiler::rOk;
}
bool Citaj(AFiler& filer, CString& text)
{
    return ClTranslator::FromFiler(text, filer, 0) == AFiler::rOk;
}
// The argument's type sets the width in the file, which is why the record count is cast to int32_t
// before writing.
template <class T> bool Pisi(AFiler& filer, T v)
{
    return filer.write(&v, sizeof v, 1) == AFiler::rOk;
}
template <class T> bool Citaj(AFiler& filer, T& v)
{
    return filer.ReadNumber(v) == AFiler::rOk;
}

// Every record of the file. 1 read, 0 damaged or unreadable, -1 no file.
int CitajSve(const CString& path, OCArray<CPodaciOblikovanjaSipke>& sve)
{
    // A missing file is kept apart from a damaged one: saving may start a new file but must not
    // replace one it could not read.
    if (!CFiler::fileexists(path)) return -1;
    CFiler filer(CFiler::s_DefaultBlockSize);
    if (filer.loadfile(path) != AFiler::rOk || filer.open(AFiler::omRead) != AFiler::rOk) return 0;
    int32_t verzija = 0, broj = 0;
    bool ok = Citaj(filer, verzija) && verzija == kVerzijaListe && Citaj(filer, broj) && broj >= 0;
    // Records gather in a local list, so the caller's list stays untouched if a later record
    // fails.
    OCArray<CPodaciOblikovanjaSipke> procitano;
    for (int32_t i = 0; ok && i < broj; ++i)
    {
        CPodaciOblikovanjaSipke podaci;
        ok = podaci.FromFiler(filer) != 0;
        if (ok) procitano.Add(podaci);
    }
    filer.close();
    if (ok) sve = procitano;
    return ok ? 1 : 0;
}
} // namespace

int CPodaciOblikovanjaSipke::ToFiler(AFiler& filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return ToFiler2005(filer);
    // The order of the fields is the file format and must match FromFiler. The chain stops at the
    // first failed write.
    return Pisi(filer, kVerzijaZapisa) && Pisi(filer, m_strKljuc1) && Pisi(filer, m_strKljuc2) &&
           Pisi(filer, m_dAlfa1) && Pisi(filer, m_dAlfa2) && Pisi(filer, m_dL1) && Pisi(filer, m_dL2) &&
           Pisi(filer, m_dR1) && Pisi(filer, m_dR2) && Pisi(filer, m_dR3) && Pisi(filer, m_strNaziv);
}

int CPodaciOblikovanjaSipke::ToFiler2005(AFiler&) const
{
    return 1;
}

// Version 1 records carry no keys, so the object keeps those it had. A failed read can leave some
// fields already changed; CitajSve drops such a record.
int CPodaciOblikovanjaSipke::FromFiler(AFiler& filer)
{
    int32_t verzija = 0;
    if (!Citaj(filer, verzija) || (verzija != 1 && verzija != 2)) return 0;
    if (verzija == 2 && !(Citaj(filer, m_strKljuc1) && Citaj(filer, m_strKljuc2))) return 0;
    return Citaj(filer, m_dAlfa1) && Citaj(filer, m_dAlfa2) && Citaj(filer, m_dL1) && Citaj(filer, m_dL2) &&
           Citaj(filer, m_dR1) && Citaj(filer, m_dR2) && Citaj(filer, m_dR3) && Citaj(filer, m_strNaziv);
}

// The name is left out, so two shapings with the same keys and values are equal under different
// names. Numbers are compared within the tolerance, keys exactly.
bool CPodaciOblikovanjaSipke::JednakiPodaci(const CPodaciOblikovanjaSipke& other) const
{
    const CToler& tol = CToler::gDefltTol;
    return CToler::Jednaki(m_dAlfa1, other.m_dAlfa1, tol) && CToler::Jednaki(m_dAlfa2, other.m_dAlfa2, tol) &&
           CToler::Jednaki(m_dL1, other.m_dL1, tol) && CToler::Jednaki(m_dL2, other.m_dL2, tol) &&
           CToler::Jednaki(m_dR1, other.m_dR1, tol) && CToler::Jednaki(m_dR2, other.m_dR2, tol) &&
           CToler::Jednaki(m_dR3, other.m_dR3, tol) && m_strKljuc1 == other.m_strKljuc1 &&
           m_strKljuc2 == other.m_strKljuc2;
}

// The keys and the name stay as they were, so the caller has to set them before the record can be
// found by key.
void CPodaciOblikovanjaSipke::PreuzmiIzOblikovanja(const COblikovanjeArmatureItem& item)
{
    m_dAlfa1 = item.GetAlfaBezZamene();
    m_dAlfa2 = item.GetAlfa_uBezZamene();
    m_dL1 = item.GetL1();
    m_dL2 = item.GetL2();
    m_dR1 = item.GetR1();
    m_dR2 = item.GetR2();
    m_dR3 = item.GetR3();
}

void CPodaciOblikovanjaSipke::PrenesiUOblikovanje(COblikovanjeArmatureItem& item) const
{
    item.SetAlfa(m_dAlfa1);
    item.SetAlfa_u(m_dAlfa2);
    item.SetL1(m_dL1);
    item.SetL2(m_dL2);
    item.SetR1(m_dR1);
    item.SetR2(m_dR2);
    item.SetR3(m_dR3);
}

bool UcitajSacuvanaOblikovanja(const CString& path, const CString& kljuc1, const CString& kljuc2,
                               OCArray<CPodaciOblikovanjaSipke>& list)
{
    OCArray<CPodaciOblikovanjaSipke> sve;
    if (CitajSve(path, sve) != 1) return false;
    // Cleared only after a successful read; on false the caller's list is unchanged. True with an
    // empty list means that no record matched.
    list.RemoveAll();
    for (int i = 0; i < sve.GetSize(); ++i)
        if (sve[i].m_strKljuc1 == kljuc1 && sve[i].m_strKljuc2 == kljuc2) list.Add(sve[i]);
    return true;
}

bool SnimiSacuvanaOblikovanja(const CString& path, const CString& kljuc1, const CString& kljuc2,
                              const OCArray<CPodaciOblikovanjaSipke>& list)
{
    OCArray<CPodaciOblikovanjaSipke> sve, zapis;
    if (CitajSve(path, sve) == 0) return false;
    // Keeps a record if either key differs. With three records of this pair and two of others in
    // the file, saving one new record leaves three. An empty list removes the pair's records.
    for (int i = 0; i < sve.GetSize(); ++i)
        if (sve[i].m_strKljuc1 != kljuc1 || sve[i].m_strKljuc2 != kljuc2) zapis.Add(sve[i]);
    // The new records are stored with the keys they carry, which are not checked against kljuc1
    // and kljuc2.
    zapis.Append(list);

    CFiler filer(CFiler::s_DefaultBlockSize);
    if (filer.open(AFiler::omWrite) != AFiler::rOk) return false;
    bool ok = Pisi(filer, kVerzijaListe) && Pisi(filer, (int32_t)zapis.GetSize());
    for (int i = 0; ok && i < zapis.GetSize(); ++i)
        ok = zapis[i].ToFiler(filer) != 0;
    filer.close();
    // The path is first used for writing here, so a record that failed to serialise leaves the
    // existing file as it was.
    return ok && filer.savefile(path, CFiler::SSaveInfo::s_lpszDefaultComment, 0) == AFiler::rOk;
}

CString PutanjaFajlaOblikovanja()
{
    // No separator is added, so the local path has to end with one.
    return GetLocalPath() + kNazivFajla;
}
