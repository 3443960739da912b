#include "settings/PodaciStilaKote_SerijaUPreseku.h"

namespace
{
const wchar_t kPodklasa[] = L"CPodaciStilaKote_SerijaUPreseku";
} // namespace

bool CPodaciStilaKote_SerijaUPreseku::operator==(const CPodaciStilaKote_SerijaUPreseku& other) const
{
    return m_stilOznake == other.m_stilOznake && CPodaciStilaKote_Serija::operator==(other);
}

int CPodaciStilaKote_SerijaUPreseku::ToFiler(AFiler& filer) const
{
    return ToFilerStila(*this, filer, GetSaveTo2005Format() != 0);
}

int CPodaciStilaKote_SerijaUPreseku::ToFiler2005(AFiler& filer) const
{
    return ToFilerStila(*this, filer, true);
}

int CPodaciStilaKote_SerijaUPreseku::FromFiler(AFiler& filer)
{
    return FromFilerStila(*this, filer);
}

Acad::ErrorStatus CPodaciStilaKote_SerijaUPreseku::WriteToDWG(AcDbDwgFiler* filer) const
{
    return WriteToDWGStila(*this, filer);
}

Acad::ErrorStatus CPodaciStilaKote_SerijaUPreseku::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return WriteToDWGStila(*this, filer);
}

Acad::ErrorStatus CPodaciStilaKote_SerijaUPreseku::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ReadFromDWGStila(*this, filer);
}

Acad::ErrorStatus CPodaciStilaKote_SerijaUPreseku::WriteToDXF(AcDbDxfFiler* filer) const
{
    return WriteToDXFStila(*this, filer, kPodklasa);
}

Acad::ErrorStatus CPodaciStilaKote_SerijaUPreseku::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ReadFromDXFStila(*this, filer, kPodklasa);
}
