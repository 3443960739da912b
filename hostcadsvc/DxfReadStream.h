// Reads typed values, after an optional subclass marker and class version, from the groups of
// the host's DXF filer. A value whose group has another code than its type's gets status 52
// (eInvalidDxfCode) and stays as it was; so does a real number that is NaN or infinite, with
// eInvalidInput.
#pragma once

#include "hostcadsvc/HostCadSvcApi.h"
#include "host/AcDb.h"

class AcDbDxfFiler;
class AcGeMatrix3d;
class CString;
class CByteArray;

class HOSTCADSVC_API CDxfReadStream
{
public:
    // Moves to the subclass's data unless it is null (status 52 and nothing read when it is not
    // there), then reads the group 70 version into *version unless it is null.
    CDxfReadStream(AcDbDxfFiler* filer, const wchar_t* subclass, unsigned short* version);

    CDxfReadStream& operator>>(char& v);
    CDxfReadStream& operator>>(unsigned char& v);
    CDxfReadStream& operator>>(short& v);
    CDxfReadStream& operator>>(unsigned short& v);
    CDxfReadStream& operator>>(int& v);
    CDxfReadStream& operator>>(long& v);
    CDxfReadStream& operator>>(unsigned int& v);
    CDxfReadStream& operator>>(unsigned long& v);
    CDxfReadStream& operator>>(double& v);
    CDxfReadStream& operator>>(AcGeMatrix3d& v);
    CDxfReadStream& operator>>(CString& v);
    // A failed read leaves the array as it was: a group other than 310 gives 52; a negative
    // count, or a chunk longer than the chunk size or than the bytes still expected, gives 151
    // (eBadDxfSequence).
    CDxfReadStream& operator>>(CByteArray& v);

    // The result of the last operation.
    Acad::ErrorStatus Status() const { return m_status; }

private:
    // Reads the next group; true when it has the code.
    bool Sledeca(short code);
    template <class T> CDxfReadStream& Citaj(T& v, short code);

    AcDbDxfFiler* m_filer;
    Acad::ErrorStatus m_status = Acad::eOk;
    resbuf m_rb = {};
};
