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

class CPoliLinija2d;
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
    // Every line without bars, editable lines on one row, no assignments.
    void PonistiRaspored();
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
    void OdrediSusedneKrake(CLinijaArm& linija, OCArray<CPoliLinija2d> const& poli, int e, int s,
                            CToler const& tol) const;
};

// The arrangement the whole-section command remembers between its runs.
CMDSECTIONS_API extern CRasporedSipkiPreseka gZapamceniRaspored;
