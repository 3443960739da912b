// The root of a drawing's legacy objects: its formworks, the drawing matrix (the legacy
// scale), the design standard, the display filter of the legacy entities and a title. It
// lives in "DictS3" under "AppS3"; the counter of the legacy keys in "DictS3Id" under
// "GlobalId".
#pragma once

#include "classlib/CString.h"
#include "host/ge/AcGeMatrix3d.h"
#include "s3convert/DbSys/ClStandard.h"
#include "s3convert/DbSys/IdArray.h"
#include "s3convert/DbSys/S3DbObject.h"

// Nine texts, then five groups of five; only filed.
struct STitleData
{
    CString m_Tekstovi[9];
    CString m_Grupe[5][5];
};

class ClS3App : public S3DbObject
{
public:
    ACRX_DXF_DECLARE_MEMBERS(ClS3App)

    // Sets LTSCALE of the drawing to 50 (the reciprocal of the default matrix's scale).
    ClS3App();

    // A null database is the working one. The root of the drawing in the mode; with ensure the
    // legacy data is created first where it is missing. The status of the failed look-up.
    static Acad::ErrorStatus OpenRoot(AcDbObject*& root, AcDb::OpenMode mode, bool ensure,
                                      AcDbDatabase* db = nullptr);
    static Acad::ErrorStatus Open(AcDbObject*& root, AcDbDatabase* db = nullptr);
    // Creates the dictionaries, the counter, the root with its first formwork "noname" and the
    // legacy text styles, unless the drawing has "DictS3Id" already (whatever "DictS3" holds).
    // The first failed host call.
    static Acad::ErrorStatus EnsureLegacyData(AcDbDatabase* db = nullptr);
    // The reciprocal of the root's matrix scale; 0 when the root does not open.
    static double GetDrawingScale(AcDbDatabase* db = nullptr);
    static AcDbObjectId GetGlobalIdObjectId(AcDbDatabase* db = nullptr);
    // The counter's value, which is then incremented; 0 when the counter does not open.
    static int NextGlobalId(AcDbDatabase* db = nullptr);
    // "Id%d" with the next counter value into a buffer of at least 16 characters.
    static void MakeNewKey(wchar_t* key, AcDbDatabase* db = nullptr);

    AcGeMatrix3d GetMatrix() const { return m_Matrix; }
    // Also sets LTSCALE to the reciprocal of the matrix's scale.
    void SetMatrix(const AcGeMatrix3d& matrix);
    int GetDisplayFilterOn() const { return m_DisplayFilterOn; }
    int GetDisplayFilterMode() const { return m_DisplayFilterMode; }
    void SetDisplayFilter(int on, int mode);
    const STitleData& GetTitle() const { return m_Title; }
    const ClObjIdArray& GetOplate() const { return m_Oplate; }
    // The number of the drawing's standard.
    int GetStandard() const { return m_Standard.GetStandard(); }

    ClIdArray* GetChildrenArray(AcRxClass* childClass) override;
    void SetChildrenParent() override;
    // A formwork erased (not brought back) leaves the array.
    void erased(const AcDbObject* dbObj, bool erasing) override;

    // Versions 2 to 7: title (7), the two text style ids (6, 7), the display filter (5 to 7),
    // the dictionary id (4 to 7), the counter id (3 to 7) and then, in every version, the two
    // integers, the matrix, the standard and the formworks. A title text whose count is
    // negative or beyond the bytes left refuses the record.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

    ClStandard m_Standard;

protected:
    // Erasing the root erases its formworks.
    Acad::ErrorStatus subErase(bool erasing) override;

private:
    ClObjIdArray m_Oplate;
    STitleData m_Title;
    int32_t m_nDodatni1 = 0, m_nDodatni2 = 0;
    AcGeMatrix3d m_Matrix;
    int32_t m_DisplayFilterOn = 1;
    int32_t m_DisplayFilterMode = 0;
};
