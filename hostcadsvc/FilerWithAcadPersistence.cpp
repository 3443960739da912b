#include "hostcadsvc/FilerWithAcadPersistence.h"
#include "hostcadsvc/DwgReadStream.h"
#include "hostcadsvc/DwgWriteStream.h"
#include "hostcadsvc/DxfReadStream.h"
#include "hostcadsvc/DxfWriteStream.h"
#include "coresvc/FilerUser.h"
#include "host/DwgFiler.h"
#include "host/DxfFiler.h"

#include <cstring>

namespace
{
const wchar_t kSubclass[] = L"CFilerWithAcadPersistence";

bool Is2004OrOlder(AcDb::AcDbDwgVersion version)
{
    return version < AcDb::kDHL_2100;
}

// The block after the class version that the stream wrote.
template <class Stream, class Host>
Acad::ErrorStatus WriteBlock(Stream& stream, Host* filer, const CFilerWithAcadPersistence& self)
{
    if (stream.Status() != Acad::eOk) return stream.Status();
    CByteArray blob;
    self.GetBlob(blob);
    stream << blob;
    return filer->filerStatus();
}

// The block after the class version that the stream read; the content changes only when the
// whole block was read.
template <class Stream, class Host>
Acad::ErrorStatus ReadBlock(Stream& stream, unsigned short version, Host* filer,
                            CFilerWithAcadPersistence& self)
{
    if (stream.Status() != Acad::eOk) return stream.Status();
    if (version != CFilerWithAcadPersistence::kCurrentVersionNumber) return Acad::eMakeMeProxy;
    CByteArray blob;
    if ((stream >> blob).Status() != Acad::eOk) return stream.Status();
    self.SetBlob(blob);
    return filer->filerStatus();
}
} // namespace

CFilerWithAcadPersistence::CFilerWithAcadPersistence(LONG blockSize, EFilerType type)
    : CFiler(blockSize, type)
{
}

void CFilerWithAcadPersistence::GetBlob(CByteArray& blob) const
{
    blob.SetSize(m_podaci ? m_kraj : 0);
    if (blob.GetSize() > 0) std::memcpy(blob.GetData(), m_podaci, blob.GetSize());
}

void CFilerWithAcadPersistence::SetBlob(const CByteArray& blob)
{
    unsigned char* buffer = PripremiUcitavanje(blob.GetSize());
    if (buffer) std::memcpy(buffer, blob.GetData(), blob.GetSize());
}

void CFilerWithAcadPersistence::initVer(AcDbDwgFiler* filer)
{
    AcDb::AcDbDwgVersion version;
    AcDb::MaintenanceReleaseVersion maintenance;
    filer->dwgVersion(version, maintenance);
    SetParam((ULONG)version);
}

void CFilerWithAcadPersistence::initVer(AcDbDxfFiler* filer)
{
    AcDb::AcDbDwgVersion version;
    AcDb::MaintenanceReleaseVersion maintenance;
    filer->dxfVersion(version, maintenance);
    SetParam((ULONG)version);
}

bool CFilerWithAcadPersistence::isVersion2004orOlder(const AFiler& filer)
{
    ULONG version = filer.GetParam();
    return version != 0 && version < (ULONG)AcDb::kDHL_2100;
}

bool CFilerWithAcadPersistence::isVersion2004orOlder(AcDbDwgFiler* filer)
{
    AcDb::AcDbDwgVersion version;
    AcDb::MaintenanceReleaseVersion maintenance;
    filer->dwgVersion(version, maintenance);
    return Is2004OrOlder(version);
}

bool CFilerWithAcadPersistence::isVersion2004orOlder(AcDbDxfFiler* filer)
{
    AcDb::AcDbDwgVersion version;
    AcDb::MaintenanceReleaseVersion maintenance;
    filer->dxfVersion(version, maintenance);
    return Is2004OrOlder(version);
}

Acad::ErrorStatus CFilerWithAcadPersistence::ZapisiDWG(AcDbDwgFiler* filer) const
{
    CDwgWriteStream stream(filer, kCurrentVersionNumber);
    return WriteBlock(stream, filer, *this);
}

Acad::ErrorStatus CFilerWithAcadPersistence::WriteToDWG(AcDbDwgFiler* filer) const
{
    if (CFilerUser::GetSaveTo2005Format()) return WriteToDWG2005(filer);
    return ZapisiDWG(filer);
}

Acad::ErrorStatus CFilerWithAcadPersistence::WriteToDWG2005(AcDbDwgFiler* filer) const
{
    CPrebacivacFileraNaFormat2005 format2005;
    return ZapisiDWG(filer);
}

Acad::ErrorStatus CFilerWithAcadPersistence::ReadFromDWG(AcDbDwgFiler* filer)
{
    unsigned short version = 0;
    CDwgReadStream stream(filer, &version);
    return ReadBlock(stream, version, filer, *this);
}

Acad::ErrorStatus CFilerWithAcadPersistence::WriteToDXF(AcDbDxfFiler* filer) const
{
    CDxfWriteStream stream(filer, kSubclass, kCurrentVersionNumber);
    return WriteBlock(stream, filer, *this);
}

Acad::ErrorStatus CFilerWithAcadPersistence::ReadFromDXF(AcDbDxfFiler* filer)
{
    unsigned short version = 0;
    CDxfReadStream stream(filer, kSubclass, &version);
    return ReadBlock(stream, version, filer, *this);
}
