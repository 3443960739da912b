// The bar arrangement of a whole beam section: the stirrup axes in the section plane, one bar
// line per stirrup leg, the corner crosses where legs meet, the stirrup diameters, the current
// position and the positions assigned to bar places.
#pragma once

#include "classlib/CArray.h"
#include "cmdsections/CmdSectionsApi.h"
#include "cmdsections/kernel/DodelaPozicija.h"
#include "cmdsections/kernel/LinijaArm.h"
#include "cmdsections/kernel/UgaoniKrstic.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Transform.h"

class AcDbObjectId;
enum ETipKotiranjaPoprecnogPreseka : int;
class CPoliLinija2d;
class CString;
class CTacka;
class CToler;

class CMDSECTIONS_API CRasporedSipkiPreseka
{
public:
    // More bar lines than this would alias the line byte of the bar place keys.
    static constexpr int kMaxLinija = 254;

    CRasporedSipkiPreseka() = default;

    // From planar stirrups at z = 0, on a fresh record; false, the record emptied, for stirrups
    // off the plane, a leg end that is neither a node nor a crossing of straight legs, or more
    // than kMaxLinija lines.
    bool NapraviOdUzengija(OCArray<CPoliLinija3d> const& uzengije, OCArray<CId> const& pozicije,
                           CToler const& tol);
    // The positions with their diameters; one circular stirrup adds its circle and one bar line.
    void UcitajPozicijeUzengija(OCArray<CId> const& pozicije);
    // The segments and legs of the other record's lines, and its stirrups.
    void PreuzmiGeometriju(CRasporedSipkiPreseka const& drugi);
    // Replaces a line and drops the assignments it no longer has places for.
    void PostaviLiniju(int linija, CLinijaArm const& nova);
    // Copies the layout and the assignments of a line to its twin.
    void PrenesiNaSimetricnu(int linija);
    // Hands the corners of the four-sided stirrup from its bottom and top to its sides and back.
    void ZameniVlasnistvoUglova();
    // Every line without bars, editable lines on one row, no assignments, every corner bar of
    // the current diameter.
    void PonistiRaspored();

    // The centre of the corner bar of diameter fi in corner cross i, touching the stirrup: in
    // the bend of its roll, in the common arc of two hooks, off a free end, in the angle of two
    // legs or in the quadrant of a crossing; at the corner point when the geometry is missing.
    void PostaviUgaonuSipku(int krstic, double fi, CToler const& tol);
    // The current position with its diameter and stirrup flag; unassigned corner bars take the
    // new diameter, assigned ones their own when zadrziDodeljene is set.
    void PostaviPozicijuUglova(CId const& pozicija, CToler const& tol, bool zadrziDodeljene);
    // Removes the key's assignment; a corner takes the current diameter again.
    void UkloniDodelu(int kljuc, CToler const& tol);

    // Every bar of the section with its place key and diameter: the corner bars, then each bar
    // line row by row (lines whose row ends depend on others after those).
    void DajTackeSipki(OCArray<CTacka>& tacke, CArray<int, int>& kljucevi, CArray<double, double>& fi,
                       CToler const& tol) const;
    // The bars of the single circular stirrup, evenly on the circle inside it from half its lap
    // on, or from its start hook's bend.
    void RasporediSipkeUKrugu(OCArray<CTacka>& tacke, CArray<int, int>& kljucevi, CArray<double, double>& fi,
                              CToler const& tol) const;

    // One section entity per assigned position and side group (or per position with sveUJedan),
    // each placed by its jig; t1 takes the section plane into the drawing, t2 places it. False
    // when the user cancels a jig: then every id in ids is erased.
    bool NapraviPreseke(CTransform const& t1, CTransform const& t2,
                        ETipKotiranjaPoprecnogPreseka tipKotiranja, int specifikacija, int sveUJedan,
                        CString stil, CArray<AcDbObjectId>& ids, CToler const& tol) const;
    // The assigned places of a side group (-1 for all) with their positions.
    void DajSipkeGrupe(int grupa, OCArray<CTacka> const& tacke, CArray<int, int> const& kljucevi,
                       OCArray<CId>& pozicije, OCArray<CTacka>& tackeGrupe) const;
    // The stirrup axes and the bent stirrups through the section transform, moved (and the
    // transform with them) so that the leftmost point where a stirrup touches the bottom is the
    // origin.
    void DajUzengijeZaPrikaz(CTransform& t, OCArray<CPoliLinija3d>& ose, OCArray<CPoliLinija3d>& savijene,
                             OCArray<CId>& pozicije, CToler const& tol) const;
    // The closed concrete outline of an outline template at cover c, in the stirrups' frame;
    // 0 and no outline when the first stirrup position hooks to the other side, cannot be
    // read, or the shape cannot be traced at this cover.
    int DajOplatuTipskogOblika(OCArray<CPoliLinija3d>& oplata, double c, CToler const& tol) const;

    // The first stirrup node at p, inner nodes of every stirrup before the end nodes.
    bool NadjiCvorUzengije(CTacka const& p, int& uzengija, int& cvor, CToler const& tol) const;
    // Two stirrup segments through p that are not collinear (nor arcs about one centre); luk
    // tells whether an arc took part.
    bool NadjiPresekSegmenata(CTacka const& p, int& uzengija, int& segment, int& uzengija2, int& segment2,
                              bool& luk, CToler const& tol) const;
    // The index of an equal corner cross, appended when there is none; novi tells which.
    int DodajKrstic(CUgaoniKrstic const& k, bool* novi = nullptr);
    // The corner cross at p: a stirrup node, else a crossing of two straight legs; -1 for none.
    int KrsticUTacki(CTacka const& p, bool* novi, CToler const& tol);

    int m_nTip = -1;
    OCArray<CLinijaArm> m_aLinije;
    CDodelaPozicija m_Dodela;
    OCArray<CPoliLinija3d> m_aUzengije;
    OCArray<CId> m_aPozicije;
    CArray<double, double> m_aFi;
    CId m_idGlavna;
    double m_dFiGlavne = 0;
    int m_bUzengija = 0;
    int m_bKruzna = 0;
    CTransform m_Transform;
    OCArray<CUgaoniKrstic> m_aKrstici;

private:
    void UgaonaSipkaUCvoru(CUgaoniKrstic& k, double fi, CToler const& tol) const;
    void UgaonaSipkaUPreseku(CUgaoniKrstic& k, double fi, CToler const& tol) const;
    double FiUzengije(int uzengija) const;
    void OdrediSusedneKrake(CLinijaArm& linija, OCArray<CPoliLinija2d> const& poli, int e, int s,
                            CToler const& tol) const;
};

// The arrangement the whole-section command remembers between its runs.
CMDSECTIONS_API extern CRasporedSipkiPreseka gZapamceniRaspored;
