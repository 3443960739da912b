// The base of the legacy series: a row of bars of one bar position laid out along a distribution
// line cut into stretches, with its display and schedule flags and a free text.
#pragma once

#include "host/ge/AcGeLineSeg3d.h"
#include "s3convert/DbSys/S3DbEntity.h"
#include "s3convert/DbSys/SegFunc.h"
#include "s3convert/DbSys/SegSer.h"
#include "s3convert/GePoly/GePoly3d.h"

#include <cstdint>
#include <vector>

class ClPozicijaSipkeBase;

class ClSerija : public S3DbEntity
{
public:
    ACRX_DECLARE_MEMBERS(ClSerija)
    // Registers the abstract class: no DXF name, no constructor.
    static bool rxInit();

    ClSerija();

    // The bars of the series; 0 for onlyInSpecification when the series is not in the schedule.
    virtual int GetBrojSipki(int onlyInSpecification) const = 0;
    virtual double GetUkupnaDuzina() const = 0;
    virtual int GetBrojStrana() const = 0;
    // Moves the series to the position of that number in that formwork; out: its new parent,
    // null when there is none.
    virtual AcDbObjectId& ChangePozicija(AcDbObjectId& out, const AcDbObjectId& oplata, int broj) = 0;
    // 0 slab series, 1 stirrup series, 2 dot series.
    virtual int GetTipSerije() const = 0;
    // 0: the series has no segment function of its own.
    virtual int GetSegFunc(ClSegFunc&) const { return 0; }
    virtual s3poly::ClGePolyline3d& GetGeometrija(s3poly::ClGePolyline3d& out) const = 0;
    virtual void SetGeometrija(s3poly::ClGePolyline3d poly) = 0;
    // The bar shape the series keeps and whether it follows its position's geometry.
    virtual s3poly::ClGePolyline3d& GetOblikSipke(s3poly::ClGePolyline3d& out,
                                                  int& followsPosition) const = 0;
    // Re-places the series after its position's geometry changed.
    virtual int PrilagodiPoziciji(const ClPozicijaSipkeBase* pozicija, const AcGeMatrix3d& xform) = 0;
    // The section queries: a cut along the bars (its three points, the cut's place along the
    // distribution and the matrix carrying the position's shape into the section) and a cut
    // across them (spacing, two-sidedness and the span of the bars cut). Only a slab series
    // answers them; 0 here.
    virtual int PresekSaDuzi(const AcGeLineSeg3d& cut, AcGePoint3d& p1, AcGePoint3d& p2, AcGePoint3d& p3,
                             double& t, AcGeMatrix3d& m) const;
    virtual int PresekParametri(const AcGeLineSeg3d& cut, double& razmak, int& obostrano,
                                AcGeLineSeg3d& span) const;

    void SetArraysOwner() override {}
    void SetPrikazSaDebljinom(int v) override { m_bPrikazSaDebljinom = v; }
    int GetPrikazSaDebljinom() const override { return m_bPrikazSaDebljinom; }
    void SetPrikazZaobljen(int v) override { m_bPrikazZaobljen = v; }
    int GetPrikazZaobljen() const override { return m_bPrikazZaobljen; }
    // With the display filter on, the series also needs its position and that position's
    // formwork visible.
    int IsVisible() const override;
    int IsShownByFilter() const override;

    // Appends copies of the stretches to the caller's array.
    void GetSegments(std::vector<ClSegSer>& out) const;
    void SetSegments(const std::vector<ClSegSer>& segmenti);
    int GetCrtajKotnuLiniju() const { return m_bCrtajKotnuLiniju; }
    void SetCrtajKotnuLiniju(int v) { m_bCrtajKotnuLiniju = v; }
    // Copies the text with its terminator (room for 64 characters).
    void GetNaziv(wchar_t* out) const;
    void SetNaziv(const wchar_t* naziv);
    int GetSpecifikacija() const { return m_bSpecifikacija; }
    void SetSpecifikacija(int v) { m_bSpecifikacija = v; }
    // 1 under a constant position, 0 under a variable one, -1 when the parent does not open.
    int GetParentKind() const;
    // The parent position's bar diameter; 0 when it does not open.
    double GetParentValue() const;
    // Another series of the same variable position in the schedule lies on a frozen or locked
    // layer.
    int HasLockedSibling() const;
    // Under a variable position and in the schedule: every segment function the series uses
    // keeps its segment's length.
    int CheckSegFuncs() const;

    // Versions 3 to 5; a segment count that is negative or beyond the bytes left refuses the
    // record.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // A primary copy joins the parent position's series.
    Acad::ErrorStatus subDeepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                   bool isPrimary) const override;
    // The move of ChangePozicija into the last other position of that number in the formwork:
    // from a constant position only into a constant one; from a variable position into a
    // variable one, or into a constant one without series, which turns variable. A slab series
    // (slabRules) outside the schedule moves into any position of the number and leaves its
    // position variable; one in the schedule does not move into a constant position that has
    // series. A variable position left without series turns constant. out: the new parent; null,
    // nothing changed, when refused. oldParent: the old parent, or its constant replacement.
    AcDbObjectId& PremestiUPoziciju(AcDbObjectId& out, const AcDbObjectId& oplata, int broj, bool slabRules,
                                    AcDbObjectId* oldParent = nullptr);
    // The series is erased: as the last specified series of a variable position it takes the
    // position's unspecified series with it and turns the position constant.
    void NapustiPromenljivuPoziciju();
    // The model-space insertions through which the series is seen: 1 outside a named block.
    int UmnozakUBloku() const;
    // A bar's length in the legacy rounding: its segments' lengths rounded, the hooks of the
    // position added.
    static double DuzinaSipke(const s3poly::ClGePolyline3d& oblik);
    static double DodatakKuka(const ClPozicijaSipkeBase& pozicija);
    // A count of a damaged record kept within the answer's range.
    static int UBroj(int64_t n);
    // The parent position open for reading, or null (told on the command line).
    const ClPozicijaSipkeBase* OtvoriRoditelja(int linija) const;

    std::vector<ClSegSer> m_segmenti;
    int32_t m_bSpecifikacija = 1;
    int32_t m_bPrikazSaDebljinom = 0;
    int32_t m_bPrikazZaobljen = 0;
    int32_t m_bCrtajKotnuLiniju = 0;
    wchar_t m_szNaziv[64] = {};
};
