#include "settings/PodaciStilaKote_SerijaUOsnovi.h"

namespace
{
const wchar_t kPodklasa[] = L"CPodaciStilaKote_SerijaUOsnovi";
} // namespace

bool CPodaciStilaKote_SerijaUOsnovi::operator==(const CPodaciStilaKote_SerijaUOsnovi& other) const
{
    return m_stilOznake == other.m_stilOznake && CPodaciStilaKote_Serija::operator==(other);
}

int CPodaciStilaKote_SerijaUOsnovi::ToFiler(AFiler& filer) const
{
    return ToFilerStila(*this, filer, GetSaveTo2005Format() != 0);
}

int CPodaciStilaKote_SerijaUOsnovi::ToFiler2005(AFiler& filer) const
{
    return ToFilerStila(*this, filer, true);
}

int CPodaciStilaKote_SerijaUOsnovi::FromFiler(AFiler& filer)
{
    return FromFilerStila(*this, filer);
}

Acad::ErrorStatus CPodaciStilaKote_SerijaUOsnovi::WriteToDWG(AcDbDwgFiler* filer) const
{
    return WriteToDWGStila(*this, filer);
}

Acad::ErrorStatus CPodaciStilaKote_SerijaUOsnovi::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return WriteToDWGStila(*this, filer);
}

Acad::ErrorStatus CPodaciStilaKote_SerijaUOsnovi::ReadFromDWG(AcDbDwgFiler* filer)
{
    return ReadFromDWGStila(*this, filer);
}

Acad::ErrorStatus CPodaciStilaKote_SerijaUOsnovi::WriteToDXF(AcDbDxfFiler* filer) const
{
    return WriteToDXFStila(*this, filer, kPodklasa);
}

Acad::ErrorStatus CPodaciStilaKote_SerijaUOsnovi::ReadFromDXF(AcDbDxfFiler* filer)
{
    return ReadFromDXFStila(*this, filer, kPodklasa);
}
