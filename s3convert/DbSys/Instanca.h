// The drawn bars of a legacy bar position: the instance base with its count, two-sidedness, end
// marks, display flags, label text and label offset; the instance, whose hooks are the
// position's, and the representative bar, which keeps its own hook kinds.
#pragma once

#include "s3convert/DbSys/IdArray.h"
#include "s3convert/DbSys/S3DbPoly.h"

class ClKotaSipkeString;
class ClPozicijaSipkeBase;

class ClInstancaBase : public S3DbPoly
{
public:
    ACRX_DECLARE_MEMBERS(ClInstancaBase)
    // Registers the abstract class: no DXF name, no constructor.
    static bool rxInit();

    ClInstancaBase();

    void SetBrojKomada(int broj);
    int GetBrojKomada() const { return m_BrojKomada; }
    void SetPokazivacPocetak(int pokazivac);
    int GetPokazivacPocetak() const { return m_PokazivacPocetak; }
    void SetPokazivacKraj(int pokazivac);
    int GetPokazivacKraj() const { return m_PokazivacKraj; }
    void SetStranaPocetak(int strana);
    int GetStranaPocetak() const { return m_StranaPocetak; }
    void SetStranaKraj(int strana);
    int GetStranaKraj() const { return m_StranaKraj; }
    // Into a buffer of at least 64 characters.
    void GetTekst(wchar_t* tekst) const;
    const wchar_t* Tekst() const { return m_Tekst; }
    // At most 63 characters are kept.
    void SetTekst(const wchar_t* tekst);
    void SetObostrano(int obostrano);
    int GetObostrano() const { return m_Obostrano; }
    AcGeVector3d GetPomakOznake() const { return m_PomakOznake; }
    void SetPomakOznake(const AcGeVector3d& pomak);
    int GetPrikazOznake() const { return m_PrikazOznake; }
    void SetPrikazOznake(int prikaz);
    const ClEntIdArray& GetDetalji() const { return m_Detalji; }

    // The bars the instance stands for; with the flag a two-sided one counts twice and one in a
    // block once per model-space insertion of the block (0 where it is nowhere inserted).
    int GetKolicina(int flag) const;
    int GetBarCount(int flag) const override { return GetKolicina(flag); }
    // The position's stirrup flag; 0 when the position does not open.
    int IsUzengija() const;

    // The hook or end mark of one end added to the polyline; 1, or 0 with the polyline
    // unchanged when the hook cannot be built.
    virtual int AddStartHook(s3poly::ClGePolyline3d& poly) const = 0;
    virtual int AddEndHook(s3poly::ClGePolyline3d& poly) const = 0;
    virtual int GetTipKukePocetak() const = 0;
    virtual int GetTipKukeKraj() const = 0;
    // The position's bar data, the two-sided mark, the count and the text appended at the end;
    // nothing when the position does not open.
    virtual void FillLabelString(ClKotaSipkeString& label) const;
    // A world point on a segment of an ordinary polyline splits that segment there; whether a
    // vertex was put in.
    virtual int AddVertexAt(const AcGePoint3d& point);
    // Moves the entity to the bar position of that number in the formwork: the new parent's id,
    // or a null id with nothing changed when the formwork has no such position.
    virtual AcDbObjectId ChangePozicija(const AcDbObjectId& formwork, int number) = 0;
    // A new entity of the class (an instance or a representative) with this entity's
    // instance-base record, read back through a deep-clone filer and without the link to the old
    // parent; null when the record does not pass.
    ClInstancaBase* KopijaOsnove(AcRxClass* klasa) const;

    void SetArraysOwner() override;
    void SetPrikazSaDebljinom(int prikaz) override;
    int GetPrikazSaDebljinom() const override { return m_PrikazSaDebljinom; }
    void SetPrikazZaobljen(int prikaz) override;
    int GetPrikazZaobljen() const override { return m_PrikazZaobljen; }
    // The entity rule, then, under the display filter, its formwork and position shown; hidden
    // (one warning for the drawing) when they do not open.
    int IsVisible() const override;
    // Filter mode 1: only bars counted 0; 3 and 4: only bars of variable positions; 5: none.
    int IsShownByFilter() const override;

    // The stored shape (the position's shape placed along it when drawn rounded) with its hooks
    // or end marks.
    void GetGeometry(s3poly::ClGePolyline3d& geometry) const override;
    // The polyline drawing, then a spiral's label when it is shown.
    Adesk::Boolean DrawWithWidth(AcGiWorldDraw* wd, double width) override;
    // Nothing while hidden; in the bar colour (the stirrup colour for a stirrup position), with
    // the position's bar diameter as width when drawn with it.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
    // The label of a spiral: a line beside its axis, shifted by the label offset across it, a
    // stroke from each end back towards the axis, the position number and the label text at
    // the middle.
    void DrawSpiralLabel(AcGiWorldDraw* wd, const s3poly::ClGePolyline3d& stored, const AcGeVector3d& offset,
                         int number, const wchar_t* text, const AcGeMatrix3d& matrix) const;

    // A pick on a hook, an end mark or a bend that rounding put in snaps as the host does (to
    // nothing); a pick on any other drawn segment snaps on the stored segment it stands for.
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;

    // Version 3 to 6; older versions keep the creation values of the later fields. The
    // dependent ids are dropped.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // The parent bar position for reading, null (told once for the drawing) when it does not
    // open; the caller closes it.
    const ClPozicijaSipkeBase* OtvoriPoziciju() const;
    // A straight stroke at one end, as long as the label height at the drawing's scale, turned
    // 45 degrees from the end segment to the side.
    int AddEndMark(s3poly::ClGePolyline3d& poly, int atStart) const;
    // The spiral label after a drawing that succeeded.
    void DrawLabelOfSpiral(AcGiWorldDraw* wd) const;

    ClEntIdArray m_Detalji;
    int32_t m_BrojKomada = 1;
    int32_t m_PokazivacPocetak = 0;
    int32_t m_PokazivacKraj = 0;
    int32_t m_StranaPocetak = 0;
    int32_t m_StranaKraj = 0;
    int32_t m_PrikazSaDebljinom = 0;
    int32_t m_PrikazZaobljen = 0;
    wchar_t m_Tekst[64] = {};
    int32_t m_Obostrano = 0;
    AcGeVector3d m_PomakOznake;
    int32_t m_PrikazOznake = 1;
};

// An occurrence of a constant position's bar; its parent is the position.
class ClInstanca : public ClInstancaBase
{
public:
    ACRX_DXF_DECLARE_MEMBERS(ClInstanca)

    Acad::ErrorStatus OpenPozicija(AcDbObject*& pozicija, bool openErased = false) const
    {
        return OpenParent(pozicija, openErased);
    }
    Acad::ErrorStatus OpenPozicijaForWrite(AcDbObject*& pozicija, bool openErased = false) const
    {
        return OpenParentForWrite(pozicija, openErased);
    }

    // The position's hooks; without one the own end mark.
    int AddStartHook(s3poly::ClGePolyline3d& poly) const override;
    int AddEndHook(s3poly::ClGePolyline3d& poly) const override;
    // The position's hook kinds; 0 when it does not open.
    int GetTipKukePocetak() const override;
    int GetTipKukeKraj() const override;
    // The base's, then the position's bar length unless the shape is a spiral.
    void FillLabelString(ClKotaSipkeString& label) const override;
    // A missing number is told on the command line.
    AcDbObjectId ChangePozicija(const AcDbObjectId& formwork, int number) override;
    // Also hidden under filter mode 2.
    int IsShownByFilter() const override;

    // Refused (eInvalidInput) while a drawn bar of the position lies on a frozen or locked
    // layer, or the position does not open.
    using ClInstancaBase::getSplitCurves;
    Acad::ErrorStatus getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const override;
    Acad::ErrorStatus extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) override;
    Acad::ErrorStatus extend(double newParam) override;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
    // A primary clone joins the position's list while the working drawing is the position's.
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   bool isPrimary) const override;

private:
    // Whether the position lets its bars be edited.
    bool Zakljucana() const;
};

// A bar standing for the bars of a position without one fixed shape; it keeps its hook kinds.
class ClReprezent : public ClInstancaBase
{
public:
    ACRX_DXF_DECLARE_MEMBERS(ClReprezent)

    void SetTipKukePocetak(int tip);
    void SetTipKukeKraj(int tip);

    // A hook of the position's hook data towards the end's side; without a hook kind the own
    // end mark.
    int AddStartHook(s3poly::ClGePolyline3d& poly) const override;
    int AddEndHook(s3poly::ClGePolyline3d& poly) const override;
    int GetTipKukePocetak() const override { return m_TipKukePocetak; }
    int GetTipKukeKraj() const override { return m_TipKukeKraj; }
    AcDbObjectId ChangePozicija(const AcDbObjectId& formwork, int number) override;

    // Version 1: the two hook kinds after the base.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // Success and nothing more.
    Acad::ErrorStatus subErase(bool erasing) override;
    // A primary clone joins the position's list while the working drawing is the representative's.
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   bool isPrimary) const override;

private:
    int Kuka(s3poly::ClGePolyline3d& poly, int atStart) const;

    int32_t m_TipKukePocetak = 0;
    int32_t m_TipKukeKraj = 0;
};
