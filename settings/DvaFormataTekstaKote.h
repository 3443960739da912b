// A pair of label templates: the label proper and an optional further text.
#pragma once

#include "settings/FormatTekstaKote.h"

class SETTINGS_API CDvaFormataTekstaKote : public CFilerUser, public AAcadFilerUser
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;

    CDvaFormataTekstaKote() = default;
    CDvaFormataTekstaKote(const CDvaFormataTekstaKote& other) = default;
    CDvaFormataTekstaKote& operator=(const CDvaFormataTekstaKote& other) = default;

    bool operator==(const CDvaFormataTekstaKote& other) const;
    bool operator!=(const CDvaFormataTekstaKote& other) const { return !(*this == other); }

    // A record that cannot be read leaves the pair as it was.
    int ToFiler(AFiler& filer) const override;
    int ToFiler2005(AFiler& filer) const override;
    int FromFiler(AFiler& filer) override;

    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) override;

    CFormatTekstaKote m_prviFormat;
    CFormatTekstaKote m_drugiFormat;
};
