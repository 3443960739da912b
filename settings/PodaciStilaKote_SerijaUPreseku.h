// The dimension style of series drawn in longitudinal or cross section.
#pragma once

#include "settings/PodaciStilaKote_Serija.h"
#include "settings/PodaciStilaOznSerije_UPreseku.h"

class SETTINGS_API CPodaciStilaKote_SerijaUPreseku : public CPodaciStilaKote_Serija
{
public:
    // Of the part this class adds.
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;

    CPodaciStilaKote_SerijaUPreseku() = default;
    CPodaciStilaKote_SerijaUPreseku(const CPodaciStilaKote_SerijaUPreseku& other) = default;
    CPodaciStilaKote_SerijaUPreseku& operator=(const CPodaciStilaKote_SerijaUPreseku& other) = default;

    bool operator==(const CPodaciStilaKote_SerijaUPreseku& other) const;
    bool operator!=(const CPodaciStilaKote_SerijaUPreseku& other) const { return !(*this == other); }

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) override;

    CPodaciStilaOznSerije_UPreseku m_stilOznake;
};

// Series in longitudinal section.
class SETTINGS_API CPodaciStilaKote_SerijaUPoduznomPreseku : public CPodaciStilaKote_SerijaUPreseku
{
};

// Series in cross section.
class SETTINGS_API CPodaciStilaKote_SerijaUPoprecnomPreseku : public CPodaciStilaKote_SerijaUPreseku
{
};
