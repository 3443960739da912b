// The legacy mesh position: a numbered child of a formwork that states the mesh types of its
// meshes, the nominal sheet and its overlaps, and lists the meshes and the meshes in cross
// section that show it.
#pragma once

#include "classlib/CString.h"
#include "s3convert/DbSys/IdArray.h"
#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/Mesh/TipMreze.h"

#include <vector>

class ClKotaMrezeString;
class ClMreza;
class CTreeCtrl;
typedef struct _TREEITEM* HTREEITEM;

class ClPozicijaMreze : public ClPozicijaMrezeBase
{
public:
    ACRX_DXF_DECLARE_MEMBERS(ClPozicijaMreze)

    ClPozicijaMreze();

    int GetNumber() const { return m_nBroj; }
    void SetNumber(int broj);
    int GetDodataKolicina() const { return m_nDodataKolicina; }
    int IsShown() const { return m_bPrikazana; }
    void SetShown(int shown);
    double GetB() const { return m_dB; }
    double GetL() const { return m_dL; }
    double GetDB() const { return m_dDB; }
    double GetDL() const { return m_dDL; }
    std::vector<ClTipMreze> GetMeshTypes() const { return m_Tipovi; }
    void SetMeshTypes(const std::vector<ClTipMreze>& tipovi);
    // B, L, DB and DL in centimetres.
    void SetSheet(double b, double l, double db, double dl);
    void GetMeshIds(AcDbObjectIdArray& ids) const { m_aMreza.AppendTo(ids); }
    void GetMeshInSectionIds(AcDbObjectIdArray& ids) const { m_aMrezaUPreseku.AppendTo(ids); }
    int HasNoChildren() const { return m_aMreza.GetCount() == 0 && m_aMrezaUPreseku.GetCount() == 0; }
    int GetRedniBroj() const override { return m_nBroj; }
    int GetVidljiv() const override { return m_bPrikazana; }

    // The meshes for "ClMreza" and its derived classes, the meshes in section for
    // "ClMrezaUPreseku"; any other class is a failed check and null.
    ClIdArray* GetChildrenArray(AcRxClass* childClass) override;
    // The position owns both lists.
    void SetChildrenParent() override;
    void SetChildListOwners() { SetChildrenParent(); }

    // The marks of the sheets of all meshes of the position, one table for the run (turned
    // sizes alike when every type is isotropic); openMesh, when given, is used as it is open.
    void RenumberSheets(ClMreza* openMesh) const;
    // Unless a child lies on a frozen or locked layer: the sheets renumbered through each mesh,
    // each mesh in section opened for writing so that it draws again.
    void RegenerateChildren() const;

    // Every type of bars alike in both directions (an empty list too).
    int AreAllTypesIsotropic() const;
    // The same types in order and the same sheet B and L.
    int IsEqualTo(const ClPozicijaMreze& other) const;
    // The drawing standard, the number and the types into the label.
    void FillLabelText(ClKotaMrezeString* label) const;

    // Repairs the links: the parent id, then each child that does not open leaves its list
    // (told on the command line) and each that does is made the position's child.
    void CheckLinks(const AcDbObjectId& parent);
    // Into the mesh positions of another formwork: 0, nothing changed, when its number is taken
    // there.
    int MoveToFormwork(const AcDbObjectId& formwork);
    // A copy of the position without children, of the new number, in that formwork; null,
    // nothing made, when the number is taken there or the copy cannot be filed.
    AcDbObjectId CopyToFormwork(const AcDbObjectId& formwork, int number) const;
    // Any child on a frozen or locked layer.
    int IsAnyChildFrozenOrLocked() const;
    // "ClPozicijaMreze [<handle>], No = <number>, <day month year>" in the C locale.
    CString GetTreeText() const;
    // The tree text as the last item under parent (with " stat: " and the host's text when the
    // position cannot be made writable), its data the position's handle; under it "M" and
    // "MUP" with an "Opening Error: " item for each mesh or mesh in section that does not open
    // (the others give their own entries). The item. In the tree window's floor.
    HTREEITEM AddToTree(CTreeCtrl* tree, HTREEITEM parent);

    // An erased child leaves its list.
    void erased(const AcDbObject* dbObj, bool erasing) override;

    // Version 1 after the base: number, added quantity, shown flag, B, L, DB, DL, the types,
    // the two lists (empty ones for a write-block copy). Refused, the position unchanged: another
    // version, a type count below 0, beyond the bytes left or the cap, a type refused.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

    // The most types a record may carry.
    static constexpr int32_t kMaxTipova = 1000;

protected:
    // Erasing the position erases its meshes, then its meshes in section.
    Acad::ErrorStatus subErase(bool erasing) override;

private:
    Acad::ErrorStatus ReadFields(AcDbDwgFiler* filer);

    ClEntIdArray m_aMreza;
    ClEntIdArray m_aMrezaUPreseku;
    int32_t m_nBroj = 0;
    int32_t m_nDodataKolicina = 0;
    int32_t m_bPrikazana = 1;
    std::vector<ClTipMreze> m_Tipovi;
    double m_dB = 0.0;
    double m_dL = 0.0;
    double m_dDL = 0.0;
    double m_dDB = 0.0;
};

// A legacy time as "%d %B %Y" in the C locale and the local time zone.
CString FormatTimeText(int32_t time, const wchar_t* pattern);
