// A memory filer that stores its content inside a drawing as one block of bytes, after its
// class version. Its parameter carries the drawing-format version of the drawing being filed
// (0 = not set).
#pragma once

#include "hostcadsvc/AcadFilerUser.h"
#include "coresvc/Filer.h"

class HOSTCADSVC_API CFilerWithAcadPersistence : public CFiler, public AAcadFilerUser
{
public:
    static const unsigned short kCurrentVersionNumber = 1;

    explicit CFilerWithAcadPersistence(LONG blockSize = CFiler::s_DefaultBlockSize,
                                       EFilerType type = ftDefault);

    // A copy of the content.
    void GetBlob(CByteArray& blob) const;
    // Replaces the content.
    void SetBlob(const CByteArray& blob);

    // Keeps the drawing-format version of the host filer in the parameter.
    void initVer(AcDbDwgFiler* filer);
    void initVer(AcDbDxfFiler* filer);
    // True for the 2004 drawing format and older; false while the parameter is not set.
    static bool isVersion2004orOlder(const AFiler& filer);
    static bool isVersion2004orOlder(AcDbDwgFiler* filer);
    static bool isVersion2004orOlder(AcDbDxfFiler* filer);

    // A class version other than 1 answers 301 (eMakeMeProxy); a read that fails leaves the
    // content as it was.
    Acad::ErrorStatus WriteToDWG(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus WriteToDWG2005(AcDbDwgFiler* filer) const override;
    Acad::ErrorStatus ReadFromDWG(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus WriteToDXF(AcDbDxfFiler* filer) const override;
    Acad::ErrorStatus ReadFromDXF(AcDbDxfFiler* filer) override;

private:
    Acad::ErrorStatus ZapisiDWG(AcDbDwgFiler* filer) const;
};
