// A legacy formwork: a named group of bar and mesh positions standing for a number of equal
// elements; a child of the root object.
#pragma once

#include "s3convert/DbSys/IdArray.h"
#include "s3convert/DbSys/S3DbObject.h"

#include <initializer_list>

class ClOplata : public S3DbObject
{
public:
    ACRX_DXF_DECLARE_MEMBERS(ClOplata)

    ClOplata();

    // At most 63 characters are kept.
    void SetNaziv(const wchar_t* naziv);
    // Into a buffer of at least 64 characters.
    void GetNaziv(wchar_t* naziv) const;
    const wchar_t* Naziv() const { return m_Naziv; }
    void SetKolicina(int kolicina) { m_Kolicina = kolicina; }
    int GetKolicina() const { return m_Kolicina; }
    int GetVidljiv() const { return m_Vidljiv; }
    const ClObjIdArray& GetPozicijeSipki() const { return m_PozicijeSipki; }
    const ClObjIdArray& GetPozicijeMreza() const { return m_PozicijeMreza; }
    // 1 when no mesh position of the formwork that opens has the number.
    static int IsPositionNumberFree(const AcDbObjectId& formwork, int number);

    // The bar positions for the bar position classes, the mesh positions for the mesh position
    // classes; null with a check line for any other class.
    ClIdArray* GetChildrenArray(AcRxClass* childClass) override;
    void SetChildrenParent() override;
    // A position erased (not brought back) leaves its array.
    void erased(const AcDbObject* dbObj, bool erasing) override;

    // Versions 1 to 4: the three doubles (4), the mesh positions (3, 4), the visible flag (2 to
    // 4), then in every version the name, the quantity and the bar positions.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // Erasing the formwork erases its bar positions, then its mesh positions.
    Acad::ErrorStatus subErase(bool erasing) override;

private:
    ClObjIdArray m_PozicijeSipki;
    ClObjIdArray m_PozicijeMreza;
    wchar_t m_Naziv[64] = {};
    int32_t m_Kolicina = 0;
    int32_t m_Vidljiv = 1;
    double m_Dodatni[3] = {1.0, 1.0, 1.0};
};

// Erases the objects of the array (a copy of its ids): each opened for writing, erased and
// closed; an id already erased leaves the array; another failed open is told with the text.
void EraseChildren(ClIdArray& niz, const wchar_t* source, const wchar_t* text);
// The owner's reaction to a child's erasure: the child's id leaves the first array that holds
// it; the owner is made writable for it when it is not.
void RemoveErasedChild(AcDbObject& owner, const AcDbObject* child, bool erasing,
                       std::initializer_list<ClIdArray*> nizovi);
