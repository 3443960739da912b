// What both mesh-in-section dialogs do in their left half: the grid of a formwork's mesh
// positions with its row highlight, the formworks that hold mesh positions, the comments, the
// pens of a mesh drawing from the appearance of meshes in section, the sample label of a
// position and the appearance button.
#pragma once

#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "classlib/Types.h"
#include "entitystore/Id.h"
#include "entitystore/ParametriPrikazaEntiteta.h"

#include <functional>

class CButton;
class CComboBox;
class CEditDoubleWithRange;
class CPodaciPoplocavanja;
struct SDimenzijeTableUPreseku;
struct SPanelPoplocavanjaUPreseku;
class CCrtezMreze;
class CEditWithCmndGCPreviewKota;
class CGridCtrl;
class CImageList;
class CPodaciStilaKote_Mreza;
class CWnd;

namespace PozicijeMrezeUPreseku
{
// Grid row images: in the schedule or with an added quantity, with meshes only, none, header.
enum
{
    kSlikaUSpecifikaciji = 0,
    kSlikaSaInstancama = 1,
    kSlikaPrazna = 2,
    kSlikaZaglavlje = 3,
};
// The grid's images (the positions dialog's bitmap of this module).
constexpr int kBitmapaSlika = 15024;
constexpr unsigned long kBojaIzabranogReda = 0xffe0e0;
constexpr unsigned long kBojaReda = 0xffffff;

// The grid of two columns in place of the static id of the dialog, in list mode.
void NapraviGrid(CWnd& dlg, int id, CGridCtrl& grid, CImageList& slike);
// The formworks holding mesh positions, by ordinal, into the combo and oplate; the one selected
// is oplata when it is a formwork, else the document's current one, else the first; oplata
// becomes it. False (oplata null, nothing listed) when no formwork holds a position.
bool PopuniOplate(CComboBox& kombo, CArray<CId>& oplate, CId& oplata);
// The mesh positions of the formwork by ordinal into the grid and pozicije; the row of
// pozicija (null: the document's current mesh position), else row 1, highlighted. The row
// selected, -1 when there is none.
int PopuniPozicije(CGridCtrl& grid, CArray<CId>& pozicije, const CId& oplata, const CId& pozicija);
// A click on row red of the grid with rows 1 to broj: nothing (false) for the selected row, the
// header or a row past the positions; else the highlight moves from the selected row to it,
// which becomes the selected row.
bool IzaberiRed(CGridCtrl& grid, int& izabrani, int red, int broj);
// The row of the grid's selection-changed notification from the grid of that id, the
// notification's result set; false for any other notification.
bool RedIzPoruke(LPARAM lParam, int idGrida, int& red, LRESULT* rezultat);
// The document's default style name of meshes.
CString PodrazumevaniStil();
// The comment base in its order, one empty entry when it is empty.
void PopuniKomentare(CComboBox& kombo);
// The mesh pens: the own colour of the appearance of meshes in section, else the mesh colour,
// and the secondary mesh colour.
void PostaviOlovke(CCrtezMreze& crtez);
// The sample label of the position (nothing when it is not one) with the overlaps in metres.
void OsveziUzorak(CEditWithCmndGCPreviewKota& pregledKote, const CId& pozicija, double dB, double dL,
                  const CString& komentar, const CPodaciStilaKote_Mreza& stil);

typedef std::function<bool(CParametriPrikazaEntiteta&, CParametriPrikazaEntiteta::EVrstaParam)> FnIzgled;
// The appearance dialog over the appearance of meshes in section with its groups offered; when
// confirmed the pens, the registry and the label preview follow. True when confirmed.
bool Izgled(const FnIzgled& dijalog, CCrtezMreze& crtez, CEditWithCmndGCPreviewKota& pregledKote);

// The controls of the tiling panel both dialogs read.
struct SKontrolePanela
{
    CButton &oblast, &upravno, &obrnuti, &autoPop, &cikCak, &stranaB, &stranaL;
    CEditDoubleWithRange &upravnaDuzina, &B, &L, &dB, &dL, &toler;
    CComboBox &razlomakB, &razlomakL;
};
// The panel as shown: empty edits give no value; the side points are the dialog's.
SPanelPoplocavanjaUPreseku ProcitajPanel(const SKontrolePanela& k, int bocneTacke);
// "Upravno" checked, "Obrnuti smer" clear, the staggered and automatic options of the remembered
// parameters with their radios and lists enabled by them; the laps in drawing units (mpu metres
// per unit), the tolerance as stored.
void PrikaziPanel(const SKontrolePanela& k, const CPodaciPoplocavanja& zapamceno, double mpu);
// The sheet size of a chosen position into the B, L, dB, dL and tolerance edits.
void PrikaziDimenzijeTable(const SKontrolePanela& k, const SDimenzijeTableUPreseku& r);
// A click on "Auto" or "Cik - cak": the box switched, its lists or radios enabled with it and
// the remembered switch following it. Its new state.
bool NaAuto(const SKontrolePanela& k, CPodaciPoplocavanja& zapamceno);
bool NaCikCak(const SKontrolePanela& k, CPodaciPoplocavanja& zapamceno);
} // namespace PozicijeMrezeUPreseku
