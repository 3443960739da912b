// The position-number record of mesh styles stored with their version 4: read and dropped.
#pragma once

#include "settings/SettingsApi.h"
#include "classlib/CString.h"
#include "host/AcDb.h"

class AFiler;
class AcDbDwgFiler;
class AcDbDxfFiler;

class SETTINGS_API CFormatPozicijeMrezeSK
{
public:
    static const int Verzija = 1;
    static const unsigned short kCurrentVersionNumber = 1;

    CFormatPozicijeMrezeSK() = default;

    virtual int ToFiler(AFiler& filer) const;
    virtual int ToFiler2005(AFiler& filer) const;
    virtual int FromFiler(AFiler& filer);
    virtual ~CFormatPozicijeMrezeSK() = default;

    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer);
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer);

    int m_bRimskiBrojevi = 1;
    CString m_strSeparator = L"-";
    int m_bPrikazIndeksa = 1;
};
