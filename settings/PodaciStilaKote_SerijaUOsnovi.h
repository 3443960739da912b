// The dimension style of series drawn in plan.
#pragma once

#include "settings/PodaciStilaKote_Serija.h"
#include "settings/PodaciStilaOznSerije_UOsnovi.h"

class SETTINGS_API CPodaciStilaKote_SerijaUOsnovi : public CPodaciStilaKote_Serija
{
public:
    // Of the part this class adds.
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;

    CPodaciStilaKote_SerijaUOsnovi() = default;
    CPodaciStilaKote_SerijaUOsnovi(const CPodaciStilaKote_SerijaUOsnovi& other) = default;
    CPodaciStilaKote_SerijaUOsnovi& operator=(const CPodaciStilaKote_SerijaUOsnovi& other) = default;

    bool operator==(const CPodaciStilaKote_SerijaUOsnovi& other) const;
    bool operator!=(const CPodaciStilaKote_SerijaUOsnovi& other) const { return !(*this == other); }

    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) override;

    CPodaciStilaOznSerije_UOsnovi m_stilOznake;
};
