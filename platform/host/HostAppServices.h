// Services the host application gives the database: finding files on the host's support path.
// The support path is STV_HOST_SUPPORT_PATH, folders separated by ';'.
#pragma once

#include "host/AcDb.h"

#include <cstdint>

class AcDbDatabase;

class AcDbHostApplicationServices
{
public:
    enum FindFileHint
    {
        kDefault = 0,
        kFontFile = 1,
        kCompiledShapeFile = 2,
        kTrueTypeFontFile = 3,
    };

    virtual ~AcDbHostApplicationServices() = default;

    // Looks for the file in the support folders in order, letter case ignored; a compiled
    // shape file without an extension is looked for as "<name>.shx". Writes the folder as the
    // support path names it and the file's name. eFileNotFound, or eBufferTooSmall when the
    // path does not fit bufferLength characters with its terminating null.
    virtual Acad::ErrorStatus findFile(wchar_t* fullPathOut, int bufferLength, const wchar_t* fileName,
                                       AcDbDatabase* db = nullptr, FindFileHint hint = kDefault);

    // The database of the current document; null when no drawing is open.
    AcDbDatabase* workingDatabase() const { return m_workingDatabase; }
    void setWorkingDatabase(AcDbDatabase* database) { m_workingDatabase = database; }
    // The serial of the working database (AcDbDatabase::serial); 0 when no drawing is open.
    uint64_t workingDatabaseSerial() const;

private:
    AcDbDatabase* m_workingDatabase = nullptr;
};

AcDbHostApplicationServices* acdbHostApplicationServices();
