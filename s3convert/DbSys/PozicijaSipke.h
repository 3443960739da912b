// The legacy positions: the mesh position base, and the bar positions (the base every bar
// position shares and the position of constant geometry), children of a formwork and parents of
// the drawn things that show their bars.
#pragma once

#include "s3convert/DbSys/ClStandard.h"
#include "s3convert/DbSys/FiLib.h"
#include "s3convert/DbSys/IdArray.h"
#include "s3convert/DbSys/S3DbObject.h"
#include "s3convert/GePoly/GePoly3d.h"

class ClKotaSipkeString;
class S3DbEntity;

// The base of the mesh positions: a class version after the object base, nothing more.
class ClPozicijaMrezeBase : public S3DbObject
{
public:
    ACRX_DECLARE_MEMBERS(ClPozicijaMrezeBase)
    static bool rxInit();

    virtual int GetRedniBroj() const = 0;
    virtual int GetVidljiv() const = 0;

    // Version 1 only.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
};

class ClPozicijaSipkeBase : public S3DbObject
{
public:
    ACRX_DECLARE_MEMBERS(ClPozicijaSipkeBase)
    static bool rxInit();

    ClPozicijaSipkeBase();

    int GetRedniBroj() const { return m_nRedniBroj; }
    void SetRedniBroj(int broj) { m_nRedniBroj = broj; }
    int GetCelik() const { return m_nCelik; }
    double GetPrecnik() const { return m_Fi.GetDiameter(); }
    int GetUzengija() const { return m_bUzengija; }
    int GetKukaPocetak() const { return m_nKukaPocetak; }
    int GetKukaKraj() const { return m_nKukaKraj; }
    int GetKukaPocetakParam() const { return m_nKukaPocetakParam; }
    int GetKukaKrajParam() const { return m_nKukaKrajParam; }
    int GetDeltaKomada() const { return m_nDeltaKomada; }
    void SetDeltaKomada(int delta) { m_nDeltaKomada = delta; }
    int GetVidljiv() const { return m_bVidljiv; }
    s3poly::ClGePolyline3d GetGeometry() const { return m_Geometrija; }
    void SetGeometry(const s3poly::ClGePolyline3d& geometry) { m_Geometrija = geometry; }
    // The diameter record; a position of a version before 8 makes it from its filed diameter
    // with the mass of its drawing's standard when first asked.
    ClFi GetFi() const;
    const ClObjIdArray& GetReprezenti() const { return m_Reprezenti; }
    const ClObjIdArray& GetSerije() const { return m_Serije; }
    const ClObjIdArray& GetElementi() const { return m_Elementi; }

    // The standard of the position's drawing (the root's); false, told once for the drawing, when
    // the root does not open.
    bool GetStandard(ClStandard& standard) const;
    // The hook of the position's grade, diameter and stirrup flag; the record's defaults when
    // the standard cannot be had.
    SPodaciKuke& GetHookData(SPodaciKuke& hook) const;
    // The hook of one end added to the polyline; 1 also for an end without a hook, 0 (the
    // polyline unchanged) when it cannot be added or the standard cannot be had.
    int GetGeometryWithStartHook(s3poly::ClGePolyline3d& poly) const;
    int GetGeometryWithEndHook(s3poly::ClGePolyline3d& poly) const;
    // A hook of that shape at one end, to the other side when side is not 0; 0 with the polyline
    // unchanged when it cannot be built.
    static int AddHookTo(s3poly::ClGePolyline3d& poly, int atStart, const SPodaciKuke& hook, int side);
    // The placing polyline with a fillet of the bend radius at its corners.
    s3poly::ClGePolyline3d& GetPlacedGeometry(s3poly::ClGePolyline3d& out,
                                              const s3poly::ClGePolyline3d& placing,
                                              AcDbIntArray* arcs = nullptr) const;
    s3poly::ClGePolyline3d& GetTransformedGeometry(s3poly::ClGePolyline3d& out,
                                                   const s3poly::ClGePolyline3d& placing) const
    {
        return GetPlacedGeometry(out, placing);
    }

    // Number, steel, diameter, stirrup flag, a spiral's pitch and last the label style of the
    // drawing's standard (0 when the root does not open).
    void GetBarData(ClKotaSipkeString& label) const;

    // The bars the drawn children stand for, each asked with the flag; children that do not
    // open count nothing.
    virtual int GetPieceCount(int flag) const;
    virtual double GetLength() const { return 0.0; }
    virtual double GetTotalLength() const { return 0.0; }
    virtual int Konstantna() const = 0;
    virtual int IsAnyChildOnLockedLayer() const;

    ClIdArray* GetChildrenArray(AcRxClass* childClass) override;
    void SetChildrenParent() override;
    void erased(const AcDbObject* dbObj, bool erasing) override;

    // Versions 4 to 8.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Acad::ErrorStatus subErase(bool erasing) override;
    // The child arrays in the order the position walks them.
    virtual std::vector<const ClIdArray*> Deca() const;
    int Kuka(s3poly::ClGePolyline3d& poly, int atStart) const;
    int BrojSipkiSerija(int flag) const;
    // A full copy of a child through its record, without the link to its old parent; null when
    // the record does not pass.
    static S3DbEntity* KopijaDeteta(const S3DbEntity& dete);
    // Full copies of the children of one list appended to the list of their class in another
    // position; children that do not open or copy are left out.
    static void KopirajDecu(const ClObjIdArray& deca, ClPozicijaSipkeBase& u);
    // This position's base values into a new position of the other kind, without children;
    // false when they do not copy.
    bool KopirajOsnovuU(ClPozicijaSipkeBase& nova) const;
    // The new position takes this one's place in the formwork: false (told) when the formwork
    // does not open.
    bool ZameniUOplati(ClPozicijaSipkeBase* nova, int linija);

    ClObjIdArray m_Reprezenti;
    ClObjIdArray m_Serije;
    ClObjIdArray m_Elementi;
    int32_t m_nRedniBroj = 0;
    int32_t m_nCelik = 0;
    double m_dPrecnik = 0.0;
    int32_t m_bUzengija = 0;
    int32_t m_nDodatni = -1;
    int32_t m_nKukaPocetak = 1;
    int32_t m_nKukaKraj = 1;
    int32_t m_nKukaPocetakParam = 0;
    int32_t m_nKukaKrajParam = 0;
    int32_t m_nDeltaKomada = 0;
    int32_t m_bVidljiv = 1;
    mutable ClFi m_Fi;
    // The diameter record is still to be made from the filed diameter.
    mutable bool m_bFiIzPrecnika = false;
    s3poly::ClGePolyline3d m_Geometrija;
};

// The position of constant geometry: all its bars have one shape; it adds its instances.
class ClPozicijaSipke : public ClPozicijaSipkeBase
{
public:
    ACRX_DXF_DECLARE_MEMBERS(ClPozicijaSipke)

    const ClObjIdArray& GetInstance() const { return m_Instance; }

    // The geometry's length and, for each end with a hook, the hook's straight length as the
    // integer part of (length + 0.499).
    double GetLength() const override;
    // GetLength times (GetPieceCount(1) + the piece-count difference).
    double GetTotalLength() const override;
    int Konstantna() const override { return 1; }

    // Turns the position into one of variable geometry in its formwork and erases it: its
    // instances become representatives without bars, its children move along, each segment of
    // its shape gets a function keeping its length. out: the new position's id; null, nothing
    // changed, for a spiral or when the formwork does not open.
    AcDbObjectId& MakeVarPos(AcDbObjectId& out);

    ClIdArray* GetChildrenArray(AcRxClass* childClass) override;
    void SetChildrenParent() override;
    // An instance whose shape changed gives the position its shape (the position keeps its own
    // frame), and every other instance takes it in its own frame.
    void modified(const AcDbObject* dbObj) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Acad::ErrorStatus subErase(bool erasing) override;
    std::vector<const ClIdArray*> Deca() const override;

private:
    ClObjIdArray m_Instance;
};
