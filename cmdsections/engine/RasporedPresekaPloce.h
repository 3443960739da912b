// The layout of the objects a slab section cuts in the slab's thickness: every record gets one
// placement per face it lies on (the upper one first), main bars cut across lie outside what they
// cross, and the formwork outline encloses the result. The section's x runs along the cutting
// line, y across the slab; the upper cover line is y = f, the lower y = -f, f half the core.
#pragma once

#include "coresvc/OCArray.h"
#include "entitystore/PodaciVagjenjePresekaPloce.h"

#include <vector>

class CGabarit;
class CPoliLinija3d;
class CTransform;

class CRasporedPresekaPloce
{
public:
    OCArray<CPodaciVagjenjePresekaPloce>& Podaci() { return m_aPodaci; }
    OCArray<CPodaciVagjenjePresekaPloce> const& Podaci() const { return m_aPodaci; }
    // Mirroring: only a wall (tip 1) with the side turned is drawn mirrored in the x axis.
    void PostaviObrniStranu(int obrni) { m_bObrniStranu = obrni ? 1 : 0; }
    int DajObrniStranu() const { return m_bObrniStranu; }
    void PostaviTipElementa(int tip) { m_nTipElementa = tip; }
    // The partial section: the extent from the partial geometry (meshes by metaraPoJedinici).
    void PostaviParcijalni(int parcijalni, double metaraPoJedinici)
    {
        m_bParcijalni = parcijalni ? 1 : 0;
        m_dMetaraPoJedinici = metaraPoJedinici;
    }

    // Places every record; Dpl grows to at least aGore + aDole. The side covers do not count.
    void RasporediPodatke(double aLevo, double aDesno, double aGore, double aDole, double& Dpl);
    // The closed rectangle about the stored extent, from the lower left corner anticlockwise;
    // it stops where a segment is refused.
    void DajKonturuOplate(CPoliLinija3d& out, double aLevo, double aDesno, double aGore, double aDole,
                          double Dpl) const;
    // The smallest and largest x of the records' geometry (bars cut across widened by half the
    // diameter); both 0 without geometry.
    void OdrediOpseg();
    double DajMinX() const { return m_dMinX; }
    double DajMaxX() const { return m_dMaxX; }

    // The largest diameter of the bars along and the meshes with a straight horizontal piece at
    // height y over the x interval of opseg, compared in the unmirrored frame (M applied again).
    double MaxPrecnikNaNivou(double y, CGabarit const& opseg, CTransform const& M) const;
    // The largest diameter of the main bars cut across under the outer horizontal pieces of bar
    // record i as it lies now (gornja 1 the upper face, 0 the lower).
    double MaxPrecnikGlavneArmature(int i, int gornja) const;

private:
    // A horizontal straight piece of a bar along or a mesh wire as placed.
    struct SKomad
    {
        double y, x1, x2, d;
    };
    // The main bars across one face, to find the first of them in record order over a piece.
    class CGlavne;
    double MaxPrecnikGlavneArmature(int i, int gornja, CGlavne const& glavne) const;
    CTransform Ogledanje() const;
    // The pieces of every placement moved by M, by height.
    void Komadi(CTransform const& M, std::vector<SKomad>& komadi) const;
    static double MaxPrecnikNaNivou(std::vector<SKomad> const& komadi, double y, CGabarit const& opseg);

    int m_bObrniStranu = 0;
    int m_nTipElementa = 0;
    int m_bParcijalni = 0;
    double m_dMetaraPoJedinici = 0.01;
    OCArray<CPodaciVagjenjePresekaPloce> m_aPodaci;
    double m_dMinX = 0.0;
    double m_dMaxX = 0.0;
};
