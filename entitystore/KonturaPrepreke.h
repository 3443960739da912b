// An obstacle of a BAMTEC area, in the area's plane (drawing units): a closed outline (its
// extended contour, an area) or given edges only (a polyline). A hole (kind 1) cuts the bars at
// its edge; an obstacle (kind 0) cuts them and lets each end run in by the anchorage, at most to
// the middle of the chord; an obstacle with ΔL (kind 3) lets each end run in by ΔL % of the
// chord. Edges only cut the bars at the line, both pieces running past it by half the
// anchorage. The obstacle acts on the directions (0 to 3) selected for it.
#pragma once

#include "entitystore/EntityStoreApi.h"
#include "classlib/CString.h"
#include "coresvc/OCArray.h"
#include "geometryzvx/areas/Povrsina2d.h"
#include "geometryzvx/contours/PoliLinija2d.h"
#include "hostcadsvc/ZapisPolja.h"

class CPovrsina3d;
class CPropis;
class CStringArray;
class CToler;
class CTransform;

class ENTITYSTORE_API CKonturaPrepreke
{
public:
    enum eVrstaPrepreke : int
    {
        evpPrepreka = 0,
        evpRupa = 1,
        evpPreprekaDeltaL = 3,
    };
    // How the anchorage is given.
    enum ESidrenje : int
    {
        esBez = 0,
        esDuzina = 1,
        esPrecnika = 2,
        esLb = 3,
    };

    int DajVrstuPrepreke() const { return m_nVrsta; }
    // Kinds 0, 1 and 3 for a closed outline, 0 for edges only; false, unchanged, otherwise.
    bool PostaviVrstuPrepreke(int vrsta);
    const CString& DajStrOpis() const { return m_strOpis; }
    void PostaviStrOpis(const CString& opis) { m_strOpis = opis; }
    int DajPostotakDeltaL() const { return m_nPostotakDeltaL; }
    // 25, 50, 75 or 100; false, unchanged, otherwise.
    bool PostaviPostotakDeltaL(int postotak);

    const CPoliLinija2d& DajPoli2dZadateIvice() const { return m_ivice; }
    // Without segments for an obstacle of edges only.
    const CPovrsina2d& DajProsirenuKonturu() const { return m_kontura; }
    bool JeLiZatvorena() const { return m_kontura.GetKontura()->BrojSegmenata() > 0; }

    // The kinds offered: names and codes, for a closed outline or for edges only.
    static void DajNizkeZaVrstu(CStringArray& nazivi, CArray<int, int>& kodovi, int zatvorena);
    // The ΔL choices: names and percentages.
    static void DajNizkeZaDeltaL(CStringArray& nazivi, CArray<int, int>& postoci);

    // The anchorage as a text: "" none, a length in drawing units (jedinicaPoMetru = 1 / u),
    // "<k>d" k bar diameters, "lb" the standard's anchorage length.
    CString DajZapisPodatkaSidrenja(double jedinicaPoMetru) const;
    // Reads such a text ("" or "0" none; a number in drawing units of u metres); false,
    // unchanged, for any other text.
    bool ProtumaciZapisPodatkaSidrenja(const CString& tekst, const CPropis& propis, double u);
    int DajVrstuSidrenja() const { return m_nSidrenje; }
    // The anchorage length in metres of a bar of the steel and diameter in the concrete; 0 when
    // the standard lacks them.
    double DajDuzinuSidrenjaM(const CString& celik, const CString& fiArm, const CString& beton,
                              const CPropis& propis) const;

    bool JeLiOdabranPravac(int pravac) const { return pravac >= 0 && pravac < 4 && m_bPravci[pravac]; }
    void PostaviOdabranPravac(int pravac, int odabran = 1)
    {
        if (pravac >= 0 && pravac < 4) m_bPravci[pravac] = odabran ? 1 : 0;
    }
    void IskljuciSvePravce() { m_bPravci[0] = m_bPravci[1] = m_bPravci[2] = m_bPravci[3] = 0; }
    bool JeLiOdabranIjedanPravac() const
    {
        return m_bPravci[0] || m_bPravci[1] || m_bPravci[2] || m_bPravci[3];
    }

    // Takes the outline placed by postavka into the plane of oblast: a closed one as the
    // extended contour (kind kept when it is a closed kind), an open one as edges only (kind 0).
    // False, unchanged, for an outline off the plane (1e-6 of its size), crossing itself, or an
    // extension other than 0.
    bool PokusajDodatiPrepreku(const CPoliLinija2d& obris, const CTransform& postavka,
                               const CPovrsina3d& oblast, double prosirenje, double u, const CToler& tol);
    // The obstacle and the 2D area have a part in common.
    bool ImaLiPreprekaZajednickogaSaOblastju(const CPovrsina2d& oblast, const CToler& tol) const;
    // Appends the obstacle to the list: 1, or 0 when an equal one is there (no change).
    static int Dodaj(OCArray<CKonturaPrepreke>& niz, const CKonturaPrepreke& prepreka);

    bool operator==(const CKonturaPrepreke& p) const;
    bool operator!=(const CKonturaPrepreke& p) const { return !(*this == p); }

    // A kind, anchorage or ΔL that no obstacle has refuses the record.
    template <class O, class Op> static bool Polja(O& o, Op& op)
    {
        return op(o.m_nVrsta) &&
               op.Uslov(o.m_nVrsta == evpPrepreka || o.m_nVrsta == evpRupa ||
                        o.m_nVrsta == evpPreprekaDeltaL) &&
               op(o.m_strOpis) && op(o.m_ivice) && op(o.m_kontura) && op(UOpsegu(o.m_nSidrenje, 0, 3)) &&
               op(o.m_dSidrenje) && op.Uslov(o.m_dSidrenje >= 0 && o.m_dSidrenje <= 1000) &&
               op(o.m_nPostotakDeltaL) && op.Uslov(DozvoljenPostotak(o.m_nPostotakDeltaL)) &&
               op(UOpsegu(o.m_bPravci[0], 0, 1)) && op(UOpsegu(o.m_bPravci[1], 0, 1)) &&
               op(UOpsegu(o.m_bPravci[2], 0, 1)) && op(UOpsegu(o.m_bPravci[3], 0, 1)) &&
               op.Uslov(o.m_nVrsta == evpPrepreka || o.JeLiZatvorena());
    }

private:
    static bool DozvoljenPostotak(int p) { return p == 25 || p == 50 || p == 75 || p == 100; }

    int m_nVrsta = evpPrepreka;
    CString m_strOpis;
    CPoliLinija2d m_ivice;
    CPovrsina2d m_kontura;
    int m_nSidrenje = esBez;
    // Metres for a length, the number of diameters for esPrecnika.
    double m_dSidrenje = 0;
    int m_nPostotakDeltaL = 50;
    int m_bPravci[4] = {0, 0, 0, 0};
};
