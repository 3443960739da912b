// A specifier: the label of one entity (a bar, series, cross section or mesh in section) in a
// frame next to it, with a leader from the point it was placed for. Plain, the frame holds the
// label rows; with a table (DajSaTablicom), the label rows stand at the top of a band that shows
// the bar's picture, and the table of the position's bar variants (drawn from what the report
// module's table function gives) stands under the band; a vertical table is the whole turned a
// quarter turn. Its own coordinates have the frame's lower-left corner at the origin; its
// transform places them in the drawing. It has display values of its own, as an instance has.
#pragma once

#include "entitystore/PodaciIspisaTablice.h"
#include "entitystore/Referenca.h"
#include "entitystore/SopstveniPrikaz.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "geometryzvx/contours/PoliLinija3d.h"
#include "geometryzvx/primitives/Duz.h"
#include "geometryzvx/primitives/Gabarit.h"
#include "geometryzvx/primitives/Transform.h"

#include <cmath>

class AInstanca;
class APozicijaSipke;

// Where the picture stands in the band across its width and along its height; a vertical table
// reads them turned.
enum EHorzRavnanjeUTablici : int
{
    ehrLevo = 0,
    ehrSredina = 1,
    ehrDesno = 2,
};
enum EUspravnoRavnanjeUTablici : int
{
    eurGore = 0,
    eurSredina = 1,
    eurDole = 2,
};

class ENTITYSTORE_API CSpecifikator : public AReferenca, public CSopstveniPrikaz
{
public:
    ACRX_DXF_DECLARE_MEMBERS(CSpecifikator)
    static constexpr wchar_t kPodklasa[] = L"CSpecifikator";
    // 2 adds the display values, 3 the table settings, the placement and the leader; an older
    // record gives them their defaults.
    static constexpr unsigned short kVerzija = 3;

    // Text rows left free above, below and left and right of the picture, and the part of a
    // text height a row adds to it.
    static constexpr double gm_cdBrojOstavljenoRedovaGore = 1.0;
    static constexpr double gm_cdBrojOstavljenoRedovaDole = 1.0;
    static constexpr double gm_cdBrojOstavljenoRedovaLevoDesno = 0.5;
    static constexpr double gm_cdCinilacUvelVisinaTablice = 0.5;

    // Fills the printable table from the rows (first argument non-zero for a mesh in section);
    // null until the report module installs it.
    typedef void (*FnVratiTablicuSpecifikatora)(int, const CArray<CPodaciPodoblikaPozicije>&,
                                                CPodaciIspisaTablice&);
    static FnVratiTablicuSpecifikatora fnVratiTablicuSpecifikatora;

    CSpecifikator() = default;
    int TipEntiteta() const override { return 14; }

    CId GetEntity() const { return m_idEntitet; }
    void SetEntity(const CId& id);
    int CountEntities() const override { return m_idEntitet.IsNull() ? 0 : 1; }
    CId GetEntity(int i) const override { return i == 0 ? m_idEntitet : CId(); }
    int DajSaTablicom() const { return m_bSaTablicom; }
    void PostaviSaTablicom(int saTablicom) { m_bSaTablicom = saTablicom ? 1 : 0; }
    EKlasaStilaKotiranja GetKlasaStilaKotiranja() const { return Specifikator; }
    // TipEntiteta() of the labelled entity, opened in the specifier's drawing; 0 when there is
    // none or it cannot be opened.
    int GetRefEntityType() const;

    // The table settings. Switches are kept as 0 or 1; an alignment outside 0..2, negative rows,
    // a negative or non-finite width and a non-finite angle are ignored.
    int DajCrtajVodoravno() const { return m_bCrtajVodoravno; }
    void PostaviCrtajVodoravno(int da) { m_bCrtajVodoravno = da ? 1 : 0; }
    int DajTablicaBezPratecihRedova() const { return m_bTablicaBezPratecihRedova; }
    void PostaviTablicaBezPratecihRedova(int da) { m_bTablicaBezPratecihRedova = da ? 1 : 0; }
    // 0: the picture's height follows the picture.
    int DajBrojRedovaZaSliku() const { return m_nBrojRedovaZaSliku; }
    void PostaviBrojRedovaZaSliku(int redova);
    EHorzRavnanjeUTablici DajVodoravnoRavnanjeSlike() const { return m_eVodoravnoRavnanje; }
    void PostaviVodoravnoRavnanjeSlike(EHorzRavnanjeUTablici ravnanje);
    EUspravnoRavnanjeUTablici DajUspravnoRavnanjeSlike() const { return m_eUspravnoRavnanje; }
    void PostaviUspravnoRavnanjeSlike(EUspravnoRavnanjeUTablici ravnanje);
    int DajCrtanjeOkviraGore() const { return m_bOkvirGore; }
    void PostaviCrtanjeOkviraGore(int da) { m_bOkvirGore = da ? 1 : 0; }
    int DajCrtanjeOkviraDole() const { return m_bOkvirDole; }
    void PostaviCrtanjeOkviraDole(int da) { m_bOkvirDole = da ? 1 : 0; }
    int DajCrtanjeOkviraLevo() const { return m_bOkvirLevo; }
    void PostaviCrtanjeOkviraLevo(int da) { m_bOkvirLevo = da ? 1 : 0; }
    int DajCrtanjeOkviraDesno() const { return m_bOkvirDesno; }
    void PostaviCrtanjeOkviraDesno(int da) { m_bOkvirDesno = da ? 1 : 0; }
    // The band's width in drawing units when drawn without the table's rows; 0 none.
    double DajShirinuTabliceACU() const { return m_dShirinaTabliceACU; }
    void PostaviShirinuTabliceACU(double sirina);
    // The picture's turn about Z (radians) and its turn over about X.
    double DajUgaoObrtanjaSpec() const { return m_dUgaoObrtanjaSpec; }
    void PostaviUgaoObrtanjaSpec(double ugao);
    int DajObrtY() const { return m_bObrtY; }
    void PostaviObrtY(int da) { m_bObrtY = da ? 1 : 0; }

    // Places the specifier's own coordinates in the drawing. Its scale is the bar picture's
    // (callers fit a picture to a cell with it); the frame, texts and table keep the text height
    // of the specifier's style whatever the scale. A plain specifier placed with a scale other
    // than 1 (a wizard's label table that shows the bar's shape) draws the bar's picture: the
    // canonical geometry, bent as its position draws it, under the whole transform, in place of
    // its frame and label rows. Without a scale it draws its frame and rows.
    const CTransform& GetTransform() const { return m_transform; }
    void SetTransform(const CTransform& transform) { m_transform = transform; }
    bool DajJeSlika() const;
    // The leader runs from the insertion point (on the labelled entity) to its end on the frame.
    CTacka DajTackuUmetanja() const { return CTacka(m_tUmetanje); }
    CTacka DajKrajPokazivaca() const { return CTacka(m_tKrajPokazivaca); }
    // With a point the leader starts there; then its end becomes the middle of the frame side
    // nearest to its start, for the present placement.
    void SetDefaultKote(CTacka* tacka);

    // True when the labelled entity is an entity of the drawing (the drawing finds the
    // specifiers of an entity by looking, so nothing is registered).
    bool ManageLinkToEntity(CBaseManager* mgr, bool povezi) const;

    // The extents in the drawing: frame, picture and table (flag 0), and the leader (flag 1).
    // 0 on success; 1 when nothing can be laid out (no document of the drawing).
    int DajGabarit(CGabarit& gabarit, int flag) const;
    // The preview of a block of specifiers: drawn as the drawing shows it (flag 1) or only the
    // frame's outline (flag 0).
    void subWorldDrawZaNaredbuSpecCeleOplate(AcGiWorldDraw* wd, int flag);

    // The rows of the table: a constant position one, a variable one a row per computed bar, a
    // mesh in section one; empty for anything else.
    void PopuniPodatkePodoblik(CArray<CPodaciPodoblikaPozicije>& redovi) const;
    // The band of height l with P its lower-left corner (sides by the frame flags), then under
    // it the header row and a row per cell row (the shortest column counts), column lines at
    // the columns' widths, and a footer row when the table has a footer. Rows are
    // (1 + faktor) text heights of the print data at the scale high unless the print data give
    // their heights. With wd the lines and texts are drawn; tacke gets the lines' ends and duzi
    // the lines. The band alone without the table's rows or columns.
    void NacrtajTablicu(AcGiWorldDraw* wd, OCArray<CTacka>* tacke, const CPodaciIspisaTablice& podaci,
                        const CTacka& P, double l, double faktor, double razmera, OCArray<CDuz>* duzi) const;

    // Makes a new specifier (not in the drawing, the caller's) for the entity, placed with its
    // frame's lower-left corner at the insertion point in the entity's plane; an empty style is
    // the drawing's default specifier style. redova gets the label rows less one and razmera
    // the picture's scale. 0 for an entity that does not open, is no instance, is a mesh in plan
    // or assembly reinforcement. The int and double before the outputs' end and the last int are
    // the callers' and change nothing.
    static int NapraviSpecifikatora(const CId& entitet, const CTacka& tacka, int saTablicom, int vodoravno,
                                    double ugao, int levo, int desno, int gore, int dole, int obrtY,
                                    int redova, CString stil, EHorzRavnanjeUTablici vodoravnoRavnanje,
                                    EUspravnoRavnanjeUTablici uspravnoRavnanje, int bezPratecihRedova,
                                    double sirina, CSpecifikator*& specifikator, CTransform& transform,
                                    int& redovaNatpisa, double& razmeraSlike, int opcija);
    // The placement of a specifier for the entity at the point: a translation to the point in the
    // entity's plane (the world's XY plane for an entity in it). 0 when the entity does not open;
    // the int outputs are 0.
    static int DajPodatkeZaSpecifikatora(const CId& entitet, const CTacka& tacka, CTransform& transform,
                                         int& a, int& b, int& c, int& d, int opcija);
    // The bar geometry of the instance without its placement: its position's; a mesh in section
    // its own. False, the geometry empty, for anything else.
    static bool GetKanonskuGeometriju(CGeometrijaSipke& geometrija, const AInstanca* instanca,
                                      const APozicijaSipke* pozicija);
    // The geometry as a picture shows it: bent by its position as drawn (hooks, and rounded
    // corners when zaobljen), made a polyline and transformed. The pointers and the int are the
    // callers' and change nothing. False when the entity does not open.
    static bool ModifikujGeometriju(CGeometrijaSipke& geometrija, const CId& entitet, int zaobljen,
                                    const CTransform& transform, int* a, int b, int* c);

    // The layout, in the table's own coordinates (before the quarter turn of a vertical table)
    // for a specifier with a table, in the specifier's own coordinates for a plain one.
    struct SRaspored
    {
        // Text height without the scale, the drawing's scale, and the row height (1 + factor)
        // text heights at the scale.
        double t = 0, razmera = 0, h = 0;
        OCArray<CString> redovi;
        double sirinaTeksta = 0;
        bool uzengija = false;
        // The frame: its width and height, in the specifier's own coordinates from the origin.
        double sirina = 0, visina = 0;
        // With a table: the band's width, height and lower-left corner, the picture's room and
        // offsets in it, the rows above the picture, the picture's scale and the picture itself
        // (its top-left corner at the origin).
        double W = 0, l = 0, slobodnaSirina = 0, slobodnaVisina = 0, pomakX = 0, pomakY = 0;
        int K0 = 0, K = 0;
        double s = 1;
        CTacka P;
        CPoliLinija3d slika;
        CPodaciIspisaTablice tablica;
        // From the table's coordinates to the specifier's own.
        CTransform uSopstvene;
    };
    // False when there is no document to lay out by.
    bool DajRaspored(SRaspored& r) const;
    // The text box of the main label (its first row) in drawing units; 0 and 0 without a row.
    // False when there is no document to lay out by.
    bool GetPodatkeTextaGlavneKote(double& sirina, double& visina) const;

    // Moves the transform, the insertion point and the leader's end.
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& xform) override;

    // A read switch other than 0 or 1, a thickness mode outside 0 to 3, an alignment outside
    // 0..2, negative rows, a negative or non-finite width or a non-finite angle refuses the
    // record.
    template <class O, class Op> static void Polja(O& o, Op& op, int verzija)
    {
        if (!(op(o.m_idEntitet) && op(o.m_bSaTablicom) && op.Uslov(Zastavica(o.m_bSaTablicom))) ||
            verzija < 2)
            return;
        if (!(op(o.m_nPrikazSaDebljinom) && op(o.m_bPrikazZaobljen) && op(o.m_nSopstvenaBoja) &&
              PoljaOznaka(o, op) &&
              op.Uslov(o.m_nPrikazSaDebljinom >= 0 && o.m_nPrikazSaDebljinom <= 3 &&
                       Zastavica(o.m_bPrikazZaobljen))) ||
            verzija < 3)
            return;
        op(o.m_bCrtajVodoravno) && op(o.m_bTablicaBezPratecihRedova) && op(o.m_nBrojRedovaZaSliku) &&
            op(o.m_eVodoravnoRavnanje) && op(o.m_eUspravnoRavnanje) && op(o.m_bOkvirGore) &&
            op(o.m_bOkvirDole) && op(o.m_bOkvirLevo) && op(o.m_bOkvirDesno) && op(o.m_dShirinaTabliceACU) &&
            op(o.m_dUgaoObrtanjaSpec) && op(o.m_bObrtY) && op(o.m_transform) && op(o.m_tUmetanje.x) &&
            op(o.m_tUmetanje.y) && op(o.m_tUmetanje.z) && op(o.m_tKrajPokazivaca.x) &&
            op(o.m_tKrajPokazivaca.y) && op(o.m_tKrajPokazivaca.z) &&
            op.Uslov(Zastavica(o.m_bCrtajVodoravno) && Zastavica(o.m_bTablicaBezPratecihRedova) &&
                     o.m_nBrojRedovaZaSliku >= 0 && Ravnanje(o.m_eVodoravnoRavnanje) &&
                     Ravnanje(o.m_eUspravnoRavnanje) && Zastavica(o.m_bOkvirGore) &&
                     Zastavica(o.m_bOkvirDole) && Zastavica(o.m_bOkvirLevo) && Zastavica(o.m_bOkvirDesno) &&
                     std::isfinite(o.m_dShirinaTabliceACU) && o.m_dShirinaTabliceACU >= 0 &&
                     std::isfinite(o.m_dUgaoObrtanjaSpec) && Zastavica(o.m_bObrtY));
    }
    static bool Ravnanje(int r) { return r >= 0 && r <= 2; }
    // The band's width for the print data (h the plain row height): the width without the
    // table's rows when set, else the table's with each column widened to its head and cells,
    // else ten rows.
    double SirinaTrake(const CPodaciIspisaTablice& podaci, double h, double razmera) const;

protected:
    bool IzbaciEntitet(const CId& id) override;
    Adesk::Boolean Nacrtaj(AcGiWorldDraw* wd) override;

    ZAPIS_NIVOA(CSpecifikator, AReferenca)

private:
    // The frame's four corners in the drawing (lower-left, lower-right, upper-right, upper-left);
    // a picture's are those of its extents.
    bool UglaviOkvira(CTacka uglovi[4]) const;
    // The picture of a plain specifier placed with a scale, in the drawing; false when its entity
    // gives none.
    bool SlikaUCrtezu(CPoliLinija3d& slika) const;
    void Crtaj(AcGiWorldDraw* wd, bool samoOkvir) const;

    CId m_idEntitet;
    int m_bSaTablicom = 0;
    int m_bCrtajVodoravno = 1;
    int m_bTablicaBezPratecihRedova = 0;
    int m_nBrojRedovaZaSliku = 0;
    EHorzRavnanjeUTablici m_eVodoravnoRavnanje = ehrLevo;
    EUspravnoRavnanjeUTablici m_eUspravnoRavnanje = eurGore;
    int m_bOkvirGore = 1;
    int m_bOkvirDole = 1;
    int m_bOkvirLevo = 1;
    int m_bOkvirDesno = 1;
    double m_dShirinaTabliceACU = 0;
    double m_dUgaoObrtanjaSpec = 0;
    int m_bObrtY = 0;
    CTransform m_transform;
    AcGePoint3d m_tUmetanje;
    AcGePoint3d m_tKrajPokazivaca;
};
