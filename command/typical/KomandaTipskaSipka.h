// Placed typical objects in the drawing: the chains of dimensions of formwork outlines with the
// jig that places them, and the record that carries the dimensions of a placed typical formwork.
#pragma once

#include "command/CommandApi.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "geometryzvx/primitives/Tacka.h"
#include "geometryzvx/primitives/Transform.h"
#include "geometryzvx/primitives/Transform2d.h"
#include "geometryzvx/primitives/Vektor2d.h"
#include "host/AcDbEntity.h"
#include "host/AcEdJig.h"

class CToler;

// One entry of a dimension chain: the value along the chain and the cross coordinate where its
// extension line starts.
struct ZaSort
{
    double m_dVrednost = 0.0;
    double m_dPoprecna = 0.0;
};

// Chains of dimensions along a direction and across it, outside formwork outlines.
class COMMAND_API CKotiranjeOplate
{
public:
    // Outlines in the world, the transform from their plane into the world, the direction of the
    // dimensions in that plane and the tolerance of the projection into it.
    CKotiranjeOplate(OCArray<CPoliLinija3d> const& konture, CTransform const& transform,
                     CVektor2d const& pravac, CToler const& tol);

    // Creates the horizontal chain (along the direction) on the side of below and the vertical
    // one on the side of left, at the offsets from the outlines' extents. Align puts every
    // extension line's start at the alignment offset from the extents; the trimmed side (0, 1
    // horizontal, 2, 3 vertical) loses its first (trimmed ends 0, 1) and last (0, 2) entries.
    // Each dimension measures 1 / scale of its length; a scale not above 0 makes none.
    void Kotiraj(double xOfset, int sleva, double yOfset, int odozdo, int poravnaj, int bezVertikalnih,
                 AcDbObjectId const& stilKote, double razmera, int odsecenaStrana, int odseceniKrajevi,
                 OCArray<AcDbObjectId>* ids, CToler const& tol, double ofsetPoravnanja,
                 int bezHorizontalnih) const;

    // The two chains as they are dimensioned, in the dimension frame, and the extents of the
    // straightened outlines there.
    void Lanci(int sleva, int odozdo, int odsecenaStrana, int odseceniKrajevi, CToler const& tol,
               CArray<ZaSort, ZaSort const&>& horizontalni, CArray<ZaSort, ZaSort const&>& vertikalni,
               CGabarit2d& gabarit) const;

    // Sorts a chain by value and merges entries within 5 point tolerances of the entry kept
    // before them into it, which keeps the smaller cross coordinate (the larger without manji).
    static void SortirajISpoji(CArray<ZaSort, ZaSort const&>& lanac, int manji, CToler const& tol);

private:
    OCArray<CPoliLinija2d> m_konture;
    CTransform m_transform;
    CVektor2d m_pravac, m_normala;
};

// Draws the preview lines of the dimension jig.
class COMMAND_API CKotiranjeOplateSample : public AcDbEntity
{
public:
    Acad::ErrorStatus transformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

    OCArray<CPoliLinija3d> m_poli;

protected:
    Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) override;
};

// Drags the position of the two dimension chains: the side of each and its offset from the
// outlines follow the cursor.
class COMMAND_API CKotiranjeOplateJig : public AcEdJig
{
public:
    // The extra polylines (may be null) are copied and drawn with the preview throughout.
    CKotiranjeOplateJig(OCArray<CPoliLinija3d> const& konture, CTransform const& transform,
                        CVektor2d const& pravac, int samoHorizontalne, CToler const& tol,
                        OCArray<CPoliLinija3d> const* dodatne);
    ~CKotiranjeOplateJig() override = default;
    CKotiranjeOplateJig(const CKotiranjeOplateJig&) = delete;
    CKotiranjeOplateJig& operator=(const CKotiranjeOplateJig&) = delete;

    // 1 when a position was picked; 0 for "Kraj", Enter or cancel.
    int DoIt();

    DragStatus sampler() override;
    Adesk::Boolean update() override;
    AcDbEntity* entity() const override { return const_cast<CKotiranjeOplateSample*>(&m_sample); }

    double GetXofset() const { return m_dXofset; }
    double GetYofset() const { return m_dYofset; }
    int GetSleva() const { return m_nSleva; }
    int GetOdozdo() const { return m_nOdozdo; }

private:
    OCArray<CPoliLinija2d> m_konture;
    CTransform m_transform;
    AcGePoint3d m_kursor;
    CKotiranjeOplateSample m_sample;
    CGabarit2d m_gabarit;
    CTransform2d m_T, m_Tinv;
    double m_dXofset = 0.0, m_dYofset = 0.0;
    int m_nSleva = 1, m_nOdozdo = 1;
    int m_nSamoHorizontalne;
    OCArray<CPoliLinija3d> m_dodatne;
};

// The dimensions of a placed typical formwork: two chains from its origin along its X and Y
// edges.
struct COMMAND_API SDimensionData
{
    CTacka m_tIshodiste;
    CTacka m_tPravacX;
    CTacka m_tPravacY;
    CArray<double, double> m_nizX;
    CArray<double, double> m_nizY;
    CString m_strStilKote;
    AcDbObjectId m_idStilKote;

    // Both chains with their dimension lines at the distance from the edges, on the sides away
    // from the other edge; nothing when all three points are at the coordinate origin.
    void NapraviKote(double odstojanje);
};

// The command TSipka: a shape of the typical bar database chosen in its dialog and placed with
// its jig, as a new bar with its position in the chosen formwork.
COMMAND_API void KomandaTipskaSipka();
