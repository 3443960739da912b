// The sketch of one bar shape in a schedule cell: loaded from a position, a geometry or a sample
// shape, laid out for a column width, then measured and drawn.
#pragma once

#include "classlib/CArray.h"
#include "classlib/CString.h"
#include "classlib/CStringArray.h"
#include "coresvc/OCArray.h"
#include "entitystore/Id.h"
#include "geometryzvx/bars/GeometrijaSipke.h"
#include "gfx/Gdi.h"
#include "host/ge/AcGeLineSeg3d.h"
#include "host/ge/AcGeMatrix3d.h"
#include "report/SpecGeom/GePoly3d.h"
#include "report/SpecGeom/ObelezavanjeOblikovanja.h"
#include "report/SpecGeom/SegmentBase.h"
#include "report/SpecGeom/SketchMapping.h"
#include "report/SpecGeom/XYRaster.h"
#include "settings/ZakonPromene.h"

#include <string>
#include <unordered_map>
#include <vector>

class AcDbObjectId;
class AcGiTextStyle;
class APozicijaSipke;
class CDC;
class CFont;
class CRect;
class CSegmentBase;
class CTransform;

// The minute (0 to 59) of the local time the sample shape is chosen by; -1 when the time cannot
// be read. Tests put their own clock here.
extern int (*gpfnMinutLokalnogVremena)();

class ClKarikiranaSipka
{
public:
    // The letters of the varying laws of one bar and its bar groups.
    class CTabelaZakona
    {
    public:
        explicit CTabelaZakona(const CArray<SZakonPromene>& zakoni);

        int ImaZakon(int n) const;
        // Letter index of law n, -1 without one.
        int DajZakon(int n) const;
        int BrojGrupa() const { return m_nBrojGrupa; }

        // The lines of letter slovo in bar group grupa, from law zakon: main lines into glavne,
        // those of the second quantity into druge (imaDruge set when there are any).
        void FormatLawLines(int slovo, int grupa, int zakon, int maxDuzina, CStringArray& glavne,
                            CStringArray& druge, int& imaDruge, int oblikPoluprecnika,
                            const CXYRaster& raster, int sveVrednosti, int radijalno) const;

    private:
        int m_nBrojGrupa = 0;
        int m_nBrojZakona = 0;
        CArray<int, int> m_aSlova;
        CArray<SZakonPromene> m_aZakoni;
        int m_nUkupno = 0;
        CArray<int, int> m_aPocetakGrupe;
        CArray<int, int> m_aKrajGrupe;
    };

    ClKarikiranaSipka();
    ClKarikiranaSipka(const ClKarikiranaSipka& other);
    ClKarikiranaSipka& operator=(const ClKarikiranaSipka& other);
    virtual ~ClKarikiranaSipka();

    // Section of a variable position's series whose bar is sketched; -1 the bar in the middle.
    void SetIndeksPreseka(int indeks) { m_nIndeksPreseka = indeks; }
    // How many times the variation pattern repeats; the position's laws do not give it, so it
    // stays 1 unless the caller knows better.
    void SetRepeatCount(int n) { m_nBrojPonavljanja = n; }
    // An id that is no bar position, or whose grade or shaping is not in the standard, leaves
    // the sketch empty.
    void SetFromPosition(CId pozicija);
    // An empty geometry changes nothing.
    void SetGeometry(const CGeometrijaSipke& geometrija, int obelezavanjeUglova);
    void SetSampleShape();

    // Exactly one of the device context and the text style is given; the width is in its units.
    // On a device context the sketch is 2000 units wide, with a text style the width itself; with
    // neither it is 2000 units wide and measured with a default text style. The context leaves
    // with its font selected again. 0 when not loaded.
    int Layout(CDC* pDC, double sirina, double faktorSirine, AcGiTextStyle* stil, int jedinica,
               int brojDecimala, int zaobljenost, int sveDuzinePromenljivihSeg,
               int radijalnoObelezavanjeLukova, int obelezavanjePrecnikaPovijanja,
               int polarnoObelezavanjeKosihSeg);

    // Every input of Layout the sketch holds, as bytes: two sketches of equal keys, laid out with
    // the same arguments on the same context, lay out alike. The position and the row notes,
    // which the layout does not read, are left out.
    std::string LayoutInputKey() const;
    // The layout of other, a laid-out sketch of the same key, as this sketch's own, without the
    // segments' place records; the position and the row notes stay this sketch's.
    void TakeLayoutOf(const ClKarikiranaSipka& other);
    // Gives back the segments' place records: the places are chosen, and the records are the
    // layout's work, not what the sketch draws. The next layout makes them again.
    void ReleasePlaces();

    // Of the last layout, in the units of the target; 0 when empty or not laid out.
    double GetHeight() const;
    double GetWidth() const;

    // Creates the font of lf with the width factor applied to its average character width and
    // selects it; answers the font selected before. font must be empty.
    static CFont* SelectScaledFont(CDC* pDC, LOGFONTW& lf, CFont& font, double factor);
    // Extents of texts in the context's current font (each at least 1) or in the text style (each
    // at least 0.001). MeasureInteger writes the value rounded to a whole number.
    static STextSize MeasureInteger(double value, CDC* pDC, AcGiTextStyle* stil);
    static STextSize MeasureText(CDC* pDC, const wchar_t* text, AcGiTextStyle* stil, double factor);
    static STextSize MeasureTwoTexts(CDC* pDC, const wchar_t* first, const wchar_t* second,
                                     AcGiTextStyle* stil);

    // Evaluates and orders the label places of every segment; mode 1 lets a segment stop early.
    void PlaceSegmentLabels(int mode);
    // Sets every segment's place; 1 when no two labels cross, else 0 with the choice of fewest
    // crossings met in at most 8 passes per segment.
    int ChooseLabelPlaces();
    // Marks of the bending diameters at hook bends and corners, at most two kept.
    void CreateBendDiameterMarks(CDC* pDC, AcGiTextStyle* stil);
    void SelectBendDiameterMarks();
    // The frame of everything drawn, margins included, and the origin of the text lines below it.
    void ComputeFrame();

    // What the layout gave, in layout units.
    double GetScale() const { return m_dRazmera; }
    double GetLayoutWidth() const { return m_dSirina; }
    double GetTextHeight() const { return m_dVisinaTeksta; }
    double GetWidthFactor() const { return m_dFaktorSirine; }
    double GetRowHeight() const { return m_dVisinaReda; }
    double GetShapeBoxWidth() const { return m_dSirinaOblika; }
    double GetShapeBoxHeight() const { return m_dVisinaOblika; }
    int IsLaidOut() const { return m_bRasporedjena; }
    const AcGeLineSeg3d& GetFrame() const { return m_Okvir; }
    AcGePoint3d GetTextOrigin() const
    {
        return AcGePoint3d(m_TackaTekstova[0], m_TackaTekstova[1], m_TackaTekstova[2]);
    }
    const OCArray<CObelezavanjeOblikovanja>& GetMarks() const { return m_aObelezavanja; }
    // Slot i of the laid-out sketch; null outside the slots or where no segment was made.
    const CSegmentBase* GetSegment(int i) const
    {
        return m_ppSegmenti && m_bRasporedjena && i >= 0 && i < m_nBrojSegmenata ? m_ppSegmenti[i] : nullptr;
    }

    // Fitted into rect with its proportions kept, the texts scaled from the context's current
    // font by the rectangle's width. Nothing without a load, a layout or a width. The context
    // leaves with its font, pen, text colour, background mode and alignment as before.
    void DrawInRect(CDC* pDC, const CRect& rect, COLORREF bojaSipke, COLORREF bojaKote, COLORREF bojaTeksta,
                    int debljinaSipke, int debljinaKote) const;
    // The passes of DrawInRect. A null base font is the context's current one.
    void DrawSegments(CDC* pDC, const CRect& rect, COLORREF boja, int debljina) const;
    void DrawLabels(CDC* pDC, const CRect& rect, const LOGFONTW* osnovniFont, COLORREF bojaLinija,
                    COLORREF bojaTeksta, int debljina) const;
    void DrawNotes(CDC* pDC, const CRect& rect, const LOGFONTW* osnovniFont, COLORREF bojaLinija,
                   COLORREF bojaTeksta, int debljina) const;
    void DrawMarks(CDC* pDC, const CRect& rect, COLORREF boja, int debljina) const;
    // The line under the sketch: the length correction beyond a centimetre and the drawing note.
    CString SummaryLine() const;
    void DrawToModelSpace(AcGiTextStyle& stil, AcGeLineSeg3d segment, AcDbObjectId slojSipke,
                          AcDbObjectId slojKote, int bojaSipke, int bojaKote,
                          unsigned short bojaTeksta) const;

    // For a polyline whose extents reach out along all three axes: 1 and the turn about x, then
    // y, that shows its segments least shortened; else 0 and the identity.
    static int GetBest3DViewMatrix(const ClGePolyline3d& poli, AcGeMatrix3d& m);
    // The polyline the layout starts from: the source, turned to its best view unless the
    // orientation is kept, with the first pair of overlapping collinear straight segments set
    // apart. Sets the 3D flag for a bar that does not lie in one axis plane.
    ClGePolyline3d& BuildSketchPolyline(ClGePolyline3d& result, const ClGePolyline3d& source,
                                        int keepOrientation);

    // The bar geometry the position is sketched with: a variable position's bar at the chosen
    // section, moved back into the position's own placement.
    CGeometrijaSipke GetPositionGeometry(const APozicijaSipke* pozicija) const;
    // 1 and t when the position asks for its own view of the bar.
    static int GetViewTransform(const APozicijaSipke* pozicija, CTransform& t);
    static AcGeMatrix3d GetMostHorizontalMatrix(const ClGePolyline3d& p);

    // Takes the polyline (turned most horizontal unless sopstveniPogled) and the hook data, and
    // makes room for the segments: one per segment and hook, one for a circle or a spiral.
    void SetPolyline(const ClGePolyline3d& p, int kukaNaPocetku, int kukaNaKraju, int obrnutaNaPocetku,
                     int obrnutaNaKraju, double ugaoKuke, double duzinaKuke, double preklop,
                     int sopstveniPogled);
    void SetPolylineWithLaws(const ClGePolyline3d& p, const CArray<SZakonPromene>& zakoni, int kukaNaPocetku,
                             int kukaNaKraju, int obrnutaNaPocetku, int obrnutaNaKraju, double ugaoKuke,
                             double duzinaKuke, double preklop, int sopstveniPogled);

    // The polyline drawn for the laid-out sketch, from the segments on the fitted raster, with the
    // hooks. plain, given empty, receives it without the hooks (the side view of a spiral; it is
    // left alone for a circle). With marks, a hook-bend mark is appended for every hook bend.
    ClGePolyline3d BuildLayoutPolyline(ClGePolyline3d& plain, OCArray<CObelezavanjeOblikovanja>* marks) const;
    // Pairs of points of the thread and coupler symbols at the special bar ends; large for a
    // device context, else the smaller symbols of model space. The list is emptied first.
    void GetEndSymbolLines(AcGePoint3dArray& points, int large) const;

    // Fits the raster to the shape box, stretching until every label fits, and keeps the box
    // inside the layout width; 1. An empty raster is left alone.
    int FitRaster();
    // Suppresses the label of one of two crowded hooks and of one of each pair of coinciding
    // straight segments with the same letter: the one nearer the raster's centre.
    void SuppressDuplicateLabels();
    // Moves raster corners so that right angles of oblique segments are right again.
    void RestoreRightAngles();

    // Replaces the text lines under the sketch: the 3D note, a spiral's lap and the values of
    // every letter by bar group. The device context and the text style are not used.
    void BuildTextLines(CDC* pDC, const CTabelaZakona& tabela, int maxDuzina, AcGiTextStyle* stil);

    bool IsLoaded() const { return m_bUcitana != 0; }
    int Is3D() const { return m_b3D; }
    CId GetPozicija() const { return m_idPozicije; }

    // What loading gave.
    int GetSegmentSlotCount() const { return m_nBrojSegmenata; }
    const ClGePolyline3d& GetPolyline() const { return m_PoliLinija; }
    const ClGePolyline3d& GetSketchPolyline() const { return m_PoliLinijaKarikature; }
    const CArray<SZakonPromene>& GetLaws() const { return m_aZakoniPromene; }
    const CStringArray& GetTextLines() const { return m_aTekstovi; }
    CXYRaster& GetRaster() { return m_Raster; }
    double GetBarDiameter() const { return m_dPrecnik; }
    double GetBendDiameter() const { return m_dPrecnikSavijanja; }
    double GetHookBendDiameter() const { return m_dPrecnikSavijanjaKuke; }
    int GetSpecialShaping() const { return m_bPosebnoOblikovanje; }
    double GetLengthCorrection() const { return m_dPopravkaDuzine; }
    int GetBendMarking() const { return m_nObelezavanjeRadijusaPovijanja; }
    int GetAngleMarking() const { return m_nObelezavanjeSkretnihUglova; }
    int GetSpecialEnds() const { return m_nPosebneKuke; }
    int GetStirrup() const { return m_bUzengija; }
    double GetHookAngle() const { return m_dUgaoKuke; }
    double GetHookLength() const { return m_dDuzinaKuke; }
    double GetTotalLap() const { return m_dUkupanPreklop; }
    int GetRepeatCount() const { return m_nBrojPonavljanja; }
    void GetHooks(int& naPocetku, int& naKraju, int& obrnutaNaPocetku, int& obrnutaNaKraju) const;
    const CString& GetRowNotes() const { return m_strNapomeneReda; }
    const CString& GetDrawingNotes() const { return m_strNapomeneCrteza; }

private:
    friend struct KarikiranaSipkaUvid;

    // The raster point of x line ix and y line iy.
    AcGePoint3d RasterPoint(int ix, int iy) const
    {
        return AcGePoint3d(m_Raster.m_xs[ix], m_Raster.m_ys[iy], 0);
    }
    // The raster points of a segment's start and end indices.
    AcGePoint3d SlotStart(const CSegmentBase& s) const;
    AcGePoint3d SlotEnd(const CSegmentBase& s) const;

    // The segments of a polyline bar, into the slots; hookStart and hookEnd tell the hooks' slots.
    void LayoutPolylineSegments(CDC* pDC, AcGiTextStyle* stil, const CTabelaZakona& tabela, double kk, int dd,
                                int imperial);
    void LayoutCircle(CDC* pDC, AcGiTextStyle* stil, const CTabelaZakona& tabela, double kk);
    void LayoutSpiral(CDC* pDC, AcGiTextStyle* stil, double kk);
    // Selects the font again when it goes, also when the layout throws; declared after the
    // fonts it replaces so that it goes first.
    struct SVracanjeFonta
    {
        CDC* dc = nullptr;
        CFont* font = nullptr;
        SVracanjeFonta() = default;
        SVracanjeFonta(const SVracanjeFonta&) = delete;
        SVracanjeFonta& operator=(const SVracanjeFonta&) = delete;
        ~SVracanjeFonta();
    };
    // The mapping of rect, stretched by the raster's aspect for a circle or spiral when asked.
    CSketchMapping DeviceMapping(const CRect& rect, int saAspektom) const;
    // The shape box of the normalised raster.
    void FitShapeBoxToRaster();
    // Edges of the current label outlines of every slot.
    std::vector<AcGePoint3dArray> CurrentOutlines();

    // Deletes what the flags say is owned; the sketch is then empty.
    void FreeSegments();
    void CopyFrom(const ClKarikiranaSipka& other);

    CSegmentBase** m_ppSegmenti = nullptr;
    CXYRaster m_Raster;
    OCArray<CObelezavanjeOblikovanja> m_aObelezavanja;
    CArray<SZakonPromene> m_aZakoniPromene;
    CStringArray m_aTekstovi;
    ClGePolyline3d m_PoliLinija;
    ClGePolyline3d m_PoliLinijaKarikature;
    double m_dPrecnik = 0;
    double m_dPrecnikSavijanja = 0;
    double m_dPrecnikSavijanjaKuke = 0;
    int m_nNacinKotiranja = 2;
    int m_bPosebnoOblikovanje = 0;
    int m_nObelezavanjeRadijusaPovijanja = 0;
    int m_nObelezavanjeSkretnihUglova = 0;
    AcGeLineSeg3d m_Okvir;
    double m_TackaTekstova[3] = {0, 0, 0};
    int m_nBrojSegmenata = 0;
    double m_dVisinaTeksta = 0;
    double m_dFaktorSirine = 1;
    int m_nBrojPonavljanja = 1;
    double m_dRazmera = 1.0;
    double m_dVisinaReda = 0;
    double m_dVisinaOblika = 0;
    double m_dSirinaOblika = 0;
    double m_dDuzinaKuke = 0;
    double m_dUgaoKuke = 0;
    double m_dSirina = 0;
    double m_dUkupanPreklop = 0;
    double m_dPopravkaDuzine = 0;
    int m_bKukaNaPocetku = 0;
    int m_bKukaNaKraju = 0;
    int m_bObrnutaKukaNaPocetku = 0;
    int m_bObrnutaKukaNaKraju = 0;
    int m_bRasporedjena = 0;
    int m_bUcitana = 0;
    int m_bUzengija = 0;
    int m_b3D = 0;
    int m_bZaobljenost = 0;
    int m_bSveDuzinePromenljivih = 0;
    int m_bRadijalnoObelezavanje = 1;
    int m_nPosebneKuke = 0;
    int m_nIndeksPreseka = -1;
    CString m_strNapomeneReda;
    CString m_strNapomeneCrteza;
    CId m_idPozicije;
};

// Lays out sketches with one set of Layout's arguments in one drawing, each distinct sketch once: a sketch
// whose inputs, the context's font and text style included, equal those of one laid out before takes a copy
// of that layout. A sketch laid out through it stays in place and unchanged while it is used.
class CRasporedSkica
{
public:
    CRasporedSkica(CDC* pDC, double sirina, double faktorSirine, AcGiTextStyle* stil, int jedinica,
                   int brojDecimala, int zaobljenost, int sveDuzinePromenljivihSeg,
                   int radijalnoObelezavanjeLukova, int obelezavanjePrecnikaPovijanja,
                   int polarnoObelezavanjeKosihSeg);

    // What ClKarikiranaSipka::Layout answers.
    int Layout(ClKarikiranaSipka& s);
    // The sketches laid out by themselves so far.
    int GetLayoutCount() const { return m_nRasporeda; }

private:
    CDC* m_pDC;
    double m_dSirina;
    double m_dFaktorSirine;
    AcGiTextStyle* m_pStil;
    int m_nJedinica;
    int m_nBrojDecimala;
    int m_bZaobljenost;
    int m_bSveDuzine;
    int m_bRadijalno;
    int m_bPrecnikPovijanja;
    int m_bPolarno;
    int m_nRasporeda = 0;
    std::unordered_map<std::string, const ClKarikiranaSipka*> m_rasporedjene;
};
