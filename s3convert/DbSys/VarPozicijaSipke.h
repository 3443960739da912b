// The legacy bar position of variable geometry: its bars change shape across its series, each
// straight segment of the first bar's shape as its segment function says.
#pragma once

#include "s3convert/DbSys/PozicijaSipke.h"
#include "s3convert/DbSys/SegFunc.h"

#include <vector>

class ClVarPozicijaSipke : public ClPozicijaSipkeBase
{
public:
    ACRX_DXF_DECLARE_MEMBERS(ClVarPozicijaSipke)

    // The mean bar length, rounded half up; 0 without bars.
    double GetLength() const override;
    // The sum of its series' total lengths.
    double GetTotalLength() const override;
    int Konstantna() const override { return 0; }

    // The shape of bar a of b. A shape without a segment function for each of its segments is
    // handed out as stored (one warning for the position).
    s3poly::ClGePolyline3d& GetGeometryAt(s3poly::ClGePolyline3d& out, double a, double b) const;
    // The same at a fraction of the series: 0 the first bar, 0.5 the middle, 1 the last.
    s3poly::ClGePolyline3d& GetGeometryAt(s3poly::ClGePolyline3d& out, double fraction) const
    {
        return GetGeometryAt(out, fraction, 1.0);
    }
    // 1 when every series keeps its segment lengths.
    int AreSeriesConsistent() const;
    void GetGeometryAndSegFuncs(s3poly::ClGePolyline3d& geometry, std::vector<ClSegFunc>& funkcije) const;
    int GetSegFuncCount() const { return (int)m_SegFunkcije.size(); }
    // False, out unchanged, for an index outside the functions.
    bool GetSegFunc(int index, ClSegFunc& out) const;
    // Only a shape with as many segments as there are functions is taken.
    bool SetGeometryAndSegFuncs(const s3poly::ClGePolyline3d& geometry,
                                const std::vector<ClSegFunc>& funkcije);
    // Turns the position into one of constant geometry in its formwork and erases it; the new
    // position's id, a null id while the position is being erased or when the formwork does not
    // open.
    AcDbObjectId MakeFixedPos();

    // A specified series changed: the other series of its kind and flag take its distribution
    // line (in their own frames) and its stretches.
    void modified(const AcDbObject* dbObj) override;

    // Version 1; a function count other than the shape's segment count, or beyond the bytes
    // left, refuses the record.
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
    Acad::ErrorStatus subErase(bool erasing) override;

private:
    // Function i of the shape, taken from a series when it has none of its own; null for an
    // index outside the functions.
    const ClSegFunc* Funkcija(int i, ClSegFunc& izSerije) const;

    std::vector<ClSegFunc> m_SegFunkcije;
    int32_t m_Aktivna = 1;
    mutable bool m_bUpozoren = false;
};
