// The legacy stirrup series: bars seen along their length, each a line between the two paths of
// the series' own segment function, laid out in zones of their own spacing; and the dot series,
// the same bars cut by the drawing plane.
#pragma once

#include "host/ge/AcGeLinearEnt3d.h"
#include "s3convert/DbSys/Serija.h"

#include <cstdint>
#include <vector>

class AcGeCircArc3d;

class ClSerijaUzengija : public ClSerija
{
public:
    ACRX_DXF_DECLARE_MEMBERS(ClSerijaUzengija)

    int GetKrug() const { return m_bKrug; }
    int GetIstaSipka() const { return m_bIstaSipka; }
    int GetBrojUOznaci() const { return m_bBrojUOznaci; }
    int GetNacinPrikaza() const { return m_nNacinPrikaza; }
    // 0 every bar, 1 a few bars of each zone, 2 the outline and each zone's first bar.
    void SetNacinPrikaza(int v) { m_nNacinPrikaza = v; }
    void SetBrojUOznaci(int v) { m_bBrojUOznaci = v; }
    int GetKotaNaPocetku() const { return m_bKotaNaPocetku; }
    void SetKotaNaPocetku(int v) { m_bKotaNaPocetku = v; }
    AcGeVector3d GetPomakKotneLinije() const { return m_vPomakKotneLinije; }
    void SetPomakKotneLinije(const AcGeVector3d& v) { m_vPomakKotneLinije = v; }
    // The dimension line's reference point in the series' own frame: the first bar's end on the
    // chosen path plus the line's offset.
    AcGePoint3d& GetRefTackuKotneLinije(AcGePoint3d& out) const;
    // The parent position's stirrup flag; 0 when it does not open.
    int GetUzengijaPozicije() const;
    // The distances of the bars along the path, 0 to its length; the last bar of a zone is the
    // first of the next.
    std::vector<double> GetPolozajeSipki(std::vector<double>* razmaci = nullptr) const;
    // The index of the first and the last bar each zone counts (a boundary bar goes to the
    // denser zone, and to a zone that would keep a single bar); 1 when every zone keeps two.
    int GetOpsegeZona(std::vector<int>& prvi, std::vector<int>& poslednji) const;
    // The dimension line in the series' own frame: one segment from the first bar's end to the
    // last one's, beside the chosen path (about the centre of an arc path).
    s3poly::ClGePolyline3d& GetKotnaLinija(s3poly::ClGePolyline3d& out, void* = nullptr) const;

    // Where a section line crosses the series: the bar line there (in the drawing), its place
    // along the path (0 to 1), the spacing of its zone and 1 when the bar lies across rather than
    // along its shape's x; 0 when the line misses a path or falls between no two bars.
    virtual int PresekUzengije(const AcGeLinearEnt3d& presek, AcGeLineSeg3d& sipka, double& parametar,
                               double& razmak, int& orijentacija) const;

    // Takes the function and makes the zones fill its path in their proportions (one zone of
    // spacing at most 10 when there is none).
    virtual int SetSegFunc(const ClSegFunc& funkcija);

    int GetBrojSipki(int onlyInSpecification) const override;
    // Every bar's length with the hooks, over the block's model-space insertions as the count.
    double GetUkupnaDuzina() const override;
    int GetBrojStrana() const override { return 1; }
    AcDbObjectId& ChangePozicija(AcDbObjectId& out, const AcDbObjectId& oplata, int broj) override;
    int GetTipSerije() const override { return 1; }
    int GetSegFunc(ClSegFunc& out) const override;
    s3poly::ClGePolyline3d& GetGeometrija(s3poly::ClGePolyline3d& out) const override;
    void SetGeometrija(s3poly::ClGePolyline3d poly) override;
    s3poly::ClGePolyline3d& GetOblikSipke(s3poly::ClGePolyline3d& out, int& followsPosition) const override;
    int PrilagodiPoziciji(const ClPozicijaSipkeBase*, const AcGeMatrix3d&) override { return 0; }
    Acad::ErrorStatus GetExtents(AcGePoint3d& lower, AcGePoint3d& upper) const override;
    Acad::ErrorStatus getStartPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus getEndPoint(AcGePoint3d& point) const override;
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    // Versions 1 to 4.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Acad::ErrorStatus subErase(bool erasing) override;
    // The bar lines, the outline in display mode 2, and with the dimension line its ticks and a
    // label per zone; false when a tick of a turning dimension line cannot be placed.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
    // Marker 1 (the bars): the snaps of the bar lines at the ends and at the zone boundaries.
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;
    // The bar places that snap: the path's start, each zone boundary and its end.
    std::vector<double> GraniceZona() const;
    // The dimension line placed by the entity matrix, a tick per anchor (the bar ends on the
    // dimension side, in bar order; drawn where crtica is set) and, when each of the brojSipki
    // bars got its point on the line, a label per zone. For dots a tick that misses is passed
    // over; else a turning tick that misses stops the drawing with false.
    Adesk::Boolean CrtajKotu(AcGiWorldDraw* wd, const std::vector<AcGePoint3d>& sidra,
                             const std::vector<char>& crtica, size_t brojSipki, bool tackice) const;
    // The bars of the zones, one row, in one insertion.
    int BrojUZonama() const;
    int64_t UkupnoUZonama() const;

    ClSegFunc m_SegFunc;
    int32_t m_nNacinPrikaza = 0;
    int32_t m_bKrug = 0;
    AcGeVector3d m_vPomakKotneLinije{0, 0, 0};
    int32_t m_bKotaNaPocetku = 0;
    int32_t m_nRezerva = 0;
    int32_t m_bIstaSipka = 0;
    int32_t m_bBrojUOznaci = 1;
};

class ClSerijaTackica : public ClSerijaUzengija
{
public:
    ACRX_DXF_DECLARE_MEMBERS(ClSerijaTackica)

    int GetObostrano() const { return m_bObostrano; }
    void SetObostrano(int v) { m_bObostrano = v; }
    // Dots at both ends of every bar line that are two bars.
    bool Dvostrana() const { return m_bObostrano && !m_bIstaSipka; }

    int GetBrojSipki(int onlyInSpecification) const override;
    double GetUkupnaDuzina() const override;
    int GetBrojStrana() const override { return Dvostrana() ? 2 : 1; }
    int GetTipSerije() const override { return 2; }
    int GetSegFunc(ClSegFunc&) const override { return 0; }
    int PresekUzengije(const AcGeLinearEnt3d&, AcGeLineSeg3d&, double&, double&, int&) const override
    {
        return 0;
    }

    // Versions 1 to 3.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    // A dot at the start of every bar line, a second at its end when on both faces (crosses
    // while dragged), then the dimension line as for the stirrups; true.
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
    // Marker 1, end, centre or nearest snap: the dots of the bars at the start, at each zone
    // boundary and at the end.
    Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::LongPtr gsSelectionMark,
                                        const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                        const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                        AcDbIntArray& geomIds) const override;

private:
    int32_t m_bObostrano = 0;
};

// The label of zone k of the series beside a straight dimension segment, read from left to
// right, on the side away from the bars (towards: the direction to them); centred on the
// segment, or placed along it by the zone's label offset.
void CrtajOznakuZone(const ClSerija& serija, const AcGeLineSeg3d& segment, const AcGeVector3d& kaSipkama,
                     int broj, const wchar_t* tekst, AcGiWorldDraw* wd, int zona, int centrirano);
// The label of zone k beside an arc of the dimension line, outside it or, with the ticks inside,
// within it.
void CrtajOznakuZoneNaLuku(const ClSerija& serija, const AcGeCircArc3d& luk, int unutra, int broj,
                           const wchar_t* tekst, AcGiWorldDraw* wd, int zona);
