// The persistent value protocol: every stored value writes itself into a filer and reads itself
// back, version first.
#pragma once

#include "coresvc/Filer.h"

class CORESVC_API CFilerUser
{
public:
    virtual ~CFilerUser() = default;
    // Non-zero on success. While the 2005 switch is on, ToFiler writes what ToFiler2005 writes.
    virtual int ToFiler(AFiler& filer) const = 0;
    virtual int ToFiler2005(AFiler& filer) const = 0;
    virtual int FromFiler(AFiler& filer) = 0;

    // Makes this object equal to source through a filer.
    bool generic_copy(const CFilerUser& source);
    // Equal lengths and CRCs of the two serialisations; a value that cannot be written equals
    // nothing but itself.
    bool generic_is_equal(const CFilerUser& other) const;

    // The value from a settings file: true when the file reads whole (what FromFiler read
    // before a failure stays read). crc, when given, takes the CRC of the image read.
    bool LoadFromFile(const wchar_t* path, uint32_t* crc = nullptr);
    // The file is replaced only by a complete image; crc, when given, takes its CRC.
    bool SaveToFile(const wchar_t* path, uint32_t* crc = nullptr) const;

    static int GetSaveTo2005Format();

    // The warning of a record version that the class does not know; returns when the user
    // goes on.
    static void ObjectVersionError(int version, const char* file, int line);

private:
    friend class CPrebacivacFileraNaFormat2005;
    static void SetSaveTo2005Format(int on);

    static int m_bSaveTo2005Format;
};

#define S4_OBJECT_VERSION_ERROR(version) CFilerUser::ObjectVersionError((version), __FILE__, __LINE__)

// Turns on the 2005 layout of every value written while it lives.
class CORESVC_API CPrebacivacFileraNaFormat2005
{
public:
    CPrebacivacFileraNaFormat2005();
    virtual ~CPrebacivacFileraNaFormat2005();

private:
    int m_prethodno;
};
