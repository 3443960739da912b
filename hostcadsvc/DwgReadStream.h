// Reads typed values, after an optional class version, through the host's DWG filer. A value
// whose read fails stays as it was; a real number that is NaN or infinite fails with
// eInvalidInput.
#pragma once

#include "hostcadsvc/HostCadSvcApi.h"
#include "host/AcDb.h"

class AcDbDwgFiler;
class AcGeMatrix3d;
class CString;
class CByteArray;

class HOSTCADSVC_API CDwgReadStream
{
public:
    // Reads the unsigned 16-bit class version into *version unless it is null.
    CDwgReadStream(AcDbDwgFiler* filer, unsigned short* version);

    CDwgReadStream& operator>>(char& v);
    CDwgReadStream& operator>>(unsigned char& v);
    CDwgReadStream& operator>>(short& v);
    CDwgReadStream& operator>>(unsigned short& v);
    CDwgReadStream& operator>>(int& v);
    CDwgReadStream& operator>>(long& v);
    CDwgReadStream& operator>>(unsigned int& v);
    CDwgReadStream& operator>>(unsigned long& v);
    CDwgReadStream& operator>>(double& v);
    CDwgReadStream& operator>>(AcGeMatrix3d& v);
    // Empty when the host gives no text; as it was when the read fails.
    CDwgReadStream& operator>>(CString& v);
    // A negative count is refused (eInvalidInput); the bytes are taken as they come, so a
    // damaged count cannot claim more memory than the drawing holds.
    CDwgReadStream& operator>>(CByteArray& v);

    // The result of the last operation.
    Acad::ErrorStatus Status() const { return m_status; }

private:
    template <class T, class H> CDwgReadStream& Citaj(T& v, Acad::ErrorStatus (AcDbDwgFiler::*read)(H*));

    AcDbDwgFiler* m_filer;
    Acad::ErrorStatus m_status = Acad::eOk;
};
