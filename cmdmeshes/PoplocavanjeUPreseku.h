// The tiling of meshes in section: the tiling panel of the mesh-in-section dialog turned into
// records (CMrezaUPresekuEditData), the records laid out in a grid of the tiling view, each
// record tiled on a mesh and a position of its own that never enter the drawing, the sheet
// size the panel shows for a chosen position, and the decisions of the panel's handlers. The
// dialog reads its controls into SPanelPoplocavanjaUPreseku and writes back what these give.
#pragma once

#include "cmdmeshes/MrezaUPresekuEditData.h"
#include "classlib/CArray.h"
#include "classlib/CString.h"

#include <optional>
#include <vector>

class CGeometrijaSipke;
class CPozicijaMreze;

// The remembered tiling parameters of the mesh-in-section dialog: built by default when the
// module loads, kept while it is loaded, never saved.
extern CPodaciPoplocavanja gZapamcenoPoplocavanjeUPreseku;

typedef CArray<CMrezaUPresekuEditData, CMrezaUPresekuEditData const&> CZapisiMrezaUPreseku;

// The states of a three-state check box.
enum ETroStanje : int
{
    etsIskljuceno = 0,
    etsUkljuceno = 1,
    etsNeodredjeno = 2,
};

// The tiling panel as the dialog shows it: an empty edit is an empty value; lengths as shown
// (drawing units), the tolerance unconverted.
struct SPanelPoplocavanjaUPreseku
{
    bool bNoviRezim = true;
    // 1072 "Oblast poplocavanja".
    int nOblast = etsIskljuceno;
    // 2015, B 2040, L 2018, dB 2073, dL 2074, tolerance 2094.
    std::optional<double> upravnaDuzina, B, L, dB, dL, toler;
    // The upper end of 2094's range (0 to it); the rebuild sets it.
    double dNajvecaToler = 0;
    // 1073 "Upravno", 1074 "Obrnuti smer", 2096 "Auto", 2101 "Cik - cak".
    int nUpravno = etsIskljuceno, nObrnutiSmer = etsIskljuceno, nAuto = etsIskljuceno,
        nCikCak = etsIskljuceno;
    // The selections of the fraction lists 2097 (B) and 2099 (L), −1 none.
    int nRazlomakB = -1, nRazlomakL = -1;
    // The stagger-side radios 2085 (B) and 2087 (L).
    bool bStranaB = false, bStranaL = false;
    // The dialog's side points; negative: each entity keeps its own.
    int nBocneTacke = 0;
    // Edit mode: the values all edited meshes share.
    bool bZajednickiDB = false, bZajednickiDL = false, bZajednickaToler = false;
};

// Rebuilds the records from the panel (new mode: exactly one, on the offset geometry; edit
// mode: one per entity, whose own side points are given in order), then lays them out when
// every record has a region. mpu: metres per drawing unit. The caller then tiles and redraws.
void OsveziPodatkePoplocavanja(CZapisiMrezaUPreseku& zapisi, SPanelPoplocavanjaUPreseku& panel,
                               CGeometrijaSipke const& ofsetGeometrija,
                               std::vector<int> const& bocneTackeEntiteta, double mpu);

// The region of w x the record's length across (w the developed length divided by the record's
// scale) and the panel's values into the record; the region is cleared (false) when either is
// not above 0.
bool PostaviOblastZapisa(CMrezaUPresekuEditData& z, SPanelPoplocavanjaUPreseku const& panel, double duzina,
                         double mpu);
// The reference sheet of b x l (drawing units): with upravno B along x from the origin, else B
// pointing down from (0, b). The record's orientation flag is kept.
void PostaviRefTabluZapisa(CMrezaUPresekuEditData& z, bool upravno, double b, double l);

// With at least two records that all have a region: record j at ((j mod c) X, −(j div c) Y),
// c columns as near √n, X and Y 1.1 times the largest developed length and length across.
// Otherwise the offsets stay. True when laid out.
bool RasporediZapise(CZapisiMrezaUPreseku& zapisi);

// What the tiling of the records hands to the preview's tiling drawing.
struct SRezultatPoplocavanjaUPreseku
{
    // The last tiled mesh's automatic and staggered results.
    int bAuto = 0;
    int bCikCak = 0;
    // Some record was tiled.
    bool bPoplocano = false;
    // Some record got sheets.
    bool bImaTabli = false;
};

// Tiles every record with a region; with savijanje (the document's bending of meshes in
// section) the sheets get bend lines from the record's line.
SRezultatPoplocavanjaUPreseku IzracunajPoplocavanja(CZapisiMrezaUPreseku& zapisi, double mpu, int savijanje);

// The sheet size the panel shows for a chosen position, in drawing units.
struct SDimenzijeTableUPreseku
{
    bool bIzabrana = false;
    // B and L edits: values, common minimum; always disabled.
    double B = 0, L = 0, dNajmanja = 0;
    // The upper ends of the dB, dL and tolerance ranges (each from 0).
    double dNajveciDB = 0, dNajveciDL = 0, dNajvecaToler = 0;
    // New mode: the position's laps the dB and dL edits show.
    std::optional<double> dB, dL;
};

// For the chosen position (null: no row chosen, nothing changes). d is half the smaller lap:
// of the remembered parameters in new mode, of the common laps (metres) in edit mode, else 0;
// a remembered tolerance above d / mpu is reset to 0. New mode takes the position's default
// laps into the remembered parameters.
SDimenzijeTableUPreseku OsveziDimenzijeTable(CPozicijaMreze const* pozicija, double mpu, bool noviRezim,
                                             std::optional<double> zajednickiDB,
                                             std::optional<double> zajednickiDL);
// The same over the remembered parameters zap, d being udeo times the smaller lap.
SDimenzijeTableUPreseku OsveziDimenzijeTable(CPozicijaMreze const* pozicija, double mpu, bool noviRezim,
                                             std::optional<double> zajednickiDB,
                                             std::optional<double> zajednickiDL, CPodaciPoplocavanja& zap,
                                             double udeo);

// The handlers of the panel. To rebuild is to run OsveziPodatkePoplocavanja.
struct SOblastPoplocavanjaUPreseku
{
    bool bOmogucenaDuzina = false;
    // What 2015 shows: empty when none.
    std::optional<double> upravnaDuzina;
    // The preview-content list and its selection.
    std::vector<CString> stavke;
    int nIzbor = 0;
    bool bObnovi = false;
};
// 1072 turned on or off; zapamcenaDuzina is the dialog's remembered length across (negative none).
SOblastPoplocavanjaUPreseku PromeniOblastPoplocavanja(bool ukljucena, double& zapamcenaDuzina,
                                                      std::optional<double> upravnaDuzina, int izbor);

enum EUnosUpravneDuzine : int
{
    euudNista = 0,
    euudObnovi = 1,
    // Rebuild, select "Poplocavanje" and run the preview-content handler.
    euudObnoviIPrikaziPoplocavanje = 2,
};
// 2015 lost the focus with v.
EUnosUpravneDuzine UnesiUpravnuDuzinu(double v, double& zapamcenaDuzina);

// 2073 / 2074 lost the focus: a value makes the lap common (edit mode); true to rebuild when it
// differs from the remembered lap (metres) shown in drawing units.
bool UnesiPreklop(std::optional<double> vrednost, double zapamceni, double mpu, bool& zajednicki);
// 2094 lost the focus; the edit may be emptied. True to rebuild.
bool UnesiToleranciju(SPanelPoplocavanjaUPreseku& panel);
// 2096 and 2101: the remembered switch follows the box; the lists or radios are enabled with it.
void PromeniAuto(bool ukljucen);
void PromeniCikCak(bool ukljucen);
