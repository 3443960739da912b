// The record of one exchange file of the analysis program and of the options of one import run.
#pragma once

#include "classlib/CArray.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Gabarit2d.h"
#include "importcmds/exchange/StruktureZaExportStavrix5.h"

class CId;
class CPlanKreiranja;
class CToler;
class CTransform;

// Slab areas of one zone whose adopted mesh data are equal.
class CSkupIstihPodatakaMreze
{
public:
    void Postavi(CString const& mreza, double precnik1, double precnik2, double razmak1, double razmak2,
                 double ugao);
    void PostaviMrezu(int mreza) { m_bMreza = mreza; }
    int DajMrezu() const { return m_bMreza; }
    // The designation exactly, the five doubles within the point tolerance; m_bMreza aside.
    int Isti(CSkupIstihPodatakaMreze const& other) const;

    CString m_strMreza;
    double m_dPrecnik1 = 0.0;
    double m_dPrecnik2 = 0.0;
    double m_dRazmak1 = 0.0;
    double m_dRazmak2 = 0.0;
    double m_dUgao = 0.0;
    int m_bMreza = 0;
};

class CPodaciZaImport
{
public:
    CPodaciZaImport() = default;
    CPodaciZaImport(CPodaciZaImport const&) = delete;
    CPodaciZaImport& operator=(CPodaciZaImport const&) = delete;
    ~CPodaciZaImport() = default;

    // 1 when the file was loaded and read whole; else 0 and the record as constructed.
    int UcitajFajl(CString path);
    void PostaviTipSidrenja(CString tip) { m_strTipSidrenja = tip; }
    // The data block from an open filer at its start; 0 at the first failed read, a wrong
    // version or an impossible count, the record then left as constructed.
    int FromFiler(AFiler& filer);
    // The extents of the outline, the bars' axes (the second one when a bar has it), the slab
    // and its areas; anchorage paths and stirrup series do not count.
    void DajGabarit(CGabarit& gabarit) const;
    // The extents made at least 0.01 m wide and high, the added strip on the low side; false
    // when empty. Its minimum corner, z 0, is the reference corner of the placement.
    bool DajGabaritPostavljanja(CGabarit& gabarit) const;
    // Empties the array and appends the placement rectangle, the reference corner moved to the
    // origin and scaled to drawing units; nothing when the content is empty.
    void DajKonturuZaJig(OCArray<CPoliLinija3d>& kontura) const;
    // One host polyline on the formwork layer for each outline segment, transformed by T; a
    // degenerate segment is left out (defined above the engine, where the host is reached).
    void MaterijalizujLinijeOplate(CTransform const& T) const;
    // The anchorage length (m) of the grade and shaping item in the concrete m_strTipSidrenja:
    // the first length of the regulation for kind 1, the second for any other; 0 when the
    // regulation has no such concrete, said once per record (defined in the convert floor).
    double DuzinaSidrenja(int vrstaDuzine, CString const& nazivCelika, CString const& nazivOblArm) const;
    // The exported bars as bar positions of formwork `oplata` with their bars or representative
    // bars, planned into `plan`: equal bars merged, a new position only while the formwork has
    // a free number left (a bar that needs one more is left out), end marks set; T takes the
    // file's metres into the drawing. False when the formwork cannot be read (defined in the
    // convert floor).
    bool MaterijalizujSipke(CId const& oplata, CTransform const& T, CToler const& tol,
                            CPlanKreiranja& plan) const;
    // The same committed at once, the formwork then made current.
    void MaterijalizujSipke(CId const& oplata, CTransform const& T, CToler const& tol) const;
    // The stirrup series as constant series in longitudinal section under stirrup positions of
    // the formwork (one position per shape, steel and diameter), planned into `plan`; a series
    // whose line, height or shape cannot be built or that needs a number the formwork lacks is
    // left out. False when the formwork cannot be read (defined in the convert floor).
    bool MaterijalizujSerijeUzengija(CId const& oplata, CTransform const& T, CToler const& tol,
                                     CPlanKreiranja& plan) const;
    // The bars as representative bars only, with their quantities in the schedule or with none
    // (m_bKolicineUSpecifikaciji), equal ones merged, planned into `plan`; false when the formwork
    // cannot be read (defined in the convert floor).
    bool MaterijalizujReprezenteSipki(CId const& oplata, CTransform const& T, CToler const& tol,
                                      CPlanKreiranja& plan) const;
    // The placement transform: the reference corner to the origin (x, y), metres to drawing
    // units, then J; false when the content is empty.
    bool DajTransformPostavljanja(CTransform const& J, double metaraPoJedinici, CTransform& T) const;
    // The drivers of beam-type content: the formwork lines, a new import formwork and, for kind 0,
    // the bars and stirrup series or, for kind 2, the representative bars, committed once. 1 when
    // converted; 0 for empty content or a refused formwork (its lines then stay). Defined above
    // the engine, where the formwork lines are drawn.
    int MaterijalizujGredu(CTransform const& J) const;
    int MaterijalizujReprezente(CTransform const& J) const;
    // A bar area with one direction gets the other from the distribution bars of this record:
    // the first spacing of the record's, 0.20, 0.15, 0.10 and 0.075 m that keeps a fifth of the
    // given steel, else a bar near sqrt(0.2) of the given at its spacing; the given direction is
    // then dropped when the area asks for the distribution only (defined in the convert floor).
    void DopuniPodeonuSerije(CPodaciOblArm& oblast) const;
    // A mesh area with one direction gets the other: the record's distribution bars when they
    // carry a fifth of the given steel, else the first fitting bars of the typical meshes, else
    // a copy of the given direction (defined in the convert floor).
    void DopuniPodeonuMreze(CPodaciOblArm& oblast) const;
    // The slab options dialog over this record, told which kinds of areas the imported zones
    // hold; on OK its choices are copied in and 1 returned, on Cancel 0 and nothing changed
    // (defined above the engine, where the dialog is).
    int ParametriPloce();
    // The driver of slab content: the formwork lines, a new import formwork, the typical meshes
    // chosen, then the meshes and the tiled bar series of the imported zones, the series adjusted
    // and dimensioned, and the zone layers shown as imported. The areas change in place. 1 when
    // converted; 0 for empty content or a refused formwork (its lines then stay). Defined above
    // the engine, where the tiling engine is reached.
    int MaterijalizujPlocu(CTransform const& J);
    // Every series of the list dimensioned in plan, in list order (defined in the convert floor).
    void KotirajSerije(CArray<CId> const& serije) const;

    int m_nTip = 0;
    int m_nRezervisano = 0;
    CString m_strTipSidrenja;
    OCArray<CSegment> m_nizSegmenataOplate;
    OCArray<CExportovanaSipka> m_nizSipki;
    int m_bPosebanDrugiPrikaz = 0;
    int m_bSidrenjeDrugogPrikaza = 0;
    OCArray<CSerijaUzengijaZaExport> m_nizSerijaUzengija;
    CGabarit2d m_gabaritPloce;
    OCArray<CPodaciOblArm> m_nizOblasti;
    int m_bGornjaZona = 0;
    int m_bDonjaZona = 0;
    int m_bGornjaZonaMrezama = 0;
    int m_bDonjaZonaMrezama = 0;
    double m_dZastitniSloj = 0.0;
    double m_dPrecnikPodeone = 0.0;
    double m_dRazmakPodeone = 0.0;
    double m_dNaleganjeDonjeZone = 0.0;
    int m_bBezVarPoz = 0;
    int m_bOgranicenaDuzinaSipki = 0;
    int m_nNacinNastavljanja = -1;
    double m_dDozvSmanjenjeLs = 0.0;
    double m_dNabavnaDuzina = 5.0;
    double m_dKoefPovecanjaPreklopa = 0.1;
    int m_bAuto = 0;
    int m_bCikCak = 0;
    int m_nAutoB = 0;
    int m_nAutoL = 0;
    int m_nCikCakBL = 0;
    int m_nPovijanjeDonje = 1;
    int m_nPovijanjeGornje = 1;
    CArray<CSkupIstihPodatakaMreze> m_nizSkupovaGornje;
    CArray<CSkupIstihPodatakaMreze> m_nizSkupovaDonje;
    CArray<int> m_nizSkupGornje;
    CArray<int> m_nizSkupDonje;
    int m_nNacinGornje = 0;
    int m_nNacinDonje = 0;
    int m_bKoristitiPlanSecenja = 0;
    int m_bKolicineUSpecifikaciji = 0;

private:
    mutable int m_bJavljenTipSidrenja = 0;

    int Procitaj(AFiler& filer);
    // The members that the file fills, back to their state as constructed.
    void Isprazni();
    void NapraviSkupoveMreza();
};
